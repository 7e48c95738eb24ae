/*
 * Writes the open causes of the weekly form's current line and sequence into a memo as plain text.
 * The work is done on show: the keys and the week come from frmEWSGAI_Detail, a local query reads
 * the causes, and each one becomes a short block of lines. Nothing is written back.
 */
#include "achievement/gai/Tfrmews_notepad.h"
#include "ui_Tfrmews_notepad.h"

#include "achievement/gai/TfrmEWSGAI_Detail.h"
#include "achievement/gai/weekly_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QPlainTextEdit>

FormVar<Tfrmews_notepad> frmews_notepad;

Tfrmews_notepad::Tfrmews_notepad(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    ui = new Ui::Tfrmews_notepad;
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmews_notepad"));
    Memo1 = ui->Memo1;
    FormKit::wireClose(this, "BitBtn1");
}

Tfrmews_notepad::~Tfrmews_notepad() { delete ui; }

void Tfrmews_notepad::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The keys: the weekly grid's current QN and the weekly form's week.
void Tfrmews_notepad::FormShow()
{
    Memo1->clear();
    TfrmEWSGAI_Detail* d = frmEWSGAI_Detail;
    // Without the weekly form the header texts are unbound, so they do not point at a data source
    // that is missing.
    for (DBText* t : {ui->DBText1, ui->DBText2}) t->setDataSource(d ? d->DataSource1 : nullptr);
    if (!d || !d->Query1->Active() || d->Query1->IsEmpty()) return;
    // A local dataset leaves the weekly grid's own query on its row and is released when the
    // method ends.
    ClientDataSet q;
    q.OpenWith(weekly_sql::sql("openCauses"), {d->Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                                               d->Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                               d->weekStart(), d->weekEnd()});
    auto s = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f))->AsString(); };
    for (q.First(); !q.Eof(); q.Next()) {
        const QDate dt = q.FieldByName(QStringLiteral("dt1"))->AsDate();
        // An invalid date still adds an empty line, so each cause starts with a date line; 5 March
        // gives "03/05". The follow-up line is added just when there is text.
        Memo1->appendPlainText(dt.isValid() ? dt.toString(QStringLiteral("MM/dd")) : QString());
        Memo1->appendPlainText(s("fl_zb") + QStringLiteral(") ") + s("fl") + QStringLiteral("  ") + s("fl_e"));
        Memo1->appendPlainText(s("yy_zb") + QStringLiteral(") ") + s("yy_desc") + QStringLiteral("  ") + s("yy_desc_e"));
        if (!s("oth").isEmpty()) Memo1->appendPlainText(QStringLiteral("  ~ ") + s("oth"));
    }
}
