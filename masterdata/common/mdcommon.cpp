#include "masterdata/common/mdcommon.h"
#include "masterdata/common/learningcurve.h"
#include "masterdata/common/mdkeys.h"

#include "app/session/session.h"
#include "masterdata/lineinfo/lineinfoopen.h"
#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "platform/ui/formkit.h"

#include <QCoreApplication>
#include <cmath>

namespace md {

void dropLocalRow(ClientDataSet& ds)
{
    DropLocalRow(ds);
}

QVariant nullDate() { return QVariant(QMetaType::fromType<QDate>()); }
QVariant nullText() { return QVariant(QMetaType::fromType<QString>()); }

QVariant textOr(const Field* f, const QString& def)
{
    if (!f || f->IsNull() || f->AsString().isEmpty())
        return def.isNull() ? QVariant(QStringLiteral("")) : QVariant(def);
    return f->AsString();
}

QVariant numOr(const Field* f, double def)
{
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return def;
    return f->AsFloat();
}

QVariant intOr(const Field* f, int def)
{
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return def;
    return int(roundEven(f->AsFloat()));
}

QVariant flagOr(const Field* f, bool def)
{
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return def ? 1 : 0;
    return f->AsBoolean() ? 1 : 0;
}

QVariant dateOrNull(const Field* f)
{
    if (!f || f->IsNull())
        return nullDate();
    const QDate d = f->AsDate();
    return d.isValid() ? QVariant(d) : nullDate();
}

QString sqlText(const Field* f, const QString& def)
{
    return QuotedStr(textOr(f, def).toString());
}

QString sqlNum(const Field* f, double def)
{
    return SqlNumber(numOr(f, def).toDouble());
}

bool updateTalvex(const QString& sql)
{
    if (SessionService()->UpdateTalvex(sql) == 0) {
        ShowMessage(QStringLiteral("Can not save!"));
        return false;
    }
    return true;
}

static bool mdLookupFinds(ClientDataSet& q, const QString& sql, const QVariantList& args)
{
    q.OpenWith(sql, args);
    const bool found = !q.IsEmpty() && !q.Fields(0)->IsNull();
    q.Close();
    return found;
}

static void mdRefuse(ClientDataSet* data, const QString& table, const QVariant& key)
{
    if (data) {
        data->MergeChangeLog();
        dropLocalRow(*data);
    }
    showKeyClash(table, key);
}

bool twoStepSave(const TwoStepSave& s)
{
    int failed = 0;
    try {
        failed = s.data->ApplyUpdates(-1);
    } catch (const DataError&) {
        failed = 1;
    }
    if (failed == 0)
        return true;
    // A row another user changed or deleted meanwhile is refused, never written over.
    if (s.data->ApplyConflicts() > 0)
        return false;
    const bool found = mdLookupFinds(*s.lookup, s.lookupSql, s.lookupArgs);
    if (found && s.wasInsert) {
        mdRefuse(s.data, s.table, s.key);
        return false;
    }
    try {
        s.exec->ExecuteWith(found ? s.updateSql : s.insertSql, found ? s.updateArgs : s.insertArgs);
    } catch (const DataError& e) {
        if (!found && isKeyClash(e.text)) {
            mdRefuse(s.data, s.table, s.key);
            return false;
        }
        s.data->MergeChangeLog();
        throw;
    }
    s.data->MergeChangeLog();
    return true;
}

TwoStepSave seqSave(ClientDataSet* data, bool wasInsert, ClientDataSet* lookup, ClientDataSet* exec,
                    const QString& table)
{
    const int seq = data->FieldByName(QStringLiteral("seq"))->AsInteger();
    TwoStepSave s;
    s.data = data;
    s.wasInsert = wasInsert;
    s.lookup = lookup;
    s.lookupSql = QStringLiteral("select seq from ") + SqlIdentifier(table) + QStringLiteral(" where seq=:x1");
    s.lookupArgs = {seq};
    s.exec = exec;
    s.table = table;
    s.key = seq;
    return s;
}

bool confirmAndDeleteBySeq(ClientDataSet& q, ClientDataSet& exec, const QString& table, const QString& question)
{
    if (!FormKit::confirmDelete(q, FormKit::Ask::OkCancelBox, question))
        return false;
    exec.ExecuteWith(QStringLiteral("delete from ") + SqlIdentifier(table) + QStringLiteral(" where seq=:x1"),
                     {q.FieldByName(QStringLiteral("seq"))->AsInteger()});
    dropLocalRow(q);
    return true;
}

bool ownSave(const OwnSave& s)
{
    const bool found = mdLookupFinds(*s.lookup, s.lookupSql, s.lookupArgs);
    if (found && s.wasInsert) {
        mdRefuse(s.data, s.table, s.key);
        return false;
    }
    if (found)
        return updateTalvex(s.updateText());
    try {
        s.exec->ExecuteWith(s.insertSql, s.insertArgs);
    } catch (const DataError& e) {
        if (isKeyClash(e.text)) {
            mdRefuse(s.data, s.table, s.key);
            return false;
        }
        throw;
    }
    return true;
}

void saveByKeys(ClientDataSet& ds, const QString& table, const QStringList& keys, ClientDataSet& scratch)
{
    SqlIdentifier(table);
    QStringList where;
    QVariantList keyVals;
    for (const QString& k : keys) {
        SqlIdentifier(k);
        where << k + QStringLiteral("=:x%1").arg(keyVals.size() + 1);
        keyVals << ds.FieldByName(k)->Value();
    }
    const bool found = mdLookupFinds(scratch, QStringLiteral("select ") + keys.first() + QStringLiteral(" from ") + table
                                                   + QStringLiteral(" where ") + where.join(QStringLiteral(" and ")), keyVals);
    QStringList cols;
    QVariantList vals;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const Field* f = ds.Fields(i);
        if (f->Calculated || f->Lookup)
            continue;
        cols << f->FieldName();
        vals << f->Value();
    }
    if (found) {
        QStringList sets;
        QVariantList args;
        for (int i = 0; i < cols.size(); ++i) {
            sets << cols[i] + QStringLiteral("=:x%1").arg(i + 1);
            args << vals[i];
        }
        QStringList w;
        for (int i = 0; i < keys.size(); ++i) {
            w << keys[i] + QStringLiteral("=:x%1").arg(args.size() + 1);
            args << keyVals[i];
        }
        scratch.ExecuteWith(QStringLiteral("update ") + table + QStringLiteral(" set ") + sets.join(QLatin1Char(','))
                                + QStringLiteral(" where ") + w.join(QStringLiteral(" and ")),
                            args);
    } else {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral(":x%1").arg(i + 1);
        scratch.ExecuteWith(QStringLiteral("insert into ") + table + QLatin1Char('(') + cols.join(QLatin1Char(','))
                                + QStringLiteral(") values(") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                            vals);
    }
}

bool poolRight()
{
    return HasRight(QStringLiteral("r50"));
}

ClientDataSet* lineProfileData()
{
    return LineProfileLines();
}

DataSource* lineProfileSource()
{
    return LineProfileSource();
}

QStringList readList(ClientDataSet& q, const QString& sql, const QVariantList& args)
{
    QStringList out;
    q.OpenWith(sql, args);
    q.First();
    while (!q.Eof()) {
        out << q.Fields(0)->AsString();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        q.Next();
    }
    q.Close();
    return out;
}

} // namespace md
