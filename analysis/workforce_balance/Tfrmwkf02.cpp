/*
 * Describes the narrow opt perf report, whose current workforce and differences are cwfttl and
 * cwfdiff with bwfa added. The detail cells do that addition in the functions below, while the
 * totals select CwfttlBwfa and CwfdiffBwfa, so a change of basis has to be made in both places or
 * the band no longer matches its rows. kMember gathers the tables and statements, and the
 * constructor hands it to TfrmwkfLb before the form's own setup runs.
 */
#include "analysis/workforce_balance/Tfrmwkf02.h"
#include "ui_Tfrmwkf02.h"

#include "analysis/workforce_balance/lbday_sql.h"
#include "platform/format/formatting.h"

FormVar<Tfrmwkf02> frmwkf02;

namespace lbday::wkf02 {

// D3: the bwfa-based cells, "--" for a row without net hours.
void absent(ReportComponent& c, const Row& r)
{
    // Only a null asect gives "--"; an asect of 0 is not null, so that row still prints its bwfa.
    setText(c, r.isNull("asect") ? QStringLiteral("--") : FormatFloat(QStringLiteral("0.0"), r.n("bwfa")));
}

void gross(ReportComponent& c, const Row& r)
{
    // Printed without decimals, unlike bwfa itself: cwfdiff -3 with bwfa 1 gives -2.
    setText(c, r.isNull("asect") ? QStringLiteral("--") : FormatFloat(QStringLiteral("0"), r.n("cwfdiff") + r.n("bwfa")));
}

void negative(ReportComponent& c, const Row& r)
{
    // With cwfdiff -3 and bwfa 1, d is -2 and is printed; with bwfa 3 it is 0 and becomes "--".
    // Only values below 0 are formatted, so the plus section of the format is never used.
    const double d = r.n("cwfdiff") + r.n("bwfa");
    setText(c, !r.isNull("asect") && d < 0 ? FormatFloat(QStringLiteral("+#0;-#0"), d) : QStringLiteral("--"));
}

// D5: the current workforce with bwfa counted in.
void current(ReportComponent& c, const Row& r)
{
    // There is no asect test here, unlike in the three functions above, so a row without net hours
    // still shows its sum.
    setText(c, FormatFloat(QStringLiteral("0.0"), r.n("cwfttl") + r.n("bwfa")));
}

const char* const kTtl = "TTL Sect Hr";
const char* const kWf = "Opt Perf (WF) ";
const char* const kFill = "Fill Abs/Hit BN(NoT) ";
const char* const kMc = "Opt Perf (Mc) ";
const char* const kDef = "aDef eff % ";
const char* const kLb = "by LB \u2193 (opt perf) ";

// Total names that begin with "sum:" carry their field and format in themselves, as in
// sum:MWFA:#0, and have no entry in kTotals. The other total names each need one there.
const Column kColumns[] = {
    {{}, {"Sect Hr", "BN's", "used"}, 8, "BNUSED", "0.0", 0, nullptr, "sum:BNUSED:0.0", nullptr, 0, 0},
    {{kWf, "LB ", "WF "}, {"S2/S3 "}, 10, "GSDTRS", "0.0", 0, "@s2 ", "tlwf001", "lwf001", 0, 0},
    {{kWf, "LB ", "WF "}, {"S4 "}, 7, "@0.0", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
    {{kWf, "LB "}, {"SWF ", "Current "}, 9, "cwfttl01", nullptr, 0, nullptr, "tcwf001", "cwf001", 0, 0},
    {{kWf, "Fill LB Gap "}, {"FWF ", "Locked "}, 8, "@0.0", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
    {{kWf, "Fill LB Gap "}, {"MWF ", "Locked "}, 8, "MWFLB", "0.0", 0, nullptr, "tmwflb001", "mwflb001", 0, 0},
    {{kWf, kFill}, {"Abs "}, 8, "bwfa001", nullptr, 0, nullptr, "tswf003", "swf003", 0, 0},
    {{kWf, kFill}, {"MWF ", "Fill Abs "}, 8, "MWFA", "0.0", 0, nullptr, "sum:MWFA:#0", "mwf002", 0, 0},
    {{kWf, kFill}, {"Hit BN "}, 8, "MWFBN", "0.0", 0, nullptr, "sum:MWFBN:#0", "mwf003", 0, Red},
    {{kWf, "WF(+/-) "}, {"Gr(+/-)  "}, 8, "cwfdiff01", nullptr, 0, nullptr, "tcwf002", "cwf002", 0, 0},
    {{kWf, "WF(+/-) "}, {"Net(-)  "}, 8, "diff01", nullptr, 0, nullptr, "tdiff001", "diff001", 0, 0},
    {{kMc, "LB ", "Mc "}, {"S2/S3 "}, 10, "GSDM", "#0", 0, "@s2 ", "tgsdm001", "gsdm001", 0, 0},
    {{kMc, "LB ", "Mc "}, {"S4 "}, 7, "@0", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
    {{kMc, "LB ", "Mc "}, {"Locked "}, 8, "GSDMTTL", "#0", 0, nullptr, "tgsdmttl001", "gsdmttl001", 0, 0},
    {{kMc, "LB ", "NoT "}, {"Hit BN "}, 8, "GSDMBN", "#0", 0, nullptr, "sum:GSDMBN:#0", "mc002", Maroon, Red},
    {{kMc, "LB ", "NoT "}, {"Net(-) "}, 8, "diff02", nullptr, 0, nullptr, "tdiff002", "diff002", 0, 0},
    {{kDef, kLb}, {"NoT ", "change "}, 9, "ULB", "0.00", 0, nullptr, nullptr, "avg006", 0, 0},
    {{}, {"Def ", "NoT ", "Line ", "Eff % "}, 10, "EFF1", "0.00", 0, "phase001", nullptr, "avg003", 0, 0},
    {{}, {"Curr ", "NoT ", "Line ", "Eff % "}, 9, "EFF2", "0.00", Shade, nullptr, nullptr, "avg004", 0, 0},
};

// ppDBText2 and ppDBText20 are not cells of kColumns. ULB is printed directly with two decimals,
// so the lbChange rule of the on-standard reports is not needed.
const DetailRule kRules[] = {
    {"ppDBText2", boldWhenUnbalanced}, {"ppDBText20", effColour}, {"bwfa001", absent},
    {"cwfdiff01", gross},              {"diff01", negative},      {"diff02", machineShortage},
    {"cwfttl01", current},             {"phase001", phase},
};

const TotalLabel kTotals[] = {
    {"tlwf001", Total::Gsdtrs, "#0.0"},         {"tcwf001", Total::CwfttlBwfa, "#0.0"},
    {"tcwf002", Total::CwfdiffBwfa, "#0.0"},    {"tswf003", Total::Bwfa, "#0.0"},
    {"tdiff001", Total::Negative, "+#0.0;-#0.0"}, {"tdiff002", Total::Shortage, "#0"},
    {"tmwflb001", Total::Mwflb, "#0.0"},        {"tgsdm001", Total::Gsdm, "#0"},
    {"tgsdmttl001", Total::Gsdmttl, "#0"},
};

// The first name is the label, the second the result column, and their numbering can differ:
// gsdmttl001 reads mc3. diff001 and diff002 have no entry; diff002 is passed through kMember with
// the format #0.00.
const AverageLabel kAverages[] = {
    {"lwf001", "lwf1"}, {"swf003", "swf3"}, {"mwflb001", "mwf1"}, {"mwf002", "mwf2"}, {"mwf003", "mwf3"},
    {"cwf001", "cwf1"}, {"cwf002", "cwf2"}, {"avg003", "avg3"},   {"avg004", "avg4"}, {"avg006", "avg6"},
    {"gsdm001", "mc1"}, {"mc002", "mc2"},   {"gsdmttl001", "mc3"},
};

// The flag after kRules is true in both opt perf members and false in both on-standard ones. Keep
// it in step with the Opt statements and the totals that include bwfa.
const Member kMember = {"  -  Opt Perf (test version)", kTtl, false, kColumns, kRules, true, kTotals, &lbday_sql::sql("averagesOpt"),
                        kAverages, &lbday_sql::sql("negativeOpt"), false, "diff002", "#0.00"};

} // namespace lbday::wkf02

const lbday::Member& Tfrmwkf02::member() { return lbday::wkf02::kMember; }

Tfrmwkf02::Tfrmwkf02(QWidget* parent) : TfrmwkfLb(parent, lbday::wkf02::kMember)
{
    Ui::Tfrmwkf02 ui;
    ui.setupUi(this); // the caption
    setObjectName(QStringLiteral("frmwkf02"));
}
