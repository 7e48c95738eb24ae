// The form kit: buttons wired by their old names, datasets under their old
// names, the grid-editing set (Append, confirm delete, Post) and the radio group.
#include "tests/common/uitest.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/radiogroup.h"

#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
class KitForm : public QWidget {
public:
    KitForm()
    {
        setObjectName("Tfrmkit");
        auto* lay = new QVBoxLayout(this);
        for (const char* n : {"BitBtn1", "BitBtn2"}) {
            auto* b = new QPushButton(QString::fromLatin1(n), this);
            b->setObjectName(QString::fromLatin1(n));
            lay->addWidget(b);
        }
    }
    void BitBtn1Click() { ++clicks; }
    void BitBtn2Click() { throw DataError("No line!"); }
    int clicks = 0;
};
} // namespace

class FormKitTest : public UiDbTest {};

TEST_F(FormKitTest, ButtonsAreWiredByTheirOldNamesAndAWrongNameFailsLoudly)
{
    KitForm f;
    FormKit::wire(&f, {{"BitBtn1", &KitForm::BitBtn1Click}, {"BitBtn2", &KitForm::BitBtn2Click}});
    formCtl<QPushButton>(&f, "BitBtn1")->click();
    EXPECT_EQ(f.clicks, 1);
    formCtl<QPushButton>(&f, "BitBtn2")->click();   // the error ends the handler in the error box
    EXPECT_EQ(MessageService::last().text, "No line!");
    EXPECT_THROW(FormKit::wire(&f, {{"BitBtn9", &KitForm::BitBtn1Click}}), DataError);
    EXPECT_THROW(FormKit::wireClose(&f, "BitBtn9"), DataError);
}

TEST_F(FormKitTest, DataSetsCarryTheirOldNames)
{
    KitForm f;
    ClientDataSet* q = FormKit::dataSet(&f, "Query1", "select usr from tbluser");
    DataSource* s = FormKit::dataSource(&f, "DataSource1", q);
    EXPECT_EQ(f.findChild<ClientDataSet*>("Query1"), q);
    EXPECT_EQ(f.findChild<DataSource*>("DataSource1")->DataSet(), q);
    q->Open();
    EXPECT_GT(q->RecordCount(), 0);
    EXPECT_EQ(s->DataSet()->CommandText, "select usr from tbluser");
}

TEST_F(FormKitTest, AppendPostAndConfirmDelete)
{
    KitForm f;
    ClientDataSet* q = FormKit::dataSet(&f, "Query1");
    auto* grid = new DataGrid(&f);
    grid->setDataSource(FormKit::dataSource(&f, "DataSource1", q));

    // Nothing to delete: no question asked.
    EXPECT_FALSE(FormKit::confirmDelete(*q, FormKit::Ask::YesNo));
    q->OpenWith("select usr from tbluser where usr=:x1", {QString("NOBODY")});
    EXPECT_FALSE(FormKit::confirmDelete(*q, FormKit::Ask::YesNo));
    EXPECT_EQ(MessageService::count(), 0);

    q->OpenWith("select usr, dept from tbluser");
    FormKit::appendRow(*grid, *q);
    EXPECT_EQ(q->State(), DataSetState::Insert);
    EXPECT_EQ(grid->currentColumn(), 0);
    q->FieldByName("usr")->setAsString("KIT");
    FormKit::postRow(*q);
    EXPECT_EQ(q->State(), DataSetState::Browse);
    FormKit::postRow(*q);   // nothing pending: nothing happens
    EXPECT_EQ(q->State(), DataSetState::Browse);

    const struct {
        FormKit::Ask ask;
        int answer;
        bool deletes;
        int buttons;
    } cases[] = {
        {FormKit::Ask::OkCancelBox, IDOK, true, mbOKCancel},
        {FormKit::Ask::OkCancelBox, IDCANCEL, false, mbOKCancel},
        {FormKit::Ask::OkCancel, mrOk, true, mbOKCancel},
        {FormKit::Ask::YesNo, mrNo, false, mbYesNo},
        {FormKit::Ask::YesNo, mrYes, true, mbYesNo},
    };
    for (const auto& c : cases) {
        MessageService::pushAnswer(c.answer);
        EXPECT_EQ(FormKit::confirmDelete(*q, c.ask), c.deletes) << c.answer;
        EXPECT_EQ(MessageService::last().text, "Delete this record?");
        EXPECT_EQ(MessageService::last().caption, "Confirmation");
        EXPECT_EQ(MessageService::last().buttons, c.buttons);
    }
}

TEST_F(FormKitTest, RadioGroupByIndexWithColumnsAndOneSignal)
{
    RadioGroup g;
    g.setObjectName("rg1");
    g.setItems({"Stationed", "Mobile", "Floater", "Other", "All"}, 3);
    EXPECT_EQ(g.ItemIndex(), -1);
    QSignalSpy spy(&g, &RadioGroup::itemIndexChanged);
    g.setItemIndex(1);
    g.setItemIndex(1);   // unchanged: no second signal
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(g.button(1)->isChecked());
    g.button(3)->click();
    EXPECT_EQ(g.ItemIndex(), 3);
    EXPECT_EQ(spy.count(), 2);
    g.setItemText(0, "Based on 9217/6");
    EXPECT_EQ(g.button(0)->text(), "Based on 9217/6");
    EXPECT_EQ(g.Items().at(0), "Based on 9217/6");
    EXPECT_EQ(g.button(4)->objectName(), "rg1_4");
}

// "Saved." shows on the form whose Save ran, above its widgets and within it
// as it resizes, not on the window in front; a save that wrote nothing says nothing.
TEST_F(FormKitTest, SaveNoteShowsOnTheFormWhoseHandlerRan)
{
    TForm a, b;
    auto* lay = new QVBoxLayout(&a);
    auto* save = new QPushButton(QStringLiteral("Save"), &a);
    auto* none = new QPushButton(QStringLiteral("Save nothing"), &a);
    lay->addWidget(new QLineEdit(&a));
    lay->addWidget(save);
    lay->addWidget(none);
    QObject::connect(save, &QPushButton::clicked, &a, [&] { guarded(&a, [] { FormKit::reportSave([] { return true; }); }); });
    QObject::connect(none, &QPushButton::clicked, &a, [&] { guarded(&a, [] { FormKit::reportSave([] { return false; }); }); });
    a.resize(500, 300);
    a.show();
    b.show();
    QApplication::setActiveWindow(&b);
    UiTestUtil::flushEvents();
    QTest::mouseClick(none, Qt::LeftButton);
    EXPECT_EQ(ShownFormNote(&a), "");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(ShownFormNote(&a), "Saved.");
    EXPECT_EQ(ShownFormNote(save), "Saved.");   // any widget of the form
    EXPECT_EQ(ShownFormNote(&b), "");
    EXPECT_EQ(LastStatusMessage(), "Saved.");
    auto* note = a.findChild<QLabel*>(QStringLiteral("merovanFormNote"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(a.rect().contains(note->geometry()));
    EXPECT_EQ(a.children().last(), note);
    a.resize(300, 200);
    UiTestUtil::flushEvents();
    EXPECT_TRUE(a.rect().contains(note->geometry())) << note->x() << "," << note->y();
    EXPECT_GT(note->y(), 100);
    // A note for another form named by a widget of it.
    FormNote(&b, QStringLiteral("Nothing to show."));
    EXPECT_EQ(ShownFormNote(&b), "Nothing to show.");
    EXPECT_EQ(ShownFormNote(&a), "Saved.");
}

// A box asked by the handler of a window that stays on top opens above that
// window, not above the window that happens to be active.
TEST_F(FormKitTest, ABoxOfAStayOnTopFormOpensAboveIt)
{
    TForm top(nullptr, FormStyle::StayOnTop), other;
    top.setObjectName(QStringLiteral("frmtop"));
    other.setObjectName(QStringLiteral("frmother"));
    auto* lay = new QVBoxLayout(&top);
    auto* ask = new QPushButton(QStringLiteral("Ask"), &top);
    lay->addWidget(ask);
    QObject::connect(ask, &QPushButton::clicked, &top, [&] { guarded(&top, [] { ShowMessage(QStringLiteral("Done.")); }); });
    top.show();
    other.show();
    QApplication::setActiveWindow(&other);
    UiTestUtil::flushEvents();
    QTest::mouseClick(ask, Qt::LeftButton);
    EXPECT_EQ(MessageService::last().text, "Done.");
    EXPECT_EQ(MessageService::last().owner, "frmtop");
    ShowMessage(QStringLiteral("Later."));   // no handler runs: the active window
    EXPECT_EQ(MessageService::last().owner, QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString());
}

namespace {
class Tfrmkitplain : public TForm {
public:
    explicit Tfrmkitplain(QWidget* parent = nullptr) : TForm(parent, FormStyle::Normal) {}
};
FormVar<Tfrmkitplain> frmkitplain;
} // namespace

// A plain window opened from a window that stays on top opens above it too;
// opened from an ordinary window it stays an ordinary dialog of the main window.
TEST_F(FormKitTest, AWindowOpenedFromAStayOnTopFormOpensAboveIt)
{
    MdiFrame frame;
    frame.window()->show();
    for (const bool onTop : {true, false}) {
        SCOPED_TRACE(onTop);
        TForm opener(nullptr, onTop ? FormStyle::StayOnTop : FormStyle::Normal);
        auto* lay = new QVBoxLayout(&opener);
        auto* open = new QPushButton(QStringLiteral("Open"), &opener);
        lay->addWidget(open);
        QObject::connect(open, &QPushButton::clicked, &opener, [&] {
            guarded(&opener, [] { OpenForm(frmkitplain, {FormOwner::None, ShowAs::Show}); });
        });
        opener.show();
        UiTestUtil::flushEvents();
        QTest::mouseClick(open, Qt::LeftButton);
        ASSERT_TRUE(frmkitplain);
        EXPECT_EQ(frmkitplain->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_TRUE(frmkitplain->isVisible());
        frmkitplain->Close();
        UiTestUtil::flushEvents();
    }
}
