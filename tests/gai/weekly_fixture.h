/*
 * Fills the tables behind the weekly detail form and drives its grid with simulated mouse events.
 * Schedule rows, the plant switch and run rows go in first, and then the form is opened. The
 * pieces join on shared keys: the run time kRun, the ws value E1, and a cwono1 built the same way
 * from line and seq in both tables. Changing one side of a key means changing the other.
 */
#pragma once
// The weekly end-phase GAI on a fresh database: a run's QN rows written as the
// server keeps them, the QNs in the schedule, the plants' action-log switch,
// and grid cells clicked as a user clicks them.
#include "tests/gai/gaifixture.h"

#include "achievement/gai/TfrmEWSGAI_Detail.h"
#include "achievement/gai/TfrmGAI_Actionlog.h"
#include "achievement/gai/Tfrm_915GAI_notepad.h"
#include "achievement/gai/Tfrmews_notepad.h"
#include "masterdata/ewsgai/ewsgaiopen.h"

namespace weeklytest {
using namespace gaitest;

// The run of the tests: yesterday is day 3 of the week.
inline QDate weekFirst() { return QDate::currentDate().addDays(-3); }
// A fixed key that does not move with today. Rows are written under it and the form is opened with
// it, while the day dates follow the calendar: today - 3 is day 1, so day 3 is today - 1.
inline const QDateTime kRun{QDate(2026, 3, 9), QTime(8, 30)};

class WeeklyTest : public GaiTest {
protected:
    // Without the demo's weekly causes and follow-ups.
    void SetUp() override
    {
        GaiTest::SetUp();
        for (const char* t : {"tbl_gaiactionlog_detail", "tbl_e915_remarks1", "tbl_e915_wkprj2"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
    static void qn(const QString& line, int seq, const QString& plant = QStringLiteral("SL"))
    {
        // The row has to exist before the update, which finds it by pline and seq. Line L1 with
        // seq 2 gets cwono1 QL1-2.
        addQn(line, seq, 300, 85);
        run("update tblshedule set tplant=:x1, cwono1=:x2, acol='07', cstyle=:x3 where pline=:x4 and seq=:x5",
            {plant, QStringLiteral("Q%1-%2").arg(line).arg(seq), QStringLiteral("ST-%1").arg(seq), line, seq});
    }
    static void alSwitch(const QString& plant, const QString& flag)
    {
        // Deleting first lets a test switch a plant twice without leaving two rows. A null flag
        // means no row at all, while an empty but non-null string still inserts one.
        run("delete from tbl_gaiactionlog_flag1 where tplant=:x1", {plant});
        if (!flag.isNull()) run("insert into tbl_gaiactionlog_flag1 (tplant, flg_al) values (:x1, :x2)", {plant, flag});
    }
    // A detail row of the run: total, days' plans and actuals, diffs and marks.
    static void detailRow(const QString& line, int seq, int spqty, const QList<int>& adj, const QList<int>& act,
                          const QVariantMap& more = {}, const QString& plant = QStringLiteral("SL"))
    {
        QStringList names{"tm", "ws", "pline", "seq", "fty", "e915_seq", "ws1", "cwono1", "spqty", "rk_f"};
        QVariantList values{kRun, QStringLiteral("E1"), line, seq, plant, 2, QStringLiteral("E1"),
                            QStringLiteral("Q%1-%2").arg(line).arg(seq), spqty, QString()};
        // Days past the end of a list get 0, so adj {5, 6} leaves d3_adj to d7_adj at 0. The d_as
        // marks run from 10 to 70.
        for (int k = 1; k <= 7; ++k) {
            names << QStringLiteral("d%1_dt").arg(k) << QStringLiteral("d%1_adj").arg(k) << QStringLiteral("d%1_act").arg(k)
                  << QStringLiteral("d%1_as").arg(k);
            values << weekFirst().addDays(k - 1) << (k <= adj.size() ? adj[k - 1] : 0) << (k <= act.size() ? act[k - 1] : 0)
                   << 10 * k;
        }
        names << "d1_ds";
        values << 64;
        for (auto it = more.constBegin(); it != more.constEnd(); ++it) {
            // A key already in names replaces the default, and a new key adds a column. The two
            // lists must stay parallel.
            const qsizetype i = names.indexOf(it.key());
            if (i >= 0) values[i] = it.value();
            else {
                names << it.key();
                values << it.value();
            }
        }
        QStringList params;
        for (int i = 1; i <= values.size(); ++i) params << QStringLiteral(":x%1").arg(i);
        run("insert into tbl_e915_wkprj2 (" + names.join(',') + ") values (" + params.join(',') + ")", values);
    }
    TfrmEWSGAI_Detail* openDetail()
    {
        OpenEwsGaiDetail(kRun, QStringLiteral("E1"));
        UiTestUtil::flushEvents();
        TfrmEWSGAI_Detail* f = frmEWSGAI_Detail;
        if (f) QApplication::setActiveWindow(f->window());
        return f;
    }
    static int colOf(DataGrid* g, const char* field) { return g->column(QString::fromLatin1(field)).index(); }
    static QRect cellRect(DataGrid* g, int row, const char* field)
    {
        const QModelIndex idx = g->model()->index(row, colOf(g, field));
        // The cell is scrolled into view before it is measured, otherwise a click could land
        // outside the viewport.
        g->scrollTo(idx);
        return g->visualRect(idx);
    }
    static void clickCell(DataGrid* g, int row, const char* field)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, row, field).center());
        UiTestUtil::flushEvents();
    }
    static void dblClickCell(DataGrid* g, int row, const char* field)
    {
        const QPoint p = cellRect(g, row, field).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        UiTestUtil::flushEvents();
    }
    static int count(const QString& sql, const QVariantList& v = {}) { return value(sql, v).toInt(); }
};

} // namespace weeklytest
