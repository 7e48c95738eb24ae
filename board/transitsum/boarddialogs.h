#pragma once
// The board's small transit dialogs: the GAI data export, the waiting-for-
// packing filter and the TP data export for SC.
#include "platform/ui/forms.h"

class ClientDataSet;
class QWidget;
namespace Ui {
class Tfrmexportgai;
class Tfrmwaitingforpacking;
class Tfrmtp4sc;
}

class Tfrmexportgai : public TForm {
    Q_OBJECT
public:
    explicit Tfrmexportgai(QWidget* parent = nullptr);
    ~Tfrmexportgai() override;
    Ui::Tfrmexportgai* ui;
    ClientDataSet* Query1 = nullptr;

    void BitBtn1Click();   // Export
    // Whether the export writes the 850 columns (the board's mode when opened).
    bool mode850() const { return spe_; }
    QString lastExport() const { return lastExport_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    bool spe_ = false;
    QString lastExport_;
};

class Tfrmwaitingforpacking : public TForm {
    Q_OBJECT
public:
    explicit Tfrmwaitingforpacking(QWidget* parent = nullptr);
    ~Tfrmwaitingforpacking() override;
    Ui::Tfrmwaitingforpacking* ui;

    void BitBtn1Click();   // OK

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

class Tfrmtp4sc : public TForm {
    Q_OBJECT
public:
    explicit Tfrmtp4sc(QWidget* parent = nullptr);
    ~Tfrmtp4sc() override;
    Ui::Tfrmtp4sc* ui;
    ClientDataSet* Query1 = nullptr;

    void BitBtn1Click();   // Export to Excel
    QString lastExport() const { return lastExport_; }

protected:
    void FormClose(CloseAction& action) override;

private:
    QString lastExport_;
};

extern FormVar<Tfrmexportgai> frmexportgai;
extern FormVar<Tfrmwaitingforpacking> frmwaitingforpacking;
extern FormVar<Tfrmtp4sc> frmtp4sc;
