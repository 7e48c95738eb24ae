// The Customer Profile's "SHV by Cust Style(s)": the customer's style lines
// by brand, category and style, printed on the profile's own ppReport6.
#include "masterdata/customer/Tfrmcustomer.h"

#include "masterdata/customer/sah/sah_sql.h"
#include "masterdata/customer/sah/sahreport.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

// Creates ROQuery1, Query7 and Query11 to Query14 on the first call and returns the same report
// later. Other prints of the profile call it just to have these datasets, so it must run before
// any of them is used.
sah::StyleReport* Tfrmcustomer::shvReport()
{
    if (shvReport_)
        return shvReport_;
    ROQuery1 = FormKit::dataSet(this, "ROQuery1");
    const sah::StyleData data = sah::styleDatasets(this, Query3, Query10);
    Query7 = data.lines;
    Query11 = data.byBrand;
    Query12 = data.byCode;
    Query13 = data.byCat;
    Query14 = data.byCust;
    // Both callbacks read the profile when the report asks, so one report object follows later
    // changes of the inputs and of sahmode.
    shvReport_ = new sah::StyleReport(this, sah::Layout::Profile, data, [this] { return sah::inputsOf(this); },
                                      [this] { return sahmode; });
    return shvReport_;
}

// Runs the work-table procedures, opens the summaries and the lines, then prints. Incomplete
// inputs end it before anything is executed.
void Tfrmcustomer::SHVbyCustStyles1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // Set before printing because the report reads it through its callback; BitBtn2Click sets "0"
    // instead.
    sahmode = QStringLiteral("1");
    const sah::Inputs in = sah::inputsOf(this);
    if (!in.complete())
        return;
    sah::StyleReport* r = shvReport();
    const QVariantList args{in.from, in.to, in.plant(), in.cust};
    ROQuery1->ExecuteWith(sah_sql::sql("runAll"), args);
    ROQuery1->ExecuteWith(sah_sql::sql("runSku"), {in.from, in.to, in.cust, in.plant()});
    Query10->OpenWith(sah_sql::sql("skuSummary"));
    Query11->OpenWith(sah_sql::sql("profileByBrand"), args);
    Query14->OpenWith(sah_sql::sql("byCust"), args);
    Query12->OpenWith(sah_sql::sql("byCode"), args);
    Query13->OpenWith(sah_sql::sql("byCat"), args);
    Query7->OpenWith(sah_sql::sql("profileLines"), {in.cust, in.tag()});
    // A first line with a null customer is treated like an empty result, and nothing is printed.
    if (Query7->IsEmpty() || Query7->FieldByName(QStringLiteral("cust"))->IsNull())
        return;
    sah::setHeading(*r, in, QStringLiteral(" / Product Category & Style dependent "));
    r->component<ReportLabel>(QStringLiteral("ppLabel185"))->Caption = QStringLiteral("Name / Style#");
    r->report()->Print();
}
