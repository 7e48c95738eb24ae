#pragma once
// Weekly sewing plan and control sheet of one plant for one week of the
// planning board: the main sheet, its three attachments (default and current
// versions) and the week note printed under the sheet.
#include "platform/ui/forms.h"

#include <QDate>
#include <QDateTime>

class ClientDataSet;
class DataPipeline;
class DataSource;
class MemoryPipeline;
class Report;
namespace Ui { class Tfrmweeklysewingdata; }

// The board's boxes the plan reads: plant, workshop, line and the period.
struct WeekPlanBoard {
    QString plant, workshop, line;
    QDate first, last;
};

class Tfrmweeklysewingdata : public TForm {
    Q_OBJECT
public:
    explicit Tfrmweeklysewingdata(QWidget* parent = nullptr);
    ~Tfrmweeklysewingdata() override;
    Ui::Tfrmweeklysewingdata* ui;

    ClientDataSet* ClientDataSet1 = nullptr;   // report rows
    ClientDataSet* ClientDataSet2 = nullptr;   // scratch queries
    ClientDataSet* ClientDataSet3 = nullptr;   // new week note
    ClientDataSet* ClientDataSet4 = nullptr;   // RWO against QN quantity list
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    DataPipeline* ppDBPipeline2 = nullptr;
    MemoryPipeline* listPipeline = nullptr;    // the list's entries, three to a line
    Report* ppReport1 = nullptr;               // main sheet
    Report* ppReport2 = nullptr;               // attachment 1
    Report* ppReport3 = nullptr;               // attachment 2, default
    Report* ppReport4 = nullptr;               // attachment 3, default
    Report* ppReport5 = nullptr;               // attachment 2, current
    Report* ppReport6 = nullptr;               // attachment 3, current

    // What the board sets before showing: the week number and its boxes.
    void setWeek(const QString& weekNo, const WeekPlanBoard& board);
    // The board's boxes now: those of the open board, else those taken at opening.
    WeekPlanBoard boardValues() const;

    void BitBtn1Click();                       // 預覽
    void printweeklysewingdata1(const QDateTime& tm);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void saveNote();
    void buildReports();
    void setHeader(int k, const QString& title);
    void fillList();
    WeekPlanBoard taken_;

public:
    // Set while printing: today's week and the plant, workshop and stamp of
    // the report row printed last (the footers' scope).
    QString todayWeek_;
    QString rowPlant_, rowShop_;
    QDateTime rowTm_;
};

extern FormVar<Tfrmweeklysewingdata> frmweeklysewingdata;

namespace WeekPlan {
// The board's Preview for one week: opens the plan with the week number.
void open(const QString& weekNo, const WeekPlanBoard& board);
// SQL condition on tplant for a plant box text: a plant, a group expanded,
// every plant for "ALL" or nothing; `alias` prefixes the column.
QString plantCondition(const QString& plant, const QString& alias = QString());
}
