/*
 * Edits the text of one note row through a data source lent by attach().
 */
#include "transit/flows/Tfrmskunote.h"
#include "ui_Tfrmskunote.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmskunote> frmskunote;

Tfrmskunote::Tfrmskunote(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmskunote)
{
    ui->setupUi(this);
    ui->DBMemo1->setDataField(QStringLiteral("MARKS"));
    FormKit::wire(this, {{"BitBtn1", &Tfrmskunote::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmskunote::~Tfrmskunote() { delete ui; }

void Tfrmskunote::attach(DataSource* source) { ui->DBMemo1->setDataSource(source); }

void Tfrmskunote::BitBtn1Click()
{
    // Without a source, a dataset or an edit in progress there is nothing to post, so the
    // dataset's AfterPost handler, which does the writing, is not started.
    if (DataSource* s = ui->DBMemo1->dataSource())
        if (ClientDataSet* q = s->DataSet())
            if (q->State() == DataSetState::Edit)
                FormKit::postRow(*q);
}
