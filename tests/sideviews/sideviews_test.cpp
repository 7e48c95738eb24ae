// The board's section-hour and quantity views: opened from the board's band
// headers on the board's own rows and filter, following its current row; the
// workforce columns editable with r_cls1 only and written back by the board;
// "Export" read back.
#include "tests/worksheet/worksheet_fixture.h"

#include "board/sideviews/TfrmSAH_p2.h"
#include "board/sideviews/Tfrmqnqty_detail.h"
#include "tests/common/xlsxreader.h"

namespace sideviews_tests {

const char* const kSectHrBand = "D|D3|Def. Ttl Sect hr|on PLC (w/ave)|C1 Ttl sect hr\n[PRESS]\nlist in";
const char* const kQnQtyBand = "A|QN Qty|All Sewing Ws|Ttl\n[PRESS]\nlist in (b)";

class SideViewsTest : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        // Workforce, and the figures a written-back row needs.
        exec("update tblshedule set awf = 20, ewf = 4, tmu = 0.5, fyl = 1, trs = 20, ysjhl = 85, kdjs = 0, zktd = 0, "
             "sctd = 0, sclhjs = 0, zhjs = 0, bcjs = 0, bzjs = 0, xjs = 0 where tplant = 'ZZ'");
    }
    // The board on the fixture plant, filtered to one customer's projects.
    void loadFiltered()
    {
        setFty("ZZ");
        b()->SpeedButton1Click();
        view()->setColumnFilter(view()->column("j_no").index(), {QVariant("CUSA-001"), QVariant("CUSB-002")});
    }
    static QStringList rows(BandedView* v)
    {
        QStringList out;
        const int pl = v->column("pline").index(), fc = v->column("fccs").index();
        for (int r = 0; r < v->model()->rowCount(); ++r) out << v->cellText(r, pl) + " " + v->cellText(r, fc);
        return out;
    }
    static void rights(int cls1) { ClientDataSet q; q.ExecuteWith("update tbluser set r_cls1 = :x1 where upper(usr) = 'ADMIN'", {cls1}); }
};

// Each header opens its view on the board's rows with the board's filter,
// and the views follow the board's current row both ways.
TEST_F(SideViewsTest, ViewsShowTheBoardsFilteredRowsAndFollowItsRow)
{
    ASSERT_NE(openBoard(), nullptr);
    loadFiltered();
    const QStringList boardRows = rows(view());
    ASSERT_EQ(boardRows.size(), 3);

    MessageService::clear();
    view()->clickBand(kSectHrBand);
    flush();
    ASSERT_TRUE(frmSAH_p2) << MessageService::last().text.toStdString();
    EXPECT_EQ(frmSAH_p2->Caption(), "How to calculate Ttl sect hr of diff Ws");
    EXPECT_TRUE(frmSAH_p2->isMaximized());
    EXPECT_EQ(rows(frmSAH_p2->cxView1), boardRows);

    view()->clickBand(kQnQtyBand);
    flush();
    ASSERT_TRUE(frmqnqty_detail);
    EXPECT_EQ(frmqnqty_detail->Caption(), "QN Qty with Flow 1 & 2");
    BandedView* q = frmqnqty_detail->cxView1;
    EXPECT_EQ(rows(q), boardRows);
    // The footer sums the QN, picked and unsewn quantities of the rows shown.
    for (const char* f : {"scqty", "piqty", "bqty"}) {
        const int col = q->column(f).index();
        int sum = 0;
        for (int r = 0; r < q->model()->rowCount(); ++r) sum += q->rawValue(r, col).toInt();
        EXPECT_EQ(q->footerText(col), QString::number(sum)) << f;
    }
    EXPECT_EQ(q->footerText(q->column("scqty").index()), "600");
    EXPECT_TRUE(q->isReadOnly());

    // Moving in a view moves the board, and the other way round.
    for (BandedView* v : {static_cast<BandedView*>(frmSAH_p2->cxView1), q}) {
        v->setCurrentIndex(v->model()->index(2, v->column("scqty").index()));
        EXPECT_EQ(b()->tblshedule->currentRow(), 2);
        v->setCurrentIndex(v->model()->index(0, v->column("scqty").index()));
        EXPECT_EQ(b()->tblshedule->currentRow(), 0);
    }
    b()->tblshedule->Last();
    EXPECT_EQ(q->currentIndex().row(), 2);

    frmqnqty_detail->Close();
    flush();
    EXPECT_FALSE(frmqnqty_detail) << "freed when closed";
}

// AWF and EWF are editable with r_cls1 only; an edit is written back by the board.
TEST_F(SideViewsTest, WorkforceEditableWithRightOnly)
{
    struct Case {
        int cls1;
        bool editable;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.cls1);
        rights(c.cls1);
        ASSERT_NE(openBoard(), nullptr);
        setFty("ZZ");
        b()->SpeedButton1Click();
        view()->clickBand(kSectHrBand);
        flush();
        ASSERT_TRUE(frmSAH_p2);
        BandedView* v = frmSAH_p2->cxView1;
        for (const char* f : {"awf", "ewf"}) EXPECT_EQ(v->cellReadOnly(0, v->column(f).index()), !c.editable) << f;
        for (const char* f : {"scqty", "asah", "sah_ttl"}) EXPECT_TRUE(v->cellReadOnly(0, v->column(f).index())) << f;
        frmSAH_p2->Close();
        closeWindow();
    }
    ASSERT_NE(openBoard(), nullptr);
    setFty("ZZ");
    b()->SpeedButton1Click();
    view()->clickBand(kSectHrBand);
    flush();
    ClientDataSet* ds = frmSAH_p2->cxView1->dataSet();
    ASSERT_TRUE(ds->Locate("pline;seq", QVariantList{"T801Z", 901}));
    ds->Edit();
    ds->FieldByName("awf")->setValue(25);
    MessageService::clear();
    ds->Post();
    flush();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    ClientDataSet q;
    q.OpenWith("select awf from tblshedule where pline = 'T801Z' and seq = 901");
    EXPECT_EQ(q.Fields(0)->AsInteger(), 25);
}

TEST_F(SideViewsTest, ExportReadBack)
{
    ASSERT_NE(openBoard(), nullptr);
    loadFiltered();
    view()->clickBand(kSectHrBand);
    flush();
    ASSERT_TRUE(frmSAH_p2);
    const QString file = dir() + "/sah.xlsx";
    MessageService::pushText(file);
    frmSAH_p2->BitBtn1Click();
    XlsxReadBack x;
    QString error;
    ASSERT_TRUE(x.load(file, &error)) << error.toStdString();
    QStringList texts;
    for (const XlsxReadCell& c : x.cells) texts << c.text;
    for (const char* t : {"How to calculate Ttl sect hr of diff Ws", "Proj#", "AL#", "dWF", "CUSA-001", "CUSB-002", "T802Z"})
        EXPECT_TRUE(texts.contains(t)) << t;
    EXPECT_FALSE(texts.contains("CUSC-003")) << "filtered out on the board";
}

} // namespace sideviews_tests
