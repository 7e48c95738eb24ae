#pragma once
// The notice form's CWO and colour-code buttons: the current RWO line's
// customer references, on the notice the form was handed.
#include "app/delivery/noticecontext.h"

void OpenCustomerReferences(NoticeContext& notice);
