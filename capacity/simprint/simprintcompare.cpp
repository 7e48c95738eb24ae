// Data change against the last version and CP against actual, printed from
// the simulation sheet's factory text, year and month period.
#include "capacity/simprint/simprintcompare.h"

#include "capacity/simprint/simprint_sql.h"
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"
#include "capacity/simulation/simulationviews.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"

#include "ui_Tfrmnewcap_ftysimulation.h"

namespace simprint {

CompareTarget compareTarget(const QString& label)
{
    const QString t = label.trimmed().toUpper();
    const bool region = t.startsWith(QLatin1String("GROUP")) || t.startsWith(QLatin1String("CHINA"))
                        || t == QLatin1String("THAI") || t == QLatin1String("THAI (KBT+KBC)");
    return {region, simulation::regionKey(label)};
}

QString originCaption(const QString& label)
{
    static const char* const country[] = {"CHINA (SL+FJ+GG/RX)", "CHINA (SL+GG+RX)", "THAI (KB)", "OFF-SHORE (CG)"};
    for (const char* c : country)
        if (label == QLatin1String(c))
            return QStringLiteral("Country origin: ");
    return QStringLiteral("Factory origin: ");
}

bool periodRefused(int first, int last) { return last - first > 8; }

} // namespace simprint

std::vector<SqlFamily> simprintSqlTexts() { return {{"simprint", simprint_sql::texts}}; }

// The rows read: the print's header labels set.
void Tfrmnewcap_ftysimulation::comparisonHeader(const QString& title)
{
    const QString text = ui->ComboBox1->Text();
    const int first = ui->SpinEdit2->Value();
    const int last = ui->SpinEdit3->Value();
    rptLabels[QStringLiteral("ppLabel2")] = simprint::originCaption(text);
    rptLabels[QStringLiteral("fty001")] = text;
    rptLabels[QStringLiteral("yr001")] = QString::number(year());
    rptLabels[QStringLiteral("mn001")] = QStringLiteral("from %1 to %2").arg(first).arg(last);
    rptLabels[QStringLiteral("title001")] = title;
    rptLabels[QStringLiteral("head001")] = QStringLiteral("(%1 months)").arg(last - first + 1);
}

void Tfrmnewcap_ftysimulation::BitBtn16Click()
{
    const int first = ui->SpinEdit2->Value();
    const int last = ui->SpinEdit3->Value();
    if (simprint::periodRefused(first, last)) {
        ShowMessage(QStringLiteral("Report can not show data more than 9 months!"));
        return;
    }
    if (!ui->lbluser->isHidden())
        return;
    const QString text = ui->ComboBox1->Text();
    if (text.trimmed().isEmpty())
        return;
    const simprint::CompareTarget t = simprint::compareTarget(text);
    Query2->OpenWith(t.region ? simprint_sql::sql("lastRegionExists") : simprint_sql::sql("lastFactoryExists"),
                     {t.key, year()});
    const bool saved = !Query2->IsEmpty();
    Query2->Close();
    if (!saved) {
        ShowMessage(QStringLiteral("There is not last version!"));
        return;
    }
    Query2->ExecuteWith(simprint_sql::sql("period"), {t.key, year(), first, last, -1});
    Query2->ExecuteWith(t.region ? simprint_sql::sql("gendatachange_ttl") : simprint_sql::sql("gendatachange"),
                        {t.key, year()});
    qry_rpt1->OpenWith(t.region ? simprint_sql::sql("changeRegion") : simprint_sql::sql("changeFactory"), {t.key, year()});
    if (!qry_rpt1->IsEmpty())
        comparisonHeader(QStringLiteral("-  Data change vs last version  "));
}

void Tfrmnewcap_ftysimulation::BitBtn17Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const int first = ui->SpinEdit2->Value();
    const int last = ui->SpinEdit3->Value();
    if (simprint::periodRefused(first, last)) {
        ShowMessage(QStringLiteral(
            "Report can not show data more than 9 months and can not show the data beyond of current month!"));
        return;
    }
    if (!ui->lbluser->isHidden())
        return;
    const QString text = ui->ComboBox1->Text();
    if (text.trimmed().isEmpty())
        return;
    const simprint::CompareTarget t = simprint::compareTarget(text);
    Query2->ExecuteWith(t.region ? simprint_sql::sql("getactual_fc_china") : simprint_sql::sql("getactual_fc"),
                        {t.key, year()});
    Query2->ExecuteWith(simprint_sql::sql("periodActual"), {t.key, year(), first, last});
    Query2->ExecuteWith(t.region ? simprint_sql::sql("gendatachange_ttl_actual") : simprint_sql::sql("gendatachange_actual"),
                        {t.key, year()});
    qry_rpt1->OpenWith(t.region ? simprint_sql::sql("actualRegion") : simprint_sql::sql("actualFactory"), {t.key, year()});
    if (!qry_rpt1->IsEmpty())
        comparisonHeader(QStringLiteral("-  CP vs Current Talvex  "));
}
