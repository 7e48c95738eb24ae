#pragma once
// The capacity-planning hub family on a fresh database: the program's
// registrations, a signed-on user whose rights a test sets, stand-ins for the
// forms other families build (every control the openers set, by its name),
// and the action log's and notepad's tables emptied of the demo rows.
#include "tests/common/testdb.h"
#include "tests/common/uitest.h"

#include "app/appforms.h"
#include "app/capacity/capacityopen.h"
#include "app/capacity/capacitysetups.h"
#include "app/session/session.h"
#include "capacity/capacityforms.h"
#include "masterdata/masterdataforms.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/groupedgrid.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "platform/report/report.h"
#include "tests/common/pdftext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace caphubtest {

// A form of another family as its openers see it: the union of the set-up
// structs they hand, each applied to the controls the form applies it to.
class TargetStandIn : public TForm,
                      public SetUpBy<PlantSetUp>,
                      public SetUpBy<PlantYearSetUp>,
                      public SetUpBy<HeadCountSetUp>,
                      public SetUpBy<PastCaptureSetUp>,
                      public SetUpBy<OkAllowedSetUp>,
                      public SetUpBy<ResourcesSetUp>,
                      public SetUpBy<FirstChoiceSetUp>,
                      public SetUpBy<SimulationSetUp>,
                      public SetUpBy<SimpleVersionSetUp>,
                      public SetUpBy<NewFormatsSetUp>,
                      public SetUpBy<PrintBalancingSetUp> {
protected:
    // Asks for the form to be freed on closing, so a later opening starts from freshly built
    // controls.
    void FormClose(CloseAction& action) override { action = CloseAction::Free; }

public:
    explicit TargetStandIn(QWidget* parent = nullptr) : TForm(parent, FormStyle::Normal)
    {
        auto* v = new QVBoxLayout(this);
        // The object name is what ctl() searches by, so a control added without named() can't be
        // found by a set-up or a test.
        auto named = [&](QWidget* w, const QString& name) {
            w->setObjectName(name);
            v->addWidget(w);
        };
        for (const char* n : {"ComboBox1", "ComboBox3"}) {
            auto* c = new QComboBox(this);
            // Editable, because the list has no items: an uneditable empty combo box could not
            // show the plant text it is handed.
            c->setEditable(true);
            named(c, QString::fromLatin1(n));
        }
        for (int i = 1; i <= 9; ++i) {
            auto* s = new SpinEdit(this);
            // A plain QSpinBox ends at 99 and clamps what it is given, so without a wider range a
            // year such as 2025 would read back as 99.
            s->setRange(0, 3000);
            named(s, QStringLiteral("SpinEdit%1").arg(i));
        }
        for (int i = 1; i <= 4; ++i) {
            auto* s = new SpinEdit(this);
            s->setRange(0, 3000);
            named(s, QStringLiteral("sEdit%1").arg(i));
        }
        for (const char* n : {"ysp01", "ysp02"}) {
            auto* s = new SpinEdit(this);
            s->setRange(0, 3000);
            named(s, QString::fromLatin1(n));
        }
        auto* d = new DateEdit(this);
        // A fixed start date: if a test still reads 3 February 2001, the set-up handed over no
        // period.
        d->setDate2(QDate(2001, 2, 3));
        named(d, QStringLiteral("DateEdit1"));
        // The five buttons share one parent, so Qt keeps them exclusive: checking one unchecks the
        // other. None is checked at the start.
        for (int i = 1; i <= 5; ++i)
            named(new QRadioButton(QStringLiteral("xh%1").arg(i), this), QStringLiteral("xh%1").arg(i));
        for (int i = 1; i <= 8; ++i)
            named(new QPushButton(QStringLiteral("BitBtn%1").arg(i), this), QStringLiteral("BitBtn%1").arg(i));
        for (const char* n : {"Label4", "Label8"})
            named(new QLabel(this), QString::fromLatin1(n));
        auto* wf = new DataGrid(this);
        // The columns start hidden, so a visible one shows that the assembly-line branch of the
        // head-count set-up has run.
        for (const char* f : {"W1", "ONLINEWF", "P1", "P2", "P3WF", "P3"})
            wf->addColumn(QString::fromLatin1(f), QString::fromLatin1(f)).setVisible(false);
        named(wf, QStringLiteral("DBGridEh1"));
        named(new GroupedGrid(this), QStringLiteral("cxView1"));
    }
    void applySetUp(const PlantSetUp& s) override { combo("ComboBox1", s.plant); }
    void applySetUp(const PlantYearSetUp& s) override
    {
        combo("ComboBox1", s.plant);
        spin("SpinEdit1", s.year);
    }
    // Factory and mode are optional and independent of each other. A missing factory leaves the
    // combo box as it was; a missing or plain mode leaves caption, label, button and grid as
    // built.
    void applySetUp(const HeadCountSetUp& s) override
    {
        if (s.factory)
            combo("ComboBox1", *s.factory);
        if (!s.mode || *s.mode == HeadCountMode::Plain)
            return;
        // Indexed by the mode's numeric value, so the order of the enum and of these captions must
        // change together.
        static const char* const captions[] = {"", "HDL - Control and Maintain",
                                               "BHDL of Assembly Line WF - Control and Maintain",
                                               "BHDL of Core-tech WF - Control and Maintain"};
        setCaption(QString::fromLatin1(captions[int(*s.mode)]));
        ctl<QLabel>("Label4")->setText(*s.mode == HeadCountMode::BhdlCoreTech ? "CORE-TECH" : "LINE");
        btn("BitBtn2")->setEnabled(*s.mode != HeadCountMode::BhdlCoreTech);
        // The other modes stop here; the column changes below belong to the assembly line alone.
        if (*s.mode != HeadCountMode::AssemblyLine)
            return;
        auto* grid = ctl<DataGrid>("DBGridEh1");
        for (const char* col : {"W1", "P1", "P3WF", "P3"})
            grid->column(QString::fromLatin1(col)).setVisible(true);
        grid->column("ONLINEWF").setReadOnly(true);
        grid->column("W1").setTitle("On-line WF (Captured from Talvex)|LB3");
        grid->column("ONLINEWF").setTitle("On-line WF (Captured from Talvex)|LB6");
        grid->column("P1").setTitle("% Diff|LB6 vs LB3");
        grid->column("P2").setTitle("% Diff|On-duty vs LB6");
    }
    void applySetUp(const PastCaptureSetUp& s) override
    {
        combo("ComboBox1", s.plant);
        if (!s.period)
            return;
        ctl<DateEdit>("DateEdit1")->setDate2(s.period->start);
        // Maps a length in months to its radio button: 6 months checks xh3. A length not listed,
        // such as 2, checks nothing.
        const std::pair<int, const char*> buttons[] = {{12, "xh1"}, {9, "xh2"}, {6, "xh3"}, {3, "xh4"}, {1, "xh5"}};
        for (const auto& [months, name] : buttons)
            if (s.period->months == months)
                ctl<QRadioButton>(name)->setChecked(true);
    }
    void applySetUp(const OkAllowedSetUp& s) override { btn("BitBtn1")->setEnabled(s.allowed); }
    void applySetUp(const ResourcesSetUp& s) override
    {
        // Without a plant the year and month are ignored too.
        if (s.plant) {
            combo("ComboBox1", *s.plant);
            // The year goes to SpinEdit2 and the month to SpinEdit1 here, while PlantYearSetUp
            // puts the year in SpinEdit1. A test must read the box that fits the struct.
            spin("SpinEdit2", s.year);
            spin("SpinEdit1", s.month);
        }
    }
    // One form with two ways in. A mode is looked at first and ends the method, so a simulation
    // value handed along with it has no effect. With neither set, the form stays as built.
    void applySetUp(const FirstChoiceSetUp& s) override
    {
        if (s.mode) {
            const bool adjust = *s.mode == FirstChoiceMode::SetupAdjustment;
            // Setup adjustment shows the calendar controls, buttons 3, 6, 7 and 8 and an editable
            // grid. Choose-confirm also shows the calendar controls, but with buttons 1, 4 and 5
            // and a read-only grid. The remaining modes are like choose-confirm without the
            // calendar controls.
            const bool calendar = adjust || *s.mode == FirstChoiceMode::ChooseConfirm;
            setCaption(FirstChoiceCaption(*s.mode));
            combo("ComboBox3", s.plant);
            spin("SpinEdit2", s.year);
            for (const char* b : {"BitBtn3", "BitBtn6", "BitBtn7", "BitBtn8"})
                btn(b)->setVisible(adjust);
            for (const char* b : {"BitBtn1", "BitBtn4", "BitBtn5"})
                btn(b)->setVisible(!adjust);
            // The row is the mode's numeric value; the first text goes to BitBtn4, the second to
            // BitBtn1. Row 2, for example, gives "Confirmed and Save" and "Release". Reordering
            // the enum would mix up the texts.
            static const char* const texts[][2] = {{nullptr, nullptr},
                                                   {"Confirm Chosen and Save", "Un-chosen"},
                                                   {"Confirmed and Save", "Release"},
                                                   {"Master Locked and Save", "Un-locked"}};
            if (!adjust) {
                btn("BitBtn4")->setText(QString::fromLatin1(texts[int(*s.mode)][0]));
                btn("BitBtn1")->setText(QString::fromLatin1(texts[int(*s.mode)][1]));
            }
            spin("SpinEdit1", s.month);
            ctl<QLabel>("Label4")->setVisible(calendar);
            ctl<QComboBox>("ComboBox1")->setVisible(calendar);
            ctl<GroupedGrid>("cxView1")->setReadOnly(!adjust);
            return;
        }
        if (!s.simulation)
            return;
        static const char* const captions[] = {"Choose", "Confirm by ZIDE with Factory", "Lock"};
        static const char* const saves[] = {"Chosen and Save", "Confirmed and Save", "Locked and Save"};
        // The simulation value picks caption and save text by its number: 0 gives "Choose" with
        // "Chosen and Save" and shows Label4 and ComboBox1, while 1 and 2 hide both. Of the plant,
        // year and month in the struct, this path uses the month.
        const int m = int(*s.simulation);
        setCaption(QString::fromLatin1(captions[m]));
        btn("BitBtn1")->setVisible(true);
        btn("BitBtn4")->setVisible(true);
        btn("BitBtn3")->setVisible(false);
        btn("BitBtn4")->setText(QString::fromLatin1(saves[m]));
        spin("SpinEdit1", s.month);
        ctl<QLabel>("Label4")->setVisible(m == 0);
        ctl<QComboBox>("ComboBox1")->setVisible(m == 0);
    }
    // Confirmation shows BitBtn4 and BitBtn6, which the review hides. BitBtn5 is hidden in both
    // and also disabled in the review, so a test can tell the two apart by its enabled state as
    // well.
    void applySetUp(const SimulationSetUp& s) override
    {
        const bool confirm = s.mode == SimulationMode::BalConfirmation;
        setCaption(confirm ? "Factory Capacity - BAL Confirmation" : "Capacity Planning - Review Balancing");
        btn("BitBtn1")->setEnabled(false);
        btn("BitBtn3")->setVisible(false);
        btn("BitBtn4")->setVisible(confirm);
        btn("BitBtn5")->setVisible(false);
        btn("BitBtn6")->setVisible(confirm);
        if (!confirm)
            btn("BitBtn5")->setEnabled(false);
        combo("ComboBox1", s.plant);
        spin("SpinEdit1", s.year);
    }
    void applySetUp(const SimpleVersionSetUp& s) override
    {
        // The boxes are paired by end of the range: sEdit1 and sEdit2 hold the starting year and
        // month, sEdit3 and sEdit4 the last ones.
        spin("sEdit1", s.yearFrom);
        spin("sEdit3", s.yearTo);
        spin("sEdit2", s.monthFrom);
        spin("sEdit4", s.monthTo);
    }
    void applySetUp(const NewFormatsSetUp& s) override
    {
        spin("SpinEdit1", s.year);
        // The first entry names std::pair so that the compiler can deduce the list's element type;
        // the others follow it. These four boxes get fixed values and are then disabled, which
        // stops typing but not setValue().
        for (const auto& [n, v] : {std::pair{"SpinEdit2", 1}, {"SpinEdit3", 12}, {"SpinEdit4", 1}, {"SpinEdit5", 53}}) {
            spin(n, v);
            ctl<QSpinBox>(n)->setEnabled(false);
        }
        // The year is written three times in all: 2025 ends up in SpinEdit1, SpinEdit6 and
        // SpinEdit8. SpinEdit7 and SpinEdit9 stay enabled, unlike the four boxes above.
        spin("SpinEdit6", s.year);
        spin("SpinEdit8", s.year);
        spin("SpinEdit7", 1);
        spin("SpinEdit9", 12);
        ctl<QLabel>("Label8")->setText(s.option);
    }
    void applySetUp(const PrintBalancingSetUp& s) override
    {
        spin("ysp01", s.yearFrom);
        spin("ysp02", s.yearTo);
    }
    // combo() and spin() write when given a second argument and read without one. They use the
    // control without a null check, so the name must be one the constructor gave out.
    void combo(const char* name, const QString& text) { SetComboText(*ctl<QComboBox>(name), text); }
    void spin(const char* name, int value) { ctl<QSpinBox>(name)->setValue(value); }

    // Matches type and name together. Asking for a base class also works, which is how a SpinEdit
    // is reached as QSpinBox; a wrong name or type gives null.
    template <class W>
    W* ctl(const char* name) const { return findChild<W*>(QString::fromLatin1(name)); }
    QPushButton* btn(const char* name) const { return ctl<QPushButton>(name); }
    int spin(const char* name) const { return ctl<QSpinBox>(name)->value(); }
    QString combo(const char* name) const { return ctl<QComboBox>(name)->currentText(); }
};

class HubTest : public UiDbTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the statements below need its database.
        UiDbTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
        registerCapacityForms();
        // right() updates this row, so it must exist before a test grants anything.
        run("insert into tbluser (usr) values ('CAPUSER')");
        signOn(QStringLiteral("CAPUSER"));
        CurrentSession().usageSession = 0;
        execMaker(QStringLiteral("delete from tbl_cp_mailcont"));
        execMaker(QStringLiteral("delete from tbl_cp_mailhead"));
        // With the table empty, a test knows each note in it, and the first note created gets
        // number 1.
        run("delete from tbl_cap_notepad");
        run("delete from tbl_cap_date");
        // Printing leaves files in this folder for the test to read. The list of files is cleared
        // so that one from an earlier test can't be taken for this one's.
        Report::setRedirectFolder(pdfDir_.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        // Forms close first, while the variables and registrations they were opened through still
        // exist.
        UiTestUtil::closeAllForms();
        // Forms the test stood in for go back to the program's own registration.
        for (const QString& id : standIns_)
            awaitAgain(id);
        // awaitAgain() merely takes the ids off the registry; this call brings the program's own
        // forms back. It is skipped when no test touched the registry.
        if (!standIns_.isEmpty())
            registerCapacityForms();
        standIns_.clear();
        CurrentSession().userId.clear();
        // pdfDir_ is deleted together with the fixture, so its path must not stay behind in the
        // report settings.
        Report::setRedirectFolder(QString());
        UiDbTest::TearDown();
    }

    void signOn(const QString& user) { CurrentSession().userId = user; }
    // A column name can't be a bound parameter, so it is put into the statement's text, while the
    // value is bound. The row changed is that of the user signed on at the moment: call signOn()
    // before this, and with a user who has a row.
    void right(const char* column, const QVariant& value)
    {
        run(QStringLiteral("update tbluser set %1 = :x1 where usr = :x2").arg(QLatin1String(column)),
            {value, CurrentSession().userId});
    }
    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }

    // A stand-in registered under a form id of another family.
    void standIn(const char* id)
    {
        // A reference into the map, so the variable made below is stored there. A second call for
        // the same id reuses it.
        auto& var = vars_[QString::fromLatin1(id)];
        if (!var)
            var = std::make_unique<FormVar<TargetStandIn>>();
        RegisterForm(QString::fromLatin1(id), *var, {{FormOwner::None, ShowAs::Show}});
        // Remembered so that TearDown can put the real form back.
        standIns_ << QString::fromLatin1(id);
    }
    TargetStandIn* opened(const char* id) { return dynamic_cast<TargetStandIn*>(FormRegistry::current(QString::fromLatin1(id))); }
    // The form as a program without it has it: awaited, not registered.
    void notBuilt(const char* id)
    {
        awaitAgain(QString::fromLatin1(id));
        standIns_ << QString::fromLatin1(id);
    }
    // Off the registry, awaited under its own caption.
    static void awaitAgain(const QString& id)
    {
        // Both lists are searched to the end, so an id found in both is taken back from both. An
        // id in neither keeps its registration.
        for (const AwaitedForm& a : kCapacityForms)
            if (id == QLatin1String(a.id))
                AwaitedForms::takeBack(a);
        for (const AwaitedForm& a : kCapacityReportHubTargets)
            if (id == QLatin1String(a.id))
                AwaitedForms::takeBack(a);
    }
    // Looks in kCapacityForms alone; an id listed just among the report hub targets gives an empty
    // caption.
    static QString captionOf(const char* id)
    {
        for (const AwaitedForm& a : kCapacityForms)
            if (qstrcmp(id, a.id) == 0)
                return QString::fromUtf8(a.caption);
        return QString();
    }

    static void flush() { UiTestUtil::flushEvents(); }
    // A control of a form by its old name.
    template <class T>
    static T* ctl(QWidget* form, const char* name)
    {
        return formCtl<T>(form, name);
    }
    // Returns void because ASSERT_TRUE needs it. A missing button ends this helper and marks the
    // test as failed, but the test itself runs on.
    static void click(QWidget* form, const char* name)
    {
        auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        // A real mouse click goes through Qt's event handling as a user's would. In either branch
        // a disabled button does nothing.
        if (b->isVisible())
            QTest::mouseClick(b, Qt::LeftButton);
        else
            b->click();   // a hidden button: what its handler does
        flush();
    }

    QTemporaryDir pdfDir_;
    QStringList standIns_;
    std::map<QString, std::unique_ptr<FormVar<TargetStandIn>>> vars_;
};

} // namespace caphubtest
