/*
 * Prints the efficiency analysis of one chart run, whose rows are already on the server under the
 * run's time. The constructor lays out the report once for its format; printRun then opens the
 * rows, draws four hidden charts, saves them as pictures, fills the labels and footer and prints.
 * Layout and filling meet only through component names built from a prefix and a padded period
 * number, so a name changed in one place must be changed in the others. The period headings also
 * steer the print: a period with an empty heading is skipped in the detail and loses column
 * captions.
 */
#include "achievement/lineeff/effchartform.h"

#include "achievement/lineeff/lineeff_sql.h"
#include "achievement/reportlabels.h"
#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqltext.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmeffchart> frmeffchart;
FormVar<Tfrmeffchart1> frmeffchart1;

namespace {
using achreport::arial;
using achreport::label;
using achreport::nn;
// Pads to three digits, so period 7 gives 007 and its label is o007. Report columns use the
// two-digit nn instead, as in D07.
QString nnn(int i) { return QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')); }

ReportDBText* cell(ReportBand* b, const QString& name, const QString& field, double x, double w, const QString& format)
{
    auto* t = b->addDBText(name, field, x, 0, w, 3.4, format);
    t->Font = arial(6);
    t->Alignment = TextAlign::Right;
    return t;
}
} // namespace

// The narrowest unit given decides the wording: a workshop outranks a factory, and a customer
// outranks a style. A workshop alone gives the "by line" analysis title; workshop and customer
// give "Workshop's Line opt perf efficiency comparison by line - customer dependent". With none of
// the four the title is empty; project and product do not affect it.
QString EffChartTitle(const LineEffSelection& s)
{
    QString title;
    if (!s.shop.isEmpty())
        title = QStringLiteral("Workshop's Line opt perf efficiency Analysis report by line");
    else if (!s.plant.isEmpty())
        title = QStringLiteral("Factory's Line opt perf efficiency Analysis report by workshop - customer independent");
    // Replaces the title chosen above, since a customer or style turns the report into a
    // comparison.
    if (!s.cust.isEmpty() || !s.style.isEmpty()) {
        const QString prefix = !s.shop.isEmpty()    ? QStringLiteral("Workshop's ")
                               : !s.plant.isEmpty() ? QStringLiteral("Factory's ")
                                                    : QStringLiteral("Group ");
        const QString by = !s.shop.isEmpty()    ? QStringLiteral(" by line")
                           : !s.plant.isEmpty() ? QStringLiteral(" by workshop")
                                                : QStringLiteral(" by factory");
        title = prefix + QStringLiteral("Line opt perf efficiency comparison") + by
                + (!s.cust.isEmpty() ? QStringLiteral(" - customer dependent") : QStringLiteral(" - cust style dependent"));
    }
    return title;
}

// Scales the actual output from the achieved efficiency to the default one: 400 pieces at 80 with
// a default of 60 give 400 * 60 / 80 = 300. An efficiency of 0 or less gives an empty text, which
// also avoids the division by zero.
QString DefaultGaiOutput(double actual, double defaultEff, double optPerf)
{
    if (optPerf <= 0) return QString();
    return FormatFloat(QStringLiteral("#0"), actual * defaultEff / optPerf);
}

EffChartForm::EffChartForm(int format, QWidget* parent) : TForm(parent, FormStyle::Normal), format_(format)
{
    setObjectName(format == 1 ? QStringLiteral("frmeffchart") : QStringLiteral("frmeffchart1"));
    setCaption(QStringLiteral("Line Opt Perf Efficiency Analysis Report"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    DBChart1 = new DBChart(this, QStringLiteral("DBChart1"));
    DBChart2 = new DBChart(this, QStringLiteral("DBChart2"));
    DBChart3 = new DBChart(this, QStringLiteral("DBChart3"));
    DBChart4 = new DBChart(this, QStringLiteral("DBChart4"));
    // The charts are only drawn to be saved as pictures, so they are not shown on the form.
    for (DBChart* c : {DBChart1, DBChart2, DBChart3, DBChart4}) c->hide();
    buildReport();
}

EffChartForm::~EffChartForm() = default;

// Creates every component that the print steps later look up by name. Format 1 has two columns per
// period and a second page; format 2 has four columns per period and no second page.
void EffChartForm::buildReport()
{
    auto* r = new Report(this, QStringLiteral("ppReport1"));
    ppReport1 = r;
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    auto* pipe = new DataPipeline(r, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);
    // Read after orientation and margins are set, because the column widths below are divided from
    // it.
    const double page = r->contentWidth();
    const int n = periods();

    // Header.
    ReportBand* h = r->Header();
    h->Height = 30;
    label(h, QStringLiteral("title001"), QStringLiteral("Line Opt Perf Efficiency Analysis Report"), 0, 0, page, 16, true,
          TextAlign::Center);
    label(h, QStringLiteral("title002"), QString(), 0, 8, page, 10, true, TextAlign::Center);
    struct Pair { const char* cap; const char* name; };
    std::vector<Pair> heads{{"Factory ", "fty001"}, {"Workshop ", "shop001"}, {"Customer ", "cust001"},
                            {"Cust Style ", "cstyle001"}, {"Product Type  ", "ptype01"}};
    // The project heading exists in format 2 only, and setLabels fills it under the same
    // condition. Six pairs at 47 apart still fit the line: the last starts at 235 and ends at 281.
    if (format_ == 2) heads.push_back({"Project #   ", "prj001"});
    double x = 0;
    for (const Pair& p : heads) {
        label(h, QStringLiteral("l_") + QLatin1String(p.name), QString::fromLatin1(p.cap), x, 14, 20, 8);
        label(h, QString::fromLatin1(p.name), QString(), x + 20, 14, 26, 8, true);
        x += 47;
    }
    const char* kinds[] = {"Daily  ", "Weekly ", "Monthly "};
    // The suffixes 1 to 3 are the numbers of the period kinds; setLabels ticks the box whose
    // suffix equals int(kind) and fills the dates beside it.
    for (int k = 0; k < 3; ++k) {
        const double bx = k * 80.0;
        auto* cb = h->add<ReportCheckBox>(QStringLiteral("mychk0%1").arg(k + 1), bx, 19.5, 3.5, 3.5);
        (void)cb;
        label(h, QStringLiteral("l_kind%1").arg(k + 1), QString::fromLatin1(kinds[k]), bx + 5, 19.5, 14, 8);
        label(h, QStringLiteral("l_from%1").arg(k + 1), QStringLiteral("From "), bx + 20, 19.5, 9, 8);
        label(h, QStringLiteral("from00%1").arg(k + 1), QString(), bx + 29, 19.5, 20, 8, true);
        label(h, QStringLiteral("l_to%1").arg(k + 1), QStringLiteral("To "), bx + 50, 19.5, 6, 8);
        label(h, QStringLiteral("to00%1").arg(k + 1), QString(), bx + 56, 19.5, 20, 8, true);
    }
    label(h, QStringLiteral("l_printed"), QStringLiteral("Printed On  "), 0, 25, 20, 8);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printed"), 20, 25, 40, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    when->Font = arial(8);
    label(h, QStringLiteral("l_page"), QStringLiteral("Page  "), page - 40, 25, 10, 8);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("page"), page - 30, 25, 30, 4);
    pg->VarType = ReportSystemVariable::PageSetDesc;
    pg->Font = arial(8);

    // Group of the run: the two charts and the period headings.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TM"));
    ReportBand* gh = g->Header();
    gh->Height = 76;
    gh->add<ReportImage>(QStringLiteral("ppImage1"), 0, 0, 139, 61);
    gh->add<ReportImage>(QStringLiteral("ppImage2"), page - 139, 0, 139, 61);
    const double unitW = 16;
    const int perPeriod = format_ == 1 ? 2 : 4;
    // Shares the width left of the unit column equally: 13 periods in format 1 make 26 columns of
    // (page - 16) / 26. The detail band reuses cw and the same px formula, which keeps figures
    // under their captions.
    const double cw = (page - unitW) / (n * perPeriod);
    for (int i = 1; i <= n; ++i) {
        const double px = unitW + (i - 1) * perPeriod * cw;
        auto* frame = gh->add<ReportShape>(QStringLiteral("f_wk%1").arg(nn(i)), px, 62, perPeriod * cw, 13);
        (void)frame;
        label(gh, QStringLiteral("wkno") + nn(i), QString(), px, 62.5, perPeriod * cw, 7, true, TextAlign::Center);
        if (format_ == 1) {
            label(gh, QStringLiteral("o") + nnn(i), QStringLiteral("Default "), px, 70, cw, 6, false, TextAlign::Right);
            label(gh, QStringLiteral("b") + nnn(i), QStringLiteral("Opt Perf "), px + cw, 70, cw, 6, false, TextAlign::Right);
        } else {
            label(gh, QStringLiteral("le") + nnn(i), QStringLiteral("Line Eff vs GSD"), px, 66, 2 * cw, 5, false, TextAlign::Center);
            label(gh, QStringLiteral("go") + nnn(i), QStringLiteral("GAI Output"), px + 2 * cw, 66, 2 * cw, 5, false,
                  TextAlign::Center);
            label(gh, QStringLiteral("o") + nnn(i), QStringLiteral("Def. "), px, 70, cw, 5, false, TextAlign::Right);
            label(gh, QStringLiteral("b") + nnn(i), QStringLiteral("Opt "), px + cw, 69.5, cw, 5, false, TextAlign::Right);
            label(gh, QStringLiteral("pf") + nnn(i), QStringLiteral("Perf "), px + cw, 72, cw, 5, false, TextAlign::Right);
            label(gh, QStringLiteral("df") + nnn(i), QStringLiteral("Def."), px + 2 * cw, 70, cw, 5, false, TextAlign::Right);
            label(gh, QStringLiteral("x") + nnn(i), QStringLiteral("Actual"), px + 3 * cw, 70, cw, 5, false, TextAlign::Right);
        }
    }
    // Hides column captions of periods without a heading. The first period is left visible. The
    // captures are by value because the handler runs at print time, after buildReport has
    // returned.
    gh->BeforePrint = [this, r, n] {
        for (int i = 2; i <= n; ++i) {
            const bool shown = !r->Component<ReportLabel>(QStringLiteral("wkno") + nn(i))->Caption.isEmpty();
            QStringList names{QStringLiteral("o") + nnn(i), QStringLiteral("b") + nnn(i)};
            // The x labels are created in format 2 only, so they may be looked up only there.
            if (format_ == 2) names << QStringLiteral("x") + nnn(i);
            for (const QString& name : names) r->Component<ReportLabel>(name)->Visible = shown;
        }
    };

    // Detail: the unit, then per period its figures.
    ReportBand* d = r->Detail();
    d->Height = 3.6;
    auto* unit = d->addDBText(QStringLiteral("TSHOP"), QStringLiteral("TSHOP"), 0, 0, unitW, 3.4);
    unit->Font = arial(6);
    for (int i = 1; i <= n; ++i) {
        const double px = unitW + (i - 1) * perPeriod * cw;
        // D is the default efficiency and E the opt perf efficiency of the period.
        cell(d, QStringLiteral("dv") + nn(i), QStringLiteral("D") + nn(i), px, cw, QStringLiteral("0.00"));
        cell(d, QStringLiteral("ev") + nn(i), QStringLiteral("E") + nn(i), px + cw, cw, QStringLiteral("0.00"));
        if (format_ == 2) {
            // A plain label, since its figure is worked out for the row in BeforePrint and not
            // read from a column.
            auto* gai = label(d, QStringLiteral("gai") + nnn(i), QString(), px + 2 * cw, 0, cw, 6, false, TextAlign::Right);
            (void)gai;
            cell(d, QStringLiteral("ov") + nn(i), QStringLiteral("C") + nn(i), px + 3 * cw, cw, QStringLiteral("#0"));
        }
    }
    // Works out the default GAI output and the look of the opt perf figure for the row about to
    // print.
    d->BeforePrint = [this, r, pipe, n] {
        // Labels keep their caption from row to row. Clearing them first stops a period skipped
        // below from repeating the previous unit's figure.
        if (format_ == 2)
            for (int i = 1; i <= n; ++i) r->Component<ReportLabel>(QStringLiteral("gai") + nnn(i))->Caption.clear();
        for (int i = 1; i <= n; ++i) {
            if (r->Component<ReportLabel>(QStringLiteral("wkno") + nn(i))->Caption.isEmpty()) continue;
            const QVariant e = pipe->Value(QStringLiteral("E") + nn(i));
            const QVariant dv = pipe->Value(QStringLiteral("D") + nn(i));
            // Both efficiencies are needed for the comparison and for the scaled output; with
            // either one null the GAI label stays empty.
            if (e.isNull() || dv.isNull()) continue;
            if (format_ == 2)
                r->Component<ReportLabel>(QStringLiteral("gai") + nnn(i))->Caption =
                    DefaultGaiOutput(pipe->Value(QStringLiteral("C") + nn(i)).toDouble(), dv.toDouble(), e.toDouble());
            // The look depends on how opt perf compares with the default, so it is set again for
            // each row that has both.
            const FigureLook look = OptPerfLook(e.toDouble(), dv.toDouble());
            auto* t = r->Component<ReportDBText>(QStringLiteral("ev") + nn(i));
            t->FontColor = look.colour;
            t->Font.setBold(look.bold);
        }
    };

    // Group footer: totals and weighted averages of the run.
    ReportBand* gf = g->Footer();
    gf->Height = 10;
    label(gf, QStringLiteral("l_ttl"), QStringLiteral("Total : "), 0, 1, 14, 8, true);
    label(gf, QStringLiteral("ttl001"), QString(), 14, 1, page - 14, 8);
    label(gf, QStringLiteral("l_wave"), QStringLiteral("W/Ave : "), 0, 5.5, 14, 8, true);
    label(gf, QStringLiteral("ttl002"), QString(), 14, 5.5, page - 14, 8);

    // The subreport and its two pictures exist in format 1 only, so setLabels and printRun test
    // the format before they look them up.
    if (format_ != 1) return;
    // Second page: CsT and overall efficiency per period.
    ReportBand* s = r->Summary();
    s->NewPage = true;
    s->Height = 12;
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, page, 10);
    Report* sr = sub->SubReport();
    // A second pipeline over the same dataset lets the subreport go through the units again for
    // its own columns.
    auto* subPipe = new DataPipeline(sr, QStringLiteral("ppDBPipeline2"));
    subPipe->setDataSet(Query1);
    sr->setPipeline(subPipe);
    ReportBand* t = sr->Title();
    t->Height = 76;
    t->add<ReportImage>(QStringLiteral("ppImage3"), 0, 0, 139, 61);
    t->add<ReportImage>(QStringLiteral("ppImage4"), page - 139, 0, 139, 61);
    // Laid out for a fixed 13 periods, while setLabels fills the wk labels up to periods(); in
    // format 1 that number must not exceed 13.
    const double cw2 = (page - unitW) / (13 * 2);
    for (int i = 1; i <= 13; ++i) {
        const double px = unitW + (i - 1) * 2 * cw2;
        t->add<ReportShape>(QStringLiteral("f_w%1").arg(nn(i)), px, 62, 2 * cw2, 13);
        label(t, QStringLiteral("wk") + nn(i), QString(), px, 62.5, 2 * cw2, 7, true, TextAlign::Center);
        label(t, QStringLiteral("c") + nnn(i), QStringLiteral("CsT"), px, 70, cw2, 6, false, TextAlign::Right);
        label(t, QStringLiteral("t") + nnn(i), QStringLiteral("Overall "), px + cw2, 70, cw2, 6, false, TextAlign::Right);
    }
    // Same rule as on the first page: no heading, no captions, with the first period left alone.
    t->BeforePrint = [sr] {
        for (int i = 2; i <= 13; ++i) {
            const bool shown = !sr->Component<ReportLabel>(QStringLiteral("wk") + nn(i))->Caption.isEmpty();
            sr->Component<ReportLabel>(QStringLiteral("c") + nnn(i))->Visible = shown;
            sr->Component<ReportLabel>(QStringLiteral("t") + nnn(i))->Visible = shown;
        }
    };
    ReportBand* sd = sr->Detail();
    sd->Height = 3.6;
    auto* u2 = sd->addDBText(QStringLiteral("TSHOP2"), QStringLiteral("TSHOP"), 0, 0, unitW, 3.4);
    u2->Font = arial(6);
    for (int i = 1; i <= 13; ++i) {
        const double px = unitW + (i - 1) * 2 * cw2;
        // In format 1 column C holds the CsT figure and prints with two decimals; format 2 prints
        // the column of the same name as actual output in whole pieces.
        cell(sd, QStringLiteral("cv") + nn(i), QStringLiteral("C") + nn(i), px, cw2, QStringLiteral("0.00"));
        cell(sd, QStringLiteral("tv") + nn(i), QStringLiteral("T") + nn(i), px + cw2, cw2, QStringLiteral("0.00"));
    }
    ReportBand* ss = sr->Summary();
    ss->Height = 10;
    label(ss, QStringLiteral("tip1"), QStringLiteral("TIP"), 0, 1, 20, 8, true);
    label(ss, QStringLiteral("tip2"), QStringLiteral("\u03A6      Overall Eff % = Current On-std Eff % merge CsT Eff%"), 0, 5, 150, 8,
          true);
}

// Gives each chart the target from Query4 and one measure of the units from Query2, both over DT1.
// Both datasets must be open on the run, and the charts are cleared first so that series of an
// earlier run do not remain.
void EffChartForm::drawCharts(const EffChartRun& run)
{
    struct Spec {
        DBChart* chart;
        const char* title;
        const char* target;
        const char* field;
        ChartSeriesKind kind;
        AxisBounds bounds;
        int otherPen;
    };
    // Each measure is paired with its own axis limits from the run, so a field exchanged here
    // needs its bounds exchanged too. The default efficiency is drawn as lines with a wider pen,
    // the others as bars.
    const Spec specs[] = {
        {DBChart1, "Chase Back Eff %", "", "DBXL", ChartSeriesKind::Bar, run.dbxl, 1},
        {DBChart2, "Opt Perf(NoT) Eff %", "Target 85%", "EFF2", ChartSeriesKind::Bar, run.eff2, 1},
        {DBChart3, "Default(NoT) Eff %", "Target 85%", "EFF1", ChartSeriesKind::Line, run.eff1, 2},
        {DBChart4, "Overall Eff %", "", "EFF", ChartSeriesKind::Bar, run.eff, 1},
    };
    for (const Spec& s : specs) {
        s.chart->Clear();
        s.chart->SetTitle(QString::fromLatin1(s.title));
        // Added before the units so that it is series 0, which the pen loop below relies on. An
        // empty target text in the table becomes plain "Target".
        s.chart->AddSeriesFromDataSet(*Query4, QStringLiteral("DT1"), QStringLiteral("EFF1"), QString(), ChartSeriesKind::Line,
                                      *s.target ? QString::fromLatin1(s.target) : QStringLiteral("Target"));
        s.chart->AddSeriesFromDataSet(*Query2, QStringLiteral("DT1"), QString::fromLatin1(s.field), QStringLiteral("TSHOP"), s.kind);
        s.chart->SetLeftAxis(s.bounds.min, s.bounds.max);
        // Passes the present colour back unchanged, so only the pen differs: 5 for the target, 1
        // or 2 for the units.
        for (int i = 0; i < s.chart->SeriesCount(); ++i)
            s.chart->SetSeriesColor(i, s.chart->SeriesColor(i), i == 0 ? 5 : s.otherPen);
    }
}

// Fills the heading from the run and sets the period headings. It must run before Print, because
// the BeforePrint handlers read those headings to decide which periods to show.
void EffChartForm::setLabels(const EffChartRun& run)
{
    Report* r = ppReport1;
    auto set = [r](const QString& name, const QString& text) { r->Component<ReportLabel>(name)->Caption = text; };
    set(QStringLiteral("title001"), run.title);
    set(QStringLiteral("fty001"), run.plantLabel);
    set(QStringLiteral("shop001"), run.sel.shop);
    set(QStringLiteral("cust001"), run.sel.cust);
    set(QStringLiteral("cstyle001"), run.sel.style);
    set(QStringLiteral("ptype01"), run.sel.product);
    if (format_ == 2) set(QStringLiteral("prj001"), run.sel.project);
    const PeriodKind kind = run.period.kind;
    // Both texts are emptied for the three kinds, so a form used again does not keep the range of
    // an earlier run.
    for (int k = 1; k <= 3; ++k) {
        r->Component<ReportCheckBox>(QStringLiteral("mychk0%1").arg(k))->Checked = int(kind) == k;
        set(QStringLiteral("from00%1").arg(k), QString());
        set(QStringLiteral("to00%1").arg(k), QString());
    }
    if (kind == PeriodKind::ByDate) {
        set(QStringLiteral("from001"), run.from.toString(QStringLiteral("yyyy-MM-dd")));
        set(QStringLiteral("to001"), run.to.toString(QStringLiteral("yyyy-MM-dd")));
    } else {
        // Weeks and months print as year and number without padding: week 5 of 2024 shows as
        // 2024-5. Anything that is neither a date nor a week range goes to the monthly pair.
        const QString box = kind == PeriodKind::ByWeek ? QStringLiteral("2") : QStringLiteral("3");
        set(QStringLiteral("from00") + box, QStringLiteral("%1-%2").arg(run.period.fromYear).arg(run.period.fromNo));
        set(QStringLiteral("to00") + box, QStringLiteral("%1-%2").arg(run.period.toYear).arg(run.period.toNo));
    }
    // Period headings in the order of each label's first row.
    Report* sr = format_ == 1 ? r->Component<ReportSubReport>(QStringLiteral("ppSubReport1"))->SubReport() : nullptr;
    // Emptied before the query because a shorter run fills only the first headings; the rest must
    // be empty for their periods to be skipped.
    for (int i = 1; i <= periods(); ++i) {
        set(QStringLiteral("wkno") + nn(i), QString());
        if (sr) sr->Component<ReportLabel>(QStringLiteral("wk") + nn(i))->Caption.clear();
    }
    Query5->Close();
    Query5->OpenWith(lineeff_sql::sql("chartLabels"), {run.tm});
    int i = 0;
    for (Query5->First(); !Query5->Eof(); Query5->Next()) {
        // Labels beyond the laid-out periods are read but dropped: with 13 periods, a 14th row has
        // no label to fill. The position alone ties a heading to its columns, so the i-th label
        // must belong to Di and Ei.
        if (++i > periods()) continue;
        const QString text = Query5->FieldByName(QStringLiteral("DT1"))->AsString();
        set(QStringLiteral("wkno") + nn(i), text);
        if (sr) sr->Component<ReportLabel>(QStringLiteral("wk") + nn(i))->Caption = text;
    }
    Query5->Close();
}

// Builds the two footer lines from several queries on Query5. A result is turned into text before
// the dataset is closed and opened on the next query.
void EffChartForm::readFooter(const EffChartRun& run)
{
    // Once per print, before the layout (both passes show the same texts).
    Query5->Close();
    // Has to run before the count below, which reads by the same run time.
    Query5->ExecuteWith(lineeff_sql::sql("newStyles"), {run.tm, run.from, run.to});
    // Numbering starts at 2 here because only the run's time comes first; the criteria further
    // down start at 3, after the two dates.
    SqlCriteria styles(2);
    run.sel.addTo(styles, false, format_ == 2);
    Query5->OpenWith(lineeff_sql::sql("newStyleCount").arg(styles.text()), QVariantList{run.tm} + styles.values());
    qint64 fresh = Query5->Fields(0)->IsNull() ? 0 : Query5->Fields(0)->AsInteger();
    Query5->Close();

    SqlCriteria c(3);
    // The WO is left out as in the chart run, and the project counts in format 2 only.
    run.sel.addTo(c, false, format_ == 2);
    const QVariantList values = QVariantList{run.from, run.to} + c.values();
    Query5->OpenWith((format_ == 2 ? lineeff_sql::sql("footMain2") : lineeff_sql::sql("footMain1")).arg(c.text()), values);
    auto f = [this](const char* name) { return Query5->FieldByName(QString::fromLatin1(name)); };
    // A null figure drops its caption as well, so the line closes up instead of showing an empty
    // entry. The trailing blanks separate the pieces when they are joined.
    auto piece = [](const QString& head, const Field* v, const QString& text) {
        return v->IsNull() ? QString() : head + text + QStringLiteral("    ");
    };
    auto count = [&](const char* head, const char* name) {
        return piece(QString::fromLatin1(head), f(name), QString::number(f(name)->AsInteger()));
    };
    const QString project = count("project :  ", "p2");
    QString style;
    if (!f("c1")->IsNull()) {
        const qint64 all = f("c1")->AsInteger();
        // Keeps the repeat count from going negative: 7 new styles against 5 in total print as
        // 5(N:5 R:0), and 2 against 5 as 5(N:2 R:3).
        if (fresh > all) fresh = all;
        style = QStringLiteral("cust style :  %1(N:%2 R:%3)    ").arg(all).arg(fresh).arg(all - fresh);
    }
    const QString shops = count("Workshop :  ", "s9");
    const QString lines = count("line :  ", "p1");
    const QString qns = count("QN :  ", "s4");
    const QString colours = count("Clr :  ", "s5");
    const QString gsd = piece(QStringLiteral("GSD WF :  "), f("s7"), FormatFloat(QStringLiteral("#0.0"), f("s7")->AsFloat()));
    const QString curr = piece(QStringLiteral("Curr WF :  "), f("s8"), FormatFloat(QStringLiteral("#0.0"), f("s8")->AsFloat()));
    // Format 1 takes the output from the main footer row; format 2 leaves it empty here and reads
    // it from its own query below.
    QString output = format_ == 1 ? piece(QStringLiteral("O/P :  "), f("s6"), FormatFloat(QStringLiteral("#,0"), f("s6")->AsFloat()))
                                  : QString();
    Query5->Close();
    Query5->OpenWith(lineeff_sql::sql("footCycle").arg(c.text()), values);
    const QString cycle = piece(QStringLiteral("Cycle Time per QN(day) :  "), Query5->Fields(0),
                                FormatFloat(QStringLiteral("#0.0"), Query5->Fields(0)->AsFloat()));
    Query5->Close();
    if (format_ == 2) {
        Query5->OpenWith(lineeff_sql::sql("footOutput2").arg(c.text()), values);
        output = piece(QStringLiteral("O/P :  "), Query5->Fields(0), FormatFloat(QStringLiteral("#,0"), Query5->Fields(0)->AsFloat()));
        Query5->Close();
    }
    ppReport1->Component<ReportLabel>(QStringLiteral("ttl001"))->Caption = project + style + shops + lines + qns + colours + output;
    ppReport1->Component<ReportLabel>(QStringLiteral("ttl002"))->Caption = gsd + curr + cycle;
}

// The order is fixed: the datasets are opened, the charts drawn from them, the pictures saved and
// the labels filled before the report prints. The run's rows must already be on the server under
// run.tm.
void EffChartForm::printRun(const EffChartRun& run)
{
    DateEdit1 = run.from;
    DateEdit2 = run.to;
    // Closed first because the form can still hold the rows of its previous run.
    for (ClientDataSet* q : {Query2, Query4, Query1}) q->Close();
    Query2->OpenWith(lineeff_sql::sql("chartUnits"), {run.tm});
    Query4->OpenWith(lineeff_sql::sql("chartTarget"), {run.tm});
    Query1->OpenWith(lineeff_sql::sql("chartTable"), {run.tm});
    drawCharts(run);
    // Lives to the end of the method, so it outlasts the loading of the pictures and the print.
    const ChartPictureFolder pictures;
    const QString df = DBChart1->SaveToPicture(pictures.file(QStringLiteral("DF")));
    const QString cu = DBChart2->SaveToPicture(pictures.file(QStringLiteral("CU")));
    const QString df1 = DBChart3->SaveToPicture(pictures.file(QStringLiteral("DF1")));
    const QString cu1 = DBChart4->SaveToPicture(pictures.file(QStringLiteral("CU1")));
    setLabels(run);
    readFooter(run);
    Report* r = ppReport1;
    // The first page sets the default efficiency (DBChart3) beside opt perf (DBChart2); the second
    // page of format 1 sets chase back (DBChart1) beside overall (DBChart4). The picture numbers
    // therefore do not follow the chart numbers.
    r->Component<ReportImage>(QStringLiteral("ppImage1"))->LoadFromFile(df1);
    r->Component<ReportImage>(QStringLiteral("ppImage2"))->LoadFromFile(cu);
    if (format_ == 1) {
        Report* sr = r->Component<ReportSubReport>(QStringLiteral("ppSubReport1"))->SubReport();
        sr->Component<ReportImage>(QStringLiteral("ppImage3"))->LoadFromFile(df);
        sr->Component<ReportImage>(QStringLiteral("ppImage4"))->LoadFromFile(cu1);
    }
    r->Print();
}
