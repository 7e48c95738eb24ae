#pragma once
// The workshop delivery dashboard on a fresh demo database: plant "ZB",
// workshop "ZB1", one as-at day (yesterday) with the QNs of the case table
// on lines TB01 and TB02; a removed row (TB01/4) and a QN of workshop ZB2
// (TB03/1, project XBAR0002) that must stay out; the QN TB02/1 of project
// BAR0001 taken by two notices (600 and 300 of 1,000) and shipped 550.
#include "tests/analysis/analysisformtest.h"
#include "tests/common/testdb.h"

#include "analysis/dashboard/Tfrmqnsum.h"
#include "analysis/dashboard/dashboardopen.h"
#include "analysis/dashboard/qnsumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <string>

namespace dashtest {

using Values = std::map<std::string, QVariant>;

inline QDate asAt() { return QDate::currentDate().addDays(-1); }

class DashboardTest : public AnalysisFormTest {
public:
    static void insert(const char* table, const Values& v)
    {
        QStringList cols, params;
        QVariantList values;
        for (const auto& [k, x] : v) {
            cols << QString::fromStdString(k);
            values << x;
            params << QStringLiteral(":x%1").arg(values.size());
        }
        RunSql(QStringLiteral("insert into %1 (%2) values (%3)")
                   .arg(QString::fromLatin1(table), cols.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
               values);
    }
    static Values merged(Values base, const Values& v)
    {
        for (const auto& [k, x] : v) base[k] = x;
        return base;
    }
    // A QN of workshop ZB1 (unless `v` says otherwise) with its ledger row on the as-at day.
    static void qn(const QString& line, int seq, const Values& qnv, const Values& dayv = {})
    {
        const QString job = QStringLiteral("WB%1%2").arg(line.right(1)).arg(seq);
        Values common = {{"pline", line},
                         {"seq", seq},
                         {"tplant", QStringLiteral("ZB")},
                         {"tshop", QStringLiteral("ZB1")},
                         {"j_no", QStringLiteral("BAR0001")},
                         {"j2_job", job},
                         {"rwo", QStringLiteral("RB%1").arg(seq)},
                         {"acol", QStringLiteral("01")},
                         {"cstyle", QStringLiteral("STY%1").arg(seq)},
                         {"flag6", QStringLiteral("B")},
                         {"fccs", QStringLiteral("F%1").arg(seq)}};
        Values s = merged(common, {{"sopno", QStringLiteral("SOZB")}, {"ordline", 1}, {"scqty", 1000},
                                   {"cwono1", QStringLiteral("CW-") + line + QString::number(seq)}});
        s = merged(s, qnv);
        insert("tblshedule", s);
        Values d = merged(common, {{"dseq", 1}, {"dt1", asAt()}, {"flag", QStringLiteral("0")}, {"cfm", 1}, {"csect", 0},
                                   {"ceot", 0}, {"eot", 0}});
        for (const char* k : {"tplant", "tshop", "j_no", "cstyle", "acol", "flag6"})
            if (qnv.count(k)) d[k] = qnv.at(k);
        insert("line_shjs", merged(d, dayv));
    }
    static void sizeLine(const QString& line, int seq, int did, const Values& v)
    {
        insert("tbl_lwo", merged({{"pline", line}, {"seq", seq}, {"j_no", QStringLiteral("BAR0001")}, {"ordline", 1},
                                  {"j2_job", QStringLiteral("WB")}, {"rwo", QStringLiteral("RB")}, {"acol", QStringLiteral("01")},
                                  {"did", did}},
                                 v));
    }
    // A notice of plant ZB on the RWO colour of TB02/1, slot k naming `qnNo` on `line`, with size-line shares.
    static void notice(int nseq, const QString& kesto, const QDate& exfty, int k, const QString& qnNo, const QString& line,
                       const QList<int>& shares, const QString& rwo = QStringLiteral("RB1"))
    {
        if (!SqlValue(QStringLiteral("select 1 from tbl_kesto_m where seq = :x1"), {nseq}).isValid())
            insert("tbl_kesto_m", {{"seq", nseq}, {"kesto", kesto}, {"exfty", exfty}, {"tplant", QStringLiteral("ZB")},
                                   {"status", QStringLiteral("1")}});
        const Values key = {{"seq", nseq}, {"j_no", QStringLiteral("BAR0001")}, {"j2_job", QStringLiteral("WB21")}, {"rwo", rwo},
                            {"acol", QStringLiteral("01")}};
        insert("tbl_kesto_h", merged(key, {{"qn" + std::to_string(k), qnNo}, {"q" + std::to_string(k) + "line", line}}));
        int did = 0;
        for (int s : shares)
            insert("tbl_kesto_d", merged(key, {{"ordline", 1}, {"did", ++did}, {"q" + std::to_string(k) + "pqty", s}}));
    }

protected:
    void SetUp() override
    {
        AnalysisFormTest::SetUp();
        const QDate d = asAt();
        // TB01/1: confirmed ledger, 1,234 cut; late by 2; locked "L 0"; 85.004 / 84.996; sewn the 2nd to the 5th
        qn(QStringLiteral("TB01"), 1,
           {{"rqxc", -2}, {"flag5", QStringLiteral("L")}, {"qrxc", 0}, {"cfksrq", d.addDays(-3)}, {"cfwcrq", d},
            {"tzlcrq", QDate(2030, 3, 4)}, {"tz_w", QStringLiteral("10")}, {"cplan", QDate(2030, 1, 2)}, {"flag3", QStringLiteral("x1")},
            {"cfwcjs", 7.5}},
           {{"csect", 10}, {"eff1", 85.004}, {"eff2", 84.996}, {"lflag1", 2.7}, {"lflag", QStringLiteral("2.7")}, {"diff", 600}});
        insert("tbl_lwo_dt", {{"pline", QStringLiteral("TB01")}, {"seq", 1}, {"cfmd", 1}});
        sizeLine(QStringLiteral("TB01"), 1, 1, {{"tqty", 1000}, {"pqty", 1100}});
        sizeLine(QStringLiteral("TB01"), 1, 2, {{"tqty", 234}, {"pqty", 200}});
        // TB01/2: confirmed, nothing cut, 1,200 planned; on time; no locked difference
        qn(QStringLiteral("TB01"), 2, {{"rqxc", 0}, {"flag3", QStringLiteral("X1")}, {"cfwcrq", d}, {"cfwcjs", 3}}, {{"diff", 0}});
        insert("tbl_lwo_dt", {{"pline", QStringLiteral("TB01")}, {"seq", 2}, {"cfmd", 1}});
        sizeLine(QStringLiteral("TB01"), 2, 1, {{"tqty", 0}, {"pqty", 1200}});
        // TB01/3: no confirmed ledger, 5 on the QN; early by 3; locked 2
        qn(QStringLiteral("TB01"), 3, {{"scqty", 5}, {"rqxc", 3}, {"qrxc", 2}}, {{"diff", 5}});
        sizeLine(QStringLiteral("TB01"), 3, 1, {{"tqty", 99}, {"pqty", 99}});
        // TB01/4: its row removed (flag '1')
        qn(QStringLiteral("TB01"), 4, {}, {{"flag", QStringLiteral("1")}});
        // TB02/1: no difference yet, no sewing start; phase 3.2 on 20 hours; two notices, shipped 550
        qn(QStringLiteral("TB02"), 1, {{"j2_job", QStringLiteral("WB21")}, {"rwo", QStringLiteral("RB1")}},
           {{"csect", 20}, {"eff1", 80}, {"eff2", 90}, {"lflag1", 3.2}, {"diff", 650}});
        sizeLine(QStringLiteral("TB02"), 1, 1,
                 {{"teqty", 300}, {"eq1", 200}, {"ted1", d}, {"etm1", QTime(10, 15)}, {"ekesto1", QStringLiteral("KB-B")},
                  {"eq2", 100}, {"ted2", d.addDays(1)}, {"etm2", QTime(14, 40)}, {"ekesto2", QStringLiteral("KB-B")},
                  {"eq3", 0}, {"ted3", d}, {"etm3", QTime(9, 5)}, {"ekesto3", QStringLiteral("KB-A")}});
        sizeLine(QStringLiteral("TB02"), 1, 2, {{"teqty", 250}});
        // the earlier notice takes 600 (slot 2 of its RWO colour), the later one 300 (slot 1)
        notice(990002, QStringLiteral("KB-B"), d.addDays(2), 2, QStringLiteral("CW-TB021"), QStringLiteral("TB02"), {400, 200});
        notice(990001, QStringLiteral("KB-A"), d.addDays(5), 1, QStringLiteral("CW-TB021"), QStringLiteral("TB02"), {300});
        // alike but for one column: another line's QN of the same number, another RWO of the notice
        notice(990003, QStringLiteral("KB-C"), d.addDays(1), 1, QStringLiteral("CW-TB021"), QStringLiteral("TB09"), {999});
        notice(990002, QStringLiteral("KB-B"), d.addDays(2), 2, QStringLiteral("CW-TB021"), QStringLiteral("TB02"), {777},
               QStringLiteral("RB9"));
        // TB03/1 of workshop ZB2, project XBAR0002
        qn(QStringLiteral("TB03"), 1, {{"tshop", QStringLiteral("ZB2")}, {"j_no", QStringLiteral("XBAR0002")}});
    }

public:
    // The Kesto rows of a run: column -> value of the row of (line, seq).
    static QVariantMap kestoRow(const QDateTime& tm, const QString& line, int seq)
    {
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select * from tbl_kesto_deldashboard where tm = :x1 and pline = :x2 and seq = :x3"), {tm, line, seq});
        QVariantMap m;
        if (!q.IsEmpty())
            for (int i = 0; i < q.FieldCount(); ++i) m.insert(q.Fields(i)->FieldName().toLower(), q.Fields(i)->Value());
        return m;
    }
    static QStringList kestoKeys(const QDateTime& tm)
    {
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select pline, seq from tbl_kesto_deldashboard where tm = :x1 order by pline, seq"), {tm});
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0)->AsString() + QLatin1Char('/') + q.Fields(1)->AsString();
        return out;
    }
    // Run stamps of today (the next-day goal reads the day after the stamp's date).
    static QDateTime stamp(int n) { return QDateTime(QDate::currentDate(), QTime(0, 0, n)); }
    static Tfrmqnsum* form() { return frmqnsum; }
    QString pdfText()
    {
        settle();
        const QStringList files = Report::redirectedFiles();
        if (files.isEmpty()) return QString();
        pdftext::keepCopy(files.last());
        return pdftext::text(files.last()).simplified();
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
};

} // namespace dashtest
