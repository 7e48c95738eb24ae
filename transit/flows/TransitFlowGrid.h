#pragma once
// The transit flow grids of the QN summary: one flow run of a QN, size line
// by size line and entry date by entry date, with the stage totals and the
// flow differences. Tfrmtransitflow shows two stages per date, Tfrmtransitflow2
// three (the flows holding AQL). The flow is read from the caption the summary
// gives; each date column is titled date | round numbers | stage. Clicking a
// date's title opens the breakdown of that date; Preview prints the run's
// sheet through the summary.
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>
#include <QStringList>

class ClientDataSet;
class DataSource;
class GridColumn;
namespace Ui { class TransitFlowGrid; }

class TransitFlowGrid : public TForm {
    Q_OBJECT
public:
    TransitFlowGrid(int stages, QWidget* parent);
    ~TransitFlowGrid() override;
    Ui::TransitFlowGrid* ui;

    ClientDataSet* Query1;   // the run's rows
    ClientDataSet* Query2;   // the run's header row
    ClientDataSet* Query3;   // the breakdown procedure
    DataSource* DataSource1;

    int stages() const { return stages_; }
    // The flow of the caption ("Flow 1" ... "Flow 4"), 0 for another caption.
    int flow() const;
    // The stage names of the flow, first to last.
    QStringList stageNames() const;
    QStringList packNamed(QStringList titles) const;

    void retitle();                                  // titles and date columns of the run
    void DBGridEh1TitleClick(GridColumn& column);    // breakdown of a date
    void BitBtn1Click();                             // Preview

protected:
    void FormShow() override;

private:
    void buildGrid();
    void bindHeader();
    const int stages_;
};

class Tfrmtransitflow : public TransitFlowGrid {
    Q_OBJECT
public:
    explicit Tfrmtransitflow(QWidget* parent = nullptr) : TransitFlowGrid(2, parent) {}
};

class Tfrmtransitflow2 : public TransitFlowGrid {
    Q_OBJECT
public:
    explicit Tfrmtransitflow2(QWidget* parent = nullptr) : TransitFlowGrid(3, parent) {}
};

extern FormVar<Tfrmtransitflow> frmtransitflow;
extern FormVar<Tfrmtransitflow2> frmtransitflow2;

// The date of a date column's title ("yy/MM/dd|..."), invalid when it is none.
QDate FlowTitleDate(const QString& title);
