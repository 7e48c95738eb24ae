#pragma once
// The invoice forms' side dialogs: the customer's standing invoice details,
// copying an earlier invoice, one long text of a line, and the plant's
// shipping-mark texts.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class DBMemo;
class KestoInvoiceForm;
class QLabel;
class QToolButton;

class Tfrmcust_inv : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcust_inv(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    void BitBtn1Click();   // Save
private:
    void Query1AfterPost();
};

class Tfrmcpyinv : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcpyinv(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query3 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    QLabel* Label1 = nullptr;   // "ZEZO": the standard form; "ZORO": the ZORO form
    void BitBtn1Click();        // OK
};

class Tfrmkestoinv_description : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestoinv_description(QWidget* parent = nullptr);
    DBMemo* DBMemo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    KestoInvoiceForm* invoice = nullptr;
    void BitBtn1Click();        // OK
    void SpeedButton1Click();   // the shipping-mark picker
};

class Tfrmetam_shipmarks : public TForm {
    Q_OBJECT
public:
    explicit Tfrmetam_shipmarks(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    void BitBtn1Click();        // OK
protected:
    void FormShow() override;
};

extern FormVar<Tfrmcust_inv> frmcust_inv;
extern FormVar<Tfrmcpyinv> frmcpyinv;
extern FormVar<Tfrmkestoinv_description> frmkestoinv_description;
extern FormVar<Tfrmetam_shipmarks> frmetam_shipmarks;

void OpenCustomerInvoiceInfo(const QString& cust, const QString& plant);
void OpenCopyInvoice(KestoInvoiceForm* target, const QString& cust, const QString& plant);
// field: "SPMARKS", "STYLEDES" or "REMARKS" of the target's current line.
void OpenInvoiceTextDialog(KestoInvoiceForm* invoice, const QString& field, const QString& caption, bool picker);
