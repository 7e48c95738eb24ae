#pragma once
// The default sales projection: one customer's weeks of a factory and year,
// generated from the orders when the customer is chosen, corrected in the
// grid, confirmed, and printed by week or month, one customer or all side by side.
#include "capacity/oa/oaweekview.h"

class DataPipeline;
class Report;
class ReportBand;
class ReportLabel;
namespace Ui {
class Tfrmoaprojection;
}

class Tfrmoaprojection : public OaWeekView {
    Q_OBJECT
public:
    explicit Tfrmoaprojection(QWidget* parent = nullptr);
    ~Tfrmoaprojection() override;
    Ui::Tfrmoaprojection* ui;
    ClientDataSet* Query3;      // procedure runs and the slot row
    ClientDataSet* Query4;      // the periods of a "by customer" run
    ClientDataSet* Query5;      // the month rows of a run
    ClientDataSet* ROQuery1;    // generation and confirmation
    Report* ppReport1 = nullptr;
    Report* ppReport2 = nullptr;
    QDateTime runStamp;         // the last print run

public slots:
    void TreeView1Change() override;
    void BitBtn2Click();        // Confirm
    void BitBtn3Click();        // Preview
    void BitBtn4Click();        // ALL - by Customer

protected:
    const SqlText& customerRows() const override;
    const SqlText& allRows() const override;
    const WriteDescription& rowWrite() const override;

private:
    void show_data1();
    void buildReport1();
    void buildReport2();
    ReportLabel* label1(const char* name) const;
    ReportLabel* label2(const char* name) const;
    DataPipeline* pipe1 = nullptr;
};

extern FormVar<Tfrmoaprojection> frmoaprojection;

namespace oa {
// The update of tbl_cap_oa by seq, and those of the bookings by plant and seq.
const WriteDescription& projectionWrite();
const WriteDescription& confirmedBookingWrite();
const WriteDescription& internalBookingWrite();
}
