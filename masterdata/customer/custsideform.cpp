/*
 * Base of the profile's side windows: it owns the list Query1, the scratch dataset Query2 and the
 * saving of rows. Buttons only post, and the post hooks pass the row to customer::saveRow. The
 * hooks read the pattern at post time, so a derived form must call setUp before a row can be
 * posted.
 */
#include "masterdata/customer/custsideform.h"

#include "masterdata/common/mdcommon.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QScreen>

CustSideForm::CustSideForm(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query2 = FormKit::dataSet(this, "Query2");
    // Noted before the post, because afterwards the state no longer tells a new row from an edited
    // one.
    Query1->BeforePost = [this](ClientDataSet& d) { wasInsert_ = d.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet& d) {
        customer::saveRow({p_.write, &d, Query2, wasInsert_, !p_.rowsAdded, p_.viaService});
    };
}

void CustSideForm::setUp(DataGrid* grid, const Pattern& p)
{
    grid_ = grid;
    p_ = p;
    grid->setDataSource(DataSource1);
    if (!p.rowsAdded)
        grid->setExistingRowsOnly();
    else
        grid->setAllowDelete(false);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void CustSideForm::reload(const QString& sql, const QVariantList& values)
{
    // An edit still open is settled before the reload replaces the rows.
    if (Query1->Active())
        Query1->CheckBrowseMode();
    Query1->OpenWith(sql, values);
}

void CustSideForm::saveClick()
{
    // In any other state a save click does nothing; a row in insert state is posted only where the
    // pattern allows new rows.
    if (Query1->State() == DataSetState::Edit || (p_.rowsAdded && Query1->State() == DataSetState::Insert))
        Query1->Post();
}

void CustSideForm::appendClick()
{
    if (Query1->Active())
        FormKit::appendRow(*grid_, *Query1);
}

void CustSideForm::deleteClick(md::SeqTable table)
{
    md::confirmAndDeleteBySeq(*Query1, *Query2, table, QStringLiteral("Delete this record?"));
}

void CustSideForm::FormClose(CloseAction& action)
{
    // Closing destroys the window, so its datasets and hooks go with it.
    action = CloseAction::Free;
}
