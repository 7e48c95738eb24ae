// The turnkey vendor booking of a notice: a page per manifest with its mode
// boxes, cargo-ready date, port, manifest number and the shipper's blocks of
// the manifest's plant; lines by PO, the twelfth and later on a continuation
// page, the totals over every line.
#include "tests/common/pdftext.h"
#include "tests/delivery/kestofixture.h"

#include "delivery/booking/Tfrmkestorpt11.h"
#include "delivery/deliveryforms.h"
#include "delivery/hub/hub_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QTemporaryDir>

namespace kestobooking_tests {
using namespace kestotest;

// Prints the vendor booking of notice 1 to a PDF and checks the text read back from it, page by
// page. SetUp sends report output to a temporary folder and creates the notice; each test then
// adds manifests and their pack lines before calling print. That helper opens the form hidden,
// loads its query, and can also record the mode boxes, since a tick is read from the report's
// components and not from the page text.
class KestoBookingTest : public KestoTest {
protected:
    void SetUp() override
    {
        KestoTest::SetUp();
        registerDeliveryForms();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        notice(1, QStringLiteral("K-SA1"), QStringLiteral("SL"), QStringLiteral("2"));
    }
    void TearDown() override
    {
        // Forms go first, while the redirect and the database fixture they may still use are in
        // place. The folder itself is a member and outlives this method.
        UiTestUtil::closeAllForms();
        Report::setRedirectFolder(QString());
        KestoTest::TearDown();
    }
    // The notice is fixed at 1, the one SetUp creates, and date and port are the constants the
    // first test looks for. A null shpm is stored as no mode.
    void manifest(int seq1, const QString& voyn, const QString& plant, const QVariant& shpm)
    {
        run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, tplant, shpm, indt, lport) "
            "values (1, :x1, :x2, :x3, :x4, '2026-12-08', 'Port Alpha')",
            {seq1, voyn, plant, shpm});
    }
    void pack(int seq1, int dseq, const QString& po, int sqty, double box, double wght, double cbm, const QString& dest)
    {
        run("insert into tbl_kesto_pack (seq, seq1, dseq, custpo, cstyle, sqty, box, wght, cbm, dest) "
            "values (1, :x1, :x2, :x3, 'ST-9', :x4, :x5, :x6, :x7, :x8)",
            {seq1, dseq, po, sqty, box, wght, cbm, dest});
    }
    // Prints as the hub does; returns each page's text and each page's mode boxes.
    QStringList print(QStringList* modes = nullptr)
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        Tfrmkestorpt11* f = OpenForm(frmkestorpt11, o);
        // The rows must be loaded before Print, because the report is opened here without the hub
        // that would otherwise fill it.
        f->Query5->OpenWith(hub_sql::sql("vendorRows"), {1});
        f->ppReport1->Component<ReportLabel>(QStringLiteral("kesto001"))->Caption = QStringLiteral("Kesto #  K-SA1");
        if (modes)
        {
            ReportBand* h = f->ppReport1->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand1"));
            // This takes the place of the band's handler, so it calls the form's own one first;
            // otherwise the boxes would be read before they are set for this manifest. The
            // caller's list must live until Print is done.
            h->BeforePrint = [f, modes] {
                f->ppGroupHeaderBand1BeforePrint();
                // The report runs in two passes. Recording only in the second gives one entry per
                // printed header, in page order, such as "--X" when only chkAirCC is ticked.
                if (f->ppReport1->SecondPass()) {
                    QString m;
                    for (const char* n : {"chkOcean", "chkAirPP", "chkAirCC"})
                        m += f->ppReport1->Component<ReportCheckBox>(QLatin1String(n))->Checked ? QLatin1Char('X') : QLatin1Char('-');
                    *modes << m;
                }
            };
        }
        f->ppReport1->Print();
        pdftext::keepCopy(Report::redirectedFiles().last());
        return pdftext::pages(Report::redirectedFiles().last());
    }
    QTemporaryDir pdfDir;
};

TEST_F(KestoBookingTest, TwelveLinesGoOnAContinuationPageAndTotalsCoverAll)
{
    manifest(3, QStringLiteral("3"), QStringLiteral("SL"), QStringLiteral("Boat cc"));
    // Numbers are padded to two digits so that PO order as text equals line order, and PO-01
    // cannot be mistaken for part of PO-12.
    for (int i = 1; i <= 12; ++i)
        pack(3, i, QStringLiteral("PO-%1").arg(i, 2, 10, QLatin1Char('0')), 100, 10, 50.5, 1.25,
             i == 5 ? QString() : QStringLiteral("DC%1").arg(i));
    QStringList modes;
    const QStringList pages = print(&modes);
    ASSERT_EQ(pages.size(), 2);
    for (int i = 1; i <= 11; ++i)
        EXPECT_TRUE(pages[0].contains(QStringLiteral("PO-%1").arg(i, 2, 10, QLatin1Char('0')))) << i;
    // Eleven lines fill a page, so the twelfth is the smallest case that forces a second one.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("PO-12")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("PO-12")));
    // Manifest number "3" on manifest 3: in every line's cell.
    const QString first = pages[0].simplified();
    // Extracted text may space the cells unevenly, so all blanks are removed and a line becomes
    // one run: PO-01, ST-9, 100, EA, 10, 50.50, 1.25, manifest 3, DC1.
    const QString packed = QString(first).remove(QLatin1Char(' '));
    EXPECT_TRUE(packed.contains(QStringLiteral("PO-01ST-9100EA1050.501.253DC1"))) << first.toStdString();
    EXPECT_TRUE(packed.contains(QStringLiteral("PO-05ST-9100EA1050.501.253PO-06")))
        << "an empty destination leaves its cell empty";
    EXPECT_TRUE(first.contains(QStringLiteral("Manifest # 3")));
    EXPECT_TRUE(first.contains(QStringLiteral("Cargo Ready Date: 2026-12-08")));
    EXPECT_TRUE(first.contains(QStringLiteral("Port Alpha")));
    EXPECT_TRUE(first.contains(QStringLiteral("Merovan Garments / SL")));
    // Twelve lines of 100, 10, 50.5 and 1.25 give 1200, 120, 606.00 and 15.00, so the first page's
    // eleven lines are included.
    EXPECT_TRUE(pages[1].simplified().contains(QStringLiteral("TOTALS 1200 120 606.00 15.00"))) << pages[1].toStdString();
    // "Boat cc": Ocean only.
    ASSERT_GE(modes.size(), 1);
    EXPECT_EQ(modes[0], QStringLiteral("X--"));
}

TEST_F(KestoBookingTest, ModeBoxesManifestCellAndPlantBlocksPerManifest)
{
    struct Case { int seq1; const char* voyn; const char* plant; QVariant shpm; const char* mode; bool cell; const char* vendor; };
    // The line cell is expected where voyn is seq1 written as text, and stays empty for MF-2.
    // Modes match in any letter case, while a bare AIR and a null tick no box.
    const Case cases[] = {
        {1, "1", "SL", QStringLiteral("air CC"), "--X", true, "Merovan Garments / SL"},
        {2, "MF-2", "KB", QStringLiteral("Air pp"), "-X-", false, "Merovan Knit Co. / KB"},
        {4, "4", "GG", QStringLiteral("AIR"), "---", true, "Merovan / "},
        {5, "5", "SL", QVariant(QMetaType(QMetaType::QString)), "---", true, "Merovan Garments / SL"},
    };
    for (const Case& c : cases) {
        manifest(c.seq1, QLatin1String(c.voyn), QLatin1String(c.plant), c.shpm);
        pack(c.seq1, 1, QStringLiteral("PO-M%1").arg(c.seq1), 10, 1, 1, 1, QStringLiteral("DCX"));
    }
    QStringList modes;
    const QStringList pages = print(&modes);
    ASSERT_EQ(pages.size(), 4);
    // Both lists are indexed by case below, so each manifest must have given exactly one page and
    // one header.
    ASSERT_EQ(modes.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.seq1);
        const QString p = pages[i].simplified();
        EXPECT_EQ(modes[i], QLatin1String(c.mode));
        EXPECT_TRUE(p.contains(QStringLiteral("Manifest # ") + QLatin1String(c.voyn)));
        // Weight 1.00 and volume 1.00 come just before the manifest cell and DCX just after it, so
        // the joined text tells a filled cell from an empty one.
        EXPECT_EQ(QString(p).remove(QLatin1Char(' ')).contains(QStringLiteral("1.001.00%1DCX").arg(QLatin1String(c.voyn))),
                  c.cell)
            << p.toStdString();
        EXPECT_TRUE(p.contains(QLatin1String(c.vendor))) << p.toStdString();
    }
}

} // namespace kestobooking_tests
