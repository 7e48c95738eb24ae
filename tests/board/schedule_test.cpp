// The scheduling cases: the same line, QNs and figures through the server
// procedures (sp_calcschedule, sp_jsdxl, sp_upd_lineplc) and through the QN
// row rules as a planner types, with the same results both ways.
#include "tests/board/qnfixture.h"

#include "board/qnrow/QnRowRules.h"

#include <cmath>

namespace schedule_tests {
using namespace qntest;

struct Expect {
    int seq;
    QDate start;
    double startSect;
    QDate finish;
    double finishSect;   // the rules show it rounded
};

class ScheduleTest : public QnTest {
protected:
    void checkDates(const char* when, const QString& line, const std::vector<Expect>& rows, bool rounded)
    {
        for (const Expect& e : rows) {
            SCOPED_TRACE(std::string(when) + " QN " + std::to_string(e.seq));
            const QVariantMap r = qn(line, e.seq);
            EXPECT_EQ(r.value("cfksrq").toDate(), e.start);
            EXPECT_NEAR(r.value("cfksjs").toDouble(), e.startSect, 1e-6);
            EXPECT_EQ(r.value("cfwcrq").toDate(), e.finish);
            EXPECT_NEAR(r.value("cfwcjs").toDouble(), rounded ? std::round(e.finishSect) : e.finishSect, 1e-6);
            EXPECT_EQ(r.value("tzlcrq").toDate(), e.finish.addDays(1));
        }
    }
    // The board's dataset of the line with the rules attached.
    struct Board {
        ClientDataSet ds;
        QnRowRules* rules;
        explicit Board(const QString& line) : rules(new QnRowRules(&ds))
        {
            ds.OpenWith("select * from tblshedule where pline = :x1 order by seq", {line});
        }
        void edit(int seq, const std::vector<std::pair<const char*, QVariant>>& values)
        {
            ASSERT_TRUE(ds.Locate("seq", seq));
            ds.Edit();
            for (const auto& [name, v] : values)
                ds.FieldByName(name)->setValue(v);
            rules->Save();
            EXPECT_EQ(rules->lastOutcome(), SaveOutcome::Updated);
        }
    };
};

TEST_F(ScheduleTest, FourQnsWithLocksThroughTheProceduresAndTheRowRules)
{
    const std::vector<Expect> first = {
        {1, mar(1), 0, mar(2), 10}, {2, mar(2), 10, mar(4), 15}, {3, mar(4), 0, mar(4), 5}, {4, mar(4), 15, mar(5), 5}};
    const std::vector<Expect> slower = {
        {1, mar(1), 0, mar(2), 20}, {2, mar(4), 0, mar(5), 5}, {3, mar(4), 0, mar(4), 5}, {4, mar(5), 5, mar(5), 15}};

    // The procedures, as of the test week's Monday.
    makeLine("TQN1");
    addQn("TQN1", 1, 480, 80, mar(1), 0, true);
    addQn("TQN1", 2, 400, 80);
    addQn("TQN1", 3, 100, 100, mar(4), 0, true);
    addQn("TQN1", 4, 200, 100);
    run("execute procedure sp_calcschedule(:x1, :x2)", {"2027-03-01", "TQN1"});
    checkDates("server", "TQN1", first, false);
    const QVariantMap a = qn("TQN1", 1);
    EXPECT_NEAR(a.value("quoriniszjs").toDouble(), 24, 1e-9);
    EXPECT_NEAR(a.value("shjs").toDouble(), 6, 1e-9);
    EXPECT_NEAR(a.value("yszjs").toDouble(), 30, 1e-9);
    EXPECT_EQ(a.value("tzlcrq").toDate(), mar(3));
    EXPECT_EQ(a.value("week").toInt(), 10);
    // Running it again writes nothing: no version moves.
    const int version = a.value("upd_no").toInt();
    run("execute procedure sp_calcschedule(:x1, :x2)", {"2027-03-01", "TQN1"});
    EXPECT_EQ(qn("TQN1", 1).value("upd_no").toInt(), version);
    // A slower A (60 %) pushes B and D; the lock of C wins.
    run("update tblshedule set ysjhl = 60 where pline = 'TQN1' and seq = 1");
    run("execute procedure sp_calcschedule(:x1, :x2)", {"2027-03-01", "TQN1"});
    EXPECT_NEAR(qn("TQN1", 1).value("shjs").toDouble(), 16, 1e-9);
    checkDates("server, A at 60 %", "TQN1", slower, false);

    // The row rules on a second line with the same QNs, typed one by one.
    makeLine("TQN3");
    addQn("TQN3", 1, 0, 80, mar(1), 0, true);
    addQn("TQN3", 2, 0, 80);
    addQn("TQN3", 3, 0, 100, mar(4), 0, true);
    addQn("TQN3", 4, 0, 100);
    Board board("TQN3");
    board.edit(1, {{"scqty", 480}});
    board.edit(2, {{"scqty", 400}, {"cfksjs", 10.0}, {"cfksrq", mar(2)}});
    board.edit(3, {{"scqty", 100}});
    board.edit(4, {{"scqty", 200}, {"cfksjs", 15.0}, {"cfksrq", mar(4)}});
    checkDates("rules", "TQN3", first, true);
    EXPECT_NEAR(qn("TQN3", 1).value("shjs").toDouble(), 6, 1e-9);
    EXPECT_EQ(qn("TQN3", 2).value("week").toInt(), 10);
    board.edit(1, {{"ysjhl", 60.0}});
    board.edit(2, {{"cfksjs", 0.0}, {"cfksrq", mar(4)}});
    board.edit(4, {{"cfksjs", 5.0}, {"cfksrq", mar(5)}});
    checkDates("rules, A at 60 %", "TQN3", slower, true);
    EXPECT_NEAR(qn("TQN3", 1).value("shjs").toDouble(), 16, 1e-9);
}

TEST_F(ScheduleTest, LearningCurvePhasesThroughTheProceduresAndTheRowRules)
{
    // E alone on the line, locked Monday section 0, 800 pieces: 40 sections on standard.
    struct Phase {
        const char* lflag;
        double ysjhl;
        QDate finish;
        double finishSect;
    };
    const Phase phases[] = {{"!2", 80, mar(4), 10}, {"!1", 70, mar(4), 17.0 + 1.0 / 7.0}};

    makeLine("TQN2", true);
    addQn("TQN2", 1, 800, 100, mar(1), 0, true, "STY1");
    addQn("TQN2", 2, 800, 100, {}, 0, false, "STY1", "!1");
    addQn("TQN2", 3, 800, 100, {}, 0, false, "STY2", "!1");
    makeLine("TQN4", true);
    addQn("TQN4", 1, 800, 100, mar(1), 0, true, "STY1");
    addQn("TQN4", 2, 800, 100, {}, 0, false, "STY1", "!1");
    addQn("TQN4", 3, 800, 100, {}, 0, false, "STY2", "!1");
    Board board("TQN4");
    for (const Phase& ph : phases) {
        SCOPED_TRACE(ph.lflag);
        // The procedures.
        const double y = value("select o_ysjhl from sp_jsdxl(:x1, :x2, :x3)", {"TQN2", 1, QString(ph.lflag).mid(1)}).toDouble();
        EXPECT_NEAR(y, ph.ysjhl, 1e-9);
        run("update tblshedule set lflag = :x1, ysjhl = :x2 where pline = 'TQN2' and seq = 1", {ph.lflag, y});
        run("execute procedure sp_calcschedule(:x1, :x2)", {"2027-03-01", "TQN2"});
        checkDates("server", "TQN2", {{1, mar(1), 0, ph.finish, ph.finishSect}}, false);
        // The rules: typing the phase asks the server for its efficiency.
        board.edit(1, {{"lflag", ph.lflag}});
        EXPECT_NEAR(qn("TQN4", 1).value("ysjhl").toDouble(), ph.ysjhl, 1e-9);
        checkDates("rules", "TQN4", {{1, mar(1), 0, ph.finish, ph.finishSect}}, true);
        EXPECT_EQ(PhaseChangeMarker(), "0");   // the write-back ran the line procedure
    }
    // F follows E in the same style: it continues E's curve from phase 3 (90 %);
    // the next style keeps its own phase.
    run("execute procedure sp_upd_lineplc(:x1, :x2, :x3)", {"TQN2", 1, "STY1"});
    for (const QString& line : {QStringLiteral("TQN2"), QStringLiteral("TQN4")}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(qn(line, 2).value("lflag").toString(), "!3");
        EXPECT_NEAR(qn(line, 2).value("ysjhl").toDouble(), 90, 1e-9);
        EXPECT_NEAR(qn(line, 2).value("shjs").toDouble(), 40.0 * 100 / 90 - 40, 1e-9);
        EXPECT_EQ(qn(line, 3).value("lflag").toString(), "!1");
        EXPECT_NEAR(qn(line, 3).value("ysjhl").toDouble(), 100, 1e-9);
    }
}

TEST_F(ScheduleTest, TimeFramesAndTheLatestStart)
{
    makeLine("TQN1");
    addQn("TQN1", 1, 480, 80, mar(1), 0, true);
    // FWS Feb 25, ex-factory Mon Mar 8, 2 packing sections on top of the 30.
    run("update tblshedule set plan_date = :x1, yqlcrq = :x2, bzjs = 2 where pline = 'TQN1'", {QDate(2027, 2, 25), QDateTime(mar(8), QTime(0, 0))});
    run("execute procedure sp_calcschedule(:x1, :x2)", {"2027-03-01", "TQN1"});
    run("execute procedure sp_calcltc(:x1, :x2, :x3)", {"", "TQN1", ""});
    const QVariantMap a = qn("TQN1", 1);
    EXPECT_EQ(a.value("rqxc").toInt(), 5);        // sT3 Wed Mar 3 to Mar 8
    EXPECT_EQ(a.value("xc1").toInt(), 4);
    EXPECT_EQ(a.value("xc2").toInt(), 6);
    EXPECT_EQ(a.value("xc3").toInt(), 11);
    // 32 sections backward from the end of Sun Mar 7: Sat 20, Fri 12 of 20.
    EXPECT_EQ(a.value("ltc_ksrq").toDate(), mar(5));
    EXPECT_NEAR(a.value("ltc_ksjs").toDouble(), 8, 1e-9);
    EXPECT_NEAR(a.value("ltc_d").toDouble(), 3, 1e-9);
}

TEST_F(ScheduleTest, QnTimeGapOfTheLineDaysTheMovesTouched)
{
    makeLine("TQN1");
    addQn("TQN1", 1, 480, 80, mar(1), 0, true);
    addQn("TQN1", 2, 400, 80);
    run("update week52 set asect = 99 where line = 'TQN1'");
    // Tuesday's live ledger rows plan 12 of its 20 sections; a dead row does not count.
    run("insert into line_shjs (pline, seq, dseq, flag, dt1, psect) values ('TQN1', 1, 1, '0', :x1, 7)", {mar(2)});
    run("insert into line_shjs (pline, seq, dseq, flag, dt1, psect) values ('TQN1', 2, 1, '0', :x1, 5)", {mar(2)});
    run("insert into line_shjs (pline, seq, dseq, flag, dt1, psect) values ('TQN1', 2, 2, '1', :x1, 4)", {mar(2)});
    auto gaps = [this]() {
        std::vector<double> g;
        for (int day = 1; day <= 7; ++day)
            g.push_back(value("select asect from week52 where line = 'TQN1' and date1 = :x1", {mar(day)}).toDouble());
        return g;
    };
    struct Step {
        const char* what;
        const char* change;
        std::vector<double> asect;   // Mon 1 .. Sun 7
    };
    const Step steps[] = {
        // A Mon s0 - Tue s10, B Tue s10 - Thu s15: Mon to Thu touched.
        {"first run", nullptr, {20, 8, 0, 20, 99, 99, 99}},
        // Nothing moves: no day is touched, a gap typed on Monday stays.
        {"again", "update week52 set asect = 5 where line = 'TQN1' and date1 = '2027-03-01'", {5, 8, 0, 20, 99, 99, 99}},
        // A at 60 % ends Tue s20; B moves to Thu s0 - Fri s5: Mon to Fri touched.
        {"A slower", "update tblshedule set ysjhl = 60 where pline = 'TQN1' and seq = 1", {20, 8, 0, 20, 20, 99, 99}},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        if (st.change)
            run(QString::fromLatin1(st.change));
        run("execute procedure sp_calcschedule(:x1, :x2)", {"2027-03-01", "TQN1"});
        EXPECT_EQ(gaps(), st.asect);
    }
    EXPECT_NEAR(value("select asect from week52 where line = 'TQN1' and date1 = :x1", {mar(31)}).toDouble(), 99, 1e-9);
}

} // namespace schedule_tests
