/*
 * Lays out the opt perf factory summary, in which the current workforce and its differences
 * include bwfa. The column table selects the totals that contain bwfa, and kMember pairs them with
 * the averagesOpt and negativeOpt statements, so that totals, averages and net shortage share one
 * basis. FactorySummaryForm receives this description first; the .ui is loaded next and build
 * completes the form.
 */
#include "analysis/workforce_balance/Tfrmwkfsum2.h"
#include "ui_Tfrmwkfsum2.h"

#include "analysis/workforce_balance/fwf_sql.h"

FormVar<Tfrmwkfsum2> frmwkfsum2;

namespace fwf::sum2 {

// Two sections, one with a plus and one with a minus: 1.5 prints as +1.5 and -1.5 as -1.5. Here
// only tdiff001 uses it.
const char* const kSign = "+#0.0;-#0.0";

// Columns touch each other and run from 71.4 to 281.5, the same span as in Tfrmwkfsum1, although
// there is one column more. A new column has to take its room from others: splitting 106.4 to
// 115.4 would need one new edge, used as the right edge of one row and the left edge of the next.
// Columns without a total name, such as avg001, show an average only.
const Column kColumns[] = {
    {71.4, 80.7, {"TTL Sect Hr"}, {"Default ", "(Gr) "}, "SECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {80.7, 89.2, {}, {"Curr ", "(Gr) "}, "MSECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {89.2, 97.4, {}, {"Curr ", "(Net) "}, "ASECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {97.4, 106.4, {}, {"CsT", "(Used) "}, "CSECT", "0.00", Total::None, nullptr, Blue, 0, nullptr},
    {106.4, 115.4, {"Sect Hr"}, {"BN's", "used"}, "BNUSED", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {115.4, 124.6, {"WF (opt perf)  "}, {"Def ", "(on-std) "}, "tlwf001", "#0.0", Total::Gsdtrs, "lwf001", 0, 0, nullptr},
    {124.6, 134.9, {}, {"Curr ", "(NoT +  ", "CsT ", "if any) "}, "tcwf001", "#0.0", Total::CwfttlBwfa, "cwf001", 0, 0, nullptr},
    {134.9, 143.7, {}, {"Diff ", "(+/-) ", "Gr "}, "tcwf002", "#0.0", Total::CwfdiffBwfa, "cwf002", 0, 0, nullptr},
    {143.7, 151.6, {}, {"Diff ", "(-) ", "Net "}, "tdiff001", kSign, Total::Net, "diff001", 0, 0, nullptr},
    {151.6, 159.0, {"SWF (opt perf)  "}, {"NoT", "Abs "}, "tswf003", "#0.0", Total::Bwfa, "swf003", 0, 0, nullptr},
    {159.0, 166.4, {}, {"", "Curr "}, "tswf004", "#0.0", Total::Bwfttl, "swf004", 0, 0, nullptr},
    {166.4, 173.6, {}, {"CsT ", "Abs  "}, "BWFAC", "#0", Total::None, "swf007", Blue, Blue, nullptr},
    {173.6, 181.5, {}, {"", "Curr "}, "BWFA1", "#0", Total::None, "swf005", Blue, Blue, nullptr},
    {181.5, 190.0, {"MWF (opt perf)  "}, {"Fill ", "Abs ", "NoT "}, "MWFA", "#0", Total::None, "mwf002", 0, 0, nullptr},
    {190.0, 197.4, {}, {"Fill ", "Abs ", "CsT "}, "MWFAC", "#0", Total::None, "mwf006", Blue, Blue, nullptr},
    {197.4, 205.1, {}, {"Free ", "BN "}, "MWFBN", "#0", Total::None, "mwf003", Maroon, Red, nullptr},
    {205.1, 214.3, {"LB WF ", "Lost % ", "(opt ", "perf)    "}, {}, nullptr, nullptr, Total::None, "avg001", 0, 0, nullptr},
    {214.3, 223.0, {"LB WF ", "Lost % ", "-BN  ", "(opt) "}, {}, nullptr, nullptr, Total::None, "avg002", 0, Red, nullptr},
    {223.0, 232.0, {"Mc ", "(opt) ", "Free  ", "BN "}, {}, "GSDMBN", "#0", Total::None, "mc002", Maroon, Red, nullptr},
    {232.0, 242.6, {"aDef eff % ", "by LB \u2193 (opt perf) "}, {"NoT ", "change "}, nullptr, nullptr, Total::None, "avg006", 0, 0, nullptr},
    {242.6, 253.7, {}, {"CsT  ", "change "}, nullptr, nullptr, Total::None, "avg007", 0, Blue, nullptr},
    {253.7, 263.3, {"Def ", "NoT ", "Line ", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg003", 0, 0, nullptr},
    {263.3, 272.5, {"Curr ", "NoT ", "Line ", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg004", 0, Against, nullptr},
    {272.5, 281.5, {"Curr ", "CsT", "Line ", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg005", 0, Blue, nullptr},
};

// no machine totals; the net shortage on cwfdiff + bwfa
const Member kMember = {kColumns, &fwf_sql::sql("averagesOpt"), &fwf_sql::sql("negativeOpt"), nullptr, true, true};

} // namespace fwf::sum2

const fwf::Member& Tfrmwkfsum2::member() { return fwf::sum2::kMember; }

// kMember has static storage, so the reference given to the base stays valid for as long as any
// form exists.
Tfrmwkfsum2::Tfrmwkfsum2(QWidget* parent) : FactorySummaryForm(parent, fwf::sum2::kMember)
{
    Ui::Tfrmwkfsum2 ui;
    ui.setupUi(this);
    setObjectName(QStringLiteral("frmwkfsum2"));
    // Title, measures and group order belong to this layout; ppGroup1 comes first here and second
    // in Tfrmwkfsum1.
    build("  -  Opt Perf", 42.3, 24.6, "ppGroup1", "ppGroup2");
}
