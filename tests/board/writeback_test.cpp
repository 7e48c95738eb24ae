// The write-back of a posted QN row: every listed column in its order with the
// value an empty cell writes, values read back as typed (quotes, commas, a
// German workstation), refusals that never overwrite anyone's edit, and the
// pass of the schedule to the work-process database.
#include "tests/board/qnfixture.h"

#include "board/qnrow/QnRowRules.h"
#include "board/qnrow/qnwrite.h"

#include <QLocale>
#include <QRegularExpression>

namespace writeback_tests {
using namespace qntest;

// The written columns and what an empty cell writes, as the board has always
// written them: T text (''), N number (0), ! number that must not be empty,
// D date (null), B flag (0); a default in brackets.
const char* const kList =
    "flag1 T[2], khzl T, flag2 T, tmu !, fyl !, trs !, ysjhl !, kdjs !, zktd !, flag3 T, sctd !, sclhjs !, zhjs !, "
    "bcjs !, bzjs !, flag4 T, flag401 T, flag5 T, qrlcrq D, yqlcrq1 D, fyfs T, yzh B, xjs !, quoriniszjs N, zjs N, "
    "jhl N, cfksrq D, cfksjs N, week N, cfwcrq D, cfwcjs N, tzlcrq D, qrxc N, rqxc N, scqty !, xs N[1], pflag1 T[1], "
    "dbzs T, flag6 T, lstrs N, shjs N, yszjs N, sclh_bs N, sclh_lh N, qyjs N, jhrs T, dta T, dta1 T, plan_date D, "
    "pd8 D, lflag T[!1], learn N, jxjs N, ckjs N, sjrs N, sjyc N, tbu N[100], cplan D, xc4 N, fccs T[1/1], unbal N, "
    "iecls T, wl_jhdt D, wl_jhp N, wl_wc B, wl_wcp N, pb_jhdt D, pb_wc B, khzl1 B, prtwo B, sjrs_a N, sjyc_a N, "
    "lockcfks B, ct1 N, ct3 N, ct2_1 N, ct2_2 N, at3_a D, kesto_a D, pfsah N, asah N, esah N, pfxjs N, alxjs N, "
    "exjs N, pfeff1 N, pfeff2 N, eeff1 N, eeff2 N, pfoptqty N, aloptqty N, eoptqty N, toptqty N, pws T, fws T, ews T, "
    "pzb T, fzb T, ezb T, pfrs_a N, pfrs_a1 N, pfrs N, awf N, ewf N, ers_a1 N, ers N, ttlrs_a N, ttlrs_a1 N, ttlrs N, "
    "pfyc_a N, pfyc_a1 N, pfyc N, eyc_a N, eyc_a1 N, eyc N, ttlyc_a N, ttlyc_a1 N, ttlyc N, ysdx N, ysxl N, "
    "rjxl_a N, rjxl N, pf_ksrq D, pf_ksjs N, e_ksrq D, e_ksjs N, pf_wcrq D, pf_wcjs N, e_wcrq D, e_wcjs N, "
    "sclh_yb N, sclh_wb N, sclh_bb N, sclh_xl N, lockcfwc B, bzl N, jjl N, flag31p T, flag31e T, flag31a T, "
    "flag32p T, flag32a T, flag32e T, lbling T, qnf T, pf_sb T, ltc_rm T, fcl_a1 T, fcl_a2 N[null], item_fm T[null], "
    "item_no T, i_no N[null], lbl_pt T, lbl_pdt D, lbl_sdt D, lbl_diff N[null], lbl_adt D, item_ldt D, item_rdt D, "
    "item_adt D, a_ldt D, iecls1 T";

// One parsed entry of kList. The same entries give the expected column order and decide how each
// column is checked after the save.
struct Listed {
    QString name;
    QChar kind;
    QString def;   // "" none, "null", or the value
};

// Splits the list into entries, so a column is added by extending the text alone, together with
// the count checked in the first test.
std::vector<Listed> listed()
{
    std::vector<Listed> out;
    // Takes "fccs T[1/1]" apart into fccs, T and 1/1. The bracket is optional: for "tmu !" the
    // third part comes back empty, which means no default of its own.
    static const QRegularExpression re(QStringLiteral("^(\\w+) (.)(?:\\[(.*)\\])?$"));
    // The separator is comma and blank, so the pieces of the literal must end with both, and a
    // default must not contain them.
    for (const QString& item : QString::fromLatin1(kList).split(QStringLiteral(", "))) {
        const auto m = re.match(item);
        EXPECT_TRUE(m.hasMatch()) << item.toStdString();
        out.push_back({m.captured(1), m.captured(2).at(0), m.captured(3)});
    }
    return out;
}

class WriteBackTest : public QnTest {
protected:
    // The base set-up comes first, since the line and the QN are added to what it prepares. Tests
    // rely on this row: 480 pieces at 80 %, start March 1 section 0, locked.
    void SetUp() override
    {
        QnTest::SetUp();
        makeLine("TQN1");
        addQn("TQN1", 1, 480, 80, mar(1), 0, true);
    }
    // The QN's row on a board with the rules attached.
    struct Board {
        ClientDataSet ds;
        // Declared after ds because its initializer takes the address of ds, and members are built
        // in the order of their declaration.
        QnRowRules* rules;
        Board() : rules(new QnRowRules(&ds))
        {
            // The version of the row is loaded here, too. The moment a Board is created therefore
            // decides which later changes make its save fail.
            ds.OpenWith("select * from tblshedule where pline = 'TQN1' and seq = 1");
        }
        // Empties one cell as if it had been loaded empty. With the handler on, clearing a start
        // or a quantity could change other columns, and the test would no longer know which cells
        // are empty.
        void clearWithoutRules(const QString& name)
        {
            Field* f = ds.FieldByName(name);
            auto h = f->OnChange;
            f->OnChange = nullptr;
            f->Clear();
            f->OnChange = h;
        }
    };
};

TEST_F(WriteBackTest, EveryListedColumnInItsOrderAndEmptyCellsWriteTheirDefaults)
{
    const std::vector<Listed> cols = listed();
    // Stops the test if the list was parsed short or has grown. Otherwise the later loops would
    // pass while skipping columns.
    ASSERT_EQ(cols.size(), 162u);
    QStringList names;
    for (const Listed& c : cols)
        names << c.name;
    // Compares names and positions at once, so a column moved within the statement fails as well
    // as a missing one.
    EXPECT_EQ(TblsheduleWrite().updateColumns(), names);

    // Every column but the ones that must not be empty set to a value first, then emptied.
    run("update tblshedule set flag1 = 'Q', xs = 5, pflag1 = '9', lflag = '!7', tbu = 50, fccs = '2/3', fcl_a2 = 4, "
        "item_fm = 'Full', i_no = 3, lbl_diff = 2, khzl = 'K', yzh = 1, wl_wc = 1, cfksrq = '2027-03-01', pd8 = '2027-03-02', "
        "zjs = 4, lstrs = 4, iecls1 = '3a', pws = 'P' where pline = 'TQN1'");
    // Opened after the update, so that the row carries the filled values and the version to save
    // against.
    Board b;
    b.ds.Edit();
    for (const Listed& c : cols)
        if (c.kind != QLatin1Char('!'))
            b.clearWithoutRules(c.name);
    b.rules->Save();
    EXPECT_EQ(b.rules->lastOutcome(), SaveOutcome::Updated);
    const QVariantMap row = qn("TQN1", 1);
    for (const Listed& c : cols) {
        SCOPED_TRACE(c.name.toStdString());
        const QVariant v = row.value(c.name);
        if (c.kind == QLatin1Char('!'))
            continue;
        // Must come before the check by kind, because item_fm is a text column and i_no a number
        // column that both write null when empty.
        if (c.def == QLatin1String("null") || c.kind == QLatin1Char('D')) {
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
        } else if (c.kind == QLatin1Char('T')) {
            EXPECT_EQ(v.toString(), c.def);
            // A null also reads as an empty text, so the line above cannot tell '' from null; this
            // one does.
            EXPECT_FALSE(v.isNull());
        } else if (c.kind == QLatin1Char('B')) {
            EXPECT_EQ(v.toInt(), 0);
        } else {
            // For example tbu falls back to 100 and xs to 1, while zjs, without a bracket, becomes
            // 0.
            EXPECT_DOUBLE_EQ(v.toDouble(), c.def.isEmpty() ? 0.0 : c.def.toDouble());
            // Needed since a null converts to 0 and would pass for the default 0.
            EXPECT_FALSE(v.isNull());
        }
    }
}

TEST_F(WriteBackTest, ValuesReadBackAsTypedOnAGermanWorkstation)
{
    // A default-constructed QLocale holds the default in force now, so it must be made before the
    // switch.
    const QLocale before;
    // German uses a decimal comma: 1234.5678 put into SQL text by the locale would become
    // 1234,5678 and read as two values.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Board b;
    b.ds.Edit();
    struct Value {
        const char* column;
        QVariant typed;
        // Set where the stored value differs from the typed one: an i_no of 0 is written as null.
        bool storedNull = false;
    };
    // The texts hold quotes, a semicolon and a comment mark that would end or cut a statement if
    // they were pasted into it. The numbers cover a sign, a very small value that may be printed
    // with an exponent, and more digits than a short format keeps.
    const Value values[] = {
        {"ltc_rm", "O'Brien, \"late\"; -- 1,5"},
        {"lbling", "a'';b"},
        {"iecls1", "3'"},
        {"unbal", 1234.5678},
        {"ct2_2", -0.125},
        {"learn", 1e-7},
        {"qrxc", 12345678.25},
        {"i_no", 0, true},   // not above 0: null
        {"fcl_a2", -3},
        {"khzl1", 1},
        {"prtwo", 0},
        {"cplan", QDate(2027, 4, 30)},
    };
    for (const Value& v : values)
        b.ds.FieldByName(v.column)->setValue(v.typed);
    b.rules->Save();
    ASSERT_EQ(b.rules->lastOutcome(), SaveOutcome::Updated);
    // Put back before the comparisons, so they and the later tests run under the original locale.
    QLocale::setDefault(before);
    const QVariantMap row = qn("TQN1", 1);
    for (const Value& v : values) {
        SCOPED_TRACE(v.column);
        const QVariant got = row.value(v.column);
        if (v.storedNull) {
            EXPECT_TRUE(got.isNull());
        } else if (v.typed.typeId() == QMetaType::Double) {
            // No tolerance beyond a few units in the last place, so a value shortened on its way
            // through text fails, 12345678.25 for example.
            EXPECT_DOUBLE_EQ(got.toDouble(), v.typed.toDouble());
        } else if (v.typed.typeId() == QMetaType::QDate) {
            EXPECT_EQ(got.toDate(), v.typed.toDate());
        } else {
            EXPECT_EQ(got.toString(), v.typed.toString());
        }
    }
    // The board's row carries the new version, so its next save passes.
    EXPECT_EQ(b.ds.FieldByName("upd_no")->AsInteger(), row.value("upd_no").toInt());
    b.ds.Edit();
    b.ds.FieldByName("ltc_rm")->setAsString("again");
    b.rules->Save();
    EXPECT_EQ(b.rules->lastOutcome(), SaveOutcome::Updated);
    EXPECT_EQ(qn("TQN1", 1).value("ltc_rm").toString(), "again");
}

TEST_F(WriteBackTest, AnEmptyColumnWithoutSubstituteIsRefusedByName)
{
    // Collects the messages in texts, so their number and wording can be checked.
    Notices notices;
    Board b;
    b.ds.Edit();
    // A valid change beside the empty column: it shows afterwards that the refusal held back the
    // whole row, not just bzjs.
    b.ds.FieldByName("ltc_rm")->setAsString("mine");
    b.clearWithoutRules("bzjs");
    b.rules->Save();
    EXPECT_EQ(b.rules->lastOutcome(), SaveOutcome::Failed);
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_EQ(notices.texts[0], "Can not save! The column bzjs is empty.");
    // Null, not '': a save that went through would have written at least the empty text.
    EXPECT_TRUE(qn("TQN1", 1).value("ltc_rm").isNull());
    // Save with the row not in edit writes nothing.
    const int version = qn("TQN1", 1).value("upd_no").toInt();
    b.rules->Save();
    EXPECT_EQ(qn("TQN1", 1).value("upd_no").toInt(), version);
}

TEST_F(WriteBackTest, TwoUsersEditOneQnTheLaterSaveIsRefusedAndTheFirstValueStays)
{
    Notices notices;
    // Both load the row at the same version before either saves; opening the second one later
    // would leave no conflict to test.
    Board first, second;
    first.ds.Edit();
    first.ds.FieldByName("scqty")->setAsInteger(500);
    first.rules->Save();
    EXPECT_EQ(first.rules->lastOutcome(), SaveOutcome::Updated);

    second.ds.Edit();
    second.ds.FieldByName("scqty")->setAsInteger(600);
    second.ds.FieldByName("ltc_rm")->setAsString("theirs");
    second.rules->Save();
    // The first save moved the version on, so the one this board loaded no longer matches and
    // nothing of its row is written.
    EXPECT_EQ(second.rules->lastOutcome(), SaveOutcome::Changed);
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_EQ(notices.texts[0], QnChangedText());
    EXPECT_EQ(qn("TQN1", 1).value("scqty").toInt(), 500);
    // The second column shows that the refused save did not slip in the part that clashed with
    // nobody.
    EXPECT_EQ(qn("TQN1", 1).value("ltc_rm").toString(), "");
    EXPECT_EQ(second.ds.FieldByName("scqty")->AsInteger(), 500);   // reloaded
    EXPECT_EQ(second.ds.FieldByName("cfwcrq")->AsDate(), first.ds.FieldByName("cfwcrq")->AsDate());
    // Its next edit starts from what is saved and passes.
    second.ds.Edit();
    second.ds.FieldByName("ltc_rm")->setAsString("theirs");
    second.rules->Save();
    EXPECT_EQ(second.rules->lastOutcome(), SaveOutcome::Updated);
    EXPECT_EQ(qn("TQN1", 1).value("scqty").toInt(), 500);

    // A re-scheduling between loading and saving refuses too.
    run("update tblshedule set ysjhl = 60 where pline = 'TQN1' and seq = 1");
    // Opened after the new efficiency but before the scheduling, so only the procedure stands
    // between loading and saving. At 60 % the 500 pieces need 25 * 100 / 60 = 41.67 sections
    // instead of 31.25, so the finish moves from March 2 to March 3 and the procedure has
    // something to write.
    Board third;
    run("execute procedure sp_calcschedule(:x1, :x2)", {"2027-03-01", "TQN1"});
    // Read after the scheduling, to show below that the refused save did not bring back the old
    // finish.
    const QVariantMap scheduled = qn("TQN1", 1);
    third.ds.Edit();
    third.ds.FieldByName("ltc_rm")->setAsString("late");
    third.rules->Save();
    EXPECT_EQ(third.rules->lastOutcome(), SaveOutcome::Changed);
    EXPECT_EQ(qn("TQN1", 1).value("cfwcrq").toDate(), scheduled.value("cfwcrq").toDate());
    EXPECT_EQ(qn("TQN1", 1).value("ltc_rm").toString(), "theirs");
}

TEST_F(WriteBackTest, TheScheduleGoesToTheWorkProcessDatabaseWhenTheProcessCallsForIt)
{
    struct PassCase {
        const char* name;
        const char* flag3;
        bool finish;    // the QN has a finish date
        bool passed;
    };
    // The value of flag3 and a finish date decide together: "", "3s", "1sl" and "!h1" pass, "w"
    // and "x" do not, and without a finish date even "" does not.
    const PassCase cases[] = {
        {"not started", "", true, true},
        {"active", "3s", true, true},
        {"just activated", "1sl", true, true},
        {"SQN at a halt", "!h1", true, true},
        {"halted", "w", true, false},
        {"completed", "x", true, false},
        {"no finish date", "", false, false},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty copy, so that the count of 1 or 0 belongs to this case
        // alone.
        execMaker("delete from talvex_qn");
        run("update tblshedule set flag3 = :x1, cfwcrq = :x2 where pline = 'TQN1' and seq = 1",
            {c.flag3, c.finish ? QVariant(mar(2)) : QVariant(QMetaType(QMetaType::QDate))});
        Board b;
        b.ds.Edit();
        // Any change will do: the pass is part of the save, not of a change to the schedule
        // columns.
        b.ds.FieldByName("ltc_rm")->setAsString(c.name);
        b.rules->Save();
        ASSERT_EQ(b.rules->lastOutcome(), SaveOutcome::Updated);
        EXPECT_EQ(scalarMaker("select count(*) from talvex_qn").toInt(), c.passed ? 1 : 0);
        if (c.passed) {
            // For an empty flag3 the result is "TQN1/1//3A". In SQL a null part makes the whole
            // concatenation null, so this also shows that flag3 arrives as a text.
            EXPECT_EQ(scalarMaker("select pline || '/' || seq || '/' || flag3 || '/' || tshop from talvex_qn").toString(),
                      QString("TQN1/1/%1/3A").arg(c.flag3));
            EXPECT_EQ(scalarMaker("select cfksrq from talvex_qn").toDate(), mar(1));
            EXPECT_EQ(scalarMaker("select cfwcrq from talvex_qn").toDate(), mar(2));
        }
    }
    // A QN passed again with the values the copy holds leaves it as it is; a
    // new finish date is written.
    execMaker("delete from talvex_qn");
    run("update tblshedule set flag3 = '', cfwcrq = :x1 where pline = 'TQN1' and seq = 1", {mar(2)});
    Board b;
    b.ds.Edit();
    b.ds.FieldByName("ltc_rm")->setAsString("first");
    b.rules->Save();
    // An old time stamp serves as a marker: it survives only if the next pass leaves the row
    // alone.
    execMaker("update talvex_qn set tm = '2001-01-01 00:00:00'");
    struct Again {
        const char* what;
        QDate finish;
        QDate stored;
        bool written;
    };
    // The order matters: the unchanged pass must come first, since the second one replaces the
    // marker in tm.
    const Again again[] = {{"same values", mar(2), mar(2), false}, {"new finish", mar(4), mar(4), true}};
    for (const Again& a : again) {
        SCOPED_TRACE(a.what);
        b.ds.Edit();
        // Changes on each round, so the QN itself is saved both times and only the copy can stay
        // untouched.
        b.ds.FieldByName("ltc_rm")->setAsString(a.what);
        b.ds.FieldByName("cfwcrq")->setValue(a.finish);
        b.rules->Save();
        ASSERT_EQ(b.rules->lastOutcome(), SaveOutcome::Updated);
        EXPECT_EQ(scalarMaker("select cfwcrq from talvex_qn").toDate(), a.stored);
        // Compares whether the year moved away from 2001 with what the case expects, so a needless
        // rewrite fails just as a missing one does.
        EXPECT_EQ(scalarMaker("select tm from talvex_qn").toDateTime().date().year() != 2001, a.written);
    }
}

} // namespace writeback_tests
