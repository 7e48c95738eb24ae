#pragma once
// The day's RFID records of factory SL's ending-operation workstations: read
// from the maker's procedure, cut into tbl_cap_spwf01 and totalled per worker
// and order by SP_CAP_SPWF, all in one unit of work.
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>

class AdoQuery;
class ClientDataSet;

namespace SpwfImport {

// A past day already totalled is not imported again; today and later always.
bool needed(ClientDataSet& q, const QDate& day, const QDate& today);

// The row of tbl_cap_spwf01 made of one RFID row (its source columns by
// lower-case name): team, worker, name and operation cut to their widths,
// WO / RWO / QN suffix cut out of sp_ord_no. Empty qty, sj, sah stay null.
QVariantMap rowOf(const QVariantMap& source);

// Deletes the day's SL records, inserts the source's rows and totals them;
// on any failure nothing of it stays (DataError thrown). Returns the rows read.
int run(AdoQuery& src, ClientDataSet& q, const QDate& day, const std::function<void()>& tick = {});

} // namespace SpwfImport
