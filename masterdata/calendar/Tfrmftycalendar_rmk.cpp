/*
 * Saves one remark for a whole month of the factory calendar. setRemark puts a text into the memo,
 * the user edits it, and BitBtn1Click checks its length and writes it with a single statement,
 * taking plant, option, month and year from the row the calendar form stands on.
 */
#include "masterdata/calendar/Tfrmftycalendar_rmk.h"
#include "ui_Tfrmftycalendar_rmk.h"

#include "platform/data/dberror.h"

#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/calendar/calendar_sql.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmftycalendar_rmk> frmftycalendar_rmk;

Tfrmftycalendar_rmk::Tfrmftycalendar_rmk(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmftycalendar_rmk)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmftycalendar_rmk::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmftycalendar_rmk::~Tfrmftycalendar_rmk() { delete ui; }

// The form is freed on close, so no old text carries over to the next opening.
void Tfrmftycalendar_rmk::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmftycalendar_rmk::setRemark(const QString& remark)
{
    ui->Memo1->clear();
    if (!remark.isEmpty())
        ui->Memo1->setPlainText(remark);
}

// The remark goes to every day of the current day's plant, option, month and year.
void Tfrmftycalendar_rmk::BitBtn1Click()
{
    // The calendar is found through its global form variable; with the form gone, its query closed
    // or no days in it, there is no month to write to.
    Tfrmftycalendar* f = frmftycalendar;
    if (!f || !f->Query1->Active() || f->Query1->IsEmpty())
        return;
    ClientDataSet* q = f->Query1;
    const QString remark = ui->Memo1->toPlainText();
    // A remark longer than its column is refused with the limit, before the server cuts or refuses it.
    const int limit = q->FieldByName(QStringLiteral("rmk"))->Size();
    // A limit of 0 or less skips the test. With a limit of 100, a remark of 100 characters passes
    // and one of 101 is refused, with the text left in the memo.
    if (limit > 0 && remark.size() > limit) {
        ShowMessage(describeTooLong(QStringLiteral("remark"), limit, int(remark.size())));
        ui->Memo1->setFocus();
        return;
    }
    // The order must follow the placeholders of monthRemark: the new text first, then the four
    // values that pick the days.
    const QVariantList values{remark, q->FieldByName(QStringLiteral("tplant"))->AsString(),
                              q->FieldByName(QStringLiteral("opt_c"))->AsInteger(),
                              q->FieldByName(QStringLiteral("m1"))->AsInteger(),
                              q->FieldByName(QStringLiteral("date1"))->AsDate().year()};
    if (!ExecuteOwnUnit(calendar_sql::sql("monthRemark"), values))
        DataNotice(QStringLiteral("Can not save!"));
}
