#pragma once
// Data-aware controls bound to a field through a DataSource, and the plain
// helpers forms use (upper-case edit and combo, date edit with the zero date as
// empty, spin edit). Promote Qt widgets to these classes in Designer; the
// dynamic property "DataField" set there reaches setDataField.
//
//   ui->DBEdit1->setDataSource(DataSource1);
//   ui->DBEdit1->setDataField("linename");
//
// Typing puts the dataset into Edit (the source's AutoEdit) and marks the
// control modified; the text reaches the field when the control is left, on
// Enter, and whenever the dataset posts (so a conversion error shows then).
// Moving the dataset reloads the control.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QValidator>
#include <QVariant>
#include <functional>

#include "platform/data/clientdataset.h"

class ClientDataSet;
class DataSource;
class Field;

enum class CharCase { Normal, UpperCase, LowerCase };

// The name a control goes by in messages: the text of its label (the label whose
// buddy it is, or the label before it in its layout row), else the field's
// display label or name; "&" marks and a closing ":" dropped.
QString ControlCaption(const QWidget* control, const Field* f = nullptr);
// The number a typed text stands for as a whole, as plain text: an optional
// sign, digits with at most one point, commas only between groups of three
// digits before it ("1,250.5" -> "1250.5"). Empty when the text is no number
// ("1,5", "12.5.3", "1e9", "0x10"): nothing of it may be stored.
QString PlainNumberText(const QString& text);
// Why a typed text does not fit a number column, naming it ("Sections must be a
// number.", "Qty must be a whole number from -32768 to 32767."); empty when it fits
// (an empty text fits: it clears the value). A whole number may end in ".0".
QString NumberRefusal(const QString& caption, FieldType type, const QString& text);
// The same for a field: its type, its scale ("Cost must be a number with at
// most 2 decimals."), then its declared range (Field::MinValue and MaxValue:
// "Sections must be a number from 0 to 9999."); a whole-number column refuses
// any text that is no whole number within it by its declared range.
QString NumberRefusal(const QString& caption, const Field* f, const QString& text);
// A keystroke kept out by a length, range or date limit: a beep and a tip at the
// control saying why. LastTypingRefusal() gives the last such text.
void RefuseTyping(QWidget* control, const QString& why);
QString LastTypingRefusal();
void ClearTypingRefusal();
// A value refused as a whole: the error box saying why (also LastTypingRefusal()).
// While the box is up the control stays as it is (a grid's cell editor is not
// closed by the focus the box takes), so the caller may give it the focus again.
void RefuseValue(QWidget* control, const QString& why);
// True while RefuseValue's box is up over this control.
bool IsRefusingValue(const QWidget* control);

// A text editor (line edit or plain text edit) bound by hand to a text column
// takes no more characters than the column holds: more typed or pasted is
// refused whole with a tip naming the editor ("Notepad holds at most 1000
// characters."). No limit for other fields or a null field.
void LimitToField(QWidget* editor, const Field* f);

// The binding between one control and one field.
class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QWidget* control, std::function<void()> load);
    void setDataSource(DataSource* s);
    DataSource* dataSource() const { return src_; }
    void setDataField(const QString& f);
    QString dataField() const { return field_; }
    Field* field() const;                     // nullptr when unbound or dataset closed
    bool canModify() const;                   // dataset active, field writable
    // Writes a value: Edit when AutoEdit and in browse; exceptions show the error box.
    bool write(const QVariant& v);
    bool writeText(const QString& text);      // through Field::setText
    bool isWriting() const { return writing_; }
    void reload();                            // shows the field again; drops pending text

    // Deferred typing.
    bool beginEdit();                         // Browse -> Edit (AutoEdit); false: may not modify
    void setModified(bool m);
    bool modified() const { return modified_; }
    bool commit();                            // writes pending text now; error box on failure
    void storeText(const QString& text);      // Field::setText, empty clears non-strings; throws
    void storeValue(const QVariant& v);       // Field::setValue; throws
    std::function<void()> UpdateData;         // the control's value into the field (throws)
    bool tryCommit();                         // as commit, silently; an error keeps the text pending
    QWidget* control() const { return control_; }
private:
    void updateRecord();
    QWidget* control_;
    std::function<void()> load_;
    QPointer<DataSource> src_;
    QString field_;
    bool writing_ = false;
    bool modified_ = false;
    bool told_ = false;                  // the pending text was refused with a message
    const Field* captioned_ = nullptr;   // the field given the control's caption last
    QMetaObject::Connection c1_, c2_, c3_, c4_;
};

#define MEROVAN_DB_BINDING                                                                  \
public:                                                                                     \
    void setDataSource(DataSource* s) { link_.setDataSource(s); }                           \
    DataSource* dataSource() const { return link_.dataSource(); }                           \
    void setDataField(const QString& f) { link_.setDataField(f); }                          \
    QString DataField() const { return link_.dataField(); }                                 \
    Field* field() const { return link_.field(); }                                          \
    bool ReadOnly = false;                                                                  \
                                                                                            \
private:                                                                                    \
    FieldLink link_;                                                                        \
                                                                                            \
public:

// Line edit with CharCase (typed text forced to capitals with UpperCase).
class UpperEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit UpperEdit(QWidget* parent = nullptr);
    void setCharCase(CharCase c) { case_ = c; }
    CharCase charCase() const { return case_; }
    QString Text() const { return text(); }
    void setText2(const QString& t) { setText(t); }
    std::function<void(QChar& key)> OnKeyPress;   // key = QChar() swallows it
protected:
    // Text beyond maxLength (typed or pasted) is refused whole, with a tip; never cut.
    void keyPressEvent(QKeyEvent* e) override;
    CharCase case_ = CharCase::UpperCase;
};

class UpperComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit UpperComboBox(QWidget* parent = nullptr);
    void setCharCase(CharCase c);
    CharCase charCase() const { return case_; }
    QString Text() const { return currentText(); }
    Q_INVOKABLE void setText(const QString& t);   // any text (editable) or the matching item
    // The most characters the entry takes (typed, pasted or set), as a line
    // edit's maxLength; a .ui sets it as the box's "maxLength".
    void setMaxLength(int n);
    int maxLength() const;
    std::function<void()> OnDropDown;          // refill from SQL before the list opens
    void showPopup() override;
private:
    CharCase case_ = CharCase::UpperCase;
    int maxLength_ = 32767;
};

// Date edit where the zero date 1899-12-30 (or an invalid date) shows empty.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    QDate Date() const;                         // zero date when empty
    void setDate2(const QDate& d);              // invalid / zero date = empty
    bool isEmpty() const;
    void clear() override;
    // Old test "date > 0": days since 1899-12-30 (0 when empty).
    double DateValue() const;
    void setMaxDate(const QDate& d) { setMaximumDate(d); }
    void setMinDate(const QDate& d);            // earlier dates are refused (empty stays allowed)
    // Veto a picked date (e.g. not a Sunday): return false to restore the old one.
    std::function<bool(const QDate&)> OnValidate;
    // Ends the typing as leaving the box does: a section typed in part is
    // taken as typed ("3" is month 03), a year of fewer than four digits is
    // refused. False when refused (the box shows its old value again).
    bool completeTyping();
protected:
    // An empty box takes typing (it starts from today's date, year first); the
    // first digit typed into a section replaces it; a day the month lacks
    // (31 in February) is refused with a message naming the box, which shows
    // its value from before the typing again.
    void keyPressEvent(QKeyEvent* e) override;
    // A date is typed as digits, or digits with "-", "/" or "." between year,
    // month and day ("2026-3-15"): a separator ends the section typed into (a
    // section that filled itself has ended already); a month or day the
    // calendar lacks, or a year not typed whole, is refused by the caption.
    // A whole date that does not exist (2026-02-31) is refused with a tip.
    QValidator::State validate(QString& input, int& pos) const override;
    void focusOutEvent(QFocusEvent* e) override;
    // The popup of an empty box opens at today's month.
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
private:
    void showTodayIfEmpty();
    void restoreTyped();
    void refuseTyped(const QString& why);
    QDate shownDay() const;   // the day the box shows as typed so far
    // Ends the section typed into as a separator does; false when refused.
    bool endSection(bool moveOn);
private:
    QDate last_;
    QDate minDate_;
    QDate before_;        // the value before the present typing
    bool restoring_ = false;
    bool typing_ = false;
    QString dayDigits_;   // the first digit typed into the day section
    int sectionTyped_ = -1;   // the section the last digit went into
    QString sectionDigits_;   // the digits typed into the present section
    bool justFilled_ = false; // the last digit filled its section
    int filledSection_ = -1;  // the section it filled
    bool refused_ = false;    // the rest of a refused typing is not taken
};

// Time edit ("HH:mm") whose first digit typed into a section replaces it and
// which refuses an hour past 23 or a minute past 59 with a message naming the
// box, showing its time from before the typing again (never cleared).
// A time is typed as digits, or digits with ":" or "." between hour and minute
// ("7:05" is 07:05).
class TimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);
    // Ends the typing as leaving the box does: a section typed in part is taken as typed.
    void completeTyping();
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
private:
    void endSection(bool moveOn);
    QTime before_;
    bool typing_ = false;
    QString digits_;          // digits typed into the present section
    int sectionTyped_ = -1;
    bool justFilled_ = false; // the last digit filled its section
    int filledSection_ = -1;  // the section it filled
    bool refused_ = false;    // the rest of a refused typing is not taken
};

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);
    int Value() const { return value(); }
    void setValue2(int v) { setValue(v); }      // clamps to MinValue..MaxValue
    void setMinValue(int v) { setMinimum(v); }
    void setMaxValue(int v) { setMaximum(v); }
protected:
    // A digit that would pass the maximum is refused with a tip saying the limit.
    void keyPressEvent(QKeyEvent* e) override;
};

// Number (currency) edit: plain digits while focused, the display format otherwise.
// The text is judged whole when the edit is left (Enter, Tab, a click elsewhere):
// a text that is no number is refused by the edit's caption and its value from
// before the typing shows again; Value() follows only numbers typed.
class NumberEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString DisplayFormat READ displayFormat WRITE setDisplayFormat)
public:
    explicit NumberEdit(QWidget* parent = nullptr);
    double Value() const { return value_; }
    void setValue(double v);
    QString displayFormat() const { return format_; }
    void setDisplayFormat(const QString& f);       // e.g. "#,0.00"
signals:
    void valueChanged(double v);
protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
private:
    void showValue();
    void finishTyping();
    double value_ = 0;
    double before_ = 0;      // the value before the present typing
    bool typing_ = false;
    QString format_;
};

class DBEdit : public UpperEdit {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    MEROVAN_DB_BINDING
public:
    explicit DBEdit(QWidget* parent = nullptr);
    QString displayFormatText() const;
    bool Modified() const { return link_.modified(); }
protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;   // Esc drops typed text
private:
    void load();
    bool appliedReadOnly_ = false;   // read-only as last set by load()
    bool designReadOnly_ = false;    // read-only set in the .ui or by code
    bool finished_ = false;          // editingFinished seen during focus-out
};

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    MEROVAN_DB_BINDING
public:
    explicit DBMemo(QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }
    bool Modified() const { return link_.modified(); }
protected:
    void focusOutEvent(QFocusEvent* e) override;
private:
    void load();
    bool loading_ = false;
};

class DBText : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    MEROVAN_DB_BINDING
public:
    explicit DBText(QWidget* parent = nullptr);
private:
    void load();
};

class DBCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    MEROVAN_DB_BINDING
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    // Values written for checked / unchecked (1 / 0 by default; flags are 0/1).
    QVariant ValueChecked = 1;
    QVariant ValueUnchecked = 0;
private:
    void load();
};

// Combo box writing its text (or, with Values set, the value of the chosen item).
class DBComboBox : public UpperComboBox {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    MEROVAN_DB_BINDING
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    QStringList Values;                          // optional: value per item
protected:
    void focusOutEvent(QFocusEvent* e) override;
private:
    void load();
    void store();
    QVariant current() const;
};

// Combo box listing ListField of a list dataset and writing KeyField into DataField.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    MEROVAN_DB_BINDING
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    void setListSource(DataSource* s);
    void setKeyField(const QString& f) { keyField_ = f; refill(); }
    void setListField(const QString& f) { listField_ = f; refill(); }
    QVariant KeyValue() const;
    void setKeyValue(const QVariant& v);
    void refill();                               // re-read the list dataset
private:
    void load();
    void store();
    QPointer<DataSource> list_;
    QString keyField_, listField_;
    QVariantList keys_;
    bool filling_ = false;
    QMetaObject::Connection lc_;
};

class DBDateEdit : public DateEdit {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    MEROVAN_DB_BINDING
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
private:
    void load();
};

class DBSpinEdit : public SpinEdit {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    MEROVAN_DB_BINDING
public:
    explicit DBSpinEdit(QWidget* parent = nullptr);
private:
    void load();
};

// Data navigator: first, prior, next, last, insert, delete, edit, post, cancel, refresh.
enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

class DBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DBNavigator(QWidget* parent = nullptr);
    void setDataSource(DataSource* s);
    DataSource* dataSource() const { return src_; }
    void setVisibleButtons(const QList<NavButton>& buttons);
    class QToolButton* button(NavButton b) const;   // named "nb<Name>", e.g. "nbPost"
    void click(NavButton b);                       // as a click on the button
    bool ConfirmDelete = true;                     // "Delete record?" with OK / Cancel
    // Before the action: set handled to skip the default one.
    std::function<void(NavButton, bool& handled)> BeforeAction;
    std::function<void(NavButton)> OnClick;        // after the action
    void updateButtons();
private:
    QPointer<DataSource> src_;
    QList<class QToolButton*> buttons_;
    QMetaObject::Connection c1_, c2_, c3_;
};
