#pragma once
// Sample export declarations on the maker database: the lines of one document
// number, picked from the sample contracts, with the declared quantity and
// total price computed from what is typed; the list of document numbers.
#include "platform/ui/forms.h"

class AdoQuery;
class DataGrid;
class DataSource;
class QComboBox;
class QLineEdit;

class Tfrmsmpl_export : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsmpl_export(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;        // document number
    AdoQuery* AdoDataSet1 = nullptr;
    AdoQuery* AdoDataSet2 = nullptr;   // the export rows
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    // Loads the declaration of the number in Edit1 (Enter in the box).
    void loadDeclaration();
    void SpeedButton1Click();   // enquiry
    void BitBtn1Click();        // pick from a contract
    void BitBtn2Click();        // save
    void BitBtn3Click();        // export
    void BitBtn5Click();        // delete
private:
    void calc_ttlpx();
    void quantityChanged();
    void weightChanged();
    bool computing_ = false;
};

class Tfrmchoose_contract : public TForm {
    Q_OBJECT
public:
    explicit Tfrmchoose_contract(QWidget* parent = nullptr);
    QComboBox* ComboBox1 = nullptr;
    AdoQuery* ADOQuery1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    void ComboBox1Change();
    void BitBtn1Click();   // OK: the current contract line onto the declaration
    void BitBtn3Click();   // save the contract line
protected:
    void FormShow() override;
};

class Tfrmsmpl_export_enquery : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsmpl_export_enquery(QWidget* parent = nullptr);
    AdoQuery* ADOQuery1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    void BitBtn1Click();   // OK
protected:
    void FormShow() override;
};

extern FormVar<Tfrmsmpl_export> frmsmpl_export;
extern FormVar<Tfrmchoose_contract> frmchoose_contract;
extern FormVar<Tfrmsmpl_export_enquery> frmsmpl_export_enquery;

// The sample declaration form, maximised.
Tfrmsmpl_export* OpenSampleDeclaration();
