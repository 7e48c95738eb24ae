/*
 * Shows the pictures and the sample approval state of the style keyed by Label1, which must be
 * filled before the form is shown. Changes are stored in two ways: a picked picture's path is
 * written at once, while the two dates and the check box go together in one update when the form
 * closes, whether or not they were touched.
 */
#include "board/qnside/Tfrmstyleimage.h"
#include "ui_Tfrmstyleimage.h"

#include "app/session/session.h"
#include "board/qnside/qnside.h"
#include "board/qnside/qnside_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmstyleimage> frmstyleimage;

Tfrmstyleimage::Tfrmstyleimage(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmstyleimage)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    // Both dates start without a day, so a style with none stored shows them empty.
    ui->DateEdit1->setDate2(QDate());
    ui->DateEdit2->setDate2(QDate());
    FormKit::wire(this, {{"BitBtn1", &Tfrmstyleimage::BitBtn1Click}, {"BitBtn2", &Tfrmstyleimage::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmstyleimage::~Tfrmstyleimage() { delete ui; }

// Errors while showing are passed over.
void Tfrmstyleimage::FormShow()
{
    try {
        ClientDataSet& q = *ClientDataSet1;
        q.OpenWith(qnside_sql::sql("styleChartRow"), {ui->Label1->text()});
        if (q.IsEmpty()) return;
        auto field = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f)); };
        // The second picture is tried only when the first has a path.
        if (field("chartp")->IsNull()) {
            ShowMessage(QStringLiteral("There is no image for this style!"));
        } else {
            qnside::loadPicture(*ui->Image1, field("chartp")->AsString());
            if (!field("chart1p")->IsNull()) qnside::loadPicture(*ui->Image2, field("chart1p")->AsString());
        }
        // A null field leaves its control as it stands instead of setting a value.
        if (!field("pb_jhdt")->IsNull()) ui->DateEdit1->setDate2(field("pb_jhdt")->AsDate());
        if (!field("pb_sjdt")->IsNull()) ui->DateEdit2->setDate2(field("pb_sjdt")->AsDate());
        if (!field("pb_wc")->IsNull()) ui->CheckBox1->setChecked(field("pb_wc")->AsInteger() == 1);
        q.Close();
    } catch (const std::exception&) {
    }
}

// Shared by both buttons. The statement passed in must take the path first and the style key
// second. When nothing is picked, neither the picture nor the stored path changes.
void Tfrmstyleimage::loadImage(QLabel& image, const SqlText& update)
{
    const QString path = qnside::pickPicture(this);
    if (path.isEmpty()) return;
    qnside::loadPicture(image, path);
    ClientDataSet1->ExecuteWith(update, {path, ui->Label1->text()});
}

void Tfrmstyleimage::BitBtn1Click() { loadImage(*ui->Image1, qnside_sql::sql("styleFront")); }

void Tfrmstyleimage::BitBtn2Click() { loadImage(*ui->Image2, qnside_sql::sql("styleBack")); }

// The sample approval status, written on every close.
void Tfrmstyleimage::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    // An empty date becomes the bare SQL word null, which must stay unquoted. Two empty dates and
    // a ticked box thus give null, null and 1.
    auto day = [](const DateEdit* d) { return d->isEmpty() ? QStringLiteral("null") : SqlDate(d->Date()); };
    const QString text = qnside_sql::sql("styleStatus")
                             .arg(day(ui->DateEdit1), day(ui->DateEdit2),
                                  ui->CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                  QuotedStr(ui->Label1->text()));
    // Starts false, so a DataError and an update that touches no row lead to the same message.
    bool saved = false;
    try {
        saved = SessionService()->UpdateTalvex(text) != 0;
    } catch (const DataError&) {
        // A lost link must not keep the form from closing.
    }
    if (!saved) ShowMessage(QStringLiteral("Can not save!"));
}
