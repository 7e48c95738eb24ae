/*
 * Writes one row to its table by look-up, insert or update, and brings the edited dataset in line
 * with the result. A save opens a unit of work where the connection allows it, picks the write by
 * mode and commits once the write returns an outcome. Refusals, such as a taken key or a row
 * changed meanwhile, show a notice and come back as an outcome; other database errors mostly
 * travel up as exceptions, which leave the unit uncommitted. Saving after a failed apply runs
 * through the same path with the dataset's current record.
 */
#include "platform/data/rowsave.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/dberror.h"
#include "platform/data/fbwork.h"

#include <QDebug>

#include <optional>

namespace {

std::function<void(const QString&, bool)>& noticeHandler()
{
    static std::function<void(const QString&, bool)> h;
    return h;
}

// Joins the key values for messages: keys 12 and 3 give "12/3". The row map is read by lower-case
// column names, and a missing one leaves an empty part.
QVariant rsKeyValue(const WriteDescription& d, const QVariantMap& row)
{
    QStringList parts;
    for (const QString& k : d.keys())
        parts << row.value(k.toLower()).toString();
    return parts.join(QLatin1Char('/'));
}

} // namespace

void DropLocalRow(ClientDataSet& ds)
{
    if (!ds.Active() || ds.IsEmpty())
        return;
    const bool log = ds.LogChanges;
    auto after = ds.AfterDelete;
    auto before = ds.BeforeDelete;
    ds.LogChanges = false;
    ds.AfterDelete = nullptr;
    ds.BeforeDelete = nullptr;
    // A DataError from the delete ends here, so the events and the logging flag are still put back
    // below.
    try {
        ds.Delete();
    } catch (const DataError&) {
    }
    ds.AfterDelete = after;
    ds.BeforeDelete = before;
    ds.LogChanges = log;
}

void SetDataNoticeHandler(std::function<void(const QString&, bool)> h)
{
    noticeHandler() = std::move(h);
}

void DataNotice(const QString& text, bool warning)
{
    if (noticeHandler())
        noticeHandler()(text, warning);
    else
        qWarning().noquote() << text;
}

QString KeyTakenText(const QString& table, const QVariant& key)
{
    return QStringLiteral("Record number %1 of %2 has just been taken by another user. "
                          "This row was not saved; please add it again.")
        .arg(key.toString(), table);
}

QString ChangedMeanwhileText()
{
    return QStringLiteral("This row has been changed by another user since it was read. "
                          "Your change was not saved; the row now shows the saved values.");
}

QString NotDeletedChangedText()
{
    return QStringLiteral("This row has been changed by another user since it was read. It was not deleted.");
}

QString DeletedMeanwhileText()
{
    return QStringLiteral("This row has been deleted by another user since it was read. Your change was not saved.");
}

// Judges by the wording of the server's message, in any case. The insert relies on it to tell a
// refused key from a real failure.
bool IsKeyClash(const QString& errorText)
{
    const QString t = errorText.toLower();
    return t.contains(QLatin1String("primary or unique key")) || t.contains(QLatin1String("unique key"))
        || t.contains(QLatin1String("duplicate"));
}

bool IsUpdateConflict(const QString& errorText)
{
    const QString t = errorText.toLower();
    return t.contains(QLatin1String("update conflicts with concurrent update"))
        || t.contains(QLatin1String("lock conflict on no wait transaction")) || t.contains(QLatin1String("deadlock"));
}

// Names, types and values run in parallel by index. A name used twice in the statement gets one
// parameter, holding the value of its first occurrence.
static void rsPrepare(ClientDataSet& q, const BoundStatement& st, const QString& sqlText)
{
    q.Close();
    q.params().Clear();
    for (int i = 0; i < st.names.size(); ++i) {
        if (q.params().FindParam(st.names[i]))
            continue;
        q.params().CreateParam(WriteParamType(st.types[size_t(i)], st.values[i]), st.names[i]).setValue(st.values[i]);
    }
    q.CommandText = sqlText.isEmpty() ? st.sql : sqlText;
}

void ExecuteBound(ClientDataSet& q, const BoundStatement& st)
{
    rsPrepare(q, st, QString());
    q.Execute();
}

void OpenBound(ClientDataSet& q, const BoundStatement& st, const QString& sqlText)
{
    rsPrepare(q, st, sqlText);
    q.Open();
}

// The text of a look-up with other select columns.
static QString rsSelect(const WriteDescription& d, const QString& columns)
{
    // For keys a and b the condition is "a=:a and b=:b". The values come from the description's
    // look-up, so its parameter names have to match the key names.
    QStringList conds;
    for (const QString& k : d.keys())
        conds << k + QStringLiteral("=:") + k;
    return QStringLiteral("select ") + columns + QStringLiteral(" from ") + d.table() + QStringLiteral(" where ")
        + conds.join(QStringLiteral(" and "));
}

RowSave::RowSave(const WriteDescription& d) : d_(d) {}

bool RowSave::lookupFinds(ClientDataSet& q, const QVariantMap& row)
{
    OpenBound(q, d_.lookup(row), lookupText);
    return !q.IsEmpty();
}

void RowSave::refuseKey(const QVariantMap& row)
{
    if (data) {
        // Merging first settles the posted row's log entry; the delete that follows is not logged,
        // so nothing of the refused row stays pending.
        data->MergeChangeLog();
        DropLocalRow(*data);
    }
    DataNotice(KeyTakenText(clashName.isEmpty() ? d_.table().trimmed() : clashName, rsKeyValue(d_, row)), true);
}

SaveOutcome RowSave::insert(ClientDataSet& q, const QVariantMap& row)
{
    try {
        ExecuteBound(q, d_.insert(row));
    } catch (const ConversionError&) {
        throw;
    } catch (const DataError& e) {
        // The key can be taken between the look-up and this insert, so a clash here is refused
        // just like a key found by the look-up.
        if (IsKeyClash(e.text)) {
            refuseKey(row);
            return SaveOutcome::KeyTaken;
        }
        throw DataError(describeDbError(d_.table().trimmed(), rsKeyValue(d_, row).toString(), e.text));
    }
    return SaveOutcome::Inserted;
}

// Reads the full row by its key to find out which refusal applies: no row means it was deleted and
// leaves the list, otherwise the server's values replace the edited ones. The caller reports
// Changed in both cases.
void RowSave::reload(ClientDataSet& q, const QVariantMap& row)
{
    OpenBound(q, d_.lookup(row), rsSelect(d_, QStringLiteral("*")));
    if (q.IsEmpty()) {
        DataNotice(DeletedMeanwhileText(), true);
        if (data)
            DropLocalRow(*data);
        return;
    }
    DataNotice(changedText.isEmpty() ? ChangedMeanwhileText() : changedText, true);
    if (data)
        data->RefreshCurrentValues(RowOf(q));
}

SaveOutcome RowSave::update(ClientDataSet& q, const QVariantMap& row, const QVariant& loadedVersion)
{
    const bool versioned = !d_.versionColumn().isEmpty();
    // A table of keys alone: the row found holds every value already.
    if (!versioned && d_.updateColumns().isEmpty())
        return SaveOutcome::Updated;
    // The text road is taken only without a version column and when the values can stand as
    // literals; all other updates are bound below, even with a service set.
    if (service && !versioned && !d_.needsBoundUpdate(row)) {
        if (service->UpdateTalvex(d_.updateText(row)) == 0) {
            // A zero result alone does not tell why, so the service's last error separates another
            // writer's hold from a plain failure.
            if (IsUpdateConflict(service->lastError())) {
                reload(q, row);
                return SaveOutcome::Changed;
            }
            DataNotice(QStringLiteral("Can not save!"));
            return SaveOutcome::Failed;
        }
        return SaveOutcome::Updated;
    }
    // The version the server holds after the update, so that the next save of
    // the row passes: it comes back with the update (Firebird's "returning").
    const bool returning = versioned && data && q.database().driverName() == QLatin1String("QIBASE");
    try {
        BoundStatement st = d_.boundUpdate(row, nullptr, loadedVersion);
        if (returning)
            st.sql += QStringLiteral(" returning ") + d_.versionColumn();
        rsPrepare(q, st, QString());
        // The output parameter has to be added after rsPrepare, which clears the parameter list.
        if (returning)
            q.params().CreateParam(FieldType::Integer, d_.versionColumn(), ParamType::Output);
        q.Execute();
    } catch (const ConversionError&) {
        throw;
    } catch (const DataError& e) {
        if (IsUpdateConflict(e.text)) {
            reload(q, row);
            return SaveOutcome::Changed;
        }
        // With a service set, a failed bound update ends as the text road does, with a notice and
        // Failed; without one the caller gets the exception.
        if (!service)
            throw DataError(describeDbError(d_.table().trimmed(), rsKeyValue(d_, row).toString(), e.text));
        DataNotice(QStringLiteral("Can not save!"));
        return SaveOutcome::Failed;
    }
    const QVariant version = returning ? q.ParamByName(d_.versionColumn()).Value() : QVariant();
    // No row matched the key together with the loaded version. If the row was loaded at version 4
    // and the server now holds 5, nothing is updated and the row is reloaded.
    if (versioned && (q.RowsAffected() <= 0 || (returning && version.isNull()))) {
        reload(q, row);
        return SaveOutcome::Changed;
    }
    // Only an exact zero counts as no row found; without noRowText such an update passes as
    // Updated.
    if (!versioned && !noRowText.isEmpty() && q.RowsAffected() == 0) {
        DataNotice(noRowText, true);
        return SaveOutcome::Failed;
    }
    if (returning) {
        data->RefreshCurrentValues({{d_.versionColumn().toLower(), version}});
    } else if (versioned && data) {
        // Drivers other than QIBASE need a second statement to fetch the new version. If the row
        // is gone by then, the dataset keeps the version it had.
        OpenBound(q, d_.lookup(row), rsSelect(d_, d_.versionColumn()));
        if (!q.IsEmpty())
            data->RefreshCurrentValues({{d_.versionColumn().toLower(), q.Fields(0)->Value()}});
    }
    return SaveOutcome::Updated;
}

bool ExecuteOwnUnit(const QString& sql, const QVariantList& values, QString* error)
{
    ClientDataSet q;
    const QSqlDatabase db = q.database();
    try {
        // Declared inside the try block, so an exception destroys the unit, and thereby rolls it
        // back, before the handler returns false.
        std::optional<FbWork> unit;
        if (FbRoadAvailable(db))
            unit.emplace(db, FbWork::Locks::NoWait);
        q.ExecuteWith(sql, values);
        if (unit)
            unit->commit();
        return true;
    } catch (const DataError& e) {
        if (error)
            *error = e.text;
        return false;
    }
}

SaveOutcome RowSave::save(const QVariantMap& row, SaveMode mode, const QVariant& loadedVersion)
{
    ClientDataSet own;
    ClientDataSet& q = scratch ? *scratch : own;
    // The dataset created here takes over the edited dataset's server and provider; a scratch
    // dataset given by the caller is used with its own settings.
    if (!scratch && data) {
        own.setRemoteServer(data->RemoteServer());
        own.ProviderName = data->ProviderName;
    }
    ClientDataSet& x = exec ? *exec : q;
    // The look-up, the write and a reload run as one unit of work with kept
    // statements: committed together, rolled back together on a failure.
    std::optional<FbWork> unit;
    // The unit belongs to the connection of the writing dataset. The look-up on q joins it only
    // when q uses the same connection.
    const QSqlDatabase db = x.database();
    if (FbRoadAvailable(db))
        unit.emplace(db);
    auto run = [&]() -> SaveOutcome {
        if (mode == SaveMode::UpdateOnly) {
            // No look-up runs in this mode, so lastFound() reports true whether or not the update
            // meets a row.
            found_ = true;
            return update(x, row, loadedVersion);
        }
        found_ = lookupFinds(q, row);
        if (found_ && mode == SaveMode::InsertNew) {
            refuseKey(row);
            return SaveOutcome::KeyTaken;
        }
        if (!found_)
            return insert(x, row);
        return update(x, row, loadedVersion);
    };
    const SaveOutcome out = run();
    // Reached for refusals as well as for successful writes; only an exception skips the commit
    // and leaves the unit to roll back.
    if (unit)
        unit->commit();
    return out;
}

bool RowSave::saveAfterApply(SaveMode mode)
{
    if (!data)
        throw DataError(QStringLiteral("RowSave: no dataset"));
    int failed = 0;
    try {
        failed = data->ApplyUpdates(-1);
    } catch (const DataError&) {
        failed = 1;
    }
    if (failed == 0)
        return true;
    // A conflict means another user changed or deleted the row. Going on to write by mode could
    // overwrite those values, so the save stops here.
    if (data->ApplyConflicts() > 0)
        return false;
    SaveOutcome out = SaveOutcome::Failed;
    try {
        // The log is merged whether this returns or throws, so the next apply does not send the
        // same change again.
        out = saveCurrent(mode);
    } catch (...) {
        data->MergeChangeLog();
        throw;
    }
    data->MergeChangeLog();
    return out == SaveOutcome::Inserted || out == SaveOutcome::Updated;
}

SaveOutcome RowSave::saveCurrent(SaveMode mode)
{
    if (!data)
        throw DataError(QStringLiteral("RowSave: no dataset"));
    QVariantMap row = RowOf(*data);
    // Works on a copy of the record: values filled in here reach the server but not the dataset's
    // fields. The version is read from that copy afterwards.
    if (complete)
        complete(row);
    const QString v = d_.versionColumn().toLower();
    return save(row, mode, v.isEmpty() ? QVariant() : row.value(v));
}
