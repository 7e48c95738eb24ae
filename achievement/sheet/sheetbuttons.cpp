// The ledger sheet's cell buttons and the double-click on the actual output:
// the section allocation (850 only), the workforce dialog, the sewn
// quantities and the day's remarks.
#include "achievement/sheet/Tfrmzktd.h"

#include "achievement/dialogs/Tfrmesewn.h"
#include "achievement/dialogs/Tfrmrsyc.h"
#include "achievement/dialogs/lossopen.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"

#include <QLabel>

void Tfrmzktd::wireButtons()
{
    DataGrid* g = DBGridEh1;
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
    if (!spe() || !Query1->Active() || Query1->IsEmpty()) return;
    OpenQnLossSections(*this);
}

void Tfrmzktd::workforceButton() { OpenWorkforce(DataSource1); }

void Tfrmzktd::sewnButton() { OpenSewnQuantities(*this, QStringLiteral("ZKTD")); }

void Tfrmzktd::remarks()
{
    if (!Query1->Active() || Query1->IsEmpty()) return;
    const bool al = spe();
    const bool has = !Query1->FieldByName(al ? QStringLiteral("marks_sp") : QStringLiteral("marks"))->AsString().isEmpty();
    if (has) {
        if (!AwaitedForms::built(QStringLiteral("Tfrmganote"))) return;
        FormRegistry::open(QStringLiteral("Tfrmganote"), [&](TForm& f) {
            if (auto* l = FindControl<QLabel>(&f, QStringLiteral("Label6"))) l->setText(QStringLiteral("ZKTD"));
            if (auto* l = FindControl<QLabel>(&f, QStringLiteral("lbl850"))) l->setText(lbl850->text());
        });
        return;
    }
    if (!AwaitedForms::built(QStringLiteral("Tfrmgai_notepad_chn"))) return;
    Query2->ExecuteWith(al ? QStringLiteral("execute procedure sp_line_shjs_remarks_new_sp(:x1,:x2,:x3)")
                           : QStringLiteral("execute procedure sp_line_shjs_remarks_new(:x1,:x2,:x3)"),
                        {line(), seq(), Query1->FieldByName(QStringLiteral("dt1"))->AsDate()});
    FormRegistry::open(QStringLiteral("Tfrmgai_notepad_chn"), [&](TForm& f) {
        if (auto* l = FindControl<QLabel>(&f, QStringLiteral("Label41"))) l->setText(QStringLiteral("ZKTD"));
        if (auto* l = FindControl<QLabel>(&f, QStringLiteral("lbl850"))) l->setText(lbl850->text());
    });
}
