/*
 * Runs the report hub window of one notice. setUpFor reads the notice's status and kesto number
 * and from them sets the stage boxes and buttons; the button handlers then take a snapshot of the
 * notice, run stored procedures and either call a print function of kestoreports or start a
 * separate program. Handlers that fill work tables under a run stamp keep it in stamp_ and pass
 * the same value to the procedure and to the code that reads the rows back. BitBtn1Click queues
 * its prints as steps, so that it can check them before the first one runs.
 */
#include "delivery/hub/Tfrmkestoprint.h"
#include "ui_Tfrmkestoprint.h"

#include "delivery/hub/hub_sql.h"
#include "delivery/hub/hubopen.h"
#include "delivery/hub/reportforms.h"
#include "delivery/hub/siblings.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

// Tests false while no hub is open, which OpenKestoReports and KestoReportsPlanStage check before
// they use it.
FormVar<Tfrmkestoprint> frmkestoprint;

using namespace kestoreports;

namespace {

// One deferred part of a preview. BitBtn1Click queues the parts, checks form and manifest over the
// whole queue, then calls run in queue order until one returns false.
struct Step {
    QString form;            // report form the step prints through ("" none)
    bool manifest = false;   // needs the manifest number
    std::function<bool()> run;   // false: the user ended the action
};

// Anything but OK returns false and ends the preview at this step; what was printed before the
// question stays printed.
bool askContinue(const QString& caption)
{
    return MessageBox(QStringLiteral("Continue?"), caption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The customer code of the hub's buttons: 1 vendor booking, 2 dispatch plan, 0 none.
int hubButtonGroup(const QString& kesto)
{
    // The match is case-sensitive and may sit anywhere in the number. These codes are tested
    // first, so a number holding both SA and TM gives 1.
    for (const char* p : {"SA", "HU"})
        if (kesto.contains(QLatin1String(p)))
            return 1;
    for (const char* p : {"TM", "AF", "SL", "MU"})
        if (kesto.contains(QLatin1String(p)))
            return 2;
    return 0;
}

} // namespace

Tfrmkestoprint::Tfrmkestoprint(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmkestoprint)
{
    ui->setupUi(this);
    ROQuery1 = FormKit::dataSet(this, "ROQuery1");
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query5 = FormKit::dataSet(this, "Query5");
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query5);
    // Hidden here, but its enabled state still counts: BitBtn2Click uses it as its gate.
    ui->chk3->setVisible(false);
    ui->ComboBox1->setEditText(QStringLiteral("ALL"));
    // textEdited fires for typing and not for text set by code, so the setEditText call does not
    // come back here. The comparison leaves text alone that is already upper case, since setting
    // it would move the cursor. The combo has to be editable, or lineEdit() is null.
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString up = t.toUpper();
        if (up != t)
            ui->ComboBox1->setEditText(up);
    });
    buildLogInfoReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestoprint::BitBtn1Click},
                         {"BitBtn2", &Tfrmkestoprint::BitBtn2Click},
                         {"BitBtn4", &Tfrmkestoprint::BitBtn4Click},
                         {"BitBtn6", &Tfrmkestoprint::BitBtn6Click},
                         {"BitBtn7", &Tfrmkestoprint::BitBtn7Click},
                         {"BitBtn8", &Tfrmkestoprint::BitBtn8Click},
                         {"BitBtn9", &Tfrmkestoprint::BitBtn9Click},
                         {"BitBtn10", &Tfrmkestoprint::BitBtn10Click}});
    FormKit::wireClose(this, "BitBtn3");
    FormKit::wireClose(this, "BitBtn5");
}

Tfrmkestoprint::~Tfrmkestoprint() { delete ui; }

// The report forms were opened without an owner, so nothing else in the hub would delete them.
// Inspection booking forms are not in that list and stay open.
void Tfrmkestoprint::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    forgetReportForms();
}

void OpenKestoReports(NoticeContext& notice)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmkestoprint, o, [&notice](Tfrmkestoprint& f) { f.setUpFor(notice); });
    // A hub already on screen lists the manifests of the notice now shown.
    if (frmkestoprint)
        frmkestoprint->fillManifests();
}

void Tfrmkestoprint::setUpFor(NoticeContext& notice)
{
    // Binding comes first, because noticeString below and notice() in the handlers read through
    // it.
    bindNotice(notice);
    const QString status = noticeString(QStringLiteral("status"));
    const QString kesto = noticeString(QStringLiteral("kesto"));
    QCheckBox* wo[] = {ui->xh01, ui->xh02, ui->xh03, ui->xh08, ui->xh04, ui->xh05, ui->xh06, ui->xh07};
    QCheckBox* rwo[] = {ui->xh11, ui->xh12, ui->xh13, ui->xh18, ui->xh14, ui->xh15, ui->xh16, ui->xh17};
    for (int i = 0; i < 8; ++i)
        for (QCheckBox* c : {wo[i], rwo[i]}) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    ui->chk3->setEnabled(false);
    // The codes run parallel to wo and rwo, so all three arrays must keep the same order. Status
    // "20" is at index 3 and turns on xh08 and xh18, while "2" at index 2 turns on xh03 and xh13.
    // An unlisted status leaves all the stage boxes off.
    static const char* const codes[] = {"0", "1", "2", "20", "3", "4", "5", "6"};
    for (int i = 0; i < 8; ++i)
        if (status == QLatin1String(codes[i]))
            for (QCheckBox* c : {wo[i], rwo[i]}) {
                c->setEnabled(true);
                c->setChecked(true);
            }
    // Status 0 and 1 are left out, so chk3 stays disabled for them and BitBtn2Click returns at
    // once.
    for (const char* s : {"2", "20", "3", "4", "5", "6"})
        if (status == QLatin1String(s))
            ui->chk3->setEnabled(true);

    const int group = hubButtonGroup(kesto);
    // The caption is more than display: BitBtn2Click and BitBtn4Click compare it with "Dispatch
    // Plan" to choose their path, so a changed wording must be changed there too.
    ui->BitBtn2->setText(group == 1 ? QStringLiteral("Turnkey Vendor Booking") : QStringLiteral("Dispatch Plan"));
    ui->BitBtn2->setEnabled(group == 1);
    // BitBtn3 and BitBtn5 both close the hub. One of them shows at a time: BitBtn3 for group 0,
    // BitBtn5 for the others.
    ui->BitBtn3->setVisible(group == 0);
    ui->BitBtn4->setVisible(group != 0);
    ui->BitBtn5->setVisible(group != 0);
    ui->BitBtn7->setVisible(group == 2);
    ui->BitBtn8->setVisible(group == 2);
    ui->BitBtn9->setEnabled(group != 0);
}

void Tfrmkestoprint::FormShow() { fillManifests(); }

// Runs when the form shows and again from OpenKestoReports. The box is cleared before the notice
// is tested, so without a loaded notice no manifests of an earlier one remain.
void Tfrmkestoprint::fillManifests()
{
    ui->ComboBox1->clear();
    NoticeContext* n = notice();
    if (!n || !n->noticeLoaded())
        return;
    Query2->OpenWith(hub_sql::sql("manifests"), {n->currentNotice().seq});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ui->ComboBox1->addItem(Query2->FieldByName(QStringLiteral("seq1"))->AsString());
        QApplication::processEvents();
    }
    // The query sorts by seq1, so index 0 is the lowest manifest number.
    ui->ComboBox1->setCurrentIndex(ui->ComboBox1->count() > 0 ? 0 : -1);
    // With no manifests the text is emptied as well; manifestNumber refuses an empty text, so the
    // user has to type a number for a manifest report.
    if (ui->ComboBox1->count() == 0)
        ui->ComboBox1->setEditText(QString());
}

// ---------------------------------------------------------------------------
// Preview

void Tfrmkestoprint::BitBtn1Click()
{
    // Throws Abort when there is no notice, before a step is queued.
    const NoticeRow n = currentNotice(notice());
    auto on = [](const QCheckBox* c) { return c->isChecked(); };
    std::vector<Step> steps;
    // Read once, so the steps use the same manifest even if the box changes while a question is
    // open.
    const QString mnf = ui->ComboBox1->currentText();
    // The notice, manifest text and title are copied into the step, but stamp_ is read through
    // this when the step runs. That matters because stamp_ gets its new value only after the queue
    // is built.
    auto r1 = [&](const QString& title) {
        steps.push_back({QString::fromLatin1(kManifestByWo), true, [this, n, mnf, title] {
                             printManifestByWo(n, stamp_, mnf, title);
                             return true;
                         }});
    };
    // afterQuestion is true just when xh07 is ticked along with xh17. Then an empty result is
    // reported, as the user has confirmed and expects a print; otherwise it passes silently. The
    // step returns true either way.
    auto r2 = [&](bool acted, const QString& title, bool afterQuestion = false) {
        steps.push_back({QString::fromLatin1(kManifestByRwo), true, [this, n, mnf, acted, title, afterQuestion] {
                             // Asked "Continue?" and answered: it prints or says why not.
                             if (!printManifestByRwo(n, stamp_, mnf, acted, title, ui->chk2->isChecked()) && afterQuestion)
                                 ShowMessage(QStringLiteral("Manifest %1 of notice %2 has no rows to print.").arg(mnf.trimmed(), n.kesto));
                             return true;
                         }});
    };
    // A question has no form and needs no manifest, so the checks before the run pass over it.
    auto question = [&](const QString& caption) { steps.push_back({QString(), false, [caption] { return askContinue(caption); }}); };

    if (ui->chk3->isChecked()) {
        steps.push_back({QString(), false, [n] {
                             printPreliminaryDispatchPlan(n);
                             return true;
                         }});
    } else if (on(ui->xh07) || on(ui->xh17)) {
        if (on(ui->xh07))
            r1(QStringLiteral("Kesto acted performance - RWO (by Color)"));
        if (on(ui->xh07) && on(ui->xh17))
            question(QStringLiteral("Confirmation"));
        // The title is left empty because printManifestByRwo uses its own fixed title for an acted
        // manifest.
        if (on(ui->xh17))
            r2(true, QString(), on(ui->xh07));
    } else {
        // The order of the list is the priority: the first ticked box wins and the rest are passed
        // over. With xh04 and xh08 both ticked, just the title of xh04 prints. rwoTitles works the
        // same way for the other column.
        const std::pair<QCheckBox*, const char*> woTitles[] = {
            {ui->xh03, "Kesto Manifest Instruction - RWO (by Color)"},
            {ui->xh04, "Kesto Manifest Waiting for Write off inactive SKU - RWO (by Color)"},
            {ui->xh05, "Kesto Manifest Waiting for Swing balance SKU - RWO (by Color)"},
            {ui->xh06, "Kesto Mainfest to Be Acted - RWO (by Color)"},
            {ui->xh08, "Kesto Manifest Confirmation - RWO (by Color)"}};
        const std::pair<QCheckBox*, const char*> rwoTitles[] = {
            {ui->xh13, "Kesto Manifest Instruction - RWO"},
            {ui->xh14, "Kesto Manifest Waiting for Write off inactive SKU - RWO"},
            {ui->xh15, "Kesto Manifest Waiting for Swing balance SKU - RWO"},
            {ui->xh16, "Kesto Manifest to Be Acted - RWO"},
            {ui->xh18, "Kesto Manifest Confirmation - RWO"}};
        bool woAny = false, rwoAny = false;
        for (QCheckBox* c : ui->rg1->findChildren<QCheckBox*>())
            woAny = woAny || c->isChecked();
        for (QCheckBox* c : ui->rg2->findChildren<QCheckBox*>())
            rwoAny = rwoAny || c->isChecked();
        bool done = false;
        for (const auto& [box, title] : woTitles)
            if (!done && box->isChecked()) {
                r1(QString::fromLatin1(title));
                done = true;
            }
        if (!done && (on(ui->xh01) || on(ui->xh02))) {
            // xh01 wins over xh02 when both are ticked and selects the "Plan Application" title;
            // xh02 alone gives the "Active" one.
            const bool apply = on(ui->xh01);
            steps.push_back({QString::fromLatin1(kPlanByWo), false, [this, n, apply] {
                                 printPlanByWo(n, stamp_, apply);
                                 return true;
                             }});
        }
        // Queued between the two columns, so Cancel keeps the WO print and drops the RWO one.
        if (woAny && rwoAny)
            question(QStringLiteral("Confirmatioin"));
        done = false;
        for (const auto& [box, title] : rwoTitles)
            if (!done && box->isChecked()) {
                r2(false, QString::fromLatin1(title));
                done = true;
            }
        if (!done && (on(ui->xh11) || on(ui->xh12))) {
            const bool apply = on(ui->xh11);
            steps.push_back({QString::fromLatin1(kPlanByRwo), false, [this, n, apply] {
                                 printPlanByRwo(n, stamp_, apply);
                                 return true;
                             }});
        }
    }

    // Every form of the path and the manifest number are checked before any
    // procedure runs.
    bool manifest = false;
    // One form that is not built stops the whole preview, including steps whose own form is there.
    for (const Step& s : steps) {
        if (!s.form.isEmpty() && !reportFormBuilt(s.form))
            return;
        manifest = manifest || s.manifest;
    }
    // Called for its check alone: it throws Abort on text that is not a number. A preview of plan
    // steps skips it, so the text "ALL" does no harm there.
    if (manifest)
        manifestNumber(mnf);

    WaitCursor wait;
    // One stamp serves all steps of this preview, and lastStamp() hands it out afterwards.
    stamp_ = QDateTime::currentDateTime();
    ROQuery1->ExecuteWith(hub_sql::sql("cstyle"), {n.seq});
    for (const Step& s : steps)
        if (!s.run())
            return;
}

// New manifest format: only outside the plan and WIP stages.
void Tfrmkestoprint::BitBtn10Click()
{
    if (ui->xh01->isChecked() || ui->xh02->isChecked() || ui->xh11->isChecked() || ui->xh12->isChecked())
        return;
    const NoticeRow n = currentNotice(notice());
    if (!reportFormBuilt(QString::fromLatin1(kTransitFlow)))
        return;
    // Throws on a bad number before stamp_ changes, so a refused press keeps the stamp of the last
    // run.
    const int seq1 = manifestNumber(ui->ComboBox1->currentText());
    WaitCursor wait;
    stamp_ = QDateTime::currentDateTime();
    printTransitFlow(n, stamp_, seq1);
}

// Turnkey vendor booking (or the dispatch plan) from the manifest stages on.
void Tfrmkestoprint::BitBtn2Click()
{
    if (!ui->chk3->isEnabled())
        return;
    const NoticeRow n = currentNotice(notice());
    WaitCursor wait;
    ROQuery1->ExecuteWith(hub_sql::sql("packTotals"), {n.seq});
    if (ui->BitBtn2->text() != QLatin1String("Dispatch Plan")) {
        printVendorBooking(n);
        return;
    }
    stamp_ = QDateTime::currentDateTime();
    // wksum1 takes the stamp first and the notice second. printDispatchPlan selects its rows by
    // the same stamp, so both calls need the value set just above.
    Query1->ExecuteWith(hub_sql::sql("wksum1"), {stamp_, n.seq});
    printDispatchPlan(n, stamp_);
}

void Tfrmkestoprint::BitBtn4Click()
{
    const NoticeRow n = currentNotice(notice());
    ROQuery1->ExecuteWith(hub_sql::sql("packTotals"), {n.seq});
    if (ui->BitBtn2->text() == QLatin1String("Dispatch Plan")) {
        stamp_ = QDateTime::currentDateTime();
        Query1->ExecuteWith(hub_sql::sql("wksum1"), {stamp_, n.seq});
        // Passes the stamp that wksum1 was given. The format puts no blank between day and time
        // and adds a literal 0 after the milliseconds: 09:07:02.045 becomes 09:07:02:0450.
        startSibling("export_excel_d", "dispatch export program",
                     {n.plant, n.kesto, stamp_.toString(QStringLiteral("yyyy-MM-ddhh:mm:ss:zzz0"))});
    } else {
        startSibling("export_excel", "notice export program", {n.plant, n.kesto});
    }
}

void Tfrmkestoprint::BitBtn7Click()
{
    const NoticeRow n = currentNotice(notice());
    {
        // The inner block ends the wait cursor once the procedure is done and before the other
        // program starts.
        WaitCursor wait;
        // The values are a year and a week, not the notice number. A notice without a valid date
        // gives year 0.
        ROQuery1->ExecuteWith(hub_sql::sql("shpChart"), {n.exfty.year(), n.wk});
    }
    startSibling("shipment_chart", "shipment chart program", {n.kesto});
}

void Tfrmkestoprint::BitBtn8Click()
{
    const NoticeRow n = currentNotice(notice());
    {
        WaitCursor wait;
        Query2->OpenWith(hub_sql::sql("projects"), {n.seq});
        // The project numbers are copied out first, so the loop that runs the procedures no longer
        // depends on Query2 while processEvents lets other events in.
        QStringList projects;
        for (Query2->First(); !Query2->Eof(); Query2->Next())
            projects << Query2->FieldByName(QStringLiteral("j_no"))->AsString();
        for (const QString& p : projects) {
            ROQuery1->ExecuteWith(hub_sql::sql("exTable"), {p});
            QApplication::processEvents();
        }
    }
    startSibling("shipment_record", "weekly ex-factory chart program", {n.kesto});
}

void Tfrmkestoprint::BitBtn6Click()
{
    const NoticeRow n = currentNotice(notice());
    printInspectionBooking(n);
}

// ---------------------------------------------------------------------------
// Logistic information

void Tfrmkestoprint::BitBtn9Click()
{
    const NoticeRow n = currentNotice(notice());
    WaitCursor wait;
    stamp_ = QDateTime::currentDateTime();
    // logInfo takes the notice first and the stamp second, the reverse of wksum1.
    Query1->ExecuteWith(hub_sql::sql("logInfo"), {n.seq, stamp_});
    Query5->OpenWith(hub_sql::sql("logInfoRows"), {stamp_});
    // No row, or a first row without a stamp, ends the action with nothing printed and no message.
    if (Query5->IsEmpty() || Query5->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    auto* title = ppReport1->Component<ReportLabel>(QStringLiteral("title002"));
    if (n.kesto.contains(QLatin1String("TM")))
        title->Caption = QStringLiteral("- M&S (Dispatch Plan)");
    else if (n.kesto.contains(QLatin1String("SA")))
        title->Caption = QStringLiteral("- HANS (Vendor Booking)");
    ppReport1->Component<ReportLabel>(QStringLiteral("kesto001"))->Caption = n.kesto;
    ppReport1->Print();
}

// Reads the stage back from the boxes setUpFor enabled. Status 2 enables xh03 and gives 1; 20, 3,
// 4, 5 and 6 enable one of the others and give 2; 0 and 1 give 0. One column is enough, since both
// are enabled together.
int KestoReportsPlanStage()
{
    if (!frmkestoprint)
        return 0;
    const Ui::Tfrmkestoprint& u = *frmkestoprint->ui;
    if (u.xh03->isEnabled())
        return 1;
    for (const QCheckBox* c : {u.xh08, u.xh04, u.xh05, u.xh06, u.xh07})
        if (c->isEnabled())
            return 2;
    return 0;
}
