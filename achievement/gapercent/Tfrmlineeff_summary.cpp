/*
 * Fills the rows of one run and prints them as a report. The constructor binds the report to five
 * datasets once; printRun then runs two procedures through Query2, opens the row sets with the
 * stamp in values[0] as their key, and prints. The report reads the same dataset objects that
 * printRun opens, so a later run needs no new layout.
 */
#include "achievement/gapercent/Tfrmlineeff_summary.h"
#include "ui_Tfrmlineeff_summary.h"

#include "achievement/gapercent/gapercent_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmlineeff_summary> frmlineeff_summary;

Tfrmlineeff_summary::Tfrmlineeff_summary(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmlineeff_summary"));
    Ui::Tfrmlineeff_summary ui;
    ui.setupUi(this); // the caption
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    Query6 = FormKit::dataSet(this, "Query6");
    ppReport1 = BuildGaDetailReport(this, {Query1, Query3, Query4, Query5, Query6}, GaReportKind::OptPerf);
}

void Tfrmlineeff_summary::printRun(const QVariantList& values, const QString& period, const GaSubTitle& sub)
{
    const QVariant tm = values.value(0);
    // The text must fit the list length: effNew binds :x1 to :x10 and needs ten values, effNew1
    // ends at :x9.
    Query2->ExecuteWith(values.size() > 9 ? gapercent_sql::sql("effNew") : gapercent_sql::sql("effNew1"), values);
    // This procedure gets just the stamp, so it follows the one that received the full selection
    // and precedes the selects.
    Query2->ExecuteWith(gapercent_sql::sql("ranks"), {tm});
    Query3->OpenWith(gapercent_sql::sql("shopRows"), {tm});
    Query4->OpenWith(gapercent_sql::sql("factoryRows"), {tm});
    Query5->OpenWith(gapercent_sql::sql("effProductRows"), {tm});
    Query6->OpenWith(gapercent_sql::sql("effTotalRows"), {tm});
    Query1->OpenWith(gapercent_sql::sql("lineRows"), {tm});
    // The line rows decide: without them nothing prints, even if the other sets have rows.
    if (Query1->IsEmpty()) return;
    ppReport1->Component<ReportLabel>(QStringLiteral("dt001"))->Caption = period;
    ppReport1->Component<ReportLabel>(QStringLiteral("title001"))->Caption = sub.title;
    SetGaCustHeadings(ppReport1, sub.custHeading);
    ppReport1->Print();
}
