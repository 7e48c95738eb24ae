// GAI remarks of a QN-day: the procedures that prepare a day, the remarks
// text and its display, and the 850 remarks form driven through its controls.
#include "tests/gai/gaifixture.h"

#include "achievement/gai/Tfrmgai_notepad_chn.h"
#include "achievement/gai/Tfrmganote.h"
#include "achievement/gai/remarkstext.h"
#include "achievement/gai/reviewopen.h"
#include "achievement/ledger/ledgerwrite.h"
#include "platform/ui/messages.h"
#include "tests/common/gridtyping.h"

#include <QCheckBox>
#include <QSqlDatabase>
#include <QPushButton>
#include <QPlainTextEdit>

namespace {
using namespace gaitest;

// Parts of the text in order: the ticked class, then " ~" and the causes, then " ~" and the note.
// A cause is its two codes run together ("2.2" + "03" = "2.203"), the Chinese and English names
// two blanks apart, ", " before the persons, a blank before the sections, and the typed text after
// "; 補充: ". The first test builds this value from its parts and the saving test gets it by driving
// the form, so a change of format shows up in both.
const QString kTextB = QString::fromUtf8("B) GAI higher than target 指針值偏高(+5% higher) ~2.203 請假  On leave, "
                                         "2人(比率10.00%) 2.0節(比率12.50%); 補充: re-plan ~ok");

TEST(GaiRemarksText, BuiltFromClassCausesAndNote)
{
    // Order of the values as the expected texts show them: the two codes, both names, the typed
    // text, the row's number, persons and their ratio, sections and their ratio. Here 2 persons at
    // 10 give "2人(比率10.00%)" and 2 sections at 12.5 give "2.0節(比率12.50%)": sections carry one
    // decimal, ratios two.
    RemarkCause leave{"2.2", "03", QString::fromUtf8("請假"), "On leave", "re-plan", 15, 2, 10, 2, 12.5};
    // Causes of code 9 print neither of their names. With no typed text even the code drops out,
    // so the result starts at the persons' comma; with one, as in the next row, the code and that
    // text stand in for the names. A count of 0 leaves its part out, ratio included.
    RemarkCause other{"9", "01", QString::fromUtf8("其他(一)"), "Other (1)", "", 60, 3, 15, 0, 0};
    RemarkCause named{"9", "02", QString::fromUtf8("其他(二)"), "Other (2)", "crane down", 61, 0, 0, 1.5, 7.5};
    const QString b = QString::fromUtf8("B) GAI higher than target 指針值偏高(+5% higher)");
    const struct {
        const char* name;
        QStringList classes;
        QList<RemarkCause> causes;
        QString note;
        QString text;
    } cases[] = {
        {"class, cause, note", {b}, {leave}, "ok", kTextB},
        {"other cause without text", {}, {other}, "", QString::fromUtf8(", 3人(比率15.00%)")},
        {"other cause with text", {}, {named}, "", QString::fromUtf8("902 crane down 1.5節(比率7.50%)")},
        {"nothing", {}, {}, "", ""},
        {"note only: trimmed before the tilde goes", {}, {}, "  call IE ", "  call IE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildRemarksText(c.classes, c.causes, c.note), c.text);
    }
    // A text over the limit is cut to exactly kRemarksTextMax. The size counts QChars, so a
    // Chinese character weighs the same as a Latin one.
    EXPECT_EQ(BuildRemarksText({b}, {}, QString(400, QLatin1Char('x'))).size(), kRemarksTextMax);
}

// Only the first tilde splits; later ones stay in the second line, so "2.101 a ~2.102 b ~note"
// gives "2.101 a" and "2.102 b ~note". Blanks around the split and at the end go. A text without a
// tilde is all first line, and the second line stops at 600 characters: 700 typed, 600 shown.
TEST(GaiRemarksText, ShownOnTwoLinesAtTheFirstTilde)
{
    const struct {
        QString text, first, second;
    } cases[] = {
        {kTextB, QString::fromUtf8("B) GAI higher than target 指針值偏高(+5% higher)"),
         QString::fromUtf8("2.203 請假  On leave, 2人(比率10.00%) 2.0節(比率12.50%); 補充: re-plan ~ok")},
        {QString::fromUtf8(", 3人(比率15.00%)"), QString::fromUtf8(", 3人(比率15.00%)"), ""},
        {"2.101 a ~2.102 b ~note", "2.101 a", "2.102 b ~note"},
        {"A) only ", "A) only", ""},
        {"x~" + QString(700, QLatin1Char('y')), "x", QString(600, QLatin1Char('y'))},
    };
    for (const auto& c : cases) {
        const RemarksLines l = SplitRemarks(c.text);
        EXPECT_EQ(l.first, c.first);
        EXPECT_EQ(l.second, c.second);
    }
}

class GaiRemarksTest : public GaiTest {
protected:
    void SetUp() override
    {
        GaiTest::SetUp();
        line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    }
    // A null value or a missing row also comes back as 0.
    static int count(const QString& sql, const QVariantList& v = {}) { return value(sql, v).toInt(); }
    // A live ledger day of TS1 (seq, dseq 1) with 20 direct workers and 16 / 10 sections.
    static void day(int seq, const QVariantMap& cols = {}, const QDate& d = kDay)
    {
        // Defaults that cols may replace, since insert overwrites an existing key: {"alrs",
        // QVariant()} gives a day whose workers are null. The section counts differ on purpose.
        // The 850 scheme divides by csect_sp and the 915 scheme by csect, so a ratio tells which
        // was used: 4 sections are 25% of 16 but 40% of 10.
        QVariantMap all{{"alrs", 20}, {"csect_sp", 16}, {"csect", 10}};
        for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) all.insert(it.key(), it.value());
        row(QStringLiteral("TS1"), seq, all, d);
    }
    // Opens the form the way its callers do and returns the global form variable. Opening also
    // prepares the day: tests that run no procedure first still find their cause rows. The scheme
    // is passed as "SPE" for 850 and as an empty string for 915, the same values the cause rows
    // hold in spe.
    static Tfrmgai_notepad_chn* entry(bool is850, int seq, const QString& caller = QStringLiteral("ZKTD"))
    {
        OpenGaiRemarksEntry(caller, is850 ? QStringLiteral("SPE") : QString(), QStringLiteral("TS1"), seq, kDay);
        Tfrmgai_notepad_chn* f = frmgai_notepad_chn;
        return f;
    }
    static void click(QWidget* w)
    {
        // A check box reacts only on its indicator and label, so the click goes near the left
        // edge; the centre of a wide box could miss both.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    static QCheckBox* box(Tfrmgai_notepad_chn* f, const char* name) { return f->classBox(QString::fromLatin1(name)); }
    // The cause row of rseq in the form's grid: edited as the grid's editors do.
    static void cause(Tfrmgai_notepad_chn* f, int rseq, const QVariantMap& values)
    {
        ClientDataSet* q = f->Query2;
        ASSERT_TRUE(q->Locate(QStringLiteral("rseq"), rseq));
        q->Edit();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) q->FieldByName(it.key())->setValue(it.value());
    }
    static void save(Tfrmgai_notepad_chn* f) { QTest::mouseClick(f->BitBtn1, Qt::LeftButton); }
    // Each scheme has its own checklist table, chosen by ChecklistTable. The result is a null
    // QVariant when the day has no row there, which the 915 test relies on.
    static QVariant checklist(const char* col, int seq, bool is850 = true)
    {
        return value(QStringLiteral("select %1 from %2 where pline='TS1' and seq=:x1 and dt1=:x2")
                         .arg(QString::fromLatin1(col), ChecklistTable(is850)),
                     {seq, kDay});
    }
    // Both schemes share this one table and are told apart by spe alone, so a 915 row needs an
    // explicit "" here.
    static QVariant causeValue(const char* col, int seq, int rseq, const QString& spe = QStringLiteral("SPE"))
    {
        return value(QStringLiteral("select %1 from line_shjs_remarks_new1 where pline='TS1' and seq=:x1 and dt1=:x2 "
                                    "and spe=:x3 and rseq=:x4")
                         .arg(QString::fromLatin1(col)),
                     {seq, kDay, spe, rseq});
    }
    static QString ledger(const char* col, int seq)
    {
        return value(QStringLiteral("select %1 from line_shjs where pline='TS1' and seq=:x1 and dt1=:x2")
                         .arg(QString::fromLatin1(col)),
                     {seq, kDay})
            .toString();
    }
};

TEST_F(GaiRemarksTest, TheProcedurePreparesADayOnceAndOnlyALiveOne)
{
    day(1);
    day(2);
    // The flag makes day 2 a row that is no longer live.
    run("update line_shjs set flag='1' where pline='TS1' and seq=2");
    auto rows = [](const char* spe, int seq) {
        return count("select count(*) from line_shjs_remarks_new1 where pline='TS1' and seq=:x1 and dt1=:x2 and spe=:x3",
                     {seq, kDay, QString::fromLatin1(spe)});
    };
    run("execute procedure sp_line_shjs_remarks_new_sp('TS1', 1, :x1)", {kDay});
    // Values a user might have entered, set between two runs of the procedure. The second run must
    // neither reset nor duplicate them, and the 915 run after it must leave them alone too.
    run("update line_shjs_remarks_new1 set chk=1, rs=3, oth='kept' where pline='TS1' and seq=1 and rseq=15");
    run("update line_shjs_remarks1_sp set b02=1 where pline='TS1' and seq=1");
    run("execute procedure sp_line_shjs_remarks_new_sp('TS1', 1, :x1)", {kDay});
    run("execute procedure sp_line_shjs_remarks_new('TS1', 1, :x1)", {kDay});
    run("execute procedure sp_line_shjs_remarks_new_sp('TS1', 2, :x1)", {kDay});
    EXPECT_EQ(rows("SPE", 1), 31);
    // The 915 set is the smaller one and begins at rseq 8, so a test that uses both schemes needs
    // a row from 8 up.
    EXPECT_EQ(rows("", 1), 24);
    EXPECT_EQ(count("select min(rseq) from line_shjs_remarks_new1 where pline='TS1' and seq=1 and spe=''"), 8);
    EXPECT_EQ(causeValue("oth", 1, 15).toString(), "kept");
    EXPECT_EQ(causeValue("rs", 1, 15).toDouble(), 3);
    EXPECT_EQ(checklist("b02", 1).toInt(), 1);
    EXPECT_EQ(checklist("dt01", 1, false).toString(), "");
    EXPECT_EQ(rows("SPE", 2), 0);   // no live row
    EXPECT_EQ(count("select count(*) from line_shjs_remarks1_sp where pline='TS1' and seq=2"), 0);
}

// One save must reach three tables: the checklist, the cause rows and the ledger row. The ratios
// are not typed but worked out from the day: 2 of 20 workers is 10, 2 of 16 sections is 12.5.
TEST_F(GaiRemarksTest, SavingWritesChecklistCausesTextAndLedgerRow)
{
    day(1);
    Tfrmgai_notepad_chn* f = entry(true, 1);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->chk1->isVisible());
    click(box(f, "chkb04"));
    cause(f, 15, {{"chk", 1}, {"rs", 2}, {"js", 2}, {"oth", "re-plan"}});
    f->note()->setPlainText(QStringLiteral("ok"));
    click(f->chk1);
    f->Edit1->setText(QStringLiteral("lee"));
    save(f);
    EXPECT_EQ(causeValue("rsbl", 1, 15).toDouble(), 10);
    EXPECT_EQ(causeValue("jsbl", 1, 15).toDouble(), 12.5);
    EXPECT_EQ(ledger("marks_sp", 1), kTextB);
    EXPECT_EQ(ledger("marks_sp_wip", 1), "1");
    EXPECT_EQ(ledger("muser", 1), "lee");
    EXPECT_EQ(checklist("b04", 1).toInt(), 1);
    EXPECT_EQ(checklist("dt01", 1).toString(), "ok");

    // the view of that text
    ClientDataSet rowSet;
    // Opened after the save, so the view gets the stored text. The data set and its source are
    // locals, and the view is closed before they go out of scope.
    rowSet.OpenWith(QStringLiteral("select * from line_shjs where pline='TS1' and seq=1"));
    DataSource src;
    src.setDataSet(&rowSet);
    OpenGaiRemarks(QStringLiteral("ZKTD"), QStringLiteral("SPE"), &src);
    Tfrmganote* v = frmganote;
    ASSERT_TRUE(v);
    const QStringList lines = v->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString::fromUtf8("B) GAI higher than target 指針值偏高(+5% higher)"));
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("2.203 請假"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("~ok")));
    v->Close();
    // in English: the English caption set; Edit opens the remarks form on the row's day
    CurrentSession().interfaceLanguage = QStringLiteral("English");
    OpenGaiRemarks(QStringLiteral("ZKTD"), QStringLiteral("SPE"), &src);
    CurrentSession().interfaceLanguage.clear();
    v = frmganote;
    EXPECT_EQ(v->windowTitle(), "GAI Remarks - Review");
    EXPECT_EQ(v->BitBtn1->text(), "Save");
    EXPECT_EQ(v->BitBtn3->text(), "Exit");
    // Closed first, so that the remarks form checked below is there because of the Edit click and
    // not left over from the save.
    f->Close();
    QTest::mouseClick(v->BitBtn2, Qt::LeftButton);
    ASSERT_TRUE(frmgai_notepad_chn);
    EXPECT_EQ(frmgai_notepad_chn->day().seq, 1);
    EXPECT_TRUE(box(frmgai_notepad_chn, "chkb04")->isChecked());
    EXPECT_EQ(v->Memo1->toPlainText().split(QLatin1Char('\n')).size(), 2);
    v->Close();
}

// Ratio = typed value * 100 / the day's total. With 0 or null workers there is nothing to divide
// by and the stored ratio must stay as it was.
TEST_F(GaiRemarksTest, RatiosFollowTheDaysWorkersAndSections)
{
    const struct {
        const char* name;
        bool is850;
        QVariant alrs;
        const char* col;   // rs or js
        double typed;
        const char* ratio;
        double expected;
    } cases[] = {
        {"no workers", true, 0, "rs", 5, "rsbl", 7},
        {"null workers", true, QVariant(), "rs", 5, "rsbl", 7},
        {"915 sections", false, 20, "js", 4, "jsbl", 40},
        {"850 sections", true, 20, "js", 4, "jsbl", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The procedure keeps rows that already exist, so without these deletes a case would start
        // from the previous case's typed values.
        run("delete from line_shjs where pline='TS1'");
        run("delete from line_shjs_remarks_new1 where pline='TS1'");
        day(1, {{"alrs", c.alrs}});
        run(QStringLiteral("execute procedure %1('TS1', 1, :x1)")
                .arg(c.is850 ? "sp_line_shjs_remarks_new_sp" : "sp_line_shjs_remarks_new"),
            {kDay});
        // A seed no case would compute: 7 afterwards means the ratio was left alone, where a 0
        // could also have been written. It has to come after the procedure, which creates the
        // rows, and before the form loads them.
        run("update line_shjs_remarks_new1 set rsbl=7, jsbl=7 where pline='TS1'");
        Tfrmgai_notepad_chn* f = entry(c.is850, 1);
        cause(f, 15, {{QString::fromLatin1(c.col), c.typed}});
        save(f);
        EXPECT_DOUBLE_EQ(causeValue(c.ratio, 1, 15, c.is850 ? "SPE" : "").toDouble(), c.expected);
        f->Close();
    }
}

// The loss is the week's shortfall against its target: (20 - 17) / 20 = 15.00%. A target of 0
// shows 0.00% instead of dividing.
TEST_F(GaiRemarksTest, OneClassBoxAtMostAndTheCuLoss)
{
    day(1);
    run("insert into week52 (line, date1, def_tg, ttl) values ('TS1', :x1, 20, 17)", {kDay});
    Tfrmgai_notepad_chn* f = entry(true, 1);
    EXPECT_EQ(f->edtCuLoss->text(), "15.00%");
    // The last click does not simply win. In these pairs the box with the lower number stays:
    // clicking chkb02 while chkb01 is ticked changes nothing, while clicking chkb01 moves the tick
    // off chkb02.
    const struct {
        const char* ticked;
        const char* clicked;
        const char* stays;
    } cases[] = {{"chkb01", "chkb02", "chkb01"}, {"chkb02", "chkb01", "chkb01"}, {"chkb04", "chkb03", "chkb03"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        for (const ClassBox& b : ClassBoxes()) box(f, b.box)->setChecked(false);
        click(box(f, c.ticked));
        click(box(f, c.clicked));
        for (const ClassBox& b : ClassBoxes())
            EXPECT_EQ(box(f, b.box)->isChecked(), QByteArray(b.box) == c.stays) << b.box;
    }
    // For this pair, unlike the class boxes above, the later click takes the tick.
    click(f->chk1);
    click(f->chk2);
    EXPECT_FALSE(f->chk1->isChecked());
    EXPECT_TRUE(f->chk2->isChecked());
    f->Close();
    run("update week52 set def_tg=0 where line='TS1'");
    f = entry(true, 1);
    EXPECT_EQ(f->edtCuLoss->text(), "0.00%");
}

TEST_F(GaiRemarksTest, NumbersAndQuotesAreWrittenAsTyped)
{
    day(1);
    Tfrmgai_notepad_chn* f = entry(true, 1);
    // An empty number box is stored so that it reads as 0, and a number is rounded to two
    // decimals: 1.234 becomes 1.23, which is also what the reopened form shows.
    auto* n1 = qobject_cast<QLineEdit*>(f->control(QStringLiteral("b2t01")));
    auto* n2 = qobject_cast<QLineEdit*>(f->control(QStringLiteral("b2t02")));
    ASSERT_TRUE(n1 && n2);
    EXPECT_EQ(n1->text(), "");
    n2->setText(QStringLiteral("1.234"));
    // A cause of code 9, so the typed text appears in the ledger text after "901". The apostrophes
    // here and in the note must pass through the SQL unharmed in all three tables.
    cause(f, 30, {{"chk", 1}, {"oth", "it's"}});
    f->note()->setPlainText(QStringLiteral("Joe's line"));
    save(f);
    EXPECT_EQ(checklist("b2t01", 1).toDouble(), 0);
    EXPECT_EQ(checklist("b2t02", 1).toDouble(), 1.23);
    EXPECT_EQ(checklist("dt01", 1).toString(), "Joe's line");
    EXPECT_EQ(causeValue("oth", 1, 30).toString(), "it's");
    EXPECT_EQ(ledger("marks_sp", 1), QStringLiteral("901 it's ~Joe's line"));
    f->Close();
    f = entry(true, 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(f->control(QStringLiteral("b2t02")))->text(), "1.23");
}

TEST_F(GaiRemarksTest, The915SchemeWritesItsOwnTablesAndKeepsTheHiddenBoxes)
{
    // These two columns belong to controls the 915 form hides. They are filled beforehand so that
    // a save writing the hidden controls' state would be seen.
    day(1, {{"marks_sp_wip", 1}, {"muser", "bob"}});
    Tfrmgai_notepad_chn* f = entry(false, 1);
    EXPECT_FALSE(f->chk1->isVisible());
    EXPECT_FALSE(f->Edit1->isVisible());
    click(box(f, "chkb02"));
    cause(f, 14, {{"chk", 1}, {"js", 1}});
    save(f);
    EXPECT_EQ(checklist("b02", 1, false).toInt(), 1);
    EXPECT_TRUE(checklist("b02", 1, true).isNull());
    // 1 of the 10 csect sections; dividing by the 850 count of 16 would give 6.25.
    EXPECT_EQ(causeValue("jsbl", 1, 14, "").toDouble(), 10);
    EXPECT_EQ(ledger("marks", 1),
              QString::fromUtf8("C) GAI lower than target 指針值不達標(0% lower) ~2.202 返工  Rework 1.0節(比率10.00%)"));
    EXPECT_EQ(ledger("marks_sp", 1), "");
    EXPECT_EQ(ledger("marks_sp_wip", 1), "1");
    EXPECT_EQ(ledger("muser", 1), "bob");
}

// Loaded on day A, the caller moves to day B: A is written, B untouched; an
// opening on B shows B.
TEST_F(GaiRemarksTest, WritesKeepToTheDayTheFormLoaded)
{
    day(1);
    day(2);
    // Prepares day 2 as well, so that its checklist has a row a misdirected save could hit, and
    // the 0 read below is a stored value and not a missing row.
    run("execute procedure sp_line_shjs_remarks_new_sp('TS1', 2, :x1)", {kDay});
    Tfrmachieving* g = open(true);
    load(g, QStringLiteral("SL"));
    ASSERT_TRUE(g->Query1->Locate(QStringLiteral("pline;seq"), QVariantList{QStringLiteral("TS1"), 1}));
    Tfrmgai_notepad_chn* f = entry(true, 1, QStringLiteral("ACHI"));
    click(box(f, "chkb01"));
    ASSERT_TRUE(g->Query1->Locate(QStringLiteral("pline;seq"), QVariantList{QStringLiteral("TS1"), 2}));
    save(f);
    EXPECT_EQ(checklist("b01", 1).toInt(), 1);
    EXPECT_EQ(checklist("b01", 2).toInt(), 0);
    EXPECT_TRUE(ledger("marks_sp", 1).startsWith(QStringLiteral("A) GAI")));
    EXPECT_EQ(ledger("marks_sp", 2), "");
    f = entry(true, 2, QStringLiteral("ACHI"));
    EXPECT_EQ(f->day().seq, 2);
    EXPECT_FALSE(box(f, "chkb01")->isChecked());
}

// The save compares the ledger row with the one the form loaded. When they differ it gives one
// message, writes nothing and reloads, so the form shows the other user's name and the user's own
// ticks are gone.
TEST_F(GaiRemarksTest, ARowChangedByAnotherUserIsRefusedAndReloaded)
{
    day(1);
    Tfrmgai_notepad_chn* f = entry(true, 1);
    click(box(f, "chkb02"));
    // a cause row posted before Save goes with the refused save
    cause(f, 8, {{"chk", 1}, {"rs", 1}});
    f->Query2->Post();
    run("update line_shjs set muser='other' where pline='TS1' and seq=1");
    MessageService::clear();
    save(f);
    EXPECT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, LedgerChangedText());
    EXPECT_EQ(checklist("b02", 1).toInt(), 0);
    EXPECT_EQ(causeValue("chk", 1, 8).toInt(), 0);
    EXPECT_EQ(causeValue("rs", 1, 8).toDouble(), 0);
    EXPECT_EQ(ledger("marks_sp", 1), "");
    EXPECT_FALSE(box(f, "chkb02")->isChecked());
    EXPECT_EQ(f->Edit1->text(), "other");
    ASSERT_TRUE(f->Query2->Locate(QStringLiteral("rseq"), 8));
    EXPECT_EQ(f->Query2->FieldByName(QStringLiteral("chk"))->AsInteger(), 0);
}

// Here the server refuses the ledger update itself, which gives "Can not save!" and not the
// changed-row message. The checklist and cause rows must be undone with it, so the three writes
// have to stand or fall together.
TEST_F(GaiRemarksTest, ARefusedLedgerRowWritesNothing)
{
    day(1);
    // The exception must exist before the trigger that names it. The trigger fires on updates and
    // only for 'boom', so other saves still pass.
    exec("create exception e_refused 'refused'");
    exec("create trigger t_refuse for line_shjs before update as begin if (new.muser = 'boom') then exception e_refused; end");
    Tfrmgai_notepad_chn* f = entry(true, 1);
    click(box(f, "chkb02"));
    cause(f, 8, {{"chk", 1}, {"rs", 1}});
    f->Edit1->setText(QStringLiteral("boom"));
    MessageService::clear();
    save(f);
    EXPECT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, "Can not save!");
    EXPECT_EQ(checklist("b02", 1).toInt(), 0);
    EXPECT_EQ(causeValue("chk", 1, 8).toInt(), 0);
    EXPECT_EQ(causeValue("rs", 1, 8).toDouble(), 0);
    EXPECT_EQ(ledger("marks_sp", 1), "");
}

// Two users on one day's cause rows, each client on its own connection: B's
// form was opened before A saved cause 2.2/03 (ticked, 3 persons, "saved by
// A"). B's change of that row is refused with the ledger row's message and
// B's form shows A's row; a row A did not touch B saves. Nothing of either is
// overwritten by the other.
TEST_F(GaiRemarksTest, TwoUsersOnOneCauseRowNeverOverwriteEachOther)
{
    day(1);
    run("execute procedure sp_line_shjs_remarks_new_sp('TS1', 1, :x1)", {kDay});
    // A connection of its own gives B separate transactions, as a second client would have.
    QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), QStringLiteral("remarks_user_b"));
    ASSERT_TRUE(other.isOpen());
    {
        // B: the remarks form of another client, open on the day
        std::unique_ptr<Tfrmgai_notepad_chn> b(new Tfrmgai_notepad_chn);
        for (ClientDataSet* q : b->findChildren<ClientDataSet*>())
            q->setDatabaseResolver([other] { return other; });
        b->Label41->setText(QStringLiteral("ZKTD"));
        b->lbl850->setText(QStringLiteral("SPE"));
        b->setProperty("line", QStringLiteral("TS1"));
        b->setProperty("seq", 1);
        b->setProperty("day", kDay);
        b->show();
        b->load();
        ASSERT_EQ(b->Query2->RecordCount(), 31);

        // A: ticks cause 2.2/03, 3 persons, types the follow-up, saves
        Tfrmgai_notepad_chn* a = entry(true, 1);
        ASSERT_TRUE(a && a != b.get());
        QApplication::setActiveWindow(a);
        ASSERT_TRUE(a->Query2->Locate(QStringLiteral("rseq"), 15));
        // RecNo counts from 1, grid rows from 0.
        const int rowA = a->Query2->RecNo() - 1;
        GridTyping::clickCell(a->DBGridEh1, rowA, QStringLiteral("chk"));
        GridTyping::setCell(a->DBGridEh1, rowA, QStringLiteral("oth"), QStringLiteral("saved by A"));
        cause(a, 15, {{"rs", 3}});
        MessageService::clear();
        save(a);
        EXPECT_EQ(MessageService::count(), 0);
        EXPECT_EQ(causeValue("chk", 1, 15).toInt(), 1);
        EXPECT_EQ(causeValue("rs", 1, 15).toDouble(), 3);
        EXPECT_EQ(causeValue("oth", 1, 15).toString(), "saved by A");
        a->Close();

        struct Case {
            const char* what;
            int rseq;          // the row B types on, then moves on and saves
            const char* typed;
            bool refused;
            const char* stored;   // oth of that row afterwards
        } const cases[] = {
            {"A's row: B refused, A's row kept", 15, "B's text", true, "saved by A"},
            {"another row: B's row written, A's kept", 16, "B's text", false, "B's text"},
        };
        // The order matters: the refusal in the first case reloads B's form, so the second starts
        // from what A saved and can go through.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_TRUE(b->Query2->Locate(QStringLiteral("rseq"), c.rseq));
            const int row = b->Query2->RecNo() - 1;
            QApplication::setActiveWindow(b.get());
            GridTyping::setCell(b->DBGridEh1, row, QStringLiteral("oth"), QString::fromUtf8(c.typed));
            QTest::keyClick(b->DBGridEh1, Qt::Key_Down);   // moves on: the row is posted
            UiTestUtil::flushEvents();
            // Cleared after the row is posted, so only messages of the save itself are counted.
            MessageService::clear();
            save(b.get());
            EXPECT_EQ(MessageService::count(), c.refused ? 1 : 0);
            if (c.refused) {
                EXPECT_EQ(MessageService::last().text, LedgerChangedText());
            }
            EXPECT_EQ(causeValue("oth", 1, c.rseq).toString(), QString::fromUtf8(c.stored));
            // A's row as A saved it, on the server and on B's screen
            EXPECT_EQ(causeValue("chk", 1, 15).toInt(), 1);
            EXPECT_EQ(causeValue("rs", 1, 15).toDouble(), 3);
            EXPECT_EQ(causeValue("oth", 1, 15).toString(), "saved by A");
            ASSERT_TRUE(b->Query2->Locate(QStringLiteral("rseq"), 15));
            EXPECT_EQ(b->Query2->FieldByName(QStringLiteral("oth"))->AsString(), "saved by A");
            EXPECT_EQ(b->Query2->FieldByName(QStringLiteral("chk"))->AsInteger(), 1);
        }
        // B's accepted save wrote the ledger text again, and A's cause is still in it.
        EXPECT_TRUE(ledger("marks_sp", 1).contains(QStringLiteral("saved by A")));
        b->close();
    }
    other.close();
    // Qt wants no handle left when a connection is removed. The form and the resolvers holding
    // copies went with the block above; this drops the last one.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("remarks_user_b"));
}

} // namespace
