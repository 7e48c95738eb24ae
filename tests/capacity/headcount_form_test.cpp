// The head-count form: differences, bound saves, confirmations and the report.
#include "tests/capacity/headcount_fixture.h"

#include "capacity/headcount/headcountrules.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "tests/common/pdftext.h"

#include <QTemporaryDir>

#include <cmath>
#include <optional>

using namespace hctest;

namespace hctest {
// Covers the head-count form itself: typing into a record and saving it, starting a new one,
// confirming by user right and printing. Tests go through the real buttons, then read the table,
// the last message or the printed PDF. The shared set-up signs on HCWFPC, so a test about rights
// has to sign on its own user before it opens the form.
class HeadcountForm : public HeadcountTest {};
} // namespace hctest

TEST_F(HeadcountForm, DifferencesFollowOnDutyAndOnHand)
{
    captureLines();
    record("QA", kDay, "LINE");
    // a day without ledger rows: LB3 and LB6 captured as 0
    record("QA", kDay.addDays(-1), "LINE", {{"p1", 5}, {"p2", 4}, {"p3wf", 6}, {"p3", 7}});
    Tfrmnewcap_wf* f = open("QA", kDay.addDays(-1), kDay);
    ASSERT_EQ(f->Query1->RecordCount(), 2);
    toDay(f, kDay);
    typeCell(grid(f, "DBGridEh1"), f->Query1, "ondutywf", "33");
    typeCell(grid(f, "DBGridEh1"), f->Query1, "inhandwf", "35");
    click(btn(f, "BitBtn3"));
    // With LB3 32.4, LB6 31.6, on duty 33 and on hand 35: p1 = (31.6 - 32.4) / 32.4 = -2.47 %, p2
    // = (33 - 31.6) / 31.6 = 4.43 %, p3wf = 35 - 32.4 = 2.6 and p3 = 2.6 / 32.4 = 8.02 %.
    EXPECT_NEAR(recordValue("p1", "QA", kDay, "LINE"), -2.47, 0.005);
    EXPECT_NEAR(recordValue("p2", "QA", kDay, "LINE"), 4.43, 0.005);
    EXPECT_NEAR(recordValue("p3wf", "QA", kDay, "LINE"), 2.6, 1e-9);
    EXPECT_NEAR(recordValue("p3", "QA", kDay, "LINE"), 8.02, 0.005);
    EXPECT_EQ(recordValue("ondutywf", "QA", kDay, "LINE"), 33);
    // the captured LB3 is never written by the form
    EXPECT_NEAR(recordValue("w1", "QA", kDay, "LINE"), 32.4, 1e-9);
    toDay(f, kDay.addDays(-1));
    typeCell(grid(f, "DBGridEh1"), f->Query1, "ondutywf", "20");
    typeCell(grid(f, "DBGridEh1"), f->Query1, "inhandwf", "25");
    click(btn(f, "BitBtn3"));
    // With LB3 and LB6 both 0 no difference can be worked out, so the save leaves the stored 5, 4,
    // 6 and 7 alone instead of writing zeros.
    for (const auto& [col, kept] : {std::pair{"p1", 5}, std::pair{"p2", 4}, std::pair{"p3wf", 6}, std::pair{"p3", 7}})
        EXPECT_EQ(recordValue(col, "QA", kDay.addDays(-1), "LINE"), kept) << col;
}

// The factory typed as a user does goes to the capture's plant argument of
// ten characters: the box takes no more, and the capture runs without error.
TEST_F(HeadcountForm, FactoryBoxHoldsThePlantArgument)
{
    Tfrmnewcap_wf* f = open("QA", kDay, kDay);
    auto* cb = formCtl<UpperComboBox>(f, "ComboBox1");
    // Selecting the text first makes the typing replace "QA"; real key events are sent so that the
    // box's own length limit applies.
    cb->lineEdit()->selectAll();
    QTest::keyClicks(cb->lineEdit(), QStringLiteral("QA3456789012345"));
    EXPECT_EQ(cb->Text(), QStringLiteral("QA34567890"));
    // Empties the message list, so the count below covers only the capture started by the next
    // click.
    MessageService::clear();
    click(btn(f, "BitBtn11"));
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
}

TEST_F(HeadcountForm, DifferencesRule)
{
    // An empty optional means the difference does not exist. LB3 of 0 removes p1, p3wf and p3; LB6
    // of 0 removes only p2, while p1 becomes (0 - 32.4) / 32.4 = -100 %.
    struct Case { double w1, online, duty, hand; std::optional<double> p1, p2, p3wf, p3; };
    const Case cases[] = {
        {32.4, 31.6, 33, 35, -2.469135802, 4.430379747, 2.6, 8.024691358},
        {0, 31.6, 33, 35, std::nullopt, 4.430379747, std::nullopt, std::nullopt},
        {32.4, 0, 33, 35, -100, std::nullopt, 2.6, 8.024691358},
    };
    auto same = [](const std::optional<double>& a, const std::optional<double>& b) {
        // Presence is compared first, so a missing value never equals a computed 0 and the
        // optionals are dereferenced only when both hold a value.
        return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) < 1e-6);
    };
    for (const Case& c : cases) {
        const HeadcountDifferences d = headcountDifferences(c.w1, c.online, c.duty, c.hand);
        EXPECT_TRUE(same(d.p1, c.p1)) << c.w1 << "/" << c.online;
        EXPECT_TRUE(same(d.p2, c.p2)) << c.w1 << "/" << c.online;
        EXPECT_TRUE(same(d.p3wf, c.p3wf)) << c.w1 << "/" << c.online;
        EXPECT_TRUE(same(d.p3, c.p3)) << c.w1 << "/" << c.online;
    }
}

TEST_F(HeadcountForm, NewRecordSavesUnderItsModeOnlyAndTextAsTyped)
{
    // Same factory and day under the blank mode: the LINE form must neither show this record nor
    // write to it.
    record("QA", kDay, "", {{"ondutywf", 99}, {"remarks", "other mode"}});
    Tfrmnewcap_wf* f = open("QA", kDay, kDay);
    EXPECT_EQ(f->Query1->RecordCount(), 0);
    click(btn(f, "BitBtn1"));
    // The new row must still be unsaved here, as the save takes its insert path from this state.
    ASSERT_EQ(f->Query1->State(), DataSetState::Insert);
    typeCell(grid(f, "DBGridEh1"), f->Query1, "d01", "4");
    typeCell(grid(f, "DBGridEh1"), f->Query1, "remarks", "a'b");
    click(btn(f, "BitBtn3"));
    EXPECT_EQ(value("select remarks from tbl_cap_wf where tplant='QA' and dt=:x1 and typ='LINE'", {kDay}).toString(), "a'b");
    EXPECT_EQ(recordValue("d01", "QA", kDay, "LINE"), 4);
    EXPECT_EQ(recordValue("cfm", "QA", kDay, "LINE"), 0);
    // a second save updates the same record; the other mode's record stays
    typeCell(grid(f, "DBGridEh1"), f->Query1, "remarks", "it's 'quoted'; --");
    typeCell(grid(f, "DBGridEh1"), f->Query1, "bwf", "12.5");
    click(btn(f, "BitBtn3"));
    // One record per mode. A third would mean that the second save had inserted again.
    EXPECT_EQ(value("select count(*) from tbl_cap_wf where tplant='QA'").toInt(), 2);
    EXPECT_EQ(value("select remarks from tbl_cap_wf where tplant='QA' and typ='LINE'").toString(), "it's 'quoted'; --");
    EXPECT_EQ(recordValue("bwf", "QA", kDay, "LINE"), 12.5);
    EXPECT_EQ(value("select remarks from tbl_cap_wf where tplant='QA' and typ=''").toString(), "other mode");
    EXPECT_EQ(recordValue("ondutywf", "QA", kDay, ""), 99);
}

TEST_F(HeadcountForm, ConfirmByRight)
{
    // cfm and cfm1 are the state before the click, wantCfm and wantCfm1 the state after it. An
    // empty message means that the confirmation question is the last one shown.
    struct Case { const char* user; int cfm, cfm1; int answer; int wantCfm, wantCfm1; const char* message; };
    const Case cases[] = {
        {"HCWFPC", 0, 0, mrOk, 1, 0, ""},
        {"HCHR", 0, 0, mrOk, 0, 1, ""},
        {"HCBOTH", 1, 0, mrOk, 1, 0, "Already confirmed!"},
        {"HCNONE", 0, 0, mrOk, 0, 0, "No authority!"},
        {"HCWFPC", 0, 0, mrCancel, 0, 0, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case takes its own day, one further back each time, so the records of earlier cases
        // cannot be picked up.
        const QDate day = kDay.addDays(-(n++));
        record("QA", day, "LINE", {{"cfm", c.cfm}, {"cfm1", c.cfm1}});
        signOn(QString::fromLatin1(c.user));
        Tfrmnewcap_wf* f = open("QA", day, day);
        ASSERT_EQ(f->Query1->RecordCount(), 1);
        MessageService::clear();
        // Queued before the click, since the question is answered while the click is being
        // handled.
        MessageService::pushAnswer(c.answer);
        click(btn(f, "BitBtn6"));
        EXPECT_EQ(recordValue("cfm", "QA", day, "LINE"), c.wantCfm) << c.user;
        EXPECT_EQ(recordValue("cfm1", "QA", day, "LINE"), c.wantCfm1) << c.user;
        if (*c.message)
            EXPECT_EQ(MessageService::last().text, QString::fromLatin1(c.message)) << c.user;
        else
            EXPECT_EQ(MessageService::last().text, QStringLiteral("Confirm the data for that date?")) << c.user;
        f->close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(HeadcountForm, ReportPrintsOnDutyOfHrAndNothingForAnEmptyPeriod)
{
    record("QA", kDay, "LINE", {{"w1", 32.4}, {"onlinewf", 31.6}, {"inhandwf", 1235}, {"absence", 10}, {"ondutywf", 1200},
                                {"cfm", 1}, {"remarks", "a'b"}});
    // The period opened holds no record, and as it leaves out kDay, the capture run by OK does not
    // overwrite the w1 and onlinewf inserted above.
    Tfrmnewcap_wf* f = open("QA", kDay.addDays(-400), kDay.addDays(-300));
    QTemporaryDir pdfs(TestDb::runFolderPattern(QStringLiteral("hdlreport")));
    // Sends reports to PDF files in a temporary folder, where they can be counted and read.
    Report::setRedirectFolder(pdfs.path());
    Report::clearRedirectedFiles();
    click(btn(f, "BitBtn9"));
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_EQ(MessageService::count(), 0);
    // Only the dates change and OK is not pressed again, so the report has to go by the dates in
    // the boxes, not by the rows last shown.
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay);
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(kDay);
    click(btn(f, "BitBtn9"));
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString text = pdftext::text(Report::redirectedFiles().first());
    Report::setRedirectFolder(QString());
    EXPECT_TRUE(text.contains("HDL Report"));
    // HR's on-duty figure is on hand less absence, 1235 - 10 = 1,225, and not the stored ondutywf
    // of 1200.
    EXPECT_TRUE(text.contains("1,225")) << text.toStdString();
    EXPECT_TRUE(text.contains("a'b"));
    EXPECT_TRUE(text.contains("Factory: QA"));
}
