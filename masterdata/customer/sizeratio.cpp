/*
 * Chooses the title wording of a size table from the customer, the table's sequence number, the
 * product code and the first size, and builds a row of converted size labels for certain
 * customers. Both sizeTitle and referenceRow reduce the first size to a short code with firstCode
 * and then try the range tests in a fixed order: number, British, metric. An empty optional means
 * that no title or row applies. The functions keep no state; keyMarks stands apart and only
 * compares quantities.
 */
#include "masterdata/customer/sizeratio.h"

namespace sizeratio {

namespace {
const char* const kPrefixes[] = {"REVA", "CALD", "DIRI", "CMYR", "MAST", "SALL", "EMPR", "FIGL", "FOSC",
                                 "LAUS", "LOVE", "MEXX", "OCTA", "PASA", "PLAY", "TAIL", "WARN", "RAZI"};
// Matched as whole codes, unlike the four-letter prefixes above. TAIL1 fits both lists, and
// sizeTitle then treats it as a prefix customer.
const char* const kReference[] = {"ETAA1", "ZEZO1", "ZORO1", "DORU1", "DAXO1", "CANN1", "PPTT1", "TAIL1"};

QString wording(const QString& flag6) { return flag6.startsWith(QLatin1Char('B')) ? QStringLiteral("Bras") : QStringLiteral("Underwear"); }

QString title(const char* head, const QString& who, const char* system)
{
    return QLatin1String(head) + QStringLiteral(" (") + who + QStringLiteral(" as ") + QLatin1String(system) + QLatin1Char(')');
}

// As text these codes sort between "004" and "026", so the number range has to leave them out by
// name.
bool oneOf(const QString& f) { return f == QLatin1String("00S") || f == QLatin1String("00M") || f == QLatin1String("00L"); }
} // namespace

// Pads to three characters so that text comparison follows numeric order: "32/34" gives "032",
// "S-M" gives "00S" and "2XL" stays "2XL". A slash is tried before a dash. An empty size gives
// "00", which lies below all the ranges.
QString firstCode(const QString& s01, bool reference)
{
    QString f = s01;
    if (s01.contains(QLatin1Char('/')))
        f = s01.section(QLatin1Char('/'), 0, 0);
    else if (s01.contains(QLatin1Char('-')))
        f = s01.section(QLatin1Char('-'), 0, 0);
    else if (reference && (s01.contains(QLatin1Char('T')) || s01.contains(QLatin1String("SIZE"))))
        return s01;
    return (QStringLiteral("00") + f).right(3);
}

bool isNumberCode(const QString& f) { return f >= QLatin1String("004") && f <= QLatin1String("026") && !oneOf(f); }
bool isBritish(const QString& f) { return f >= QLatin1String("028") && f < QLatin1String("060"); }
bool isMetric(const QString& f) { return f >= QLatin1String("060") && f < QLatin1String("150") && f != QLatin1String("0XS"); }
// This range also takes in codes such as "034" and "075", so it must be tested after the other
// three.
bool isSml(const QString& f) { return f >= QLatin1String("00L") && f <= QLatin1String("2XL"); }

bool isReferenceCustomer(const QString& cust)
{
    for (const char* c : kReference)
        if (cust == QLatin1String(c))
            return true;
    return false;
}

bool isPrefixCustomer(const QString& cust)
{
    for (const char* p : kPrefixes)
        if (cust.left(4) == QLatin1String(p))
            return true;
    return false;
}

bool referenceHeader(const QString& cust, int seq, const QString& flag6)
{
    return isReferenceCustomer(cust) && seq == 0 && flag6.startsWith(QLatin1Char('B'));
}

std::optional<QString> sizeTitle(const QString& cust, int seq, const QString& flag6, const QString& s01)
{
    const bool prefix = isPrefixCustomer(cust);
    if (!prefix && !isReferenceCustomer(cust))
        return std::nullopt;
    const QString f = firstCode(s01);
    const QString who = wording(flag6);
    switch (seq) {
    case 0: {
        // For sequence 0 a customer from the reference list alone gets "Underwear" even when the
        // product code starts with B.
        const QString w = prefix ? who : QStringLiteral("Underwear");
        if (isNumberCode(f)) return title("Size", w, "number code system");
        if (isBritish(f)) return title("Size", w, "British system");
        if (isMetric(f)) return title("Size", w, "metric system");
        if (!prefix && isSml(f)) return title("Size", w, "SML code system");
        return std::nullopt;
    }
    case 1:
        if (isNumberCode(f)) return title("Size", who, "number code system");
        if (isBritish(f)) return title("Size", who, "British system");
        if (isMetric(f)) return title("Size", who, "metric system");
        if (isSml(f)) return title("Size", who, "SML code system");
        return std::nullopt;
    case 7:
        return s01.left(2) < QLatin1String("60") ? title("Size", who, "British system") : title("Size", who, "metric system");
    case 8:
        return title("Size", who, "SML code system");
    case 9:
        // One range covers number and British codes here; the rest, letters included, counts as
        // SML.
        if (f >= QLatin1String("004") && f <= QLatin1String("056") && !oneOf(f))
            return title("Dual Size", who, "British system");
        return title("Dual Size", who, "SML code system");
    default:
        return std::nullopt;
    }
}

std::optional<ReferenceRow> referenceRow(const QString& cust, int seq, const QString& flag6, const QStringList& sizes)
{
    if (!isReferenceCustomer(cust) || seq != 0)
        return std::nullopt;
    // value(0) gives an empty string for an empty list, which ends in the last branch with blank
    // titles and no labels.
    const QString f = firstCode(sizes.value(0), true);
    const QString who = wording(flag6);
    ReferenceRow r;
    // Empty sizes keep an empty label, so labels and sizes stay in step by position.
    auto labels = [&](auto conv) {
        for (const QString& s : sizes)
            r.labels << (s.isEmpty() ? QString() : conv(s));
    };
    if (isNumberCode(f)) {
        r.title1 = title("Size", who, "number code system");
        r.title2 = title("Size", who, "number code system for reference only");
    } else if (isBritish(f)) {
        r.title1 = title("Size", who, "British system");
        r.title2 = title("Size", who, "British system for reference only");
        labels([](const QString& s) { return QLatin1Char('F') + s; });
    } else if (isMetric(f)) {
        r.title1 = title("Size", who, "French metric system");
        r.title2 = title("Size", who, "French metric system for reference only");
        // A code that is not a whole number prints as it stands.
        labels([](const QString& s) {
            bool ok = false;
            const int v = s.trimmed().toInt(&ok);
            // For example, "75" becomes "F90".
            return ok ? QLatin1Char('F') + QString::number(v + 15) : s;
        });
    } else {
        r.title1 = r.title2 = QStringLiteral(" ");
        labels([](const QString& s) { return s; });
    }
    return r;
}

std::array<bool, 11> keyMarks(const std::array<long long, 10>& q, long long q21, long long largest,
                              long long largestTotal)
{
    std::array<bool, 11> red{};
    // Ties are all marked, and a largest value of 0 marks each zero quantity. The total has its
    // own maximum and takes the last place.
    for (size_t i = 0; i < q.size(); ++i)
        red[i] = q[i] == largest;
    red[10] = q21 == largestTotal;
    return red;
}

} // namespace sizeratio
