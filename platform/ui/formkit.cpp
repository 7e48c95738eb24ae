#include "platform/ui/formkit.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/forms.h"

namespace FormKit {

QObject* clickable(QWidget* form, const char* name)
{
    const QString n = QLatin1String(name);
    if (auto* b = form->findChild<QAbstractButton*>(n))
        return b;
    if (auto* a = form->findChild<QAction*>(n))
        return a;
    throw DataError(QStringLiteral("%1 has no button %2").arg(form->objectName(), n));
}

void connectClicked(QObject* c, QWidget* form, std::function<void()> handler)
{
    auto run = [form, handler = std::move(handler)] { guarded(form, handler); };
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        QObject::connect(b, &QAbstractButton::clicked, form, run);
    else if (auto* a = qobject_cast<QAction*>(c))
        QObject::connect(a, &QAction::triggered, form, run);
}

void wireClose(QWidget* form, const char* name)
{
    connectClicked(clickable(form, name), form, [form] {
        if (auto* f = dynamic_cast<TForm*>(form))
            f->Close();
        else
            form->close();
    });
}

ClientDataSet* dataSet(QObject* owner, const char* name, const QString& commandText)
{
    auto* ds = new ClientDataSet(owner, QLatin1String(name));
    ds->CommandText = commandText;
    return ds;
}

DataSource* dataSource(QObject* owner, const char* name, ClientDataSet* ds)
{
    auto* s = new DataSource(owner, QLatin1String(name));
    s->setDataSet(ds);
    return s;
}

void appendRow(DataGrid& grid, ClientDataSet& ds, int column)
{
    grid.setFocus();
    grid.setCurrentColumn(column);
    ds.Append();
}

void postRow(ClientDataSet& ds)
{
    if (ds.State() != DataSetState::Edit && ds.State() != DataSetState::Insert)
        return;
    WithFeedback([&] {
        ds.Post();
        return ds.State() == DataSetState::Browse ? QStringLiteral("Saved.") : QString();
    });
}

bool confirmDelete(ClientDataSet& ds, Ask ask, const QString& text)
{
    if (!ds.Active() || ds.IsEmpty())
        return false;
    switch (ask) {
    case Ask::OkCancelBox:
        return MessageBox(text, QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    case Ask::OkCancel:
        return MessageDlg(text, MsgDlgType::Confirmation, mbOKCancel) == mrOk;
    case Ask::YesNo:
        return MessageDlg(text, MsgDlgType::Confirmation, mbYesNo) == mrYes;
    }
    return false;
}

} // namespace FormKit
