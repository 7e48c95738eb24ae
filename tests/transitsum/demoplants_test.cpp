// The transit summaries of the demo's other plants: GG and RX months in the
// T2 flow (CN the sum of SL, GG and RX), the simply-packed WIP export of GG,
// and the TP export of SC, on a fresh demo data set driven by clicks.
#include "tests/common/reportformtest.h"
#include "tests/common/xlsxreader.h"

#include "app/session/session.h"
#include "board/boardforms.h"
#include "board/transitsum/Tfrmprintwip.h"
#include "board/transitsum/boarddialogs.h"
#include "platform/data/clientdataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace transitsum_demoplants {

class DemoPlantsTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerBoardForms();
        CurrentSession().userId = QStringLiteral("ADMIN");
        MessageService::clear();
    }
    QString chooseFile(const QString& name)
    {
        const QString path = pdfDir.filePath(name);
        MessageService::pushText(path);
        return path;
    }
    static QString ref(int col, int row)
    {
        return QString(QChar('A' + col % 26)).prepend(col >= 26 ? "A" : "") + QString::number(row);
    }
    // Column index by heading in row 1.
    static int column(const XlsxReadBack& x, const QString& head)
    {
        for (int c = 0; c < 40; ++c)
            if (x.text(ref(c, 1)) == head) return c;
        return -1;
    }
};

// Every factory of the flow has T2 and ex-factory months in the year of the
// demo's last GG round; CN is SL + GG + RX month by month.
TEST_F(DemoPlantsTest, T2FlowHasGgAndRxMonthsAndCnAddsUp)
{
    const QDate last = SqlValue("select max(v.dt) from v_transit_day v join tblshedule q on q.pline = v.pline "
                                "and q.seq = v.seq where q.tplant = 'GG' and v.point = 'T2'")
                           .toDate();
    ASSERT_TRUE(last.isValid());
    RunSql("execute procedure sp_t2exfty_new(:x1, :x2, :x3)", {QDateTime::currentDateTime(), last, last});
    for (const char* fty : {"GG", "RX", "SL"}) {
        SCOPED_TRACE(fty);
        EXPECT_GT(SqlValue("select sum(t2qty) from tbl_t2bd where fty = :x1", {QString::fromLatin1(fty)}).toLongLong(), 0);
        EXPECT_GT(SqlValue("select sum(exqty) from tbl_t2bd where fty = :x1", {QString::fromLatin1(fty)}).toLongLong(), 0);
    }
    EXPECT_EQ(SqlValue("select count(*) from tbl_t2bd c where c.fty = 'CN' and (c.t2qty <> "
                       "(select sum(t2qty) from tbl_t2bd p where p.fty in ('SL', 'GG', 'RX') and p.mn = c.mn) or c.exqty <> "
                       "(select sum(exqty) from tbl_t2bd p where p.fty in ('SL', 'GG', 'RX') and p.mn = c.mn))")
                  .toInt(),
              0);
    // The ex-factory of a GG month's QNs comes out of that month's T2 balance.
    EXPECT_GT(SqlValue("select sum(e1 + e2 + e3 + e4 + e5 + e6 + e7 + e8 + e9 + e10 + e11 + e12) from tbl_t2bd "
                       "where fty = 'GG'")
                  .toLongLong(),
              0);
}

// The WIP export of GG and of RX is the simply-packed variant, with their
// running QNs' simply-packed pieces; SC's TP export lists its lines' T2 rounds.
TEST_F(DemoPlantsTest, SimplyPackedWipOfGgAndRxAndTpOfSc)
{
    struct Case { const char* fty; const char* line; };
    for (const Case& c : {Case{"GG", "T601U"}, Case{"RX", "T701B"}}) {
        SCOPED_TRACE(c.fty);
        OpenForm(frmprintwip, {FormOwner::None, ShowAs::Show});
        settle();
        Tfrmprintwip* f = frmprintwip.get();
        auto* box = formCtl<QComboBox>(f, "ComboBox1");
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.fty));
        auto* chk = formCtl<QCheckBox>(f, "chk1");
        if (!chk->isChecked()) QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(5, chk->height() / 2));
        chooseFile(QStringLiteral("wip_%1.xls").arg(c.fty));
        click(f, "BitBtn3");
        XlsxReadBack x;
        ASSERT_TRUE(x.load(f->lastExport()));
        const int line = column(x, "LINE"), sp = column(x, "GX sP"), t2 = column(x, "T2 Qty");
        ASSERT_GE(sp, 0);
        ASSERT_GE(t2, 0);
        qint64 packed = 0, t2qty = 0;
        int rows = 0;
        for (int r = 2; r <= x.maxRow(); ++r) {
            if (x.text(ref(line, r)) != QLatin1String(c.line)) continue;
            ++rows;
            packed += x.text(ref(sp, r)).toLongLong();
            t2qty += x.text(ref(t2, r)).toLongLong();
        }
        EXPECT_GE(rows, 2);
        EXPECT_GT(packed, 0);
        EXPECT_GE(packed, t2qty);   // simply packed before T2
        f->Close();
        settle();
    }

    OpenForm(frmtp4sc, {FormOwner::None, ShowAs::Show});
    Tfrmtp4sc* tp = frmtp4sc.get();
    EXPECT_EQ(formCtl<QLineEdit>(tp, "Edit1")->text(), "SC");
    chooseFile("tp_sc.xls");
    click(tp, "BitBtn1");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(tp->lastExport()));
    QSet<QString> lines;
    double tpQty = 0, tpSah = 0;
    for (int r = 2; r <= x.maxRow(); ++r) {
        lines << x.text(QStringLiteral("A%1").arg(r));
        tpQty += x.text(QStringLiteral("J%1").arg(r)).toDouble();
        tpSah += x.text(QStringLiteral("L%1").arg(r)).toDouble();
    }
    EXPECT_EQ(lines, QSet<QString>({"TT801", "TT802", "T811B", "T812U"}));
    EXPECT_GT(tpQty, 0);
    EXPECT_GT(tpSah, 0);
}

} // namespace transitsum_demoplants
