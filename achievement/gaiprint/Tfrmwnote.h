#pragma once
// "Factory Manager - Operations' Notepad": the remark of one workshop and day
// in one scheme. The opener opens Query1 on the day's tbl_wksremarks row.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class DBMemo;
namespace Ui { class Tfrmwnote; }

class Tfrmwnote : public TForm {
    Q_OBJECT
public:
    explicit Tfrmwnote(QWidget* parent = nullptr);
    ~Tfrmwnote() override;

    ClientDataSet* Query1;
    DataSource* DataSource1;
    DBMemo* DBMemo1;

    void BitBtn1Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost();
    Ui::Tfrmwnote* ui;
};

extern FormVar<Tfrmwnote> frmwnote;
