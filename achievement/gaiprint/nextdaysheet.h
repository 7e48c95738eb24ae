#pragma once
// The next-day plan sheet: the run's line_shjs_zoda rows grouped by plant,
// each row completed from the transit ledger, the line and the QN's earlier
// days; plant footers with totals and the time-code legend; the linkage
// times of the day. Every look-up is read once per print, before the first
// pass, so both passes print the same.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class ClientDataSet;
class DataPipeline;
class Report;

struct NextDayHeader {
    QString plant;     // as the GAI form shows it
    QString shops;     // the workshop selection
    QString day;       // "yyyy/MM/dd"
    QString title;     // the confirmation title
    QDateTime runStamp;
};

class NextDaySheet : public QObject {
    Q_OBJECT
public:
    // `rows`: the run's rows ordered by pline, seq, dseq (the GAI form's Query6).
    NextDaySheet(ClientDataSet* rows, QObject* parent = nullptr);
    Report* report() const { return report_; }
    // Reads the look-ups and the summary of the run, and sets the header.
    void prepare(const NextDayHeader& header);
    void print();   // prepare first

    // One printed row: the column texts, and which print red or bold.
    struct Row {
        QStringList cells;
        bool lineBold = false;
        bool aqty1Red = false;
        bool diffRed = false;
        bool eff2Red = false;
        QString plant;
    };
    const std::vector<Row>& rows() const { return rows_; }
    QString totalsText() const { return totals_; }
    QString linkageText() const { return linkage_.join(QLatin1Char('\n')); }

private:
    void build();
    void readRows();
    void readSummary(const QDate& day, const QDateTime& tm);
    void readLinkage(const QDate& day);
    ClientDataSet* data_;
    Report* report_ = nullptr;
    DataPipeline* pipe_ = nullptr;
    NextDayHeader header_;
    std::vector<Row> rows_;
    QHash<QString, std::vector<double>> plantSums_;
    QString lastPlant_;
    QString totals_, defaultEff_, pastEff_;
    QStringList linkage_;
};
