// The status commands of the notice form: every command by status and right,
// the two hidden releases, and a status change written meanwhile by another
// user, which the form reloads instead of overwriting.
#include "tests/delivery/kestoform.h"

#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"

namespace kestostatus_tests {
using namespace kestotest;

class KestoStatus : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        run("execute procedure sp_kesto_generate(1, 1)");
    }
    void openNotice(const QString& status, const QStringList& rights) { KestoFormTest::openNotice(status, rights, true); }
};

TEST_F(KestoStatus, EveryCommandByStatusAndRight)
{
    struct Case {
        const char* button;
        const char* right;
        const char* from;
        const char* to;          // status afterwards
        const char* message;     // first box shown, "" for none
    };
    const Case cases[] = {
        {"BitBtn3", "r52", "0", "01", "Submission this Kesto?"},
        {"BitBtn3", "r52", "01", "01", ""},
        {"BitBtn3", "r52", "1", "1", ""},
        {"BitBtn3", "", "0", "0", "You have no right!"},
        {"BitBtn10", "r53", "0", "1", "Active this Kesto?"},
        {"BitBtn10", "r53", "01", "1", "Active this Kesto?"},
        {"BitBtn10", "r53", "1", "1", ""},
        {"BitBtn10", "r52", "0", "0", "You have no right!"},
        {"BitBtn13", "r58", "2", "20", "Want to confirm manifest?"},
        {"BitBtn13", "r58", "1", "1", ""},
        {"BitBtn13", "r58", "20", "20", ""},
        {"BitBtn13", "r58", "3", "3", ""},
        {"BitBtn13", "r54", "2", "2", "You have no right!"},
        {"BitBtn11", "r55", "20", "3", "Want to delay ship rest SKU?"},
        {"BitBtn11", "r55", "3", "3", "Want to delay ship rest SKU?"},
        {"BitBtn11", "r55", "2", "2", "Want to delay ship rest SKU?"},
        {"BitBtn11", "r55", "4", "4", ""},
        {"BitBtn11", "r56", "20", "20", "You have no right!"},
        {"BitBtn8", "r55", "2", "2", "Want to write off some SKU?"},
        {"BitBtn8", "r55", "20", "5", "Want to write off some SKU?"},
        {"BitBtn8", "r55", "4", "5", "Want to write off some SKU?"},
        {"BitBtn8", "r55", "6", "6", ""},
        {"BitBtn12", "r56", "3", "6", "Want to act this Kesto?"},
        {"BitBtn12", "r56", "5", "6", "Want to act this Kesto?"},
        {"BitBtn12", "r56", "20", "20", ""},
        {"BitBtn12", "r56", "6", "6", ""},
        {"BitBtn12", "r55", "3", "3", "You have no right!"},
        {"BitBtn14", "r61", "1", "1", ""},
        {"BitBtn14", "r55", "1", "1", "You have no right!"},
        {"BitBtn4", "r54", "1", "2", "Want to do manifest?"},
        {"BitBtn4", "r54", "20", "20", ""},
        {"BitBtn4", "", "1", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 at %3").arg(QLatin1String(c.button), QLatin1String(c.right), QLatin1String(c.from)).toStdString());
        openNotice(QString::fromLatin1(c.from), QStringList{QString::fromLatin1(c.right)});
        MessageService::setDefaultAnswer(mrOk);
        click(c.button);
        EXPECT_EQ(statusOf(1), QString::fromLatin1(c.to));
        const QStringList texts = MessageService::texts();
        EXPECT_EQ(texts.isEmpty() ? QString() : texts.first(), QString::fromLatin1(c.message));
        if (QLatin1String(c.to) != QLatin1String(c.from)) {
            // The header shows the new stage at once.
            EXPECT_EQ(f->status(), QString::fromLatin1(c.to));
            EXPECT_FALSE(value("select stt from tbl_kesto_m where seq = 1").toString().isEmpty());
        }
        const bool acted = QLatin1String(c.to) == QLatin1String("6") && QLatin1String(c.from) != QLatin1String("6");
        EXPECT_EQ(value("select actdt from tbl_kesto_m where seq = 1").toDate(), acted ? QDate::currentDate() : QDate());
        MessageService::clear();
        UiTestUtil::closeAllForms();
    }
}

// "Manifest Instruction" first brings the net weights of the notice's size
// lines and of its manifests' size lines up to date, whatever the rights: a
// style and size found in the maker's weights (size and cup joined) takes the
// heaviest weight; one not found keeps its weight.
TEST_F(KestoStatus, ManifestInstructionRefreshesTheNetWeights)
{
    QList<QPair<QString, QString>> keys;
    {
        ClientDataSet d;
        d.OpenWith(QStringLiteral("select distinct cstyle, psiz from tbl_kesto_d where seq = 1 order by psiz"));
        for (d.First(); !d.Eof(); d.Next())
            keys << qMakePair(d.Fields(0)->AsString(), d.Fields(1)->AsString());
    }
    ASSERT_GE(keys.size(), 2);
    const auto [style, size] = keys[0];
    const auto [otherStyle, otherSize] = keys[1];
    ASSERT_GE(size.size(), 1);
    run("update tbl_kesto_d set nnw = 9 where seq = 1");
    run("insert into tbl_kesto_voyage_d (seq, seq1, j_no, j2_job, ordline, rwo, acol, did, cstyle, psiz, nnw) values (1, 1, 'P', 'W', 1, 'R', '01', 1, :x1, :x2, 9)",
        {style, size});
    run("insert into tbl_kesto_voyage_d (seq, seq1, j_no, j2_job, ordline, rwo, acol, did, cstyle, psiz, nnw) values (1, 1, 'P', 'W', 1, 'R', '01', 2, :x1, :x2, 9)",
        {otherStyle, otherSize});
    const QString cup = size.size() > 1 ? size.right(1) : QString();
    const QString bare = size.left(size.size() - cup.size());
    execMaker(QStringLiteral("insert into stylesizeweight (styleno, custsize, custcup, weight) values (%1, %2, %3, 0.125)")
                  .arg(QuotedStr(style), QuotedStr(bare + QStringLiteral("  ")), cup.isEmpty() ? QStringLiteral("null") : QuotedStr(cup)));
    execMaker(QStringLiteral("insert into stylesizeweight (styleno, custsize, custcup, weight) values (%1, %2, %3, 0.25)")
                  .arg(QuotedStr(style), QuotedStr(bare), cup.isEmpty() ? QStringLiteral("null") : QuotedStr(cup)));
    execMaker(QStringLiteral("insert into stylesizeweight (styleno, custsize, custcup, weight) values (%1, 'XXL', null, 7)")
                  .arg(QuotedStr(otherStyle)));
    openNotice(QStringLiteral("20"), {});
    click("BitBtn4");
    EXPECT_EQ(MessageService::texts(), QStringList());   // the manifest form opens to view, no question
    for (const char* table : {"tbl_kesto_d", "tbl_kesto_voyage_d"}) {
        SCOPED_TRACE(table);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("select max(nnw) from %1 where seq = 1 and cstyle = :x1 and psiz = :x2").arg(QLatin1String(table)),
                               {style, size}).toDouble(), 0.25);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("select max(nnw) from %1 where seq = 1 and cstyle = :x1 and psiz = :x2").arg(QLatin1String(table)),
                               {otherStyle, otherSize}).toDouble(), 9);
    }
}

TEST_F(KestoStatus, CancelStopsTheChange)
{
    openNotice(QStringLiteral("0"), {"r52"});
    MessageService::pushAnswer(mrCancel);
    click("BitBtn3");
    EXPECT_EQ(statusOf(1), QStringLiteral("0"));
}

TEST_F(KestoStatus, DelayAndWriteOffRefreshTheWriteOffRows)
{
    openNotice(QStringLiteral("20"), {"r55"});
    MessageService::pushAnswer(mrCancel);
    click("BitBtn11");
    EXPECT_EQ(statusOf(1), QStringLiteral("20"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_writeoff where seq = 1"), 2);
}

TEST_F(KestoStatus, ReleasesNeedR58AndSetTheNoticeAndItsManifestsBack)
{
    run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, status, actdt, acttm) values (1, 1, '1', '6', '2026-12-01', '10:00:00')");
    run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, status, actdt) values (1, 2, '2', '6', '2026-12-02')");
    run("update tbl_kesto_m set actdt = '2026-12-01' where seq = 1");
    struct Case { Qt::Key key; const char* right; const char* to; const char* stt; bool stampCleared; };
    const Case cases[] = {
        {Qt::Key_A, "r52", "6", nullptr, false},
        {Qt::Key_I, "r55", "6", nullptr, false},
        {Qt::Key_A, "r58", "0", "Kesto apply", false},
        {Qt::Key_I, "r58", "2", "Kesto manifest instruction", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        run("update tbl_kesto_m set status = '6', stt = null, actdt = '2026-12-01' where seq = 1");
        signOnWith({QString::fromLatin1(c.right)});
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::clear();
        shortcut(c.key);
        EXPECT_EQ(statusOf(1), QString::fromLatin1(c.to));
        EXPECT_EQ(MessageService::count(), 0);
        if (c.stt) {
            EXPECT_EQ(value("select stt from tbl_kesto_m where seq = 1").toString(), QString::fromLatin1(c.stt));
        }
        EXPECT_EQ(value("select actdt from tbl_kesto_m where seq = 1").isNull(), c.stampCleared);
        UiTestUtil::closeAllForms();
    }
    EXPECT_EQ(value("select list(status || '/' || coalesce(actdt, '-') || '/' || coalesce(acttm, '-'), ' ') from "
                    "(select * from tbl_kesto_voyage_m where seq = 1 order by seq1)").toString(),
              QStringLiteral("2/-/- 2/-/-"));
}

TEST_F(KestoStatus, AStatusChangedMeanwhileIsReloadedNotOverwritten)
{
    openNotice(QStringLiteral("0"), {"r52", "r53"});
    EXPECT_EQ(f->status(), QStringLiteral("0"));
    // Another user makes the notice active after this form loaded it.
    run("update tbl_kesto_m set status = '1', stt = 'Kesto active' where seq = 1");
    MessageService::pushAnswer(mrOk);
    click("BitBtn3");   // Apply, decided on "0"
    EXPECT_EQ(MessageService::texts(),
              (QStringList{"Submission this Kesto?", "This Kesto has been changed by another user; it is reloaded."}));
    EXPECT_EQ(statusOf(1), QStringLiteral("1"));
    EXPECT_EQ(f->status(), QStringLiteral("1"));
    EXPECT_EQ(ctl<QLabel>("Label8")->text(), QStringLiteral("2.1 - Kesto active"));
    // The header save writes its own columns, never the status.
    run("update tbl_kesto_m set status = '2' where seq = 1");
    f->Query1->Edit();
    f->Query1->FieldByName(QStringLiteral("marks"))->setValue(QStringLiteral("notes of the plant"));
    click("BitBtn1");
    EXPECT_EQ(statusOf(1), QStringLiteral("2"));
    EXPECT_EQ(value("select marks from tbl_kesto_m where seq = 1").toString(), QStringLiteral("notes of the plant"));
}

TEST_F(KestoStatus, ActedStampSurvivesALaterHeaderSave)
{
    openNotice(QStringLiteral("5"), {"r56"});
    MessageService::pushAnswer(mrOk);
    click("BitBtn12");
    ASSERT_EQ(statusOf(1), QStringLiteral("6"));
    const QString stamp = value("select actdt || ' ' || acttm from tbl_kesto_m where seq = 1").toString();
    f->Query1->Edit();
    f->Query1->FieldByName(QStringLiteral("ds_marks"))->setValue(QStringLiteral("two cartons short"));
    click("BitBtn1");
    EXPECT_EQ(value("select actdt || ' ' || acttm from tbl_kesto_m where seq = 1").toString(), stamp);
    EXPECT_EQ(value("select ds_marks from tbl_kesto_m where seq = 1").toString(), QStringLiteral("two cartons short"));
}

} // namespace kestostatus_tests
