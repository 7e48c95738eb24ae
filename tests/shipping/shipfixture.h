#pragma once
// Notices with manifests and packing lines for the shipping advice:
// manifest(seq, seq1, ...) makes the notice when missing, its manifest
// header, size lines (net weight per piece) and packing lines.
#include "tests/common/testdb.h"
#include "tests/common/uitest.h"

#include "app/session/session.h"
#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/deliveryforms.h"
#include "platform/data/adoconnection.h"
#include "platform/ui/datagrid.h"
#include "shipping/shippingforms.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace shiptest {

// One packing line: RWO, colour, customer PO, notice and shipped quantity, cartons, gross weight.
struct Pack {
    const char* rwo;
    int sqty;
    // Goes to the packing line only. The size rows are split from sqty, so the two quantities can
    // differ in a test.
    int t4qty;
    double box;
    double wght;
};

class ShipTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        CurrentSession().userId = QStringLiteral("ADMIN");
        for (const char* t : {"tbl_kesto_shpadvice2", "tbl_kesto_shpadvice1", "tbl_kesto_exit", "tbl_kesto_pack",
                              "tbl_kesto_voyage_d", "tbl_kesto_voyage_m", "tbl_kesto_m", "tbl_erppric",
                              "tbl_erpstylecat", "tbl_erphscode"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        registerDeliveryForms();
        registerShippingForms();
        // The main window's link to the maker database.
        ado_ = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        // Only the raw pointer is handed over, so ado_ must stay alive for as long as it is the
        // default.
        AdoConnection::setDefaultConnection(ado_.get());
        run("insert into tbl_erppric (j_no, ordline, uprc, uprc55, curn40, curt40, sopno, artno) "
            "values ('CUS1P1', 1, 78.0, 10.0, 'USD', 7.8, 'SO100', 'ART1')");
        run("insert into tbl_erpstylecat (artno, flag6, cat) values ('ART1', 'P01', 'TOPS')");
        run("insert into tbl_erphscode (artno, hscode, hsname) values ('ART1', '6109', 'T-SHIRT')");
    }
    void TearDown() override
    {
        // Forms go first, while the default connection still exists; the default is then cleared
        // before the object behind it is destroyed.
        UiTestUtil::closeAllForms();
        AdoConnection::setDefaultConnection(nullptr);
        ado_.reset();
        UiDbTest::TearDown();
    }
    std::unique_ptr<AdoConnection> ado_;
    // The selection hub shown on its own, on this plant and one week.
    Tfrmselkesto* hub(const QString& plant, int year = 2024, int week = 5)
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        Tfrmselkesto* s = OpenForm(frmselkesto, o);
        formCtl<QComboBox>(s, "ComboBox1")->setEditText(plant);
        formCtl<QSpinBox>(s, "yEdit1")->setValue(year);
        formCtl<QSpinBox>(s, "wEdit2")->setValue(week);
        formCtl<QSpinBox>(s, "wEdit1")->setValue(week);
        UiTestUtil::flushEvents();
        return s;
    }
    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
    // QVariant::toInt gives 0 for a null or non-numeric value, so a result of 0 does not prove
    // that a zero was stored.
    int num(const QString& sql, const QVariantList& values = {}) { return value(sql, values).toInt(); }

    void manifest(int seq, int seq1, const QString& plant, int wk, const QString& exfty, const QList<Pack>& lines)
    {
        // Matching on seq lets several manifests share one notice: calls with (7, 1) and (7, 2)
        // leave a single notice K7 with two headers. The later call's plant, week and date replace
        // the notice's earlier ones. The date text must be ISO, such as 2024-02-01, or it parses
        // to an invalid date.
        run("update or insert into tbl_kesto_m (seq, kesto, tplant, wk, exfty, cust, status) "
            "values (:x1, :x2, :x3, :x4, :x5, 'TM', '2') matching (seq)",
            {seq, QStringLiteral("K%1").arg(seq), plant, wk, QDate::fromString(exfty, Qt::ISODate)});
        run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, wk, exfty, cust, shpm) "
            "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, 'TM', 'BOAT')",
            {seq, seq1, QStringLiteral("K%1").arg(seq), QString::number(seq1), plant, wk,
             QDate::fromString(exfty, Qt::ISODate)});
        int dseq = 0;
        for (const Pack& p : lines) {
            ++dseq;
            run("insert into tbl_kesto_pack (seq, seq1, dseq, voyn, j_no, j2_job, rwo, cstyle, acol, custpo, sqty, "
                "t4qty, box, wght, cbm, shpm, ondt) values (:x1, :x2, :x3, :x4, 'CUS1P1', 'W1', :x5, 'ST1', '01', "
                "'PO1', :x6, :x7, :x8, :x9, 0.5, 'BOAT', '2024-02-01')",
                {seq, seq1, dseq, QString::number(seq1), QString::fromLatin1(p.rwo), p.sqty, p.t4qty, p.box, p.wght});
            // Two sizes: 0.2 and 0.3 kg a piece, the notice quantity split evenly.
            run("update or insert into tbl_kesto_voyage_d (seq, seq1, j_no, j2_job, ordline, rwo, acol, did, psiz, sqty, "
                "nnw) values (:x1, :x2, 'CUS1P1', 'W1', 1, :x3, '01', 1, 'S', :x4, 0.2) "
                "matching (seq, seq1, j_no, j2_job, ordline, rwo, acol, did)",
                {seq, seq1, QString::fromLatin1(p.rwo), p.sqty / 2});
            run("update or insert into tbl_kesto_voyage_d (seq, seq1, j_no, j2_job, ordline, rwo, acol, did, psiz, sqty, "
                "nnw) values (:x1, :x2, 'CUS1P1', 'W1', 1, :x3, '01', 2, 'M', :x4, 0.3) "
                "matching (seq, seq1, j_no, j2_job, ordline, rwo, acol, did)",
                {seq, seq1, QString::fromLatin1(p.rwo), p.sqty - p.sqty / 2});
        }
    }
    static void click(QWidget* form, const char* name)
    {
        QApplication::setActiveWindow(form->window());
        auto* b = formCtl<QPushButton>(form, name);
        QTest::mouseClick(b, Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    static void mark(DataGrid* g, int row)
    {
        // The click lands at the centre of the cell in column 1, so that cell must be scrolled
        // into view. Under Qt's extended selection, Ctrl keeps rows marked earlier, and a second
        // click on the same row unmarks it.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          g->visualRect(g->model()->index(row, 1)).center());
        UiTestUtil::flushEvents();
    }
    static void type(TForm* f, DataGrid* g, int row, const QString& field, const QString& text)
    {
        QApplication::setActiveWindow(f);
        int col = 0;
        // Finds the column by field name, ignoring case. The grid must contain the field, since
        // the index built below relies on a match.
        for (; col < g->columnCount(); ++col)
            if (g->column(col).fieldName().compare(field, Qt::CaseInsensitive) == 0)
                break;
        const QModelIndex cell = g->model()->index(row, col);
        g->setFocus();
        g->setCurrentIndex(cell);
        // Looked up again for each key, because opening the cell editor can move the focus from
        // the grid to a child widget. Keys go to that child while it has the focus, otherwise to
        // the grid itself.
        auto target = [g] {
            QWidget* x = QApplication::focusWidget();
            return x && g->isAncestorOf(x) ? x : static_cast<QWidget*>(g);
        };
        QTest::keyClick(target(), Qt::Key_F2);
        // Select all and delete remove the old content, so the typed text replaces it rather than
        // being added to it.
        QTest::keyClick(target(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target(), Qt::Key_Delete);
        QTest::keyClicks(target(), text);
        QTest::keyClick(target(), Qt::Key_Return);
        UiTestUtil::flushEvents();
    }
    // "sseq:rwo" of an advice's lines in item order.
    QString items(const QString& plant, const QString& number)
    {
        QStringList out;
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select sseq, j_no, dseq, seq1 from tbl_kesto_shpadvice2 where tplant=:x1 and shpno=:x2 "
                                  "order by sseq"),
                   {plant, number});
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1:%2/%3").arg(q.Fields(0)->AsString(), q.Fields(3)->AsString(), q.Fields(2)->AsString());
        return out.join(QLatin1Char(' '));
    }
};

} // namespace shiptest
