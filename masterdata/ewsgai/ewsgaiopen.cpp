/*
 * Opens the weekly GAI form and its detail form by their registered names, so callers need not
 * include the form classes.
 */
#include "masterdata/ewsgai/ewsgaiopen.h"
#include "platform/ui/awaitedforms.h"

#include "masterdata/ewsgai/TfrmEWsGAI.h"
#include "masterdata/ewsgai/ewsgai_sql.h"
#include "platform/data/clientdataset.h"

TForm* OpenEwsGai() { return OpenRegistered<TfrmEWsGAI>(QStringLiteral("TfrmEWsGAI")); }

TForm* OpenEwsGaiDetail(const QDateTime& tm, const QString& ws)
{
    // Callers must expect nullptr here, as no form is opened then.
    if (!AwaitedForms::built(QStringLiteral("TfrmEWSGAI_Detail"))) return nullptr;
    return FormRegistry::open(QStringLiteral("TfrmEWSGAI_Detail"), [&](TForm& f) {
        Member<ClientDataSet>(f, QStringLiteral("Query1")).OpenWith(ewsgai_sql::sql("detail"), {tm, ws});
    });
}
