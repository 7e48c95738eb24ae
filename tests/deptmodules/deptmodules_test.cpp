// The department modules (line leader, maintenance, PMC) on a fresh demo
// database, driven by clicks on their buttons: what each button opens and
// with which presets.
#include "tests/analysis/analysisformtest.h"

#include "analysis/deptmodules/Tfrmlineleader.h"
#include "analysis/deptmodules/Tfrmmaintenance.h"
#include "app/analysis/analysisopen.h"
#include "app/language/silang.h"
#include "app/session/session.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/radiogroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <stdexcept>

namespace {

// Stands in for the goal achievement form or the analysis hub: records what
// the modules did with it.
class DeptStandIn : public TForm {
    Q_OBJECT
public:
    explicit DeptStandIn(QWidget* parent = nullptr) : TForm(parent, FormStyle::MDIChild)
    {
        auto* opt1 = new RadioGroup(this);
        opt1->setObjectName(QStringLiteral("opt1"));
        opt1->setItems({QStringLiteral("0"), QStringLiteral("1")}, 1);
        opt1->setItemIndex(1);
    }
    // "temp_flag wait=<cursor depth> shown=<0/1> child=<0/1>" per call
    static inline QStringList calls;
    static inline bool fail = false;
    Q_INVOKABLE void temp_flag()
    {
        calls << QStringLiteral("temp_flag wait=%1 shown=%2 child=%3")
                     .arg(WaitCursor::depth())
                     .arg(int(isVisible()))
                     .arg(int(formStyle() == FormStyle::MDIChild));
        if (fail) throw std::runtime_error("flag sheets failed");
    }
};
FormVar<DeptStandIn> frmgaistandin;
FormVar<DeptStandIn> frmhubstandin;

class DeptModulesTest : public AnalysisFormTest {
protected:
    void SetUp() override
    {
        AnalysisFormTest::SetUp();
        registerTargetAreas();
        DeptStandIn::calls.clear();
        DeptStandIn::fail = false;
        language_ = CurrentSession().interfaceLanguage;
    }
    void TearDown() override
    {
        CurrentSession().interfaceLanguage = language_;
        AnalysisFormTest::TearDown();
    }
    // A click at the button, as a user makes it.
    static void press(QWidget* form, const char* name)
    {
        QPushButton* b = formCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    static Tfrmmaintenance* maintenance()
    {
        auto* f = dynamic_cast<Tfrmmaintenance*>(OpenMaintenanceModule());
        settle();
        return f;
    }
    static Tfrmlineleader* lineLeader()
    {
        auto* f = dynamic_cast<Tfrmlineleader*>(OpenLineLeaderModule());
        settle();
        return f;
    }
    QString language_;
};

// "Head Office Calendar" then "Factory Operation Calendar": one factory
// calendar, placed again at 0, 0, 666 x 483 after the user moved and sized
// it, on plant "HK" then "SL".
TEST_F(DeptModulesTest, CalendarButtonsShareOneFactoryCalendar)
{
    Tfrmmaintenance* m = maintenance();
    ASSERT_NE(m, nullptr);
    struct Case {
        const char* button;
        const char* plant;
        const char* label;
    };
    const Case cases[] = {{"BitBtn6", "HK", "HK"}, {"BitBtn7", "SL", "Factory"}, {"BitBtn6", "HK", "HK"}};
    TForm* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(m, c.button);
        TForm* cal = FormRegistry::current(QStringLiteral("Tfrmftycalendar"));
        ASSERT_NE(cal, nullptr);
        if (!first) first = cal;
        EXPECT_EQ(cal, first);
        EXPECT_EQ(cal->frame()->geometry(), QRect(0, 0, 666, 483));
        EXPECT_FALSE(cal->isMaximized());
        EXPECT_TRUE(cal->isVisible());
        EXPECT_EQ(formCtl<QComboBox>(cal, "ComboBox1")->currentText(), QString::fromLatin1(c.plant));
        EXPECT_EQ(formCtl<QLabel>(cal, "Label1")->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(cal->Caption().count(QStringLiteral(" - Test")), 1);
        cal->setBounds(40, 30, 300, 200);   // the user moves it away
    }
}

// Hidden buttons never appear; the child window has no border icons; Exit
// closes the module and leaves what it opened open.
TEST_F(DeptModulesTest, MaintenanceLayoutAndExit)
{
    Tfrmmaintenance* m = maintenance();
    ASSERT_NE(m, nullptr);
    for (const char* hidden : {"BitBtn2", "BitBtn3", "BitBtn4"}) {
        EXPECT_FALSE(formCtl<QPushButton>(m, hidden)->isVisible()) << hidden;
    }
    for (const char* shown : {"BitBtn1", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10",
                              "BitBtn11", "BitBtn12", "BitBtn13"}) {
        EXPECT_TRUE(formCtl<QPushButton>(m, shown)->isVisible()) << shown;
    }
    QMdiSubWindow* sw = m->subWindow();
    ASSERT_NE(sw, nullptr);
    EXPECT_FALSE(sw->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(sw->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(sw->systemMenu(), nullptr);
    EXPECT_FALSE(m->isMaximized());
    EXPECT_EQ(m->Caption(), QStringLiteral("Module for Maintenance"));

    press(m, "BitBtn9");   // Current Line Work Calendar and CU%
    ASSERT_NE(FormRegistry::current(QStringLiteral("Tfrmcurrcal")), nullptr);
    // opened again while open: the same module
    EXPECT_EQ(maintenance(), m);
    press(m, "BitBtn13");
    EXPECT_EQ(FormRegistry::current(QStringLiteral("Tfrmmaintenance")), nullptr);
    EXPECT_NE(FormRegistry::current(QStringLiteral("Tfrmcurrcal")), nullptr);
}

// The other buttons of the module and what each target shows.
TEST_F(DeptModulesTest, MaintenanceButtonsOpenTheirForms)
{
    Tfrmmaintenance* m = maintenance();
    ASSERT_NE(m, nullptr);
    // Customer Profile: every size ratio and every cycle time, the first page
    // even when the user had turned it.
    for (int round = 0; round < 2; ++round) {
        press(m, "BitBtn5");
        TForm* c = FormRegistry::current(QStringLiteral("Tfrmcustomer"));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(Member<ClientDataSet>(*c, QStringLiteral("Query1")).CommandText,
                  QStringLiteral("select * from cust_sku order by cust,ptyp,lst2,pcol,fits,sizs"));
        EXPECT_EQ(Member<ClientDataSet>(*c, QStringLiteral("Query2")).CommandText, QStringLiteral("select * from cust_exfty"));
        EXPECT_TRUE(Member<ClientDataSet>(*c, QStringLiteral("Query2")).Active());
        QTabWidget* pages = formCtl<QTabWidget>(c, "PageControl1");
        EXPECT_EQ(pages->currentIndex(), 0);
        EXPECT_TRUE(c->isMaximized());
        EXPECT_NE(c->subWindow(), nullptr);
        EXPECT_EQ(c->Caption().count(QStringLiteral(" - Test")), 1);
        pages->setCurrentIndex(2);
    }
    // Glossary: every entry, shown.
    press(m, "BitBtn11");
    TForm* g = FormRegistry::current(QStringLiteral("Tfrmglossary"));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(Member<ClientDataSet>(*g, QStringLiteral("Query1")).CommandText, QStringLiteral("select * from tbl_glossary"));
    EXPECT_TRUE(Member<ClientDataSet>(*g, QStringLiteral("Query1")).Active());
    // The line calendars and the line profile: children, maximised, marked once.
    struct Case {
        const char* button;
        const char* form;
    };
    for (const Case& c : {Case{"BitBtn8", "Tfrmcalendar"}, Case{"BitBtn12", "Tfrmprjcal"}, Case{"BitBtn9", "Tfrmcurrcal"},
                          Case{"BitBtn1", "Tfrmlineinfo"}}) {
        SCOPED_TRACE(c.form);
        press(m, c.button);
        TForm* f = FormRegistry::current(QString::fromLatin1(c.form));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isMaximized());
        EXPECT_EQ(f->Caption().count(QStringLiteral(" - Test")), 1);
    }
    EXPECT_EQ(MessageService::count(), 0);
}

// "Flags" with the goal achievement form open in the main window: the form
// becomes a hidden plain window and prints its flag sheets under the wait
// cursor, which is restored afterwards, also when the print fails.
TEST_F(DeptModulesTest, FlagsDrivesTheGaiFormHidden)
{
    RegisterForm(QStringLiteral("Tfrmachieving"), frmgaistandin, {{FormOwner::Application, ShowAs::Maximized}});
    Tfrmlineleader* l = lineLeader();
    ASSERT_NE(l, nullptr);
    press(l, "BitBtn5");   // Fty/Ws/Line GAI
    DeptStandIn* gai = frmgaistandin.get();
    ASSERT_NE(gai, nullptr);
    EXPECT_TRUE(gai->isVisible());
    EXPECT_EQ(gai->findChild<RadioGroup*>(QStringLiteral("opt1"))->ItemIndex(), 0);

    Tfrmmaintenance* m = maintenance();
    ASSERT_NE(m, nullptr);
    press(m, "BitBtn10");
    EXPECT_EQ(DeptStandIn::calls, QStringList{"temp_flag wait=1 shown=0 child=0"});
    EXPECT_EQ(frmgaistandin.get(), gai);
    EXPECT_FALSE(gai->isVisible());
    EXPECT_EQ(WaitCursor::depth(), 0);

    DeptStandIn::fail = true;
    press(m, "BitBtn10");
    EXPECT_EQ(DeptStandIn::calls.size(), 2);
    EXPECT_EQ(WaitCursor::depth(), 0);
    EXPECT_GE(MessageService::count(), 1);   // the error box
}

// "Flags" on the real forms: the seven sheets are printed, nothing shown.
TEST_F(DeptModulesTest, FlagsPrintsTheSevenSheets)
{
    Tfrmmaintenance* m = maintenance();
    ASSERT_NE(m, nullptr);
    press(m, "BitBtn10");
    EXPECT_EQ(Report::redirectedFiles().size(), 7);
    TForm* gai = FormRegistry::current(QStringLiteral("Tfrmachieving"));
    ASSERT_NE(gai, nullptr);
    EXPECT_FALSE(gai->isVisible());
    EXPECT_EQ(MessageService::count(), 0);
}

// The captions follow the session's language; a language the module lacks
// leaves them English.
TEST_F(DeptModulesTest, LineLeaderCaptionsInTheSessionLanguage)
{
    struct Case {
        const char* session;
        const char* language;
        const char* title;
        const char* planning;
        const char* exit;
    };
    const Case cases[] = {
        {"English", "English", "Module for Line leader", "Planning && Scheduling", "Exit"},
        {"Traditional Chinese", "Traditional Chinese", "拉長模組", "計劃及排期", "退出"},
        {"Thai", "Thai", "โมดูลสำหรับหัวหน้าไลน์", "การวางแผนและจัดตารางการผลิต", "ออก"},
        {"Bengali", "English", "Module for Line leader", "Planning && Scheduling", "Exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session);
        CurrentSession().interfaceLanguage = QString::fromUtf8(c.session);
        Tfrmlineleader* l = lineLeader();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->siLang1->language(), QString::fromUtf8(c.language));
        EXPECT_EQ(l->Caption(), QString::fromUtf8(c.title));
        EXPECT_EQ(formCtl<QPushButton>(l, "BitBtn4")->text(), QString::fromUtf8(c.planning));
        EXPECT_EQ(formCtl<QPushButton>(l, "BitBtn13")->text(), QString::fromUtf8(c.exit));
        press(l, "BitBtn13");
        EXPECT_EQ(FormRegistry::current(QStringLiteral("Tfrmlineleader")), nullptr);
    }
}

// Six buttons are disabled and do nothing when clicked; the others are enabled.
TEST_F(DeptModulesTest, LineLeaderDisabledButtons)
{
    Tfrmlineleader* l = lineLeader();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->subWindow(), nullptr);   // a plain window
    const int forms = FormHost::openForms().size();
    for (const char* off : {"BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"}) {
        SCOPED_TRACE(off);
        EXPECT_FALSE(formCtl<QPushButton>(l, off)->isEnabled());
        press(l, off);
        EXPECT_EQ(FormHost::openForms().size(), forms);
        EXPECT_EQ(MessageService::count(), 0);
    }
    EXPECT_EQ(formCtl<QPushButton>(l, "BitBtn12")->text(), QStringLiteral("Transit Flow (1&& 2)"));
    for (const char* on : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn13"}) {
        EXPECT_TRUE(formCtl<QPushButton>(l, on)->isEnabled()) << on;
    }
    EXPECT_EQ(formCtl<QGroupBox>(l, "GroupBox1")->title(), QStringLiteral("Filter"));
}

// "Planning && Scheduling": one board, "Confirm" without "Completed", the
// default column of the standby time frame hidden, its own caption, maximised.
TEST_F(DeptModulesTest, LineLeaderPlanningBoard)
{
    Tfrmlineleader* l = lineLeader();
    ASSERT_NE(l, nullptr);
    Tworksheet1* first = nullptr;
    for (int round = 0; round < 2; ++round) {
        press(l, "BitBtn4");
        auto* b = dynamic_cast<Tworksheet1*>(FormRegistry::current(QStringLiteral("Tworksheet1")));
        ASSERT_NE(b, nullptr);
        if (!first) first = b;
        EXPECT_EQ(b, first);
        EXPECT_EQ(b->Caption(), QStringLiteral("Talvex - Planning and Scheduling - Test"));
        EXPECT_TRUE(b->isMaximized());
        EXPECT_FALSE(formCtl<QPushButton>(b, "speedbutton1")->isHidden());
        EXPECT_TRUE(formCtl<QPushButton>(b, "SpeedButton4")->isHidden());
        EXPECT_FALSE(b->cxView1->bandVisible(QStringLiteral("D|DT|Production Time Frame|(1) Mat Standby to Sewing Start|Def.")));
        EXPECT_TRUE(b->cxView1->bandVisible(QStringLiteral("D|DT|Production Time Frame|(1) Mat Standby to Sewing Start|Plan")));
    }
}

// "Fty/Ws/Line GAI" selects row choice 0 each time; "Analysis Report" opens
// the hub shown as a window of its own.
TEST_F(DeptModulesTest, LineLeaderGaiAndAnalysisReport)
{
    RegisterForm(QStringLiteral("Tfrmanalysis"), frmhubstandin, {{FormOwner::None, ShowAs::Show}});
    Tfrmlineleader* l = lineLeader();
    ASSERT_NE(l, nullptr);
    for (int round = 0; round < 2; ++round) {
        press(l, "BitBtn5");
        TForm* gai = FormRegistry::current(QStringLiteral("Tfrmachieving"));
        ASSERT_NE(gai, nullptr);
        RadioGroup* opt1 = formCtl<RadioGroup>(gai, "opt1");
        EXPECT_EQ(opt1->ItemIndex(), 0);
        EXPECT_TRUE(gai->isMaximized());
        EXPECT_EQ(gai->Caption().count(QStringLiteral(" - Test")), 1);
        opt1->setItemIndex(1);
    }
    press(l, "BitBtn6");
    ASSERT_NE(frmhubstandin.get(), nullptr);
    EXPECT_TRUE(frmhubstandin->isVisible());
}

// The PMC module: an empty child window, maximised, closed like any other.
TEST_F(DeptModulesTest, PmcModuleIsEmpty)
{
    TForm* p = OpenPmcModule();
    settle();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Caption(), QStringLiteral("PMC Reports Module"));
    EXPECT_NE(p->subWindow(), nullptr);
    EXPECT_TRUE(p->isMaximized());
    EXPECT_TRUE(p->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(OpenPmcModule(), p);
    p->Close();
    settle();
    EXPECT_EQ(FormRegistry::current(QStringLiteral("Tfrmpmcmodule")), nullptr);
}

} // namespace

#include "deptmodules_test.moc"
