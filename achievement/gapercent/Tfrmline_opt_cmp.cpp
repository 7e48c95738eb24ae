/*
 * Prints the efficiencies of factory lines on the same styles and compares the plants SL, KB and
 * FJ in pairs. BitBtn1Click fills a run under a new stamp, opens its rows in Query1 and starts the
 * print. While printing, the footers call back into plantFooter and styleFooter, which query the
 * weighted figures of the group through Query2 and write them into labels that buildReport
 * created. The stamp is therefore kept in tm_ for the whole print, and the label names and column
 * positions have to agree between buildReport and the footers.
 */
#include "achievement/gapercent/Tfrmline_opt_cmp.h"
#include "ui_Tfrmline_opt_cmp.h"

#include "achievement/gapercent/gapercent_sql.h"
#include "achievement/gapercent/picklist.h"
#include "achievement/reportlabels.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QEvent>

FormVar<Tfrmline_opt_cmp> frmline_opt_cmp;

namespace line_opt_cmp {
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

QColor signColour(double more, double less)
{
    if (more > less) return kGreen;
    if (more < less) return kRed;
    return Qt::black;
}

QString two(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

// The report's columns: the row figures, then the three pairs of three.
const BandColumn kCols[] = {
    {"FLAG6", 10, "", false}, {"CUST", 13, "", false}, {"CSTYLE", 28, "", false}, {"TPLANT", 12, "", false}, {"PLINE", 13, "", false}, {"DT1", 17, "yyyy/MM/dd", false},
    {"EFF1", 14, "#,0.00;-#,0.00", true}, {"EFF2", 15, "#,0.00;-#,0.00", true}, {"DIF1", 14, "#,0.00;-#,0.00", true},
    {"DIFF", 13, "#0", true}, {"PDIFF", 13, "#,0.00;-#,0.00", true}, {"SCQTY", 13, "#0", true}, {"DIF2", 13, "#0", true},
    {"", 9, "", true}, {"", 9, "", true}, {"", 9, "", true}, {"", 9, "", true}, {"", 9, "", true}, {"", 9, "", true},
    {"", 9, "", true}, {"", 9, "", true}, {"", 9, "", true},
};
// These are positions in kCols and have to move with it. cPairs is the first of the nine columns
// without a field, which only the header and the style footer fill.
enum { cEff1 = 6, cEff2 = 7, cDif1 = 8, cDiff = 9, cPdiff = 10, cScqty = 11, cDif2 = 12, cPairs = 13 };
// Prefixes of the style footer labels, in the order of the pairs array in styleFooter and of
// pairHeads in buildReport. Changing one order alone would put figures under the wrong heading.
const char* kPairNames[3] = {"sf", "sk", "kf"};
} // namespace line_opt_cmp

// With p at a=80, b=90 and q at a=75, b=82 the texts are 5.00, 8.00 and 3.00, the last being the
// gain of 10 less the gain of 7. All three are green, because p is ahead each time.
PairFigures ComparePlants(const PlantEff& p, const PlantEff& q)
{
    using namespace line_opt_cmp;
    PairFigures f;
    // The test is not symmetric: a b of 0 is accepted for p but not for q. A plant without rows
    // keeps -100 and so fails on either side.
    if (!(p.b >= 0 && q.b > 0)) {
        for (int i = 0; i < 3; ++i) {
            f.text[i] = QStringLiteral("- -");
            f.colour[i] = Qt::black;
        }
        return f;
    }
    f.text[0] = two(p.a - q.a);
    f.colour[0] = signColour(p.a, q.a);
    f.text[1] = two(p.b - q.b);
    f.colour[1] = signColour(p.b, q.b);
    f.text[2] = two((p.b - p.a) - (q.b - q.a));
    // Same comparison as (p.b - p.a) against (q.b - q.a), with the terms moved so that both sides
    // are sums. For the figures 90, 80, 82, 75 it compares 165 with 162.
    f.colour[2] = signColour(p.b + q.a, p.a + q.b);
    return f;
}

Tfrmline_opt_cmp::Tfrmline_opt_cmp(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmline_opt_cmp"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    ui = new Ui::Tfrmline_opt_cmp;
    ui->setupUi(this);
    ui->ComboBox2->installEventFilter(this);
    // The pipeline and the footers work on Query1 and Query2, so the report is built after both
    // exist.
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmline_opt_cmp::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmline_opt_cmp::~Tfrmline_opt_cmp() { delete ui; }

// Runs at each show: the customer list is read again, the choice is cleared after the refill, and
// both dates go back to today. The style box keeps its text.
void Tfrmline_opt_cmp::FormShow()
{
    RefillPickList(ui->ComboBox1, *Query2, gapercent_sql::sql("custGroups"));
    ui->ComboBox1->setEditText(QString());
    ui->DateEdit1->setDate2(QDate::currentDate());
    ui->DateEdit2->setDate2(QDate::currentDate());
}

bool Tfrmline_opt_cmp::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ComboBox2 && e->type() == QEvent::FocusIn) guarded(this, [&] { ComboBox2Enter(); });
    return TForm::eventFilter(o, e);
}

// The list follows the customer chosen at the moment the box gets the focus. Without a customer it
// offers the styles of the general list.
void Tfrmline_opt_cmp::ComboBox2Enter()
{
    const QString cust = ui->ComboBox1->currentText();
    if (cust.isEmpty())
        RefillPickList(ui->ComboBox2, *Query2, gapercent_sql::sql("styles"));
    else
        RefillPickList(ui->ComboBox2, *Query2, gapercent_sql::sql("custStyles"), {cust});
}

void Tfrmline_opt_cmp::BitBtn1Click()
{
    WaitCursor wait;
    // Stored in the member and not in a local, because plantFooter and styleFooter need the same
    // stamp while Print is running.
    tm_ = NewRunStamp();
    const QString cust = ui->ComboBox1->currentText();
    const QString style = ui->ComboBox2->currentText();
    const QDate from = ui->DateEdit1->Date(), to = ui->DateEdit2->Date();
    // One filter is enough for compare1; the other is then passed as an empty string. Note that
    // the stamp is the third value here, after the dates.
    if (!cust.isEmpty() || !style.isEmpty())
        Query2->ExecuteWith(gapercent_sql::sql("compare1"), {from, to, tm_, cust, style});
    else
        Query2->ExecuteWith(gapercent_sql::sql("compare"), {from, to, tm_});
    Query1->OpenWith(gapercent_sql::sql("compareRows"), {tm_});
    // Nothing is printed when the run has no rows, or when its first row has a null FLAG6.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("FLAG6"))->IsNull()) return;
    ppReport1->Component<ReportLabel>(QStringLiteral("dt001"))->Caption =
        QStringLiteral("Date Period from : ") + from.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" to : ")
        + to.toString(QStringLiteral("yyyy/MM/dd"));
    QString title;
    if (!style.isEmpty() && !cust.isEmpty())
        title = QStringLiteral("- ") + cust + QStringLiteral(" / ") + style;
    else if (!style.isEmpty())
        title = QStringLiteral("- ") + style;
    else if (!cust.isEmpty())
        title = QStringLiteral("- ") + cust;
    else
        title = QStringLiteral("- Customer independent");
    ppReport1->Component<ReportLabel>(QStringLiteral("title001"))->Caption = title;
    ppReport1->Print();
}

// The keys come from the current row of Query1, so this only works while Query1 stands on a row of
// the plant being closed. The efficiencies are queried rather than summed from the lines, since
// percentages do not add up. With a=80 and b=85.5 the labels show 80.00, 85.50 and a green 5.50.
void Tfrmline_opt_cmp::plantFooter()
{
    using namespace line_opt_cmp;
    Query2->OpenWith(gapercent_sql::sql("plantEff"),
                     {Query1->FieldByName(QStringLiteral("FLAG6"))->AsString(), Query1->FieldByName(QStringLiteral("CUST"))->AsString(),
                      Query1->FieldByName(QStringLiteral("CSTYLE"))->AsString(),
                      Query1->FieldByName(QStringLiteral("TPLANT"))->AsString(), tm_});
    const double a = Query2->Fields(0)->AsFloat(), b = Query2->Fields(1)->AsFloat();
    // Both figures are already copied into a and b. Query2 is shared with styleFooter and the pick
    // lists, so it is not left open.
    Query2->Close();
    ppReport1->Component<ReportLabel>(QStringLiteral("eff001"))->Caption = two(a);
    ppReport1->Component<ReportLabel>(QStringLiteral("eff002"))->Caption = two(b);
    auto* d = ppReport1->Component<ReportLabel>(QStringLiteral("eff003"));
    d->Caption = two(b - a);
    d->FontColor = signColour(b, a);
}

// Reads one row per plant for the current style and fills the nine pair labels. A plant that is
// not in the result keeps the -100 defaults, so the pairs it belongs to print "- -".
void Tfrmline_opt_cmp::styleFooter()
{
    using namespace line_opt_cmp;
    PlantEff sl, kb, fj;
    // x1, x2, x3 and x5, as the text names them
    Query2->Close();
    // Query2 may still hold the parameters of plantFooter. The text has no x4, so the values are
    // created by name and not passed as a positional list.
    Query2->params().Clear();
    Query2->params().CreateParam(FieldType::String, QStringLiteral("x1")).setValue(Query1->FieldByName(QStringLiteral("FLAG6"))->AsString());
    Query2->params().CreateParam(FieldType::String, QStringLiteral("x2")).setValue(Query1->FieldByName(QStringLiteral("CUST"))->AsString());
    Query2->params().CreateParam(FieldType::String, QStringLiteral("x3")).setValue(Query1->FieldByName(QStringLiteral("CSTYLE"))->AsString());
    Query2->params().CreateParam(FieldType::DateTime, QStringLiteral("x5")).setValue(tm_);
    Query2->CommandText = gapercent_sql::sql("styleEff");
    Query2->Open();
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const QString plant = Query2->Fields(0)->AsString();
        PlantEff* e = plant == QLatin1String("SL") ? &sl : plant == QLatin1String("KB") ? &kb : plant == QLatin1String("FJ") ? &fj : nullptr;
        // Other plants can appear in the detail rows, but they take no part in the pairs.
        if (!e) continue;
        e->a = Query2->Fields(1)->AsFloat();
        e->b = Query2->Fields(2)->AsFloat();
    }
    Query2->Close();
    // The first plant of a pair is the one the signs refer to: green means SL is ahead of FJ, SL
    // ahead of KB, or KB ahead of FJ.
    const PairFigures pairs[3] = {ComparePlants(sl, fj), ComparePlants(sl, kb), ComparePlants(kb, fj)};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 3; ++i) {
            // The number is padded to three digits, giving sf001 to sf003, sk001 to sk003 and
            // kf001 to kf003. buildReport forms the names by the same rule.
            auto* l = ppReport1->Component<ReportLabel>(QStringLiteral("%1%2").arg(QLatin1String(kPairNames[p])).arg(i + 1, 3, 10, QLatin1Char('0')));
            l->Caption = pairs[p].text[i];
            l->FontColor = pairs[p].colour[i];
        }
}

void Tfrmline_opt_cmp::buildReport()
{
    using namespace line_opt_cmp;
    Report* r = achreport::newReport(this, QStringLiteral("ppReport1"), Query1, QPageLayout::Landscape, QPageSize::Letter);
    ppReport1 = r;
    ReportPipeline* pipe = r->Pipeline();
    const double page = r->contentWidth();
    // Header labels, detail texts and footer figures all take their left edge and width from this
    // one object, which keeps them aligned when kCols changes.
    const BandColumns cols(std::vector<BandColumn>(std::begin(kCols), std::end(kCols)), page);
    ColumnLook head;
    head.pointSize = 7;
    head.bold = true;
    head.arial = true;
    ColumnLook text;
    text.pointSize = 7;
    text.arial = true;
    auto labelAt = [](ReportBand* b, const QString& name, const QString& caption, double x, double y, double w, double pt,
                      bool bold, TextAlign align = TextAlign::Left) { return achreport::label(b, name, caption, x, y, w, pt, bold, align); };

    ReportBand* h = r->Header();
    h->Height = 38;
    labelAt(h, QStringLiteral("l_title"), QStringLiteral("Line Opt Performance comparison of same style(s) against factory group"),
            0, 0, page, 14, true);
    labelAt(h, QStringLiteral("title001"), QString(), 0, 7, 160, 11, true);
    labelAt(h, QStringLiteral("dt001"), QString(), 0, 13, 120, 8, false);
    labelAt(h, QStringLiteral("l_printed"), QStringLiteral("Printed On "), page - 80, 13, 18, 8, false);
    achreport::sysText(h, QStringLiteral("printed"), ReportSystemVariable::PrintDate, page - 62, 13, 25, 8, QStringLiteral("yyyy/MM/dd"));
    achreport::sysText(h, QStringLiteral("page"), ReportSystemVariable::PageNo, page - 30, 13, 30);
    const char* heads[][2] = {{"Prod ", "Code "}, {"Cust ", ""}, {"Style # ", ""}, {"Factory ", ""}, {"Line # ", ""},
                              {"The Earliest ", "QN Start Date "}, {"On-std ", "Eff % (a )"}, {"Line Opt Perf ", "Eff % (b) "},
                              {"Eff % ", "Diff (b-a) "}, {"Ttl Output ", ""}, {"  %   ", ""}, {"Ttl QN Qty ", ""}, {"O/s Qty ", ""}};
    for (int i = 0; i < cPairs; ++i) {
        cols.addLabel(h, size_t(i), QStringLiteral("h1_%1").arg(i), QString::fromLatin1(heads[i][0]), 26, head,
                      cols.column(size_t(i)).number ? TextAlign::Right : TextAlign::Left);
        // An empty second line gets no label, so Cust has only h1_1 while Prod / Code has both
        // h1_0 and h2_0.
        if (*heads[i][1])
            cols.addLabel(h, size_t(i), QStringLiteral("h2_%1").arg(i), QString::fromLatin1(heads[i][1]), 30, head,
                          cols.column(size_t(i)).number ? TextAlign::Right : TextAlign::Left);
    }
    const double pairsLeft = cols.left(cPairs);
    labelAt(h, QStringLiteral("l_cmp"), QStringLiteral("Eff % Comparison  "), pairsLeft, 18, page - pairsLeft, 8, true,
            TextAlign::Center);
    const char* pairHeads[3] = {"SL vs FJ  ", "SL vs KB  ", "KB vs FJ  "};
    const char* subHeads[3] = {"On-std ", "Line Opt Perf  ", "Diff  "};
    for (int p = 0; p < 3; ++p) {
        // The pairs start at columns 13, 16 and 19.
        const size_t first = size_t(cPairs + p * 3);
        // Three times the first width spans the group only because the pair columns in kCols are
        // equally wide.
        labelAt(h, QStringLiteral("l_pair%1").arg(p + 1), QString::fromLatin1(pairHeads[p]), cols.left(first), 22,
                3 * cols.width(first), 7, true, TextAlign::Center);
        for (int i = 0; i < 3; ++i)
            cols.addLabel(h, first + size_t(i), QStringLiteral("l_pair%1_%2").arg(p + 1).arg(i + 1), QString::fromLatin1(subHeads[i]),
                          30, head, TextAlign::Right);
    }
    h->add<ReportLine>(QStringLiteral("h_line"), 0, 37, page, 0.3);

    // Added from the outermost to the innermost, so a new customer also closes the style and the
    // plant. The headers have no height; the groups serve for the footers, the sums and the repeat
    // suppression.
    ReportGroup* gCust = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("CUST"));
    ReportGroup* gStyle = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("CSTYLE"));
    ReportGroup* gPlant = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("TPLANT"));
    for (ReportGroup* g : {gCust, gStyle, gPlant}) g->Header()->Height = 0;

    ReportBand* d = r->Detail();
    d->Height = 4;
    for (int i = 0; i < cPairs; ++i) {
        auto* t = static_cast<ReportDBText*>(cols.addText(d, size_t(i), cols.column(size_t(i)).field, text, pipe));
        // Product code, customer and style print once and appear again when a new style starts,
        // even if their values are unchanged.
        if (i <= 2) {
            t->SuppressRepeatedValues = true;
            t->SuppressResetGroup = gStyle;
        }
    }
    // Runs before each row and always sets the colour, as otherwise the colour of the previous row
    // would stay.
    d->BeforePrint = [r, pipe] {
        const double v = pipe->Value(QStringLiteral("DIF1")).toDouble();
        r->Component<ReportDBText>(QStringLiteral("DIF1"))->FontColor = signColour(v, 0);
    };

    // plant totals and its weighted efficiencies
    ReportBand* pf = gPlant->Footer();
    pf->Height = 5.5;
    auto* plant = static_cast<ReportDBText*>(cols.addText(pf, 3, QStringLiteral("pf_plant"), head, pipe));
    // The component name pf_plant is not a field, so the field is set separately. The name TPLANT
    // already belongs to the detail text.
    plant->DataField = QStringLiteral("TPLANT");
    plant->Top = 0.5;
    // Only quantities and the percentage share are added up per plant; the three efficiency
    // columns get labels instead, which plantFooter fills.
    const std::pair<int, const char*> sums[] = {{cDiff, "#0"}, {cPdiff, "#0.00"}, {cScqty, "#0"}, {cDif2, "#0"}};
    for (const auto& [c, format] : sums) {
        auto* s = pf->add<ReportDBCalc>(QStringLiteral("sum_") + cols.column(size_t(c)).field, cols.left(size_t(c)), 0.5,
                                        cols.width(size_t(c)), 4);
        s->DataField = cols.column(size_t(c)).field;
        s->DisplayFormat = QString::fromLatin1(format);
        // Starts each sum again at the next plant; without it the totals would run on through the
        // report.
        s->ResetGroup = gPlant;
        s->Alignment = TextAlign::Right;
        s->Font = achreport::arial(7, true);
    }
    for (const auto& [c, name] : {std::pair<int, const char*>{cEff1, "eff001"}, {cEff2, "eff002"}, {cDif1, "eff003"}})
        cols.addLabel(pf, size_t(c), QString::fromLatin1(name), QString(), 0.5, head, TextAlign::Right);
    pf->add<ReportLine>(QStringLiteral("pf_line"), cols.left(3), 0.2, page - cols.left(3), 0.2);
    pf->BeforePrint = [this] { plantFooter(); };

    // the plants compared in pairs
    ReportBand* sf = gStyle->Footer();
    sf->Height = 6;
    // Created empty, since the captions and colours are known only when the style closes. A
    // renamed label here would no longer be found by styleFooter.
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 3; ++i)
            cols.addLabel(sf, size_t(cPairs + p * 3 + i),
                          QStringLiteral("%1%2").arg(QLatin1String(kPairNames[p])).arg(i + 1, 3, 10, QLatin1Char('0')), QString(),
                          1, head, TextAlign::Right);
    sf->add<ReportLine>(QStringLiteral("sf_line"), 0, 5.5, page, 0.3);
    sf->BeforePrint = [this] { styleFooter(); };
}
