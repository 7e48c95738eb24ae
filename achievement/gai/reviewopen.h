#pragma once
// How the GAI form and the QN ledger sheet open the GAI review forms, by
// class name: the day's remarks (view or entry) and the report-only forms of
// the next-day plan, the factory style sheet and the English daily report.
// Until a form registers, its opener says it is not built yet and runs nothing.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>

class DataSource;
class TForm;

// The remarks view (Tfrmganote) of the caller's current ledger row: header
// texts and memo bound to `source`, the memo on MARKS_SP (mode "SPE") or MARKS;
// `caller` "ACHI" (GAI form) or "ZKTD" (ledger sheet).
TForm* OpenGaiRemarks(const QString& caller, const QString& mode, DataSource* source);
// The remarks entry (Tfrmgai_notepad_chn) of a QN day: the day's remark rows
// made first by the scheme's procedure.
TForm* OpenGaiRemarksEntry(const QString& caller, const QString& mode, const QString& line, int seq, const QDate& day);

// The next-day plan of a run, printed by Tfrmnextday (never shown).
struct NextDayPlan {
    QString plant;
    QString shops;
    QString day;     // as printed
    QString title;
    QDateTime runStamp;
};
bool PrintNextDayPlan(const NextDayPlan& plan);
// Whether Tfrmnextday is built; says it is not built yet otherwise. Asked
// before the plan's server work.
bool NextDayPlanBuilt();

// The factory style sheet of a run, printed by Tfrmfstyleimg: `date` for one
// day, else `range` ("Date Range From : ...").
struct FactoryStyleSheet {
    QDateTime runStamp;
    QString plant;
    QString date;
    QString range;
};
bool PrintFactoryStyleSheet(const FactoryStyleSheet& sheet);
// Whether Tfrmfstyleimg is built; says it is not built yet otherwise.
bool FactoryStyleSheetBuilt();

// The English daily report (Tfrmachieving_en): its labels set, then its main
// and supplement sheets printed.
bool PrintEnglishDailyReport(const QHash<QString, QString>& labels);
// Whether Tfrmachieving_en is built; says it is not built yet otherwise.
bool EnglishDailyReportBuilt();

// The operations' notepad (Tfrmwnote) of a workshop's day in a scheme (spe
// "SPE" or empty): `prepare` runs once the form is known to be built (it makes
// the day's remark row), then the notepad opens on the day's remarks.
TForm* OpenOperationsNotepad(const QDate& day, const QString& shop, const QString& spe,
                             const std::function<void()>& prepare = {});
// The GAI PDF files (Tfrmpdfgai), plant SL, today to today.
TForm* OpenGaiPdfFiles();
// The GAI periodic summary analysis (Tfrmgaisummary).
TForm* OpenGaiPeriodicSummary();
// Line efficiency by QN (Tfrmqneff) of a QN.
TForm* OpenLineEffByQn(const QString& line, int seq);
