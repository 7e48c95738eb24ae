#pragma once
// The notice form's "Preview": opens the report hub set up for the notice the
// notice form it was handed shows.
#include "app/delivery/noticecontext.h"

void OpenKestoReports(NoticeContext& notice);
