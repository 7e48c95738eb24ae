#pragma once
// The maker database cannot read the scheduling one: before a maker procedure
// reads shipping advices, the client replaces the maker's copies of those
// advices (header and lines) with the current scheduling rows, in one maker
// transaction. A site whose maker link is a real SQL Server keeps its own
// procedures and gets no copy.
#include <QList>
#include <QString>
#include <utility>

class AdoConnection;

// Each advice as (plant, number). Throws DataError when the copy fails (nothing is replaced then).
void ReplaceMakerAdviceCopies(const QList<std::pair<QString, QString>>& advices, AdoConnection* conn = nullptr);
