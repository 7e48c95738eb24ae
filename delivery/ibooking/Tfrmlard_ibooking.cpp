/*
 * Supplies an inspection booking split into two pages, air and sea, over one query. Clicking a tab
 * posts the row being edited, reopens Query1 with the rows for that page and sets the two shipment
 * boxes to match. The layout drives grid, sheet and print as for the other bookings, while the
 * date line, the remarks cell and two sheet headers are filled by the overrides at the end. The
 * page index is the shared state: 0 means air, anything else sea.
 */
#include "delivery/ibooking/Tfrmlard_ibooking.h"

#include "delivery/ibooking/ibooking_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

FormVar<Tfrmlard_ibooking> frmlard_ibooking;

namespace {

using G = BookingGrid;
using C = BookingCell;

} // namespace

// Only season, clinet and the four dates are written, under the key seq and dseq. The grid's dno,
// cstyle, custpo and qty are for display and are not listed.
const WriteDescription& LardBookingWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_iblard"));
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("dseq"), WriteType::Integer);
        bookingTexts(w, {"season", "clinet"});
        bookingDates(w, {"indt", "findt", "rfindt", "clsdt"});
        return w;
    }();
    return d;
}

const BookingLayout& Tfrmlard_ibooking::layout()
{
    // Two printed columns have an empty field name, so no dataset value is named for them. The
    // last of these, "Remarks", gets its text row by row from detailPrint, which finds it by
    // position; adding or removing a printed column before it means changing the label name there.
    static const BookingLayout l{
        "Tfrmlard_ibooking",
        "Inspection Booking Form - ZORO",
        "tbl_kesto_iblard",
        "seq;findt;dno",
        {{"dno", "NO.", G::ReadOnly},
         {"season", "season", G::Edit},
         {"clinet", "Name of brand", G::Edit},
         {"cstyle", "Ref. (Style no.)", G::ReadOnly},
         {"custpo", "PO No.", G::ReadOnly},
         {"qty", "qty", G::Shaded},
         {"indt", "IN-LINE DATE", G::Edit},
         {"findt", "FINAL DATE", G::Edit},
         {"rfindt", "RE-FINAL DATE", G::Edit},
         {"clsdt", "SHIPMENT CLOSING DATE", G::Edit}},
        true,
        &ibooking_sql::sql("lardSheet"),
        15,
        "yyyy-MM-dd",
        {{"A", "dseq", C::Qty, "NO."},
         {"B", "season", C::Text, "Season"},
         {"C", "clinet", C::Text, "Name of brand"},
         {"D", "cstyle", C::Text, "Ref. (Style no.)"},
         {"E", "custpo", C::Text, "PO No."},
         {"F", "qty", C::Qty, "Order Qty"},
         {"G", "indt", C::Date, "In-line Date"},
         {"H", "findt", C::Date, "Final Date"},
         {"I", "rfindt", C::Date, "Re-final Date"},
         {"J", "clsdt", C::Date, "Shipment Closing Date"},
         {"K", "j_no", C::ProjectJob, "Remarks"}},
        false,
        "ppReport2",
        "INSPECTION BOOKING FORM ( Softline)",
        false,
        {{"dno", 8, nullptr, true, "NO."},
         {"season", 16, nullptr, false, "SEASON"},
         {"clinet", 20, nullptr, false, "NAME OF\nBRAND"},
         {"cstyle", 22, nullptr, false, "REF.\n(STYLE NO.)"},
         {"custpo", 20, nullptr, false, "PO NO."},
         {"qty", 12, "#,0", true, "ORDER\nQTY"},
         {"", 14, nullptr, false, "IN-LINE /\nPRE-FINAL"},
         {"findt", 16, "yyyy-MM-dd", false, "FINAL\nINSPECTION"},
         {"rfindt", 16, "yyyy-MM-dd", false, "RE-\nINSPECTION"},
         {"clsdt", 16, "yyyy-MM-dd", false, "CLOSING\nDATE"},
         {"", 26, nullptr, false, "Remarks"}},
        "",
        "ibooking/lard_texts",
        "Example Sourcing Agent Ltd., 2 Harbour Street, Example City\n"
        "To: Quality Department, Example Sourcing Agent Ltd.      Attn: Inspection Desk      cc to: Merchandising      "
        "Merch: Account Team\n"
        "Supplier: Merovan Apparel Co.      Contact: Plant Office      Tel: 000-0000-0000      Fax: 000-0000-0001",
        "ibooking/lard_note",
        "FTY NAME: Merovan Sewing Plant\n"
        "FTY ADDRESS: 1 Example Road, Example Town\n"
        "TEL. NO.: 000-0000-0000\n"
        "CONTACT PERSON: Plant Office\n"
        "1. Bookings are made seven days before the inspection.\n"
        "2. A re-inspection is booked two days ahead.\n"
        "3. Goods not ready on the inspection day are charged per PO.",
        "Total = ",
    };
    return l;
}

// Builds the header row first (date entry, then four check boxes) and then the two pages. It opens
// no rows itself; that is left to PageControl1Change.
Tfrmlard_ibooking::Tfrmlard_ibooking(QWidget* parent) : BookingForm(layout(), LardBookingWrite(), parent)
{
    box.add(this, headerRow, "Date ");
    // Each entry holds the address of a member, so the loop both creates the box and stores it in
    // the form. These are plain check boxes, not bound to a column.
    const struct { QCheckBox** box; const char* name; const char* caption; } checks[] = {
        {&ichk1, "ichk1", "Final inspection"}, {&ichk2, "ichk2", "Re-inspection"},
        {&schk1, "schk1", "Air shipment"},     {&schk2, "schk2", "Sea shipment"}};
    for (const auto& c : checks) {
        *c.box = new QCheckBox(QString::fromLatin1(c.caption), this);
        (*c.box)->setObjectName(QString::fromLatin1(c.name));
        headerRow->addWidget(*c.box);
    }
    headerRow->addStretch();
    wrapHeaderRow();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // This page must be added first: PageControl1Change takes index 0 as air. Swapping the two
    // addTab calls would show sea rows under "By Air".
    PageControl1->addTab(makeGrid(QStringLiteral("DBGridEh1")), QStringLiteral("By Air"));
    DBGridEh2 = makeGrid(QStringLiteral("DBGridEh2"));
    PageControl1->addTab(DBGridEh2, QStringLiteral("By Boat"));
    body->insertWidget(1, PageControl1, 1);
    // A click on a page's tab reloads its rows; the hub's own choice of page does not.
    connect(PageControl1, &QTabWidget::tabBarClicked, this, [this](int page) {
        // The click signal arrives before the tab widget has changed page itself. The page is set
        // first because PageControl1Change reads the current index to pick its rows.
        PageControl1->setCurrentIndex(page);
        guarded(this, [this] { PageControl1Change(); });
    });
}

// Air rows (ship mode AIR or empty) or sea rows of the notice the notice form shows.
void Tfrmlard_ibooking::PageControl1Change()
{
    // Must come before the query is reopened, which would otherwise drop the edit still open in
    // the current row.
    FormKit::postRow(*Query1);
    // The bound notice decides when there is one; without it the form falls back on its own notice
    // number.
    const int seq = NoticeBound::notice() ? boundNoticeSeq() : noticeSeq();
    const bool air = PageControl1->currentIndex() == 0;
    // Both pages share Query1, so opening one page's rows replaces the other's. On page 1, air is
    // false: lardBoat is opened, schk1 is cleared and schk2 is ticked.
    Query1->OpenWith(air ? ibooking_sql::sql("lardAir") : ibooking_sql::sql("lardBoat"), {seq});
    // The shipment boxes follow the page and overwrite a tick set by hand; ichk1 and ichk2 are
    // left as the user set them.
    schk1->setChecked(air);
    schk2->setChecked(!air);
}

// Declares the one label that fillLabels sets; the name must be the same in both.
QList<QPair<QString, QString>> Tfrmlard_ibooking::headerLabels() const
{
    return {{QStringLiteral("date001"), QStringLiteral("Date:")}};
}

void Tfrmlard_ibooking::fillLabels()
{
    // Takes the date from the entry in the header row, so the user can print a day other than
    // today.
    setLabel(QStringLiteral("date001"), QStringLiteral("Date: ") + box.dateText(QStringLiteral("yyyy-MM-dd")));
}

// The remarks cell: the project, and "/" and the work order when there is one.
void Tfrmlard_ibooking::detailPrint()
{
    const QString job = Query1->FieldByName(QStringLiteral("j2_job"))->AsString();
    const QString project = Query1->FieldByName(QStringLiteral("j_no"))->AsString();
    // d10 is the eleventh printed column counted from 0: dno is 0, qty is 5, clsdt is 9 and the
    // field-less "Remarks" is 10.
    report->Component<ReportLabel>(QStringLiteral("d10"))->Caption =
        job.isEmpty() ? project : project + QLatin1Char('/') + job;
}

// Pairs of cell address and text, taken from the notice rather than from the booking rows.
QList<QPair<QString, QString>> Tfrmlard_ibooking::sheetHeaders()
{
    // A notice without an ex-factory date leaves B11 empty; otherwise only the day is shown and
    // the time is dropped.
    const QVariant exfty = notice("exfty");
    return {{QStringLiteral("B11"), exfty.isNull() ? QString() : DateToStr(exfty.toDateTime().date())},
            {QStringLiteral("I12"), QStringLiteral("Kesto#: ") + notice("kesto").toString()}};
}
