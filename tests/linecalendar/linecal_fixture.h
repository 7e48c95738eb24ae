#pragma once
// Line calendar tests: a fresh database with a small plant of its own (ZZ,
// workshops Z1 and Z2, lines ZL01, ZL02 and ZL03), a shift and, where a test
// asks for it, factory-calendar days.
#include "tests/common/uitest.h"

#include "app/appforms.h"
#include "app/session/session.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>

class LineCalTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
        CurrentSession().userId = QStringLiteral("ADMIN");
        // Shift Z1: N1 4.25 h with 0.25 h rest, N2 4 h, OT1 1.5 h, OT2 0.5 h, CsT 1 h.
        exec("insert into tbl_shift(seq,tplant,sftc,sft,tt01,ltt01,tt02,ltt02,tt03,ltt03,tt04,ltt04,tt05,tt) "
             "values(901,'ZZ','Z1','Test shift',4.25,0.25,4,0,1.5,0,0.5,0,1,11.25)");
        // The same code in another plant with a lower seq: the plant's own row wins.
        exec("insert into tbl_shift(seq,tplant,sftc,sft,tt01,ltt01,tt02,ltt02,tt03,ltt03,tt04,ltt04,tt05,tt) "
             "values(900,'YY','Z1','Other plant',6,0,6,0,0,0,0,0,0,12)");
        addLine("ZL01", "Z1");
        addLine("ZL02", "Z1");
        addLine("ZL03", "Z2");
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        CurrentSession().userId.clear();
        UiDbTest::TearDown();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }

    void addLine(const QString& line, const QString& shop, const QString& plant = QStringLiteral("ZZ"), int active = 1)
    {
        exec(QStringLiteral("insert into tblline(pline,tplant,tshop,lactive,sftc) values('%1','%2','%3',%4,'Z1')")
                 .arg(line, plant, shop)
                 .arg(active));
    }

    // A factory-calendar day of plant ZZ.
    void factoryDay(const QDate& d, const QString& wday, int n1, int n2, int ot, int cst, int wkno, int opt = 1)
    {
        exec(QStringLiteral("insert into tplant_wk52(tplant,opt_c,date1,wkno,wday,sectt,sectt1,sectc,osect,secto) "
                            "values('ZZ',%1,'%2',%3,'%4',%5,%6,%7,%8,%9)")
                 .arg(opt)
                 .arg(d.toString("yyyy-MM-dd"))
                 .arg(wkno)
                 .arg(wday)
                 .arg(n1)
                 .arg(n2)
                 .arg(ot)
                 .arg(cst)
                 .arg(n1 + n2 + ot + cst));
    }

    // Runs a statement with bound values through a client dataset.
    static void run(const QString& sql, const QVariantList& args = {}) { RunSql(sql, args); }

    // One line day as a map of lower-case column names (empty when missing).
    QVariantMap day(const QString& line, const QDate& d)
    {
        QSqlQuery q(sched());
        q.prepare(QStringLiteral("select * from week52 where line=? and date1=?"));
        q.addBindValue(line);
        q.addBindValue(d);
        EXPECT_TRUE(q.exec());
        QVariantMap m;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                m.insert(q.record().fieldName(i).toLower(), q.value(i));
        return m;
    }

    // Every line day of a line in a period, in date order.
    QList<QVariantMap> days(const QString& line, const QDate& from, const QDate& to)
    {
        QList<QVariantMap> l;
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            const QVariantMap m = day(line, d);
            if (!m.isEmpty())
                l << m;
        }
        return l;
    }

    // A form opened as the menu does, shown on its own (no MDI area).
    template <class T>
    T* openShown(FormVar<T>& var)
    {
        OpenOptions o;
        o.show = ShowAs::Show;
        T* f = OpenForm(var, o);
        settle();
        return f;
    }
    static void setDates(DateEdit* from, DateEdit* to, const QDate& a, const QDate& b)
    {
        from->setDate2(a);
        to->setDate2(b);
    }
    // Counts the updates of week52 rows (with the values written) in t_upd.
    void logUpdates()
    {
        exec("create table t_upd (line varchar(10), date1 date, sectt double precision, sectt1 double precision, "
             "ottl double precision, lmemo varchar(500))");
        exec("create trigger t_upd_log for week52 after update as begin "
             "insert into t_upd values(new.line, new.date1, new.sectt, new.sectt1, new.ottl, new.lmemo); end");
    }

    QVariant db(const QString& sql) { return scalar(sql); }
    static QString iso(const QDate& d) { return d.toString("yyyy-MM-dd"); }
    static double num(const QVariantMap& m, const char* c) { return m.value(QLatin1String(c)).toDouble(); }
    static QString str(const QVariantMap& m, const char* c) { return m.value(QLatin1String(c)).toString(); }
};
