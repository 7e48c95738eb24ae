#include "achievement/tablewrites.h"

#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

// Values are written as the texts bind them: a null stays null.

const WriteDescription& SewLogWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_lwo_sew_log"));
        w.key(QStringLiteral("dseq"), WriteType::Integer);
        w.column(QStringLiteral("pline"), WriteType::Text).insertOnly();
        w.column(QStringLiteral("seq"), WriteType::Integer).insertOnly();
        w.column(QStringLiteral("styp"), WriteType::Text).insertOnly();
        w.column(QStringLiteral("userlog"), WriteType::Text).insertOnly();
        return w;
    }();
    return d;
}

const WriteDescription& LineQuantityLogWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_lineaqty"));
        // the QN and the moment of the save find the row
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("tm"), WriteType::Stamp);
        w.column(QStringLiteral("aqty_usr"), WriteType::Text).insertOnly();
        w.column(QStringLiteral("reasons"), WriteType::Text).insertOnly();
        w.column(QStringLiteral("dt1"), WriteType::Date).insertOnly();
        return w;
    }();
    return d;
}

const WriteDescription& WorkshopRemarksWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_wksremarks"));
        w.key(QStringLiteral("dt1"), WriteType::Date)
            .key(QStringLiteral("tshop"), WriteType::Text)
            .key(QStringLiteral("spe"), WriteType::Text);
        w.column(QStringLiteral("tplant"), WriteType::Text);
        // the notepad's remark: an empty one is written as ''
        w.text(QStringLiteral("remarks"), QString()).updateOnly();
        return w;
    }();
    return d;
}

void registerAchievementTableWrites()
{
    // dialogs_sql sewLogInsert / lineQuantityLog: rows only added.
    WriteRegistry::addLog(QStringLiteral("ledgerDialogs.sewLog"), &SewLogWrite);
    WriteRegistry::addLog(QStringLiteral("ledgerDialogs.lineQuantityLog"), &LineQuantityLogWrite);
    // gai_sql newWksRemarks makes the row; the operations' notepad writes its
    // remarks as text.
    WriteRegistry::add(QStringLiteral("gai.workshopRemarks"), &WorkshopRemarksWrite, {"remarks", "usr1"}, {"usr1"}, true);
    WriteRegistry::declareWorkTable(QStringLiteral("line_shjs_tmpjs"),
                                    QStringLiteral("work rows of the split of one line day's sections over its QNs, "
                                                   "remade by sp_merovan_lineshjs_qnf for each split"));
}
