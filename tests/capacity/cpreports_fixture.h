#pragma once
// Factory elements analysis on a fresh demo database, in March 2024 where the
// demo ledger has no rows: live ledger rows of assembly lines of plants ZQ,
// ZR and ZS of our own, T2 rounds of QNs of theirs, and beside them rows that
// must not count.
#include "tests/common/reportformtest.h"

#include "app/appforms.h"
#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/reports/Tfrmnewcap_ftyelements.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

struct ElementRow {
    const char* pline;
    const char* flag;   // nullptr: no flag
    const char* plant;
    const char* jno;
    const char* flag6;
    const char* dt1;
    double csect, ceot, lstr, xjs, eff2, alrs, aqtySp, prj1Sp, tmu;
    double diffSp = 100;
};

class CpReportsTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerCapacityForms();
    }
    // The elements form as its opener shows it.
    static Tfrmnewcap_ftyelements* openElements()
    {
        auto* f = dynamic_cast<Tfrmnewcap_ftyelements*>(OpenCapacityElements());
        settle();
        return f;
    }
    // Period, class and factory as a user gives them; then a click on the report button.
    static void printElements(Tfrmnewcap_ftyelements* f, const char* button, const char* factory, int cls = 0,
                              const char* d1 = "2024-03-01", const char* d2 = "2024-03-31")
    {
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(d(d1));
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(d(d2));
        QRadioButton* r = formCtl<RadioGroup>(f, "rg01")->button(cls);
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        QLineEdit* e = formCtl<QComboBox>(f, "ComboBox1")->lineEdit();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromLatin1(factory));
        QPushButton* b = formCtl<QPushButton>(f, button);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        settle();
    }
    // The simplified lines of a text that hold a needle.
    static QStringList linesWith(const QString& text, const QString& needle)
    {
        QStringList found;
        for (const QString& l : text.split(QLatin1Char('\n')))
            if (l.simplified().contains(needle))
                found << l.simplified();
        return found;
    }
    static QDate d(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

    static void ledger(const ElementRow& r)
    {
        static int dseq = 0;
        RunSql(QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, dt1, csect, ceot, lstr, "
                              "xjs, eff2, alrs, aqty_sp, prj1_sp, tmu, diff_sp, diff) values (:x1, 9101, :x2, :x3, :x4, "
                              ":x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x13, :x14, :x15, :x16, :x17, :x17)"),
               {QString::fromLatin1(r.pline), ++dseq,
                r.flag ? QVariant(QString::fromLatin1(r.flag)) : QVariant(QMetaType(QMetaType::QString)),
                QString::fromLatin1(r.plant), QString::fromLatin1(r.jno), QString::fromLatin1(r.flag6), d(r.dt1), r.csect,
                r.ceot, r.lstr, r.xjs, r.eff2, r.alrs, r.aqtySp, r.prj1Sp, r.tmu, r.diffSp});
    }
    // A QN of an assembly line with one size row per entry of rounds: each
    // entry the pieces of T2 rounds 1 and 2 on that row and their dates (a
    // round's date may stand on one row only: the QN's date is the latest).
    struct Round {
        int q1;
        const char* dt1;
        int q2;
        const char* dt2;
    };
    static void qn(const char* pline, int seq, const char* plant, const char* jno, const char* flag6,
                   std::initializer_list<Round> rows)
    {
        RunSql(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, j_no, flag6) "
                              "values (:x1, :x2, 'S1', 1, 'C1', :x3, :x4, :x5)"),
               {QString::fromLatin1(pline), seq, QString::fromLatin1(plant), QString::fromLatin1(jno),
                QString::fromLatin1(flag6)});
        int did = 0;
        for (const Round& r : rows)
            RunSql(QStringLiteral("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pq1, pdt1, pq2, "
                                  "pdt2) values (:x1, :x2, 'J1', 1, 'W1', 'R1', 'C1', :x3, :x4, :x5, :x6, :x7)"),
                   {QString::fromLatin1(pline), seq, ++did, r.q1, r.dt1 ? QVariant(d(r.dt1)) : QVariant(QMetaType(QMetaType::QDate)),
                    r.q2, r.dt2 ? QVariant(d(r.dt2)) : QVariant(QMetaType(QMetaType::QDate))});
    }
    // Runs the procedure under a new stamp; returns the stamp.
    static QDateTime run(const char* cls, const char* d1 = "2024-03-01", const char* d2 = "2024-03-31")
    {
        static int n = 0;
        const QDateTime tm = QDateTime::currentDateTime().addSecs(++n);
        RunSql(QStringLiteral("execute procedure sp_cap_genftyelements_new(:x1,:x2,:x3,:x4)"),
               {tm, QString::fromLatin1(cls), d(d1), d(d2)});
        return tm;
    }
};
