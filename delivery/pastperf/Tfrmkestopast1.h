#pragma once
// Kesto Past Performance Analysis Report, customer by customer (never shown;
// the past-performance hub fills and prints it): each customer on new pages
// with its notices graded, a sub-total from the server, the customer's total
// with grade and percentages, two hold-quantity ledgers and the remarks.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class Tfrmkestopast1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestopast1(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the notice rows of the run
    ClientDataSet* Query2 = nullptr;   // the server's sums of the customer that ends
    ClientDataSet* Query3 = nullptr;   // scratch
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    DataPipeline* ppDBPipeline2 = nullptr;
    Report* ppReport1 = nullptr;

    // f001 and w001 set, the week footer hidden.
    void setHeader(const QString& factory, const QString& period);

private:
    void build();
    void ppGroupFooterBand2BeforePrint();
    void ppGroupFooterBand3BeforePrint();
};

extern FormVar<Tfrmkestopast1> frmkestopast1;
