// The carton master (CBM per type, rows saved with quotes kept, editing by
// right from the main window, no right read by the Type button), the carton
// lines of a packing line prepared on the server and edited in their form with the totals posted through the vendor
// booking's row, and the vendor booking itself (save, "Select all pkgs", print).
#include "tests/delivery/voyagefixture.h"

#include "delivery/cartons/Tfrmcartonmeasurement.h"
#include "delivery/ibooking13/Tfrmkestosupplement.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "platform/report/report.h"
#include "tests/common/pdftext.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>

namespace cartons_tests {
using namespace voyagetest;

class Cartons : public VoyageFormBase {
protected:
    void SetUp() override
    {
        VoyageFormBase::SetUp();
        run("delete from tbl_kesto_cbm");
        run("delete from tbl_kesto_pack_dtl");
        run("select count(*) from tbl_kesto_pack_dtl");
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        VoyageFormBase::TearDown();
    }
    void type(int seq, const QString& cust, const QString& cbm, QVariantList cm, QVariantList in)
    {
        run("insert into tbl_kesto_cbm (seq, cust, cusn, cbm, cm1, cm2, cm3, ic1, ic2, ic3) "
            "values (:x1, :x2, 'CUSONE', :x3, :x4, :x5, :x6, :x7, :x8, :x9)",
            {seq, cust, cbm, cm[0], cm[1], cm[2], in[0], in[1], in[2]});
    }
    // The notice form, Manifest Instruction (manifest 1) and its Vendor Booking;
    // `pack` is run on the packing lines made before the booking opens.
    Tfrmkestosupplement* booking(const QStringList& rights = {"r54", "r58"}, const QString& pack = QString())
    {
        run("update tbl_kesto_m set status = '1' where seq = 1");
        signOnWith(rights);
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::setDefaultAnswer(mrOk);
        click("BitBtn4");
        Tfrmvoyage* v = frmvoyage.get();
        if (!v)
            return nullptr;
        QApplication::setActiveWindow(v);
        if (!pack.isEmpty()) {
            run("execute procedure sp_kesto_updpack(1, 1)");
            run(pack);
        }
        QTest::mouseClick(formCtl<QPushButton>(v, "BitBtn4"), Qt::LeftButton);
        UiTestUtil::flushEvents();
        b = frmkestosupplement.get();
        if (b) {
            QApplication::setActiveWindow(b);
            UiTestUtil::flushEvents();
        }
        return b;
    }
    Tfrmcartonmeasurement1* cartons()
    {
        DataGrid* g = b->DBGridEh1;
        g->pressEditButton(0, g->column(QStringLiteral("BOX")).index());
        UiTestUtil::flushEvents();
        Tfrmcartonmeasurement1* c = frmcartonmeasurement1.get();
        if (c) {
            QApplication::setActiveWindow(c);
            UiTestUtil::flushEvents();
        }
        return c;
    }
    Tfrmcartonmeasurement* master(Tfrmcartonmeasurement1* c)
    {
        c->DBGridEh1->pressEditButton(c->Query1->RecNo() - 1 < 0 ? 0 : c->Query1->RecNo() - 1, 0);
        UiTestUtil::flushEvents();
        Tfrmcartonmeasurement* m = frmcartonmeasurement.get();
        if (m) {
            QApplication::setActiveWindow(m);
            UiTestUtil::flushEvents();
        }
        return m;
    }
    static void press(QWidget* form, const char* name)
    {
        QTest::mouseClick(formCtl<QPushButton>(form, name), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // Clicks the cell, types into its in-place editor and presses Enter.
    static bool setCell(DataGrid* g, int row, const char* field, const QString& text)
    {
        const QModelIndex i = g->model()->index(row, g->column(QString::fromLatin1(field)).index());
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
        if (text.isEmpty())
            QTest::keyClick(ed, Qt::Key_Delete);
        else
            QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        UiTestUtil::flushEvents();
        return true;
    }
    static void doubleClick(DataGrid* g, int row)
    {
        const QRect r = g->visualRect(g->model()->index(row, 0));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        UiTestUtil::flushEvents();
    }
    double packCol(const char* col)
    {
        return value(QStringLiteral("select coalesce(%1, 0) from tbl_kesto_pack where seq = 1 and seq1 = 1")
                         .arg(QLatin1String(col)))
            .toDouble();
    }
    Tfrmkestosupplement* b = nullptr;
    QTemporaryDir pdfDir;
};

// Must show: the CBM table. Types typed into the master's grid (as a user
// with r58 opened from a packing line) and the carton lines of their CBM.
TEST_F(Cartons, CbmOfTypesAndCartonLines)
{
    ASSERT_TRUE(booking({"r54", "r58"}, QStringLiteral("update tbl_kesto_pack set box = 0 where seq = 1")));
    Tfrmcartonmeasurement1* c = cartons();
    ASSERT_TRUE(c);
    press(c, "BitBtn1");   // a first carton line, then its Type button
    Tfrmcartonmeasurement* m = master(c);
    ASSERT_TRUE(m);
    struct Case {
        const char* type;
        const char* cm[3];
        const char* in[3];
        double cbm;   // one carton, to four decimals
    };
    const Case cases[] = {
        {"CM", {"50", "40", "30"}, {"", "", ""}, 0.0600},
        {"IN", {"", "", ""}, {"20", "16", "12"}, 0.0629},
        {"BOTH", {"50", "40", "30"}, {"20", "16", "12"}, 0.1229},
        {"HALF", {"50", "", "30"}, {"", "", ""}, 0.0},
    };
    std::printf("  type   cm L x W x H     in L x W x H     CBM / carton\n");
    for (const Case& k : cases) {
        press(m, "BitBtn1");
        ASSERT_TRUE(setCell(m->DBGridEh1, m->Query1->RecNo() - 1, "CUSN", QStringLiteral("O'NEIL")));
        ASSERT_TRUE(setCell(m->DBGridEh1, m->Query1->RecNo() - 1, "CBM", QString::fromLatin1(k.type)));
        const char* cols[] = {"CM1", "CM2", "CM3", "IC1", "IC2", "IC3"};
        for (int i = 0; i < 6; ++i) {
            const char* v = i < 3 ? k.cm[i] : k.in[i - 3];
            if (*v) {
                ASSERT_TRUE(setCell(m->DBGridEh1, m->Query1->RecNo() - 1, cols[i], QString::fromLatin1(v)));
            }
        }
        press(m, "BitBtn4");
        const double cbm = value("select tcbm from tbl_kesto_cbm where cbm = :x1", {k.type}).toDouble();
        std::printf("  %-5s  %-15s  %-15s  %.4f\n", k.type,
                    QStringLiteral("%1 x %2 x %3").arg(k.cm[0], k.cm[1], k.cm[2]).toLatin1().constData(),
                    QStringLiteral("%1 x %2 x %3").arg(k.in[0], k.in[1], k.in[2]).toLatin1().constData(), cbm);
        EXPECT_NEAR(cbm, k.cbm, 0.00005) << k.type;
        EXPECT_EQ(value("select cusn from tbl_kesto_cbm where cbm = :x1", {k.type}).toString(), QStringLiteral("O'NEIL"));
    }
    EXPECT_EQ(num("select min(seq) from tbl_kesto_cbm"), 1);   // the first row of an empty table
    EXPECT_EQ(num("select count(distinct seq) from tbl_kesto_cbm"), 4);

    // Carton lines: the unit factor times each measurement, times the cartons.
    struct Line {
        double c[3];
        double xs, tbox, cbm;
    };
    for (const Line& l : {Line{{50, 40, 30}, 1, 10, 0.6}, Line{{20, 16, 12}, 2.54, 10, 0.6293},
                          Line{{50, 40, 30}, 1, 0, 0.0}})
        EXPECT_NEAR(CartonLineCbm(l.c[0], l.c[1], l.c[2], l.xs, l.tbox), l.cbm, 0.00005);
    std::printf("  carton line 50 x 40 x 30, xs 1 x 10 = %.4f; 20 x 16 x 12, xs 2.54 x 10 = %.4f\n",
                CartonLineCbm(50, 40, 30, 1, 10), CartonLineCbm(20, 16, 12, 2.54, 10));
}

// The server prepares one line of the customer's type "A" for a packing line
// without lines; lines are kept and a missing unit factor becomes 1.
TEST_F(Cartons, PreparedLinesByTheCustomersTypeA)
{
    newVoyage(1, 0);
    run("execute procedure sp_kesto_updpack(1, 1)");
    const int dseq = num("select min(dseq) from tbl_kesto_pack where seq = 1");
    ASSERT_GT(dseq, 0);
    run("update tbl_kesto_pack set box = 10 where seq = 1");
    struct Case {
        const char* name;
        const char* cust;            // customer of the type "A"
        double cm1, ic1;
        const char* existing;        // "" none, "nullxs" one line without a unit factor
        int lines;
        double xs, tbox, tcbm1;
    };
    const Case cases[] = {
        {"centimetres", "CUS1", 50, 0, "", 1, 1, 10, 0.6},
        {"inches", "CUS1", 0, 20, "", 1, 2.54, 10, 0.6293},
        {"other customer's type", "CUS9", 50, 0, "", 0, 0, 0, 0},
        {"lines kept", "CUS1", 50, 0, "nullxs", 1, 1, 4, 0},
    };
    for (const Case& k : cases) {
        run("delete from tbl_kesto_cbm");
        run("delete from tbl_kesto_pack_dtl");
        run("select count(*) from tbl_kesto_pack_dtl");
        if (k.cm1 > 0)
            type(1, QString::fromLatin1(k.cust), QStringLiteral("A"), {50, 40, 30}, {0, 0, 0});
        else
            type(1, QString::fromLatin1(k.cust), QStringLiteral("A"), {0, 0, 0}, {20, 16, 12});
        if (qstrcmp(k.existing, "nullxs") == 0)
            run("insert into tbl_kesto_pack_dtl (seq0, seq, seq1, dseq, cbm, c1, c2, c3, tbox, tcbm1) "
                "values (7, 1, 1, :x1, 'B', 1, 1, 1, 4, 0)",
                {dseq});
        for (int twice = 0; twice < 2; ++twice)
            run("execute procedure sp_kesto_updpackdtl(1, 1, :x1)", {dseq});
        EXPECT_EQ(num("select count(*) from tbl_kesto_pack_dtl where seq = 1 and seq1 = 1 and dseq = :x1", {dseq}),
                  k.lines)
            << k.name;
        if (k.lines == 0)
            continue;
        EXPECT_DOUBLE_EQ(value("select max(xs) from tbl_kesto_pack_dtl").toDouble(), k.xs) << k.name;
        EXPECT_DOUBLE_EQ(value("select max(tbox) from tbl_kesto_pack_dtl").toDouble(), k.tbox) << k.name;
        EXPECT_NEAR(value("select max(tcbm1) from tbl_kesto_pack_dtl").toDouble(), k.tcbm1, 0.00005) << k.name;
    }
}

// Lines added and typed in the form, a type chosen from the master, the
// totals posted through the booking's packing line; deleting the last line
// leaves 0 and 0.
TEST_F(Cartons, LinesPostTheirTotalsToThePackingLine)
{
    type(1, QStringLiteral("CUS1"), QStringLiteral("A"), {50, 40, 30}, {0, 0, 0});
    type(2, QStringLiteral("CUS1"), QStringLiteral("INCH"), {0, 0, 0}, {20, 16, 12});
    run("update tbl_kesto_cbm set tcbm = 0.06 where seq = 1");
    run("update tbl_kesto_cbm set tcbm = 0.0629 where seq = 2");
    ASSERT_TRUE(booking({"r54", "r58"}, QStringLiteral("update tbl_kesto_pack set box = 10 where seq = 1")));
    Tfrmcartonmeasurement1* c = cartons();
    ASSERT_TRUE(c);
    ASSERT_EQ(c->Query1->RecordCount(), 1);   // type "A" with the line's 10 cartons
    EXPECT_EQ(c->DBGridEh1->column(1).title(), QStringLiteral("Carton Measurement (CM)|Length"));
    auto totals = [&](const char* when) {
        std::printf("  %-28s cartons %6.2f  CBM %.4f   (booking row %6.2f / %.4f)\n", when, packCol("box"),
                    packCol("cbm"), b->Query1->FieldByName(QStringLiteral("box"))->AsFloat(),
                    b->Query1->FieldByName(QStringLiteral("cbm"))->AsFloat());
    };
    totals("prepared (not saved)");
    // A cleared count gives no CBM; a changed count recomputes the line; Save posts the totals.
    ASSERT_TRUE(setCell(c->DBGridEh1, 0, "TBOX", QString()));
    EXPECT_DOUBLE_EQ(c->Query1->FieldByName(QStringLiteral("tcbm1"))->AsFloat(), 0);
    ASSERT_TRUE(setCell(c->DBGridEh1, 0, "TBOX", QStringLiteral("10")));
    press(c, "BitBtn3");
    totals("type A x 10 saved");
    EXPECT_NEAR(packCol("cbm"), 0.6, 0.00005);
    EXPECT_DOUBLE_EQ(packCol("box"), 10);
    // A new line takes the inch type from the master (centimetres, factor 1).
    press(c, "BitBtn1");
    Tfrmcartonmeasurement* m = master(c);
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->Query1->Locate(QStringLiteral("cbm"), QStringLiteral("INCH")));
    doubleClick(m->DBGridEh1, m->Query1->RecNo() - 1);
    EXPECT_FALSE(frmcartonmeasurement);   // Choose closes the master
    QApplication::setActiveWindow(c);
    UiTestUtil::flushEvents();
    ASSERT_TRUE(setCell(c->DBGridEh1, 1, "TBOX", QStringLiteral("10")));
    press(c, "BitBtn3");
    totals("INCH x 10 added");
    EXPECT_DOUBLE_EQ(value("select xs from tbl_kesto_pack_dtl where cbm = 'INCH'").toDouble(), 1.0);
    EXPECT_NEAR(value("select c1 from tbl_kesto_pack_dtl where cbm = 'INCH'").toDouble(), 50.8, 1e-9);
    // The chosen inch type gives the master's CBM per carton.
    EXPECT_NEAR(value("select tcbm1 / tbox from tbl_kesto_pack_dtl where cbm = 'INCH'").toDouble(), 0.0629, 0.00005);
    EXPECT_NEAR(packCol("cbm"), 1.2293, 0.00005);
    EXPECT_DOUBLE_EQ(packCol("box"), 20);
    // Delete both lines: the last one leaves 0 and 0.
    MessageService::setDefaultAnswer(mrOk);
    for (int i = 0; i < 2; ++i) {
        press(c, "BitBtn2");
        totals(i == 0 ? "one line deleted" : "last line deleted");
    }
    EXPECT_DOUBLE_EQ(packCol("box"), 0);
    EXPECT_DOUBLE_EQ(packCol("cbm"), 0);
    EXPECT_DOUBLE_EQ(b->Query1->FieldByName(QStringLiteral("box"))->AsFloat(), 0);
}

// The Type button opens the master for choosing and reads no right: a master
// it creates is as designed, with or without r58; a master the main window
// opened read-only stays read-only.
TEST_F(Cartons, TypeButtonReadsNoRight)
{
    type(1, QStringLiteral("CUS1"), QStringLiteral("A"), {50, 40, 30}, {0, 0, 0});
    struct Case {
        QStringList rights;
        bool openedReadOnlyBefore;
        bool editable;
    };
    for (const Case& k : {Case{{"r54"}, false, true}, Case{{"r54", "r58"}, false, true}, Case{{"r54", "r58"}, true, false}}) {
        SCOPED_TRACE(k.rights.join(',').toStdString() + (k.openedReadOnlyBefore ? ", opened read-only before" : ""));
        if (k.openedReadOnlyBefore) {
            ASSERT_TRUE(OpenCartonTypes(false, ShowAs::Show));
        }
        ASSERT_TRUE(booking(k.rights));
        Tfrmcartonmeasurement1* c = cartons();
        ASSERT_TRUE(c);
        Tfrmcartonmeasurement* m = master(c);
        ASSERT_TRUE(m);
        for (const char* btn : {"BitBtn1", "BitBtn3", "BitBtn4"})
            EXPECT_EQ(formCtl<QPushButton>(m, btn)->isEnabled(), k.editable) << btn;
        EXPECT_TRUE(formCtl<QPushButton>(m, "BitBtn5")->isEnabled());
        EXPECT_EQ(setCell(m->DBGridEh1, 0, "RMK", QStringLiteral("X")), k.editable);
        m->close();
        UiTestUtil::closeAllForms();
    }
}

// Select all pkgs sets 0.01 on lines with ex-factory and no cartons and shows
// it at once; the print names the unit of the customer's type "A" and lists
// the carton lines that hold cartons.
TEST_F(Cartons, BookingSelectAllPkgsAndPrint)
{
    // A round of the first slot QN names the notice and manifest 1: the line has ex-factory.
    round(QStringLiteral("TL02"), 1, 1, 30, QStringLiteral("2026-12-05"), QStringLiteral("K-A"), QStringLiteral("1"));
    ASSERT_TRUE(booking({"r54", "r58"}, QStringLiteral("update tbl_kesto_pack set box = 0 where seq = 1")));
    ASSERT_GT(packCol("t4qty"), 0);
    MessageService::setDefaultAnswer(mrOk);
    press(b, "BitBtn3");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Updated all pkgs!"));
    EXPECT_DOUBLE_EQ(b->Query1->FieldByName(QStringLiteral("box"))->AsFloat(), 0.01);
    // A later save keeps the new count.
    press(b, "BitBtn1");
    EXPECT_DOUBLE_EQ(packCol("box"), 0.01);

    struct Case {
        double cm1;       // of the customer's type "A"; < 0: no type
        const char* unit;
    };
    const int dseq = num("select min(dseq) from tbl_kesto_pack where seq = 1");
    run("insert into tbl_kesto_pack_dtl (seq0, seq, seq1, dseq, cbm, c1, c2, c3, xs, tbox, tcbm1) "
        "values (1, 1, 1, :x1, 'BIG', 61.5, 40, 30, 1, 3, 0.2214)",
        {dseq});
    run("insert into tbl_kesto_pack_dtl (seq0, seq, seq1, dseq, cbm, c1, c2, c3, xs, tbox, tcbm1) "
        "values (2, 1, 1, :x1, 'NONE', 77.25, 40, 30, 1, 0, 0)",
        {dseq});
    for (const Case& k : {Case{50, "(CM)"}, Case{0, "(Inch)"}, Case{-1, "(Inch)"}}) {
        run("delete from tbl_kesto_cbm");
        if (k.cm1 >= 0)
            type(1, QStringLiteral("CUS1"), QStringLiteral("A"), {k.cm1, 40, 30}, {20, 16, 12});
        Report::clearRedirectedFiles();
        press(b, "BitBtn2");
        ASSERT_FALSE(Report::redirectedFiles().isEmpty());
        const QString text = pdftext::text(Report::redirectedFiles().last());
        EXPECT_TRUE(text.contains(QStringLiteral("Measurement ") + QString::fromLatin1(k.unit))) << k.unit << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Kesto Manifest - Vendor Booking")));
        EXPECT_TRUE(text.contains(QStringLiteral("61.50")));    // the line with cartons
        EXPECT_FALSE(text.contains(QStringLiteral("77.25")));   // no cartons: not printed
    }
}

// The booking print's grand total: the sums of the packing lines' quantity,
// cartons, weight and CBM under their columns, the ex-factory date, time and
// ship mode of the last line under the measurement columns between them; an
// air manifest's "12 AIR PP" and a late hour print over no figure.
TEST_F(Cartons, BookingGrandTotalUnderItsColumns)
{
    round(QStringLiteral("TL02"), 1, 1, 30, QStringLiteral("2026-12-05"), QStringLiteral("K-A"), QStringLiteral("1"));
    // The manifest goes by air late in the evening; its packing lines take both.
    ASSERT_TRUE(booking({"r54", "r58"},
                        QStringLiteral("execute block as begin "
                                       "update tbl_kesto_voyage_m set extm = '23:45', shpm = '12 AIR PP' where seq = 1; "
                                       "update tbl_kesto_pack set box = 1234, wght = 4567.25, cbm = 1234.56 where seq = 1; "
                                       "end")));
    const int lines = num("select count(*) from tbl_kesto_pack where seq = 1 and seq1 = 1");
    ASSERT_GE(lines, 1);
    const int qty = num("select sum(sqty) from tbl_kesto_pack where seq = 1 and seq1 = 1");
    Report::clearRedirectedFiles();
    press(b, "BitBtn2");
    ASSERT_FALSE(Report::redirectedFiles().isEmpty());
    const QString file = Report::redirectedFiles().last();
    pdftext::keepCopy(file);
    EXPECT_EQ(pdftext::overprints(file), QStringList());
    QString total;
    for (const QString& l : pdftext::simpleLines(pdftext::text(file)))
        if (l.startsWith(QStringLiteral("Grand Total:")))
            total = l;
    const QString w = QString::number(4567.25 * lines, 'f', 2), c = QString::number(1234.56 * lines, 'f', 2);
    EXPECT_EQ(total, QStringLiteral("Grand Total: %1 %2 %3 2026/12/10 23:45 12 AIR PP %4")
                         .arg(QLocale(QLocale::English).toString(qty))
                         .arg(QLocale(QLocale::English).toString(1234 * lines))
                         .arg(w, c));
}

} // namespace cartons_tests
