/*
 * Composes the texts of an action-log mail from plain values, without state or database access.
 * The caller supplies the counter and the follow-ups, and joins the blocks into a body.
 */
#include "capacity/actionlog/actionmail.h"

namespace actionmail {

// 15 March 2024 becomes "240315" and is cut to "2403", the same for every day of that month.
QString logPrefix(const QDate& day) { return day.toString(QStringLiteral("yyMMdd")).left(4); }

QString logNumber(const QDate& day, int counter)
{
    QString n = QString::number(counter);
    // Padding is limited to short numbers because right(3) would cut 1000 down to "000"; 42
    // becomes "0042" and then "042".
    if (n.size() < 3)
        n = (QStringLiteral("00") + n).right(3);
    return logPrefix(day) + QLatin1Char('-') + n;
}

QString subject(const Item& item, const FollowUp& current)
{
    return QStringLiteral("(") + item.region + QStringLiteral(") ") + item.item + QStringLiteral(" - ") + item.subject
           + QStringLiteral(" on [Action log#: ") + item.log + QStringLiteral(", Sender: ") + current.sender
           + QStringLiteral(", # of follow up: ") + QString::number(current.count) + QLatin1Char(']');
}

QStringList block(const Item& item, const FollowUp& f)
{
    QStringList l;
    // Region, urgency and target date describe the item, so only the block of follow-up 1 carries
    // them.
    const bool first = f.count == 1;
    if (first)
        l << QStringLiteral("【Region】:           ") + item.region;
    l << QStringLiteral("【Sender】:           ") + f.sender;
    if (first && !item.external.isNull())
        l << (item.external.toInt() != 0 ? QStringLiteral("【Urgent】:           Yes") : QStringLiteral("【Urgent】:           No"));
    l << QStringLiteral("【Date】:             ") + f.date.toString(QStringLiteral("MM/dd hh:mm"));
    l << QStringLiteral("【Follow up seq.#】:   ") + QString::number(f.count);
    if (first)
        l << QStringLiteral("【Target cmpl date】: ") + item.target.toString(QStringLiteral("MM/dd"));
    l << QStringLiteral("【Follow up content (in seq.)】: ");
    l << f.marks;
    l << QStringLiteral("==================================================");
    return l;
}

} // namespace actionmail
