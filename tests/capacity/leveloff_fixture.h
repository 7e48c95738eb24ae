#pragma once
// The level-off fixture: the style fixture's fresh database and 2027 weeks
// (March: weeks 10-14, five slots; May: six), the level-off family
// registered, and the ZQLV rows of plant SL in division C: March projection
// B 100/200/150/50 (mttl 500), CWO 300 pcs stock-in on bt3dt 03-09 (T3 =
// aT3) and 100 pcs on aT3 03-29 (T3 earlier), with rows that must not count.
#include "tests/capacity/style_fixture.h"

#include "app/capacity/capacityopen.h"
#include "capacity/leveloff/Tfrmnewcap_leveloff.h"
#include "capacity/leveloff/Tfrmnewcap_leveloff_adj.h"
#include "capacity/leveloff/Tfrmnewcap_leveloff_detail.h"
#include "capacity/leveloff/leveloffforms.h"
#include "capacity/style/Tfrmnewcap_style.h"
#include "capacity/style/scopetree.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "tests/common/gridtyping.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace levelofftest {

class LevelOffDb : public styletest::StyleDb {
protected:
    // The style fixture's tables and weeks, its forms left unregistered (the
    // sales launcher's tests expect them not built); the style form is opened
    // by its variable.
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerLevelOffForms();
        for (const char* t : {"tbl_cap_erprwo", "tbl_cap_oa_proj", "tbl_cap_oa_style_new_wk1", "tbl_cap_oa_style_new",
                              "tbl_cap_oa_style_new_sum", "tbl_cap_date", "tbl_cap_oa_proj_leveloff",
                              "tbl_cap_oa_proj_detail_woff"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        run("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2027-01-01' and '2027-12-31'");
        run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, m1, wkyr) "
            "values ('SL', 1, '2027-05-01', 18, 'H', 5, 2027)");
        run("delete from tbl_cap_wkno_new where yr = 2027");
        run("execute procedure sp_cap_gen_wkno(2027)");
    }

    // A projection row of 2027 with its weeks (and level-off figures).
    void proj(const QString& cust, const QString& flag6, int m, const QList<int>& w, const QVariant& sel = 1,
              const QVariant& mttl = QVariant(), const QString& plant = QStringLiteral("SL"))
    {
        QVariantList v{plant, m, cust, flag6, sel};
        int sum = 0;
        for (int k = 0; k < 6; ++k) {
            v << w.value(k);
            sum += w.value(k);
        }
        v << (mttl.isValid() ? mttl : QVariant(sum));
        run("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, w1, w2, w3, w4, w5, w6, mttl, wttl) "
            "values (:x1, 2027, :x2, :x3, :x4, 'C', :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x12)",
            v);
    }

    // The brief's ZQLV rows and the rows that must not count.
    void zqlv()
    {
        customer("SL", "ZQLV", "C");
        customer("SL", "ZQLW", "C");
        customer("SL", "ZQLX", "D");
        proj("ZQLV", "B", 3, {100, 200, 150, 50});
        // stock-in on bt3dt (T3 = aT3) in week 11; on aT3 (T3 earlier) in week 14
        cwo("SL", "ZQLV0001", "LV1", 300, "2027-03-20", "2027-03-05", "2027-03-05", "2027-03-09", 0.3);
        cwo("SL", "ZQLV0001", "LV2", 100, "2027-04-10", "2027-03-31", "2027-03-29", "2027-04-03", 0.3);
        // must not count: bt3dt in March but T3 moved (aT3 in April); another plant; product K
        cwo("SL", "ZQLV0002", "LV3", 70, "2027-03-15", "2027-03-12", "2027-04-02", "2027-03-10", 0.3);
        cwo("CL", "ZQLV0003", "LV4", 90, "2027-03-15", "2027-03-10", "2027-03-10", "2027-03-10", 0.3);
        cwo("SL", "ZQLV0004", "LV5", 40, "2027-03-15", "2027-03-10", "2027-03-10", "2027-03-10", 0.3,
            QStringLiteral("K1"));
        // not projected: sel 0, sel null
        proj("ZQLW", "B", 3, {10, 10, 10, 10}, 0);
        proj("ZQLW", "U", 3, {10, 10, 10, 10}, QVariant());
    }

    void generate(int m = 3, const QString& fty = QStringLiteral("CHINA"), int year = 2027)
    {
        run("execute procedure sp_cap_gen_leveloff_wk(:x1, :x2, :x3)", {fty, year, m});
    }

    // seq|w1..w6|wttl|woff|bal1 of a key's level-off rows.
    QStringList levelRows(const QString& cust, const QString& flag6, int m = 3)
    {
        return rows("select seq, sdesc, w1, w2, w3, w4, w5, w6, wttl, cast(woff as integer), cast(bal1 as integer) "
                    "from tbl_cap_oa_proj_leveloff where tplant = 'SL' and yr = 2027 and m1 = :x1 and cust = :x2 "
                    "and flag6 = :x3 order by seq",
                    {m, cust, flag6});
    }
};

// The forms as a planner reaches them: the style form with a scope, the
// level-off of a month opened from it, clicks and typing at the widgets.
class LevelOffForms : public LevelOffDb {
protected:
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        LevelOffDb::TearDown();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }
    static void click(QWidget* form, const char* name)
    {
        QPushButton* b = formCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        b->click();
        settle();
    }

    // The style form with the node of that text selected in its tree.
    Tfrmnewcap_style* openStyle(const QString& node = QStringLiteral("ALL"))
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        Tfrmnewcap_style* s = OpenForm(frmnewcap_style, o);
        settle();
        EXPECT_TRUE(ScopeTree::selectText(*formCtl<QTreeWidget>(s, "TreeView1"), node));
        settle();
        return s;
    }
    // What the style form's level-off does for month m: the rows made, the form opened.
    Tfrmnewcap_leveloff* openLevelOff(int m = 3, int year = 2027)
    {
        generate(m, QStringLiteral("SL"), year);
        auto* f = qobject_cast<Tfrmnewcap_leveloff*>(OpenLevelOff(QStringLiteral("SL"), year, m));
        EXPECT_NE(f, nullptr);
        settle();
        return f;
    }

    // The grid row of a key and kind (-1: none).
    static int rowOf(ClientDataSet* q, const QString& cust, const QString& flag6, int seq)
    {
        const int c = q->FieldByName(QStringLiteral("cust"))->Index();
        const int p = q->FieldByName(QStringLiteral("flag6"))->Index();
        const int k = q->FieldByName(QStringLiteral("seq"))->Index();
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->valueAt(r, c).toString() == cust && q->valueAt(r, p).toString() == flag6
                && q->valueAt(r, k).toInt() == seq)
                return r;
        return -1;
    }
    static QRect cell(DataGrid* g, int row, const QString& field) { return GridTyping::cell(g, row, field); }
    static void clickCell(DataGrid* g, int row, const QString& field) { GridTyping::clickCell(g, row, field); }
    static void typeCell(DataGrid* g, int row, const QString& field, const QString& text)
    {
        GridTyping::typeCell(g, row, field, text);
    }
    // Fields typed into the tracking form's current row.
    static void typeRow(Tfrmnewcap_leveloff_detail* d, const QStringList& fields, const QStringList& values)
    {
        const int r = d->Query1->RecNo() - 1;
        for (int i = 0; i < fields.size(); ++i)
            typeCell(formCtl<DataGrid>(d, "DBGridEh1"), r, fields[i], values[i]);
    }
    // The level-off form's row of ZQLV B of that kind, clicked in the month column.
    static void pick(Tfrmnewcap_leveloff* f, int seq, const QString& field = QStringLiteral("WOFF"))
    {
        const int r = rowOf(f->Query1, QStringLiteral("ZQLV"), QStringLiteral("B"), seq);
        ASSERT_GE(r, 0);
        clickCell(formCtl<DataGrid>(f, "DBGridEh1"), r, field);
    }
    static QStringList footers(Tfrmnewcap_leveloff* f, int row)
    {
        DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
        QStringList out;
        for (const char* c : {"FLAG6", "WOFF", "W1", "W2", "W3", "W4", "W5", "W6"})
            out << g->column(QString::fromLatin1(c)).footerValue(row);
        return out;
    }
};

} // namespace levelofftest
