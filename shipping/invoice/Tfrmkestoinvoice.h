#pragma once
// Commercial invoices of the shipping-advice lines: the standard form (ZEZO,
// DORU, DIRI, QVCP, ZIRI and any other customer) and the ZORO form (ZORO,
// TAIL, DAXO, ELLO) with its manufacturing invoice. Both edit one header of
// tbl_kesto_inv and its lines in tbl_kesto_inv1; every write binds its values.
#include "platform/ui/forms.h"
#include "shipping/invoice/invoicelayouts.h"

#include <QString>

namespace Ui { class Tfrmkestoinvoice; }
class ClientDataSet;
class DataGrid;
class DataSource;
class DBEdit;
class DBMemo;
class DBDateEdit;
class QCheckBox;
class QLineEdit;
class Report;

// The invoice's words: "SAY TOTAL USD ONE THOUSAND ... AND CENTS FIFTY ONLY***".
QString InvoiceAmountWords(double total, const QString& currency);
// "TWENTY-FIVE (25) CARTONS ONLY***".
QString InvoiceCartonWords(qint64 cartons);
// The maker's name and office address printed at the top of the invoices (settings).
QString InvoiceCompanyName();
QString InvoiceCompanyAddress();

class KestoInvoiceForm : public TForm {
    Q_OBJECT
public:
    KestoInvoiceForm(QWidget* parent, bool zoro);
    ~KestoInvoiceForm() override;
    Ui::Tfrmkestoinvoice* ui;

    ClientDataSet* Query1 = nullptr;   // header
    ClientDataSet* Query2 = nullptr;   // lines
    ClientDataSet* Query3 = nullptr;   // reads and procedure calls
    ClientDataSet* Query4 = nullptr;   // totals
    ClientDataSet* Query5 = nullptr;   // printed items
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    DBEdit* DBEdit2 = nullptr;         // invoice number; double click amends it
    DataGrid* DBGridEh1 = nullptr;
    QCheckBox* pgfooter = nullptr;
    QLineEdit* mpEdit = nullptr;       // manufacture cost % (ZORO form)
    Report* ppReport1 = nullptr;       // the form's own layout, made by each print
    bool zoro() const { return zoro_; }

    // Opens the invoice of a plant (header and lines).
    void load(const QString& plant, const QString& inv);
    QString plant() const;
    QString inv() const;

    void BitBtn1Click();       // Save
    void BitBtn2Click();       // Preview
    void BitBtn3Click();       // Manufacturing Invoice
    void BitBtn5Click();       // Copy from
    void SpeedButton1Click();  // customer information
    void DBEdit2DblClick();    // amend the invoice number
    // Text dialog on the current line's column (spmarks, styledes, remarks).
    void openTextDialog(const QString& field, const QString& caption, bool picker);
    // Re-reads the lines under the header's current number.
    void reloadLines();
    // After a copy: the header's and the lines' stored values again.
    void reloadAll();

    bool printsManufacturing() const { return manufacturing_; }

protected:
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Query1AfterOpen();
    void Query1AfterPost();
    bool renameInvoice(const QString& old, const QString& fresh);
    void Query2AfterPost();
    void QueryQtyChange();
    void print(bool manufacturing);
    bool zoro_;
    InvoicePrintSetup ownSetup_;       // read by the own report while it prints
    bool manufacturing_ = false;
    bool computing_ = false;
};

class Tfrmkestoinvoice : public KestoInvoiceForm {
    Q_OBJECT
public:
    explicit Tfrmkestoinvoice(QWidget* parent = nullptr);
};

class Tfrmkestoinvoice_ZORO : public KestoInvoiceForm {
    Q_OBJECT
public:
    explicit Tfrmkestoinvoice_ZORO(QWidget* parent = nullptr);
};

extern FormVar<Tfrmkestoinvoice> frmkestoinvoice;
extern FormVar<Tfrmkestoinvoice_ZORO> frmkestoinvoice_ZORO;

// The invoice button of an advice line: generates the invoice of the line's
// number for the notice's customer and opens it in the customer's form
// (none for a customer without one). Does nothing without a number. Returns
// why no form opened (empty when one did).
QString OpenAdviceLineInvoice(const QString& plant, const QString& inv, const QString& kesto);
