#pragma once
// Quantity enquiry of a project: per RWO, colour (and size) the RWO quantity,
// the notices it went on with their quantities, ex-factory, differences and
// write-off figures; and the transit notes of the project's QNs.
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataGrid;
class DataSource;
class RadioGroup;
class UpperEdit;

class Tfrmkestoqty_enq : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestoqty_enq(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    UpperEdit* Edit1 = nullptr;   // project
    UpperEdit* Edit2 = nullptr;   // colour
    UpperEdit* Edit3 = nullptr;   // work order
    RadioGroup* xh1 = nullptr;    // Detail / Summary

    void Edit1Enter();            // Enter in any of the three edits
    void xh1Click();
    void BitBtn1Click();          // Export
    void BitBtn2Click();          // Notepad

protected:
    void FormClose(CloseAction& action) override;

private:
    void read();
    QDateTime stamp_;
};

class Tfrmenqnotepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmenqnotepad(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmkestoqty_enq> frmkestoqty_enq;
extern FormVar<Tfrmenqnotepad> frmenqnotepad;
