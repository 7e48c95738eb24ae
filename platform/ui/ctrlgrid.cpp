/*
 * Shows a run of consecutive records, one to a panel, with top_ as the record of the first panel.
 * refresh() sets the scroll bar and fills the panels through showRecord(). Only the current
 * record's panel is bound to the data source; the others show values read by row number, so
 * filling them does not move the data set. A click or focus in a panel makes its record current,
 * while the scroll bar moves only the view.
 */
#include "platform/ui/ctrlgrid.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Binds or unbinds every control of one kind inside a panel; unbound ones get
// the value of row through fill(control, field).
template <class T, class Fill>
void ctrlGridEach(QWidget* panel, DataSource* src, ClientDataSet* ds, int row, bool bound, Fill fill) {
    for (T* w : panel->findChildren<T*>()) {
        if (bound) {
            // A control already on this source is left alone, so a refresh does not bind it anew.
            if (w->dataSource() != src) w->setDataSource(src);
            continue;
        }
        // Unbinding comes before filling, so the value of another row is not put into a control
        // still tied to the current record.
        if (w->dataSource()) w->setDataSource(nullptr);
        // No field results from a closed data set, a panel without a record or an unknown field
        // name; fill() then clears the control.
        Field* f = (ds && ds->Active() && row >= 0) ? ds->FindField(w->DataField()) : nullptr;
        // Filling must not look like user input to whoever listens to the control; the earlier
        // blocking state is put back afterwards.
        const bool blk = w->blockSignals(true);
        fill(w, f);
        w->blockSignals(blk);
    }
}

// A field is found only when there is a data set, so ds needs no test of its own here.
QString ctrlGridText(ClientDataSet* ds, int row, Field* f) { return f ? ds->displayTextAt(row, f->Index()) : QString(); }

QVariant ctrlGridValue(ClientDataSet* ds, int row, Field* f) {
    if (!f) return QVariant();
    const QVariant v = ds->valueAt(row, f->Index());
    // Nulls become an invalid QVariant, so callers can test a missing field and a null value alike
    // with isValid().
    return v.isNull() ? QVariant() : v;
}

}  // namespace

DBCtrlGrid::DBCtrlGrid(QWidget* parent) : QWidget(parent) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    column_ = new QVBoxLayout();
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(1);
    lay->addLayout(column_, 1);
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->setObjectName(QStringLiteral("ScrollBar"));
    lay->addWidget(bar_);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int v) {
        // refresh() changes the bar's range and value itself; without this test those signals
        // would overwrite top_ and call refresh() again.
        if (refreshing_) return;
        top_ = v;
        refresh();
    });
    build();
}

ClientDataSet* DBCtrlGrid::dataSet() const { return src_ ? src_->DataSet() : nullptr; }

void DBCtrlGrid::setDataSource(DataSource* s) {
    // The former source must be cut off first, or its changes would still refresh this grid.
    for (auto& c : conns_) disconnect(c);
    conns_.clear();
    src_ = s;
    if (s) {
        conns_ << connect(s, &DataSource::dataSetChanged, this, [this] { refresh(); });
        conns_ << connect(s, &DataSource::recordChanged, this, [this](Field* f) {
            if (!f) scrollToCurrent();   // moved, reopened or reordered
        });
    }
    top_ = 0;
    scrollToCurrent();
}

void DBCtrlGrid::setPanelFactory(std::function<void(QWidget*)> f) {
    factory_ = std::move(f);
    build();
}

void DBCtrlGrid::setRowCount(int n) {
    count_ = std::max(1, n);
    build();
}

// Makes all panels anew, so pointers got from panel() earlier are no longer valid and the factory
// runs once more for each panel.
void DBCtrlGrid::build() {
    for (QWidget* p : panels_) delete p;
    panels_.clear();
    for (int i = 0; i < count_; ++i) {
        auto* p = new QFrame(this);
        p->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        p->setFrameShape(QFrame::StyledPanel);
        p->setAutoFillBackground(true);
        if (factory_) factory_(p);
        // The filters go on after the factory has run, because only controls present by then are
        // found. A control added to a panel later would not select its record.
        p->installEventFilter(this);
        for (QWidget* w : p->findChildren<QWidget*>()) w->installEventFilter(this);
        column_->addWidget(p, 1);
        panels_ << p;
    }
    refresh();
}

QWidget* DBCtrlGrid::panel(int i) const { return panels_.value(i); }

int DBCtrlGrid::panelRecord(int i) const {
    ClientDataSet* ds = dataSet();
    if (!ds || !ds->Active() || i < 0 || i >= panels_.size()) return -1;
    // With top_ 5, panel 2 shows row 7; if there are just 7 records (rows 0 to 6) the panel is
    // empty and the result is -1.
    const int r = top_ + i;
    return r < ds->RecordCount() ? r : -1;
}

int DBCtrlGrid::activePanel() const {
    ClientDataSet* ds = dataSet();
    if (!ds || !ds->Active()) return -1;
    // The current record may be scrolled out of view, and then no panel is active.
    const int p = ds->currentRow() - top_;
    return (p >= 0 && p < panels_.size() && ds->currentRow() >= 0) ? p : -1;
}

void DBCtrlGrid::scrollToCurrent() {
    ClientDataSet* ds = dataSet();
    if (ds && ds->Active()) {
        const int cur = ds->currentRow();
        const int n = int(panels_.size());
        // Moves the view no further than needed: with 3 panels, top_ 0 and current row 5, top_
        // becomes 3 and rows 3 to 5 show. The clamp then pulls the view back when records have
        // gone, so that no panel stays empty while earlier rows could fill it.
        if (cur >= 0 && cur < top_) top_ = cur;
        if (cur >= top_ + n) top_ = cur - n + 1;
        top_ = std::clamp(top_, 0, std::max(0, ds->RecordCount() - n));
    } else {
        top_ = 0;
    }
    refresh();
}

void DBCtrlGrid::refresh() {
    // Marks the bar's signals as our own until the count is taken back below.
    ++refreshing_;
    ClientDataSet* ds = dataSet();
    const int rows = ds && ds->Active() ? ds->RecordCount() : 0;
    bar_->setRange(0, std::max(0, rows - int(panels_.size())));
    bar_->setPageStep(int(panels_.size()));
    bar_->setValue(top_);
    const int active = activePanel();
    for (int i = 0; i < panels_.size(); ++i) {
        const int r = panelRecord(i);
        panels_[i]->setEnabled(r >= 0);
        showRecord(panels_[i], r, i == active);
        // Starting from the grid's palette each time removes the highlight from a panel that is no
        // longer active.
        QPalette pal = palette();
        if (i == active) pal.setColor(QPalette::Window, pal.color(QPalette::AlternateBase));
        panels_[i]->setPalette(pal);
        // An error in the handler must not skip the decrement below: with refreshing_ left above
        // zero the scroll bar would no longer move the view.
        if (OnPaintPanel && r >= 0) guarded(this, [&] { OnPaintPanel(*this, i); });
    }
    --refreshing_;
}

void DBCtrlGrid::showRecord(QWidget* p, int row, bool bound) {
    ClientDataSet* ds = dataSet();
    DataSource* src = bound ? src_.data() : nullptr;
    // Edits and texts show the formatted display text, while the controls below take the raw
    // value.
    ctrlGridEach<DBEdit>(p, src, ds, row, bound, [&](DBEdit* w, Field* f) { w->setText(ctrlGridText(ds, row, f)); });
    ctrlGridEach<DBText>(p, src, ds, row, bound, [&](DBText* w, Field* f) { w->setText(ctrlGridText(ds, row, f)); });
    ctrlGridEach<DBMemo>(p, src, ds, row, bound,
                         [&](DBMemo* w, Field* f) { w->setPlainText(ctrlGridValue(ds, row, f).toString()); });
    ctrlGridEach<DBCheckBox>(p, src, ds, row, bound, [&](DBCheckBox* w, Field* f) {
        const QVariant v = ctrlGridValue(ds, row, f);
        // A null or missing value leaves the box unchecked; otherwise the text is compared with
        // ValueChecked regardless of case.
        w->setChecked(v.isValid() && v.toString().compare(w->ValueChecked.toString(), Qt::CaseInsensitive) == 0);
    });
    ctrlGridEach<DBComboBox>(p, src, ds, row, bound,
                             [&](DBComboBox* w, Field* f) { w->setText(ctrlGridValue(ds, row, f).toString()); });
    ctrlGridEach<DBLookupComboBox>(p, src, ds, row, bound,
                                   [&](DBLookupComboBox* w, Field* f) { w->setKeyValue(ctrlGridValue(ds, row, f)); });
    ctrlGridEach<DBDateEdit>(p, src, ds, row, bound, [&](DBDateEdit* w, Field* f) {
        const QVariant v = ctrlGridValue(ds, row, f);
        // A date with time is cut to its date.
        w->setDate2(v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate());
    });
    ctrlGridEach<DBSpinEdit>(p, src, ds, row, bound,
                             [&](DBSpinEdit* w, Field* f) { w->setValue(ctrlGridValue(ds, row, f).toInt()); });
}

bool DBCtrlGrid::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn) {
        auto* w = qobject_cast<QWidget*>(o);
        for (int i = 0; w && i < panels_.size(); ++i) {
            // The event may come from a control deep inside the panel, so ancestors count as well.
            if (w != panels_[i] && !panels_[i]->isAncestorOf(w)) continue;
            const int r = panelRecord(i);
            ClientDataSet* ds = dataSet();
            // Record numbers start at 1 and rows at 0, so row 7 is record 8. The move comes before
            // the control gets the event, so by then its record is the current one unless the move
            // failed.
            if (r >= 0 && ds && r != ds->currentRow()) guarded(this, [&] { ds->setRecNo(r + 1); });
            break;
        }
    }
    // The event is passed on, so the click or focus still reaches the control.
    return QWidget::eventFilter(o, e);
}

void DBCtrlGrid::wheelEvent(QWheelEvent* e) {
    // One wheel notch is 120 and positive when turned away from the user: 240 scrolls two records
    // up. The bar's signal then sets top_ and refreshes.
    const int steps = e->angleDelta().y() / 120;
    if (steps) bar_->setValue(bar_->value() - steps);
    e->accept();
}
