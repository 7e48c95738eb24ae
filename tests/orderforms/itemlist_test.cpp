// The critical-path event list: numbers stay contiguous through insert and
// delete, moved in one transaction; new events are numbered after the last.
#include "tests/orderforms/orderfixture.h"

#include "board/orderforms/Tfrmitemlist.h"

namespace orderformstest {

class ItemListTest : public OrderFormsTest {
protected:
    // n events E1..En with n days each.
    void events(int n)
    {
        run("delete from tblitem");
        for (int i = 1; i <= n; ++i)
            run("insert into tblitem (seq, bh, ms, days) values (:x1, :x2, 'event', :x1)", {i, QString("E%1").arg(i)});
    }
    // The codes in number order, "-" for an event without one; numbers must run 1..n.
    QStringList codes()
    {
        ClientDataSet q;
        q.OpenWith("select seq, bh from tblitem order by seq");
        QStringList out;
        int expect = 1;
        for (q.First(); !q.Eof(); q.Next()) {
            EXPECT_EQ(q.FieldByName("seq")->AsInteger(), expect++);
            out << (q.FieldByName("bh")->IsNull() ? QString("-") : q.FieldByName("bh")->AsString());
        }
        return out;
    }
};

TEST_F(ItemListTest, InsertAndDeleteKeepTheNumbersContiguous)
{
    struct Case {
        int events;
        bool insert;
        int at;              // current event before the action
        const char* result;  // codes after it
        int cursor;          // current number after it (0: empty list)
    };
    const Case cases[] = {
        {5, true, 1, "-,E1,E2,E3,E4,E5", 1},   // before event 1: all move up, an empty event 1
        {5, true, 4, "E1,E2,E3,-,E4,E5", 4},
        {5, false, 5, "E1,E2,E3,E4", 4},        // the last: cursor on the new last
        {5, false, 3, "E1,E2,E4,E5", 3},        // cursor on the event that followed
        {1, false, 1, "", 0},                   // the only one: empty list
        {0, true, 0, "", 0},                    // insert on an empty list does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 events, %2 at %3").arg(c.events).arg(c.insert ? "insert" : "delete").arg(c.at).toStdString());
        events(c.events);
        auto* f = openItem<Tfrmitemlist>("N5");
        ASSERT_NE(f, nullptr);
        if (c.at) {
            ASSERT_TRUE(f->tblitem->Locate("seq", c.at));
        }
        if (!c.insert) MessageService::pushAnswer(IDOK);
        (c.insert ? ctl<QAbstractButton>(f, "SpeedButton2") : ctl<QAbstractButton>(f, "SpeedButton4"))->click();
        flush();
        EXPECT_EQ(codes().join(","), QString(c.result));
        if (c.cursor) {
            EXPECT_EQ(f->tblitem->FieldByName("seq")->AsInteger(), c.cursor);
        } else {
            EXPECT_TRUE(f->tblitem->IsEmpty());
        }
        if (c.insert && c.at) {
            EXPECT_EQ(value("select days from tblitem where seq = :x1", {c.at}).toInt(), 0);
        }
        f->Close();
        flush();
    }
}

TEST_F(ItemListTest, DeleteAsksFirstAndAddNumbersAfterTheLast)
{
    auto* f = openItem<Tfrmitemlist>("N5");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->tblitem->RecordCount(), 6);   // the demo's events
    f->tblitem->Locate("seq", 2);
    MessageService::pushAnswer(IDCANCEL);
    ctl<QAbstractButton>(f, "SpeedButton4")->click();
    EXPECT_EQ(MessageService::last().text, QString("要刪除此記錄嗎?"));
    EXPECT_EQ(MessageService::last().caption, QString("提示"));
    EXPECT_EQ(value("select count(*) from tblitem").toInt(), 6);

    ctl<QAbstractButton>(f, "SpeedButton1")->click();
    f->tblitem->FieldByName("bh")->setValue("PKG");
    f->tblitem->FieldByName("ms")->setValue("Packing");
    ctl<QAbstractButton>(f, "SpeedButton5")->click();
    flush();
    EXPECT_EQ(value("select bh from tblitem where seq = 7").toString(), QString("PKG"));
    EXPECT_EQ(value("select days from tblitem where seq = 7").toInt(), 0);

    // An edited event is updated in place.
    f->tblitem->Locate("seq", 3);
    f->tblitem->Edit();
    f->tblitem->FieldByName("days")->setValue(20);
    ctl<QAbstractButton>(f, "SpeedButton5")->click();
    EXPECT_EQ(value("select days from tblitem where seq = 3").toInt(), 20);
    EXPECT_EQ(value("select count(*) from tblitem").toInt(), 7);
}

} // namespace orderformstest
