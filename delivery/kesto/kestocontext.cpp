// The notice form as the context of the forms and dialogs it opens.
#include "delivery/kesto/Tfrmkesto.h"
#include "ui_Tfrmkesto.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

Field* rowField(const ClientDataSet* ds, const QString& name)
{
    // The order of the tests matters: a null or closed dataset is ruled out before its rows are
    // looked at. Callers get null when there is no current row and must check for it.
    return ds && ds->Active() && !ds->IsEmpty() ? ds->FieldByName(name) : nullptr;
}

} // namespace

// True for an open header query even if it holds no row; noticeField still returns null then.
bool Tfrmkesto::noticeLoaded() const { return Query1->Active(); }

Field* Tfrmkesto::noticeField(const QString& name) const { return rowField(Query1, name); }

Field* Tfrmkesto::lineField(const QString& name) const { return rowField(Query2, name); }

void Tfrmkesto::postNotice() { FormKit::postRow(*Query1); }

void Tfrmkesto::postLine() { FormKit::postRow(*Query2); }

QString Tfrmkesto::plantChoice() const { return ui->ComboBox1->currentText(); }

int Tfrmkesto::weekChoice() const { return ui->wEdit1->value(); }

void Tfrmkesto::showNotice(int seq, const QString& kesto, const QString& plant)
{
    {
        // Keeps setText from firing the edit's change signals. The block scope ends the blocking
        // before opentable runs, so later edits signal normally.
        const QSignalBlocker b(ui->Edit1);
        ui->Edit1->setText(kesto);
    }
    {
        const QSignalBlocker b(ui->ComboBox1);
        ui->ComboBox1->setEditText(plant);
    }
    opentable(seq);
    if (!Query4->Active() || Query4->IsEmpty() || Query4->FieldByName(QStringLiteral("fty"))->AsString() == plant)
        ComboBox1Change();
}
