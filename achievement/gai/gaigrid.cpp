/*
 * Sets up the ledger grid from one constant table and fills its two footer rows from database
 * totals. build walks the table in order, so a row's position there becomes its column number, and
 * fillFooters writes to those same numbers. The footer pass runs a totals query, one query for
 * each entry of a small count table and an averages query, all on one dataset, reading each result
 * before the next query replaces it. build has to run first, because the columns and footer rows
 * must exist when the footers are written.
 */
#include "achievement/gai/gaigrid.h"

#include "achievement/gai/gai_sql.h"
#include "achievement/gai/gaiselection.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

#include <QLabel>

namespace GaiGrid {

namespace {

// Short names keep the table rows narrow. The bits are independent and combine freely: HID | RO |
// FLG is 2 + 1 + 8 = 11.
constexpr unsigned RO = ReadOnly, HID = Hidden, BTN = Button, FLG = FlagColour, CFM = CfmTitle, ACT = Actual;

// Row order is a contract: fillFooters, the Col constants of the header and kReportFooters of the
// report use bare numbers counted from 0, so SCQTY must stay at 13 and CFM at 46. Inserting a row
// shifts all numbers after it. LFLAG1, ALXJS and PRJ4 are each bound twice, so a field name alone
// does not always pick out one column.
const Column kTable[kColumns] = {
    {"Ws", "TSHOP", "", 0},
    {"Line", "PLINE", "", RO},
    {"Order Information|Proj #", "J_NO", "", RO},
    {"Order Information|WO #", "J2_JOB", "", RO},
    {"Order Information|Clr Dpd|- Suffix|WO", "CWO", "", HID},
    {"Order Information|QN# suffix (*QN# prefix = WO#)", "CWO_N", "", RO},
    {"Order Information|Clr Dpd|- Suffix|QN", "FCCS", "", HID | RO},
    {"Order Information|Cust Style|Flag 2", "FLAG6", "", RO | FLG},
    {"Order Information|Cust Style|#", "CSTYLE", "", RO},
    {"Order Information|Clr Cde", "ACOL", "", RO},
    {"QN Information|12 Class", "IECLS", "", 0},
    {"QN Information|Unit flow (u) Mix flow (m)", "QNF", "", 0},
    {"QN Information|Cde", "QNPC", "", HID},
    {"QN Information|QN Qty", "SCQTY", "#0", RO | BTN},
    {"QN Information|Unpicked", "PQTY0", "", RO},
    {"QN Information|Unsewn", "MPSECT", "#0", RO},
    {"QN Information|Done (*)", "QNC", "", 0},
    {"Ttl Sect (Line Dpd)|As at Date|QN Seq", "QNSEQ1", "", RO},
    {"Ttl Sect (Line Dpd)|As at Date|Arranging|Def.", "PSECT", "0.00", RO},
    {"Ttl Sect (Line Dpd)|As at Date|Arranging|Rev.", "EOT", "0.00", RO},
    {"Ttl Sect (Line Dpd)|As at Date|Act.", "CSECT", "0.00", BTN | ACT},
    {"Ttl Sect (Line Dpd)|As at Date|In-line Sect %", "SJSHL", "0.00", RO},
    {"Ttl Sect (Line Dpd)|As at Date|@QN Occupy %", "GSL1", "0.00", RO},
    {"Start to Finish|Flag (5)", "FLAGS", "", HID | RO | FLG},
    {"Start to Finish|Start Date/Sect|Cde", "LST", "", RO},
    {"Start to Finish|Start Date/Sect|Arranging/Act.|Date", "SDT", "yy/MM/dd", 0},
    {"Start to Finish|Start Date/Sect|Arranging/Act.|Sect", "KSJS", "0.0", RO},
    {"Start to Finish|Finish Date/Sect|Cde", "LST1", "", RO},
    {"Start to Finish|Finish Date/Sect|Arranging/Act.|Date", "ZDT", "yy/MM/dd", 0},
    {"Start to Finish|Finish Date/Sect|Arranging/Act.|Sect", "KSJS1", "0.0", RO},
    {"Output (Index)|Arranging|PLC|Def.", "LFLAG1", "0.0", HID | RO | FLG},
    {"Output (Index)|Arranging|PLC|As at", "LFLAG1", "0.0", RO},
    {"Output (Index)|Std Output /Sect", "ALXJS", "0.00", 0},
    {"Output (Index)|As at Date|Arranging|Def.", "PQTY", "#0", RO},
    {"Output (Index)|As at Date|Arranging|Rev.", "PRJ1", "#0", RO},
    {"Output (Index)|As at Date|Act.", "AQTY", "#0.0", BTN | ACT},
    {"GAI%|Act. as at dd", "DBL", "0.00", 0},
    {"WF Deployment dWF (AL)|RAD-4|(SMB-3)", "AWF", "0.0", HID | RO},
    {"WF Deployment dWF (AL)|RAD-4|Arrang -ing as at dd", "MWFSC", "0.0", RO},
    {"WF Deployment dWF (AL)|RAD-4|Act. as at dd", "ALRS", "0.0", RO | BTN | ACT},
    {"WF Deployment dWF (AL)|RAD-4|vs 3", "RSXC", "0.0", HID | RO},
    {"WF Deployment dWF (AL)|RAD-4|vs 4", "MWFLBC", "0.0", HID | RO},
    {"WF Deployment dWF (AL)|BN|Act. as at dd", "MWFBN", "0.0", 0},
    {"WF Deployment dWF (AL)|BN|Sect as at dd", "DSZJ_SJ", "0.0", HID},
    {"Cfm data arranging as at dd|PPMC", "PPCCFM", "", CFM},
    {"Cfm data arranging as at dd|SEWG", "CFM1", "", CFM},
    {"Cfm GAI as at dd|Prdn Mgt", "CFM", "", CFM},
    {"A) Loss Sect (+/-) (Impact Eff Perf., incl. re-do)|(As at Date) Arranging|Def.", "SHJS", "0.00", RO},
    {"A) Loss Sect (+/-) (Impact Eff Perf., incl. re-do)|(As at Date) Arranging|Adj.", "PRJ2", "0.00", RO},
    {"A) Loss Sect (+/-) (Impact Eff Perf., incl. re-do)|As at Date|Act.", "XLBX", "0.00", BTN},
    {"A) Loss Sect (+/-) (Impact Eff Perf., incl. re-do)|Accu.|Previous", "XLBX_LJ1", "0.00", 0},
    {"A) Loss Sect (+/-) (Impact Eff Perf., incl. re-do)|Accu.|Act.", "XLBX_LJ", "0.00", 0},
    {"B) Behind Sect (+) (On-hold)|As at Date|Act.", "YCBX", "0.00", 0},
    {"B) Behind Sect (+) (On-hold)|Accu.|Previous", "YCBX_LJ1", "0.00", 0},
    {"B) Behind Sect (+) (On-hold)|Accu.|Act.", "YCBX_LJ", "0.00", 0},
    {"A+B) Total Behind Sect (+/-)|As at Date|Act.", "ZYCBX", "0.00", RO},
    {"A+B) Total Behind Sect (+/-)|Accu.|Previous", "ZYCBX_LJ1", "0.00", RO},
    {"A+B) Total Behind Sect (+/-)|Accu.|Act.", "ZYCBX_LJ", "0.00", RO},
    {"A+B) Total Behind Sect (+/-)|Accu.|Ratio%", "MWFBNC", "0.00", RO},
    {"SAH Information|SAH (W/Ave)", "TMU", "0.0000", 0},
    {"SAH Information|SAH by Ws|B", "PFSAH", "0.0000", HID},
    {"SAH Information|SAH by Ws|AL", "ASAH", "0.0000", 0},
    {"SAH Information|SAH by Ws|E", "ESAH", "0.0000", 0},
    {"SAH Information|Qty/Sect (from SAH)", "XJS", "0.00", RO},
    {"SAH Information|Qty/Sect by Ws|B", "PFXJS", "0.00", HID},
    {"SAH Information|Qty/Sect by Ws|AL", "ALXJS", "0.00", 0},
    {"SAH Information|Qty/Sect by Ws|E", "EXJS", "0.00", 0},
    {"LB% (SMB-3)", "TBU", "0.00", RO},
    {"Line Eff%|Impact Cde", "DFLAG", "", FLG},
    {"Line Eff%|As at Date|Arranging|Def.", "EFF1", "0.00", RO},
    {"Line Eff%|As at Date|Arranging|Rev.", "PRJ4", "0.00", RO},
    {"Line Eff%|As at Date|Act.", "EFF2", "0.00", RO | ACT},
    {"Line Eff% (WF)|As at Date|Arranging (Rev.)", "PRJ4", "0.00", RO},
    {"Line Eff% (WF)|As at Date|Act.", "EFF3", "0.00", RO},
};

// Turns a query value into footer text. Null gives an empty string, so the cell stays blank rather
// than showing 0. Two formats are recognised here: 7.5 becomes 7.50 with "0.00" and 8 with "#0",
// as qRound64 rounds halves away from zero. With another format, the empty one included, the
// value's own text is returned.
QString fmt(const QVariant& v, const char* format)
{
    if (v.isNull() || !v.isValid()) return {};
    const double d = v.toDouble();
    if (QLatin1String(format) == QLatin1String("0.00")) return QString::number(d, 'f', 2);
    if (QLatin1String(format) == QLatin1String("#0")) return QString::number(qRound64(d));
    return v.toString();   // plain number
}

// Unlike fmt, a null count is shown as 0.
QString countText(const QVariant& v) { return QString::number(v.isNull() ? 0 : v.toLongLong()); }

} // namespace

// There is no range check: i has to lie in 0 to kColumns - 1, that is 0 to 73.
const Column& column(int i) { return kTable[i]; }

// Adds the columns, then the footers, then the colour rule for cells. The numbering of kTable
// holds only when the grid has no columns beforehand.
void build(DataGrid& g)
{
    g.beginUpdate();
    for (int i = 0; i < kColumns; ++i) {
        const Column& c = kTable[i];
        GridColumn& col = g.addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 64);
        // An empty format leaves the column's default display. The pointer itself must not be
        // null: if kTable had fewer rows than kColumns it would still compile, and the missing
        // rows would hold null pointers that are dereferenced here.
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        col.setReadOnly(c.flags & ReadOnly);
        // Hidden columns are still added and keep their number: CWO is hidden at 4, which is why
        // CWO_N is 5.
        col.setVisible(!(c.flags & Hidden));
        if (c.flags & Button) col.setEditButton(true);
        if (c.flags & FlagColour) col.setColor(kFlagColour);
        if (c.flags & CfmTitle) col.setTitleColor(kCfmTitle);
        // Set after the flag colour, so it would win if a row carried both flags; no row of kTable
        // does.
        if (c.flags & Actual) col.setColor(kActualColour);
    }
    // Row 0 takes sums and counts, row 1 the weighted averages; fillFooters passes these numbers
    // as its second argument.
    g.setFooterRowCount(2);
    g.setShowFooter(true);
    g.column(0).setFooterType(FooterType::StaticText);
    g.column(0).setFooterValue(0, QStringLiteral("Ttl:"));
    g.column(0).setFooterValue(1, QStringLiteral("W/Ave:"));
    // Ws, Line and the QN (WO# and its suffix) stay at the left; the keys show whole.
    for (const char* f : {"PLINE", "J_NO", "J2_JOB", "CWO_N", "CSTYLE"}) g.column(QString::fromLatin1(f)).key = true;
    // Hidden columns count too: CWO_N has index 5, so six columns are frozen.
    g.setFrozenCols(g.column(QStringLiteral("CWO_N")).index() + 1);
    g.endUpdate();
    // The rule goes by the field bound when the cell is drawn, not by column number, so it follows
    // a column that is rebound. kTable binds DBL, so the first branch takes effect only once a
    // column is bound to DBL_SP.
    g.OnGetCellParams = [](DataGrid&, GridColumn& col, const GridRow& row, CellParams& p) {
        const QString f = col.fieldName().toUpper();
        if (f == QLatin1String("DBL_SP")) {
            const double v = row.AsFloat(QStringLiteral("dbl_sp"));
            // From 99.995 up the figure would read 100.00 at two decimals, so 99.99 is red and
            // 99.995 black. Zero and negative values stay black.
            p.foreground = (v > 0 && v < 99.995) ? QColor(Qt::red) : QColor(Qt::black);
        } else if (f == QLatin1String("ALRS")) {
            const double v = row.AsFloat(QStringLiteral("alrs"));
            // Red when the actual figure is below the arranged one of the same row: 18 against 20
            // is red, 20 against 20 is black, and so is 0.
            p.foreground = (v > 0 && v < row.AsFloat(QStringLiteral("mwfsc"))) ? QColor(Qt::red) : QColor(Qt::black);
        }
    };
}

// Runs the footer queries for one selection and leaves q closed. Whatever q held before is lost,
// so the caller must not pass a dataset whose rows it still needs.
void fillFooters(DataGrid& g, ClientDataSet& q, const GaiSelection& s)
{
    const SqlCriteria c = s.conditions();
    // The day is the first bound value and the values of the conditions follow it. The same list
    // serves each query below, so their statements must all expect this order.
    QVariantList values{s.asAt};
    values += c.values();
    auto set = [&g](int col, int row, const QString& v) { g.column(col).setFooterValue(row, v); };

    q.OpenWith(gai_sql::sql("totals").arg(c.text()), values);
    // Copied out now because the count queries reopen q, while the row total is still needed for
    // the "n/-m" texts.
    const QVariant rcnt = q.FieldByName(QStringLiteral("rcnt"))->Value();
    // Reads from whichever result q holds at the moment of the call, so after the averages query
    // the same lambda returns that query's fields.
    auto v = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n))->Value(); };
    set(1, 0, countText(v("lcnt")));
    set(2, 0, countText(v("jcnt")));
    set(3, 0, countText(v("jbcnt")));
    set(5, 0, countText(rcnt));
    set(8, 0, countText(v("ccnt")));
    set(13, 0, fmt(v("sqty"), ""));
    set(14, 0, fmt(v("qty0"), ""));
    set(15, 0, fmt(v(s.is850 ? "bq2" : "bq1"), ""));
    set(34, 0, fmt(v(s.is850 ? "prj2" : "prj1"), "#0"));
    set(35, 0, fmt(v(s.is850 ? "aqty2" : "aqty1"), "#0"));
    set(19, 1, fmt(v("xeot"), "0.00"));
    set(20, 1, fmt(v("xcset"), "0.00"));
    set(21, 1, fmt(v("sjsh"), "0.00"));
    set(37, 1, fmt(v("awf"), "0.00"));
    set(69, 1, fmt(v("eff1"), "0.00"));
    set(70, 1, fmt(v("prj4"), "0.00"));

    struct Count {
        int col;
        // Appended to the selection's text, hence the leading " and ". It holds literals only, so
        // the bound values need no change between counts.
        const char* condition;
        const char* suffix;   // nullptr: confirmation "n/-m"
    };
    static const Count counts[] = {
        {11, " and a.qnf='m'", "m"},  {12, " and a.qnpc='p'", "p"}, {44, " and a.ppccfm=1", nullptr},
        {45, " and a.cfm1=1", nullptr}, {46, " and a.cfm=1", nullptr}, {24, " and a.lst='r'", "r"},
        {27, " and a.lst1='x'", "x"},
    };
    // A null total counts as 0, which keeps the subtraction below defined.
    const qlonglong rows = rcnt.isNull() ? 0 : rcnt.toLongLong();
    for (const Count& k : counts) {
        q.OpenWith(gai_sql::sql("count").arg(c.text() + QLatin1String(k.condition)), values);
        // With 12 rows of which 9 are confirmed the footer reads 9/-3; a count with a suffix, say
        // 4 for qnf, reads 4m.
        const qlonglong n = q.FieldByName(QStringLiteral("fcnt"))->AsInteger();
        set(k.col, 0, k.suffix ? QString::number(n) + QLatin1String(k.suffix)
                               : QString::number(n) + QStringLiteral("/-") + QString::number(rows - n));
    }

    // The two statements must return the same field names, except mwfsc, which is read for 850
    // only. Otherwise column 38 is set to an empty text, so no average from an earlier 850 fill
    // remains there.
    q.OpenWith((s.is850 ? gai_sql::sql("average850") : gai_sql::sql("average915")).arg(c.text()), values);
    set(71, 1, fmt(v("eff0"), "0.00"));
    set(36, 1, fmt(v("dbl0"), "0.00"));
    set(38, 1, s.is850 ? fmt(v("mwfsc"), "0.00") : QString());
    set(39, 1, fmt(v("rs0"), "0.00"));
    set(40, 1, fmt(v("xc1"), "0.00"));
    set(41, 1, fmt(v("xc2"), "0.00"));
    set(73, 1, fmt(v("rs1"), "0.00"));
    // The values have all been read by now, so the dataset can be closed before the grid is told
    // once to show the new footers.
    q.Close();
    g.refreshFooters();
}

} // namespace GaiGrid
