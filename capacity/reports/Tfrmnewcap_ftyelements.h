#pragma once
// Elements for Factory Capacity Planning: for a period and a style class the
// server fills the elements per plant, customer and product code under the
// form's run stamp; ppReport1 lists them per plant with SAH-weighted averages,
// ppReport2 compares the plants' operator performance.
#include "platform/ui/forms.h"

#include <QColor>
#include <QDateTime>

namespace Ui { class Tfrmnewcap_ftyelements; }
class ClientDataSet;
class DataPipeline;
class Report;
class ReportDBCalc;

class Tfrmnewcap_ftyelements : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_ftyelements(QWidget* parent = nullptr);
    ~Tfrmnewcap_ftyelements() override;
    Ui::Tfrmnewcap_ftyelements* ui;

    ClientDataSet* Query1 = nullptr;   // report rows
    ClientDataSet* Query2 = nullptr;   // the run, the week count, the averages
    DataPipeline* ppDBPipeline1 = nullptr;
    Report* ppReport1 = nullptr;       // elements per plant
    Report* ppReport2 = nullptr;       // plant comparison
    QDateTime runStamp;                // the last report command's run

    void BitBtn1Click();
    void BitBtn2Click();
    void ppDetailBand1BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand1BeforePrint();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void run(bool comparison);
    void buildElementsReport();
    void buildComparisonReport();
    ReportDBCalc* ttlsah001 = nullptr;
};

extern FormVar<Tfrmnewcap_ftyelements> frmnewcap_ftyelements;

// Colour of a workforce difference: red above 2, blue below -2, green otherwise.
QColor WorkforceDiffColour(double bwf);
