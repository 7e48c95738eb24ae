#pragma once
// A notice with two RWO lines (R1 by boat, R2 by air) opened in the notice
// form, its report hub and, through "QC Inspection Booking", the booking form
// of the customer code in its number. Prints go to PDF files, exports to a
// temporary folder.
#include "tests/common/pdftext.h"
#include "tests/common/xlsxreader.h"
#include "tests/delivery/kestoform.h"

#include "delivery/hub/Tfrmkestoprint.h"
#include "delivery/ibooking/bookingform.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace kestotest {

class BookingFormTest : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        for (const char* t : {"tbl_kesto_ibwarn", "tbl_kesto_ibcmyr", "tbl_kesto_iblard", "tbl_kesto_ibetam",
                              "tbl_kesto_ibtama", "tbl_kesto_voyage_rwo"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        notice(1, QStringLiteral("K-XX50"), QStringLiteral("SL"), QStringLiteral("2"));
        run("update tbl_kesto_m set wk = 50, exfty = '2026-12-10' where seq = 1");
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle, custpo, cname) values "
            "(1, 1, 'CUS1P1', 'W1', 'R1', '01', 500, 200, 'ST-1', 'PO-7', 'NAVY')");
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle, custpo, cname) values "
            "(1, 2, 'CUS1P1', 'W2', 'R2', '02', 300, 100, 'ST-2', 'PO-8', 'RED')");
        run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm) values (1, 1, '1', 'BOAT')");
        run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm) values (1, 2, '2', 'AIR CC')");
        run("insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol) values "
            "(1, 1, 1, 'CUS1P1', 'W1', 'R1', '01')");
        run("insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol) values "
            "(1, 2, 1, 'CUS1P1', 'W2', 'R2', '02')");
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        KestoFormTest::TearDown();
        Report::setRedirectFolder(QString());
    }
    // The notice renamed to carry the customer code, opened, the hub's
    // "QC Inspection Booking" clicked: the booking form it opened.
    template <class F>
    F* openBooking(const QString& kesto, const FormVar<F>& var)
    {
        run("update tbl_kesto_m set kesto = :x1 where seq = 1", {kesto});
        open();
        enter(QStringLiteral("SL"), kesto);
        // The notice form counts its lines' quantities from size lines these
        // lines have none of: they are set once it shows the notice.
        for (const QString& sql : quantities)
            run(sql);
        click("BitBtn6");
        Tfrmkestoprint* hub = frmkestoprint.get();
        EXPECT_TRUE(hub);
        if (!hub)
            return nullptr;
        auto* b = formCtl<QPushButton>(hub, "BitBtn6");
        QApplication::setActiveWindow(hub);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        UiTestUtil::flushEvents();
        form = var.get();
        EXPECT_TRUE(form);
        return var.get();
    }
    static QWidget* keyTarget(DataGrid* g)
    {
        QWidget* x = QApplication::focusWidget();
        return x && g->isAncestorOf(x) ? x : static_cast<QWidget*>(g);
    }
    // Types into the cell of that field on grid row `row`; Enter leaves it.
    void type(DataGrid* g, int row, const char* field, const QString& text)
    {
        QApplication::setActiveWindow(form);
        const int col = g->column(QString::fromLatin1(field)).index();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, col));
        QTest::keyClick(keyTarget(g), Qt::Key_F2);
        QTest::keyClick(keyTarget(g), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(keyTarget(g), Qt::Key_Delete);
        for (QChar ch : text)
            QTest::keyClicks(keyTarget(g), QString(ch));
        QTest::keyClick(keyTarget(g), Qt::Key_Return);
        UiTestUtil::flushEvents();
    }
    void fclick(const char* name)
    {
        QApplication::setActiveWindow(form);
        auto* b = formCtl<QPushButton>(form, name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        UiTestUtil::flushEvents();
    }
    // Preview; the printed lines with their runs of blanks made one, empty
    // when nothing printed.
    QString preview()
    {
        const int before = int(Report::redirectedFiles().size());
        fclick("BitBtn2");
        if (int(Report::redirectedFiles().size()) == before)
            return QString();
        QStringList lines;
        for (const QString& page : pdftext::pages(Report::redirectedFiles().last()))
            lines << pdftext::simpleLines(page);
        return lines.join(QLatin1Char('\n'));
    }
    // Export to `name` in the work folder (nullopt: the dialog cancelled).
    void exportAs(const std::optional<QString>& name)
    {
        MessageService::clear();
        MessageService::pushText(name ? std::optional<QString>(dir.filePath(*name)) : std::nullopt);
        fclick("BitBtn3");
    }
    XlsxReadBack sheet(const QString& file)
    {
        XlsxReadBack x;
        QString error;
        EXPECT_TRUE(x.load(dir.filePath(file), &error)) << qPrintable(error);
        return x;
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
    // Cells of one sheet row, "A=text" for each written column of the list.
    static QString rowCells(const XlsxReadBack& x, int row, const QStringList& columns)
    {
        QStringList out;
        for (const QString& c : columns)
            out << c + QLatin1Char('=') + x.text(c + QString::number(row));
        return out.join(QLatin1Char(' '));
    }

    TForm* form = nullptr;
    QStringList quantities = {
        QStringLiteral("update tbl_kesto_rwo set qty = 500, sqty = 200 where seq = 1 and dseq = 1"),
        QStringLiteral("update tbl_kesto_rwo set qty = 300, sqty = 100 where seq = 1 and dseq = 2"),
        QStringLiteral("update tbl_kesto_rwo set qty = 40, sqty = 40 where seq = 1 and dseq = 3"),
    };
    QTemporaryDir pdfDir;
    QTemporaryDir dir{TestDb::workDir() + QStringLiteral("/booking-XXXXXX")};
};

} // namespace kestotest
