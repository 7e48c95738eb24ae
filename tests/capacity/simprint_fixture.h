#pragma once
// Simulation prints on a fresh database: sheet rows of plants and region
// keys written directly, the print procedures run, their rows read back.
#include "tests/common/testdb.h"

#include "platform/data/namemap.h"

#include <QString>

namespace simprinttest {

class SimPrintDb : public DbTest {
protected:
    // Element e of sheet s of f (plant table, or the region table) in year y: month m = v.
    void element(const QString& f, int s, int e, int m, double v, int y = 2031, bool region = false)
    {
        exec(QStringLiteral("update or insert into %1 (tplant, yr, seq, seq1, m%2) values ('%3', %4, %5, %6, %7) "
                            "matching (tplant, yr, seq, seq1)")
                 .arg(region ? QStringLiteral("tbl_cap_ftyelements_slfj") : QStringLiteral("tbl_cap_ftyelements"))
                 .arg(m)
                 .arg(f)
                 .arg(y)
                 .arg(s)
                 .arg(e)
                 .arg(v, 0, 'f', 4));
    }
    double value(const QString& col, const QString& f, int s, int e, int y = 2031, bool region = false)
    {
        return scalar(QStringLiteral("select %1 from %2 where tplant = '%3' and yr = %4 and seq = %5 and seq1 = %6")
                          .arg(col, region ? QStringLiteral("tbl_cap_ftyelements_slfj")
                                           : QStringLiteral("tbl_cap_ftyelements"),
                               f)
                          .arg(y)
                          .arg(s)
                          .arg(e))
            .toDouble();
    }
    void run(const QString& call) { exec(NameMap::apply(QStringLiteral("execute procedure ") + call)); }
};

} // namespace simprinttest

#include "tests/capacity/simulation_fixture.h"
#include "tests/common/pdftext.h"

#include "capacity/simprint/Tfrmnewcap_cprpt_option.h"
#include "platform/report/report.h"

#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

namespace simprinttest {

// The simulation sheet on screen whose prints go to PDF files, read back.
class SimPrintForms : public simulationtest::SimulationForms {
protected:
    void SetUp() override
    {
        SimulationForms::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        SimulationForms::TearDown();
    }
    // The sheet's Preview, the grouping radio clicked in the dialog, its Preview:
    // the PDFs written.
    QStringList preview(QWidget* sheet, const char* radio)
    {
        Report::clearRedirectedFiles();
        click(sheet, "BitBtn18");
        if (!frmnewcap_cprpt_option.isOpen())
            return {};
        auto* b = formCtl<QRadioButton>(frmnewcap_cprpt_option, radio);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        settle();
        click(frmnewcap_cprpt_option, "BitBtn15");
        return Report::redirectedFiles();
    }
    // The text of the written PDF of a report ("ppReport1"), blanks collapsed.
    static QString pdfOf(const QStringList& files, const QString& report)
    {
        for (const QString& f : files)
            if (f.contains(report))
                return pdftext::simpleLines(pdftext::text(f)).join(QLatin1Char('\n'));
        return QString();
    }
    QTemporaryDir pdfDir;
};

} // namespace simprinttest
