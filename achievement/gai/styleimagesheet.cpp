/*
 * Lays out and prints the workshop picture sheet from a dataset that it reads but does not own.
 * The constructor builds the bands once; print then fills the captions, finding them by component
 * name, and runs the report over the rows. Pictures are loaded from the current row just before a
 * band prints, so the dataset's cursor decides what is shown. Rows must come ordered by style and,
 * within it, by colour, because both the style group and the plate logic react only to a change
 * from one row to the next. The text, path and totals helpers also serve the factory sheet.
 */
#include "achievement/gai/styleimagesheet.h"

#include "achievement/gai/gai_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Loads a picture into the box, or leaves it empty.
void loadPicture(ReportImage* img, const QString& stored)
{
    // The same box serves one row after another, so without this a style that has no picture would
    // show the one before it.
    img->Clear();
    const QString path = StyleImageSheet::picturePath(stored);
    if (!path.isEmpty() && QFileInfo::exists(path)) img->LoadFromFile(path);
}
} // namespace

// The height follows from the point size: 8 pt gives 8 / 2 + 1.5 = 5.5 and 12 pt gives 7.5.
// AutoSize is off so that the label keeps the width given, which centred and right-aligned texts
// need.
ReportLabel* imageText(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w, double pt,
                       bool bold, TextAlign a)
{
    ReportLabel* l = b->addLabel(name, caption, x, y, w, pt / 2 + 1.5);
    l->Font.setPointSizeF(pt);
    l->Font.setBold(bold);
    l->Alignment = a;
    l->AutoSize = false;
    return l;
}

// Only the pointer to the rows is kept, and the report's callbacks read through it, so the dataset
// must outlive the prints.
StyleImageSheet::StyleImageSheet(ClientDataSet* rows, QObject* parent) : QObject(parent), rows_(rows)
{
    build();
}

// Empty, resource (":...") and absolute paths come back trimmed but otherwise unchanged; a
// relative one such as "a/b.jpg" becomes "<base>/a/b.jpg". Empty must stay empty, since callers
// test for it before they look for the file. The default base is the "images" folder of the data
// directory.
QString StyleImageSheet::picturePath(const QString& stored)
{
    const QString p = stored.trimmed();
    if (p.isEmpty() || p.startsWith(QLatin1Char(':')) || QDir::isAbsolutePath(p)) return p;
    const QString base = SiteSettings::instance().text(QStringLiteral("paths/images"),
                                                       SiteSettings::instance().dataDir() + QStringLiteral("/images"));
    return QDir(base).filePath(p);
}

void StyleImageSheet::build()
{
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline7"));
    pipe->setDataSet(rows_);
    Report* r = new Report(this, QStringLiteral("ppReport2"));
    ppReport2 = r;
    r->Orientation = QPageLayout::Portrait;
    r->setMargins(6.35);
    // "1 of 5" on the first page needs the page count before that page is drawn, hence a pass
    // ahead of the final one.
    r->Passes = PassSetting::TwoPass;
    r->setPipeline(pipe);
    // A4 portrait is 210 mm wide, so two margins of 6.35 leave 197.3. The last column ends at 181
    // + 16 = 197, so there is no room to widen one without moving the others.
    const double w = r->contentWidth();

    ReportBand* h = r->Header();
    h->Height = 30;
    imageText(h, QStringLiteral("title002"), QStringLiteral("WIP Styles Image & Color Plate Illustration - Workshop"), 0, 0, w, 12,
         true, TextAlign::Center);
    imageText(h, QStringLiteral("c_plant"), QStringLiteral("Factory "), 0, 8, 14);
    imageText(h, QStringLiteral("tplant002"), QString(), 14, 8, 20);
    imageText(h, QStringLiteral("y01"), QStringLiteral("Workshop  "), 36, 8, 18);
    imageText(h, QStringLiteral("tshop002"), QString(), 54, 8, 40);
    imageText(h, QStringLiteral("c_date"), QStringLiteral("As at Date  "), 96, 8, 20);
    imageText(h, QStringLiteral("date002"), QString(), 116, 8, 24);
    imageText(h, QStringLiteral("c_printed"), QStringLiteral("Printed On"), 142, 8, 18);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printed"), 160, 8, 37, 5);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy/mm/dd hh:nn");
    imageText(h, QStringLiteral("c_page"), QStringLiteral("Page"), 142, 13, 18);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("page"), 160, 13, 37, 5);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    pg->DisplayFormat = QStringLiteral("%1 of %2");
    h->add<ReportShape>(QStringLiteral("headBox"), 0, 19, w, 10);
    const struct {
        const char* caption;
        double x, wd;
    } heads[] = {{"Cust Style #", 1, 28}, {"Cust ", 30, 12}, {"Line #", 43, 14}, {"Style Image", 58, 30}, {"Color Code", 90, 16},
                 {"Color Plate ", 107, 24}, {"Project #", 132, 22}, {"QN #", 155, 26}, {"QN QTY ", 181, 16}};
    int i = 0;
    // Names run from h0 to h8. The x positions are repeated by hand in the group header and detail
    // bands, so a column has to be moved in each of them.
    for (const auto& c : heads) imageText(h, QStringLiteral("h%1").arg(i++), QString::fromLatin1(c.caption), c.x, 21, c.wd, 8, true);

    // The group breaks when CSTYLE differs from the row before. A style whose rows were scattered
    // would get several headers, each with a partial total.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("CSTYLE"));
    g->KeepTogether = true;
    ReportBand* gh = g->Header();
    gh->Height = 33;
    gh->addDBText(QStringLiteral("g_cstyle"), QStringLiteral("CSTYLE"), 1, 1, 28, 5)->Font.setBold(true);
    gh->addDBText(QStringLiteral("g_cust"), QStringLiteral("CUST"), 30, 1, 12, 5);
    auto* img1 = gh->add<ReportImage>(QStringLiteral("ppImage1"), 58, 1, 52, 30);
    auto* img2 = gh->add<ReportImage>(QStringLiteral("ppImage2"), 112, 1, 52, 30);
    // Runs on the first row of the style, so the two pictures come from that row and later rows'
    // paths are not looked at.
    gh->BeforePrint = [this, img1, img2] {
        loadPicture(img1, rows_->FieldByName(QStringLiteral("chartp"))->AsString());
        loadPicture(img2, rows_->FieldByName(QStringLiteral("chart1p"))->AsString());
    };

    ReportBand* d = r->Detail();
    d->Height = 7;
    d->addDBText(QStringLiteral("d_pline"), QStringLiteral("PLINE"), 43, 1, 14, 5);
    d->addDBText(QStringLiteral("d_acol"), QStringLiteral("ACOL"), 90, 1, 16, 5);
    auto* plate = d->add<ReportImage>(QStringLiteral("ppImage3"), 107, 0.5, 22, 6);
    d->addDBText(QStringLiteral("d_jno"), QStringLiteral("J_NO"), 132, 1, 22, 5);
    d->addDBText(QStringLiteral("d_qn"), QStringLiteral("QN"), 155, 1, 22, 5);
    d->addDBText(QStringLiteral("d_flag"), QStringLiteral("FLAG"), 177, 1, 4, 5);
    ReportDBText* qty = d->addDBText(QStringLiteral("d_scqty"), QStringLiteral("SCQTY"), 181, 1, 16, 5, QStringLiteral("#,0"));
    qty->Alignment = TextAlign::Right;
    // Rows of one style coloured red, red, blue get a plate on the first and third; the second is
    // cleared and stays empty. The remembered style and colour are updated on each row, also when
    // no plate is loaded.
    d->BeforePrint = [this, plate] {
        plate->Clear();
        const QString style = rows_->FieldByName(QStringLiteral("cstyle"))->AsString();
        const QString colour = rows_->FieldByName(QStringLiteral("acol"))->AsString();
        if (first_ || style != style_ || colour != colour_) loadPicture(plate, rows_->FieldByName(QStringLiteral("colimg"))->AsString());
        first_ = false;
        style_ = style;
        colour_ = colour;
    };

    ReportBand* gf = g->Footer();
    gf->Height = 7;
    gf->add<ReportShape>(QStringLiteral("ttlBox"), 150, 0.5, 47, 6);
    imageText(gf, QStringLiteral("c_ttl"), QStringLiteral("TTL  "), 152, 1.5, 12, 8, true);
    auto* sum = gf->add<ReportDBCalc>(QStringLiteral("ttlQty"), 165, 1.5, 32, 5);
    sum->DataField = QStringLiteral("SCQTY");
    sum->DisplayFormat = QStringLiteral("#,0");
    // Restarts the sum with each style; otherwise the footer would carry a running total.
    sum->ResetGroup = g;
    sum->Alignment = TextAlign::Right;

    ReportBand* s = r->Summary();
    s->Height = 22;
    s->add<ReportShape>(QStringLiteral("countBox"), 0, 1, w, 6);
    imageText(s, QStringLiteral("counts"), QString(), 2, 2, w - 4, 8, true);
    s->add<ReportShape>(QStringLiteral("tipBox"), 0, 9, w, 11);
    auto* tip = s->add<ReportMemo>(QStringLiteral("tip"), 2, 10, w - 4, 9);
    tip->Lines = {QStringLiteral("TIP"), QStringLiteral("Φ      WIP Quantity = T1 - T2")};
    tip->Font.setBold(true);
    // The remembered style and colour survive from the last print. Without this reset, a new print
    // starting with the same pair would leave its first plate empty.
    r->BeforePrint = [this] { first_ = true; };
}

// Runs two queries on the run's stamp and joins their texts. The counts are left out when s1 is
// null or zero, and the WIP part when its value is null, so the result may hold either part, both
// or nothing.
QString StyleImageSheet::runTotals(const QDateTime& tm)
{
    ClientDataSet q;
    q.OpenWith(gai_sql::sql("styleCounts"), {tm});
    QString counts;
    if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("s1"))->IsNull() && q.FieldByName(QStringLiteral("s1"))->AsInteger() > 0)
        counts = QStringLiteral("TTL      # of cust style:  ") + q.FieldByName(QStringLiteral("s1"))->AsString()
                 + QStringLiteral("     # of clr:  ") + q.FieldByName(QStringLiteral("s4"))->AsString()
                 + QStringLiteral("     # of line:  ") + q.FieldByName(QStringLiteral("s3"))->AsString()
                 + QStringLiteral("     # of cust:  ") + q.FieldByName(QStringLiteral("s5"))->AsString() + QStringLiteral("     ");
    q.OpenWith(gai_sql::sql("styleWip"), {tm});
    if (!q.IsEmpty() && !q.Fields(0)->IsNull()) counts += QStringLiteral("WIP Quantity:  ") + q.Fields(0)->AsString();
    return counts;
}

// The captions are looked up under the names given in build, so renaming one there means changing
// it here. workshopShown affects only the "Workshop" caption; the shops text is printed as passed.
void StyleImageSheet::print(const QString& plant, const QString& shops, const QString& date, bool workshopShown)
{
    Report* r = ppReport2;
    r->Component<ReportLabel>(QStringLiteral("tplant002"))->Caption = plant;
    r->Component<ReportLabel>(QStringLiteral("tshop002"))->Caption = shops;
    r->Component<ReportLabel>(QStringLiteral("date002"))->Caption = date;
    r->Component<ReportLabel>(QStringLiteral("y01"))->Visible = workshopShown;
    // counts and WIP of the run, read once
    const QDateTime tm = rows_->IsEmpty() ? QDateTime() : rows_->FieldByName(QStringLiteral("tm"))->AsDateTime();
    // With no rows there is no stamp to read, so the totals are asked for with a null one.
    r->Component<ReportLabel>(QStringLiteral("counts"))->Caption = runTotals(tm);
    // Printing walks the dataset, so the caller's row is noted and restored afterwards; an empty
    // dataset has no row to go back to.
    const int rec = rows_->RecNo();
    r->Print();
    if (rec > 0) rows_->setRecNo(rec);
}
