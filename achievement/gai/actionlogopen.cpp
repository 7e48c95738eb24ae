/*
 * Opens the action log form for a single day or for a whole week of one line and seq. The form is
 * reached by its registered name, and its controls and queries by object name through Member, so
 * the names used here must match those on the form. Both functions fill the labels, dates, header
 * and query inside the callback passed to the registry, and both return null when the form is not
 * built.
 */
#include "achievement/gai/actionlogopen.h"

#include "achievement/gai/gai_sql.h"
#include "achievement/gai/weekly_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/dbcontrols.h"

#include <QLabel>
#include <QTabWidget>

namespace {
// The QN's style, colour, quantity and T3 date in the header (non-null values only).
void qnHeader(TForm& f, const QString& line, int seq)
{
    // A QN that is not found leaves the four labels as they were, and so does a null field for its
    // own label.
    ClientDataSet q;
    q.OpenWith(gai_sql::sql("qnHeader"), {line, seq});
    if (q.IsEmpty()) return;
    auto put = [&](const char* name, const char* field, bool date) {
        Field* fld = q.FieldByName(QString::fromLatin1(field));
        if (fld->IsNull()) return;
        Member<QLabel>(f, QString::fromLatin1(name))
            .setText(date ? fld->AsDate().toString(QStringLiteral("MM/dd")) : fld->AsString());
    };
    put("lblcstyle", "cstyle", false);
    put("lblclr", "acol", false);
    put("lblqty", "scqty", false);
    put("lblt3dt", "t3dd", true);
}
} // namespace

TForm* OpenGaiActionLog(const GaiActionLogRow& row, const std::function<void(TForm&)>& week)
{
    const QString id = QStringLiteral("TfrmGAI_Actionlog");
    if (!AwaitedForms::built(id)) return nullptr;
    ClientDataSet q;
    // The statement for the row's scheme is run before the form is opened, with the same line, seq
    // and day that the form then receives.
    q.ExecuteWith(row.spe ? gai_sql::sql("remarks850") : gai_sql::sql("remarks915"), {row.line, row.seq, row.day});
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return FormRegistry::open(id, o, [&](TForm& f) {
        auto label = [&f](const QString& name, const QString& text) { Member<QLabel>(f, name).setText(text); };
        // The caller's callback runs first, so the values set below win where both touch the same
        // control.
        if (week) week(f);
        label(QStringLiteral("Label9"), QStringLiteral("850GAI"));
        label(QStringLiteral("Label10"), QString::number(row.seq));
        label(QStringLiteral("lblfty"), row.plant);
        label(QStringLiteral("lblws"), row.workshop);
        label(QStringLiteral("lblline"), row.line);
        label(QStringLiteral("lblqn"), row.qn);
        Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(row.day);
        auto& pages = Member<QTabWidget>(f, QStringLiteral("pgc1"));
        pages.setCurrentWidget(&Member<QWidget>(f, QStringLiteral("ts1")));
        qnHeader(f, row.line, row.seq);
        // The date is read back from DateEdit1, so the edit must have been set before this query
        // opens.
        Member<ClientDataSet>(f, QStringLiteral("Query4"))
            .OpenWith(gai_sql::sql("actionLogCauses"), {row.line, row.seq, Member<DateEdit>(f, QStringLiteral("DateEdit1")).Date()});
    });
}

// The week variant: it opens maximized, loads the ticked rows between the first and last day into
// Query1 and shows page ts2, where the day variant fills Query4 and shows ts1.
TForm* OpenGaiActionLogWeek(const GaiActionLogWeek& week)
{
    const QString id = QStringLiteral("TfrmGAI_Actionlog");
    if (!AwaitedForms::built(id)) return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    return FormRegistry::open(id, o, [&](TForm& f) {
        auto label = [&f](const QString& name, const QString& text) { Member<QLabel>(f, name).setText(text); };
        label(QStringLiteral("Label9"), QStringLiteral("915GAI"));
        Member<ClientDataSet>(f, QStringLiteral("Query1"))
            .OpenWith(weekly_sql::sql("weekTicked"), {week.line, week.seq, week.first, week.last});
        qnHeader(f, week.line, week.seq);
        label(QStringLiteral("Label10"), QString::number(week.seq));
        label(QStringLiteral("lblfty"), week.plant);
        label(QStringLiteral("lblws"), week.workshop);
        label(QStringLiteral("lblline"), week.line);
        label(QStringLiteral("lblqn"), week.qn);
        Member<DateEdit>(f, QStringLiteral("sdt01")).setDate2(week.first);
        Member<DateEdit>(f, QStringLiteral("sdt02")).setDate2(week.last);
        Member<QTabWidget>(f, QStringLiteral("pgc1")).setCurrentWidget(&Member<QWidget>(f, QStringLiteral("ts2")));
    });
}
