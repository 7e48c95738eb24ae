/*
 * Collects factory, customer, ship mode and a year-and-week period, and runs the past-performance,
 * air-freight, write-off and logistics cost reports from them. Most runs follow one path: take the
 * current time as a stamp in pasttm, pass it with the inputs to an SQL call, read the result rows
 * back under the same stamp, fill the header labels and print. The write-off report skips the
 * stamp and queries its rows directly. Query1 and Query2 are shared by the reports on this form,
 * so each run replaces the rows of the one before. Two hidden label texts select variants of the
 * SQL, and two reports are printed from separate forms that stay hidden.
 */
#include "delivery/pastperf/Tfrmkestopast.h"

#include "app/rights/rights.h"
#include "delivery/pastperf/Tfrmairsummary.h"
#include "delivery/pastperf/Tfrmexportshpadv.h"
#include "delivery/pastperf/Tfrmkestopast1.h"
#include "delivery/pastperf/Tfrmkestopast2.h"
#include "delivery/pastperf/Tfrmloginfo.h"
#include "delivery/pastperf/pastperf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FormVar<Tfrmkestopast> frmkestopast;

namespace {

QSpinBox* kestopastSpin(QWidget* parent, const char* name, int lo, int hi, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    // The range is set before the value because a new QSpinBox accepts 0 to 99. With the order
    // reversed, a start value of 2010 would be cut to 99 and then raised to the lower limit 2007.
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

QPushButton* kestopastButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A report-only form: created without owner when its variable is empty, never shown.
OpenOptions kestopastHidden()
{
    // Without an owner nothing else releases these forms with their opener, so
    // Tfrmkestopast::FormClose clears their variables itself.
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    return o;
}

// True for the two list entries that stand for a way of running rather than a customer code. The
// match is exact, so pass the trimmed upper-case text from customer(). Empty text gives false and
// takes the caller's single-customer branch.
bool kestopastKeyword(const QString& c) { return c == QLatin1String("ALL CUSTS") || c == QLatin1String("CUST BY CUST"); }

} // namespace

Tfrmkestopast::Tfrmkestopast(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Kesto Past Performance Analysis Report"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    // Query1 and Query2 reach the reports through these source and pipeline pairs. Query3 and
    // Query4 have no pipeline: Query3 runs the calculation calls and reads the customer list,
    // Query4 looks up budgets.
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSource(DataSource2);

    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* box1 = new UpperComboBox(this);
    box1->setObjectName(QStringLiteral("ComboBox1"));
    box1->setEditable(true);
    box1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    ComboBox1 = box1;
    auto* box2 = new UpperComboBox(this);
    box2->setObjectName(QStringLiteral("ComboBox2"));
    box2->setEditable(true);
    ComboBox2 = box2;
    auto* box3 = new UpperComboBox(this);
    box3->setObjectName(QStringLiteral("ComboBox3"));
    box3->setEditable(true);
    // The empty first entry lets the user leave the ship mode open; BitBtn3Click then passes an
    // empty string to the summary call.
    box3->addItems({QString(), QStringLiteral("AIR PP"), QStringLiteral("AIR BR"), QStringLiteral("AIR CC")});
    box3->setEditText(QString());
    ComboBox3 = box3;
    grid->addWidget(new QLabel(QStringLiteral("Factory "), this), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Customer"), this), 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ship Mode "), this), 2, 0);
    grid->addWidget(ComboBox3, 2, 1);
    v->addLayout(grid);

    auto* period = new QGroupBox(QStringLiteral("Period"), this);
    period->setObjectName(QStringLiteral("GroupBox1"));
    auto* pg = new QGridLayout(period);
    // SpinEdit1 and SpinEdit2 hold the start year and week, SpinEdit3 and SpinEdit4 the end. The
    // SQL calls below take the four values in this order.
    SpinEdit1 = kestopastSpin(period, "SpinEdit1", 2007, 2050, 2007);
    SpinEdit2 = kestopastSpin(period, "SpinEdit2", 1, 53, 53);
    SpinEdit3 = kestopastSpin(period, "SpinEdit3", 2007, 2050, 2007);
    SpinEdit4 = kestopastSpin(period, "SpinEdit4", 1, 53, 53);
    // This caption doubles as the mode switch: byMonth() reports month mode for any text other
    // than exactly "Week". Rewording or translating it would therefore change which SQL runs.
    Label4 = new QLabel(QStringLiteral("Week"), period);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label7 = new QLabel(QStringLiteral("Week"), period);
    Label7->setObjectName(QStringLiteral("Label7"));
    pg->addWidget(new QLabel(QStringLiteral("From Year"), period), 0, 0);
    pg->addWidget(SpinEdit1, 0, 1);
    pg->addWidget(Label4, 0, 2);
    pg->addWidget(SpinEdit2, 0, 3);
    pg->addWidget(new QLabel(QStringLiteral("To Year"), period), 1, 0);
    pg->addWidget(SpinEdit3, 1, 1);
    pg->addWidget(Label7, 1, 2);
    pg->addWidget(SpinEdit4, 1, 3);
    v->addWidget(period);

    Label10 = new QLabel(this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->hide();
    // Hidden mode flag, not a display label. pastreport1 and pastreport3 compare its text with
    // "CUST" to pick another SQL variant; the initial text leaves that variant off.
    lblcust = new QLabel(QStringLiteral("lblcust"), this);
    lblcust->setObjectName(QStringLiteral("lblcust"));
    lblcust->hide();

    v->addWidget(kestopastButton(this, "BitBtn1", QStringLiteral("Past Performance Report")));
    BitBtn9 = kestopastButton(this, "BitBtn9", QStringLiteral("Logistics Info for our land cost analysis"));
    BitBtn9->hide();
    v->addWidget(BitBtn9);
    v->addWidget(kestopastButton(this, "BitBtn3", QStringLiteral("Summary of Air-freight prepaid  for cost analysis report")));
    v->addWidget(kestopastButton(this, "BitBtn4", QStringLiteral("Summary of Writeoff and Hold Quantity for Kesto")));
    v->addWidget(kestopastButton(this, "BitBtn2", QStringLiteral("Export Shipping Advice to Excel (for Custom)")));
    v->addWidget(kestopastButton(this, "BitBtn5", QStringLiteral("Exit")));
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestopast::BitBtn1Click},
                         {"BitBtn2", &Tfrmkestopast::BitBtn2Click},
                         {"BitBtn3", &Tfrmkestopast::BitBtn3Click},
                         {"BitBtn4", &Tfrmkestopast::BitBtn4Click},
                         {"BitBtn9", &Tfrmkestopast::BitBtn9Click}});
    FormKit::wireClose(this, "BitBtn5");

    buildGradeReport();
    buildDiffReport();
    buildMarksReport();
    buildWriteoffReport();
    buildCostReport();
    buildRegionReport();
}

// The logistics button for users with right r56; the customer list rebuilt.
void Tfrmkestopast::FormShow()
{
    BitBtn9->setVisible(HasRight(QStringLiteral("r56")));
    // Saved because clear() also empties the edit field of an editable combo box.
    const QString text = ComboBox2->currentText();
    ComboBox2->clear();
    QStringList items{QStringLiteral("ALL CUSTS"), QStringLiteral("CUST BY CUST")};
    for (const char* sql : {pastperf_sql::kCustsSop, pastperf_sql::kCustsKesto}) {
        Query3->OpenWith(QLatin1String(sql));
        for (Query3->First(); !Query3->Eof(); Query3->Next()) {
            const QString c = Query3->FieldByName(QStringLiteral("cust"))->AsString().trimmed();
            // Both sources can hold the same customer, and trimming comes first, so "ABC " and
            // "ABC" end up as one entry. Blank codes are dropped.
            if (!c.isEmpty() && !items.contains(c))
                items << c;
            // Lets the window repaint and respond while a long list is being read.
            QApplication::processEvents();
        }
    }
    // The two keywords are sorted in among the codes, not kept on top.
    items.sort();
    ComboBox2->addItems(items);
    // Adding items to an empty combo box selects the first one, so the saved text is put back
    // last. On the first showing that text is empty, and the field stays empty.
    ComboBox2->setEditText(text);
}

void Tfrmkestopast::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    // The hidden report forms have no owner and would otherwise outlive this one.
    frmkestopast1.clear();
    frmairsummary.clear();
}

// Trimmed and upper-cased so that the callers can compare with codes such as "CN" exactly. The box
// is editable, so values outside its list, such as "SL+GG", can come back.
QString Tfrmkestopast::plant() const { return ComboBox1->currentText().trimmed().toUpper(); }
QString Tfrmkestopast::customer() const { return ComboBox2->currentText().trimmed().toUpper(); }
bool Tfrmkestopast::byMonth() const { return Label4->text() != QLatin1String("Week"); }

// Joins start and end as year-week without padding. With lead "Week from " and to "  to ", 2012
// week 5 to 2013 week 12 gives "Week from 2012-5  to 2013-12".
QString Tfrmkestopast::periodText(const QString& lead, const QString& to) const
{
    return lead + QString::number(SpinEdit1->value()) + QLatin1Char('-') + QString::number(SpinEdit2->value()) + to
           + QString::number(SpinEdit3->value()) + QLatin1Char('-') + QString::number(SpinEdit4->value());
}

// Runs on Query3 so that the report rows in Query1 and Query2 are left alone. Arguments go by
// position, and the place of the stamp differs: last for the past-performance calls, first for the
// air summary and the region cost calls.
void Tfrmkestopast::runProc(const SqlText& call, const QVariantList& args)
{
    Query3->ExecuteWith(call, args);
}

void Tfrmkestopast::BitBtn1Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenRegistered<Tfrmkestopast2>(QStringLiteral("Tfrmkestopast2"), o);
}

// Grade report: by this form's layout, or customer by customer on Tfrmkestopast1.
void Tfrmkestopast::pastreport1()
{
    WaitCursor wait;
    // The stamp is the key of this run. It has to be taken before the call and stay unchanged
    // until the rows are read, since the queries below find them by it.
    pasttm = QDateTime::currentDateTime();
    const bool cust = lblcust->text() == QLatin1String("CUST");
    const bool cn = plant() == QLatin1String("CN");
    // Month mode is tested first and overrides both the CUST flag and plant CN. In week mode the
    // two combine: CN with CUST gives pastNCn, CN alone pastCn, CUST alone pastN, neither past.
    const SqlText& proc = byMonth() ? pastperf_sql::sql("pastM")
                   : cust    ? (cn ? pastperf_sql::sql("pastNCn") : pastperf_sql::sql("pastN"))
                             : (cn ? pastperf_sql::sql("pastCn") : pastperf_sql::sql("past"));
    runProc(proc, {plant(), SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value(), pasttm});
    const QString sums = QLatin1String(pastperf_sql::kCustSums) + QLatin1String(pastperf_sql::kCustSumsTail);
    const QString c = customer();
    if (c != QLatin1String("CUST BY CUST")) {
        Query2->OpenWith(sums, {pasttm});
        // Text of one to four characters is taken as a customer code and filters the rows. Empty
        // or longer text, such as "ALL CUSTS", selects the whole run.
        if (!c.isEmpty() && c.size() <= 4)
            Query1->OpenWith(QLatin1String(pastperf_sql::kPastRows) + QStringLiteral(" and cust=:x2 order by tplant,yr,wk,kesto"),
                             {pasttm, c});
        else
            Query1->OpenWith(QLatin1String(pastperf_sql::kPastRows) + QStringLiteral(" order by tplant,yr,wk,kesto"), {pasttm});
        if (Query1->IsEmpty())
            return;
        Report* r = ppReport1;
        // A CN run for customer WARN is headed with factory SL; other runs show the plant as
        // entered.
        r->Component<ReportLabel>(QStringLiteral("f001"))->Caption =
            QStringLiteral("Factory  ") + ((cn && c == QLatin1String("WARN")) ? QStringLiteral("SL") : plant());
        r->Component<ReportLabel>(QStringLiteral("w001"))->Caption = periodText(QStringLiteral("Week From  "));
        r->Component<ReportLabel>(QStringLiteral("title002"))->Caption = QStringLiteral(" - ") + c;
        // The exact opposite of the filter test above: the last group's footer prints for a whole
        // run and is hidden for one customer. It is set on each run because the report object is
        // reused.
        r->Groups().back()->Footer()->Visible = c.isEmpty() || c.size() >= 5;
        r->Print();
        return;
    }
    // Customer by customer uses the other form's own queries and report, reading the rows of the
    // same stamp.
    Tfrmkestopast1* f = OpenRegistered<Tfrmkestopast1>(QStringLiteral("Tfrmkestopast1"), kestopastHidden());
    f->Query2->OpenWith(sums, {pasttm});
    // Rows without a customer are left out, and cust sorts ahead of year and week so that the
    // periods of one customer stand together.
    f->Query1->OpenWith(QLatin1String(pastperf_sql::kPastRows) + QStringLiteral("and cust>'' ")
                            + QStringLiteral(" order by tplant,cust,yr,wk,kesto"),
                        {pasttm});
    // A first row with a null stamp counts as no data, so nothing is printed.
    if (f->Query1->IsEmpty() || f->Query1->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    f->setHeader(QStringLiteral("Factory  ") + plant(),
                 periodText(byMonth() ? QStringLiteral("Month From  ") : QStringLiteral("Week From  ")));
    f->ppReport1->Print();
}

void Tfrmkestopast::pastreport2()
{
    WaitCursor wait;
    pasttm = QDateTime::currentDateTime();
    // Depends on plant, period and mode alone; neither the customer box nor the CUST flag affects
    // this report.
    runProc(byMonth() ? pastperf_sql::sql("past2M") : pastperf_sql::sql("past2"),
            {plant(), SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value(), pasttm});
    Query1->OpenWith(QLatin1String(pastperf_sql::kDiffRows), {pasttm});
    if (Query1->IsEmpty())
        return;
    Report* r = ppReport2;
    r->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = plant();
    r->Component<ReportLabel>(QStringLiteral("week001"))->Caption =
        periodText(byMonth() ? QStringLiteral("Month From  ") : QStringLiteral("Week From  "));
    r->Component<ReportLabel>(QStringLiteral("yr001"))->Caption = QStringLiteral("Year  ") + QString::number(SpinEdit1->value());
    r->Print();
}

void Tfrmkestopast::pastreport3()
{
    WaitCursor wait;
    pasttm = QDateTime::currentDateTime();
    const bool cust = lblcust->text() == QLatin1String("CUST");
    // Month mode again overrides the CUST flag, but there is no separate variant for plant CN.
    const SqlText& proc = byMonth() ? pastperf_sql::sql("pastGrdM")
                         : cust    ? pastperf_sql::sql("pastGrdN")
                                   : pastperf_sql::sql("pastGrd");
    runProc(proc, {plant(), SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value(), pasttm});
    const QString c = customer();
    // Any text other than the two keywords filters by customer, whatever its length, unlike the
    // four-character limit in pastreport1.
    if (!kestopastKeyword(c))
        Query1->OpenWith(QLatin1String(pastperf_sql::kGradeRows) + QStringLiteral(" and ocust=:x2 order by ocust,ogrd"),
                         {pasttm, c});
    else
        Query1->OpenWith(QLatin1String(pastperf_sql::kGradeRows) + QStringLiteral(" order by ocust,ogrd"), {pasttm});
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("ocust"))->IsNull())
        return;
    Report* r = ppReport3;
    r->Component<ReportLabel>(QStringLiteral("fty002"))->Caption = plant();
    r->Component<ReportLabel>(QStringLiteral("week002"))->Caption =
        periodText(byMonth() ? QStringLiteral("Month From  ") : QStringLiteral("Week From  "));
    r->Component<ReportLabel>(QStringLiteral("yr002"))->Caption = QStringLiteral("Year  ") + QString::number(SpinEdit1->value());
    r->Print();
}

// Write-off and hold summary: no run stamp; the same integers in month mode.
void Tfrmkestopast::BitBtn4Click()
{
    Query1->Close();
    // Reads by plant and period directly, with no calculation call before it, so pasttm keeps the
    // value of the previous run.
    Query1->OpenWith(QLatin1String(pastperf_sql::kDetails),
                     {plant(), SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value()});
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("kesto"))->IsNull())
        return;
    ppReport4->Component<ReportLabel>(QStringLiteral("fty004"))->Caption = plant();
    ppReport4->Component<ReportLabel>(QStringLiteral("wk004"))->Caption =
        periodText(QStringLiteral("Week from "), QStringLiteral("  to "));
    ppReport4->Print();
}

void Tfrmkestopast::BitBtn2Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    const QString p = ComboBox1->currentText();
    // The callback holds p by reference, so it must run before this method returns; it is not to
    // be stored for later.
    OpenRegistered<Tfrmexportshpadv>(QStringLiteral("Tfrmexportshpadv"), o,
                                     [&p](Tfrmexportshpadv& f) { f.ComboBox1->setEditText(p); });
}

// Air-freight prepaid summary: Tfrmairsummary filled under the stamp and printed.
void Tfrmkestopast::BitBtn3Click()
{
    WaitCursor wait;
    pasttm = QDateTime::currentDateTime();
    runProc(byMonth() ? pastperf_sql::sql("airSummaryM") : pastperf_sql::sql("airSummary"),
            {pasttm, plant(), SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value(),
             ComboBox3->currentText().trimmed()});
    Tfrmairsummary* f = OpenRegistered<Tfrmairsummary>(QStringLiteral("Tfrmairsummary"), kestopastHidden());
    const QString p = plant();
    // A group run is an empty factory or exactly this text. The same plants in another order, such
    // as "SL+GG+FJ+KB", count as an ordinary factory.
    const bool group = p.isEmpty() || p == QLatin1String("SL+FJ+GG+KB");
    // Written in both cases because the hidden form is kept between runs and would otherwise show
    // the title of an earlier group run.
    f->Label1->setText(group ? QStringLiteral("Quorin") : QString());
    const QString c = customer();
    // Both keywords become an empty customer, which open() treats as no customer filter.
    f->open(pasttm, kestopastKeyword(c) ? QString() : c);
    if (f->Query1->IsEmpty())
        return;
    f->setHeader(QStringLiteral("Factory: ") + p, periodText(QStringLiteral("Week from: "), QStringLiteral("  to: ")),
                 group);
    f->ppReport1->Print();
}

void Tfrmkestopast::BitBtn9Click()
{
    const QString c = customer();
    const QString p = plant();
    // A single customer, or an empty box, leads to the logistics information form and needs a
    // factory. The keywords go on to the cost reports below.
    if (!kestopastKeyword(c)) {
        if (p.isEmpty())
            return;
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        OpenRegistered<Tfrmloginfo>(QStringLiteral("Tfrmloginfo"), o);
        return;
    }
    // Matched as whole text, so the order of the plants counts: "GG+SL" is not found and is
    // handled as a single plant further down.
    static const QStringList groups{QStringLiteral("SL+GG"), QStringLiteral("SL+FJ+GG"), QStringLiteral("GG+RX"),
                                    QStringLiteral("SL+GG+RX"), QStringLiteral("SL+CS+GG+RX")};
    WaitCursor wait;
    pasttm = QDateTime::currentDateTime();
    if (groups.contains(p)) {
        runProc(p == QLatin1String("GG+RX") ? pastperf_sql::sql("logisticCostRegion1")
                                            : pastperf_sql::sql("logisticCostRegion"),
                {pasttm, SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value()});
        // One calculation serves both printouts, which differ in the argument.
        printcomparisonreport(QStringLiteral("0"));
        printcomparisonreport(QStringLiteral("1"));
        return;
    }
    // Runs on Query2, unlike the other calls, and takes the stamp last; the rows are then read
    // into Query1.
    Query2->ExecuteWith(pastperf_sql::sql("logisticCostAll"),
                        {p, SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value(),
                         QStringLiteral("ALL"), pasttm});
    Query1->OpenWith(QLatin1String(pastperf_sql::kCostRows), {pasttm});
    Report* r = ppReport5;
    r->Component<ReportLabel>(QStringLiteral("fty003"))->Caption = p;
    r->Component<ReportLabel>(QStringLiteral("pkm001"))->Caption = QStringLiteral("ALL");
    // Each arg() fills the lowest marker left, so the order of the calls matters: 2012, 5, 2013,
    // 12 gives "(from 2012 week 5 to 2013 week 12)".
    r->Component<ReportLabel>(QStringLiteral("wkno001"))->Caption =
        QStringLiteral("(from %1 week %2 to %3 week %4)")
            .arg(SpinEdit1->value())
            .arg(SpinEdit2->value())
            .arg(SpinEdit3->value())
            .arg(SpinEdit4->value());
    // Running totals and the row shading state are members, so they are reset before each print to
    // keep an earlier printout from carrying over.
    costQty_ = 0;
    costBudget_ = 0;
    costDiff_ = 0;
    prevCust_.clear();
    grey_ = false;
    r->Print();
}

// Looks up one budget on Query4, leaving the report rows open in the other queries undisturbed.
// When no row matches it returns false and leaves budget and defshpm as the caller set them.
bool Tfrmkestopast::budgetOf(const QString& plantCode, const QString& cust, const QString& prod, bool withExtra,
                             double& budget, QString* defshpm)
{
    Query4->OpenWith(QLatin1String(pastperf_sql::kBudget), {plantCode, cust, prod});
    if (Query4->IsEmpty())
        return false;
    // One slot per year: (year - 2012) mod 4 for every year.
    const int slot = (((SpinEdit1->value() - 2012) % 4) + 4) % 4;
    static const char* const budge[] = {"budge", "budge1", "budge2", "budge3"};
    static const char* const extra[] = {"b0", "b1", "b2", "b3"};
    budget = Query4->FieldByName(QLatin1String(budge[slot]))->AsFloat();
    // The extra amount comes from the same slot as the base, so slot 3 adds b3 to budge3.
    if (withExtra)
        budget += Query4->FieldByName(QLatin1String(extra[slot]))->AsFloat();
    // Optional output: callers that do not need it pass a null pointer.
    if (defshpm)
        *defshpm = Query4->FieldByName(QStringLiteral("defshpm"))->AsString();
    return true;
}
