// A notice line's customer references and PO split opened from the notice
// form's RWO grid, and the project completion of the manifest form.
#include "tests/delivery/voyagefixture.h"

#include "delivery/bcn/Tfrmbcn.h"
#include "delivery/voyage/Tfrmvoyage.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <iostream>

namespace splitpo_tests {
using namespace voyagetest;

// Adds to the voyage form fixture the steps these tests repeat: opening notice K-A under given
// rights, pressing a button on any form, and editing a grid cell found by its field name.
class SplitPo : public VoyageFormBase {
protected:
    void openNotice(const QStringList& rights)
    {
        // The sign-on comes before open(), so the notice form is created under the rights that the
        // test asks for.
        signOnWith(rights);
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::clear();
    }
    // Takes the form as an argument because the tests press buttons on forms opened from the
    // notice form, not only on the notice form itself.
    void clickIn(QWidget* form, const char* name)
    {
        QTest::mouseClick(formCtl<QPushButton>(form, name), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // Clicks the cell, types into its in-place editor and presses Enter.
    bool setCell(DataGrid* g, int row, const char* field, const QString& text)
    {
        // The column is found by field name, so a changed column order does not send the text to
        // another cell.
        const QModelIndex i = g->model()->index(row, g->column(QString::fromLatin1(field)).index());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        g->setFocus();
        g->setCurrentIndex(i);
        QTest::keyClick(g, Qt::Key_F2);
        // Without an in-place line editor after F2, the method returns false instead of typing
        // into nothing, and the callers assert on that.
        auto* ed = qobject_cast<QLineEdit*>(g->viewport()->findChild<QWidget*>(QStringLiteral("InplaceEditor")));
        if (!ed)
            return false;
        ed->selectAll();
        // Typing an empty text sends no key at all and would leave the old value, so emptying a
        // cell needs Delete on the selected text.
        if (text.isEmpty())
            QTest::keyClick(ed, Qt::Key_Delete);
        else
            QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        UiTestUtil::flushEvents();
        return true;
    }
};

TEST_F(SplitPo, ReferencesKeepTheColourCodeAndTheSplitWritesItsQuantities)
{
    // Two customer POs on the same order line give the split something to divide.
    run("insert into tbl_erpsopo (sopno, ordline, j_no, pono) values ('SO1', 1, 'CUS1P1', 'PO-A')");
    run("insert into tbl_erpsopo (sopno, ordline, j_no, pono) values ('SO1', 1, 'CUS1P1', 'PO-B')");
    openNotice({"r52"});
    DataGrid* lines = ctl<DataGrid>("DBGridEh2");
    lines->pressEditButton(0, lines->column(QStringLiteral("rwo")).index());
    UiTestUtil::flushEvents();
    Tfrmbcn* b = frmbcn.get();
    ASSERT_TRUE(b);
    QApplication::setActiveWindow(b);
    // The name ends in a code, and the check below expects "NAVY 01" whole: saving must not cut
    // the code off.
    ASSERT_TRUE(setCell(b->DBGridEh1, 0, "CNAME", QStringLiteral("NAVY 01")));
    ASSERT_TRUE(setCell(b->DBGridEh1, 0, "BCN", QStringLiteral("BDC-7")));
    clickIn(b, "BitBtn1");
    EXPECT_EQ(value("select bcn || '/' || cname from tbl_kesto_rwo where seq = 1 and dseq = 1").toString(),
              QStringLiteral("BDC-7/NAVY 01"));
    // The PO column's button splits the line and shows the split.
    b->DBGridEh1->pressEditButton(0, b->DBGridEh1->column(QStringLiteral("CUSTPO")).index());
    UiTestUtil::flushEvents();
    Tfrmsplitpo* s = frmsplitpo.get();
    ASSERT_TRUE(s);
    QApplication::setActiveWindow(s);
    EXPECT_EQ(s->Query1->RecordCount(), 4);   // two POs x two sizes
    // Before and after moving 30 of size S from PO-A to PO-B: the size's sum stays.
    auto sums = [&](const char* when) {
        std::cout << when << "  PO    S   M  (notice S 100, M 40)\n";
        for (const char* po : {"PO-A", "PO-B"})
            std::cout << "        " << po << "  "
                      << num("select sqty from tbl_kesto_custpoqty where seq = 1 and custpo = :x1 and psize = 'S'", {po})
                      << "  "
                      << num("select sqty from tbl_kesto_custpoqty where seq = 1 and custpo = :x1 and psize = 'M'", {po})
                      << "\n";
    };
    sums("before");
    // The rows run by PO and then by size: 0 is PO-A S, 1 is PO-A M and 2 is PO-B S. Typing 70 and
    // 30 keeps size S at the notice's 100.
    ASSERT_TRUE(setCell(s->DBGridEh1, 0, "SQTY", QStringLiteral("70")));
    ASSERT_TRUE(setCell(s->DBGridEh1, 2, "SQTY", QStringLiteral("30")));
    // This empties QTY, not SQTY, of PO-A M. The two are separate columns, so the row's sqty must
    // stay 40 while its qty becomes 0.
    ASSERT_TRUE(setCell(s->DBGridEh1, 1, "QTY", QString()));
    clickIn(s, "BitBtn1");
    sums("after");
    struct Row { const char* po; const char* size; int sqty; };
    // No sqty was typed for size M, so its 40 and 0 show how the split was first made: the whole
    // quantity on the first PO and nothing on the second.
    for (const Row& r : {Row{"PO-A", "S", 70}, Row{"PO-B", "S", 30}, Row{"PO-A", "M", 40}, Row{"PO-B", "M", 0}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(r.po), QLatin1String(r.size)).toStdString());
        EXPECT_EQ(num("select sqty from tbl_kesto_custpoqty where seq = 1 and custpo = :x1 and psize = :x2",
                      {QString::fromLatin1(r.po), QString::fromLatin1(r.size)}),
                  r.sqty);
    }
    // The sum is compared with the notice's own size row, so the split is tied to the quantity it
    // divides and not only to the typed numbers.
    EXPECT_EQ(num("select sum(sqty) from tbl_kesto_custpoqty where seq = 1 and psize = 'S'"), sizeCol(1, "S", "sqty").toInt());
    EXPECT_EQ(num("select qty from tbl_kesto_custpoqty where seq = 1 and custpo = 'PO-A' and psize = 'M'"), 0);
    // Opening the split again keeps the typed rows.
    clickIn(s, "BitBtn2");
    QApplication::setActiveWindow(b);
    // The split is requested a second time for the same line. Dividing afresh would put all of
    // size S back on PO-A, so the 30 still on PO-B shows that existing rows are kept.
    b->DBGridEh1->pressEditButton(0, b->DBGridEh1->column(QStringLiteral("CUSTPO")).index());
    UiTestUtil::flushEvents();
    EXPECT_EQ(num("select sqty from tbl_kesto_custpoqty where seq = 1 and custpo = 'PO-B' and psize = 'S'"), 30);
}

TEST_F(SplitPo, CompletionNeedsTheRightADateAndHappensOnce)
{
    // With the notice's week empty, the week 50 expected in the completed project cannot have been
    // taken from the notice.
    run("update tbl_kesto_m set wk = null where seq = 1");
    run("execute procedure sp_kesto_newvoyage(1, 0)");
    // The order of the cases matters, because rows is the count in the project list after each
    // one: the third completes the project and the fourth relies on the row it left, expecting a
    // refusal and still one row.
    struct Case { const char* rights; bool dated; const char* message; int rows; };
    const Case cases[] = {
        {"r54", true, "You have not right!", 0},
        {"r54 rmm", false, "The manifest has no ex-factory date or week: the project is not completed.", 0},
        {"r54 rmm", true, "Project completed!", 1},
        {"r54 rmm", true, "Already completed!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The undated case binds a null date and a null week. The variants carry their type, so
        // the driver gets a typed null and not an untyped value.
        run("update tbl_kesto_voyage_m set exfty = :x1, wk = :x2 where seq = 1 and seq1 = 1",
            {c.dated ? QVariant(QDate(2026, 12, 10)) : QVariant(QMetaType(QMetaType::QDate)),
             c.dated ? QVariant(50) : QVariant(QMetaType(QMetaType::Int))});
        const QStringList rights = QString::fromLatin1(c.rights).split(QLatin1Char(' '));
        openNotice(rights);
        // The rmm right is written straight to the user's row as 1 or 0 before the manifest form
        // is opened, so the first case is certain not to hold it.
        run("update tbluser set rmm = :x1 where usr = 'TUSER'", {rights.contains(QStringLiteral("rmm")) ? 1 : 0});
        // A confirmation asked during completion is answered with OK, so the test does not stop at
        // a question.
        MessageService::setDefaultAnswer(mrOk);
        click("BitBtn4");
        Tfrmvoyage* v = frmvoyage.get();
        ASSERT_TRUE(v);
        QApplication::setActiveWindow(v);
        MessageService::clear();
        clickIn(v, "BitBtn9");
        EXPECT_EQ(MessageService::last().text, QString::fromLatin1(c.message));
        // The project list is read through the maker connection, not through the num and value
        // helpers used for the notice tables.
        QSqlQuery q(maker());
        ASSERT_TRUE(q.exec(QStringLiteral("select count(*), min(seq), min(prjno), min(cmpwk), min(kesto), min(usr) "
                                          "from tbl_cmpproj_list")))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), c.rows);
        // Over no rows the min() columns are null, so they are checked only when a row is
        // expected. With exactly one row, min() is simply that row's value.
        if (c.rows) {
            EXPECT_EQ(q.value(1).toInt(), 1);
            EXPECT_EQ(q.value(2).toString(), QStringLiteral("CUS1P1"));
            EXPECT_EQ(q.value(3).toInt(), 50);
            EXPECT_EQ(q.value(4).toString(), QStringLiteral("K-A"));
            EXPECT_EQ(q.value(5).toString(), QStringLiteral("TUSER"));
        }
        MessageService::clear();
        // Each case starts again from a new notice form, since the rights differ between the
        // cases.
        UiTestUtil::closeAllForms();
    }
}

} // namespace splitpo_tests
