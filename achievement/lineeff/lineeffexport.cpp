/*
 * Writes the rows of a data set into a one-sheet workbook: a title, a heading row, then one sheet
 * row for each record. Headings and values meet only through the column letters that col() turns
 * into indexes, so moving a column means changing its letters in both places. The rows must carry
 * the ledger fields together with A2 to H2, which exportRows joins in. The walk starts at the
 * first record and leaves the data set at its end; closing the book decides the result.
 */
#include "achievement/lineeff/lineeffexport.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/xlsx/xlsxbook.h"

#include <QCoreApplication>

namespace {

// Column index from its letters ("A" = 0, "BO" = 66).
int col(const char* letters)
{
    int n = 0;
    // Letters count from 1, not 0, so that "AA" differs from "A": "AB" gives 1 * 26 + 2 = 28,
    // hence index 27. Only capital letters work.
    for (const char* p = letters; *p; ++p) n = n * 26 + (*p - 'A' + 1);
    return n - 1;
}

struct Heading {
    const char* column;
    const char* caption;
};

// AC to AQ and AZ to BL have no heading and get no values either; BO gets its heading separately.
const Heading kHeadings[] = {
    {"A", "Date"},          {"B", "Workshop"},        {"C", "Line"},           {"D", "Customer"},
    {"E", "Project"},       {"F", "Product"},         {"G", "Product Code"},   {"H", "Cust Style"},
    {"I", "RWO"},           {"J", "Def SAH"},         {"K", "Each Sect O/P"},  {"L", "Default Sect (Gross)"},
    {"M", "Curr Sect (Net)"}, {"N", "GSD Work Force"}, {"O", "GSD M/C Qty"},   {"P", "Line Work Force"},
    {"Q", "Supp Work Force"}, {"R", "Total Work Force"}, {"S", "M/C Qty"},     {"T", "Default O/P"},
    {"U", "O/P"},           {"V", "O/P (Chase back)"}, {"W", "O/P Total"},     {"X", "Chase back Sect"},
    {"Y", "Chase back Used"}, {"Z", "CsT Eff %"},     {"AA", "Default Eff %"}, {"AB", "Curr Eff %"},
    {"AR", "2a"},           {"AS", "2b"},             {"AT", "2c"},            {"AU", "2d"},
    {"AV", "2e"},           {"AW", "2f"},             {"AX", "2g"},            {"AY", "2h"},
    {"BM", "Remarks"},      {"BN", "Curr Eff x Net Sect"},
};

QString productWord(const QString& flag6)
{
    // Only the first capital letter decides; an empty code falls through to "other".
    if (flag6.startsWith(QLatin1Char('B'))) return QStringLiteral("bra");
    if (flag6.startsWith(QLatin1Char('K'))) return QStringLiteral("brief");
    return QStringLiteral("other");
}

// A style whose last two characters read "E1" to "E9" would pass for a number.
bool looksLikeExponent(const QString& style)
{
    // Both ends are two characters long, so the comparison admits just a capital E followed by 1
    // to 9: "12E5" matches, "12E10" does not, as its tail is "10".
    const QString tail = style.right(2);
    return style.size() >= 2 && tail >= QLatin1String("E1") && tail <= QLatin1String("E9");
}

} // namespace

bool WriteLineEffWorkbook(ClientDataSet& rows, const QString& path, QString* error)
{
    XlsxWorkbook book(path);
    XlsxSheet* sh = book.addSheet(QStringLiteral("Sheet1"));
    if (!sh) {
        if (error) *error = book.errorString();
        return false;
    }
    XlsxStyle bold;
    bold.bold = true;
    sh->writeString(0, 0, QStringLiteral("Talvex  ----  Line's Time Efficiency"), bold);
    for (const Heading& h : kHeadings) sh->writeString(2, col(h.column), QString::fromLatin1(h.caption), bold);
    sh->writeString(2, col("BO"), QStringLiteral("Clr Code"), bold);

    XlsxStyle two;
    two.numFormat = QStringLiteral("0.00");
    XlsxStyle four;
    four.numFormat = QStringLiteral("0.0000");
    XlsxStyle text;
    text.numFormat = QStringLiteral("@");
    // The formats are made once for the book and shared by all rows rather than built again for
    // each cell.
    const XlsxCellFormat f2 = book.cellFormat(two), f4 = book.cellFormat(four), ft = book.cellFormat(text),
                         plain = book.cellFormat(XlsxStyle{});
    auto field = [&rows](const char* name) { return rows.FieldByName(QString::fromLatin1(name)); };
    auto str = [&](const char* name) { return field(name)->IsNull() ? QString() : field(name)->AsString(); };
    // Rows count from 0: the title is in 0, the headings in 2, and row 3 stays blank above the
    // data.
    int r = 4;
    for (rows.First(); !rows.Eof(); rows.Next(), ++r) {
        sh->writeString(r, col("A"), field("DT1")->AsDate().toString(QStringLiteral("yyyy-MM-dd")), plain);
        sh->writeString(r, col("B"), str("TSHOP"), plain);
        sh->writeString(r, col("C"), str("PLINE"), plain);
        sh->writeString(r, col("D"), str("J_NO").left(4), plain);
        sh->writeString(r, col("E"), str("J_NO"), plain);
        sh->writeString(r, col("F"), productWord(str("FLAG6")), plain);
        sh->writeString(r, col("G"), str("FLAG6"), plain);
        const QString style = str("CSTYLE");
        // The text format keeps a style such as "12E5" as typed instead of letting it be taken for
        // 12 times 10 to the 5th.
        sh->writeString(r, col("H"), style, looksLikeExponent(style) ? ft : plain);
        // Both parts must be present, otherwise the cell would show a dash with one side missing.
        if (!field("J2_JOB")->IsNull() && !field("RWO")->IsNull())
            sh->writeString(r, col("I"), str("J2_JOB") + QLatin1Char('-') + str("RWO"), plain);
        const double xjs = field("XJS")->AsFloat();
        // LSTR 30 with XJS 40 gives 30 / 2 / 40 = 0.3750, the same halving as in the sah query; an
        // XJS of 0 or less gives 0 instead of a division by zero.
        sh->writeNumber(r, col("J"), xjs > 0 ? field("LSTR")->AsFloat() / 2 / xjs : 0.0, f4);
        // columns read as 0 when empty
        const char* zeroCols[][2] = {{"K", "XJS"},   {"L", "PSECT"}, {"M", "CSECT"}, {"P", "SJRS1"}, {"Q", "SJRS2"},
                                     {"R", "SJRS"},  {"S", "SJYC"},  {"T", "PQTY"},  {"U", "AQTY"},  {"V", "AQTY1"},
                                     {"W", "DIFF"},  {"X", "ZHJS"},  {"Y", "CEOT"},  {"Z", "DBXL"},  {"AA", "EFF1"},
                                     {"AB", "EFF2"}};
        for (const auto& zc : zeroCols) sh->writeNumber(r, col(zc[0]), field(zc[1])->AsFloat(), f2);
        // columns left empty when empty
        const char* emptyCols[][2] = {{"N", "LSTR"}, {"O", "TRS"}};
        for (const auto& ec : emptyCols)
            if (!field(ec[1])->IsNull()) sh->writeNumber(r, col(ec[0]), field(ec[1])->AsFloat(), f2);
        const char* lost[] = {"A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2"};
        // The order of lost must follow the headings from AR on: A2 lands in index 43 (AR) and H2
        // in 50 (AY). A ledger row without a calendar match has nulls here, and its cells stay
        // empty rather than showing 0.
        for (int i = 0; i < 8; ++i)
            if (!field(lost[i])->IsNull()) sh->writeNumber(r, col("AR") + i, field(lost[i])->AsFloat(), plain);
        if (!field("MARKS")->IsNull()) sh->writeString(r, col("BM"), str("MARKS"), plain);
        // An EFF2 of 80 over a CSECT of 18 gives 1440.00, the product that the wave query sums
        // before dividing by the sections.
        sh->writeNumber(r, col("BN"), field("EFF2")->AsFloat() * field("CSECT")->AsFloat(), f2);
        sh->writeString(r, col("BO"), str("ACOL"), plain);
        // Lets the window repaint during a long export; other event handlers can run here too, so
        // they must not move or close rows while the loop walks it.
        QCoreApplication::processEvents();
    }
    // Rows written are no proof of success: the result of Close is what the caller gets, with the
    // book's message when it fails.
    const bool ok = book.Close();
    if (!ok && error) *error = book.errorString();
    return ok;
}
