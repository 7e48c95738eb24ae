#pragma once
// Default Line Work Calendar: the default section hours of each line day.
#include "masterdata/linecalendar/TLineCalForm.h"

namespace Ui { class Tfrmcalendar; }
class QMenu;

class Tfrmcalendar : public TLineCalForm {
    Q_OBJECT
public:
    explicit Tfrmcalendar(QWidget* parent = nullptr);
    ~Tfrmcalendar() override;

    Ui::Tfrmcalendar* ui;
    ClientDataSet* Query1;   // lists and the server procedure
    QMenu* PopupMenu1;

    void SpeedButton1Click() override;   // "OK"
    void SpeedButton2Click();            // hidden "OK" of the daily-report hub
    void ComboBox3Enter();
    void week52AfterOpen();
    void BitBtn1Click();                 // the notepad

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void comboEntered(QComboBox* combo) override;
    const WriteDescription& rowWrite() const override { return defaultDayWrite(); }

private:
    void buildGrid();
    // The four shapes of "OK" by the dates given (alias "a." for the hub's).
    void openByDates(bool hub, bool mapKbt);
};

extern FormVar<Tfrmcalendar> frmcalendar;
