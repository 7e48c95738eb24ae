// The notice form's tools reached by their shortcut keys: the commands on all
// notices, the renaming and the actual dates check no right; an empty new
// number changes nothing; a taken one is refused; actual
// dates never overwrite one already set; the inspection print of a notice
// without packing lines and the enquiry open without a word.
#include "tests/delivery/kestoform.h"
#include "tests/common/xlsxreader.h"

#include "platform/report/report.h"

#include <QCoreApplication>
#include <QFile>

namespace kestotools_tests {
using namespace kestotest;

class KestoToolsTest : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        run("update tbl_kesto_m set status = '1' where seq = 1");
    }
    void openNotice()
    {
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    }
    void keys(const QKeySequence& seq)
    {
        QApplication::setActiveWindow(f);
        UiTestUtil::flushEvents();
        const QKeyCombination c = seq[0];
        QTest::keyClick(ctl<DataGrid>("DBGridEh2"), c.key(), c.keyboardModifiers());
        UiTestUtil::flushEvents();
    }
};

TEST_F(KestoToolsTest, CommandsOnEveryNoticeAndRenamingCheckNoRight)
{
    run("update tbl_kesto_rwo set sqty = 999 where seq = 2");
    run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, status, exfty, extm) values (1, 1, 'K-A', '6', '2026-12-10', "
        "'10:30:00')");
    struct Case { const char* keys; QString check; QString before, after; };
    const Case cases[] = {
        {"Alt+S", "select sqty from tbl_kesto_rwo where seq = 2", "999", "0"},
        {"Alt+F9", "select coalesce(cast(actdt as varchar(10)), '-') from tbl_kesto_voyage_m where seq = 1", "-",
         "2026-12-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(value(c.check).toString(), c.before);
        signOnWith({});
        openNotice();
        MessageService::clear();
        keys(QKeySequence(QLatin1String(c.keys)));
        EXPECT_EQ(value(c.check).toString(), c.after);
        EXPECT_FALSE(MessageService::texts().contains(QStringLiteral("You have no right!")));
        UiTestUtil::closeAllForms();
    }
    // Renaming by a user without rights: nothing on an empty answer, refused for a taken number.
    signOnWith({});
    openNotice();
    struct Rename { QString answer; QString kesto; bool error; };
    for (const Rename& r : {Rename{QString(), "K-A", false}, Rename{"K-B", "K-A", true}, Rename{"K-NEW", "K-NEW", false}}) {
        SCOPED_TRACE(r.answer.toStdString());
        MessageService::clear();
        MessageService::pushText(r.answer);
        keys(QKeySequence(QStringLiteral("Alt+U")));
        EXPECT_EQ(MessageService::records().first().caption, QStringLiteral("Change Kesto #"));
        EXPECT_EQ(value("select kesto from tbl_kesto_m where seq = 1").toString(), r.kesto);
        EXPECT_EQ(MessageService::last().kind == MessageRecord::Error, r.error);
    }
}

TEST_F(KestoToolsTest, ActualDatesNeverOverwriteASetOne)
{
    signOnWith({QStringLiteral("r58")});
    struct Row { int seq1; const char* status; const char* actdt; const char* acttm; const char* wantDt; const char* wantTm; };
    const Row rows[] = {
        {1, "6", nullptr, nullptr, "2026-12-10", "10:30:00"},
        {2, "6", "2026-12-12", "08:00:00", "2026-12-12", "08:00:00"},
        {3, "5", nullptr, nullptr, "-", "-"},
    };
    for (const Row& r : rows)
        run("insert into tbl_kesto_voyage_m (seq, seq1, status, exfty, extm, actdt, acttm) values (1, :x1, :x2, "
            "'2026-12-10', '10:30:00', :x3, :x4)",
            {r.seq1, QLatin1String(r.status), r.actdt ? QVariant(QLatin1String(r.actdt)) : QVariant(),
             r.acttm ? QVariant(QLatin1String(r.acttm)) : QVariant()});
    openNotice();
    keys(QKeySequence(QStringLiteral("Alt+F9")));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seq1);
        const QVariant dt = value("select actdt from tbl_kesto_voyage_m where seq = 1 and seq1 = :x1", {r.seq1});
        const QVariant tm = value("select acttm from tbl_kesto_voyage_m where seq = 1 and seq1 = :x1", {r.seq1});
        EXPECT_EQ(dt.isNull() ? QStringLiteral("-") : dt.toDate().toString(QStringLiteral("yyyy-MM-dd")), QLatin1String(r.wantDt));
        EXPECT_EQ(tm.isNull() ? QStringLiteral("-") : tm.toTime().toString(QStringLiteral("hh:mm:ss")), QLatin1String(r.wantTm));
    }
}

// "Export to Excel" of the outstanding-RWO grid writes every row with the
// grid's titles (an .xls name is written as .xlsx) and says "succeeded!";
// a cancelled dialog writes nothing and says nothing.
TEST_F(KestoToolsTest, OutstandingGridExportsEveryRowWithItsTitles)
{
    run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant, cstyle, fdt, exfty, ddt) "
        "values ('SO2', 1, 'CUS0P1', 'W9', 'R9', '02', 80, 'SL', 'O''NEIL', '2026-11-03', '2026-12-11', '2026-12-21')");
    run("insert into tbl_erpsopo (sopno, ordline, j_no, pono) values ('SO2', 1, 'CUS0P1', 'PO-9')");
    signOnWith({});
    open();
    ctl<QComboBox>("ComboBox1")->setEditText(QStringLiteral("SL"));
    UiTestUtil::flushEvents();
    ASSERT_EQ(f->Query4->RecordCount(), 2);
    auto* grid = ctl<DataGrid>("DBGridEh1");
    QAction* item = grid->findChild<QAction*>(QStringLiteral("ExporttoExcel1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("Export to Excel"));
    EXPECT_TRUE(grid->actions().contains(item));

    const QString base = TestDb::workDir() + QStringLiteral("/outstanding-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(base + QStringLiteral(".xlsx"));
    MessageService::clear();
    MessageService::pushText(QString());   // cancelled
    item->trigger();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".xlsx")));
    EXPECT_FALSE(MessageService::texts().contains(QStringLiteral("succeeded!")));

    MessageService::pushText(base + QStringLiteral(".xls"));
    item->trigger();
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("succeeded!"));
    XlsxReadBack x;
    QString err;
    ASSERT_TRUE(x.load(base + QStringLiteral(".xlsx"), &err)) << err.toStdString();
    QStringList head;
    for (const char* c : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1", "I1", "J1", "K1"})
        head << x.text(QString::fromLatin1(c));
    EXPECT_EQ(head, (QStringList{"Project No", "Work Order", "Cust PO#", "CWO", "Cust Style", "Clr Code", "FW Start Date",
                                 "Ex-fty Date", "Del. Date", "RWO QTY", "O/S QTY"}));
    // The rows in the grid's order; the footer sums the quantities.
    QStringList rows;
    for (int r = 2; r <= 3; ++r)
        rows << QStringList{x.text(QStringLiteral("A%1").arg(r)), x.text(QStringLiteral("C%1").arg(r)),
                            x.text(QStringLiteral("E%1").arg(r)), x.text(QStringLiteral("J%1").arg(r)),
                            x.text(QStringLiteral("K%1").arg(r))}
                    .join(QLatin1Char('|'));
    EXPECT_EQ(rows, (QStringList{"CUS0P1|PO-9|O'NEIL|80|80", "CUS1P1||ST-1|500|500"}));
    EXPECT_EQ(x.text(QStringLiteral("J4")), QStringLiteral("580"));
    EXPECT_EQ(x.text(QStringLiteral("K4")), QStringLiteral("580"));
}

TEST_F(KestoToolsTest, InspectionPrintAndEnquiryOpenWithoutAWord)
{
    signOnWith({QStringLiteral("r58")});
    openNotice();
    // The inspection print of a notice without packing lines prints nothing
    // and says nothing.
    MessageService::clear();
    Report::clearRedirectedFiles();
    keys(QKeySequence(QStringLiteral("Ctrl+Alt+B")));
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    // The enquiry is built: F11 opens it without a word.
    MessageService::clear();
    keys(QKeySequence(QStringLiteral("F11")));
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_TRUE(FormRegistry::current(QStringLiteral("Tfrmkestoqty_enq")));
    // The commands with no action say nothing.
    for (const char* k : {"Ctrl+Alt+V", "Ctrl+Alt+S", "Ctrl+Shift+C"}) {
        MessageService::clear();
        keys(QKeySequence(QLatin1String(k)));
        EXPECT_EQ(MessageService::count(), 0) << k;
    }
}

} // namespace kestotools_tests
