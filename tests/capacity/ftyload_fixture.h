#pragma once
// Factory loading on a fresh demo database: one test line of SL with its line
// days and ledger rows, the forms opened through the registry as the hub does.
#include "tests/common/gridtyping.h"
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "capacity/capacityforms.h"
#include "capacity/ftyload/Tfrmftydefault.h"
#include "capacity/ftyload/Tfrmftygsd.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDate>
#include <QTest>
#include <QTreeWidget>

class FtyLoadTest : public ReportFormTest {
protected:
    static constexpr const char* kLine = "T901X";
    static constexpr const char* kShop = "9Z";

    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerCapacityForms();
        MessageService::clear();
    }

    // The test line: SL, workshop 9Z, active, default on-line WF `workert`.
    void line(const QString& pline = kLine, int workert = 28)
    {
        RunSql(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, workert) values (:x1, 'SL', :x2, 1, :x3)"),
               {pline, kShop, workert});
    }
    // A line day: its portions (PS when arr_ky is null) and the actual/default sections of the day.
    void day(const QDate& d, double sectt, const QVariant& ttl = QVariant(), const QVariant& defTg = QVariant())
    {
        RunSql(QStringLiteral("insert into week52 (line, date1, tplant, tshop, lactive, sectt, sectt1, sectc, ttl, def_tg) "
                              "values (:x1, :x2, 'SL', :x3, 1, :x4, 0, 0, :x5, :x6)"),
               {QString::fromLatin1(kLine), d, QString::fromLatin1(kShop), sectt, ttl, defTg});
    }
    // The week of Sun 28 Feb to Sat 6 Mar 2027 (plant week 10): 20 sections Monday to Friday.
    void week10()
    {
        day(QDate(2027, 2, 28), 0);
        for (int d = 1; d <= 5; ++d)
            day(QDate(2027, 3, d), 20);
        day(QDate(2027, 3, 6), 0);
    }
    struct Ledger {
        int seq, dseq;
        const char* flag;
        QDate dt1;
        const char* jno;
        const char* flag6;
        double csect, ceot, lstr, xjs, eff2, alrs, diffSp, csectSp, psect;
    };
    void ledger(const Ledger& r)
    {
        RunSql(QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, dt1, date1, j_no, flag6, csect, ceot, "
                              "lstr, xjs, eff2, alrs, diff_sp, csect_sp, psect) values (:x1, :x2, :x3, :x4, 'SL', :x5, :x6, :x6, "
                              ":x7, :x8, :x9, :x10, :x11, :x12, :x13, :x14, :x15, :x16, :x17)"),
               {QString::fromLatin1(kLine), r.seq, r.dseq, QString::fromLatin1(r.flag), QString::fromLatin1(kShop), r.dt1,
                QString::fromLatin1(r.jno), QString::fromLatin1(r.flag6), r.csect, r.ceot, r.lstr, r.xjs, r.eff2, r.alrs,
                r.diffSp, r.csectSp, r.psect});
    }
    // The reference rows of past performance: two that count (June this year,
    // days ttl 18/20 and 19/20) and rows that must not.
    void referenceRows()
    {
        const int y = QDate::currentDate().year();
        ledger({1, 1, "0", QDate(y, 6, 1), "REVA1234", "K1", 10, 2, 20, 20, 80, 20, 160, 10, 12});
        ledger({1, 2, "0", QDate(y, 6, 2), "REVA1234", "K1", 8, 0, 30, 25, 90, 30, 180, 8, 8});
        ledger({1, 3, "1", QDate(y, 6, 3), "REVA1234", "K1", 50, 0, 90, 10, 10, 90, 500, 50, 50});   // removed
        ledger({1, 4, "0", QDate(y, 6, 4), "REVA1234", "K1", 50, 0, 90, 10, 10, 90, 0.5, 50, 50});   // no 850 output
        ledger({1, 5, "0", QDate(y, 6, 5), "REVA1234", "K1", 0, 0, 90, 10, 10, 90, 300, 50, 0});     // no sections
        day(QDate(y, 6, 1), 20, 18, 20);
        day(QDate(y, 6, 2), 20, 19, 20);
    }
    double num(const QString& sql, const QVariantList& v = {}) { return SqlValue(sql, v).toDouble(); }

    // A loading view opened as the hub opens it: factory SL, this year.
    template <class F>
    F* openView(const char* id)
    {
        auto* f = qobject_cast<F*>(FormRegistry::open(QLatin1String(id), [](TForm& t) {
            auto& v = static_cast<FtyLoadingView&>(t);
            v.ComboBox1->setCurrentText(QStringLiteral("SL"));
            v.SpinEdit1->setValue(QDate::currentDate().year());
        }));
        settle();
        return f;
    }
    Tfrmftydefault* openLoading() { return openView<Tfrmftydefault>("Tfrmftydefault"); }
    Tfrmftygsd* openGsd() { return openView<Tfrmftygsd>("Tfrmftygsd"); }
    // Clicks a node of the tree by its text.
    static void clickNode(FtyLoadingView* f, const QString& text)
    {
        QTreeWidgetItem* i = f->findNode(text);
        ASSERT_NE(i, nullptr) << text.toStdString();
        f->TreeView1->scrollToItem(i);
        QTest::mouseClick(f->TreeView1->viewport(), Qt::LeftButton, {}, f->TreeView1->visualItemRect(i).center());
        settle();
    }
    static QRect cell(DataGrid* g, int row, const QString& field) { return GridTyping::cell(g, row, field); }
    static void clickCell(DataGrid* g, int row, const QString& field) { GridTyping::clickCell(g, row, field); }
    static void typeCell(DataGrid* g, int row, const QString& field, const QString& text)
    {
        GridTyping::typeCell(g, row, field, text);
    }
    // Moves the grid's dataset to the row of a week.
    static int rowOfWeek(ClientDataSet* q, int wk)
    {
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->valueAt(r, q->FieldByName(QStringLiteral("wk"))->Index()).toInt() == wk)
                return r;
        return -1;
    }
};
