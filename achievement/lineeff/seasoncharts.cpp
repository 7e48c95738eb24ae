/*
 * Prints efficiency bar charts by season as a one-page report, and turns two-digit season codes
 * into readable names. The form's constructor creates the datasets, hidden charts and report once;
 * each printRun then refills them, saves the charts as pictures and loads these into the page.
 * Charts, datasets and images share one index: its remainder by 3 gives the row (Core, Fashion,
 * Overall), and 3 or more means the right-hand column of the form with months.
 */
#include "achievement/lineeff/seasoncharts.h"

#include "achievement/lineeff/effchartparts.h"
#include "achievement/lineeff/lineeff_sql.h"
#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmsalleff> frmsalleff;
FormVar<Tfrmsalleff1> frmsalleff1;

// A code is the last digit of the year followed by the season 1 to 4, for last year, this year and
// next. For 2025 the list runs from 41 to 64, twelve codes in all.
QStringList SeasonCodes(int currentYear)
{
    QStringList codes;
    for (int y = currentYear - 1; y <= currentYear + 1; ++y)
        for (int s = 1; s <= 4; ++s) codes << QStringLiteral("%1%2").arg(y % 10).arg(s);
    return codes;
}

// The single year digit is resolved to the latest matching year not after next year. With a
// current year of 2025, code 63 is 2026 and gives "Aut 26", or "BTS 26" for SALL, while a leading
// 7 falls back to 2017.
QString SeasonName(const QString& code, const QString& cust, int currentYear)
{
    // Besides rejecting malformed codes with an empty name, this keeps the index into the name
    // tables within 0 to 3.
    if (code.size() != 2 || !code[0].isDigit() || code[1] < QLatin1Char('1') || code[1] > QLatin1Char('4')) return QString();
    const int digit = code[0].digitValue();
    int year = currentYear + 1;
    while (year % 10 != digit) --year;
    const bool sall = cust == QLatin1String("SALL");
    static const char* const names[] = {"Spr", "Sum", "Aut", "Win"};
    static const char* const sallNames[] = {"Spr", "Sum", "BTS", "Xmas"};
    const int s = code[1].digitValue() - 1;
    return QString::fromLatin1(sall ? sallNames[s] : names[s]) + QStringLiteral(" %1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

SeasonChartForm::SeasonChartForm(bool withMonths, QWidget* parent) : TForm(parent, FormStyle::Normal), months_(withMonths)
{
    setObjectName(withMonths ? QStringLiteral("frmsalleff1") : QStringLiteral("frmsalleff"));
    setCaption(QStringLiteral("Efficiency Analysis Chart"));
    static const char* const queries[] = {"Query1", "query3", "query4", "Query5", "Query6", "Query7"};
    static const char* const titles[] = {"Core", "Fashion", "Overall"};
    const int n = months_ ? 6 : 3;
    for (int i = 0; i < n; ++i) {
        data[i] = FormKit::dataSet(this, queries[i]);
        charts[i] = new DBChart(this, QStringLiteral("DBChart%1").arg(i + 1));
        // The charts stay hidden because they serve only as the source of the pictures.
        charts[i]->hide();
        charts[i]->SetTitle(QString::fromLatin1(titles[i % 3]));
    }
    auto* r = new Report(this, QStringLiteral("ppReport1"));
    ppReport1 = r;
    r->setMargins(6.35);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    // A single dummy row makes the detail band, which holds the whole page, print exactly once.
    auto* page = new MemoryPipeline(r, QStringLiteral("ppPage"));
    page->setFields({QStringLiteral("PAGE")});
    page->addRow({1});
    r->setPipeline(page);
    ReportBand* d = r->Detail();
    d->Height = 270;
    auto big = [](ReportLabel* l) {
        l->Font = QFont(QStringLiteral("Arial"));
        l->Font.setPointSize(16);
        l->Font.setBold(true);
        l->AutoSize = false;
    };
    big(d->addLabel(QStringLiteral("title001"), QStringLiteral("Efficiency Analysis Chart "), 0, 0, 100, 8));
    big(d->addLabel(QStringLiteral("title002"), QString(), 100, 0, 90, 8));
    d->addLabel(QStringLiteral("x002"), QString(), 0, 10, 60, 5);
    d->addLabel(QStringLiteral("x001"), QString(), 60, 10, 90, 5);
    d->addLabel(QStringLiteral("l_printed"), QStringLiteral("Printed On  "), 150, 10, 18, 5);
    auto* when = d->add<ReportSystemVariable>(QStringLiteral("printed"), 168, 10, 30, 5);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    for (int i = 0; i < n; ++i) {
        const int row = i % 3;
        const bool right = i >= 3;
        const double left = months_ ? (right ? 50 : 0) : 0;
        const double width = months_ ? (right ? 140 : 47.6) : 180.7;
        // The names ppImage1 onwards must match those that printRun looks up. Rows are 72 apart,
        // so the last picture ends at 231.9, inside the band of 270.
        d->add<ReportImage>(QStringLiteral("ppImage%1").arg(i + 1), left, 17 + row * 72, width, 70.9);
    }
}

void SeasonChartForm::printRun(const SeasonRun& run)
{
    const int n = months_ ? 6 : 3;
    static const char* const typ[] = {"C", "F", "O"};
    const ChartPictureFolder pictures;
    for (int i = 0; i < n; ++i) {
        ClientDataSet* q = data[i];
        q->Close();
        // The flag after the type and the withCst letter is 0 for the first three charts and 1 for
        // the others, so both columns of the form with months come from the same query.
        q->OpenWith(lineeff_sql::sql("seasonRows"),
                    {run.from, run.to, QString::fromLatin1(typ[i % 3]), run.withCst ? QStringLiteral("T") : QStringLiteral("C"),
                     i < 3 ? QStringLiteral("0") : QStringLiteral("1"), run.cust, run.plant});
        DBChart* c = charts[i];
        // The charts are reused from run to run, so the series of the previous run must go first.
        c->Clear();
        c->AddSeriesFromDataSet(*q, QStringLiteral("JHRS1"), QStringLiteral("EFF"), QStringLiteral("TYP2"), ChartSeriesKind::Bar);
        // The same fixed scale on each chart keeps the bars comparable across the page.
        c->SetLeftAxis(10, 110, QStringLiteral("Eff %"), QStringLiteral("0.0"));
        const QString file = c->SaveToPicture(pictures.file(QStringLiteral("SALL%1").arg(i + 1)));
        ppReport1->Component<ReportImage>(QStringLiteral("ppImage%1").arg(i + 1))->LoadFromFile(file);
    }
    auto set = [this](const char* name, const QString& text) {
        ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption = text;
    };
    set("title002", QStringLiteral("- ") + run.cust);
    set("x002", QStringLiteral("Factory :  ") + run.plant);
    set("x001", months_ ? QStringLiteral("Season :  ") + SeasonName(run.from, run.cust)
                        : QStringLiteral("Season Range : -  from  ") + SeasonName(run.from, run.cust) + QStringLiteral("  to  ")
                              + SeasonName(run.to, run.cust));
    // Printing comes last, once the pictures and captions of this run have replaced the earlier
    // ones.
    ppReport1->Print();
}
