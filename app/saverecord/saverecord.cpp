#include "app/saverecord/saverecord.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/messages.h"

#include <array>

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

QDateTime stampOf(const Field& f)
{
    const QVariant v = f.Value();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// The field as a column of the description, with the routine's null rules:
// a null is inserted as false (boolean), one blank (plain string) or null,
// and written by the update as '' (text), 0 (numbers, boolean) or null.
void addColumn(WriteDescription& d, const Field& f, bool key)
{
    const FieldType t = f.DataType();
    WriteType wt = WriteType::Text;
    QVariant ins, upd;
    if (IsTextType(t)) {
        if (t == FieldType::String)
            ins = QStringLiteral(" ");
        upd = QString();
    } else if (IsNumericType(t)) {
        wt = (t == FieldType::Float || t == FieldType::Currency) ? WriteType::Number : WriteType::Integer;
        upd = 0;
    } else if (t == FieldType::Boolean) {
        wt = WriteType::Boolean;
        ins = 0;
        upd = 0;
    } else if (t == FieldType::Date || t == FieldType::DateTime) {
        wt = WriteType::Date;
    } else {
        wt = WriteType::Time;
    }
    if (key)
        d.key(f.FieldName(), wt);
    else
        d.column(f.FieldName(), wt);
    d.insertNull(ins).updateNull(upd).blobLast(t == FieldType::Memo);
}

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

    // The description of the dataset's fields: lookups left out, calculated
    // fields written; a field of a type the routine cannot carry is reported
    // and left out (a key of that type fails the look-up, another field the insert).
    WriteDescription d(table);
    WriteTextStyle style;
    style.lookupColumns = QStringLiteral("*");
    style.lookupWhere = QStringLiteral("  where ");
    style.lookupAnd = QStringLiteral(" AND ");
    style.updateWhere = QStringLiteral("   where ");
    d.style(style);
    QString unknownKey, unknownField, stampKey;
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        const Field* f = DataSet->Fields(i);
        if (f->Lookup && !isKey(i))
            continue;
        if (paramTypeOf(f->DataType()) == FieldType::Unknown) {
            ShowMessage(kUnknownType);
            (isKey(i) ? unknownKey : unknownField) = f->FieldName();
            continue;
        }
        addColumn(d, *f, isKey(i));
        // A date key is written as its date; a key holding a time of day
        // (a time stamp) has no such condition: refuse to update by it.
        if (isKey(i) && f->DataType() == FieldType::DateTime && !f->IsNull() && stampOf(*f).time() != QTime(0, 0))
            stampKey = f->FieldName();
    }

    WaitCursor wait(CursorKind::HourGlass);
    if (!unknownKey.isEmpty())
        throw DataError(QStringLiteral("Parameter '%1' not found").arg(unknownKey));

    RowSave save(d);
    save.scratch = &scratch;
    save.service = &service;
    save.clashName = table.trimmed();
    const QVariantMap row = RowOf(*DataSet);
    // Look the row up first, so that a refused key or field fails before anything is written.
    if (!unknownField.isEmpty() || !stampKey.isEmpty()) {
        OpenBound(scratch, d.lookup(row));
        if (scratch.IsEmpty() && !unknownField.isEmpty())
            throw DataError(QStringLiteral("Parameter '%1' not found").arg(unknownField));
        if (!scratch.IsEmpty() && !stampKey.isEmpty())
            throw DataError(QStringLiteral("Can not save! The key field %1 holds a time stamp.").arg(stampKey));
    }
    save.save(row, SaveMode::LookupThenWrite);
}

void saverecord(ClientDataSet* DataSet, int k1, int k2, int k3, int k4, int k5, int k6)
{
    if (!DataSet)
        throw DataError(QStringLiteral("Invalid class typecast"));
    // The main window's scratch dataset and service, as every form has used them.
    const Session& session = CurrentSession();
    if (const QuorinServicePtr shared = session.service; session.scratch && shared && session.scratch != DataSet) {
        saverecord(DataSet, k1, k2, k3, k4, k5, k6, *session.scratch, *shared);
        return;
    }
    ClientDataSet scratch;
    scratch.setRemoteServer(DataSet->RemoteServer());
    scratch.ProviderName = DataSet->ProviderName;
    QuorinServicePtr service = CoQuorinService::Create(DataSet->RemoteServer());
    saverecord(DataSet, k1, k2, k3, k4, k5, k6, scratch, *service);
}
