/*
 * Gives the master-data forms one way to save, delete and list rows. The four public saves differ
 * only in the mode, datasets and route they pass to mdSave, which sets up a RowSave and reduces
 * its outcome to true or false. Deleting goes to the server table first and then to the loaded
 * list.
 */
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

namespace {

// The route of a save: ApplyFirst goes through saveAfterApply, UpdateText hands RowSave the
// session's service, and Bound leaves the service unset.
enum class Via { ApplyFirst, UpdateText, Bound };

bool mdSave(const WriteDescription& d, ClientDataSet* data, SaveMode mode, ClientDataSet* lookup, ClientDataSet* exec,
            Via via)
{
    RowSave save(d);
    save.data = data;
    save.scratch = lookup;
    save.exec = exec;
    if (via == Via::ApplyFirst)
        return save.saveAfterApply(mode);
    // Declared outside the if because save gets only the raw pointer; the service must live until
    // saveCurrent returns.
    QuorinServicePtr service;
    if (via == Via::UpdateText) {
        service = SessionService();
        save.service = service.get();
    }
    const SaveOutcome out = save.saveCurrent(mode);
    return out == SaveOutcome::Inserted || out == SaveOutcome::Updated;
}

SaveMode newOrAny(bool wasInsert)
{
    return wasInsert ? SaveMode::InsertNew : SaveMode::LookupThenWrite;
}

} // namespace

bool twoStepSave(const WriteDescription& d, ClientDataSet* data, bool wasInsert, ClientDataSet* lookup,
                 ClientDataSet* exec)
{
    return mdSave(d, data, newOrAny(wasInsert), lookup, exec, Via::ApplyFirst);
}

bool ownSave(const WriteDescription& d, ClientDataSet* data, bool wasInsert, ClientDataSet* lookup,
             ClientDataSet* exec)
{
    return mdSave(d, data, newOrAny(wasInsert), lookup, exec, Via::UpdateText);
}

bool saveRow(const WriteDescription& d, ClientDataSet* data, ClientDataSet* scratch)
{
    return mdSave(d, data, SaveMode::LookupThenWrite, scratch, nullptr, Via::Bound);
}

bool updateRow(const WriteDescription& d, ClientDataSet* data, ClientDataSet* exec)
{
    return mdSave(d, data, SaveMode::UpdateOnly, nullptr, exec, exec ? Via::Bound : Via::UpdateText);
}

bool confirmAndDeleteBySeq(ClientDataSet& q, ClientDataSet& exec, SeqTable table, const QString& question)
{
    if (!FormKit::confirmDelete(q, FormKit::Ask::OkCancelBox, question))
        return false;
    // A table name cannot be a bound parameter, so it is put into the text as an identifier, while
    // seq is bound. seq comes from the current row, so that row may leave the list only after
    // this.
    exec.ExecuteWith(mdcommon_sql::sql("deleteBySeq").arg(SqlIdentifier(QString::fromLatin1(table.name.data(), qsizetype(table.name.size())))),
                     {q.FieldByName(QStringLiteral("seq"))->AsInteger()});
    dropLocalRow(q);
    return true;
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

// q is reopened and closed here, so pass a dataset whose loaded rows are no longer needed.
QStringList readList(ClientDataSet& q, const QString& sql, const QVariantList& args)
{
    QStringList out;
    q.OpenWith(sql, args);
    q.First();
    while (!q.Eof()) {
        out << q.Fields(0)->AsString();
        // Lets the window repaint during a long list while clicks and keys wait. Timers and other
        // events still run, so their handlers must not move or close q.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        q.Next();
    }
    q.Close();
    return out;
}

} // namespace md
