#pragma once
// Workshop calendar (wk52_ws): a workshop's default and revised sections,
// CU loss and workforce deployment per day. Opened in two modes that differ
// in the caption and the four deployment columns (the opener sets both).
#include "platform/ui/forms.h"

#include <QDate>

class ClientDataSet;
class DataSource;
class TsiLang;
class WriteDescription;
namespace Ui { class Tfrmwscalendar; }

// How a workshop day is written.
const WriteDescription& workshopDayWrite();

class Tfrmwscalendar : public TForm {
    Q_OBJECT
public:
    explicit Tfrmwscalendar(QWidget* parent = nullptr);
    ~Tfrmwscalendar() override;
    Ui::Tfrmwscalendar* ui;
    ClientDataSet* Query1;   // the loaded days
    ClientDataSet* Query2;   // workshop list, missing days, scratch
    DataSource* DataSource1;
    TsiLang* siLang1;

    // The period of a load: from today, to 31 December of this year when empty.
    QDate periodFrom() const;
    QDate periodTo() const;

public slots:
    void ComboBox2Enter();   // fills the workshop list
    void SpeedButton1Click();  // load
    void BitBtn1Click();       // save

public:
    void Query1AfterOpen();
    void Query1AfterPost();
    void sectionChange();
    void deploymentChange();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildGrid();
};

extern FormVar<Tfrmwscalendar> frmwscalendar;
