// The style list of the Customer Profile's customer: new rows, upper case and
// the QN's customer style, the row write, Delete and Delete All.
#include "tests/sah/sahformtest.h"

#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class StyleListTest : public SahFormTest {
protected:
    Tfrmcuststyleshv* openFor(const QString& cust)
    {
        profile(cust, QStringLiteral("SL"), QDate(2026, 3, 1), QDate(2026, 3, 31));
        return styleList();
    }
    QString row(int seq)
    {
        QSqlQuery q(sched());
        q.exec(QStringLiteral("select artno, cstyle, cust, lb63 from temp_prjbd_rpt1_style where seq=%1").arg(seq));
        if (!q.next())
            return QStringLiteral("none");
        return QStringLiteral("%1|%2|%3|%4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
            .arg(q.value(3).toDouble());
    }
};

TEST_F(StyleListTest, NewRowsTakeTheNextKeyTheCustomerAndTheQnStyle)
{
    Tfrmcuststyleshv* f = openFor(QStringLiteral("DADU"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Select Style # to Preview"));
    ASSERT_EQ(f->Query1->RecordCount(), 1);   // DADU's own row only
    // "Save" with nothing being edited does nothing.
    click(f, "BitBtn4");
    EXPECT_EQ(scalar("select count(*) from temp_prjbd_rpt1_style").toInt(), 2);

    struct Case {
        const char* typed;
        int seq;
        const char* stored;   // artno|cstyle|cust|lb63
    };
    const Case cases[] = {
        // A QN of the style exists: its customer style is filled in at once.
        {"da100-b-01-a-s", 3, "DA100-B-01-A-S|DADU-BRA-100|DADU|0"},
        // None: the customer style stays empty and is written as an empty text.
        {"zz-new", 4, "ZZ-NEW||DADU|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        click(f, "BitBtn1");
        ASSERT_EQ(f->Query1->State(), DataSetState::Insert);
        EXPECT_EQ(f->Query1->FieldByName("seq")->AsInteger(), c.seq);
        f->Query1->FieldByName("artno")->setText(QLatin1String(c.typed));
        click(f, "BitBtn4");
        EXPECT_EQ(f->Query1->State(), DataSetState::Browse);
        EXPECT_EQ(row(c.seq), QLatin1String(c.stored));
    }
    // A typed customer style is stored upper-cased; a projected efficiency is kept.
    f->Query1->Edit();
    f->Query1->FieldByName("cstyle")->setText(QStringLiteral("my style"));
    f->Query1->FieldByName("lb63")->setAsFloat(87.5);
    click(f, "BitBtn4");
    EXPECT_EQ(row(4), QStringLiteral("ZZ-NEW|MY STYLE|DADU|87.5"));
}

TEST_F(StyleListTest, TheFirstRowEverGetsOne)
{
    exec("delete from temp_prjbd_rpt1_style");
    Tfrmcuststyleshv* f = openFor(QStringLiteral("RAZI"));
    click(f, "BitBtn1");
    EXPECT_EQ(f->Query1->FieldByName("seq")->AsInteger(), 1);
    EXPECT_EQ(f->Query1->FieldByName("cust")->AsString(), QStringLiteral("RAZI"));
}

TEST_F(StyleListTest, DeleteAndDeleteAllAskFirst)
{
    exec("insert into temp_prjbd_rpt1_style (seq, artno, cstyle, cust, lb63) values (3, 'DA200-B-02-B-S', 'DADU-BRA-200', 'DADU', 0)");
    exec("insert into temp_prjbd_rpt1_style (seq, artno, cstyle, cust, lb63) values (4, null, null, 'DADU', 0)");
    Tfrmcuststyleshv* f = openFor(QStringLiteral("DADU"));
    ASSERT_EQ(f->Query1->RecordCount(), 3);

    // A row without a style number: nothing asked, nothing deleted.
    ASSERT_TRUE(f->Query1->Locate("seq", 4));
    const int asked = MessageService::count();
    click(f, "BitBtn2");
    click(f, "BitBtn3");
    EXPECT_EQ(MessageService::count(), asked);
    EXPECT_EQ(scalar("select count(*) from temp_prjbd_rpt1_style where cust='DADU'").toInt(), 3);

    struct Case {
        const char* button;
        int answer;
        const char* question;
        int dadu, listed, others;   // rows left of DADU, rows listed, rows of the other customers
    };
    const Case cases[] = {
        {"BitBtn2", mrCancel, "Delete this style?", 3, 3, 1},
        {"BitBtn2", mrOk, "Delete this style?", 2, 2, 1},
        {"BitBtn3", mrCancel, "Delete all styles?", 2, 2, 1},
        // The list shows the customer's own (now empty) list, not every customer's rows.
        {"BitBtn3", mrOk, "Delete all styles?", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.answer));
        ASSERT_TRUE(f->Query1->Locate("seq", 1) || f->Query1->Locate("seq", 3));
        MessageService::pushAnswer(c.answer);
        click(f, c.button);
        EXPECT_EQ(MessageService::last().text, QLatin1String(c.question));
        EXPECT_EQ(MessageService::last().caption, QStringLiteral("Confirmation"));
        EXPECT_EQ(scalar("select count(*) from temp_prjbd_rpt1_style where cust='DADU'").toInt(), c.dadu);
        EXPECT_EQ(f->Query1->RecordCount(), c.listed);
        EXPECT_EQ(scalar("select count(*) from temp_prjbd_rpt1_style where cust<>'DADU'").toInt(), c.others);
    }
}

} // namespace
