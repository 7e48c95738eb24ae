// Material and production matching: rows built per order line and per open
// QN, saved with the groups' default days, the supplied-material follow-up
// and the drill-downs into the order-processing system.
#include "tests/orderforms/orderfixture.h"

#include "board/orderforms/ProcessingView.h"
#include "board/orderforms/Tfrmmatch.h"
#include "board/orderforms/Tfrmmatmatch.h"
#include "board/orderforms/Tfrmremarks.h"
#include "board/orderforms/Tfrmwl1mat.h"
#include "board/orderforms/orderforms.h"
#include "platform/ui/dbcontrols.h"

namespace orderformstest {

// Follows the matching data from order lines to production planning. SetUp adds two order lines,
// listing their project in Tfrmmatmatch generates the tblmatmatch rows, and Tfrmmatch combines
// those with the open QNs of tblshedule. A test therefore has to call listProject() before it
// reads or updates tblmatmatch. Double clicks in the grids open the detail forms, which the tests
// reach through their global pointers.
class MatchingTest : public OrderFormsTest {
protected:
    void SetUp() override
    {
        OrderFormsTest::SetUp();
        for (auto [line, wo, colour] : {std::tuple{1, "W610101", "BLK"}, {2, "W610102", "WHT"}})
            run("insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, rwo, artno, acol, qty, ddt, flag1) "
                "values ('0012345', :x1, 'RAZI6101', 'RAZI', :x2, 'R1', 'RZ301', :x3, 100, '2031-05-01', '0')",
                {line, QString(wo), QString(colour)});
    }
    // Returns null if the form doesn't open, since an ASSERT can't be used in a function that
    // returns a value; callers check the result. The click on SpeedButton1 is what generates the
    // rows.
    Tfrmmatmatch* listProject(const char* project)
    {
        auto* f = openItem<Tfrmmatmatch>("N16");
        if (!f) return nullptr;
        ctl<QLineEdit>(f, "Edit1")->setText(QString::fromLatin1(project));
        ctl<QAbstractButton>(f, "SpeedButton1")->click();
        return f;
    }
    // Reads the table and not the form's dataset, so it sees only what has been saved. The column
    // goes into the text because a name can't be bound as a parameter.
    QVariant row(const char* column, int ordline = 1)
    {
        return value(QString("select %1 from tblmatmatch where sopno = '0012345' and ordline = :x1").arg(column),
                     {ordline});
    }
};

TEST_F(MatchingTest, ProjectPrefixBuildsRowsWithDefaultDaysAndKeepsEnteredOnes)
{
    auto* f = listProject("RAZI61");
    ASSERT_NE(f, nullptr);
    // The prefix RAZI61 finds both lines of RAZI6101.
    ASSERT_EQ(f->tblMATmatch->RecordCount(), 2);
    // Takes the expected days from kGroups itself, so this check follows a changed default, while
    // the next test has fixed numbers for two groups.
    for (const orderforms::Group& g : orderforms::kGroups)
        EXPECT_EQ(row(qPrintable(QString("wl%1t").arg(g.n))).toInt(), g.days) << g.n;
    // Stands for values a user entered earlier. Listing the project again must keep them and not
    // put the default days back.
    run("update tblmatmatch set wl1t = 9, wl1 = '2031-04-01' where sopno = '0012345' and ordline = 1");
    ctl<QAbstractButton>(f, "SpeedButton1")->click();
    EXPECT_EQ(row("wl1t").toInt(), 9);
    EXPECT_EQ(row("wl1").toDate(), QDate(2031, 4, 1));
    // Without a project every row to be shown is listed, nothing generated.
    run("delete from tblmatmatch where ordline = 2 and sopno = '0012345'");
    ctl<QLineEdit>(f, "Edit1")->clear();
    ctl<QAbstractButton>(f, "SpeedButton1")->click();
    EXPECT_EQ(f->tblMATmatch->RecordCount(), value("select count(*) from tblmatmatch where flag1 = '0'").toInt());
    EXPECT_EQ(value("select count(*) from tblmatmatch where sopno = '0012345'").toInt(), 1);
}

TEST_F(MatchingTest, SavingWritesTheGroupsDefaultDaysForEmptyCounts)
{
    auto* f = listProject("RAZI6101");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->tblMATmatch->Locate("ordline", 1));
    f->tblMATmatch->Edit();
    // Clear makes the counts null, not 0; saving has to replace each null with its group's
    // default, such as 6 for wl3t.
    for (const char* c : {"wl3t", "wl7t", "wl1z", "wlf3"})
        f->tblMATmatch->FieldByName(c)->Clear();
    f->tblMATmatch->FieldByName("wl4")->setValue(QDate(2031, 4, 20));
    f->tblMATmatch->FieldByName("wl2r")->setValue("Hand-cut lace short by 40 m");
    ctl<QAbstractButton>(f, "BitBtn2")->click();
    EXPECT_EQ(row("wl3t").toInt(), 6);   // 布杯
    EXPECT_EQ(row("wl7t").toInt(), 3);   // 棉杯
    EXPECT_EQ(row("wl1z").toInt(), 0);
    EXPECT_EQ(row("wl4").toDate(), QDate(2031, 4, 20));
    EXPECT_EQ(row("wl2r").toString(), QString("Hand-cut lace short by 40 m"));
    EXPECT_EQ(row("wl3t", 2).toInt(), 6);   // the other row untouched
}

TEST_F(MatchingTest, FollowUpDateOfTheSuppliedMaterialsGoesIntoWl3)
{
    auto* f = listProject("RAZI6101");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->tblMATmatch->Locate("ordline", 1));
    // The work-order column opens the follow-up, one row per supplied-material item.
    dblClick(*ctl<DataGrid>(f, "DBGridEh1"), f->tblMATmatch->RecNo() - 1, "J2_JOB");
    ASSERT_TRUE(frmwl1mat);
    ClientDataSet& items = *frmwl1mat->Query1;
    EXPECT_EQ(items.RecordCount(), value("select count(*) from tblwl1item").toInt());
    EXPECT_FALSE(frmwl1mat->findChild<DataGrid*>("DBGridEh1")->isReadOnly());
    items.First();
    items.Edit();
    items.FieldByName("t_date")->setValue(QDate(2031, 4, 12));
    items.FieldByName("t_marks")->setValue("Received in full");
    // Posting the item is enough: it writes the follow-up row and also carries the date into WL3,
    // without a click on the matching form's save button.
    items.Post();
    EXPECT_EQ(value("select t_date from tblwl1matmatch where sopno = '0012345' and ordline = 1 and t_seq = :x1",
                    {items.FieldByName("t_seq")->AsInteger()}).toDate(),
              QDate(2031, 4, 12));
    // The open matching form must show the new date as well as the table.
    EXPECT_EQ(f->tblMATmatch->FieldByName("wl3")->AsDateTime().date(), QDate(2031, 4, 12));
    EXPECT_EQ(row("wl3").toDate(), QDate(2031, 4, 12));
    // An item still without its date leaves WL3 alone.
    items.Next();
    items.Edit();
    items.FieldByName("t_marks")->setValue("Waiting");
    items.Post();
    EXPECT_EQ(row("wl3").toDate(), QDate(2031, 4, 12));
}

TEST_F(MatchingTest, DrillDownsOpenTheRightViewAndEachMarkItsOwnRemarks)
{
    auto* f = listProject("RAZI6101");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->tblMATmatch->Locate("ordline", 1));
    // RecNo counts from 1, the grid's rows from 0.
    const int r = f->tblMATmatch->RecNo() - 1;
    struct View {
        const char* field;
        const char* columns;
    };
    const View views[] = {{"WL5", "PROJECT,JOB NO,LINE,LBL,HH,HG,ST"}, {"WL6", "PROJECT,JOB NO,LINE,PB,CTN"},
                          {"KHB", "PROJECT,JOB NO,LINE,SZ FITTING APPROVED"}, {"ZD", "PROJECT,JOB NO,LINE,SC"},
                          {"GCB", "PROJECT,JOB NO,LINE,PP,SC,OS"}};
    // All five fields use the same frmgavrin, so the column names are what tells which view it
    // holds after each double click.
    for (const View& v : views) {
        SCOPED_TRACE(v.field);
        dblClick(*ctl<DataGrid>(f, "DBGridEh1"), r, v.field);
        ASSERT_TRUE(frmgavrin);
        EXPECT_EQ(frmgavrin->Query1->FieldNames().join(",").toUpper(), QString(v.columns));
        EXPECT_EQ(frmgavrin->Query1->RecordCount(), 1);
    }
    dblClick(*ctl<DataGrid>(f, "DBGridEh1"), r, "WL1");
    ASSERT_TRUE(frmfeltor);
    EXPECT_EQ(frmfeltor->tblfeltor->RecordCount(), 2);   // company P1 only
    // The remarks form stays open between the marks and has to switch to the new field each time:
    // WLF8 shows WL8R, then WLF1 shows WL1R. The mixed order keeps a simple step to the next field
    // from passing.
    for (int n : {8, 1, 2, 3, 7, 4, 5, 6}) {
        dblClick(*ctl<DataGrid>(f, "DBGridEh1"), r, QString("WLF%1").arg(n));
        ASSERT_TRUE(frmremarks);
        EXPECT_EQ(ctl<DBMemo>(frmremarks.get(), "DBMemo1")->DataField().toUpper(), QString("WL%1R").arg(n));
        EXPECT_FALSE(ctl<DBMemo>(frmremarks.get(), "DBMemo1")->isReadOnly());
    }
    // Another column opens nothing.
    frmremarks->Close();
    // The form of WLF6 has to be gone first, or the check below would find it and not one opened
    // by WL1Z.
    flush();
    dblClick(*ctl<DataGrid>(f, "DBGridEh1"), r, "WL1Z");
    EXPECT_FALSE(frmremarks);
}

TEST_F(MatchingTest, ProductionMatchingPlansFromTheSewingStartAndFilters)
{
    // The material form is opened only to generate the tblmatmatch rows that the update below
    // fills in.
    auto* m = listProject("RAZI6101");
    ASSERT_NE(m, nullptr);
    m->Close();
    flush();
    run("update tblmatmatch set wl3t = 6, wl3 = '2031-04-28', wl1t = null, wl1 = '2031-04-20', wl1r = 'late' "
        "where sopno = '0012345' and ordline = 1");
    // The three values of dbzs matter to the filter: a code, an empty string and null. The null is
    // bound as a null string, so that 9903 stays different from 9902.
    struct Qn { int seq; int ordline; const char* dbzs; } qns[] = {{9901, 1, "A1"}, {9902, 2, ""}, {9903, 1, nullptr}};
    for (const Qn& q : qns)
        run("insert into tblshedule (pline, seq, sopno, ordline, j_no, j2_job, acol, artno, cstyle, tplant, tshop, "
            "cfksrq, yzh, dbzs, scqty) values ('T199X', :x1, '0012345', :x2, 'RAZI6101', :x3, :x4, 'RZ301', 'CS-9', "
            "'SL', 'SLX', '2031-05-01', 0, :x5, 100)",
            {q.seq, q.ordline, q.ordline == 1 ? "W610101" : "W610102", q.ordline == 1 ? "BLK" : "WHT",
             q.dbzs ? QVariant(QString::fromLatin1(q.dbzs)) : QVariant(QMetaType(QMetaType::QString))});
    auto* f = openItem<Tfrmmatch>("tbn6");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ctl<UpperComboBox>(f, "ComboBox1")->Text(), QString("ALL"));
    EXPECT_GE(ctl<UpperComboBox>(f, "ComboBox1")->findText("A1"), 0);
    ctl<QLineEdit>(f, "Edit1")->setText("RAZI6101");
    struct Case {
        const char* impact;
        QList<int> seqs;
    };
    // ALL takes all three QNs, *ALL only those with a code, and the empty choice only the empty
    // string: 9903 with its null appears under ALL alone.
    const Case cases[] = {{"ALL", {9901, 9902, 9903}}, {"*ALL", {9901}}, {"", {9902}}, {"A1", {9901}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impact);
        ctl<UpperComboBox>(f, "ComboBox1")->setText(QString::fromLatin1(c.impact));
        ctl<QAbstractButton>(f, "SpeedButton1")->click();
        QList<int> got;
        for (f->tblmatch->First(); !f->tblmatch->Eof(); f->tblmatch->Next())
            got << f->tblmatch->FieldByName("seq")->AsInteger();
        EXPECT_EQ(got, c.seqs);
    }
    // WLnD = sewing start - WLnT days, WLnXC = WLn - WLnD; without a day count neither.
    auto v = [this](const char* c) { return value(QString("select %1 from tblmatch where pline = 'T199X' and seq = 9901").arg(c)); };
    // Sewing starts on 2031-05-01; 6 days earlier is April 25. WL3 is April 28, so the difference
    // is 3 days late.
    EXPECT_EQ(v("wl3d").toDate(), QDate(2031, 4, 25));
    EXPECT_EQ(v("wl3xc").toInt(), 3);
    EXPECT_TRUE(v("wl1d").isNull());
    EXPECT_TRUE(v("wl1xc").isNull());
    // 9902 was listed under both ALL and the empty choice, yet has one row: listing again doesn't
    // add a second.
    EXPECT_EQ(value("select count(*) from tblmatch where pline = 'T199X' and seq = 9902").toInt(), 1);

    // The remarks open read-only; the print lists the rows.
    ctl<UpperComboBox>(f, "ComboBox1")->setText("A1");
    ctl<QAbstractButton>(f, "SpeedButton1")->click();
    dblClick(*ctl<DataGrid>(f, "DBGridEh1"), 0, "WLF1");
    ASSERT_TRUE(frmremarks);
    EXPECT_TRUE(ctl<DBMemo>(frmremarks.get(), "DBMemo1")->isReadOnly());
    EXPECT_EQ(ctl<DBMemo>(frmremarks.get(), "DBMemo1")->Text(), QString("late"));
    // The follow-up opens read-only, nothing generated.
    dblClick(*ctl<DataGrid>(f, "DBGridEh1"), 0, "J2_JOB");
    ASSERT_TRUE(frmwl1mat);
    EXPECT_TRUE(frmwl1mat->findChild<DataGrid*>("DBGridEh1")->isReadOnly());
    EXPECT_TRUE(frmwl1mat->Query1->IsEmpty());
    // Opened from the material matching the same form generates a row per item; from here it must
    // not write any.
    EXPECT_EQ(value("select count(*) from tblwl1matmatch where sopno = '0012345'").toInt(), 0);
    ctl<QCheckBox>(f, "xh1")->setChecked(true);
    ctl<QAbstractButton>(f, "BitBtn3")->click();
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains("生產配合情況(車調表附表)")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("RAZI6101"));
    EXPECT_TRUE(pdf.contains("CS-9"));   // the customer style chosen
    // No rows: nothing printed.
    ctl<QLineEdit>(f, "Edit1")->setText("NOSUCH");
    ctl<QAbstractButton>(f, "SpeedButton1")->click();
    // The earlier print is still among the files, so the count is compared before and after the
    // click.
    const int files = int(Report::redirectedFiles().size());
    ctl<QAbstractButton>(f, "BitBtn3")->click();
    EXPECT_EQ(int(Report::redirectedFiles().size()), files);
}

} // namespace orderformstest
