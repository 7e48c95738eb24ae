/*
 * Prints the next-day plan on request: dynamic properties set on the form become the header, the
 * GAI form's Query6 gives the rows, and one sheet serves repeated prints.
 */
#include "achievement/gaiprint/Tfrmnextday.h"
#include "ui_Tfrmnextday.h"

#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gaiprint/nextdaysheet.h"
#include "platform/data/clientdataset.h"

FormVar<Tfrmnextday> frmnextday;

Tfrmnextday::Tfrmnextday(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmnextday"));
    Ui::Tfrmnextday ui;
    ui.setupUi(this); // the caption
}

Tfrmnextday::~Tfrmnextday() = default;

NextDaySheet* Tfrmnextday::sheet() const { return sheet_; }

void Tfrmnextday::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnextday::printReport1()
{
    Tfrmachieving* gai = frmachieving;
    if (!gai) return;
    // Both members are QPointers, so a sheet or query deleted elsewhere reads as null and a new
    // sheet is built, as also happens when Query6 is another object.
    if (!sheet_ || rows_ != gai->Query6) {
        delete sheet_;
        rows_ = gai->Query6;
        sheet_ = new NextDaySheet(gai->Query6, this);
    }
    NextDayHeader h;
    h.plant = property("fty001").toString();
    h.shops = property("shop001").toString();
    h.day = property("date001").toString();
    h.title = property("title001").toString();
    h.runStamp = property("runStamp").toDateTime();
    sheet_->prepare(h);
    sheet_->print();
}
