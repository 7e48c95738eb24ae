#include "app/capacity/capacityopen.h"

#include "app/capacity/capacityopen_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

#include <QLabel>
#include <QTabWidget>

namespace {
OpenOptions shownMarked()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    o.testMark = true;
    return o;
}
} // namespace

TForm* OpenCapacityPlanningHub()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap"), shownMarked(),
                              [](TForm& f) { f.setCaption(QStringLiteral("Capacity Planning - Application")); });
}

TForm* OpenClassicCapacityPlanning()
{
    return AwaitedForms::open(QStringLiteral("Tfrmcap"), shownMarked());
}

TForm* OpenHeadcountPlusOnDutyWf(const QString& tplant, const QDate& dt, const QString& mode, double plusOnDuty)
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_extractwf"), shownMarked(), [&](TForm& f) {
        Member<QLabel>(f, QStringLiteral("wf001")).setText(FormatFloat(QStringLiteral("#0"), plusOnDuty));
        Member<ClientDataSet>(f, QStringLiteral("Query1"))
            .OpenWith(capacityopen_sql::sql("plusOnDutyRows"), {tplant, dt, mode});
    });
}

TForm* OpenHeadcountRecruitResign()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_recruit"), shownMarked(), [](TForm& f) {
        if (auto* pages = f.findChild<QTabWidget*>(QStringLiteral("PageControl1")))
            pages->setCurrentIndex(0);
    });
}

TForm* OpenHeadcountEndOptEff(const QString& tplant, const QDate& dt)
{
    Q_UNUSED(tplant);
    Q_UNUSED(dt);
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_spwf"), shownMarked());
}
