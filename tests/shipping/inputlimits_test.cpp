// What the shipping advice form takes from the keyboard: line figures within
// their declared ranges (refused by the column's title, the line unchanged)
// and header texts within their columns (refused whole, never cut).
#include "tests/shipping/shipfixture.h"

#include "shipping/advice/Tfrmshpadvice1.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <iostream>

namespace inputlimits_tests {
using namespace shiptest;

class AdviceInput : public ShipTest {};

TEST_F(AdviceInput, LineFiguresOutOfRangeAndHeaderTextsTooLongAreRefused)
{
    manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 100, 10, 50}, {"R2", 100, 90, 9, 45}});
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'A1', 2024, 5, 1)");
    run("execute procedure sp_kesto_genshpadvice('SL', 'A1', 1, 1)");
    Tfrmshpadvice1* a = OpenShippingAdvice("SL", "A1");
    ASSERT_TRUE(a);
    UiTestUtil::flushEvents();
    // Reads the first line back from the database, not from the grid, so a value that was refused
    // on screen but still written would show up as a difference.
    const auto line = [this] {
        const QString row = QStringLiteral(" from tbl_kesto_shpadvice2 where sseq = 1");
        return QStringLiteral("%1/%2/%3")
            .arg(value("select box" + row).toDouble())
            .arg(value("select t4qty" + row).toInt())
            .arg(value("select uprc55" + row).toDouble());
    };
    const QString before = line();
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
    };
    // Two figures lie above their upper limit and one below zero. The expected messages name the
    // column by its title on screen, not by its field name.
    const Case cases[] = {
        {"box", "99999999999", "# of Carton must be a number from 0 to 999999."},
        {"t4qty", "-5", "Actual Shipped Qty must be a whole number from 0 to 9999999."},
        {"uprc55", "99999999999", "Unit Price must be a number from 0 to 999999."},
    };
    std::cout << "| column | typed | message | stored (box/qty/price) |\n|---|---|---|---|\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Emptied for each case, so the count of one below proves that this entry alone raised a
        // single message.
        MessageService::clear();
        type(a, a->DBGridEh1, 0, QString::fromLatin1(c.field), QString::fromLatin1(c.typed));
        ASSERT_EQ(MessageService::count(), 1);
        EXPECT_EQ(MessageService::last().text, QString::fromLatin1(c.message));
        // Escape drops the refused text from the cell editor, so the Save that follows must leave
        // the stored line as it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        click(a, "BitBtn1");
        EXPECT_EQ(line(), before);
        std::cout << "| " << c.field << " | " << c.typed << " | " << c.message << " | " << line().toStdString() << " |\n";
    }

    // Header texts: a declaration number over its 50 characters and a notepad
    // over its 1000 are refused whole; what fits is saved as typed.
    QApplication::setActiveWindow(a);
    ClearTypingRefusal();
    QTest::mouseClick(a->Edit2, Qt::LeftButton);
    // Typing sends one character at a time: the first 50 are accepted and only the 51st is
    // refused, so 50 remain in the box.
    QTest::keyClicks(a->Edit2, QString(51, QLatin1Char('D')));
    EXPECT_EQ(LastTypingRefusal(), "Customs Declaration # holds at most 50 characters.");
    EXPECT_EQ(a->Edit2->text(), QString(50, QLatin1Char('D')));
    // A paste arrives as one insertion. With 1001 characters it is refused as a whole and the memo
    // stays empty, unlike the typed text above, which keeps the part that came before the limit.
    QApplication::clipboard()->setText(QString(1001, QLatin1Char('n')));
    ClearTypingRefusal();
    QTest::mouseClick(a->Memo1->viewport(), Qt::LeftButton);
    QTest::keyClick(a->Memo1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(LastTypingRefusal().endsWith("holds at most 1000 characters.")) << LastTypingRefusal().toStdString();
    EXPECT_EQ(a->Memo1->toPlainText(), QString());
    MessageService::clear();
    click(a, "BitBtn1");
    // The refusals are not messages of the save: it passes quietly and stores the 50 accepted
    // characters.
    EXPECT_EQ(MessageService::texts(), QStringList());
    EXPECT_EQ(value("select declaration_no from tbl_kesto_shpadvice1").toString(), QString(50, QLatin1Char('D')));
}

}  // namespace inputlimits_tests
