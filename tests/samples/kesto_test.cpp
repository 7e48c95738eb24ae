// The sample-entry dialog: stepping through a stage's entries, the entry sum
// and stamp through its grid, the QN-wide notice and date of an entry, the
// notice list, the close guard and the sample-take program's command line.
#include "tests/samples/samplefixture.h"

#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"
#include "transit/samples/Tfrmsample_kesto.h"

#include <QComboBox>
#include <QLabel>

namespace kesto_tests {
using namespace sampletest;

class KestoTest : public SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        addUser("U1", {"rs1", "rs2", "rs3", "rs4", "rs5"});
        as("U1");
    }
    // The sample column's button of a stage on the deduction form.
    Tfrmsample_kesto* openStage(Tfrmqn_sample* f, const char* column)
    {
        press(f, column);
        Tfrmsample_kesto* d = frmsample_kesto.get();
        if (d) {
            d->show();
            QApplication::setActiveWindow(d);
        }
        return d;
    }
    QStringList column(const QString& field)
    {
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select %1 from tbl_lwo_sample where pline = 'TL01' and seq = 1 order by did").arg(field));
        QStringList v;
        for (q.First(); !q.Eof(); q.Next())
            v << (q.Fields(0)->IsNull() ? QString() : q.Fields(0)->Value().toString());
        return v;
    }
    static QString caption(QWidget* d) { return formCtl<QLabel>(d, "Label8")->text(); }
    static QComboBox* notices(QWidget* d) { return formCtl<QComboBox>(d, "ComboBox1"); }
};

TEST_F(KestoTest, PriorAndZodaStopAtTheStagesEntries)
{
    struct Case {
        const char* column;
        const char* stage;
        QStringList steps;       // "Z" Zoda, "P" Prior
        const char* caption;     // after the steps
        const char* field;       // the entry column's field
    };
    const Case cases[] = {
        {"t1_sp", "T1", {"Z", "Z", "Z", "Z"}, "The third time", "t1_sp3"},
        {"s_sp", "S", {"Z", "Z", "Z", "Z", "Z", "Z"}, "The fifth time", "s_sp5"},
        {"aq_sp", "AQ", {"P"}, "The first time", "aq_sp1"},
        {"t3_sp", "T3", {"Z", "Z", "Z", "P"}, "The third time", "t3_sp3"},
    };
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Tfrmsample_kesto* d = openStage(f, c.column);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->stage(), c.stage);
        EXPECT_EQ(caption(d), "The first time");
        for (const QString& s : c.steps)
            click(d, s == "Z" ? "BitBtn2" : "BitBtn1");
        EXPECT_EQ(caption(d), c.caption);
        EXPECT_EQ(grid(d)->column(4).fieldName(), c.field);
    }
}

// Entry 2 typed 4 with entry 1 at 3: the sewn total 7 and the sewn user;
// Save writes the size line and s_kesto2 / s_dt2 on every size line.
TEST_F(KestoTest, SavingEntryTwoOfSewnWritesItsNoticeAndDateQnWide)
{
    run("update tbl_lwo_sample set s_sp1 = 3, s_sp = 3, s_dt2 = '2026-04-02' where pline = 'TL01' and seq = 1 and did = 1");
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    f->Query1->Locate("did", 1);
    Tfrmsample_kesto* d = openStage(f, "s_sp");
    ASSERT_TRUE(d);
    EXPECT_EQ(grid(d)->column(3).title(), "Sewn - Sample Qty|Total");
    click(d, "BitBtn2");
    EXPECT_EQ(formCtl<DateEdit>(d, "DateEdit1")->Date(), QDate(2026, 4, 2));
    gridinput::typeInto(grid(d), "s_sp2", "4");
    EXPECT_EQ(f->Query1->FieldByName("s_sp")->AsInteger(), 7);
    EXPECT_EQ(f->Query1->FieldByName("suser")->AsString(), "U1");
    notices(d)->setEditText("SL-K'77");
    click(d, "BitBtn3");
    EXPECT_EQ(d->mark(), "Save");
    EXPECT_EQ(column("s_kesto2"), QStringList(3, "SL-K'77"));
    EXPECT_EQ(column("s_dt2"), QStringList(3, "2026-04-02"));
    EXPECT_EQ(column("s_sp"), (QStringList{"7", "0", "0"}));
    EXPECT_EQ(column("suser"), (QStringList{"U1", "", ""}));
    // The deduction form's opener shows the saved notice of the entry.
    click(d, "BitBtn1");
    EXPECT_TRUE(notices(d)->currentText().isEmpty());
    click(d, "BitBtn2");
    EXPECT_EQ(notices(d)->currentText(), "SL-K'77");
    // T3 keeps no date.
    Tfrmsample_kesto* t3 = openStage(f, "t3_sp");
    notices(t3)->setEditText("SL-K0003");
    click(t3, "BitBtn3");
    EXPECT_EQ(column("t3_kesto1"), QStringList(3, "SL-K0003"));
}

// The notice list holds the notices carrying the QN's RWO, except status '6'.
TEST_F(KestoTest, NoticeListLeavesOutStatusSix)
{
    const std::tuple<int, const char*, const char*, const char*> notes[] = {
        {9001, "K-OPEN", "3", "R1"}, {9002, "K-DONE", "6", "R1"}, {9003, "K-OTHER", "3", "R9"}};
    for (const auto& [seq, kesto, status, rwo] : notes) {
        run("insert into tbl_kesto_m (seq, kesto, status, tplant) values (:x1, :x2, :x3, 'KB')", {seq, kesto, status});
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) values (:x1, 1, 'CUS1P1', 'W1', :x2, '01')", {seq, rwo});
    }
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    Tfrmsample_kesto* d = openStage(f, "aq_sp");
    ASSERT_TRUE(d);
    QStringList items;
    for (int i = 0; i < notices(d)->count(); ++i)
        items << notices(d)->itemText(i);
    EXPECT_EQ(items, QStringList{"K-OPEN"});
}

// Keys typed into a size line already being edited hold the dialog until
// Save; a save refused (another user saved the line) keeps the hold.
TEST_F(KestoTest, CloseGuardHoldsUntilASaveSucceeds)
{
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    f->Query1->Locate("did", 1);
    Tfrmsample_kesto* d = openStage(f, "aq_sp");
    ASSERT_TRUE(d);
    gridinput::typeInto(grid(d), "aq_sp1", "2");
    gridinput::typeInto(grid(d), "aq_sp1", "3");
    EXPECT_EQ(d->mark(), "Edit");
    // Another user saves the line meanwhile: the save is refused.
    run("update tbl_lwo_sample set aq_wr = 9 where pline = 'TL01' and seq = 1 and did = 1");
    lwotest::Notices n;
    click(d, "BitBtn3");
    EXPECT_EQ(d->mark(), "Edit");
    EXPECT_EQ(column("aq_kesto1").value(0), "");
    click(d, "BitBtn5");
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmsample_kesto);
    EXPECT_EQ(MessageService::last().text, "Please save data!");
    // After a save that passes it closes.
    gridinput::typeInto(grid(d), "aq_sp1", "3");
    click(d, "BitBtn3");
    EXPECT_EQ(d->mark(), "Save");
    EXPECT_EQ(column("aq_sp1").value(0), "3");
    click(d, "BitBtn5");
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmsample_kesto);
}

TEST_F(KestoTest, SampleTakeCommandLineAndUnsetProgram)
{
    struct Case {
        const char* line;
        const char* key;
        QStringList words;
    };
    const Case cases[] = {
        {"T650", "SL 7", {"RX", "K1", "P", "W", "R", "01", "34B", "1"}},
        {"T700", "SL 7", {"SL", "7", "K1", "P", "W", "R", "01", "34B", "1"}},
        {"T599", "", {"K1", "P", "W", "R", "01", "34B", "1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SampleTakeArguments(c.line, c.key, "K1", "P", "W", "R", "01", "34B"), c.words) << c.line;
    // Without the program in merovan.ini the button says so and starts nothing.
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    Tfrmsample_kesto* d = openStage(f, "t2_sp");
    ASSERT_TRUE(d);
    MessageService::clear();
    press(d, "t2_sp1");
    EXPECT_EQ(MessageService::count(), 0);   // no notice: nothing happens
    notices(d)->setEditText("K1");
    press(d, "t2_sp1");
    EXPECT_EQ(MessageService::last().text,
              "The sample-take program is not set up (samples/take_program in merovan.ini).");
    EXPECT_EQ(column("t2_kesto1"), QStringList(3, "K1"));
}

} // namespace kesto_tests
