#pragma once
// Debit Note: the two debit notes of the request form's current request
// (first and second column sets), a supplier pick list, and the printed
// notes with the amount in words. The second note prints from Tfrmairrpt1.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataPipeline;
class DataSource;
class DBEdit;
class DBMemo;
class QLineEdit;
class Report;

class Tfrmdebitnote : public TForm {
    Q_OBJECT
public:
    explicit Tfrmdebitnote(QWidget* parent = nullptr);
    DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr;
    DBMemo *DBMemo1 = nullptr, *DBMemo2 = nullptr;
    QLineEdit* Edit1 = nullptr;   // Amount
    Report* ppReport1 = nullptr;  // the first note
    bool showsFirstNote() const;
    void BitBtn1Click();   // Prior
    void BitBtn2Click();   // Zoda
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Preview
    void DBEdit3Change();
    void SpeedButton1Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    void bindNote(bool second);
};

extern FormVar<Tfrmdebitnote> frmdebitnote;

class Tfrmsupsel : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsupsel(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    void BitBtn1Click();   // Choose

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmsupsel> frmsupsel;

// Holds the printed second note only.
class Tfrmairrpt1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmairrpt1(QWidget* parent = nullptr);
    Report* ppReport1 = nullptr;
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmairrpt1> frmairrpt1;

void registerDebitNoteForms();
