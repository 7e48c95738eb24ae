/*
 * Wires a form's buttons and actions to handlers, creates its datasets and data sources, and
 * carries the append, confirm, post and save steps of grid-editing forms. A control is looked up
 * by object name and its handler runs inside guarded(). Saving passes from postRow through
 * reportSave to post, so the success message depends on the dataset being back in Browse. The two
 * scroll helpers rebuild a finished layout in place and raise DataError when the widget or index
 * does not fit it.
 */
#include "platform/ui/formkit.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/ui/datagrid.h"
#include "platform/ui/forms.h"

namespace FormKit {

QObject* clickable(QWidget* form, const char* name)
{
    const QString n = QLatin1String(name);
    // Buttons are searched before actions, so a button wins when both carry the name.
    if (auto* b = form->findChild<QAbstractButton*>(n))
        return b;
    if (auto* a = form->findChild<QAction*>(n))
        return a;
    throw DataError(QStringLiteral("%1 has no button %2").arg(form->objectName(), n));
}

void connectClicked(QObject* c, QWidget* form, std::function<void()> handler)
{
    // The form is the context object of both connections, so they end with the form and run never
    // sees a deleted one. An object that is neither button nor action is left unconnected.
    auto run = [form, handler = std::move(handler)] { guarded(form, handler); };
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        QObject::connect(b, &QAbstractButton::clicked, form, run);
    else if (auto* a = qobject_cast<QAction*>(c))
        QObject::connect(a, &QAction::triggered, form, run);
}

void wireClose(QWidget* form, const char* name)
{
    connectClicked(clickable(form, name), form, [form] {
        // TForm::Close also closes the MDI frame around the form; a plain widget has only close().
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
    // The focus moves before the append, so a data-aware control being left writes its pending
    // text into the row it was typed for.
    grid.setFocus();
    grid.setCurrentColumn(column);
    ds.Append();
}

bool post(ClientDataSet& ds)
{
    if (!ds.Active() || (ds.State() != DataSetState::Edit && ds.State() != DataSetState::Insert))
        return false;
    ds.Post();
    // Browse after Post means the row was accepted; a refused post leaves the dataset in Edit or
    // Insert and gives false.
    return ds.State() == DataSetState::Browse;
}

void postRow(ClientDataSet& ds)
{
    if (ds.State() != DataSetState::Edit && ds.State() != DataSetState::Insert)
        return;
    reportSave([&] { return post(ds); });
}

void reportSave(const std::function<bool()>& body)
{
    // An empty string stands for no success message, the case where body wrote nothing.
    WithFeedback([&] { return body() ? QStringLiteral("Saved.") : QString(); });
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

QScrollArea* scrollRowBefore(QBoxLayout* row, QWidget* kept)
{
    const int keptAt = row && kept ? row->indexOf(kept) : -1;
    // Index 0 is refused as well as -1: with nothing before the kept widget there is nothing to
    // scroll.
    if (keptAt <= 0) throw DataError(QStringLiteral("scrollRowBefore: the kept widget is not in the row"));
    return scrollRowBefore(row, keptAt);
}

QScrollArea* scrollRowBefore(QBoxLayout* row, int keptAt)
{
    if (!row || keptAt <= 0 || keptAt >= row->count()) throw DataError(QStringLiteral("scrollRowBefore: no such item"));
    QWidget* owner = row->parentWidget();
    auto* strip = new QWidget;
    strip->setObjectName(row->objectName() + QStringLiteral("_strip"));
    auto* inner = new QBoxLayout(row->direction(), strip);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(row->spacing());
    for (int i = 0; i < keptAt; ++i) {
        // Index 0 is taken each time because the row shrinks. With keptAt 3 the first three items
        // leave in order and the kept one ends at index 0.
        QLayoutItem* it = row->takeAt(0);
        if (QWidget* w = it->widget()) {
            // Only the layout item is deleted; the widget lives on and addWidget gives it to the
            // strip.
            delete it;
            inner->addWidget(w);
        } else if (QLayout* l = it->layout()) {
            // addLayout takes only a layout without a parent.
            l->setParent(nullptr);
            inner->addLayout(l);
        } else {
            inner->addItem(it);
        }
    }
    auto* area = new QScrollArea(owner);
    area->setObjectName(row->objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidget(strip);
    // Tall enough for the strip and a scroll bar under it.
    area->setMinimumHeight(strip->sizeHint().height() + area->horizontalScrollBar()->sizeHint().height());
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Stretch 1 gives the scroll area the spare width, ahead of the kept items.
    row->insertWidget(0, area, 1);
    return area;
}

QScrollArea* scrollInPlace(QWidget* w, Qt::Orientations directions)
{
    QWidget* parent = w ? w->parentWidget() : nullptr;
    QBoxLayout* box = nullptr;
    if (parent)
        for (QBoxLayout* l : parent->findChildren<QBoxLayout*>())
            if (l->indexOf(w) >= 0) box = l;
    // box is the layout that holds w directly; a grid layout is not searched, so a widget in one
    // raises here.
    if (!box) throw DataError(QStringLiteral("scrollInPlace: the widget is not in a row or column layout"));
    const int at = box->indexOf(w);
    // The stretch is read before takeAt, which drops it together with the item. Deleting the item
    // leaves w itself alive, and setWidget then hands w to the area.
    const int stretch = box->stretch(at);
    delete box->takeAt(at);
    auto* area = new QScrollArea(parent);
    area->setObjectName(w->objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setSizePolicy(w->sizePolicy());
    area->setWidget(w);
    if (!(directions & Qt::Vertical)) {
        // Sideways only: as tall as the widget and a scroll bar under it.
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setMinimumHeight(w->sizeHint().height() + area->horizontalScrollBar()->sizeHint().height());
        area->setSizePolicy(QSizePolicy::Expanding, w->sizePolicy().verticalPolicy());
    }
    box->insertWidget(at, area, stretch);
    return area;
}

}  // namespace FormKit
