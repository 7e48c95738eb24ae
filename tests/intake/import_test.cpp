/*
 * Checks how OrderImport turns RWO rows of the source views into the planning tables. A test
 * writes source rows with addRwo, runs importProject for one project and reads the result back
 * with rows or value. One source row stands for one size; sizes of the same RWO and colour are
 * summed into one row of tbl_sop and stay separate in tbl_rwo_size. The tests also hold the import
 * to two rules: a bad source row leaves the tables as they were, and quantities already placed in
 * QNs are taken off the rest on a new import.
 */
#include "tests/intake/intakefixture.h"

#include "board/intake/orderimport.h"

using namespace intaketest;

namespace {

// A project of three RWO colour lines, written in an order unlike the size-line numbering.
void addProject(IntakeTest* t, const QString& project)
{
    // The other BLK rows are copies of this one and differ just in the fields set on them. What is
    // not set keeps the default of RwoRow, such as the bulk quantity of 100.
    RwoRow a;
    a.project = project;
    a.shipmode = QStringLiteral("SEA-AIR");
    a.dbc = QStringLiteral("ABCD1234");
    RwoRow a36 = a;
    a36.size = QStringLiteral("36");
    a36.sizeOrder = 2;
    a36.bulk = 50;
    RwoRow a34 = a;
    // Sample pieces count along with the bulk: 100 + 5 = 105 for size 34. With the 50 of size 36,
    // RWO 1/2 comes to 155.
    a34.sample = 5;
    RwoRow b = a;
    b.rwo = QStringLiteral("2/2");
    b.bulk = 40;
    // Moves the ex-factory date of RWO 2/2 alone to 2 June; the other RWOs keep 10 April.
    b.lcl = QDateTime(QDate(2027, 6, 2), QTime(0, 0));
    RwoRow c;
    c.project = project;
    c.line = 2;
    c.wo = QStringLiteral("W1002");
    c.colour = QStringLiteral("RED");
    // The empty fields of this row are cases of their own: no ship mode becomes BOAT, and no
    // confirmation date leaves appdt empty. The dbc "ABC" is too short to yield a code.
    c.woc = QString();
    c.rwo = QStringLiteral("1/1");
    c.cup = QStringLiteral("A");
    c.size = QStringLiteral("32");
    c.bulk = 30;
    c.shipmode = QString();
    c.dbc = QStringLiteral("ABC");
    c.confirmed = QDate();
    // Not taken: no quantity, no start date.
    RwoRow none = a;
    none.bulk = 0;
    RwoRow unstarted = a;
    unstarted.fdt = QDate();
    // The line that must get the last size number is written first, so numbering by order of
    // arrival would be noticed.
    for (const RwoRow& r : {c, b, a36, a34, none, unstarted})
        t->addRwo(r);
}

} // namespace

TEST_F(IntakeTest, ProjectImportedAndReadBack)
{
    // The category has to be there before the import, which takes flag6 of the order rows from it
    // by article.
    run("insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('ABCDE-F---G-----HI', 'B1', 'BRA', 'X')");
    addProject(this, "DADU0001");
    // Four of the six source rows are taken; the two without a quantity or a start date do not
    // count.
    EXPECT_EQ(OrderImport::importProject("DADU0001", RwoSource::Cwo, false), 4);

    struct Row { const char* wo; const char* acol; const char* rwo; int rid; int qty; const char* exfty; const char* appdt; };
    const Row want[] = {
        {"W1001", "BLK", "1/2", 1, 155, "2027-04-10", "2027-01-20"},
        {"W1001", "BLK", "2/2", 2, 40, "2027-06-02", "2027-01-20"},
        {"W1002", "RED", "1/1", 1, 30, "2027-04-10", ""},
    };
    const auto got = rows("select * from tbl_sop where j_no = 'DADU0001' order by j2_job, acol, rwo");
    ASSERT_EQ(got.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QVariantMap& r = got[i];
        SCOPED_TRACE(want[i].rwo);
        EXPECT_EQ(r["j2_job"].toString(), want[i].wo);
        EXPECT_EQ(r["acol"].toString(), want[i].acol);
        EXPECT_EQ(r["rwo"].toString(), want[i].rwo);
        EXPECT_EQ(r["rid"].toInt(), want[i].rid);
        EXPECT_EQ(r["qty"].toInt(), want[i].qty);
        // Nothing is placed yet, so the rest equals the quantity and iqty is 0.
        EXPECT_EQ(r["rqty"].toInt(), want[i].qty);
        EXPECT_EQ(r["iqty"].toInt(), 0);
        EXPECT_EQ(r["exfty"].toDate().toString("yyyy-MM-dd"), want[i].exfty);
        EXPECT_EQ(r["appdt"].toDate().toString("yyyy-MM-dd"), want[i].appdt);
        EXPECT_EQ(r["fdt01"].toString(), "2027-03");
        EXPECT_EQ(r["flag1"].toString(), "0");
        EXPECT_EQ(r["stat"].toString(), "2");
        EXPECT_EQ(r["customer"].toString(), "DADU");
        EXPECT_EQ(r["tplant"].toString(), "SL");
        EXPECT_EQ(r["cstyle"].toString(), "CS-01");
        EXPECT_EQ(r["flag6"].toString(), "B1");
        EXPECT_EQ(r["ddt"].toDate(), QDate(2027, 5, 1));
    }

    // Ship mode and dbc code per SO line.
    struct So { int line; const char* shpm; const char* bdc; };
    for (const So& s : {So{1, "AIR", "1234"}, So{2, "BOAT", ""}}) {
        EXPECT_EQ(value("select max(shpm) from tbl_erpsop where j_no = 'DADU0001' and ordline = :x1", {s.line}).toString(),
                  s.shpm) << s.line;
        EXPECT_EQ(value("select max(bdc) from tbl_erpetam_bdc_new where j_no = 'DADU0001' and ordline = :x1", {s.line})
                      .toString(), s.bdc) << s.line;
    }
    // Size lines numbered in SO, line, WO, colour, suffix, RWO, cup and size order.
    QStringList sizes;
    for (const QVariantMap& r : rows("select * from tbl_rwo_size where j_no = 'DADU0001' order by did"))
        sizes << QString("%1 %2 %3%4 %5").arg(r["did"].toString(), r["rwo"].toString(), r["cup"].toString(),
                                             r["siz"].toString(), r["qty"].toString());
    EXPECT_EQ(sizes, QStringList({"1 1/2 B34 105", "2 1/2 B36 50", "3 2/2 B34 40", "4 1/1 A32 30"}));
    // Three rows for four sizes, because RWO 1/2 has two sizes but is one RWO.
    EXPECT_EQ(value("select count(*) from tbl_erprwo where j_no = 'DADU0001' and flag1 = '0'").toInt(), 3);
}

TEST_F(IntakeTest, ExFactoryDateByTheFclRule)
{
    struct Case { const char* project; QDate exfty; };
    // The two source rows differ in nothing but the project, so the different dates come from the
    // rule for the project's customer code: RAZI gets 20 April and DADU 10 April.
    for (const Case& c : {Case{"RAZI0009", QDate(2027, 4, 20)}, Case{"DADU0009", QDate(2027, 4, 10)}}) {
        RwoRow r;
        r.project = c.project;
        addRwo(r);
        OrderImport::importProject(c.project, RwoSource::Cwo, false);
        EXPECT_EQ(value("select exfty from tbl_sop where j_no = :x1", {c.project}).toDate(), c.exfty) << c.project;
    }
}

TEST_F(IntakeTest, BadSourceRowChangesNoTable)
{
    addProject(this, "DADU0001");
    // A good import first, so that the snapshot has rows to lose. With empty tables, a failed
    // import that deleted the old rows would not be noticed.
    OrderImport::importProject("DADU0001", RwoSource::Cwo, false);
    const QStringList tables{"tbl_sop", "tbl_erpsop", "tbl_erpwo", "tbl_erpcstyle", "tbl_erpsopo",
                             "tbl_erpetam_bdc_new", "tbl_erprwo", "tbl_rwo_size"};
    auto snapshot = [&] {
        QStringList out;
        for (const QString& t : tables)
            for (const QVariantMap& r : rows(QString("select * from %1 order by 1, 2, 3").arg(t))) {
                QStringList v;
                // The map runs through its columns by name, so the text of a row comes out the
                // same on both snapshots.
                for (const QVariant& x : r)
                    v << x.toString();
                out << t + ": " + v.join("|");
            }
        return out;
    };
    const QStringList before = snapshot();

    struct Case { const char* what; RwoRow row; const char* message; };
    // The quantity 7 and the RWO 3/3 also serve as marks by which the loop finds the rows of the
    // case before. A new case needs one of them, or it will disturb the cases after it.
    RwoRow noSlash; noSlash.rwo = "12"; noSlash.bulk = 7;
    RwoRow notNumber; notNumber.rwo = "A/2"; notNumber.bulk = 7;
    RwoRow noAmend; noAmend.rwo = "3/3"; noAmend.amend = QDate();
    RwoRow noCreated; noCreated.rwo = "3/3"; noCreated.created = QDate();
    const Case cases[] = {
        {"no slash", noSlash, "RWO \"12\": the RWO number is not a number"},
        {"not a number", notNumber, "RWO \"A/2\": the RWO number is not a number"},
        {"no amendment date", noAmend, "RWO \"3/3\": the amendment date is empty"},
        {"no creation date", noCreated, "RWO \"3/3\": the creation date is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes out the rows of the case before, so that the error tested is the one from this
        // case.
        execMaker("delete from view_woc_rwo where bulkqty = 7 or rwo = '3/3'");
        RwoRow more;                       // a change the failed import must not bring in
        more.size = "38";
        more.sizeOrder = 3;
        more.bulk = 7;
        addRwo(more);
        addRwo(c.row);
        try {
            OrderImport::importProject("DADU0001", RwoSource::Cwo, false);
            ADD_FAILURE() << "imported";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.contains(c.message)) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains("project DADU0001")) << e.text.toStdString();
        }
        EXPECT_EQ(snapshot(), before);
    }
}

// Per RWO colour the rest quantity and the QNs' quantities add up to the RWO quantity.
TEST_F(IntakeTest, NothingLostAcrossQnsAndReimport)
{
    addProject(this, "DADU0001");
    OrderImport::importProject("DADU0001", RwoSource::Cwo, false);
    auto addQn = [&](const QString& line, int seq, const QString& rwo, const QString& acol, const QString& wo, int scqty) {
        // Writes the QN straight into the schedule and leaves tbl_sop alone, so the rests are out
        // of date until sp_updtbl_soprqty has run.
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, j_no, j2_job, rwo, scqty, yzh) "
            "values (:x1, :x2, 'SO100', 1, :x3, 'DADU0001', :x4, :x5, :x6, 0)",
            {line, seq, acol, wo, rwo, scqty});
    };
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // Without QNs the sum would be null, hence the coalesce to 0. RWOs flagged as gone are
        // left out, since their quantity is no longer to be placed.
        const auto list = rows("select s.j2_job, s.acol, s.rwo, s.qty, s.rqty, s.iqty, "
                               "(select coalesce(sum(q.scqty), 0) from tblshedule q where q.j_no = s.j_no and "
                               "q.j2_job = s.j2_job and q.acol = s.acol and q.rwo = s.rwo) as placed "
                               "from tbl_sop s where s.j_no = 'DADU0001' and s.flag1 = '0'");
        ASSERT_FALSE(list.isEmpty());
        for (const QVariantMap& r : list) {
            EXPECT_EQ(r["rqty"].toInt() + r["placed"].toInt(), r["qty"].toInt()) << r["rwo"].toString().toStdString();
            EXPECT_EQ(r["iqty"].toInt(), r["qty"].toInt() - r["rqty"].toInt());
        }
    };
    check("imported");
    addQn("TIN1", 1, "1/2", "BLK", "W1001", 100);
    addQn("TIN2", 1, "1/2", "BLK", "W1001", 30);
    addQn("TIN1", 2, "1/1", "RED", "W1002", 30);
    run("execute procedure sp_updtbl_soprqty('DADU0001')");
    check("QNs placed");
    // 155 less the 100 on TIN1 and the 30 on TIN2 leaves 25. The RED RWO is placed in full, 30 of
    // 30.
    EXPECT_EQ(value("select rqty from tbl_sop where rwo = '1/2' and acol = 'BLK'").toInt(), 25);
    EXPECT_EQ(value("select rqty from tbl_sop where rwo = '1/1' and acol = 'RED'").toInt(), 0);

    // Re-import: one more size on 1/2, RWO 2/2 gone from the source.
    RwoRow more;
    more.size = "38";
    more.sizeOrder = 3;
    more.bulk = 20;
    addRwo(more);
    execMaker("delete from view_woc_rwo where rwo = '2/2'");
    // The procedure is not called here: the import has to work out the rests itself from the QNs
    // that exist.
    OrderImport::importProject("DADU0001", RwoSource::Cwo, false);
    check("re-imported");
    // The quantity grows by 20 to 175, and the 130 already placed still count, which leaves 45. A
    // rest set to the full quantity would offer those 130 pieces again.
    EXPECT_EQ(value("select rqty from tbl_sop where rwo = '1/2' and acol = 'BLK'").toInt(), 45);
    // An RWO that has left the source keeps its row and is marked with flag1 "1", here and in
    // tbl_erprwo.
    EXPECT_EQ(value("select flag1 from tbl_sop where rwo = '2/2'").toString(), "1");
    EXPECT_EQ(value("select flag1 from tbl_erprwo where rwo = '2/2'").toString(), "1");

    // A completed project keeps nothing to place.
    run("insert into tbl_erpcmpsop (j_no) values ('DADU0001')");
    // The quantities and QNs stay as they are; the entry in tbl_erpcmpsop alone brings the rests
    // to 0.
    run("execute procedure sp_updtbl_soprqty('DADU0001')");
    EXPECT_EQ(value("select sum(rqty) from tbl_sop where j_no = 'DADU0001'").toInt(), 0);
}

TEST_F(IntakeTest, RwoIIAndPpwsImports)
{
    RwoRow ii;
    ii.project = "DADU0002";
    ii.rwo = "1/1";
    ii.factory = "CL";
    ii.fdt = QDate();                       // not taken: no start date
    addRwo(ii, "view_woc_rwoii");
    ii.fdt = QDate(2027, 3, 5);
    ii.confirmed = QDate();
    ii.size = "36";
    addRwo(ii, "view_woc_rwoii");
    OrderImport::importProject("DADU0002", RwoSource::RwoII, true);
    auto r = rows("select * from tbl_sop where j_no = 'DADU0002'");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["tplant"].toString(), "CL");
    // The missing confirmation date is filled with a placeholder here, while the Cwo import of the
    // first test leaves it empty.
    EXPECT_EQ(r[0]["appdt"].toDate(), OrderImport::placeholderDate());
    EXPECT_EQ(r[0]["qty"].toInt(), 100);

    RwoRow p;
    p.project = "DADU0003";
    p.rwo = "2/3";
    // Samples alone are enough for a row to be taken; its quantity is then 0 + 12 = 12.
    p.bulk = 0;
    p.sample = 12;
    addRwo(p, "view_woc_rwo_ppws");
    OrderImport::importProject("DADU0003", RwoSource::Ppws, false);
    r = rows("select * from tbl_sop_ppws where j_no = 'DADU0003'");
    ASSERT_EQ(r.size(), 1);
    // The import adds the "P" to the RWO, and the sequence is still read from the part before the
    // slash. The row goes to the PPWS list and not to tbl_sop.
    EXPECT_EQ(r[0]["rwo"].toString(), "2/3P");
    EXPECT_EQ(r[0]["rid"].toInt(), 2);
    EXPECT_EQ(r[0]["rqty"].toInt(), 12);
    EXPECT_EQ(value("select count(*) from tbl_sop where j_no = 'DADU0003'").toInt(), 0);
}

TEST_F(IntakeTest, SmallRules)
{
    struct Seq { const char* rwo; int rid; };
    // The sequence is the number before the slash. Without a slash, or without a number before it,
    // the result is -1, as for the RWO "12" that the import refuses with an error.
    for (const Seq& s : {Seq{"3/5", 3}, Seq{"12/12P", 12}, Seq{"12", -1}, Seq{"/2", -1}, Seq{"x/2", -1}})
        EXPECT_EQ(OrderImport::rwoSequence(s.rwo), s.rid) << s.rwo;
    struct Dbc { const char* in; const char* out; };
    // The code is what follows the fourth character, so a text of four characters or fewer gives
    // an empty code rather than its own last letters.
    for (const Dbc& d : {Dbc{"ABCD1234", "1234"}, Dbc{"ABCD", ""}, Dbc{"", ""}, Dbc{"AB", ""}})
        EXPECT_EQ(OrderImport::dbcCode(d.in), d.out) << d.in;
    struct Ship { const char* in; const char* out; };
    for (const Ship& s : {Ship{"SEA-AIR", "AIR"}, Ship{"AIR", "AIR"}, Ship{"SEA", "BOAT"}, Ship{"", "BOAT"}})
        EXPECT_EQ(OrderImport::shipMode(s.in), s.out) << s.in;
    struct Colour { const char* line; const char* code; const char* name; };
    for (const Colour& c : {Colour{"RED =  Bright red  ", "RED", "Bright red"}, Colour{"BLKBlack", "BLK", "BLKBlack"}}) {
        EXPECT_EQ(OrderImport::colourCode(c.line), c.code);
        EXPECT_EQ(OrderImport::colourName(c.line), c.name);
    }
    // Names are cut to 30 characters: the 40 after the "=" lose their last ten.
    EXPECT_EQ(OrderImport::colourName("NAV=" + QString(40, 'x')), QString(30, 'x'));
}
