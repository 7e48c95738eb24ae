/*
 * Drives the print dialog through real Qt events and reads the result back from the work table or
 * the PDF. SetUp() stores the QNs, open() shows the dialog on them, the helpers click and type,
 * and after a print keys() lists the rows of that run. keys() depends on runTable and runStamp of
 * the dialog, so it has to follow a print.
 */
#pragma once
// The schedule-print dialog on a fresh database with a few QNs of customer
// "ZTST", opened as the board opens it; PDF cells read back by position.
#include "tests/common/reportformtest.h"
#include "tests/schedprint/schedfixture.h"

#include "board/boardforms.h"
#include "board/prints/Tfrmprintschedule.h"
#include "board/prints/scheduleprints.h"
#include "board/prints/schedulerun.h"
#include "board/prints/widelayout.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>


namespace schedtest {
inline void clickOn(QWidget* w)
{
    ASSERT_TRUE(w);
    // Aims 8 pixels from the left edge, where the mark of a check box or radio button sits; the
    // middle of a wide one can lie past its text, where a click does nothing.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    QApplication::processEvents();
}
inline void typeInto(QSpinBox* s, int v)
{
    s->setFocus();
    s->selectAll();
    QTest::keyClicks(s, QString::number(v));
    // Tab takes the focus away, which makes the spin box commit the typed text.
    QTest::keyClick(s, Qt::Key_Tab);
}

// The text pdftotext finds in a box of page 1 (millimetres from the page's top left).
inline QString cellText(const QString& pdf, double left, double top, double width, double height)
{
    // At 72 dpi one pixel is one point, so 25.4 mm become 72; pdftotext takes whole numbers, hence
    // the rounding.
    auto pt = [](double mm) { return QString::number(qRound(mm * 72.0 / 25.4)); };
    return pdftext::run(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", "-r", "72", "-x", pt(left), "-y", pt(top), "-W",
                                                     pt(width), "-H", pt(height), "-layout", pdf, "-"})
        .simplified();
}
} // namespace schedtest

using namespace schedtest;

class ScheduleDialog : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerBoardForms();
        const QDate d(2027, 3, 3);
        auto q = [&](const char* line, int seq, QVariantMap m) {
            // A value given in m wins; otherwise the project is ZTST0001 and the start date 3
            // March.
            m.insert("j_no", m.value("j_no", "ZTST0001"));
            m.insert("cfksrq", m.value("cfksrq", d));
            qn(QString::fromLatin1(line), seq, m);
        };
        q("TS1", 1, {{"tplant", "SL"}, {"tshop", "3A"}, {"grp", "A"}, {"rqxc", 5}, {"cstyle", "O'NEIL"}, {"xc1", 3},
                     {"zjs", 10.0}, {"ysjhl", 80.0}, {"jhl", 90.0}, {"qrxc", 0.0}, {"xc2", 0}});
        q("TS1", 2, {{"tplant", "SL"}, {"tshop", "3A"}, {"grp", "A"}, {"rqxc", -5}, {"cstyle", "ST2"}, {"xc1", 7},
                     {"cfksrq", d.addDays(1)}, {"zjs", 30.0}, {"ysjhl", 60.0}, {"jhl", 0.0}, {"qrxc", 2.0}, {"xc2", 4}});
        q("TS2", 1, {{"tplant", "GG"}, {"tshop", "3B"}, {"grp", "B"}, {"rqxc", 0}, {"cfksrq", d.addDays(2)}});
        q("TS3", 1, {{"tplant", "RX"}, {"yzh", 1}, {"pd8", QDate(2027, 3, 10)}, {"rqxc1", 2}});
        q("TS4", 1, {{"tplant", "KB"}});
        // TSH shares plant SL with TS1, so its tblschedule_hide row is what keeps it out of the
        // prints.
        q("TSH", 1, {{"tplant", "SL"}});
        RunSql("insert into tblschedule_hide (pline, hide) values ('TSH', 1)");
    }
    Tfrmprintschedule* open(const QString& factory = QString())
    {
        ScheduleBoardValues v;
        v.criteria.custClass = QStringLiteral("ZTST");
        v.criteria.factory = factory;
        SchedulePrints::openFromBoard(v, {}, nullptr);
        Tfrmprintschedule* f = frmprintschedule;
        // EXPECT does not stop the test, so a failed open still returns the pointer, which may be
        // null.
        EXPECT_TRUE(f && f->isVisible());
        return f;
    }
    static QStringList keys(Tfrmprintschedule* f)
    {
        return strings(QStringLiteral("select pline||'/'||seq||'/'||hc from %1 where dt=:x1 order by hc").arg(f->runTable),
                       {f->runStamp});
    }
};

