#include "app/capacity/capacityopen.h"

#include "platform/ui/dbcontrols.h"

#include <QComboBox>
#include <QDate>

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

namespace {
OpenOptions salesOptions(ShowAs show)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = show;
    return o;
}

// Plant "SL" and the current year in the form's ComboBox1 and SpinEdit1.
void plantAndYear(TForm& f)
{
    auto& cb = Member<QComboBox>(f, QStringLiteral("ComboBox1"));
    if (cb.isEditable())
        cb.setEditText(QStringLiteral("SL"));
    else
        cb.setCurrentText(QStringLiteral("SL"));
    Member<SpinEdit>(f, QStringLiteral("SpinEdit1")).setValue2(QDate::currentDate().year());
}

TForm* openWithPlantAndYear(const char* id)
{
    return AwaitedForms::open(QString::fromLatin1(id), salesOptions(ShowAs::Show), plantAndYear);
}
} // namespace

TForm* OpenSalesProjectionSetting()
{
    OpenOptions o = salesOptions(ShowAs::Show);
    o.waitCursor = true;
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_nostyle"), o);
}

TForm* OpenStyleProjection() { return openWithPlantAndYear("Tfrmnewcap_style"); }
TForm* OpenSalesBalancing() { return openWithPlantAndYear("Tfrmnewcap_salesbal"); }
TForm* OpenConfirmedBooking() { return openWithPlantAndYear("Tfrmnewcap_cbooking"); }
TForm* OpenInternalBooking() { return openWithPlantAndYear("Tfrmnewcap_ibooking"); }
TForm* OpenDefaultSalesProjection() { return openWithPlantAndYear("Tfrmoaprojection"); }

TForm* OpenSalesBudget()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_salesbudget"), salesOptions(ShowAs::Maximized));
}

TForm* OpenSalesBudgetRevision()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_salesinterim"), salesOptions(ShowAs::Maximized));
}
