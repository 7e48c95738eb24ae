/*
 * Lays out and fills a vendor booking report with a fixed grid of 11 lines per page. The
 * constructor creates the datasets and build creates every label once, under a name that is later
 * used to find it. When printing starts, the report walks Query5 and notes for each row which page
 * of its manifest it falls on; the inner group breaks on that number. The group header then reads
 * the manifest, its voyage number and its lines through separate queries and writes them into the
 * labels. Query5 must be open, with rows of one seq1 standing together, before the report runs.
 */
#include "delivery/booking/Tfrmkestorpt11.h"
#include "delivery/booking/booking_sql.h"

#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QApplication>
#include <cmath>

FormVar<Tfrmkestorpt11> frmkestorpt11;

namespace {

// The shipper's texts of a plant (settings of the site; fictitious defaults).
struct PlantTexts {
    QStringList vendor;   // vendor/plant, contact, telephone, fax, e-mail
    QStringList ret;      // company, address, contact person, telephone, fax
};
// Looks up ten texts, five for each list, under a settings group named after the plant, with the
// built-in text as the fallback for each one.
PlantTexts plantTexts(const QString& plant)
{
    static const char* const vendorKeys[] = {"vendor", "contact", "tel", "fax", "email"};
    // Both lists share one settings group, so telephone and fax need their own names here; with
    // "tel" in both, the return address would show the vendor's number.
    static const char* const retKeys[] = {"company", "address", "person", "rtel", "rfax"};
    struct Defaults { const char* vendor[5]; const char* ret[5]; };
    static const Defaults sl = {{"Merovan Garments / SL", "A. Tan, B. Lim", "+00 100 0001", "+00 100 0002",
                                 "shipping.sl@example.invalid"},
                                {"Merovan Holdings Ltd", "1 Harbour Road, Unit 5", "C. Wong", "+00 100 0101", "+00 100 0102"}};
    static const Defaults kb = {{"Merovan Knit Co. / KB", "D. Rahman", "+00 200 0001", "+00 200 0002",
                                 "shipping.kb@example.invalid"},
                                {"Merovan Knit Co.", "12 Mill Street, Zone B", "E. Karim", "+00 200 0001", "+00 200 0002"}};
    static const Defaults other = {{"Merovan / ", "F. Chan", "+00 100 0101", "+00 100 0102", "office@example.invalid"},
                                   {"Merovan Holdings Ltd", "1 Harbour Road, Unit 5", "C. Wong", "+00 100 0101",
                                    "+00 100 0102"}};
    // The comparison is exact and case-sensitive. Anything else, including the empty plant of a
    // manifest without a voyage row, uses the "default" group and the third set of texts.
    const bool known = plant == QLatin1String("SL") || plant == QLatin1String("KB");
    const Defaults& d = plant == QLatin1String("SL") ? sl : plant == QLatin1String("KB") ? kb : other;
    const QString group = known ? plant : QStringLiteral("default");
    PlantTexts t;
    for (int i = 0; i < 5; ++i) {
        // For plant KB and i = 2 the key is booking_KB/tel; for an unknown plant it is
        // booking_default/tel.
        t.vendor << SiteSettings::instance().text(QStringLiteral("booking_%1/%2").arg(group, QLatin1String(vendorKeys[i])),
                                                  QLatin1String(d.vendor[i]));
        t.ret << SiteSettings::instance().text(QStringLiteral("booking_%1/%2").arg(group, QLatin1String(retKeys[i])),
                                               QLatin1String(d.ret[i]));
    }
    return t;
}

} // namespace

Tfrmkestorpt11::Tfrmkestorpt11(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("VIZ vendor booking"));
    Query5 = FormKit::dataSet(this, "Query5");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query5);
    // Comes last because build hands DataSource5 to the pipeline.
    build();
}

void Tfrmkestorpt11::build()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource5);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(ppDBPipeline1);
    r->setMargins(6.35);
    // Continuation pages of each manifest: rows 1-11 on its first page, 12-22 on the next ...
    r->BeforePrint = [this] {
        // Rebuilt at every print, since the rows of Query5 may differ from the last run.
        page_.clear();
        int prev = -1, n = 0;
        // The walk below moves the cursor, so the current record is remembered and put back
        // afterwards.
        const int keep = Query5->RecNo();
        for (Query5->First(); !Query5->Eof(); Query5->Next()) {
            const int s1 = Query5->FieldByName(QStringLiteral("seq1"))->AsInteger();
            // n is the zero-based place of the row within its manifest and restarts when seq1
            // changes. With 13 rows, n runs from 0 to 12: rows 0 to 10 get page 0, rows 11 and 12
            // get page 1.
            n = s1 == prev ? n + 1 : 0;
            prev = s1;
            page_.push_back(n / kLines);
        }
        if (keep > 0)
            Query5->setRecNo(keep);
    };
    // The outer group stands for the whole manifest. Its header takes no space, and its footer
    // holds the totals, so they print once per manifest and not on each continuation page.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq1"));
    g->NewPage = true;
    g->Header()->Height = 0;
    ReportGroup* pg = r->addGroup(QStringLiteral("ppGroup2"), QString());
    // The break value joins manifest and page: 13 rows of manifest 7 give "7/0" eleven times and
    // then "7/1". With the page number alone, manifest 8 following a one-page manifest 7 would
    // show no change in this group.
    pg->BreakValue = [this] {
        const int pos = ppDBPipeline1->Position();
        // The position is a zero-based index into page_; one outside the vector counts as a first
        // page.
        const int chunk = pos >= 0 && pos < int(page_.size()) ? page_[size_t(pos)] : 0;
        return QVariant(QStringLiteral("%1/%2").arg(Query5->FieldByName(QStringLiteral("seq1"))->AsInteger()).arg(chunk));
    };
    pg->NewPage = true;
    ReportBand* h = pg->Header();
    h->setObjectName(QStringLiteral("ppGroupHeaderBand1"));
    h->Height = 150;
    // Returns the label so that it can be wrapped around addLabel in a single statement.
    auto bold = [](ReportLabel* l, double pt) {
        l->Font.setBold(true);
        l->Font.setPointSizeF(pt);
        return l;
    };
    bold(h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("TURNKEY VENDOR BOOKING FORM     "), 55, 0, 100, 7), 13);
    auto* notice = h->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 8, 197, 8);
    notice->Font.setPointSizeF(6.5);
    notice->Lines = {QStringLiteral("NOTICE TO VENDORS:     The forwarder acts for the customer and follows the customer's "
                                    "documentation instructions for every booking.")};
    bold(h->addLabel(QStringLiteral("kesto001"), QString(), 140, 17, 57, 5), 9);
    bold(h->addLabel(QStringLiteral("mnf001"), QStringLiteral("Manifest #  "), 140, 22, 57, 5), 9);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Date: "), 0, 17, 30, 4);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Consignee/Customer: "), 0, 22, 40, 4);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("VIZ"), 40, 22, 40, 4);
    const char* vendorCaps[] = {"Vendor/Plant: ", "Contact: ", "Telephone: ", "Fax: ", "Email: "};
    // Rows are 4.5 apart, so the fifth starts at 46 and ends at 50, just above the cargo-ready row
    // at 53. A sixth row would run into it.
    for (int i = 0; i < 5; ++i) {
        h->addLabel(QStringLiteral("vcap%1").arg(i), QLatin1String(vendorCaps[i]), 0, 28 + i * 4.5, 25, 4);
        h->addLabel(QStringLiteral("vendor%1").arg(i), QString(), 25, 28 + i * 4.5, 90, 4);
    }
    const char* modes[][2] = {{"chkOcean", "Ocean "}, {"chkAirPP", "Air(pre-paid) "}, {"chkAirCC", "Air(collect) "}};
    for (int i = 0; i < 3; ++i) {
        h->add<ReportCheckBox>(QLatin1String(modes[i][0]), 120, 28 + i * 5, 4, 4);
        h->addLabel(QStringLiteral("mcap%1").arg(i), QLatin1String(modes[i][1]), 126, 28 + i * 5, 40, 4);
    }
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Cargo Ready Date: "), 0, 53, 30, 4);
    h->addLabel(QStringLiteral("indt001"), QString(), 30, 53, 30, 4);
    h->addLabel(QStringLiteral("ppLabel6"), QStringLiteral("Port of Loading: "), 70, 53, 28, 4);
    h->addLabel(QStringLiteral("lport001"), QString(), 98, 53, 50, 4);
    h->addLabel(QStringLiteral("ppLabel7"), QStringLiteral("Port of Entry: "), 150, 53, 40, 4);
    // The line grid: 11 rows of 9 cells.
    const double widths[] = {26, 28, 14, 8, 14, 18, 16, 20, 30};
    const char* titles[] = {"PO # ", "Style  ", "Units ", "EA or DZ  ", "Cartons ", "Total Weight (kilos)  ",
                            "CBMs  ", "Manifest # (if available) ", "Description (DC) Code"};
    double x = 0;
    for (int k = 0; k < 9; ++k) {
        auto* t = h->addLabel(QStringLiteral("title_c%1").arg(k + 1), QLatin1String(titles[k]), x, 60, widths[k], 8);
        t->WordWrap = true;
        t->AutoSize = false;
        t->Font.setBold(true);
        t->Font.setPointSizeF(6.5);
        // Row 1 sits at 69, below the titles, and row 11 at 119, inside the band height of 150.
        // Raising kLines needs a taller band as well.
        for (int row = 1; row <= kLines; ++row) {
            // The name holds row and column, both counted from 1: c3_5 is the carton count of the
            // third line. The header handler finds the cells by these names.
            auto* c = h->addLabel(QStringLiteral("c%1_%2").arg(row).arg(k + 1), QString(), x, 64 + row * 5, widths[k], 4.5);
            c->AutoSize = false;
            c->Font.setPointSizeF(7);
            // k counts from 0 here, so these are units, cartons, weight and CBMs, the numeric
            // columns.
            if (k == 2 || k == 4 || k == 5 || k == 6)
                c->Alignment = TextAlign::Right;
        }
        x += widths[k];
    }
    h->BeforePrint = [this] { ppGroupHeaderBand1BeforePrint(); };
    // The grid lives in the group header, so the detail band prints nothing; the pipeline's rows
    // still drive the group breaks and the sums.
    r->Detail()->Visible = false;
    r->Detail()->Height = 0;

    ReportBand* f = g->Footer();
    f->Height = 70;
    bold(f->addLabel(QStringLiteral("ppLabel20"), QStringLiteral("TOTALS  "), 0, 1, 30, 5), 9);
    // The offsets are the left edges of the matching grid columns, which are sums of widths: 26 +
    // 28 = 54 for units, 76 for cartons, 90 for weight and 108 for CBMs. Change a width and these
    // must follow.
    const std::pair<const char*, double> sums[] = {{"qty", 54}, {"box", 76}, {"wght", 90}, {"cbm", 108}};
    for (const auto& [field, left] : sums) {
        auto* c = f->add<ReportDBCalc>(QStringLiteral("sum_") + QLatin1String(field), left, 1, 18, 5);
        c->DataField = QLatin1String(field);
        // Tied to the outer group, so a sum runs on over continuation pages and restarts only with
        // the next manifest.
        c->ResetGroup = g;
        c->Alignment = TextAlign::Right;
        c->Font.setBold(true);
        c->DisplayFormat = QLatin1String(field) == QLatin1String("wght") || QLatin1String(field) == QLatin1String("cbm")
                               ? QStringLiteral("0.00")
                               : QStringLiteral("#0");
    }
    auto* rules = f->add<ReportMemo>(QStringLiteral("ppMemo2"), 0, 8, 197, 30);
    rules->Font.setPointSizeF(6.5);
    rules->Lines = {QStringLiteral("Asia: book five business days before the CY/CFS cut-off, three for air."),
                    QStringLiteral("LTAM: book five business days before the CY/CFS ready date, two for air."),
                    QStringLiteral("No shipment without the customer's authorisation."),
                    QStringLiteral("DOCS CUT OFF: "), QStringLiteral("CARGO CUT OFF: "),
                    QStringLiteral("Please name the payer of the forwarder's local charges."),
                    QStringLiteral("The seller declares the goods as described: ____________________ (company name)"),
                    QStringLiteral("Seller's signature: ____________________     Company Chop ")};
    f->addLabel(QStringLiteral("ppLabel21"),
                QStringLiteral("Please indicate : Address & Contact person for return documents  "), 0, 40, 150, 4)
        ->Font.setBold(true);
    // Company and address carry no caption, but keep empty entries so that the index still matches
    // the list from plantTexts.
    const char* retCaps[] = {"", "", "Contact Person:  ", "Tel:  ", "Fax:  "};
    for (int i = 0; i < 5; ++i) {
        f->addLabel(QStringLiteral("rcap%1").arg(i), QLatin1String(retCaps[i]), 0, 45 + i * 4.5, 25, 4);
        f->addLabel(QStringLiteral("ret%1").arg(i), QString(), 25, 45 + i * 4.5, 120, 4);
    }
}

// Runs for each printed page and fills the labels for the current row of Query5. The labels are
// reused from page to page, so each one must be set or cleared here, even when its query finds
// nothing.
void Tfrmkestorpt11::ppGroupHeaderBand1BeforePrint()
{
    Report* r = ppReport1;
    auto label = [r](const QString& n) { return r->Component<ReportLabel>(n); };
    const int seq = Query5->FieldByName(QStringLiteral("seq"))->AsInteger();
    const int seq1 = Query5->FieldByName(QStringLiteral("seq1"))->AsInteger();
    const int pos = ppDBPipeline1->Position();
    // The same lookup as in the group's break value, so the lines filled in below belong to the
    // page being started.
    const int chunk = pos >= 0 && pos < int(page_.size()) ? page_[size_t(pos)] : 0;

    // Mode boxes, cargo-ready date, port of loading.
    Query2->OpenWith(booking_sql::sql("manifest"), {seq, seq1});
    // Upper-casing makes the searches below independent of how the mode was typed.
    const QString mode = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("shpm"))->AsString().toUpper();
    // At most one box is ticked: BOAT wins over CC, and CC over PP. "Air cc" ticks only the
    // collect box, while a text with none of the three, or no row, leaves all of them empty.
    const bool ocean = mode.contains(QLatin1String("BOAT"));
    const bool cc = !ocean && mode.contains(QLatin1String("CC"));
    const bool pp = !ocean && !cc && mode.contains(QLatin1String("PP"));
    r->Component<ReportCheckBox>(QStringLiteral("chkOcean"))->Checked = ocean;
    r->Component<ReportCheckBox>(QStringLiteral("chkAirCC"))->Checked = cc;
    r->Component<ReportCheckBox>(QStringLiteral("chkAirPP"))->Checked = pp;
    const QDate indt = Query2->IsEmpty() ? QDate() : Query2->FieldByName(QStringLiteral("indt"))->AsDate();
    label(QStringLiteral("indt001"))->Caption = indt.isValid() ? indt.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    label(QStringLiteral("lport001"))->Caption = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("lport"))->AsString();

    // Manifest number and plant.
    Query2->OpenWith(booking_sql::sql("voyageNumber"), {seq, seq1});
    // Query2 has been reopened by now, so whatever was needed from the manifest statement had to
    // be read before this point.
    const QString voyn = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("voyn"))->AsString();
    const QString plant = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("tplant"))->AsString();
    label(QStringLiteral("mnf001"))->Caption = QStringLiteral("Manifest #  ") + voyn;
    // The grid repeats the number only when it equals seq1 written in digits: for seq1 = 7, "7" is
    // shown, while "07" or "V7" leaves the column blank. The heading above shows voyn in either
    // case.
    const QString cellNo = !voyn.isEmpty() && voyn == QString::number(seq1) ? voyn : QString();

    const PlantTexts t = plantTexts(plant);
    for (int i = 0; i < 5; ++i) {
        label(QStringLiteral("vendor%1").arg(i))->Caption = t.vendor[i];
        label(QStringLiteral("ret%1").arg(i))->Caption = t.ret[i];
    }

    // Empties all 99 cells first; a last page with two lines would otherwise keep nine lines of
    // the page before.
    for (int row = 1; row <= kLines; ++row)
        for (int k = 1; k <= 9; ++k)
            label(QStringLiteral("c%1_%2").arg(row).arg(k))->Caption.clear();
    ClientDataSet lines;
    lines.OpenWith(booking_sql::sql("lines"), {seq, seq1});
    int n = 0, row = 0;
    // n counts the lines read and row the lines printed. Pages were counted over the rows of
    // Query5, so this statement must yield one line for each of those rows, or lines would be lost
    // or pages left empty.
    for (lines.First(); !lines.Eof() && row < kLines; lines.Next(), ++n) {
        if (n < chunk * kLines)
            continue;
        ++row;
        auto f = [&lines](const char* name) { return lines.FieldByName(QLatin1String(name)); };
        // Holds columns 1 and 3 to 9; the style for column 2 is written on its own below. A whole
        // carton count prints without decimals, 12 as "12", and a broken one with two, 12.5 as
        // "12.50".
        const QString values[] = {f("custpo")->AsString(),
                                  QString::number(f("q1")->AsInteger()),
                                  QStringLiteral("EA"),
                                  QString::number(f("q2")->AsFloat(), 'f', f("q2")->AsFloat() == std::floor(f("q2")->AsFloat()) ? 0 : 2),
                                  QString::number(f("q3")->AsFloat(), 'f', 2),
                                  QString::number(f("q4")->AsFloat(), 'f', 2),
                                  cellNo,
                                  f("dest")->AsString()};
        label(QStringLiteral("c%1_1").arg(row))->Caption = values[0];
        label(QStringLiteral("c%1_2").arg(row))->Caption = f("cstyle")->AsString();
        // Column k takes values[k - 2] because the style is not in the array: column 3 reads
        // values[1], the units, and column 9 reads values[7], the destination.
        for (int k = 3; k <= 9; ++k)
            label(QStringLiteral("c%1_%2").arg(row).arg(k))->Caption = values[k - 2];
        QApplication::processEvents();
    }
}
