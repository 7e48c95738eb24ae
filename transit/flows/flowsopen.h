#pragma once
// How other families open the transit flow forms: typed openers, also for
// forms not built yet (they say "not built yet" until they register).
#include "app/board/qnref.h"

#include <QString>
#include <QVariantMap>

#include <optional>

class TForm;
class Tfrmlwosum1;
struct QnIdentity;

// SKU Exchange of the QN with the sibling QNs of its RWO colour (r51 by the
// form's registration). `row` holds the QN's j_no, j2_job, acol and rwo.
TForm* OpenSkuExchange(const QnRef& qn, const QVariantMap& row);

// The transit flow summary ("交收流程摘要") of a project, WO and RWO, and of a
// colour when one is given (else the colour box keeps its text), shown.
struct TransitSummaryKeys {
    QString project;
    QString wo;
    QString rwo;
    std::optional<QString> colour;
};
TForm* OpenTransitSummary(const TransitSummaryKeys& keys);

// The transit summary of a "RAZI" project's QN: its size lines loaded and the
// header and key-date labels set from `id`, not shown; the caller prints
// ppReport1. nullptr when not built.
Tfrmlwosum1* OpenRaziTransitSummary(const QString& line, int seq, const QnIdentity& id);
