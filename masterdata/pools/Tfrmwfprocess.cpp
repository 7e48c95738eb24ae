/*
 * Edits the notes of one worker, and can mark a resignation or move the worker to another line, by
 * writing into the caller's dataset and then calling the caller's save function. openFor copies
 * the key, names and notes into the dialog, and Save finds that row again through gotoWorker
 * before it touches a field. Part of the state lives in the widgets: Label2 holds the mode, and
 * the caption "Resign" decides whether the status is set.
 */
#include "masterdata/pools/Tfrmwfprocess.h"
#include "ui_Tfrmwfprocess.h"

#include "masterdata/common/mdcommon.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/pools/pools_sql.h"

FormVar<Tfrmwfprocess> frmwfprocess;

Tfrmwfprocess::Tfrmwfprocess(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmwfprocess)
{
    ui->setupUi(this);
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    QPalette p = ui->DBText1->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    ui->DBText1->setPalette(p);
    ui->DBText2->setPalette(p);
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmwfprocess::~Tfrmwfprocess() { delete ui; }

QString Tfrmwfprocess::mode() const { return ui->Label2->text(); }

// The dialog keeps the key of the worker it was opened for and a copy of the
// notes, so moving the caller's list afterwards cannot redirect its save.
Tfrmwfprocess* Tfrmwfprocess::openFor(const QString& mode, const QString& caption, bool transfer,
                                      ClientDataSet* workers, const QString& notesField,
                                      const QString& idField, const QString& nameField,
                                      std::function<void()> save, std::function<void()> reload)
{
    // Without a current worker no dialog opens and the result is null, so callers must test it
    // before use.
    if (!workers || !workers->Active() || workers->IsEmpty())
        return nullptr;
    Tfrmwfprocess* f = CreateForm(frmwfprocess, FormOwner::None);
    f->ui->Label2->setText(mode);
    if (!caption.isEmpty())
        f->setCaption(caption);
    f->ui->Label3->setVisible(transfer);
    f->ui->ComboBox1->setVisible(transfer);
    // Emptied so that a line chosen for an earlier worker cannot become the target for this one.
    f->ui->ComboBox1->setEditText(QString());
    f->ds_ = workers;
    // Datasets without a seq column are keyed by the pair pline and mwfid; key_ holds the values
    // in that same order.
    f->keyFields_ = workers->FindField(QStringLiteral("seq")) ? QStringLiteral("seq") : QStringLiteral("pline;mwfid");
    f->key_.clear();
    for (const QString& k : f->keyFields_.split(QLatin1Char(';')))
        f->key_ << workers->FieldByName(k)->Value();
    f->notesField_ = notesField;
    f->statusField_ = notesField.toLower() == QLatin1String("mwfsta") ? QStringLiteral("mwfstt") : QStringLiteral("swfstt");
    f->save_ = std::move(save);
    f->reload_ = std::move(reload);
    f->ui->DBText1->setText(workers->FieldByName(idField)->AsString());
    f->ui->DBText2->setText(workers->FieldByName(nameField)->AsString());
    f->ui->DBMemo1->setPlainText(workers->FieldByName(notesField)->AsString());
    f->Show();
    return f;
}

void Tfrmwfprocess::FormShow()
{
    guarded(this, [&] {
        // Adding items to an empty box selects the first one, which Save would take for a transfer
        // target. The text is therefore kept and put back.
        const QString cur = ui->ComboBox1->currentText();
        QStringList items = md::readList(*Query2, pools_sql::sql("linesWithShop"));
        items << QStringLiteral("MWF Pool: SL") << QStringLiteral("MWF Pool: KB");
        ui->ComboBox1->clear();
        ui->ComboBox1->addItems(items);
        ui->ComboBox1->setEditText(cur);
    });
}

bool Tfrmwfprocess::gotoWorker()
{
    if (!ds_ || !ds_->Active())
        return false;
    const QStringList keys = keyFields_.split(QLatin1Char(';'));
    bool here = !ds_->IsEmpty();
    for (int i = 0; here && i < keys.size(); ++i)
        here = ds_->FieldByName(keys[i])->Value() == key_.value(i);
    if (here)
        return true;
    // A pending edit on another row is settled before the cursor leaves it. When the right row is
    // already current, the method has returned above and its edit stays open.
    ds_->CheckBrowseMode();
    return ds_->Locate(keyFields_, keys.size() == 1 ? key_.value(0) : QVariant(key_));
}

void Tfrmwfprocess::BitBtn1Click()
{
    const QString m = mode();
    if (m != QLatin1String("SWF1") && m != QLatin1String("SWF2") && m != QLatin1String("MWF")) {
        Close();
        return;
    }
    if (!gotoWorker()) {
        ShowMessage(QStringLiteral("The worker %1 is no longer in the list; nothing was saved.").arg(ui->DBText1->text()));
        Close();
        return;
    }
    if (ds_->State() == DataSetState::Browse)
        ds_->Edit();
    ds_->FieldByName(notesField_)->setAsString(ui->DBMemo1->toPlainText());
    if (Caption() == QLatin1String("Resign"))
        ds_->FieldByName(statusField_)->setAsString(QStringLiteral("1"));
    const QString to = ui->ComboBox1->currentText().trimmed();
    // Only a visible, non-empty box moves the worker. "MWF Pool: SL" contains "MWF" and leaves
    // pline as it was, while " L12 " is stored as "L12".
    if (m != QLatin1String("MWF") && !ui->ComboBox1->isHidden() && !to.isEmpty() && !to.contains(QLatin1String("MWF")))
        ds_->FieldByName(QStringLiteral("pline"))->setAsString(to);
    if (save_)
        save_();
    // Reloading comes after saving, so the fresh list can include the change.
    if (m == QLatin1String("SWF1") && reload_)
        reload_();
    Close();
}

void Tfrmwfprocess::FormClose(CloseAction& action) { action = CloseAction::Free; }
