/*
 * Opens the per-QN loss form for the current row of a ledger sheet, provided the sheet's lbl850
 * reads "SPE" and its Query1 has rows.
 */
#include "achievement/dialogs/lossopen.h"

#include "achievement/dialogs/Tfrmttlcsh.h"
#include "platform/data/clientdataset.h"

#include <QLabel>

Tfrmttlcsh* OpenQnLossSections(TForm& sheet)
{
    if (Member<QLabel>(sheet, QStringLiteral("lbl850")).text() != QLatin1String("SPE")) return nullptr;
    ClientDataSet& led = Member<ClientDataSet>(sheet, QStringLiteral("Query1"));
    if (!led.Active() || led.IsEmpty()) return nullptr;
    // Works on a copy of the row's values; the QN text becomes "j2_job - rwo - fccs".
    const QVariantMap row = RowOf(led);
    auto t = [&row](const char* n) { return row.value(QString::fromLatin1(n)).toString(); };
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmttlcsh>(QStringLiteral("Tfrmttlcsh"), o, [&](Tfrmttlcsh& f) {
        f.openFor(t("pline"), row.value(QStringLiteral("seq")).toInt(), row.value(QStringLiteral("dt1")).toDate(),
                  t("j2_job") + QStringLiteral(" - ") + t("rwo") + QStringLiteral(" - ") + t("fccs"), t("j_no"), &sheet);
    });
}
