// The shipping advice's prints and exports: the advice print for the head
// office, the pre-shipping advice with its customs summary and supplement,
// the export of the lines and the export of the declaration elements.
#include "shipping/advice/Tfrmshpadvice1.h"

#include "platform/report/signatures.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datasetexport.h"
#include "platform/xlsx/gridexport.h"
#include "shipping/advice/shpadvice_sql.h"
#include "shipping/customs/customs_sql.h"
#include "shipping/customs/makercopy.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <utility>

namespace {

QFont advArial(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// Reads the row the dataset stands on. No row, a null field or a date that IsEmptyDate rejects
// gives an empty caption, so the label prints blank instead of a placeholder date. IsEmpty is
// tested first, so no field is read from an empty result.
QString advHeaderDate(ClientDataSet& h, const char* f)
{
    if (h.IsEmpty() || h.FieldByName(QLatin1String(f))->IsNull())
        return QString();
    const QDate d = h.FieldByName(QLatin1String(f))->AsDate();
    return IsEmptyDate(d) ? QString() : FormatDateTime(QStringLiteral("yyyy/MM/dd"), d);
}

// The printed rate of a line: its own rate when above 0, else the currency
// rate, else nothing.
QString advRateText(const QVariant& curt40, const QVariant& exrate)
{
    // The arguments come in the reverse of their priority: curt40 is the fallback, exrate wins.
    // With exrate 1.05 and curt40 7.8 the text is "1.050"; with exrate 0 or null it is "7.800".
    // The above-zero test applies to exrate alone, so a curt40 of 0 prints as "0.000".
    if (!exrate.isNull() && exrate.toDouble() > 0)
        return FormatFloat(QStringLiteral("0.000"), exrate.toDouble());
    if (!curt40.isNull())
        return FormatFloat(QStringLiteral("0.000"), curt40.toDouble());
    return QString();
}

// One column of the advice print. buildAdvicePrint turns the table into components, and
// BitBtn4Click walks it again to show or hide them, so both must see the same order. The three
// titles are stacked levels; an empty string leaves its level free. Widths are in the report's
// units and add up to the left edge of the next column.
struct AdvCol {
    const char* title1;
    const char* title2;
    const char* title3;
    const char* field;   // null: filled by code
    double width;
    const char* format;
    bool price;          // hidden with "Hide Price && Value"
};
// The position in this table becomes part of the component names: entry 0 is "c0", and "acol",
// entry 9, is "c9" with titles "c9t0" and "c9t1". BitBtn4Click uses those three names literally,
// so inserting or moving a column before "acol" means changing them there too. The entry with a
// null field becomes the label "rate001" instead of a numbered text.
const AdvCol kAdvCols[] = {
    {"Item #", "", "", "sseq", 8, nullptr, false},
    {"Quorin-Invoice Nr. ", "", "", "inv", 18, nullptr, false},
    {"Kesto Ref # ", "", "", "kesto", 16, nullptr, false},
    {"Manifest # ", "", "", "voyn", 10, nullptr, false},
    {"SO # ", "", "", "sopno", 14, nullptr, false},
    {"Cust ", "Code ", "", "cust", 9, nullptr, false},
    {"Project # ", "", "", "j_no", 16, nullptr, false},
    {"WO # ", "", "", "j2_job", 12, nullptr, false},
    {"Cust Style ", "", "", "cstyle", 18, nullptr, false},
    {"Clr  ", "Code ", "", "acol", 9, nullptr, false},
    {"Name of ", "Product ", "", "hsname", 20, nullptr, false},
    {"Prod ", "Code ", "", "flag6", 9, nullptr, false},
    {"Kesto Qty ", "", "", "sqty", 12, "#,0", false},
    {"Actual ", "Shipped ", "Qty ", "t4qty", 12, "#,0", false},
    {"Transit date ", "", "", "ondt", 15, "yyyy/MM/dd", false},
    {"", "", "", "curn40", 8, nullptr, true},
    {"Unit Price ", "", "", "uprc55", 14, "#,0.0000;-#,0.0000", true},
    {"Ex. rate", "", "", nullptr, 12, nullptr, true},
    {"Total Value ", "(HKD) ", "", "tprc", 18, "#,0.00;-#,0.00", true},
    {"# of  ", "Carton ", "", "box", 10, "#,0", false},
    {"Ship Mode ", "", "", "shpm", 12, nullptr, false},
    {"Volume ", " (CBM) ", "", "cbm", 12, "#,0.00;-#,0.00", false},
};

// Left edge and width of a field's column in the advice print.
std::pair<double, double> advColumnSpan(const char* field)
{
    // Adds up the widths of the columns before the one asked for. "sqty" gives {159, 12}, because
    // the twelve columns ahead of it take 159. Totals placed from this result follow when a width
    // in the table changes.
    double at = 0;
    for (const AdvCol& c : kAdvCols) {
        // The null test protects the column filled by code; its width is still added below,
        // otherwise the columns after it would come out 12 too far left. Wrapping in QByteArray
        // compares the text, not the pointers.
        if (c.field && QByteArray(c.field) == field)
            return {at, c.width};
        at += c.width;
    }
    // An unknown field gets zero width at the left edge, not an error, so a misspelt name shows up
    // as a missing value on paper.
    return {0, 0};
}

// The header of both prints: actual ex-fty date, vehicle number, advice number and plant.
void advFillHeader(Report* r, const QString& p, const QString& n)
{
    // The labels are found by name, so a report passed in must own "exfty001", "car001",
    // "shpno001" and "fty001"; both build methods create them empty. Call it before Print. Number
    // and plant come from the arguments, so they appear even when the query returns no row, while
    // date and vehicle are then blank.
    ClientDataSet h;
    h.OpenWith(shpadvice_sql::sql("printHeader"), {p, n});
    auto L = [r](const char* name) { return r->Component<ReportLabel>(QString::fromLatin1(name)); };
    L("exfty001")->Caption = advHeaderDate(h, "exfty");
    L("car001")->Caption = h.IsEmpty() || h.FieldByName(QStringLiteral("car_text"))->IsNull()
                               ? QString()
                               : h.FieldByName(QStringLiteral("car_text"))->AsString();
    L("shpno001")->Caption = n;
    L("fty001")->Caption = p;
}

// A sub-report's columns: titles (levels split at "|") in the title band from
// 5 mm down, fields in the detail band; the memo field grows with its text.
struct SCol { const char* title; const char* field; double w; const char* fmt; };
// The array length N is deduced from the table, so the loop cannot run past it. Columns are laid
// from left to right by their widths. Component names are the prefix plus the field, for example
// "ys_SQTY", with "ys_t_SQTY_0" for its first title level, so a field may appear once per table. A
// memoField that matches no column leaves them all as plain texts.
template <size_t N>
void advSubColumns(ReportBand* titles, ReportBand* detail, const QString& prefix, const SCol (&cols)[N],
                   const char* memoField)
{
    detail->Height = 4.5;
    double x = 0;
    for (const SCol& c : cols) {
        // "Volume | (CBM) " gives two labels, at 5 and at 9, each 4 high, so the caller's title
        // band must reach at least 13; both callers set 14. The titles are decoded as UTF-8
        // because some are Chinese.
        const QStringList t = QString::fromUtf8(c.title).split(QLatin1Char('|'));
        for (int k = 0; k < t.size(); ++k)
            titles->addLabel(prefix + QStringLiteral("t_%1_%2").arg(QLatin1String(c.field)).arg(k), t[k], x, 5 + k * 4, c.w, 4)
                ->Font = advArial(7, true);
        if (QByteArray(c.field) == memoField) {
            auto* m = detail->add<ReportDBMemo>(prefix + QLatin1String(c.field), x, 0.5, c.w - 0.5, 4);
            m->DataField = QString::fromLatin1(c.field);
            m->Stretch = true;
            m->Font = advArial(7);
        } else {
            detail->addDBText(prefix + QLatin1String(c.field), QString::fromLatin1(c.field), x, 0.5, c.w - 0.5, 4,
                              c.fmt ? QString::fromUtf8(c.fmt) : QString())
                ->Font = advArial(7);
        }
        x += c.w;
    }
}

} // namespace

// Lays out the report once and leaves the variable parts blank: BitBtn4Click fills the header
// labels, picks the data set, sets visibility, rates_ and signer_, and prints. The BeforePrint
// handlers below read those members at print time, so they must be set before Print. Query1 is
// just the starting data set; the merged print switches the pipeline to Query2.
void Tfrmshpadvice1::buildAdvicePrint()
{
    auto* r = new Report(this, QStringLiteral("ppReport1"));
    ppReport1 = r;
    auto* pipe = new DataPipeline(r, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);
    r->Orientation = QPageLayout::Landscape;
    r->Passes = PassSetting::TwoPass;
    r->DocumentTitle = QStringLiteral("Shipping Advice");
    ReportBand* h = r->Header();
    h->Height = 42;
    // The labels share a height of 5 and the 9 point font unless the caller passes another; the
    // title line raises its own height afterwards for its 14 point text.
    auto hl = [h](const char* name, const QString& caption, double l, double t, double w, QFont f = advArial(9)) {
        ReportLabel* x = h->addLabel(QString::fromLatin1(name), caption, l, t, w, 5);
        x->Font = f;
        return x;
    };
    hl("title", QStringLiteral("Shipping Advice  "), 0, 0, 80, advArial(14, true))->Height = 7;
    hl("to", QStringLiteral("To:  HK Head Office    "), 0, 8, 80);
    hl("lref", QStringLiteral("Shipping Advice Ref # :   "), 0, 14, 45);
    hl("shpno001", QString(), 45, 14, 60);
    hl("lexfty", QStringLiteral("Acutal Ex-fty Date :   "), 0, 20, 45);
    hl("exfty001", QString(), 45, 20, 60);
    hl("lfty", QStringLiteral("Factory :   "), 110, 14, 30);
    hl("fty001", QString(), 140, 14, 40);
    hl("lcar", QStringLiteral("Vehicle Number :   "), 110, 20, 30);
    hl("car001", QString(), 140, 20, 40);
    hl("lprinted", QStringLiteral("Printed On "), 215, 8, 22);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("printdate"), 237, 8, 40, 5);
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    hl("lpage", QStringLiteral("Page "), 215, 14, 22);
    auto* pn = h->add<ReportSystemVariable>(QStringLiteral("pageno"), 237, 14, 20, 5);
    pn->VarType = ReportSystemVariable::PageNo;
    h->add<ReportLine>(QStringLiteral("hline1"), 0, 27, r->contentWidth(), 0.5);
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    double x = 0;
    int i = 0;
    for (const AdvCol& c : kAdvCols) {
        // The text is named "c" plus the index and its titles add "t" plus the level, for example
        // "c13t2" for "Qty ". BitBtn4Click rebuilds these names to find the components, so the
        // pattern has to stay the same in both places.
        const QString n = QStringLiteral("c%1").arg(i);
        int row = 0;
        for (const char* t : {c.title1, c.title2, c.title3}) {
            if (*t) {
                ReportLabel* l = h->addLabel(n + QStringLiteral("t%1").arg(row), QString::fromUtf8(t), x, 28 + row * 4,
                                             c.width, 4);
                l->Font = advArial(7, true);
            }
            // Counted for empty titles too, so the level number in the name and the height on the
            // page always match the title's place in the table.
            ++row;
        }
        if (c.field) {
            ReportDBText* v = d->addDBText(n, QString::fromLatin1(c.field), x, 0.5, c.width - 0.5, 4,
                                           c.format ? QString::fromLatin1(c.format) : QString());
            v->Font = advArial(7);
            // Among the columns with a format, the date is the exception: it keeps the default
            // alignment, the figures go to the right.
            if (c.format && QByteArray(c.field) != "ondt")
                v->Alignment = TextAlign::Right;
        } else {
            ReportLabel* v = d->addLabel(QStringLiteral("rate001"), QString(), x, 0.5, c.width - 0.5, 4);
            v->Font = advArial(7);
            v->Alignment = TextAlign::Right;
        }
        x += c.width;
        ++i;
    }
    h->add<ReportLine>(QStringLiteral("hline2"), 0, 41, r->contentWidth(), 0.5);
    // Two sources for the rate of the line being printed. With rateFromRow set, it is worked out
    // from the row's own curt40 and exrate. Otherwise it is looked up by sseq in rates_, which
    // BitBtn4Click loads before printing; a number not in there prints blank.
    d->BeforePrint = [this, r, pipe] {
        auto* rate = r->Component<ReportLabel>(QStringLiteral("rate001"));
        if (rateFromRow) {
            rate->Caption = advRateText(pipe->Value(QStringLiteral("curt40")), pipe->Value(QStringLiteral("exrate")));
            return;
        }
        rate->Caption = rates_.value(pipe->Value(QStringLiteral("sseq")).toInt());
    };
    // Per notice (nothing printed) and per manifest with its sub-totals.
    ReportGroup* g1 = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    g1->Header()->Height = 0;
    g1->Footer()->Height = 0;
    ReportGroup* g2 = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("seq1"));
    g2->Header()->Height = 0;
    const char* const sums[] = {"sqty", "t4qty", "tprc", "box", "cbm"};
    // Builds a totals row for the manifest footer and for the summary. The prefix keeps the names
    // apart: "g2tprc" and "stprc" are what BitBtn4Click hides together with the prices. A null
    // reset group lets the sums run over the whole report. A field listed in sums gets a total
    // only if kAdvCols has a column for it.
    auto totals = [r, sums](ReportBand* b, const QString& prefix, ReportGroup* reset, const QString& caption) {
        b->Height = 6;
        b->add<ReportLine>(prefix + QStringLiteral("line"), 0, 0, r->contentWidth(), 0.3);
        b->addLabel(prefix + QStringLiteral("cap"), caption, 110, 1, 30, 4)->Font = advArial(7, true);
        for (const AdvCol& c : kAdvCols)
            for (const char* s : sums)
                if (c.field && QByteArray(c.field) == s) {
                    // Takes position and width from the column itself: the "sqty" total stands at
                    // 159 with a width of 11.5, right under its figures.
                    const auto [at, width] = advColumnSpan(s);
                    auto* calc = b->add<ReportDBCalc>(prefix + QString::fromLatin1(s), at, 1, width - 0.5, 4);
                    calc->DataField = QString::fromLatin1(s);
                    calc->DisplayFormat = QString::fromLatin1(c.format);
                    calc->ResetGroup = reset;
                    calc->Font = advArial(7, true);
                    calc->Alignment = TextAlign::Right;
                }
    };
    totals(g2->Footer(), QStringLiteral("g2"), g2, QStringLiteral("Sub-total: "));
    // The manifest's ship mode and transit date under their columns.
    for (const char* f : {"shpm", "ondt"}) {
        const auto [at, width] = advColumnSpan(f);
        g2->Footer()->addDBText(QStringLiteral("g2") + QLatin1String(f), QLatin1String(f), at, 1, width - 0.5, 4,
                                QByteArray(f) == "ondt" ? QStringLiteral("yyyy/MM/dd") : QString())
            ->Font = advArial(7);
    }
    ReportBand* s = r->Summary();
    totals(s, QStringLiteral("s"), nullptr, QStringLiteral("Grand total: "));
    // Must come after totals, which sets the band to 6; the notepad, signer and signature picture
    // need the space down to 33.
    s->Height = 40;
    s->addLabel(QStringLiteral("lnote"), QStringLiteral("Notepad: - "), 0, 8, 20, 4)->Font = advArial(8, true);
    auto* note = s->add<ReportMemo>(QStringLiteral("notepad001"), 20, 8, 150, 12);
    note->Font = advArial(8);
    s->addLabel(QStringLiteral("lsigned"), QStringLiteral("Signed by:  "), 180, 8, 20, 4)->Font = advArial(8, true);
    s->addLabel(QStringLiteral("signer001"), QString(), 200, 8, 40, 4)->Font = advArial(8);
    auto* pic = s->add<ReportImage>(QStringLiteral("signature001"), 200, 13, 40, 20);
    pic->MaintainAspectRatio = true;
    // Runs at print time, so it takes the text then in Memo1 and the signer BitBtn4Click has just
    // read. Splitting an empty text would give one empty line, hence the separate empty list. The
    // picture is cleared first because the report object is reused; without that, an advice with
    // no signer would print the signature of the one before.
    s->BeforePrint = [this, note, pic, r] {
        note->Lines = Memo1->toPlainText().isEmpty() ? QStringList() : Memo1->toPlainText().split(QLatin1Char('\n'));
        r->Component<ReportLabel>(QStringLiteral("signer001"))->Caption = signer_;
        pic->Clear();
        const QString file = SignatureFile(signer_);
        if (!signer_.isEmpty() && !file.isEmpty())
            pic->LoadFromFile(file);
    };
}

// Preview: the lines by colour (or merged over the colours), the rate of
// each printed line from the advice's lines read once, the signer's picture.
void Tfrmshpadvice1::BitBtn4Click()
{
    WaitCursor wait;
    BitBtn1Click();
    const QString p = plant(), n = number();
    auto* pipe = static_cast<DataPipeline*>(ppReport1->Pipeline());
    // By colour, the rows already in Query1 are printed, and nothing happens if it is closed,
    // empty or on a row with no sseq. Otherwise the merge statement runs first and Query2 is
    // opened on its result. The pipeline is set in both branches because the last preview may have
    // left it on the other query.
    if (CheckBox1->isChecked()) {
        if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("sseq"))->IsNull())
            return;
        pipe->setDataSet(Query1);
    } else {
        Query2->ExecuteWith(shpadvice_sql::sql("mergeColours"), {p, n});
        Query2->OpenWith(shpadvice_sql::sql("mergedLines"), {p, n});
        if (Query2->IsEmpty())
            return;
        pipe->setDataSet(Query2);
    }
    advFillHeader(ppReport1, p, n);
    auto L = [this](const char* name) { return ppReport1->Component<ReportLabel>(QString::fromLatin1(name)); };
    // The colour column has no meaning once colours are merged, so its text and both title levels
    // are hidden. Hiding does not move the other columns; the space stays empty.
    const bool clr = CheckBox1->isChecked();
    for (const char* t : {"c9t0", "c9t1"})
        L(t)->Visible = clr;
    ppReport1->Component<ReportDBText>(QStringLiteral("c9"))->Visible = clr;
    const bool hide = CheckBox2->isChecked();
    // i follows the table index, also past columns that are not prices, so that it matches the
    // names given in buildAdvicePrint. The titles are searched with findChild because empty levels
    // have no label: "curn40" has none at all. The rate column has no "c17" text, so its value
    // label is switched separately below.
    int i = 0;
    for (const AdvCol& c : kAdvCols) {
        if (c.price) {
            for (int row = 0; row < 3; ++row)
                if (auto* l = ppReport1->findChild<ReportLabel*>(QStringLiteral("c%1t%2").arg(i).arg(row)))
                    l->Visible = !hide;
            if (c.field)
                ppReport1->Component<ReportDBText>(QStringLiteral("c%1").arg(i))->Visible = !hide;
        }
        ++i;
    }
    L("rate001")->Visible = !hide;
    // Of the summed fields "tprc" is the one price, so its sub-total and grand total go with the
    // column; quantities, cartons and volume stay visible.
    for (const char* t : {"g2tprc", "stprc"})
        ppReport1->Component<ReportDBCalc>(QString::fromLatin1(t))->Visible = !hide;
    // The rates of the advice's lines in one read.
    rates_.clear();
    // The fields are read by position: line number, then currency rate, then the line's own rate,
    // in the order advRateText expects. Changing the column order of "lineRates" would swap the
    // rates without any error. Clearing first keeps rates of a previously printed advice out of
    // this one.
    if (!rateFromRow) {
        ClientDataSet q;
        q.OpenWith(shpadvice_sql::sql("lineRates"), {p, n});
        for (q.First(); !q.Eof(); q.Next())
            rates_.insert(q.Fields(0)->AsInteger(), advRateText(q.Fields(1)->Value(), q.Fields(2)->Value()));
    }
    ClientDataSet sg;
    sg.OpenWith(shpadvice_sql::sql("signer"), {p, n});
    signer_ = sg.IsEmpty() || sg.Fields(0)->IsNull() ? QString() : sg.Fields(0)->AsString();
    ppReport1->Print();
}

// Three result sets are bound to pipelines: Query1 for the lines, ADOQuery1 for the summary per
// contract item and ADOQuery3 for the supplement. ADOQuery2, the sums per contract, has no
// pipeline; the contract footer searches it by hand. BitBtn10Click opens all four before printing.
void Tfrmshpadvice1::buildPreShippingPrint()
{
    auto* r = new Report(this, QStringLiteral("ppReport2"));
    ppReport2 = r;
    auto* pipe = new DataPipeline(r, QStringLiteral("ppDBPipeline2"));
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);
    r->Orientation = QPageLayout::Landscape;
    r->DocumentTitle = QStringLiteral("Pre-Shipping Advice");
    const double W = r->contentWidth();
    ReportBand* h = r->Header();
    h->Height = 40;
    auto hl = [h](const QString& name, const QString& caption, double l, double t, double w, QFont f = advArial(9)) {
        ReportLabel* x = h->addLabel(name, caption, l, t, w, 5);
        x->Font = f;
        return x;
    };
    hl(QStringLiteral("title"), QStringLiteral("Pre-Shipping Advice  "), 0, 0, W, advArial(14, true))->Alignment =
        TextAlign::Center;
    hl(QStringLiteral("lref"), QStringLiteral("Shipping Advice Ref # :   "), 0, 9, 45);
    hl(QStringLiteral("shpno001"), QString(), 45, 9, 60);
    hl(QStringLiteral("lfty"), QStringLiteral("Factory :   "), 0, 15, 45);
    hl(QStringLiteral("fty001"), QString(), 45, 15, 60);
    hl(QStringLiteral("lexfty"), QStringLiteral("Ex-fty Date :   "), 110, 9, 30);
    hl(QStringLiteral("exfty001"), QString(), 140, 9, 40);
    hl(QStringLiteral("lcar"), QStringLiteral("Vehicle Number :   "), 110, 15, 30);
    hl(QStringLiteral("car001"), QString(), 140, 15, 40);
    hl(QStringLiteral("lprinted"), QStringLiteral("Printed On "), 215, 9, 22);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("printdate"), 237, 9, 40, 5);
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    hl(QStringLiteral("lpage"), QStringLiteral("Page "), 215, 15, 22);
    h->add<ReportSystemVariable>(QStringLiteral("pageno"), 237, 15, 20, 5)->VarType = ReportSystemVariable::PageNo;
    // One column of the lines. A "|" in the title starts a new level 4 lower. The unit is printed
    // behind the line's figure but not behind the totals, which use fmt alone. Unlike the
    // sub-report titles these are decoded as Latin-1, so a Chinese title here would need fromUtf8.
    struct PCol { const char* title; const char* field; double w; const char* fmt; const char* unit; };
    const PCol cols[] = {{"Item ", "sseq", 8, nullptr, nullptr},
                         {"Kesto Ref # ", "kesto", 16, nullptr, nullptr},
                         {"Manifest # ", "voyn", 10, nullptr, nullptr},
                         {"Project # ", "j_no", 16, nullptr, nullptr},
                         {"WO # ", "j2_job", 12, nullptr, nullptr},
                         {"Cust Style ", "cstyle", 18, nullptr, nullptr},
                         {"Color ", "acol", 9, nullptr, nullptr},
                         {"Kesto Qty ", "sqty", 16, "#,0", "pcs "},
                         {"NN Wt. ", "wght", 16, "0.0", "kgs "},
                         {"Contract No. ", "contractno", 22, nullptr, nullptr},
                         {"Contract|# |item# ", "con_seq", 10, nullptr, nullptr},
                         {"Name of Product ", "hsname", 28, nullptr, nullptr},
                         {"Export Custom|Qty", "bg_qty", 14, "#,0", nullptr},
                         {"N.N.W.|(KG)", "bg_wt", 14, "0.0", nullptr},
                         {"G.W.|(KG)", "bg_gw", 14, "0.0", nullptr},
                         {"Actual|Carton", "bg_c", 12, "#,0", nullptr},
                         {"# of  |pkgs ", "box", 12, "#,0", nullptr},
                         {"Volume | (CBM) ", "cbm", 14, "#,0.00;-#,0.00", nullptr},
                         {"Ship |Mode ", "shpm", 12, nullptr, nullptr}};
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    double x = 0;
    for (const PCol& c : cols) {
        const QStringList t = QString::fromLatin1(c.title).split(QLatin1Char('|'));
        for (int k = 0; k < t.size(); ++k)
            h->addLabel(QStringLiteral("t_%1_%2").arg(QLatin1String(c.field)).arg(k), t[k], x, 22 + k * 4, c.w, 4)->Font =
                advArial(7, true);
        QString fmt = c.fmt ? QString::fromLatin1(c.fmt) : QString();
        // The unit is appended as a quoted literal: "#,0" with "pcs " becomes "#,0 'pcs '", so
        // 1200 prints as "1,200 pcs ". Without the quotes its letters would be read as part of the
        // number format.
        if (c.unit)
            fmt += QStringLiteral(" '") + QString::fromLatin1(c.unit) + QLatin1Char('\'');
        ReportDBText* v = d->addDBText(QStringLiteral("d_") + QLatin1String(c.field), QString::fromLatin1(c.field), x, 0.5,
                                       c.w - 0.5, 4, fmt);
        v->Font = advArial(7);
        x += c.w;
    }
    h->add<ReportLine>(QStringLiteral("hline"), 0, 35, W, 0.5);
    const char* const sums[] = {"box", "cbm", "sqty", "wght", "bg_c", "bg_qty", "bg_wt", "bg_gw"};
    auto totals = [cols, sums, W](ReportBand* b, const QString& prefix, ReportGroup* reset, const QString& caption) {
        b->Height = 6;
        b->add<ReportLine>(prefix + QStringLiteral("line"), 0, 0, W, 0.3);
        b->addLabel(prefix + QStringLiteral("cap"), caption, 16, 1, 30, 4)->Font = advArial(7, true);
        // The position moves on for columns without a sum as well, which keeps each total under
        // its column: "sqty" lands at 89 after the seven columns before it. The order of the names
        // in sums does not matter.
        double at = 0;
        for (const PCol& c : cols) {
            for (const char* s : sums)
                if (QByteArray(c.field) == s) {
                    auto* calc = b->add<ReportDBCalc>(prefix + QString::fromLatin1(s), at, 1, c.w - 0.5, 4);
                    calc->DataField = QString::fromLatin1(s);
                    calc->DisplayFormat = c.fmt ? QString::fromLatin1(c.fmt) : QString();
                    calc->ResetGroup = reset;
                    calc->Font = advArial(7, true);
                }
            at += c.w;
        }
    };
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq1"));
    g->Header()->Height = 0;
    totals(g->Footer(), QStringLiteral("g"), g, QStringLiteral("Sub-total: "));
    g->Footer()->addDBText(QStringLiteral("gshpm"), QStringLiteral("shpm"), 52, 1, 20, 4)->Font = advArial(7);
    ReportBand* s = r->Summary();
    totals(s, QStringLiteral("s"), nullptr, QStringLiteral("Grand total: "));
    // Set after totals, which leaves the band at 6. The two sub-reports start at 8 and 20 and are
    // each 10 high before they grow.
    s->Height = 40;

    // Summary per contract item, grouped by contract with the contract's sums.
    auto* sub1 = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 8, W, 10);
    Report* sr = sub1->SubReport();
    auto* p1 = new DataPipeline(sr, QStringLiteral("ppDBPipeline3"));
    p1->setDataSet(ADOQuery1);
    sr->setPipeline(p1);
    ReportBand* st = sr->Title();
    st->Height = 14;
    st->addLabel(QStringLiteral("ys_title"), QStringLiteral("Summary:- "), 0, 0, 40, 4)->Font = advArial(8, true);
    // The widths decide where the contract sums below must stand, and those positions are written
    // out by hand. After changing a width here, correct the "at" values in sumCols for the columns
    // to its right.
    const SCol ys[] = {{"Contract No. ", "contractno", 24, nullptr}, {"Name of Product ", "hsname", 30, nullptr},
                       {"Contract item# ", "con_seq", 14, nullptr},  {"Actual Qty ", "SQTY", 14, "#0"},
                       {"Actual NNW ", "wght", 14, "0.0"},          {"# of  |pkgs ", "BOX", 12, "#0"},
                       {"Volume | (CBM) ", "CBM", 14, "#,0.00"},    {"計量 |單位 ", "WUNIT", 10, nullptr},
                       {"報價單價 ", "UNITPX", 16, "#0.00;-#0.00"},  {"貨價 ", "TTLPX", 18, "#0.00;-#0.00"},
                       {"申報要素 (No. of elements)", "bg_ys", 52, nullptr}, {"合同凈重 |(每件)", "ht_wt", 16, "0.0000"},
                       {"合同 |總凈重 ", "ht_twt", 16, "0.0"},        {"% ", "ht_diff", 12, "0.00"}};
    advSubColumns(st, sr->Detail(), QStringLiteral("ys_"), ys, "bg_ys");
    ReportGroup* sg = sr->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("contractno"));
    sg->Header()->Height = 0;
    ReportBand* sgf = sg->Footer();
    sgf->Height = 5;
    // The contract's row of the sums per contract.
    struct SumCol { const char* field; double at; const char* fmt; };
    // "at" is the left edge of the same column in ys: "con_seq" stands at 24 + 30 = 54 and "TTLPX"
    // at 148, the sum of the nine widths before it.
    const SumCol sumCols[] = {{"con_seq", 54, "0"},   {"SQTY", 68, "#0"},     {"wght", 82, "0.0"},
                              {"BOX", 96, "#0"},      {"CBM", 108, "#,0.00"}, {"TTLPX", 148, "#0.00;-#0.00"},
                              {"ht_twt", 234, "0.0"}, {"ht_diff", 250, "0.00"}};
    for (const SumCol& c : sumCols)
        sgf->addLabel(QStringLiteral("yss_") + QLatin1String(c.field), QString(), c.at, 0.5, 16, 4)->Font = advArial(7, true);
    // Fills the footer labels from the ADOQuery2 row with the same contract number as the
    // pipeline's current row. sumCols is captured by copy because the handler runs long after this
    // function has returned; a reference to the local array would dangle by then.
    sgf->BeforePrint = [this, sr, p1, sumCols] {
        const QString contract = p1->Value(QStringLiteral("contractno")).toString();
        for (ADOQuery2->First(); !ADOQuery2->Eof(); ADOQuery2->Next())
            if (ADOQuery2->FieldByName(QStringLiteral("contractno"))->AsString() == contract)
                break;
        // Leaving the loop by break, even on the last row, keeps Eof false; running through
        // without a match sets it. A contract without a sums row, or a null sum, prints blank, so
        // figures of the previous contract never remain in the labels.
        const bool found = !ADOQuery2->Eof();
        for (const SumCol& c : sumCols) {
            auto* l = sr->Component<ReportLabel>(QStringLiteral("yss_") + QLatin1String(c.field));
            Field* f = found ? ADOQuery2->FieldByName(QLatin1String(c.field)) : nullptr;
            l->Caption = f && !f->IsNull() ? FormatFloat(QString::fromLatin1(c.fmt), f->AsFloat()) : QString();
        }
    };
    ReportBand* ss = sr->Summary();
    ss->Height = 5;
    for (const SumCol& c : sumCols) {
        // Item numbers and percentages of different contracts do not add up to a useful figure, so
        // these two columns have no grand total. The others are summed from the item rows, not
        // from ADOQuery2.
        if (QByteArray(c.field) == "con_seq" || QByteArray(c.field) == "ht_diff")
            continue;
        auto* calc = ss->add<ReportDBCalc>(QStringLiteral("yst_") + QLatin1String(c.field), c.at, 0.5, 16, 4);
        calc->DataField = QString::fromLatin1(c.field);
        calc->DisplayFormat = QString::fromLatin1(c.fmt);
        calc->Font = advArial(7, true);
    }

    // Supplement: one row per advice line with its contract item.
    auto* sub2 = s->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 20, W, 10);
    // The summary above grows with its rows. Tied to it, the supplement moves down by the same
    // amount; its own position of 20 alone would let the two print over each other.
    sub2->ShiftRelativeTo = sub1;
    Report* pr = sub2->SubReport();
    auto* p2 = new DataPipeline(pr, QStringLiteral("ppDBPipeline4"));
    p2->setDataSet(ADOQuery3);
    pr->setPipeline(p2);
    ReportBand* pt = pr->Title();
    pt->Height = 14;
    pt->addLabel(QStringLiteral("sp_title"), QStringLiteral("Supplement:- "), 0, 0, 40, 4)->Font = advArial(8, true);
    const SCol sup[] = {{"Project# ", "j_no", 18, nullptr},     {"WO #", "j2_job", 14, nullptr},
                        {"Cust Style ", "cstyle", 20, nullptr}, {"HS Code ", "hscode", 20, nullptr},
                        {"Contract No. ", "contractno", 24, nullptr}, {"Contract |Item# ", "con_seq", 12, nullptr},
                        {"Kesto Qty ", "sqty", 14, "#,0"},      {"NN Wt. ", "wght", 18, "#0.0;-#0.0 'kgs '"},
                        {"申報要素 (No. of elements)", "remarks", 70, nullptr}, {"Style No. ", "styleno", 24, nullptr},
                        {"Name of Product ", "hsname", 40, nullptr}};
    advSubColumns(pt, pr->Detail(), QStringLiteral("sp_"), sup, "remarks");
    ReportBand* ps = pr->Summary();
    ps->Height = 14;
    ps->addLabel(QStringLiteral("sign1"), QStringLiteral("船務同事查核:      "), 0, 4, 60, 4)->Font = advArial(8);
    ps->addLabel(QStringLiteral("sign2"), QStringLiteral("船務主管復核:      "), 90, 4, 60, 4)->Font = advArial(8);
    ps->addLabel(QStringLiteral("sign3"), QStringLiteral("報關人員復核:      "), 180, 4, 60, 4)->Font = advArial(8);
}

// Pre-shipping advice: the customers' FOB percent onto the lines, the customs
// values recomputed, the maker's copy of the advice replaced, then the
// summary and supplement read from the maker's procedures.
void Tfrmshpadvice1::BitBtn10Click()
{
    // The order matters: the percents go onto the lines before "customsFigures" runs, Query1 is
    // reopened after it so that the print shows the new values, and the maker's copies are
    // replaced before the three procedures are read. The empty check comes last, so an advice
    // without lines prints nothing although the statements before it have run.
    WaitCursor wait;
    BitBtn1Click();
    const QString p = plant(), n = number();
    // One update per row of the percent list, limited to this plant and advice. The parameters are
    // positional: percent, plant, number, customer.
    AdoQuery pct;
    pct.OpenWith(customs_sql::sql("effectivePercents"));
    ClientDataSet w;
    for (pct.First(); !pct.Eof(); pct.Next())
        w.ExecuteWith(customs_sql::sql("applyPercent"),
                      {pct.FieldByName(QStringLiteral("pcent"))->AsFloat(), p, n,
                       pct.FieldByName(QStringLiteral("cust"))->AsString()});
    w.ExecuteWith(shpadvice_sql::sql("customsFigures"), {p, n});
    Query1->OpenWith(shpadvice_sql::sql("lines"), {p, n});
    ReplaceMakerAdviceCopies({{p, n}});
    ADOQuery1->OpenWith(shpadvice_sql::sql("preYs"), {p, n});
    ADOQuery2->OpenWith(shpadvice_sql::sql("preYsSum"), {p, n});
    advFillHeader(ppReport2, p, n);
    ADOQuery3->OpenWith(shpadvice_sql::sql("preLines"), {p, n});
    if (Query1->IsEmpty())
        return;
    ppReport2->Print();
}

// Export of the lines (by colour; "This Month": every advice of the plant
// whose actual ex-fty date lies in this advice's month) or of the merged rows.
void Tfrmshpadvice1::BitBtn5Click()
{
    const QString p = plant(), n = number();
    if (CheckBox1->isChecked()) {
        ClientDataSet h;
        h.OpenWith(shpadvice_sql::sql("printHeader"), {p, n});
        // Year and month of the actual ex-fty date, for example 2024 and 3 for 2024/03/15. Without
        // a date both stay 0, which is no calendar month, so the "This Month" export then finds no
        // advice. The other exports do not use them.
        int y = 0, m = 0;
        if (!h.IsEmpty() && !h.FieldByName(QStringLiteral("exfty"))->IsNull()
            && !IsEmptyDate(h.FieldByName(QStringLiteral("exfty"))->AsDate())) {
            y = h.FieldByName(QStringLiteral("exfty"))->AsDate().year();
            m = h.FieldByName(QStringLiteral("exfty"))->AsDate().month();
        }
        // The condition put into the SQL text and the parameter list belong together: the month
        // filter needs plant, year and month, the single advice needs plant and number. Change one
        // and the other has to follow.
        if (CheckBox3->isChecked())
            Query3->OpenWith(shpadvice_sql::sql("exportLines").arg(QStringLiteral("and f_year(b.exfty)=:x2 and "
                                                                                  "f_month(b.exfty)=:x3 ")),
                             {p, y, m});
        else
            Query3->OpenWith(shpadvice_sql::sql("exportLines").arg(QStringLiteral("and a.shpno=:x2 ")), {p, n});
    } else {
        // Runs the same merge as the preview before reading, so the export does not depend on a
        // preview having been made.
        Query3->ExecuteWith(shpadvice_sql::sql("mergeColours"), {p, n});
        Query3->OpenWith(shpadvice_sql::sql("exportMerged"), {p, n});
    }
    const QString file = SaveFileDialog(this, QStringLiteral("Save"), QStringLiteral("Excel File (*.xls)|*.xls|Any file (*.*)|*.*"),
                                        QString(), QStringLiteral("*.xls"));
    // Cancelling the dialog ends here without a message; the queries, and the merge if chosen,
    // have already run.
    if (file.isEmpty())
        return;
    QString error;
    if (!ExportDataSetToXlsx(Query3, file, {}, &error))
        ShowMessage(error);
}

// The declaration elements of the advice from the maker's procedure.
void Tfrmshpadvice1::BitBtn11Click()
{
    // Replaces the maker's copy first, as BitBtn10Click does, because "preLines" is read from the
    // maker's side. It does not apply the percents or run "customsFigures", so the sheet shows the
    // values as they were last stored.
    WaitCursor wait;
    const QString p = plant(), n = number();
    ReplaceMakerAdviceCopies({{p, n}});
    AdoQuery q;
    q.OpenWith(shpadvice_sql::sql("preLines"), {p, n});
    const QString file = SaveFileDialog(this, QStringLiteral("Save"), QStringLiteral("Excel File (*.xls)|*.xls|Any file (*.*)|*.*"),
                                        QString(), QStringLiteral("xls"), n + QStringLiteral("總表.xls"));
    if (file.isEmpty())
        return;
    // The sheet's captions and columns, in order, over the procedure's rows.
    struct ECol { const char* title; const char* field; const char* fmt; };
    // "wght" appears twice on purpose of the layout, as quantity in kilograms and as net weight.
    // That works because cells are addressed by position and not by field name. The "\n" in a
    // title is a line break inside the caption.
    const ECol cols[] = {{"单据号", "shpno", nullptr},        {"出厂日期", "exfty", nullptr},
                         {"境外收货人", "shr", nullptr},      {"序号\n(归并号)", "con_seq", nullptr},
                         {"商品名称", "hsname", nullptr},     {"申报要素", "remarks", nullptr},
                         {"目的国", "c_name", nullptr},       {"数量\n(库存单位)", "sqty", nullptr},
                         {"库存\n单位", "unit", nullptr},     {"数量(计量单位)\n- 千克", "wght", "0.00"},
                         {"币制", "curr", nullptr},           {"单价(手册)", "unitpx", "0.00"},
                         {"总价", "ttlpx", "0.00"},           {"箱数", "box", nullptr},
                         {"净重", "wght", "0.00"},            {"毛重", "mz", "0.00"},
                         {"手册号", "contractno", nullptr}};
    // All rows are collected before the file is written. A null becomes an empty variant, not 0.
    // Columns with a format are passed on as text, so 12.5 goes out as "12.50"; the rest keep the
    // type the field delivers.
    QList<QVariantList> data;
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList row;
        for (const ECol& c : cols) {
            Field* f = q.FieldByName(QLatin1String(c.field));
            if (f->IsNull())
                row << QVariant();
            else if (c.fmt)
                row << FormatFloat(QString::fromLatin1(c.fmt), f->AsFloat());
            else
                row << f->Value();
        }
        data << row;
    }
    // Built from the same table as the rows, so column n here and value n in a row always belong
    // together.
    std::vector<ExportColumn> ecols;
    for (const ECol& c : cols) {
        ExportColumn e;
        e.title = QString::fromUtf8(c.title);
        e.fieldName = QString::fromLatin1(c.field);
        e.kind = ExportFieldKind::Other;
        ecols.push_back(e);
    }
    // Presents the collected rows to the workbook writer as a forward cursor. It holds just a
    // pointer to data, which must live until WriteGridWorkbook returns. The cell methods do not
    // check the index, so they may be called only while eof is false.
    struct Rows : ExportRows {
        const QList<QVariantList>* d;
        int i = 0;
        void first() override { i = 0; }
        bool eof() const override { return i >= d->size(); }
        void next() override { ++i; }
        QString displayText(int c) const override { return FormatVariant((*d)[i][c]); }
        QVariant value(int c) const override { return (*d)[i][c]; }
    } er;
    er.d = &data;
    GridExportOptions o;
    o.titleRows = false;
    QString error;
    // The workbook is written as xlsx while the dialog proposes xls, so an "x" is added: "a.xls"
    // becomes "a.xlsx". The test ignores case, and a name with a different ending, "a.xlsx"
    // included, is used as typed.
    QString path = file;
    if (path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        path += QLatin1Char('x');
    if (!WriteGridWorkbook(path, ecols, 0, er, QString(), QString(), &error, nullptr, o))
        ShowMessage(error);
}
