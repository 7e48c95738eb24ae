#pragma once
// Shipping Advice  - Enquiry: the advices of a plant, year and week. OK opens
// the current advice refreshed; the advice can be renamed, deleted and given
// its actual dates; the marked advices get their goods exit pass or their
// customs-declaration export.
#include "platform/ui/forms.h"
#include "shipping/advice/markorder.h"

#include <optional>

class AdoQuery;
class ClientDataSet;
class DataGrid;
class DataSource;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SpinEdit;
class UpperComboBox;

class Tfrmshpadvice2 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmshpadvice2(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    UpperComboBox* ComboBox1 = nullptr;
    SpinEdit* yEdit1 = nullptr;
    SpinEdit* wEdit1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    QCheckBox* chk01 = nullptr;   // 合併款號
    QCheckBox* chk02 = nullptr;   // 使用FOB單價%
    QLineEdit* Edit1 = nullptr;   // the FOB percent in force
    QCheckBox* chk03 = nullptr;   // 附帶樣板報關單
    UpperComboBox* ComboBox2 = nullptr;
    AdoQuery* ADOQuery2 = nullptr;     // the customs export's rows
    DataSource* DataSource2 = nullptr;
    DataGrid* cxGrid1 = nullptr;       // hidden; what the customs export writes

    void ComboBox1Change();
    void BitBtn1Click();    // OK
    void BitBtn2Click();    // Change Shipping Advice #
    void BitBtn3Click();    // Delete
    void BitBtn4Click();    // Save
    void BitBtn6Click();    // 出口報關單
    void BitBtn7Click();    // 貨物出門條
    void BitBtn9Click();    // 設定每個客戶FOB單價%
    void BitBtn10Click();   // 導出貨期資料
    // The customs declaration of the marked advices under a document number,
    // by the check boxes' procedure, written where the save dialog says.
    void exportshpno(const QString& document);
    void ComboBox2Enter();
    // Plant, year and week, reloading the list.
    void setFilters(const QString& plant, int year, int week);
    // The buttons and grid the user's right allows (Existed Shipping Advice).
    void setRightsState(bool on);
    // The marked advices in marking order: (plant, number).
    QList<std::pair<QString, QString>> markedAdvices();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost();
    MarkOrder marks_;
    bool loading_ = false;
};

extern FormVar<Tfrmshpadvice2> frmshpadvice2;

// Opens the enquiry on plant, year and week; with a rights state the four
// guarded buttons and the grid follow it, otherwise they keep theirs.
Tfrmshpadvice2* OpenAdviceEnquiry(const QString& plant, int year, int week, std::optional<bool> rightsState);
