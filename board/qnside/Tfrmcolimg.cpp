/*
 * Shows the picture whose path is stored for the colour code in Label1 and lets the user pick
 * another. Label1 must be filled before the form is shown, because both the lookup and the update
 * take their key from it.
 */
#include "board/qnside/Tfrmcolimg.h"
#include "ui_Tfrmcolimg.h"

#include "app/session/session.h"
#include "board/qnside/qnside.h"
#include "board/qnside/qnside_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmcolimg> frmcolimg;

Tfrmcolimg::Tfrmcolimg(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmcolimg)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    FormKit::wire(this, {{"BitBtn1", &Tfrmcolimg::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmcolimg::~Tfrmcolimg() { delete ui; }

void Tfrmcolimg::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcolimg::FormShow()
{
    // A colour without a row, a picture that does not load and a DataError all leave this false,
    // so they end in the same message.
    bool shown = false;
    try {
        ClientDataSet1->OpenWith(qnside_sql::sql("colourChart"), {ui->Label1->text()});
        if (!ClientDataSet1->IsEmpty())
            shown = qnside::loadPicture(*ui->Image1, ClientDataSet1->FieldByName(QStringLiteral("chartp"))->AsString());
        ClientDataSet1->Close();
    } catch (const DataError&) {
        shown = false;
    }
    if (!shown) ShowMessage(QStringLiteral("There is no color image file for this color!"));
}

// The picture chosen is shown and its path stored for the colour.
void Tfrmcolimg::BitBtn1Click()
{
    const QString path = qnside::pickPicture(this);
    // An empty path means nothing was picked, and both the picture shown and the stored path stay.
    if (path.isEmpty()) return;
    qnside::loadPicture(*ui->Image1, path);
    if (SessionService()->UpdateTalvex(qnside_sql::sql("colourPath").arg(QuotedStr(path), QuotedStr(ui->Label1->text()))) == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}
