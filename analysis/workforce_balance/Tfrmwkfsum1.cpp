/*
 * Lays out the on-standard factory summary, which prints totals and weighted averages and no
 * detail rows of its own. One table row in kColumns describes a whole printed column: its edges,
 * headings, total, average label and colours. The constructor first gives kMember to
 * FactorySummaryForm, then loads the .ui, and calls build last with the title, two measures and
 * the group names. Tfrmwkfsum2 follows the same steps with its own table.
 */
#include "analysis/workforce_balance/Tfrmwkfsum1.h"
#include "ui_Tfrmwkfsum1.h"

#include "analysis/workforce_balance/fwf_sql.h"
#include "analysis/workforce_balance/lbday_sql.h"

FormVar<Tfrmwkfsum1> frmwkfsum1;

namespace fwf::sum1 {

const char* const kSign = "+#0.0;-#0.0";

// The first two numbers are the left and right edges, and each right edge equals the next left
// edge. Widening the column 115.4 to 125.1 by 1 therefore means writing 126.1 in two rows, and the
// neighbour shrinks unless all later edges move as well. A name with Total::None is a field of the
// rows, such as SECT; a name starting with t is a label paired with a Total value. tdiff001 alone
// has a second format, which drops the plus sign.
const Column kColumns[] = {
    {71.4, 80.7, {"TTL Sect Hr  "}, {"Default ", "(Gr) "}, "SECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {80.7, 89.2, {}, {"Curr ", "(Gr) "}, "MSECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {89.2, 97.4, {}, {"Curr ", "(Net) "}, "ASECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {97.4, 106.4, {}, {"CsT", "(Used) "}, "CSECT", "0.00", Total::None, nullptr, Blue, 0, nullptr},
    {106.4, 115.4, {"WF (on-std) "}, {"Def "}, "tlwf001", "#0.0", Total::Gsdtrs, "lwf001", 0, 0, nullptr},
    {115.4, 125.1, {}, {"Curr ", "(NoT + ", "CsT ", "if any) "}, "tcwf001", "#0.0", Total::Cwfttl, "cwf001", 0, 0, nullptr},
    {125.1, 133.9, {}, {"Diff  ", "(+/-)  ", "Gr "}, "tcwf002", "#0.0", Total::Cwfdiff, "cwf002", 0, 0, nullptr},
    {133.9, 143.1, {}, {"Diff  ", "(-)  ", "Net  "}, "tdiff001", kSign, Total::Net, "diff001", 0, 0, "#0.0;-#0.0"},
    {143.1, 152.4, {"SWF (on-std)  "}, {"Default "}, "tswf001", "#0.0", Total::Bwf, "swf001", 0, 0, nullptr},
    {152.4, 162.7, {}, {"Present  "}, "tswf006", "#0.0", Total::Bwfn, "swf006", 0, 0, nullptr},
    {162.7, 171.4, {}, {"Diff ", "(+/-)  "}, "tswf002", kSign, Total::Bwfs, "swf002", 0, 0, nullptr},
    {171.4, 182.3, {"MWF (on-std)  "}, {"Fill ", "SWF ", "shortage "}, "MWFS", "#0", Total::None, "mwf005", 0, 0, nullptr},
    {182.3, 190.5, {}, {"Fill ", "Def ", "gap  "}, "tmwf001", "#0.0", Total::Mwflb, "mwf001", 0, 0, nullptr},
    {190.5, 198.4, {}, {"Fill ", "Total "}, "tmwf004", "#0.0", Total::Mwfttl, "mwf004", 0, 0, nullptr},
    {198.4, 208.5, {"LB WF ", "Lost % ", "(on-std) "}, {}, nullptr, nullptr, Total::None, "avg001", 0, 0, nullptr},
    {208.5, 217.8, {"Mc (on-std) "}, {"Def "}, "tmc001", "#0.0", Total::G, "mc001", 0, 0, nullptr},
    {217.8, 226.2, {}, {"Curr  "}, "tmc003", "#0.0", Total::T, "mc003", 0, 0, nullptr},
    {226.2, 234.9, {}, {"Diff  ", "(+/-) "}, "tmc004", kSign, Total::TminusG, "mc004", Maroon, 0, nullptr},
    {234.9, 245.8, {"aDef eff % ", "by LB \u2193 (on-std) "}, {"NoT", "change "}, nullptr, nullptr, Total::None, "avg006", 0, 0, nullptr},
    {245.8, 256.9, {}, {"CsT", "Change "}, nullptr, nullptr, Total::None, "avg007", 0, Blue, nullptr},
    {256.9, 264.8, {"Def ", "NoT ", "Line ", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg003", 0, 0, nullptr},
    {264.8, 273.6, {"Curr ", "NoT ", "Line ", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg004", 0, Against, nullptr},
    {273.6, 281.5, {"Curr ", "CsT", "Line ", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg005", 0, Blue, nullptr},
};

// cstMachines is supplied because this summary has machine total columns, tmc001 to tmc004; the
// opt perf summary has none and passes null.
const Member kMember = {kColumns, &fwf_sql::sql("averagesStd"), &fwf_sql::sql("negativeStd"), &lbday_sql::sql("cstMachines"), false, true};

} // namespace fwf::sum1

const fwf::Member& Tfrmwkfsum1::member() { return fwf::sum1::kMember; }

Tfrmwkfsum1::Tfrmwkfsum1(QWidget* parent) : FactorySummaryForm(parent, fwf::sum1::kMember)
{
    Ui::Tfrmwkfsum1 ui;
    ui.setupUi(this);
    setObjectName(QStringLiteral("frmwkfsum1"));
    // Must stay after setupUi, which creates the objects from the .ui. The two group names stand
    // in the opposite order to Tfrmwkfsum2, so the call cannot be copied between the forms.
    build("  -  On-standard", 42.1, 24.3, "ppGroup2", "ppGroup1");
}
