// Transit of an RWO by size (the view from the notice form's "PO Qty"
// double-click, summed over the RWO's QNs of the plant) and its dated entries:
// the bound check, the header on every size row, and the split of an entry
// over the QNs with its before/after table of sums.
#include "tests/delivery/kestoform.h"

#include "delivery/rwotrans/Tfrmrwotrans.h"
#include "platform/data/rowsave.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QTimeEdit>
#include <cstdio>

namespace rwotrans_tests {
using namespace kestotest;

class RwoTrans : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        run("delete from tbl_rtrs1");
        run("delete from tbl_rtrs2");
        threeQns();
        // Slot QNs of the RWO in seq order (all seq 1): TL01, TL02, TL03.
        ledger(QStringLiteral("TL01"), 1, {{"tqty", 50}, {"ttqty", 50}, {"tsqty", 60}, {"tpqty", 60}});
        ledger(QStringLiteral("TL02"), 1, {{"tqty", 100}, {"ttqty", 100}, {"tsqty", 40}, {"tpqty", 40}});
        ledger(QStringLiteral("TL01"), 2, {{"tpqty", 10}, {"tfqty", 10}, {"fq2", 10}, {"aq_qty", 10}, {"cmp3", 1}});
        ledger(QStringLiteral("TL02"), 2, {{"tpqty", 5}, {"tfqty", 5}, {"fq2", 5}, {"cmp3", 1}});
        ledger(QStringLiteral("TL03"), 2, {{"tpqty", 0}, {"cmp3", 1}});
        signOnWith({"r52"});
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::clear();
    }
    Tfrmrwotrans* view()
    {
        DataGrid* g = ctl<DataGrid>("DBGridEh2");
        const QModelIndex i = g->model()->index(0, g->column(QStringLiteral("qty")).index());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        UiTestUtil::flushEvents();
        Tfrmrwotrans* v = frmrwotrans.get();
        if (v) {
            QApplication::setActiveWindow(v);
            UiTestUtil::flushEvents();
        }
        return v;
    }
    // The view's button of one column (7 cPacked, 8 T3, 10 Ex-fty, 11 Invoiced).
    Tfrmtrans_rwo* entries(Tfrmrwotrans* v, int col)
    {
        v->DBGridEh1->pressEditButton(0, col);
        UiTestUtil::flushEvents();
        Tfrmtrans_rwo* d = frmtrans_rwo.get();
        if (d) {
            QApplication::setActiveWindow(d);
            UiTestUtil::flushEvents();
        }
        return d;
    }
    static bool setCell(DataGrid* g, int row, int col, const QString& text)
    {
        const QModelIndex i = g->model()->index(row, col);
        // A click on the current cell would wait to start its own edit.
        if (g->currentIndex() != i)
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        g->setFocus();
        g->setCurrentIndex(i);
        UiTestUtil::flushEvents();
        // A click on the current cell may have opened its editor already.
        if (!g->viewport()->findChild<QWidget*>(QStringLiteral("InplaceEditor")))
            QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->viewport()->findChild<QWidget*>(QStringLiteral("InplaceEditor")));
        if (!ed)
            return false;
        ed->selectAll();
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        UiTestUtil::flushEvents();
        return true;
    }
    static void press(QWidget* form, const char* name)
    {
        QTest::mouseClick(formCtl<QPushButton>(form, name), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    int rowOf(Tfrmtrans_rwo* d, const char* psiz)
    {
        d->Query1->First();
        for (int r = 0; !d->Query1->Eof(); d->Query1->Next(), ++r)
            if (d->Query1->FieldByName(QStringLiteral("psiz"))->AsString() == QLatin1String(psiz))
                return r;
        return -1;
    }
    // Stage sums per QN and size: T2, T3 and round 1 of T3 with its date.
    void table(const char* when)
    {
        std::printf("  %s\n  QN    size  T2   T3  fq1  fdt1        flag4\n", when);
        ClientDataSet q;
        q.OpenWith("select l.pline, l.psiz, coalesce(l.tpqty, 0), coalesce(l.tfqty, 0), coalesce(l.fq1, 0), "
                   "l.fdt1, coalesce(s.flag4, '') from tbl_lwo l join tblshedule s on s.pline = l.pline and s.seq = "
                   "l.seq where l.rwo = 'R1' order by l.did, l.pline");
        for (q.First(); !q.Eof(); q.Next())
            std::printf("  %-5s %-5s %4d %4d %4d  %-10s  %s\n", q.Fields(0)->AsString().toLatin1().constData(),
                        q.Fields(1)->AsString().toLatin1().constData(), q.Fields(2)->AsInteger(),
                        q.Fields(3)->AsInteger(), q.Fields(4)->AsInteger(),
                        q.Fields(5)->AsDate().toString(Qt::ISODate).toLatin1().constData(),
                        q.Fields(6)->AsString().toLatin1().constData());
        std::printf("  sums by size: S T3 %d, M T3 %d; all T3 %d\n",
                    num("select coalesce(sum(tfqty), 0) from tbl_lwo where rwo = 'R1' and psiz = 'S'"),
                    num("select coalesce(sum(tfqty), 0) from tbl_lwo where rwo = 'R1' and psiz = 'M'"),
                    num("select coalesce(sum(tfqty), 0) from tbl_lwo where rwo = 'R1'"));
    }
    int lwo(const char* line, const char* psiz, const char* col)
    {
        return num(QStringLiteral("select coalesce(%1, 0) from tbl_lwo where pline = :x1 and psiz = :x2")
                       .arg(QLatin1String(col)),
                   {QString::fromLatin1(line), QString::fromLatin1(psiz)});
    }
};

// The view sums the RWO's QNs of the plant per size; flags need every QN.
TEST_F(RwoTrans, ViewSumsTheQnsOfThePlant)
{
    // A QN of another plant on the same RWO stays out.
    addQn(QStringLiteral("KB01"), QStringLiteral("QN-KB"), QStringLiteral("2026-12-03"));
    run("update tblshedule set tplant = 'KB' where pline = 'KB01'");
    ledger(QStringLiteral("KB01"), 1, {{"tpqty", 999}});
    Tfrmrwotrans* v = view();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->Query1->RecordCount(), 2);
    struct Case {
        const char* psiz;
        int qty, tqty, tpqty, tfqty, taql, cmpf;
    };
    for (const Case& k : {Case{"S", 300, 150, 100, 0, 0, 0}, Case{"M", 200, 0, 15, 15, 10, 1}}) {
        ASSERT_TRUE(v->Query1->Locate(QStringLiteral("psiz"), QString::fromLatin1(k.psiz)));
        auto f = [&](const char* n) { return v->Query1->FieldByName(QString::fromLatin1(n))->AsInteger(); };
        EXPECT_EQ(f("qty"), k.qty) << k.psiz;
        EXPECT_EQ(f("tqty"), k.tqty) << k.psiz;
        EXPECT_EQ(f("tpqty"), k.tpqty) << k.psiz;
        EXPECT_EQ(f("tfqty"), k.tfqty) << k.psiz;
        EXPECT_EQ(f("taql"), k.taql) << k.psiz;
        EXPECT_EQ(f("cmpf"), k.cmpf) << k.psiz;
    }
}

// Must show: the 80 -> 60 / 20 split. The entry is checked against its bound
// (the T2 sum), saved with its header on every size row, and spread over the
// QNs in seq order up to each one's room.
TEST_F(RwoTrans, EntrySplitOverTheQns)
{
    Tfrmrwotrans* v = view();
    ASSERT_TRUE(v);
    Tfrmtrans_rwo* d = entries(v, 8);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("T3 Qty - by RWO")));
    EXPECT_TRUE(d->DBGridEh1->column(6).visible());
    const int s = rowOf(d, "S");
    ASSERT_GE(s, 0);
    EXPECT_EQ(d->Query1->FieldByName(QStringLiteral("teqty"))->AsInteger(), 100);   // T2 of S: 60 + 40
    struct Typed {
        const char* text;
        bool refused;
        int total;
    };
    for (const Typed& t : {Typed{"101", true, 0}, Typed{"100", false, 100}, Typed{"80", false, 80}}) {
        MessageService::clear();
        ASSERT_TRUE(setCell(d->DBGridEh1, s, 8, QString::fromLatin1(t.text)));
        d->Query1->Locate(QStringLiteral("psiz"), QStringLiteral("S"));
        // a refusal says so once
        EXPECT_EQ(MessageService::texts(), t.refused ? QStringList{QStringLiteral("T3 Qty > T2 Qty!")} : QStringList())
            << t.text;
        EXPECT_EQ(d->Query1->FieldByName(QStringLiteral("tfqty"))->AsInteger(), t.total) << t.text;
    }
    EXPECT_EQ(d->Label5->text(), QStringLiteral("Edit"));
    // Typing pending: Zoda does not move and closing is refused.
    press(d, "BitBtn2");
    EXPECT_EQ(d->lblcs->text(), QStringLiteral("The first time"));
    MessageService::clear();
    d->close();
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmtrans_rwo);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Please save data!"));

    table("before: S entry 1 = 80 (T2 60 on TL01, 40 on TL02)");
    const int before = num("select coalesce(sum(tfqty), 0) from tbl_lwo where rwo = 'R1'");
    d->DateEdit1->setDate2(QDate(2026, 12, 5));
    d->TimeEdit1->setTime(QTime(9, 30));
    press(d, "BitBtn3");
    EXPECT_EQ(d->Label5->text(), QStringLiteral("Save"));
    table("after Save");
    struct Row {
        const char* line;
        const char* psiz;
        int fq1, tfqty;
    };
    for (const Row& r : {Row{"TL01", "S", 60, 60}, Row{"TL02", "S", 20, 20}, Row{"TL03", "S", 0, 0},
                         Row{"TL01", "M", 0, 10}, Row{"TL02", "M", 0, 5}}) {
        EXPECT_EQ(lwo(r.line, r.psiz, "fq1"), r.fq1) << r.line << r.psiz;
        EXPECT_EQ(lwo(r.line, r.psiz, "tfqty"), r.tfqty) << r.line << r.psiz;
    }
    // Nothing lost, nothing counted twice: size S gains exactly the entry, M
    // keeps its earlier rounds.
    EXPECT_EQ(num("select coalesce(sum(tfqty), 0) from tbl_lwo where rwo = 'R1' and psiz = 'S'"), 80);
    EXPECT_EQ(num("select coalesce(sum(tfqty), 0) from tbl_lwo where rwo = 'R1' and psiz = 'M'"), 15);
    EXPECT_EQ(num("select coalesce(sum(tfqty), 0) from tbl_lwo where rwo = 'R1'") - before, 80);
    // The round's date on every size row of each QN; the header on every size row of the type.
    EXPECT_EQ(num("select count(*) from tbl_lwo where rwo = 'R1' and fdt1 = '2026-12-05'"), 6);
    EXPECT_EQ(num("select count(*) from tbl_rtrs2 where ttype = '1' and dt1 = '2026-12-05' and tm1 = '09:30:00'"), 2);
    // Flow-3 letters follow: TL01 has T3 on S (started), so its flow-3 letter is set.
    EXPECT_FALSE(value("select flag4 from tblshedule where pline = 'TL01'").toString().isEmpty());
    // After Save Zoda moves to an entry never saved: empty header, midnight.
    press(d, "BitBtn2");
    EXPECT_EQ(d->lblcs->text(), QStringLiteral("The second time"));
    EXPECT_TRUE(d->DateEdit1->isEmpty());
    EXPECT_EQ(d->TimeEdit1->time(), QTime(0, 0));
    EXPECT_EQ(d->Edit1->currentText(), QString());
}

// Must show: the before/after table of an entry against the ledger's room.
// TL01 has 30 pieces of S in T3 from a round the dialog does not hold (the
// ledger sheet's round 12), so S round 1 finds room for 30 + 40 = 70 though
// the dialog's bound (the T2 sum) is 100. An entry the QNs cannot hold, or
// one below 0, is refused and the ledger stays; one that fits is spread.
// After every case no QN holds more in T3 than in T2.
TEST_F(RwoTrans, EntryIsBoundByTheLedgersRoomOfEachQn)
{
    ledger(QStringLiteral("TL01"), 1, {{"tfqty", 30}, {"fq12", 30}});
    Tfrmrwotrans* v = view();
    ASSERT_TRUE(v);
    Tfrmtrans_rwo* d = entries(v, 8);
    ASSERT_TRUE(d);
    const int s = rowOf(d, "S");
    ASSERT_GE(s, 0);
    auto sums = [&]() {
        QStringList out;
        ClientDataSet q;
        q.OpenWith("select l.psiz, sum(coalesce(l.tpqty, 0)), sum(coalesce(l.tfqty, 0)), sum(coalesce(l.fq1, 0)), "
                   "sum(coalesce(l.fq2, 0)) from tbl_lwo l where l.rwo = 'R1' group by l.psiz order by 1");
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1 T2 %2 T3 %3 round1 %4 round2 %5")
                       .arg(q.Fields(0)->AsString())
                       .arg(q.Fields(1)->AsInteger())
                       .arg(q.Fields(2)->AsInteger())
                       .arg(q.Fields(3)->AsInteger())
                       .arg(q.Fields(4)->AsInteger());
        return out.join(QStringLiteral("; "));
    };
    auto overCap = [&]() { return num("select count(*) from tbl_lwo where rwo = 'R1' and coalesce(tfqty, 0) > coalesce(tpqty, 0)"); };
    // The dialog's work rows of S after Save: a refused entry does not stay
    // there (it is read back from the ledger), nothing is left to save.
    auto workRow = [&]() {
        return QStringLiteral("q1 %1 T3 %2")
            .arg(num("select coalesce(q1, 0) from tbl_rtrs2 where ttype = '1' and psiz = 'S'"))
            .arg(num("select coalesce(tfqty, 0) from tbl_rtrs2 where ttype = '1' and psiz = 'S'"));
    };
    struct Case {
        const char* name;
        const char* typed;
        bool saved;          // Save reaches the ledger
        const char* message; // start of the message shown, empty for none
        const char* after;   // sums per size and stage after Save
        const char* work;    // the dialog's work row of S after Save
    };
    const Case cases[] = {
        {"exceeds the room", "80", false, "T3 Qty > T2 Qty! Size S: 80 finds room for 70",
         "M T2 15 T3 15 round1 0 round2 15; S T2 100 T3 30 round1 0 round2 0", "q1 0 T3 0"},
        {"negative", "-5", false, "T3 Qty can not be less than 0!",
         "M T2 15 T3 15 round1 0 round2 15; S T2 100 T3 30 round1 0 round2 0", "q1 0 T3 0"},
        {"fits", "70", true, "", "M T2 15 T3 15 round1 0 round2 15; S T2 100 T3 100 round1 70 round2 0",
         "q1 70 T3 70"},
    };
    std::printf("  case              before -> after (sums per size and stage)\n");
    std::printf("  work row of S before: %s\n", workRow().toLatin1().constData());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = sums();
        MessageService::clear();
        ASSERT_TRUE(setCell(d->DBGridEh1, s, 8, QString::fromLatin1(c.typed)));
        press(d, "BitBtn3");
        const QString after = sums();
        std::printf("  %-16s  %s\n  %-16s  -> %s; work row %s; said: %s\n", c.name, before.toLatin1().constData(), "",
                    after.toLatin1().constData(), workRow().toLatin1().constData(),
                    MessageService::texts().join(QStringLiteral(" | ")).toLatin1().constData());
        EXPECT_EQ(after, QString::fromLatin1(c.after));
        const QString shown = MessageService::texts().join(QStringLiteral(" | "));
        if (*c.message) {
            EXPECT_TRUE(shown.contains(QString::fromLatin1(c.message))) << shown.toStdString();
            EXPECT_EQ(MessageService::count(), 1) << shown.toStdString();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
        }
        EXPECT_EQ(workRow(), QString::fromLatin1(c.work));
        EXPECT_EQ(d->Query1->FieldByName(QStringLiteral("tfqty"))->AsInteger(), c.saved ? 70 : 0);
        EXPECT_NE(d->Label5->text(), QStringLiteral("Edit"));   // nothing refused waits to be saved
        EXPECT_EQ(overCap(), 0);
    }
    // The spread: TL01 takes its room of 30, TL02 its 40; TL03 has no S row.
    EXPECT_EQ(lwo("TL01", "S", "fq1"), 30);
    EXPECT_EQ(lwo("TL01", "S", "tfqty"), 60);
    EXPECT_EQ(lwo("TL02", "S", "fq1"), 40);
    EXPECT_EQ(lwo("TL02", "S", "tfqty"), 40);
    // The procedure itself refuses a stored entry below 0, or one beyond the
    // room, for every type, and writes nothing.
    const QString held = sums();
    struct Direct { const char* type; const char* col; int q; const char* message; };
    for (const Direct& k : {Direct{"1", "q2", -5, "is below 0"}, Direct{"1", "q2", 1, "T3 Qty > T2 Qty!"},
                            Direct{"2", "q1", 101, "Ex-fty Qty > T3 Qty!"}}) {
        SCOPED_TRACE(k.message);
        run("execute procedure sp_rtrs2('SL', 'CUS1P1', 'W1', 'R1', :x1)", {QString::fromLatin1(k.type)});
        run(QStringLiteral("update tbl_rtrs2 set %1 = :x1 where ttype = :x2 and psiz = 'S'").arg(QLatin1String(k.col)),
            {k.q, QString::fromLatin1(k.type)});
        QString error;
        EXPECT_FALSE(ExecuteOwnUnit(QStringLiteral("execute procedure sp_rtrs_split('SL', 'CUS1P1', 'W1', 'R1', :x1, :x2)"),
                                    {QString::fromLatin1(k.type), QString::fromLatin1(k.col).mid(1).toInt()}, &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(k.message))) << error.toStdString();
        EXPECT_EQ(sums(), held);
        run(QStringLiteral("update tbl_rtrs2 set %1 = 0 where ttype = :x1").arg(QLatin1String(k.col)),
            {QString::fromLatin1(k.type)});
    }
}

// Saving entry 4 untyped writes its header (an empty date as no date) and
// runs no split.
TEST_F(RwoTrans, HeaderOnlySaveOfTheFourthEntry)
{
    Tfrmrwotrans* v = view();
    ASSERT_TRUE(v);
    Tfrmtrans_rwo* d = entries(v, 10);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Query1->FieldByName(QStringLiteral("ttype"))->AsString(), QStringLiteral("2"));
    for (int i = 0; i < 3; ++i)
        press(d, "BitBtn2");
    EXPECT_EQ(d->lblcs->text(), QStringLiteral("The forth time"));
    d->Edit1->setEditText(QStringLiteral("K-A"));
    d->Edit2->setEditText(QStringLiteral("1"));
    press(d, "BitBtn3");
    EXPECT_EQ(num("select count(*) from tbl_rtrs2 where ttype = '2' and kesto4 = 'K-A' and bcn4 = '1' and dt4 is null"),
              2);
    EXPECT_EQ(num("select count(*) from tbl_lwo where rwo = 'R1' and ekesto4 is not null"), 0);
}

} // namespace rwotrans_tests
