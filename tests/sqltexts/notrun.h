/*
 * Holds a constant table that pairs the key of a named text with a sentence explaining why no test
 * reaches it. The header has data only: no function here looks up a key or checks a row, so
 * whatever includes it walks the array and does its own matching. Rows are grouped under module
 * headings, and a heading may stand with no rows, as "app" does. The reasons describe the tests as
 * much as the program, so a change to either side can make a row untrue without any compile error
 * here.
 */
#pragma once
// The named texts no test runs, each with why: the path of the program that
// runs it and what keeps the tests off it. The report of texts no test runs
// prints these apart from the ones nobody explained, and names an entry whose
// text now runs or no longer exists, so that the table stays true.
// Keep it sorted by family and name.

struct NotRunText {
    // Key of the text, with the family before the dot and the name after it: "plc.deleteLineCurve"
    // is deleteLineCurve of family plc. Spelling and case matter, as in "gaiWeekly.qnTicked915",
    // and a mistyped key still compiles because it is only a string. Compare it by content, for
    // instance through a QString or std::string_view; == on two const char* compares addresses and
    // can fail for equal keys. The pointer refers to a string literal, which lives as long as the
    // program, so nobody frees it.
    const char* text;   // family.name
    // Free wording for a person to read, usually in two halves: the action or state that leads to
    // the text, then what the tests do instead. For simfactory.lastWeek that is a simulation
    // spanning two years, then that no test spans two years; a test that did so would make the row
    // stale. Rows saying "no code uses this text" are another kind: they name no path, so a new
    // test alone cannot retire them, only a new use in the program or removal of the text. Quotes
    // inside the sentence need a backslash.
    const char* why;
};

// Being inline, the table is one object shared by all units that include the header, and constexpr
// fixes it at compile time. The bound comes from the rows, so adding or deleting one needs no
// count kept in step, but at least one row must stay, since an array without a bound cannot be
// initialised from empty braces. The compiler accepts duplicate keys and rows out of order. Mind
// the comma between the two strings of a row: without it {"a.b" "why"} joins into the single text
// "a.bwhy" and leaves the reason a null pointer.
inline constexpr NotRunText kNotRunTexts[] = {
    // platform
    {"data.domainExists", "schema installer's step for domains; no schema script creates a domain"},
    {"frmmain.baseCode", "text of the main window's ADOQuery1, which nothing opens"},

    // app

    // masterdata
    {"calendar.effMarksRow", "no code uses this text"},
    {"calendar.effMaxVer", "new efficiency row on an empty grid (no version under the cursor); no test adds to an empty grid"},
    {"cellbuttons.rsnDelete", "Delete of the sT3 reasons pick list, after its confirmation; no test deletes a reason"},
    {"cellbuttons.stgDelete", "Delete of the items-standby stages pick list, after its confirmation; no test deletes a stage"},
    {"ewsgai.effRow", "no code uses this text"},
    {"plc.deleteEffCombination", "Delete on the efficiency grid of the curve combinations form; no test deletes there"},
    {"plc.deleteLineCurve", "Delete of a line's learning curve (after OK/Cancel); no test deletes a curve"},
    {"plc.deletePhaseCombination", "Delete on the phase grid of the curve combinations form; no test deletes there"},
    {"plc.effCombinationMaxSeq", "new row on the efficiency grid of the curve combinations form; no test adds one"},
    {"plc.lineCurvesFJ", "learning curve lines of a FJ line; no test types a FJ line"},
    {"plc.lineCurvesKB", "learning curve lines of a KB line; no test types a KB line"},
    {"plc.lineCurvesOther", "learning curve lines of a line of a plant other than SL, KB, FJ; no test types one"},
    {"plc.lineCurvesSL", "learning curve lines of a SL line; no test types a line into the curve form"},
    {"plc.lineCurvesPrintedFJ", "print of the FJ line curves; no test prints FJ curves"},
    {"plc.lineCurvesPrintedKB", "print of the KB line curves; no test prints KB curves"},
    {"plc.lineCurvesPrintedOther", "print of the curves of a plant other than SL, KB, FJ; no test prints one"},
    {"plc.lineCurvesPrintedSL", "print of the SL line curves from the curve form; no test prints them"},
    {"pools.deleteMemberSkill", "Delete on the member skills form of a labour pool (after OK/Cancel); no test deletes a skill"},
    {"pools.deletePool", "Delete of a labour pool unit (after OK/Cancel); no test deletes a unit"},
    {"pools.emptyPool", "New of the labour pool form while its list is not open; no test presses New then"},
    {"pools.mobileSkillMaxSeq", "new row of a pool member's skills; no test adds a skill"},
    {"pools.operationLogMaxSeq", "new row of the operation log (the transfer log is the one tested)"},
    {"sah.styleRow", "no code uses this text"},
    {"simfactory.deleteSimLines", "remove the simulated lines (after OK/Cancel); no test removes them"},
    {"simfactory.lastWeek", "week count of a simulation spanning two years; no test spans two years"},

    // board
    {"intake.amendedCwo", "import of the CWO projects amended in the last two days; no test runs that import"},
    {"intake.amendedRwoII", "import of the RWO II projects amended in the last two days; no test runs that import"},
    {"intake.countsPpws", "Create QN print of a PPW workshop; no test prints it for PPW"},
    {"intake.suffixesPpws", "Create QN print of a PPW workshop; no test prints it for PPW"},
    {"orderforms.jobnoByDate", "order fetch by sales-order date with no order number; no test fetches by date alone"},
    {"orderforms.jobnoProject", "refetch of a project with no sales order number; the tests refetch by sales order"},
    {"prints.markPlc", "plan print of the rearrange, transfer and SKU-exchange dashboards; no test prints from those"},
    {"prints.orderExport", "export of the last orders through a save dialog no test drives"},
    {"prints.plcRowsByLine", "plan print of the SKU-exchange dashboard; no test prints from it"},
    {"prints.seasonEff", "schedule print of shipped rows with a season and customer but no project; no test has one"},
    {"prints.simws", "schedule print with \"to be arranged\" ticked; no test ticks it"},
    {"progress.runCn", "production progress run for factory CN; no test picks CN"},
    {"qnops.openSizes", "second open-sizes check of completing a QN, asked only when the SP sizes are open; no test has open SP sizes"},
    {"qnrow.phaseEffSim", "phase efficiency of a simulated line (S.T) when a QN row's flag changes; no test uses a simulated line"},
    {"qnside.startRows", "no code uses this text"},
    {"transitsum.lwoPeriod", "WIP print with the period date filled; no test fills it"},
    {"weekplan.fill", "weekly sewing print with neither a plant nor workshop SC; the tests give a plant or SC"},
    {"worksheet.impactCodes", "drop-down of the impact codes box of the worksheet; no test opens it"},
    {"worksheet.lbProcesses", "drop-down of the LB process box of the worksheet; no test opens it"},
    {"worksheet.productCodes", "drop-down of the product codes box of the worksheet; no test opens it"},
    {"worksheet.workshopList", "drop-down of the workshop box of the worksheet; no test opens it"},

    // transit
    {"notes.ledgerAQ", "inspection notes ledger of type AQ; no test picks AQ"},
    {"notes.ledgerPF", "inspection notes ledger of type PF; no test picks PF"},

    // delivery
    {"airfreight.updateReason", "save of an edited air-freight reason (an insert when the update finds no row); no test edits one"},
    {"cartons.deleteType", "Delete of a carton type (after OK/Cancel); no test deletes one"},
    {"cartons.packTotals", "carton totals written back from the carton measurement form; no test posts measurements there"},
    {"checklists.saveMarks", "no code uses this text (the notice's notepads are saved through the notice header write)"},
    {"kestodashboard.detailFillMinus", "notice dashboard detail with the minus box ticked; no test ticks it"},
    {"kestodashboard.marks", "marks of a dashboard line read outside a print run, or missing from the print's own read; no test reads one so"},
    {"kestodashboard.status", "stage of a dashboard line read outside a print run, or missing from the print's own read; no test reads one so"},
    {"kestohub.exTable", "hub's project exchange tables (BitBtn8); no test presses it"},
    {"kestohub.packLines", "hub's preliminary dispatch plan print; no test prints it"},
    {"kestohub.packTotals", "hub's vendor booking / dispatch plan prints; no test presses them"},
    {"kestohub.projects", "hub's project exchange tables (BitBtn8); no test presses it"},
    {"kestohub.shpChart", "hub's shipment chart, which starts another program; no test presses it"},
    {"kestotools.refreshLines", "notice tool Refresh Kesto (Alt+F8); no test runs it"},
    {"kestotools.rwoExport", "notice tool Print RWO, an export through a save dialog no test drives"},
    {"kestotools.weightManifest", "notice tool update weights; no test runs it"},
    {"kestotools.weightNotice", "notice tool update weights; no test runs it"},
    {"kestotools.weights", "notice tool update weights; no test runs it"},
    {"rwotrans.manifests", "manifest drop-down of the RWO transfer form; no test opens it"},
    {"rwotrans.notices", "notice drop-down of the RWO transfer form; no test opens it"},
    {"voyage.refreshLine", "manifest form's Refresh menu item; no test runs it"},
    {"voyage.saveSize", "save of an edited size row on the manifest form; no test edits a size row there"},
    {"writeoff.status", "write-off form reading its notice's status when the notice form shows another notice or none"},
    {"pastperf.airSummaryM", "air summary of the past-performance hub by month; the tests run it by week"},
    {"pastperf.eqtyN", "overall grading report customer by customer; the tests print it for all customers"},
    {"pastperf.logCostOfProductSea", "sea freight cost lines of the logistic info cost report; no test prints sea costs"},
    {"pastperf.logInfoRowsOfPacking", "logistic info with one packing method chosen; the tests choose ALL"},
    {"pastperf.logSumByBrandCategory", "logistic info summary by brand and category; the tests tick 'no brand'"},
    {"pastperf.logSumByBrandProduct", "logistic info summary by brand and product; the tests tick 'no brand'"},
    {"pastperf.logisticCostRegion", "logistic cost report of a plant group (SL+GG and the like); the tests print it for one plant"},
    {"pastperf.logisticCostRegion1", "logistic cost report of the GG+RX group; the tests print it for one plant"},
    {"pastperf.releasedWriteoff", "released write-off line of a past-performance print when the hub's first and last ex-factory dates are both found"},
    {"pastperf.soDateOfStyle", "air summary row whose colour has no sales-order date (falls back to the style's)"},

    // shipping
    {"customs.declarations", "sample export enquiry form, opened from the sample export; no test opens it"},
    {"customs.sampleNumbers", "sample number drop-down of the shipping advice's second page; no test opens it"},
    {"invoice.printZezoAsst", "Zezo invoice layout printed with assortments; no test prints Zezo by assortment"},
    {"shpadvice.headerWeek", "week look-up buttons of the shipping advice header; no test presses them"},

    // ie
    {"gsdtmu.saveSizeRatios", "save of an edited size ratio row of the GSD TMU form; no test edits one"},
    {"gsdtmu.saveStyleRatios", "save of an edited style ratio row of the GSD TMU form; no test edits one"},
    {"mcpool.typeMaxSeq", "new row of the machine types form; no test adds a type through the form"},

    // achievement
    {"gai.genStyleImgCust", "WIP styles image of one customer; no test runs it"},
    {"gai.nextUnconfirmedOpen", "next unconfirmed day with the 'open' option; the tests take the other option"},
    {"gaiWeekly.qnTicked915", "the action log's page \"915 GAI\" chosen while its cause list is closed: the page shows only in the 915 mode, whose opener opens the list first"},
    {"ledger.signWorkshopRemarks", "confirmation when the day's workshop remarks exist unsigned; the tests start with none"},
    {"ledgerDialogs.sewCaptions", "Chinese captions of the sewn dialog, for sessions with Chinese reports; no test turns them on"},

    // capacity
    {"classic.enqLineUpdate", "enquiry line written by its key only when the provider's apply of an edited line reports an error other than a conflict; the tests' applies succeed"},
    {"classic.enqLookup", "enquiry header looked up by its key only when the provider's apply reports an error other than a conflict; the tests' applies succeed"},
    {"classic.enqUpdate", "enquiry header written by its key only when the provider's apply reports an error other than a conflict; the tests' applies succeed"},
    {"classic.plantCapUpdate", "factory capacity row written by its key only when the provider's apply of an edited row reports an error other than a conflict; the tests' applies succeed"},
    {"classic.reqUpdate", "requisition row written by its key only when the provider's apply of an edited row reports an error other than a conflict; the tests' applies succeed"},
    {"ftyload.saveLoading", "factory-loading row written by its key only when the provider's apply reports an error; the tests' applies succeed"},
    {"ftyload.saveSoDates", "SO dates written by their key only when the provider's apply reports an error; the tests' applies succeed"},
    {"simulation.optionListNot2", "option list of the simulation captioned \"Factory Capacity - Balancing\"; no opener gives it that caption"},
    {"simulation.refreshAllNot2", "refresh of the simulation captioned \"Factory Capacity - Balancing\"; no opener gives it that caption"},
    {"simulation.refreshOptionNot2", "refresh of the simulation captioned \"Factory Capacity - Balancing\"; no opener gives it that caption"},
};
