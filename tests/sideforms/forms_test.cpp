// The board's side forms: the openers' checks, the set-up of the forms of
// other families they open (small stand-ins registered under their names),
// the locked-QN colours, the headcount enquiry, the exports and the
// specific-material picker on the QN it was opened for.
#include "tests/worksheet/boardline_fixture.h"

#include "board/postbox/Tfrmprintfjticket.h"
#include "board/sideforms/Tfrmcapacitygap.h"
#include "board/sideforms/Tfrmenquiry_wf.h"
#include "board/sideforms/Tfrmlockedqn.h"
#include "board/sideforms/Tfrmspecmat.h"
#include "board/sideforms/sideopeners.h"
#include "platform/ui/datagrid.h"
#include "tests/common/xlsxreader.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sideforms_tests {

// A stand-in of a form of another family: the members the board sets.
template <int N>
class StandIn : public TForm {
public:
    // The board finds these controls by object name, so the names have to match the ones its
    // openers look up. The labels start as "-", which makes a label that an opener clears or fills
    // tell apart from one it never touched.
    explicit StandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        auto* l = new QVBoxLayout(this);
        for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
            auto* ed = new QLineEdit(this);
            ed->setObjectName(QString::fromLatin1(e));
            l->addWidget(ed);
        }
        for (const char* n : {"Label9", "lbl850"}) {
            auto* lb = new QLabel(QStringLiteral("-"), this);
            lb->setObjectName(QString::fromLatin1(n));
            l->addWidget(lb);
        }
        grid = new DataGrid(this);
        grid->setObjectName(QStringLiteral("DBGridEh1"));
        // Eighty columns, c0 to c79, because the 915 set-up is checked by position up to column
        // 73. The placeholder field names make a column that was never rebound show up as, say,
        // c15 instead of MPSECT.
        for (int i = 0; i < 80; ++i) grid->addColumn(QStringLiteral("c%1").arg(i));
        l->addWidget(grid);
    }
    // Looks for an edit first and falls back to a label, so one call reads either kind. The name
    // has to be one of the six controls the constructor makes, as the label is used without a null
    // check.
    QString text(const char* name) const
    {
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
        return findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Child of the form, which deletes it; the pointer is valid only as long as the form is.
    DataGrid* grid = nullptr;
};

FormVar<StandIn<0>> achieving;
FormVar<StandIn<1>> trsummary;
FormVar<StandIn<2>> printwip;
FormVar<StandIn<3>> waitingforpacking;
FormVar<StandIn<5>> tp4sc;
FormVar<StandIn<6>> exportgai;

// Has to run before openBoard(), because the board decides which items are enabled when it is
// made. The registrations are not undone in TearDown, so a test that runs later in the same
// process may still find them.
void registerStandIns()
{
    // No owner: a form opened with these attributes does not go with the board, which is why
    // TearDown deletes what is left.
    const FormAttributes none{{FormOwner::None, ShowAs::Show}};
    RegisterForm(QStringLiteral("Tfrmachieving"), achieving, {{FormOwner::Application, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmtrsummary"), trsummary, none);
    RegisterForm(QStringLiteral("Tfrmprintwip"), printwip, none);
    RegisterForm(QStringLiteral("Tfrmwaitingforpacking"), waitingforpacking, none);
    RegisterForm(QStringLiteral("Tfrmtp4sc"), tp4sc, none);
    RegisterForm(QStringLiteral("Tfrmexportgai"), exportgai, none);
}

class SideFormsTest : public WorksheetTest {
protected:
    void TearDown() override
    {
        for (const char* id : {"Tfrmachieving", "Tfrmtrsummary", "Tfrmprintwip", "Tfrmwaitingforpacking", "Tfrmprintfjticket",
                               "Tfrmtp4sc", "Tfrmexportgai"})
            if (TForm* f = FormRegistry::current(QString::fromLatin1(id))) delete f;
        WorksheetTest::TearDown();
    }
    QPushButton* button(QWidget* f, const char* name) { return f->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QAction* item(const char* name) { return b()->findChild<QAction*>(QString::fromLatin1(name)); }
    // Loads every plant's open QNs and makes QN line/seq the current row.
    void loadAll(const char* line, int seq)
    {
        // Criteria left by an earlier step would narrow the load and could hide the wanted QN, so
        // they are cleared before the factory is set and the board is loaded.
        clearCriteria();
        setFty("ALL");
        b()->SpeedButton1Click();
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on with whatever row is current.
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{line, seq}));
    }
    void closeSideLists()
    {
        // The three variables have different types, so the list names TForm* to let one loop close
        // them. An unopened form is null and is skipped.
        for (TForm* f : std::initializer_list<TForm*>{frmcapacitygap, frmlockedqn, frmenquiry_wf})
            if (f) f->Close();
        flush();
    }
};

TEST_F(SideFormsTest, OpenersCheckTheirCriteriaFirst)
{
    ASSERT_NE(openBoard(), nullptr);
    // Three outcomes are told apart: a message and no list, a silent refusal (nullptr and false),
    // and a list without a message. A null message is checked too: the case then fails if any box
    // appears.
    struct Case {
        const char* name;
        const char* button;
        const char* fty;
        const char* ws;
        const char* line;
        const char* message;   // nullptr: none
        bool opens;
    } cases[] = {
        {"no factory", "BitBtn6", "", "", "", nullptr, false},
        {"all factories", "BitBtn6", "ALL", "", "", "Please choose a single factory!", false},
        {"group CN", "BitBtn6", "CN", "", "", "Please choose a single factory!", false},
        {"group GX", "BitBtn6", "GX", "", "", "Please choose a single factory!", false},
        {"simulation workshop", "BitBtn6", "SL", "SLSIM", "", nullptr, false},
        {"single factory, every workshop", "BitBtn6", "SL", "", "", nullptr, true},
        {"no line", "BitBtn9", "SL", "", "", "Please choose a AL# with locked QN(s)!", false},
        {"line with a point", "BitBtn9", "SL", "", "SIM.SL", nullptr, false},
        {"a line", "BitBtn9", "SL", "", "T003U", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty criteria, so a factory or line of the case before cannot
        // decide this one.
        clearCriteria();
        BoardControls u = ctl();
        u.Edit2->setEditText(QString::fromLatin1(c.line));
        setFty(QString::fromLatin1(c.fty));
        u.Edit4->setEditText(QString::fromLatin1(c.ws));
        MessageService::clear();
        QTest::mouseClick(button(b(), c.button), Qt::LeftButton);
        flush();
        // Compares the whole list of messages, so a second box after the expected one would fail
        // the case as well.
        if (c.message) EXPECT_EQ(MessageService::texts(), QStringList{QString::fromLatin1(c.message)});
        else EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        // Both sides are cast because the conditional needs one common type. BitBtn6 belongs to
        // the capacity list and BitBtn9 to the locked QNs.
        TForm* f = qstrcmp(c.button, "BitBtn6") == 0 ? static_cast<TForm*>(frmcapacitygap) : static_cast<TForm*>(frmlockedqn);
        EXPECT_EQ(f != nullptr && f->isVisible(), c.opens);
        if (f && c.opens) {
            ClientDataSet* q = qstrcmp(c.button, "BitBtn6") == 0 ? frmcapacitygap->Query1 : frmlockedqn->Query1;
            // Opening alone must have run the query; no further button is pressed. The row count
            // needs demo data with live SL lines and a locked QN on T003U.
            EXPECT_TRUE(q->Active());
            EXPECT_GT(q->RecordCount(), 0);
            EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        // Without this a list left open by one case would count as opened in the next, where a
        // refusal is expected.
        closeSideLists();
    }
    // The demo's SL lines against the pool: one row per live line, the pool's start beside it.
    clearCriteria();
    setFty("SL");
    QTest::mouseClick(button(b(), "BitBtn6"), Qt::LeftButton);
    flush();
    ASSERT_TRUE(frmcapacitygap);
    ClientDataSet& q = *frmcapacitygap->Query1;
    // The expected number is counted straight from the line table, so it follows the demo data.
    // coalesce lets a line with a null sim_line count as a real one, while a null tshop makes the
    // last condition unknown and leaves that line out.
    EXPECT_EQ(q.RecordCount(), scalar("select count(*) from tblline where tplant = 'SL' and lactive = 1 "
                                     "and coalesce(sim_line, 0) = 0 and pline not starting with 'SIM.' and tshop not containing 'SIM'").toInt());
    // The pool's name is "SIM." plus the factory, here SL; its start date has to be filled on the
    // row as well.
    EXPECT_EQ(q.FieldByName("sline")->AsString(), "SIM.SL");
    EXPECT_FALSE(q.FieldByName("sksrq")->IsNull());
    EXPECT_EQ(frmcapacitygap->DBGridEh1->column("scqty").footerText(), "TTL:");
}

// A failing procedure shows the error box and no list.
TEST_F(SideFormsTest, AFailingProcedureShowsItsErrorAndNoList)
{
    ASSERT_NE(openBoard(), nullptr);
    struct Case {
        const char* button;
        const char* procedure;
        const char* line;
    } cases[] = {{"BitBtn6", "sp_merovan_simws", ""}, {"BitBtn9", "sp_merovan_lockqn", "T003U"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        // Dropped after the board is open, so only the click meets the missing procedure and the
        // error cannot come from opening the board.
        exec(QString("drop procedure %1").arg(c.procedure));
        clearCriteria();
        ctl().Edit2->setEditText(QString::fromLatin1(c.line));
        setFty("SL");
        MessageService::clear();
        QTest::mouseClick(button(b(), c.button), Qt::LeftButton);
        flush();
        // Exactly one box: the failure must be neither swallowed nor reported twice. The name is
        // compared without case because the database keeps unquoted names in capitals.
        ASSERT_EQ(MessageService::count(), 1);
        EXPECT_TRUE(MessageService::last().text.contains(c.procedure, Qt::CaseInsensitive))
            << MessageService::last().text.toStdString();
        TForm* f = qstrcmp(c.button, "BitBtn6") == 0 ? static_cast<TForm*>(frmcapacitygap) : static_cast<TForm*>(frmlockedqn);
        // The form may exist after the failure, as long as it is not visible.
        EXPECT_FALSE(f && f->isVisible());
    }
}

TEST_F(SideFormsTest, LockedQnBuffersShowRedBelowZero)
{
    ASSERT_NE(openBoard(), nullptr);
    // All dates are set relative to the QN's own, so the demo's calendar does not matter. The
    // buffers expected below equal a gap in days less kdjs: for seq 901 that is 2 - 2 = 0, 1 - 2 =
    // -1 and 1 - 2 = -1.
    exec("update tblshedule set lockcfks = 1, kdjs = 2, lock_dt = cfksrq - 9, lock_gap = 9, pb_jhdt = cfksrq - 2, "
         "plan_date = cfksrq - 1, yqlcrq = tzlcrq + 1 where pline = 'T801Z' and seq = 901");
    // With kdjs 1 the same sums give 1 - 1 = 0, 3 - 1 = 2 and 1 - 1 = 0, so this row has no
    // negative buffer and must show no red.
    exec("update tblshedule set lockcfks = 1, kdjs = 1, pb_jhdt = cfksrq - 1, plan_date = cfksrq - 3, yqlcrq = tzlcrq + 1 "
         "where pline = 'T801Z' and seq = 902");
    clearCriteria();
    // The line is the only criterion given; the locked list does not need a factory.
    ctl().Edit2->setEditText("T801Z");
    QTest::mouseClick(button(b(), "BitBtn9"), Qt::LeftButton);
    flush();
    ASSERT_TRUE(frmlockedqn);
    DataGrid& g = *frmlockedqn->DBGridEh1;
    ASSERT_EQ(frmlockedqn->Query1->RecordCount(), 2);
    // seq 901: sample 0, standby -1, ex-factory -1; seq 902: sample 0, standby 2, ex-factory 0.
    struct Cell {
        int row;
        const char* field;
        const char* text;
        // Zero is the boundary: it stays black, and only values below it turn red.
        QColor colour;
    } cells[] = {
        {0, "s_buff", "0", Qt::black}, {0, "fw_buff", "-1", Qt::red}, {0, "ex_buff", "-1", Qt::red},
        {1, "s_buff", "0", Qt::black}, {1, "fw_buff", "2", Qt::black}, {1, "ex_buff", "0", Qt::black},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.field);
        // The column is found by field name, so the check holds when the grid's columns are
        // reordered.
        const int col = g.column(QString::fromLatin1(c.field)).index();
        EXPECT_EQ(g.displayText(c.row, col), c.text);
        EXPECT_EQ(g.cellParams(c.row, col).foreground, c.colour);
    }
    const QDate start = scalar("select cfksrq from tblshedule where pline = 'T801Z' and seq = 901").toDate();
    EXPECT_EQ(g.displayText(0, g.column("cfksrq").index()), start.toString("MM/dd"));
    // The lock flag is in the grid but must not be shown to the user.
    EXPECT_FALSE(g.column("lockcfks").visible());

    // "Export" writes the grid as it shows.
    const QString file = dir() + "/locked.xls";
    // The answer is queued before the click because the export asks for its file name while the
    // click is being handled. It ends in .xls on purpose: the file must come out as locked.xlsx.
    MessageService::pushText(file);
    QTest::mouseClick(button(frmlockedqn, "BitBtn1"), Qt::LeftButton);
    flush();
    EXPECT_EQ(MessageService::last().filter, "*.xlsx|*.xlsx");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(dir() + "/locked.xlsx"));
    EXPECT_EQ(x.text("A1"), "Order Information");
    // Only the heading in A1 is checked by place; the data is searched over all cells, so the test
    // does not depend on the row or column it lands in.
    QStringList texts;
    for (auto it = x.cells.cbegin(); it != x.cells.cend(); ++it) texts << it.value().text;
    EXPECT_TRUE(texts.contains("T801Z"));
    EXPECT_TRUE(texts.contains("-1"));
}

TEST_F(SideFormsTest, HeadcountEnquiryNeedsFactoryAndDate)
{
    ASSERT_NE(openBoard(), nullptr);
    const QDate d = scalar("select cfksrq from tblshedule where pline = 'T801Z' and seq = 901").toDate();
    // Three different figures, so that the 20 expected in al_wf can only match awf and not pfrs_a
    // or ewf.
    exec("update tblshedule set awf = 20, pfrs_a = 3, ewf = 5 where tplant = 'ZZ'");
    press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(frmenquiry_wf);
    Tfrmenquiry_wf& f = *frmenquiry_wf;
    // Unlike the capacity and locked-QN lists, this window does not stay on top.
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto* fty = f.findChild<UpperComboBox*>("ComboBox1");
    auto* date = f.findChild<DateEdit*>("DateEdit1");
    ASSERT_TRUE(fty && date);
    EXPECT_EQ(fty->currentText(), "SL");
    // Without a date: the message, nothing run.
    QTest::mouseClick(button(&f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(MessageService::last().text, "必須選厰和日期！");
    EXPECT_FALSE(f.Query1->Active());
    fty->setEditText("ZZ");
    date->setDate2(d);
    QTest::mouseClick(button(&f, "BitBtn1"), Qt::LeftButton);
    ASSERT_TRUE(f.Query1->Active());
    ASSERT_TRUE(f.Query1->Locate("line", "T801Z"));
    EXPECT_DOUBLE_EQ(f.Query1->FieldByName("al_wf")->AsFloat(), 20);
    // Kept to show that the refused run below leaves the earlier result alone.
    const int rows = f.Query1->RecordCount();
    // The date cleared: the message again, the result kept.
    MessageService::clear();
    // A null date empties the field.
    date->setDate2(QDate());
    QTest::mouseClick(button(&f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(MessageService::last().text, "必須選厰和日期！");
    EXPECT_EQ(f.Query1->RecordCount(), rows);
    // Owned by the board: it goes with the board.
    QPointer<Tfrmenquiry_wf> alive = frmenquiry_wf.get();
    // f refers to the form itself, so it must not be used from here on. The QPointer may be, since
    // it turns null when the form is destroyed.
    b()->Close();
    flush();
    flush();
    EXPECT_TRUE(alive.isNull());
}

// An item of a form that is not registered when the board is made stays
// disabled (the stand-ins of the test below register theirs later).
TEST_F(SideFormsTest, ItemsOfFormsNotBuiltStayDisabled)
{
    ASSERT_NE(openBoard(), nullptr);
    const std::pair<const char*, const char*> items[] = {
        {"N915GAI1", "Tfrmachieving"}, {"TransitSummary1", "Tfrmtrsummary"}, {"WIPTransit1", "Tfrmprintwip"},
        {"WaitingforpackingwithoutKesto1", "Tfrmwaitingforpacking"}, {"PrintTicketforFJ1", "Tfrmprintfjticket"},
        {"PforSC1", "Tfrmtp4sc"}, {"ExportGAIData1", "Tfrmexportgai"}};
    for (const auto& [it, cls] : items)
        EXPECT_EQ(item(it)->isEnabled(), FormRegistry::has(QString::fromLatin1(cls))) << it;
    EXPECT_TRUE(item("EnquiryWF1")->isEnabled());
    // Reached anyway (by code), the board says the form is not built.
    if (!FormRegistry::has("Tfrmtp4sc")) {
        // Called directly, as the disabled item would not trigger. The guard above skips this when
        // a form is registered, since it would then open.
        SideOpeners::PforSC1Click(*b());
        EXPECT_EQ(MessageService::last().text, "TP data for SC - not built yet");
    }
}

TEST_F(SideFormsTest, FormsOfOtherFamiliesOpenWithTheBoardsSetUp)
{
    // Before openBoard(), or the items would stay disabled.
    registerStandIns();
    ASSERT_NE(openBoard(), nullptr);
    loadAll("T801Z", 901);
    // Popup items and hidden items with their shortcuts.
    EXPECT_TRUE(b()->itemOffered("WaitingforpackingwithoutKesto1"));
    EXPECT_TRUE(b()->itemOffered("PrintTicketforFJ1"));
    // Not offered in the popup is not the same as disabled: the loop below still reaches these
    // items through their shortcuts.
    for (const char* hidden : {"N915GAI1", "TransitSummary1", "WIPTransit1", "PforSC1", "ExportGAIData1", "EnquiryWF1"})
        EXPECT_FALSE(b()->itemOffered(hidden)) << hidden;

    // Qt::Key_unknown marks an item without a shortcut, which is triggered directly. The form is
    // given as a function because its variable is still null when the table is built and is filled
    // only once the item has run.
    struct Case {
        const char* item;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::function<TForm*()> form;
    } cases[] = {
        {"TransitSummary1", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, [] { return trsummary.get(); }},
        {"WIPTransit1", Qt::Key_P, Qt::ControlModifier | Qt::AltModifier, [] { return printwip.get(); }},
        {"PforSC1", Qt::Key_T, Qt::ControlModifier, [] { return tp4sc.get(); }},
        {"ExportGAIData1", Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, [] { return exportgai.get(); }},
        {"WaitingforpackingwithoutKesto1", Qt::Key_unknown, {}, [] { return waitingforpacking.get(); }},
        {"PrintTicketforFJ1", Qt::Key_unknown, {}, [] { return frmprintfjticket.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(item(c.item)->isEnabled());
        QApplication::setActiveWindow(w);   // the forms opened before took the focus
        if (c.key != Qt::Key_unknown) press(c.key, c.mods);
        else item(c.item)->trigger();
        flush();
        TForm* f = c.form();
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
    }
    // The four edits carry the order, job, RWO and colour of the current QN, T801Z/901, so they
    // depend on the row loadAll() made current.
    EXPECT_EQ(trsummary->text("Edit1"), "CUSA-001");
    EXPECT_EQ(trsummary->text("Edit2"), "W1");
    EXPECT_EQ(trsummary->text("Edit3"), "1/1");
    EXPECT_EQ(trsummary->text("Edit4"), "01");
    // "QN" marks the normal mode of the postbox window; the bulk-sample mode would show "SMPL".
    EXPECT_EQ(frmprintfjticket->Label9->text(), "QN");

    // 915 GAI: the goal achievement form in its 915 variant, also when it was open as 850.
    QApplication::setActiveWindow(w);
    press(Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(achieving);
    EXPECT_TRUE(achieving->Caption().startsWith("915 GAI - EWs"));
    // Replaces the window with one that looks as if it had been opened as 850, to show that the
    // item sets up an existing window again and not only a new one.
    delete achieving.get();
    achieving = new StandIn<0>;
    achieving->setCaption("850 GAI - AL Ws");
    item("N915GAI1")->trigger();
    flush();
    ASSERT_TRUE(achieving);
    EXPECT_TRUE(achieving->Caption().startsWith("915 GAI - EWs"));
    // The label was made with "-", so an empty text proves the opener cleared it.
    EXPECT_EQ(achieving->text("lbl850"), "");
    // Pairs of column position and field name. The positions count, so inserting a column in the
    // opener's set-up shifts every pair after it.
    const std::pair<int, const char*> fields[] = {{15, "MPSECT"}, {19, "EOT"}, {22, "GSL1"}, {36, "DBL"},
                                                  {57, "ZYCBX_LJ"}, {73, "EFF3"}};
    for (const auto& [col, name] : fields) EXPECT_EQ(achieving->grid->column(col).fieldName(), name) << col;

    // A KB QN prints no postbox marks.
    frmprintfjticket->Close();
    // The window from the loop has to be gone first, or the null check below would see that one.
    // The QN is moved to KB in the table and loaded again, so the board's current row carries the
    // new plant.
    flush();
    exec("update tblshedule set tplant = 'KB' where pline = 'T801Z' and seq = 902");
    loadAll("T801Z", 902);
    item("PrintTicketforFJ1")->trigger();
    flush();
    EXPECT_FALSE(frmprintfjticket);   // a KB QN opens no window

    // The waiting-for-packing dialog goes with the board; the others stay.
    QPointer<TForm> packing = waitingforpacking.get(), wip = printwip.get();
    b()->Close();
    flush();
    flush();
    // Both forms were registered without an owner, so the difference comes from how the board
    // opens the packing dialog, not from its registration.
    EXPECT_TRUE(packing.isNull());
    EXPECT_FALSE(wip.isNull());
}

// Without the printfj right the postbox item is not offered.
TEST_F(SideFormsTest, PostboxItemFollowsItsRight)
{
    // Changed before the board is opened, so the board starts without the right.
    exec("update tbluser set printfj = 0 where upper(usr) = 'ADMIN'");
    ASSERT_NE(openBoard(), nullptr);
    EXPECT_FALSE(b()->itemOffered("PrintTicketforFJ1"));
}

class SpecmatTest : public BoardLineTest {};

TEST_F(SpecmatTest, ConfirmWritesTheCodesIntoTheQnItWasOpenedFor)
{
    ASSERT_NE(openBoard(), nullptr);
    // The codes follow the order of the boxes, chk1 to chk5 being L, P, SS, T and R, and iNo is
    // how many are ticked: chk2 and chk5 give "P,R" and 2. With none ticked the codes are emptied
    // but i_no keeps its 7 and is not set to 0.
    struct Case {
        const char* name;
        std::vector<const char*> boxes;
        const char* itemNo;
        int iNo;
    } cases[] = {
        {"P and R", {"chk2", "chk5"}, "P,R", 2},
        {"all five", {"chk1", "chk2", "chk3", "chk4", "chk5"}, "L,P,SS,T,R", 5},
        {"none: codes cleared, number kept", {}, "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every QN of the line gets the same marker values before each case, so a write to the
        // wrong QN shows, and the 7 is there to be kept.
        run("update tblshedule set item_no = 'X', i_no = 7 where pline = 'TQN1'");
        loadBoth("TQN1", 2);
        GridColumn& col = b()->cxView1->column("item_no");
        bool handled = false;
        // Calls the column's handler directly, in place of a click on the cell's edit button.
        col.OnEditButtonClick(col, handled);
        flush();
        ASSERT_TRUE(frmspecmat);
        EXPECT_TRUE(frmspecmat->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Clears whatever the picker ticked on opening, so only the case's own boxes count.
        for (QCheckBox* cb : frmspecmat->findChildren<QCheckBox*>()) cb->setChecked(false);
        for (const char* box : c.boxes) frmspecmat->findChild<QCheckBox*>(box)->setChecked(true);
        // The board moves meanwhile; "Confirm" writes the QN the picker was opened for.
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 4}));
        QTest::mouseClick(frmspecmat->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        flush();
        // Confirming closes the picker, and its variable reads null again.
        EXPECT_FALSE(frmspecmat);
        EXPECT_EQ(qn("TQN1", 2).value("item_no").toString(), c.itemNo);
        EXPECT_EQ(qn("TQN1", 2).value("i_no").toInt(), c.iNo);
        // Seq 4 was the current row when "Confirm" was pressed; it must keep its marker.
        EXPECT_EQ(qn("TQN1", 4).value("item_no").toString(), "X");
        // Writing to seq 2 must not move the user: the board is back on the row chosen meanwhile.
        EXPECT_EQ(current(), "TQN1/4");
    }
    EXPECT_EQ(frmspecmat.get(), nullptr);

    // The QN no longer on the board: nothing is written, the picker says so and stays.
    run("update tblshedule set item_no = 'X', i_no = 7 where pline = 'TQN1'");
    loadBoth("TQN1", 2);
    GridColumn& col = b()->cxView1->column("item_no");
    bool handled = false;
    col.OnEditButtonClick(col, handled);
    ASSERT_TRUE(frmspecmat);
    // One box is ticked so that there is a real change to write; otherwise an untouched table
    // would prove little.
    frmspecmat->findChild<QCheckBox*>("chk1")->setChecked(true);
    // Loading another line while the picker is open takes its QN out of the board's rows. The
    // failed Locate below confirms that before "Confirm" is pressed.
    ctl().Edit2->setEditText("TQN2");
    b()->SpeedButton1Click();
    ASSERT_FALSE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 2}));
    MessageService::clear();
    QTest::mouseClick(frmspecmat->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    flush();
    EXPECT_EQ(MessageService::last().text, "The QN TQN1/2 is no longer on the board.");
    EXPECT_TRUE(frmspecmat);
    // The row still exists in the table, so the X shows that the picker did not write past the
    // board.
    EXPECT_EQ(qn("TQN1", 2).value("item_no").toString(), "X");
}

} // namespace sideforms_tests
