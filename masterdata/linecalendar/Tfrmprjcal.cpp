/*
 * Lists the day rows of a period in a grid where section hours can be adjusted, and applies a
 * calendar option to lines through a server procedure. The constructor hands the filter boxes and
 * grid to the base class, then builds the columns and hooks week52. The first show starts the
 * filters, SpeedButton1Click opens the rows, and each opening attaches the calculation rules.
 * Closing posts the row still being edited.
 */
#include "masterdata/linecalendar/Tfrmprjcal.h"
#include "ui_Tfrmprjcal.h"

#include "masterdata/linecalendar/linecalendar_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QMenu>

FormVar<Tfrmprjcal> frmprjcal;

Tfrmprjcal::Tfrmprjcal(QWidget* parent)
    : TLineCalForm(parent, linecal::RuleSet::Default), ui(new Ui::Tfrmprjcal)
{
    ui->setupUi(this);
    // Query1 has to exist before bindCommon, which takes it along with the filter boxes and the
    // grid.
    Query1 = FormKit::dataSet(this, "Query1");
    bindCommon(ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->DateEdit1, ui->DateEdit2, ui->DBGridEh1, Query1);
    enterRunsOk_ = false;
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX")});
    // Adding items to an empty combo box selects the first one, so the text is cleared to start
    // without a plant instead of with SL.
    ui->ComboBox1->setEditText(QString());
    buildGrid();
    week52->AfterOpen = [this](ClientDataSet&) { week52AfterOpen(); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // command takes a member pointer of the base class, so the derived handler is cast; this holds
    // because the object it is called on is a Tfrmprjcal.
    command(PopupMenu1, "ModifyCalendar1", QStringLiteral("Modify Calendar"), QKeySequence(Qt::Key_F11),
            static_cast<void (TLineCalForm::*)()>(&Tfrmprjcal::ModifyCalendar1Click));
    FormKit::wire(this, {{"SpeedButton1", &Tfrmprjcal::SpeedButton1Click}, {"BitBtn2", &Tfrmprjcal::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn7");
}

Tfrmprjcal::~Tfrmprjcal()
{
    delete ui;
}

void Tfrmprjcal::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    const QColor shade(236, 239, 203);
    // Adds one column and returns it by reference, so that the caller can go on setting it, as is
    // done for the date footer. Read-only columns get the shade, which sets them apart from the
    // cells that can be edited.
    auto col = [&](const char* f, const QString& title, int w, bool ro, const char* fmt = nullptr,
                   bool sum = false) -> GridColumn& {
        GridColumn& c = g->addColumn(QLatin1String(f), title, w);
        c.setReadOnly(ro);
        if (ro)
            c.setColor(shade);
        if (fmt)
            c.setDisplayFormat(QLatin1String(fmt));
        if (sum) {
            c.setFooterType(FooterType::Sum);
            c.setFooterFormat(QStringLiteral("0.0"));
        }
        return c;
    };
    g->beginUpdate();
    GridColumn& date = col("date1", QStringLiteral("Date"), 80, true);
    date.setFooterType(FooterType::StaticText);
    date.setFooterValue(QStringLiteral("Total"));
    // Index 1 is the second footer row, so this label depends on the footer row count of 2 set at
    // the end.
    date.setFooterValue(1, QStringLiteral("W/Ave"));
    col("shft", QStringLiteral("Shift"), 40, true);
    col("wday", QStringLiteral("Status"), 45, true);
    col("wkno", QStringLiteral("Week #"), 45, true);
    col("tplant", QStringLiteral("Fty"), 40, true);
    col("tshop", QStringLiteral("Work shop"), 60, true);
    col("line", QStringLiteral("Line"), 60, true);
    col("ottl", QStringLiteral("Optimum Total"), 70, false, "0.0", true);
    col("workero", QStringLiteral("Bottom Line"), 70, false, "0.0", true);
    col("csect", QStringLiteral("Default Total"), 70, true, "0.0", true);
    // The Default rules add these four editable columns up to the read-only csect: N1 8, N2 0, OT
    // 2 and CsT 1 give 11.
    col("sectt", QStringLiteral("Adjusted Default Work Hr|N1"), 50, false, "#0", true);
    col("sectt1", QStringLiteral("Adjusted Default Work Hr|N2"), 50, false, "#0", true);
    col("sectc", QStringLiteral("Adjusted Default Work Hr|OT"), 50, false, "#0", true);
    col("osect", QStringLiteral("Adjusted Default Work Hr|CsT"), 50, false, "#0", true);
    col("csect", QStringLiteral("Adjusted Default Work Hr|TTL Sect Hr"), 60, true, "#0", true);
    col("pcu", QStringLiteral("CU %   as default"), 70, true, "#0.00");
    g->endUpdate();
    g->setFooterRowCount(2);
}

void Tfrmprjcal::FormShow()
{
    if (firstShow())
        startFilters(false);
}

void Tfrmprjcal::comboEntered(QComboBox* combo)
{
    if (combo == ui->ComboBox3)
        ComboBox3Enter();
}

void Tfrmprjcal::ComboBox3Enter()
{
    // The "lines" query has no plant or workshop condition, so the list does not narrow with the
    // other two boxes.
    fillList(ui->ComboBox3, linecalendar_sql::sql("lines"));
}

void Tfrmprjcal::SpeedButton1Click()
{
    WaitCursor wait;
    QDate from, to;
    period(from, to);
    // The dates take x1 and x2, so the line filter is numbered from 3 to match the :x3 in the
    // optional part of periodDays.
    openDays(linecalendar_sql::sql("periodDays"), {{QStringLiteral("x1"), from}, {QStringLiteral("x2"), to}},
             filters(3, QString(), true), 3);
}

void Tfrmprjcal::week52AfterOpen()
{
    attachRules({QStringLiteral("ocu"), QStringLiteral("dcu"), QStringLiteral("workert")});
}

void Tfrmprjcal::ModifyCalendar1Click()
{
    WaitCursor wait;
    QDate from, to;
    period(from, to);
    const QString opt = InputBox(QStringLiteral("Select factory calendar"), QStringLiteral("Factory Calendar Option:"),
                                 QStringLiteral("1"));
    const QString plant = ui->ComboBox1->currentText().trimmed();
    const QString shop = ui->ComboBox2->currentText().trimmed();
    const QString line = ui->ComboBox3->currentText().trimmed();
    // One filled box out of the three is enough to go on; the others are passed to the procedure
    // as empty strings. Without an option nothing is run.
    if ((plant.isEmpty() && shop.isEmpty() && line.isEmpty()) || opt.trimmed().isEmpty())
        return;
    Query1->ExecuteWith(linecalendar_sql::sql("applyOption"), {plant, shop, line, from, to, opt.trimmed()});
}

void Tfrmprjcal::FormClose(CloseAction& action)
{
    FormKit::postRow(*week52);   // an edit left in the grid is written, not lost
    action = CloseAction::Free;
}
