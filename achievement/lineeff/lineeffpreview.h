#pragma once
// The preview of Line's Time Eff%: one line per ledger row grouped by factory,
// the row look-ups (line balancing, transit ledger, balance) and the W/Ave,
// Total and legend lines, A4 landscape.
#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

class ClientDataSet;
class Report;
class QObject;

// The figures the group footers show, read once per print.
struct LineEffFooter {
    QVariant waveDefault, waveCurrent;    // s1, s2 of the weighted efficiencies
    QVariant defSah, actualSah;           // s1, s2 of the SAH read
    QVariant output, chaseOutput, totalOutput;
};

struct LineEffHeader {
    QString plant, shop;
    QDate from, to;
    bool spe = false;
};

// Builds the report over `rows` (open, ordered by plant); `lookups` runs the
// four reads of each row, once per print.
std::unique_ptr<Report> BuildLineEffPreview(QObject* parent, ClientDataSet& rows, ClientDataSet& lookups,
                                            const LineEffHeader& header, const LineEffFooter& footer);
