/*
 * Keeps two lists, the QNs that may be scheduled and those already scheduled on the chosen start
 * date, and moves QNs between them. Typing in one of the three boxes reopens the first list. The
 * arrow buttons run a statement for the current row, identified by pline and seq, and then call
 * openscheduled to reread the second list. The first list is not reread by them and stays as it
 * was until a box changes.
 */
#include "analysis/frontphase/Tfrmcoretechschedule.h"
#include "ui_Tfrmcoretechschedule.h"

#include "analysis/frontphase/frontphase_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmcoretechschedule> frmcoretechschedule;

namespace {
struct ScheduleCol {
    const char* field;
    const char* title;
    int width;
    const char* format;
};

// Both grids are read-only, since the buttons make the changes through statements of their own and
// nothing is posted from a grid.
void addColumns(DataGrid* g, DataSource* ds, std::initializer_list<ScheduleCol> cols)
{
    g->setDataSource(ds);
    g->setReadOnly(true);
    g->beginUpdate();
    for (const ScheduleCol& c : cols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title), c.width);
        // Columns with an empty format keep the default display.
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
    }
    g->endUpdate();
}
} // namespace

Tfrmcoretechschedule::Tfrmcoretechschedule(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcoretechschedule)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    DBGridEh1 = ui->DBGridEh1;
    DBGridEh2 = ui->DBGridEh2;
    addColumns(DBGridEh1, DataSource1,
               {{"pline", "Line", 55, ""}, {"j_no", "Project", 80, ""}, {"j2_job", "WO #", 70, ""},
                {"acol", "Clr Code", 45, ""}, {"rwo", "RWO #", 55, ""}, {"fccs", "QN #", 50, ""},
                {"cstyle", "Cust Style", 100, ""}, {"scqty", "QN Qty", 55, ""}, {"cfksrq", "LW Start Date", 70, "yy/MM/dd"},
                {"yqlcrq", "RWO Ex-fty Date", 80, "yy/MM/dd hh"}});
    addColumns(DBGridEh2, DataSource2,
               {{"cline", "Line", 55, ""}, {"dt", "Core tech Start Date", 70, "yy/MM/dd"}, {"j_no", "Project", 80, ""},
                {"j2_job", "WO #", 70, ""}, {"acol", "Clr Code", 45, ""}, {"rwo", "RWO #", 55, ""},
                {"fccs", "QN #", 50, ""}, {"cstyle", "Cust Style", 100, ""}, {"qty", "QN Qty", 55, ""},
                {"exfty", "RWO Ex-fty Date", 80, "yy/MM/dd hh"}});
    for (UpperEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3}) {
        e->setCharCase(CharCase::UpperCase);
        // There is no search button: each change of the text runs the candidate query again.
        connect(e, &QLineEdit::textChanged, this, [this] { guarded(this, [this] { Edit1Change(); }); });
    }
    FormKit::wire(this, {{"SpeedButton1", &Tfrmcoretechschedule::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmcoretechschedule::SpeedButton2Click}});
    FormKit::wireClose(this, "BitBtn1");
}

Tfrmcoretechschedule::~Tfrmcoretechschedule() { delete ui; }

void Tfrmcoretechschedule::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcoretechschedule::Edit1Change()
{
    // Numbering starts at 2 because today's date is the first parameter of ctCandidates. Adding
    // another leading value means raising this number too.
    SqlCriteria c(2);
    const QString ws = ui->Edit1->text().trimmed(), line = ui->Edit2->text().trimmed(), project = ui->Edit3->text().trimmed();
    if (!ws.isEmpty()) c.add(QStringLiteral("tshop="), ws);
    if (!line.isEmpty()) c.add(QStringLiteral("pline="), line);
    // The project is matched by its beginning, so AB1 also finds AB12; workshop and line must
    // match in full.
    if (!project.isEmpty()) c.add(QStringLiteral("j_no like "), project + QLatin1Char('%'));
    Query1->Close();
    // Today's date has to stand before the criteria's values, in line with the numbering above.
    Query1->OpenWith(frontphase_sql::sql("ctCandidates").arg(c.text()), QVariantList{QDate::currentDate()} + c.values());
}

void Tfrmcoretechschedule::openscheduled()
{
    // Without a start date the second list is left as it is.
    if (ui->DateEdit1->isEmpty())
        return;
    Query2->Close();
    Query2->OpenWith(frontphase_sql::sql("ctScheduled"), {ui->DateEdit1->Date()});
}

void Tfrmcoretechschedule::SpeedButton1Click()
{
    WaitCursor wait;
    // A row must be current, since its pline and seq tell the statement which QN to schedule.
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (ui->DateEdit1->isEmpty()) {
        ShowMessage(QStringLiteral("Please select a core tech start date!"));
        return;
    }
    ClientDataSet q;
    q.ExecuteWith(frontphase_sql::sql("ctSchedule"), {Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                                                      Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                      ui->DateEdit1->Date()});
    // Reads the list for the same date the QN was just given, so that it shows up there.
    openscheduled();
}

void Tfrmcoretechschedule::SpeedButton2Click()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    // Read once, before the check and the question, so both statements below work on the same QN.
    const QVariantList qn{Query2->FieldByName(QStringLiteral("pline"))->AsString(), Query2->FieldByName(QStringLiteral("seq"))->AsInteger()};
    ClientDataSet q;
    q.OpenWith(frontphase_sql::sql("ctHasOutput"), qn);
    // One row of output is enough to refuse, and this comes before the question so that the user
    // is not asked in vain.
    if (!q.IsEmpty()) {
        ShowMessage(QStringLiteral("Can not delete it!"));
        return;
    }
    if (MessageBox(QStringLiteral("Delete this QN?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    q.ExecuteWith(frontphase_sql::sql("ctTakeOut"), qn);
    openscheduled();
}

Tfrmcoretechschedule* OpenCoreTechSchedule()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // The window has no FormShow of its own, so the start date is filled in by this callback.
    return OpenForm(frmcoretechschedule, o, [](Tfrmcoretechschedule& f) { f.ui->DateEdit1->setDate2(QDate::currentDate()); });
}
