#pragma once
// Line's Time Eff% on a fresh database: lines, line-calendar days and ledger
// rows written as the server keeps them; the form opened through the analysis
// hub's opener and driven by clicks; prints read back from their PDFs.
#include "tests/board/qnfixture.h"
#include "tests/common/reportformtest.h"

#include "achievement/achievementforms.h"
#include "achievement/lineeff/Tfrmlineeff.h"
#include "achievement/lineeff/Tfrmlineeff_1.h"
#include "achievement/lineeff/Tfrmlineeffchart.h"
#include "app/analysis/analysisopen.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <tuple>

namespace lineefftest {
using namespace qntest;

class LineEffTest : public ReportFormTest, public QnRows {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAchievementForms();
    }

    static void line(const QString& pline, const QString& plant, const QString& shop, int lbact = 1)
    {
        run("insert into tblline (pline, tplant, tshop, lactive, lbact, ysjhl) values (:x1, :x2, :x3, 1, :x4, 85)",
            {pline, plant, shop, lbact});
    }
    // A calendar day of a line (plant and workshop of the line).
    static void calendarDay(const QString& pline, const QDate& day, int wkno)
    {
        run("insert into week52 (line, date1, wkno, tplant, tshop) select pline, :x2, :x3, tplant, tshop from tblline "
            "where pline = :x1",
            {pline, day, wkno});
    }
    // A live ledger row of a QN-day on a line; cols name further columns.
    static void row(const QString& pline, int seq, int dseq, const QDate& day, const QVariantMap& cols)
    {
        QStringList names = {"pline", "seq", "dseq", "flag", "tplant", "tshop", "dt1", "j_no", "j2_job", "rwo",
                             "fccs", "cstyle", "flag6"};
        const QString plant = value("select tplant from tblline where pline = :x1", {pline}).toString();
        const QString shop = value("select tshop from tblline where pline = :x1", {pline}).toString();
        QVariantList values = {pline, seq, dseq, QStringLiteral("0"), plant, shop, day, QStringLiteral("BAR0001"),
                               QStringLiteral("W%1").arg(seq), QStringLiteral("R1"), QStringLiteral("QN%1").arg(seq),
                               QStringLiteral("STY1"), QStringLiteral("B1")};
        for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) {
            const int at = names.indexOf(it.key());
            if (at >= 0) {
                values[at] = it.value();
                continue;
            }
            names << it.key();
            values << it.value();
        }
        QStringList params;
        for (int i = 1; i <= values.size(); ++i) params << QStringLiteral(":x%1").arg(i);
        run("insert into line_shjs (" + names.join(',') + ") values (" + params.join(',') + ")", values);
    }

    // A control of a form by its old name.
    template <class T>
    static T* ctl(QWidget* form, const char* name)
    {
        return formCtl<T>(form, name);
    }

    // Clicks a radio button or check box on its indicator, where a user does.
    static void tick(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    Tfrmlineeff* open()
    {
        OpenLineEff();
        Tfrmlineeff* f = frmlineeff;
        settle();
        return f;
    }
    static void typeInto(QComboBox* box, const QString& text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(box->lineEdit(), text);
    }
    static void typeInto(QLineEdit* e, const QString& text)
    {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(e, text);
    }
    static void typeInto(SpinEdit* e, int v)
    {
        e->selectAll();
        QTest::keyClicks(e, QString::number(v));
        QTest::keyClick(e, Qt::Key_Tab);
    }
    static void byDates(Tfrmlineeff* f, const QDate& from, const QDate& to)
    {
        tick(ctl<QRadioButton>(f, "xh1"));
        ctl<DateEdit>(f, "DateEdit1")->setDate2(from);
        ctl<DateEdit>(f, "DateEdit2")->setDate2(to);
    }
    // "Preview", then the mode and "Preview" in the option dialog.
    void preview(Tfrmlineeff* f, bool assemblyLine)
    {
        QTest::mouseClick(ctl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
        settle();
        Tfrmlineeff_1* d = frmlineeff_1;
        ASSERT_NE(d, nullptr);
        tick(assemblyLine ? ctl<QRadioButton>(d, "rb1") : ctl<QRadioButton>(d, "rb2"));
        QTest::mouseClick(ctl<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
        settle();
    }
    // The Preview button of the chart dialog.
    static QPushButton* frmlineeffchart_preview()
    {
        Tfrmlineeffchart* d = frmlineeffchart;
        return d ? ctl<QPushButton>(d, "BitBtn1") : nullptr;
    }
    // The lines of the last PDF, blanks collapsed.
    QStringList printedLines()
    {
        const QString text = lastPdfText();
        return pdftext::simpleLines(text);
    }
    static QString lineStarting(const QStringList& lines, const QString& start)
    {
        for (const QString& l : lines)
            if (l.startsWith(start)) return l;
        return QString();
    }
    static QString lineWith(const QStringList& lines, const QString& needle)
    {
        for (const QString& l : lines)
            if (l.contains(needle)) return l;
        return QString();
    }
};

} // namespace lineefftest
