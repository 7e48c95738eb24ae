/*
 * Shows and edits the details of the brand form's current record without a dataset of its own.
 * Controls bind to the data source of frmmbrand, saving calls that form's save, and a new picture
 * path is posted into its row. The binding made on creation is repeated at each show, so the
 * controls follow the brand form that exists then.
 */
#include "ie/mcpool/Tfrmmcinfo.h"
#include "ui_Tfrmmcinfo.h"

#include "ie/mcpool/Tfrmmbrand.h"
#include "ie/mcpool/mcpoolwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QPixmap>

FormVar<Tfrmmcinfo> frmmcinfo;

Tfrmmcinfo::Tfrmmcinfo(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmmcinfo)
{
    ui->setupUi(this);
    for (DBEdit* e : findChildren<DBEdit*>())
        e->setCharCase(CharCase::Normal);
    for (DBMemo* m : {ui->MEMO1, ui->MEMO2}) {
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    bindToBrands();
    connectClicks(this, {{ui->BitBtn1, &Tfrmmcinfo::BitBtn1Click}, {ui->BitBtn2, &Tfrmmcinfo::BitBtn2Click}});
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmcinfo::~Tfrmmcinfo() { delete ui; }

void Tfrmmcinfo::bindToBrands()
{
    // Without a brand form the source is null, which detaches the controls from any earlier one.
    DataSource* src = frmmbrand ? frmmbrand->DataSource1 : nullptr;
    for (DBEdit* e : findChildren<DBEdit*>()) {
        e->setDataSource(src);
        // The column name is the control's object name in lower case, so a memo named MEMO1 edits
        // memo1. Renaming a control in the form design therefore changes the column it edits.
        e->setDataField(e->objectName().toLower());
    }
    for (DBMemo* m : {ui->MEMO1, ui->MEMO2}) {
        m->setDataSource(src);
        m->setDataField(m->objectName().toLower());
    }
    ui->MBRAND->setDataSource(src);
    ui->MBRAND->setDataField(QStringLiteral("mbrand"));
}

void Tfrmmcinfo::FormShow()
{
    bindToBrands();
    if (!frmmbrand || !frmmbrand->Query1->Active() || frmmbrand->Query1->IsEmpty())
        return;
    const QString path = frmmbrand->Query1->FieldByName(QStringLiteral("mcimg"))->AsString();
    if (!path.isEmpty()) {
        QPixmap p(path);
        if (!p.isNull())
            ui->Image1->setPixmap(p);
    }
}

void Tfrmmcinfo::BitBtn1Click()
{
    if (frmmbrand)
        frmmbrand->BitBtn3Click();
}

void Tfrmmcinfo::BitBtn2Click()
{
    if (!frmmbrand || !frmmbrand->Query1->Active() || frmmbrand->Query1->IsEmpty())
        return;
    if (mcpool::refuseWithoutPoolRight())
        return;
    const QString file = OpenFileDialog(this, QStringLiteral("Open"),
                                        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif"));
    if (file.isEmpty())
        return;
    try {
        QPixmap p(file);
        if (!p.isNull())
            ui->Image1->setPixmap(p);
        ClientDataSet* q = frmmbrand->Query1;
        // Edit is called only from Browse, so a new or changed row keeps its pending values, and
        // the post saves them together with the path.
        if (q->State() == DataSetState::Browse)
            q->Edit();
        q->FieldByName(QStringLiteral("mcimg"))->setAsString(file);
        q->Post();
    } catch (const DataError&) {
        // the picture step fails silently, as always
    }
}
