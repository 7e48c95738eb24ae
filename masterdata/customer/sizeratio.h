#pragma once
// Rules of the label size ratio print (ppReport5 of the Customer Profile):
// which block header prints, the size-system titles, the reference sizes of
// the reference-size customers' bras and the key-size marking.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace sizeratio {

// First size code of a block: the part before "/" or "-", padded to three
// characters ("32" -> "032", "S" -> "00S"); for the reference header a code
// holding "T" or "SIZE" is taken whole.
QString firstCode(const QString& s01, bool reference = false);
bool isNumberCode(const QString& f);   // "004".."026", not 00S/00M/00L
bool isBritish(const QString& f);      // "028".."059"
bool isMetric(const QString& f);       // "060".."149", not 0XS
bool isSml(const QString& f);          // "00L".."2XL"

bool isReferenceCustomer(const QString& cust);
bool isPrefixCustomer(const QString& cust);
// The reference header (group 17) prints instead of the plain one.
bool referenceHeader(const QString& cust, int seq, const QString& flag6);

// Title above the sizes of a block; empty optional: the rules set none.
std::optional<QString> sizeTitle(const QString& cust, int seq, const QString& flag6, const QString& s01);

// The reference size row: two titles and the labels of the ten sizes
// (`labels` empty: not written).
struct ReferenceRow {
    QString title1, title2;
    QStringList labels;
};
std::optional<ReferenceRow> referenceRow(const QString& cust, int seq, const QString& flag6, const QStringList& sizes);

// Red cells of a line: sizes 1..10 whose quantity is the block's largest
// single-size quantity, and (index 10) the total when it is the largest total.
std::array<bool, 11> keyMarks(const std::array<long long, 10>& q, long long q21, long long largest,
                              long long largestTotal);

} // namespace sizeratio
