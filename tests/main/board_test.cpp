// The main window's openers of the planning board, against a stand-in board
// form with the members they set (used only while the real board is not part
// of the program). The board buttons are commands of the board area: their
// tests run on the real board (tests/worksheet).
#include "tests/main/mainwindow_fixture.h"

#include "platform/data/clientdataset.h"

#include <QLabel>
#include <QPushButton>

namespace boardtest {

// Takes the object name worksheet1 and names each child control like its member. The controls have
// the form as parent, so Qt deletes them with it.
class StandInBoard : public TForm {
public:
    explicit StandInBoard(QWidget* parent = nullptr)
        : TForm(parent, FormStyle::MDIChild)
    {
        setObjectName(QStringLiteral("worksheet1"));
        setWindowTitle(QStringLiteral("Planning & Scheduling"));
        tblshedule = new ClientDataSet(this, QStringLiteral("tblshedule"));
        Edit6 = new QComboBox(this);
        Edit6->setObjectName(QStringLiteral("Edit6"));
        Edit6->setEditable(true);
        Edit2 = new QComboBox(this);
        Edit2->setObjectName(QStringLiteral("Edit2"));
        Edit2->setEditable(true);
        Label3 = new QLabel(this);
        Label3->setObjectName(QStringLiteral("Label3"));
        lbl850 = new QLabel(this);
        lbl850->setObjectName(QStringLiteral("lbl850"));
        speedbutton1 = new QPushButton(this);
        speedbutton1->setObjectName(QStringLiteral("speedbutton1"));
        SpeedButton4 = new QPushButton(this);
        SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
        // An explicit hide() keeps the button hidden when the form is shown, unlike its siblings,
        // which appear with their parent. The test can therefore tell that an opener has revealed
        // it.
        SpeedButton4->hide();
    }
    ClientDataSet* tblshedule;
    QComboBox* Edit6;
    QComboBox* Edit2;
    QLabel* Label3;
    QLabel* lbl850;
    QPushButton* speedbutton1;
    QPushButton* SpeedButton4;
};

// Shared by the registration's two callbacks and the fixture's board(), so they all refer to the
// same open form.
FormVar<StandInBoard> standInBoard;

// Registers the stand-in once; false when the real board is in the program.
bool registerStandIn()
{
    static int state = -1;
    if (state < 0) {
        if (FormRegistry::has(QStringLiteral("Tworksheet1"))) {
            state = 0;
        } else {
            FormRegistry::add(
                QStringLiteral("Tworksheet1"),
                [](const OpenOptions& o, const std::function<void(TForm&)>& s) -> TForm* {
                    // s may be empty, and calling an empty std::function throws, hence the check.
                    // It is captured by reference, so the inner lambda must not outlive this call.
                    return OpenForm<StandInBoard>(standInBoard, o, [&s](StandInBoard& f) { if (s) s(f); });
                },
                []() -> TForm* { return standInBoard.get(); });
            state = 1;
        }
    }
    return state == 1;
}

} // namespace boardtest

class BoardCommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (!boardtest::registerStandIn())
            GTEST_SKIP() << "the real planning board is part of the program";
    }

    boardtest::StandInBoard* board() { return boardtest::standInBoard.get(); }

    void loadQn(const char* flag3, const char* flag4)
    {
        board()->tblshedule->OpenWith(QStringLiteral(
            "select 5 as seq, 'l01' as pline, cast(%1 as varchar(5)) as flag3, cast('%2' as varchar(5)) as flag4, "
            "1200 as scqty from rdb$database").arg(flag3 ? QStringLiteral("'%1'").arg(QString::fromLatin1(flag3)) : QStringLiteral("null"),
                                                    QString::fromLatin1(flag4)));
    }
};

TEST_F(BoardCommandsTest, OpenersSetTheBoardsMode)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    // Opened twice on purpose: the count of 1 below shows that a repeated opening does not add the
    // caption suffix again.
    w->Assembly1Click();
    w->Assembly1Click();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->Caption().count(QStringLiteral(" - AL Ws")), 1);
    EXPECT_EQ(board()->lbl850->text(), QStringLiteral("SPE"));
    EXPECT_TRUE(board()->isMaximized());
    // Switches the board that is already open, so the "SPE" left by the previous opener must be
    // gone while the suffix still appears once.
    w->AssemblySpecific1Click();
    EXPECT_EQ(board()->Caption().count(QStringLiteral(" - AL Ws")), 1);
    EXPECT_TRUE(board()->lbl850->text().isEmpty());
    EXPECT_FALSE(board()->speedbutton1->isHidden());

    w->setFocus();
    // Both buttons must swap from their starting state: speedbutton1 was visible until now and
    // SpeedButton4 hidden.
    w->N15Click();
    EXPECT_TRUE(board()->Caption().startsWith(QStringLiteral("Shipped Records")));
    EXPECT_TRUE(board()->speedbutton1->isHidden());
    EXPECT_FALSE(board()->SpeedButton4->isHidden());
}
