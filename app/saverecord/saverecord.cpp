#include "saverecord/saverecord.h"

#include "main/frmmain.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/messages.h"

#include <array>
#include <vector>

namespace saverecord_detail {

const QString kUnknownType = QStringLiteral("note: Unknown FieldType!");

// Parameter type of a field; Unknown when saverecord cannot carry the type.
FieldType paramTypeOf(FieldType t)
{
    if (IsTextType(t))
        return FieldType::String;
    if (t == FieldType::SmallInt || t == FieldType::Integer)
        return FieldType::Integer;
    if (t == FieldType::Currency)
        return FieldType::Float;
    switch (t) {
    case FieldType::LargeInt:
    case FieldType::Boolean:
    case FieldType::Float:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        return t;
    default:
        return FieldType::Unknown;
    }
}

// The field's plain number text: integers in decimal, fractions in the
// shortest form with a point.
QString numberText(const Field& f)
{
    if (f.DataType() == FieldType::Float || f.DataType() == FieldType::Currency)
        return SqlNumber(f.AsFloat());
    return QString::number(f.AsLargeInt());
}

QDateTime stampOf(const Field& f)
{
    const QVariant v = f.Value();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// 'yyyy-MM-dd' of a date or date-time field (the zero date written as any date).
QString dateLiteral(const Field& f)
{
    return QuotedStr(stampOf(f).date().toString(QStringLiteral("yyyy-MM-dd")));
}

QString timeLiteral(const Field& f)
{
    const QVariant v = f.Value();
    const QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : v.toDateTime().time();
    return QuotedStr(t.toString(QStringLiteral("hh:mm:ss")));
}

QVariant paramValueOf(const Field& f)
{
    if (f.IsNull())
        return QVariant();
    if (f.DataType() == FieldType::Boolean)
        return f.AsBoolean() ? 1 : 0;
    return f.Value();
}

struct KeyParam {
    QString name;
    FieldType type;
    QVariant value;
};
} // namespace saverecord_detail

QString saverecordTableName(const QString& commandText)
{
    // Position of "from" + the word and one blank; without "from" the text
    // from its fifth character on, as the routine always took it.
    const int p = commandText.indexOf(QStringLiteral("from"));
    const QString rest = commandText.mid(p + 5);
    const int w = rest.indexOf(QStringLiteral("where"));
    return w >= 0 ? rest.left(w) : rest;
}

void saverecord(ClientDataSet* DataSet, int k1, int k2, int k3, int k4, int k5, int k6,
                ClientDataSet& scratch, IQuorinService& service)
{
    using namespace saverecord_detail;
    if (!DataSet)
        throw DataError(QStringLiteral("Invalid class typecast"));

    const std::array<int, 6> keys{k1, k2, k3, k4, k5, k6};
    auto isKey = [&keys](int i) {
        for (int k : keys)
            if (k == i)
                return true;
        return false;
    };

    const QString table = saverecordTableName(DataSet->CommandText);

    // Key condition with parameters, keys in field-list order.
    QString cond = QStringLiteral("  where ");
    std::vector<KeyParam> keyParams;
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        if (!isKey(i))
            continue;
        const Field* f = DataSet->Fields(i);
        cond += f->FieldName() + QStringLiteral("=:") + f->FieldName() + QStringLiteral(" AND ");
        const FieldType pt = paramTypeOf(f->DataType());
        if (pt == FieldType::Unknown) {
            ShowMessage(kUnknownType);
            continue;
        }
        keyParams.push_back({f->FieldName(), pt, paramValueOf(*f)});
    }
    cond.chop(5);

    WaitCursor wait(CursorKind::HourGlass);

    // Existence check on the scratch dataset.
    scratch.Close();
    scratch.params().Clear();
    scratch.CommandText = QStringLiteral("select * from ") + table + cond;
    for (const KeyParam& k : keyParams)
        scratch.params().CreateParam(k.type, k.name).setValue(k.value);
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        // A key whose type has no parameter leaves the check without it.
        if (isKey(i) && paramTypeOf(DataSet->Fields(i)->DataType()) == FieldType::Unknown)
            throw DataError(QStringLiteral("Parameter '%1' not found").arg(DataSet->Fields(i)->FieldName()));
    }
    scratch.Open();

    if (scratch.IsEmpty()) {
        // Insert with parameters, every field but lookups.
        scratch.Close();
        scratch.params().Clear();
        QString cols, vals;
        for (int i = 0; i < DataSet->FieldCount(); ++i) {
            const Field* f = DataSet->Fields(i);
            if (f->Lookup)
                continue;
            const FieldType pt = paramTypeOf(f->DataType());
            if (pt == FieldType::Unknown) {
                ShowMessage(kUnknownType);
                throw DataError(QStringLiteral("Parameter '%1' not found").arg(f->FieldName()));
            }
            Param& p = scratch.params().CreateParam(pt, f->FieldName());
            vals += QLatin1Char(':') + f->FieldName() + QLatin1Char(',');
            cols += f->FieldName() + QLatin1Char(',');
            if (f->IsNull()) {
                if (f->DataType() == FieldType::Boolean)
                    p.setValue(0);
                else if (f->DataType() == FieldType::String)
                    p.setValue(QStringLiteral(" "));
            } else {
                p.setValue(paramValueOf(*f));
            }
        }
        cols.chop(1);
        vals.chop(1);
        scratch.CommandText = QStringLiteral("insert into ") + table + QLatin1Char('(') + cols
            + QLatin1Char(')') + QStringLiteral(" values(") + vals + QLatin1Char(')');
        scratch.Execute();
        return;
    }

    // Update condition with literals.
    QString where = QStringLiteral("  where ");
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        if (!isKey(i))
            continue;
        const Field* f = DataSet->Fields(i);
        const FieldType t = f->DataType();
        const QString n = f->FieldName();
        if (IsTextType(t)) {
            where += n + QLatin1Char('=') + QuotedStr(f->AsString()) + QStringLiteral(" and ");
        } else if (IsNumericType(t)) {
            where += n + QLatin1Char('=') + numberText(*f) + QStringLiteral(" and ");
        } else if (t == FieldType::Boolean) {
            // Boolean fields come from BOOLEAN columns (flags are SMALLINT and
            // read as numbers): Firebird writes their 1 / 0 as true / false.
            where += n + (f->AsBoolean() ? QStringLiteral("=true and ") : QStringLiteral("=false and "));
        } else if (t == FieldType::Date) {
            where += n + QLatin1Char('=') + dateLiteral(*f) + QStringLiteral(" and ");
        } else if (t == FieldType::DateTime) {
            // A date key is written as its date; a key holding a time of day
            // (a time stamp) has no such condition: refuse to update by it.
            if (!f->IsNull() && stampOf(*f).time() != QTime(0, 0))
                throw DataError(QStringLiteral("Can not save! The key field %1 holds a time stamp.").arg(n));
            where += n + QLatin1Char('=') + dateLiteral(*f) + QStringLiteral(" and ");
        } else if (t == FieldType::Time) {
            where += n + QLatin1Char('=') + timeLiteral(*f) + QStringLiteral(" and ");
        } else {
            ShowMessage(kUnknownType);
        }
    }
    where.chop(5);

    // Assignments of every field that is neither lookup nor key.
    QString sql = QStringLiteral("update ") + table + QStringLiteral(" set ");
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        const Field* f = DataSet->Fields(i);
        if (f->Lookup || isKey(i))
            continue;
        const FieldType t = f->DataType();
        const QString n = f->FieldName();
        const bool null = f->IsNull();
        if (IsTextType(t)) {
            sql += n + QLatin1Char('=') + (null ? QStringLiteral("''") : QuotedStr(f->AsString())) + QLatin1Char(',');
        } else if (IsNumericType(t)) {
            sql += n + QLatin1Char('=') + (null ? QStringLiteral("0") : numberText(*f)) + QLatin1Char(',');
        } else if (t == FieldType::Boolean) {
            sql += n + ((!null && f->AsBoolean()) ? QStringLiteral("=true,") : QStringLiteral("=false,"));
        } else if (t == FieldType::Date || t == FieldType::DateTime) {
            sql += n + QLatin1Char('=') + (null ? QStringLiteral("null") : dateLiteral(*f)) + QLatin1Char(',');
        } else if (t == FieldType::Time) {
            sql += n + QLatin1Char('=') + (null ? QStringLiteral("null") : timeLiteral(*f)) + QLatin1Char(',');
        } else {
            ShowMessage(kUnknownType);
        }
    }
    sql.chop(1);
    sql += QLatin1Char(' ') + where;

    if (service.UpdateTalvex(sql) == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

void saverecord(ClientDataSet* DataSet, int k1, int k2, int k3, int k4, int k5, int k6)
{
    if (!DataSet)
        throw DataError(QStringLiteral("Invalid class typecast"));
    // The main window's scratch dataset and service, as every form has used them.
    if (frmmain && frmmain->ClientDataSet && frmmain->QuorinService && frmmain->ClientDataSet != DataSet) {
        saverecord(DataSet, k1, k2, k3, k4, k5, k6, *frmmain->ClientDataSet, *frmmain->QuorinService);
        return;
    }
    ClientDataSet scratch;
    scratch.setRemoteServer(DataSet->RemoteServer());
    scratch.ProviderName = DataSet->ProviderName;
    QuorinServicePtr service = CoQuorinService::Create(DataSet->RemoteServer());
    saverecord(DataSet, k1, k2, k3, k4, k5, k6, scratch, *service);
}
