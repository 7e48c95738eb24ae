/*
 * Describes the full-width opt perf report, where absent workforce is counted back in: cwfttl and
 * cwfdiff are shown with bwfa added. The three functions below do this for the rows and the Bwfa
 * entries of kTotals for the band, so both must follow the same basis. Columns for CsT figures
 * stand beside their NoT counterparts and are marked Blue. As in the sibling reports, the tables
 * are linked by cell and label names and reach the TfrmwkfLb base through kMember.
 */
#include "analysis/workforce_balance/Tfrmwkf2.h"
#include "ui_Tfrmwkf2.h"

#include "analysis/workforce_balance/lbday_sql.h"
#include "platform/format/formatting.h"

FormVar<Tfrmwkf2> frmwkf2;

namespace lbday::wkf2 {

// E1: the current workforce with the absent stationed workforce counted in.
void current(ReportComponent& c, const Row& r)
{
    // For cwfttl 20 and bwfa 2 the cell shows 22. The sum is made before formatting, so fractions
    // of the two fields are added first and rounded once.
    setText(c, FormatFloat(QStringLiteral("0"), r.n("cwfttl") + r.n("bwfa")));
}

// E2: the gross difference with bwfa counted in.
void gross(ReportComponent& c, const Row& r)
{
    // Adding bwfa can turn a shortage into a surplus: cwfdiff -1 with bwfa 2 prints as 1. No asect
    // test is made here, unlike in the narrow opt perf report.
    setText(c, FormatFloat(QStringLiteral("0"), r.n("cwfdiff") + r.n("bwfa")));
}

// E3: the same when below 0, "--" otherwise.
void negative(ReportComponent& c, const Row& r)
{
    // The same sum as in gross, so the two cells agree: -3 and 1 give -2 in both, while -1 and 2
    // give 1 there and "--" here. Change both expressions together.
    const double d = r.n("cwfdiff") + r.n("bwfa");
    setText(c, d < 0 ? FormatFloat(QStringLiteral("+#0;-#0"), d) : QStringLiteral("--"));
}

const char* const kTtl = "TTL Sect Hr";
const char* const kWf = "WF (opt perf)  ";
const char* const kSwf = "SWF (opt perf)  ";
const char* const kMwf = "MWF (opt perf)  ";
const char* const kDef = "aDef eff % ";
const char* const kLb = "by LB \u2193 (opt perf) ";
const char* const kInt = "#,0;-#,0";

// cwfttl01, cwfdiff01 and diff01 are cell names and not row fields, which is why they have no
// format and depend on kRules. Printing CWFTTL or CWFDIFF directly would lose the bwfa part.
// BNUSED is the one column that has a total but no average label.
const Column kColumns[] = {
    {{}, {"Sect Hr", "BN's", "used"}, 8, "BNUSED", "0.0", 0, nullptr, "sum:BNUSED:0.0", nullptr, 0, 0},
    {{kWf}, {"Def ", "(on-std) "}, 8, "GSDTRS", kInt, 0, nullptr, "tlwf001", "lwf001", 0, 0},
    {{kWf}, {"Curr ", "(NoT +  ", "CsT ", "if any) "}, 8, "cwfttl01", nullptr, Shade, nullptr, "tcwf001", "cwf001", 0, 0},
    {{kWf}, {"Diff ", "(+/-) ", "Gr  "}, 8, "cwfdiff01", nullptr, 0, nullptr, "tcwf002", "cwf002", 0, 0},
    {{kWf}, {"Diff ", "(-)  ", "Net "}, 8, "diff01", nullptr, 0, nullptr, "tdiff001", "diff001", 0, 0},
    {{kSwf, "NoT"}, {"Abs "}, 8, "BWFA", kInt, 0, nullptr, "tswf003", "swf003", 0, 0},
    {{kSwf, "NoT"}, {"Curr "}, 8, "BWFTTL", kInt, BlankZero, nullptr, "tswf004", "swf004", 0, 0},
    {{kSwf, "CsT "}, {"Abs  "}, 8, "BWFAC", kInt, Blue, nullptr, "sum:BWFAC:#0", "swf007", Blue, Blue},
    {{kSwf, "CsT "}, {"Curr "}, 8, "BWFA1", kInt, Blue, nullptr, "sum:BWFA1:#0", "swf005", Blue, Blue},
    {{kMwf}, {"Fill ", "Abs ", "NoT "}, 8, "MWFA", kInt, 0, nullptr, "sum:MWFA:#0", "mwf002", 0, 0},
    {{kMwf}, {"Fill ", "Abs ", "CsT "}, 8, "MWFAC", kInt, Blue, nullptr, "sum:MWFAC:#0", "mwf006", Blue, Blue},
    {{kMwf}, {"Free ", "BN "}, 8, "MWFBN", kInt, Maroon | Yellow, nullptr, "sum:MWFBN:#0", "mwf003", Maroon, Red},
    {{}, {"LB WF ", "Lost % ", "(opt ", "perf)  "}, 8, "LBWF1", "0.00", 0, nullptr, nullptr, "avg001", 0, 0},
    {{}, {"LB WF ", "Lost % ", "-BN  ", "(opt) "}, 8, "LBWF2", "0.00", Maroon, nullptr, nullptr, "avg002", 0, Red},
    {{}, {"Mc ", "(opt) ", "Free  ", "BN "}, 8, "GSDMBN", kInt, Maroon | Yellow, nullptr, "sum:GSDMBN:#0", "mc002", Maroon, Red},
    {{kDef, kLb}, {"NoT ", "change "}, 8, "ULB", "0.00", 0, nullptr, nullptr, "avg006", 0, 0},
    {{kDef, kLb}, {"CsT  ", "change "}, 8, "ULBAC", "0.00", Blue, nullptr, nullptr, "avg007", 0, Blue},
    {{}, {"Def ", "NoT ", "Line ", "Eff % "}, 9, "EFF1", "0.00", 0, "phase001", nullptr, "avg003", 0, 0},
    {{}, {"Curr ", "NoT ", "Line ", "Eff % "}, 8, "EFF2", "0.00", Shade, nullptr, nullptr, "avg004", 0, 0},
    {{}, {"Curr ", "CsT", "Line ", "Eff % "}, 8, "DBXL", "0.00", Blue, nullptr, nullptr, "avg005", 0, Blue},
};

const DetailRule kRules[] = {
    {"ppDBText2", boldWhenUnbalanced}, {"ppDBText20", effColour}, {"phase001", phase},
    {"cwfttl01", current},             {"cwfdiff01", gross},      {"diff01", negative},
};

// Covers only the labels whose names start with t; the totals of the CsT and MWF columns are
// written as "sum:" names in kColumns. tdiff001 uses a signed format, the rest a plain one.
const TotalLabel kTotals[] = {
    {"tlwf001", Total::Gsdtrs, "#0.0"},       {"tcwf001", Total::CwfttlBwfa, "#0.0"},
    {"tcwf002", Total::CwfdiffBwfa, "#0.0"},  {"tswf003", Total::Bwfa, "#0.0"},
    {"tswf004", Total::Bwfttl, "#0.0"},       {"tdiff001", Total::Negative, "+#0.0;-#0.0"},
};

// diff001 and avg005 are the two average labels of kColumns without an entry in this table.
const AverageLabel kAverages[] = {
    {"lwf001", "lwf1"}, {"swf003", "swf3"}, {"swf004", "swf4"}, {"swf005", "swf5"}, {"swf007", "swf7"}, {"mwf002", "mwf2"},
    {"mwf003", "mwf3"}, {"mwf006", "mwf6"}, {"cwf001", "cwf1"}, {"cwf002", "cwf2"}, {"avg001", "avg1"}, {"avg002", "avg2"},
    {"avg003", "avg3"}, {"avg004", "avg4"}, {"avg006", "avg6"}, {"avg007", "avg7"}, {"mc002", "mc2"},
};

// The Opt statements are chosen for both averages and negatives, in line with the bwfa sums in the
// rows; replacing just one would mix two bases in the same band.
const Member kMember = {"  -  Opt Perf", kTtl, true, kColumns, kRules, true, kTotals, &lbday_sql::sql("averagesOpt"), kAverages,
                        &lbday_sql::sql("negativeOpt"), true, nullptr, nullptr};

} // namespace lbday::wkf2

const lbday::Member& Tfrmwkf2::member() { return lbday::wkf2::kMember; }

Tfrmwkf2::Tfrmwkf2(QWidget* parent) : TfrmwkfLb(parent, lbday::wkf2::kMember)
{
    Ui::Tfrmwkf2 ui;
    ui.setupUi(this); // the caption
    // Set after setupUi, so that the name does not depend on the one stored in the .ui.
    setObjectName(QStringLiteral("frmwkf2"));
}
