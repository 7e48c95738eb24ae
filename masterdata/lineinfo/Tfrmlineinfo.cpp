/*
 * Keeps the master list of production lines: shows it as a grid, as the boxes of one line and
 * beside a page of direct workforce, and filters, saves and deletes lines. FormShow or
 * SpeedButton6Click opens tblline; tbllineAfterOpen then hooks the field handlers that work out
 * the derived values, and a post goes on to the server in tbllineAfterPost. Query1 is shared by
 * the lookups and small writes, so a result on it must be read before another of these methods is
 * called. The mapping and status windows read this form's current row through frmlineinfo.
 */
#include "masterdata/lineinfo/Tfrmlineinfo.h"
#include "ui_Tfrmlineinfo.h"
#include "platform/ui/commandstrip.h"
#include "ui_Tfrmchangeline.h"

#include "masterdata/lineinfo/Tfrmchangeline.h"
#include "masterdata/lineinfo/Tfrmlineactive.h"
#include "masterdata/lineinfo/Tfrmline_mapping.h"
#include "masterdata/lineinfo/linerules.h"
#include "masterdata/lineinfo/linewf.h"
#include "masterdata/lineinfo/Tfrmline_wf.h"
#include "masterdata/lineinfo/reports/TLineProfilePrints.h"

#include "masterdata/plc/plcopen.h"
#include "masterdata/pools/poolsopen.h"
#include "masterdata/profiles/profilesopen.h"
#include "masterdata/simfactory/simfactoryopen.h"

#include "app/language/silang.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/data/dberror.h"
#include "platform/ui/messages.h"
#include "masterdata/lineinfo/lineinfo_sql.h"
#include "platform/ui/formkit.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

// The mapping and status windows find the current line through this variable. They are created
// without this form as owner, so they test it before use.
FormVar<Tfrmlineinfo> frmlineinfo;

namespace {

// A grid column of the line list: field, English and Chinese titles, width.
struct LiGridColumn {
    // Also the key by which setupGrid, applyLanguage and loadShiftCodes find the column again.
    const char* field;
    const char* en;
    // This title and the English one are UTF-8 and go through QString::fromUtf8; reading them as
    // Latin-1 would garble the Chinese.
    const char* zh;
    int width;
};

// The order here is the order of the grid's columns, and setupGrid freezes the first four, so a
// column put among them changes what stays in view. A '|' separates the levels of a title, and
// neighbours under one heading repeat its text exactly. A field that setupGrid names for hiding, a
// format or read-only must have an entry here.
const LiGridColumn kLiGridColumns[] = {
    {"tplant", "Fty", "廠", 36},
    {"tshop", "AL Workshop", "AL工場", 56},
    {"line_seq", "Line Seq.", "Line Seq.", 40},
    {"pline", "Line", "拉", 56},
    {"ttype", "Prod Category", "生產產品類", 56},
    {"pcust1", "Customer Preference|Main Customer|Project Code", "生產安排依客工程編號排列|主客|工程編號", 60},
    {"c1r", "Customer Preference|Main Customer|Ratio%", "生產安排依客工程編號排列|主客|比例%", 48},
    {"c1p", "Customer Preference|Main Customer|Start phase of PLC for new style(+/-)", "生產安排依客工程編號排列|主客|新款段學始段(+/-)", 60},
    {"pcust2", "Customer Preference|2nd Customer|Project Code", "生產安排依客工程編號排列|次位|工程編號", 60},
    {"c2r", "Customer Preference|2nd Customer|Ratio%", "生產安排依客工程編號排列|次位|比例%", 48},
    {"c2p", "Customer Preference|2nd Customer|Start phase of PLC for new style(+/-)", "生產安排依客工程編號排列|次位|新款段學始段(+/-)", 60},
    {"pcust3", "Customer Preference|3rd Customer|Project Code", "生產安排依客工程編號排列|第三|工程編號", 60},
    {"c3r", "Customer Preference|3rd Customer|Ratio%", "生產安排依客工程編號排列|第三|比例%", 48},
    {"c3p", "Customer Preference|3rd Customer|Start phase of PLC for new style(+/-)", "生產安排依客工程編號排列|第三|新款段學始段(+/-)", 60},
    {"pcust4", "Customer Preference|4th Customer|Project Code", "生產安排依客工程編號排列|第四|工程編號", 60},
    {"c4r", "Customer Preference|4th Customer|Ratio%", "生產安排依客工程編號排列|第四|比例%", 48},
    {"c4p", "Customer Preference|4th Customer|Start phase of PLC for new style(+/-)", "生產安排依客工程編號排列|第四|新款段學始段(+/-)", 60},
    {"pcust5", "Customer Preference|Other|Project Code", "生產安排依客工程編號排列|其它|工程編號", 90},
    {"c5r", "Customer Preference|Other|Ratio%", "生產安排依客工程編號排列|其它|比例%", 48},
    {"c5p", "Customer Preference|Other|Start phase of PLC for new style(+/-)", "生產安排依客工程編號排列|其它|新款段學始段(+/-)", 60},
    {"teff", "GSD Locked Eff %", "GSD 鎖定效率 %", 56},
    {"ysjhl", "Line Balance %", "拉平衡率 %", 56},
    {"lefft", "Target Line Eff (Total)%", "目標拉效率(集體)%", 64},
    {"ldesc", "Customer Project Code|Main", "客工程編號|主", 60},
    {"ldesc1", "Customer Project Code|2nd", "客工程編號|次", 60},
    {"ldate", "Creative Date", "建立日期", 76},
    {"shpmgr", "Supervisor", "車間主任", 80},
    {"lactive", "Active", "活躍", 40},
    {"thead", "Line Leader", "拉長", 80},
    {"lxdate", "Assigned Date", "拉長委派日期", 76},
    {"lbact", "LB Started|(Y)", "拉平衡開始|(Y)", 32},
    {"lbdt", "LB Started|Date", "拉平衡開始|日期", 76},
    {"rfids", "RFID Implemented|(Y)", "RFID系統使用|(Y)", 32},
    {"rfidd", "RFID Implemented|Date", "RFID系統使用|日期", 76},
    {"adpt", "Adaptability (ref.)", "適應性 (參考)", 56},
    {"wf1", "Direct WF|Default|Machinist", "直接性工人|預設|車工", 48},
    {"wf2", "Direct WF|Default|Inspector", "直接性工人|預設|質檢員", 48},
    {"wf5", "Direct WF|Default|Handworker", "直接性工人|預設|手作工", 48},
    {"workert", "Direct WF|Default|Total", "直接性工人|預設|總計", 48},
    {"wf3", "Direct WF|Curr|Machinist", "直接性工人|現況|車工", 48},
    {"wf4", "Direct WF|Curr|Inspector", "直接性工人|現況|質檢員", 48},
    {"workero", "Direct WF|Curr|Total", "直接性工人|現況|總計", 48},
    {"gy", "Direct WF|+/-", "直接性工人|+/-", 40},
    {"sftc", "Shift Code", "值班代號", 60},
    {"shf", "Shift Date", "值日", 80},
    {"fale", "All Workshop in one", "合一工場", 56},
};

// Captions of the form's controls: English, Traditional Chinese.
void liAddCaptions(TsiLang& lang)
{
    // Each entry gives a control's object name, the property to set and its texts, English at
    // index 0 and Chinese at index 1, the same indexes applyLanguage tests. An empty name stands
    // for the form itself, as for windowTitle. The items of rg01 are one string with line breaks
    // between them, so both languages need the same number of parts in the same order.
    lang.addCaptions({
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("Line Profile (PLC & Eff%)"), QStringLiteral("AL工場拉簡介 (段學與效率)")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Line"), QStringLiteral("拉")}},
        {QStringLiteral("Label2"), QStringLiteral("text"), {QStringLiteral("Fty"), QStringLiteral("廠")}},
        {QStringLiteral("Label3"), QStringLiteral("text"), {QStringLiteral("AL Ws"), QStringLiteral("AL工場")}},
        {QStringLiteral("Label5"), QStringLiteral("text"), {QStringLiteral("Prod Code"), QStringLiteral("產品編號")}},
        {QStringLiteral("Label6"), QStringLiteral("text"), {QStringLiteral("Creative Date"), QStringLiteral("建立日期")}},
        {QStringLiteral("DBCheckBox1"), QStringLiteral("text"), {QStringLiteral("Active"), QStringLiteral("活躍")}},
        {QStringLiteral("Label7"), QStringLiteral("text"), {QStringLiteral("Line Leader"), QStringLiteral("拉長")}},
        {QStringLiteral("Label8"), QStringLiteral("text"), {QStringLiteral("Assigned Date"), QStringLiteral("拉長委派日期")}},
        {QStringLiteral("Label9"), QStringLiteral("text"), {QStringLiteral("Supervisor"), QStringLiteral("車間主任")}},
        {QStringLiteral("Label10"), QStringLiteral("text"), {QStringLiteral("Shift"), QStringLiteral("班次")}},
        {QStringLiteral("DBCheckBox5"), QStringLiteral("text"), {QStringLiteral("All Workshop in one"), QStringLiteral("合一工場")}},
        {QStringLiteral("Label12"), QStringLiteral("text"), {QStringLiteral("Adaptability (ref.)"), QStringLiteral("適應性 (參考)")}},
        {QStringLiteral("GroupBox1"), QStringLiteral("title"), {QStringLiteral("Line"), QStringLiteral("拉")}},
        {QStringLiteral("Label13"), QStringLiteral("text"), {QStringLiteral("Default"), QStringLiteral("預設")}},
        {QStringLiteral("Label14"), QStringLiteral("text"), {QStringLiteral("Curr"), QStringLiteral("現況")}},
        {QStringLiteral("Label15"), QStringLiteral("text"), {QStringLiteral("Machinist"), QStringLiteral("車工")}},
        {QStringLiteral("Label16"), QStringLiteral("text"), {QStringLiteral("Inspector"), QStringLiteral("質檢員")}},
        {QStringLiteral("Label17"), QStringLiteral("text"), {QStringLiteral("Handworker"), QStringLiteral("手作工")}},
        {QStringLiteral("Label18"), QStringLiteral("text"), {QStringLiteral("Total"), QStringLiteral("總計")}},
        {QStringLiteral("Label19"), QStringLiteral("text"), {QStringLiteral("+/-"), QStringLiteral("+/-")}},
        {QStringLiteral("Label20"), QStringLiteral("text"), {QStringLiteral("Line Leader"), QStringLiteral("拉長")}},
        {QStringLiteral("Label21"), QStringLiteral("text"), {QStringLiteral("Inspector"), QStringLiteral("質保員")}},
        {QStringLiteral("Label_dwf"), QStringLiteral("text"), {QStringLiteral("dWF Setting "), QStringLiteral("dWF 設定 ")}},
        {QStringLiteral("GroupBox2"), QStringLiteral("title"), {QStringLiteral("Direct WF"), QStringLiteral("直接性工人")}},
        {QStringLiteral("Label24"), QStringLiteral("text"), {QStringLiteral("GSD Eff %"), QStringLiteral("GSD 效率 %")}},
        {QStringLiteral("Label25"), QStringLiteral("text"), {QStringLiteral("LB Eff %"), QStringLiteral("LB 效率 %")}},
        {QStringLiteral("Label26"), QStringLiteral("text"), {QStringLiteral("Target Eff %"), QStringLiteral("目標效率 %")}},
        {QStringLiteral("GroupBox3"), QStringLiteral("title"), {QStringLiteral("Efficiency"), QStringLiteral("效率")}},
        {QStringLiteral("DBCheckBox6"), QStringLiteral("text"), {QStringLiteral("LB Active Date"), QStringLiteral("LB活躍日期")}},
        {QStringLiteral("DBCheckBox7"), QStringLiteral("text"), {QStringLiteral("Sorbane Start Date "), QStringLiteral("Sorbane開始日期 ")}},
        {QStringLiteral("Label38"), QStringLiteral("text"), {QStringLiteral("Phase"), QStringLiteral("階段")}},
        {QStringLiteral("GroupBox6"), QStringLiteral("title"), {QStringLiteral("Line Balancing / RFID"), QStringLiteral("拉平衡 / RFID")}},
        {QStringLiteral("Label39"), QStringLiteral("text"), {QStringLiteral("Project Code"), QStringLiteral("工程編號")}},
        {QStringLiteral("Label40"), QStringLiteral("text"), {QStringLiteral("Ratio%"), QStringLiteral("比例%")}},
        {QStringLiteral("Label41"), QStringLiteral("text"), {QStringLiteral("Start phase of PLC for new style(+/-)"), QStringLiteral("新款段學始段(+/-)")}},
        {QStringLiteral("Label42"), QStringLiteral("text"), {QStringLiteral("Main Customer"), QStringLiteral("主客")}},
        {QStringLiteral("Label43"), QStringLiteral("text"), {QStringLiteral("2nd Customer"), QStringLiteral("次位")}},
        {QStringLiteral("Label44"), QStringLiteral("text"), {QStringLiteral("3rd Customer"), QStringLiteral("第三")}},
        {QStringLiteral("Label45"), QStringLiteral("text"), {QStringLiteral("4th Customer"), QStringLiteral("第四")}},
        {QStringLiteral("Label46"), QStringLiteral("text"), {QStringLiteral("Other"), QStringLiteral("其它")}},
        {QStringLiteral("GroupBox7"), QStringLiteral("title"), {QStringLiteral("Customer Preference"), QStringLiteral("生產安排依客工程編號排列")}},
        {QStringLiteral("Label47"), QStringLiteral("text"), {QStringLiteral("Def: - "), QStringLiteral("預設: - ")}},
        {QStringLiteral("Label48"), QStringLiteral("text"), {QStringLiteral("Curr: - "), QStringLiteral("現況: - ")}},
        {QStringLiteral("GroupBox8"), QStringLiteral("title"), {QStringLiteral("In-direct WF"), QStringLiteral("間接性工人")}},
        {QStringLiteral("rg01"), QStringLiteral("items"), {QStringLiteral("Active\nInactive\nAll(with Inactive)"), QStringLiteral("活躍\n不活躍\n全部(連不活躍)")}},
        {QStringLiteral("Label55"), QStringLiteral("text"), {QStringLiteral("Fty"), QStringLiteral("廠")}},
        {QStringLiteral("Label56"), QStringLiteral("text"), {QStringLiteral("AL Ws"), QStringLiteral("AL工場")}},
        {QStringLiteral("Label57"), QStringLiteral("text"), {QStringLiteral("Line"), QStringLiteral("拉")}},
        {QStringLiteral("SpeedButton6"), QStringLiteral("text"), {QStringLiteral("OK"), QStringLiteral("確定")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Direct WF (Related to GSD)"), QStringLiteral("直接性工人 (與GSD相關)")}},
        {QStringLiteral("SpeedButton8"), QStringLiteral("text"), {QStringLiteral("PLC Setting"), QStringLiteral("段學設定")}},
        {QStringLiteral("NavFirst"), QStringLiteral("toolTip"), {QStringLiteral("First"), QStringLiteral("第一條")}},
        {QStringLiteral("NavPrior"), QStringLiteral("toolTip"), {QStringLiteral("Previous"), QStringLiteral("上一條")}},
        {QStringLiteral("NavNext"), QStringLiteral("toolTip"), {QStringLiteral("Zoda"), QStringLiteral("下一條")}},
        {QStringLiteral("NavLast"), QStringLiteral("toolTip"), {QStringLiteral("Last"), QStringLiteral("最后一條")}},

    });
}

// Indexed by page number, the same 0, 1, 2 that PageControl1Change and SpeedButton2Click compare
// with; moving a page means changing all of them.
const char* const kLiTabEn[3] = {"All Lines", "One Line", "Direct WF (Related to GSD)"};
const char* const kLiTabZh[3] = {"全數拉", "個別拉", "直接性生產工人數 (與GSD相關)"};

} // namespace

Tfrmlineinfo::Tfrmlineinfo(QWidget* parent)
    : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmlineinfo)
{
    ui->setupUi(this);
    // Small screens: the pages scroll on their own; the tools wrap, every one in view.
    FormKit::scrollInPlace(ui->PageControl1);
    FormKit::commandStrip(ui->hl_tools);
    tblline = new ClientDataSet(this, QStringLiteral("tblline"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(tblline);
    tblline_wf = new ClientDataSet(this, QStringLiteral("tblline_wf"));
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    DataSource2->setDataSet(tblline_wf);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    // Made from the line list's own server connection; tbllineAfterPost and tblline_wfAfterPost
    // both save with it.
    QuorinService = CoQuorinService::Create(tblline->RemoteServer());

    tblline->setIndexFieldNames(QStringLiteral("tplant;tshop;pline"));   // kept across re-opens
    // The dataset's handlers are in place before FormShow opens it, so the first load already gets
    // its field hooks and button state.
    tblline->AfterOpen = [this](ClientDataSet& d) { tbllineAfterOpen(d); };
    tblline->OnNewRecord = [this](ClientDataSet& d) { tbllineNewRecord(d); };
    tblline->AfterPost = [this](ClientDataSet& d) { tbllineAfterPost(d); };
    tblline->BeforeDelete = [this](ClientDataSet& d) { tbllineBeforeDelete(d); };
    linewf::prepare(*tblline_wf);
    tblline_wf->AfterOpen = [this](ClientDataSet& d) { tblline_wfAfterOpen(d); };
    tblline_wf->AfterPost = [this](ClientDataSet& d) { tblline_wfAfterPost(d); };
    // The mapping button depends on the current row, its values and the dataset's state, so each
    // of the three signals refreshes it. An edit that ends brings it up to date through
    // stateChanged.
    connect(tblline, &ClientDataSet::scrolled, this, [this] { updateMappingButton(); });
    connect(tblline, &ClientDataSet::dataChanged, this, [this](Field*) { updateMappingButton(); });
    connect(tblline, &ClientDataSet::stateChanged, this, [this] { updateMappingButton(); });

    // The data sources must exist by now, as both calls hand them to the controls. The grid's
    // columns must in turn exist before applyLanguage sets their titles and loadShiftCodes fills
    // the pick list of sftc.
    bindControls();
    setupGrid();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ChangeLine1 = new QAction(QStringLiteral("Change Line"), this);
    ChangeLine1->setObjectName(QStringLiteral("ChangeLine1"));
    ChangeLine1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+C")));
    // The short cut works while this form or a control in it has the focus, so it does not fire
    // from another window.
    ChangeLine1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(ChangeLine1);                       // reached by its short cut only
    ChangeLineStatus1 = PopupMenu1->addAction(QStringLiteral("Change Line Status"));
    ChangeLineStatus1->setObjectName(QStringLiteral("ChangeLineStatus1"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the form's own coordinates, while popup wants screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    connect(ChangeLine1, &QAction::triggered, this, [this] { guarded(this, [this] { ChangeLine1Click(); }); });
    connect(ChangeLineStatus1, &QAction::triggered, this, [this] { guarded(this, [this] { DBCheckBox1Click(); }); });

    // Ties a button to a member function and runs it inside guarded, so an error thrown by a
    // handler is dealt with there and does not escape into Qt's event loop.
    auto click = [this](QAbstractButton* b, void (Tfrmlineinfo::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { guarded(this, [this, handler] { (this->*handler)(); }); });
    };
    click(ui->SpeedButton6, &Tfrmlineinfo::SpeedButton6Click);
    click(ui->SpeedButton4, &Tfrmlineinfo::SpeedButton4Click);
    click(ui->SpeedButton5, &Tfrmlineinfo::SpeedButton5Click);
    click(ui->SpeedButton1, &Tfrmlineinfo::SpeedButton1Click);
    click(ui->SpeedButton2, &Tfrmlineinfo::SpeedButton2Click);
    click(ui->SpeedButton9, &Tfrmlineinfo::SpeedButton9Click);
    click(ui->SpeedButton3, &Tfrmlineinfo::SpeedButton3Click);
    click(ui->SpeedButton7, &Tfrmlineinfo::SpeedButton7Click);
    click(ui->SpeedButton10, &Tfrmlineinfo::SpeedButton10Click);
    click(ui->SpeedButton12, &Tfrmlineinfo::SpeedButton12Click);
    click(ui->SpeedButton14, &Tfrmlineinfo::SpeedButton14Click);
    click(ui->SpeedButton15, &Tfrmlineinfo::SpeedButton15Click);
    click(ui->SpeedButton16, &Tfrmlineinfo::SpeedButton16Click);
    click(ui->BitBtn1, &Tfrmlineinfo::BitBtn1Click);
    click(ui->SpeedButton13, &Tfrmlineinfo::SpeedButton13Click);
    click(ui->SpeedButton11, &Tfrmlineinfo::SpeedButton11Click);
    click(ui->SpeedButton8, &Tfrmlineinfo::SpeedButton8Click);

    // Navigator
    connect(ui->NavFirst, &QToolButton::clicked, this, [this] { guarded(this, [this] { tblline->First(); }); });
    connect(ui->NavPrior, &QToolButton::clicked, this, [this] { guarded(this, [this] { tblline->Prior(); }); });
    connect(ui->NavNext, &QToolButton::clicked, this, [this] { guarded(this, [this] { tblline->Next(); }); });
    connect(ui->NavLast, &QToolButton::clicked, this, [this] { guarded(this, [this] { tblline->Last(); }); });

    // Enter in a filter box runs the filter.
    for (UpperEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3})
        e->OnKeyPress = [this](QChar& key) {
            if (key == QLatin1Char('\r') || key == QLatin1Char('\n')) {
                // The key is cleared before the filter runs, so the box does not also treat Enter
                // as typed text, even when the query fails.
                key = QChar();
                guarded(this, [this] { SpeedButton6Click(); });
            }
        };
    // Connected after setupUi, so page changes made while the form is being built do not load
    // anything.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int) { guarded(this, [this] { PageControl1Change(); }); });

    siLang1 = new TsiLang(this);
    liAddCaptions(*siLang1);
    connect(siLang1, &TsiLang::languageChanged, this, [this](const QString&) { applyLanguage(); });
    siLang1->followMainWindow();
    // Called directly as well, since languageChanged need not fire when the language is already
    // the right one. Without this call the tab texts and the setup of cxGrid1 could be left out.
    applyLanguage();
}

Tfrmlineinfo::~Tfrmlineinfo()
{
    // The struct from setupUi is no QObject and has to be deleted by hand; the widgets it points
    // to belong to the form, as do the datasets and data sources created with it as parent.
    delete ui;
}

// Finds the data controls by type instead of by name, so a box added in the form file is bound
// without a change here. A box for a new computed field must also be put in the list below, or it
// can be typed into.
void Tfrmlineinfo::bindControls()
{
    // The fields that the change handlers write: workert, workero and gy from
    // tbllineWORKEROChange, wf11 from tbllineWF7Change, laeff from tbllineLEARN1Change and shf
    // from tbllineSFTCChange. A typed value would be overwritten at the next change of an input.
    static const QStringList derived = {QStringLiteral("workert"), QStringLiteral("workero"), QStringLiteral("gy"),
                                        QStringLiteral("wf11"), QStringLiteral("laeff"), QStringLiteral("shf")};
    for (DBEdit* e : findChildren<DBEdit*>()) {
        e->ReadOnly = derived.contains(e->DataField(), Qt::CaseInsensitive);   // computed, never typed
        e->setCharCase(CharCase::Normal);
        e->setDataSource(DataSource1);
    }
    for (DBDateEdit* e : findChildren<DBDateEdit*>())
        e->setDataSource(DataSource1);
    for (DBCheckBox* e : findChildren<DBCheckBox*>())
        e->setDataSource(DataSource1);
    {
        // A Qt combo box may select its first item when items are added. With signals blocked and
        // no data source set yet, that does not count as a choice of 0.
        const QSignalBlocker block(ui->DBComboBox2);
        ui->DBComboBox2->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    }
    for (DBComboBox* e : findChildren<DBComboBox*>()) {
        e->setCharCase(CharCase::Normal);
        e->setDataSource(DataSource1);
    }
}

void Tfrmlineinfo::setupGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    // Title and width changes are batched until endUpdate, so the grid is not laid out anew for
    // each of the many columns.
    g->beginUpdate();
    for (const LiGridColumn& c : kLiGridColumns) {
        GridColumn& col = g->addColumn(QLatin1String(c.field), QString::fromUtf8(c.en), c.width);
        const QString f = QLatin1String(c.field);
        if (f == QLatin1String("lactive") || f == QLatin1String("lbact") || f == QLatin1String("rfids") || f == QLatin1String("fale"))
            col.setCheckBox(true);
        if (f == QLatin1String("ldate") || f == QLatin1String("lxdate") || f == QLatin1String("lbdt") || f == QLatin1String("rfidd"))
            col.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    // Hidden, not left out: the columns still take titles from applyLanguage, and the formats and
    // read-only flags below look some of them up by name.
    for (const char* f : {"ldesc", "ldesc1", "adpt", "wf1", "wf2", "wf5", "workert", "wf3", "wf4", "workero", "gy"})
        g->column(QLatin1String(f)).setVisible(false);
    g->column(QStringLiteral("workert")).setReadOnly(true);
    g->column(QStringLiteral("workero")).setReadOnly(true);
    g->column(QStringLiteral("shf")).setReadOnly(true);
    // The customer columns come in five numbered sets: i = 2 gives c2r, the ratio with two
    // decimals, and c2p, the start phase with one.
    for (int i = 1; i <= 5; ++i) {
        g->column(QStringLiteral("c%1r").arg(i)).setDisplayFormat(QStringLiteral("0.00"));
        g->column(QStringLiteral("c%1p").arg(i)).setDisplayFormat(QStringLiteral("0.0"));
    }
    for (const char* f : {"teff", "ysjhl", "lefft", "adpt", "gy"})
        g->column(QLatin1String(f)).setDisplayFormat(QStringLiteral("0.00"));
    // Keeps plant, workshop, line sequence and line in view while the other columns scroll
    // sideways.
    g->setFrozenCols(4);
    g->setTitleHeightLines(2);
    g->endUpdate();

    // The grid of the third page gets just its data here; applyLanguage calls linewf::setupGrid
    // for it, because its titles depend on the language.
    ui->cxGrid1->setDataSource(DataSource2);
}

// Runs once from the constructor and again at each language change, so it must be repeatable: it
// sets titles on existing columns and adds none to the line list itself.
void Tfrmlineinfo::applyLanguage()
{
    const bool zh = siLang1->languageIndex() == 1;
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    // Uses findColumn and tests the result, so a column that is not in the grid is passed over.
    for (const LiGridColumn& c : kLiGridColumns)
        if (GridColumn* col = g->findColumn(QLatin1String(c.field)))
            col->setTitle(QString::fromUtf8(zh ? c.zh : c.en));
    g->endUpdate();
    for (int i = 0; i < 3; ++i)
        ui->PageControl1->setTabText(i, QString::fromUtf8(zh ? kLiTabZh[i] : kLiTabEn[i]));
    // Passes the language as a number, 1 for Chinese and 0 for English; Tfrmline_wf passes 1 as a
    // constant.
    linewf::setupGrid(*ui->cxGrid1, zh ? 1 : 0);
}

// ---------------------------------------------------------------- opening

void Tfrmlineinfo::FormShow()
{
    // Each showing starts on the list page with the cursor in the plant box. Page 0 has no work in
    // PageControl1Change, so this loads nothing.
    ui->PageControl1->setCurrentIndex(0);
    ui->Edit1->setFocus();
    // The steps run as one guarded block: when the pending edit cannot be saved and
    // CheckBrowseMode throws, the rest is skipped and the open list stays with its edit.
    guarded(this, [this] {
        tblline->CheckBrowseMode();   // shown again with an edit pending: save it, never drop it
        Query1->Close();
        Query1->params().Clear();
        Query1->CommandText = lineinfo_sql::sql("tempSwfId");
        Query1->Execute();

        tblline->Close();
        tblline->params().Clear();
        // The text has one place for a condition. With RadioButton1 checked it becomes " where
        // lactive=1"; otherwise it is filled with nothing. The texts in the filter boxes take no
        // part until SpeedButton6Click runs.
        tblline->CommandText = lineinfo_sql::sql("lines").arg(ui->RadioButton1->isChecked() ? QStringLiteral(" where lactive=1") : QString());
        tblline->Open();
        // Comes after the open because it puts the current line's shift code back into the combo
        // box.
        loadShiftCodes();
    });
}

// Reads the shift codes once into a list and offers them in two places, the grid's sftc column and
// DBComboBox1. Query1 is closed before the controls are touched, which leaves it free for other
// lookups.
void Tfrmlineinfo::loadShiftCodes()
{
    Query1->Close();
    Query1->params().Clear();
    Query1->CommandText = lineinfo_sql::sql("shiftCodes");
    Query1->Open();
    QStringList codes;
    // Rows with a null code are passed over, so no empty choice comes from them.
    for (Query1->First(); !Query1->Eof(); Query1->Next())
        if (!Query1->FieldByName(QStringLiteral("sftc"))->IsNull())
            codes << Query1->FieldByName(QStringLiteral("sftc"))->AsString();
    Query1->Close();
    ui->DBGridEh1->column(QStringLiteral("sftc")).setPickList(codes);
    // Filling the list must not write into the current line.
    const QSignalBlocker block(ui->DBComboBox1);
    // Clearing also wipes the text shown, which is why the current line's code is set again below,
    // still with signals blocked. With no current line the box is left empty.
    ui->DBComboBox1->clear();
    ui->DBComboBox1->addItems(codes);
    ui->DBComboBox1->setText(tblline->Active() && !tblline->IsEmpty() ? tblline->FieldByName(QStringLiteral("sftc"))->AsString() : QString());
}

// Sets up the fields after each open, as display formats and change hooks belong to the fields of
// the opened result. The query has to return every field named here, such as learn1 to learn10 and
// wf1 to wf11. None of the fields that the hooked handlers write is hooked itself, so a computed
// value does not start another round of changes.
void Tfrmlineinfo::tbllineAfterOpen(ClientDataSet& ds)
{
    // A line without a code is refused at the post; the code is what the lookups, the delete and
    // the log go by.
    ds.FieldByName(QStringLiteral("pline"))->Required = true;
    for (const char* f : {"gy", "wf5", "wf6", "wf7", "wf8", "wf9", "wf10", "wf11"})
        ds.FieldByName(QLatin1String(f))->DisplayFormat = QStringLiteral("0");
    for (const char* f : {"ysjhl", "teff", "lefft", "laeff"})
        ds.FieldByName(QLatin1String(f))->DisplayFormat = QStringLiteral("#0.00");
    for (int i = 1; i <= 8; ++i)
        ds.FieldByName(QStringLiteral("leff%1").arg(i))->DisplayFormat = QStringLiteral("#0.00");

    // One handler serves all twenty phase fields, since laeff is worked out from the ten pairs
    // together whichever of them changed.
    auto learn = [this](Field& f) { tbllineLEARN1Change(f); };
    for (int i = 1; i <= 10; ++i) {
        ds.FieldByName(QStringLiteral("learn%1").arg(i))->OnChange = learn;
        ds.FieldByName(QStringLiteral("leff%1").arg(i))->OnChange = learn;
    }
    // wf1 to wf6 feed the direct workforce totals and wf7 to wf10 the difference in wf11; the two
    // ranges must not overlap, as a field holds one OnChange handler.
    for (int i = 1; i <= 6; ++i)
        ds.FieldByName(QStringLiteral("wf%1").arg(i))->OnChange = [this](Field& f) { tbllineWORKEROChange(f); };
    for (int i = 7; i <= 10; ++i)
        ds.FieldByName(QStringLiteral("wf%1").arg(i))->OnChange = [this](Field& f) { tbllineWF7Change(f); };
    ds.FieldByName(QStringLiteral("sftc"))->OnChange = [this](Field& f) { tbllineSFTCChange(f); };
    // Settles the button for the first row, whether or not opening the dataset also sends a scroll
    // signal.
    updateMappingButton();
}

// ---------------------------------------------------------------- filter

LineFilter Tfrmlineinfo::filter() const
{
    // The order is plant, workshop, line, as applyFilter puts them back; the status choice of the
    // radio buttons is not part of it.
    return {ui->Edit1->text(), ui->Edit2->text(), ui->Edit3->text()};
}

// Lets other code open the list on a given selection: it fills the boxes and then runs the same
// path as the OK button, so what the user sees in the boxes matches the rows. The radio buttons
// keep their setting and still narrow the result.
void Tfrmlineinfo::applyFilter(const LineFilter& f)
{
    ui->Edit1->setText(f.plant);
    ui->Edit2->setText(f.workshop);
    ui->Edit3->setText(f.line);
    SpeedButton6Click();
}

// Builds the conditions from the radio buttons and the boxes that have text. With RadioButton1
// checked, KB as plant, no workshop and T002V as line there are three conditions: the fixed
// lactive=1, and tplant and pline with two values. Comparisons are for equality, so part of a code
// finds no line by its beginning.
SqlCriteria Tfrmlineinfo::filterSql() const
{
    SqlCriteria c;
    // The status is fixed text and carries no value, unlike the typed texts below, which are
    // handed over as values. With neither button checked, lines of both states are listed.
    if (ui->RadioButton1->isChecked())
        c.addFixed(QStringLiteral("lactive=1"));
    else if (ui->RadioButton2->isChecked())
        c.addFixed(QStringLiteral("lactive=0"));
    if (!ui->Edit1->text().isEmpty())
        c.add(QStringLiteral("tplant="), ui->Edit1->text());
    if (!ui->Edit2->text().isEmpty())
        c.add(QStringLiteral("tshop="), ui->Edit2->text());
    if (!ui->Edit3->text().isEmpty())
        c.add(QStringLiteral("pline="), ui->Edit3->text());
    return c;
}

void Tfrmlineinfo::SpeedButton6Click()
{
    // Text and values are taken from the same SqlCriteria, so the numbering of the placeholders
    // and the order of the values agree.
    const SqlCriteria c = filterSql();
    tblline->OpenWith(lineinfo_sql::sql("linesWhere").arg(c.text()), c.values());
}

// ---------------------------------------------------------------- derived values

QVariantMap Tfrmlineinfo::currentRow() const
{
    // Copies the current record into a map for the save, with field names in lower case: a field
    // reported as PLINE is found under pline. A closed dataset gives an empty map.
    QVariantMap row;
    if (!tblline->Active())
        return row;
    for (int i = 0; i < tblline->FieldCount(); ++i) {
        const Field* f = tblline->Fields(i);
        row.insert(f->FieldName().toLower(), f->Value());
    }
    return row;
}

// Recomputes laeff from all ten phases after any one changes. The field that changed is not
// needed, so the parameter has no name.
void Tfrmlineinfo::tbllineLEARN1Change(Field&)
{
    // Both lists are filled in the same loop so that entry i - 1 of each belongs to phase i; the
    // calculation takes them as pairs.
    QVariantList learn, leff;
    for (int i = 1; i <= 10; ++i) {
        learn << tblline->FieldByName(QStringLiteral("learn%1").arg(i))->Value();
        leff << tblline->FieldByName(QStringLiteral("leff%1").arg(i))->Value();
    }
    tblline->FieldByName(QStringLiteral("laeff"))->setAsFloat(lineinfo::weightedPhaseEff(learn, leff));
}

// Refreshes both totals and their difference gy together, so the three cannot drift apart. The
// inputs go over as variants, which leaves the treatment of empty fields to
// lineinfo::directWorkforce.
void Tfrmlineinfo::tbllineWORKEROChange(Field&)
{
    auto v = [this](const char* f) { return tblline->FieldByName(QLatin1String(f))->Value(); };
    const lineinfo::DirectWorkforce w = lineinfo::directWorkforce(v("wf1"), v("wf2"), v("wf3"), v("wf4"), v("wf5"), v("wf6"));
    tblline->FieldByName(QStringLiteral("workert"))->setAsInteger(w.workert);
    tblline->FieldByName(QStringLiteral("workero"))->setAsInteger(w.workero);
    tblline->FieldByName(QStringLiteral("gy"))->setAsFloat(w.gy);
}

// Recomputes wf11 from wf7 to wf10; the order of the arguments decides the sign of the difference
// and must be kept.
void Tfrmlineinfo::tbllineWF7Change(Field&)
{
    auto v = [this](const char* f) { return tblline->FieldByName(QLatin1String(f))->Value(); };
    tblline->FieldByName(QStringLiteral("wf11"))->setAsFloat(lineinfo::leaderQualityDiff(v("wf7"), v("wf8"), v("wf9"), v("wf10")));
}

// Looks up the shift name for the code just entered and writes it to shf. It runs in the middle of
// an edit and uses Query1, so code that sets sftc must not be reading a result from Query1 at that
// time.
void Tfrmlineinfo::tbllineSFTCChange(Field& f)
{
    if (lineinfo::isBlank(f.Value()))
        return;   // a cleared code keeps the shift name
    Query1->Close();
    Query1->params().Clear();
    Query1->OpenWith(lineinfo_sql::sql("shiftByCode"), {f.AsString()});
    // Stays empty when the code is unknown or its name is null. The empty text is then written, so
    // the name of the former code does not remain beside a new one.
    QString name;
    if (!Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("sft"))->IsNull())
        name = Query1->FieldByName(QStringLiteral("sft"))->AsString();
    Query1->Close();
    tblline->FieldByName(QStringLiteral("shf"))->setAsString(name);
}

// ---------------------------------------------------------------- new, save, delete

void Tfrmlineinfo::SpeedButton4Click()
{
    // Append makes the dataset call tbllineNewRecord for the defaults; the server hears of the
    // line at the post.
    tblline->Append();
}

// Gives a new line its starting values: 100 % for both efficiencies, 20 machinists and 5
// inspectors.
void Tfrmlineinfo::tbllineNewRecord(ClientDataSet& ds)
{
    ds.FieldByName(QStringLiteral("ysjhl"))->setAsFloat(100);
    ds.FieldByName(QStringLiteral("teff"))->setAsFloat(100);
    ds.FieldByName(QStringLiteral("wf1"))->setAsInteger(20);
    ds.FieldByName(QStringLiteral("wf2"))->setAsInteger(5);
    ds.FieldByName(QStringLiteral("fyl"))->setAsFloat(1);
    // The totals match the defaults, 20 + 5 = 25, and are set last, so they hold whether or not
    // the change handlers of wf1 and wf2 have run. A changed default has to be carried over here.
    ds.FieldByName(QStringLiteral("workero"))->setAsInteger(25);
    ds.FieldByName(QStringLiteral("workert"))->setAsInteger(25);
}

void Tfrmlineinfo::tbllineAfterPost(ClientDataSet&)
{
    // Insert a new line code, else the update text through the service.
    RowSave save(lineinfo::lineWrite());
    // RowSave borrows Query1 and the service, and the form goes on owning them; the object ends
    // with this method, so it does not outlive them. A result left open on Query1 before a post
    // should be taken as lost.
    save.scratch = Query1;
    save.service = QuorinService.get();
    save.lookupText = lineinfo_sql::sql("lineExists");
    // The whole current row is passed, computed fields included, as it stands after the change
    // handlers have run.
    save.save(currentRow(), SaveMode::LookupThenWrite);
}

// True when the lineQns query finds a row for the line. Both delete paths ask it, so the condition
// is kept in one place.
bool Tfrmlineinfo::lineHasQns(const QString& pline)
{
    Query1->Close();
    Query1->params().Clear();
    Query1->OpenWith(lineinfo_sql::sql("lineQns"), {pline});
    // The answer is taken before Close, since the rows are gone afterwards.
    const bool has = !Query1->IsEmpty();
    Query1->Close();
    return has;
}

// Covers deletes that do not come from SpeedButton5Click, such as one started in the grid. For
// those from the button it repeats the check just before the row leaves the list.
void Tfrmlineinfo::tbllineBeforeDelete(ClientDataSet& ds)
{
    if (lineHasQns(ds.FieldByName(QStringLiteral("pline"))->AsString())) {
        ShowMessage(QStringLiteral("Can not delete this line!"));
        // Abort stops the delete after the user has been told why, so the exception carries no
        // message of its own.
        throw ClientDataSet::Abort{};
    }
}

// Deletes the current line after a confirmation. The order is question, unsaved row, check for
// QNs, statement, list; each step can end the method before anything later is changed.
void Tfrmlineinfo::SpeedButton5Click()
{
    if (!tblline->Active() || tblline->IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Delete this line?"), MsgDlgType::Confirmation, mbOKCancel) != mrOk)
        return;
    // A row still being inserted has no record on the server, so dropping it needs neither the QN
    // check nor the statement.
    if (tblline->State() == DataSetState::Insert) {
        tblline->Cancel();     // never reached the server
        return;
    }
    const QString pline = tblline->FieldByName(QStringLiteral("pline"))->AsString();
    if (lineHasQns(pline)) {
        ShowMessage(QStringLiteral("Can not delete this line!"));
        return;
    }
    Query1->Close();
    Query1->params().Clear();
    Query1->CommandText = lineinfo_sql::sql("deleteLine");
    // The parameter is called pline here, not x1 as in the other statements; the name must match
    // the one in the text.
    Query1->params().CreateParam(FieldType::String, QStringLiteral("pline")).setAsString(pline);
    Query1->Execute();
    // The list's row goes last, so a statement that throws leaves the line in view. This call also
    // fires tbllineBeforeDelete, which uses Query1 again.
    tblline->Delete();
}

// Saves both datasets whatever page is shown. The line list goes first; if its post throws, the
// workforce edit stays pending and can be saved on the next click.
void Tfrmlineinfo::SpeedButton1Click()
{
    FormKit::postRow(*tblline);
    if (tblline_wf->State() == DataSetState::Edit)
        tblline_wf->Post();
}

// ---------------------------------------------------------------- pages, mapping button

void Tfrmlineinfo::PageControl1Change()
{
    // Page 0 needs nothing. Page 1 sets the text by the plant of the line current at that moment,
    // and page 2 reads its rows anew, so saves made in the separate workforce window show up on
    // the next visit.
    const int page = ui->PageControl1->currentIndex();
    if (page == 1) {
        // The tests for an open dataset with rows come first, as there is no plant to read without
        // a current row.
        const bool kb = tblline->Active() && !tblline->IsEmpty()
            && tblline->FieldByName(QStringLiteral("tplant"))->AsString() == QLatin1String("KB");
        ui->lbldwf->setText(kb ? QStringLiteral("9226/7") : QStringLiteral("9226/6 "));
    } else if (page == 2) {
        tblline_wf->Close();
        tblline_wf->params().Clear();
        tblline_wf->CommandText = linewf::selectText();
        tblline_wf->Open();
    }
}

// Shows the mapping button for a line whose need_mp is set. With the list closed it is hidden at
// once.
void Tfrmlineinfo::updateMappingButton()
{
    if (!tblline->Active()) {
        ui->SpeedButton16->setVisible(false);
        return;
    }
    // During an edit or insert the button keeps its state, so it does not flicker while fields
    // change; the return to Browse sends stateChanged and settles it.
    if (tblline->State() != DataSetState::Browse)
        return;
    Field* f = tblline->FindField(QStringLiteral("need_mp"));
    // FindField gives null instead of failing when a query has no need_mp, and the button is then
    // hidden, as it is for an empty list.
    ui->SpeedButton16->setVisible(f && !tblline->IsEmpty() && f->AsBoolean());
}

// ---------------------------------------------------------------- direct WF by GSD (page 2)

void Tfrmlineinfo::tblline_wfAfterOpen(ClientDataSet& ds)
{
    // linewf::afterOpen gets the handler as a callback, so the shared code can report a changed
    // field to this form and tblline_wfq01change can work on this form's own dataset.
    linewf::afterOpen(ds, [this](Field& f) { tblline_wfq01change(f); });
}

void Tfrmlineinfo::tblline_wfq01change(Field&)
{
    linewf::recalcTotals(*tblline_wf);
}

void Tfrmlineinfo::tblline_wfAfterPost(ClientDataSet& ds)
{
    // The service is passed in because the shared function has none; the stand-alone window passes
    // its own.
    linewf::afterPost(ds, *QuorinService);
}

void Tfrmlineinfo::BitBtn1Click()
{
    // Opens the same data in a window of its own, with no owner and maximised. It has a separate
    // dataset, so an unsaved edit on one side is not seen on the other.
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    OpenForm<Tfrmline_wf>(frmline_wf, o);
}

// ---------------------------------------------------------------- satellite forms

void Tfrmlineinfo::SpeedButton16Click()
{
    // The rows are loaded before the window is shown. reload takes plant and line from this form's
    // current record, so the button can be pressed again for another line.
    Tfrmline_mapping* f = CreateForm(frmline_mapping, FormOwner::None);
    f->reload();
    f->Show();
    f->BringToFront();
}

// Opens the rename window with the current code filled in. The window does its work without this
// form, so the list shows the new code after it is next opened.
void Tfrmlineinfo::ChangeLine1Click()
{
    Tfrmchangeline* f = CreateForm(frmchangeline, FormOwner::None);
    // Line codes no longer than the column holds.
    if (const int len = tblline->Active() ? tblline->FieldByName(QStringLiteral("pline"))->Size() : 0; len > 0) {
        // The limits are set before the text goes in. With the list closed, or a column that
        // reports no size, len is 0 and the boxes keep the limits they have.
        f->ui->Edit1->setMaxLength(len);
        f->ui->Edit2->setMaxLength(len);
    }
    f->ui->Edit1->setText(tblline->Active() ? tblline->FieldByName(QStringLiteral("pline"))->AsString() : QString());
    f->Show();
    f->BringToFront();
}

// Runs from the Change Line Status menu entry, despite its name. It makes sure that the line has a
// log row, then opens the status window on it.
void Tfrmlineinfo::DBCheckBox1Click()
{
    // Saves a pending edit first, so that the code and status read below are stored ones; the test
    // for a current line comes after, on the state the post leaves.
    FormKit::postRow(*tblline);
    if (!tblline->Active() || tblline->IsEmpty())
        return;
    Tfrmlineactive* f = CreateForm(frmlineactive, FormOwner::None);
    const QString pline = tblline->FieldByName(QStringLiteral("pline"))->AsString();
    Query1->Close();
    Query1->params().Clear();
    Query1->OpenWith(lineinfo_sql::sql("lineLogExists"), {pline});
    const bool found = !Query1->IsEmpty();
    Query1->Close();
    // A line without a log row gets one with its present lactive as the status. The window saves
    // with an update, which needs a row to work on.
    if (!found) {
        Query1->params().Clear();
        Query1->CommandText = lineinfo_sql::sql("insertLineLog");
        Query1->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(pline);
        Query1->params().CreateParam(FieldType::Boolean, QStringLiteral("x2"))
            .setAsBoolean(tblline->FieldByName(QStringLiteral("lactive"))->AsBoolean());
        Query1->Execute();
    }
    f->Show();
    f->BringToFront();
    // Must come after the insert above, or there would be no row to show for a line opened here
    // for the first time.
    f->loadLog();
}

// Gives the current line's value as the key for the windows opened below, and an empty text when
// the list is closed, so these buttons can be used without a loaded list.
QString Tfrmlineinfo::currentLineField(const QString& field) const
{
    return tblline->Active() ? tblline->FieldByName(field)->AsString() : QString();
}

void Tfrmlineinfo::SpeedButton3Click()
{
    OpenLineLearningCurves(currentLineField(QStringLiteral("pline")));
}

void Tfrmlineinfo::SpeedButton7Click()
{
    OpenFactoryProfile(currentLineField(QStringLiteral("tplant")));
}

void Tfrmlineinfo::SpeedButton10Click()
{
    OpenWorkshopProfile(currentLineField(QStringLiteral("tshop")));
}

void Tfrmlineinfo::SpeedButton13Click()
{
    OpenSimulatedFactory(currentLineField(QStringLiteral("tplant")));
}

void Tfrmlineinfo::SpeedButton11Click()
{
    OpenLineStationedWorkforce();
}

void Tfrmlineinfo::SpeedButton8Click()
{
}

void Tfrmlineinfo::SpeedButton2Click()
{
    // The flag tells the print whether the All Lines page, page 0, is in front.
    TLineProfilePrints::of(*this)->SpeedButton2Click(ui->PageControl1->currentIndex() == 0);
}

void Tfrmlineinfo::SpeedButton9Click()
{
    // Passes the texts in the boxes as they are now, even if OK has not been pressed since they
    // were typed, so the print can cover another selection than the list.
    TLineProfilePrints::of(*this)->SpeedButton9Click(filter());
}

void Tfrmlineinfo::SpeedButton12Click()
{
    TLineProfilePrints::of(*this)->SpeedButton12Click();
}

void Tfrmlineinfo::SpeedButton14Click()
{
    if (MessageDlgCaption(QStringLiteral("Confrimation"), QStringLiteral("Approve the data for this production line"),
                          MsgDlgType::Confirmation, mbOKCancel) == mrOk)
        ShowMessage(QStringLiteral("Approved!"));
}

void Tfrmlineinfo::SpeedButton15Click()
{
    Close();
}

// ---------------------------------------------------------------- closing

void Tfrmlineinfo::FormCloseQuery(bool& canClose)
{
    // A pending edit is saved first; a refused post keeps the form open.
    canClose = guarded(this, [this] { tblline->CheckBrowseMode(); });
    // The base class is asked just when the save went through, and it can still refuse by setting
    // canClose to false.
    if (canClose)
        TForm::FormCloseQuery(canClose);
}
