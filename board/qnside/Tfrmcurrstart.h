#pragma once
// Current Factory Start Date for RWO: the start-date history of the board's
// current RWO colour and its material standby; each change sets the QN's
// current factory start date and its day difference on the board row.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

class WriteDescription;
// tbl_rwofdt: a colour's start date and its reason (the colour's keys on insert only).
const WriteDescription& startDateWrite();

namespace Ui { class Tfrmcurrstart; }
class ClientDataSet;
class DataSource;

class Tfrmcurrstart : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmcurrstart(QWidget* parent = nullptr);
    ~Tfrmcurrstart() override;
    Ui::Tfrmcurrstart* ui;
    ClientDataSet* Query1 = nullptr;          // the colour's rows (loaded by the opener)
    ClientDataSet* ClientDataSet1 = nullptr;
    DataSource* DataSource1 = nullptr;

    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Save

protected:
    void FormClose(CloseAction& action) override;
    void qnBound() override;

private:
    void Query1NewRecord();
    void Query1AfterPost();
};

extern FormVar<Tfrmcurrstart> frmcurrstart;
