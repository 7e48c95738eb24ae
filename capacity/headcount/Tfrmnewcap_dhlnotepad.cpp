/*
 * Edits a note through the data source its opener hands to bindTo; the form has no data set of its
 * own. The caption given there is both the label on screen and the key by which the save button
 * finds the form whose row it saves.
 */
#include "capacity/headcount/Tfrmnewcap_dhlnotepad.h"
#include "ui_Tfrmnewcap_dhlnotepad.h"

#include "capacity/headcount/Tfrmnewcap_wf.h"
#include "capacity/headcount/Tfrmnewcap_wf_detail.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_dhlnotepad> frmnewcap_dhlnotepad;

Tfrmnewcap_dhlnotepad::Tfrmnewcap_dhlnotepad(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_dhlnotepad)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_dhlnotepad::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_dhlnotepad::~Tfrmnewcap_dhlnotepad() { delete ui; }

void Tfrmnewcap_dhlnotepad::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_dhlnotepad::bindTo(DataSource* source, const QString& field, const QString& caption)
{
    ui->Label1->setText(caption);
    ui->DBText1->setDataField(field);
    ui->DBText1->setDataSource(source);
    ui->DBText2->setDataSource(source);
    ui->DBMemo1->setDataSource(source);
}

void Tfrmnewcap_dhlnotepad::BitBtn1Click()
{
    // The trailing blank belongs to the match: "Factory " is passed on to the head-count form's
    // BitBtn3Click and "Line " posts the detail form's row, but "Factory" without the blank
    // reaches neither branch.
    if (ui->Label1->text() == QStringLiteral("Factory ")) {
        if (frmnewcap_wf)
            frmnewcap_wf->BitBtn3Click();
    } else if (ui->Label1->text() == QStringLiteral("Line ")) {
        if (frmnewcap_wf_detail)
            FormKit::postRow(*frmnewcap_wf_detail->Query1);
    }
}
