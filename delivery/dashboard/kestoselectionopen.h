#pragma once
// The notice form's lookup button: the selection in the notice form's mode,
// its logistics-cost and dead-stock buttons shown by the user's right; OK
// shows the chosen notice in the notice form it was handed.
#include "app/delivery/noticecontext.h"

void OpenKestoSelection(NoticeContext& notice);
