/*
 * Writes one typed quantity straight into one column of a projection row: woff for the month, or
 * one of wf1..wf6 for a week position. The opener's setters leave their choice in the labels and
 * target() reads the column back from them, so month and total or week must be set before the form
 * is shown. FormShow loads the column's present value, and OK updates it, regenerates the
 * level-off form and closes. Both look up the level-off form's current row afresh.
 */
#include "capacity/leveloff/Tfrmnewcap_leveloff_adj.h"
#include "ui_Tfrmnewcap_leveloff_adj.h"

#include "capacity/leveloff/Tfrmnewcap_leveloff.h"
#include "capacity/leveloff/leveloff_sql.h"
#include "capacity/leveloff/leveloffrow.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <climits>

FormVar<Tfrmnewcap_leveloff_adj> frmnewcap_leveloff_adj;

using worksheet::L1;

namespace {
// The level-off form's current row key with the dialog's month; none (and
// the message) when that form is closed or has no row.
std::optional<QVariantList> currentKey(int month)
{
    if (!frmnewcap_leveloff.isOpen()) {
        ShowMessage(L1("The level-off form is closed."));
        return std::nullopt;
    }
    ClientDataSet& q = *frmnewcap_leveloff->Query1;
    if (!q.Active() || q.IsEmpty())
        return std::nullopt;
    // This order (plant, year, customer, month, flag6) follows x1..x5 of adjValues. The tracking
    // key's values() puts the month before the customer, so the two lists must not be swapped.
    return QVariantList{q.FieldByName(L1("tplant"))->AsString(), q.FieldByName(L1("yr"))->AsInteger(),
                        q.FieldByName(L1("cust"))->AsString(), month, q.FieldByName(L1("flag6"))->AsString()};
}
} // namespace

Tfrmnewcap_leveloff_adj::Tfrmnewcap_leveloff_adj(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_leveloff_adj)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    ui->cEdit2->setMinValue(INT_MIN);
    ui->cEdit2->setMaxValue(INT_MAX);
    ui->cEdit2->setValue2(0);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_leveloff_adj::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_leveloff_adj::~Tfrmnewcap_leveloff_adj() { delete ui; }

void Tfrmnewcap_leveloff_adj::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_leveloff_adj::setMonth(const QString& month) { ui->Label4->setText(month); }
void Tfrmnewcap_leveloff_adj::setMonthTotal() { ui->Label3->setVisible(false); }
void Tfrmnewcap_leveloff_adj::setWeek(int n, const QString& wkno)
{
    ui->Label3->setVisible(true);
    ui->Label5->setText(QString::number(n));
    ui->lblwk01->setText(wkno);
}

QString Tfrmnewcap_leveloff_adj::target() const
{
    // isHidden() reports the label's own hide flag, so the answer holds even while the dialog is
    // not yet on screen, when isVisible() would be false either way.
    if (ui->Label3->isHidden())
        return L1("woff");
    const int n = ui->Label5->text().toInt();
    // "3" in Label5 gives wf3; 0, 7 or text that is no number gives an empty name, on which both
    // callers stop.
    return n >= 1 && n <= 6 ? worksheet::nth("wf", n) : QString();
}

void Tfrmnewcap_leveloff_adj::FormShow()
{
    const std::optional<QVariantList> key = currentKey(ui->Label4->text().toInt());
    const QString col = target();
    if (!key || col.isEmpty())
        return;
    Query1->OpenWith(leveloff_sql::sql("adjValues"), *key);
    if (!Query1->IsEmpty())
        ui->cEdit2->setValue2(leveloff::Whole(Query1->FieldByName(col)->Value()));
    Query1->Close();
}

void Tfrmnewcap_leveloff_adj::BitBtn1Click()
{
    const QString col = target();
    if (col.isEmpty())
        return;
    const std::optional<QVariantList> key = currentKey(ui->Label4->text().toInt());
    if (!key)
        return;
    Query1->Close();
    // A column name cannot be bound, so it goes in through arg() and must come from target(). The
    // value leads the list because adjSet has it as x1 and the key as x2..x6.
    Query1->ExecuteWith(leveloff_sql::sql("adjSet").arg(col), QVariantList{ui->cEdit2->Value()} + *key);
    frmnewcap_leveloff->show_data();
    Close();
}
