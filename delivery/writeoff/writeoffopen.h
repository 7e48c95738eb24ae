#pragma once
// How other forms open the write-off form of a notice: its label set to the
// mode ("SAMPLE", ...) and its rows loaded. Until the write-off form is built
// the opener says so and returns false.
#include <QString>

bool OpenWriteOff(int seq, const QString& mode);
