/*
 * Builds the subject and the body lines of a follow-up mail from plain values; nothing is sent or
 * looked up here.
 */
#include "achievement/gai/gaialmail.h"

QString GaiMailSubject(const GaiMailCause& cause, const GaiMailHeader& h)
{
    return cause.kind + QStringLiteral(" | ") + h.plant + QLatin1Char(' ') + h.line + QStringLiteral(" | QN#:") + h.qn +
           QStringLiteral(" | Style#:") + h.style + QStringLiteral(" | Clr cde:") + h.colour +
           QStringLiteral(" | Cause Cat.:") + cause.code;
}

QStringList GaiMailBlock(const GaiMailCause& cause, const GaiMailEntry& e, bool current)
{
    QStringList b;
    // Only follow-up 1 carries the cause and its target date. A current entry with seq 3 adds
    // sender and time but no cause; an earlier one with seq 3 shows just its number and content.
    const bool first = e.aSeq == 1;
    if (current || first) {
        b << QStringLiteral("【Sender】:           ") + e.usr;
        // hh without an AM/PM mark gives 24-hour time, so 3 pm reads 15:00.
        b << QStringLiteral("【dd/time】:             ") + e.ddtm.toString(QStringLiteral("MM/dd hh:mm"));
    }
    b << QStringLiteral("【Follow up seq.#】:   ") + QString::number(e.aSeq);
    if (first) {
        b << QStringLiteral("【Cause Cat.】:   ") + cause.text;
        // no target date: the label alone
        b << QStringLiteral("【Target cmpl date】: ") + (cause.target.isValid() ? cause.target.toString(QStringLiteral("MM/dd")) : QString());
    }
    b << QStringLiteral("【Follow up content (in seq.)】: ");
    b << e.remarks;
    b << QString(50, QLatin1Char('='));
    return b;
}
