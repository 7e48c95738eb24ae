// The kick-off view from the board's band header: its rights set on every
// opening, the sign-for sheet of the QNs waiting for their work order read
// back from the PDF, "Printed" marking exactly the QNs the sheet lists, the
// approval message, "Save" through the board and the export.
#include "tests/qnside/qnside_fixture.h"

#include "tests/common/pdftext.h"
#include "tests/common/xlsxreader.h"

#include "app/language/silang.h"
#include "app/session/session.h"
#include "board/qnside/Tfrmwl_pb.h"

#include "platform/report/report.h"
#include "platform/ui/bandedview.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>

namespace qnside_tests {

const char* const kKickOffHeader = "C|C1|Prdn kick-off Command\n[PRESS]\nlist in";

class KickOffTest : public QnSideTest {
protected:
    void SetUp() override
    {
        QnSideTest::SetUp();
        // TQN1: 1 and 2 waiting, 3 printed, 4 without kick-off; TQN2: 1 in PPW, 2 in SC1, both waiting.
        addQn("TQN2", 2, 100, 100);
        run("update tblshedule set khzl1 = 1, prtwo = 0, j2_job = 'W' || seq, cstyle = 'STY' || seq, acol = '0' || seq "
            "where pline starting with 'TQN'");
        run("update tblshedule set prtwo = 1 where pline = 'TQN1' and seq = 3");
        run("update tblshedule set khzl1 = 0 where pline = 'TQN1' and seq = 4");
        run("update tblshedule set tshop = 'PPW' where pline = 'TQN2' and seq = 1");
        run("update tblshedule set tshop = 'SC1' where pline = 'TQN2' and seq = 2");
        // The board's criteria: plant SL, the test project, every workshop.
        clearCriteria();
        setFty("SL");
        ctl().Edit1->setText("CUS1P1");
        b()->SpeedButton1Click();
        flush();
    }
    Tfrmwl_pb* openView()
    {
        view()->clickBand(QString::fromUtf8(kKickOffHeader));
        flush();
        EXPECT_TRUE(frmwl_pb) << "kick-off view";
        return frmwl_pb.get();
    }
    QStringList printed()
    {
        ClientDataSet q;
        q.OpenWith("select pline || '/' || seq from tblshedule where pline starting with 'TQN' and prtwo = 1 order by 1");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0)->AsString();
        return out;
    }
};

TEST_F(KickOffTest, RightsAreAppliedOnEveryOpening)
{
    struct Case {
        const char* name;
        int rpmc, rkh, prtwo;
    };
    const Case cases[] = {{"all", 1, 1, 1}, {"none", 0, 0, 0}, {"kick-off only", 0, 1, 0}, {"planning and printing", 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRights("ADMIN", {{"rpmc", c.rpmc}, {"rkh", c.rkh}, {"r_prtwo", c.prtwo}});
        Tfrmwl_pb* f = openView();   // the form stays open: only the opening runs again
        ASSERT_TRUE(f);
        EXPECT_EQ(f->formStyle(), FormStyle::StayOnTop);
        for (DataGrid* g : {static_cast<DataGrid*>(cw<BandedView>(f, "cxView1")), cw<DataGrid>(f, "DBGridEh1")}) {
            for (const char* col : {"wl_jhdt", "wl_jhp", "wl_wc", "wl_wcp", "fyfs", "jhrs", "pb_jhdt", "lbl_sdt", "lbl_adt"})
                EXPECT_EQ(g->column(col).readOnly(), c.rpmc == 0) << col;
            EXPECT_EQ(g->column("khzl1").readOnly(), c.rkh == 0);
            for (const char* col : {"tplant", "pline", "scqty", "cfksrq", "prtwo", "item_fm"})
                EXPECT_TRUE(g->column(col).readOnly()) << col;
        }
        EXPECT_EQ(cw<QAbstractButton>(f, "BitBtn4")->isVisibleTo(f), c.prtwo == 1);
        EXPECT_EQ(cw<QAbstractButton>(f, "BitBtn5")->isVisibleTo(f), c.prtwo == 1);
        EXPECT_EQ(cw<BandedView>(f, "cxView1")->bandVisible("Printed\nWO"), c.prtwo == 1);
        EXPECT_EQ(cw<DataGrid>(f, "DBGridEh1")->column("prtwo").visible(), c.prtwo == 1);
    }
    // The same rows as the board, with the count and quantity in the footer.
    Tfrmwl_pb* f = frmwl_pb.get();
    EXPECT_EQ(cw<BandedView>(f, "cxView1")->dataSet(), b()->tblshedule);
    EXPECT_EQ(cw<BandedView>(f, "cxView1")->footerText(cw<BandedView>(f, "cxView1")->column("fccs").index()),
              QString::number(b()->tblshedule->RecordCount()));
    click(f, "BitBtn3");
    EXPECT_FALSE(frmwl_pb);
}

TEST_F(KickOffTest, SignForSheetListsTheWaitingQnsAndPrintedMarksExactlyThose)
{
    Tfrmwl_pb* f = openView();
    ASSERT_TRUE(f);
    QTemporaryDir out;
    Report::setRedirectFolder(out.path());
    click(f, "BitBtn4");
    Report::setRedirectFolder(QString());
    const QStringList pdfs = QDir(out.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = pdftext::text(out.filePath(pdfs.first()));
    for (const char* s : {"車間制單簽收確認表", "1899-12-30 ~ 1899-12-30", "打印日期", "車間", "拉名", "工程號", "款號", "制單", "顏色",
                          "數量", "簽名確認", "簽收日期"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(text.contains(QDate::currentDate().toString("yyyy-MM-dd")));
    // One line per waiting QN outside PPW and SC1, in workshop, line and sequence order.
    QStringList listed;
    for (const QString& l : text.split('\n'))
        if (l.contains("TQN")) listed << l.simplified();
    EXPECT_EQ(listed, (QStringList{"3A TQN1 CUS1P1 STY1 W1 01 480", "3A TQN1 CUS1P1 STY2 W2 02 400"}));

    // "Printed", answered No, marks nothing; Yes marks the listed QNs only.
    const QStringList before = printed();
    EXPECT_EQ(before, QStringList{"TQN1/3"});
    MessageService::pushAnswer(mrNo);
    click(f, "BitBtn5");
    EXPECT_EQ(printed(), before);
    EXPECT_EQ(MessageService::last().caption, QString::fromUtf8("提示信息"));
    EXPECT_EQ(MessageService::last().text, QString::fromUtf8("確定已完成列印？"));
    MessageService::pushAnswer(mrYes);
    click(f, "BitBtn5");
    EXPECT_EQ(printed(), (QStringList{"TQN1/1", "TQN1/2", "TQN1/3"}));
    // The board was reloaded: its rows show the mark.
    ASSERT_TRUE(locate("TQN1", 1));
    EXPECT_EQ(b()->tblshedule->FieldByName("prtwo")->AsInteger(), 1);

    // Nothing waits any more: no sheet and no message.
    Report::setRedirectFolder(out.path());
    MessageService::clear();
    click(f, "BitBtn4");
    Report::setRedirectFolder(QString());
    EXPECT_EQ(QDir(out.path()).entryList({"*.pdf"}).size(), 1);
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(KickOffTest, ApprovalSaveAndExport)
{
    Tfrmwl_pb* f = openView();
    ASSERT_TRUE(f);
    const char* yes = "此數頁已確認!";
    const char* no = "沒有權限確認數頁!";
    for (auto [right, message] : {std::pair{1, yes}, std::pair{0, no}}) {
        setRights("ADMIN", {{"r_qnqr", right}});
        click(f, "BitBtn2");
        EXPECT_EQ(MessageService::last().text, QString::fromUtf8(message));
    }
    // An edit in the view is the board's row, written by "Save".
    ASSERT_TRUE(locate("TQN1", 2));
    b()->tblshedule->Edit();
    b()->tblshedule->FieldByName("wl_jhp")->setValue(75);
    click(f, "BitBtn1");
    EXPECT_EQ(value("select wl_jhp from tblshedule where pline = 'TQN1' and seq = 2").toInt(), 75);

    QTemporaryDir out;
    const QString file = out.filePath("kickoff.xlsx");
    MessageService::pushText(file);
    click(f, "BitBtn13");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(file));
    QStringList cells;
    for (const XlsxReadCell& c : x.cells) cells << c.text;
    for (const char* s : {"Fty", "Items standby", "Sample approval", "TQN1", "CUS1P1"})
        EXPECT_TRUE(cells.contains(s) || cells.join('|').contains(s)) << s;
}

TEST_F(KickOffTest, CaptionsFollowTheInterfaceLanguage)
{
    const QString before = CurrentSession().interfaceLanguage;
    CurrentSession().interfaceLanguage = "Traditional Chinese";
    Tfrmwl_pb* f = openView();
    CurrentSession().interfaceLanguage = before;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->findChild<QAbstractButton*>("BitBtn2")->text(), QString::fromUtf8("數頁確認"));
    f->findChild<TsiLang*>("siLang1")->setLanguage("English");
    EXPECT_EQ(f->findChild<QAbstractButton*>("BitBtn2")->text(), "QN Approval");
    EXPECT_EQ(f->windowTitle(), "Items standby, sample approval & Prdn kick off command");
}

} // namespace qnside_tests
