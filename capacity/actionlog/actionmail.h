#pragma once
// The mail of an action-log item from one of its follow-ups: the log number
// of a new item, the subject, and the body blocks, newest first.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace actionmail {

// "yymm-nnn" for the counter-th item of the month of `day` (three digits at
// least: 7 gives 007; 1000 gives 1000).
QString logNumber(const QDate& day, int counter);
// The "yymm" prefix of the log numbers of the month of `day`.
QString logPrefix(const QDate& day);

struct Item {
    QString log, item, subject, region;
    QVariant external;   // null: no urgency line
    QDate target;
};

struct FollowUp {
    QString sender;
    QDateTime date;
    int count = 0;
    QString marks;
};

QString subject(const Item& item, const FollowUp& current);
// The lines of one follow-up's block.
QStringList block(const Item& item, const FollowUp& f);

} // namespace actionmail
