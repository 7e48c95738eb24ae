/*
 * Describes, for three tables, which columns identify a row and which are written, with the type
 * of each. A description is built on the first call of its function and shared by reference from
 * then on. registerTransitTableWrites puts the functions themselves in the write registry under
 * fixed names, next to a work table that is only declared.
 */
#include "transit/tablewrites.h"

#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

// Values are written as the texts bind them: a null stays null.

const WriteDescription& QnMarksWrite()
{
    // A function's static is initialised once, even with several threads calling, so callers all
    // see the same finished description.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_lwo_dt"));
        // Line and sequence together identify the QN, the same pair the ledger texts use.
        w.key(QStringLiteral("pline"), WriteType::Text).key(QStringLiteral("seq"), WriteType::Integer);
        w.column(QStringLiteral("cfmd"), WriteType::Flag);
        for (const char* m : {"remarks", "pmemo", "t4memo", "t2memo", "smemo", "aqlmemo"})
            w.column(QString::fromLatin1(m), WriteType::Text).blobLast(true);
        return w;
    }();
    return d;
}

const WriteDescription& GlossaryWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_glossary"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.columns({QStringLiteral("gcd"), QStringLiteral("gename"), QStringLiteral("gcname"), QStringLiteral("gtname"),
                   QStringLiteral("galp")},
                  WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& AqlFlowWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_aqlflow_cust"));
        // A sequence number alone does not name a row here; it counts together with the project's
        // j_no.
        w.key(QStringLiteral("j_no"), WriteType::Text).key(QStringLiteral("seq"), WriteType::Integer);
        w.column(QStringLiteral("ftype"), WriteType::Integer);
        w.columns({QStringLiteral("flow1"), QStringLiteral("flow2"), QStringLiteral("flow3"), QStringLiteral("flowd"),
                   QStringLiteral("tflow")},
                  WriteType::Text);
        return w;
    }();
    return d;
}

void registerTransitTableWrites()
{
    // lwo_sql newMarkRow / setMark / notes.
    WriteRegistry::add(QStringLiteral("lwo.qnMarks"), &QnMarksWrite);
    // setup_sql glossaryInsert / glossaryUpdate.
    WriteRegistry::add(QStringLiteral("setup.glossary"), &GlossaryWrite);
    // setup_sql aqlSave writes a project's flows; its plant is no form's.
    WriteRegistry::add(QStringLiteral("setup.aqlFlow"), &AqlFlowWrite, {"tplant"}, {"tplant"});

    // Work rows get no write description, only a reason that says who removes them and when.
    WriteRegistry::declareWorkTable(QStringLiteral("tbl_rwo_sample"),
                                    QStringLiteral("work rows of one sample-quantity check (its run stamp tm), pruned "
                                                   "after seven days by sp_rwo_updsample"));
}
