// Two users on one Firebird server run the style figures for two customers
// at once: each connection reads only the lines and the SKU summary it made.
#include "tests/sah/sahfixture.h"

#include "platform/data/namemap.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace sahfix;

namespace {

// Separate sessions need a real server, so the fixture asks for one instead of the default
// database.
class SahTwoUsersTest : public DbTest {
protected:
    bool useServer() const override { return true; }
};

// The select names no user or connection, so rows of another session would appear in the result if
// they were visible. The sort keeps the comparison stable.
QStringList lines(QSqlDatabase db)
{
    QSqlQuery q(db);
    // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT; a failed
    // query ends as an empty list.
    EXPECT_TRUE(q.exec("select cust, pstl52, qty1 from temp_prjbd_rpt1 order by cust, pstl52")) << q.lastError().text().toStdString();
    QStringList out;
    while (q.next())
        out << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString()).arg(q.value(2).toInt());
    return out;
}

QStringList skus(QSqlDatabase db)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec("select flag, sz1 from tbl_tempprjbd_clr order by flag")) << q.lastError().text().toStdString();
    QStringList out;
    while (q.next())
        out << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    return out;
}

// A failed ASSERT leaves only this function; the calling test goes on to its own checks.
void run(QSqlDatabase db, const QString& cust)
{
    QSqlQuery q(db);
    // The two procedures take their last arguments in opposite order: the first wants factory then
    // customer, the second customer then factory.
    for (const QString& sql :
         {QStringLiteral("execute procedure SP_GENTEMPPRJBD_RPT_STYLE_BYCUST('2026-03-01', '2026-03-31', 'SL', '%1')"),
          QStringLiteral("execute procedure sp_tempprjbd_style('2026-03-01', '2026-03-31', '%1', 'SL')")})
        ASSERT_TRUE(q.exec(NameMap::apply(sql.arg(cust)))) << q.lastError().text().toStdString();
}

TEST_F(SahTwoUsersTest, EachConnectionReadsItsOwnRun)
{
    for (const char* c : {"ZETA", "ZETB"}) {
        const QString cust = QLatin1String(c);
        Qn q;
        q.pline = QStringLiteral("T001U");
        // Number, plant style, flag and quantity differ per customer, so a row read by the wrong
        // connection can be recognised.
        q.seq = cust == QLatin1String("ZETA") ? 901 : 902;
        q.j_no = cust + QStringLiteral("0001");
        q.plant = QStringLiteral("SL");
        q.artno = cust + QStringLiteral("-1");
        q.cstyle = cust + QStringLiteral("-STYLE");
        q.flag6 = cust == QLatin1String("ZETA") ? QStringLiteral("B1") : QStringLiteral("K1");
        q.scqty = cust == QLatin1String("ZETA") ? 1000 : 2000;
        exec(insertQn(q));
        exec(insertSize(q.j_no, 1, QStringLiteral("SO1"), QStringLiteral("01"), QStringLiteral("M"), QString(), 100));
    }
    QSqlDatabase first = sched();
    ASSERT_FALSE(dbs_->schedulingConfig().embedded());
    // A connection name of its own gives a second session; copying the first handle would only
    // share its connection.
    QSqlDatabase second = Databases::openExtra(dbs_->schedulingConfig(), QStringLiteral("second_user"));
    ASSERT_TRUE(second.isOpen()) << second.lastError().text().toStdString();

    run(first, QStringLiteral("ZETA"));
    run(second, QStringLiteral("ZETB"));
    // Both runs are finished before anything is read, so a shared table would show two rows or
    // only ZETB here.
    EXPECT_EQ(lines(first), QStringList{QStringLiteral("ZETA ZETA-STYLE 1000")});
    EXPECT_EQ(lines(second), QStringList{QStringLiteral("ZETB ZETB-STYLE 2000")});
    EXPECT_EQ(skus(first), QStringList{QStringLiteral("B1 1 - 1")});
    EXPECT_EQ(skus(second), QStringList{QStringLiteral("K1 1 - 1")});
    // A second run of one user replaces only that user's rows.
    run(first, QStringLiteral("ZETB"));
    EXPECT_EQ(lines(first), QStringList{QStringLiteral("ZETB ZETB-STYLE 2000")});
    // Both sessions now hold ZETB, yet each must see one row and not two.
    EXPECT_EQ(lines(second), QStringList{QStringLiteral("ZETB ZETB-STYLE 2000")});
    EXPECT_EQ(skus(second), QStringList{QStringLiteral("K1 1 - 1")});

    second.close();
    // Qt wants no handle left on a connection when it is removed, so the variable is emptied
    // first.
    second = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("second_user"));
}

} // namespace
