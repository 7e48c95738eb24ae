/*
 * Opens the two set-up forms by their registered names, either shown or for a print run. The print
 * openers run the form's own Preview handler by its name as text, so renaming a handler must be
 * followed here.
 */
#include "transit/setup/setupopen.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "transit/setup/Tfrmaqlflow.h"
#include "transit/setup/Tfrmglossary.h"
#include "transit/setup/setup_sql.h"

Tfrmaqlflow* OpenAqlFlowSetup()
{
    return OpenRegistered<Tfrmaqlflow>(QStringLiteral("Tfrmaqlflow"));
}

TForm* OpenGlossary()
{
    return OpenRegistered<Tfrmglossary>(QStringLiteral("Tfrmglossary"), [](Tfrmglossary& f) { f.load(); });
}

TForm* PrintGlossary()
{
    return OpenForPrintRun(QStringLiteral("Tfrmglossary"), QStringLiteral("Glossary"), false,
                           [](TForm& f) { RunHandler(f, QStringLiteral("BitBtn4Click")); });
}

TForm* PrintAqlFlows()
{
    return OpenForPrintRun(QStringLiteral("Tfrmaqlflow"), QStringLiteral("AQL Flow Setup"), false, [](TForm& f) {
        ClientDataSet& q = Member<ClientDataSet>(f, QStringLiteral("Query1"));
        // aqlRows takes no parameters, so those of an earlier query are cleared before it is
        // opened.
        q.Close();
        q.params().Clear();
        q.OpenWith(setup_sql::sql("aqlRows"));
        RunHandler(f, QStringLiteral("BitBtn2Click"));
    });
}
