/*
 * Holds one plant's figures as label texts and copies them into a printed report; it calculates
 * none of them. Tfrmnewcap_ref1 calls start to empty the labels, fills them through figureLabel
 * and workforceLabel and then shows the form. Those two find labels by object name, so the names
 * in the form design must match the ones built here. Periods are indexed 0 to 4 throughout, from
 * 12 months down to 1.
 */
#include "capacity/pastcap/Tfrmnewcap_pastperf.h"
#include "ui_Tfrmnewcap_pastperf.h"

#include "capacity/pastcap/pastcapreports.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QLabel>

FormVar<Tfrmnewcap_pastperf> frmnewcap_pastperf;

namespace pastcap {
namespace {
// Same order as periodCaption; the two-digit form is part of the label names, so 9 months has to
// stay "09".
const char* const kSuffix[5] = {"12", "09", "06", "03", "01"};
} // namespace
} // namespace pastcap

Tfrmnewcap_pastperf::Tfrmnewcap_pastperf(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_pastperf)
{
    ui->setupUi(this);
    ppReport1 = pastcap::BuildSummaryReport(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_pastperf::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_pastperf::~Tfrmnewcap_pastperf() { delete ui; }

void Tfrmnewcap_pastperf::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The period must be 0 to 4, as the index is not checked; the caller leaves out the -1 that means
// no period is checked.
QString Tfrmnewcap_pastperf::periodCaption(int period)
{
    static const QString captions[5] = {QStringLiteral("12 months: "), QStringLiteral("9 months: "), QStringLiteral("6 months: "),
                                        QStringLiteral("3 months: "), QStringLiteral("1 month: ")};
    return captions[period];
}

// CsT with period 2 gives "lblc06". The result is null when no label has that name.
QLabel* Tfrmnewcap_pastperf::figureLabel(pastcap::TimeClass c, int period) const
{
    const QString prefix = c == pastcap::TimeClass::NoT ? QStringLiteral("lbln") : c == pastcap::TimeClass::CsT ? QStringLiteral("lblc") : QStringLiteral("lblcn");
    return findChild<QLabel*>(prefix + QLatin1String(pastcap::kSuffix[period]));
}

// The 15 labels run from Label26 to Label40, five to a column: column 1, period 2 is 26 + 5 + 2 =
// Label33.
QLabel* Tfrmnewcap_pastperf::workforceLabel(int column, int period) const
{
    return findChild<QLabel*>(QStringLiteral("Label%1").arg(26 + column * 5 + period));
}

// Everything is emptied because the caller skips periods it has no full data for; their labels
// would otherwise keep the previous plant's figures.
void Tfrmnewcap_pastperf::start(const QString& plant, const QDate& s)
{
    ui->Edit1->setText(plant);
    ui->DateEdit1->setDate2(s);
    for (int i = 0; i < 5; ++i) {
        for (pastcap::TimeClass c : {pastcap::TimeClass::NoT, pastcap::TimeClass::CsT, pastcap::TimeClass::All})
            figureLabel(c, i)->clear();
        for (int col = 0; col < 3; ++col)
            workforceLabel(col, i)->clear();
    }
    for (QLabel* l : {ui->lblwf3, ui->lblwf6, ui->Label24, ui->Label25})
        l->clear();
}

// The labels into the print; nothing while the 1-month NoT line is empty.
void Tfrmnewcap_pastperf::BitBtn1Click()
{
    if (ui->lbln01->text().isEmpty())
        return;
    const auto set = [this](const QString& name, const QString& text) { ppReport1->Component<ReportLabel>(name)->Caption = text; };
    const QString fty = ui->Edit1->text();
    set(QStringLiteral("fty001"), fty == QLatin1String("GG") ? QStringLiteral("GG (RX) ") : fty);
    set(QStringLiteral("backdt001"), ui->DateEdit1->Date().toString(QStringLiteral("yyyy-MM-dd")));
    // A colour from a style sheet may reach the palette only when the widget is polished, so this
    // comes before the palette is read.
    ui->lbln12->ensurePolished();
    ui->lblwf3->ensurePolished();
    const QColor figureColour = ui->lbln12->palette().color(QPalette::WindowText);
    const QString prefixes[3] = {QStringLiteral("lbln"), QStringLiteral("lblc"), QStringLiteral("lblcn")};
    const pastcap::TimeClass classes[3] = {pastcap::TimeClass::NoT, pastcap::TimeClass::CsT, pastcap::TimeClass::All};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 5; ++i) {
            // The report numbers its labels by position, not by months: period 0 goes from lbln12
            // on the form to lbln001 in the report.
            auto* l = ppReport1->Component<ReportLabel>(prefixes[c] + QStringLiteral("00") + QString::number(i + 1));
            l->Caption = figureLabel(classes[c], i)->text();
            l->FontColor = figureColour;
        }
    set(QStringLiteral("lblmn001"), ui->Label25->text());
    const QColor wfColour = ui->lblwf3->palette().color(QPalette::WindowText);
    const QString checked[3][2] = {{QStringLiteral("lbllb3001"), ui->lblwf3->text()},
                                   {QStringLiteral("lbllb6001"), ui->lblwf6->text()},
                                   {QStringLiteral("lbllb36001"), ui->Label24->text()}};
    for (const auto& [name, text] : checked) {
        set(name, text);
        ppReport1->Component<ReportLabel>(name)->FontColor = wfColour;
    }
    // The names are written out because they follow no single pattern: lbllb3001 already holds the
    // checked period's value, so the first of the five is lbllb30001 and the next lbllb3002.
    const QString rows[3][5] = {
        {QStringLiteral("lbllb30001"), QStringLiteral("lbllb3002"), QStringLiteral("lbllb3003"), QStringLiteral("lbllb3004"), QStringLiteral("lbllb3005")},
        {QStringLiteral("lbllb60001"), QStringLiteral("lbllb6002"), QStringLiteral("lbllb6003"), QStringLiteral("lbllb6004"), QStringLiteral("lbllb6005")},
        {QStringLiteral("lbllb360001"), QStringLiteral("lbllb36002"), QStringLiteral("lbllb36003"), QStringLiteral("lbllb36004"), QStringLiteral("lbllb36005")}};
    for (int col = 0; col < 3; ++col)
        for (int i = 0; i < 5; ++i)
            set(rows[col][i], workforceLabel(col, i)->text());
    ppReport1->Print();
}
