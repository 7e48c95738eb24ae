// QN PII control on the open board: its filter reloads the board's own rows,
// combining QNs writes one confirmation per QN until one is confirmed
// already, the key refuses a second confirmation of another user, and
// "Split QN" opens the workshop dialog preset by the QN's flag3.
#include "tests/qnside/qnside_fixture.h"

#include "board/qnops/Tfrmsellws.h"
#include "board/qnside/TfrmQNPII.h"
#include "board/qnside/Tfrmapprovalprocessing.h"

#include "platform/data/connection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/radiogroup.h"

#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>

namespace qnside_tests {

// Drives the QN PII form through its own controls and checks the outcome in the database, the
// recorded messages and the dialogs it opens. The form has no rows of its own: its filter reloads
// the board's tblshedule, and the helpers then search and select in that same dataset. A test
// therefore changes rows by SQL first, filters, puts the board on a row or selects rows, and then
// clicks. Filtering before the SQL change would leave the old values loaded.
class PiiTest : public QnSideTest {
protected:
    // Opens the form through the board's button, as a user would. The failed expectation does not
    // stop the test, so null can come back and callers assert the pointer. The pointer is
    // borrowed: it is good until the form is closed and flushed, when frmQNPII becomes empty.
    TfrmQNPII* openPii()
    {
        b()->SpeedButton2Click();
        flush();
        EXPECT_TRUE(frmQNPII) << "QN PII Control";
        return frmQNPII.get();
    }
    // The filter on the test lines' QNs: factory SL, the line typed and Enter.
    void filterLine(TfrmQNPII* f, const char* line)
    {
        // The texts only fill the criteria; Return in Edit1 starts the reload. Edit4, the style,
        // is not touched here, so a style set earlier still counts.
        cw<UpperComboBox>(f, "ComboBox1")->setText(QStringLiteral("SL"));
        cw<QLineEdit>(f, "Edit1")->setText(QString::fromLatin1(line));
        QTest::keyClick(cw<QLineEdit>(f, "Edit1"), Qt::Key_Return);
        flush();
    }
    // Marks the grid rows of these sequences of the board's rows.
    void selectSeqs(TfrmQNPII* f, std::initializer_list<int> seqs)
    {
        DataGrid* g = cw<DataGrid>(f, "DBGridEh1");
        // Drops the selection of an earlier call; otherwise its rows would be combined too.
        g->clearSelection2();
        ClientDataSet* ds = b()->tblshedule;
        // Rows are matched by seq alone, so the board must be filtered to one line first, or the
        // same seq of another line would be selected as well. A seq that is not loaded is skipped
        // silently.
        for (int seq : seqs)
            for (int r = 0; r < ds->RecordCount(); ++r)
                if (ds->valueAt(r, ds->FieldByName("seq")->Index()).toInt() == seq) g->selectRow(r);
    }
    QStringList confirmations()
    {
        ClientDataSet q;
        // The fixed order lets the result be compared as a list, whatever order the rows were
        // written in.
        q.OpenWith("select pline, seq, qntype, cfm1, cfm2, cfm3, cfmdt1, cfmdt2, cfmdt3 from tbl_qn_confirm "
                   "where pline starting with 'TQN' order by pline, seq");
        QStringList out;
        const QDate today = QDate::currentDate();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList r;
            for (int i = 0; i < 6; ++i) r << q.Fields(i)->AsString();
            // Today's date becomes a word so that expected strings hold on any day. A row reads
            // like TQN1/1/cQN/ADMIN/PLANNER//today/today/today, where the empty part between the
            // slashes is cfm3.
            for (int i = 6; i < 9; ++i) r << (q.Fields(i)->AsDate() == today ? "today" : q.Fields(i)->AsString());
            out << r.join('/');
        }
        return out;
    }
};

TEST_F(PiiTest, FilterReloadsTheBoardsRowsWithTheCriteriaBound)
{
    // QNs 3 and 4 get flags the filter leaves out, so the line TQN1 yields just QNs 1 and 2. Not
    // every x flag is dropped: the split test below still finds a row flagged x2.
    run("update tblshedule set flag3 = 'x' where pline = 'TQN1' and seq = 3");
    run("update tblshedule set flag3 = 'x1' where pline = 'TQN1' and seq = 4");
    run("update tblshedule set cstyle = 'O''NEIL' where pline = 'TQN1' and seq = 2");
    TfrmQNPII* f = openPii();
    ASSERT_TRUE(f);
    EXPECT_EQ(cw<DataGrid>(f, "DBGridEh1")->dataSource(), nullptr);   // empty until the first filter
    struct Case {
        const char* name;
        const char* line;
        const char* style;
        QStringList rows;
    };
    // The quotes in O'NEIL and T'Q would end a string literal if the criteria were pasted into the
    // SQL; bound, one finds its row and the other finds nothing without an error.
    const Case cases[] = {
        {"line", "TQN1", "", {"TQN1/1", "TQN1/2"}},
        {"style with a quote", "", "O'NEIL", {"TQN1/2"}},
        {"no such line", "T'Q", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before filterLine, because the Return sent there triggers the reload. An empty style
        // is set too, which clears that of the case before.
        cw<QLineEdit>(f, "Edit4")->setText(QString::fromUtf8(c.style));
        filterLine(f, c.line);
        ASSERT_TRUE(b()->tblshedule->Active());
        QStringList rows;
        ClientDataSet* ds = b()->tblshedule;
        for (int r = 0; r < ds->RecordCount(); ++r) {
            const QString line = ds->valueAt(r, ds->FieldByName("pline")->Index()).toString();
            // Rows outside the two test lines may be loaded as well and are ignored here.
            if (line.startsWith("TQN")) rows << line + "/" + ds->valueAt(r, ds->FieldByName("seq")->Index()).toString();
        }
        rows.sort();
        EXPECT_EQ(rows, c.rows);
        // The grid shows the board's own data source.
        EXPECT_EQ(cw<DataGrid>(f, "DBGridEh1")->dataSource(), b()->DataSource1);
        EXPECT_EQ(cw<DataGrid>(f, "DBGridEh1")->dataSet()->RecordCount(), ds->RecordCount());
    }
    f->Close();
    flush();
    // Closing must also release the global pointer, since the tests read it as "the form is open".
    EXPECT_FALSE(frmQNPII);
}

TEST_F(PiiTest, CombineWritesEachQnUntilOneIsConfirmedAlready)
{
    // The upsert works whether or not the plant already has a row. SL gets two approvers and KB
    // one, so the written row shows which plant was used.
    run("update or insert into tbl_qncfmd (tplant, user1, user2, user3) values ('SL', 'ADMIN', 'PLANNER', null) matching (tplant)");
    run("update or insert into tbl_qncfmd (tplant, user1, user2, user3) values ('KB', 'KBBOSS', null, null) matching (tplant)");
    const QString ok = "Confirmed combine QNs successfully!";
    const QString refused = "This QN can not be combined!";
    const QString fewer = "Please select more than 1 QN to combine!";
    struct Case {
        const char* name;
        int confirmedBefore;                 // 0: none
        std::initializer_list<int> selected;
        int current;                         // the board's current row (its plant gives the approvers)
        QStringList written;
        QString message;
    };
    // In the first case QN 1 is written, QN 2 keeps OTHER and QN 3 is not reached: the run stops
    // at the refusal and does not take back what it wrote. In the third case QNs 1 and 2 are
    // selected while the board stands on QN 4, whose plant KB supplies KBBOSS.
    const Case cases[] = {
        {"three, the second confirmed", 2, {1, 2, 3}, 1,
         {"TQN1/1/cQN/ADMIN/PLANNER//today/today/today", "TQN1/2/cQN/OTHER///today/today/today"}, refused},
        {"two free", 0, {1, 3}, 1,
         {"TQN1/1/cQN/ADMIN/PLANNER//today/today/today", "TQN1/3/cQN/ADMIN/PLANNER//today/today/today"}, ok},
        {"approvers of the current row's plant", 0, {1, 2}, 4,
         {"TQN1/1/cQN/KBBOSS///today/today/today", "TQN1/2/cQN/KBBOSS///today/today/today"}, ok},
        {"one only", 0, {2}, 1, {}, fewer},
    };
    // Has to run before the filter below, which loads the plant into the board's rows.
    run("update tblshedule set tplant = 'KB' where pline = 'TQN1' and seq = 4");
    TfrmQNPII* f = openPii();
    ASSERT_TRUE(f);
    // The factory is left empty instead of using filterLine, whose SL does not match QN 4 now that
    // it belongs to KB.
    cw<UpperComboBox>(f, "ComboBox1")->setText(QString());
    cw<QLineEdit>(f, "Edit1")->setText("TQN1");
    QTest::keyClick(cw<QLineEdit>(f, "Edit1"), Qt::Key_Return);
    flush();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without confirmations; those of the case before would cause a refusal.
        run("delete from tbl_qn_confirm where pline = 'TQN1'");
        if (c.confirmedBefore)
            run("insert into tbl_qn_confirm (pline, seq, qntype, cfm1, cfm2, cfm3, cfmdt1, cfmdt2, cfmdt3) "
                "values ('TQN1', :x1, 'cQN', 'OTHER', '', '', current_date, current_date, current_date)",
                {c.confirmedBefore});
        ASSERT_TRUE(locate("TQN1", c.current));
        selectSeqs(f, c.selected);
        MessageService::clear();
        click(f, "BitBtn1");
        EXPECT_EQ(confirmations(), c.written);
        EXPECT_EQ(MessageService::texts(), QStringList{c.message});
    }
}

TEST_F(PiiTest, TheKeyRefusesASecondConfirmationOfAnotherUser)
{
    TfrmQNPII* f = openPii();
    ASSERT_TRUE(f);
    filterLine(f, "TQN1");
    selectSeqs(f, {1, 2});
    click(f, "BitBtn1");
    ASSERT_EQ(MessageService::last().text, "Confirmed combine QNs successfully!");

    // Another user confirms QN 2 on a connection of its own: the key refuses it.
    {
        // A second connection bypasses the form's own check, so the refusal must come from the
        // database key.
        QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), "other_user");
        ASSERT_TRUE(other.isOpen());
        QSqlQuery q(other);
        ASSERT_TRUE(q.prepare("insert into tbl_qn_confirm (pline, seq, qntype) values ('TQN1', 2, 'cQN')"));
        EXPECT_FALSE(q.exec());
        EXPECT_TRUE(q.lastError().text().contains("PRIMARY or UNIQUE KEY", Qt::CaseInsensitive)) << q.lastError().text().toStdString();
        // And QN 3, confirmed there first, is refused here.
        ASSERT_TRUE(q.exec("insert into tbl_qn_confirm (pline, seq, qntype) values ('TQN1', 3, 'cQN')"));
        other.commit();
        // The query is replaced by an empty one to let go of the connection before it closes. The
        // block then ends the life of the handle, as Qt wants no user of a connection left when
        // removeDatabase is called.
        q = QSqlQuery();
        other.close();
    }
    QSqlDatabase::removeDatabase("other_user");
    // QN 4 is free and is selected first, yet it must not be written. That holds when the rows are
    // taken in grid order, where QN 3 comes first and stops the run.
    selectSeqs(f, {4, 3});
    MessageService::clear();
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::texts(), QStringList{"This QN can not be combined!"});
    // Three rows: QNs 1 and 2 from the form and QN 3 from the other connection.
    EXPECT_EQ(value("select count(*) from tbl_qn_confirm where pline = 'TQN1'").toInt(), 3);
    // The other user's row has no cfm1, so the dash proves that the refused run did not fill in an
    // approver.
    EXPECT_EQ(value("select qntype || coalesce(cfm1, '-') from tbl_qn_confirm where pline = 'TQN1' and seq = 3").toString(),
              "cQN-");
}

TEST_F(PiiTest, SplitQnPresetsTheWorkshopDialogByFlag3)
{
    // Four different dates, so that a value read from the wrong dt column shows up.
    const QDate d1 = QDate::currentDate().addDays(1), d2 = d1.addDays(1), d3 = d1.addDays(2), d4 = d1.addDays(3);
    struct Case {
        const char* name;
        QVariant flag3;
        const char* status;   // the tbl_schstatus row (values dt1..sect4 as SQL), nullptr: none
        QDate date;           // expected in "Date" (invalid: empty)
        QString section;
    };
    auto dt = [](const QDate& d) { return "date '" + d.toString("yyyy-MM-dd").toStdString() + "'"; };
    // Flag 2s is tried with both rows: with dt1 null the dialog takes dt2 and sect2 (d2, 4), with
    // dt1 filled it takes dt1 and sect1 (d1, 6).
    const std::string active = "dt1 = null, sect1 = 0, dt2 = " + dt(d2) + ", sect2 = 4";
    const std::string reactive = "dt1 = " + dt(d1) + ", sect1 = 6, dt2 = " + dt(d2) + ", sect2 = 4";
    const std::string halted = "dt3 = " + dt(d3) + ", sect3 = 2, sta3 = 'H3'";
    const std::string completed = "dt4 = " + dt(d4) + ", sect4 = 8";
    // The status pointers refer to the strings above, which must outlive this table. "no flag" and
    // "other" come with a filled status row and still expect an empty dialog, so the flag decides
    // and not the data.
    const Case cases[] = {
        {"no flag", QVariant(), reactive.c_str(), QDate(), ""},
        {"active", "2s", active.c_str(), d2, "4"},
        {"re-active", "2s", reactive.c_str(), d1, "6"},
        {"halted H3", "w", halted.c_str(), d3, "2"},
        {"completed", "x2", completed.c_str(), d4, "8"},
        {"completed z", "z", completed.c_str(), d4, "8"},
        {"other", "a", reactive.c_str(), QDate(), ""},
    };
    TfrmQNPII* f = openPii();
    ASSERT_TRUE(f);
    filterLine(f, "TQN1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh row leaves the columns a case does not set null, instead of holding values of
        // the case before.
        run("delete from tbl_schstatus where pline = 'TQN1' and seq = 2");
        run("insert into tbl_schstatus (pline, seq) values ('TQN1', 2)");
        run(QString("update tbl_schstatus set %1 where pline = 'TQN1' and seq = 2").arg(QString::fromStdString(c.status)));
        // An invalid QVariant carries no type, so the case without a flag binds a null of type
        // string.
        run("update tblshedule set flag3 = :x1 where pline = 'TQN1' and seq = 2",
            {c.flag3.isValid() ? c.flag3 : QVariant(QMetaType(QMetaType::QString))});
        // Reloads the board so that it holds the flag just written by SQL; the dialog is then
        // opened for the current row.
        filterLine(f, "TQN1");
        ASSERT_TRUE(locate("TQN1", 2));
        click(f, "BitBtn2");
        ASSERT_TRUE(frmsellws);
        Tfrmsellws* s = frmsellws.get();
        // An empty editor is mapped to an invalid QDate, which compares equal to the invalid date
        // of the cases expecting none.
        EXPECT_EQ(cw<DateEdit>(s, "DateEdit1")->isEmpty() ? QDate() : cw<DateEdit>(s, "DateEdit1")->Date(), c.date);
        EXPECT_EQ(cw<QLineEdit>(s, "Edit1")->text(), c.section);
        EXPECT_EQ(cw<RadioGroup>(s, "xh2")->ItemIndex(), 0);   // the halt group on "Halt"
        for (QRadioButton* r : {cw<QRadioButton>(s, "xh1"), cw<QRadioButton>(s, "xh3"), cw<QRadioButton>(s, "xh4")}) EXPECT_FALSE(r->isEnabled());
        s->Close();
        flush();
    }
    // A line of the arrangement pool opens nothing.
    run("update tblshedule set pline = 'TSB1' where pline = 'TQN2' and seq = 1");
    filterLine(f, "TSB1");
    ASSERT_TRUE(locate("TSB1", 1));
    click(f, "BitBtn2");
    EXPECT_FALSE(frmsellws);
}

TEST_F(PiiTest, OpenersRightsAndTheApprovalForm)
{
    // Without r12 the board refuses the PII form.
    setRights("ADMIN", {{"r12", 0}});
    b()->SpeedButton2Click();
    flush();
    EXPECT_FALSE(frmQNPII);
    EXPECT_EQ(MessageService::last().text, "You have no right!");
    // The same button now opens the form without a new sign-on, so a change in tbluser takes
    // effect at the next click.
    setRights("ADMIN", {{"r12", 1}, {"r51", 0}});
    TfrmQNPII* f = openPii();
    ASSERT_TRUE(f);
    filterLine(f, "TQN1");
    MessageService::clear();
    click(f, "BitBtn3");   // SKU Exchange needs r51
    EXPECT_EQ(MessageService::texts(), QStringList{"You have no right!"});
    setRights("ADMIN", {{"r51", 1}});
    MessageService::clear();
    // The message is expected just as long as no exchange form is registered; once one is, this
    // step is skipped.
    if (!FormRegistry::has("Tfrmexchange")) {
        click(f, "BitBtn3");
        EXPECT_EQ(MessageService::texts(), QStringList{"SKU Exchange - not built yet"});
    }
    click(f, "BitBtn4");
    EXPECT_FALSE(frmQNPII);

    // The approval form: "Action" on an empty grid asks nothing.
    b()->SpeedButton3Click();
    flush();
    ASSERT_TRUE(frmapprovalprocessing);
    MessageService::clear();
    click(frmapprovalprocessing.get(), "BitBtn2");
    click(frmapprovalprocessing.get(), "BitBtn4");
    EXPECT_EQ(MessageService::count(), 0);
    frmapprovalprocessing->Close();
    flush();
    EXPECT_FALSE(frmapprovalprocessing);
}

} // namespace qnside_tests
