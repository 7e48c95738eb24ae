/*
 * Shows the progress statuses of one factory and customer code as rows to tick, and writes a
 * changed row to the database as soon as it is posted. Query1 holds the rows on screen, while
 * Query2 reads the customer list and carries the writes. The rows are chosen by the two combo
 * boxes or, through applySetUp, by the style view's plant and customer. A post of Query1 leads to
 * Query1AfterPost, which updates the status and then copies the statuses inside one unit.
 */
#include "capacity/nostyle/Tfrmnewcap_custstatus.h"
#include "ui_Tfrmnewcap_custstatus.h"

#include "app/capacity/capacityopen_sql.h"
#include "capacity/nostyle/nostyle_sql.h"
#include "capacity/style/scopetree.h"
#include "platform/data/dbunit.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <optional>

FormVar<Tfrmnewcap_custstatus> frmnewcap_custstatus;

// Built on the first call and shared from then on. Query1AfterPost binds it to the posted row, so
// that row has to carry tplant, cust and seq1 next to sel.
const WriteDescription& CustStatusWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_custstatus"));
        w.key(QStringLiteral("tplant"), WriteType::Text);
        w.key(QStringLiteral("cust"), WriteType::Text);
        w.key(QStringLiteral("seq1"), WriteType::Integer);
        w.flag(QStringLiteral("sel"), 0);
        return w;
    }();
    return d;
}

// Rows are found here by three integers, seq, m1 and seq1, where CustStatusWrite needs the plant
// and customer texts; a row prepared for one does not fit the other.
const WriteDescription& StyleWeekStatusWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_oa_style_new_wk1"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.key(QStringLiteral("m1"), WriteType::Integer);
        w.key(QStringLiteral("seq1"), WriteType::Integer);
        w.flag(QStringLiteral("sel"), 0);
        return w;
    }();
    return d;
}

Tfrmnewcap_custstatus::Tfrmnewcap_custstatus(QWidget* parent)
    : TForm(parent), ui(new Ui::Tfrmnewcap_custstatus)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ")});
    ui->ComboBox1->setText(QStringLiteral("SL"));

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    // Saving is an update, so a row added in the grid would match nothing and end in "Can not
    // save!".
    g->setExistingRowsOnly();
    g->beginUpdate();
    g->addColumn(QStringLiteral("SEL"), QStringLiteral("Selected"), 70).setCheckBox(true, 1, 0);
    g->addColumn(QStringLiteral("SDESC1"), QStringLiteral("Progress Status"), 220).setReadOnly(true);
    g->endUpdate();
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    for (UpperComboBox* cb : {ui->ComboBox1, ui->ComboBox2})
        ScopeTree::onText(this, cb, [this] { ComboBox1Change(); });
    // The customers are refilled each time the box is entered (and before its list opens).
    ScopeTree::onEnter(this, ui->ComboBox2, [this] { ComboBox2Enter(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_custstatus::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_custstatus::~Tfrmnewcap_custstatus() { delete ui; }

void Tfrmnewcap_custstatus::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Serves both combo boxes and binds both texts, so a change of either one reloads the rows.
void Tfrmnewcap_custstatus::ComboBox1Change()
{
    Query1->OpenWith(capacityopen_sql::sql("progressStatuses"), {ui->ComboBox1->Text(), ui->ComboBox2->Text()});
    Query1->setIndexFieldNames(QStringLiteral("tplant;cust;seq1"));
    Query1->First();
}

void Tfrmnewcap_custstatus::ComboBox2Enter()
{
    // Clearing also drops the typed text, so it is kept and put back, with no check against the
    // new list. The blocker silences the box's own signals meanwhile.
    const QSignalBlocker block(ui->ComboBox2);
    const QString text = ui->ComboBox2->Text();
    ui->ComboBox2->clear();
    Query2->OpenWith(nostyle_sql::sql("customers"), {ui->ComboBox1->Text()});
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        ui->ComboBox2->addItem(Query2->FieldByName(QStringLiteral("pgrp"))->AsString());
    Query2->Close();
    ui->ComboBox2->setText(text);
}

// Posting is what saves, through Query1AfterPost; with no edit open, earlier posts have already
// gone that way.
void Tfrmnewcap_custstatus::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Edit)
        Query1->Post();
}

void Tfrmnewcap_custstatus::Query1AfterPost()
{
    // The status and its copy onto the weekly style rows: both or neither.
    const QVariantMap row = RowOf(*Query1);
    try {
        // Both statements run through Query2, so the unit is opened on Query2's database.
        DbUnit unit(Query2->database());
        // An update that matches no row raises no error by itself; the throw below turns it into
        // one, so neither the copy nor the commit is reached.
        ExecuteBound(*Query2, CustStatusWrite().boundUpdate(row));
        if (Query2->RowsAffected() == 0)
            throw DataError(QStringLiteral("no status row"));
        Query2->ExecuteWith(nostyle_sql::sql("copyStatuses"), {row.value(QStringLiteral("tplant")),
                                                               row.value(QStringLiteral("cust"))});
        unit.commit();
    } catch (const DataError&) {
        Query2->Close();
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// The form's own selector hidden, its labels bound to the style view's TPLANT and CUST.
void Tfrmnewcap_custstatus::applySetUp(const ProgressStatusSetUp& s)
{
    ui->ComboBox1->setVisible(false);
    ui->ComboBox2->setVisible(false);
    const std::pair<DBText*, const char*> texts[] = {{ui->DBText1, "TPLANT"}, {ui->DBText2, "CUST"}};
    for (const auto& [t, field] : texts) {
        t->setDataSource(s.styleSource);
        t->setDataField(QString::fromLatin1(field));
        t->setVisible(true);
    }
    // Opened from the given plant and customer, not through ComboBox1Change: the hidden boxes keep
    // texts of their own, such as the preset SL.
    Query1->OpenWith(capacityopen_sql::sql("progressStatuses"), {s.tplant, s.cust});
}
