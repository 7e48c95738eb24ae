#include "transit/stages/Tfrmbundle.h"
#include "ui_StageDialog.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/stages/stages_sql.h"

#include <QPushButton>

FormVar<Tfrmbundle> frmbundle;

StageSpec Tfrmbundle::stage()
{
    StageSpec s{"QN - Picked Qty", "Picked Date", 20, "tq", "tdt", "r22",
                {{"PSIZ", "Size"},
                 {"TQTY", "Total Picked Qty", false, true},
                 {nullptr, "Picked Qty", true, true},
                 {"CMP", "Complete", true},
                 {"CMP1", "Complete|Transit", false, false, true}}};
    s.headerByOrigin = true;
    return s;
}

Tfrmbundle::Tfrmbundle(QWidget* parent) : StageDialog(stage(), parent)
{
    Query1 = FormKit::dataSet(this, "Query1");
    BitBtn4 = new QPushButton(QStringLiteral("Retrieve Cutplan Data"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    ui->Panel3->insertWidget(ui->Panel3->indexOf(ui->BitBtn6), BitBtn4);
    FormKit::wire(this, {{"BitBtn4", &Tfrmbundle::BitBtn4Click}});
    // The size lines are the ledger's: the grid changes them, it never adds or removes one.
    ui->DBGridEh1->OnKeyDown = [this](DataGrid&, int& key, Qt::KeyboardModifiers mods) {
        if (key != Qt::Key_Delete || !(mods & Qt::ControlModifier))
            return;
        key = 0;
        ShowMessage(QStringLiteral("The size lines are kept by the ledger: a line cannot be deleted here."));
    };
}

// The QN's picked quantities from its cutting data. A typed quantity not yet
// posted is posted first, so it is neither lost nor left over the reloaded
// rows; the date box then shows round 1's stored date (today when none).
void Tfrmbundle::BitBtn4Click()
{
    Tfrmlwo* s = summary();
    if (!s || !s->Query1->Active() || s->Query1->IsEmpty())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    FormKit::postRow(*s->Query1);
    const QString l = line();
    const int q = seq();
    Query1->Close();
    Query1->OpenWith(stages_sql::sql("retrieveCutplan"), {l, q});
    const QString left = Query1->IsEmpty() ? QString() : Query1->FieldByName(QStringLiteral("o_msg"))->AsString();
    Query1->Close();
    s->loadLedger(l, q);
    Query2->Close();
    Query2->OpenWith(stages_sql::sql("roundDate").arg(QStringLiteral("tdt1")), {l, q});
    QDate d = Query2->IsEmpty() ? QDate() : Query2->FieldByName(QStringLiteral("dt"))->AsDate();
    Query2->Close();
    if (ZeroDate::isEmpty(d))
        d = QDate::currentDate();
    startAtFirstRound(d);
    ShowMessage(left.isEmpty() ? QStringLiteral("Succeed!") : left);
}
