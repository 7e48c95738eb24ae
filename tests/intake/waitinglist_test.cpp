// The waiting list (TfrmRWO) through its controls: opening, the filter,
// "Complete Project" with its right, and the import from the context menu.
#include "tests/intake/intakefixture.h"

#include "app/session/session.h"
#include "board/intake/TfrmRWO.h"
#include "board/intake/orderimport.h"
#include "board/intake/waitinglist.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/awaitedforms.h"

#include "platform/data/sitesettings.h"
#include "tests/common/xlsxreader.h"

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

// "Complete Project" is offered to every user and reads no right; only the
// question's OK takes the project off the list.
TEST_F(WaitingListTest, CompleteProjectForEveryUserAfterAnOk)
{
    struct Case { const char* user; int answer; bool done; };
    const Case cases[] = {{"ADMIN", mrCancel, false}, {"PLANNER", mrOk, true}, {"GUEST", mrOk, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        run("delete from tbl_erpcmpsop");
        run("update tbl_sop set rqty = case rwo when '1/2' then 10 else 5 end where j_no = 'ABCD1'");
        CurrentSession().userId = QString::fromLatin1(c.user);
        TfrmRWO* f = open();
        EXPECT_TRUE(f->CompleteProject1->isVisible());
        f->tblsop->First();      // ABCD1 (1/1P or 1/2): the project's every row
        while (f->tblsop->FieldByName("j_no")->AsString() != "ABCD1")
            f->tblsop->Next();
        MessageService::clear();
        MessageService::pushAnswer(c.answer);
        f->CompleteProject1->trigger();
        EXPECT_EQ(MessageService::records().value(0).caption, "Confirmation");
        EXPECT_FALSE(MessageService::texts().contains("You have no right!"));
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

// The hidden controls stay hidden; the flag explanation of the process column
// opens Tfrmflag by its class name, which says it is not built yet.
TEST_F(WaitingListTest, HiddenControlsAndFlagExplanation)
{
    AwaitedForms::add({"Tfrmflag", "Flag Explanation"});   // as the board's registration declares it
    TfrmRWO* f = open();
    for (const char* name : {"BitBtn2", "SpeedButton1", "Label4", "SpeedButton5", "ComboBox1"}) {
        auto* c = f->findChild<QWidget*>(name);
        ASSERT_TRUE(c) << name;
        EXPECT_FALSE(c->isVisible()) << name;
    }
    MessageService::clear();
    f->cxGrid1DBTableView1Column2HeaderClick();
    EXPECT_EQ(MessageService::last().text, "Flag Explanation - not built yet");
    auto* g = f->findChild<DataGrid*>("DBGridEh1");
    MessageService::clear();
    g->OnTitleClick(*g, g->column(QStringLiteral("stat")));
    EXPECT_EQ(MessageService::last().text, "Flag Explanation - not built yet");
}

// "WO not yet create RWO": the copied work orders without a CWO of capacity
// planning, delivered from June 2014, without ESSE / SPLE projects and status 8,
// summed per SO line, WO and colour, written to a workbook.
TEST_F(WaitingListTest, WorkOrdersWithoutRwoToAWorkbook)
{
    TfrmRWO* f = open();
    const QString file = dir() + "/wo_without_rwo.xlsx";
    // Nothing to list: no dialog.
    MessageService::clear();
    f->BitBtn2Click();
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_FALSE(QFile::exists(file));

    struct Wo { const char* so; const char* j_no; const char* wo; const char* acol; const char* ddt; const char* stat; int qty; };
    const Wo wos[] = {
        {"SO7", "DADU0701", "W701", "BLK", "2027-05-01", "2", 100},
        {"SO7", "DADU0701", "W701", "BLK", "2027-05-01", "2", 20},   // summed with the line above
        {"SO6", "CRTE0601", "W601", "RED", "2027-04-01", "1", 70},
        {"SO8", "DADU0801", "W801", "BLK", "2027-05-01", "2", 30},   // has a CWO
        {"SO9", "ESSE0901", "W901", "BLK", "2027-05-01", "2", 30},   // customer ESSE
        {"SO5", "SPLE0501", "W501", "BLK", "2027-05-01", "2", 30},   // customer SPLE
        {"SO4", "DADU0401", "W401", "BLK", "2027-05-01", "8", 30},   // status 8
        {"SO3", "DADU0301", "W301", "BLK", "2014-05-31", "2", 30},   // delivered before June 2014
    };
    for (const Wo& w : wos) {
        run("insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, flag1, stat, j2_job) "
            "values (:x1, 1, :x2, :x3, :x4, :x5, '0', :x6, :x7)",
            {w.so, w.j_no, w.acol, w.qty, QDate::fromString(w.ddt, Qt::ISODate), w.stat, w.wo});
        run("update or insert into tbl_erpsop (sopno, ordline, j_no, acol, ddt) values (:x1, 1, :x2, :x3, :x4) "
            "matching (sopno, ordline, acol)",
            {w.so, w.j_no, w.acol, QDate::fromString(w.ddt, Qt::ISODate)});
    }
    run("insert into tbl_cap_erprwo (j_no, j2_job, acol, rwo) values ('DADU0801', 'W801', 'BLK', '1/1')");

    // Cancelled dialog: no file.
    MessageService::clear();
    MessageService::pushText(QString());
    f->BitBtn2Click();
    EXPECT_EQ(MessageService::count(), 1);
    EXPECT_FALSE(QFile::exists(file));

    MessageService::pushText(file);
    f->BitBtn2Click();
    XlsxReadBack x;
    QString err;
    ASSERT_TRUE(x.load(file, &err)) << err.toStdString();
    const QStringList header{"SO #", "Project #", "SO Line", "WO #", "Delivery Date", "Color Code", "QTY"};
    const char* cols = "ABCDEFG";
    for (int i = 0; i < header.size(); ++i) {
        EXPECT_EQ(x.text(QString(cols[i]) + "1").toUpper(), header[i].toUpper());
        EXPECT_TRUE(x.style(QString(cols[i]) + "1").bold);
    }
    struct Want { const char* so; const char* wo; const char* qty; };
    const Want rows[] = {{"SO6", "W601", "70"}, {"SO7", "W701", "120"}};
    EXPECT_EQ(x.maxRow(), 3);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(x.text(QString("A%1").arg(r + 2)), rows[r].so);
        EXPECT_EQ(x.text(QString("D%1").arg(r + 2)), rows[r].wo);
        EXPECT_EQ(x.text(QString("G%1").arg(r + 2)), rows[r].qty);
    }
}

// The older confirm step: a posted row is applied; when the apply fails the
// row is written by its key, a marked row without a line taking the line box's.
TEST_F(WaitingListTest, OlderConfirmStepWritesThePostedRow)
{
    run("insert into tblline (pline, tplant, tshop, lactive) values ('L0A', 'SL', '3A', 1)");
    TfrmRWO* f = open();
    auto* lines = f->findChild<QComboBox*>("ComboBox1");
    ASSERT_TRUE(lines);
    lines->setCurrentText("L0A");
    ASSERT_EQ(lines->currentText(), "L0A");
    auto toRow = [&](const char* project, const char* rwo) {
        for (f->tblsop->First(); !f->tblsop->Eof(); f->tblsop->Next())
            if (f->tblsop->FieldByName("j_no")->AsString() == project && f->tblsop->FieldByName("rwo")->AsString() == rwo)
                return true;
        return false;
    };
    struct Case { bool applyFails; int sel; const char* pline; const char* stored; };
    const Case cases[] = {
        {false, 1, "", ""},        // applied as posted
        {true, 1, "", "L0A"},      // written by key: the line box's line
        {true, 0, "", ""},
        {true, 1, "L0B", "L0B"},
    };
    const QDate fdt(2027, 2, 3);
    const QDateTime exfty(QDate(2027, 4, 5), QTime(0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.applyFails) + c.pline + std::to_string(c.sel));
        run("update tbl_sop set sel = null, pline = null, fdt = null, exfty = null where j_no = 'XYZW1'");
        f->tblsop->KeyFields = c.applyFails ? QStringList{"nosuchcolumn"} : QStringList{};
        ASSERT_TRUE(toRow("XYZW1", "1/1"));
        f->tblsop->Edit();
        f->tblsop->FieldByName("sel")->setAsInteger(c.sel);
        f->tblsop->FieldByName("pline")->setAsString(c.pline);
        f->tblsop->FieldByName("fdt")->setValue(fdt);
        f->tblsop->FieldByName("exfty")->setValue(exfty);
        MessageService::clear();
        f->SpeedButton1Click();
        const auto r = rows("select sel, coalesce(pline, '') as pline, fdt, exfty from tbl_sop where j_no = 'XYZW1'");
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0]["sel"].toInt(), c.sel);
        EXPECT_EQ(r[0]["pline"].toString(), c.stored);
        EXPECT_EQ(r[0]["fdt"].toDate(), fdt);
        EXPECT_EQ(r[0]["exfty"].toDateTime(), exfty);
        EXPECT_EQ(value("select count(*) from tbl_sop where fdt is not null and sopno = 'SO1'").toInt(), 1);
    }
}

// The maker database's demo RWO lines, imported as a new demo database's first
// start does, are on the waiting list: the FCL rule for RAZI only, the plant
// and placeholder dates of RWO II, the PPWS samples in their own list.
TEST_F(WaitingListTest, DemoProjectsImportedAtFirstStartAreListed)
{
    EXPECT_EQ(OrderImport::importAllProjects(),
              QStringList({"view_woc_rwo:CRTE0106", "view_woc_rwo:DADU0105", "view_woc_rwo:RAZI0101",
                           "view_woc_rwo:RAZI0104", "view_woc_rwoii:CRTE0103", "view_woc_rwo_ppws:DADU0102"}));
    struct Want { const char* table; const char* j_no; const char* wo; const char* acol; const char* rwo; int qty;
                  const char* tplant; const char* exfty; const char* appdt; };
    const Want want[] = {
        {"tbl_sop", "CRTE0103", "W260301", "WHT", "1/1", 2100, "CL", "2027-04-20", "1988-08-08"},
        {"tbl_sop", "RAZI0101", "W260101", "BLK", "1/2", 1420, "SL", "2027-03-12", "2027-01-09"},
        {"tbl_sop", "RAZI0101", "W260101", "BLK", "2/2", 700, "SL", "2027-04-09", "2027-01-09"},
        {"tbl_sop", "RAZI0101", "W260102", "NAV", "1/1", 450, "SL", "2027-04-04", ""},
        {"tbl_sop_ppws", "DADU0102", "W260201", "RED", "1/1P", 24, "", "2027-03-10", ""},   // no SO copy: no plant
    };
    for (const Want& w : want) {
        SCOPED_TRACE(std::string(w.j_no) + " " + w.rwo);
        const auto r = rows(QString("select * from %1 where j_no = :x1 and j2_job = :x2 and acol = :x3 and rwo = :x4")
                                .arg(w.table), {w.j_no, w.wo, w.acol, w.rwo});
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0]["qty"].toInt(), w.qty);
        EXPECT_EQ(r[0]["rqty"].toInt(), w.qty);
        EXPECT_EQ(r[0]["flag1"].toString(), "0");
        EXPECT_EQ(r[0]["tplant"].toString(), w.tplant);
        EXPECT_EQ(r[0]["exfty"].toDateTime().date().toString(Qt::ISODate), w.exfty);
        EXPECT_EQ(r[0]["appdt"].toDate().toString(Qt::ISODate), w.appdt);
    }
    TfrmRWO* f = open();
    QStringList demo;
    QMap<QString, int> projection;   // the sales projection's demo lines, one RWO each
    for (const QString& l : listed(f)) {
        if (l.startsWith("RAZI0104") || l.startsWith("CRTE0106") || l.startsWith("DADU0105"))
            ++projection[l];
        else if (l.startsWith("RAZI") || l.startsWith("CRTE"))
            demo << l;
    }
    EXPECT_EQ(demo, QStringList({"CRTE0103 1/1", "RAZI0101 1/1", "RAZI0101 1/2", "RAZI0101 2/2"}));
    EXPECT_EQ(projection, (QMap<QString, int>{{"CRTE0106 1/1", 13}, {"DADU0105 1/1", 13}, {"RAZI0104 1/1", 14}}));
}
