#pragma once
// The LB day reports on a fresh demo database: plant "ZW", workshop "ZW1",
// lines TZW01 (QNs 1 and 2) and TZW02 (QN 1) on one day, loaded by the
// dashboard's "OK" and then given the figures of the case table in tbl_qnwf.
#include "tests/analysis/wkf_fixture.h"

#include "analysis/workforce_balance/Tfrmwkf01.h"
#include "analysis/workforce_balance/Tfrmwkf02.h"
#include "analysis/workforce_balance/Tfrmwkf1.h"
#include "analysis/workforce_balance/Tfrmwkf2.h"
#include "platform/report/report.h"

#include <QRegularExpression>

namespace lbdaytest {

using wkftest::kDay;

// One row of tbl_qnwf: its key, its RWO and its figures.
struct QnRow {
    const char* pline;
    int seq;
    const char* qno;
    std::map<std::string, QVariant> v;
};

class LbDayTest : public wkftest::WkfTest {
protected:
    void SetUp() override
    {
        WkfTest::SetUp();
        for (const char* l : {"TZW01", "TZW02"})
            RunSql(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, lbact) values (:x1, 'ZW', 'ZW1', 1, :x2)"),
                   {QString::fromLatin1(l), QLatin1String(l) == QLatin1String("TZW01") ? 1 : 0});
        for (const QnRow& r : rows()) {
            RunSql(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, trs) "
                                  "values (:x1, :x2, 'SOZW', 1, '01', 'ZW', 'ZW1', 10)"),
                   {QString::fromLatin1(r.pline), r.seq});
            day(QString::fromLatin1(r.pline), r.seq, 1, kDay,
                {{"tplant", QStringLiteral("ZW")}, {"rwo", QString::fromLatin1(r.qno)}, {"psect", 10}, {"lstr", 10}});
        }
        // linkage on QN TZW01/2, starting on the day
        RunSql(QStringLiteral("update tblshedule set ltc_ksrq = :x1, ltc_d = 1.5, cfwcrq = :x2, cfwcjs = 3, ltc_ksjs = 2 "
                              "where pline = 'TZW01' and seq = 2"),
               {kDay, kDay.addDays(-1)});
        // the plant's mobile pool: two of three
        for (int i = 1; i <= 3; ++i)
            RunSql(QStringLiteral("insert into tblswfid (seq, tplant, smf) values (:x1, 'ZW', :x2)"),
                   {990000 + i, i < 3 ? QStringLiteral("2") : QStringLiteral("1")});
    }

public:
    // The case table's rows.
    static std::vector<QnRow> rows()
    {
        return {
            {"TZW01", 1, "R11", {{"asect", 10}, {"csect", 0}, {"msect", 12}, {"tsect", 20}, {"p1", 20}, {"gsdtrs", 20},
                                 {"cwfttl", 19}, {"cwfdiff", -3}, {"bwfa", 0}, {"bwf", 18}, {"bwfs", -1}, {"mwflb", 2},
                                 {"mwfs", 0}, {"gsdm", 21}, {"gsdmttl", 18}, {"gsdmdiff", -3}, {"eff1", 80}, {"eff2", 72},
                                 {"dbxl", 0}, {"lb", 1}}},
            {"TZW01", 2, "R12", {{"asect", 6}, {"csect", 2}, {"msect", 8}, {"tsect", 20}, {"p1", 20}, {"gsdtrs", 10},
                                 {"cwfttl", 12}, {"cwfdiff", 1}, {"bwfa", 1}, {"bwf", 10}, {"bwfs", 0}, {"mwflb", 0},
                                 {"mwfs", 1}, {"gsdm", 10}, {"gsdmttl", 11}, {"gsdmdiff", 1}, {"eff1", 90}, {"eff2", 95},
                                 {"dbxl", 80}, {"lb", 1}}},
            {"TZW02", 1, "R21", {{"asect", 15}, {"csect", 0}, {"msect", 16}, {"tsect", 24}, {"p1", 16}, {"gsdtrs", 0},
                                 {"cwfttl", 0}, {"cwfdiff", 0}, {"bwfa", 0}, {"bwf", 0}, {"bwfs", 0}, {"mwflb", 0},
                                 {"mwfs", 0}, {"gsdm", 0}, {"gsdmttl", 0}, {"gsdmdiff", 0}, {"eff1", 85}, {"eff2", 85},
                                 {"dbxl", 0}, {"lb", 0}}},
        };
    }

    // Sets columns of one stored row.
    static void setRow(const QString& pline, int seq, const std::map<std::string, QVariant>& v)
    {
        QStringList sets;
        QVariantList values{pline, seq};
        for (const auto& [k, x] : v) {
            values << x;
            sets << QStringLiteral("%1 = :x%2").arg(QString::fromStdString(k)).arg(values.size());
        }
        RunSql(QStringLiteral("update tbl_qnwf set %1 where pline = :x1 and seq = :x2").arg(sets.join(QStringLiteral(", "))), values);
    }

    // The dashboard loaded for ZW / ZW1 on kDay by its "OK", the rows given the case figures.
    Tfrmwkf* loaded()
    {
        Tfrmwkf* f = open();
        if (!f) return nullptr;
        typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZW"));
        typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("ZW1"));
        QTest::mouseClick(formCtl<QRadioButton>(f, "xh1"), Qt::LeftButton);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(kDay);
        click(f, "BitBtn1");
        RunSql(QStringLiteral("update tbl_qnwf set bwfn = 0, bwfttl = 0, mwfttl = 0, mwfa = 0, mwfbn = 0, gsdbn = 0, gsdttl = 0, "
                              "lbwf1 = 0, lbwf2 = 0, ulb = 0, ulbac = 0, bwfac = 0, bwfa1 = 0, mwfac = 0, gsdmbn = 0, "
                              "cwfttlc = 0, cwfdiffc = 0, mwfttlc = 0, bnused = 0, lendb = 0, lflag = null where tplant = 'ZW'"));
        for (const QnRow& r : rows()) setRow(QString::fromLatin1(r.pline), r.seq, r.v);
        f->Query1->Refresh();
        return f;
    }
    // Refreshes the dashboard's rows after the stored ones changed.
    static void reread(Tfrmwkf* f) { f->Query1->Refresh(); }

    // Prints a day report as the launchers do: made when needed, header labels, print.
    template <class T>
    T* print(FormVar<T>& var)
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        T* r = OpenForm(var, o);
        r->ppReport1->template Component<ReportLabel>(QStringLiteral("fty001"))->Caption = QStringLiteral("ZW");
        r->ppReport1->template Component<ReportLabel>(QStringLiteral("shop001"))->Caption = QStringLiteral("ZW1");
        r->ppReport1->template Component<ReportLabel>(QStringLiteral("dt001"))->Caption = kDay.toString(Qt::ISODate);
        r->ppReport1->Print();
        settle();
        pdf = Report::redirectedFiles().isEmpty() ? QString() : Report::redirectedFiles().last();
        words = pdftext::words(pdf);
        return r;
    }
    static QString caption(lbday::TfrmwkfLb* f, const char* name)
    {
        return f->ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption;
    }
    static QColor colour(lbday::TfrmwkfLb* f, const char* name)
    {
        return f->ppReport1->Component<ReportComponent>(QString::fromLatin1(name))->FontColor;
    }
    // The printed text of a component of the detail or summary band: on the
    // line of the word `key` (an RWO, "*TTL" or "W/Ave"), inside the component's box.
    QString cell(lbday::TfrmwkfLb* f, const QString& key, const char* component) const
    {
        const ReportComponent* c = f->ppReport1->Component<ReportComponent>(QString::fromLatin1(component));
        const double pt = 72.0 / 25.4;
        const double x0 = (f->ppReport1->MarginLeft + c->Left) * pt, x1 = x0 + c->Width * pt;
        QStringList out;
        for (const pdftext::Word& k : words) {
            if (k.text != key) continue;
            for (const pdftext::Word& w : words)
                if (w.page == k.page && std::abs(w.yMin - k.yMin) < 2.5 && w.xMin >= x0 - 1 && w.xMax <= x1 + 1) out << w.text;
            break;
        }
        return out.join(QLatin1Char(' '));
    }
    QString text() const { return pdftext::text(pdf); }

    QString pdf;
    QList<pdftext::Word> words;
};

} // namespace lbdaytest
