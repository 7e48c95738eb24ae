// The weekly sewing plan of the demo's SC week, previewed by a click: the
// plant's 8A lines and the SC workshop's TT lines print their QNs, and
// attachment 1 gives each of them CT and BD figures from the style's IE row.
#include "tests/common/reportformtest.h"

#include "board/weekplan/Tfrmweeklysewingdata.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

class WeekPlanDemoSheet : public ReportFormTest {
protected:
    static QStringList pdfLines(const QString& report)
    {
        QString file;
        for (const QString& p : Report::redirectedFiles())
            if (QFileInfo(p).fileName().startsWith(report + "_")) file = p;
        EXPECT_FALSE(file.isEmpty()) << report.toStdString();
        if (file.isEmpty()) return {};
        QStringList out;
        for (const QString& page : pdftext::pages(file)) out << pdftext::simpleLines(page);
        return out;
    }
};

TEST_F(WeekPlanDemoSheet, ScWeekPrintsCtAndBdForEveryQn)
{
    const QDate today = QDate::currentDate();
    const QDate first = today.addDays(-(today.dayOfWeek() % 7)), last = first.addDays(6);
    struct Case {
        QString plant, workshop;
        QStringList lines;   // lines whose QNs print
    };
    const Case cases[] = {{"SC", "", {"T811B", "T812U"}}, {"", "SC", {"TT801", "TT802"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.plant + "/" + c.workshop).toStdString());
        Report::clearRedirectedFiles();
        WeekPlan::open(QStringLiteral("1"), {c.plant, c.workshop, QString(), first, last});
        settle();
        Tfrmweeklysewingdata* f = frmweeklysewingdata;
        ASSERT_TRUE(f && f->isVisible());
        for (const char* x : {"xh1", "xh3", "xh4"}) formCtl<QCheckBox>(f, x)->setChecked(false);
        formCtl<QCheckBox>(f, "xh2")->setChecked(true);
        QPushButton* b = formCtl<QPushButton>(f, "BitBtn1");
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
        const QStringList att1 = pdfLines("ppReport2");
        ClientDataSet qns;
        qns.OpenWith(QStringLiteral("select j2_job || '-' || cwo || '-' || rwo || '-' || fccs from tblshedule "
                                    "where pline in ('%1') order by pline, seq")
                         .arg(c.lines.join("','")));
        int found = 0;
        for (qns.First(); !qns.Eof(); qns.Next()) {
            const QString qn = qns.Fields(0)->AsString();
            for (const QString& l : att1) {
                if (!l.contains(qn)) continue;
                ++found;
                // after the QN, its product code, style and colour: CT and BD SAH
                // as figures, then SS and PP, which have no source
                const QStringList words = l.mid(l.indexOf(qn)).split(' ');
                const int ss = int(words.indexOf("n.a."));
                ASSERT_EQ(ss, 6) << l.toStdString();
                EXPECT_TRUE(QRegularExpression("^0\\.\\d{4}$").match(words[4]).hasMatch()) << l.toStdString();
                EXPECT_TRUE(QRegularExpression("^0\\.\\d{4}$").match(words[5]).hasMatch()) << l.toStdString();
                EXPECT_EQ(words[7], "n.a.");
                break;
            }
        }
        EXPECT_EQ(found, 10);
        f->Close();
        settle();
    }
}

} // namespace
