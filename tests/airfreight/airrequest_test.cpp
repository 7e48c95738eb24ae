// The air-freight request opened from the manifest form: its stage view, the
// step button's history, the request number and the cost split.
#include "tests/airfreight/airfixture.h"

#include "platform/data/sqlquote.h"

#include <cstdio>
#include <iostream>

namespace airrequest_tests {
using namespace airtest;

// Drives the air-freight request form through its buttons and boxes, then compares what the form
// shows with what the request row holds. Each test first puts the row into a known state, opens
// the form on it, and checks r before touching any control, because a failed ASSERT leaves the
// test there instead of running on with a null form. press and type act on the form, shown reads
// its boxes, and stored reads the database, so a value that is only pending in Query1 can be told
// from a saved one. Cases in one table may build on the values left by the case before.
class AirRequest : public AirFormTest {};

// Must show: the stage table.
TEST_F(AirRequest, StageViewPerStageCode)
{
    // A null code means that no request row exists, while an empty code means a row stored without
    // a stage; r1 to r3 are the expected visibility of Panel1 to Panel3.
    struct Case { const char* code; const char* caption; bool r1, r2, r3, enabled; };
    // The captions show that the two differ: no row gives "Application", an empty stage gives
    // "Active" just like 1.0. A sub-stage follows its main stage, so 3.1.2 looks like 3.0. At 5.0
    // the button is disabled, as no step is left.
    const Case cases[] = {
        {nullptr, "Application", false, false, false, true},
        {"1.0", "Active", false, false, false, true},
        {"", "Active", false, false, false, true},
        {"2.0", "Notice to", true, false, false, true},
        {"3.0", "Debit Note", true, true, false, true},
        {"3.1.2", "Debit Note", true, true, false, true},
        {"4.0", "To be acted", true, true, true, true},
        {"5.0", "Acted", true, true, true, false},
    };
    std::printf("%-7s %-12s %-5s %-5s %-5s %s\n", "stage", "step button", "row1", "row2", "row3", "enabled");
    for (const Case& c : cases) {
        // The null case stores nothing, so without this delete it would find the row of an earlier
        // case.
        run("delete from tbl_kesto_shmchgreason");
        if (c.code)
            storeRequest(QString::fromLatin1(c.code));
        // The form has to be opened again after the row changes, or the checks would read the view
        // of the previous stage.
        reopen();
        ASSERT_TRUE(r);
        SCOPED_TRACE(c.code ? c.code : "none");
        EXPECT_EQ(r->BitBtn1->text(), QString::fromLatin1(c.caption));
        // In Qt isVisible also needs the parents to be visible, so a true here shows that the form
        // itself is on screen too.
        EXPECT_EQ(r->Panel1->isVisible(), c.r1);
        EXPECT_EQ(r->Panel2->isVisible(), c.r2);
        EXPECT_EQ(r->Panel3->isVisible(), c.r3);
        EXPECT_EQ(r->BitBtn1->isEnabled(), c.enabled);
        // An empty code prints as '' to keep it apart from "none". The temporary strings live
        // until the end of the full expression, so the c_str pointers stay valid during the call.
        std::printf("%-7s %-12s %-5d %-5d %-5d %d\n", c.code ? (*c.code ? c.code : "''") : "none",
                    r->BitBtn1->text().toStdString().c_str(), r->Panel1->isVisible(), r->Panel2->isVisible(),
                    r->Panel3->isVisible(), r->BitBtn1->isEnabled());
    }
    // The stage code carries its hint.
    EXPECT_TRUE(edit("STAGECODE")->toolTip().startsWith(QStringLiteral("Stage code description: - \n\n1.0  Application")));
}

// Must show: the history table.
TEST_F(AirRequest, StepsWriteTheHistoryInOrder)
{
    // steps counts the presses of the step button in total, including the first one, which is made
    // before the reason is typed.
    struct Case { const char* rcode; int steps; const char* stage; const char* ulist; };
    // Without a reason five presses walk through 1, 2, 3, 4 and 5. Reasons A and B jump from 1 to
    // 4: with A, three presses record 1, 4 and 5 and end at 5.0. Two presses under C go to 2.0, as
    // on the plain path.
    const Case cases[] = {
        {"", 5, "5.0", "1-TUSER;2-TUSER;3-TUSER;4-TUSER;5-TUSER;"},
        {"C", 2, "2.0", "1-TUSER;2-TUSER;"},
        {"A", 3, "5.0", "1-TUSER;4-TUSER;5-TUSER;"},
        {"B", 2, "4.0", "1-TUSER;4-TUSER;"},
    };
    std::printf("%-6s %-6s %-6s %s\n", "reason", "steps", "stage", "history");
    for (const Case& c : cases) {
        run("delete from tbl_kesto_shmchgreason");
        reopen();
        ASSERT_TRUE(r);
        SCOPED_TRACE(c.rcode);
        EXPECT_EQ(r->BitBtn1->text(), QStringLiteral("Application"));
        press("BitBtn1");
        EXPECT_EQ(r->BitBtn1->text(), QStringLiteral("Active"));   // before anything is saved
        if (*c.rcode)
            type("RCODE", QString::fromLatin1(c.rcode));
        // Starts at 1 because one press is already done; a case with 2 steps presses once more
        // here.
        for (int i = 1; i < c.steps; ++i)
            press("BitBtn1");
        EXPECT_EQ(shown("STAGECODE"), QString::fromLatin1(c.stage));
        // Read from the form's dataset and not with stored, since the row does not exist in the
        // database yet.
        EXPECT_EQ(r->Query1->FieldByName("ULIST")->AsString(), QString::fromLatin1(c.ulist));
        std::printf("%-6s %-6d %-6s %s\n", c.rcode, c.steps, shown("STAGECODE").toStdString().c_str(),
                    r->Query1->FieldByName("ULIST")->AsString().toStdString().c_str());
        // Not stored until a reason is chosen.
        MessageService::clear();
        press("BitBtn2");
        EXPECT_FALSE(MessageService::texts().isEmpty());
        // The table was emptied at the top of the case, so 0 proves that the refused save left no
        // row behind.
        EXPECT_EQ(num("select count(*) from tbl_kesto_shmchgreason"), 0);
    }
    // Once the reason key is set the request is stored with its history.
    r->Query1->FieldByName("REASONTYPE")->setValue(3);
    // Drops the messages of the refused saves, so that the empty list expected below speaks for
    // this save alone.
    MessageService::clear();
    press("BitBtn2");
    EXPECT_EQ(MessageService::texts(), QStringList());
    // The form still holds the last case of the loop, reason B with two steps, hence stages 1 and
    // 4 and the stage code 4.0.
    EXPECT_EQ(stored("ulist").toString(), QStringLiteral("1-TUSER;4-TUSER;"));
    EXPECT_EQ(stored("stagecode").toString(), QStringLiteral("4.0"));
    EXPECT_EQ(stored("manifest").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored("kesto").toString(), QStringLiteral("SL26001"));
    // No share was typed in this test, so a new request starts with the whole cost on Other.
    EXPECT_EQ(stored("per_other").toDouble(), 100.0);
}

// The number is the count of stored requests plus one, as four digits after SL: 41 rows give
// SL0042. If a row already holds that number the next one is used, and 12344 rows give 12345, of
// which the last four digits remain.
TEST_F(AirRequest, RequestNumberFromTheCountAndTheNextFreeOnAClash)
{
    // before is the number of rows to store first; taken is the request number given to one of
    // them, or empty for none.
    struct Case { int before; const char* taken; const char* afrno; };
    const Case cases[] = {
        {0, "", "SL0001"}, {41, "", "SL0042"}, {41, "SL0042", "SL0043"}, {12344, "", "SL2345"},
    };
    for (const Case& c : cases) {
        run("delete from tbl_kesto_shmchgreason");
        // The result is not used. In Firebird a full read after a mass delete can clear the dead
        // record versions it passes.
        run("select count(*) from tbl_kesto_shmchgreason");
        // The recursive part yields only 0 to 999, within Firebird's recursion limit, and the
        // cross join with 13 thousands stretches it to 13000 values of k, enough for 12344 rows.
        // Row 0 takes the clashing number if there is one; the others get X and k, which cannot
        // clash with an SL number. With no rows wanted the insert is skipped.
        if (c.before)
            run(QStringLiteral("insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, afrno) "
                               "with recursive a (i) as (select 0 from rdb$database union all select i + 1 from a "
                               "where i < 999), n (k) as (select a1.i + 1000 * a2.i from a a1 cross join a a2 "
                               "where a2.i < 13) select 100 + k, 1, 'X', '1', 1, iif(k = 0 and %2 > '', %2, "
                               "'X' || k) from n where k < %1")
                    .arg(c.before)
                    .arg(QuotedStr(QString::fromLatin1(c.taken))));
        reopen();
        ASSERT_TRUE(r);
        press("BitBtn1");
        EXPECT_EQ(shown("AFRNO"), QString::fromLatin1(c.afrno)) << c.before << " " << c.taken;
        // The number was only shown, not saved. Cancel drops the pending edit before the next case
        // deletes the rows and reopens the form.
        r->Query1->Cancel();
    }
}

TEST_F(AirRequest, OtherTakesTheRestOfTheShares)
{
    storeRequest(QStringLiteral("4.0"));
    // Puts both sets of shares, the plain and the confirmed one, at 100 for Other and 0 elsewhere.
    // It must run before the form opens, so that the form reads these values.
    run("update tbl_kesto_shmchgreason set per_headoffice = 0, per_factory = 0, per_buyer = 0, per_supplier = 0, "
        "per_other = 100, per_headoffice_conf = 0, per_factory_conf = 0, per_buyer_conf = 0, per_supplier_conf = 0, "
        "per_other_conf = 100");
    openRequest();
    ASSERT_TRUE(r);
    // Shares that would add up to more than 100 are refused by the caption,
    // with the room the other shares leave; Other never goes below 0.
    struct Case { const char* field; const char* typed; const char* message; const char* other; const char* otherValue; };
    // The cases run in order on one open form, so each builds on the accepted shares before it.
    // Head Office 20 and Factory 30 leave 50; emptying Factory counts as 0 and gives 80 again.
    // With Head Office at 70 the Customer share may be at most 30, so 30.01 is refused and 25
    // leaves 5 for the Supplier. The _CONF shares add up on their own: 12.5 leaves 87.5.
    const Case cases[] = {
        {"PER_HEADOFFICE", "20", "", "PER_OTHER", "80.00"},
        {"PER_FACTORY", "30", "", "PER_OTHER", "50.00"},
        {"PER_FACTORY", "", "", "PER_OTHER", "80.00"},
        {"PER_HEADOFFICE", "70", "", "PER_OTHER", "30.00"},
        {"PER_BUYER", "50", "Customer must be a number from 0 to 30.", "PER_OTHER", "30.00"},
        {"PER_BUYER", "30.01", "Customer must be a number from 0 to 30.", "PER_OTHER", "30.00"},
        {"PER_BUYER", "25", "", "PER_OTHER", "5.00"},
        {"PER_SUPPLIER", "5.5", "Supplier must be a number from 0 to 5.", "PER_OTHER", "5.00"},
        {"PER_SUPPLIER", "5", "", "PER_OTHER", "0.00"},
        {"PER_SUPPLIER_CONF", "12.5", "", "PER_OTHER_CONF", "87.50"},
        {"PER_FACTORY_CONF", "87.51", "Factory must be a number from 0 to 87.5.", "PER_OTHER_CONF", "87.50"},
    };
    std::cout << "| share | typed | message | Other |\n|---|---|---|---|\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.typed);
        MessageService::clear();
        type(c.field, QString::fromLatin1(c.typed));
        // The joined text holds every message of the case, so one shown twice would fail as well.
        EXPECT_EQ(MessageService::texts().join("|"), QString::fromLatin1(c.message));
        QTest::keyClick(edit(c.field), Qt::Key_Escape);   // Esc drops what was refused
        UiTestUtil::flushEvents();
        EXPECT_EQ(shown(c.other), QString::fromLatin1(c.otherValue));
        std::cout << "| " << c.field << " | " << c.typed << " | " << c.message << " | " << shown(c.other).toStdString()
                  << " |\n";
    }
    MessageService::clear();
    press("BitBtn2");
    EXPECT_EQ(MessageService::texts().join("|"), QString());
    EXPECT_EQ(stored("per_other").toDouble(), 0.0);
    EXPECT_EQ(stored("per_other_conf").toDouble(), 87.5);
    EXPECT_EQ(stored("per_buyer").toDouble(), 25.0);
    // Adds up 70 + 0 + 25 + 5 + 0. In SQL a null in any term makes the sum null, which would read
    // as 0, so this also shows that the emptied Factory share is stored as a number.
    EXPECT_NEAR(stored("per_headoffice + per_factory + per_buyer + per_supplier + per_other").toDouble(), 100.0, 1e-9);
    // A share typed with more decimals than its column stores is refused by
    // its caption and never rounded; two decimals are taken, Other the rest.
    struct Typed { const char* field; const char* typed; const char* message; const char* shown; const char* other; };
    // Continues from the confirmed Supplier share of 12.5 accepted above. 12.35 then leaves 100 -
    // 12.5 - 12.35 = 75.15. Trailing zeros do not count as decimals, so 0.000 is taken and shown
    // as 0.00, while the refused entries fall back to the untouched 0.
    const Typed typed[] = {
        {"PER_HEADOFFICE_CONF", "12.345", "Head Office must be a number with at most 2 decimals.", "0", "87.50"},
        {"PER_FACTORY_CONF", "0.004", "Factory must be a number with at most 2 decimals.", "0", "87.50"},
        {"PER_HEADOFFICE_CONF", "12.35", "", "12.35", "75.15"},
        {"PER_FACTORY_CONF", "0.000", "", "0.00", "75.15"},
    };
    for (const Typed& c : typed) {
        SCOPED_TRACE(c.typed);
        MessageService::clear();
        type(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(MessageService::texts().join("|"), QString::fromLatin1(c.message));
        QTest::keyClick(edit(c.field), Qt::Key_Escape);   // Esc drops what was refused
        UiTestUtil::flushEvents();
        EXPECT_EQ(shown(c.field), QString::fromLatin1(c.shown));
        EXPECT_EQ(shown("PER_OTHER_CONF"), QString::fromLatin1(c.other));
    }
    press("BitBtn2");
    EXPECT_EQ(shown("PER_HEADOFFICE_CONF"), QStringLiteral("12.35"));
    // The stored confirmed shares add up to 100 exactly.
    EXPECT_NEAR(stored("per_headoffice_conf + per_factory_conf + per_buyer_conf + per_supplier_conf + "
                       "per_other_conf").toDouble(),
                100.0, 1e-9);
    // Compared without a tolerance, so a share stored with fewer decimals, or with a remainder
    // from the subtraction, would fail.
    EXPECT_EQ(stored("per_headoffice_conf").toDouble(), 12.35);
    EXPECT_EQ(stored("per_other_conf").toDouble(), 75.15);
}

// A share that is not a number, typed and saved with a click on Save: its
// message shows once per save (not on leaving the box and again on posting),
// nothing is stored, and the next save says it again.
TEST_F(AirRequest, NotANumberShowsOncePerSave)
{
    // The stored request has a Factory share of 25, the value that both refused saves have to
    // leave in place.
    storeRequest(QStringLiteral("4.0"));
    openRequest();
    ASSERT_TRUE(r);
    DBEdit* e = edit("PER_FACTORY");
    ASSERT_TRUE(e);
    QTest::mouseClick(e, Qt::LeftButton);
    // Selects the old value so that the typed text replaces it. The box is not left afterwards, so
    // the press on Save is what takes the focus away.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, "abc");
    // The second round saves again without retyping, which shows that the refused text is still
    // pending and is reported anew.
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        MessageService::clear();
        press("BitBtn2");
        EXPECT_EQ(MessageService::texts(), QStringList{"Factory must be a number."});
        EXPECT_EQ(stored("per_factory").toDouble(), 25.0);
    }
    // Mended: saved, and said so.
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, "20");
    MessageService::clear();
    // A successful save speaks through the status bar and opens no box, so the old status text
    // must go or it could pass for the new one.
    ClearStatusMessage();
    press("BitBtn2");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(LastStatusMessage(), "Saved.");
    EXPECT_EQ(stored("per_factory").toDouble(), 20.0);
}

// The dialog opened from the request form writes to the same request row, and its own button
// stores it; Save on the request form is not pressed.
TEST_F(AirRequest, PlantSplitDialogSavesTheRequest)
{
    storeRequest(QStringLiteral("4.0"));
    openRequest();
    ASSERT_TRUE(r);
    press("SpeedButton2");
    Tfrmairrequest1* d = frmairrequest1.get();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Caption(), QStringLiteral("Freight Cost Difference on Factory"));
    QApplication::setActiveWindow(d);
    // One pass checks that the boxes of the FJ fields are hidden and the others visible, and fills
    // SL01 on the way. Tab leaves the box so that the typed 60 is handed over before the save.
    for (DBEdit* e : d->findChildren<DBEdit*>()) {
        const bool gg = e->DataField().startsWith(QLatin1String("FJ"));
        EXPECT_EQ(e->isVisible(), !gg) << e->DataField().toStdString();
        if (e->DataField() == QLatin1String("SL01")) {
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClicks(e, QStringLiteral("60"));
            QTest::keyClick(e, Qt::Key_Tab);
        }
    }
    QTest::mouseClick(formCtl<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    // Qt may hold back deferred deletions while events are flushed. Sending them here lets the
    // closed dialog really go, so that isOpen can turn false; d must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(stored("sl01").toDouble(), 60.0);
    EXPECT_FALSE(frmairrequest1.isOpen());
}

} // namespace airrequest_tests
