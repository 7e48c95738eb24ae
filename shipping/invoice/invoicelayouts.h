#pragma once
// The printed invoice in each customer's layout. One builder makes every
// layout (standard, DORU, DIRI, ZEZO, ZORO); the report-only forms of DORU,
// DIRI and ZEZO hold their own datasets and report and are never shown.
#include "platform/ui/forms.h"

#include <QString>

class ClientDataSet;
class Report;
class KestoInvoiceForm;

enum class InvoiceLayout { Standard, Qvcp, Doru, Diri, Zezo, Zoro };

// What a print needs besides its rows.
struct InvoicePrintSetup {
    QString plant, inv;
    bool footer = false;          // the invoice marks at the end
    bool manufacturing = false;   // ZORO: the manufacturing invoice
    double factor = 1.0;          // ZORO: mp / 100 on the manufacturing invoice
    bool assortment = false;      // ZEZO: the assortment form
    KestoInvoiceForm* invoice = nullptr;   // the header row on screen (Query1)
};

// Builds the layout's report over `items` (the print query's rows); `lists`
// and `totals` are the layout's read datasets. `setup` is read at print time.
Report* BuildInvoiceReport(QObject* owner, InvoiceLayout layout, ClientDataSet* items, ClientDataSet* lists,
                           ClientDataSet* totals, const InvoicePrintSetup* setup);

// The layout a customer's invoice prints in from the standard form.
InvoiceLayout InvoiceLayoutOf(const QString& cust);

// Opens `items` on the layout's print query; false when the invoice has no line.
bool OpenInvoiceItems(ClientDataSet& items, InvoiceLayout layout, const InvoicePrintSetup& setup);

class InvoiceLayoutForm : public TForm {
    Q_OBJECT
public:
    InvoiceLayoutForm(QWidget* parent, InvoiceLayout layout);
    ClientDataSet* Query3 = nullptr;
    ClientDataSet* Query4 = nullptr;
    ClientDataSet* Query5 = nullptr;
    Report* ppReport1 = nullptr;
    InvoicePrintSetup setup;
    InvoiceLayout layout() const { return layout_; }
    // Opens the items and prints; nothing when the invoice has no line.
    void printInvoice(const InvoicePrintSetup& s);
private:
    InvoiceLayout layout_;
};

class Tfrmkestoinvoice_doru : public InvoiceLayoutForm {
    Q_OBJECT
public:
    explicit Tfrmkestoinvoice_doru(QWidget* parent = nullptr) : InvoiceLayoutForm(parent, InvoiceLayout::Doru) {}
};
class Tfrmkestoinvoice_diri : public InvoiceLayoutForm {
    Q_OBJECT
public:
    explicit Tfrmkestoinvoice_diri(QWidget* parent = nullptr) : InvoiceLayoutForm(parent, InvoiceLayout::Diri) {}
};
class Tfrmkestoinvoice_zezo : public InvoiceLayoutForm {
    Q_OBJECT
public:
    explicit Tfrmkestoinvoice_zezo(QWidget* parent = nullptr) : InvoiceLayoutForm(parent, InvoiceLayout::Zezo) {}
};

extern FormVar<Tfrmkestoinvoice_doru> frmkestoinvoice_doru;
extern FormVar<Tfrmkestoinvoice_diri> frmkestoinvoice_diri;
extern FormVar<Tfrmkestoinvoice_zezo> frmkestoinvoice_zezo;
