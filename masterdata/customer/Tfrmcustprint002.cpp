/*
 * Holds the dataset and the page layout of the cycle-time print with terms and ports. The form
 * opens no data itself: the caller, previewformat1_1 of Tfrmcustomer, opens Query2 with its
 * filters, then calls ppReport2 and sets the customer name, title and visibility on the report it
 * gets back. The layout is laid once per report and reads its rows through DataSource2.
 */
#include "masterdata/customer/Tfrmcustprint002.h"

#include "masterdata/common/mdreport.h"
#include "masterdata/customer/custprint.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcustprint002> frmcustprint002;

Tfrmcustprint002::Tfrmcustprint002(QWidget* parent) : TForm(parent)
{
    // Created first, because the data source and through it the report are bound to this object.
    // Callers reopen it rather than replace it.
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
}

// "Customer Profile - Cycle Time": terms, ports and cycle times of each row;
// the customer line prints the first row's agent and terms.
Report* Tfrmcustprint002::ppReport2()
{
    bool fresh = false;
    Report* r = customer::cycleReport(this, QStringLiteral("ppReport2"), DataSource2,
                                      QStringLiteral("Customer Profile - Cycle Time"), 40, &fresh);
    // An existing report is handed back as it is, with the captions and visibility of its last
    // run; the caller has to set them again.
    if (!fresh)
        return r;
    ReportBand* h = r->Header();
    mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Customer "), 0, 14, 16);
    // Empty here; previewformat1_1 looks it up by name and writes the customer of the filter into
    // it.
    mdr::label(h, QStringLiteral("cust03"), QString(), 16, 14, 50);
    mdr::label(h, QStringLiteral("ppLabel3"), QStringLiteral("Agent "), 70, 14, 12);
    // Unlike cust03, this text and the three for etd, aetd and osp take their values from the
    // dataset. previewformat1_1 finds them by name to show or hide them, so a rename has to be
    // made there too.
    mdr::text(h, QStringLiteral("ppDBText16"), QStringLiteral("agt"), 82, 14, 40);
    mdr::label(h, QStringLiteral("ppLabel4"), QStringLiteral("Incoterms "), 126, 14, 16);
    mdr::text(h, QStringLiteral("ppDBText20"), QStringLiteral("etd"), 142, 14, 30);
    mdr::label(h, QStringLiteral("ppLabel5"), QStringLiteral("Payment Terms "), 0, 19, 22);
    mdr::text(h, QStringLiteral("ppDBText21"), QStringLiteral("aetd"), 22, 19, 100);
    mdr::label(h, QStringLiteral("ppLabel6"), QStringLiteral("Acceptable overship% "), 126, 19, 30);
    mdr::text(h, QStringLiteral("ppDBText5"), QStringLiteral("osp"), 156, 19, 30);
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    const char* n1 = "#,0.0;-#,0.0";
    // The third entry of each column is a field that the caller's query must deliver. The second,
    // which carries marks such as 1a in the total print, stays empty here.
    customer::layColumns(h, d, 25, 11,
                         {{"Fty", "", "tplant", 9, ""},
                          {"Div", "", "grp", 8, ""},
                          {"Cust's Proj Code", "", "pgrp", 13, ""},
                          {"Transit Dest. Code", "", "cust", 15, ""},
                          {"Brand Code", "", "lst2", 13, ""},
                          {"Brand Name", "", "lst2d", 26, ""},
                          {"Country", "", "addr", 13, ""},
                          {"Port of Loading", "", "portl", 14, ""},
                          {"Packing Method", "", "pmth", 13, ""},
                          {"Port of Discharge", "", "lport", 16, ""},
                          {"CWO Ex-fty Day", "", "exfwk", 12, ""},
                          {"CWO Ex-fty Time", "", "exftm", 12, ""},
                          {"Closing Day", "", "cjswk", 12, ""},
                          {"Closing Time", "", "cjssj", 12, ""},
                          {"Transit CT (Days)", "", "ttime", 11, n1},
                          {"Order Enquiry vs Confirm days", "", "ordday", 11, "#,0.0;-#,0.0;'N/A'"},
                          {"Total CT (Initial) Working days", "", "tct1", 12, n1},
                          {"Total CT (Initial) Calendar days", "", "tct2", 12, n1},
                          {"Total CT (Flow/Repeat) Working days", "", "tct1_r", 13, n1},
                          {"Total CT (Flow/Repeat) Calendar days", "", "tct2_r", 13, n1}});
    return r;
}

void Tfrmcustprint002::FormClose(CloseAction& action) { action = CloseAction::Free; }
