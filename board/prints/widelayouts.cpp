// The column tables of the schedule layouts.
#include "board/prints/widelayout.h"

namespace {
using wcL = QStringList;
// Builds a cell bound to a data field; with the default shade it stays an invalid QColor, which
// means no shading. Both strings are read as Latin-1, so only field names and format codes belong
// here. Chinese text passed this way would come out garbled and must go through wcText, or through
// the group or head of wcC.
WideField wcF(const char* field, const char* format = "", QColor shade = {})
{
    WideField f;
    f.field = QString::fromLatin1(field);
    f.format = QString::fromLatin1(format);
    f.shade = shade;
    return f;
}
// Builds the narrow green cell that stands before a column's value. It has no display format, and
// in the tables it is listed first, ahead of the value it belongs to, as in {wcFlag("flag4"),
// wcF("scqty", "0")}.
WideField wcFlag(const char* field)
{
    WideField f = wcF(field, "", wide::green);
    f.flag = true;
    return f;
}
// Builds a cell of fixed text. The field is left empty on purpose, because an empty field is what
// makes the text print as it stands. The tables use it for the " - " between j2_job and cwo, so
// values 123 and 4 read "123 - 4".
WideField wcText(const char* text)
{
    WideField f;
    f.text = QString::fromUtf8(text);
    return f;
}
// Assembles one column. The letter is read as Latin-1 but the group as UTF-8, since group captions
// may be Chinese. There is no width argument: a table states left edges only, in mm, or passes 0
// where wcPlace sets the edge later. The suppressRepeat, outsideFrame and pointSize members keep
// their defaults, and wcOrder and wcLine change them afterwards.
WideColumn wcC(double left, const char* letter, const char* group, wcL head, std::vector<WideField> fields,
             QColor shade = {})
{
    WideColumn c;
    c.left = left;
    c.letter = QString::fromLatin1(letter);
    c.group = QString::fromUtf8(group);
    c.head = head;
    c.fields = std::move(fields);
    c.shade = shade;
    return c;
}
// Builds the print order column: no letter, group or heading, and smaller type than the 6 pt
// default, because it is squeezed in left of the row frame.
WideColumn wcOrder(double left)
{
    WideColumn c = wcC(left, "", "", {}, {wcF("hc")});
    c.pointSize = 5;
    c.outsideFrame = true;
    // Indexing is valid because the call above always passes exactly one field; keep hc first if
    // more cells are added.
    c.fields[0].right = true;
    return c;
}
// Builds column A, the line. Repeats are suppressed, so for rows with pline 1, 1, 1, 2 the value
// prints on the first and the fourth row only. The heading is Chinese; the order prints replace it
// after the call.
WideColumn wcLine(double left)
{
    WideColumn c = wcC(left, "A", "", {"拉"}, {wcF("pline")});
    c.suppressRepeat = true;
    c.outsideFrame = true;
    return c;
}
// Shared heading of column D in the three Chinese layouts. It is a namespace-scope object built at
// program start, so the layout functions must not be called from the initializer of a static
// object in another source file, where this list might not exist yet.
const wcL kWcRwoHead{"輪制單號", "數頁號", "- 后綴"};
// Sections are split by semicolons: positive, then negative. This one groups thousands and kWcSect
// does not, so 1234.5 prints as "1,234.5" here and as "1234.5" there. Neither has the empty third
// section that blanks a zero, as "0;-0;" does.
const char* kWcNum1 = "#,0.0;-#,0.0";
const char* kWcSect = "0.0;-0.0";
} // namespace

// Fills the table with measured left edges, unlike the order prints, which are given widths and
// scaled. What is not set here, such as the page word, the version and the average line, comes
// from the defaults in WideLayoutSpec.
WideLayoutSpec WideLayouts::schedule()
{
    WideLayoutSpec s;
    s.marginRight = 2;
    // Must equal the left edge of column B, the first column inside the frame. The print order at
    // 0.8 and the line at 3.4 lie left of it and are marked outsideFrame. Move B and this value
    // together.
    s.frameLeft = 10.1;
    s.title = QStringLiteral(" ----  QN halt and re-active");
    s.subtitle = QStringLiteral("輪制單離廠日期 ");
    s.designCaptions = true;
    // Columns run left to right with rising left edges. No width is stored, so the room of a
    // column follows from its neighbour: B starts at 10.1 and C at 21.4, which gives B 11.3 mm.
    // Changing one edge therefore also changes the room of the column before it. A group caption
    // is shared only by neighbours with the same text, so a column put inside a group needs
    // exactly that text or it splits the caption.
    s.columns = {
        wcOrder(0.8), wcLine(3.4),
        wcC(10.1, "B", "", {"工程號"}, {wcFlag("flag1"), wcF("j_no")}),
        wcC(21.4, "C", "", {"制單號"}, {wcF("j2_job"), wcText(" - "), wcF("cwo")}),
        wcC(33.9, "D", "", kWcRwoHead, {wcF("rwo"), wcF("fccs")}),
        wcC(45.2, "E", "", {"客款號"}, {wcFlag("flag6"), wcF("cstyle"), wcF("jhrs", "", wide::green)}),
        wcC(62.7, "F", "", {"輪制單", "件數"}, {wcF("qty", "0")}),
        wcC(70.1, "G", "", {"色碼"}, {wcF("acol")}),
        wcC(75.1, "I", "", {"數頁", "件數"}, {wcFlag("flag4"), wcF("scqty", "0")}),
        wcC(88.9, "J", "預設", {"直接", "性", "工人"}, {wcF("LSZRS", kWcNum1)}),
        wcC(94.2, "N", "預設", {"拉平", "衡率", "%"}, {wcF("tbu", "#,0.00;-#,0.00")}),
        wcC(101.1, "O", "預設", {"SAH", "(加權", "平均)"}, {wcFlag("flag2"), wcF("tmu", "#,0.0000;-#,0.0000")}),
        wcC(111.1, "P", "預設", {"箱", "件數", "(依SAH", "計算)"}, {wcF("jxjs", "0.00")}),
        wcC(117.5, "S", "總節數", {"預設", "節數"}, {wcF("quoriniszjs", kWcSect)}),
        wcC(124.6, "T", "總節數", {"預設", "損耗", "節數"}, {wcFlag("lflag"), wcF("shjs", kWcSect)}),
        wcC(133.1, "U", "總節數", {"執行", "總", "節數"}, {wcF("zjs", kWcSect)}, wide::blue),
        wcC(139.2, "", "輪制單廠製作開始日期", {"依輪制單"}, {wcF("plan_date", "mm/dd"), wcF("plan_w")}),
        wcC(149.5, "V", "輪制單廠製作開始日期", {"修訂", "(依來", "料)"}, {wcF("cplan", "mm/dd")}),
        wcC(155.3, "", "輪制單廠製作開始日期", {"日差", "(天)"}, {wcF("xc4", "0")}),
        wcC(160.1, "", "輪制單廠製作開始日期", {"鎖定", "日差", "(天)"}, {wcFlag("fyfs"), wcF("unbal", "#,0;-#,0")}),
        wcC(167.2, "W", "數頁(實況)", {"齊料", "至縫", "合前", "時框"}, {wcF("xc1", "0")}, wide::pink),
        wcC(172.2, "Y", "數頁(實況)", {"縫合開", "始日期"}, {wcFlag("flag3"), wcF("cfksrq", "mm/dd")}),
        wcC(180.7, "Z", "數頁(實況)", {"開", "始", "節", "時"}, {wcF("cfksjs", "0.0")}),
        wcC(185.5, "AA", "數頁(實況)", {"損耗", "節數"}, {wcF("zktd", kWcSect)}),
        wcC(190.5, "AD", "數頁(實況)", {"追回", "節數", "不計入"}, {wcF("zhjs", kWcSect)}, wide::blue),
        wcC(197.6, "AE", "數頁(實況)", {"追班", "使用", "拉效率"}, {wcF("bcjs", "0")}),
        wcC(204.8, "AG", "數頁(實況)", {"安排", "離廠", "日期"}, {wcF("cfwcrq", "mm/dd")}),
        wcC(210.3, "AI", "", {"非", "生", "產", "日"}, {wcF("nshjs", "0")}),
        wcC(214.8, "AJ", "", {"數頁", "時隙"}, {wcF("kdjs", "0")}),
        wcC(219.9, "AK", "", {"縫合", "後至", "入倉", "時框"}, {wcF("bzjs", "0")}),
        wcC(224.9, "AL", "離廠日期", {"數頁", "安排"}, {wcF("tzlcrq", "mm/dd"), wcF("tz_w")}),
        wcC(235.2, "AN", "離廠日期", {"依輪制單"}, {wcF("yqlcrq", "mm/dd hh"), wcF("yq_w")}),
        wcC(247.9, "AO", "離廠日期", {"日差", "(天)"}, {wcF("rqxc", "0")}),
        wcC(254.5, "AQ", "離廠日期", {"鎖定", "日差", "(天)"}, {wcFlag("flag5"), wcF("qrxc", "0.##;-0.##;")}),
        wcC(261.1, "AR", "", {"數頁", "製作", "時框"}, {wcF("xc2", "0;-0;")}, wide::pink),
        wcC(266.2, "AS", "", {"輪", "制單", "製作", "時框"}, {wcF("xc3", "0;-0;")}, wide::pink),
        wcC(271.2, "AU", "拉效率%", {"預設"}, {wcF("ysjhl", kWcNum1)}),
        wcC(277.0, "AV", "拉效率%", {"實況"}, {wcF("jhl", "#,0.0;-#,0.0;")}, wide::blue),
    };
    // Each field summed here is also a column of this layout, and the two lists must be kept in
    // step. Formats follow the columns except for scqty, which gains a thousands separator: a row
    // shows 12500 while the sum shows 12,500.
    s.sums = {{"scqty", "#,0"}, {"quoriniszjs", kWcSect}, {"shjs", kWcSect}, {"zjs", kWcSect}, {"zktd", kWcSect},
              {"zhjs", kWcSect}, {"bcjs", "0"}, {"nshjs", "0"}, {"kdjs", "0"}, {"bzjs", "0"}};
    return s;
}

// Resembles the schedule but reports actual figures: it shows sjrs in place of LSZRS and rqxc1 in
// place of rqxc, and adds pd8, week, sclhjs, qyjs and ckjs. The edges are its own, so a shift made
// in schedule() does not carry over.
WideLayoutSpec WideLayouts::performance()
{
    WideLayoutSpec s;
    s.marginRight = 3;
    // Matches column B at 9.3, the first column inside the frame.
    s.frameLeft = 9.3;
    s.summaryHeight = 16.14;
    s.title = QStringLiteral("----  實況表現");
    s.titlePt = 14;
    s.subtitle = QStringLiteral("實際離廠日期 ");
    s.pageWord = QStringLiteral("頁碼 ");
    // Replaces the default wks001, which schedule() and ppcPrd() both keep; the order prints pass
    // their own label to wcOrdersBase.
    s.workshopLabel = QStringLiteral("wks002");
    // One pointer for all columns of the group keeps the caption text identical, which the shared
    // caption depends on. Here it spans W to AG, from 148.7 to the start of AH at 208.8, or 60.1
    // mm.
    const char* g = "數頁 (實況)";
    s.columns = {
        wcOrder(0.2), wcLine(2.6),
        wcC(9.3, "B", "", {"工程號"}, {wcFlag("flag1"), wcF("j_no")}),
        wcC(21.4, "C", "", {"制單號"}, {wcF("j2_job"), wcText(" - "), wcF("cwo")}),
        wcC(34.1, "D", "", kWcRwoHead, {wcF("rwo"), wcF("fccs")}),
        wcC(45.0, "E", "", {"客款號"}, {wcFlag("flag6"), wcF("cstyle"), wcF("jhrs", "", wide::green)}),
        wcC(62.7, "F", "", {"輪制單", "件數"}, {wcF("qty", "0")}),
        wcC(68.8, "G", "", {"色碼"}, {wcF("acol")}),
        wcC(73.8, "I", "", {"數頁", "件數"}, {wcFlag("flag4"), wcF("scqty", "0")}),
        wcC(88.6, "K", "", {"實況", "直接", "性", "工人"}, {wcF("sjrs", kWcNum1)}),
        wcC(93.9, "N", "預設", {"拉平", "衡率", "%"}, {wcF("tbu", "#,0.00;-#,0.00")}),
        wcC(100.0, "O", "預設", {"SAH", "(加權", "平均)"}, {wcFlag("flag2"), wcF("tmu", "#,0.0000;-#,0.0000")}),
        wcC(110.3, "P", "預設", {"箱件數", "(依SAH", "計算)"}, {wcF("jxjs", "0.00")}),
        wcC(116.9, "S", "總節數", {"預設", "節數"}, {wcF("quoriniszjs", kWcSect)}),
        wcC(123.3, "T", "總節數", {"預設", "損耗", "節數"}, {wcFlag("lflag"), wcF("shjs", kWcSect)}),
        wcC(132.3, "U", "總節數", {"執行", "總", "節數"}, {wcF("zjs", kWcSect)}, wide::blue),
        wcC(138.4, "V", "", {"輪制單", "廠製作", "開始", "日期"}, {wcF("plan_date", "mm/dd"), wcF("plan_w")}),
        wcC(148.7, "W", g, {"齊料", "至縫", "合前", "時框"}, {wcF("xc1", "0")}, wide::pink),
        wcC(153.7, "X", g, {"縫合", "開始", "週數"}, {wcF("week", "0")}),
        wcC(158.8, "Y", g, {"縫合開", "始日期"}, {wcFlag("flag3"), wcF("cfksrq", "mm/dd")}),
        wcC(167.0, "Z", g, {"縫合", "開始", "節時"}, {wcF("cfksjs", "0.0")}),
        wcC(172.0, "AA", g, {"損耗", "節數"}, {wcF("zktd", kWcSect)}),
        wcC(177.3, "AB", g, {"(-)", "節數"}, {wcF("sclhjs", kWcSect)}, wide::blue),
        wcC(182.6, "AC", g, {"(+)", "節數"}, {wcF("qyjs", kWcSect)}, wide::blue),
        wcC(187.6, "AD", g, {"追回", "節數", "不計入"}, {wcF("zhjs", kWcSect)}, wide::blue),
        wcC(194.7, "AE", g, {"追班", "使用", "拉效率"}, {wcF("bcjs", kWcNum1)}),
        wcC(203.2, "AG", g, {"安排", "離廠", "日期"}, {wcF("cfwcrq", "mm/dd")}),
        wcC(208.8, "AH", "", {"縫合", "後至", "入倉", "時框"}, {wcF("ckjs", kWcNum1)}),
        wcC(213.8, "AI", "", {"非", "生", "產", "日"}, {wcF("nshjs", "0")}),
        wcC(218.5, "AL", "離廠日期", {"數頁", "安排"}, {wcF("tzlcrq", "mm/dd"), wcF("tz_w")}),
        wcC(228.6, "AM", "離廠日期", {"實況"}, {wcF("pd8", "mm/dd")}),
        wcC(235.5, "AN", "離廠日期", {"依輪制單"}, {wcF("yqlcrq", "mm/dd hh"), wcF("yq_w")}),
        wcC(248.4, "AP", "離廠日期", {"日差", "(天)"}, {wcF("rqxc1", "0")}),
        wcC(254.0, "AQ", "離廠日期", {"鎖定", "日差", "(天)"}, {wcFlag("flag5"), wcF("qrxc", "0.##;-0.##;")}),
        wcC(260.4, "AR", "", {"數頁", "安排", "時框"}, {wcF("xc2", "0;-0;")}, wide::pink),
        wcC(265.4, "AS", "", {"輪", "制單", "製作", "時框"}, {wcF("xc3", "0;-0;")}, wide::pink),
        wcC(270.4, "AU", "拉效率 %", {"預設"}, {wcF("ysjhl", kWcNum1)}),
        wcC(276.2, "AV", "拉效率 %", {"實況"}, {wcF("jhl", "#,0.0;-#,0.0;")}, wide::blue),
    };
    // Compared with the schedule, sclhjs, qyjs and ckjs are added, while kdjs and bzjs are gone
    // because this layout has no columns for them. The bcjs sum has one decimal here, as its
    // column does.
    s.sums = {{"scqty", "#,0"}, {"quoriniszjs", kWcSect}, {"shjs", kWcSect}, {"zjs", kWcSect}, {"zktd", kWcSect},
              {"sclhjs", kWcSect}, {"qyjs", kWcSect}, {"zhjs", kWcSect}, {"bcjs", kWcNum1}, {"ckjs", kWcNum1},
              {"nshjs", "0"}};
    return s;
}

// The third layout with measured edges. It mixes English headings with Chinese captions and stops
// before the efficiency columns, which affects several settings below.
WideLayoutSpec WideLayouts::ppcPrd()
{
    WideLayoutSpec s;
    s.marginRight = 3.35;
    s.headBoxTop = 24.1;
    s.frameLeft = 11.4;
    // The only layout that sets its own right edge instead of using 0 for the edge of the content.
    // The last column starts at 273.6, which leaves it 7.4 mm up to 281.0, so a column added at
    // the end needs this value raised.
    s.frameRight = 281.0;
    s.summaryHeight = 13.229;
    s.title = QStringLiteral(" ----  QN halt and re-active");
    s.subtitle = QStringLiteral("輪制單離廠日期 ");
    s.pageWord = QStringLiteral("頁碼 ");
    s.designCaptions = true;
    // Switched off because the table has neither ysjhl nor jhl, the columns under which the
    // average efficiencies would be printed.
    s.efficiencies = false;
    s.avgLeft = 87.6;
    // Captions shared by several columns. The first covers J to P, the second the four columns
    // from plan_date to unbal, the third the four from W to Z. Each run must stay unbroken to keep
    // a single caption.
    const char* d = "預設";
    const char* f = "輪制單廠製作開始日期";
    const char* q = "數頁 (實況)";
    // The column at 107.4 has a heading but an empty field list, so its cells carry no data and
    // cellOf cannot find it by field. It still takes up 9.5 mm, up to J at 116.9.
    s.columns = {
        wcOrder(2.4), wcLine(3.4),
        wcC(11.4, "B", "", {"工程號"}, {wcFlag("flag1"), wcF("j_no")}),
        wcC(29.9, "C", "", {"制單號"}, {wcF("j2_job"), wcText(" - "), wcF("cwo")}),
        wcC(43.9, "D", "", kWcRwoHead, {wcF("rwo"), wcF("fccs")}),
        wcC(56.1, "E", "", {"客款號"}, {wcFlag("flag6"), wcF("cstyle"), wcF("jhrs", "", wide::green)}),
        wcC(78.8, "F", "", {"輪制單", "件數"}, {wcF("qty", "0")}),
        wcC(86.8, "G", "", {"色碼"}, {wcF("acol")}),
        wcC(92.3, "I", "", {"數頁", "件數"}, {wcFlag("flag4"), wcF("scqty", "0")}),
        wcC(107.4, "", "", {"少數"}, {}),
        wcC(116.9, "J", d, {"Def", "WF"}, {wcF("LSZRS", kWcNum1)}),
        wcC(123.0, "K", d, {"Actual", "WF"}, {wcF("sjrs", kWcNum1)}),
        wcC(129.4, "L", d, {"Def", "Mc"}, {wcF("trs", kWcNum1)}),
        wcC(135.5, "M", d, {"Actual", "Mc"}, {wcF("sjyc", kWcNum1)}),
        wcC(142.1, "N", d, {"LBU", "%"}, {wcF("tbu", "#,0.00;-#,0.00")}),
        wcC(148.2, "", d, {"Class"}, {wcF("iecls")}),
        wcC(154.3, "O", d, {"Class", "Suffix"}, {wcF("iecls1")}),
        wcC(160.1, "", d, {"Line", "SAH", "(W/Ave)"}, {wcFlag("flag2"), wcF("tmu", "#,0.0000;-#,0.0000")}),
        wcC(170.1, "P", d, {"Each", "Sect", "O/P"}, {wcF("jxjs", "0.00")}),
        wcC(176.7, "S", "總節數", {"On-", "Std"}, {wcF("quoriniszjs", kWcSect)}),
        wcC(183.4, "T", "總節數", {"Default", "Consolid", "Lost"}, {wcFlag("lflag"), wcF("shjs", kWcSect)}),
        wcC(191.8, "U", "總節數", {"Opt", "perf"}, {wcF("zjs", kWcSect)}, wide::blue),
        wcC(197.9, "", f, {"Default"}, {wcF("plan_date", "mm/dd"), wcF("plan_w")}),
        wcC(208.2, "V", f, {"Curr"}, {wcF("cplan", "mm/dd")}),
        wcC(214.0, "", f, {"Diff", "(day)"}, {wcF("xc4", "0")}),
        wcC(218.8, "", f, {"Locked", "Diff", "(day)"}, {wcFlag("fyfs"), wcF("unbal", "#,0;-#,0")}),
        wcC(226.0, "W", q, {"S-", "Date", "CT", "(day)"}, {wcF("xc1", "0")}, wide::pink),
        wcC(231.0, "", q, {"QN", "PII"}, {wcF("DSQN", "", wide::green)}),
        wcC(235.7, "Y", q, {"S-", "Date"}, {wcFlag("flag3"), wcF("cfksrq", "mm/dd")}),
        wcC(244.2, "Z", q, {"1st", "Sect", "S-", "Time"}, {wcF("cfksjs", "0.0")}),
        wcC(249.0, "AG", "安排 T2", {"日期"}, {wcF("cfwcrq", "mm/dd")}),
        wcC(254.8, "AH", "安排 T2", {"節時"}, {wcF("ckjs", "0.0")}),
        wcC(260.4, "AN", "", {"輪制單", "離廠日期"}, {wcF("yqlcrq", "mm/dd hh"), wcF("yq_w")}),
        wcC(273.6, "AQ", "", {"鎖定", "日差", "(天)"}, {wcFlag("flag5"), wcF("qrxc", "0.##;-0.##;")}),
    };
    // Shorter than in the other two Chinese layouts, since fields such as zktd, zhjs and bcjs have
    // no column here.
    s.sums = {{"scqty", "#,0"}, {"quoriniszjs", kWcSect}, {"shjs", kWcSect}, {"zjs", kWcSect}};
    return s;
}

namespace {
// Columns given by width, placed one after another from `start` and scaled
// to end at `right`.
void wcPlace(std::vector<WideColumn>& cols, const std::vector<double>& widths, double start, double right)
{
    double total = 0;
    for (double w : widths) total += w;
    // For lastOrders() the widths add up to 256 and the span is 291.65 - 9.6 = 282.05, so the
    // factor is about 1.102. Column B with width 12 gets about 13.2 mm, and C starts near 22.8.
    const double scale = (right - start) / total;
    double x = start;
    for (size_t i = 0; i < cols.size(); ++i) {
        cols[i].left = x;
        x += widths[i] * scale;
    }
}
// Settings common to the three order prints: English words, no period line and no average line. It
// sets frameLeft and marginRight, which wcFinish reads later, so a change to either must be made
// before wcFinish runs.
WideLayoutSpec wcOrdersBase(const char* title, const char* version, const char* workshop)
{
    WideLayoutSpec s;
    s.marginRight = 2;
    s.frameLeft = 9.6;
    s.appName = QStringLiteral("Talvex");
    s.title = QString::fromUtf8(title);
    s.dateWord = QStringLiteral("Printed On:");
    s.pageWord = QStringLiteral("Page:");
    s.version = QString::fromUtf8(version);
    s.workshopLabel = QString::fromLatin1(workshop);
    s.headerWords = {QStringLiteral("Proj/Cust."), QStringLiteral("Workshop "), QStringLiteral("Line")};
    s.period = false;
    s.average = false;
    s.summaryHeight = 10;
    return s;
}
// Columns A to I of the wcOrder prints (after the print wcOrder and the wcLine).
std::vector<WideColumn> wcOrdersFront(std::vector<double>& widths)
{
    WideField style = wcF("cstyle");
    // Overrides the default component name, which would be db_cstyle, so look this cell up as
    // artno1 in the order prints.
    style.name = QStringLiteral("artno1");
    WideColumn a = wcLine(2.6);
    // Replaces the Chinese heading that wcLine sets.
    a.head = {"Line"};
    std::vector<WideColumn> c = {
        a,
        wcC(0, "B", "", {"Project"}, {wcFlag("flag1"), wcF("j_no")}),
        wcC(0, "C", "", {"WOc"}, {wcF("j2_job"), wcText(" - "), wcF("cwo")}),
        wcC(0, "D", "", {"RWO #", "QN #", "Suffix"}, {wcF("rwo"), wcF("fccs")}),
        wcC(0, "E", "", {"Cust Style"}, {wcFlag("flag6"), style, wcF("jhrs", "", wide::green)}),
        wcC(0, "F", "", {"RWO", "Qty"}, {wcF("qty", "0")}),
        wcC(0, "G", "", {"Color", "Code"}, {wcF("acol")}),
        wcC(0, "H", "", {"Impact"}, {wcF("dbzs", "", wide::green)}),
        wcC(0, "I", "", {"QN", "Qty"}, {wcFlag("flag4"), wcF("scqty", "0")}),
    };
    // One width per column in the order above, starting with the line. The first value, 7, is
    // dropped by wcFinish and has no part in the scaling; it equals the distance from the line at
    // 2.6 to the frame at 9.6.
    widths = {7, 12, 12, 11, 17, 6, 5, 3.5, 8};
    return c;
}
// Places the columns and stores them in the layout. The first entry of both vectors must be the
// line, so neither may be empty. It is split off because it lies outside the frame and keeps its
// fixed edge of 2.6, while the rest is spread across the frame.
void wcFinish(WideLayoutSpec& s, std::vector<WideColumn> cols, const std::vector<double>& widths)
{
    std::vector<WideColumn> placed(cols.begin() + 1, cols.end());
    std::vector<double> w(widths.begin() + 1, widths.end());
    // With a right margin of 2 the columns end at 297 - 3.35 - 2 = 291.65 mm, where 297 is the
    // width of A4 landscape. A larger marginRight narrows every framed column in proportion.
    wcPlace(placed, w, s.frameLeft, 297 - 3.35 - s.marginRight);
    // The print order column is added only here, in front of the line, so it needs no entry in the
    // width lists. The assignment discards any columns set earlier.
    s.columns = {wcOrder(0), cols[0]};
    s.columns.insert(s.columns.end(), placed.begin(), placed.end());
}
} // namespace

// The fullest of the order prints, with 29 columns after the common nine. It alone of the three
// shows the section hours quoriniszjs and shjs and the fields zktd to bcjs.
WideLayoutSpec WideLayouts::lastOrders()
{
    WideLayoutSpec s = wcOrdersBase(" ----  Last Order(s)", "Version: 2.6.0", "wks004");
    std::vector<double> w;
    std::vector<WideColumn> c = wcOrdersFront(w);
    const char* sect = "Total Section Hr (1/2 hr)";
    const char* qn = "QN (Opt Perf)  ";
    // Order matters twice: it is the print order, and it pairs each column with the width at the
    // same position in `mw`. The trailing spaces in captions such as `qn` belong to the text, so
    // neighbours must repeat them exactly to share a caption.
    const std::vector<WideColumn> more = {
        wcC(0, "J", "", {"Work", "force"}, {wcF("LSZRS", kWcNum1)}),
        wcC(0, "N", "", {"LBU", "  %  "}, {wcF("tbu", "#,0.00;-#,0.00")}),
        wcC(0, "O", "", {"Def (On-Std)", "SAH", "(W/Ave)"}, {wcFlag("flag2"), wcF("tmu", "#,0.0000;-#,0.0000")}),
        wcC(0, "P", "", {"Each", "Sect", "O/P"}, {wcF("jxjs", "0.00")}),
        wcC(0, "S", sect, {"Off-", "Std"}, {wcF("quoriniszjs", kWcSect)}),
        wcC(0, "T", sect, {"Default", "Consolid", "Lost"}, {wcFlag("lflag"), wcF("shjs", kWcSect)}),
        wcC(0, "U", sect, {"Opt", "perf "}, {wcF("zjs", kWcSect)}, wide::blue),
        wcC(0, "V", "", {"RWO ", "Fty Work ", "Start", "Date"}, {wcF("plan_date", "mm/dd"), wcF("plan_w")}),
        wcC(0, "W", "", {"S-", "Date", "CT", "(day)"}, {wcF("xc1", "0")}, wide::pink),
        wcC(0, "X", "", {"S-", "WK#"}, {wcF("week", "0")}),
        wcC(0, "Y", "", {"S-", "Date"}, {wcFlag("flag3"), wcF("cfksrq", "mm/dd")}),
        wcC(0, "Z", "", {"S-", "Sect", "Time"}, {wcF("cfksjs", "0.0")}),
        wcC(0, "AA", qn, {"Curr", "Sect", "Hr", "(diff)"}, {wcF("zktd", kWcSect)}),
        wcC(0, "AB", qn, {"(-)", "Sect", "Hr"}, {wcF("sclhjs", kWcSect)}, wide::blue),
        wcC(0, "AC", qn, {"(+)", "Sect", "Hr"}, {wcF("qyjs", kWcSect)}, wide::blue),
        wcC(0, "AD", "Chase Time", {"C/Back", "Sect Hr", "Not calculate into"}, {wcF("zhjs", kWcSect)}, wide::blue),
        wcC(0, "AE", "Chase Time", {"Used", "Sect Hr", "on-std eff"}, {wcF("bcjs", kWcNum1)}),
        wcC(0, "AG", "", {"Plan", "wcFinish", "date"}, {wcF("cfwcrq", "mm/dd")}),
        wcC(0, "AI", "", {"Non", "Prd", "Day"}, {wcF("nshjs", "0")}),
        wcC(0, "AJ", "", {"QN", "time", "GAP"}, {wcF("kdjs", "0")}),
        wcC(0, "AK", "", {"For", "In-", "spect", "Sect", "Hr"}, {wcF("bzjs", "0")}),
        wcC(0, "AL", "Ex-fty Date", {"QN", "Org."}, {wcF("tzlcrq", "mm/dd"), wcF("tz_w")}),
        wcC(0, "AN", "Ex-fty Date", {"RWO"}, {wcF("yqlcrq", "mm/dd hh"), wcF("yq_w")}),
        wcC(0, "AO", "Ex-fty Date", {"Current", "Diff", "(day)"}, {wcF("rqxc", "0")}),
        wcC(0, "AQ", "Ex-fty Date", {"Locked", "Diff", "(day)"}, {wcFlag("flag5"), wcF("qrxc", "0.##;-0.##;")}),
        wcC(0, "AR", "", {"QN", "Org.", "CT", "(day)"}, {wcF("xc2", "0;-0;")}, wide::pink),
        wcC(0, "AS", "", {"RWO", "Work", "CT", "(day)"}, {wcF("xc3", "0;-0;")}, wide::pink),
        wcC(0, "AU", "Opt perf eff%", {"Default"}, {wcF("ysjhl", kWcNum1)}),
        wcC(0, "AV", "Opt perf eff%", {"Curr"}, {wcF("jhl", "#,0.0;-#,0.0;")}, wide::blue),
    };
    c.insert(c.end(), more.begin(), more.end());
    // 29 widths for the 29 columns above, from 5.5 for J to 6 for AV. Add, remove or move a width
    // along with its column. They are relative, so widening one narrows all the other framed
    // columns slightly.
    const std::vector<double> mw = {5.5, 6, 9, 6, 6, 7.5, 6, 9, 5, 4.5, 8, 5, 5.5, 5.5, 5.5, 6, 6,
                                    6, 4.5, 4.5, 5, 9, 12, 5.5, 7, 5, 5, 6, 6};
    w.insert(w.end(), mw.begin(), mw.end());
    wcFinish(s, c, w);
    // Sums cover the quantity and the section hour columns; kdjs and bzjs are back because this
    // layout has columns for them.
    s.sums = {{"scqty", "#,0"}, {"quoriniszjs", kWcSect}, {"shjs", kWcSect}, {"zjs", kWcSect}, {"zktd", kWcSect},
              {"sclhjs", kWcSect}, {"qyjs", kWcSect}, {"zhjs", kWcSect}, {"bcjs", kWcNum1}, {"nshjs", "0"}, {"kdjs", "0"},
              {"bzjs", "0"}};
    return s;
}

// Letters are specific to each layout: tmu stands under N here but under O in lastOrders(). Find a
// cell by its field, not by its letter.
WideLayoutSpec WideLayouts::nextOrders()
{
    WideLayoutSpec s = wcOrdersBase(" ----  Zoda Order(s)", "Version: 2.3.8", "wks005");
    std::vector<double> w;
    std::vector<WideColumn> c = wcOrdersFront(w);
    const char* qn = "QN (Opt Perf)  ";
    const char* ex = "Ex-fty Date";
    const std::vector<WideColumn> more = {
        wcC(0, "J", "", {"Worker", "#"}, {wcF("LSZRS", kWcNum1)}),
        wcC(0, "L", "", {"Machine", "Qty"}, {wcF("trs", kWcNum1)}),
        wcC(0, "N", "", {"Def (On-Std)", "SAH", "(WAve)"}, {wcFlag("flag2"), wcF("tmu", "#,0.0000;-#,0.0000")}),
        wcC(0, "O", "", {"Each", "Sect", "O/P"}, {wcF("jxjs", "0.00")}),
        wcC(0, "P", "", {"Current", "Worker", "Qty"}, {wcF("sjrs", "#,0.00;-#,0.00")}),
        wcC(0, "Q", "", {"Current", "Machine", "Qty"}, {wcF("sjyc", "#,0.00;-#,0.00")}),
        wcC(0, "T", "", {"Total", "Section", "Hr", "(Opt perf)"}, {wcF("zjs", kWcSect)}, wide::blue),
        wcC(0, "U", "", {"RWO ", "Fty Work ", "Start", "Date"}, {wcF("plan_date", "mm/dd"), wcF("plan_w")}),
        wcC(0, "V", "", {"S-", "Date", "CT", "(day)"}, {wcF("xc1", "0")}, wide::pink),
        wcC(0, "W", "", {"S-", "WK#"}, {wcF("week", "0")}),
        wcC(0, "X", qn, {"S-", "Date"}, {wcFlag("flag3"), wcF("cfksrq", "mm/dd")}),
        wcC(0, "Y", qn, {"S-", "Sect", "Time"}, {wcF("cfksjs", "0.0")}),
        wcC(0, "AF", qn, {"Plan", "wcFinish", "date"}, {wcF("cfwcrq", "mm/dd")}),
        wcC(0, "AH", "", {"Non", "Prd", "Day"}, {wcF("nshjs", "0")}),
        wcC(0, "AK", ex, {"QN", "Org."}, {wcF("tzlcrq", "mm/dd"), wcF("tz_w")}),
        wcC(0, "AM", ex, {"RWO"}, {wcF("yqlcrq", "mm/dd hh"), wcF("yq_w")}),
        wcC(0, "AN", ex, {"Current", "Diff", "(day)"}, {wcF("rqxc", "0")}),
        wcC(0, "AP", ex, {"Locked", "Diff", "(day)"}, {wcFlag("flag5"), wcF("qrxc", "0.##;-0.##;")}),
        wcC(0, "AQ", "", {"QN", "Org.", "CT", "(day)"}, {wcF("xc2", "0;-0;")}, wide::pink),
        wcC(0, "AR", "", {"RWO", "Work", "CT", "(day)"}, {wcF("xc3", "0;-0;")}, wide::pink),
        wcC(0, "AT", "Opt perf eff%  ", {"Default"}, {wcF("ysjhl", kWcNum1)}),
        wcC(0, "AU", "Opt perf eff%  ", {"Current"}, {wcF("jhl", "#,0.0;-#,0.0;")}, wide::blue),
    };
    c.insert(c.end(), more.begin(), more.end());
    // 22 widths for the 22 columns above. With the common ones they add up to 220.5, so the factor
    // is about 1.279 and column B gets about 15.3 mm, wider than in lastOrders() from the same
    // width of 12.
    const std::vector<double> mw = {6, 6, 9, 6, 7, 7, 7, 9, 5, 4.5, 8, 5, 6, 5, 9, 12, 5.5, 7, 5, 5, 6, 6};
    w.insert(w.end(), mw.begin(), mw.end());
    wcFinish(s, c, w);
    // Only three sums, because quoriniszjs, shjs and the other section hour fields of lastOrders()
    // have no column here.
    s.sums = {{"scqty", "#,0"}, {"zjs", kWcSect}, {"nshjs", "0"}};
    return s;
}

// Close to nextOrders(), with tbu added and the default figures J to P gathered under one caption.
// That caption is a group here, whereas the other two order prints write the same words as a
// heading piece of the tmu column.
WideLayoutSpec WideLayouts::nextStyles()
{
    WideLayoutSpec s = wcOrdersBase(" Preparing for Zoda Style(s) (Work force/Machines)", "Version: 2.6.0", "wks003");
    std::vector<double> w;
    std::vector<WideColumn> c = wcOrdersFront(w);
    const char* def = "Def (On-Std)";
    const char* qn = "QN (Opt Perf) ";
    const char* ex = "Ex-fty Date";
    // Formats differ from nextOrders() for the same fields: trs has two decimals here instead of
    // one, and cfksjs groups thousands. Copying a column between the two tables brings its format
    // along.
    const std::vector<WideColumn> more = {
        wcC(0, "J", def, {"Work", "force"}, {wcF("LSZRS", kWcNum1)}),
        wcC(0, "L", def, {"Machine", "Qty"}, {wcF("trs", "#,0.00;-#,0.00")}),
        wcC(0, "N", def, {"LBU", "  %  "}, {wcF("tbu", "#,0.00;-#,0.00")}),
        wcC(0, "O", def, {"Line", "SAH", "(WAve)"}, {wcFlag("flag2"), wcF("tmu", "#,0.0000;-#,0.0000")}),
        wcC(0, "P", def, {"Each", "Sect", "O/P"}, {wcF("jxjs", "0.00")}),
        wcC(0, "Q", "", {"Current", "Worker", "Qty"}, {wcF("sjrs", "#,0.00;-#,0.00")}),
        wcC(0, "R", "", {"Current", "Machine", "Qty"}, {wcF("sjyc", "#,0.00;-#,0.00")}),
        wcC(0, "U", "", {"Total", "Section", "Hr", "(Opt perf)"}, {wcF("zjs", kWcSect)}, wide::blue),
        wcC(0, "V", "", {"RWO ", "Fty Work ", "Start", "Date"}, {wcF("plan_date", "mm/dd"), wcF("plan_w")}),
        wcC(0, "W", qn, {"S-", "Date", "CT", "(day)"}, {wcF("xc1", "0")}, wide::pink),
        wcC(0, "X", qn, {"S-", "WK#"}, {wcF("week", "0")}),
        wcC(0, "Y", qn, {"S-", "Date"}, {wcFlag("flag3"), wcF("cfksrq", "mm/dd")}),
        wcC(0, "Z", qn, {"S-", "Sect", "Time"}, {wcF("cfksjs", kWcNum1)}),
        wcC(0, "AG", qn, {"Plan", "wcFinish", "date"}, {wcF("cfwcrq", "mm/dd")}),
        wcC(0, "AI", "", {"Non", "Prd", "Day"}, {wcF("nshjs", "0")}),
        wcC(0, "AL", ex, {"QN", "Org."}, {wcF("tzlcrq", "mm/dd"), wcF("tz_w")}),
        wcC(0, "AN", ex, {"RWO"}, {wcF("yqlcrq", "mm/dd hh"), wcF("yq_w")}),
        wcC(0, "AO", ex, {"Current", "Diff", "(day)"}, {wcF("rqxc", "0")}),
        wcC(0, "AQ", ex, {"Locked", "Diff", "(day)"}, {wcFlag("flag5"), wcF("qrxc", "0.##;-0.##;")}),
        wcC(0, "AR", "", {"QN", "Org.", "CT", "(day)"}, {wcF("xc2", "0;-0;")}, wide::pink),
        wcC(0, "AS", "", {"RWO", "Work", "CT", "(day)"}, {wcF("xc3", "0;-0;")}, wide::pink),
        wcC(0, "AU", "Opt perf eff%  ", {"Default"}, {wcF("ysjhl", kWcNum1)}),
        wcC(0, "AV", "Opt perf eff%  ", {"Current"}, {wcF("jhl", "#,0.0;-#,0.0;")}, wide::blue),
    };
    c.insert(c.end(), more.begin(), more.end());
    // 23 widths for the 23 columns above: the list of nextOrders() with one more 6 near the front
    // for the added tbu column.
    const std::vector<double> mw = {6, 6, 6, 9, 6, 7, 7, 7, 9, 5, 4.5, 8, 5, 6, 5, 9, 12, 5.5, 7, 5, 5, 6, 6};
    w.insert(w.end(), mw.begin(), mw.end());
    wcFinish(s, c, w);
    s.sums = {{"scqty", "#,0"}, {"zjs", kWcSect}, {"nshjs", "0"}};
    return s;
}
