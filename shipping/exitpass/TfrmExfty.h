#pragma once
// Goods exit passes: TfrmExfty edits and prints one pass (its number also as
// a Code 39 barcode); Tfrmexfty_enquery lists every pass and exports them.
#include "platform/ui/forms.h"

#include <QList>
#include <QString>
#include <utility>

class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;
class QCheckBox;
class QLineEdit;
class Report;

class TfrmExfty : public TForm {
    Q_OBJECT
public:
    explicit TfrmExfty(QWidget* parent = nullptr);

    QLineEdit* edt1 = nullptr;    // number (read-only)
    DateEdit* _edt2 = nullptr;    // shipping date
    QLineEdit* edt2 = nullptr;    // truck
    QLineEdit* edt3 = nullptr;    // cartons
    QLineEdit* edt4 = nullptr;    // tail cartons
    QLineEdit* edt5 = nullptr;    // packing counter
    QLineEdit* edt6 = nullptr;    // general-affairs counter
    QLineEdit* edt7 = nullptr;    // security
    QLineEdit* Edt8 = nullptr;    // gross weight
    QLineEdit* Edt9 = nullptr;    // net-net weight
    QLineEdit* Edt10 = nullptr;   // driver's sign-off
    DateEdit* DtEdit1 = nullptr;  // driver's date
    QCheckBox* CheckBox1 = nullptr;
    Report* ppReport1 = nullptr;

    void BitBtn1Click();   // 打印
    void SpeedButton1Click();
    // Fills the boxes from a pass row.
    void loadPass(ClientDataSet& pass);

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
};

class Tfrmexfty_enquery : public TForm {
    Q_OBJECT
public:
    explicit Tfrmexfty_enquery(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void BitBtn1Click();   // Export

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<TfrmExfty> frmExfty;
extern FormVar<Tfrmexfty_enquery> frmexfty_enquery;

// The number after the highest one: "EX" and seven digits; "EX0010001" first.
QString NextExitPassNumber(const QString& highest);
// The pass key of advices: plant, "-" and number of each, joined by ",".
QString ExitPassKey(const QList<std::pair<QString, QString>>& advices);
// Finds the pass of the key or numbers and inserts a new one, and shows it.
TfrmExfty* IssueExitPass(const QString& key);
