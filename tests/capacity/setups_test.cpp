// The openers' set-up structs on the real forms: each form applies what its
// opener hands it to its own controls (the hub tests check the same values
// on stand-ins).
#include "tests/capacity/hub_fixture.h"

#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"

namespace caphubtest {

// The tests read the controls of real forms by object name through the two helpers below. Except
// for the head-count form opened by factory and the final throw test, each case closes its form
// before the next one opens.
class SetUpTest : public HubTest {
protected:
    // The tests use the pointer without a null check, so the name and the type given must match a
    // control that is on the form.
    template <class W>
    static W* w(TForm* f, const char* name) { return formCtl<W>(f, name); }
    // isHidden() reports the control's own state. isVisible() would also be false for a control
    // whose parent is not on screen, and the check would then depend on the window and not on the
    // mode.
    static bool shown(TForm* f, const char* name) { return !w<QWidget>(f, name)->isHidden(); }
};

// The launcher's four modes and the simulation's three on the 1st choice form.
TEST_F(SetUpTest, FirstChoiceTakesEveryMode)
{
    // Every mode of this form is expected to start on today's month, and the launcher's modes are
    // also checked for the year.
    const int year = QDate::currentDate().year(), month = QDate::currentDate().month();
    // Two flags are needed because the groups do not change together: ChooseConfirm has the
    // calendar controls (Label4 and ComboBox1) without the adjustment buttons, while
    // SetupConfirmation and MasterLock have neither.
    const struct {
        FirstChoiceMode mode;
        const char* caption;
        bool adjust, calendar;
        const char* okText;   // null: left as it is
        // Read only when okText is set, so a row gives both texts or neither.
        const char* releaseText;
    } modes[] = {
        {FirstChoiceMode::SetupAdjustment, "Setup adjustment", true, true, nullptr, nullptr},
        {FirstChoiceMode::ChooseConfirm, "Choose Confirm", false, true, "Confirm Chosen and Save", "Un-chosen"},
        {FirstChoiceMode::SetupConfirmation, "Setup confirmation", false, false, "Confirmed and Save", "Release"},
        {FirstChoiceMode::MasterLock, "Master Lock", false, false, "Master Locked and Save", "Un-locked"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.caption);
        TForm* f = OpenFirstChoice(m.mode);
        // A fatal assertion, since the lines after it dereference f. The cast yields null for a
        // null form as well as for a form of another class, so one check covers both.
        ASSERT_TRUE(dynamic_cast<Tfrmnewcap_1stchoice*>(f));
        // Only the start is compared, so the form may add more text after the mode's name.
        EXPECT_TRUE(f->Caption().startsWith(QLatin1String(m.caption)));
        EXPECT_EQ(w<QComboBox>(f, "ComboBox3")->currentText(), "SL");
        EXPECT_EQ(w<QSpinBox>(f, "SpinEdit2")->value(), year);
        EXPECT_EQ(w<QSpinBox>(f, "SpinEdit1")->value(), month);
        // The two button groups are exact opposites: SetupAdjustment shows these four and hides
        // the three below, and the other modes do the reverse. Checking both groups in each mode
        // catches a button that is left showing as well as one that is missing.
        for (const char* b : {"BitBtn3", "BitBtn6", "BitBtn7", "BitBtn8"})
            EXPECT_EQ(shown(f, b), m.adjust) << b;
        for (const char* b : {"BitBtn1", "BitBtn4", "BitBtn5"})
            EXPECT_EQ(shown(f, b), !m.adjust) << b;
        EXPECT_EQ(shown(f, "Label4"), m.calendar);
        EXPECT_EQ(shown(f, "ComboBox1"), m.calendar);
        // The grid can be edited only in SetupAdjustment, the same mode that shows the adjustment
        // buttons.
        EXPECT_EQ(w<GroupedGrid>(f, "cxView1")->isReadOnly(), !m.adjust);
        if (m.okText) {
            EXPECT_EQ(w<QPushButton>(f, "BitBtn4")->text(), m.okText);
            EXPECT_EQ(w<QPushButton>(f, "BitBtn1")->text(), m.releaseText);
        }
        // Closed before the next mode opens, so that no case reads button states or texts left
        // behind by the one before it.
        UiTestUtil::closeAllForms();
    }
    // All three modes use the confirming buttons, so BitBtn1 and BitBtn4 are expected in each.
    // What differs is the save text and the calendar controls, which only Choose shows.
    const struct {
        SimulationChoiceMode mode;
        const char* caption;
        const char* save;
        bool choose;
    } simulation[] = {{SimulationChoiceMode::Choose, "Choose", "Chosen and Save", true},
                      {SimulationChoiceMode::Confirm, "Confirm by ZIDE with Factory", "Confirmed and Save", false},
                      {SimulationChoiceMode::Lock, "Lock", "Locked and Save", false}};
    for (const auto& m : simulation) {
        SCOPED_TRACE(m.caption);
        TForm* f = OpenFirstChoiceFromSimulation(m.mode);
        ASSERT_TRUE(dynamic_cast<Tfrmnewcap_1stchoice*>(f));
        EXPECT_TRUE(f->Caption().startsWith(QLatin1String(m.caption)));
        EXPECT_TRUE(shown(f, "BitBtn1"));
        EXPECT_TRUE(shown(f, "BitBtn4"));
        EXPECT_FALSE(shown(f, "BitBtn3"));
        EXPECT_EQ(w<QPushButton>(f, "BitBtn4")->text(), m.save);
        EXPECT_EQ(w<QSpinBox>(f, "SpinEdit1")->value(), month);
        EXPECT_EQ(shown(f, "Label4"), m.choose);
        EXPECT_EQ(shown(f, "ComboBox1"), m.choose);
        UiTestUtil::closeAllForms();
    }
}

// The head-count control's three modes and its factory.
TEST_F(SetUpTest, HeadCountTakesItsModesAndFactory)
{
    // The notepad flag is the enabled state of BitBtn2: on for the two LINE modes, off for
    // CORE-TECH.
    const struct {
        HeadCountMode mode;
        const char* caption;
        const char* label;
        bool notepad;
    } modes[] = {{HeadCountMode::AssemblyLine, "HDL - Control and Maintain", "LINE", true},
                 {HeadCountMode::BhdlLine, "BHDL of Assembly Line WF - Control and Maintain", "LINE", true},
                 {HeadCountMode::BhdlCoreTech, "BHDL of Core-tech WF - Control and Maintain", "CORE-TECH", false}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.caption);
        TForm* f = OpenHeadCount(m.mode);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->Caption().startsWith(QLatin1String(m.caption)));
        EXPECT_EQ(w<QLabel>(f, "Label4")->text(), m.label);
        EXPECT_EQ(w<QPushButton>(f, "BitBtn2")->isEnabled(), m.notepad);
        auto* g = w<DataGrid>(f, "DBGridEh1");
        // The column rules are checked for AssemblyLine alone; the test expects nothing about the
        // columns in the two BHDL modes.
        if (m.mode == HeadCountMode::AssemblyLine) {
            for (const char* col : {"W1", "P1", "P3WF", "P3"})
                EXPECT_TRUE(g->column(col).visible()) << col;
            EXPECT_TRUE(g->column("ONLINEWF").readOnly());
            EXPECT_EQ(g->column("P2").title(), "% Diff|On-duty vs LB6");
        }
        UiTestUtil::closeAllForms();
    }
    // The loop has closed its last form, so this one takes its factory from the opener's argument.
    // KB is used because other forms tested here start on SL, and a default could otherwise pass
    // for the argument.
    TForm* f = OpenHeadCountOfFactory(QStringLiteral("KB"));
    ASSERT_TRUE(f);
    EXPECT_EQ(w<QComboBox>(f, "ComboBox1")->currentText(), "KB");
}

// Past performance capture: the period's date and months button, OK by the right.
TEST_F(SetUpTest, PastCaptureTakesThePeriodAndTheRight)
{
    // The number of months picks the radio button: 6 checks xh3 and 12 checks xh1, while 7 has no
    // button and leaves all five unchecked. Every row must hold a period, because the loop
    // dereferences it without testing.
    const struct {
        std::optional<PastPeriod> period;
        bool ok;
        const char* checked;   // null: none
    } cases[] = {{PastPeriod{QDate(2026, 6, 7), 6}, true, "xh3"},
                 {PastPeriod{QDate(2026, 1, 31), 12}, false, "xh1"},
                 {PastPeriod{QDate(2026, 1, 31), 7}, true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period->months);
        TForm* f = OpenPastPerformanceCapture(c.period, c.ok);
        ASSERT_TRUE(f);
        EXPECT_EQ(w<QComboBox>(f, "ComboBox1")->currentText(), "SL");
        EXPECT_EQ(w<DateEdit>(f, "DateEdit1")->Date(), c.period->start);
        EXPECT_EQ(w<QPushButton>(f, "BitBtn1")->isEnabled(), c.ok);
        for (int i = 1; i <= 5; ++i) {
            const QByteArray n = QByteArray("xh") + QByteArray::number(i);
            // The null test comes first, so the row for 7 months expects false for every button.
            // Otherwise the QByteArray comparison goes by text and not by address: with "xh3" only
            // the third pass, where n is "xh3", expects true.
            EXPECT_EQ(w<QRadioButton>(f, n.constData())->isChecked(), c.checked && n == c.checked) << n.constData();
        }
        UiTestUtil::closeAllForms();
    }
}

// The simulation's confirmation and review modes.
TEST_F(SetUpTest, SimulationTakesItsMode)
{
    const int year = QDate::currentDate().year();
    // Both modes share the disabled BitBtn1 and the hidden BitBtn3 and BitBtn5. They differ in the
    // caption and in BitBtn4 and BitBtn6, which show only for the confirmation.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        TForm* f = OpenFactorySimulation(confirm ? SimulationMode::BalConfirmation : SimulationMode::ReviewBalancing);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->Caption().startsWith(confirm ? QLatin1String("Factory Capacity - BAL Confirmation")
                                                    : QLatin1String("Capacity Planning - Review Balancing")));
        EXPECT_FALSE(w<QPushButton>(f, "BitBtn1")->isEnabled());
        EXPECT_FALSE(shown(f, "BitBtn3"));
        EXPECT_EQ(shown(f, "BitBtn4"), confirm);
        EXPECT_FALSE(shown(f, "BitBtn5"));
        EXPECT_EQ(shown(f, "BitBtn6"), confirm);
        EXPECT_EQ(w<QComboBox>(f, "ComboBox1")->currentText(), "SL");
        EXPECT_EQ(w<QSpinBox>(f, "SpinEdit1")->value(), year);
        UiTestUtil::closeAllForms();
    }
}

// A form handed a set-up it does not take is a fault of the program.
TEST_F(SetUpTest, ASetUpTheFormDoesNotTakeThrows)
{
    TForm* f = OpenFirstChoice(FirstChoiceMode::SetupAdjustment);
    ASSERT_TRUE(f);
    // The form is opened properly first, so the exception can come only from the mismatched
    // struct. EXPECT_THROW also accepts a class derived from std::logic_error.
    EXPECT_THROW(ApplySetUp(*f, PrintBalancingSetUp{2026, 2026}), std::logic_error);
}

} // namespace caphubtest
