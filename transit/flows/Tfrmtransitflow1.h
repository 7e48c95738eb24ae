#pragma once
// The breakdown of one entry date of a flow run: per size line up to five
// rounds of the flow's first stage and five of its second dated that day,
// with their totals, and its print (A4 portrait). Opened by a flow grid's
// date title; caption, header and completion footers come from that grid.
#include "platform/ui/forms.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;
class TransitFlowGrid;
namespace Ui { class Tfrmtransitflow1; }

class Tfrmtransitflow1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmtransitflow1(QWidget* parent = nullptr);
    ~Tfrmtransitflow1() override;
    Ui::Tfrmtransitflow1* ui;

    ClientDataSet* Query1;   // the breakdown rows
    ClientDataSet* Query2;   // the header row
    ClientDataSet* Query3;   // the QN
    DataSource* DataSource1;
    Report* ppReport2 = nullptr;

    void setOpener(TransitFlowGrid* grid) { opener_ = grid; }
    // The flow of the caption "Flow n - Breakdown" (0 when none).
    int flow() const;
    QStringList stageNames() const;

    void BitBtn1Click();   // Preview
    void ppHeaderBand2BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand1BeforePrint();

protected:
    void FormShow() override;

private:
    void buildGrid();
    void buildReport();
    void readHeader();
    QPointer<TransitFlowGrid> opener_;
    DataPipeline* ppDBPipeline1 = nullptr;
};

extern FormVar<Tfrmtransitflow1> frmtransitflow1;
