#pragma once
// The daily operation report on a fresh demo database: every area's forms
// registered, then stand-ins under the ids of the target forms a test
// names. A stand-in has the members the openers set and logs each handler
// called, with the number of boxes shown before it ("Tfrmwkf.BitBtn3Click#1")
// and the values of its criteria at that moment.
#include "app/analysis/analysissetups.h"
#include "tests/analysis/analysisformtest.h"

#include "achievement/achievementforms.h"
#include "analysis/dailyreport/Tfrmdailyreport1.h"
#include "app/analysis/analysisopen.h"
#include "board/boardforms.h"
#include "delivery/deliveryforms.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"
#include "transit/transitforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <memory>

namespace dailytest {

// What every stand-in was asked, in order.
inline QStringList calls;
// The criteria of each call, "id.handler" -> "plant|workshop|line|date".
inline QStringList criteria;

// The object names and invokable methods are the contract with the openers, so a renamed child or
// a changed signature here breaks the look-up by name.
class StandIn : public TForm, public SetUpBy<DayLoadSetUp> {
    Q_OBJECT
public:
    // What the dashboard (Tfrmwkf) and the line efficiency (Tfrmlineeff) do
    // with a day's load: the boxes set, daily, then their load button.
    void applySetUp(const DayLoadSetUp& s) override
    {
        // The two targets differ in three ways: the line efficiency form is not hidden for the
        // run, keeps its workshop text when none is given, and loads with BitBtn2 instead of
        // BitBtn1.
        const bool lineEff = id == QLatin1String("Tfrmlineeff");
        if (!lineEff)
            HideForPrintRun(*this);
        findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(s.plant);
        if (!lineEff || !s.shop.isEmpty())
            findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setEditText(s.shop);
        findChild<QRadioButton*>(QStringLiteral("xh1"))->click();
        for (const char* n : {"DateEdit1", "DateEdit2"})
            findChild<DateEdit*>(QString::fromLatin1(n))->setDate2(s.day);
        // The load button comes last because its handler logs the criteria as they stand at the
        // click; set later, the plant, workshop or day would be missing from the entry.
        findChild<QPushButton*>(lineEff ? QStringLiteral("BitBtn2") : QStringLiteral("BitBtn1"))->click();
    }
    explicit StandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        // Edit1 and Edit6 are combo boxes here in spite of their names, and editable so that
        // setEditText accepts text that is not in the list.
        for (const char* n : {"ComboBox1", "ComboBox2", "Edit1", "Edit6"}) {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            c->setObjectName(QString::fromLatin1(n));
        }
        for (const char* n : {"DateEdit1", "DateEdit2"}) (new DateEdit(this))->setObjectName(QString::fromLatin1(n));
        auto* opt1 = new RadioGroup(this);
        opt1->setObjectName(QStringLiteral("opt1"));
        opt1->setItems({QStringLiteral("0"), QStringLiteral("1")}, 1);
        for (const char* n : {"xh1", "RadioButton1"}) (new QRadioButton(this))->setObjectName(QString::fromLatin1(n));
        for (const char* n : {"yEdit1", "wEdit1"}) {
            auto* s = new QSpinBox(this);
            // A QSpinBox stops at 99 by default, which would cut a year such as 2030 down to 99.
            s->setRange(0, 3000);
            s->setObjectName(QString::fromLatin1(n));
        }
        // what the GAI form's opener sets on its mode
        (new QLabel(this))->setObjectName(QStringLiteral("lbl850"));
        (new DataGrid(this))->setObjectName(QStringLiteral("DBGridEh1"));
        // Two pages are needed so that an opener can select index 1; on an empty tab widget the
        // selection would have no effect.
        auto* pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("PageControl1"));
        pages->addTab(new QWidget, QStringLiteral("0"));
        pages->addTab(new QWidget, QStringLiteral("1"));
        // Left closed with no command text, so a test can read from it what the opener put there.
        Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
        tblline = new ClientDataSet(this, QStringLiteral("tblline"));
        tblline->OpenWith(QStringLiteral("select * from tblline where lactive=1"));
        for (const char* n : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn8", "SpeedButton1", "SpeedButton2"}) {
            auto* b = new QPushButton(this);
            b->setObjectName(QString::fromLatin1(n));
            // Hidden buttons still react to click() from code, so the openers can press them. The
            // logged name is the button's name plus "Click", as in "BitBtn3Click".
            b->hide();
            const QString handler = QString::fromLatin1(n) + QStringLiteral("Click");
            connect(b, &QPushButton::clicked, this, [this, handler] { log(handler); });
        }
    }
    // Empty during construction and filled in by the set-up callback in standIn; the log entries
    // start with it.
    QString id;
    ClientDataSet* Query1;
    ClientDataSet* tblline;

    Q_INVOKABLE void temp_flag() { log(QStringLiteral("temp_flag")); }
    Q_INVOKABLE void pre_bywks_dtl() { log(QStringLiteral("pre_bywks_dtl")); }
    Q_INVOKABLE void pre_byline_dtl() { log(QStringLiteral("pre_byline_dtl")); }
    // Copies its arguments into the controls before logging, because log reads the criteria from
    // there and not from parameters.
    Q_INVOKABLE void printWorkshopDay(const QDateTime& tm, const QString& plant, const QString& shop, const QDate& day)
    {
        Q_UNUSED(tm);
        findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(plant);
        findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setEditText(shop);
        findChild<DateEdit*>(QStringLiteral("DateEdit1"))->setDate2(day);
        log(QStringLiteral("printWorkshopDay"));
    }

    QString text(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name))->currentText(); }

private:
    // Pressing BitBtn1 on Tfrmwkf after one message box, with SL, ZS1, no line and 4 March 2030,
    // adds "Tfrmwkf.BitBtn1Click#1" to calls and "Tfrmwkf.BitBtn1Click SL|ZS1||2030-03-04" to
    // criteria. An empty date gives an empty last part.
    void log(const QString& handler)
    {
        const QString call = id + QLatin1Char('.') + handler;
        calls << call + QLatin1Char('#') + QString::number(MessageService::count());
        const DateEdit* d = findChild<DateEdit*>(QStringLiteral("DateEdit1"));
        criteria << call + QStringLiteral(" ") + QStringList{text("ComboBox1"), text("ComboBox2"), text("Edit1"),
                                                           d->isEmpty() ? QString() : d->Date().toString(Qt::ISODate)}
                                                    .join(QLatin1Char('|'));
    }
};

class DailyTest : public AnalysisFormTest {
protected:
    void SetUp() override
    {
        AnalysisFormTest::SetUp();
        registerTargetAreas();
        calls.clear();
        criteria.clear();
        // Questions are answered with Yes unless a test pushes another answer, so a preview runs
        // through unattended.
        MessageService::setDefaultAnswer(mrYes);
    }

    // A stand-in registered under the id of a target form.
    void standIn(const QString& id)
    {
        // the variables live as long as the program: the registry keeps
        // an entry of a form no area registers (Tfrmqnsum) between tests
        auto& var = vars_[id];
        if (!var) var = std::make_unique<FormVar<StandIn>>();
        // The registry callbacks capture this raw pointer, so the FormVar must neither move nor be
        // freed while the entry exists.
        FormVar<StandIn>* v = var.get();
        FormRegistry::add(
            id,
            [v, id](const OpenOptions& o, const std::function<void(TForm&)>& s) -> TForm* {
                return OpenForm<StandIn>(*v, o, [&](StandIn& f) {
                    // The id is set before the opener's own set-up runs, since that may already
                    // press a button and the log entry needs the id.
                    f.id = id;
                    if (s) s(f);
                });
            },
            [v]() -> TForm* { return v->get(); }, {{FormOwner::None, ShowAs::Show}}, [v] { v->clear(); });
    }
    void standIns(const QStringList& ids)
    {
        for (const QString& id : ids) standIn(id);
    }
    StandIn* standInOf(const QString& id) { return vars_.count(id) ? vars_[id]->get() : nullptr; }

    // The selection form as the main window opens it, with nothing ticked.
    Tfrmdailyreport1* openForm()
    {
        auto* f = static_cast<Tfrmdailyreport1*>(OpenDailyOperationReport());
        settle();
        return f;
    }
    static void untickAll(Tfrmdailyreport1* f)
    {
        for (int g = 1; g <= 6; ++g) {
            QCheckBox* group = f->box(QStringLiteral("opt%1").arg(g));
            // The click toggles, so an unticked group is ticked first; the click then clears the
            // group and its reports whatever their state was.
            if (!group->isChecked()) group->setChecked(true);
            QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(6, group->height() / 2));
        }
    }
    // Each click toggles its box, so a box that is already ticked is switched off. Call untickAll
    // first to end up with exactly the boxes listed.
    static void tick(Tfrmdailyreport1* f, const QStringList& boxes)
    {
        for (const QString& b : boxes) {
            QCheckBox* box = f->box(b);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
    }
    static void criteriaOf(Tfrmdailyreport1* f, const QString& plant, const QString& shop, const QString& line,
                           const QDate& day)
    {
        // Without the blockers the changed plant and workshop would start the form's look-ups,
        // which preset the workshop and line and could replace the values wanted here.
        const QSignalBlocker b1(formCtl<QComboBox>(f, "ComboBox1")), b2(formCtl<QComboBox>(f, "ComboBox2"));
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(plant);
        formCtl<QComboBox>(f, "ComboBox2")->setEditText(shop);
        formCtl<QComboBox>(f, "Edit1")->setEditText(line);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(day);
    }
    void preview(Tfrmdailyreport1* f)
    {
        QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
        settle();
    }

    // Static so that the pointers held by the registry outlive the single test.
    static inline std::map<QString, std::unique_ptr<FormVar<StandIn>>> vars_;
};

} // namespace dailytest
