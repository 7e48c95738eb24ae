#pragma once
// Shared helpers of the learning-curve, profile and workforce-pool forms:
// the row saves and their values, pick lists, the pool right and the Line
// Profile's dataset. Keys: mdkeys.h; the learning-curve walk: learningcurve.h.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class ClientDataSet;
class DataSource;
class DataError;
class Field;

namespace md {

// Removes the current row from the list only (no change-log entry).
void dropLocalRow(ClientDataSet& ds);

// Null-safe values for parameters: empty text, 0, false, null date ...
QVariant textOr(const Field* f, const QString& def = QString());
QVariant numOr(const Field* f, double def = 0);
QVariant intOr(const Field* f, int def = 0);
QVariant flagOr(const Field* f, bool def = false);
QVariant dateOrNull(const Field* f);
QVariant nullDate();
QVariant nullText();

// Pieces of update texts: 'text' through QuotedStr, numbers in plain form.
QString sqlText(const Field* f, const QString& def = QString());
QString sqlNum(const Field* f, double def = 0);

// The two-step row save (apply the change log through the provider; only when
// it reports failures, write the posted row by a parameterised look-up of the
// key, then insert or update). A row that was new when posted is never written
// over another row: when its key is found taken, the save is refused with a
// clear message and the row leaves the list. Returns true when the row is on
// the server afterwards.
struct TwoStepSave {
    ClientDataSet* data = nullptr;     // the posted dataset
    bool wasInsert = false;            // state at post time
    ClientDataSet* lookup = nullptr;   // runs the look-up
    QString lookupSql;                 // "select seq from t where seq=:x1"
    QVariantList lookupArgs;
    ClientDataSet* exec = nullptr;     // runs the insert / update
    QString insertSql;
    QVariantList insertArgs;
    QString updateSql;
    QVariantList updateArgs;
    QString table;                     // for the refusal message
    QVariant key;
};
bool twoStepSave(const TwoStepSave& s);

// A two-step save of the current row of `data`, keyed by its "seq" column in
// `table`: the look-up, the key and the refusal's table are filled in; the
// caller adds the insert and update texts and their values.
TwoStepSave seqSave(ClientDataSet* data, bool wasInsert, ClientDataSet* lookup, ClientDataSet* exec,
                    const QString& table);

// Asks `question` ("Confirmation", OK / Cancel) and deletes the current row of
// `q` from `table` by its "seq" through `exec`, then from the list. Does
// nothing on an inactive or empty list; returns true when the row was deleted.
bool confirmAndDeleteBySeq(ClientDataSet& q, ClientDataSet& exec, const QString& table, const QString& question);

// Own save of a posted row: look the key up; insert with parameters when it is
// missing, else send the update text through UpdateTalvex ("Can not save!" on 0).
// A row that was new when posted and whose key is taken is refused.
struct OwnSave {
    ClientDataSet* data = nullptr;
    bool wasInsert = false;
    ClientDataSet* lookup = nullptr;
    QString lookupSql;
    QVariantList lookupArgs;
    ClientDataSet* exec = nullptr;
    QString insertSql;
    QVariantList insertArgs;
    std::function<QString()> updateText;
    QString table;
    QVariant key;
};
bool ownSave(const OwnSave& s);

// Saves the current row of `ds` to `table` by key fields with bound
// parameters: updates the row the keys find, else inserts it. Used where the
// keys hold a time stamp, which the literal row save cannot match.
void saveByKeys(ClientDataSet& ds, const QString& table, const QStringList& keys, ClientDataSet& scratch);

// Sends one statement through the main window's service (or a service on the
// default connection); shows "Can not save!" when it returns 0.
bool updateTalvex(const QString& sql);

// The right r50 of the workforce pools for the signed-on user.
bool poolRight();

// The Line Profile's line dataset (tblline) and its data source, while the
// Line Profile is open; nullptr otherwise.
ClientDataSet* lineProfileData();
DataSource* lineProfileSource();

// Fills a pick list from the first column of a statement, pumping events.
QStringList readList(ClientDataSet& q, const QString& sql, const QVariantList& args = {});

} // namespace md
