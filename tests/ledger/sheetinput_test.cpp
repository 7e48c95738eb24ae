// Typed sections and output on the QN ledger sheet: below 0 or past the
// columns' declared ranges they are refused by the column's title, and the
// row, the QN's totals and its behind sections stay as they were.
#include "tests/ledger/sheetfixture.h"

#include <iostream>

namespace sheetinput_tests {
using namespace sheettest;

class SheetInputTest : public SheetTest {};

TEST_F(SheetInputTest, SectionsAndOutputOutOfRangeAreRefusedByTheColumnsTitle)
{
    twoDays();
    Tfrmzktd* f = open("SPE");
    ASSERT_TRUE(f);
    const auto stored = [this] {
        const QString row = QStringLiteral(" from line_shjs where pline = 'TL1' and seq = 1 and dseq = 1");
        return QStringLiteral("%1/%2")
            .arg(value("select csect_sp" + row).toDouble())
            .arg(value("select aqty_sp" + row).toDouble());
    };
    const QString rowBefore = stored();
    const double behindBefore = qn(QString::fromLatin1(kLine), 1).value("sclh_bs").toDouble();
    struct Case {
        int col;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {5, "-5", "In-line Sect Actual must be a number from 0 to 9999."},
        {5, "99999999999", "In-line Sect Actual must be a number from 0 to 9999."},
        {26, "-1", "Output (Index) As at Date Actual must be a number from 0 to 999999."},
        {26, "99999999999", "Output (Index) As at Date Actual must be a number from 0 to 999999."},
    };
    std::cout << "| column | typed | message | stored (sect/output) |\n|---|---|---|---|\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageService::clear();
        type(f, f->DBGridEh1, 0, c.col, QString::fromLatin1(c.typed));
        UiTestUtil::flushEvents();
        ASSERT_EQ(MessageService::count(), 1);
        EXPECT_EQ(MessageService::last().text, QString::fromLatin1(c.message));
        QTest::keyClick(keyTarget(f->DBGridEh1), Qt::Key_Escape);
        click(f->BitBtn1);
        UiTestUtil::flushEvents();
        EXPECT_EQ(stored(), rowBefore);
        std::cout << "| " << f->DBGridEh1->column(c.col).fieldName().toStdString() << " | " << c.typed << " | "
                  << c.message << " | " << stored().toStdString() << " |\n";
    }
    EXPECT_NEAR(qn(QString::fromLatin1(kLine), 1).value("sclh_bs").toDouble(), behindBefore, 1e-9);
    // In range the value is taken, and Save says so.
    MessageService::clear();
    ClearStatusMessage();
    type(f, f->DBGridEh1, 0, 26, "256");
    click(f->BitBtn1);
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
    EXPECT_EQ(stored(), "16/256");
    EXPECT_EQ(LastStatusMessage(), "Saved.");
    // The QN gone meanwhile: its behind sections reach no row, and Save says so.
    run(QStringLiteral("delete from tblshedule where pline = '%1' and seq = 1").arg(QLatin1String(kLine)));
    MessageService::clear();
    ClearStatusMessage();
    click(f->BitBtn1);
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::texts(), QStringList{"Can not save!"});
    EXPECT_EQ(LastStatusMessage(), QString());
}

}  // namespace sheetinput_tests
