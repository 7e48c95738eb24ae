/*
 * Lays out and prints the factory picture sheet, with styles running in two columns and up to four
 * colour plates each. The constructor builds the report on Query7, which the opener must fill
 * before printReport3 is called. Header texts arrive as dynamic properties of the form and are
 * copied into labels at print time. Before each style prints, its pictures are loaded from the
 * current row, matched to their boxes by position in pictures_.
 */
#include "achievement/gaiprint/Tfrmfstyleimg.h"
#include "ui_Tfrmfstyleimg.h"

#include "achievement/gai/styleimagesheet.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QFileInfo>

FormVar<Tfrmfstyleimg> frmfstyleimg;

namespace {
// Right alignment doubles as the mark of a quantity: such a field gets the "#,0" format, so 1234
// prints as 1,234, while other fields print as stored.
ReportDBText* styleField(ReportBand* b, const QString& name, const QString& f, double x, double y, double w, bool bold,
                    TextAlign a = TextAlign::Left)
{
    ReportDBText* t = b->addDBText(name, f, x, y, w, 4.5, a == TextAlign::Right ? QStringLiteral("#,0") : QString());
    t->Font.setPointSizeF(7);
    t->Font.setBold(bold);
    t->Alignment = a;
    return t;
}
} // namespace

Tfrmfstyleimg::Tfrmfstyleimg(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmfstyleimg"));
    Ui::Tfrmfstyleimg ui;
    ui.setupUi(this); // the caption
    // Has to be set before build, which hands the pointer to the report's pipeline.
    Query7 = FormKit::dataSet(this, "Query7");
    build();
}

Tfrmfstyleimg::~Tfrmfstyleimg() = default;

void Tfrmfstyleimg::FormClose(CloseAction& action) { action = CloseAction::Free; }

// A4 portrait, two columns of styles: the style picture and up to four colour plates.
void Tfrmfstyleimg::build()
{
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline7"));
    pipe->setDataSet(Query7);
    Report* r = new Report(this, QStringLiteral("ppReport3"));
    ppReport3 = r;
    r->Orientation = QPageLayout::Portrait;
    r->setMargins(6.35);
    r->Columns = 2;
    r->ColumnSpacing = 0;
    r->Passes = PassSetting::TwoPass;
    r->setPipeline(pipe);
    const double w = r->contentWidth();
    // Half of 197.3 is 98.65. Detail positions count from the left of their own column, so the
    // last field, ending at 86 + 11 = 97, still fits.
    const double col = w / 2;

    ReportBand* h = r->Header();
    h->Height = 30;
    imageText(h, QStringLiteral("title003"), QStringLiteral("WIP Styles Image & Color Plate Illustration - Factory"), 0, 0, w, 16, true,
          TextAlign::Center);
    imageText(h, QStringLiteral("c_plant"), QStringLiteral("Factory "), 0, 10, 14, 8);
    imageText(h, QStringLiteral("tplant003"), QString(), 14, 10, 70, 8);
    imageText(h, QStringLiteral("date003"), QString(), 0, 15, 120, 8);
    imageText(h, QStringLiteral("c_printed"), QStringLiteral("Printed On"), 142, 10, 18, 8);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printed"), 160, 10, 37, 5);
    when->VarType = ReportSystemVariable::PrintDate;
    when->DisplayFormat = QStringLiteral("yyyy/mm/dd");
    imageText(h, QStringLiteral("c_page"), QStringLiteral("Page"), 142, 15, 18, 8);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("page"), 160, 15, 37, 5);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    pg->DisplayFormat = QStringLiteral("%1 of %2");
    h->add<ReportShape>(QStringLiteral("headBox"), 0, 21, w, 8);
    const struct {
        const char* caption;
        double x, wd;
    } heads[] = {{"Cust Style #", 1, 19}, {"Cust", 20, 10}, {"Style Image", 31, 28},
                 {"Color Code", 60, 10}, {"Color Plate ", 71, 14}, {"QTY", 86, 11}};
    int i = 0;
    // The header spans the whole page, so the captions are placed once per column: h0 to h5 on the
    // left and h6 to h11 shifted by col, which puts the second QTY at 98.65 + 86 = 184.65.
    for (double x0 : {0.0, col})
        for (const auto& c : heads)
            imageText(h, QStringLiteral("h%1").arg(i++), QString::fromLatin1(c.caption), x0 + c.x, 22.5, c.wd, 7, true);

    ReportBand* d = r->Detail();
    d->Height = 36;
    styleField(d, QStringLiteral("d_cstyle"), QStringLiteral("cstyle"), 1, 1, 19, true);
    styleField(d, QStringLiteral("d_cust"), QStringLiteral("cust"), 20, 1, 10, true);
    // The style picture must be added first and the plates after it in order, because loadPictures
    // pairs the boxes with its field names by index.
    pictures_.push_back(d->add<ReportImage>(QStringLiteral("ppImage1"), 31, 1, 28, 28));
    styleField(d, QStringLiteral("d_scqty"), QStringLiteral("scqty"), 86, 1, 11, true, TextAlign::Right);
    // The plates start at 6, 13, 20 and 27, each 6 high, so the last ends at 33, above the row
    // line at 35.5. A fifth would start at 34 and run past the band's height of 36. Their boxes
    // are named ppImage2 to ppImage5.
    for (int n = 1; n <= 4; ++n) {
        const double y = 7 * n - 1;
        styleField(d, QStringLiteral("d_acol%1").arg(n), QStringLiteral("acol%1").arg(n), 60, y + 1, 10, false);
        pictures_.push_back(d->add<ReportImage>(QStringLiteral("ppImage%1").arg(n + 1), 71, y, 14, 6));
        styleField(d, QStringLiteral("d_scqty%1").arg(n), QStringLiteral("scqty%1").arg(n), 86, y + 1, 11, false, TextAlign::Right);
    }
    d->add<ReportLine>(QStringLiteral("rowLine"), 0, 35.5, col - 1, 0.1);
    d->BeforePrint = [this] { loadPictures(); };

    ReportBand* s = r->Summary();
    s->Height = 22;
    imageText(s, QStringLiteral("counts"), QString(), 2, 2, w - 4, 8, true);
    s->add<ReportShape>(QStringLiteral("tipBox"), 0, 9, w, 11);
    auto* tip = s->add<ReportMemo>(QStringLiteral("tip"), 2, 10, w - 4, 9);
    tip->Lines = {QStringLiteral("TIP"), QStringLiteral("Φ      WIP Quantity = T1 - T2")};
    tip->Font.setBold(true);
}

// The style's pictures from their stored paths; a missing file leaves its
// picture empty, an unreadable one the rest of the style's too.
void Tfrmfstyleimg::loadPictures()
{
    // All boxes are emptied up front, since the loop below may skip some or stop early and would
    // otherwise leave the previous style's pictures in them.
    for (ReportImage* p : pictures_) p->Clear();
    // One name per box, in the order build adds them; a box added there without a name here would
    // read past the end of this array.
    const char* fields[] = {"chartp", "colimg1", "colimg2", "colimg3", "colimg4"};
    for (size_t i = 0; i < pictures_.size(); ++i) {
        Field* f = Query7->FieldByName(QString::fromLatin1(fields[i]));
        if (f->IsNull()) continue;
        const QString path = StyleImageSheet::picturePath(f->AsString());
        if (path.isEmpty() || !QFileInfo::exists(path)) continue;
        if (!pictures_[i]->LoadFromFile(path)) break;
    }
}

// Does nothing when Query7 is closed or empty, which also protects the read of tm below. The
// totals belong to the run in the current row's tm, so the query should hold a single run.
void Tfrmfstyleimg::printReport3()
{
    if (!Query7->Active() || Query7->IsEmpty()) return;
    Report* r = ppReport3;
    QString plant = property("tplant003").toString();
    r->Component<ReportLabel>(QStringLiteral("tplant003"))->Caption = plant;
    // A range wins over a single day and is printed as given, so it must bring its own wording; a
    // day gets "As at Date" in front.
    const QString range = property("dt001").toString();
    r->Component<ReportLabel>(QStringLiteral("date003"))->Caption =
        range.isEmpty() ? QStringLiteral("As at Date  ") + property("date003").toString() : range;
    r->Component<ReportLabel>(QStringLiteral("counts"))->Caption =
        StyleImageSheet::runTotals(Query7->FieldByName(QStringLiteral("tm"))->AsDateTime());
    // The report moves through Query7 while printing, so the row is put back afterwards.
    const int rec = Query7->RecNo();
    r->Print();
    if (rec > 0) Query7->setRecNo(rec);
}
