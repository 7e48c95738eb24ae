/*
 * Four ways to open the customer profile, all through OpenRegistered under the one name
 * "Tfrmcustomer". They differ in owner, in the last open option and in the callback that loads the
 * form. In the callbacks Query1 takes the size ratios and Query2 the cycle times, and the page
 * shown is set after loading.
 */
#include "masterdata/customer/customeropen.h"

#include "masterdata/customer/Tfrmcustomer.h"
#include "masterdata/customer/customer_sql.h"
#include "platform/data/clientdataset.h"
#include "ui_Tfrmcustomer.h"

// The one opener that limits the cycle times to act=1, and it loads no size ratios itself.
TForm* OpenCustomerProfile()
{
    return OpenRegistered<Tfrmcustomer>(QStringLiteral("Tfrmcustomer"),
                                        OpenOptions{FormOwner::Application, ShowAs::Maximized, {}, true, true},
                                        [](Tfrmcustomer& f) {
                                            f.Query2->OpenWith(customer_sql::sql("exftyActive"));
                                            f.ui->PageControl1->setCurrentIndex(0);
                                        });
}

namespace {
// Every size ratio and every cycle time, on the first page.
void loadEveryRow(Tfrmcustomer& f)
{
    f.Query1->OpenWith(customer_sql::sql("sizeRatios"));
    f.Query2->OpenWith(customer_sql::sql("exftyAll"));
    f.ui->PageControl1->setCurrentIndex(0);
}
} // namespace

TForm* OpenCustomerProfileAllRows()
{
    return OpenRegistered<Tfrmcustomer>(QStringLiteral("Tfrmcustomer"),
                                        OpenOptions{FormOwner::None, ShowAs::Maximized, {}, true, false},
                                        [](Tfrmcustomer& f) {
                                            // Apart from the missing owner, this is the only
                                            // difference from OpenCustomerProfileEveryRow, which
                                            // leaves the form style alone.
                                            f.setFormStyle(FormStyle::Normal);
                                            loadEveryRow(f);
                                        });
}

TForm* OpenCustomerProfilePage(CustomerPage page)
{
    // One flag picks the dataset, its text and the tabs together, so the page shown is the page
    // that was loaded.
    const bool cycle = page == CustomerPage::CycleTime;
    return OpenRegistered<Tfrmcustomer>(QStringLiteral("Tfrmcustomer"),
                                        OpenOptions{FormOwner::None, ShowAs::Maximized, {}, true, false},
                                        [cycle](Tfrmcustomer& f) {
                                            ClientDataSet& q = cycle ? *f.Query2 : *f.Query1;
                                            q.Close();
                                            // Neither text below has parameters, so values left
                                            // from an earlier filtered load are dropped first.
                                            q.params().Clear();
                                            q.OpenWith(cycle ? customer_sql::sql("exftyAll") : customer_sql::sql("sizeRatios"));
                                            QTabWidget* pages = f.ui->PageControl1;
                                            // Both tabs are set on each call, not just the hidden
                                            // one, so a form last used for the other page gets its
                                            // tab back. Other tabs are not touched.
                                            pages->setTabVisible(pages->indexOf(f.ui->TabSheet2), cycle);
                                            pages->setTabVisible(pages->indexOf(f.ui->TabSheet1), !cycle);
                                            pages->setCurrentWidget(cycle ? f.ui->TabSheet2 : f.ui->TabSheet1);
                                        });
}

TForm* OpenCustomerProfileEveryRow()
{
    return OpenRegistered<Tfrmcustomer>(QStringLiteral("Tfrmcustomer"),
                                        OpenOptions{FormOwner::Application, ShowAs::Maximized, {}, true, false},
                                        [](Tfrmcustomer& f) { loadEveryRow(f); });
}
