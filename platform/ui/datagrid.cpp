/*
 * Shows a client dataset as a table with in-place editors, nested column titles, footers, row
 * marks, column filters and optional frozen columns. The dataset's current row leads:
 * syncFromDataSet copies it into the view, moveToRow carries a move made in the view back, and the
 * syncing_ counter keeps one from setting off the other. An edit runs from the delegate's editor
 * through setModelData and the model's setData into the current record, and the dataset's signals
 * then refresh the rows and mark the footer cache stale. Column setters end in columnsChanged,
 * which repaints or runs applyLayout, or puts the layout off while beginUpdate is open. The title
 * header works lazily, so a change there marks its layout dirty and the next ensureLayout rebuilds
 * it.
 */
#include "platform/ui/datagrid.h"
#include "platform/ui/datagrid_p.h"

#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {

bool gridIsNumericType(FieldType t) { return IsNumericType(t); }

// Null matches null and nothing else. When both sides convert to numbers they compare as numbers,
// so 1 equals "1" and "1.0"; otherwise they compare as text without regard to case, so "Y" equals
// "y". Check box columns depend on this, since the field may hold another type than the configured
// checked value.
bool gridVariantEquals(const QVariant& a, const QVariant& b) {
    if (!a.isValid() || a.isNull()) return !b.isValid() || b.isNull();
    bool okA = false, okB = false;
    double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB) return da == db;
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// Title levels of a column: bands nested in bands (banded views) go deeper than four.
constexpr int kGridMaxTitleLevels = 8;

// Splits "A|B|C" into levels, outermost first. With ten parts the first seven stay as they are and
// parts eight to ten are joined again with '|' into the eighth level. An empty title yields one
// empty level, so the result has at least one entry.
QStringList gridSplitTitle(const QString& title) {
    QString t = title;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList parts = t.split(QLatin1Char('|'));
    if (parts.size() > kGridMaxTitleLevels) {
        // The rest stays in the last level.
        QStringList head = parts.mid(0, kGridMaxTitleLevels - 1);
        head << parts.mid(kGridMaxTitleLevels - 1).join(QLatin1Char('|'));
        parts = head;
    }
    return parts;
}

// Pixels at the right end of a cell that belong to its "..." button. Painting, editor placement,
// the cut-text test and the width fitting subtract this same value; if they differed, text or
// editor would run under the button.
const int kGridEditButtonWidth = 16;

// The click that took the focus from an editor whose value was refused does not
// act: its press and the release after it are dropped (a later press passes).
class RefusedClick : public QObject {
public:
    // Listens to the whole application from its creation on and is made with a bare new: finish
    // ends its life, and the qApp parent frees it if no further click comes.
    RefusedClick() : QObject(qApp) { qApp->installEventFilter(this); }
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Taken from the widgets only: the window keeps its own account of the buttons.
        if (!o->isWidgetType()) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The first press is remembered and dropped; the assignment's value, true, is the
            // return value. A second press before a release means the awaited release did not
            // come, so the filter retires and lets this press through.
            if (!pressed_) return pressed_ = true;
            finish();
            return false;
        case QEvent::MouseButtonRelease:
            finish();
            return true;
        default:
            return false;
        }
    }
private:
    // Called from inside the object's own eventFilter, so it may not delete itself at once;
    // deleteLater waits until the event has been dealt with.
    void finish() {
        qApp->removeEventFilter(this);
        deleteLater();
    }
    bool pressed_ = false;
};

}  // namespace

// ---------------------------------------------------------------- GridRow

QVariant GridRow::value(const QString& fieldName) const {
    // A row without a dataset reads as null, while an unknown field name throws DataError. The
    // typed readers below go through here and behave the same way.
    if (!ds_) return QVariant();
    Field* f = ds_->FindField(fieldName);
    if (!f) throw DataError(QStringLiteral("Field '%1' not found").arg(fieldName));
    QVariant v = ds_->valueAt(row_, f->Index());
    // A null of some type is turned into an invalid variant, so the readers can test isValid
    // alone.
    return v.isNull() ? QVariant() : v;
}
bool GridRow::IsNull(const QString& n) const { return !value(n).isValid(); }
// Null gives an empty string, a date the form yyyy-MM-dd and a double the text of FloatToStr;
// other types take the plain conversion of QVariant.
QString GridRow::AsString(const QString& n) const {
    QVariant v = value(n);
    if (!v.isValid()) return QString();
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.typeId() == QMetaType::Double) return FloatToStr(v.toDouble());
    return v.toString();
}
int GridRow::AsInteger(const QString& n) const { return value(n).toInt(); }
double GridRow::AsFloat(const QString& n) const { return value(n).toDouble(); }
// True for 1, true, T and Y in either case, with blanks around them ignored. Null and other texts,
// such as "2" or "yes", are false.
bool GridRow::AsBoolean(const QString& n) const {
    QVariant v = value(n);
    if (!v.isValid()) return false;
    const QString s = v.toString().trimmed();
    return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           s.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 ||
           s.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
}
// A date with time is cut to its date. Dates that count as empty for IsEmptyDate come back as an
// invalid QDate, so a caller needs one isValid test.
QDate GridRow::AsDate(const QString& n) const {
    QVariant v = value(n);
    QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return IsEmptyDate(d) ? QDate() : d;
}

void CellParams::setBold(bool b) {
    font.setBold(b);
    // Cell painting and the width measurements take the font from these parameters when this flag
    // is set and the view's font otherwise. Assigning font directly in a hook therefore needs the
    // flag too; the footer uses font without looking at it.
    fontSet = true;
}
void CellParams::setItalic(bool b) {
    font.setItalic(b);
    fontSet = true;
}

// ---------------------------------------------------------------- GridColumn

GridColumn::GridColumn(DataGrid* grid) : grid_(grid) {}

// The position is searched by address instead of being stored, so it stays right after columns are
// moved or removed. It is -1 while the column is not in the grid's list.
int GridColumn::index() const {
    for (int i = 0; i < grid_->columnCount(); ++i)
        if (&grid_->column(i) == this) return i;
    return -1;
}

// A column keeps the index of its field, not a pointer, and the range test covers a field list
// that has become shorter. Null means unbound, so callers have to check it; DataGrid::rebind looks
// the indexes up again by name.
Field* GridColumn::field() const {
    ClientDataSet* ds = grid_->dataSet();
    if (!ds || fieldIndex_ < 0 || fieldIndex_ >= ds->FieldCount()) return nullptr;
    return ds->Fields(fieldIndex_);
}

// False suits settings that show in a repaint; true is for those that touch widths, visibility or
// the title rows and need applyLayout.
void GridColumn::changed(bool layout) {
    if (grid_) grid_->columnsChanged(layout);
}

void GridColumn::setFieldName(const QString& name) {
    fieldName_ = name;
    // Reset before the lookup, so a name the dataset does not know leaves the column unbound
    // instead of showing the former field.
    fieldIndex_ = -1;
    if (ClientDataSet* ds = grid_->dataSet())
        if (Field* f = ds->FindField(name)) fieldIndex_ = f->Index();
    changed(false);
}
void GridColumn::setTitle(const QString& t) { title_ = t; changed(true); }
// An empty title falls back to the field's display label, then to the field's name, and for an
// unbound column to the configured field name. The text found is split at '|' like a title set by
// code.
QStringList GridColumn::titleLevels() const {
    QString t = title_;
    if (t.isEmpty()) {
        Field* f = field();
        t = f ? (f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel) : fieldName_;
    }
    return gridSplitTitle(t);
}
void GridColumn::setWidth(int w) { width_ = w; changed(true); }
void GridColumn::setVisible(bool v) { if (visible_ != v) { visible_ = v; changed(true); } }
void GridColumn::setReadOnly(bool r) { readOnly_ = r; changed(false); }
void GridColumn::setDisplayFormat(const QString& f) { displayFormat_ = f; changed(false); }
void GridColumn::setAlignment(Qt::Alignment a) { alignment_ = a; changed(false); }
void GridColumn::setColor(const QColor& c) { color_ = c; changed(false); }
void GridColumn::setFontColor(const QColor& c) { fontColor_ = c; changed(false); }
void GridColumn::setTitleColor(const QColor& c) { titleColor_ = c; changed(true); }
void GridColumn::setCheckBox(bool on, const QVariant& checkedValue, const QVariant& uncheckedValue) {
    // Switching the check box off returns to Auto, so an editor kind chosen earlier is not
    // restored.
    editor_ = on ? ColumnEditor::CheckBox : ColumnEditor::Auto;
    checked_ = checkedValue;
    unchecked_ = uncheckedValue;
    changed(false);
}
void GridColumn::setEditButton(bool on) { editButton_ = on; changed(false); }
// Choosing a footer type also brings up the footer strip of the grid.
void GridColumn::setFooterType(FooterType t) { footerType_ = t; grid_->setShowFooter(true); changed(false); }
void GridColumn::setFooterValue(const QString& v) { footerValue_ = v; changed(false); }
void GridColumn::setFooterFormat(const QString& f) { footerFormat_ = f; changed(false); }
void GridColumn::setFooterFieldName(const QString& f) { footerField_ = f; changed(false); }
void GridColumn::setFooterColor(const QColor& c) { footerColor_ = c; changed(false); }
QString GridColumn::footerText() const { return grid_->footerText(index()); }
// Row 0 is the column's main footer value; the rows below it live in moreFooters_, one index
// lower. Setting row 3 on an empty list first grows it to three empty texts and then fills index
// 2.
void GridColumn::setFooterValue(int row, const QString& v) {
    if (row == 0) { setFooterValue(v); return; }
    while (moreFooters_.size() < row) moreFooters_ << QString();
    moreFooters_[row - 1] = v;
    changed(false);
}
void GridColumn::setSortMarker(SortMarker m) { sortMarker_ = m; changed(true); }
void GridColumn::setTitleHint(const QString& h) {
    titleHint_ = h;
    // Pairs of CR and LF go first; if single CRs were replaced before them, one line break would
    // turn into two.
    titleHint_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    titleHint_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// ---------------------------------------------------------------- model

DataGridModel::DataGridModel(DataGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

// Reports the counts last announced to the views, not the dataset's live ones. Qt needs a change
// of size to happen between its begin and end calls, which hardReset and refreshRows make. A valid
// parent gets 0, because table cells have no children.
int DataGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int DataGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant DataGridModel::data(const QModelIndex& idx, int role) const {
    // Columns can leave the grid's list before the model is reset, so the index is held against
    // the cached count and the live one.
    if (!idx.isValid() || idx.row() >= rows_ || idx.column() >= cols_ || idx.column() >= grid_->columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return grid_->displayText(idx.row(), idx.column());
    case Qt::EditRole:
        return grid_->rawValue(idx.row(), idx.column());
    case Qt::ToolTipRole: {
        QString h = grid_->column(idx.column()).hint();
        if (h.isEmpty()) h = grid_->elidedCellText(idx.row(), idx.column());   // the whole text of a cut cell
        return h.isEmpty() ? QVariant() : QVariant(h);
    }
    default:
        return QVariant();
    }
}

// Writes an editor's value to the dataset. The field writes to the current record, so the grid
// first moves to the cell's row, which may post the row being left; only then is Edit opened. If a
// step fails, the result is false and the steps after it do not run.
bool DataGridModel::setData(const QModelIndex& idx, const QVariant& v, int role) {
    if (!idx.isValid() || role != Qt::EditRole || idx.column() >= grid_->columnCount()) return false;
    ClientDataSet* ds = grid_->dataSet();
    if (!ds) return false;
    GridColumn& col = grid_->column(idx.column());
    Field* f = col.field();
    if (!f) return false;
    return guarded(grid_, [&] {
        if (ds->currentRow() != idx.row()) grid_->moveToRow(idx.row());
        if (ds->State() == DataSetState::Browse) ds->Edit();
        if (v.typeId() == QMetaType::QString) {
            QString s = v.toString();
            if (col.upperCase()) s = s.toUpper();
            // Emptied text means null for numbers, dates and other fields that are not text, and
            // also for a required text field. An optional String or Memo field is given the empty
            // text itself.
            if (s.isEmpty() && (f->Required || (f->DataType() != FieldType::String && f->DataType() != FieldType::Memo)))
                f->Clear();
            else
                f->setText(s);
        } else {
            // Date and time editors deliver typed values, and an emptied date editor an invalid
            // variant; these bypass the text conversion.
            f->setValue(v);
        }
    });
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& idx) const {
    if (!idx.isValid() || idx.column() >= grid_->columnCount()) return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Per-cell vetoes of OnGetCellParams are checked when editing starts.
    if (!grid_->columnReadOnly(idx.column()) && !grid_->column(idx.column()).isCheckBox())
        fl |= Qt::ItemIsEditable;
    return fl;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation o, int role) const {
    // Row numbers sit in the middle of their indicator cells.
    if (o == Qt::Vertical && role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return QVariant();
    if (o == Qt::Vertical) return section + 1;
    if (section < 0 || section >= cols_ || section >= grid_->columnCount()) return QVariant();
    return grid_->column(section).titleLevels().join(QLatin1Char(' '));
}

// A reset makes the attached views forget their current index and selection. That is why
// columnMoved, setDataSource and applyLayout call syncFromDataSet after it.
void DataGridModel::hardReset() {
    beginResetModel();
    ClientDataSet* ds = grid_->dataSet();
    rows_ = ds && ds->Active() ? ds->RecordCount() : 0;
    cols_ = grid_->columnCount();
    endResetModel();
}

// Grows or shrinks the model at its end, so the views keep their current cell and scroll position
// as far as the rows still exist. Going from 5 to 8 rows announces rows 5 to 7 as new, going back
// announces the same rows as removed. Which records moved is not known here, so the whole table is
// then reported as changed.
void DataGridModel::refreshRows() {
    ClientDataSet* ds = grid_->dataSet();
    const int n = ds && ds->Active() ? ds->RecordCount() : 0;
    if (n > rows_) {
        beginInsertRows(QModelIndex(), rows_, n - 1);
        rows_ = n;
        endInsertRows();
    } else if (n < rows_) {
        beginRemoveRows(QModelIndex(), n, rows_ - 1);
        rows_ = n;
        endRemoveRows();
    }
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

// Rows outside the model are ignored, so callers may pass the dataset's current row even when it
// is -1 or not yet announced.
void DataGridModel::refreshRow(int row) {
    if (row >= 0 && row < rows_ && cols_ > 0) emit dataChanged(index(row, 0), index(row, cols_ - 1));
}

// ---------------------------------------------------------------- delegate

DataGridDelegate::DataGridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

// An editor kind set on the column wins, then a pick list or its provider, and last the field's
// data type. An unbound column without these gets the plain text editor.
ColumnEditor DataGridDelegate::kindFor(const QModelIndex& idx) const {
    GridColumn& col = grid_->column(idx.column());
    ColumnEditor k = col.editor();
    if (k != ColumnEditor::Auto) return k;
    if (!col.pickList().isEmpty() || col.PickListProvider) return ColumnEditor::PickList;
    Field* f = col.field();
    if (!f) return ColumnEditor::Text;
    switch (f->DataType()) {
    case FieldType::Integer: case FieldType::LargeInt: case FieldType::SmallInt:
    case FieldType::Float: case FieldType::Currency:
        return ColumnEditor::Number;
    case FieldType::Date:
        return ColumnEditor::Date;
    case FieldType::DateTime:
        return ColumnEditor::DateTime;
    case FieldType::Time:
        return ColumnEditor::Time;
    default:
        return ColumnEditor::Text;
    }
}

// Draws the whole cell itself, from background over text and lines to the edit button, and does
// not call the base class. The cell's look comes from DataGrid::cellParams, so what
// OnGetCellParams changes is what appears here.
void DataGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const {
    const int row = idx.row(), c = idx.column();
    if (c < 0 || c >= grid_->columnCount()) return;
    GridColumn& col = grid_->column(c);
    CellParams cp = grid_->cellParams(row, c);
    const bool marked = grid_->isMarked(row);
    const bool selected = (opt.state & QStyle::State_Selected) || marked;
    const QPalette& pal = opt.palette;
    QColor bg = cp.background.isValid() ? cp.background : pal.color(QPalette::Base);
    QColor fg = cp.foreground.isValid() ? cp.foreground : pal.color(QPalette::Text);
    // The highlight replaces the colours chosen by the column or the hook, and a marked row looks
    // like a selected one.
    if (selected) {
        bg = pal.color(QPalette::Highlight);
        fg = pal.color(QPalette::HighlightedText);
    }
    p->fillRect(opt.rect, bg);
    QRect r = opt.rect.adjusted(2, 0, -2, 0);
    if (col.isCheckBox()) {
        QStyleOptionButton cb;
        const int s = 13;
        // A 13 pixel box centred by whole numbers: half of 13 is 6, so it reaches from 6 pixels
        // left of the centre to 6 pixels right of it.
        cb.rect = QRect(opt.rect.center().x() - s / 2, opt.rect.center().y() - s / 2, s, s);
        const QVariant v = grid_->rawValue(row, c);
        cb.state = QStyle::State_Enabled | (gridVariantEquals(v, col.checkedValue()) ? QStyle::State_On : QStyle::State_Off);
        grid_->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &cb, p, grid_);
        return;
    }
    // Merged cells: the text stands in the run's first row (or its first visible one).
    bool mergeNext = false;
    if (col.mergeEqualCells) {
        const bool prevEqual = grid_->mergedWithPrevious(row, c);
        // Equality with the row above hides the text, equality with the row below leaves out the
        // line between them. With rows 3 to 5 equal, row 3 has the text and no bottom line, row 4
        // has neither and row 5 has just the line. A selected cell shows its text in any case.
        mergeNext = grid_->mergedWithPrevious(row + 1, c);
        if (prevEqual && !selected && row != grid_->rowAt(0)) cp.text.clear();
    }
    if (!grid_->showGrid()) {
        // The grid draws its own lines when some column merges cells.
        p->save();
        const int gridHint = grid_->style()->styleHint(QStyle::SH_Table_GridLineColor, &opt, grid_);
        p->setPen(QColor::fromRgba(static_cast<QRgb>(gridHint)));
        p->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
        if (!mergeNext) p->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
        p->restore();
    }
    const bool button = grid_->editButtonShown(row, c);
    // Narrows the text area before the width test, so the ellipsis appears to the left of the
    // button and not beneath it.
    if (button) r.setRight(r.right() - kGridEditButtonWidth);
    if (!cp.text.isEmpty()) {
        p->save();
        if (cp.fontSet) p->setFont(cp.font);
        else p->setFont(opt.font);
        p->setPen(fg);
        if (col.wordWrap) {
            p->drawText(r, int(cp.alignment) | Qt::TextWordWrap, cp.text);
        } else {
            // a text that fits stands as it is (what elidedText gives it), without laying it out twice
            const bool fits = !cp.text.contains(QChar(0x9c)) && textWidth(p->font(), cp.text) <= r.width();
            // U+009C separates alternative versions of one text for elidedText, so a text holding
            // it goes there whatever its width.
            const QString t = fits ? cp.text : p->fontMetrics().elidedText(cp.text, Qt::ElideRight, r.width());
            p->drawText(r, int(cp.alignment) | Qt::TextSingleLine, t);
        }
        p->restore();
    }
    if (button) {
        QStyleOptionButton b;
        b.rect = grid_->editButtonRect(opt.rect);
        b.text = QStringLiteral("...");
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        grid_->style()->drawControl(QStyle::CE_PushButton, &b, p, grid_);
    }
}

// Remembers widths for one font at a time. Another font empties the cache, as the key is the text
// alone, and so does growth beyond 4096 texts, which keeps a long scroll through different values
// from piling up memory.
qreal DataGridDelegate::textWidth(const QFont& font, const QString& text) const {
    if (!(font == widthFont_) || widths_.size() > 4096) {
        widths_.clear();
        widthFont_ = font;
    }
    auto it = widths_.constFind(text);
    if (it == widths_.constEnd()) it = widths_.insert(text, QFontMetricsF(font).horizontalAdvance(text));
    return *it;
}

// Builds the editor for the kind kindFor gives; null means the cell is not edited in place. The
// value is filled in afterwards by setEditorData.
QWidget* DataGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& idx) const {
    GridColumn& col = grid_->column(idx.column());
    Field* f = col.field();
    QWidget* ed = nullptr;
    switch (kindFor(idx)) {
    case ColumnEditor::None:
    case ColumnEditor::CheckBox:
        return nullptr;
    case ColumnEditor::Date:
    case ColumnEditor::DateTime: {
        auto* d = new DateEdit(parent);
        if (kindFor(idx) == ColumnEditor::DateTime) d->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm"));
        ed = d;
        break;
    }
    case ColumnEditor::Time: {
        auto* t = new TimeEdit(parent);
        ed = t;
        break;
    }
    case ColumnEditor::PickList: {
        auto* cb = new QComboBox(parent);
        // With limitToList the box accepts list entries alone; otherwise free text is allowed, and
        // NoInsert keeps such text from being added to the list.
        cb->setEditable(!col.limitToList);
        cb->setInsertPolicy(QComboBox::NoInsert);
        QStringList items = col.pickList();
        // The provider's list replaces the fixed one. If the provider throws, the assignment does
        // not take place and the fixed list is offered.
        if (col.PickListProvider) guarded(grid_, [&] { items = col.PickListProvider(col); });
        cb->addItems(items);
        ed = cb;
        break;
    }
    case ColumnEditor::Memo: {
        auto* m = new QPlainTextEdit(parent);
        ed = m;
        break;
    }
    case ColumnEditor::Number: {
        // Any text: what was typed is judged whole when the cell is left (a key
        // refused alone would leave another number standing).
        auto* le = new QLineEdit(parent);
        le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ed = le;
        break;
    }
    case ColumnEditor::Auto:
    case ColumnEditor::Text: {
        auto* le = new UpperEdit(parent);
        // Upper case can be asked for by the column or by the field; either one is enough.
        le->setCharCase(col.upperCase() || (f && f->UpperCase) ? CharCase::UpperCase : CharCase::Normal);
        // A text field's size limits the typing; a size of 0 sets no limit.
        if (f && f->DataType() == FieldType::String && f->Size() > 0) le->setMaxLength(f->Size());
        ed = le;
        break;
    }
    }
    if (ed) {
        // refuseTypedValue finds open editors by this name, so the two must stay the same.
        ed->setObjectName(QStringLiteral("InplaceEditor"));
        ed->setProperty("caption", grid_->columnCaption(idx.column()));
        // The editor lies over the painted cell; without its own background the cell's text could
        // show through.
        ed->setAutoFillBackground(true);
        // The view installs the delegate as a filter on its editors too. Qt keeps a filter object
        // once per target, so events do not arrive twice.
        ed->installEventFilter(const_cast<DataGridDelegate*>(this));
    }
    return ed;
}

// Fills the editor from the raw value, not from the formatted cell text, so display formats and
// changes made by OnGetCellParams do not get into what is edited.
void DataGridDelegate::setEditorData(QWidget* editor, const QModelIndex& idx) const {
    const QVariant v = grid_->rawValue(idx.row(), idx.column());
    if (auto* d = qobject_cast<DateEdit*>(editor)) {
        QDate date = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        d->setDate2(date);
    } else if (auto* t = qobject_cast<QTimeEdit*>(editor)) {
        t->setTime(v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime());
    } else if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        const QString s = v.toString();
        // A value missing from the list gives -1, which leaves a list-only box without a
        // selection; an editable box shows the value as text.
        int i = cb->findText(s);
        if (cb->isEditable()) cb->setEditText(s);
        else cb->setCurrentIndex(i);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(editor)) {
        m->setPlainText(v.toString());
    } else if (auto* le = qobject_cast<QLineEdit*>(editor)) {
        GridColumn& col = grid_->column(idx.column());
        Field* f = col.field();
        QString s;
        if (v.isValid() && !v.isNull()) {
            if (f && gridIsNumericType(f->DataType())) s = FloatToStr(v.toDouble());
            else s = v.toString();
        }
        // setText also clears the line edit's modified flag. setModelData and refusal rely on that
        // flag to tell typing from merely opening the editor.
        le->setText(s);
        le->selectAll();
    }
}

// Takes the value out of the editor and passes it to the model. The early returns for unchanged
// values matter: setData switches a browsing dataset to Edit, so without them just walking through
// cells with open editors would modify records.
void DataGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& idx) const {
    QVariant v;
    const QVariant old = grid_->rawValue(idx.row(), idx.column());
    if (auto* d = qobject_cast<DateEdit*>(editor)) {
        QDate date = d->Date();
        if (d->isEmpty()) v = QVariant();
        else if (d->displayFormat().contains(QLatin1String("hh"))) v = d->dateTime();
        else v = date;
        if (IsEmptyDate(date) && (!old.isValid() || old.isNull())) return;
        const QDate oldDate = old.typeId() == QMetaType::QDateTime ? old.toDateTime().date() : old.toDate();
        // A date-only editor that still shows the stored day counts as untouched. A stored time of
        // day therefore survives, where writing the bare date would drop it.
        if (!d->isEmpty() && oldDate == date && v.typeId() == QMetaType::QDate) return;
    } else if (auto* t = qobject_cast<QTimeEdit*>(editor)) {
        v = t->time();
        const QTime oldTime = old.typeId() == QMetaType::QDateTime ? old.toDateTime().time() : old.toTime();
        if (old.isValid() && !old.isNull() && oldTime == t->time()) return;   // unchanged: the row stays as it was
    } else if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        v = cb->currentText();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(editor)) {
        v = m->toPlainText();
    } else if (auto* le = qobject_cast<QLineEdit*>(editor)) {
        // FloatToStr may show a number differently from how it is stored, so comparing texts would
        // not prove a change; the modified flag does.
        if (!le->isModified()) return;
        if (!refusal(editor, idx).isEmpty()) return;   // said when it was refused
        v = le->text();
        // Blank text skips PlainNumberText and goes on as it is; setData then clears the numeric
        // field.
        if (kindFor(idx) == ColumnEditor::Number && !le->text().trimmed().isEmpty()) v = PlainNumberText(le->text());
    } else {
        return;
    }
    // Null and empty text both read as an empty string, so a null cell is not taken as unchanged
    // here.
    if (v.typeId() == QMetaType::QString && old.toString() == v.toString() && old.isValid()) return;
    model->setData(idx, v, Qt::EditRole);
}

void DataGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt, const QModelIndex& idx) const {
    QRect r = opt.rect;
    if (grid_->editButtonShown(idx.row(), idx.column())) r.setRight(r.right() - kGridEditButtonWidth);
    // A memo editor is at least 80 pixels high and covers the rows below when the cell is lower.
    if (qobject_cast<QPlainTextEdit*>(editor)) r.setHeight(std::max(r.height(), 80));
    editor->setGeometry(r);
}

// Sees the editor's events before the editor does; true means the event is used up. Key presses
// pass the grid's hooks, the check of the typed text and the commit keys in that order, and loss
// of focus is judged after them. What is left goes to the base class, which does the usual
// committing and closing.
bool DataGridDelegate::eventFilter(QObject* o, QEvent* e) {
    auto* editor = qobject_cast<QWidget*>(o);
    // A nonzero editorKeySkip_ marks a key whose hooks have run already: one passed on by the
    // grid's keyPressEvent, or the replacement sent below.
    if (editor && e->type() == QEvent::KeyPress && grid_->editorKeySkip_ == 0) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (grid_->OnKeyDown) {
            int key = ke->key();
            grid_->OnKeyDown(*grid_, key, ke->modifiers());
            // The hook gets a copy of the key and sets it to 0 to swallow the press. Other changes
            // to it have no effect here, as the code below reads the event again.
            if (key == 0) return true;
        }
        if (grid_->OnKeyPress && !ke->text().isEmpty()) {
            QChar ch = ke->text().at(0);
            grid_->OnKeyPress(*grid_, ch);
            if (ch.isNull()) return true;
            if (ch != ke->text().at(0)) {
                // The hook exchanged the character, for example a comma for a point. A QKeyEvent's
                // text cannot be altered, so a new event takes its place, sent with the counter
                // raised so that the hooks do not run again for it.
                QKeyEvent repl(QEvent::KeyPress, ke->key(), ke->modifiers(), QString(ch));
                ++grid_->editorKeySkip_;
                QCoreApplication::sendEvent(editor, &repl);
                --grid_->editorKeySkip_;
                return true;
            }
        }
        const int k = ke->key();
        if (k == Qt::Key_Escape)
            if (auto* le = qobject_cast<QLineEdit*>(editor)) le->setModified(false);   // dropped: nothing to refuse
        if (auto* le = qobject_cast<QLineEdit*>(editor); le && le->validator() && !ke->text().isEmpty() &&
                                                         ke->text().at(0).isPrint()) {
            // Works out the text as it would stand after the key and shows it to the validator.
            // With "123", the 2 selected and 5 typed, that is "153". Just an Invalid verdict stops
            // the key; an intermediate one, such as a lone minus sign, may still become a number.
            QString next = le->text();
            const int at = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            next.replace(at, le->selectedText().size(), ke->text());
            int pos = at + 1;
            if (le->validator()->validate(next, pos) == QValidator::Invalid) {
                RefuseTyping(le, QStringLiteral("%1 must be a number.").arg(grid_->columnCaption(grid_->currentIndex().column())));
                return true;
            }
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Up ||
            k == Qt::Key_Down) {
            // A date or time typed in part is taken as typed, or refused (the editor shows its old value).
            if (auto* d = qobject_cast<DateEdit*>(editor); d && !d->completeTyping()) return true;
            if (auto* t = qobject_cast<TimeEdit*>(editor)) t->completeTyping();
            // setModelData drops a refused value without a word, so the check has to come before
            // the commit below; otherwise the editor would close and the typed text would be lost.
            const QString why = refusal(editor, grid_->currentIndex());
            if (!why.isEmpty()) {
                // The value is refused by name; the editor keeps the text and the focus.
                QPointer<QWidget> ed(editor);
                RefuseValue(editor, why);
                // The pointer is null if the editor was destroyed while RefuseValue ran.
                if (ed) ed->setFocus();
                return true;
            }
        }
        const bool memo = qobject_cast<QPlainTextEdit*>(editor) != nullptr;
        // Enter commits in a memo as well; with Ctrl held, the key goes on to the memo instead.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !(memo && ke->modifiers() & Qt::ControlModifier)) {
            // Commit before close: closing gives up the editor, and its text could no longer be
            // read.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // Enter in an editor commits it; it never also presses the cell's button.
            if (grid_->enterAsTab()) grid_->moveToNextCell();
            return true;
        }
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            // In a memo, a combo box or a date or time editor the arrows have work of their own.
            // In a plain line edit they commit and are then sent to the grid, which moves the row
            // and may append one at the end.
            if (!memo && !qobject_cast<QComboBox*>(editor) && !qobject_cast<QDateTimeEdit*>(editor)) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                QKeyEvent fwd(QEvent::KeyPress, k, ke->modifiers());
                QCoreApplication::sendEvent(grid_, &fwd);
                return true;
            }
        }
    }
    // The box refusing the editor's value takes the focus: the editor stays open under it.
    if (editor && e->type() == QEvent::FocusOut && (refusing_ || IsRefusingValue(editor))) return false;
    if (editor && e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Switching to another window or opening a popup does not leave the cell, so half-typed
        // dates stay as they are.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (auto* d = qobject_cast<DateEdit*>(editor)) d->completeTyping();
            if (auto* t = qobject_cast<TimeEdit*>(editor)) t->completeTyping();
        }
    }
    if (editor && e->type() == QEvent::FocusOut && editor->isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        const QString why = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
                                ? QString()
                                : refusal(editor, grid_->currentIndex());
        if (!why.isEmpty()) {
            QPointer<QWidget> ed(editor);
            // The message takes the focus from the editor, which brings a second FocusOut into
            // this filter. The flag lets that one pass without a further check.
            refusing_ = true;
            RefuseValue(editor, why);
            refusing_ = false;
            if (reason == Qt::MouseFocusReason) new RefusedClick;
            // The focus is just on its way to another widget, so handing it back waits until that
            // change is over. Returning true keeps the base class from committing and closing the
            // editor.
            QMetaObject::invokeMethod(grid_, [ed] { if (ed && ed->isVisible()) ed->setFocus(); }, Qt::QueuedConnection);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(o, e);
}

// Gives the reason a typed value cannot be taken, or an empty string when nothing speaks against
// it. It judges line edits in Number columns that are bound and were typed in; an untouched value
// is not refused.
QString DataGridDelegate::refusal(QWidget* editor, const QModelIndex& idx) const {
    auto* le = qobject_cast<QLineEdit*>(editor);
    if (!le || !idx.isValid() || idx.column() >= grid_->columnCount() || kindFor(idx) != ColumnEditor::Number) return QString();
    if (!le->isModified()) return QString();
    Field* f = grid_->column(idx.column()).field();
    if (!f) return QString();
    return NumberRefusal(grid_->columnCaption(idx.column()), f, le->text());
}

// ---------------------------------------------------------------- header

DataGridHeader::DataGridHeader(DataGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
    // mousePressEvent and mouseReleaseEvent recognise clicks themselves, because a click on a band
    // has to be told from one on a column's own title.
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionsMovable(false);
    setDefaultAlignment(Qt::AlignCenter);
    setMinimumSectionSize(4);
}

// Marks the titles as outdated; the rebuilding waits for the next ensureLayout, so several changes
// in a row cost one layout.
void DataGridHeader::invalidateLayout() {
    dirty_ = true;
    updateGeometry();
    viewport()->update();
}

int DataGridHeader::levels() const {
    ensureLayout();
    return levels_;
}

// Works in two stages. A changed column list rebuilds title parts, cells and heights; a changed
// width needs the heights alone, since it does not alter which titles are grouped. Methods that
// read cells_, levelHeights_ or cellFits_ must have called this first.
void DataGridHeader::ensureLayout() const {
    if (dirty_) {
        dirty_ = false;
        const int n = grid_->columnCount();
        parts_.assign(n, QStringList());
        levels_ = 1;
        for (int c = 0; c < n; ++c) {
            parts_[c] = grid_->column(c).titleLevels();
            // Hidden columns keep their parts, since parts_ is indexed by column, but they do not
            // add title rows.
            if (grid_->column(c).visible()) levels_ = std::max(levels_, int(parts_[c].size()));
        }
        buildCells();
        heightsDirty_ = true;
    }
    if (heightsDirty_) layoutHeights();
}

// A leaf is a column's own title: it reaches the bottom row, covers one column and is the last
// part of that column's title. With a single column "Sales|Qty", "Sales" is a band although it
// covers just that column, and "Qty" is the leaf.
bool DataGridHeader::isLeafCell(const HeaderCell& hc) const {
    return hc.level + hc.levelSpan >= levels_ && hc.firstCol == hc.lastCol &&
           int(parts_[hc.firstCol].size()) - 1 == hc.level;
}

QFont DataGridHeader::scaledFont(qreal scale) const {
    QFont f = font();
    if (scale >= 1) return f;
    // A font has its size either in pixels or in points, and pixelSize is -1 in the second case.
    // The size set is at least one pixel.
    if (f.pixelSize() > 0) f.setPixelSize(std::max(1, int(f.pixelSize() * scale)));
    else f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

// Finds height, font scale and text flags for a title at a given width. Results are kept by text
// and width; the font is not part of the key, so changeEvent has to empty the cache when the font
// changes.
DataGridHeader::TitleFit DataGridHeader::measureTitle(const QString& text, int w) const {
    w = std::max(w, 1);
    const auto key = std::make_pair(text, w);
    auto it = titleMeasures_.constFind(key);
    if (it != titleMeasures_.constEnd()) return *it;
    TitleFit fit;
    fit.flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFontMetrics fm = fontMetrics();
    if (!text.contains(QLatin1Char('\n')) && fm.horizontalAdvance(text) <= w) {
        fit.height = fm.height();   // one line: no layout needed
    } else {
        // Lines break at spaces only; a word wider than the cell gets a smaller font.
        static const QRegularExpression space(QStringLiteral("\\s+"));
        const QStringList words = text.split(space, Qt::SkipEmptyParts);
        auto widestWord = [&words](const QFontMetrics& m) {
            int widest = 0;
            for (const QString& word : words) widest = std::max(widest, m.horizontalAdvance(word));
            return widest;
        };
        int widest = widestWord(fm);
        if (widest > w) {
            // The first guess is the plain ratio: a word 100 pixels wide in 80 starts at 0.8. As
            // fonts do not shrink evenly, steps of 0.05 follow until the word fits or
            // kMinTitleScale is reached.
            fit.scale = std::max(kMinTitleScale, qreal(w) / widest);
            for (;;) {   // font sizes are steps: shrink until the word fits or the floor is reached
                fm = QFontMetrics(scaledFont(fit.scale));
                widest = widestWord(fm);
                if (widest <= w || fit.scale <= kMinTitleScale) break;
                fit.scale = std::max(kMinTitleScale, fit.scale - 0.05);
            }
            // Still too wide at the smallest size: the word's start stays readable.
            if (widest > w) fit.flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        }
        // The rectangle is over a million pixels high, so just the width limits the wrapping and
        // the height returned is what the text needs.
        fit.height = fm.boundingRect(QRect(0, 0, w, 1 << 20), Qt::AlignCenter | Qt::TextWordWrap, text).height();
    }
    if (titleMeasures_.size() > 8192) titleMeasures_.clear();
    return *titleMeasures_.insert(key, fit);
}

// Turns the title cells and current section widths into a height for each level and a text fit for
// each cell. cellFits_ runs parallel to cells_, so both have to come from the same layout.
void DataGridHeader::layoutHeights() const {
    heightsDirty_ = false;
    // Pixels per level: the most any part on that level needs at its merged width;
    // a leaf above the bottom spans the remaining levels and shares them.
    std::vector<int> need(levels_, minLines_ * fontMetrics().height());
    cellFits_.assign(cells_.size(), TitleFit{0, Qt::AlignCenter | Qt::TextWordWrap, 1});
    for (int i = 0; i < int(cells_.size()); ++i) {
        const HeaderCell& hc = cells_[i];
        // The 4 pixels are the margins drawCell leaves at the two sides, and the 10 below are its
        // room for the sort triangle. If these numbers and the drawing drift apart, titles wrap
        // differently from what was measured.
        int w = sectionPosition(hc.lastCol) + sectionSize(hc.lastCol) - sectionPosition(hc.firstCol) - 4;
        if (isLeafCell(hc) && grid_->column(hc.firstCol).sortMarker() != SortMarker::None) w -= 10;
        const TitleFit fit = measureTitle(hc.text, w);
        cellFits_[i] = fit;
        const int h = fit.height;
        const int span = std::max(1, std::min(hc.levelSpan, levels_ - hc.level));
        // The height is shared by the levels the cell spans and rounded up, so the shares add up
        // to enough: 31 pixels over two levels ask 16 of each.
        need[hc.level] = std::max(need[hc.level], (h + span - 1) / span);
    }
    levelHeights_.assign(levels_, 0);
    int total = 0;
    for (int l = 0; l < levels_; ++l) total += levelHeights_[l] = need[l] + 4;
    // Small screens: the title rows give way to the data rows, each level
    // shrunk alike but kept one line of the smallest title font high.
    shrunk_ = 1;
    const int cap = int(grid_->height() * grid_->maxTitleShare());
    if (grid_->height() > 0 && total > cap) {
        const int floor = QFontMetrics(scaledFont(kMinTitleScale)).height() + 2;
        const qreal ratio = qreal(cap) / total;
        // With levels of 40 and 20 pixels and a cap of 30 the ratio is 0.5, which gives 20 and 10.
        // A level does not go below the floor, so the title may end up higher than the cap.
        for (int l = 0; l < levels_; ++l) levelHeights_[l] = std::max(floor, int(levelHeights_[l] * ratio));
        shrunk_ = std::max(kMinTitleScale, ratio);
        for (TitleFit& f : cellFits_) f.scale = std::min(f.scale, shrunk_);
    }
}

int DataGridHeader::cellTextFlags(int index) const {
    ensureLayout();
    if (index < 0 || index >= int(cellFits_.size())) return Qt::AlignCenter | Qt::TextWordWrap;
    return cellFits_[index].flags;
}

QFont DataGridHeader::cellTextFont(int index) const {
    ensureLayout();
    if (index < 0 || index >= int(cellFits_.size())) return font();
    return scaledFont(cellFits_[index].scale);
}

// A narrower column can wrap its title onto more lines. A new height changes where the viewport
// begins, so the grid has to lay out its parts again; with the height unchanged a repaint is
// enough.
void DataGridHeader::sectionWidthChanged() {
    if (dirty_) return;   // a full layout is pending anyway
    heightsDirty_ = true;
    const int h = sizeHint().height();
    if (h != height()) {
        setFixedHeight(h);
        grid_->updateGeometries();
    }
    viewport()->update();
}

void DataGridHeader::changeEvent(QEvent* e) {
    QHeaderView::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        titleMeasures_.clear();
        invalidateLayout();
    }
}

QSize DataGridHeader::sizeHint() const {
    ensureLayout();
    QSize s = QHeaderView::sizeHint();
    int h = 0;
    for (int v : levelHeights_) h += v;
    s.setHeight(h);
    return s;
}

void DataGridHeader::paintEvent(QPaintEvent*) {
    ensureLayout();
    QPainter p(viewport());
    const QPalette& pal = palette();
    const int vw = viewport()->width();
    const int total = viewport()->height();
    std::vector<int> top(levels_ + 1, 0);
    for (int l = 0; l < levels_; ++l) top[l + 1] = top[l] + levelHeights_[l];
    // The last boundary is the real height of the viewport, so the bottom cells reach its edge
    // even if the header was given another height than the sum of its levels.
    top[levels_] = total;
    p.fillRect(viewport()->rect(), pal.color(QPalette::Button));

    auto drawCell = [&](const QRect& r, const QString& text, const QColor& bg, SortMarker m, const TitleFit& fit) {
        // Cells wholly to the left or right of the visible part are skipped.
        if (r.right() < 0 || r.left() > vw) return;
        if (bg.isValid()) p.fillRect(r, bg);
        // the edges as one-pixel fills (a stroked line goes through Qt's fill threads)
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), pal.color(QPalette::Mid));
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), pal.color(QPalette::Mid));
        p.setPen(pal.color(QPalette::ButtonText));
        QRect tr = r.adjusted(2, 1, -2, -1);
        if (m != SortMarker::None) tr.setRight(tr.right() - 10);
        // Shrunken titles may still be higher than their cell, so they are clipped to keep them
        // out of the neighbours.
        if (fit.scale < 1 || shrunk_ < 1) {
            p.save();
            p.setFont(scaledFont(fit.scale));
            p.setClipRect(tr, Qt::IntersectClip);
            p.drawText(tr, fit.flags, text);
            p.restore();
        } else {
            p.drawText(tr, fit.flags, text);
        }
        if (m != SortMarker::None) {
            const int cx = r.right() - 7, cy = r.center().y();
            QPolygon tri;
            if (m == SortMarker::Up) tri << QPoint(cx - 4, cy + 2) << QPoint(cx + 4, cy + 2) << QPoint(cx, cy - 3);
            else tri << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 3);
            p.setBrush(pal.color(QPalette::ButtonText));
            p.drawPolygon(tri);
            p.setBrush(Qt::NoBrush);
        }
    };

    for (int i = 0; i < int(cells_.size()); ++i) {
        const HeaderCell& hc = cells_[i];
        const int x = sectionViewportPosition(hc.firstCol);
        // The right edge is taken from the last column of the group. This gives one rectangle
        // because buildCells joins visible neighbours.
        const int x2 = sectionViewportPosition(hc.lastCol) + sectionSize(hc.lastCol);
        const int y2 = hc.level + hc.levelSpan >= levels_ ? total : top[hc.level + hc.levelSpan];
        const QRect r(x, top[hc.level], x2 - x, y2 - top[hc.level]);
        if (isLeafCell(hc)) {
            GridColumn& gc = grid_->column(hc.firstCol);
            drawCell(r, hc.text, gc.titleColor(), gc.sortMarker(), cellFits_[i]);
        } else {
            const QColor bg = grid_->OnGetBandColor ? grid_->OnGetBandColor(*grid_, hc) : QColor();
            drawCell(r, hc.text, bg, SortMarker::None, cellFits_[i]);
        }
    }
}

QList<HeaderCell> DataGridHeader::cells() const {
    ensureLayout();
    return cells_;
}

// Walks the visible columns once for each level and emits leaves and groups from left to right.
// Titles "A|x", "A|y" and "B" give on level 0 a cell A over the first two columns and B reaching
// down through both levels, then x and y on level 1.
void DataGridHeader::buildCells() const {
    QList<HeaderCell>& out = cells_;
    out.clear();
    const int n = count();
    std::vector<int> order;
    order.reserve(n);
    for (int v = 0; v < n; ++v) {
        const int li = logicalIndex(v);
        // Hidden columns are left out before the grouping, so one standing between two columns of
        // a band does not split the band.
        if (li < 0 || isSectionHidden(li) || li >= int(parts_.size())) continue;
        order.push_back(li);
    }
    for (int l = 0; l < levels_; ++l) {
        size_t i = 0;
        while (i < order.size()) {
            const int c = order[i];
            const QStringList& pc = parts_[c];
            if (int(pc.size()) <= l) { ++i; continue; }
            if (int(pc.size()) - 1 == l) {
                out << HeaderCell{l, levels_ - l, c, c, pc[l]};
                ++i;
                continue;
            }
            // Group: neighbours with the same parts up to this level, not leaves here.
            size_t j = i + 1;
            while (j < order.size()) {
                const QStringList& pn = parts_[order[j]];
                if (int(pn.size()) <= l + 1) break;
                bool same = true;
                // Compares the levels from the top down to this one, so equal texts under
                // different bands stay apart.
                for (int k = 0; k <= l && same; ++k) same = pn[k] == pc[k];
                if (!same) break;
                ++j;
            }
            out << HeaderCell{l, 1, c, order[j - 1], pc[l]};
            i = j;
        }
    }
}

bool DataGridHeader::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const QString h = grid_->titleHintAt(he->pos());
        if (h.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(he->globalPos(), h, this);
        // True also when there is no hint; otherwise the base class would go on to handle the tool
        // tip itself.
        return true;
    }
    return QHeaderView::viewportEvent(e);
}

// Offers a filter menu on titles of bound columns while column filters are enabled. A choice
// replaces the column's filter: an empty list lifts it, and a list with one invalid variant stands
// for the blanks.
void DataGridHeader::contextMenuEvent(QContextMenuEvent* e) {
    const int c = logicalIndexAt(e->pos());
    if (!grid_->columnFilterEnabled() || c < 0 || c >= grid_->columnCount() || !grid_->column(c).field()) {
        QHeaderView::contextMenuEvent(e);
        return;
    }
    QMenu menu(this);
    QAction* all = menu.addAction(QStringLiteral("(All)"));
    QAction* blanks = menu.addAction(QStringLiteral("(Blanks)"));
    menu.addSeparator();
    const QVariantList choices = grid_->columnFilterChoices(c);
    QList<QAction*> acts;
    for (const QVariant& v : choices) acts << menu.addAction(v.toString());
    QAction* chosen = menu.exec(e->globalPos());
    if (!chosen) return;
    if (chosen == all) grid_->setColumnFilter(c, {});
    else if (chosen == blanks) grid_->setColumnFilter(c, {QVariant()});
    else grid_->setColumnFilter(c, {choices.value(int(acts.indexOf(chosen)))});
}

void DataGridHeader::mousePressEvent(QMouseEvent* e) {
    pressPos_ = e->pos();
    // The split cursor shows that the mouse is on a section's edge. -1 then keeps the release
    // after a resize from counting as a title click.
    pressSection_ = viewport()->cursor().shape() == Qt::SplitHCursor ? -1 : logicalIndexAt(e->pos());
    QHeaderView::mousePressEvent(e);
}

void DataGridHeader::mouseReleaseEvent(QMouseEvent* e) {
    QHeaderView::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton || pressSection_ < 0) return;
    // More than 3 pixels between press and release is a drag, not a click.
    if ((e->pos() - pressPos_).manhattanLength() > 3) return;
    const int c = logicalIndexAt(e->pos());
    if (c != pressSection_ || c < 0) return;
    // Only a click on the column's own title (its leaf) counts.
    ensureLayout();
    int leafTop = 0;
    const int leafLevel = c < int(parts_.size()) ? int(parts_[c].size()) - 1 : 0;
    // Adds up the levels above the column's own title; a click higher than that has hit a band.
    for (int l = 0; l < leafLevel && l < levels_; ++l) leafTop += levelHeights_[l];
    if (e->pos().y() < leafTop) {
        // A band (group title) above the column.
        if (!grid_->OnBandClick) return;
        int y = 0, level = 0;
        while (level < levels_ - 1 && e->pos().y() >= y + levelHeights_[level]) y += levelHeights_[level++];
        for (const HeaderCell& hc : cells_)
            if (hc.level == level && hc.firstCol <= c && c <= hc.lastCol && hc.levelSpan == 1 &&
                !(hc.firstCol == hc.lastCol && int(parts_[c].size()) - 1 == level)) {
                // The band is found by level and column range. The column's own title is left out
                // by the condition above, while a band over a single column still counts.
                guarded(grid_, [&] { grid_->OnBandClick(*grid_, hc); });
                break;
            }
        return;
    }
    grid_->titleClick(c);
}

// ---------------------------------------------------------------- footer

DataGridFooter::DataGridFooter(DataGrid* grid) : QWidget(grid), grid_(grid) {
    setAutoFillBackground(false);
}

namespace {
// A footer text that is a figure ("1,234.50", "-3", "87.5%", "12/-3"), not a caption.
bool gridLooksLikeFigure(const QString& text) {
    // Accepts one lower-case letter at the end, as in "12d", while a text with a word in it, such
    // as "Total 5", stays a caption. Alignment and the width fitting in fitKeyColumns both go by
    // this test.
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9,.]*%?(/-?[0-9][0-9,.]*)?[a-z]?$"));
    return figure.match(text.trimmed()).hasMatch();
}
}  // namespace

// Collects text, colours, font and alignment of one footer cell. Painting, tool tips and width
// fitting read it here, so they agree on the hooks' changes. A hook that throws is ignored and the
// cell keeps what was set up to then.
CellParams DataGridFooter::cellParams(int c, int row) const {
    GridColumn& col = grid_->column(c);
    CellParams cp;
    cp.text = grid_->footerText(c, row);
    cp.background = col.footerColor();
    cp.font = font();
    cp.alignment = col.alignment();
    if (!cp.alignment) {
        Field* f = col.field();
        // A caption in the first row of a number column reads from the left,
        // a figure from the right wherever it stands.
        cp.alignment = (f && gridIsNumericType(f->DataType()) &&
                        (row > 0 || col.footerType() != FooterType::StaticText || gridLooksLikeFigure(cp.text)))
                           ? Qt::AlignRight | Qt::AlignVCenter
                           : Qt::AlignLeft | Qt::AlignVCenter;
    } else if (!(cp.alignment & Qt::AlignVertical_Mask)) {
        // An alignment that names just the horizontal side is completed, or the text would stick
        // to the top of the cell.
        cp.alignment |= Qt::AlignVCenter;
    }
    if (grid_->OnGetFooterParams) {
        try {
            grid_->OnGetFooterParams(*grid_, col, cp);
        } catch (const std::exception&) {
        }
    }
    // Runs after the general hook and can therefore override it for single rows.
    if (grid_->OnGetFooterRowParams) {
        try {
            grid_->OnGetFooterRowParams(*grid_, col, row, cp);
        } catch (const std::exception&) {
        }
    }
    return cp;
}

// Scrolling columns first, clipped to the right of the frozen part; the frozen
// columns' footers stay under their titles. A text wider than its cell ends in
// an ellipsis (the tool tip holds it whole).
void DataGridFooter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    const int rows = std::max(1, grid_->footerRowCount());
    const int frozenW = grid_->frozenWidth();
    for (int pass = 0; pass < 2; ++pass) {
        const bool frozenPass = pass == 1;
        p.setClipRect(frozenPass ? rect() : QRect(frozenW, 0, width() - frozenW, height()));
        for (int row = 0; row < rows; ++row)
        for (int c = 0; c < grid_->columnCount(); ++c) {
            // Without a frozen part every column belongs to the first pass, and the second one
            // draws nothing.
            const bool frozenCol = frozenW > 0 && c < grid_->frozenCols();
            if (frozenCol != frozenPass) continue;
            const QRect r = grid_->footerCellRect(c, row);
            if (r.isEmpty() || r.left() > width() || r.right() < 0) continue;
            const CellParams cp = cellParams(c, row);
            p.fillRect(r, cp.background.isValid() ? cp.background : pal.color(QPalette::Button));
            p.setPen(pal.color(QPalette::Mid));
            p.drawLine(r.topRight(), r.bottomRight());
            p.drawLine(r.topLeft(), r.topRight());
            if (cp.text.isEmpty()) continue;
            p.save();
            p.setFont(cp.font);
            p.setPen(cp.foreground.isValid() ? cp.foreground : pal.color(QPalette::ButtonText));
            const QRect tr = r.adjusted(2, 0, -2, 0);
            p.setClipRect(r, Qt::IntersectClip);
            p.drawText(tr, int(cp.alignment) | Qt::TextSingleLine, QFontMetrics(cp.font).elidedText(cp.text, Qt::ElideRight, tr.width()));
            p.restore();
        }
    }
}

bool DataGridFooter::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        QString tip;
        const int rows = std::max(1, grid_->footerRowCount());
        for (int row = 0; row < rows && tip.isEmpty(); ++row)
            for (int c = 0; c < grid_->columnCount(); ++c) {
                const QRect r = grid_->footerCellRect(c, row);
                if (r.isEmpty() || !r.contains(he->pos())) continue;
                // The frozen part covers the scrolling columns beneath it.
                if (!(c < grid_->frozenCols()) && he->pos().x() < grid_->frozenWidth()) continue;
                tip = grid_->footerOverflowText(c, row);
                break;
            }
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(he->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(e);
}

// ---------------------------------------------------------------- grid

DataGrid::DataGrid(QWidget* parent) : QTableView(parent) {
    // updateGeometries reaches footer_ through layoutFooter without a null check, so the strip has
    // to exist before the view gets its header and model.
    footer_ = new DataGridFooter(this);
    footer_->hide();
    model_ = new DataGridModel(this);
    header_ = new DataGridHeader(this);
    setHorizontalHeader(header_);
    setModel(model_);
    delegate_ = new DataGridDelegate(this);
    setItemDelegate(delegate_);
    verticalHeader()->hide();
    setGridStyle(Qt::NoPen);   // paintTableGridLines draws the lines
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTabKeyNavigation(true);
    // Editors are child widgets with a focus of their own, so the grid's own focus events cannot
    // tell entering or leaving the grid as a whole. The application's signal can, and focusMoved
    // sorts it out.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    connect(header_, &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        if (c >= 0 && c < columnCount()) {
            // Row heights depend on the widths of wrapped columns alone, so other resizes skip the
            // costly refit.
            const bool refit = columns_[c]->width_ != w && columns_[c]->wordWrap;
            columns_[c]->width_ = w;
            if (refit && autoRowHeight_ && updateDepth_ == 0) fitRowHeights();
        }
        header_->sectionWidthChanged();
        if (frozenView_ && c < frozen_ && w > 0 && !header_->isSectionHidden(c)) {
            QHeaderView* fh = frozenView_->horizontalHeader();
            // The two headers report their resizes to each other. Comparing the sizes first ends
            // the exchange as soon as both agree.
            if (!fh->isSectionHidden(c) && fh->sectionSize(c) != w) fh->resizeSection(c, w);
            updateFrozenGeometry();
        }
        if (footer_->isVisible()) footer_->update();
    });
    connect(header_, &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (movingBack_) return;
        // The section goes back; the column list takes the new order instead.
        movingBack_ = true;
        // Elsewhere a section's logical index is used as the index into columns_, so the header
        // must not keep an order of its own. Moving back emits sectionMoved again, which
        // movingBack_ swallows.
        header_->moveSection(to, from);
        movingBack_ = false;
        columnMoved(from, to);
    });
}

void DataGrid::setColumnsMovable(bool b) { header_->setSectionsMovable(b); }

void DataGrid::columnMoved(int from, int to) {
    if (from < 0 || to < 0 || from >= columnCount() || to >= columnCount() || from == to) return;
    const int cur = currentColumn();
    auto moved = std::move(columns_[from]);
    columns_.erase(columns_.begin() + from);
    columns_.insert(columns_.begin() + to, std::move(moved));
    // Keeps the cursor on the same column: with column 2 current, moving column 0 to place 3 makes
    // it column 1. hardReset below drops the current index, and syncFromDataSet then falls back on
    // lastCol_.
    if (cur == from) lastCol_ = to;
    else if (cur > from && cur <= to) lastCol_ = cur - 1;
    else if (cur < from && cur >= to) lastCol_ = cur + 1;
    else lastCol_ = cur;
    footersDirty_ = true;
    model_->hardReset();
    applyLayout();
    syncFromDataSet();
    if (OnColumnMoved) guarded(this, [&] { OnColumnMoved(*this, from, to); });
}

QString DataGrid::titleHintAt(const QPoint& pos) const {
    const int c = header_->logicalIndexAt(pos);
    return (c >= 0 && c < columnCount()) ? columns_[c]->titleHint() : QString();
}

// Tells whether a cell continues the run above it: the shown texts must match, and so must the raw
// values of the fields in mergeAlso. Row 0 and rows past the end give false, so painting may ask
// about row + 1 without a check.
bool DataGrid::mergedWithPrevious(int row, int col) const {
    if (col < 0 || col >= columnCount() || !columns_[col]->mergeEqualCells || row <= 0 || row >= model_->rowCount())
        return false;
    if (cellParams(row - 1, col).text != cellParams(row, col).text)
        return false;
    for (const QString& f : columns_[col]->mergeAlso)
        if (GridRow(ds_, row - 1).value(f) != GridRow(ds_, row).value(f))
            return false;
    return true;
}

namespace {

// The grid lines of a table view's dirty area, where QTableView draws them,
// as one-pixel fills: Qt's line stroker hands a long line's pixels to its
// fill threads, which on a busy machine costs more than all the cells. The
// views draw no lines themselves (grid style Qt::NoPen).
void paintTableGridLines(QTableView* v, const QRegion& region, const QColor& color) {
    QHeaderView* hh = v->horizontalHeader();
    QHeaderView* vh = v->verticalHeader();
    if (!v->showGrid() || hh->count() == 0 || vh->count() == 0 || !v->itemDelegate()) return;
    const bool rtl = v->isRightToLeft();
    // Last pixel of the sections in viewport coordinates: a header 300 long, scrolled by 50, ends
    // at 249. Areas are cut there so that no lines run into the empty space beside or below the
    // cells.
    const int x = hh->length() - hh->offset() - (rtl ? 0 : 1);
    const int y = vh->length() - vh->offset() - 1;
    QPainter p(v->viewport());
    for (QRect area : region) {
        area.setBottom(std::min(area.bottom(), y));
        if (rtl) area.setLeft(std::max(area.left(), v->viewport()->width() - x));
        else area.setRight(std::min(area.right(), x));
        if (!area.isValid()) continue;
        int left = hh->visualIndexAt(area.left());
        int right = hh->visualIndexAt(area.right());
        if (rtl) std::swap(left, right);
        // -1 means that no section lies at that point, so the range is widened to the first or
        // last one.
        if (left == -1) left = 0;
        if (right == -1) right = hh->count() - 1;
        int bottom = vh->visualIndexAt(area.bottom());
        if (bottom == -1) bottom = vh->count() - 1;
        const int top = vh->visualIndexAt(area.top());
        if (top == -1 || top > bottom) continue;
        while (bottom > 0 && vh->isSectionHidden(vh->logicalIndex(bottom))) --bottom;
        for (int vi = top; vi <= bottom; ++vi) {
            const int row = vh->logicalIndex(vi);
            if (vh->isSectionHidden(row)) continue;
            // The line takes the last pixel row inside the cell, and the column line below takes
            // the last pixel column, or the first in a right-to-left layout.
            const int ry = v->rowViewportPosition(row) + v->rowHeight(row) - 1;
            p.fillRect(QRect(area.left(), ry, area.width(), 1), color);
        }
        for (int h = left; h <= right; ++h) {
            const int col = hh->logicalIndex(h);
            if (hh->isSectionHidden(col)) continue;
            int cx = v->columnViewportPosition(col);
            if (!rtl) cx += v->columnWidth(col) - 1;
            p.fillRect(QRect(cx, area.top(), 1, area.height()), color);
        }
    }
}

QColor tableGridLineColor(const QTableView* v, const QStyleOptionViewItem& option) {
    return QColor::fromRgba(static_cast<QRgb>(v->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, v)));
}

// The view for the frozen columns. It draws its grid lines after the cells with the same routine
// as the main grid, so lines run through both parts alike.
class FrozenTableView : public QTableView {
public:
    using QTableView::QTableView;
protected:
    void paintEvent(QPaintEvent* e) override {
        QTableView::paintEvent(e);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        paintTableGridLines(this, e->region(), tableGridLineColor(this, option));
    }
};

}  // namespace

void DataGrid::paintEvent(QPaintEvent* e) {
    bool merge = false;
    for (const auto& c : columns_) merge = merge || (c->mergeEqualCells && c->visible_);
    // With a merging column the view's grid is switched off: paintTableGridLines then draws
    // nothing, and the delegate draws lines cell by cell and can leave out those inside a run.
    // Equal values mean that the switch is out of step.
    if (showGrid() == merge) setShowGrid(!merge);
    if (frozenView_ && frozenView_->showGrid() == merge) frozenView_->setShowGrid(!merge);
    QTableView::paintEvent(e);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    paintTableGridLines(this, e->region(), tableGridLineColor(this, option));
}

void DataGrid::setAutoRowHeight(bool b) {
    autoRowHeight_ = b;
    if (b) fitRowHeights();
    else {
        // Turning the fitting off puts each row back to the default height, since fitted heights
        // would otherwise stay.
        const int h = verticalHeader()->defaultSectionSize();
        for (int r = 0; r < model_->rowCount(); ++r) verticalHeader()->resizeSection(r, h);
    }
}

// Starts each row at the default height and raises it to the tallest text among the visible
// columns with word wrap. It reads each such cell through cellParams, hooks included, so its cost
// grows with the row count.
void DataGrid::fitRowHeights() {
    if (!autoRowHeight_) return;
    const int base = verticalHeader()->defaultSectionSize();
    std::vector<int> memoCols;
    for (int c = 0; c < columnCount(); ++c)
        if (columns_[c]->wordWrap && columns_[c]->visible_) memoCols.push_back(c);
    const QFontMetrics fm(font());
    const int rows = model_->rowCount();
    for (int r = 0; r < rows; ++r) {
        int h = base;
        for (int c : memoCols) {
            const QString t = cellParams(r, c).text;
            if (t.isEmpty()) continue;
            // The 4 pixels are the text margins of the delegate's paint; the lower limit of 8
            // keeps the wrapping width usable in very narrow columns.
            const int w = std::max(8, columns_[c]->width_ - 4);
            h = std::max(h, fm.boundingRect(QRect(0, 0, w, 1 << 20), Qt::TextWordWrap, t).height() + 6);
        }
        if (verticalHeader()->sectionSize(r) != h) verticalHeader()->resizeSection(r, h);
        if (frozenView_ && frozenView_->verticalHeader()->sectionSize(r) != h) frozenView_->verticalHeader()->resizeSection(r, h);
    }
}

namespace {
bool gridFindMatch(const QString& cell, const QString& text, bool partial, bool cs) {
    const Qt::CaseSensitivity s = cs ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return partial ? cell.contains(text, s) : cell.compare(text, s) == 0;
}
}  // namespace

// Searches the shown texts from the row after the current one and wraps around, so the current row
// comes last: with 5 rows and row 3 current the order is 4, 0, 1, 2, 3. False means no match, or
// that the move to the found row was refused.
bool DataGrid::findNext(const QString& text, int col, bool partial, bool caseSensitive) {
    if (!ds_ || col < 0 || col >= columnCount() || text.isEmpty()) return false;
    const int n = model_->rowCount();
    const int start = ds_->currentRow() + 1;
    for (int k = 0; k < n; ++k) {
        const int r = (start + k) % n;
        if (!gridFindMatch(cellText(r, col), text, partial, caseSensitive)) continue;
        bool ok = guarded(this, [&] { moveToRow(r); });
        if (!ok) return false;
        lastCol_ = col;
        syncFromDataSet();
        setCurrentIndex(model_->index(r, col));
        return true;
    }
    return false;
}

// The dialog is built once and hidden on closing, so the text and options typed stay for the next
// search. The column list is filled anew at each call, because columns may have changed meanwhile.
QDialog* DataGrid::showFindDialog() {
    if (!findDialog_) {
        auto* d = new QDialog(this, Qt::Tool);
        d->setObjectName(QStringLiteral("GridFindDialog"));
        d->setWindowTitle(QStringLiteral("Find"));
        auto* lay = new QGridLayout(d);
        auto* text = new QLineEdit(d);
        text->setObjectName(QStringLiteral("FindText"));
        auto* colBox = new QComboBox(d);
        colBox->setObjectName(QStringLiteral("FindColumn"));
        auto* partial = new QCheckBox(QStringLiteral("Partial match"), d);
        partial->setObjectName(QStringLiteral("FindPartial"));
        partial->setChecked(true);
        auto* cs = new QCheckBox(QStringLiteral("Case sensitive"), d);
        cs->setObjectName(QStringLiteral("FindCase"));
        auto* next = new QPushButton(QStringLiteral("Find next"), d);
        next->setObjectName(QStringLiteral("FindNext"));
        next->setDefault(true);
        auto* close = new QPushButton(QStringLiteral("Close"), d);
        close->setObjectName(QStringLiteral("FindClose"));
        lay->addWidget(new QLabel(QStringLiteral("Text"), d), 0, 0);
        lay->addWidget(text, 0, 1);
        lay->addWidget(new QLabel(QStringLiteral("Column"), d), 1, 0);
        lay->addWidget(colBox, 1, 1);
        lay->addWidget(partial, 2, 1);
        lay->addWidget(cs, 3, 1);
        lay->addWidget(next, 0, 2);
        lay->addWidget(close, 1, 2);
        connect(close, &QPushButton::clicked, d, &QDialog::hide);
        connect(next, &QPushButton::clicked, this, [this, text, colBox, partial, cs] {
            const int col = colBox->currentData().toInt();
            if (!findNext(text->text(), col, partial->isChecked(), cs->isChecked()))
                ShowMessage(QStringLiteral("'%1' not found.").arg(text->text()));
        });
        findDialog_ = d;
    }
    auto* colBox = findDialog_->findChild<QComboBox*>(QStringLiteral("FindColumn"));
    colBox->clear();
    const int cur = currentColumn();
    for (int c = 0; c < columnCount(); ++c) {
        if (!columns_[c]->visible_) continue;
        // The column's index travels as item data; hidden columns are left out, so the position in
        // the box would not match it.
        colBox->addItem(columns_[c]->titleLevels().join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')), c);
        if (c == cur) colBox->setCurrentIndex(colBox->count() - 1);
    }
    findDialog_->show();
    findDialog_->raise();
    findDialog_->findChild<QLineEdit*>(QStringLiteral("FindText"))->setFocus();
    return findDialog_;
}

DataGrid::~DataGrid() {
    // Hidden while the columns exist (see ~BandedView).
    hide();
    // These handlers use members that are gone once this destructor has run, while QObject would
    // cut the connections later than that.
    for (auto& c : dsConns_) disconnect(c);
}

// Drops the old connections first, so calling it again for the same source does not make the
// handlers run twice. The tail keeps an order: bind the columns, reset the model, lay out, and
// then set the current cell, which needs the rows and columns to exist.
void DataGrid::setDataSource(DataSource* s) {
    for (auto& c : dsConns_) disconnect(c);
    dsConns_.clear();
    source_ = s;
    ds_ = s ? s->DataSet() : nullptr;
    if (s) {
        // Another dataset on the source: bind again.
        dsConns_ << connect(s, &DataSource::dataSetChanged, this, [this] { setDataSource(source_); });
        if (ClientDataSet* ds = ds_) {
            dsConns_ << connect(ds, &ClientDataSet::layoutChanged, this, [this] {
                rebind();
                // Marks are row numbers and lose their meaning when the record count changes. The
                // test has to come before refreshRows, because the model still knows the old count
                // here.
                if (!marks_.isEmpty() && ds_ && ds_->RecordCount() != model_->rowCount()) marks_.clear();
                model_->refreshRows();
                footersDirty_ = true;
                // Measures footer texts as well as values, so the footer cache must have been
                // marked stale before it.
                fitKeyColumns();
                footer_->update();
                fitRowHeights();
                syncFromDataSet();
            });
            dsConns_ << connect(ds, &ClientDataSet::dataChanged, this, [this](Field*) {
                if (ds_) model_->refreshRow(ds_->currentRow());
                if (autoRowHeight_) fitRowHeights();
                footersDirty_ = true;
                footer_->update();
            });
            dsConns_ << connect(ds, &ClientDataSet::scrolled, this, [this] {
                syncFromDataSet();
                if (footer_->isVisible()) footer_->update();
            });
            dsConns_ << connect(ds, &ClientDataSet::stateChanged, this, [this] {
                if (ds_) model_->refreshRow(ds_->currentRow());
            });
            dsConns_ << connect(ds, &QObject::destroyed, this, [this] {
                // Cleared first, so hardReset counts no rows and does not ask the dataset that is
                // being destroyed.
                ds_ = nullptr;
                model_->hardReset();
            });
        }
    }
    rebind();
    model_->hardReset();
    applyLayout();
    footersDirty_ = true;
    if (ds_ && ds_->Active()) fitKeyColumns();   // bound to rows already loaded
    syncFromDataSet();
}

DataSource* DataGrid::dataSource() const { return source_; }
ClientDataSet* DataGrid::dataSet() const { return ds_; }

// Throws for an index outside the list, so the reference returned can be used without a check.
// findColumn is the lookup that answers with null instead.
GridColumn& DataGrid::column(int i) {
    if (i < 0 || i >= columnCount())
        throw DataError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *columns_[i];
}

GridColumn* DataGrid::findColumn(const QString& fieldName) {
    for (auto& c : columns_)
        if (c->fieldName_.compare(fieldName, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

GridColumn& DataGrid::column(const QString& fieldName) {
    if (GridColumn* c = findColumn(fieldName)) return *c;
    throw DataError(QStringLiteral("Column '%1' not found").arg(fieldName));
}

// The first column added by code throws away the automatic ones; from then on the list belongs to
// the caller. A negative width asks for one fitted to the last title level, at least 40 pixels.
GridColumn& DataGrid::addColumn(const QString& fieldName, const QString& title, int width) {
    if (autoColumns_) {
        columns_.clear();
        autoColumns_ = false;
    }
    auto c = std::make_unique<GridColumn>(this);
    c->fieldName_ = fieldName;
    c->title_ = title;
    if (width >= 0) c->width_ = width;
    else c->width_ = std::max(40, fontMetrics().horizontalAdvance(title.section(QLatin1Char('|'), -1)) + 12);
    columns_.push_back(std::move(c));
    // The list holds pointers, so this reference stays valid when further columns are added or the
    // order changes.
    GridColumn& ref = *columns_.back();
    if (ds_) if (Field* f = ds_->FindField(fieldName)) ref.fieldIndex_ = f->Index();
    columnsChanged(true);
    return ref;
}

void DataGrid::removeColumn(int i) {
    if (i < 0 || i >= columnCount()) return;
    columns_.erase(columns_.begin() + i);
    columnsChanged(true);
}

// Goes back to automatic columns, one for each visible field.
void DataGrid::clearColumns() {
    columns_.clear();
    autoColumns_ = true;
    rebuildAutoColumns();
    columnsChanged(true);
}

void DataGrid::beginUpdate() { ++updateDepth_; }

void DataGrid::endUpdate() {
    // Batches may be nested: the layout runs when the outermost one ends and something has
    // changed. An endUpdate too many does nothing.
    if (updateDepth_ > 0 && --updateDepth_ == 0 && pendingLayout_) {
        pendingLayout_ = false;
        applyLayout();
    }
}

void DataGrid::columnsChanged(bool layout) {
    footersDirty_ = true;
    // Fewer columns than the view knows: drop them at once, even inside a batch.
    if (model_->columnCount() > columnCount()) model_->hardReset();
    // Inside a batch even a change that needs a mere repaint is noted as a layout, so endUpdate
    // runs applyLayout for it.
    if (updateDepth_ > 0) {
        pendingLayout_ = true;
        return;
    }
    // A column count the model does not know yet calls for a layout even if the caller asked for a
    // repaint.
    if (layout || model_->columnCount() != columnCount()) applyLayout();
    else {
        viewport()->update();
        footer_->update();
        header_->viewport()->update();
    }
}

void DataGrid::rebuildAutoColumns() {
    if (!autoColumns_) return;
    columns_.clear();
    if (!ds_) return;
    for (int i = 0; i < ds_->FieldCount(); ++i) {
        Field* f = ds_->Fields(i);
        if (!f->Visible) continue;
        auto c = std::make_unique<GridColumn>(this);
        c->fieldName_ = f->FieldName();
        c->fieldIndex_ = i;
        c->autoCreated_ = true;
        const QString t = f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel;
        // Text fields count their size, kept between 4 and 30 characters: a size of 50 is laid out
        // as 30, a size of 2 as 4. Other types count as 10, and the title is the lower limit.
        int chars = f->DataType() == FieldType::String ? std::clamp(f->Size(), 4, 30) : 10;
        c->width_ = std::max(fontMetrics().horizontalAdvance(t) + 12, fontMetrics().averageCharWidth() * chars);
        c->readOnly_ = f->ReadOnly;
        columns_.push_back(std::move(c));
    }
}

// Brings the columns in line with the dataset's fields. Automatic columns are rebuilt when the
// names of the visible fields or their order differ; if they match, the columns stay and with them
// widths and sort markers. Columns added by code are kept, and just their field indexes are looked
// up again.
void DataGrid::rebind() {
    if (autoColumns_) {
        // Rebuild when the field set changed.
        bool same = ds_ && int(columns_.size()) <= ds_->FieldCount();
        if (same) {
            int k = 0;
            for (int i = 0; i < ds_->FieldCount() && same; ++i) {
                Field* f = ds_->Fields(i);
                if (!f->Visible) continue;
                same = k < int(columns_.size()) && columns_[k]->fieldName_ == f->FieldName();
                ++k;
            }
            // The columns must also be used up; otherwise a field dropped from the end would go
            // unnoticed.
            same = same && k == int(columns_.size());
        }
        if (!same) {
            rebuildAutoColumns();
            if (model_->columnCount() != columnCount() || updateDepth_ == 0) {
                model_->hardReset();
                applyLayout();
            }
        }
        return;
    }
    for (auto& c : columns_) {
        c->fieldIndex_ = -1;
        if (ds_) if (Field* f = ds_->FindField(c->fieldName_)) c->fieldIndex_ = f->Index();
    }
}

// Carries visibility and widths from the columns to the header and lays out titles, footer, frozen
// part and row heights. The model is reset first if its column count is out of date, because
// sections can be sized only once the header knows them.
void DataGrid::applyLayout() {
    const bool reset = model_->columnCount() != columnCount();
    if (reset) model_->hardReset();
    // The resize handler would lay out the header again for each column. With signals blocked this
    // happens once, through invalidateLayout below.
    const bool blocked = header_->blockSignals(true);
    for (int c = 0; c < columnCount(); ++c) {
        GridColumn& col = *columns_[c];
        header_->setSectionHidden(c, !col.visible_);
        if (header_->sectionSize(c) != col.width_) header_->resizeSection(c, col.width_);
    }
    header_->blockSignals(blocked);
    header_->invalidateLayout();
    header_->setMinimumHeight(0);
    header_->setFixedHeight(header_->sizeHint().height());
    updateGeometries();
    viewport()->update();
    footer_->update();
    if (frozenView_) setupFrozen();
    fitRowHeights();
    // The reset has dropped the current cell, so it is set again from the dataset.
    if (reset) syncFromDataSet();
}

void DataGrid::applyEditTriggers() {
    if (readOnly_) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    EditTriggers t = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                     QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked;
    // An editor then opens as soon as a cell becomes current. A read-only grid returns above and
    // gets no triggers.
    if (alwaysShowEditor_) t |= QAbstractItemView::CurrentChanged;
    setEditTriggers(t);
}

void DataGrid::setReadOnly(bool r) {
    readOnly_ = r;
    applyEditTriggers();
}

void DataGrid::setAlwaysShowEditor(bool b) {
    alwaysShowEditor_ = b;
    applyEditTriggers();
}

void DataGrid::setRowSelect(bool b) {
    rowSelect_ = b;
    setSelectionBehavior(b ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void DataGrid::setMultiSelect(bool b) {
    multiSelect_ = b;
    // Marks are kept apart from Qt's own selection; left in place, they would return when
    // multi-select is switched on again.
    if (!b) marks_.clear();
    viewport()->update();
}

void DataGrid::setCellRangeSelect(bool b) {
    cellRange_ = b;
    setSelectionMode(b ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Sorts by row and then column, since Qt gives no such order. selectedRows relies on it to skip
// repeated rows by looking at the last one alone.
QModelIndexList DataGrid::selectedCells() const {
    QModelIndexList out = selectionModel()->selectedIndexes();
    std::sort(out.begin(), out.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    return out;
}

void DataGrid::setShowFooter(bool b) {
    if (showFooter_ == b) return;
    showFooter_ = b;
    footer_->setVisible(b);
    updateGeometries();
}

void DataGrid::setRowHeight(int h) {
    verticalHeader()->setDefaultSectionSize(h);
    if (frozenView_) frozenView_->verticalHeader()->setDefaultSectionSize(h);
}

void DataGrid::setMaxTitleShare(qreal share) {
    maxTitleShare_ = std::clamp(share, 0.05, 1.0);
    // Reused because it computes the title heights anew, and the share enters there.
    header_->sectionWidthChanged();
}

void DataGrid::setShowRowNumbers(bool b) { verticalHeader()->setVisible(b); }

void DataGrid::setTitleHeightLines(int lines) {
    header_->setMinLinesPerLevel(std::max(1, lines));
    header_->setFixedHeight(header_->sizeHint().height());
}

int DataGrid::headerLevels() const { return header_->levels(); }
QList<HeaderCell> DataGrid::headerCells() const { return header_->cells(); }

// Selection -------------------------------------------------------------

QList<int> DataGrid::selectedRows() const {
    // With multi-select the marks are the answer even when there are none. Without it a range of
    // cells counts, and failing that the dataset's current row.
    if (multiSelect_) return marks_;
    QList<int> out;
    if (cellRange_) {
        for (const QModelIndex& i : selectedCells())
            if (out.isEmpty() || out.last() != i.row()) out << i.row();
        if (!out.isEmpty()) return out;
    }
    if (ds_ && ds_->currentRow() >= 0) out << ds_->currentRow();
    return out;
}

// A binary search, so marks_ has to stay sorted without duplicates. Code that adds marks must keep
// that order, as selectRow does by inserting and cellPress by sorting.
bool DataGrid::isMarked(int row) const {
    return multiSelect_ && std::binary_search(marks_.begin(), marks_.end(), row);
}

void DataGrid::selectRow(int row, bool on) {
    auto it = std::lower_bound(marks_.begin(), marks_.end(), row);
    const bool has = it != marks_.end() && *it == row;
    if (on && !has) marks_.insert(it, row);
    else if (!on && has) marks_.erase(it);
    viewport()->update();
    // Reported even if the row already had the wanted state.
    if (OnSelectionChanged) OnSelectionChanged(*this);
}

void DataGrid::clearSelection2() {
    marks_.clear();
    viewport()->update();
    if (OnSelectionChanged) OnSelectionChanged(*this);
}

void DataGrid::selectAllRows() {
    marks_.clear();
    const int n = model_->rowCount();
    marks_.reserve(n);
    for (int i = 0; i < n; ++i) marks_ << i;
    viewport()->update();
    if (OnSelectionChanged) OnSelectionChanged(*this);
}

int DataGrid::currentColumn() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : -1;
}

void DataGrid::setCurrentColumn(int col) {
    if (col < 0 || col >= columnCount()) return;
    int row = ds_ ? std::max(0, ds_->currentRow()) : 0;
    if (model_->rowCount() == 0) {
        // Without rows there is no cell to make current. The column is kept for the first row that
        // appears, also when typing into the empty grid creates it.
        lastCol_ = col;
        return;
    }
    setCurrentIndex(model_->index(row, col));
}

// Cell text and parameters -----------------------------------------------

QVariant DataGrid::rawValue(int row, int col) const {
    if (!ds_ || col < 0 || col >= columnCount()) return QVariant();
    const int fi = columns_[col]->fieldIndex_;
    if (fi < 0) return QVariant();
    QVariant v = ds_->valueAt(row, fi);
    return v.isNull() ? QVariant() : v;
}

// The column's own format comes before the dataset's display text. Check box and unbound columns
// have no text, which also leaves them out of width fitting and search unless OnGetCellParams
// supplies one.
QString DataGrid::displayText(int row, int col) const {
    if (!ds_ || col < 0 || col >= columnCount()) return QString();
    const GridColumn& c = *columns_[col];
    if (c.fieldIndex_ < 0 || c.isCheckBox()) return QString();
    if (!c.displayFormat_.isEmpty()) {
        const QVariant v = ds_->valueAt(row, c.fieldIndex_);
        if (!v.isValid() || v.isNull()) return QString();
        return FormatVariant(v, c.displayFormat_);
    }
    return ds_->displayTextAt(row, c.fieldIndex_);
}

QString DataGrid::cellText(int row, int col) const {
    if (col < 0 || col >= columnCount()) return QString();
    return cellParams(row, col).text;
}

// Builds a cell's text, colours, font and alignment from the column and then lets OnGetCellParams
// change them. Painting, search, merging, row heights and width fitting call it, so the hook runs
// often and for rows that are not on screen; it should be quick and not depend on the current row.
CellParams DataGrid::cellParams(int row, int col) const {
    CellParams cp;
    GridColumn& c = *columns_[col];
    try {
        cp.text = displayText(row, col);
    } catch (const std::exception&) {
        // A failing OnGetText shows an empty cell, never an error box while painting.
    }
    cp.background = c.color_;
    cp.foreground = c.fontColor_;
    cp.font = font();
    cp.alignment = c.alignment_;
    if (!cp.alignment) {
        Field* f = c.field();
        cp.alignment = (f && gridIsNumericType(f->DataType())) ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignLeft | Qt::AlignVCenter;
    } else if (!(cp.alignment & Qt::AlignVertical_Mask)) {
        cp.alignment |= Qt::AlignVCenter;
    }
    if (OnGetCellParams && ds_) {
        GridRow r(ds_, row);
        try {
            OnGetCellParams(const_cast<DataGrid&>(*this), c, r, cp);
        } catch (const std::exception&) {
            // Painting never ends in an error box.
        }
    }
    return cp;
}

// Decides for the column as a whole: the grid, the dataset, the column and the field can each
// forbid editing, and one of them is enough. Calculated and lookup fields have no value of their
// own to write.
bool DataGrid::columnReadOnly(int col) const {
    if (readOnly_ || !allowEdit_ || !ds_ || !ds_->Active() || !ds_->CanModify) return true;
    if (col < 0 || col >= columnCount()) return true;
    const GridColumn& c = *columns_[col];
    if (c.readOnly_) return true;
    Field* f = c.field();
    return !f || f->ReadOnly || f->Calculated || f->Lookup;
}

bool DataGrid::cellReadOnly(int row, int col) const {
    if (columnReadOnly(col)) return true;
    // The hook is asked after the column has passed, so it can lock single cells but not open a
    // locked column.
    if (OnGetCellParams) return cellParams(row, col).readOnly;
    return false;
}

bool DataGrid::editButtonShown(int row, int col) const {
    if (col < 0 || col >= columnCount()) return false;
    GridColumn& c = *columns_[col];
    if (!c.editButton_) return false;
    // Unless editButtonAlways is set, the button shows on the dataset's current row alone.
    // cellPress therefore moves to the clicked row before it tests for a hit.
    if (!c.editButtonAlways && (!ds_ || ds_->currentRow() != row)) return false;
    if (c.EditButtonShown) {
        try {
            return c.EditButtonShown(c, row);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

// Returns the full text if the cell shows it cut, and an empty string if it fits, which means no
// tool tip. Margins and button width are subtracted as in the delegate's paint.
QString DataGrid::elidedCellText(int row, int col) const {
    if (col < 0 || col >= columnCount() || row < 0 || row >= model_->rowCount()) return QString();
    const GridColumn& c = *columns_[col];
    if (c.wordWrap || c.isCheckBox()) return QString();
    const CellParams cp = cellParams(row, col);
    if (cp.text.isEmpty()) return QString();
    int avail = header_->sectionSize(col) - 4;
    if (editButtonShown(row, col)) avail -= kGridEditButtonWidth;
    return QFontMetrics(cp.fontSet ? cp.font : font()).horizontalAdvance(cp.text) > avail ? cp.text : QString();
}

std::vector<int> DataGrid::widthSampleRows() const {
    const int rows = ds_ && ds_->Active() ? ds_->RecordCount() : 0;
    std::vector<int> out;
    if (rows <= kWidthSampleRows) {
        out.resize(size_t(rows));
        for (int r = 0; r < rows; ++r) out[size_t(r)] = r;
        return out;
    }
    // The first screens whole, then rows spread evenly to the last.
    constexpr int head = kWidthSampleRows / 4;
    out.reserve(kWidthSampleRows);
    for (int r = 0; r < head; ++r) out.push_back(r);
    const int spread = kWidthSampleRows - head;
    // Spreads the rest evenly and ends on the last row. With a limit of 400 and 1000 rows the
    // first 100 are taken whole, then i = 1 gives 99 + 900 / 300 = 102 and i = 300 gives 999. The
    // 64-bit product keeps large row counts from overflowing.
    for (int i = 1; i <= spread; ++i) out.push_back(head - 1 + int(qint64(rows - head) * i / spread));
    return out;
}

// Widens the column to its sampled contents, up to maxWidth. It does not make a column narrower,
// so a width set by the user or by code is the lower limit.
void DataGrid::widenToContents(int col, int maxWidth) {
    if (col < 0 || col >= columnCount()) return;
    if (!autoColumns_) rebind();   // also while the dataset is still opening
    GridColumn& c = *columns_[col];
    const QFontMetrics fm(font());
    QHash<QString, int> widths;   // codes repeat: each text is shaped once
    int need = 0, longest = 0;
    for (const int r : widthSampleRows()) {
        const CellParams cp = cellParams(r, col);
        if (cp.text.isEmpty()) continue;
        longest = std::max(longest, int(cp.text.size()));
        if (cp.fontSet) {
            need = std::max(need, QFontMetrics(cp.font).horizontalAdvance(cp.text));
            continue;
        }
        auto w = widths.constFind(cp.text);
        if (w == widths.cend()) w = widths.insert(cp.text, fm.horizontalAdvance(cp.text));
        need = std::max(need, *w);
    }
    // Numbers and dates: any value as long as the longest seen fits, whatever its digits.
    const Field* f = c.field();
    const FieldType t = f ? f->DataType() : FieldType::Unknown;
    if (gridIsNumericType(t) || t == FieldType::Date || t == FieldType::Time || t == FieldType::DateTime) {
        int digit = 0;
        for (char d = '0'; d <= '9'; ++d) digit = std::max(digit, fm.horizontalAdvance(QChar::fromLatin1(d)));
        // The sample may hold narrow digits by chance. If the longest text has 10 characters and
        // the widest digit takes 7 pixels, at least 70 are reserved.
        need = std::max(need, digit * longest);
    }
    need += 6 + (c.editButton_ ? kGridEditButtonWidth : 0);
    need = std::min(need, maxWidth);
    if (need > c.width_) c.setWidth(need);
}

// Names the column in messages by its last title level, or by the field name if that is blank. If
// "May|Actual" and "June|Actual" are both shown, the first is called "May Actual".
QString DataGrid::columnCaption(int col) const {
    if (col < 0 || col >= columnCount()) return QString();
    const QStringList levels = columns_[col]->titleLevels();
    QString t = levels.isEmpty() ? QString() : levels.last().simplified();
    if (t.isEmpty()) return columns_[col]->fieldName_;
    // A last title another shown column shares ("Actual") is named with the titles above it.
    bool shared = false;
    for (int c = 0; c < columnCount() && !shared; ++c) {
        if (c == col || !columns_[c]->visible_) continue;
        const QStringList other = columns_[c]->titleLevels();
        shared = !other.isEmpty() && other.last().simplified() == t;
    }
    if (!shared) return t;
    QStringList parts;
    for (const QString& l : levels)
        if (!l.simplified().isEmpty() && !parts.contains(l.simplified())) parts << l.simplified();
    // Blank and repeated levels were left out above, so "Total|Total" does not read as a doubled
    // word.
    return parts.join(QLatin1Char(' '));
}

int DataGrid::frozenWidth() const {
    if (!frozenView_) return 0;
    int w = 0;
    for (int c = 0; c < std::min(frozen_, columnCount()); ++c)
        if (columns_[c]->visible_) w += header_->sectionSize(c);
    return w;
}

// Footer cells take their place from the header sections, shifted from viewport to footer
// coordinates. Frozen columns ask the second view instead, since the main header scrolls beneath
// it. Hidden columns give an empty rectangle, which painting and tool tips skip.
QRect DataGrid::footerCellRect(int col, int row) const {
    if (col < 0 || col >= columnCount() || header_->isSectionHidden(col)) return QRect();
    const int rows = std::max(1, footerRows_);
    const int rh = footer_->height() / rows;
    int x = 0;
    if (frozenView_ && col < frozen_)
        x = frozenView_->horizontalHeader()->sectionViewportPosition(col) + frozenView_->x() + frozenView_->viewport()->x() - footer_->x();
    else
        x = header_->sectionViewportPosition(col) + viewport()->x() - footer_->x();
    return QRect(x, row * rh, header_->sectionSize(col), rh);
}

QString DataGrid::footerOverflowText(int col, int row) const {
    if (col < 0 || col >= columnCount()) return QString();
    const CellParams cp = footer_->cellParams(col, row);
    if (cp.text.isEmpty()) return QString();
    return QFontMetrics(cp.font).horizontalAdvance(cp.text) > header_->sectionSize(col) - 4 ? cp.text : QString();
}

Qt::Alignment DataGrid::footerAlignment(int col, int row) const {
    if (col < 0 || col >= columnCount()) return {};
    return footer_->cellParams(col, row).alignment;
}

QRect DataGrid::editButtonRect(const QRect& cell) const {
    return QRect(cell.right() - kGridEditButtonWidth + 1, cell.top(), kGridEditButtonWidth, cell.height());
}

// Footers ------------------------------------------------------------------

void DataGrid::computeFooters() const {
    footersDirty_ = false;
    footerCache_.assign(columns_.size(), QString());
    for (size_t c = 0; c < columns_.size(); ++c) footerCache_[c] = computeFooter(int(c));
}

// Decides one footer text; the order of the tests sets the priority. Fixed text comes first, then
// the rules for a grid without rows, then a value set by code, and last the computed figure.
QString DataGrid::computeFooter(int c) const {
    const GridColumn& col = *columns_[c];
    const bool active = ds_ && ds_->Active();
    // A value set by code stands for the computed one. A grid without rows shows
    // no figures (a value set for an earlier load would be stale); texts stay.
    if (col.footerType_ == FooterType::StaticText) return col.footerValue_;
    if (!active || ds_->RecordCount() == 0) {
        if (col.footerType_ == FooterType::None) return col.footerValue_;
        // An open dataset without rows and without a set value goes on from here, so a Count
        // footer shows 0 and not a blank.
        if (!active || !col.footerValue_.isEmpty()) return QString();
    }
    if (!col.footerValue_.isEmpty()) return col.footerValue_;
    int fi = col.fieldIndex_;
    if (!col.footerField_.isEmpty()) {
        Field* f = ds_->FindField(col.footerField_);
        // A footer can total another field than the column shows. An unknown name gives -1 and
        // leaves the footer empty instead of falling back on the column's field.
        fi = f ? f->Index() : -1;
    }
    QString fmt = col.footerFormat_;
    // The footer's own format wins, then the column's, then the field's. Count uses just the
    // footer's own, because a format for amounts would not suit a number of rows.
    if (fmt.isEmpty()) fmt = col.displayFormat_;
    if (fmt.isEmpty() && fi >= 0) fmt = ds_->Fields(fi)->DisplayFormat;
    const int n = ds_->RecordCount();
    switch (col.footerType_) {
    case FooterType::None:
    case FooterType::StaticText:
        return QString();
    case FooterType::Count:
        return col.footerFormat_.isEmpty() ? QString::number(n) : FormatFloat(col.footerFormat_, n);
    case FooterType::Sum:
    case FooterType::Avg: {
        if (fi < 0) return QString();
        int cnt = 0;
        const double sum = ds_->sumAt(fi, &cnt);
        // Divides by the count that sumAt reports, not by the number of records, and gives 0 when
        // that count is 0.
        const double val = col.footerType_ == FooterType::Sum ? sum : (cnt ? sum / cnt : 0.0);
        return fmt.isEmpty() ? FloatToStr(val) : FormatFloat(fmt, val);
    }
    case FooterType::FieldValue: {
        const int r = ds_->currentRow();
        if (fi < 0 || r < 0) return QString();
        const QVariant v = ds_->valueAt(r, fi);
        return (v.isValid() && !v.isNull()) ? FormatVariant(v, fmt) : QString();
    }
    }
    return QString();
}

QString DataGrid::footerText(int col) const {
    if (col < 0 || col >= columnCount()) return QString();
    // Footers are computed together on first use after a change. The size test covers columns
    // added or removed since then.
    if (footersDirty_ || footerCache_.size() != columns_.size()) computeFooters();
    // Field-value footers follow the current row.
    if (columns_[col]->footerType_ == FooterType::FieldValue) return computeFooter(col);
    return footerCache_[col];
}

QString DataGrid::footerText(int col, int row) const {
    if (row == 0) return footerText(col);
    if (col < 0 || col >= columnCount()) return QString();
    // Footer rows below the first hold just the texts set by code and are not computed.
    return columns_[col]->footerValue(row);
}

void DataGrid::setFooterRowCount(int n) {
    footerRows_ = std::max(1, n);
    updateGeometries();
    footer_->update();
}

void DataGrid::refreshFooters() {
    footersDirty_ = true;
    // Passing false measures the footers alone; the cell values have not changed, and sampling
    // them would cost more.
    fitKeyColumns(false);
    footer_->update();
}

// Widens key columns to their values and columns with totals to their footer texts. The batch
// gathers the setWidth calls into one layout at the end.
void DataGrid::fitKeyColumns(bool values) {
    beginUpdate();
    const int rows = showFooter_ ? std::max(1, footerRows_) : 0;
    for (int col = 0; col < columnCount(); ++col) {
        GridColumn& c = *columns_[size_t(col)];
        if (!c.visible_) continue;
        if (c.key && values) widenToContents(col, kKeyColumnMaxWidth);
        const bool totals = c.footerType_ == FooterType::Sum || c.footerType_ == FooterType::Count ||
                            c.footerType_ == FooterType::Avg || c.key;
        int need = 0;
        for (int r = 0; r < rows; ++r) {
            const CellParams cp = footer_->cellParams(col, r);
            // Captions may be longer than their column and end in an ellipsis. Figures must be
            // readable, so they count in other columns too.
            if (cp.text.isEmpty() || !(totals || gridLooksLikeFigure(cp.text))) continue;
            need = std::max(need, QFontMetrics(cp.font).horizontalAdvance(cp.text) + 8);
        }
        need = std::min(need, kKeyColumnMaxWidth);
        if (need > c.width_) c.setWidth(need);
    }
    endUpdate();
}

// Column filter ------------------------------------------------------------

void DataGrid::setColumnFilter(int col, const QVariantList& values) {
    column(col).filter_ = values;
    // A text filter copied from another grid takes precedence in filterText, so it has to go or
    // the column's filter would have no effect.
    filterText_.clear();
    guarded(this, [&] { applyFilter(); });
}

QVariantList DataGrid::columnFilter(int col) const {
    return (col >= 0 && col < columnCount()) ? columns_[col]->filter_ : QVariantList();
}

void DataGrid::clearColumnFilters() {
    for (auto& c : columns_) c->filter_.clear();
    filterText_.clear();
    guarded(this, [&] { applyFilter(); });
}

// Lists the different values of the column, compared by their text, without nulls. Collecting
// stops at the limit in row order and sorting follows, so in a long column these are the first
// values met, not the smallest.
QVariantList DataGrid::columnFilterChoices(int col, int limit) const {
    QVariantList out;
    if (!ds_ || col < 0 || col >= columnCount() || columns_[col]->fieldIndex_ < 0) return out;
    const int fi = columns_[col]->fieldIndex_;
    QSet<QString> seen;
    const int n = ds_->RecordCount();
    for (int r = 0; r < n && out.size() < limit; ++r) {
        const QVariant v = ds_->valueAt(r, fi);
        if (!v.isValid() || v.isNull()) continue;
        const QString key = v.toString();
        if (seen.contains(key)) continue;
        seen.insert(key);
        out << v;
    }
    std::sort(out.begin(), out.end(), [](const QVariant& a, const QVariant& b) {
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    });
    return out;
}

// Builds the filter expression from the column filters: the values of one column are joined with
// or, the columns with and. QTY with 5 and 7 and PRICE with 2 give "(QTY = 5 or QTY = 7) and PRICE
// = 2". The parentheses are needed because and binds more tightly than or.
QString DataGrid::filterText() const {
    if (!filterText_.isEmpty()) return filterText_;   // copied from another grid
    QStringList parts;
    for (const auto& c : columns_) {
        if (c->filter_.isEmpty() || c->fieldName_.isEmpty()) continue;
        Field* f = c->field();
        QStringList ors;
        for (const QVariant& v : c->filter_) {
            QString lit;
            if (!v.isValid() || v.isNull()) lit = QStringLiteral("NULL");
            else if (f && gridIsNumericType(f->DataType())) lit = FloatToStr(v.toDouble());
            else if (v.typeId() == QMetaType::QDate) lit = QLatin1Char('\'') + v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
            else if (v.typeId() == QMetaType::QDateTime)
                lit = QLatin1Char('\'') + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('\'');
            else lit = QuotedStr(v.toString());
            ors << c->fieldName_ + QStringLiteral(" = ") + lit;
        }
        parts << (ors.size() == 1 ? ors.first() : QLatin1Char('(') + ors.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    }
    return parts.join(QStringLiteral(" and "));
}

QList<GridFilterCondition> DataGrid::filterConditions() const {
    QList<GridFilterCondition> out;
    // A copied filter text has no values by column, so there are no conditions to report.
    if (!filterText_.isEmpty()) return out;
    for (const auto& c : columns_)
        if (!c->filter_.isEmpty() && !c->fieldName_.isEmpty()) out << GridFilterCondition{c->fieldName_, c->filter_};
    return out;
}

void DataGrid::setFilterText(const QString& text) {
    // A filter is held either as values on the columns or as one text; clearing the columns keeps
    // the two from contradicting each other.
    for (auto& c : columns_) c->filter_.clear();
    filterText_ = text;
    guarded(this, [&] { applyFilter(); });
}

void DataGrid::applyFilter() {
    if (ds_) {
        const QString t = filterText();
        ds_->setFilterText(t);
        // A dataset with its own OnFilterRecord stays filtered even when the grid has no condition
        // left; switching it off here would bring back the records that the hook hides.
        ds_->setFiltered(!t.isEmpty() || bool(ds_->OnFilterRecord));
    }
    footersDirty_ = true;
    header_->viewport()->update();
    if (OnFilterChanged) OnFilterChanged(*this);
}

// Dataset <-> view --------------------------------------------------------

void DataGrid::syncFromDataSet() {
    // Puts the view's current cell on the dataset's row. Nothing happens while a move is under
    // way, so code that raises syncing_ around a dataset call has to call this afterwards itself.
    if (!ds_ || syncing_) return;
    const int r = ds_->currentRow();
    // The dataset can be ahead of the model during a change; a row the model has not announced
    // cannot be made current.
    if (r < 0 || r >= model_->rowCount() || columnCount() == 0) return;
    // Keeps the current column, or the last one used after a reset; if that one is hidden, the
    // first visible column takes its place.
    int c = currentIndex().isValid() ? currentIndex().column() : lastCol_;
    if (c < 0 || c >= columnCount() || header_->isSectionHidden(c)) {
        c = 0;
        while (c < columnCount() && header_->isSectionHidden(c)) ++c;
        if (c >= columnCount()) return;
    }
    if (currentIndex().row() == r && currentIndex().column() == c) return;
    // Setting the index calls currentChanged, which would otherwise take it for a move by the user
    // and try to move the dataset.
    ++syncing_;
    const QModelIndex idx = model_->index(r, c);
    selectionModel()->setCurrentIndex(idx, rowSelect_ ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                      : QItemSelectionModel::ClearAndSelect);
    scrollTo(idx);
    --syncing_;
}

// Moves the dataset to a row and settles the record being left: an untouched new row is cancelled,
// other edits go through CheckBrowseMode. That step can throw, so callers wrap this in guarded.
void DataGrid::moveToRow(int row) {
    if (!ds_ || row < 0 || row >= ds_->RecordCount()) return;
    if (ds_->currentRow() == row) return;
    ++syncing_;
    // Lowers the counter on the way out also when an exception passes through; a counter left
    // raised would stop the grid from following the dataset.
    struct Dec { int& v; ~Dec() { --v; } } dec{syncing_};
    if (ds_->State() == DataSetState::Edit || ds_->State() == DataSetState::Insert) {
        if (ds_->State() == DataSetState::Insert && !ds_->Modified()) ds_->Cancel();
        else ds_->CheckBrowseMode();
    }
    // Cancelling a new row shortens the dataset. With six rows and the untouched one left for row
    // 5, five remain and the target becomes row 4.
    if (row >= ds_->RecordCount()) row = ds_->RecordCount() - 1;
    // Record numbers start at 1, grid rows at 0.
    ds_->setRecNo(row + 1);
}

// Reports column changes first and then takes the dataset along to the new row. While syncing_ is
// raised the move came from the dataset, so the second part is skipped.
void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) lastCol_ = current.column();
    if (current.column() != previous.column()) {
        if (previous.isValid() && OnColExit) OnColExit(*this);
        if (current.isValid() && OnColEnter) OnColEnter(*this);
    }
    if (syncing_ || !ds_ || !current.isValid()) return;
    if (current.row() != ds_->currentRow()) {
        const bool ok = guarded(this, [&] { moveToRow(current.row()); });
        if (!ok) {
            // Post refused: stay on the dataset's row.
            QMetaObject::invokeMethod(this, [this] { syncFromDataSet(); }, Qt::QueuedConnection);
        }
        viewport()->update();
    }
}

// Goes to the next visible column, then to the first visible one of the next row. On the last row
// it tries to append a record and goes there.
void DataGrid::moveToNextCell() {
    QModelIndex i = currentIndex();
    if (!i.isValid()) return;
    int c = i.column() + 1;
    while (c < columnCount() && header_->isSectionHidden(c)) ++c;
    if (c < columnCount()) {
        setCurrentIndex(model_->index(i.row(), c));
        return;
    }
    int first = 0;
    while (first < columnCount() && header_->isSectionHidden(first)) ++first;
    if (i.row() + 1 < model_->rowCount()) {
        setCurrentIndex(model_->index(i.row() + 1, first));
    } else if (tryAppend()) {
        setCurrentIndex(model_->index(model_->rowCount() - 1, first));
    }
}

bool DataGrid::tryAppend() {
    if (!ds_ || !ds_->Active() || readOnly_ || !allowAppend_ || !ds_->CanModify) return false;
    // A new row nobody has typed in blocks another one, so holding the down key does not pile up
    // empty records.
    if (ds_->State() == DataSetState::Insert && !ds_->Modified()) return false;
    return guarded(this, [&] {
        ++syncing_;
        struct Dec { int& v; ~Dec() { --v; } } dec{syncing_};
        // Append moves the dataset, and its signals reach the grid in the middle of it. With the
        // counter raised they do not set the current cell; the call after the guarded block does
        // so once, if the append worked.
        ds_->Append();
    }) && (syncFromDataSet(), true);
}

void DataGrid::deleteCurrent() {
    if (!ds_ || !ds_->Active() || ds_->IsEmpty() || readOnly_ || !allowDelete_ || !ds_->CanModify) return;
    if (MessageDlg(QStringLiteral("Delete record?"), MsgDlgType::Confirmation, mbOKCancel) != mrOk) return;
    guarded(this, [&] { ds_->Delete(); });
}

void DataGrid::toggleCheck(int row, int col) {
    GridColumn& c = column(col);
    if (cellReadOnly(row, col)) return;
    // The column's own hook may veto the click by returning false.
    if (c.OnCheckClick && !c.OnCheckClick(c, row)) return;
    Field* f = c.field();
    if (!f) return;
    guarded(this, [&] {
        moveToRow(row);
        syncFromDataSet();
        // Moving to the row comes first, since edit state and field value belong to the current
        // record.
        if (ds_->State() == DataSetState::Browse) ds_->Edit();
        const bool on = gridVariantEquals(f->Value(), c.checkedValue());
        // A value equal to neither setting counts as not checked, so the first click sets the
        // checked value.
        f->setValue(on ? c.uncheckedValue() : c.checkedValue());
    });
}

void DataGrid::titleClick(int col) {
    if (col < 0 || col >= columnCount()) return;
    GridColumn& c = column(col);
    if (autoSortMarking_) {
        // Worked out before the loop below, which clears this column's marker too. None leads to
        // Up, Up to Down and Down to Up. With Ctrl held the other markers stay, which gives a sort
        // over several columns.
        const SortMarker next = c.sortMarker_ == SortMarker::Up ? SortMarker::Down : SortMarker::Up;
        if (!(QApplication::keyboardModifiers() & Qt::ControlModifier))
            for (auto& other : columns_) other->sortMarker_ = SortMarker::None;
        c.sortMarker_ = next;
        header_->viewport()->update();
        if (sortLocal_) guarded(this, [&] { applySortMarkers(); });
        if (OnSortMarkingChanged) OnSortMarkingChanged(*this);
    }
    emit titleClicked(col);
    if (OnTitleClick) guarded(this, [&] { OnTitleClick(*this, c); });
}

int DataGrid::sortedColumnCount() const {
    int n = 0;
    for (const auto& c : columns_) n += c->sortMarker_ != SortMarker::None;
    return n;
}

void DataGrid::clearSorting() {
    if (sortedColumnCount() == 0) return;
    for (auto& c : columns_) c->sortMarker_ = SortMarker::None;
    header_->invalidateLayout();
    if (sortLocal_) applySortMarkers();
    if (OnSortMarkingChanged) OnSortMarkingChanged(*this);
}

// Removes the leftmost marker and tells whether there was one, so a caller can take the sorting
// back step by step until the result is false.
bool DataGrid::clearFirstSort() {
    for (auto& c : columns_) {
        if (c->sortMarker_ == SortMarker::None) continue;
        c->sortMarker_ = SortMarker::None;
        header_->invalidateLayout();
        if (sortLocal_) applySortMarkers();
        if (OnSortMarkingChanged) OnSortMarkingChanged(*this);
        return true;
    }
    return false;
}

void DataGrid::arrangeColumns(const std::vector<GridColumn*>& order) {
    if (order.size() != columns_.size()) throw DataError(QStringLiteral("Grid columns: the order must hold every column"));
    std::vector<std::unique_ptr<GridColumn>> next;
    next.reserve(order.size());
    for (GridColumn* want : order) {
        // Columns already placed have been taken out of the old list, so a second mention of one
        // finds nothing and throws.
        auto it = std::find_if(columns_.begin(), columns_.end(), [want](const auto& c) { return c.get() == want; });
        if (it == columns_.end()) throw DataError(QStringLiteral("Grid columns: a column is named twice"));
        next.push_back(std::move(*it));
        columns_.erase(it);
    }
    columns_ = std::move(next);
    columnsChanged(true);
}

// Turns the markers into an index on the dataset. The keys rank by column position from left to
// right, not by the order of the clicks: A up and B down give the fields "A;B" with "B"
// descending.
void DataGrid::applySortMarkers() {
    if (!ds_) return;
    QStringList fields, desc;
    for (auto& c : columns_) {
        if (c->sortMarker_ == SortMarker::None || c->fieldName_.isEmpty()) continue;
        fields << c->fieldName_;
        if (c->sortMarker_ == SortMarker::Down) desc << c->fieldName_;
    }
    if (fields.isEmpty()) {
        ds_->setIndexFieldNames(QString());
        return;
    }
    ds_->AddIndex(QStringLiteral("gridsort"), fields.join(QLatin1Char(';')), desc.join(QLatin1Char(';')));
    ds_->setIndexName(QStringLiteral("gridsort"));
}

// Events --------------------------------------------------------------------

void DataGrid::keyPressEvent(QKeyEvent* e) {
    // The hook may change this copy: 0 drops the key, and another value selects a different branch
    // of the switch below, while the event itself keeps its original key.
    int key = e->key();
    if (OnKeyDown) {
        OnKeyDown(*this, key, e->modifiers());
        if (key == 0) return;
    }
    if (key == Qt::Key_F && (e->modifiers() & Qt::ControlModifier)) {
        showFindDialog();
        return;
    }
    std::unique_ptr<QKeyEvent> replaced;
    if (OnKeyPress && !e->text().isEmpty() && e->text().at(0) != QLatin1Char('\t')) {
        QChar ch = e->text().at(0);
        OnKeyPress(*this, ch);
        if (ch.isNull()) return;
        if (ch != e->text().at(0)) {
            // Held by this function's pointer, because e refers to it until the end of the method.
            replaced = std::make_unique<QKeyEvent>(QEvent::KeyPress, e->key(), e->modifiers(), QString(ch));
            e = replaced.get();
        }
    }
    // The key may open an editor and be passed on to it: its hooks ran here already.
    struct HookSkip {
        int& v;
        explicit HookSkip(int& x) : v(x) { ++v; }
        ~HookSkip() { --v; }
    } hookSkip(editorKeySkip_);
    // Taken after the hooks, which may have moved the current cell.
    const QModelIndex cur = currentIndex();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a cell button presses it (grids where Enter moves on keep moving).
        if (!enterAsTab_ && cur.isValid() && editButtonShown(cur.row(), cur.column())) {
            pressEditButton(cur.row(), cur.column());
            return;
        }
        if (enterAsTab_) {
            moveToNextCell();
            return;
        }
        if (cur.isValid() && !cellReadOnly(cur.row(), cur.column())) {
            // Goes past the edit triggers check of a plain key press: Enter opens the editor of a
            // cell that may be edited.
            edit(cur, QAbstractItemView::EditKeyPressed, e);
            return;
        }
        if (OnDblClick && !cur.isValid()) return;
        break;
    case Qt::Key_Down:
        // Down on the last row asks for a new record. Shift is left out, because it extends the
        // marks there.
        if (cur.isValid() && cur.row() == model_->rowCount() - 1 && !(e->modifiers() & Qt::ShiftModifier)) {
            if (tryAppend()) return;
        }
        if (multiSelect_ && (e->modifiers() & Qt::ShiftModifier) && cur.isValid()) selectRow(cur.row(), true);
        break;
    case Qt::Key_Up:
        // Leaving an untouched new row upwards gives it up instead of posting it.
        if (ds_ && ds_->State() == DataSetState::Insert && !ds_->Modified() && cur.row() == ds_->currentRow()) {
            guarded(this, [&] { ds_->Cancel(); });
            return;
        }
        if (multiSelect_ && (e->modifiers() & Qt::ShiftModifier) && cur.isValid()) selectRow(cur.row(), true);
        break;
    case Qt::Key_Insert:
        if (ds_ && ds_->Active() && !readOnly_ && allowInsert_ && ds_->CanModify) {
            guarded(this, [&] {
                ++syncing_;
                struct Dec { int& v; ~Dec() { --v; } } dec{syncing_};
                ds_->Insert();
            });
            // The signals of Insert came while syncing_ was raised, so the cell is set here.
            syncFromDataSet();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (e->modifiers() & Qt::ControlModifier) {
            deleteCurrent();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Takes back the changes of the whole record. While an editor is open, Escape goes to that
        // editor first.
        if (ds_ && (ds_->State() == DataSetState::Edit || ds_->State() == DataSetState::Insert)) {
            guarded(this, [&] { ds_->Cancel(); });
            return;
        }
        break;
    case Qt::Key_Space:
        if (cur.isValid() && column(cur.column()).isCheckBox()) {
            toggleCheck(cur.row(), cur.column());
            return;
        }
        if (multiSelect_ && (e->modifiers() & Qt::ControlModifier) && cur.isValid()) {
            selectRow(cur.row(), !isMarked(cur.row()));
            return;
        }
        break;
    default:
        break;
    }
    // Typing into an empty grid starts a new row.
    if (model_->rowCount() == 0 && !e->text().isEmpty() && e->text().at(0).isPrint()) {
        if (tryAppend()) {
            int c = lastCol_ >= 0 ? lastCol_ : 0;
            while (c < columnCount() && header_->isSectionHidden(c)) ++c;
            if (c < columnCount()) {
                QModelIndex idx = model_->index(0, c);
                setCurrentIndex(idx);
                // The key is handed on to the new editor, so the first character typed is not
                // lost.
                edit(idx, QAbstractItemView::AnyKeyPressed, e);
            }
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

void DataGrid::focusInEvent(QFocusEvent* e) { QTableView::focusInEvent(e); }
void DataGrid::focusOutEvent(QFocusEvent* e) { QTableView::focusOutEvent(e); }

// Lets calling code check for a typed value that cannot be taken before it goes on. True means
// that one was refused and its editor has the focus again.
bool DataGrid::refuseTypedValue() {
    QList<QWidget*> editors = viewport()->findChildren<QWidget*>(QStringLiteral("InplaceEditor"), Qt::FindDirectChildrenOnly);
    if (frozenView_)
        editors << frozenView_->viewport()->findChildren<QWidget*>(QStringLiteral("InplaceEditor"), Qt::FindDirectChildrenOnly);
    for (QWidget* ed : editors) {
        // A closed editor is hidden at once but deleted later, so it can still be found here.
        if (!ed->isVisible()) continue;
        const QString why = delegate_->refusal(ed, currentIndex());
        if (why.isEmpty()) continue;
        QPointer<QWidget> kept(ed);
        RefuseValue(ed, why);
        if (kept) kept->setFocus();
        return true;
    }
    return false;
}

void DataGrid::focusMoved(QWidget* now) {
    // A message box over the grid (a refusal, a question) is no exit either.
    if (now && focusWithin_ && qobject_cast<QMessageBox*>(now->window())) return;
    // Focus moving between the grid and its own editors is no enter / exit.
    const bool within = now && (now == this || isAncestorOf(now));
    if (within == focusWithin_) return;
    focusWithin_ = within;
    if (within && OnEnter) guarded(this, [&] { OnEnter(*this); });
    // Cancelled before OnExit runs, so the hook finds no leftover empty record.
    if (!within && dropUntouchedOnExit_ && ds_ && ds_->State() == DataSetState::Insert && !ds_->Modified())
        guarded(this, [&] { ds_->Cancel(); });
    if (!within && OnExit) guarded(this, [&] { OnExit(*this); });
}

// Handles a left press for both the main view and the frozen part; true means the press is used up
// and must not reach the view. Marks are updated first, then check boxes and edit buttons are
// tried.
bool DataGrid::cellPress(QAbstractItemView* view, QMouseEvent* e) {
    const QModelIndex idx = view->indexAt(e->pos());
    if (!idx.isValid() || e->button() != Qt::LeftButton) return false;
    const int row = idx.row(), col = idx.column();
    if (multiSelect_) {
        if (e->modifiers() & Qt::ControlModifier) {
            selectRow(row, !isMarked(row));
        } else if ((e->modifiers() & Qt::ShiftModifier) && ds_ && ds_->currentRow() >= 0) {
            const int a = std::min(row, ds_->currentRow()), b = std::max(row, ds_->currentRow());
            // Adds the rows between the current and the clicked one to the marks already there.
            // Sorting and removing duplicates restores the order isMarked depends on.
            for (int r = a; r <= b; ++r) marks_ << r;
            std::sort(marks_.begin(), marks_.end());
            marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
            viewport()->update();
            if (OnSelectionChanged) OnSelectionChanged(*this);
        } else {
            // A plain click marks the clicked row alone.
            marks_ = {row};
            viewport()->update();
            if (OnSelectionChanged) OnSelectionChanged(*this);
        }
    }
    GridColumn& c = column(col);
    if (c.isCheckBox()) {
        setCurrentIndex(idx);
        toggleCheck(row, col);
        if (OnCellClick) guarded(this, [&] { OnCellClick(*this); });
        return true;
    }
    if (c.editButton()) {
        // Buttons follow the current row: move first, then test the button.
        if (ds_ && ds_->currentRow() != row) setCurrentIndex(idx);
        // The rectangle comes from the view that was clicked, since the same cell lies at another
        // place in the frozen part.
        if (editButtonShown(row, col) && editButtonRect(view->visualRect(idx)).contains(e->pos())) {
            pressEditButton(row, col);
            return true;
        }
    }
    return false;
}

// Makes the cell current before announcing the press, so handlers find the dataset on the button's
// record.
void DataGrid::pressEditButton(int row, int col) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= model_->rowCount()) return;
    GridColumn& c = column(col);
    setCurrentIndex(model_->index(row, col));
    if (ds_ && ds_->currentRow() != row) return;   // the move was refused
    emit editButtonClicked(col, row);
    if (c.OnEditButtonClick) {
        bool handled = false;
        guarded(this, [&] { c.OnEditButtonClick(c, handled); });
    }
}

void DataGrid::mousePressEvent(QMouseEvent* e) {
    if (cellPress(this, e)) return;
    // Read before the base class acts, since its handling can scroll the view or move the dataset
    // and another cell would then lie under the mouse.
    const QModelIndex idx = indexAt(e->pos());
    QTableView::mousePressEvent(e);
    if (idx.isValid() && OnCellClick) guarded(this, [&] { OnCellClick(*this); });
}

bool DataGrid::eventFilter(QObject* o, QEvent* e) {
    // The frozen part is a view of its own, so its presses, double clicks and tool tips are
    // brought into the grid's handling here. Presses that cellPress leaves alone go on to that
    // view, whose clicked signal sets the current cell.
    if (frozenView_ && o == frozenView_->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            if (cellPress(frozenView_, static_cast<QMouseEvent*>(e))) return true;
        } else if (e->type() == QEvent::MouseButtonDblClick && OnDblClick) {
            const QModelIndex idx = frozenView_->indexAt(static_cast<QMouseEvent*>(e)->pos());
            if (idx.isValid()) setCurrentIndex(idx);
            guarded(this, [&] { OnDblClick(*this); });
            return true;
        } else if (e->type() == QEvent::ToolTip) {
            auto* he = static_cast<QHelpEvent*>(e);
            const QModelIndex idx = frozenView_->indexAt(he->pos());
            const QString t = idx.isValid() ? model_->data(idx, Qt::ToolTipRole).toString() : QString();
            if (t.isEmpty()) QToolTip::hideText();
            else QToolTip::showText(he->globalPos(), t, frozenView_->viewport());
            return true;
        }
    }
    return QTableView::eventFilter(o, e);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // With a handler set, a double click belongs to it and does not open an editor. The clicked
    // cell is made current first, so the handler sees its record.
    if (OnDblClick) {
        const QModelIndex idx = indexAt(e->pos());
        if (idx.isValid()) setCurrentIndex(idx);
        guarded(this, [&] { OnDblClick(*this); });
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!index.isValid()) return false;
    // The check for single cells is made here, because the model's flags know the column alone. A
    // call of edit(index) from code comes with AllEditTriggers and passes over it.
    if (trigger != QAbstractItemView::AllEditTriggers && cellReadOnly(index.row(), index.column())) return false;
    if (column(index.column()).isCheckBox()) return false;
    return QTableView::edit(index, trigger, event);
}

bool DataGrid::viewportEvent(QEvent* e) {
    return QTableView::viewportEvent(e);
}

void DataGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    // The title rows' share of a new height; a pending column change lays them out anyway.
    if (e->size().height() != e->oldSize().height() && updateDepth_ == 0 && !pendingLayout_) {
        header_->invalidateLayout();
        header_->setFixedHeight(header_->sizeHint().height());
        updateFrozenGeometry();
    }
    layoutFooter();
    updateFrozenGeometry();
}

void DataGrid::updateGeometries() {
    QTableView::updateGeometries();
    const int fh = showFooter_ ? (fontMetrics().height() + 6) * footerRows_ : 0;
    const QMargins m = viewportMargins();
    // The base class sets the margins for its own headers, so the footer's part is put in after
    // it. With a text height of 14 and two footer rows this is 40 pixels. The comparison avoids
    // setting equal margins, which would start another layout pass.
    if (m.bottom() != fh) setViewportMargins(m.left(), m.top(), m.right(), fh);
    layoutFooter();
    updateFrozenGeometry();
}

void DataGrid::layoutFooter() {
    if (!showFooter_) {
        footer_->hide();
        return;
    }
    const QRect vg = viewport()->geometry();
    const int fh = (fontMetrics().height() + 6) * footerRows_;
    // Lies directly below the viewport, in the margin that updateGeometries keeps free; both use
    // the same height formula.
    footer_->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), fh);
    footer_->show();
    footer_->raise();
}

void DataGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Footer cells follow the header's horizontal offset, so scrolling up or down needs no
    // repaint.
    if (dx && showFooter_) footer_->update();
}

// Frozen columns: a second view over the same model shows the leading columns.

void DataGrid::setFrozenCols(int n) {
    frozen_ = std::max(0, n);
    if (frozen_ == 0) {
        delete frozenView_;
        frozenView_ = nullptr;
        return;
    }
    if (!frozenView_) {
        frozenView_ = new FrozenTableView(this);
        frozenView_->setGridStyle(Qt::NoPen);   // paintTableGridLines draws the lines
        frozenView_->setObjectName(QStringLiteral("FrozenColumns"));
        frozenView_->setModel(model_);
        // Both views share one selection model and therefore one current cell. It belongs to the
        // model, so the model has to be set first.
        frozenView_->setSelectionModel(selectionModel());
        frozenView_->setItemDelegate(delegate_);
        // The keyboard stays with the main grid, which has the key handling and opens the editors.
        frozenView_->setFocusPolicy(Qt::NoFocus);
        frozenView_->verticalHeader()->hide();
        frozenView_->setHorizontalHeader(new DataGridHeader(this));
        frozenView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        // A frozen title's edge dragged: the column takes the width in both parts.
        connect(frozenView_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
            // Sections the frozen part hides (or hides now) are no resize.
            if (c < 0 || c >= std::min(frozen_, columnCount()) || w <= 0 || !frozenView_ ||
                frozenView_->horizontalHeader()->isSectionHidden(c) || header_->sectionSize(c) == w)
                return;
            // The resize handler of the main header stores the width in the column, so the dragged
            // title does not write it itself.
            header_->resizeSection(c, w);
            updateFrozenGeometry();
        });
        frozenView_->viewport()->installEventFilter(this);
        frozenView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozenView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozenView_->setVerticalScrollMode(verticalScrollMode());
        frozenView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        frozenView_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        connect(frozenView_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        // Each scroll bar drives the other. setValue with an unchanged value emits nothing, which
        // ends the round.
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozenView_->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(frozenView_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
            setCurrentIndex(i);
            if (OnCellClick) guarded(this, [&] { OnCellClick(*this); });
        });
    }
    setupFrozen();
}

// The second view has all columns of the model and hides those that are not frozen. The widths
// come from the column list, so this has to run again after each layout, which applyLayout sees
// to.
void DataGrid::setupFrozen() {
    if (!frozenView_) return;
    frozenView_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    QHeaderView* fh = frozenView_->horizontalHeader();
    for (int c = 0; c < columnCount(); ++c) {
        const bool show = c < frozen_ && columns_[c]->visible_;
        fh->setSectionHidden(c, !show);
        if (show) fh->resizeSection(c, columns_[c]->width_);
    }
    static_cast<DataGridHeader*>(fh)->invalidateLayout();
    // Takes the height of the main header instead of its own, so that the title rows and the first
    // data row line up in both parts.
    fh->setFixedHeight(header_->height());
    frozenView_->show();
    frozenView_->raise();
    updateFrozenGeometry();
}

void DataGrid::updateFrozenGeometry() {
    if (!frozenView_) return;
    if (QHeaderView* fh = frozenView_->horizontalHeader(); fh->height() != header_->height()) {
        static_cast<DataGridHeader*>(fh)->invalidateLayout();
        fh->setFixedHeight(header_->height());
    }
    const int w = frozenWidth();
    const QRect vg = viewport()->geometry();
    // Covers the main view from its title row down to the last pixel of the viewport; the footer
    // below stays free. The extra pixel in width leaves room beyond the last frozen column.
    frozenView_->setGeometry(vg.left(), frameWidth(), w + 1, vg.bottom() - frameWidth() + 1);
    frozenView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}
