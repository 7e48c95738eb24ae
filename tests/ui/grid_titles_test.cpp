// Title rows: each title part wraps at its merged width and the rows grow or
// shrink with the columns.
#include "common/uitest.h"
#include "platform/ui/datagrid.h"

#include <QHeaderView>

namespace {

struct TitleGrid {
    DataGrid grid;
    DataGridHeader* header() { return static_cast<DataGridHeader*>(grid.horizontalHeader()); }
    int cellIndex(const QString& text) {
        const QList<HeaderCell> cells = grid.headerCells();
        for (int i = 0; i < cells.size(); ++i)
            if (cells[i].text == text) return i;
        return -1;
    }
    // Height a title cell needs: the painted text inside the cell's one-pixel lines.
    int needed(const QString& text, int cellWidth, int flags = Qt::AlignCenter | Qt::TextWordWrap) {
        return header()->fontMetrics().boundingRect(QRect(0, 0, cellWidth - 4, 100000), flags, text).height() + 2;
    }
};

const QString kLong = QStringLiteral("Start phase of PLC for new style(+/-)");

}  // namespace

class GridTitles : public UiTest {};

TEST_F(GridTitles, WrappedTitlesSetTheRowHeightAndFollowColumnWidths) {
    TitleGrid t;
    t.grid.resize(900, 300);
    t.grid.beginUpdate();
    t.grid.addColumn("pline", "Line", 50);
    t.grid.addColumn("phase", kLong, 70);
    t.grid.endUpdate();
    t.grid.show();
    const int lh = t.header()->fontMetrics().height();
    const int h70 = t.grid.horizontalHeader()->height();
    EXPECT_GE(h70, t.needed(kLong, 70));
    EXPECT_GE(h70, 3 * lh);   // wrapped onto three lines or more at 70 pixels

    // Widened by the user: one line; narrowed again: the rows grow back.
    struct Step { int width; bool oneLine; } steps[] = {{400, true}, {50, false}, {70, false}};
    for (const Step& s : steps) {
        t.grid.horizontalHeader()->resizeSection(1, s.width);
        const int h = t.grid.horizontalHeader()->height();
        SCOPED_TRACE(s.width);
        EXPECT_GE(h, t.needed(kLong, s.width));
        if (s.oneLine) EXPECT_EQ(h, lh + 4);
        EXPECT_EQ(t.grid.viewport()->geometry().top(), t.grid.horizontalHeader()->geometry().bottom() + 1);
    }
    EXPECT_EQ(t.grid.horizontalHeader()->height(), h70);   // same width, same height
}

TEST_F(GridTitles, GroupTitlesWrapAtTheirMergedWidthAndLongWordsBreak) {
    TitleGrid t;
    t.grid.resize(900, 300);
    t.grid.beginUpdate();
    t.grid.addColumn("a", kLong + "|In", 60);
    t.grid.addColumn("b", kLong + "|Out", 60);
    t.grid.addColumn("c", "Qty|PiecesPerOperatorMinute", 60);
    t.grid.endUpdate();
    t.grid.show();
    const QList<HeaderCell> cells = t.grid.headerCells();
    const int group = t.cellIndex(kLong);
    ASSERT_GE(group, 0);
    EXPECT_EQ(cells[group].firstCol, 0);
    EXPECT_EQ(cells[group].lastCol, 1);
    // The group is measured at 120 pixels, not at one column's 60.
    const int lh = t.header()->fontMetrics().height();
    const int top = t.needed(kLong, 120);
    ASSERT_LT(top, t.needed(kLong, 60));
    const int total = t.grid.horizontalHeader()->height();
    const int leaf = t.cellIndex("PiecesPerOperatorMinute");
    ASSERT_GE(leaf, 0);
    // One word wider than its column breaks anywhere instead of losing both ends.
    EXPECT_TRUE(t.header()->cellTextFlags(leaf) & Qt::TextWrapAnywhere);
    EXPECT_FALSE(t.header()->cellTextFlags(group) & Qt::TextWrapAnywhere);
    const int leafNeed = t.needed("PiecesPerOperatorMinute", 60, Qt::AlignCenter | Qt::TextWrapAnywhere);
    EXPECT_GE(leafNeed, 2 * lh);
    EXPECT_GE(total, top + leafNeed);
    EXPECT_LE(total, top + leafNeed + 4);   // no more than the padding
    EXPECT_FALSE(UiTestUtil::screenshot(&t.grid, "grid_wrapped_titles").isEmpty());
}
