#pragma once
// The QN summary's test QN (TL01/1, sizes S 300 / M 500 / L 200 of 333 pieces)
// with hand-entered rounds, and stand-ins for the flow views and the report
// holders of another family, registered under their class names (the transit
// summary of "RAZI" projects is the real form).
#include "tests/common/pdftext.h"
#include "tests/transit/lwofixture.h"

#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/Tfrmlwosum1.h"
#include "transit/flows/flowpreview.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

namespace flowstest {

// A flow view: its rows in Query1; Preview prints through the QN summary.
template <int N>
class StandInView : public TForm {
public:
    explicit StandInView(QWidget* parent = nullptr) : TForm(parent) { Query1 = FormKit::dataSet(this, "Query1"); }
    ClientDataSet* Query1;
    void Preview() { PreviewFlowView(*this); }
};

// A report holder: Query7, title001 and ppReport2 printing size and flow type.
template <int N>
class StandInSheet : public TForm {
public:
    explicit StandInSheet(QWidget* parent = nullptr) : TForm(parent)
    {
        Query7 = FormKit::dataSet(this, "Query7");
        auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
        pipe->setDataSet(Query7);
        ppReport2 = new Report(this, QStringLiteral("ppReport2"));
        ppReport2->setPipeline(pipe);
        ppReport2->Header()->addLabel(QStringLiteral("title"), QStringLiteral("Sheet%1").arg(N), 0, 0, 30);
        ppReport2->Header()->addLabel(QStringLiteral("title001"), QString(), 30, 0, 40);
        ppReport2->Detail()->addDBText(QStringLiteral("db_psiz"), QStringLiteral("psiz"), 0, 0, 20);
        ppReport2->Detail()->addDBText(QStringLiteral("db_typ"), QStringLiteral("typ"), 30, 0, 20);
    }
    ClientDataSet* Query7;
    Report* ppReport2;
};

inline FormVar<StandInView<1>> standInView;
inline FormVar<StandInView<2>> standInView2;
inline FormVar<StandInSheet<2>> standInT2;
inline FormVar<StandInSheet<21>> standInT2_1;
inline FormVar<StandInSheet<3>> standInT3;
inline FormVar<StandInSheet<4>> standInT4;
inline FormVar<StandInSheet<41>> standInT4_1;
inline FormVar<StandInSheet<22>> standInF2;

class FlowsTest : public lwotest::LwoTest {
protected:
    void SetUp() override
    {
        LwoTest::SetUp();
        run("execute procedure sp_tbllwo('TL01', 1)");
        Report::setRedirectFolder(out.path());
        Report::clearRedirectedFiles();
        MessageService::clear();
    }
    void TearDown() override
    {
        for (const QString& f : Report::redirectedFiles())
            pdftext::keepCopy(f);
        Report::setRedirectFolder(QString());
        for (TForm* f : {static_cast<TForm*>(standInView.get()), static_cast<TForm*>(standInView2.get()),
                         static_cast<TForm*>(frmlwo.get())})
            if (f)
                f->Close();
        for (TForm* f : std::initializer_list<TForm*>{standInT2.get(), standInT2_1.get(), standInT3.get(), standInT4.get(),
                                                     standInT4_1.get(), standInF2.get(), frmlwosum1.get()})
            delete f;
        LwoTest::TearDown();
    }
    void registerStandIns()
    {
        const FormAttributes view{{FormOwner::None, ShowAs::Show, {}, false}};
        const FormAttributes holder{{FormOwner::None, ShowAs::None, {}, false}};
        RegisterForm(QStringLiteral("Tfrmtransitflow"), standInView, view);
        RegisterForm(QStringLiteral("Tfrmtransitflow2"), standInView2, view);
        RegisterForm(QStringLiteral("TfrmdailyT2"), standInT2, holder);
        RegisterForm(QStringLiteral("TfrmdailyT2_1"), standInT2_1, holder);
        RegisterForm(QStringLiteral("TfrmdailyT3"), standInT3, holder);
        RegisterForm(QStringLiteral("TfrmdailyT4"), standInT4, holder);
        RegisterForm(QStringLiteral("Tfrmdailyt4_1"), standInT4_1, holder);
        RegisterForm(QStringLiteral("Tfrmflow2report1"), standInF2, holder);
    }
    // Writes columns of a size line (values bound).
    void setRow(int did, const QVariantMap& values, const QString& line = QStringLiteral("TL01"), int seq = 1)
    {
        QStringList sets;
        QVariantList args;
        for (auto it = values.begin(); it != values.end(); ++it) {
            sets << QStringLiteral("%1 = :x%2").arg(it.key()).arg(args.size() + 1);
            args << it.value();
        }
        args << line << seq << did;
        const int n = int(args.size());
        run(QStringLiteral("update tbl_lwo set %1 where pline = :x%2 and seq = :x%3 and did = :x%4")
                .arg(sets.join(QStringLiteral(", ")))
                .arg(n - 2)
                .arg(n - 1)
                .arg(n),
            args);
    }
    // Picked rounds on 03-02 and 03-05, T1 on 03-05 and 03-09 (T1 round 1 on
    // the day of picked round 2); size L has nothing entered.
    void enterRounds()
    {
        setRow(1, {{"pqty", 100}, {"tq1", 60}, {"tq2", 40}, {"tdt1", day(2)}, {"tdt2", day(5)}, {"tqty", 100},
                   {"cmp", 1}, {"ttq1", 50}, {"ttq2", 45}, {"ttd1", day(5)}, {"ttd2", day(9)}, {"ttqty", 95}});
        setRow(2, {{"pqty", 167}, {"tq1", 0}, {"tq2", 70}, {"tdt1", day(2)}, {"tdt2", day(5)}, {"tqty", 70},
                   {"ttq1", 20}, {"ttd1", day(5)}, {"ttd2", day(9)}, {"ttqty", 20}});
        setRow(3, {{"pqty", 66}});
    }
    // The text of the only file printed since the last call.
    QString printedText()
    {
        const QStringList files = Report::redirectedFiles();
        Report::clearRedirectedFiles();
        if (files.size() != 1) {
            ADD_FAILURE() << "files printed: " << files.join(", ").toStdString();
            return QString();
        }
        return pdftext::text(files.first());
    }
    static QDate day(int d) { return QDate(2026, 3, d); }
    QTemporaryDir out;
};

} // namespace flowstest
