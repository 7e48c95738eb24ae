// The analysis reports hub driven by mouse and keys: its buttons as designed,
// what the enabled ones open and preset, the GAI below-index forms relabelled,
// the daily operation report reset, the hidden short-cut, the forms forgotten
// on close, and its usage-log line.
#include "tests/hubs/hubsfixture.h"

#include "analysis/hubs/Tfrmanalysis.h"
#include "app/session/session.h"
#include "app/usagelog/usagelog.h"
#include "platform/ui/dbcontrols.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace hubstest {
namespace {

class AnalysisHub : public HubTest {
protected:
    Tfrmanalysis* openHub() { return dynamic_cast<Tfrmanalysis*>(activate(OpenAnalysisReports())); }
};

enum class Design { Enabled, Disabled, Hidden };

// Every button of the hub in tab order: caption as stored and state.
TEST_F(AnalysisHub, ButtonsAsDesigned)
{
    Tfrmanalysis* f = openHub();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Analysis Reports");   // no test mark
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->subWindow(), nullptr);
    const struct {
        const char* name;
        const char* caption;
        Design design;
    } cases[] = {
        {"BitBtn2", "                Line's Time Eff %                         ", Design::Enabled},
        {"BitBtn3", "        LB(WF/Mc) Vs LE Dashboard             ", Design::Disabled},
        {"BitBtn7", "   Productivity Efficiency Analysis Report     ", Design::Disabled},
        {"BitBtn5", "     Capacity Utilization Analysis Report        ", Design::Disabled},
        {"BitBtn8", "    Factory Performance Analysis Report      ", Design::Disabled},
        {"BitBtn6", "Daily Operation Report  (Top Management) ", Design::Disabled},
        {"BitBtn1", "   Tracking of Transit Flow Performance      ", Design::Disabled},
        {"BitBtn4", "       On-hold Time Analysis Report               ", Design::Disabled},
        {"BitBtn10", "                 Order Summary                           ", Design::Hidden},
        {"BitBtn11", "              GAI Notepad Printing                     ", Design::Disabled},
        {"BitBtn9", "             Reports Enhancement                   ", Design::Disabled},
        {"BitBtn12", "    GAI% && Opt Perf Eff% Analysis Report     ", Design::Disabled},
        {"BitBtn14", "             GAI Notepad Analysis                    ", Design::Disabled},
        {"BitBtn13", "                    Line Opt Performance comparison of same style(s) against factory group                  ",
         Design::Disabled},
        {"BitBtn15", "          PLC - Setup Change Tracking          ", Design::Disabled},
        {"BitBtn16", "   Report of O/S T3/aT3 Qty and Amount   ", Design::Hidden},
        {"BitBtn17", "         Transit Flow Balancing Report           ", Design::Disabled},
        {"BitBtn18", "               Labor's Time Efficiency                ", Design::Enabled},
        {"BitBtn19", "      Output && SAH (FAE) by Customer          ", Design::Enabled},
        {"BitBtn20", "    Oustanding Sample Qty without Kesto     ", Design::Disabled},
        {"BitBtn22", "   850 GAI below index - Event Incomplete  ", Design::Enabled},
        {"BitBtn23", "    850 GAI below index - Event Completed  ", Design::Enabled},
        {"BitBtn24", "    915 GAI below index - Event Completed  ", Design::Enabled},
        {"BitBtn25", "   915 GAI below index - Event Incomplete  ", Design::Enabled},
        {"BitBtn21", "Exit", Design::Enabled},
    };
    int usable = 0;
    QWidget* previous = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = formCtl<QPushButton>(f, c.name);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(b->isVisible(), c.design != Design::Hidden);
        if (c.design != Design::Hidden) {
            EXPECT_EQ(b->isEnabled(), c.design == Design::Enabled);
        }
        if (b->isVisible() && b->isEnabled()) ++usable;
        if (previous) {
            EXPECT_EQ(previous->nextInFocusChain(), b);   // tab order
        }
        previous = b;
    }
    EXPECT_EQ(usable, 8);   // seven reports and Exit
    EXPECT_EQ(f->findChildren<QPushButton*>().size(), 25);
}

// The enabled buttons open their real forms, each shown, none with a test
// mark; the GAI below-index forms carry the scheme of the button.
TEST_F(AnalysisHub, EnabledButtonsOpenTheirForms)
{
    Tfrmanalysis* f = openHub();
    ASSERT_TRUE(f);
    const struct {
        const char* button;
        const char* form;
        const char* scheme;   // null: no scheme label
        const char* caption;
    } cases[] = {
        {"BitBtn2", "Tfrmlineeff", nullptr, "Line's Time Eff%"},
        {"BitBtn18", "Tfrmtimeeff_new", nullptr, "Labor's Time Efficiency"},
        {"BitBtn19", "Tfrmoutput_faesah", nullptr, "Output & SAH (FAE) by Customer"},
        {"BitBtn22", "Tfrm_outstandinggainotepad", "850", "850 GAI below index - Event Incomplete"},
        {"BitBtn23", "Tfrmcmpgainotepad", "850", "850 GAI below index - Event Completed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const int boxes = BoxesShown();
        press(f, c.button);
        EXPECT_EQ(BoxesShown(), boxes) << MessageService::last().text.toStdString();
        TForm* t = FormRegistry::current(QString::fromLatin1(c.form));
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->frame()->isVisible());
        EXPECT_FALSE(t->Caption().contains(" - Test"));
        if (c.caption) {
            EXPECT_EQ(t->Caption(), QString::fromUtf8(c.caption));
        }
        if (c.scheme) {
            EXPECT_EQ(formCtl<QLabel>(t, "lbl850")->text(), c.scheme);
        }
    }
    EXPECT_TRUE(f->isVisible());   // the hub stays
}

// One form per kind serves both schemes: the button clicked last relabels it.
TEST_F(AnalysisHub, GaiBelowIndexFormsTakeTheLastScheme)
{
    Tfrmanalysis* f = openHub();
    ASSERT_TRUE(f);
    const struct {
        const char* first;
        const char* second;
        const char* form;
        const char* scheme;
        const char* caption;
    } cases[] = {
        {"BitBtn23", "BitBtn24", "Tfrmcmpgainotepad", "915", "915 GAI below index - Event Completed"},
        {"BitBtn25", "BitBtn22", "Tfrm_outstandinggainotepad", "850", "850 GAI below index - Event Incomplete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        press(f, c.first);
        QPointer<TForm> one = FormRegistry::current(QString::fromLatin1(c.form));
        ASSERT_TRUE(one);
        press(f, c.second);
        EXPECT_EQ(FormRegistry::current(QString::fromLatin1(c.form)), one.data());
        EXPECT_EQ(formCtl<QLabel>(one, "lbl850")->text(), c.scheme);
        EXPECT_EQ(one->Caption(), c.caption);
    }
}

// "Daily Operation Report" (disabled in the hub; enabled here to reach its
// handler) a second time resets the open form: same instance, factory,
// workshop and line empty, as-at date today - 2 days.
TEST_F(AnalysisHub, DailyOperationReportResetOnTheSameInstance)
{
    Tfrmanalysis* f = openHub();
    ASSERT_TRUE(f);
    formCtl<QPushButton>(f, "BitBtn6")->setEnabled(true);
    press(f, "BitBtn6");
    QPointer<TForm> report = FormRegistry::current("Tfrmdailyreport1");
    ASSERT_TRUE(report && report->isVisible());
    auto* plant = formCtl<QComboBox>(report, "ComboBox1");
    plant->setFocus();
    QTest::keyClicks(plant->lineEdit(), "SL");
    formCtl<DateEdit>(report, "DateEdit1")->setDate2(QDate(2030, 3, 4));
    EXPECT_EQ(formCtl<QComboBox>(report, "ComboBox2")->currentText(), "4B");
    press(f, "BitBtn6");
    EXPECT_EQ(FormRegistry::current("Tfrmdailyreport1"), report.data());
    for (const char* box : {"ComboBox1", "ComboBox2", "Edit1"})
        EXPECT_EQ(formCtl<QComboBox>(report, box)->currentText(), "") << box;
    EXPECT_EQ(formCtl<DateEdit>(report, "DateEdit1")->Date(), QDate::currentDate().addDays(-2));
}

// Ctrl+Alt+L opens labour's time efficiency by month; its item never shows.
TEST_F(AnalysisHub, HiddenItemAnswersItsShortCut)
{
    Tfrmanalysis* f = openHub();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->laborstimeefficiencyold1->isVisible());
    EXPECT_EQ(f->laborstimeefficiencyold1->text(), "labor's time efficiency (old)");
    for (QAction* a : f->PopupMenu1->actions()) EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_FALSE(FormRegistry::current("Tfrmtimeeff"));
    QTest::keyClick(formCtl<QPushButton>(f, "BitBtn2"), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    settle();
    TForm* t = FormRegistry::current("Tfrmtimeeff");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->frame()->isVisible());
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join(" | ").toStdString();
}

// Exit forgets the order summary and the daily operation report, which stay
// open; the next opening of either makes a new instance.
TEST_F(AnalysisHub, ClosingForgetsOrderSummaryAndDailyReport)
{
    Tfrmanalysis* f = openHub();
    ASSERT_TRUE(f);
    QPointer<TForm> summary = OpenOrderSummary();
    QPointer<TForm> daily = OpenDailyOperationReport();
    QPointer<TForm> lineEff = OpenLineEff();
    ASSERT_TRUE(summary && daily && lineEff);
    activate(f);
    press(f, "BitBtn21");
    EXPECT_FALSE(frmanalysis);
    EXPECT_FALSE(FormRegistry::current("Tfrmordersummary"));
    EXPECT_FALSE(FormRegistry::current("Tfrmdailyreport1"));
    EXPECT_EQ(FormRegistry::current("Tfrmlineeff"), lineEff.data());   // not touched
    for (TForm* t : {summary.data(), daily.data()}) EXPECT_TRUE(t && t->isVisible());
    TForm* second = OpenDailyOperationReport();
    EXPECT_TRUE(second && second != daily.data());
    EXPECT_TRUE(daily && daily->isVisible());
    // closing again with nothing to forget
    f = openHub();
    ASSERT_TRUE(f);
    press(f, "BitBtn21");
    EXPECT_FALSE(frmanalysis);
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join(" | ").toStdString();
    delete summary.data();
    delete daily.data();
}

// The hub's own line of the session: the helper writes it (2 in a session
// without lines, else the highest + 1), the authority record, and the end
// stamped on that line only when the hub goes.
TEST_F(AnalysisHub, UsageLogWritesItsLineAndStampsItsEnd)
{
    CurrentSession().userId = QStringLiteral("AHUSER");
    const struct {
        int session, highest, expected;
    } cases[] = {{811, 0, 2}, {812, 4, 5}};
    const QString authority = "select count(*) from sysuseinfo where menuid = 'Talvex - Analysis Report' and userid = 'AHUSER'";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        for (int d = 1; d <= c.highest; ++d)
            RunSql("insert into tbl_logging (seq, dseq, usr, strdt) values (:x1, :x2, 'AHUSER', current_timestamp)", {c.session, d});
        CurrentSession().usageSession = c.session;
        const int before = scalarMaker(authority).toInt();
        Tfrmanalysis* f = openHub();
        ASSERT_TRUE(f);
        EXPECT_EQ(UsageLog::lineOf(f), c.expected);
        EXPECT_EQ(scalarMaker(authority).toInt(), before + 1);
        EXPECT_EQ(SqlValue("select count(*) from tbl_logging where seq = :x1 and dseq = :x2 and enddt is null",
                           {c.session, c.expected}).toInt(), 1);
        press(f, "BitBtn21");
        settle();
        EXPECT_EQ(SqlValue("select count(*) from tbl_logging where seq = :x1 and dseq = :x2 and enddt is not null",
                           {c.session, c.expected}).toInt(), 1);
        // the other lines of the session keep no end
        EXPECT_EQ(SqlValue("select count(*) from tbl_logging where seq = :x1 and enddt is not null", {c.session}).toInt(), 1);
    }
    CurrentSession().usageSession = 0;
    CurrentSession().userId.clear();
}

} // namespace
} // namespace hubstest
