// The main window's commands on the planning board, against a stand-in board
// form with the members the commands use (used only while the real board is
// not part of the program).
#include "tests/main/mainwindow_fixture.h"

#include "platform/data/clientdataset.h"

#include <QLabel>
#include <QPushButton>

namespace boardtest {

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
    w->Assembly1Click();
    w->Assembly1Click();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->Caption().count(QStringLiteral(" - AL Ws")), 1);
    EXPECT_EQ(board()->lbl850->text(), QStringLiteral("SPE"));
    EXPECT_TRUE(board()->isMaximized());
    w->AssemblySpecific1Click();
    EXPECT_EQ(board()->Caption().count(QStringLiteral(" - AL Ws")), 1);
    EXPECT_TRUE(board()->lbl850->text().isEmpty());
    EXPECT_FALSE(board()->speedbutton1->isHidden());

    w->setFocus();
    w->N15Click();
    EXPECT_TRUE(board()->Caption().startsWith(QStringLiteral("Shipped Records")));
    EXPECT_TRUE(board()->speedbutton1->isHidden());
    EXPECT_FALSE(board()->SpeedButton4->isHidden());
}

TEST_F(BoardCommandsTest, AmendSeqAndReviseOnTheCurrentQn)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    w->Assembly1Click();
    ASSERT_NE(board(), nullptr);

    // "Amend seq of QN" needs the line criterion and a current QN.
    loadQn(nullptr, "A");
    w->tbn11Click();
    EXPECT_TRUE(board()->Label3->text().isEmpty());
    board()->Edit2->setEditText(QStringLiteral("L01"));
    w->tbn11Click();
    EXPECT_EQ(board()->Label3->text(), QStringLiteral("5"));

    // Revise: a QN that has started (flag3 set) is left alone without a word.
    loadQn("h1", "A");
    w->tbn9Click();
    EXPECT_EQ(MessageService::count(), 0);

    // Cancel stops; a flag4 other than A/B cannot be revised.
    loadQn(nullptr, "X");
    MessageService::pushAnswer(mrCancel);
    w->tbn9Click();
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Need revise this QN?"));
    EXPECT_EQ(MessageService::last().caption, QStringLiteral("Confirmation"));
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    w->tbn9Click();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Can not revise this QN!"));
    EXPECT_EQ(board()->tblshedule->RecordCount(), 1);

    // " b " passes the check (trimmed, upper case); when the server procedure
    // fails the board keeps the row and no success is reported.
    loadQn(nullptr, " b ");
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    w->tbn9Click();
    const QStringList texts = MessageService::texts();
    EXPECT_FALSE(texts.contains(QStringLiteral("Can not revise this QN!")));
    if (!texts.contains(QStringLiteral("Already deleted the QN!"))) {
        EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
        EXPECT_EQ(board()->tblshedule->RecordCount(), 1);
    } else {
        EXPECT_EQ(board()->tblshedule->RecordCount(), 0);
    }
}

TEST_F(BoardCommandsTest, BoardButtonsDoNothingWhenTheBoardIsNotActiveOrSignedOff)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    w->Assembly1Click();
    ASSERT_NE(board(), nullptr);
    loadQn(nullptr, "A");
    board()->Edit2->setEditText(QStringLiteral("L01"));
    // Another MDI child in front: the board is not active.
    const QString other = Tfrmmain::formClassOf(QStringLiteral("N11"));
    if (FormRegistry::has(other)) {
        w->triggerItem(QStringLiteral("N11"));
        TForm* f = FormRegistry::current(other);
        if (f && f->formStyle() == FormStyle::MDIChild) {
            w->tbn11Click();
            EXPECT_TRUE(board()->Label3->text().isEmpty());
        }
    }
    w->N14Click();   // sign-off closes the board
    flush();
    EXPECT_EQ(board(), nullptr);
    w->tbn11Click();
    w->tbn9Click();
    EXPECT_EQ(MessageService::count(), 0);
}
