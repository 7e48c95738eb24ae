#include "app/tablewrites.h"

#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

// Values are written as the texts bind them: a null stays null.

const WriteDescription& SchemaJournalWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("merovan_schema"));
        w.key(QStringLiteral("script"), WriteType::Text);
        w.column(QStringLiteral("hash"), WriteType::Text)
            .column(QStringLiteral("applied"), WriteType::Stamp)
            .column(QStringLiteral("data_hash"), WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& UsageLogWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_logging"));
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("dseq"), WriteType::Integer);
        w.column(QStringLiteral("enddt"), WriteType::Stamp);
        return w;
    }();
    return d;
}

void registerAppTableWrites()
{
    // The installer records every script it runs (data_sql "scriptApplied").
    WriteRegistry::add(QStringLiteral("startup.schemaJournal"), &SchemaJournalWrite);
    // The opening row is made by sp_logging_start; the closing writes its end.
    const QStringList usageOthers{"ip", "usr", "frmid", "strdt", "ttltm"};
    WriteRegistry::add(QStringLiteral("usagelog.closing"), &UsageLogWrite, usageOthers + QStringList{"enddt"},
                       usageOthers);
    WriteRegistry::declareMakerTable(QStringLiteral("sysuseinfo"),
                                     QStringLiteral("the maker's authority log ([Sys.Authority]): who opened which "
                                                    "function and when; the maker's table"));
}
