#pragma once
// Calendar forms on a fresh demo database, signed on as a user whose rights
// apply; prints go to PDF files read back with pdftotext.
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "app/appforms.h"
#include "app/session/session.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

class CalendarTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
        signAs(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        signAs(QString());
        ReportFormTest::TearDown();
    }
    void signAs(const QString& user) { CurrentSession().userId = user; }
    // A user with every right of ADMIN except r3.
    void signAsUserWithoutR3()
    {
        exec(QStringLiteral("insert into tbluser (usr, passwrd, pwd, dept, r1, r2, r3) values ('NOR3', '', '', 'PPC', 1, 1, 0)"));
        signAs(QStringLiteral("NOR3"));
    }
    // A day of the factory calendar (option 1 unless given).
    void day(const QString& plant, const QString& date, const QString& wday, int n1, int n2, int ot, int opt = 1,
             int wkno = 0, const QString& shift = QString())
    {
        const QDate d = QDate::fromString(date, Qt::ISODate);
        exec(QStringLiteral("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, wkday, shift_i, sectt, sectt1, sectc, osect, "
                            "secto, ttl, rmk, m1) values ('%1', %2, '%3', %4, '%5', '%6', '%7', %8, %9, %10, 0, %11, 0, '', %12)")
                 .arg(plant).arg(opt).arg(date).arg(wkno).arg(wday)
                 .arg(QLocale(QLocale::English).dayName(d.dayOfWeek(), QLocale::ShortFormat).toUpper(), shift)
                 .arg(n1).arg(n2).arg(ot).arg(n1 + n2 + ot).arg(d.month()));
    }
    QVariant cell(const QString& column, const QString& plant, const QString& date, int opt = 1)
    {
        return scalar(QStringLiteral("select %1 from tplant_wk52 where tplant='%2' and date1='%3' and opt_c=%4")
                          .arg(column, plant, date).arg(opt));
    }
};
