/*
 * Binds a memo to one reason column of the deduction form's data source. attach picks the column
 * and caption, and Save hands over to the deduction form, so the line is posted and written back
 * in one place.
 */
#include "transit/samples/Tfrmqn_sample_reason.h"
#include "ui_Tfrmqn_sample_reason.h"

#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "transit/samples/Tfrmqn_sample.h"

FormVar<Tfrmqn_sample_reason> frmqn_sample_reason;

Tfrmqn_sample_reason::Tfrmqn_sample_reason(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmqn_sample_reason)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmqn_sample_reason::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmqn_sample_reason::~Tfrmqn_sample_reason() { delete ui; }

void Tfrmqn_sample_reason::attach(DataSource* source, const QString& field, const QString& caption)
{
    setCaption(caption);
    ui->DBMemo1->setDataSource(source);
    ui->DBMemo1->setDataField(field);
}

void Tfrmqn_sample_reason::BitBtn1Click()
{
    // Without a deduction form there is nothing to post.
    if (Tfrmqn_sample* f = frmqn_sample.get())
        f->BitBtn1Click();
}
