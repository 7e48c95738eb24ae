#pragma once
// Shared parts of the factory and workshop profile forms: the staff balance,
// the save of a posted row, the record buttons and the one / all prints.
#include <QString>
#include <QStringList>
#include <span>

class ClientDataSet;
class DataSource;
class QAbstractButton;
class QWidget;
class Report;

namespace mdp {

// Sum of the current staff fields less the stationed ones (missing fields count 0).
double staffBalance(ClientDataSet& q, std::span<const char* const> stationed, std::span<const char* const> current);

// Writes the posted row's `cols` (null stays null) to `table` where the
// `keys` hold the row's key texts, through `exec` with bound parameters.
void saveFigures(ClientDataSet& q, ClientDataSet& exec, const QString& table, const QStringList& cols,
                 const QStringList& keys);

// First / Prior / Next / Last move through `q`; Post ends its edit.
void connectRecordButtons(QWidget* form, ClientDataSet* q, QAbstractButton* first, QAbstractButton* prior,
                          QAbstractButton* next, QAbstractButton* last, QAbstractButton* post);

// Reads into `one` the row of `table` whose `key` is that of the current row
// of `q`; returns the print's sub-title "- <key>".
QString openOne(ClientDataSet& q, ClientDataSet& one, const QString& table, const QString& key);

// Sets the report's sub-title, remembers the file and prints.
void printProfile(Report* r, const QString& title, QString& lastFile, const QString& pdfFile);

// The "One ..." print of a profile form: the current row only.
template <class Form>
void printOneProfile(Form& f, const QString& table, const QString& key)
{
    if (!f.Query1->Active())
        return;
    f.title001 = openOne(*f.Query1, *f.Query4, table, key);
    f.pipeline = f.DataSource2;
    f.printReport(f.printToFile);
}

// The "All ..." print of a profile form: every row of the list.
template <class Form>
void printAllProfiles(Form& f)
{
    if (!f.Query1->Active())
        return;
    f.pipeline = f.DataSource1;
    f.title001.clear();
    f.printReport(f.printToFile);
}

} // namespace mdp
