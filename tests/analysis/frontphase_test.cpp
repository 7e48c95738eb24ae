// Front-phase team schedules and core tech: the team rows the server
// generates and keeps, the schedule form's OK, save, lock, prints, hidden
// delete and export, the daily output window, the platform host's QN report
// (a recording stand-in host), and the core-tech days, rows, scheduling and
// reports.
#include "tests/analysis/analysisformtest.h"
#include "tests/common/gridtyping.h"
#include "tests/common/xlsxreader.h"

#include "analysis/frontphase/Tfrmcoretech.h"
#include "analysis/frontphase/Tfrmcoretech_reports.h"
#include "analysis/frontphase/Tfrmcoretechschedule.h"
#include "analysis/frontphase/Tfrmotherqn.h"
#include "analysis/frontphase/Tfrmotherqn_detail.h"
#include "analysis/frontphase/frontphase.h"
#include "app/analysis/analysisopen.h"
#include "board/launch/platformlaunch.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace frontphase_tests {
namespace {

const QDate kToday = QDate::currentDate();
const QString kStrap = QStringLiteral("PP - Strap Making Team");

// Presses a button of the form at its position, as a user does.
void press(QWidget* form, const char* name)
{
    auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    UiTestUtil::flushEvents();
}

// Replaces the text of a line edit by typing.
void typeInto(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    UiTestUtil::flushEvents();
}

QString sqlDate(const QDate& d) { return QStringLiteral("'") + d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("'"); }

} // namespace

class FrontPhase : public AnalysisFormTest {
protected:
    void SetUp() override
    {
        AnalysisFormTest::SetUp();
        for (const char* t : {"tblshedule_ws_detail", "tblshedule_ws", "tbl_coretech_d"})
            RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
    // A QN on the board: the required columns, then `assignments`.
    static void qn(const QString& line, int seq, const QString& assignments)
    {
        RunSql("insert into tblshedule (pline, seq, sopno, ordline, acol, yzh) values (:x1, :x2, 'SO1', 1, '01', 0)", {line, seq});
        RunSql(QStringLiteral("update tblshedule set %1 where pline = :x1 and seq = :x2").arg(assignments), {line, seq});
    }
    // A working line day with `ps` plannable sections.
    static void day(const QString& line, const QDate& d, double ps)
    {
        RunSql("insert into week52 (line, date1, lactive, tshop, tplant, arr_ky) values (:x1, :x2, 1, '3A', 'SL', :x3)", {line, d, ps});
    }
    static QVariant value(const QString& sql, const QVariantList& v = {}) { return SqlValue(sql, v); }
    Tfrmotherqn* openTeam(const QString& caption = kStrap)
    {
        auto* f = qobject_cast<Tfrmotherqn*>(OpenFrontPhaseTeam(caption));
        settle();
        return f;
    }
    // The team form listing factory `fty` after OK.
    Tfrmotherqn* listed(const QString& fty)
    {
        Tfrmotherqn* f = openTeam();
        if (!f) return nullptr;
        typeInto(f->findChild<QLineEdit*>(QStringLiteral("Edit6")), fty);
        press(f, "SpeedButton1");
        return f;
    }
    // Rows of tblshedule_ws of the fixture plant, "pline/seq|…" by the given columns.
    QStringList teamRows(const QString& cols) { return rows("select pline || '/' || seq, " + cols + " from tblshedule_ws where tplant = 'ZF' order by pline, seq"); }
};

// The rows a generation leaves: only open QNs of the plant with a front-phase
// SAH that start no earlier than 30 days ago; the QN's default team dates,
// the PS of the T2 day, the RWO dates, SAH and total SAH; new rows unlocked.
TEST_F(FrontPhase, GenerationTakesTheQnsThatCount)
{
    const QDate k = kToday.addDays(3), w = kToday.addDays(5);
    day("ZFA", w, 18);
    struct Case {
        const char* line;
        int seq;
        QString cols;
        bool listed;
    };
    const QString dates = QStringLiteral(", pf_ksrq = %1, pf_wcrq = %2").arg(sqlDate(k), sqlDate(w));
    const Case cases[] = {
        {"ZFA", 1, "tplant = 'ZF', pfsah = 0.1, scqty = 500, cfksrq = current_date + 10, plan_date = current_date + 1, cplan = current_date + 2, tzlcrq = current_date + 20" + dates, true},
        {"ZFA", 2, "tplant = 'ZF', pfsah = 0.2, scqty = 100, cfksrq = current_date - 30, plan_date = current_date + 1, dt3 = current_date + 25, tzlcrq = current_date + 20" + dates, true},
        {"ZFA", 3, "tplant = 'ZF', pfsah = 0.1, cfksrq = current_date - 31" + dates, false},   // started too long ago
        {"ZFA", 4, "tplant = 'ZF', pfsah = 0, cfksrq = current_date" + dates, false},          // no front-phase SAH
        {"ZFA", 5, "tplant = 'ZF', pfsah = null, cfksrq = current_date" + dates, false},
        {"ZFA", 6, "tplant = 'ZF', pfsah = 0.1, cfksrq = current_date, yzh = 1" + dates, false},   // finished
        {"ZFA", 7, "tplant = 'ZG', pfsah = 0.1, cfksrq = current_date" + dates, false},          // another plant
        {"ZFA", 8, "tplant = 'ZF', pfsah = 0.1, cfksrq = null" + dates, false},
    };
    for (const Case& c : cases) qn(QString::fromLatin1(c.line), c.seq, c.cols);
    RunSql("execute procedure sp_genqn4pp_fews('ZF', 'Strap Making Team')");
    RunSql("execute procedure sp_genqn4pp_fews('ZF', '')");   // no team: nothing
    const QString kd = k.toString(QStringLiteral("yyyy-MM-dd")), wd = w.toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(teamRows("ws, ws_ksrq, ws_ksjs, ws_wcrq, ws_wcjs, rwo_lwsd, rwo_t3d, tmu_o, tsah, lck"),
              (QStringList{"ZFA/1|Strap Making Team|" + kd + "|0|" + wd + "|18|" + kToday.addDays(2).toString("yyyy-MM-dd") + "|" +
                               kToday.addDays(20).toString("yyyy-MM-dd") + "|0.1|50|0",
                           "ZFA/2|Strap Making Team|" + kd + "|0|" + wd + "|18|" + kToday.addDays(1).toString("yyyy-MM-dd") + "|" +
                               kToday.addDays(25).toString("yyyy-MM-dd") + "|0.2|20|0"}));
    // run again: the same rows
    RunSql("execute procedure sp_genqn4pp_fews('ZF', 'Strap Making Team')");
    EXPECT_EQ(value("select count(*) from tblshedule_ws where tplant = 'ZF'").toInt(), 2);
}

// Clearing removes only rows nobody typed into.
TEST_F(FrontPhase, ClearingKeepsTypedRows)
{
    struct Case {
        int seq;
        const char* typed;
        bool kept;
    };
    const Case cases[] = {{1, "", false},
                          {2, "ws_aksrq = current_date", true},
                          {3, "ws_awcrq = current_date", true},
                          {4, "lck = 1", true},
                          {5, "lck = 0", false},
                          {6, "lck = null", false}};
    for (const Case& c : cases) {
        RunSql("insert into tblshedule_ws (pline, seq, ws, sopno, ordline, acol, tplant) values ('ZFA', :x1, 'Strap Making Team', 'S', 1, '01', 'ZF')",
               {c.seq});
        if (*c.typed)
            RunSql(QStringLiteral("update tblshedule_ws set %1 where seq = :x1").arg(QLatin1String(c.typed)), {c.seq});
    }
    RunSql("execute procedure sp_clearshedule_ws");
    for (const Case& c : cases)
        EXPECT_EQ(value("select count(*) from tblshedule_ws where seq = :x1", {c.seq}).toInt(), c.kept ? 1 : 0) << c.seq;
}

// The entries of the main window: the team caption in the disabled box and
// the caption, the list empty until OK; another team's entry reuses the form.
TEST_F(FrontPhase, TeamEntriesSetTheCaption)
{
    Tfrmotherqn* f = openTeam(QStringLiteral("PP - Front Phase Bonding Team"));
    ASSERT_TRUE(f);
    auto* team = f->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    EXPECT_EQ(team->currentText(), "PP - Front Phase Bonding Team");
    EXPECT_FALSE(team->isEnabled());
    EXPECT_EQ(f->Caption(), "PP - Front Phase Bonding Team");
    EXPECT_EQ(f->teamName(), "Front Phase Bonding Team");
    EXPECT_EQ(openTeam(kStrap), f);
    EXPECT_EQ(f->Caption(), kStrap);
    EXPECT_FALSE(f->tblshedule->Active());
    const struct {
        const char* caption;
        const char* team;
    } names[] = {{"PP - Front Phase Stitching Team", "Front Phase Stitching Team"},
                 {"PP - Pad Print and Welding Team", "Pad Print and Welding Team"},
                 {"PP - Strap Making Team", "Strap Making Team"},
                 {"Bonding and Strap Making", "Front Phase Bonding Team"},   // the first match wins
                 {"PP - Sewing", ""}};
    for (const auto& n : names) EXPECT_EQ(FrontTeamName(QString::fromLatin1(n.caption)), n.team) << n.caption;
}

// OK lists the team's rows; a typed actual start date is saved, the row is
// locked, the QN moves 2 days, and the next OK keeps the typed date and shows
// the locked differences.
TEST_F(FrontPhase, OkKeepsTheActualDateAndShowsTheLockedDifference)
{
    qn("ZFA", 1, "tplant = 'ZF', pfsah = 0.1, scqty = 500, cfksrq = current_date + 10, pf_ksrq = current_date + 1, pf_wcrq = current_date + 4");
    Tfrmotherqn* f = listed("ZF");
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->tblshedule->Active());
    ASSERT_EQ(f->tblshedule->RecordCount(), 1);
    const QDate actual = kToday.addDays(2);
    GridTyping::typeCell(f->cxView1, 0, QStringLiteral("ws_aksrq"), actual.toString(QStringLiteral("yyyyMMdd")));
    press(f, "BitBtn2");
    EXPECT_EQ(value("select ws_aksrq from tblshedule_ws where pline = 'ZFA'").toDate(), actual);
    // lock: asked, then the default dates kept as locked
    MessageService::clear();
    press(f, "BitBtn3");
    EXPECT_EQ(MessageService::last().text, "Lock this record?");
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    EXPECT_EQ(rows("select lck, lckksrq, lckwcrq from tblshedule_ws where pline = 'ZFA'"),
              QStringList{"1|" + kToday.addDays(1).toString("yyyy-MM-dd") + "|" + kToday.addDays(4).toString("yyyy-MM-dd")});
    RunSql("update tblshedule set pf_ksrq = current_date + 3, pf_wcrq = current_date + 6 where pline = 'ZFA'");
    press(f, "SpeedButton1");
    ASSERT_EQ(f->tblshedule->RecordCount(), 1);
    EXPECT_EQ(f->tblshedule->FieldByName("ws_aksrq")->AsDate(), actual);
    EXPECT_EQ(f->tblshedule->FieldByName("ws_ksrq")->AsDate(), kToday.addDays(3));
    EXPECT_EQ(f->tblshedule->FieldByName("ksdiff")->AsInteger(), 2);
    EXPECT_EQ(f->tblshedule->FieldByName("wcdiff")->AsInteger(), 2);
    MessageService::clear();
    press(f, "BitBtn3");
    EXPECT_EQ(MessageService::last().text, "Already locked!");
}

// Lock: a new row asks (Cancel leaves it); a locked row and one without a lock
// value say "Already locked!".
TEST_F(FrontPhase, LockCases)
{
    qn("ZFA", 1, "tplant = 'ZF', pfsah = 0.1, cfksrq = current_date + 10, pf_ksrq = current_date + 1, pf_wcrq = current_date + 4");
    Tfrmotherqn* f = listed("ZF");
    ASSERT_TRUE(f);
    struct Case {
        const char* lck;
        const char* said;
        bool cancel;
        int after;
    };
    const Case cases[] = {{"0", "Lock this record?", true, 0}, {"1", "Already locked!", false, 1}, {"null", "Already locked!", false, -1}};
    for (const Case& c : cases) {
        RunSql(QStringLiteral("update tblshedule_ws set lck = %1 where pline = 'ZFA'").arg(QLatin1String(c.lck)));
        f->tblshedule->Refresh();
        MessageService::clear();
        if (c.cancel) MessageService::pushAnswer(mrCancel);
        press(f, "BitBtn3");
        EXPECT_EQ(MessageService::last().text, c.said) << c.lck;
        const QVariant now = value("select lck from tblshedule_ws where pline = 'ZFA'");
        EXPECT_EQ(now.isNull() ? -1 : now.toInt(), c.after) << c.lck;
    }
}

// An empty factory only tidies the table; the list stays as it was.
TEST_F(FrontPhase, OkWithoutFactoryOnlyClears)
{
    qn("ZFA", 1, "tplant = 'ZF', pfsah = 0.1, cfksrq = current_date + 10, pf_ksrq = current_date + 1, pf_wcrq = current_date + 4");
    Tfrmotherqn* f = listed("ZF");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->tblshedule->RecordCount(), 1);
    typeInto(f->findChild<QLineEdit*>(QStringLiteral("Edit6")), QString());
    press(f, "SpeedButton1");
    EXPECT_EQ(f->tblshedule->RecordCount(), 1);
    EXPECT_EQ(value("select count(*) from tblshedule_ws").toInt(), 0);
}

// The QN summary list: the team, factory and period in the header, a line per
// row and the total SAH; nothing printed for an empty list.
TEST_F(FrontPhase, QnSummaryListPrintsTheRowsAndTotalSah)
{
    qn("ZFA", 1, "tplant = 'ZF', pfsah = 0.1, scqty = 500, j_no = 'ZFJ1', fccs = '1/1', cfksrq = current_date + 10, pf_ksrq = current_date + 1, pf_wcrq = current_date + 4");
    qn("ZFA", 2, "tplant = 'ZF', pfsah = 0.25, scqty = 82, j_no = 'ZFJ2', fccs = '1/2u', cfksrq = current_date + 12, pf_ksrq = current_date + 2, pf_wcrq = current_date + 5");
    qn("ZFA", 3, "tplant = 'ZF', pfsah = 0.3, scqty = 100, j_no = 'ZFJ3', cfksrq = current_date + 12, pf_ksrq = current_date + 9, pf_wcrq = current_date + 12");
    Tfrmotherqn* f = listed("ZF");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->tblshedule->RecordCount(), 2) << "the third starts after the SW period";
    press(f, "BitBtn12");
    const QString pdf = lastPdfText();
    const QString period = "SW Start Date Period from: " + kToday.toString("yyyy/MM/dd");
    for (const QString& t : {QStringLiteral("QN Summary List"), QStringLiteral("[ PP - Strap Making Team ]"), QStringLiteral("Factory: ZF"),
                             QStringLiteral("ZFJ1"), QStringLiteral("ZFJ2"), QStringLiteral("1/2u"), QStringLiteral("Total SAH: - 70.50")})
        EXPECT_TRUE(pdf.simplified().contains(t)) << t.toStdString() << "\n" << pdf.toStdString();
    EXPECT_TRUE(pdf.simplified().contains(period)) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("ZFJ3"));
    // an empty list prints nothing
    typeInto(f->findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("NONE"));
    press(f, "SpeedButton1");
    const int printed = int(Report::redirectedFiles().size());
    press(f, "BitBtn12");
    EXPECT_EQ(int(Report::redirectedFiles().size()), printed);
}

// Ctrl+Alt+F exports the grid to the chosen workbook; Ctrl+Alt+D deletes every
// row of every factory and team without a question.
TEST_F(FrontPhase, HiddenExportAndDelete)
{
    qn("ZFA", 1, "tplant = 'ZF', pfsah = 0.1, scqty = 500, j_no = 'ZFJ1', fccs = '1/1', cfksrq = current_date + 10, pf_ksrq = current_date + 1, pf_wcrq = current_date + 4");
    RunSql("insert into tblshedule_ws (pline, seq, ws, sopno, ordline, acol, tplant, ws_aksrq) values ('ZFB', 1, 'Other', 'S', 1, '01', 'ZH', current_date)");
    Tfrmotherqn* f = listed("ZF");
    ASSERT_TRUE(f);
    QTemporaryDir dir;
    MessageService::pushText(dir.path() + QStringLiteral("/team.xls"));
    f->cxView1->setFocus();
    QTest::keyClick(f->cxView1, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    XlsxReadBack x;
    ASSERT_TRUE(x.load(dir.path() + QStringLiteral("/team.xlsx")));
    QStringList texts;
    for (const XlsxReadCell& c : x.cells) texts << c.text;
    for (const char* t : {"QN # Suffix", "Default SW Start Date", "ZFJ1", "Strap Making Team"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    MessageService::clear();
    QTest::keyClick(f->cxView1, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(value("select count(*) from tblshedule_ws").toInt(), 0);
    EXPECT_FALSE(f->tblshedule->Active());
}

// The daily output of a team QN: new rows numbered after the table's highest,
// saved with 0 / null / empty for what was left out, a saved row updated with
// a note holding an apostrophe, a row deleted after the question; the output
// report sums the QN's days.
TEST_F(FrontPhase, DailyOutputAndOutputReport)
{
    qn("ZFA", 1, "tplant = 'ZF', pfsah = 0.1, scqty = 500, j_no = 'ZFJ1', fccs = '1/1', cfksrq = current_date + 10, pf_ksrq = current_date + 1, pf_wcrq = current_date + 4");
    qn("ZFA", 2, "tplant = 'ZF', pfsah = 0.1, scqty = 300, j_no = 'ZFJ2', cfksrq = current_date + 10, pf_ksrq = current_date + 2, pf_wcrq = current_date + 4");
    // another team's row holds the highest number so far
    RunSql("insert into tblshedule_ws_detail (pline, seq, ws, dseq, dt, qty) values ('ZFX', 1, 'Other', 7, current_date, 5)");
    Tfrmotherqn* f = listed("ZF");
    ASSERT_TRUE(f);
    // no output yet: the output report prints nothing
    const int before = int(Report::redirectedFiles().size());
    press(f, "BitBtn1");
    EXPECT_EQ(int(Report::redirectedFiles().size()), before);

    ASSERT_TRUE(f->tblshedule->Locate("seq", 1));
    GridColumn& qtyCol = f->cxView1->column(QStringLiteral("scqty"));
    bool handled = false;
    qtyCol.OnEditButtonClick(qtyCol, handled);
    settle();
    Tfrmotherqn_detail* d = frmotherqn_detail;
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_EQ(d->Caption(), kStrap + " daily output");
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("DBText1"))->text(), "ZFJ1");
    press(d, "BitBtn1");   // AddNew
    GridTyping::typeCell(d->DBGridEh1, 0, QStringLiteral("qty"), QStringLiteral("120"));
    press(d, "BitBtn3");   // Save: no date, no note
    press(d, "BitBtn1");
    GridTyping::typeCell(d->DBGridEh1, 1, QStringLiteral("marks"), QStringLiteral("late cut"));
    press(d, "BitBtn3");   // no quantity
    EXPECT_EQ(rows("select dseq, dt, qty, marks from tblshedule_ws_detail where pline = 'ZFA' order by dseq"),
              (QStringList{"8||120|", "9||0|late cut"}));
    // the saved row updated through the text update, the apostrophe kept
    ASSERT_EQ(d->Query1->RecNo(), 2);
    ASSERT_EQ(d->Query1->FieldByName("dseq")->AsInteger(), 9);
    GridTyping::typeCell(d->DBGridEh1, 1, QStringLiteral("qty"), QStringLiteral("60"));
    GridTyping::typeCell(d->DBGridEh1, 1, QStringLiteral("marks"), QStringLiteral("O'Neil's lot"));
    press(d, "BitBtn3");
    EXPECT_EQ(rows("select qty, marks from tblshedule_ws_detail where dseq = 9"), QStringList{"60|O'Neil's lot"});
    EXPECT_EQ(d->DBGridEh1->column(QStringLiteral("qty")).footerText(), "180");
    // moving to another QN in the schedule does not change the window's QN
    ASSERT_TRUE(f->tblshedule->Locate("seq", 2));
    press(d, "BitBtn1");
    press(d, "BitBtn3");
    EXPECT_EQ(value("select count(*) from tblshedule_ws_detail where pline = 'ZFA' and seq = 2").toInt(), 0);
    EXPECT_EQ(value("select count(*) from tblshedule_ws_detail where pline = 'ZFA' and seq = 1").toInt(), 3);
    // delete: asked; Cancel keeps the row
    d->Query1->Locate("dseq", 10);
    MessageService::clear();
    MessageService::pushAnswer(mrCancel);
    press(d, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Delete this line?");
    EXPECT_EQ(value("select count(*) from tblshedule_ws_detail where dseq = 10").toInt(), 1);
    press(d, "BitBtn2");
    EXPECT_EQ(value("select count(*) from tblshedule_ws_detail where dseq = 10").toInt(), 0);

    press(f, "BitBtn1");
    ASSERT_EQ(int(Report::redirectedFiles().size()), before + 1);
    const QString pdf = lastPdfText().simplified();
    EXPECT_TRUE(pdf.contains(kStrap + " - Output Report")) << pdf.toStdString();
    // QN 1: 500 to do, 180 done, 320 open; QN 2 has no output and is left out
    EXPECT_TRUE(pdf.contains("500 180 320")) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("ZFJ2"));
}

// The platform host's QN report from the "QN # Suffix" button, with a
// recording stand-in host: started only within 60 days of the QN start (dates
// D - 30 and D - 15), never without a start; the flag from flag3.
class FrontPhaseHost : public FrontPhase {
protected:
    void SetUp() override
    {
        FrontPhase::SetUp();
        log = hostDir.path() + QStringLiteral("/host.log");
        QFile script(hostDir.path() + QStringLiteral("/fakehost.sh"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo --; } >> %1.part\n"
                                    "mv %1.part %1\n")
                         .arg(log)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SiteSettings& s = SiteSettings::instance();
        s.setValue("platform/program", script.fileName());
        s.setValue("platform/user", "rptuser");
        for (const char* k : {"qn_module", "qn_class", "backend", "qn_job"})
            s.setValue(QStringLiteral("platform/") + QLatin1String(k), QString::fromLatin1(k).toUpper());
    }
    void TearDown() override
    {
        for (const char* k : {"program", "user", "qn_module", "qn_class", "backend", "qn_job"})
            SiteSettings::instance().setValue(QStringLiteral("platform/") + QLatin1String(k), QVariant());
        FrontPhase::TearDown();
    }
    // The host's argument lines, once the log appears (the host renames it in place).
    QStringList hostArguments()
    {
        QFileSystemWatcher watcher({hostDir.path()});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(log) && !deadline.hasExpired()) changed.wait(200);
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void launch(Tfrmotherqn* f, int seq)
    {
        ASSERT_TRUE(f->tblshedule->Locate("seq", seq));
        GridColumn& c = f->cxView1->column(QStringLiteral("fccs"));
        ASSERT_TRUE(c.editButton());
        bool handled = false;
        c.OnEditButtonClick(c, handled);
        UiTestUtil::flushEvents();
    }
    QTemporaryDir hostDir;
    QString log;
};

TEST_F(FrontPhaseHost, StartedOnlyWithinSixtyDays)
{
    const QString common = "tplant = 'ZF', pfsah = 0.1, j2_job = 'W9', acol = '02', rwo = '1/1', fccs = '1/2d', pf_ksrq = current_date + 1, pf_wcrq = current_date + 4";
    struct Case {
        int seq;
        const char* cols;
    };
    // not started: 61 days ahead, no start date
    const Case quiet[] = {{1, "cfksrq = current_date + 61, flag3 = '1s'"}, {2, "cfksrq = null, flag3 = 'x'"}};
    for (const Case& c : quiet) qn("ZFA", c.seq, common + ", " + QLatin1String(c.cols));
    qn("ZFA", 3, common + ", cfksrq = current_date + 60, flag3 = 'x'");
    qn("ZFA", 4, common + ", cfksrq = current_date + 20, flag3 = ''");
    Tfrmotherqn* f = listed("ZF");
    ASSERT_TRUE(f);
    // typed rows (the QN without a start date is not generated: it is put in by hand)
    RunSql("update tblshedule_ws set ws_aksrq = current_date");
    RunSql("insert into tblshedule_ws (pline, seq, ws, sopno, ordline, acol, tplant, cfksrq, flag3, fccs, ws_aksrq, ws_ksrq) "
           "values ('ZFA', 2, 'Strap Making Team', 'S', 1, '02', 'ZF', null, 'x', '1/2d', current_date, current_date + 1)");
    f->tblshedule->Refresh();
    for (const Case& c : quiet) {
        MessageService::clear();
        launch(f, c.seq);
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(log));
    launch(f, 3);
    const QDate d = kToday.addDays(60);
    const QString fmt = QStringLiteral("yyyy-MM-dd");
    EXPECT_EQ(hostArguments(), (QStringList{"rptuser", "846", "EN", "QN_MODULE", "QN_CLASS",
                                            "BACKEND,QN_JOB,0;ZFA;W9;02;1/1;1/2d;true;" + d.addDays(-30).toString(fmt) + ";" +
                                                d.addDays(-15).toString(fmt) + ";2",
                                            "--"}));
    // the typed rows stay through the launch's tidying
    EXPECT_EQ(value("select count(*) from tblshedule_ws where tplant = 'ZF'").toInt(), 4);
}

// The flag the host gets: "true" when flag3 holds "s" or "x", else "false".
TEST(FrontPhaseFlag, FlagFromFlag3)
{
    const struct {
        QVariant flag3;
        const char* flag;
    } cases[] = {{QStringLiteral("1s"), "true"}, {QStringLiteral("x"), "true"}, {QStringLiteral(""), "false"}, {QVariant(), "false"},
                 {QStringLiteral("S"), "false"}};
    for (const auto& c : cases) {
        const PlatformQn qn{QStringLiteral("ZF"), QStringLiteral("ZFA"), QStringLiteral("W9"), QStringLiteral("02"), QStringLiteral("1/1"),
                            QStringLiteral("1/1"), c.flag3, kToday};
        const QStringList args = PlatformArguments(PlatformReport::Qn, qn, kToday);
        ASSERT_EQ(args.size(), 6);
        EXPECT_EQ(args[5].section(QLatin1Char(';'), 6, 6), c.flag) << c.flag3.toString().toStdString();
    }
}

// Core tech: a QN on line ZCT (class 2, style ZC-ST with a core-tech SAH of
// 0.02) with three size lines, one without a picked quantity.
class CoreTech : public FrontPhase {
protected:
    void SetUp() override
    {
        FrontPhase::SetUp();
        RunSql("insert into ppc_zygx (cstyle, cls, cls1, ct) values ('ZC-ST', '2U', '2', 0.02)");
        qn("ZCT", 1, "tplant = 'SL', cstyle = 'ZC-ST', iecls = '2U', iecls1 = '2', j_no = 'ZCJ1', j2_job = 'ZW1', fccs = '1/1', "
                     "scqty = 900, cfksrq = current_date + 3, tshop = 'ZC', yqlcrq = '2031-05-06 10:00'");
        qn("ZCT", 2, "tplant = 'SL', cstyle = 'ZC-NONE', iecls = '2U', iecls1 = '5', j_no = 'ZCJ2', scqty = 100, cfksrq = current_date + 4, tshop = 'ZC'");
        qn("ZCT", 3, "tplant = 'SL', cstyle = 'ZC-ST', iecls = '2U', iecls1 = '3', j_no = 'ZCJ3', cfksrq = current_date + 4, tshop = 'ZC'");
        const struct {
            int seq, did;
            const char* size;
            QVariant pqty;
        } lines[] = {{1, 2, "34B", 400}, {1, 1, "32B", 500}, {1, 3, "36B", 0}, {2, 1, "M", 100}};
        for (const auto& l : lines)
            RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, pqty) "
                   "values ('ZCT', :x1, 'ZCJ', 1, 'ZW1', '1/1', '01', :x2, :x3, :x4)",
                   {l.seq, l.did, QString::fromLatin1(l.size), l.pqty});
    }
    static QStringList dayRows(const QDate& d)
    {
        return RowsOf("select seq, dseq, did, psiz, qty, bal, opt, optd, tmu, dj, xjs, dsect, mbcl, cline, zb, xm, sjcl, bz "
                      "from tbl_coretech_d where dt = :x1 order by seq, dseq", {d});
    }
    static QStringList RowsOf(const QString& sql, const QVariantList& v)
    {
        ClientDataSet q;
        q.OpenWith(sql, v);
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cells;
            for (int i = 0; i < q.FieldCount(); ++i) cells << q.Fields(i)->AsString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

// Scheduling a QN: a row per size line with a picked quantity in size-line
// order, at the style's SAH for one worker (xjs 25, price 0.077, target PS ×
// xjs); nothing again on a day that has rows; SAH 0 without IE data.
TEST_F(CoreTech, ScheduledRowsPerSizeLine)
{
    const QDate d = kToday.addDays(2);
    day("ZCT", d, 20);
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 1, :x1)", {d});
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 1, :x1)", {d});
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 2, :x1)", {d});
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 9, :x1)", {d});   // no such QN
    EXPECT_EQ(dayRows(d), (QStringList{"1|1|1|32B|500|500|CT|Core tech|0.02|0.077|25|20|500|ZCT||||",
                                       "1|2|2|34B|400|400|CT|Core tech|0.02|0.077|25|20|500|ZCT||||",
                                       "2|1|1|M|100|100|CT|Core tech|0|0|0|20|0|ZCT||||"}));
}

// A new day: each QN's latest earlier day copied with the balance left after
// the output of all earlier days (per size line), group and name kept, the
// entered figures cleared; a line with nothing left drops out; a QN that
// already has rows on the day keeps them.
TEST_F(CoreTech, NewDayCarriesTheBalance)
{
    const QDate d1 = kToday.addDays(-3), d2 = kToday.addDays(-2), d = kToday.addDays(-1);
    day("ZCT", d, 16);
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 1, :x1)", {d1});
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 2, :x1)", {d1});
    RunSql("update tbl_coretech_d set sjcl = 300, csect = 8, zb = 'G1', xm = 'Lam' where seq = 1 and dseq = 1");   // size 32B
    RunSql("update tbl_coretech_d set sjcl = 100 where seq = 1 and dseq = 2");                                     // size 34B
    RunSql("execute procedure sp_gen_coretech_d_copy('ZCT', 1, 1, :x1)", {d1});   // a second worker on 32B
    RunSql("update tbl_coretech_d set sjcl = 150, xm = 'Chan' where seq = 1 and dseq = 3");
    // day 2 of QN 1: a row with 40 more on 32B
    RunSql("insert into tbl_coretech_d (pline, seq, dseq, dt, did, psiz, qty, bal, opt, xjs, sjcl, xm) "
           "values ('ZCT', 1, 1, :x1, 1, '32B', 500, 50, 'CT', 25, 40, 'Lam')",
           {d2});
    // QN 2 already has its day
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 2, :x1)", {d});
    // before: per QN and size line, quantity and output of the earlier days
    EXPECT_EQ(RowsOf("select seq, did, max(qty), sum(sjcl) from tbl_coretech_d where dt < :x1 group by seq, did order by seq, did", {d}),
              (QStringList{"1|1|500|490", "1|2|400|100", "2|1|100|"}));
    RunSql("execute procedure sp_gen_coretech_d_newdt(:x1)", {d});
    RunSql("execute procedure sp_gen_coretech_d_newdt(:x1)", {d});   // again: nothing more
    // QN 1's latest day (d2) holds 32B only: 500 - 490 = 10 left
    EXPECT_EQ(RowsOf("select seq, dseq, did, qty, bal, zb, xm, csect, sjcl, xc, eff, je, zsh, dsect, mbcl from tbl_coretech_d "
                     "where dt = :x1 order by seq, dseq",
                     {d}),
              (QStringList{"1|1|1|500|10||Lam|0|0|0|0|0|0|16|400", "2|1|1|100|100|||||||||16|0"}));
    // after: the earlier days untouched
    EXPECT_EQ(RowsOf("select seq, did, max(qty), sum(sjcl) from tbl_coretech_d where dt < :x1 group by seq, did order by seq, did", {d}),
              (QStringList{"1|1|500|490", "1|2|400|100", "2|1|100|"}));
}

// Copy: the row again on its day with the QN's next number, group, name and
// entered figures empty.
TEST_F(CoreTech, CopyNumbersAfterTheQnsHighest)
{
    const QDate d = kToday.addDays(-1);
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 1, :x1)", {d});
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 1, :x1)", {kToday.addDays(-5)});
    RunSql("update tbl_coretech_d set dseq = 7 where dseq = 2 and dt = :x1", {kToday.addDays(-5)});
    RunSql("update tbl_coretech_d set zb = 'G1', xm = 'Lam', csect = 8, sjcl = 200, sh1 = 1, bz = 'x' where dt = :x1 and dseq = 1", {d});
    RunSql("execute procedure sp_gen_coretech_d_copy('ZCT', 1, 1, :x1)", {d});
    EXPECT_EQ(RowsOf("select dseq, did, qty, bal, zb, xm, csect, sjcl, sh1, bz from tbl_coretech_d where dt = :x1 order by dseq", {d}),
              (QStringList{"1|1|500|500|G1|Lam|8|200|1|x", "2|2|400|400||||||", "8|1|500|500|||0|0|0|"}));
}

// The row rules as the user types: hours 0 or empty give efficiency 0 and a
// difference equal to the output; pay follows the output at the unit price;
// an empty loss counts 0 in the total; Save writes the row as posted.
TEST_F(CoreTech, RowRulesAsTyped)
{
    const QDate d = kToday.addDays(-1);
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 1, :x1)", {d});
    auto* f = qobject_cast<Tfrmcoretech*>(OpenCoreTech());
    ASSERT_TRUE(f);
    settle();
    f->findChild<DateEdit*>(QStringLiteral("DateEdit1"))->setDate2(d);
    settle();
    ASSERT_EQ(f->Query1->RecordCount(), 2);
    struct Case {
        const char* hours;
        const char* output;
        double xc, eff, je;
    };
    const Case cases[] = {{"0", "40", 40, 0, 3.08}, {"", "40", 40, 0, 3.08}, {"2", "40", -10, 80, 3.08}, {"4", "", -100, 0, 0}};
    for (const Case& c : cases) {
        GridTyping::typeCell(f->DBGridEh1, 0, QStringLiteral("csect"), QString::fromLatin1(c.hours));
        GridTyping::typeCell(f->DBGridEh1, 0, QStringLiteral("sjcl"), QString::fromLatin1(c.output));
        EXPECT_NEAR(f->Query1->FieldByName("xc")->AsFloat(), c.xc, 1e-9) << c.hours << "/" << c.output;
        EXPECT_NEAR(f->Query1->FieldByName("eff")->AsFloat(), c.eff, 1e-9) << c.hours << "/" << c.output;
        EXPECT_NEAR(f->Query1->FieldByName("je")->AsFloat(), c.je, 1e-9) << c.hours << "/" << c.output;
    }
    GridTyping::typeCell(f->DBGridEh1, 0, QStringLiteral("sh1"), QStringLiteral("1.5"));
    GridTyping::typeCell(f->DBGridEh1, 0, QStringLiteral("sh4"), QStringLiteral("0.5"));
    GridTyping::typeCell(f->DBGridEh1, 0, QStringLiteral("xm"), QStringLiteral("Lam"));
    ASSERT_EQ(f->Query1->State(), DataSetState::Edit);
    MessageService::clear();
    press(f, "BitBtn3");
    EXPECT_EQ(MessageService::texts(), QStringList());
    EXPECT_EQ(RowsOf("select xm, csect, sjcl, xc, eff, je, sh1, sh2, sh4, zsh, bz from tbl_coretech_d where dt = :x1 and dseq = 1", {d}),
              QStringList{"Lam|4||-100|0|0|1.5||0.5|2|"});
}

// Activating the form posts the row being edited before the day is read again.
TEST_F(CoreTech, ActivationKeepsAnEdit)
{
    const QDate d = kToday.addDays(-1);
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 1, :x1)", {d});
    auto* f = qobject_cast<Tfrmcoretech*>(OpenCoreTech());
    ASSERT_TRUE(f);
    f->findChild<DateEdit*>(QStringLiteral("DateEdit1"))->setDate2(d);
    settle();
    f->Query1->First();
    f->Query1->Edit();
    f->Query1->FieldByName("sjcl")->setValue(75);
    ASSERT_EQ(f->Query1->State(), DataSetState::Edit);
    auto* other = qobject_cast<TForm*>(OpenFrontPhaseTeam(kStrap));
    ASSERT_TRUE(other);
    settle();
    f->BringToFront();
    frame->area()->setActiveSubWindow(f->subWindow());
    settle();
    EXPECT_EQ(MessageService::texts(), QStringList());
    EXPECT_EQ(value("select sjcl from tbl_coretech_d where dt = :x1 and dseq = 1", {d}).toDouble(), 75);
    EXPECT_EQ(f->Query1->FieldByName("sjcl")->AsFloat(), 75);
}

// The scheduling form: candidates of SL class 2 or 5 from today; ">" needs a
// start date; "<" refuses a QN with output on any day, else asks and removes
// all its days.
TEST_F(CoreTech, ScheduleAndTakeOut)
{
    const QDate start = kToday.addDays(1);
    auto* f = OpenCoreTechSchedule();
    ASSERT_TRUE(f);
    settle();
    typeInto(f->findChild<QLineEdit*>(QStringLiteral("Edit2")), QStringLiteral("zct"));
    QStringList listed;
    for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next()) listed << f->Query1->FieldByName("j_no")->AsString();
    EXPECT_EQ(listed, (QStringList{"ZCJ1", "ZCJ2"})) << "class 3 is no core-tech candidate";
    // without a start date: the message, nothing scheduled
    auto* start1 = f->findChild<DateEdit*>(QStringLiteral("DateEdit1"));
    start1->clear();
    MessageService::clear();
    press(f, "SpeedButton1");
    EXPECT_EQ(MessageService::last().text, "Please select a core tech start date!");
    EXPECT_EQ(value("select count(*) from tbl_coretech_d").toInt(), 0);
    start1->setDate2(start);
    f->Query1->First();
    press(f, "SpeedButton1");
    EXPECT_EQ(f->Query2->RecordCount(), 2) << "a line per size line";
    EXPECT_EQ(f->Query2->FieldByName("j_no")->AsString(), "ZCJ1");
    // a later day of the QN with output: it cannot be taken out
    RunSql("execute procedure sp_gen_coretech_d_new('ZCT', 1, :x1)", {start.addDays(3)});
    RunSql("update tbl_coretech_d set sjcl = 5 where dt = :x1 and dseq = 1", {start.addDays(3)});
    MessageService::clear();
    press(f, "SpeedButton2");
    EXPECT_EQ(MessageService::last().text, "Can not delete it!");
    EXPECT_EQ(value("select count(*) from tbl_coretech_d").toInt(), 4);
    RunSql("update tbl_coretech_d set sjcl = 0");
    MessageService::clear();
    press(f, "SpeedButton2");
    EXPECT_EQ(MessageService::last().text, "Delete this QN?");
    EXPECT_EQ(value("select count(*) from tbl_coretech_d").toInt(), 0);
    EXPECT_EQ(f->Query2->RecordCount(), 0);
}

// The reports: only records with a balance and output or hours; the detail
// report's sums and efficiency total, "0.00" when none has output; the summary
// per worker with its totals; a name limits both.
TEST_F(CoreTech, Reports)
{
    const QDate d = kToday;
    const struct {
        int dseq;
        const char* xm;
        double bal, csect, sjcl, xc, je;
    } recs[] = {{1, "Lam", 500, 8, 180, -20, 13.86},   // target 200
                {2, "Chan", 400, 4, 90, -10, 6.93},    // target 100
                {3, "Chan", 400, 0, 30, 30, 2.31},     // output without hours
                {4, "Ho", 400, 0, 0, 0, 0},            // neither: left out
                {5, "Ho", 0, 8, 50, -150, 3.85}};      // no balance: left out
    for (const auto& r : recs)
        RunSql("insert into tbl_coretech_d (pline, seq, dseq, dt, xm, j_no, bal, csect, sjcl, xc, je, xjs, dj) "
               "values ('ZCT', 1, :x1, :x2, :x3, 'ZCJ1', :x4, :x5, :x6, :x7, :x8, 25, 0.077)",
               {r.dseq, d, QString::fromLatin1(r.xm), r.bal, r.csect, r.sjcl, r.xc, r.je});
    auto* f = OpenCoreTechReports();
    ASSERT_TRUE(f);
    settle();
    press(f, "BitBtn1");
    QString pdf = lastPdfText().simplified();
    // output 300 against target 300 + 0... : 300 × 100 ÷ (300 − 0) = 100.00; pay 23.10
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("笠杯組每天效率及計件薪資報表"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("總計: 300 100.00 23.10"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("Ho"));
    press(f, "BitBtn2");
    pdf = lastPdfText().simplified();
    for (const char* t : {"Chan 120 9.24", "Lam 180 13.86", "總計: 300 23.10"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    // a name limits the report and the total
    auto* name = f->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    EXPECT_EQ(name->count(), 3);
    typeInto(name->lineEdit(), QStringLiteral("Lam"));
    press(f, "BitBtn1");
    pdf = lastPdfText().simplified();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("總計: 180 90.00 13.86"))) << pdf.toStdString();
    // none with output: the efficiency total is 0.00
    RunSql("update tbl_coretech_d set sjcl = 0, xc = -100");
    typeInto(name->lineEdit(), QString());
    press(f, "BitBtn1");
    pdf = lastPdfText().simplified();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("總計: 0 0.00"))) << pdf.toStdString();
}

TEST(CoreTechRules, EfficiencyTotal)
{
    const struct {
        QVariant x1, x2;
        const char* shown;
    } cases[] = {{QVariant(), QVariant(), "0.00"}, {300.0, 0.0, "100.00"}, {180.0, -20.0, "90.00"}, {0.0, -300.0, "0.00"},
                 {100.0, 100.0, "0.00"}, {100.0, 150.0, "0.00"}};
    for (const auto& c : cases) EXPECT_EQ(CoreTechEffTotal(c.x1, c.x2), c.shown) << c.x1.toString().toStdString();
}

} // namespace frontphase_tests
