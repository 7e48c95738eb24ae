/*
 * Describes how edited rows of three tables become update texts, and sends those texts. Each
 * description names the key fields that find the row and the number fields to write, with the
 * value that stands in for an empty one. SendRowUpdate joins a description with the current row of
 * a dataset, and the registration lists the same descriptions by name.
 */
#include "analysis/timeeff/timeeffwrites.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writeregistry.h"
#include "platform/ui/messages.h"

const WriteDescription& TmeffNewWrite()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_tmeff_new"));
        w.key(QStringLiteral("tplant"), WriteType::Text).key(QStringLiteral("dt1"), WriteType::Date);
        w.number(QStringLiteral("shrs"), 0.0).number(QStringLiteral("shrs1"), 0.0);
        for (const char* n : {"tmeff", "tmeff1", "pe2", "pediff", "diff"}) w.number(QString::fromLatin1(n), QVariant());
        return w;
    }();
    return d;
}

const WriteDescription& TmeffWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_tmeff"));
        // This table is keyed by plant, year and month, the other two by plant and date.
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("yr"), WriteType::Integer)
            .key(QStringLiteral("mn"), WriteType::Integer);
        w.number(QStringLiteral("shrs"), 0.0);
        w.number(QStringLiteral("tmeff"), QVariant()).number(QStringLiteral("diff"), QVariant());
        return w;
    }();
    return d;
}

const WriteDescription& SewingHrsWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_sewing_hrs"));
        w.key(QStringLiteral("tplant"), WriteType::Text).key(QStringLiteral("dt1"), WriteType::Date);
        w.number(QStringLiteral("ondutyhrs"), 0.0).number(QStringLiteral("eff"), QVariant());
        return w;
    }();
    return d;
}

bool SendRowUpdate(const WriteDescription& d, const ClientDataSet& ds)
{
    // The service answers 0 for a failure. The dataset is not changed here, so the typed values
    // remain in it either way.
    if (SessionService()->UpdateTalvex(d.updateText(RowOf(ds))) != 0)
        return true;
    ShowMessage(QStringLiteral("Can not save!"));
    return false;
}

void registerTimeEffWrites()
{
    // Rows made by the generating procedures; the forms update them as text.
    WriteRegistry::addUpdating(QStringLiteral("timeeff.day"), &TmeffNewWrite, {QStringLiteral("*")});
    WriteRegistry::addUpdating(QStringLiteral("timeeff.month"), &TmeffWrite, {QStringLiteral("*")});
    WriteRegistry::addUpdating(QStringLiteral("timeeff.sewing"), &SewingHrsWrite, {QStringLiteral("*")});
}
