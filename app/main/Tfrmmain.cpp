/*
 * Runs the main window: it creates the shared database connections, signs users on and off, and
 * turns menu items, tool buttons and keys into form openings. Item names are the common key:
 * buildActions maps them to actions, handlerOf picks a dedicated slot or the generic opener, and
 * setItemEnabled applies rights to them. The constructor builds connections and maps before
 * FormCreate reads the start-up files, and the first show loads the user list. After sign-on the
 * session holds the user, while this class keeps the password digests.
 */
#include "app/main/Tfrmmain.h"
#include "ui_Tfrmmain.h"

#include "app/board/boardcommands.h"
#include "app/language/silang.h"
#include "app/md5/md5.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "app/usagelog/usagelog.h"
#include "app/admin/usersadmin.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/erplink.h"
#include "app/startup/startupconfig.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "platform/ui/pendingedits.h"
#include "app/admin/adminopen.h"
#include "app/analysis/analysisopen.h"
#include "app/capacity/capacityopen.h"
#include "app/gai/gaiopen.h"
#include "app/main/deliveryitemsopen.h"
#include "app/main/itemlistsopen.h"
#include "app/main/replicationopen.h"
#include "platform/ui/awaitedforms.h"
#include "app/main/frmmain_sql.h"
#include "app/main/plantweek.h"
#include "app/usagelog/usagelog_sql.h"
#include "platform/ui/radiogroup.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>

#include <stdexcept>

// Set in the constructor; being a QPointer it turns null by itself when the window is destroyed.
QPointer<Tfrmmain> frmmain;

// ---------------------------------------------------------------------------
namespace frmmain_impl {

// Pairs an object name from the form design with a form class name. Lookups are case-sensitive, so
// "n23" and "N23" would be different items.
struct ItemForm {
    const char* item;
    const char* form;
};

// Which form each menu item, tool button and context command opens.
const ItemForm kItemForms[] = {
    {"N2", "Tfrmsopinfo"}, {"tbn1", "Tfrmsopinfo"},
    {"N3", "Tfrmlineinfo"}, {"tbn2", "Tfrmlineinfo"},
    {"N22", "Tfrmcustomer"}, {"tbn20", "Tfrmcustomer"},
    {"N4", "Tfrmcalendar"},
    {"N26", "Tfrmftylearn"}, {"tbn04", "Tfrmftylearn"},
    {"StationedWorkforcePoolProfile1", "Tfrmswfpool"}, {"tbn01", "Tfrmswfpool"},
    {"M1", "Tfrmmwf"}, {"tbn02", "Tfrmmwf"},
    {"McPool1", "Tfrmallmc"}, {"tbn03", "Tfrmallmc"},
    {"LendBorrowSWF1", "Tfrmloan"},
    {"Shift1", "Tfrmshift"}, {"ToolbarButton974", "Tfrmshift"},
    {"HKOfficeFactoryCalendar1", "Tfrmftycalendar"}, {"tbn18", "Tfrmftycalendar"},
    {"N27", "Tfrmwscalendar"}, {"tbn30", "Tfrmwscalendar"},
    {"N99", "Tfrmwscalendar"}, {"tbn3", "Tfrmwscalendar"},
    {"ProjectedLineWorkCalendar1", "Tfrmprjcal"},
    {"CurrentLineWorkCalendar1", "Tfrmcurrcal"}, {"tbn05", "Tfrmcurrcal"},
    {"n23", "Tfrmgsdtmu"}, {"tbn19", "Tfrmgsdtmu"},
    {"N5", "Tfrmitemlist"}, {"N18", "Tfrmwl1item"}, {"N19", "Tfrmpsitem"}, {"N20", "Tfrmpbitem"},
    {"AQLFlowSetting1", "Tfrmaqlflow"}, {"ToolbarButton975", "Tfrmaqlflow"},
    {"N16", "Tfrmmatmatch"},
    {"Cart1", "Tfrmcartonmeasurement"}, {"tbncart1", "Tfrmcartonmeasurement"},
    {"N25", "Tfrmeffsetup"}, {"tbn4", "Tfrmeffsetup"},
    {"N28", "Tfrmkesto_dest"},
    {"N24", "TfrmRWO"}, {"tbn21", "TfrmRWO"},
    {"Assembly1", "Tworksheet1"}, {"tbn5", "Tworksheet1"}, {"AssemblySpecific1", "Tworksheet1"},
    {"TalvexGoachievement1", "Tfrmachieving"}, {"tbn06", "Tfrmachieving"},
    {"N915GAI1", "TfrmEWsGAI"}, {"tbn9701", "TfrmEWsGAI"},
    {"Prdnprogress1", "Tfrmprdprogress"}, {"tbn9702", "Tfrmprdprogress"},
    {"N9", "Tfrmmatch"}, {"tbn6", "Tfrmmatch"},
    {"N8", "Tfrmselection"}, {"tbn17", "Tfrmselection"},
    {"N21", "Tfrmchcx"},
    {"fullyreleased2", "Tfrmfullyreleased"}, {"fullyreleased1", "Tfrmfullyreleased"},
    {"CapacityPlanning1", "Tfrmcap"},
    {"CapacityPlanningNew1", "Tfrmnewcap"}, {"tbn07", "Tfrmnewcap"},
    {"TalvexQuorinDispatchNote1", "Tfrmkesto"}, {"tbn09", "Tfrmkesto"},
    {"TalvexKestoDADUZ1", "Tfrmkesto"}, {"tbn091", "Tfrmkesto"},
    {"TalvexKestoRERA1", "Tfrmkesto"}, {"tbn092", "Tfrmkesto"},
    {"AnalysisReports1", "Tfrmanalysis"}, {"tbn08", "Tfrmanalysis"},
    {"ToolbarButton971", "Tfrmmematch"}, {"ToolbarButton972", "Tfrmmachcapacity"},
    {"ModuleforMaintenance1", "Tfrmmaintenance"},
    {"MouldforSLOA1", "Tfrmoamodule"},
    {"DataReplicationEnquiry1", "Tfrmdb_rep"},
    {"PackingPlan1", "Tfrmpackplan"},
    {"OperationforPackingPlan1", "Tfrmpackopt"},
    {"ModuleforPMC1", "Tfrmpmcmodule"},
    {"ModuleforLineLeader1", "Tfrmlineleader"}, {"Lineleader1", "Tfrmlineleader"},
    {"N11", "Tfrmmm"}, {"tbn13", "Tfrmmm"},
    {"N12", "Tfrmqxgl"}, {"tbn14", "Tfrmqxgl"},
    {"Logging1", "Tfrmlogging"}, {"ViewLogging1", "Tfrmlogging"},
    {"N17", "Tfrmhelp"}, {"ToolbarButton973", "Tfrmhelp"},
    {"N15", "Tworksheet1"},
    {"ENGCHNVERSION1", "Tfrmver_engchn"},
    {"ReportforDanvira1", "TfrmDanviraData"},
    {"N915GAI2", "Tfrmachieving"},
    {"tbn7", "Tfrmworder"}, {"tbn8", "Tfrmxgsl"}, {"tbn9", "Tworksheet1"},
    {"tbn10", "Tfrmcalcschedule"}, {"tbn11", "Tworksheet1"},
    {"tbn15", "Tfrmmem1"}, {"tbn16", "Tfrmmem"},
};

using Slot = void (Tfrmmain::*)();
// Pairs an item with a member function, which handlerOf calls on the window. A menu item and its
// tool button have separate rows that point to the same slot.
struct ItemSlot {
    const char* item;
    Slot slot;
};

// Items with a handler of their own; every other item of kItemForms opens
// its form with the form's registered attributes.
const ItemSlot kItemSlots[] = {
    {"N22", &Tfrmmain::tbn20Click}, {"tbn20", &Tfrmmain::tbn20Click},
    {"Shift1", &Tfrmmain::Shift1Click}, {"ToolbarButton974", &Tfrmmain::Shift1Click},
    {"N27", &Tfrmmain::N27Click}, {"tbn30", &Tfrmmain::N27Click},
    {"N99", &Tfrmmain::N99Click}, {"tbn3", &Tfrmmain::N99Click},
    {"n23", &Tfrmmain::tbn19Click}, {"tbn19", &Tfrmmain::tbn19Click},
    {"N18", &Tfrmmain::N18Click},
    {"N19", &Tfrmmain::N19Click}, {"N20", &Tfrmmain::N20Click},
    {"AQLFlowSetting1", &Tfrmmain::AQLFlowSetting1Click}, {"ToolbarButton975", &Tfrmmain::AQLFlowSetting1Click},
    {"Cart1", &Tfrmmain::Cart1Click}, {"tbncart1", &Tfrmmain::Cart1Click},
    {"N25", &Tfrmmain::N25Click}, {"tbn4", &Tfrmmain::N25Click},
    {"N28", &Tfrmmain::N28Click},
    {"Assembly1", &Tfrmmain::Assembly1Click}, {"tbn5", &Tfrmmain::Assembly1Click},
    {"AssemblySpecific1", &Tfrmmain::AssemblySpecific1Click},
    {"TalvexGoachievement1", &Tfrmmain::Assembly2Click}, {"tbn06", &Tfrmmain::Assembly2Click},
    {"fullyreleased2", &Tfrmmain::fullyreleased1Click}, {"fullyreleased1", &Tfrmmain::fullyreleased1Click},
    {"CapacityPlanning1", &Tfrmmain::CapacityPlanning1Click},
    {"CapacityPlanningNew1", &Tfrmmain::CapacityPlanningNew1Click},
    {"tbn07", &Tfrmmain::CapacityPlanningNew1Click},
    {"TalvexQuorinDispatchNote1", &Tfrmmain::tbn09Click}, {"tbn09", &Tfrmmain::tbn09Click},
    {"TalvexKestoDADUZ1", &Tfrmmain::tbn091Click}, {"tbn091", &Tfrmmain::tbn091Click},
    {"TalvexKestoRERA1", &Tfrmmain::tbn092Click}, {"tbn092", &Tfrmmain::tbn092Click},
    {"AnalysisReports1", &Tfrmmain::AnalysisReports1Click}, {"tbn08", &Tfrmmain::AnalysisReports1Click},
    {"ModuleforMaintenance1", &Tfrmmain::ModuleforMaintenance1Click},
    {"MouldforSLOA1", &Tfrmmain::MouldforSLOA1Click},
    {"DataReplicationEnquiry1", &Tfrmmain::DataReplicationEnquiry1Click},
    {"PackingPlan1", &Tfrmmain::PackingPlan1Click},
    {"OperationforPackingPlan1", &Tfrmmain::OperationforPackingPlan1Click},
    {"ModuleforPMC1", &Tfrmmain::ModuleforPMC1Click},
    {"ModuleforLineLeader1", &Tfrmmain::ModuleforLineLeader1Click}, {"Lineleader1", &Tfrmmain::ModuleforLineLeader1Click},
    {"N14", &Tfrmmain::N14Click},
    {"N13", &Tfrmmain::tbn12Click}, {"tbn12", &Tfrmmain::tbn12Click},
    {"N15", &Tfrmmain::N15Click},
    {"ENGCHNVERSION1", &Tfrmmain::ENGCHNVERSION1Click},
    {"CreateNewUser1", &Tfrmmain::CreateNewUser1Click},
    {"ViewLogging1", &Tfrmmain::ViewLogging1Click},
    {"ReportforDanvira1", &Tfrmmain::ReportforDanvira1Click},
    {"N915GAI2", &Tfrmmain::AssemblySpecific2Click},
    {"tbn7", &Tfrmmain::tbn7Click}, {"tbn8", &Tfrmmain::tbn8Click}, {"tbn9", &Tfrmmain::tbn9Click},
    {"tbn10", &Tfrmmain::tbn10Click}, {"tbn11", &Tfrmmain::tbn11Click},
    {"tbn15", &Tfrmmain::tbn15Click}, {"tbn16", &Tfrmmain::tbn16Click},
};

// Items disabled as designed.
const char* const kDesignDisabled[] = {"AQLFlowSetting1", "tbn4", "ToolbarButton975", "TalvexKestoDADUZ1", "tbn091"};

// buildActions uses the action of each name here without a null test, so a name added to this list
// needs a matching action in the form design.
const char* const kContextItems[] = {"N15", "ENGCHNVERSION1", "CreateNewUser1", "ViewLogging1",
                                     "ReportforDanvira1", "N915GAI2"};

// Items a restricted user may not use (menus, items and tool buttons).
const char* const kRestrictedItems[] = {
    "N24", "TalvexGoachievement1", "TalvexQuorinDispatchNote1", "AnalysisReports1",
    "tbn2", "ToolbarButton974", "tbn18", "tbn3", "tbn30", "tbn5", "ToolbarButton975",
    "tbncart1", "tbn21", "tbn05", "tbn06", "tbn08", "tbn09", "ToolbarButton973"};
// N10 is switched off with the others and then opened again by applyRestrictions, so that sign-off
// and exit stay reachable.
const char* const kRestrictedMenus[] = {"N1", "N10", "N7"};
// These menus are visible during a session and hidden while nobody is signed on.
const char* const kSignOnMenus[] = {"N1", "N6", "N10"};

// An icon of the bundled theme in its two sizes.
QIcon themeIcon(const QString& name)
{
    QIcon icon;
    for (const char* size : {"24", "48"}) {
        const QString path = QStringLiteral(":/icons/%1/%2.png").arg(QLatin1String(size), name);
        // A size that is not in the resources is skipped; if both are missing the result is a null
        // icon.
        if (QFile::exists(path))
            icon.addFile(path);
    }
    return icon;
}

// Tool button icons: names of the bundled Adwaita theme (icons/README.md).
const struct {
    const char* button;
    const char* icon;
} kToolIcons[] = {
    {"tbn1", "window-new"},                       // New RWO for PPC
    {"tbn2", "x-office-address-book"},            // Line Profile
    {"tbn20", "user-info"},                       // Customer Profile
    {"tbn01", "system-users"},                    // WF Pool Profile
    {"tbn02", "avatar-default"},                  // Mobile Workforce Pool Profile
    {"tbn03", "applications-engineering"},        // Mc Pool
    {"tbn04", "media-playback-start"},            // Start Phase of PLC (New Style)
    {"ToolbarButton974", "appointment-soon"},     // Line Shift
    {"tbn18", "x-office-calendar"},               // Factory Calendar
    {"tbn30", "appointment-new"},                 // Workshop Calendar
    {"tbn3", "task-due"},                         // Workshop Calendar - End phase (915) Ws
    {"tbn05", "document-open-recent"},            // Current Line Calendar
    {"tbn19", "accessories-calculator"},          // GSD TMU (Weight Average)
    {"tbncart1", "package-x-generic"},            // Carton Measurement for Kesto
    {"tbn4", "preferences-system"},               // Planning Default Capacity
    {"ToolbarButton975", "emblem-system"},        // AQL Flow Setup
    {"tbn21", "task-past-due"},                   // Waiting for Create QN
    {"tbn5", "x-office-spreadsheet"},             // Planning & Scheduling (Mainboard)
    {"tbn6", "edit-find-replace"},                // Production Matching Status (Supplement)
    {"tbn17", "system-search"},                   // production plan enquiry
    {"ToolbarButton971", "mail-send"},            // notice to the machine workshop
    {"ToolbarButton972", "edit-find"},            // sewing machine capacity enquiry
    {"tbn06", "x-office-presentation"},           // 850 GAI
    {"tbn9701", "x-office-drawing"},              // 915 GAI
    {"tbn9702", "media-seek-forward"},            // Prdn progress
    {"fullyreleased1", "emblem-default"},         // Fully Released
    {"tbn07", "system-run"},                      // Capacity Planning - Application
    {"tbn09", "applications-internet"},           // Kesto - Application
    {"tbn092", "network-workgroup"},              // Kesto (OCEAN) - Application
    {"tbn08", "document-print-preview"},          // Analysis Report
    {"tbn091", "applications-utilities"},         // Kesto (DADUZ) - Application
    {"tbn7", "document-new"},                     // Create QN
    {"tbn8", "edit-cut"},                         // Split QN, divided logs
    {"tbn9", "document-revert"},                  // Created QN not yet start & need revise
    {"tbn10", "view-refresh"},                    // Re-Scheduling
    {"tbn11", "view-sort-ascending"},             // Amend seq of QN
    {"tbn15", "document-properties"},             // amend start date records
    {"tbn16", "emblem-documents"},                // revise delivery date records
    {"tbn13", "dialog-password"},                 // Password Maintain
    {"tbn14", "changes-prevent"},                 // Rights Management
    {"ToolbarButton973", "help-browser"},         // Manual
    {"tbn12", "application-exit"},                // Exit
};

QIcon toolIcon(const QString& name)
{
    for (const auto& t : kToolIcons)
        if (name == QLatin1String(t.button))
            return themeIcon(QString::fromLatin1(t.icon));
    // A button without a row in kToolIcons gets a null icon.
    return QIcon();
}

} // namespace frmmain_impl

namespace fm = frmmain_impl;

// ---------------------------------------------------------------------------
// The tool bar pictures live in this library's resources; a static library
// registers them only when asked.
static void initIconResources()
{
    // The macro declares a function of its own and cannot be used inside a namespace, hence this
    // file-level function.
    Q_INIT_RESOURCE(icons);
}

Tfrmmain::Tfrmmain(QWidget* parent)
    : QMainWindow(parent), ui(new Ui::Tfrmmain)
{
    // Has to run before the first icon is loaded, since themeIcon looks for its files in these
    // resources.
    initIconResources();
    ui->setupUi(this);
    frmmain = this;
    // The application's icon: this window, its forms and plain windows.
    QApplication::setWindowIcon(fm::themeIcon(QStringLiteral("applications-office")));
    setWindowIcon(QApplication::windowIcon());

    // These members are shortcuts to widgets that belong to the form; the window's child tree owns
    // them, so they are not deleted separately.
    GroupBox1 = ui->GroupBox1;
    Label1 = ui->Label1;
    Label2 = ui->Label2;
    Label3 = ui->Label3;
    ComboBox1 = ui->ComboBox1;
    Edit1 = ui->Edit1;
    ComboBox2 = ui->ComboBox2;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    eng_chn01 = ui->eng_chn01;
    // The order matters: sign-on sets index 1 for a user whose rchn flag is true and index 0
    // otherwise, and the index is stored as the session's report language.
    eng_chn01->setItems({QStringLiteral("English"), QStringLiteral("中文")});
    eng_chn01->setItemIndex(0);
    SpinEdit1 = ui->SpinEdit1;
    Memo1 = ui->Memo1;
    Memo2 = ui->Memo2;
    MdiArea = ui->mdiArea;
    tbar1 = ui->tbar1;

    // Both sign-on boxes are set to upper case. The user name and the password digest are made
    // from what the boxes hold, so changing the case here changes what the sign-on query compares.
    ComboBox1->setCharCase(CharCase::UpperCase);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    Edit1->setCharCase(CharCase::UpperCase);
    Edit1->setEchoMode(QLineEdit::Password);
    ComboBox2->setCurrentText(QStringLiteral("English"));
    GroupBox1->raise();
    // Four draws of 4 bytes give a 16-byte salt from the system generator. SessionDigest mixes it
    // in, so its values can be compared within this window's lifetime and not across runs.
    for (int i = 0; i < 4; ++i) {
        const quint32 r = QRandomGenerator::system()->generate();
        sessionSalt_.append(reinterpret_cast<const char*>(&r), sizeof r);
    }

    // Remembered so that the destructor can hand the default back; the ADO and ERP defaults below
    // follow the same pattern.
    previousDefault_ = defaultRemoteConnection();
    SocketConnection1 = new RemoteConnection(this, QStringLiteral("SocketConnection1"));
    ROConnection = new RemoteConnection(this, QStringLiteral("ROConnection"));
    sp_connect1 = new RemoteConnection(this, QStringLiteral("sp_connect1"));
    setDefaultRemoteConnection(SocketConnection1);
    ClientDataSet = new ::ClientDataSet(this, QStringLiteral("ClientDataSet"));
    // Shared by the user list, sign-on, hasR58 and weekno. It holds one result at a time, so code
    // that reads a row from it must finish before another of these runs.
    ClientDataSet1 = new ::ClientDataSet(this, QStringLiteral("ClientDataSet1"));
    ClientDataSet2 = new ::ClientDataSet(this, QStringLiteral("ClientDataSet2"));
    for (auto* ds : {ClientDataSet, ClientDataSet1, ClientDataSet2}) {
        ds->setRemoteServer(SocketConnection1);
        ds->ProviderName = QStringLiteral("dspschedule");
    }

    previousAdo_ = AdoConnection::defaultConnection();
    ADOConnection1 = new AdoConnection(this, QStringLiteral("ADOConnection1"));
    ADOConnection1->CommandTimeout = 1500;
    ADOConnection1->ConnectionTimeout = 1500;
    ADOConnection1->LoginPrompt = false;
    // The connection string is filled in when the connection is about to open, so nothing has to
    // be known about it here.
    ADOConnection1->BeforeConnect = [this](AdoConnection& c) { ADOConnection1BeforeConnect(c); };
    // Made the default so that queries built without an explicit connection can use this link, as
    // those of the mail dialogs do.
    AdoConnection::setDefaultConnection(ADOConnection1);
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    ADOQuery1->setConnection(ADOConnection1);
    ADOQuery1->SQL.setText(frmmain_sql::sql("baseCode"));
    CurrentSession().makerQuery = ADOQuery1;
    CurrentSession().remoteConnection = ROConnection;
    DataSet2 = new AdoQuery(this, QStringLiteral("DataSet2"));
    DataSet2->setConnection(ADOConnection1);
    previousErp_ = ErpDatabase::defaultDatabase();
    Database1 = new ErpDatabase(this, QStringLiteral("Database1"));
    ErpDatabase::setDefaultDatabase(Database1);
    Qry_ERP = new ErpQuery(this, QStringLiteral("Qry_ERP"));
    Qry_ERP->setDatabase(Database1);

    siLang1 = new TsiLang(this, QStringLiteral("siLang1"));
    // Fills the maps of actions and menus. setSignedOnState and the hook set in FormCreate look
    // names up in them, so this must come before both.
    buildActions();
    buildCaptions();

    // Registers the window and its MDI area with FormHost, which is later asked for the open forms
    // and the active one.
    FormHost::setMainWindow(this);
    FormHost::setMdiArea(MdiArea);

    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmmain::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tfrmmain::BitBtn2Click);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, [this] { ComboBox2Change(); });
    Edit1->OnKeyPress = [this](QChar& key) { Edit1KeyPress(key); };
    // The filters serve eventFilter: key presses from the sign-on boxes and resizing of the
    // panel's parent arrive there.
    Edit1->installEventFilter(this);
    ComboBox1->installEventFilter(this);
    if (GroupBox1->parentWidget())
        GroupBox1->parentWidget()->installEventFilter(this);
    // In an editable combo box the inner line edit receives the keys, so it needs the filter as
    // well as the combo itself.
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->installEventFilter(this);

    Session& session = CurrentSession();
    session = Session();
    session.shell = true;
    session.interfaceLanguage = ComboBox2->currentText();

    setSignedOnState(false);
    // Runs last, since it uses the connections, the action map and the memos prepared above.
    FormCreate();
}

Tfrmmain::~Tfrmmain()
{
    // A default is handed back when it is still this window's own; if other code has replaced it
    // since, that choice is left alone.
    if (defaultRemoteConnection() == SocketConnection1)
        setDefaultRemoteConnection(previousDefault_);
    if (AdoConnection::defaultConnection() == ADOConnection1)
        AdoConnection::setDefaultConnection(previousAdo_);
    if (ErpDatabase::defaultDatabase() == Database1)
        ErpDatabase::setDefaultDatabase(previousErp_);
    // The session holds pointers to this window's datasets and a function that captures the
    // window, so it is emptied before they go.
    CurrentSession() = Session();
    // The hook and the gai915 command capture this window too; replacing them with empty functions
    // keeps later calls from reaching a destroyed object.
    BoardCommands::setShowHook({});
    BoardCommands::add(QStringLiteral("gai915"), {});
    delete ui;
}

void Tfrmmain::buildActions()
{
    // Objects without a name are left out, because names are the lookup key everywhere else.
    for (QAction* a : findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            actions_.insert(a->objectName(), a);
    for (QMenu* m : findChildren<QMenu*>())
        if (!m->objectName().isEmpty())
            menus_.insert(m->objectName(), m);

    // The named separator of the planning-board buttons.
    if (QAction* s = action(QStringLiteral("tbs3")))
        s->setSeparator(true);

    // Tool button pictures from the bundled icon theme; the hints stay tool tips.
    for (QAction* a : tbar1->actions())
        if (!a->isSeparator())
            a->setIcon(fm::toolIcon(a->objectName()));
    tbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // The context menu: its commands work by their shortcut keys only.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const char* name : fm::kContextItems) {
        QAction* a = action(QString::fromLatin1(name));
        PopupMenu1->addAction(a);
        // Adding the action to the window as well lets its shortcut work although the popup menu
        // is not shown.
        addAction(a);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    setContextMenuPolicy(Qt::NoContextMenu);

    // handlerOf returns an empty function for an item with neither a slot nor a form, and such an
    // action stays unconnected.
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it)
        if (std::function<void()> handler = handlerOf(it.key()))
            connect(it.value(), &QAction::triggered, this, handler);

    // Designed enabled states (a hidden QAction reports itself disabled).
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it)
        enabledState_.insert(it.key(), true);
    for (const char* d : fm::kDesignDisabled)
        enabledState_.insert(QString::fromLatin1(d), false);

    // Forms this program neither builds nor awaits: their items stay disabled.
    // An awaited form's item says it is not built yet.
    for (const fm::ItemForm& f : fm::kItemForms) {
        const QString form = QString::fromLatin1(f.form);
        if (!FormRegistry::has(form) && !AwaitedForms::awaits(form)) {
            const QString item = QString::fromLatin1(f.item);
            // Membership here outlasts changes of user: setItemEnabled consults it and refuses to
            // enable the item, whatever the rights say.
            unavailable_.insert(item);
            enabledState_.insert(item, false);
            if (QAction* a = action(item))
                a->setEnabled(false);
        }
    }
    // A submenu whose items are all unavailable is disabled as well.
    if (unavailable_.contains(QStringLiteral("Assembly1")) && unavailable_.contains(QStringLiteral("AssemblySpecific1")))
        unavailable_.insert(QStringLiteral("N7"));
}

QAction* Tfrmmain::action(const QString& name) const
{
    return actions_.value(name);
}

QMenu* Tfrmmain::menu(const QString& name) const
{
    return menus_.value(name);
}

QStringList Tfrmmain::actionNames() const
{
    return actions_.keys();
}

QString Tfrmmain::formClassOf(const QString& itemName)
{
    // The first matching row wins, so a second row for the same item would have no effect. An
    // unknown item gives an empty string.
    for (const fm::ItemForm& f : fm::kItemForms)
        if (itemName == QLatin1String(f.item))
            return QString::fromLatin1(f.form);
    return QString();
}

bool Tfrmmain::itemAvailable(const QString& itemName) const
{
    return !unavailable_.contains(itemName);
}

bool Tfrmmain::itemEnabled(const QString& itemName) const
{
    // The map comes first because a hidden action reports itself disabled. Names it does not hold
    // are looked up as a menu and then as an action, and an unknown name counts as disabled.
    if (enabledState_.contains(itemName))
        return enabledState_.value(itemName);
    if (QMenu* m = menu(itemName))
        return m->menuAction()->isEnabled();
    QAction* a = action(itemName);
    return a && a->isEnabled();
}

std::function<void()> Tfrmmain::handlerOf(const QString& itemName)
{
    // A dedicated slot takes precedence over the generic opener. N22, for example, has a row in
    // both tables and runs tbn20Click instead of opening Tfrmcustomer directly.
    for (const fm::ItemSlot& s : fm::kItemSlots) {
        if (itemName == QLatin1String(s.item)) {
            // Copied, so the returned function depends on the window and not on the loop variable.
            const fm::Slot slot = s.slot;
            return [this, slot] { (this->*slot)(); };
        }
    }
    const QString cls = formClassOf(itemName);
    if (cls.isEmpty())
        return {};
    return [this, cls] { open(cls); };
}

bool Tfrmmain::triggerItem(const QString& itemName)
{
    // Applies the same conditions a click would meet, so a caller cannot run an item that is
    // switched off.
    if (!itemAvailable(itemName) || !itemEnabled(itemName))
        return false;
    const std::function<void()> handler = handlerOf(itemName);
    if (!handler)
        return false;
    handler();
    // True means the handler was run. Whether a form opened is not known here, because the
    // handlers deal with their own errors.
    return true;
}

void Tfrmmain::setItemEnabled(const QString& name, bool enabled)
{
    // Rights cannot switch on an item whose form is unavailable: enabling it stores and shows
    // false. Both the map and the menu or action are updated, so they do not drift apart.
    const bool on = enabled && itemAvailable(name);
    enabledState_.insert(name, on);
    if (QMenu* m = menu(name))
        m->menuAction()->setEnabled(on);
    else if (QAction* a = action(name))
        a->setEnabled(on);
}

// ---------------------------------------------------------------------------
// Start-up
// The executable path the start-up reads its files beside.
QString Tfrmmain::exePathForConfig()
{
    // Joins the settings' program folder with the real executable's file name, so the folder can
    // differ from where the program file lies.
    return SiteSettings::instance().exeDir() + QLatin1Char('/')
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void Tfrmmain::loadPlatformPath()
{
    Memo2->clear();
    const StartupConfig cfg(exePathForConfig());
    // The lines go through Memo2, and the first one, trimmed, becomes the session's platform
    // folder. An empty list gives an empty folder.
    Memo2->setPlainText(cfg.loadPlatformPath().join(QLatin1Char('\n')));
    CurrentSession().platformFolder = Memo2->toPlainText().section(QLatin1Char('\n'), 0, 0).trimmed();
}

void Tfrmmain::FormCreate()
{
    Memo1->clear();
    const StartupConfig cfg(exePathForConfig());
    // Read before the address file, because the window title below depends on it.
    testMode_ = cfg.testMode();
    setWindowTitle(QStringLiteral("Merovan"));

    // A missing or empty conip file shows the file error; the window then
    // goes on with the default server, so the service is always in place.
    QString host = StartupConfig::defaultAddress();
    guarded(this, [&] {
        const QStringList lines = cfg.loadConip();
        Memo1->setPlainText(lines.join(QLatin1Char('\n')));
        if (testMode_)
            setWindowTitle(windowTitle() + QStringLiteral(" - Test"));
        // Assigned last: if reading the file throws, host still holds the default set before the
        // guarded block.
        host = StartupConfig::chooseAddress(lines, cfg.conipFileName());
    });
    // The three connections get the same host and timeouts, so a change of server applies to them
    // together.
    for (RemoteConnection* c : {SocketConnection1, ROConnection, sp_connect1}) {
        c->setHost(host);
        StartupConfig::applyTimeouts(*c);
    }
    guarded(this, [&] { loadPlatformPath(); });
    // Created after the host is set, since the service works over SocketConnection1.
    QuorinService = CoQuorinService::Create(SocketConnection1);
    Session& session = CurrentSession();
    session.service = QuorinService;
    session.scratch = ClientDataSet;
    // Gives other code a yes-or-no password check through the session without handing out the
    // digests.
    session.isSignOnPassword = [this](const QString& password) { return IsSignOnPassword(password); };
    // Lets board code show or hide a tool button by name; a name without an action is ignored.
    BoardCommands::setShowHook([this](const QString& name, bool shown) {
        if (QAction* a = action(name)) a->setVisible(shown);
    });
    // Registers the form behind N915GAI2 as a command too, here without the focus test that
    // AssemblySpecific2Click makes.
    BoardCommands::add(QStringLiteral("gai915"), [this] { openAchieving(false); });
}

void Tfrmmain::ADOConnection1BeforeConnect(AdoConnection& c)
{
    // With "FILE NAME=" the connection settings are read from the UDL file in the program folder.
    c.ConnectionString = QStringLiteral("FILE NAME=") + SiteSettings::instance().exeDir()
        + QStringLiteral("/SQL_CONN.udl");
}

void Tfrmmain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Qt sends show events again, for example after the window was hidden. Running FormShow a
    // second time would put the window back into its signed-off state and reload the user list.
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void Tfrmmain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The panel is placed by coordinates and not by a layout, so a change of size has to move it.
    centreSignOnPanel();
}

bool Tfrmmain::event(QEvent* e)
{
    // FormActivate runs first, and the event still goes to the base class for its normal handling.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(e);
}

void Tfrmmain::centreSignOnPanel()
{
    QWidget* area = GroupBox1->parentWidget();
    if (!area)
        return;
    // Half of the space left over on each side: a panel 300 wide in an area 1000 wide starts at
    // 350. A panel larger than the area gets a negative start and stays centred.
    GroupBox1->move((area->width() - GroupBox1->width()) / 2, (area->height() - GroupBox1->height()) / 2);
    GroupBox1->raise();
}

void Tfrmmain::FormShow()
{
    guarded(this, [&] { loadPlatformPath(); });
    // The menus and tool bar are hidden before the user query, so a slow or failing query does not
    // leave them on view.
    setSignedOnState(false);
    guarded(this, [&] {
        ComboBox1->clear();
        ClientDataSet1->Close();
        ClientDataSet1->params().Clear();
        ClientDataSet1->CommandText = frmmain_sql::sql("users");
        ClientDataSet1->Open();
        QStringList users;
        for (ClientDataSet1->First(); !ClientDataSet1->Eof(); ClientDataSet1->Next())
            users << ClientDataSet1->FieldByName(QStringLiteral("usr"))->AsString();
        // Sorted here, so the order in the box does not depend on the query.
        users.sort();
        ComboBox1->addItems(users);
        // Filling an empty combo box selects its first entry; clearing the text makes the user
        // choose a name.
        ComboBox1->setEditText(QString());
    });
    ComboBox1->setFocus();
    centreSignOnPanel();
    {
        // The blocked signal keeps ComboBox2Change from running here. It is called once below,
        // which also covers the case where the text was already "English" and no signal would
        // come.
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setCurrentText(QStringLiteral("English"));
    }
    ComboBox2Change();
}

void Tfrmmain::FormActivate()
{
    // The combo reads "English" again; the window keeps its language.
    const QSignalBlocker block(ComboBox2);
    ComboBox2->setCurrentText(QStringLiteral("English"));
    // With the signal blocked ComboBox2Change does not run, so the session's language is set by
    // hand and setLanguage is left out.
    CurrentSession().interfaceLanguage = ComboBox2->currentText();
}

void Tfrmmain::ComboBox2Change()
{
    CurrentSession().interfaceLanguage = ComboBox2->currentText();
    // An empty text reaches the session but not the translator, which keeps its current language.
    if (!ComboBox2->currentText().isEmpty())
        siLang1->setLanguage(ComboBox2->currentText());
}

// ---------------------------------------------------------------------------
// Sign-on and sign-off
void Tfrmmain::setSignedOnState(bool on)
{
    // Controls what can be seen; what is enabled is decided by applyRestrictions. The sign-on
    // panel and the tool bar are shown in turn.
    signedOn_ = on;
    GroupBox1->setVisible(!on);
    tbar1->setVisible(on);
    for (const char* m : fm::kSignOnMenus)
        if (QMenu* mm = menu(QString::fromLatin1(m)))
            mm->menuAction()->setVisible(on);
    // This menu is hidden in both states, so the on argument does not apply to it.
    if (QMenu* ops = menu(QStringLiteral("DailyOperation1")))
        ops->menuAction()->setVisible(false);
}

void Tfrmmain::applyRestrictions(bool restricted)
{
    // Called with false it enables these items again, which undoes the limits of a restricted user
    // who was signed on before. Unavailable items stay off through setItemEnabled.
    for (const char* m : fm::kRestrictedMenus)
        setItemEnabled(QString::fromLatin1(m), !restricted);
    for (const char* a : fm::kRestrictedItems)
        setItemEnabled(QString::fromLatin1(a), !restricted);
    // Every user can sign off and exit: "System Admin" stays open for those two.
    if (QMenu* admin = menu(QStringLiteral("N10"))) {
        admin->menuAction()->setEnabled(true);
        // Comes after the loops above, because N10 was just switched off there. For a restricted
        // user its entries N14 and N13 stay usable and the other named ones are disabled; unnamed
        // entries such as separators are skipped.
        for (QAction* a : admin->actions()) {
            const QString name = a->objectName();
            if (name == QLatin1String("N14") || name == QLatin1String("N13"))
                setItemEnabled(name, true);
            else if (!name.isEmpty())
                setItemEnabled(name, !restricted);
        }
    }
}

bool Tfrmmain::eventFilter(QObject* o, QEvent* e)
{
    // The parent can change size without the window doing so, which resizeEvent would miss.
    if (e->type() == QEvent::Resize && o == GroupBox1->parentWidget())
        centreSignOnPanel();
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool onPanel = o == Edit1 || o == ComboBox1 || (ComboBox1->lineEdit() && o == ComboBox1->lineEdit());
        // A held key repeats itself, and those repeats are not treated as new sign-on attempts.
        if (onPanel && enter && !k->isAutoRepeat()) {
            QChar key(13);
            if (o == Edit1)
                Edit1KeyPress(key);
            else
                BitBtn1Click();
            // Returning true ends the event here, so Enter is not handled a second time by the box
            // itself.
            return true;
        }
        // Matches the platform's copy shortcut and turns it into character 3, the code for Ctrl+C
        // that Edit1KeyPress expects.
        if (o == Edit1 && k->matches(QKeySequence::Copy)) {
            QChar key(3);
            Edit1KeyPress(key);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void Tfrmmain::Edit1KeyPress(QChar& Key)
{
    if (Key == QChar(13)) {
        // Clearing the reference marks the key as used for the caller.
        Key = QChar();
        BitBtn1Click();
    } else if (Key == QChar(3)) {
        Key = QChar();
        ShowMessage(QStringLiteral("Not allow to copy!"));
    }
}

void Tfrmmain::BitBtn1Click()
{
    // The query and the message box can let further events in, so a second Enter could arrive
    // during an attempt. The flag drops it, and a user who is already signed on is not signed on
    // again.
    if (signingOn_ || signedOn_)
        return;
    const QString user = ComboBox1->currentText();
    if (user.isEmpty())
        return;
    signingOn_ = true;
    // The destructor clears the flag on each way out, including the early returns and an
    // exception.
    struct Reset { bool& b; ~Reset() { b = false; } } reset{signingOn_};

    // Sent as lower-case hex, so the clear password does not go into the query. The letter case
    // has to match the stored form.
    const QString digest = MD5DigestToHex(MD5String(Edit1->text())).toLower();
    bool found = false;
    if (!guarded(this, [&] {
            ClientDataSet1->Close();
            ClientDataSet1->params().Clear();
            ClientDataSet1->params().CreateParam(FieldType::String, QStringLiteral("usr"));
            ClientDataSet1->params().CreateParam(FieldType::String, QStringLiteral("pwd"));
            ClientDataSet1->CommandText = frmmain_sql::sql("signOn");
            ClientDataSet1->ParamByName(QStringLiteral("usr")).setAsString(user);
            ClientDataSet1->ParamByName(QStringLiteral("pwd")).setAsString(digest);
            ClientDataSet1->Open();
            // A row whose usr is null counts as no match, as an empty result does.
            found = !ClientDataSet1->IsEmpty() && !ClientDataSet1->FieldByName(QStringLiteral("usr"))->IsNull();
        }))
        return;
    // The name and the digest are checked together, so a wrong password gets the same message as
    // an unknown name. The typed password stays in the box.
    if (!found) {
        MessageDlg(QStringLiteral("Wrong User!"), MsgDlgType::Warning, mbOK);
        Edit1->setFocus();
        return;
    }

    // The password is kept for the session only as digests, never in clear.
    signOnDigest_ = digest;
    // Taken before the box is cleared. signOnDigest_ is for the database check in hasR58, while
    // this salted value answers IsSignOnPassword without a query.
    signOnCheck_ = SessionDigest(Edit1->text());
    Edit1->clear();
    Session& session = CurrentSession();
    session.signedOn = true;
    session.userId = user;
    setSignedOnState(true);
    // ClientDataSet1 still holds the sign-on row, and the lines down to the rchn flag read from
    // it. A call added in between must not reuse that dataset.
    const bool restricted = ClientDataSet1->FieldByName(QStringLiteral("rsscap"))->AsBoolean();
    applyRestrictions(restricted);
    const bool r13 = ClientDataSet1->FieldByName(QStringLiteral("r13"))->AsBoolean();
    // Comes after applyRestrictions, so that the r13 right has the last word on these two items.
    setItemEnabled(QStringLiteral("N12"), r13 && !restricted);
    setItemEnabled(QStringLiteral("tbn14"), r13);
    // Hidden for whoever signs on, independent of the rights; the matching menu items are not
    // touched here.
    for (const char* hidden : {"tbn01", "tbn03"})
        if (QAction* a = action(QString::fromLatin1(hidden)))
            a->setVisible(false);
    eng_chn01->setItemIndex(ClientDataSet1->FieldByName(QStringLiteral("rchn"))->AsBoolean() ? 1 : 0);
    session.reportLanguage = eng_chn01->ItemIndex();

    // Guarded separately: the user is already signed on, and a failure to get a number does not
    // undo that.
    guarded(this, [&] {
        ClientDataSet2->Close();
        ClientDataSet2->params().Clear();
        ClientDataSet2->CommandText = usagelog_sql::sql("nextSession");
        ClientDataSet2->Open();
        Field* q1 = ClientDataSet2->FieldByName(QStringLiteral("q1"));
        // Takes the next number after the one found, so 41 gives 42, and a null value, with
        // nothing to count from, gives 1.
        SpinEdit1->setValue(q1->IsNull() ? 1 : q1->AsInteger() + 1);
        session.usageSession = SpinEdit1->value();
    });
    // Comes after the number is stored in the session, so that the log entry can use it.
    guarded(this, [&] { recordSignOn(); });
}

void Tfrmmain::recordSignOn()
{
    // The destructor copies the session's number to SpinEdit1 after signOn has run, also when it
    // throws, so the display follows any change made there.
    const struct Shown {
        Tfrmmain* w;
        ~Shown() { w->SpinEdit1->setValue(CurrentSession().usageSession); }
    } shown{this};
    UsageLog::signOn();
}

void Tfrmmain::N14Click()
{
    // Pending edits first: Cancel keeps the session as it is.
    if (!SettlePendingEdits(FormHost::openForms()))
        return;
    // Nothing of this session stays on screen for the next user: windows close too.
    FormHost::closeAllForms();
    // The session number and the report-label language stay as they were.
    CurrentSession().signedOn = false;
    // The user is removed before the panel appears again, so code that reads the session in
    // between finds nobody signed on.
    CurrentSession().userId.clear();
    setSignedOnState(false);
    ComboBox1->setEditText(QString());
    Edit1->clear();
    // Without these two values neither hasR58 nor IsSignOnPassword can confirm the password of the
    // user who left.
    signOnDigest_.clear();
    signOnCheck_.clear();
    ComboBox1->setFocus();
    centreSignOnPanel();
}

QByteArray Tfrmmain::SessionDigest(const QString& password) const
{
    // The salt goes in front of the UTF-8 bytes. Equal passwords give equal results in this
    // window, and a different salt gives a different result.
    return QCryptographicHash::hash(sessionSalt_ + password.toUtf8(), QCryptographicHash::Sha256);
}

bool Tfrmmain::IsSignOnPassword(const QString& password) const
{
    // An empty check value is refused explicitly, so the answer is false before sign-on and after
    // sign-off, whatever is passed in.
    return signedOn_ && !signOnCheck_.isEmpty() && SessionDigest(password) == signOnCheck_;
}

void Tfrmmain::closeEvent(QCloseEvent* e)
{
    // Asked before the base class sees the event; if the user cancels, the event is ignored and
    // the window stays open.
    if (!SettlePendingEdits(FormHost::openForms())) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
    // Closing the main window ends the program, also while plain windows
    // (the Manual, a mail dialog) are open.
    if (e->isAccepted())
        QCoreApplication::quit();
}

void Tfrmmain::BitBtn2Click()
{
    close();
}

void Tfrmmain::tbn12Click()
{
    // Closes one form at a time: with two MDI forms open, the first two calls close them and the
    // third closes the main window.
    if (TForm* f = FormHost::activeMdiForm())
        f->Close();
    else
        close();
}

// ---------------------------------------------------------------------------
// Plant week number
int Tfrmmain::weekno(const QDate& d)
{
    // Hands over ClientDataSet1, so treat a result still open in that dataset as lost after this
    // call.
    return PlantWeekNo(d, ClientDataSet1);
}

int Tfrmmain::weekno(const QDateTime& dt)
{
    // The time of day is dropped; two times on the same date give the same week.
    return weekno(dt.date());
}

// ---------------------------------------------------------------------------
// Form opening
TForm* Tfrmmain::open(const QString& cls)
{
    // Stays null when the form is not built or when opening it throws, so callers have to test the
    // result.
    TForm* result = nullptr;
    guarded(this, [&] {
        if (AwaitedForms::built(cls))
            result = FormRegistry::open(cls);
    });
    return result;
}

namespace frmmain_impl {
OpenOptions opts(FormOwner owner, ShowAs show, bool testMark = false, QRect geometry = QRect(), bool wait = false)
{
    OpenOptions o;
    o.owner = owner;
    o.show = show;
    o.testMark = testMark;
    o.geometry = geometry;
    o.waitCursor = wait;
    return o;
}
const FormOwner App = FormOwner::Application;
const FormOwner Main = FormOwner::MainWindow;
const FormOwner NoOwner = FormOwner::None;
} // namespace frmmain_impl


void Tfrmmain::tbn20Click()
{
    // The string is the opener's key and need not be the item that was clicked: N22 and tbn20 both
    // end up here and run the opener registered as "tbn20".
    areaItem("tbn20");
}


void Tfrmmain::Shift1Click()
{
    areaItem("Shift1");
}


void Tfrmmain::N27Click()
{
    // N27 and N99 share the form Tfrmwscalendar in kItemForms. Their separate keys let the area
    // register a different set-up for each, so the two handlers cannot be merged.
    areaItem("N27");
}

void Tfrmmain::N99Click()
{
    areaItem("N99");
}


void Tfrmmain::dWFDeployBoard1Click()
{
    // This name has no row in kItemForms, so without a registered opener areaItem raises an error
    // for it.
    areaItem("dWFDeployBoard1");
}


void Tfrmmain::tbn19Click()
{
    areaItem("tbn19");
}

// These three call their openers directly instead of going through BoardCommands. The guard
// catches an exception before it can travel into Qt's event handling.
void Tfrmmain::N18Click() { guarded(this, [] { OpenWl1ItemList(); }); }
void Tfrmmain::N19Click() { guarded(this, [] { OpenPsItemList(); }); }
void Tfrmmain::N20Click() { guarded(this, [] { OpenPbItemList(); }); }

// r58 by the signed-on user and the sign-on password; the password is
// compared as its digest (passwrd is never kept).
bool Tfrmmain::hasR58()
{
    // Closes whatever result ClientDataSet1 held. Errors are not caught here, so callers run this
    // inside guarded.
    ClientDataSet1->Close();
    ClientDataSet1->params().Clear();
    ClientDataSet1->params().CreateParam(FieldType::String, QStringLiteral("usr"));
    ClientDataSet1->params().CreateParam(FieldType::String, QStringLiteral("pwd"));
    ClientDataSet1->CommandText = frmmain_sql::sql("rightR58");
    ClientDataSet1->ParamByName(QStringLiteral("usr")).setAsString(CurrentSession().userId.toUpper());
    ClientDataSet1->ParamByName(QStringLiteral("pwd")).setAsString(signOnDigest_);
    ClientDataSet1->Open();
    // No matching row means no right, and a null r58 is treated the same way, so doubtful data
    // does not grant access.
    if (ClientDataSet1->IsEmpty())
        return false;
    Field* f = ClientDataSet1->FieldByName(QStringLiteral("r58"));
    return !f->IsNull() && f->AsBoolean();
}

void Tfrmmain::AQLFlowSetting1Click()
{
    areaItem("AQLFlowSetting1");
}

void Tfrmmain::Cart1Click()
{
    // The right is read for each opening, so a change in the database applies without a new
    // sign-on. If the query throws, the form is not opened.
    guarded(this, [&] { OpenCartonMeasurement(hasR58()); });
}

void Tfrmmain::N25Click()
{
    areaItem("N25");
}

void Tfrmmain::N28Click()
{
    guarded(this, [&] { OpenDestinationCountries(hasR58()); });
}


void Tfrmmain::Assembly1Click()
{
    areaItem("Assembly1");
}

// Uses the opener registered for the submenu N7, although its own item has a row in kItemForms.
void Tfrmmain::AssemblySpecific1Click() { N7Click(); }

void Tfrmmain::N7Click()
{
    areaItem("N7");
}

void Tfrmmain::openAchieving(bool is850)
{
    // True opens the 850 view and false the 915 view; TalvexGoachievement1 and tbn06 pass true,
    // while N915GAI2 and gai915 pass false.
    guarded(this, [is850] { OpenGoalAchievement(is850); });
}

void Tfrmmain::Assembly2Click() { openAchieving(true); }
void Tfrmmain::TalvexGoachievement1Click() { openAchieving(true); }

void Tfrmmain::fullyreleased1Click()
{
    areaItem("fullyreleased1");
}


void Tfrmmain::CapacityPlanning1Click()
{
    guarded(this, [] { OpenClassicCapacityPlanning(); });
}

void Tfrmmain::CapacityPlanningNew1Click()
{
    guarded(this, [] { OpenCapacityPlanningHub(); });
}

// These three items share the form Tfrmkesto, so the name passed on is what tells the registered
// openers apart.
void Tfrmmain::tbn09Click() { areaItem("tbn09"); }
void Tfrmmain::tbn091Click() { areaItem("tbn091"); }
void Tfrmmain::tbn092Click() { areaItem("tbn092"); }

void Tfrmmain::AnalysisReports1Click() { guarded(this, [] { OpenAnalysisReports(); }); }
void Tfrmmain::DailyOperationReportsTopManagement1Click() { guarded(this, [] { OpenDailyOperationReport(); }); }
void Tfrmmain::ModuleforMaintenance1Click() { guarded(this, [] { OpenMaintenanceModule(); }); }
void Tfrmmain::MouldforSLOA1Click() { guarded(this, [] { OpenMmModule(); }); }
void Tfrmmain::DataReplicationEnquiry1Click() { guarded(this, [] { OpenDataReplicationEnquiry(); }); }
void Tfrmmain::PackingPlan1Click() { guarded(this, [] { OpenPackingPlan(); }); }
void Tfrmmain::OperationforPackingPlan1Click() { guarded(this, [] { OpenPackingOperations(); }); }
// The four team handlers call the same opener and differ just in this text, so it has to stay
// distinct for each team.
void Tfrmmain::FrontOpts1Click() { guarded(this, [] { OpenFrontPhaseTeam(QStringLiteral("PP - Front Phase Stitching Team")); }); }
void Tfrmmain::PPBonding1Click() { guarded(this, [] { OpenFrontPhaseTeam(QStringLiteral("PP - Front Phase Bonding Team")); }); }
void Tfrmmain::PPPadPrintandWeldingTeam1Click()
{
    guarded(this, [] { OpenFrontPhaseTeam(QStringLiteral("PP - Pad Print and Welding Team")); });
}
void Tfrmmain::PPShoulderStrapMaking1Click() { guarded(this, [] { OpenFrontPhaseTeam(QStringLiteral("PP - Strap Making Team")); }); }
void Tfrmmain::TalvexCoreTech1Click() { guarded(this, [] { OpenCoreTech(); }); }
void Tfrmmain::ModuleforPMC1Click() { guarded(this, [] { OpenPmcModule(); }); }
void Tfrmmain::ModuleforLineLeader1Click() { guarded(this, [] { OpenLineLeaderModule(); }); }


// ---------------------------------------------------------------------------
// Context commands: only by their keys while the main window itself has the
// focus, and never before sign-on.
bool Tfrmmain::contextCommandAllowed() const
{
    if (!signedOn_)
        return false;
    QWidget* fw = QApplication::focusWidget();
    // Walks up from the focused widget; meeting an MDI sub-window means the key was pressed inside
    // a form, and the command is refused. With no focused widget the loop does not run and a
    // signed-on user is allowed.
    for (QWidget* w = fw; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w))
            return false;
    return true;
}

void Tfrmmain::N15Click()
{
    // The shortcut is active in the whole window, forms included, so the test has to be made here
    // when the key arrives.
    if (!contextCommandAllowed())
        return;
    areaItem("N15");
}

void Tfrmmain::ENGCHNVERSION1Click()
{
    if (!contextCommandAllowed())
        return;
    // Opened with "GAI" as its argument, after the same test as the other context commands.
    guarded(this, [] { OpenEngChnVersion(QStringLiteral("GAI")); });
}

void Tfrmmain::CreateNewUser1Click()
{
    if (!contextCommandAllowed())
        return;
    guarded(this, [] { CreateNewUser(); });
}

void Tfrmmain::ViewLogging1Click()
{
    if (!contextCommandAllowed())
        return;
    guarded(this, [] { OpenUsageLogging(); });
}

void Tfrmmain::ReportforDanvira1Click()
{
    if (!contextCommandAllowed())
        return;
    guarded(this, [] { OpenDanviraData(); });
}

void Tfrmmain::AssemblySpecific2Click()
{
    if (!contextCommandAllowed())
        return;
    // Opens the same view as the gai915 command, but this way is bound to sign-on and to the focus
    // being outside a form.
    openAchieving(false);
}

// ---------------------------------------------------------------------------
// Planning-board buttons: commands of the board area.
// Items whose form its area sets up: the area's registered opener.
void Tfrmmain::areaItem(const char* item)
{
    guarded(this, [item] {
        // Copied into a string first, because it serves as the command key, the form lookup and
        // part of the error text.
        const QString name = QString::fromLatin1(item);
        if (BoardCommands::run(name))
            return;
        // No opener: the form is not built in this program.
        const QString cls = formClassOf(name);
        // An opener that exists has already returned above. What is left is an awaited form, for
        // which built gives false and nothing opens, or an item with no form or a built form,
        // where the missing registration is raised as an error for guarded to catch.
        if (cls.isEmpty() || AwaitedForms::built(cls))
            throw std::logic_error(QStringLiteral("no opener for the item %1").arg(name).toStdString());
    });
}

void Tfrmmain::boardCommand(const char* action)
{
    // Board commands need a signed-on user, which areaItem does not test.
    if (!signedOn_)
        return;
    // The result of run is ignored, so a command the board has not registered does nothing, unlike
    // in areaItem.
    guarded(this, [action] { BoardCommands::run(QString::fromLatin1(action)); });
}

// For these buttons the command name equals the button name; renaming one means renaming its
// registration on the board side.
void Tfrmmain::tbn7Click() { boardCommand("tbn7"); }
void Tfrmmain::tbn8Click() { boardCommand("tbn8"); }
void Tfrmmain::tbn9Click() { boardCommand("tbn9"); }
void Tfrmmain::tbn10Click() { boardCommand("tbn10"); }
void Tfrmmain::tbn11Click() { boardCommand("tbn11"); }
void Tfrmmain::tbn15Click() { boardCommand("tbn15"); }
void Tfrmmain::tbn16Click() { boardCommand("tbn16"); }
