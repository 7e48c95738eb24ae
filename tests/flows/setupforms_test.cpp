// The glossary and the AQL flow setup: typed into their grids, saved, and
// printed to PDF (also with no window, as the daily-report hub prints them).
#include "tests/flows/flowsfixture.h"

#include "app/main/Tfrmmain.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "transit/setup/Tfrmaqlflow.h"
#include "transit/setup/Tfrmglossary.h"

#include <QApplication>
#include <QPushButton>

using namespace flowstest;

namespace {

// Drives the glossary and AQL flow setup forms against a real database and checks three things:
// the form's dataset, the stored rows and the text of the printed PDF. The fixture empties the
// setup tables before each test and deletes leftover forms afterwards, while a derived fixture
// adds flow definitions and customer rows on top. Tests with a window click and type through the
// focused widget, so the form has to be the active window before any key is sent. The tests
// without a window open the form unowned and unshown, then call its print handler directly.
class SetupFormsTest : public FlowsTest {
protected:
    // The demo rows out: each test makes its own.
    void SetUp() override
    {
        FlowsTest::SetUp();
        for (const char* t : {"tbl_glossary", "tbl_aqlflow_cust", "tbl_aqlflow"}) {
            run(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
            value(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(t)));
        }
    }
    void TearDown() override
    {
        // The list copies both pointers before the first delete. A form that was not opened gives
        // a null pointer, and deleting null does nothing.
        for (TForm* f : std::initializer_list<TForm*>{frmglossary.get(), frmaqlflow.get()})
            delete f;
        FlowsTest::TearDown();
    }
    static void click(QWidget* form, const char* button)
    {
        QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // Types into the cell (row, column) of a grid as a user does and leaves it with Return.
    static void typeCell(DataGrid* grid, int row, int column, const QString& text)
    {
        const QModelIndex idx = grid->model()->index(row, column);
        grid->setFocus();
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // grid itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(idx).center());
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        // A failed assertion here returns from this helper only; the calling test carries on with
        // its next statement.
        ASSERT_TRUE(editor);
        // With the old text selected, the first typed character replaces it. Empty text sends no
        // key at all, so such a call does not erase the cell by itself.
        if (auto* le = qobject_cast<QLineEdit*>(editor))
            le->selectAll();
        QTest::keyClicks(editor, text);
        // The focus is looked up again because typing may have moved it to another widget than the
        // editor found above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    static QString lineWith(const QString& text, const QString& part)
    {
        // Gives the first matching line, or an empty string when none matches, which callers use
        // to check that something was not printed.
        for (const QString& l : pdftext::simpleLines(text))
            if (l.contains(part))
                return l;
        return QString();
    }
};

TEST_F(SetupFormsTest, GlossaryKeysIndexLetterQuotedTextAndEdits)
{
    TForm* f = FormRegistry::open(QStringLiteral("Tfrmglossary"));
    ASSERT_TRUE(frmglossary && f == frmglossary.get());
    // QApplication::focusWidget() reports a widget of the active window only, so without this the
    // editor lookups below could give null.
    QApplication::setActiveWindow(f);
    ASSERT_EQ(frmglossary->Query1->RecordCount(), 0);

    // The first row of an empty table takes key 1; "qn" files under Q.
    click(f, "BitBtn1");
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "qn");
    QTest::keyClick(editor, Qt::Key_Return);
    click(f, "BitBtn3");
    // One string checks three columns at once; a null in any of them would make the whole
    // concatenation null and fail the comparison.
    EXPECT_EQ(value("select seq || '|' || gcd || '|' || galp from tbl_glossary").toString(), "1|qn|Q");
    EXPECT_EQ(MessageService::texts().join("; ").toStdString(), "");

    // An edit with a quote is written as typed (bound), the key kept.
    typeCell(frmglossary->DBGridEh1, 0, 1, "O'Brien's order");
    click(f, "BitBtn3");
    // Still one row: the second save updated the existing record and did not insert another.
    EXPECT_EQ(value("select count(*) from tbl_glossary").toInt(), 1);
    EXPECT_EQ(value("select gename from tbl_glossary where seq = 1").toString(), "O'Brien's order");
    EXPECT_EQ(MessageService::count(), 0);

    // The next new row takes the highest key plus one; clearing the
    // abbreviation clears the letter.
    click(f, "BitBtn1");
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    click(f, "BitBtn3");
    EXPECT_EQ(value("select galp from tbl_glossary where seq = 2").toString(), "X");
    typeCell(frmglossary->DBGridEh1, 1, 0, "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    click(f, "BitBtn3");

    // Delete asks first; Cancel keeps the row.
    MessageService::pushAnswer(mrCancel);
    click(f, "BitBtn2");
    EXPECT_EQ(value("select count(*) from tbl_glossary").toInt(), 2);
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn2");
    EXPECT_EQ(value("select count(*) from tbl_glossary").toInt(), 1);

    // A key another user took meanwhile is refused by the table's key: the
    // other row stays as it was.
    click(f, "BitBtn1");
    // The clash depends on the steps before it. Row 2 was just deleted, leaving 1 as the highest
    // key, so the pending new row holds key 2 when this insert takes it ahead of the save.
    run("insert into tbl_glossary (seq, gcd, galp) values (2, 'ZZ', 'Z')");
    // Drops earlier messages, so the count checked below can only come from the refused save.
    MessageService::clear();
    QTest::keyClicks(QApplication::focusWidget(), "yy");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    click(f, "BitBtn3");
    EXPECT_EQ(value("select gcd from tbl_glossary where seq = 2").toString(), "ZZ");
    EXPECT_GE(MessageService::count(), 1);
    f->Close();
}

TEST_F(SetupFormsTest, GlossaryPrintsByLetterWithNoWindow)
{
    // Keys deliberately disagree with the printed order: ACL has key 4 and AQL key 2, yet ACL must
    // come first under A. The row with no letter must come before all the lettered ones.
    const std::tuple<int, const char*, const char*, const char*> rows[] = {
        {1, "WIP", "Work in progress", "W"}, {2, "AQL", "Acceptable quality limit", "A"},
        {3, "QN", "Quantity note", "Q"},     {4, "ACL", "Assembly colour", "A"},
        {5, "", "No abbreviation", ""}};
    for (const auto& [seq, gcd, en, letter] : rows)
        run("insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (:x1, :x2, :x3, '', '', :x4)",
            {seq, QString::fromLatin1(gcd), QString::fromLatin1(en), QString::fromLatin1(letter)});
    // As the hub does: create the form if needed and print, never showing it.
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    TForm* f = FormRegistry::open(QStringLiteral("Tfrmglossary"), o);
    ASSERT_TRUE(f);
    frmglossary->BitBtn4Click();
    EXPECT_FALSE(f->isVisible());
    const QString text = printedText();
    EXPECT_TRUE(text.contains("Glossary - Merovan") || lineWith(text, "Glossary").contains("Glossary - Merovan"))
        << text.toStdString();
    QStringList order;
    // Collects the known words in the order their lines appear, so one list comparison catches a
    // missing, repeated or misplaced entry.
    for (const QString& l : pdftext::simpleLines(text))
        for (const char* w : {"No abbreviation", "ACL", "AQL", "QN", "WIP"})
            if (l.startsWith(QString::fromLatin1(w)))
                order << QString::fromLatin1(w);
    EXPECT_EQ(order, QStringList({"No abbreviation", "ACL", "AQL", "QN", "WIP"})) << text.toStdString();
    const QStringList lines = pdftext::simpleLines(text);
    // The heading "A" must stand directly above its first entry. If both were missing, the left
    // side would be -1 + 1 = 0 and the right side -1, so the check still fails.
    EXPECT_EQ(lines.indexOf("A") + 1, lines.indexOf(lineWith(text, "ACL Assembly colour")));
}

class AqlFlowTest : public SetupFormsTest {
protected:
    void SetUp() override
    {
        // Must run first: it empties the tables, and would wipe the rows below if called after
        // them.
        SetupFormsTest::SetUp();
        const std::tuple<const char*, int, const char*, const char*, const char*, const char*> flows[] = {
            {"Sewn -> AQL -> T2", 1, "SEWN", "AQL", "T2", "F2"},
            {"Packed -> AQL -> T3", 2, "PACKED", "AQL", "T3", "F3"},
            {"T3 -> AQL -> Ex-fty", 3, "T3", "AQL", "EX-FTY", "F4"}};
        for (const auto& [d, t, a, b, c, tf] : flows)
            run("insert into tbl_aqlflow (flowd, ftype, flow1, flow2, flow3, tflow) values (:x1, :x2, :x3, :x4, :x5, :x6)",
                {QString::fromLatin1(d), t, QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c),
                 QString::fromLatin1(tf)});
        // All three rows start on flow type 1, so a later count of type 3 shows exactly how many
        // rows an edit reached. The seq restarts for each customer, so a row is found by j_no and
        // seq together.
        for (const auto& [cust, seq, plant] : {std::tuple{"CUS1", 1, "KB"}, std::tuple{"CUS1", 2, "SL"},
                                               std::tuple{"CUS2", 1, "KB"}})
            run("insert into tbl_aqlflow_cust (j_no, seq, tplant, flowd, ftype, flow1, flow2, flow3, tflow) "
                "values (:x1, :x2, :x3, 'Sewn -> AQL -> T2', 1, 'SEWN', 'AQL', 'T2', 'F2')",
                {QString::fromLatin1(cust), seq, QString::fromLatin1(plant)});
    }
};

TEST_F(AqlFlowTest, MenuOpensItAndAChosenFlowFillsTheTransitsAndSaves)
{
    auto* main = new Tfrmmain;
    main->AQLFlowSetting1Click();
    ASSERT_TRUE(frmaqlflow);
    TForm* f = frmaqlflow.get();
    EXPECT_TRUE(f->isVisible());
    QApplication::setActiveWindow(f);
    // The customer list holds the open QNs' customers.
    EXPECT_GE(frmaqlflow->ComboBox1->findText("CUS1"), 0);
    EXPECT_EQ(frmaqlflow->Query1->RecordCount(), 3);
    // Typing a customer filters the rows.
    frmaqlflow->ComboBox1->setFocus();
    // Typed in lower case on purpose: "cus1" must still match CUS1 and cut the three rows to two.
    QTest::keyClicks(frmaqlflow->ComboBox1, "cus1");
    EXPECT_EQ(frmaqlflow->Query1->RecordCount(), 2);

    // Choosing "T3 -> AQL -> Ex-fty" fills the transits before the save.
    frmaqlflow->Query1->First();
    typeCell(frmaqlflow->DBGridEh1, 0, 2, "T3 -> AQL -> Ex-fty");
    ClientDataSet* q = frmaqlflow->Query1;
    // Read from the dataset before the save button is clicked, so these values come from the
    // choice itself and not from a reload.
    EXPECT_EQ(q->FieldByName("flowd")->AsString(), "T3 -> AQL -> Ex-fty");
    EXPECT_EQ(q->FieldByName("flow1")->AsString(), "T3");
    EXPECT_EQ(q->FieldByName("flow3")->AsString(), "EX-FTY");
    click(f, "BitBtn1");
    EXPECT_EQ(value("select ftype || '|' || flow1 || '|' || flow2 || '|' || flow3 || '|' || tflow from tbl_aqlflow_cust "
                    "where j_no = 'CUS1' and seq = 1")
                  .toString(),
              "3|T3|AQL|EX-FTY|F4");
    // Exactly one row changed; the other CUS1 row and the CUS2 row keep type 1.
    EXPECT_EQ(value("select count(*) from tbl_aqlflow_cust where ftype = 3").toInt(), 1);

    // The print keeps the filter.
    click(f, "BitBtn2");
    const QString text = printedText();
    EXPECT_TRUE(text.contains("AQL FLow Setup")) << text.toStdString();
    // The print shows the transits in capitals, as flow1 to flow3 hold them: EX-FTY, where flowd
    // has Ex-fty.
    EXPECT_EQ(lineWith(text, "CUS1 KB"), "CUS1 KB T3 -> AQL -> EX-FTY");
    EXPECT_EQ(lineWith(text, "CUS1 SL"), "CUS1 SL SEWN -> AQL -> T2");
    EXPECT_TRUE(lineWith(text, "CUS2").isEmpty());
    f->Close();
    // The main form was created here with plain new, and the fixture's TearDown deletes only the
    // two setup forms.
    delete main;
}

TEST_F(AqlFlowTest, TheHubPrintsEveryRowWithNoWindow)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    // The callback swaps the form's rows for an unfiltered select, closing the dataset before
    // reopening it with the new statement. The print below then has to include both customers.
    FormRegistry::open(QStringLiteral("Tfrmaqlflow"), o, [](TForm& f) {
        ClientDataSet& rows = Member<ClientDataSet>(f, QStringLiteral("Query1"));
        rows.Close();
        rows.OpenWith("select * from tbl_aqlflow_cust", {});
    });
    ASSERT_TRUE(frmaqlflow);
    frmaqlflow->BitBtn2Click();
    EXPECT_FALSE(frmaqlflow->isVisible());
    const QString text = printedText();
    // CUS2 is the customer the filtered print leaves out, so finding it here shows that no filter
    // applies.
    EXPECT_FALSE(lineWith(text, "CUS2 KB").isEmpty()) << text.toStdString();
    EXPECT_FALSE(lineWith(text, "CUS1 SL").isEmpty());
}

} // namespace
