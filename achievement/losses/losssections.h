#pragma once
// The loss sections of a line day, shared by the per-QN and the per-line-day
// loss forms: the reason texts, the recalculations that run on every change
// of a section value, the capacity loss rate and the saves of a QN row
// (qn_calendar), a line day (week52) and an F line's day total (tbl_linezjs).
//
//   LossSections::recalcQnRow(*Query1);             // lsect, cur_td, ttl, flag of the QN row
//   LossSections::recalcLineDay(*week52, pline, dt1);
//   LossSections::saveQnRow(*Query1);               // then sp_qnupdateweek52_new
//
// Empty section values count as 0. Saves are bound; a failed save shows
// "Can not save!" and writes nothing.
#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class ClientDataSet;
class WriteDescription;

namespace LossSections {

// "2a(1.5),2g(0.5)": each code whose value is above 0, its value as "0.0".
QString reasonText(const std::vector<std::pair<QString, QVariant>>& codes);

// Full recalculation of the current qn_calendar row (the per-QN form): reads
// the line day's portions from week52 and sets lsect, cur_td, ttl and flag.
void recalcQnRow(ClientDataSet& qnRow);
// Subtotal of the current qn_calendar row (the per-line-day form): lsect.
void recalcQnSubtotal(ClientDataSet& qnRow);
// Recalculation of the current week52 row from its entered line codes and the
// stored QN-code figures of line day (pline, dt1): cur_khe, cur_td, ttl, dcu.
void recalcLineDay(ClientDataSet& day, const QString& pline, const QDate& dt1);
// "12.50%": 100 - ttl x 100 / def_tg; "0.00%" without on-duty sections; an
// empty ttl counts as no actual sections (100.00%).
QString capacityLossRate(const QVariant& defTg, const QVariant& ttl);

const WriteDescription& qnCalendarWrite();
const WriteDescription& lineDayWrite();
const WriteDescription& lineTotalWrite();

// Saves of the posted current rows; false when refused ("Can not save!").
bool saveQnRow(ClientDataSet& qnRow);
bool saveLineDay(ClientDataSet& day);
// The total sections of an F line's day: the day's row replaced, then the
// line-section update (sp_updline_csect) in the same unit of work.
bool saveLineTotal(const QString& pline, const QDate& date1, double zjs, const QString& user);

} // namespace LossSections
