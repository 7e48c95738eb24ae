#pragma once
// The level-off fixture: the style fixture's fresh database and 2027 weeks
// (March: weeks 10-14, five slots; May: six), the level-off family
// registered, and the ZQLV rows of plant SL in division C: March projection
// B 100/200/150/50 (mttl 500), CWO 300 pcs stock-in on bt3dt 03-09 (T3 =
// aT3) and 100 pcs on aT3 03-29 (T3 earlier), with rows that must not count.
#include "tests/capacity/style_fixture.h"

#include "capacity/leveloff/leveloffforms.h"

namespace levelofftest {

class LevelOffDb : public styletest::StyleDb {
protected:
    void SetUp() override
    {
        StyleDb::SetUp();
        registerLevelOffForms();
        for (const char* t : {"tbl_cap_oa_proj_leveloff", "tbl_cap_oa_proj_detail_woff"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }

    // A projection row of 2027 with its weeks (and level-off figures).
    void proj(const QString& cust, const QString& flag6, int m, const QList<int>& w, const QVariant& sel = 1,
              const QVariant& mttl = QVariant(), const QString& plant = QStringLiteral("SL"))
    {
        QVariantList v{plant, m, cust, flag6, sel};
        int sum = 0;
        for (int k = 0; k < 6; ++k) {
            v << w.value(k);
            sum += w.value(k);
        }
        v << (mttl.isValid() ? mttl : QVariant(sum));
        run("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, w1, w2, w3, w4, w5, w6, mttl, wttl) "
            "values (:x1, 2027, :x2, :x3, :x4, 'C', :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x12)",
            v);
    }

    // The brief's ZQLV rows and the rows that must not count.
    void zqlv()
    {
        customer("SL", "ZQLV", "C");
        customer("SL", "ZQLW", "C");
        customer("SL", "ZQLX", "D");
        proj("ZQLV", "B", 3, {100, 200, 150, 50});
        // stock-in on bt3dt (T3 = aT3) in week 11; on aT3 (T3 earlier) in week 14
        cwo("SL", "ZQLV0001", "LV1", 300, "2027-03-20", "2027-03-05", "2027-03-05", "2027-03-09", 0.3);
        cwo("SL", "ZQLV0001", "LV2", 100, "2027-04-10", "2027-03-31", "2027-03-29", "2027-04-03", 0.3);
        // must not count: bt3dt in March but T3 moved (aT3 in April); another plant; product K
        cwo("SL", "ZQLV0002", "LV3", 70, "2027-03-15", "2027-03-12", "2027-04-02", "2027-03-10", 0.3);
        cwo("CL", "ZQLV0003", "LV4", 90, "2027-03-15", "2027-03-10", "2027-03-10", "2027-03-10", 0.3);
        cwo("SL", "ZQLV0004", "LV5", 40, "2027-03-15", "2027-03-10", "2027-03-10", "2027-03-10", 0.3,
            QStringLiteral("K1"));
        // not projected: sel 0, sel null
        proj("ZQLW", "B", 3, {10, 10, 10, 10}, 0);
        proj("ZQLW", "U", 3, {10, 10, 10, 10}, QVariant());
    }

    void generate(int m = 3, const QString& fty = QStringLiteral("CHINA"))
    {
        run("execute procedure sp_cap_gen_leveloff_wk(:x1, 2027, :x2)", {fty, m});
    }

    // seq|w1..w6|wttl|woff|bal1 of a key's level-off rows.
    QStringList levelRows(const QString& cust, const QString& flag6, int m = 3)
    {
        return rows("select seq, sdesc, w1, w2, w3, w4, w5, w6, wttl, cast(woff as integer), cast(bal1 as integer) "
                    "from tbl_cap_oa_proj_leveloff where tplant = 'SL' and yr = 2027 and m1 = :x1 and cust = :x2 "
                    "and flag6 = :x3 order by seq",
                    {m, cust, flag6});
    }
};

} // namespace levelofftest
