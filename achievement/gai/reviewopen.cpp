/*
 * Opens forms of other families by their registry id and fills them through child objects looked
 * up by name, or through properties, so no form class is named here. Each opener first asks
 * whether its form is built and returns null or false if not. Values are handed over in a set-up
 * callback; the report forms are opened hidden and their print routines are then called by name.
 */
#include "achievement/gai/reviewopen.h"

#include "achievement/gai/gai_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

namespace {
OpenOptions withoutOwner(ShowAs show)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = show;
    return o;
}

void setLabel(TForm& f, const QString& name, const QString& text) { Member<QLabel>(f, name).setText(text); }

// Any mode text other than exactly "SPE" counts as the plain scheme.
bool spe(const QString& mode) { return mode == QLatin1String("SPE"); }

// A selector of a form of another family, whatever its kind.
void setReviewSelector(TForm& f, const QString& name, const QVariant& v)
{
    // Searched as a plain QObject because the widget's class isn't known beforehand; the casts
    // below then pick the fitting setter. The platform's own controls are tested before the Qt
    // ones, so their setters win if a widget matches both. An object of another kind keeps its
    // value.
    QObject* o = f.findChild<QObject*>(name);
    if (!o) formsdetail::missingMember(&f, name, "QWidget");
    if (auto* d = qobject_cast<DateEdit*>(o)) d->setDate2(v.toDate());
    else if (auto* c = qobject_cast<UpperComboBox*>(o)) c->setText(v.toString());
    else if (auto* c2 = qobject_cast<QComboBox*>(o)) c2->setCurrentText(v.toString());
    else if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText(v.toString());
    else if (auto* l = qobject_cast<QLabel*>(o)) l->setText(v.toString());
}

// Opens a report-only form hidden, sets it up and calls its print routines.
bool printThrough(const QString& id, const std::function<void(TForm&)>& setUp, std::initializer_list<const char*> prints)
{
    if (!AwaitedForms::built(id)) return false;
    TForm* f = FormRegistry::open(id, withoutOwner(ShowAs::None), setUp);
    if (!f) return false;
    // The routines run by name in list order, so each must be a slot or invokable. The true
    // returned afterwards means that the form was opened, not that a routine succeeded.
    for (const char* p : prints) QMetaObject::invokeMethod(f, p);
    return true;
}
} // namespace

TForm* OpenGaiRemarks(const QString& caller, const QString& mode, DataSource* source)
{
    const QString id = QStringLiteral("Tfrmganote");
    if (!AwaitedForms::built(id)) return nullptr;
    // The callback captures the parameters by reference, so it may run only while this call is
    // active.
    return FormRegistry::open(id, withoutOwner(ShowAs::Show), [&](TForm& f) {
        for (int i = 1; i <= 5; ++i) Member<DBText>(f, QStringLiteral("DBText%1").arg(i)).setDataSource(source);
        auto& memo = Member<DBMemo>(f, QStringLiteral("DBMemo1"));
        memo.setDataSource(source);
        memo.setDataField(spe(mode) ? QStringLiteral("MARKS_SP") : QStringLiteral("MARKS"));
        setLabel(f, QStringLiteral("Label6"), caller);
        setLabel(f, QStringLiteral("lbl850"), mode);
    });
}

TForm* OpenGaiRemarksEntry(const QString& caller, const QString& mode, const QString& line, int seq, const QDate& day)
{
    const QString id = QStringLiteral("Tfrmgai_notepad_chn");
    if (!AwaitedForms::built(id)) return nullptr;
    return FormRegistry::open(id, withoutOwner(ShowAs::Show), [&](TForm& f) {
        ClientDataSet q;
        // Runs before the properties are set, so its effect is in place when the form loads the
        // day.
        q.ExecuteWith(spe(mode) ? gai_sql::sql("remarks850") : gai_sql::sql("remarks915"), {line, seq, day});
        setLabel(f, QStringLiteral("Label41"), caller);
        setLabel(f, QStringLiteral("lbl850"), mode);
        // the day the form loads and writes, also when it was open on another
        f.setProperty("line", line);
        f.setProperty("seq", seq);
        f.setProperty("day", day);
        // Must stay last, as the load reads line, seq and day. Counting up, from 0 to 1 to 2,
        // makes the value differ even when the same day is opened again.
        f.setProperty("dayOpened", f.property("dayOpened").toInt() + 1);   // loads the day in a form already shown
    });
}

// The "built" queries and the print functions share these ids, so both ask about the same form.
const QString kNextDay = QStringLiteral("Tfrmnextday");
const QString kFactoryStyles = QStringLiteral("Tfrmfstyleimg");
const QString kEnglishReport = QStringLiteral("Tfrmachieving_en");

bool NextDayPlanBuilt() { return AwaitedForms::built(kNextDay); }
bool FactoryStyleSheetBuilt() { return AwaitedForms::built(kFactoryStyles); }
bool EnglishDailyReportBuilt() { return AwaitedForms::built(kEnglishReport); }

bool PrintNextDayPlan(const NextDayPlan& plan)
{
    return printThrough(kNextDay, [&](TForm& n) {
        n.setProperty("fty001", plan.plant);
        n.setProperty("shop001", plan.shops);
        n.setProperty("date001", plan.day);
        n.setProperty("title001", plan.title);
        n.setProperty("runStamp", plan.runStamp);
    }, {"printReport1"});
}

bool PrintFactoryStyleSheet(const FactoryStyleSheet& sheet)
{
    return printThrough(kFactoryStyles, [&](TForm& s) {
        // A form without Query7 is still printed, just without this load.
        if (auto* rows = s.findChild<ClientDataSet*>(QStringLiteral("Query7")))
            rows->OpenWith(gai_sql::sql("styleImgStyles"), {sheet.runStamp});
        s.setProperty("runStamp", sheet.runStamp);
        s.setProperty("tplant003", sheet.plant);
        // both, so a re-used form prints this run's date line
        s.setProperty("date003", sheet.range.isEmpty() ? sheet.date : QString());
        // At most one of the two date texts is filled: a range empties date003, and without a
        // range dt001 is empty and date003 carries the date.
        s.setProperty("dt001", sheet.range);
    }, {"printReport3"});
}

bool PrintEnglishDailyReport(const QHash<QString, QString>& labels)
{
    return printThrough(kEnglishReport, [&](TForm& e) {
        // Each label name serves as the property name, so the names must match those the form
        // reads. A name it doesn't declare becomes a dynamic property without an error.
        for (auto it = labels.constBegin(); it != labels.constEnd(); ++it) e.setProperty(it.key().toLatin1().constData(), it.value());
    }, {"printReport4", "printReport5"});
}

TForm* OpenOperationsNotepad(const QDate& day, const QString& shop, const QString& spe,
                             const std::function<void()>& prepare)
{
    const QString id = QStringLiteral("Tfrmwnote");
    if (!AwaitedForms::built(id)) return nullptr;
    // Placed after the built check and before the query: nothing is prepared for a form that can't
    // open, and Query1 reads what the preparation left. An empty function is allowed.
    if (prepare) prepare();
    return FormRegistry::open(id, withoutOwner(ShowAs::Show), [&](TForm& f) {
        Member<ClientDataSet>(f, QStringLiteral("Query1")).OpenWith(gai_sql::sql("wksNotepad"), {day, shop, spe});
    });
}

TForm* OpenGaiPdfFiles()
{
    const QString id = QStringLiteral("Tfrmpdfgai");
    if (!AwaitedForms::built(id)) return nullptr;
    return FormRegistry::open(id, withoutOwner(ShowAs::Show), [](TForm& f) {
        // The form starts with plant SL and a range of one day, today.
        setReviewSelector(f, QStringLiteral("ComboBox1"), QStringLiteral("SL"));
        setReviewSelector(f, QStringLiteral("DateEdit1"), QDate::currentDate());
        setReviewSelector(f, QStringLiteral("DateEdit2"), QDate::currentDate());
    });
}

TForm* OpenGaiPeriodicSummary()
{
    const QString id = QStringLiteral("Tfrmgaisummary");
    if (!AwaitedForms::built(id)) return nullptr;
    return FormRegistry::open(id, withoutOwner(ShowAs::Maximized));
}

TForm* OpenLineEffByQn(const QString& line, int seq)
{
    const QString id = QStringLiteral("Tfrmqneff");
    if (!AwaitedForms::built(id)) return nullptr;
    return FormRegistry::open(id, withoutOwner(ShowAs::Show), [&](TForm& f) {
        f.setProperty("line", line);
        f.setProperty("seq", seq);
    });
}
