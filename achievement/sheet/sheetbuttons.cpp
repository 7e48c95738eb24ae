// The ledger sheet's cell buttons and the double-click on the actual output:
// the section allocation (850 only), the workforce dialog, the sewn
// quantities and the day's remarks.
#include "achievement/sheet/Tfrmzktd.h"

#include "achievement/dialogs/Tfrmesewn.h"
#include "achievement/dialogs/Tfrmrsyc.h"
#include "achievement/dialogs/lossopen.h"
#include "achievement/gai/reviewopen.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"

#include <QLabel>

void Tfrmzktd::wireButtons()
{
    DataGrid* g = DBGridEh1;
    // The hook sets handled before it runs the handler through guarded, so the flag is already set
    // when the handler returns early or throws.
    auto on = [this, g](int col, void (Tfrmzktd::*handler)()) {
        g->column(col).OnEditButtonClick = [this, handler](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { (this->*handler)(); });
        };
    };
    on(5, &Tfrmzktd::sectionsButton);
    for (int c : {20, 21, 22, 23}) on(c, &Tfrmzktd::workforceButton);
    for (int c : {26, 27}) on(c, &Tfrmzktd::sewnButton);
    g->OnDblClick = [this](DataGrid& grid) {
        if (grid.currentColumn() == 26) guarded(this, [this] { remarks(); });
    };
}

void Tfrmzktd::sectionsButton()
{
    // The button is wired in both modes, so the mode is tested on each click; a closed or empty
    // query has no day to allocate.
    if (!spe() || !Query1->Active() || Query1->IsEmpty()) return;
    OpenQnLossSections(*this);
}

void Tfrmzktd::workforceButton() { OpenWorkforce(DataSource1); }

void Tfrmzktd::sewnButton() { OpenSewnQuantities(*this, QStringLiteral("ZKTD")); }

void Tfrmzktd::remarks()
{
    if (!Query1->Active() || Query1->IsEmpty()) return;
    // The mode decides which remark counts: marks_sp or marks. A day that has text opens the
    // remarks on the data source, while an empty one opens the entry dialog, which gets the line,
    // seq and dt1 instead.
    const bool al = spe();
    const bool has = !Query1->FieldByName(al ? QStringLiteral("marks_sp") : QStringLiteral("marks"))->AsString().isEmpty();
    if (has) OpenGaiRemarks(QStringLiteral("ZKTD"), lbl850->text(), DataSource1);
    else OpenGaiRemarksEntry(QStringLiteral("ZKTD"), lbl850->text(), line(), seq(), Query1->FieldByName(QStringLiteral("dt1"))->AsDate());
}
