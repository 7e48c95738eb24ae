// Title rows: each title part wraps at its merged width and the rows grow or
// shrink with the columns.
#include "tests/common/uitest.h"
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
        return neededIn(header()->font(), text, cellWidth, flags);
    }
    // The same in the font the cell is drawn with (smaller when a word is too wide).
    int neededInCell(const QString& text, int cellWidth) {
        return neededIn(header()->cellTextFont(cellIndex(text)), text, cellWidth, Qt::AlignCenter | Qt::TextWordWrap);
    }
    static int neededIn(const QFont& f, const QString& text, int cellWidth, int flags) {
        return QFontMetrics(f).boundingRect(QRect(0, 0, cellWidth - 4, 100000), flags, text).height() + 2;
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
        EXPECT_GE(h, t.neededInCell(kLong, s.width));
        if (s.oneLine) { EXPECT_EQ(h, lh + 4); }
        EXPECT_EQ(t.grid.viewport()->geometry().top(), t.grid.horizontalHeader()->geometry().bottom() + 1);
    }
    EXPECT_EQ(t.grid.horizontalHeader()->height(), h70);   // same width, same height
}

TEST_F(GridTitles, GroupTitlesWrapAtTheirMergedWidthAndLongWordsStayWhole) {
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
    const int top = t.needed(kLong, 120);
    ASSERT_LT(top, t.needed(kLong, 60));
    const int total = t.grid.horizontalHeader()->height();
    const int leaf = t.cellIndex("PiecesPerOperatorMinute");
    ASSERT_GE(leaf, 0);
    // A word far wider than its column is never broken: it shrinks to the smallest
    // title font and its start stays in view; the row is one small line high.
    EXPECT_FALSE(t.header()->cellTextFlags(leaf) & Qt::TextWrapAnywhere);
    EXPECT_TRUE(t.header()->cellTextFlags(leaf) & Qt::AlignLeft);
    const QFont small = t.header()->cellTextFont(leaf);
    EXPECT_LT(small.pointSizeF() > 0 ? small.pointSizeF() : small.pixelSize(),
              t.header()->font().pointSizeF() > 0 ? t.header()->font().pointSizeF() : t.header()->font().pixelSize());
    EXPECT_EQ(t.header()->cellTextFont(group), t.header()->font());
    const int lh = t.header()->fontMetrics().height();
    const int leafNeed = std::max(QFontMetrics(small).height(), lh) + 2;   // "In" and "Out" share the row
    EXPECT_GE(total, top + leafNeed);
    EXPECT_LE(total, top + leafNeed + 4);   // no more than the padding
    EXPECT_FALSE(UiTestUtil::screenshot(&t.grid, "grid_wrapped_titles").isEmpty());
}

TEST_F(GridTitles, TitlesWrapAtSpacesOnly) {
    // Widths at which a title's longest word is a few pixels too wide: the word is
    // drawn whole in a slightly smaller font ("Machinist", never "Machinis t").
    TitleGrid t;
    const QFontMetrics fm = t.header()->fontMetrics();
    const QStringList titles = {"Machinist", "Prod Category", "Sewing Line Supervisor", "WF|Machinist"};
    t.grid.resize(900, 300);
    t.grid.beginUpdate();
    for (int i = 0; i < titles.size(); ++i) {
        const QString last = titles[i].section('|', -1);
        int widest = 0;
        for (const QString& word : last.split(' ')) widest = std::max(widest, fm.horizontalAdvance(word));
        t.grid.addColumn(QStringLiteral("f%1").arg(i), titles[i], widest + 4 - 3);   // 3 pixels short
    }
    t.grid.endUpdate();
    t.grid.show();
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        const QString last = title.section('|', -1);
        const int i = t.cellIndex(last);
        ASSERT_GE(i, 0);
        const HeaderCell cell = t.grid.headerCells()[i];
        const int inner = t.grid.horizontalHeader()->sectionSize(cell.firstCol) - 4;
        const int flags = t.header()->cellTextFlags(i);
        EXPECT_FALSE(flags & Qt::TextWrapAnywhere);
        EXPECT_TRUE(flags & Qt::TextWordWrap);
        EXPECT_TRUE(flags & Qt::AlignHCenter);
        const QFontMetrics cellFm(t.header()->cellTextFont(i));
        // Every word fits its cell whole, and the lines are the words between spaces.
        for (const QString& word : last.split(' ')) EXPECT_LE(cellFm.horizontalAdvance(word), inner) << word.toStdString();
        const int lines = cellFm.boundingRect(QRect(0, 0, inner, 10000), flags, last).height() / cellFm.height();
        EXPECT_LE(lines, int(last.split(QLatin1Char(' ')).size()));
    }
    EXPECT_FALSE(UiTestUtil::screenshot(&t.grid, "grid_titles_spaces_only").isEmpty());
}
