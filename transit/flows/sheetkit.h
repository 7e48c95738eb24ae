#pragma once
// Pieces shared by the printed flow sheets and transit summaries: labelled
// texts and cells, the QN identity lines and key-date block, the tick legend
// and the tip box, and the period texts of a stage.
#include "platform/report/report.h"
#include "transit/flows/qnidentity.h"

#include <QDate>
#include <QDateTime>
#include <memory>
#include <QString>
#include <span>
#include <utility>

class ClientDataSet;
class Field;

namespace sheetkit {

inline const QDate kZeroDate(1899, 12, 30);

// Two digits: 1 -> "01".
QString two(int k);
// 'yy/MM/dd' of a date later than the empty date, else empty.
QString shortDay(Field* f);

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                   double h = 4, double pt = 7, bool bold = false, TextAlign align = TextAlign::Left);
ReportDBText* field(ReportBand* b, const QString& name, const QString& fieldName, double x, double y, double w,
                    ReportPipeline* p, TextAlign align = TextAlign::Right);
ReportDBCalc* total(ReportBand* b, const QString& name, const QString& fieldName, double x, double y, double w,
                    ReportPipeline* p, ReportGroup* g);
ReportCheckBox* tick(ReportBand* b, const QString& name, const QString& fieldName, double x, double y,
                     ReportPipeline* p);
ReportSystemVariable* sysvar(ReportBand* b, const QString& name, ReportSystemVariable::VarKind k, double x,
                             double y, double w, const QString& format = QString());
// "Tick ", a ticked box, Represent "Complete", "/ Blank ", an empty box, Represent "Incomplete".
void legend(ReportBand* b, double x, double y);
// "TIP" and the (p) / (C) note.
ReportMemo* tipMemo(ReportBand* b, double x, double y);
// The two header lines (labels named fty, line, jno, cstyle, qn, acol, scqty);
// colour: the caption of the colour label, empty for the default.
void identityLines(ReportBand* h, bool summary, const QString& colour = QString());
// The QN's key dates (labels cplan, yqlcrq, xc3, cfksrq, tzlcrq, yszq).
void dateBlock(ReportBand* s, bool summary);
void fillIdentity(Report& r, const QnIdentity& id, bool withCwo);
// A stage's period from a read of dt1 / dt2: start and finish (absent dates empty).
std::pair<QString, QString> period(ClientDataSet& q);

// The stage periods of one QN under one stamp of its own: each stage's slots
// are computed once, however often they are read. A finish prints only when
// the stage is complete (sewing: when its last day is past).
class StagePeriods {
public:
    enum Stage { Picked, Transit1, Sewing, Transit2, Packed, ExFactory };
    StagePeriods(const QString& line, int seq);
    ~StagePeriods();
    // Start and finish as "yy/MM/dd"; last: the highest slot read (0: the stage's own).
    std::pair<QString, QString> get(Stage stage, int last = 0);
    int runs() const { return runs_; }   // procedure calls so far

private:
    QString line_;
    int seq_;
    QDateTime stamp_;
    std::unique_ptr<ClientDataSet> q_;
    QString computed_;   // the slot kinds computed
    int runs_ = 0;
};

// The transit summary grid: one column per stage quantity, a tick per stage
// flag, a Total and a Diff row per QN, and the stage periods.
struct SummaryColumn {
    const char* field;
    const char* titles;   // heading lines, '|' between them
    const char* diff;     // the Diff label (this total less the one to its left), nullptr: none
};
struct SummaryTick {
    const char* field;
    const char* caption;
};
struct SummaryFlow {
    int first;            // the column the flow's title starts over
    const char* caption;
};
struct SummaryPeriod {
    const char* caption;
    const char* stem;     // labels stem + "01" (start) and stem + "02" (finish)
};
struct SummaryLayout {
    std::span<const SummaryColumn> columns;
    std::span<const SummaryTick> ticks;
    std::span<const SummaryFlow> flows;
    std::span<const SummaryPeriod> periods;
};
struct SummaryBands {
    ReportBand* header;
    ReportBand* footer;    // the Total and Diff rows
    ReportBand* summary;   // key dates go at its top
};
// Lays the grid out on r (A4 landscape, two passes): title, headings and
// legend, detail, totals (s_<i>) and differences, periods, the tip box and
// the notes memo `memo`.
SummaryBands transitSummary(Report& r, ReportPipeline* pipe, const SummaryLayout& l, const QString& memo);
// The Diff row from the printed totals.
void summaryDiffs(Report& r, const SummaryLayout& l);

} // namespace sheetkit
