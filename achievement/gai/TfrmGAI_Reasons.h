#pragma once
// "Cause list for GAI below index": the action log's picking list of causes,
// "850GAI" (a QN-day's cause rows with the day's GAI class) or "915GAI" (a
// QN-week's cause rows). Each posted row is written back; OK writes the class
// and refreshes the action log.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class QCheckBox;
class QLabel;
class QWidget;
namespace Ui { class TfrmGAI_Reasons; }

class TfrmGAI_Reasons : public TForm {
    Q_OBJECT
public:
    explicit TfrmGAI_Reasons(QWidget* parent = nullptr);
    ~TfrmGAI_Reasons() override;

    ClientDataSet* Query4;   // 850 cause rows
    ClientDataSet* Query1;   // 915 cause rows
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataGrid* DBGridEh1;
    QLabel* Label1;          // "850GAI" or "915GAI"
    QWidget* pnlStatus;
    QCheckBox *chkb01, *chkb02, *chkb03, *chkb04;

    // The status panel: shown in the 850 mode with the class of the action log's day.
    void loadStatus();
    void BitBtn1Click();     // OK

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    Ui::TfrmGAI_Reasons* ui;
    ClientDataSet* work_;
};

extern FormVar<TfrmGAI_Reasons> frmGAI_Reasons;
