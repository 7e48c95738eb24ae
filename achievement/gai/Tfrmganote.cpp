/*
 * Shows the remarks of the caller's current row as plain text and leads on to the entry form. The
 * bound DBMemo1 supplies both the text and, through its data source, the dataset that the Save and
 * Edit buttons act on. The opener therefore has to bind DBMemo1 and set the two labels before the
 * form is shown, because the text is taken over once, at the first showing.
 */
#include "achievement/gai/Tfrmganote.h"
#include "ui_Tfrmganote.h"

#include "achievement/gai/remarkstext.h"
#include "achievement/gai/reviewopen.h"
#include "app/language/silang.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QFont>
#include <QPushButton>

FormVar<Tfrmganote> frmganote;

Tfrmganote::Tfrmganote(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    ui = new Ui::Tfrmganote;
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmganote"));
    Label6 = ui->Label6;
    lbl850 = ui->lbl850;
    DBMemo1 = ui->DBMemo1;
    Memo1 = ui->Memo1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    FormKit::wire(this, {{"BitBtn1", &Tfrmganote::BitBtn1Click}, {"BitBtn2", &Tfrmganote::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // English, Traditional Chinese (the design), and the design set for any other language
    auto set = [](const char* en, const char* cn) {
        return QStringList{QString::fromUtf8(en), QString::fromUtf8(cn), QString::fromUtf8(cn)};
    };
    siLang1 = new TsiLang(this);
    siLang1->addCaptions({
        {QString(), QStringLiteral("windowTitle"), set("GAI Remarks - Review", "達標指針備注 - 閱覽或打印")},
        {QStringLiteral("Label1"), QStringLiteral("text"), set("AL#", "拉  ")},
        {QStringLiteral("Label2"), QStringLiteral("text"), set("Proj#", "工程號   ")},
        {QStringLiteral("Label3"), QStringLiteral("text"), set("CWO#", "拉制單號   ")},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), set("Save", "保存")},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), set("Edit", "編輯")},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"), set("Exit", "退出")},
    });
    siLang1->followMainWindow();
    // The header texts get the font one by one as well as through the form.
    if (CurrentSession().interfaceLanguage == QLatin1String("English")) {
        QFont f(QStringLiteral("Tahoma"));
        setFont(f);
        for (DBText* t : {ui->DBText1, ui->DBText2, ui->DBText3, ui->DBText4, ui->DBText5}) t->setFont(f);
    }
}

Tfrmganote::~Tfrmganote() { delete ui; }

void Tfrmganote::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Filled when first shown; a later opening keeps the text.
void Tfrmganote::FormShow()
{
    if (filled_) return;
    filled_ = true;
    fill();
}

// Joins the two parts with a line break. Text without a "~" and without a second part stays on one
// line; a "~" in the text gives the break even if the second part is empty.
void Tfrmganote::fill()
{
    const RemarksLines l = SplitRemarks(DBMemo1->toPlainText());
    Memo1->setPlainText(l.second.isEmpty() && !DBMemo1->toPlainText().contains(QLatin1Char('~'))
                            ? l.first
                            : l.first + QLatin1Char('\n') + l.second);
}

void Tfrmganote::BitBtn1Click()
{
    // Does nothing when the memo is unbound or the row is not being edited or inserted.
    DataSource* s = DBMemo1->dataSource();
    ClientDataSet* ds = s ? s->DataSet() : nullptr;
    if (ds && (ds->State() == DataSetState::Edit || ds->State() == DataSetState::Insert)) ds->Post();
}

void Tfrmganote::BitBtn2Click()
{
    DataSource* s = DBMemo1->dataSource();
    ClientDataSet* ds = s ? s->DataSet() : nullptr;
    // The day key is read from the current row, so there must be one. The labels are handed on to
    // tell the entry form its caller and scheme.
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    OpenGaiRemarksEntry(Label6->text(), lbl850->text(), ds->FieldByName(QStringLiteral("pline"))->AsString(),
                        ds->FieldByName(QStringLiteral("seq"))->AsInteger(),
                        ds->FieldByName(QStringLiteral("dt1"))->AsDate());
}
