#pragma once
// The printed legend of one flag: its codes in list order under a title, the
// operation and subtitle lines, and the remark closing the sheet.
#include <QString>

class ClientDataSet;

struct FlagLegend {
    QString title;
    QString operation;
    QString subtitle;
    QString memo;
};

// Prints the rows of `list` (fseq, fcode, fmarks, fmarks1) to the screen preview.
void PrintFlagSheet(ClientDataSet& list, const FlagLegend& sheet);
