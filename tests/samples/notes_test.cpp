// The stage quantity notes: the entry rule and the writes of a posted size
// line, the GX sP check, the QN-wide entry date, stepping through the twenty
// entries and the close guard.
#include "tests/samples/samplefixture.h"

#include "platform/data/rowsave.h"
#include "platform/ui/dbcontrols.h"
#include "transit/notes/Tfrmlwo_ip.h"
#include "transit/stages/stagelaunchers.h"

#include <QLabel>

namespace notes_tests {
using namespace sampletest;

class NotesTest : public SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        signOnWith({"r12", "r23", "r25"});
    }
    // Opens the editor from the ledger's "B Ws Sewn" button (or the GX sP opener).
    Tfrmlwo_ip* openNotes(bool gxsp = false)
    {
        Tfrmlwo* f = open();
        if (!f)
            return nullptr;
        if (gxsp) {
            guarded(f, [&] { StageLaunchers::DBGridEh1Columns14EditButtonClick(*f); });
        } else {
            DataGrid* g = grid(f);
            for (int i = 0; i < g->columnCount(); ++i)
                if (g->column(i).title() == "Production flow|Flow 2|B Ws|Sewn" && g->column(i).editButton()) {
                    bool handled = false;
                    g->column(i).OnEditButtonClick(g->column(i), handled);
                    break;
                }
        }
        Tfrmlwo_ip* d = frmlwo_ip.get();
        if (d)
            QApplication::setActiveWindow(d);
        return d;
    }
    QStringList stored(const QString& field, const QString& type)
    {
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select %1 from tbl_lwo_ip where pline = 'TL01' and seq = 1 and styp = :x1 order by did")
                       .arg(field),
                   {type});
        QStringList v;
        for (q.First(); !q.Eof(); q.Next())
            v << (q.Fields(0)->IsNull() ? QString() : q.Fields(0)->Value().toString());
        return v;
    }
    static QString label(QWidget* d, const char* name) { return formCtl<QLabel>(d, name)->text(); }
};

TEST_F(NotesTest, EntryThreeOfASizeLineWritesItsTotalIntoTheLedger)
{
    Tfrmlwo_ip* d = openNotes();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "B Ws Sewn Qty");
    EXPECT_EQ(label(d, "Label10"), "BN");
    click(d, "BitBtn2");
    click(d, "BitBtn2");
    EXPECT_EQ(label(d, "lblcs"), "The third time");
    EXPECT_EQ(grid(d)->column(6).fieldName(), "aq3");
    d->Query1->Locate("did", 2);
    gridinput::typeInto(grid(d), "aq3", "5");
    EXPECT_EQ(d->Query1->FieldByName("taqty")->AsInteger(), 5);
    click(d, "BitBtn3");
    EXPECT_EQ(label(d, "Label8"), "Save");
    struct Want {
        const char* field;
        QStringList values;
    };
    const Want wants[] = {{"aq3", {"", "5", ""}}, {"aq1", {"", "0", ""}}, {"aq20", {"", "0", ""}},
                          {"taqty", {"0", "5", "0"}}, {"cmpi", {"0", "0", "0"}}};
    for (const Want& w : wants)
        EXPECT_EQ(stored(w.field, "BN"), w.values) << w.field;
    EXPECT_EQ(value("select b_qty from tbl_lwo where pline = 'TL01' and seq = 1 and did = 2").toInt(), 5);
    EXPECT_EQ(value("select cmpb from tbl_lwo where pline = 'TL01' and seq = 1 and did = 2").toInt(), 0);
    EXPECT_TRUE(value("select b_qty from tbl_lwo where pline = 'TL01' and seq = 1 and did = 1").isNull());
}

// Two users save the same size line of a note: the second is refused with a
// message and reloaded, and neither the note nor the ledger total takes its
// value; the first user's next save passes.
TEST_F(NotesTest, SecondUserSavingTheSameNoteLineIsRefused)
{
    Tfrmlwo_ip* first = openNotes();
    ASSERT_TRUE(first);
    std::unique_ptr<Tfrmlwo_ip> second(new Tfrmlwo_ip(nullptr));
    second->Query1->OpenWith("select * from tbl_lwo_ip where pline=:x1 and seq=:x2 and styp=:x3", {"TL01", 1, "BN"});
    lwotest::Notices notices;

    first->Query1->Locate("did", 2);
    gridinput::typeInto(grid(first), "aq1", "5");
    click(first, "BitBtn3");
    EXPECT_TRUE(notices.texts.isEmpty());

    second->Query1->Locate(QStringLiteral("did"), 2);
    second->Query1->Edit();
    second->Query1->FieldByName("aq1")->setValue(7);
    second->Query1->Post();
    EXPECT_EQ(notices.texts.value(0), ChangedMeanwhileText());
    EXPECT_EQ(stored("aq1", "BN"), (QStringList{"", "5", ""}));
    EXPECT_EQ(stored("taqty", "BN"), (QStringList{"0", "5", "0"}));
    EXPECT_EQ(value("select b_qty from tbl_lwo where pline = 'TL01' and seq = 1 and did = 2").toInt(), 5);
    EXPECT_EQ(second->Query1->FieldByName("aq1")->AsInteger(), 5);   // reloaded
    EXPECT_EQ(second->Query1->FieldByName("taqty")->AsInteger(), 5);

    // the first user's next save of the line passes on the version it wrote
    notices.texts.clear();
    QApplication::setActiveWindow(first);
    first->Query1->Locate("did", 2);
    gridinput::typeInto(grid(first), "aq1", "6");
    click(first, "BitBtn3");
    EXPECT_TRUE(notices.texts.isEmpty());
    EXPECT_EQ(stored("aq1", "BN"), (QStringList{"", "6", ""}));
    EXPECT_EQ(value("select b_qty from tbl_lwo where pline = 'TL01' and seq = 1 and did = 2").toInt(), 6);
}

// GX sP: a total above the sewn quantity is refused and stays in edit, marked
// unsaved; the close guard holds it; a total equal to the sewn quantity saves.
TEST_F(NotesTest, SimplyPackedAboveSewnIsRefusedAndHeldUnsaved)
{
    run("update tbl_lwo set tsqty = 10 where pline = 'TL01' and seq = 1 and did = 1");
    Tfrmlwo_ip* d = openNotes(true);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "GX sP");
    EXPECT_EQ(grid(d)->column(5).title(), "GX sP|Total");
    d->Query1->Locate("did", 1);
    MessageService::clear();
    gridinput::typeInto(grid(d), "aq1", "11");
    click(d, "BitBtn3");
    EXPECT_EQ(MessageService::last().text, "GX sP Qty > Sewn Qty");
    EXPECT_EQ(d->Query1->State(), DataSetState::Edit);
    EXPECT_EQ(label(d, "Label8"), "Edit");
    EXPECT_EQ(stored("aq1", "SP").value(0), "");
    EXPECT_TRUE(value("select tip from tbl_lwo where pline = 'TL01' and did = 1").isNull());
    // The close guard holds the unsaved line.
    click(d, "BitBtn6");
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmlwo_ip);
    EXPECT_EQ(MessageService::last().text, "Please save data!");
    // A total equal to the sewn quantity is written.
    gridinput::typeInto(grid(d), "aq1", "10");
    click(d, "BitBtn3");
    EXPECT_EQ(label(d, "Label8"), "Save");
    EXPECT_EQ(stored("aq1", "SP").value(0), "10");
    EXPECT_EQ(value("select tip from tbl_lwo where pline = 'TL01' and did = 1").toInt(), 10);
    click(d, "BitBtn6");
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmlwo_ip);
    // The ledger was reloaded with the new total.
    EXPECT_EQ(frmlwo->Query1->FieldByName("tip")->AsInteger(), 10);
}

// Save writes the entry's date on every size line of the QN and type; an
// entry never saved shows an empty date.
TEST_F(NotesTest, EntryDateIsWrittenOnEverySizeLine)
{
    Tfrmlwo_ip* d = openNotes();
    ASSERT_TRUE(d);
    for (int i = 0; i < 6; ++i)
        click(d, "BitBtn2");
    EXPECT_EQ(label(d, "lblcs"), "The seventh time");
    formCtl<DateEdit>(d, "DateEdit1")->setDate2(QDate(2026, 5, 7));
    click(d, "BitBtn3");
    EXPECT_EQ(stored("adt7", "BN"), QStringList(3, "2026-05-07"));
    click(d, "BitBtn2");
    EXPECT_TRUE(formCtl<DateEdit>(d, "DateEdit1")->isEmpty());
    click(d, "BitBtn1");
    EXPECT_EQ(formCtl<DateEdit>(d, "DateEdit1")->Date(), QDate(2026, 5, 7));
}

// Prior and Zoda step one entry; Prior stops at the first, Zoda at the twentieth.
TEST_F(NotesTest, PriorAndZodaStepThroughTwentyEntries)
{
    Tfrmlwo_ip* d = openNotes();
    ASSERT_TRUE(d);
    struct Step {
        const char* button;
        int times;
        const char* caption;
        bool prior, zoda;
    };
    const Step steps[] = {
        {"BitBtn1", 1, "The first time", false, true},    {"BitBtn2", 1, "The second time", true, true},
        {"BitBtn1", 1, "The first time", false, true},    {"BitBtn2", 3, "The forth time", true, true},
        {"BitBtn2", 8, "The twelveth time", true, true},  {"BitBtn2", 2, "The forteenth time", true, true},
        {"BitBtn2", 6, "The twentyth time", true, false}, {"BitBtn2", 1, "The twentyth time", true, false},
        {"BitBtn1", 1, "The nineteenth time", true, true},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.times; ++i)
            guarded(d, [&] {
                if (QString::fromLatin1(s.button) == "BitBtn1")
                    d->BitBtn1Click();
                else
                    d->BitBtn2Click();
            });
        EXPECT_EQ(label(d, "lblcs"), s.caption);
        EXPECT_EQ(formCtl<QPushButton>(d, "BitBtn1")->isEnabled(), s.prior) << s.caption;
        EXPECT_EQ(formCtl<QPushButton>(d, "BitBtn2")->isEnabled(), s.zoda) << s.caption;
    }
    EXPECT_EQ(grid(d)->column(6).fieldName(), "aq19");
    // Closing the ledger closes the editor.
    frmlwo->Close();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmlwo_ip);
}

} // namespace notes_tests
