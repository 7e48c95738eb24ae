// The customer styles with SAH (a year's "Flow" styles, months' T3 and aT3
// side by side) and the work orders without SAH, opened from their typed
// openers, listed and exported to workbooks read back.
#include "tests/capacity/cwodetail_fixture.h"
#include "tests/common/xlsxreader.h"

#include "capacity/cwodetail/TfrmCAP_SAHEnquery.h"
#include "capacity/cwodetail/Tfrmcap_wowithoutsah.h"
#include "platform/ui/dbcontrols.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace cwodetail_sah_tests {
using namespace cwodetail;

// Checks two forms that each list rows in a grid and export them to a workbook: the work orders
// without SAH and a year's customer styles. Each test inserts its own rows through style() or
// line(), opens the form by its opener, compares the grid's texts and then reads the exported file
// back. Both forms share exportTo(), since their export buttons have the same name.
class CwoSah : public CwoDetailDb {
protected:
    // Only March gets figures: tw03 shows in the T3 column and tsah03 in the aT3 column. The class
    // is B for every row.
    static void style(int seq, const char* plant, const char* cust, const char* cstyle, int yr, const char* oldnew,
                      double sah, int tw03, int tsah03)
    {
        RunSql("insert into tbl_cap_oa_style_new (seq, tplant, cust, cstyle, flag6, yr, oldnew, sah, tw03, tsah03) "
               "values (:x1, :x2, :x3, :x4, 'B', :x5, :x6, :x7, :x8, :x9)",
               {seq, QLatin1String(plant), QLatin1String(cust), QLatin1String(cstyle), yr, QLatin1String(oldnew), sah,
                tw03, tsah03});
    }
    // Plant, project and article are the same for all rows, so rows differ only in work order,
    // style, quantity, SAH and aT3 date.
    static void line(const char* wo, const char* style, int qty, const QVariant& sah, const char* at3dt)
    {
        RunSql("insert into tbl_cap_erprwo (tplant, j_no, j2_job, cstyle, artno, qty, sah, at3dt) "
               "values ('ZW', 'ZWAA0001', :x1, :x2, 'H-1', :x3, :x4, :x5)",
               {QLatin1String(wo), QLatin1String(style), qty, sah, QDate::fromString(QLatin1String(at3dt), Qt::ISODate)});
    }
    // Takes the texts as displayed, so the number and date formats are checked along with the
    // values, as in 0.0000 for an SAH of 0.
    static QStringList rowsShown(DataGrid* g)
    {
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                cells << g->cellText(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Export by a click, into `file`; the workbook read back.
    static bool exportTo(QWidget* f, const QString& file, XlsxReadBack& x)
    {
        MessageService::clear();
        // The file name is queued before the click, because the save dialog asks for it while the
        // click is being handled.
        MessageService::pushText(file);
        click(f->findChild<QPushButton*>(QStringLiteral("BitBtn13")));
        return x.load(file);
    }
    QTemporaryDir dir;
};

TEST_F(CwoSah, WorkOrdersWithoutSah)
{
    // the fixture's lines carry no SAH (null): not listed
    line("W21", "ST21", 100, 0.0, "2031-03-05");
    line("W21", "ST21", 50, 0.0, "2031-03-05");      // same WO, style, aT3 date: summed
    line("W21", "ST21", 7, 0.0, "2031-03-06");       // another aT3 date: a row of its own
    line("W22", "ST22", 40, 0.2, "2031-03-05");      // has SAH
    line("W23", "ST23", 30, 0.0, "2021-12-31");      // aT3 before 2022
    line("W24", "ST24", 20, 0.0, "2022-01-01");      // the first day counts
    OpenWoWithoutSah();
    UiTestUtil::flushEvents();
    Tfrmcap_wowithoutsah* f = frmcap_wowithoutsah;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "WO list without SAH");
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    QStringList shown = rowsShown(g);
    // Sorted as text, so the comparison does not depend on the grid's row order. Text order puts
    // the row of March 5 before that of March 6, and W24 last.
    shown.sort();
    // W21 appears twice: 100 + 50 = 150 for March 5, and 7 for March 6. W22 has an SAH, and W23 is
    // one day too early.
    EXPECT_EQ(shown, QStringList({"ZW|ZWAA0001|W21|ST21|H-1|150|2031-03-05|0.0000",
                                  "ZW|ZWAA0001|W21|ST21|H-1|7|2031-03-06|0.0000",
                                  "ZW|ZWAA0001|W24|ST24|H-1|20|2022-01-01|0.0000"}));
    XlsxReadBack x;
    ASSERT_TRUE(exportTo(f, dir.filePath(QStringLiteral("wo.xlsx")), x));
    QStringList titles;
    for (const char* c : {"A", "B", "C", "D", "E", "F", "G", "H"})
        titles << x.text(QLatin1String(c) + QStringLiteral("1"));
    EXPECT_EQ(titles, QStringList({"Fty", "Proj#", "WO#", "Cust Style#", "Quorin Style#", "Qty", "T3 dd", "SAH"}));
    int qty = 0;
    // One heading row and the three listed rows.
    ASSERT_EQ(x.maxRow(), 4);
    for (int r = 2; r <= x.maxRow(); ++r)
        qty += x.text(QStringLiteral("F%1").arg(r)).toInt();
    // 150 + 7 + 20 = 177, a sum that holds in whatever order the rows were exported.
    EXPECT_EQ(qty, 177);
}

TEST_F(CwoSah, CustomerStylesWithSahOfAYear)
{
    // The first row inserted is the one expected last, so the check below also shows that the list
    // is not in seq order.
    style(1, "ZQ", "ZQBK", "S-B", 2030, "Flow", 0.45, 300, 40);
    style(2, "ZQ", "ZQAA", "S-A", 2030, "Flow", 0.5, 200, 0);
    style(3, "ZQ", "ZQAA", "S-N", 2030, "New", 0.5, 999, 999);   // not a "Flow" style
    style(4, "ZQ", "ZQAA", "S-O", 2029, "Flow", 0.5, 888, 888);  // another year
    OpenSahEnquiry();
    UiTestUtil::flushEvents();
    TfrmCAP_SAHEnquery* f = frmCAP_SAHEnquery;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(f->Caption(), "Cust Styles with SAH & Qty");
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    EXPECT_EQ(g->model()->rowCount(), 0);   // nothing read before OK
    EXPECT_EQ(formCtl<SpinEdit>(f, "se1")->Value(), 2022);
    // Columns: the style, then each month's T3 and aT3 side by side.
    EXPECT_EQ(g->column(5).title(), "Jan|T3 Qty");
    EXPECT_EQ(g->column(6).title(), "Jan|aT3 Qty");
    // Five style columns come first, so month m has its T3 at index 5 + 2 * (m - 1) and its aT3
    // right after it. March gives 9 and 10, December 27 and 28.
    EXPECT_EQ(g->column(9).fieldName(), "TW03");
    EXPECT_EQ(g->column(10).fieldName(), "TSAH03");
    EXPECT_EQ(g->column(28).title(), "Dec|aT3 Qty");

    struct Case {
        int year;
        QStringList styles;
    };
    // Year 2027 has no styles and runs second, so the rows of 2030 must disappear from the grid.
    for (const Case& c : {Case{2030, {"ZQAA|S-A|0.5000|200|0", "ZQBK|S-B|0.4500|300|40"}}, Case{2027, {}}}) {
        SCOPED_TRACE(c.year);
        formCtl<SpinEdit>(f, "se1")->setFocus();
        // Selecting all is enough here, since the typed digits replace the selection.
        QTest::keyClick(formCtl<SpinEdit>(f, "se1"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(formCtl<SpinEdit>(f, "se1"), QString::number(c.year));
        click(f->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
        QStringList shown;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            shown << QStringList({g->cellText(r, 1), g->cellText(r, 2), g->cellText(r, 4), g->cellText(r, 9),
                                  g->cellText(r, 10)})
                         .join(QLatin1Char('|'));
        EXPECT_EQ(shown, c.styles);
    }
    // 2030 again, exported.
    QTest::keyClick(formCtl<SpinEdit>(f, "se1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(formCtl<SpinEdit>(f, "se1"), QStringLiteral("2030"));
    // The last case left the grid empty, so 2030 is read again to give the export its rows.
    click(f->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
    XlsxReadBack x;
    ASSERT_TRUE(exportTo(f, dir.filePath(QStringLiteral("sah.xlsx")), x));
    // two heading rows: the month over its T3 and aT3 columns
    EXPECT_EQ(x.text(QStringLiteral("F1")), "Jan");
    EXPECT_TRUE(x.merges.contains(QStringLiteral("F1:G1")));
    EXPECT_EQ(x.text(QStringLiteral("F2")), "T3 Qty");
    EXPECT_EQ(x.text(QStringLiteral("G2")), "aT3 Qty");
    EXPECT_EQ(x.text(QStringLiteral("C3")), "S-A");
    // Letters follow the grid's column indexes: index 9 is J and index 10 is K. The data begins in
    // row 3 below the two headings, so S-B, the second style, is in row 4.
    EXPECT_EQ(x.text(QStringLiteral("J4")), "300");
    EXPECT_EQ(x.text(QStringLiteral("K4")), "40");
    // Two heading rows and two styles; the "New" style and the one of 2029 are not exported
    // either.
    EXPECT_EQ(x.maxRow(), 4);
    const QString shot = UiTestUtil::screenshot(f, QStringLiteral("cwodetail_sah_styles"));
    EXPECT_FALSE(shot.isEmpty());
}

} // namespace cwodetail_sah_tests
