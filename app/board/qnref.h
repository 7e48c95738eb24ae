#pragma once
// A QN as a dialog or form works on it: its key, and the row version it was
// loaded with. The board hands one to every dialog it opens; the dialog acts on
// that QN whatever the board's cursor does meanwhile.
#include <QString>
#include <QtGlobal>

struct QnRef {
    QString line;
    int seq = 0;
    qint64 version = 0;   // upd_no as loaded; 0 when not known

    bool isNull() const { return line.isEmpty(); }
    bool sameQn(const QnRef& o) const { return line == o.line && seq == o.seq; }
    // "T001U/828"
    QString text() const { return isNull() ? QString() : line + QLatin1Char('/') + QString::number(seq); }
};
