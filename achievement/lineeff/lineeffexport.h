#pragma once
// The export of Line's Time Eff%: the period's ledger days with output, one
// spreadsheet row each from row 5, columns A to BO under a heading of four rows.
#include <QString>

class ClientDataSet;

// Writes the rows of `rows` (the export read, open) to an .xlsx file; false
// with the error when the file cannot be written.
bool WriteLineEffWorkbook(ClientDataSet& rows, const QString& path, QString* error);
