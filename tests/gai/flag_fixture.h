#pragma once
// The flag explanation form on a fresh database: legend rows written as the
// form keeps them, the signed-on user's rights, the form opened through the
// shared openers and its prints read back from the redirected previews.
#include "tests/common/gridtyping.h"
#include "tests/common/pdftext.h"
#include "tests/gai/gaifixture.h"

#include "achievement/flag/Tfrmflag.h"
#include "app/flag/flagopen.h"
#include "platform/report/report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace flagtest {

// The first page's size in points, as pdfinfo gives it.
inline QSizeF pageSize(const QString& pdf)
{
    static const QRegularExpression re(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
    const auto m = re.match(pdftext::info(pdf));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The texts of a PDF with the colour each is printed in ("#rrggbb"), in
// reading order, as pdftohtml's XML gives them.
inline QList<std::pair<QString, QString>> colouredTexts(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftohtml"), {"-xml", "-i", "-q", "-stdout", pdf});
    p.waitForFinished(60000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    QHash<QString, QString> colours;
    static const QRegularExpression font(QStringLiteral("<fontspec id=\"(\\d+)\"[^>]*color=\"(#[0-9a-fA-F]+)\""));
    for (auto m = font.globalMatch(xml); m.hasNext();) {
        const auto f = m.next();
        colours[f.captured(1)] = f.captured(2).toLower();
    }
    QList<std::pair<QString, QString>> out;
    static const QRegularExpression text(QStringLiteral("<text [^>]*font=\"(\\d+)\"[^>]*>(.*?)</text>"));
    for (auto m = text.globalMatch(xml); m.hasNext();) {
        const auto t = m.next();
        QString v = t.captured(2);
        v.remove(QRegularExpression(QStringLiteral("<[^>]+>")));
        out.append({v.trimmed(), colours.value(t.captured(1))});
    }
    return out;
}

using namespace gaitest;

class FlagTest : public GaiTest {
protected:
    void SetUp() override
    {
        GaiTest::SetUp();
        Report::setRedirectFolder(pdfs.path());
        Report::clearRedirectedFiles();
        rights({});
        run("delete from flag_marks");   // the demo legends
        run("delete from flag_memo");
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        GaiTest::TearDown();
    }
    // A live ledger row of a QN on another day than its first (its own dseq).
    static void dayRow(const QString& pline, int seq, int dseq, const QVariantMap& cols, const QDate& day)
    {
        run("update line_shjs set dseq = -dseq where pline = :x1 and seq = :x2", {pline, seq});   // out of the way
        row(pline, seq, cols, day);
        run("update line_shjs set dseq = :x1 where pline = :x2 and seq = :x3 and dseq = 1", {dseq, pline, seq});
        run("update line_shjs set dseq = -dseq where pline = :x1 and seq = :x2 and dseq < 0", {pline, seq});
    }
    // The day's rows loaded as the report hubs drive the form: selectors, then the driver load.
    static void drive(Tfrmachieving* f, const QString& plant, const QString& shops, const QDate& day = kDay)
    {
        f->ComboBox1->setEditText(plant);
        f->ComboBox2->setText(shops);
        f->opt1->setItemIndex(1);
        f->DateEdit1->setDate2(day);
        f->BitBtn8Click();
    }
    // Grants the user exactly these of r26 to r35.
    static void rights(const QStringList& granted)
    {
        QStringList sets;
        for (int r = 26; r <= 35; ++r) {
            const QString c = QStringLiteral("r%1").arg(r);
            sets << c + (granted.contains(c) ? QStringLiteral(" = 1") : QStringLiteral(" = 0"));
        }
        run("update tbluser set " + sets.join(", ") + " where usr = 'ADMIN'");
    }
    static QStringList allDeleteRights()
    {
        QStringList r;
        for (int i = 26; i <= 34; ++i) r << QStringLiteral("r%1").arg(i);
        return r;
    }
    static void mark(int fseq, int seq, const QString& code, const QString& en, const QVariant& xh = QVariant(),
                     const QString& fname = QString())
    {
        run("insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh) values (:x1, :x2, :x3, :x4, :x5, :x6, :x7)",
            {fseq, seq, fname, code, QStringLiteral("中") + code, en, xh});
    }
    static void memo(int fseq, int seq, const QString& text, const QString& fname = QString())
    {
        run("insert into flag_memo (fseq, seq, fname, memo1) values (:x1, :x2, :x3, :x4)", {fseq, seq, fname, text});
    }
    // Shows a flag as the GAI form's title click does.
    Tfrmflag* show(int fseq, const QString& caption, const QString& right)
    {
        OpenFlagExplanation(fseq, caption, right);
        UiTestUtil::flushEvents();
        Tfrmflag* f = frmflag;
        if (f) QApplication::setActiveWindow(f);
        return f;
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // Codes of the grid's rows, in grid order.
    static QStringList codes(Tfrmflag* f)
    {
        QStringList r;
        DataGrid* g = f->DBGridEh1;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, g->column(QStringLiteral("fcode")).index()).data().toString();
        return r;
    }
    // The pages of each sheet printed so far.
    static QList<QStringList> sheets()
    {
        QList<QStringList> out;
        for (const QString& f : Report::redirectedFiles()) out << pdftext::pages(f);
        return out;
    }
    QTemporaryDir pdfs;
};

} // namespace flagtest
