#pragma once
// The maker's GAI summary procedures cannot read the scheduling database:
// before each run the client replaces the maker copy of the live 850 ledger
// rows (sections above 0, workshop SC1 left out) of the run's plants and
// dates, in one maker transaction. A site whose maker link is a real SQL
// Server keeps its own procedures and gets no copy.
#include <QDate>
#include <QString>

class AdoConnection;

// `plant` a plant or plant group text ("CN", "GX", "GD" expanded; empty: all).
// Throws DataError when the copy fails (nothing is replaced then).
void ReplaceMakerGaiCopy(const QString& plant, const QDate& from, const QDate& to, AdoConnection* conn = nullptr);
