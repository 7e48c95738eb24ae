/*
 * Runs a small dialog that sends a calendar to one of its four previews. openFor stores the mode
 * in Label1, and every later step reads it back from there: calendar() picks the form from its
 * prefix, BitBtn1Click picks the report from its suffix. snap() keeps the radio choice in line
 * with the calendar's filters, both on opening and after each click.
 */
#include "masterdata/linecalendar/prints/Tfrmpoption.h"
#include "ui_Tfrmpoption.h"

#include "masterdata/linecalendar/Tfrmcalendar.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmpoption> frmpoption;

Tfrmpoption::Tfrmpoption(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmpoption)
{
    ui->setupUi(this);
    ui->xh1->setItemIndex(0);
    ui->xh1->OnClick = [this] { guarded(this, [&] { xh1Click(); }); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmpoption::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmpoption::~Tfrmpoption()
{
    delete ui;
}

Tfrmpoption* Tfrmpoption::openFor(const QString& mode)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // The label must be set before snap(), which finds the calendar through it.
    return OpenForm(frmpoption, o, [&](Tfrmpoption& f) {
        f.ui->Label1->setText(mode);
        f.snap();
    });
}

TLineCalForm* Tfrmpoption::calendar() const
{
    const QString mode = ui->Label1->text();
    if (mode.startsWith(QLatin1String("Def_")))
        return frmcalendar.get();
    if (mode.startsWith(QLatin1String("Cur_")))
        return frmcurrcal.get();
    return nullptr;
}

// A workshop or a line: "By Line"; only a plant: "By Workshop"; none: as chosen.
void Tfrmpoption::snap()
{
    // With no calendar or no filter set the choice stays as it is. Workshop or line outranks
    // plant, so plant plus line gives index 0.
    const TLineCalForm* c = calendar();
    if (!c)
        return;
    int want = -1;
    if (!c->shopText().isEmpty() || !c->lineText().isEmpty())
        want = 0;
    else if (!c->plantText().isEmpty())
        want = 1;
    if (want >= 0 && ui->xh1->ItemIndex() != want) {
        // The handler is taken off while the index changes, so the correction cannot run xh1Click
        // again, which itself calls snap().
        const auto click = ui->xh1->OnClick;
        ui->xh1->OnClick = nullptr;
        ui->xh1->setItemIndex(want);
        ui->xh1->OnClick = click;
    }
}

// A choice the calendar's filters do not allow snaps back, and says why.
void Tfrmpoption::xh1Click()
{
    // The pick is remembered before snap() can move it; an unchanged index means it was allowed.
    const int picked = ui->xh1->ItemIndex();
    snap();
    if (ui->xh1->ItemIndex() == picked)
        return;
    ShowMessage(picked == 0
                    ? QStringLiteral("By Line needs a workshop or a line: choose one on the calendar first.")
                    : QStringLiteral("By Workshop prints a whole factory: clear the workshop and the line on the "
                                     "calendar first."));
}

void Tfrmpoption::BitBtn1Click()
{
    const QString mode = ui->Label1->text();
    const bool known = mode == QLatin1String("Def_1") || mode == QLatin1String("Def_2") || mode == QLatin1String("Cur_1")
        || mode == QLatin1String("Cur_2");
    if (!known)
        return;
    // Looked up again at each press, since the calendar can be closed while this dialog stays
    // open.
    TLineCalForm* c = calendar();
    if (!c) {
        ShowMessage(QStringLiteral("The calendar of this preview is closed."));
        return;
    }
    const bool byLine = ui->xh1->ItemIndex() == 0;
    if (mode.endsWith(QLatin1String("_1")))
        byLine ? c->pre_byline_dtl() : c->pre_bywks_dtl();
    else
        byLine ? c->pre_byline_sum() : c->pre_bywks_sum();
}

void Tfrmpoption::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
}
