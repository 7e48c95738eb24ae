/*
 * Runs the current line calendar: filter lists that narrow each other, a wide grid of planned and
 * actual hours, and the commands that recalculate days on the server. OK resolves the period,
 * prepares its days and opens week52; every open ends in week52AfterOpen(), which attaches the
 * rules and fills the second footer row with averages. Edit buttons and a double click in the grid
 * open dialogs that are given this form. ClientDataSet1 runs the server commands, while the edited
 * rows stay in week52.
 */
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "masterdata/cuanalysis/cuanalysisopen.h"
#include "ui_Tfrmcurrcal.h"

#include "app/language/silang.h"
#include "app/usagelog/usagelog.h"
#include "masterdata/linecalendar/Tfrmccl.h"
#include "masterdata/linecalendar/Tfrmcurrcal_td.h"
#include "masterdata/linecalendar/Tfrmspsect.h"
#include "masterdata/linecalendar/linecalendar_sql.h"
#include "masterdata/linecalendar/prints/Tfrmdailyqn.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QMenu>

FormVar<Tfrmcurrcal> frmcurrcal;

Tfrmcurrcal::Tfrmcurrcal(QWidget* parent)
    : TLineCalForm(parent, linecal::RuleSet::Current), ui(new Ui::Tfrmcurrcal)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    bindCommon(ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->DateEdit1, ui->DateEdit2, ui->DBGridEh1, ClientDataSet1);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    // Qt makes the first item current when an empty combo box is filled. Clearing the text keeps
    // "SL" from acting as a plant filter nobody chose.
    ui->ComboBox1->setEditText(QString());
    buildGrid();
    week52->AfterOpen = [this](ClientDataSet&) { week52AfterOpen(); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    command(PopupMenu1, "SetStandardCalendar1", QStringLiteral("Set Standard Calendar"), QKeySequence(Qt::Key_F10),
            &TLineCalForm::SetStandardCalendar1Click);
    // The command takes a pointer to a TLineCalForm method, while this handler is declared in the
    // derived class. The cast holds as long as the command is run on a Tfrmcurrcal, as it is here.
    command(PopupMenu1, "ModifyCalendar1", QStringLiteral("Modify Calendar"), QKeySequence(Qt::Key_F12),
            static_cast<void (TLineCalForm::*)()>(&Tfrmcurrcal::ModifyCalendar1Click));
    command(PopupMenu1, "Export1", QStringLiteral("Export"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F10),
            static_cast<void (TLineCalForm::*)()>(&Tfrmcurrcal::Export1Click));
    command(PopupMenu1, "CopyFromOtherLine1", QStringLiteral("Copy from other line"), QKeySequence(Qt::Key_F11),
            &TLineCalForm::CopyFromOtherLine1Click);
    command(PopupMenu1, "Set1", QStringLiteral("Non Production Planning"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A),
            static_cast<void (TLineCalForm::*)()>(&Tfrmcurrcal::Set1Click));

    FormKit::wire(this, {{"SpeedButton1", &Tfrmcurrcal::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmcurrcal::SpeedButton2Click},
                         {"BitBtn2", &Tfrmcurrcal::BitBtn2Click},
                         {"BitBtn5", &Tfrmcurrcal::BitBtn5Click},
                         {"BitBtn4", &Tfrmcurrcal::BitBtn4Click},
                         {"BitBtn1", &Tfrmcurrcal::BitBtn1Click},
                         {"BitBtn3", &Tfrmcurrcal::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn7");

    // FormCreate: the main window's language, then the usage record.
    siLang1 = new TsiLang(this);
    // An empty object name stands for the form itself, here for its window title. Each list gives
    // the English text first and the Chinese one second, and keeping that order matters for every
    // entry.
    siLang1->addCaptions({
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("Current Line Calendar"), QString::fromUtf8("現行生產線工作日曆")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Save"), QString::fromUtf8("保存")}},
        {QStringLiteral("BitBtn4"), QStringLiteral("text"), {QStringLiteral("Preview"), QString::fromUtf8("預覽")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Summary Report"), QString::fromUtf8("匯總報表")}},
        {QStringLiteral("BitBtn7"), QStringLiteral("text"), {QStringLiteral("Exit"), QString::fromUtf8("退出")}},
    });
    siLang1->followMainWindow();
    UsageLog::writeAuthority(QStringLiteral("Talvex - Current LW Calendar"));
}

Tfrmcurrcal::~Tfrmcurrcal()
{
    // Null when no print has created it, which delete accepts.
    delete bands_;
    delete ui;
}

void Tfrmcurrcal::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    const QColor shade(236, 239, 203);
    // Shared upper heading levels. Each column appends just its own last levels, so the prefix
    // stays identical across the group; a column with a differently spelt prefix would no longer
    // share the heading.
    const QString ps = QStringLiteral("Productive Section Hrs - In-line|In-line\n- Eff calculation elements|");
    const QString pl = QStringLiteral("Non Productive Section Hrs - Off-line|Planned Off-line\n- is regular time consume|");
    const QString np = QStringLiteral("Non Productive Section Hrs - Off-line|Non plan Off-line\n- is unforesee time consume|");
    // Read-only columns are shaded here without a separate flag. With sum set, the first footer
    // row totals the column, next to the "Ttl:" text of the date column.
    auto col = [&](const char* f, const QString& title, int w, bool ro, bool sum = false) -> GridColumn& {
        GridColumn& c = g->addColumn(QLatin1String(f), title, w);
        c.setReadOnly(ro);
        if (ro)
            c.setColor(shade);
        if (sum) {
            c.setFooterType(FooterType::Sum);
            c.setFooterFormat(QStringLiteral("0.0"));
        }
        return c;
    };
    // For the percentage columns, which are averaged rather than summed. The 0.00 in footer row 1
    // is a placeholder until showAverages() replaces it.
    auto cu = [&](GridColumn& c) {
        c.setDisplayFormat(QStringLiteral("0.00"));
        c.setFooterValue(1, QStringLiteral("0.00"));
    };
    g->beginUpdate();
    GridColumn& date = col("date1", QStringLiteral("Calendar|Date"), 80, true);
    date.setFooterType(FooterType::StaticText);
    date.setFooterValue(QStringLiteral("Ttl:"));
    date.setFooterValue(1, QStringLiteral("W/Ave:"));
    col("wkno", QStringLiteral("Calendar|Wk"), 35, true);
    col("wday", QStringLiteral("Calendar|Holi\n-day\n(ref)"), 40, false);
    col("ctry", QStringLiteral("Production Site|Coun\n-try"), 40, true);
    col("tplant", QStringLiteral("Production Site|Fty"), 35, true);
    col("tshop", QStringLiteral("Production Site|Ws"), 45, true);
    col("line", QStringLiteral("Production Site|Line"), 55, true);
    col("sftc", QStringLiteral("Working Section Hrs|Shift\nCode"), 45, true);
    col("def_tg", QStringLiteral("Working Section Hrs|Ttl"), 45, true, true);
    col("sectt", QStringLiteral("Working Section Hrs|By Portion|N1"), 40, false, true);
    col("sectt1", QStringLiteral("Working Section Hrs|By Portion|N2"), 40, false, true);
    col("sectc", QStringLiteral("Working Section Hrs|By Portion|OT1+2"), 45, false, true);
    col("sectt", QStringLiteral("Working Section Hrs|Portion - Standard (ref)|Shift (2nd)|N1"), 40, false).setVisible(false);
    col("def_ky", ps + QStringLiteral("Normal + OT|Def.\n(a)"), 45, true, true);
    col("arr_ky", ps + QStringLiteral("Normal + OT|Plan"), 45, true, true);
    col("ttl", ps + QStringLiteral("Normal + OT|Actual\nd=a-b-c"), 50, true, true);
    col("arr_cst", ps + QStringLiteral("CsT|Plan"), 40, false, true);
    col("osect", ps + QStringLiteral("CsT|Actual"), 40, false, true);
    col("arr_2h", pl + QStringLiteral("Plan|Ttl"), 40, false, true);
    col("arr_2he", pl + QStringLiteral("Plan|Reason Code/Sect."), 90, false);
    GridColumn& lsect = col("lsect", pl + QStringLiteral("Act.\n(b)|Ttl"), 45, false, true);
    lsect.setEditButton(true);
    // Marks the click as handled and opens the stoppage dialog through guarded(). The handler
    // belongs to this column whatever its position, so the 16 in the method's name is no index to
    // rely on.
    lsect.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [&] { DBGridEh1Columns16EditButtonClick(); });
    };
    col("flag", pl + QStringLiteral("Act.\n(b)|Reason Code/Sect."), 110, true)
        .setPickList({QStringLiteral("L"), QStringLiteral("A"), QStringLiteral("R")});
    cu(col("arr_cu", pl + QStringLiteral("CU\nLoss%"), 50, true));
    auto dialog = [&](GridColumn& c, void (Tfrmcurrcal::*h)()) {
        c.setEditButton(true);
        // The grid keeps this handler after buildGrid() has returned, so the method pointer h is
        // captured by value; a reference to it would dangle.
        c.OnEditButtonClick = [this, h](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { (this->*h)(); });
        };
    };
    dialog(col("def_td", np + QStringLiteral("Def|Ttl"), 40, false, true), &Tfrmcurrcal::DBGridEh1Columns24EditButtonClick);
    col("def_khe", np + QStringLiteral("Def|Reason Code/Sect."), 110, false);
    // Read-only, as is cur_td below, so in the grid these totals are reached through the dialog of
    // the edit button; def_td can also be typed in directly.
    dialog(col("arr_td", np + QStringLiteral("Plan|Ttl"), 40, true, true), &Tfrmcurrcal::DBGridEh1Columns26EditButtonClick);
    col("arr_khe", np + QStringLiteral("Plan|Reason Code/Sect."), 110, false);
    dialog(col("cur_td", np + QStringLiteral("Act.\n(c)|Ttl"), 40, true, true), &Tfrmcurrcal::DBGridEh1Columns28EditButtonClick);
    col("cur_khe", np + QStringLiteral("Act.\n(c)|Reason Code/Sect."), 110, false);
    cu(col("dcu", np + QStringLiteral("Added\nCU\nLoss%"), 50, true));
    cu(col("ocu", QStringLiteral("Final\nCU\nLoss%\n(excl.\nCsT)"), 50, true));
    g->endUpdate();
    // Row 0 holds the sums and row 1 the averages, so the setFooterValue(1, ...) calls depend on
    // there being two.
    g->setFooterRowCount(2);
    g->setEnterMovesToNextCell(true);
    g->OnDblClick = [this](DataGrid&) { guarded(this, [&] { DBGridEh1DblClick(); }); };
}

void Tfrmcurrcal::FormShow()
{
    // Later shows keep the filters the user has set.
    if (!firstShow())
        return;
    startFilters(false);
    // The chart form may not be registered in the program; then the button stays disabled, and
    // BitBtn5Click() makes the same test before opening it.
    ui->BitBtn5->setEnabled(FormRegistry::has(QStringLiteral("Tfrmcalendarchart")));
}

void Tfrmcurrcal::comboEntered(QComboBox* combo)
{
    if (combo == ui->ComboBox2)
        ComboBox2Enter();
    else if (combo == ui->ComboBox3)
        ComboBox3Enter();
}

void Tfrmcurrcal::ComboBox2Enter()
{
    SqlCriteria c;
    // A blank plant adds no condition, so all workshops the statement yields are listed. The value
    // itself travels as a parameter and only the condition text enters the statement.
    if (!ui->ComboBox1->currentText().trimmed().isEmpty())
        c.add(QStringLiteral("tplant="), ui->ComboBox1->currentText().trimmed());
    fillList(ui->ComboBox2, linecalendar_sql::sql("workshopsOfPlant").arg(c.text()), c.values());
}

void Tfrmcurrcal::ComboBox3Enter()
{
    SqlCriteria c;
    // Plant and workshop narrow the list independently: with "SL" chosen and the workshop blank,
    // only the tplant condition applies. The list is filled on entering the box, so it follows the
    // latest choice.
    if (!ui->ComboBox1->currentText().trimmed().isEmpty())
        c.add(QStringLiteral("tplant="), ui->ComboBox1->currentText().trimmed());
    if (!ui->ComboBox2->currentText().trimmed().isEmpty())
        c.add(QStringLiteral("tshop="), ui->ComboBox2->currentText().trimmed());
    fillList(ui->ComboBox3, linecalendar_sql::sql("linesOf").arg(c.text()), c.values());
}

void Tfrmcurrcal::SpeedButton1Click()
{
    WaitCursor wait;
    QDate from, to;
    period(from, to);
    prepareDays(from, to);
    // Both ends of the period are always passed, as resolved by period(), so a single statement
    // will do here, unlike the default calendar with its choice of four. The 3 leaves numbers 1
    // and 2 to the dates.
    openDays(linecalendar_sql::sql("periodDays"), {{QStringLiteral("x1"), from}, {QStringLiteral("x2"), to}},
             filters(3, QString(), true), 3);
}

void Tfrmcurrcal::SpeedButton2Click()
{
    // Takes the dates straight from the edits, without period() or prepareDays(), and prefixes the
    // filters with "a." for its own statement.
    openDays(linecalendar_sql::sql("hubPeriodDays"),
             {{QStringLiteral("x1"), ui->DateEdit1->Date()}, {QStringLiteral("x2"), ui->DateEdit2->Date()}},
             filters(3, QStringLiteral("a."), false), 3);
}

void Tfrmcurrcal::week52AfterOpen()
{
    attachRules({QStringLiteral("arr_cu"), QStringLiteral("dcu"), QStringLiteral("ocu")});
    // Done on each open, so the averages don't linger from an earlier selection.
    showAverages();
}

void Tfrmcurrcal::showAverages()
{
    QDate from, to;
    period(from, to);
    // Period and filters are read from the controls again, not from the opened rows. The two dates
    // come first in args and the criteria values follow, matching the 3.
    const SqlCriteria c = filters(3, QString(), true);
    QVariantList args{from, to};
    args += c.values();
    // A local data set on the same server connection, so the query leaves the contents of
    // ClientDataSet1 alone.
    ClientDataSet q;
    q.setRemoteServer(ClientDataSet1->RemoteServer());
    q.OpenWith(linecalendar_sql::sql("averages").arg(c.text()), args);
    auto text = [&](const char* f) {
        // The row is checked before the field is read. No row or a null average shows "0.00", and
        // 7.5 shows "7.50".
        const Field* v = q.IsEmpty() ? nullptr : q.FieldByName(QLatin1String(f));
        return FormatFloat(QStringLiteral("0.00"), v && !v->IsNull() ? v->AsFloat() : 0.0);
    };
    ui->DBGridEh1->column(QStringLiteral("arr_cu")).setFooterValue(1, text("acu"));
    ui->DBGridEh1->column(QStringLiteral("dcu")).setFooterValue(1, text("dcu"));
    ui->DBGridEh1->column(QStringLiteral("ocu")).setFooterValue(1, text("ocu"));
    // Called once after the three values are set, so that the grid shows them.
    ui->DBGridEh1->refreshFooters();
}

void Tfrmcurrcal::ModifyCalendar1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    QDate from, to;
    period(from, to);
    const QString plant = ui->ComboBox1->currentText().trimmed();
    // The two statements run in this order with the same plant and period; workshop and line don't
    // narrow them. The rows are not reopened here, so press OK to read the result.
    ClientDataSet1->ExecuteWith(linecalendar_sql::sql("updateFromQns"), {plant, from, to});
    ClientDataSet1->ExecuteWith(linecalendar_sql::sql("planFromDefaults"), {plant, from, to});
}

void Tfrmcurrcal::Set1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString plant = ui->ComboBox1->currentText().trimmed();
    // Without a plant the update is skipped, so it can't run for an unnamed one, but the days are
    // still reopened below.
    if (!plant.isEmpty())
        ClientDataSet1->ExecuteWith(linecalendar_sql::sql("planNonProduction"),
                                    {plant, ui->DateEdit1->Date(), ui->DateEdit2->Date()});
    // Reopens week52 the way OK does, so the grid shows what the statement changed.
    SpeedButton1Click();
}

void Tfrmcurrcal::Export1Click()
{
    // A false result ends the command quietly; the "OK" message appears just after an export that
    // returned true.
    if (!ExportDataGrid(this, ui->DBGridEh1, QStringLiteral("Export"), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx")))
        return;
    ShowMessage(QStringLiteral("OK"));
}

void Tfrmcurrcal::BitBtn5Click()
{
    if (FormRegistry::has(QStringLiteral("Tfrmcalendarchart"))) OpenCalendarChart();
}

void Tfrmcurrcal::DBGridEh1Columns16EditButtonClick()
{
    Tfrmccl::openFor(this);
}

void Tfrmcurrcal::DBGridEh1Columns24EditButtonClick()
{
    // The three total columns share one dialog; the mode tells it whether default, plan or actual
    // hours are meant. It must match the column: def_td, arr_td and cur_td in that order.
    Tfrmcurrcal_td::openFor(this, Tfrmcurrcal_td::Mode::Default);
}

void Tfrmcurrcal::DBGridEh1Columns26EditButtonClick()
{
    Tfrmcurrcal_td::openFor(this, Tfrmcurrcal_td::Mode::Plan);
}

void Tfrmcurrcal::DBGridEh1Columns28EditButtonClick()
{
    Tfrmcurrcal_td::openFor(this, Tfrmcurrcal_td::Mode::Actual);
}

void Tfrmcurrcal::DBGridEh1DblClick()
{
    // Can be negative when no column is current, so it is tested before column(c) is called. The
    // match goes by field name, so it still holds if columns are moved; double clicks outside
    // arr_khe do nothing.
    const int c = ui->DBGridEh1->currentColumn();
    if (c >= 0 && ui->DBGridEh1->column(c).fieldName().compare(QLatin1String("arr_khe"), Qt::CaseInsensitive) == 0)
        Tfrmspsect::openFor(this);
}

void Tfrmcurrcal::FormClose(CloseAction& action)
{
    // Comes first, while week52 still exists, so that a pending edit is saved before the form is
    // freed.
    FormKit::postRow(*week52);
    // The next print by QN makes its form afresh.
    if (frmdailyqn)
        frmdailyqn->deleteLater();
    // deleteLater() removes the form only once the event loop runs, so the variable is cleared now
    // and nothing can reach the old form through it in the meantime.
    frmdailyqn = nullptr;
    action = CloseAction::Free;
}
