/*
 * Prints a plant's weekly capacity plan as a landscape report with product, month, category and
 * plant totals. A click on BitBtn2 runs a statement under a fresh stamp, opens the rows of that
 * stamp in Query1, fills the header captions and prints. The layout is built once in the
 * constructor, and its BeforePrint handlers fill the calculated cells while the report runs.
 * Layout and handlers meet only through component names, made of a band prefix and a field name.
 * Query2 is reopened by one band after another, so no handler may count on what another left in
 * it; Query3 and grand_ serve the month summary in the plant footer.
 */
#include "capacity/classic/Tfrmocprep.h"
#include "ui_Tfrmocprep.h"

#include "capacity/classic/classicforms.h"
#include "capacity/classic/classicrpt_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmocprep> frmocprep;

using classic::label;
using classic::text;

namespace {
// Height of one printed line; band heights and the month footer's line positions are multiples of
// it.
constexpr double kPlantRow = 4.5;
// The figure columns: a field of the work table, or a cell the bands compute.
struct PlantFigure {
    // Also the second half of the component names and the key for plantLeft and plantWidth, so a
    // renamed field has to be renamed in setPlantCells too.
    const char* field;
    // Upper heading line of the column.
    const char* caption;
    // Lower heading line; for the quantities it shows the letter or formula by which the other
    // headings refer to the column.
    const char* letter;
    double width;
    // True where the cell is a label set by setPlantCells in every kind of band, as it is not
    // bound to a field.
    bool computed;
};
// The order here is the print order from left to right, and every band walks the same table, so
// headings, rows and totals stay aligned. The widths add up to 169.
constexpr PlantFigure kPlantFigures[] = {
    {"qty3", "(Overall Cap)", " ( a ) ", 18, false},   {"b", "(Available)", " (b=a-d-e-f) ", 18, true},
    {"qty1", "(Requisition)", " ( c1 ) ", 18, false},  {"qty01", "(Booking)", " ( c2 ) ", 14, false},
    {"qty2", "(OE)", " ( d ) ", 11, false},            {"qty5", "(SOE)", " ( e ) ", 11, false},
    {"qty", "(SO Cfm)", " ( f ) ", 14, false},         {"g", "(Req Diff)", " (g=d+e+f-c1-c2) ", 24, true},
    {"h", "(Open Cap)", " (h=a-c1-c2) ", 17, true},    {"sah", "SAH", "", 12, false},
    {"av", "W/Ave", "", 12, true}};
// Ratios and cycle times, on the week lines only; "On-Std Eff %" and
// "Work CT (day)" title two columns each.
constexpr PlantFigure kPlantRatios[] = {{"lbu1", "LBU %", "(Off-Std)", 12, false}, {"lbu", "", "(Default)", 12, false},
                                        {"lbu2", "", "(Curr)", 10, false},         {"ct", "", "(Default)", 13, false},
                                        {"ct1", "", "(Curr)", 10, false}};
// The sum of the key columns placed by hand in buildReport: 9 + 9 + 30 + 9 = 57. Changing one of
// those widths means changing this start as well.
constexpr double kPlantKeys = 57; // FTY, Prod Code, the week's dates, Week #

// Adds up the widths of the columns ahead of the named one. For "g" that is 57 + 18 + 18 + 18 + 14
// + 11 + 11 + 14 = 161. A name not in the table gives the right edge of the last column, 57 + 169
// = 226, which buildReport uses on purpose.
double plantLeft(const char* field)
{
    double x = kPlantKeys;
    for (const PlantFigure& f : kPlantFigures) {
        if (qstrcmp(f.field, field) == 0)
            return x;
        x += f.width;
    }
    return x;
}
// Width of the named column, or 0 when the table has no such field.
double plantWidth(const char* field)
{
    for (const PlantFigure& f : kPlantFigures)
        if (qstrcmp(f.field, field) == 0)
            return f.width;
    return 0;
}

// How a band shows the plantFigures: the row's fields, running sums reset by a
// group, or labels the code fills.
enum class PlantCells { Fields, Sums, Labels };
// Lays one line of figure cells into a band, naming each prefix + field. Each band needs its own
// prefix, because the handlers later find the cells by that name through the report. `reset`
// matters only for Sums and `pipe` only for Fields.
void plantFigures(ReportBand* band, const QString& prefix, double top, PlantCells cells, bool bold = false,
             ReportGroup* reset = nullptr, ReportPipeline* pipe = nullptr)
{
    // Whole numbers, with a minus sign for negative values.
    const QString qty = QStringLiteral("#0;-#0");
    double x = kPlantKeys;
    for (const PlantFigure& f : kPlantFigures) {
        const QString name = prefix + QLatin1String(f.field);
        // Tested first, so a calculated column becomes an empty label even in a Fields or Sums
        // band.
        if (f.computed || cells == PlantCells::Labels) {
            label(band, name, QString(), x, top, f.width, bold, TextAlign::Right);
        } else if (cells == PlantCells::Fields) {
            text(band, name, QLatin1String(f.field), x, top, f.width, TextAlign::Right, qty, pipe, bold);
        } else {
            auto* s = band->add<ReportDBCalc>(name, x, top, f.width, kPlantRow);
            s->DataField = QLatin1String(f.field);
            s->DisplayFormat = qty;
            // The sum starts again with each new group of this level; the product, month and
            // category footers differ in this and in their prefix.
            s->ResetGroup = reset;
            s->Alignment = TextAlign::Right;
            s->Font.setPointSize(8);
            s->Font.setBold(bold);
        }
        x += f.width;
    }
}

// b, g, h and W/Ave of a band from the sums given; with `all`, the plantFigures too.
void setPlantCells(const Report* r, const QString& prefix, const classic::WeekSums& s, bool all = false)
{
    // The formulas printed in the headings, such as h=a-c1-c2, are only text; the arithmetic is
    // done in plantDiffs, and the two must be kept in step.
    const classic::PlantDiffs d = classic::plantDiffs(s);
    classic::setDiff(r->Component<ReportLabel>(prefix + QLatin1Char('b')), d.b);
    classic::setDiff(r->Component<ReportLabel>(prefix + QLatin1Char('g')), d.g);
    classic::setDiff(r->Component<ReportLabel>(prefix + QLatin1Char('h')), d.h);
    r->Component<ReportLabel>(prefix + QStringLiteral("av"))->Caption = classic::weekAverage(s.sah, s.qty);
    // Most bands stop here because their plain figures print from fields or running sums. Only the
    // grand total, made of labels throughout, passes `all`.
    if (!all)
        return;
    const QString qty = QStringLiteral("#0;-#0");
    // These seven names are the columns of kPlantFigures that are not computed. A plain column
    // added there needs an entry here, or its grand total stays blank.
    for (auto [f, v] : {std::pair{"qty3", s.qty3}, std::pair{"qty1", s.qty1}, std::pair{"qty01", s.qty01},
                        std::pair{"qty2", s.qty2}, std::pair{"qty5", s.qty5}, std::pair{"qty", s.qty},
                        std::pair{"sah", s.sah}})
        r->Component<ReportLabel>(prefix + QLatin1String(f))->Caption = FormatFloat(qty, v);
}
} // namespace

Tfrmocprep::Tfrmocprep(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmocprep)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());
    classic::wireDateKinds(this, classic::dateKindsOf(ui), [this](int k) { xhClick(k); });
    FormKit::wire(this, {{"BitBtn2", &Tfrmocprep::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Comes after the data sets are created, because the report's pipelines are attached to Query1
    // and Query3 here.
    buildReport();
}

Tfrmocprep::~Tfrmocprep() { delete ui; }

void Tfrmocprep::xhClick(int k) { classic::enableKind(classic::dateKindsOf(ui), k); }

// Runs the plan and prints it. The header captions have to be set before Print, whereas the band
// cells are filled by the handlers during it.
void Tfrmocprep::BitBtn2Click()
{
    WaitCursor wait;
    // Links the two statements below: the run is executed with this stamp and its rows are then
    // opened by the same stamp.
    const QDateTime stamp = NewRunStamp();
    // `from` and `to` are bound to the statement, `w` supplies the dates printed in the header,
    // and `k` selects the kind of date for both.
    const auto [k, w, from, to] = classic::checkedWindow(classic::dateKindsOf(ui));
    const QString plant = ui->ComboBox1->currentText();
    Query2->Close();
    Query2->ExecuteWith(classicrpt_sql::sql("runPlantPlan"), {stamp, plant, from, to, QString::number(k)});
    // When openRun returns false, nothing is printed and the captions keep their earlier text.
    if (!classic::openRun(Query1, classicrpt_sql::sql("mainPlantPlan"), stamp, plant))
        return;
    ppReport1->Component<ReportLabel>(QStringLiteral("title002"))->Caption = classic::kindSuffix(k);
    ppReport1->Component<ReportLabel>(QStringLiteral("title003"))->Caption = classic::kindRange(k);
    ppReport1->Component<ReportLabel>(QStringLiteral("dt001"))->Caption = classic::dateText(w.from);
    ppReport1->Component<ReportLabel>(QStringLiteral("dt002"))->Caption = classic::dateText(w.to);
    ppReport1->Print();
}

void Tfrmocprep::FormClose(CloseAction& action)
{
    // The form is freed on closing, so the global form variable is cleared along with it.
    action = CloseAction::Free;
    frmocprep.clear();
}

// Builds the bands and hooks up their handlers without reading any data. The handlers capture this
// form and look up components by name, so the names given here must match those used in detail,
// monthFooter and setPlantCells.
void Tfrmocprep::buildReport()
{
    Report* r = ppReport1 = classic::newReport(this, QStringLiteral("ppReport1"), QPageLayout::Landscape);
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);

    ReportBand* h = r->Header();
    h->Height = 26;
    label(h, QStringLiteral("title001"), QStringLiteral("Overall Capacity Planning"), 0, 0, 40, true);
    label(h, QStringLiteral("title002"), QString(), 40, 0, 60, true);
    label(h, QStringLiteral("title003"), QString(), 0, 5, 40);
    label(h, QStringLiteral("dt001"), QString(), 40, 5, 20);
    label(h, QStringLiteral("ppLabelTo"), QStringLiteral("To"), 61, 5, 6);
    label(h, QStringLiteral("dt002"), QString(), 67, 5, 20);
    classic::printedOnAndPage(h, 0);
    label(h, QStringLiteral("hd_tplant"), QStringLiteral("FTY"), 0, 16, 9);
    label(h, QStringLiteral("hd_f6"), QStringLiteral("Prod"), 9, 16, 9);
    label(h, QStringLiteral("hd2_f6"), QStringLiteral("Code"), 9, 20, 9);
    label(h, QStringLiteral("hd_range"), QStringLiteral("RWO Ex-fty Date"), 18, 16, 30);
    label(h, QStringLiteral("hd_wk"), QStringLiteral("Week #"), 48, 16, 9);
    label(h, QStringLiteral("hd0_qty"), QStringLiteral("QTY (DZ)"), kPlantKeys, 12, 40);
    double x = kPlantKeys;
    for (const PlantFigure& f : kPlantFigures) {
        const QString n = QLatin1String(f.field);
        label(h, QStringLiteral("hd_") + n, QLatin1String(f.caption), x, 16, f.width, false, TextAlign::Right);
        label(h, QStringLiteral("hd2_") + n, QLatin1String(f.letter), x, 20, f.width, false, TextAlign::Right);
        x += f.width;
    }
    for (const PlantFigure& f : kPlantRatios) {
        const QString n = QLatin1String(f.field);
        // The shared titles stand over two columns: 22 is 12 + 10 for lbu and lbu2, and 23 is 13 +
        // 10 for ct and ct1. With x starting at 226, they cover 238 to 260 and 260 to 283.
        if (n == QLatin1String("lbu")) {
            label(h, QStringLiteral("hd0_lbu"), QStringLiteral("RWO"), x, 8, 22, false, TextAlign::Center);
            label(h, QStringLiteral("hd1_lbu"), QStringLiteral("On-Std Eff %"), x, 12, 22, false, TextAlign::Center);
        } else if (n == QLatin1String("ct")) {
            label(h, QStringLiteral("hd1_ct"), QStringLiteral("Work CT (day)"), x, 12, 23, false, TextAlign::Center);
        }
        // These headings sit one line higher than those of the figures. The captions of lbu, lbu2,
        // ct and ct1 are empty, which leaves the line at 12 free for the shared titles.
        label(h, QStringLiteral("hd_") + n, QLatin1String(f.caption), x, 12, f.width, false, TextAlign::Right);
        label(h, QStringLiteral("hd2_") + n, QLatin1String(f.letter), x, 16, f.width, false, TextAlign::Right);
        x += f.width;
    }

    // The groups nest in the order they are added: plant, category, month, product. The footers
    // below rely on that nesting for their running sums.
    ReportGroup* plant = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    plant->NewPage = true;
    ReportGroup* category = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("cgrp"));
    category->Header()->Height = 0;
    ReportGroup* month = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("ny"));
    month->KeepTogether = true;
    ReportGroup* product = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("f6"));

    // The week line.
    ReportBand* d = r->Detail();
    d->Height = kPlantRow;
    for (auto [f, left, width] : {std::tuple{"tplant", 0.0, 9.0}, std::tuple{"f6", 9.0, 9.0}, std::tuple{"wk", 48.0, 9.0}}) {
        ReportDBText* t = text(d, QStringLiteral("ppDB_") + QLatin1String(f), QLatin1String(f), left, 0, width);
        // Plant, product and week print only when they change, but the month group resets this, so
        // the first line of a month shows them again.
        t->SuppressRepeatedValues = true;
        t->SuppressResetGroup = month;
    }
    label(d, QStringLiteral("dt003"), QString(), 18, 0, 13);
    label(d, QStringLiteral("ppLabelDash"), QStringLiteral(" - "), 31, 0, 4);
    label(d, QStringLiteral("dt004"), QString(), 35, 0, 13);
    plantFigures(d, QStringLiteral("ppDB_"), 0, PlantCells::Fields);
    // The empty name matches no column, so x becomes 226, the right edge of the figures, where the
    // ratios begin under their headings.
    x = plantLeft("");
    for (const PlantFigure& f : kPlantRatios) {
        // The fields starting with "lbu" print with two decimals, the cycle times as whole
        // numbers.
        const bool ratio = QLatin1String(f.field).startsWith(QLatin1String("lbu"));
        text(d, QStringLiteral("ppDB_") + QLatin1String(f.field), QLatin1String(f.field), x, 0, f.width, TextAlign::Right,
             ratio ? QStringLiteral("0.00") : QStringLiteral("#0;-#0"));
        x += f.width;
    }
    d->BeforePrint = [this] { detail(); };

    // Product sub-total, month total with its status lines, category total.
    ReportBand* pf = product->Footer();
    pf->Height = kPlantRow;
    label(pf, QStringLiteral("ppLabelSub"), QStringLiteral("Sub-Total:"), 18, 0, 30);
    // The plain figures are added up from the printed rows by the report itself; the calculated
    // labels come from the statement run in the handler below.
    plantFigures(pf, QStringLiteral("ps_"), 0, PlantCells::Sums, false, product);
    pf->BeforePrint = [this] {
        footer("ps_", classicrpt_sql::sql("sumsPlantProduct"),
               {classic::keyOf(Query1, "tplant"), classic::keyOf(Query1, "f6"), classic::keyOf(Query1, "ny")});
    };
    ReportBand* mf = month->Footer();
    // Five status lines and the total line: 6 * 4.5 + 1 = 28, with the total at 5 * 4.5 = 22.5.
    mf->Height = 6 * kPlantRow + 1;
    const char* const captions[5] = {"Shipped", "Wait for SHPT", "WIP Halt", "WIP", "Outstanding"};
    for (int i = 0; i < 5; ++i) {
        // Pads the number to three digits, so i = 0 gives "001" and the labels st001, q001, p001
        // and s001. monthFooter builds the same names to fill them.
        const QString n = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        label(mf, QStringLiteral("st") + n, QLatin1String(captions[i]), 18, i * kPlantRow, 30);
        // Quantity, share and SAH are placed under the qty, g and sah columns by looking up their
        // positions, so they move along when a column width changes.
        label(mf, QStringLiteral("q") + n, QString(), plantLeft("qty"), i * kPlantRow, plantWidth("qty"), false, TextAlign::Right);
        label(mf, QStringLiteral("p") + n, QString(), plantLeft("g"), i * kPlantRow, plantWidth("g"), false, TextAlign::Right);
        label(mf, QStringLiteral("s") + n, QString(), plantLeft("sah"), i * kPlantRow, plantWidth("sah"), false, TextAlign::Right);
    }
    label(mf, QStringLiteral("ppLabelTtl"), QStringLiteral("TTL(Monthly):"), 18, 5 * kPlantRow, 30, true);
    plantFigures(mf, QStringLiteral("ms_"), 5 * kPlantRow, PlantCells::Sums, true, month);
    mf->BeforePrint = [this] { monthFooter(); };
    ReportBand* cf = category->Footer();
    cf->Height = kPlantRow + 1;
    label(cf, QStringLiteral("ppLabelCat"), QStringLiteral("TTL"), 18, 0, 30, true);
    plantFigures(cf, QStringLiteral("cs_"), 0, PlantCells::Sums, true, category);
    cf->BeforePrint = [this] {
        // A null category is replaced by a text before it is bound, since an SQL comparison with
        // null does not match.
        const QVariant cgrp = classic::keyOf(Query1, "cgrp");
        footer("cs_", classicrpt_sql::sql("sumsPlantCategory"),
               {classic::keyOf(Query1, "tplant"), cgrp.isNull() ? QStringLiteral("") : cgrp.toString()});
    };

    // The plant's month totals and their grand total.
    ReportBand* gf = plant->Footer();
    gf->Height = 3;
    // The month rows come from Query3 through their own pipeline, separate from the weeks of the
    // main report.
    auto* sub = gf->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, r->contentWidth(), 2);
    Report& months = *sub->SubReport();
    auto* monthPipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline3"));
    monthPipe->setDataSet(Query3);
    months.setPipeline(monthPipe);
    ReportBand* md = months.Detail();
    md->Height = kPlantRow;
    ReportDBText* mp = text(md, QStringLiteral("ppMonthPlant"), QStringLiteral("tplant"), 0, 0, 9, TextAlign::Left, {},
                            monthPipe, true);
    mp->SuppressRepeatedValues = true;
    text(md, QStringLiteral("ppMonthNy"), QStringLiteral("ny"), 18, 0, 20, TextAlign::Left, {}, monthPipe, true);
    text(md, QStringLiteral("ppMonthF6"), QStringLiteral("f6"), 48, 0, 9, TextAlign::Left, {}, monthPipe, true);
    // The pipeline is passed explicitly because these fields belong to Query3, although they bear
    // the same names as those of Query1.
    plantFigures(md, QStringLiteral("mm_"), 0, PlantCells::Fields, true, nullptr, monthPipe);
    md->BeforePrint = [this] { monthLine(); };
    ReportBand* ms = months.Summary();
    ms->Height = kPlantRow + 1;
    label(ms, QStringLiteral("ppLabelGrand"), QStringLiteral("Grand Total"), 18, 0, 30, true);
    plantFigures(ms, QStringLiteral("gt_"), 0, PlantCells::Labels, true);
    // Looks the labels up through ppReport1 although they lie in the sub-report, so component
    // names must be distinct across both. grand_ has been summed by plantFooter before this band
    // prints.
    ms->BeforePrint = [this] { setPlantCells(ppReport1, QStringLiteral("gt_"), grand_, true); };
    // Runs before the footer prints its sub-report, which needs Query3 opened for the current
    // plant by then.
    gf->BeforePrint = [this] { plantFooter(); };
}

// Fills the cells of a week line that no field supplies: the date range, looked up through Query2,
// and the calculated figures of the current Query1 row.
void Tfrmocprep::detail()
{
    // The week's dates by month, product and week of the whole run.
    const auto range = classic::weekRange(classic::kOcpS001, *Query2,
                                          {Query1->FieldByName(QStringLiteral("dt"))->AsDateTime(), QVariant(), QVariant(),
                                           classic::keyOf(Query1, "ny"), classic::keyOf(Query1, "f6"),
                                           Query1->FieldByName(QStringLiteral("wk"))->AsInteger()});
    ppReport1->Component<ReportLabel>(QStringLiteral("dt003"))->Caption = range.first;
    ppReport1->Component<ReportLabel>(QStringLiteral("dt004"))->Caption = range.second;
    setPlantCells(ppReport1, QStringLiteral("ppDB_"), classic::lineSums(Query1));
}

// b, g, h and W/Ave of a footer from the run's sums over every category.
void Tfrmocprep::footer(const char* prefix, const SqlText& sql, const QVariantList& keys)
{
    // Query2 still holds the result of whichever band used it last, so it is closed before the new
    // statement is opened.
    Query2->Close();
    // The run's stamp from the current row goes in front of the keys. A product footer thus binds
    // four values in the order dt, tplant, f6, ny, which the statement's parameters have to
    // follow.
    Query2->OpenWith(sql, QVariantList{Query1->FieldByName(QStringLiteral("dt"))->AsDateTime()} + keys);
    setPlantCells(ppReport1, QLatin1String(prefix), classic::lineSums(Query2));
}

// Fills the five status lines and then the calculated cells of the month total. Both parts use
// Query2, one after the other.
void Tfrmocprep::monthFooter()
{
    const classic::MonthKeys keys{Query1->FieldByName(QStringLiteral("dt"))->AsDateTime(),
                                  classic::keyOf(Query1, "tplant").toString(), QString(), QString(),
                                  classic::keyOf(Query1, "ny").toString()};
    // Taken from the footer's own running sums, the ms_ cells, rather than from another query.
    const double monthQty = classic::groupSums(ppReport1, QStringLiteral("ms_")).qty;
    const auto rows = classic::monthStatus(classic::kOcpS001, *Query2, keys, monthQty);
    // Row i belongs to the caption with the same index in buildReport, so row 0 is "Shipped" and
    // row 4 is "Outstanding".
    for (int i = 0; i < 5; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        ppReport1->Component<ReportLabel>(QStringLiteral("q") + n)->Caption = rows[size_t(i)].qty;
        ppReport1->Component<ReportLabel>(QStringLiteral("p") + n)->Caption = rows[size_t(i)].share;
        ppReport1->Component<ReportLabel>(QStringLiteral("s") + n)->Caption = rows[size_t(i)].sah;
    }
    // Comes last because it reopens Query2; the status texts have already been copied into their
    // labels.
    footer("ms_", classicrpt_sql::sql("sumsPlantMonth"), {keys.tplant, keys.ny});
}

// Opens the plant's month rows for the sub-report and adds them up for its grand total in one pass
// beforehand.
void Tfrmocprep::plantFooter()
{
    Query3->Close();
    Query3->OpenWith(classicrpt_sql::sql("monthsPlantPlan"),
                     {Query1->FieldByName(QStringLiteral("dt"))->AsDateTime(), classic::keyOf(Query1, "tplant")});
    // One print can cover several plants, and without this reset each grand total would include
    // the plants before it.
    grand_ = {};
    for (Query3->First(); !Query3->Eof(); Query3->Next())
        grand_ += classic::lineSums(Query3);
    // The loop leaves the cursor at the end, so it goes back to the first row for the sub-report
    // to print from.
    Query3->First();
}

// Reads Query3, the row the sub-report stands on, and not the week row of Query1.
void Tfrmocprep::monthLine() { setPlantCells(ppReport1, QStringLiteral("mm_"), classic::lineSums(Query3)); }
