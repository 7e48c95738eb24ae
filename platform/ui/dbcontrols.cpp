/*
 * Connects Qt input widgets to dataset fields and judges typed text before it is stored. A bound
 * control holds a FieldLink: reload() calls the control's load() to show the field, while typing
 * marks the link modified and puts it in one shared list of pending links. Text leaves that list
 * when it is written, through the control's UpdateData callback or write() and writeText(), or
 * when reload() drops it. During a write, writing_ holds back reloads from record and state
 * signals, which would replace the text being stored. The date, time and number edits remember the
 * value from before the typing, so a refused entry can be put back.
 */
#include "platform/ui/dbcontrols.h"
#include "platform/ui/pendingedits.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QFormLayout>
#include <QGridLayout>
#include <QClipboard>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>
#include <limits>
#include <QHBoxLayout>
#include <QToolButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// Declared ahead of its definition because FieldLink::reload() names fields by it.
QString dbcLabelCaption(const QWidget* control);

// A missing field and a null value both give an empty text, so callers comparing texts cannot tell
// null from an empty string.
QString dbcFieldText(Field* f) {
    if (!f || f->IsNull()) return QString();
    return f->AsString();
}
}  // namespace

// ---------------------------------------------------------------- FieldLink

FieldLink::FieldLink(QWidget* control, std::function<void()> load)
    : QObject(control), control_(control), load_(std::move(load)) {}

// Null detaches the link. The old connections go first, or the control would go on reloading from
// its former source.
void FieldLink::setDataSource(DataSource* s) {
    disconnect(c1_);
    disconnect(c2_);
    disconnect(c3_);
    disconnect(c4_);
    src_ = s;
    if (s) {
        // The dataset asks for typed text before it posts; updateRecord() returns at once when
        // nothing is modified.
        c4_ = connect(s, &DataSource::updateRecord, this, [this] { updateRecord(); });
        // A null field means the change is not tied to one field, so the control reloads. A change
        // to another field is ignored, because reload() would drop text being typed here.
        c1_ = connect(s, &DataSource::recordChanged, this, [this](Field* f) {
            if (writing_) return;
            if (!f || f == field()) reload();
        });
        // Unlike the other two reloads this one does not look at writing_, so a dataset change
        // raised during a write does reload the control.
        c2_ = connect(s, &DataSource::dataSetChanged, this, [this] { reload(); });
        c3_ = connect(s, &DataSource::stateChanged, this, [this] { if (!writing_) reload(); });
    }
    reload();
}

// Ends in reload(), so text typed for the former field is dropped, not carried over to the new
// one.
void FieldLink::setDataField(const QString& f) {
    field_ = f;
    reload();
}

// Looked up by name on each call and not cached, so a closed dataset gives null here instead of a
// stale pointer. A non-null result also proves that src_ and its dataset exist, which the callers
// rely on.
Field* FieldLink::field() const {
    if (!src_ || field_.isEmpty()) return nullptr;
    ClientDataSet* ds = src_->DataSet();
    if (!ds || !ds->Active()) return nullptr;
    return ds->FindField(field_);
}

// Tells whether typing could reach the field now. In Browse state that needs AutoEdit and an
// existing row; once the dataset is in another state, such as an insert into an empty dataset,
// neither is asked for.
bool FieldLink::canModify() const {
    Field* f = field();
    if (!f || f->ReadOnly || f->Calculated) return false;
    ClientDataSet* ds = src_->DataSet();
    if (!ds->CanModify) return false;
    if (ds->State() == DataSetState::Browse && !src_->AutoEdit) return false;
    return !(ds->State() == DataSetState::Browse && ds->IsEmpty());
}

// Stores a value at once, for controls where a click or a pick is the whole edit. Returns false
// when the field cannot be changed or guarded() reports failure; callers then reload to show the
// old value.
bool FieldLink::write(const QVariant& v) {
    Field* f = field();
    if (!f || !canModify()) return false;
    // Cleared before guarded() runs, so a commit of pending links started from in there finds
    // nothing left to write for this one.
    setModified(false);   // the control's value is written now
    writing_ = true;
    bool ok = guarded(control_, [&] {
        ClientDataSet* ds = src_->DataSet();
        // Outside Browse the record is already open for changes, and Edit() is not called again.
        if (ds->State() == DataSetState::Browse) ds->Edit();
        f->setValue(v);
    });
    writing_ = false;
    return ok;
}

// Like write(), but for text. An emptied number or date field becomes null, while String and Memo
// fields store the empty text; storeText() differs in that it also clears a required text field.
bool FieldLink::writeText(const QString& text) {
    Field* f = field();
    if (!f || !canModify()) return false;
    setModified(false);   // the control's value is written now
    writing_ = true;
    bool ok = guarded(control_, [&] {
        ClientDataSet* ds = src_->DataSet();
        if (ds->State() == DataSetState::Browse) ds->Edit();
        const FieldType t = f->DataType();
        if (text.isEmpty() && t != FieldType::String && t != FieldType::Memo) f->Clear();
        else f->setText(text);
    });
    writing_ = false;
    return ok;
}

namespace {
// Links holding typed text not yet written to their field.
QList<QPointer<FieldLink>>& dbcPendingLinks() {
    // One list for the whole program. The QPointers turn null when a control takes its link down
    // with it, which is why the functions walking the list test each entry and sweep out nulls
    // afterwards.
    static QList<QPointer<FieldLink>> links;
    return links;
}
}  // namespace

// Quietly writes the pending links of w's window, or of all windows when w is null. Text that
// cannot be stored stays pending and nothing is reported.
void CommitPendingEdits(QWidget* w) {
    // Storing a value runs dataset code that may lead back here; the flag makes such an inner call
    // return at once.
    static bool busy = false;
    QList<QPointer<FieldLink>>& links = dbcPendingLinks();
    if (links.isEmpty() || busy) return;
    busy = true;
    QWidget* win = w ? w->window() : nullptr;
    // A copy, because a successful tryCommit() removes its link from the list during the loop.
    const QList<QPointer<FieldLink>> now = links;
    for (const QPointer<FieldLink>& l : now)
        if (l && (!win || l->control()->window() == win)) l->tryCommit();
    links.removeAll(QPointer<FieldLink>());
    busy = false;
}

namespace {
// The form itself counts, so a single control can be passed as the form. isAncestorOf() stops at
// window borders, so controls in a child dialog are not inside. The form must not be null.
bool inside(const QWidget* form, const FieldLink* l) {
    const QWidget* c = l ? l->control() : nullptr;
    return c && (c == form || form->isAncestorOf(c));
}
}  // namespace

// Reads only. After CommitPendingControlEdits() a true result means that some text could not be
// stored.
bool HasPendingControlEdits(const QWidget* form) {
    for (const QPointer<FieldLink>& l : dbcPendingLinks())
        if (inside(form, l) && l->modified()) return true;
    return false;
}

// Narrower than CommitPendingEdits(): it takes the controls under one form, not the whole window.
// Failures stay pending without a message.
void CommitPendingControlEdits(QWidget* form) {
    const QList<QPointer<FieldLink>> now = dbcPendingLinks();
    for (const QPointer<FieldLink>& l : now)
        if (l && inside(form, l)) l->tryCommit();
    dbcPendingLinks().removeAll(QPointer<FieldLink>());
}

// Undoes typing by reloading: the controls show their fields' stored values again. Works on a
// copy, since reload() takes the link off the list.
void DropPendingControlEdits(QWidget* form) {
    const QList<QPointer<FieldLink>> now = dbcPendingLinks();
    for (const QPointer<FieldLink>& l : now)
        if (l && inside(form, l)) l->reload();
    dbcPendingLinks().removeAll(QPointer<FieldLink>());
}

// Keeps modified_ and the shared list in step. It also clears told_, so typing on after a refusal
// makes the next failure speak again.
void FieldLink::setModified(bool m) {
    modified_ = m;
    told_ = false;
    QList<QPointer<FieldLink>>& links = dbcPendingLinks();
    if (m) {
        // Called for each keystroke, so the link must not be added twice.
        if (!links.contains(this)) links.append(this);
    } else {
        links.removeAll(this);
    }
}

// Shows the field's value and forgets typed text; a caller that wants the text kept has to commit
// first.
void FieldLink::reload() {
    setModified(false);
    // Messages about the field's value (a missing one) name it by this control's caption.
    if (Field* f = field(); f && f != captioned_) {
        // Remembered so that the search for a caption through the window's labels runs once per
        // field, not on each reload.
        captioned_ = f;
        // A label that is already set wins, so with two controls on one field the first caption
        // found stays.
        if (f->ControlLabel.isEmpty()) f->ControlLabel = dbcLabelCaption(control_);
    }
    // An input bound to an open dataset without a row takes nothing: it is disabled
    // until the row exists, so no typing is thrown away.
    if (!qobject_cast<QLabel*>(control_)) {
        ClientDataSet* ds = src_ ? src_->DataSet() : nullptr;
        // Only Browse counts as having no row: an insert into an empty dataset leaves that state
        // and enables the control for typing.
        const bool noRow = ds && ds->Active() && ds->State() == DataSetState::Browse && ds->IsEmpty() && !field_.isEmpty();
        // Marks that this link did the disabling. A control disabled by its form is not marked,
        // and so is not enabled by mistake when a row appears.
        const bool mine = control_->property("merovanNoRow").toBool();
        if (noRow && !mine && control_->isEnabled()) {
            control_->setProperty("merovanNoRow", true);
            control_->setEnabled(false);
        } else if (!noRow && mine) {
            control_->setProperty("merovanNoRow", false);
            control_->setEnabled(true);
        }
    }
    if (load_) load_();
}

// The silent form of commit(): errors are swallowed and the typed text stays pending. True means
// that the text reached the field.
bool FieldLink::tryCommit() {
    if (!modified_ || !UpdateData || !canModify()) return false;
    writing_ = true;
    try {
        UpdateData();
    } catch (...) {
        // Must be reset on this path too, or the link would ignore record and state signals from
        // then on.
        writing_ = false;
        return false;
    }
    writing_ = false;
    // Clears the modified mark and shows the value as the field holds it, which may differ from
    // what was typed.
    reload();
    return true;
}

// Called as soon as the user types, to open the record. The state is tested again after Edit(), so
// true means the dataset really left Browse.
bool FieldLink::beginEdit() {
    if (!canModify()) return false;
    ClientDataSet* ds = src_->DataSet();
    if (ds->State() != DataSetState::Browse) return true;
    // Edit() changes the dataset's state; without the flag the resulting reload would wipe the
    // character just typed.
    writing_ = true;
    const bool ok = guarded(control_, [&] { ds->Edit(); });
    writing_ = false;
    return ok && ds->State() != DataSetState::Browse;
}

// For use inside UpdateData. It neither catches errors nor touches the flags: an exception travels
// to commit(), tryCommit() or updateRecord(), and each treats it in its own way.
void FieldLink::storeValue(const QVariant& v) {
    Field* f = field();
    if (!f) return;
    ClientDataSet* ds = src_->DataSet();
    if (ds->State() == DataSetState::Browse) ds->Edit();
    f->setValue(v);
}

// Throws to its caller like storeValue(). Emptied text leaves an integer field null and a required
// String field null, but an optional String field gets the empty text.
void FieldLink::storeText(const QString& text) {
    Field* f = field();
    if (!f) return;
    ClientDataSet* ds = src_->DataSet();
    if (ds->State() == DataSetState::Browse) ds->Edit();
    const FieldType t = f->DataType();
    // Emptied: no value (a required field then refuses the post).
    if (text.isEmpty() && (f->Required || (t != FieldType::String && t != FieldType::Memo))) f->Clear();
    else f->setText(text);
}

// Writes the typed text when the control is left, with a message on failure. True also covers
// having nothing to write. If the field can no longer be changed, the typing is dropped and false
// returned.
bool FieldLink::commit() {
    if (!modified_ || !UpdateData) return true;
    if (!canModify()) {
        reload();
        return false;
    }
    dbcPendingLinks().removeAll(this);   // not again through guarded()
    writing_ = true;
    const bool ok = guarded(control_, [&] { UpdateData(); });
    writing_ = false;
    if (!ok) {
        setModified(true);      // the typed text stays for the user to mend
        // Has to follow setModified(), which clears told_.
        told_ = true;           // and the save that follows does not say it again
        return false;
    }
    reload();
    return true;
}

// Runs while the dataset gathers pending text. Unlike commit() it lets exceptions out, so a value
// that cannot be stored stops the post.
void FieldLink::updateRecord() {
    if (!modified_ || !UpdateData || !field()) return;
    // Errors go to whoever posts (their error box); the text stays.
    writing_ = true;
    try {
        UpdateData();
    } catch (...) {
        writing_ = false;
        // Just refused with its message on leaving the control (the click on
        // Save): the post stops without a second one; a later save says it.
        if (told_) {
            // Good for one silent stop only: the next failing save rethrows the real error.
            told_ = false;
            throw ClientDataSet::Abort();
        }
        throw;
    }
    writing_ = false;
    // Marks the text as written without reloading the control.
    setModified(false);
}

// ---------------------------------------------------------------- refusals

namespace {
// Turns a label's text into a plain name: "Unit &price:" gives "Unit price" and "R&&D:" gives
// "R&D". The \x01 holds the place of a doubled ampersand while the single ones, which mark
// shortcut keys, are removed.
QString dbcCleanCaption(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

// The label before w in its layout row (grid, form or box layout), if any.
const QLabel* dbcLabelBefore(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return nullptr;
    // The parent's layouts may be nested; the one that directly holds w is the one whose indexOf()
    // is not negative.
    for (QLayout* lay : parent->findChildren<QLayout*>()) {
        const int i = lay->indexOf(const_cast<QWidget*>(w));
        if (i < 0) continue;
        if (auto* form = qobject_cast<QFormLayout*>(lay))
            if (auto* l = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(w)))) return l;
        if (auto* grid = qobject_cast<QGridLayout*>(lay)) {
            int row = 0, col = 0, rs = 0, cs = 0;
            grid->getItemPosition(i, &row, &col, &rs, &cs);
            // Walks left past empty cells and other widgets to the nearest label. With a label in
            // column 0 and edits in columns 1 and 2, both edits take that label.
            for (int c = col - 1; c >= 0; --c)
                if (QLayoutItem* it = grid->itemAtPosition(row, c))
                    if (auto* l = qobject_cast<QLabel*>(it->widget())) return l;
            // No fallback to the item before in a grid: its index follows the order of adding, not
            // the position on screen.
            return nullptr;
        }
        if (i > 0)
            if (QLayoutItem* it = lay->itemAt(i - 1))
                if (auto* l = qobject_cast<QLabel*>(it->widget())) return l;
        return nullptr;
    }
    return nullptr;
}

// The last refusal of the whole program, whichever control it came from; both RefuseTyping() and
// RefuseValue() overwrite it.
QString& dbcLastRefusal() {
    static QString text;
    return text;
}

// The caption a control shows by: given to it, or its label's; empty without.
QString dbcLabelCaption(const QWidget* control) {
    // Tries the "caption" property, then a label whose buddy is the control, then the label before
    // it in the layout. A label whose text cleans to nothing is passed over.
    if (!control) return QString();
    // Editors made by code (a grid's in-place editor) carry their caption.
    const QString given = control->property("caption").toString();
    if (!given.isEmpty()) return dbcCleanCaption(given);
    if (const QWidget* win = control->window())
        for (const QLabel* l : win->findChildren<QLabel*>())
            if (l->buddy() == control && !dbcCleanCaption(l->text()).isEmpty()) return dbcCleanCaption(l->text());
    if (const QLabel* l = dbcLabelBefore(control))
        if (!dbcCleanCaption(l->text()).isEmpty()) return dbcCleanCaption(l->text());
    return QString();
}
}  // namespace

// Falls back from the visible caption to the field's display label, the field's name and, without
// a field, the widget's object name. The result can still be empty, which callers building a
// sentence may have to test.
QString ControlCaption(const QWidget* control, const Field* f) {
    if (const QString c = dbcLabelCaption(control); !c.isEmpty()) return c;
    if (f) return f->DisplayLabel.isEmpty() ? f->FieldName() : dbcCleanCaption(f->DisplayLabel);
    return control ? control->objectName() : QString();
}

// Brings typed text into the form that the C locale reads; empty means it is no number. "1,250.50"
// gives "1250.50", "+5." gives "5", and "1,25" gives empty because a comma must be followed by
// groups of three digits.
QString PlainNumberText(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d{1,3}(,\\d{3})+|\\d*)(\\.\\d*)?$"));
    const QString t = text.trimmed();
    // The pattern alone would also take an empty text, a lone sign or a lone point, hence the
    // separate test for a digit.
    if (!number.match(t).hasMatch() || !t.contains(QRegularExpression(QStringLiteral("\\d")))) return QString();
    QString plain = t;
    plain.remove(QLatin1Char(','));
    if (plain.startsWith(QLatin1Char('+'))) plain.remove(0, 1);
    if (plain.endsWith(QLatin1Char('.'))) plain.chop(1);
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    // Puts a zero before a bare point: ".5" has its point at 0 and becomes "0.5", "-.5" has it at
    // 1 and becomes "-0.5".
    if (dot == 0 || (dot == 1 && plain.startsWith(QLatin1Char('-')))) plain.insert(dot, QLatin1Char('0'));
    return plain;
}

namespace {
bool dbcIsWholeType(FieldType t) { return t == FieldType::Integer || t == FieldType::SmallInt || t == FieldType::LargeInt; }

// Meant for whole types: whatever is neither SmallInt nor Integer gets the 64-bit range.
std::pair<qint64, qint64> dbcWholeRange(FieldType t) {
    if (t == FieldType::SmallInt) return {-32768, 32767};
    if (t == FieldType::Integer) return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
}

// A whole number's digits (its point and zero decimals dropped), or empty.
QString dbcWholeDigits(const QString& plain) {
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    if (dot < 0) return plain;
    // "12.00" passes and gives "12"; "12.50" gives empty, which then fails to convert in
    // NumberRefusal() and is refused there.
    for (qsizetype i = dot + 1; i < plain.size(); ++i)
        if (plain.at(i) != QLatin1Char('0')) return QString();
    QString digits = plain.left(dot);
    return digits.isEmpty() || digits == QLatin1String("+") || digits == QLatin1String("-") ? QStringLiteral("0") : digits;
}
}  // namespace

// Returns the message to show, or empty when the text will do. Empty text is accepted here, since
// whether a value is required is decided elsewhere. For a SmallInt, "1.0" is fine and "40000" is
// refused with the range -32768 to 32767.
QString NumberRefusal(const QString& caption, FieldType type, const QString& text) {
    if (text.trimmed().isEmpty()) return QString();
    const QString plain = PlainNumberText(text);
    if (plain.isEmpty()) return QStringLiteral("%1 must be a number.").arg(caption);
    if (!dbcIsWholeType(type)) return QString();
    const auto [lo, hi] = dbcWholeRange(type);
    bool ok = false;
    const qint64 n = dbcWholeDigits(plain).toLongLong(&ok);
    // A failed conversion covers two cases: decimals other than zero, and digits beyond 64 bits.
    if (!ok || n < lo || n > hi)
        return QStringLiteral("%1 must be a whole number from %2 to %3.").arg(caption).arg(lo).arg(hi);
    return QString();
}

// Adds the column's own rules to those of its type. The type is judged first, then the number of
// decimals, then the declared range, and the first rule broken gives the message.
QString NumberRefusal(const QString& caption, const Field* f, const QString& text) {
    if (!f || text.trimmed().isEmpty()) return QString();
    const FieldType t = f->DataType();
    const bool whole = dbcIsWholeType(t);
    // The column's own range where one is declared (within what its type holds).
    auto outOfRange = [&] {
        double lo = f->MinValue, hi = f->MaxValue;
        if (whole) {
            const auto [tlo, thi] = dbcWholeRange(t);
            // Names only limits that can be reached: a SmallInt column declared 0 to 100000 is
            // reported as 0 to 32767.
            lo = std::max(lo, double(tlo));
            hi = std::min(hi, double(thi));
        }
        return QStringLiteral("%1 must be %2 from %3 to %4.")
            .arg(caption, whole ? QStringLiteral("a whole number") : QStringLiteral("a number"), FloatToStr(lo), FloatToStr(hi));
    };
    const QString why = NumberRefusal(caption, t, text);
    // For a whole column with a declared range the message gives that range, even when the text
    // was no number at all.
    if (!why.isEmpty()) return f->HasRange() && whole ? outOfRange() : why;
    const QString plain = PlainNumberText(text);
    // More decimals than the column stores would be rounded away on saving.
    if (f->Scale > 0) {
        // Zeros at the end do not count. With a Scale of 2, "2.500" has one decimal left and
        // passes, while "2.125" has three and is refused.
        const qsizetype dot = plain.indexOf(QLatin1Char('.'));
        QString decimals = dot < 0 ? QString() : plain.mid(dot + 1);
        while (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
        if (decimals.size() > f->Scale)
            return QStringLiteral("%1 must be a number with at most %2 decimals.").arg(caption).arg(f->Scale);
    }
    if (!f->HasRange()) return QString();
    // Read in the C locale, matching the point that PlainNumberText() leaves, whatever the user's
    // own locale is.
    const double v = QLocale::c().toDouble(plain);
    if (v >= f->MinValue && v <= f->MaxValue) return QString();
    return outOfRange();
}

// For a single refused key or paste: a beep and a tip below the control, without taking the focus.
// The caller must still swallow the key.
void RefuseTyping(QWidget* control, const QString& why) {
    dbcLastRefusal() = why;
    QApplication::beep();
    if (control) QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), why, control);
}

// For a finished value that cannot be kept: shows an error box. Callers put their state in order
// first, because focus events can reach the control while the box is up.
void RefuseValue(QWidget* control, const QString& why) {
    dbcLastRefusal() = why;
    // An in-place editor may be destroyed while the box is open, so the control is tested again
    // before it is touched.
    QPointer<QWidget> c(control);
    if (c) c->setProperty("merovanRefusing", true);
    ShowError(why, control ? control->window() : nullptr);   // the box lives on its window, not on an editor
    // Setting an invalid QVariant removes the dynamic property, which ends what IsRefusingValue()
    // reports.
    if (c) c->setProperty("merovanRefusing", QVariant());
}

bool IsRefusingValue(const QWidget* control) { return control && control->property("merovanRefusing").toBool(); }

// Also returns texts set by RefuseValue(). The text stays until ClearTypingRefusal() or the next
// refusal.
QString LastTypingRefusal() { return dbcLastRefusal(); }
void ClearTypingRefusal() { dbcLastRefusal().clear(); }

// ---------------------------------------------------------------- plain helpers

namespace {
// Keeps typing and pasting in a plain text edit within its "maxChars".
class DbcTextLimit : public QObject {
public:
    using QObject::QObject;
    // Looks at key presses and returns true to swallow one. A paste that does not fit is refused
    // whole, not cut to size.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* edit = qobject_cast<QPlainTextEdit*>(o);
        if (!edit || e->type() != QEvent::KeyPress || edit->isReadOnly()) return false;
        const int limit = edit->property("maxChars").toInt();
        // Zero means no limit; LimitToField() sets it when an editor moves to an unlimited field.
        if (limit <= 0) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        QString adding = k->matches(QKeySequence::Paste) ? QApplication::clipboard()->text() : k->text();
        // Return carries a control character as its text, which the next test would let through
        // uncounted, so it is counted as one line break.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) adding = QStringLiteral("\n");
        else if (!k->matches(QKeySequence::Paste) && (adding.isEmpty() || !adding.at(0).isPrint())) return false;
        // The selection is about to be replaced and does not count: with a limit of 10, ten
        // characters and three of them selected, two more make 9 and fit.
        const int now = int(edit->toPlainText().size()) - int(edit->textCursor().selectedText().size());
        if (now + adding.size() <= limit) return false;
        RefuseTyping(edit, QStringLiteral("%1 holds at most %2 characters.").arg(ControlCaption(edit)).arg(limit));
        return true;
    }
};
}  // namespace

// Applies a String field's size to an editor and lifts the limit for other fields. QLineEdit has a
// limit of its own, while QPlainTextEdit has none and gets an event filter.
void LimitToField(QWidget* editor, const Field* f) {
    if (!editor) return;
    const int limit = f && f->DataType() == FieldType::String && f->Size() > 0 ? f->Size() : 0;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setMaxLength(limit > 0 ? limit : 32767);
        return;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
        // An unset property reads as 0, so an editor that was never limited does not get a filter.
        if (text->property("maxChars").toInt() == limit) return;
        // Installed once, when the property is first set; later calls only change the number that
        // the filter reads. The filter is the editor's child and goes with it.
        if (!text->property("maxChars").isValid()) text->installEventFilter(new DbcTextLimit(text));
        text->setProperty("maxChars", limit);
    }
}

UpperEdit::UpperEdit(QWidget* parent) : QLineEdit(parent) {}

// Passes a key through three steps: the length limit, the OnKeyPress callback, then the letter
// case. Pasted text is checked for length but its case is left as it is.
void UpperEdit::keyPressEvent(QKeyEvent* e) {
    // More characters than the edit holds: refused whole, never cut.
    const bool paste = e->matches(QKeySequence::Paste);
    // Keys such as Backspace carry control characters, which add nothing to the text and so count
    // as empty.
    const QString adding = paste ? QApplication::clipboard()->text() : (!e->text().isEmpty() && e->text().at(0).isPrint() ? e->text() : QString());
    if (!adding.isEmpty() && !isReadOnly() && maxLength() < 32767 &&
        text().size() - selectedText().size() + adding.size() > maxLength()) {
        RefuseTyping(this, QStringLiteral("%1 holds at most %2 characters.").arg(ControlCaption(this)).arg(maxLength()));
        return;
    }
    QString t = e->text();
    if (OnKeyPress && !t.isEmpty()) {
        QChar ch = t.at(0);
        OnKeyPress(ch);
        // The callback may change the character, or set it to null to swallow the key. It also
        // sees control characters, Backspace among them.
        if (ch.isNull()) return;
        t = QString(ch);
    }
    if (!t.isEmpty() && t.at(0).isPrint()) {
        QString conv = case_ == CharCase::UpperCase ? t.toUpper() : case_ == CharCase::LowerCase ? t.toLower() : t;
        if (conv != e->text()) {
            // The converted or replaced character has to travel in a new event, because the base
            // class inserts the text that its event carries.
            QKeyEvent repl(e->type(), e->key(), e->modifiers(), conv, e->isAutoRepeat(), ushort(e->count()));
            QLineEdit::keyPressEvent(&repl);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

UpperComboBox::UpperComboBox(QWidget* parent) : QComboBox(parent) {
    // Must come before setCharCase(), which hooks into the line edit that only an editable combo
    // box has.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCharCase(CharCase::UpperCase);
}

void UpperComboBox::setCharCase(CharCase c) {
    case_ = c;
    if (!lineEdit()) return;
    // Drops the handler of an earlier call, otherwise changing the case twice would leave two of
    // them connected.
    disconnect(lineEdit(), &QLineEdit::textEdited, this, nullptr);
    if (c != CharCase::Normal) {
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
            const QString conv = case_ == CharCase::UpperCase ? t.toUpper() : t.toLower();
            if (conv != t) {
                // setText() moves the cursor to the end; putting it back lets the user type in the
                // middle. setText() does not emit textEdited, so the handler does not call itself.
                const int pos = lineEdit()->cursorPosition();
                lineEdit()->setText(conv);
                lineEdit()->setCursorPosition(pos);
            }
        });
    }
}

// Zero or less means no limit. The number is also kept in maxLength_, which maxLength() falls back
// on without a line edit.
void UpperComboBox::setMaxLength(int n) {
    maxLength_ = n > 0 ? n : 32767;
    if (lineEdit()) lineEdit()->setMaxLength(maxLength_);
}

int UpperComboBox::maxLength() const { return lineEdit() ? lineEdit()->maxLength() : maxLength_; }

// An editable box can show text that is not in its list, and the current index then stays as it
// was. Otherwise an unknown text leaves nothing selected.
void UpperComboBox::setText(const QString& t) {
    const int i = findText(t);
    if (isEditable()) {
        if (i >= 0) setCurrentIndex(i);
        setEditText(t);
    } else {
        setCurrentIndex(i);
    }
}

// OnDropDown can fill the list just before it opens. The popup is shown whatever guarded()
// returns.
void UpperComboBox::showPopup() {
    if (OnDropDown) guarded(this, [&] { OnDropDown(); });
    QComboBox::showPopup();
}

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    // The minimum date stands for "no date": the widget shows its special text, a blank, at that
    // value.
    setMinimumDate(ZeroDateValue());
    setMaximumDate(QDate(9999, 12, 31));
    setSpecialValueText(QStringLiteral(" "));
    QDateEdit::setDate(ZeroDateValue());
    last_ = ZeroDateValue();
    // Puts the last accepted date back when a new one lies before minDate_ or fails OnValidate. An
    // empty date is not tested. restoring_ keeps the handler from judging the date it has just put
    // back.
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (restoring_) return;
        const bool refused = !IsEmptyDate(d) && ((minDate_.isValid() && d < minDate_) || (OnValidate && !OnValidate(d)));
        if (refused) {
            restoring_ = true;
            QDateEdit::setDate(last_);
            restoring_ = false;
            return;
        }
        last_ = d;
    });
    // Once editing is finished, the present date is the one a later refusal returns to.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        typing_ = false;
        before_ = date();
    });
}

QDate DateEdit::Date() const {
    const QDate d = date();
    return IsEmptyDate(d) ? ZeroDateValue() : d;
}

// Sets a date from code. restoring_ is on, so minDate_ and OnValidate are not asked, and an
// invalid or empty date shows as an empty box.
void DateEdit::setDate2(const QDate& d) {
    restoring_ = true;
    const QDate v = (!d.isValid() || IsEmptyDate(d)) ? minimumDate() : d;
    QDateEdit::setDate(v);
    // Read back from the widget, since it keeps dates within its minimum and maximum.
    last_ = date();
    before_ = last_;
    typing_ = false;
    restoring_ = false;
}

bool DateEdit::isEmpty() const { return date() == minimumDate() || IsEmptyDate(date()); }

void DateEdit::clear() { setDate2(QDate()); }

// Counts days from the zero date, so the day after it is 1.0; an empty box gives 0.0.
double DateEdit::DateValue() const {
    return isEmpty() ? 0.0 : double(ZeroDateValue().daysTo(date()));
}

// The date already shown is not judged again; the test comes with the next change.
void DateEdit::setMinDate(const QDate& d) {
    // The widget's own minimum stays the empty value; dates before d are refused.
    minDate_ = d;
}

namespace {
// Pressing one of these alone must not end a half-typed section, as when Shift goes down to type a
// colon.
bool dbcIsModifierKey(int k) {
    return k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr;
}

// What may stand between the sections of a typed date or time.
bool dbcIsTypedSeparator(const QString& t) {
    return t.size() == 1 && QStringLiteral("-/.: ").contains(t.at(0));
}

// "Start: 2026-02-31 is not a date." (no prefix for a box without a caption).
QString dbcNamed(const QWidget* box, const QString& what) {
    const QString caption = ControlCaption(box);
    return caption.isEmpty() ? what : QStringLiteral("%1: %2").arg(caption, what);
}
}  // namespace

// If typing_ is still on, the focus is coming back in the middle of typing, and before_ must keep
// the date from before it.
void DateEdit::focusInEvent(QFocusEvent* e) {
    QDateEdit::focusInEvent(e);
    if (!typing_) before_ = date();
    sectionTyped_ = -1;
    dayDigits_.clear();
    sectionDigits_.clear();
    justFilled_ = refused_ = false;
}

void DateEdit::focusOutEvent(QFocusEvent* e) {
    // Leaving ends the typing as typed (not when the window itself loses the focus).
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) completeTyping();
    // Comes after completeTyping(), because the base class finishes the edit here and the
    // editingFinished handler then takes the present date as before_.
    QDateEdit::focusOutEvent(e);
}

QDate DateEdit::shownDay() const {
    // The year and month as shown (the value follows the typing only at its end
    // without keyboard tracking); a day the month lacks counts as its last.
    const QDate value = date();
    bool okY = false, okM = false, okD = false;
    const int y = sectionText(QDateTimeEdit::YearSection).toInt(&okY);
    const int m = sectionText(QDateTimeEdit::MonthSection).toInt(&okM);
    const int d = sectionText(QDateTimeEdit::DaySection).toInt(&okD);
    // A year below 1000 is one still being typed, so the value's year stands in for it; a month
    // outside 1 to 12 is replaced in the same way.
    const QDate first(okY && y >= 1000 ? y : value.year(), okM && m >= 1 && m <= 12 ? m : value.month(), 1);
    if (!first.isValid()) return value;
    // With February 2026 and day 31 shown, the day is clamped to 28 and the result is 2026-02-28.
    return first.addDays(std::clamp(okD ? d : value.day(), 1, first.daysInMonth()) - 1);
}

// The old date is back and refused_ is set before the message opens, so focus changes caused by
// the box find no typing to end.
void DateEdit::refuseTyped(const QString& why) {
    restoreTyped();
    refused_ = true;
    RefuseValue(this, dbcNamed(this, why));
}

// False means the entry was refused and its message shown; nothing to judge counts as true.
bool DateEdit::completeTyping() {
    if (!typing_ || isReadOnly() || refused_) return true;
    return endSection(false);
}

// Ends the section being typed, on a separator (moveOn) or on leaving. It judges the digits, pads
// a single one and moves on if asked. Typing "2" and "-" in the month gives 02 and goes to the
// day. Returns false when the digits were refused.
bool DateEdit::endSection(bool moveOn) {
    const auto next = [this] {
        if (currentSectionIndex() + 1 < sectionCount()) {
            setCurrentSectionIndex(currentSectionIndex() + 1);
            setSelectedSection(currentSection());
        }
        sectionTyped_ = -1;   // the next digit replaces the section
    };
    if (justFilled_) {
        // The section ended itself when it filled: the separator closes it again.
        justFilled_ = false;
        // After "02" the widget may already stand on the day, and the separator must not skip it.
        // Only if it still stands on the filled section does the separator move it.
        if (moveOn && currentSectionIndex() == filledSection_) next();
        return true;
    }
    // Digits count only for the section they were typed into.
    if (sectionDigits_.isEmpty() || currentSectionIndex() != sectionTyped_) return true;
    const QDateTimeEdit::Section sec = currentSection();
    const QString digits = sectionDigits_;
    const QDate shown = shownDay();
    sectionDigits_.clear();
    dayDigits_.clear();
    if (sec == QDateTimeEdit::YearSection) {
        // A short year is refused, not completed: "26" does not become 2026.
        if (digits.size() != 4) {
            refuseTyped(QStringLiteral("%1 is not a year (a date is typed year first, as 2026-03-15).").arg(digits));
            return false;
        }
    } else {
        const int n = digits.toInt();
        if (sec == QDateTimeEdit::MonthSection && (n < 1 || n > 12)) {
            refuseTyped(QStringLiteral("%1-%2 is not a date.").arg(shown.year(), 4, 10, QLatin1Char('0')).arg(n, 2, 10, QLatin1Char('0')));
            return false;
        }
        if (sec == QDateTimeEdit::DaySection && (n < 1 || n > shown.daysInMonth())) {
            refuseTyped(QStringLiteral("%1-%2-%3 is not a date.")
                            .arg(shown.year(), 4, 10, QLatin1Char('0'))
                            .arg(shown.month(), 2, 10, QLatin1Char('0'))
                            .arg(n, 2, 10, QLatin1Char('0')));
            return false;
        }
        if (digits.size() == 1) {
            // One digit is that number: "3" is 03.
            setSelectedSection(sec);
            const int before = currentSectionIndex();
            // Retypes the digit with a zero before it, straight through the base class: our own
            // keyPressEvent() would take these keys for new typing.
            for (const QChar c : QStringLiteral("0") + digits) {
                QKeyEvent k(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
                QDateEdit::keyPressEvent(&k);
            }
            // The second digit can make the base class move on. Calling next() after that would
            // skip a section.
            if (currentSectionIndex() != before) {
                sectionTyped_ = -1;
                return true;   // filled, it moved on by itself
            }
        }
    }
    if (moveOn) next();
    return true;
}

// Takes back the whole entry, not just the last section, and clears the typing state along with
// it.
void DateEdit::restoreTyped() {
    // The box shows its value from before the typing again (the shown text too,
    // where typing reaches the value only at its end).
    const QDate back = before_.isValid() ? before_ : minimumDate();
    {
        const QSignalBlocker quiet(this);
        restoring_ = true;
        // Setting a date the widget already holds would leave the typed text standing, so it goes
        // through a neighbouring day first, with signals blocked. At the maximum date that
        // neighbour is the day before.
        QDateEdit::setDate(back == maximumDate() ? back.addDays(-1) : back.addDays(1));
        restoring_ = false;
    }
    restoring_ = true;
    // Signals are on again here: outside listeners hear of the restored date, while our own
    // handler skips it because of restoring_.
    QDateEdit::setDate(back);
    restoring_ = false;
    last_ = date();
    lineEdit()->setModified(false);   // nothing typed is left to save
    typing_ = false;
    sectionTyped_ = -1;
    dayDigits_.clear();
    sectionDigits_.clear();
    justFilled_ = false;
    if (!isEmpty()) setSelectedSection(QDateTimeEdit::DaySection);
}

// Checks digits before the base class sees them, since that would cut or adjust an impossible
// date. Keys that are not digits end the current section's typing, apart from modifier keys.
void DateEdit::keyPressEvent(QKeyEvent* e) {
    const bool printable = !e->text().isEmpty() && e->text().at(0).isPrint();
    // The rest of a date refused as it was typed goes nowhere.
    if (refused_) {
        if (printable) return;
        // After 2026-13 is refused, the rest of "-05" is swallowed. An arrow key or Enter ends
        // that; Shift alone does not.
        if (!dbcIsModifierKey(e->key())) refused_ = false;
    }
    // With no single section current, the key empties the whole box.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && currentSection() == QDateTimeEdit::NoSection) {
        clear();
        return;
    }
    const bool digit = printable && e->text().at(0).isDigit();
    if (!digit && typing_ && !isReadOnly() && dbcIsTypedSeparator(e->text())) {
        endSection(true);
        return;
    }
    // A refused entry stops Enter here, so it does not reach the base class and finish the edit.
    if (!digit && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !completeTyping()) return;
    if (!digit) {
        if (!dbcIsModifierKey(e->key())) {
            justFilled_ = false;
            sectionDigits_.clear();
            sectionTyped_ = -1;
            dayDigits_.clear();
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) typing_ = false;
        }
        QDateEdit::keyPressEvent(e);
        // Enter has made the typed date final, so later refusals return to this one.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) before_ = date();
        showTodayIfEmpty();
        return;
    }
    if (isReadOnly()) {
        QDateEdit::keyPressEvent(e);
        return;
    }
    if (!typing_) {
        // Taken at the first digit only, so a refusal three sections later still goes back to the
        // date from before the whole entry.
        before_ = date();
        typing_ = true;
    }
    // Typing into the empty box starts from today, the first section selected.
    if (isEmpty()) {
        {
            const QSignalBlocker quiet(this);   // nothing is chosen until the typing ends
            QDateEdit::setDate(QDate::currentDate());
        }
        setSelectedSection(sectionAt(0));
        sectionTyped_ = 0;
        dayDigits_.clear();
        sectionDigits_.clear();
    } else if (currentSectionIndex() != sectionTyped_) {
        // The first digit typed into a section replaces it, wherever the cursor stood.
        setSelectedSection(currentSection());
        sectionTyped_ = currentSectionIndex();
        dayDigits_.clear();
        sectionDigits_.clear();
    }
    justFilled_ = false;
    // A day the month does not have (31 in February) is refused, not cut to its first digit.
    QDate shown = shownDay();
    if (currentSection() == QDateTimeEdit::DaySection && shown.isValid()) {
        // dayDigits_ holds the first digit of the day. "3" alone cannot be judged, but "31" in
        // February can, and "00" fails as well.
        if (dayDigits_.size() == 1) {
            const QString typed = dayDigits_ + e->text().at(0);
            if (typed.toInt() < 1 || typed.toInt() > shown.daysInMonth()) {
                const QString why = dbcNamed(this, QStringLiteral("%1-%2-%3 is not a date.")
                                                       .arg(shown.year(), 4, 10, QLatin1Char('0'))
                                                       .arg(shown.month(), 2, 10, QLatin1Char('0'))
                                                       .arg(typed));
                restoreTyped();
                refused_ = true;
                RefuseValue(this, why);
                return;
            }
            dayDigits_.clear();
        } else {
            dayDigits_ = e->text().at(0);
        }
    } else if (currentSection() == QDateTimeEdit::MonthSection && shown.isValid()) {
        // A month typed over a day it does not have (31 then "02") is refused, not cut to its last day.
        const QString typed = dayDigits_ + e->text().at(0);
        // 0 and 1 may start a two-digit month, so they wait for the next digit; 2 to 9 are
        // complete months by themselves.
        const bool whole = typed.size() == 2 || typed.toInt() > 1;
        // January stands in for an impossible month, so that the date stays valid for the tests
        // below.
        const QDate first(shown.year(), typed.toInt() >= 1 && typed.toInt() <= 12 ? typed.toInt() : 1, 1);
        if (whole && (typed.toInt() < 1 || typed.toInt() > 12)) {
            // Month 13 (or 00): refused, not kept as its first digit.
            const QString why = dbcNamed(this, QStringLiteral("%1-%2 is not a date.")
                                                   .arg(shown.year(), 4, 10, QLatin1Char('0'))
                                                   .arg(typed));
            restoreTyped();
            refused_ = true;
            RefuseValue(this, why);
            return;
        }
        // From 2026-01-31, typing month "02" is refused because 31 is more than 28 days.
        if (whole && typed.toInt() >= 1 && typed.toInt() <= 12 && shown.day() > first.daysInMonth()) {
            const QString why = dbcNamed(this, QStringLiteral("%1-%2-%3 is not a date.")
                                                   .arg(shown.year(), 4, 10, QLatin1Char('0'))
                                                   .arg(typed.toInt(), 2, 10, QLatin1Char('0'))
                                                   .arg(shown.day(), 2, 10, QLatin1Char('0')));
            restoreTyped();
            refused_ = true;
            RefuseValue(this, why);
            return;
        }
        // Used for the month here: a first digit 0 or 1 is kept until the second one arrives.
        dayDigits_ = whole ? QString() : typed;
    } else {
        dayDigits_.clear();
    }
    const int sectionBefore = currentSectionIndex();
    const bool year = currentSection() == QDateTimeEdit::YearSection;
    // Reached only by digits that passed the tests above.
    QDateEdit::keyPressEvent(e);
    sectionDigits_ += e->text().at(0);
    // A section filled moves on: the next digit starts the next section, and a
    // separator typed after it closes it again.
    if (currentSectionIndex() != sectionBefore || sectionDigits_.size() >= (year ? 4 : 2)) {
        justFilled_ = true;
        // Lets endSection() tell whether the widget moved on by itself or still waits for the
        // separator.
        filledSection_ = sectionBefore;
        sectionTyped_ = currentSectionIndex();
        dayDigits_.clear();
        sectionDigits_.clear();
    }
    showTodayIfEmpty();
}

void DateEdit::mousePressEvent(QMouseEvent* e) {
    // Before the base class handles the click, which may change the section: endSection() judges
    // the current section only.
    completeTyping();
    QDateEdit::mousePressEvent(e);
    sectionTyped_ = -1;
    dayDigits_.clear();
    sectionDigits_.clear();
    justFilled_ = refused_ = false;
    showTodayIfEmpty();
}

// Called after keys and clicks, as these can open the popup; a calendar that is not visible is
// left alone.
void DateEdit::showTodayIfEmpty() {
    // The popup of an empty box shows this month, not December 1899.
    if (!calendarPopup() || !isEmpty()) return;
    QCalendarWidget* cal = calendarWidget();
    if (cal && cal->isVisible()) cal->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
}

// Invalid makes the line edit turn the change down. Text shorter than the format is unfinished and
// goes to the base class, as do formats that contain hours.
QValidator::State DateEdit::validate(QString& input, int& pos) const {
    // A date typed whole that the calendar does not have is refused, not rolled on.
    const QString fmt = displayFormat();
    if (!isEmpty() && input.size() == fmt.size() && !fmt.contains(QLatin1String("hh"))) {
        // Compares place by place: letters of the format need a digit and other characters must
        // match. "2026-02-30" passes this, then fails as a date and is refused.
        bool digits = true;
        for (int i = 0; i < fmt.size() && digits; ++i)
            if (QStringLiteral("yMd").contains(fmt.at(i))) digits = input.at(i).isDigit();
            else digits = input.at(i) == fmt.at(i);
        if (digits && !QDate::fromString(input, fmt).isValid()) {
            RefuseTyping(const_cast<DateEdit*>(this), dbcNamed(this, QStringLiteral("%1 is not a date.").arg(input)));
            return QValidator::Invalid;
        }
    }
    return QDateEdit::validate(input, pos);
}



TimeEdit::TimeEdit(QWidget* parent) : QTimeEdit(parent) {
    setDisplayFormat(QStringLiteral("HH:mm"));
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        typing_ = false;
        before_ = time();
    });
}

void TimeEdit::focusInEvent(QFocusEvent* e) {
    QTimeEdit::focusInEvent(e);
    // As in DateEdit, typing that is still open keeps its earlier time to return to.
    if (!typing_) before_ = time();
    sectionTyped_ = -1;
    digits_.clear();
    justFilled_ = refused_ = false;
}

void TimeEdit::focusOutEvent(QFocusEvent* e) {
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) completeTyping();
    QTimeEdit::focusOutEvent(e);
}

void TimeEdit::mousePressEvent(QMouseEvent* e) {
    // Ends the typed section while it is still the current one; the click may choose another.
    completeTyping();
    QTimeEdit::mousePressEvent(e);
    sectionTyped_ = -1;
    digits_.clear();
    justFilled_ = refused_ = false;
}

// Has no result, unlike the one in DateEdit: a single digit is a possible hour or minute, and two
// digits were judged as they were typed.
void TimeEdit::completeTyping() {
    if (typing_ && !isReadOnly() && !refused_) endSection(false);
}

// Pads a single digit and moves on if asked: "7" and ":" give 07 and go to the minutes. After a
// section that filled itself, the separator moves only if the widget has not done so already.
void TimeEdit::endSection(bool moveOn) {
    const auto next = [this] {
        if (currentSectionIndex() + 1 < sectionCount()) {
            setCurrentSectionIndex(currentSectionIndex() + 1);
            setSelectedSection(currentSection());
        }
        sectionTyped_ = -1;
    };
    if (justFilled_) {
        justFilled_ = false;
        if (moveOn && currentSectionIndex() == filledSection_) next();
        return;
    }
    if (digits_.isEmpty() || currentSectionIndex() != sectionTyped_) return;
    const QString d = digits_;
    digits_.clear();
    if (d.size() == 1) {
        // One digit is that number: "7" is 07.
        const QDateTimeEdit::Section sec = currentSection();
        const int before = currentSectionIndex();
        setSelectedSection(sec);
        for (const QChar c : QStringLiteral("0") + d) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QTimeEdit::keyPressEvent(&k);
        }
        // The padded digits filled the section and the widget moved on; next() would skip one
        // more.
        if (currentSectionIndex() != before) {
            sectionTyped_ = -1;
            return;
        }
    }
    if (moveOn) next();
}

// Follows the same steps as DateEdit::keyPressEvent(), but a section can be judged alone, without
// looking at the others.
void TimeEdit::keyPressEvent(QKeyEvent* e) {
    const bool printable = !e->text().isEmpty() && e->text().at(0).isPrint();
    // The rest of a time refused as it was typed goes nowhere.
    if (refused_) {
        if (printable) return;
        if (!dbcIsModifierKey(e->key())) refused_ = false;
    }
    const bool digit = printable && e->text().at(0).isDigit();
    if (!digit && typing_ && !isReadOnly() && dbcIsTypedSeparator(e->text())) {
        endSection(true);
        return;
    }
    // Pads a lone digit before the base class handles Enter.
    if (!digit && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) completeTyping();
    if (!digit || isReadOnly()) {
        if (!dbcIsModifierKey(e->key())) {
            sectionTyped_ = -1;
            digits_.clear();
            justFilled_ = false;
        }
        QTimeEdit::keyPressEvent(e);
        return;
    }
    justFilled_ = false;
    if (!typing_) {
        before_ = time();
        typing_ = true;
    }
    if (currentSectionIndex() != sectionTyped_) {
        setSelectedSection(currentSection());
        sectionTyped_ = currentSectionIndex();
        digits_.clear();
    }
    digits_ += e->text().at(0);
    const QDateTimeEdit::Section sec = currentSection();
    // Sections other than hour, minute and second get -1 and are not judged.
    const int limit = sec == QDateTimeEdit::HourSection ? 23 : sec == QDateTimeEdit::MinuteSection || sec == QDateTimeEdit::SecondSection ? 59 : -1;
    // "2" then "5" in the hour makes 25, above 23, and is refused before the widget sees the 5.
    if (limit >= 0 && digits_.size() == 2 && digits_.toInt() > limit) {
        const QString what = sec == QDateTimeEdit::HourSection ? QStringLiteral("an hour (00 to 23)") : QStringLiteral("a minute (00 to 59)");
        const QString why = dbcNamed(this, QStringLiteral("%1 is not %2.").arg(digits_, what));
        // The time from before the typing shows again; nothing is cleared.
        const QTime back = before_.isValid() ? before_ : QTime(0, 0);
        {
            const QSignalBlocker quiet(this);
            // Goes through a neighbouring minute so that the typed text is really replaced: 08:15
            // by way of 08:16. In the last hour it steps back, 23:59 by way of 23:58, so it does
            // not wrap past midnight.
            setTime(back.addSecs(back.hour() == 23 ? -60 : 60));
        }
        setTime(back);
        lineEdit()->setModified(false);   // nothing typed is left to save
        typing_ = false;
        sectionTyped_ = -1;
        digits_.clear();
        setSelectedSection(sec);
        // Set before the message opens, so the rest of the typed time is swallowed.
        refused_ = true;
        RefuseValue(this, why);
        return;
    }
    const int sectionBefore = currentSectionIndex();
    QTimeEdit::keyPressEvent(e);
    if (currentSectionIndex() != sectionBefore || digits_.size() >= 2) {
        justFilled_ = true;
        filledSection_ = sectionBefore;
        sectionTyped_ = currentSectionIndex();
        digits_.clear();
    }
}

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Follows the typing key by key. For "1,250" the value is 1 after the first key, stays 1 while
    // "1," to "1,25" are no numbers, and becomes 1250 at the end. before_ keeps the value from
    // before the first key.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!typing_) {
            before_ = value_;
            typing_ = true;
        }
        // An emptied edit holds 0; a text that is no number (yet) changes nothing.
        const QString plain = PlainNumberText(t);
        if (!t.trimmed().isEmpty() && plain.isEmpty()) return;
        value_ = plain.isEmpty() ? 0.0 : QLocale::c().toDouble(plain);
        emit valueChanged(value_);
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { finishTyping(); });
    showValue();
}

// Judges the text once typing ends. typing_ is cleared first, so a focus change caused by the
// error box does not judge it a second time.
void NumberEdit::finishTyping() {
    if (!typing_) return;
    typing_ = false;
    const QString caption = ControlCaption(this);
    const QString why = NumberRefusal(caption.isEmpty() ? QStringLiteral("The value") : caption, FieldType::Float, text());
    if (why.isEmpty()) return;
    value_ = before_;
    showValue();
    // Listeners have followed the values during typing, so they must hear of the return to the old
    // one too.
    emit valueChanged(value_);
    RefuseValue(this, why);
}

// Emits valueChanged even when the value is the same, and ends typing without judging the text.
void NumberEdit::setValue(double v) {
    value_ = v;
    typing_ = false;
    showValue();
    emit valueChanged(v);
}

void NumberEdit::setDisplayFormat(const QString& f) {
    format_ = f;
    showValue();
}

// Shows the bare number while the edit has the focus or no format is set, and the formatted one
// otherwise. Signals are blocked and then put back to their former state, so a caller's own block
// survives.
void NumberEdit::showValue() {
    const bool blk = blockSignals(true);
    if (hasFocus() || format_.isEmpty()) {
        // No validator in the way while the formatted text is replaced.
        const QValidator* v = validator();
        setValidator(nullptr);
        setText(FloatToStr(value_));
        setValidator(v);
    } else {
        const QValidator* v = validator();
        setValidator(nullptr);
        setText(FormatFloat(format_, value_));
        setValidator(v);
    }
    blockSignals(blk);
}

void NumberEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    showValue();
    // After showValue(), because replacing the text would drop the selection.
    selectAll();
}

void NumberEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);   // editingFinished judges the text
    // QLineEdit does not emit editingFinished while a validator finds the text unacceptable; this
    // catches typing left open that way.
    if (typing_ && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) finishTyping();
    showValue();
}

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 100);
}

// Works out the text that the digit would produce and says why it is refused if that passes the
// maximum. With a maximum of 100, a "5" typed after "50" would give 505. Other keys and results go
// to the base class.
void SpinEdit::keyPressEvent(QKeyEvent* e) {
    if (!isReadOnly() && !e->text().isEmpty() && e->text().at(0).isDigit()) {
        QLineEdit* le = lineEdit();
        QString t = le->text();
        const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
        t.replace(start, le->selectedText().size(), e->text());
        QString v = t;
        // The line edit's text includes prefix and suffix, which must come off before it reads as
        // a number.
        if (!prefix().isEmpty() && v.startsWith(prefix())) v.remove(0, prefix().size());
        if (!suffix().isEmpty() && v.endsWith(suffix())) v.chop(suffix().size());
        bool ok = false;
        const qint64 n = v.trimmed().toLongLong(&ok);
        if (ok && n > maximum()) {
            RefuseTyping(this, QStringLiteral("%1 must be at most %2.").arg(ControlCaption(this)).arg(maximum()));
            return;
        }
    }
    QSpinBox::keyPressEvent(e);
}

// ---------------------------------------------------------------- bound controls

DBEdit::DBEdit(QWidget* parent) : UpperEdit(parent), link_(this, [this] { load(); }) {
    case_ = CharCase::Normal;
    // Throws instead of showing a message, so that commit() can report the error, tryCommit() can
    // stay silent and updateRecord() can stop the post.
    link_.UpdateData = [this] {
        if (Field* f = link_.field(); f && IsNumericType(f->DataType())) {
            const QString why = NumberRefusal(ControlCaption(this, f), f, text());
            if (!why.isEmpty()) throw ConversionError(why);
            link_.storeText(PlainNumberText(text()));   // as typed: "1,250" is 1250
            return;
        }
        link_.storeText(text());
    };
    // The typed character is already in the edit here; if the record cannot be opened, reload()
    // takes it out again. load() uses setText(), which does not emit textEdited.
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) {
        if (ReadOnly || !link_.beginEdit()) {
            link_.reload();
            return;
        }
        link_.setModified(true);
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        finished_ = true;
        link_.commit();
    });
}

// The first Escape undoes the typing and is used up here, so it does not close a dialog around the
// edit. Without typed text Escape goes on as usual.
void DBEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && link_.modified()) {
        link_.reload();
        selectAll();
        e->accept();
        return;
    }
    UpperEdit::keyPressEvent(e);
}

// finished_ shows whether the base class emitted editingFinished, which has already committed; a
// second commit would repeat its error message. A refused edit gets the focus back through a
// queued call, once the present focus change is over.
void DBEdit::focusOutEvent(QFocusEvent* e) {
    finished_ = false;
    UpperEdit::focusOutEvent(e);
    if (!finished_) link_.commit();
    // A refused value keeps the focus here (not when the window itself loses it).
    if (link_.modified() && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        QMetaObject::invokeMethod(this, [this] { if (link_.modified() && isVisible()) setFocus(); }, Qt::QueuedConnection);
}

QString DBEdit::displayFormatText() const {
    Field* f = link_.field();
    return f ? f->DisplayText() : QString();
}

// Shows the raw text while the edit has the focus and the display text otherwise. The text is set
// only when it differs, and the cursor is kept in place as far as the new text reaches.
void DBEdit::load() {
    Field* f = link_.field();
    // No more characters than the column holds.
    const int maxLen = f && f->DataType() == FieldType::String && f->Size() > 0 ? f->Size() : 32767;
    // Before setText(), which cuts to the limit in force and would otherwise apply the former
    // field's.
    if (maxLength() != maxLen) setMaxLength(maxLen);
    const QString t = f ? (hasFocus() ? dbcFieldText(f) : f->DisplayText()) : QString();
    if (t != text()) {
        const int pos = cursorPosition();
        setText(t);
        if (hasFocus()) setCursorPosition(std::min(pos, int(t.size())));
    }
    // A read-only set in the .ui (or by code) stays whatever the field allows.
    if (isReadOnly() != appliedReadOnly_) designReadOnly_ = isReadOnly();
    appliedReadOnly_ = ReadOnly || designReadOnly_ || (f && (f->ReadOnly || f->Calculated));
    setReadOnly(appliedReadOnly_);
}

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), link_(this, [this] { load(); }) {
    link_.UpdateData = [this] { link_.storeText(toPlainText()); };
    // textChanged also fires when the text is set by code, so loading_ and isWriting() filter
    // those out. An unmodified memo that still equals its field has not been edited either.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (link_.isWriting() || loading_ || signalsBlocked()) return;
        Field* f = link_.field();
        if (!f || (!link_.modified() && dbcFieldText(f) == toPlainText())) return;
        if (ReadOnly || !link_.beginEdit()) {
            link_.reload();
            return;
        }
        link_.setModified(true);
    });
}

// A refused text stays pending, but unlike DBEdit the memo does not take the focus back.
void DBMemo::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    link_.commit();
}

void DBMemo::load() {
    LimitToField(this, link_.field());
    const QString t = dbcFieldText(link_.field());
    // Replaced only when different, since setPlainText() resets the cursor and the undo history.
    if (t != toPlainText()) {
        loading_ = true;
        setPlainText(t);
        loading_ = false;
    }
}

// Display only: UpdateData is not set, so the link has nothing to commit.
DBText::DBText(QWidget* parent) : QLabel(parent), link_(this, [this] { load(); }) {}

void DBText::load() {
    Field* f = link_.field();
    setText(f ? f->DisplayText() : QString());
}

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), link_(this, [this] { load(); }) {
    // clicked comes from the user, not from setChecked(). If the write fails, load() puts the tick
    // back to what the field holds.
    connect(this, &QCheckBox::clicked, this, [this](bool on) {
        if (ReadOnly || !link_.write(on ? ValueChecked : ValueUnchecked)) load();
    });
}

void DBCheckBox::load() {
    Field* f = link_.field();
    bool on = false;
    if (f && !f->IsNull()) {
        const QVariant v = f->Value();
        bool a = false, b = false;
        // Compared as numbers when both sides convert, so a true matches a checked value of 1;
        // otherwise as text without regard to case, so "y" matches "Y". A null field shows
        // unchecked.
        const double dv = v.toDouble(&a), dc = ValueChecked.toDouble(&b);
        on = (a && b) ? dv == dc : v.toString().compare(ValueChecked.toString(), Qt::CaseInsensitive) == 0;
    }
    const bool blk = blockSignals(true);
    setChecked(on);
    blockSignals(blk);
}

DBComboBox::DBComboBox(QWidget* parent) : UpperComboBox(parent), link_(this, [this] { load(); }) {
    setCharCase(CharCase::Normal);
    // An invalid current() means that no listed value is chosen, and the field is then left as it
    // is.
    link_.UpdateData = [this] {
        const QVariant v = current();
        if (v.isValid()) link_.storeText(v.toString());
    };
    // A picked item is written at once; typed text when the control is left.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { store(); });
    // The text also changes when an item is picked or code sets it; only a change while the line
    // edit has the focus counts as typing.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
        if (signalsBlocked() || link_.isWriting() || !lineEdit() || !lineEdit()->hasFocus()) return;
        if (ReadOnly || !link_.beginEdit()) {
            link_.reload();
            return;
        }
        link_.setModified(true);
    });
    if (lineEdit()) connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { link_.commit(); });
}

void DBComboBox::focusOutEvent(QFocusEvent* e) {
    UpperComboBox::focusOutEvent(e);
    link_.commit();
}

// Values runs parallel to the items: with items "Open" and "Closed" and Values "O" and "C",
// picking the second gives "C". Without Values the shown text is the value.
QVariant DBComboBox::current() const {
    if (!Values.isEmpty()) {
        const int i = currentIndex();
        if (i < 0 || i >= Values.size()) return QVariant();
        return Values.at(i);
    }
    return currentText();
}

// Writes a picked item at once. An equal value is skipped, so choosing the same item again does
// not put the dataset into edit state.
void DBComboBox::store() {
    if (signalsBlocked() || link_.isWriting()) return;
    Field* f = link_.field();
    if (!f) return;
    const QVariant v = current();
    if (!v.isValid()) return;
    if (dbcFieldText(f) == v.toString()) return;
    if (ReadOnly || !link_.writeText(v.toString())) load();
}

void DBComboBox::load() {
    Field* f = link_.field();
    const QString v = dbcFieldText(f);
    const bool blk = blockSignals(true);
    if (!Values.isEmpty()) {
        // A value missing from the list gives -1, which shows nothing selected.
        setCurrentIndex(int(Values.indexOf(v)));
    } else {
        setText(v);
    }
    blockSignals(blk);
}

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent), link_(this, [this] { load(); }) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { store(); });
}

void DBLookupComboBox::setListSource(DataSource* s) {
    disconnect(lc_);
    list_ = s;
    if (s) lc_ = connect(s, &DataSource::dataSetChanged, this, [this] { refill(); });
    refill();
}

// Rebuilds items and keys together: keys_ at row r belongs to item r. Without a list field the key
// itself is shown.
void DBLookupComboBox::refill() {
    // The first item added to an empty combo box becomes current; without these guards that would
    // store the first key into the field.
    filling_ = true;
    const bool blk = blockSignals(true);
    clear();
    keys_.clear();
    ClientDataSet* ds = list_ ? list_->DataSet() : nullptr;
    Field* kf = ds && ds->Active() ? ds->FindField(keyField_) : nullptr;
    Field* lf = ds && ds->Active() ? ds->FindField(listField_.isEmpty() ? keyField_ : listField_) : nullptr;
    if (kf && lf) {
        const int ki = kf->Index(), li = lf->Index();
        // Reads rows by number, without moving through the list dataset with First() or Next().
        for (int r = 0; r < ds->RecordCount(); ++r) {
            keys_ << ds->valueAt(r, ki);
            addItem(ds->displayTextAt(r, li));
        }
    }
    blockSignals(blk);
    filling_ = false;
    // Selects the bound field's key again among the new items.
    load();
}

QVariant DBLookupComboBox::KeyValue() const {
    const int i = currentIndex();
    return (i >= 0 && i < keys_.size()) ? keys_.at(i) : QVariant();
}

// Keys are compared as text, so a number matches the same number held as a string; the first match
// wins. With signals on, the new selection also goes through store() to the field.
void DBLookupComboBox::setKeyValue(const QVariant& v) {
    int found = -1;
    for (int i = 0; i < keys_.size(); ++i)
        if (keys_.at(i).toString() == v.toString()) { found = i; break; }
    setCurrentIndex(found);
}

void DBLookupComboBox::store() {
    if (filling_ || signalsBlocked() || link_.isWriting()) return;
    Field* f = link_.field();
    if (!f) return;
    const QVariant k = KeyValue();
    // Having nothing selected does not clear the field, and an equal key is not written again.
    if (!k.isValid() || f->Value().toString() == k.toString()) return;
    if (ReadOnly || !link_.write(k)) load();
}

void DBLookupComboBox::load() {
    Field* f = link_.field();
    const bool blk = blockSignals(true);
    if (f && !f->IsNull()) setKeyValue(f->Value());
    else setCurrentIndex(-1);
    blockSignals(blk);
}

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent), link_(this, [this] { load(); }) {
    // Typed dates reach the field on Enter, on exit or when the dataset posts.
    setKeyboardTracking(false);
    // With keyboard tracking off the value lags behind the text, so interpretText() must run
    // before date() is read. An empty box stores an invalid QVariant.
    link_.UpdateData = [this] {
        interpretText();
        link_.storeValue(isEmpty() ? QVariant() : QVariant(date()));
    };
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
        if (ReadOnly || !link_.beginEdit()) {
            link_.reload();
            return;
        }
        link_.setModified(true);
    });
    // Handles dates picked in the calendar or finished by typing. During UpdateData the link is
    // writing, so the change that interpretText() causes is ignored and the date is stored once.
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (signalsBlocked() || link_.isWriting()) return;
        Field* f = link_.field();
        if (!f) return;
        const QVariant v = isEmpty() ? QVariant() : QVariant(date());
        const QDate cur = f->AsDate();
        // The field already holds this date, or both are empty: nothing to write, and the modified
        // mark goes.
        if ((isEmpty() && !cur.isValid()) || (!isEmpty() && cur == date())) { link_.setModified(false); return; }
        if (ReadOnly || !link_.write(v)) load();
        else link_.setModified(false);
    });
}

void DBDateEdit::load() {
    Field* f = link_.field();
    const bool blk = blockSignals(true);
    // setDate2() shows the stored date even if it lies before the minimum set for typing.
    setDate2(f ? f->AsDate() : QDate());
    blockSignals(blk);
}

DBSpinEdit::DBSpinEdit(QWidget* parent) : SpinEdit(parent), link_(this, [this] { load(); }) {
    // Widens the 0 to 100 of SpinEdit, so that a field's value is not clamped when it is shown.
    setRange(-2147483647, 2147483647);
    setKeyboardTracking(false);
    link_.UpdateData = [this] {
        interpretText();
        link_.storeValue(value());
    };
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
        if (ReadOnly || !link_.beginEdit()) {
            link_.reload();
            return;
        }
        link_.setModified(true);
    });
    connect(this, &QSpinBox::valueChanged, this, [this](int v) {
        if (signalsBlocked() || link_.isWriting()) return;
        Field* f = link_.field();
        // A null field counts as different from every number, so a 0 is written too.
        if (!f || (!f->IsNull() && f->AsInteger() == v)) { link_.setModified(false); return; }
        if (ReadOnly || !link_.write(v)) load();
        else link_.setModified(false);
    });
}

void DBSpinEdit::load() {
    Field* f = link_.field();
    const bool blk = blockSignals(true);
    setValue(f ? f->AsInteger() : 0);
    blockSignals(blk);
}

// ---------------------------------------------------------------- navigator

namespace {
struct DbcNavInfo {
    NavButton b;
    const char* name;
    const char* text;
    const char* hint;
};
// The order must match the values of NavButton: button() and setVisibleButtons() use the enum's
// number as the index into buttons_, which is filled in this order. A button missing here would
// make updateButtons() use a null pointer.
const DbcNavInfo kDbcNav[] = {
    {NavButton::First, "nbFirst", "|<", "First record"},   {NavButton::Prior, "nbPrior", "<", "Prior record"},
    {NavButton::Next, "nbNext", ">", "Next record"},       {NavButton::Last, "nbLast", ">|", "Last record"},
    {NavButton::Insert, "nbInsert", "+", "Insert record"}, {NavButton::Delete, "nbDelete", "-", "Delete record"},
    {NavButton::Edit, "nbEdit", "^", "Edit record"},       {NavButton::Post, "nbPost", "\u2713", "Post edit"},
    {NavButton::Cancel, "nbCancel", "x", "Cancel edit"},   {NavButton::Refresh, "nbRefresh", "\u21bb", "Refresh data"},
};
}  // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    for (const DbcNavInfo& i : kDbcNav) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(i.name));
        b->setText(QString::fromUtf8(i.text));
        b->setToolTip(QString::fromLatin1(i.hint));
        const NavButton nb = i.b;
        connect(b, &QToolButton::clicked, this, [this, nb] { click(nb); });
        lay->addWidget(b);
        buttons_ << b;
    }
    updateButtons();
}

void DBNavigator::setDataSource(DataSource* s) {
    disconnect(c1_);
    disconnect(c2_);
    disconnect(c3_);
    src_ = s;
    if (s) {
        c1_ = connect(s, &DataSource::recordChanged, this, [this](Field*) { updateButtons(); });
        c2_ = connect(s, &DataSource::stateChanged, this, [this] { updateButtons(); });
        c3_ = connect(s, &DataSource::dataSetChanged, this, [this] { updateButtons(); });
    }
    updateButtons();
}

QToolButton* DBNavigator::button(NavButton b) const { return buttons_.value(int(b)); }

void DBNavigator::setVisibleButtons(const QList<NavButton>& list) {
    for (int i = 0; i < buttons_.size(); ++i) buttons_[i]->setVisible(list.contains(NavButton(i)));
}

// Sets the buttons from the dataset's state. Record numbers count from 1: on record 5 of 5, Next
// and Last are off. Any active state other than Browse counts as editing, so Post and Cancel are
// on during an insert too.
void DBNavigator::updateButtons() {
    ClientDataSet* ds = src_ ? src_->DataSet() : nullptr;
    const bool active = ds && ds->Active();
    const bool browse = active && ds->State() == DataSetState::Browse;
    const bool editing = active && !browse;
    const bool canModify = active && ds->CanModify;
    const bool atStart = !active || ds->RecNo() <= 1;
    const bool atEnd = !active || ds->RecNo() >= ds->RecordCount();
    button(NavButton::First)->setEnabled(active && !atStart);
    button(NavButton::Prior)->setEnabled(active && !atStart);
    button(NavButton::Next)->setEnabled(active && !atEnd);
    button(NavButton::Last)->setEnabled(active && !atEnd);
    button(NavButton::Insert)->setEnabled(canModify);
    button(NavButton::Delete)->setEnabled(canModify && !ds->IsEmpty());
    button(NavButton::Edit)->setEnabled(canModify && browse && !ds->IsEmpty());
    button(NavButton::Post)->setEnabled(canModify && editing);
    button(NavButton::Cancel)->setEnabled(canModify && editing);
    button(NavButton::Refresh)->setEnabled(active);
}

// BeforeAction can set handled to replace the built-in action; OnClick still follows. If the
// action throws, OnClick is skipped.
void DBNavigator::click(NavButton b) {
    ClientDataSet* ds = src_ ? src_->DataSet() : nullptr;
    if (!ds) return;
    guarded(this, [&] {
        bool handled = false;
        if (BeforeAction) BeforeAction(b, handled);
        if (!handled) {
            switch (b) {
            case NavButton::First: ds->First(); break;
            case NavButton::Prior: ds->Prior(); break;
            case NavButton::Next: ds->Next(); break;
            case NavButton::Last: ds->Last(); break;
            case NavButton::Insert: ds->Insert(); break;
            case NavButton::Delete:
                // Without ConfirmDelete the record goes at once; otherwise only on OK.
                if (!ConfirmDelete || MessageDlg(QStringLiteral("Delete record?"), MsgDlgType::Confirmation, mbOKCancel) == mrOk)
                    ds->Delete();
                break;
            case NavButton::Edit: ds->Edit(); break;
            case NavButton::Post: ds->Post(); break;
            case NavButton::Cancel: ds->Cancel(); break;
            case NavButton::Refresh: ds->Refresh(); break;
            }
        }
        if (OnClick) OnClick(b);
    });
    // Outside guarded(), so the buttons also match the dataset after a failed action.
    updateButtons();
}
