// What the air-freight request takes from the keyboard: nothing before
// "Application" makes its row (the inputs wait for it), texts within their
// columns, figures within their declared ranges, and a missing reason asked
// for by the caption of its box.
#include "tests/airfreight/airfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <iostream>

namespace airinput_tests {
using namespace airtest;

class AirInput : public AirFormTest {};

TEST_F(AirInput, InputsWaitForApplicationAndBadInputIsRefusedByCaption)
{
    ASSERT_TRUE(openRequest());
    ASSERT_EQ(r->BitBtn1->text(), QStringLiteral("Application"));
    // No request yet: typing would have nowhere to go.
    for (const char* f : {"FORWARDERNAME", "MAWB", "RCODE", "ACTVOLWEIGHT"}) EXPECT_FALSE(edit(f)->isEnabled()) << f;
    auto* memo = r->findChild<QPlainTextEdit*>("DBMemo1");
    ASSERT_TRUE(memo);
    EXPECT_FALSE(memo->isEnabled());
    press("BitBtn1");
    for (const char* f : {"FORWARDERNAME", "MAWB", "RCODE", "ACTVOLWEIGHT"}) EXPECT_TRUE(edit(f)->isEnabled()) << f;
    EXPECT_TRUE(memo->isEnabled());

    // Bad input per box: the message by the box's caption, the value kept.
    struct Case {
        const char* field;
        QString typed;
        QString message;
        QString after;   // shown once Esc dropped what was refused
    };
    const Case cases[] = {
        {"ACTVOLWEIGHT", "99999999999", "Actual Volumn Weight(kg) must be a number from 0 to 9999999.", ""},
        {"ESTTTLFRTCOST", "-5", "Estimated freight cost(HK$) must be a number from 0 to 99999999.", ""},
        {"PER_HEADOFFICE", "150", "Head Office must be a number from 0 to 100.", "0.00"},
        // The 21st character is kept out; the 20 before it are taken.
        {"MAWB", QString(21, QLatin1Char('7')), "MAWB# holds at most 20 characters.", QString(20, QLatin1Char('7'))},
    };
    std::cout << "| box | typed | message | shown after |\n|---|---|---|---|\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        MessageService::clear();
        ClearTypingRefusal();
        type(c.field, c.typed);
        const QString message = MessageService::count() > 0 ? MessageService::last().text : LastTypingRefusal();
        EXPECT_EQ(message, c.message);
        // A refused figure stays typed for mending; Esc brings the value back.
        QTest::keyClick(edit(c.field), Qt::Key_Escape);
        UiTestUtil::flushEvents();
        EXPECT_EQ(shown(c.field), c.after);
        std::cout << "| " << c.field << " | " << c.typed.toStdString() << " | " << message.toStdString() << " | "
                  << shown(c.field).toStdString() << " |\n";
    }
    // The reason memo holds at most its 1000 characters: a longer paste is refused whole.
    QApplication::clipboard()->setText(QString(1001, QLatin1Char('x')));
    ClearTypingRefusal();
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), QString());
    EXPECT_TRUE(LastTypingRefusal().endsWith("holds at most 1000 characters.")) << LastTypingRefusal().toStdString();

    // Saved without a reason: asked for by the reason box's caption; nothing stored.
    MessageService::clear();
    press("BitBtn2");
    ASSERT_FALSE(MessageService::texts().isEmpty());
    EXPECT_EQ(MessageService::texts().constFirst(), "Enter the Reason.");
    EXPECT_EQ(num("select count(*) from tbl_kesto_shmchgreason"), 0);
}

}  // namespace airinput_tests
