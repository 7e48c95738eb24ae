// Sign on, open "Line Profile" from the menu, create a line through the form,
// reopen the form and find the line with every value typed.
#include "tests/lineinfo/lineinfo_fixture.h"

#include "app/main/Tfrmmain.h"
#include "tests/common/uitest.h"
#include "platform/data/sitesettings.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QRadioButton>
#include <QTemporaryDir>

// A named namespace: a fixture in an anonymous one gives its tests a base of
// internal linkage (-Wsubobject-linkage).
namespace lineinfo_menu_tests {

// Runs the form inside the real main window, on top of the database setup of LineInfoTest. Each
// test starts with the window shown and nobody signed on by the fixture.
class LineProfileMenuTest : public LineInfoTest {
protected:
    void SetUp() override
    {
        // The base comes first, then the ini files and their directory, and only then the main
        // window, so that the window is created with these settings in place.
        LineInfoTest::SetUp();
        for (const char* n : {"conip.ini", "conip_test.ini"}) {
            QFile f(exeDir.path() + "/" + n);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("embedded\n");
        }
        SiteSettings::instance().setExeDir(exeDir.path());
        w = new Tfrmmain;
        w->resize(1280, 800);
        w->show();
        QApplication::setActiveWindow(w);
        // Drops anything reported during startup, so the tests can count messages from zero.
        MessageService::clear();
    }

    void TearDown() override
    {
        // Cancels a pending edit first, because closing the form would otherwise try to save it.
        if (frmlineinfo)
            frmlineinfo->tblline->Cancel();
        // Forms are closed before the main window is deleted, and the base fixture is torn down
        // last, when no window needs it any more.
        for (QWidget* tl : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(tl))
                tl->close();
        delete w.data();
        settle();
        SiteSettings::instance().setExeDir(QString());
        LineInfoTest::TearDown();
    }

    // Clears both boxes first, since keyClicks adds to the text already there, and then signs on
    // with real key and mouse events.
    void signOn(const QString& user, const QString& password)
    {
        w->ComboBox1->setEditText(QString());
        w->Edit1->clear();
        QTest::keyClicks(w->ComboBox1, user);
        QTest::keyClicks(w->Edit1, password);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        settle();
    }

    // Signs on as ADMIN and opens "Line Profile" from the menu; nullptr when it fails.
    Tfrmlineinfo* openAsAdmin()
    {
        signOn("ADMIN", "ADMIN");
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed sign-on is
        // only recorded here and callers have to check the pointer they get.
        EXPECT_TRUE(w->signedOn()) << MessageService::texts().join("|").toStdString();
        w->action("N3")->trigger();
        settle();
        return frmlineinfo;
    }

    // The directory is deleted together with the fixture object, which is why TearDown first
    // resets the path held by SiteSettings.
    QTemporaryDir exeDir;
    // Becomes null if the window is destroyed earlier, so the delete in TearDown cannot free it
    // twice.
    QPointer<Tfrmmain> w;
};

// What the test types, by field, and what the database must hold afterwards.
struct Typed {
    const char* field;
    const char* text;
    // Its type selects the comparison: a QString is compared as text, anything else as a double.
    QVariant stored;
};

} // namespace lineinfo_menu_tests

using lineinfo_menu_tests::LineProfileMenuTest;
using lineinfo_menu_tests::Typed;

// Takes a line through insert, update, close and reopen, so each value has to survive both
// statements and a fresh load. Texts with quotes, semicolons and dashes check that they are stored
// as typed.
TEST_F(LineProfileMenuTest, CreateALineThroughTheMenuAndFindItAgain)
{
    Tfrmlineinfo* f = openAsAdmin();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->tblline->Active());

    click(f, "SpeedButton4");
    // learn6, learn8 and learn9 and their percentages are left alone on purpose; the laeff check
    // at the end depends on their defaults.
    const Typed typed[] = {
        {"pline", "T950Q", "T950Q"},
        {"tplant", "SL", "SL"},
        {"tshop", "3C", "3C"},
        {"ttype", "B", "B"},
        {"ttype1", "B'2", "B'2"},
        {"thead", "O'Neil \"Ah\" Ho", "O'Neil \"Ah\" Ho"},
        {"shpmgr", "Ma'Lin; --", "Ma'Lin; --"},
        {"grd", "A", "A"},
        {"pcust1", "DADU", "DADU"},
        {"pcust5", "RAZI'S;LEGD", "RAZI'S;LEGD"},
        {"wf1", "21", 21},
        {"wf2", "4", 4},
        {"wf5", "2", 2.0},
        {"wf3", "23", 23},
        {"wf4", "5", 5},
        {"wf6", "3", 3.0},
        {"wf7", "1", 1.0},
        {"wf10", "2", 2.0},
        {"wf8", "1", 1.0},
        {"wf9", "1", 1.0},
        {"wf12", "1", 1.0},
        {"wf13", "2", 2.0},
        {"wf26", "1", 1.0},
        {"wf17", "1", 1.0},
        {"wf21", "3", 3.0},
        {"wf27", "2", 2.0},
        {"teff", "86", 86.0},
        {"ysjhl", "91", 91.0},
        {"lefft", "88", 88.0},
        {"learn1", "40", 40},
        {"learn2", "80", 80},
        {"learn3", "80", 80},
        {"learn4", "100", 100},
        {"learn5", "60", 60},
        {"learn7", "20", 20},
        {"learn10", "10", 10},
        {"leff1", "55", 55.0},
        {"leff2", "75", 75.0},
        {"leff3", "85", 85.0},
        {"leff4", "95", 95.0},
        {"leff5", "97", 97.0},
        {"leff7", "99", 99.0},
        {"leff10", "100", 100.0},
        {"c1r", "70", 70.0},
        {"c1p", "2", 2.0},
        {"c5r", "30", 30.0},
        {"adpt", "84", 84.0},
    };
    for (const Typed& t : typed)
        type(t.field, t.text);
    // A click toggles, so one click each has to take these flags from 0 to the 1 expected after
    // reopening.
    bound<DBCheckBox>("lbact")->click();
    bound<DBCheckBox>("fale")->click();
    bound<DBDateEdit>("ldate")->setDate2(QDate(2026, 2, 3));
    bound<DBDateEdit>("lbdt")->setDate2(QDate(2026, 4, 1));
    auto* shift = bound<QComboBox>("sftc");
    shift->setCurrentIndex(shift->findText("D1"));
    auto* phase = bound<QComboBox>("rfidp");
    phase->setCurrentIndex(phase->findText("2"));
    save();
    ASSERT_EQ(f->tblline->State(), DataSetState::Browse) << MessageService::texts().join("|").toStdString();
    // the first save inserts; a second one writes the update text with every value
    type("lefft", "89");
    save();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();

    f->Close();
    settle();
    ASSERT_FALSE(frmlineinfo);
    // Opens the form through a different action from the first time, so both ways in are covered.
    w->action("tbn2")->trigger();
    settle();
    ASSERT_TRUE(frmlineinfo);
    // The old form is gone, so f has to be taken again from the global pointer before it is used.
    f = frmlineinfo;
    ctl<QLineEdit>(f, "Edit3")->setText("T950Q");
    click(f, "SpeedButton6");
    ASSERT_EQ(f->tblline->RecordCount(), 1);

    for (const Typed& t : typed) {
        // lefft was changed to 89 after the table of values was typed, so it is checked on its own
        // below.
        if (QString(t.field) == "lefft")
            continue;
        const QVariant v = field(t.field)->Value();
        if (t.stored.typeId() == QMetaType::QString)
            EXPECT_EQ(v.toString(), t.stored.toString()) << t.field;
        else
            EXPECT_DOUBLE_EQ(v.toDouble(), t.stored.toDouble()) << t.field;
        // The same value is read from the table too, so a fault in loading can be told from one in
        // saving.
        const QVariant s = db(QString("select %1 from tblline where pline='T950Q'").arg(t.field));
        if (t.stored.typeId() == QMetaType::QString)
            EXPECT_EQ(s.toString(), t.stored.toString()) << t.field;
        else
            EXPECT_DOUBLE_EQ(s.toDouble(), t.stored.toDouble()) << t.field;
    }
    EXPECT_EQ(field("lefft")->AsFloat(), 89);
    EXPECT_EQ(shown("thead"), "O'Neil \"Ah\" Ho");
    EXPECT_EQ(shown("ttype1"), "B'2");
    EXPECT_EQ(field("lbact")->AsInteger(), 1);
    EXPECT_EQ(field("fale")->AsInteger(), 1);
    EXPECT_EQ(field("ldate")->AsDate(), QDate(2026, 2, 3));
    EXPECT_EQ(field("lbdt")->AsDate(), QDate(2026, 4, 1));
    EXPECT_EQ(field("sftc")->AsString(), "D1");
    EXPECT_EQ(field("shf")->AsString(), "Day shift");
    EXPECT_EQ(field("rfidp")->AsString(), "2");
    // the derived values were saved as computed
    EXPECT_EQ(field("workert")->AsInteger(), 27);
    EXPECT_EQ(field("workero")->AsInteger(), 31);
    EXPECT_EQ(field("gy")->AsFloat(), 4);
    EXPECT_EQ(field("wf11")->AsFloat(), -1);
    // Phases 6, 8 and 9 were not typed and count with their defaults of 110 hours at 100. The
    // hours add up to 720 and the products to 66300, about 92.08.
    EXPECT_NEAR(field("laeff")->AsFloat(), (40 * 55 + 80 * 75 + 80 * 85 + 100 * 95 + 60 * 97 + 110 * 100 + 20 * 99 + 110 * 100 + 110 * 100 + 10 * 100) / 720.0, 1e-9);
    EXPECT_EQ(bound<DBCheckBox>("lbact")->isChecked(), true);
}

// The form checks no right of its own: hubs open it to print for any user.
TEST_F(LineProfileMenuTest, AUserWithoutTheLineRightOpensItThroughAHub)
{
    // CHEN holds r1, GUEST does not
    signOn("GUEST", "GUEST");
    ASSERT_TRUE(w->signedOn());
    // Opens the form by its registered name with no owner and without showing it, so no menu
    // action is involved.
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    TForm* f = FormRegistry::open("Tfrmlineinfo", o);
    settle();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, frmlineinfo.get());
    EXPECT_TRUE(MessageService::records().isEmpty());
}

// Opening "Line Profile" while it is open brings it to the front and keeps
// the user's filtered list: the form is not reloaded.
TEST_F(LineProfileMenuTest, OpeningAgainKeepsTheFilteredList)
{
    Tfrmlineinfo* f = openAsAdmin();
    ASSERT_TRUE(f);
    f->findChild<QRadioButton*>("RadioButton3")->setChecked(true);
    f->findChild<QLineEdit*>("Edit1")->setText("KB");
    f->SpeedButton6Click();
    const int filtered = f->tblline->RecordCount();
    ASSERT_GT(filtered, 0);
    // Moves off the first row, so that a reload, which would lose the position, shows up in the
    // later check of pline.
    f->tblline->Last();
    const QString current = f->tblline->FieldByName("pline")->AsString();
    const QString sql = f->tblline->CommandText;
    // Collects the distinct plants by walking the whole list. This leaves the cursor at the end,
    // so the position is set again after the first call and compared before the second.
    auto plants = [f] {
        QStringList p;
        for (f->tblline->First(); !f->tblline->Eof(); f->tblline->Next())
            p << f->tblline->FieldByName("tplant")->AsString();
        p.removeDuplicates();
        return p;
    };
    ASSERT_EQ(plants(), QStringList{"KB"});
    f->tblline->Last();

    w->action("N3")->trigger();
    settle();
    // The same object must still be there; a closed and recreated form would also lose its filter.
    ASSERT_EQ(frmlineinfo.get(), f);
    EXPECT_EQ(f->tblline->CommandText, sql);
    EXPECT_EQ(f->tblline->RecordCount(), filtered);
    EXPECT_EQ(f->tblline->FieldByName("pline")->AsString(), current);
    EXPECT_EQ(f->findChild<QLineEdit*>("Edit1")->text(), "KB");
    EXPECT_EQ(plants(), QStringList{"KB"});
    EXPECT_TRUE(f->isMaximized());
}

TEST_F(LineProfileMenuTest, OpeningThreeTimesMarksTheCaptionOnce)
{
    signOn("ADMIN", "ADMIN");
    // The override is shared by all forms, so the test puts it back to -1 when it is done.
    FormHost::setTestModeOverride(1);
    // The triggers follow each other without settling, and the suffix must still be added just
    // once.
    for (int i = 0; i < 3; ++i)
        w->action("N3")->trigger();
    settle();
    ASSERT_TRUE(frmlineinfo);
    EXPECT_EQ(frmlineinfo->windowTitle().count(" - Test"), 1);
    FormHost::setTestModeOverride(-1);
}

TEST_F(LineProfileMenuTest, LineProfileFitsASmallMainWindowWithItsButtonsInView)
{
    // A 1024 x 768 screen: the pages scroll inside the form; Approval and Exit stay in view.
    w->showNormal();
    // The window is made small before the form opens, so the form has to fit this size from its
    // first layout.
    w->resize(1024, 768);
    settle();
    Tfrmlineinfo* f = openAsAdmin();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->subWindow());
    EXPECT_TRUE(f->isMaximized());
    QMdiArea* area = w->MdiArea;
    EXPECT_LE(f->subWindow()->width(), area->viewport()->width()) << "no sideways scroll of the form";
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    for (const char* name : {"SpeedButton14", "SpeedButton15"}) {
        QWidget* b = formCtl<QWidget>(f, name);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isVisible()) << name;
        // Being visible is not enough, as a button can lie outside the scrolled area. Its
        // rectangle is mapped into the viewport and has to lie wholly inside it.
        const QRect r(b->mapTo(area->viewport(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(area->viewport()->rect().contains(r)) << name << " at " << r.x() << "," << r.y();
    }
    // The form carries the application's icon.
    EXPECT_EQ(f->subWindow()->windowIcon().pixmap(16, 16).toImage(), QApplication::windowIcon().pixmap(16, 16).toImage());
    // Two empty icons would also compare as equal, so the application must really have one.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    const QString shot = UiTestUtil::screenshot(w, QStringLiteral("line_profile_1024x768"));
    ASSERT_FALSE(shot.isEmpty());
    // Confirms that the window kept the requested size and was not stretched by its contents.
    EXPECT_EQ(QImage(shot).size(), QSize(1024, 768));
}
