/*
 * Shows a menu of buttons, each opening one form of another module. The constructor does nearly
 * all the work: it builds the widgets, hands over a three-language caption table, binds buttons to
 * handlers by object name and places the window. After that each handler is a single call to an
 * open function, and the form passes it no data.
 */
#include "analysis/deptmodules/Tfrmlineleader.h"
#include "ui_Tfrmlineleader.h"

#include "platform/ui/centred.h"
#include "app/analysis/analysisopen.h"
#include "app/gai/gaiopen.h"
#include "app/language/silang.h"
#include "board/worksheet/worksheetopen.h"
#include "masterdata/linecalendar/linecalendaropen.h"
#include "masterdata/lineinfo/lineinfoopen.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmlineleader> frmlineleader;

// The placing at the end subtracts the form's own half size from the main window's centre. With
// that centre at (960, 540) and a form of 800 x 600, rect().center() is (399, 299), so the form
// moves to (561, 241).
Tfrmlineleader::Tfrmlineleader(QWidget* parent)
    : TForm(parent), ui(new Ui::Tfrmlineleader)
{
    // Must come first: the caption rows and the button wiring below name widgets that this call
    // creates.
    ui->setupUi(this);
    siLang1 = new TsiLang(this);
    // The order of this list is the order of the texts in every caption row, so a new language
    // needs a new text at the same position in each row.
    siLang1->setLanguages(languages());
    // A row holds object name, property and texts. Button texts double the ampersand because Qt
    // takes a single one as a shortcut mark: "WF && Mc Pool" shows as "WF & Mc Pool".
    siLang1->addCaptions({
        {QString(), QStringLiteral("windowTitle"),
         {QStringLiteral("Module for Line leader"), QStringLiteral("拉長模組"), QStringLiteral("โมดูลสำหรับหัวหน้าไลน์")}},
        {QStringLiteral("GroupBox1"), QStringLiteral("title"),
         {QStringLiteral("Filter"), QStringLiteral("篩選"), QStringLiteral("ตัวกรอง")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"),
         {QStringLiteral("Line Profile"), QStringLiteral("生產線資料"), QStringLiteral("ข้อมูลไลน์การผลิต")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"),
         {QStringLiteral("Default Line Work Calendar"), QStringLiteral("預設生產線工作日曆"),
          QStringLiteral("ปฏิทินการทำงานมาตรฐานของไลน์")}},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"),
         {QStringLiteral("Current Line Work Calendar"), QStringLiteral("現行生產線工作日曆"),
          QStringLiteral("ปฏิทินการทำงานปัจจุบันของไลน์")}},
        {QStringLiteral("BitBtn4"), QStringLiteral("text"),
         {QStringLiteral("Planning && Scheduling"), QStringLiteral("計劃及排期"),
          QStringLiteral("การวางแผนและจัดตารางการผลิต")}},
        {QStringLiteral("BitBtn5"), QStringLiteral("text"),
         {QStringLiteral("Fty/Ws/Line GAI"), QStringLiteral("廠/車間/生產線 達標指針"),
          QStringLiteral("GAI โรงงาน/แผนก/ไลน์")}},
        {QStringLiteral("BitBtn6"), QStringLiteral("text"),
         {QStringLiteral("Analysis Report"), QStringLiteral("分析報表"), QStringLiteral("รายงานการวิเคราะห์")}},
        {QStringLiteral("BitBtn7"), QStringLiteral("text"),
         {QStringLiteral("WF && Mc Pool"), QStringLiteral("人力及衣車資料"), QStringLiteral("กลุ่มแรงงานและเครื่องจักร")}},
        {QStringLiteral("BitBtn8"), QStringLiteral("text"),
         {QStringLiteral("Operation Specification"), QStringLiteral("工序規格"), QStringLiteral("ข้อกำหนดขั้นตอนการผลิต")}},
        {QStringLiteral("BitBtn9"), QStringLiteral("text"),
         {QStringLiteral("Size Table"), QStringLiteral("尺碼表"), QStringLiteral("ตารางขนาด")}},
        {QStringLiteral("BitBtn10"), QStringLiteral("text"),
         {QStringLiteral("QC Reports"), QStringLiteral("QC 報表"), QStringLiteral("รายงาน QC")}},
        {QStringLiteral("BitBtn11"), QStringLiteral("text"),
         {QStringLiteral("RFID"), QStringLiteral("RFID"), QStringLiteral("RFID")}},
        {QStringLiteral("BitBtn12"), QStringLiteral("text"),
         {QStringLiteral("Transit Flow (1&& 2)"), QStringLiteral("在製流程 (1&& 2)"),
          QStringLiteral("การไหลของงานระหว่างขั้นตอน (1&& 2)")}},
        {QStringLiteral("BitBtn13"), QStringLiteral("text"),
         {QStringLiteral("Exit"), QStringLiteral("退出"), QStringLiteral("ออก")}},
    });
    siLang1->followMainWindow();
    // The names are plain strings the compiler can't check, so a button renamed in the form design
    // must be renamed here and in the caption table.
    FormKit::wire(this, {{"BitBtn1", &Tfrmlineleader::BitBtn1Click},
                         {"BitBtn2", &Tfrmlineleader::BitBtn2Click},
                         {"BitBtn3", &Tfrmlineleader::BitBtn3Click},
                         {"BitBtn4", &Tfrmlineleader::BitBtn4Click},
                         {"BitBtn5", &Tfrmlineleader::BitBtn5Click},
                         {"BitBtn6", &Tfrmlineleader::BitBtn6Click}});
    FormKit::wireClose(this, "BitBtn13");
    // centred on the main window
    if (const QWidget* main = FormHost::mainWindow())
        move(main->geometry().center() - rect().center());
    else
        centreOnDesktop(this);
}

// The Ui object is no QObject and has no parent to free it; the widgets it points to go with the
// form itself.
Tfrmlineleader::~Tfrmlineleader() { delete ui; }

// Static, so the list can be had without creating the form.
QStringList Tfrmlineleader::languages()
{
    return {QStringLiteral("English"), QStringLiteral("Traditional Chinese"), QStringLiteral("Thai")};
}

// This opener and the two calendar ones are also called by Tfrmmaintenance, so a change in them
// reaches both menus.
void Tfrmlineleader::BitBtn1Click() { OpenLineProfile(); }

void Tfrmlineleader::BitBtn2Click() { OpenDefaultLineCalendar(); }

void Tfrmlineleader::BitBtn3Click() { OpenCurrentLineCalendar(); }

void Tfrmlineleader::BitBtn4Click() { OpenPlanningBoardForLineLeader(); }

void Tfrmlineleader::BitBtn5Click() { OpenGoalAchievementForLineLeader(); }

void Tfrmlineleader::BitBtn6Click() { OpenAnalysisReports(); }
