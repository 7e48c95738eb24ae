#pragma once
// The pick lists of the analysis forms, refilled from a statement.
#include <QString>
#include <QVariantList>

class ClientDataSet;
class QComboBox;

// Clears the list and fills it with the first column of `sql`, pumping
// events after each row; the box keeps the text it shows.
void RefillPickList(QComboBox* box, ClientDataSet& q, const QString& sql, const QVariantList& args = {});
