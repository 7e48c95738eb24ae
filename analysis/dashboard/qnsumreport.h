#pragma once
// The workshop delivery dashboard report (ppReport1 of Tfrmqnsum): one row
// per ledger row of the selection with its QN's figures, the factory totals
// with the operations manager's notepad, the Kesto (delivery notice) block of
// the run and, for a customer, the style block. Every look-up and the
// next-day goal of each QN are read once per print, before the first pass, so
// both passes and the preview's re-paging print the same.
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class ClientDataSet;
class DataPipeline;
class Report;
class SqlCriteria;

// The selection of a run: empty texts select all.
struct DashboardSelection {
    QString plant, shop, cust, style, colour;
    QDate d1, d2;
    // The criteria conditions on the ledger's columns, bound from :x<first> on;
    // `qualify` prefixes the plant and workshop columns, `qualifyRest` the others.
    SqlCriteria criteria(int first, const QString& qualify = QString(), const QString& qualifyRest = QString()) const;
};

class QnSumReport : public QObject {
    Q_OBJECT
public:
    // rows: Query1 (ledger rows), kesto: Query5, styles: Query6, all of the form.
    QnSumReport(ClientDataSet* rows, ClientDataSet* kesto, ClientDataSet* styles, QObject* parent = nullptr);
    Report* report() const { return report_; }
    // Reads every look-up of the selection; `tm` is the run stamp (the next-day
    // goal of the k-th QN runs under tm + k ms).
    void prepare(const DashboardSelection& sel, const QDateTime& tm, bool styleBlock);

    // The printed texts, for the checks of a run.
    struct RowTexts {
        QString letter, qty, colour, start, currDiff, locked, qnOrg, rwo, past, last, ga, gc, cst, phase, def, cur, ct;
        QColor currDiffColor = Qt::black, curColor = Qt::black;
    };
    const std::vector<RowTexts>& rows() const { return rows_; }
    QString totals() const { return totals_; }
    QString productivity() const { return peff_; }
    QString sectHours() const { return ttl_; }
    QString waveDefault() const { return x002_; }
    QString waveCurrent() const { return x003_; }
    QColor waveCurrentColor() const { return x003Color_; }
    QStringList notepad() const { return notepad_; }
    // Colours of the five quantities of a Kesto row (unchanged slots: black).
    static std::array<QColor, 5> slotColors(const std::array<QVariant, 5>& sqty, int qty);
    // The day difference colour: red below 0, green above, black at 0.
    static QColor diffColor(double v);
    // Green when the printed current figure is at least the printed default.
    static QColor effColor(const QString& def, const QString& cur);

private:
    void build();
    void readRows(const QDateTime& tm);
    void readFooter();
    void readStyles();
    DashboardSelection sel_;
    ClientDataSet* data_;
    ClientDataSet* kesto_;
    ClientDataSet* styles_;
    Report* report_ = nullptr;
    DataPipeline* pipe_ = nullptr;
    DataPipeline* kestoPipe_ = nullptr;
    DataPipeline* stylePipe_ = nullptr;
    std::vector<RowTexts> rows_;
    QString totals_, peff_, ttl_, x002_, x003_;
    QColor x003Color_ = Qt::black;
    QStringList notepad_;
    std::array<bool, 5> slotUsed_{};
    struct StyleTexts {
        QString def, cur, ranges[8];
        QColor curColor = Qt::black, diffColors[2] = {Qt::black, Qt::black};
    };
    QHash<QString, StyleTexts> styleTexts_;
    QString b0001_, b0002_, b0003_;
    QColor b0003Color_ = Qt::black;
};
