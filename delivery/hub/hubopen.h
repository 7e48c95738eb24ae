#pragma once
// The notice form's "Preview": opens the report hub set up for the notice the
// notice form it was handed shows.
#include "app/delivery/noticecontext.h"

void OpenKestoReports(NoticeContext& notice);

// The plan's stage from the report hub's stage boxes: 1 preliminary, 2 final,
// 0 neither (or the hub closed).
int KestoReportsPlanStage();
