#pragma once
// Season codes of the order summaries, decoded by the database's own rule
// (f_season_new, f_season_dsc, sp_season_codes), so client and procedures agree.
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QWidget;

namespace ordsum {
// The customer codes of the order-summary forms, in list order.
const QStringList& customerCodes();
// "ALL", "SL", "KB", "FJ": the plants of the generators and the overall summary.
const QStringList& plantCodes();

// The codes of the ten year digits ending with next year's, oldest first:
// 40 season codes, or 120 month codes ("8a" … "7l").
QStringList seasonCodes(bool months = false);
// "2027-72" for "72"; empty for a code that does not start with a digit.
QString seasonLong(const QString& code);
// "Summer 2027" for "72", "Jan 2018" for "8a"; empty when the code names neither.
QString seasonName(const QString& code);
// A season box takes another list; the text typed or chosen stays.
void setSeasonList(QComboBox& box, const QStringList& codes);
// Runs `change` on the form when the user changes the box's text, picking an
// item or typing; a text set by code, or the box confirming its text when it
// is left, runs nothing.
void onUserChange(QComboBox* box, QWidget* form, const std::function<void()>& change);
} // namespace ordsum
