#pragma once
// Shipping Advice - Kesto manifest selection: the manifests of a plant, year
// and week. New mode starts a new advice from the marked manifests (after the
// actual ex-fty date dialog) or opens the enquiry; add mode puts the marked
// manifests on the advice the advice form shows.
#include "platform/ui/forms.h"
#include "shipping/advice/markorder.h"

#include <QDate>
#include <functional>

class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinEdit;
class UpperComboBox;

class Tfrmshpadvice : public TForm {
    Q_OBJECT
public:
    explicit Tfrmshpadvice(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    UpperComboBox* ComboBox1 = nullptr;
    SpinEdit* yEdit1 = nullptr;
    SpinEdit* wEdit1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    QPushButton* BitBtn1 = nullptr;   // New Shipping Advice
    QPushButton* BitBtn2 = nullptr;   // Existed Shipping Advice
    QPushButton* BitBtn3 = nullptr;   // Close (new mode)
    QPushButton* BitBtn4 = nullptr;   // Select Manifests
    QPushButton* BitBtn5 = nullptr;   // Close (add mode)

    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    // Creates the advice of the marked manifests; returns its number (empty when none).
    QString newshipadvice(const QString& category, const QDate& exfty, const QDate& transit);
    // New mode (from the selection hub) or add mode (from the advice form).
    void setAddMode(bool add);
    // "Shipping Advice" of the selection hub: new mode on its plant, year and
    // week, the new advice allowed by the user's right.
    void startFromHub(const QString& plant, int year, int week);
    // Plant, year and week, each reloading the list.
    void setFilters(const QString& plant, int year, int week);

protected:
    void FormClose(CloseAction& action) override;

private:
    // The marked manifests (seq, seq1) in marking order.
    QList<std::pair<int, int>> marked();
    MarkOrder marks_;
    bool loading_ = false;
};

// Shipping Advice - Actual Ex-fty Date: the actual ex-fty date of a new advice
// (date mode) or the document number of the customs export (number mode).
class Tfrmshpexfty : public TForm {
    Q_OBJECT
public:
    explicit Tfrmshpexfty(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    DateEdit* DateEdit1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;   // Submit

    void setDateMode(std::function<void(const QDate&)> submit);
    void setNumberMode(const QString& caption, std::function<void(const QString&)> submit);
    void BitBtn1Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    std::function<void(const QDate&)> onDate_;
    std::function<void(const QString&)> onNumber_;
};

extern FormVar<Tfrmshpadvice> frmshpadvice;
extern FormVar<Tfrmshpexfty> frmshpexfty;

// "Shipping Advice" of the selection hub: new mode, the hub's plant, year and week.
void OpenManifestSelection(const QString& plant, int year, int week);
// The advice number of plant, year and week for sequence `seq`: the suffix is
// 01 for the first advice and seq + 1 after it.
QString ShippingAdviceNumber(const QString& plant, int year, int week, int seq);
