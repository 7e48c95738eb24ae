/*
 * Describes WARN's production summary as data and adds the one widget it needs, a submission date.
 * The write description lists what a posted row stores, and the layout drives the grid, the
 * exported sheet and the printed report in BookingForm. The submission date belongs to the form
 * and not to a row: it is not saved, and fillLabels copies it into the report header before each
 * preview. The constructor has to create the date box and the grid itself, because the base class
 * makes only the header texts and the buttons.
 */
#include "delivery/ibooking/Tfrmwarn_ibooking.h"

#include "delivery/ibooking/ibooking_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QHBoxLayout>
#include <QLabel>

FormVar<Tfrmwarn_ibooking> frmwarn_ibooking;

namespace {

using G = BookingGrid;
using C = BookingCell;

// ---- WARN ------------------------------------------------------------------

const char* const kWarnDates[] = {"acdt", "bardt", "fardt", "cstdt", "cendt", "rptdt", "sstdt", "sendt", "rpt1dt",
                                  "wstdt", "wendt", "rpt2dt", "pstdt", "pendt", "rpt3dt", "indt", "in1dt", "findt",
                                  "topdt"};

} // namespace

// The whole row is written back, the order columns unchanged.
const WriteDescription& WarnBookingWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_ibwarn"));
        // These two numbers alone find the row, so season and custpo can be edited in the grid
        // without losing it.
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("dseq"), WriteType::Integer);
        // j_no is the one written column that the grid, the sheet and the print do not show. The
        // rows loaded into Query1 still have to carry it, since it is written back with the rest.
        bookingTexts(w, {"j_no", "season", "custpo", "cstyle", "acol", "shpm", "shpto", "inno", "inrst", "in1no", "in1rst"});
        w.integer(QStringLiteral("qty"), QVariant()).integer(QStringLiteral("sqty"), QVariant());
        QStringList dateCols;
        // The 19 names here are the same fields that the sheet formats as dates. A new date column
        // has to go into kWarnDates as well as into the layout, or its edits are not stored.
        for (const char* f : kWarnDates)
            dateCols << QString::fromLatin1(f);
        bookingDates(w, dateCols);
        return w;
    }();
    return d;
}

// The grid, sheet and print lists hold the same 31 fields in the same order, season to topdt, but
// each list is read on its own, so a column added to one does not appear in the others. Some field
// names mislead: in1dt is the in-line date, while in1no and in1rst belong to the final inspection
// together with findt. The four grid columns titled "Output as of Report Date" are, in order, for
// cutting, sewing, washing and packing, as the sheet headings tell.
const BookingLayout& Tfrmwarn_ibooking::layout()
{
    // Sheet rows start at row 14 under headings in row 13, from column A to AE. A null qty leaves
    // its cell empty, while a null sqty is written as 0. 5 March 2026 reads 26-03-05 on the sheet;
    // in print the dates after the AC date show just month and day, 03-05, to fit their narrow
    // columns. The preview needs a dseq in the current row. The header text and the note are
    // defaults that a site setting under the given key can replace.
    static const BookingLayout l{
        "Tfrmwarn_ibooking",
        "Production Summary & Inspection Requisition - WARN",
        "tbl_kesto_ibwarn",
        "seq;dseq",
        {{"season", "Season", G::Edit},
         {"custpo", "Warn PO", G::Edit},
         {"cstyle", "Style No", G::ReadOnly},
         {"acol", "Color", G::ReadOnly},
         {"qty", "Order Qty", G::ReadOnly},
         {"sqty", "Plan Ship Qty", G::ReadOnly},
         {"acdt", "AC Date", G::Edit},
         {"shpm", "Ship Mode", G::ReadOnly},
         {"shpto", "Ship To", G::Edit},
         {"bardt", "Bulk Fabric / Trim Arrival Date", G::Edit},
         {"fardt", "Foam Arrival Date", G::Edit},
         {"cstdt", "Star Cut / Knit Date", G::Edit},
         {"cendt", "End Cut / Knit Date", G::Edit},
         {"rptdt", "Output as of Report Date", G::Edit},
         {"sstdt", "Start Sew/Link Date", G::Edit},
         {"sendt", "End Sew/Link Date", G::Edit},
         {"rpt1dt", "Output as of Report Date", G::Edit},
         {"wstdt", "Start Wash Date", G::Edit},
         {"wendt", "End Wash Date", G::Edit},
         {"rpt2dt", "Output as of Report Date", G::Edit},
         {"pstdt", "Start Pack Date", G::Edit},
         {"pendt", "End Pack Date", G::Edit},
         {"rpt3dt", "Output as of Report Date", G::Edit},
         {"inno", "No of 1st / 2nd / 3rd", G::Edit},
         {"indt", "OPA Insp Date", G::Edit},
         {"in1dt", "In-line Date", G::Edit},
         {"inrst", "Inspection Result", G::Edit},
         {"in1no", "No of 1st / 2nd /3rd", G::Edit},
         {"findt", "Final Date", G::Edit},
         {"in1rst", "Inspection Result", G::Edit},
         {"topdt", "Top Sample Approval Date", G::Edit}},
        true,
        &ibooking_sql::sql("warnSheet"),
        14,
        "yy-MM-dd",
        {{"A", "season", C::Text, "Season"},          {"B", "custpo", C::Text, "PO"},
         {"C", "cstyle", C::Text, "Style"},           {"D", "acol", C::Text, "Color"},
         {"E", "qty", C::QtyOrBlank, "Order Qty"},    {"F", "sqty", C::Qty, "Plan Ship Qty"},
         {"G", "acdt", C::Date, "AC Date"},           {"H", "shpm", C::Text, "Ship Mode"},
         {"I", "shpto", C::Text, "Ship To"},          {"J", "bardt", C::Date, "Bulk Fabric / Trim Arrival"},
         {"K", "fardt", C::Date, "Foam Cup Arrival"}, {"L", "cstdt", C::Date, "Start Cut"},
         {"M", "cendt", C::Date, "End Cut"},          {"N", "rptdt", C::Date, "Cut Output Date"},
         {"O", "sstdt", C::Date, "Start Sew"},        {"P", "sendt", C::Date, "End Sew"},
         {"Q", "rpt1dt", C::Date, "Sew Output Date"}, {"R", "wstdt", C::Date, "Start Wash"},
         {"S", "wendt", C::Date, "End Wash"},         {"T", "rpt2dt", C::Date, "Wash Output Date"},
         {"U", "pstdt", C::Date, "Start Pack"},       {"V", "pendt", C::Date, "End Pack"},
         {"W", "rpt3dt", C::Date, "Pack Output Date"}, {"X", "inno", C::Text, "In-line No"},
         {"Y", "indt", C::Date, "OPA Insp Date"},     {"Z", "in1dt", C::Date, "In-line Date"},
         {"AA", "inrst", C::Text, "In-line Result"},  {"AB", "in1no", C::Text, "Final No"},
         {"AC", "findt", C::Date, "Final Date"},      {"AD", "in1rst", C::Text, "Final Result"},
         {"AE", "topdt", C::Date, "Top Sample Approval"}},
        false,
        "ppReport1",
        "PRODUCTION SUMMARY & INSPECTION REQUISITION",
        true,
        {{"season", 12, nullptr, false, "Season"},
         {"custpo", 13, nullptr, false, "PO"},
         {"cstyle", 13, nullptr, false, "Style"},
         {"acol", 7, nullptr, false, "Color"},
         {"qty", 9, "#,0", true, "Order\nQty"},
         {"sqty", 9, "#,0", true, "Plan Ship\nQty"},
         {"acdt", 10, "yy-MM-dd", false, "AC\nDate"},
         {"shpm", 8, nullptr, false, "Ship\nMode"},
         {"shpto", 9, nullptr, false, "Ship\nTo"},
         {"bardt", 7, "MM-dd", false, "Fabric/\nTrim"},
         {"fardt", 7, "MM-dd", false, "Foam\nCup"},
         {"cstdt", 7, "MM-dd", false, "Cut\nStart"},
         {"cendt", 7, "MM-dd", false, "Cut\nEnd"},
         {"rptdt", 7, "MM-dd", false, "Cut\nas of"},
         {"sstdt", 7, "MM-dd", false, "Sew\nStart"},
         {"sendt", 7, "MM-dd", false, "Sew\nEnd"},
         {"rpt1dt", 7, "MM-dd", false, "Sew\nas of"},
         {"wstdt", 7, "MM-dd", false, "Wash\nStart"},
         {"wendt", 7, "MM-dd", false, "Wash\nEnd"},
         {"rpt2dt", 7, "MM-dd", false, "Wash\nas of"},
         {"pstdt", 7, "MM-dd", false, "Pack\nStart"},
         {"pendt", 7, "MM-dd", false, "Pack\nEnd"},
         {"rpt3dt", 7, "MM-dd", false, "Pack\nas of"},
         {"inno", 6, nullptr, false, "In-line\nNo"},
         {"indt", 7, "MM-dd", false, "OPA\nInsp"},
         {"in1dt", 7, "MM-dd", false, "In-line\nDate"},
         {"inrst", 9, nullptr, false, "In-line\nResult"},
         {"in1no", 6, nullptr, false, "Final\nNo"},
         {"findt", 7, "MM-dd", false, "Final\nDate"},
         {"in1rst", 9, nullptr, false, "Final\nResult"},
         {"topdt", 7, "MM-dd", false, "Top\nSample"}},
        "dseq",
        "ibooking/warn_texts",
        "Division: 24\n"
        "Vendor: Merovan Apparel Co.      To: QA Dept      Attn: Quality Team      Frm: Shipping Desk      CC: Merchandising\n"
        "Factory Name: Merovan Sewing Plant      Factory Contact: Plant Office      Tel#: 000-0000-0000      "
        "Fax#: 000-0000-0001\n"
        "Factory Address: 1 Example Road, Example Town      Country of origin: China\n"
        "OPA Factory:       OPA Factory Contact:       OPA Address: ",
        "ibooking/warn_note",
        "1) 6000 pcs or above - 2 in-line inspection (21 days and 14 days prior to AC date)\n"
        "2) 5999 pcs or below - 1 in-line inspection (14 days prior to AC date)\n"
        "3) Final inspection 2 days prior to AC date\n"
        "4) Factory must have complete garments for in-line inspection",
        "Standard inspection requirement",
    };
    return l;
}

Tfrmwarn_ibooking::Tfrmwarn_ibooking(QWidget* parent) : BookingForm(layout(), WarnBookingWrite(), parent)
{
    // The base constructor has already put the notice texts into headerRow, so the date lands to
    // their right. The stretch comes last and keeps them all packed to the left.
    headerRow->addWidget(new QLabel(QStringLiteral("Submission Date: "), this));
    DateEdit1 = new DateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    // The form opens without a date, and until one is entered the report prints the caption with
    // nothing after it.
    DateEdit1->clear();
    headerRow->addWidget(DateEdit1);
    headerRow->addStretch();
    // At this point body holds the header row at index 0 and the buttons at index 1. Inserting at
    // 1 puts the grid between them, and the stretch factor gives it the spare height.
    body->insertWidget(1, makeGrid(QStringLiteral("DBGridEh1")), 1);
}

// buildReport creates a label from this pair and reserves its line in the header. setLabel later
// looks it up by name, so submit001 has to be the same here and in fillLabels.
QList<QPair<QString, QString>> Tfrmwarn_ibooking::headerLabels() const
{
    return {{QStringLiteral("submit001"), QStringLiteral("Date of submission: ")}};
}

// Runs before each preview, because the report is built once and kept while the date can change in
// between. The date prints as the edit box shows it, not in the layout's date format.
void Tfrmwarn_ibooking::fillLabels()
{
    setLabel(QStringLiteral("submit001"),
             QStringLiteral("Date of submission: ")
                 + (DateEdit1->isEmpty() ? QString() : DateEdit1->text()));
}
