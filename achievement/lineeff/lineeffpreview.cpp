/*
 * Builds the printed preview from one column table, kCols, and a cache of look-ups filled before
 * the report exists. The same column index serves kCols and the BandColumns made from it, so
 * headings, shades, texts and footer figures line up. While printing, the detail handler finds the
 * cached look-up by the pipeline's row position. The dataset must therefore keep its rows and
 * their order from the caching loop until printing ends.
 */
#include "achievement/lineeff/lineeffpreview.h"

#include "achievement/lineeff/lineeff_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"

#include <QHash>
#include <vector>

namespace {

const QColor kLime(0, 255, 0);
const QColor kSteelBlue(175, 193, 214);
const QColor kLightGreen(201, 250, 214);

enum Shade { None, Lime, Steel, Green };

// One printed column. The name is also the stem of the component names (h_, db_, shade_), by which
// the detail handler finds its labels.
struct Col {
    const char* name;      // component name
    const char* field;     // empty: a label the detail handler fills
    // Used instead of `field` when header.spe is set and this is not empty. In that mode csect
    // reads CSECT_SP, while xjs, which has no twin, still reads XJS.
    const char* spField;   // the 850 twin (mode columns)
    const char* heading;
    double width;
    const char* format;
    bool number;
    Shade shade;
};

// The order here is the print order from left to right. An entry can be moved freely, because the
// footer finds its columns by name, but a renamed entry needs the same new name in the detail
// handler and in the footer.
const Col kCols[] = {
    {"pline", "", "", "Line", 8, "", false, None},
    {"j_no", "J_NO", "", "Project", 15, "", false, None},
    {"flag6", "FLAG6", "", "", 6, "", false, Green},
    {"cstyle", "CSTYLE", "", "Cust Style", 17, "", false, None},
    {"rwo", "", "", "RWO", 15, "", false, None},
    {"fccs", "FCCS", "", "QN #", 11, "", false, None},
    {"acol", "ACOL", "", "Clr Code", 6, "", false, None},
    {"mark", "", "", "", 3, "", false, None},
    {"qnqty", "", "", "QN Qty TTL", 9, "", true, None},
    {"bal", "", "", "Bal", 9, "", true, None},
    {"xjs", "XJS", "", "Each Sect O/P", 9, "#,0.00;-#,0.00", true, None},
    {"date1", "", "", "Default LWs Date", 10, "", false, None},
    {"psect", "PSECT", "", "Total Sect Hr Opt Perf: Default (Gross)", 9, "#,0.0;-#,0.0", true, None},
    {"csect", "CSECT", "CSECT_SP", "Curr (Net)", 8, "#,0.0;-#,0.0", true, Lime},
    {"dflag", "DFLAG", "", "Sch (a/b)", 6, "", false, Green},
    {"lstr", "LSTR", "", "GSD (On-Std): Work Force", 8, "#0.0;-#0.0", true, None},
    {"trs", "TRS", "", "M/C Qty", 7, "#0.0;-#0.0", true, None},
    {"sjrs1", "SJRS1", "", "Line Work Force", 7, "#0.0;-#0.0", true, Lime},
    {"sjrs2", "SJRS2", "", "As at Date: Supp Work Force", 8, "#0.0;-#0.0", true, Lime},
    {"sjrs", "SJRS", "", "Total Work Force", 7, "#0.0;-#0.0", true, None},
    {"sjyc", "SJYC", "", "M/C Qty", 7, "#0.0;-#0.0", true, Lime},
    {"pqty", "PQTY", "", "Default O/P (goal Achieve) [As at]", 10, "#0.00;-#0.00", true, None},
    {"aqty", "AQTY", "AQTY_SP", "As at Date: O/P", 8, "#0;-#0", true, Lime},
    {"aqty1", "AQTY1", "AQTY1_SP", "O/P (Chase back)", 8, "#0;-#0", true, Lime},
    {"diff", "DIFF", "DIFF_SP", "O/P Total", 8, "#0;-#0", true, Steel},
    {"zhjs", "ZHJS", "", "Chase Time Sect Hr [As at Date]: Chase back", 9, "#,0.00;-#,0.00", true, None},
    {"ceot", "CEOT", "CEOT_SP", "Used", 8, "#,0.00;-#,0.00", true, None},
    {"dbxl", "", "", "Eff %", 8, "", true, None},
    {"eff1", "EFF1", "", "Line's time eff% [As at Date]: Default", 9, "#,0.00;-#,0.00", true, None},
    {"eff2", "", "", "Curr", 8, "", true, Steel},
    {"cfm", "", "", "Cfm", 5, "", false, None},
};

// Compares the text, not the pointers, and gives -1 for an unknown name. The footer casts the
// result straight to an unsigned index, so it must ask only for names that stand in kCols.
int colIndex(const char* name)
{
    for (size_t i = 0; i < std::size(kCols); ++i)
        if (QLatin1String(kCols[i].name) == QLatin1String(name)) return int(i);
    return -1;
}

QColor shadeColour(Shade s)
{
    switch (s) {
    case Lime: return kLime;
    case Steel: return kSteelBlue;
    case Green: return kLightGreen;
    // Only None ends up here, and the detail band adds no shape for such a column.
    default: return Qt::transparent;
    }
}

// What the four reads of a printed row give.
struct RowLookup {
    bool bold = false;
    QString mark;
    // -1 coming from lookUp means that no ledger quantity was found; the caching loop replaces it
    // before anything prints.
    double qty = 0;
    // Holds the output to date when lookUp returns, and the real balance only after the caching
    // loop has subtracted it from qty.
    double bal = 0;
};

// Runs the reads one after another on the same dataset, so each result is copied into a local or
// into `r` before Close and the next OpenWith replace it.
RowLookup lookUp(ClientDataSet& q, const QString& pline, int seq, const QDate& day, bool spe)
{
    RowLookup r;
    q.OpenWith(lineeff_sql::sql("lbact"), {pline});
    // Bold needs a row whose first field is 0; a read without any row leaves the line name in
    // normal weight.
    r.bold = !q.IsEmpty() && q.Fields(0)->AsInteger() == 0;
    q.Close();
    q.OpenWith(lineeff_sql::sql("cfmd"), {pline, seq});
    const bool confirmed = !q.IsEmpty() && q.Fields(0)->AsInteger() != 0;
    q.Close();
    r.mark = confirmed ? QStringLiteral("C") : QStringLiteral("p");
    q.OpenWith(lineeff_sql::sql("lwoQty"), {pline, seq});
    // A row with a null q1 counts as no ledger, just like no row at all, even if q2 holds a value.
    const bool noLedger = q.IsEmpty() || q.FieldByName(QStringLiteral("q1"))->IsNull();
    const double q1 = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("q1"))->AsFloat();
    const double q2 = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("q2"))->AsFloat();
    q.Close();
    q.OpenWith(lineeff_sql::sql("outputToDate"), {pline, seq, day});
    // The mode picks the output column, q30 or q3. Without a row the output is 0, so the balance
    // becomes the whole quantity.
    const double done = q.IsEmpty() ? 0 : q.FieldByName(spe ? QStringLiteral("q30") : QStringLiteral("q3"))->AsFloat();
    q.Close();
    // The missing ledger is tested first, so it wins over the confirmation. With q1 = 1200 and q2
    // = 1150, a confirmed row gives 1150 and an unconfirmed one 1200. The marker is -1 because 0
    // can be a real quantity.
    r.qty = noLedger ? -1 : (confirmed ? q2 : q1);
    r.bal = done;
    return r;
}

// Only null takes the `empty` text; an average of 0 is still formatted as a number.
QString avgOr(const QVariant& v, const QString& picture, const QString& empty)
{
    return v.isNull() ? empty : FormatFloat(picture, v.toDouble());
}

} // namespace

// `rows` stays attached to the returned report through its pipeline and must remain open until
// printing is over. `lookups` is used only while this function runs. The header and footer values
// are put into captions, and the mode is copied into the detail handler.
std::unique_ptr<Report> BuildLineEffPreview(QObject* parent, ClientDataSet& rows, ClientDataSet& lookups,
                                            const LineEffHeader& header, const LineEffFooter& footer)
{
    // The row look-ups, once per print (both passes read them).
    std::vector<RowLookup> looked;
    looked.reserve(size_t(rows.RecordCount()));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        RowLookup l = lookUp(lookups, rows.FieldByName(QStringLiteral("PLINE"))->AsString(),
                             rows.FieldByName(QStringLiteral("SEQ"))->AsInteger(),
                             rows.FieldByName(QStringLiteral("DT1"))->AsDate(), header.spe);
        // This has to come before the balance is worked out, or the -1 marker would enter the
        // subtraction. With no ledger, SCQTY = 500 and an output of 320, the row shows 500 and a
        // balance of 180; an output of 530 would give -30.
        if (l.qty < 0) l.qty = rows.FieldByName(QStringLiteral("SCQTY"))->AsFloat();
        l.bal = l.qty - l.bal;
        looked.push_back(l);
    }
    // The loop left the dataset at its end, so it goes back to the first row before the pipeline
    // is attached.
    rows.First();

    auto r = std::make_unique<Report>(parent, QStringLiteral("ppReport1"));
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // The page-set text in the page header depends on the total number of pages, which is known
    // only after a first pass.
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    auto* pipe = new DataPipeline(r.get(), QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSet(&rows);
    r->setPipeline(pipe);

    std::vector<BandColumn> bc;
    for (const Col& c : kCols) {
        const char* field = header.spe && *c.spField ? c.spField : c.field;
        // Columns without a field are added too; leaving them out would shift every later index
        // away from its kCols entry.
        bc.push_back({QString::fromLatin1(field), c.width, QString::fromLatin1(c.format), c.number});
    }
    const BandColumns cols(bc, r->contentWidth());

    // Page header.
    ReportBand* h = r->Header();
    h->Height = 30;
    auto* title = h->addLabel(QStringLiteral("title"), QStringLiteral("Talvex  ----  Line's Time Efficiency"), 0, 0, 150, 7);
    title->Font.setPointSize(14);
    title->Font.setBold(true);
    auto* sub = h->addLabel(QStringLiteral("subtitle001"), header.spe ? QStringLiteral("Assembly Line") : QStringLiteral("End Phase Ws "),
                            160, 1, 40, 6);
    sub->Font.setPointSize(11);
    sub->Font.setBold(true);
    h->addLabel(QStringLiteral("lfty"), QStringLiteral("Factory"), 0, 8, 14, 4);
    h->addLabel(QStringLiteral("fty001"), header.plant, 15, 8, 20, 4);
    h->addLabel(QStringLiteral("lshop"), QStringLiteral("Workshop"), 38, 8, 16, 4);
    h->addLabel(QStringLiteral("shop001"), header.shop, 55, 8, 20, 4);
    h->addLabel(QStringLiteral("lfrom"), QStringLiteral("Date From "), 80, 8, 18, 4);
    h->addLabel(QStringLiteral("date001"), header.from.toString(QStringLiteral("yyyy/MM/dd")), 99, 8, 20, 4);
    h->addLabel(QStringLiteral("lto"), QStringLiteral("To "), 121, 8, 6, 4);
    h->addLabel(QStringLiteral("date002"), header.to.toString(QStringLiteral("yyyy/MM/dd")), 128, 8, 20, 4);
    h->addLabel(QStringLiteral("lprinted"), QStringLiteral("Printed On"), 200, 8, 18, 4);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printed"), 219, 8, 34, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    h->addLabel(QStringLiteral("lpage"), QStringLiteral("Page"), 256, 8, 9, 4);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("page"), 266, 8, 18, 4);
    pg->VarType = ReportSystemVariable::PageSetDesc;
    ColumnLook headLook;
    headLook.pointSize = 5;
    headLook.height = 14;
    for (size_t i = 0; i < cols.size(); ++i) {
        auto* l = cols.addLabel(h, i, QStringLiteral("h_") + QLatin1String(kCols[i].name),
                                QString::fromLatin1(kCols[i].heading), 14, headLook);
        // Long headings wrap inside the column's width. With AutoSize left on, a label could grow
        // over its neighbours. The headings run from 14 to 28, just above the rule at 29.5.
        l->WordWrap = true;
        l->AutoSize = false;
    }
    auto* rule = h->add<ReportLine>(QStringLiteral("headRule"), 0, 29.5, r->contentWidth(), 0.3);
    rule->LinePosition = ReportLine::TopEdge;

    // One group per factory, its header empty.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TPLANT"));
    // The group exists for its footer, which prints when TPLANT changes. Rows out of plant order
    // would split one factory into several groups, each with its own sums.
    g->Header()->Height = 0;

    // Detail: shades first, then the texts.
    ReportBand* d = r->Detail();
    d->Height = 3.6;
    ColumnLook look;
    look.pointSize = 5.5;
    look.height = 3.4;
    look.top = 0.1;
    for (size_t i = 0; i < cols.size(); ++i)
        if (kCols[i].shade != None) {
            // Added before the texts so that it lies beneath them. Its height equals that of the
            // band, so the shades of successive rows join into an unbroken stripe.
            auto* s = d->add<ReportShape>(QStringLiteral("shade_") + QLatin1String(kCols[i].name), cols.left(i), 0,
                                          cols.width(i), 3.6);
            s->BrushColor = shadeColour(kCols[i].shade);
            s->Pen = false;
        }
    for (size_t i = 0; i < cols.size(); ++i) {
        const QString name = QStringLiteral("db_") + QLatin1String(kCols[i].name);
        // This column is a check box bound straight to CFM, so it skips the text that the other
        // columns get.
        if (QLatin1String(kCols[i].name) == QLatin1String("cfm")) {
            auto* cb = d->add<ReportCheckBox>(name, cols.left(i) + 1, 0.2, 3, 3);
            cb->DataField = QStringLiteral("CFM");
            continue;
        }
        cols.addText(d, i, name, look);
    }
    const int rowCount = int(looked.size());
    // The handler is stored inside the report's own band, so it holds a plain pointer; the
    // unique_ptr itself is moved out to the caller on return.
    Report* rp = r.get();
    // The look-ups and the mode are captured by value, because the local vector and the caller's
    // header may be gone when the report prints.
    d->BeforePrint = [rp, pipe, looked, rowCount, spe = header.spe] {
        const int at = pipe->Position();
        // The cache was filled in dataset order, so the pipeline position is its index. A position
        // outside the cache gets an empty RowLookup: not bold, no mark and zero figures.
        const RowLookup l = at >= 0 && at < rowCount ? looked[size_t(at)] : RowLookup{};
        auto label = [rp](const char* n) { return rp->Component<ReportLabel>(QStringLiteral("db_") + QLatin1String(n)); };
        auto value = [pipe](const char* f) { return pipe->Value(QString::fromLatin1(f)); };
        auto* line = label("pline");
        line->Caption = value("PLINE").toString();
        // The same label serves each row, so bold must be set to false as well as true, or it
        // would carry over to the following lines.
        line->Font.setBold(l.bold);
        label("rwo")->Caption = value("J2_JOB").toString() + QStringLiteral(" - ") + value("RWO").toString();
        label("mark")->Caption = l.mark;
        label("qnqty")->Caption = FormatFloat(QStringLiteral("#0"), l.qty);
        label("bal")->Caption = FormatFloat(QStringLiteral("#0"), l.bal);
        const QDate date1 = value("DATE1").toDate();
        label("date1")->Caption = IsEmptyDate(date1) ? QStringLiteral("--") : FormatDateTime(QStringLiteral("yy/MM/dd"), date1);
        const double dbxl = value(spe ? "DBXL_SP" : "DBXL").toDouble();
        // A null field converts to 0 and prints as dashes. Only an exact 0 does so here, while
        // eff2 below also hides negatives: -3.2 prints as -3.20 in this column but as dashes in
        // that one.
        label("dbxl")->Caption = dbxl == 0 ? QStringLiteral("--") : FormatFloat(QStringLiteral("0.00"), dbxl);
        const double eff2 = value(spe ? "EFF2_SP" : "EFF2").toDouble();
        label("eff2")->Caption = eff2 <= 0 ? QStringLiteral("--") : FormatFloat(QStringLiteral("0.00"), eff2);
    };

    // Group footer: W/Ave, Total, legend.
    ReportBand* f = g->Footer();
    // Holds three lines of text, at 0.5, 4.5 and 9.
    f->Height = 14;
    f->add<ReportLine>(QStringLiteral("footRule"), 0, 0, r->contentWidth(), 0.3);
    auto at = [](const char* n) { return size_t(colIndex(n)); };
    // AutoSize is off so that the label keeps the width it was given; right alignment can then
    // line a figure up with the column above it.
    auto footLabel = [&](const QString& name, const QString& caption, double x, double top, double w,
                         TextAlign align = TextAlign::Left) {
        auto* l = f->addLabel(name, caption, x, top, w, 3.6);
        l->Font.setPointSize(6);
        l->Alignment = align;
        l->AutoSize = false;
        return l;
    };
    footLabel(QStringLiteral("lwave"), QStringLiteral("W/Ave"), 0, 0.5, 14);
    footLabel(QStringLiteral("defsah"), QStringLiteral("Def SAH: ") + avgOr(footer.defSah, QStringLiteral("0.0000"), QString()),
              cols.left(at("xjs")), 0.5, 30);
    footLabel(QStringLiteral("actsah"),
              footer.actualSah.isNull() ? QStringLiteral("Actual SAH: ")
                                        : QStringLiteral("Actual SAH:  ") + FormatFloat(QStringLiteral("0.0000"), footer.actualSah.toDouble()),
              cols.left(at("aqty")), 0.5, 30);
    // A missing default average reads N.A., whereas a missing current one, just below, reads 0.00.
    footLabel(QStringLiteral("wave1"), avgOr(footer.waveDefault, QStringLiteral("0.00"), QStringLiteral("N.A.")),
              cols.left(at("eff1")), 0.5, cols.width(at("eff1")), TextAlign::Right);
    footLabel(QStringLiteral("wave2"), avgOr(footer.waveCurrent, QStringLiteral("0.00"), QStringLiteral("0.00")),
              cols.left(at("eff2")), 0.5, cols.width(at("eff2")), TextAlign::Right);

    footLabel(QStringLiteral("lttl"), QStringLiteral("Total"), 0, 4.5, 14);
    struct Sum { const char* col; const char* format; };
    // These columns are added up by the report from the printed rows, unlike the averages and
    // outputs, which come ready in `footer`.
    for (const Sum& s : {Sum{"psect", "#0.0;-#0.0"}, Sum{"csect", "#0.0;-#0.0"}, Sum{"pqty", "#0.00;-#0.00"},
                         Sum{"zhjs", "#0.00;-#0.00"}, Sum{"ceot", "#0.00;-#0.00"}}) {
        const size_t i = at(s.col);
        auto* c = f->add<ReportDBCalc>(QStringLiteral("sum_") + QLatin1String(s.col), cols.left(i), 4.5, cols.width(i), 3.6);
        // Takes the field from the built columns, not from kCols, so the sum follows the mode:
        // with header.spe set, csect adds up CSECT_SP, the field printed above it.
        c->DataField = cols.column(i).field;
        c->DisplayFormat = QString::fromLatin1(s.format);
        // Starts each sum again for the next factory.
        c->ResetGroup = g;
        c->Alignment = TextAlign::Right;
        c->Font.setPointSize(6);
    }
    // Runs parallel to outCols below; the two lists must keep the same order, or a total lands
    // under the wrong column.
    const QVariant outs[] = {footer.output, footer.chaseOutput, footer.totalOutput};
    const char* outCols[] = {"aqty", "aqty1", "diff"};
    for (int k = 0; k < 3; ++k) {
        const size_t i = at(outCols[k]);
        // A null total leaves the cell blank, which sets it apart from a real 0.
        footLabel(QStringLiteral("ttl_") + QLatin1String(outCols[k]),
                  outs[k].isNull() ? QString() : FormatFloat(QStringLiteral("#0"), outs[k].toDouble()), cols.left(i), 4.5,
                  cols.width(i), TextAlign::Right);
    }
    footLabel(QStringLiteral("legend"),
              QStringLiteral("s: actual start sect time        z: projected last sect end time          "
                             "x: actual last sect end time          !: Line Work Transfer"),
              0, 9, 200);
    return r;
}
