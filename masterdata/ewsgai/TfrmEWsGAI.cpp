/*
 * Runs a weekly production report for a factory and shows it in a grid of weekly figures followed
 * by seven groups of day columns. The two date edits are always moved together to a whole week. A
 * run takes a time stamp, passes it to the run statement and then reads the day headings and the
 * rows back by that same stamp. The day dates are kept in days_, which, with the stored yesterday,
 * decides which daily actuals get a colour. The stamp and yesterday are also readable from outside
 * through the ewsgai functions.
 */
#include "masterdata/ewsgai/TfrmEWsGAI.h"
#include "masterdata/ewsgai/ewsgaiopen.h"
#include "ui_TfrmEWsGAI.h"

#include "masterdata/calendar/calendarexport.h"
#include "masterdata/ewsgai/TfrmEWs_eff.h"
#include "masterdata/ewsgai/ewsgai_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QLocale>
#include <QMenu>

FormVar<TfrmEWsGAI> frmEWsGAI;

namespace {
// The run state outlives the form.
QDateTime g_tm;
// Null until the first click on BitBtn1, which sets it with g_tm. Day columns later than this date
// get no colour.
QDate g_yesterday;

const QString kEvery = QStringLiteral("Every Working date & their Figure / 每個工作日期及資料");
const QString kWeekly = QStringLiteral("Weekly Figure /每週資料");
const QColor kRed(255, 0, 0), kGreen(0, 128, 0);
// Puts the day number 1 to 7 into a field name: "D%1_ACT" with 3 gives D3_ACT.
QString day(const char* f, int k) { return QString::fromLatin1(f).arg(k); }
}

namespace ewsgai {

QDate weekStart(const QString& factory, const QDate& d)
{
    // Qt: Monday 1 .. Sunday 7; CL's week starts on Saturday (6).
    const int first = factory == QStringLiteral("CL") ? 6 : 1;
    // Steps back to the week's first day. For a Wednesday (3) in CL, (3 - 6 + 7) % 7 = 4 days back
    // is Saturday; elsewhere (3 - 1 + 7) % 7 = 2 days back is Monday. Without the + 7 the CL case
    // would give -3 and move forward to the next Saturday.
    return d.addDays(-((d.dayOfWeek() - first + 7) % 7));
}

QDateTime runStamp() { return g_tm; }
QDate runYesterday() { return g_yesterday; }

} // namespace ewsgai

TfrmEWsGAI::TfrmEWsGAI(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::TfrmEWsGAI)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query2);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    ui->ComboBox1->setCurrentIndex(0);
    ui->ComboBox2->setEditText(QString());
    // Needs DataSource1, which the grid is bound to, so it follows the data set lines.
    buildGrid();

    // "Maintain Eff%": not in the pop-up menu, reached by its shortcut.
    pm1 = new QMenu(this);
    pm1->setObjectName(QStringLiteral("pm1"));
    MaintainEff1 = new QAction(QStringLiteral("Maintain Eff%"), this);
    MaintainEff1->setObjectName(QStringLiteral("MaintainEff1"));
    MaintainEff1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    MaintainEff1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut works only for an action that belongs to a widget; since no menu holds this one,
    // the form itself does. The context limits it to times when the form or one of its children
    // has the focus.
    addAction(MaintainEff1);
    connect(MaintainEff1, &QAction::triggered, this, [this] { guarded(this, [&] { MaintainEff1Click(); }); });

    // Connected after the list is filled, so filling it does not start the handler; FormShow makes
    // the first call instead.
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    // The line list depends on the factory, so it is rebuilt both when the box gets the focus and
    // when it drops down.
    ui->ComboBox2->installEventFilter(this);
    ui->ComboBox2->OnDropDown = [this] { guarded(this, [&] { ComboBox2Enter(); }); };
    connect(ui->DTEdit1, &QDateEdit::dateChanged, this, [this] { guarded(this, [&] { DTEdit1Change(); }); });
    connect(ui->DTEdit2, &QDateEdit::dateChanged, this, [this] { guarded(this, [&] { DTEdit2Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &TfrmEWsGAI::BitBtn1Click},
                         {"BitBtn2", &TfrmEWsGAI::BitBtn2Click},
                         {"BitBtn3", &TfrmEWsGAI::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
    // The button opens a form of another family, so it is usable only if that form is registered.
    ui->BitBtn3->setEnabled(FormRegistry::has(QStringLiteral("TfrmEWSGAI_Detail")));
}

TfrmEWsGAI::~TfrmEWsGAI() { delete ui; }

void TfrmEWsGAI::buildGrid()
{
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    const QString source = QStringLiteral("Source\nfrm AL\n源自\n組裝\n線");
    g->addColumn(QStringLiteral("pline"), source + QStringLiteral("|-"), 60);
    g->addColumn(QStringLiteral("prj_seq"), source + QStringLiteral("|prj_seq"), 30).setVisible(false);
    const QColor shade(242, 222, 200);
    // Adds a column under the weekly heading and returns it for further settings; with no format
    // given the column keeps its default.
    auto weekly = [&](const char* f, const QString& band, const QString& title, int w, const QString& fmt = QString()) {
        GridColumn& c = g->addColumn(QLatin1String(f), kWeekly + QLatin1Char('|') + band + QLatin1Char('|') + title, w);
        if (!fmt.isEmpty())
            c.setDisplayFormat(fmt);
        return &c;
    };
    for (GridColumn* c : {weekly("cust", QStringLiteral("Cust Code\n客戶號"), QStringLiteral("-"), 50),
                          weekly("prj", QStringLiteral("# of\nProj\n工程數"), QStringLiteral("-"), 40),
                          weekly("style", QStringLiteral("# of\nStyle\n款數"), QStringLiteral("-"), 40),
                          weekly("lwo", QStringLiteral("# of\nQN\n數頁\n張數"), QStringLiteral("-"), 40),
                          weekly("TTL_EQTY", QStringLiteral("Def/Adj Ttl\n預設/修訂總數"), QStringLiteral("Qty"), 60, QStringLiteral("0")),
                          weekly("SPSAH", QStringLiteral("Def/Adj Ttl\n預設/修訂總數"), QStringLiteral("SAH"), 60, QStringLiteral("0.00"))})
        c->setTitleColor(shade);
    const QString act = QStringLiteral("Act Accu \n累計實況數");
    weekly("TTL_ACT", act, QStringLiteral("Qty"), 55, QStringLiteral("0"));
    weekly("ACT_QDIFF", act, QStringLiteral("Diff"), 50, QStringLiteral("0"));
    weekly("ACT_SAH", act, QStringLiteral("SAH"), 55, QStringLiteral("0.00"));
    weekly("ACT_SDIFF_P", act, QStringLiteral("Diff %"), 50, QStringLiteral("0.00"));
    // Five columns per day, with names that must match the fields of the "rows" statement. Their
    // titles come from setDayCaptions, which finds them by name, so they have to be added before
    // it is called.
    for (int k = 1; k <= 7; ++k) {
        g->addColumn(day("D%1_ADJ", k), QString(), 40).setDisplayFormat(QStringLiteral("0.0"));
        g->addColumn(day("D%1_EQTY", k), QString(), 45).setVisible(false);
        g->addColumn(day("D%1_EQTY1", k), QString(), 45).setDisplayFormat(QStringLiteral("0"));
        g->addColumn(day("D%1_ACT", k), QString(), 45).setDisplayFormat(QStringLiteral("0"));
        g->addColumn(day("D%1_DP", k), QString(), 40).setDisplayFormat(QStringLiteral("0"));
        setDayCaptions(k, QString(), QString());
    }
    g->endUpdate();
    g->setReadOnly(true);
    // Twelve is pline, the hidden prj_seq and the ten weekly columns, so only the day columns
    // scroll. Adding or removing a weekly column changes this number.
    g->setFrozenCols(12);
    g->OnGetCellParams = [this](DataGrid&, GridColumn& c, const GridRow& r, CellParams& p) {
        const int seq = r.AsInteger(QStringLiteral("prj_seq"));
        // Rows with prj_seq 1 and 2 get their own background and black text; the sign colours
        // below may still replace the black.
        if (seq == 1 || seq == 2) {
            p.background = seq == 1 ? QColor(251, 252, 205) : QColor(180, 188, 224);
            p.foreground = Qt::black;
        }
        const QString f = c.fieldName().toUpper();
        if (f == QStringLiteral("ACT_QDIFF") || f == QStringLiteral("ACT_SDIFF_P")) {
            // Negative differences are red and positive ones green; zero keeps the row's colour.
            const double v = r.AsFloat(f);
            if (v < 0)
                p.foreground = kRed;
            else if (v > 0)
                p.foreground = kGreen;
            return;
        }
        for (int k = 1; k <= 7; ++k)
            if (f == day("D%1_ACT", k)) {
                // Days up to yesterday: the actual against the default or adjusted quantity.
                if (!days_[k - 1].isValid() || days_[k - 1] > g_yesterday)
                    return;
                // With a plan of 500, an actual of 480 is red and 520 is green, while exactly 500
                // keeps the row's colour.
                const double a = r.AsFloat(f), plan = r.AsFloat(day("D%1_EQTY1", k));
                if (a < plan)
                    p.foreground = kRed;
                else if (a > plan)
                    p.foreground = kGreen;
                return;
            }
    };
}

// Rewrites the titles of one day's five columns. For day 2 with "03/05" and "Def Sect Hr = 8" the
// last levels of the actual column read 03/05, Def Sect Hr = 8, GAI Qty, Act. Columns with equal
// leading parts share those headings, so all five must get the same date and hours text. Only day
// 1 carries the longer bilingual captions.
void TfrmEWsGAI::setDayCaptions(int k, const QString& date, const QString& sections)
{
    DataGrid* g = ui->cxGrid1;
    const QString top = kEvery + QLatin1Char('|') + date + QLatin1Char('|') + sections + QLatin1Char('|');
    const QString adj = k == 1 ? QStringLiteral("Adj Time\n修訂節時") : QStringLiteral("Adj\nTime");
    const QString gai = (k == 1 ? QStringLiteral("GAI Qty 指針數") : QStringLiteral("GAI Qty")) + QLatin1Char('|');
    g->beginUpdate();
    g->column(day("D%1_ADJ", k)).setTitle(top + adj + QStringLiteral("|-"));
    g->column(day("D%1_EQTY", k)).setTitle(top + gai + QStringLiteral("Def."));
    g->column(day("D%1_EQTY1", k)).setTitle(top + gai + QStringLiteral("Def/\nAdj"));
    g->column(day("D%1_ACT", k)).setTitle(top + gai + (k == 1 ? QStringLiteral("Act\n實況") : QStringLiteral("Act")));
    g->column(day("D%1_DP", k)).setTitle(top + gai + QStringLiteral("WF D\n%"));
    g->endUpdate();
}

void TfrmEWsGAI::FormShow()
{
    for (int k = 1; k <= 7; ++k)
        setDayCaptions(k, QString(), QString());
    // Sets the date edits to the current week of the factory selected.
    ComboBox1Change();
}

void TfrmEWsGAI::FormClose(CloseAction& action) { action = CloseAction::Free; }

bool TfrmEWsGAI::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ComboBox2 && e->type() == QEvent::FocusIn)
        guarded(this, [&] { ComboBox2Enter(); });
    // The event is passed on, so the box still handles its own focus change.
    return TForm::eventFilter(o, e);
}

void TfrmEWsGAI::GetCorrectDate(const QString& factory, const QDate& d)
{
    const QDate first = ewsgai::weekStart(factory, d);
    // Setting a date edit fires its change signal, and the two change handlers would call back
    // into this method. The flag makes them ignore changes made here, so it must enclose both
    // calls.
    settingWeek_ = true;
    ui->DTEdit1->setDate2(first);
    ui->DTEdit2->setDate2(first.addDays(6));
    settingWeek_ = false;
}

// Another factory can have another first weekday, so the week is worked out again, from today and
// not from the dates shown.
void TfrmEWsGAI::ComboBox1Change() { GetCorrectDate(ui->ComboBox1->currentText(), QDate::currentDate()); }

void TfrmEWsGAI::ComboBox2Enter()
{
    static const QHash<QString, QStringList> lists = {
        {QStringLiteral("SL"), {QStringLiteral("3A"), QStringLiteral("4A"), QStringLiteral("4B")}},
        {QStringLiteral("GX"), {QStringLiteral("1H"), QStringLiteral("2R"), QStringLiteral("3R")}},
        {QStringLiteral("RX"), {QStringLiteral("2R"), QStringLiteral("3R")}},
        {QStringLiteral("GG"), {QStringLiteral("1H")}},
        {QStringLiteral("CL"), {QStringLiteral("CL1"), QStringLiteral("CL2"), QStringLiteral("CL3"), QStringLiteral("CL4"),
                                QStringLiteral("CL5"), QStringLiteral("CL6")}},
    };
    // Clearing the list also clears the edit text, so what the user typed is saved and put back.
    // It may be a value outside the list, and a factory without an entry gets an empty list.
    // Signals are blocked meanwhile, so the refill is not seen as a change.
    const QString typed = ui->ComboBox2->currentText();
    const QSignalBlocker b(ui->ComboBox2);
    ui->ComboBox2->clear();
    ui->ComboBox2->addItems(lists.value(ui->ComboBox1->currentText()));
    ui->ComboBox2->setEditText(typed);
}

// Any day picked as the start is moved back to the first day of its week, and the end follows.
void TfrmEWsGAI::DTEdit1Change()
{
    if (!settingWeek_ && !ui->DTEdit1->isEmpty())
        GetCorrectDate(ui->ComboBox1->currentText(), ui->DTEdit1->Date());
}

void TfrmEWsGAI::DTEdit2Change()
{
    // Six days before the chosen end lies in the last week that ends on or before it. In a Monday
    // week, Sunday the 14th gives the 8th to the 14th, and Wednesday the 10th gives the 1st to the
    // 7th.
    if (!settingWeek_ && !ui->DTEdit2->isEmpty())
        GetCorrectDate(ui->ComboBox1->currentText(), ui->DTEdit2->Date().addDays(-6));
}

void TfrmEWsGAI::BitBtn1Click()
{
    WaitCursor wait;
    g_yesterday = QDate::currentDate().addDays(-1);
    g_tm = QDateTime::currentDateTime();
    if (ui->DTEdit1->isEmpty() || ui->DTEdit2->isEmpty()) {
        ShowMessage(QStringLiteral("Must choose date range!"));
        return;
    }
    const QDate from = ui->DTEdit1->Date(), to = ui->DTEdit2->Date();
    // The day columns are fixed at seven, so the range must be exactly the start plus six days.
    if (to != from.addDays(6)) {
        ShowMessage(QStringLiteral("Must choose 7 days for a week!"));
        return;
    }
    // Has to come before both reads, which look up its results by the stamp alone.
    Query1->ExecuteWith(ewsgai_sql::sql("run"),
                        {ui->ComboBox1->currentText(), ui->ComboBox2->currentText(), QString(), from, to, g_tm});
    Query1->OpenWith(ewsgai_sql::sql("days"), {g_tm});
    // "MM/DD" with the system's date separator.
    QString sep = QStringLiteral("/");
    // Takes the first separator in the system's short date format: "dd.MM.yy" gives "." and the
    // heading 03.05. If none of the three occurs, "/" remains.
    for (const QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-')) {
            sep = c;
            break;
        }
    for (int k = 1; k <= 7; ++k) {
        // The first row holds all seven dates and hours. With no row the date is null, which
        // leaves the heading's date blank and the day's actuals uncoloured.
        days_[k - 1] = Query1->IsEmpty() ? QDate() : Query1->FieldByName(day("dt%1", k))->AsDate();
        const double s = Query1->IsEmpty() ? 0 : Query1->FieldByName(day("sect%1", k))->AsFloat();
        setDayCaptions(k, days_[k - 1].isValid() ? days_[k - 1].toString(QStringLiteral("MM") + sep + QStringLiteral("dd")) : QString(),
                       (k == 1 ? QStringLiteral("Def Sect Hr 預設節時 = ") : QStringLiteral("Def Sect Hr = ")) +
                           FormatFloat(QStringLiteral("#0"), s));
    }
    Query1->Close();
    // Opened last, because the cell colours are worked out from days_ and would otherwise use the
    // dates of the previous run.
    Query2->OpenWith(ewsgai_sql::sql("rows"), {g_tm});
}

void TfrmEWsGAI::BitBtn2Click() { exportGridToChosenFile(ui->cxGrid1, this); }

void TfrmEWsGAI::BitBtn3Click()
{
    // Only rows with prj_seq 1 have a detail to open; on others, or with no rows loaded, the click
    // does nothing. The registry is checked here as well as at the button.
    if (!Query2->Active() || Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("prj_seq"))->AsInteger() != 1 ||
        !FormRegistry::has(QStringLiteral("TfrmEWSGAI_Detail")))
        return;
    OpenEwsGaiDetail(g_tm, Query2->FieldByName(QStringLiteral("ws"))->AsString());
}

// Reached through the shortcut action only. The form is shown without this one as its owner.
void TfrmEWsGAI::MaintainEff1Click()
{
    OpenForm(frmEWs_eff, {FormOwner::None, ShowAs::Show});
}
