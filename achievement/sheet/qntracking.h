#pragma once
// The QN's transit tracking text of the ledger sheet: the first and last dated
// state events of flow 1 (Picked, T1) and flow 2 (Sewn, T2) under the QN's
// flag code, recorded on the server under one stamp and read back in date order.
#include <QDateTime>
#include <QString>

class ClientDataSet;

// The state codes of a flag code: picked, T1, sewn, T2 (empty when none).
struct TrackingCodes {
    QString picked, t1, sewn, t2;
};
TrackingCodes TrackingCodesOf(const QString& flag4);

// Records the QN's events under `stamp` and returns the box text (CR LF lines).
QString QnTrackingText(ClientDataSet& q, const QString& line, int seq, const QDateTime& stamp);
