// The notice form's "Transfer Data to Web" (Ctrl+Alt+T) onto the web
// database (the maker database by default): two runs leave one copy, a run
// that fails midway keeps the previous copy, the packing balance, empty
// date-times as 1899-12-30, the contact of the customer code, stage codes;
// only a user with r58 publishes.
#include "tests/delivery/kestoform.h"

#include <QSqlError>
#include <QSqlQuery>

namespace webcopy_tests {
using namespace kestotest;

// Fixture with notice 1 (K-ATM) ready to publish: two voyages with one packing line each, no
// contact row and an empty web copy. transfer() presses the shortcut, and web() turns the
// published rows into one text that the tests compare between runs.
class WebCopy : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        generate(1);
        typed(1, QStringLiteral("S"), 120);
        run("update tbl_kesto_m set kesto = 'K-ATM', status = '0', stt = 'Kesto apply', wk = 50, cust = 'TM', "
            "exfty = '2026-12-10' where seq = 1");
        // The voyages differ on purpose: the first has no time, the second has 09:15, so one
        // transfer covers both the empty and the filled date-time.
        run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, status, stt, exfty, extm, cust, wk, tplant) values "
            "(1, 1, 'K-ATM', '1', '0', 'Kesto apply', '2026-12-10', null, 'TM', 50, 'SL')");
        run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, status, stt, exfty, extm, cust, wk, tplant) values "
            "(1, 2, 'K-ATM', '2', '0', 'Kesto apply', '2026-12-11', '09:15:00', 'TM', 50, 'SL')");
        run("insert into tbl_kesto_pack (seq, seq1, dseq, voyn, j_no, j2_job, rwo, acol, qty, sqty, shpqty, box, extm) "
            "values (1, 1, 1, '1', 'CUS1P1', 'W1', 'R1', '01', 100, 30, 50, 4.5, null)");
        // The null sqty is the case in which no packing balance can be worked out; the first line
        // has all three quantities.
        run("insert into tbl_kesto_pack (seq, seq1, dseq, voyn, j_no, j2_job, rwo, acol, qty, sqty, shpqty, box) "
            "values (1, 2, 1, '2', 'CUS1P1', 'W1', 'R1', '01', 100, null, 50, 2)");
        run("delete from tbl_kesto_contact");
        // tbl_kesto_voyage_m exists on both sides. These deletes go through execMaker and clear
        // the web copy, while the source rows inserted above with run() stay.
        for (const char* t : {"tbl_kesto_wksum_1", "tbl_kesto_voyage_m", "tbl_kesto_pack_1"})
            execMaker(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        signOnWith({QStringLiteral("r58")});
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-ATM"));
        MessageService::clear();
    }
    // The key goes to the grid, so the notice form has to be the active window first. The second
    // flush lets the work started by the key finish before a test reads the result.
    void transfer()
    {
        QApplication::setActiveWindow(f);
        UiTestUtil::flushEvents();
        QTest::keyClick(ctl<DataGrid>("DBGridEh2"), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        UiTestUtil::flushEvents();
    }
    // The web rows of notice 1, one text per table.
    QString web()
    {
        // Cells are joined by "|", rows by ";" and tables by a line break. The time stamp tm is
        // left out, because it changes with each run and two equal copies would then compare as
        // different.
        QStringList out;
        auto rows = [&](const QString& sql) {
            QSqlQuery q(maker());
            if (!q.exec(sql))
                ADD_FAILURE() << q.lastError().text().toStdString();
            QStringList lines;
            while (q.next()) {
                QStringList cells;
                // A null is spelled out, so it can't be mistaken for an empty string, which gives
                // an empty cell.
                for (int i = 0; i < q.record().count(); ++i)
                    cells << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
                lines << cells.join(QLatin1Char('|'));
            }
            out << lines.join(QLatin1Char(';'));
        };
        rows("select seq1, docstatus, status, contact, telno, vendor, cast(extm as varchar(30)) from tbl_kesto_wksum_1 "
             "where seq = 1 order by seq1");
        rows("select seq1, cast(extm as varchar(30)), ver, truck from tbl_kesto_voyage_m where seq = 1 order by seq1");
        rows("select seq1, dseq, bal, box, cast(extm as varchar(30)), custpo from tbl_kesto_pack_1 where seq = 1 "
             "order by seq1");
        return out.join(QLatin1Char('\n'));
    }
};

TEST_F(WebCopy, TwoRunsLeaveOneCopy)
{
    // The doubled quote stores O'Hara, so the name has to get through the transfer with its
    // apostrophe intact.
    run("insert into tbl_kesto_contact (cust, contact, telno, faxno, email) values ('TM', 'Ann O''Hara', '555-0100', "
        "'555-0101', 'ann@example.test')");
    transfer();
    EXPECT_EQ(MessageService::texts(), QStringList());
    const QString first = web();
    const QString stamp = scalarMaker("select max(tm) from tbl_kesto_wksum_1").toString();
    transfer();
    EXPECT_EQ(web(), first);
    // A new stamp proves that the second run really wrote. Without this check, a run that did
    // nothing would also leave equal rows.
    EXPECT_NE(scalarMaker("select max(tm) from tbl_kesto_wksum_1").toString(), stamp);
    EXPECT_EQ(scalarMaker("select count(*) from tbl_kesto_wksum_1").toInt(), 2);
    // bal 100 - 30 - 50 = 20; a line without notice quantity has none; an
    // empty time is 1899-12-30 00:00 on the web; the stage "Kesto apply" is "1".
    EXPECT_EQ(first, QStringLiteral(
                         "1|Incomplete|1|Ann O'Hara|555-0100|Merovan Garments Ltd|1899-12-30 00:00:00.0000;"
                         "2|Incomplete|1|Ann O'Hara|555-0100|Merovan Garments Ltd|1899-12-30 09:15:00.0000\n"
                         "1|1899-12-30 00:00:00.0000||;2|1899-12-30 09:15:00.0000||\n"
                         "1|1|20|4.5|1899-12-30 00:00:00.0000|;2|1|null|2|1899-12-30 00:00:00.0000|"))
        << first.toStdString();
}

// Publishing outside the plant needs r58; without it nothing reaches the web.
TEST_F(WebCopy, NeedsTheManifestRight)
{
    // The order matters: the run without the right comes first and must find the web empty. After
    // a permitted run, the two rows would still be there and the expected 0 would fail.
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "r58" : "no r58");
        signOnWith(right ? QStringList{QStringLiteral("r58")} : QStringList{});
        MessageService::clear();
        transfer();
        EXPECT_EQ(MessageService::texts(), right ? QStringList() : QStringList{QStringLiteral("You have no right!")});
        EXPECT_EQ(scalarMaker("select count(*) from tbl_kesto_wksum_1 where seq = 1").toInt(), right ? 2 : 0);
    }
}

TEST_F(WebCopy, NoContactRowGivesEmptyContact)
{
    // SetUp has emptied the contact table. The fields must be empty strings, since a null fails
    // the comparison with '' and would lower the count below 2.
    transfer();
    EXPECT_EQ(scalarMaker("select count(*) from tbl_kesto_wksum_1 where contact = '' and telno = '' and faxno = '' "
                          "and email = ''").toInt(),
              2);
}

TEST_F(WebCopy, AFailureMidwayKeepsThePreviousCopy)
{
    transfer();
    const QString before = web();
    const QString stamp = scalarMaker("select max(tm) from tbl_kesto_wksum_1").toString();
    // the web side refuses the second packing line of the next run
    execMaker("alter table tbl_kesto_pack_1 add constraint ck_web_box check (box < 1000)");
    run("update tbl_kesto_pack set box = 5000 where seq = 1 and seq1 = 2");
    // This box passes the constraint, as 7 is below 1000. If the failed run left anything behind,
    // web() would show 7 where the previous copy has 4.5.
    run("update tbl_kesto_pack set box = 7 where seq = 1 and seq1 = 1");
    transfer();
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_EQ(web(), before);
    // web() doesn't show tm, so the stamp is compared separately to prove that the summary rows
    // weren't rewritten either.
    EXPECT_EQ(scalarMaker("select max(tm) from tbl_kesto_wksum_1").toString(), stamp);
}

} // namespace webcopy_tests
