// The SKU exchange: the non-sewn check, the move on the server (size line,
// QN quantities, log), the opening taking the current QN, the grids after a
// move, and the notepad of an opening.
#include "tests/flows/flowsfixture.h"

#include "transit/flows/Tfrmexchange.h"
#include "transit/flows/Tfrmskunote.h"
#include "transit/flows/flows_sql.h"

#include "platform/ui/dbcontrols.h"

#include <QPushButton>
#include <QSpinBox>

using namespace flowstest;

namespace {

class ExchangeTest : public FlowsTest {
protected:
    // QN TL01/2 of the same order line (100 pieces), size S of QN 1 at 100
    // pieces with 60 sewn.
    void SetUp() override
    {
        FlowsTest::SetUp();
        addQn(QStringLiteral("TL01"), 2, 100);
        run("execute procedure sp_tbllwo('TL01', 2)");
        setRow(1, {{"pqty", 100}, {"tsqty", 60}, {"tqty", 90}});
    }
    void TearDown() override
    {
        if (frmskunote)
            frmskunote->Close();
        if (frmexchange)
            frmexchange->Close();
        FlowsTest::TearDown();
    }
    // Opens the exchange for a QN as the QN PII Control does.
    Tfrmexchange* openExchange(const QString& line, int seq)
    {
        ClientDataSet qn;
        qn.OpenWith("select * from tblshedule where pline=:x1 and seq=:x2", {line, seq});
        auto text = [&qn](const char* f) { return qn.FieldByName(QString::fromLatin1(f))->AsString(); };
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        FormRegistry::open(QStringLiteral("Tfrmexchange"), o, [&](TForm& f) {
            Member<ClientDataSet>(f, QStringLiteral("Query1"))
                .OpenWith(flows_sql::sql("exchangeOthers"),
                          {text("j_no"), text("j2_job"), text("acol"), line, seq, text("rwo")});
            Member<ClientDataSet>(f, QStringLiteral("Query5")).OpenWith(flows_sql::sql("exchangeOwn"), {line, seq});
        });
        return frmexchange.get();
    }
    template <class W>
    static W* child(QWidget* f, const char* name)
    {
        W* w = f->findChild<W*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    int pqty(int seq, int did) { return row(did, QStringLiteral("TL01"), seq).value("pqty").toInt(); }
    int scqty(int seq) { return value("select scqty from tblshedule where pline='TL01' and seq=:x1", {seq}).toInt(); }
};

TEST_F(ExchangeTest, MovesUpToTheNonSewnQuantityAndRefusesMore)
{
    struct Case {
        int quantity;
        bool moved;
        QString message;
    };
    const Case cases[] = {{41, false, "Exchange quantity > non-sewn quantity!"}, {0, false, ""}, {-5, false, ""},
                          {40, true, ""}};
    Tfrmexchange* f = openExchange(QStringLiteral("TL01"), 1);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Query5->FieldByName("did")->AsInteger(), 1);
    EXPECT_EQ(child<QSpinBox>(f, "SpinEdit1")->value(), 90);   // the picked quantity of the row
    const int target = pqty(2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        MessageService::clear();
        f->Query5->First();
        child<QSpinBox>(f, "SpinEdit1")->setValue(c.quantity);
        QTest::mouseClick(child<QPushButton>(f, "SpeedButton1"), Qt::LeftButton);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(pqty(1, 1), c.moved ? 60 : 100);
        EXPECT_EQ(pqty(2, 1), c.moved ? target + 40 : target);
    }
    // Each QN's quantity is the sum of its size lines; one log row.
    EXPECT_EQ(scqty(1), value("select sum(pqty) from tbl_lwo where pline='TL01' and seq=1").toInt());
    EXPECT_EQ(scqty(2), value("select sum(pqty) from tbl_lwo where pline='TL01' and seq=2").toInt());
    ClientDataSet log;
    log.OpenWith("select * from tbl_skuexchange_log");
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log.FieldByName("qty")->AsInteger(), 40);
    EXPECT_EQ(log.FieldByName("usr")->AsString(), "ADMIN");
    EXPECT_EQ(log.FieldByName("tm")->AsDateTime(), f->openingStamp());
    EXPECT_EQ(log.FieldByName("tpline")->AsString() + log.FieldByName("tseq")->AsString(), "TL012");
    // Both grids show the quantities as the server left them.
    f->Query5->First();
    EXPECT_EQ(f->Query5->FieldByName("pqty")->AsInteger(), 60);
    // this QN's first size line again: of its 90 picked pieces the 30 beyond
    // the 60 it keeps went with the exchange
    EXPECT_EQ(child<QSpinBox>(f, "SpinEdit1")->value(), 60);
    EXPECT_EQ(value("select tqty from tbl_lwo where pline='TL01' and seq=1 and did=1").toInt(), 60);
    ASSERT_TRUE(f->Query1->Locate("did", 1));
    EXPECT_EQ(f->Query1->FieldByName("pqty")->AsInteger(), target + 40);

    // "<" takes from the other QN back to this one.
    child<QSpinBox>(f, "SpinEdit1")->setValue(15);
    QTest::mouseClick(child<QPushButton>(f, "SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(pqty(1, 1), 75);
    EXPECT_EQ(pqty(2, 1), target + 25);
}

TEST_F(ExchangeTest, ServerRefusesATargetWithoutTheSizeAndMoreThanTheNonSewnQuantity)
{
    run("update tbl_lwo set psiz = 'XS' where pline = 'TL01' and seq = 2 and did = 1");
    const QDateTime tm = QDateTime::currentDateTime();
    struct Case { int did, quantity; QString error; };
    const Case cases[] = {{1, 10, "no size line S"}, {2, 500, "non-sewn"}, {2, 0, "at least 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        ClientDataSet q;
        try {
            q.ExecuteWith(flows_sql::sql("exchange"), {"TL01", 1, "TL01", 2, c.did, c.quantity, tm, "ADMIN"});
            ADD_FAILURE() << "not refused";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.contains(c.error, Qt::CaseInsensitive)) << e.text.toStdString();
        }
    }
    EXPECT_EQ(pqty(1, 1), 100);
    EXPECT_EQ(value("select count(*) from tbl_skuexchange_log").toInt(), 0);
}

TEST_F(ExchangeTest, AnOpeningWhileOpenTakesTheCurrentQnAndANewStamp)
{
    Tfrmexchange* f = openExchange(QStringLiteral("TL01"), 1);
    const QDateTime first = f->openingStamp();
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(openExchange(QStringLiteral("TL01"), 2), f);
    EXPECT_EQ(f->qnLine(), "TL01");
    EXPECT_EQ(f->qnSeq(), 2);
    EXPECT_GT(f->openingStamp(), first);
    EXPECT_EQ(child<QLabel>(f, "DBText7")->text(), "100");
    // A move reloads QN 2's rows, not the first opening's.
    f->Query1->Locate("did", 1);   // QN 1, size S (100, 60 sewn)
    child<QSpinBox>(f, "SpinEdit1")->setValue(10);
    QTest::mouseClick(child<QPushButton>(f, "SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(f->Query5->FieldByName("seq")->AsInteger(), 2);
    EXPECT_EQ(f->Query5->FieldByName("pqty")->AsInteger(), pqty(2, 1));
    EXPECT_EQ(pqty(1, 1), 90);
}

TEST_F(ExchangeTest, OneNotePerOpeningAndUser)
{
    run("delete from tbl_exchangenotepad");   // the first note of an empty table is number 1
    Tfrmexchange* f = openExchange(QStringLiteral("TL01"), 1);
    QTest::mouseClick(child<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    ASSERT_TRUE(frmskunote);
    EXPECT_EQ(value("select seq from tbl_exchangenotepad where usr='ADMIN'").toInt(), 1);
    // Save without a change writes nothing.
    QTest::mouseClick(child<QPushButton>(frmskunote.get(), "BitBtn1"), Qt::LeftButton);
    EXPECT_TRUE(value("select marks from tbl_exchangenotepad where seq=1").isNull());
    child<DBMemo>(frmskunote.get(), "DBMemo1")->setFocus();
    QTest::keyClicks(child<DBMemo>(frmskunote.get(), "DBMemo1"), "it's moved");
    QTest::mouseClick(child<QPushButton>(frmskunote.get(), "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(value("select marks from tbl_exchangenotepad where seq=1").toString(), "it's moved");
    // The same opening opens the same row; a new opening gets a new one.
    QTest::mouseClick(child<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(value("select count(*) from tbl_exchangenotepad").toInt(), 1);
    openExchange(QStringLiteral("TL01"), 1);
    QTest::mouseClick(child<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(value("select count(*) from tbl_exchangenotepad").toInt(), 2);
    EXPECT_EQ(f->query6->FieldByName("seq")->AsInteger(), 2);
}

} // namespace
