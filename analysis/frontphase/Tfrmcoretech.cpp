/*
 * Loads one day's records into an editable grid and keeps their derived figures in step with what
 * the user types. Changing the date, activating the window and copying a row all end in loadDay,
 * which reopens Query1 for the date in the box. Opening binds the field handlers, the handlers
 * refill difference, efficiency, pay and total loss while the row is still being edited, and
 * posting then writes the row with those results in it. Code that reopens Query1 must therefore
 * post a pending edit first, as FormActivate does.
 */
#include "analysis/frontphase/Tfrmcoretech.h"
#include "ui_Tfrmcoretech.h"

#include "analysis/frontphase/Tfrmcoretech_reports.h"
#include "analysis/frontphase/Tfrmcoretechschedule.h"
#include "analysis/frontphase/frontphase.h"
#include "analysis/frontphase/frontphase_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QEvent>

FormVar<Tfrmcoretech> frmcoretech;

namespace {
const QColor kShaded(236, 236, 236);
// Shared by the handler binding and by queryshchange, so both work on the same five fields; the
// grid columns are listed separately in buildGrid.
const char* const kLosses[] = {"sh1", "sh2", "sh3", "sh4", "sh5"};
} // namespace

Tfrmcoretech::Tfrmcoretech(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmcoretech)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Rows sort by exfty first, then by line and sequence, and dseq separates rows that agree in
    // the fields before it.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("exfty;pline;seq;did;opt;dseq"));
    Query1->setIndexName(QStringLiteral("idx1"));
    // The derived figures follow the typed ones (bound on each open).
    Query1->AfterOpen = [this](ClientDataSet& ds) {
        // Hours and output feed the same three results, so either one starts the same calculation.
        // The handlers write to xc, eff, je and zsh, which have no handler here, so a change does
        // not set off another round.
        for (const char* f : {"csect", "sjcl"})
            ds.FieldByName(QString::fromLatin1(f))->OnChange = [this](Field&) { querycsectchange(); };
        for (const char* f : kLosses)
            ds.FieldByName(QString::fromLatin1(f))->OnChange = [this](Field&) { queryshchange(); };
    };
    Query1->LogChanges = true;   // posted rows go through the provider first
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    DBGridEh1 = ui->DBGridEh1;
    buildGrid();
    // Focus arriving in the grid passes through eventFilter, which refreshes the name list.
    DBGridEh1->installEventFilter(this);
    connect(ui->DateEdit1, &QDateEdit::dateChanged, this, [this] { guarded(this, [this] { DateEdit1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmcoretech::BitBtn1Click},
                         {"BitBtn2", &Tfrmcoretech::BitBtn2Click},
                         {"BitBtn3", &Tfrmcoretech::BitBtn3Click},
                         {"BitBtn4", &Tfrmcoretech::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

Tfrmcoretech::~Tfrmcoretech() { delete ui; }

void Tfrmcoretech::buildGrid()
{
    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setEnterMovesToNextCell(true);
    g->beginUpdate();
    struct Col {
        const char* field;
        const char* title;
        int width;
        const char* format;
        // Decides two things at once: whether the cell accepts typing and, when false, that it is
        // shaded.
        bool edit;
    };
    const Col cols[] = {
        {"pline", "Line", 55, "", false},
        {"dt", "Date", 75, "", false},
        {"zb", "Group", 55, "", true},
        {"xm", "Name", 80, "", true},
        {"j_no", "Project", 80, "", false},
        {"j2_job", "WO #", 70, "", false},
        {"cstyle", "Cust Style", 100, "", false},
        {"rwo", "RWO #", 55, "", false},
        {"acol", "Clr Code", 45, "", false},
        {"fccs", "QN #", 50, "", false},
        {"psiz", "Size", 45, "", false},
        {"qty", "WO Qty", 55, "#0", false},
        {"bal", "Balance", 55, "#0", false},
        {"opt", "Operation|Code", 50, "", false},
        {"optd", "Operation|Description", 110, "", false},
        {"tmu", "SAH", 60, "0.0000", false},
        {"dj", "Unit Price", 65, "0.00000", false},
        {"xjs", "Output / Sect hr", 60, "0.0", false},
        {"dsect", "Default Sect Hrs", 60, "0.0", false},
        {"csect", "Curr Sect Hrs", 60, "0.0", true},
        {"mbcl", "Target Output", 60, "#0", false},
        {"sjcl", "Curr Output", 60, "#0", true},
        {"xc", "Diff", 55, "#0", false},
        {"eff", "Eff %", 55, "0.00", false},
        {"je", "Salary", 60, "0.00", false},
        {"sh1", "Consolid Lost|Material", 55, "0.0", true},
        {"sh2", "Consolid Lost|Machine", 55, "0.0", true},
        {"sh3", "Consolid Lost|Help", 55, "0.0", true},
        {"sh4", "Consolid Lost|Re-do", 55, "0.0", true},
        {"sh5", "Consolid Lost|Other", 55, "0.0", true},
        {"zsh", "Consolid Lost|Total", 55, "0.0", false},
        {"bz", "Remarks", 160, "", true},
    };
    for (const Col& c : cols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title), c.width);
        // An empty format starts with its terminator, so the test is false and the column keeps
        // its default display.
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        col.setReadOnly(!c.edit);
        if (!c.edit) col.setColor(kShaded);
    }
    g->column(QStringLiteral("psiz")).setVisible(false);
    // The list itself is filled later, by DBGridEh1Enter.
    g->column(QStringLiteral("xm")).setEditor(ColumnEditor::PickList);
    // Counts from the left: pline, dt, zb, xm, j_no, j2_job and cstyle stay in view. Inserting or
    // moving a column among them changes which ones are held.
    g->setFrozenCols(7);
    g->endUpdate();
}

void Tfrmcoretech::FormShow() { ui->DateEdit1->setDate2(QDate::currentDate()); }

// A row being edited is posted before the day is read again.
void Tfrmcoretech::FormActivate()
{
    // Coming back from another window, such as the scheduling, rereads the day so that changes
    // made there appear.
    guarded(this, [this] {
        FormKit::post(*Query1);
        loadDay();
    });
}

void Tfrmcoretech::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Each call runs AfterOpen again and so renews the field handlers. The row the user stood on is
// not remembered here.
void Tfrmcoretech::loadDay()
{
    Query1->Close();
    Query1->OpenWith(frontphase_sql::sql("ctDay"), {ui->DateEdit1->Date()});
}

void Tfrmcoretech::DateEdit1Change()
{
    WaitCursor wait;
    const QDate d = ui->DateEdit1->Date();
    // ctNewDay runs for today alone and before the read, so that loadDay picks up its result;
    // another date is just read.
    if (d == QDate::currentDate()) {
        ClientDataSet q;
        q.ExecuteWith(frontphase_sql::sql("ctNewDay"), {d});
    }
    loadDay();
}

// Hours and output go in as raw values, so CoreTechRow can tell an empty field from a zero, while
// rate and price go in as plain numbers.
void Tfrmcoretech::querycsectchange()
{
    auto f = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n)); };
    const CoreTechFigures r = CoreTechRow(f("csect")->Value(), f("xjs")->AsFloat(), f("sjcl")->Value(), f("dj")->AsFloat());
    f("xc")->setValue(r.xc);
    f("eff")->setValue(r.eff);
    f("je")->setValue(r.je);
}

// Adds up all five losses again instead of applying the change: with 1.0 and 2.0 entered,
// correcting the 1.0 to 0.5 takes zsh from 3.0 to 2.5.
void Tfrmcoretech::queryshchange()
{
    double total = 0;
    for (const char* n : kLosses) total += Query1->FieldByName(QString::fromLatin1(n))->AsFloat();
    Query1->FieldByName(QStringLiteral("zsh"))->setValue(total);
}

// The provider's apply first; the explicit update only when it failed.
void Tfrmcoretech::Query1AfterPost()
{
    RowSave save(CoreTechWrite());
    save.data = Query1;
    save.saveAfterApply(SaveMode::UpdateOnly);
}

void Tfrmcoretech::BitBtn1Click() { OpenCoreTechSchedule(); }

void Tfrmcoretech::BitBtn2Click()
{
    WaitCursor wait;
    const QDate d = ui->DateEdit1->Date();
    // Copying works for today and earlier days: if today is the 10th, the 9th and the 10th pass
    // and the 11th does not. The day is reread in either case.
    if (Query1->Active() && !Query1->IsEmpty() && QDate::currentDate() >= d) {
        ClientDataSet q;
        q.ExecuteWith(frontphase_sql::sql("ctCopy"),
                      {Query1->FieldByName(QStringLiteral("pline"))->AsString(), Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                       Query1->FieldByName(QStringLiteral("dseq"))->AsInteger(), d});
    }
    loadDay();
}

void Tfrmcoretech::BitBtn3Click()
{
    // Without a pending edit the button does nothing. Otherwise the post leads to Query1AfterPost,
    // which writes the row.
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert)
        Query1->Post();
}

void Tfrmcoretech::BitBtn4Click() { OpenCoreTechReports(); }

// The names already used, read again each time the grid takes the focus.
void Tfrmcoretech::DBGridEh1Enter()
{
    ClientDataSet q;
    q.OpenWith(frontphase_sql::sql("ctNames"));
    QStringList names;
    for (q.First(); !q.Eof(); q.Next()) {
        names << q.Fields(0)->AsString();
        // Lets the window repaint during a long list while keys and clicks wait, so the user
        // cannot start another action inside this loop.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    DBGridEh1->column(QStringLiteral("xm")).setPickList(names);
}

// Only watches the event: the base class still decides its result, so the grid goes on to handle
// its own focus.
bool Tfrmcoretech::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGridEh1 && e->type() == QEvent::FocusIn)
        guarded(this, [this] { DBGridEh1Enter(); });
    return TForm::eventFilter(o, e);
}
