#include "capacity/headcount/spwfimport.h"

#include "capacity/headcount/satellites_sql.h"
#include "capacity/headcount/satellitewrites.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"

namespace {
using satellites_sql::sql;

QString Li(const char* s) { return QString::fromLatin1(s); }

// 1-based characters m to n of s, trimmed.
QString cut(const QVariant& v, int m, int n)
{
    return v.toString().mid(m - 1, n - m + 1).trimmed();
}

// A number of the source; an empty one is null.
QVariant figure(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return QVariant();
    return v;
}
} // namespace

namespace SpwfImport {

bool needed(ClientDataSet& q, const QDate& day, const QDate& today)
{
    if (day >= today)
        return true;
    q.OpenWith(sql("spwfTotalled"), {day});
    const bool totalled = !q.IsEmpty();
    q.Close();
    return !totalled;
}

QVariantMap rowOf(const QVariantMap& s)
{
    const QVariant ord = s.value(Li("sp_ord_no"));
    QVariantMap r;
    r.insert(Li("tplant"), Li("SL"));
    r.insert(Li("grp"), cut(s.value(Li("prod_section")), 3, 7));
    r.insert(Li("wfid"), cut(s.value(Li("employee_id")), 1, 10));
    r.insert(Li("wfname"), cut(s.value(Li("namecn")), 1, 15));
    const QVariant day = s.value(Li("work_date"));
    r.insert(Li("dt"), day.isNull() ? QVariant() : QVariant(day.toDate()));
    r.insert(Li("j2_job"), cut(ord, 1, 7));
    r.insert(Li("style"), s.value(Li("style")).toString().trimmed());
    r.insert(Li("rwo"), cut(ord, 9, 13));
    r.insert(Li("acol"), s.value(Li("colour")).toString().trimmed());
    r.insert(Li("fccs"), cut(ord, 15, 19));
    r.insert(Li("qty"), figure(s.value(Li("qty"))));
    r.insert(Li("opt"), cut(s.value(Li("major")), 1, 5));
    r.insert(Li("optname"), s.value(Li("gxm")).toString().trimmed());
    r.insert(Li("tmu"), figure(s.value(Li("sj"))));
    r.insert(Li("tsah"), figure(s.value(Li("sah"))));
    return r;
}

int run(AdoQuery& src, ClientDataSet& q, const QDate& day, const std::function<void()>& tick)
{
    static const char* const kSource[] = {"prod_section", "employee_id", "namecn", "work_date", "sp_ord_no", "style",
                                          "colour",       "qty",         "major",  "gxm",       "sj",        "sah"};
    const WriteDescription& d = spwfImportWrite();
    FbWork unit(q.RemoteServer()->database(q.ProviderName));
    const bool kept = q.KeepPrepared;
    q.KeepPrepared = true;
    struct Restore {
        ClientDataSet& q;
        bool kept;
        ~Restore() { q.KeepPrepared = kept; }
    } restore{q, kept};
    q.ExecuteWith(sql("spwfClear"), {day});
    src.Close();
    src.SQL.Clear();
    src.SQL.setText(sql("rfid"));
    src.Parameters().Clear();
    src.Parameters().CreateParam(FieldType::String, Li("x1")).setValue(day.toString(Qt::ISODate));
    src.Open();
    std::vector<const Field*> fields;
    for (const char* c : kSource)
        fields.push_back(src.FieldByName(Li(c)));
    int n = 0;
    QVariantMap source;
    for (src.First(); !src.Eof(); src.Next()) {
        for (size_t i = 0; i < fields.size(); ++i)
            source.insert(Li(kSource[i]), fields[i]->IsNull() ? QVariant() : fields[i]->Value());
        ExecuteBound(q, d.insert(rowOf(source)));
        ++n;
        if (tick)
            tick();
    }
    src.Close();
    q.ExecuteWith(sql("spwfTotal"), {day});
    unit.commit();
    return n;
}

} // namespace SpwfImport
