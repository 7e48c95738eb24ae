/*
 * Turns the checked radio button into a one-digit grouping code and hands it to a print routine
 * that another form has put into one shared set. applySetUp writes the print kind and version into
 * Label8 and Label1, and groupingCode and BitBtn15Click then decide by comparing those captions,
 * so the strings must stay the same in all three places.
 */
#include "capacity/simprint/Tfrmnewcap_cprpt_option.h"
#include "ui_Tfrmnewcap_cprpt_option.h"

#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_cprpt_option> frmnewcap_cprpt_option;

BalancingPrintRoutines& balancingPrintRoutines()
{
    static BalancingPrintRoutines r;
    return r;
}

Tfrmnewcap_cprpt_option::Tfrmnewcap_cprpt_option(QWidget* parent)
    : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmnewcap_cprpt_option)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn15", &Tfrmnewcap_cprpt_option::BitBtn15Click}});
    FormKit::wireClose(this, "BitBtn1");
}

Tfrmnewcap_cprpt_option::~Tfrmnewcap_cprpt_option() { delete ui; }

QString Tfrmnewcap_cprpt_option::groupingCode() const
{
    const bool last = ui->Label8->text() == QLatin1String("SIMULATION") && ui->Label1->text() == QLatin1String("LAST");
    const struct {
        QRadioButton* b;
        const char* code;
    } order[] = {{ui->xh1, "0"}, {ui->xh2, "1"}, {ui->xh3, "2"}, {ui->xh4, "3"},
                 {ui->xh5, "4"}, {ui->xh7, "6"}, {ui->xh8, "7"}, {ui->xh6, "5"}};
    // xh8 is tested before xh6, so with both checked the result is 7, not 5. For LAST xh8 is
    // passed over; if it alone is checked, the code stays empty and the click prints nothing.
    for (const auto& o : order) {
        if (last && o.b == ui->xh8)
            continue;
        if (o.b->isChecked())
            return QString::fromLatin1(o.code);
    }
    return QString();
}

void Tfrmnewcap_cprpt_option::BitBtn15Click()
{
    const QString code = groupingCode();
    if (code.isEmpty())
        return;
    const BalancingPrintRoutines& r = balancingPrintRoutines();
    if (ui->Label8->text() != QLatin1String("SIMULATION")) {
        if (r.rolling)
            r.rolling(code);
        return;
    }
    // The dialog has no owner: the simulation sheet may be gone meanwhile.
    if (!r.simulationOpen || !r.simulationOpen())
        return;
    if (ui->Label1->text() == QLatin1String("CURRENT")) {
        if (r.current)
            r.current(code);
        if (code == QLatin1String("0") && r.supplement)
            r.supplement();
    } else if (ui->Label1->text() == QLatin1String("LAST")) {
        if (r.last)
            r.last(code);
    }
}

void Tfrmnewcap_cprpt_option::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    frmnewcap_cprpt_option.clear();
}

void Tfrmnewcap_cprpt_option::applySetUp(const ReportOptionSetUp& s)
{
    // Without a version, Label1 keeps its former text.
    if (s.lastVersion)
        ui->Label1->setText(*s.lastVersion ? QStringLiteral("LAST") : QStringLiteral("CURRENT"));
    ui->Label8->setText(s.kind);
}
