#pragma once
// ClientDataSet: the provider-backed, in-memory dataset every form reads through.
// A query fetches all rows in one pass; edits are held in memory and posted
// through events, exactly as the forms expect.

#include "platform/data/rowstore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

class RemoteConnection;
class QSqlDriver;
class QSqlQuery;
class ClientDataSet;
class DataSetModel;

enum class FieldType { Unknown, String, Memo, Integer, LargeInt, SmallInt, Float, Currency, Boolean, Date, Time, DateTime, Blob };
// Type groups: text (String, Memo) and numbers (the integers, Float, Currency).
inline bool IsTextType(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }
inline bool IsNumericType(FieldType t)
{
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float
        || t == FieldType::Currency;
}
enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class ParamType { Input, Output, InputOutput };

// The zero date 1899-12-30 stands for an empty date.
namespace ZeroDate {
const QDate date(1899, 12, 30);
bool isEmpty(const QDate& d);            // null, invalid or <= 1899-12-30
bool isEmpty(const QDateTime& d);
double toOleDays(const QDateTime& dt);   // days since 1899-12-30, fraction = time
QDateTime fromOleDays(double days);
}

class Param {
public:
    Param(const QString& name, FieldType type, ParamType kind = ParamType::Input);
    const QString& Name() const { return name_; }
    FieldType DataType() const { return type_; }
    ParamType Kind() const { return kind_; }
    void setDataType(FieldType t) { type_ = t; }
    QVariant Value() const { return value_; }
    void setValue(const QVariant& v) { value_ = v; }
    void Clear() { value_ = QVariant(); }
    bool IsNull() const { return value_.isNull(); }
    // Typed setters; AsDate/AsDateTime also accept the zero date (written as is).
    void setAsString(const QString& v) { type_ = FieldType::String; value_ = v; }
    void setAsInteger(int v) { type_ = FieldType::Integer; value_ = v; }
    void setAsFloat(double v) { type_ = FieldType::Float; value_ = v; }
    void setAsBoolean(bool v) { type_ = FieldType::Boolean; value_ = v ? 1 : 0; }
    void setAsDate(const QDate& v) { type_ = FieldType::Date; value_ = v; }
    void setAsDateTime(const QDateTime& v) { type_ = FieldType::DateTime; value_ = v; }
    void setAsTime(const QTime& v) { type_ = FieldType::Time; value_ = v; }
private:
    QString name_;
    FieldType type_;
    ParamType kind_;
    QVariant value_;
};

class Params {
public:
    void Clear() { items_.clear(); }
    Param& CreateParam(FieldType type, const QString& name, ParamType kind = ParamType::Input);
    Param& ParamByName(const QString& name);     // throws DataError when missing
    Param* FindParam(const QString& name);
    Param& operator[](int i) { return *items_.at(i); }
    Param& Items(int i) { return *items_.at(i); }
    int Count() const { return int(items_.size()); }
private:
    std::vector<std::unique_ptr<Param>> items_;
};

// A column of the dataset; reads and writes the current record.
class Field {
public:
    Field(ClientDataSet* ds, int index, const QString& name, FieldType type, int size);
    const QString& FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    int Index() const { return index_; }
    int Size() const { return size_; }   // text fields: characters
    ClientDataSet* DataSet() const { return ds_; }

    bool IsNull() const;
    QVariant Value() const;              // the stored value (null as invalid QVariant)
    QString AsString() const;            // null -> ""; dates "yyyy-MM-dd"; numbers in plain form
    int AsInteger() const;               // null -> 0
    qint64 AsLargeInt() const;
    double AsFloat() const;              // null -> 0
    bool AsBoolean() const;              // null -> false; 1/"1"/"True"/"T"/"Y" true
    QDateTime AsDateTime() const;        // null or zero date -> invalid QDateTime
    QDate AsDate() const;                // null or zero date -> invalid QDate
    // Strict conversions of the old platform: a null or non-numeric value raises
    // ConversionError ("'' is not a valid integer value").
    int AsIntegerStrict() const;
    double AsFloatStrict() const;

    void setValue(const QVariant& v);    // needs Edit/Insert state; fires OnChange
    void setAsString(const QString& v) { setValue(v); }
    void setAsInteger(int v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v ? 1 : 0); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void setAsDate(const QDate& v) { setValue(v); }
    void Clear() { setValue(QVariant()); }

    // Display: DisplayFormat/EditFormat patterns of the old platform (platform/format).
    QString DisplayText() const;
    QString DisplayLabel;
    QString DisplayFormat;
    QString EditFormat;
    bool Visible = true;
    bool ReadOnly = false;
    bool Required = false;
    bool Calculated = false;             // computed by OnCalcFields, client only
    bool Lookup = false;                 // skipped by saverecord
    bool UpperCase = false;              // SetText upper-cases typed text
    // Range of a number field, as the old platform's MinValue/MaxValue (both 0:
    // none). Taken at open from the column's declaration (columnranges.h); the
    // editors refuse typed values outside it.
    double MinValue = 0;
    double MaxValue = 0;
    bool HasRange() const { return MinValue != 0 || MaxValue != 0; }
    // Decimals a scaled number column stores (numeric(15,2): 2); 0 for other
    // columns. The editors refuse a value typed with more, never round it.
    int Scale = 0;
    // The table the column comes from (lower case; empty for expressions).
    QString Origin;
    // The caption of the control bound to it (its label): messages about the
    // field's value name it so ("Enter the Reason.").
    QString ControlLabel;

    std::function<void(Field&)> OnChange;
    std::function<void(Field&, QString& text, bool displayText)> OnGetText;
    std::function<void(Field&, const QString& text)> OnSetText;
    void setText(const QString& text);   // through OnSetText when set

private:
    friend class ClientDataSet;
    ClientDataSet* ds_;
    int index_;
    QString name_;
    FieldType type_;
    int size_;
};

// Errors raised by the data layer; the UI's standard error box shows what().
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& msg) : std::runtime_error(msg.toStdString()), text(msg) {}
    QString text;
};
class ConversionError : public DataError { using DataError::DataError; };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

class ClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit ClientDataSet(QObject* parent = nullptr, const QString& objectName = QString());
    ~ClientDataSet() override;

    // Connection and provider ('dspschedule', 'dspquoring', 'dspquorinis', 'dsptbluser').
    // Without an explicit connection the dataset uses the main connection.
    void setRemoteServer(RemoteConnection* c) { remote_ = c; }
    RemoteConnection* RemoteServer() const;
    QString ProviderName = QStringLiteral("dspschedule");

    QString CommandText;
    Params& params() { return params_; }
    Param& ParamByName(const QString& n) { return params_.ParamByName(n); }

    // Convenience for the convention: Close, clear params, create x1..xn typed
    // after the given values, set the text, Open.
    void OpenWith(const QString& sql, const QVariantList& values = {});
    void ExecuteWith(const QString& sql, const QVariantList& values = {});

    void Open();                          // runs CommandText, fetches all rows
    void Close();
    void Execute();                       // statement without a result set; returns nothing
    void Prepare();                       // prepares CommandText only (the server checks names); throws DataError
    int RowsAffected() const { return rowsAffected_; }
    // Open and Execute keep their statements prepared on the connection and
    // run them again while the text stays the same (a row written over and
    // over, a procedure called at each edit), each in a short transaction of
    // its own or in the connection's open unit of work (platform/data/fbwork.h).
    // Inside a DbTransaction they run on the driver's transaction as usual.
    bool KeepPrepared = false;
    bool Active() const { return state_ != DataSetState::Inactive; }
    void setActive(bool a) { a ? Open() : Close(); }
    void Refresh();                       // re-run the same text and params, keep position by RecNo

    // Navigation over the visible (filtered, ordered) rows.
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveBy(int n);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecordCount() const;
    int RecNo() const;                    // 1-based; 0 when empty
    void setRecNo(int n);

    // Fields
    int FieldCount() const { return int(fields_.size()); }
    Field* Fields(int i) const { return fields_.at(i).get(); }
    Field* FieldByName(const QString& name) const;   // case-insensitive; throws DataError
    Field* FindField(const QString& name) const;     // nullptr when missing
    QStringList FieldNames() const;
    // Adds a client-side calculated field (before Open or after; kept across re-opens).
    Field* AddCalculatedField(const QString& name, FieldType type, int size = 0);

    // Editing
    DataSetState State() const { return state_; }
    bool Modified() const { return modified_; }
    void Edit();
    void Insert();                        // before the current row
    void Append();                        // at the end
    void Post();
    void Cancel();
    void Delete();                        // removes the current row from the list
    void CheckBrowseMode();               // posts a pending edit/insert
    bool CanModify = true;                // false: ReadOnly dataset refuses Edit/Insert/Delete

    // Locate on one or more fields "pline;seq".
    bool Locate(const QString& keyFields, const QVariant& values, LocateOptions opt = {});
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);
    // On the current order (IndexFieldNames / IndexName): FindKey moves to the
    // row whose leading index fields equal the values; FindNearest to the first
    // row at or after them (the last row when none).
    bool FindKey(const QVariantList& values);
    void FindNearest(const QVariantList& values);

    // Client-side order: one or more fields "pline;seq", or a named index.
    void setIndexFieldNames(const QString& fields);  // "" = fetch order
    QString IndexFieldNames() const { return indexFields_; }
    void AddIndex(const QString& name, const QString& fields, const QString& descFields = QString());
    void setIndexName(const QString& name);
    QString IndexName() const { return indexName_; }

    // Client-side filter: a predicate over the current record.
    std::function<bool(ClientDataSet&)> OnFilterRecord;
    void setFiltered(bool f);
    bool Filtered() const { return filtered_; }
    // Filter text in the old syntax: "fld = 'X' and n > 0", "= NULL" means IS NULL.
    void setFilterText(const QString& text);
    QString FilterText() const { return filterText_; }

    // Change log (provider apply). With LogChanges on, posted edits are kept
    // and ApplyUpdates(maxErrors) writes them to the provider's table by key;
    // returns the number of failed changes (-1: apply everything).
    bool LogChanges = false;
    int ApplyUpdates(int maxErrors);
    int ChangeCount() const;
    void MergeChangeLog();
    void CancelUpdates();
    QString UpdateTableName;             // default: the table after FROM in CommandText
    QStringList KeyFields;               // default: primary key from the database
    // An update or delete whose row another user changed or deleted since it
    // was read is refused (nothing is overwritten): the change leaves the log,
    // counts as failed and its message goes to the data notices.
    int ApplyConflicts() const { return applyConflicts_; }
    // Puts values read from the server into the current record (browse state;
    // no edit, no change log).
    void RefreshCurrentValues(const QVariantMap& values);

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Events, in the old naming.
    using Handler = std::function<void(ClientDataSet&)>;
    Handler BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Handler BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    Handler BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Handler BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    Handler OnNewRecord, OnCalcFields;

    // A Qt model for grids: one column per field, one row per visible record.
    DataSetModel* model();

    // Raw access for grids and reports (visible row r, field index c).
    QVariant valueAt(int row, int col) const;
    // Sum of a field's values (as toDouble) over the visible rows; *count: the non-null ones.
    double sumAt(int col, int* count = nullptr) const;
    bool setValueAt(int row, int col, const QVariant& v);  // moves to row, Edit, set
    int currentRow() const { return cur_; }  // 0-based visible row, -1 when none

    // Abort silently: a handler may throw this to cancel the current action
    // without an error box (the old Abort).
    struct Abort {};

signals:
    void stateChanged();
    void dataChanged(Field* field);           // null field = whole record / layout
    void scrolled();                          // current record moved
    void layoutChanged();                     // opened, closed, reordered, filtered
    void updateRecord();                      // Post begins: bound controls write pending text

private:
    friend class Field;
    friend class DataSetModel;
    struct Row;
    struct Index { QString name, fields, desc; };

    void rebuildView();
    void reorderKeepingCurrent();
    void beginInsert();
    void finishInsert(int raw, int at);
    void setCurrent(int row, bool fireScroll = true);
    void calcFields(int visibleRow);
    void fieldChanged(Field* f);
    bool matchesFilter(int rawRow);
    void inheritParamTypes();

    RemoteConnection* remote_ = nullptr;
    Params params_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Field>> calcFieldDefs_;
    mutable QHash<QString, int> fieldIndexOf_;    // FindField's finds in fields_, by the name asked
    RowStore rows_;                               // raw rows, fetch order
    std::vector<int> view_;                       // visible rows -> raw index
    std::vector<QVariant> editBuffer_;
    std::vector<QVariant> oldValues_;
    struct Change { int kind; std::vector<QVariant> oldRow, newRow; };
    std::vector<Change> changes_;
    int cur_ = -1;
    int insertAt_ = -1;
    bool eof_ = true, bof_ = true;
    bool modified_ = false;
    bool filtered_ = false;
    QString filterText_;
    std::function<bool(ClientDataSet&)> filterTextPred_;
    QString indexFields_, indexName_;
    std::vector<Index> indexes_;
    DataSetState state_ = DataSetState::Inactive;
    int rowsAffected_ = 0;
    int disableCount_ = 0;
    bool inCalc_ = false;
    int evalRow_ = -1;                             // raw row read by filter/sort predicates
    DataSetModel* model_ = nullptr;

    // Added by the implementation.
public:
    QString displayTextAt(int row, int col) const;   // DisplayText of visible row / field
    QSqlDatabase database() const;                    // the provider's database (connects)
    QStringList lastParamNames() const { return boundNames_; }
    // Other links (ADO, ERP): where the dataset's database comes from and how
    // its SQL text is rewritten before it runs.
    void setDatabaseResolver(std::function<QSqlDatabase()> r) { resolver_ = std::move(r); }
    void setSqlTranslator(std::function<QString(const QString&)> t) { translator_ = std::move(t); }
    // Live datasets (ADO): Post and Delete write the row to UpdateTableName at
    // once; a failed write raises DataError and the record stays in edit.
    bool ApplyOnPost = false;
private:
    // The current record's cell (the one a filter or calculation reads, or the
    // edit buffer); invalid when there is none.
    QVariant cellValue(int col) const;
    bool cellIsNull(int col) const;
    bool cellWritable(int col) const;
    void writeCell(int col, const QVariant& v);
    void calcRaw(int rawRow);
    bool calcFieldDefsEmpty() const;
    void calcBuffer();
    void emitScrolled();
    void emitLayout();
    void emitData(Field* f);
    void emitState();
    void resolveUpdateMeta();
    int rawAt(int visible) const { return (visible >= 0 && visible < int(view_.size())) ? view_[visible] : -1; }
    bool applyChange(int kind, const std::vector<QVariant>& oldRow, const std::vector<QVariant>& newRow, QString* error,
                     bool* conflict = nullptr, QVariantMap* saved = nullptr);
    // Puts the saved values into the row of the list whose keys hold the posted ones.
    void reloadRow(const std::vector<QVariant>& posted, const QVariantMap& saved);
    QString sqlText() const;
    std::vector<std::pair<int, bool>> orderKeys() const;
    std::function<QSqlDatabase()> resolver_;
    std::function<QString(const QString&)> translator_;
    std::vector<std::unique_ptr<Field>> retired_;   // fields of an earlier open, kept alive
    QStringList boundNames_;
    int insertRaw_ = -1;                            // raw row of the record being inserted
    int applyConflicts_ = 0;
};

// The grid model over a ClientDataSet (see platform/ui/datagrid).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(ClientDataSet* ds);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& idx, int role) const override;   // DisplayRole = DisplayText, EditRole = value
    bool setData(const QModelIndex& idx, const QVariant& v, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& idx) const override;
    ClientDataSet* dataSet() const { return ds_; }
    void reset();
private:
    ClientDataSet* ds_;
};

// DataSource: the link between a dataset and data-aware controls and grids.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr, const QString& objectName = QString());
    void setDataSet(ClientDataSet* ds);
    ClientDataSet* DataSet() const { return ds_; }
    bool AutoEdit = true;                 // typing in a bound control puts the dataset in Edit
    std::function<void(DataSource&, Field*)> OnDataChange;
    std::function<void(DataSource&)> OnStateChange;
signals:
    void dataSetChanged();                // a new dataset was attached
    void recordChanged(Field* field);     // current record moved or a field changed
    void stateChanged();
    void updateRecord();                  // the dataset posts: controls write what was typed
private:
    QPointer<ClientDataSet> ds_;
    QMetaObject::Connection c1_, c2_, c3_, c4_;
    QMetaObject::Connection c5_;
};
