#pragma once
// The GAI summary, event lists and notepad analysis on a fresh database pair:
// two SL sewing lines TZ1 and TZ2 (workshop 4B) with live 850 ledger rows of
// March 2026, rows that must not count (a removed row, no sections, workshop
// SC1, another plant), QNs with their identity, and the maker link on the
// embedded maker database. Prints go to PDF files read back.
#include "tests/gai/gaifixture.h"

#include "achievement/gaisummary/Tfrmgaisummary.h"
#include "platform/data/adoconnection.h"
#include "platform/report/report.h"
#include "tests/common/pdftext.h"
#include "tests/common/xlsxreader.h"

#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <iostream>
#include <QRadioButton>
#include <QTemporaryDir>

namespace gaisumtest {
using namespace gaitest;

inline QDate mar26(int d) { return QDate(2026, 3, d); }

class GaiSumTest : public GaiTest {
protected:
    void SetUp() override
    {
        GaiTest::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(ado.get());
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        UiTestUtil::flushEvents();
        Report::setRedirectFolder(QString());
        AdoConnection::setDefaultConnection(nullptr);
        ado.reset();
        GaiTest::TearDown();
    }

    // A QN with the identity the event lists show.
    static void qn(const QString& pline, int seq, const QString& shop = QStringLiteral("4B"),
                   const QString& plant = QStringLiteral("SL"))
    {
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, cwo_n, fccs, cstyle, "
            "cfwcrq) values (:x1, :x2, 'SO1', 1, '07', :x3, :x4, 'J-' || :x1, 'W' || :x2, 'C1', '01', 'ST-' || :x1, :x5)",
            {pline, seq, plant, shop, mar26(20)});
    }
    // A live 850 ledger row: (csect_sp, psect, prj1_sp, aqty_sp, awf, mwfsc, alrs, mwfbn, eff1, eff2_sp, eff3_sp).
    static void day(const QString& pline, int seq, const QDate& d, const QList<double>& v, const QVariantMap& more = {})
    {
        static const char* names[] = {"csect_sp", "psect", "prj1_sp", "aqty_sp", "awf", "mwfsc", "alrs",
                                      "mwfbn", "eff1", "eff2_sp", "eff3_sp"};
        QVariantMap cols = more;
        for (int i = 0; i < v.size(); ++i) cols.insert(QString::fromLatin1(names[i]), v[i]);
        row(pline, seq, cols, d);
    }
    // The summary's lines and days (the day and month cases) and rows that must not count.
    static void summaryRows()
    {
        line("TZ1", "SL", "4B");
        line("TZ2", "SL", "4B");
        line("TZ9", "SL", "SC1");
        line("TK1", "KB", "KB2");
        day("TZ1", 1, mar26(3), {16, 20, 256, 272, 20, 21, 22, 1, 80, 84.375, 75});
        day("TZ2", 1, mar26(3), {4, 4, 64, 48, 20, 21, 25, 0, 80, 62.5, 50});
        day("TZ1", 2, mar26(4), {10, 10, 160, 120, 20, 19, 19, 0, 80, 60, 60});
        // must not count: removed, no sections, workshop SC1, another plant of the group
        day("TZ2", 2, mar26(3), {50, 50, 999, 1, 20, 21, 22, 1, 80, 10, 10});
        run("update line_shjs set flag = '1' where pline = 'TZ2' and seq = 2");
        day("TZ2", 3, mar26(3), {0, 50, 999, 1, 20, 21, 22, 1, 80, 10, 10});
        day("TZ9", 1, mar26(3), {50, 50, 999, 1, 20, 21, 22, 1, 80, 10, 10});
        day("TK1", 1, mar26(3), {50, 50, 999, 1, 20, 21, 22, 1, 80, 10, 10});
    }

    // The demo's remarks, causes and follow-ups gone: the fixture's events alone.
    static void clearRemarks()
    {
        for (const char* t : {"line_shjs_remarks_new1", "line_shjs_remarks1_sp", "tbl_e915_remarks1", "tbl_gaiactionlog_detail"})
            run(QStringLiteral("delete from ") + QString::fromLatin1(t));
    }

    Tfrmgaisummary* openSummary()
    {
        FormRegistry::open(QStringLiteral("Tfrmgaisummary"));
        Tfrmgaisummary* f = frmgaisummary;
        QApplication::setActiveWindow(f->window());
        return f;
    }
    // Plant, dates, customer and period kind typed and clicked, then "確定".
    static void query(Tfrmgaisummary* f, const QString& plant, const QDate& from, const QDate& to, bool monthly,
                      const QString& cust = {}, bool hidden = false)
    {
        typeInto(formCtl<QComboBox>(f, "ComboBox1"), plant);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(from);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(to);
        auto* edit = formCtl<QLineEdit>(f, "Edit1");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        if (!cust.isEmpty()) QTest::keyClicks(edit, cust);
        QRadioButton* kind = formCtl<QRadioButton>(f, monthly ? "RadioGroup1_1" : "RadioGroup1_0");
        QTest::mouseClick(kind, Qt::LeftButton, {}, QPoint(6, kind->height() / 2));
        auto* box = formCtl<QCheckBox>(f, "CheckBox1");
        if (box->isChecked() != hidden) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    }
    // A figure of the summary row of (dt, fty).
    static double figure(Tfrmgaisummary* f, const QString& dt, const QString& fty, const char* field)
    {
        ClientDataSet* q = f->ADOQuery1;
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName("dt")->AsString() == dt && q->FieldByName("fty")->AsString() == fty)
                return q->FieldByName(QString::fromLatin1(field))->AsFloat();
        ADD_FAILURE() << "no row " << dt.toStdString() << "/" << fty.toStdString();
        return -1;
    }
    // Clicks the form's export button with `path` as the chosen file; the texts of the written workbook.
    static QStringList exportedTexts(TForm* f, const char* button, const QString& path)
    {
        MessageService::pushText(path);
        QTest::mouseClick(formCtl<QPushButton>(f, button), Qt::LeftButton);
        XlsxReadBack x;
        EXPECT_TRUE(x.load(path + "x"));
        QStringList texts;
        for (const XlsxReadCell& c : x.cells) texts << c.text;
        return texts;
    }
    // The summary rows as the grid shows them, for the test log.
    static void printRows(DataGrid* g)
    {
        for (int r = 0; r < g->dataSet()->RecordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->columnCount(); ++c) cells << g->cellText(r, c);
            std::cout << "[ row ] " << cells.join(" | ").toStdString() << std::endl;
        }
    }
    QString lastPdf()
    {
        const QStringList files = Report::redirectedFiles();
        if (files.isEmpty()) return QString();
        pdftext::keepCopy(files.last());
        return pdftext::text(files.last());
    }

    QTemporaryDir pdfDir;
    std::unique_ptr<AdoConnection> ado;
};

} // namespace gaisumtest
