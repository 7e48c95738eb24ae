// The print of the CWO detail list (the lines with their totals, then the
// summary by date) and its export to a workbook.
#include "capacity/cwodetail/Tfrmnewcap_rwodetail.h"
#include "ui_Tfrmnewcap_rwodetail.h"

#include "capacity/cwodetail/cwodetail_sql.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/style/cwodrill.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datasetexport.h"

#include <QLabel>
#include <QRadioButton>
#include <tuple>

namespace cwodetail_print {
const QString kDate = QStringLiteral("yyyy/MM/dd");
const QString kQty = QStringLiteral("#,0");

// Per kind (1..5): the print's subtitle, quantity head and the bar behind a column.
struct KindPrint {
    // sub goes to the label sub001 and head to del001; bar is the name of a shape in the detail
    // band, so it has to match a name given in buildReport.
    const char* sub;
    const char* head;
    const char* bar;
};
// Read as kPrint[kind - 1], so the rows have to stay in the order of the kinds. The bar marks the
// delivery, T3 or aT3 date column for kinds 1 to 3 and the quantity column for kinds 4 and 5.
const KindPrint kPrint[] = {
    {"-  Del Qty ", "Del", "sd01"},
    {"-  T3 Qty ", "T3", "st01"},
    {"-  aT3 Qty ", "aT3", "sa01"},
    {"-  T3/aT3 Qty go to previous months ", "Go to prev", "sq01"},
    {"-  T3/aT3 Qty come from future months ", "Come fm future", "sq01"},
};
// Indexed by kind - 1 like kPrint, as are kCount and kExport. The T3 variants by FW start date are
// left out here; BitBtn1Click picks them itself.
const SqlText* const kSummary[] = {&cwodetail_sql::sql("summary1"), &cwodetail_sql::sql("summary2"),
                                   &cwodetail_sql::sql("summary3"), &cwodetail_sql::sql("summary4"),
                                   &cwodetail_sql::sql("summary5")};
const SqlText* const kCount[] = {&cwodetail_sql::sql("count1"), &cwodetail_sql::sql("count2"),
                                 &cwodetail_sql::sql("count3"), &cwodetail_sql::sql("count4"),
                                 &cwodetail_sql::sql("count5")};
const SqlText* const kExport[] = {&cwodetail_sql::sql("export1"), &cwodetail_sql::sql("export2"),
                                  &cwodetail_sql::sql("export3"), &cwodetail_sql::sql("export4"),
                                  &cwodetail_sql::sql("export5")};

// Shared by the total of the lines and the total of the summary by date. The caller passes the
// pipeline whose rows are to be summed, or nullptr to name none.
ReportDBCalc* qtySum(ReportBand* b, const QString& name, double left, double top, double width, ReportPipeline* p)
{
    auto* c = b->add<ReportDBCalc>(name, left, top, width, 4);
    c->DataField = QStringLiteral("qty");
    c->DataPipeline = p;
    c->DisplayFormat = kQty;
    c->Alignment = TextAlign::Right;
    c->Font.setPointSize(7);
    c->Font.setBold(true);
    return c;
}

// Finds the label by its object name at run time and uses the result unchecked, so a label renamed
// in the form has to be renamed in the calls too.
QString labelText(const QWidget* f, const char* name) { return f->findChild<QLabel*>(QLatin1String(name))->text(); }
} // namespace cwodetail_print
using namespace cwodetail_print;

ReportLabel* CwoReportLabel(ReportBand* b, const QString& name, const QString& caption, double left, double top,
                            double width, double pt, bool bold)
{
    // The height grows by half the point size plus 1: 7 points give 4.5 and 12 points give 7.
    ReportLabel* l = b->addLabel(name, caption, left, top, width, pt / 2 + 1);
    l->Font.setPointSize(int(pt));
    l->Font.setBold(bold);
    // Keeps the given width whatever the caption, which callers rely on when they right-align a
    // label or fill it later.
    l->AutoSize = false;
    return l;
}

// The order of the list is the order of the bound values x1 to x8, so the unused x4 still needs
// its place. The month's bounds come twice, as the two pairs x5, x6 and x7, x8. With Label3 "2024"
// and Label1 "2" both pairs are 2024-02-01 and 2024-02-29.
QVariantList Tfrmnewcap_rwodetail::listValues(const QString& plant, const QString& cust, const QString& cls) const
{
    const int year = labelText(this, "Label3").toInt();
    const int month = labelText(this, "Label1").toInt();
    const QDate first = CwoDrill::firstDay(year, month);
    const QDate last = CwoDrill::lastDay(year, month);
    return {plant, cust, cls, QString(), first, last, first, last};
}

// Builds the layout once; BitBtn1Click later changes captions, bars and one data field by
// component name. Query1 and Query3 have to exist before the call, as the two pipelines are bound
// to them here.
void Tfrmnewcap_rwodetail::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);
    ColumnLook look;
    look.inset = 1.5;
    ColumnLook bold = look;
    bold.bold = true;
    // The code below refers to these columns by position: 6 is the quantity, 8, 9 and 11 are the
    // T3, aT3 and delivery dates, and 0 and 2 to 5 carry counts in the summary. Moving a column
    // means changing those numbers and both head arrays.
    const BandColumns cols({{"j_no", 22, "", false},
                            {"flag6", 11, "", false},
                            {"cstyle", 28, "", false},
                            {"j2_job", 16, "", false},
                            {"rwo", 16, "", false},
                            {"acol", 11, "", false},
                            {"qty", 15, kQty, true},
                            {"fwdt", 16, kDate, false},
                            {"bt3dt", 17, kDate, false},
                            {"at3dt", 16, "", false},
                            {"exdt", 16, kDate, false},
                            {"ddt", 17, kDate, false}},
                           r->contentWidth());

    ReportBand* h = r->Header();
    h->Height = 31;
    CwoReportLabel(h, QStringLiteral("ppLabel1"), QStringLiteral("Detail Info of CWOs"), 0, 0, 60, 12, true);
    CwoReportLabel(h, QStringLiteral("ppLabel2"), QStringLiteral("-  Product Code & Customer Dependent"), 62, 1, 80, 10, true);
    CwoReportLabel(h, QStringLiteral("sub001"), QString(), 0, 9, 150, 9);
    CwoReportLabel(h, QStringLiteral("yrmn001"), QString(), 0, 15, 60, 9);
    const double right = r->contentWidth();
    CwoReportLabel(h, QStringLiteral("ppLabel3"), QStringLiteral("Printed On "), right - 48, 9, 16);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), right - 32, 9, 32, 4);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    date->Font.setPointSize(7);
    CwoReportLabel(h, QStringLiteral("ppLabel4"), QStringLiteral("Page "), right - 48, 14, 16);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), right - 32, 14, 32, 4);
    page->VarType = ReportSystemVariable::PageNo;
    page->Font.setPointSize(7);
    const char* top[] = {"Project # ", "Prod ", "Cust Style ", "WO #  ", "CWO  ", "Clr ", "", "FW Start ",
                         "T3 Date  ", "aT3 Date  ", "Ex-fty Date  ", "Delivery Date  "};
    const char* second[] = {"", "Code", "", "", "", "Code", "Quantity  ", "Date ", "(Std ahead)  ", "", "", ""};
    for (size_t i = 0; i < cols.size(); ++i) {
        const TextAlign a = cols.column(i).number ? TextAlign::Right : TextAlign::Left;
        // The quantity column's upper head depends on the kind, so it gets a name of its own and
        // no text. BitBtn1Click fills it, for instance with "Del" above "Quantity".
        if (i == 6)
            cols.addLabel(h, i, QStringLiteral("del001"), QString(), 21, bold, a);
        else
            cols.addLabel(h, i, QStringLiteral("ppHead%1").arg(i), QLatin1String(top[i]), 21, bold, a);
        if (*second[i])
            cols.addLabel(h, i, QStringLiteral("ppHead2_%1").arg(i), QLatin1String(second[i]), 25, bold, a);
    }
    h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 30, right, 1);

    // Detail: the yellow bars first, so the texts print over them.
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    // One bar for each name used in kPrint, as wide as its column and as high as the band. All
    // start hidden; the preview shows the one that belongs to its kind.
    for (auto [bar, col] : {std::pair{"sd01", size_t(11)}, {"st01", size_t(8)}, {"sa01", size_t(9)},
                            {"sq01", size_t(6)}}) {
        auto* s = d->add<ReportShape>(QLatin1String(bar), cols.left(col), 0, cols.width(col), 4.5);
        s->BrushColor = QColor(Qt::yellow);
        s->Pen = false;
        s->Visible = false;
    }
    // The aT3 text has a separate name because BitBtn1Click looks it up to change its data field.
    // The others are ppDBTextL followed by their position.
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, i == 9 ? QStringLiteral("ppDBText9") : QStringLiteral("ppDBTextL%1").arg(i), look);

    // Summary: the totals, then the summary by date.
    ReportBand* s = r->Summary();
    s->Height = 12;
    s->add<ReportLine>(QStringLiteral("ppLine2"), 0, 0, right, 1);
    CwoReportLabel(s, QStringLiteral("ppLabel5"), QStringLiteral("TTL: "), 0, 1, 10, 7, true);
    // Empty labels that the preview fills with counts. The one in column 0 is moved 10 to the
    // right, past the "TTL: " label, which takes up the first 10. It then reaches into column 1,
    // which has no total.
    for (auto [name, col] : {std::pair{"prj001", size_t(0)}, {"sty001", size_t(2)}, {"wo001", size_t(3)},
                             {"rwo001", size_t(4)}, {"clr001", size_t(5)}})
        CwoReportLabel(s, QLatin1String(name), QString(), cols.left(col) + (col ? 0 : 10), 1, cols.width(col), 7, true);
    qtySum(s, QStringLiteral("ppDBCalc1"), cols.left(6), 1, cols.width(6), nullptr);

    // Placed in the summary band, below the totals, so the rows of Query3 follow after the last
    // line of the list.
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 8, right, 2);
    Report& c = *sub->SubReport();
    c.setObjectName(QStringLiteral("ppChildReport1"));
    auto* datePipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline2"));
    datePipe->setDataSet(Query3);
    c.setPipeline(datePipe);
    // The field names are the aliases of the summary statement. ddt is whatever date the rows were
    // grouped by, so the same column serves each sort order.
    const BandColumns sc({{"ddt", 30, kDate, false},
                          {"cstyle", 28, "", true},
                          {"wo", 22, "", true},
                          {"cnt", 22, "", true},
                          {"acol", 26, "", true},
                          {"qty", 28, kQty, true}});
    ReportBand* t = c.Title();
    t->Height = 11;
    CwoReportLabel(t, QStringLiteral("ppLabel6"), QStringLiteral("Summary: - "), 0, 0, 40, 8, true);
    // The first and last heads stay empty here. The preview sets them through dt001 and qty001 to
    // the chosen date's name and the grid's quantity title.
    const char* heads[] = {"", "# of Cust Style ", "# of WO ", "# of CWO ", "# of Clr Code ", ""};
    const char* headNames[] = {"dt001", "ppSHead1", "ppSHead2", "ppSHead3", "ppSHead4", "qty001"};
    for (size_t i = 0; i < sc.size(); ++i)
        sc.addLabel(t, i, QLatin1String(headNames[i]), QLatin1String(heads[i]), 5, bold,
                    i ? TextAlign::Right : TextAlign::Left);
    c.Detail()->Height = 4;
    for (size_t i = 0; i < sc.size(); ++i)
        sc.addText(c.Detail(), i, QStringLiteral("ppDBTextS%1").arg(i), look, datePipe);
    ReportBand* cs = c.Summary();
    cs->Height = 6;
    cs->add<ReportLine>(QStringLiteral("ppLine3"), 0, 0, sc.left(5) + sc.width(5), 1);
    CwoReportLabel(cs, QStringLiteral("ppLabel7"), QStringLiteral("TTL: "), 0, 1, 10, 7, true);
    // These totals are labels, not sums, because distinct counts do not add up over dates: a style
    // with lines on two dates counts once in each of the two rows but only once in the total.
    for (auto [name, col] : {std::pair{"sty002", size_t(1)}, {"wo002", size_t(2)}, {"rwo002", size_t(3)},
                             {"clr002", size_t(4)}}) {
        ReportLabel* l = CwoReportLabel(cs, QLatin1String(name), QString(), sc.left(col), 1, sc.width(col), 7, true);
        l->Alignment = TextAlign::Right;
    }
    // Quantities can be summed over the dates, so this total is calculated from the rows of the
    // summary.
    qtySum(cs, QStringLiteral("ppDBCalc2"), sc.left(5), 1, sc.width(5), datePipe);
}

// Prepares the shared report for the current list and prints it. The lines come from Query1 as it
// stands; the summary by date and the CWO count are read anew with the same plant, customer, class
// and month.
void Tfrmnewcap_rwodetail::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // The report object is reused, so a bar shown by an earlier preview is hidden before the new
    // one is chosen.
    for (const char* bar : {"sd01", "st01", "sa01", "sq01"})
        ppReport1->Component<ReportShape>(QLatin1String(bar))->Visible = false;
    // A current row without a project number is treated like an empty list.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("j_no"))->IsNull())
        return;
    const int k = kind();
    // 0 means that the kind was not recognised, and k - 1 would then be no valid index for the
    // tables.
    if (k == 0)
        return;
    const KindPrint& p = kPrint[k - 1];
    const bool byDate = ui->xh1->isChecked();
    const QVariantList v = listValues(Query1->FieldByName(QStringLiteral("tplant"))->AsString(),
                                      labelText(this, "Label4"), labelText(this, "Label5"));
    // The date the summary groups by: the kind's order, or the FW start.
    QString date = QStringLiteral("fwdt");
    // T3 groups by bt3dt, aT3 by at3dt, and the three other kinds by ddt.
    if (byDate)
        date = k == CwoDrill::T3 ? QStringLiteral("bt3dt") : k == CwoDrill::AT3 ? QStringLiteral("at3dt") : QStringLiteral("ddt");
    // T3 by FW start date needs its own condition, not just another grouping date. With kind 2 and
    // xh2 the statement is summary2fw; with kind 3 and xh2 it stays summary3 and only groups by
    // fwdt.
    const bool t3ByFw = k == CwoDrill::T3 && !byDate;
    const SqlText& summary = t3ByFw ? cwodetail_sql::sql("summary2fw") : *kSummary[k - 1];
    const SqlText& count = t3ByFw ? cwodetail_sql::sql("count2fw") : *kCount[k - 1];
    // The first argument is the style condition, empty here, and the second the date to group by.
    // Both queries have to be open before Print, as the sub-report reads Query3 and the CWO labels
    // take their number from Query2.
    Query3->OpenWith(summary.arg(QString(), date), v);
    Query2->OpenWith(count.arg(QString()), v);

    auto set = [this](const char* name, const QString& text) {
        ppReport1->Component<ReportLabel>(QLatin1String(name))->Caption = text;
    };
    // For T3 by FW start date and class B the subtitle reads "-  T3 Qty  (Sorting by FW Start
    // Date)   - (B) ".
    const QString cls = labelText(this, "Label5");
    set("sub001", QLatin1String(p.sub)
                      + (byDate ? QStringLiteral(" (Sorting by ") + ui->xh1->text() + QStringLiteral(")   - (")
                                : QStringLiteral(" (Sorting by FW Start Date)   - ("))
                      + cls + QStringLiteral(") "));
    set("del001", QLatin1String(p.head));
    ppReport1->Component<ReportShape>(QLatin1String(p.bar))->Visible = true;
    // The aT3 column prints nothing for the T3 kind.
    ppReport1->Component<ReportDBText>(QStringLiteral("ppDBText9"))->DataField =
        k == CwoDrill::T3 ? QString() : QStringLiteral("at3dt");
    set("yrmn001", QStringLiteral("For:  ") + labelText(this, "Label3") + QLatin1Char('-') + labelText(this, "Label1"));
    // The project, style, WO and colour totals are taken from the grid's footers and not counted
    // again, so the print shows the same figures as the screen.
    DataGrid* g = ui->DBGridEh1;
    QString projects = g->column(QStringLiteral("J_NO")).footerText();
    // Drops a leading caption: "TTL: 12" becomes "12". Without a colon indexOf returns -1, the cut
    // starts at 0 and the whole text is kept.
    projects = projects.mid(projects.indexOf(QLatin1Char(':')) + 1).trimmed();
    const QString cnt = Query2->FieldByName(QStringLiteral("cnt"))->AsString();
    set("prj001", projects);
    // Each footer text goes to two labels, the total under the lines and the total under the
    // summary by date.
    for (auto [one, two, col] : {std::tuple{"sty001", "sty002", "CSTYLE"}, {"wo001", "wo002", "J2_JOB"},
                                 {"clr001", "clr002", "ACOL"}}) {
        set(one, g->column(QLatin1String(col)).footerText());
        set(two, g->column(QLatin1String(col)).footerText());
    }
    set("rwo001", cnt);
    set("rwo002", cnt);
    set("dt001", byDate ? ui->xh1->text() : ui->xh2->text());
    set("qty001", g->column(QStringLiteral("QTY")).title());
    ppReport1->Print();
}

// Reads the lines again with the export statement, whose column aliases become readable workbook
// heads, instead of writing out the grid. The order is fixed in the statement, so the radio
// buttons have no effect on it.
void Tfrmnewcap_rwodetail::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || kind() == 0)
        return;
    // Customer and class are cut from the current row, not taken from the labels: the first four
    // characters of the project number and the first character of the product code. A j_no of
    // "ETAA0123" with a flag6 of "B2" selects customer "ETAA" and class "B".
    const QString flag6 = Query1->FieldByName(QStringLiteral("flag6"))->AsString();
    const QString jno = Query1->FieldByName(QStringLiteral("j_no"))->AsString();
    Query4->OpenWith(kExport[kind() - 1]->arg(QString()),
                     listValues(Query1->FieldByName(QStringLiteral("tplant"))->AsString(), jno.left(4), flag6.left(1)));
    const QString file = SaveFileDialog(this, QString(), QString::fromLatin1(kCwoXlsxFilter), QString(),
                                        QStringLiteral("xlsx"));
    // An empty name means the dialog was cancelled; no workbook is written.
    if (file.isEmpty())
        return;
    QString error;
    // The export reports a failure by its return value and the text in error; it is turned into a
    // DataError here so that the user does not take a failed export for a finished one.
    if (!ExportDataSetToXlsx(Query4, file, {}, &error))
        throw DataError(error);
}
