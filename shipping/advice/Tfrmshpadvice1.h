#pragma once
// Shipping Advice: one advice's header (notepad, customs declaration and
// vehicle numbers, exchange rate) and its lines, one per shipped packing line.
// The shipped and customs figures, currency, price, rate and invoice of a line
// are typed in the grid and written when the line is posted.
#include "platform/ui/forms.h"
#include "shipping/advice/markorder.h"

#include <QHash>

namespace Ui { class Tfrmshpadvice1; }
class AdoQuery;
class ClientDataSet;
class DataGrid;
class QCheckBox;
class Report;
class DataSource;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class Tfrmshpadvice1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmshpadvice1(QWidget* parent = nullptr);
    ~Tfrmshpadvice1() override;
    Ui::Tfrmshpadvice1* ui;

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    QLabel* Label2 = nullptr;      // plant (hidden)
    QLineEdit* Edit1 = nullptr;    // advice number; a change loads the advice
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit2 = nullptr;    // Customs Declaration #
    QLineEdit* Edit3 = nullptr;    // Vehicle Number
    QLineEdit* cEdit1 = nullptr;   // Ex. Rate (manually update)
    DataGrid* DBGridEh1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // Show Clr Code
    QCheckBox* CheckBox2 = nullptr;   // Hide Price && Value
    QCheckBox* CheckBox3 = nullptr;   // This Month
    ClientDataSet* Query2 = nullptr;  // the merged rows of the print
    ClientDataSet* Query3 = nullptr;  // export rows
    AdoQuery* ADOQuery1 = nullptr;    // pre-shipping summary per contract item
    AdoQuery* ADOQuery2 = nullptr;    // its sums per contract
    AdoQuery* ADOQuery3 = nullptr;    // supplement / declaration elements
    Report* ppReport1 = nullptr;      // the advice print
    Report* ppReport2 = nullptr;      // the pre-shipping advice
    // Benchmarks: the exchange rate read from the printed row instead of the advice's lines.
    bool rateFromRow = false;

    void Edit1Change();
    void BitBtn1Click();       // Save
    void BitBtn9Click();       // Confirm
    void BitBtn7Click();       // Signature
    void BitBtn6Click();       // Notification
    void SpeedButton1Click();  // the enquiry of the advice's week
    void BitBtn2Click();       // AddNew
    void BitBtn3Click();       // Delete
    void DBGridEh1Columns2EditButtonClick();   // the line's invoice
    void BitBtn4Click();       // Preview
    void BitBtn10Click();      // Pre-shipping Advice
    void BitBtn5Click();       // Export
    void BitBtn11Click();      // Export declare elements
    // The four export-customs columns editable or read-only.
    void setCustomsEditable(bool on);
    // The customs contract, item and price of each work order onto its lines.
    void updcontractno(const QString& plant, const QString& number);
    // Loads plant and number (the callers' Label2 / Edit1).
    void load(const QString& plant, const QString& number);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildAdvicePrint();
    void buildPreShippingPrint();
    void queryuprcchange();
    void Query1AfterPost();
    QString plant() const;
    QString number() const;
    bool computing_ = false;
    QHash<int, QString> rates_;        // printed rate text per item number
    QString signer_;
    MarkOrder marks_;
};

extern FormVar<Tfrmshpadvice1> frmshpadvice1;

// Opens (or reuses) the advice form on plant and number and shows it.
Tfrmshpadvice1* OpenShippingAdvice(const QString& plant, const QString& number);
