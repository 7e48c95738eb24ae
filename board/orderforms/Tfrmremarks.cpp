/*
 * Shows one memo field of another form's data source in a small window, bound by open and released
 * again on closing.
 */
#include "board/orderforms/Tfrmremarks.h"
#include "ui_Tfrmremarks.h"

#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmremarks> frmremarks;

Tfrmremarks::Tfrmremarks(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmremarks)
{
    ui->setupUi(this);
    FormKit::wireClose(this, "BitBtn1");
}

Tfrmremarks::~Tfrmremarks() { delete ui; }

void Tfrmremarks::FormClose(CloseAction& action)
{
    // The source belongs to the opener, so the memo lets go of it here instead of following its
    // row until the form is destroyed.
    ui->DBMemo1->setDataSource(nullptr);
    action = CloseAction::Free;
}

Tfrmremarks* Tfrmremarks::open(DataSource* source, const QString& field, bool readOnly)
{
    return OpenForm<Tfrmremarks>(frmremarks, OpenOptions{FormOwner::Application, ShowAs::Show},
                                 [&](Tfrmremarks& f) {
                                     f.ui->DBMemo1->setDataSource(source);
                                     f.ui->DBMemo1->setDataField(field);
                                     f.ui->DBMemo1->setReadOnly(readOnly);
                                 });
}
