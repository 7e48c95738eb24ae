/*
 * Describes which key and value columns the board writes in each of its tables, and registers
 * these descriptions together with the board's work tables. Each description function builds its
 * object once, on the first call, and then returns the same one. registerBoardTableWrites passes
 * the functions themselves to the registry under area-prefixed names. Tables that only hold copied
 * or temporary rows get a reason in words instead of a column description.
 */
#include "board/tablewrites.h"

#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

// Values are written as the texts bind them: a null stays null.

const WriteDescription& StyleChartWrite()
{
    // The lambda runs once, when the function is first called; the static object lives until the
    // program ends, so callers may keep the reference. The other descriptions here are built the
    // same way.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_stylechart"));
        // One row per customer style: the style is the whole key, and the columns below are its
        // values.
        w.key(QStringLiteral("cstyle"), WriteType::Text);
        w.column(QStringLiteral("artno"), WriteType::Text)
            .column(QStringLiteral("chartp"), WriteType::Text)
            .column(QStringLiteral("chart1p"), WriteType::Text)
            .column(QStringLiteral("pb_jhdt"), WriteType::Date)
            .column(QStringLiteral("pb_sjdt"), WriteType::Date)
            .column(QStringLiteral("pb_wc"), WriteType::Flag);
        return w;
    }();
    return d;
}

const WriteDescription& ColourChartWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_colchart"));
        // The colour code alone is the key, so a chart picture belongs to a colour whatever the
        // style.
        w.key(QStringLiteral("acol"), WriteType::Text);
        w.column(QStringLiteral("chartp"), WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& PpwsLineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_sop_ppws"));
        // Four text keys and the integer ordline together name one line. Leaving one out would let
        // a write meant for one line match several.
        for (const char* k : {"j_no", "j2_job", "acol", "rwo"})
            w.key(QString::fromLatin1(k), WriteType::Text);
        w.key(QStringLiteral("ordline"), WriteType::Integer);
        w.column(QStringLiteral("iqty"), WriteType::Integer).column(QStringLiteral("rqty"), WriteType::Integer);
        return w;
    }();
    return d;
}

const WriteDescription& CompletedProjectWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_erpcmpsop"));
        // Only a key and no value columns: the presence of the row is itself the mark that the
        // project is complete.
        w.key(QStringLiteral("j_no"), WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& QnConfirmWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_qn_confirm"));
        // A QN is named by its line and its sequence number within it, the pair that the transit
        // statements also join on.
        w.key(QStringLiteral("pline"), WriteType::Text).key(QStringLiteral("seq"), WriteType::Integer);
        w.column(QStringLiteral("qntype"), WriteType::Text);
        // Makes three pairs of columns from the digits: cfm1 with cfmdt1, cfm2 with cfmdt2, cfm3
        // with cfmdt3. A fourth confirmation would need only another digit here, once the table
        // has the columns.
        for (const char* n : {"1", "2", "3"})
            w.column(QStringLiteral("cfm") + QLatin1String(n), WriteType::Text)
                .column(QStringLiteral("cfmdt") + QLatin1String(n), WriteType::Date);
        return w;
    }();
    return d;
}

const WriteDescription& WeekNoteWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("qn_notepad_week"));
        // One note per plant, year and week number. The start and end dates are plain values, so
        // changing them does not make another row.
        w.key(QStringLiteral("fty"), WriteType::Text)
            .key(QStringLiteral("yr"), WriteType::Integer)
            .key(QStringLiteral("wkno"), WriteType::Integer);
        w.column(QStringLiteral("start_date"), WriteType::Date)
            .column(QStringLiteral("end_date"), WriteType::Date)
            .column(QStringLiteral("notepad"), WriteType::Text);
        return w;
    }();
    return d;
}

// Registers everything the board area writes: described tables first, then work tables, then the
// maker's table. The names given to add are made of the area and the subject, as in
// weekplan.weekNote.
void registerBoardTableWrites()
{
    // cellbuttons_sql addStyleChart / addColChart, qnside_sql style* / colourPath.
    WriteRegistry::add(QStringLiteral("qnside.styleChart"), &StyleChartWrite);
    WriteRegistry::add(QStringLiteral("qnside.colourChart"), &ColourChartWrite);
    // intake_sql iqtyPpws / completePpws / clearPpws: the lines come from the
    // PPWS import (sp_updrwo_woc_ppws); the waiting list writes their quantities.
    const QStringList ppwsOthers{"sopno", "customer", "cwo", "rid", "cwono1", "flag6", "cstyle", "artno", "qty", "crdt", "appdt",
                                 "fdt", "fdt01", "exfty", "ddt", "amenddate", "tplant", "flag1", "stat", "pline", "sel"};
    // The list above holds the columns that PpwsLineWrite does not describe. iqty and rqty are
    // described there, so they are appended for the first argument only. When a column moves into
    // the description, take it out of the list.
    WriteRegistry::add(QStringLiteral("intake.ppwsLine"), &PpwsLineWrite, ppwsOthers + QStringList{"iqty", "rqty"},
                       ppwsOthers, false, {{QStringLiteral("sopno"), QStringLiteral("S1")}});
    WriteRegistry::add(QStringLiteral("intake.completedProject"), &CompletedProjectWrite);
    WriteRegistry::add(QStringLiteral("qnside.confirm"), &QnConfirmWrite);
    WriteRegistry::add(QStringLiteral("weekplan.weekNote"), &WeekNoteWrite);

    // Staging: the order import's copies of the RWO database and the ERP,
    // deleted and written again (per project or whole) by each import and
    // read by its procedures; the work rows of one import or one retrieval.
    struct Staging {
        // The two texts are string literals, so the pointers stay valid for the whole run.
        const char* table;
        // The reason is a required part of each entry: it records how the rows come and go, which
        // is why the table needs no write description.
        const char* why;
    };
    static const Staging staging[] = {
        {"tbl_erpsop", "the order import's copy of the RWO database's sales order lines, a project's rows deleted"
                      " and copied again by each import"},
        {"tbl_erpwo", "the order import's copy of the RWO database's work orders, a project's rows deleted and"
                     " copied again by each import"},
        {"tbl_erpcstyle", "the order import's copy of the RWO database's customer styles, a project's rows deleted"
                         " and copied again by each import"},
        {"tbl_erpsopo", "the order import's copy of the RWO database's customer POs, a project's rows deleted and"
                       " copied again by each import"},
        {"tbl_erpetam_bdc_new", "the order import's copy of the RWO database's ZEZO BDC codes, a project's rows"
                               " deleted and copied again by each import"},
        {"tbl_erpcolorname", "the order import's copy of the RWO database's colour names, a project's rows deleted"
                            " and copied again by each import"},
        {"tbl_erppric", "the order import's copy of the RWO database's prices, a project's rows deleted and copied"
                       " again by each import"},
        {"tbl_erpstylecat", "the order import's copy of the ERP's style categories, deleted whole and copied again"
                           " by each import"},
        {"tbl_erphscode", "the order import's copy of the ERP's HS codes, deleted whole and copied again by each"
                         " import"},
        {"tbl_erprwo_tmp", "work rows of one import: the RWO lines read, before sp_updrwo_woc_new makes QN lines"},
        {"tbl_lw00_tmp0", "work rows of one import: the RWO size lines read, before the import makes size lines"},
        {"rwo_detail", "the order-processing system's RWO detail, rebuilt whole by \"Retrieve RWO\""},
        {"tbl_exfty", "the order log's ex-factory dates of one import, deleted whole before each"},
        {"tbl_rwo_sample_new", "the sample lines of the last \"Access Sample Qty\", deleted whole before each"},
        {"tbl_rwo_qty", "the RWO quantities of the last \"Access Sample Qty\", deleted whole before each"},
        {"tempshedule", "the QNs of one sewing-schedule print, copied under its run stamp and read by the print"},
        {"tempshedule_sqn", "the QNs of one split sewing-schedule print, copied under its run stamp and read by the print"},
        {"tblshedule_plc", "the board's dashboard snapshot under its stamp, marked and read by the plan prints"},
    };
    // Each entry of the array is declared here, so a new work table needs just a new entry with
    // its reason.
    for (const Staging& t : staging)
        WriteRegistry::declareWorkTable(QString::fromLatin1(t.table), QString::fromLatin1(t.why));
    // Kept out of the array because it is no work table of the board: its rows are read by other
    // systems, so it is declared as the maker's.
    WriteRegistry::declareMakerTable(QStringLiteral("tbl_proj_fullreleased"),
                                     QStringLiteral("the maker's fully-released dates per project and style, read by the "
                                                    "maker's other systems; the maker's table"));
}
