#pragma once
// Current Line Calendar: the line days as they really are, with planned and
// unplanned off-line hours by reason code and the CU losses they make.
#include "masterdata/linecalendar/TLineCalForm.h"

namespace Ui { class Tfrmcurrcal; }
class QMenu;
class TsiLang;

class Tfrmcurrcal : public TLineCalForm {
    Q_OBJECT
public:
    explicit Tfrmcurrcal(QWidget* parent = nullptr);
    ~Tfrmcurrcal() override;

    Ui::Tfrmcurrcal* ui;
    ClientDataSet* ClientDataSet1;   // lists, averages and procedure calls
    QMenu* PopupMenu1;
    TsiLang* siLang1;

    void SpeedButton1Click() override;   // "OK"
    void SpeedButton2Click();            // hidden "OK" of the daily-report hub
    void ComboBox2Enter();
    void ComboBox3Enter();
    void week52AfterOpen();
    void ModifyCalendar1Click();         // F12
    void Set1Click();                    // Ctrl+Alt+A "Non Production Planning"
    void Export1Click();                 // Ctrl+Alt+F10
    void BitBtn5Click();                 // "CU Analysis"
    // The dialogs of the off-line hours.
    void DBGridEh1Columns16EditButtonClick();   // lsect: stoppage codes
    void DBGridEh1Columns24EditButtonClick();   // def_td: regular time, default
    void DBGridEh1Columns26EditButtonClick();   // arr_td: plan
    void DBGridEh1Columns28EditButtonClick();   // cur_td: actual
    void DBGridEh1DblClick();                   // arr_khe: special section notepad
    // The weighted CU losses of the period in the W/Ave footers.
    void showAverages();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void comboEntered(QComboBox* combo) override;
    const WriteDescription& rowWrite() const override { return currentDayWrite(); }
    void afterSave() override { showAverages(); }

private:
    void buildGrid();
};

extern FormVar<Tfrmcurrcal> frmcurrcal;
