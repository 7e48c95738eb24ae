#pragma once
// The production-balancing print on a fresh database: sheets of the test
// plants written as stored sheets (the print reads them as they stand), the
// week calendar of 2029 and 2030, the form opened through its opener and
// driven by clicks, keys and typed periods; prints go to PDF files.
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "app/capacity/capacityopen.h"
#include "app/session/session.h"
#include "capacity/balancing/Tfrmnewcap_printbalancing.h"
#include "capacity/capacityforms.h"
#include "capacity/simprint/Tfrmnewcap_cprpt_option.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRadioButton>
#include <QTest>

namespace balprinttest {

class BalPrint : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerCapacityForms();
        MessageService::clear();
        for (const char* t : {"tbl_cap_ftyelements", "tbl_cap_ftyelements_printmaster", "tbl_cap_ftyelements_printdetail",
                              "tbl_cap_optc_new", "tbl_cap_sb", "tbl_cap_oa_proj"})
            RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        RunSql(QStringLiteral("execute procedure sp_cap_gen_wkno(2029)"));
        RunSql(QStringLiteral("execute procedure sp_cap_gen_wkno(2030)"));
        signOn(1);
    }

public:
    // The signed-on user TBPR with the right r_cprefresh (null: none set).
    static void signOn(const QVariant& right)
    {
        RunSql(QStringLiteral("update or insert into tbluser (usr) values ('TBPR') matching (usr)"));
        RunSql(QStringLiteral("update tbluser set r_cprefresh = :x1 where usr = 'TBPR'"), {right});
        CurrentSession().userId = QStringLiteral("TBPR");
    }
    // Months of one sheet row: {month, value} pairs; the row is made when missing.
    static void sheet(const QString& plant, int yr, int opt, int seq1, std::initializer_list<std::pair<int, double>> months)
    {
        RunSql(QStringLiteral("merge into tbl_cap_ftyelements t using rdb$database on t.tplant = :x1 and t.yr = :x2 "
                              "and t.seq = :x3 and t.seq1 = :x4 when not matched then insert (tplant, yr, seq, seq1, m1, "
                              "m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12) values (:x1, :x2, :x3, :x4, 0, 0, 0, 0, 0, "
                              "0, 0, 0, 0, 0, 0, 0)"),
               {plant, yr, opt, seq1});
        for (const auto& [m, v] : months)
            RunSql(QStringLiteral("update tbl_cap_ftyelements set m%1 = :x1 where tplant = :x2 and yr = :x3 and seq = :x4 "
                                  "and seq1 = :x5")
                       .arg(m),
                   {v, plant, yr, opt, seq1});
    }
    // November 2029 to February 2030 of one element: four values.
    static void winter(const QString& plant, int opt, int seq1, double nov, double dec, double jan, double feb)
    {
        sheet(plant, 2029, opt, seq1, {{11, nov}, {12, dec}});
        sheet(plant, 2030, opt, seq1, {{1, jan}, {2, feb}});
    }
    // The print procedure for a label and period.
    static QDateTime printRun(const char* proc, const QString& label, int y1, int m1, int y2, int m2, int opt)
    {
        static int n = 0;
        const QDateTime tm(QDate(2030, 1, 1), QTime(0, 0).addMSecs(++n));
        RunSql(QStringLiteral("execute procedure %1(:x1, :x2, :x3, :x4, :x5, :x6, :x7)").arg(QLatin1String(proc)),
               {tm, label, y1, m1, y2, m2, opt});
        return tm;
    }
    // One detail row of a run: m1..m4 and ttl, '|' between them.
    QString detail(const QDateTime& tm, int seq1)
    {
        QSqlQuery q(sched());
        q.prepare(QStringLiteral("select m1, m2, m3, m4, ttl from tbl_cap_ftyelements_printdetail where tm = ? and seq1 = ?"));
        q.addBindValue(tm);
        q.addBindValue(seq1);
        EXPECT_TRUE(q.exec());
        if (!q.next())
            return QStringLiteral("none");
        QStringList c;
        for (int i = 0; i < 5; ++i)
            c << QString::number(q.value(i).toDouble(), 'g', 10);
        return c.join(QLatin1Char('|'));
    }
    static int count(const QString& sql, const QVariantList& v = {}) { return SqlValue(sql, v).toInt(); }

    Tfrmnewcap_printbalancing* open()
    {
        TForm* f = OpenProductionBalancingPrint();
        settle();
        return qobject_cast<Tfrmnewcap_printbalancing*>(f);
    }
    // Types a number into a spin edit as a user does.
    static void type(SpinEdit* s, int v)
    {
        QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
        s->selectAll();
        QTest::keyClicks(s, QString::number(v));
        QTest::keyClick(s, Qt::Key_Tab);
        settle();
    }
    static void period(Tfrmnewcap_printbalancing* f, int y1, int m1, int y2, int m2)
    {
        type(formCtl<SpinEdit>(f, "ysp01"), y1);
        type(formCtl<SpinEdit>(f, "msp01"), m1);
        type(formCtl<SpinEdit>(f, "ysp02"), y2);
        type(formCtl<SpinEdit>(f, "msp02"), m2);
    }
    static void factory(Tfrmnewcap_printbalancing* f, const QString& text)
    {
        auto* cb = formCtl<UpperComboBox>(f, "ComboBox2");
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(10, cb->height() / 2));
        cb->lineEdit()->selectAll();
        QTest::keyClicks(cb->lineEdit(), text);
        settle();
    }
    static void press(QWidget* form, const char* name)
    {
        auto* b = formCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    static void keys(QWidget* form, Qt::Key key, Qt::KeyboardModifiers mods)
    {
        form->activateWindow();
        form->setFocus();
        settle();
        QTest::keyClick(form, key, mods);
        settle();
    }
    // Preview in the option dialog with a grouping radio (nullptr: as it stands).
    void preview(const char* radio = nullptr)
    {
        ASSERT_TRUE(frmnewcap_cprpt_option.isOpen());
        if (radio) {
            auto* b = formCtl<QRadioButton>(frmnewcap_cprpt_option, radio);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            settle();
        }
        press(frmnewcap_cprpt_option, "BitBtn15");
    }
    static QString squeeze(const QString& s)
    {
        return QString(s).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
};

} // namespace balprinttest
