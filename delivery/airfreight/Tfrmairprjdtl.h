#pragma once
// Project Detail: the costed project lines of the request (made by
// sp_kesto_genairdtl); the user adjusts the chargeable weight, the other and
// sea charges and the supplier, and each line's total follows.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;

class Tfrmairprjdtl : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmairprjdtl(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterOpen();
    void Query1OCHARGEChange();
    void Query1AfterPost();
};

extern FormVar<Tfrmairprjdtl> frmairprjdtl;

// Reason Code and Explanation: the ship-mode change reasons, kept here and
// handed to the open request by "Choose".
class Report;
class Tfrmairreason : public TForm {
    Q_OBJECT
public:
    explicit Tfrmairreason(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    Report* ppReport1 = nullptr;
    void BitBtn1Click();   // AddNew
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Choose
    void BitBtn5Click();   // Preview

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void Query1NewRecord();
    void Query1AfterPost();
};

extern FormVar<Tfrmairreason> frmairreason;
