// The banded view over a real dataset: bands from paths, fixed and hidden
// bands, header clicks per band, band colours, sorting and the row indicator.
#include "tests/common/uitest.h"

#include "platform/ui/bandedview.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>

#include <algorithm>

namespace {

class BandedViewTest : public UiDbTest {
protected:
    void SetUp() override {
        UiDbTest::SetUp();
        exec("create table tuiband (seq integer not null primary key, pline varchar(10), "
             "tshop varchar(10), qty integer, sdate date, fdate date, code varchar(5))");
        exec("insert into tuiband values (1, 'T002', '3A', 30, '2026-01-05', '2026-01-09', 'x')");
        exec("insert into tuiband values (2, 'T001', '3B', 10, null, '2026-02-01', 's')");
        exec("insert into tuiband values (3, 'T003', '3A', 20, '2026-02-01', null, null)");
        ds = new ClientDataSet(&host, "tblshedule");
        ds->OpenWith("select * from tuiband order by seq");
        src = new DataSource(&host, "DataSource1");
        src->setDataSet(ds);
        view = new BandedView(&host);
        view->setObjectName("cxView1");
        host.resize(900, 400);
        view->resize(880, 380);
    }
    void TearDown() override {
        delete view;
        delete src;
        delete ds;
        UiDbTest::TearDown();
    }
    // Paths in an order that interleaves bands: the view groups them.
    void standardBands() {
        view->addBandPaths({{"qty", "A \u203A QN Qty \u203A Ttl (b)", 50},
                            {"sdate", "C \u203A C2 \u203A Start \u203A dd", 60},
                            {"pline", "B \u203A Where are they? \u203A AL#", 70},
                            {"fdate", "C \u203A C2 \u203A Finish \u203A dd", 60},
                            {"code", "C \u203A C2 \u203A Cde", 30, true},
                            {"seq", "A \u203A Seq", 30},
                            {"tshop", "B \u203A Where are they? \u203A Ws#", 60}});
        view->setDataSource(src);
    }
    QStringList fields() const {
        QStringList out;
        for (int i = 0; i < view->columnCount(); ++i)
            out << view->column(i).fieldName() + (view->column(i).visible() ? "" : "-");
        return out;
    }
    QWidget host;
    ClientDataSet* ds = nullptr;
    DataSource* src = nullptr;
    BandedView* view = nullptr;
};

TEST_F(BandedViewTest, PathsMakeNestedBandsAndOrderTheColumns) {
    standardBands();
    EXPECT_EQ(fields(), (QStringList{"qty", "seq", "sdate", "fdate", "code-", "pline", "tshop"}));
    EXPECT_EQ(view->column("sdate").title(), "C|C2|Start|dd");
    EXPECT_EQ(view->band("C|C2").depth(), 1);
    EXPECT_EQ(view->band("C|C2|Start|dd").column(), &view->column("sdate"));
    EXPECT_EQ(view->topBands().size(), 3);
    // Two "dd" columns under different bands stay apart; "Where are they?" spans two columns.
    host.show();
    QStringList cells;
    for (const HeaderCell& hc : view->headerCells())
        cells << QString("%1@%2:%3-%4").arg(hc.text).arg(hc.level).arg(hc.firstCol).arg(hc.lastCol);
    EXPECT_TRUE(cells.contains("dd@3:2-2"));
    EXPECT_TRUE(cells.contains("dd@3:3-3"));
    EXPECT_TRUE(cells.contains("Where are they?@1:5-6"));
    EXPECT_TRUE(cells.contains("C2@1:2-3"));   // the hidden "Cde" takes no place

    // A second placement of one path is refused; a band under a column too.
    EXPECT_THROW(view->addBandColumn("qty", "A|QN Qty|Ttl (b)"), DataError);
    EXPECT_THROW(view->addBandColumn("qty", "A|Seq|More"), DataError);
    EXPECT_THROW(view->band("Z"), DataError);
}

TEST_F(BandedViewTest, HiddenBandsHideTheirColumnsAndFixedBandsStayLeft) {
    standardBands();
    view->setBandFixed("B", true);
    EXPECT_EQ(fields(), (QStringList{"pline", "tshop", "qty", "seq", "sdate", "fdate", "code-"}));
    EXPECT_EQ(view->frozenCols(), 2);
    EXPECT_EQ(view->fixedColumnCount(), 2);

    struct Case { const char* band; bool visible; QStringList fields; } cases[] = {
        {"C|C2|Start", false, {"pline", "tshop", "qty", "seq", "sdate-", "fdate", "code-"}},
        {"C", false, {"pline", "tshop", "qty", "seq", "sdate-", "fdate-", "code-"}},
        // The inner band keeps its own flag while its parent is shown again.
        {"C", true, {"pline", "tshop", "qty", "seq", "sdate-", "fdate", "code-"}},
        {"C|C2|Cde", true, {"pline", "tshop", "qty", "seq", "sdate-", "fdate", "code"}},
        {"C|C2|Start", true, {"pline", "tshop", "qty", "seq", "sdate", "fdate", "code"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        view->setBandVisible(c.band, c.visible);
        EXPECT_EQ(fields(), c.fields);
    }
    // Nodes within bands fix too, in the order they are fixed: only their
    // columns join the frozen part, the rest of their bands scrolls.
    view->setBandFixed("B", false);
    view->setBandFixed("B|Where are they?|AL#", true);
    view->setBandFixed("C|C2|Finish", true);
    view->setBandFixed("A|Seq", true);
    EXPECT_EQ(fields(), (QStringList{"pline", "fdate", "seq", "qty", "sdate", "code", "tshop"}));
    EXPECT_EQ(view->frozenCols(), 3);
    EXPECT_EQ(view->column(0).title(), "B|Where are they?|AL#");
    view->setBandFixed("C|C2|Finish", false);
    view->setBandFixed("A|Seq", false);
    view->setBandFixed("B|Where are they?|AL#", false);
    view->setBandFixed("B", true);
    EXPECT_EQ(view->frozenCols(), 2);

    // A caption set at run time keeps the band's name.
    view->setBandCaption("B", "B Seg.");
    EXPECT_EQ(view->column("pline").title(), "B Seg.|Where are they?|AL#");
    EXPECT_NO_THROW(view->band("B|Where are they?"));
}

TEST_F(BandedViewTest, HeaderClicksReachTheirBandAndColours) {
    standardBands();
    host.show();
    QStringList clicked;
    view->band("C|C2|Finish").OnHeaderClick = [&](BandedView&, GridBand& b) { clicked << "own:" + b.name(); };
    view->band("A|QN Qty|Ttl (b)").OnHeaderClick = [&](BandedView&, GridBand& b) { clicked << "own:" + b.name(); };
    view->OnBandHeaderClick = [&](BandedView&, GridBand& b) { clicked << "any:" + b.name(); };
    view->setBandHeaderColor("C|C2|Finish", QColor(208, 240, 220));

    // Band rows from the top, one text line each: C (0), C2 (1), Start / Finish (2), dd (3).
    QHeaderView* h = view->horizontalHeader();
    const int lh = h->fontMetrics().height() + 4;
    ASSERT_EQ(h->height(), 4 * lh);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(3) + 5, 2 * lh + lh / 2));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 5, h->height() - 3));
    EXPECT_EQ(clicked, (QStringList{"own:C|C2|Finish", "any:C|C2|Finish", "own:A|QN Qty|Ttl (b)",
                                     "any:A|QN Qty|Ttl (b)"}));
    clicked.clear();
    view->clickBand("C|C2");
    EXPECT_EQ(clicked, QStringList{"any:C|C2"});

    HeaderCell finish;
    for (const HeaderCell& hc : view->headerCells())
        if (hc.text == "Finish") finish = hc;
    ASSERT_TRUE(view->OnGetBandColor);
    EXPECT_EQ(view->OnGetBandColor(*view, finish), QColor(208, 240, 220));
}

TEST_F(BandedViewTest, SortsClearOneAtATimeAndTheIndicatorFollowsTheOrder) {
    standardBands();
    view->setSortLocal(true);
    view->setShowRowNumbers(true);
    view->column("tshop").setSortMarker(SortMarker::Up);
    view->column("qty").setSortMarker(SortMarker::Down);
    view->column("pline").setSortMarker(SortMarker::Up);
    view->clearFirstSort();   // qty: first sorted column in grid order
    EXPECT_EQ(view->sortedColumnCount(), 2);
    EXPECT_EQ(view->column("qty").sortMarker(), SortMarker::None);
    // pline then tshop: the rows follow, the indicator numbers rows as shown.
    QStringList lines;
    for (int r = 0; r < 3; ++r) lines << view->cellText(r, view->column("pline").index());
    EXPECT_EQ(lines, (QStringList{"T001", "T002", "T003"}));
    EXPECT_EQ(view->model()->headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_EQ(view->model()->headerData(2, Qt::Vertical).toInt(), 3);
    EXPECT_TRUE(view->clearFirstSort());
    EXPECT_TRUE(view->clearFirstSort());
    EXPECT_FALSE(view->clearFirstSort());
    view->column("qty").setSortMarker(SortMarker::Up);
    view->column("seq").setSortMarker(SortMarker::Up);
    view->clearSorting();
    EXPECT_EQ(view->sortedColumnCount(), 0);
}

TEST_F(BandedViewTest, FilterConditionsCarryValuesNotText) {
    standardBands();
    view->setColumnFilter(view->column("tshop").index(), {QVariant("3A")});
    view->setColumnFilter(view->column("code").index(), {QVariant(), QVariant("s'x")});
    const QList<GridFilterCondition> conds = view->filterConditions();
    ASSERT_EQ(conds.size(), 2);   // in column order
    EXPECT_EQ(conds[0].fieldName, "code");
    ASSERT_EQ(conds[0].values.size(), 2);
    EXPECT_TRUE(conds[0].values[0].isNull());
    EXPECT_EQ(conds[0].values[1].toString(), "s'x");
    EXPECT_EQ(conds[1].fieldName, "tshop");
    view->setFilterText("tshop = '3B'");
    EXPECT_TRUE(view->filterConditions().isEmpty());
    EXPECT_TRUE(view->filterIsText());
}

// Key columns widen on a bounded sample of a long set: a text column to its
// widest text there, a number or date column to its longest text in the
// font's widest digit; no cell of the set is cut. The frozen columns and the
// footers stay as they were.
TEST_F(BandedViewTest, WidenToContentsMeasuresASampleAndKeepsFrozenColumnsAndFooters) {
    const int n = DataGrid::kWidthSampleRows * 4;
    exec(QString("execute block as declare i integer = 4; begin while (i <= %1) do begin "
                 "insert into tuiband values (:i, 'T' || :i, '3A', 7, '2026-01-05', null, 'x'); i = i + 1; end end")
             .arg(n));
    exec("update tuiband set pline = 'WMWMWMWMWM', qty = 12345678 where seq = 2");
    ds->OpenWith("select * from tuiband order by seq");
    standardBands();
    view->setBandFixed("B", true);
    view->column("qty").setFooterType(FooterType::Sum);
    view->column("seq").setFooterType(FooterType::Count);
    host.show();
    UiTestUtil::flushEvents();
    ASSERT_EQ(ds->RecordCount(), n);

    const std::vector<int> sample = view->widthSampleRows();
    ASSERT_EQ(int(sample.size()), DataGrid::kWidthSampleRows);
    EXPECT_EQ(sample.front(), 0);
    EXPECT_EQ(sample.back(), n - 1);
    EXPECT_TRUE(std::is_sorted(sample.begin(), sample.end()));

    const QStringList order = fields();
    const int frozenWidth = view->frozenWidth();
    const QString sum = view->column("qty").footerText(), count = view->column("seq").footerText();
    ASSERT_EQ(sum, QString::number(12345678 + 30 + 20 + 7 * (n - 3)));
    ASSERT_EQ(count, QString::number(n));

    const QFontMetrics fm(view->font());
    int digit = 0;
    for (char d = '0'; d <= '9'; ++d) digit = std::max(digit, fm.horizontalAdvance(QChar::fromLatin1(d)));
    struct Case { const char* field; int before; int least; bool exact; } cases[] = {
        {"pline", 70, fm.horizontalAdvance("WMWMWMWMWM") + 6, true},
        {"qty", 50, 8 * digit + 6, false},
        {"sdate", 60, int(view->cellText(0, view->column("sdate").index()).size()) * digit + 6, false},
    };
    int widened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const int col = view->column(c.field).index();
        ASSERT_EQ(view->column(col).width(), c.before);
        ASSERT_GT(c.least, c.before);
        view->widenToContents(col, 400);
        UiTestUtil::flushEvents();
        if (c.exact) EXPECT_EQ(view->column(col).width(), c.least);
        else EXPECT_GE(view->column(col).width(), c.least);
        EXPECT_EQ(view->horizontalHeader()->sectionSize(col), view->column(col).width());
        for (int r = 0; r < n; ++r)
            if (!view->elidedCellText(r, col).isEmpty()) {
                ADD_FAILURE() << "row " << r << " cut: " << view->cellText(r, col).toStdString();
                break;
            }
        if (col < view->frozenCols()) widened += view->column(col).width() - c.before;
    }

    // The frozen part keeps its columns and takes the wider code; the footers keep their figures.
    EXPECT_EQ(fields(), order);
    EXPECT_EQ(view->frozenCols(), 2);
    EXPECT_EQ(view->frozenWidth(), frozenWidth + widened);
    ASSERT_TRUE(view->frozenView());
    EXPECT_EQ(view->frozenView()->horizontalHeader()->sectionSize(view->column("pline").index()),
              view->column("pline").width());
    EXPECT_EQ(view->column("qty").footerText(), sum);
    EXPECT_EQ(view->column("seq").footerText(), count);
    const int qty = view->column("qty").index();
    EXPECT_EQ(view->footerCellRect(qty).width(), view->column(qty).width());
}

// A grid shown as its own window and then deleted closes that window after its
// own destructor: the header must not read titles that are gone by then.
TEST_F(BandedViewTest, GridsDeletedWhileShownAsTheirOwnWindow) {
    for (const bool banded : {false, true}) {
        SCOPED_TRACE(banded ? "banded view" : "data grid");
        DataGrid* g = banded ? new BandedView : new DataGrid;
        if (banded) {
            static_cast<BandedView*>(g)->addBandPaths({{"qty", "A|B|C|D|Qty", 50}, {"pline", "A|B|E|Line", 60}});
        } else {
            g->addColumn("qty", "Week 1|In|Qty", 50);
            g->addColumn("pline", "Week 1|Out|Line", 60);
        }
        g->setDataSource(src);
        g->resize(400, 200);
        g->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
        g->grab();
        delete g;
        EXPECT_EQ(ds->RecordCount(), 3);
    }
}

}  // namespace
