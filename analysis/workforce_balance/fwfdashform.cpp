/*
 * Turns the controls' selection into a date range and optional plant and workshop filters, loads
 * the matching rows and prints them as group footers. The constructor links Query1 to the report's
 * pipeline, build() lays out the header, groups and summary, and BitBtn1Click() does the work of a
 * print. While printing, the footers call source() for Query2, Query3 and the range, so range_ and
 * fixedFilter_ must be settled before Print(). range_ refers to a pair held outside the form,
 * which is how the last range is still there when no period is checked.
 */
#include "analysis/workforce_balance/fwfdashform.h"

#include "analysis/workforce_balance/lbdayreport.h"
#include "analysis/workforce_balance/wkf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqltext.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QRadioButton>

namespace fwf {

namespace {
const QStringList kTip = {
    QStringLiteral("TIP"),
    QStringLiteral("\u03A6     1) *TTL is line dependent and not QN dependent."),
    QStringLiteral("        2) Total on-hold sect hr = Curr gr ttl sect hr minus curr net ttl sect hr."),
    QStringLiteral("        3) Capacity Utilization % = 100 - [(Total On-hold Section Hr + Total Linkage Time) divided by default total sect hr from current line work calendar %] ."),
    QStringLiteral("        4) Productivity efficiency % = Curr line eff % times Capacity Utilization %."),
    QStringLiteral("        5) Target Capacity Utilization % : -       SL = 97 %      KB = 97 % "),
};
} // namespace

WfDashboardForm::WfDashboardForm(QWidget* parent, const Member& m, std::pair<QDate, QDate>& range)
    : FooterForm(parent, m), range_(range)
{
    Query1 = FormKit::dataSet(this, "Query1", wkf_sql::sql("base"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ppDBPipeline1->setDataSource(DataSource1);
}

Source WfDashboardForm::source() const { return {Query2, Query3, range_.first, range_.second}; }

void WfDashboardForm::build(const char* title, const SqlText& rows, bool workshop)
{
    // Keeps the address, not a copy: the SqlText must live as long as the form, since
    // BitBtn1Click() fills it in for each preview.
    rows_ = &rows;
    workshop_ = workshop;
    for (auto* c : findChildren<UpperComboBox*>()) c->setCharCase(CharCase::UpperCase);
    // years from 2006 through next year
    const int lastYear = QDate::currentDate().year() + 1;
    // The odd-numbered edits hold years, the even ones the week or month that goes with them.
    for (const char* n : {"Edit1", "Edit3", "Edit5", "Edit7"}) findChild<SpinEdit*>(QString::fromLatin1(n))->setMaxValue(lastYear);

    // Comes before addGroup(), whose footers are placed by the column edges computed here.
    buildPage(39.2, 21.7, 65.4);
    ReportBand* h = ppReport1->Header();
    lbday::label(h, QStringLiteral("ppLabel1"), QString::fromLatin1(title), 1.6, 1.0, 279.9, 16, true, TextAlign::Center);
    if (workshop) {
        lbday::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory"), 1.6, 12.4, 12, 8, false);
        lbday::label(h, QStringLiteral("fty001"), QString(), 13.6, 12.4, 20, 8, true);
        lbday::label(h, QStringLiteral("ppLabel3"), QStringLiteral("Workshop"), 36.0, 12.4, 15, 8, false);
        lbday::label(h, QStringLiteral("workshop001"), QString(), 51.0, 12.4, 20, 8, true);
    }
    addPrintedOn(12.4, 212.2, 258.2);
    const double lefts[3] = {1.6, 83.6, 167.2};
    addPeriodRow(16.9, lefts, "dt001", "dt002");
    if (workshop) {
        addGroup(QStringLiteral("ppGroup2"), "TSHOP", "tshop", true, false, 15.9);
        addGroup(QStringLiteral("ppGroup1"), "PLINE", "pline", false, false, 14.6);
    } else {
        addGroup(QStringLiteral("ppGroup2"), "TPLANT", "tplant", true, false, 15.9);
        // Hidden: it breaks on TSHOP but gets no labels and runs no statements.
        addGroup(QStringLiteral("ppGroup1"), "TSHOP", "tshop", false, false, 0, false);
    }
    ppReport1->Footer()->Height = 4.0;
    addMemos(kTip);
}

void WfDashboardForm::BitBtn1Click()
{
    auto* plant = findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* shop = workshop_ ? findChild<QComboBox*>(QStringLiteral("ComboBox2")) : nullptr;
    auto* d1 = findChild<DateEdit*>(QStringLiteral("DateEdit1"));
    auto* d2 = findChild<DateEdit*>(QStringLiteral("DateEdit2"));
    Period p;
    const char* modes[3] = {"xh1", "xh2", "xh3"};
    // Stays -1 when no button is checked; setPeriod() then unchecks the three boxes and blanks
    // their dates.
    p.mode = -1;
    for (int k = 0; k < 3; ++k)
        if (findChild<QRadioButton*>(QString::fromLatin1(modes[k]))->isChecked()) p.mode = k;
    for (int k = 0; k < 8; ++k) p.edits[k] = findChild<SpinEdit*>(QStringLiteral("Edit%1").arg(k + 1))->Value();
    p.date1 = d1->isEmpty() ? QString() : d1->text();
    p.date2 = d2->isEmpty() ? QString() : d2->text();
    // the range; none checked keeps the last one, a week or month without a calendar day prints nothing
    if (p.mode >= 0) {
        // Locals, so a period without calendar days leaves the remembered range as it was.
        QDate from, to;
        if (!periodRange(Query3, p.mode, d1->Date(), d2->Date(), p.edits, from, to)) return;
        range_ = {from, to};
    }
    const QString plantText = plant->currentText().trimmed();
    const QString shopText = shop ? shop->currentText().trimmed() : QString();
    // Starts at 3 because the range takes the first two values; the list below must keep that
    // order.
    SqlCriteria c(3);
    if (!plantText.isEmpty()) c.add(QStringLiteral("tplant="), plantText);
    if (!shopText.isEmpty()) c.add(QStringLiteral("tshop="), shopText);
    QVariantList values{range_.first, range_.second};
    values += c.values();
    Query1->Close();
    Query1->OpenWith(rows_->arg(c.text()), values);
    // No rows, or a first row without a workshop, ends here: nothing prints and the header labels
    // stay unchanged.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tshop"))->IsNull()) return;
    // a workshop's footers stay inside the chosen plant
    fixedFilter_.clear();
    if (workshop_ && !plantText.isEmpty()) fixedFilter_.push_back({QStringLiteral("tplant"), plantText});
    if (workshop_) {
        // With no plant chosen, the factory shown is that of the first row.
        setLabel(QStringLiteral("fty001"), plantText.isEmpty() ? Query1->FieldByName(QStringLiteral("tplant"))->AsString() : plantText);
        setLabel(QStringLiteral("workshop001"), shopText);
    }
    setPeriod(p, "dt001", "dt002");
    ppReport1->Print();
}

} // namespace fwf
