/*
 * Sets a factory's yearly projection in the upper grid (Query1) against its capacity in the lower
 * grid (Query4), with the utilisation in the lower footers. A change of the upper factory or the
 * year reloads the projection, copies the factory to the lower box and goes on to ComboBox2Change,
 * which loads the capacity, then the month footers, then the period totals. Query2 serves the
 * procedure calls, week ranges and sums in turn, so one use has to end before the next begins.
 * Changes of the boxes and spin edits pass through serial(), which keeps refreshes from
 * overlapping.
 */
#include "capacity/nostyle/Tfrmnewcap_nostyle.h"
#include "ui_Tfrmnewcap_nostyle.h"

#include "app/capacity/capacityopen.h"
#include "capacity/nostyle/nostyle_sql.h"
#include "capacity/style/style_sql.h"
#include "capacity/style/styleviews.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QLineEdit>
#include <QSignalBlocker>
#include <array>

FormVar<Tfrmnewcap_nostyle> frmnewcap_nostyle;

namespace {
const QString kChina = QStringLiteral("CHINA");
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// A month figure of the current row; null counts 0.
double figure(const ClientDataSet& ds, const QString& field)
{
    // A column missing from the data set counts 0 just like a null one.
    const Field* f = ds.FindField(field);
    return !f || f->IsNull() ? 0.0 : f->AsFloat();
}

// Twelve quantities and twelve hours of one sum read.
struct MonthSums {
    // Thirteen places let the month itself be the index; place 0 stays 0.
    std::array<double, 13> m{};
    std::array<double, 13> s{};
};

// Copies one row of totals and closes q again, so the same data set can serve two calls in a row.
// An SQL sum over no rows gives one row of nulls, which is why m1 is tested for null besides
// IsEmpty.
MonthSums readSums(ClientDataSet& q, const QString& sql, const QVariantList& values)
{
    MonthSums out;
    q.OpenWith(sql, values);
    // no rows: every figure 0
    if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("m1"))->IsNull())
        for (int k = 1; k <= 12; ++k) {
            out.m[k] = figure(q, QStringLiteral("m%1").arg(k));
            out.s[k] = figure(q, QStringLiteral("s%1").arg(k));
        }
    q.Close();
    return out;
}
} // namespace

Tfrmnewcap_nostyle::Tfrmnewcap_nostyle(QWidget* parent)
    : TForm(parent), ui(new Ui::Tfrmnewcap_nostyle)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query4 = FormKit::dataSet(this, "Query4");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query4);

    ui->ComboBox1->addItems({kChina, QStringLiteral("BD")});
    ui->ComboBox1->setText(kChina);
    ui->ComboBox2->addItems({kChina, QStringLiteral("CL")});
    ui->ComboBox2->setText(kChina);
    ui->SpinEdit1->setMinValue(2010);
    // The limit is 2030 until next year lies beyond it: in 2035 it would be 2036.
    ui->SpinEdit1->setMaxValue(std::max(2030, QDate::currentDate().year() + 1));
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit3}) {
        s->setMinValue(1);
        s->setMaxValue(12);
    }
    ui->SpinEdit2->setValue2(1);
    ui->SpinEdit3->setValue2(12);

    setupGrid(*ui->DBGridEh1, false);
    setupGrid(*ui->DBGridEh2, true);
    for (int m = 1; m <= 12; ++m)
        ui->DBGridEh1->column(2 * m + 1).OnEditButtonClick = [this, m](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { Shownostyledetailform(m); });
        };
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterScroll = [this](ClientDataSet&) { Query1AfterScroll(); };

    // guarded stands outside serial, so an exception reaches it only after serial has reset busy_
    // and dropped the waiting refreshes.
    auto onChange = [this](void (Tfrmnewcap_nostyle::*h)()) {
        return [this, h] { guarded(this, [&] { serial([this, h] { (this->*h)(); }); }); };
    };
    // textActivated and textEdited answer to the user only, not to text set by code. The spin
    // boxes' valueChanged also fires when code sets a value, which is why FormShow blocks their
    // signals.
    connect(ui->ComboBox1, &QComboBox::textActivated, this, onChange(&Tfrmnewcap_nostyle::ComboBox1Change));
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, onChange(&Tfrmnewcap_nostyle::ComboBox1Change));
    connect(ui->SpinEdit1, &QSpinBox::valueChanged, this, onChange(&Tfrmnewcap_nostyle::ComboBox1Change));
    connect(ui->ComboBox2, &QComboBox::textActivated, this, onChange(&Tfrmnewcap_nostyle::ComboBox2Change));
    connect(ui->ComboBox2->lineEdit(), &QLineEdit::textEdited, this, onChange(&Tfrmnewcap_nostyle::ComboBox2Change));
    connect(ui->SpinEdit2, &QSpinBox::valueChanged, this, onChange(&Tfrmnewcap_nostyle::SpinEdit2Change));
    connect(ui->SpinEdit3, &QSpinBox::valueChanged, this, onChange(&Tfrmnewcap_nostyle::SpinEdit2Change));
    FormKit::wire(this, {{"BitBtn2", &Tfrmnewcap_nostyle::BitBtn2Click}, {"BitBtn4", &Tfrmnewcap_nostyle::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

Tfrmnewcap_nostyle::~Tfrmnewcap_nostyle() { delete ui; }

// The lower box follows another rule: there a text such as FJ is used as it stands, while here FJ
// gives SL.
QString Tfrmnewcap_nostyle::projectionPlant(const QString& factory)
{
    return factory == QLatin1String("BD") ? QStringLiteral("CL") : QStringLiteral("SL");
}

int Tfrmnewcap_nostyle::year() const { return ui->SpinEdit1->Value(); }

// Gives both grids the same column order, so that one index means the same month and figure in
// either.
void Tfrmnewcap_nostyle::setupGrid(DataGrid& g, bool capacity)
{
    g.setDataSource(capacity ? DataSource2 : DataSource1);
    g.beginUpdate();
    g.addColumn(QStringLiteral("FLAG6"), QStringLiteral("Product Code"), 80);
    g.addColumn(QStringLiteral("TQ1"), QStringLiteral("Periodic Total|Qty"), 90);
    g.addColumn(QStringLiteral("TS1"), QStringLiteral("Periodic Total|Net Ttl Working Hrs"), 110);
    // Month k takes column 2k + 1 for the quantity and 2k + 2 for the hours, behind three fixed
    // columns: month 1 has 3 and 4, month 12 has 25 and 26. Titles, footers, visibility, edit
    // buttons and BitBtn2Click all count on this order.
    for (int k = 1; k <= 12; ++k) {
        const QString month = QString(StyleViews::monthHead(k)).left(3);
        g.addColumn(QStringLiteral("M%1").arg(k), month + QStringLiteral("|Qty"), 80);
        g.addColumn(QStringLiteral("S%1").arg(k), month + (capacity ? QStringLiteral("|Net SAH") : QStringLiteral("|SAH")),
                    80);
    }
    for (int c = 0; c < g.columnCount(); ++c) {
        GridColumn& col = g.column(c);
        col.setReadOnly(true);
        // Column 0 holds the product code, a text, so number formats and sums start at column 1.
        // The lower grid gets no sum footer, because its two footer lines are filled by
        // DataSource2StateChange and SpinEdit2Change.
        if (c > 0) {
            col.setDisplayFormat(QStringLiteral("#,0"));
            col.setFooterFormat(QStringLiteral("#,0"));
            if (!capacity)
                col.setFooterType(FooterType::Sum);
        }
    }
    g.setReadOnly(true);
    g.setFrozenCols(3);
    g.setShowFooter(true);
    if (capacity) {
        g.setFooterRowCount(2);
        g.column(0).setFooterValue(0, QStringLiteral("C) - CPU%"));
        g.column(0).setFooterValue(1, QStringLiteral("TTL"));
    } else {
        g.column(0).setFooterType(FooterType::StaticText);
        g.column(0).setFooterValue(QStringLiteral("TTL"));
    }
    g.endUpdate();
}

// Refreshes asked for while one runs are kept and run in order of arrival. With B and C waiting
// behind A, the end of A starts serial(B), whose own loop then runs C, and the outer loop finds
// the list empty. A failure drops whatever waits and clears busy_, so that later changes are not
// queued for good.
void Tfrmnewcap_nostyle::serial(const std::function<void()>& body)
{
    if (busy_) {
        waiting_.push_back(body);
        return;
    }
    busy_ = true;
    try {
        body();
    } catch (...) {
        busy_ = false;
        waiting_.clear();
        throw;
    }
    busy_ = false;
    while (!waiting_.empty()) {
        // Copied before the erase, which would destroy the function while it is still needed.
        const std::function<void()> next = waiting_.front();
        waiting_.erase(waiting_.begin());
        serial(next);
    }
}

void Tfrmnewcap_nostyle::FormShow()
{
    {
        // Without the blockers each changed value would start a refresh of its own; the single one
        // below covers all three.
        const QSignalBlocker b1(ui->SpinEdit1), b2(ui->SpinEdit2), b3(ui->SpinEdit3);
        ui->SpinEdit1->setValue2(QDate::currentDate().year());
        ui->SpinEdit2->setValue2(1);
        ui->SpinEdit3->setValue2(12);
    }
    serial([this] { ComboBox1Change(); });
}

void Tfrmnewcap_nostyle::FormClose(CloseAction& action) { action = CloseAction::Free; }

// An empty factory text, as while the box is being retyped, leaves the grids as they are.
void Tfrmnewcap_nostyle::ComboBox1Change()
{
    const QString factory = ui->ComboBox1->Text();
    if (factory.isEmpty())
        return;
    {
        const QSignalBlocker block(ui->ComboBox2);
        ui->ComboBox2->setText(factory);
    }
    // Opening Query1 also renews the month titles through Query1AfterOpen. It has to precede
    // ComboBox2Change, whose period totals run over both data sets and would otherwise use the
    // previous projection.
    Query1->OpenWith(nostyle_sql::sql("projection"), {projectionPlant(factory), year()});
    ComboBox2Change();
}

void Tfrmnewcap_nostyle::Query1AfterOpen()
{
    Query2->OpenWith(style_sql::sql("weekRanges"), {year()});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const int k = Query2->FieldByName(QStringLiteral("m1"))->AsInteger();
        // Any other month would hit a wrong column: 0 gives column 1, the periodic total, and 13
        // gives 27, one past the last.
        if (k < 1 || k > 12)
            continue;
        const QString head = StyleViews::monthHead(k) + Query2->FieldByName(QStringLiteral("x1"))->AsString()
            + QLatin1Char('-') + Query2->FieldByName(QStringLiteral("x2"))->AsString() + QLatin1Char(')');
        for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2}) {
            g->column(2 * k + 1).setTitle(head + QStringLiteral("|Qty"));
            g->column(2 * k + 2).setTitle(head + QStringLiteral("|Net Ttl Working Hrs"));
        }
    }
    Query2->Close();
}

// Runs the genFtyAll procedure for the plant before reading its capacity rows; CHINA needs it for
// both SL and FJ. Query4 must be open before the two calls at the end, since both work on its
// rows.
void Tfrmnewcap_nostyle::ComboBox2Change()
{
    const QString factory = ui->ComboBox2->Text();
    if (factory.isEmpty())
        return;
    if (factory == kChina) {
        for (const char* p : {"SL", "FJ"})
            Query2->ExecuteWith(nostyle_sql::sql("genFtyAll"), {QString::fromLatin1(p), year()});
        // The first value is a null text instead of a plant code, as in the China sums of
        // DataSource2StateChange.
        Query4->OpenWith(nostyle_sql::sql("capacityChina"), {QString(), year()});
    } else {
        const QString plant = factory == QLatin1String("BD") ? QStringLiteral("CL") : factory;
        Query2->ExecuteWith(nostyle_sql::sql("genFtyAll"), {plant, year()});
        Query4->OpenWith(nostyle_sql::sql("capacity"), {plant, year()});
    }
    DataSource2StateChange();
    SpinEdit2Change();
}

// Applies the month period to both grids: hides the other months, recalculates TQ1 and TS1 in each
// row and sets the two period percentages.
void Tfrmnewcap_nostyle::SpinEdit2Change()
{
    const int from = ui->SpinEdit2->Value();
    const int to = ui->SpinEdit3->Value();
    for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2}) {
        g->beginUpdate();
        // Months 3 to 5 keep the columns above 6 and below 13, that is 7 to 12. When the first
        // month lies after the last, no month column passes and the period totals become 0.
        for (int c = 3; c <= 26; ++c)
            g->column(c).setVisible(c > 2 * from && c < 2 * to + 3);
        g->endUpdate();
    }
    auto weight = [from, to](int k) { return k >= from && k <= to ? 1.0 : 0.0; };
    // Period totals of the client copy; nothing is written to the server.
    auto periodTotals = [&](ClientDataSet& ds, double& q, double& s, bool capacity) {
        q = 0;
        s = 0;
        if (!ds.Active())
            return;
        // Walks the whole data set and ends on its first row, so the row selected before is not
        // kept.
        for (ds.First(); !ds.Eof(); ds.Next()) {
            double rq = 0, rs = 0;
            for (int k = 1; k <= 12; ++k) {
                rq += figure(ds, QStringLiteral("m%1").arg(k)) * weight(k);
                rs += figure(ds, QStringLiteral("s%1").arg(k)) * weight(k);
            }
            ds.Edit();
            ds.FieldByName(QStringLiteral("tq1"))->setAsFloat(rq);
            ds.FieldByName(QStringLiteral("ts1"))->setAsFloat(rs);
            ds.Post();
            q += rq;
            s += rs;
            // The post has changed TQ1 and TS1, which the second footer line adds up, so that line
            // is recalculated. The call must leave Query4 on its current row for this loop to go
            // on correctly.
            if (capacity)
                DataSource2StateChange();
        }
        ds.First();
    };
    double pq = 0, ps = 0, cq = 0, cs = 0;
    periodTotals(*Query1, pq, ps, false);
    periodTotals(*Query4, cq, cs, true);
    DataGrid& lower = *ui->DBGridEh2;
    // Projection as a percentage of capacity over the period: 900 against 1200 gives 75.00. The
    // test keeps a zero capacity out of the division.
    if (cq > 0)
        lower.column(1).setFooterValue(0, FormatFloat(QStringLiteral("0.00"), pq * 100 / cq));
    if (cs > 0)
        lower.column(2).setFooterValue(0, FormatFloat(QStringLiteral("0.00"), ps * 100 / cs));
    ui->DBGridEh1->refreshFooters();
    lower.refreshFooters();
}

// Fills the month percentages, the column colours and the second footer line of the lower grid. It
// acts only while Query4 is browsing, so an edit has to be posted first. The percentages come from
// sums read from the server for the whole factory and year, and do not depend on the chosen
// period.
void Tfrmnewcap_nostyle::DataSource2StateChange()
{
    if (Query4->State() != DataSetState::Browse)
        return;
    const QString factory = ui->ComboBox2->Text();
    const bool china = factory == kChina;
    const QString plant = factory == QLatin1String("BD") ? QStringLiteral("CL") : factory;
    const QVariantList values{china ? QString() : plant, year()};
    const MonthSums proj = readSums(
        *Query2, china ? nostyle_sql::sql("projectionSumsChina") : nostyle_sql::sql("projectionSums"), values);
    const MonthSums cap =
        readSums(*Query2, china ? nostyle_sql::sql("capacitySumsChina") : nostyle_sql::sql("capacitySums"), values);

    DataGrid& g = *ui->DBGridEh2;
    g.beginUpdate();
    auto footer = [](double p, double c) {
        return c > 0 ? FormatFloat(QStringLiteral("0.00"), p * 100 / c) : QStringLiteral("0.00");
    };
    // A projection of 900 against a capacity of 1200 shows 75.00 in red; above capacity is green,
    // equal is black.
    auto colour = [](double p, double c) { return p > c ? kGreen : p < c ? kRed : kBlack; };
    for (int k = 1; k <= 12; ++k) {
        g.column(2 * k + 1).setFooterValue(0, footer(proj.m[k], cap.m[k]));
        g.column(2 * k + 2).setFooterValue(0, footer(proj.s[k], cap.s[k]));
        g.column(2 * k + 1).setFontColor(colour(proj.m[k], cap.m[k]));
        g.column(2 * k + 2).setFontColor(colour(proj.s[k], cap.s[k]));
    }
    // The second footer: the column sums of the capacity rows.
    std::array<double, 27> sums{};
    // The place in sums is the column number, and its 27 places match the 27 columns of setupGrid;
    // a column added there needs a longer array here. The row number is remembered because
    // SpinEdit2Change calls this in the middle of its walk through Query4.
    const int at = Query4->RecNo();
    for (int r = 0; r < Query4->RecordCount(); ++r)
        for (int c = 1; c < g.columnCount(); ++c) {
            const Field* f = Query4->FindField(g.column(c).fieldName());
            if (f) {
                const QVariant v = Query4->valueAt(r, f->Index());
                sums[size_t(c)] += v.isNull() ? 0.0 : v.toDouble();
            }
        }
    for (int c = 1; c < g.columnCount(); ++c)
        g.column(c).setFooterValue(1, FormatFloat(QStringLiteral("#,0"), sums[size_t(c)]));
    if (at > 0 && Query4->RecNo() != at)
        Query4->setRecNo(at);
    g.endUpdate();
    g.refreshFooters();
}

// The month buttons of the upper grid follow the current row and appear for product B alone.
// Active and IsEmpty are tested first, so that flag6 is read only when there is a row.
void Tfrmnewcap_nostyle::Query1AfterScroll()
{
    const bool b = Query1->Active() && !Query1->IsEmpty()
        && Query1->FieldByName(QStringLiteral("flag6"))->AsString() == QLatin1String("B");
    for (int k = 1; k <= 12; ++k)
        ui->DBGridEh1->column(2 * k + 1).setEditButton(b);
}

// Runs genNostyleWk for the month before the worksheet opens. The plant comes from the upper box,
// as the projection rows do, whatever the lower box shows.
void Tfrmnewcap_nostyle::Shownostyledetailform(int m1)
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString plant = projectionPlant(ui->ComboBox1->Text());
    Query2->ExecuteWith(nostyle_sql::sql("genNostyleWk"), {plant, year(), m1});
    WorksheetOpening o;
    o.factory = plant;
    o.plant = plant;
    o.year = year();
    o.month = m1;
    o.readOnly = false;
    o.label10 = QStringLiteral("Review");
    OpenProjectionWorksheet(o);
}

void Tfrmnewcap_nostyle::BitBtn2Click()
{
    const int col = ui->DBGridEh1->currentColumn();
    if (col < 3)
        return;
    // Both columns of a month give its number through the integer division: 3 and 4 give 1, 25 and
    // 26 give 12. Columns 0 to 2 belong to no month and were turned away above.
    Shownostyledetailform((col - 1) / 2);
}

void Tfrmnewcap_nostyle::BitBtn4Click() { OpenCapacityActionLog(); }
