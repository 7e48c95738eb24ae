/*
 * Holds the narrow on-standard LB report as constant tables and passes them, bundled in kMember,
 * to the TfrmwkfLb base, so the form adds only one cell function of its own. The tables are tied
 * together by name: a cell name in kColumns meets its function in kRules, and its total and
 * average labels meet their sources in kTotals and kAverages. A name changed in one table has to
 * change in the others too, since the compiler does not compare these strings.
 */
#include "analysis/workforce_balance/Tfrmwkf01.h"
#include "ui_Tfrmwkf01.h"

#include "analysis/workforce_balance/lbday_sql.h"
#include "platform/format/formatting.h"

FormVar<Tfrmwkf01> frmwkf01;

namespace lbday::wkf01 {

// D3: the negative difference with one decimal, "--" otherwise.
void negative(ReportComponent& c, const Row& r)
{
    const double d = r.n("cwfdiff");
    // The test is strict: -2.5 prints as -2.5, while 0 and 1.5 both print as "--".
    setText(c, d < 0 ? FormatFloat(QStringLiteral("0.0"), d) : QStringLiteral("--"));
}

const char* const kTtl = "TTL Sect Hr  ";
const char* const kWf = "On-standard (WF) ";
const char* const kMc = "On-standard (Mc) ";
const char* const kDef = "aDef eff % ";
const char* const kLb = "by LB \u2193 (on-std) ";

// diff01, diff02 and ulb01 have no format here because kRules gives each of them a function that
// writes the text. phase001 is a second name on the EFF1 column and reaches its function the same
// way.
const Column kColumns[] = {
    {{kWf, "LB  ", "WF  "}, {"S2/S3  "}, 10, "GSDTRS", "0.0", 0, "@s2", "tlwf001", "lwf001", 0, 0},
    {{kWf, "LB  ", "WF  "}, {"S4  "}, 7, "@0.0", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
    {{kWf, "LB  "}, {"SWF  ", "Current  "}, 9, "BWFN", "0.0", 0, nullptr, "tswf006", "swf006", 0, 0},
    {{kWf, "Fill LB Gap "}, {"FWF  ", "Reserved "}, 9, "@0.0", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
    {{kWf, "Fill LB Gap "}, {"MWF  ", "Reserved "}, 9, "MWFLB", "0.0", 0, nullptr, "tmwf001", "mwf001", 0, 0},
    {{kWf, "WF(+/-) "}, {"Gr(+/-) "}, 9, "CWFDIFF", "+0.0;-0.0", 0, nullptr, "tcwf002", "cwf002", 0, 0},
    {{kWf, "WF(+/-) "}, {"Net(-) "}, 9, "diff01", nullptr, 0, nullptr, "tdiff001", "diff001", 0, 0},
    {{}, {"LB WF ", "Lost % ", "(on-std) "}, 9, "LBWF1", "0.00", 0, nullptr, nullptr, "avg001", 0, 0},
    {{kMc, "LB  ", "Mc  "}, {"S2/S3  "}, 10, "GSDM", "#0", 0, "@s2", "tmc001", "mc001", 0, 0},
    {{kMc, "LB  ", "Mc  "}, {"S4  "}, 7, "@0", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
    {{kMc, "LB  ", "Mc  "}, {"Reserved "}, 9, "GSDMTTL", "#0", 0, nullptr, "tmc003", "mc003", 0, 0},
    {{kMc, "LB  ", "Mc  "}, {"Net(-)  "}, 9, "diff02", nullptr, 0, nullptr, "tmc004", "mc004", Maroon, 0},
    {{kDef, kLb}, {"NoT", "change "}, 9, "ulb01", nullptr, 0, nullptr, nullptr, "avg006", 0, 0},
    {{kDef, kLb}, {"CsT", "Change "}, 9, "ULBAC", "0.00", Blue, nullptr, nullptr, "avg007", 0, Blue},
    {{}, {"Def ", "NoT ", "Line ", "Eff % "}, 10, "EFF1", "0.00", 0, "phase001", nullptr, "avg003", 0, 0},
    {{}, {"Curr ", "NoT ", "Line ", "Eff % "}, 9, "EFF2", "0.00", Shade, nullptr, nullptr, "avg004", 0, 0},
    {{}, {"Curr ", "CsT", "Line ", "Eff % "}, 9, "DBXL", "0.00", Blue | BlankZero, nullptr, nullptr, "avg005", 0, Blue},
};

const DetailRule kRules[] = {
    {"ppDBText2", boldWhenUnbalanced}, {"ppDBText20", effColour}, {"diff01", negative},
    {"diff02", machineShortage},       {"ulb01", lbChange},       {"phase001", phase},
};

const TotalLabel kTotals[] = {
    {"tlwf001", Total::Gsdtrs, "#0.0"}, {"tcwf002", Total::Cwfdiff, "#0.0"},
    {"tswf006", Total::Bwfn, "#0.0"},   {"tmwf001", Total::Mwflb, "#0.0"},
    {"tdiff001", Total::Negative, "+#0.0;-#0.0"}, {"tmc001", Total::Gsdm, "#0.0"},
    {"tmc003", Total::Gsdmttl, "#0.0"}, {"tmc004", Total::Shortage, "+#0.0;-#0.0"},
};

// diff001, avg005 and mc004 are average labels in kColumns without an entry here. mc004 is instead
// named at the end of kMember, together with its own format.
const AverageLabel kAverages[] = {
    {"lwf001", "lwf1"}, {"swf006", "swf6"}, {"mwf001", "mwf1"}, {"cwf002", "cwf2"}, {"avg001", "avg1"}, {"avg003", "avg3"},
    {"avg004", "avg4"}, {"avg006", "avg6"}, {"avg007", "avg7"}, {"mc001", "mc1"},   {"mc003", "mc3"},
};

const Member kMember = {"  -  On-standard (test version)", kTtl, true, kColumns, kRules, false, kTotals, &lbday_sql::sql("averagesStd"),
                        kAverages, &lbday_sql::sql("negativeStd"), true, "mc004", "0.00"};

} // namespace lbday::wkf01

const lbday::Member& Tfrmwkf01::member() { return lbday::wkf01::kMember; }

Tfrmwkf01::Tfrmwkf01(QWidget* parent) : TfrmwkfLb(parent, lbday::wkf01::kMember)
{
    // ui can be a local because it only holds pointers; setupUi creates the widgets as children of
    // this form, and they outlive it.
    Ui::Tfrmwkf01 ui;
    ui.setupUi(this); // the caption
    setObjectName(QStringLiteral("frmwkf01"));
}
