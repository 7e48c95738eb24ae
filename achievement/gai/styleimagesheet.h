#pragma once
// The workshop sheet of the styles in work (A4 portrait): per customer style,
// kept together, its two pictures, one line per QN with its colour plate on
// the style's first line and where the colour changes, the style's total, and
// the run's counts with the WIP quantity (T1 - T2). Relative picture paths
// resolve under the setting "paths/images"; a missing or unreadable picture
// leaves its place empty.
#include <QDateTime>
#include <QObject>
#include <QString>

#include "platform/report/report.h"

class ClientDataSet;

// A fixed text of the style sheets: its point size, boldness and alignment.
ReportLabel* imageText(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                       double pt = 8, bool bold = false, TextAlign a = TextAlign::Left);

class StyleImageSheet : public QObject {
    Q_OBJECT
public:
    StyleImageSheet(ClientDataSet* rows, QObject* parent);
    Report* ppReport2;
    // Prints the rows of the run `rows` holds (their tm) with the header texts.
    void print(const QString& plant, const QString& shops, const QString& date, bool workshopShown);
    static QString picturePath(const QString& stored);
    // "TTL # of cust style ..." and "WIP Quantity" of a run's styles.
    static QString runTotals(const QDateTime& tm);

private:
    void build();
    ClientDataSet* rows_;
    QString style_, colour_;
    bool first_ = true;
};
