// Each hidden order form opens from its main-window item or tool button,
// which stays hidden, at its place and size, and closes again.
#include "tests/orderforms/orderfixture.h"

#include <QMdiSubWindow>

namespace orderformstest {

// Signs on once, then for each case triggers a hidden main-window action, compares the class, MDI
// style and frame of the form that opens, and closes it. Several items share a form class and
// openItem finds the form by class in FormRegistry, so each pass has to end with that class gone
// from the registry.
TEST_F(OrderFormsTest, EveryHiddenItemOpensItsFormAndStaysHidden)
{
    struct Case {
        const char* item;
        const char* form;
        int width, height;   // 0: maximised
    };
    const Case cases[] = {
        {"N2", "Tfrmsopinfo", 737, 469},   {"tbn1", "Tfrmsopinfo", 737, 469}, {"N5", "Tfrmitemlist", 641, 493},
        {"N18", "Tfrmwl1item", 417, 348},  {"N19", "Tfrmpsitem", 417, 348},   {"N20", "Tfrmpbitem", 417, 348},
        {"N16", "Tfrmmatmatch", 0, 0},     {"N9", "Tfrmmatch", 0, 0},         {"tbn6", "Tfrmmatch", 0, 0},
        {"N8", "Tfrmselection", 385, 340}, {"tbn17", "Tfrmselection", 385, 340}, {"N21", "Tfrmchcx", 0, 0},
    };
    signOn("admin", "admin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* a = w->action(QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isVisible());
        // Cast to the base TForm, so one call serves each form class; the exact class is compared
        // by name below.
        TForm* f = openItem<TForm>(c.item);
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->metaObject()->className(), c.form);
        EXPECT_EQ(f->formStyle(), FormStyle::MDIChild);
        if (c.width == 0) {
            EXPECT_TRUE(f->isMaximized());
        } else {
            EXPECT_FALSE(f->isMaximized());
            EXPECT_EQ(f->frame()->geometry(), QRect(0, 0, c.width, c.height));
        }
        f->Close();
        flush();
        // N2 and tbn1 both open Tfrmsopinfo: a form left over from N2 could pass for the one tbn1
        // should open.
        EXPECT_EQ(FormRegistry::current(QString::fromLatin1(c.form)), nullptr);
    }
}

} // namespace orderformstest
