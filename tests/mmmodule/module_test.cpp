// The MM module: what opening it sets, its master boxes, and every button
// clicked as a user clicks it, with what the opened form received.
#include "tests/mmmodule/mmfixture.h"

#include "platform/data/clientdataset.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

namespace mmtest {
namespace {

// Keeps order and duplicates, so comparing two lists also catches a changed order or an item added
// twice.
QStringList comboItems(const QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items;
}

// The first half checks a newly opened module, the second half opens it again after changes by
// hand. Team, customer and dates return to their presets, while the report boxes keep what the
// user set.
TEST_F(MmTest, OpeningTicksEveryReportAndSetsTheCriteria)
{
    Tfrmoamodule* f = openModule();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Module for MM");
    EXPECT_EQ(f->formStyle(), FormStyle::MDIChild);
    EXPECT_TRUE(f->isMaximized());
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(f->reportBox(n)->isChecked()) << n;
    EXPECT_TRUE(formCtl<QCheckBox>(f, "CheckBox1")->isChecked());
    EXPECT_TRUE(formCtl<QCheckBox>(f, "CheckBox2")->isChecked());
    EXPECT_EQ(f->factory(), "SL");
    EXPECT_EQ(f->team(), "C");
    EXPECT_EQ(f->customer(), "RAZI");
    const QDate twoDaysAgo = QDate::currentDate().addDays(-2);
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), twoDaysAgo);
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), twoDaysAgo);
    EXPECT_EQ(f->custStyle(), "");
    // the customer codes of the ERP sales-order copy, each once, as the server returns them
    ClientDataSet codes(nullptr, QStringLiteral("codes"));
    // The customer code is the first four characters of j_no. The statement has no order by and
    // the lists are compared in order, so the module's list has to come in the same order as this
    // query returns it.
    codes.OpenWith(QStringLiteral("select distinct substr(j_no,1,4) as cust from tbl_erpsop"));
    QStringList expected;
    for (codes.First(); !codes.Eof(); codes.Next()) expected << codes.FieldByName(QStringLiteral("cust"))->AsString();
    EXPECT_EQ(f->customers(), expected);
    EXPECT_TRUE(f->customers().contains("RAZI"));
    // the order-summary group is built hidden
    EXPECT_FALSE(formCtl<QGroupBox>(f, "GroupBox3")->isVisible());
    EXPECT_TRUE(formCtl<QGroupBox>(f, "GroupBox4")->isVisible());

    // Opening it again on the open form sets the criteria again, nothing else.
    formCtl<QComboBox>(f, "ComboBox2")->setEditText("A");
    // Values other than the presets, so that the second opening has something to put back.
    formCtl<QComboBox>(f, "ComboBox3")->setEditText("DADU");
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(QDate(2030, 1, 2));
    clickBox(f->reportBox(2));
    // The same pointer shows that the open form is reused and no second one is made.
    EXPECT_EQ(openModule(), f);
    EXPECT_EQ(f->team(), "C");
    EXPECT_EQ(f->customer(), "RAZI");
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), twoDaysAgo);
    // Box 2 stays cleared: ticking all boxes belongs to the making of the form, not to each
    // opening.
    EXPECT_FALSE(f->reportBox(2)->isChecked());
    // The list is neither doubled nor extended by the second opening.
    EXPECT_EQ(f->customers(), expected);
}

// A master box copies its state into its set; the set's boxes stay free and
// the master box does not follow them.
TEST_F(MmTest, MasterBoxesSetTheirReports)
{
    struct Case {
        const char* master;
        QList<int> own, others;
    };
    // The two sets share no box and together cover all sixteen: five under CheckBox1, eleven under
    // CheckBox2.
    const Case cases[] = {
        {"CheckBox1", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"CheckBox2", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        Tfrmoamodule* f = openModule();
        QCheckBox* master = formCtl<QCheckBox>(f, c.master);
        // one box of the set cleared and ticked again by hand
        clickBox(f->reportBox(c.own.first()));
        // Two clicks leave the box ticked as before, so the master box still starts from a fully
        // ticked set.
        clickBox(f->reportBox(c.own.first()));
        clickBox(master);
        EXPECT_FALSE(master->isChecked());
        for (int n : c.own) EXPECT_FALSE(f->reportBox(n)->isChecked()) << n;
        // The set of the other master box must not change.
        for (int n : c.others) EXPECT_TRUE(f->reportBox(n)->isChecked()) << n;
        // One box is ticked by hand while the master is off. The next click on the master must
        // leave it ticked, which shows that the state is copied and not each box toggled.
        clickBox(f->reportBox(c.own.last()));
        EXPECT_TRUE(f->reportBox(c.own.last()) ->isChecked());
        EXPECT_FALSE(master->isChecked());
        clickBox(master);
        for (int n : c.own) EXPECT_TRUE(f->reportBox(n)->isChecked()) << n;
        // Clearing a single box leaves the master ticked, the reverse of the case above.
        clickBox(f->reportBox(c.own.first()));
        EXPECT_TRUE(master->isChecked());
        // The first box of the set is still cleared, and opening the module on an open form would
        // keep it so. Closing gives the next case a new form with all boxes ticked.
        f->Close();
        settle();
    }
}

// Each button opens its form with the module's criteria, through the form's
// own opener.
TEST_F(MmTest, ButtonsOpenTheirFormsWithTheirPresets)
{
    const QDate today = QDate::currentDate();
    // The check receives the module and the opened form, so it can compare their criteria
    // directly. An empty check means that it is enough for the form to open without a message.
    struct Case {
        const char* button;
        const char* form;   // "" for none
        std::function<void(Tfrmoamodule&, TForm&)> check;
    };
    // BitBtn1 and BitBtn2 open the same form but show different pages: TabSheet2 with the
    // cust_exfty rows for the first, TabSheet1 with the sorted cust_sku rows for the second. The
    // page not asked for is hidden, and only the query of the shown page is checked.
    const Case cases[] = {
        {"BitBtn1", "Tfrmcustomer",
         [](Tfrmoamodule&, TForm& t) {
             auto* pages = formCtl<QTabWidget>(&t, "PageControl1");
             EXPECT_TRUE(pages->isTabVisible(pages->indexOf(formCtl<QWidget>(&t, "TabSheet2"))));
             EXPECT_FALSE(pages->isTabVisible(pages->indexOf(formCtl<QWidget>(&t, "TabSheet1"))));
             EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet2");
             auto* q = t.findChild<ClientDataSet*>("Query2");
             EXPECT_EQ(q->CommandText, "select * from cust_exfty");
             EXPECT_TRUE(q->Active());
             EXPECT_TRUE(t.isMaximized());
             EXPECT_TRUE(t.Caption().endsWith(" - Test"));
         }},
        {"BitBtn2", "Tfrmcustomer",
         [](Tfrmoamodule&, TForm& t) {
             auto* pages = formCtl<QTabWidget>(&t, "PageControl1");
             EXPECT_FALSE(pages->isTabVisible(pages->indexOf(formCtl<QWidget>(&t, "TabSheet2"))));
             EXPECT_TRUE(pages->isTabVisible(pages->indexOf(formCtl<QWidget>(&t, "TabSheet1"))));
             EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet1");
             auto* q = t.findChild<ClientDataSet*>("Query1");
             EXPECT_EQ(q->CommandText, "select * from cust_sku order by cust,ptyp,lst2,pcol,fits,sizs");
             EXPECT_TRUE(q->Active());
             EXPECT_EQ(t.Caption().count(" - Test"), 1);
         }},
        {"BitBtn3", "Tfrmoaprojection",
         [today](Tfrmoamodule&, TForm& t) {
             // The plant is the module's own factory preset, "SL"; the year does not come from its
             // date boxes, which hold 2030 here.
             EXPECT_EQ(formCtl<QComboBox>(&t, "ComboBox1")->currentText(), "SL");
             EXPECT_EQ(formCtl<SpinEdit>(&t, "SpinEdit1")->value(), today.year());
         }},
        {"BitBtn4", "Tfrmcustenq", {}},
        {"BitBtn5", "Tfrmnewcap_com", {}},
        {"BitBtn9", "TfrmRWO",
         [](Tfrmoamodule&, TForm& t) {
             EXPECT_TRUE(t.isMaximized());
             EXPECT_FALSE(t.Caption().endsWith(" - Test"));
         }},
        {"BitBtn10", "Tfrmoareport2",
         [](Tfrmoamodule& m, TForm& t) {
             EXPECT_EQ(t.Caption(), "WIP Style Image && Color Plate Illustration - Workshop");
             // The expected date is read from the module, where the loop below has set 4 March
             // 2030.
             EXPECT_EQ(formCtl<DateEdit>(&t, "DateEdit1")->Date(), formCtl<DateEdit>(&m, "DateEdit1")->Date());
         }},
        {"BitBtn11", "Tfrmoareport1",
         [](Tfrmoamodule& m, TForm& t) {
             EXPECT_EQ(t.Caption(), "Delivery Dashboard (On-time/Lock Diff ) plus Kesto information - Workshop");
             // The page must offer the module's customers in the same order.
             EXPECT_EQ(comboItems(formCtl<QComboBox>(&t, "ComboBox3")), m.customers());
             EXPECT_EQ(formCtl<DateEdit>(&t, "DateEdit1")->Date(), QDate(2030, 3, 4));
             EXPECT_EQ(formCtl<DateEdit>(&t, "DateEdit2")->Date(), QDate(2030, 3, 9));
             EXPECT_EQ(formCtl<QLineEdit>(&t, "Edit1")->text(), "ST-9");
         }},
        {"BitBtn13", "Tfrmkesto",
         [](Tfrmoamodule&, TForm& t) {
             EXPECT_TRUE(t.isMaximized());
             EXPECT_TRUE(t.Caption().endsWith(" - Test"));
         }},
        {"BitBtn14", "Tfrmkestopast",
         [today](Tfrmoamodule&, TForm& t) {
             EXPECT_EQ(formCtl<QComboBox>(&t, "ComboBox1")->currentText(), "SL");
             EXPECT_EQ(formCtl<QComboBox>(&t, "ComboBox2")->currentText(), "CUST BY CUST");
             EXPECT_EQ(formCtl<QSpinBox>(&t, "SpinEdit1")->value(), today.year());
             EXPECT_EQ(formCtl<QSpinBox>(&t, "SpinEdit3")->value(), today.year());
             // QDate::weekNumber() counts ISO weeks, which differ from the plant calendar of the
             // main window: 1 January 2027 is week 53 here and week 1 there.
             EXPECT_EQ(formCtl<QSpinBox>(&t, "SpinEdit2")->value(), today.weekNumber());
             EXPECT_EQ(formCtl<QSpinBox>(&t, "SpinEdit4")->value(), today.weekNumber());
         }},
        {"BitBtn15", "Tfrmselkesto", {}},
        {"BitBtn16", "Tfrmftycalendar", [](Tfrmoamodule&, TForm& t) { EXPECT_TRUE(t.isMaximized()); }},
        {"BitBtn17", "Tfrmglossary",
         [](Tfrmoamodule&, TForm& t) {
             auto* q = t.findChild<ClientDataSet*>("Query1");
             EXPECT_EQ(q->CommandText, "select * from tbl_glossary");
             EXPECT_TRUE(q->Active());
         }},
        {"BitBtn18", "Tfrmaqlflow", {}},
        {"BitBtn12", "",
         [](Tfrmoamodule&, TForm&) {
             // This button opens no form; its message is the whole result.
             EXPECT_EQ(MessageService::texts(), QStringList{"Under developing!"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tfrmoamodule* m = openModule();
        // Set after openModule(), because opening puts both dates back to two days ago.
        formCtl<DateEdit>(m, "DateEdit1")->setDate2(QDate(2030, 3, 4));
        formCtl<DateEdit>(m, "DateEdit2")->setDate2(QDate(2030, 3, 9));
        QTest::keyClicks(formCtl<QLineEdit>(m, "Edit1"), "st-9");   // typed in capitals
        // Drops messages from opening the module, so whatever is found later was caused by the
        // button.
        MessageService::clear();
        QPushButton* b = formCtl<QPushButton>(m, c.button);
        // The mouse click below needs a button that is on screen.
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
        if (*c.form) {
            TForm* t = FormRegistry::current(QString::fromLatin1(c.form));
            // Stops before a null form is used, and prints the messages that may tell why it did
            // not open.
            ASSERT_NE(t, nullptr) << MessageService::texts().join('|').toStdString();
            EXPECT_TRUE(t->frame()->isVisible());
            if (c.check) c.check(*m, *t);
            EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join('|').toStdString();
        } else {
            // There is no opened form to pass, so the module stands in for both arguments.
            c.check(*m, *m);
        }
        // Closed after each button, as two cases share Tfrmcustomer and each must meet a newly
        // opened form.
        UiTestUtil::closeAllForms();
        settle();
    }
}

// On a form that is already open a button sets its presets again.
TEST_F(MmTest, ButtonsOnFormsAlreadyOpen)
{
    // The forms stay open between clicks here, unlike in the test above, so each second click has
    // to find the existing form and set it anew.
    Tfrmoamodule* m = openModule();
    auto click = [m](const char* button) {
        QTest::mouseClick(formCtl<QPushButton>(m, button), Qt::LeftButton);
        settle();
    };
    // Opens the form on TabSheet1, so the following click on BitBtn1 has to swap the visible page.
    click("BitBtn2");
    TForm* profile = FormRegistry::current("Tfrmcustomer");
    ASSERT_NE(profile, nullptr);
    click("BitBtn1");
    EXPECT_EQ(FormRegistry::current("Tfrmcustomer"), profile);
    auto* pages = formCtl<QTabWidget>(profile, "PageControl1");
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(formCtl<QWidget>(profile, "TabSheet2"))));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(formCtl<QWidget>(profile, "TabSheet1"))));
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet2");
    // A suffix added at every opening would be there twice by now.
    EXPECT_EQ(profile->Caption().count(" - Test"), 1);

    click("BitBtn3");
    TForm* projection = FormRegistry::current("Tfrmoaprojection");
    ASSERT_NE(projection, nullptr);
    // Plant and year are moved off their presets, "KB" and 2001, so that the second click must
    // visibly restore them.
    formCtl<QComboBox>(projection, "ComboBox1")->setEditText("KB");
    formCtl<SpinEdit>(projection, "SpinEdit1")->setValue(2001);
    click("BitBtn3");
    // Still the same form, so the values below were reset and do not come from a new one.
    EXPECT_EQ(FormRegistry::current("Tfrmoaprojection"), projection);
    EXPECT_EQ(formCtl<QComboBox>(projection, "ComboBox1")->currentText(), "SL");
    EXPECT_EQ(formCtl<SpinEdit>(projection, "SpinEdit1")->value(), QDate::currentDate().year());
}

// The dashboard page keeps its copy of the customer list; Exit closes the module.
TEST_F(MmTest, DashboardListIsACopyAndExitCloses)
{
    Tfrmoamodule* m = openModule();
    // Taken before the module's list is changed below, as the page is compared with this earlier
    // state.
    const QStringList before = m->customers();
    QTest::mouseClick(formCtl<QPushButton>(m, "BitBtn11"), Qt::LeftButton);
    settle();
    TForm* page = FormRegistry::current("Tfrmoareport1");
    ASSERT_NE(page, nullptr);
    // If the page shared the module's list, the new item "ZZZZ" would appear there too.
    formCtl<QComboBox>(m, "ComboBox3")->addItem("ZZZZ");
    EXPECT_EQ(comboItems(formCtl<QComboBox>(page, "ComboBox3")), before);
    QTest::mouseClick(formCtl<QPushButton>(m, "BitBtn20"), Qt::LeftButton);
    settle();
    EXPECT_EQ(FormRegistry::current("Tfrmoamodule"), nullptr);
    // The global pointer must be cleared along with the registry entry, or it would point to a
    // closed form.
    EXPECT_FALSE(frmoamodule);
}

// The hidden order-summary buttons open their forms all the same.
TEST_F(MmTest, HiddenOrderSummaryButtons)
{
    // The buttons sit on a form that is open and shown; they alone are out of sight.
    Tfrmoamodule* m = openModule();
    const struct {
        const char* button;
        const char* form;
    } cases[] = {{"BitBtn6", "Tfrmpjc1"}, {"BitBtn7", "Tfrmordersummary"}, {"BitBtn8", "Tfrmordersummary2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton* b = formCtl<QPushButton>(m, c.button);
        EXPECT_FALSE(b->isVisible());
        // A simulated mouse click needs a visible widget, while click() triggers the button
        // directly even when it is hidden.
        b->click();
        settle();
        EXPECT_NE(FormRegistry::current(QString::fromLatin1(c.form)), nullptr) << MessageService::texts().join('|').toStdString();
    }
    // The forms from the loop are still open, so the last one can be asked for its customer, which
    // is the module's preset.
    EXPECT_EQ(formCtl<QComboBox>(FormRegistry::current("Tfrmordersummary2"), "ComboBox3")->currentText(), "RAZI");
}

} // namespace
} // namespace mmtest
