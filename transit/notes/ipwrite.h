#pragma once
// How a size line of the stage quantity notes (tbl_lwo_ip) is written: its
// twenty entries, their total and its complete flag, an empty value as 0,
// keyed by QN, size line and note type, under the row version upd_no. The entry dates are written QN-wide
// by Save; the size line's quantities belong to the server.
#include "platform/data/writedescription.h"

#include <QStringList>

const WriteDescription& LwoIpWrite();
QStringList LwoIpNotSaved();
