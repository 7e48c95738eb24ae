#pragma once
// dWF Deploy Board: each workshop's direct workforce of one factory and day,
// made by the maker database's procedure and edited in place through the ADO
// link (every posted row is written back by its key).
#include "platform/ui/forms.h"

class AdoQuery;
class DataSource;
namespace Ui { class TfrmdWFDeployBoard; }

class TfrmdWFDeployBoard : public TForm {
    Q_OBJECT
public:
    explicit TfrmdWFDeployBoard(QWidget* parent = nullptr);
    ~TfrmdWFDeployBoard() override;
    Ui::TfrmdWFDeployBoard* ui;
    AdoQuery* ADOQuery1;     // the procedure
    AdoQuery* ADODataSet1;   // the board's rows
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // OK
    void BitBtn2Click();   // Export
    void BitBtn3Click();   // Save

public:
    void ADODataSet1AfterOpen();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<TfrmdWFDeployBoard> frmdWFDeployBoard;
