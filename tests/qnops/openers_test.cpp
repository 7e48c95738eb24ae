// The forms other families open before they are built: every area's awaited
// forms listed; their openers say "not built yet"; opening an id outside the
// list is a fault the test programs catch.
#include "tests/common/uitest.h"
#include "platform/ui/awaitedforms.h"

#include "app/appforms.h"
#include "board/boardforms.h"
#include "board/cellbuttons/ledger.h"
#include "masterdata/ewsgai/ewsgaiopen.h"
#include "masterdata/masterdataforms.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "transit/transitforms.h"

#include <gtest/gtest.h>
#include <iostream>
#include <stdexcept>

namespace {

class AwaitedFormsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
        registerBoardForms();
        registerTransitForms();
    }
};

TEST_F(AwaitedFormsTest, ListedAndNotBuiltYet)
{
    const QStringList awaited = AwaitedForms::list();
    std::cout << "Awaited forms (" << awaited.size() << "):\n";
    for (const QString& a : awaited) std::cout << "  " << a.toStdString() << "\n";
    // An awaited form that registers leaves the list.
    for (const QString& a : awaited) EXPECT_FALSE(FormRegistry::has(a.section(QStringLiteral(": "), 0, 0))) << a.toStdString();
    for (const char* id : {"Tfrmzktd", "Tfrmflag", "TfrmEWSGAI_Detail"})
        EXPECT_TRUE(std::any_of(awaited.begin(), awaited.end(), [id](const QString& a) { return a.startsWith(QString(id) + ":"); }))
            << id;
    for (const char* built : {"Tfrmexchange:", "Tfrmlwosum1:", "Tfrmflow2report1:", "TfrmdailyT2:"})
        EXPECT_FALSE(std::any_of(awaited.begin(), awaited.end(), [built](const QString& a) { return a.startsWith(built); }))
            << built;

    // Declared openers of forms not built yet say so, and open nothing.
    struct Case {
        const char* text;
        std::function<TForm*()> open;
    };
    const Case cases[] = {
        {"EWs GAI detail - not built yet", [] { return OpenEwsGaiDetail(QDateTime::currentDateTime(), "3A"); }},
    };
    for (const Case& c : cases) {
        MessageService::clear();
        EXPECT_EQ(c.open(), nullptr);
        EXPECT_EQ(MessageService::last().text, c.text);
    }
    MessageService::clear();
    EXPECT_FALSE(AwaitedForms::built("Tfrmzktd"));
    EXPECT_EQ(MessageService::last().text, "QN ledger - not built yet");
}

TEST_F(AwaitedFormsTest, UnknownIdsAreFaults)
{
    for (const char* id : {"TfrmNoSuchForm", "Tfrmzkdt"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(FormRegistry::open(id), std::logic_error);
        EXPECT_THROW(FormRegistry::built(id, "x"), std::logic_error);
        EXPECT_THROW(AwaitedForms::built(id), std::logic_error);
    }
    // Registered and awaited ids are not.
    EXPECT_NO_THROW(FormRegistry::built("Tfrmzktd", "QN ledger"));
    EXPECT_TRUE(FormRegistry::has("Tfrmxgsl"));
}

} // namespace
