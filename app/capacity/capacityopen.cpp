#include "app/capacity/capacityopen.h"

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
