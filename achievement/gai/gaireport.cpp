/*
 * Builds the two printable sheets of the daily achievement report and fills them from the form's
 * queries. The constructor lays out both sheets from constant column tables and gives components
 * names by which later steps find them. collect gathers header texts, footers, counts, lists and
 * phases into members, applyLabels moves them onto the sheets by name, and mainDetail sets what
 * changes with each printed row. print runs collect and then either fills and prints these sheets
 * or hands the labels to the English report. The queries and the grid belong to the form, so a run
 * changes their contents too.
 */
#include "achievement/gai/gaireport.h"

#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/checkcombo.h"
#include "achievement/gai/gai_sql.h"
#include "achievement/gai/gaigrid.h"
#include "achievement/gai/gaiselection.h"
#include "achievement/gai/reviewopen.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QLabel>

#include <iterator>

namespace {

// A column of a sheet: group caption (over the first column of its group),
// heading, field, format, width; `first` / `second`: the summary labels the
// grid footers fill under it.
struct ReportCol {
    // An empty text carries on the group to its left; before the first caption of a table it means
    // the column has no group.
    const char* group;
    const char* heading;
    // An empty field marks a column that no data binding fills; mainDetail writes its text row by
    // row.
    const char* field;
    // Also decides how the column is treated: layoutSheet takes it as numeric when the format is
    // neither empty nor a date starting with y.
    const char* format;
    double width;
    // Label names for the totals row and the averages row, nullptr where nothing is shown. A name
    // used here needs a matching entry in kReportFooters or in collect, otherwise its label prints
    // empty.
    const char* first = nullptr;
    const char* second = nullptr;
};

// The order must match kMainColsEn, which captions the same columns by position. mainDetail finds
// the texts of ALRS and DBL_SP under names made from these fields, so changing either field here
// means changing the lookup there.
const ReportCol kMainCols[] = {
    {"", "工場", "TSHOP", "", 7},
    {"", "拉", "PLINE", "", 7, "zl001"},
    {"訂單資料", "項目", "J_NO", "", 14, "zpj001"},
    {"", "工單", "J2_JOB", "", 9, "zjb001"},
    {"", "數頁", "CWO_N", "", 8, "zqn001"},
    {"", "款2", "FLAG6", "", 5},
    {"", "客款", "CSTYLE", "", 14, "zstyle001"},
    {"", "色", "ACOL", "", 5},
    {"數頁資料", "類", "IECLS", "", 5},
    {"", "u/m", "QNF", "", 5, "zm001"},
    {"", "數量", "SCQTY", "#0", 8, "zsqty001"},
    {"", "未領", "PQTY0", "#0", 8, "zpqty001"},
    {"", "未縫", "MPSECT_SP", "#0", 8, "zmqty001"},
    {"", "完", "QNC", "", 4},
    {"上線總節時 - 拉依靠", "預設", "D_SECT_SP", "0.00", 8},
    {"", "修訂", "EOT_SP", "0.00", 8, nullptr, "zeot001"},
    {"", "實況", "CSECT_SP", "0.00", 8, nullptr, "zcsect001"},
    {"", "上線%", "SJSHL", "0.00", 8, nullptr, "zsjsh001"},
    {"", "數頁%", "GSL1_SP", "0.00", 8},
    {"開始至完成", "碼", "LST", "", 4, "zr001"},
    {"", "開始", "SDT", "yy/MM/dd", 10},
    {"", "節", "KSJS", "0.00", 6},
    {"", "碼", "LST1", "", 4, "zx001"},
    {"", "完成", "ZDT", "yy/MM/dd", 10},
    {"", "節", "KSJS1", "0.00", 6},
    {"產量(指針)", "段(始)", "", "", 6},
    {"", "段", "LFLAG1", "0.0", 6},
    {"", "每節", "ALXJS", "0.00", 7},
    {"", "預設", "D_SECT", "#0", 8},
    {"", "修訂", "PRJ1_SP", "#0", 8, "zprj001"},
    {"", "實況", "AQTY_SP", "#0", 8, "zaqty001"},
    {"達標率", "實況", "DBL_SP", "0.00", 8, nullptr, "zdbl001"},
    {"直接性工人數(AL)", "安排", "MWFSC", "0.00", 8, "tawf001", "zawf001"},
    {"", "實況", "ALRS", "0.00", 8, "tsjrs001", "zsjrs001"},
    {"", "樽頸", "MWFBN", "0.00", 8},
    {"安排確認", "PPMC", "PPCCFM", "", 6, "zppc001"},
    {"", "縫", "CFM1", "", 6, "zswd001"},
    {"達成確認", "", "CFM", "", 6, "zws001"},
};

// The first eight columns repeat those that identify a row on the main sheet, so the two printouts
// can be matched line by line. The label under CWO_N is zr002, which shows the same count as
// zqn001; zr001 on the main sheet belongs to LST instead.
const ReportCol kSupplementCols[] = {
    {"", "工場", "TSHOP", "", 7},
    {"", "拉", "PLINE", "", 7, "zl002"},
    {"", "項目", "J_NO", "", 14, "zpj002"},
    {"", "工單", "J2_JOB", "", 9, "zjb002"},
    {"", "數頁", "CWO_N", "", 8, "zr002"},
    {"", "款2", "FLAG6", "", 5},
    {"", "客款", "CSTYLE", "", 14, "zstyle002"},
    {"", "色", "ACOL", "", 5},
    {"A) 損耗節數 (增/減)", "預設", "SHJS", "0.00", 8},
    {"", "修訂", "PRJ2", "0.00", 8},
    {"", "實況", "XLBX_SP", "0.00", 8},
    {"", "累計前", "XLBX_LJ1_SP", "0.00", 8},
    {"", "累計", "XLBX_LJ_SP", "0.00", 8},
    {"B) 延遲節數 (增加)", "實況", "YCBX_SP", "0.00", 8},
    {"", "累計前", "YCBX_LJ1_SP", "0.00", 8},
    {"", "累計", "YCBX_LJ_SP", "0.00", 8},
    {"A+B) 總延遲節數", "實況", "ZYCBX_SP", "0.00", 8},
    {"", "累計前", "ZYCBX_LJ1_SP", "0.00", 8},
    {"", "累計", "ZYCBX_LJ_SP", "0.00", 8},
    {"", "%", "MWFBNC", "0.00", 7},
    {"SAH資料", "SAH", "TMU", "0.0000", 8},
    {"", "B", "SAH_B", "0.0000", 8},
    {"", "AL", "ASAH", "0.0000", 8},
    {"", "E", "ESAH", "0.0000", 8},
    {"", "每節", "XJS", "0.00", 7},
    {"", "B", "SAH_BQ", "0.00", 7},
    {"", "AL", "ALXJS", "0.00", 7},
    {"", "E", "EXJS", "0.00", 7},
    {"", "平衡%", "TBU", "0.00", 7},
    {"", "影響", "DFLAG", "", 5},
    {"拉效率(集體)", "預設", "EFF1", "0.00", 8, nullptr, "zeff1002"},
    {"", "修訂", "PRJ4", "0.00", 8, nullptr, "zprj4002"},
    {"", "實況", "EFF2_SP", "0.00", 8, nullptr, "zeff2002"},
    {"拉效率(人均)", "實況", "EFF3_SP", "0.00", 8, nullptr, "zeff3002"},
};

// The English caption set: group caption and heading of each column, in the
// order of the Chinese one.
struct ColCaption {
    // Group spans are worked out from the captions of the chosen language, so a caption has to
    // stand at the first column of its group here as well.
    const char* group;
    const char* heading;
};

const ColCaption kMainColsEn[] = {
    {"", "Ws"}, {"", "Line"}, {"Order Information", "Proj #"}, {"", "WO #"}, {"", "QN# suffix"}, {"", "Flag 2"},
    {"", "Cust Style #"}, {"", "Clr Cde"}, {"QN Information", "12 Class"}, {"", "u/m"}, {"", "QN Qty"},
    {"", "Rest of picked"}, {"", "Rest of sewn"}, {"", "Done (*)"},
    {"Ttl Sect (Line Dpd), As at date", "Arranging Def."}, {"", "Arranging Rev."}, {"", "Act."},
    {"", "In-line Sect %"}, {"", "QN Sect %"}, {"Start to Finish", "Start Cde"}, {"", "Arranging/Act. Date"},
    {"", "Sect"}, {"", "Finished Cde"}, {"", "Arranging/Act. Date"}, {"", "Sect"}, {"Output (Index)", "PLC Start"},
    {"", "PLC As at"}, {"", "Std. Output /sect (AL)"}, {"", "As at date Arranging Def."}, {"", "Rev."}, {"", "Act."},
    {"GAI %", "As at date Act."}, {"WF Deployment, Direct WF (AL), As at date", "Arranging (RAD-4)"}, {"", "Act."},
    {"", "Hit BN Act. WF"}, {"Arranging Data Cfm (Y)", "PPMC"}, {"", "Sewing"}, {"Accomplishable Cfm (Y)", ""},
};
// Catches a missing or surplus caption, but not two captions in the wrong order.
static_assert(std::size(kMainColsEn) == std::size(kMainCols));

const ColCaption kSupplementColsEn[] = {
    {"", "Ws"}, {"", "Line"}, {"", "Proj #"}, {"", "WO #"}, {"", "QN# suffix"}, {"", "Flag 2"}, {"", "Cust Style #"},
    {"", "Clr Cde"}, {"A) Loss sect (+/-) (Impact Eff Perf., incl. re-do)", "Arranging Def."}, {"", "Arranging Adj."},
    {"", "As at dd Act."}, {"", "Accu. Previous"}, {"", "Accu. Act."}, {"B) Behind sect (+) (On-hold)", "As at dd Act."},
    {"", "Accu. Previous"}, {"", "Accu. Act."}, {"A+B) Ttl behind sect (+/-)", "As at dd Act."}, {"", "Previous"},
    {"", "Accu. Act."}, {"", "Ratio (%)"}, {"SAH Information", "SAH (Wt. Ave.)"}, {"", "Ws (SAH) B"}, {"", "AL"},
    {"", "E"}, {"", "Qty/sect (fm SAH Cal.)"}, {"", "Ws (Std output/sect) B"}, {"", "AL"}, {"", "E"},
    {"", "LB% (SMB-3)"}, {"", "Impact Cde"}, {"Line Eff % As at date", "Arranging Def."}, {"", "Arranging Adj."},
    {"", "Act."}, {"Line Eff (WF) As at dd", "Act."},
};
static_assert(std::size(kSupplementColsEn) == std::size(kSupplementCols));

// The fixed texts of a sheet in one language.
struct SheetTexts {
    const char* plant;
    const char* shops;
    const char* date;
    const char* printed;
    const char* page;
    const char* total;
    const char* average;
};
// Both sets are filled by position, so a new member of SheetTexts has to go into the same place in
// each. The trailing blanks separate a caption from the value printed beside it.
const SheetTexts kChineseTexts = {"廠: ", "組裝工場: ", "截至日期/週: ", "打印時間:  ", "頁數:  ", "總數", "加權 平均"};
const SheetTexts kEnglishTexts = {"Fty: ", "AL Ws: ", "As at Date/Week: ", "Printed On:  ", "Page:  ", "Ttl ", "Wt. Ave."};

// Summary labels and the grid column / footer row they copy.
struct ReportFooterCopy {
    // nullptr for a sheet that does not show the figure; collect skips that side.
    const char* main;
    const char* supplement;
    // A column number of GaiGrid's table and a footer row: 0 for totals and counts, 1 for
    // averages.
    int col, row;
};
// Must follow any renumbering of the grid: zdbl001 takes column 36, row 1, the average that
// fillFooters writes for DBL. Five summary labels are absent because collect sets them itself:
// zppc001, zswd001, zws001, tawf001 and tsjrs001.
const ReportFooterCopy kReportFooters[] = {
    {"zl001", "zl002", 1, 0},       {"zpj001", "zpj002", 2, 0},   {"zjb001", "zjb002", 3, 0},
    {"zqn001", "zr002", 5, 0},      {"zstyle001", "zstyle002", 8, 0}, {"zm001", nullptr, 11, 0},
    {"zsqty001", nullptr, 13, 0},   {"zpqty001", nullptr, 14, 0}, {"zmqty001", nullptr, 15, 0},
    {"zr001", nullptr, 24, 0},      {"zx001", nullptr, 27, 0},    {"zprj001", nullptr, 34, 0},
    {"zaqty001", nullptr, 35, 0},   {"zeot001", nullptr, 19, 1},  {"zcsect001", nullptr, 20, 1},
    {"zsjsh001", nullptr, 21, 1},   {"zdbl001", nullptr, 36, 1},  {"zawf001", nullptr, 38, 1},
    {"zsjrs001", nullptr, 39, 1},   {nullptr, "zeff1002", 69, 1}, {nullptr, "zprj4002", 70, 1},
    {nullptr, "zeff2002", 71, 1},   {nullptr, "zeff3002", 73, 1},
};

// Doubles as a marker: for English, layoutSheet ends by switching each component whose font family
// equals this name to Arial. Text has to exist by then to be switched.
const QString kReportFont = QStringLiteral("Noto Sans CJK TC");

ReportLabel* reportText(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w, double pt,
                  bool bold = false, TextAlign a = TextAlign::Left)
{
    // The height follows the point size: 8 points give 5, 11 points give 6.5.
    ReportLabel* l = b->addLabel(name, caption, x, y, w, pt / 2 + 1);
    l->Font = QFont(kReportFont);
    l->Font.setPointSizeF(pt);
    l->Font.setBold(bold);
    l->Alignment = a;
    // Keeps the given width; a label that shrank to its text would leave nothing for right or
    // centre alignment to work in.
    l->AutoSize = false;
    return l;
}

// Title, header block, group captions and headings, the detail line and the
// two summary rows of a sheet.
template <size_t N>
void layoutSheet(Report* r, DataPipeline* pipe, const ReportCol (&cols)[N], const ColCaption (&english)[N], bool inEnglish,
                 const QString& caption, const char* suffix)
{
    // The column tables share N, so one index serves both languages. Fields, widths and formats
    // come from cols in either case; the language changes only the wording and, at the end, the
    // font.
    const SheetTexts& t = inEnglish ? kEnglishTexts : kChineseTexts;
    auto group = [&](size_t i) { return QString::fromUtf8(inEnglish ? english[i].group : cols[i].group); };
    auto heading = [&](size_t i) { return QString::fromUtf8(inEnglish ? english[i].heading : cols[i].heading); };
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // The page number prints as "page / pages", and the number of pages is known only after a
    // first pass.
    r->Passes = PassSetting::TwoPass;
    r->setPipeline(pipe);
    std::vector<BandColumn> bc;
    // The last value flags a numeric column: "0.00" and "#0" give true, "yy/MM/dd" and an empty
    // format give false.
    for (const ReportCol& c : cols)
        bc.push_back({QString::fromUtf8(c.field), c.width, QString::fromLatin1(c.format), c.format[0] && c.format[0] != 'y'});
    const double page = r->contentWidth();
    BandColumns grid(bc, page);
    // The suffix keeps the names of the two sheets apart: title_001 on the main sheet, title_002
    // on the supplement. collect uses these same names as keys.
    const QString s = QString::fromLatin1(suffix);

    ReportBand* h = r->Header();
    h->Height = 30;
    // Created without text, like the plant, shop, date and week labels below; applyLabels fills
    // them by name. The c_ labels beside them get their fixed captions here.
    reportText(h, QStringLiteral("title_") + s, QString(), 0, 0, page, 11, true);
    reportText(h, QStringLiteral("caption_") + s, caption, 0, 6, 40, 8, true);
    reportText(h, QStringLiteral("c_plant") + s, QString::fromUtf8(t.plant), 42, 6, 8, 8);
    reportText(h, QStringLiteral("plant") + s, QString(), 50, 6, 14, 8);
    reportText(h, QStringLiteral("c_ws") + s, QString::fromUtf8(t.shops), 66, 6, 16, 8);
    reportText(h, QStringLiteral("ws") + s, QString(), 82, 6, 40, 8);
    reportText(h, QStringLiteral("c_date") + s, QString::fromUtf8(t.date), 124, 6, 20, 8);
    reportText(h, QStringLiteral("date") + s, QString(), 144, 6, 18, 8);
    reportText(h, QStringLiteral("wk") + s, QString(), 162, 6, 36, 8);
    reportText(h, QStringLiteral("c_printed") + s, QString::fromUtf8(t.printed), 200, 6, 16, 8);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printed") + s, 216, 6, 34, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy/mm/dd hh:nn");
    when->Font = QFont(kReportFont);
    when->Font.setPointSizeF(8);
    reportText(h, QStringLiteral("c_page") + s, QString::fromUtf8(t.page), 252, 6, 10, 8);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("page") + s, 262, 6, 22, 4);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    pg->DisplayFormat = QStringLiteral("%1 / %2");
    pg->Font = QFont(kReportFont);
    pg->Font.setPointSizeF(8);
    h->add<ReportShape>(QStringLiteral("box") + s, 0, 12, page, 17.5);
    ColumnLook head;
    head.pointSize = 5.5;
    head.height = 3.5;
    for (size_t i = 0; i < N; ++i) {
        if (!group(i).isEmpty()) {
            // Finds the first column after the group: in the main table Order Information starts
            // at 2 and the next caption stands at 8, so span ends as 8 and the label covers
            // columns 2 to 7. The last group runs to the end of the sheet.
            size_t span = i + 1;
            while (span < N && group(span).isEmpty()) ++span;
            // The width is the right edge of the group's last column less the left edge of its
            // first, so it takes in whatever lies between the columns.
            ReportLabel* g = r->Header()->addLabel(QStringLiteral("g%1_%2").arg(s).arg(i), group(i),
                                                   grid.left(i), 13, grid.left(span - 1) + grid.width(span - 1) - grid.left(i), 3.5);
            g->Font = QFont(kReportFont);
            g->Font.setPointSizeF(5.5);
            g->AutoSize = false;
        }
        grid.addLabel(h, i, QStringLiteral("h%1_%2").arg(s).arg(i), heading(i), 22, head,
                      TextAlign::Center)->Font.setFamily(kReportFont);
    }

    ReportBand* d = r->Detail();
    d->Height = 3.4;
    ColumnLook look;
    look.pointSize = 5.5;
    look.height = 3.2;
    for (size_t i = 0; i < N; ++i) {
        const QString f = QString::fromUtf8(cols[i].field);
        // Field names are lowered, so ALRS on the main sheet becomes d001_alrs. A field used twice
        // on one sheet would give two components the same name.
        const QString name = QStringLiteral("d%1_").arg(s) + f.toLower();
        // The three confirmations print as check boxes bound to their field; continue keeps them
        // from getting a text as well.
        if (f == QLatin1String("PPCCFM") || f == QLatin1String("CFM1") || f == QLatin1String("CFM")) {
            auto* cb = d->add<ReportCheckBox>(name, grid.left(i) + 1.5, 0.2, 2.8, 2.8);
            cb->DataField = f;
            continue;
        }
        // The column without a field gets the fixed name lflag1_01, under which mainDetail looks
        // for it as a ReportLabel.
        ReportComponent* c = grid.addText(d, i, f.isEmpty() ? QStringLiteral("lflag1_01") : name, look);
        c->Font.setFamily(QStringLiteral("Arial"));   // digits stay text; Han characters fall back
    }

    ReportBand* sum = r->Summary();
    sum->Height = 30;
    sum->add<ReportLine>(QStringLiteral("sline") + s, 0, 0.3, page, 0.1);
    reportText(sum, QStringLiteral("c_total") + s, QString::fromUtf8(t.total), 0, 1, 14, 6, true);
    reportText(sum, QStringLiteral("c_ave") + s, QString::fromUtf8(t.average), 0, 5, 14, 6, true);
    for (size_t i = 0; i < N; ++i) {
        for (int row = 0; row < 2; ++row) {
            const char* n = row ? cols[i].second : cols[i].first;
            // Row 0 sits at 1 and row 1 at 5, level with the total and average captions above. The
            // names carry no added suffix, as the column tables already give the full ones.
            if (n) reportText(sum, QString::fromLatin1(n), QString(), grid.left(i), 1 + 4 * row, grid.width(i), 6, false, TextAlign::Right);
        }
    }
    // the English texts in Arial: Latin text and figures in one run, Han characters falling back
    if (inEnglish)
        for (ReportComponent* c : r->findChildren<ReportComponent*>())
            if (c->Font.family() == kReportFont) c->Font.setFamily(QStringLiteral("Arial"));
}

// Adds the plant condition to c and returns the whole text collected in it so far. The calls in
// collect rely on the change to c.
QString reportPlantClause(SqlCriteria& c, const QString& plant, const QString& column)
{
    AddPlantCondition(c, plant, column);
    return c.text();
}

} // namespace

// With no owner given, the form becomes the parent and deletes the report with itself. f_ is set
// before the body because both build steps bind to the form's Query1. The english flag fixes the
// language of the layout for the life of the object; the language of the collected texts is passed
// to collect separately.
GaiDailyReport::GaiDailyReport(Tfrmachieving* form, bool english, QObject* owner)
    : QObject(owner ? owner : form), f_(form), english_(english)
{
    buildMain();
    buildSupplement();
}

void GaiDailyReport::buildMain()
{
    // Each sheet has its own pipeline, but both read the form's Query1, so they print the same
    // rows.
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(f_->Query1);
    mainSheet = new Report(this, QStringLiteral("ppReport1"));
    layoutSheet(mainSheet, pipe, kMainCols, kMainColsEn, english_, QStringLiteral("主表 / Main Sheet"), "001");
    // Colours and the phase text depend on the current row, so they are set anew before each
    // detail line.
    mainSheet->Detail()->BeforePrint = [this] { mainDetail(); };
    ReportBand* s = mainSheet->Summary();
    auto* remarks = s->add<ReportMemo>(QStringLiteral("ppMemo6"), 0, 10, 284, 4);
    // The remarks can run to many lines: the memo grows with its text and may break across pages.
    remarks->Stretch = true;
    remarks->KeepTogether = false;
    remarks->Font = QFont(QStringLiteral("Arial"));
    remarks->Font.setPointSizeF(7);
    auto* log = s->add<ReportMemo>(QStringLiteral("actionLog"), 0, 18, 284, 4);
    log->Stretch = true;
    log->KeepTogether = false;
    // The log follows the end of the remarks; at its fixed place of 18 it would be overprinted
    // once the remarks grow.
    log->ShiftRelativeTo = remarks;
    log->Font = QFont(QStringLiteral("Arial"));
    log->Font.setPointSizeF(7);
}

// Needs no handler for the detail band, as the columns of this sheet are all bound to fields.
void GaiDailyReport::buildSupplement()
{
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    pipe->setDataSet(f_->Query1);
    supplementSheet = new Report(this, QStringLiteral("ppReport3"));
    layoutSheet(supplementSheet, pipe, kSupplementCols, kSupplementColsEn, english_, QStringLiteral("辅表 / Supplement Sheet"),
                "002");
    ReportBand* s = supplementSheet->Summary();
    // Takes the notepad heading, which collect stores under this very name, and stands above the
    // notes.
    reportText(s, QStringLiteral("ppLabel338"), QString(), 0, 10, 200, 8, true);
    auto* notes = s->add<ReportMemo>(QStringLiteral("behindNotes"), 0, 15, 284, 4);
    notes->Stretch = true;
    notes->KeepTogether = false;
    notes->Font = QFont(QStringLiteral("Arial"));
    notes->Font.setPointSizeF(7);
}

// Fills the five result members and leaves the sheets alone. english chooses the wording of the
// title, the week and the list headings. Several of the form's queries are reopened on the way,
// and so are the grid's footers.
void GaiDailyReport::collect(bool english)
{
    // Query3 serves several steps in turn, fillFooters among them, so each result has to be read
    // before the next step opens it again.
    ClientDataSet& q = *f_->Query3;
    ClientDataSet& rows = *f_->Query1;
    // Without clearing, a second run would add its lines to the lists of the first and keep phases
    // of rows no longer printed.
    labels_.clear();
    phases_.clear();
    remarks_.clear();
    actionLog_.clear();
    behindNotes_.clear();
    const GaiSelection sel = f_->selection();
    const QDate day = sel.asAt;
    const QString plant = f_->ComboBox1->Text().trimmed();
    const QString shops = f_->ComboBox2->text();
    const QString line = f_->Edit1->Text().trimmed();

    // Behind-section notes and the notepad heading.
    {
        // Numbering of the criteria starts at 2 because the day takes the first place in the value
        // list below.
        SqlCriteria c(2);
        reportPlantClause(c, plant, QStringLiteral("tplant"));
        // The shop text goes in as a bound value; only the expression around it is written into
        // the statement. An empty shop box sets no condition, and the same goes for the line.
        if (!shops.isEmpty()) c.addFixed(QStringLiteral("f_substr(tshop,") + c.bind(shops) + QStringLiteral(")>=0"));
        if (!line.isEmpty()) c.add(QStringLiteral("line="), line);
        QVariantList v{day};
        v += c.values();
        f_->Query9->OpenWith(gai_sql::sql("behindNotes").arg(c.text()), v);
        for (f_->Query9->First(); !f_->Query9->Eof(); f_->Query9->Next())
            behindNotes_ << f_->Query9->FieldByName(QStringLiteral("line"))->AsString() + QStringLiteral("   ")
                                + f_->Query9->FieldByName(QStringLiteral("fsx"))->AsString();
    }
    q.OpenWith(gai_sql::sql("notepadHeading"));
    // An empty result still stores an entry, so applyLabels blanks a heading left from an earlier
    // run.
    labels_[QStringLiteral("ppLabel338")] = q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    q.Close();

    // Header texts.
    const bool review = QDate::currentDate() > day;
    // A day before today gets the title for reviewing results; today or a later day gets the one
    // for today's arrangement.
    const QString title = english ? (review ? QStringLiteral("Merovan - Daily 850 GAI & WF Deployment Report **** Review Accomplished Result")
                                            : QStringLiteral("Merovan - Daily 850 GAI & WF Deployment Report **** Today Arrangement"))
                                  : (review ? QStringLiteral("Merovan - 每天850產量達標指針和工人調配報告 **** 回顧達成結果")
                                            : QStringLiteral("Merovan - 每天850產量達標指針和工人調配報告 **** 今天安排"));
    // The week comes from the selected day, whereas the date label comes from dt1 of the printed
    // rows and stays empty when there are none.
    const int week = IsoWeekNo(day);
    labels_[QStringLiteral("title_001")] = labels_[QStringLiteral("title_002")] = title;
    labels_[QStringLiteral("plant001")] = labels_[QStringLiteral("plant002")] = plant;
    labels_[QStringLiteral("ws001")] = labels_[QStringLiteral("ws002")] = shops;
    labels_[QStringLiteral("wk001")] = english ? QStringLiteral("Week#: %1").arg(week) : QStringLiteral("第 %1 週").arg(week);
    labels_[QStringLiteral("wk002")] = english ? QStringLiteral("Week# %1").arg(week) : QStringLiteral("第 %1 週").arg(week);
    const QString dt = rows.IsEmpty() ? QString() : FormatDateTime(QStringLiteral("yyyy/MM/dd"), rows.FieldByName(QStringLiteral("dt1"))->AsDate());
    labels_[QStringLiteral("date001")] = labels_[QStringLiteral("date002")] = dt;

    // Footers of the printed rows' selection.
    GaiGrid::fillFooters(*f_->DBGridEh1, q, sel);
    // Copies the texts just written to the grid, so the paper shows the same rounding as the
    // screen. This works only after fillFooters has run for the same selection.
    for (const ReportFooterCopy& k : kReportFooters) {
        const QString t = f_->DBGridEh1->footerText(k.col, k.row);
        if (k.main) labels_[QString::fromLatin1(k.main)] = t;
        if (k.supplement) labels_[QString::fromLatin1(k.supplement)] = t;
    }

    // Unconfirmed counts and the workforce totals.
    const SqlCriteria c = sel.conditions();
    QVariantList v{day};
    v += c.values();
    const struct {
        const char* label;
        const char* cond;
    } counts[] = {{"zppc001", " and ppccfm=0"}, {"zswd001", " and cfm1=0"}, {"zws001", " and cfm=0"}};
    // Here the condition goes in front of the selection's text, and the count is of rows not
    // confirmed. The grid's own footers show these columns as "n/-m" instead, so they are not
    // copied.
    for (const auto& k : counts) {
        q.OpenWith(gai_sql::sql("unconfirmed").arg(QLatin1String(k.cond) + c.text()), v);
        labels_[QLatin1String(k.label)] = QString::number(q.IsEmpty() ? 0 : q.Fields(0)->AsInteger());
        q.Close();
    }
    double awf = 0, alrs = 0;
    // Only a past day is summed. For today or later both sums stay 0 and their labels come out
    // empty.
    if (day < QDate::currentDate()) {
        q.OpenWith(gai_sql::sql("workforceTotals").arg(c.text()), v);
        for (q.First(); !q.Eof(); q.Next()) {
            awf += q.FieldByName(QStringLiteral("q1"))->AsFloat();
            alrs += q.FieldByName(QStringLiteral("q2"))->AsFloat();
        }
        q.Close();
    }
    labels_[QStringLiteral("tawf001")] = awf > 0 ? FormatFloat(QStringLiteral("0.00"), awf) : QString();
    labels_[QStringLiteral("tsjrs001")] = alrs > 0 ? FormatFloat(QStringLiteral("0.00"), alrs) : QString();

    // Closing lists.
    {
        // The remarks are narrowed by plant and shop only; the line box has no effect on them.
        SqlCriteria r(2);
        reportPlantClause(r, plant, QStringLiteral("tplant"));
        if (!shops.isEmpty()) r.addFixed(QStringLiteral("f_substr(tshop,") + r.bind(shops) + QStringLiteral(")>=0"));
        QVariantList rv{day};
        rv += r.values();
        f_->Query6->OpenWith(gai_sql::sql("dayRemarks").arg(r.text()), rv);
        // The heading is stored even when no remark follows. Rows with an empty remark are
        // skipped, and a blank line closes the list.
        remarks_ << (english ? QStringLiteral("AL Ws Remarks: - ") : QStringLiteral("AL工場備注: - "));
        for (f_->Query6->First(); !f_->Query6->Eof(); f_->Query6->Next())
            if (!f_->Query6->FieldByName(QStringLiteral("remarks"))->AsString().isEmpty())
                remarks_ << QStringLiteral("   ") + f_->Query6->FieldByName(QStringLiteral("tshop"))->AsString() + QStringLiteral(": ")
                                + f_->Query6->FieldByName(QStringLiteral("remarks"))->AsString();
        remarks_ << QStringLiteral("  ");
    }
    {
        SqlCriteria a(2);
        reportPlantClause(a, plant, QStringLiteral("tplant"));
        // Differences of 0, of 1 or more, or none at all pass as they are. One between 0 and 1
        // passes only with csect_sp of at least 0.20: 0.50 with 0.30 is listed, 0.50 with 0.10 is
        // not. Negative differences drop out.
        a.addFixed(QStringLiteral("((diff_sp>0.00 and diff_sp<1.00 and csect_sp>=0.20) or (diff_sp=0.00) or "
                                  "(diff_sp>=1.00) or (diff_sp is null))"));
        if (!shops.isEmpty()) a.addFixed(QStringLiteral("f_substr(tshop,") + a.bind(shops) + QStringLiteral(")>=0"));
        if (!line.isEmpty()) a.add(QStringLiteral("pline="), line);
        QVariantList av{day};
        av += a.values();
        f_->Query8->OpenWith(gai_sql::sql("actionLog").arg(a.text()), av);
        actionLog_ << (english ? QStringLiteral("850 GAI action log: - ") : QStringLiteral("850達標行動誌: - "));
        for (f_->Query8->First(); !f_->Query8->Eof(); f_->Query8->Next())
            actionLog_ << QStringLiteral("   ") + f_->Query8->FieldByName(QStringLiteral("pline"))->AsString() + QStringLiteral("  ")
                              + f_->Query8->FieldByName(QStringLiteral("qnseq"))->AsString() + QStringLiteral("  ")
                              + f_->Query8->FieldByName(QStringLiteral("marks_sp"))->AsString();
    }

    // Phase at start of each printed QN.
    const int fl = rows.FieldByName(QStringLiteral("pline"))->Index();
    const int fs = rows.FieldByName(QStringLiteral("seq"))->Index();
    // Reads the rows by index, so the loop itself does not move the current row of Query1.
    for (int i = 0; i < rows.RecordCount(); ++i) {
        // mainDetail builds the same key from the current row, so the order and the slash must
        // agree in both: line L1 with seq 3 gives L1/3.
        const QString key = rows.valueAt(i, fl).toString() + QLatin1Char('/') + rows.valueAt(i, fs).toString();
        // Several rows can share a line and seq; one query for each pair is enough.
        if (phases_.contains(key)) continue;
        f_->Query10->OpenWith(gai_sql::sql("phaseAtStart"), {rows.valueAt(i, fl), rows.valueAt(i, fs)});
        const QString lflag = f_->Query10->IsEmpty() ? QString() : f_->Query10->Fields(0)->AsString();
        // No record or an empty phase counts as phase 1 and prints 1.0; a stored 3 prints 3.0.
        phases_[key] = lflag.isEmpty() ? QStringLiteral("1.0") : lflag + QStringLiteral(".0");
        f_->Query10->Close();
    }
}

// Runs before each detail line of the main sheet and reads the current row of Query1. Each
// property is set on every call, since the components are reused and would otherwise keep the
// state of the previous row.
void GaiDailyReport::mainDetail()
{
    ClientDataSet& rows = *f_->Query1;
    Report* r = mainSheet;
    // an empty value prints black, not in the colour of the row before
    const QVariant lbc = rows.FieldByName(QStringLiteral("mwflbc"))->Value();
    // The warning depends on mwflbc, not on the printed figure itself: a negative value there
    // turns ALRS red.
    r->Component<ReportDBText>(QStringLiteral("d001_alrs"))->FontColor =
        !lbc.isNull() && lbc.toDouble() < 0 ? Qt::red : Qt::black;
    const QVariant dbl = rows.FieldByName(QStringLiteral("dbl_sp"))->Value();
    // Red for values above 0 and below 100, so 85 is red while 0 and 100 are black.
    r->Component<ReportDBText>(QStringLiteral("d001_dbl_sp"))->FontColor =
        !dbl.isNull() && dbl.toDouble() > 0 && dbl.toDouble() < 100 ? Qt::red : Qt::black;
    // A key that collect did not store gives an empty text, so collect has to run on the same rows
    // before the sheet prints.
    r->Component<ReportLabel>(QStringLiteral("lflag1_01"))->Caption =
        phases_.value(rows.FieldByName(QStringLiteral("pline"))->AsString() + QLatin1Char('/')
                      + rows.FieldByName(QStringLiteral("seq"))->AsString());
}

// Takes over the results of another report object, so that this one can be filled without running
// the queries again. The texts keep the language they were collected in, and the sheets stay
// unchanged until applyLabels is called.
void GaiDailyReport::adopt(const GaiDailyReport& collected)
{
    labels_ = collected.labels_;
    phases_ = collected.phases_;
    remarks_ = collected.remarks_;
    actionLog_ = collected.actionLog_;
    behindNotes_ = collected.behindNotes_;
}

// Writes the captions by name to both sheets, then the three lists to their memos. The lists come
// from the members, not from the argument, so they must have been collected or adopted beforehand.
void GaiDailyReport::applyLabels(const QHash<QString, QString>& labels)
{
    // Most names exist on one sheet only; findChild gives null on the other and the name is passed
    // over there. Labels without an entry keep their caption.
    for (Report* r : {mainSheet, supplementSheet})
        for (auto it = labels.constBegin(); it != labels.constEnd(); ++it)
            if (auto* l = r->findChild<ReportLabel*>(it.key())) l->Caption = it.value();
    mainSheet->Component<ReportMemo>(QStringLiteral("ppMemo6"))->Lines = remarks_;
    mainSheet->Component<ReportMemo>(QStringLiteral("actionLog"))->Lines = actionLog_;
    supplementSheet->Component<ReportMemo>(QStringLiteral("behindNotes"))->Lines = behindNotes_;
}

// Collects in the session's language, whatever language the sheets were laid out in. Outside the
// 850 mode the data is still collected, but nothing is printed.
void GaiDailyReport::print()
{
    ClientDataSet& rows = *f_->Query1;
    const bool english = CurrentSession().interfaceLanguage == QLatin1String("English");
    // Asked before collect, so that no query runs when the English report cannot follow.
    if (english && f_->is850() && !EnglishDailyReportBuilt()) return;
    // Remembers the current row so that the user's place in the list can be set again after
    // collecting; a number of 0 or less is not put back.
    const int rec = rows.RecNo();
    collect(english);
    if (rec > 0) rows.setRecNo(rec);
    if (!f_->is850()) return;
    if (english) {
        // The English report receives the labels alone; the sheets built here take no part in that
        // path.
        PrintEnglishDailyReport(labels_);
        return;
    }
    applyLabels(labels_);
    // The main sheet's device and file name decide for both sheets. A file that cannot be written
    // raises DataError, so the caller learns of it instead of missing a day.
    if (mainSheet->DeviceType == ReportDevice::PdfFile) {
        // a batch of day files: both sheets in the one file
        if (!Report::PrintToPdf(mainSheet->PdfFileName, {mainSheet, supplementSheet}))
            throw DataError(QStringLiteral("Cannot create file \"%1\"").arg(mainSheet->PdfFileName));
        return;
    }
    // Otherwise the sheets print one after the other as two separate jobs, the main sheet first.
    mainSheet->Print();
    supplementSheet->Print();
}
