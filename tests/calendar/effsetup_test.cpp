// Planning default capacity: the capacity rule, the row saves, Save with the
// server's totals and summary rows, summary and detail, delete and export.
#include "tests/calendar/calendar_fixture.h"

#include "masterdata/calendar/Tfrmeffsetup.h"
#include "masterdata/calendar/calendarrules.h"
#include "tests/common/xlsxreader.h"

namespace effsetup_tests {

// Checks the capacity calculation twice, first as a plain function over a table of cases and then
// through the form that stores it. The form tests share version 7 of a small factory ZZ, whose
// round figures let the totals be worked out by hand. Data goes from the dataset fields through
// Save into tbl_eff_master, where the server adds totals and summary rows; the checks read the
// table again with SQL. Summary rows carry the factory's fty_seq plus 10, so fty_seq below 10
// means a detail row.
TEST(EffCapacityRule, CasesOfTheRecomputation)
{
    const QVariant none;
    // The first six members are the inputs and the last three the expected results. An expected
    // nullopt means that the rule must give no value at all, which is different from 0.
    struct Case { QVariant wf, sah, wtime, wtime1, lgeff, wfeff; std::optional<double> timeu, grcap, netcap; };
    // First case: timeu is 36 / 40 = 90 percent, grcap is 30 * 36 / 0.5 = 2160 and netcap is 2160
    // * 80 / 100 = 1728. The second has no lgeff, so wfeff gives 2160 * 75 / 100 = 1620. With both
    // efficiencies 0 there is no netcap. A zero sah removes grcap and netcap but not timeu, and a
    // zero wtime removes timeu alone.
    const Case cases[] = {
        {30, 0.5, 40, 36, 80, none, 90, 2160, 1728},
        {30, 0.5, 40, 36, none, 75, 90, 2160, 1620},
        {30, 0.5, 40, 36, 0, 0, 90, 2160, std::nullopt},
        {30, 0, 40, 36, 80, none, 90, std::nullopt, std::nullopt},
        {30, 0.5, 0, 36, 80, none, std::nullopt, 2160, 1728},
    };
    for (const Case& c : cases) {
        const calrules::EffCapacity r = calrules::effCapacity(c.wf, c.sah, c.wtime, c.wtime1, c.lgeff, c.wfeff);
        // Presence is compared first, because the value checks below are skipped when either side
        // is empty and would hide a missing result.
        EXPECT_EQ(r.timeu.has_value(), c.timeu.has_value());
        EXPECT_EQ(r.grcap.has_value(), c.grcap.has_value());
        EXPECT_EQ(r.netcap.has_value(), c.netcap.has_value());
        if (r.timeu && c.timeu) { EXPECT_DOUBLE_EQ(*r.timeu, *c.timeu); }
        if (r.grcap && c.grcap) { EXPECT_DOUBLE_EQ(*r.grcap, *c.grcap); }
        if (r.netcap && c.netcap) { EXPECT_DOUBLE_EQ(*r.netcap, *c.netcap); }
    }
}

class EffSetupTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        // This is where the form finds the sequence 3 when ZZ is typed as the factory; the summary
        // rows then get 13.
        exec("insert into tbl_fty_seq (fty, fty_seq) values ('ZZ', 3)");
        // Version 7 of ZZ: AL 3A 1000 (second line), AL 4A 1500, E 3E 4000.
        row(2, "AL", 1, "3A", "L2", 1000);
        row(3, "AL", 1, "4A", "L3", 1500);
        row(4, "E", 2, "3E", "E1", 4000);
        exec("insert into tbl_eff_master_marks (ver, seq, fty, ws_type, ws, marks, fty_seq, ws_type_seq) "
             "values (7, 1, 'ZZ', 'AL', '3A', 'old', 3, 1)");
    }
    // Inserts a detail row past the form, with a net capacity but no efficiency, working time or
    // totals. Those columns stay null until Save or the procedure fills them.
    void row(int seq, const char* type, int typeSeq, const char* ws, const char* team, double net)
    {
        exec(QStringLiteral("insert into tbl_eff_master (seq, ver, fty, fty_seq, ws_type, ws_type_seq, ws, team, d_netcap) "
                            "values (%1, 7, 'ZZ', 3, '%2', %3, '%4', '%5', %6)")
                 .arg(seq).arg(QLatin1String(type)).arg(typeSeq).arg(QLatin1String(ws), QLatin1String(team)).arg(net));
    }
    Tfrmeffsetup* open()
    {
        // The lambda opens both datasets with the test's own queries. The condition fty_seq<10
        // keeps summary rows out of the grid at the start.
        Tfrmeffsetup* f = OpenForm(frmeffsetup, {FormOwner::None, ShowAs::Show}, [](Tfrmeffsetup& e) {
            e.tbleffmaster->OpenWith("select * from tbl_eff_master where fty_seq<10");
            e.query1->OpenWith("select * from tbl_eff_master_marks");
        });
        settle();
        return f;
    }
    // Reads the stored value, not the dataset's. A team stands on one detail row of version 7
    // here, so the team is enough to find it.
    QVariant eff(const QString& column, const QString& team)
    {
        return scalar(QStringLiteral("select %1 from tbl_eff_master where ver=7 and team='%2'").arg(column, team));
    }
};

TEST_F(EffSetupTest, SaveGivesWorkshopTypeAndBufferTotals)
{
    Tfrmeffsetup* f = open();
    ClientDataSet* m = f->tbleffmaster;
    ASSERT_TRUE(m->Locate("team", "L2"));
    click(f, "BitBtn1");
    ASSERT_EQ(m->State(), DataSetState::Insert);
    EXPECT_EQ(m->FieldByName("ver")->AsInteger(), 7);
    // Version 7 already uses seq 1 to 4 at most, so the new row gets the next one, 5.
    EXPECT_EQ(m->FieldByName("seq")->AsInteger(), 5);
    m->FieldByName("fty")->setAsString("ZZ");
    m->FieldByName("ws_type")->setAsString("AL");
    m->FieldByName("ws")->setAsString("3A");
    m->FieldByName("team")->setAsString("L1");
    // These are the inputs of the first case of the rule test, so the fields must show 90, 2160
    // and 1728 while the row is still being inserted.
    m->FieldByName("d_wtime")->setAsFloat(40);
    m->FieldByName("d_wtime1")->setAsFloat(36);
    m->FieldByName("d_wf_q")->setAsFloat(30);
    m->FieldByName("d_sah")->setAsFloat(0.5);
    m->FieldByName("d_lgeff")->setAsFloat(80);
    // Nobody typed the two sequences: they follow from the factory and the workshop type set
    // above.
    EXPECT_EQ(m->FieldByName("fty_seq")->AsInteger(), 3);
    EXPECT_EQ(m->FieldByName("ws_type_seq")->AsInteger(), 1);
    EXPECT_DOUBLE_EQ(m->FieldByName("timeu")->AsFloat(), 90);
    EXPECT_DOUBLE_EQ(m->FieldByName("d_grcap")->AsFloat(), 2160);
    EXPECT_DOUBLE_EQ(m->FieldByName("d_netcap")->AsFloat(), 1728);
    click(f, "BitBtn3");

    EXPECT_DOUBLE_EQ(eff("d_netcap", "L1").toDouble(), 1728);
    // Workshop 3A holds L2 and L1: 1000 + 1728 = 2728. Type AL adds L3 of workshop 4A: 2728 + 1500
    // = 4228, and the total stands on the rows of the type, L3 included.
    EXPECT_DOUBLE_EQ(eff("d_netcap_ws", "L1").toDouble(), 2728);
    EXPECT_DOUBLE_EQ(eff("d_netcap_wstype", "L3").toDouble(), 4228);
    EXPECT_DOUBLE_EQ(eff("d_capbuff", "L1").toDouble(), 0);
    // The buffer compares E with AL: 4000 - 4228 = -228, and -228 / 4228 is -5.3926 percent. AL
    // itself has a buffer of 0.
    EXPECT_DOUBLE_EQ(eff("d_capbuff", "E1").toDouble(), -228);
    EXPECT_NEAR(eff("d_capbuffp", "E1").toDouble(), -5.3926, 1e-4);
    // Summary rows: one per workshop type and one for the factory, listed after the details and shaded.
    EXPECT_EQ(scalar("select count(*) from tbl_eff_master where ver=7 and fty_seq=13").toInt(), 3);
    // The factory row adds both types: 4228 + 4000 = 8228.
    EXPECT_DOUBLE_EQ(scalar("select d_netcap from tbl_eff_master where ver=7 and fty_seq=13 and ws_type='TTL'").toDouble(), 8228);
    // Save loads the dataset again without the fty_seq<10 condition, so it now holds all rows of
    // the table, summaries included.
    ASSERT_EQ(m->RecordCount(), scalar("select count(*) from tbl_eff_master").toInt());
    m->Last();
    EXPECT_EQ(m->FieldByName("fty_seq")->AsInteger(), 13);
    ASSERT_TRUE(m->Locate("team", "E1"));
    // RecNo counts from 1 and the grid's rows from 0.
    const int r = m->RecNo() - 1;
    EXPECT_EQ(formCtl<DataGrid>(f, "cxGrid1")->cellText(r, formCtl<DataGrid>(f, "cxGrid1")->column("d_capbuff").index()), "-228.0");
    EXPECT_EQ(formCtl<DataGrid>(f, "cxGrid1")->cellText(r, formCtl<DataGrid>(f, "cxGrid1")->column("d_capbuffp").index()), "-5.39");
    EXPECT_EQ(formCtl<DataGrid>(f, "cxGrid1")->cellText(r, formCtl<DataGrid>(f, "cxGrid1")->column("c1r").index()), "") << "zero shows empty";
    EXPECT_EQ(formCtl<DataGrid>(f, "cxGrid1")->cellParams(m->RecordCount() - 1, 0).background, QColor(251, 252, 205));
    // An invalid colour means that the cell sets no background of its own, as on a detail row.
    EXPECT_FALSE(formCtl<DataGrid>(f, "cxGrid1")->cellParams(0, 0).background.isValid());

    // A second Save replaces the summary rows.
    click(f, "BitBtn3");
    EXPECT_EQ(scalar("select count(*) from tbl_eff_master where ver=7 and fty_seq=13").toInt(), 3);
}

TEST_F(EffSetupTest, EditedRowAndRemarkAreUpdatedWithQuotes)
{
    Tfrmeffsetup* f = open();
    ASSERT_TRUE(f->tbleffmaster->Locate("team", "L3"));
    f->tbleffmaster->Edit();
    f->tbleffmaster->FieldByName("pcust")->setAsString("O'NEIL");
    f->tbleffmaster->FieldByName("d_sah")->setAsFloat(0.25);
    // Post alone writes the row to the database; Save is not clicked before the checks.
    f->tbleffmaster->Post();
    EXPECT_EQ(eff("pcust", "L3").toString(), "O'NEIL");
    EXPECT_DOUBLE_EQ(eff("d_sah", "L3").toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(eff("d_netcap", "L3").toDouble(), 1500) << "without an efficiency the net capacity is kept";

    ASSERT_TRUE(f->query1->Locate("fty", "ZZ"));
    f->query1->Edit();
    f->query1->FieldByName("marks")->setAsString("Line's plan: 5% more");
    // The remark is still in edit state here, so Save has to post it as well.
    click(f, "BitBtn3");
    EXPECT_EQ(scalar("select marks from tbl_eff_master_marks where ver=7 and seq=1").toString(), "Line's plan: 5% more")
        << MessageService::texts().join("|").toStdString();
}

TEST_F(EffSetupTest, SummaryTwiceReturnsToEditableDetailsAndDeleteKeepsRemarks)
{
    // Builds the summary rows before the form opens, so that the summary view has something to
    // show. The form's first query leaves them out, and the count taken below is of details alone.
    exec("execute procedure sp_merovan_updeffmaster_new('ZZ', 7)");
    Tfrmeffsetup* f = open();
    const int details = f->tbleffmaster->RecordCount();
    click(f, "BitBtn6");
    EXPECT_TRUE(formCtl<DataGrid>(f, "cxGrid1")->isReadOnly());
    // In the summary view the button carries the name of the view it leads back to, the details.
    EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn6")->text(), "細節");
    f->tbleffmaster->First();
    EXPECT_GE(f->tbleffmaster->FieldByName("fty_seq")->AsInteger(), 10);
    click(f, "BitBtn6");
    EXPECT_FALSE(formCtl<DataGrid>(f, "cxGrid1")->isReadOnly());
    EXPECT_EQ(f->tbleffmaster->RecordCount(), details);

    ASSERT_TRUE(f->tbleffmaster->Locate("team", "L2"));
    // The answer is queued before the click, because the confirmation asks for it during the
    // click.
    MessageService::pushAnswer(mrYes);
    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().caption, "確定");
    EXPECT_EQ(scalar("select count(*) from tbl_eff_master where ver=7 and team='L2'").toInt(), 0);
    EXPECT_EQ(f->tbleffmaster->RecordCount(), details - 1);
    // The remark belongs to the workshop, not to a team, and survives the deletion of its row L2.
    EXPECT_EQ(scalar("select count(*) from tbl_eff_master_marks where ver=7").toInt(), 1);

    const QString path = dir() + "/eff.xlsx";
    // Supplies the file name that the export asks for.
    MessageService::pushText(path);
    click(f, "BitBtn5");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
}

TEST_F(EffSetupTest, DemoVersionHoldsTotalsOfBothFactories)
{
    for (const char* fty : {"SL", "KB"}) {
        EXPECT_GT(scalar(QStringLiteral("select count(*) from tbl_eff_master where ver=1 and fty='%1' and fty_seq>=10").arg(QLatin1String(fty))).toInt(), 0) << fty;
        EXPECT_GT(scalar(QStringLiteral("select count(*) from tbl_eff_master_marks where fty='%1'").arg(QLatin1String(fty))).toInt(), 0) << fty;
    }
    // A maximum below 0 means that no E row of SL has a buffer of 0 or more. Without rows the
    // maximum is null, reads as 0 and fails too.
    EXPECT_LT(scalar("select max(d_capbuff) from tbl_eff_master where ver=1 and fty='SL' and ws_type='E'").toDouble(), 0);
}

} // namespace effsetup_tests
