// The action log of capacity planning: log numbers, the thread of an item,
// who may complete and delete, the reason codes, and the mail of a follow-up.
#include "tests/capacity/hub_fixture.h"

#include "app/mail/TfrmCAP_Mail.h"
#include "capacity/actionlog/TfrmDaduz_Requestaction.h"
#include "capacity/actionlog/Tfrmcap_actionreason.h"
#include "capacity/actionlog/actionmail.h"
#include "platform/data/adoconnection.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <iostream>

namespace caphubtest {

// Runs the action log form against the maker tables, through the same clicks a user makes, and
// checks what the tables hold afterwards. Tests first fill items (tbl_cp_mailhead) and their
// follow-ups (tbl_cp_mailcont) with the helpers below, then open the form, because it loads its
// items on opening. A follow-up belongs to the item whose seq it carries, and the form shows the
// thread of the current item. The signed-on user is CAPUSER until a test signs on another.
class ActionLogTest : public HubTest {
protected:
    // Stores an item straight in the table, open unless done is 1. Everything but number, log,
    // issuer, completion and target is the same for each item, so the mail and delete tests can
    // name the expected texts.
    void item(int seq, const QString& log, const QString& issuer, int done = 0, const QVariant& target = QDate(2023, 10, 31))
    {
        maker("insert into tbl_cp_mailhead (seq, act_log, act_item, act_subject, act_region, act_external, act_internal, "
              "act_start, act_cmpdt, act_cmp, act_issue) values (:x1, :x2, 'CAP', 'Capacity shortage', 'CN & CL', 1, 0, "
              "'2023-10-02', :x3, :x4, :x5)",
              {seq, log, target, done, issuer});
    }
    // seq1 numbers follow-ups over the whole table, seq names the item, and cnt is the place
    // within its thread. An empty To or CC is stored as null, which stands for a follow-up without
    // lists of its own.
    void followUp(int seq1, int seq, int cnt, const QString& when, const QString& sender, const QString& marks,
                  const QString& to = QString(), const QString& cc = QString())
    {
        maker("insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks, act_tolist, act_cclist) "
              "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8)",
              {seq1, seq, cnt, QDateTime::fromString(when, Qt::ISODate), sender, marks, to.isEmpty() ? QVariant() : to,
               cc.isEmpty() ? QVariant() : cc});
    }
    // Runs a statement with its values bound in order, so texts with quotes can be passed as they
    // are.
    void maker(const QString& sql, const QVariantList& values = {})
    {
        AdoQuery q;
        q.setConnection(&ado_);
        q.ExecuteWith(sql, values);
    }
    AdoConnection ado_;
    int makerCount(const QString& sql) { return scalarMaker(sql).toInt(); }
    // Opens the form and waits until its events are handled. The cast gives null when no form of
    // this type came back, so the tests assert the result before using it.
    TfrmDaduz_Requestaction* openLog()
    {
        auto* f = dynamic_cast<TfrmDaduz_Requestaction*>(OpenCapacityActionLog());
        flush();
        // Qt gives keyboard focus only to widgets of the active window, and a test run may have no
        // window manager to activate the form.
        if (f)
            QApplication::setActiveWindow(f);
        return f;
    }
    // Clicks a cell of a grid as a user does.
    static void clickCell(DataGrid* g, int row, const char* field)
    {
        const QModelIndex idx = g->model()->index(row, g->column(QString::fromLatin1(field)).index());
        // The row has to be in view before its rectangle is taken, or the click would land outside
        // the viewport.
        g->scrollTo(idx);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(idx).center());
        flush();
    }
};

// Year and month of today, a hyphen, the month's counter in three digits at least.
TEST_F(ActionLogTest, LogNumbersCountWithinTheMonth)
{
    // The counter is filled up to three digits, so 12 becomes 012, but it is not cut: 1000 stays
    // four digits long. The day of the month plays no part, as the 5th and the 31st both give
    // 2310.
    const struct {
        QDate day;
        int counter;
        const char* log;
    } cases[] = {{QDate(2023, 10, 5), 1, "2310-001"}, {QDate(2023, 10, 31), 12, "2310-012"},
                 {QDate(2023, 11, 1), 1, "2311-001"}, {QDate(2023, 10, 9), 45, "2310-045"},
                 {QDate(2023, 10, 9), 678, "2310-678"}, {QDate(2023, 10, 9), 1000, "2310-1000"}};
    for (const auto& c : cases)
        EXPECT_EQ(actionmail::logNumber(c.day, c.counter), c.log) << c.counter;

    // The form's new item, on the month of today.
    const QDate today = QDate::currentDate();
    const QString p = actionmail::logPrefix(today);
    // addMonths moves to the last valid day when the month before is shorter, so this is the
    // previous month even on a 31st.
    const QString before = actionmail::logPrefix(today.addMonths(-1));
    // Last month's -050 and -099 must not count towards this month. In the last case -1000 sorts
    // before -999 as text, so only a comparison by number leads to -1001.
    const struct {
        const char* what;
        QStringList present;
        QString expected;
    } forms[] = {
        {"first of the month", {before + "-050"}, p + "-001"},
        {"001 to 011 present", {p + "-001", p + "-002", p + "-003", p + "-004", p + "-005", p + "-006", p + "-007",
                                p + "-008", p + "-009", p + "-010", p + "-011", before + "-099"}, p + "-012"},
        {"999 present", {p + "-998", p + "-999"}, p + "-1000"},
        {"1000 present", {p + "-999", p + "-1000"}, p + "-1001"},
    };
    int seq = 0;
    for (const auto& c : forms) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table, while seq runs on across them, so the expected
        // next number is the last one inserted plus one.
        maker("delete from tbl_cp_mailhead");
        // These items are stored as completed. The numbering must count them all the same, or a
        // number already used would be given again.
        for (const QString& log : c.present)
            item(++seq, log, "CAPUSER", 1);
        TfrmDaduz_Requestaction* f = openLog();
        ASSERT_TRUE(f);
        click(f, "BitBtn4");
        ASSERT_EQ(f->ADODataSet2->State(), DataSetState::Insert);
        EXPECT_EQ(f->ADODataSet2->FieldByName("act_log")->AsString(), c.expected);
        EXPECT_EQ(f->ADODataSet2->FieldByName("seq")->AsInteger(), seq + 1);
        EXPECT_EQ(f->ADODataSet2->FieldByName("act_region")->AsString(), "CN & CL");
        EXPECT_EQ(f->ADODataSet2->FieldByName("act_issue")->AsString(), "CAPUSER");
        EXPECT_EQ(f->ADODataSet2->FieldByName("act_start")->AsDate(), today);
        // No target date: not saved.
        MessageService::clear();
        // The save is refused with a message, and the new row stays in the form, so the date can
        // be filled in and the same row saved below.
        click(f, "BitBtn7");
        EXPECT_EQ(MessageService::last().text, "Target cmpl dd can not be blank!");
        EXPECT_EQ(makerCount(QStringLiteral("select count(*) from tbl_cp_mailhead where act_log = '%1'").arg(c.expected)), 0);
        // With one: saved under its number.
        f->ADODataSet2->FieldByName("act_cmpdt")->setValue(today.addDays(30));
        click(f, "BitBtn7");
        // The condition also asks for 0 in the three flags, which a null would not meet, so the
        // form has to fill them in.
        EXPECT_EQ(makerCount(QStringLiteral("select count(*) from tbl_cp_mailhead where act_log = '%1' and act_cmp = 0 "
                                            "and act_internal = 0 and act_external = 0").arg(c.expected)), 1);
        // Passes over the number that the saved item took.
        seq += 1;
        UiTestUtil::closeAllForms();
    }
}

// Mailing the third follow-up: the latest To/CC at or before it, the subject,
// and three blocks newest first, the first follow-up's block with region,
// urgency and target.
TEST_F(ActionLogTest, MailOfTheThirdFollowUpCarriesTheThread)
{
    item(1, "2310-001", "ADMIN");
    item(2, "2310-002", "CHEN");
    // Only the first follow-up of this item has lists up to the third; the second and third leave
    // theirs null. The other item's addresses are there to show up if the search does not keep to
    // one thread.
    followUp(1, 1, 1, "2023-10-02T09:15:00", "PLANNER", "SL is 8% short in December.", "to1@x.example", "cc1@x.example");
    followUp(2, 2, 1, "2023-10-03T08:00:00", "CHEN", "Other item.", "other@x.example", "othercc@x.example");
    followUp(3, 1, 2, "2023-10-04T14:30:00", "CHEN", "FJ takes ST-1.");
    followUp(4, 1, 3, "2023-10-10T10:05:00", "ADMIN", "Line T1 set up for ST-2.\nFrom week 47.");
    followUp(5, 1, 4, "2023-10-11T11:00:00", "CHEN", "Later one.", "later@x.example", "");
    TfrmDaduz_Requestaction* f = openLog();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->ADODataSet2->RecordCount(), 2);
    // The first item's thread, by date.
    ASSERT_EQ(f->ADODataSet1->RecordCount(), 4);
    // Rows count from 0, so row 2 is the third follow-up. The mail is built for the follow-up that
    // is current when the button is pressed.
    clickCell(ctl<DataGrid>(f, "cxGrid1DBTableView1"), 2, "act_marks");
    ASSERT_EQ(f->ADODataSet1->FieldByName("act_cnt")->AsInteger(), 3);
    click(f, "BitBtn8");
    ASSERT_TRUE(frmCAP_Mail);
    TfrmCAP_Mail* m = frmCAP_Mail.get();
    EXPECT_TRUE(m->isVisible());
    // The third and second follow-ups have no lists, so the search goes back to the first. The
    // fourth has one but comes later and must not be used.
    EXPECT_EQ(m->Edit3->text(), "to1@x.example");
    EXPECT_EQ(m->Edit4->text(), "cc1@x.example");
    EXPECT_EQ(m->Edit5->text(),
              "(CN & CL) CAP - Capacity shortage on [Action log#: 2310-001, Sender: ADMIN, # of follow up: 3]");
    // The fourth follow-up is absent, as the thread starts from the chosen one and goes back.
    // Dates are shown as month/day, the line break inside the third text gives two lines, and a
    // rule closes each block, including the last.
    const QStringList expected = {
        QString::fromUtf8("【Sender】:           ADMIN"),
        QString::fromUtf8("【Date】:             10/10 10:05"),
        QString::fromUtf8("【Follow up seq.#】:   3"),
        QString::fromUtf8("【Follow up content (in seq.)】: "),
        "Line T1 set up for ST-2.",
        "From week 47.",
        "==================================================",
        QString::fromUtf8("【Sender】:           CHEN"),
        QString::fromUtf8("【Date】:             10/04 14:30"),
        QString::fromUtf8("【Follow up seq.#】:   2"),
        QString::fromUtf8("【Follow up content (in seq.)】: "),
        "FJ takes ST-1.",
        "==================================================",
        QString::fromUtf8("【Region】:           CN & CL"),
        QString::fromUtf8("【Sender】:           PLANNER"),
        QString::fromUtf8("【Urgent】:           Yes"),
        QString::fromUtf8("【Date】:             10/02 09:15"),
        QString::fromUtf8("【Follow up seq.#】:   1"),
        QString::fromUtf8("【Target cmpl date】: 10/31"),
        QString::fromUtf8("【Follow up content (in seq.)】: "),
        "SL is 8% short in December.",
        "==================================================",
    };
    // Compared as a list of lines, so that a missing or extra line also fails.
    EXPECT_EQ(m->Memo1->toPlainText().split('\n'), expected);
    std::cout << "[ subject ] " << m->Edit5->text().toStdString() << "\n[ body ]\n"
              << m->Memo1->toPlainText().toStdString() << std::endl;
    // The fourth follow-up takes its own, later lists.
    clickCell(ctl<DataGrid>(f, "cxGrid1DBTableView1"), 3, "act_marks");
    // The mail form is still open, and m still points to it: the check relies on the second click
    // filling that same form again.
    click(f, "BitBtn8");
    EXPECT_EQ(m->Edit3->text(), "later@x.example");
}

// The item goes with its thread; others' items stay unless the user is ADMIN.
TEST_F(ActionLogTest, DeletingAnItemTakesItsThreadAndOnlyTheIssuerOrAdminMay)
{
    item(1, "2310-001", "CHEN");
    item(2, "2310-002", "CAPUSER");
    // Follow-ups 1 to 3 go to CHEN's item and 4 and 5 to CAPUSER's, so the thread lengths 3 and 2
    // tell the two items apart in the counts.
    for (int i = 1; i <= 3; ++i)
        followUp(i, 1, i, QStringLiteral("2023-10-0%1T09:00:00").arg(i), "CHEN", "a");
    for (int i = 1; i <= 2; ++i)
        followUp(3 + i, 2, i, QStringLiteral("2023-10-0%1T10:00:00").arg(i), "CAPUSER", "b");
    // The order is item 1, its thread, item 2, its thread. Every step compares all four, so a
    // delete that reaches the wrong item fails as well.
    auto counts = [this] {
        return QList<int>{makerCount("select count(*) from tbl_cp_mailhead where seq = 1"),
                          makerCount("select count(*) from tbl_cp_mailcont where seq = 1"),
                          makerCount("select count(*) from tbl_cp_mailhead where seq = 2"),
                          makerCount("select count(*) from tbl_cp_mailcont where seq = 2")};
    };
    EXPECT_EQ(counts(), (QList<int>{1, 3, 1, 2}));
    TfrmDaduz_Requestaction* f = openLog();
    ASSERT_TRUE(f);
    // Someone else's item: no question, nothing goes.
    MessageService::clear();
    // The form opens on the first item, CHEN's, so this click aims at an item the user did not
    // issue.
    click(f, "BitBtn5");
    // The refusal comes before any question: no message box is shown, and the reason appears as a
    // note on the form.
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(counts(), (QList<int>{1, 3, 1, 2}));
    EXPECT_EQ(ShownFormNote(f), "This action item is CHEN's: only CHEN or ADMIN may delete it.");
    // Nor its follow-ups: the form says why.
    clickCell(ctl<DataGrid>(f, "cxGrid1DBTableView1"), 1, "act_marks");
    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(counts(), (QList<int>{1, 3, 1, 2}));
    EXPECT_EQ(ShownFormNote(f), "This follow-up is CHEN's: only CHEN or ADMIN may delete it.");
    std::cout << "Delete of CHEN's follow-up by CAPUSER -> " << ShownFormNote(f).toStdString() << "\n";
    // Their completion box does not change either.
    clickCell(ctl<DataGrid>(f, "DBGridEh2"), 0, "act_cmp");
    // A click on this cell normally turns the box over, so the value has to be read after it.
    EXPECT_EQ(f->ADODataSet2->FieldByName("act_cmp")->AsInteger(), 0);
    // Its own: Cancel keeps it, OK takes it with its thread.
    clickCell(ctl<DataGrid>(f, "DBGridEh2"), 1, "act_subject");
    // The answer is queued first, as the question is asked and answered within the click.
    MessageService::pushAnswer(mrCancel);
    click(f, "BitBtn5");
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    EXPECT_EQ(counts(), (QList<int>{1, 3, 1, 2}));
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn5");
    // Item 2 and both its follow-ups are gone, while CHEN's item and thread are untouched.
    EXPECT_EQ(counts(), (QList<int>{1, 3, 0, 0}));
    // ADMIN deletes anyone's.
    UiTestUtil::closeAllForms();
    // The forms are closed and the new user signed on before the log is opened again, so that the
    // form opens under ADMIN.
    signOn("ADMIN");
    f = openLog();
    MessageService::pushAnswer(mrOk);
    // Only CHEN's item is left, so it is the current one without a click.
    click(f, "BitBtn5");
    EXPECT_EQ(counts(), (QList<int>{0, 0, 0, 0}));
}

// Follow-ups number within their item; the item takes its start from the
// first; a completed item's thread is locked.
TEST_F(ActionLogTest, FollowUpsNumberAndACompletedItemLocksItsThread)
{
    item(1, "2310-001", "CAPUSER");
    // Start and issuer are emptied so that the first follow-up has something to fill in. An item
    // that already had them would not show where the values came from.
    maker("update tbl_cp_mailhead set act_start = null, act_issue = null where seq = 1");
    item(2, "2310-002", "CHEN");
    // This row of another item takes the highest key, 7. The new follow-ups must then get the keys
    // 8 and 9, while their count within item 1 starts at 1.
    followUp(7, 2, 1, "2023-10-01T08:00:00", "CHEN", "x");
    TfrmDaduz_Requestaction* f = openLog();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->ADODataSet2->FieldByName("seq")->AsInteger(), 1);
    for (int n = 1; n <= 2; ++n) {
        click(f, "BitBtn1");
        ASSERT_EQ(f->ADODataSet1->State(), DataSetState::Insert);
        EXPECT_EQ(f->ADODataSet1->FieldByName("seq1")->AsInteger(), 7 + n);
        EXPECT_EQ(f->ADODataSet1->FieldByName("act_cnt")->AsInteger(), n);
        EXPECT_EQ(f->ADODataSet1->FieldByName("act_issue")->AsString(), "CAPUSER");
        // The text carries both kinds of quotes, which have to reach the table unchanged.
        f->ADODataSet1->FieldByName("act_marks")->setValue(QStringLiteral("note %1 it's \"done\"").arg(n));
        // Saved inside the loop, because the next follow-up's key and count go on from this one.
        click(f, "BitBtn3");
    }
    EXPECT_EQ(makerCount("select count(*) from tbl_cp_mailcont where seq = 1"), 2);
    EXPECT_EQ(scalarMaker("select act_marks from tbl_cp_mailcont where seq = 1 and act_cnt = 2").toString(),
              "note 2 it's \"done\"");
    // The item took the first follow-up's day and sender.
    EXPECT_EQ(scalarMaker("select act_issue from tbl_cp_mailhead where seq = 1").toString(), "CAPUSER");
    EXPECT_EQ(scalarMaker("select act_start from tbl_cp_mailhead where seq = 1").toDate(), QDate::currentDate());
    // Completed by its issuer: Part II locked after the save.
    clickCell(ctl<DataGrid>(f, "DBGridEh2"), 0, "act_cmp");
    EXPECT_EQ(f->ADODataSet2->FieldByName("act_cmp")->AsInteger(), 1);
    // The tick alone sits in the unsaved row, and the thread is checked for the lock only once the
    // item is saved as completed.
    click(f, "BitBtn7");
    EXPECT_EQ(makerCount("select count(*) from tbl_cp_mailhead where seq = 1 and act_cmp = 1"), 1);
    EXPECT_FALSE(ctl<QPushButton>(f, "BitBtn1")->isEnabled());
    EXPECT_FALSE(ctl<QPushButton>(f, "BitBtn2")->isEnabled());
    EXPECT_TRUE(ctl<DataGrid>(f, "cxGrid1DBTableView1")->isReadOnly());
    // Another item: open again.
    clickCell(ctl<DataGrid>(f, "DBGridEh2"), 1, "act_subject");
    EXPECT_TRUE(ctl<QPushButton>(f, "BitBtn1")->isEnabled());
    EXPECT_EQ(f->ADODataSet1->RecordCount(), 1);
    // The completed item is gone at the next opening.
    UiTestUtil::closeAllForms();
    f = openLog();
    // Completed items are left out when the form loads, so only item 2 remains.
    EXPECT_EQ(f->ADODataSet2->RecordCount(), 1);
}

// Without r_cpaction the codes are read-only, yet a double click takes one.
TEST_F(ActionLogTest, ReasonCodesEditedWithTheRightPickedByAnyone)
{
    // Emptied first so that the codes have known numbers; the number expected for the new code
    // below depends on it.
    maker("delete from tbl_cp_mailreason");
    maker("insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn) values (1, 'CAP', 'Capacity shortage', 'x')");
    maker("insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn) values (2, 'SP', 'Sales projection change', 'y')");
    item(1, "2310-001", "CHEN");
    // A right that was never set (null) must work like 0; only 1 allows editing. Picking a code is
    // expected to work in all three rounds.
    for (const QVariant& r : {QVariant(), QVariant(0), QVariant(1)}) {
        SCOPED_TRACE(r.isNull() ? std::string("null") : r.toString().toStdString());
        // Set before the log is opened, so that the forms of this round see the new value.
        right("r_cpaction", r);
        TfrmDaduz_Requestaction* f = openLog();
        ASSERT_TRUE(f);
        // The ellipsis of the item's reason code.
        DataGrid* items = ctl<DataGrid>(f, "DBGridEh2");
        const QModelIndex cell = items->model()->index(0, items->column("act_item").index());
        // The cell is made current before the click, which then goes to the edit button inside it
        // and not to the cell's text.
        items->setCurrentIndex(cell);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->editButtonRect(items->visualRect(cell)).center());
        flush();
        ASSERT_TRUE(frmcap_actionreason);
        Tfrmcap_actionreason* rs = frmcap_actionreason.get();
        // A null QVariant converts to 0, so the first two rounds both expect the buttons off and
        // the grid read-only.
        const bool may = r.toInt() == 1;
        for (QWidget* b : {ctl<QPushButton>(rs, "BitBtn4"), ctl<QPushButton>(rs, "BitBtn5"), ctl<QPushButton>(rs, "BitBtn7")})
            EXPECT_EQ(b->isEnabled(), may);
        EXPECT_EQ(ctl<DataGrid>(rs, "DBGridEh1")->isReadOnly(), !may);
        ASSERT_TRUE(rs->ADODataSet1->Locate("cde", "SP"));
        // The grid row follows from the record found by Locate: RecNo counts from 1, the model
        // from 0.
        const QModelIndex idx = ctl<DataGrid>(rs, "DBGridEh1")->model()->index(rs->ADODataSet1->RecNo() - 1, 0);
        QTest::mouseDClick(ctl<DataGrid>(rs, "DBGridEh1")->viewport(), Qt::LeftButton, {}, ctl<DataGrid>(rs, "DBGridEh1")->visualRect(idx).center());
        flush();
        // Picking a code closes and releases the codes form, so rs must not be used after this
        // point.
        EXPECT_FALSE(frmcap_actionreason);
        EXPECT_EQ(f->ADODataSet2->FieldByName("act_item")->AsString(), "SP");
        EXPECT_EQ(f->ADODataSet2->FieldByName("act_subject")->AsString(), "Sales projection change");
        // The pick has changed code and subject in the item's row without saving them. Cancel
        // drops that, so the next round starts from the stored item and closing leaves no open
        // edit.
        f->ADODataSet2->Cancel();
        UiTestUtil::closeAllForms();
    }
    // With the right a new code takes the next number.
    TfrmDaduz_Requestaction* f = openLog();
    // Opens the codes directly on the item's data set, without the ellipsis. The right is still 1
    // from the last round, so the buttons work.
    OpenActionReasons(*f->ADODataSet2);
    flush();
    Tfrmcap_actionreason* rs = frmcap_actionreason.get();
    click(rs, "BitBtn4");
    // The next number follows the two codes inserted at the start; picking a code added none.
    EXPECT_EQ(rs->ADODataSet1->FieldByName("seq")->AsInteger(), 3);
    rs->ADODataSet1->FieldByName("cde")->setValue("WF");
    rs->ADODataSet1->FieldByName("desc_en")->setValue("Workforce shortage");
    click(rs, "BitBtn7");
    EXPECT_EQ(makerCount("select count(*) from tbl_cp_mailreason where seq = 3 and cde = 'WF'"), 1);
}

} // namespace caphubtest
