/*
 * Sets up the columns, titles, bands and footers of the style projection's grids and banded view,
 * and supplies the month names and field lists that go with them. setupGrid fills the summary or
 * the breakdown grid, using quantity for the read-only figures; setupBands first adds bands under
 * plain names, then uses the same names to set captions and colours. Field names carry a two-digit
 * month from mm, such as Q05, while monthBand leaves the zero out, as in M5. The display format
 * doubles as a mark: the footer handlers compare it to decide which figures stand right.
 */
#include "capacity/style/styleviews.h"

#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"

#include <QColor>

namespace StyleViews {
namespace {

// Shared by quantity and the ro helper in setupGrid, so that read-only key columns and figure
// columns look alike.
const QColor kPaleYellow(251, 252, 205);
// Both month tables are indexed with m - 1, so they must keep twelve entries in calendar order.
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kChinese[] = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};

// Pads to two digits: 5 gives "05" and 12 stays "12". footerFields uses it for the s aliases too,
// where the number runs up to 26.
QString mm(int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); }

// Adds a read-only figure column and returns a reference to it, so that the caller can go on
// setting it, as the month loop in setupGrid does with the edit button.
GridColumn& quantity(DataGrid& g, const QString& field, const QString& title, int width)
{
    GridColumn& c = g.addColumn(field, title, width);
    c.setReadOnly(true);
    c.setColor(kPaleYellow);
    // The footer handler in setupGrid looks for exactly this format; a column given another one
    // loses the right alignment of its footer figures.
    c.setDisplayFormat(QStringLiteral("#,0"));
    // Static text means that the grid does not add up the rows itself: the footer shows what is
    // written into it.
    c.setFooterType(FooterType::StaticText);
    return c;
}

} // namespace

// The bracket stays open because the caller adds the weeks and closes it. An m outside 1 to 12
// would read past the table.
QString monthHead(int m) { return QString::fromLatin1(kMonths[m - 1]) + QStringLiteral(" (wk"); }
// The names hold characters outside Latin-1, so they are decoded as UTF-8, unlike the English
// ones. The leading bar starts a new title level when this is appended to a head.
QString chineseMonth(int m) { return QStringLiteral(" | ") + QString::fromUtf8(kChinese[m - 1]); }
// The month has no leading zero here: month 1 is "Month|M1", although its fields are Q01, TW01 and
// so on. setupBands builds both band paths and caption names from this, so the two cannot drift
// apart.
QString monthBand(int m) { return QStringLiteral("Month|M%1").arg(m); }

QString bandText(const QString& caption)
{
    // Works on a copy, since replace changes the string in place and the caller's text must stay
    // as it was.
    QString t = caption;
    return t.replace(QLatin1Char('|'), QChar(0x2223));
}

// The five titles follow the order in which setupGrid adds a month's columns: Q, TW, TSAH,
// REFmm01, REFmm02. A caller can therefore assign them by position, starting at the month's first
// column.
QStringList monthTitles(const QString& head)
{
    // The last two titles share the level "Stk-in Qty (T3/aT3)" between their bars, which puts
    // both columns under one common heading.
    return {head + QStringLiteral("|Del Qty"), head + QStringLiteral("|T3 Qty   (Std ahead)"),
            head + QStringLiteral("|aT3 Qty"), head + QStringLiteral("|Stk-in Qty (T3/aT3)|Go to previous"),
            head + QStringLiteral("|Stk-in Qty (T3/aT3)|Come from future")};
}

// Pairs each quantity column with its alias in the footer queries. The x aliases number the
// delivery, TW and TSAH figures, the s aliases the two irregular figures; a query that feeds the
// footers must number its results the same way.
const QList<FooterField>& footerFields()
{
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const QList<FooterField> f = [] {
        // The period totals take x1 to x3 and s01 to s02, which is why the month formulas below
        // start at x4 and s03.
        QList<FooterField> l{{QStringLiteral("tq"), QStringLiteral("x1")},
                             {QStringLiteral("tw"), QStringLiteral("x2")},
                             {QStringLiteral("tsah"), QStringLiteral("x3")},
                             {QStringLiteral("ttl01"), QStringLiteral("s01")},
                             {QStringLiteral("ttl02"), QStringLiteral("s02")}};
        // Month 1 gives x4, x5, x6 with s03, s04; month 12 gives x37, x38, x39 with s25, s26. With
        // the five period fields that makes 5 + 12 * 5 = 65 entries.
        for (int m = 1; m <= 12; ++m) {
            l.append({QStringLiteral("q") + mm(m), QStringLiteral("x%1").arg(3 * m + 1)});
            l.append({QStringLiteral("tw") + mm(m), QStringLiteral("x%1").arg(3 * m + 2)});
            l.append({QStringLiteral("tsah") + mm(m), QStringLiteral("x%1").arg(3 * m + 3)});
            // The s aliases are zero-padded through mm while the x aliases are not: month 1 asks
            // for "s03", but for "x4".
            l.append({QStringLiteral("ref") + mm(m) + QStringLiteral("01"), QStringLiteral("s") + mm(2 * m + 1)});
            l.append({QStringLiteral("ref") + mm(m) + QStringLiteral("02"), QStringLiteral("s") + mm(2 * m + 2)});
        }
        return l;
    }();
    return f;
}

// Adds the same 76 columns in the same order for both grids; the summary flag changes titles,
// visibility, edit buttons and the number of frozen columns. Columns that one grid does not need
// are hidden rather than left out, because kFirstMonthColumn and kColumns count positions that
// must agree in both.
void setupGrid(DataGrid& g, bool summary)
{
    // Holds the grid's updates back until endUpdate, while 76 columns are added one after the
    // other.
    g.beginUpdate();
    g.setExistingRowsOnly();
    g.setEnterMovesToNextCell(true);
    g.setAlwaysShowEditor(true);
    g.setShowFooter(true);
    // One row for each value of FooterRow: B, K, U and TTL. The row numbers used below must stay
    // under this count.
    g.setFooterRowCount(4);

    // For read-only columns that are not figures: it sets neither the figure format nor a footer,
    // which is what separates it from quantity.
    auto ro = [&](const char* field, const QString& title, int width) -> GridColumn& {
        GridColumn& c = g.addColumn(QString::fromLatin1(field), title, width);
        c.setReadOnly(true);
        c.setColor(kPaleYellow);
        return c;
    };
    ro("TPLANT", QStringLiteral("Fty"), 40).setVisible(false);
    ro("CUST", QStringLiteral("Cust's Proj Code"), 70);
    ro("YR", QStringLiteral("Year"), 40).setVisible(false);
    GridColumn& style = g.addColumn(QStringLiteral("CSTYLE"), QStringLiteral("Style"), 120);
    style.setPickList({QStringLiteral("Open Style")});
    style.setFooterType(FooterType::StaticText);
    // The note stands in the TTL row and tells the reader what the total beside it leaves out.
    style.setFooterValue(RowTTL, QStringLiteral("(Excl. Level off)"));
    GridColumn& code = g.addColumn(QStringLiteral("FLAG6"), QStringLiteral("Prod Type"), 45);
    code.setPickList({QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("U")});
    code.setFooterType(FooterType::StaticText);
    code.setFooterValue(RowB, QStringLiteral("B"));
    code.setFooterValue(RowK, QStringLiteral("K"));
    code.setFooterValue(RowU, QStringLiteral("U"));
    code.setFooterValue(RowTTL, QStringLiteral("TTL"));
    GridColumn& oldnew = g.addColumn(QStringLiteral("OLDNEW"), QStringLiteral("New or Flow"), 60);
    oldnew.setPickList({QStringLiteral("New"), QStringLiteral("Flow"), QStringLiteral("Associate")});
    // Seven columns precede the period totals, hidden ones included: TPLANT, CUST, YR, CSTYLE,
    // FLAG6, OLDNEW and TOSTYLE. With the five totals after them, January's delivery column lands
    // at index 7 + 5 = 12, the value of kFirstMonthColumn.
    oldnew.setVisible(!summary);
    g.addColumn(QStringLiteral("TOSTYLE"), QStringLiteral("Copy Style (SAH /  Eff%)"), 100).setVisible(!summary);
    g.column(QStringLiteral("CUST")).setFooterType(FooterType::StaticText);

    // The bar at the end makes this the top title level, so the five period columns stand under
    // one heading.
    const QString ttl = QStringLiteral("Periodic TTL|");
    if (summary) {
        const QString stk = ttl + QStringLiteral("Ths mth stk-in dd (T3+aT3)\n本月成品入倉期 (T3+aT3)|");
        const QString irr = ttl + QStringLiteral("Irregular lot (del/stk-in dd)\n不規則批次(走貨期/入倉期)|");
        quantity(g, QStringLiteral("TQ"),
                 ttl + QStringLiteral("Ths mth del qty\n本月走貨數|*based on orders' del dd*\n基於訂单交貨期"), 80);
        quantity(g, QStringLiteral("TW"), stk + QStringLiteral("T3\nOn-time\n按時"), 70);
        quantity(g, QStringLiteral("TSAH"), stk + QStringLiteral("aT3\nAdvance\n提前"), 70);
        quantity(g, QStringLiteral("TTL01"), irr + QStringLiteral("Ths mth/last mth\n本月/上月"), 80);
        quantity(g, QStringLiteral("TTL02"), irr + QStringLiteral("Zoda mth/this mth\n下月/本月"), 80);
    } else {
        quantity(g, QStringLiteral("TQ"), ttl + QStringLiteral("Del Qty"), 70);
        quantity(g, QStringLiteral("TW"), ttl + QStringLiteral("T3 Qty"), 70);
        quantity(g, QStringLiteral("TSAH"), ttl + QStringLiteral("aT3 Qty"), 70);
        quantity(g, QStringLiteral("TTL01"), ttl + QStringLiteral("Uneven Qty (for ref)|to Previous Month"), 80);
        quantity(g, QStringLiteral("TTL02"), ttl + QStringLiteral("Uneven Qty (for ref)|fm Zoda Month"), 80);
    }
    // Five columns are added for each month, so month m starts at 12 + 5 * (m - 1): May at 32,
    // December at 67.
    for (int m = 1; m <= 12; ++m) {
        const QString mon = QString::fromLatin1(kMonths[m - 1]) + QLatin1Char('|');
        const QString d = mm(m);
        QStringList titles;
        if (summary)
            titles = {mon + QStringLiteral("Del Qty"),
                      mon + (m == 5 ? QStringLiteral("T3 Qty   (Std Ahead)") : QStringLiteral("T3 Qty   (Std ahead)")),
                      mon + QStringLiteral("aT3 Qty"), mon + QStringLiteral("Stk-in Qty (T3/aT3)|Go to Previous"),
                      mon + QStringLiteral("Stk-in Qty (T3/aT3)|Come from future")};
        else
            titles = {mon + QStringLiteral("Qty"), mon + QStringLiteral("T3 Qty"), mon + QStringLiteral("Total SAH"),
                      QStringLiteral("REF") + d + QStringLiteral("01"), QStringLiteral("REF") + d + QStringLiteral("02")};
        // The fields are the same in both grids, only the titles differ. Titles and fields are
        // matched by index below, so both lists must keep the same order.
        const QStringList fields{QStringLiteral("Q") + d, QStringLiteral("TW") + d, QStringLiteral("TSAH") + d,
                                 QStringLiteral("REF") + d + QStringLiteral("01"),
                                 QStringLiteral("REF") + d + QStringLiteral("02")};
        // The cells stay read-only through quantity; the edit button gives them something to click
        // without opening the figure for typing.
        for (int i = 0; i < 5; ++i)
            quantity(g, fields[i], titles[i], 70).setEditButton(true);
    }
    // These four columns close the grid at indexes 72 to 75. They are added directly and not
    // through quantity, so they stay open to editing and get no static footer.
    GridColumn& sah = g.addColumn(QStringLiteral("SAH"), QStringLiteral("SAH"), 60);
    sah.setDisplayFormat(QStringLiteral("0.0000"));
    sah.setEditButton(!summary);
    GridColumn& e01 = g.addColumn(QStringLiteral("E01"), QStringLiteral("Eff%|Past Perf"), 60);
    e01.setDisplayFormat(QStringLiteral("0.00"));
    e01.setEditButton(!summary);
    g.addColumn(QStringLiteral("E101"), QStringLiteral("Eff%|Target from Sales"), 60).setDisplayFormat(QStringLiteral("0.00"));
    g.addColumn(QStringLiteral("CU1"), QStringLiteral("CU%"), 60).setDisplayFormat(QStringLiteral("0.00"));
    g.setFrozenCols(summary ? 8 : 10);
    // The figures written into the footers stand right, as the sums do.
    g.OnGetFooterRowParams = [](DataGrid&, GridColumn& c, int, CellParams& p) {
        if (c.displayFormat() == QLatin1String("#,0"))
            p.alignment = Qt::AlignRight | Qt::AlignVCenter;
    };
    g.endUpdate();
}

// Builds the banded view in three steps: the band paths, then the captions and header colours
// looked up by those paths, then the settings of the resulting columns. The steps cannot change
// places, because captions and columns refer to what addBandPaths has created.
void setupBands(BandedView& v)
{
    // One header colour for each kind of band: del, stk and irr mark the same three groups under
    // the period and under each month.
    const QColor head(198, 210, 253), ttl(244, 255, 255), del(224, 254, 228), stk(254, 230, 209), irr(248, 194, 163);
    v.beginUpdate();
    v.setExistingRowsOnly();
    v.setShowFooter(true);

    // Bands by plain names; their captions (which hold "|") are set after.
    std::vector<BandPath> paths{{QStringLiteral("CUST"), QStringLiteral("Cust/Style|CUST"), 38},
                                {QStringLiteral("CSTYLE"), QStringLiteral("Cust/Style|CSTYLE"), 110},
                                {QStringLiteral("FLAG6"), QStringLiteral("Cust/Style|FLAG6"), 35}};
    // The delivery, stock-in and irregular-lot bands of a prefix (the period or a month).
    auto group = [&](const QString& p, const QString& q, const QString& tw, const QString& tsah, const QString& t3,
                     const QString& r1, const QString& r2, int w) {
        // Seven columns for each prefix. The last part of a path is the field itself, so January's
        // delivery column sits at "Month|M1|Del|Q|Q01". The caption names further down repeat
        // these paths and must change together with them.
        paths.push_back({q, p + QStringLiteral("|Del|Q|") + q, w});
        paths.push_back({tw, p + QStringLiteral("|Stk|Q|") + tw, 50});
        paths.push_back({tsah, p + QStringLiteral("|Stk|Q|") + tsah, 50});
        paths.push_back({t3, p + QStringLiteral("|Stk|Q|") + t3, 50});
        // C2 and C3 are separate bands, so that the two irregular figures each get their own
        // heading below the shared Irr band.
        paths.push_back({r1, p + QStringLiteral("|Irr|C2|") + r1, 90});
        paths.push_back({r2, p + QStringLiteral("|Irr|C3|") + r2, 90});
    };
    group(QStringLiteral("Periodic TTL"), QStringLiteral("TQ"), QStringLiteral("TW"), QStringLiteral("TSAH"),
          QStringLiteral("T3TTL"), QStringLiteral("TTL01"), QStringLiteral("TTL02"), 80);
    // The period and the twelve months give 13 groups of 7 columns; with the 3 key columns and the
    // 4 at the end, the view has 98.
    for (int m = 1; m <= 12; ++m) {
        const QString d = mm(m);
        group(monthBand(m), QStringLiteral("Q") + d, QStringLiteral("TW") + d, QStringLiteral("TSAH") + d,
              QStringLiteral("T3") + d, QStringLiteral("REF") + d + QStringLiteral("01"),
              QStringLiteral("REF") + d + QStringLiteral("02"), 80);
    }
    for (const char* f : {"SAH", "E01", "E101", "CU1"})
        paths.push_back({QString::fromLatin1(f), QStringLiteral("SAH/Eff%/CU%|") + QString::fromLatin1(f), 60});
    v.addBandPaths(paths);

    // Passes the text through bandText, since a plain bar in it would be taken as a level
    // separator. The default colour is an invalid QColor, which leaves the header colour of that
    // band untouched.
    auto caption = [&](const QString& name, const QString& text, const QColor& c = QColor()) {
        v.setBandCaption(name, bandText(text));
        if (c.isValid())
            v.setBandHeaderColor(name, c);
    };
    caption(QStringLiteral("Cust/Style"), QStringLiteral("Cust/Style"), head);
    caption(QStringLiteral("Cust/Style|CUST"), QStringLiteral("Cust's\nProj\nCde"));
    caption(QStringLiteral("Cust/Style|CSTYLE"), QStringLiteral("Style"));
    caption(QStringLiteral("Cust/Style|FLAG6"), QStringLiteral("Prod\nType"));
    caption(QStringLiteral("Periodic TTL"), QStringLiteral("Periodic TTL"), ttl);
    caption(QStringLiteral("Month"), QStringLiteral("Month"), head);
    caption(QStringLiteral("SAH/Eff%/CU%"), QStringLiteral("SAH/Eff%/CU%"), ttl);
    caption(QStringLiteral("SAH/Eff%/CU%|E01"), QStringLiteral("Past Perf"));
    caption(QStringLiteral("SAH/Eff%/CU%|CU1"), QStringLiteral("CU%"));
    // Must be given the same prefix and field names as the matching group call above, as it
    // rebuilds the paths from them.
    auto groupCaptions = [&](const QString& p, const QString& q, const QString& tw, const QString& tsah,
                             const QString& t3, const QString& r1, const QString& r2) {
        caption(p + QStringLiteral("|Del"), QStringLiteral("Ths mth del qty|\n本月走貨數"), del);
        caption(p + QStringLiteral("|Del|Q"), QStringLiteral("Qty incl. Cde 2, excl. Cde 3"));
        caption(p + QStringLiteral("|Del|Q|") + q, QStringLiteral("*based on orders' del dd*|\n基於訂单走貨期"));
        caption(p + QStringLiteral("|Stk"), QStringLiteral("Ths mth stk-in dd (T3+aT3)|\n本月成品入倉期 (T3+aT3)"), stk);
        caption(p + QStringLiteral("|Stk|Q"), QStringLiteral("Qty incl. Cde 3, excl. Cde 2"));
        caption(p + QStringLiteral("|Stk|Q|") + tw, QStringLiteral("T3 |\nOn-time\n按時"));
        caption(p + QStringLiteral("|Stk|Q|") + tsah, QStringLiteral("aT3 |\nAdvance\n提前"));
        caption(p + QStringLiteral("|Stk|Q|") + t3, QStringLiteral("Ttl Qty |\n總數"));
        caption(p + QStringLiteral("|Irr"), QStringLiteral("Irregular lot - on del <-> stk-in dd|\n不規則批次 - 在走貨期 <-> 入倉期"),
                irr);
        caption(p + QStringLiteral("|Irr|C2"), QStringLiteral("Cde 2"));
        caption(p + QStringLiteral("|Irr|C2|") + r1, QStringLiteral("THIS mth <->\nlast mth |\n本月 <-> 上月"));
        caption(p + QStringLiteral("|Irr|C3"), QStringLiteral("Cde 3"));
        caption(p + QStringLiteral("|Irr|C3|") + r2, QStringLiteral("Zoda mth <->\nTHIS mth |\n下月 <-> 本月"));
    };
    groupCaptions(QStringLiteral("Periodic TTL"), QStringLiteral("TQ"), QStringLiteral("TW"), QStringLiteral("TSAH"),
                  QStringLiteral("T3TTL"), QStringLiteral("TTL01"), QStringLiteral("TTL02"));
    for (int m = 1; m <= 12; ++m) {
        const QString d = mm(m);
        // Odd months get one tint and even months the other, so that neighbouring months can be
        // told apart while scrolling.
        caption(monthBand(m), QString::fromLatin1(kMonths[m - 1]),
                m % 2 ? QColor(242, 232, 234) : QColor(232, 236, 255));
        groupCaptions(monthBand(m), QStringLiteral("Q") + d, QStringLiteral("TW") + d, QStringLiteral("TSAH") + d,
                      QStringLiteral("T3") + d, QStringLiteral("REF") + d + QStringLiteral("01"),
                      QStringLiteral("REF") + d + QStringLiteral("02"));
    }
    // The key columns and the period totals stay in place while the months scroll.
    v.setBandFixed(QStringLiteral("Cust/Style"), true);
    v.setBandFixed(QStringLiteral("Periodic TTL"), true);

    // Read-only quantities; the four SAH/Eff%/CU% columns are edited (E101 hidden).
    for (int i = 0; i < v.columnCount(); ++i) {
        GridColumn& c = v.column(i);
        // Compared in upper case, so the tests below do not depend on how the view spells its
        // field names.
        const QString f = c.fieldName().toUpper();
        const bool editable = f == QLatin1String("SAH") || f == QLatin1String("E01") || f == QLatin1String("E101")
            || f == QLatin1String("CU1");
        c.setReadOnly(!editable);
        if (f == QLatin1String("SAH"))
            c.setDisplayFormat(QStringLiteral("0.0000"));
        else if (editable)
            c.setDisplayFormat(QStringLiteral("0.00"));
        else if (f != QLatin1String("CUST") && f != QLatin1String("CSTYLE") && f != QLatin1String("FLAG6")) {
            c.setDisplayFormat(QStringLiteral("#0"));
            // The delivery columns show the totals the footer update writes; the others sum.
            const bool delivery = f == QLatin1String("TQ") || (f.startsWith(QLatin1Char('Q')) && f.size() == 3);
            c.setFooterType(delivery ? FooterType::StaticText : FooterType::Sum);
            c.setFooterFormat(QStringLiteral("#0"));
        }
    }
    // "#0" marks the quantity columns here, as "#,0" does in the grids. The key columns and the
    // four editable ones have other formats or none, so their alignment is left alone.
    v.OnGetFooterParams = [](DataGrid&, GridColumn& c, CellParams& p) {
        if (c.displayFormat() == QLatin1String("#0"))
            p.alignment = Qt::AlignRight | Qt::AlignVCenter;
    };
    v.column(QStringLiteral("E101")).setVisible(false);
    // Set after the loop, which leaves the footers of the key columns untouched. This view has a
    // single footer row, so the label takes no row number.
    v.column(QStringLiteral("FLAG6")).setFooterType(FooterType::StaticText);
    v.column(QStringLiteral("FLAG6")).setFooterValue(QStringLiteral("TTL"));
    v.endUpdate();
}

} // namespace StyleViews
