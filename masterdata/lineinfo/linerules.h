#pragma once
// Rules of the line record: the derived values the Line Profile computes while
// a row is edited, and the statements that write a posted row. Rows are given
// as maps of lower-case column name to value (a missing or null value is null).
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class WriteDescription;
struct BoundStatement;

namespace lineinfo {

// Text of a row value: null and empty texts count as empty.
bool isBlank(const QVariant& v);

// laeff: (learn1*leff1 + ... + learn10*leff10) / (learn1 + ... + learn10), nulls
// taking the per-phase defaults; 0 when the section hours add up to 0 or less.
double weightedPhaseEff(const QVariantList& learn, const QVariantList& leff);

// workert = wf1 + wf2 + wf5, workero = wf3 + wf4 + wf6, gy = workero - workert;
// nulls count 0, wf5/wf6 rounded to whole numbers (halves to even).
struct DirectWorkforce {
    int workert = 0;
    int workero = 0;
    int gy = 0;
};
DirectWorkforce directWorkforce(const QVariant& wf1, const QVariant& wf2, const QVariant& wf3,
                                const QVariant& wf4, const QVariant& wf5, const QVariant& wf6);

// wf11 = (wf8 + wf9) - (wf7 + wf10), nulls counting 0.
double leaderQualityDiff(const QVariant& wf7, const QVariant& wf8, const QVariant& wf9, const QVariant& wf10);

// How a line record is written: its columns, null values, the insert and
// the update text (sent through UpdateTalvex).
const WriteDescription& lineWrite();
QString lineUpdateText(const QVariantMap& row);
BoundStatement lineInsertStatement(const QVariantMap& row);

// tblline_mapping: the assembly line a preparing line serves, all key.
const WriteDescription& lineMappingWrite();

// Direct workforce by GSD: totals of one tbl_line_wf row from its 16 counts
// p01..p04, f01..f04, a01..a04, e01..e04 (nulls count 0).
struct GsdWorkforceTotals {
    double pttl = 0, fttl = 0, attl = 0, ettl = 0;
    double t01 = 0, t02 = 0, t03 = 0, t04 = 0;
    double ttl = 0;
};
GsdWorkforceTotals gsdWorkforceTotals(const QVariantMap& row);
// tbl_line_wf as page 2 updates it: the 16 counts and their totals by seq.
const WriteDescription& gsdWorkforceWrite();
// "update tbl_line_wf set p01=..,...,ttl=.. where seq=N"
QString gsdWorkforceUpdateText(const QVariantMap& row);
QStringList gsdWorkforceCountColumns();

} // namespace lineinfo
