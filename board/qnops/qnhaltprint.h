#pragma once
// The print of a QN's halt note: the QN's key and quantity, the instruction
// and the reason, previewed maximised at 100 %.
#include <QString>
#include <QVariantMap>

namespace QnHaltPrint {
void preview(const QVariantMap& qn, const QString& instruction, const QString& reason);
}
