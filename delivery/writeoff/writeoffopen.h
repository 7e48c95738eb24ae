#pragma once
// How other forms open the write-off form of a notice: its mode ("SAMPLE",
// "DELAY", "WRITEOFF") set and its rows loaded. False when it did not open.
// The form keeps `notice` as its notice.
#include "app/delivery/noticecontext.h"

#include <QString>

bool OpenWriteOff(NoticeContext& notice, const QString& mode);
