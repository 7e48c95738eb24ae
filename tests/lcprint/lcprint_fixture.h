#pragma once
// Line calendar prints: the line calendar fixture (plant ZZ, workshops Z1 and
// Z2, lines ZL01 to ZL03) with every print redirected to PDF files that the
// tests read back.
#include "tests/common/pdftext.h"
#include "tests/linecalendar/linecal_fixture.h"

#include "masterdata/linecalendar/Tfrmcalendar.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "masterdata/linecalendar/prints/Tfrmpoption.h"
#include "platform/report/report.h"
#include "platform/ui/radiogroup.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QTemporaryDir>

class LcPrintTest : public LineCalTest {
protected:
    // Four weeks of 2031 without factory calendar: 20 weekdays, 8 weekend days.
    static inline const QDate mon{2031, 3, 3};
    static inline const QDate fri{2031, 3, 7};
    static inline const QDate sun{2031, 3, 30};

    void SetUp() override
    {
        LineCalTest::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        LineCalTest::TearDown();
        Report::setRedirectFolder(QString());
    }

    // Days of a line: weekdays "W" with N1 10, N2 10, OT 1 (default 21) and
    // the net given, weekends "S" without sections; optimum and bottom line
    // on the working days (null: none).
    void makeDays(const QString& line, const QDate& from, const QDate& to, const QVariant& ottl, const QVariant& workero,
                  double net = 21)
    {
        run("execute procedure set_calendar(:x1,:x2,:x3)", {line, from, to});
        run("update week52 set wday=case when extract(weekday from date1) in (0,6) then 'S' else 'W' end,"
            "sectt=0,sectt1=0,sectc=0,osect=0,esect=0,csect=0,ttl=0,ottl=null,workero=null,lsect=0,zsect=0,asect=0,"
            "rsect=0,workerc=0,emarks='',lmemo='' where line=:x1 and date1>=:x2 and date1<=:x3",
            {line, from, to});
        run("update week52 set sectt=10,sectt1=10,sectc=1,csect=21,ttl=:x4,ottl=:x5,workero=:x6 "
            "where line=:x1 and date1>=:x2 and date1<=:x3 and wday='W'",
            {line, from, to, net, ottl, workero});
    }

    static void filter(QWidget* form, const QString& plant, const QString& shop, const QString& line)
    {
        formCtl<QComboBox>(form, "ComboBox1")->setEditText(plant);
        formCtl<QComboBox>(form, "ComboBox2")->setEditText(shop);
        formCtl<QComboBox>(form, "ComboBox3")->setEditText(line);
    }
    static void dates(QWidget* form, const QDate& a, const QDate& b)
    {
        setDates(formCtl<DateEdit>(form, "DateEdit1"), formCtl<DateEdit>(form, "DateEdit2"), a, b);
    }
    static void click(QWidget* form, const char* button)
    {
        auto* b = formCtl<QPushButton>(form, button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
        settle();
    }
    // The dialog's choice, then its "Preview".
    static void preview(int option)
    {
        ASSERT_TRUE(frmpoption);
        RadioGroup* g = formCtl<RadioGroup>(frmpoption, "xh1");
        g->setItemIndex(option);
        click(frmpoption, "BitBtn1");
    }

    int printed() const { return int(Report::redirectedFiles().size()); }
    // The text of the last print, its runs of blanks made one.
    QString lastText() const
    {
        const QStringList files = Report::redirectedFiles();
        if (files.isEmpty())
            return QString();
        pdftext::keepCopy(files.last());
        return pdftext::simpleLines(pdftext::text(files.last())).join(QLatin1Char('\n'));
    }
    // The lines of a text that hold every one of the parts, in that order.
    static int linesWith(const QString& text, const QStringList& parts)
    {
        int n = 0;
        for (const QString& l : text.split(QLatin1Char('\n'))) {
            qsizetype at = 0;
            bool all = true;
            for (const QString& p : parts) {
                at = l.indexOf(p, at);
                if (at < 0) {
                    all = false;
                    break;
                }
                at += p.size();
            }
            n += all ? 1 : 0;
        }
        return n;
    }
    static QString lineWith(const QString& text, const QString& part)
    {
        for (const QString& l : text.split(QLatin1Char('\n')))
            if (l.contains(part))
                return l;
        return QString();
    }

    // The print run's QN split (sp_gen_dailyqn_1 + sp_gen_dailyqn) of a
    // selection: every selected line day comes back, as one row per QN or,
    // without QNs, whole (secto 0). Returns the QN rows by line|date|seq with
    // their ttl.
    QHash<QString, double> splitOfProcedure(const calprint::Filter& f)
    {
        const QDateTime tm = QDateTime::currentDateTime();
        run("execute procedure sp_gen_dailyqn_1(:x1,:x2,:x3,:x4,:x5,:x6)", {tm, f.from, f.to, f.plant, f.shop, f.line});
        run("execute procedure sp_gen_dailyqn(:x1)", {tm});
        QHash<QString, double> qns;
        QSet<QString> days;
        QSqlQuery q(sched());
        q.prepare(QStringLiteral("select line,date1,secto,ttl from week52_tmp_1 where tm=?"));
        q.addBindValue(tm);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        while (q.next()) {
            days.insert(key(q.value(0).toString(), q.value(1).toDate(), 0));
            if (q.value(2).toInt() != 0)
                qns.insert(key(q.value(0).toString(), q.value(1).toDate(), q.value(2).toInt()), q.value(3).toDouble());
        }
        ClientDataSet sel;
        const SqlCriteria c = f.criteria(3);
        sel.OpenWith("select * from week52 where date1>=:x1 and date1<=:x2 and tshop>'' and lactive=1" + c.text(),
                     QVariantList{f.from, f.to} + c.values());
        EXPECT_EQ(sel.RecordCount(), days.size());
        for (sel.First(); !sel.Eof(); sel.Next())
            EXPECT_TRUE(days.contains(key(sel.FieldByName("line")->AsString(), sel.FieldByName("date1")->AsDate(), 0)));
        return qns;
    }
    static QString key(const QString& line, const QDate& d, int seq)
    {
        return line + QLatin1Char('|') + d.toString(Qt::ISODate) + QLatin1Char('|') + QString::number(seq);
    }
    static void expectSameValue(const QVariant& a, const QVariant& b, const QString& what)
    {
        EXPECT_EQ(a.isNull(), b.isNull()) << what.toStdString();
        if (a.isNull() || b.isNull())
            return;
        if (b.typeId() == QMetaType::Double) {
            EXPECT_NEAR(a.toDouble(), b.toDouble(), 1e-9 * std::max(1.0, std::abs(b.toDouble()))) << what.toStdString();
            EXPECT_EQ(a.typeId(), QMetaType::Double) << what.toStdString();
        } else {
            EXPECT_EQ(a.toString(), b.toString()) << what.toStdString();
        }
    }

    QTemporaryDir pdfDir;
};
