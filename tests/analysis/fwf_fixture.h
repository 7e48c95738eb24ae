#pragma once
// The factory summaries and work force dashboards on a fresh demo database:
// plant ZW, workshop ZW1, lines TZW01 (QNs 1 and 2) and TZW02 over kFrom..kTo,
// and plant ZV whose line TZV01 has a workshop of the same code ZW1.
#include "tests/analysis/wkf_fixture.h"

#include "analysis/workforce_balance/Tfrmfwf1.h"
#include "analysis/workforce_balance/Tfrmfwf2.h"
#include "analysis/workforce_balance/Tfrmwkf01.h"
#include "analysis/workforce_balance/Tfrmwkf02.h"
#include "analysis/workforce_balance/Tfrmwkf1.h"
#include "analysis/workforce_balance/Tfrmwkf2.h"
#include "analysis/workforce_balance/Tfrmwkfsum1.h"
#include "analysis/workforce_balance/Tfrmwkfsum2.h"
#include "platform/report/report.h"

namespace fwftest {

inline const QDate kFrom(2027, 3, 5);
inline const QDate kTo(2027, 3, 6);

// One QN day: key, day, plant and workshop, and its figures in tbl_qnwf.
struct QnDay {
    const char* pline;
    int seq;
    int dseq;
    QDate day;
    const char* plant;
    const char* shop;
    wkftest::WkfTest::Values v;
};

class FwfTest : public wkftest::WkfTest {
protected:
    void SetUp() override
    {
        WkfTest::SetUp();
        for (const QnDay& r : days()) {
            const QString pline = QString::fromLatin1(r.pline);
            if (!SqlValue("select count(*) from tblline where pline = :x1", {pline}).toInt())
                RunSql("insert into tblline (pline, tplant, tshop, lactive, lbact) values (:x1, :x2, :x3, 1, 1)",
                       {pline, QString::fromLatin1(r.plant), QString::fromLatin1(r.shop)});
            if (!SqlValue("select count(*) from tblshedule where pline = :x1 and seq = :x2", {pline, r.seq}).toInt())
                RunSql("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, trs) "
                       "values (:x1, :x2, 'SOZW', 1, '01', :x3, :x4, 10)",
                       {pline, r.seq, QString::fromLatin1(r.plant), QString::fromLatin1(r.shop)});
            day(pline, r.seq, r.dseq, r.day,
                {{"tplant", QString::fromLatin1(r.plant)}, {"tshop", QString::fromLatin1(r.shop)},
                 {"j_no", QStringLiteral("ZWP%1").arg(r.seq)}, {"rwo", QStringLiteral("R%1%2").arg(r.seq).arg(r.dseq)},
                 {"psect", 10}, {"lstr", 10}, {"cfm", 1}});
            // the week of the range on the line calendar
            if (!SqlValue("select count(*) from week52 where line = :x1 and date1 = :x2", {pline, r.day}).toInt())
                RunSql("insert into week52 (line, date1, tplant, tshop, wkno, lactive) values (:x1, :x2, :x3, :x4, 10, 1)",
                       {pline, r.day, QString::fromLatin1(r.plant), QString::fromLatin1(r.shop)});
        }
        // linkage: QN TZW01/2 1.5 on the first day, QN TZW01/1 2.0 ending on the second
        RunSql("update tblshedule set ltc_ksrq = :x1, ltc_d = 1.5, cfwcrq = :x2 where pline = 'TZW01' and seq = 2",
               {kFrom, kFrom.addDays(-1)});
        RunSql("update tblshedule set ltc_ksrq = :x1, ltc_d = 2.0, cfwcrq = :x2 where pline = 'TZW01' and seq = 1",
               {kTo, kFrom});
        // the plant's mobile pool: two of three
        for (int i = 1; i <= 3; ++i)
            RunSql("insert into tblswfid (seq, tplant, smf) values (:x1, 'ZW', :x2)",
                   {990000 + i, i < 3 ? QStringLiteral("2") : QStringLiteral("1")});
    }

public:
    // The case table's QN days; TZV01 is another plant's line in a workshop of the same code.
    static std::vector<QnDay> days()
    {
        const Values ttl = {{"asect", 10}, {"tsect", 20}, {"gsdtrs", 20}, {"cwfttl", 19}, {"cwfdiff", -3}, {"bwfa", 0},
                            {"eff1", 80}, {"eff2", 72}, {"sect", 12}, {"gsdm", 21}, {"gsdmttl", 18}, {"bwf", 18}};
        auto with = [](Values v, const Values& more) {
            for (const auto& [k, x] : more) v[k] = x;
            return v;
        };
        return {
            {"TZW01", 1, 1, kFrom, "ZW", "ZW1", with(ttl, {{"msect", 12}})},
            {"TZW01", 1, 2, kTo, "ZW", "ZW1", with(ttl, {{"msect", 10}})},
            {"TZW01", 2, 1, kFrom, "ZW", "ZW1",
             {{"asect", 6}, {"csect", 2}, {"msect", 8}, {"tsect", 20}, {"gsdtrs", 10}, {"cwfttl", 12}, {"cwfdiff", 1},
              {"bwfa", 1}, {"eff1", 90}, {"eff2", 95}, {"sect", 8}, {"dbxl", 80}, {"gsdm", 10}, {"gsdmttl", 11}, {"bwf", 10}}},
            {"TZW02", 1, 1, kFrom, "ZW", "ZW1",
             {{"asect", 15}, {"msect", 16}, {"tsect", 24}, {"eff1", 85}, {"eff2", 85}, {"sect", 16}}},
            {"TZV01", 1, 1, kFrom, "ZV", "ZW1",
             {{"asect", 50}, {"msect", 60}, {"tsect", 70}, {"gsdtrs", 99}, {"cwfttl", 50}, {"cwfdiff", -9}, {"bwfa", 5},
              {"eff1", 10}, {"eff2", 10}, {"sect", 60}}},
        };
    }

    // tbl_qnwf made for the range (by the dashboard's "OK" when given), the
    // figures of the case table set; then the ledger rows that must not count:
    // TZW01/1's first day removed, TZW02's without product code.
    void prepare(Tfrmwkf* d = nullptr)
    {
        if (d)
            load(d, QStringLiteral("ZW"), QString(), kFrom, kTo);
        else
            generate(QStringLiteral("ZW"), QString(), kFrom, kTo);
        generate(QStringLiteral("ZV"), QString(), kFrom, kTo);
        RunSql("update tbl_qnwf set sect = 0, msect = 0, asect = 0, csect = 0, tsect = 0, gsdtrs = 0, cwfttl = 0, cwfdiff = 0, "
               "bwf = 0, bwfs = 0, bwfn = 0, bwfa = 0, bwfttl = 0, mwflb = 0, mwfttl = 0, mwfs = 0, mwfa = 0, mwfbn = 0, "
               "gsdbn = 0, gsdttl = 0, lbwf1 = 0, lbwf2 = 0, ulb = 0, ulbac = 0, bwfac = 0, bwfa1 = 0, mwfac = 0, gsdm = 0, "
               "gsdmttl = 0, gsdmdiff = 0, gsdmbn = 0, cwfttlc = 0, cwfdiffc = 0, mwfttlc = 0, bnused = 0, eff1 = 0, eff2 = 0, "
               "dbxl = 0 where dt1 >= :x1 and dt1 <= :x2",
               {kFrom, kTo});
        for (const QnDay& r : days()) set(QString::fromLatin1(r.pline), r.seq, r.dseq, r.v);
        RunSql("update line_shjs set flag = '1' where pline = 'TZW01' and seq = 1 and dseq = 1");
        RunSql("update line_shjs set flag6 = null where pline = 'TZW02'");
        if (d) d->Query1->Refresh();
    }
    static void set(const QString& pline, int seq, int dseq, const Values& v)
    {
        QStringList sets;
        QVariantList values{pline, seq, dseq};
        for (const auto& [k, x] : v) {
            values << x;
            sets << QStringLiteral("%1 = :x%2").arg(QString::fromStdString(k)).arg(values.size());
        }
        RunSql(QStringLiteral("update tbl_qnwf set %1 where pline = :x1 and seq = :x2 and dseq = :x3").arg(sets.join(QStringLiteral(", "))),
               values);
    }
    // The dashboard's selection typed in and "OK" clicked.
    static void load(Tfrmwkf* f, const QString& plant, const QString& shop, const QDate& from, const QDate& to)
    {
        typeInto(formCtl<QComboBox>(f, "ComboBox1"), plant);
        typeInto(formCtl<QComboBox>(f, "ComboBox2"), shop);
        QTest::mouseClick(formCtl<QRadioButton>(f, "xh1"), Qt::LeftButton);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(from);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(to);
        clickAt(f, "BitBtn1");
    }
    // A visible button clicked with the mouse at its place.
    static void clickAt(QWidget* f, const char* name)
    {
        QPushButton* b = formCtl<QPushButton>(f, name);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }

    // Prints a factory summary as the dashboard's Preview does for plant ZW over the range.
    template <class T>
    T* summary(FormVar<T>& var)
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        T* f = OpenForm(var, o);
        f->setLabel(QStringLiteral("fty001"), QStringLiteral("ZW"));
        f->DateEdit1->setDate2(kFrom);
        f->DateEdit2->setDate2(kTo);
        f->ppReport1->Print();
        settle();
        read();
        return f;
    }
    // A work force dashboard's "Preview" for a plant and workshop over the range, as the dashboard drives it.
    template <class T>
    T* preview(FormVar<T>& var, const QString& plant, const QString& shop)
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        T* f = OpenForm(var, o);
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(plant);
        if (auto* box = f->template findChild<QComboBox*>(QStringLiteral("ComboBox2"))) box->setEditText(shop);
        formCtl<QRadioButton>(f, "xh1")->setChecked(true);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(kFrom);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(kTo);
        const qsizetype before = Report::redirectedFiles().size();
        f->BitBtn1Click();
        settle();
        if (Report::redirectedFiles().size() > before) read();
        else pdf.clear(), words.clear();
        return f;
    }
    void read()
    {
        pdf = Report::redirectedFiles().isEmpty() ? QString() : Report::redirectedFiles().last();
        pdftext::keepCopy(pdf);
        words = pdftext::words(pdf);
    }
    static QString caption(fwf::FooterForm* f, const char* name) { return f->label(QString::fromLatin1(name)); }
    static QColor colour(fwf::FooterForm* f, const char* name)
    {
        return f->ppReport1->Component<ReportComponent>(QString::fromLatin1(name))->FontColor;
    }
    // The printed text inside a footer component's box, on the line of the
    // n-th word `key` ("*TTL", "W/Ave", "Productivity").
    QString cell(fwf::FooterForm* f, const QString& key, int n, const char* component) const
    {
        const ReportComponent* c = f->ppReport1->Component<ReportComponent>(QString::fromLatin1(component));
        const double pt = 72.0 / 25.4;
        const double x0 = (f->ppReport1->MarginLeft + c->Left) * pt, x1 = x0 + c->Width * pt;
        QStringList out;
        int seen = 0;
        for (const pdftext::Word& k : words) {
            if (k.text != key || seen++ != n) continue;
            for (const pdftext::Word& w : words)
                if (w.page == k.page && std::abs(w.yMin - k.yMin) < 2.5 && w.xMin >= x0 - 1 && w.xMax <= x1 + 1) out << w.text;
            break;
        }
        return out.join(QLatin1Char(' '));
    }
    int count(const QString& word) const
    {
        return int(std::count_if(words.begin(), words.end(), [&](const pdftext::Word& w) { return w.text == word; }));
    }
    QString text() const { return pdftext::text(pdf).simplified(); }
    // The texts of the PDFs printed since `first`.
    static QStringList printed(qsizetype first)
    {
        QStringList out;
        const QStringList files = Report::redirectedFiles();
        for (qsizetype i = first; i < files.size(); ++i) out << pdftext::text(files[i]).simplified();
        return out;
    }

    QString pdf;
    QList<pdftext::Word> words;
};

} // namespace fwftest
