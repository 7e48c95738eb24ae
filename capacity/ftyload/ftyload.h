#pragma once
// Factory loading: the output capacity of a line week, the write descriptions
// of the loading and SO-date rows, and the family's registration.
#include <QVariant>

class WriteDescription;
class ClientDataSet;

namespace ftyload {
// sect x wf x adpt x plst x peff / 2,000,000 / psah, rounded half to even;
// 0 when psah is not above 0. Nulls: adpt, sect, wf, psah 0; plst, peff 100.
qint64 outputCapacity(const QVariant& sect, const QVariant& wf, const QVariant& adpt, const QVariant& psah,
                      const QVariant& plst, const QVariant& peff);
// The row's capacity into pcap and the product column of its flag6 (all
// four 0 when psah is not above 0).
void applyCapacity(ClientDataSet& ds);

const WriteDescription& loadingWrite();
const WriteDescription& soDatesWrite();
}

// Forms, write descriptions and texts of factory loading, GSD, SO split and SO dates.
void registerFtyLoadingForms();
