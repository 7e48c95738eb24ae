/*
 * Opens the planning board on a database holding seven known QNs and gives tests short ways to
 * work it. SetUp registers the forms and inserts the rows, with dates counted from today; a test
 * then calls openBoard, sets criteria through ctl or setFty, runs a search and compares keys. The
 * helpers fetch the board from the global frmworksheet1 at each call and use it without a null
 * check, so openBoard has to succeed first.
 */
#pragma once
// The planning board opened from the main window on a fresh copy of the demo
// databases, with a few QNs of a plant of their own ("ZZ") beside the demo's.
#include "tests/common/mainwindowtest.h"

#include "board/boardforms.h"
#include "board/worksheet/Tworksheet1.h"
#include "masterdata/masterdataforms.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The board's controls by their old names.
struct BoardControls {
    // Looks up each control once. The pointers belong to the board and are valid only while that
    // board exists, so a reopened board needs a new BoardControls.
    explicit BoardControls(QWidget* f)
    {
        // The type is deduced from the member, so a control must match in both class and name. A
        // missing one is reported and leaves a null pointer, but the lookup goes on and lists the
        // other missing ones too.
        auto get = [f](auto*& p, const char* name) {
            p = f->findChild<std::remove_reference_t<decltype(*p)>*>(QString::fromLatin1(name));
            EXPECT_TRUE(p) << name;
        };
// One token serves as member and object name, so the member's spelling, including its case, must
// equal the name on the form.
#define BOARD_CTL(n) get(n, #n)
        BOARD_CTL(Edit6); BOARD_CTL(Edit4); BOARD_CTL(Edit2); BOARD_CTL(ComboBox1); BOARD_CTL(ComboBox2); BOARD_CTL(ComboBox3);
        BOARD_CTL(ComboBox4); BOARD_CTL(ComboBox5); BOARD_CTL(ComboBox6); BOARD_CTL(ComboBox7);
        BOARD_CTL(Edit1); BOARD_CTL(Edit3); BOARD_CTL(Edit5); BOARD_CTL(Edit7); BOARD_CTL(Edit8); BOARD_CTL(Edit9);
        BOARD_CTL(DateEdit1); BOARD_CTL(DateEdit2);
        BOARD_CTL(chk1); BOARD_CTL(chk2); BOARD_CTL(chk4); BOARD_CTL(chk5); BOARD_CTL(chk6); BOARD_CTL(chk7); BOARD_CTL(chk11);
        BOARD_CTL(chk13); BOARD_CTL(chk14); BOARD_CTL(chk15); BOARD_CTL(chk17); BOARD_CTL(chk_exit);
        BOARD_CTL(speedbutton1); BOARD_CTL(SpeedButton4); BOARD_CTL(BitBtn2); BOARD_CTL(lbl850);
#undef BOARD_CTL
    }
    QComboBox *Edit6, *Edit4, *Edit2, *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7;
    QLineEdit *Edit1, *Edit3, *Edit5, *Edit7, *Edit8, *Edit9;
    DateEdit *DateEdit1, *DateEdit2;
    QCheckBox *chk1, *chk2, *chk4, *chk5, *chk6, *chk7, *chk11, *chk13, *chk14, *chk15, *chk17, *chk_exit;
    QPushButton *speedbutton1, *SpeedButton4, *BitBtn2;
    QLabel* lbl850;
};

class WorksheetTest : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need its database.
        MainWindowDbTest::SetUp();
        registerMasterdataForms();
        registerBoardForms();
        // Taken once, so that all rows count from the same day even if the test runs past
        // midnight.
        const QDate t = QDate::currentDate();
        auto d = [&t](int days) { return t.addDays(days).toString(QStringLiteral("yyyy-MM-dd")); };
        // pline, seq, tshop, j_no, j2_job, acol, cstyle, flag6, grp, fccs, flag1, flag2, dbzs, jhrs, lflag,
        // flag4, start, finish, rqxc, bt3, diff_m, diff_s, qrxc, flag3, qnf, yzh, scqty
        struct Qn {
            // Rows are filled by position in this order, which differs from the column list above:
            // seq comes after flag4, together with the other numbers. start and finish are days
            // from today, so -90 lies in the past.
            const char *pline, *tshop, *jno, *job, *acol, *cstyle, *flag6, *grp, *fccs, *flag1, *flag2, *dbzs, *jhrs, *lflag,
                *flag4;
            int seq, start, finish, rqxc, bt3;
            const char *diffm, *diffs;
            int qrxc;
            const char *flag3, *qnf;
            int yzh, scqty;
        };
        const Qn qns[] = {
            {"T801Z", "3A", "CUSA-001", "W1", "01", "ST1", "B1", "A", "1/1", "2", "L1", "B", "SS24", "!3", "a", 901, 10, 20, 5, 21, "10", "7", 2, "", "u", 0, 100},
            {"T801Z", "3A", "CUSA-001", "W2", "02", "O'NEIL", "K1", "B", "1/2", "3", "L2", "K", "O'N", "2", "A", 902, 21, 30, -1, 22, "5", "7", -3, "2s", "m", 0, 200},
            {"T802Z", "PPW", "CUSB-002", "W3", "03", "ST3", "B2", "C", "1/2u", "4", "L2", "U", "AW", "1", "b", 903, 5, 12, 40, -3, "8", nullptr, 0, "3s", "m", 0, 300},
            {"OS801", "4A", "CUSC-003", "W4", "04", "ST4", "U1", "D", "1/1", "8", "L3", "B", "AW", "1", "b", 904, 1, 3, 0, 0, nullptr, "5", 0, "", "u", 0, 400},
            {"SIM.ZZ", "ZZSIM", "CUSC-003", "W5", "05", "ST5", "U1", "D", "2/3", "8", "L3", "B", "AW", "1", "b", 905, 1, 3, 30, 0, "9", "6", 0, "", "u", 0, 500},
            {"T802Z", "3B", "CUSB-002", "W6", "06", "ST6", "B1", "A", "1/1", "2", "L1", "B", "AW", "1", "E", 906, -90, -80, 0, 0, nullptr, nullptr, 0, "x", "u", 1, 600},
            {"T056F", "3A", "CUSD-004", "W7", "07", "ST7", "B3", "A", "1/1d", "2", "L1", "B", "AW", "!2", "b", 907, 2, 4, 31, 0, "9", "6", 0, "", "u", 0, 700},
        };
        for (const Qn& q : qns) {
            // Quotes are doubled, so O'NEIL becomes 'O''NEIL'. A null pointer becomes SQL null,
            // while an empty string stays an empty string; the rows use both.
            auto txt = [](const char* s) { return s ? QStringLiteral("'%1'").arg(QString::fromUtf8(s).replace("'", "''")) : QStringLiteral("null"); };
            // The %2 marker occurs twice and both are filled with seq, so row 901 gets cwono1
            // 'QN901'. Each chained arg scans the text filled in before it, so no value may
            // contain a percent sign followed by a digit. tzlcrq is the day after the finish: day
            // 21 for row 901.
            exec(QStringLiteral("insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, rwo, acol, cstyle, "
                                "flag6, grp, fccs, flag1, flag2, dbzs, jhrs, lflag, flag4, cfksrq, cfwcrq, tzlcrq, rqxc, bt3, "
                                "diff_m, diff_s, qrxc, flag3, qnf, yzh, scqty, pfyc, eyc, lbl_diff, cwono1) values (%1, %2, 'ZZ', %3, 'SO1', 1, "
                                "%4, %5, '1/1', %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, '%17', '%18', '%19', %20, %21, "
                                "%22, %23, %24, %25, %26, %27, %28, 10, 5, 2, 'QN%2')")
                     .arg(txt(q.pline)).arg(q.seq).arg(txt(q.tshop), txt(q.jno), txt(q.job), txt(q.acol), txt(q.cstyle),
                                                        txt(q.flag6), txt(q.grp))
                     .arg(txt(q.fccs), txt(q.flag1), txt(q.flag2), txt(q.dbzs), txt(q.jhrs), txt(q.lflag), txt(q.flag4))
                     .arg(d(q.start), d(q.finish), d(q.finish + 1))
                     .arg(q.rqxc).arg(q.bt3)
                     .arg(q.diffm ? QString::fromLatin1(q.diffm) : QStringLiteral("null"),
                          q.diffs ? QString::fromLatin1(q.diffs) : QStringLiteral("null"))
                     .arg(q.qrxc)
                     .arg(txt(q.flag3), txt(q.qnf))
                     .arg(q.yzh)
                     .arg(q.scqty));
            // The transit ledger that gives the QN its letters when the server recomputes them:
            // "A" sizes allocated (one size line holding the QN quantity) with nothing
            // entered, "b" picking under way.
            if (qstrcmp(q.flag4, "A") == 0) {
                // The comparison is case-sensitive: only row 902 has "A", and its size line
                // carries the full 200 pieces. Row 901 with "a" gets no ledger row.
                exec(QStringLiteral("insert into tbl_lwo_dt (pline, seq, cfmd) values (%1, %2, 1)").arg(txt(q.pline)).arg(q.seq));
                exec(QStringLiteral("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty) "
                                    "values (%1, %2, %3, 1, %4, '1/1', %5, 1, %6)")
                         .arg(txt(q.pline)).arg(q.seq).arg(txt(q.jno), txt(q.job), txt(q.acol)).arg(q.scqty));
            }
            // Rows 903, 904, 905 and 907 come here; a tq1 and tqty of 1 against the full pqty is
            // what marks the picking as begun.
            if (qstrcmp(q.flag4, "b") == 0)
                exec(QStringLiteral("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tq1, tqty) "
                                    "values (%1, %2, %3, 1, %4, '1/1', %5, 1, %6, 1, 1)")
                         .arg(txt(q.pline)).arg(q.seq).arg(txt(q.jno), txt(q.job), txt(q.acol)).arg(q.scqty));
        }
    }

    // Signs on and opens the board as "850 (AL)".
    Tworksheet1* openBoard(const char* user = "admin", const char* password = "admin")
    {
        // Signing on comes before the menu command, and the user decides which rights the board
        // opens with. The result is null when no board opened, which callers assert.
        signOn(QString::fromLatin1(user), QString::fromLatin1(password));
        w->Assembly1Click();
        flush();
        return frmworksheet1.get();
    }
    Tworksheet1* b() const { return frmworksheet1.get(); }
    BandedView* view() const { return b()->cxView1; }

    // The board's rows as "pline/seq", in the grid's order, only the fixture plant's.
    QStringList keys(bool fixtureOnly = true) const
    {
        QStringList out;
        ClientDataSet* ds = b()->tblshedule;
        // A marker entry tells a dataset that was never opened from a search that found nothing,
        // which gives an empty list.
        if (!ds->Active()) return {QStringLiteral("(closed)")};
        for (int r = 0; r < ds->RecordCount(); ++r) {
            const int seq = ds->valueAt(r, ds->FieldByName(QStringLiteral("seq"))->Index()).toInt();
            // The filter goes by number, not by plant: a new fixture row needs a seq of 901 or
            // more, or keys() skips it.
            if (fixtureOnly && seq < 901) continue;
            out << ds->valueAt(r, ds->FieldByName(QStringLiteral("pline"))->Index()).toString() + QLatin1Char('/') +
                       QString::number(seq);
        }
        // Sorted as text, so expected lists are written in that order whatever the grid shows.
        out.sort();
        return out;
    }
    // A shortcut pressed with the focus in the board's grid, as a user does.
    void press(Qt::Key key, Qt::KeyboardModifiers mods)
    {
        b()->cxView1->setFocus();
        flush();
        // Focus may sit in a child of the grid, or nowhere when the window is not active; the grid
        // itself then takes the key.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : b()->cxView1;
        QTest::keyClick(target, key, mods);
        flush();
    }
    BoardControls ctl() const { return BoardControls(b()); }
    // Every criterion emptied and every box unticked, as before a fresh search.
    void clearCriteria()
    {
        // Edit6 is not among the fields emptied, so the plant given to setFty stays in force.
        BoardControls u = ctl();
        for (QLineEdit* e : {u.Edit1, u.Edit5, u.Edit7, u.Edit3, u.Edit9, u.Edit8}) e->clear();
        for (QComboBox* cb : {u.Edit2, u.Edit4, u.ComboBox1, u.ComboBox2, u.ComboBox3, u.ComboBox4, u.ComboBox5, u.ComboBox6})
            cb->setEditText(QString());
        // This box goes back to its first entry instead of being emptied.
        u.ComboBox7->setCurrentIndex(0);
        u.DateEdit1->setDate2(QDate());
        u.DateEdit2->setDate2(QDate());
        // Goes over all check boxes of the form, so those without a member in BoardControls, such
        // as chk12, are unticked too.
        for (QCheckBox* cb : b()->findChildren<QCheckBox*>()) cb->setChecked(false);
    }
    // Only fills in the plant; the rows change when a search runs afterwards.
    void setFty(const QString& fty) { ctl().Edit6->setEditText(fty); }
};
