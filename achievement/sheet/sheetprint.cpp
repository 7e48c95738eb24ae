/*
 * Prints the ledger sheet on landscape pages: a header with the QN's identification, one line per
 * day of the form's Query1, and a summary with averages, totals, the projected end and notes. The
 * layout is built once, in the constructor. Each print() then fixes the mode, collects the summary
 * texts, notes and day projections through Query3, copies them into the labels and memos by name,
 * and binds the mode's fields before the report runs. While it runs, detail() fills the computed
 * cells of each day and summary() sets colours. Component names are therefore the link between the
 * layout, the collected texts and the handlers.
 */
#include "achievement/sheet/sheetprint.h"

#include "achievement/sheet/Tfrmzktd.h"
#include "achievement/sheet/qntracking.h"
#include "achievement/sheet/sheet_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/data/runstamp.h"

#include <QDate>
#include <QLabel>
#include <cmath>

namespace {

// The day zero of Delphi dates. Day lines dated on or before it count as undated, and the end
// comparison uses it for a missing date.
const QDate kSheetZero(1899, 12, 30);
// Latin texts only: the Arial face (its digits stay text in the PDF).
const QString kSheetFont = QStringLiteral("Arial");

// A day-line column: its heading words (stacked), field (915, 850) or none
// for a caption the detail handler sets, display format and width.
struct SheetDayCol {
    // Forms the names of the column's parts, such as d_csect for the day cell, ave_eff1 or
    // subcalc_csect, so a rename must follow into the lists and handlers that use it.
    const char* name;
    // Split at the bars into levels from top to bottom; an empty piece leaves its level blank, so
    // "|Curr (Net)" prints one level down, beneath a heading that starts in a column to its left.
    const char* heading;
    const char* field;
    // Null when both modes read the same field; bindMode() passes over such columns.
    const char* field850;
    const char* format;
    double width;
};
// The order here is the print order from left to right, and the index of an entry is also its
// column number in the grid made by build().
const SheetDayCol kDayCols[] = {
    {"date1", "Date|Def", "DATE1", nullptr, "yy/MM/dd", 10},
    {"dt1", "Date|Curr", "DT1", nullptr, "yy/MM/dd", 10},
    {"xjs", "Each|Sect|O/P", "XJS", nullptr, "#,0.00", 8},
    {"psect", "Total Sect Hr|Opt Perf|Def (Gr)", "PSECT", nullptr, "#,0.0", 8},
    {"na", "|aDef (Gr)", nullptr, nullptr, "", 7},
    {"csect", "|Curr (Net)", "CSECT", "CSECT_SP", "#,0.0", 8},
    {"lflag1", "Line Work|(Opt Perf)|Def", "LFLAG1", nullptr, "0.0", 6},
    {"shjs", "|CL Sect|Hr", "SHJS", nullptr, "#,0.00", 8},
    {"flags", "1st Sect", "FLAGS", nullptr, "", 4},
    {"lst", "Start", "LST", nullptr, "", 3},
    {"ksjs", "Time", "KSJS", nullptr, "#,0.0", 6},
    {"lst1", "Last Sect|End", "LST1", nullptr, "", 3},
    {"ksjs1", "|Time", "KSJS1", nullptr, "#,0.0", 6},
    {"zktd", "CCL|Sect Hr", "ZKTD", nullptr, "#,0.00", 8},
    {"sclhjs", "Curr|Behind|Sect Hr", "SCLHJS", nullptr, "#,0.00", 8},
    {"qyjs", "Curr|Ahead|Sect Hr", "QYJS", nullptr, "#,0.00", 8},
    {"lstr", "Def (On-Std)|Work Force", "LSTR", nullptr, "#,0.00", 9},
    {"trs", "|Mc Qty", "TRS", nullptr, "#,0.00", 8},
    {"sjrs", "Curr (excl BN)|Work Force", "SJRS", nullptr, "#,0.00", 9},
    {"sjyc", "|Mc Qty", "SJYC", nullptr, "#,0.00", 8},
    {"wfdiff", "Work|Force|Diff", nullptr, nullptr, "", 8},
    {"mcdiff", "Mc|Diff", nullptr, nullptr, "", 7},
    {"pqty", "Def O/P|(GA)", "PQTY", nullptr, "#,0", 8},
    {"adefqty", "aDef O/P|(GA)", nullptr, nullptr, "", 8},
    {"aqty", "Curr O/P|(NoT)", "AQTY", "AQTY_SP", "#,0", 8},
    {"diff1", "Diff", nullptr, nullptr, "", 6},
    {"aqty1", "Curr O/P|(CsT)", "AQTY1", "AQTY1_SP", "#,0", 8},
    {"diff", "O/P|Total", "DIFF", "DIFF_SP", "#,0", 8},
    {"diff2", "Diff", nullptr, nullptr, "", 6},
    {"ceot", "Chase Time|Sect Hr|Used", "CEOT", "CEOT_SP", "#,0.00", 8},
    {"zhjs", "|Chase back", "ZHJS", nullptr, "#,0.00", 8},
    {"dbxl", "|Eff %", nullptr, nullptr, "", 7},
    {"eff1", "Line's Time|Eff %|Def", "EFF1", nullptr, "#,0.00", 8},
    {"adefeff", "|aDef", nullptr, nullptr, "", 7},
    {"eff2", "|Curr", "EFF2", "EFF2_SP", "#,0.00", 8},
    {"cfm", "Cfm", nullptr, nullptr, "", 5},
};
constexpr int kDayColCount = int(std::size(kDayCols));
// Columns the sub-total line sums (the mode's columns) and the TTL line sums.
const char* const kSheetSubTotals[] = {"csect", "zktd", "sclhjs", "qyjs", "aqty", "aqty1", "diff", "ceot", "zhjs"};
const char* const kSheetTotals[] = {"psect", "shjs", "pqty"};

// Gives the position of a column by name, or -1 when there is none. The callers use the result as
// an index straight away, so the names they pass must be in kDayCols.
int dayColIndex(const char* name)
{
    for (int i = 0; i < kDayColCount; ++i)
        if (qstrcmp(kDayCols[i].name, name) == 0) return i;
    return -1;
}

// A null average, as when no day has sections, prints as 0.00.
QString sheetTwo(const QVariant& v) { return FormatFloat(QStringLiteral("0.00"), v.isNull() ? 0.0 : v.toDouble()); }

} // namespace

// The form is both the source of the data and the Qt parent, so this object is deleted with it and
// f_ stays usable for as long as the object lives in the normal way.
LedgerSheetPrint::LedgerSheetPrint(Tfrmzktd* form) : QObject(form), f_(form)
{
    build();
}

// Lays out the bands without reading data. The mode is not known yet, so the day cells and sums
// start on the fields of the 915 mode and bindMode() sets them again before each print.
void LedgerSheetPrint::build()
{
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSet(f_->Query1);
    Report* r = new Report(this, QStringLiteral("ppReport1"));
    ppReport1 = r;
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // The page text needs the total number of pages, which is known only after a first pass over
    // the report.
    r->Passes = PassSetting::TwoPass;
    r->setPipeline(pipe);
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand1"));
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    r->setBandName(BandKind::Footer, QStringLiteral("ppFooterBand1"));

    // AutoSize is off so that a label keeps the width it was given and its alignment works within
    // that width. The height follows the type size: 6 pt gives 4, 12 pt gives 7.
    auto label = [](ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                    double pt, bool bold = false, TextAlign a = TextAlign::Left) {
        ReportLabel* l = b->addLabel(name, caption, x, y, w, pt / 2 + 1);
        l->Font = QFont(kSheetFont);
        l->Font.setPointSizeF(pt);
        l->Font.setBold(bold);
        l->Alignment = a;
        l->AutoSize = false;
        return l;
    };

    std::vector<BandColumn> cols;
    // A column without a field gets an empty field name here. The last value is false for the two
    // dates and for flags, lst and lst1, and true for the rest.
    for (const SheetDayCol& c : kDayCols)
        cols.push_back({c.field ? QString::fromLatin1(c.field) : QString(), c.width, QString::fromLatin1(c.format),
                        c.format[0] != 'y' && qstrcmp(c.name, "flags") && qstrcmp(c.name, "lst") && qstrcmp(c.name, "lst1")});
    const double page = r->contentWidth();
    // Headings, day cells and summary figures all take their left edge and width from this one
    // grid, which keeps every figure under its heading.
    BandColumns grid(cols, page);
    ColumnLook look;
    look.pointSize = 6;
    look.height = 3.2;

    // Header: title, printed on, page, the QN's identification and the headings.
    ReportBand* h = r->Header();
    h->Height = 33;
    label(h, QStringLiteral("title"),
          QStringLiteral("Talvex  ----  QN Goal Achievement Indicator(Sewing Workshop) - Ledger Sheet"), 0, 0, 192, 12, true);
    label(h, QStringLiteral("testmark"), QString(), 193, 0, 25, 12, true);
    label(h, QStringLiteral("h_printed"), QStringLiteral("Printed On"), 225, 0, 16, 7);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printedOn"), 241, 0, 43, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy/mm/dd hh:nn");
    when->Font = QFont(kSheetFont);
    when->Font.setPointSizeF(7);
    label(h, QStringLiteral("h_page"), QStringLiteral("Page"), 225, 4, 16, 7);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("pageNo"), 241, 4, 43, 4);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    pg->DisplayFormat = QStringLiteral("%1 of %2");
    pg->Font = QFont(kSheetFont);
    pg->Font.setPointSizeF(7);
    const struct {
        const char* caption;
        const char* name;
        double x, w;
    } ident[] = {{"Factory", "tplant", 0, 12}, {"Workshop", "tshop", 22, 10}, {"Line", "pline", 44, 12},
                 {"Project", "j_no", 66, 24}, {"Cust Style", "cstyle", 104, 34}, {"QN#", "qn", 148, 42}};
    // A caption longer than five letters gets 14 of room and a shorter one 8: the value of Project
    // starts at 66 + 14 = 80, that of Line at 44 + 8 = 52. The value labels bear the names that
    // print() fills in.
    for (const auto& i : ident) {
        label(h, QStringLiteral("h_") + QLatin1String(i.name), QString::fromLatin1(i.caption), i.x, 12, 12, 8, true);
        label(h, QLatin1String(i.name), QString(), i.x + (qstrlen(i.caption) > 5 ? 14 : 8), 12, i.w, 8, true);
    }
    label(h, QStringLiteral("pickedQty"), QString(), 196, 8, 88, 8, true);
    label(h, QStringLiteral("plannedQty"), QString(), 196, 12, 88, 8, true);
    auto* box = h->add<ReportShape>(QStringLiteral("headBox"), 0, 17, page, 15.5);
    box->PenWidthMm = 0.2;
    // Levels are 3.5 apart from 18 down, so "Each|Sect|O/P" prints at 18, 21.5 and 25. The head
    // box reaches 32.5, which leaves room for a fourth level, whose label would run from 28.5 to
    // 32.5.
    for (int i = 0; i < kDayColCount; ++i) {
        const QStringList words = QString::fromLatin1(kDayCols[i].heading).split(QLatin1Char('|'));
        for (int k = 0; k < words.size(); ++k)
            if (!words[k].isEmpty()) {
                ReportLabel* l = label(h, QStringLiteral("h%1_%2").arg(kDayCols[i].name).arg(k), words[k], grid.left(i),
                                       18 + 3.5 * k, grid.width(i), 6, false, TextAlign::Center);
                l->WordWrap = false;
            }
    }

    // Day line.
    ReportBand* d = r->Detail();
    d->Height = 3.6;
    for (int i = 0; i < kDayColCount; ++i) {
        const SheetDayCol& c = kDayCols[i];
        const QString name = QStringLiteral("d_") + QLatin1String(c.name);
        // The confirmation is drawn as a check box bound to CFM here, although the table gives the
        // column no field, and the text cell is skipped.
        if (qstrcmp(c.name, "cfm") == 0) {
            auto* cb = d->add<ReportCheckBox>(name, grid.left(i) + 1, 0.2, 3, 3);
            cb->DataField = QStringLiteral("CFM");
            continue;
        }
        ReportComponent* t = grid.addText(d, size_t(i), name, look);
        t->Font = QFont(kSheetFont);
        t->Font.setPointSizeF(6);
        // Only columns without a field come out as labels. detail() writes their captions for
        // every day, except na, whose fixed text is set here once.
        if (auto* l = qobject_cast<ReportLabel*>(t)) {
            l->AutoSize = false;
            l->Alignment = TextAlign::Right;
            if (qstrcmp(c.name, "na") == 0) l->Caption = QStringLiteral("  na     ");
        }
    }
    // Runs before each day line prints, while Query1 stands on that day.
    d->BeforePrint = [this] { detail(); };

    // Summary.
    ReportBand* s = r->Summary();
    s->Height = 120;
    // Places an empty label beneath a day column; its text arrives later from texts_ under the
    // same name.
    auto under = [&](const QString& name, const char* col, double y, double pt = 6, bool bold = false) {
        const int i = dayColIndex(col);
        return label(s, name, QString(), grid.left(i), y, grid.width(i), pt, bold, TextAlign::Right);
    };
    // Sums a field over the printed rows beneath its column. The column must have a field, which
    // holds for all names in kSheetSubTotals and kSheetTotals.
    auto calc = [&](const QString& name, const char* col, double y) {
        const int i = dayColIndex(col);
        auto* c = s->add<ReportDBCalc>(name, grid.left(i), y, grid.width(i), 3.2);
        c->DataField = QString::fromLatin1(kDayCols[i].field);
        c->DisplayFormat = QString::fromLatin1(kDayCols[i].format);
        c->Alignment = TextAlign::Right;
        c->Font = QFont(kSheetFont);
        c->Font.setPointSizeF(6);
        return c;
    };
    s->add<ReportLine>(QStringLiteral("s_line"), 0, 0.3, page, 0.1);
    label(s, QStringLiteral("s_wave"), QStringLiteral("W/Ave"), 0, 1, 10, 6, true);
    label(s, QStringLiteral("asAt1"), QString(), 10, 1, 30, 6);
    for (const char* c : {"lstr", "trs", "sjrs", "sjyc", "wfdiff", "mcdiff", "dbxl", "eff1", "eff2"})
        under(QStringLiteral("ave_") + QLatin1String(c), c, 1);
    label(s, QStringLiteral("s_sub"), QStringLiteral("Sub-total "), 0, 4.5, 10, 6, true);
    label(s, QStringLiteral("asAt2"), QString(), 10, 4.5, 30, 6);
    // These sub-totals are texts from collect(), because psect, shjs and pqty count there only for
    // days with current sections. The TTL line below sums the same three columns over all printed
    // days, so the two lines can differ.
    for (const char* c : {"psect", "shjs", "pqty", "diff1", "diff2"}) under(QStringLiteral("sub_") + QLatin1String(c), c, 4.5);
    for (const char* c : kSheetSubTotals) calc(QStringLiteral("subcalc_") + QLatin1String(c), c, 4.5);
    label(s, QStringLiteral("s_ttl"), QStringLiteral("TTL"), 0, 8, 10, 6, true);
    for (const char* c : kSheetTotals) calc(QStringLiteral("ttlcalc_") + QLatin1String(c), c, 8);

    // Figure line and next-day line.
    double x = 0;
    // Puts a caption and its value side by side and moves x past both, so setting x to 0 starts a
    // new line. On the first line the pairs start at 0, 42, 88 and 154. A value width of 0 makes a
    // title that takes no space for a value.
    auto pair = [&](const QString& name, const QString& caption, double y, double wc, double wv, double pt = 7,
                    bool bold = false) {
        label(s, QStringLiteral("c_") + name, caption, x, y, wc, pt, bold);
        label(s, name, QString(), x + wc, y, wv, 7);
        x += wc + wv;
    };
    pair(QStringLiteral("exCurr"), QStringLiteral("Ex-Fty Date - Curr Diff:"), 13, 30, 12);
    pair(QStringLiteral("exLocked"), QStringLiteral("Ex-Fty Date - Locked Diff:"), 13, 32, 14);
    pair(QStringLiteral("pastGross"), QStringLiteral("Past Gross Sect Hr Diff:"), 13, 30, 36);
    pair(QStringLiteral("endTime"), QStringLiteral("Curr last sect end time/date:"), 13, 36, 40);
    x = 0;
    pair(QStringLiteral("zodaTitle"), QStringLiteral("Zoda day QN GAI: "), 18, 26, 0, 7, true);
    pair(QStringLiteral("zodaPqty"), QStringLiteral("Def O/P (GA) : "), 18, 20, 14);
    pair(QStringLiteral("zodaAqty1"), QStringLiteral("aDef O/P (GC) :"), 18, 20, 14);
    pair(QStringLiteral("zodaCt2"), QStringLiteral("aDef Used Chase Time Sect Hr :     "), 18, 42, 26);
    x = 0;
    pair(QStringLiteral("exFty"), QStringLiteral("Ex-fty Date: "), 22.5, 17, 0);
    pair(QStringLiteral("qnOrg"), QStringLiteral("QN Org.:"), 22.5, 12, 20);
    pair(QStringLiteral("rwoDate"), QStringLiteral("RWO:"), 22.5, 8, 20);
    pair(QStringLiteral("sewingCt"), QStringLiteral("Sewing CT (Working Days): "), 22.5, 34, 12);

    // Tracking record, legend and notepads.
    auto memo = [&](const QString& name, double mx, double y, double w, double pt) {
        auto* m = s->add<ReportMemo>(name, mx, y, w, 4);
        m->Font = QFont(kSheetFont);
        m->Font.setPointSizeF(pt);
        m->Stretch = true;
        m->KeepTogether = false;
        return m;
    };
    ReportMemo* tracking = memo(QStringLiteral("ppMemo6"), 0, 27, 180, 8);
    auto* legend = s->add<ReportRichText>(QStringLiteral("ppRichText1"), 0, 40, page, 10);
    // The tracking text has no fixed length; the legend moves down as that memo grows.
    legend->ShiftRelativeTo = tracking;
    legend->Stretch = false;
    legend->AddRun(QStringLiteral("TIP"), Qt::black, true);
    legend->AddLineBreak();
    legend->AddRun(QStringLiteral("Start/End Time   s:- actual start sect time   z:- default last sect end time   "
                                  "x:- actual last sect end time   c:- current last sect end time"));
    legend->AddLineBreak();
    legend->AddRun(QStringLiteral("QN transit Process flag code   E: Picked & T1 is completed. H: Sewn & T2 is completed"));
    const struct {
        const char* name;
        const char* caption;
        int column;
    } pads[] = {{"notesProject", "Notepad for project : - ", 0}, {"notesQn", "Notepad for QN : - ", 1},
                {"notesRwo", "Notepad for RWO : - ", 0},         {"notesGai", "Notepad for GAI : - ", 1},
                {"notesStart", "Notepad for reason of FTY start date difference : - ", 0}};
    // Holds, for the left and the right column, the component that the next notepad must stay
    // below. Both start at the legend, and each memo then takes its place, so a long notepad
    // pushes down only its own column.
    ReportComponent* above[2] = {legend, legend};
    double y = 52;
    for (const auto& p : pads) {
        const double px = p.column ? page / 2 : 0;
        ReportLabel* c = label(s, QStringLiteral("c_") + QLatin1String(p.name), QString::fromLatin1(p.caption), px, y, 90, 7, true);
        c->ShiftRelativeTo = above[p.column];
        ReportMemo* m = memo(QLatin1String(p.name), px, y + 4, page / 2 - 2, 7);
        m->ShiftRelativeTo = above[p.column];
        above[p.column] = m;
        // y advances after a right-hand pad, so pads pair up in rows: project and QN at 52, RWO
        // and GAI at 62, and the start reasons alone at 72.
        if (p.column) y += 10;
    }
    s->BeforePrint = [this] { summary(); };
}

// Sets the field for either mode, not just for 850, because the same report object is printed
// again after the form's mode may have changed. It must run before Print().
void LedgerSheetPrint::bindMode()
{
    Report* r = ppReport1;
    for (const SheetDayCol& c : kDayCols) {
        if (!c.field850) continue;
        const QString field = QString::fromLatin1(spe_ ? c.field850 : c.field);
        r->Component<ReportDBText>(QStringLiteral("d_") + QLatin1String(c.name))->DataField = field;
        // Some columns with two fields, eff2 for one, have no sum in the summary, so a missing
        // calculator is normal here.
        if (auto* calc = r->findChild<ReportDBCalc*>(QStringLiteral("subcalc_") + QLatin1String(c.name)))
            calc->DataField = field;
    }
}

// Reads all that the sheet prints outside its bound fields. The reads share Query3 one after
// another, so each result is closed, and anything needed later is copied out, before the next one
// opens. Query1 must stand on the first row, as the keys of the notepads come from the current
// row. The results go to texts_, notes_ and projections_, plus endDays_ for the colour of the end
// time.
void LedgerSheetPrint::collect()
{
    using namespace sheet_sql;
    ClientDataSet& q = *f_->Query3;
    ClientDataSet& rows = *f_->Query1;
    const QString line = f_->line();
    const int seq = f_->seq();
    const QVariantList qn = {line, seq};
    texts_.clear();
    notes_.clear();
    projections_.clear();
    // One stamp marks this run's rows on the server, both for the next day's goal and for the
    // tracking events, so each read finds what this run recorded.
    stamp_ = NewRunStamp();

    // Quantities and the QN's dates.
    q.OpenWith(sql("cfmd"), qn);
    // Without a confirmed row the picked quantity stays blank, and the planned one comes from
    // scqty further down.
    const bool confirmed = !q.IsEmpty() && q.Fields(0)->AsBoolean();
    q.Close();
    double picked = 0, planned = 0;
    if (confirmed) {
        q.OpenWith(sql("lwoTotals"), qn);
        if (!q.IsEmpty()) {
            picked = q.FieldByName(QStringLiteral("q2"))->AsFloat();
            planned = q.FieldByName(QStringLiteral("q3"))->AsFloat();
        }
        q.Close();
    }
    q.OpenWith(sql("qnFigures"), qn);
    auto fld = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)); };
    const bool hasQn = !q.IsEmpty();
    texts_[QStringLiteral("pickedQty")] = picked > 0 ? QStringLiteral("QN Qty = ") + FormatFloat(QStringLiteral("0,0"), picked)
                                                           + QStringLiteral(" pcs (picked and cfmd)")
                                                     : QStringLiteral("QN Qty =     pcs (picked and cfmd)");
    const double qty = confirmed ? planned : (hasQn ? fld("scqty")->AsFloat() : 0.0);
    texts_[QStringLiteral("plannedQty")] = QStringLiteral("QN Qty = ") + FormatFloat(QStringLiteral("0,0"), qty)
                                           + QStringLiteral(" pcs (planned)") + QStringLiteral("   Clr Code = ")
                                           + (hasQn ? fld("acol")->AsString() : QString());
    auto dash = [](Field* f, const QString& text) { return f->IsNull() ? QStringLiteral("--") : text; };
    if (hasQn) {
        texts_[QStringLiteral("exCurr")] = dash(fld("rqxc"), fld("rqxc")->AsString());
        // A null qrxc prints as dashes. With a flag5 text the two are joined, so "A" and 5 give "A
        // 5"; without it only a number above zero is shown, so 0 and -3 also give dashes.
        QString locked = QStringLiteral("--");
        if (!fld("qrxc")->IsNull()) {
            if (!fld("flag5")->AsString().isEmpty()) locked = fld("flag5")->AsString() + QLatin1Char(' ') + fld("qrxc")->AsString();
            else if (fld("qrxc")->AsFloat() > 0) locked = fld("qrxc")->AsString();
        }
        texts_[QStringLiteral("exLocked")] = locked;
        auto dated = [&](const char* d, const char* w) {
            const QDate v = fld(d)->AsDate();
            return v.isValid() ? FormatDateTime(QStringLiteral("yy/MM/dd"), v) + QLatin1Char(' ') + fld(w)->AsString()
                               : QStringLiteral("--");
        };
        texts_[QStringLiteral("qnOrg")] = dated("tzlcrq", "tz_w");
        texts_[QStringLiteral("rwoDate")] = dated("yqlcrq", "yq_w");
        // Both end days count: a start on the 3rd and an end on the 7th are four days apart and
        // print as 5.0.
        const QDate a = fld("cfksrq")->AsDate(), b = fld("cfwcrq")->AsDate();
        texts_[QStringLiteral("sewingCt")] = a.isValid() && b.isValid()
                                                 ? FormatFloat(QStringLiteral("0.0"), double(a.daysTo(b) + 1))
                                                 : QStringLiteral("--");
    }
    // Copied before the close, since the query is reused long before the projected end asks for
    // it.
    const bool finished = hasQn && fld("flag3")->AsString().startsWith(QLatin1Char('x'));
    q.Close();

    // Projections of the day lines, one read per day with a current date.
    const int fDt1 = rows.FieldByName(QStringLiteral("dt1"))->Index();
    const int fPqty = rows.FieldByName(QStringLiteral("pqty"))->Index();
    const int fEff1 = rows.FieldByName(QStringLiteral("eff1"))->Index();
    QDate lastDt1;
    // Goes through the rows by index, which leaves the cursor on the first row. Projections are
    // stored under that index from 0, and detail() finds them with RecNo() - 1; undated rows get
    // no entry.
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const QDate d = rows.valueAt(i, fDt1).toDate();
        if (!d.isValid() || d <= kSheetZero) continue;
        // After the loop this holds the date of the last dated row, the day from which the end is
        // projected.
        lastDt1 = d;
        q.OpenWith(sql("projected"), {line, seq, d});
        DayProjection p;
        // An empty result or a null column falls back to the day's own pqty or eff1, so a dated
        // day always has a figure.
        const QVariant op = q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("o_pqty"))->Value();
        const QVariant oe = q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("o_eff"))->Value();
        p.pqty = FormatFloat(QStringLiteral("#0"), (op.isNull() ? rows.valueAt(i, fPqty) : op).toDouble());
        p.eff = FormatFloat(QStringLiteral("0.00"), (oe.isNull() ? rows.valueAt(i, fEff1) : oe).toDouble());
        projections_[i] = p;
        q.Close();
    }

    // Averages and sums.
    q.OpenWith(spe_ ? sql("printAverages850") : sql("printAverages915"), qn);
    // Reads from whatever result Query3 holds when it is called, and gives null when there is no
    // row. The blocks below reuse it after each new OpenWith.
    auto v = [&q](const char* n) { return q.IsEmpty() ? QVariant() : q.FieldByName(QString::fromLatin1(n))->Value(); };
    texts_[QStringLiteral("ave_lstr")] = sheetTwo(v("s7"));
    texts_[QStringLiteral("ave_trs")] = v("s7").isNull() ? QStringLiteral("0.00") : sheetTwo(v("s8"));
    texts_[QStringLiteral("ave_sjrs")] = sheetTwo(v("s3"));
    texts_[QStringLiteral("ave_sjyc")] = sheetTwo(v("s4"));
    texts_[QStringLiteral("ave_wfdiff")] = sheetTwo(v("s9"));
    texts_[QStringLiteral("ave_mcdiff")] = sheetTwo(v("s10"));
    texts_[QStringLiteral("ave_eff1")] = sheetTwo(v("s5"));
    texts_[QStringLiteral("ave_eff2")] = sheetTwo(spe_ ? v("s16") : v("s6"));
    texts_[QStringLiteral("sub_psect")] = FormatFloat(QStringLiteral("0.0"), v("s12").toDouble());
    texts_[QStringLiteral("sub_shjs")] = FormatFloat(QStringLiteral("0.00"), v("s11").toDouble());
    texts_[QStringLiteral("sub_pqty")] = FormatFloat(QStringLiteral("#,0"), v("s13").toDouble());
    q.Close();

    // Notepads.
    auto fill = [&](const char* name, const SqlText& text, const QVariantList& key, const char* a, const char* b,
                    const QString& sep) {
        QStringList& lines = notes_[QLatin1String(name)];
        q.OpenWith(text, key);
        for (q.First(); !q.Eof(); q.Next())
            lines << q.FieldByName(QString::fromLatin1(a))->AsString() + sep + q.FieldByName(QString::fromLatin1(b))->AsString();
        q.Close();
    };
    auto row = [&rows](const char* n) { return rows.FieldByName(QString::fromLatin1(n))->AsString(); };
    const QString jno = row("j_no"), job = row("j2_job"), rwo = row("rwo");
    fill("notesProject", sql("notesProject"), {jno}, "dt", "rm", QStringLiteral(" ---  "));
    fill("notesRwo", sql("notesRwo"), {jno, job, rwo}, "dt", "rm", QStringLiteral(" ---  "));
    fill("notesQn", sql("notesQn"), qn, "dt", "rm", QStringLiteral(" ---  "));
    fill("notesGai", sql("notesGai"), qn, "dt1", "marks", QStringLiteral("  "));
    fill("notesStart", sql("notesStart"), {jno, job, rwo}, "updt", "rson", QStringLiteral("  "));

    // Chase-time efficiency average.
    q.OpenWith(spe_ ? sql("printChase850") : sql("printChase915"), qn);
    texts_[QStringLiteral("ave_dbxl")] = sheetTwo(v(spe_ ? "s11" : "s1"));
    q.Close();

    // Projected end of the QN and its colour against the default last day.
    QDate endDate;
    double endTm = 0;
    QString end = QStringLiteral("--");
    // A QN whose flag3 begins with x is finished: no end is projected and dashes print.
    if (!finished) {
        q.OpenWith(sql("endOutput"), qn);
        const double gap = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("q1"))->AsFloat() - q.FieldByName(QStringLiteral("q2"))->AsFloat();
        q.Close();
        // A difference below one piece counts as complete: 500 planned and 499.6 made leave 0.4
        // and no projection. Otherwise the end comes from the projection of the last dated day.
        if (std::fabs(gap) >= 1 && lastDt1.isValid()) {
            q.OpenWith(sql("projected"), {line, seq, lastDt1});
            if (!q.IsEmpty()) {
                endDate = q.FieldByName(QStringLiteral("o_enddt"))->AsDate();
                endTm = q.FieldByName(QStringLiteral("o_endtm"))->AsFloat();
                end = QStringLiteral("c  ") + FormatFloat(QStringLiteral("0.0"), endTm) + QStringLiteral("  /  ")
                      + FormatDateTime(QStringLiteral("yyyy/MM/dd"), endDate);
            }
            q.Close();
        }
    }
    texts_[QStringLiteral("endTime")] = end;
    q.OpenWith(spe_ ? sql("asAt850") : sql("asAt"), qn);
    const QDate m2 = q.IsEmpty() ? QDate() : q.FieldByName(QStringLiteral("m2"))->AsDate();
    q.Close();
    const QString asAt = m2.isValid() ? QStringLiteral("As at ") + FormatDateTime(QStringLiteral("yyyy/MM/dd"), m2) : QString();
    texts_[QStringLiteral("asAt1")] = texts_[QStringLiteral("asAt2")] = asAt;
    q.OpenWith(sql("lastDefault"), qn);
    const QDate m3 = q.IsEmpty() ? QDate() : q.Fields(0)->AsDate();
    q.Close();
    // The end time on the last default day, which settles the comparison when both dates are
    // equal.
    double k = 0;
    if (m3.isValid()) {
        q.OpenWith(sql("lastDefaultEnd"), {line, seq, m3});
        if (!q.IsEmpty()) k = q.Fields(0)->AsFloat();
        q.Close();
    }
    // The result is -1 when the projected end is later than the default one and 1 when it is
    // earlier. With a default end on the 10th at 8.0, a projection for the 10th at 9.5 gives -1,
    // and one for the 9th gives 1 whatever its time.
    const QDate zm3 = m3.isValid() ? m3 : kSheetZero, zend = endDate.isValid() ? endDate : kSheetZero;
    endDays_ = zm3 < zend ? -1 : zm3 > zend ? 1 : (k < endTm ? -1 : k > endTm ? 1 : 0);

    // Gross sections of the live days.
    q.OpenWith(spe_ ? sql("pastGross850") : sql("pastGross"), qn);
    // Both values are taken out before the close, because the text below is put together
    // afterwards.
    const QVariant s1 = v("s1"), s2 = v("s2");
    q.Close();
    // Shows the difference with its parts: 50 and 42.5 print as "7.5 (50.0-42.5)".
    texts_[QStringLiteral("pastGross")] = s1.isNull() ? QStringLiteral("0.0")
                                                       : FormatFloat(QStringLiteral("0.0"), s1.toDouble() - s2.toDouble())
                                                             + QStringLiteral(" (") + FormatFloat(QStringLiteral("0.0"), s1.toDouble())
                                                             + QStringLiteral("-") + FormatFloat(QStringLiteral("0.0"), s2.toDouble())
                                                             + QStringLiteral(")");

    // Next day's goal.
    q.ExecuteWith(sql("nextGa"), {line, seq, stamp_});
    q.OpenWith(sql("zodaGai"), {line, seq, stamp_});
    // A row with an empty pline is treated like no row at all.
    if (!q.IsEmpty() && !fld("pline")->AsString().isEmpty()) {
        texts_[QStringLiteral("zodaPqty")] = FormatFloat(QStringLiteral("0.00"), fld("pqty")->AsFloat());
        texts_[QStringLiteral("zodaAqty1")] = FormatFloat(QStringLiteral("0.00"), fld("aqty1")->AsFloat());
        texts_[QStringLiteral("zodaCt2")] = FormatFloat(QStringLiteral("0.00"), fld("ct2")->AsFloat()) + QStringLiteral(" (")
                                            + FormatFloat(QStringLiteral("0.00 %"), fld("eff1")->AsFloat()) + QStringLiteral(")");
    }
    q.Close();

    // Output differences of the sub-total line.
    q.OpenWith(spe_ ? sql("outputDiffs850") : sql("outputDiffs"), qn);
    if (!v("s1").isNull()) {
        // Each sum is rounded before the subtraction, so the difference agrees with whole pieces:
        // 100.4 and 90.6 become 100 and 91 and give 9, where the raw difference would round to 10.
        const qint64 a = Round(v("s1").toDouble());
        texts_[QStringLiteral("sub_diff1")] = FormatFloat(QStringLiteral("#0"), double(a - Round(v("s2").toDouble())));
        texts_[QStringLiteral("sub_diff2")] = FormatFloat(QStringLiteral("#0"), double(a - Round(v("s3").toDouble())));
    } else {
        texts_[QStringLiteral("sub_diff1")] = texts_[QStringLiteral("sub_diff2")] = QString();
    }
    q.Close();

    // The text has CR LF after its lines, so the split can leave an empty last item, which is
    // removed. Even an empty text splits into one empty item, so last() has something to return.
    notes_[QStringLiteral("ppMemo6")] = QnTrackingText(q, line, seq, stamp_).split(QStringLiteral("\r\n"));
    if (notes_[QStringLiteral("ppMemo6")].last().isEmpty()) notes_[QStringLiteral("ppMemo6")].removeLast();
}

// Collects, fills and prints in that order. The mode is read once at the start, so the queries,
// the bound fields and the day handler agree on it throughout the run.
void LedgerSheetPrint::print()
{
    spe_ = f_->spe();
    ClientDataSet& rows = *f_->Query1;
    // The user's row is remembered, since collect() needs the first row; it is set again as soon
    // as the reading is done.
    const int rec = rows.RecNo();
    if (!rows.IsEmpty()) rows.First();
    collect();
    if (rec > 0) rows.setRecNo(rec);
    ppReport1->Component<ReportLabel>(QStringLiteral("testmark"))->Caption = FormHost::testMode() ? QStringLiteral("-Test") : QString();
    // Looks for the label and passes over a text that has none, while the memos below are fetched
    // directly by name and must exist.
    for (auto it = texts_.constBegin(); it != texts_.constEnd(); ++it)
        if (auto* l = ppReport1->findChild<ReportLabel*>(it.key())) l->Caption = it.value();
    for (auto it = notes_.constBegin(); it != notes_.constEnd(); ++it)
        ppReport1->Component<ReportMemo>(it.key())->Lines = it.value();
    // the QN's identification from its first row
    if (!rows.IsEmpty()) {
        auto row = [&rows](const char* n) { return rows.FieldByName(QString::fromLatin1(n))->AsString(); };
        const QString ids[][2] = {{QStringLiteral("tplant"), row("tplant")},
                                  {QStringLiteral("tshop"), row("tshop")},
                                  {QStringLiteral("pline"), row("pline")},
                                  {QStringLiteral("j_no"), row("j_no")},
                                  {QStringLiteral("cstyle"), row("flag6") + QLatin1Char(' ') + row("cstyle")},
                                  {QStringLiteral("qn"), row("j2_job") + QStringLiteral(" - ") + row("rwo") + QStringLiteral(" - ") + row("fccs")}};
        for (const auto& id : ids) ppReport1->Component<ReportLabel>(id[0])->Caption = id[1];
    }
    bindMode();
    ppReport1->Print();
}

// Fills the cells of one day that no single field supplies. val() takes the second field name in
// the 850 mode and the first one otherwise, or where only one is given.
void LedgerSheetPrint::detail()
{
    ClientDataSet& rows = *f_->Query1;
    Report* r = ppReport1;
    auto val = [&](const char* n, const char* n850 = nullptr) {
        return rows.FieldByName(QString::fromLatin1(spe_ && n850 ? n850 : n))->Value();
    };
    auto set = [r](const char* name, const QString& text) { r->Component<ReportLabel>(QStringLiteral("d_") + QLatin1String(name))->Caption = text; };
    const QVariant dbxl = val("dbxl", "dbxl_sp");
    set("dbxl", dbxl.isNull() || dbxl.toDouble() == 0 ? QStringLiteral("--") : FormatFloat(QStringLiteral("0.00"), dbxl.toDouble()));
    // A null section count means the day has no current figures yet, so the output differences
    // show dashes and the workforce and machine differences stay blank. A count of zero still
    // takes the other branch.
    if (val("csect", "csect_sp").isNull()) {
        set("diff1", QStringLiteral("--"));
        set("diff2", QStringLiteral("--"));
        set("wfdiff", QString());
        set("mcdiff", QString());
    } else {
        const QVariant aqty = val("aqty", "aqty_sp");
        if (aqty.isNull()) {
            set("diff1", QStringLiteral("--"));
            set("diff2", QStringLiteral("--"));
        } else {
            // Rounds before subtracting, as the sub-total does. With a default output of 120, an
            // aqty of 100 and a diff of 110, the two cells show 20 and 10.
            const qint64 p = Round(val("pqty").toDouble());
            set("diff1", FormatFloat(QStringLiteral("#0"), double(p - Round(aqty.toDouble()))));
            set("diff2", FormatFloat(QStringLiteral("#0"), double(p - Round(val("diff", "diff_sp").toDouble()))));
        }
        set("wfdiff", FormatFloat(QStringLiteral("0.00"), val("sjrs").toDouble() - val("lstr").toDouble()));
        set("mcdiff", FormatFloat(QStringLiteral("0.00"), val("sjyc").toDouble() - val("trs").toDouble()));
    }
    // A day without a current date has no projection: its cells stay empty.
    const auto p = projections_.constFind(rows.RecNo() - 1);
    set("adefqty", p == projections_.constEnd() ? QString() : p->pqty);
    set("adefeff", p == projections_.constEnd() ? QString() : p->eff);
}

// Runs when the summary is about to print, after the day lines, so the two sums it compares are
// complete.
void LedgerSheetPrint::summary()
{
    Report* r = ppReport1;
    // the total output above the default output prints red
    auto* total = r->Component<ReportDBCalc>(QStringLiteral("subcalc_diff"));
    // Black is set explicitly, as the component is kept for the next print and would otherwise
    // stay red.
    total->FontColor = total->Value() > r->Component<ReportDBCalc>(QStringLiteral("ttlcalc_pqty"))->Value() ? Qt::red : Qt::black;
    // Red marks a projected end after the default one, dark green an earlier one, and black an
    // equal one, following the sign that collect() left in endDays_.
    r->Component<ReportLabel>(QStringLiteral("endTime"))->FontColor =
        endDays_ < 0 ? QColor(Qt::red) : endDays_ > 0 ? QColor(Qt::darkGreen) : QColor(Qt::black);
}
