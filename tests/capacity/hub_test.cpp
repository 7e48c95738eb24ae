// The capacity-planning hub and its launchers: the button columns, the usage
// log, and what each button opens with what it sets.
#include "tests/capacity/hub_fixture.h"

#include "capacity/hub/Tfrmnewcap.h"
#include "capacity/hub/Tfrmnewcap_cpsettings.h"
#include "capacity/hub/Tfrmnewcap_fcbal.h"
#include "capacity/hub/Tfrmnewcap_fcsetup.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <iostream>

namespace caphubtest {

namespace {
// The buttons a user sees, top to bottom, as "name: caption shown".
QStringList visibleColumn(QWidget* form)
{
    // isVisibleTo asks whether the button would show once the form does, so the answer depends on
    // the button and the parents between it and the form, not on whether the form itself is on
    // screen.
    QList<QPushButton*> shown;
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->isVisibleTo(form))
            shown << b;
    // findChildren follows the object tree, not the layout, so the order comes from the height.
    // mapTo turns the position into form coordinates, which keeps buttons in different panels
    // comparable. Two buttons at the same height would come out in no fixed order.
    std::sort(shown.begin(), shown.end(),
              [form](QPushButton* a, QPushButton* b) { return a->mapTo(form, QPoint()).y() < b->mapTo(form, QPoint()).y(); });
    QStringList out;
    // A button caption writes a literal ampersand as a double one, since a single one marks the
    // shortcut letter. "Projection && Orders" is thus listed as "Projection & Orders", as the user
    // reads it.
    for (QPushButton* b : shown)
        out << b->objectName() + QStringLiteral(": ") + QString(b->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    return out;
}
QStringList hiddenSet(QWidget* form)
{
    // The hidden buttons are ordered by name as text, not by number: "BitBtn11" comes before
    // "BitBtn2". The expected lists have to be written in that same order, with the disabled mark
    // as part of the text.
    QStringList out;
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (!b->isVisibleTo(form))
            out << b->objectName() + (b->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    out.sort();
    return out;
}
} // namespace

// The visible column in its order and the hidden set, of the hub and of each launcher.
TEST_F(HubTest, ButtonTablesMatchTheHubAndItsLaunchers)
{
    TForm* hub = OpenCapacityPlanningHub();
    ASSERT_TRUE(hub);
    flush();
    // The tests run in test mode: the mark follows the caption.
    EXPECT_EQ(hub->Caption(), "Capacity Planning - Application - Test");
    // The visible lists run from top to bottom and the hidden ones in text order. Both are
    // compared whole, so a button added, moved, renamed or shown by mistake fails its row.
    const struct {
        const char* id;
        QStringList visible, hidden;
    } cases[] = {
        {"Tfrmnewcap",
         {"BitBtn13: CP - Capacity Setup", "BitBtn9: CP - Sales Projection & Orders Fill up", "BitBtn21: CP - Action logs",
          "BitBtn15: CP - Reports preview & print", "BitBtn10: Exit"},
         {"BitBtn1", "BitBtn11", "BitBtn12", "BitBtn14", "BitBtn16", "BitBtn17", "BitBtn18", "BitBtn19", "BitBtn2",
          "BitBtn20", "BitBtn22", "BitBtn23", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8"}},
        {"Tfrmnewcap_cpsettings",
         {"BitBtn16: Capture Factory Past Performance Data", "BitBtn18: Factory Calendar on Weekly Working Time",
          "BitBtn19: Capture Customer Profile Key Data", "BitBtn17: Capture Line Profile Key Data",
          "BitBtn7: HDL - Control and Maintain", "BitBtn2: CP Standard Ahead Days - Customer dependent", "BitBtn6: Exit"},
         {"BitBtn1", "BitBtn20", "BitBtn3", "BitBtn4", "BitBtn5"}},
        {"Tfrmnewcap_fcbal",
         {"BitBtn1: Resources Setup (@month)", "BitBtn3: Setup adjustment, if necessary", "BitBtn5: Setup confirmation",
          "BitBtn9: Exit"},
         {"BitBtn2", "BitBtn4", "BitBtn6", "BitBtn7", "BitBtn8 (disabled)"}},
        {"Tfrmnewcap_fcsetup", {"BitBtn2: Monthly Setup", "BitBtn1: Sub-contracting", "BitBtn3: Exit"}, {}},
    };
    // The launchers from the hub's buttons (the hidden ones as their handlers run).
    click(hub, "BitBtn13");
    // BitBtn22 and BitBtn4 are in the hub's hidden list above, yet their handlers still have to
    // work. All three clicks come before the loop, which expects the launchers to be open already.
    click(hub, "BitBtn22");
    click(hub, "BitBtn4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TForm* f = FormRegistry::current(QString::fromLatin1(c.id));
        // The registry is asked by id because the clicks return no form. The assertion ends the
        // test here, before a null form could be used below.
        ASSERT_TRUE(f && f->isVisible());
        const QStringList visible = visibleColumn(f);
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(hiddenSet(f), c.hidden);
        // The tables also go to standard output, so a run leaves a readable list of the buttons
        // even when every comparison passes.
        std::cout << "[ " << c.id << " \"" << f->Caption().toStdString() << "\" ]\n";
        for (const QString& line : visible)
            std::cout << "    shown  " << line.toStdString() << "\n";
        for (const QString& line : hiddenSet(f))
            std::cout << "    hidden " << line.toStdString() << "\n";
    }
    // These captions are compared whole, letter for letter. They carry no test mark, unlike the
    // hub's caption above.
    EXPECT_EQ(FormRegistry::current("Tfrmnewcap_fcbal")->Caption(), "CP - Capcity Setup (based on T3 dd)");
    EXPECT_EQ(FormRegistry::current("Tfrmnewcap_cpsettings")->Caption(), "Capacity Planning - Default Setup");
    EXPECT_EQ(FormRegistry::current("Tfrmnewcap_fcsetup")->Caption(), "Capacity Planning - Create");
    // Exit closes each.
    click(FormRegistry::current("Tfrmnewcap_fcsetup"), "BitBtn3");
    // A null from the registry means the form is gone from it, which a window that was merely
    // hidden would not prove.
    EXPECT_EQ(FormRegistry::current("Tfrmnewcap_fcsetup"), nullptr);
    click(hub, "BitBtn10");
    EXPECT_EQ(FormRegistry::current("Tfrmnewcap"), nullptr);
}

// The hub's line of the session: highest line + 1 (2 without lines), the
// authority record, and the end stamp when it closes.
TEST_F(HubTest, UsageLogLineIsTheNextOfTheSessionAndStampedOnClose)
{
    const struct {
        int session, highest, expected;
    } cases[] = {{701, 0, 2}, {702, 7, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        // With a highest line of 0 the loop body never runs, which leaves session 701 without any
        // line. The lines inserted here have no end stamp, which the last check of the case relies
        // on.
        for (int d = 1; d <= c.highest; ++d)
            run("insert into tbl_logging (seq, dseq, usr, strdt) values (:x1, :x2, 'CAPUSER', current_timestamp)",
                {c.session, d});
        // The session has to be set before the hub opens, because the line number is already taken
        // when dseq() is read right after opening.
        CurrentSession().usageSession = c.session;
        // The authority rows are not tied to a session, so the second case still finds those of
        // the first. The test therefore compares the count before and after opening and expects
        // exactly one more.
        const QString authorityRows = QStringLiteral("select count(*) from sysuseinfo where menuid = "
                                                     "'Talvex - Capacity Planning (New)' and userid = 'CAPUSER'");
        const int authority = scalarMaker(authorityRows).toInt();
        auto* hub = dynamic_cast<Tfrmnewcap*>(OpenCapacityPlanningHub());
        ASSERT_TRUE(hub);
        EXPECT_EQ(hub->dseq(), c.expected);
        // While the hub is open its line exists exactly once and has no end stamp. The same line
        // is looked up again after Exit, then with the stamp set.
        EXPECT_EQ(value("select count(*) from tbl_logging where seq = :x1 and dseq = :x2 and enddt is null",
                        {c.session, c.expected}).toInt(), 1);
        EXPECT_EQ(scalarMaker(authorityRows).toInt(), authority + 1);
        // After this click only the database is read. The hub pointer must not be used again, as
        // the form has been closed.
        click(hub, "BitBtn10");
        EXPECT_EQ(value("select count(*) from tbl_logging where seq = :x1 and dseq = :x2 and enddt is not null",
                        {c.session, c.expected}).toInt(), 1);
        // Only its own line is stamped.
        EXPECT_EQ(value("select count(*) from tbl_logging where seq = :x1 and enddt is not null", {c.session}).toInt(), 1);
    }
}

// Every hidden hub button and the pop-up items open their form with what
// they set; the years and months are today's.
TEST_F(HubTest, HiddenButtonsAndPopupOpenTheirFormsSetUp)
{
    const int year = QDate::currentDate().year(), month = QDate::currentDate().month();
    // The ids are registered before any click, so each button opens a TargetStandIn in place of
    // the real form. The values checked below are then the ones the opener set, without the real
    // form's own logic.
    for (const char* id : {"Tfrmftydefault", "Tfrmftygsd", "Tfrmsosplit", "Tfrmsot3", "Tfrmcustenq", "Tfrmnewcap_com",
                           "Tfrmnewcap_simpleversion", "Tfrmnewcap_newformats", "Tfrmnewcap_ftyelements",
                           "Tfrmnewcap_ftysimulation", "Tfrmnewcap_budget", "Tfrmnewcap_wf", "Tfrmnewcap_sales",
                           "Tfrmnewcap_reports", "Tfrmcap_wowithoutsah", "TfrmCAP_SAHEnquery"})
        standIn(id);
    TForm* hub = OpenCapacityPlanningHub();
    ASSERT_TRUE(hub);
    // An empty check means that opening the form without a message is all that is expected. The
    // lambdas hold year and month by reference, so the table must not outlive this test.
    const struct {
        const char* button;
        const char* id;
        std::function<void(TargetStandIn&)> check;
    } cases[] = {
        {"BitBtn8", "Tfrmftydefault", [&](TargetStandIn& f) {
             EXPECT_EQ(f.combo("ComboBox1"), "SL");
             EXPECT_EQ(f.spin("SpinEdit1"), year);
         }},
        {"BitBtn6", "Tfrmftygsd", [&](TargetStandIn& f) {
             EXPECT_EQ(f.combo("ComboBox1"), "SL");
             EXPECT_EQ(f.spin("SpinEdit1"), year);
         }},
        {"BitBtn7", "Tfrmsosplit", {}},
        {"BitBtn3", "Tfrmsot3", {}},
        {"BitBtn2", "Tfrmcustenq", {}},
        {"BitBtn5", "Tfrmnewcap_com", {}},
        {"BitBtn1", "Tfrmnewcap_simpleversion", [&](TargetStandIn& f) {
             // Both pairs start at the current month: in March 2027 sEdit1 and sEdit3 hold 2027,
             // and sEdit2 and sEdit4 hold 3.
             EXPECT_EQ(f.spin("sEdit1"), year);
             EXPECT_EQ(f.spin("sEdit3"), year);
             EXPECT_EQ(f.spin("sEdit2"), month);
             EXPECT_EQ(f.spin("sEdit4"), month);
         }},
        {"BitBtn12", "Tfrmnewcap_newformats", [&](TargetStandIn& f) {
             EXPECT_EQ(f.spin("SpinEdit1"), year);
             // These four fields have fixed values whatever the date, and they are disabled so
             // that the user cannot change them.
             const std::pair<const char*, int> range[] = {{"SpinEdit2", 1}, {"SpinEdit3", 12}, {"SpinEdit4", 1}, {"SpinEdit5", 53}};
             for (const auto& [n, v] : range) {
                 EXPECT_EQ(f.spin(n), v) << n;
                 EXPECT_FALSE(f.ctl<QSpinBox>(n)->isEnabled()) << n;
             }
             EXPECT_EQ(f.spin("SpinEdit6"), year);
             EXPECT_EQ(f.spin("SpinEdit8"), year);
             // This pair spans 1 to 12 of the current year, not the current month as in the
             // Tfrmnewcap_simpleversion case.
             EXPECT_EQ(f.spin("SpinEdit7"), 1);
             EXPECT_EQ(f.spin("SpinEdit9"), 12);
             EXPECT_EQ(f.ctl<QLabel>("Label8")->text(), "1");
         }},
        {"BitBtn11", "Tfrmnewcap_ftyelements", {}},
        {"BitBtn14", "Tfrmnewcap_ftysimulation", [&](TargetStandIn& f) {
             EXPECT_EQ(f.Caption(), "Factory Capacity - BAL Confirmation");
             EXPECT_FALSE(f.btn("BitBtn1")->isEnabled());
             // isHidden reports the button's own hidden state, so the check does not depend on
             // whether its parents are on screen.
             EXPECT_TRUE(f.btn("BitBtn3")->isHidden());
             EXPECT_FALSE(f.btn("BitBtn4")->isHidden());
             EXPECT_TRUE(f.btn("BitBtn5")->isHidden());
             EXPECT_FALSE(f.btn("BitBtn6")->isHidden());
             EXPECT_EQ(f.combo("ComboBox1"), "SL");
             EXPECT_EQ(f.spin("SpinEdit1"), year);
         }},
        {"BitBtn23", "Tfrmnewcap_budget", {}},
        {"BitBtn20", "Tfrmnewcap_wf", [&](TargetStandIn& f) {
             // The plain opening sets nothing: no mode, no caption.
             EXPECT_EQ(f.ctl<QLabel>("Label4")->text(), "");
         }},
        {"BitBtn9", "Tfrmnewcap_sales", {}},
        {"BitBtn15", "Tfrmnewcap_reports", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The messages are cleared before each click, so the count of 0 below speaks for this
        // button alone.
        MessageService::clear();
        click(hub, c.button);
        TargetStandIn* f = opened(c.id);
        ASSERT_TRUE(f && f->isVisible()) << c.id;
        EXPECT_EQ(MessageService::count(), 0);
        // An empty std::function tests as false. Calling one would throw, so the rows without a
        // check are skipped here.
        if (c.check)
            c.check(*f);
    }
    // The pop-up: F12 and the second item (maximised).
    auto* h = dynamic_cast<Tfrmnewcap*>(hub);
    // The menu and its two actions are members of Tfrmnewcap, so the general form pointer has to
    // be cast before they can be reached.
    ASSERT_TRUE(h);
    EXPECT_EQ(h->WOlistwithoutSAH1->shortcut(), QKeySequence(Qt::Key_F12));
    // Comparing the list of pointers fixes the two items, their order and the absence of others.
    // The extra parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(h->pm1->actions(), (QList<QAction*>{h->WOlistwithoutSAH1, h->CustStyleswithSAHQty1}));
    // The loop has left other windows open and in front. A shortcut normally fires only in the
    // active window, so the hub is activated and given the focus before the key is sent.
    QApplication::setActiveWindow(hub);
    hub->activateWindow();
    hub->setFocus();
    QTest::keyClick(hub, Qt::Key_F12);
    flush();
    ASSERT_TRUE(opened("Tfrmcap_wowithoutsah"));
    h->CustStyleswithSAHQty1->trigger();
    flush();
    ASSERT_TRUE(opened("TfrmCAP_SAHEnquery"));
    EXPECT_TRUE(opened("TfrmCAP_SAHEnquery")->isMaximized());
}

// A form not built yet names itself and nothing opens.
TEST_F(HubTest, FormNotBuiltYetSaysSo)
{
    TForm* hub = OpenCapacityPlanningHub();
    ASSERT_TRUE(hub);
    for (const auto& [button, id] : {std::pair{"BitBtn9", "Tfrmnewcap_sales"}, std::pair{"BitBtn15", "Tfrmnewcap_reports"}}) {
        // The id has to be marked before the click, as the handler finds out only then whether the
        // form can be opened.
        notBuilt(id);
        MessageService::clear();
        click(hub, button);
        EXPECT_EQ(MessageService::last().text, captionOf(id) + " - not built yet");
        EXPECT_EQ(FormRegistry::current(QString::fromLatin1(id)), nullptr);
    }
}

// The launchers' modes of the 1st-choice setup, the head-count form and the
// setups of the month.
TEST_F(HubTest, LauncherModesSetTheirForms)
{
    const int year = QDate::currentDate().year(), month = QDate::currentDate().month();
    for (const char* id : {"Tfrmnewcap_1stchoice", "Tfrmnewcap_wf", "Tfrmnewcap_simfty1", "Tfrmnewcap_simfty",
                           "Tfrmnewcap_custt3day", "Tfrmnewcap_ftyelements"})
        standIn(id);
    // The table includes the master lock mode, which is refused without this right.
    // ReviewGuardAndMasterLockRight covers the refusal.
    right("mlock", 1);
    TForm* fcbal = OpenCapacitySetupLauncher();
    ASSERT_TRUE(fcbal);
    // Only the first mode allows adjusting. Its two button texts are just the buttons' names, and
    // both of those buttons are hidden in that mode; the other modes show them with wording of
    // their own.
    const struct {
        const char* button;
        const char* caption;
        bool adjust, calendar;
        const char* okText;
        const char* releaseText;
    } modes[] = {
        {"BitBtn3", "Setup adjustment", true, true, "BitBtn4", "BitBtn1"},
        {"BitBtn4", "Choose Confirm", false, true, "Confirm Chosen and Save", "Un-chosen"},
        {"BitBtn5", "Setup confirmation", false, false, "Confirmed and Save", "Release"},
        {"BitBtn6", "Master Lock", false, false, "Master Locked and Save", "Un-locked"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.caption);
        click(fcbal, m.button);
        TargetStandIn* f = opened("Tfrmnewcap_1stchoice");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), m.caption);
        EXPECT_EQ(f->combo("ComboBox3"), "SL");
        EXPECT_EQ(f->spin("SpinEdit2"), year);
        EXPECT_EQ(f->spin("SpinEdit1"), month);
        // The two groups swap with the mode. In "Setup adjustment" BitBtn3, 6, 7 and 8 are shown
        // and BitBtn1, 4 and 5 hidden; in the other three modes it is the reverse.
        for (const char* b : {"BitBtn3", "BitBtn6", "BitBtn7", "BitBtn8"})
            EXPECT_EQ(!f->btn(b)->isHidden(), m.adjust) << b;
        for (const char* b : {"BitBtn1", "BitBtn4", "BitBtn5"})
            EXPECT_EQ(!f->btn(b)->isHidden(), !m.adjust) << b;
        EXPECT_EQ(!f->ctl<QLabel>("Label4")->isHidden(), m.calendar);
        EXPECT_EQ(!f->ctl<QComboBox>("ComboBox1")->isHidden(), m.calendar);
        // The grid takes typing only in the adjustment mode, so the confirming and locking modes
        // cannot change figures by accident.
        EXPECT_EQ(f->ctl<GroupedGrid>("cxView1")->isReadOnly(), !m.adjust);
        EXPECT_EQ(f->btn("BitBtn4")->text(), m.okText);
        EXPECT_EQ(f->btn("BitBtn1")->text(), m.releaseText);
        // This closes the launcher as well, so fcbal has to be opened again. Each mode then starts
        // on a new form and cannot pass by settings left over from the mode before.
        UiTestUtil::closeAllForms();
        fcbal = OpenCapacitySetupLauncher();
    }
    click(fcbal, "BitBtn1");
    TargetStandIn* res = opened("Tfrmnewcap_simfty1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->combo("ComboBox1"), "SL");
    EXPECT_EQ(res->spin("SpinEdit2"), year);
    EXPECT_EQ(res->spin("SpinEdit1"), month);

    TForm* create = OpenCreateLauncher();
    click(create, "BitBtn2");
    ASSERT_TRUE(opened("Tfrmnewcap_simfty"));
    EXPECT_EQ(opened("Tfrmnewcap_simfty")->combo("ComboBox1"), "SL");
    EXPECT_EQ(opened("Tfrmnewcap_simfty")->spin("SpinEdit1"), year);
    // The count must start from zero here, or an earlier message would look like an answer to the
    // sub-contracting button.
    MessageService::clear();
    click(create, "BitBtn1");   // sub-contracting: nothing
    EXPECT_EQ(MessageService::count(), 0);

    TForm* settings = OpenDefaultSetupLauncher();
    click(settings, "BitBtn2");
    ASSERT_TRUE(opened("Tfrmnewcap_custt3day"));
    // This form is opened for "CHINA", whereas the monthly setup above is opened for the plant
    // "SL".
    EXPECT_EQ(opened("Tfrmnewcap_custt3day")->combo("ComboBox1"), "CHINA");
    click(settings, "BitBtn7");
    TargetStandIn* wf = opened("Tfrmnewcap_wf");
    ASSERT_TRUE(wf);
    EXPECT_EQ(wf->Caption(), "HDL - Control and Maintain");
    EXPECT_EQ(wf->ctl<QLabel>("Label4")->text(), "LINE");
    auto* g = wf->ctl<DataGrid>("DBGridEh1");
    for (const char* col : {"W1", "P1", "P3WF", "P3"})
        EXPECT_TRUE(g->column(col).visible()) << col;
    EXPECT_TRUE(g->column("ONLINEWF").readOnly());
    EXPECT_EQ(g->column("W1").title(), "On-line WF (Captured from Talvex)|LB3");
    EXPECT_EQ(g->column("ONLINEWF").title(), "On-line WF (Captured from Talvex)|LB6");
    EXPECT_EQ(g->column("P1").title(), "% Diff|LB6 vs LB3");
    EXPECT_EQ(g->column("P2").title(), "% Diff|On-duty vs LB6");
    EXPECT_TRUE(wf->btn("BitBtn2")->isEnabled());
    // The form stays open between these clicks and the same wf pointer is checked again. Each mode
    // therefore has to set everything another mode may have changed: this one disables BitBtn2,
    // and BitBtn20 below has to enable it again.
    click(settings, "BitBtn3");
    EXPECT_EQ(wf->Caption(), "BHDL of Core-tech WF - Control and Maintain");
    EXPECT_EQ(wf->ctl<QLabel>("Label4")->text(), "CORE-TECH");
    EXPECT_FALSE(wf->btn("BitBtn2")->isEnabled());
    click(settings, "BitBtn20");
    EXPECT_EQ(wf->Caption(), "BHDL of Assembly Line WF - Control and Maintain");
    EXPECT_EQ(wf->ctl<QLabel>("Label4")->text(), "LINE");
    EXPECT_TRUE(wf->btn("BitBtn2")->isEnabled());
    click(settings, "BitBtn1");
    EXPECT_TRUE(opened("Tfrmnewcap_ftyelements"));
    // The specific and bonding WF buttons do nothing.
    MessageService::clear();
    // There is no id to look for when nothing should open, so the number of top-level widgets is
    // compared before and after. A new window of any kind would raise it.
    const int open = int(QApplication::topLevelWidgets().size());
    click(settings, "BitBtn4");
    click(settings, "BitBtn5");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), open);
}

// The past-performance capture, from the hub and from the default setup: the
// right enables OK, the selected SL period sets the date and its months.
TEST_F(HubTest, PastPerformanceCaptureTakesTheSelectedPeriodOfSl)
{
    standIn("Tfrmnewcap_ref1");
    // Null and 0 in rcap both leave OK disabled. The months pick the radio button: 12 gives xh1, 9
    // gives xh2, 1 gives xh5, and 4 matches none. The 2001 date of the last row differs from both
    // dates inserted below, so it shows that neither row was taken.
    const struct {
        const char* what;
        QVariant rcap;
        const char* plant;   // of the selected row (null: none)
        int months;
        bool ok;
        const char* checked;   // null: none
        QDate date;
    } cases[] = {
        {"rcap null, SL row of 4 months", QVariant(), "SL", 4, false, nullptr, QDate(2026, 6, 7)},
        {"rcap 0, SL row of 12 months", 0, "SL", 12, false, "xh1", QDate(2026, 6, 7)},
        {"rcap 1, SL row of 9 months", 1, "SL", 9, true, "xh2", QDate(2026, 6, 7)},
        {"rcap 1, SL row of 1 month", 1, "SL", 1, true, "xh5", QDate(2026, 6, 7)},
        {"rcap 1, only an FJ row", 1, "FJ", 6, true, nullptr, QDate(2001, 2, 3)},
    };
    // Both openers have the capture on a button named BitBtn16, and both must give the same result
    // for every case.
    for (const char* from : {"hub", "settings"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(from) + ": " + c.what);
            // The table is emptied first so that the selected row of the previous case cannot be
            // picked up in this one.
            run("delete from tbl_cap_date");
            run("insert into tbl_cap_date (tplant, stdt, m1, sel) values (:x1, '2026-06-07', :x2, 1)", {c.plant, c.months});
            // A row of SL not selected never counts.
            run("insert into tbl_cap_date (tplant, stdt, m1, sel) values ('SL', '2025-01-04', 3, 0)");
            right("rcap", c.rcap);
            TForm* opener = QLatin1String(from) == QLatin1String("hub") ? OpenCapacityPlanningHub() : OpenDefaultSetupLauncher();
            click(opener, "BitBtn16");
            TargetStandIn* f = opened("Tfrmnewcap_ref1");
            ASSERT_TRUE(f && f->isVisible());
            EXPECT_EQ(f->combo("ComboBox1"), "SL");
            EXPECT_EQ(f->btn("BitBtn1")->isEnabled(), c.ok);
            EXPECT_EQ(f->ctl<DateEdit>("DateEdit1")->Date(), c.date);
            // Exactly the named button may be checked, or none. For "xh2" only the second pass
            // expects true; where the name is null the condition stops at its first part and all
            // five must be unchecked.
            for (int i = 1; i <= 5; ++i) {
                const QString n = QStringLiteral("xh%1").arg(i);
                EXPECT_EQ(f->findChild<QRadioButton*>(n)->isChecked(), c.checked && n == QLatin1String(c.checked)) << n.toStdString();
            }
            // The opener is closed too, so the next case builds both forms again with its own
            // right and rows.
            UiTestUtil::closeAllForms();
        }
    }
}

// Review Balancing waits for the order synchronisation; Master Lock needs mlock.
TEST_F(HubTest, ReviewGuardAndMasterLockRight)
{
    standIn("Tfrmnewcap_ftysimulation");
    standIn("Tfrmnewcap_1stchoice");
    TForm* fcbal = OpenCapacitySetupLauncher();
    // A stamp: refused.
    run("insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'SYNC')");
    MessageService::clear();
    // The message and the missing form are both checked, because a warning alone would not prove
    // that the review stayed shut.
    click(fcbal, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "RWO data synchronization is not finished, pls wait!");
    EXPECT_EQ(opened("Tfrmnewcap_ftysimulation"), nullptr);
    // A row without stamp, or none: the review opens.
    for (const char* state : {"update tbl_cap_syn set tm = null", "delete from tbl_cap_syn"}) {
        SCOPED_TRACE(state);
        // The order of the two states matters. The update clears the stamp of the row inserted
        // above, so that row must still be there; the delete then leaves the table empty.
        run(QString::fromLatin1(state));
        MessageService::clear();
        click(fcbal, "BitBtn2");
        EXPECT_EQ(MessageService::count(), 0);
        TargetStandIn* f = opened("Tfrmnewcap_ftysimulation");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), "Capacity Planning - Review Balancing");
        EXPECT_FALSE(f->btn("BitBtn1")->isEnabled());
        // The hub opens the same form for its confirmation with BitBtn4 and BitBtn6 shown. In the
        // review all four buttons are hidden.
        for (const char* b : {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
            EXPECT_TRUE(f->btn(b)->isHidden()) << b;
        EXPECT_FALSE(f->btn("BitBtn5")->isEnabled());
        EXPECT_EQ(f->combo("ComboBox1"), "SL");
        EXPECT_EQ(f->spin("SpinEdit1"), QDate::currentDate().year());
        // Only the review form is closed, so the launcher stays usable and the next state has to
        // open the form anew.
        f->Close();
        flush();
    }
    // Master lock: null and 0 refuse, the cursor is back; 1 opens.
    for (const QVariant& mlock : {QVariant(), QVariant(0)}) {
        right("mlock", mlock);
        MessageService::clear();
        click(fcbal, "BitBtn6");
        EXPECT_EQ(MessageService::last().text, "You have not right!");
        EXPECT_EQ(opened("Tfrmnewcap_1stchoice"), nullptr);
        // Override cursors are stacked in Qt. One left behind by the refusal would keep the busy
        // pointer over the whole application, so both the counter and Qt's own state are checked.
        EXPECT_EQ(WaitCursor::depth(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // The launcher has been open since before the right changed. The click must therefore go by
    // the right as it is now, not as it was when the launcher opened.
    right("mlock", 1);
    click(fcbal, "BitBtn6");
    ASSERT_TRUE(opened("Tfrmnewcap_1stchoice"));
    EXPECT_EQ(opened("Tfrmnewcap_1stchoice")->Caption(), "Master Lock");
    EXPECT_EQ(WaitCursor::depth(), 0);
}

} // namespace caphubtest

namespace caphubtest {

// The master-data buttons: the customer profile on every row and its first
// page, the line profile and the calendar chooser, each a normal window.
TEST_F(HubTest, MasterDataButtonsOpenTheirForms)
{
    TForm* hub = OpenCapacityPlanningHub();
    ASSERT_TRUE(hub);
    click(hub, "BitBtn19");
    // No TargetStandIn is registered in this test, so the forms are taken from the registry as
    // plain TForm pointers.
    TForm* cust = FormRegistry::current("Tfrmcustomer");
    ASSERT_TRUE(cust && cust->isVisible());
    EXPECT_EQ(cust->formStyle(), FormStyle::Normal);
    EXPECT_EQ(ctl<QTabWidget>(cust, "PageControl1")->currentIndex(), 0);
    // The expected number is counted from the table at run time. A filter left on the query would
    // make the two differ as soon as it dropped a row.
    EXPECT_EQ(cust->findChild<ClientDataSet*>("Query2")->RecordCount(), value("select count(*) from cust_exfty").toInt());
    EXPECT_TRUE(cust->Caption().endsWith(" - Test"));
    click(hub, "BitBtn17");
    TForm* lines = FormRegistry::current("Tfrmlineinfo");
    ASSERT_TRUE(lines && lines->isVisible());
    EXPECT_EQ(lines->formStyle(), FormStyle::Normal);
    // The line profile is the only one of the three forms that is expected to open maximised here.
    EXPECT_TRUE(lines->isMaximized());
    click(hub, "BitBtn18");
    TForm* calendar = FormRegistry::current("Tfrmnewcap_calendar");
    ASSERT_TRUE(calendar && calendar->isVisible());
}

} // namespace caphubtest
