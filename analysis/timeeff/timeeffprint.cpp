/*
 * Builds and prints a four-sheet analysis report from a table of sheet, block and column
 * descriptions. build lays out the first sheet and nests each following one as a sub-report in the
 * summary band of the sheet before it. print then runs the queries, fills the labels and memos
 * that were created under fixed names, and starts the report, so the report has to be built and
 * held in form.ppReport2 beforehand. Query2 is shared: print uses it for the region averages and
 * the notepad text, and the first sheet's detail band uses it again while printing.
 */
#include "analysis/timeeff/timeeffprint.h"

#include "analysis/timeeff/Tfrmtimeeff_new.h"
#include "analysis/timeeff/timeeff_sql.h"
#include "analysis/timeeff/timeeffreport.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QDateTime>
#include <vector>

namespace timeeffprint_cpp {

// Runs parallel to kSuffix: index i means the same plant in both. These upper-case codes are
// headings, are compared with tplant and complete field names such as TMEFF_SL.
const char* const kPlants[] = {"SL", "FJ", "GG", "RX"};
// Lower-case endings for field names such as eff_sl and for the month-change labels such as sl001.
const char* const kSuffix[] = {"sl", "fj", "gg", "rx"};

// Differs from kWholeSum only by the blank before the minus sign; sumFormat swaps the two for
// footer figures.
const QString kWhole = QStringLiteral("#,0; -#,0");
const QString kTwo = QStringLiteral("#,0.00;-#,0.00");
const QString kFour = QStringLiteral("#,0.0000;-#,0.0000");
const QString kWholeSum = QStringLiteral("#,0;-#,0");

// Figure prints a field with the factory footers, Total adds the two region rows below them, and
// LastMonth has no field and gets its caption while printing.
enum class ColKind { Figure, Total, LastMonth };
// What a block prints in the two region rows.
enum class Region { Label, Total, NotAvailable };

// One printed column. head2 is a second heading line and is left out when empty.
struct PCol {
    QString field;      // empty: a label filled per row (LastMonth)
    QString head;
    QString head2;
    QString format;
    ColKind kind = ColKind::Figure;
};

// Neighbouring columns under one centred caption. sums and region decide what the four footer rows
// show; regionLabel counts only with Region::Label and regionNa only with Region::NotAvailable.
struct Block {
    QString caption;
    std::vector<PCol> cols;
    bool sums = false;          // "Fty Total" sums, else "n.a. "
    Region region = Region::NotAvailable;
    QString regionLabel;        // Region::Label: avg001 ... avg005
    QString regionNa = QStringLiteral("n.a. ");
};

// memo is the component name of the sheet's notepad memo. print looks the memos up by these names,
// so each sheet needs its own.
struct Sheet {
    QString title;
    QString title2;
    QString memo;               // ppMemo1 ... ppMemo4
    std::vector<Block> blocks;
};

// Makes one column per plant in kPlants order: prefix "eff" gives the fields eff_sl, eff_fj,
// eff_gg and eff_rx under the headings SL, FJ, GG and RX.
std::vector<PCol> perPlant(const char* prefix, const QString& format)
{
    std::vector<PCol> cols;
    for (int i = 0; i < 4; ++i)
        cols.push_back({QStringLiteral("%1_%2").arg(QLatin1String(prefix), QLatin1String(kSuffix[i])), QString::fromLatin1(kPlants[i]),
                        QString(), format, ColKind::Figure});
    return cols;
}

Block block(const QString& caption, std::vector<PCol> cols, bool sums, Region region, const QString& label = QString())
{
    Block b;
    b.caption = caption;
    b.cols = std::move(cols);
    b.sums = sums;
    b.region = region;
    b.regionLabel = label;
    return b;
}

// Four plant columns plus a fifth for the overall total, all in whole numbers. The fifth is the
// only one of kind Total, so it alone carries the region figures of the block.
Block withTotal(const QString& caption, const char* prefix, const QString& field, const QString& head, const QString& head2)
{
    std::vector<PCol> cols = perPlant(prefix, kWhole);
    cols.push_back({field, head, head2, kWhole, ColKind::Total});
    return block(caption, cols, true, Region::Total);
}

// The order in the vector is the print order. The memo numbers do not follow it: the first sheet
// holds ppMemo3 and the third ppMemo1.
std::vector<Sheet> sheets()
{
    std::vector<Sheet> s(4);
    s[0].title = QStringLiteral("Labor's Time Efficiency Analysis Report (Labor cost control) & Line's Time Efficiency Index comparison  ");
    s[0].memo = QStringLiteral("ppMemo3");
    {
        std::vector<PCol> cols;
        // Each plant gets a pair, current value then change, so the columns run SL, SL, FJ, FJ and
        // so on. buildSheet relies on this pairing when it derives the plant from the column
        // index.
        for (int i = 0; i < 4; ++i) {
            cols.push_back({QStringLiteral("tmeff_%1").arg(QLatin1String(kSuffix[i])), QString::fromLatin1(kPlants[i]),
                            QStringLiteral("Current"), kTwo, ColKind::Figure});
            cols.push_back({QString(), QString::fromLatin1(kPlants[i]), QStringLiteral("Last month"), kTwo, ColKind::LastMonth});
        }
        s[0].blocks.push_back(block(QStringLiteral("Labor's Time Eff%  (A) "), cols, false, Region::Label, QStringLiteral("avg002")));
    }
    s[0].blocks.push_back(block(QStringLiteral("Line's Time Eff% (B) "), perPlant("eff", kTwo), false, Region::Label, QStringLiteral("avg003")));
    s[0].blocks.push_back(block(QStringLiteral("Eff% Diff of Labor's Time & Line's Time (A-B)  "), perPlant("diff", kTwo), false,
                                Region::Label, QStringLiteral("avg005")));
    s[0].blocks.push_back(block(QStringLiteral("CU% "), perPlant("cu", kTwo), false, Region::Label, QStringLiteral("avg004")));

    s[1].title = QStringLiteral("Labor's Time Efficiency Analysis Report (Labor cost control) ");
    s[1].title2 = QStringLiteral("-  Supplement Sheet   ");
    s[1].memo = QStringLiteral("ppMemo2");
    s[1].blocks.push_back(withTotal(QStringLiteral("Total Output (pc)  "), "qty", QStringLiteral("tqty"), QStringLiteral("Total output"), QString()));
    s[1].blocks.push_back(block(QStringLiteral("W/A SAH "), perPlant("sah", kFour), false, Region::Label, QStringLiteral("avg001")));
    s[1].blocks.push_back(withTotal(QStringLiteral("Total Output Converted to SAH (Std Hr) "), "tsah", QStringLiteral("tsah"),
                                    QStringLiteral("Ttl output "), QStringLiteral("conv. to SAH  ")));
    s[1].blocks.push_back(withTotal(QStringLiteral("On-duty Working Hrs"), "shrs", QStringLiteral("tshrs"), QStringLiteral("Ttl on-duty "),
                                    QStringLiteral("working hrs")));

    s[2].title = QStringLiteral("Line's Time Efficiency Analysis Report (Efficiency Index)  ");
    s[2].memo = QStringLiteral("ppMemo1");
    s[2].blocks.push_back(withTotal(QStringLiteral("Total Output (pc)  "), "qty", QStringLiteral("tqty"), QStringLiteral("Total output"), QString()));
    s[2].blocks.push_back(withTotal(QStringLiteral("Current Net Section Hrs"), "csect", QStringLiteral("tcsect"), QStringLiteral("Total curr net "),
                                    QStringLiteral("section hrs")));
    s[2].blocks.push_back(withTotal(QStringLiteral("CsT Used Section Hrs "), "ceot", QStringLiteral("tceot"), QStringLiteral("Total CsT used "),
                                    QStringLiteral("section hrs")));
    {
        Block b = block(QStringLiteral("Each Section Output (W/A) "), perPlant("xjs", kTwo), false, Region::NotAvailable);
        b.regionNa = QStringLiteral("n.a.");
        s[2].blocks.push_back(b);
    }

    s[3].title = QStringLiteral("Line's Time Efficiency Analysis Report (Efficiency Index) ");
    s[3].title2 = QStringLiteral("-  Supplement Sheet   ");
    s[3].memo = QStringLiteral("ppMemo4");
    s[3].blocks.push_back(block(QStringLiteral("LB3 Workforce - default on produced styles (A) "), perPlant("lb3", kTwo), false, Region::NotAvailable));
    s[3].blocks.push_back(block(QStringLiteral("LB6 Workforce - actual (B) "), perPlant("lb6", kTwo), false, Region::NotAvailable));
    s[3].blocks.push_back(block(QStringLiteral("Workforce diff (B-A) "), perPlant("lbdiff", kTwo), false, Region::NotAvailable));
    s[3].blocks.push_back(block(QStringLiteral("Productivity Eff%"), perPlant("pe", kTwo), false, Region::NotAvailable));
    return s;
}

QFont font(double pt, bool bold = false) { return TimeEffFont(QStringLiteral("Arial"), pt, bold); }

ReportLabel* label(ReportBand* b, const QString& name, const QString& text, double l, double t, double w, double pt = 6.5,
                   bool bold = false, TextAlign a = TextAlign::Left)
{
    return TimeEffLabel(b, name, text, l, t, w, font(pt, bold), a);
}

// Compares the format text itself, so only columns that use exactly kWhole are switched; the other
// formats serve detail and footer alike.
QString sumFormat(const PCol& c) { return c.format == kWhole ? kWholeSum : c.format; }

// One sheet in report r; the next one in its summary band.
void buildSheet(Report* r, Tfrmtimeeff_new& form, const std::vector<Sheet>& all, size_t n)
{
    const Sheet& s = all[n];
    // The prefix, s1_ for the first sheet, keeps component names apart between the nested sheets,
    // which are otherwise built from the same parts.
    const QString p = QStringLiteral("s%1_").arg(n + 1);
    // Each sheet has its own pipeline, but all of them read form.DataSource2, so every sheet walks
    // the same rows.
    auto* pipe = new DataPipeline(r, QStringLiteral("ppDBPipeline%1").arg(n + 1));
    pipe->setDataSource(form.DataSource2);
    r->setPipeline(pipe);
    // sub-reports take the page of the first sheet; their width lays them out
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    if (n == 0) r->Passes = PassSetting::TwoPass;

    // the columns: Year, Month, then the blocks
    const double width = r->contentWidth();
    int count = 0;
    for (const Block& b : s.blocks) count += int(b.cols.size());
    const double first = 24;
    // All columns of a sheet are equally wide. The first sheet has 8+4+4+4 = 20 columns, so a
    // content width of 264 would give (264-24)/20 = 12 each. A sheet without columns would divide
    // by zero.
    const double cw = (width - first) / count;

    // Rows are grouped by TM, and each new value starts a page. The footer calculations below are
    // handed this group, so the query has to deliver equal TM values next to each other.
    ReportGroup* g = r->addGroup(p + QStringLiteral("ppGroup1"), QStringLiteral("TM"));
    g->NewPage = true;
    ReportBand* h = g->Header();
    h->Height = 27;
    label(h, p + QStringLiteral("title"), s.title, 0, 0, width * 0.7, 10, true);
    if (!s.title2.isEmpty()) label(h, p + QStringLiteral("title2"), s.title2, 0, 5.5, 80, 8, true);
    label(h, p + QStringLiteral("printedon"), QStringLiteral("Printed on: "), width - 60, 0, 18, 7);
    auto* when = h->add<ReportSystemVariable>(p + QStringLiteral("printdate"), width - 42, 0, 42, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy-MM-dd hh:nn");
    when->Font = font(7);
    label(h, p + QStringLiteral("h_yr"), QStringLiteral("Year "), 0, 19, 12, 6.5, true);
    label(h, p + QStringLiteral("h_mn"), QStringLiteral("Month "), 12, 19, 12, 6.5, true);

    ReportBand* d = r->Detail();
    d->Height = 4;
    auto* yr = d->addDBText(p + QStringLiteral("db_yr"), QStringLiteral("YR"), 0, 0, 12, 3.5);
    yr->Font = font(6.5);
    auto* mn = d->addDBText(p + QStringLiteral("db_mn"), QStringLiteral("MN"), 12, 0, 12, 3.5);
    mn->Font = font(6.5);

    ReportBand* f = g->Footer();
    f->Height = 30;
    const char* const rowNames[] = {"Fty Total ", "Fty Monthly Ave. ", "Chn Region ", "Chn Region Ttl  "};
    // The row tops are 1, 5, 9 and 13. The footer figures further down use the same numbers
    // literally, so a change of the spacing has to be made in both places.
    for (int k = 0; k < 4; ++k) label(f, p + QStringLiteral("r%1").arg(k), QString::fromLatin1(rowNames[k]), 0, 1 + 4 * k, first, 6.5, true);
    label(f, p + QStringLiteral("r2b"), QStringLiteral("Monthly Ave. "), 12, 9, 12, 6.5, true);

    double x = first;
    int bi = 0;
    for (const Block& b : s.blocks) {
        const double bw = cw * b.cols.size();
        label(h, p + QStringLiteral("blk%1").arg(bi), b.caption, x, 11, bw, 6.5, true, TextAlign::Center);
        int ci = 0;
        for (const PCol& c : b.cols) {
            const QString id = p + QStringLiteral("b%1c%2").arg(bi).arg(ci);
            label(h, id + QStringLiteral("_h"), c.head, x, 15, cw, 6.5, true, TextAlign::Right);
            if (!c.head2.isEmpty()) label(h, id + QStringLiteral("_h2"), c.head2, x, 19, cw, 6.5, true, TextAlign::Right);
            if (c.kind == ColKind::LastMonth) {
                // The name carries no sheet prefix because the BeforePrint handler looks it up as
                // sl001, fj001 and so on. The change columns sit at ci 1, 3, 5 and 7, and ci / 2
                // turns these into plants 0 to 3.
                label(d, QString::fromLatin1(kSuffix[ci / 2]) + QStringLiteral("001"), QStringLiteral("0.00"), x, 0, cw, 6.5,
                      false, TextAlign::Right);
            } else {
                auto* t = d->addDBText(id, c.field.toUpper(), x, 0, cw, 3.5, c.format);
                t->Font = font(6.5);
                t->Alignment = TextAlign::Right;
                // Fty Total and Fty Monthly Ave.
                const QString field = c.field.toUpper();
                // Amounts such as output and hours can be added up over the months; rates such as
                // efficiency cannot, so their blocks print "n.a. " in this row. The average below
                // is printed for both sorts.
                if (b.sums)
                    TimeEffCalc(f, id + QStringLiteral("_sum"), field, ReportDBCalc::Sum, sumFormat(c), x, 1, cw, font(6.5), g);
                else
                    label(f, id + QStringLiteral("_na"), QStringLiteral("n.a. "), x, 1, cw, 6.5, false, TextAlign::Right);
                TimeEffCalc(f, id + QStringLiteral("_avg"), field, ReportDBCalc::Average, sumFormat(c), x, 5, cw, font(6.5), g);
                if (c.kind == ColKind::Total) {
                    // the region: average and total of the factories' total
                    TimeEffCalc(f, id + QStringLiteral("_ravg"), field, ReportDBCalc::Average, kWholeSum, x, 9, cw, font(6.5, true), g);
                    TimeEffCalc(f, id + QStringLiteral("_rttl"), field, ReportDBCalc::Sum, kWholeSum, x, 13, cw, font(6.5, true), g);
                }
            }
            x += cw;
            ++ci;
        }
        // x has already moved past the block, so stepping back by its width finds the left edge
        // again for labels that span the whole block.
        const double bx = x - bw;
        // A Region::Total block gets nothing here, since its Total column has already filled both
        // region rows. For Region::Label the name is again without prefix, so that print can find
        // avg001 to avg005 and replace the 0.00.
        if (b.region == Region::Label) {
            label(f, b.regionLabel, QStringLiteral("0.00"), bx, 9, bw, 6.5, true, TextAlign::Center);
            label(f, p + QStringLiteral("b%1_rttl").arg(bi), QStringLiteral("n.a. "), bx, 13, bw, 6.5, true, TextAlign::Center);
        } else if (b.region == Region::NotAvailable) {
            label(f, p + QStringLiteral("b%1_ravg").arg(bi), b.regionNa, bx, 9, bw, 6.5, true, TextAlign::Center);
            label(f, p + QStringLiteral("b%1_rttl").arg(bi), QStringLiteral("n.a. "), bx, 13, bw, 6.5, true, TextAlign::Center);
        }
        ++bi;
    }
    label(f, p + QStringLiteral("np"), QStringLiteral("Notepad: - "), 0, 18, first, 6.5, true);
    auto* memo = f->add<ReportMemo>(s.memo, first, 18, width - first, 4);
    memo->Font = font(6.5);
    memo->Stretch = true;

    // Only the first sheet has LastMonth columns, so only its detail band needs this handler. It
    // captures the form by reference and runs at print time, which means the form has to outlive
    // the report.
    if (n == 0) {
        // the change of the labour's time efficiency against the month before
        d->BeforePrint = [r, &form] {
            // Resets all four labels for every row; otherwise a plant without a record for the
            // month before would show the change left from the previous row.
            for (const char* sfx : kSuffix) r->Component<ReportLabel>(QString::fromLatin1(sfx) + QStringLiteral("001"))->Caption = QStringLiteral("0.00");
            ReportPipeline* pl = r->Pipeline();
            const int y = pl->Value(QStringLiteral("YR")).toInt(), m = pl->Value(QStringLiteral("MN")).toInt();
            ClientDataSet* q = form.Query2;
            q->Close();
            q->params().Clear();
            // January looks back to December of the year before: year 2024, month 1 asks for 2023
            // and 12, while month 5 asks for 2024 and 4.
            q->params().CreateParam(FieldType::Integer, QStringLiteral("x1")).setValue(m == 1 ? y - 1 : y);
            q->params().CreateParam(FieldType::Integer, QStringLiteral("x2")).setValue(m == 1 ? 12 : m - 1);
            q->CommandText = timeeff_sql::sql("lastMonth");
            q->Open();
            for (q->First(); !q->Eof(); q->Next()) {
                const QString plant = q->FieldByName(QStringLiteral("tplant"))->AsString().trimmed();
                for (int i = 0; i < 4; ++i) {
                    if (plant != QLatin1String(kPlants[i])) continue;
                    // The label shows a difference, not last month's value: 85.50 now against
                    // 83.20 before prints 2.30, and a drop comes out negative.
                    const double now = pl->Value(QStringLiteral("TMEFF_") + QString::fromLatin1(kPlants[i])).toDouble();
                    r->Component<ReportLabel>(QString::fromLatin1(kSuffix[i]) + QStringLiteral("001"))->Caption =
                        FormatFloat(QStringLiteral("0.00"), now - q->FieldByName(QStringLiteral("tmeff"))->AsFloat());
                }
                // Pending window events are handled in the middle of the loop, so whatever they
                // start must leave Query2 alone while its rows are being walked.
                QApplication::processEvents();
            }
            q->Close();
        };
    }

    // The recursion ends at the last sheet. Sheets 2 to 4 become ppSubReport2 to ppSubReport4,
    // each inside the one before and each starting on a new page.
    if (n + 1 < all.size()) {
        ReportBand* sb = r->Summary();
        sb->Height = 5;
        auto* sub = sb->add<ReportSubReport>(QStringLiteral("ppSubReport%1").arg(n + 1), 0, 0, width, 5);
        sub->NewPage = true;
        buildSheet(sub->SubReport(), form, all, n + 1);
    }
}

Report* build(Tfrmtimeeff_new& form)
{
    auto* r = new Report(&form, QStringLiteral("ppReport2"));
    TimeEffPreviewFullSize(r);
    // The sheet list is a temporary that lives only until buildSheet returns; the handler
    // installed there captures just the report and the form, so nothing refers to the list later.
    buildSheet(r, form, sheets(), 0);
    return r;
}

// Returns false without printing when the period has no rows. The labels and memos are filled
// before Print, while the month changes are worked out during it.
bool print(Tfrmtimeeff_new& form, const QDate& d1, const QDate& d2)
{
    Report* r = form.ppReport2;
    ClientDataSet* q3 = form.Query3;
    q3->Close();
    q3->params().Clear();
    q3->params().CreateParam(FieldType::Date, QStringLiteral("x1")).setValue(d1);
    q3->params().CreateParam(FieldType::Date, QStringLiteral("x2")).setValue(d2);
    q3->params().CreateParam(FieldType::DateTime, QStringLiteral("x3")).setValue(QDateTime::currentDateTime());
    q3->CommandText = timeeff_sql::sql("printRows");
    q3->Open();
    q3->First();
    // A row with a null tm counts as no data too. Leaving here keeps the captions and memos of an
    // earlier print untouched.
    if (q3->IsEmpty() || q3->FieldByName(QStringLiteral("tm"))->IsNull()) return false;

    ClientDataSet* q2 = form.Query2;
    q2->OpenWith(timeeff_sql::sql("regionAverages"), {d1, d2});
    // An aggregate without group by returns one row even when nothing matches, with nulls in it,
    // so the null test on x1 is what detects a period without data. All five labels then show
    // zero.
    const bool none = q2->IsEmpty() || q2->FieldByName(QStringLiteral("x1"))->IsNull();
    for (int i = 1; i <= 5; ++i) {
        // avg001 is the average SAH and gets four decimals like the columns of its block; the
        // other four are percentages with two.
        const QString pattern = i == 1 ? QStringLiteral("0.0000") : QStringLiteral("0.00");
        r->Component<ReportLabel>(QStringLiteral("avg00%1").arg(i))->Caption =
            none ? FormatFloat(pattern, 0) : FormatFloat(pattern, q2->FieldByName(QStringLiteral("x%1").arg(i))->AsFloat());
    }
    // Query2 has to be free again before the notepad query, and once more before Print, because
    // the detail handler reopens it for each row.
    q2->Close();

    const char* const memos[] = {"ppMemo1", "ppMemo2", "ppMemo3", "ppMemo4"};
    // The report is reused between prints, so without clearing, an emptied notepad would still
    // show the text of the previous run.
    for (const char* m : memos) r->Component<ReportMemo>(QString::fromLatin1(m))->Lines.clear();
    q2->params().Clear();
    q2->OpenWith(timeeff_sql::sql("notepadText"));
    if (!q2->IsEmpty() && !q2->Fields(0)->AsString().isEmpty()) {
        // Each line feed starts a new memo line, so "a", a line feed and "b" become two lines. All
        // four sheets receive the same text.
        const QStringList lines = q2->Fields(0)->AsString().split(QLatin1Char('\n'));
        for (const char* m : memos) r->Component<ReportMemo>(QString::fromLatin1(m))->Lines = lines;
    }
    q2->Close();
    r->Print();
    return true;
}

} // namespace timeeffprint_cpp

// Lays out the components that PrintTimeEffAnalysis later finds by name, so it has to come first;
// the returned report is created with the form as its owner.
Report* BuildTimeEffAnalysis(Tfrmtimeeff_new& form) { return timeeffprint_cpp::build(form); }

bool PrintTimeEffAnalysis(Tfrmtimeeff_new& form, const QDate& d1, const QDate& d2) { return timeeffprint_cpp::print(form, d1, d2); }
