/*
 * Holds what the one-page analysis forms share: their queries, hidden chart and report, the set-up
 * of the criteria boxes, and the runs by dates or by months. A derived form's button calls one of
 * the two runs, which reads the criteria, picks a procedure and fills the steps for RunAnalysis.
 * The stamp of the run is kept in stamp_, and the print handlers use it to read back only the rows
 * of that run. Boxes are found by object name, so a form's layout must use the names expected
 * here.
 */
#include "analysis/charts/analysisform.h"

#include "platform/ui/centred.h"
#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QCoreApplication>

AnalysisForm::AnalysisForm(QWidget* parent, const QString& objectName, bool chart) : TForm(parent, FormStyle::Normal)
{
    setObjectName(objectName);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    if (chart) {
        DBChart1 = new DBChart(this, QStringLiteral("DBChart1"));
        DBChart1->hide();
    }
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
}

void AnalysisForm::setUpCriteria()
{
    // The forms do not all have the same boxes, so one that is missing is passed over. The text is
    // cleared after the items are added so that no factory is chosen at the start.
    if (auto* c = findChild<UpperComboBox*>(QStringLiteral("ComboBox1"))) {
        c->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ"), QStringLiteral("GG"), QStringLiteral("RX"),
                     QStringLiteral("CG")});
        c->setEditText(QString());
    }
    if (auto* c = findChild<UpperComboBox*>(QStringLiteral("ComboBox2"))) {
        c->addItems({QStringLiteral("3A"), QStringLiteral("3B"), QStringLiteral("3D"), QStringLiteral("4A"), QStringLiteral("4B"),
                     QStringLiteral("4C"), QStringLiteral("4D"), QStringLiteral("KB1A"), QStringLiteral("KB1B"),
                     QStringLiteral("KB1C"), QStringLiteral("KB1D"), QStringLiteral("KB1E"), QStringLiteral("3G")});
        c->setEditText(QString());
    }
    for (const char* name : {"SpinEdit1", "SpinEdit3"})
        if (auto* e = findChild<SpinEdit*>(QString::fromLatin1(name))) SetAnalysisYearBox(*e);
    for (const char* name : {"SpinEdit2", "SpinEdit4"})
        if (auto* e = findChild<SpinEdit*>(QString::fromLatin1(name))) SetAnalysisMonthBox(*e);
    // The pointer names the base method, but the call is virtual and reaches the derived form's
    // own BitBtn1Click.
    FormKit::wire<AnalysisForm>(this, {{"BitBtn1", &AnalysisForm::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

QString AnalysisForm::factory() const
{
    const auto* c = findChild<UpperComboBox*>(QStringLiteral("ComboBox1"));
    return c ? c->Text() : QString();
}

// Without a ComboBox2 the text is empty, which the runs take as "no workshop chosen".
QString AnalysisForm::workshop() const
{
    const auto* c = findChild<UpperComboBox*>(QStringLiteral("ComboBox2"));
    return c ? c->Text() : QString();
}

// The result of the search is used at once, so a form that calls runByDates must have both
// DateEdit1 and DateEdit2.
QDate AnalysisForm::firstDay() const { return AnalysisFirstDay(*findChild<DateEdit*>(QStringLiteral("DateEdit1"))); }

QDate AnalysisForm::lastDay() const { return AnalysisLastDay(*findChild<DateEdit*>(QStringLiteral("DateEdit2"))); }

int AnalysisForm::spinValue(const char* name) const
{
    return AnalysisSpinValue(*findChild<SpinEdit*>(QString::fromLatin1(name)));
}

// Works on its own copy of the steps and adds the form's objects. stamp_ goes by reference,
// because the handlers that print during the preview already need the new value.
void AnalysisForm::run(AnalysisRunSteps s)
{
    s.procedureQuery = Query1;
    s.rowsQuery = Query2;
    s.chart = DBChart1;
    s.report = ppReport1;
    RunAnalysis(s, stamp_);
}

namespace {
void setLabel(Report* r, const char* name, const QString& text)
{
    r->Component<ReportLabel>(QString::fromLatin1(name))->Caption = text;
}
} // namespace

void AnalysisForm::runByDates(const RunTexts& t, const AnalysisChart& chart, bool hourGlass)
{
    const QString shop = workshop();
    const QString fty = factory();
    const QDate d1 = firstDay();
    const QDate d2 = lastDay();
    AnalysisRunSteps s;
    // A chosen workshop outranks the factory: with SL and 3A both set, the by-line procedure runs
    // with 3A as its scope and SL is not sent.
    s.procedure = shop.isEmpty() ? t.byFactory : t.byLine;
    // The order is fixed by the SQL: the stamp is :x1, so these become :x2 to :x4.
    s.criteria = {d1, d2, shop.isEmpty() ? fty : shop};
    s.rows = t.rows;
    s.chartSpec = chart;
    s.hourGlass = hourGlass;
    // Captures the locals by reference, which holds only because run() calls it before this method
    // returns; it must not be kept for later.
    s.subTitles = [&] {
        setLabel(ppReport1, "sub1", AnalysisScopeTitle(shop, fty, t.all));
        // Only a grid whose first caption is named t001 may ask for this, as setLabel needs the
        // label to exist.
        if (t.lineCaption)
            setLabel(ppReport1, "t001", shop.isEmpty() ? QStringLiteral("Workshop ") : QStringLiteral("Line # "));
        setLabel(ppReport1, "sub2", AnalysisDateRangeTitle(d1, d2));
    };
    run(s);
}

void AnalysisForm::runByMonths(const RunTexts& t, const AnalysisChart& chart, const QString& range)
{
    const QString shop = workshop();
    const QString fty = factory();
    const int y1 = spinValue("SpinEdit1"), m1 = spinValue("SpinEdit2");
    const int y2 = spinValue("SpinEdit3"), m2 = spinValue("SpinEdit4");
    AnalysisRunSteps s;
    s.procedure = shop.isEmpty() ? t.byFactory : t.byLine;
    // These become :x2 to :x6 after the stamp, each year before its month.
    s.criteria = {y1, m1, y2, m2, shop.isEmpty() ? fty : shop};
    s.rows = t.rows;
    s.chartSpec = chart;
    s.subTitles = [&] {
        setLabel(ppReport1, "sub1", AnalysisScopeTitle(shop, fty, t.all));
        // The numbers are put in without leading zeros: April 2023 to March 2024 in "[ %1/%2 -
        // %3/%4 ]" reads "[ 2023/4 - 2024/3 ]".
        setLabel(ppReport1, "sub2", range.arg(y1).arg(m1).arg(y2).arg(m2));
    };
    run(s);
}

// Called while the header band prints. Columns are filled in the order of the rows, whatever their
// seq, and rows beyond the last column are read but not printed.
void AnalysisForm::fillEffGrid(const AnalysisGrid& grid, const QString& sql)
{
    ClearAnalysisGrid(ppReport1, grid);
    Query1->Close();
    Query1->OpenWith(sql, {stamp_});
    int n = 0;
    for (Query1->First(); !Query1->Eof(); Query1->Next()) {
        if (++n <= grid.columns)
            FillEffColumn(ppReport1, n, *Query1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    Query1->Close();
}

// A null prints as an empty cell, so that it can be told from a real zero.
QString AnalysisFigure(const Field* f, const QString& format)
{
    return f->IsNull() ? QString() : FormatFloat(format, f->AsFloat());
}

void FillEffColumn(Report* r, int column, ClientDataSet& q)
{
    const QString f2 = QStringLiteral("0.00");
    const Field* def = q.FieldByName(QStringLiteral("def"));
    const Field* diff = q.FieldByName(QStringLiteral("diff"));
    AnalysisCell(r, QStringLiteral("ws"), column)->Caption = q.FieldByName(QStringLiteral("cust"))->AsString();
    AnalysisCell(r, QStringLiteral("x"), column)->Caption = AnalysisFigure(def, f2);
    ReportLabel* act = AnalysisCell(r, QStringLiteral("y"), column);
    act->Caption = AnalysisFigure(q.FieldByName(QStringLiteral("act")), f2);
    const double d = diff->IsNull() ? 0 : diff->AsFloat();
    // The colour goes on the act figure, not on the difference: green above zero, red below, black
    // for zero or a null diff.
    act->FontColor = d > 0 ? QColor(0, 128, 0) : d < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0);
    AnalysisCell(r, QStringLiteral("z"), column)->Caption = AnalysisFigure(diff, f2);
    // The format text doubles as the result "0.00" when def is null or not above zero, which also
    // avoids the division. Otherwise def 80 and diff 4 give 4 * 100 / 80, printed as 5.00, and a
    // null diff leaves the cell empty.
    QString share = f2;
    if (!def->IsNull() && def->AsFloat() > 0)
        share = diff->IsNull() ? QString() : FormatFloat(f2, diff->AsFloat() * 100 / def->AsFloat());
    AnalysisCell(r, QStringLiteral("w"), column)->Caption = share;
}
