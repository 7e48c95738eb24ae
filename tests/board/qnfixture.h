#pragma once
// A test line with one week of known plannable sections and QNs on it, and
// the notices the data layer shows.
//
// Line TQN1 (and TQN2 with a learning curve of 20/60/80/100 sections at
// 60/80/90/100 %), PS from Mon 2027-03-01: 20, 20, 0 (holiday), 20, 20, 20, 0.
// QNs: awf 20, asah 0.5, so 20 pieces a section.
#include "tests/common/uitest.h"

#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

namespace qntest {

inline QDate mar(int day) { return QDate(2027, 3, day); }

class Notices {
public:
    Notices()
    {
        SetDataNoticeHandler([this](const QString& t, bool) { texts << t; });
    }
    ~Notices() { SetDataNoticeHandler(nullptr); }
    QStringList texts;
};

// Lines and QNs of the test week, usable beside any database fixture.
struct QnRows {
    // Runs a statement with bound values x1, x2 ...
    static void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    static QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
    // A line with the test week's plannable sections (and standard days after it),
    // the week starting on `monday`.
    static void makeLine(const QString& line, bool curve = false, const QDate& monday = mar(1))
    {
        run("insert into tblline (pline, tplant, tshop, lactive, ysjhl) values (:x1, 'SL', '3A', 1, 85)", {line});
        if (curve)
            run("update tblline set learn1 = 20, learn2 = 60, learn3 = 80, learn4 = 100, leff1 = 60, leff2 = 80, "
                "leff3 = 90, leff4 = 100 where pline = :x1",
                {line});
        run("execute procedure set_calendar(:x1, :x2, :x3)", {line, monday, monday.addDays(30)});
        const int ps[] = {20, 20, 0, 20, 20, 20, 0};
        for (int i = 0; i < 7; ++i)
            run("update week52 set arr_ky = :x1 where line = :x2 and date1 = :x3", {double(ps[i]), line, monday.addDays(i)});
    }
    // A QN with every column the write-back needs; start (and lock) when `start` is valid.
    static void addQn(const QString& line, int seq, int scqty, double ysjhl, const QDate& start = {}, double section = 0,
               bool locked = false, const QString& cstyle = QStringLiteral("STY1"), const QString& lflag = QString())
    {
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, cstyle, flag6, scqty, awf, "
            "asah, trs, lstrs, tmu, ysjhl, fyl, kdjs, zktd, sctd, sclhjs, zhjs, bcjs, bzjs, xjs, yzh, lockcfks, "
            "cfksrq, cfksjs, lflag) values (:x1, :x2, 'SO1', 1, '01', 'SL', '3A', 'CUS1P1', :x3, 'B1', :x4, 20, 0.5, 20, "
            "20, 0.5, :x5, 1, 0, 0, 0, 0, 0, 0, 0, 20, 0, :x6, :x7, :x8, :x9)",
            {line, seq, cstyle, scqty, ysjhl, locked ? 1 : 0, start.isValid() ? QVariant(start) : QVariant(QMetaType(QMetaType::QDate)),
             section, lflag.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(lflag)});
    }
    // The QN's columns as stored.
    static QVariantMap qn(const QString& line, int seq)
    {
        ClientDataSet q;
        q.OpenWith("select * from tblshedule where pline = :x1 and seq = :x2", {line, seq});
        return q.IsEmpty() ? QVariantMap() : RowOf(q);
    }
};

class QnTest : public UiDbTest, public QnRows {};

} // namespace qntest
