// The Customer Profile's label size ratio print: "Preview" of the Size Ratio
// page opens the print window, whose "Preview" prints ppReport5.
#include "masterdata/customer/Tfrmcustomer.h"

#include "masterdata/customer/Tfrmcustprint.h"
#include "masterdata/customer/customer_sql.h"
#include "masterdata/customer/sah/sah_sql.h"
#include "masterdata/customer/sah/sahreport.h"
#include "masterdata/customer/sizeratioreport.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "ui_Tfrmcustprint.h"

#include <QApplication>

// Fills the print window while it is still hidden: it is opened with ShowAs::None, its customer
// list is built from Query3, and f->show() comes last, so the user first sees it complete and
// preset.
void Tfrmcustomer::BitBtn1Click()
{
    WaitCursor wait(CursorKind::HourGlass);
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    Tfrmcustprint* f = OpenForm(frmcustprint, o);
    Query3->OpenWith(customer_sql::sql("printCustomers"));
    f->ui->ComboBox1->clear();
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        f->ui->ComboBox1->addItem(Query3->FieldByName(QStringLiteral("cust"))->AsString());
        // Lets pending paint and input events through while a long customer list loads.
        QApplication::processEvents();
    }
    Query3->Close();
    f->ui->ComboBox1->model()->sort(0);
    // Set after filling and sorting, because a combo box selects its first item when that is added
    // to an empty list; an earlier preset would be overwritten.
    f->ui->ComboBox1->setEditText(sah::inputsOf(this).cust);
    f->show();
}

// Builds the report on first use and returns the same object afterwards. Query4 and Query8 come
// into being here too, so code that opens Query4 must call this first, as printSizeRatio does.
customer::SizeRatioReport* Tfrmcustomer::sizeRatioReport()
{
    if (!sizeRatioReport_) {
        Query4 = FormKit::dataSet(this, "Query4");
        Query8 = FormKit::dataSet(this, "Query8");
        // The callback looks at frmcustprint each time it is called, not once at creation, and
        // answers false while that variable is empty.
        sizeRatioReport_ = new customer::SizeRatioReport(this, Query4, Query8, Query10, [] {
            return frmcustprint && frmcustprint->onlyRatio();
        });
    }
    return sizeRatioReport_;
}

// Runs the three statements before opening Query10 and Query4, which the report holds, and prints
// last. Query3 serves as the statement runner and is free again by the time of Print.
void Tfrmcustomer::printSizeRatio(const QString& cust, const QString& style, bool onlyRatio)
{
    customer::SizeRatioReport* r = sizeRatioReport();
    const sah::Inputs in = sah::inputsOf(this);
    const QDate from = in.fromOrDefault();
    const QDate to = in.toOrDefault();
    Query3->ExecuteWith(customer_sql::sql("sizeRatioRun"), {from, to, in.factory, cust, style});
    Query3->ExecuteWith(customer_sql::sql("sizeCaptions"), {cust});
    // The customer comes before the factory here, the reverse of sizeRatioRun above; the values
    // are bound by position.
    Query3->ExecuteWith(customer_sql::sql("sizeSku"), {from, to, cust, in.factory});
    Query10->OpenWith(sah_sql::sql("skuSummary"));
    Query3->OpenWith(customer_sql::sql("custCountry"), {cust});
    // A customer without a country row prints with an empty country instead of stopping the
    // report.
    const QString country = Query3->IsEmpty() ? QString() : Query3->FieldByName(QStringLiteral("addr"))->AsString();
    Query3->Close();
    Query4->OpenWith(customer_sql::sql("sizeRatioLines"));
    // Without a style the heading is the customer alone; with one, the style caption and the style
    // follow it.
    const QString who = style.isEmpty() ? cust : cust + QStringLiteral("        Quorin Style #: ") + style;
    r->setRun(who, QStringLiteral("Delivery date from: ") + in.fromText + QStringLiteral(" to: ") + in.toText, country,
              in.factory, onlyRatio);
    r->report()->Print();
}
