// Printing behaviour around the engine: label state between prints, band sets
// switched per row, label grids filled by code, narrow fonts, PDF batches
// under stamped names, modal previews and the printer choice.
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "tests/report/pdfread.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportOutputTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString pdf(const QString& name) const { return tmp.filePath(name); }
    void TearDown() override
    {
        Report::setModalPreviewHandler(nullptr);
        Report::setPrintDialogHandler(nullptr);
        Report::setCancelDialogHandler(nullptr);
    }
    // Prints r to `name`, expects no word printed over another and returns
    // the words as placed.
    QList<pdfread::Word> wordsWithoutOverprints(Report& r, const QString& name) const
    {
        EXPECT_TRUE(r.PrintToPdf(pdf(name)));
        pdfread::keepCopy(pdf(name));
        EXPECT_EQ(pdfread::overprints(pdf(name)), QStringList());
        return pdfread::words(pdf(name));
    }
    // The first word of that text, or one on page -1.
    static pdfread::Word wordAt(const QList<pdfread::Word>& w, const QString& text)
    {
        for (const pdfread::Word& x : w)
            if (x.text == text) return x;
        return pdfread::Word{-1, 0, 0, 0, 0, text};
    }
    static bool anyVisibleWindow()
    {
        const auto ws = QApplication::topLevelWidgets();
        return std::any_of(ws.begin(), ws.end(), [](QWidget* w) { return w->isVisible(); });
    }
};

TEST_F(ReportOutputTest, LabelNotSetByAHandlerKeepsTheCaptionOfThePreviousPrint)
{
    Report r(nullptr, "ppReport1");
    auto* title = r.Title()->addLabel("ppLabel1", "designed", 0, 0, 60, 5);
    auto* plant = r.Title()->addLabel("ppLabel2", "PLANT ?", 0, 6, 60, 5);
    r.Title()->Height = 12;
    QString next;
    r.Title()->BeforePrint = [&] {
        if (!next.isEmpty()) title->Caption = next;   // set only when the caller has something
    };
    const QStringList runs = {"", "Line list SL", "", "Line list KB"};
    QStringList printed;
    for (int i = 0; i < runs.size(); ++i) {
        next = runs[i];
        if (i == 1) plant->Caption = "PLANT SL";
        ASSERT_TRUE(r.PrintToPdf(pdf("l.pdf")));
        printed << pdfread::simpleLines(pdfread::text(pdf("l.pdf"))).join(" | ");
    }
    EXPECT_EQ(printed, (QStringList{"designed | PLANT ?", "Line list SL | PLANT SL", "Line list SL | PLANT SL",
                                    "Line list KB | PLANT SL"}));
}

TEST_F(ReportOutputTest, AlternativeBandSetsSwitchedPerRow)
{
    Report r(nullptr, "ppReport1");
    auto* p = new MemoryPipeline(&r, "ppDBPipeline1");
    p->setFields({"grp", "kind", "name", "qty"});
    p->addRow({"G1", "slot", "QN01", 10});
    p->addRow({"G1", "slot", "QN02", 20});
    p->addRow({"G2", "colour", "RED", 5});
    p->addRow({"G2", "colour", "BLUE", 7});
    r.setPipeline(p);
    // Two group bands on the same key: slot heading or colour heading.
    ReportGroup* g1 = r.addGroup("ppGroup1", "grp");
    g1->Header()->Height = 5;
    g1->Header()->addLabel("ppLabel1", "SLOT HEADING", 0, 0, 60, 5);
    ReportGroup* g2 = r.addGroup("ppGroup2", "grp");
    g2->Header()->Height = 5;
    g2->Header()->addLabel("ppLabel2", "COLOUR HEADING", 0, 0, 60, 5);
    auto slotMode = [&] { return p->Value("kind").toString() == "slot"; };
    g1->Header()->BeforePrint = [&] { g1->Header()->Visible = slotMode(); };
    g2->Header()->BeforePrint = [&] { g2->Header()->Visible = !slotMode(); };
    // One detail band with two component sets.
    r.Detail()->Height = 5;
    auto* slotName = r.Detail()->addDBText("ppDBText1", "name", 0, 0, 20, 5);
    auto* slotQty = r.Detail()->addDBText("ppDBText2", "qty", 25, 0, 20, 5, "0.0");
    auto* colName = r.Detail()->addDBText("ppDBText3", "name", 60, 0, 20, 5);
    auto* colMark = r.Detail()->addLabel("ppLabel3", "colour", 85, 0, 20, 5);
    r.Detail()->BeforePrint = [&] {
        const bool slot = slotMode();
        slotName->Visible = slotQty->Visible = slot;
        colName->Visible = colMark->Visible = !slot;
    };
    ASSERT_TRUE(r.PrintToPdf(pdf("alt.pdf")));
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(pdf("alt.pdf"))),
              (QStringList{"SLOT HEADING", "QN01 10.0", "QN02 20.0", "COLOUR HEADING", "RED colour", "BLUE colour"}));
}

TEST_F(ReportOutputTest, LabelGridFilledByCodeWithHeadingsFromData)
{
    // A hand-made cross-tab: 11 rows of 9 labels, Label1 .. Label99.
    Report r(nullptr, "ppReport1");
    r.Orientation = QPageLayout::Landscape;
    r.Title()->Height = 60;
    for (int i = 0; i < 99; ++i)
        r.Title()->addLabel(QStringLiteral("Label%1").arg(i + 1), QString(), 5 + (i % 9) * 28, (i / 9) * 5, 26, 5)
            ->Alignment = TextAlign::Right;
    auto* data = new MemoryPipeline(&r, "ppDBPipeline1");
    data->setFields({"wk", "line", "qty"});
    const QStringList weeks = {"W49", "W50", "W51", "W52", "W53", "W01", "W02", "W03", "W04"};
    for (int w = 0; w < 9; ++w)
        for (int l = 1; l <= 10; ++l) data->addRow({weeks[w], QStringLiteral("T%1").arg(l, 3, 10, QLatin1Char('0')), w * 100 + l});
    r.Title()->BeforePrint = [&] {
        for (int row = 0; row < data->RecordCount(); ++row) {
            data->MoveTo(row);
            const int w = row / 10, l = row % 10;
            if (l == 0) r.Component<ReportLabel>(QStringLiteral("Label%1").arg(w + 1))->Caption = data->Value("wk").toString();
            r.Component<ReportLabel>(QStringLiteral("Label%1").arg((l + 1) * 9 + w + 1))->Caption =
                FormatFloat("#,0", data->Value("qty").toDouble());
        }
    };
    ASSERT_TRUE(r.PrintToPdf(pdf("grid.pdf")));
    const QStringList lines = pdfread::simpleLines(pdfread::text(pdf("grid.pdf")));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], weeks.join(' '));
    for (int l = 1; l <= 10; ++l) {
        QStringList cells;
        for (int w = 0; w < 9; ++w) cells << FormatFloat("#,0", w * 100 + l);
        EXPECT_EQ(lines[l], cells.join(' ')) << l;
    }
}

// Texts repeated row after row in two fonts, left, centred and right in their
// boxes: every copy at its box's edge or centre, in its own face.
TEST_F(ReportOutputTest, RepeatedTextsKeepTheirPlaceInTheirBoxes)
{
    Report r(nullptr, "ppReport1");
    auto* p = new MemoryPipeline(&r, "ppDBPipeline1");
    p->setFields({"qty"});
    for (int i = 0; i < 40; ++i) p->addRow({i % 2 ? 12.5 : 7.25});
    r.setPipeline(p);
    r.Detail()->Height = 5;
    r.Detail()->addLabel("ppLabel1", "LEFTCELL", 10, 0, 40, 5);
    auto* mid = r.Detail()->addLabel("ppLabel2", "MIDCELL", 60, 0, 40, 5);
    mid->Alignment = TextAlign::Center;
    mid->Font.setBold(true);
    auto* qty = r.Detail()->addDBText("ppDBText1", "qty", 110, 0, 40, 5, "#,0.00");
    qty->Alignment = TextAlign::Right;
    auto* tail = r.Detail()->addLabel("ppLabel3", "R1 ", 155, 0, 20, 5);   // a trailing blank, right-aligned
    tail->Alignment = TextAlign::Right;
    ASSERT_TRUE(r.PrintToPdf(pdf("aligned.pdf")));

    const QString bbox = pdfread::run("pdftotext", {"-bbox", pdf("aligned.pdf"), "-"});
    const QRegularExpression re(
        QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]+)<"));
    const double pt = 72 / 25.4, margin = r.MarginLeft;
    QMap<QString, QList<QPair<double, double>>> words;
    for (auto it = re.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        words[m.captured(3)] << qMakePair(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    ASSERT_EQ(words.value("LEFTCELL").size(), 40);
    ASSERT_EQ(words.value("MIDCELL").size(), 40);
    ASSERT_EQ(words.value("12.50").size() + words.value("7.25").size(), 40);
    ASSERT_EQ(words.value("R1").size(), 40);
    for (const auto& w : words.value("LEFTCELL")) EXPECT_NEAR(w.first, (margin + 10) * pt, 0.6);
    for (const auto& w : words.value("MIDCELL")) EXPECT_NEAR((w.first + w.second) / 2, (margin + 80) * pt, 0.6);
    for (const QString n : {"12.50", "7.25"})
        for (const auto& w : words.value(n)) EXPECT_NEAR(w.second, (margin + 150) * pt, 0.6) << n.toStdString();
    // drawText lines a right-aligned text up by its advance, trailing blank included.
    for (const auto& w : words.value("R1")) EXPECT_LT(w.second, (margin + 175) * pt - 0.5);
    // The bold heading keeps its own face.
    const QString fonts = pdfread::run("pdffonts", {pdf("aligned.pdf")});
    EXPECT_TRUE(fonts.contains("Bold")) << fonts.toStdString();
}

TEST_F(ReportOutputTest, ArialNarrowPrintsInAMetricCompatibleNarrowFont)
{
    Report r(nullptr, "ppReport1");
    r.Title()->Height = 20;
    auto* narrow = r.Title()->addLabel("ppLabel1", "NARROWSAMPLE", 0, 0, 80, 5);
    narrow->Font = QFont("Arial Narrow");
    narrow->Font.setPointSizeF(6);
    auto* regular = r.Title()->addLabel("ppLabel2", "REGULARSAMPLE", 0, 10, 80, 5);
    regular->Font = QFont("Arial");
    regular->Font.setPointSizeF(6);
    ASSERT_TRUE(r.PrintToPdf(pdf("narrow.pdf")));
    const QString fonts = pdfread::run("pdffonts", {pdf("narrow.pdf")});
    EXPECT_TRUE(fonts.contains(QRegularExpression("(Liberation|Nimbus)Sans(-?)Narrow"))) << fonts.toStdString();

    // The same letters are about 82 % as wide as in the regular face.
    const QString bbox = pdfread::run("pdftotext", {"-bbox", pdf("narrow.pdf"), "-"});
    auto width = [&](const QString& word) {
        const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>%1<").arg(word));
        const auto m = re.match(bbox);
        return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0.0;
    };
    const double wn = width("NARROWSAMPLE") / 12.0, wr = width("REGULARSAMPLE") / 13.0;
    ASSERT_GT(wr, 0);
    EXPECT_NEAR(wn / wr, 0.82, 0.06);
}

TEST_F(ReportOutputTest, TraditionalChineseFacesOfTheLayoutsPrintInTheTraditionalCjkFont)
{
    Report r(nullptr, "ppReport1");
    r.Title()->Height = 20;
    auto* a = r.Title()->addLabel("ppLabel1", QString::fromUtf8("生產線產能"), 0, 0, 80, 6);
    a->Font = QFont(QString::fromUtf8("新細明體"));
    auto* b = r.Title()->addLabel("ppLabel2", QString::fromUtf8("達成率"), 0, 8, 80, 6);
    b->Font = QFont("@Arial Unicode MS");
    ASSERT_TRUE(r.PrintToPdf(pdf("cjk.pdf")));
    const QString t = pdfread::text(pdf("cjk.pdf"));
    EXPECT_TRUE(t.contains(QString::fromUtf8("生產線產能"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("達成率"))) << t.toStdString();
    const QString fonts = pdfread::run("pdffonts", {pdf("cjk.pdf")});
    EXPECT_TRUE(fonts.contains("CJKtc") || fonts.contains("CJK TC")) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains("CJKjp") || fonts.contains("CJKsc")) << fonts.toStdString();
}

TEST_F(ReportOutputTest, PdfBatchWrittenWithoutDialogsUnderStampedNames)
{
    MessageService::clear();
    Report r(nullptr, "ppReport1");
    auto* title = r.Title()->addLabel("ppLabel1", QString(), 0, 0, 80, 5);
    r.DeviceType = ReportDevice::PdfFile;
    r.ShowPrintDialog = true;
    r.ModalPreview = true;
    const QDateTime stamp(QDate(2026, 12, 14), QTime(7, 5, 9));
    QStringList files;
    int k = 0;
    for (const QString& ws : QStringList{"SL", "KB", "CL"}) {
        title->Caption = "Workshop " + ws;
        // "c:\A" + "mmddhhnnss" and "workshop_yyyyMMdd.pdf", in our temporary folder
        r.PdfFileName = k % 2 == 0 ? tmp.filePath("A" + FormatDateTime("mmddhhnnss", stamp.addSecs(k)) + ".pdf")
                                   : tmp.filePath(ws + "_" + FormatDateTime("yyyyMMdd", stamp.addDays(k)) + ".pdf");
        r.Print();
        files << QFileInfo(r.PdfFileName).fileName();
        EXPECT_EQ(pdfread::simpleLines(pdfread::text(r.PdfFileName)), QStringList{"Workshop " + ws});
        ++k;
    }
    EXPECT_EQ(files, (QStringList{"A1214070509.pdf", "KB_20261215.pdf", "A1214070511.pdf"}));
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_FALSE(anyVisibleWindow());
    EXPECT_EQ(r.Preview(), nullptr);
    // An unwritable name is an error, not a silent success.
    r.PdfFileName = "/nonexistent-dir/A1214070509.pdf";
    EXPECT_THROW(r.Print(), DataError);
}

TEST_F(ReportOutputTest, ChainedModalPreviewsEachWaitForTheirClose)
{
    QStringList events;
    Report::setModalPreviewHandler([&](ReportPreviewForm& f) {
        events << "open " + f.windowTitle() + QStringLiteral(" pages %1").arg(f.PageCount());
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_DOUBLE_EQ(f.ZoomPercent(), 100.0);
    });
    Report r1(nullptr, "ppReport1");
    r1.DocumentTitle = "first";
    r1.Title()->addLabel("ppLabel1", "one", 0, 0, 40, 5);
    Report r2(nullptr, "ppReport2");
    r2.DocumentTitle = "second";
    r2.Title()->addLabel("ppLabel1", "two", 0, 0, 40, 5);
    auto after = [&](Report& r) {
        events << QStringLiteral("returned %1 preview %2").arg(r.DocumentTitle).arg(r.Preview() ? "open" : "closed");
    };
    r1.Print();
    after(r1);
    r2.Print();
    after(r2);
    EXPECT_EQ(events, (QStringList{"open first pages 1", "returned first preview closed", "open second pages 1",
                                   "returned second preview closed"}));
    EXPECT_FALSE(anyVisibleWindow());

    // A non-modal preview stays open after Print returns.
    r1.ModalPreview = false;
    r1.Print();
    ASSERT_NE(r1.Preview(), nullptr);
    EXPECT_TRUE(r1.Preview()->isVisible());
    EXPECT_EQ(events.size(), 4);
    r1.Preview()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ReportOutputTest, PrinterChoiceWithPrintDialogOnOrOff)
{
    int asked = 0;
    bool accept = false;
    Report::setPrintDialogHandler([&](QPrinter& printer) {
        ++asked;
        EXPECT_FALSE(printer.outputFileName().isEmpty());
        return accept;
    });
    Report r(nullptr, "ppReport1");
    r.Title()->addLabel("ppLabel1", "to the printer", 0, 0, 60, 5);
    r.DeviceType = ReportDevice::Printer;

    struct Case { bool dialog; bool accept; const char* file; int asked; bool written; };
    const Case cases[] = {
        {false, false, "nodialog.pdf", 0, true},   // straight to the printer
        {true, false, "cancelled.pdf", 1, false},  // the user cancels the dialog
        {true, true, "accepted.pdf", 2, true},
    };
    for (const Case& c : cases) {
        r.ShowPrintDialog = c.dialog;
        r.PrinterOutputFile = pdf(c.file);
        accept = c.accept;
        r.Print();
        EXPECT_EQ(asked, c.asked) << c.file;
        EXPECT_EQ(QFile::exists(pdf(c.file)), c.written) << c.file;
        if (c.written) { EXPECT_TRUE(pdfread::text(pdf(c.file)).contains("to the printer")) << c.file; }
    }

    // From the preview: the print dialog chooses printing to a file.
    Report::setPrintDialogHandler([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf("frompreview.pdf"));
        return true;
    });
    r.DeviceType = ReportDevice::Screen;
    r.ModalPreview = false;
    r.Print();
    ASSERT_NE(r.Preview(), nullptr);
    r.Preview()->PrintWithDialog();
    EXPECT_TRUE(pdfread::text(pdf("frompreview.pdf")).contains("to the printer"));
    r.Preview()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ReportOutputTest, CancelBoxWhilePrintingOnOrOff)
{
    Report r(nullptr, "ppReport1");
    auto* p = new MemoryPipeline(&r, "ppDBPipeline1");
    p->setFields({"name"});
    for (int i = 1; i <= 150; ++i) p->addRow({QStringLiteral("row %1").arg(i, 3, 10, QLatin1Char('0'))});
    r.setPipeline(p);
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText1", "name", 0, 0, 40, 5);
    r.DeviceType = ReportDevice::Printer;
    r.ShowPrintDialog = false;
    QList<int> shown;
    Report::setCancelDialogHandler([&](int page) {
        shown << page;
        return page < 2;   // Cancel once the second page is sent
    });
    r.ShowCancelDialog = false;
    r.PrinterOutputFile = pdf("all.pdf");
    r.Print();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(pdfread::pages(pdf("all.pdf")).size(), 3);

    r.ShowCancelDialog = true;
    r.PrinterOutputFile = pdf("cancelled.pdf");
    r.Print();
    EXPECT_EQ(shown, (QList<int>{1, 2}));   // nothing sent after the Cancel
    EXPECT_FALSE(QFile::exists(pdf("cancelled.pdf")) && pdfread::text(pdf("cancelled.pdf")).contains("row 150"));
}

// A label with line breaks prints every line, at any height it was given.
TEST_F(ReportOutputTest, LabelWithLineBreaksPrintsEveryLine)
{
    Report r(nullptr, "ppReport1");
    r.Header()->addLabel("ppLabel1", "Project \n Code ", 10, 0, 20, 4);
    r.Header()->addLabel("ppLabel2", "Start\nphase\nsetting", 60, 0, 20, 4);
    r.Header()->Height = 20;
    ASSERT_TRUE(r.PrintToPdf(pdf("l.pdf")));
    const QStringList l = pdfread::simpleLines(pdfread::text(pdf("l.pdf")));
    EXPECT_EQ(l, (QStringList{"Project Start", "Code phase", "setting"}));
}

// The report's caption names the PDF document: the title set by code, else
// the largest labels on the first line of the title or page header.
TEST_F(ReportOutputTest, CaptionNamesThePdf)
{
    struct Case { const char* title; std::vector<std::tuple<const char*, double, double, double>> labels; const char* caption; };
    const Case cases[] = {
        {"", {}, "ppReport1"},
        {"", {{"Printed On", 150, 0, 8}, {"Line Profile Summary", 60, 0, 16}, {" - All", 140, 0.5, 16}}, "Line Profile Summary - All"},
        {"", {{"Factory Profile  ", 0, 0, 16}, {"Page", 150, 0, 8}, {"Stationed", 0, 10, 16}}, "Factory Profile"},
        {"Daily Report", {{"Factory Profile", 0, 0, 16}}, "Daily Report"},
    };
    for (const Case& c : cases) {
        Report r(nullptr, "ppReport1");
        r.DocumentTitle = c.title;
        int n = 0;
        for (auto [text, left, top, pt] : c.labels) {
            ReportLabel* l = r.Header()->addLabel(QString("ppLabel%1").arg(++n), text, left, top, 60, 6);
            l->Font.setPointSizeF(pt);
        }
        r.Header()->Height = 20;
        EXPECT_EQ(r.Caption(), c.caption);
        ASSERT_TRUE(r.PrintToPdf(pdf("c.pdf")));
        EXPECT_TRUE(pdfread::info(pdf("c.pdf")).contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(c.caption) + "\n")))
            << pdfread::info(pdf("c.pdf")).toStdString();
    }
}

// A title wider than its box, where it would run into the next text of its
// band, takes a smaller font when a little too wide, else wraps inside its box;
// the band grows and what lies below moves down. A title with free room at its
// right prints on one line, as laid out.
TEST_F(ReportOutputTest, TitlesWiderThanTheirBoxesWrapInsteadOfOverprinting)
{
    Report r(nullptr, "ppReport1");
    ReportBand* t = r.Title();
    t->Height = 10;
    t->addLabel("title001", "Kesto Manifest acted performance - RWO (by Color)", 0, 0, 40, 4);
    t->addLabel("ppLabel5", "Week", 42, 0, 10, 4);
    t->addLabel("week01", "12", 52, 0, 10, 4);
    t->addLabel("ppLabel6", "Factory SL", 0, 5, 30, 4);   // under the title: moves down with it
    auto* right = t->addLabel("ttl", "Grand Total", 100, 0, 12, 4);
    right->Alignment = TextAlign::Right;
    t->addLabel("sum", "12 AIR PP", 80, 0, 19, 4);
    t->addLabel("lone", "A lone caption wider than its box", 0, 12, 20, 4);
    t->Height = 17;
    const QList<pdfread::Word> w = wordsWithoutOverprints(r, "titles.pdf");
    auto at = [&w](const QString& text) { return wordAt(w, text); };
    const double mm = 72 / 25.4;
    // The title keeps to its 40 mm and breaks into lines; "Week" stays where it was.
    EXPECT_LT(at("(by").xMax, (40 + r.MarginLeft) * mm + 1);
    EXPECT_GT(at("(by").yMin, at("Kesto").yMax - 0.5);
    EXPECT_EQ(at("Week").page, 0);
    EXPECT_GT(at("Factory").yMin, at("(by").yMax - 0.5) << "the label under the title moved down";
    // The right-aligned total, a little too wide for its 12 mm, would run left
    // into "12 AIR PP": one line in a smaller font, inside its box.
    EXPECT_NEAR(at("Total").yMin, at("Grand").yMin, 0.5);
    EXPECT_GE(at("Grand").xMin, (88 + r.MarginLeft) * mm - 0.5);
    // Free room at its right: one line, as before.
    EXPECT_NEAR(at("lone").yMin, at("caption").yMin, 0.5);
}

// A title whose box reaches into the next detail column, where the next title
// begins, keeps to its own column: it wraps there instead of running under
// its neighbour. A column reaches from its figure to the next figure, tick box
// included, so a title as wide as figure and box stays on one line; a title
// over two whole columns and one with nothing after it keep their boxes.
TEST_F(ReportOutputTest, TitlesKeepToTheirDetailColumns)
{
    Report r(nullptr, "ppReport1");
    auto* p = new MemoryPipeline(&r);
    p->setFields({"a", "b", "c", "d"});
    p->addRow({1200, 340, 56, 78});
    p->addRow({800, 60, 4, 2});
    r.setPipeline(p);
    // Columns start at 0, 30, 50, 70 and 90: figure a has a tick box at its right.
    ReportBand* d = r.Detail();
    d->Height = 5;
    d->addDBText("d_a", "a", 0, 0, 26, 4)->Alignment = TextAlign::Right;
    d->add<ReportCheckBox>("ck_a", 27, 0.5, 2.6, 2.6);
    d->addDBText("d_b", "b", 30, 0, 20, 4)->Alignment = TextAlign::Right;
    d->addDBText("d_c", "c", 50, 0, 20, 4)->Alignment = TextAlign::Right;
    d->addDBText("d_d", "d", 70, 0, 20, 4)->Alignment = TextAlign::Right;
    d->addDBText("d_e", "d", 90, 0, 20, 4)->Alignment = TextAlign::Right;
    ReportBand* h = r.Header();
    h->Height = 12;
    h->addLabel("wide", "Front Opt Workshop Served Quantity", 0, 0, 45, 4);   // its column is 30 wide
    h->addLabel("next", "Sewn", 30, 0, 20, 4);
    h->addLabel("span", "Packed and shipped", 50, 0, 40, 4)->Alignment = TextAlign::Center;   // two whole columns
    h->addLabel("last", "Invoiced to date", 90, 0, 30, 4);   // nothing after it
    h->addLabel("ticked", "Figure with its box", 0, 8, 30, 4)->Alignment = TextAlign::Center;
    h->addLabel("after", "Next", 30, 8, 20, 4);
    const QList<pdfread::Word> w = wordsWithoutOverprints(r, "columns.pdf");
    auto at = [&w](const QString& text) { return wordAt(w, text); };
    const double mm = 72 / 25.4;
    const double x0 = r.MarginLeft * mm;
    // The wide title breaks into lines within its 30 mm; "Sewn" stays where it was.
    for (const char* word : {"Front", "Opt", "Workshop", "Served", "Quantity"}) {
        EXPECT_GE(at(word).page, 0) << word;
        EXPECT_LT(at(word).xMax, x0 + 30 * mm + 0.5) << word;
    }
    EXPECT_GT(at("Quantity").yMin, at("Front").yMax - 0.5);
    EXPECT_NEAR(at("Sewn").yMin, at("Front").yMin, 0.5);
    EXPECT_GE(at("Sewn").xMin, x0 + 30 * mm - 0.5);
    // Over two columns, centred across both; past the last column, one line as laid out.
    EXPECT_NEAR(at("Packed").yMin, at("shipped").yMin, 0.5);
    EXPECT_NEAR((at("Packed").xMin + at("shipped").xMax) / 2, x0 + 70 * mm, 1.5);
    EXPECT_NEAR(at("Invoiced").yMin, at("date").yMin, 0.5);
    // As wide as figure and tick box: one line, centred over both.
    EXPECT_NEAR(at("Figure").yMin, at("box").yMin, 0.5);
    EXPECT_NEAR((at("Figure").xMin + at("box").xMax) / 2, x0 + 15 * mm, 1.5);
    EXPECT_GT(at("Figure").yMin, at("Quantity").yMax - 0.5) << "the second line moved down under the wrapped title";
}

} // namespace
