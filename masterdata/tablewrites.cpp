/*
 * Describes the columns of tblline_log and tblswfid_loan and registers both descriptions under
 * dotted names. Each description is a function-local static, built on first use and then shared,
 * and registration hands over the function rather than the finished object.
 */
#include "masterdata/tablewrites.h"

#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

// Values are written as the texts bind them: a null stays null.

const WriteDescription& LineLogWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblline_log"));
        w.key(QStringLiteral("pline"), WriteType::Text);
        w.column(QStringLiteral("lactive"), WriteType::Flag);
        // Each prefix gives two columns, a date and a number with 1 appended, such as pst and
        // pst1, so eight in all.
        for (const char* p : {"pst", "pen", "ast", "aen"}) {
            w.column(QString::fromLatin1(p), WriteType::Date);
            w.column(QString::fromLatin1(p) + QLatin1Char('1'), WriteType::Number);
        }
        return w;
    }();
    return d;
}

const WriteDescription& WorkerLoanWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblswfid_loan"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.column(QStringLiteral("swfid"), WriteType::Text)
            .column(QStringLiteral("opline"), WriteType::Text)
            .column(QStringLiteral("cpline"), WriteType::Text)
            .column(QStringLiteral("date1"), WriteType::Date)
            .column(QStringLiteral("ret"), WriteType::Flag);
        return w;
    }();
    return d;
}

void registerMasterdataTableWrites()
{
    // lineinfo_sql insertLineLog / updateLineLog.
    WriteRegistry::add(QStringLiteral("lineinfo.lineLog"), &LineLogWrite);
    // loan_sql newLoan / closeLoan; the older loan columns are no form's.
    const QStringList loanOthers{"swfseq", "swfna", "pline", "toline", "dt1", "dt2", "rmk"};
    // The list names columns that WorkerLoanWrite does not declare; the same list fills both
    // trailing arguments.
    WriteRegistry::add(QStringLiteral("loan.workerLoan"), &WorkerLoanWrite, loanOthers, loanOthers);
}
