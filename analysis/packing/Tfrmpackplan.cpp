/*
 * Builds a day's packing plan for a group out of a week's notices, and prints it. Query1 lists the
 * notices of the year and week in the spin boxes; Query2 lists the plan lines for the group and
 * date. SpeedButton1Click copies the current notice into a plan line, SpeedButton2Click adds in
 * bulk, and the other two buttons delete one line or a group's day. Most changes go to the
 * database by SQL, after which reloadPlan fetches Query2 again. The report is built once in the
 * constructor and reads whatever Query2 holds when it is printed.
 */
#include "analysis/packing/Tfrmpackplan.h"
#include "ui_Tfrmpackplan.h"

#include "analysis/packing/Tfrmpack_projection.h"
#include "analysis/packing/packing_sql.h"
#include "app/saverecord/saverecord.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>

FormVar<Tfrmpackplan> frmpackplan;

namespace {

// Shades the columns of the plan grid that were copied from the notice and cannot be edited there.
const QColor kNoticeShade(251, 252, 205);

// One column shown in both grids. The field name has to exist in both Query1 and Query2.
struct NoticeColumn {
    const char* field;
    const char* title;
};
const NoticeColumn kNoticeColumns[] = {
    {"kesto", "kesto"}, {"exfty", "Ex-fty Date"}, {"j_no", "Project"}, {"j2_job", "WO#"}, {"cstyle", "Cust Style"},
    {"acol", "Color"},  {"rwo", "rwo"},           {"qty", "RWO QTY"},  {"sqty", "Kesto QTY"},
};

// A stage owns three plan fields named from its prefix: "ip2" gives ip2_p for planned, ip2_smv for
// the time figure and ip2_a for packed.
struct Stage {
    const char* prefix;
    const char* title;
    bool before;   // the hidden stage before inner or carton pack
};
const Stage kStages[] = {
    {"t2", "T2", false},       {"ip1", "iPack 前", true}, {"ip2", "iPack", false},
    {"cp1", "cPack 前", true}, {"cp2", "cPack", false},   {"t3", "T3", false},
};

// Any other way of leaving the box, such as closing it, counts as no.
bool askOkCancel(const QString& text)
{
    return MessageBox(text, QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

} // namespace

Tfrmpackplan::Tfrmpackplan(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmpackplan)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    DBGridEh1 = ui->DBGridEh1;
    DBGridEh2 = ui->DBGridEh2;
    // A plan line is written by its key, seq (the first field).
    Query2->AfterPost = [](ClientDataSet& ds) { saverecord(&ds, 0, -1, -1, -1, -1, -1); };

    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setReadOnly(true);
    DBGridEh2->setDataSource(DataSource2);
    DBGridEh1->beginUpdate();
    DBGridEh2->beginUpdate();
    for (const NoticeColumn& c : kNoticeColumns) {
        DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        GridColumn& p = DBGridEh2->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        p.setReadOnly(true);
        p.setColor(kNoticeShade);
    }
    DBGridEh2->addColumn(QStringLiteral("zb"), QStringLiteral("Group"));
    DBGridEh2->addColumn(QStringLiteral("dt"), QStringLiteral("Date"));
    for (const Stage& s : kStages) {
        const QString prefix = QString::fromLatin1(s.prefix);
        // The titles hold Chinese text and need fromUtf8, while the plain ASCII field names can go
        // through fromLatin1. The part before the bar is the same for all three columns of a
        // stage.
        const QString title = QString::fromUtf8(s.title) + QLatin1Char('|');
        GridColumn& planned = DBGridEh2->addColumn(prefix + QStringLiteral("_p"), title + QStringLiteral("計劃"), 60);
        planned.setEditButton(true);
        planned.OnEditButtonClick = [this](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [this] {
                // The dialog works on Query2's current line, so it opens only when there is one.
                // It is offered the line's sqty as the starting quantity.
                if (Query2->Active() && !Query2->IsEmpty())
                    OpenPackProjection(Query2->FieldByName(QStringLiteral("sqty"))->AsInteger());
            });
        };
        GridColumn& sah = DBGridEh2->addColumn(prefix + QStringLiteral("_smv"),
                                               title + (s.before ? QStringLiteral("SMV") : QStringLiteral("SHV")), 60);
        sah.setDisplayFormat(QStringLiteral("0.000"));
        GridColumn& actual = DBGridEh2->addColumn(prefix + QStringLiteral("_a"), title + QStringLiteral("實際"), 60);
        actual.setEditButton(true);
        actual.OnEditButtonClick = [](GridColumn&, bool& handled) { handled = true; };
        // The columns of a "before" stage are created but hidden. Their fields stay in use: the
        // insert fills their time figures and the quantity dialog writes their planned values.
        for (GridColumn* c : {&planned, &sah, &actual})
            c->setVisible(!s.before);
    }
    DBGridEh1->endUpdate();
    DBGridEh2->endUpdate();

    const int year = QDate::currentDate().year();
    // The ranges are set before the signals are connected, so a value clamped by them does not
    // start a query. Week 53 is allowed because some ISO years have one.
    ui->SpinEdit1->setRange(2006, year + 1);
    ui->SpinEdit2->setRange(1, 53);
    // Year and week share one slot, since the notices depend on both; group and date share the
    // other in the same way.
    connect(ui->SpinEdit1, &QSpinBox::valueChanged, this, [this] { guarded(this, [this] { SpinEdit1Change(); }); });
    connect(ui->SpinEdit2, &QSpinBox::valueChanged, this, [this] { guarded(this, [this] { SpinEdit1Change(); }); });
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    connect(ui->DateEdit1, &QDateEdit::dateChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    FormKit::wire(this, {{"SpeedButton1", &Tfrmpackplan::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmpackplan::SpeedButton2Click},
                         {"SpeedButton3", &Tfrmpackplan::SpeedButton3Click},
                         {"SpeedButton4", &Tfrmpackplan::SpeedButton4Click},
                         {"BitBtn2", &Tfrmpackplan::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Comes last because the report's pipeline needs DataSource2.
    buildReport();
}

Tfrmpackplan::~Tfrmpackplan() { delete ui; }

PackPlanWeek PackPlanWeekOf(const QDate& d) { return {d.year(), IsoWeekNo(d)}; }

// Starts on today's week and day with the group PACKING. The setters send no signal when the value
// is already the same, so both slots are also called outright; otherwise a list could stay closed.
void Tfrmpackplan::FormShow()
{
    const QDate today = QDate::currentDate();
    const PackPlanWeek week = PackPlanWeekOf(today);
    ui->SpinEdit1->setValue(week.year);
    ui->SpinEdit2->setValue(week.week);
    SpinEdit1Change();
    ui->ComboBox1->setEditText(QStringLiteral("PACKING"));
    ui->DateEdit1->setDate2(today);
    ComboBox1Change();
}

void Tfrmpackplan::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmpackplan::SpinEdit1Change()
{
    // The parameters are positional: year first, then week.
    Query1->OpenWith(packing_sql::sql("notices"), {ui->SpinEdit1->value(), ui->SpinEdit2->value()});
}

void Tfrmpackplan::ComboBox1Change()
{
    // With no date there is nothing to look up, and the lines on screen stay.
    if (ui->DateEdit1->isEmpty())
        return;
    const QString group = ui->ComboBox1->currentText();
    // An empty group means the whole day, so the query without a group parameter is used.
    if (group.isEmpty())
        Query2->OpenWith(packing_sql::sql("planOfDay"), {ui->DateEdit1->Date()});
    else
        Query2->OpenWith(packing_sql::sql("planOfGroup"), {group, ui->DateEdit1->Date()});
}

// Query2 keeps the rows it fetched, so it has to be opened again after a statement has changed the
// table behind it.
void Tfrmpackplan::reloadPlan()
{
    Query2->OpenWith(packing_sql::sql("planOfGroup"), {ui->ComboBox1->currentText(), ui->DateEdit1->Date()});
}

// Adds the current notice to the plan in four steps: take the next key, look up the time figures
// and packed quantities, insert, then show the new line. The one dataset q serves all the
// statements, so each result is copied out before q is used again.
void Tfrmpackplan::SpeedButton1Click()
{
    const QString group = ui->ComboBox1->currentText();
    if (group.isEmpty()) {
        ShowMessage(QStringLiteral("Please select group first!"));
        return;
    }
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    auto notice = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->Value(); };
    // A null QVariant stands for an empty date, both in the lookup and in the inserted row.
    const QVariant day = ui->DateEdit1->isEmpty() ? QVariant() : QVariant(ui->DateEdit1->Date());
    ClientDataSet q;
    q.OpenWith(packing_sql::sql("planNext"));
    const int seq = q.Fields(0)->AsInteger() + 1;
    // the style's SAH per stage and the day's packed quantities
    q.OpenWith(packing_sql::sql("lineFigures"), {notice("cstyle"), day, notice("j2_job"), notice("rwo")});
    auto sah = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f))->AsFloat(); };
    // The order is that of the insert's parameters, not of the grid: t2 is last here but first
    // among the packed quantities below. Changing it would put figures under the wrong stage
    // without any error.
    const QVariantList stages = {sah("ip1_smv"), sah("ip2_smv"), sah("cp1_smv"), sah("cp2_smv"), sah("t3_smv"), sah("t2_smv")};
    auto act = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f))->AsInteger(); };
    const QVariantList actuals = {act("t2_a"), act("ip2_a"), act("cp2_a"), act("t3_a")};
    // Twelve values come from the key, the notice, the group and the day. With six time figures
    // and four packed quantities that makes 22, which must match planInsert in number and order.
    QVariantList values = {seq,           notice("kesto"), notice("exfty"), notice("j_no"), notice("j2_job"),
                           notice("cstyle"), notice("acol"), notice("rwo"), notice("qty"),  notice("sqty"),
                           group,         day};
    values << stages << actuals;
    q.ExecuteWith(packing_sql::sql("planInsert"), values);
    // Moves on to the next notice, so that repeated clicks work down the list. It has to follow
    // the insert, because notice() reads the current row.
    Query1->Next();
    reloadPlan();
    // Reopening loses the cursor position, so the new line is found again by its key.
    Query2->Locate(QStringLiteral("seq"), seq);
}

// One statement adds for the whole week chosen; group and date are those the new lines get. The
// current notice plays no part.
void Tfrmpackplan::SpeedButton2Click()
{
    ClientDataSet q;
    q.ExecuteWith(packing_sql::sql("planMassAdd"), {ui->SpinEdit1->value(), ui->SpinEdit2->value(),
                                                    ui->ComboBox1->currentText(), ui->DateEdit1->Date()});
    reloadPlan();
}

void Tfrmpackplan::SpeedButton3Click()
{
    // A line without a key could not be addressed in the delete statement.
    if (!Query2->Active() || Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    if (!askOkCancel(QStringLiteral("Delete this record?")))
        return;
    ClientDataSet q;
    q.ExecuteWith(packing_sql::sql("planDelete"), {Query2->FieldByName(QStringLiteral("seq"))->AsInteger()});
    // Only one row is gone, so dropping it locally is enough and the cursor stays nearby; a reload
    // would start from the top.
    Query2->Delete();
}

// The current line only shows that there is something to delete. What goes is decided by the group
// and date in the controls, and the list is then fetched again.
void Tfrmpackplan::SpeedButton4Click()
{
    if (!Query2->Active() || Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    if (!askOkCancel(QStringLiteral("Delete these records?")))
        return;
    ClientDataSet q;
    q.ExecuteWith(packing_sql::sql("planDeleteDay"), {ui->ComboBox1->currentText(), ui->DateEdit1->Date()});
    reloadPlan();
}

void Tfrmpackplan::BitBtn2Click()
{
    if (!Query2->Active() || Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("dt"))->IsNull())
        return;
    // The heading is a plain label with no field behind it, so it must be filled before each
    // print. The date comes from the current line, which is why an empty one stops the print.
    ppReport1->Component<ReportLabel>(QStringLiteral("dt001"))->Caption =
        Query2->FieldByName(QStringLiteral("dt"))->AsDate().toString(QStringLiteral("yyyy-MM-dd"));
    ppReport1->Print();
}

// Packing Plan Report: one line per plan line, the notice columns and, for
// T2, inner pack, carton pack and T3, planned, SAH and packed; totals below.
void Tfrmpackplan::buildReport()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource2);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->Orientation = QPageLayout::Landscape;
    r->setPipeline(ppDBPipeline1);
    // The position in this list is the column number used in the rest of the method: 0 to 8 are
    // the notice columns, 9 to 20 the four stages with three columns each. A column added here
    // shifts the heads, the stage titles and the totals.
    std::vector<BandColumn> list = {{"kesto", 16, "", false}, {"exfty", 15, "yyyy-MM-dd", false},
                                    {"j_no", 16, "", false},  {"j2_job", 13, "", false},
                                    {"cstyle", 22, "", false}, {"acol", 9, "", false},
                                    {"rwo", 11, "", false},   {"qty", 11, "#,0", true},
                                    {"sqty", 11, "#,0", true}};
    const char* const shown[] = {"t2", "ip2", "cp2", "t3"};
    for (const char* s : shown) {
        const QString p = QString::fromLatin1(s);
        list.push_back({p + QStringLiteral("_p"), 10, "#,0", true});
        list.push_back({p + QStringLiteral("_smv"), 10, "0.0000", true});
        list.push_back({p + QStringLiteral("_a"), 10, "#,0", true});
    }
    const BandColumns cols(list, r->contentWidth());
    ColumnLook look;
    look.pointSize = 7;
    look.arial = true;
    ReportBand* h = r->Header();
    h->Height = 32;
    auto* title = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Packing Plan Report   "), 0, 0, 120, 8);
    title->Font = QFont(QStringLiteral("Arial"), 14, QFont::Bold);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Date :  "), 0, 10, 14, 5);
    h->addLabel(QStringLiteral("dt001"), QString(), 14, 10, 30, 5);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Printed On:   "), 180, 10, 24, 5);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 204, 10, 40, 5);
    pd->VarType = ReportSystemVariable::PrintDate;
    pd->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Page:   "), 180, 15, 24, 5);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 204, 15, 40, 5);
    pg->VarType = ReportSystemVariable::PageSetDesc;   // "1 of 1" after the label
    const char* const heads[] = {"Kesto # ", "Ex-fty Date ", "Project # ", "WO #  ", "Cust Style ", "Color  ", "RWO "};
    // The first seven heads take one line at 26. The two quantity heads are split over 22 and 26,
    // level with the stage titles and their sub-heads.
    for (size_t i = 0; i < 7; ++i)
        cols.addLabel(h, i, QStringLiteral("head%1").arg(i), QString::fromLatin1(heads[i]), 26, look);
    cols.addLabel(h, 7, QStringLiteral("head7"), QStringLiteral("RWO "), 22, look, TextAlign::Right);
    cols.addLabel(h, 7, QStringLiteral("head7b"), QStringLiteral("Qty "), 26, look, TextAlign::Right);
    cols.addLabel(h, 8, QStringLiteral("head8"), QStringLiteral("Kesto "), 22, look, TextAlign::Right);
    cols.addLabel(h, 8, QStringLiteral("head8b"), QStringLiteral("Qty "), 26, look, TextAlign::Right);
    const char* const stageTitles[] = {"T2", "iPack", "cPack", "T3"};
    const char* const figures[] = {"計劃", "SHV", "實際"};
    for (size_t s = 0; s < 4; ++s) {
        // cPack is s = 2 and starts at column 15. Its title spans three times the width of that
        // column, which holds because a stage's columns are equally wide.
        const size_t first = 9 + s * 3;
        h->addLabel(QStringLiteral("stage%1").arg(s), QString::fromLatin1(stageTitles[s]), cols.left(first), 22,
                    cols.width(first) * 3, 4)
            ->Alignment = TextAlign::Center;
        for (size_t f = 0; f < 3; ++f)
            cols.addLabel(h, first + f, QStringLiteral("fig%1_%2").arg(s).arg(f), QString::fromUtf8(figures[f]), 26, look,
                          TextAlign::Right);
    }
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    // Takes in every column of the list, so a new one gets its detail text without further code.
    for (size_t i = 0; i < cols.size(); ++i) cols.addText(d, i, QStringLiteral("d%1").arg(i), look);
    ReportBand* sum = r->Summary();
    sum->Height = 7;
    sum->addLabel(QStringLiteral("ppLabel9"), QStringLiteral("Total: - "), 0, 1, 30, 5)->Font =
        QFont(QStringLiteral("Arial"), 8, QFont::Bold);
    // Totals start at column 7, the first quantity; the columns before it are text and dates.
    for (size_t i = 7; i < cols.size(); ++i) {
        // The middle column of each stage is left out: 10, 13, 16 and 19. Testing i >= 9 first
        // keeps the unsigned subtraction from wrapping round for columns 7 and 8.
        if (i >= 9 && (i - 9) % 3 == 1)
            continue;   // SAH is not added up
        auto* c = sum->add<ReportDBCalc>(QStringLiteral("s%1").arg(i), cols.left(i), 1, cols.width(i), 5);
        c->DataField = cols.column(i).field;
        c->DisplayFormat = QStringLiteral("#,0");
        c->Alignment = TextAlign::Right;
        c->Font = QFont(QStringLiteral("Arial"), 7, QFont::Bold);
    }
}
