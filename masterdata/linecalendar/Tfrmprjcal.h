#pragma once
// Adjusted Default Line Work Calendar: the default section hours of a period
// adjusted, and a factory-calendar option applied to the lines (F11).
#include "masterdata/linecalendar/TLineCalForm.h"

namespace Ui { class Tfrmprjcal; }
class QMenu;

class Tfrmprjcal : public TLineCalForm {
    Q_OBJECT
public:
    explicit Tfrmprjcal(QWidget* parent = nullptr);
    ~Tfrmprjcal() override;

    Ui::Tfrmprjcal* ui;
    ClientDataSet* Query1;   // lists and the server procedure
    QMenu* PopupMenu1;

    void SpeedButton1Click() override;   // "OK"
    void ComboBox3Enter();
    void week52AfterOpen();
    void ModifyCalendar1Click();         // F11: a factory-calendar option

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void comboEntered(QComboBox* combo) override;
    const WriteDescription& rowWrite() const override { return defaultDayWrite(); }

private:
    void buildGrid();
};

extern FormVar<Tfrmprjcal> frmprjcal;
