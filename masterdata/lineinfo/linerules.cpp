#include "linerules.h"

#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"

#include <QDate>
#include <QTime>

namespace lineinfo {

namespace {

const int kLearnDefault[10] = {44, 88, 88, 110, 88, 110, 110, 110, 110, 110};
const double kLeffDefault[10] = {60, 80, 90, 100, 90, 100, 100, 100, 100, 100};

bool lrIsNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

double lrNum(const QVariant& v, double dflt = 0)
{
    if (lrIsNull(v))
        return dflt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : dflt;
}

QVariant lrGet(const QVariantMap& row, const QString& col)
{
    return row.value(col);
}

QDate lrDate(const QVariant& v)
{
    if (lrIsNull(v))
        return {};
    QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    if (IsEmptyDate(d))
        return {};
    return d;
}

QTime lrTime(const QVariant& v)
{
    if (lrIsNull(v))
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    return v.toTime();
}

bool lrFlag(const QVariant& v, bool dflt)
{
    if (lrIsNull(v))
        return dflt;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("T"))
        return true;
    return lrNum(v) != 0;
}

QString lrText(const QVariant& v, const QString& dflt)
{
    return isBlank(v) ? dflt : v.toString();
}

// One assignment of the update text.
class Assignments {
public:
    void text(const QString& col, const QVariant& v, const QString& dflt) { add(col, QuotedStr(lrText(v, dflt))); }
    void date(const QString& col, const QVariant& v)
    {
        const QDate d = lrDate(v);
        add(col, d.isValid() ? SqlDate(d) : QStringLiteral("null"));
    }
    void flag(const QString& col, const QVariant& v, bool dflt) { add(col, lrFlag(v, dflt) ? QStringLiteral("1") : QStringLiteral("0")); }
    void integer(const QString& col, const QVariant& v, qint64 dflt)
    {
        add(col, QString::number(lrIsNull(v) ? dflt : qint64(Round(lrNum(v)))));
    }
    void number(const QString& col, const QVariant& v, double dflt) { add(col, SqlNumber(lrNum(v, dflt))); }
    void time(const QString& col, const QVariant& v)
    {
        const QTime t = lrTime(v);
        add(col, QuotedStr(t.isValid() ? t.toString(QStringLiteral("hh:mm:ss")) : QStringLiteral("00:00:00")));
    }
    void raw(const QString& col, const QString& value) { add(col, value); }
    QString joined() const { return parts_.join(QLatin1Char(',')); }

private:
    void add(const QString& col, const QString& value) { parts_ << col + QLatin1Char('=') + value; }
    QStringList parts_;
};

bool lrIntegerColumn(const QString& col)
{
    static const QStringList ints = {QStringLiteral("wf1"), QStringLiteral("wf2"), QStringLiteral("wf3"), QStringLiteral("wf4")};
    return ints.contains(col);
}

} // namespace

bool isBlank(const QVariant& v)
{
    return lrIsNull(v) || v.toString().isEmpty();
}

double weightedPhaseEff(const QVariantList& learn, const QVariantList& leff)
{
    double s = 0, w = 0;
    for (int i = 0; i < 10; ++i) {
        const QVariant lr = i < learn.size() ? learn.at(i) : QVariant();
        const QVariant le = i < leff.size() ? leff.at(i) : QVariant();
        const double h = lrIsNull(lr) ? kLearnDefault[i] : double(qint64(Round(lrNum(lr))));
        const double e = lrIsNull(le) ? kLeffDefault[i] : lrNum(le);
        s += h;
        w += h * e;
    }
    return s <= 0 ? 0.0 : w / s;
}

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

double leaderQualityDiff(const QVariant& wf7, const QVariant& wf8, const QVariant& wf9, const QVariant& wf10)
{
    return (lrNum(wf8) + lrNum(wf9)) - (lrNum(wf7) + lrNum(wf10));
}

QString lineUpdateText(const QVariantMap& row)
{
    auto g = [&](const char* c) { return lrGet(row, QLatin1String(c)); };
    auto gs = [&](const QString& c) { return lrGet(row, c); };
    Assignments a;
    for (const char* c : {"tplant", "ldesc", "ldesc1", "ttype", "ttype1"})
        a.text(QLatin1String(c), g(c), QStringLiteral(" "));
    a.date(QStringLiteral("ldate"), g("ldate"));
    a.flag(QStringLiteral("lactive"), g("lactive"), true);
    a.flag(QStringLiteral("fale"), g("fale"), false);
    a.text(QStringLiteral("thead"), g("thead"), QStringLiteral(" "));
    a.date(QStringLiteral("lxdate"), g("lxdate"));
    a.integer(QStringLiteral("workero"), g("workero"), 25);
    a.integer(QStringLiteral("workert"), g("workert"), 25);
    a.text(QStringLiteral("workeri"), g("workeri"), QStringLiteral(" "));
    for (const char* c : {"sectt", "secto", "sectox"})
        a.integer(QLatin1String(c), g(c), 0);
    a.number(QStringLiteral("ysjhl"), g("ysjhl"), 100);
    a.number(QStringLiteral("gy"), g("gy"), 0);
    a.raw(QStringLiteral("fyl"), QStringLiteral("1"));
    a.number(QStringLiteral("teff"), g("teff"), 100);
    a.text(QStringLiteral("tshop"), g("tshop"), QStringLiteral(" "));
    for (int i = 1; i <= 4; ++i)
        a.integer(QStringLiteral("learn%1").arg(i), gs(QStringLiteral("learn%1").arg(i)), kLearnDefault[i - 1]);
    a.number(QStringLiteral("lefft"), g("lefft"), 100);
    for (int i = 1; i <= 4; ++i)
        a.number(QStringLiteral("leff%1").arg(i), gs(QStringLiteral("leff%1").arg(i)), kLeffDefault[i - 1]);
    a.number(QStringLiteral("laeff"), g("laeff"), 80);
    a.text(QStringLiteral("sbsj"), g("sbsj"), QString());
    a.integer(QStringLiteral("learn5"), g("learn5"), 0);
    a.integer(QStringLiteral("learn6"), g("learn6"), 0);
    a.number(QStringLiteral("leff5"), g("leff5"), 0);
    a.number(QStringLiteral("leff6"), g("leff6"), 0);
    for (int i = 1; i <= 10; ++i)
        a.time(QStringLiteral("sj%1").arg(i), gs(QStringLiteral("sj%1").arg(i)));
    a.text(QStringLiteral("sftc"), g("sftc"), QString());
    a.text(QStringLiteral("shf"), g("shf"), QString());
    a.date(QStringLiteral("lbdt"), g("lbdt"));
    a.flag(QStringLiteral("lbact"), g("lbact"), false);
    a.text(QStringLiteral("shpmgr"), g("shpmgr"), QString());
    a.text(QStringLiteral("line_seq"), g("line_seq"), QString());
    for (int i = 1; i <= 29; ++i) {
        const QString c = QStringLiteral("wf%1").arg(i);
        if (lrIntegerColumn(c))
            a.integer(c, gs(c), 0);
        else
            a.number(c, gs(c), 0);
    }
    a.number(QStringLiteral("sectt1"), g("sectt1"), 0);
    a.flag(QStringLiteral("rfids"), g("rfids"), false);
    a.date(QStringLiteral("rfidd"), g("rfidd"));
    a.text(QStringLiteral("rfidp"), g("rfidp"), QStringLiteral("0"));
    a.text(QStringLiteral("grd"), g("grd"), QString());
    for (const char* c : {"o1", "b1", "r1"})
        a.flag(QLatin1String(c), g(c), false);
    a.number(QStringLiteral("stb"), g("stb"), 100);
    a.number(QStringLiteral("adpt"), g("adpt"), 100);
    for (int i = 1; i <= 5; ++i) {
        a.text(QStringLiteral("pcust%1").arg(i), gs(QStringLiteral("pcust%1").arg(i)), QString());
        a.number(QStringLiteral("c%1r").arg(i), gs(QStringLiteral("c%1r").arg(i)), 0);
        a.number(QStringLiteral("c%1p").arg(i), gs(QStringLiteral("c%1p").arg(i)), 0);
    }
    a.integer(QStringLiteral("learn7"), g("learn7"), 0);
    a.integer(QStringLiteral("learn8"), g("learn8"), 0);
    a.number(QStringLiteral("leff7"), g("leff7"), 0);
    a.number(QStringLiteral("leff8"), g("leff8"), 0);
    a.integer(QStringLiteral("learn9"), g("learn9"), 0);
    a.integer(QStringLiteral("learn10"), g("learn10"), 0);
    a.number(QStringLiteral("leff9"), g("leff9"), 0);
    a.number(QStringLiteral("leff10"), g("leff10"), 0);
    return QStringLiteral("update tblline set ") + a.joined() + QStringLiteral(" where pline=")
        + QuotedStr(lrText(g("pline"), QStringLiteral(" ")));
}

Statement lineInsertStatement(const QVariantMap& row)
{
    Statement st;
    st.sql = QStringLiteral(
        "insert into tblline(tplant,ldesc,ldesc1,ttype,ttype1,ldate,lactive,thead,lxdate,workero,workert,workeri,sectt,secto,sectox,ysjhl,gy,fyl,teff,tshop,learn1,learn2,learn3,learn4,lefft,leff1,leff2,leff3,leff4,laeff,sbsj,learn5,learn6,leff5,leff6,sj1,sj2,sj3,sj4,sj5,sj6,sj7,sj8,sj9,sj10,sftc,shf,pline,lbdt,lbact,shpmgr,wf1,wf2,wf3,wf4,wf5,wf6,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf17,wf18,wf19,wf20,wf21,wf22,wf23,wf24,wf25,wf26,wf27,wf28,wf29,sectt1,rfids,rfidd,rfidp,grd,o1,b1,r1,stb,adpt,learn7,learn8,leff7,leff8,learn9,learn10,leff9,leff10,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale) "
        "values(:tplant,:ldesc,:ldesc1,:ttype,:ttype1,:ldate,:lactive,:thead,:lxdate,:workero,:workert,:workeri,:sectt,:secto,:sectox,:ysjhl,:gy,:fyl,:teff,:tshop,:learn1,:learn2,:learn3,:learn4,:lefft,:leff1,:leff2,:leff3,:leff4,:laeff,:sbsj,:learn5,:learn6,:leff5,:leff6,:sj1,:sj2,:sj3,:sj4,:sj5,:sj6,:sj7,:sj8,:sj9,:sj10,:sftc,:shf,:pline,:lbdt,:x1,:x2,:f1,:f2,:f3,:f4,:f5,:f6,:f7,:f8,:f9,:f10,:f11,:f12,:f13,:f14,:f15,:f16,:f17,:f18,:f19,:f20,:f21,:f22,:f23,:f24,:f25,:f26,:f27,:f28,:f29,:sectt1,:rfids,:rfidd,:rfidp,:grd,:o1,:b1,:r1,:stb,:adpt,:lr7,:lr8,:le7,:le8,:lr9,:lr10,:le9,:le10,:pcust1,:c1r,:c1p,:pcust2,:c2r,:c2p,:pcust3,:c3r,:c3p,:pcust4,:c4r,:c4p,:pcust5,:c5r,:c5p,:fale)");

    auto g = [&](const QString& c) { return lrGet(row, c); };
    auto text = [&](const QString& p, const QString& col, const QString& dflt) {
        st.params.push_back({p, FieldType::String, lrText(g(col), dflt)});
    };
    auto date = [&](const QString& p, const QString& col) {
        const QDate d = lrDate(g(col));
        st.params.push_back({p, FieldType::Date, d.isValid() ? QVariant(d) : QVariant()});
    };
    auto time = [&](const QString& p, const QString& col) {
        const QTime t = lrTime(g(col));
        st.params.push_back({p, FieldType::Time, t.isValid() ? t : QTime(0, 0, 0)});
    };
    auto flag = [&](const QString& p, const QString& col, bool dflt) {
        st.params.push_back({p, FieldType::Boolean, lrFlag(g(col), dflt) ? 1 : 0});
    };
    auto integer = [&](const QString& p, const QString& col, qint64 dflt) {
        const QVariant v = g(col);
        st.params.push_back({p, FieldType::Integer, int(lrIsNull(v) ? dflt : Round(lrNum(v)))});
    };
    auto number = [&](const QString& p, const QString& col, double dflt) {
        st.params.push_back({p, FieldType::Float, lrNum(g(col), dflt)});
    };
    const QString blank = QStringLiteral(" ");
    for (const char* c : {"tplant", "ldesc", "ldesc1", "ttype", "ttype1"})
        text(QLatin1String(c), QLatin1String(c), blank);
    date(QStringLiteral("ldate"), QStringLiteral("ldate"));
    flag(QStringLiteral("lactive"), QStringLiteral("lactive"), true);
    text(QStringLiteral("thead"), QStringLiteral("thead"), blank);
    date(QStringLiteral("lxdate"), QStringLiteral("lxdate"));
    integer(QStringLiteral("workero"), QStringLiteral("workero"), 25);
    integer(QStringLiteral("workert"), QStringLiteral("workert"), 25);
    text(QStringLiteral("workeri"), QStringLiteral("workeri"), blank);
    for (const char* c : {"sectt", "secto", "sectox"})
        integer(QLatin1String(c), QLatin1String(c), 0);
    number(QStringLiteral("ysjhl"), QStringLiteral("ysjhl"), 100);
    number(QStringLiteral("gy"), QStringLiteral("gy"), 0);
    st.params.push_back({QStringLiteral("fyl"), FieldType::Float, 1.0});
    number(QStringLiteral("teff"), QStringLiteral("teff"), 100);
    text(QStringLiteral("tshop"), QStringLiteral("tshop"), blank);
    for (int i = 1; i <= 4; ++i)
        integer(QStringLiteral("learn%1").arg(i), QStringLiteral("learn%1").arg(i), kLearnDefault[i - 1]);
    number(QStringLiteral("lefft"), QStringLiteral("lefft"), 100);
    for (int i = 1; i <= 4; ++i)
        number(QStringLiteral("leff%1").arg(i), QStringLiteral("leff%1").arg(i), kLeffDefault[i - 1]);
    number(QStringLiteral("laeff"), QStringLiteral("laeff"), 80);
    text(QStringLiteral("sbsj"), QStringLiteral("sbsj"), blank);
    integer(QStringLiteral("learn5"), QStringLiteral("learn5"), 0);
    integer(QStringLiteral("learn6"), QStringLiteral("learn6"), 0);
    number(QStringLiteral("leff5"), QStringLiteral("leff5"), 0);
    number(QStringLiteral("leff6"), QStringLiteral("leff6"), 0);
    for (int i = 1; i <= 10; ++i)
        time(QStringLiteral("sj%1").arg(i), QStringLiteral("sj%1").arg(i));
    text(QStringLiteral("sftc"), QStringLiteral("sftc"), QString());
    text(QStringLiteral("shf"), QStringLiteral("shf"), QString());
    text(QStringLiteral("pline"), QStringLiteral("pline"), blank);
    date(QStringLiteral("lbdt"), QStringLiteral("lbdt"));
    flag(QStringLiteral("x1"), QStringLiteral("lbact"), false);
    text(QStringLiteral("x2"), QStringLiteral("shpmgr"), QString());
    for (int i = 1; i <= 29; ++i) {
        const QString c = QStringLiteral("wf%1").arg(i);
        if (i <= 4)
            integer(QStringLiteral("f%1").arg(i), c, 0);
        else
            number(QStringLiteral("f%1").arg(i), c, 0);
    }
    number(QStringLiteral("sectt1"), QStringLiteral("sectt1"), 0);
    flag(QStringLiteral("rfids"), QStringLiteral("rfids"), false);
    date(QStringLiteral("rfidd"), QStringLiteral("rfidd"));
    text(QStringLiteral("rfidp"), QStringLiteral("rfidp"), QStringLiteral("0"));
    text(QStringLiteral("grd"), QStringLiteral("grd"), QString());
    for (const char* c : {"o1", "b1", "r1"})
        flag(QLatin1String(c), QLatin1String(c), false);
    number(QStringLiteral("stb"), QStringLiteral("stb"), 100);
    number(QStringLiteral("adpt"), QStringLiteral("adpt"), 100);
    integer(QStringLiteral("lr7"), QStringLiteral("learn7"), 0);
    integer(QStringLiteral("lr8"), QStringLiteral("learn8"), 0);
    number(QStringLiteral("le7"), QStringLiteral("leff7"), 0);
    number(QStringLiteral("le8"), QStringLiteral("leff8"), 0);
    integer(QStringLiteral("lr9"), QStringLiteral("learn9"), 0);
    integer(QStringLiteral("lr10"), QStringLiteral("learn10"), 0);
    number(QStringLiteral("le9"), QStringLiteral("leff9"), 0);
    number(QStringLiteral("le10"), QStringLiteral("leff10"), 0);
    for (int i = 1; i <= 5; ++i) {
        text(QStringLiteral("pcust%1").arg(i), QStringLiteral("pcust%1").arg(i), QString());
        number(QStringLiteral("c%1r").arg(i), QStringLiteral("c%1r").arg(i), 0);
        number(QStringLiteral("c%1p").arg(i), QStringLiteral("c%1p").arg(i), 0);
    }
    flag(QStringLiteral("fale"), QStringLiteral("fale"), false);
    return st;
}

QStringList gsdWorkforceCountColumns()
{
    QStringList cols;
    for (const char* k : {"p", "f", "a", "e"})
        for (int i = 1; i <= 4; ++i)
            cols << QStringLiteral("%1%2").arg(QLatin1String(k)).arg(i, 2, 10, QLatin1Char('0'));
    return cols;
}

GsdWorkforceTotals gsdWorkforceTotals(const QVariantMap& row)
{
    auto v = [&](const char* k, int i) {
        return lrNum(row.value(QStringLiteral("%1%2").arg(QLatin1String(k)).arg(i, 2, 10, QLatin1Char('0'))));
    };
    GsdWorkforceTotals t;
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

QString gsdWorkforceUpdateText(const QVariantMap& row)
{
    QStringList parts;
    auto put = [&](const QString& c) { parts << c + QLatin1Char('=') + SqlNumber(lrNum(row.value(c))); };
    for (const char* k : {"p", "f", "a", "e"}) {
        for (int i = 1; i <= 4; ++i)
            put(QStringLiteral("%1%2").arg(QLatin1String(k)).arg(i, 2, 10, QLatin1Char('0')));
        put(QLatin1String(k) + QStringLiteral("ttl"));
    }
    for (int i = 1; i <= 4; ++i)
        put(QStringLiteral("t0%1").arg(i));
    put(QStringLiteral("ttl"));
    return QStringLiteral("update tbl_line_wf set ") + parts.join(QLatin1Char(',')) + QStringLiteral(" where seq=")
        + QString::number(qint64(lrNum(row.value(QStringLiteral("seq")))));
}

} // namespace lineinfo
