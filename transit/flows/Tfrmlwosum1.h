#pragma once
// The QN transit summary of "RAZI" projects: a report holder, never shown.
// The QN summary's "Summary" loads Query1 with the QN's size lines, sets the
// header and key-date labels and prints ppReport1. The stage periods and the
// ledger notes are read once per print, under one stamp, before the layout.
#include "platform/ui/forms.h"

class ClientDataSet;
class Report;

class Tfrmlwosum1 : public TForm {
public:
    explicit Tfrmlwosum1(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;   // the size lines
    ClientDataSet* Query2 = nullptr;
    ClientDataSet* Query3 = nullptr;   // period, completion and note reads
    ClientDataSet* Query4 = nullptr;   // the customer's default cycle (the opener's)
    Report* ppReport1 = nullptr;
    int periodRuns = 0;                // procedure calls of the last print

private:
    void prepare();   // ppReport1BeforePrint
};

extern FormVar<Tfrmlwosum1> frmlwosum1;
