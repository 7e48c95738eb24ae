#pragma once
// SO split by RWO: one WO of a sales-order line and colour divided into dated
// parts, and the selection of the line.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui {
class Tfrmsosplit;
class Tfrmsoselection;
}

class Tfrmsosplit : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsosplit(QWidget* parent = nullptr);
    ~Tfrmsosplit() override;
    Ui::Tfrmsosplit* ui;
    ClientDataSet* Query1;      // the parts of the chosen line
    ClientDataSet* Query2;      // the next key, the delete
    DataSource* DataSource1;
public slots:
    void SpeedButton1Click();   // the selection
    void BitBtn1Click();        // AddNew
    void BitBtn2Click();        // Delete
    void BitBtn3Click();        // Save
};

class Tfrmsoselection : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsoselection(QWidget* parent = nullptr);
    ~Tfrmsoselection() override;
    Ui::Tfrmsoselection* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
public slots:
    void listLines();           // every change of customer, project or SO
    void BitBtn1Click();        // Choose
};

extern FormVar<Tfrmsosplit> frmsosplit;
extern FormVar<Tfrmsoselection> frmsoselection;
