#pragma once
// How other forms open the write-off form of a notice: its mode ("SAMPLE",
// "DELAY", "WRITEOFF") set and its rows loaded. False when it did not open.
#include <QString>

bool OpenWriteOff(int seq, const QString& mode);
