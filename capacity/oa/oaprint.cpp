// The prints of the default projection: the rows by week or month with the
// product shares (ppReport1), and all customers side by side, slots 1 to 6
// then 7 to 10 with the period's B, K, U of the ten and its total (ppReport2).
#include "capacity/oa/Tfrmoaprojection.h"
#include "ui_Tfrmoaprojection.h"

#include "capacity/oa/oa_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QRadioButton>

namespace {
const QString kQty = QStringLiteral("#,0");
// Also serves as the finished text for a zero share: the format's own characters are what a
// formatted zero would print.
const QString kPct = QStringLiteral("0.00");

// Places one line of small text. AutoSize is off so that labels created with an empty caption and
// filled in later keep their column's width, and centred or right-aligned text stays in line with
// the figures.
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   TextAlign align = TextAlign::Left, bool bold = false)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, 4);
    l->Font.setPointSize(7);
    l->Font.setBold(bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

// Puts a total exactly under column i by taking its place, width and field from cols. The name
// joins the band's name and the column number, so each band can have its own total for the same
// column. Report 1 passes no pipeline and no group; report 2 passes its pipeline and its tm group,
// at which the total starts again.
ReportDBCalc* sum(ReportBand* b, const BandColumns& cols, size_t i, ReportPipeline* p, ReportGroup* g, double top)
{
    auto* c = b->add<ReportDBCalc>(QStringLiteral("ppDBCalc_%1_%2").arg(b->objectName()).arg(i), cols.left(i), top,
                                   cols.width(i), 4);
    c->DataField = cols.column(i).field;
    c->DataPipeline = p;
    c->ResetGroup = g;
    c->DisplayFormat = kQty;
    c->Alignment = TextAlign::Right;
    c->Font.setPointSize(7);
    return c;
}

// Takes a missing field and a null one alike as 0. An SQL sum over no rows is null, so the print
// callbacks can calculate without testing for that first.
double orZero(const Field* f) { return f && !f->IsNull() ? f->AsFloat() : 0.0; }

// The share of a sum in a total, "0.00" when there is no total.
QString share(double part, double total) { return total > 0 ? FormatFloat(kPct, part * 100 / total) : kPct; }

// Lays out the page head common to both reports. The parameters from fty to to are label names,
// not texts: the labels start empty, and the print handlers find them by these names to fill in
// the factory, customer, year and period. Each report passes its own set, such as fty001 and
// fty002.
void header(Report* r, const QString& title, const char* fty, const char* cust, const char* yr, const char* rangeCaption,
            const char* from, const char* to)
{
    ReportBand* h = r->Header();
    h->Height = 22;
    ReportLabel* t = h->addLabel(QStringLiteral("ppTitle"), title, 0, 0, 160, 7);
    t->Font.setPointSize(13);
    t->Font.setBold(true);
    label(h, QStringLiteral("ppLblFty"), QStringLiteral("Factory"), 0, 9, 14);
    label(h, QLatin1String(fty), QString(), 14, 9, 14);
    label(h, QStringLiteral("ppLblCust"), QStringLiteral("Customer"), 30, 9, 14);
    label(h, QLatin1String(cust), QString(), 44, 9, 14);
    label(h, QStringLiteral("ppLblYr"), QStringLiteral("Year"), 60, 9, 8);
    label(h, QLatin1String(yr), QString(), 68, 9, 10);
    label(h, QLatin1String(rangeCaption), QString(), 80, 9, 18);
    label(h, QLatin1String(from), QString(), 98, 9, 8);
    label(h, QStringLiteral("ppLblTo"), QStringLiteral("to"), 106, 9, 5);
    label(h, QLatin1String(to), QString(), 111, 9, 8);
    label(h, QStringLiteral("ppLblPrinted"), QStringLiteral("Printed On"), 0, 14, 16);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 16, 14, 36, 4);
    date->VarType = ReportSystemVariable::PrintDateTime;
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd hh:nn");
    date->Font.setPointSize(7);
    // Measured from the right edge: 8 for the word and 26 for the number make the 34, so the pair
    // ends at the edge whatever the page width.
    label(h, QStringLiteral("ppLblPage"), QStringLiteral("Page"), r->contentWidth() - 34, 14, 8);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), r->contentWidth() - 26, 14, 26, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font.setPointSize(7);
}

// Slot heads over B, K, U and Total, from column `first` on.
void slotHeads(ReportBand* b, const BandColumns& cols, size_t first, std::initializer_list<const char*> names)
{
    // i is the first column of the current slot and moves on by four per name. From first = 1, the
    // first name covers columns 1 to 4 and the second 5 to 8, so cols must have four columns for
    // each name passed.
    size_t i = first;
    for (const char* n : names) {
        // The width runs from the left edge of the slot's first column to the right edge of its
        // fourth, which centres the name over all four.
        label(b, QLatin1String(n), QString(), cols.left(i), 0, cols.left(i + 3) + cols.width(i + 3) - cols.left(i),
              TextAlign::Center, true);
        size_t k = 0;
        for (const char* p : {"B", "K", "U", "Total"}) {
            // The slot's label name is part of this name, as in ppHead_c001_0, because the same
            // four captions recur under every slot.
            label(b, QStringLiteral("ppHead_%1_%2").arg(QLatin1String(n)).arg(k), QLatin1String(p), cols.left(i + k), 5,
                  cols.width(i + k), TextAlign::Right, true);
            ++k;
        }
        i += 4;
    }
}
}

ReportLabel* Tfrmoaprojection::label1(const char* name) const { return ppReport1->Component<ReportLabel>(QLatin1String(name)); }
// Also used for labels that sit in the child report, such as c006 and d037, so the lookup from
// ppReport2 has to reach those too.
ReportLabel* Tfrmoaprojection::label2(const char* name) const { return ppReport2->Component<ReportLabel>(QLatin1String(name)); }

void Tfrmoaprojection::buildReport1()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    pipe1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    // Query1 is only the starting choice. BitBtn3Click points this pipeline at Query5 for a month
    // print and back at Query1 for weeks, which is why pipe1 is a member.
    pipe1->setDataSet(Query1);
    r->setPipeline(pipe1);
    header(r, QStringLiteral("Capacity Planning - Sales Projection  "), "fty001", "cust001", "yr001", "x0001", "wk001",
           "wk002");
    const BandColumns cols({{"TPLANT", 16, "", false},
                            {"CUST", 18, "", false},
                            {"YR", 14, "", true},
                            {"WK", 14, "", true},
                            {"BQTY", 20, kQty, true},
                            {"KQTY", 20, kQty, true},
                            {"UQTY", 20, kQty, true},
                            {"TQTY", 22, kQty, true},
                            {"MR1", 22, "#0.00", true},
                            {"MR2", 22, "#0.00", true}},
                           r->contentWidth());
    ReportBand* h = r->Header();
    // Raises the 22 set by header() to make room for the two lines of column heads and the rule
    // below them.
    h->Height = 32;
    label(h, QStringLiteral("ppLblProj"), QStringLiteral("Projection (pcs)"), cols.left(4), 20,
          cols.left(7) + cols.width(7) - cols.left(4), TextAlign::Center, true);
    label(h, QStringLiteral("ppLblPct"), QStringLiteral("Projection (%)"), cols.left(8), 20,
          cols.left(9) + cols.width(9) - cols.left(8), TextAlign::Center, true);
    // heads and names run parallel to cols, ten entries each, and must change together with it.
    // The fourth head is empty because BitBtn3Click writes Week or Month into x0002; x0003 and
    // x0004 have names of their own so that it can hide them.
    const char* heads[] = {"Factory", "Customer", "Year", "", "B", "K", "U", "Total", "Current Month", "Zoda Month"};
    const char* names[] = {"ppHead0", "ppHead1", "ppHead2", "x0002", "ppHead4", "ppHead5", "ppHead6", "ppHead7", "x0003", "x0004"};
    ColumnLook bold;
    bold.bold = true;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addLabel(h, i, QLatin1String(names[i]), QLatin1String(heads[i]), 25, bold,
                      cols.column(i).number ? TextAlign::Right : TextAlign::Left);
    h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 30, r->contentWidth(), 1);

    r->Detail()->Height = 4;
    const ColumnLook look;
    // The names count from 1 while the columns count from 0, so MR1 and MR2, columns 8 and 9,
    // become ppDBText9 and ppDBText10. BitBtn3Click hides them by those names, so inserting a
    // column before them means changing it as well.
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(r->Detail(), i, QStringLiteral("ppDBText%1").arg(i + 1), look);

    ReportBand* s = r->Summary();
    s->Height = 12;
    label(s, QStringLiteral("ppLblTotal"), QStringLiteral("Total: - "), 0, 1, 30);
    // Columns 4 to 7 are BQTY, KQTY, UQTY and TQTY, the only ones that are added up.
    for (size_t i = 4; i <= 7; ++i)
        sum(s, cols, i, nullptr, nullptr, 1);
    label(s, QStringLiteral("ppLblShare"), QStringLiteral("%: -"), 0, 6, 30);
    label(s, QStringLiteral("p001"), QString(), cols.left(4), 6, cols.width(4), TextAlign::Right);
    label(s, QStringLiteral("p002"), QString(), cols.left(5), 6, cols.width(5), TextAlign::Right);
    label(s, QStringLiteral("p003"), QString(), cols.left(6), 6, cols.width(6), TextAlign::Right);
    label(s, QStringLiteral("p004"), QStringLiteral("100.00 %"), cols.left(7), 6, cols.width(7), TextAlign::Right);
    // Works out the shares when the summary prints, since the rows are not known while the report
    // is built. It asks the pipeline for its data set instead of naming Query1, so a month print
    // gets the shares of Query5. With bqty 300 in a tqty of 1200, p001 shows "25.00 %"; with a
    // total of 0 it shows "0.00 %".
    s->BeforePrint = [this] {
        ClientDataSet* q = pipe1->DataSet();
        auto total = [q](const char* f) { return q->sumAt(q->FieldByName(QLatin1String(f))->Index()); };
        const double t = total("tqty");
        int i = 1;
        for (const char* f : {"bqty", "kqty", "uqty"}) {
            const QString v = t > 0 ? FormatFloat(kPct, total(f) * 100 / t) : kPct;
            // The number is padded to three digits, giving p001, p002 and p003 in the order of the
            // fields above.
            label1(QStringLiteral("p%1").arg(i++, 3, 10, QLatin1Char('0')).toLatin1().constData())->Caption =
                v + QStringLiteral(" %");
        }
    };
}

void Tfrmoaprojection::buildReport2()
{
    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    Report* r = ppReport2;
    // The period and six slots of four make 25 columns.
    r->Orientation = QPageLayout::Landscape;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    pipe->setDataSet(Query4);
    r->setPipeline(pipe);
    header(r, QStringLiteral("Capacity Planning - Sales Projection (by Customer) "), "fty002", "cust002", "yr002",
           "x0005", "wk0001", "wk0002");

    // Slots 1 to 6.
    std::vector<BandColumn> c1{{QStringLiteral("WK"), 12, QString(), true}};
    // Makes the fields B01, K01, U01, T01 up to T06. Slot s starts at column 1 + 4 * (s - 1), so
    // slot 6 takes columns 21 to 24.
    for (int s = 1; s <= 6; ++s)
        for (const char* p : {"B", "K", "U", "T"})
            c1.push_back({QStringLiteral("%1%2").arg(QLatin1String(p)).arg(s, 2, 10, QLatin1Char('0')), 11, kQty, true});
    const BandColumns cols(c1, r->contentWidth());
    // Query4 holds the rows of a single run stamp, so tm is the same in all of them. They form one
    // group, and its footer covers the entire run.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tm"));
    ReportBand* gh = g->Header();
    gh->Height = 11;
    label(gh, QStringLiteral("x0006"), QString(), 0, 5, cols.width(0), TextAlign::Left, true);
    slotHeads(gh, cols, 1, {"c001", "c002", "c003", "c004", "c005", "c010"});
    r->Detail()->Height = 4;
    const ColumnLook look;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(r->Detail(), i, QStringLiteral("ppDBText2_%1").arg(i), look);
    ReportBand* gf = g->Footer();
    gf->Height = 11;
    label(gf, QStringLiteral("ppLblTotal2"), QStringLiteral("Total: "), 0, 1, cols.width(0));
    label(gf, QStringLiteral("ppLblShare2"), QStringLiteral("%: "), 0, 6, cols.width(0));
    for (size_t i = 1; i < cols.size(); ++i) {
        sum(gf, cols, i, pipe, g, 1);
        // x001..x020 for slots 1 to 5, x040..x043 for slot 6.
        const int n = i <= 20 ? int(i) : 39 + int(i - 20);
        // Column 20 gives x020 and column 21 gives x040. The numbers between, x021 to x039, belong
        // to the footer of the child report, and label names have to differ across both.
        label(gf, QStringLiteral("x%1").arg(n, 3, 10, QLatin1Char('0')), QString(), cols.left(i), 6, cols.width(i),
              TextAlign::Right);
    }
    // cols is captured by copy because it is a local of buildReport2 and would be gone when the
    // band prints. runStamp is read at print time, so it must already be that of the run being
    // printed.
    gf->BeforePrint = [this, cols] {
        Query3->OpenWith(oa_sql::sql("slotTotal"), {runStamp});
        const double total = orZero(Query3->FindField(QStringLiteral("xvalue")));
        // Query3 is shared with the other callbacks and the print handlers, so it is released as
        // soon as the total has been read.
        Query3->Close();
        for (size_t i = 1; i < cols.size(); ++i) {
            // The same numbering as where the labels were made; if the two differ, the lookup asks
            // for the wrong label.
            const int n = i <= 20 ? int(i) : 39 + int(i - 20);
            ppReport2->Component<ReportLabel>(QStringLiteral("x%1").arg(n, 3, 10, QLatin1Char('0')))->Caption =
                share(Query4->sumAt(Query4->FieldByName(cols.column(i).field)->Index()), total);
        }
    };

    // Slots 7 to 10 with the period's B, K, U of the ten slots and its total, on a new page.
    ReportBand* s = r->Summary();
    s->NewPage = true;
    s->Height = 4;
    // The remaining slots do not fit beside the first six, so a child report in the summary goes
    // through the same periods again with its own columns.
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, r->contentWidth(), 4);
    Report& c = *sub->SubReport();
    c.setObjectName(QStringLiteral("ppChildReport1"));
    auto* subPipe = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    // Both pipelines read Query4, so its current row is the period being printed, and the detail
    // callback below relies on that.
    subPipe->setDataSet(Query4);
    c.setPipeline(subPipe);
    std::vector<BandColumn> c2{{QStringLiteral("WK"), 12, QString(), true}};
    for (int sl = 7; sl <= 10; ++sl)
        for (const char* p : {"B", "K", "U", "T"})
            c2.push_back({QStringLiteral("%1%2").arg(QLatin1String(p)).arg(sl, 2, 10, QLatin1Char('0')), 12, kQty, true});
    // These three columns, 17 to 19, have no field in Query4 and only reserve space. With TTL
    // after them as column 20, the child report has 21 columns.
    for (const char* f : {"", "", ""})
        c2.push_back({QLatin1String(f), 12, kQty, true});
    c2.push_back({QStringLiteral("TTL"), 13, kQty, true});
    const BandColumns cols2(c2, r->contentWidth());
    ReportGroup* g2 = c.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("tm"));
    ReportBand* gh2 = g2->Header();
    gh2->Height = 11;
    label(gh2, QStringLiteral("x0008"), QString(), 0, 5, cols2.width(0), TextAlign::Left, true);
    // The last name, x0007, heads columns 17 to 20, the figures across all ten slots; BitBtn4Click
    // writes Weekly or Monthly there.
    slotHeads(gh2, cols2, 1, {"c006", "c007", "c008", "c009", "x0007"});
    c.Detail()->Height = 4;
    for (size_t i = 0; i < cols2.size(); ++i) {
        // The three columns without a field get fixed names so that the callback below can find
        // them and write their text.
        const QString n = i == 17 ? QStringLiteral("d037") : i == 18 ? QStringLiteral("d038") : i == 19 ? QStringLiteral("d039")
                                                                                                       : QStringLiteral("ppDBText3_%1").arg(i);
        cols2.addText(c.Detail(), i, n, look, subPipe);
    }
    // Runs one query for each printed period, using the wk of Query4's current row, and fills
    // d037, d038 and d039 from its x1, x2 and x3. A period with no row, or with a null sum, prints
    // 0.
    c.Detail()->BeforePrint = [this] {
        Query3->OpenWith(oa_sql::sql("slotPeriod"), {runStamp, Query4->FieldByName(QStringLiteral("wk"))->Value()});
        int k = 37;
        for (const char* f : {"x1", "x2", "x3"})
            label2(QStringLiteral("d%1").arg(k++, 3, 10, QLatin1Char('0')).toLatin1().constData())->Caption =
                FormatFloat(kQty, orZero(Query3->FindField(QLatin1String(f))));
        Query3->Close();
    };
    ReportBand* gf2 = g2->Footer();
    gf2->Height = 11;
    label(gf2, QStringLiteral("ppLblTotal3"), QStringLiteral("Total: "), 0, 1, cols2.width(0));
    label(gf2, QStringLiteral("ppLblShare3"), QStringLiteral("%: "), 0, 6, cols2.width(0));
    // Columns 1 to 16 are slots 7 to 10, with share labels x021 to x036. They can be added up by
    // the report because each has a field.
    for (size_t i = 1; i <= 16; ++i) {
        sum(gf2, cols2, i, subPipe, g2, 1);
        label(gf2, QStringLiteral("x%1").arg(20 + int(i), 3, 10, QLatin1Char('0')), QString(), cols2.left(i), 6,
              cols2.width(i), TextAlign::Right);
    }
    // Nothing can be summed by field here, so plain labels stand in: s037 to s039 for the sums on
    // the upper line and x037 to x039 for the shares below.
    for (size_t i = 17; i <= 19; ++i) {
        label(gf2, QStringLiteral("s%1").arg(20 + int(i), 3, 10, QLatin1Char('0')), QString(), cols2.left(i), 1,
              cols2.width(i), TextAlign::Right);
        label(gf2, QStringLiteral("x%1").arg(20 + int(i), 3, 10, QLatin1Char('0')), QString(), cols2.left(i), 6,
              cols2.width(i), TextAlign::Right);
    }
    sum(gf2, cols2, 20, subPipe, g2, 1);
    label(gf2, QStringLiteral("ppLblAll"), QStringLiteral("100.00"), cols2.left(20), 6, cols2.width(20), TextAlign::Right);
    // One query gives the run's total and its three sums, so the shares rest on the same figures
    // as the sums above them. A sum of 450 in a total of 1800 puts 450 in s037 and 25.00 in x037.
    gf2->BeforePrint = [this, cols2] {
        Query3->OpenWith(oa_sql::sql("slotRun"), {runStamp});
        const double total = orZero(Query3->FindField(QStringLiteral("xvalue")));
        int k = 37;
        for (const char* f : {"x1", "x2", "x3"}) {
            const double v = orZero(Query3->FindField(QLatin1String(f)));
            ppReport2->Component<ReportLabel>(QStringLiteral("s%1").arg(k, 3, 10, QLatin1Char('0')))->Caption = FormatFloat(kQty, v);
            // k goes up only here, after both labels of the column have used it.
            ppReport2->Component<ReportLabel>(QStringLiteral("x%1").arg(k++, 3, 10, QLatin1Char('0')))->Caption = share(v, total);
        }
        Query3->Close();
        // The denominator is the total over all ten slots, as in the footer for slots 1 to 6, so
        // the shares on the two pages can be compared.
        for (size_t i = 1; i <= 16; ++i)
            ppReport2->Component<ReportLabel>(QStringLiteral("x%1").arg(20 + int(i), 3, 10, QLatin1Char('0')))->Caption =
                share(Query4->sumAt(Query4->FieldByName(cols2.column(i).field)->Index()), total);
    };
}

// The month rows of the preview's run.
void Tfrmoaprojection::show_data1()
{
    // Off a customer node the procedure gets an empty customer, and the rows are then read with
    // monthAll, which adds up the customers.
    const QString cust = nodeLevel() == 1 ? nodeText() : QString();
    // The procedure and the select after it share runStamp, so the caller must set a new one
    // first; otherwise the rows of an earlier run could be read as well.
    Query3->ExecuteWith(oa_sql::sql("monthRun"),
                        {runStamp, factory(), cust, year(), ui->SpinEdit4->value(), ui->SpinEdit5->value()});
    // monthAll has no customer condition, so its list is one value shorter and the year moves from
    // :x4 to :x3.
    if (nodeLevel() == 1)
        Query5->OpenWith(oa_sql::sql("monthRows"),
                         {runStamp, factory(), cust, year(), ui->SpinEdit4->value(), ui->SpinEdit5->value()});
    else
        Query5->OpenWith(oa_sql::sql("monthAll"),
                         {runStamp, factory(), year(), ui->SpinEdit4->value(), ui->SpinEdit5->value()});
}

// Prints the rows of the current tree node. BitBtn1Click runs first, and the handler ends without
// a message if Query1 is then closed, empty or on a row without a plant. The head labels come from
// Query1 even for a month print, which only swaps the rows beneath them.
void Tfrmoaprojection::BitBtn3Click()
{
    BitBtn1Click();
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tplant"))->IsNull())
        return;
    label1("fty001")->Caption = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    label1("cust001")->Caption = Query1->FieldByName(QStringLiteral("cust"))->AsString();
    label1("yr001")->Caption = Query1->FieldByName(QStringLiteral("yr"))->AsString();
    const bool months = byMonth();
    label1("wk001")->Caption = QString::number(periodFrom());
    label1("wk002")->Caption = QString::number(periodTo());
    label1("x0001")->Caption = months ? QStringLiteral("Month from ") : QStringLiteral("Week from ");
    label1("x0002")->Caption = months ? QStringLiteral("Month ") : QStringLiteral("Week ");
    // The two ratio columns are for weeks only; monthAll does not even select mr1 and mr2. Visible
    // is set on every print, so a week print after a month print shows them again.
    for (const char* n : {"x0003", "x0004", "ppDBText9", "ppDBText10"})
        ppReport1->Component<ReportComponent>(QLatin1String(n))->Visible = !months;
    if (months) {
        // Must come before show_data1, which passes the stamp to the procedure and to the select.
        runStamp = NewRunStamp();
        show_data1();
        pipe1->setDataSet(Query5);
    } else {
        // The pipeline keeps its data set between prints, so after a month print it has to be put
        // back on the grid's rows.
        pipe1->setDataSet(Query1);
    }
    ppReport1->Print();
}

// Prints all customers side by side, and only from a top-level node, since the run takes a factory
// and no customer. The procedure goes first, then its periods are read into Query4; if there are
// none, nothing is printed.
void Tfrmoaprojection::BitBtn4Click()
{
    if (nodeLevel() != 0)
        return;
    WaitCursor wait;
    // The stamp ties the procedure, the selects below and the report's callbacks to one run, so it
    // is set once, before all of them.
    runStamp = NewRunStamp();
    const bool months = byMonth();
    Query3->ExecuteWith(months ? oa_sql::sql("slotMonths") : oa_sql::sql("slotWeeks"),
                        {runStamp, factory(), year(), periodFrom(), periodTo()});
    Query4->OpenWith(oa_sql::sql("slotPeriods"), {runStamp});
    if (Query4->IsEmpty())
        return;
    label2("fty002")->Caption = factory();
    label2("cust002")->Caption = QStringLiteral("ALL");
    label2("yr002")->Caption = QString::number(year());
    label2("wk0001")->Caption = QString::number(periodFrom());
    label2("wk0002")->Caption = QString::number(periodTo());
    label2("x0005")->Caption = months ? QStringLiteral("Month from ") : QStringLiteral("Week from ");
    label2("x0006")->Caption = months ? QStringLiteral("Month ") : QStringLiteral("Week ");
    label2("x0008")->Caption = label2("x0006")->Caption;
    label2("x0007")->Caption = months ? QStringLiteral("Monthly ") : QStringLiteral("Weekly ");
    Query3->OpenWith(oa_sql::sql("slotHeads"), {runStamp});
    // c1..c5 head slots 1 to 5, c6 slot 6 (c010), c7..c10 slots 7 to 10 (c006..c009).
    const char* heads[] = {"c001", "c002", "c003", "c004", "c005", "c010", "c006", "c007", "c008", "c009"};
    for (int i = 0; i < 10; ++i) {
        // A slot without a customer gets an empty head instead of being skipped, which also clears
        // the name left there by the previous print.
        const Field* f = Query3->IsEmpty() ? nullptr : Query3->FindField(QStringLiteral("c%1").arg(i + 1));
        label2(heads[i])->Caption = f && !f->IsNull() ? f->AsString() : QString();
    }
    // Closed before printing because the report's callbacks open Query3 with their own statements.
    Query3->Close();
    ppReport2->Print();
}
