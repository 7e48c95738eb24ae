#pragma once
// The labour's time efficiency forms and procedures on a fresh demo
// database: plant "ZZ" (no demo rows), lines T901 and T902 of workshop ZW1,
// the two days kDay and kDay + 1 (far from the demo's dates).
#include "tests/analysis/analysisformtest.h"
#include "tests/common/testdb.h"

#include "analysis/analysisforms.h"
#include "app/analysis/analysisopen.h"
#include "app/appforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <string>

namespace timeefftest {

inline const QDate kDay(2031, 3, 10);

class TimeEffTest : public AnalysisFormTest {
public:
    using AnalysisFormTest::click;
    using AnalysisFormTest::settle;
    using Values = std::map<std::string, QVariant>;

    // A ledger row: live, product code B, plant ZZ, unless `v` says otherwise.
    static void ledger(const QString& pline, int seq, int dseq, const QDate& d, const Values& v)
    {
        Values all = {{"flag", QStringLiteral("0")}, {"flag6", QStringLiteral("B")}, {"tplant", QStringLiteral("ZZ")},
                      {"tshop", QStringLiteral("ZW1")}, {"j_no", QStringLiteral("ZCUS1001")}, {"j2_job", QStringLiteral("W%1").arg(seq)},
                      {"cstyle", QStringLiteral("ST%1").arg(seq)}};
        for (const auto& [k, x] : v) all[k] = x;
        QStringList cols{QStringLiteral("pline"), QStringLiteral("seq"), QStringLiteral("dseq"), QStringLiteral("dt1")};
        QStringList params{QStringLiteral(":x1"), QStringLiteral(":x2"), QStringLiteral(":x3"), QStringLiteral(":x4")};
        QVariantList values{pline, seq, dseq, d};
        for (const auto& [k, x] : all) {
            cols << QString::fromStdString(k);
            values << x;
            params << QStringLiteral(":x%1").arg(values.size());
        }
        RunSql(QStringLiteral("insert into line_shjs (%1) values (%2)").arg(cols.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
               values);
    }
    static void lineDay(const QString& line, const QDate& d, double ttl, double sectt, double sectt1, double sectc,
                        int lactive = 1, const QString& shop = QStringLiteral("ZW1"), const QString& plant = QStringLiteral("ZZ"))
    {
        RunSql(QStringLiteral("insert into week52 (line, date1, tplant, tshop, ttl, sectt, sectt1, sectc, lactive) "
                              "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9)"),
               {line, d, plant, shop, ttl, sectt, sectt1, sectc, lactive});
    }

    // The two days of the case table, and the rows that must not count.
    static void twoDays(const QDate& day = kDay)
    {
        const QDate next = day.addDays(1);
        // day 1: (csect 20, ceot 0, q 400, tmu 0.5, alrs 20, awf 22), (16, 4, 300 + 60, 0.25, 25, 24)
        ledger("T901", 1, 1, day, {{"csect", 20}, {"ceot", 0}, {"aqty", 400}, {"aqty1", 0}, {"diff", 400}, {"tmu", 0.5},
                                   {"alrs", 20}, {"awf", 22}, {"sah_b", 0.02}, {"pfsah", 0.03}, {"asah", 0.4}, {"esah", 0.05}});
        ledger("T902", 2, 1, day, {{"csect", 16}, {"ceot", 4}, {"aqty", 300}, {"aqty1", 60}, {"diff", 360}, {"tmu", 0.25},
                                   {"alrs", 25}, {"awf", 24}, {"asah", 0.25}});
        // day 2: 220 pieces of 0.5 on 10 sections of 20 sewers: 110 standard hours
        ledger("T901", 1, 2, next, {{"csect", 10}, {"ceot", 0}, {"aqty", 220}, {"diff", 220}, {"tmu", 0.5}, {"alrs", 20}, {"awf", 20}});
        // must not count: a removed row, a row without product code, a row
        // without output, an 850-only output (aqty_sp, diff_sp; diff 0), a day
        // of the QN weeks before (keys alike but for dseq), another plant
        const Values big = {{"csect", 50}, {"ceot", 5}, {"aqty", 999}, {"aqty1", 9}, {"diff", 999}, {"tmu", 1}, {"alrs", 9}, {"awf", 9}};
        auto with = [&big](Values v) {
            Values all = big;
            for (const auto& [k, x] : v) all[k] = x;
            return all;
        };
        ledger("T901", 1, 9, day, with({{"flag", QStringLiteral("1")}}));
        ledger("T902", 2, 9, day, with({{"flag6", QVariant()}}));
        ledger("T902", 2, 8, day, with({{"diff", 0.01}}));
        ledger("T902", 2, 7, day, with({{"aqty", 0}, {"aqty1", 0}, {"diff", 0}, {"aqty_sp", 500}, {"diff_sp", 500}}));
        ledger("T901", 1, 0, day.addDays(-40), big);
        ledger("T909", 3, 1, day, with({{"tplant", QStringLiteral("YY")}}));
        // line days: CU 95 on day 1, 100 on day 2; an inactive line day, one
        // without workshop and another plant's do not count
        lineDay("T901", day, 19, 10, 6, 4);
        lineDay("T902", day, 0, 10, 6, 4, 0);
        lineDay("T903", day, 5, 10, 6, 4, 1, QString());
        lineDay("T909", day, 5, 10, 6, 4, 1, QStringLiteral("ZW1"), QStringLiteral("YY"));
        lineDay("T901", next, 20, 10, 10, 0);
    }

    static QVariant stored(const QString& table, const QString& col, const QString& where, const QVariantList& values)
    {
        return SqlValue(QStringLiteral("select %1 from %2 where %3").arg(col, table, where), values);
    }
    static double dayValue(const QDate& d, const QString& col)
    {
        return stored(QStringLiteral("tbl_tmeff_new"), col, QStringLiteral("tplant = 'ZZ' and dt1 = :x1"), {d}).toDouble();
    }

    static void typeInto(QComboBox* box, const QString& text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(box->lineEdit(), text);
    }
    static QWidget* keyTarget(DataGrid* g)
    {
        QWidget* w = QApplication::focusWidget();
        return w && g->isAncestorOf(w) ? w : static_cast<QWidget*>(g);
    }
    // Types into a cell of the grid, key by key, and presses Enter; an empty
    // text clears the cell.
    static void type(QWidget* form, DataGrid* g, int row, const char* field, const QString& text)
    {
        QApplication::setActiveWindow(form->window());
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, g->column(QString::fromLatin1(field)).index()));
        QTest::keyClick(keyTarget(g), Qt::Key_F2);
        QTest::keyClick(keyTarget(g), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(keyTarget(g), Qt::Key_Delete);
        for (QChar ch : text) QTest::keyClicks(keyTarget(g), QString(ch));
        QTest::keyClick(keyTarget(g), Qt::Key_Return);
        settle();
    }
    static QString footer(DataGrid* g, const char* field) { return g->footerText(g->column(QString::fromLatin1(field)).index(), 0); }

};

} // namespace timeefftest
