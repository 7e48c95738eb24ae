#pragma once
// The report forms the hub prints through, by class name: each report runs its
// server procedures under the action's run stamp, sets the form's datasets and
// header labels and prints its ppReport1. Forms of other families are reached
// through the form registry; until one registers it is "not built yet".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

class NoticeContext;

namespace kestoreports {

inline constexpr const char* kPlanByWo = "Tfrmkestorpt10";
inline constexpr const char* kPlanByRwo = "Tfrmkestorpt8";
inline constexpr const char* kManifestByWo = "Tfrmkestorpt4_new";
inline constexpr const char* kManifestByRwo = "Tfrmkestoactd1";
inline constexpr const char* kTransitFlow = "Tfrmkesto_transitflowdetails";
inline constexpr const char* kVendorBooking = "Tfrmkestorpt11";
inline constexpr const char* kDispatchPlan = "Tfrmkestorpt7";

// The notice the notice form shows, as the hub reads it at each action.
struct NoticeRow {
    int seq = 0;
    QString kesto, plant, status, plantBox;
    QDate exfty, actdt;
    QTime acttm;
    int wk = 0;
    // The notice form it was read from; the report forms are handed it.
    NoticeContext* context = nullptr;
};
// Ends the action silently when no notice is open.
NoticeRow currentNotice(NoticeContext* notice);

// True when the form is registered; otherwise the user is told it is not built yet.
bool reportFormBuilt(const QString& id);
// The manifest box as a whole number; otherwise "Manifest # must be a whole
// number." and the action ends before any server call.
int manifestNumber(const QString& text);

void printPlanByWo(const NoticeRow& n, const QDateTime& tm, bool apply);
void printPlanByRwo(const NoticeRow& n, const QDateTime& tm, bool apply);
void printManifestByWo(const NoticeRow& n, const QDateTime& tm, const QString& manifest, const QString& title);
// False when the manifest has no rows: nothing is printed.
bool printManifestByRwo(const NoticeRow& n, const QDateTime& tm, const QString& manifest, bool acted,
                        const QString& title, bool rwoDependent);
void printTransitFlow(const NoticeRow& n, const QDateTime& tm, int seq1);
void printVendorBooking(const NoticeRow& n);
void printDispatchPlan(const NoticeRow& n, const QDateTime& tm);
void printPreliminaryDispatchPlan(const NoticeRow& n);
void printInspectionBooking(const NoticeRow& n);

// Closing the hub: the report forms it made are freed, so the next opening
// makes them afresh.
void forgetReportForms();

} // namespace kestoreports
