/*
 * Shows the completed projects of a year and a range of weeks and lets each department tick its
 * own flag. Opening the query triggers the step that locks the flag columns the user has no right
 * to, and posting a row triggers the step that sends its flags to the service as one update. The
 * order of kFlags ties the grid columns, the rights and the update text together.
 */
#include "analysis/transit/Tfrmcompletedprojectlist.h"
#include "ui_Tfrmcompletedprojectlist.h"

#include "analysis/transit/transitlists_sql.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "platform/data/adoconnection.h"
#include "platform/data/connection.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QDate>

FormVar<Tfrmcompletedprojectlist> frmcompletedprojectlist;

namespace {

// The department flags with the right that lets a user tick each.
struct DepartmentFlag {
    const char* field;
    const char* title;
    const char* right;
};
// The order is binding: entry i is grid column kFirstFlagColumn + i and also value i of the update
// text, so moving an entry means changing the statement too.
const DepartmentFlag kFlags[6] = {
    {"cutcmp", "裁床完成退料", "rcut"}, {"shdcmp", "肩帶組完成退料", "rshd"}, {"wscmp", "車間完成退料", "rws"},
    {"pmccmp", "PMC完成松料", "rpmc"},   {"supcmp", "支援倉完成退料", "rsup"}, {"whcmp", "倉庫完成入帳", "rwh"},
};
// The five descriptive columns added first in the constructor take positions 0 to 4. Another
// column there means raising this number, or the rights would be applied to the wrong columns.
constexpr int kFirstFlagColumn = 5;

} // namespace

QString CompletedFlagsUpdate(const bool (&flags)[6], const QString& prjno)
{
    auto bit = [&flags](int i) { return flags[i] ? QStringLiteral("1") : QStringLiteral("0"); };
    // Ticks in the first and last flag alone give 1, 0, 0, 0, 0, 1, followed by the quoted project
    // number.
    return transitlists_sql::sql("flagsUpdate").arg(bit(0), bit(1), bit(2), bit(3), bit(4), bit(5), QuotedStr(prjno));
}

Tfrmcompletedprojectlist::Tfrmcompletedprojectlist(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcompletedprojectlist)
{
    ui->setupUi(this);
    sqlquery1 = new AdoQuery(this, QStringLiteral("sqlquery1"));
    // the main window's link when there is one, else a link of the form's own
    if (!sqlquery1->Connection())
        sqlquery1->setConnection(new AdoConnection(this));
    sqlquery1->ApplyOnPost = false;   // the flags go back through UpdateSQL
    DataSource1 = FormKit::dataSource(this, "DataSource1", sqlquery1);
    // Both hooks are in place before the query is first opened, so the first list already gets its
    // column locks.
    sqlquery1->AfterOpen = [this](ClientDataSet&) { sqlquery1AfterOpen(); };
    sqlquery1->AfterPost = [this](ClientDataSet&) { sqlquery1AfterPost(); };

    const int year = QDate::currentDate().year();
    ui->SpinEdit1->setRange(0, year + 1);
    ui->SpinEdit1->setValue(year);
    ui->SpinEdit2->setRange(0, 53);
    ui->SpinEdit2->setValue(1);
    ui->SpinEdit3->setRange(0, 53);
    ui->SpinEdit3->setValue(53);

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->beginUpdate();
    // These columns are read-only, which leaves the flags as the only thing to edit in the grid.
    for (auto [f, t] : {std::pair{"cmpwk", "週"}, {"cmpdt", "完成日期 (離廠日期)"}, {"div", "組"}, {"prjno", "工程號"},
                        {"fty", "生產廠"}})
        g->addColumn(QString::fromLatin1(f), QString::fromUtf8(t)).setReadOnly(true);
    // A tick is held as 1 and an empty box as 0; sqlquery1AfterPost takes other non-zero numbers
    // as ticked too.
    for (const DepartmentFlag& d : kFlags)
        g->addColumn(QString::fromLatin1(d.field), QString::fromUtf8(d.title), 110).setCheckBox(true, 1, 0);
    g->endUpdate();

    FormKit::wire(this, {{"BitBtn1", &Tfrmcompletedprojectlist::BitBtn1Click},
                         {"BitBtn2", &Tfrmcompletedprojectlist::BitBtn2Click},
                         {"BitBtn4", &Tfrmcompletedprojectlist::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

Tfrmcompletedprojectlist::~Tfrmcompletedprojectlist() { delete ui; }

void Tfrmcompletedprojectlist::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcompletedprojectlist::BitBtn1Click()
{
    const int year = ui->SpinEdit1->value(), from = ui->SpinEdit2->value(), to = ui->SpinEdit3->value();
    // A year or week of 0 ends the click before the query is closed, so the list on the screen
    // stays.
    if (year < 1 || from < 1 || to < 1)
        return;
    sqlquery1->Close();
    sqlquery1->SQL.setText(transitlists_sql::sql("completed"));
    Params& p = sqlquery1->Parameters();
    // Without the clearing, a second click would add x1 to x3 again beside the old ones.
    p.Clear();
    p.CreateParam(FieldType::Integer, QStringLiteral("x1")).setValue(year);
    p.CreateParam(FieldType::Integer, QStringLiteral("x2")).setValue(from);
    p.CreateParam(FieldType::Integer, QStringLiteral("x3")).setValue(to);
    sqlquery1->Open();
}

// Each flag column is editable only with its department's right.
void Tfrmcompletedprojectlist::sqlquery1AfterOpen()
{
    // The rights are asked for at each opening. A user with rcut alone can edit column 5, while
    // columns 6 to 10 are locked.
    for (int i = 0; i < 6; ++i)
        ui->DBGridEh1->column(kFirstFlagColumn + i).setReadOnly(!HasRight(QString::fromLatin1(kFlags[i].right)));
}

void Tfrmcompletedprojectlist::BitBtn2Click()
{
    // Outside the edit state there is nothing to post. The write to the database follows from the
    // post, through sqlquery1AfterPost.
    if (sqlquery1->State() == DataSetState::Edit)
        sqlquery1->Post();
}

void Tfrmcompletedprojectlist::sqlquery1AfterPost()
{
    bool flags[6];
    for (int i = 0; i < 6; ++i) {
        Field* f = sqlquery1->FieldByName(QString::fromLatin1(kFlags[i].field));
        // An empty flag counts as not ticked and is written back as 0. All six flags are sent,
        // also those whose columns are locked for this user, with the values the row holds.
        flags[i] = !f->IsNull() && f->AsInteger() != 0;
    }
    const QString sql = CompletedFlagsUpdate(flags, sqlquery1->FieldByName(QStringLiteral("prjno"))->AsString());
    if (SessionService()->UpdateSQL(sql) == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

void Tfrmcompletedprojectlist::BitBtn4Click()
{
    ExportDataGrid(this, ui->DBGridEh1, QString(), QStringLiteral("Excel File (*.xlsx)|*.xlsx|All (*.*)|*.*"),
                   QStringLiteral("xlsx"));
}
