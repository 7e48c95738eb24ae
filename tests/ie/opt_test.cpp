// The OPT form opened by the planning board: the class
// preselection, the toggle pair, and the operation-list print read back.
#include "tests/worksheet/boardline_fixture.h"

#include "ie/ieforms.h"
#include "ie/ieclass/Tfrmieclass.h"
#include "ie/opt/Tfrmscgxdy.h"
#include "ie/opt/Tfrmscgxly1.h"
#include "platform/report/report.h"
#include "platform/ui/radiogroup.h"
#include "tests/common/pdftext.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// One operation of a BOO version: the flags set to 1 are named, the others 0.
struct Op {
    int gxh;
    const char* zb;
    double sj, bzsj2, sjdj, sjdj2;
    const char* flag;
};

class OptTest : public BoardLineTest {
protected:
    void SetUp() override
    {
        BoardLineTest::SetUp();
        registerIeForms();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        // The versions below are read in storage order: they go in before the
        // demo rows go out, so no room freed by a deletion (the engine's
        // background collector frees it when it gets to it) can put version 12
        // ahead of version 11.
        // Version 11: classified; version 12: a second, unclassified version of the same style.
        version(11, "OPT-STY", "sl", "INCH", "GSD", 0.8512);
        version(12, "OPT-STY", "KB", "", "", 0.5);
        const Op ops[] = {
            {1, "A", 0.01, 0.012, 0.10, 0.12, "xz01"}, {2, "A", 0.02, 0.022, 0.20, 0.22, "xz01"},
            {3, "O", 0.04, 0.044, 0.40, 0.44, "xz01"}, {4, "B", 0.03, 0.033, 0.30, 0.33, "xz06"},
            {5, "B", 0.05, 0.055, 0.50, 0.55, "xz03"}, {6, "B", 0.07, 0.077, 0.70, 0.77, "xz04"},
            {7, "B", 0.09, 0.099, 0.90, 0.99, "xz41"}};
        for (const Op& o : ops)
            op(11, o);
        op(12, {1, "A", 0.5, 0.6, 1, 1.1, "xz07"});
        version(21, "OPT-UNC", "", "", "", 0);
        op(21, {1, "A", 0.25, 0.3, 1, 1.2, "xz07"});
        // Line-balance rows of the last version for class 2a: GSD and line balancing only.
        execMaker(QStringLiteral("insert into ie_lb (seq, vtype, opt, bsah, zrs, wsta, lb) values (12, '2a', 'GSD', 0.01234, 30, 32, 85.5)"));
        execMaker(QString::fromUtf16(u"insert into ie_lb (seq, vtype, opt, bsah, zrs, wsta, lb) values (12, '2a', '\u839E\uF43E', 0.0111, 28, 30, 88.25)"));
        execMaker(QStringLiteral("insert into ie_lb (seq, vtype, opt, bsah, zrs, wsta, lb) values (12, '2a', 'OTHER', 9, 9, 9, 9)"));
        for (const char* table : {"ie_zygx1", "ie_zygx", "ie_lb"})
            execMaker(QStringLiteral("delete from %1 where seq not in (11, 12, 21)").arg(QLatin1String(table)));
        ASSERT_NE(openBoard(), nullptr);
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        BoardLineTest::TearDown();
    }
    void version(int seq, const char* zd, const char* plant, const char* lenz, const char* xzr, double lsteff)
    {
        execMaker(QStringLiteral("insert into ie_zygx (seq, zd, kh, tplant, lenz, xzr, lsteff, zrs, yczs, sdz, srz) "
                                 "values (%1, '%2', 'Q%1', '%3', '%4', '%5', %6, 30, 32, 0, 0)")
                      .arg(seq).arg(QLatin1String(zd), QLatin1String(plant), QLatin1String(lenz), QLatin1String(xzr))
                      .arg(lsteff));
    }
    void op(int seq, const Op& o)
    {
        QStringList flags;
        for (const char* f : {"xz04", "xz01", "xz06", "xz03", "xz05", "xz30", "xz31", "xz40", "xz41", "xz07"})
            flags << (QLatin1String(f) == QLatin1String(o.flag) ? QStringLiteral("1") : QStringLiteral("0"));
        execMaker(QStringLiteral("insert into ie_zygx1 (seq, gxh, gxdh, zb, sj, bzsj2, sjdj, sjdj2, jscl, jscl1, "
                                 "xz04, xz01, xz06, xz03, xz05, xz30, xz31, xz40, xz41, xz07) "
                                 "values (%1, %2, 'OP%2', '%3', %4, %5, %6, %7, 50, 45, %8)")
                      .arg(seq).arg(o.gxh).arg(QLatin1String(o.zb)).arg(o.sj).arg(o.bzsj2).arg(o.sjdj).arg(o.sjdj2)
                      .arg(flags.join(QLatin1Char(','))));
    }
    // The board on the QN of `style`, the OPT form opened by the board's opener.
    Tfrmscgxdy* openOpt(const char* style)
    {
        run(QStringLiteral("update tblshedule set cstyle = :x1 where pline = 'TQN1' and seq = 2"), {QString::fromLatin1(style)});
        loadBoth("TQN1", 2);
        b()->DBGridEh1Columns20EditButtonClick();
        flush();
        EXPECT_TRUE(frmscgxdy);
        // The window manager activates a window it shows; offscreen nobody
        // does, and the board's cell editor would keep the focus.
        if (frmscgxdy) {
            QApplication::setActiveWindow(frmscgxdy.get());
            flush();
        }
        return frmscgxdy.get();
    }
    static void click(QWidget* f, const char* name)
    {
        auto* bt = f->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(bt) << name;
        bt->click();
        flush();
    }
    QString pdf()
    {
        const QStringList files = Report::redirectedFiles();
        return files.isEmpty() ? QString() : pdftext::raw(files.last());
    }
    QTemporaryDir pdfDir;
};

TEST_F(OptTest, PreselectionByTheBoardsStyle)
{
    const struct { const char* style; bool unclassified; int index; } cases[] = {
        {"OPT-STY", false, 0},   // class 1 present: the first in the order
        {"OPT-UNC", true, -1},   // only unclassified operations
        {"NO-IE", true, -1},     // no IE data at all
    };
    for (const auto& c : cases) {
        Tfrmscgxdy* f = openOpt(c.style);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->unclassified(), c.unclassified) << c.style;
        EXPECT_EQ(f->findChild<QCheckBox*>("xh2")->isChecked(), !c.unclassified) << c.style;
        EXPECT_EQ(f->classIndex(), c.index) << c.style;
        f->BitBtn2Click();   // hidden, kept
        flush();
        EXPECT_TRUE(frmscgxdy);
        EXPECT_FALSE(frmscgxdy->isVisible());
    }
    // The other opener of the board shows the same instance.
    Tfrmscgxdy* first = frmscgxdy.get();
    b()->cxView1TMUPropertiesButtonClick();
    flush();
    EXPECT_EQ(frmscgxdy.get(), first);
}

TEST_F(OptTest, TheTogglePair)
{
    Tfrmscgxdy* f = openOpt("OPT-STY");
    auto* xh1 = f->findChild<QCheckBox*>("xh1");
    auto* xh2 = f->findChild<QCheckBox*>("xh2");
    // box clicked, then: xh1, xh2, class index
    const struct { QCheckBox* box; bool xh1; bool xh2; int index; } steps[] = {
        {xh1, true, false, -1}, {xh1, false, true, 0}, {xh2, true, false, -1}, {xh2, false, true, 0}};
    for (const auto& s : steps) {
        QTest::mouseClick(s.box, Qt::LeftButton, {}, QPoint(5, s.box->height() / 2));
        flush();
        EXPECT_EQ(xh1->isChecked(), s.xh1);
        EXPECT_EQ(xh2->isChecked(), s.xh2);
        EXPECT_EQ(f->classIndex(), s.index);
    }
}

TEST_F(OptTest, PrintOfClass2aWithTotalsOtherClassesAndGrid)
{
    Tfrmscgxdy* f = openOpt("OPT-STY");
    f->findChild<RadioGroup*>("chk1")->setItemIndex(1);   // 2a
    click(f, "BitBtn1");
    const QString text = pdf();
    ASSERT_FALSE(text.isEmpty());
    pdftext::keepCopy(Report::redirectedFiles().last());
    // Page title and header totals of version 11 (2a: operations 1 to 3; line totals without out-work).
    EXPECT_TRUE(text.contains("---- Classified(Medium Clr/General Sz Dependent)")) << text.left(600).toStdString();
    for (const char* v : {"0.0700", "0.0780", "0.7000", "0.7800", "0.0300", "0.0340", "0.3000", "0.3400"})
        EXPECT_TRUE(text.contains(QLatin1String(v))) << v;
    // 2a shows 2b, 2c and 2d (none: zeros), over every operation and without out-work.
    EXPECT_TRUE(text.contains("Med Clr/Big Sz Dependent: 0.0300 / 0.0330"));
    EXPECT_TRUE(text.contains("Lig Clr/Gen Sz Dependent: 0.0500 / 0.0550"));
    EXPECT_TRUE(text.contains("Lig Clr/Big Sz Dependent: 0.0000 / 0.0000"));
    // Units, the ULB and the operations: in the class with figures, outside with zeros.
    EXPECT_TRUE(text.contains("85.12%"));
    EXPECT_TRUE(text.contains("1IN"));
    EXPECT_TRUE(text.contains("0.0100"));
    EXPECT_TRUE(text.contains("50.00"));
    EXPECT_TRUE(text.contains("0.00"));
    EXPECT_FALSE(text.contains("0.0900"));   // a 4b operation prints zeros under 2a
    // The summary grid of the last version: GSD and line-balancing columns, by tag.
    EXPECT_TRUE(text.contains("0.0123"));
    EXPECT_TRUE(text.contains("0.0111"));
    EXPECT_TRUE(text.contains("88.25"));
    EXPECT_FALSE(text.contains("9.0000"));   // a row with another tag is skipped
    // Two versions, two page groups.
    EXPECT_EQ(text.count(QStringLiteral("Boo & Spec Engineering")), 2);
    // The header ticks: "sl" counts as SL.
    Tfrmscgxly1* r = f->report;
    EXPECT_TRUE(r->ppReport1->Component<ReportCheckBox>("ckfty01")->Checked);
    EXPECT_TRUE(r->ppReport1->Component<ReportCheckBox>("mychk01")->Checked);
    EXPECT_TRUE(r->ppReport1->Component<ReportCheckBox>("myCb1")->Checked);
    EXPECT_TRUE(r->ppReport1->Component<ReportShape>("Shape5")->Visible);
    EXPECT_FALSE(r->ppReport1->Component<ReportShape>("Shape13")->Visible);
}

TEST_F(OptTest, UnclassifiedTotalsAndAStyleWithoutIeDataPrintsNothing)
{
    Tfrmscgxdy* f = openOpt("OPT-UNC");
    click(f, "BitBtn1");
    const QString text = pdf();
    EXPECT_TRUE(text.contains("---- Unclassified BOO"));
    EXPECT_TRUE(text.contains("0.2500"));
    EXPECT_TRUE(f->report->ppReport1->Component<ReportCheckBox>("myCb5")->Checked);
    for (const char* l : {"jb01", "jb02", "jb03"})
        EXPECT_TRUE(f->report->ppReport1->Component<ReportLabel>(l)->Caption.isEmpty()) << l;

    Report::clearRedirectedFiles();
    f->BitBtn2Click();
    f = openOpt("NO-IE");
    click(f, "BitBtn1");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(OptTest, IeClassFormFromTheBoardsPopup)
{
    run(QStringLiteral("update tblshedule set cstyle = 'CLS-STY' where pline = 'TQN1' and seq = 2"));
    run(QStringLiteral("insert into ppc_zygx_sz (cstyle, cls, psiz) values ('CLS-STY', '2A', '36')"));
    run(QStringLiteral("insert into ppc_zygx_sz (cstyle, cls, psiz) values ('CLS-STY', '2B', '38')"));
    run(QStringLiteral("insert into ppc_zygx_clr (cstyle, cls, acol) values ('CLS-STY', '2A', '01')"));
    loadBoth("TQN1", 2);
    b()->ClassbySize1Click();
    flush();
    ASSERT_TRUE(frmieclass);
    EXPECT_EQ(frmieclass->ClientDataSet1->RecordCount(), 1);
    EXPECT_EQ(frmieclass->ClientDataSet1->FieldByName("psiz")->AsString(), QStringLiteral("01"));
    frmieclass->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    flush();
    EXPECT_EQ(frmieclass->ClientDataSet1->RecordCount(), 2);
    // A style without size rows never opens it.
    frmieclass->BitBtn1Click();
    flush();
    run(QStringLiteral("update tblshedule set cstyle = 'NONE' where pline = 'TQN1' and seq = 2"));
    loadBoth("TQN1", 2);
    b()->ClassbySize1Click();
    flush();
    EXPECT_FALSE(frmieclass);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("There is no records for this style!"));
}

} // namespace
