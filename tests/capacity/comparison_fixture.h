#pragma once
// Comparison reports on a fresh demo database: plant ZQ, week 10 of 2031,
// customers ZQA1 and ZQB2 of team A with their factory loading and default
// projection, and beside them rows that must not count: the same customer in
// plant ZR, week 11, a line without a product code and a projection row of
// plant ZR. The comparison form is opened through its typed opener.
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/comparison/Tfrmnewcap_com.h"
#include "capacity/comparison/Tfrmnewcap_cust.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

class ComparisonTest : public ReportFormTest {
public:
    static constexpr int kYear = 2031;

protected:
    // The year of the rows: the procedures take any year; the form's year
    // spin ends at next year.
    virtual int dataYear() const { return kYear; }
    void SetUp() override
    {
        ReportFormTest::SetUp();
        year_ref() = dataYear();
        registerCapacityForms();
        for (const char* t : {"tbl_cap_oa", "tbl_cap_oafty_custseq", "tbl_cap_erprwo", "tbl_cap_fty", "tbl_erpsop",
                              "tbl_erpwo"})
            RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        seq("ZQ", "A", "ZQA1", 1);
        seq("ZQ", "A", "ZQB2", 2);
        // pline, plant, cust, product, week, wf, pcap, psah
        fty("TZQ01", "ZQ", "ZQA1", "B", 10, 30, 1000, 0.5);
        fty("TZQ02", "ZQ", "ZQA1", "K", 10, 20, 600, 0.25);
        fty("TZQ03", "ZQ", "ZQB2", "B", 10, 10, 400, 0.52);
        // must not count: another plant, another week, no product code
        fty("TZR01", "ZR", "ZQA1", "B", 10, 99, 9000, 0.9);
        fty("TZQ01", "ZQ", "ZQA1", "B", 11, 99, 9000, 0.9);
        fty("TZQ04", "ZQ", "ZQB2", "", 10, 99, 0, 0.9);
        oa("ZQ", "ZQA1", 10, 1200, 500, 30, 15);
        oa("ZQ", "ZQB2", 10, 500, 0, 30, 0);
        oa("ZR", "ZQA1", 10, 7000, 7000, 30, 30);
        oa("ZQ", "ZQA1", 11, 7000, 7000, 30, 30);
    }

public:
    static int& year_ref()
    {
        static int y = kYear;
        return y;
    }
    static void seq(const char* plant, const char* grp, const QString& cust, int n)
    {
        RunSql(QStringLiteral("insert into tbl_cap_oafty_custseq (seq, cust, grp, tplant) values (:x1, :x2, :x3, :x4)"),
               {n, cust, QLatin1String(grp), QLatin1String(plant)});
    }
    // A factory-loading week: the product's pieces are the capacity (March only).
    static void fty(const char* pline, const char* plant, const QString& cust, const char* prod, int wk, double wf,
                    int pcap, double psah)
    {
        const QString p = QLatin1String(prod);
        RunSql(QStringLiteral("insert into tbl_cap_fty (seq, tplant, pline, cust, flag6, yr, wk, wf, pcap, psah, sect, bqty, "
                              "kqty, uqty, m1, m2, mr1, mr2) values ((select coalesce(max(seq), 0) + 1 from tbl_cap_fty), "
                              ":x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, 5, :x10, :x11, :x12, 3, 3, 1, 0)"),
               {QLatin1String(plant), QLatin1String(pline), cust, p + QStringLiteral("1"), year_ref(), wk, wf, pcap, psah,
                p == QLatin1String("B") ? pcap : 0, p == QLatin1String("K") ? pcap : 0, p == QLatin1String("U") ? pcap : 0});
    }
    static void oa(const char* plant, const QString& cust, int wk, int b, int k, double bsmv, double ksmv)
    {
        RunSql(QStringLiteral("insert into tbl_cap_oa (seq, tplant, cust, yr, wk, bqty, kqty, uqty, tqty, bsmv, ksmv, usmv, "
                              "m1, m2, mr1, mr2) values ((select coalesce(max(seq), 0) + 1 from tbl_cap_oa), :x1, :x2, :x3, "
                              ":x4, :x5, :x6, 0, :x7, :x8, :x9, 0, 3, 3, 1, 0)"),
               {QLatin1String(plant), cust, year_ref(), wk, b, k, b + k, bsmv, ksmv});
    }
    // Runs a build procedure under a new stamp after copying the sequence of
    // the plant (and team when given); returns the stamp.
    static QDateTime build(const char* proc, const QString& plant, int p1, int p2, const QString& team = QString())
    {
        const QDateTime tm = QDateTime::currentDateTime().addSecs(-qint64(++runs()));
        RunSql(QStringLiteral("insert into tbl_cap_oafty_custseq_tmp (seq, cust, grp, tplant, tm) select seq, cust, grp, "
                              "tplant, :x1 from tbl_cap_oafty_custseq where (:x2 = '' or tplant = :x2) and (:x3 = '' or grp = :x3)"),
               {tm, plant, team});
        RunSql(QStringLiteral("execute procedure %1(:x1, :x2, :x3, :x4, :x5)").arg(QLatin1String(proc)),
               {tm, plant, year_ref(), p1, p2});
        return tm;
    }
    static int& runs()
    {
        static int n = 0;
        return n;
    }
    // A cell of the run's row (wk, seq).
    static double cell(const QDateTime& tm, int wk, int seq, const char* column)
    {
        return SqlValue(QStringLiteral("select %1 from tbl_cap_oafty_tmp02 where tm = :x1 and wk = :x2 and seq = :x3")
                            .arg(QLatin1String(column)),
                        {tm, wk, seq})
            .toDouble();
    }

protected:
    Tfrmnewcap_com* openForm()
    {
        auto* f = static_cast<Tfrmnewcap_com*>(OpenCapacityComparison());
        EXPECT_NE(f, nullptr);
        settle();
        return f;
    }
    static void press(QWidget* w)
    {
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        settle();
    }
    static void typeInto(QComboBox* cb, const QString& text)
    {
        QLineEdit* e = cb->lineEdit();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(e, text);
        settle();
    }
    static void typeNumber(QSpinBox* s, int v)
    {
        s->setFocus();
        s->selectAll();
        QTest::keyClick(s, Qt::Key_Delete);
        QTest::keyClicks(s, QString::number(v));
        QTest::keyClick(s, Qt::Key_Tab);
        settle();
    }
    // Options as a user sets them: factory, team, year, weeks or months.
    void options(Tfrmnewcap_com* f, const QString& fty, const QString& team, int p1, int p2, bool weeks = true)
    {
        typeInto(formCtl<QComboBox>(f, "ComboBox1"), fty);
        typeInto(formCtl<QComboBox>(f, "ComboBox2"), team);
        typeNumber(formCtl<SpinEdit>(f, "SpinEdit1"), year_ref());
        if (weeks) {
            typeNumber(formCtl<SpinEdit>(f, "SpinEdit2"), p1);
            typeNumber(formCtl<SpinEdit>(f, "SpinEdit3"), p2);
        } else {
            typeNumber(formCtl<SpinEdit>(f, "SpinEdit4"), p1);
            typeNumber(formCtl<SpinEdit>(f, "SpinEdit5"), p2);
        }
        // the range's button, clicked in case the numbers did not change
        QRadioButton* b = formCtl<QRadioButton>(f, weeks ? "opt1" : "opt2");
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        settle();
    }
    // A format of the radio group clicked.
    static void format(Tfrmnewcap_com* f, int item)
    {
        QRadioButton* b = formCtl<RadioGroup>(f, "xh1")->button(item);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        settle();
    }
    QString squeezed() { return lastPdfText().simplified(); }
};
