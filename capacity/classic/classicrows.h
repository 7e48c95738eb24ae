#pragma once
// Rows of the classic capacity module: the write descriptions of its tables,
// the two-step save of a posted grid row with its highest-plus-one keys, the
// enquiry numbers, the months of the pick lists and the defaults of an empty
// capacity row.
#include "platform/data/sqltext.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class ClientDataSet;
class WriteDescription;

namespace classic {

const WriteDescription& plantCapWrite();   // tmp_tplantcap
const WriteDescription& custPlanWrite();   // cust_plan
const WriteDescription& enquiryWrite();    // tbl_custenq1
const WriteDescription& enquiryLineWrite();  // tbl_custenq2

// A key taken as the highest plus one: its field and the text that reads the highest.
struct NewKey {
    const char* field;
    SqlText maxText;
    QVariantList args = {};
};

// The highest value of the first column of `maxText` plus one (1 when null).
int nextKey(ClientDataSet& q, const SqlText& maxText, const QVariantList& args = {});

// The save of a posted row of `data`: the change log is handed to the
// provider; only when it reports failures is the row written by `d` (looked
// up, then inserted or updated through `scratch`). A new row whose keys were
// taken meanwhile takes the next free ones once and is inserted again; a
// second clash is refused with a message. True when the row is on the server.
// A row that was not new is looked up and written (or only updated when
// `updateOnly`: a row made elsewhere).
bool saveRow(const WriteDescription& d, ClientDataSet& data, bool wasInsert, const std::vector<NewKey>& keys,
             ClientDataSet& scratch, bool updateOnly = false);

// "yyyy-mm" of a date.
QString monthText(const QDate& d);
// Every month from 2006-08 to December of the year after today's.
QStringList monthList();
// Empty fields of the current record set to their defaults (text columns
// empty, number columns null), as the explicit writes of the saves do.
struct Default {
    const char* field;
    QVariant value;
};
void fillDefaults(ClientDataSet& ds, const std::vector<Default>& defaults);

// The enquiry number after `highest`: seven digits with leading zeros.
// A non-numeric highest number raises the conversion error.
QString nextEnquiryNo(const QVariant& highest);

} // namespace classic
