#pragma once
// Transit Flow Balancing Report: the front-stage transit of each RWO line of
// a project (tbl_newtransit, made by sp_gen_newtransit) and the manual
// transit entries of the current line (tbl_newtransit1), whose sums by type
// replace the line's cutting, molding, mold cut and PP quantities.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui {
class Tfrmtransitbalancing;
}

class Tfrmtransitbalancing : public TForm {
    Q_OBJECT
public:
    explicit Tfrmtransitbalancing(QWidget* parent = nullptr);
    ~Tfrmtransitbalancing() override;
    Ui::Tfrmtransitbalancing* ui;
    ClientDataSet* Query1;   // the project's RWO lines
    ClientDataSet* Query2;   // the current line's entries
    DataSource* DataSource1;
    DataSource* DataSource2;

public slots:
    void BitBtn1Click();   // OK
    void BitBtn2Click();   // Add
    void BitBtn3Click();   // Delete
    void BitBtn4Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterScroll();
    void Query2NewRecord();
    void Query2AfterPost();
    void lineSums();
    bool entryIsNew_ = false;
};

extern FormVar<Tfrmtransitbalancing> frmtransitbalancing;

// The four front-stage totals of a line's entries: each type's sum counts
// when the type is exactly "Cutting", "Molding", "Mold Cut" or "PP".
struct FrontStageSums {
    int cut = 0, mold = 0, mcut = 0, pp = 0;
    void add(const QString& type, int qty);
};
