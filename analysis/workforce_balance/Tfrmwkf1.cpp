/*
 * Describes the full-width on-standard report, which adds the lend and borrow figures and the
 * separate SWF and MWF groups that the narrow Tfrmwkf01 lacks. Cells are either row fields with a
 * format or named cells filled by a function from kRules, and the summary band is filled through
 * the label names that kColumns shares with kTotals and kAverages. The constructor passes the
 * finished kMember to TfrmwkfLb, and member() gives the same object to callers that need the
 * description without a form.
 */
#include "analysis/workforce_balance/Tfrmwkf1.h"
#include "ui_Tfrmwkf1.h"

#include "analysis/workforce_balance/lbday_sql.h"
#include "platform/format/formatting.h"

FormVar<Tfrmwkf1> frmwkf1;

namespace lbday::wkf1 {

// D3: the negative difference, "--" otherwise.
void negative(ReportComponent& c, const Row& r)
{
    // bwfa is left out on purpose of the basis: on standard the difference is cwfdiff alone,
    // whereas the opt perf reports add bwfa before they test the sign.
    const double d = r.n("cwfdiff");
    setText(c, d < 0 ? FormatFloat(QStringLiteral("+#0;-#0"), d) : QStringLiteral("--"));
}

// D4: lend (-) or borrow (+).
void loan(ReportComponent& c, const Row& r)
{
    // The third section keeps zero free of a sign: 2 prints as +2, -2 as -2 and 0 as 0.
    setText(c, FormatFloat(QStringLiteral("+#0;-#0;#0"), r.n("lendb")));
}

const char* const kTtl = "TTL Sect Hr  ";
const char* const kWf = "WF (on-std) ";
const char* const kSwf = "SWF (on-std)  ";
const char* const kMwf = "MWF (on-std)  ";
const char* const kMc = "Mc (on-std) ";
const char* const kDef = "aDef eff % ";
const char* const kLb = "by LB \u2193 (on-std) ";
// The negative section is spelled out so that the minus sign stands before the grouped digits:
// -1234 prints as -1,234. kSigned differs only in its plus sign, so 1234 prints as +1,234.
const char* const kInt = "#,0;-#,0";
const char* const kSigned = "+#,0;-#,0";

// The loan01 column carries a value after an equals sign in both of its label names, and neither
// label has an entry in kTotals or kAverages. Percentage columns have an average label but no
// total, because a sum of percentages would mean nothing.
const Column kColumns[] = {
    {{kWf}, {"Def "}, 8, "GSDTRS", kInt, 0, nullptr, "tlwf001", "lwf001", 0, 0},
    {{kWf}, {"Curr ", "(NoT + ", "CsT ", "if any) "}, 8, "CWFTTL", kInt, Shade, nullptr, "tcwf001", "cwf001", 0, 0},
    {{kWf}, {"Diff  ", "(+/-)  ", "Gr "}, 8, "CWFDIFF", kSigned, 0, nullptr, "tcwf002", "cwf002", 0, 0},
    {{kWf}, {"Diff  ", "(-)  ", "Net  "}, 8, "diff01", nullptr, 0, nullptr, "tdiff001", "diff001", 0, 0},
    {{kSwf}, {"Default "}, 8, "BWF", kInt, 0, nullptr, "tswf001", "swf001", 0, 0},
    {{kSwf}, {"Lend  ", "(-) / ", "Borrow ", "(+)  "}, 8, "loan01", nullptr, 0, nullptr, "tloan001=0.0", "loan001=0.00", 0, 0},
    {{kSwf}, {"Present  "}, 8, "BWFN", kInt, Shade, nullptr, "tswf006", "swf006", 0, 0},
    {{kSwf}, {"Diff ", "(+/-)  "}, 8, "BWFS", kSigned, 0, nullptr, "tswf002", "swf002", 0, 0},
    {{kMwf}, {"Fill ", "SWF ", "shortage "}, 8, "MWFS", kInt, 0, nullptr, "sum:MWFS:#0", "mwf005", 0, 0},
    {{kMwf}, {"Fill ", "Def ", "gap  "}, 8, "MWFLB", kInt, 0, nullptr, "tmwf001", "mwf001", 0, 0},
    {{kMwf}, {"Fill ", "Total "}, 8, "MWFTTL", kInt, 0, nullptr, "tmwf004", "mwf004", 0, 0},
    {{}, {"LB WF ", "Lost % ", "(on-std) "}, 8, "LBWF1", "0.00", 0, nullptr, nullptr, "avg001", 0, 0},
    {{kMc}, {"Def "}, 8, "GSDM", kInt, 0, nullptr, "tmc001", "mc001", 0, 0},
    {{kMc}, {"Curr  "}, 8, "GSDMTTL", kInt, Shade, nullptr, "tmc003", "mc003", 0, 0},
    {{kMc}, {"Diff  ", "(+/-) "}, 8, "GSDMDIFF", kSigned, 0, nullptr, "tmc004", "mc004", Maroon, 0},
    {{kDef, kLb}, {"NoT", "change "}, 8, "ulb01", nullptr, 0, nullptr, nullptr, "avg006", 0, 0},
    {{kDef, kLb}, {"CsT", "Change "}, 8, "ULBAC", "0.00", Blue, nullptr, nullptr, "avg007", 0, Blue},
    {{}, {"Def ", "NoT ", "Line ", "Eff % "}, 9, "EFF1", "0.00", 0, "phase001", nullptr, "avg003", 0, 0},
    {{}, {"Curr ", "NoT ", "Line ", "Eff % "}, 8, "EFF2", "0.00", Shade, nullptr, nullptr, "avg004", 0, 0},
    {{}, {"Curr ", "CsT", "Line ", "Eff % "}, 8, "DBXL", "0.00", Blue | BlankZero, nullptr, nullptr, "avg005", 0, Blue},
};

// The names must match the cells exactly: diff01, loan01 and ulb01 have no format in kColumns, so
// these functions are what gives them text.
const DetailRule kRules[] = {
    {"ppDBText2", boldWhenUnbalanced}, {"ppDBText20", effColour}, {"diff01", negative},
    {"loan01", loan},                  {"ulb01", lbChange},       {"phase001", phase},
};

// Only the differences are shown with a plus sign, but tcwf002 is an exception and uses the plain
// #0.0, so a surplus of 3 prints there as 3.0 and in tswf002 as +3.0.
const TotalLabel kTotals[] = {
    {"tlwf001", Total::Gsdtrs, "#0.0"},   {"tcwf001", Total::Cwfttl, "#0.0"},
    {"tcwf002", Total::Cwfdiff, "#0.0"},  {"tswf001", Total::Bwf, "#0.0"},
    {"tswf002", Total::Bwfs, "+#0.0;-#0.0"}, {"tswf006", Total::Bwfn, "#0.0"},
    {"tmc001", Total::Gsdm, "#0.0"},      {"tmc003", Total::Gsdmttl, "#0.0"},
    {"tmc004", Total::MachineDiff, "+#0.0;-#0.0"}, {"tmwf001", Total::Mwflb, "#0.0"},
    {"tmwf004", Total::Mwfttl, "#0.0"},   {"tdiff001", Total::Negative, "+#0.0;-#0.0"},
};

// mc004 has an ordinary entry here, read from mc4. That is why the last two entries of kMember are
// null, where the narrow report names mc004 and a format.
const AverageLabel kAverages[] = {
    {"lwf001", "lwf1"}, {"swf001", "swf1"}, {"swf002", "swf2"}, {"swf006", "swf6"}, {"mwf001", "mwf1"}, {"mwf004", "mwf4"},
    {"mwf005", "mwf5"}, {"cwf001", "cwf1"}, {"cwf002", "cwf2"}, {"avg001", "avg1"}, {"avg003", "avg3"}, {"avg004", "avg4"},
    {"avg006", "avg6"}, {"avg007", "avg7"}, {"mc001", "mc1"},   {"mc003", "mc3"},   {"mc004", "mc4"},
};

const Member kMember = {"  -  On-standard", kTtl, true, kColumns, kRules, false, kTotals, &lbday_sql::sql("averagesStd"), kAverages,
                        &lbday_sql::sql("negativeStd"), true, nullptr, nullptr};

} // namespace lbday::wkf1

const lbday::Member& Tfrmwkf1::member() { return lbday::wkf1::kMember; }

Tfrmwkf1::Tfrmwkf1(QWidget* parent) : TfrmwkfLb(parent, lbday::wkf1::kMember)
{
    Ui::Tfrmwkf1 ui;
    ui.setupUi(this); // the caption
    // setupUi sets an object name only if the form has none yet, so assigning it afterwards makes
    // this name hold whatever the .ui says.
    setObjectName(QStringLiteral("frmwkf1"));
}
