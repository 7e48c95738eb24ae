#pragma once
// Line Profile Print: criteria for the Line Profile Summary of the lines.
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/forms.h"
#include "platform/data/sqltext.h"

#include <QDate>
#include <utility>

namespace Ui { class Tfrmscxdy; }

class Tfrmscxdy : public TForm {
    Q_OBJECT
public:
    explicit Tfrmscxdy(QWidget* parent = nullptr);
    ~Tfrmscxdy() override;

    Ui::Tfrmscxdy* ui;
    ClientDataSet* Query1;           // the lines of the report
    ClientDataSet* Query2;           // pick lists and closing counts
    DataSource* DataSource1;
    DataPipeline* ppBDEPipeline1;
    Report* ppReport1;
    Report* ppReport2 = nullptr;     // weekly capacity (hidden option opt2)

    void BitBtn1Click();             // Preview
    void BitBtn2Click();             // Exit
    void ppDetailBand1BeforePrint();
    void ppSummaryBand2BeforePrint();
    int optionIndex() const;         // xh1: 0 All, 1 Active, 2 Inactive

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
    void buildCapacityReport();
    void previewCapacity();
    void chartCapacity();
    std::pair<QDate, QDate> period() const;
    SqlCriteria criteria() const;        // the criteria fragments in order
};

extern FormVar<Tfrmscxdy> frmscxdy;

// Opens the dialog (or brings it forward) as the Line Profile's Preview does on its first page.
Tfrmscxdy* OpenLineProfilePrintDialog();
