#pragma once
// The banded layout the three customer sales order summary prints share:
// page header with the column strip, detail rows by division, customer and
// plant with their footers and shares, and the plant list of the run as a
// sub-report with its plant footer. Each print adds its own blocks.
#include "platform/data/sqltext.h"
#include "platform/report/bandcolumns.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <array>

class ClientDataSet;
class DataPipeline;
class QObject;
class Report;
class ReportBand;
class ReportGroup;
class ReportLabel;

// The options a print was built with (the caller's controls).
struct CustSumOptions {
    int year = 0;
    QString division;                           // "A".."E", "ALL" or empty
    std::array<int, 5> xh{-1, -1, -1, -1, -1};  // item indexes of xh1..xh5
    QString plant;                              // the chosen plant; empty: every plant
    bool allDivisions() const;
    QString plantPattern() const;               // the plant, or "%" for every plant
};

// Division letters of the blocks and the prefixes of their cells.
inline constexpr std::array<const char*, 4> kCustSumDivisions{"A", "B", "C", "D"};
inline constexpr std::array<const char*, 4> kCustSumCellPrefix{"a", "b", "c", "e"};

class CustSumReport {
public:
    // Columns: Div, Customer, Prod, January..December, Sub-total, Total, %.
    static constexpr size_t kMonth1 = 3, kSubTotal = 15, kTotal = 16, kShare = 17;
    static constexpr double kLine = 3.7;   // a line of a block

    // ppReport1 on q2 (main rows) with ppSubReport1 on q3 (plant rows); q1
    // and q5 run the lookups. tmGroup adds the sub-report's group on the run
    // stamp (ppGroup5) outside its plant group.
    CustSumReport(QObject* owner, ClientDataSet* q1, ClientDataSet* q2, ClientDataSet* q3, ClientDataSet* q5,
                  bool tmGroup);

    Report* report = nullptr;
    Report* sub = nullptr;
    DataPipeline* pipe2 = nullptr;
    DataPipeline* pipe3 = nullptr;
    ReportBand* custFooter = nullptr;     // ppGroupFooterBand1
    ReportBand* divFooter = nullptr;      // ppGroupFooterBand4
    ReportBand* plantFooter = nullptr;    // ppGroupFooterBand3
    ReportBand* tmFooter = nullptr;       // ppGroupFooterBand5 (tmGroup only)
    ReportBand* subSummary = nullptr;     // ppSummaryBand2
    BandColumns cols;
    QString table = QStringLiteral("tbl_cap_custqty");   // the work table every read names
    CustSumOptions options;

    // The header captions of a print.
    void setTitles(const QString& title001, const QString& title004, const QString& title002, const QString& title003,
                   const QString& lbl001);

    // The run stamp and plant of the main list's current row.
    QDateTime stamp() const;
    QString rowPlant() const;
    // The plant of the plant list's current row.
    QString groupPlant() const;
    // pt002: the plant's share of the run's total (of the chosen plant, else of every plant).
    void plantShare() const;
    // The sum of ttl of the run in a plant (a pattern: "%" every plant); 0 when empty.
    double plantTotal(const QString& plant) const;
    // One value of a text on q1 (null when empty); a text with %1 names the table.
    QVariant single(const SqlText& text, const QVariantList& args) const;
    void open(const SqlText& text, const QVariantList& args, const QString& onTable = QString()) const;

    // Cell labels in the column grid.
    ReportLabel* cell(ReportBand* b, const QString& name, size_t col, double top, const QString& caption = QString(),
                      bool number = true) const;
    // Month cells <prefix>01..12 (digits 2) or <prefix>001..012 (digits 3);
    // with digits 3 also 013 in column `col13` and 014 under "%" (col13 0: none).
    void cellRow(ReportBand* b, const QString& prefix, int digits, double top, size_t col13 = 0) const;
    // Running sums of M1..M12 and TTL of a pipeline (ppDBCalc<first>..+12),
    // TTL in column ttlCol; reset by `reset` (null: the whole list).
    void sums(ReportBand* b, double top, int first, ReportGroup* reset, DataPipeline* pipe, size_t ttlCol) const;
    // "Sub-total by Division: - " with the SP O/S, CWO and Total lines of
    // divisions A-D and the grand total; the division letter (and "Grand
    // Total * : - ") on line `letterLine` (0 SP O/S, 1 CWO). The bottom.
    double divisionBlock(ReportBand* b, double top, int letterLine, ReportGroup* reset) const;
    // "Other data summary: - " and its rows: a caption name with the prefix of
    // its cells (none: an underlined heading). The bottom.
    struct SummaryRow {
        const char* caption;
        const char* prefix;
    };
    double summaryRows(ReportBand* b, std::initializer_list<SummaryRow> rows) const;
    // Row z (the outstanding's share of the projection): the projection of
    // each month from `text` (year, plant pattern), month m set against
    // outstanding month m - shift; z014 the share of the sums.
    void projectionShares(const SqlText& text, int shift, const std::array<double, 12>& outstanding) const;
    ReportLabel* label(const QString& name) const;
    void setCell(const QString& name, const QString& text) const;
    // The value of a month's cell names: prefix + k in `digits` digits.
    static QString cellName(const QString& prefix, int k, int digits);

    // Fields <prefix>1..12 of the current row (null as 0), and ttl as [12] when asked.
    static std::array<double, 13> months(const ClientDataSet* q, const char* prefix, bool withTtl = false);
    // A row of Query5 walked in a block: the letter's index in A..D, or -1.
    static int divisionIndex(const QString& grp);

    // A share in the pattern, or "0.00" when the total is below 1.
    static QString share(double part, double total, const QString& pattern = QStringLiteral("#0.00"));

private:
    ClientDataSet* q1_;
    ClientDataSet* q2_;
    ClientDataSet* q3_;
    ClientDataSet* q5_;
};

// The number patterns of the prints.
QString CustSumQty(double v);             // "#,0"
