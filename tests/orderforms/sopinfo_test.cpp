// New RWO for PPC: the application server's refill of the sales-order lines,
// mould cups kept, the project rewrite and re-fetch behind r7 and a
// confirmation, the RWO detail copy and the print.
#include "tests/orderforms/orderfixture.h"

#include "board/orderforms/Tfrmsopinfo.h"
#include "board/orderforms/orderforms.h"

#include <QMenu>
#include <QTest>
#include <QApplication>

namespace orderformstest {

// Seeds the ERP copies tbl_erpsop and tbl_erpwo with three lines of two sales orders, then drives
// Tfrmsopinfo over them. The form's buttons refill tbljobno from those copies and list it,
// RetrieveRWO1 copies the lines on to rwo_detail, and the print goes to a PDF. The tests read most
// results back by SQL, so they check what was stored and not just what the form shows.
class SopInfoTest : public OrderFormsTest {
protected:
    // The ERP copies of two sales orders, the first created three days ago.
    void SetUp() override
    {
        // The base set-up comes first, since the inserts below need the database it prepares.
        OrderFormsTest::SetUp();
        struct Line { const char* so; int line; const char* project; const char* cust; const char* style;
                      const char* colour; int qty; const char* wo; int age; };
        const Line lines[] = {{"0012345", 1, "RAZI6101", "RAZI", "RZ301-B---1-----01", "BLK", 1200, "W610101", 3},
                              {"0012345", 2, "RAZI6101", "RAZI", "RZ301-B---1-----01", "WHT", 800, "W610102", 3},
                              {"0012346", 1, "CRTE6102", "CRTE", "CT210-K---2-----03", "NVY", 2400, "W610201", 1}};
        const QDate today = QDate::currentDate();
        for (const Line& l : lines) {
            // The two numbers swap columns on the way: here j_no holds the project and j2_job the
            // work order, while in tbljobno the work order is jobno and the project is j2_job.
            run("insert into tbl_erpsop (sopno, ordline, j_no, customer, artno, acol, qty, ddt, flag1, j2_job) "
                "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, '0', :x9)",
                {l.so, l.line, l.project, l.cust, l.style, l.colour, l.qty, today.addDays(60), l.wo});
            // Same order line as above, matched by sopno, ordline and j2_job. Customer and artno
            // are seeded only in tbl_erpsop and the creation time cdt only here, so a complete
            // line draws on both tables.
            run("insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, flag1, j2_job, cdt) "
                "values (:x1, :x2, :x3, :x4, :x5, :x6, '0', :x7, :x8)",
                {l.so, l.line, l.project, l.colour, l.qty, today.addDays(60), l.wo,
                 QDateTime(today.addDays(-l.age), QTime(9, 30))});
        }
    }
    // Opens the form and refills from the order number in Edit3. The user counts only when no
    // window is signed on yet, because openItem otherwise skips the sign-on. Returns null when the
    // form did not open, so callers assert on it.
    Tfrmsopinfo* erpOrder(const char* so, const char* user = "admin")
    {
        auto* f = openItem<Tfrmsopinfo>("N2", user);
        if (!f) return nullptr;
        ctl<QLineEdit>(f, "Edit3")->setText(QString::fromLatin1(so));
        ctl<QAbstractButton>(f, "SpeedButton6")->click();
        return f;
    }
};

TEST_F(SopInfoTest, ErpOrderRefillsTheLinesAndKeepsMouldCupAndReference)
{
    // Emptied first, so the two lines counted below can only come from the refill.
    run("delete from tbljobno");
    auto* f = erpOrder("0012345");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->tbljobno->RecordCount(), 2);
    EXPECT_EQ(value("select count(*) from tbljobno where sopno = '0012345' and flag1 = '0'").toInt(), 2);
    EXPECT_EQ(value("select j2_job from tbljobno where jobno = 'W610101'").toString(), QString("RAZI6101"));
    EXPECT_EQ(value("select customer from tbljobno where jobno = 'W610101'").toString(), QString("RAZI"));
    const QDate so = QDate::currentDate().addDays(-3);
    EXPECT_EQ(value("select dtso from tbljobno where jobno = 'W610101'").toInt(), orderforms::centuryNumber(so));
    // One row saved: the mould cup.
    ASSERT_TRUE(f->tbljobno->Locate("jobno", "W610101"));
    f->tbljobno->Edit();
    f->tbljobno->FieldByName("mb")->setValue(1);
    ctl<QAbstractButton>(f, "SpeedButton1")->click();
    EXPECT_EQ(value("select mb from tbljobno where jobno = 'W610101'").toInt(), 1);
    // The mould cup is editable for users with r9 only.
    DataGrid& g = *ctl<DataGrid>(f, "DBGridEh1");
    g.setCurrentColumn(9);
    g.OnCellClick(g);
    EXPECT_FALSE(g.column("Mb").readOnly());
    // The right is read again at the click: taking r9 away while the form is open locks the column
    // at the next OnCellClick.
    run("update tbluser set r9 = 0 where usr = 'ADMIN'");
    g.OnCellClick(g);
    EXPECT_TRUE(g.column("Mb").readOnly());
    // A refill keeps the cup and the reference, and drops a line the ERP no longer has.
    run("update tbljobno set jobref = 'QR00001' where jobno = 'W610101'");
    // Only the tbl_erpwo row goes and its tbl_erpsop row stays, which must be enough to drop the
    // line: the count falls from 2 to 1.
    run("delete from tbl_erpwo where j2_job = 'W610102'");
    ctl<QAbstractButton>(f, "SpeedButton6")->click();
    EXPECT_EQ(f->tbljobno->RecordCount(), 1);
    EXPECT_EQ(value("select mb from tbljobno where jobno = 'W610101'").toInt(), 1);
    EXPECT_EQ(value("select jobref from tbljobno where jobno = 'W610101'").toString(), QString("QR00001"));
    // Neither order nor date: every line to be shown.
    ctl<QLineEdit>(f, "Edit3")->clear();
    ctl<QAbstractButton>(f, "SpeedButton6")->click();
    EXPECT_EQ(f->tbljobno->RecordCount(), value("select count(*) from tbljobno where flag1 = '0'").toInt());
}

TEST_F(SopInfoTest, SalesOrderNumberAndDateAsTheServerTakesThem)
{
    struct Case {
        const char* typed;
        const char* sent;
    };
    // The number sent has seven digits: 12345 is padded with zeros on the left, 990012345 keeps
    // its last seven, and an empty entry stays empty instead of becoming zeros.
    const Case cases[] = {{"12345", "0012345"}, {"990012345", "0012345"}, {"0012345", "0012345"}, {"", ""}};
    auto* f = openItem<Tfrmsopinfo>("tbn1");
    ASSERT_NE(f, nullptr);
    for (const Case& c : cases) {
        ctl<QLineEdit>(f, "Edit2")->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(f->salesOrderNo(), QString::fromLatin1(c.sent)) << c.typed;
    }
    // 確定 with the sales order fetches and lists it.
    run("delete from tbljobno");
    ctl<QLineEdit>(f, "Edit2")->setText("12345");
    ctl<QAbstractButton>(f, "SpeedButton3")->click();
    EXPECT_EQ(f->tbljobno->RecordCount(), 2);
    // 確定 with a sales-order date: 5 March 2010 is the century number 1100305.
    EXPECT_EQ(orderforms::centuryNumber(QDate(2010, 3, 5)), 1100305);
    // Years count from 1900: 1999 gives 99 * 10000 + 1231 = 991231, and 2010 gives 110 * 10000 +
    // 305 = 1100305, so numbers from 2000 on have seven digits and still sort after the older
    // ones.
    EXPECT_EQ(orderforms::centuryNumber(QDate(1999, 12, 31)), 991231);
    // cdt carries a time of day, 10:20, and the search by date must find the order all the same.
    run("insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, flag1, j2_job, cdt) "
        "values ('0054321', 1, 'ZZPJ0001', 'RED', 50, '2010-04-01', '0', 'W540001', '2010-03-05 10:20:00')");
    run("insert into tbl_erpsop (sopno, ordline, j_no, customer, artno, acol, qty, j2_job) "
        "values ('0054321', 1, 'ZZPJ0001', 'ZZPJ', 'ART-1', 'RED', 50, 'W540001')");
    // With Edit2 empty the date alone selects the order.
    ctl<QLineEdit>(f, "Edit2")->clear();
    ctl<DateEdit>(f, "DateEdit1")->setDate2(QDate(2010, 3, 5));
    ctl<QAbstractButton>(f, "SpeedButton3")->click();
    ASSERT_EQ(f->tbljobno->RecordCount(), 1);
    EXPECT_EQ(f->tbljobno->FieldByName("dtso")->AsInteger(), 1100305);
    EXPECT_EQ(f->tbljobno->FieldByName("artno")->AsString(), QString("ART-1"));
}

// F3 and F8 are hidden from the menu and reached by their keys; they read no
// right and ask no question, for every user.
TEST_F(SopInfoTest, ProjectRewriteAndRefetchAskNothingAndReadNoRight)
{
    struct Case {
        const char *user, *password, *project;
    };
    const Case cases[] = {
        {"admin", "admin", "RAZI7771"}, {"planner", "plan", "RAZI7772"}, {"guest", "guest", "RAZI7773"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        closeWindow();
        // Put back for each user, because the previous pass rewrote the project with F3 and
        // removed the rows with F8.
        run("delete from tbl_sop where sopno = '0012345'");
        run("delete from tblmatmatch where sopno = '0012345'");
        run("delete from tbljobno where sopno = '0012345'");
        run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, flag1) "
            "values ('0012345', 1, 'RAZI6101', 'W610101', 'R1', 'BLK', '0')");
        run("insert into tblmatmatch (j_no, j2_job, acol, sopno, ordline, flag1) "
            "values ('RAZI6101', 'W610101', 'BLK', '0012345', 1, '0')");
        // Signed on here and not through openItem, which would use the user name as the password;
        // planner's differs.
        signOn(c.user, c.password);
        auto* f = openItem<Tfrmsopinfo>("N2");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PopupMenu1->actions().size(), 1);
        EXPECT_EQ(f->UpdateProjectNo1->shortcut(), QKeySequence(Qt::Key_F3));
        EXPECT_EQ(f->Refetch1->shortcut(), QKeySequence(Qt::Key_F8));
        // Qt fires a shortcut only in the active window, so without this and the focus the key
        // clicks below could do nothing.
        QApplication::setActiveWindow(f->window());
        f->setFocus();

        // F3: the new project number is the only thing asked.
        ctl<QLineEdit>(f, "Edit2")->setText("12345");
        // Cleared so that the count of 1 covers this F3 alone; the answer is queued before the key
        // because the prompt comes up while the key is handled.
        MessageService::clear();
        MessageService::pushText(QString::fromLatin1(c.project));
        QTest::keyClick(f, Qt::Key_F3);
        flush();
        ASSERT_EQ(MessageService::count(), 1);
        EXPECT_EQ(MessageService::last().kind, MessageRecord::Input);
        EXPECT_EQ(value("select j_no from tbl_sop where sopno = '0012345'").toString(), QString::fromLatin1(c.project));

        // F8 (重新取資料): the order's rows go and its lines come back.
        ctl<QLineEdit>(f, "Edit3")->setText("0012345");
        MessageService::clear();
        QTest::keyClick(f, Qt::Key_F8);
        flush();
        for (const MessageRecord& r : MessageService::records())
            EXPECT_NE(r.kind, MessageRecord::Box) << r.text.toStdString();
        EXPECT_FALSE(MessageService::texts().contains("You have no right!"));
        EXPECT_EQ(value("select count(*) from tbl_sop where sopno = '0012345'").toInt(), 0);
        EXPECT_EQ(value("select count(*) from tblmatmatch where sopno = '0012345'").toInt(), 0);
        EXPECT_EQ(value("select count(*) from tbljobno where sopno = '0012345'").toInt(), 2);
        // The lines come back with RAZI6101, the project of the seeded ERP rows, and not with the
        // number typed at F3.
        EXPECT_EQ(value("select min(j2_job) from tbljobno where sopno = '0012345'").toString(), QString("RAZI6101"));
    }
    // F5 only says OK.
    auto* f = FormRegistry::current(Tfrmmain::formClassOf("N2"));
    ASSERT_NE(f, nullptr);
    MessageService::clear();
    static_cast<Tfrmsopinfo*>(f)->RemoveRecords1->trigger();
    EXPECT_EQ(MessageService::last().text, QString("OK!"));
}

TEST_F(SopInfoTest, RetrieveRwoCopiesTheOrderProcessingDetailAndPrintListsTheLines)
{
    auto* f = erpOrder("0012345");
    ASSERT_NE(f, nullptr);
    f->RetrieveRWO1->trigger();
    EXPECT_EQ(MessageService::last().text, QString("OK!"));
    ClientDataSet q;
    // Sorted by ordline, so the first row is BLK with 1200 and the next is WHT.
    q.OpenWith("select * from rwo_detail order by ordline");
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("qty")->AsInteger(), 1200);
    EXPECT_EQ(q.FieldByName("artno")->AsString(), QString("RZ301-B---1-----01"));
    q.Next();
    EXPECT_EQ(q.FieldByName("acol")->AsString(), QString("WHT"));
    // The zero date for a missing start or ex-factory date.
    EXPECT_EQ(value("select cast(fdt as varchar(10)) || ' ' || cast(exfty as varchar(10)) from rwo_detail "
                    "where ordline = 2").toString(),
              QString("1899-12-30 1899-12-30"));
    // Both lines were seeded with the same style, yet only the first copy carries it; the second
    // holds a single blank.
    EXPECT_EQ(q.FieldByName("artno")->AsString(), QString(" "));

    ctl<QAbstractButton>(f, "SpeedButton4")->click();
    // An empty text comes back when nothing was printed, so a missing PDF fails the checks below.
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains("ERP SOP INFOMATION")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("W610101"));
    EXPECT_TRUE(pdf.contains("1,200"));
}

} // namespace orderformstest
