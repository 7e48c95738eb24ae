#pragma once
// WriteDescription: the one declaration of how a table's rows are written.
// Each column is declared once, with its type, the value written for a null
// (on insert and on update), whether the insert and the update carry it, and
// whether it is a key. Every statement of the table comes from it: the look-up
// by key, the bound insert, the bound update, the update text sent through
// UpdateTalvex (values through QuotedStr) and the row-version check.
//
//   WriteDescription d(QStringLiteral("tbl_x"));
//   d.key(QStringLiteral("seq"), WriteType::Integer)
//    .text(QStringLiteral("name"), QStringLiteral(" "))   // null written as " "
//    .number(QStringLiteral("qty"), 0).updateNull(QVariant());
//
// Rows are given as maps of lower-case column name to value; a missing value
// is null. An empty text counts as null for text columns.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <vector>

class ClientDataSet;

enum class WriteType {
    Text,      // quoted text
    Integer,   // whole number (rounded, halves to even)
    Number,    // double, plain form with a point
    Flag,      // SMALLINT 0/1
    Boolean,   // BOOLEAN true/false
    Date,      // 'yyyy-MM-dd' in update texts; bound as given
    Time,      // 'hh:mm:ss'
    Stamp      // 'yyyy-MM-dd hh:mm:ss.zzz'
};

struct WriteColumn {
    QString name;               // column (lower case)
    WriteType type = WriteType::Text;
    QVariant insertNull;        // written on insert for a null (invalid: SQL null)
    QVariant updateNull;        // written on update for a null
    QVariant fixed;             // valid: always written, whatever the row holds
    QString param;              // parameter of the insert (default: the name)
    QString updateParam;        // parameter of the bound update (default: the name; a key's k_<name>)
    QString insertLiteral;      // set: the insert text holds this literal instead of a parameter
    bool insertToday = false;   // a null is inserted as today's date
    bool updateToday = false;   // a null is updated as today's date
    bool insertRounded = false; // the insert writes the value rounded to a whole number
    bool nullRefused = false;   // a null fails the save with a conversion error
    QString updateAfter;        // in the update text it follows this column
    bool insert = true;
    bool update = true;
    bool key = false;
    bool blob = false;          // not compared by the changed-meanwhile check
};

// How the statement texts are spelled, where a form's texts are fixed.
struct WriteTextStyle {
    QString lookupColumns;                                 // empty: the key columns
    QString lookupWhere = QStringLiteral(" where ");
    QString lookupAnd = QStringLiteral(" and ");
    QStringList lookupParams;                              // parameter per key (default: the key's name)
    QString updateWhere = QStringLiteral(" where ");       // between assignments and key condition
};

// One statement with its named parameters (name -> value, in text order).
struct BoundStatement {
    QString sql;
    QStringList names;
    QVariantList values;
    std::vector<WriteType> types;
};

class WriteDescription {
public:
    explicit WriteDescription(const QString& table = QString());

    // Declaration (each returns *this; the modifiers act on the last column).
    WriteDescription& column(const QString& name, WriteType type, const QVariant& nullValue = QVariant());
    WriteDescription& columns(const QStringList& names, WriteType type, const QVariant& nullValue = QVariant());
    WriteDescription& key(const QString& name, WriteType type, const QVariant& nullValue = QVariant());
    WriteDescription& text(const QString& name, const QVariant& nullValue = QString());
    WriteDescription& integer(const QString& name, const QVariant& nullValue = 0);
    WriteDescription& number(const QString& name, const QVariant& nullValue = 0.0);
    WriteDescription& flag(const QString& name, const QVariant& nullValue = 0);
    WriteDescription& date(const QString& name);
    WriteDescription& time(const QString& name, const QVariant& nullValue = QVariant());
    WriteDescription& updateNull(const QVariant& v);   // update writes another value for a null
    WriteDescription& insertNull(const QVariant& v);
    WriteDescription& fixed(const QVariant& v);        // always this value
    WriteDescription& param(const QString& p);         // insert parameter name
    WriteDescription& updateParam(const QString& p);   // bound-update parameter name (a key's: in the condition)
    WriteDescription& insertLiteral(const QString& sqlLiteral);   // the insert writes this literal
    WriteDescription& insertToday();                   // a null date is inserted as today
    WriteDescription& todayForNull();                  // a null date is inserted and updated as today
    WriteDescription& insertRounded();                 // the insert writes a whole number
    WriteDescription& nullRefused();                   // a null fails the save (conversion error)
    WriteDescription& insertOnly();
    WriteDescription& updateOnly();
    WriteDescription& blobLast(bool blob);             // a blob: not compared by the changed-meanwhile check
    // The version column of domain §8: the update also requires "<col> = :loaded".
    WriteDescription& version(const QString& column);
    // In the update text this column follows `column` (declaration order otherwise).
    WriteDescription& updateAfter(const QString& column);
    WriteDescription& style(const WriteTextStyle& s);

    // A statement set a form's texts fix: the columns, order and parameter
    // names are read from the texts (each may be empty: a statement the form
    // does not send), every column's type and null values from this
    // description. The statements made from the result are the texts
    // themselves; a text naming an undeclared column, or one this
    // description cannot spell, is refused. Without an update text the
    // description's own update is kept (the update sent as text); without a
    // look-up or update text, its own keys.
    //   lookup "select <what> from t where k=:p [and k2=:p2]"
    //   insert "insert into t(c,...) values(:p|literal,...)"
    //   update "update t set c=:p,... where k=:p [and k2=:p2]"
    WriteDescription shaped(const QString& lookupText, const QString& insertText, const QString& updateText) const;

    // The part of this description a form writes: the keys and the named
    // columns, each as declared here (a name not declared is refused).
    WriteDescription only(const QStringList& columns) const;

    // The description of the fields of a dataset: every field but calculated
    // and lookup ones, typed after the field, keys as given.
    static WriteDescription fromDataSet(const ClientDataSet& ds, const QString& table, const QStringList& keys);

    const QString& table() const { return table_; }
    const std::vector<WriteColumn>& all() const { return cols_; }
    const WriteColumn* find(const QString& name) const;
    QStringList keys() const;                // in condition order
    QStringList insertColumns() const;
    QStringList updateColumns() const;       // in update-text order
    const QString& versionColumn() const { return version_; }

    // Value written for a row's value (null rule, type normalisation).
    QVariant insertValue(const WriteColumn& c, const QVariantMap& row) const;
    QVariant updateValue(const WriteColumn& c, const QVariantMap& row) const;
    // SQL literal of a written value.
    static QString literal(WriteType t, const QVariant& v);

    // "select <keys> from t where k=:k and ..."
    BoundStatement lookup(const QVariantMap& row) const;
    // "insert into t(c1,...) values(:p1,...)"
    BoundStatement insert(const QVariantMap& row) const;
    // "update t set c=:c,... where k=:k_k and ... [and ver=:loaded_ver]".
    // `keyRow` holds the key values the row is found by (default: row).
    BoundStatement boundUpdate(const QVariantMap& row, const QVariantMap* keyRow = nullptr,
                               const QVariant& loadedVersion = QVariant()) const;
    // The same guarded against changes made since `original` was read: every
    // updated column still holds its original value (or, with a version
    // column, the version is unchanged). Used by the change log's apply.
    BoundStatement guardedUpdate(const QVariantMap& row, const QVariantMap& original) const;
    BoundStatement guardedDelete(const QVariantMap& original) const;
    // The update text for UpdateTalvex.
    QString updateText(const QVariantMap& row) const;
    // True when a written value cannot stand as an SQL literal (a text over
    // 16,383 characters or holding a NUL): such a row is updated bound.
    bool needsBoundUpdate(const QVariantMap& row) const;

    static constexpr int kMaxLiteralChars = 16383;

private:
    WriteColumn& last();
    QVariant written(const WriteColumn& c, const QVariant& raw, const QVariant& nullValue) const;
    void addKeyCondition(BoundStatement& st, QStringList& conds, const QVariantMap& keyRow) const;
    void addOriginalCondition(BoundStatement& st, QStringList& conds, const QVariantMap& original) const;
    QString table_;
    std::vector<WriteColumn> cols_;
    QStringList updateOrder_;   // set by shaped(): the update's columns in text order
    QStringList keyOrder_;      // set by shaped(): the keys in condition order
    QString version_;
    WriteTextStyle style_;
};

// The current record of a dataset as a row map (lower-case names; calculated
// and lookup fields included, null as invalid QVariant).
QVariantMap RowOf(const ClientDataSet& ds);

enum class FieldType;
// The parameter type a written value is bound with.
FieldType WriteParamType(WriteType t, const QVariant& v);
