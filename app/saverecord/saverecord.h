#pragma once
// saverecord: writes the current row of an edited client dataset to the table
// its CommandText names. The row is looked up by up to six key positions
// (counted from 0 in the field list, -1 for an empty slot): a row the keys do
// not find is inserted with a parameterised statement, an existing row is
// updated with a statement sent through UpdateTalvex ("Can not save!" on 0).
// Every text value and key of the update is quoted by QuotedStr.
#include <QString>

class ClientDataSet;
class IQuorinService;

// Uses the session's scratch dataset (the main window's ClientDataSet) and the
// session's service when the main window is open, otherwise its own on the dataset's connection.
void saverecord(ClientDataSet* DataSet, int k1, int k2, int k3, int k4, int k5, int k6);

// The same on the given scratch dataset and service.
void saverecord(ClientDataSet* DataSet, int k1, int k2, int k3, int k4, int k5, int k6,
                ClientDataSet& scratch, IQuorinService& service);

// The table part of a dataset's CommandText: the text after the first "from "
// up to the first "where" (its blank included), or the whole rest.
QString saverecordTableName(const QString& commandText);
