// Shipping advices: numbering per plant, year and week; the lines a manifest
// gives (shipped packing lines only, once); deleting and renumbering items;
// typed prices and rates kept in full; contract values by unit; the
// enquiry's rename and delete.
#include "tests/shipping/shipfixture.h"

#include "delivery/dashboard/Tfrmselkesto.h"
#include "platform/data/adoconnection.h"
#include "platform/data/connection.h"
#include "platform/ui/dbcontrols.h"
#include "shipping/advice/Tfrmshpadvice.h"
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/advice/Tfrmshpadvice2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

namespace advice_tests {
using namespace shiptest;

// Fixture for the advice tests. Its helpers press the same buttons a clerk would and find the
// opened windows through the global form pointers, so a form left open from one round would be
// seen by the next; loops therefore call closeAllForms at the end of each round.
class Advice : public ShipTest {
protected:
    // The manifest selection of the hub on plant, year and week.
    Tfrmshpadvice* selection(const QString& plant, int year, int week)
    {
        // The form comes back through the global pointer, after the pending events have run, so
        // callers can mark rows and press buttons at once.
        OpenManifestSelection(plant, year, week);
        UiTestUtil::flushEvents();
        return frmshpadvice.get();
    }
    // Marks the listed rows, "New Shipping Advice", Submit with today.
    QString newAdvice(const QString& plant, int year, int week, const QList<int>& rows)
    {
        // `rows` are zero-based grid rows. The first BitBtn1 belongs to the selection and brings
        // up frmshpexfty, the second submits that dialog. The dialog is expected even with no row
        // marked; what is missing then is the advice itself.
        Tfrmshpadvice* s = selection(plant, year, week);
        for (int r : rows)
            mark(s->DBGridEh1, r);
        click(s, "BitBtn1");
        EXPECT_TRUE(frmshpexfty);
        click(frmshpexfty, "BitBtn1");
        // An empty string means that no advice form opened. A frmshpadvice1 still open from an
        // earlier call would hand back its old number here.
        return frmshpadvice1 ? frmshpadvice1->Edit1->text() : QString();
    }
    // Advice A1 made again from manifest 1 of notice 1, and shown.
    Tfrmshpadvice1* freshAdviceA1()
    {
        // Both tables are emptied whole, not just A1, so callers may sum and count advice lines
        // without naming the advice. Opening the form comes last because it has to load the lines
        // generated just before.
        run("delete from tbl_kesto_shpadvice2");
        run("delete from tbl_kesto_shpadvice1");
        run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'A1', 2024, 5, 1)");
        run("execute procedure sp_kesto_genshpadvice('SL', 'A1', 1, 1)");
        Tfrmshpadvice1* a = OpenShippingAdvice("SL", "A1");
        UiTestUtil::flushEvents();
        return a;
    }
    // Five shipped lines on manifest 1 of notice 1 (week 5 of 2024).
    void fiveLines()
    {
        // Each row gives the notice quantity, shipped pieces, cartons and gross weight. R2 is the
        // one line with less shipped than on the notice (90 of 100); the shipped total is 100 + 90
        // + 60 + 40 + 80 = 370.
        manifest(1, 1, "SL", 5, "2024-02-01",
                 {{"R1", 100, 100, 10, 50}, {"R2", 100, 90, 9, 45}, {"R3", 60, 60, 6, 30}, {"R4", 40, 40, 4, 20},
                  {"R5", 80, 80, 8, 40}});
    }
};

// Sequence 1 gives suffix 01 and later ones seq + 1, so the second advice of a week is 03, not 02.
// Week and suffix both keep just their last two digits: week 100 becomes 00, and sequence 99
// becomes 100 and then 00.
TEST(AdviceNumber, SuffixTwoDigitsOfSeqPlusOneAfterTheFirst)
{
    struct Case { const char* plant; int year, week, seq; const char* number; };
    for (const Case& c : {Case{"SL", 2024, 5, 1, "SL-2024-05-01"}, Case{"SL", 2024, 5, 2, "SL-2024-05-03"},
                          Case{"SL", 2024, 5, 3, "SL-2024-05-04"}, Case{"RX", 2024, 32, 1, "RX-2024-32-01"},
                          Case{"CL", 2025, 100, 9, "CL-2025-00-10"}, Case{"SL", 2024, 1, 99, "SL-2024-01-00"}})
        EXPECT_EQ(ShippingAdviceNumber(QLatin1String(c.plant), c.year, c.week, c.seq), QLatin1String(c.number)) << c.number;
}

TEST_F(Advice, NumbersOfAWeekThroughTheForms)
{
    // Three manifests share plant SL and week 5 while the fourth is on RX, to show that each plant
    // counts from 1 again. The steps mark rows 0, 1 and 2 in turn, so a manifest already put on an
    // advice has to stay in the list.
    manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}});
    manifest(2, 1, "SL", 5, "2024-02-02", {{"R1", 50, 50, 5, 25}});
    manifest(3, 1, "SL", 5, "2024-02-03", {{"R1", 20, 20, 2, 10}});
    manifest(4, 1, "RX", 5, "2024-02-03", {{"R1", 20, 20, 2, 10}});
    struct Step { QString plant; int row; const char* number; int seq; };
    const Step steps[] = {{"SL", 0, "SL-2024-05-01", 1}, {"SL", 1, "SL-2024-05-03", 2},
                          {"SL", 2, "SL-2024-05-04", 3}, {"RX", 0, "RX-2024-05-01", 1}};
    for (const Step& s : steps) {
        EXPECT_EQ(newAdvice(s.plant, 2024, 5, {s.row}), QLatin1String(s.number));
        // The header stores the plain count 1, 2, 3, while the suffix of the number runs 01, 03,
        // 04.
        EXPECT_EQ(num("select seq from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2", {s.plant, QLatin1String(s.number)}),
                  s.seq);
        EXPECT_EQ(value("select trcat from tbl_kesto_shpadvice1 where shpno=:x1", {QLatin1String(s.number)}).toString(),
                  "On board date");
        // Without this the next step could read the number from the advice form of this one.
        UiTestUtil::closeAllForms();
    }
    // Without a marked manifest nothing is made.
    EXPECT_EQ(newAdvice("SL", 2024, 5, {}), QString());
    // Four headers, one for each step: the attempt without a mark left none behind.
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice1"), 4);
}

TEST_F(Advice, ASequenceTakenMeanwhileIsRefused)
{
    manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}});
    Tfrmshpadvice* s = selection("SL", 2024, 5);
    mark(s->DBGridEh1, 0);
    // The number this advice would take is already on the plant (another user's advice).
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'SL-2024-05-01', 2023, 5, 1)");
    // The row put in by the other user has year 2023, so it does not count as an advice of week 5
    // of 2024. The next sequence there is still 1, which leads to SL-2024-05-01, and the clash
    // shows up on the number itself. A refusal is returned as an empty string.
    EXPECT_EQ(s->newshipadvice(QStringLiteral("On board date"), QDate(2024, 2, 1), QDate::currentDate()), QString());
    EXPECT_TRUE(MessageService::last().text.contains("already taken")) << MessageService::last().text.toStdString();
    // The refusal has to come before lines are generated, or this manifest would end up under the
    // other user's advice.
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2"), 0);
}

TEST_F(Advice, WeekOneListsDecemberAndJanuary)
{
    // The year of a week 1 manifest follows from its date: 2023-12-29 and 2024-01-04 both belong
    // to week 1 of 2024, and 2024-12-30 to week 1 of 2025. Manifest 4 differs by week and manifest
    // 5 by plant, so it appears just for the empty plant, which stands for all plants.
    manifest(1, 1, "SL", 1, "2023-12-29", {{"R1", 10, 10, 1, 5}});
    manifest(2, 1, "SL", 1, "2024-01-04", {{"R1", 10, 10, 1, 5}});
    manifest(3, 1, "SL", 1, "2024-12-30", {{"R1", 10, 10, 1, 5}});
    manifest(4, 1, "SL", 2, "2024-01-10", {{"R1", 10, 10, 1, 5}});
    manifest(5, 1, "GG", 1, "2024-01-03", {{"R1", 10, 10, 1, 5}});
    struct Case { QString plant; int year, week; QList<int> seqs; };
    for (const Case& c : {Case{"SL", 2024, 1, {1, 2}}, Case{"SL", 2025, 1, {3}}, Case{"SL", 2024, 2, {4}},
                          Case{"", 2024, 1, {1, 2, 5}}}) {
        Tfrmshpadvice* s = selection(c.plant, c.year, c.week);
        QList<int> seqs;
        for (s->Query1->First(); !s->Query1->Eof(); s->Query1->Next())
            seqs << s->Query1->FieldByName("seq")->AsInteger();
        // Sorted because the case is about which manifests are listed, not about their order.
        std::sort(seqs.begin(), seqs.end());
        EXPECT_EQ(seqs, c.seqs) << c.plant.toStdString() << c.year << "/" << c.week;
        UiTestUtil::closeAllForms();
    }
}

TEST_F(Advice, LinesOfShippedPackingLinesOnceWithTheirFigures)
{
    // R2 has nothing shipped and must stay off the advice. R3 ships 30 of 40 pieces in 3.5
    // cartons, so a mix-up of notice and shipped quantity, or cartons cut to whole numbers, would
    // change the sums.
    manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}, {"R2", 60, 0, 0, 0}, {"R3", 40, 30, 3.5, 15}});
    manifest(1, 2, "SL", 5, "2024-02-01", {{"R1", 20, 20, 2, 8}});
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'A1', 2024, 5, 1)");
    auto gen = [this](int seq1) { run("execute procedure sp_kesto_genshpadvice('SL', 'A1', 1, :x1)", {seq1}); };
    // Before / after: shipped pieces, cartons and weights of the packing lines against the advice.
    struct Sums { int pieces; double cartons; double gross; int lines; };
    // coalesce turns the sum over an empty table into 0 instead of null.
    auto adviceSums = [this] {
        return Sums{num("select coalesce(sum(t4qty),0) from tbl_kesto_shpadvice2"),
                    value("select coalesce(sum(bg_c),0) from tbl_kesto_shpadvice2").toDouble(),
                    value("select coalesce(sum(bg_gw),0) from tbl_kesto_shpadvice2").toDouble(),
                    num("select count(*) from tbl_kesto_shpadvice2")};
    };
    struct Step { int seq1; Sums expected; };
    // Manifest 1 is generated twice and must give the same result: 100 + 30 = 130 pieces, 10 + 3.5
    // = 13.5 cartons, 50 + 15 = 65 gross, two lines. Manifest 2 then adds 20 pieces, 2 cartons, 8
    // gross and one line.
    for (const Step& s : {Step{1, {130, 13.5, 65, 2}}, Step{1, {130, 13.5, 65, 2}}, Step{2, {150, 15.5, 73, 3}}}) {
        gen(s.seq1);
        const Sums a = adviceSums();
        EXPECT_EQ(a.pieces, s.expected.pieces);
        EXPECT_DOUBLE_EQ(a.cartons, s.expected.cartons);
        EXPECT_DOUBLE_EQ(a.gross, s.expected.gross);
        EXPECT_EQ(a.lines, s.expected.lines);
        // Σ customs quantity = Σ shipped quantity of the shipped packing lines of the manifests on the advice.
        EXPECT_EQ(num("select coalesce(sum(bg_qty),0) from tbl_kesto_shpadvice2"),
                  num("select coalesce(sum(p.t4qty),0) from tbl_kesto_pack p where p.seq=1 and p.t4qty>0 and p.seq1 in "
                      "(select seq1 from tbl_kesto_shpadvice2)"));
    }
    EXPECT_EQ(items("SL", "A1"), "1:1/1 2:1/3 3:2/1");
    // Line R3: 40 pieces at 0.25 kg, 30 shipped; USD 10 at 7.8.
    ClientDataSet q;
    q.OpenWith("select * from tbl_kesto_shpadvice2 where sseq=2");
    // 40 x 0.25 = 10 is the weight of the notice quantity; the customs weight below takes the
    // shipped pieces, 30 x 0.25 = 7.5.
    EXPECT_DOUBLE_EQ(q.FieldByName("sqty_wt")->AsFloat(), 10.0);
    EXPECT_DOUBLE_EQ(q.FieldByName("bg_wt")->AsFloat(), 7.5);
    EXPECT_DOUBLE_EQ(q.FieldByName("tprc")->AsFloat(), 10.0 * 7.8 * 30);
    // The line's own rate is still 0 although its total already counts 7.8: 10 x 7.8 x 30 = 2340.
    EXPECT_DOUBLE_EQ(q.FieldByName("exrate")->AsFloat(), 0.0);
    EXPECT_EQ(q.FieldByName("sopno")->AsString(), "SO100");
    EXPECT_EQ(q.FieldByName("curn40")->AsString(), "USD");
    EXPECT_EQ(q.FieldByName("flag6")->AsString(), "P01");
    EXPECT_EQ(q.FieldByName("cat")->AsString(), "TOPS");
    EXPECT_EQ(q.FieldByName("hsname")->AsString(), "T-SHIRT");
    EXPECT_EQ(q.FieldByName("wunit")->AsString(), "PC");
    EXPECT_EQ(q.FieldByName("exfty")->AsDate(), QDate(2024, 2, 1));
    EXPECT_EQ(q.FieldByName("kesto")->AsString(), "K1");
    // The refresh takes new server figures and keeps what was typed.
    run("update tbl_kesto_shpadvice2 set t4qty=25, bg_qty=24, uprc55=11.5 where sseq=2");
    // dseq=3 is the packing line behind item 2, the same item whose quantities and price were just
    // overwritten. The refresh thus has both kinds of change to sort out on one line.
    run("update tbl_kesto_pack set sqty=44, cbm=0.75 where seq=1 and seq1=1 and dseq=3");
    run("execute procedure sp_kesto_updshpadvice('SL', 'A1')");
    q.OpenWith("select * from tbl_kesto_shpadvice2 where sseq=2");
    EXPECT_EQ(q.FieldByName("sqty")->AsInteger(), 44);
    EXPECT_DOUBLE_EQ(q.FieldByName("cbm")->AsFloat(), 0.75);
    EXPECT_EQ(q.FieldByName("t4qty")->AsInteger(), 25);
    EXPECT_EQ(q.FieldByName("bg_qty")->AsInteger(), 24);
    EXPECT_DOUBLE_EQ(q.FieldByName("uprc55")->AsFloat(), 11.5);
}

// The carton measurements of a line are those of its packing line's first
// carton line; a packing line without carton lines leaves them empty, and the
// refresh takes a changed carton line.
TEST_F(Advice, CartonMeasurementsOfTheFirstCartonLine)
{
    // Emptied so that no earlier carton lines or customer carton types can supply a measurement in
    // place of the ones set up here.
    run("delete from tbl_kesto_pack_dtl");
    run("delete from tbl_kesto_cbm");
    manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}, {"R2", 60, 60, 6, 30}, {"R3", 40, 40, 4, 20}});
    // R1: a tail carton typed after the standard one; R2: the customer's type A in inches; R3: none.
    run("insert into tbl_kesto_pack_dtl (seq0, seq, seq1, dseq, cbm, c1, c2, c3, xs, tbox, tcbm1) values "
        "(7, 1, 1, 1, 'A', 60, 40, 35, 1, 9, 0.756)");
    // The second carton line of R1 has the higher seq0 (8 after 7). Its 40x30x25 must not show up,
    // since the line with the lowest seq0 counts as the first.
    run("insert into tbl_kesto_pack_dtl (seq0, seq, seq1, dseq, cbm, c1, c2, c3, xs, tbox, tcbm1) values "
        "(8, 1, 1, 1, 'B', 40, 30, 25, 1, 1, 0.03)");
    run("update tbl_kesto_m set cust='ZZ' where seq=1");
    run("insert into tbl_kesto_cbm (seq, cust, cbm, cm1, cm2, cm3, ic1, ic2, ic3) values (1, 'ZZ', 'A', 0, 0, 0, 24, 16, 14)");
    // The arguments are notice, manifest and packing line, here R2. The call needs the customer
    // and its type A in place, and must run before the advice is generated, which reads the
    // measurements. The centimetre columns are 0, so the inch figures 24x16x14 are expected as
    // they stand, not converted.
    run("execute procedure sp_kesto_updpackdtl(1, 1, 2)");
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'A1', 2024, 5, 1)");
    run("execute procedure sp_kesto_genshpadvice('SL', 'A1', 1, 1)");
    // Null is written as "-" so that an empty measurement can be told from a 0. QString::number
    // drops trailing zeros, hence 60 and 62.5 rather than 60.0.
    auto measures = [this](int item) {
        ClientDataSet q;
        q.OpenWith("select c1, c2, c3 from tbl_kesto_shpadvice2 where tplant='SL' and shpno='A1' and sseq=:x1", {item});
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << (q.Fields(i)->IsNull() ? QStringLiteral("-") : QString::number(q.Fields(i)->AsFloat()));
        return out.join(QLatin1Char('x'));
    };
    EXPECT_EQ(measures(1), "60x40x35");
    EXPECT_EQ(measures(2), "24x16x14");
    EXPECT_EQ(measures(3), "-x-x-");
    // Two changes for one refresh: the first carton line of R1 goes from 60 to 62.5, and R3, empty
    // until now, gets a carton line. The refresh must fill empty measurements as well as replace
    // old ones.
    run("update tbl_kesto_pack_dtl set c1=62.5 where seq0=7");
    run("insert into tbl_kesto_pack_dtl (seq0, seq, seq1, dseq, cbm, c1, c2, c3, xs, tbox, tcbm1) values "
        "(20, 1, 1, 3, 'A', 50, 40, 30, 1, 4, 0.24)");
    run("execute procedure sp_kesto_updshpadvice('SL', 'A1')");
    EXPECT_EQ(measures(1), "62.5x40x35");
    EXPECT_EQ(measures(3), "50x40x30");
}

TEST_F(Advice, DeletingItemsClosesTheGaps)
{
    fiveLines();
    // `marked` and `current` are zero-based rows, so {1, 3} means items 2 and 4 and current 2
    // means item 3. `current` counts just when nothing is marked: the button then deletes the line
    // the cursor is on.
    struct Case { const char* what; QList<int> marked; int current; int answer; const char* after; };
    const Case cases[] = {
        {"item 3, Cancel", {}, 2, mrCancel, "1:1/1 2:1/2 3:1/3 4:1/4 5:1/5"},
        {"item 3, OK", {}, 2, mrOk, "1:1/1 2:1/2 3:1/4 4:1/5"},
        {"marked 2 and 4", {1, 3}, 0, mrOk, "1:1/1 2:1/3 3:1/5"},
    };
    for (const Case& c : cases) {
        // Each case starts from five new lines, so the deletions of one case do not carry over
        // into the next.
        Tfrmshpadvice1* a = freshAdviceA1();
        ASSERT_EQ(a->Query1->RecordCount(), 5);
        if (c.marked.isEmpty()) {
            // Key presses need an active window and a focused grid. The cursor is put on the first
            // row and moved down `current` times, so the form follows the row as it would for a
            // clerk.
            QApplication::setActiveWindow(a);
            a->DBGridEh1->setFocus();
            a->DBGridEh1->setCurrentIndex(a->DBGridEh1->model()->index(0, 3));
            for (int i = 0; i < c.current; ++i)
                QTest::keyClick(a->DBGridEh1, Qt::Key_Down);
            UiTestUtil::flushEvents();
        } else {
            for (int r : c.marked)
                mark(a->DBGridEh1, r);
        }
        MessageService::clear();
        // The answer is queued before the click because the button asks its question during the
        // click. mrCancel must leave all five items.
        MessageService::pushAnswer(c.answer);
        click(a, "BitBtn3");
        EXPECT_EQ(items("SL", "A1"), QLatin1String(c.after)) << c.what;
        // The expected text holds one colon for each item, so "1:1/1 2:1/3 3:1/5" asks for 3
        // records. This checks that the form shows the same lines as the table.
        EXPECT_EQ(a->Query1->RecordCount(), QString::fromLatin1(c.after).count(QLatin1Char(':'))) << c.what;
        // Σ shipped on the advice = Σ shipped of the packing lines still on it.
        EXPECT_EQ(num("select sum(a.t4qty) from tbl_kesto_shpadvice2 a"),
                  num("select sum(p.t4qty) from tbl_kesto_pack p where exists (select 1 from tbl_kesto_shpadvice2 a "
                      "where a.seq=p.seq and a.seq1=p.seq1 and a.dseq=p.dseq)"))
            << c.what;
        UiTestUtil::closeAllForms();
    }
}

// Must show: two clerks on one advice. The other clerk changes the lines
// through a connection of its own after this form loaded them; this clerk's
// save of item 4 is written to its own packing line or refused, never to
// another line.
TEST_F(Advice, ALineDeletedOrRenumberedMeanwhileIsRefused)
{
    fiveLines();
    struct Case {
        const char* what;
        QStringList elsewhere;   // the other clerk's statements
        const char* message;     // "" = saved
        const char* after;       // items afterwards
        int t4qty;               // Σ shipped on the advice afterwards
        int t4qtyOf5;            // shipped on packing line 5's advice line
    };
    const Case cases[] = {
        {"nobody else", {}, "", "1:1/1 2:1/2 3:1/3 4:1/4 5:1/5", 100 + 90 + 60 + 33 + 80, 80},
        {"item 3 deleted, gap closed",
         {"delete from tbl_kesto_shpadvice2 where tplant='SL' and shpno='A1' and sseq=3",
          "update tbl_kesto_shpadvice2 set sseq=sseq-1 where tplant='SL' and shpno='A1' and sseq>=3"},
         "Item # 4 was deleted or renumbered by another user meanwhile; your change was not saved. The lines are "
         "shown again.",
         "1:1/1 2:1/2 3:1/4 4:1/5", 100 + 90 + 40 + 80, 80},
        {"item 4 deleted", {"delete from tbl_kesto_shpadvice2 where tplant='SL' and shpno='A1' and sseq=4"},
         "Item # 4 was deleted or renumbered by another user meanwhile; your change was not saved. The lines are "
         "shown again.",
         "1:1/1 2:1/2 3:1/3 5:1/5", 100 + 90 + 60 + 80, 80},
        {"items 1 and 2 deleted, renumbered",
         {"delete from tbl_kesto_shpadvice2 where tplant='SL' and shpno='A1' and sseq in (1, 2)",
          "execute procedure sp_kesto_updshpadvice2_sseq('SL', 'A1')"},
         "Item # 4 was deleted or renumbered by another user meanwhile; your change was not saved. The lines are "
         "shown again.",
         "1:1/3 2:1/4 3:1/5", 60 + 40 + 80, 80},
    };
    std::printf("%-36s %-32s %6s %6s\n", "case", "items after", "sum", "line5");
    for (const Case& c : cases) {
        // Puts the name of the case on every failure below, including those raised inside helpers.
        SCOPED_TRACE(c.what);
        Tfrmshpadvice1* a = freshAdviceA1();
        ASSERT_EQ(a->Query1->RecordCount(), 5);
        {
            // The changes are committed on a second connection, so this form's loaded lines are
            // out of date and it has had no notice of it. The inner block makes the QSqlDatabase
            // and the query go out of scope before removeDatabase, which Qt requires: a connection
            // must not be removed while objects still use it.
            QSqlDatabase other = QSqlDatabase::cloneDatabase(Databases::scheduling(), QStringLiteral("adv_other"));
            ASSERT_TRUE(other.open());
            ASSERT_TRUE(other.transaction());
            QSqlQuery q(other);
            for (const QString& sql : c.elsewhere)
                ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            ASSERT_TRUE(other.commit());
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("adv_other"));
        // Item 4 (packing line 4, 40 shipped): quantity, price, rate and invoice.
        type(a, a->DBGridEh1, 3, "t4qty", "33");
        // Row 3 is item 4 as this form loaded it, whatever number the server gives that line by
        // now.
        type(a, a->DBGridEh1, 3, "uprc55", "2.5");
        type(a, a->DBGridEh1, 3, "inv", "INV-4");
        // Cleared after typing, so the texts checked below come from the save.
        MessageService::clear();
        click(a, "BitBtn1");
        UiTestUtil::flushEvents();
        const QString after = items("SL", "A1");
        const int sum = num("select sum(t4qty) from tbl_kesto_shpadvice2");
        const int of5 = num("select t4qty from tbl_kesto_shpadvice2 where dseq=5");
        std::printf("%-36s %-32s %6d %6d\n", c.what, after.toStdString().c_str(), sum, of5);
        EXPECT_EQ(after, QLatin1String(c.after));
        EXPECT_EQ(sum, c.t4qty);
        EXPECT_EQ(of5, c.t4qtyOf5);
        EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where inv='INV-4' and dseq<>4"), 0);
        EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where uprc55=2.5 and dseq<>4"), 0);
        if (*c.message) {
            EXPECT_TRUE(MessageService::texts().contains(QString::fromLatin1(c.message)))
                << MessageService::texts().join(QLatin1Char('|')).toStdString();
            // Reloaded: the lines the server holds.
            EXPECT_EQ(a->Query1->RecordCount(), QString::fromLatin1(c.after).count(QLatin1Char(':')));
        } else {
            EXPECT_EQ(value("select inv from tbl_kesto_shpadvice2 where dseq=4").toString(), QStringLiteral("INV-4"));
        }
        UiTestUtil::closeAllForms();
    }
}

TEST_F(Advice, TypedPricesAndRatesAreKeptInFull)
{
    fiveLines();
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'A1', 2024, 5, 1)");
    run("execute procedure sp_kesto_genshpadvice('SL', 'A1', 1, 1)");
    Tfrmshpadvice1* a = OpenShippingAdvice("SL", "A1");
    UiTestUtil::flushEvents();
    // Price and rate have four decimals, so rounding either to two would show in the stored value
    // and in the total: 1.2345 x 7.7568 x 100 shipped pieces.
    type(a, a->DBGridEh1, 0, "uprc55", "1.2345");
    type(a, a->DBGridEh1, 0, "exrate", "7.7568");
    click(a, "BitBtn1");   // Save posts the line
    EXPECT_DOUBLE_EQ(value("select uprc55 from tbl_kesto_shpadvice2 where sseq=1").toDouble(), 1.2345);
    EXPECT_DOUBLE_EQ(value("select exrate from tbl_kesto_shpadvice2 where sseq=1").toDouble(), 7.7568);
    EXPECT_NEAR(value("select tprc from tbl_kesto_shpadvice2 where sseq=1").toDouble(), 1.2345 * 7.7568 * 100, 1e-9);
    // "Confirm" writes the typed rate onto every line and recomputes the totals.
    QApplication::setActiveWindow(a);
    a->cEdit1->clear();
    // Typed keys are added to what the box holds, hence the clear just before.
    QTest::keyClicks(a->cEdit1, "7.7568");
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    click(a, "BitBtn9");
    EXPECT_EQ(MessageService::last().text, "Updated!");
    // The comparison is exact, so a rate rounded on the way would match no line. All five lines
    // must have it, including the one whose rate was typed by hand before.
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where exrate=7.7568"), 5);
    EXPECT_NEAR(value("select tprc from tbl_kesto_shpadvice2 where sseq=2").toDouble(), 90 * 10.0 * 7.7568, 1e-9);
    // A notepad with a quote is saved as typed.
    QTest::keyClicks(a->Memo1, "Don't stack");
    // A single quote ends a text in SQL, so saving would fail or cut the text if the value were
    // pasted into the statement as it is.
    QTest::keyClicks(a->Edit2, "D'1");
    click(a, "BitBtn1");
    EXPECT_EQ(value("select notepad from tbl_kesto_shpadvice1").toString(), "Don't stack");
    EXPECT_EQ(value("select declaration_no from tbl_kesto_shpadvice1").toString(), "D'1");
    click(a, "BitBtn7");
    EXPECT_EQ(value("select signed from tbl_kesto_shpadvice1").toString(), "ADMIN");
    // Notification without a program set up says so.
    MessageService::clear();
    click(a, "BitBtn6");
    EXPECT_TRUE(MessageService::last().text.contains("programs/shpadvice_notify"));
}

// A line typed in the advice form and saved reads back from the table column
// by column: each typed value in its own column, the value computed from
// them, every other column and every other line as they were.
TEST_F(Advice, ASavedLineReadsBackColumnByColumn)
{
    fiveLines();
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'A1', 2024, 5, 1)");
    run("execute procedure sp_kesto_genshpadvice('SL', 'A1', 1, 1)");
    run("update tbluser set r_pack_kesto = 1 where usr = 'ADMIN'");   // the customs columns are typed
    Tfrmshpadvice2* e = OpenAdviceEnquiry("SL", 2024, 5, true);
    UiTestUtil::flushEvents();
    ASSERT_TRUE(e->Query1->Locate("shpno", "A1"));
    click(e, "BitBtn1");
    Tfrmshpadvice1* a = frmshpadvice1;
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Query1->RecordCount(), 5);
    // Reads every column of every line into maps keyed by the lower-case column name, which is how
    // the checks below look columns up. Ordering by sseq makes index i stand for item i + 1.
    auto rows = [this] {
        ClientDataSet q;
        q.OpenWith("select * from tbl_kesto_shpadvice2 where tplant = 'SL' and shpno = 'A1' order by sseq");
        std::vector<QVariantMap> out;
        for (q.First(); !q.Eof(); q.Next()) {
            QVariantMap r;
            for (int i = 0; i < q.FieldCount(); ++i)
                r.insert(q.Fields(i)->FieldName().toLower(), q.Fields(i)->Value());
            out.push_back(r);
        }
        return out;
    };
    const std::vector<QVariantMap> before = rows();
    // Stops here if lines are missing, as the code below indexes rows 0 to 4 directly.
    ASSERT_EQ(before.size(), 5u);
    // Item 2, every column the form writes, each with a value no other column takes.
    struct Typed { const char* field; const char* text; QVariant stored; };
    const Typed typed[] = {
        {"inv", "INV-7", QStringLiteral("INV-7")},
        {"t4qty", "88", 88},
        {"bg_qty", "87", 87},
        {"bg_wt", "41.25", 41.25},
        {"bg_gw", "46.5", 46.5},
        {"bg_c", "7", 7.0},
        {"curn40", "EUR", QStringLiteral("EUR")},
        {"uprc55", "1.2345", 1.2345},
        {"exrate", "8.125", 8.125},
        {"box", "9", 9.0},
    };
    // Row 1 is item 2. All ten columns are typed before the one save, so a column overwritten by a
    // later entry would show as well.
    for (const Typed& t : typed)
        type(a, a->DBGridEh1, 1, QLatin1String(t.field), QLatin1String(t.text));
    click(a, "BitBtn1");
    // A normal save is silent; a message here would mean a refusal or a question.
    EXPECT_TRUE(MessageService::texts().isEmpty()) << MessageService::last().text.toStdString();

    const std::vector<QVariantMap> after = rows();
    ASSERT_EQ(after.size(), 5u);
    // The expected line starts as the old one with the typed values laid over it, so a column
    // nobody typed in is also checked for staying the same.
    QVariantMap want = before[1];
    for (const Typed& t : typed)
        want.insert(QLatin1String(t.field), t.stored);
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        const QVariant got = after[1].value(it.key());
        // The total is derived, not typed: 1.2345 x 8.125 x 88 = 882.6675. It counts the shipped
        // 88 pieces, not the customs quantity 87.
        if (it.key() == QLatin1String("tprc"))
            EXPECT_NEAR(got.toDouble(), 1.2345 * 8.125 * 88, 1e-9);
        else if (it.value().typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(got.toDouble(), it.value().toDouble()) << it.key().toStdString();
        else
            EXPECT_EQ(got, it.value()) << it.key().toStdString();
    }
    // Items 1, 3, 4 and 5 are compared whole, so a value written to a neighbouring line fails
    // here.
    for (size_t i : {0u, 2u, 3u, 4u})
        EXPECT_EQ(after[i], before[i]) << "item " << i + 1;
}

TEST_F(Advice, ContractValuesByUnit)
{
    // The quantities differ within each line so that the result tells which one was used: R2 has
    // 60 on the notice, 40 shipped and 20 gross weight; R3 has 30 on the notice and 10 shipped.
    manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}, {"R2", 60, 40, 4, 20}, {"R3", 30, 10, 1, 5}});
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'A1', 2024, 5, 1)");
    run("execute procedure sp_kesto_genshpadvice('SL', 'A1', 1, 1)");
    // Line 2 by kilogram; line 3 with its shipped quantity cleared (uses the notice quantity).
    run("update tbl_kesto_shpadvice2 set wunit='KG' where sseq=2");
    run("update tbl_kesto_shpadvice2 set t4qty=0 where sseq=3");
    execMaker("delete from hscontractdetail");
    execMaker("delete from hscontractheader");
    execMaker("insert into hscontractheader (hscontractid, hscontractno) values (7, 'C-77')");
    execMaker("insert into hscontractdetail (hscontractid, seqno, workno, unitpx) values (7, '3', 'W1', 2.3456)");
    // Another work order's item of the same contract is not taken (the look-up has no order, so one item per
    // work order keeps the case deterministic).
    execMaker("insert into hscontractdetail (hscontractid, seqno, workno, unitpx) values (7, '4', 'W9', 9)");
    // Called directly on the opened form, after units, quantities and contract rows are set,
    // because it works from all of them.
    OpenShippingAdvice("SL", "A1")->updcontractno("SL", "A1");
    struct Case { int sseq; double ttlpx; };
    for (const Case& c : {Case{1, 100 * 2.3456}, Case{2, 20 * 2.3456}, Case{3, 30 * 2.3456}}) {
        EXPECT_NEAR(value("select ttlpx from tbl_kesto_shpadvice2 where sseq=:x1", {c.sseq}).toDouble(), c.ttlpx, 1e-9)
            << c.sseq;
        EXPECT_EQ(value("select contractno||'/'||con_seq from tbl_kesto_shpadvice2 where sseq=:x1", {c.sseq}).toString(),
                  "C-77/3");
    }
}

TEST_F(Advice, EnquiryRenamesDeletesAndWritesDates)
{
    fiveLines();
    // Two advices get the same five lines, so a rename or delete that missed the advice number in
    // its condition would change the counts of the other one. Their category is left empty on
    // purpose for the check after the rename.
    for (const char* n : {"SL-2024-05-01", "SL-2024-05-03"}) {
        run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq, trcat) values ('SL', :x1, 2024, 5, :x2, '')",
            {QLatin1String(n), QString::fromLatin1(n).endsWith("01") ? 1 : 2});
        run("execute procedure sp_kesto_genshpadvice('SL', :x1, 1, 1)", {QLatin1String(n)});
    }
    Tfrmshpadvice2* e = OpenAdviceEnquiry("SL", 2024, 5, true);
    UiTestUtil::flushEvents();
    ASSERT_EQ(e->Query1->RecordCount(), 2);
    // A number the plant uses is refused; nothing moves.
    ASSERT_TRUE(e->Query1->Locate("shpno", "SL-2024-05-01"));
    // Queues the text that the prompt for the new number will return, so it has to come before the
    // click.
    MessageService::pushText(QStringLiteral("SL-2024-05-03"));
    click(e, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Shipping Advice # SL-2024-05-03 is already used.");
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where shpno='SL-2024-05-01'"), 5);
    // A free number moves header and lines; the empty category is written back as "On board date".
    MessageService::pushText(QStringLiteral("SL-2024-05-09"));
    // The row is not looked up again: after the refusal the enquiry must still stand on
    // SL-2024-05-01.
    click(e, "BitBtn2");
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where shpno='SL-2024-05-09'"), 5);
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where shpno='SL-2024-05-01'"), 0);
    EXPECT_EQ(value("select trcat from tbl_kesto_shpadvice1 where shpno='SL-2024-05-09'").toString(), "On board date");
    // Delete takes header and lines.
    ASSERT_TRUE(e->Query1->Locate("shpno", "SL-2024-05-03"));
    MessageService::pushAnswer(mrOk);
    click(e, "BitBtn3");
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice1 where shpno='SL-2024-05-03'"), 0);
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where shpno='SL-2024-05-03'"), 0);
    // The enquiry's own list has to drop the deleted advice too, not just the tables.
    EXPECT_EQ(e->Query1->RecordCount(), 1);
    // OK opens the advice refreshed, with its header fields.
    run("update tbl_kesto_shpadvice1 set car_text='VH-1', declaration_no='DEC9', notepad='n1'");
    // The header was changed behind the form's back; calling the handler loads the list again
    // before the advice is opened from it.
    e->ComboBox1Change();
    click(e, "BitBtn1");
    ASSERT_TRUE(frmshpadvice1);
    EXPECT_EQ(frmshpadvice1->Edit1->text(), "SL-2024-05-09");
    EXPECT_EQ(frmshpadvice1->Edit3->text(), "VH-1");
    EXPECT_EQ(frmshpadvice1->Query1->RecordCount(), 5);
    // The enquiry is expected to be gone once it has opened the advice.
    EXPECT_FALSE(frmshpadvice2);
}

TEST_F(Advice, HubOpensTheManifestSelectionOfItsWeek)
{
    manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}});
    Tfrmselkesto* s = hub("SL");
    click(s, "BitBtn4");
    ASSERT_TRUE(frmshpadvice);
    EXPECT_EQ(frmshpadvice->Query1->RecordCount(), 1);
    // Opened from the hub, the selection offers the button that makes a new advice and hides
    // BitBtn4.
    EXPECT_TRUE(frmshpadvice->BitBtn1->isVisible());
    EXPECT_FALSE(frmshpadvice->BitBtn4->isVisible());
}

// Notice numbers as long as the column holds show whole in the hub's list and
// in the manifest list it opens: the key columns widen to them at the load.
TEST_F(Advice, LongNoticeNumbersShowWholeInTheHubAndTheManifestList)
{
    manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}});
    manifest(2, 1, "SL", 5, "2024-02-02", {{"R1", 50, 50, 5, 25}});
    // 20 and 19 characters, filled with M and W, which are among the widest letters in a
    // proportional font. A column sized by the number of characters alone could still cut them.
    const QString numbers[] = {QStringLiteral("SL-2024-W05-MMWWQ-01"), QStringLiteral("SL-2024-W05-WWWWW-2")};
    for (int seq = 1; seq <= 2; ++seq) {
        run("update tbl_kesto_m set kesto = :x1 where seq = :x2", {numbers[seq - 1], seq});
        run("update tbl_kesto_voyage_m set kesto = :x1 where seq = :x2", {numbers[seq - 1], seq});
    }
    run("update tbl_kesto_m set stt = 'Kesto manifest confirmation'");
    // The hub is opened after the numbers and the stage are stored, since the columns take their
    // width from the data at loading.
    Tfrmselkesto* s = hub("SL");
    click(s, "BitBtn4");
    ASSERT_TRUE(frmshpadvice);
    // Both grids get the same checks while the two windows are open together; the window's object
    // name in the messages tells which one failed.
    for (DataGrid* g : {formCtl<DataGrid>(s, "DBGridEh1"), openedForm<Tfrmshpadvice>("Tfrmshpadvice")->DBGridEh1}) {
        ASSERT_EQ(g->model()->rowCount(), 2) << g->window()->objectName().toStdString();
        const int kesto = g->column(QStringLiteral("kesto")).index();
        QStringList shown;
        for (int r = 0; r < 2; ++r) {
            shown << g->cellText(r, kesto);
            EXPECT_EQ(g->elidedCellText(r, kesto), "") << g->window()->objectName().toStdString() << " row " << r;
        }
        // Sorted because the two lists may order their rows differently; the expected pair is
        // already in sorted order, M before W.
        shown.sort();
        EXPECT_EQ(shown, QStringList({numbers[0], numbers[1]}));
        // The stage shows whole as well.
        const int stage = g->column(QStringLiteral("stt")).index();
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(g->elidedCellText(r, stage), "") << g->window()->objectName().toStdString() << " stage "
                                                       << g->cellText(r, stage).toStdString();
    }
}

// The advice's order keys show whole: long project numbers and work orders.
TEST_F(Advice, LongOrderKeysShowWholeInTheAdvice)
{
    // The long keys are written to the packing lines before the advice is made, because generation
    // copies them from there.
    fiveLines();
    run("update tbl_kesto_pack set j_no = 'LEGD26012345', j2_job = 'LEGD260123'");
    Tfrmshpadvice1* a = freshAdviceA1();
    ASSERT_TRUE(a);
    DataGrid* g = a->DBGridEh1;
    // With no rows the loops below would pass without having checked a single cell.
    ASSERT_GT(g->model()->rowCount(), 0);
    for (const char* f : {"shpno", "kesto", "voyn", "j_no", "j2_job", "cstyle", "acol"}) {
        const int c = g->column(QString::fromLatin1(f)).index();
        for (int r = 0; r < g->model()->rowCount(); ++r)
            EXPECT_EQ(g->elidedCellText(r, c), "") << f << " cut: " << g->cellText(r, c).toStdString();
    }
    // Shows that the long work order really reached the grid; otherwise the checks above might
    // have passed on short or empty text.
    EXPECT_EQ(g->cellText(0, g->column(QStringLiteral("j2_job")).index()), QStringLiteral("LEGD260123"));
}

} // namespace advice_tests
