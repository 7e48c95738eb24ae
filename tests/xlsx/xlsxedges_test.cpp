// Per-edge borders of a cell style, read back from the written workbook.
#include "tests/common/xlsxreader.h"

#include "platform/xlsx/xlsxbook.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace xlsxedges_tests {

// Each case writes one cell of row 0 in turn, so the cases must stay in the order of their refs,
// A1 to E1.
TEST(XlsxEdges, EachEdgeApartWithItsColour)
{
    struct Case {
        const char* ref;
        // An edge of -1 takes the value of all, while 0 or more overrides it. In E1 all is 1 and
        // left is 0, so three thin edges come back and no left one; in C1 bottom 2 turns one of
        // four thin edges medium.
        int all, left, right, top, bottom;
        QColor color;
        const char* edges;
    };
    const Case cases[] = {
        {"A1", 0, 2, 1, -1, 1, Qt::black, "left:medium/FF000000 right:thin/FF000000 bottom:thin/FF000000"},
        {"B1", 0, -1, 2, -1, -1, QColor(255, 0, 0), "right:medium/FFFF0000"},
        {"C1", 1, -1, -1, -1, 2, QColor(), "left:thin right:thin top:thin bottom:medium"},
        {"D1", 0, -1, -1, -1, -1, QColor(), ""},
        {"E1", 1, 0, -1, -1, -1, QColor(), "right:thin top:thin bottom:thin"},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("edges.xlsx"));
    {
        // The book has its own scope, so it is closed and destroyed before the reader opens the
        // file.
        XlsxWorkbook book(file);
        XlsxSheet* sh = book.addSheet(QStringLiteral("S"));
        ASSERT_TRUE(sh);
        int col = 0;
        for (const Case& c : cases) {
            XlsxStyle st;
            st.border = c.all;
            st.borderLeft = c.left;
            st.borderRight = c.right;
            st.borderTop = c.top;
            st.borderBottom = c.bottom;
            st.borderColor = c.color;
            sh->writeString(0, col++, QStringLiteral("x"), st);
        }
        ASSERT_TRUE(book.Close()) << qPrintable(book.errorString());
    }
    XlsxReadBack x;
    ASSERT_TRUE(x.load(file));
    for (const Case& c : cases)
        EXPECT_EQ(x.style(QString::fromLatin1(c.ref)).edges, QString::fromLatin1(c.edges)) << c.ref;
}

} // namespace xlsxedges_tests
