/*
 * Opens the Kesto selection form in two ways, shown for the user or driven unseen for a print run.
 * The print run fills in plant, year and week, opens the list for them and then runs the form's
 * own button handler.
 */
#include "delivery/dashboard/kestoselectionopen.h"

#include "delivery/dashboard/dashboard_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/forms.h"

#include <QDate>
#include <QSpinBox>

TForm* PrintWeeklyKestoSummary(const QString& plant, const QDate& day)
{
    return OpenForPrintRun(QStringLiteral("Tfrmselkesto"), QStringLiteral("Kesto Selection"), false, [&](TForm& f) {
        SetControlText(f, QStringLiteral("ComboBox1"), plant);
        Member<QSpinBox>(f, QStringLiteral("yEdit1")).setValue(day.year());
        Member<QSpinBox>(f, QStringLiteral("wEdit1")).setValue(IsoWeekNo(day));
        ClientDataSet& q = Member<ClientDataSet>(f, QStringLiteral("Query1"));
        q.Close();
        q.params().Clear();
        // Week and year are read back from the spin boxes, so the query uses the values the form
        // really holds after the boxes apply their limits.
        q.OpenWith(dashboard_sql::sql("plantWeek"),
                   {plant, Member<QSpinBox>(f, QStringLiteral("wEdit1")).value(),
                    Member<QSpinBox>(f, QStringLiteral("yEdit1")).value()});
        RunHandler(f, QStringLiteral("BitBtn2Click"));
    });
}

TForm* OpenKestoSummaryDashboard()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return AwaitedForms::open(QStringLiteral("Tfrmselkesto"), o);
}
