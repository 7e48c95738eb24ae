/*
 * Runs the factory profile form: it shows the plant rows of Query1, keeps their calculated figures
 * up to date and starts the prints. Opening Query1 attaches change handlers to its fields, so an
 * edit of a staff count refreshes wf29 and an edit of a learning figure refreshes le. Posting the
 * row then writes it through Query5 if the user has the right. The print buttons go through the
 * shared mdp templates, which choose the rows and call printReport() back.
 */
#include "masterdata/profiles/Tfrmfprofile.h"
#include "ui_Tfrmfprofile.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/profiles/profilecommon.h"
#include "masterdata/profiles/profilewrites.h"
#include "masterdata/plc/plcopen.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/connect.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

FormVar<Tfrmfprofile> frmfprofile;

Tfrmfprofile::Tfrmfprofile(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmfprofile)
{
    ui->setupUi(this);
    // Has to follow setupUi, because it binds the DBEdit children that setupUi makes, and has to
    // precede the lines below, because it creates Query1.
    mdp::setUpProfileForm(*this);
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    mdp::connectRecordButtons(this, Query1, ui->First, ui->Prior, ui->Next, ui->Last, ui->PostBtn);
    connectClicks(this, {
        {ui->SpeedButton1, &Tfrmfprofile::SpeedButton1Click},
        {ui->SpeedButton2, &Tfrmfprofile::SpeedButton2Click},
        {ui->SpeedButton3, &Tfrmfprofile::SpeedButton3Click}
    });
    connect(ui->SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
}

Tfrmfprofile::~Tfrmfprofile() { delete ui; }

// Runs after each open of Query1. The handlers are assigned, not added, so reopening does not
// stack them, and columns the query lacks are skipped.
void Tfrmfprofile::Query1AfterOpen()
{
    for (int i = 1; i <= 8; ++i)
        if (Field* f = Query1->FindField(QStringLiteral("le%1").arg(i)))
            f->DisplayFormat = QStringLiteral("#0.00");
    if (Field* f = Query1->FindField(QStringLiteral("le")))
        f->DisplayFormat = QStringLiteral("#0.00");
    for (const char* n : mdp::plantStationed)
        if (Field* f = Query1->FindField(QLatin1String(n)))
            f->OnChange = [this](Field&) { Query1WF7Change(); };
    for (const char* n : mdp::plantCurrent)
        if (Field* f = Query1->FindField(QLatin1String(n)))
            f->OnChange = [this](Field&) { Query1WF7Change(); };
    for (int i = 1; i <= 8; ++i)
        for (const QString& n : {QStringLiteral("lr%1").arg(i), QStringLiteral("le%1").arg(i)})
            if (Field* f = Query1->FindField(n))
                f->OnChange = [this](Field&) { Query1LR1Change(); };
}

void Tfrmfprofile::Query1WF7Change()
{
    Query1->FieldByName(QStringLiteral("wf29"))->setAsFloat(mdp::staffBalance(*Query1, mdp::plantStationed, mdp::plantCurrent));
}

// Sets le to the average of le1 to le8 weighted by lr1 to lr8. With lr1 = 10, le1 = 50, lr2 = 30,
// le2 = 70 and the rest 0, s is 40 and se 2600, so le becomes 65. Without any weight it is 0,
// which avoids dividing by zero. Setting le does not call this again, as the handler sits on the
// numbered fields only.
void Tfrmfprofile::Query1LR1Change()
{
    double s = 0, se = 0;
    for (int i = 1; i <= 8; ++i) {
        const double l = Query1->FieldByName(QStringLiteral("lr%1").arg(i))->AsFloat();
        s += l;
        se += l * Query1->FieldByName(QStringLiteral("le%1").arg(i))->AsFloat();
    }
    Query1->FieldByName(QStringLiteral("le"))->setAsFloat(s > 0 ? se / s : 0);
}

// A posted edit goes to tblplant for a user holding r1; otherwise it stays in the form.
void Tfrmfprofile::Query1AfterPost()
{
    if (mdp::writesBack())
        md::updateRow(mdp::plantFiguresWrite(), Query1, Query5);
}

// Called for each plant while the report prints; only plant "SL" gets the senior title.
QString Tfrmfprofile::managerCaption(const QString& plant)
{
    return plant == QLatin1String("SL") ? QStringLiteral("Senior Factory Manager ") : QStringLiteral("Factory Manager ");
}

void Tfrmfprofile::SpeedButton1Click() { mdp::printOneProfile(*this, {"tblplant", "tplant"}); }

void Tfrmfprofile::SpeedButton2Click() { mdp::printAllProfiles(*this); }

// Passes the current row's plant, or an empty string when the list is closed or has no rows.
void Tfrmfprofile::SpeedButton3Click()
{
    OpenPlantStartPhase(Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("tplant"))->AsString() : QString());
}

void Tfrmfprofile::SpeedButton4Click() { Close(); }

void Tfrmfprofile::FormClose(CloseAction& action) { action = CloseAction::Free; }
