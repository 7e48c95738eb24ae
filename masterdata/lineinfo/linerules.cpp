/*
 * Computes the derived figures of a line row and describes how the rows of tblline, tbl_line_wf
 * and tblline_mapping are written. The calculations take plain values or row maps and touch no
 * dataset, so a form passes values in and stores the results itself. Each write description is
 * built on first use and then shared; the update and insert functions feed a row map to it. Row
 * maps must have lower-case keys, because the columns are looked up by those names.
 */
#include "masterdata/lineinfo/linerules.h"

#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"
#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"

#include <QDate>
#include <QTime>

namespace lineinfo {

namespace {

// Hours of the ten phases where a row has none; they add up to 968. The first four also serve as
// null values when a line is written.
const int kLearnDefault[10] = {44, 88, 88, 110, 88, 110, 110, 110, 110, 110};
// Efficiencies matched by index to kLearnDefault. With both tables in full use the weighted mean
// is 91520 / 968, about 94.55.
const double kLeffDefault[10] = {60, 80, 90, 100, 90, 100, 100, 100, 100, 100};

bool lrIsNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// The default replaces a null and also a text that does not parse as a number.
double lrNum(const QVariant& v, double dflt = 0)
{
    if (lrIsNull(v))
        return dflt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : dflt;
}

} // namespace

// A text of blanks is not blank here, since nothing is trimmed.
bool isBlank(const QVariant& v)
{
    return lrIsNull(v) || v.toString().isEmpty();
}

// Hours are the weights, rounded to whole numbers before use, while efficiencies keep their
// decimals. Hours of 40 and 60 with efficiencies of 70 and 90, the other eight hours being 0, give
// (2800+5400)/100 = 82.
double weightedPhaseEff(const QVariantList& learn, const QVariantList& leff)
{
    double s = 0, w = 0;
    for (int i = 0; i < 10; ++i) {
        // A list shorter than ten is treated as if the remaining phases were null, so they take
        // their defaults.
        const QVariant lr = i < learn.size() ? learn.at(i) : QVariant();
        const QVariant le = i < leff.size() ? leff.at(i) : QVariant();
        // The default stands in for null alone: a stored 0 stays 0 and takes the phase out of the
        // mean, and a text that is no number counts 0 as well.
        const double h = lrIsNull(lr) ? kLearnDefault[i] : double(qint64(Round(lrNum(lr))));
        const double e = lrIsNull(le) ? kLeffDefault[i] : lrNum(le);
        s += h;
        w += h * e;
    }
    return s <= 0 ? 0.0 : w / s;
}

// The counts are rounded one by one before they are added, so 2.5 and 2.5 make 2 + 2 = 4, not 5.
// With totals of 25 for workert and 23 for workero, gy is -2.
DirectWorkforce directWorkforce(const QVariant& wf1, const QVariant& wf2, const QVariant& wf3,
                                const QVariant& wf4, const QVariant& wf5, const QVariant& wf6)
{
    auto whole = [](const QVariant& v) { return int(Round(lrNum(v))); };
    DirectWorkforce r;
    r.workert = whole(wf1) + whole(wf2) + whole(wf5);
    r.workero = whole(wf3) + whole(wf4) + whole(wf6);
    r.gy = r.workero - r.workert;
    return r;
}

// Nothing is rounded here. For example wf8=1, wf9=2, wf7=1 and wf10=1 give 3 - 2 = 1.
double leaderQualityDiff(const QVariant& wf7, const QVariant& wf8, const QVariant& wf9, const QVariant& wf10)
{
    return (lrNum(wf8) + lrNum(wf9)) - (lrNum(wf7) + lrNum(wf10));
}

const WriteDescription& lineWrite()
{
    // The lambda runs once, at the first call; later calls return the same object, so callers must
    // not expect a fresh copy.
    static const WriteDescription d = [] {
        const QString blank = QStringLiteral(" ");
        auto n = [](const char* stem, int i) { return QLatin1String(stem) + QString::number(i); };
        WriteDescription w(QStringLiteral("tblline"));
        for (const char* c : {"tplant", "ldesc", "ldesc1", "ttype", "ttype1"})
            w.text(QLatin1String(c), blank);
        w.date(QStringLiteral("ldate"));
        w.flag(QStringLiteral("lactive"), 1);
        w.text(QStringLiteral("thead"), blank);
        w.date(QStringLiteral("lxdate"));
        w.integer(QStringLiteral("workero"), 25).integer(QStringLiteral("workert"), 25);
        w.text(QStringLiteral("workeri"), blank);
        for (const char* c : {"sectt", "secto", "sectox"})
            w.integer(QLatin1String(c), 0);
        w.number(QStringLiteral("ysjhl"), 100).number(QStringLiteral("gy"), 0);
        w.number(QStringLiteral("fyl")).fixed(1.0);
        w.number(QStringLiteral("teff"), 100);
        w.text(QStringLiteral("tshop"), blank);
        // These null values come from the tables that weightedPhaseEff uses, so a written default
        // and the computed mean agree for phases 1 to 4. Phases 5 to 10 are declared further down
        // without a null value.
        for (int i = 1; i <= 4; ++i)
            w.integer(n("learn", i), kLearnDefault[i - 1]);
        w.number(QStringLiteral("lefft"), 100);
        for (int i = 1; i <= 4; ++i)
            w.number(n("leff", i), kLeffDefault[i - 1]);
        w.number(QStringLiteral("laeff"), 80);
        w.text(QStringLiteral("sbsj"), blank).updateNull(QString());
        w.integer(QStringLiteral("learn5")).integer(QStringLiteral("learn6"));
        w.number(QStringLiteral("leff5")).number(QStringLiteral("leff6"));
        for (int i = 1; i <= 10; ++i)
            w.time(n("sj", i), QTime(0, 0, 0));
        w.text(QStringLiteral("sftc")).text(QStringLiteral("shf"));
        w.key(QStringLiteral("pline"), WriteType::Text, blank);
        w.date(QStringLiteral("lbdt"));
        w.flag(QStringLiteral("lbact")).param(QStringLiteral("x1"));
        w.text(QStringLiteral("shpmgr")).param(QStringLiteral("x2"));
        w.text(QStringLiteral("line_seq"));   // a new line keeps the sequence typed with it
        // wf1 to wf4 are whole numbers and wf5 to wf29 may have decimals. Their parameters are f1
        // to f29, so wf12 is bound as f12.
        for (int i = 1; i <= 29; ++i) {
            if (i <= 4)
                w.integer(n("wf", i));
            else
                w.number(n("wf", i));
            w.param(n("f", i));
        }
        w.number(QStringLiteral("sectt1"));
        w.flag(QStringLiteral("rfids"));
        w.date(QStringLiteral("rfidd"));
        w.text(QStringLiteral("rfidp"), QStringLiteral("0"));
        w.text(QStringLiteral("grd"));
        for (const char* c : {"o1", "b1", "r1"})
            w.flag(QLatin1String(c));
        w.number(QStringLiteral("stb"), 100).number(QStringLiteral("adpt"), 100);
        // learn7, learn8, leff7, leff8, learn9, learn10, leff9, leff10: the update
        // writes them last, after the customer preferences.
        QString prev = QStringLiteral("c5p");
        // prev links each column to the one before it, starting from c5p, which the next loop
        // declares. A column added to this tail must take over prev as well, or the chain splits.
        for (int pair : {7, 9}) {
            for (int i = pair; i <= pair + 1; ++i) {
                w.integer(n("learn", i)).param(n("lr", i)).updateAfter(prev);
                prev = n("learn", i);
            }
            for (int i = pair; i <= pair + 1; ++i) {
                w.number(n("leff", i)).param(n("le", i)).updateAfter(prev);
                prev = n("leff", i);
            }
        }
        for (int i = 1; i <= 5; ++i) {
            w.text(n("pcust", i));
            w.number(QStringLiteral("c%1r").arg(i)).number(QStringLiteral("c%1p").arg(i));
        }
        w.flag(QStringLiteral("fale"), 0).updateAfter(QStringLiteral("lactive"));
        return w;
    }();
    return d;
}

QString lineUpdateText(const QVariantMap& row)
{
    return lineWrite().updateText(row);
}

BoundStatement lineInsertStatement(const QVariantMap& row)
{
    return lineWrite().insert(row);
}

// The names are padded to two digits and come workshop by workshop: p01 to p04, then f01 and so on
// to e04.
QStringList gsdWorkforceCountColumns()
{
    QStringList cols;
    for (const char* k : {"p", "f", "a", "e"})
        for (int i = 1; i <= 4; ++i)
            cols << QStringLiteral("%1%2").arg(QLatin1String(k)).arg(i, 2, 10, QLatin1Char('0'));
    return cols;
}

// Each count is added to one workshop subtotal, one role total and the grand total in a single
// pass, so both sets of subtotals add up to ttl. For example p01=2, p02=1 and f01=3 give pttl=3,
// fttl=3, t01=5, t02=1 and ttl=6.
GsdWorkforceTotals gsdWorkforceTotals(const QVariantMap& row)
{
    auto v = [&](const char* k, int i) {
        return lrNum(row.value(QStringLiteral("%1%2").arg(QLatin1String(k)).arg(i, 2, 10, QLatin1Char('0'))));
    };
    GsdWorkforceTotals t;
    // The pointer arrays follow the order of kinds and of the digits 1 to 4; reordering one alone
    // would book counts under the wrong total.
    double* sub[4] = {&t.pttl, &t.fttl, &t.attl, &t.ettl};
    double* role[4] = {&t.t01, &t.t02, &t.t03, &t.t04};
    const char* kinds[4] = {"p", "f", "a", "e"};
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i <= 4; ++i) {
            const double x = v(kinds[k], i);
            *sub[k] += x;
            *role[i - 1] += x;
            t.ttl += x;
        }
    return t;
}

// Apart from the key seq the columns are marked updateOnly, which fits rows that are edited but
// not added here. The 16 counts and 9 totals make 25 columns, with each workshop's subtotal
// straight after its four counts.
const WriteDescription& gsdWorkforceWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_line_wf"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        for (const char* k : {"p", "f", "a", "e"}) {
            for (int i = 1; i <= 4; ++i)
                w.number(QStringLiteral("%1%2").arg(QLatin1String(k)).arg(i, 2, 10, QLatin1Char('0')), 0).updateOnly();
            w.number(QLatin1String(k) + QStringLiteral("ttl"), 0).updateOnly();
        }
        for (int i = 1; i <= 4; ++i)
            w.number(QStringLiteral("t0%1").arg(i), 0).updateOnly();
        w.number(QStringLiteral("ttl"), 0).updateOnly();
        return w;
    }();
    return d;
}

const WriteDescription& lineMappingWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblline_mapping"));
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("m_pline"), WriteType::Text);
        return w;
    }();
    return d;
}

QString gsdWorkforceUpdateText(const QVariantMap& row)
{
    return gsdWorkforceWrite().updateText(row);
}

} // namespace lineinfo
