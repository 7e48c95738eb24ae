/*
 * Supplies the Transit 2 spec and adds one rule to StageDialog's Save: dateAccepted compares the
 * date box with the sewing start before the round's date is written.
 */
#include "transit/stages/Tfrmtransit2.h"
#include "ui_StageDialog.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "transit/stages/stages_sql.h"

FormVar<Tfrmtransit2> frmtransit2;

StageSpec Tfrmtransit2::stage()
{
    StageSpec s{"QN - Transit 2", "Transit Date", 20, "pq", "pdt", "r25",
                {{"PSIZ", "Size"},
                 {"PQTY", "QN Qty", false, true, false, 1, 0},
                 {"TQTY", "Picked Qty", false, true, false, 1, 1},
                 {"TSQTY", "Sewn Qty", false, true, false, 2, 1},
                 {"TSDIFF", "Flow Diff (Sewn - T2 Qty)"},
                 {"TPQTY", "Total Transit 2 Qty", false, true},
                 {nullptr, "Transit", true, true},
                 {"CMP2", "Complete", true}}};
    // Zoda stays enabled at round 20, where BitBtn2Click ignores the press.
    s.zodaAlwaysEnabled = true;
    return s;
}

Tfrmtransit2::Tfrmtransit2(QWidget* parent) : StageDialog(stage(), parent) {}

bool Tfrmtransit2::dateAccepted()
{
    Query2->Close();
    Query2->OpenWith(stages_sql::sql("sewStart"), {line(), seq()});
    const QDate start = Query2->IsEmpty() ? QDate() : Query2->FieldByName(QStringLiteral("cfksrq"))->AsDate();
    const QString mark = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("flag31a"))->AsString();
    Query2->Close();
    // The date is limited only when a start date exists and flag31a contains "s" or "x". With a
    // start of 10 March, 9 March is then refused and 10 March accepted.
    if (ZeroDate::isEmpty(start))
        return true;
    if (!mark.contains(u's') && !mark.contains(u'x'))
        return true;
    if (ui->DateEdit1->Date() >= start)
        return true;
    ShowMessage(QStringLiteral("Transit date can not be earlier than SW start date!"));
    return false;
}
