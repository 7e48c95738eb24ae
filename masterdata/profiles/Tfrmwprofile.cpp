/*
 * Runs the workshop profile form, the counterpart of the factory one without its learning figures.
 * Query1 holds the workshops; opening it attaches change handlers that recalculate wf28 from the
 * stationed and current staff counts. A post passes the row on to Query5 if the user may write.
 * The prints use Query1 for all workshops or Query4 for a single one.
 */
#include "masterdata/profiles/Tfrmwprofile.h"
#include "ui_Tfrmwprofile.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/profiles/profilecommon.h"
#include "masterdata/profiles/profilewrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/connect.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

FormVar<Tfrmwprofile> frmwprofile;

Tfrmwprofile::Tfrmwprofile(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmwprofile)
{
    ui->setupUi(this);
    mdp::setUpProfileForm(*this);
    // Sorting by plant and then workshop keeps the rows of a plant together. The report starts a
    // new page whenever the plant changes, so unsorted rows would scatter one plant over several
    // pages.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;tshop"));
    Query1->setIndexName(QStringLiteral("idx1"));
    Query4->setIndexFieldNames(QStringLiteral("tplant;tshop"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    mdp::connectRecordButtons(this, Query1, ui->First, ui->Prior, ui->Next, ui->Last, ui->PostBtn);
    connectClicks(this, {
        {ui->SpeedButton1, &Tfrmwprofile::SpeedButton1Click},
        {ui->SpeedButton2, &Tfrmwprofile::SpeedButton2Click}
    });
    connect(ui->SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
}

Tfrmwprofile::~Tfrmwprofile() { delete ui; }

// Both lists lead to the same handler, since the balance depends on either side. A column missing
// from the query is passed over.
void Tfrmwprofile::Query1AfterOpen()
{
    for (const char* n : mdp::workshopStationed)
        if (Field* f = Query1->FindField(QLatin1String(n)))
            f->OnChange = [this](Field&) { Query1WF12Change(); };
    for (const char* n : mdp::workshopCurrent)
        if (Field* f = Query1->FindField(QLatin1String(n)))
            f->OnChange = [this](Field&) { Query1WF12Change(); };
}

// Adds up both lists afresh instead of applying the difference, so the order of edits does not
// matter. wf28 is positive when there are more current staff than stationed.
void Tfrmwprofile::Query1WF12Change()
{
    Query1->FieldByName(QStringLiteral("wf28"))->setAsFloat(mdp::staffBalance(*Query1, mdp::workshopStationed, mdp::workshopCurrent));
}

// A posted edit goes to tblwks for a user holding r1; otherwise it stays in the form.
void Tfrmwprofile::Query1AfterPost()
{
    if (mdp::writesBack())
        md::updateRow(mdp::workshopFiguresWrite(), Query1, Query5);
}

void Tfrmwprofile::SpeedButton1Click() { mdp::printOneProfile(*this, {"tblwks", "tshop"}); }

void Tfrmwprofile::SpeedButton2Click() { mdp::printAllProfiles(*this); }

void Tfrmwprofile::SpeedButton3Click() { Close(); }

void Tfrmwprofile::FormClose(CloseAction& action) { action = CloseAction::Free; }
