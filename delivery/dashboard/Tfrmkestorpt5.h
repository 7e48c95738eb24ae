#pragma once
// The weekly Kesto dashboard (never shown; only its report previews): one line
// per notice and manifest of a run of tbl_kesto_wksum with the flow colours,
// stage marks, stage code, difference, per cent and grade; the week's totals,
// count line, legend and factory notepad; the head-office notepad at the end.
#include "platform/ui/forms.h"

#include <QHash>
#include <QPair>
#include <QStringList>

#include <vector>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;
class ReportGroup;
class ReportLabel;

class Tfrmkestorpt5 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestorpt5(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the run's rows, in print order
    ClientDataSet* Query2 = nullptr;   // scratch
    DataSource* DataSource1 = nullptr;
    DataPipeline* ppBDEPipeline1 = nullptr;
    Report* ppReport1 = nullptr;

    // Plant CL: "CL" headings, the RX headings and the sewn SC, T2 RX and T2 SC
    // values hidden; any other plant: "SL" headings, all shown.
    void setSiteColumns(bool cl);
    // The week footer with the legend (the summarized dashboard only).
    void setLegendShown(bool on);
    // The run key the handlers read.
    QString runKey;

    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand6BeforePrint();
    void ppGroupFooterBand9BeforePrint();
    void ppSummaryBand2BeforePrint();

private:
    void build();
    QString notepad(bool factory);
    // Each run line's stage code and stage marks, read once per print.
    void loadLineLookups();
    std::vector<ReportLabel*> detailCells_;   // the line's cells, in kCells order
    QHash<int, QString> stages_;              // notice -> status
    QHash<QPair<int, int>, QStringList> marks_;  // notice, manifest -> stage marks
};

extern FormVar<Tfrmkestorpt5> frmkestorpt5;
