/*
 * Supplies the inspection advice kept per project, work order and colour: its write description,
 * its layout for grid, sheet and print, and the wording of its date and week lines. There is no
 * behaviour of its own here; the constructor hands all three to BookingAdviceForm, which does the
 * work. The three are built on first use and shared by later instances of the form.
 */
#include "delivery/ibooking/Tfrmetam_ibooking.h"

#include "delivery/ibooking/ibooking_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

#include <QHBoxLayout>

FormVar<Tfrmetam_ibooking> frmetam_ibooking;

namespace {

using G = BookingGrid;
using C = BookingCell;

} // namespace

// The ex-factory and inspection stamps keep their time of day.
const WriteDescription& EtamBookingWrite()
{
    // Built at the first call and kept, so later callers get the same description.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_ibetam"));
        // Four columns together identify a row. j2_job is among them though the grid does not show
        // it, so the query behind the form has to deliver it for a row to be found again. cname
        // and sqty are shown but not listed here, as they are not edited.
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("j_no"), WriteType::Text)
            .key(QStringLiteral("j2_job"), WriteType::Text)
            .key(QStringLiteral("acol"), WriteType::Text);
        bookingTexts(w, {"season", "custpc"});
        w.column(QStringLiteral("exfty"), WriteType::Stamp).column(QStringLiteral("lstqc"), WriteType::Stamp);
        bookingTexts(w, {"custbdc", "remark", "grp"});
        return w;
    }();
    return d;
}

namespace {

// Wording for the advice's heading lines, with numbered places for the values, a date format and
// four sheet cells. A translation may move %1 and %2 about in a line, but their numbers must keep
// their meaning.
const BookingAdviceTexts& etamTexts()
{
    static const BookingAdviceTexts t{"Date 日期﹕ %1      Version﹕ %2", "yyyy-MM-dd", "Week﹕ %1      Kesto﹕ %2", {"H8", "K8", "H10", "K10"}};
    return t;
}

} // namespace

const BookingLayout& Tfrmetam_ibooking::layout()
{
    // The key columns j_no and acol are read-only in the grid, so an edit there cannot turn one
    // row into another. lstqc and exfty carry hours and minutes in the grid and in print and are
    // Stamp cells on the sheet, in step with their Stamp type in the write description; changing
    // one of them to a plain date would hide the time that is still stored.
    static const BookingLayout l{
        "Tfrmetam_ibooking",
        "ZEZO Inspection Advise",
        "tbl_kesto_ibetam",
        "seq;j_no;j2_job;acol",
        {{"j_no", "Project", G::ReadOnly},
         {"season", "Season", G::Edit},
         {"custpc", "Cust PC No.", G::Edit},
         {"custbdc", "Cust BDC #", G::Edit},
         {"grp", "Group", G::Edit},
         {"cname", "Color|Color Name", G::ReadOnly},
         {"acol", "Color|Quorin Code", G::ReadOnly},
         {"sqty", "Kesto Qty (to be shipped)", G::ReadOnly},
         {"lstqc", "Time Information|Inspection Date", G::Edit, "yyyy-mm-dd hh:nn"},
         {"exfty", "Time Information|Exfty Date/Time", G::Edit, "yyyy-mm-dd hh:nn"},
         {"remark", "Remarks", G::Edit}},
        false,
        &ibooking_sql::sql("etamSheet"),
        14,
        "yy/MM/dd",
        {{"B", "j_no", C::Text, "Project"},
         {"C", "season", C::Text, "Season"},
         {"D", "custpc", C::Text, "Cust PC No."},
         {"E", "custbdc", C::Text, "Cust BDC #"},
         {"F", "grp", C::Text, "Group"},
         {"G", "cname", C::Text, "Color Name"},
         {"H", "acol", C::Text, "Quorin Code"},
         {"I", "sqty", C::Qty, "Kesto Qty (to be shipped)"},
         {"J", "lstqc", C::Stamp, "Inspection Date"},
         {"K", "exfty", C::Stamp, "Exfty Date/Time"},
         {"L", "remark", C::Text, "Remarks"}},
        false,
        "ppReport1",
        "ZEZO Inspection Advice 驗貨通知",
        true,
        {{"j_no", 20, nullptr, false, "Project\n項目"},
         {"season", 16, nullptr, false, "Season\n季節"},
         {"custpc", 20, nullptr, false, "Cust PC No.\n客戶PC號"},
         {"custbdc", 20, nullptr, false, "Cust BDC #\n客戶BDC號"},
         {"grp", 16, nullptr, false, "Group\n組別"},
         {"cname", 22, nullptr, false, "Color Name\n顏色"},
         {"acol", 12, nullptr, false, "Code\n色號"},
         {"sqty", 16, "#,0", true, "Kesto Qty\n出貨數"},
         {"lstqc", 26, "yyyy-MM-dd hh:nn", false, "Inspection Date\n驗貨日期"},
         {"exfty", 26, "yyyy-MM-dd hh:nn", false, "Exfty Date/Time\n出廠日期"},
         {"remark", 40, nullptr, false, "Remarks\n備註"}},
        "seq",
        "ibooking/etam_texts",
        "E-mail: inspection@agent.example.invalid\n"
        "To 致﹕ Example Inspection Agent      To 收件人 : QC Desk      CC 抄件人﹕ Merchandising      "
        " From 發件人﹕ Merovan Sewing Plant\n"
        "We would like to confirm the following QC inspection schedule  :",
        "",
        "",
        "",
    };
    return l;
}

// All three arguments come from functions that need no form object, so they can be used before the
// base is built. No controls are added here.
Tfrmetam_ibooking::Tfrmetam_ibooking(QWidget* parent)
    : BookingAdviceForm(layout(), EtamBookingWrite(), etamTexts(), parent)
{
}
