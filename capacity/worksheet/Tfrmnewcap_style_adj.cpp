/*
 * Edits one of two things: the aT3 quantity with its target year, month and week, stored in a
 * numbered slot under the key of the worksheet's row, or a quantity written off on the style
 * view's row. setSlot or applySetUp runs first, filling the inputs and enabling those that apply;
 * FormShow then loads what the slot already holds. OK tells the two jobs apart by whether cEdit1
 * is enabled. The month and the slot number are held only as the text of Label4 and Label5.
 */
#include "capacity/worksheet/Tfrmnewcap_style_adj.h"
#include "ui_Tfrmnewcap_style_adj.h"

#include "app/capacity/capacityopen.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>

FormVar<Tfrmnewcap_style_adj> frmnewcap_style_adj;


namespace {

// The worksheet's current row, when the worksheet is open with one.
std::optional<worksheet::RowKey> sheetRow()
{
    Tfrmnewcap_nostyle_wk* wk = frmnewcap_nostyle_wk.get();
    if (!wk || !wk->Query1->Active() || wk->Query1->IsEmpty())
        return std::nullopt;
    return worksheet::KeyOf(*wk->Query1);
}
} // namespace

Tfrmnewcap_style_adj::Tfrmnewcap_style_adj(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_style_adj)
{
    ui->setupUi(this);
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ui->SpinEdit3->OnDropDown = [this] { fillWeeks(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_style_adj::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_style_adj::~Tfrmnewcap_style_adj() { delete ui; }

void Tfrmnewcap_style_adj::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_style_adj::setSlot(int year, const QString& month, int slot)
{
    ui->SpinEdit1->setValue(year);
    ui->Label4->setText(month);
    ui->Label5->setText(QString::number(slot));
    // An enabled cEdit1 is also what sends OK down the aT3 path instead of the write-off.
    ui->cEdit1->setEnabled(true);
    ui->SpinEdit1->setEnabled(true);
    ui->SpinEdit2->setEnabled(true);
    ui->cEdit2->setEnabled(false);
}

int Tfrmnewcap_style_adj::slot() const
{
    // Text that is not a number converts to 0, and a number outside 1 to 6, such as 7, becomes 0
    // as well. Callers take 0 as no slot and neither read nor write one.
    const int n = ui->Label5->text().toInt();
    return n >= 1 && n <= 6 ? n : 0;
}

// The weeks of the target year and month, read anew each time the list opens.
void Tfrmnewcap_style_adj::fillWeeks()
{
    const QString kept = ui->SpinEdit3->currentText();
    ui->SpinEdit3->clear();
    Query2->OpenWith(projsheet_sql::sql("at3Weeks"), {ui->SpinEdit1->value(), ui->SpinEdit2->value()});
    for (; !Query2->Eof(); Query2->Next()) {
        ui->SpinEdit3->addItem(Query2->FieldByName(worksheet::L1("wkno"))->AsString());
        QCoreApplication::processEvents();
    }
    Query2->Close();
    // The earlier choice is selected again if the new list still has it. Otherwise findText gives
    // -1, the box is left without a selection, and OK refuses a nonzero quantity until a week is
    // chosen.
    ui->SpinEdit3->setCurrentIndex(ui->SpinEdit3->findText(kept));
}

void Tfrmnewcap_style_adj::FormShow()
{
    const std::optional<worksheet::RowKey> k = sheetRow();
    if (!slot() || !k)
        return;
    // The slot number goes into the SQL text itself, while the row key and the month are bound as
    // values.
    Query3->OpenWith(projsheet_sql::sql("at3Slot").arg(slot()), {k->tplant, k->yr, k->cust, ui->Label4->text().toInt(), k->flag6});
    if (!Query3->IsEmpty()) {
        // A null column leaves its input as it was, so the year given to setSlot stays until the
        // slot has a stored one.
        if (!Query3->FieldByName(worksheet::L1("at3"))->IsNull())
            ui->cEdit1->setValue(Query3->FieldByName(worksheet::L1("at3"))->AsInteger());
        if (!Query3->FieldByName(worksheet::L1("at3yr"))->IsNull())
            ui->SpinEdit1->setValue(Query3->FieldByName(worksheet::L1("at3yr"))->AsInteger());
        if (!Query3->FieldByName(worksheet::L1("at3mn"))->IsNull())
            ui->SpinEdit2->setValue(Query3->FieldByName(worksheet::L1("at3mn"))->AsInteger());
        if (!Query3->FieldByName(worksheet::L1("at3wk"))->IsNull()) {
            const QString wk = Query3->FieldByName(worksheet::L1("at3wk"))->AsString();
            // The week list is filled only when it drops down, so a stored week is usually not in
            // it yet. With week 23 stored and an empty list, "23" is added first so that it can be
            // selected.
            if (ui->SpinEdit3->findText(wk) < 0)
                ui->SpinEdit3->addItem(wk);
            ui->SpinEdit3->setCurrentIndex(ui->SpinEdit3->findText(wk));
        }
    }
    Query3->Close();
}

void Tfrmnewcap_style_adj::BitBtn1Click()
{
    const int month = ui->Label4->text().toInt();
    auto refused = [this] {
        ShowMessage(worksheet::L1("Can not save!"));
    };
    if (!ui->cEdit1->isEnabled()) {
        // the level-off quantity written off on the style view's row
        if (const std::optional<StyleViewRow> r = StyleViewCurrentRow()) {
            try {
                Query3->ExecuteWith(projsheet_sql::sql("writeOff"),
                                    {qRound(ui->cEdit2->Value()), r->tplant, r->yr, r->cust, month, r->flag6});
                // No matching row gets the same message as a database error. In both cases the
                // style view is still refreshed and the window closes.
                if (Query3->RowsAffected() == 0)
                    refused();
            } catch (const DataError&) {
                refused();
            }
            StyleViewRefresh();
        }
        Close();
        return;
    }
    // The key is read again here, so the write goes to the row that is current when OK is pressed.
    const std::optional<worksheet::RowKey> k = sheetRow();
    if (!slot() || !k) {
        // no week slot (the style view's openers): nothing to write
        Close();
        return;
    }
    const int qty = qRound(ui->cEdit1->Value());
    const QString week = ui->SpinEdit3->currentText().trimmed();
    // Zero needs no week because it clears the slot. The test is on the rounded quantity, so 0.4
    // counts as 0 and 0.5 as 1.
    if (qty != 0 && week.isEmpty()) {
        // the input stays for a week to be chosen
        refused();
        return;
    }
    try {
        // The spin edits give the year and month the quantity is moved to; k->yr and the month
        // from Label4 find the stored row.
        if (qty != 0)
            Query3->ExecuteWith(projsheet_sql::sql("at3Set").arg(slot()), {qty, ui->SpinEdit1->value(), ui->SpinEdit2->value(),
                                                           week.toInt(), k->tplant, k->yr, k->cust, month, k->flag6});
        else
            Query3->ExecuteWith(projsheet_sql::sql("at3Clear").arg(slot()), {k->tplant, k->yr, k->cust, month, k->flag6});
        if (Query3->RowsAffected() == 0)
            refused();
    } catch (const DataError&) {
        refused();
    }
    Close();
}

void Tfrmnewcap_style_adj::applySetUp(const StyleAdjustSetUp& s)
{
    ui->SpinEdit1->setValue(s.year);
    // A month of 0 or less leaves Label4 as it is.
    if (s.month > 0)
        ui->Label4->setText(QString::number(s.month));
    if (s.kind == StyleAdjustKind::AdjustT3)
        setCaption(QStringLiteral("Sales Projection in Progress Adjust T3"));
    // Write-off swaps the enabled inputs: cEdit2 takes the quantity and cEdit1 is disabled, which
    // makes OK run the write-off. Any other kind leaves cEdit1 enabled, and OK then looks for a
    // slot and a worksheet row.
    const bool qty = s.kind != StyleAdjustKind::WriteOff;
    ui->cEdit1->setEnabled(qty);
    ui->SpinEdit1->setEnabled(qty);
    ui->SpinEdit2->setEnabled(qty);
    ui->cEdit2->setEnabled(!qty);
}
