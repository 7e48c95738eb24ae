// The request's printouts through "Report" and the report selection, the
// reasons and their choice, the project detail and the debit notes, read
// back from the PDF files the prints write.
#include "tests/airfreight/airfixture.h"
#include "tests/common/pdftext.h"

#include "delivery/airfreight/Tfrmairprjdtl.h"
#include "delivery/airfreight/Tfrmairreport.h"
#include "delivery/airfreight/Tfrmdebitnote.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>

namespace airprint_tests {
using namespace airtest;

// Adds to the request fixture what the printing tests need: a folder that receives the PDF files,
// another for signature pictures, packing lines for the manifest, and printRequest, which prints
// through the forms and returns the text. Tests store their rows first, then open the request
// form, and compare the texts and figures with values worked out by hand.
class AirPrint : public AirFormTest {
protected:
    void SetUp() override
    {
        AirFormTest::SetUp();
        // The redirect folder and its list of files are static and outlive a test, so each test
        // sets its own folder and starts with an empty list.
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        SiteSettings::instance().setValue(QStringLiteral("paths/signature"), sigDir.path());
        run("delete from tbl_kesto_pack");
        run("select count(*) from tbl_kesto_pack");
        run("update tbl_kesto_voyage_m set actdt = null, acttm = null where seq = 1");
    }
    void TearDown() override
    {
        // Dropped before the fixture goes, because pdfDir is deleted with it and the static
        // setting would keep naming a folder that no longer exists.
        Report::setRedirectFolder(QString());
        AirFormTest::TearDown();
    }
    void pack(int dseq, const char* prj, int t4, double box, double wght, double cbm)
    {
        // Seq 1 and seq1 1 tie the line to the manifest of the stored request. The fixed values
        // are what the tests look for in print: CX880 as it stands, and 16:45:00 as 16:45.
        run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, j2_job, cstyle, acol, custpo, t4qty, box, wght, cbm, "
            "shpm, vess, lport, dest, indt, intm) values (1, 1, :x1, :x2, 'W1', 'ST-1', '01', 'PO-7', :x3, :x4, :x5, "
            ":x6, 'AIR PP', 'CX880', 'HKG', 'LAX', '2026-12-09', '16:45:00')",
            {dseq, QString::fromLatin1(prj), t4, box, wght, cbm});
    }
    void picture(const char* user, const char* file)
    {
        // Matching on usr updates an existing user such as TUSER and inserts one that is not there
        // yet.
        run("update or insert into tbluser (usr, uimg) values (:x1, :x2) matching (usr)",
            {QString::fromLatin1(user), QString::fromLatin1(file)});
        QImage img(200, 60, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.drawLine(10, 50, 190, 10);
        // The painter must be finished before the image is saved.
        p.end();
        const QString path = QDir(sigDir.path()).filePath(QString::fromLatin1(file));
        // Saving an image does not create folders, so the one for a name like sub/tuser.png is
        // made here. The file then really exists, and its absence in print comes from the name and
        // not from a missing picture.
        QDir().mkpath(QFileInfo(path).absolutePath());
        img.save(path);
    }
    // "Report", then "Preview" of the report selection: the text of the PDF written.
    QString printRequest()
    {
        // Emptied first so that the last file in the list can only come from this print.
        Report::clearRedirectedFiles();
        press("BitBtn5");
        Tfrmairreport* sel = frmairreport.get();
        EXPECT_TRUE(sel);
        if (!sel)
            return QString();
        QTest::mouseClick(formCtl<QPushButton>(sel, "BitBtn1"), Qt::LeftButton);
        UiTestUtil::flushEvents();
        const QStringList files = Report::redirectedFiles();
        // Kept for images, which needs the file and not its text. It is empty when nothing was
        // written, and the caller then gets an empty text.
        lastPdf = files.isEmpty() ? QString() : files.last();
        // Runs of blanks and line breaks become single spaces, so a phrase is found even where the
        // page breaks it.
        return lastPdf.isEmpty() ? QString() : pdftext::text(lastPdf).simplified();
    }
    int images(const QString& pdf)
    {
        const QStringList l = pdftext::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Below its two heading lines, pdfimages lists one line per image. The lower bound turns
        // an empty output into 0 instead of -2.
        return std::max(0, int(l.size()) - 2);   // two heading lines
    }
    // Both folders and their files are removed with the fixture, so a PDF has to be read before
    // the test ends.
    QTemporaryDir pdfDir, sigDir;
    QString lastPdf;
};

// Must show: the layouts by detail lines, the stage description, approval lines, the signature picture.
TEST_F(AirPrint, RequestPrintsItsLayoutByDetailLines)
{
    pack(1, "P1", 300, 10, 100, 0);
    storeRequest(QStringLiteral("3.1.2"));
    // The number before each name in ulist picks its approval line: 1 prepared, 2 activated, 3
    // noticed. The debit note charges 50% of 12000, which must print as 6,000.00.
    run("update tbl_kesto_shmchgreason set actfrtrate = 25.5, ulist = '1-TUSER;2-ANN;3-A_VERY_LONG_USER_ID;', "
        "oa_signed = 'OAMGR', fty_signed = 'TUSER', debit_airfrtcost = 12000, debit_charge = 50, debit_vndr = 'SUPPLIER ONE', "
        "debit_no = 'DN-1', reasonmemo = 'Late fabric'");
    picture("OAMGR", "oamgr.png");
    picture("TUSER", "sub/tuser.png");   // a path, not a file name: not drawn
    openRequest();
    ASSERT_TRUE(r);
    // With the project line: layout 1, its charges after the user's other charge and sea deduction.
    run("execute procedure sp_kesto_genairdtl(1, 1, 25.5)");
    // The freight is 100 kg x 25.5 = 2550; with 300 added and 200 taken off, 2650. The sum is
    // written along with its parts, as this update does not pass through the form that works it
    // out.
    run("update tbl_kesto_airdtl set ocharge = 300, bcharge = 200, rcharge = 2650");
    const QString one = printRequest();
    std::cout << "layout 1: " << one.left(1600).toStdString() << "\n";
    struct Case { const char* text; bool present; };
    // The absent texts matter as much as the present ones. The trail has no step 5, so "Acted by:"
    // must be missing, and only the Chinese text of reason C may appear, not that of reason A. The
    // long user name must print uncut.
    const Case withLines[] = {
        {"Summary Report: -", true},
        {"Accepted to pay ttl frt cost", true},
        {"2,550.00", true},
        {"2,650.00", true},
        {"Prepared by: TUSER", true},
        {"Activated by: ANN", true},
        {"Noticed by: A_VERY_LONG_USER_ID", true},
        {"Acted by:", false},
        {"6,000.00", true},
        {"客戶要求空運", false},
        {"工廠延誤", true},
        {"Factory : SL", true},
        {"Page 1 of 1", true},
        {"16:45", true},
        {"Late fabric", true},
    };
    // EXPECT lets the loop go on after a miss, so one run reports each wrong text.
    for (const Case& c : withLines)
        EXPECT_EQ(one.contains(QString::fromUtf8(c.text)), c.present) << c.text;
    EXPECT_EQ(images(lastPdf), 1);   // the HK OA's picture; the Fty GM's name is a path, the HK GM has not signed
    // The rerun kept the adjustments.
    EXPECT_EQ(num("select count(*) from tbl_kesto_airdtl where ocharge = 300 and bcharge = 200"), 1);

    // Without shipped lines: layout 2 with the shipment, stage 2.0 "Active", no charge: 0.00.
    run("update tbl_kesto_pack set t4qty = 0, box = 0");
    // The detail row made for the first layout would otherwise still be there, although the
    // packing line now has no quantity or boxes.
    run("delete from tbl_kesto_airdtl");
    // Clearing rcode alone must remove the Chinese reason, though reasontype and rdesc stay in the
    // row. A null debit_charge must print as 0.00 and not as a blank.
    run("update tbl_kesto_shmchgreason set stagecode = '2.0', debit_charge = null, rcode = null");
    // The request row was changed behind the open form, so the form is opened anew to read it.
    reopen();
    const QString two = printRequest();
    std::cout << "layout 2: " << two.left(1200).toStdString() << "\n";
    const Case withoutLines[] = {
        {"Summary Report: -", false}, {"Active", true}, {"CX880", true}, {"Amount(HKD) 0.00", true},
        {"工廠延誤", false},             {"Prepared by: TUSER", true},
    };
    for (const Case& c : withoutLines)
        EXPECT_EQ(two.contains(QString::fromUtf8(c.text)), c.present) << c.text;
}

TEST_F(AirPrint, ApprovalLinesOfTheTrail)
{
    struct Case { const char* trail; const char* lines; };
    const Case cases[] = {
        {"", ""},
        {"1-ANN;", "Prepared by: ANN"},
        {"1-ANN;2-BOB;3-CY;", "Prepared by: ANN|Activated by: BOB|Noticed by: CY"},
        {"1-ANN;4-DON;5-EVE;", "Prepared by: ANN|Activated by: |Noticed by: |Confirmed by: DON|Acted by: EVE"},
        {"1-ANN;2-A_THIRTEEN_CH", "Prepared by: ANN|Activated by: A_THIRTEEN_CH"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApprovalLines(QString::fromLatin1(c.trail)).join(QLatin1Char('|')), QString::fromLatin1(c.lines))
            << c.trail;
}

TEST_F(AirPrint, SummaryChoicePrintsNothing)
{
    pack(1, "P1", 300, 10, 100, 0);
    storeRequest(QStringLiteral("2.0"));
    openRequest();
    ASSERT_TRUE(r);
    press("BitBtn5");
    Tfrmairreport* sel = frmairreport.get();
    ASSERT_TRUE(sel);
    // The group starts enabled, is disabled by xh1 and enabled again by xh2. As xh2 is clicked
    // last, the preview below runs with that choice, while printRequest leaves the selection as it
    // opened.
    EXPECT_TRUE(sel->GroupBox1->isEnabled());
    QTest::mouseClick(sel->xh1, Qt::LeftButton);
    EXPECT_FALSE(sel->GroupBox1->isEnabled());
    QTest::mouseClick(sel->xh2, Qt::LeftButton);
    EXPECT_TRUE(sel->GroupBox1->isEnabled());
    // Cleared just before the click, so the empty list speaks for this preview alone.
    Report::clearRedirectedFiles();
    QTest::mouseClick(formCtl<QPushButton>(sel, "BitBtn1"), Qt::LeftButton);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

TEST_F(AirPrint, ReasonsKeysAndChoice)
{
    storeRequest(QStringLiteral("2.0"));
    // The whole 100 starts on Other in both rows, so the checks after the choice pass only if the
    // shares were really moved.
    run("update tbl_kesto_shmchgreason set per_headoffice = 0, per_factory = 0, per_buyer = 0, per_supplier = 0, "
        "per_other = 100, per_headoffice_conf = 0, per_factory_conf = 0, per_buyer_conf = 0, per_supplier_conf = 0, "
        "per_other_conf = 100");
    // Leaves a gap in the keys. The next key must be the highest plus one, 7+1 = 8, and not the
    // number of reasons plus one, which would be 4.
    run("update tbl_kesto_shmchg_reason set reasontype = 7 where reasontype = 3");
    openRequest();
    ASSERT_TRUE(r);
    press("SpeedButton1");
    Tfrmairreason* f = frmairreason.get();
    ASSERT_TRUE(f);
    QApplication::setActiveWindow(f);
    // With reasons 1, 2 and 7 the next is 8; a quote in a text is kept.
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(f->Query1->FieldByName("REASONTYPE")->AsInteger(), 8);
    f->Query1->FieldByName("RCODE")->setValue(QStringLiteral("D"));
    f->Query1->FieldByName("RDESC1")->setValue(QStringLiteral("Buyer's late sample"));
    f->Query1->FieldByName("RDESC")->setValue(QStringLiteral("樣品延遲"));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    // Read back from the table, since the dataset would show the text even if the save had failed.
    EXPECT_EQ(value("select rdesc1 from tbl_kesto_shmchg_reason where reasontype = 8").toString(),
              QStringLiteral("Buyer's late sample"));
    // Choosing reason A: the customer carries 100 and Other 0 in both rows.
    ASSERT_TRUE(f->Query1->Locate(QStringLiteral("RCODE"), QStringLiteral("A")));
    // Takes the row Locate has just made current; without that step the newly added reason D could
    // be chosen instead.
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn4"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    // Checked in the form's own dataset, as the request has not been saved here. RDESC receives
    // the English text, which the reason table keeps in RDESC1.
    EXPECT_EQ(r->Query1->FieldByName("RCODE")->AsString(), QStringLiteral("A"));
    EXPECT_EQ(r->Query1->FieldByName("REASONTYPE")->AsInteger(), 1);
    EXPECT_EQ(r->Query1->FieldByName("RDESC")->AsString(), QStringLiteral("Customer changed the ship mode"));
    EXPECT_EQ(r->Query1->FieldByName("PER_BUYER")->AsFloat(), 100.0);
    EXPECT_EQ(r->Query1->FieldByName("PER_OTHER")->AsFloat(), 0.0);
    EXPECT_EQ(r->Query1->FieldByName("PER_OTHER_CONF")->AsFloat(), 0.0);
    // The request form closed: "Choose" does nothing.
    r->Close();
    UiTestUtil::flushEvents();
    // Makes sure a request form waiting for deletion is really gone before the button is pressed
    // again. From here on r must not be used, while the reason form f is still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MessageService::clear();
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn4"), Qt::LeftButton);
    EXPECT_EQ(MessageService::texts(), QStringList());
    // The printed list.
    Report::clearRedirectedFiles();
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn5"), Qt::LeftButton);
    ASSERT_FALSE(Report::redirectedFiles().isEmpty());
    // Not simplified, unlike the other prints, so the title and the reason must each come out
    // unbroken on one line.
    const QString list = pdftext::text(Report::redirectedFiles().last());
    EXPECT_TRUE(list.contains(QStringLiteral("Reason Code and Explanation for Air-freight Request Form")));
    EXPECT_TRUE(list.contains(QStringLiteral("Buyer's late sample")));
}

TEST_F(AirPrint, ProjectDetailAdjustmentsAreStored)
{
    pack(1, "P1", 300, 10, 100, 0);
    pack(2, "P2", 100, 4, 20, 0.6);
    storeRequest(QStringLiteral("2.0"));
    run("update tbl_kesto_shmchgreason set actfrtrate = 25.5");
    openRequest();
    ASSERT_TRUE(r);
    press("BitBtn4");
    Tfrmairprjdtl* d = frmairprjdtl.get();
    ASSERT_TRUE(d);
    // One row for each packed project, P1 and P2. The steps below change P1 only.
    ASSERT_EQ(d->Query1->RecordCount(), 2);
    ASSERT_TRUE(d->Query1->Locate(QStringLiteral("J_NO"), QStringLiteral("P1")));
    struct Step { const char* field; QVariant v; double rcharge; };
    // The steps build on each other, at 25.5 per kg. 100 kg give 2550, and 300 added makes 2850;
    // 200 off makes 2650; a null deduction counts as 0 and brings back 2850. With 120 kg the
    // freight is 3060, plus 300 is 3360.
    const Step steps[] = {{"OCHARGE", 300, 2850}, {"BCHARGE", 200, 2650}, {"BCHARGE", QVariant(), 2850},
                          {"VWGHT1", 120, 3360}};
    for (const Step& s : steps) {
        d->Query1->Edit();
        d->Query1->FieldByName(QString::fromLatin1(s.field))->setValue(s.v);
        // Read straight after the field is set and before any save, so the charge must follow each
        // change at once. The tolerance is half a cent.
        EXPECT_NEAR(d->Query1->FieldByName("RCHARGE")->AsFloat(), s.rcharge, 0.005) << s.field;
    }
    d->Query1->FieldByName("VNDR")->setValue(QVariant());
    QTest::mouseClick(formCtl<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    EXPECT_NEAR(value("select rcharge from tbl_kesto_airdtl where j_no = 'P1'").toDouble(), 3360, 0.005);
    EXPECT_EQ(value("select vndr from tbl_kesto_airdtl where j_no = 'P1'").toString(), QString());
    // A null would also read as an empty text in the check above. This one tells them apart: a
    // cleared VNDR must be stored as an empty string and not as null.
    EXPECT_FALSE(value("select vndr from tbl_kesto_airdtl where j_no = 'P1'").isNull());
}

// Must show: a debit-note PDF.
TEST_F(AirPrint, DebitNotesPrintWithTheAmountInWords)
{
    pack(1, "P1", 300, 10, 100, 0);
    // P2 has a quantity but no boxes. The expected texts leave it out of the first note, which
    // shows 300 pieces, and count it in the second, 300+50 = 350.
    pack(2, "P2", 50, 0, 5, 0);
    storeRequest(QStringLiteral("4.0"));
    run("insert into tbl_erpvndr (vndr, addr) values ('FABRIC MILL LTD', '12 Mill Road, Dongguan')");
    // The first note comes to 12000 x 50% = 6000 and the second to 1000 x 12.5% = 125. The
    // currency is null, and the notes are still expected to show HK$.
    run("update tbl_kesto_shmchgreason set debit_no = 'DN-001', debit_airfrtcost = 12000, debit_charge = 50, "
        "mawb = '160-555', currency = null, debit_no1 = 'DN-002', debit_airfrtcost1 = 1000, debit_charge1 = 12.5");
    openRequest();
    ASSERT_TRUE(r);
    press("BitBtn3");
    Tfrmdebitnote* d = frmdebitnote.get();
    ASSERT_TRUE(d);
    QApplication::setActiveWindow(d);
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("6000.00"));
    // Prior on the first note does nothing; Zoda shows the second and recomputes.
    QTest::mouseClick(formCtl<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    // Shows that the press left the first note in place; the next button must then switch to the
    // second.
    EXPECT_TRUE(d->showsFirstNote());
    QTest::mouseClick(formCtl<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
    EXPECT_FALSE(d->showsFirstNote());
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("125.00"));
    // The supplier goes into the second note only.
    QTest::mouseClick(formCtl<QToolButton>(d, "SpeedButton1"), Qt::LeftButton);
    ASSERT_TRUE(frmsupsel.get());
    // The supplier table was emptied in SetUp and holds one row now, so no row has to be looked
    // for before choosing.
    QTest::mouseClick(formCtl<QPushButton>(frmsupsel.get(), "BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(r->Query1->FieldByName("DEBIT_VNDR1")->AsString(), QStringLiteral("FABRIC MILL LTD"));
    // Null because storeRequest does not fill this field, so a supplier written to the wrong note
    // would show here.
    EXPECT_TRUE(r->Query1->FieldByName("DEBIT_VNDR")->IsNull());
    QTest::mouseClick(formCtl<QPushButton>(d, "BitBtn3"), Qt::LeftButton);
    // After the save, the second note's debit_messrs1 must hold the address from the supplier's
    // row, though nobody typed it.
    EXPECT_EQ(stored("debit_messrs1").toString(), QStringLiteral("12 Mill Road, Dongguan"));
    // Preview: the first note, then the second.
    Report::clearRedirectedFiles();
    QTest::mouseClick(formCtl<QPushButton>(d, "BitBtn4"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    const QStringList files = Report::redirectedFiles();
    // ASSERT and not EXPECT, because both files are taken by index below.
    ASSERT_EQ(files.size(), 2);
    pdftext::keepCopy(files[0]);
    const QString first = pdftext::text(files[0]).simplified();
    const QString second = pdftext::text(files[1]).simplified();
    std::cout << "debit note 1: " << first.toStdString() << "\n";
    std::cout << "debit note 2: " << second.toStdString() << "\n";
    struct Case { const QString* pdf; const char* text; bool present; };
    // Each case points to the note it checks, so one table covers both. The box showed 6000.00,
    // while the print has a thousands separator, and the amount in words ends with three
    // asterisks.
    const Case cases[] = {
        {&first, "DEBIT NOTE", true},
        {&first, "DN-001", true},
        {&first, "HK$ 12,000.00", true},
        {&first, "50.00%", true},
        {&first, "HK$ 6,000.00", true},
        {&first, "SAY TOTAL VALUE HK$ SIX THOUSAND***", true},
        {&first, "Project#: P1 ", true},
        {&first, "P2", false},
        {&first, "Actual Shipped Qty: 300", true},
        {&first, "160-555", true},
        {&second, "DN-002", true},
        {&second, "HK$ 125.00", true},
        {&second, "SAY TOTAL VALUE HK$ ONE HUNDRED TWENTY FIVE***", true},
        {&second, "P1 / P2", true},
        {&second, "Actual Shipped Qty: 350", true},
        {&second, "FABRIC MILL LTD", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pdf->contains(QString::fromUtf8(c.text)), c.present) << c.text;
}

} // namespace airprint_tests
