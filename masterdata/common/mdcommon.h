#pragma once
// Shared helpers of the learning-curve, profile and workforce-pool forms:
// the row saves, pick lists, the pool right and the Line
// Profile's dataset. Keys: mdkeys.h; the learning-curve walk: learningcurve.h.
#include "masterdata/common/mdcommon_sql.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class ClientDataSet;
class DataSource;
class WriteDescription;

namespace md {

// Removes the current row from the list only (no change-log entry).
void dropLocalRow(ClientDataSet& ds);

// The two-step row save of the posted current row of `data`, by the statements
// of `d`: the change log is applied through the provider; only when that
// reports failures is the key looked up through `lookup` and the row inserted
// or updated through `exec`. A row that was new when posted never overwrites
// one whose key was taken meanwhile: the save is refused with a message and
// the row leaves the list. True when the row is on the server afterwards.
bool twoStepSave(const WriteDescription& d, ClientDataSet* data, bool wasInsert, ClientDataSet* lookup,
                 ClientDataSet* exec);

// The own save of a posted row: look the key up; insert bound when it is
// missing, else send the update text through UpdateTalvex ("Can not save!" on
// 0). A row that was new when posted and whose key is taken is refused.
bool ownSave(const WriteDescription& d, ClientDataSet* data, bool wasInsert, ClientDataSet* lookup,
             ClientDataSet* exec);

// Saves the current row of `data` by `d`, all bound through `scratch`: the
// row the keys find is updated, else the row is inserted.
bool saveRow(const WriteDescription& d, ClientDataSet* data, ClientDataSet* scratch);

// Updates the row the keys of the current row of `data` find, by `d`: the
// update text through UpdateTalvex ("Can not save!" on 0), or bound through
// `exec` when given.
bool updateRow(const WriteDescription& d, ClientDataSet* data, ClientDataSet* exec = nullptr);

// Asks `question` ("Confirmation", OK / Cancel) and deletes the current row of
// `q` from `table` by its "seq" through `exec`, then from the list. Does
// nothing on an inactive or empty list; returns true when the row was deleted.
// A table the delete by seq is prepared with (mdcommon_sql's deleteBySeq); another does not compile.
struct SeqTable {
    consteval SeqTable(const char* table) : name(table)
    {
        if (!mdcommon_sql::sql("deleteBySeq").takes({name}))
            throw "a table deleteBySeq is not prepared with: add it to its fillings";
    }
    std::string_view name;
};
bool confirmAndDeleteBySeq(ClientDataSet& q, ClientDataSet& exec, SeqTable table, const QString& question);

// The right r50 of the workforce pools for the signed-on user.
bool poolRight();

// The Line Profile's line dataset (tblline) and its data source, while the
// Line Profile is open; nullptr otherwise.
ClientDataSet* lineProfileData();
DataSource* lineProfileSource();

// Fills a pick list from the first column of a statement, pumping events.
QStringList readList(ClientDataSet& q, const QString& sql, const QVariantList& args = {});

} // namespace md
