#pragma once
// The WO, RWO and QN reports of the board's current QN, made by the maker's
// platform host program: the J2_JOB, CWO_N and FCCS cell buttons and their
// twins "WO", "Cop WO", "Line WO" on the popup pm1.
//
// merovan.ini [platform]: program (empty: not set up), user, password (the
// new-user default password), wo_module, wo_class (WO and RWO reports),
// qn_module, qn_class, backend, wo_job, rwo_job, qn_job. The host's folder is
// line 1 of quorinplatformpath.ini; a relative program is found there.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class ClientDataSet;
class Tworksheet1;

enum class PlatformReport { Wo, Rwo, Qn };

// The columns of a board row a report reads.
struct PlatformQn {
    QString tplant, pline, j2_job, acol, rwo, fccs;
    QVariant flag3;
    QDate cfksrq;   // invalid: none
};

// The host's six arguments for a report of qn as of today; empty when a QN
// report's start lies more than 60 days after today.
QStringList PlatformArguments(PlatformReport report, const PlatformQn& qn, const QDate& today);

// Starts the report of qn (the QN report first tidies tblshedule_ws through
// exec). Without a program set up it says so and does nothing.
void LaunchPlatformReport(PlatformReport report, const PlatformQn& qn, ClientDataSet& exec);

// Starts the report of the board's current QN. Without a program set up it
// says so and does nothing; the QN report first tidies tblshedule_ws.
void LaunchPlatformReport(Tworksheet1& board, PlatformReport report);

// Connects the three cell buttons, the popup pm1 and its button BitBtn12.
void WireLaunchButtons(Tworksheet1& board);
