// The buttons of the QN summary's stage columns: each with and without its
// right (nothing is prepared without it), the first round's date they load,
// and the packing dialog serving two columns.
#include "tests/stages/stagefixture.h"

namespace launch_tests {
using namespace stagetest;

// Drives the stage buttons of the summary and looks at the form each one opens: its rights check,
// titles, first round, header and footer. Most tests open the summary on QN TL01, seq 1, which has
// three size lines.
class LaunchTest : public StageTest {
protected:
    // Counts the entry rows of one type for the test QN, which tells whether a launcher has
    // prepared its rows.
    int ipRows(const char* type)
    {
        return value("select count(*) from tbl_lwo_ip where pline = 'TL01' and seq = 1 and styp = :x1",
                     {QString::fromLatin1(type)})
            .toInt();
    }
};

TEST_F(LaunchTest, EachLauncherNeedsItsRightBeforeAnythingRuns)
{
    struct Case {
        const char* flow;
        const char* stage;
        const char* right;
        const char* opens;     // the form the launcher opens
        const char* caption;
        const char* ipType;    // the entry rows it prepares (nullptr: none)
    };
    // Several columns share a form: three open Tfrmtransit2 under one caption, two open
    // Tfrmtransit3 under different captions, and two open Tfrmlwo_ip with different row types.
    const Case cases[] = {
        {"Flow 1", "Picked", "r18", "Tfrmbundle", "QN - Picked Qty", nullptr},
        {"Flow 1", "T1", "r18", "Tfrmtransit", "QN - Transit 1", nullptr},
        {"Flow 2", "B Ws|Sewn", "r12", "Tfrmlwo_ip", "B Ws Sewn Qty", "BN"},
        {"Flow 2", "Simply Packed (GX sP)", "r25", "Tfrmtransit2", "QN - Transit 2", nullptr},
        {"Flow 2", "T2", "r25", "Tfrmtransit2", "QN - Transit 2", nullptr},
        {"Flow 3", "Individual Packed (iP)", "r25", "Tfrmtransit2", "QN - Transit 2", nullptr},
        {"Flow 3", "Carton Packed (cP)", "r24", "Tfrmtransit3", "QN - cPacked", nullptr},
        {"Flow 3", "T3", "r24", "Tfrmtransit3", "QN - Transit 3", nullptr},
        {"Flow 4", "AQL (Pass)", "r23", "Tfrmlwo_ip", "sAQL (pass) Qty", "AQ"},
        {"Flow 4", "Ex-fty", "r23", "Tfrmtransit4", "QN - Ex-fty", nullptr},
        {"Flow 4", "Invoice", "r23", "Tfrmtransit4_1", "QN - Invoiced", nullptr},
    };
    const QStringList all = {"r12", "r18", "r23", "r24", "r25"};
    for (const Case& c : cases) {
        for (bool granted : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1|%2 %3").arg(c.flow, c.stage, granted ? "with" : "without").toStdString());
            // Rows left from an earlier pass would spoil both counts, the 0 without the right and
            // the 3 with it.
            run("delete from tbl_lwo_ip");
            // The user row goes first, so that the rights of the previous pass do not linger.
            run("delete from tbluser where usr = 'TUSER'");
            // Without the right, the user still holds the other four; with it, the user holds
            // nothing else. For r18 that is r12, r23, r24, r25 against r18 alone, so a launcher
            // checking a wrong right fails in one pass or the other.
            QStringList rights = all;
            rights.removeAll(QString::fromLatin1(c.right));
            if (granted)
                rights = {QString::fromLatin1(c.right)};
            signOnWith(rights);
            Tfrmlwo* f = open();
            // Cleared after the summary has opened, so that the messages checked below come from
            // the press.
            MessageService::clear();
            press(f, title(c.flow, c.stage));
            // Looked up by class name, since the launchers open different form types; null means
            // that no such form is open.
            TForm* d = FormRegistry::current(QString::fromLatin1(c.opens));
            if (!granted) {
                EXPECT_EQ(MessageService::last().text, "You have no right!");
                EXPECT_FALSE(d);
                if (c.ipType) {
                    EXPECT_EQ(ipRows(c.ipType), 0) << "nothing is prepared without the right";
                }
            } else {
                EXPECT_EQ(MessageService::count(), 0);
                ASSERT_TRUE(d);
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(d->Caption(), c.caption);
                EXPECT_EQ(caption(d), "The first time");
                // Round 1 has nothing before it, so only the step forward is enabled.
                EXPECT_FALSE(button(d, "BitBtn1")->isEnabled());
                EXPECT_TRUE(button(d, "BitBtn2")->isEnabled());
                if (c.ipType) {
                    // One entry row for each of the QN's three size lines.
                    EXPECT_EQ(ipRows(c.ipType), 3);
                    EXPECT_EQ(formCtl<QLabel>(d, "Label10")->text(), c.ipType);
                    // The cast is unchecked and holds only because the cases with an ipType open
                    // Tfrmlwo_ip, for which IpStandIn is the form in these tests.
                    auto* s = static_cast<IpStandIn*>(d);
                    EXPECT_EQ(s->Query1->RecordCount(), 3);
                    EXPECT_EQ(s->grid->column(3).fieldName(), "aq1");
                }
            }
            f->Close();
            if (d)
                d->Close();
            UiTestUtil::flushEvents();
        }
    }
}

TEST_F(LaunchTest, PerTypeLaunchersTitleTheEntryForm)
{
    Tfrmlwo* f = open();
    press(f, title("Flow 2", "B Ws|Sewn"));
    ASSERT_TRUE(frmipstandin);
    // The grid pointer is used across all presses below, which relies on the open form being
    // reused rather than replaced.
    DataGrid* g = frmipstandin->grid;
    // Column 1 shows the quantity of the stage before, T1 here and T3 for AQL. The bar in the
    // other titles separates a group heading from the column's own.
    EXPECT_EQ(g->column(1).title(), "T1 Qty");
    EXPECT_EQ(g->column(2).title(), "B Ws Sewn|Total");
    EXPECT_EQ(g->column(3).title(), "B Ws Sewn|Qty");
    // The AQL button on the open form: its own titles and rows.
    run("update tbl_lwo_ip set adt1 = '2026-04-01' where pline = 'TL01' and styp = 'BN'");
    press(f, title("Flow 4", "AQL (Pass)"));
    EXPECT_EQ(frmipstandin->Caption(), "sAQL (pass) Qty");
    EXPECT_EQ(g->column(1).title(), "T3 Qty");
    EXPECT_EQ(g->column(2).title(), "sAQL (pass)|Total");
    EXPECT_EQ(g->column(3).title(), "sAQL (pass)|Qty");
    EXPECT_EQ(frmipstandin->Query1->FieldByName("styp")->AsString(), "AQ");
    // Only the BN rows were given a date, so a filled box here would mean that the other type's
    // date had leaked in.
    EXPECT_TRUE(dateBox(frmipstandin)->isEmpty());
    press(f, title("Flow 2", "B Ws|Sewn"));
    // The date stored before the AQL press is still there, so pressing again keeps the rows
    // already prepared.
    EXPECT_EQ(dateBox(frmipstandin)->Date(), QDate(2026, 4, 1));
    EXPECT_EQ(g->column(3).title(), "B Ws Sewn|Qty");
    // "AL Ws" has a button that does nothing.
    MessageService::clear();
    press(f, title("Flow 2", "AL Ws|Sewn"));
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(LaunchTest, FirstRoundDates)
{
    Tfrmlwo* f = open();
    // No picked date stored: today.
    press(f, title("Flow 1", "Picked"));
    ASSERT_TRUE(frmbundle);
    EXPECT_EQ(dateBox(frmbundle)->Date(), QDate::currentDate());
    // No T1 date stored: the box is left as it was.
    press(f, title("Flow 1", "T1"));
    ASSERT_TRUE(frmtransit);
    // A date that is neither stored nor today, so that the second press would be seen to clear or
    // replace it.
    dateBox(frmtransit)->setDate2(QDate(2026, 7, 7));
    press(f, title("Flow 1", "T1"));
    EXPECT_EQ(dateBox(frmtransit)->Date(), QDate(2026, 7, 7));
    // A stored date on one size row is the QN's.
    run("update tbl_lwo set ttd1 = '2026-02-02' where pline = 'TL01' and did = 3");
    // The date stands only on the third size row, so reading just the first row would miss it. The
    // summary was not reopened in between.
    press(f, title("Flow 1", "T1"));
    EXPECT_EQ(dateBox(frmtransit)->Date(), QDate(2026, 2, 2));
}

TEST_F(LaunchTest, PackingDialogTakesTheTitlesOfTheLastColumnPressed)
{
    Tfrmlwo* f = open();
    press(f, title("Flow 3", "Carton Packed (cP)"));
    ASSERT_TRUE(frmtransit3);
    // Kept to check after the second press that the same dialog was retitled and no new one was
    // made.
    StageDialog* d = frmtransit3.get();
    EXPECT_EQ(d->Caption(), "QN - cPacked");
    EXPECT_EQ(formCtl<QLabel>(d, "Label9")->text(), "cPacked Date");
    EXPECT_EQ(grid(d)->column(6).title(), "Total cPacked Qty");
    EXPECT_EQ(grid(d)->column(7).title(), "cPacked Qty");
    // Moves on to round 3, so that the return to round 1 and to field fq1 after the next press is
    // a real change.
    click(d, "BitBtn2");
    click(d, "BitBtn2");
    press(f, title("Flow 3", "T3"));
    EXPECT_EQ(frmtransit3.get(), d);
    EXPECT_EQ(d->Caption(), "QN - Transit 3");
    EXPECT_EQ(formCtl<QLabel>(d, "Label9")->text(), "Transit Date");
    EXPECT_EQ(grid(d)->column(6).title(), "Total T3 Qty");
    EXPECT_EQ(grid(d)->column(7).title(), "T3 Qty");
    EXPECT_EQ(grid(d)->column(7).fieldName(), "fq1");
    EXPECT_EQ(d->round(), 1);
}

// Header texts copied from the summary; state marks under the totals.
TEST_F(LaunchTest, HeaderAndStateMarks)
{
    struct Case {
        const char* flag4;
        QStringList marks;   // second footer row: QN Qty, Picked Qty, Sewn Qty, cPacked Qty
    };
    // "Agkn" differs from "dgkn" in its first letter only and still blanks all four marks,
    // including those of the letters it keeps. A null flag behaves the same.
    const Case cases[] = {
        {"dgkn", {" b ", " d ", " g ", " k "}},
        {"Agkn", {"", "", "", ""}},
        {nullptr, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag4 ? c.flag4 : "null");
        // An invalid QVariant is bound as SQL null, which is a different case from an empty
        // string.
        run("update tblshedule set flag4 = :x1 where pline = 'TL01' and seq = 1",
            {c.flag4 ? QVariant(QString::fromLatin1(c.flag4)) : QVariant()});
        Tfrmlwo* f = open();
        press(f, title("Flow 3", "T3"));
        StageDialog* d = frmtransit3.get();
        ASSERT_TRUE(d);
        EXPECT_EQ(formCtl<DBText>(d, "DBText7")->text(), "TL01");
        EXPECT_EQ(formCtl<DBText>(d, "DBText6")->text(), "333");
        EXPECT_EQ(formCtl<DBText>(d, "DBText1")->text(), "CUS1P1");
        DataGrid* g = grid(d);
        EXPECT_EQ(g->footerText(0, 0), "Total");
        // The first argument is the column and the second the footer row; row 0 holds the totals
        // and row 1 the marks.
        EXPECT_EQ(QStringList({g->footerText(1, 1), g->footerText(2, 1), g->footerText(3, 1), g->footerText(4, 1)}),
                  c.marks);
        // The total of the QN quantity must agree with the 333 in the header.
        EXPECT_EQ(g->footerText(1, 0), "333");
        // The null check comes first because a QString made from a null pointer would merely be
        // empty. Only the case with visible marks is worth a picture.
        if (c.flag4 && QString::fromLatin1(c.flag4) == "dgkn")
            UiTestUtil::screenshot(d, QStringLiteral("stage_dialog_transit3"));
        f->Close();
        UiTestUtil::flushEvents();
    }
}

// A form offering a current-QN source, standing in for the board and the
// goal achievement index.
class SourceStandIn : public TForm {
public:
    explicit SourceStandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        // The data set must exist before the data source that is built on it.
        Query1 = FormKit::dataSet(this, "Query1");
        DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    }
    ClientDataSet* Query1;
    DataSource* DataSource1;
};
// Two variables of one class let the board and the goal achievement index be open together with
// different rows.
FormVar<SourceStandIn> frmboardstandin;
FormVar<SourceStandIn> frmgaistandin;

// The picked dialog binds its header to the form that opened the summary.
TEST_F(LaunchTest, PickedHeaderFollowsTheSummarysOrigin)
{
    RegisterForm(QStringLiteral("Tworksheet1"), frmboardstandin, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmachieving"), frmgaistandin, {{FormOwner::None, ShowAs::None, {}, false}});
    struct Case {
        const char* name;
        bool gai;
        const char* line;   // what the header shows as the line (empty: no source)
    };
    const Case cases[] = {
        {"board not open", false, ""},
        {"board", false, "TL01"},
        {"goal achievement", true, "GAI1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (QString::fromLatin1(c.line) == "TL01")
            FormRegistry::open(QStringLiteral("Tworksheet1"), [](TForm& f) {
                static_cast<SourceStandIn&>(f).Query1->OpenWith(
                    "select * from tblshedule where pline = 'TL01' and seq = 1");
            });
        if (c.gai)
            FormRegistry::open(QStringLiteral("Tfrmachieving"), [](TForm& f) {
                // rdb$database is Firebird's one-row system table, used here to make up a single
                // record. Its values match nothing in TL01, so the header reveals which source it
                // is bound to.
                static_cast<SourceStandIn&>(f).Query1->OpenWith(
                    "select 'GAI1' as pline, 'PJ9' as j_no, 'W9' as j2_job, 'R9' as rwo, '9' as fccs, "
                    "'09' as acol, 9 as scqty from rdb$database");
            });
        // The summary is opened for TL01 here too; only the way in differs, and that must decide
        // the header's source.
        if (c.gai)
            OpenQnSummaryFromGai("TL01", 1, nullptr);
        else
            open();
        press(frmlwo, title("Flow 1", "Picked"));
        ASSERT_TRUE(frmbundle);
        EXPECT_EQ(formCtl<DBText>(frmbundle, "DBText7")->text(), c.line);
        // An empty line means no source, so the job text must be empty as well; otherwise it is
        // PJ9 from the made-up record or CUS1P1 from the board's.
        EXPECT_EQ(formCtl<DBText>(frmbundle, "DBText1")->text(), *c.line ? (c.gai ? "PJ9" : "CUS1P1") : "");
        frmlwo->Close();
        UiTestUtil::flushEvents();
        // The dialog must go with the summary, so that the next case binds its header afresh.
        EXPECT_FALSE(frmbundle);
    }
}

} // namespace launch_tests
