/*
 * Runs the planning board: a banded grid over tblshedule, a panel of criteria controls, and a
 * popup of commands offered by user rights. A load turns the controls into a WorksheetCriteria,
 * lets WorksheetClauses build the condition and its values, and passes both to loadBoard, which
 * reopens tblshedule; that open fires tblsheduleAfterOpen, which sets the display masks and
 * recounts the footer. Edits go through QnRowRules, and a re-scheduling saves the row, runs the
 * server procedures and reopens the line. The ClientDataSet members and the two query members are
 * shared work datasets, so a step must be done with one before calling another that reopens it.
 * The constructor has to create datasets, rules and grid before the side forms are wired, and the
 * popup is built last.
 */
#include "board/worksheet/Tworksheet1.h"

#include <optional>
#include "board/prints/boardprints.h"
#include "ui_Tworksheet1.h"

#include "app/board/boardcommands.h"
#include "app/flag/flagopen.h"
#include "app/rights/rights.h"
#include "app/usagelog/usagelog.h"
#include "board/cellbuttons/cellbuttons.h"
#include "board/datelogs/datelogs.h"
#include "board/launch/platformlaunch.h"
#include "board/qnrow/QnRowRules.h"
#include "board/qnside/qnsideopen.h"
#include "board/sideviews/sideviewsopen.h"
#include "platform/data/fbwork.h"
#include "board/qnrow/qnrow_sql.h"
#include "board/sideforms/sideopeners.h"
#include "board/worksheet/worksheet_sql.h"
#include "board/worksheet/worksheetbands.h"
#include "transit/samples/samplesopen.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cstring>
#include <iterator>

FormVar<Tworksheet1> frmworksheet1;

// Shared tints, applied in buildGrid: cxStyle1 marks the flag and code columns in header and
// cells, while cxStyle2 to cxStyle5 and cxStyle8 set apart groups of headers, with cxStyle2 and
// cxStyle5 also used for a few cell columns.
const QColor Tworksheet1::cxStyle1(208, 240, 220);
const QColor Tworksheet1::cxStyle2(199, 218, 241);
const QColor Tworksheet1::cxStyle3(251, 198, 199);
const QColor Tworksheet1::cxStyle4(251, 252, 205);
const QColor Tworksheet1::cxStyle5(223, 252, 255);
const QColor Tworksheet1::cxStyle8(200, 186, 239);

namespace {

// Band paths serve as lookup keys, with "|" between the levels. The line break and the [PRESS]
// text belong to the key, so a change here must be matched in the worksheet column list that
// creates the bands.
const char* const kKickOffBand = "C|C1|Prdn kick-off Command\n[PRESS]\nlist in";
const char* const kQnQtyBand = "A|QN Qty|All Sewing Ws|Ttl\n[PRESS]\nlist in (b)";
const char* const kSectHrBand = "D|D3|Def. Ttl Sect hr|on PLC (w/ave)|C1 Ttl sect hr\n[PRESS]\nlist in";
const char* const kSuffixBand = "D|D1|12 Class|Suffix";
// The columns frozen at the left: line, QN (its number, shown on demand, and
// its suffix codes), style.
const char* const kIdentityColumns[] = {"B|Where are they?|AL#", "A|QN#", "A|Suffix", "A|Style|Cust Sty# 客款號"};
// Parent of kSuffixBand by its path. Confirm sets the visibility of both together, while the
// show/hide cls1 command switches only the suffix below it.
const char* const kClassBand = "D|D1|12 Class";
const char* const kFinishedBand = "C|C3|Ex-fty";

// The dashboard boxes in the group, in the order they untick one another.
const char* const kBoxes[] = {"chk5", "chk7", "chk6", "chk2", "chk13", "chk1", "chk15", "chk11", "chk14", "chk17"};

// Footer items: the column (by band path) and what it shows.
struct FooterItem {
    // Full band path down to the column; buildGrid and footerItem both find the column through it.
    const char* path;
    // Sum columns also get the "#0" format in buildGrid. StaticText columns compute nothing
    // themselves and show what calc_somettl writes into them.
    FooterType type;
};
// The position in this table is the number footerItem takes, so inserting or reordering entries
// changes what its callers read. Item 0 is the count under the suffix, item 1 the total QN
// quantity, and items 8 to 12 are the static texts filled by calc_somettl.
const FooterItem kFooter[] = {
    {"A|Suffix|QN 數頁", FooterType::Count},
    {kQnQtyBand, FooterType::Sum},
    {"A|QN Qty (based on picked)|Ttl", FooterType::Sum},
    {"A|QN Qty (based on picked)|F(B) F(S)", FooterType::Sum},
    {"A|QN Qty (based on picked)|AL|F(B) F(S)", FooterType::Sum},
    {"A|QN Qty (based on picked)|AL|AL", FooterType::Sum},
    {"A|QN Qty (based on picked)|AL|E", FooterType::Sum},
    {"A|QN Qty (based on picked)|Rest", FooterType::Sum},
    {"A|Style iDpd|Proj# 工程號", FooterType::StaticText},
    {"A|Style / Clr Dpd|ERP WO#", FooterType::StaticText},
    {"A|Style|Cust Sty# 客款號", FooterType::StaticText},
    {"B|Where are they?|AL#", FooterType::StaticText},
    {"A|ERP Clr Cde 色碼", FooterType::StaticText},
    {"A|Smpl Ord|PP Ws|Bulk Smpl ** (c)", FooterType::Sum},
    {"A|QN Qty|All Sewing Ws|Bulk Smpl *", FooterType::Sum},
    {"A|QN Qty|All Sewing Ws|Bulk Shpt", FooterType::Sum},
    {"A|QN#", FooterType::Count},
    {"C|C3|Ex-fty dd|Non Shpd Qty by QNs|Ttl", FooterType::Sum},
    {"C|C3|Ex-fty dd|Non Shpd Qty by QNs|WIP", FooterType::Sum},
    {"C|C3|Ex-fty dd|Non Shpd Qty by QNs|Sewn", FooterType::Sum},
};

// Display masks set after every open.
struct Mask {
    // Numeric mask with up to three sections parted by semicolons, for positive, negative and zero
    // values. With "+#0;-#0;#0" a value of 3 shows as +3, -3 as -3 and 0 as 0.
    const char* format;
    // Names missing from the opened result are skipped, so one table serves all the load texts.
    // Masks are applied from top to bottom, so a field listed twice would keep the later one.
    std::initializer_list<const char*> fields;
};
const Mask kMasks[] = {
    {"#0.00;;0.00", {"quoriniszjs", "shjs", "jxjs", "pfxjs", "alxjs", "exjs"}},
    {"#0.0;;0.0", {"zjs", "zktd", "sclhjs", "qyjs", "zhjs", "sjrs", "sjyc", "pfrs_a", "pfrs_a1", "pfrs", "awf", "ers_a1",
                   "ers", "ttlrs_a", "ttlrs_a1", "ttlrs", "rsxc1", "rsxc2", "ttlyc_a", "ttlyc_a1", "ttlyc", "ycxc1", "ycxc2",
                   "sjrs_a", "sjyc_a"}},
    {"#0.00", {"tbu", "bzl", "jjl", "yszjs", "sclh_bs", "sclh_lh", "sclh_yb", "sclh_wb", "sclh_bb", "sclh_xl"}},
    {"#0.00;;'", {"jhl", "ysjhl", "pfeff1", "pfeff2", "eeff1", "eeff2", "ysxl", "rjxl_a", "rjxl", "wl_jhp", "wl_wcp"}},
    {"#0.0;;'", {"ckjs"}},
    {"#0.0000;;'", {"tmu", "pfsah", "asah", "esah"}},
    {"#0.0", {"cfksjs", "pf_ksjs", "pf_wcjs", "e_ksjs", "e_wcjs"}},
    {"#0;;'", {"ysdx"}},
    {"#0", {"pfyc", "eyc"}},
    {"+#0;-#0;#0", {"qrxc"}},
    // The form's own formats.
    {"0.0", {"ewf"}},
    {"#0.0", {"b_ksjs", "f_ksjs", "a_ksjs1", "a_aksjs", "a_awcjs", "e_wcjs1", "e_awcjs"}},
    {"0.0000", {"sah_ttl", "sah_b"}},
    {"#0.00", {"sah_ttlq", "sah_bq", "shpt_bp"}},
    {"#0", {"ex_ap"}},
    {"0.00", {"lk_s1", "b_s1", "f_s1", "e_s1", "ttl_s1", "ttl_s2"}},
};

// Bands the form hides when first shown.
const char* const kHiddenAtShow[] = {
    "D|DT", "D|I", "D|J", "D|K", "C|C1|Label standby dd", "D|D2|F", "D|D2|E", "C|C1|FWS dd|Spec. items latest std-by",
    "A|# of CWO", "D|H|Diff. Del. dd", "D|H|Diff. Region", "D|H", "A|QN#", "A|Color iDpd", "A|Style / Clr Dpd", kClassBand,
    "E", "C|C3|T3 Window", "C|C1|Specific Mat'l can be used at End phase Ws later", "D|D2|Plan|WF Eff.",
    "D|D2|Act.|WF Eff.", "D|D1|Output of AL Ws", "D|D3|Pre-dict by GSD"};

// One hint text with a line for each suffix code, set on the column under kSuffixBand.
const QString kSuffixHint = QStringList{
    QStringLiteral("Code 0 = GSD SAH is equal to line SAH"),
    QStringLiteral("Code 1 = Line SAH (exclude miscellaneous parts making, like shoulder straps making, pad print label and transfer flock label, etc.)"),
    QStringLiteral("Code 2 = Line SAH (same as code 1 plus core tech)"),
    QStringLiteral("Code 3 = Line SAH (same as code 1 plus bonding)"),
    QStringLiteral("Code 4 = Line SAH (same as code 2 plus bonding)"),
    QStringLiteral("Code 5 = Line SAH (exclude core tech only)"),
    QStringLiteral("Code 6 = Line SAH (exclude bonding only)")}.join(QLatin1Char('\n'));

// Threshold for diff_m by the start of flag6: 9 for the five listed prefixes, otherwise 6, also
// when flag6 is empty. Only the beginning is compared, so "B2x" and "B10" give 9 while "B5" gives
// 6. The calculated field fw_wdn and the red marking of diff_m both use it and so stay in step.
int fwWdn(const QString& flag6) {
    for (const char* p : {"B1", "B2", "B3", "B4", "B8"})
        if (flag6.startsWith(QLatin1String(p))) return 9;
    return 6;
}

// Editable boxes can hold typed text with stray blanks; trimming makes a blank entry count as no
// criterion.
QString comboText(QComboBox* c) { return c->currentText().trimmed(); }

}  // namespace

// Order matters here: the datasets come before the rules and the grid, which use them, and the
// popup actions come before the final setItemsVisible, which builds the menu from them.
Tworksheet1::Tworksheet1(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tworksheet1) {
    ui->setupUi(this);
    // Small screens: the criteria and the row of commands scroll on their own;
    // Confirm and Exit stay in view.
    FormKit::scrollRowBefore(ui->hl_panel1, ui->hl_panel1->indexOf(ui->vl_buttons));
    FormKit::scrollRowBefore(ui->hl_panel2, ui->BitBtn11);
    cxView1 = ui->cxView1;
    auto dataSet = [this](const char* name) { return FormKit::dataSet(this, name); };
    tblshedule = dataSet("tblshedule");
    ClientDataSet1 = dataSet("ClientDataSet1");
    ClientDataSet2 = dataSet("ClientDataSet2");
    ClientDataSet3 = dataSet("ClientDataSet3");
    ClientDataSet4 = dataSet("ClientDataSet4");
    ClientDataSet5 = dataSet("ClientDataSet5");
    ClientDataSet5->ProviderName = QStringLiteral("dspquoring");
    Query1 = dataSet("Query1");
    ROQuery1 = dataSet("ROQuery1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tblshedule);
    DataSource2 = FormKit::dataSource(this, "DataSource2", ClientDataSet1);

    UsageLog::writeAuthority(QStringLiteral("Talvex - Planning & Scheduling"));

    // Computed on the client from flag6, so none of the load texts has to select it. It is set up
    // once, before any open.
    tblshedule->AddCalculatedField(QStringLiteral("fw_wdn"), FieldType::Integer);
    tblshedule->OnCalcFields = [](ClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("fw_wdn"))->setAsInteger(fwWdn(ds.FieldByName(QStringLiteral("flag6"))->AsString()));
    };
    // Fires on each open of tblshedule, so loadBoard and rescheduleQn need no call of their own
    // for the masks and footer counts.
    tblshedule->AfterOpen = [this](ClientDataSet&) { tblsheduleAfterOpen(); };
    rules = new QnRowRules(tblshedule, this);
    rules->board = this;   // the board's orders, rules and write-back
    tblshedule->setIndexName(QStringLiteral("idx1"));
    // Needs cxView1, DataSource1 and the rules in place, since it binds the grid and hands the
    // board to the cell and launch buttons.
    buildGrid();

    // Hidden controls still take part: criteria() goes on reading chk3, chk4, Edit8, ComboBox4 and
    // ComboBox7, and SpeedButton4Click still runs when chk_exit is ticked. Removing one of them
    // from the form would break those reads.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->SpeedButton4, ui->SpeedButton2, ui->SpeedButton3, ui->Label_ComboBox7, ui->ComboBox7, ui->Label_ComboBox4,
             ui->ComboBox4, ui->Label_Edit8, ui->Edit8, ui->chk4, ui->chk12, ui->chk3, ui->chk8, ui->chk16, ui->DateEdit3,
             ui->DateEdit4, ui->Label3, ui->GroupBox2, ui->lbl850, ui->BitBtn12, ui->BitBtn5, ui->BitBtn7, ui->BitBtn8,
             ui->BitBtn10, ui->BitBtn14, ui->BitBtn15, ui->BitBtn3, ui->BitBtn4})
        w->hide();
    // Index -1 leaves the three boxes without a choice, which criteria() reads as empty text. The
    // factory below is preset to "ALL", so that Confirm does not stop at its check for a missing
    // factory.
    for (QComboBox* c : std::initializer_list<QComboBox*>{ui->ComboBox1, ui->ComboBox2, ui->ComboBox6}) c->setCurrentIndex(-1);
    ui->Edit6->setEditText(QStringLiteral("ALL"));

    FormKit::wire(this, {{"speedbutton1", &Tworksheet1::SpeedButton1Click},
                         {"SpeedButton4", &Tworksheet1::SpeedButton4Click},
                         {"SpeedButton2", &Tworksheet1::SpeedButton2Click},
                         {"SpeedButton3", &Tworksheet1::SpeedButton3Click},
                         {"BitBtn1", &Tworksheet1::BitBtn1Click},
                         {"BitBtn2", &Tworksheet1::BitBtn2Click},
                         {"BitBtn13", &Tworksheet1::BitBtn13Click},
                         {"BitBtn3", &Tworksheet1::BitBtn3Click},
                         {"BitBtn4", &Tworksheet1::BitBtn4Click},
                         {"BitBtn5", &Tworksheet1::BitBtn5Click},
                         {"BitBtn8", &Tworksheet1::BitBtn8Click}});
    FormKit::wireClose(this, "BitBtn11");
    // The clicked signal comes from the user, not from setChecked. dashboardClick can therefore
    // untick the other boxes without starting their handlers and a chain of reloads; connecting
    // toggled instead would do just that.
    for (const char* box : kBoxes) {
        QCheckBox* cb = findChild<QCheckBox*>(QString::fromLatin1(box));
        connect(cb, &QCheckBox::clicked, this, [this, box] { dashboardClick(QString::fromLatin1(box)); });
    }
    // Kept out of kBoxes because it has a shorter list of boxes to untick. Ticking one of the
    // kBoxes leaves chk4 as it is.
    connect(ui->chk4, &QCheckBox::clicked, this, [this] { dashboardClick(QStringLiteral("chk4")); });
    connect(ui->chk12, &QCheckBox::clicked, this, [this] { chk12Click(); });
    // Runs for each change of the text, typed or chosen. fillList blocks the signals of the box so
    // that refilling the list does not count as a change.
    connect(ui->Edit2, &QComboBox::editTextChanged, this, [this] { guarded(this, [&] { Edit2Change(); }); });

    // Enter in every criteria control; the list fills on entry.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Edit6, ui->Edit4, ui->Edit2, ui->ComboBox1, ui->Edit7, ui->Edit1,
                                                     ui->ComboBox6, ui->ComboBox2, ui->ComboBox3, ui->Edit5, ui->Edit3,
                                                     ui->ComboBox5, ui->Edit9, ui->ComboBox7, ui->ComboBox4, ui->Edit8}) {
        w->installEventFilter(this);
        // Keys typed into an editable box arrive at its inner line edit, so the filter has to
        // watch that as well; eventFilter maps it back to the box.
        if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) cb->lineEdit()->installEventFilter(this);
    }

    // Entries go into items_ in the order of the addItem calls, and this is the order of the
    // popup. The menu itself stays empty until setItemsVisible fills it.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addItem("ExpandAll1", QStringLiteral("Expand All"), &Tworksheet1::ExpandAll1Click);
    addItem("CollapseAll1", QStringLiteral("Collapse All"), &Tworksheet1::CollapseAll1Click);
    addItem("ClearSorting1", QStringLiteral("Clear Sorting"), &Tworksheet1::ClearSorting1Click);
    addItem("showFinishedcolumns1", QStringLiteral("show Finished columns"), &Tworksheet1::showFinishedcolumns1Click,
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F), false);
    addItem("showhidecls11", QStringLiteral("show/hide cls1"), &Tworksheet1::showhidecls11Click,
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F10), false);
    addItem("SampleChecking1", QStringLiteral("Sample Checking"), &Tworksheet1::SampleChecking1Click,
            QKeySequence(Qt::ALT | Qt::Key_F3), false);
    // An entry without an action marks a separator; setItemsVisible decides whether it is drawn.
    items_.push_back({nullptr, true});
    // Stage cancels and QN state commands; the cancels are shown by rights.
    addItem("CancelPFS1", QStringLiteral("Cancel \"B - s\""), &Tworksheet1::CancelPFS1Click, {}, false);
    addItem("CancelPFX1", QStringLiteral("Cancel \"B - x\""), &Tworksheet1::CancelPFX1Click, {}, false);
    addItem("Cancels1", QStringLiteral("Cancel \"AL - s\""), &Tworksheet1::Cancels1Click, {}, false);
    addItem("Cancelx1", QStringLiteral("Cancel \"AL - x\""), &Tworksheet1::Cancelx1Click, {}, false);
    addItem("CancelEs1", QStringLiteral("Cancel \"E - s\""), &Tworksheet1::CancelEs1Click, {}, false);
    addItem("CancelEx1", QStringLiteral("Cancel \"E - x\""), &Tworksheet1::CancelEx1Click, {}, false);
    addItem("N4", QStringLiteral("Issue Production Marker"), &Tworksheet1::N4Click);
    addItem("FixQN1", QStringLiteral("Fix QN#"), &Tworksheet1::FixQN1Click, {}, false);
    addItem("FixQNGAIdd1", QStringLiteral("Fix QN GAI dd"), &Tworksheet1::FixQNGAIdd1Click, {}, false);
    addItem("QNGAI1", QStringLiteral("Delete QN GAI"), &Tworksheet1::QNGAI1Click,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), false);
    addItem("StartTime1", QStringLiteral("Start Sect"), &Tworksheet1::StartTime1Click,
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), false);
    addItem("RecalculateQN1", QStringLiteral("Re-calculate QN#"), &Tworksheet1::RecalculateQN1Click,
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), false);
    items_.push_back({nullptr, true});
    // Refreshes from the work-process and order databases.
    addItem("N5", QStringLiteral("Update LB%"), &Tworksheet1::N5Click, {}, false);
    addItem("updateRAP41", QStringLiteral("Update RAD-4"), &Tworksheet1::updateRAP41Click,
            QKeySequence(Qt::CTRL | Qt::Key_F11), false);
    addItem("UpdateJKcolumns1", QStringLiteral("Update J&&K columns"), &Tworksheet1::UpdateJKcolumns1Click,
            QKeySequence(Qt::CTRL | Qt::Key_F9), false);
    addItem("ALE1", QStringLiteral("Refresh AL && E Output"), &Tworksheet1::ALE1Click, {}, false);
    addItem("UpdateLB4n51", QStringLiteral("Update LB4n5"), &Tworksheet1::UpdateLB4n51Click,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), false);
    addItem("UPDIEGRPandCLS1", QStringLiteral("UPD IEGRP and CLS"), &Tworksheet1::UPDIEGRPandCLS1Click,
            QKeySequence(Qt::Key_F5), false);
    addItem("UpdateIEdataforQNGAI1", QStringLiteral("Update IE data for QN GAI"), &Tworksheet1::UpdateIEdataforQNGAI1Click,
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F5), false);
    addItem("RefreshdatafromCOPlog1", QStringLiteral("Refresh data from COP_log"), &Tworksheet1::RefreshdatafromCOPlog1Click,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), false);
    addItem("AccessSampleQty1", QStringLiteral("Access Sample Qty"), &Tworksheet1::AccessSampleQty1Click,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false);
    addItem("ClassbySize1", QStringLiteral("IE Group and Class by Color/Size"), &Tworksheet1::ClassbySize1Click, {}, false);
    // Alternate filters, by their shortcuts only.
    addItem("ExporttoExcel1", QStringLiteral("915 QNs"), &Tworksheet1::ExporttoExcel1Click,
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N), false);
    addItem("AllSewingQNs1", QStringLiteral("All Sewing QNs"), &Tworksheet1::AllSewingQNs1Click,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q), false);
    addItem("PLCnotcompleted1", QStringLiteral("PLC not completed"), &Tworksheet1::PLCnotcompleted1Click,
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), false);
    addItem("QN1", QStringLiteral("Error QN(s)"), &Tworksheet1::QN1Click, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W),
            false);
    // These two come before the popup is built, so that items they add to the board can be
    // included in it.
    WireSideForms(*this);
    DateLogs::wireBoard(*this);
    // The empty name list changes no item; the call is made for its second half, which builds the
    // popup from items_ for the first time.
    setItemsVisible({}, true);
    cxView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in the coordinates of its viewport, so it is mapped from
    // there and not from the grid widget, which would shift the menu.
    connect(cxView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(cxView1->viewport()->mapToGlobal(p)); });
}

Tworksheet1::~Tworksheet1() { delete ui; }

// A popup item. Its shortcut works while the board has the focus, also when
// the item is not offered in the popup. Rights decide only which items the
// popup offers (at show and activation).
QAction* Tworksheet1::addItem(const char* name, const QString& text, void (Tworksheet1::*handler)(),
                              const QKeySequence& key, bool shown) {
    // Binds the member function to this board and passes it to the overload below, so both kinds
    // of handler are registered in the same way.
    return addItem(name, text, std::function<void()>([this, handler] { (this->*handler)(); }), key, shown);
}

// Registers a command with the form and with items_, but does not touch the popup. An item added
// after the popup was built appears there only at the next setItemsVisible call.
QAction* Tworksheet1::addItem(const char* name, const QString& text, std::function<void()> handler,
                              const QKeySequence& key, bool shown) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Attached to the form itself and not just to the menu, because setItemsVisible empties the
    // menu and adds back only the offered items; the shortcut has to outlive that.
    addAction(a);
    items_.push_back({a, shown});
    connect(a, &QAction::triggered, this, [this, handler] { guarded(this, [&] { handler(); }); });
    return a;
}

// Offers or withdraws items in the popup, in their order.
void Tworksheet1::setItemsVisible(std::initializer_list<const char*> names, bool visible) {
    // First updates the flags, then rebuilds the whole menu from items_, which keeps the order
    // fixed however often items come and go. A name that matches no item is ignored.
    for (const char* n : names)
        for (auto& [a, shown] : items_)
            if (a && a->objectName() == QLatin1String(n)) shown = visible;
    PopupMenu1->clear();
    // A separator is only remembered when met and drawn once an offered item follows. Hidden
    // groups thus leave no leading, doubled or trailing lines: with items A, separator, nothing
    // offered, separator, B the menu shows A, one line, B.
    bool pendingSeparator = false;
    for (const auto& [a, shown] : items_) {
        if (!a) pendingSeparator = !PopupMenu1->actions().isEmpty();
        else if (shown) {
            if (pendingSeparator) PopupMenu1->addSeparator();
            pendingSeparator = false;
            PopupMenu1->addAction(a);
        }
    }
}

// Looks at the menu as last built, so the answer reflects the latest setItemsVisible call. An item
// withdrawn there gives false although its shortcut still works.
bool Tworksheet1::itemOffered(const char* name) const {
    for (QAction* a : PopupMenu1->actions())
        if (a->objectName() == QLatin1String(name)) return true;
    return false;
}

QString Tworksheet1::userId() const { return CurrentUserId(); }

// Builds the grid in a fixed sequence: bands and captions, then column properties that look those
// bands up, then colours and footer, then the data source and the event handlers. The layout part
// runs between beginUpdate and endUpdate.
void Tworksheet1::buildGrid() {
    BandedView& v = *cxView1;
    std::vector<BandPath> paths;
    for (const WorksheetColumn& c : WorksheetColumns())
        paths.push_back({QString::fromUtf8(c.fieldName), QString::fromUtf8(c.path), -1, strchr(c.marks, 'h') != nullptr});
    v.beginUpdate();
    v.addBandPaths(paths);
    // All three are named in kHiddenAtShow too, so FormShow hides them.
    for (const char* b : {"D|I", "A|Color iDpd", "C|C3|T3 Window"}) v.addBand(QString::fromUtf8(b));
    for (const WorksheetCaption& c : WorksheetCaptions()) v.setBandCaption(QString::fromUtf8(c.name), QString::fromUtf8(c.caption));
    for (const char* b : WorksheetHiddenBands()) v.setBandVisible(QString::fromUtf8(b), false);
    // Only the identity columns stay at the left (line, QN, style); the other
    // fixed segments scroll with the rest, so the scrolling bands keep room.
    for (const char* b : kIdentityColumns) v.setBandFixed(QString::fromUtf8(b), true);
    v.setMaxTitleShare(0.2);   // the rows keep the room on a small screen
    const std::vector<WorksheetColumn>& cols = WorksheetColumns();
    for (int i = 0; i < v.columnCount(); ++i) {
        GridColumn& gc = v.column(i);
        GridBand* node = v.bandOfColumn(i);
        // Matches on the band path and not on the field name, since one field may stand under
        // several bands with different marks. Splitting and joining the listed path brings it to
        // the form in which the band reports its name.
        const auto it = std::find_if(cols.begin(), cols.end(), [&](const WorksheetColumn& c) {
            return node && node->name() == BandedView::splitPath(QString::fromUtf8(c.path)).join(QLatin1Char('|'));
        });
        // Letters in the marks switch features on: "e" makes the column editable, "b" gives it an
        // edit button. A column not found in the list gets empty marks and so ends up read-only
        // without a button.
        const char* marks = it != cols.end() ? it->marks : "";
        gc.setReadOnly(!strchr(marks, 'e'));
        gc.setEditButton(strchr(marks, 'b') != nullptr);
        // Segments A and B stay narrow so that the later ones keep room.
        const bool fixedSeg = node && (node->name().startsWith(QLatin1String("A|")) || node->name().startsWith(QLatin1String("B|")));
        // Width is held between 32 and 70, or 46 in segments A and B. A width of 60 becomes 46
        // under "A|" but stays 60 under "D|", and 20 becomes 32 in both.
        gc.setWidth(std::clamp(gc.width(), 32, fixedSeg ? 46 : 70));
    }
    // The line and the order keys show whole at any font (widened at each load).
    for (const char* f : {"pline", "j_no", "j2_job", "cwo_n", "cwono1", "fccs", "artno", "acol", "cstyle", "tshop"})
        if (GridColumn* c = v.findColumn(QString::fromLatin1(f))) c->key = true;
    // Header and content styles.
    for (const char* b : {"A|Flag 1", "A|Flag 2", "A|Flag 3", "C|C1|FWS dd|Flag 4", "D|D2|Plan|Flag 5", "C|C3|Ex-fty dd|Flag 5",
                          "C|C2|AL Workshop|Cde", "C|C2|F Workshop|Cde", "C|C2|E Workshop|Cde", "C|C2|B Workshop|Predict fm Sch.|Cde",
                          "C|C2|AL Workshop|Act.|Cde", "C|C2|F Workshop|Act.|Cde", "C|C2|E Workshop|Act.|Cde",
                          "C|C2|TBA|Cde 1", "C|C2|TBA|Cde 2"})
        v.setBandHeaderColor(QString::fromUtf8(b), cxStyle1);
    // These colour calls overlap, and the later one decides. The AL Workshop code header is in the
    // cxStyle1 list above and again here, and the QN quantity header is here and again in the
    // cxStyle5 list below, so moving a loop changes the colours.
    for (const char* b : {"A|Style|Cust Sty# 客款號", "A|ERP Clr Cde 色碼", kQnQtyBand, "A|QN Qty|All Sewing Ws|Bulk Smpl *",
                          "C|C2|AL Workshop|Cde", "A|Smpl Ord|PP Ws|Bulk Smpl ** (c)",
                          "D|D3|In Process to Cmp. (Act)|B. Behind Sect - On-hold|要補", "D|D3|A. Eff Perf. - Sect (+/-)|效率降 (增)",
                          "D|D3|A. Eff Perf. - Sect (+/-)|效率升 (減)", "D|D3|Add'l sect. hr.|Behind or ahead|Advanced Sect (CsT)",
                          "D|D3|Total sect. hr. - used|In-process (C1+D3)|E"})
        v.setBandHeaderColor(QString::fromUtf8(b), cxStyle2);
    for (const char* b : {"D|D3|Pre-dict by GSD", kSectHrBand, "D|D3|Total sect. hr. - used|In-process (C1+D3)"})
        v.setBandHeaderColor(QString::fromUtf8(b), cxStyle8);
    for (const char* b : {"A|QN Qty", kQnQtyBand, kKickOffBand}) v.setBandHeaderColor(QString::fromUtf8(b), cxStyle5);
    for (const char* b : {"C|C3|T3 dd|sT3|sT3 due days limit", "A|Unit flow 單流 (u) / Mix flow 集流 (m)", "C|C3|T3 dd|sT3|dd",
                          "C|C3|T3 dd|CWO dT3/aT3|aT3 (adjusted, ahead is a must)|aT3 due days limit",
                          "C|C2|AL Workshop|Scheduling|Start (= LWS)|Day diff", "C|C2|AL Workshop|Scheduling|Start (= LWS)|Lock ?"})
        v.setBandHeaderColor(QString::fromUtf8(b), cxStyle3);
    for (const char* b : {"C|C1|2 factors for kick-off|Items std-by = FWS dd|Sch.", "C|C1|2 factors for kick-off|Smpl Appv|Sch."})
        v.setBandHeaderColor(QString::fromUtf8(b), cxStyle4);
    // Goes through all columns for each name instead of stopping at the first match, so a field
    // shown under several bands is tinted in each of them.
    for (const char* f : {"flag1", "flag6", "flag401", "jhrs", "flag7", "flag3", "flag5", "lflag", "flag31a", "flag32p", "flag32a",
                          "flag32e", "tba_cde1", "tba_cde2"})
        for (int i = 0; i < v.columnCount(); ++i)
            if (v.column(i).fieldName() == QLatin1String(f)) v.column(i).setColor(cxStyle1);
    v.band(QString::fromUtf8("C|C1|FWS dd|Flag 4")).column()->setColor(cxStyle1);
    for (const char* f : {"zjs", "sclh_lh", "qyjs", "zhjs", "sclh_bs"}) v.column(QString::fromLatin1(f)).setColor(cxStyle2);
    v.column(QStringLiteral("zktd")).setColor(cxStyle5);
    v.band(QString::fromUtf8(kSuffixBand)).column()->setHint(kSuffixHint);

    // Footer.
    v.setShowFooter(true);
    // Only sets up how each footer is worked out. The static texts get their values later, from
    // calc_somettl after each open or filter change.
    for (const FooterItem& f : kFooter) {
        GridColumn& gc = *v.band(QString::fromUtf8(f.path)).column();
        gc.setFooterType(f.type);
        if (f.type == FooterType::Sum) gc.setFooterFormat(QStringLiteral("#0"));
    }
    v.endUpdate();

    v.setShowRowNumbers(true);
    v.verticalHeader()->setMinimumWidth(30);
    v.setCellRangeSelect(true);
    v.setAlwaysShowEditor(true);
    v.setAutoSortMarking(true);
    v.setSortLocal(true);
    v.setColumnFilterEnabled(true);
    v.setDataSource(DataSource1);

    // Colour rules of the due days and the kick-off factors.
    v.OnGetCellParams = [](DataGrid&, GridColumn& c, const GridRow& r, CellParams& p) {
        const QString f = c.fieldName();
        auto redBold = [&p](bool bold) {
            p.foreground = QColor(Qt::red);
            if (bold) p.setBold();
        };
        if (f == QLatin1String("rqxc")) {
            const int n = r.AsInteger(f);
            if (n < 0) redBold(true);
            else if (n > 30) redBold(false);
        } else if (f == QLatin1String("bt3")) {
            const int n = r.AsInteger(f);
            if (n < 0) redBold(true);
            else if (n > 21) redBold(false);
        } else if (f == QLatin1String("diff_m")) {
            // The limit depends on the row's flag6. A diff_m of 8 is red for a flag6 starting with
            // "B1", where 9 is needed, and black for others, where 6 is enough.
            p.foreground = r.AsInteger(f) < fwWdn(r.AsString(QStringLiteral("flag6"))) ? QColor(Qt::red) : QColor(Qt::black);
        } else if (f == QLatin1String("diff_s")) {
            p.foreground = r.AsInteger(f) < 6 ? QColor(Qt::red) : QColor(Qt::black);
        }
    };

    // Header clicks.
    struct FlagBand {
        // Path of the header that reacts to the click; it must name a band built above.
        const char* band;
        // Passed to OpenFlagExplanation to choose the explanation. Several bands share number 3
        // and so open the same one.
        int number;
        const char* title;
        // Name of the right handed on with the click; it is not checked here.
        const char* right;
    };
    // Static on purpose: the click handlers keep a reference to their entry and run long after
    // buildGrid has returned. A plain local array would leave them pointing at dead memory.
    static const FlagBand flags[] = {
        {"A|Flag 1", 1, "標幟 - WO Process/製單流程", "r26"},
        {"A|Flag 2", 6, "標幟 - Style nr prefix:- Product Categories / 款號前綴:- 產品種類", "r27"},
        {"A|Flag 3", 10, "標幟 - QN QTY Transit Process/數頁件數之交收流程", "r29"},
        {"C|C1|FWS dd|Flag 4", 12, "標幟 - CWO Fty Start Date(Locked Diff Process)/定色製單廠開始日期(鎖定差距流程)", "r35"},
        {"D|D2|Plan|Flag 5", 4, "標幟 - Choose the start point of Phase of Learning Curve/選擇段學曲線之開始段落", "r31"},
        {"C|C3|Ex-fty dd|Flag 5", 5, "標幟 - Locked Diff Process/鎖定差距流程", "r32"},
        {"C|C2|AL Workshop|Cde", 3, "標幟 - QN/SQN Process at workshop / 拉制單/游拉制單流程-車間", "r32"},
        {"C|C2|F Workshop|Cde", 3, "標幟 - QN/SQN Process at workshop / 拉制單/游拉制單流程-車間", "r32"},
        {"C|C2|E Workshop|Cde", 3, "標幟 - QN/SQN Process at workshop / 拉制單/游拉制單流程-車間", "r32"},
        {"C|C2|AL Workshop|Act.|Cde", 3, "標幟 - QN/SQN Process at workshop / 拉制單/游拉制單流程-車間", "r32"},
        {"C|C2|F Workshop|Act.|Cde", 3, "標幟 - QN/SQN Process at workshop / 拉制單/游拉制單流程-車間", "r32"},
        {"C|C2|E Workshop|Act.|Cde", 3, "標幟 - QN/SQN Process at workshop / 拉制單/游拉制單流程-車間", "r32"},
        {"C|C2|TBA|Cde 1", 3, "標幟 - QN/SQN Process at workshop / 拉制單/游拉制單流程-車間", "r32"},
        {"C|C2|TBA|Cde 2", 3, "標幟 - QN/SQN Process at workshop / 拉制單/游拉制單流程-車間", "r32"},
    };
    for (const FlagBand& f : flags)
        v.band(QString::fromUtf8(f.band)).OnHeaderClick = [this, &f](BandedView&, GridBand&) {
            openFlag(f.number, QString::fromUtf8(f.title), QString::fromLatin1(f.right));
        };
    v.band(QString::fromUtf8(kKickOffBand)).OnHeaderClick = [this](BandedView&, GridBand&) {
        // The hand-over is made inside the handler, at the moment of the click, so that the view
        // opens with the QN and filter of that moment and not those of the time the grid was
        // built.
        OpenKickOffView(handOver());
    };
    v.band(QString::fromUtf8(kQnQtyBand)).OnHeaderClick = [this](BandedView&, GridBand&) {
        OpenQnQtyDetail(handOver());
    };
    v.band(QString::fromUtf8(kSectHrBand)).OnHeaderClick = [this](BandedView&, GridBand&) {
        OpenSectionHoursView(handOver());
    };
    // The distinct counts take in the grid's column filter, so they have to be fetched again when
    // it changes.
    v.OnFilterChanged = [this](DataGrid&) { calc_somettl(); };
    v.OnCellClick = [this](DataGrid&) { guarded(this, [&] { cxView1CellClick(); }); };
    v.OnKeyPress = [this](DataGrid&, QChar& key) { guarded(this, [&] { cxView1KeyPress(key); }); };
    v.OnDblClick = [this](DataGrid&) { guarded(this, [&] { cxView1CellDblClick(); }); };
    WireCellButtons(*this);
    WireLaunchButtons(*this);
}

// Bundles what a side window needs: the board itself, the current QN and the filter text of the
// grid as they stand at the call.
BoardHandOver Tworksheet1::handOver() { return {*this, currentQn(), cxView1->filterText()}; }

void Tworksheet1::openFlag(int flagNumber, const QString& title, const QString& right) {
    try {
        OpenFlagExplanation(flagNumber, title, right);
    } catch (...) {
        // The flag explanation stops silently on any error.
    }
}

// Opens or locks the board as a whole: dataset, grid, the save and re-schedule buttons, and the
// shared commands. tbn10 is hidden in both cases. tbn11 is only withdrawn here; showing it is left
// to FormActivate, which checks its own right first.
void Tworksheet1::applyEditRight(bool canEdit) {
    tblshedule->CanModify = canEdit;
    cxView1->setReadOnly(!canEdit);
    ui->BitBtn1->setEnabled(canEdit);
    ui->BitBtn2->setEnabled(canEdit);
    for (const char* n : {"tbn7", "tbn8", "tbn9", "tbs3"}) BoardCommands::setShown(QString::fromLatin1(n), canEdit);
    BoardCommands::setShown(QStringLiteral("tbn10"), false);
    if (!canEdit) BoardCommands::setShown(QStringLiteral("tbn11"), false);
}

// Affects each column of the given fields, in whatever band it stands, and leaves other columns
// alone. Calls add up, and for a field named in several of them the last call counts.
void Tworksheet1::setColumnsEditable(const QStringList& fields, bool editable) {
    for (int i = 0; i < cxView1->columnCount(); ++i)
        if (fields.contains(cxView1->column(i).fieldName())) cxView1->column(i).setReadOnly(!editable);
}

// Sets the bands, popup items and editable columns by the user's rights when the form is shown.
// The bands and popup items come first because they apply to read-only users too; without r7 the
// method ends there with the board locked.
void Tworksheet1::applyShowRights() {
    ClientDataSet& ds = *ClientDataSet1;
    const bool wf = HasRight(QStringLiteral("r_wf"), ds);
    cxView1->setBandVisible(QStringLiteral("D|D1|WF (adj.) if any"), wf);
    cxView1->setBandVisible(QStringLiteral("D|D4|Actual/Finish (RAD-5/6)"), wf);
    const bool r37 = HasRight(QStringLiteral("r37"), ds);
    setItemsVisible({"Cancels1", "Cancelx1"}, r37);
    setItemsVisible({"FixQN1", "FixQNGAIdd1"}, HasRight(QStringLiteral("r_fixqn"), ds));
    setItemsVisible({"PrintTicketforFJ1"}, HasRight(QStringLiteral("printfj"), ds));
    const bool r7 = HasRight(QStringLiteral("r7"), ds);
    applyEditRight(r7);
    if (!r7) return;
    // From here the checks mostly take editing away from single columns and never give it back, so
    // they rely on the column marks set in buildGrid. Exceptions are lbl_adt and awf, which are
    // set both ways.
    if (!HasRight(QStringLiteral("r9"), ds)) setColumnsEditable({QStringLiteral("qty")}, false);
    if (!HasRight(QStringLiteral("r10"), ds))
        setColumnsEditable({"awf", "trs", "sjyc", "tbu", "flag2", "iecls", "iecls1", "tmu", "dta"}, false);
    if (!HasRight(QStringLiteral("r11"), ds)) setColumnsEditable({QStringLiteral("flag5")}, false);
    if (!HasRight(QStringLiteral("r15"), ds)) setColumnsEditable({QStringLiteral("flag1")}, false);
    if (!HasRight(QStringLiteral("r16"), ds)) setColumnsEditable({QStringLiteral("cwo_n")}, false);
    // Addressed through the band and not by field name, so that only this column is locked and not
    // others that may show the same field.
    if (!HasRight(QStringLiteral("r17"), ds)) cxView1->band(QStringLiteral("D|D2|Plan|Flag 5")).column()->setReadOnly(true);
    if (!HasRight(QStringLiteral("r35"), ds)) {
        setColumnsEditable({QStringLiteral("xc4")}, false);
        cxView1->band(QStringLiteral("C|C1|FWS dd|Flag 4")).column()->setReadOnly(true);
    }
    setColumnsEditable({QStringLiteral("lbl_adt")}, HasRight(QStringLiteral("r_lbl"), ds));
    // Has the last word on awf. A user without r10 but with r_defwf can edit it, and one with r10
    // but without r_defwf cannot, so this check must stay after the r10 one.
    if (HasRight(QStringLiteral("r_defwf"), ds)) setColumnsEditable({QStringLiteral("awf")}, true);
    else setColumnsEditable({QStringLiteral("awf")}, false);
}

// Brings the board to its starting look. The three lists can be emptied because they are filled
// when their box gets the focus. The bands "E" and "D|D1|12 Class" hidden here are decided anew by
// each Confirm.
void Tworksheet1::FormShow() {
    PhaseChangeMarker() = QStringLiteral("0");
    ui->Label3->clear();
    ui->ComboBox3->clear();
    ui->ComboBox4->clear();
    ui->ComboBox5->clear();
    cxView1->beginUpdate();
    for (const char* b : kHiddenAtShow) cxView1->setBandVisible(QString::fromUtf8(b), false);
    cxView1->endUpdate();
    applyShowRights();
}

// Rights are checked again on each activation because the shared commands depend on them. Without
// r7 the method stops after locking the board, which leaves the popup as it was.
void Tworksheet1::FormActivate() {
    guarded(this, [&] {
        ClientDataSet& ds = *ClientDataSet1;
        const bool r7 = HasRight(QStringLiteral("r7"), ds);
        applyEditRight(r7);
        if (!r7) return;
        setColumnsEditable({QStringLiteral("yzh"), QStringLiteral("pd8")}, HasRight(QStringLiteral("r39"), ds));
        BoardCommands::setShown(QStringLiteral("tbn11"), HasRight(QStringLiteral("r77"), ds));
        // Cancels1 and Cancelx1 were set by r37 in applyShowRights; this call sets them again by
        // rmp together with the other stage cancels and the refresh commands.
        setItemsVisible({"Cancels1", "Cancelx1", "CancelEs1", "CancelEx1", "CancelPFS1", "CancelPFX1", "ClassbySize1",
                         "updateRAP41", "UpdateJKcolumns1", "ALE1", "N5"},
                        HasRight(QStringLiteral("rmp"), ds));
    });
}

void Tworksheet1::FormDeactivate() { ui->Label3->clear(); }

void Tworksheet1::FormClose(CloseAction& action) {
    // Covers each command that applyEditRight and FormActivate can show, so none stays on offer
    // once the board is gone. A command newly shown in either of them needs adding here.
    for (const char* n : {"tbn7", "tbn8", "tbn9", "tbn10", "tbn11", "tbs3"})
        BoardCommands::setShown(QString::fromLatin1(n), false);
    frmprint5 = nullptr;   // the plan print goes with the board's rows
    action = CloseAction::Free;
}

// Handles Enter and focus for the criteria controls. Enter starts a load from whichever control it
// was pressed in; entering one of the list boxes refills its list. Other events go on to the base
// class.
bool Tworksheet1::eventFilter(QObject* watched, QEvent* e) {
    QWidget* w = qobject_cast<QWidget*>(watched);
    // For an event of the inner line edit the box that owns it is used, so the comparisons below
    // work with the controls of the form.
    if (w && qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Both Enter keys are passed on as character 13, the one value Edit1KeyPress reacts
            // to. Returning true afterwards keeps the key from being handled a second time by the
            // control.
            QChar key(13);
            guarded(this, [&] { Edit1KeyPress(key); });
            return true;
        }
    } else if (e->type() == QEvent::FocusIn && watched == w) {
        if (w == ui->Edit2) guarded(this, [&] { Edit2Enter(); });
        else if (w == ui->Edit4) guarded(this, [&] { Edit4Enter(); });
        else if (w == ui->ComboBox3) guarded(this, [&] { ComboBox3Enter(); });
        else if (w == ui->ComboBox4) guarded(this, [&] { ComboBox4Enter(); });
        else if (w == ui->ComboBox5) guarded(this, [&] { ComboBox5Enter(); });
    }
    return TForm::eventFilter(watched, e);
}

// Takes a snapshot of the controls with texts trimmed; an empty text means no condition was
// entered. The ppw member is not set here, as it depends on a right: SpeedButton1Click fills it in
// before building its clauses.
WorksheetCriteria Tworksheet1::criteria() const {
    WorksheetCriteria c;
    c.line = comboText(ui->Edit2);
    c.project = ui->Edit1->text().trimmed();
    c.workshop = comboText(ui->Edit4);
    c.custStyle = ui->Edit5->text().trimmed();
    c.factory = comboText(ui->Edit6);
    c.division = comboText(ui->ComboBox1);
    c.custClass = ui->Edit7->text().trimmed();
    c.product = comboText(ui->ComboBox2);
    c.productCode = comboText(ui->ComboBox3);
    c.impactCode = comboText(ui->ComboBox4);
    c.colour = ui->Edit3->text().trimmed();
    c.workOrder = ui->Edit9->text().trimmed();
    c.lbProcess = comboText(ui->ComboBox5);
    c.season = ui->Edit8->text().trimmed();
    c.projectProcess = comboText(ui->ComboBox6);
    c.lockedDiff = comboText(ui->ComboBox7);
    // 30 December 1899 is the zero date of the date controls. A picker standing on it or earlier
    // is turned into an invalid QDate, which chk12Click and the clauses can tell from a chosen
    // day.
    c.startFrom = ui->DateEdit1->Date() > QDate(1899, 12, 30) ? ui->DateEdit1->Date() : QDate();
    c.startTo = ui->DateEdit2->Date() > QDate(1899, 12, 30) ? ui->DateEdit2->Date() : QDate();
    c.plcRearrange = ui->chk1->isChecked();
    c.stream = ui->chk2->isChecked();
    c.skuExchange = ui->chk4->isChecked();
    c.toArrange = ui->chk5->isChecked();
    c.merged = ui->chk6->isChecked();
    c.withoutBd = ui->chk7->isChecked();
    c.st3Limit = ui->chk11->isChecked();
    c.withoutCu = ui->chk13->isChecked();
    c.kickOff = ui->chk14->isChecked();
    c.splitQns = ui->chk15->isChecked();
    c.reschedulePool = ui->chk17->isChecked();
    c.withoutFwsDate = ui->chk3->isChecked();
    return c;
}

bool Tworksheet1::ppwMode() {
    return HasRight(QStringLiteral("r_ppw"), *ClientDataSet1);
}

// "Confirm": the row being edited posted (and so saved) first, then the server
// figures brought up to date, then the board reloaded by the criteria and
// boxes. The post comes first because the procedures raise the versions of the
// rows they change, which would refuse the edit. A failure keeps the rows the
// board had and shows the error.
void Tworksheet1::SpeedButton1Click() {
    // With chk_exit ticked, Confirm means the finished QNs, so the whole work goes to
    // SpeedButton4Click and none of the server procedures below is run.
    if (ui->chk_exit->isChecked()) {
        SpeedButton4Click();
        return;
    }
    WaitCursor wait;
    guarded(this, [&] {
        const QString fty = comboText(ui->Edit6);
        if (fty.isEmpty()) {
            ShowMessage(QStringLiteral("Please choose factory!"));
            return;
        }
        if (tblshedule->State() == DataSetState::Edit || tblshedule->State() == DataSetState::Insert) tblshedule->Post();
        // Bands "E" and "D" take turns: the sT3 limit box shows "E" and hides "D", and without it
        // the reverse holds.
        const bool st3 = ui->chk11->isChecked();
        cxView1->setBandVisible(QStringLiteral("E"), st3);
        cxView1->setBandVisible(QStringLiteral("D"), !st3);
        // Checked on each Confirm, so it also undoes a manual show/hide of the suffix band. For
        // iecls it replaces what applyShowRights set by r10.
        const bool cls = HasRight(QStringLiteral("r_cls1"), *ClientDataSet1);
        cxView1->setBandVisible(QString::fromUtf8(kClassBand), cls);
        cxView1->setBandVisible(QString::fromUtf8(kSuffixBand), cls);
        setColumnsEditable({QStringLiteral("iecls")}, cls);
        WorksheetCriteria c = criteria();
        c.ppw = ppwMode();
        // The procedures run before the load so that the rows read below already carry the new
        // figures. The first is limited to the plant, workshop and line entered; the one for
        // merged QNs runs only when that box is ticked.
        ClientDataSet2->ExecuteWith(worksheet_sql::sql("calcFlag4"),
                                    {WorksheetClauses::procedurePlant(fty), c.workshop, c.line});
        ClientDataSet2->ExecuteWith(worksheet_sql::sql("updPb"));
        if (c.merged) ClientDataSet2->ExecuteWith(worksheet_sql::sql("multQnsEnd"), {fty});
        cxView1->clearSorting();
        // The clauses produce a text and a list of values that belong together: the text goes into
        // the load statement and the values are bound in the same order. Anything that adds to one
        // has to add to the other.
        WorksheetClauses w(c);
        w.addRange(1, 31);
        // The empty index name means that loadBoard keeps the index last set.
        loadBoard(worksheet_sql::sql("load").arg(w.text()), w.values(), QString());
    });
}

// Closes and reopens the board on the text; the text is checked by the server
// first, so a wrong text leaves the rows as they were.
void Tworksheet1::loadBoard(const QString& sql, const QVariantList& values, const QString& index) {
    // Preparing goes first and on a different dataset, because an error here leaves the method
    // before tblshedule is closed. Swapping the two would empty the board on a faulty text.
    ClientDataSet3->CommandText = sql;
    ClientDataSet3->Prepare();
    tblshedule->Close();
    // Changed while the dataset is closed, so the rows come in under the new order at once.
    if (!index.isEmpty()) tblshedule->setIndexName(index);
    tblshedule->OpenWith(sql, values);
    tblshedule->First();
}

// "Completed": the finished QNs by the same criteria.
void Tworksheet1::SpeedButton4Click() {
    WaitCursor wait;
    cxView1->clearSorting();
    // Has to happen before loadBoard closes the dataset, so that a started edit passes through the
    // post and is not cut off by the reload.
    if (tblshedule->State() == DataSetState::Edit || tblshedule->State() == DataSetState::Insert) tblshedule->Post();
    const WorksheetCriteria c = criteria();
    WorksheetClauses w(c);
    w.addRange(1, 12, {6})
        .add({WsClause::SeasonExact, WsClause::WorkOrder, WsClause::LbProcess, WsClause::Plc, WsClause::Stream,
              WsClause::WithoutBdFinished, WsClause::ToArrangeFinished, WsClause::MergedFinished,
              WsClause::NotExchangeLines, WsClause::ProjectProcess, WsClause::LockedDiff, WsClause::StartFrom,
              WsClause::StartTo, WsClause::SplitQns});
    // Any of the three boxes for PLC re-arranging, stream or SKU exchange orders the rows by idx7;
    // otherwise idx1 is named explicitly, to replace an index left by an earlier load.
    const bool idx7 = c.plcRearrange || c.stream || c.skuExchange;
    loadBoard(worksheet_sql::sql("loadFinished").arg(w.text()), w.values(),
              idx7 ? QStringLiteral("idx7") : QStringLiteral("idx1"));
}

// "Waiting for packing (without Kesto)": open QNs with an organized ex-factory
// date in the two dates that stand on no delivery notice.
void Tworksheet1::chk12Click() {
    WaitCursor wait;
    // Only ticking loads. Unticking returns here, with the rows and any edit untouched.
    if (!ui->chk12->isChecked()) return;
    cxView1->clearSorting();
    if (tblshedule->State() == DataSetState::Edit || tblshedule->State() == DataSetState::Insert) tblshedule->Post();
    const WorksheetCriteria c = criteria();
    WorksheetClauses w(c);
    w.addRange(1, 14, {6})
        .fixed(QStringLiteral("(rqxc>0)"))
        .value(QStringLiteral("tzlcrq>="), ui->DateEdit3->Date())
        .value(QStringLiteral("tzlcrq<="), ui->DateEdit4->Date());
    // The second group of clauses goes into another place of the statement but shares its
    // parameter numbers, so it starts counting after the first: with 5 values in w it begins at 6.
    // The joined list w.values() + rest.values() depends on this.
    WorksheetClauses rest(c, int(w.values().size()) + 1);
    rest.add({WsClause::Season, WsClause::StartFrom, WsClause::StartTo, WsClause::ProjectProcess});
    QString index = QStringLiteral("idx1");
    // A full start period decides first and gives idx8, even when one of the three boxes is
    // ticked; a period with only one end does not count.
    if (c.startFrom.isValid() && c.startTo.isValid()) index = QStringLiteral("idx8");
    else if (c.plcRearrange || c.stream || c.skuExchange) index = QStringLiteral("idx7");
    loadBoard(worksheet_sql::sql("waitingPacking").arg(w.text(), rest.text()), w.values() + rest.values(), index);
}

// A dashboard box: ticking it unticks the others and reloads.
void Tworksheet1::dashboardClick(const QString& box) {
    WaitCursor wait;
    guarded(this, [&] {
        // For these three boxes the edit is not posted at this point. When one is ticked, the
        // reload at the end posts it; when unticked, the edit stays open. The other boxes post on
        // either click.
        const bool keepsEdit = box == QLatin1String("chk1") || box == QLatin1String("chk2") || box == QLatin1String("chk4");
        if (!keepsEdit && (tblshedule->State() == DataSetState::Edit || tblshedule->State() == DataSetState::Insert))
            tblshedule->Post();
        QCheckBox* self = findChild<QCheckBox*>(box);
        if (!self || !self->isChecked()) return;
        QStringList others;
        // chk4 clears only these four. The other boxes clear all of kBoxes except themselves.
        if (box == QLatin1String("chk4")) others = {"chk1", "chk2", "chk5", "chk6"};
        else
            for (const char* b : kBoxes)
                if (box != QLatin1String(b)) others << QString::fromLatin1(b);
        for (const QString& o : others)
            if (QCheckBox* cb = findChild<QCheckBox*>(o); cb && cb->isChecked()) cb->setChecked(false);
    });
    // The returns above leave only the inner function and not this method, so the box is looked up
    // and tested once more. An unticked box thus never causes a reload.
    if (QCheckBox* self = findChild<QCheckBox*>(box); self && self->isChecked()) SpeedButton1Click();
}

void Tworksheet1::BitBtn2Click() {
    // With no edit in progress there is nothing to write, and the user gets no message.
    if (tblshedule->State() != DataSetState::Edit) return;
    WithFeedback([&] {
        rules->Save();
        // Save reports a failure through lastOutcome, so it has to be asked; in that case the text
        // stays empty instead of claiming "Saved."
        return rules->lastOutcome() == SaveOutcome::Failed ? QString() : QStringLiteral("Saved.");
    });
}

// "Re-scheduling": the row written back, the line computed again by the
// server, the line's open QNs reloaded with the same QN current.
void Tworksheet1::BitBtn1Click() { rescheduleQn(currentQn()); }

// Saves, computes and reloads one line; BitBtn1Click uses it for the current QN and the scheduling
// window for the QN it was opened with. Afterwards the board holds the open QNs of that line and
// no longer the rows of the criteria.
void Tworksheet1::rescheduleQn(const QnRef& qn) {
    WithFeedback([&] {
        rules->Save();   // a refused write-back does not stop the re-scheduling
        // Line and seq are taken before the dataset is closed; seq is what finds the row again
        // after the reopening.
        const QString line = qn.line;
        const int seq = qn.seq;
        {
            // Both procedures in one commit; a failing second keeps the first's work.
            DbTransaction tr(ROQuery1->database());
            ROQuery1->ExecuteWith(qnrow_sql::sql("calcSchedule"), {QString(), line});
            try {
                ROQuery1->ExecuteWith(qnrow_sql::sql("calcLtc"), {QString(), line, QString()});
            } catch (...) {
                // Committing before the rethrow keeps the result of calcSchedule, while the error
                // of calcLtc still reaches the caller and skips the reload below.
                tr.commit();
                throw;
            }
            tr.commit();
        }
        tblshedule->Close();
        tblshedule->OpenWith(worksheet_sql::sql("lineOpen"), {line});
        // The QN may no longer be among the open ones after the computation; the first row then
        // becomes current.
        if (!tblshedule->Locate(QStringLiteral("seq"), seq)) tblshedule->First();
        const int qns = tblshedule->RecordCount();
        // Works by the criteria controls and not by the line just computed, so it may pass more
        // QNs than those or other ones. It reads through ClientDataSet3, which leaves the reopened
        // rows and the current QN as they are.
        UpdateLB4n51Click();
        return QStringLiteral("Re-scheduled %1 QNs.").arg(qns);
    });
}

// "Update LB4n5": the open QNs of the plant, workshop and line criteria with
// both dates passed to the work-process database.
void Tworksheet1::UpdateLB4n51Click() {
    WaitCursor wait;
    // Workshop and line become conditions only when filled in, so with both empty the pass covers
    // all open QNs of the plant.
    SqlCriteria c;
    WorksheetClauses::plantCondition(comboText(ui->Edit6), c);
    if (const QString ws = comboText(ui->Edit4); !ws.isEmpty()) c.add(QStringLiteral("tshop="), ws);
    if (const QString line = comboText(ui->Edit2); !line.isEmpty()) c.add(QStringLiteral("pline="), line);
    ClientDataSet3->OpenWith(worksheet_sql::sql("openOfCriteria").arg(c.text()), c.values());
    // One commit on the work-process database for the pass; a failure keeps the QNs passed before it.
    // On Firebird the pass is one unit of work, its call kept prepared from QN to QN.
    AdoConnection* maker = rules->MakerQuery().Connection();
    const QSqlDatabase makerDb = maker->database();
    // Exactly one of the two is filled, depending on the driver, and it stays alive through the
    // loop. commitPass hides the difference, so the normal end and the failure path commit in the
    // same way.
    std::optional<FbWork> work;
    std::optional<DbTransaction> driverWork;
    if (FbRoadAvailable(makerDb)) work.emplace(makerDb);
    else driverWork.emplace(makerDb);
    auto commitPass = [&] {
        if (work) work->commit();
        else driverWork->commit();
    };
    try {
        int passed = 0;
        for (ClientDataSet3->First(); !ClientDataSet3->Eof(); ClientDataSet3->Next()) {
            // A date counts only if it is neither null nor the zero date.
            auto dated = [this](const char* name) {
                const Field* f = ClientDataSet3->FieldByName(QString::fromLatin1(name));
                return !f->IsNull() && !ZeroDate::isEmpty(f->AsDateTime());
            };
            // Start and finish must both be present. A QN with cfksrq set and cfwcrq null is
            // passed over and not counted in passed.
            if (!dated("cfksrq") || !dated("cfwcrq")) continue;
            rules->SendSchedule(RowOf(*ClientDataSet3), true);
            // Lets the window repaint after the 16th, 32nd and each further sixteenth QN. User
            // input is held back, since a click could start another command that reopens
            // ClientDataSet3 in the middle of this loop.
            if (++passed % 16 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (...) {
        commitPass();
        throw;
    }
    commitPass();
    ClientDataSet3->Close();
}

void Tworksheet1::SpeedButton2Click() {
    if (!HasRight(QStringLiteral("r12"), *ClientDataSet1)) {
        ShowMessage(QStringLiteral("You have no right!"));
        return;
    }
    OpenQnPii(handOver());
}

void Tworksheet1::SpeedButton3Click() {
    OpenApprovalProcessing(handOver());
}

// Enter in a criteria control: the QN suffixes of the project renumbered, then the load.
void Tworksheet1::Edit1KeyPress(QChar& key) {
    // Reacts to Enter alone, which eventFilter sends as character 13.
    if (key != QChar(13)) return;
    const QString project = ui->Edit1->text().trimmed();
    // Gives one row for each colour of the project's orders; updFccs is then run with the four
    // keys of that row. This comes before the load so that the board shows the renumbered
    // suffixes.
    ClientDataSet1->OpenWith(worksheet_sql::sql("projectRwoColours"), {project});
    for (ClientDataSet1->First(); !ClientDataSet1->Eof(); ClientDataSet1->Next()) {
        ROQuery1->ExecuteWith(worksheet_sql::sql("updFccs"),
                              {ClientDataSet1->FieldByName(QStringLiteral("j_no"))->AsString(),
                               ClientDataSet1->FieldByName(QStringLiteral("j2_job"))->AsString(),
                               ClientDataSet1->FieldByName(QStringLiteral("rwo"))->AsString(),
                               ClientDataSet1->FieldByName(QStringLiteral("acol"))->AsString()});
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Closed before the load, because SpeedButton1Click hands this same dataset to HasRight.
    ClientDataSet1->Close();
    // The test mark " - Test" is not part of the mode.
    QString mode = Caption();
    // The mark is seven characters long with its blanks, so "Shipped Records - Test" becomes
    // "Shipped Records" and still leads to the finished QNs. A changed mark needs a changed count.
    if (mode.endsWith(QLatin1String(" - Test"))) mode.chop(7);
    if (mode == QLatin1String("Shipped Records")) SpeedButton4Click();
    else SpeedButton1Click();
}

// Fills in plant and workshop from the line. While a line is being typed its text mostly matches
// none, and the two boxes then stay as they are; a null plant or workshop likewise leaves its box
// alone.
void Tworksheet1::Edit2Change() {
    const QString line = comboText(ui->Edit2);
    if (line.isEmpty()) return;
    ClientDataSet4->OpenWith(worksheet_sql::sql("lineOfPlant"), {line});
    if (ClientDataSet4->IsEmpty()) return;
    ClientDataSet4->First();
    if (Field* f = ClientDataSet4->FieldByName(QStringLiteral("tplant")); !f->IsNull()) ui->Edit6->setEditText(f->AsString());
    if (Field* f = ClientDataSet4->FieldByName(QStringLiteral("tshop")); !f->IsNull()) ui->Edit4->setEditText(f->AsString());
}

// Refills a list from the first column of a query and puts the typed text back, so entering a box
// does not lose the criterion.
void Tworksheet1::fillList(QComboBox* box, const QString& sql, const QVariantList& values) {
    const QString keep = box->currentText();
    // Clearing the box and restoring its text would otherwise look like typing; for Edit2 that
    // would run Edit2Change and overwrite plant and workshop. The former state is kept and put
    // back instead of simply unblocking.
    const bool blocked = box->blockSignals(true);
    box->clear();
    Query1->OpenWith(sql, values);
    for (Query1->First(); !Query1->Eof(); Query1->Next()) box->addItem(Query1->Fields(0)->AsString());
    Query1->Close();
    box->setEditText(keep);
    box->blockSignals(blocked);
}

// Offers the lines of the chosen plant and workshop. Lines of workshop PPW are left out for users
// without the r_ppw right.
void Tworksheet1::Edit2Enter() {
    const bool ppw = ppwMode();
    SqlCriteria c;
    WorksheetClauses::plantCondition(comboText(ui->Edit6), c);
    if (!ppw) c.addFixed(QStringLiteral("tshop<>'PPW'"));
    if (const QString ws = comboText(ui->Edit4); !ws.isEmpty()) c.add(QStringLiteral("tshop="), ws);
    fillList(ui->Edit2, worksheet_sql::sql("lineList").arg(c.text()), c.values());
}

void Tworksheet1::Edit4Enter() {
    const bool ppw = ppwMode();
    SqlCriteria c;
    const QString fty = comboText(ui->Edit6);
    WorksheetClauses::plantCondition(fty, c);
    // Unlike in the line list, PPW is left out here only when a factory has been entered.
    if (!ppw && !fty.isEmpty()) c.addFixed(QStringLiteral("tshop<>'PPW'"));
    fillList(ui->Edit4, worksheet_sql::sql("workshopList").arg(c.text()), c.values());
}

void Tworksheet1::ComboBox3Enter() { fillList(ui->ComboBox3, worksheet_sql::sql("productCodes")); }
void Tworksheet1::ComboBox4Enter() { fillList(ui->ComboBox4, worksheet_sql::sql("impactCodes")); }
void Tworksheet1::ComboBox5Enter() { fillList(ui->ComboBox5, worksheet_sql::sql("lbProcesses")); }

void Tworksheet1::ClearSorting1Click() { cxView1->clearFirstSort(); }

void Tworksheet1::showFinishedcolumns1Click() {
    cxView1->setBandVisible(QString::fromUtf8(kFinishedBand), !cxView1->bandVisible(QString::fromUtf8(kFinishedBand)));
}

// Lasts until the next Confirm, which sets the band again by the r_cls1 right.
void Tworksheet1::showhidecls11Click() {
    cxView1->setBandVisible(QString::fromUtf8(kSuffixBand), !cxView1->bandVisible(QString::fromUtf8(kSuffixBand)));
}

void Tworksheet1::SampleChecking1Click() {
    OpenSampleChecking(cxView1->filterText());
}

// Formats are set on the fields of the opened result and therefore anew after each open. Date
// fields get their short form by type first, then the masks follow by name.
void Tworksheet1::tblsheduleAfterOpen() {
    for (int i = 0; i < tblshedule->FieldCount(); ++i) {
        Field* f = tblshedule->Fields(i);
        if (f->DataType() == FieldType::Date || f->DataType() == FieldType::DateTime) f->DisplayFormat = QStringLiteral("MM/dd");
    }
    for (const Mask& m : kMasks)
        for (const char* f : m.fields)
            if (Field* fld = tblshedule->FindField(QString::fromLatin1(f))) fld->DisplayFormat = QString::fromLatin1(m.format);
    calc_somettl();
}

// The footer's distinct counts, by the load's clauses and the grid's column filter.
void Tworksheet1::calc_somettl() {
    const WorksheetCriteria c = criteria();
    WorksheetClauses w(c);
    w.addRange(1, 18, {6});
    w.add({WsClause::ToArrange, WsClause::Merged, WsClause::Season, WsClause::NotExchangeLines, WsClause::StartFrom,
           WsClause::StartTo, WsClause::ProjectProcess, WsClause::St3Limit, WsClause::ReschedulePool,
           WsClause::LockedDiff});
    // Follows the same box that sends Confirm to the finished QNs, so the counts cover the same
    // kind of rows.
    w.fixed(ui->chk_exit->isChecked() ? QStringLiteral("yzh=1") : QStringLiteral("yzh=0"));
    w.gridFilter(cxView1->filterConditions());
    ClientDataSet2->OpenWith(worksheet_sql::sql("distinctCounts").arg(w.text()), w.values());
    // Matched to the query by position: its first column goes to the first path, and so on through
    // five. The order has to follow the select list of distinctCounts.
    const char* const items[] = {"A|Style iDpd|Proj# 工程號", "A|Style / Clr Dpd|ERP WO#", "A|Style|Cust Sty# 客款號",
                                 "B|Where are they?|AL#", "A|ERP Clr Cde 色碼"};
    for (int i = 0; i < 5; ++i) {
        Field* f = ClientDataSet2->Fields(i);
        // A null result leaves the text that the footer showed before.
        if (!f->IsNull()) cxView1->band(QString::fromUtf8(items[i])).column()->setFooterValue(f->AsString());
    }
    ClientDataSet2->Close();
    cxView1->refreshFooters();
}

// Gives the footer text of an entry of kFooter as displayed. The table has 20 entries, so 0 to 19
// are valid, and -1 or 20 returns an empty string.
QString Tworksheet1::footerItem(int item) const {
    if (item < 0 || item >= int(std::size(kFooter))) return QString();
    return cxView1->footerText(cxView1->band(QString::fromUtf8(kFooter[item].path)).column()->index());
}
