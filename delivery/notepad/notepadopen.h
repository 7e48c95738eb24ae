#pragma once
// The notice form's "Notepad": opens the notepad on the notice it was handed
// when a notice is loaded.
#include "app/delivery/noticecontext.h"

void OpenKestoNotepad(NoticeContext& notice);
