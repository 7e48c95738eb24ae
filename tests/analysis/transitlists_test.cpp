// The transit lists: balancing a project's front-stage transit by hand, the
// transit-flow performance run and its two previews, the completed-projects
// flags by department right, the destination countries by r58, the T2 output
// for Danvira, outstanding T3/aT3 and the samples without a notice.
#include "tests/analysis/transitlists_fixture.h"
#include "tests/common/gridtyping.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/xlsxreader.h"

#include "analysis/transit/TfrmDanviraData.h"
#include "analysis/transit/Tfrmcompletedprojectlist.h"
#include "analysis/transit/Tfrmcusttrans.h"
#include "analysis/transit/Tfrmkesto_dest.h"
#include "analysis/transit/Tfrmoutstandingsample.h"
#include "analysis/transit/Tfrmt3at3_qtyamt.h"
#include "analysis/transit/Tfrmtransitbalancing.h"
#include "analysis/transit/transitlistforms.h"
#include "app/analysis/analysisopen.h"
#include "app/session/session.h"
#include "delivery/deliveryforms.h"
#include "platform/data/adoconnection.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace transitlists_tests {
namespace {

using namespace transitlists_fixture;

// The ASSERTs end this helper alone, not the test that called it, so after a missing or disabled
// button the caller runs on and may report follow-up failures. The click is a real mouse event and
// the event queue is flushed before returning, so callers can look at the result on the next line.
void press(QWidget* form, const char* name)
{
    auto* b = form->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
    UiTestUtil::flushEvents();
}

// The grid exported by a button to a workbook named in the save dialog, read back.
XlsxReadBack exported(QWidget* form, const char* button, const QString& name)
{
    // The directory is deleted with its contents on return, so the workbook has to be loaded into
    // memory here. The file name is queued before the press because the save dialog is answered
    // while the click is still being handled. EXPECT is used since a gtest ASSERT cannot stand in
    // a function that returns a value.
    QTemporaryDir dir;
    MessageService::pushText(dir.filePath(name));
    press(form, button);
    XlsxReadBack book;
    EXPECT_TRUE(book.load(dir.filePath(name))) << name.toStdString();
    return book;
}

// The line of a printed text that starts with "Total", blanks folded.
QString totalLine(const QString& text)
{
    // The first matching line wins. Leading blanks are ignored in the search and inner runs of
    // blanks become one, so "Total   70  35.00" is compared as "Total 70 35.00". Without such a
    // line the result is a null string, which fails the comparisons of the callers.
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (l.trimmed().startsWith(QStringLiteral("Total")))
            return l.simplified();
    return QString();
}

QStringList itemsOf(const QComboBox* cb)
{
    QStringList items;
    for (int i = 0; i < cb->count(); ++i) items << cb->itemText(i);
    return items;
}

// Goes through key events instead of setText, so whatever the field does with typed input is
// exercised too, such as turning "barx0001" into "BARX0001". The Delete comes first so that an
// empty text also clears the field.
void typeText(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    UiTestUtil::flushEvents();
}

// The digits replace the selected number, and the Tab leaves the box so that the typed value is
// committed before the next button is pressed.
void typeSpin(QSpinBox* s, int v)
{
    s->setFocus();
    s->selectAll();
    QTest::keyClicks(s, QString::number(v));
    QTest::keyClick(s, Qt::Key_Tab);
    UiTestUtil::flushEvents();
}

// ---- transit balancing

class TransitBalancing : public TransitListTest {
protected:
    // Colour 01 is spread over two QNs and three size lines, so its line must add up T1 to 140 +
    // 130 + 60 = 330 and sewn to 120 + 100 + 10 = 230. Colour 02 gives 90 and 80. The 99s of
    // BARY0001 share the WO and colour 01 and differ in project and RWO, so a sum that ignored
    // those keys would show at once.
    void SetUp() override
    {
        TransitListTest::SetUp();
        qn({"BL1", 1, "SL", "BARX0001", "BW1", "01", "R1", 300, kDay, {}});
        qn({"BL2", 1, "SL", "BARX0001", "BW1", "01", "R1", 200, kDay, {}});   // the same RWO line, a second QN
        qn({"BL1", 2, "SL", "BARX0001", "BW1", "02", "R1", 100, kDay, {}});   // alike but for the colour
        qn({"BL1", 3, "SL", "BARY0001", "BW1", "01", "R2", 100, kDay, {}});   // another project
        size({"BL1", 1, 1, 150, {150, 140, 0, 0, 120, 0, 0, 0, 0}, "0000000", {}, {}});
        size({"BL1", 1, 2, 150, {150, 130, 0, 0, 100, 0, 0, 0, 0}, "0000000", {}, {}});
        size({"BL2", 1, 1, 200, {200, 60, 0, 0, 10, 0, 0, 0, 0}, "0000000", {}, {}});
        size({"BL1", 2, 1, 100, {100, 90, 0, 0, 80, 0, 0, 0, 0}, "0000000", {}, {}});
        size({"BL1", 3, 1, 100, {100, 99, 0, 0, 99, 0, 0, 0, 0}, "0000000", {}, {}});
        // entries typed elsewhere in other letters or with a trailing blank: they count for no stage
        RunSql("insert into tbl_newtransit1 (j_no, j2_job, acol, rwo, seq, dt, typ, qty) "
               "values ('BARX0001', 'BW1', '01', 'R1', 50, :x1, 'cutting', 9)",
               {kDay});
        // SQL equality pads with blanks, so a plain comparison would take "PP " for "PP". The 5
        // pieces here would then turn the expected PP sum of 15 into 20.
        RunSql("insert into tbl_newtransit1 (j_no, j2_job, acol, rwo, seq, dt, typ, qty) "
               "values ('BARX0001', 'BW1', '01', 'R1', 49, :x1, 'PP ', 5)",
               {kDay});
    }
    // Reads the stored line from the database, not from the form, in the order cut, mold, mold
    // cut, PP, bundling, sewing. A missing line gives an empty string and so fails the comparison
    // instead of crashing.
    static QString lineSums(const char* col)
    {
        return lines("select cutqty, moldqty, mcutqty, ppqty, bundqty, sewqty from tbl_newtransit "
                     "where j2_job = 'BW1' and acol = :x1 and rwo = 'R1'",
                     {QString::fromLatin1(col)})
            .value(0);
    }
};

// Calls the procedure directly, without the form. Colour 01 gets cutting 11, molding 12 and PP 13
// + 2 = 15; colour 02 gets cutting 3 and mold cut 7. The front stages come from the typed entries,
// the last two figures from the size lines.
TEST_F(TransitBalancing, ProcedureMakesOneRowPerRwoLineAndIsRerunnable)
{
    // the four stages by exact type: each in its own column, two entries summed
    const struct {
        int seq;
        const char* acol;
        const char* typ;
        int qty;
    } entries[] = {{51, "02", "Mold Cut", 7}, {52, "01", "Cutting", 11}, {53, "01", "Molding", 12},
                   {54, "01", "PP", 13},      {55, "01", "PP", 2},        {56, "02", "Cutting", 3}};
    for (const auto& e : entries)
        RunSql("insert into tbl_newtransit1 (j_no, j2_job, acol, rwo, seq, dt, typ, qty) "
               "values ('BARX0001', 'BW1', :x1, 'R1', :x2, :x3, :x4, :x5)",
               {QString::fromLatin1(e.acol), e.seq, kDay, QString::fromLatin1(e.typ), e.qty});
    // The second pass must give the very same two rows. A procedure that added to its earlier
    // result would show doubled sums or four rows.
    for (int run = 0; run < 2; ++run) {
        RunSql("execute procedure sp_gen_newtransit('BARX0001')");
        // bundling = T1 of both QNs of the line, sewing = sewn; "cutting" and "PP " count for nothing
        EXPECT_EQ(lines("select j_no, j2_job, acol, rwo, cstyle, cutqty, moldqty, mcutqty, ppqty, bundqty, sewqty "
                        "from tbl_newtransit where j_no = 'BARX0001' order by j2_job, acol, rwo"),
                  (QStringList{"BARX0001 BW1 01 R1 ST-BW1 11 12 0 15 330 230", "BARX0001 BW1 02 R1 ST-BW1 3 0 7 0 90 80"}));
    }
    // an empty project makes nothing
    RunSql("execute procedure sp_gen_newtransit('')");
    // BARY0001 has a QN and a size line of its own, so it would have a row here if the empty
    // argument were taken to mean every project, or if the runs for BARX0001 had strayed into it.
    EXPECT_EQ(SqlValue("select count(*) from tbl_newtransit where j_no = 'BARY0001'").toInt(), 0);
}

// Plays a whole session on the form: BitBtn1 builds and lists the project's lines, BitBtn2 adds an
// entry, BitBtn4 saves it and BitBtn3 deletes it. After a save or a delete the sums are read from
// the database without another OK, so the form itself has to bring the line up to date.
TEST_F(TransitBalancing, EntriesReplaceTheLinesFrontQuantitiesByExactType)
{
    Tfrmtransitbalancing* f = static_cast<Tfrmtransitbalancing*>(OpenTransitBalancing());
    ASSERT_TRUE(f);
    // an empty project does nothing
    press(f, "BitBtn1");
    EXPECT_FALSE(f->Query1->Active());
    typeText(formCtl<QLineEdit>(f, "Edit1"), QStringLiteral("barx0001"));
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), QStringLiteral("BARX0001"));
    press(f, "BitBtn1");
    // One row for each colour: the two QNs of colour 01 fall together.
    ASSERT_EQ(f->Query1->RecordCount(), 2);
    // The current line decides where new entries go and which entries Query2 lists, so it has to
    // be set before anything is added. The checks on lineSums("01") below rest on it.
    ASSERT_TRUE(f->Query1->Locate(QStringLiteral("acol"), QStringLiteral("01")));
    EXPECT_EQ(f->Query2->RecordCount(), 2);   // the entries typed elsewhere

    // Taken before the first entry is added. The fixture's entries already hold 49 and 50, so the
    // new numbers must go on from the highest in the table and not start again for this line.
    const int firstSeq = SqlValue("select max(seq) from tbl_newtransit1").toInt() + 1;
    struct Case {
        const char* type;
        const char* qty;
        const char* sums;   // cut, mold, mold cut, PP, bundling, sewing
    };
    // The cases build on each other: 100, then 100 + 50 = 150 cutting, then 30 PP beside it. Had
    // the fixture's oddly written entries counted, the first sum would be 109 and the last PP
    // figure 35.
    const Case cases[] = {
        {"Cutting", "100", "100 0 0 0 330 230"},
        {"Cutting", "50", "150 0 0 0 330 230"},
        {"PP", "30", "150 0 0 30 330 230"},
    };
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        press(f, "BitBtn2");
        // RecNo counts from 1 and grid rows from 0. The row is worked out anew after each BitBtn2,
        // because the added entry is the current record and its place changes as the list grows.
        const int row = f->Query2->RecNo() - 1;
        GridTyping::typeCell(g, row, QStringLiteral("typ"), QString::fromLatin1(c.type));
        GridTyping::typeCell(g, row, QStringLiteral("qty"), QString::fromLatin1(c.qty));
        press(f, "BitBtn4");
        EXPECT_EQ(lineSums("01"), QLatin1String(c.sums));
        // The line shown in the form must agree with the stored one. Sections 0 and 3 of the
        // expected string are cutting and PP, so "150 0 0 30 330 230" is checked as "150 30".
        EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("cutqty"))->AsString() + QLatin1Char(' ')
                      + f->Query1->FieldByName(QStringLiteral("ppqty"))->AsString(),
                  QString(QLatin1String(c.sums)).section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')
                      + QString(QLatin1String(c.sums)).section(QLatin1Char(' '), 3, 3));
    }
    // the entries are numbered over the whole table, dated today
    EXPECT_EQ(lines("select seq, typ, qty, dt from tbl_newtransit1 where seq >= :x1 order by seq", {firstSeq}),
              (QStringList{QStringLiteral("%1 Cutting 100 %2").arg(firstSeq).arg(QDate::currentDate().toString(Qt::ISODate)),
                           QStringLiteral("%1 Cutting 50 %2").arg(firstSeq + 1).arg(QDate::currentDate().toString(Qt::ISODate)),
                           QStringLiteral("%1 PP 30 %2").arg(firstSeq + 2).arg(QDate::currentDate().toString(Qt::ISODate))}));
    // the other colour's line keeps its figures
    EXPECT_EQ(lineSums("02"), QStringLiteral("0 0 0 0 90 80"));

    // deleting the last PP entry, after "Delete this record?"
    ASSERT_TRUE(f->Query2->Locate(QStringLiteral("seq"), firstSeq + 2));
    // Puts the grid on the located entry, so that the delete button works on this PP row and not
    // on the one last typed in.
    GridTyping::clickCell(g, f->Query2->RecNo() - 1, QStringLiteral("qty"));
    MessageService::clear();
    // The answer is queued before the press, since the question is asked and answered within the
    // click. After Cancel the row must still be there; after OK, further down, it must be gone.
    MessageService::pushAnswer(mrCancel);
    press(f, "BitBtn3");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Delete this record?"));
    EXPECT_EQ(MessageService::last().caption, QStringLiteral("Confirmation"));
    // The limit on seq keeps the fixture's "PP " entry out of the count, which the blank-padding
    // comparison would otherwise let in.
    EXPECT_EQ(SqlValue("select count(*) from tbl_newtransit1 where typ = 'PP' and seq >= :x1", {firstSeq}).toInt(), 1);
    MessageService::pushAnswer(mrOk);
    press(f, "BitBtn3");
    EXPECT_EQ(SqlValue("select count(*) from tbl_newtransit1 where typ = 'PP' and seq >= :x1", {firstSeq}).toInt(), 0);
    // Deleting has to recompute the line as saving does: PP falls from 30 back to 0 while cutting
    // keeps its 150.
    EXPECT_EQ(lineSums("01"), QStringLiteral("150 0 0 0 330 230"));
    EXPECT_EQ(f->Query2->RecordCount(), 4);   // two typed here, two elsewhere

    // OK again runs the procedure; the entries stay and give the same sums
    press(f, "BitBtn1");
    // The rebuilt line takes its 150 from the entries that are still stored, so running OK on a
    // project in progress loses no typed work.
    EXPECT_EQ(lineSums("01"), QStringLiteral("150 0 0 0 330 230"));
    EXPECT_EQ(SqlValue("select count(*) from tbl_newtransit1 where j2_job = 'BW1' and acol = '01'").toInt(), 4);
}

// ---- transit-flow performance

class TransitPerformance : public TransitListTest {
protected:
    // Holds two sets of QNs that the tests tell apart by period. The Pass set is picked by invoice
    // date, the Present set by T3 date with no invoice, and around them stand QNs that differ in
    // one respect such as date, plant or customer. The expected rows of the tests below are worked
    // out from these figures, so a change here has to be carried through to them.
    void SetUp() override
    {
        TransitListTest::SetUp();
        // This is 2031-02-18, inside the run from 2031-02-13 to 2031-02-23 that the tests ask for.
        const QDate inv = kDay.addDays(-20);   // in the Pass period
        // Pass: invoiced with every stage complete; invoiced with T3 incomplete
        qn({"BL1", 11, "SL", "BARX0011", "PW1", "01", "R1", 100, kDay.addDays(-30), {}});
        // Together with the next size this makes the 100 of PW1. The two invoice dates, 02-18 and
        // 02-15, both lie in the period, and the run is expected to show the later one.
        size({"BL1", 11, 1, 60, {60, 60, 60, 60, 60, 60, 60, 60, 60}, "1111111", inv, inv});
        size({"BL1", 11, 2, 40, {40, 40, 40, 40, 40, 40, 40, 40, 40}, "1111111", inv.addDays(-3), inv});
        size({"BL1", 11, 3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, "0000000", {}, {}});   // no quantity: its flags do not count
        qn({"BL1", 12, "SL", "BARX0011", "PW2", "01", "R1", 50, kDay.addDays(-30), {}});
        // T3 is flagged incomplete although ex-factory and invoiced are complete. Such a gap in
        // the flow sends PW2 to the "Mishandling" preview instead of the "Complete" one.
        size({"BL1", 12, 1, 50, {50, 50, 50, 50, 50, 40, 40, 40, 40}, "1111011", inv, inv});
        // invoiced after the period: not in the Pass run, though its T3 date is
        qn({"BL1", 13, "SL", "BARX0011", "PW3", "01", "R1", 10, kDay.addDays(-20), {}});
        size({"BL1", 13, 1, 10, {10, 10, 10, 10, 10, 10, 10, 10, 10}, "1111111", kDay.addDays(30), kDay.addDays(30)});
        // Present (not invoiced, T3 date in the period): picked and T2 complete, T1 not; in order up to T1
        qn({"BL1", 21, "SL", "BARX0021", "NW1", "01", "R1", 70, kDay, {}});
        // T2 is flagged complete while T1 and sewn before it are not, so NW1 belongs to the
        // "Mishandling" list, whereas NW2 below stops after T1 without a gap and is plainly
        // "Incomplete".
        size({"BL1", 21, 1, 70, {70, 50, 0, 0, 40, 40, 0, 0, 0}, "1001000", {}, {}});
        qn({"BL1", 22, "SL", "BARX0021", "NW2", "01", "R1", 80, kDay, {}});
        size({"BL1", 22, 1, 80, {80, 80, 0, 0, 10, 0, 0, 0, 0}, "1100000", {}, {}});
        // the same WO in two colours and two QNs of one colour
        qn({"BL1", 23, "SL", "BARX0021", "NW3", "01", "R1", 30, kDay, {}});
        // Shares WO, colour and RWO with the QN above, so both end in one row: quantity 30 + 20 =
        // 50, two QNs, the later T3 date 2031-03-10 and picked 30 + 10 = 40. The picked flag
        // becomes 0 because one of the two size lines is not complete.
        qn({"BL2", 23, "SL", "BARX0021", "NW3", "01", "R1", 20, kDay.addDays(-1), {}});
        qn({"BL1", 24, "SL", "BARX0021", "NW3", "02", "R1", 25, kDay, {}});
        size({"BL1", 23, 1, 30, {30, 0, 0, 0, 0, 0, 0, 0, 0}, "1000000", {}, {}});
        size({"BL2", 23, 1, 20, {10, 0, 0, 0, 0, 0, 0, 0, 0}, "0000000", {}, {}});
        size({"BL1", 24, 1, 25, {25, 0, 0, 0, 0, 0, 0, 0, 0}, "1000000", {}, {}});
        // must not count: plant KB, another customer
        qn({"BK1", 21, "KB", "BARX0021", "KW1", "01", "R1", 70, kDay, {}});
        // Left out of the runs for SL, but the run with an empty factory does list it as KW1, so
        // its figures are part of an expected result as well.
        size({"BK1", 21, 1, 70, {70, 70, 0, 0, 70, 70, 0, 0, 0}, "1111000", {}, {}});
        qn({"BL1", 31, "SL", "BARY0031", "YW1", "01", "R1", 70, kDay, {}});
        size({"BL1", 31, 1, 70, {70, 70, 0, 0, 70, 70, 0, 0, 0}, "1111000", {}, {}});
    }
    Tfrmcusttrans* open()
    {
        auto* f = static_cast<Tfrmcusttrans*>(OpenTransitPerformance());
        return f;
    }
    // The box's text selected and typed over (Delete for an empty one).
    static void choose(QComboBox* cb, const QString& text)
    {
        // The box is used through its line edit, as a user would type. An empty text needs its own
        // branch: typing no keys would leave the old text standing, merely selected.
        cb->setFocus();
        cb->lineEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(cb->lineEdit(), Qt::Key_Delete);
        else
            QTest::keyClicks(cb->lineEdit(), text);
        UiTestUtil::flushEvents();
    }
};

// Checks the figures at their source by calling the procedure with factory, customer, period and
// stamp. The expected strings give the columns in the order of the select below, with the seven
// complete flags joined in flow order at the end.
TEST_F(TransitPerformance, RunHasOneRowPerRwoColourOfThePlantsCustomer)
{
    // All calls share this stamp on purpose. It lets the last check tell replacing from adding,
    // since the three runs make 2, 4 and 5 rows.
    const QDateTime tm(kDay, QTime(9, 0));
    struct Case {
        const char* fty;
        QDate from, to;
        QStringList rows;   // j2_job acol pqty fccs cfwcrq tqty ttqty tsqty tfqty tiqty flags
    };
    // PW3 is missing from the first run because it is invoiced on 2031-04-09, after the period.
    // The last two cases differ in the factory alone: leaving it empty brings in the KB row but
    // still not customer BARY.
    const Case cases[] = {
        {"SL", kDay.addDays(-25), kDay.addDays(-15),
         {"PW1 01 100 1 2031-02-18 100 100 100 100 100 1111111", "PW2 01 50 1 2031-02-18 50 50 50 40 40 1111011"}},
        {"SL", kDay.addDays(-2), kDay.addDays(2),
         {"NW1 01 70 1 2031-03-10 70 50 40 0 0 1001000", "NW2 01 80 1 2031-03-10 80 80 10 0 0 1100000",
          "NW3 01 50 2 2031-03-10 40 0 0 0 0 0000000", "NW3 02 25 1 2031-03-10 25 0 0 0 0 1000000"}},
        {"", kDay.addDays(-2), kDay.addDays(2),
         {"NW1 01 70 1 2031-03-10 70 50 40 0 0 1001000", "NW2 01 80 1 2031-03-10 80 80 10 0 0 1100000",
          "NW3 01 50 2 2031-03-10 40 0 0 0 0 0000000", "NW3 02 25 1 2031-03-10 25 0 0 0 0 1000000",
          "KW1 01 70 1 2031-03-10 70 70 70 0 0 1111000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fty);
        RunSql("execute procedure sp_gen_tmptransit_cust1(:x1, 'BARX', :x2, :x3, :x4)",
               {QString::fromLatin1(c.fty), c.from, c.to, tm});
        // The descending plant puts SL before KB, so KW1 comes last in the run over both plants.
        // Without a fixed order the comparison of the lists would depend on how the rows were
        // stored.
        EXPECT_EQ(lines("select j2_job, acol, pqty, fccs, cfwcrq, tqty, ttqty, tsqty, tfqty, tiqty, "
                        "cmp || cmp1 || cmps || cmp2 || cmp3 || cmp4 || cmpi from tbl_tmp_transit_1 where tm = :x1 "
                        "order by tplant desc, j2_job, acol",
                        {tm}),
                  c.rows);
    }
    // a run is replaced by the next one of the same stamp, never added to
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_transit_1 where tm = :x1", {tm}).toInt(), 5);
}

// Typing a factory can move the from date forward. From 2007-01-01, KB gives 2007-10-29 and an
// empty factory 2007-08-27, while FJ leaves the date alone. The last case shows that 2007-09-01
// stays as it is for SL.
TEST_F(TransitPerformance, FactoryMovesTheFromDateToTheDataStart)
{
    Tfrmcusttrans* f = open();
    ASSERT_TRUE(f);
    struct Case {
        QDate start;   // invalid: as the step before left it
        const char* typed;
        QDate expected;
    };
    // The order matters: a case without a start date goes on from the date the case before it
    // left. The second one shows that FJ does not take back the date KB has set.
    const Case cases[] = {
        {QDate(2007, 1, 1), "KB", QDate(2007, 10, 29)},
        {{}, "FJ", QDate(2007, 10, 29)},
        {QDate(2007, 1, 1), "FJ", QDate(2007, 1, 1)},
        {{}, "", QDate(2007, 8, 27)},
        {QDate(2007, 9, 1), "SL", QDate(2007, 9, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.start.isValid())
            formCtl<DateEdit>(f, "DateEdit1")->setDate2(c.start);
        choose(formCtl<QComboBox>(f, "ComboBox1"), QString::fromLatin1(c.typed));
        EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), c.expected);
    }
}

// Covers the state of the form before any run: the default title and from date, the customer box
// that depends on the factory, and the refusal to run with both boxes empty.
TEST_F(TransitPerformance, CustomerListOnEntryAndNoCriteria)
{
    Tfrmcusttrans* f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(formCtl<QGroupBox>(f, "gb1")->title(), QStringLiteral("Invoiced Period"));
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate(2012, 1, 1));
    choose(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    // The customer list is expected to be up to date once the box is entered, so the focus is
    // moved here after the factory has been typed. BARX qualifies through its single KB QN.
    formCtl<QComboBox>(f, "ComboBox2")->setFocus();
    UiTestUtil::flushEvents();
    const QStringList items = itemsOf(formCtl<QComboBox>(f, "ComboBox2"));
    EXPECT_TRUE(items.contains(QStringLiteral("BARX")));
    EXPECT_FALSE(items.contains(QStringLiteral("BARY")));   // no KB QN
    // neither factory nor customer
    choose(formCtl<QComboBox>(f, "ComboBox1"), QString());
    choose(formCtl<QComboBox>(f, "ComboBox2"), QString());
    // Older messages are dropped so that the text checked next can only stem from this press.
    MessageService::clear();
    press(f, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Please select factory or customer!"));
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

// The rows each preview printed, with the ticks beside their quantities.
struct Printed {
    QStringList rows;
    void watch(Tfrmcusttrans* f)
    {
        // The report is built in two passes and its detail band prints in each, so without the
        // SecondPass test a row would be recorded twice. The callback keeps pointers to this
        // object and to the form, so both must live as long as previews are printed.
        f->ppReport3->Detail()->AfterPrint = [this, f] {
            if (!f->ppReport3->SecondPass())
                return;
            QString ticks;
            // Not every number in this range needs to have a check box; missing ones are skipped
            // without leaving a mark. The expected strings have ten marks, one for each box found,
            // in the order of the box numbers.
            for (int i = 8; i <= 22; ++i) {
                auto* b = f->ppReport3->findChild<ReportCheckBox*>(QStringLiteral("chk%1").arg(i));
                if (b)
                    ticks += b->Checked ? QLatin1Char('x') : QLatin1Char('.');
            }
            rows << f->Query3->FieldByName(QStringLiteral("j2_job"))->AsString() + QLatin1Char(' ') + ticks;
        };
    }
};

// For each view the form makes a single run and prints it as two previews: first the WOs that fit
// the view's own list, then the "Mishandling" ones with a gap in their flow. Rows, ticks and
// titles are checked for both.
TEST_F(TransitPerformance, EachViewPreviewsItsListsOfOneRun)
{
    Tfrmcusttrans* f = open();
    ASSERT_TRUE(f);
    Printed printed;
    printed.watch(f);
    choose(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
    choose(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("BARX"));
    struct Case {
        int view;
        QDate from, to;
        const char* box1;
        QStringList first, second;   // rows of the two previews, ticks: picked, T1, 3 x sewn, T2, T3, AQL, ex-fty, invoiced
    };
    // PW2 reads "xx..xx.xxx": picked and T1 are ticked, then the last of the three sewn boxes and
    // T2, T3 is open, and AQL, ex-factory and invoiced are ticked. PW1 differs from it in the T3
    // mark alone.
    const Case cases[] = {
        {0, kDay.addDays(-25), kDay.addDays(-15), "Complete", {"PW1 xx..xxxxxx"}, {"PW2 xx..xx.xxx"}},
        {1, kDay.addDays(-2), kDay.addDays(2), "Incomplete",
         {"NW2 xx........", "NW3 ..........", "NW3 x........."}, {"NW1 x....x...."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box1);
        formCtl<RadioGroup>(f, "opt1")->button(c.view)->click();
        UiTestUtil::flushEvents();
        EXPECT_EQ(formCtl<QCheckBox>(f, "opt01")->text(), QLatin1String(c.box1));
        EXPECT_TRUE(formCtl<QCheckBox>(f, "opt01")->isChecked() && formCtl<QCheckBox>(f, "opt02")->isChecked());
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(c.from);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(c.to);
        Report::clearRedirectedFiles();
        printed.rows.clear();
        // Counted before the press, since runs of the previous view stay in the table under their
        // own stamps. The check is therefore on one more stamp and not on a total of one.
        const int runs = SqlValue("select count(distinct tm) from tbl_tmp_transit_1").toInt();
        press(f, "BitBtn1");
        // one run, two previews
        EXPECT_EQ(SqlValue("select count(distinct tm) from tbl_tmp_transit_1").toInt(), runs + 1);
        const QStringList files = Report::redirectedFiles();
        ASSERT_EQ(files.size(), 2);
        // the two colours of a WO may come in either order
        QStringList got = printed.rows.mid(0, c.first.size()), want = c.first;
        got.sort();
        want.sort();
        EXPECT_EQ(got, want);
        // Both previews append to the same list in the order they print, so what follows the first
        // preview's rows is the second's. Taking the whole remainder makes a surplus row fail too.
        EXPECT_EQ(printed.rows.mid(c.first.size()), c.second);
        const QString first = pdftext::raw(files[0]), second = pdftext::raw(files[1]);
        EXPECT_TRUE(first.contains(QStringLiteral("- ") + QLatin1String(c.box1))) << first.toStdString();
        EXPECT_TRUE(second.contains(QStringLiteral("- Mishandling"))) << second.toStdString();
        EXPECT_TRUE(first.contains(c.view ? QStringLiteral("Present Performance") : QStringLiteral("Pass Performance")));
        EXPECT_TRUE(first.contains(c.view ? QStringLiteral("(Proj.)") : QStringLiteral("(Actual)")));
        EXPECT_TRUE(first.contains(QStringLiteral("Exclude Served / iPacked / AQL")));
    }
}

// Prints the "Incomplete" list alone and reads its total line. NW1 is in the same period, but its
// 70 pieces belong to the "Mishandling" list and must not enter the 80 + 50 + 25 = 155.
TEST_F(TransitPerformance, TotalsOfAList)
{
    Tfrmcusttrans* f = open();
    ASSERT_TRUE(f);
    choose(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
    choose(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("BARX"));
    formCtl<RadioGroup>(f, "opt1")->button(1)->click();
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay.addDays(-2));
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(kDay.addDays(2));
    // With the second box off, one preview is left, hence the single file expected below.
    formCtl<QCheckBox>(f, "opt02")->setChecked(false);
    Report::clearRedirectedFiles();
    // The override is wrapped tightly around the press and taken back with -1 before the next
    // ASSERT, which could end the test early and leave test mode on for the tests that follow.
    FormHost::setTestModeOverride(1);
    press(f, "BitBtn1");
    FormHost::setTestModeOverride(-1);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    // in test mode the second title line ends in " -Test"
    EXPECT_TRUE(f->ppReport3->Component<ReportLabel>(QStringLiteral("title003"))->Caption.endsWith(
        QStringLiteral("Incomplete -Test")));
    // NW2 80, NW3 50 and 25: WO quantity 155, picked 145, T1 80, sewn 10
    const QString text = pdftext::raw(Report::redirectedFiles().value(0));
    const QString total = totalLine(text);
    EXPECT_TRUE(total.startsWith(QStringLiteral("Total 155 145 80"))) << total.toStdString();
}

// ---- completed projects

class CompletedProjects : public TransitListTest {
protected:
    // Rows of BARX projects are removed first, since the tests count records and would trip over
    // leftovers. The dates use the current year because the form opens on it; BARX0003 has the
    // same week as BARX0002 in the year before and must stay out of the lists.
    void SetUp() override
    {
        TransitListTest::SetUp();
        execMaker("delete from tbl_cmpproj_list where prjno starting with 'BARX'");
        const int y = QDate::currentDate().year();
        execMaker(QStringLiteral("insert into tbl_cmpproj_list (seq, cmpdt, cmpwk, div, prjno, fty, cutcmp, shdcmp, wscmp, "
                                 "pmccmp, supcmp, whcmp) values (901, '%1-03-10', 11, 'D1', 'BARX0001', 'SL', 1, 1, 0, 1, 1, 1)")
                      .arg(y));
        execMaker(QStringLiteral("insert into tbl_cmpproj_list (seq, cmpdt, cmpwk, div, prjno, fty) "
                                 "values (902, '%1-03-24', 13, 'D1', 'BARX0002', 'SL')")
                      .arg(y));
        execMaker(QStringLiteral("insert into tbl_cmpproj_list (seq, cmpdt, cmpwk, div, prjno, fty) "
                                 "values (903, '%1-03-24', 13, 'D1', 'BARX0003', 'SL')")
                      .arg(y - 1));   // another year
    }
    // The six characters stand for cut, shd, ws, pmc, sup and wh, the same order as the flag
    // columns; a shorter string would be read past its end. The tests call this before opening the
    // form, so the rights and the session user are in place when it decides which columns can be
    // edited.
    void user(const char* rights)
    {
        RunSql("update or insert into tbluser (usr, rcut, rshd, rws, rpmc, rsup, rwh) values ('BARUSER', :x1, :x2, :x3, "
               ":x4, :x5, :x6) matching (usr)",
               {rights[0] == '1', rights[1] == '1', rights[2] == '1', rights[3] == '1', rights[4] == '1', rights[5] == '1'});
        CurrentSession().userId = QStringLiteral("BARUSER");
    }
    // Opens the form, types the range of weeks and lists it, so a test starts with the rows
    // already loaded. The year is left at its default.
    Tfrmcompletedprojectlist* list(int from, int to)
    {
        auto* f = static_cast<Tfrmcompletedprojectlist*>(OpenCompletedProjects());
        // the current year by default
        EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit1")->value(), QDate::currentDate().year());
        typeSpin(formCtl<QSpinBox>(f, "SpinEdit2"), from);
        typeSpin(formCtl<QSpinBox>(f, "SpinEdit3"), to);
        press(f, "BitBtn1");
        return f;
    }
    // Reads the stored flags in the order cut, shd, ws, pmc, sup, wh. BARX0001 starts as "110111".
    QString flags(const char* prjno)
    {
        return scalarMaker(QStringLiteral("select cutcmp || shdcmp || wscmp || pmccmp || supcmp || whcmp "
                                          "from tbl_cmpproj_list where prjno = '%1'")
                               .arg(QLatin1String(prjno)))
            .toString();
    }
    // A real click at the centre of the cell, sent to the viewport because the cell positions are
    // relative to it. A read-only column can thus refuse the change just as it would for a user,
    // which setting the field directly would bypass.
    static void tick(DataGrid* g, int row, const char* field)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, GridTyping::cell(g, row, QString::fromLatin1(field)).center());
        UiTestUtil::flushEvents();
    }
};

// With the ws right alone, one column of six is open. BARX0001 goes from "110111" to "111111": the
// click on wscmp is taken and the one on cutcmp is not, otherwise the result would begin with 0.
TEST_F(CompletedProjects, EachFlagEditableByItsDepartmentsRight)
{
    user("001000");   // rws only
    Tfrmcompletedprojectlist* f = list(1, 53);
    ASSERT_EQ(f->sqlquery1->RecordCount(), 2);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    const char* const cols[] = {"cutcmp", "shdcmp", "wscmp", "pmccmp", "supcmp", "whcmp"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g->column(QString::fromLatin1(cols[i])).readOnly(), i != 2) << cols[i];
    ASSERT_TRUE(f->sqlquery1->Locate(QStringLiteral("prjno"), QStringLiteral("BARX0001")));
    const int row = f->sqlquery1->RecNo() - 1;
    tick(g, row, "cutcmp");   // refused: read-only
    tick(g, row, "wscmp");
    press(f, "BitBtn2");
    EXPECT_EQ(flags("BARX0001"), QStringLiteral("111111"));
    EXPECT_EQ(flags("BARX0002"), QStringLiteral("000000"));
}

// Clears flags through the grid, checks the statement text on its own, then tries ranges that must
// list nothing, and ends with the export.
TEST_F(CompletedProjects, ClearedFlagsPostSixZerosAndWeeksOutOfOrderListNothing)
{
    user("111111");
    Tfrmcompletedprojectlist* f = list(10, 12);
    ASSERT_EQ(f->sqlquery1->RecordCount(), 1);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    // wscmp is passed over because it is 0 already and a click would set it. The other five go
    // from 1 to 0.
    for (const char* c : {"cutcmp", "shdcmp", "pmccmp", "supcmp", "whcmp"}) tick(g, 0, c);
    press(f, "BitBtn2");
    EXPECT_EQ(flags("BARX0001"), QStringLiteral("000000"));
    // the text sent: six "0", the project quoted
    const bool none[6] = {};
    // The apostrophe in the project must be doubled, or it would end the SQL string early. The
    // cleared flags must appear as "0" and not as empty values.
    EXPECT_EQ(CompletedFlagsUpdate(none, QStringLiteral("P'1")),
              QStringLiteral("update quoringdb..tbl_cmpproj_list set cutcmp=0,shdcmp=0,wscmp=0,pmccmp=0,supcmp=0,whcmp=0 "
                             "where prjno='P''1'"));
    // weeks 10 to 5: an empty list, no message; a week below 1: nothing happens
    MessageService::clear();
    typeSpin(formCtl<QSpinBox>(f, "SpinEdit2"), 10);
    typeSpin(formCtl<QSpinBox>(f, "SpinEdit3"), 5);
    press(f, "BitBtn1");
    EXPECT_EQ(f->sqlquery1->RecordCount(), 0);
    // The list is still empty from the range 10 to 5, and must stay so. Had week 0 been accepted,
    // the range 0 to 13 would have brought up both projects of this year.
    typeSpin(formCtl<QSpinBox>(f, "SpinEdit3"), 13);
    typeSpin(formCtl<QSpinBox>(f, "SpinEdit2"), 0);
    press(f, "BitBtn1");
    EXPECT_EQ(f->sqlquery1->RecordCount(), 0);
    EXPECT_EQ(MessageService::count(), 0);
    // the export writes the rows shown
    typeSpin(formCtl<QSpinBox>(f, "SpinEdit2"), 1);
    // Weeks 1 to 13 hold BARX0001 and BARX0002 again, so the export below has rows to write.
    press(f, "BitBtn1");
    const XlsxReadBack book = exported(f, "BitBtn4", QStringLiteral("cmp.xlsx"));
    QStringList texts;
    for (const XlsxReadCell& c : book.cells) texts << c.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("BARX0002")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("車間完成退料")));
}

// ---- destination countries, through the main window's item

class DestinationCountries : public MainWindowDbTest {};

// Opens the form by the menu action N28 of the main window, once without and once with the right,
// and then uses the second form to add, save and delete a country.
TEST_F(DestinationCountries, EditableOnlyWithR58)
{
    registerDeliveryForms();
    registerAnalysisForms();
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    // The order false, true is needed: the first form is closed again, the second stays open with
    // editing allowed and is used after the loop. The right is changed without a new sign-on, so
    // it has to be looked up when the form opens.
    for (const bool r58 : {false, true}) {
        SCOPED_TRACE(r58 ? "r58" : "no r58");
        exec(QStringLiteral("update tbluser set r58 = %1 where usr = 'ADMIN'").arg(r58 ? 1 : 0));
        MessageService::clear();
        w->action(QStringLiteral("N28"))->trigger();
        flush();
        ASSERT_TRUE(frmkesto_dest);
        EXPECT_EQ(MessageService::count(), 0);
        EXPECT_TRUE(frmkesto_dest->isMaximized());
        EXPECT_EQ(frmkesto_dest->ADODataSet1->RecordCount(), 4);
        EXPECT_EQ(formCtl<DataGrid>(frmkesto_dest, "DBGridEh1")->isReadOnly(), !r58);
        // Without the right the three buttons must be disabled as well as the grid being
        // read-only, since adding, deleting and saving go through them.
        for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3"})
            EXPECT_EQ(frmkesto_dest->findChild<QPushButton*>(QString::fromLatin1(b))->isEnabled(), r58) << b;
        if (!r58) {
            frmkesto_dest->Close();
            flush();
        }
    }
    // AddNew, typed, Save: the row is in the maker's table; Delete after the question removes it
    Tfrmkesto_dest* f = frmkesto_dest;
    press(f, "BitBtn1");
    const int row = f->ADODataSet1->RecNo() - 1;
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    GridTyping::setCell(g, row, QStringLiteral("c_code"), QStringLiteral("FR"));
    GridTyping::setCell(g, row, QStringLiteral("c_name"), QStringLiteral("Fa Guo"));
    GridTyping::setCell(g, row, QStringLiteral("c_name_e"), QStringLiteral("France"));
    press(f, "BitBtn3");
    EXPECT_EQ(scalarMaker("select c_name_e from tbl_kesto_dest where c_code = 'FR'").toString(), QStringLiteral("France"))
        << MessageService::texts().join(QLatin1Char('|')).toStdString();
    // Delete works on the current record, and after a save that need not be the new one, so it is
    // located first. The final count of 4, the same as on opening, shows that just this row went.
    ASSERT_TRUE(f->ADODataSet1->Locate(QStringLiteral("c_code"), QStringLiteral("FR")));
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    press(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Delete this record?"));
    EXPECT_EQ(scalarMaker("select count(*) from tbl_kesto_dest").toInt(), 4);
}

// ---- the T2 output for Danvira

class DanviraData : public TransitListTest {};

// The period is 2031-03-10 to 2031-03-12. On line BL1 round 1 counts as dated 03-11, the later of
// its two size dates, and gives 30 + 20 = 50; round 2 is dated 03-15, so its 5 pieces stay out.
// BL2 gives 12 in a row of its own, although WO and colour are the same.
TEST_F(DanviraData, T2RoundsOfThePeriodByWoColourAndLine)
{
    qn({"BL1", 41, "SL", "BARX0041", "DW1", "01", "R1", 100, kDay, {}});
    qn({"BL2", 41, "SL", "BARX0041", "DW1", "01", "R1", 100, kDay, {}});
    // Same WO and colour at another plant: its 99 pieces would be easy to spot if the plant were
    // not looked at.
    qn({"BK1", 41, "KB", "BARX0041", "DW1", "01", "R1", 100, kDay, {}});
    // the round's date is the QN-wide one: size 2's later date moves size 1's quantity with it
    RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, acol, rwo, did, pq1, pdt1, pq2, pdt2) values "
           "('BL1', 41, 'BARX0041', 1, 'DW1', '01', 'R1', 1, 30, :x1, 5, :x2)",
           {kDay, kDay.addDays(5)});
    RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, acol, rwo, did, pq1, pdt1) values "
           "('BL1', 41, 'BARX0041', 1, 'DW1', '01', 'R1', 2, 20, :x1)",
           {kDay.addDays(1)});
    RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, acol, rwo, did, pq1, pdt1) values "
           "('BL2', 41, 'BARX0041', 1, 'DW1', '01', 'R1', 1, 12, :x1)",
           {kDay});
    RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, acol, rwo, did, pq1, pdt1) values "
           "('BK1', 41, 'BARX0041', 1, 'DW1', '01', 'R1', 1, 99, :x1)",
           {kDay});
    auto* f = static_cast<TfrmDanviraData*>(OpenDanviraData());
    ASSERT_TRUE(f);
    formCtl<QComboBox>(f, "ComboBox1")->setFocus();
    formCtl<QComboBox>(f, "ComboBox1")->lineEdit()->selectAll();
    QTest::keyClick(formCtl<QComboBox>(f, "ComboBox1")->lineEdit(), Qt::Key_Delete);   // empty: sent as SL
    formCtl<DateEdit>(f, "DateEdit1")->clear();
    press(f, "BitBtn2");
    EXPECT_FALSE(f->Query1->Active());   // a date missing: nothing
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay);
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(kDay.addDays(2));
    press(f, "BitBtn2");
    EXPECT_EQ(lines("select j_no, cust, j2_job, flag6, cstyle, acol, line, qty from sp_getdate4danvira(null, 'SL', :x1, :x2)",
                    {kDay, kDay.addDays(2)}),
              (QStringList{"BARX0041 BARX DW1 B1 ST-DW1 01 BL1 50", "BARX0041 BARX DW1 B1 ST-DW1 01 BL2 12"}));
    // The form's list is narrowed to this test's project, since other QNs may have output in the
    // same period. With the factory box empty, the missing 99 of plant KB shows that SL was used.
    QStringList shown;
    for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next())
        if (f->Query1->FieldByName(QStringLiteral("J_NO"))->AsString() == QLatin1String("BARX0041"))
            shown << f->Query1->FieldByName(QStringLiteral("LINE"))->AsString() + QLatin1Char(' ')
                         + f->Query1->FieldByName(QStringLiteral("QTY"))->AsString();
    EXPECT_EQ(shown, (QStringList{"BL1 50", "BL2 12"}));
    const XlsxReadBack book = exported(f, "BitBtn13", QStringLiteral("danvira.xlsx"));
    EXPECT_EQ(book.text(QStringLiteral("A1")), QStringLiteral("Project #"));
    EXPECT_EQ(book.text(QStringLiteral("G1")), QStringLiteral("Output"));
}

// ---- outstanding T3/aT3 and samples

class Outstanding : public TransitListTest {};

// Works in the current month because the form opens on it. T3 leaves 100 - 30 = 70 pieces, worth
// 70 x 0.5 = 35. aT3 leaves the same 70 plus the 50 of OW2, so 120 pieces worth 35 + 50 x 1.0 =
// 85.
TEST_F(Outstanding, T3AndAt3PerCustomerOfOpenQns)
{
    RunSql("insert into cust_exfty (seq, cust, act, pgrp, lst2, tplant, pmth) "
           "values ((select coalesce(max(seq), 0) + 1 from cust_exfty), 'BARX', 1, 'BARX', 'B', 'SL', 'M')");
    const QDate today = QDate::currentDate();
    const QDate end(today.year(), today.month(), today.daysInMonth());
    // addMonths shortens the day where needed, 31 March becoming the last of February, so this
    // falls in the month before. Its year and month are all that is used.
    const QDate before = end.addMonths(-1);
    qn({"BL1", 51, "SL", "BARX0051", "OW1", "01", "R1", 100, end, end.addDays(-10)});      // 100 - 30 packed
    size({"BL1", 51, 1, 100, {100, 100, 100, 100, 100, 100, 30, 0, 0}, "0000000", {}, {}});
    qn({"BL1", 52, "SL", "BARX0052", "OW2", "01", "R1", 50, end.addDays(1), end, 1.0});   // T3 next month, aT3 in it
    qn({"BL1", 53, "SL", "BARX0053", "OW3", "01", "R1", 40, end, {}, 0.5, 1});           // closed
    // Packed 25 against 20 ordered. The surplus counts as nothing outstanding; taken as -5 it
    // would bring the T3 quantity of 70 down to 65.
    qn({"BL1", 54, "SL", "BARX0054", "OW4", "01", "R1", 20, end, {}});                   // over-packed: 0
    size({"BL1", 54, 1, 20, {20, 20, 20, 20, 20, 20, 25, 0, 0}, "0000000", {}, {}});
    qn({"BK1", 55, "KB", "BARX0055", "OW5", "01", "R1", 90, end, {}});                   // another plant
    qn({"BL1", 56, "SL", "BARY0056", "OW6", "01", "R1", 60, end, {}});                   // another customer
    auto* f = static_cast<Tfrmt3at3_qtyamt*>(OpenT3aT3Outstanding());
    ASSERT_TRUE(f);
    EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit1")->value(), QDate::currentDate().year());
    EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit2")->value(), QDate::currentDate().month());
    const QStringList items = itemsOf(formCtl<QComboBox>(f, "ComboBox2"));
    EXPECT_TRUE(items.contains(QStringLiteral("BARX")));
    // the procedure for this month and the one before (nothing due: no row)
    const QDateTime tm(kDay, QTime(8, 0));
    RunSql("execute procedure sp_t3at3_outstanding(:x1, 'SL', 'BARX', :x2, :x3)", {tm, end.year(), end.month()});
    EXPECT_EQ(lines("select cust, t3qty, t3amt, at3qty, at3amt from tbl_t3at3_qtyamount_1 where tm = :x1", {tm}),
              QStringList{"BARX 70 35 120 85"});
    // The stamp is the same as in the call before, so the empty result also shows that the earlier
    // run's row under it has been removed.
    RunSql("execute procedure sp_t3at3_outstanding(:x1, 'SL', 'BARX', :x2, :x3)", {tm, before.year(), before.month()});
    EXPECT_TRUE(lines("select cust from tbl_t3at3_qtyamount_1 where tm = :x1", {tm}).isEmpty());
    // the form: two previews, two runs, each printing its own rows and totals
    QComboBox* cust = formCtl<QComboBox>(f, "ComboBox2");
    cust->setFocus();
    cust->lineEdit()->selectAll();
    QTest::keyClicks(cust->lineEdit(), QStringLiteral("BARX"));
    Report::clearRedirectedFiles();
    press(f, "BitBtn1");
    press(f, "BitBtn1");
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    // The direct calls above left no row behind, so the two stamps counted here are those of the
    // two presses.
    EXPECT_EQ(SqlValue("select count(distinct tm) from tbl_t3at3_qtyamount_1 where cust = 'BARX'").toInt(), 2);
    // The second file is the telling one: if a preview took in the rows of the run before, its
    // total would read 140 instead of 70.
    const QString text = pdftext::raw(Report::redirectedFiles().value(1));
    EXPECT_TRUE(text.contains(QStringLiteral("O/S aT3 Qty"))) << text.toStdString();
    const QString total = totalLine(text);
    EXPECT_EQ(total, QStringLiteral("Total 70 35.00 120 85.00"));
    // the month before: no row, no preview, no message
    MessageService::clear();
    typeSpin(formCtl<QSpinBox>(f, "SpinEdit1"), before.year());
    typeSpin(formCtl<QSpinBox>(f, "SpinEdit2"), before.month());
    press(f, "BitBtn1");
    EXPECT_EQ(Report::redirectedFiles().size(), 2);
    EXPECT_EQ(MessageService::count(), 0);
}

// Size 34B has three sample rounds, of which the first two have no notice: 2 + 3 = 5 pieces, dated
// with the later of the two, 2031-03-12. The third round's 5 pieces are on notice K-1 and count
// neither in the quantity nor in the date.
TEST_F(Outstanding, SamplesWithoutANoticeOncePerShowing)
{
    qn({"BL1", 61, "SL", "BARX0061", "SW1", "01", "R1", 100, kDay, {}});
    RunSql("insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, s_sp1, s_kesto1, s_dt1, "
           "s_sp2, s_dt2, s_sp3, s_kesto3, s_dt3) values ('BL1', 61, 'BARX0061', 1, 'SW1', 'R1', '01', 1, '34B', 2, null, "
           ":x1, 3, :x2, 5, 'K-1', :x3)",
           {kDay, kDay.addDays(2), kDay.addDays(4)});
    RunSql("insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, s_sp1, s_kesto1, s_dt1) "
           "values ('BL1', 61, 'BARX0061', 1, 'SW1', 'R1', '01', 2, '36B', 4, 'K-1', :x1)",
           {kDay});   // on a notice: left out
    RunSql("insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, s_sp1, s_kesto1, s_dt1) "
           "values ('BL1', 61, 'BARX0061', 1, 'SW1', 'R1', '01', 3, '38B', 1, '', :x1)",
           {kDay.addDays(-1)});   // an empty notice is none
    auto* f = static_cast<Tfrmoutstandingsample*>(OpenOutstandingSamples());
    ASSERT_TRUE(f);
    // Captures f by reference, so once f points to the reopened form the same lambda reads that
    // one. It walks the query to its end, so a caller that wants a record afterwards has to move
    // back to one, as is done before the stamp is read.
    auto ours = [&f] {
        QStringList out;
        for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next())
            if (f->Query1->FieldByName(QStringLiteral("j_no"))->AsString() == QLatin1String("BARX0061"))
                out << f->Query1->FieldByName(QStringLiteral("psiz"))->AsString() + QLatin1Char(' ')
                           + f->Query1->FieldByName(QStringLiteral("sp"))->AsString() + QLatin1Char(' ')
                           + f->Query1->FieldByName(QStringLiteral("sp_dt"))->AsDate().toString(Qt::ISODate)
                           + QLatin1Char(' ') + f->Query1->FieldByName(QStringLiteral("cstyle"))->AsString();
        return out;
    };
    EXPECT_EQ(ours(), (QStringList{"38B 1 2031-03-09 ST-SW1", "34B 5 2031-03-12 ST-SW1"}));
    f->Query1->First();
    const QVariant firstRun = f->Query1->FieldByName(QStringLiteral("tm"))->Value();
    const XlsxReadBack book = exported(f, "BitBtn1", QStringLiteral("samples.xlsx"));
    EXPECT_EQ(book.text(QStringLiteral("A1")), QStringLiteral("Assembly Line"));
    // closed and opened again: a new run
    press(f, "BitBtn2");
    // Closing must also reset the global pointer. Until f is assigned again on the next line, it
    // must not be used.
    ASSERT_FALSE(frmoutstandingsample);
    f = static_cast<Tfrmoutstandingsample*>(OpenOutstandingSamples());
    ASSERT_TRUE(f);
    EXPECT_NE(f->Query1->FieldByName(QStringLiteral("tm"))->Value(), firstRun);
    // Still two rows: the new showing lists its own run and not the first one's as well, which
    // would make four.
    EXPECT_EQ(ours().size(), 2);
}

} // namespace
} // namespace transitlists_tests
