// The sewing-machine capacity enquiry: hand-worked machine hours of two
// styles and three QNs in a window, and the pie of the result.
#include "tests/ie/ie_fixture.h"
#include "ie/ieopen.h"

#include "ie/capacity/Tfrmmachcapacity.h"
#include "platform/chart/dbchart.h"

#include <QPieSeries>
#include <QPushButton>
#include <QtCharts/QChart>

namespace {

class CapacityTest : public IeTest {
protected:
    void SetUp() override
    {
        IeTest::SetUp();
        execMaker(QStringLiteral("delete from ie_zygx1"));
        // type, style, sj, scjs
        const struct { const char* type; const char* kh; double sj, scjs; } ops[] = {
            {"SN", "AB123-X", 0.5, 1}, {"SN", "AB123-Y", 0.3, 1},   // two styles, one key: 0.5 + 0.3 = 0.8
            {"SN", "CD456-Z", 0.2, 0},                              // no scjs: adds 0
            {"OV", "CD456-Z", 0.5, 2},                              // 0.25
            {"人手", "AB123-X", 9, 1},                               // manual work: no row
        };
        int g = 0;
        for (const auto& o : ops)
            execMaker(QStringLiteral("insert into ie_zygx1 (seq, gxh, kh, yczl, sj, scjs) values (1, %1, '%2', '%3', %4, %5)")
                          .arg(++g).arg(QLatin1String(o.kh), QString::fromUtf8(o.type)).arg(o.sj).arg(o.scjs));
        RunSql(QStringLiteral("update tblshedule set yzh = 1 where yzh = 0 and (artno starting with 'AB123' or artno starting with 'CD456')"));
        // line, seq, style, qty, start, finish, completed
        const struct { int seq; const char* artno; int qty; int start, finish; int yzh; } qns[] = {
            {1, "AB123-01", 100, 1, 5, 0}, {2, "AB123-02", 50, 6, 9, 0}, {3, "CD456-01", 200, 2, 8, 0},
            {4, "AB123-03", 1000, -5, 3, 0},   // starts before the window
            {5, "CD456-02", 1000, 2, 3, 1},    // completed
        };
        for (const auto& q : qns)
            RunSql(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, artno, scqty, yzh, cfksrq, cfwcrq) values ('TCAP1', :x1, 'SO1', 1, '01', :x2, :x3, :x4, :x5, :x6)"),
                   {q.seq, QString::fromLatin1(q.artno), q.qty, q.yzh, from.addDays(q.start), from.addDays(q.finish)});
    }
    Tfrmmachcapacity* open()
    {
        auto* f = OpenMachineCapacity();
        settle();
        return f;
    }
    QMap<QString, double> rows(Tfrmmachcapacity* f)
    {
        QMap<QString, double> m;
        for (f->Query3->First(); !f->Query3->Eof(); f->Query3->Next())
            m[f->Query3->FieldByName("cz")->AsString()] = f->Query3->FieldByName("scsj")->AsFloat();
        return m;
    }
    const QDate from = QDate::currentDate().addDays(10);
};

TEST_F(CapacityTest, HandWorkedHoursOfTheWindow)
{
    Tfrmmachcapacity* f = open();
    EXPECT_EQ(f->findChild<DateEdit*>("DateEdit1")->Date(), QDate::currentDate());
    click(f, "BitBtn2");   // no enquiry yet: no chart
    EXPECT_EQ(f->chart, nullptr);
    f->findChild<DateEdit*>("DateEdit1")->setDate(from);
    f->findChild<DateEdit*>("DateEdit2")->setDate(from.addDays(10));
    click(f, "BitBtn1");
    // SN: AB123-X 0.5/1 x (100+50) + AB123-Y 0.3/1 x (100+50) = 120; CD456 has no scjs. OV: 0.5/2 x 200 = 50.
    const QMap<QString, double> r = rows(f);
    EXPECT_EQ(r.keys(), (QStringList{"OV", "SN"}));
    EXPECT_NEAR(r.value("SN"), 120.0, 1e-9);
    EXPECT_NEAR(r.value("OV"), 50.0, 1e-9);
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->cellText(0, 1), QStringLiteral("50.00"));

    // Both dates empty: every open QN of the styles (the one before the window too).
    f->findChild<DateEdit*>("DateEdit1")->clear();
    f->findChild<DateEdit*>("DateEdit2")->clear();
    click(f, "BitBtn1");
    EXPECT_NEAR(rows(f).value("SN"), 0.8 * 1150, 1e-9);

    // A typed type no operation uses: one row of 0.
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("XX");
    click(f, "BitBtn1");
    EXPECT_EQ(rows(f), (QMap<QString, double>{{"XX", 0.0}}));
}

TEST_F(CapacityTest, ThePieShowsOneSlicePerType)
{
    Tfrmmachcapacity* f = open();
    f->findChild<DateEdit*>("DateEdit1")->setDate(from);
    f->findChild<DateEdit*>("DateEdit2")->setDate(from.addDays(10));
    click(f, "BitBtn1");
    click(f, "BitBtn2");
    ASSERT_NE(f->chart, nullptr);
    EXPECT_TRUE(f->chart->isVisible());
    auto* pie = qobject_cast<QPieSeries*>(f->chart->DBChart1->chart()->series().value(0));
    ASSERT_TRUE(pie);
    ASSERT_EQ(pie->count(), 2);
    EXPECT_NEAR(pie->slices().at(0)->value(), 50.0, 1e-9);
    EXPECT_NEAR(pie->slices().at(1)->value(), 120.0, 1e-9);
    EXPECT_TRUE(pie->slices().at(1)->label().startsWith("SN"));
    // Closing the chart hides it; the next click shows the same window.
    TFrmmachCapacity_chart* c = f->chart;
    c->Close();
    settle();
    EXPECT_FALSE(c->isVisible());
    click(f, "BitBtn2");
    EXPECT_EQ(f->chart, c);
    EXPECT_TRUE(c->isVisible());
    UiTestUtil::screenshot(c, QStringLiteral("ie_capacity_pie"));
}

// One ratio per style: styles sharing five characters each count the same
// QNs once, never one pooled ratio ((0.12+1.68)/(2+3) x 100 = 36.00).
TEST_F(CapacityTest, StylesOfOneFiveCharacterKeyCountTheirQnsOnce)
{
    struct Case {
        const char* name;
        QList<std::tuple<QString, QString, double, double>> ops;   // type, style, sj, scjs
        QHash<QString, qint64> qty;                                // open quantity by five-character key
        double hours;                                              // of type SN
    } const cases[] = {
        {"two styles of one key", {{"SN", "EF789-X", 0.12, 2}, {"SN", "EF789-Y", 1.68, 3}}, {{"EF789", 100}}, 62.0},
        {"one style in two operations", {{"SN", "EF789-X", 0.12, 2}, {"SN", "EF789-X", 1.68, 3}}, {{"EF789", 100}}, 36.0},
        {"a style without scjs adds nothing", {{"SN", "EF789-X", 0.12, 2}, {"SN", "EF789-Z", 1.68, 0}}, {{"EF789", 100}}, 6.0},
        {"another type's style adds nothing", {{"SN", "EF789-X", 0.12, 2}, {"OV", "EF789-Y", 1.68, 3}}, {{"EF789", 100}}, 6.0},
        {"a key without open QNs adds nothing", {{"SN", "EF789-X", 0.12, 2}, {"SN", "EF780-Y", 1.68, 3}}, {{"EF789", 100}}, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QMap<QString, double> hours = Tfrmmachcapacity::requiredHours(c.ops, c.qty, {"SN", "ZZ"});
        EXPECT_NEAR(hours.value("SN"), c.hours, 1e-9);
        EXPECT_EQ(hours.value("ZZ"), 0.0);
    }
}

// The 62.00 h case through the form: the typed type, the QNs of the window
// read from the database, the grid's figure.
TEST_F(CapacityTest, TwoStylesOfOneKeyThroughTheForm)
{
    execMaker(QStringLiteral("insert into ie_zygx1 (seq, gxh, kh, yczl, sj, scjs) values (1, 10, 'EF789-X', 'FL', 0.12, 2)"));
    execMaker(QStringLiteral("insert into ie_zygx1 (seq, gxh, kh, yczl, sj, scjs) values (1, 11, 'EF789-Y', 'FL', 1.0, 1)"));
    execMaker(QStringLiteral("insert into ie_zygx1 (seq, gxh, kh, yczl, sj, scjs) values (1, 12, 'EF789-Y', 'FL', 0.68, 2)"));
    RunSql(QStringLiteral("update tblshedule set yzh = 1 where yzh = 0 and artno starting with 'EF789'"));
    RunSql(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, artno, scqty, yzh, cfksrq, cfwcrq) "
                          "values ('TCAP1', 9, 'SO1', 1, '01', 'EF789-01', 100, 0, :x1, :x2)"),
           {from, from.addDays(2)});
    Tfrmmachcapacity* f = open();
    f->findChild<DateEdit*>("DateEdit1")->setDate(from);
    f->findChild<DateEdit*>("DateEdit2")->setDate(from.addDays(10));
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("FL");
    click(f, "BitBtn1");
    // EF789-X 0.12/2 x 100 = 6, EF789-Y (1.0+0.68)/(1+2) x 100 = 56: 62.00 (pooled: 1.80/5 x 100 = 36.00).
    EXPECT_EQ(rows(f), (QMap<QString, double>{{"FL", 62.0}}));
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->cellText(0, 1), QStringLiteral("62.00"));
}

} // namespace
