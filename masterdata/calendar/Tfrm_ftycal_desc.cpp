/*
 * Edits the eight option names of one plant. setPlant shows the plant and loads its names into
 * Edit1 to Edit8, and BitBtn1Click writes the eight texts back. The plant is kept in Label2 alone,
 * so setPlant must run before a save.
 */
#include "masterdata/calendar/Tfrm_ftycal_desc.h"
#include "ui_Tfrm_ftycal_desc.h"

#include "app/session/session.h"
#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/calendar/calendar_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrm_ftycal_desc> frm_ftycal_desc;

Tfrm_ftycal_desc::Tfrm_ftycal_desc(QWidget* parent) : TForm(parent), ui(new Ui::Tfrm_ftycal_desc)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    FormKit::wire(this, {{"BitBtn1", &Tfrm_ftycal_desc::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrm_ftycal_desc::~Tfrm_ftycal_desc() { delete ui; }

// The form is freed on closing, so a pointer to it must not be used afterwards.
void Tfrm_ftycal_desc::FormClose(CloseAction& action) { action = CloseAction::Free; }

QLineEdit* Tfrm_ftycal_desc::edit(int option) const
{
    return findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(option));
}

void Tfrm_ftycal_desc::setPlant(const QString& plant)
{
    ui->Label2->setText(plant);
    guarded(this, [&] {
        Query1->OpenWith(calendar_sql::sql("optionNames"), {plant});
        for (Query1->First(); !Query1->Eof(); Query1->Next()) {
            const int optc = Query1->FieldByName(QStringLiteral("optc"))->AsInteger();
            // A number outside 1 to 8 has no edit field and is skipped.
            if (QLineEdit* e = optc >= 1 && optc <= 8 ? edit(optc) : nullptr)
                e->setText(Query1->FieldByName(QStringLiteral("des"))->AsString());
        }
        Query1->Close();
    });
}

void Tfrm_ftycal_desc::BitBtn1Click()
{
    RowSave save(optionNameWrite());
    save.scratch = Query1;
    // Held in a local, so that the raw pointer given to save stays valid during the eight writes.
    QuorinServicePtr service = SessionService();
    save.service = service.get();
    for (int i = 1; i <= 8; ++i)
        save.save({{QStringLiteral("tplant"), ui->Label2->text()}, {QStringLiteral("optc"), i},
                   {QStringLiteral("des"), edit(i)->text()}},
                  SaveMode::UpdateOnly);
}
