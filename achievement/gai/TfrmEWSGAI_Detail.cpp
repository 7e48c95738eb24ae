/*
 * Shows one week of production per line and order in a read-only grid, with planned and actual
 * quantities for seven days. The columns come from a table whose titles hold placeholders; these
 * are filled once at construction and again when the form is shown, after the week's dates and
 * hours have been read. Query1 must be open with rows before showing, or the default titles stay.
 * Actual figures are coloured against the plan while cells are drawn, and a double click leads
 * from a cell to the remarks or the action log. read_ is a scratch dataset shared by these steps,
 * so its values are copied out before its next use.
 */
#include "achievement/gai/TfrmEWSGAI_Detail.h"
#include "ui_TfrmEWSGAI_Detail.h"

#include "achievement/gai/TfrmGAI_Actionlog.h"
#include "achievement/gai/actionlogopen.h"
#include "achievement/gai/gai_sql.h"
#include "achievement/gai/Tfrm_915GAI_notepad.h"
#include "achievement/gai/Tfrmews_notepad.h"
#include "achievement/gai/weekly_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/xlsx/datagridexport.h"

#include <QLabel>
#include <QTabWidget>

FormVar<TfrmEWSGAI_Detail> frmEWSGAI_Detail;

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
// Background of the rows whose e915_seq is 1.
const QColor kFirstRow(251, 252, 205);

// Header colours: 1 order data and totals, 2 source line and daily area, 3 actuals, 4 the end-phase workshop.
QColor styleColor(int style)
{
    switch (style) {
    case 1: return {242, 222, 200};
    case 2: return {223, 252, 255};
    case 3: return {208, 240, 220};
    case 4: return {244, 183, 128};
    // An invalid colour, for a style outside 1 to 4.
    default: return {};
    }
}

// One column: its title levels ("{DL}" the download band, "{Dk}" day k's
// date, "{Hk}" its hours, "{H0}" day 1's default hours), width, format, style.
struct DetailColumn {
    const char* field;
    const char* title;
    int width;
    const char* format;
    int style;
    // A hidden column still takes a place in the grid's column order, so applyTitles counts it;
    // the band colours do not.
    bool hidden;
};

// Adjacent literals join into one title, with | between its levels. Columns built on the same
// macro thus begin with the same levels, so a changed text belongs in the macro, not in single
// columns.
#define TOP "Weekly GAI of End Phase workshop / 後段工場每週產量達標指針|{DL}|"
#define WEEK TOP "This week prdn data / 本周生產數據|"
#define QN WEEK "QN / 數頁|"
#define GAIB QN "GAI / 達標指針|"
#define DAYS TOP "Every working date & it's prdn data / 每個工作日之生產數據|Ws Sect Hr /工場節時 & QNs' GAI Qty /數頁指針數|"
#define SOURCE TOP "Source\nfrm AL\n源自\n組裝\n線|"
// DAY(2) yields the pair d2_adj and d2_act with the placeholders {D2} and {H2}. Day 1 is written
// out in the table because it has a third column, d1_def.
#define DAY(k) {"d" #k "_adj", DAYS "{D" #k "}|Def/\nAdj|{H" #k "}", 45, "", 2, false}, \
               {"d" #k "_act", DAYS "{D" #k "}|Act|{H" #k "}", 45, "", 3, false}

// The order here is the order of the grid's columns, and applyTitles and the band colours find
// entries by position. Code that adds a grid column elsewhere would shift the titles.
const DetailColumn kColumns[] = {
    {"pline", SOURCE "-", 55, "", 2, false},
    {"j_no", WEEK "Proj#\n工程號|-", 70, "", 1, false},
    {"cstyle", WEEK "Cust Style / 客款|Style No. \n款號", 90, "", 1, false},
    {"esah", WEEK "Cust Style / 客款|SAH\n(E.Ws)", 55, "0.0000", 1, false},
    {"cwono1", QN "QN#\n數頁號|-", 80, "", 1, false},
    {"acol", QN "Clr\nCde|-", 40, "", 1, false},
    {"scqty", QN "Qty\n(pcs)\n件數|-", 50, "", 1, false},
    {"spqty", GAIB "Def/Adj Ttl\n預設/修訂總數|Qty", 50, "", 1, false},
    {"spsah", GAIB "Def/Adj Ttl\n預設/修訂總數|SAH", 55, "0.00", 1, false},
    {"act_qty", GAIB "Act Accu \n累計實況數|Qty", 50, "0", 3, false},
    {"act_qdiff", GAIB "Act Accu \n累計實況數|Diff", 50, "", 3, false},
    {"act_sah", GAIB "Act Accu \n累計實況數|SAH", 55, "0.00", 3, false},
    {"act_sdiff_p", GAIB "Act Accu \n累計實況數|Diff %", 55, "0.00", 3, false},
    {"rk_f", GAIB "Act Accu \n累計實況數| ", 20, "", 3, false},
    {"sp_qdiff", QN "Def non-prdn\nplanning Qty (pcs)\n預設不作\n生產計劃之件數|-", 80, "0", 1, false},
    {"t3dt", QN "T3\ndd|-", 45, "mm/dd", 1, false},
    {"ex_dt", QN "Ex-fty\ndd|-", 45, "mm/dd", 1, false},
    {"ws1", TOP "E.Ws|-", 45, "", 4, false},
    {"GAI", DAYS "Date|Steps|S.Hr", 45, "", 2, false},
    {"d1_def", DAYS "{D1}|Def\n預設|{H0}", 45, "", 2, false},
    {"d1_adj", DAYS "{D1}|Adj\n修訂|{H1}", 45, "", 2, false},
    {"d1_act", DAYS "{D1}|Act\n實況|{H1}", 45, "", 3, false},
    DAY(2), DAY(3), DAY(4), DAY(5), DAY(6), DAY(7),
    {"e915_seq", SOURCE "e915_seq", 30, "", 2, true},
    {"d1_dt", SOURCE "d1_dt", 70, "yyyy/mm/dd", 2, true},
    {"d2_dt", SOURCE "d2_dt", 70, "yyyy/mm/dd", 2, true},
    {"d3_dt", SOURCE "d3_dt", 70, "yyyy/mm/dd", 2, true},
    {"d4_dt", SOURCE "d4_dt", 70, "yyyy/mm/dd", 2, true},
    {"d5_dt", SOURCE "d5_dt", 70, "yyyy/mm/dd", 2, true},
    {"d6_dt", SOURCE "d6_dt", 70, "yyyy/mm/dd", 2, true},
    {"d7_dt", SOURCE "d7_dt", 70, "yyyy/mm/dd", 2, true},
};
#undef DAY
#undef SOURCE
#undef DAYS
#undef GAIB
#undef QN
#undef WEEK
#undef TOP

// dayField("d%1_act", 3) gives d3_act.
QString dayField(const char* pattern, int k) { return QString::fromLatin1(pattern).arg(k); }

// The day k (1..7) of an actual column "dk_act", else 0.
int actualDay(const QString& field)
{
    if (field.size() == 6 && field.startsWith(QLatin1Char('d')) && field.endsWith(QLatin1String("_act"))) {
        // A character that is no digit converts to 0, and d8_act falls outside the range, so both
        // count as no day.
        const int k = field.mid(1, 1).toInt();
        return k >= 1 && k <= 7 ? k : 0;
    }
    return 0;
}

// A displayed text as a number; empty counts as 0.
double shown(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // Text that does not read as a number counts as 0 too, not just empty text.
    return ok ? v : 0.0;
}

} // namespace

TfrmEWSGAI_Detail::TfrmEWSGAI_Detail(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    ui = new Ui::TfrmEWSGAI_Detail;
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmEWSGAI_Detail"));
    cxView1 = ui->cxView1;
    BitBtn2 = ui->BitBtn2;
    BitBtn4 = ui->BitBtn4;
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    read_ = FormKit::dataSet(this, "Query2");
    // Rows with the same e915_seq stay together, then follow plant, workshop, line and seq.
    Query1->setIndexFieldNames(QStringLiteral("e915_seq;fty;ws;pline;seq"));
    // Hooked up before the query is opened, so the display formats are set on opening.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    // Has to be set before buildGrid, which already fills {DL} from it; FormShow later adds the
    // time.
    download_ = QStringLiteral("Data Download dd: ");
    buildGrid();
    FormKit::wire(this, {{"BitBtn2", &TfrmEWSGAI_Detail::BitBtn2Click}, {"BitBtn4", &TfrmEWSGAI_Detail::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn1");
}

TfrmEWSGAI_Detail::~TfrmEWSGAI_Detail() { delete ui; }

// The form is freed on closing, so a pointer to it must not be used afterwards.
void TfrmEWSGAI_Detail::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmEWSGAI_Detail::buildGrid()
{
    DataGrid* g = cxView1;
    g->beginUpdate();
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    for (const DetailColumn& c : kColumns) {
        // The title stays empty for now; applyTitles fills it once the columns exist, since it
        // reaches them by index.
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString(), c.width);
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        col.setTitleColor(styleColor(c.style));
        col.setVisible(!c.hidden);
    }
    g->endUpdate();
    applyTitles();
    // a band takes the colour of its first column; the two top bands none
    g->OnGetBandColor = [](const DataGrid& grid, const HeaderCell& hc) -> QColor {
        if (hc.level < 2) return {};
        // hc.firstCol is matched against a count of visible columns, so hidden entries are passed
        // over without counting.
        int seen = -1;
        for (int i = 0; i < int(std::size(kColumns)); ++i) {
            if (kColumns[i].hidden) continue;
            if (++seen == hc.firstCol) return styleColor(kColumns[i].style);
        }
        Q_UNUSED(grid);
        return {};
    };
    g->OnGetCellParams = [this](DataGrid&, GridColumn& c, const GridRow& r, CellParams& p) { cxView1CustomDrawCell(c, r, p); };
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { cxView1CellDblClick(); }); };
}

void TfrmEWSGAI_Detail::applyTitles()
{
    int i = 0;
    for (const DetailColumn& c : kColumns) {
        // Starts from the template in the table, not from the title now in the grid. The
        // placeholders are therefore still there on a second call, and new dates replace the old
        // ones.
        QString t = QString::fromUtf8(c.title);
        t.replace(QLatin1String("{DL}"), download_);
        // Hours not read yet show as 0, while a missing date leaves its title level empty.
        t.replace(QLatin1String("{H0}"), defHours_.isEmpty() ? QStringLiteral("0") : defHours_);
        for (int k = 1; k <= 7; ++k) {
            t.replace(QStringLiteral("{D%1}").arg(k), dayTitles_[k - 1]);
            t.replace(QStringLiteral("{H%1}").arg(k), hours_[k - 1].isEmpty() ? QStringLiteral("0") : hours_[k - 1]);
        }
        cxView1->column(i++).setTitle(t);
    }
}

void TfrmEWSGAI_Detail::Query1AfterOpen()
{
    for (const char* f : {"t3dt", "ex_dt"}) Query1->FieldByName(QString::fromLatin1(f))->DisplayFormat = QStringLiteral("mm/dd");
    for (int k = 1; k <= 7; ++k) Query1->FieldByName(dayField("d%1_dt", k))->DisplayFormat = QStringLiteral("yyyy/mm/dd");
}

void TfrmEWSGAI_Detail::FormShow()
{
    // Set before the early return, because the cell drawing compares days with it.
    yesterday_ = QDate::currentDate().addDays(-1);
    if (!Query1->Active() || Query1->IsEmpty()) return;
    // The current row stands for the whole list: its tm and ws select the dates and hours in the
    // titles.
    const QDateTime tm = Query1->FieldByName(QStringLiteral("tm"))->AsDateTime();
    read_->OpenWith(weekly_sql::sql("detailDays"), {tm, Query1->FieldByName(QStringLiteral("ws"))->AsString()});
    auto hours = [this](const QString& f) {
        Field* v = read_->FieldByName(f);
        return v->IsNull() ? QStringLiteral("0") : FormatFloat(QStringLiteral("#0"), v->AsFloat());
    };
    // For day 3 this reads d3 for the title and d3_a for the hours; the default hours come from
    // d1_d alone.
    for (int k = 1; k <= 7; ++k) {
        const QDate d = read_->FieldByName(dayField("d%1", k))->AsDate();
        dayTitles_[k - 1] = d.isValid() ? d.toString(QStringLiteral("MM/dd")) : QString();
        hours_[k - 1] = hours(dayField("d%1_a", k));
    }
    defHours_ = hours(QStringLiteral("d1_d"));
    // Closed after the last value is copied into members; a double click uses the same dataset
    // again.
    read_->Close();
    download_ = QStringLiteral("Data download dd: ") + tm.toString(QStringLiteral("MM/dd hh:mm"));
    applyTitles();
}

// reached is the sum of actuals up to and including the day, total the planned quantity of the
// row. With total 100, plan 30 and act 20, a reached of 60 gives Red, but a reached of 100 gives
// Normal: once the total is met, a low day no longer counts against the line. An act above plan is
// GreenBold in both cases.
TfrmEWSGAI_Detail::DayInk TfrmEWSGAI_Detail::dayInk(int act, int plan, int reached, int total)
{
    if (reached < total) {
        if (act < plan) return DayInk::Red;
        if (act > plan) return DayInk::GreenBold;
        return DayInk::Normal;
    }
    return act > plan ? DayInk::GreenBold : DayInk::Normal;
}

void TfrmEWSGAI_Detail::cxView1CustomDrawCell(GridColumn& column, const GridRow& r, CellParams& p) const
{
    // Comes first, so that the red or green set further down replaces the black.
    if (r.AsInteger(QStringLiteral("e915_seq")) == 1) {
        p.background = kFirstRow;
        p.foreground = Qt::black;
    }
    const QString f = column.fieldName().toLower();
    auto signInk = [&p](double v) {
        if (v < 0) p.foreground = kRed;
        else if (v > 0) {
            p.foreground = kGreen;
            p.setBold();
        }
    };
    if (f == QLatin1String("act_qdiff")) {
        // Cuts the difference to a whole number before looking at its sign: -0.4 becomes 0 and
        // keeps its colour. The percentage below is judged with its decimals.
        signInk(double(qint64(shown(p.text))));
        return;
    }
    if (f == QLatin1String("act_sdiff_p")) {
        signInk(shown(p.text));
        return;
    }
    const int k = actualDay(f);
    if (k == 0) return;
    const QDate day = r.AsDate(dayField("d%1_dt", k));
    // Days from today on stay uncoloured, as does a column without a date; their figures are not
    // compared with the plan.
    if (!day.isValid() || day > yesterday_) return;
    int reached = 0;
    // For day 3 this adds d1_act, d2_act and d3_act; an empty day adds 0.
    for (int i = 1; i <= k; ++i) reached += int(shown(r.AsString(dayField("d%1_act", i))));
    switch (dayInk(int(shown(p.text)), int(shown(r.AsString(dayField("d%1_adj", k)))), reached,
                   int(shown(r.AsString(QStringLiteral("spqty")))))) {
    case DayInk::Red: p.foreground = kRed; break;
    case DayInk::GreenBold:
        p.foreground = kGreen;
        p.setBold();
        break;
    case DayInk::Normal: break;
    }
}

// Reads the current row, so the callers first make sure that Query1 is open and not empty.
QString TfrmEWSGAI_Detail::row(const char* field) const { return Query1->FieldByName(QString::fromLatin1(field))->AsString(); }

// True when the current row's pline begins with a capital T. Checking for an open, filled query
// first also lets callers use it as their guard before reading the row.
bool TfrmEWSGAI_Detail::tLine() const
{
    return Query1->Active() && !Query1->IsEmpty() && row("pline").startsWith(QLatin1Char('T'));
}

QDate TfrmEWSGAI_Detail::weekStart() const
{
    // An open TfrmEWsGAI form takes precedence: the date is the one its editor holds at this
    // moment. Without that form or editor, d1_dt of the current row is used, and without a row the
    // result is an invalid date.
    if (TForm* w = FormRegistry::current(QStringLiteral("TfrmEWsGAI")))
        if (auto* d = w->findChild<DateEdit*>(QStringLiteral("DTEdit1"))) return d->Date();
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("d1_dt"))->AsDate() : QDate();
}

QDate TfrmEWSGAI_Detail::weekEnd() const
{
    // Same order of sources as weekStart, with DTEdit2 and d7_dt.
    if (TForm* w = FormRegistry::current(QStringLiteral("TfrmEWsGAI")))
        if (auto* d = w->findChild<DateEdit*>(QStringLiteral("DTEdit2"))) return d->Date();
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("d7_dt"))->AsDate() : QDate();
}

void TfrmEWSGAI_Detail::cxView1CellDblClick()
{
    if (!Query1->Active() || Query1->IsEmpty()) return;
    const int col = cxView1->currentColumn();
    if (col < 0) return;
    const QString f = cxView1->column(col).fieldName().toLower();
    // Looked up by plant at each double click. The value 0 leads to the notepads and 1 to the
    // action log; a missing row or a null counts as 0, and other values open nothing.
    read_->OpenWith(gai_sql::sql("actionLogSwitch"), {row("fty")});
    const QString sw = read_->IsEmpty() || read_->FieldByName(QStringLiteral("flg_al"))->IsNull()
                           ? QStringLiteral("0")
                           : read_->FieldByName(QStringLiteral("flg_al"))->AsString();
    read_->Close();
    // Reacts to a star alone. An rk_f cell with other content falls through to actualDay, which
    // gives 0, and nothing opens.
    if (f == QLatin1String("rk_f") && row("rk_f") == QLatin1String("*")) {
        if (sw == QLatin1String("0")) {
            OpenForm(frmews_notepad, {FormOwner::None, ShowAs::Show});
        } else if (sw == QLatin1String("1")) {
            // createNotepad returns null when the line does not start with T; the cast passes the
            // null on and the date is not set.
            if (auto* log = qobject_cast<TfrmGAI_Actionlog*>(createNotepad())) log->DateEdit1->setDate2(weekStart());
        }
        return;
    }
    const int k = actualDay(f);
    if (k == 0) return;
    // Column d3_act means the week's first day plus 2.
    const QDate day = weekStart().addDays(k - 1);
    if (sw == QLatin1String("0")) {
        // BitBtn4Click checks this too but returns without a sign. Without the test here, a
        // notepad still open from another row would be given this day's date.
        if (!tLine()) return;
        BitBtn4Click();
        // Must follow BitBtn4Click, which opens the notepad that receives the date.
        if (frm_915GAI_notepad) frm_915GAI_notepad->DateEdit1->setDate2(day);
    } else if (sw == QLatin1String("1")) {
        if (auto* log = qobject_cast<TfrmGAI_Actionlog*>(createNotepad())) log->DateEdit1->setDate2(day);
    }
}

void TfrmEWSGAI_Detail::BitBtn4Click()
{
    if (!tLine()) return;
    const QString line = row("pline");
    const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    const QDate d1 = weekStart(), d2 = weekEnd();
    // Runs before the notepad opens and takes the same line, seq and date range as the weekCauses
    // query that fills its list; the two sets of values must stay alike.
    read_->ExecuteWith(weekly_sql::sql("weekRemarks"), {line, seq, d1, d2});
    OpenForm(frm_915GAI_notepad, {FormOwner::None, ShowAs::Maximized}, [&](Tfrm_915GAI_notepad& n) {
        n.Query4->OpenWith(weekly_sql::sql("weekCauses"), {line, seq, d1, d2});
    });
}

// Counterpart of BitBtn4Click for the action log: it runs the same weekRemarks statement, then
// passes the week and the row's keys on in one struct. Returns null for a line that does not start
// with T, so callers must test the result.
TForm* TfrmEWSGAI_Detail::createNotepad()
{
    if (!tLine()) return nullptr;
    const QString line = row("pline");
    const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    const QDate d1 = weekStart(), d2 = weekEnd();
    read_->ExecuteWith(weekly_sql::sql("weekRemarks"), {line, seq, d1, d2});
    GaiActionLogWeek week;
    week.line = line;
    week.seq = seq;
    week.first = d1;
    week.last = d2;
    week.plant = row("fty");
    week.workshop = row("ws");
    week.qn = row("cwono1");
    return OpenGaiActionLogWeek(week);
}

void TfrmEWSGAI_Detail::BitBtn2Click()
{
    // Exports the grid itself, not the query behind it.
    ExportDataGrid(this, cxView1, QString(), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("*.xlsx"));
}
