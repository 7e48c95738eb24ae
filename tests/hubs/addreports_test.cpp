// The reports enhancement hub: its buttons as designed, the presets of each
// report applied on every click (also to a form already open), the hidden
// "Output Vs SMV", and "Working Hrs of Sewer" under the database-wait cursor,
// restored when the form's set-up fails.
#include "tests/hubs/hubsfixture.h"
#include "app/analysis/analysissetups.h"

#include "analysis/hubs/Tfrmaddreports.h"
#include "platform/ui/dbcontrols.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPointer>

namespace hubstest {
namespace {

// Clicks through the hub's buttons and checks the state, the forms and the presets that result.
// The preset test opens a report, overwrites its criteria as a user would, clicks the same button
// again and compares the fields with the presets. The cursor test registers a small form under the
// name of the real sewer report, so that the hub's own click handler creates and sets up a form
// that records the cursor. That form is steered by a static flag, which has to be set before the
// click and put back afterwards.
class AddReportsHub : public HubTest {
protected:
    // The cast gives null if the opener returns nothing or another form, so callers assert the
    // result before they use it.
    Tfrmaddreports* openHub() { return dynamic_cast<Tfrmaddreports*>(activate(OpenReportsEnhancement())); }
};

TEST_F(AddReportsHub, ButtonsAsDesigned)
{
    Tfrmaddreports* f = openHub();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Reports Enhancement (additional analysis reports)");
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->subWindow(), nullptr);
    const struct {
        const char* name;
        const char* caption;
        bool shown;
    } cases[] = {
        {"BitBtn1", "Line Eff% by Ws", true},
        {"BitBtn2", "Line Eff% by Customer", true},
        {"BitBtn3", "On-hold Time Analysis by Ws", true},
        {"BitBtn4", "Production Eff% by Factory", true},
        {"BitBtn5", "Production Eff% by Ws", true},
        {"BitBtn6", "Opt perf Eff, CU and PE by Ws", true},
        {"BitBtn7", "Total Output Vs Sect Hr", true},
        {"BitBtn8", "Output Vs SMV", false},
        {"BitBtn9", "Total Output", true},
        {"BitBtn10", "Daily Output by Line", true},
        {"BitBtn11", "Working Hrs of Sewer", true},
        {"BitBtn12", "Weekly and Monthly Reports", true},
        {"BitBtn13", "Exit", true},
    };
    QWidget* previous = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = formCtl<QPushButton>(f, c.name);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), c.caption);
        EXPECT_EQ(b->isVisible(), c.shown);
        EXPECT_TRUE(b->isEnabled());
        if (previous) {
            // Strict neighbours in the focus chain: the hidden BitBtn8 keeps its place between
            // BitBtn7 and BitBtn9, and a widget slipped in between two buttons would fail here.
            EXPECT_EQ(previous->nextInFocusChain(), b);   // tab order
        }
        previous = b;
    }
    press(f, "BitBtn13");
    EXPECT_FALSE(frmaddreports);
}

// Says which criteria a report's button sets: Dates puts both date boxes on today, Months fills
// two pairs of year and month, Year one year, Years two. Sewer sets plant SL and the dates from
// the first of the month to two days ago. With Nothing, no criteria are changed or checked.
enum class Preset { Dates, Months, Year, Years, Sewer, Nothing };

// Each report opened by its button, its criteria changed by the user, then
// the button again: the same form with the presets back; a workshop chosen
// stays. Nothing opens the hidden Output Vs SMV.
TEST_F(AddReportsHub, PresetsOnEveryClick)
{
    Tfrmaddreports* f = openHub();
    ASSERT_TRUE(f);
    const QDate today = QDate::currentDate();
    const struct {
        const char* button;
        const char* form;
        Preset preset;
    } cases[] = {
        {"BitBtn1", "Tfrmleff_ws", Preset::Dates},        {"BitBtn2", "Tfrmleff_cust", Preset::Dates},
        {"BitBtn3", "Tfrmonhold_ws", Preset::Dates},      {"BitBtn4", "Tfrmprod_fty", Preset::Months},
        {"BitBtn5", "Tfrmprodc_ws", Preset::Months},      {"BitBtn6", "Tfrmprod_ws", Preset::Dates},
        {"BitBtn7", "Tfrmoutput_sect", Preset::Year},     {"BitBtn9", "Tfrmoutput_ttl", Preset::Years},
        {"BitBtn10", "Tfrmdailyoutput", Preset::Nothing}, {"BitBtn11", "Tfrmsewerwkhrs", Preset::Sewer},
        {"BitBtn12", "Tfrmanalysis_wm", Preset::Nothing},
    };
    const QDate other(2030, 3, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Taken before the first click and compared after the second, so a message box from either
        // click fails the case.
        const int boxes = BoxesShown();
        press(f, c.button);
        // A QPointer turns null when its form is deleted, so the comparison after the second click
        // also catches a form that was closed and built anew.
        QPointer<TForm> t = FormRegistry::current(QString::fromLatin1(c.form));
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->frame()->isVisible());
        EXPECT_FALSE(t->Caption().contains(" - Test"));
        // the user's own criteria
        auto* plant = t->findChild<QComboBox*>("ComboBox1");
        auto* shop = t->findChild<QComboBox*>("ComboBox2");
        const bool dates = c.preset == Preset::Dates || c.preset == Preset::Sewer;
        // A form may lack the box or have a fixed list here, but the checks after the second click
        // read ComboBox1 unguarded: a report with any preset other than Nothing must have one.
        if (c.preset != Preset::Nothing && plant && plant->isEditable()) {
            // Selecting the text first makes the typed keys replace what is there instead of
            // adding to it.
            plant->lineEdit()->selectAll();
            QTest::keyClicks(plant->lineEdit(), "KB");
        }
        if (shop && shop->isEditable() && dates) {
            shop->lineEdit()->selectAll();
            QTest::keyClicks(shop->lineEdit(), "3A");
        }
        if (dates)
            for (const char* d : {"DateEdit1", "DateEdit2"}) formCtl<DateEdit>(t, d)->setDate2(other);
        const char* spins[] = {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4"};
        // The number of spin boxes the preset covers; 0 for the date presets and Nothing, which
        // skips both spin loops.
        const int spinCount = c.preset == Preset::Months ? 4 : c.preset == Preset::Years ? 2 : c.preset == Preset::Year ? 1 : 0;
        for (int i = 0; i < spinCount; ++i) {
            auto* s = formCtl<SpinEdit>(t, spins[i]);
            // With Months the boxes alternate year, month, year, month, so the odd indexes are
            // months.
            const bool month = c.preset == Preset::Months && i % 2;
            // The value must differ from the preset, or the second click would prove nothing. The
            // month moves on by one and wraps within 1 to 12: June gives 7, December gives 12 % 12
            // + 1 = 1.
            s->setValue2(month ? today.month() % 12 + 1 : today.year() - 1);
        }
        press(f, c.button);
        EXPECT_EQ(FormRegistry::current(QString::fromLatin1(c.form)), t.data());
        switch (c.preset) {
        case Preset::Nothing:
            break;
        case Preset::Sewer:
            EXPECT_EQ(plant->currentText(), "SL");
            EXPECT_EQ(formCtl<DateEdit>(t, "DateEdit1")->Date(), QDate(today.year(), today.month(), 1));
            EXPECT_EQ(formCtl<DateEdit>(t, "DateEdit2")->Date(), today.addDays(-2));
            break;
        // Covers Dates, Months, Year and Years, which all empty the plant.
        default:
            EXPECT_EQ(plant->currentText(), "");
            if (dates) {
                for (const char* d : {"DateEdit1", "DateEdit2"}) EXPECT_EQ(formCtl<DateEdit>(t, d)->Date(), today) << d;
            }
            // The workshop is the one criterion that the button must leave as the user typed it.
            if (shop && dates) {
                EXPECT_EQ(shop->currentText(), "3A");
            }
            for (int i = 0; i < spinCount; ++i) {
                const bool month = c.preset == Preset::Months && i % 2;
                EXPECT_EQ(formCtl<SpinEdit>(t, spins[i])->Value(), month ? today.month() : today.year()) << spins[i];
            }
        }
        EXPECT_EQ(BoxesShown(), boxes) << MessageService::last().text.toStdString();
    }
    EXPECT_FALSE(FormRegistry::current("Tfrmoutput_smv"));
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn8")->isVisible());
}

// A stand-in for the sewers' hours form that notes the cursor while it is
// created and set up; without date boxes its set-up fails.
class SewerHoursStandIn : public TForm, public SetUpBy<SewerHoursSetUp> {
public:
    // The plant goes first, so its change signal records the cursor before a missing DateEdit1 can
    // stop the set-up.
    void applySetUp(const SewerHoursSetUp& s) override
    {
        Member<QComboBox>(*this, QStringLiteral("ComboBox1")).setEditText(s.plant);
        Member<DateEdit>(*this, QStringLiteral("DateEdit1")).setDate2(s.from);
        Member<DateEdit>(*this, QStringLiteral("DateEdit2")).setDate2(s.to);
    }
    explicit SewerHoursStandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        auto* plant = new QComboBox(this);
        plant->setEditable(true);
        plant->setObjectName(QStringLiteral("ComboBox1"));
        // The box starts empty, so setting "SL" in the set-up changes the text and fires this; it
        // is how the cursor is seen while the set-up is still running.
        QObject::connect(plant, &QComboBox::editTextChanged, this, [this] { setUpCursor = cursorShape(); });
        if (withDates)
            for (const char* n : {"DateEdit1", "DateEdit2"}) (new DateEdit(this))->setObjectName(QString::fromLatin1(n));
        createCursor = cursorShape();
    }
    // Qt returns null when no override cursor is active; -1 stands for that and matches no cursor
    // shape.
    static int cursorShape() { return QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1; }
    // Static because the hub creates the form through the registry, where the test cannot pass a
    // constructor argument.
    static inline bool withDates = true;
    int createCursor = -1;
    int setUpCursor = -1;
};
FormVar<SewerHoursStandIn> sewerStandIn;

TEST_F(AddReportsHub, WorkingHoursUnderTheWaitCursorRestoredOnFailure)
{
    RegisterForm(QStringLiteral("Tfrmsewerwkhrs"), sewerStandIn, {{FormOwner::None, ShowAs::Show, {}, false}});
    Tfrmaddreports* f = openHub();
    ASSERT_TRUE(f);
    const struct {
        bool dates;
        bool fails;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fails);
        // Each case needs a new form, as withDates is read and createCursor is taken in the
        // constructor alone.
        sewerStandIn.release();
        settle();
        SewerHoursStandIn::withDates = c.dates;
        const int boxes = BoxesShown();
        press(f, "BitBtn11");
        ASSERT_TRUE(sewerStandIn);
        EXPECT_EQ(sewerStandIn->createCursor, int(Qt::BusyCursor));
        EXPECT_EQ(sewerStandIn->setUpCursor, int(Qt::BusyCursor));
        // The failed set-up is reported in exactly one box, and the normal case shows none.
        EXPECT_EQ(BoxesShown(), boxes + (c.fails ? 1 : 0));
        if (c.fails) {
            EXPECT_TRUE(MessageService::last().text.contains("DateEdit1")) << MessageService::last().text.toStdString();
        }
        // Both are checked: the depth that WaitCursor counts and the override that Qt itself
        // holds. Either one left over would keep the busy cursor on after the click.
        EXPECT_EQ(WaitCursor::depth(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Holds in the failing case too: the plant was set before the missing date box was
        // reached, and the form stays open with it.
        EXPECT_EQ(formCtl<QComboBox>(sewerStandIn, "ComboBox1")->currentText(), "SL");
    }
    // The last case leaves the flag false, and a static outlives the test, so it is put back for
    // whatever creates the form next.
    SewerHoursStandIn::withDates = true;
    sewerStandIn.release();
    settle();
}

} // namespace
} // namespace hubstest
