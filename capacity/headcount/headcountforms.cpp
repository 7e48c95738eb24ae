/*
 * Enters the head-count forms and their table writes in the application's two registries. Each
 * form is tied by its class name to the global variable that holds it, with the options for
 * opening it. Each write gets a name and the function that returns its description, so registry
 * and forms share one description per table. Column rules given here, such as w1 and typ1 being
 * left alone by updates, repeat the insertOnly() marks of those descriptions and have to change
 * together with them.
 */
#include "capacity/headcount/Tfrmnewcap_dhlnotepad.h"
#include "capacity/headcount/Tfrmnewcap_extractwf.h"
#include "capacity/headcount/Tfrmnewcap_hdlrules.h"
#include "capacity/headcount/Tfrmnewcap_recruit.h"
#include "capacity/headcount/Tfrmnewcap_spwf.h"
#include "capacity/headcount/Tfrmnewcap_spwf_detail.h"
#include "capacity/headcount/Tfrmnewcap_wf.h"
#include "capacity/headcount/Tfrmnewcap_wf_detail.h"
#include "capacity/headcount/Tfrmnewcap_wf_notepad.h"
#include "capacity/headcount/Tfrmnewcap_wf_specific.h"
#include "capacity/headcount/headcountwrites.h"
#include "capacity/headcount/satellitewrites.h"
#include "platform/data/writeregistry.h"

void registerHeadcountForms()
{
    // Shared by the dialogs and small forms; the main list and the two spwf forms give their own
    // options because they open maximized.
    const OpenOptions plain{FormOwner::None, ShowAs::Show, {}, false};
    RegisterForm(QStringLiteral("Tfrmnewcap_wf"), frmnewcap_wf, {{FormOwner::None, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmnewcap_wf_detail"), frmnewcap_wf_detail, {plain});
    RegisterForm(QStringLiteral("Tfrmnewcap_hdlrules"), frmnewcap_hdlrules, {plain});
    RegisterForm(QStringLiteral("Tfrmnewcap_dhlnotepad"), frmnewcap_dhlnotepad, {plain});
    RegisterForm(QStringLiteral("Tfrmnewcap_wf_notepad"), frmnewcap_wf_notepad, {plain});
    RegisterForm(QStringLiteral("Tfrmnewcap_wf_specific"), frmnewcap_wf_specific, {plain});
    // the satellites the typed openers reach
    RegisterForm(QStringLiteral("Tfrmnewcap_recruit"), frmnewcap_recruit, {plain});
    RegisterForm(QStringLiteral("Tfrmnewcap_extractwf"), frmnewcap_extractwf, {plain});
    RegisterForm(QStringLiteral("Tfrmnewcap_spwf"), frmnewcap_spwf, {{FormOwner::None, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmnewcap_spwf_detail"), frmnewcap_spwf_detail,
                 {{FormOwner::None, ShowAs::Maximized, {}, true}});

    // w1 is captured by the server; a save never changes it
    WriteRegistry::add(QStringLiteral("headcount.record"), &headcountRecordWrite, {}, {QStringLiteral("w1")});
    // Lines are registered for updating only: headcountLineWrite covers just two counts and the
    // remarks, too little to make a whole line.
    WriteRegistry::addUpdating(QStringLiteral("headcount.line"), &headcountLineWrite, {QStringLiteral("*")});
    // Rules may be inserted as well as updated, so this uses add and not addUpdating.
    WriteRegistry::add(QStringLiteral("headcount.rule"), &headcountRuleWrite);
    // The notepad form agrees with this: it saves with SaveMode::UpdateOnly and its grid takes no
    // new rows.
    WriteRegistry::addUpdating(QStringLiteral("headcount.workshopNote"), &headcountNoteWrite, {QStringLiteral("*")});
    WriteRegistry::add(QStringLiteral("headcount.recruit"), &recruitWrite);
    // typ1, the record's mode, is written once with the row
    WriteRegistry::add(QStringLiteral("headcount.plusOnDuty"), &plusOnDutyWrite, {}, {QStringLiteral("typ1")});
    // SpwfImport::run clears the day's rows and fills them again, so the table is declared as a
    // work table, and spwfImportWrite is not registered as a write of its own.
    WriteRegistry::declareWorkTable(QStringLiteral("tbl_cap_spwf01"),
                                    QStringLiteral("the day's RFID records of SL, deleted and read again by each import"));
    // the totals are made by SP_CAP_SPWF; the form enters the section hours
    WriteRegistry::addUpdating(QStringLiteral("headcount.endOptTotal"), &spwfTotalWrite, {QStringLiteral("*")},
                               {{QStringLiteral("grp"), QStringLiteral("T1")}});
}
