#pragma once
// Tfrmmain: the MDI frame, the only form created at start. It owns the
// connections and shared datasets every form uses, the sign-on panel, the
// menus, the tool bar and the hidden context commands.
#include "platform/data/connection.h"
#include "platform/ui/radiogroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class AdoConnection;
class AdoQuery;
class ClientDataSet;
class ErpDatabase;
class ErpQuery;
class TForm;
class TsiLang;
class UpperComboBox;
class UpperEdit;
class SpinEdit;
struct OpenOptions;

namespace Ui { class Tfrmmain; }

class Tfrmmain : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrmmain(QWidget* parent = nullptr);
    ~Tfrmmain() override;

    // Sign-on panel and the shared state other forms read.
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    UpperComboBox* ComboBox1 = nullptr;    // current user id
    UpperEdit* Edit1 = nullptr;            // password being typed; emptied at sign-on
    QComboBox* ComboBox2 = nullptr;        // interface language
    QPushButton* BitBtn1 = nullptr;        // "Log-in"
    QPushButton* BitBtn2 = nullptr;        // "Exit"
    RadioGroup* eng_chn01 = nullptr;       // report-label language (hidden): 0 English, 1 Chinese
    SpinEdit* SpinEdit1 = nullptr;         // usage-log session number
    QPlainTextEdit* Memo1 = nullptr;       // conip file
    QPlainTextEdit* Memo2 = nullptr;       // quorinplatformpath.ini
    QMdiArea* MdiArea = nullptr;
    QToolBar* tbar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    TsiLang* siLang1 = nullptr;

    // Connections and shared datasets.
    RemoteConnection* SocketConnection1 = nullptr;
    RemoteConnection* ROConnection = nullptr;
    RemoteConnection* sp_connect1 = nullptr;
    QuorinServicePtr QuorinService;
    ::ClientDataSet* ClientDataSet = nullptr;    // saverecord's scratch dataset
    ::ClientDataSet* ClientDataSet1 = nullptr;   // user list, signed-on user's row, scratch
    ::ClientDataSet* ClientDataSet2 = nullptr;   // session number look-up
    AdoConnection* ADOConnection1 = nullptr;     // the maker databases (SQL_CONN.udl)
    AdoQuery* ADOQuery1 = nullptr;               // shared query of several forms
    AdoQuery* DataSet2 = nullptr;
    ErpDatabase* Database1 = nullptr;            // the ERP link
    ErpQuery* Qry_ERP = nullptr;

    // Menu items, tool buttons and context commands by their old names
    // (tbn7, tbs3, N12 ...); top-level menus and submenus by menu().
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QStringList actionNames() const;
    // Form class opened by an item ("" for commands that open no form).
    static QString formClassOf(const QString& itemName);
    // Items whose form is not built in this program stay disabled.
    bool itemAvailable(const QString& itemName) const;
    // The enabled state an item was given (a hidden QAction always reports
    // itself disabled, so hidden items such as N12 keep their state here).
    bool itemEnabled(const QString& itemName) const;
    // Runs an item's handler when the item is available and enabled, also
    // for hidden items; returns false otherwise.
    bool triggerItem(const QString& itemName);

    bool signedOn() const { return signedOn_; }
    // The sign-on password as its stored digest (tbluser.pwd), and a check
    // of a typed password against it made on a salted digest of the whole
    // password; the password itself is not kept.
    QString SignOnDigest() const { return signOnDigest_; }
    bool IsSignOnPassword(const QString& password) const;
    bool testMode() const { return testMode_; }

    // Plant week number of a date (plant SL, calendar option 1). A date
    // without a calendar row raises ConversionError.
    int weekno(const QDateTime& dt);
    int weekno(const QDate& d);

    // Start-up (called by the constructor) and the window's events.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void ADOConnection1BeforeConnect(AdoConnection& c);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void ComboBox2Change();
    void Edit1KeyPress(QChar& Key);   // Enter signs on; Ctrl+C is refused
    void N14Click();      // Sign Off
    void tbn12Click();    // Exit

    // Basic Information
    void tbn20Click();
    void Shift1Click();
    void N27Click();
    void N99Click();
    void tbn19Click();
    void N18Click();
    void N19Click();
    void N20Click();
    void Cart1Click();
    void AQLFlowSetting1Click();   // AQL Flow Setup (kept disabled by design)
    void N25Click();
    void N28Click();
    void dWFDeployBoard1Click();   // bound to no item
    // Merovan
    void Assembly1Click();
    void AssemblySpecific1Click();
    void N7Click();
    void Assembly2Click();
    void TalvexGoachievement1Click();
    void fullyreleased1Click();
    void CapacityPlanning1Click();
    void CapacityPlanningNew1Click();
    void tbn09Click();
    void tbn091Click();
    void tbn092Click();
    // Operation's Reports Modules
    void AnalysisReports1Click();
    void DailyOperationReportsTopManagement1Click();   // bound to no item
    void ModuleforMaintenance1Click();
    void MouldforSLOA1Click();
    void DataReplicationEnquiry1Click();
    void PackingPlan1Click();
    void OperationforPackingPlan1Click();
    // The front-phase team schedules and core tech: bound to no item.
    void FrontOpts1Click();
    void PPBonding1Click();
    void PPPadPrintandWeldingTeam1Click();
    void PPShoulderStrapMaking1Click();
    void TalvexCoreTech1Click();
    void ModuleforPMC1Click();
    void ModuleforLineLeader1Click();
    // System Admin
    // Context menu
    void N15Click();
    void ENGCHNVERSION1Click();
    void CreateNewUser1Click();
    void ViewLogging1Click();
    void ReportforDanvira1Click();
    void AssemblySpecific2Click();
    // Planning-board buttons
    void tbn7Click();
    void tbn8Click();
    void tbn9Click();
    void tbn10Click();
    void tbn11Click();
    void tbn15Click();
    void tbn16Click();
    void boardCommand(const char* action);
    // The goal achievement form in its 850 (AL) or 915 (EWs) variant; the
    // board's "915 GAI" opens it too.
    void openAchieving(bool is850);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildActions();
    void buildCaptions();
    void setSignedOnState(bool on);
    void centreSignOnPanel();
    void applyRestrictions(bool restricted);
    void setItemEnabled(const QString& name, bool enabled);
    bool contextCommandAllowed() const;
    bool hasR58();
    void recordSignOn();
    // Opens a form of the item table with its registered attributes; an
    // awaited form says it is not built yet; errors show the standard error box.
    TForm* open(const QString& cls);
    std::function<void()> handlerOf(const QString& itemName);
    void areaItem(const char* item);
    static QString exePathForConfig();
    void loadPlatformPath();

    Ui::Tfrmmain* ui;
    RemoteConnection* previousDefault_ = nullptr;
    AdoConnection* previousAdo_ = nullptr;
    ErpDatabase* previousErp_ = nullptr;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QSet<QString> unavailable_;
    QHash<QString, bool> enabledState_;
    bool signedOn_ = false;
    bool testMode_ = false;
    bool shownOnce_ = false;
    bool signingOn_ = false;
    QByteArray SessionDigest(const QString& password) const;
    QString signOnDigest_;
    QByteArray signOnCheck_;
    QByteArray sessionSalt_;
};

extern QPointer<Tfrmmain> frmmain;
