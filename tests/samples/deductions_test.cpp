// The deduction form: stage totals from their entries, the user stamps of
// each stage, the write-back of a size line, two users saving one line, and
// the rights of the columns and buttons.
#include "tests/samples/samplefixture.h"

#include "transit/samples/Tfrmqn_sample_reason.h"
#include "transit/samples/Tfrmsample_kesto.h"
#include "transit/samples/samplerules.h"
#include "transit/samples/samplewrite.h"

#include "platform/ui/dbcontrols.h"

namespace deduction_tests {
using namespace sampletest;

class DeductionTest : public SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        const QStringList all = {"rs1", "rs2", "rs3", "rs4", "rs5"};
        addUser("U1", all);
        addUser("U2", all);
        addUser("LONGUSERNAME07", all);
    }
};

// Each step: who types, into which field, what; then what the stage's user
// field holds. Steps run in order on size line 1; "=" sets a hidden field as
// the sample-entry dialog does.
TEST_F(DeductionTest, UserStampsFollowEachStagesRule)
{
    struct Step {
        const char* user;
        const char* field;
        const char* text;
        const char* userField;
        const char* expected;
    };
    const Step steps[] = {
        // Sewn: the first user, then others appended once, emptied at all zero.
        {"U1", "s_wr", "2", "suser", "U1"},
        {"U2", "s_ls", "1", "suser", "U1,U2"},
        {"U2", "s_wr", "3", "suser", "U1,U2"},
        {"U1", "s_wr", "0", "suser", "U1,U2"},
        {"U1", "s_ls", "0", "suser", ""},
        // A list longer than 30 characters is cut to 30.
        {"U1", "s_wr", "1", "suser", "U1"},
        {"LONGUSERNAME07", "s_ls", "1", "suser", "U1,LONGUSERNAME07"},
        {"U2", "s_wr", "4", "suser", "U1,LONGUSERNAME07,U2"},
        {"LONGUSERNAME07", "=tst_sp", "1", "suser", "U1,LONGUSERNAME07,U2"},
        // AQL: one user, kept when another changes a quantity.
        {"U1", "aq_wr", "2", "aquser", "U1"},
        {"U2", "aq_ls", "1", "aquser", "U1"},
        {"U2", "aq_wr", "0", "aquser", "U1"},
        {"U2", "aq_ls", "0", "aquser", ""},
        // T1: the same user twice stands once; back to zero keeps the list.
        {"U1", "t1_wr", "3", "t1user", "U1"},
        {"U1", "t1_ls", "2", "t1user", "U1"},
        {"U2", "t1_ls", "1", "t1user", "U1,U2"},
        {"U2", "t1_wr", "0", "t1user", "U1,U2"},
        {"U2", "t1_ls", "0", "t1user", "U1,U2"},
        // i/c pack and T3 as T1.
        {"U2", "t2_wr", "1", "t2user", "U2"},
        {"U1", "t2_ls", "1", "t2user", "U2,U1"},
        {"U1", "t3_wr", "5", "t3user", "U1"},
        {"U1", "t3_ls", "5", "t3user", "U1"},
    };
    as("U1");
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.user) + " " + s.field + " " + s.text);
        as(QString::fromLatin1(s.user));
        QString field = QString::fromLatin1(s.field);
        if (field.startsWith(QLatin1Char('='))) {
            f->Query1->Locate(QStringLiteral("did"), 1);
            if (f->Query1->State() != DataSetState::Edit)
                f->Query1->Edit();
            f->Query1->FieldByName(field.mid(1))->setValue(QString::fromLatin1(s.text).toInt());
        } else {
            type(f, 1, s.field, QString::fromLatin1(s.text));
        }
        EXPECT_EQ(fieldText(f, s.userField), QString::fromLatin1(s.expected));
    }
    EXPECT_EQ(fieldText(f, "suser").size(), 20);
    click(f, "BitBtn1");
    const QVariantMap r = stored(1);
    EXPECT_EQ(r.value("suser").toString(), "U1,LONGUSERNAME07,U2");
    EXPECT_EQ(r.value("t1user").toString(), "U1,U2");
    EXPECT_EQ(r.value("t2user").toString(), "U2,U1");
    EXPECT_EQ(r.value("aquser").toString(), "");
    EXPECT_EQ(r.value("t3_ls").toInt(), 5);
}

TEST_F(DeductionTest, SewnListIsCutAtThirtyCharacters)
{
    EXPECT_EQ(SampleRules::stamped(SampleRules::StampKind::Sewn, "ABCDEFGHIJ,KLMNOPQRST,UVWXYZ", true, "U9"),
              "ABCDEFGHIJ,KLMNOPQRST,UVWXYZ,U");
    // The others hold each user once and stay within their column.
    const QString full = QString(98, QLatin1Char('X'));
    EXPECT_EQ(SampleRules::stamped(SampleRules::StampKind::List, full, true, "U9").size(), kSampleUserWidth);
}

// Entry 2 typed 4 with entry 1 at 3: the stage total becomes 7 and the
// stage's user is stamped; an entry change of any stage sums that stage.
TEST_F(DeductionTest, EntriesSumIntoTheirStageTotal)
{
    run("update tbl_lwo_sample set s_sp1 = 3, s_sp = 3, suser = null where pline = 'TL01' and did = 2");
    as("U2");
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    f->Query1->Locate(QStringLiteral("did"), 2);
    struct Case {
        const char* entry;
        int value;
        const char* total;
        int sum;
    };
    const Case cases[] = {{"s_sp2", 4, "s_sp", 7},   {"t1_sp3", 2, "t1_sp", 2}, {"tst_sp5", 1, "tst_sp", 1},
                          {"aq_sp1", 6, "aq_sp", 6}, {"atst_sp2", 2, "atst_sp", 2}, {"t2_sp4", 1, "t2_sp", 1},
                          {"t3_sp2", 9, "t3_sp", 9}};
    f->Query1->Edit();
    for (const Case& c : cases) {
        f->Query1->FieldByName(QString::fromLatin1(c.entry))->setValue(c.value);
        EXPECT_EQ(f->Query1->FieldByName(QString::fromLatin1(c.total))->AsInteger(), c.sum) << c.entry;
    }
    EXPECT_EQ(fieldText(f, "suser"), "U2");
    click(f, "BitBtn1");
    const QVariantMap r = stored(2);
    EXPECT_EQ(r.value("s_sp").toInt(), 7);
    EXPECT_EQ(r.value("s_sp2").toInt(), 4);
    EXPECT_EQ(r.value("suser").toString(), "U2");
    // The AQL washing samples are written with the line.
    EXPECT_EQ(r.value("atst_sp").toInt(), 2);
    EXPECT_EQ(r.value("atst_sp2").toInt(), 2);
}

// The write-back: an empty quantity as 0, an empty text as '', a reason with
// quotes as typed in the memo; the notices and dates are never touched.
TEST_F(DeductionTest, SizeLineIsWrittenBackAsTypedWithQuotesKept)
{
    run("update tbl_lwo_sample set s_wr = null, t3_sp = null, s2w = null, s_kesto1 = 'K7', s_dt1 = '2026-03-02' "
        "where pline = 'TL01' and did = 1");
    as("U1");
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    f->Query1->Locate(QStringLiteral("did"), 1);
    press(f, "s_wr");
    Tfrmqn_sample_reason* m = frmqn_sample_reason.get();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->windowTitle(), "Notepad for Defect at Sewn");
    m->show();
    DBMemo* memo = formCtl<DBMemo>(m, "DBMemo1");
    memo->setFocus();
    QTest::keyClicks(memo, "it's the 'seam'");
    QTest::mouseClick(formCtl<QPushButton>(m, "BitBtn1"), Qt::LeftButton);
    const QVariantMap r = stored(1);
    EXPECT_EQ(r.value("s_wrreason").toString(), "it's the 'seam'");
    EXPECT_EQ(r.value("s_wr").toInt(), 0);
    EXPECT_FALSE(r.value("s_wr").isNull());
    EXPECT_FALSE(r.value("t3_sp").isNull());
    EXPECT_EQ(r.value("s2w").toString(), "");
    EXPECT_FALSE(r.value("s2w").isNull());
    EXPECT_EQ(r.value("s_kesto1").toString(), "K7");
    EXPECT_EQ(r.value("s_dt1").toDate(), QDate(2026, 3, 2));
    // Only the posted line is written.
    EXPECT_TRUE(stored(2).value("s2w").isNull());
    // The AQL lost button opens its own notepad.
    press(f, "aq_ls");
    EXPECT_EQ(frmqn_sample_reason->windowTitle(), "Notepad for Lost at AQL");
    EXPECT_EQ(formCtl<DBMemo>(frmqn_sample_reason.get(), "DBMemo1")->DataField(), "aq_lsreason");
}

// Two users save the same size line: the second is refused with a message and
// reloaded, the first value stays; the first user's next save passes.
TEST_F(DeductionTest, SecondUserSavingTheSameSizeLineIsRefused)
{
    as("U1");
    Tfrmqn_sample* first = openSamples();
    ASSERT_TRUE(first);
    std::unique_ptr<Tfrmqn_sample> second(new Tfrmqn_sample(nullptr));
    second->Query1->OpenWith("select * from tbl_lwo_sample where pline=:x1 and seq=:x2", {"TL01", 1});
    lwotest::Notices notices;

    type(first, 1, "t3_wr", "2");
    click(first, "BitBtn1");
    EXPECT_EQ(first->lastSave(), SaveOutcome::Updated);

    as("U2");
    second->Query1->Locate(QStringLiteral("did"), 1);
    second->Query1->Edit();
    second->Query1->FieldByName("t3_wr")->setValue(5);
    second->BitBtn1Click();
    EXPECT_EQ(second->lastSave(), SaveOutcome::Changed);
    EXPECT_EQ(notices.texts.value(0), LwoSampleChangedText());
    EXPECT_EQ(stored(1).value("t3_wr").toInt(), 2);
    EXPECT_EQ(stored(1).value("t3user").toString(), "U1");
    EXPECT_EQ(second->Query1->FieldByName("t3_wr")->AsInteger(), 2);   // reloaded

    as("U1");
    type(first, 1, "t3_wr", "3");
    click(first, "BitBtn1");
    EXPECT_EQ(first->lastSave(), SaveOutcome::Updated);
    EXPECT_EQ(stored(1).value("t3_wr").toInt(), 3);
    // Another size line of the second user still saves.
    as("U2");
    second->Query1->Locate(QStringLiteral("did"), 2);
    second->Query1->Edit();
    second->Query1->FieldByName("t3_wr")->setValue(4);
    second->BitBtn1Click();
    EXPECT_EQ(second->lastSave(), SaveOutcome::Updated);
    EXPECT_EQ(stored(2).value("t3_wr").toInt(), 4);
}

// Rights: which columns a user may type into, and which sample buttons open
// the sample-entry dialog.
TEST_F(DeductionTest, RightsMakeColumnsReadOnlyAndHoldBackSampleButtons)
{
    struct Case {
        const char* user;
        QStringList rights;
        QStringList editable;   // of the shown quantity columns
        QStringList opening;    // sample buttons that open the dialog
    };
    const QStringList quantities = {"t1_sp", "t1_wr", "t1_ls", "s_sp",  "s_wr",  "s_ls",  "aq_sp", "aq_wr",
                                    "aq_ls", "t2_sp", "t2_wr", "t2_ls", "t3_sp", "t3_wr", "t3_ls"};
    const QStringList buttons = {"t1_sp", "s_sp", "tst_sp", "aq_sp", "atst_sp", "t2_sp", "t3_sp"};
    const Case cases[] = {
        {"R0", {}, {}, {"tst_sp"}},
        {"R3", {"rs3"}, {"s_sp", "aq_sp", "aq_wr", "aq_ls", "t2_sp", "t3_sp"},
         {"s_sp", "tst_sp", "aq_sp", "atst_sp", "t2_sp", "t3_sp"}},
        {"R1", {"rs1"}, {"t1_sp", "t1_wr", "t1_ls"}, {"t1_sp", "tst_sp"}},
        {"R245", {"rs2", "rs4", "rs5"}, {"s_wr", "s_ls", "t2_wr", "t2_ls", "t3_wr", "t3_ls"}, {"tst_sp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        addUser(QString::fromLatin1(c.user), c.rights);
        as(QString::fromLatin1(c.user));
        Tfrmqn_sample* f = openSamples();
        ASSERT_TRUE(f);
        for (const QString& q : quantities)
            EXPECT_EQ(grid(f)->column(q).readOnly(), !c.editable.contains(q)) << q.toStdString();
        for (const char* never : {"psiz", "pqty", "tqty", "t1user", "suser", "aquser", "t2user", "t3user"})
            EXPECT_TRUE(grid(f)->column(QString::fromLatin1(never)).readOnly()) << never;
        for (const QString& b : buttons) {
            MessageService::clear();
            press(f, b.toLatin1().constData());
            EXPECT_EQ(MessageService::count(), 0);
            const bool opened = bool(frmsample_kesto);
            EXPECT_EQ(opened, c.opening.contains(b)) << b.toStdString();
            if (frmsample_kesto) {
                frmsample_kesto->Close();
                UiTestUtil::flushEvents();
            }
        }
        f->Close();
        UiTestUtil::flushEvents();
    }
    // Without any right a reason can still be typed and saved.
    as("R0");
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    f->Query1->Locate(QStringLiteral("did"), 3);
    press(f, "t3_ls");
    ASSERT_TRUE(frmqn_sample_reason);
    frmqn_sample_reason->show();
    QTest::keyClicks(formCtl<DBMemo>(frmqn_sample_reason.get(), "DBMemo1"), "box lost");
    QTest::mouseClick(formCtl<QPushButton>(frmqn_sample_reason.get(), "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(stored(3).value("t3_lsreason").toString(), "box lost");
}

} // namespace deduction_tests
