/*
 * Defines one work force and machine dashboard by data: a table of columns, the SQL texts for its
 * figures and a date range, all handed to the base class WfDashboardForm. The constructor adds the
 * designed widgets, has the base build the dashboard from the line query and connects the buttons.
 * A change to a column or total is therefore made in kColumns and not in the form's code.
 */
#include "analysis/workforce_balance/Tfrmfwf1.h"
#include "ui_Tfrmfwf1.h"

#include "analysis/workforce_balance/fwf_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmfwf1> frmfwf1;

namespace fwf::wf {

// Two formats parted by a semicolon, the first for positive and the second for negative values, so
// that a surplus shows its sign: 2.5 becomes "+2.5" and -2.5 becomes "-2.5". The two columns using
// it are tswf002 and tmc004; tcwf002 is a difference as well but has the plain "#0.0".
const char* const kSign = "+#0.0;-#0.0";

// Spread evenly over the heading box; the totals of columns 5 to 12 and 24 to 26 set by the footers.
const Column kColumns[] = {
    {0, 0, {"TTL Sect Hr"}, {"Default ", "(Gr) "}, "SECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {0, 0, {}, {"Curr ", "(Gr) "}, "MSECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {0, 0, {}, {"Curr ", "(Net) "}, "ASECT", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {0, 0, {}, {"CsT", "(Used) "}, "CSECT", "0.00", Total::None, nullptr, Blue, 0, nullptr},
    {0, 0, {"WF "}, {"GSD ", "(on-std)"}, "tlwf001", "#0.0", Total::Gsdtrs, "lwf001", 0, 0, nullptr},
    {0, 0, {"Curr WF "}, {"TTL ", "(excl ", "BN) "}, "tcwf001", "#0.0", Total::Cwfttl, "cwf001", 0, 0, nullptr},
    {0, 0, {}, {"Diff  ", "(+/-)  "}, "tcwf002", "#0.0", Total::Cwfdiff, "cwf002", 0, 0, nullptr},
    {0, 0, {"SWF"}, {"TTL "}, "tswf001", "#0.0", Total::Bwf, "swf001", 0, 0, nullptr},
    {0, 0, {}, {"Over /  ", "Short", "(+/-)  "}, "tswf002", kSign, Total::Bwfs, "swf002", 0, 0, nullptr},
    {0, 0, {}, {"Curr  ", "TTL "}, "tswf006", "#0.0", Total::Bwfn, "swf006", 0, 0, nullptr},
    {0, 0, {}, {"Abs "}, "tswf003", "#0.0", Total::Bwfa, "swf003", 0, 0, nullptr},
    {0, 0, {}, {"Avail ", "(excl ", "BN) "}, "tswf004", "#0.0", Total::Bwfttl, "swf004", 0, 0, nullptr},
    {0, 0, {}, {"CsT- ", "Abs  "}, "BWFAC", "#0", Total::None, "swf007", Blue, Blue, nullptr},
    {0, 0, {}, {"CsT- ", "Avail", "(excl ", "BN) "}, "BWFA1", "#0", Total::None, "swf005", Blue, Blue, nullptr},
    {0, 0, {"MWF"}, {"TTL ", "(excl ", "BN) "}, "MWFTTL", "#0", Total::None, "mwf004", 0, 0, nullptr},
    {0, 0, {}, {"Fill ", "LB "}, "MWFLB", "#0", Total::None, "mwf001", 0, 0, nullptr},
    {0, 0, {}, {"Fill ", "Short"}, "MWFS", "#0", Total::None, "mwf005", 0, 0, nullptr},
    {0, 0, {}, {"Fill ", "Abs "}, "MWFA", "#0", Total::None, "mwf002", 0, 0, nullptr},
    {0, 0, {}, {"Fill ", "Abs ", "(CsT)"}, "MWFAC", "#0", Total::None, "mwf006", Blue, Blue, nullptr},
    {0, 0, {}, {"BN's", "used", "sect", "hr"}, "BNUSED", "0.0", Total::None, nullptr, 0, 0, nullptr},
    {0, 0, {}, {"Curr ", "BN "}, "MWFBN", "#0", Total::None, "mwf003", Red, Red, nullptr},
    {0, 0, {"LB ", "WF ", "Lost ", " % "}, {}, nullptr, nullptr, Total::None, "avg001", 0, 0, nullptr},
    {0, 0, {"LB ", "WF ", "Lost ", " % ", "(BN) "}, {}, nullptr, nullptr, Total::None, "avg002", 0, Red, nullptr},
    {0, 0, {"M/C "}, {"GSD ", "(on- ", "std) "}, "tmc001", "#0.0", Total::G, "mc001", 0, 0, nullptr},
    {0, 0, {}, {"Curr  ", "TTL  ", "(excl ", "BN) "}, "tmc003", "#0.0", Total::T, "mc003", 0, 0, nullptr},
    {0, 0, {}, {"Diff  ", "(+/-) "}, "tmc004", kSign, Total::TminusG, "mc004", 0, 0, nullptr},
    {0, 0, {}, {"Curr ", "BN "}, "GSDMBN", "#0", Total::None, "mc002", Red, Red, nullptr},
    {0, 0, {"Projected eff % ", "based on LB "}, {"change "}, nullptr, nullptr, Total::None, "avg006", 0, 0, nullptr},
    {0, 0, {}, {"change ", "(CsT)"}, nullptr, nullptr, Total::None, "avg007", 0, Blue, nullptr},
    {0, 0, {"Def ", "Line ", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg003", 0, 0, nullptr},
    {0, 0, {"Curr ", "Line ", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg004", 0, 0, nullptr},
    {0, 0, {"CsT", "Eff % "}, {}, nullptr, nullptr, Total::None, "avg005", 0, Blue, nullptr},
};

// Each line once in the totals, as the factory summaries count them.
const Member kMember = {kColumns, &fwf_sql::sql("averagesWf"), nullptr, &fwf_sql::sql("idleMachines"), false, false};

// Lives at namespace level and so outlasts any single form. Both dates are null until something
// sets them.
std::pair<QDate, QDate> range;   // the unit's From and To

} // namespace fwf::wf

// Returns the same description the constructor passes to the base class, so a caller sees the very
// columns and SQL texts the form is built from.
const fwf::Member& Tfrmfwf1::member() { return fwf::wf::kMember; }

Tfrmfwf1::Tfrmfwf1(QWidget* parent) : WfDashboardForm(parent, fwf::wf::kMember, fwf::wf::range)
{
    // A local is enough here: setupUi makes the widgets children of the form, which owns them
    // after this object is gone. Later code has to find them by name.
    Ui::Tfrmfwf1 ui;
    ui.setupUi(this);
    // Set after setupUi, so this name holds whatever name the form design brings along.
    setObjectName(QStringLiteral("frmfwf1"));
    // Called once the designed widgets exist; the query named here supplies the rows, while the
    // averages and idle machines come from the texts in kMember.
    build("Talvex ---- Workshop Work Force/Machine Dashboard", fwf_sql::sql("rowsByLine"), true);
    // Buttons are looked up by their object names, so renaming one in the form design means
    // changing the string here.
    FormKit::wire(this, {{"BitBtn1", &Tfrmfwf1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}
