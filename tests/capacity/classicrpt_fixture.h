#pragma once
// The weekly reports of the classic module on a fresh demo database: the
// classic fixture plus the orders, QNs, plans, enquiries and capacity of a
// plant of its own, and the work-table rows of a run read back as text.
#include "tests/capacity/classic_fixture.h"

#include <QDateTime>
#include <QImage>
#include <QProcess>

namespace classicrpttest {

class ClassicRptTest : public classictest::ClassicTest {
protected:
    // One RWO colour of an SO line of customer "ZQG1" (plant ZQ unless told),
    // with the line's style category.
    static void rwo(const QString& job, int pcs, const QDate& exfty, const QString& flag6 = QStringLiteral("B1"),
                    const QString& plant = QStringLiteral("ZQ"), const QString& jno = QStringLiteral("ZQG1001"))
    {
        const QString so = QStringLiteral("SO") + job;
        const QString art = QStringLiteral("A") + job;
        run("insert into tbl_erpsop (sopno, ordline, j_no, customer, artno, acol, qty, tplant, ddt, stat, j2_job) "
            "values (:x1, 1, :x2, 'ZQG1', :x3, 'C1', :x4, :x5, :x6, 'A', :x7)",
            {so, jno, art, pcs, plant, exfty, job});
        run("insert into tbl_erpstylecat (artno, flag6) values (:x1, :x2)", {art, flag6});
        run("insert into tbl_erprwo (sopno, ordline, j2_job, rwo, j_no, exfty, acol, qty, tplant) "
            "values (:x1, 1, :x2, 'R1', :x3, :x4, 'C1', :x5, :x6)",
            {so, job, jno, QDateTime(exfty, QTime(0, 0)), pcs, plant});
    }
    // The QN of an RWO colour: SAH per piece, planned efficiency, LB %, planned days.
    static void qn(const QString& line, int seq, const QString& job, double tmu, double ysjhl, double tbu,
                   const QDate& from, const QDate& to, const QString& lflag = QString())
    {
        run("insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, acol, scqty, tmu, ysjhl, tbu, "
            "cfksrq, cfwcrq, lflag) values (:x1, :x2, 'ZQ', :x3, 1, 'ZQG1001', :x4, 'C1', 0, :x5, :x6, :x7, :x8, :x9, :x10)",
            {line, seq, QStringLiteral("SO") + job, job, tmu, ysjhl, tbu, from, to, lflag.isEmpty() ? QVariant() : lflag});
    }
    // One size row of the QN's ledger of stages.
    static void lwo(const QString& line, int seq, const QString& job, int did, int sewn, int cmp2, int cmp3, int shipped = 0)
    {
        run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, tsqty, cmp2, cmp3, teqty) "
            "values (:x1, :x2, 'ZQG1001', 1, :x3, 'R1', 'C1', :x4, :x5, :x6, :x7, :x8)",
            {line, seq, job, did, sewn, cmp2, cmp3, shipped});
    }
    // Ex-factory round n of the QN's size lines: pieces and date, added to the shipped total.
    static void shipRound(const QString& line, int seq, int n, int pcs, const QDate& date)
    {
        run(QStringLiteral("update tbl_lwo set eq%1 = :x1, ted%1 = :x2, teqty = coalesce(teqty, 0) + :x1 "
                           "where pline = :x3 and seq = :x4")
                .arg(n),
            {pcs, date, line, seq});
    }
    static void plan(const QString& cust, const QString& ny, int wk, const QString& f6, double req, double booking,
                     const QString& plant = QStringLiteral("ZQ"))
    {
        const int seq = value("select coalesce(max(seq), 0) + 1 from cust_plan").toInt();
        run("insert into cust_plan (seq, tplant, grp, cust, ny, wk, f6, qty, qty1, cfm) "
            "values (:x1, :x2, 'A', :x3, :x4, :x5, :x6, :x7, :x8, 0)",
            {seq, plant, cust, ny, wk, f6, req, booking});
    }
    static void capacity(const QString& ny, int wk, const QString& f6, double dozens)
    {
        const int seq = value("select coalesce(max(seq), 0) + 1 from tmp_tplantcap").toInt();
        run("insert into tmp_tplantcap (seq, tplant, ny, wk, f6, qty3) values (:x1, 'ZQ', :x2, :x3, :x4, :x5)",
            {seq, ny, wk, f6, dozens});
    }
    static void team()
    {
        const int seq = value("select coalesce(max(seq), 0) + 1 from cust_exfty").toInt();
        run("insert into cust_exfty (seq, grp, cust, cgrp, lst2, tplant, pmth) values (:x1, 'A', 'ZQG1', 'CAT1', 'L', 'ZQ', 'M')",
            {seq});
    }
    // A radio button clicked on its mark, as a user does.
    static void pick(QWidget* form, const char* name)
    {
        auto* b = formCtl<QAbstractButton>(form, name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        settle();
        EXPECT_TRUE(b->isChecked()) << name;
    }

    // The printed line of a PDF's text that starts with `head` (blanks squeezed).
    static QString line(const QString& pdf, const QString& head)
    {
        for (QString l : pdf.split(QLatin1Char('\n'))) {
            l = l.simplified();
            if (l.startsWith(head))
                return l;
        }
        return QString();
    }
    // The cell printed under the column headed `column` on the first line
    // that carries the word `anchor`, with its ink: 'r' red, 'b' black
    // (read from the page rendered at 144 dpi).
    static QString inkedCell(const QString& pdf, const QString& anchor, const QString& column)
    {
        pdftext::keepCopy(pdf);
        const QList<pdftext::Word> ws = pdftext::words(pdf);
        const pdftext::Word* a = nullptr;
        const pdftext::Word* head = nullptr;
        for (const auto& w : ws) {
            if (!a && w.text == anchor)
                a = &w;
            if (!head && w.text == column)
                head = &w;
        }
        if (!a || !head)
            return QStringLiteral("?");
        const pdftext::Word* cell = nullptr;
        for (const auto& w : ws)
            if (w.page == a->page && qAbs(w.yMin - a->yMin) < 2 && w.xMax > head->xMin - 2 && w.xMax < head->xMax + 6)
                cell = &w;
        if (!cell)
            return QStringLiteral("?");
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("page"));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                                                      QStringLiteral("-singlefile"), QStringLiteral("-f"),
                                                      QString::number(cell->page + 1), pdf, png});
        const QImage img(png + QStringLiteral(".png"));
        int red = 0, dark = 0;
        for (int y = int(cell->yMin * 2); y <= int(cell->yMax * 2); ++y)
            for (int x = int(cell->xMin * 2); x <= int(cell->xMax * 2); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                    ++red;
                else if (c.red() < 110 && c.green() < 110 && c.blue() < 110)
                    ++dark;
            }
        return cell->text + (red > dark ? QLatin1Char('r') : QLatin1Char('b'));
    }

public:
    // The rows of a query, each as its columns joined by " ".
    static QStringList rows(const QString& sql, const QVariantList& values)
    {
        QStringList out;
        ClientDataSet q;
        q.OpenWith(sql, values);
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << q.Fields(i)->AsString();
            out << cols.join(QLatin1Char(' '));
        }
        return out;
    }
};

} // namespace classicrpttest
