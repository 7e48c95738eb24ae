// ppReport3: the quarter sections with their month titles, then on a new page
// the half years, the year with the notepad and the CM % lines, and on a new
// page the month-by-quarter summary.
#include "capacity/budget/Tfrmnewcap_salesvalue.h"

#include "capacity/budget/budget_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"

#include <QApplication>

namespace {
// The part after the semicolon is for negative numbers: 1234567 prints as 1,234,567 and -1234 as
// -1,234.
const QString kValueQty = QStringLiteral("#,0;-#,0");
const char* const kValueMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QFont svFont(double pt, bool bold = false)
{
    QFont f;
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// Adds a label of height 3 and returns it, so a caller can set another height. The name has to be
// unique in its report, since labels are found by name later to set their captions.
ReportLabel* svLabel(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   TextAlign align = TextAlign::Center, bool bold = true, double pt = 6)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, 3);
    l->Font = svFont(pt, bold);
    l->Alignment = align;
    // Keeps the given width, which centred and right-aligned captions need to line up with the
    // columns.
    l->AutoSize = false;
    return l;
}

// Heading, its second part, then per block quantity, price, value, SAH, hours,
// hours per dWF and dWF; `blocks` lists the blocks printed, `totals` adds TQ..TW.
std::vector<BandColumn> svColumns(std::initializer_list<int> blocks, bool totals)
{
    // Two heading columns come first and a block has seven, so blocks start at columns 2, 9 and
    // 16, and the totals after three blocks at 23. The callers use these indexes as plain numbers;
    // adding or removing a column here shifts them all.
    std::vector<BandColumn> c{{"BI", 22, "", false}, {"BI_SUF", 10, "", false}};
    for (int b : blocks) {
        // The block number is part of the field names: block 2 reads Q2, PX2, TU2, SAH2, TSAH2, C2
        // and W2. It need not match the block's position, as the year prints block 3 alone.
        const QString n = QString::number(b);
        c.push_back({QStringLiteral("Q") + n, 11, kValueQty, true});
        c.push_back({QStringLiteral("PX") + n, 8, QStringLiteral("#0.00"), true});
        c.push_back({QStringLiteral("TU") + n, 12, kValueQty, true});
        c.push_back({QStringLiteral("SAH") + n, 8, QStringLiteral("#0.0000"), true});
        c.push_back({QStringLiteral("TSAH") + n, 10, kValueQty, true});
        c.push_back({QStringLiteral("C") + n, 8, kValueQty, true});
        c.push_back({QStringLiteral("W") + n, 8, kValueQty, true});
    }
    if (totals)
        for (const char* f : {"TQ", "TU", "TSAH", "TW"})
            c.push_back({QLatin1String(f), 11, kValueQty, true});
    return c;
}

// The heads of the block whose first column is i: its title at the top, then
// the column heads in two lines.
void svBlockHeads(ReportBand* h, const BandColumns& cols, size_t i, const QString& title, const QString& tag,
                const QString& wf)
{
    // The title serves as the label's name and the caption starts empty; it is filled in later
    // under that name. The width runs from the left of column i to the right edge of column i + 6,
    // the block's last.
    svLabel(h, title, QString(), cols.left(i), 0, cols.left(i + 6) + cols.width(i + 6) - cols.left(i));
    svLabel(h, QStringLiteral("hq") + tag, QStringLiteral("Qty"), cols.left(i), 4, cols.width(i));
    // Covers two columns, price and value, by taking the right edge of the second less the left of
    // the first. "Time Needed" and "dWF Needed*" cover the next two pairs in the same way.
    svLabel(h, QStringLiteral("hv") + tag, QStringLiteral("Value (HK$)"), cols.left(i + 1), 4,
          cols.left(i + 2) + cols.width(i + 2) - cols.left(i + 1));
    svLabel(h, QStringLiteral("ht") + tag, QStringLiteral("Time Needed"), cols.left(i + 3), 4,
          cols.left(i + 4) + cols.width(i + 4) - cols.left(i + 3));
    svLabel(h, QStringLiteral("hw") + tag, QStringLiteral("dWF Needed*"), cols.left(i + 5), 4,
          cols.left(i + 6) + cols.width(i + 6) - cols.left(i + 5));
    // Upper and lower lines are paired by index: k = 1 gives "U/Px - " over "w/ave". The quantity
    // column, k = 0, stays blank here because its head stands higher up.
    const char* top[] = {"", "U/Px - ", "  Ttl  ", "SAH -", "  Ttl  ", "Hrs/ ", "  Ttl  "};
    const QString bottom[] = {QString(), QStringLiteral("w/ave"), QStringLiteral("Value "), QStringLiteral("w/ave"),
                              QStringLiteral("W. Hrs"), QStringLiteral("dWF "), wf};
    for (size_t k = 0; k < 7; ++k) {
        // The tag and k make the names unique, such as h1_a_0 and h1_b_0, as several blocks share
        // one band.
        svLabel(h, QStringLiteral("h1_%1_%2").arg(tag).arg(k), QLatin1String(top[k]), cols.left(i + k), 7.5,
              cols.width(i + k), TextAlign::Right, false);
        svLabel(h, QStringLiteral("h2_%1_%2").arg(tag).arg(k), bottom[k], cols.left(i + k), 10.5, cols.width(i + k),
              TextAlign::Right, false);
    }
}

// Puts one text per column on the band and names it by tag and field, for example d1_BI_SUF.
// svBoldRule and the summary's repeat setting look texts up by these names, so the tags must stay
// in step with them.
void svDetail(ReportBand* d, const BandColumns& cols, const QString& tag, ReportPipeline* p)
{
    d->Height = 3.6;
    ColumnLook look;
    look.pointSize = 6;
    look.height = 3.4;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, tag + cols.column(i).field, look, p);
}

// BI_SUF bold on the row of seq 9, seq1 1.
void svBoldRule(ReportBand* d, const QString& tag, ClientDataSet* q)
{
    // Runs for each printed row, long after buildReport has returned, hence the captures by value.
    // Bold is set both ways, or the rows after a bold one would stay bold.
    d->BeforePrint = [d, tag, q] {
        const bool bold = q->FieldByName(QStringLiteral("seq"))->AsInteger() == 9
                          && q->FieldByName(QStringLiteral("seq1"))->AsInteger() == 1;
        d->OwnerReport()->Component<ReportDBText>(tag + QStringLiteral("BI_SUF"))->Font.setBold(bold);
    };
}

// A number outside 1 to 12 gives an empty title instead of reading past the array.
QString svMonthName(int m) { return m >= 1 && m <= 12 ? QLatin1String(kValueMonths[m - 1]) : QString(); }
}

// Needs the datasets made before it in the constructor. The parts are nested: the summary band of
// the quarter report holds the half years, theirs holds the year, and the year's holds the
// month-by-quarter summary. One Print of ppReport3 therefore prints them all, in that order.
void Tfrmnewcap_salesvalue::buildReport()
{
    ppReport3 = new Report(this, QStringLiteral("ppReport3"));
    Report* r = ppReport3;
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    r->OnPreviewFormCreate = [](ReportPreviewForm& f) {
        f.setZoomPercent(100);
        f.showMaximized();
    };
    pipe1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe1->setDataSet(Query1);
    pipe4 = new DataPipeline(this, QStringLiteral("ppDBPipeline4"));
    pipe4->setDataSet(Query4);
    pipe5 = new DataPipeline(this, QStringLiteral("ppDBPipeline5"));
    pipe5->setDataSet(Query5);
    pipe6 = new DataPipeline(this, QStringLiteral("ppDBPipeline6"));
    pipe6->setDataSet(Query6);
    r->setPipeline(pipe1);
    // Read after orientation and margins are set, because both affect the width left for the
    // columns.
    const double width = r->contentWidth();

    ReportBand* h = r->Header();
    h->Height = 14;
    svLabel(h, QStringLiteral("title001"), QStringLiteral("CP in Qty, Sales Value, Working Hrs & dWF Needed Report"), 0, 0,
          width, TextAlign::Center, true, 12)
        ->Height = 6;
    // BitBtn1Click replaces this caption with the year of the run before printing.
    svLabel(h, QStringLiteral("yr001"), QStringLiteral("Year: "), 0, 8, 40, TextAlign::Left, true, 8);
    svLabel(h, QStringLiteral("lblprinted"), QStringLiteral("Printed on: "), width - 110, 8, 18, TextAlign::Right, false, 7);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), width - 92, 8, 30, 3);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    date->Font = svFont(7);
    // "Page n of m".
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), width - 50, 8, 50, 3);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font = svFont(7);

    // Quarter sections.
    const BandColumns qc(svColumns({1, 2, 3}, true), width);
    // A new section starts when qt changes, which relies on valueQuarters sorting by qt first.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("qt"));
    ReportBand* gh = g->Header();
    gh->Height = 14;
    svLabel(gh, QStringLiteral("lblhead"), QStringLiteral("Heading "), 0, 10.5, qc.width(0), TextAlign::Left);
    // The second argument is the block's first column: 2, then 9 and 16 in steps of seven. mn01 to
    // mn03 are the labels quarterHeader fills with month names.
    svBlockHeads(gh, qc, 2, QStringLiteral("mn01"), QStringLiteral("a"), QStringLiteral(" dWF "));
    svBlockHeads(gh, qc, 9, QStringLiteral("mn02"), QStringLiteral("b"), QStringLiteral(" dWF "));
    svBlockHeads(gh, qc, 16, QStringLiteral("mn03"), QStringLiteral("c"), QStringLiteral(" dWF "));
    // The quarter's title spans the four total columns, 23 to 26, which follow the third block (2
    // + 3 × 7 = 23).
    svLabel(gh, QStringLiteral("qt001"), QString(), qc.left(23), 0, qc.left(26) + qc.width(26) - qc.left(23));
    const char* tq[] = {"Qty", "  Ttl  ", "W. Hrs", "dWF* "};
    const char* tq2[] = {"", "Value ", "", "w/ave"};
    for (size_t k = 0; k < 4; ++k) {
        svLabel(gh, QStringLiteral("hqt1_%1").arg(k), QLatin1String(tq[k]), qc.left(23 + k), 7.5, qc.width(23 + k),
              TextAlign::Right, false);
        svLabel(gh, QStringLiteral("hqt2_%1").arg(k), QLatin1String(tq2[k]), qc.left(23 + k), 10.5, qc.width(23 + k),
              TextAlign::Right, false);
    }
    // The titles differ from quarter to quarter, so they are set whenever the header is about to
    // print, not once here.
    gh->BeforePrint = [this] { quarterHeader(); };
    svDetail(r->Detail(), qc, QStringLiteral("d1_"), pipe1);
    svBoldRule(r->Detail(), QStringLiteral("d1_"), Query1);

    // Half years, on a new page.
    ReportBand* s = r->Summary();
    // The summary band follows the last quarter, so the half years begin on a fresh page after all
    // the quarter sections.
    s->NewPage = true;
    s->Height = 6;
    auto* sub4 = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, width, 5);
    Report* r4 = sub4->SubReport();
    // The sub-report goes through its own rows in Query4, independent of where the main report
    // stands in Query1.
    r4->setPipeline(pipe4);
    const BandColumns hc(svColumns({1, 2, 3}, false), width);
    ReportGroup* g4 = r4->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("qt"));
    ReportBand* h4 = g4->Header();
    h4->Height = 14;
    svLabel(h4, QStringLiteral("lblhead4"), QStringLiteral("Heading "), 0, 10.5, hc.width(0), TextAlign::Left);
    svBlockHeads(h4, hc, 2, QStringLiteral("hy01"), QStringLiteral("d"), QStringLiteral(" dWF "));
    svBlockHeads(h4, hc, 9, QStringLiteral("hy02"), QStringLiteral("e"), QStringLiteral(" dWF "));
    svBlockHeads(h4, hc, 16, QStringLiteral("hy03"), QStringLiteral("f"), QStringLiteral(" dWF "));
    // In this section m1 to m3 are codes for the block titles, not months. A row with 4, 5 and 6
    // gets "3rd Quarter", "4th Quarter" and "2nd Half Year"; a code not listed leaves its title
    // empty.
    h4->BeforePrint = [this, r4] {
        const int m1 = Query4->FieldByName(QStringLiteral("m1"))->AsInteger();
        const int m2 = Query4->FieldByName(QStringLiteral("m2"))->AsInteger();
        const int m3 = Query4->FieldByName(QStringLiteral("m3"))->AsInteger();
        // Looks in r4, because a label belongs to the sub-report it was added to and not to
        // ppReport3.
        auto set = [r4](const char* n, const QString& t) { r4->Component<ReportLabel>(QLatin1String(n))->Caption = t; };
        set("hy01", m1 == 1 ? QStringLiteral("1st Quarter") : m1 == 4 ? QStringLiteral("3rd Quarter") : QString());
        set("hy02", m2 == 2 ? QStringLiteral("2nd Quarter") : m2 == 5 ? QStringLiteral("4th Quarter") : QString());
        set("hy03", m3 == 3 ? QStringLiteral("1st Half Year") : m3 == 6 ? QStringLiteral("2nd Half Year") : QString());
    };
    svDetail(r4->Detail(), hc, QStringLiteral("d4_"), pipe4);
    svBoldRule(r4->Detail(), QStringLiteral("d4_"), Query4);

    // The year, inside the half years' sub-report.
    ReportBand* s4 = r4->Summary();
    s4->Height = 6;
    auto* sub5 = s4->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 1, width, 5);
    Report* r5 = sub5->SubReport();
    r5->setPipeline(pipe5);
    // One block on 45% of the page width. It takes the fields numbered 3, Q3 to W3, but stands at
    // column 2 because no other block precedes it.
    const BandColumns yc(svColumns({3}, false), width * 0.45);
    ReportGroup* g5 = r5->addGroup(QStringLiteral("ppGroup5"), QStringLiteral("qt"));
    ReportBand* h5 = g5->Header();
    h5->Height = 14;
    svLabel(h5, QStringLiteral("lblhead5"), QStringLiteral("Heading "), 0, 10.5, yc.width(0), TextAlign::Left);
    svBlockHeads(h5, yc, 2, QStringLiteral("fy01"), QStringLiteral("g"), QStringLiteral(" dWF "));
    // The title is the same for any year, so it is set once here and needs no BeforePrint.
    r5->Component<ReportLabel>(QStringLiteral("fy01"))->Caption = QStringLiteral("Full Year");
    svDetail(r5->Detail(), yc, QStringLiteral("d5_"), pipe5);
    svBoldRule(r5->Detail(), QStringLiteral("d5_"), Query5);
    // valueYear returns rows of a single qt, so this group has one footer and the notepad and CM %
    // lines print once, below the year's rows.
    ReportBand* f5 = g5->Footer();
    f5->Height = 30;
    auto* memo = f5->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 2, width, 12);
    memo->Lines = {QStringLiteral("Notepad:-"),
                   QStringLiteral("    1. dWF Needed* is the projected figure for reference only."),
                   QStringLiteral("    2. Delivered (actual) figures captured after month-end.")};
    memo->Font = svFont(7);
    // Both lines are empty until cmLines fills them as the footer is about to print; the
    // percentages are not known while the report is being built.
    svLabel(f5, QStringLiteral("ps001"), QString(), 0, 16, width, TextAlign::Left, false, 7)->Height = 4;
    svLabel(f5, QStringLiteral("ps002"), QString(), 0, 21, width, TextAlign::Left, false, 7)->Height = 4;
    f5->BeforePrint = [this, r5] { cmLines(r5); };

    // The month-by-quarter summary, on a new page.
    ReportBand* s5 = r5->Summary();
    s5->Height = 6;
    auto* sub6 = s5->add<ReportSubReport>(QStringLiteral("ppSubReport3"), 0, 0, width, 5);
    sub6->NewPage = true;
    Report* r6 = sub6->SubReport();
    r6->setPipeline(pipe6);
    // Two heading columns, twelve months, four quarters and the total make 19 columns: M1 to M12
    // at 2 to 13, Q1 to Q4 at 14 to 17 and TTL at 18.
    std::vector<BandColumn> sc{{"QT_DES", 22, "", false}, {"BI", 30, "", false}};
    for (int m = 1; m <= 12; ++m)
        sc.push_back({QStringLiteral("M%1").arg(m), 12, kValueQty, true});
    for (int q = 1; q <= 4; ++q)
        sc.push_back({QStringLiteral("Q%1").arg(q), 13, kValueQty, true});
    sc.push_back({QStringLiteral("TTL"), 14, kValueQty, true});
    const BandColumns smc(sc, width);
    ReportBand* t6 = r6->Title();
    t6->Height = 5;
    ColumnLook bold;
    bold.bold = true;
    bold.pointSize = 6;
    // The offset skips the two heading columns: January goes to column 2 and December to 13.
    // Quarters use q + 13 for the same reason, so quarter 1 falls at 14. Both must follow the
    // order of sc.
    for (int m = 1; m <= 12; ++m)
        smc.addLabel(t6, size_t(m + 1), QStringLiteral("sm%1").arg(m), svMonthName(m), 0.5, bold, TextAlign::Right);
    for (int q = 1; q <= 4; ++q)
        smc.addLabel(t6, size_t(q + 13), QStringLiteral("sq%1").arg(q), QStringLiteral("Quarter %1").arg(q), 0.5, bold,
                     TextAlign::Right);
    smc.addLabel(t6, 18, QStringLiteral("sttl"), QStringLiteral("Ttl"), 0.5, bold, TextAlign::Right);
    svDetail(r6->Detail(), smc, QStringLiteral("d6_"), pipe6);
    // Has to come after svDetail, which makes this text. The description then prints on the first
    // of a run of rows that share it; the query's order by qt keeps those rows together.
    r6->Component<ReportDBText>(QStringLiteral("d6_QT_DES"))->SuppressRepeatedValues = true;
}

// The month titles, the quarter title and the titles' style of the section.
void Tfrmnewcap_salesvalue::quarterHeader()
{
    // Called before a quarter's header prints, so the fields of Query1 are those of the section
    // about to start.
    Report* r = ppReport3;
    const QString qt = Query1->FieldByName(QStringLiteral("qt"))->AsString();
    const char* names[] = {"mn01", "mn02", "mn03"};
    const char* fields[] = {"m1", "m2", "m3"};
    for (int i = 0; i < 3; ++i)
        r->Component<ReportLabel>(QLatin1String(names[i]))->Caption =
            svMonthName(Query1->FieldByName(QLatin1String(fields[i]))->AsInteger());
    const QString quarters[] = {QStringLiteral("1st Quarter"), QStringLiteral("2nd Quarter"), QStringLiteral("3rd Quarter"),
                                QStringLiteral("4th Quarter")};
    // A qt that is not a number becomes 0, which leaves the quarter title empty and lets the style
    // query below look for qt 0.
    const int q = qt.toInt();
    r->Component<ReportLabel>(QStringLiteral("qt001"))->Caption = q >= 1 && q <= 4 ? quarters[q - 1] : QString();
    // A month whose figure is 0 has its title bold.
    Query2->OpenWith(budget_sql::sql("valueStyle"), {runStamp, q});
    // The fields are read by position, so q1, q2 and q3 in valueStyle must stay in the order of
    // mn01 to mn03. With no row or a null figure the title is not bold; setting it either way
    // clears what the previous quarter left.
    for (int i = 0; i < 3; ++i) {
        const Field* f = Query2->Eof() ? nullptr : Query2->Fields(i);
        const bool zero = f && !f->IsNull() && f->AsFloat() == 0;
        r->Component<ReportLabel>(QLatin1String(names[i]))->Font.setBold(zero);
    }
    Query2->Close();
}

// "PS:-  CM% in Qty (Jan: 75.00% ...  ) = 241.67%" and the same in value.
void Tfrmnewcap_salesvalue::cmLines(Report* r5)
{
    // Builds two texts side by side, one for quantity and one for value. valueCm supplies the
    // monthly figures, three months to a row, and valueCmYear the figure after the equals sign.
    const QString pct = QStringLiteral("0.00%");
    QString ps1 = QStringLiteral("PS:-  CM% in Qty (");
    QString ps2 = QStringLiteral("PS:-  CM% in Value (");
    Query2->OpenWith(budget_sql::sql("valueCm"), {runStamp});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const int quarter = Query2->FieldByName(QStringLiteral("seq1"))->AsInteger();
        // seq1 is used below to index the twelve month names, so a row outside quarters 1 to 4 is
        // skipped rather than read past the array.
        if (quarter < 1 || quarter > 4)
            continue;
        for (int k = 0; k < 3; ++k) {
            // Index of the month from 0: quarter 2 with k = 0 gives 3, April, and quarter 4 with k
            // = 2 gives 11, December.
            const int m = (quarter - 1) * 3 + k;
            // Two spaces part the months; January, index 0, follows the bracket directly.
            const QString head = (m == 0 ? QString() : QStringLiteral("  ")) + QLatin1String(kValueMonths[m]) + QStringLiteral(": ");
            ps1 += head + FormatFloat(pct, Query2->FieldByName(QStringLiteral("q%1").arg(k + 1))->AsFloat());
            ps2 += head + FormatFloat(pct, Query2->FieldByName(QStringLiteral("tu%1").arg(k + 1))->AsFloat());
        }
        QApplication::processEvents();
    }
    ps1 += QStringLiteral(" )");
    ps2 += QStringLiteral(" )");
    // Reuses Query2, so the loop over the monthly rows must be finished by now. With no row for
    // the year the line ends in the format of 0.
    Query2->OpenWith(budget_sql::sql("valueCmYear"), {runStamp});
    ps1 += QStringLiteral(" = ") + FormatFloat(pct, Query2->Eof() ? 0.0 : Query2->FieldByName(QStringLiteral("tq"))->AsFloat());
    ps2 += QStringLiteral(" = ") + FormatFloat(pct, Query2->Eof() ? 0.0 : Query2->FieldByName(QStringLiteral("tu"))->AsFloat());
    Query2->Close();
    // The labels sit in the year's sub-report, hence r5. They are set in the footer's BeforePrint,
    // in time for that same footer to show them.
    r5->Component<ReportLabel>(QStringLiteral("ps001"))->Caption = ps1;
    r5->Component<ReportLabel>(QStringLiteral("ps002"))->Caption = ps2;
}
