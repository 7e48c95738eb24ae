#pragma once
// How other families open the transit flow forms: typed openers, also for
// forms not built yet (they say "not built yet" until they register).
#include "app/board/qnref.h"

#include <QVariantMap>

class TForm;

// SKU Exchange of the QN with the sibling QNs of its RWO colour (r51 by the
// form's registration). `row` holds the QN's j_no, j2_job, acol and rwo.
TForm* OpenSkuExchange(const QnRef& qn, const QVariantMap& row);
