// The board's print commands: Preview (weekly plan, dashboards or the
// sewing-schedule print), last and next orders, next styles.
#include "board/worksheet/Tworksheet1.h"
#include "board/worksheet/worksheet_sql.h"
#include "ui_Tworksheet1.h"

#include "board/prints/boardprints.h"
#include "board/prints/orderprints.h"
#include "board/prints/scheduleprints.h"
#include "board/weekplan/Tfrmweeklysewingdata.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

namespace {
// The plant week of a day as text; `missing` when the calendar has no row.
QString boardPlantWeek(const QDate& d, const QString& missing)
{
    // 30 December 1899 is day zero of Delphi dates, so it counts as no date, like an invalid one.
    if (!d.isValid() || d <= QDate(1899, 12, 30)) return missing;
    ClientDataSet ds;
    ds.OpenWith(worksheet_sql::sql("slWeekNo"), {d});
    return ds.IsEmpty() ? missing : ds.Fields(0)->AsString();
}
} // namespace

void Tworksheet1::BitBtn3Click()
{
    if (!tblshedule->Active()) return;
    if (tblshedule->IsEmpty()) {
        ShowMessage(QStringLiteral("No any outstanding record!"));
        return;
    }
    const QDate d1 = ui->DateEdit1->isEmpty() ? QDate() : ui->DateEdit1->Date();
    const QDate d2 = ui->DateEdit2->isEmpty() ? QDate() : ui->DateEdit2->Date();
    // The two fallbacks differ on purpose of the comparison below: two days without a calendar
    // week give "1" and "2" and do not pass as the same week.
    const QString w1 = boardPlantWeek(d1, QStringLiteral("1")), w2 = boardPlantWeek(d2, QStringLiteral("2"));
    // A week across New Year may carry two numbers. From 29 December 2024 to 4 January 2025 the
    // years differ and the distance is 6 days, so it still counts as one week.
    const bool oneWeek = w1 == w2 || (d1.isValid() && d2.isValid() && d1.year() != d2.year() && d1.daysTo(d2) <= 6);
    if (oneWeek) {
        const WorksheetCriteria c = criteria();
        WeekPlan::open(w1, {c.factory, c.workshop, c.line, d1, d2});
        return;
    }
    // Loads the board again for the print, so emptiness has to be checked a second time.
    BitBtn2Click();
    if (tblshedule->IsEmpty()) return;
    const WorksheetCriteria c = criteria();
    using D = BoardPrints::Dashboard;
    // The order decides: the first checked box wins and one dashboard is printed. With chk2 and
    // chk6 both checked, that is Stream.
    const std::pair<QCheckBox*, D> dashboards[] = {{ui->chk2, D::Stream}, {ui->chk6, D::Merged}, {ui->chk1, D::Rearrange},
                                                   {ui->chk9, D::Transfer}, {ui->chk4, D::SkuExchange}};
    for (const auto& [box, d] : dashboards)
        if (box->isChecked()) {
            BoardPrints::printPlan(d, c, *ClientDataSet1);
            return;
        }
    ScheduleBoardValues v;
    v.criteria = c;
    v.startFrom = c.startFrom;
    v.startTo = c.startTo;
    v.packFrom = ui->DateEdit3->isEmpty() ? QDate() : ui->DateEdit3->Date();
    v.packTo = ui->DateEdit4->isEmpty() ? QDate() : ui->DateEdit4->Date();
    v.projectProcess = c.projectProcess;
    v.merged = ui->chk6->isChecked();
    // The shipped mode is read from the visibility of SpeedButton4.
    v.shippedMode = !ui->SpeedButton4->isHidden();
    SchedulePrints::BoardBoxes b;
    b.toArrange = ui->chk5->isChecked();
    b.merged = ui->chk6->isChecked();
    b.withoutBd = ui->chk7->isChecked();
    b.partTwo = ui->chk10->isChecked();
    b.st3 = ui->chk11->isChecked();
    b.packing = ui->chk12->isChecked();
    // The packing box is cleared only after its state was copied into `b`, so the print still sees
    // it as it was.
    if (b.toArrange || b.withoutBd || b.partTwo || b.st3 || b.packing) ui->chk12->setChecked(false);
    SchedulePrints::openFromBoard(v, b, this);
}

void Tworksheet1::BitBtn4Click()
{
    OrderPrints::print(OrderPrints::Kind::Styles, criteria(), 0, *ClientDataSet1);
}

// Differs from BitBtn8Click only in the flag passed.
void Tworksheet1::BitBtn5Click() { OrderPrints::openLastOrders(criteria(), true); }

void Tworksheet1::BitBtn8Click() { OrderPrints::openLastOrders(criteria(), false); }
