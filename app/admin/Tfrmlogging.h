#pragma once
// "Logging Enquiry": the usage log of the last seven days.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class QAction;
class QMenu;
namespace Ui { class Tfrmlogging; }

class Tfrmlogging : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlogging(QWidget* parent = nullptr);
    ~Tfrmlogging() override;

    Ui::Tfrmlogging* ui;
    ClientDataSet* ClientDataSet1;
    ClientDataSet* ClientDataSet2;
    DataSource* DataSource1;
    QMenu* PopupMenu1;
    QAction* Refresh1;     // hidden item, F5

public slots:
    void FormShowHandler();    // also "Refresh"
    void BitBtn1Click();       // Preview: no action
    void BitBtn2Click();       // Exit

protected:
    void FormShow() override;
};

extern FormVar<Tfrmlogging> frmlogging;
