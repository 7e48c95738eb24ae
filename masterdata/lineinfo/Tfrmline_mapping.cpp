/*
 * Lists the assembly lines mapped to the Line Profile's current line and adds or deletes such
 * mappings. reload opens Query1 for one plant and line; a new row gets its plant and line in
 * Query1NewRecord, and posting it makes Query1AfterPost write it through Query2. A delete runs its
 * statement first and then drops the row from Query1. The plant and line come from frmlineinfo,
 * which may be gone, so each use of it is tested.
 */
#include "masterdata/lineinfo/Tfrmline_mapping.h"
#include "ui_Tfrmline_mapping.h"

#include "masterdata/lineinfo/Tfrmlineinfo.h"

#include "platform/data/sqlquote.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/data/dberror.h"
#include "platform/ui/messages.h"
#include "masterdata/lineinfo/lineinfo_sql.h"
#include "masterdata/lineinfo/linerules.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/formkit.h"

#include <QScreen>

FormVar<Tfrmline_mapping> frmline_mapping;

Tfrmline_mapping::Tfrmline_mapping(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmline_mapping)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    // Writes run here so that Query1 keeps its rows and cursor while a mapping is saved or
    // deleted.
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    Query1->OnNewRecord = [this](ClientDataSet& d) { Query1NewRecord(d); };
    Query1->AfterOpen = [this](ClientDataSet& d) { Query1AfterOpen(d); };
    Query1->AfterPost = [this](ClientDataSet& d) { Query1AfterPost(d); };

    ui->DBGridEh1->setDataSource(DataSource1);
    ui->DBGridEh1->addColumn(QStringLiteral("m_pline"), QStringLiteral("Mapping to Assembly Opt Line"), 200);
    ui->DBGridEh1->setAlwaysShowEditor(true);
    // The header follows the Line Profile's current line.
    if (frmlineinfo) {
        ui->DBText1->setDataSource(frmlineinfo->DataSource1);
        ui->DBText2->setDataSource(frmlineinfo->DataSource1);
    }

    FormKit::wire(this, {{"BitBtn1", &Tfrmline_mapping::BitBtn1Click},
                         {"BitBtn2", &Tfrmline_mapping::BitBtn2Click},
                         {"BitBtn3", &Tfrmline_mapping::BitBtn3Click},
                         {"BitBtn4", &Tfrmline_mapping::BitBtn4Click}});
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

Tfrmline_mapping::~Tfrmline_mapping()
{
    delete ui;
}

void Tfrmline_mapping::reload()
{
    // Without an open line list both stay empty; the query still runs, so Query1 ends up open with
    // the columns the grid needs.
    QString plant, line;
    if (frmlineinfo && frmlineinfo->tblline->Active()) {
        plant = frmlineinfo->tblline->FieldByName(QStringLiteral("tplant"))->AsString();
        line = frmlineinfo->tblline->FieldByName(QStringLiteral("pline"))->AsString();
    }
    Query1->Close();
    Query1->params().Clear();
    Query1->OpenWith(lineinfo_sql::sql("mappings"), {plant, line});
}

void Tfrmline_mapping::Query1AfterOpen(ClientDataSet& ds)
{
    // Hooked at each open. Typed codes become upper case before they reach the field: t002v is
    // stored as T002V.
    if (Field* f = ds.FindField(QStringLiteral("m_pline")))
        f->OnSetText = [](Field& fld, const QString& text) { fld.setValue(text.toUpper()); };
}

void Tfrmline_mapping::BitBtn1Click()
{
    if (!frmlineinfo)
        return;   // the Line Profile is gone: there is no line to map
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmline_mapping::Query1NewRecord(ClientDataSet& ds)
{
    // Without the Line Profile's list the new row is left without a plant, and BitBtn2Click passes
    // over a row whose tplant is null.
    if (!frmlineinfo || !frmlineinfo->tblline->Active())
        return;
    ds.FieldByName(QStringLiteral("tplant"))->setValue(frmlineinfo->tblline->FieldByName(QStringLiteral("tplant"))->Value());
    ds.FieldByName(QStringLiteral("pline"))->setValue(frmlineinfo->tblline->FieldByName(QStringLiteral("pline"))->Value());
}

// A posted row is written as a new mapping (an edited one keeps the old).
void Tfrmline_mapping::Query1AfterPost(ClientDataSet& ds)
{
    const QVariantMap row = RowOf(ds);
    describedSave(QStringLiteral("tblline_mapping"),
                  ds.FieldByName(QStringLiteral("pline"))->AsString() + QStringLiteral(" / ")
                      + ds.FieldByName(QStringLiteral("m_pline"))->AsString(),
                  [this, &row] { ExecuteBound(*Query2, lineinfo::lineMappingWrite().insert(row)); });
}

void Tfrmline_mapping::BitBtn3Click()
{
    // Post leads to Query1AfterPost, which does the insert; in other states the button does
    // nothing.
    if (Query1->State() == DataSetState::Insert)
        Query1->Post();
}

void Tfrmline_mapping::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tplant"))->IsNull())
        return;
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::YesNo))
        return;
    // The row's values are read and the delete statement is run while Query1 still stands on the
    // row; if the statement throws, the row stays listed.
    ExecuteBound(*Query2, lineinfo::lineMappingWrite().guardedDelete(RowOf(*Query1)));
    Query1->Delete();
}

void Tfrmline_mapping::BitBtn4Click()
{
    Close();
}
