// The departmental transit sheet: cartons laid out per size from the notice
// quantities, tails merged and renumbered, and the sheet printed for one
// department with the slot QNs listed.
#include "tests/delivery/kestoform.h"

#include "delivery/transitsheet/TfrmKESTO_T3AQLEXFTY.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "tests/common/pdftext.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

namespace transitsheet_tests {
using namespace kestotest;

class TransitSheet : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        generate(1);
        typed(1, "S", 95);
        typed(1, "M", 40);
        generate(1);
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        signOnWith({"r52"});
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::clear();
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        KestoFormTest::TearDown();
    }
    TfrmKESTO_T3AQLEXFTY* sheet()
    {
        auto* a = f->findChild<QAction*>(QStringLiteral("DepartmentalTransitT3AQLpassExfty1"));
        if (!a)
            return nullptr;
        a->trigger();
        UiTestUtil::flushEvents();
        TfrmKESTO_T3AQLEXFTY* s = frmKESTO_T3AQLEXFTY.get();
        if (s) {
            QApplication::setActiveWindow(s);
            UiTestUtil::flushEvents();
        }
        return s;
    }
    static void press(QWidget* form, const char* name)
    {
        QTest::mouseClick(formCtl<QPushButton>(form, name), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // The shown carton lines as "seq size qty ctn @ numbers".
    static QStringList lines(TfrmKESTO_T3AQLEXFTY* s)
    {
        QStringList out;
        ClientDataSet& q = *s->Query2;
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1 %2 %3x%4 (%5)")
                       .arg(q.FieldByName(QStringLiteral("c_seq"))->AsInteger())
                       .arg(q.FieldByName(QStringLiteral("psiz"))->AsString())
                       .arg(q.FieldByName(QStringLiteral("c_ctn"))->AsInteger())
                       .arg(q.FieldByName(QStringLiteral("c_qty"))->AsInteger())
                       .arg(q.FieldByName(QStringLiteral("c_ctn1"))->AsString());
        return out;
    }
    QTemporaryDir pdfDir;
};

// Must show: the carton layout and the merge.
TEST_F(TransitSheet, LayoutMergeAndPrint)
{
    TfrmKESTO_T3AQLEXFTY* s = sheet();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Edit1->Value(), 30);
    struct Case {
        const char* per;
        QStringList expected;
    };
    const Case cases[] = {
        {"0", {}},
        {"40", {"1 S 2x40 (1-2)", "2 S 1x15 (3)", "3 M 1x40 (4)"}},
        {"30", {"1 S 3x30 (1-3)", "2 S 1x5 (4)", "3 M 1x30 (5)", "4 M 1x10 (6)"}},
    };
    for (const Case& k : cases) {
        QTest::mouseClick(s->Edit1, Qt::LeftButton);
        s->Edit1->selectAll();
        QTest::keyClicks(s->Edit1, QString::fromLatin1(k.per));
        press(s, "BitBtn1");
        const QStringList got = lines(s);
        std::printf("  per carton %s:\n", k.per);
        for (const QString& l : got)
            std::printf("    %s\n", l.toLatin1().constData());
        EXPECT_EQ(got, k.expected) << k.per;
    }
    // The run's sizes and the slot QNs (three QNs, the notice's shares).
    EXPECT_EQ(num("select count(*) from tbl_kesto_t3aqlexfty1 where tm = (select max(tm) from tbl_kesto_t3aqlexfty)"), 2);
    EXPECT_EQ(num("select count(*) from tbl_kesto_t3aqlexfty_qn where tm = (select max(tm) from tbl_kesto_t3aqlexfty)"),
              3);
    EXPECT_EQ(num("select sum(c_qty) from tbl_kesto_t3aqlexfty_qn where tm = (select max(tm) from tbl_kesto_t3aqlexfty)"),
              135);

    // Merge the two tails (rows 2 and 4, ctrl-clicked): "S/M" 15, numbers 1-3, 4, 5.
    DataGrid* g = s->DBGridEh1;
    for (int r : {1, 3}) {
        const QRect rect = g->visualRect(g->model()->index(r, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    }
    UiTestUtil::flushEvents();
    ASSERT_EQ(g->selectedRows().size(), 2);
    press(s, "BitBtn2");
    const QStringList merged = lines(s);
    std::printf("  after merging lines 2 and 4:\n");
    for (const QString& l : merged)
        std::printf("    %s\n", l.toLatin1().constData());
    EXPECT_EQ(merged, (QStringList{"1 S 3x30 (1-3)", "2 S/M 1x15 (4)", "3 M 1x30 (5)"}));

    // The sheet for the AQL department ticks only its box.
    press(s, "BitBtn4");
    ASSERT_FALSE(Report::redirectedFiles().isEmpty());
    const QString text = pdftext::text(Report::redirectedFiles().last());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\[\\s*X\\s*\\]\\s+AQL \\(Pass\\)")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\[\\s+\\]\\s+T3 \\(Received by Finished Gmts Whse\\)"))));
    EXPECT_TRUE(text.contains(QStringLiteral("QN(s) list for packing dept related to this shpt")));
    EXPECT_TRUE(text.contains(QStringLiteral("QN-102")));
    EXPECT_TRUE(text.contains(QStringLiteral("S/M")));
}

// Must show: carton and piece sums before/after a merge. Lines merge into
// mixed cartons only when each has as many cartons: 3 + 1 cartons are
// refused with a message and nothing changes; three single cartons become one
// mixed carton. Pieces never change.
TEST_F(TransitSheet, MergeOnlyLinesOfEqualCartonCount)
{
    TfrmKESTO_T3AQLEXFTY* s = sheet();
    ASSERT_TRUE(s);
    press(s, "BitBtn1");   // 30 per carton: 1 S 3x30, 2 S 1x5, 3 M 1x30, 4 M 1x10
    auto sums = [&](const char* col) {
        return num(QStringLiteral("select coalesce(sum(%1), 0) from tbl_kesto_t3aqlexfty where tm = "
                                  "(select max(tm) from tbl_kesto_t3aqlexfty) and disp = 1")
                       .arg(QLatin1String(col)));
    };
    DataGrid* g = s->DBGridEh1;
    struct Case {
        const char* name;
        QList<int> rows;   // grid rows ctrl-clicked
        bool refused;
        int cartons, pieces;
        QStringList after;
    };
    const Case cases[] = {
        {"3 + 1 cartons", {0, 1}, true, 6, 135,
         {"1 S 3x30 (1-3)", "2 S 1x5 (4)", "3 M 1x30 (5)", "4 M 1x10 (6)"}},
        {"1 + 1 + 1 cartons", {1, 2, 3}, false, 4, 135, {"1 S 3x30 (1-3)", "2 S/M 1x45 (4)"}},
    };
    std::printf("  case               cartons before -> after   pieces before -> after\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int cartons = sums("c_ctn"), pieces = sums("c_ctn * c_qty");
        // A plain click on the first row, ctrl-clicks on the others.
        for (int r : c.rows) {
            const QRect rect = g->visualRect(g->model()->index(r, 1));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, r == c.rows.first() ? Qt::NoModifier : Qt::ControlModifier,
                              rect.center());
        }
        UiTestUtil::flushEvents();
        ASSERT_EQ(g->selectedRows().size(), c.rows.size());
        MessageService::clear();
        press(s, "BitBtn2");
        std::printf("  %-18s %d -> %d                 %d -> %d\n", c.name, cartons, sums("c_ctn"), pieces,
                    sums("c_ctn * c_qty"));
        EXPECT_EQ(MessageService::count() > 0 &&
                      MessageService::last().text == QLatin1String("Only lines with the same number of cartons can be merged!"),
                  c.refused);
        EXPECT_EQ(lines(s), c.after);
        EXPECT_EQ(sums("c_ctn"), c.cartons);
        EXPECT_EQ(sums("c_ctn * c_qty"), c.pieces);
    }
    // The server keeps the rule too: lines 1 (3 cartons) and 2 (1 carton) stay apart.
    run("execute procedure sp_kesto_t3aqlexfty_cb0((select max(tm) from tbl_kesto_t3aqlexfty), 2, 1)");
    EXPECT_EQ(sums("c_ctn"), 4);
    EXPECT_EQ(sums("c_ctn * c_qty"), 135);
}

} // namespace transitsheet_tests
