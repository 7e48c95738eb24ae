// The ledger row rules, as one table of cases: each case is typed into a
// real dataset with the rules of its form attached, and the same stored row
// is put through the server's twin of the rules (sp_line_shjs_rules); where
// the server alone computes a figure (the GAI % of the accumulation) it is
// checked on that row.
#include "tests/ledger/ledgerfixture.h"

#include <cmath>

namespace ledger_rules_tests {
using namespace ledgertest;
using Form = LedgerRow::Form;

// One case serves both halves of the test: the form types the trigger into a stored row, while the
// server gets the same row with the typed value already in it.
struct RuleCase {
    const char* name;
    Form form;
    int dseq;
    double arrKy;
    // Leave the trigger's column out of this map, since the server half inserts the typed value
    // under that name and would overwrite what stands here.
    QVariantMap row;       // stored columns of the row
    QVariantMap qn;        // columns of the QN (cfwcrq: the row's day when "finish" is set)
    // 0 is a real total and still inserts a sewing row, so "none" needs a negative number.
    int sewn;              // sewn 850 total of the QN; < 0: none
    const char* trigger;   // typed last, into an empty column
    QVariant typed;
    int scheme;            // the server's output rule: 0 915, 1 850
    QVariantMap expect;    // after the rules, on the model and the server
    // Checked only after the accumulation procedure has run; an empty map skips that step.
    QVariantMap server;    // figures only the server's accumulation computes
};

const QDate kDay = mar(2);

QVariantMap m(std::initializer_list<std::pair<const char*, QVariant>> l)
{
    QVariantMap out;
    for (const auto& p : l) out.insert(QString::fromLatin1(p.first), p.second);
    return out;
}

// A null that still has the type double, so a case can name a column and store it empty, which is
// not the same as leaving the column out.
const QVariant kNull = QVariant(QMetaType(QMetaType::Double));

std::vector<RuleCase> cases()
{
    // With 36 pieces, exjs 8 gives eff2 = 3600 / (10 x 8) = 45 and prj1 = 10 x 8 x 80% = 64;
    // without exjs, xjs 5 gives 72 and 40. The server's dbl is output over that plan: 36 / 64 =
    // 56.25%. xlbx is 3.52 both ways, which fits 10 - 36 / 5 x 72 / 80, with the eff2 the row came
    // with.
    const QVariantMap gai915 = m({{"csect", 10}, {"xjs", 5}, {"exjs", 8}, {"eff1", 80}, {"eff2", 72}});
    // With 270 pieces: eff2_sp = 27000 / (16 x 20) = 84.375 and prj1_sp = 16 x 20 x 80% = 256. The
    // output is worth 270 / 16 = 16.875 sections, so xlbx_sp = 16 - 16.875 = -0.875. ycbx_sp is 20
    // - 16 = 4, and their sum 3.125 is positive, so it goes to sclhjs. A negative sum goes to
    // qyjs, as in the case with -7.5.
    const QVariantMap r850 = m({{"csect_sp", 16}, {"aqty1_sp", 10}, {"alxjs", 20}, {"eff1", 80}});
    // 160 pieces are worth 160 / 16 = 10 sections, so xlbx_sp is 8 - 10 = -2.
    const QVariantMap last850 = m({{"csect_sp", 8}, {"aqty1_sp", 10}, {"alxjs", 20}, {"eff1", 80}});
    // On the finishing day a fully sewn QN is measured against its own finish: ycbx_sp = 11 - 8 =
    // 3. With 900 of 1000 sewn the day's 20 counts instead: 20 - 8 = 12.
    const QVariantMap finish = m({{"cfwcjs", 11}, {"scqty", 1000}, {"finish", 1}});
    // On 915 days missing output counts as 0.01, so 5 more gives a diff of 5.01. ycbx is the day's
    // figure less csect, and on day 1 also less ksjs: 10 - 1 - 6 = 3, but 10 - 6 = 4 later; it
    // stops at 0. In the workforce case sjrs = 20 + 3, rsxc = 20 - 22, mwflbc = 20 - 21 and eff3 =
    // 90 x 22 / 20 = 99.
    return {
        {"915 no output: 0.01 sentinel", Form::Gai, 2, 20, m({{"aqty", kNull}}), {}, -1, "aqty1", 5, 0,
         m({{"diff", 5.01}}), {}},
        {"915 aqty 0 counts 0.01", Form::Gai, 2, 20, m({{"aqty", 0}}), {}, -1, "aqty1", 5, 0,
         m({{"diff", 5.01}}), {}},
        {"915 day 1 behind less ksjs", Form::Gai, 1, 10, m({{"ksjs", 1}}), {}, -1, "csect", 6, 0,
         m({{"ycbx", 3}}), {}},
        {"915 day 1 over the plan", Form::Gai, 1, 10, m({{"ksjs", 1}}), {}, -1, "csect", 12, 0,
         m({{"ycbx", 0}}), {}},
        {"915 later day ignores ksjs", Form::Gai, 2, 10, m({{"ksjs", 1}}), {}, -1, "csect", 6, 0,
         m({{"ycbx", 4}}), {}},
        {"915 GAI form: exjs", Form::Gai, 2, 20, gai915, {}, -1, "aqty", 36, 0,
         m({{"eff2", 45}, {"prj1", 64}, {"xlbx", 3.52}}), m({{"dbl", 56.25}})},
        {"915 GAI form without exjs: xjs", Form::Gai, 2, 20,
         m({{"csect", 10}, {"xjs", 5}, {"exjs", 0}, {"eff1", 80}, {"eff2", 72}}), {}, -1, "aqty", 36, 0,
         m({{"eff2", 72}, {"prj1", 40}, {"xlbx", 3.52}}), m({{"dbl", 90}})},
        {"915 GAI form: xjs 20, exjs 25", Form::Gai, 2, 20,
         m({{"csect", 16}, {"xjs", 20}, {"exjs", 25}, {"eff1", 60}, {"eff2", 60}}), {}, -1, "aqty", 240, 0,
         m({{"eff2", 60}, {"prj1", 240}, {"xlbx", 4}}), m({{"dbl", 100}})},
        {"915 ledger sheet: exjs", Form::Sheet, 2, 20, gai915, {}, -1, "aqty", 36, 0,
         m({{"eff2", 45}, {"prj1", 64}, {"xlbx", 3.52}}), {}},
        {"915 xjs 0 keeps its dependants", Form::Gai, 2, 20,
         m({{"csect", 10}, {"xjs", 0}, {"eff1", 80}, {"eff2", 70}, {"prj1", 33}, {"xlbx", 1.5}}), {}, -1, "aqty", 36, 0,
         m({{"eff2", 70}, {"prj1", 33}, {"xlbx", 1.5}}), {}},
        {"850 day", Form::Gai, 2, 20, r850, {}, -1, "aqty_sp", 270, 1,
         m({{"diff_sp", 280}, {"eff2_sp", 84.375}, {"prj1_sp", 256}, {"xlbx_sp", -0.875}, {"ycbx_sp", 4},
            {"sclhjs", 3.125}, {"qyjs", 0}}),
         m({{"dbl_sp", 105.46875}})},
        {"850 day on the sheet: zktd", Form::Sheet, 2, 20, r850, {}, -1, "aqty_sp", 270, 1,
         m({{"sclhjs", 3.125}, {"qyjs", 0}, {"zktd", 3.125}}), {}},
        {"850 last day, fully sewn", Form::Gai, 3, 20, last850, finish, 1000, "aqty_sp", 160, 1,
         m({{"ycbx_sp", 3}, {"xlbx_sp", -2}, {"sclhjs", 1}}), {}},
        {"850 last day, 900 of 1000 sewn", Form::Gai, 3, 20, last850, finish, 900, "aqty_sp", 160, 1,
         m({{"ycbx_sp", 12}, {"sclhjs", 10}}), {}},
        {"850 ahead: advanced sections", Form::Sheet, 2, 20, m({{"csect_sp", 20}, {"alxjs", 20}, {"eff1", 80}}), {}, -1,
         "aqty_sp", 440, 1, m({{"xlbx_sp", -7.5}, {"ycbx_sp", 0}, {"sclhjs", 0}, {"qyjs", -7.5}, {"zktd", -7.5}}), {}},
        {"850 no output", Form::Gai, 2, 20, r850, {}, -1, "aqty_sp", 0, 1,
         m({{"xlbx_sp", 0}, {"ycbx_sp", 0}, {"sclhjs", 0}, {"qyjs", 0}, {"eff2_sp", 0}}), {}},
        {"850 alxjs 0 keeps efficiency and plan", Form::Gai, 2, 20,
         m({{"csect_sp", 16}, {"alxjs", 0}, {"eff1", 80}, {"eff2_sp", 50}, {"prj1_sp", 99}}), {}, -1, "aqty_sp", 270, 1,
         m({{"eff2_sp", 50}, {"prj1_sp", 99}, {"xlbx_sp", 6}}), {}},
        {"workforce", Form::Gai, 2, 20, m({{"sjrs3", 3}, {"awf", 22}, {"mwfsc", 21}, {"eff2", 90}}), {}, -1, "alrs", 20, 1,
         m({{"sjrs", 23}, {"sjrs1", 20}, {"sjrs2", 0}, {"rsxc", -2}, {"mwflbc", -1}, {"eff3", 99}}), {}},
        {"workforce without AL workforce", Form::Gai, 2, 20,
         m({{"sjrs3", 3}, {"awf", 22}, {"mwfsc", 21}, {"eff2", 90}, {"eff3", 7}}), {}, -1, "alrs", 0, 1,
         m({{"sjrs", 3}, {"rsxc", 0}, {"mwflbc", 0}, {"eff3", 7}}), {}},
    };
}

class LedgerRulesTest : public LedgerTest {
protected:
    // Builds the QN first and its ledger row last. Each call needs a seq not used before, because
    // nothing here clears an earlier QN.
    void prepare(const RuleCase& c, int seq, bool typedStored)
    {
        addQn(QString::fromLatin1(kLine), seq, c.qn.value("scqty", 1000).toInt(), 80);
        QVariantMap qn = c.qn;
        if (qn.contains("finish"))
            run("update tblshedule set cfwcrq = :x1 where pline = :x2 and seq = :x3", {kDay, QString::fromLatin1(kLine), seq});
        // "finish" is a switch and not a column, and scqty has already gone into addQn. Both must
        // leave the map before the loop, which turns each remaining key into a column name in the
        // SQL.
        qn.remove("finish");
        qn.remove("scqty");
        for (auto it = qn.constBegin(); it != qn.constEnd(); ++it)
            run("update tblshedule set " + it.key() + " = :x1 where pline = :x2 and seq = :x3",
                {it.value(), QString::fromLatin1(kLine), seq});
        if (c.sewn >= 0)
            run("insert into tbl_lwo_sew_sp (pline, seq, did, tsqty) values (:x1, :x2, 1, :x3)",
                {QString::fromLatin1(kLine), seq, c.sewn});
        QVariantMap row = c.row;
        if (typedStored)
            row.insert(QString::fromLatin1(c.trigger), c.typed);
        addRow(seq, c.dseq, kDay, row);
    }
    static void expectFigures(const QVariantMap& got, const QVariantMap& want, const char* where)
    {
        // Only the columns a case names are compared. The null check is needed beside the number,
        // because a null reads as 0 and would pass wherever 0 is expected.
        for (auto it = want.constBegin(); it != want.constEnd(); ++it) {
            const QVariant g = got.value(it.key());
            EXPECT_FALSE(g.isNull()) << where << ": " << it.key().toStdString() << " is empty";
            EXPECT_NEAR(g.toDouble(), it.value().toDouble(), 1e-9) << where << ": " << it.key().toStdString();
        }
    }
};

TEST_F(LedgerRulesTest, EveryCaseOnTheModelAndOnTheServer)
{
    setArrKy(kDay, 0);
    int seq = 0;
    for (const RuleCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // Set before the row is prepared and again for every case, since all cases share the one
        // day.
        setArrKy(kDay, c.arrKy);
        // the model: the trigger typed into the row of a form's dataset
        ++seq;
        // Stored without the typed value, so that the typing below is a real change that sets off
        // the form's rules.
        prepare(c, seq, false);
        {
            LedgerView v(seq, c.form);
            ASSERT_EQ(v.ds->RecordCount(), 1);
            v.ds->Edit();
            v.f(c.trigger)->setValue(c.typed);
            // Compared before Post, while the dataset still holds the figures that are not saved,
            // such as prj1.
            expectFigures(RowOf(*v.ds), c.expect, "model");
            v.ds->Post();
            EXPECT_EQ(v.rules->lastOutcome(), SaveOutcome::Updated);
            // the save wrote what the rules computed (the adjusted plan and step-4 shortage are not saved)
            QVariantMap saved = c.expect;
            for (const char* n : {"prj1", "prj1_sp", "mwflbc"}) saved.remove(n);
            expectFigures(stored(seq, c.dseq), saved, "saved");
        }
        // the server: the same row stored with the typed value, its rules run there
        ++seq;
        // The server half gets a QN of its own, so nothing the form saved can make its figures
        // come out right.
        prepare(c, seq, true);
        run("execute procedure sp_line_shjs_rules(:x1, :x2, :x3, :x4, :x5)",
            {QString::fromLatin1(kLine), seq, c.dseq, c.form == Form::Sheet ? 1 : 0, c.scheme});
        // The server is held to the full list, including the figures the form does not save; only
        // zktd is left to the sheet form.
        QVariantMap want = c.expect;
        if (c.form == Form::Gai)
            want.remove("zktd");
        expectFigures(stored(seq, c.dseq), want, "server");
        if (!c.server.isEmpty()) {
            // Run after the rules have been checked, so that a wrong figure can be traced to the
            // rules or to the accumulation.
            run("execute procedure SP_updlineshjslst(:x1, :x2)", {QString::fromLatin1(kLine), seq});
            expectFigures(stored(seq, c.dseq), c.server, "server accumulation");
        }
    }
    EXPECT_TRUE(MessageService::texts().isEmpty()) << MessageService::texts().join('\n').toStdString();
}

} // namespace ledger_rules_tests
