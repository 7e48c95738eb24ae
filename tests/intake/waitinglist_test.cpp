// The waiting list (TfrmRWO) through its controls: opening, the filter,
// "Complete Project" with its right, and the import from the context menu.
#include "tests/intake/intakefixture.h"

#include "app/session/session.h"
#include "board/intake/TfrmRWO.h"
#include "board/intake/waitinglist.h"
#include "platform/ui/datagrid.h"

#include "platform/data/sitesettings.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QComboBox>
#include <QLineEdit>

using namespace intaketest;

namespace {
struct Line { const char* plant; const char* j_no; const char* rwo; int rqty; const char* flag1; };
}

class WaitingListTest : public IntakeTest {
protected:
    void SetUp() override
    {
        IntakeTest::SetUp();
        CurrentSession().userId = "ADMIN";
        const Line lines[] = {
            {"SL", "ABCD1", "1/2", 10, "0"}, {"SL", "ABCDE", "2/2", 20, "0"}, {"CL", "ABCD2", "1/1", 30, "0"},
            {"SL", "ABCD1", "1/1P", 5, "0"},       // a PPWS sample line
            {"SL", "XYZW1", "1/1", 40, "0"},
            {"SL", "XYZW2", "1/1", 0, "0"},        // nothing left
            {"SL", "XYZW3", "1/1", 50, "1"},       // gone from the source
        };
        for (const Line& l : lines)
            run("insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, rwo, acol, qty, rqty, iqty, tplant, flag1) "
                "values ('SO1', 1, :x1, :x6, 'W1', :x2, 'BLK', 60, :x3, 0, :x4, :x5)",
                {l.j_no, l.rwo, l.rqty, l.plant, l.flag1, QString(l.j_no).left(4)});
    }
    void TearDown() override
    {
        CurrentSession().userId.clear();
        IntakeTest::TearDown();
    }
    TfrmRWO* open()
    {
        frmRWO = new TfrmRWO;
        frmRWO->show();
        UiTestUtil::flushEvents();
        return frmRWO.get();
    }
    QStringList listed(TfrmRWO* f)
    {
        QStringList out;
        ClientDataSet* ds = f->tblsop;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName("j_no")->AsString() + " " + ds->FieldByName("rwo")->AsString();
        out.sort();
        return out;
    }
};

TEST_F(WaitingListTest, OpeningAndFilter)
{
    TfrmRWO* f = open();
    EXPECT_EQ(listed(f), QStringList({"ABCD1 1/1P", "ABCD1 1/2", "ABCD2 1/1", "ABCDE 2/2", "XYZW1 1/1"}));
    EXPECT_EQ(value("select iqty from tbl_sop where j_no = 'ABCDE'").toInt(), 40);
    auto* project = f->findChild<QLineEdit*>("Edit3");
    auto* plant = f->findChild<QComboBox*>("ComboBox2");
    struct Case { const char* project; const char* plant; QStringList rows; };
    const Case cases[] = {
        {"", "ALL", {"ABCD1 1/2", "ABCD2 1/1", "ABCDE 2/2", "XYZW1 1/1"}},
        {"ABCD", "ALL", {"ABCD1 1/2", "ABCD2 1/1", "ABCDE 2/2"}},
        {"ABCD", "SL", {"ABCD1 1/2", "ABCDE 2/2"}},
        {"", "", {"ABCD1 1/2", "ABCD2 1/1", "ABCDE 2/2", "XYZW1 1/1"}},
        {"", "CL", {"ABCD2 1/1"}},
        {"AB'CD", "ALL", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project + std::string("/") + c.plant);
        project->setText(c.project);
        plant->setEditText(c.plant);
        f->SpeedButton5Click();
        EXPECT_EQ(listed(f), c.rows);
    }
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(WaitingListTest, CompleteProjectNeedsTheRightAndAnOk)
{
    struct Case { int right; int answer; bool done; };
    const Case cases[] = {{1, mrCancel, false}, {0, mrOk, false}, {1, mrOk, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right * 10 + c.answer);
        run("update tbluser set r38 = :x1 where usr = 'ADMIN'", {c.right});
        TfrmRWO* f = open();
        EXPECT_EQ(f->CompleteProject1->isVisible(), c.right == 1);
        f->tblsop->First();      // ABCD1 (1/1P or 1/2): the project's every row
        while (f->tblsop->FieldByName("j_no")->AsString() != "ABCD1")
            f->tblsop->Next();
        MessageService::clear();
        MessageService::pushAnswer(c.answer);
        f->CompleteProject1->trigger();
        EXPECT_EQ(value("select sum(rqty) from tbl_sop where j_no = 'ABCD1'").toInt(), c.done ? 0 : 15);
        EXPECT_EQ(value("select count(*) from tbl_erpcmpsop where j_no = 'ABCD1'").toInt(), c.done ? 1 : 0);
        EXPECT_EQ(value("select sum(rqty) from tbl_sop where j_no = 'ABCDE'").toInt(), 20);
        f->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(WaitingListTest, ImportFromTheMenu)
{
    TfrmRWO* f = open();
    f->GetdatafromRWO1->trigger();
    EXPECT_EQ(MessageService::last().text, "Pls input a project #!");

    RwoRow r;
    r.project = "DADU0801";
    addRwo(r);
    f->findChild<QLineEdit*>("Edit3")->setText("DADU0801");
    MessageService::clear();
    f->GetdatafromRWO1->trigger();
    EXPECT_EQ(MessageService::last().text, "OK!");
    EXPECT_EQ(value("select rqty from tbl_sop where j_no = 'DADU0801'").toInt(), 100);

    // A bad row: the error box names it, no "OK!", nothing changed.
    RwoRow bad = r;
    bad.rwo = "7";
    bad.bulk = 5;
    addRwo(bad);
    MessageService::clear();
    f->GetdatafromRWO1->trigger();
    EXPECT_TRUE(MessageService::last().text.contains("RWO \"7\"")) << MessageService::last().text.toStdString();
    EXPECT_FALSE(MessageService::texts().contains("OK!"));
    EXPECT_EQ(value("select count(*) from tbl_sop where j_no = 'DADU0801'").toInt(), 1);
}

TEST_F(WaitingListTest, CoveredGridColoursByDeliveryDate)
{
    const QDate today(2027, 3, 1);
    struct Case { int days; const char* cwo; QColor colour; };
    const Case cases[] = {
        {400, "01", Qt::red},     // a WO suffix: red however far
        {29, "", Qt::red},       {30, "", QColor(128, 0, 128)}, {59, "", QColor(128, 0, 128)},
        {60, "", Qt::darkGreen}, {89, "", Qt::darkGreen},       {90, "", Qt::black},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaitingList::deliveryColour(today.addDays(c.days), c.cwo, today), c.colour) << c.days << c.cwo;

    // The grid asks the rule for every cell of a row with an SO number and a delivery date.
    run("update tbl_sop set ddt = :x1, cwo = '' where j_no = 'ABCDE'", {QDate::currentDate().addDays(45)});
    TfrmRWO* f = open();
    auto* g = f->findChild<DataGrid*>("DBGridEh1");
    ASSERT_TRUE(g);
    for (int r = 0; r < f->tblsop->RecordCount(); ++r) {
        if (g->cellText(r, g->column(QStringLiteral("j_no")).index()) != "ABCDE")
            continue;
        EXPECT_EQ(g->cellParams(r, g->column(QStringLiteral("qty")).index()).foreground, QColor(128, 0, 128));
    }
}

// The RWO print program starts from its command line in merovan.ini with the
// row's project, SO line and RWO as arguments; without one the user is told.
TEST_F(WaitingListTest, RwoPrintProgramFromTheSettings)
{
    TfrmRWO* f = open();
    auto* g = f->findChild<DataGrid*>("DBGridEh1");
    ASSERT_TRUE(g);
    f->tblsop->First();
    while (f->tblsop->FieldByName("j_no")->AsString() != "ABCDE")
        f->tblsop->Next();
    bool handled = false;
    g->column(QStringLiteral("rwo")).OnEditButtonClick(g->column(QStringLiteral("rwo")), handled);
    EXPECT_TRUE(MessageService::last().text.contains("programs/rwo_print")) << MessageService::last().text.toStdString();

    const QString out = dir() + "/rwoprint.txt";
    QFile script(dir() + "/rwoprint.sh");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("echo \"$*\" > %1.part && mv %1.part %1\n").arg(out).toUtf8());
    script.close();
    SiteSettings::instance().setValue("programs/rwo_print", "/bin/sh " + script.fileName());
    g->column(QStringLiteral("rwo")).OnEditButtonClick(g->column(QStringLiteral("rwo")), handled);
    QFile file(out);
    QDeadlineTimer deadline(10000);
    while (!file.exists() && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).trimmed(), "P1 ABCDE 1 2/2 embedded");
}
