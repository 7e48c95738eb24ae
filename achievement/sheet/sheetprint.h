#pragma once
// The QN ledger sheet's print (A4 landscape, two passes): the rows the
// sheet's ledger dataset holds, one line a day, the W/Ave, sub-total and TTL
// lines, the QN's figures, next-day goal, tracking record, legend and
// notepads. Every server read and procedure of a print runs once, under one
// stamp, before the layout; the band handlers only set captions.
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class Report;
class Tfrmzktd;

class LedgerSheetPrint : public QObject {
    Q_OBJECT
public:
    explicit LedgerSheetPrint(Tfrmzktd* form);
    Report* ppReport1;
    // Reads the figures and prints to the report's device (the preview).
    void print();
    // The stamp of the last print's next-day goal and tracking record.
    QDateTime lastStamp() const { return stamp_; }

private:
    struct DayProjection {
        QString pqty, eff;
    };
    void build();
    void collect();
    void bindMode();
    void detail();
    void summary();
    Tfrmzktd* f_;
    bool spe_ = false;
    QDateTime stamp_;
    QHash<int, DayProjection> projections_;   // by row position
    QHash<QString, QString> texts_;           // component name -> caption
    QHash<QString, QStringList> notes_;       // memo name -> lines
    double endDays_ = 0;                      // end-time colour: -1 red, 0 black, 1 green
};
