#pragma once
// Transit of one RWO by size through every stage, and the dialog of its
// dated entries of T3 (cPacked), ex-factory and invoiced quantities.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;
class Field;
class QLabel;
class QPushButton;
class QTimeEdit;
class UpperComboBox;

class Tfrmrwotrans : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmrwotrans(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // tbl_rtrs1 of the RWO
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void DBGridEh1Columns6EditButtonClick();   // cPacked
    void DBGridEh1Columns7EditButtonClick();   // T3
    void DBGridEh1Columns8EditButtonClick();   // Ex-fty
    void DBGridEh1Columns9EditButtonClick();   // Invoiced

protected:
    void FormClose(CloseAction& action) override;

private:
    void openEntries(int view);
};

class Tfrmtrans_rwo : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmtrans_rwo(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // tbl_rtrs2 of the RWO and type
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    DateEdit* DateEdit1 = nullptr;
    QTimeEdit* TimeEdit1 = nullptr;
    UpperComboBox* Edit1 = nullptr;    // notice number
    UpperComboBox* Edit2 = nullptr;    // manifest number
    QLabel* lblcs = nullptr;           // the current entry
    QLabel* Label5 = nullptr;          // "Edit" / "Save"
    QLabel* ltype = nullptr;           // the transit type

    // Prepares and loads the rows of the RWO row's type and shows entry 1.
    void opentransrwo(const QString& plant, const QString& jno, const QString& job, const QString& rwo,
                      const QString& type);
    int entry() const;                 // 1 to 10, from lblcs
    void BitBtn1Click();   // Prior
    void BitBtn2Click();   // Zoda
    void BitBtn3Click();   // Save

protected:
    void FormCloseQuery(bool& canClose) override;
    void FormClose(CloseAction& action) override;

private:
    void QueryChange(Field& f);
    void Query1AfterPost();
    void showEntry(int n);
    QVariantList keyOf() const;

    bool reverting_ = false;
};

extern FormVar<Tfrmrwotrans> frmrwotrans;
extern FormVar<Tfrmtrans_rwo> frmtrans_rwo;
