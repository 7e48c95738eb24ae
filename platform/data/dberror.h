#pragma once
// A refused row save in words: what was refused and where, instead of the
// engine's text alone. One place maps the engine's errors (duplicate key,
// foreign key, text too long, missing value) for every form and helper:
//
//   describeDbError("tblline", "T002V", e.text)   ->  "Line T002V already exists."

#include "platform/data/clientdataset.h"

#include <QString>

// The object a table holds, in words ("tblline" -> "Line", "tbl_shift" -> "Shift").
QString tableObjectWords(const QString& table);

// The engine's error text of a save to table for the row keyed keyText (the key
// value as the user knows it; empty: taken from the error when it names one),
// in words. An error of another kind keeps the engine's text under a first line
// that names the row.
QString describeDbError(const QString& table, const QString& keyText, const QString& error);

// A required field left empty, as the user is asked for it: "pline" ->
// "Enter the line code." (label: the field's display label, when it has one).
QString describeMissingValue(const QString& field, const QString& label = QString());

// A text longer than its column: "The remark is too long (at most 550
// characters, 560 given)." (what: "remark").
QString describeTooLong(const QString& what, int limit, int given);

// Runs a save (an Execute, a Post); a refusal leaves it as a DataError in words.
template <class F>
void describedSave(const QString& table, const QString& keyText, F&& save)
{
    try {
        save();
    } catch (const ConversionError&) {
        throw;
    } catch (const DataError& e) {
        throw DataError(describeDbError(table, keyText, e.text));
    }
}
