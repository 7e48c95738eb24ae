#pragma once
// The efficiency and on-hold analyses on a fresh demo database: plant "ZZ"
// (no demo rows) with workshops ZA1 (line TZA11) and ZA2 (line TZA21) in
// March 2027, the ledger rows and line days of the case table, and the rows
// that must not count beside them.
#include "tests/analysis/analysisformtest.h"
#include "tests/common/testdb.h"

#include "analysis/analysisforms.h"
#include "analysis/charts/analysisform.h"
#include "app/analysis/analysisopen.h"
#include "app/appforms.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>

namespace anarun {

inline const QDate kFirst(2027, 3, 1);
inline const QDate kLast(2027, 3, 31);

class AnalysisRunTest : public AnalysisFormTest {
public:
    using Values = std::map<std::string, QVariant>;

    // A ledger row: live, product code B, plant ZZ, unless `v` says otherwise.
    static void day(const QString& pline, const QString& shop, int dseq, const QDate& d, const Values& v)
    {
        Values all = {{"flag", QStringLiteral("0")}, {"flag6", QStringLiteral("B")}, {"tplant", QStringLiteral("ZZ")},
                      {"tshop", shop}, {"j_no", QStringLiteral("ZCU1-001")}};
        for (const auto& [k, x] : v) all[k] = x;
        QStringList cols{QStringLiteral("pline"), QStringLiteral("seq"), QStringLiteral("dseq"), QStringLiteral("dt1")};
        QStringList params{QStringLiteral(":x1"), QStringLiteral(":x2"), QStringLiteral(":x3"), QStringLiteral(":x4")};
        QVariantList values{pline, 1, dseq, d};
        for (const auto& [k, x] : all) {
            cols << QString::fromStdString(k);
            values << x;
            params << QStringLiteral(":x%1").arg(values.size());
        }
        RunSql(QStringLiteral("insert into line_shjs (%1) values (%2)").arg(cols.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
               values);
    }
    // A line day: N = sectt + sectt1 + sectc, net sections ttl, on-hold codes.
    static void calendar(const QString& line, const QString& shop, const QDate& d, double sectt, double sectt1, double sectc,
                         double ttl, const Values& v = {})
    {
        Values all = {{"tplant", QStringLiteral("ZZ")}, {"tshop", shop}, {"lactive", 1}, {"sectt", sectt},
                      {"sectt1", sectt1}, {"sectc", sectc}, {"ttl", ttl}};
        for (const auto& [k, x] : v) all[k] = x;
        QStringList cols{QStringLiteral("line"), QStringLiteral("date1")};
        QStringList params{QStringLiteral(":x1"), QStringLiteral(":x2")};
        QVariantList values{line, d};
        for (const auto& [k, x] : all) {
            cols << QString::fromStdString(k);
            values << x;
            params << QStringLiteral(":x%1").arg(values.size());
        }
        RunSql(QStringLiteral("insert into week52 (%1) values (%2)").arg(cols.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
               values);
    }

    // The case table's rows in the month of `first` (March 2027 unless
    // given), and beside them the rows that must not count.
    static void caseRows(const QDate& kFirst = anarun::kFirst)
    {
        const QDate kLast = kFirst.addMonths(1).addDays(-1);
        const QString a = QStringLiteral("TZA11"), b = QStringLiteral("TZA21");
        const QString za1 = QStringLiteral("ZA1"), za2 = QStringLiteral("ZA2");
        // ZA1: (80, 72, s 10) and (90, 99, s 8 + 2)
        day(a, za1, 1, kFirst, {{"eff1", 80}, {"eff2", 72}, {"csect", 10}, {"ceot", 0}});
        day(a, za1, 2, kFirst.addDays(1), {{"eff1", 90}, {"eff2", 99}, {"csect", 8}, {"ceot", 2}});
        // ZA2: (100, 90, s 20) live; a removed row beside it
        day(b, za2, 1, kFirst.addDays(2), {{"eff1", 100}, {"eff2", 90}, {"csect", 20}});
        day(b, za2, 2, kFirst.addDays(3), {{"flag", QStringLiteral("1")}, {"eff1", 100}, {"eff2", 10}, {"csect", 20}});
        // must not count: no product code, the 850 twins only, no sections,
        // workshop SC1, another plant's ZA1 row, a row after the range
        day(a, za1, 3, kFirst.addDays(2), {{"flag6", QVariant()}, {"eff1", 10}, {"eff2", 10}, {"csect", 10}});
        day(a, za1, 4, kFirst.addDays(3), {{"eff1", 10}, {"eff2_sp", 10}, {"csect_sp", 30}, {"ceot_sp", 5}});
        day(a, za1, 5, kFirst.addDays(4), {{"eff1", 10}, {"eff2", 10}, {"csect", 0}, {"ceot", 0}});
        day(QStringLiteral("TSC01"), QStringLiteral("SC1"), 1, kFirst, {{"eff1", 10}, {"eff2", 10}, {"csect", 10}});
        day(QStringLiteral("TZY11"), za1, 1, kFirst, {{"tplant", QStringLiteral("ZY")}, {"eff1", 10}, {"eff2", 10}, {"csect", 10}});
        day(a, za1, 6, kLast.addDays(1), {{"eff1", 10}, {"eff2", 10}, {"csect", 10}});
        // ZA1 days: (N 20, ttl 19) with on-hold 1.5 + 0.5, (20, 20) with 1
        calendar(a, za1, kFirst, 10, 8, 2, 19, {{"a2", 1.5}, {"g2", 0.5}});
        calendar(a, za1, kFirst.addDays(1), 10, 10, 0, 20, {{"b2", 1}});
        // ZA2 days: (24, 22), (24, 20)
        calendar(b, za2, kFirst.addDays(2), 12, 12, 0, 22);
        calendar(b, za2, kFirst.addDays(3), 12, 10, 2, 20);
        // must not count: an inactive line day, a day without workshop, SC1
        calendar(QStringLiteral("TZA12"), za1, kFirst, 20, 0, 0, 0, {{"lactive", 0}, {"a2", 9}});
        calendar(QStringLiteral("TZA13"), QString(), kFirst, 20, 0, 0, 0, {{"a2", 9}});
        calendar(QStringLiteral("TSC01"), QStringLiteral("SC1"), kFirst, 20, 0, 0, 0, {{"a2", 9}});
    }

    // Runs a procedure with the stamp tm first and the arguments after it.
    static void runStamped(const QDateTime& tm, const char* proc, const QVariantList& args)
    {
        QStringList params{QStringLiteral(":x1")};
        for (int i = 0; i < args.size(); ++i) params << QStringLiteral(":x%1").arg(i + 2);
        RunSql(QStringLiteral("execute procedure %1(%2)").arg(QString::fromLatin1(proc), params.join(QLatin1Char(','))),
               QVariantList{tm} + args);
    }
    // Rows of a work table for a stamp, "col|col|..." per row in the given order.
    QStringList tableRows(const QString& sql, const QDateTime& tm) { return rowsOf(sched(), QString(sql).replace(QStringLiteral(":tm"), stampLiteral(tm))); }
    static QString stampLiteral(const QDateTime& tm)
    {
        return QLatin1Char('\'') + tm.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) + QLatin1Char('\'');
    }

    // Forms as the hub opens them.
    template <class T>
    T* open(TForm* (*opener)())
    {
        auto* f = dynamic_cast<T*>(opener());
        if (f) {
            QApplication::setActiveWindow(f->window());
            settle();
        }
        return f;
    }
    static void typeInto(QComboBox* box, const QString& text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(box->lineEdit(), text);
    }
    static void setDates(QWidget* f, const QDate& d1, const QDate& d2)
    {
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(d1);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(d2);
    }
    static void typeInto(SpinEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // Preview pressed where a user presses it; the PDF read back.
    void preview(QWidget* f)
    {
        auto* b = formCtl<QPushButton>(f, "BitBtn1");
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
        pdf = Report::redirectedFiles().isEmpty() ? QString() : Report::redirectedFiles().last();
        if (!pdf.isEmpty()) pdftext::keepCopy(pdf);
        text = pdf.isEmpty() ? QString() : pdftext::text(pdf);
        lines = pdftext::simpleLines(text);
    }
    // The printed line that starts with `head`.
    QString line(const QString& head) const
    {
        for (const QString& l : lines)
            if (l.startsWith(head)) return l;
        return QString();
    }
    static QString caption(AnalysisForm* f, const QString& name)
    {
        return f->ppReport1->Component<ReportLabel>(name)->Caption;
    }
    static QColor colour(AnalysisForm* f, const QString& name)
    {
        return f->ppReport1->Component<ReportLabel>(name)->FontColor;
    }

    QString pdf, text;
    QStringList lines;
};

} // namespace anarun
