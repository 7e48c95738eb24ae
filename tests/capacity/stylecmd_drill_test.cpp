// The CWO drill-downs of the style-level projection: the list and count
// queries of the five kinds against the projection's own month cells, the
// month bounds, the cell rules of both modes reached from the banded view,
// and the filling of the CWO detail form.
#include "tests/capacity/stylecmd_fixture.h"

#include "capacity/cwodetail/Tfrmnewcap_rwodetail.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/style/cwodrill.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"

#include "platform/ui/formkit.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

namespace stylecmd_drill_tests {
using namespace stylecmd;


class Drill : public StyleCmd {
protected:
    void SetUp() override
    {
        StyleCmd::SetUp();
        // Lines that must not count in ZQST / B of SL: another plant, another
        // customer, another product code, a delivery a day after March; and an
        // advanced line with its T3 in March (kind 2 leaves it out).
        cwo("CL", "ZQST0001", "ST1", 7, "2027-03-15", "2027-03-01", "2027-03-01", "2027-03-15", 0.3);
        cwo("SL", "ZQSX0001", "ST1", 11, "2027-03-15", "2027-03-01", "2027-03-01", "2027-03-15", 0.3);
        cwo("SL", "ZQST0001", "ST1", 13, "2027-03-15", "2027-03-01", "2027-03-01", "2027-03-15", 0.3,
            QStringLiteral("K"));
        cwo("SL", "ZQST0001", "ST2", 17, "2027-04-01", "2027-04-01", "2027-04-01", "2027-04-01", 0.5);
        cwo("SL", "ZQST0001", "ST3", 29, "2027-05-05", "2027-03-20", "2027-03-05", "2027-03-20", 0.5);
    }
    // The lines of a drill-down: "style:qty" in list order, and the count row.
    struct Result {
        QStringList lines;
        int qty = 0;
        QList<int> counts;
    };
    Result drill(int month, int scope, int kind, const QString& style = QString(), const QString& cust = "ZQST",
                 int year = 2027)
    {
        const CwoDetailOpening o = CwoDrill::opening(QStringLiteral("SL"), year, month, scope, kind,
                                                     {cust, QStringLiteral("B"), style});
        ClientDataSet q;
        q.OpenWith(o.listText, o.values);
        Result r;
        for (q.First(); !q.Eof(); q.Next()) {
            r.lines << q.FieldByName("cstyle")->AsString() + ':' + q.FieldByName("qty")->AsString();
            r.qty += q.FieldByName("qty")->AsInteger();
        }
        q.OpenWith(o.countText, o.values);
        for (const char* x : {"x1", "x2", "x3", "x4"})
            r.counts << q.FieldByName(x)->AsInteger();
        return r;
    }
};

TEST_F(Drill, ListsAndCountsOfTheFiveKinds)
{
    struct Case {
        int month, scope, kind;
        const char* style;
        QStringList lines;
        QList<int> counts;
    };
    const Case cases[] = {
        // kind 1 / 2, March, every style: the delivery lines by date; the T3 line not advanced
        {3, 1, 1, "", {"ST2:200", "ST1:1000"}, {1, 2, 1, 1}},
        {3, 1, 2, "", {"ST2:200"}, {1, 1, 1, 1}},
        // kind 3 / 4 / 5 of ST1's February aT3 and March delivery
        {2, 1, 3, "", {"ST1:1000"}, {1, 1, 1, 1}},
        {3, 1, 4, "", {"ST1:1000"}, {1, 1, 1, 1}},
        {2, 1, 5, "", {"ST1:1000"}, {1, 1, 1, 1}},
        // ST3's advanced March aT3 is kind 3 of March, not kind 2
        {3, 1, 3, "", {"ST3:29"}, {1, 1, 1, 1}},
        // one style only
        {3, 2, 1, "ST1", {"ST1:1000"}, {1, 1, 1, 1}},
        {3, 2, 4, "ST2", {}, {0, 0, 0, 0}},
        // nothing in June
        {6, 1, 1, "", {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " scope " << c.scope << " kind " << c.kind);
        const Result r = drill(c.month, c.scope, c.kind, QString::fromLatin1(c.style));
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.counts, c.counts);
    }
}

TEST_F(Drill, MonthBoundsTakeTheLastDay)
{
    struct Case {
        int year, month;
        QDate last;
    };
    for (const Case& c : {Case{2027, 12, QDate(2027, 12, 31)}, Case{2028, 2, QDate(2028, 2, 29)},
                          Case{2027, 2, QDate(2027, 2, 28)}, Case{2027, 4, QDate(2027, 4, 30)}}) {
        EXPECT_EQ(CwoDrill::lastDay(c.year, c.month), c.last);
        EXPECT_EQ(CwoDrill::firstDay(c.year, c.month), QDate(c.year, c.month, 1));
    }
    // A line delivered on the last day is listed, the next day's is not.
    cwo("SL", "ZQST0002", "ST9", 31, "2027-12-31", "2027-12-31", "2027-12-31", "2027-12-31", 0.3);
    cwo("SL", "ZQST0002", "ST9", 37, "2028-01-01", "2028-01-01", "2028-01-01", "2028-01-01", 0.3);
    cwo("SL", "ZQST0002", "ST9", 41, "2028-02-29", "2028-02-29", "2028-02-29", "2028-02-29", 0.3);
    cwo("SL", "ZQST0002", "ST9", 43, "2028-03-01", "2028-03-01", "2028-03-01", "2028-03-01", 0.3);
    EXPECT_EQ(drill(12, 1, 1).lines, QStringList{"ST9:31"});
    EXPECT_EQ(drill(12, 1, 2).lines, QStringList{"ST9:31"});
    EXPECT_EQ(drill(2, 1, 1, {}, "ZQST", 2028).lines, QStringList{"ST9:41"});
    // A quote in the style is bound, not pasted.
    EXPECT_EQ(drill(3, 2, 1, QStringLiteral("O'NEIL")).lines, QStringList{});
}

TEST_F(Drill, EachListSumsToTheCellItCameFrom)
{
    Tfrmnewcap_style* f = open();
    for (int mode : {0, 1}) {
        load(f, QStringLiteral("ZQST"), mode);
        const QString style = mode == 0 ? QStringLiteral("2) CWO Ttl") : QStringLiteral("ST1");
        ASSERT_GE(rowOf(f, style), 0) << style.toStdString();
        for (const CwoDrill::Cell& c : CwoDrill::cells()) {
            if (c.summary != (mode == 0) || c.month > 5)
                continue;
            rowOf(f, style);
            const int cell = qRound(f->Query1->FieldByName(c.field)->AsFloat());
            const Result r = drill(c.month, mode == 0 ? 1 : 2, c.kind, mode == 0 ? QString() : style);
            EXPECT_EQ(r.qty, cell) << style.toStdString() << " " << c.field.toStdString();
        }
    }
}

TEST_F(Drill, CellsOfTheBandedViewFollowTheModesRules)
{
    registerCwoDetailForms();
    auto& detail = frmnewcap_rwodetail;
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 0);
    BandedView* v = formCtl<BandedView>(f, "cxView1");

    // Summary: the CWO row's March delivery, every style of ZQST / B.
    doubleClickCell(v, rowOf(f, "2) CWO Ttl"), col(v, "Q03"));
    ASSERT_TRUE(detail);
    DataGrid* g = detail->DBGridEh1;
    EXPECT_EQ(detail->Caption(), "Detail Info of CWOs - Del Qty ");
    EXPECT_EQ(detail->Query1->RecordCount(), 2);
    EXPECT_EQ(g->column(QStringLiteral("QTY")).title(), "Del Qty");
    EXPECT_EQ(g->column(QStringLiteral("QTY")).footerText(), "1,200");
    EXPECT_EQ(g->column(QStringLiteral("RWO")).footerText(), "2");
    EXPECT_EQ(g->column(QStringLiteral("J_NO")).footerText(), "Total: 1");
    EXPECT_EQ(g->column(QStringLiteral("CSTYLE")).footerText(), "2");
    EXPECT_TRUE(g->column(QStringLiteral("CSTYLE")).visible());
    EXPECT_TRUE(g->column(QStringLiteral("AT3DT")).visible());
    EXPECT_EQ(formCtl<QLabel>(detail, "Label1")->text(), "3");
    EXPECT_EQ(formCtl<QLabel>(detail, "Label3")->text(), "2027");
    EXPECT_EQ(formCtl<QLabel>(detail, "Label4")->text(), "ZQST");
    EXPECT_EQ(formCtl<QLabel>(detail, "Label5")->text(), "B");
    EXPECT_EQ(formCtl<QRadioButton>(detail, "xh1")->text(), "Delivery Date");
    const QString shot = UiTestUtil::screenshot(detail, QStringLiteral("stylecmd_cwo_detail_list"));
    EXPECT_FALSE(shot.isEmpty());

    // The T3 cell fills the same window: ST2 only, by T3 date, aT3 columns hidden.
    Tfrmnewcap_rwodetail* first = detail;
    doubleClickCell(v, rowOf(f, "2) CWO Ttl"), col(v, "TW03"));
    EXPECT_EQ(detail.get(), first);
    EXPECT_EQ(detail->Caption(), "Detail Info of CWOs - T3 Qty");
    EXPECT_EQ(g->column(QStringLiteral("QTY")).footerText(), "200");
    EXPECT_FALSE(g->column(QStringLiteral("AT3DT")).visible());
    EXPECT_FALSE(g->column(QStringLiteral("DIFF")).visible());
    EXPECT_EQ(formCtl<QRadioButton>(detail, "xh1")->text(), "T3 Date");
    EXPECT_EQ(detail->Query1->IndexName(), "idx2");

    // The projection row's delivery cell opens the worksheet; its other cells and T3mm nothing.
    detail->Query1->Close();
    doubleClickCell(v, rowOf(f, "1) Sales Proj"), col(v, "TW03"));
    doubleClickCell(v, rowOf(f, "2) CWO Ttl"), col(v, "T303"));
    EXPECT_FALSE(detail->Query1->Active());
    doubleClickCell(v, rowOf(f, "1) Sales Proj"), col(v, "Q03"));
    auto* wk = openedForm<Tfrmnewcap_nostyle_wk>("Tfrmnewcap_nostyle_wk");
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->month(), 3);
    EXPECT_FALSE(detail->Query1->Active());
    wk->close();
    UiTestUtil::flushEvents();

    // Breakdown: a style row lists its style only; a CWO row does nothing.
    load(f, QStringLiteral("ZQST"), 1);
    doubleClickCell(v, rowOf(f, "2) CWO Ttl"), col(v, "Q03"));
    EXPECT_FALSE(detail->Query1->Active());
    doubleClickCell(v, rowOf(f, "ST1"), col(v, "REF0301"));
    EXPECT_EQ(detail->Caption(), "Detail Info of CWOs - T3/aT3 Qty go to previous months");
    EXPECT_EQ(detail->Query1->RecordCount(), 1);
    EXPECT_FALSE(g->column(QStringLiteral("CSTYLE")).visible());
    EXPECT_EQ(g->column(QStringLiteral("QTY")).footerText(), "1,000");
    for (const char* c : {"J_NO", "CSTYLE", "J2_JOB", "ACOL"})
        EXPECT_EQ(g->column(QString::fromLatin1(c)).footerText(), c == QLatin1String("J_NO") ? "Total: 1" : "1");
    // An empty cell: no lines and zero counts.
    doubleClickCell(v, rowOf(f, "ST1"), col(v, "Q06"));
    EXPECT_EQ(detail->Query1->RecordCount(), 0);
    EXPECT_EQ(g->column(QStringLiteral("J_NO")).footerText(), "Total: 0");
    for (const char* c : {"CSTYLE", "J2_JOB", "ACOL"})
        EXPECT_EQ(g->column(QString::fromLatin1(c)).footerText(), "0");
    detail->close();
    UiTestUtil::flushEvents();
    AwaitedForms::takeBack(kCwoDetailForms[0]);
}

TEST_F(Drill, TheDetailFormIsAwaitedBeforeAnyQueryRuns)
{
    // as in a program built without the detail form
    AwaitedForms::takeBack(kCwoDetailForms[0]);
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 0);
    MessageService::clear();
    BandedView* v = formCtl<BandedView>(f, "cxView1");
    doubleClickCell(v, rowOf(f, "2) CWO Ttl"), col(v, "Q03"));
    ASSERT_FALSE(MessageService::records().isEmpty());
    EXPECT_EQ(MessageService::last().text, "Detail Info of CWOs - not built yet");
    EXPECT_EQ(MessageService::records().size(), 1);
}

TEST(CwoCells, OneTableOfTheHundredAndTwentyCells)
{
    const auto& cells = CwoDrill::cells();
    EXPECT_EQ(cells.size(), 120u);
    struct Case {
        const char* field;
        int month, kind;
    };
    for (const Case& c : {Case{"Q01", 1, 1}, Case{"tw03", 3, 2}, Case{"TSAH12", 12, 3}, Case{"REF0701", 7, 4},
                          Case{"REF1202", 12, 5}}) {
        const auto mk = CwoDrill::monthKindOf(QString::fromLatin1(c.field));
        ASSERT_TRUE(mk.has_value()) << c.field;
        EXPECT_EQ(*mk, std::make_pair(c.month, c.kind)) << c.field;
    }
    for (const char* f : {"T303", "TQ", "TTL01", "SAH", "Q13"})
        EXPECT_FALSE(CwoDrill::monthKindOf(QString::fromLatin1(f)).has_value()) << f;
    using A = CwoDrill::Action;
    struct Rule {
        bool summary;
        int kind;
        const char* style;
        QVariant seq1;
        A action;
    };
    for (const Rule& r : {Rule{true, 1, "1) Sales Proj", 1, A::Worksheet}, Rule{true, 1, "1) CWO", 1, A::Worksheet},
                          Rule{true, 2, "1) Sales Proj", 1, A::Nothing}, Rule{true, 3, "2) CWO Ttl", 2, A::List},
                          Rule{true, 4, "ST1", 4, A::Nothing}, Rule{false, 1, "ST1", 4, A::List},
                          Rule{false, 5, "ST1", QVariant(), A::Nothing}, Rule{false, 2, "ST1", 3, A::Nothing},
                          Rule{false, 1, "2) CWO Ttl", 4, A::Nothing}, Rule{true, 1, "", 4, A::Nothing},
                          Rule{true, 1, "2) cwo", 2, A::Nothing}})
        EXPECT_EQ(CwoDrill::actionOf(r.summary, r.kind, QString::fromLatin1(r.style), r.seq1), r.action)
            << r.style << " kind " << r.kind;
}

} // namespace stylecmd_drill_tests
