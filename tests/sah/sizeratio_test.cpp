// The label size ratio: the size blocks and cup lines of a customer's RWO size
// lines (schemes, blocks of ten, size order, ratios adding to 100.00), the
// header, title, reference-size and key-size rules, and the print read back.
#include "tests/sah/sahformtest.h"

#include "masterdata/customer/Tfrmcustprint.h"
#include "masterdata/customer/sizeratio.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using namespace sahfix;

// The codes show the rule: the size is cut at "/" or "-" and its first part is filled with zeros
// on the left to three characters, so "34/36" gives "034" and "S-M" gives "00S". "FREE SIZE" with
// the reference flag comes back whole, longer than three characters.
TEST(SizeRatioRules, FirstCodesAndRanges)
{
    struct Case {
        const char* s01;
        bool reference;
        const char* f;
    };
    const Case codes[] = {{"32", false, "032"}, {"S", false, "00S"}, {"XL", false, "0XL"}, {"150", false, "150"},
                          {"34/36", false, "034"}, {"S-M", false, "00S"}, {"70T", true, "70T"}, {"FREE SIZE", true, "FREE SIZE"},
                          {"70T", false, "70T"}, {"S/M", true, "00S"}};
    for (const Case& c : codes)
        EXPECT_EQ(sizeratio::firstCode(QLatin1String(c.s01), c.reference), QLatin1String(c.f)) << c.s01;
    EXPECT_TRUE(sizeratio::isNumberCode(QStringLiteral("004")));
    EXPECT_FALSE(sizeratio::isNumberCode(QStringLiteral("00S")));
    // The range checks work on the three-character codes that firstCode gives, not on the raw
    // size, so "34" has to be passed as "034".
    EXPECT_TRUE(sizeratio::isBritish(QStringLiteral("034")));
    EXPECT_FALSE(sizeratio::isBritish(QStringLiteral("060")));
    EXPECT_TRUE(sizeratio::isMetric(QStringLiteral("070")));
    // Compared as text, "0XS" sorts after "070", so a lower bound alone would take a letter size
    // for a metric one.
    EXPECT_FALSE(sizeratio::isMetric(QStringLiteral("0XS")));
    EXPECT_TRUE(sizeratio::isSml(QStringLiteral("0XS")));
    EXPECT_TRUE(sizeratio::isSml(QStringLiteral("00M")));
}

TEST(SizeRatioRules, SizeSystemTitles)
{
    struct Case {
        const char *cust;
        int seq;
        const char *flag6, *s01, *title;   // null: no title
    };
    // The title depends on customer, seq, class and the first size together. "S" at seq 0 with
    // class B1 gives a title for ZORO1 and none for TAIL1, while REVA2 gets one at seq 1, 7, 8 and
    // 9 but not at 3. A dual size is judged by its first half: "40/42" counts as 040 and is titled
    // British.
    const Case cases[] = {
        {"TAIL1", 1, "B1", "34", "Size (Bras as British system)"},          // prefix class first
        {"TAIL1", 0, "B1", "S", nullptr},                                   // prefix, seq 0, letters
        {"ZORO1", 0, "B1", "S", "Size (Underwear as SML code system)"},    // reference, always Underwear
        {"ZORO1", 0, "B1", "75", "Size (Underwear as metric system)"},
        {"REVA2", 0, "K1", "12", "Size (Underwear as number code system)"},
        {"REVA2", 1, "B2", "S-M", "Size (Bras as SML code system)"},
        {"REVA2", 1, "B2", "XS", "Size (Bras as SML code system)"},        // 0XS not metric
        {"REVA2", 7, "B2", "55", "Size (Bras as British system)"},
        {"REVA2", 7, "B2", "65", "Size (Bras as metric system)"},
        {"REVA2", 8, "U1", "M", "Size (Underwear as SML code system)"},
        {"REVA2", 9, "B1", "40/42", "Dual Size (Bras as British system)"},
        {"REVA2", 9, "B1", "M/L", "Dual Size (Bras as SML code system)"},
        {"REVA2", 3, "B1", "34", nullptr},
        {"ABCD1", 1, "B1", "34", nullptr},                                  // neither list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cust) + " " + std::to_string(c.seq) + " " + c.s01);
        const auto t = sizeratio::sizeTitle(QLatin1String(c.cust), c.seq, QLatin1String(c.flag6), QLatin1String(c.s01));
        // A missing title is a result of its own here, so presence is compared before the text.
        EXPECT_EQ(t.has_value(), c.title != nullptr);
        // The check above does not stop the test when it fails, so both sides are tested again
        // before either is read.
        if (t && c.title) {
            EXPECT_EQ(*t, QLatin1String(c.title));
        }
    }
    // The three calls after this one change one argument each: the seq, the class, then the
    // customer. TAIL2 fails although it shares the prefix TAIL, so a common prefix is not enough
    // for this header.
    EXPECT_TRUE(sizeratio::referenceHeader(QStringLiteral("TAIL1"), 0, QStringLiteral("B1")));
    EXPECT_FALSE(sizeratio::referenceHeader(QStringLiteral("TAIL1"), 1, QStringLiteral("B1")));
    EXPECT_FALSE(sizeratio::referenceHeader(QStringLiteral("TAIL1"), 0, QStringLiteral("K1")));
    EXPECT_FALSE(sizeratio::referenceHeader(QStringLiteral("TAIL2"), 0, QStringLiteral("B1")));
}

// referenceRow returns an optional that holds two titles and the labels. The kind of size picks
// both the titles and the way a label is made, and each result is asserted before it is read,
// because reading an empty optional is undefined.
TEST(SizeRatioRules, ReferenceSizesAndKeySizes)
{
    const auto british = sizeratio::referenceRow(QStringLiteral("DORU1"), 0, QStringLiteral("B1"),
                                                 {QStringLiteral("32"), QStringLiteral("34"), QString()});
    ASSERT_TRUE(british);
    EXPECT_EQ(british->title1, QStringLiteral("Size (Bras as British system)"));
    EXPECT_EQ(british->title2, QStringLiteral("Size (Bras as British system for reference only)"));
    // British sizes keep their number and get an "F" in front. The empty third cell stays empty
    // instead of becoming a lone "F".
    EXPECT_EQ(british->labels, QStringList({"F32", "F34", ""}));
    const auto metric = sizeratio::referenceRow(QStringLiteral("DORU1"), 0, QStringLiteral("B1"),
                                                {QStringLiteral("70"), QStringLiteral("75"), QStringLiteral("80A")});
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->title1, QStringLiteral("Size (Bras as French metric system)"));
    // Metric sizes are raised by 15 before the "F" is added: 70 gives F85 and 75 gives F90. "80A"
    // is not a plain number and passes through unchanged.
    EXPECT_EQ(metric->labels, QStringList({"F85", "F90", "80A"}));
    const auto other = sizeratio::referenceRow(QStringLiteral("DORU1"), 0, QStringLiteral("B1"), {QStringLiteral("S")});
    ASSERT_TRUE(other);
    // The title for letter sizes is a single space, not an empty text, so a comparison with an
    // empty string would fail.
    EXPECT_EQ(other->title1, QStringLiteral(" "));
    EXPECT_EQ(other->labels, QStringList({"S"}));
    const auto number = sizeratio::referenceRow(QStringLiteral("DORU1"), 0, QStringLiteral("K1"), {QStringLiteral("12")});
    ASSERT_TRUE(number);
    EXPECT_EQ(number->title2, QStringLiteral("Size (Underwear as number code system for reference only)"));
    // For class K1 the row still exists and has its titles, but it carries no labels; callers must
    // not expect one label per size.
    EXPECT_TRUE(number->labels.isEmpty());
    // The same customer, class and size as in the British case give no row once seq is 1 instead
    // of 0.
    EXPECT_FALSE(sizeratio::referenceRow(QStringLiteral("DORU1"), 1, QStringLiteral("B1"), {QStringLiteral("32")}));
    // Two cups sharing the largest size quantity both mark it; all zeros mark every cell.
    auto marks = sizeratio::keyMarks({5, 9, 9, 0, 0, 0, 0, 0, 0, 0}, 23, 9, 30);
    // The ten quantities add up to 23 and their largest is 9, which cells 1 and 2 share. A tie is
    // not broken in favour of the first cell.
    EXPECT_TRUE(marks[1] && marks[2]);
    // The eleventh mark, index 10, stands apart from the ten sizes. It stays off here, where the
    // call passes 23 and 30, and is on below, where both are 0.
    EXPECT_FALSE(marks[0] || marks[3] || marks[10]);
    marks = sizeratio::keyMarks({}, 0, 0, 0);
    for (bool m : marks)
        EXPECT_TRUE(m);
}

// TAIL1 in March 2026: a bra style with number sizes in two cups (one cup of
// 1 + 1 + 1), briefs with letter sizes, dual-size undies and an underwear
// style of twelve sizes.
class SizeRatioFixture {
public:
    // The SQL runner is a parameter because the two fixtures that use this data have different
    // base classes; each passes a lambda around its own exec. The data is the same in both, so the
    // figures in the procedure tests also hold for the print.
    template <class Exec>
    static void make(Exec exec)
    {
        struct Style {
            const char *artno, *flag6, *cat;
            int seq;
            std::vector<std::tuple<const char*, const char*, int>> sizes;   // cup, size, qty
        };
        // Twelve sizes of 10 pieces without a cup overflow one block of ten: sizes 28 to 46 fill
        // the first and 48 and 50 go to the second.
        std::vector<std::tuple<const char*, const char*, int>> twelve;
        static const char* const numbers[] = {"28", "30", "32", "34", "36", "38", "40", "42", "44", "46", "48", "50"};
        for (const char* n : numbers)
            twelve.emplace_back("", n, 10);
        // The sizes are listed out of order, for example XL, S, M, L and cup C as 34, 36, 32. A
        // block that simply kept the order of entry would fail the caption checks.
        const Style styles[] = {
            {"TA100-B-01-A-S", "B1", "BRA", 931,
             {{"B", "32", 1}, {"B", "34", 1}, {"B", "36", 1}, {"C", "34", 200}, {"C", "36", 100}, {"C", "32", 100}}},
            {"TA200-K-01-A-S", "K1", "BRIEF", 932, {{"", "XL", 50}, {"", "S", 30}, {"", "M", 70}, {"", "L", 60}}},
            {"TA300-U-01-A-S", "U1", "UNDIES", 933, {{"", "L/XL", 40}, {"", "S/M", 60}}},
            {"TA400-U-01-A-S", "U2", "SLIP", 934, twelve},
        };
        // The counter runs on across all the styles and does not restart per style, so the ids of
        // the size lines stay distinct.
        int did = 0;
        for (const Style& s : styles) {
            Qn q;
            q.pline = QStringLiteral("T001U"); q.seq = s.seq; q.plant = QStringLiteral("SL");
            q.j_no = QStringLiteral("TAIL%1").arg(s.seq); q.artno = QLatin1String(s.artno);
            q.cstyle = QStringLiteral("CS") + QString::number(s.seq); q.flag6 = QLatin1String(s.flag6);
            exec(insertQn(q));
            // The category stored here comes back as ptyp in the generated blocks, which is why
            // the bra line is expected to say "BRA".
            exec(QStringLiteral("insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('%1', '%2', '%3', 'TA')")
                     .arg(QLatin1String(s.artno), QLatin1String(s.flag6), QLatin1String(s.cat)));
            for (const auto& [cup, siz, qty] : s.sizes)
                exec(insertSize(q.j_no, ++did, QStringLiteral("SO1"), QStringLiteral("01"), QLatin1String(siz),
                                QLatin1String(cup), qty));
        }
        // The customer's master row supplies texts that the tests look for later: "TAIL BRAND" on
        // the blocks and GERMANY as the country of destination. Its lst2, TA, equals the brand
        // given to the styles above.
        exec(QStringLiteral("insert into cust_exfty (seq, cust, act, fcust, pgrp, lst2, lst2d, tplant, addr, pmth) values "
                            "(9101, 'TAIL1', 1, 'TAILOR', 'TAIL', 'TA', 'TAIL BRAND', 'SL', 'GERMANY', 'M1')"));
    }
};

class SizeRatioTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        SizeRatioFixture::make([this](const QString& sql) { exec(sql); });
    }
    // Builds the blocks and lines for March 2026, by default for all of the customer's styles. The
    // order matters: the second procedure is given no dates, plant or style, so the selection has
    // to be made by the first.
    void run(const QString& style = QString())
    {
        exec(QStringLiteral("execute procedure sp_gencustsku_style_fty('2026-03-01', '2026-03-31', 'SL', 'TAIL1', '%1')")
                 .arg(style));
        exec(QStringLiteral("execute procedure sp_printcust01('TAIL1', 2)"));
    }
    // Returns one map per cup line, with the captions and keys of its block repeated in it. The
    // join needs all seven key columns; without blk, the lines of a style's second block would
    // also be paired with the captions of its first.
    QList<QVariantMap> lines(const QString& where)
    {
        QSqlQuery q(sched());
        EXPECT_TRUE(q.exec(QStringLiteral("select * from cust_sku001 a, cust_sku02 b where a.cust=b.cust and a.ptyp=b.ptyp "
                                          "and a.lst2=b.lst2 and a.flag6=b.flag6 and a.lst2d=b.lst2d and a.seq=b.seq "
                                          "and a.blk=b.blk and ") + where + QStringLiteral(" order by a.blk, b.fits")))
            << q.lastError().text().toStdString();
        QList<QVariantMap> out;
        while (q.next()) {
            QVariantMap m;
            // Both tables have the key columns, so the first value found, that of cust_sku001, is
            // kept. Names are lower-cased so that lookups such as "q21" do not depend on the case
            // the driver reports.
            for (int i = 0; i < q.record().count(); ++i)
                if (!m.contains(q.record().fieldName(i).toLower()))
                    m.insert(q.record().fieldName(i).toLower(), q.value(i));
            out.append(m);
        }
        return out;
    }
};

TEST_F(SizeRatioTest, BlocksPerSchemeInSizeOrderWithLinesAddingTo100)
{
    run();
    struct Case {
        const char* flag6;
        int seq, lines;
        std::vector<const char*> sizes;   // captions of the first block
    };
    // The expected lines are cups times blocks: B1 has two cups in one block, and U2 has one cup
    // line in each of two blocks.
    const Case cases[] = {{"B1", 0, 2, {"32", "34", "36"}},          // a reference-size customer's bras
                          {"K1", 8, 1, {"S", "M", "L", "XL"}},
                          {"U1", 9, 1, {"S/M", "L/XL"}},
                          {"U2", 1, 2, {"28", "30", "32", "34", "36", "38", "40", "42", "44", "46"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag6);
        const QList<QVariantMap> ls = lines(QStringLiteral("a.flag6='%1'").arg(QLatin1String(c.flag6)));
        // Stops the test on a wrong count, because ls[0] is read straight after.
        ASSERT_EQ(ls.size(), c.lines);
        EXPECT_EQ(ls[0].value("seq").toInt(), c.seq);
        // Builds the column names with two digits, s01 to s10; the same pattern gives t01 and q01
        // below.
        for (size_t i = 0; i < c.sizes.size(); ++i)
            EXPECT_EQ(ls[0].value(QStringLiteral("s%1").arg(i + 1, 2, 10, QLatin1Char('0'))).toString(),
                      QLatin1String(c.sizes[i]));
        for (const QVariantMap& l : ls) {
            double sum = 0;
            int q = 0;
            for (int i = 1; i <= 10; ++i) {
                sum += l.value(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'))).toDouble();
                q += l.value(QStringLiteral("q%1").arg(i, 2, 10, QLatin1Char('0'))).toInt();
            }
            // The sum is taken per cup line, not per block or style, so a missing rounding
            // remainder shows up on the very line it belongs to.
            EXPECT_NEAR(sum, 100.0, 1e-9) << l.value("pfit").toString().toStdString();
            // Column 21 holds the line's totals: q21 the pieces and t21 the ratio, which must be
            // exactly 100.
            EXPECT_EQ(q, l.value("q21").toInt());
            EXPECT_EQ(l.value("t21").toDouble(), 100.0);
        }
    }
    // The second block of twelve sizes; 1 + 1 + 1 gives the remainder to the first size.
    const QList<QVariantMap> slip = lines(QStringLiteral("a.flag6='U2' and a.blk=2"));
    ASSERT_EQ(slip.size(), 1);
    EXPECT_EQ(slip[0].value("s01").toString(), QStringLiteral("48"));
    // Ratios are taken over the block's own line: 10 of 20 pieces is 50.00, where 10 of all 120
    // would be 8.33.
    EXPECT_EQ(slip[0].value("t01").toDouble(), 50.0);
    const QList<QVariantMap> b = lines(QStringLiteral("a.flag6='B1' and b.pfit='B'"));
    ASSERT_EQ(b.size(), 1);
    // One of three pieces rounds to 33.33, and three times that is 99.99; the missing 0.01 goes to
    // the first size, giving 33.34.
    EXPECT_DOUBLE_EQ(b[0].value("t01").toDouble(), 33.34);
    EXPECT_DOUBLE_EQ(b[0].value("t02").toDouble(), 33.33);
    EXPECT_EQ(b[0].value("fits").toInt(), 1);
    EXPECT_EQ(b[0].value("lst2d").toString(), QStringLiteral("TAIL BRAND"));
    EXPECT_EQ(b[0].value("ptyp").toString(), QStringLiteral("BRA"));
    // The customer's size ratio list is not the print's: nothing written there.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from cust_sku where cust='TAIL1'")).toInt(), 0);
    run(QStringLiteral("TA200-K-01-A-S"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from cust_sku where cust='TAIL1'")).toInt(), 0);
    // The second run replaces the blocks of the first. Only the brief's single line is left,
    // although the first run had made lines for four styles.
    EXPECT_EQ(lines(QStringLiteral("1=1")).size(), 1);
}

// The SKU summary: a sales-order line is dual when its size is two sizes
// joined by "/" or "-"; a bra size with a cup is single.
TEST_F(SizeRatioTest, SingleOrDualBySize)
{
    // Seq here tells 9 for dual from 1 for single. It is not the block scheme of the print, where
    // the same brief with letter sizes gets 8.
    const struct {
        const char* siz;
        const char* cup;
        int seq;
    } cases[] = {{"S/M", "", 9}, {"34", "B", 1}, {"L-XL", "", 9}, {"M", "", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.siz);
        // The fixture's size lines are removed and one line is put on the brief's QN, so the
        // single row counted below can come from this case alone.
        exec(QStringLiteral("delete from tbl_rwo_size"));
        exec(insertSize(QStringLiteral("TAIL932"), 1, QStringLiteral("SO1"), QStringLiteral("01"), QLatin1String(c.siz),
                        QLatin1String(c.cup), 100));
        // The customer comes before the plant here, the other way round from
        // sp_gencustsku_style_fty.
        exec(QStringLiteral("execute procedure sp_tempprjbd('2026-03-01', '2026-03-31', 'TAIL1', 'SL')"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbl_tempprjbd_clr")).toInt(), 1);
        EXPECT_EQ(scalar(QStringLiteral("select seq from tbl_tempprjbd_clr")).toInt(), c.seq);
    }
}

class SizeRatioPrintTest : public SahFormTest {
protected:
    void SetUp() override
    {
        SahFormTest::SetUp();
        SizeRatioFixture::make([this](const QString& sql) { exec(sql); });
    }
    // Opens the print window the way a user does, through the profile's button, and hands back the
    // global pointer. It can be null if the window did not open, so callers assert it first.
    Tfrmcustprint* window(const QDate& from, const QDate& to)
    {
        Tfrmcustomer* f = profile(QStringLiteral("TAIL1"), QStringLiteral("SL"), from, to);
        click(f, "BitBtn1");
        return frmcustprint;
    }
};

// Every row of the customers' size ratio list, all columns, as one text.
static QString custSkuDump(QSqlDatabase db)
{
    QSqlQuery q(db);
    // The order covers many columns because two dumps are compared as text; rows coming back in
    // another order would look like a change.
    EXPECT_TRUE(q.exec(QStringLiteral("select * from cust_sku order by cust, ptyp, lst2, pcol, fits, sizs, psiz, pfit")));
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        // Null gets its own mark, so a null overwritten with an empty text still shows as a
        // difference.
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
        rows << cells.join('|');
    }
    return rows.join('\n');
}

// A preview reads the customer's size ratio list and never writes it: the
// demo's DADU rows stay byte-equal for a factory without QNs, for one with
// them and with a style.
TEST_F(SizeRatioPrintTest, PreviewLeavesTheSizeRatioListAlone)
{
    const QString before = custSkuDump(sched());
    // Makes sure there is something to protect: with an empty list, the comparisons below would
    // pass without proving anything.
    ASSERT_EQ(scalar(QStringLiteral("select count(*) from cust_sku where cust='DADU'")).toInt(), 4);
    const struct {
        const char *cust, *fty, *style;
    } runs[] = {{"DADU", "KB", ""}, {"DADU", "SL", ""}, {"DADU", "", ""}, {"DADU", "SL", "DA100-B-01-A-S"},
                {"TAIL1", "SL", ""}};
    for (const auto& r : runs) {
        SCOPED_TRACE(std::string(r.cust) + " " + r.fty + " " + r.style);
        Tfrmcustomer* f = profile(QLatin1String(r.cust), QLatin1String(r.fty), QDate(2020, 1, 1), QDate(2030, 12, 31));
        click(f, "BitBtn1");
        Tfrmcustprint* w = frmcustprint;
        ASSERT_NE(w, nullptr);
        formCtl<QComboBox>(w, "ComboBox1")->setEditText(QLatin1String(r.cust));
        formCtl<QLineEdit>(w, "Edit1")->setText(QLatin1String(r.style));
        // Clears the files of the previous case, so the one file counted after the click belongs
        // to this preview.
        Report::clearRedirectedFiles();
        click(w, "BitBtn1");
        // Shows that the preview really produced a print; an unchanged list after a click that did
        // nothing would mean little.
        ASSERT_EQ(Report::redirectedFiles().size(), 1);
        EXPECT_EQ(custSkuDump(sched()), before);
    }
    // The profile's own page still lists the four rows.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from cust_sku where cust='DADU' and dsiz in ('32B', '34B', '34C', '36C')"))
                  .toInt(),
              4);
}

TEST_F(SizeRatioPrintTest, PrintReadBack)
{
    Tfrmcustprint* w = window(QDate(2026, 3, 1), QDate(2026, 3, 31));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(formCtl<QComboBox>(w, "ComboBox1")->findText(QStringLiteral("TAIL1")) >= 0);
    // The window takes over the profile's customer, so the print can be started without choosing
    // one.
    EXPECT_EQ(formCtl<QComboBox>(w, "ComboBox1")->currentText(), QStringLiteral("TAIL1"));
    click(w, "BitBtn1");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    // Runs of blanks and line breaks become single spaces, so a phrase is still found when the
    // page layout splits it.
    const QString t = lastPdfText().simplified();
    for (const char* s : {"Customer Profile - Label Size Ratio", "/ Product Category & Brand dependent", "(Weighted average)",
                          "Country of destination: GERMANY", "Factory SL", "Customer TAIL1", "Delivery date from:",
                          "Size (Bras as British system)",
                          "Size (Underwear as SML code system)", "Dual Size (Underwear as SML code system)", "F32", "F34",
                          "33.34", "33.33", "100.00", "SKU Summary", "TAIL BRAND"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
    // Only the ratios, as whole numbers; a style passed on and shown.
    Report::clearRedirectedFiles();
    formCtl<QCheckBox>(w, "opt1")->setChecked(true);
    formCtl<QLineEdit>(w, "Edit1")->setText(QStringLiteral("TA200-K-01-A-S"));
    click(w, "BitBtn1");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString r = lastPdfText().simplified();
    EXPECT_TRUE(r.contains(QStringLiteral("Quorin Style #: TA200-K-01-A-S")));
    EXPECT_FALSE(r.contains(QStringLiteral("SKU Summary")));
    // The chosen style is a brief, so neither the bras' reference sizes nor their labels belong on
    // this print.
    EXPECT_FALSE(r.contains(QStringLiteral("F32")));
    EXPECT_TRUE(r.contains(QStringLiteral("Size (Underwear as SML code system)")));
}

} // namespace
