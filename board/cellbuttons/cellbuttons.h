#pragma once
// The board's cell buttons: the dynamic-process dialogs of the workshop flag
// cells and the views of the QN (summary, ledger, samples, images, start
// date, pick lists), each on the board's current QN.
#include <QDate>
#include <QString>
#include <QVariant>

class ClientDataSet;
class Tworksheet1;

// Connects the cell buttons of the board's grid.
void WireCellButtons(Tworksheet1& board);

// What the AL buttons set in the workshop dialog for a QN with AL code flag3.
struct AlPreset {
    enum Radio { None, Active, ReActive, Complete };
    enum Halt { KeepHalt, ClearHalt, SelectHalt };
    QDate date;          // invalid: the date edit keeps its value
    QVariant section;    // null: the section edit keeps its value
    Radio radio = None;
    Halt halt = KeepHalt;
};
AlPreset AlDialogPreset(ClientDataSet& ds, const QVariant& flag3, const QString& line, int seq);

// What the E, P/F and B buttons set in the sewing-flow dialog: phase "e",
// "pf" or "b", the workshop's start and finish flags of the row.
struct SewFlowPreset {
    bool clear = false;   // null start flag: no date, section 0, no radio
    QDate date;
    QVariant section;
    int radio = 0;        // 0 none, 1 "Sewing Start ", 2 "Sewing Finished"
};
SewFlowPreset SewFlowDialogPreset(ClientDataSet& ds, const QString& phase, const QVariant& startFlag,
                                  const QVariant& finishFlag, const QString& line, int seq);

