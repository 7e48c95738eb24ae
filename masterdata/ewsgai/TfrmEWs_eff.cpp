/*
 * Lets the user edit the rows of tbl_e915_eff in a grid and writes each posted row to the database
 * at once. Showing the window loads the whole table into Query1. A new record gets its seq from
 * the database, BeforePost notes whether the post is an insert, and AfterPost passes the row and
 * that note to md::ownSave. Query2 serves the key, the save and the delete in turn, so no step may
 * rely on what an earlier one left in it.
 */
#include "masterdata/ewsgai/TfrmEWs_eff.h"
#include "ui_TfrmEWs_eff.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/common/mdkeys.h"
#include "masterdata/ewsgai/ewsgai_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<TfrmEWs_eff> frmEWs_eff;

const WriteDescription& e915EffWrite()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_e915_eff"));
        WriteTextStyle style;
        style.lookupParams = {QStringLiteral("x1")};
        w.style(style);
        // The parameter names follow the value order of the effInsert text: x1 seq, x2 fty, x3
        // eff, x4 sdt, x5 edt. A column added here needs its place there too.
        w.key(QStringLiteral("seq"), WriteType::Integer).param(QStringLiteral("x1"));
        w.text(QStringLiteral("fty")).param(QStringLiteral("x2"));
        w.number(QStringLiteral("eff"), 1).param(QStringLiteral("x3"));
        w.date(QStringLiteral("sdt")).param(QStringLiteral("x4"));
        w.date(QStringLiteral("edt")).param(QStringLiteral("x5"));
        return w;
    }();
    return d;
}

TfrmEWs_eff::TfrmEWs_eff(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::TfrmEWs_eff)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("fty"), QStringLiteral("Factory"), 70);
    g->addColumn(QStringLiteral("eff"), QStringLiteral("Eff"), 70).setDisplayFormat(QStringLiteral("0.00"));
    g->addColumn(QStringLiteral("sdt"), QStringLiteral("Effective Start"), 100).setEditor(ColumnEditor::Date);
    g->addColumn(QStringLiteral("edt"), QStringLiteral("Effective End"), 100).setEditor(ColumnEditor::Date);
    g->column(QStringLiteral("eff")).setEditor(ColumnEditor::Number);
    g->endUpdate();
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    // The state has to be read before the post; once the row is posted the dataset is back to
    // browsing and an insert looks like an edit.
    Query1->BeforePost = [this](ClientDataSet& q) { wasInsert_ = q.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &TfrmEWs_eff::BitBtn1Click},
                         {"BitBtn2", &TfrmEWs_eff::BitBtn2Click},
                         {"BitBtn3", &TfrmEWs_eff::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

TfrmEWs_eff::~TfrmEWs_eff() { delete ui; }

void TfrmEWs_eff::FormShow() { Query1->OpenWith(ewsgai_sql::sql("effAll")); }

void TfrmEWs_eff::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmEWs_eff::Query1NewRecord()
{
    // The key is fetched when the record is begun, not when it is posted, so another user can take
    // the same number in between.
    Query1->FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query2, ewsgai_sql::sql("effMaxSeq")));
}

void TfrmEWs_eff::Query1AfterPost()
{
    // Inserted bound, updated as text through UpdateTalvex; a new row whose key was taken is refused.
    md::ownSave(e915EffWrite(), Query1, wasInsert_, Query2, Query3);
}

void TfrmEWs_eff::BitBtn1Click() { FormKit::appendRow(*ui->cxGrid1, *Query1); }

void TfrmEWs_eff::BitBtn2Click()
{
    if (!Query1->Active() || !FormKit::confirmDelete(*Query1, FormKit::Ask::YesNo))
        return;
    // The database row goes first, while the current row still supplies its seq. If the statement
    // throws, the row stays in the grid.
    Query2->ExecuteWith(ewsgai_sql::sql("effDelete"), {Query1->FieldByName(QStringLiteral("seq"))->Value()});
    Query1->Delete();
}

void TfrmEWs_eff::BitBtn3Click() { FormKit::postRow(*Query1); }
