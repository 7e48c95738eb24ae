/*
 * Runs two procedures for the period and the form's other entries under a fresh stamp, then prints
 * two matrices as one report: customers per plant first, workshops after them. Query3 executes the
 * procedures and fills the workshop list, while Query1 and Query2 read the rows of the stamp for
 * the two matrices. The layout is built once in the constructor. Its column headings are fixed
 * arrays, matched to the numbered C and WKS fields by position alone, so headings and fields must
 * keep the same order.
 */
#include "achievement/gapercent/Tfrmftyanalysis.h"
#include "ui_Tfrmftyanalysis.h"

#include "achievement/gapercent/gapercent_sql.h"
#include "achievement/gapercent/picklist.h"
#include "achievement/reportlabels.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"


FormVar<Tfrmftyanalysis> frmftyanalysis;

namespace ftyanalysis {
using achreport::arial;
using achreport::label;

// Adds one field to a detail band. The object takes the field's name, which is how the BeforePrint
// handler in buildReport finds the C columns again. A format marks a figure and aligns it right;
// without one the text goes left. The height follows the type size: 6 pt gives 6 / 2 + 1 = 4 mm.
ReportDBText* text(ReportBand* b, const QString& field, double x, double w, double pt, ReportPipeline* p,
                   const QString& format = QString())
{
    auto* t = b->addDBText(field, field, x, 0, w, pt / 2 + 1, format);
    t->Font = arial(pt);
    t->DataPipeline = p;
    t->Alignment = format.isEmpty() ? TextAlign::Left : TextAlign::Right;
    return t;
}

// The title of a matrix page: its caption, the print date and the page;
// `suffix` tells the names of the two pages apart.
void titleBand(Report* r, ReportBand* b, const QString& caption, const QString& suffix)
{
    // The right 60 mm are kept for the print date and the page number, so the caption gets the
    // rest of the width.
    const double page = r->contentWidth();
    label(b, QStringLiteral("l_title") + suffix, caption, 0, 0, page - 60, 12, true);
    label(b, QStringLiteral("l_printed") + suffix, QStringLiteral("Printed on "), page - 60, 1, 16, 7);
    achreport::sysText(b, QStringLiteral("printed") + suffix, ReportSystemVariable::PrintDate, page - 44, 1, 20, 7,
                       QStringLiteral("yyyy-MM-dd"));
    label(b, QStringLiteral("l_page") + suffix, QStringLiteral("Page "), page - 22, 1, 8, 7);
    achreport::sysText(b, QStringLiteral("page") + suffix, ReportSystemVariable::PageSetDesc, page - 14, 1, 14, 7);
}

// Widths in mm of the two row heading columns, TYP01 and TYP02; the figures of both matrices start
// at 26 + 26 = 52.
constexpr double kTyp1 = 26, kTyp2 = 26;
} // namespace ftyanalysis

Tfrmftyanalysis::Tfrmftyanalysis(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmftyanalysis"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ui = new Ui::Tfrmftyanalysis;
    ui->setupUi(this);
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmftyanalysis::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmftyanalysis::~Tfrmftyanalysis() { delete ui; }

void Tfrmftyanalysis::FormShow()
{
    RefillPickList(ui->ComboBox1, *Query3, gapercent_sql::sql("lineShops"));
    // Cleared after the refill, so the form opens with no workshop chosen.
    ui->ComboBox1->setEditText(QString());
    ui->DateEdit1->setDate2(QDate::currentDate());
    ui->DateEdit2->setDate2(QDate::currentDate());
}

void Tfrmftyanalysis::BitBtn1Click()
{
    // The stamp keeps this run's rows apart from those of other runs: it goes into both procedures
    // and selects the rows read back.
    const QDateTime tm = NewRunStamp();
    const QDate from = ui->DateEdit1->Date(), to = ui->DateEdit2->Date();
    WaitCursor wait;
    const QVariantList values{tm, from, to, ui->Edit1->text(), ui->ComboBox1->currentText()};
    // Both procedures take the same five values in the same order, and both must have finished
    // before the two result queries open.
    Query3->ExecuteWith(gapercent_sql::sql("effcupe"), values);
    Query3->ExecuteWith(gapercent_sql::sql("factoryPerformance"), values);
    Query1->OpenWith(gapercent_sql::sql("matrixRows"), {tm});
    Query2->OpenWith(gapercent_sql::sql("shopMatrixRows"), {tm});
    const QString period = ui->DateEdit1->text() + QStringLiteral("  -  ") + ui->DateEdit2->text();
    // The period is shown twice: s001 in the plant header of the customer matrix, s002 in the
    // title of the workshop matrix. The second sits in the subreport but is looked up through the
    // outer report.
    ppReport1->Component<ReportLabel>(QStringLiteral("s001"))->Caption = period;
    ppReport1->Component<ReportLabel>(QStringLiteral("s002"))->Caption = period;
    ppReport1->Print();
}

void Tfrmftyanalysis::buildReport()
{
    using namespace ftyanalysis;
    using achreport::nn;
    Report* r = achreport::newReport(this, QStringLiteral("ppReport1"), Query1, QPageLayout::Landscape, QPageSize::Letter);
    ppReport1 = r;
    ReportPipeline* pipe = r->Pipeline();
    const double page = r->contentWidth();
    // 32 figure columns: 8 customer blocks of 4 kinds each, sharing what the two heading columns
    // leave. A width of 244 mm would give (244 - 52) / 32 = 6 mm each.
    const double cw = (page - kTyp1 - kTyp2) / 32;

    ReportBand* t = r->Header();
    t->Height = 6;
    titleBand(r, t, QStringLiteral("Factory Performance Analysis Report   -   Customer Dependent   "), QString());

    // The groups nest from run to plant to TYP01, so the rows must arrive sorted that way. The run
    // group has no visible header; its footer carries the workshop matrix.
    ReportGroup* gRun = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TM"));
    gRun->NewPage = true;
    gRun->Header()->Height = 0;
    ReportGroup* gPlant = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TPLANT"));
    ReportGroup* gTyp = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("TYP01"));
    gTyp->Header()->Height = 0;
    gTyp->Footer()->Height = 0;

    // per plant: the period, the customer blocks with B, K, U, Ttl and the plant
    ReportBand* ph = gPlant->Header();
    ph->Height = 15;
    label(ph, QStringLiteral("s001"), QString(), 0, 1, 80, 8, true);
    label(ph, QStringLiteral("l_factory"), QStringLiteral("Factory "), 0, 6, 14, 8, true);
    auto* plant = ph->addDBText(QStringLiteral("TPLANT"), QStringLiteral("TPLANT"), 14, 6, 20, 4);
    plant->Font = arial(8, true);
    const char* custs[] = {"REVA ", "RAZI ", "ZEZO ", "ZORO ", "WARN ", "PLUK ", "OTHERS ", "Factory "};
    const char* kinds[] = {"B ", "K ", "U ", "Ttl "};
    // Block c and kind k stand over field number c * 4 + k + 1: "RAZI" (c = 1) with "U" (k = 2)
    // heads the seventh C field. Changing either array shifts the headings against the data.
    for (int c = 0; c < 8; ++c) {
        const double bx = kTyp1 + kTyp2 + c * 4 * cw;
        label(ph, QStringLiteral("l_cust%1").arg(c + 1), QString::fromLatin1(custs[c]), bx, 6, 4 * cw, 7, true, TextAlign::Center);
        for (int k = 0; k < 4; ++k)
            label(ph, QStringLiteral("l_kind%1_%2").arg(c + 1).arg(k + 1), QString::fromLatin1(kinds[k]), bx + k * cw, 10, cw,
                  6, true, TextAlign::Right);
    }
    ph->add<ReportLine>(QStringLiteral("ph_line"), 0, 14.5, page, 0.3);

    ReportBand* d = r->Detail();
    d->Height = 3.6;
    auto* typ1 = text(d, QStringLiteral("TYP01"), 0, kTyp1, 6, pipe);
    typ1->SuppressRepeatedValues = true;
    // TYP01 prints once for a run of equal rows, and again at the start of the next plant even
    // when the value is unchanged.
    typ1->SuppressResetGroup = gPlant;
    text(d, QStringLiteral("TYP02"), kTyp1, kTyp2, 6, pipe);
    for (int i = 1; i <= 32; ++i) text(d, QStringLiteral("C") + nn(i), kTyp1 + kTyp2 + (i - 1) * cw, cw, 5.5, pipe, QStringLiteral("#0.00"));
    // counts and outputs without decimals
    d->BeforePrint = [r, pipe] {
        // SEQ tells which figure a row holds: rows 5 to 13 print whole, so 12 shows as "12" there
        // and as "12.00" in row 4 or 14. The format is set for each row, since the text objects
        // keep the one from the row before.
        const int seq = pipe->Value(QStringLiteral("SEQ")).toInt();
        const QString format = seq >= 5 && seq <= 13 ? QStringLiteral("#0") : QStringLiteral("#0.00");
        for (int i = 1; i <= 32; ++i) r->Component<ReportDBText>(QStringLiteral("C") + nn(i))->DisplayFormat = format;
    };

    // the workshop matrix after the run's plants, on pages of its own
    ReportBand* rf = gRun->Footer();
    rf->Height = 5;
    auto* sub = rf->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, page, 5);
    sub->PrintBehavior = ReportSubReport::Section;
    Report* sr = sub->SubReport();
    // The workshop matrix needs a pipeline of its own, because the outer one walks Query1 while
    // these rows come from Query2.
    auto* subPipe = new DataPipeline(sr, QStringLiteral("ppDBPipeline2"));
    subPipe->setDataSet(Query2);
    sr->setPipeline(subPipe);
    ReportBand* st = sr->Title();
    st->Height = 19;
    titleBand(sr, st, QStringLiteral("Factory Performance Analysis Report   -   Workshop Dependent   "), QStringLiteral("_ws"));
    label(st, QStringLiteral("s002"), QString(), 0, 7, 80, 8, true);
    // Twelve workshops in the order of the WKS fields: "KB1A" is the ninth entry and heads the
    // ninth field.
    const char* shops[] = {"3A ", "3B ", "3D ", "4A ", "4B ", "4C ", "4D ", "SL  ", "KB1A ", "KB1B ", "KB2 ", "KB  "};
    const double sw = (page - kTyp1 - kTyp2) / 12;
    for (int i = 0; i < 12; ++i)
        label(st, QStringLiteral("l_ws%1").arg(i + 1), QString::fromLatin1(shops[i]), kTyp1 + kTyp2 + i * sw, 13, sw, 7, true,
              TextAlign::Right);
    st->add<ReportLine>(QStringLiteral("st_line"), 0, 18.5, page, 0.3);
    ReportGroup* sg = sr->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("TYP01"));
    sg->Header()->Height = 0;
    sg->Footer()->Height = 0;
    ReportBand* sd = sr->Detail();
    sd->Height = 3.8;
    auto* styp = text(sd, QStringLiteral("TYP01"), 0, kTyp1, 6.5, subPipe);
    // text() named the object after its field, and the customer matrix already has a TYP01 and a
    // TYP02; the prefix keeps the names apart.
    styp->setObjectName(QStringLiteral("ws_TYP01"));
    styp->SuppressRepeatedValues = true;
    styp->SuppressResetGroup = sg;
    text(sd, QStringLiteral("TYP02"), kTyp1, kTyp2, 6.5, subPipe)->setObjectName(QStringLiteral("ws_TYP02"));
    // Starts at 1 like the field numbers, so (i - 1) * sw puts each figure right under the heading
    // drawn at i * sw in the zero-based loop above.
    for (int i = 1; i <= 12; ++i)
        text(sd, QStringLiteral("WKS") + nn(i), kTyp1 + kTyp2 + (i - 1) * sw, sw, 6.5, subPipe, QStringLiteral("#,0.00;-#,0.00"));
}
