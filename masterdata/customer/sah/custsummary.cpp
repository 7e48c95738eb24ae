// The Customer Profile's SAH prints of the Size Ratio page: "SAH" (the
// all-customer summary, or a customer's sales-people report), "SAH with
// Style #" (every customer's sales-people summary, or with a customer the
// style list) and "SAH + GAI%".
#include "masterdata/customer/Tfrmcustomer.h"

#include "masterdata/customer/sah/Tfrmcuststyleshv.h"
#include "masterdata/customer/sah/Tfrmcuststyleshv1.h"
#include "masterdata/customer/sah/Tfrmshvplusgai.h"
#include "masterdata/customer/sah/sah_sql.h"
#include "masterdata/customer/sah/sahsummary.h"
#include "platform/ui/messages.h"

// Shares Query7, Query10 and Query3 with the style report, so each print has to open them anew.
// Query3 fills two roles of the summary, where the GAI form passes two separate datasets.
sah::SummaryReport* Tfrmcustomer::summaryReport()
{
    if (!summaryReport_) {
        shvReport();   // Query7 and ROQuery1 serve both reports
        summaryReport_ = new sah::SummaryReport(this, sah::SummaryReport::Sah, Query7, Query10, Query3, Query3);
    }
    return summaryReport_;
}

// Takes one of two ways: without a customer the summary of all customers runs on the profile's own
// datasets; with one, the sales people report runs on the shared form.
void Tfrmcustomer::BitBtn2Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    sahmode = QStringLiteral("0");
    const sah::Inputs in = sah::inputsOf(this);
    // Tested before complete(), so the summary also runs when complete() would refuse the inputs.
    if (in.cust.isEmpty()) {
        sah::SummaryReport* r = summaryReport();
        r->run(ROQuery1, in);
        return;
    }
    if (!in.complete())
        return;
    // Called for its side effect: it creates ROQuery1, which the two runs below need.
    shvReport();
    const QVariantList args{in.from, in.to, in.plant(), in.cust};
    ROQuery1->ExecuteWith(sah_sql::sql("runSalesAll"), args);
    ROQuery1->ExecuteWith(sah_sql::sql("runSku"), {in.from, in.to, in.cust, in.plant()});
    Tfrmcuststyleshv1* f = sah::salesReportForm();
    f->Query10->OpenWith(sah_sql::sql("skuSummary"));
    f->Query11->OpenWith(sah_sql::sql("salesByBrand"), args);
    f->Query14->OpenWith(sah_sql::sql("salesByCust"), args);
    f->Query12->OpenWith(sah_sql::sql("salesByCode"), args);
    f->Query13->OpenWith(sah_sql::sql("salesByCat01"), args);
    // The lines come from a procedure with the same four values as the summaries, while the style
    // list's sales print reads them from the work table by customer and tag.
    f->Query7->OpenWith(sah_sql::sql("salesLines"), args);
    if (f->Query7->IsEmpty() || f->Query7->FieldByName(QStringLiteral("cust"))->IsNull())
        return;
    sah::StyleReport* r = f->styleReport();
    sah::setHeading(*r, in, QStringLiteral(" / Product Category & Brand/Customer dependent "));
    // The form may still carry "Style# / Name" from a print of the style list, so the caption is
    // set each time.
    r->component<ReportLabel>(QStringLiteral("ppLabel185"))->Caption = QStringLiteral("Name");
    r->setLineGsdCaptions();
    f->ppReport6->Print();
}

sah::SalesSummaryReport* Tfrmcustomer::salesSummaryReport()
{
    if (!salesSummaryReport_) {
        // Without this call Query12 to Query14 could still be unset when they are handed to the
        // report.
        shvReport();   // ROQuery1 and Query12 … Query14 serve both reports
        salesSummaryReport_ = new sah::SalesSummaryReport(this, Query12, Query13, Query14);
    }
    return salesSummaryReport_;
}

// With a customer the style list opens and the user prints from there; without one the summary
// runs at once, with default dates standing in for missing ones.
void Tfrmcustomer::BitBtn8Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const sah::Inputs in = sah::inputsOf(this);
    if (!in.cust.isEmpty()) {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        OpenForm(frmcuststyleshv, o);
        return;
    }
    sah::SalesSummaryReport* r = salesSummaryReport();
    r->run(ROQuery1, in.fromOrDefault(), in.toOrDefault(), in.plant());
}

// This print covers all customers, so it does nothing when a customer is entered.
void Tfrmcustomer::BitBtn10Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const sah::Inputs in = sah::inputsOf(this);
    if (!in.cust.isEmpty())
        return;
    // Makes sure ROQuery1 exists; it runs the statements, while the rows go to the datasets of the
    // GAI form.
    shvReport();
    sah::gaiReportForm()->summaryReport()->run(ROQuery1, in);
}
