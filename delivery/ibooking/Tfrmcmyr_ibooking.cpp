/*
 * Supplies the inspection requisition that BookingForm runs: which columns are edited, written,
 * put on the sheet and printed, plus six check boxes for the flags of the current row. The layout
 * and the write description are built on first use and handed to the base form by the constructor,
 * which then adds the boxes and the grid. At print time the flags are read again from Query1 and
 * turned into header text, so boxes and printout draw on the same columns.
 */
#include "delivery/ibooking/Tfrmcmyr_ibooking.h"

#include "delivery/ibooking/ibooking_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QDate>
#include <QHBoxLayout>

FormVar<Tfrmcmyr_ibooking> frmcmyr_ibooking;

namespace {

using G = BookingGrid;
using C = BookingCell;

// The order matters. The constructor pairs entry i with caption i and member i, and fillLabels
// takes 0 to 2 as the product kinds and 3 to 5 as the inspection types. Moving an entry here
// without moving the others would put a tick under the wrong caption; the write description uses
// only the names.
const char* const kFlags[] = {"gm", "app", "ft", "iin", "ffi", "rfi"};

} // namespace

// Lists the columns of tbl_kesto_ibcmyr that may be written. The grid also shows custpo, cstyle
// and qty, but they are read-only there and are left out here, so a column made editable in the
// layout needs an entry here too.
const WriteDescription& CmyrBookingWrite()
{
    // Built once, at the first call, and shared from then on; the returned reference stays valid
    // until the program ends.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_ibcmyr"));
        // A row is identified by the pair seq and dseq, so the same seq can stand on several rows.
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("dseq"), WriteType::Integer);
        w.text(QStringLiteral("inloc"), QVariant());
        w.date(QStringLiteral("indt"));
        w.text(QStringLiteral("dept"), QVariant());
        w.text(QStringLiteral("pdesc"), QVariant());
        w.date(QStringLiteral("fwddt"));
        bookingTexts(w, {"neword", "fext", "qcfl", "memo1"});
        // Taken from the same list the check boxes are bound with, so the boxes and the written
        // columns cannot drift apart.
        for (const char* f : kFlags)
            w.flag(QString::fromLatin1(f));
        return w;
    }();
    return d;
}

namespace {

// Draws a tick box as plain text for a report label: box(true, "Apparel ") gives "[X] Apparel "
// and box(false, "Apparel ") gives "[  ] Apparel ".
QString box(bool on, const char* caption)
{
    return (on ? QStringLiteral("[X] ") : QStringLiteral("[  ] ")) + QString::fromLatin1(caption);
}

} // namespace

const BookingLayout& Tfrmcmyr_ibooking::layout()
{
    // One column can appear in three lists: the grid, the lettered sheet columns and the printed
    // columns with their widths. Each has its own caption and format, so a renamed or added field
    // has to be followed through all three. The entries are positional, and a value left out or
    // swapped shifts the meaning of those after it.
    static const BookingLayout l{
        "Tfrmcmyr_ibooking",
        "Inspection Requisition Form - CMYR",
        "tbl_kesto_ibcmyr",
        "seq;dseq",
        {{"inloc", "Inspection Location", G::Edit},
         {"indt", "Requested Inspection Date", G::Edit},
         {"dept", "Dept No", G::Edit},
         {"custpo", "Cust PO", G::ReadOnly},
         {"cstyle", "Style No.", G::ReadOnly},
         {"qty", "Total Qty", G::ReadOnly},
         {"pdesc", "Prod Description", G::Edit},
         {"fwddt", "Latest Forward Date", G::Edit},
         {"neword", "New Order", G::Edit},
         {"fext", "Approval Sample at Factory", G::Edit},
         {"qcfl", "QC File at Factory", G::Edit},
         {"memo1", "Remark", G::Edit}},
        true,
        &ibooking_sql::sql("cmyrSheet"),
        15,
        "yy-MM-dd",
        {{"A", "inloc", C::Text, "Inspection Location"},
         {"B", "indt", C::Date, "Requested Inspection Date"},
         {"C", "dept", C::Text, "Dept No"},
         {"D", "custpo", C::Text, "PO / Shipment No"},
         {"E", "cstyle", C::Text, "Style No"},
         {"F", "qty", C::Qty, "Total Qty"},
         {"G", "pdesc", C::Text, "Product Description"},
         {"H", "fwddt", C::Date, "Latest Forwarder Date"},
         {"I", "neword", C::Text, "New Order (Y/N)"},
         {"J", "fext", C::Text, "Approval Sample at Factory (Y/N)"},
         {"K", "qcfl", C::Text, "QC File at Factory (Y/N)"},
         {"L", "memo1", C::Text, "Remarks"}},
        false,
        "ppReport1",
        "Inspection Requisition Form",
        true,
        {{"inloc", 26, nullptr, false, "INSPECTION LOCATION\n(DISTRICT)"},
         {"indt", 16, "yy-MM-dd", false, "REQUESTED\nINSPECTION\nDATE"},
         {"dept", 14, nullptr, false, "DEPT\nNO."},
         {"custpo", 18, nullptr, false, "PO /\nSHIPMENT NO."},
         {"cstyle", 18, nullptr, false, "STYLE\nNO."},
         {"qty", 12, "#,0", true, "TOTAL\nQTY"},
         {"pdesc", 26, nullptr, false, "PRODUCT DESCRIPTION"},
         {"fwddt", 16, "yy-MM-dd", false, "LATEST\nFORWARDER\nDATE"},
         {"neword", 12, nullptr, false, "NEW ORDER\n(YES/NO)"},
         {"fext", 14, nullptr, false, "APPROVAL\nSAMPLE AT\nFACTORY"},
         {"qcfl", 12, nullptr, false, "QC FILE AT\nFACTORY"},
         {"memo1", 40, nullptr, false, "REMARKS"}},
        "dseq",
        "ibooking/cmyr_texts",
        "Merovan Retail Group  Inspection Requisition Form\n"
        "TO: Quality Assurance Office      CC: Merchandising      Brand: House Brand\n"
        "Vendor Information   Name: Merovan Apparel Co.   Address: 1 Example Road, Example Town\n"
        "Contact Person: Plant Office   Tel.: 000-0000-0000   Fax: 000-0000-0001",
        "ibooking/cmyr_note",
        "Kindly Note:\n"
        "1. Bookings reach the inspection office by Wednesday of the week before the inspection.\n"
        "2. Goods are 100% produced and at least 80% packed on the inspection day.\n"
        "3. Approval samples and the QC file are ready at the factory.\n"
        "4. A booking cancelled later than one working day ahead is charged.\n"
        "5. A failed inspection is re-inspected at the vendor's charge.\n"
        "6. The inspector's travel is arranged by the factory.\n"
        "7. The packing list is handed to the inspector on arrival.\n"
        "8. Changes of date are confirmed in writing.\n"
        "Factory Information: Merovan Sewing Plant, 1 Example Road, Example Town   Contact: Plant Office   "
        "E-mail: plant@example.invalid   Mobile: 000-0000-0002   Fax: 000-0000-0001",
        "",
    };
    return l;
}

// layout() is static, so it can be called here before the form itself exists. The body then only
// adds what the layout does not describe: the six flag boxes above the grid.
Tfrmcmyr_ibooking::Tfrmcmyr_ibooking(QWidget* parent) : BookingForm(layout(), CmyrBookingWrite(), parent)
{
    const char* captions[] = {"General Merchandise", "Apparel", "Footwear", "Inline Inspection",
                              "First Final Inspection", "Re-final Inspection"};
    // Addresses of the members, so the loop can fill them in; entry 0 sets DBCheckBox1 and entry 5
    // sets DBCheckBox6.
    DBCheckBox** boxes[] = {&DBCheckBox1, &DBCheckBox2, &DBCheckBox3, &DBCheckBox4, &DBCheckBox5, &DBCheckBox6};
    for (int i = 0; i < 6; ++i) {
        auto* b = new DBCheckBox(this);
        // Object names count from 1 while the arrays count from 0: i = 3 makes DBCheckBox4,
        // captioned "Inline Inspection" and bound to iin.
        b->setObjectName(QStringLiteral("DBCheckBox%1").arg(i + 1));
        b->setText(QString::fromLatin1(captions[i]));
        b->setDataField(QString::fromLatin1(kFlags[i]));
        // Bound to the form's data source, so the box belongs to the current row rather than to
        // the whole notice.
        b->setDataSource(DataSource1);
        headerRow->addWidget(b);
        *boxes[i] = b;
    }
    headerRow->addStretch();
    // The grid goes in at position 1 with stretch 1, so it takes the spare height.
    body->insertWidget(1, makeGrid(QStringLiteral("DBGridEh1")), 1);
    wrapHeaderRow();
}

// The names here must match those fillLabels passes to setLabel. The texts are starting captions,
// which fillLabels replaces.
QList<QPair<QString, QString>> Tfrmcmyr_ibooking::headerLabels() const
{
    return {{QStringLiteral("product001"), QString()},
            {QStringLiteral("date001"), QStringLiteral("Date: ")},
            {QStringLiteral("type001"), QStringLiteral("Inspection Type:")}};
}

// The boxes of the row that is current when Preview is pressed.
void Tfrmcmyr_ibooking::fillLabels()
{
    // A flag counts as set for any value other than 0.
    auto on = [this](int i) { return Query1->FieldByName(QString::fromLatin1(kFlags[i]))->AsInteger() != 0; };
    // With gm = 1, app = 0 and ft = 0 only "General Merchandise" gets "[X]"; the other two still
    // print, with empty brackets.
    setLabel(QStringLiteral("product001"), box(on(0), "General Merchandise ") + QStringLiteral("     ")
                                               + box(on(1), "Apparel ") + QStringLiteral("     ")
                                               + box(on(2), "Footwear "));
    // The day of printing, not the requested inspection date in indt.
    setLabel(QStringLiteral("date001"), QStringLiteral("Date: ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    setLabel(QStringLiteral("type001"), QStringLiteral("Inspection Type:     ") + box(on(3), "In-line Inspection ")
                                            + QStringLiteral("     ") + box(on(4), "First Final Inspection ")
                                            + QStringLiteral("     ") + box(on(5), "Re-final Inspection "));
}
