/*
 * Seeds the tables that the generator reads, runs it, and drives the dashboard through real key
 * and mouse events. Lines, QNs, ledger days, calendar days and loans go in as plain rows;
 * sp_gen_wkforce turns them into tbl_qnwf, from which single cells are read back. A test seeds
 * first, then generates or loads, then checks, since seeding alone stores no result. The form
 * helpers share the current row of Query1: moving to a row decides what a later field read
 * returns.
 */
#pragma once
// The workforce balance dashboard and its generator on a fresh demo database:
// plant "ZZ" (no demo rows), workshop "ZW1", lines W01 and W02, one day kDay.
#include "tests/analysis/analysisformtest.h"
#include "tests/common/testdb.h"

#include "analysis/analysisforms.h"
#include "analysis/workforce_balance/Tfrmwkf.h"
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
#include <QRadioButton>
#include <QTest>
#include <map>
#include <string>

namespace wkftest {

// The date is also written out as 2027-10-05 in the generator tests, and week 40, the default of
// `calendar`, belongs to it. Change them together.
inline const QDate kDay(2027, 10, 5);

// The helpers are static so that free functions of the test files, such as `edgeRow` and `check`,
// can call them without a fixture object.
class WkfTest : public AnalysisFormTest {
public:
    using Values = std::map<std::string, QVariant>;

    // lbact switches line balancing on and lbdt is the day it starts: the generator gives lb 1
    // only with the switch on and the start day reached. QVariant() stands for no start day.
    static void line(const QString& pline, const QString& plant, int lbact, const QVariant& lbdt)
    {
        RunSql(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, lbact, lbdt) values (:x1, :x2, 'ZW1', 1, :x3, :x4)"),
               {pline, plant, lbact, lbdt});
    }
    // trs becomes gsdm of the generated row, so a QN with 20 shows 20 there.
    static void qn(const QString& pline, int seq, int trs)
    {
        RunSql(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, trs) "
                              "values (:x1, :x2, 'SOZZ', 1, '01', 'ZZ', 'ZW1', :x3)"),
               {pline, seq, trs});
    }
    // A ledger day: live, product code B, plant ZZ, unless `v` says otherwise.
    static void day(const QString& pline, int seq, int dseq, const QDate& d, const Values& v = {})
    {
        // flag '0' and flag6 'B' are both needed for a day to count; a row that breaks either is
        // left out by the generator. The texts carry the QN number, so QN 1 has R1 and ST1 and a
        // mix-up of rows shows.
        Values all = {{"flag", QStringLiteral("0")}, {"flag6", QStringLiteral("B")}, {"tplant", QStringLiteral("ZZ")},
                      {"tshop", QStringLiteral("ZW1")}, {"rwo", QStringLiteral("R%1").arg(seq)},
                      {"j_no", QStringLiteral("ZZP1")}, {"cstyle", QStringLiteral("ST%1").arg(seq)},
                      {"acol", QStringLiteral("01")}, {"fccs", QStringLiteral("F%1").arg(seq)}};
        // An override with QVariant() still names its column, which is how a test sets flag6 to
        // null. The four key columns must not come in through `v`, as they are added below and
        // would appear twice.
        for (const auto& [k, x] : v) all[k] = x;
        QStringList cols{QStringLiteral("pline"), QStringLiteral("seq"), QStringLiteral("dseq"), QStringLiteral("dt1")};
        QStringList params{QStringLiteral(":x1"), QStringLiteral(":x2"), QStringLiteral(":x3"), QStringLiteral(":x4")};
        QVariantList values{pline, seq, dseq, d};
        for (const auto& [k, x] : all) {
            cols << QString::fromStdString(k);
            values << x;
            // The value is appended first, so its position is its number: after the four keys the
            // first column gets :x5.
            params << QStringLiteral(":x%1").arg(values.size());
        }
        RunSql(QStringLiteral("insert into line_shjs (%1) values (%2)").arg(cols.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
               values);
    }
    // The three hour figures add up to tsect: 10, 5 and 5 give 20. A line-day without such a row
    // gets tsect 0.
    static void calendar(const QString& pline, const QDate& d, double sectt, double sectt1, double sectc, int wkno = 40)
    {
        RunSql(QStringLiteral("insert into week52 (line, date1, tplant, tshop, wkno, sectt, sectt1, sectc, lactive) "
                              "values (:x1, :x2, 'ZZ', 'ZW1', :x3, :x4, :x5, :x6, 1)"),
               {pline, d, wkno, sectt, sectt1, sectc});
    }
    // The offset puts loan 2 at seq 900002, the number by which a generator test deletes it.
    static void loan(int seq, const QString& from, const QString& to, const QDate& d1, const QVariant& d2)
    {
        RunSql(QStringLiteral("insert into tblswfid_loan (seq, pline, toline, dt1, dt2) values (:x1, :x2, :x3, :x4, :x5)"),
               {seq + 900000, from, to, d1, d2});
    }
    // An empty workshop means all workshops of the plant. Rows outside plant, workshop and days
    // stay untouched by the run.
    static void generate(const QString& plant = QStringLiteral("ZZ"), const QString& shop = QString(),
                         const QDate& d1 = kDay, const QDate& d2 = kDay)
    {
        RunSql(QStringLiteral("execute procedure sp_gen_wkforce(:x1, :x2, :x3, :x4)"), {plant, shop, d1, d2});
    }
    static QVariant stored(const QString& pline, int seq, int dseq, const QString& col)
    {
        // A column name cannot be bound as a parameter, so it is put into the text. A missing row
        // gives an invalid value that converts to 0; where 0 is expected, check isValid() as well
        // if the row's existence matters.
        return SqlValue(QStringLiteral("select %1 from tbl_qnwf where pline = :x1 and seq = :x2 and dseq = :x3").arg(col),
                        {pline, seq, dseq});
    }

    // The two QNs of line W01 on kDay (the shared cases), and the rows that must not count.
    static void twoQns()
    {
        line(QStringLiteral("W01"), QStringLiteral("ZZ"), 1, kDay.addDays(-30));
        line(QStringLiteral("W02"), QStringLiteral("ZZ"), 1, kDay.addDays(1));
        qn(QStringLiteral("W01"), 1, 20);
        qn(QStringLiteral("W01"), 2, 10);
        qn(QStringLiteral("W02"), 1, 12);
        // awf 18 against alrs 17 makes bwfs -1, so the base workforce is 17 and not the 18
        // stationed.
        day(QStringLiteral("W01"), 1, 1, kDay,
            {{"psect", 12}, {"csect_sp", 12}, {"lstr", 20}, {"awf", 18}, {"alrs", 17}, {"mwflb", 2}, {"eff1", 80},
             {"eff2_sp", 75}, {"lflag", QStringLiteral("P3")}, {"lst1", QStringLiteral("z")}, {"ksjs", 1.5}});
        // This QN has its hours in csect, through ceot 2, and none in asect, while QN 1 is the
        // reverse. That lets the footers tell the two kinds of hours apart.
        day(QStringLiteral("W01"), 2, 1, kDay,
            {{"psect", 8}, {"ceot", 2}, {"lstr", 10}, {"awf", 10}, {"alrs", 10}, {"mwfs", 1}, {"mwfbn", 1},
             {"gsdmbn", 1}, {"eff1", 90}, {"dbxl", 80}});
        // These 1.5 on-hold hours come off the 12 of QN 1 and leave asect 10.5.
        RunSql(QStringLiteral("insert into qn_calendar (pline, seq, dt1, a2) values ('W01', 1, :x1, 1.5)"), {kDay});
        calendar(QStringLiteral("W01"), kDay, 10, 5, 5);
        // must not count: a removed day, a day without product code, the next
        // day of QN 1 (keys alike but for dseq), another plant's day
        day(QStringLiteral("W01"), 2, 2, kDay, {{"flag", QStringLiteral("1")}, {"psect", 50}});
        day(QStringLiteral("W01"), 2, 3, kDay, {{"flag6", QVariant()}, {"psect", 50}});
        day(QStringLiteral("W01"), 1, 2, kDay.addDays(1), {{"psect", 50}});
        // Plant YY also serves as a second scope, whose run must yield exactly this one row.
        day(QStringLiteral("W09"), 1, 1, kDay, {{"tplant", QStringLiteral("YY")}, {"psect", 50}});
        // loans: two to W01 over the day, one from it over the day, one from it the day before
        loan(1, QStringLiteral("W02"), QStringLiteral("W01"), kDay.addDays(-2), kDay.addDays(2));
        // Without an end day a loan holds on its first day only: loan 2 counts on kDay, loan 4
        // does not. W01 thus has two in and one out, lendb 2 - 1 = 1.
        loan(2, QStringLiteral("W02"), QStringLiteral("W01"), kDay, QVariant());
        loan(3, QStringLiteral("W01"), QStringLiteral("W02"), kDay, kDay);
        loan(4, QStringLiteral("W01"), QStringLiteral("W02"), kDay.addDays(-1), QVariant());
    }

    // The dashboard opened as the hub opens it.
    Tfrmwkf* open()
    {
        auto* f = static_cast<Tfrmwkf*>(OpenWkfDashboard());
        if (f) {
            // Key events go to the focus widget, and a widget gets focus only in the active
            // window.
            QApplication::setActiveWindow(f->window());
            settle();
        }
        return f;
    }
    // Works on the line edit, so the box must be editable. An empty text just clears it.
    static void typeInto(QComboBox* box, const QString& text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(box->lineEdit(), text);
    }
    static void loadDay(Tfrmwkf* f, const QString& plant, const QDate& d = kDay)
    {
        typeInto(formCtl<QComboBox>(f, "ComboBox1"), plant);
        typeInto(formCtl<QComboBox>(f, "ComboBox2"), QString());
        // The day mode is chosen before the dates are set, because the week mode disables the date
        // field.
        QTest::mouseClick(formCtl<QRadioButton>(f, "xh1"), Qt::LeftButton);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(d);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(d);
        click(f, "BitBtn1");
    }
    static DataGrid* grid(Tfrmwkf* f) { return formCtl<DataGrid>(f, "DBGridEh1"); }
    static int col(Tfrmwkf* f, const char* field) { return grid(f)->column(QString::fromLatin1(field)).index(); }
    // Row 0 holds the line totals, row 1 the weighted averages.
    static QString footer(Tfrmwkf* f, const char* field, int row) { return grid(f)->footerText(col(f, field), row); }
    // Moves to the row of (pline, seq).
    static int rowOf(Tfrmwkf* f, const QString& pline, int seq)
    {
        ClientDataSet* q = f->Query1;
        int r = 0;
        // Leaves the dataset on the row found, which is why some tests call this and ignore the
        // result. Without a match it returns -1 and the dataset stands at the end.
        for (q->First(); !q->Eof(); q->Next(), ++r)
            if (q->FieldByName(QStringLiteral("pline"))->AsString() == pline && q->FieldByName(QStringLiteral("seq"))->AsInteger() == seq)
                return r;
        return -1;
    }
    static QWidget* keyTarget(DataGrid* g)
    {
        // F2 moves the focus from the grid to the cell's editor inside it, so the target is looked
        // up again for each key.
        QWidget* w = QApplication::focusWidget();
        return w && g->isAncestorOf(w) ? w : static_cast<QWidget*>(g);
    }
    // Types into a cell of the grid, key by key, and presses Enter.
    static void type(Tfrmwkf* f, int row, const char* field, const QString& text)
    {
        DataGrid* g = grid(f);
        QApplication::setActiveWindow(f->window());
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, col(f, field)));
        QTest::keyClick(keyTarget(g), Qt::Key_F2);
        // Selects the old content so that the typed text replaces it and is not added to it.
        QTest::keyClick(keyTarget(g), Qt::Key_A, Qt::ControlModifier);
        for (QChar ch : text) QTest::keyClicks(keyTarget(g), QString(ch));
        QTest::keyClick(keyTarget(g), Qt::Key_Return);
        settle();
    }
    // Reads the current row of the dataset, typed but unsaved values included; use `rowOf` to
    // choose the row.
    static double field(Tfrmwkf* f, const char* name) { return f->Query1->FieldByName(QString::fromLatin1(name))->AsFloat(); }

};

} // namespace wkftest
