/*
 * Runs a server procedure for a factory and month, shows the resulting rows in a banded grid, and
 * colours the subtotal rows by comparing their figures with the daily capacity. BitBtn3Click picks
 * the procedure, passes it a fresh time stamp, and loadRun reads back the rows under that stamp.
 * Detail1Click is a separate path: it queries the month's flow directly from the current
 * selectors, fills the second grid and exports it at once. The colour rule and month bounds are
 * plain functions in prdprogress, independent of the form.
 */
#include "board/progress/Tfrmprdprogress.h"
#include "ui_Tfrmprdprogress.h"

#include "board/progress/progress_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/dberror.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QAction>
#include <QMenu>

FormVar<Tfrmprdprogress> frmprdprogress;

namespace {

// Put in front of each column title with a bar, this text forms one top band across the whole
// grid.
const QString kProgressTitle = QStringLiteral("生產進度 (裁、車、包) 及使用aT3功能平衡生產產能 / Production progress (cut, sewn, pack) & "
                                      "using aT3 function to balancing production capacity");

struct ProgressCol {
    const char* field;
    const char* title;   // below the top band, levels split at "|"
    int width;
    const char* format;
};

// Adjacent columns with equal leading levels share a heading, as o5 and O5P do under "Flow 3.1|915
// - T2", so moving a column can split its band. The last three are hidden by buildGrid; cellParams
// reads those fields to choose colours.
const ProgressCol kProgressColumns[] = {
    {"cmb", "Combined Cde", 120, nullptr},
    {"fty", "Prdn site", 45, nullptr},
    {"ws", "Ws", 45, nullptr},
    {"flag60", "BKU", 35, nullptr},
    {"cust", "Cust", 50, nullptr},
    {"ttl", "Default production capacity by T3 date|Current month prdn qty", 70, nullptr},
    {"sah", "Default production capacity by T3 date|GSD SAH", 60, "#0"},
    {"o1", "Flow 1.1|Prdn qty - T3|Current month unfinished cut / sewn / pack", 70, nullptr},
    {"o2", "Flow 1.2|Prdn qty - Picked|Unfinished picked", 65, nullptr},
    {"o3", "Flow 2.1|Prdn qty - AL (850) sewn|Unfinished sewn", 65, nullptr},
    {"o4", "Flow 2.2|Prdn qty - E (915) sewn|Unfinished sewn", 65, nullptr},
    {"o5", "Flow 3.1|915 - T2|Waiting for packing dept to collect", 65, nullptr},
    {"O5P", "Flow 3.1|915 - T2|%", 45, "0.00"},
    {"o6", "Flow 3.2|T2 - T3|Packing WIP", 60, nullptr},
    {"t3qty", "Flow 3.3|T3|Prdn finished", 60, nullptr},
    {"exqty", "Flow 4|Ex-fty|Current month ex-fty qty", 65, nullptr},
    {"o7", "T3 - Ex-fty|Current month finished stock balance", 70, nullptr},
    {"smpl", "Ex-fty less qty list|Sample", 50, nullptr},
    {"defect", "Ex-fty less qty list|Defect", 50, nullptr},
    {"lost", "Ex-fty less qty list|Lost", 45, nullptr},
    {"hqty", "Ex-fty less qty list|Hold", 45, nullptr},
    {"oqty", "Ex-fty less qty list|Others", 50, nullptr},
    {"AT3QTY", "Using aT3 function to balance capacity|Current month prdn shipped next month", 80, nullptr},
    {"C_EQTY", "Using aT3 function to balance capacity|Finished before this month, shipped this month", 80, nullptr},
    {"C_NEQTY", "Using aT3 function to balance capacity|Finished before this month, not yet shipped", 80, nullptr},
    {"t3seq", "t3seq", 30, nullptr},
    {"TTL_D1", "TTL_D1", 30, nullptr},
    {"TTL_D2", "TTL_D2", 30, nullptr},
};

struct ProgressDetailCol {
    const char* field;
    const char* title;
};

// Each field must match a column or alias in the select list of the "detail" text; t3_date,
// t3_adj, duedays and shipped are computed there.
const ProgressDetailCol kProgressDetailColumns[] = {
    {"fty", "Fty"},          {"flag60", "BKU"},       {"cust", "Cust"},          {"pline", "AL#"},
    {"j_no", "Project#"},    {"j2_job", "WO#"},       {"fccs", "QN Suffix"},     {"cstyle", "Style#"},
    {"acol", "Clr Cde"},     {"t3_date", "T3 dd"},    {"t3_adj", "Adjusted T3 dd (Y/N)"},
    {"exdt", "Ex-fty dd"},   {"shipped", "Shipped"},  {"duedays", "Due Days"},   {"lwo_qty", "Prdn Qty"},
    {"pk_qty", "Picked Qty"}, {"q_850", "850 Sewn Qty"}, {"q_915", "915 Sewn Qty"}, {"q_t2", "T2 Qty"},
    {"q_t3", "T3 Qty"},
};

// The grid to a workbook chosen in the save dialog; nothing when cancelled.
void exportProgressGrid(QWidget* parent, DataGrid* grid)
{
    ExportDataGrid(parent, grid, QString(), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
}

// Tells subtotal rows from ordinary ones by t3seq. cellParams leaves the rest uncoloured, so a new
// kind of subtotal row has to be added here to get its colours.
bool isProgressSubtotal(int t3seq) { return t3seq == 11 || t3seq == 21 || t3seq == 31 || t3seq == 40; }

} // namespace

namespace prdprogress {

// Measures a value against the average per day, ttl / days. With ttl 3000, days 30 and daysToDate
// 10 the average is 100: O2 to O4 turn red above 2000, the amount the 20 remaining days can take;
// O5 and O6 above 300, three days' worth; T3QTY from 1 up to but not including 1000, the amount
// due by now.
bool isRed(const QString& field, double value, double ttl, int days, int daysToDate)
{
    // Guards the division, and also switches off every rule once no days remain, including O5P and
    // C_NEQTY, which do not use the average.
    if (days <= 0 || daysToDate <= 0 || days - daysToDate <= 0)
        return false;
    const double d = ttl / days;
    if (field == QLatin1String("O2") || field == QLatin1String("O3") || field == QLatin1String("O4"))
        return value > d * (days - daysToDate);
    if (field == QLatin1String("O5") || field == QLatin1String("O6"))
        return value > 3 * d;
    if (field == QLatin1String("O5P"))
        return value > 0;
    // Zero is left black here: only a quantity that has started but lags behind counts.
    if (field == QLatin1String("T3QTY"))
        return value >= 1 && value < d * daysToDate;
    if (field == QLatin1String("C_NEQTY"))
        return value >= 1;
    return false;
}

QDate monthStart(int year, int month) { return QDate(year, month, 1); }
// Adding a month to the first day carries over the year end: month 12 of 2024 gives 1 January
// 2025.
QDate nextMonthStart(int year, int month) { return monthStart(year, month).addMonths(1); }

} // namespace prdprogress

Tfrmprdprogress::Tfrmprdprogress(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmprdprogress)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CN"), QStringLiteral("CL")});
    ui->ComboBox1->setCurrentIndex(0);
    // 2021 to 2030, never ending before next year.
    ui->se1->setMinValue(2021);
    // From 2030 on the limit moves with the clock, so in 2030 the box already reaches 2031.
    ui->se1->setMaxValue(std::max(2030, QDate::currentDate().year() + 1));
    ui->se2->setMinValue(1);
    ui->se2->setMaxValue(12);
    buildGrid();
    buildDetailGrid();

    pm1 = new QMenu(this);
    pm1->setObjectName(QStringLiteral("pm1"));
    Detail1 = new QAction(QStringLiteral("Detail"), this);
    Detail1->setObjectName(QStringLiteral("Detail1"));
    Detail1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    // This context makes the shortcut work while the form or one of its children has focus. It
    // needs the action to be added to the form, which addAction does below; without that the key
    // has no widget to act on.
    Detail1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Detail1);
    connect(Detail1, &QAction::triggered, this, [this] { guarded(this, [&] { Detail1Click(); }); });

    FormKit::wire(this, {{"BitBtn3", &Tfrmprdprogress::BitBtn3Click}, {"BitBtn1", &Tfrmprdprogress::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmprdprogress::~Tfrmprdprogress() { delete ui; }

void Tfrmprdprogress::buildGrid()
{
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    for (const ProgressCol& c : kProgressColumns) {
        // The stored title starts below the top band, so the band is joined on here. fromUtf8
        // keeps non-ASCII title text intact.
        GridColumn& col = g->addColumn(QLatin1String(c.field), kProgressTitle + QLatin1Char('|') + QString::fromUtf8(c.title), c.width);
        if (c.format)
            col.setDisplayFormat(QLatin1String(c.format));
    }
    for (const char* hidden : {"t3seq", "TTL_D1", "TTL_D2"})
        g->column(QLatin1String(hidden)).setVisible(false);
    g->endUpdate();
    g->setReadOnly(true);
    // The first five columns, cmb to cust, stay in place while the quantities scroll, so moving
    // columns in the table changes what is frozen.
    g->setFrozenCols(5);
    // Field names in the column table mix cases, such as o5 and O5P, while isRed compares upper
    // case only. Without toUpper the lower-case ones would never turn red.
    g->OnGetCellParams = [this](DataGrid&, GridColumn& c, const GridRow& r, CellParams& p) {
        cellParams(r, c.fieldName().toUpper(), p);
    };
}

void Tfrmprdprogress::cellParams(const GridRow& r, const QString& field, CellParams& p) const
{
    const int seq = r.AsInteger(QStringLiteral("t3seq"));
    if (!isProgressSubtotal(seq))
        return;
    // Row kind decides the background, with 40 set apart from the other subtotals; the text colour
    // is decided cell by cell, and fields isRed has no rule for come out black.
    p.background = seq == 40 ? QColor(180, 188, 224) : QColor(251, 252, 205);
    p.foreground = prdprogress::isRed(field, r.AsFloat(field), r.AsFloat(QStringLiteral("ttl")),
                                      r.AsInteger(QStringLiteral("TTL_D1")), r.AsInteger(QStringLiteral("TTL_D2")))
                       ? QColor(Qt::red)
                       : QColor(Qt::black);
}

void Tfrmprdprogress::buildDetailGrid()
{
    DataGrid* g = ui->cxGrid2;
    g->setDataSource(DataSource2);
    g->beginUpdate();
    for (const ProgressDetailCol& c : kProgressDetailColumns)
        g->addColumn(QLatin1String(c.field), QLatin1String(c.title), 70);
    g->endUpdate();
    g->setReadOnly(true);
}

// Each show puts the selectors back to the current month. It starts no run, so rows appear only
// after BitBtn3Click.
void Tfrmprdprogress::FormShow()
{
    const QDate today = QDate::currentDate();
    ui->se1->setValue2(today.year());
    ui->se2->setValue2(today.month());
}

void Tfrmprdprogress::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmprdprogress::BitBtn3Click()
{
    WaitCursor wait;
    // One stamp identifies the run: the procedure receives it and loadRun must use the very same
    // value to find the rows.
    const QDateTime tm = QDateTime::currentDateTime();
    const QString factory = ui->ComboBox1->currentText().trimmed().toUpper();
    const int year = ui->se1->Value(), month = ui->se2->Value();
    if (factory == QLatin1String("CN")) {
        Query1->ExecuteWith(progress_sql::sql("runCn"), {year, month, tm});
    } else if (factory == QLatin1String("GX")) {
        Query1->ExecuteWith(progress_sql::sql("runGx"), {year, month, tm});
    } else {
        // Here the parameters start at x0, the factory, instead of x1. They are cleared and
        // recreated by name and type on the closed dataset, so none from an earlier rows query is
        // left over.
        Query1->Close();
        Params& p = Query1->params();
        p.Clear();
        p.CreateParam(FieldType::String, QStringLiteral("x0")).setValue(factory);
        p.CreateParam(FieldType::Integer, QStringLiteral("x1")).setValue(year);
        p.CreateParam(FieldType::Integer, QStringLiteral("x2")).setValue(month);
        p.CreateParam(FieldType::DateTime, QStringLiteral("x3")).setValue(tm);
        Query1->CommandText = progress_sql::sql("runFactory");
        Query1->Execute();
    }
    loadRun(tm);
}

// Needs only a stamp, so it can show any run whose rows are still in t3_temp, without starting the
// procedure again.
void Tfrmprdprogress::loadRun(const QDateTime& tm)
{
    tm_ = tm;
    Query1->OpenWith(progress_sql::sql("rows"), {tm});
}

void Tfrmprdprogress::BitBtn1Click() { exportProgressGrid(this, ui->cxGrid1); }

void Tfrmprdprogress::Detail1Click()
{
    WaitCursor wait;
    // Detail follows the selectors as they stand now, not the run on screen; changing the month
    // without a new run makes the two differ.
    const int year = ui->se1->Value(), month = ui->se2->Value();
    const QString factory = ui->ComboBox1->currentText().trimmed().toUpper();
    // The period is half open: May 2024 binds 1 May as x1 and 1 June as x2, and the query takes
    // dates from x1 up to but not including x2. This needs no month lengths.
    QVariantList values{prdprogress::monthStart(year, month), prdprogress::nextMonthStart(year, month)};
    QString condition;
    if (factory == QLatin1String("GX")) {
        condition = QStringLiteral(" and fty in ('GG','RX')");
    } else if (factory == QLatin1String("CN")) {
        condition = QStringLiteral(" and fty in ('SL','GG','RX')");
    } else {
        // Only this condition contains x3, so only here is a third value added; the fixed lists
        // above bind two. The condition and the list have to change together.
        condition = QStringLiteral(" and fty=:x3");
        values << factory;
    }
    Query2->OpenWith(progress_sql::sql("detail").arg(condition), values);
    // The export takes what the second grid holds, so it must follow the open.
    exportProgressGrid(this, ui->cxGrid2);
}
