#pragma once
// The GAI periodic summary: per day or month and factory the GAI figures of
// the sewing workshops from the maker's summary procedures (their copy of the
// live ledger rows refreshed first), coloured against the index, exported and
// printed; monthly runs of CN and GX print the ranking of the lines.
#include "platform/ui/forms.h"

#include <QDateTime>

class AdoQuery;
class DataSource;
class Report;
namespace Ui { class Tfrmgaisummary; }

// The colour rules of the grid and the print.
enum class GaiMark { None, Red, Green };
GaiMark GaiPercentMark(double dbl);
GaiMark ArrangementMark(double apbz);
GaiMark LineEffMark(double aplxl, double sjlxl);

class Tfrmgaisummary : public TForm {
    Q_OBJECT
public:
    explicit Tfrmgaisummary(QWidget* parent = nullptr);
    ~Tfrmgaisummary() override;
    Ui::Tfrmgaisummary* ui;

    AdoQuery* ADOQuery1;       // the summary rows
    AdoQuery* ADOQuery2;       // the ranking of the run
    DataSource* DataSource1;
    Report* ppReport1;
    QDateTime runStamp() const { return tm_; }

    void BitBtn1Click();       // 確定
    void BitBtn2Click();       // 導出Excel
    void BitBtn3Click();       // 預覽

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildReport();
    void detailBeforePrint();
    void rankingBeforePrint();
    QDateTime tm_;
};

extern FormVar<Tfrmgaisummary> frmgaisummary;
