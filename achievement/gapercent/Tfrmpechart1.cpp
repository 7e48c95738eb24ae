/*
 * Draws two charts and a fourteen-column table for one productivity efficiency run and prints them
 * on a landscape page. The constructor builds the charts and the layout once, with named labels
 * left empty; printRun later fills them by name, so the names used in buildReport and printRun
 * must agree. The charts take their series from Query3 and Query4, are saved as picture files and
 * go into the report's images. Query1 feeds the table rows, whose cells are set by the detail
 * band's handler just before each row prints.
 */
#include "achievement/gapercent/Tfrmpechart1.h"
#include "ui_Tfrmpechart1.h"

#include "achievement/gapercent/gapercent_sql.h"
#include "achievement/reportlabels.h"
#include "achievement/lineeff/effchartparts.h"
#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmpechart1> frmpechart1;

namespace pechart1 {
// Limit for the cell colours: 82.44 is red, 82.45 is green. The legend text in printRun spells the
// number out again, so a change here has to be made there too.
constexpr double kTarget = 82.45;
} // namespace pechart1

Tfrmpechart1::Tfrmpechart1(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmpechart1"));
    Ui::Tfrmpechart1 ui;
    ui.setupUi(this); // the caption
    Query1 = FormKit::dataSet(this, "Query1");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    DBChart1 = new DBChart(this, QStringLiteral("DBChart1"));
    DBChart2 = new DBChart(this, QStringLiteral("DBChart2"));
    // The charts serve as picture sources for the report, so their widgets stay hidden.
    DBChart1->hide();
    DBChart2->hide();
    // Comes last because the report is bound to Query1, which must exist by then.
    buildReport();
}

void Tfrmpechart1::buildReport()
{
    using achreport::label;
    using achreport::nn;
    Report* r = achreport::newReport(this, QStringLiteral("ppReport1"), Query1, QPageLayout::Landscape);
    ppReport1 = r;
    ReportPipeline* pipe = r->Pipeline();
    const double page = r->contentWidth();

    ReportBand* h = r->Header();
    h->Height = 104;
    label(h, QStringLiteral("title001"), QString(), 0, 0, page, 14, true, TextAlign::Center);
    const std::pair<const char*, const char*> heads[] = {
        {"Factory ", "fty001"}, {"Workshop ", "workshop001"}, {"Customer ", "cust001"}, {"Cust Style  ", "cstyle001"}};
    double x = 0;
    // Each pair takes 52 units, a caption 20 wide and a value 30 wide, so the third value,
    // cust001, starts at 2 * 52 + 20 = 124.
    for (const auto& [cap, name] : heads) {
        label(h, QStringLiteral("l_") + QLatin1String(name), QString::fromLatin1(cap), x, 8, 20, 8);
        label(h, QString::fromLatin1(name), QString(), x + 20, 8, 30, 8, true);
        x += 52;
    }
    label(h, QStringLiteral("l_printed"), QStringLiteral("Printed On  "), page - 70, 8, 18, 8);
    achreport::sysText(h, QStringLiteral("printed"), ReportSystemVariable::PrintDate, page - 52, 8, 25, 8, QStringLiteral("yyyy-MM-dd"));
    label(h, QStringLiteral("l_page"), QStringLiteral("Page  "), page - 25, 8, 10, 8);
    achreport::sysText(h, QStringLiteral("page"), ReportSystemVariable::PageNo, page - 15, 8, 15);
    // the three kinds of period, each with its From and To
    const char* kinds[] = {"Daily  ", "Weekly  ", "Monthly  "};
    // A date needs one label, a week or month a year and a number. An empty second name makes the
    // loop widen the first label from 10 to 20 and leave out the dash and the second label.
    const char* fromNames[3][2] = {{"from001", ""}, {"year001", "wk001"}, {"year003", "month003"}};
    const char* toNames[3][2] = {{"to001", ""}, {"year002", "wk002"}, {"year004", "month004"}};
    for (int k = 0; k < 3; ++k) {
        // The kinds stand 92 apart: the weekly one starts at 92, with year001 at 121 and year002
        // at 150.
        const double bx = k * 92.0;
        h->add<ReportCheckBox>(QStringLiteral("chk0%1").arg(k + 1), bx, 14, 3.5, 3.5);
        label(h, QStringLiteral("l_kind%1").arg(k + 1), QString::fromLatin1(kinds[k]), bx + 5, 14, 15, 8);
        label(h, QStringLiteral("l_from%1").arg(k + 1), QStringLiteral("From "), bx + 20, 14, 9, 8);
        label(h, QString::fromLatin1(fromNames[k][0]), QString(), bx + 29, 14, *fromNames[k][1] ? 10 : 20, 8, true);
        if (*fromNames[k][1]) {
            label(h, QStringLiteral("l_fdash%1").arg(k + 1), QStringLiteral("-"), bx + 39, 14, 2, 8, true);
            label(h, QString::fromLatin1(fromNames[k][1]), QString(), bx + 41, 14, 8, 8, true);
        }
        label(h, QStringLiteral("l_to%1").arg(k + 1), QStringLiteral("To "), bx + 52, 14, 6, 8);
        label(h, QString::fromLatin1(toNames[k][0]), QString(), bx + 58, 14, *toNames[k][1] ? 10 : 20, 8, true);
        if (*toNames[k][1]) {
            label(h, QStringLiteral("l_tdash%1").arg(k + 1), QStringLiteral("-"), bx + 68, 14, 2, 8, true);
            label(h, QString::fromLatin1(toNames[k][1]), QString(), bx + 70, 14, 8, 8, true);
        }
    }
    h->add<ReportImage>(QStringLiteral("ppImage1"), 0, 20, page / 2 - 2, 75);
    h->add<ReportImage>(QStringLiteral("ppImage2"), page / 2 + 2, 20, page / 2 - 2, 75);
    const double unitW = 25;
    // Fourteen equal columns share the width right of the unit column, so the last one ends at the
    // page edge. Headings and cells use the same formula and must keep doing so to line up.
    const double cw = (page - unitW) / 14;
    for (int i = 1; i <= 14; ++i)
        label(h, QStringLiteral("wkno") + nn(i), QString(), unitW + (i - 1) * cw, 98, cw, 7, true, TextAlign::Right);
    h->add<ReportLine>(QStringLiteral("h_line"), 0, 103, page, 0.3);

    ReportBand* d = r->Detail();
    d->Height = 4.2;
    auto* unit = d->addDBText(QStringLiteral("TSHOP"), QStringLiteral("TSHOP"), 0, 0, unitW, 4);
    unit->Font = achreport::arial(7);
    for (int i = 1; i <= 14; ++i)
        label(d, QStringLiteral("pe") + nn(i), QString(), unitW + (i - 1) * cw, 0, cw, 7, false, TextAlign::Right);
    // "0.00", blank when 0; below the target red, else green; a null value
    // keeps the colour of the row before
    d->BeforePrint = [r, pipe] {
        // This runs once per printed row and reads PE values from the pipeline's current row, so
        // all fourteen labels are rewritten for each row.
        for (int i = 1; i <= 14; ++i) {
            auto* l = r->Component<ReportLabel>(QStringLiteral("pe") + nn(i));
            const QVariant v = pipe->Value(QStringLiteral("PE") + nn(i));
            l->Caption = v.isNull() || v.toDouble() == 0 ? QString() : FormatFloat(QStringLiteral("0.00"), v.toDouble());
            // The comparison uses the unrounded value: 82.449 prints as 82.45 and is still red. A
            // colour kept for a null does not show, because that cell's caption is empty.
            if (!v.isNull()) l->FontColor = v.toDouble() < pechart1::kTarget ? QColor(255, 0, 0) : QColor(0, 128, 0);
        }
    };
}

// Prints one run whose rows are already stored under run.tm and whose axis limits are set. The
// charts come first, since their picture files must exist before the report images load them.
void Tfrmpechart1::printRun(const PeChartRun& run)
{
    using achreport::nn;
    for (DBChart* c : {DBChart1, DBChart2}) {
        // The charts live as long as the form, so the series of an earlier run have to go before
        // new ones are added.
        c->Clear();
        c->SetTitle(QStringLiteral("Productivity Eff %"));
    }
    // The workshop is tested first and decides when both are filled. Its select leaves out the row
    // named like the workshop itself, the factory's select leaves out rows whose first three
    // characters equal the factory, and with neither filled no group is left out.
    if (!run.shop.isEmpty())
        Query3->OpenWith(gapercent_sql::sql("peLines"), {run.tm, run.shop});
    else if (!run.plant.isEmpty())
        Query3->OpenWith(gapercent_sql::sql("peShops"), {run.tm, run.plant});
    else
        Query3->OpenWith(gapercent_sql::sql("peGroups"), {run.tm});
    Query4->OpenWith(gapercent_sql::sql("peTarget"), {run.tm});
    const QString target = QStringLiteral("Target 82.45%");
    // The target is added first in both charts so that it is series 0, which the loop below relies
    // on.
    DBChart1->AddSeriesFromDataSet(*Query4, QStringLiteral("DT1"), QStringLiteral("PE"), QString(), ChartSeriesKind::Line, target);
    DBChart1->AddSeriesFromDataSet(*Query3, QStringLiteral("DT1"), QStringLiteral("PE"), QStringLiteral("TSHOP"), ChartSeriesKind::Bar);
    DBChart2->AddSeriesFromDataSet(*Query4, QStringLiteral("DT1"), QStringLiteral("PE"), QString(), ChartSeriesKind::Line, target);
    DBChart2->AddSeriesFromDataSet(*Query3, QStringLiteral("DT1"), QStringLiteral("PE"), QStringLiteral("TSHOP"), ChartSeriesKind::Line);
    for (DBChart* c : {DBChart1, DBChart2}) {
        // Both charts get the same limits, so bars and lines can be compared by height.
        c->SetLeftAxis(run.axisMin, run.axisMax);
        for (int i = 0; i < c->SeriesCount(); ++i)
            c->SetSeriesColor(i, c->SeriesColor(i), i == 0 ? 5 : (c == DBChart2 ? 2 : 1));
    }
    const ChartPictureFolder pictures;
    const QString time = run.tm.toString(QStringLiteral("hhmmss"));
    // The base name is the time of the stamp plus a suffix: a run of 14:05:09 gives 140509PE1 and
    // 140509PE2.
    const QString pe1 = DBChart1->SaveToPicture(pictures.file(time + QStringLiteral("PE1")));
    const QString pe2 = DBChart2->SaveToPicture(pictures.file(time + QStringLiteral("PE2")));

    Query1->OpenWith(gapercent_sql::sql("peTable"), {run.tm});
    Report* r = ppReport1;
    auto set = [r](const QString& name, const QString& text) { r->Component<ReportLabel>(name)->Caption = text; };
    if (!run.shop.isEmpty())
        set(QStringLiteral("title001"), QStringLiteral("Workshop's Productivity Efficiency Analysis Report by Line"));
    else if (!run.plant.isEmpty())
        set(QStringLiteral("title001"), QStringLiteral("Factory's Productivity Efficiency Analysis Report by Workshop"));
    set(QStringLiteral("fty001"), run.plant);
    set(QStringLiteral("workshop001"), run.shop);
    set(QStringLiteral("cust001"), run.cust);
    set(QStringLiteral("cstyle001"), run.style);
    const PeriodKind kind = run.period.kind;
    // The numeric value of the kind picks the box, so a 2 ticks chk02, the weekly one. Setting all
    // three also unticks the box of an earlier run.
    for (int k = 1; k <= 3; ++k) r->Component<ReportCheckBox>(QStringLiteral("chk0%1").arg(k))->Checked = int(kind) == k;
    // The branches below fill the labels of one kind, so all ten are blanked first; otherwise a
    // weekly run after a daily one would still show the old dates.
    for (const char* n : {"from001", "to001", "year001", "wk001", "year002", "wk002", "year003", "month003", "year004", "month004"})
        set(QString::fromLatin1(n), QString());
    const PeriodInput& p = run.period;
    // Dates print from the resolved range, while weeks and months print as they were entered.
    if (kind == PeriodKind::ByDate) {
        set(QStringLiteral("from001"), run.from.toString(QStringLiteral("yyyy-MM-dd")));
        set(QStringLiteral("to001"), run.to.toString(QStringLiteral("yyyy-MM-dd")));
    } else {
        const bool week = kind == PeriodKind::ByWeek;
        set(week ? QStringLiteral("year001") : QStringLiteral("year003"), QString::number(p.fromYear));
        set(week ? QStringLiteral("wk001") : QStringLiteral("month003"), QString::number(p.fromNo));
        set(week ? QStringLiteral("year002") : QStringLiteral("year004"), QString::number(p.toYear));
        set(week ? QStringLiteral("wk002") : QStringLiteral("month004"), QString::number(p.toNo));
    }
    // period headings in the order of each label's first row
    for (int i = 1; i <= 14; ++i) set(QStringLiteral("wkno") + nn(i), QString());
    Query5->OpenWith(gapercent_sql::sql("peLabels"), {run.tm});
    int i = 0;
    // The ++i numbers the labels from 1, and the i < 14 test stops the loop once the last label is
    // filled, so a fifteenth period gets no heading.
    for (Query5->First(); !Query5->Eof() && i < 14; Query5->Next())
        set(QStringLiteral("wkno") + nn(++i), Query5->FieldByName(QStringLiteral("DT1"))->AsString());
    Query5->Close();
    r->Component<ReportImage>(QStringLiteral("ppImage1"))->LoadFromFile(pe1);
    r->Component<ReportImage>(QStringLiteral("ppImage2"))->LoadFromFile(pe2);
    r->Print();
}
