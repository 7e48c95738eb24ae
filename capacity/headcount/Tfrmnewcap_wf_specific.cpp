/*
 * Edits the seven specific WF slots of the head-count record and keeps their sum in d14. setUp
 * must come first, since it hands over the record's data source that the edits and the Save button
 * work on. The dataset belongs to the opener, so posting here posts the opener's own record.
 */
#include "capacity/headcount/Tfrmnewcap_wf_specific.h"
#include "ui_Tfrmnewcap_wf_specific.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QLabel>

FormVar<Tfrmnewcap_wf_specific> frmnewcap_wf_specific;

namespace {
const char* const kSlots[] = {"d01", "d02", "d03", "h01", "h02", "h03", "ht01"};
}

Tfrmnewcap_wf_specific::Tfrmnewcap_wf_specific(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_wf_specific)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_wf_specific::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_wf_specific::~Tfrmnewcap_wf_specific() { delete ui; }

void Tfrmnewcap_wf_specific::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_wf_specific::setUp(DataSource* record, const QStringList& captions)
{
    record_ = record;
    // Binds every DBEdit found on the form, so an edit added to the design is bound to the record
    // too.
    for (DBEdit* e : findChildren<DBEdit*>())
        e->setDataSource(record);
    // With fewer than seven captions the remaining labels keep the design's text; captions past
    // the seventh are ignored.
    for (int i = 0; i < captions.size() && i < 7; ++i)
        Member<QLabel>(*this, QStringLiteral("Label%1").arg(i + 1)).setText(captions[i] + QStringLiteral(": "));
}

void Tfrmnewcap_wf_specific::BitBtn1Click()
{
    ClientDataSet* r = record_ ? record_->DataSet() : nullptr;
    if (!r || !r->Active() || r->IsEmpty())
        return;
    // the typed slots reach the fields first; an empty slot counts 0
    if (r->State() == DataSetState::Edit || r->State() == DataSetState::Insert)
        r->updateRecord();
    // Slots of 2, 0, 3, 0, 0, 1 and 0 give d14 = 6. d14 itself is not in kSlots, so saving twice
    // does not add the old sum again.
    int sum = 0;
    for (const char* f : kSlots)
        sum += r->FieldByName(QString::fromLatin1(f))->AsInteger();
    // A record already in Edit or Insert keeps its state, so a new record stays an insert.
    if (r->State() == DataSetState::Browse)
        r->Edit();
    r->FieldByName(QStringLiteral("d14"))->setAsInteger(sum);
    r->Post();
}
