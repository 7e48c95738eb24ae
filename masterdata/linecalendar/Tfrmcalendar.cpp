/*
 * Sets up the default calendar form on top of TLineCalForm: filters, day grid, popup menu and
 * buttons. OK works out the period, prepares its days and opens week52 through openByDates(); the
 * hub's OK goes straight to openByDates(). Each open of week52 comes back through
 * week52AfterOpen(). Grid and notepad edit the same week52 row, so closing the form posts that row
 * before the form is freed.
 */
#include "masterdata/linecalendar/Tfrmcalendar.h"
#include "ui_Tfrmcalendar.h"

#include "app/usagelog/usagelog.h"
#include "masterdata/linecalendar/Tfrmcalnotepad.h"
#include "masterdata/linecalendar/linecalendar_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QMenu>

FormVar<Tfrmcalendar> frmcalendar;

Tfrmcalendar::Tfrmcalendar(QWidget* parent)
    : TLineCalForm(parent, linecal::RuleSet::Default), ui(new Ui::Tfrmcalendar)
{
    // Creates the widgets, so it has to run before bindCommon(), buildGrid() and the wiring, which
    // all reach for them.
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    bindCommon(ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->DateEdit1, ui->DateEdit2, ui->DBGridEh1, Query1);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CL")});
    buildGrid();
    week52->AfterOpen = [this](ClientDataSet&) { week52AfterOpen(); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    command(PopupMenu1, "SetStandardCalendar1", QStringLiteral("Set Standard Calendar"), QKeySequence(Qt::Key_F10),
            &TLineCalForm::SetStandardCalendar1Click);
    command(PopupMenu1, "CopyFromOtherLine1", QStringLiteral("Copy from other line"), QKeySequence(Qt::Key_F11),
            &TLineCalForm::CopyFromOtherLine1Click, true);
    command(PopupMenu1, "ModifyCalendar1", QStringLiteral("Modify Calendar"), QKeySequence(Qt::Key_F12), nullptr);
    // Qt emits customContextMenuRequested only under this policy. The signal's point is relative
    // to the form, hence mapToGlobal() before popup().
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    FormKit::wire(this, {{"SpeedButton1", &Tfrmcalendar::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmcalendar::SpeedButton2Click},
                         {"BitBtn1", &Tfrmcalendar::BitBtn1Click},
                         {"BitBtn4", &Tfrmcalendar::BitBtn4Click},
                         {"BitBtn3", &Tfrmcalendar::BitBtn3Click},
                         {"BitBtn2", &Tfrmcalendar::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn5");

    // FormCreate: the usage record.
    UsageLog::writeAuthority(QStringLiteral("Talvex - Default LW Calendar"));
}

Tfrmcalendar::~Tfrmcalendar()
{
    // Stays null until a by-line print has been built, and deleting null does nothing. The ui
    // object holds only pointers to the widgets; the widgets themselves go with the form.
    delete bands_;
    delete ui;
}

void Tfrmcalendar::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    const QColor shade(236, 239, 203);
    // Adds one column and returns it, so that a pick list or visibility can be chained on. In the
    // calls below the shaded columns are exactly the read-only ones; keep both flags equal, as the
    // shade is how a user sees what can't be typed in. A '|' in a title separates heading levels,
    // so the "Default Work Section Hr" columns must stay next to each other.
    auto col = [&](const char* f, const QString& title, int w, bool ro, bool shaded, const char* fmt = nullptr) -> GridColumn& {
        GridColumn& c = g->addColumn(QLatin1String(f), title, w);
        c.setReadOnly(ro);
        if (shaded)
            c.setColor(shade);
        if (fmt)
            c.setDisplayFormat(QLatin1String(fmt));
        return c;
    };
    g->beginUpdate();
    col("date1", QStringLiteral("Date"), 80, true, true);
    col("shft", QStringLiteral("Shift"), 40, false, false).setPickList({QStringLiteral("D"), QStringLiteral("N")});
    col("wday", QStringLiteral("Status"), 45, false, false);
    col("wkno", QStringLiteral("week"), 40, true, true);
    col("tplant", QStringLiteral("Factory"), 50, true, true);
    col("tshop", QStringLiteral("Workshop"), 60, true, true);
    col("line", QStringLiteral("Line"), 60, true, true);
    col("ottl", QStringLiteral("Optimum Total"), 70, false, false, "0.0");
    col("workero", QStringLiteral("Bottom Line"), 70, false, false, "0.0");
    col("csect", QStringLiteral("Default Work Section Hr|Total"), 60, true, true, "0.0");
    col("sectt", QStringLiteral("Default Work Section Hr|N1"), 50, false, false, "0.0");
    col("sectt1", QStringLiteral("Default Work Section Hr|N2"), 50, false, false, "0.0");
    col("sectc", QStringLiteral("Default Work Section Hr|OT"), 50, false, false, "0.0");
    col("esect", QStringLiteral("Default Work Section Hr|OT2"), 50, false, false, "0.0").setVisible(false);
    col("osect", QStringLiteral("Default Work Section Hr|CsT"), 50, false, false, "0.0");
    col("workerc", QString::fromUtf8("現況人數"), 50, false, false, "0.0").setVisible(false);
    col("ocu", QStringLiteral("Default / Optimum (+/-) %"), 80, true, true, "0.00;;'");
    col("workert", QStringLiteral("Default / Bottom (+/-) %"), 80, true, true, "0.00;;'");
    col("dcu", QStringLiteral("CU% as Default"), 70, true, true, "0.00;;'");
    g->endUpdate();
    g->setEnterMovesToNextCell(true);
}

void Tfrmcalendar::FormShow()
{
    if (firstShow())
        startFilters(true);
}

void Tfrmcalendar::comboEntered(QComboBox* combo)
{
    if (combo == ui->ComboBox3)
        ComboBox3Enter();
}

void Tfrmcalendar::ComboBox3Enter()
{
    // Loads the same list whatever plant or workshop is chosen, since the statement gets no
    // criteria.
    fillList(ui->ComboBox3, linecalendar_sql::sql("lines"));
}

void Tfrmcalendar::openByDates(bool hub, bool mapKbt)
{
    // An empty date edit drops its bound altogether: the statement is chosen to fit, and the map
    // holds just the dates that statement has. With only DateEdit1 filled and hub set,
    // "hubDaysFrom" runs with date1 alone; with both empty, "daysAll" or "hubDaysAll" runs with no
    // dates.
    const bool from = !ui->DateEdit1->isEmpty(), to = !ui->DateEdit2->isEmpty();
    QVariantMap dates;
    if (from)
        dates.insert(QStringLiteral("date1"), ui->DateEdit1->Date());
    if (to)
        dates.insert(QStringLiteral("date2"), ui->DateEdit2->Date());
    QString text;
    if (from && to)
        text = hub ? linecalendar_sql::sql("hubDaysBoth") : linecalendar_sql::sql("daysBoth");
    else if (from)   // with or without a line
        text = hub ? linecalendar_sql::sql("hubDaysFrom") : linecalendar_sql::sql("daysFrom");
    else if (to)
        text = hub ? linecalendar_sql::sql("hubDaysTo") : linecalendar_sql::sql("daysTo");
    else
        text = hub ? linecalendar_sql::sql("hubDaysAll") : linecalendar_sql::sql("daysAll");
    openDays(text, dates, filters(1, hub ? QStringLiteral("a.") : QString(), mapKbt), 1);
}

void Tfrmcalendar::SpeedButton1Click()
{
    WaitCursor wait;
    QDate from, to;
    period(from, to);
    // Gets the period resolved by period(), whereas openByDates() reads the date edits again and
    // leaves an empty side open. It has to come before the open, so that the grid reads the days
    // as prepared.
    prepareDays(from, to);
    openByDates(false, true);
    // CsT column: hidden for plant KB, a KB workshop and the lines T080 to T110.
    const QString plant = ui->ComboBox1->currentText().trimmed();
    const QString shop = ui->ComboBox2->currentText().trimmed();
    const QString line = ui->ComboBox3->currentText().trimmed();
    // The line test compares text, not numbers: "T095" lies in the range and hides the column,
    // "T111" does not, and an empty line sorts before "T080" and hides nothing.
    const bool hide = plant == QLatin1String("KB") || shop.contains(QLatin1String("KB"))
        || (line >= QLatin1String("T080") && line <= QLatin1String("T110"));
    // Set on each OK, so the column comes back once the filters no longer match.
    ui->DBGridEh1->column(QStringLiteral("osect")).setVisible(!hide);
}

void Tfrmcalendar::SpeedButton2Click()
{
    // Prepares no days and leaves the CsT column as the last OK set it.
    openByDates(true, false);
}

void Tfrmcalendar::week52AfterOpen()
{
    attachRules({QStringLiteral("ocu"), QStringLiteral("dcu"), QStringLiteral("workert")});
}

void Tfrmcalendar::BitBtn1Click()
{
    Tfrmcalnotepad::openFor(this);
}

void Tfrmcalendar::FormClose(CloseAction& action)
{
    // Must precede the free, or an edit still pending in the row would go with the form.
    FormKit::postRow(*week52);
    action = CloseAction::Free;
}
