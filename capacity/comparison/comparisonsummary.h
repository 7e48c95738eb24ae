#pragma once
// The report-only forms of the comparison summaries (never shown; only their
// previews open): the summary rows of a run in tbl_cap_oafty_tmp02_s, a
// totals block and two or three column blocks (teams A, B, C, or the
// factories SL and KB), grouped by run, period and row group, with the pink
// and cyan cells, formats and colours set row by row.
#include "platform/ui/forms.h"

#include <QDate>
#include <QDateTime>
#include <array>
#include <vector>

class ClientDataSet;
class DataPipeline;
class Report;
class ReportBand;
class ReportDBText;
class ReportLabel;
class ReportLine;
class ReportRichText;
class ReportShape;

class ComparisonSummaryForm : public TForm {
    Q_OBJECT
public:
    ClientDataSet* Query4 = nullptr;   // the summary rows of the run
    ClientDataSet* Query2 = nullptr;   // the overload frame of a period
    DataPipeline* ppDBPipeline2 = nullptr;
    Report* ppReport1 = nullptr;
    QDate ftyDate;                     // dates of the row-group notes
    QDate oaDate;

    // Opens the rows of a run; false when it has none.
    bool openRun(const QDateTime& tm);
    // Fills the header captions (factory empty on the factory print) and
    // title, then previews the report.
    struct Header {
        QString factory;
        int year = 0;
        bool weeks = true;
        int p1 = 0, p2 = 0;
        QString title;
        bool t3 = false;               // the T3 tip in the run footer
    };
    void print(const Header& h);
    ReportLabel* caption(const QString& name) const;

    void ppDetailBand3BeforePrint();
    void ppGroupFooterBand13BeforePrint();
    void ppGroupFooterBand17BeforePrint();

protected:
    // blocks: 3 (teams) or 2 (factories), with their captions; factory: the
    // header shows "Factory   " and fty001.
    ComparisonSummaryForm(QWidget* parent, const std::vector<QString>& blocks, bool factory);

private:
    void build(const std::vector<QString>& blocks, bool factory);
    ReportShape* pst01 = nullptr;
    ReportShape* spt01 = nullptr;
    ReportShape* spa01 = nullptr;
    ReportShape* sp101 = nullptr;
    ReportShape* pst02 = nullptr;
    ReportShape* spt02 = nullptr;
    std::array<ReportDBText*, 4> totals{};
    std::vector<std::array<ReportDBText*, 5>> cells;   // per block: B K U Total %
    ReportBand* ppGroupFooterBand13 = nullptr;
    ReportBand* ppGroupFooterBand17 = nullptr;
    ReportLabel* xt001 = nullptr;
    ReportLine* ppLine1 = nullptr;
    ReportRichText* noteExFty = nullptr;
    ReportRichText* noteT3 = nullptr;
};

// Team dependent: blocks TEAM [A], [B], [C].
class Tfrmnewcap_sum : public ComparisonSummaryForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_sum(QWidget* parent = nullptr);
};

// Factory dependent: blocks SL Factory and KB Factory.
class Tfrmnewcap_fty : public ComparisonSummaryForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_fty(QWidget* parent = nullptr);
};

extern FormVar<Tfrmnewcap_sum> frmnewcap_sum;
extern FormVar<Tfrmnewcap_fty> frmnewcap_fty;
