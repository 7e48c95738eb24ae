// The ledger sheet's save while the planning board is open: the QN totals go
// through the board's row only while the board's current row is the row's
// QN (the board saves them; pfrs, ers and ttlrs stay), and never land on
// another QN's row; the GAI form always writes them itself.
#include "tests/worksheet/boardline_fixture.h"

#include "achievement/ledger/ledgerrow.h"

#include <memory>

namespace ledger_boardpath_tests {

using Form = LedgerRow::Form;

class LedgerBoardPathTest : public BoardLineTest {
protected:
    void SetUp() override
    {
        BoardLineTest::SetUp();
        ASSERT_NE(openBoard(), nullptr);
        // QN 2 of TQN1 (yszjs 25 as its quantity gives): two live days (the figures of
        // the save case table), and workforce totals the board path must leave as they are.
        run("update tblshedule set yszjs = 25, pfrs = 7, ers = 8, ttlrs = 9 where pline = 'TQN1' and seq = 2");
        const char* cols[] = {"zktd", "zhjs", "ceot", "eot", "csect_sp", "alrs", "sjyc", "eff2_sp", "sjrs3",
                              "dszj_rs", "csect", "xlbx_sp", "ycbx_sp"};
        const double day1[] = {3.125, 0.5, 1, 16, 16, 20, 18, 84.375, 3, 0, 10, 12, 2};
        const double day2[] = {-1, 0, 0, 4, 4, 25, 20, 100, 2, 1, 10, -2, 3};
        for (int dseq : {1, 2}) {
            QStringList names{"pline", "seq", "dseq", "flag", "dt1", "date1"};
            QVariantList values{QStringLiteral("TQN1"), 2, dseq, QStringLiteral("0"), day(dseq), day(dseq)};
            for (size_t i = 0; i < std::size(cols); ++i) {
                names << QString::fromLatin1(cols[i]);
                values << (dseq == 1 ? day1[i] : day2[i]);
            }
            QStringList params;
            for (int i = 1; i <= values.size(); ++i) params << QStringLiteral(":x%1").arg(i);
            run("insert into line_shjs (" + names.join(',') + ") values (" + params.join(',') + ")", values);
        }
    }
    // The first ledger day of QN 2 posted from a form, as the user leaves the edited row.
    SaveOutcome postFirstDay(Form form)
    {
        auto ds = std::make_unique<ClientDataSet>(nullptr, QStringLiteral("Query1"));
        auto* rules = new LedgerRow(ds.get(), form);
        rules->user = QStringLiteral("tester");
        ds->OpenWith("select * from line_shjs where pline = 'TQN1' and seq = 2 and flag = '0' order by dt1");
        ds->First();
        ds->Edit();
        ds->FieldByName("dflag")->setAsString("B");
        ds->Post();
        return rules->lastOutcome();
    }
    QVariant boardValue(const char* field) const { return b()->tblshedule->FieldByName(QString::fromLatin1(field))->Value(); }
};

// The totals of the two days: sheet zktd 2.125, bcjs 1; GAI 2.625, 20; sjrs 21,
// sjyc 18.4, jhl 87.5; the update path also pfrs 0.2, ers 2.5, ttlrs 24; behind
// sections 15 (the sheet adds yszjs 25).
TEST_F(LedgerBoardPathTest, TheTotalsGoThroughTheBoardRowOnlyWhileItIsTheQn)
{
    struct Case {
        const char* name;
        Form form;
        int boardSeq;         // the board's current row: TQN1/boardSeq
        bool viaBoard;
        double zktd, bcjs, sclhBs;
    };
    const Case cases[] = {
        {"sheet, board on the QN", Form::Sheet, 2, true, 2.125, 1, 40},
        {"sheet, board on another QN", Form::Sheet, 1, false, 2.125, 1, 40},
        {"GAI form, board on the QN", Form::Gai, 2, false, 2.625, 20, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("update tblshedule set zktd = 0, sclhjs = 0, qyjs = 0, zhjs = 0, bcjs = 0, sjrs = 0, sjyc = 0, jhl = 0, "
            "pfrs = 7, ers = 8, ttlrs = 9, sclh_bs = 0 where pline = 'TQN1' and seq = 2");
        loadBoth("TQN1", c.boardSeq);
        const QVariantMap otherBefore = qn("TQN1", 1);
        const qint64 boardVersionBefore = boardValue("upd_no").toLongLong();

        ASSERT_EQ(postFirstDay(c.form), SaveOutcome::Updated);
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();

        const QVariantMap q = qn("TQN1", 2);
        // On the board path the board's rules recompute zktd from the totals: loss + advanced - chase-back.
        const double zktd = c.viaBoard ? -0.5 : c.zktd;
        const std::pair<const char*, double> totals[] = {{"zktd", zktd}, {"sclhjs", 0},  {"qyjs", 0},
                                                          {"zhjs", 0.5},    {"bcjs", c.bcjs}, {"sjrs", 21},
                                                          {"sjyc", 18.4},   {"jhl", 87.5}};
        for (const auto& t : totals) EXPECT_NEAR(q.value(t.first).toDouble(), t.second, 1e-9) << t.first;
        // Behind sections from the server on every path.
        EXPECT_NEAR(q.value("sclh_bs").toDouble(), c.sclhBs, 1e-9);
        EXPECT_NEAR(q.value("sclh_yb").toDouble(), 15, 1e-9);
        if (c.viaBoard) {
            // The board's own row save: the workforce totals it does not set stay.
            EXPECT_NEAR(q.value("pfrs").toDouble(), 7, 1e-9);
            EXPECT_NEAR(q.value("ers").toDouble(), 8, 1e-9);
            EXPECT_NEAR(q.value("ttlrs").toDouble(), 9, 1e-9);
            // The board shows the totals and the behind sections, and holds the QN's version.
            EXPECT_EQ(current(), "TQN1/2");
            EXPECT_NEAR(boardValue("zktd").toDouble(), zktd, 1e-9);
            EXPECT_NEAR(boardValue("zhjs").toDouble(), 0.5, 1e-9);
            EXPECT_NEAR(boardValue("jhl").toDouble(), 87.5, 1e-9);
            EXPECT_NEAR(boardValue("sclh_bs").toDouble(), 40, 1e-9);
            EXPECT_EQ(boardValue("upd_no").toLongLong(), q.value("upd_no").toLongLong());
            EXPECT_GT(boardValue("upd_no").toLongLong(), boardVersionBefore);
        } else {
            EXPECT_NEAR(q.value("pfrs").toDouble(), 0.2, 1e-9);
            EXPECT_NEAR(q.value("ers").toDouble(), 2.5, 1e-9);
            EXPECT_NEAR(q.value("ttlrs").toDouble(), 24, 1e-9);
            // The board's current row keeps its own QN and figures.
            EXPECT_EQ(current(), QStringLiteral("TQN1/%1").arg(c.boardSeq));
        }
        // No other QN is touched on either path.
        EXPECT_EQ(qn("TQN1", 1), otherBefore);
        MessageService::clear();
    }
}

// A board row changed on the server since the board loaded it refuses the
// board's save; the totals then reach the QN by the update, not lost.
TEST_F(LedgerBoardPathTest, ABoardRowChangedMeanwhileStillGetsTheTotalsByTheUpdate)
{
    loadBoth("TQN1", 2);
    run("update tblshedule set jhrs = 'OTHER' where pline = 'TQN1' and seq = 2");   // another user's edit
    postFirstDay(Form::Sheet);
    const QVariantMap q = qn("TQN1", 2);
    EXPECT_EQ(q.value("jhrs").toString(), "OTHER");
    EXPECT_NEAR(q.value("zktd").toDouble(), 2.125, 1e-9);
    EXPECT_NEAR(q.value("jhl").toDouble(), 87.5, 1e-9);
    EXPECT_NEAR(q.value("ttlrs").toDouble(), 24, 1e-9);
    EXPECT_NEAR(q.value("sclh_bs").toDouble(), 40, 1e-9);
    // The board holds the QN as the server does now.
    EXPECT_EQ(b()->tblshedule->FieldByName("jhrs")->AsString(), "OTHER");
    EXPECT_EQ(b()->tblshedule->FieldByName("upd_no")->AsInteger(), q.value("upd_no").toInt());
    MessageService::clear();
}

} // namespace ledger_boardpath_tests
