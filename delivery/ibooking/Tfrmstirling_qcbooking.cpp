/*
 * Describes the Stirling inspection advice as data: which columns the grid shows, which of them a
 * saved row writes, and how the rows look on the customer's sheet and on paper. BookingAdviceForm
 * takes the layout, the write description and the texts and does the work with them. Field names
 * tie the tables together, so a renamed field has to change in the grid, sheet, print and write
 * lists alike. The tables are built on first call and shared by later forms.
 */
#include "delivery/ibooking/Tfrmstirling_qcbooking.h"

#include "delivery/ibooking/ibooking_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

#include <QHBoxLayout>

FormVar<Tfrmstirling_qcbooking> frmstirling_qcbooking;

namespace {

using G = BookingGrid;
using C = BookingCell;

} // namespace

// The shaded quantities and the colour name are never written; the
// ex-factory and inspection stamps keep their time of day.
const WriteDescription& TamaBookingWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_ibtama"));
        // The key columns find the stored row for the update. The grid keeps j_no, custpo and acol
        // ReadOnly and does not show seq, because an edited key would no longer match its row.
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("j_no"), WriteType::Text)
            .key(QStringLiteral("custpo"), WriteType::Text)
            .key(QStringLiteral("acol"), WriteType::Text);
        // The eight columns from here down are exactly the ones the grid marks Edit. A grid column
        // newly made Edit has to be added here too, or its value is not written. cstyle is shown,
        // but is neither key nor written.
        bookingTexts(w, {"range", "ccol"});
        // A blank lstqc is not saved blank: BookingAdviceForm::completeRow first puts today at
        // 00:00 into the row.
        w.column(QStringLiteral("exfty"), WriteType::Stamp).column(QStringLiteral("lstqc"), WriteType::Stamp);
        bookingTexts(w, {"pline", "remark"});
        bookingDates(w, {"dt01", "dt02"});
        return w;
    }();
    return d;
}

namespace {

const BookingAdviceTexts& tamaTexts()
{
    // The four cells are taken by position in BookingDateVersion::adviceHeaders: L8 gets the date,
    // Q8 the version, L10 the week and Q10 the Kesto number. They must stay above row 13, which
    // holds the column headings.
    static const BookingAdviceTexts t{"Date 日期 : %1      Version: %2", "yyyy/MM/dd", "Week :  %1      Kesto :  %2", {"L8", "Q8", "L10", "Q10"}};
    return t;
}

} // namespace

const BookingLayout& Tfrmstirling_qcbooking::layout()
{
    // Rows start at sheet row 14, with the headings in row 13. Column U has no field, yet
    // writeSheet still draws its borders because this layout uses styled cells. The preview needs
    // a kesto value in the current row. The closing empty strings mean no note and no total; they
    // cannot become null, since buildReport reads the first character of the total caption.
    static const BookingLayout l{
        "Tfrmstirling_qcbooking",
        "Inspection Advice  -  Stirling",
        "tbl_kesto_ibtama",
        "seq;j_no;custpo;cstyle;acol",
        {{"j_no", "Project No", G::ReadOnly},
         {"custpo", "Cust PO", G::ReadOnly},
         {"cstyle", "Cust Style", G::ReadOnly},
         {"range", "Range", G::Edit},
         {"cname", "Color|Color Name", G::Shaded},
         {"ccol", "Color|Cust Code", G::Edit},
         {"acol", "Color|Quorin Code", G::ReadOnly},
         {"pqty", "PO Qty (appt clr)", G::Shaded},
         {"wqty", "WO Qty (appt clr)", G::Shaded},
         {"sqty", "Kesto Qty", G::Shaded},
         {"spqty", "Qty's Additional Information|Shipped Qty", G::Shaded},
         {"oqty", "Qty's Additional Information|Short Shipped Qty", G::Shaded},
         {"bqty", "Qty's Additional Information|Coming Bal Qty", G::Shaded},
         {"dt01", "Time Information|Pack Dept Finish T3 Date/Time", G::Edit},
         {"dt02", "Time Information|QC Dept Finish AQL Date/Time", G::Edit},
         {"exfty", "Time Information|Ex-fty Date/Time", G::Edit, "yyyy-mm-dd hh:nn"},
         {"lstqc", "Time Information|Lastest Inspection Date/Time", G::Edit, "yyyy-mm-dd hh:nn"},
         {"pline", "Line No.", G::Edit},
         {"remark", "Washing Sample - for Approval Submission", G::Edit}},
        false,
        &ibooking_sql::sql("tamaSheet"),
        14,
        "yy/MM/dd",
        {{"B", "j_no", C::Text, "Project No"},
         {"C", "custpo", C::Text, "Cust PO"},
         {"D", "cstyle", C::Text, "Cust Style"},
         {"E", "range", C::Text, "Range"},
         {"F", "cname", C::Text, "Color Name"},
         {"G", "ccol", C::Text, "Cust Code"},
         {"H", "acol", C::Text, "Quorin Code"},
         {"I", "pqty", C::Qty, "PO Qty"},
         {"J", "wqty", C::Qty, "WO Qty"},
         {"K", "sqty", C::Qty, "Kesto Qty"},
         {"L", "spqty", C::Qty, "Shipped Qty"},
         {"M", "oqty", C::Qty, "Short Shipped Qty"},
         {"N", "bqty", C::Qty, "Coming Bal Qty"},
         {"O", "dt01", C::Date, "Pack Dept Finish T3"},
         {"P", "dt02", C::Date, "QC Dept Finish AQL"},
         {"Q", "exfty", C::Stamp, "Ex-fty Date/Time"},
         {"R", "lstqc", C::Stamp, "Latest Inspection"},
         {"S", "pline", C::Text, "Line No."},
         {"T", "remark", C::Text, "Washing Sample"},
         {"U", "", C::Blank, ""}},
        true,
        "ppReport1",
        "Inspection Advice 驗貨通知",
        true,
        {{"j_no", 16, nullptr, false, "Project No\n項目號"},
         {"custpo", 16, nullptr, false, "Cust PO\n客戶訂單"},
         {"cstyle", 16, nullptr, false, "Cust Style\n款號"},
         {"range", 16, nullptr, false, "Range\n系列"},
         {"cname", 16, nullptr, false, "Color\nName"},
         {"ccol", 10, nullptr, false, "Color\nCust Code"},
         {"acol", 9, nullptr, false, "Color\nCode"},
         {"pqty", 10, "#,0", true, "PO Qty\n訂單數"},
         {"wqty", 10, "#,0", true, "WO Qty\n工單數"},
         {"sqty", 10, "#,0", true, "Kesto Qty\n出貨數"},
         {"spqty", 10, "#,0", true, "Shipped\nQty"},
         {"oqty", 10, "#,0", true, "Short\nShipped"},
         {"bqty", 10, "#,0", true, "Coming\nBal"},
         {"dt01", 12, "yy/MM/dd", false, "Pack T3\nFinish"},
         {"dt02", 12, "yy/MM/dd", false, "QC AQL\nFinish"},
         {"exfty", 18, "yy/MM/dd, hh.nn", false, "Ex-fty\nDate/Time"},
         {"lstqc", 18, "yy/MM/dd, hh.nn", false, "Latest\nInspection"},
         {"pline", 12, nullptr, false, "Line No.\n組別"},
         {"remark", 26, nullptr, false, "Washing Sample\n洗水樣"}},
        "kesto",
        "ibooking/tama_texts",
        "Example Agent Group 示例代理集團\n"
        "Tel: 000-0000-0000      Fax: 000-0000-0001\n"
        "To 致﹕ Example Inspection Agent      To 收件人 : QC Desk      CC 抄件人 : Merchandising      "
        "From 發件人 : Merovan Sewing Plant\n"
        "We Would like to confirm the following QC inspection schedule : ",
        "",
        "",
        "",
    };
    return l;
}

// layout() is static, so it can be passed on before the form itself exists. The date and version
// boxes, the grid and the labels all come from the base class.
Tfrmstirling_qcbooking::Tfrmstirling_qcbooking(QWidget* parent)
    : BookingAdviceForm(layout(), TamaBookingWrite(), tamaTexts(), parent)
{
}
