// The ledger row save: the QN's totals and behind sections written with the
// row, the row refused (and reloaded) when another writer changed it since it
// was loaded, the section change log, empty numbers and quotes, and the GAI
// form's confirmation record.
#include "tests/ledger/ledgerfixture.h"

#include "achievement/ledger/ledgerwrite.h"

namespace ledger_save_tests {
using namespace ledgertest;
using Form = LedgerRow::Form;

const QString kL = QStringLiteral("TL1");

// The fixture adds one helper to LedgerTest. Tests that need the weighted figures call twoDays,
// while the others build their own QN and rows.
class LedgerSaveTest : public LedgerTest {
protected:
    // QN 1 with yszjs 625 and two live days.
    void twoDays()
    {
        // The 1000 given here reappears in the behind figures: 1000 / 640 = 1.5625, which is the
        // expected o_wb.
        addQn(kL, 1, 1000, 80);
        run("update tblshedule set yszjs = 625 where pline = 'TL1' and seq = 1");
        // The three arrays are matched by position, so a column added here needs a value at the
        // same place in day1 and day2. The loop is bounded by the size of cols alone and would
        // read past a shorter day array.
        const char* cols[] = {"zktd", "zhjs", "ceot", "eot", "csect_sp", "alrs", "sjyc", "eff2_sp", "sjrs3",
                              "dszj_rs", "csect", "xlbx_sp", "ycbx_sp"};
        // The sections in csect_sp, 16 and 4, are the weights of the expected averages: sjyc is
        // (18 x 16 + 20 x 4) / 20 = 18.4 and eff2_sp gives (84.375 x 16 + 100 x 4) / 20 = 87.5.
        // The equal csect values of 10 weight sjrs3 instead, (3 x 10 + 2 x 10) / 20 = 2.5.
        const double day1[] = {3.125, 0.5, 1, 16, 16, 20, 18, 84.375, 3, 0, 10, 12, 2};
        // The negative zktd and xlbx_sp show that gains are netted against losses: 3.125 - 1 =
        // 2.125 and 12 - 2 = 10.
        const double day2[] = {-1, 0, 0, 4, 4, 25, 20, 100, 2, 1, 10, -2, 3};
        QVariantMap r1, r2;
        for (size_t i = 0; i < std::size(cols); ++i) {
            r1.insert(QString::fromLatin1(cols[i]), day1[i]);
            r2.insert(QString::fromLatin1(cols[i]), day2[i]);
        }
        addRow(1, 1, mar(1), r1);
        addRow(1, 2, mar(2), r2);
    }
};

TEST_F(LedgerSaveTest, TheQnTotalsAndBehindSectionsOfBothForms)
{
    twoDays();
    // The count is asserted first because the map below is taken from the first row of the result,
    // which means something only when there is exactly one.
    ASSERT_TRUE(value("select count(*) from sp_talvex_updsclh_qn1('TL1', 1)").toInt() == 1);
    const QVariantMap behind = [] {
        ClientDataSet q;
        q.OpenWith("select * from sp_talvex_updsclh_qn1('TL1', 1)");
        return RowOf(q);
    }();
    // 15 is the loss of 10 plus the behind sections of 5. Adding it to yszjs 625 gives the 640 of
    // the next check.
    EXPECT_NEAR(behind.value("o_yb").toDouble(), 15, 1e-9);
    EXPECT_NEAR(behind.value("o_sclhbs").toDouble(), 640, 1e-9);
    EXPECT_NEAR(behind.value("o_wb").toDouble(), 1.5625, 1e-9);
    EXPECT_NEAR(behind.value("o_sclhlh").toDouble(), 12, 1e-9);
    // A QN that does not exist gives no row at all, rather than a row of zeros or nulls.
    EXPECT_EQ(value("select count(*) from sp_talvex_updsclh_qn1('TL1', 99)").toInt(), 0);

    // Only these three totals depend on the form. The GAI form adds the zhjs of 0.5 to zktd (2.125
    // + 0.5 = 2.625), takes bcjs from eot (16 + 4 = 20) where the sheet takes it from ceot (1 + 0
    // = 1), and stores the 15 behind sections without the 625.
    struct Want {
        Form form;
        double zktd, bcjs, sclhBs;
    };
    // Shared: sjrs 21, ttlrs 24 (weighted alrs + sjrs3 + dszj_rs), sjyc 18.4, jhl 87.5,
    // ers 2.5 (sjrs3 by 915 sections), pfrs 0.2; loss 10, behind 5.
    for (const Want& w : {Want{Form::Sheet, 2.125, 1, 640}, Want{Form::Gai, 2.625, 20, 15}}) {
        SCOPED_TRACE(w.form == Form::Sheet ? "ledger sheet" : "GAI form");
        // A new view is loaded for each form. The second save therefore starts from the row as the
        // first one left it and is not refused as stale.
        LedgerView v(1, w.form);
        v.ds->First();
        v.ds->Edit();
        // The text differs between the two passes, so both posts carry a real change. dflag is not
        // among the figures the totals are worked out from.
        v.f("dflag")->setAsString(w.form == Form::Sheet ? "S" : "G");
        v.ds->Post();
        ASSERT_EQ(v.rules->lastOutcome(), SaveOutcome::Updated);
        const QVariantMap q = qn(kL, 1);
        const std::pair<const char*, double> want[] = {
            {"zktd", w.zktd}, {"sclhjs", 0},   {"qyjs", 0},       {"zhjs", 0.5},     {"bcjs", w.bcjs},
            {"sjrs", 21},     {"ttlrs", 24}, {"sjyc", 18.4},    {"jhl", 87.5},     {"ers", 2.5},
            {"pfrs", 0.2},    {"sclh_bs", w.sclhBs}, {"sclh_xl", 10}, {"sclh_bb", 5}, {"sclh_yb", 15},
            {"sclh_wb", 1.5625}, {"sclh_lh", 12}};
        for (const auto& p : want)
            EXPECT_NEAR(q.value(p.first).toDouble(), p.second, 1e-9) << p.first;
    }
}

TEST_F(LedgerSaveTest, OfTwoUsersSavingOneRowTheSecondIsRefusedAndReloaded)
{
    addQn(kL, 1, 1000, 80);
    addRow(1, 1, mar(2), {{"csect_sp", 16}, {"alxjs", 20}, {"eff1", 80}, {"awf", 22}});
    // Both views must be loaded before either one saves. If b were opened after A's post it would
    // already hold the new row and its save would be accepted.
    LedgerView a(1, Form::Gai);
    LedgerView b(1, Form::Sheet);

    a.ds->Edit();
    a.f("aqty_sp")->setAsFloat(270);
    a.ds->Post();
    ASSERT_EQ(a.rules->lastOutcome(), SaveOutcome::Updated);
    // This snapshot is taken after A's accepted save. Comparing upd_no with it further down shows
    // that the refused save left the QN record alone as well as the day row.
    const QVariantMap afterA = qn(kL, 1);

    b.ds->Edit();
    b.f("alrs")->setAsFloat(20);
    b.f("muser")->setAsString("B");
    b.ds->Post();
    EXPECT_EQ(b.rules->lastOutcome(), SaveOutcome::Changed);
    EXPECT_EQ(MessageService::last().text, LedgerChangedText());
    // nothing of B's change reached the server; B now sees A's row
    const QVariantMap row = stored(1, 1);
    EXPECT_NEAR(row.value("aqty_sp").toDouble(), 270, 1e-9);
    EXPECT_EQ(row.value("alrs").toDouble(), 0.0);   // A's save wrote the empty workforce as 0
    EXPECT_TRUE(row.value("muser").toString().isEmpty());
    EXPECT_NEAR(b.f("aqty_sp")->AsFloat(), 270, 1e-9);
    EXPECT_EQ(b.f("alrs")->AsFloat(), 0.0);
    EXPECT_TRUE(b.f("muser")->AsString().isEmpty());
    EXPECT_EQ(qn(kL, 1).value("upd_no"), afterA.value("upd_no"));

    // each may save again on the row as it now holds it
    b.ds->Edit();
    // The same edit that was refused now passes, because the refusal reloaded the row. The rsxc
    // checked below is the new alrs less awf: 20 - 22 = -2.
    b.f("alrs")->setAsFloat(20);
    b.ds->Post();
    EXPECT_EQ(b.rules->lastOutcome(), SaveOutcome::Updated);
    EXPECT_NEAR(stored(1, 1).value("alrs").toDouble(), 20, 1e-9);
    EXPECT_NEAR(stored(1, 1).value("rsxc").toDouble(), -2, 1e-9);
    // The roles are now reversed: B's accepted save has made A's copy stale, so a view that saved
    // successfully before is refused like the other, and its reload brings in B's 20.
    a.ds->Edit();
    a.f("dflag")->setAsString("x");
    a.ds->Post();
    EXPECT_EQ(a.rules->lastOutcome(), SaveOutcome::Changed);
    EXPECT_NEAR(a.f("alrs")->AsFloat(), 20, 1e-9);
}

TEST_F(LedgerSaveTest, AServerWriteSinceLoadingAlsoRefusesTheSave)
{
    addQn(kL, 1, 1000, 80);
    addRow(1, 1, mar(2), {{"csect_sp", 16}, {"alxjs", 20}, {"eff1", 80}});
    LedgerView v(1, Form::Gai);
    // eff1 is a column the save writes, so changing it behind the view's back is enough to refuse
    // the save, even though the user edits a different column.
    run("update line_shjs set eff1 = 85 where pline = 'TL1' and seq = 1");
    // a column the save does not write leaves the version alone
    run("update line_shjs set QNSEQ1 = '2' where pline = 'TL1' and seq = 1");
    v.ds->Edit();
    v.f("aqty_sp")->setAsFloat(100);
    v.ds->Post();
    EXPECT_EQ(v.rules->lastOutcome(), SaveOutcome::Changed);
    // The server keeps the 85 and never receives the typed 100. The QNSEQ1 check then shows that
    // the reload also fetches columns outside the save's own list.
    EXPECT_NEAR(stored(1, 1).value("eff1").toDouble(), 85, 1e-9);
    EXPECT_TRUE(stored(1, 1).value("aqty_sp").isNull());
    EXPECT_EQ(v.f("QNSEQ1")->AsString(), "2");
}

TEST_F(LedgerSaveTest, ChangedSectionsAreLoggedOnceAndEmptyNumbersStayEmpty)
{
    addQn(kL, 1, 1000, 80);
    addRow(1, 1, mar(2), {{"csect_sp", 16}, {"alxjs", 20}, {"eff1", 80}});
    LedgerView v(1, Form::Sheet);
    struct Step {
        double csect;
        int logRows;
    };
    // The row starts at 16 sections. Going to 18 logs one row, saving 18 again changes nothing and
    // leaves the count at one, and going to 17 logs the second.
    for (const Step& s : {Step{18, 1}, Step{18, 1}, Step{17, 2}}) {
        v.ds->Edit();
        v.f("csect_sp")->setAsFloat(s.csect);
        // The apostrophe would end a quoted SQL literal early, so this name comes back whole only
        // if the save handles quotes properly.
        v.f("muser")->setAsString("O'Neil");
        v.ds->Post();
        ASSERT_EQ(v.rules->lastOutcome(), SaveOutcome::Updated);
        // The log carries the user 'tester' and the date of the ledger day, not the name typed
        // into muser.
        EXPECT_EQ(value("select count(*) from tbl_lineaqty where pline = 'TL1' and seq = 1 and reasons = 'Sects' "
                        "and aqty_usr = 'tester' and dt1 = '2027-03-02'").toInt(), s.logRows) << s.csect;
    }
    const QVariantMap row = stored(1, 1);
    EXPECT_EQ(row.value("muser").toString(), "O'Neil");
    // These columns had no input to work from and must stay null. The next group is written as 0
    // instead, so the two lists fix which empty numbers keep their emptiness.
    for (const char* c : {"sjrs1", "sjrs2", "sjrs", "sjyc", "aqty", "diff", "eff2"})
        EXPECT_TRUE(row.value(c).isNull()) << c;
    for (const char* c : {"zktd", "xlbx", "aqty1", "alrs", "dbxl", "cfm", "mwfbn", "sjrs3"})
        EXPECT_EQ(row.value(c).toDouble(), 0.0) << c;
    EXPECT_TRUE(MessageService::texts().isEmpty()) << MessageService::texts().join('\n').toStdString();
}

TEST_F(LedgerSaveTest, TheFirstUserWhoConfirmsAWorkshopDayIsRecorded)
{
    addQn(kL, 1, 1000, 80);
    addRow(1, 1, mar(2), {});
    struct Step {
        const char* user;
        const char* workshops;
        int rows;
        const char* usr1;
    };
    // With two workshops listed no record is written. With one, the first confirmation stores u1,
    // and a later one by u2 neither adds a row nor replaces the name.
    for (const Step& s : {Step{"u1", "3A;3B", 0, ""}, Step{"u1", "3A", 1, "u1"}, Step{"u2", "3A", 1, "u1"}}) {
        SCOPED_TRACE(s.user);
        LedgerView v(1, Form::Gai);
        v.rules->user = QString::fromLatin1(s.user);
        v.rules->workshops = QString::fromLatin1(s.workshops);
        v.rules->asAtDate = mar(2);
        v.ds->Edit();
        // Setting the mark to false and then true gives a change to true whatever value was
        // loaded.
        v.f("cfm")->setAsBoolean(false);
        v.f("cfm")->setAsBoolean(true);
        v.ds->Post();
        EXPECT_EQ(value("select count(*) from tbl_wksremarks where dt1 = '2027-03-02' and tshop = '3A'").toInt(), s.rows);
        // The coalesce turns the null that max gives on an empty table into an empty string, which
        // is what the first step expects.
        EXPECT_EQ(value("select coalesce(max(usr1), '') from tbl_wksremarks where dt1 = '2027-03-02'").toString(),
                  QString::fromLatin1(s.usr1));
        // The mark is cleared on the server so that the next user confirms a day that is open
        // again.
        run("update line_shjs set cfm = 0 where pline = 'TL1'");
    }
}

TEST_F(LedgerSaveTest, TheLogAndSplitRowsOfAQnMoveAndGoWithIt)
{
    addQn(kL, 1, 1000, 80);
    addQn(kL, 2, 1000, 80);
    for (int seq : {1, 2}) {
        run("insert into tbl_lineaqty (pline, seq, aqty_usr, reasons) values ('TL1', :x1, 'u', 'Sects')", {seq});
        // fsect is ten times the original seq, so it tells which QN a split row came from after
        // the numbers change.
        run("insert into line_shjs_tmpjs (pline, seq, dt1, fsect) values ('TL1', :x1, :x2, :x3)", {seq, mar(2), seq * 10});
    }
    // The call exchanges the two QNs: the split row with 10 is then found under seq 2 and the one
    // with 20 under seq 1. Both log rows survive.
    run("execute procedure calc_seq('TL1', 1, 2)");
    EXPECT_EQ(value("select fsect from line_shjs_tmpjs where pline = 'TL1' and seq = 2").toInt(), 10);
    EXPECT_EQ(value("select fsect from line_shjs_tmpjs where pline = 'TL1' and seq = 1").toInt(), 20);
    EXPECT_EQ(value("select count(*) from tbl_lineaqty where pline = 'TL1'").toInt(), 2);
    // Only the rows of seq 2 may go. The last check makes sure the delete is not wider than the
    // QN.
    run("execute procedure sp_dltqn('TL1', 2)");
    EXPECT_EQ(value("select count(*) from line_shjs_tmpjs where pline = 'TL1' and seq = 2").toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_lineaqty where pline = 'TL1' and seq = 2").toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_lineaqty where pline = 'TL1' and seq = 1").toInt(), 1);
}

} // namespace ledger_save_tests
