// Banded grid titles deeper than four levels, their export, and cells merged
// only where another field agrees too.
#include "tests/common/uitest.h"
#include "tests/common/xlsxreader.h"

#include "platform/ui/datagrid.h"
#include "platform/xlsx/datagridexport.h"

namespace grid_band_tests {

// Checks how a DataGrid builds banded titles and merges equal cells, over a small table read
// through a dataset and a data source. Each test adds its own columns to the grid the fixture has
// already bound. The rows are chosen for merging: wsl is 'A' in all three, while wsd is 'End'
// twice and then 'Asm'.
class GridBandTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        exec("create table tuiband (seq integer not null primary key, wsd varchar(10), wsl varchar(10), n integer)");
        exec("insert into tuiband values (1, 'End', 'A', 1)");
        exec("insert into tuiband values (2, 'End', 'A', 2)");
        exec("insert into tuiband values (3, 'Asm', 'A', 3)");
        ds = new ClientDataSet(&host, "Query1");
        ds->OpenWith("select * from tuiband order by seq");
        src = new DataSource(&host, "DataSource1");
        src->setDataSet(ds);
        grid = new DataGrid(&host);
        grid->setDataSource(src);
    }
    void TearDown() override
    {
        // The objects go in reverse order of use: grid, source, dataset, and then the base
        // fixture. Deleting a child also takes it off host, so host does not delete it again.
        delete grid;
        delete src;
        delete ds;
        UiDbTest::TearDown();
    }
    QWidget host;
    ClientDataSet* ds = nullptr;
    DataSource* src = nullptr;
    DataGrid* grid = nullptr;
};

TEST_F(GridBandTest, FiveLevelsShownAndExported)
{
    grid->beginUpdate();
    // Each bar starts a new title level, and neighbouring columns with equal leading parts share a
    // band. "GAI" covers columns 1 and 2, so its span is 2 - 1 + 1 = 2.
    grid->addColumn("wsd", "Week|12/12|Sect = 20|Adj|-");
    grid->addColumn("wsl", "Week|12/12|Sect = 20|GAI|Def");
    grid->addColumn("n", "Week|12/12|Sect = 20|GAI|Act");
    grid->endUpdate();
    EXPECT_EQ(grid->headerLevels(), 5);
    int gaiSpan = 0;
    for (const HeaderCell& c : grid->headerCells())
        if (c.text == "GAI")
            gaiSpan = c.lastCol - c.firstCol + 1;
    EXPECT_EQ(gaiSpan, 2);
    const QString path = dir() + "/bands.xlsx";
    QString error;
    ASSERT_TRUE(SaveDataGridToXlsx(grid, path, &error)) << error.toStdString();
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
    QStringList texts;
    for (const XlsxReadCell& c : x.cells)
        texts << c.text;
    // The workbook keeps four title rows: deeper levels stay together in the last.
    for (const char* t : {"Week", "12/12", "Sect = 20", "GAI|Def", "GAI|Act"})
        EXPECT_TRUE(texts.contains(QLatin1String(t))) << t;
}

TEST_F(GridBandTest, MergeOnlyWhereTheNamedFieldAgrees)
{
    grid->beginUpdate();
    grid->addColumn("wsd", "Description").mergeEqualCells = true;
    GridColumn& loc = grid->addColumn("wsl", "Loc.");
    loc.mergeEqualCells = true;
    // Location cells now merge only if wsd matches too. Row 2 has the same 'A' as row 1, but 'Asm'
    // differs from 'End', so its location cell stays separate.
    loc.mergeAlso = {"wsd"};
    grid->endUpdate();
    EXPECT_TRUE(grid->mergedWithPrevious(1, 0));
    EXPECT_TRUE(grid->mergedWithPrevious(1, 1));
    EXPECT_FALSE(grid->mergedWithPrevious(2, 0));
    EXPECT_FALSE(grid->mergedWithPrevious(2, 1));   // same location, another description
}

} // namespace grid_band_tests
