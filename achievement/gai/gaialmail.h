#pragma once
// The mail of a GAI action-log follow-up: its subject and the blocks of the
// current entry and of the earlier entries of the same cause.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct GaiMailCause {
    QString kind;      // "850 GAI" or "915 GAI"
    QString code;      // fl_zb followed by yy_zb
    QString text;      // code | yy_desc_e | yy_desc
    QDate target;      // target completion date (invalid: none)
};

struct GaiMailEntry {
    QString usr;
    QDateTime ddtm;
    int aSeq = 0;
    QString remarks;
};

struct GaiMailHeader {
    QString plant, line, qn, style, colour;
};

QString GaiMailSubject(const GaiMailCause& cause, const GaiMailHeader& h);
// One entry's block; sender and time only for the current entry and the first.
QStringList GaiMailBlock(const GaiMailCause& cause, const GaiMailEntry& e, bool current);
