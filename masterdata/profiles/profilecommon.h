#pragma once
// Shared parts of the factory and workshop profile forms: the staff balance,
// the record buttons and the one / all prints.
#include "masterdata/common/mdcommon_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"

#include <QString>
#include <QStringList>
#include <span>

class QAbstractButton;
class QWidget;
class Report;

namespace mdp {

// Sum of the current staff fields less the stationed ones (missing fields count 0).
double staffBalance(ClientDataSet& q, std::span<const char* const> stationed, std::span<const char* const> current);

// Posted edits are written back only for a user holding r1 ("Line Profile");
// for others they stay in the form's rows, for the prints.
bool writesBack();

// First / Prior / Next / Last move through `q`; Post ends its edit.
void connectRecordButtons(QWidget* form, ClientDataSet* q, QAbstractButton* first, QAbstractButton* prior,
                          QAbstractButton* next, QAbstractButton* last, QAbstractButton* post);

// Reads into `one` the row of `table` whose `key` is that of the current row
// of `q`; returns the print's sub-title "- <key>".
// A table and key the profile print is prepared with (mdcommon_sql's profileOne); another does not compile.
struct ProfileOne {
    consteval ProfileOne(const char* table, const char* key) : table(table), key(key)
    {
        if (!mdcommon_sql::sql("profileOne").takes({table, key}))
            throw "a table and key profileOne is not prepared with: add them to its fillings";
    }
    std::string_view table, key;
};
QString openOne(ClientDataSet& q, ClientDataSet& one, ProfileOne which);

// The profile print (Letter, portrait) on `source`; when it is made, its
// header: the caption, the sub-title "title001" at `titleLeft`, "Printed on"
// and "Page".
Report* profileReport(QObject* owner, DataSource* source, const QString& caption, double captionWidth,
                      double titleLeft, bool& fresh);

// Sets the report's sub-title, remembers the file and prints.
void printProfile(Report* r, const QString& title, QString& lastFile, const QString& pdfFile);

// The profile form's datasets and sources; every DBEdit shows the field of its name.
template <class Form>
void setUpProfileForm(Form& f)
{
    f.Query1 = new ClientDataSet(&f, QStringLiteral("Query1"));
    f.Query4 = new ClientDataSet(&f, QStringLiteral("Query4"));
    f.Query5 = new ClientDataSet(&f, QStringLiteral("Query5"));
    f.DataSource1 = new DataSource(&f, QStringLiteral("DataSource1"));
    f.DataSource2 = new DataSource(&f, QStringLiteral("DataSource2"));
    f.DataSource1->setDataSet(f.Query1);
    f.DataSource2->setDataSet(f.Query4);
    for (DBEdit* e : f.template findChildren<DBEdit*>()) {
        e->setCharCase(CharCase::Normal);
        e->setDataSource(f.DataSource1);
        e->setDataField(e->objectName());
    }
}

// The "One ..." print of a profile form: the current row only.
template <class Form>
void printOneProfile(Form& f, ProfileOne which)
{
    if (!f.Query1->Active())
        return;
    f.title001 = openOne(*f.Query1, *f.Query4, which);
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
