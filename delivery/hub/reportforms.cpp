/*
 * Fills and prints the report forms of the hub. A print function runs the procedures for its
 * report, gets the form through reportForm, opens the form's datasets by name, sets labels and
 * prints. Forms are reused between prints, so labels and visibility that depend on the case have
 * to be set again each time. The forms got through reportForm are remembered in opened() until
 * forgetReportForms deletes them. currentNotice supplies the NoticeRow these functions work from;
 * like manifestNumber, it throws Abort when the action cannot go on.
 */
#include "delivery/hub/reportforms.h"

#include "delivery/hub/hub_sql.h"
#include "app/delivery/noticecontext.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QHash>
#include <QTabWidget>
#include <QPointer>
#include <QRegularExpression>

namespace kestoreports {

namespace {

QString hubFieldText(ClientDataSet* q, const char* name) { return q->FieldByName(QLatin1String(name))->AsString(); }

// The booking forms of printInspectionBooking are not in the table and share the fallback caption.
// A new report of another kind needs its own entry.
QString reportCaption(const QString& id)
{
    static const QHash<QString, QString> captions = {
        {kPlanByWo, "Kesto Plan & WIP Report by WO with SKU"},
        {kPlanByRwo, "Kesto Plan & WIP Report by RWO with SKU"},
        {kManifestByWo, "Kesto Manifest - RWO (by Color)"},
        {kManifestByRwo, "Kesto Manifest acted performance by RWO"},
        {kTransitFlow, "Kesto Manifest Transit Flow Details"},
        {kVendorBooking, "VIZ vendor booking"},
        {kDispatchPlan, "Dispatch Plan"},
    };
    return captions.value(id, QStringLiteral("QC Inspection Booking"));
}

// The report forms opened by this hub, closed with it.
QList<QPointer<TForm>>& opened()
{
    // A QPointer turns null when its form is deleted elsewhere, so the list never holds a dangling
    // pointer.
    static QList<QPointer<TForm>> forms;
    return forms;
}

// The report-only form of that class: made without an owner on first use, never shown.
TForm& reportForm(const QString& id, const NoticeRow& n)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    // No form ends the whole action through Abort, so callers can use the returned reference
    // without a test.
    TForm* f = FormRegistry::open(id, o);
    if (!f)
        throw ClientDataSet::Abort{};
    // A form that is opened again is already listed and must not be added twice.
    if (!opened().contains(f))
        opened().append(f);
    // Bound on each call, so a reused form follows the notice of this print and not that of the
    // last one.
    if (n.context)
        BindToNotice(*f, *n.context);
    return *f;
}

ClientDataSet* dataSet(TForm& f, const char* name)
{
    // A missing dataset is an error, because the report would have no rows to print from; missing
    // labels are passed over by setLabel.
    auto* ds = f.findChild<ClientDataSet*>(QLatin1String(name));
    if (!ds)
        throw DataError(QStringLiteral("%1 has no dataset %2").arg(f.metaObject()->className(), QLatin1String(name)));
    return ds;
}

void setLabel(TForm& f, const char* name, const QString& text)
{
    // A form without the label is left as it is, which lets noticeLabels serve forms with
    // different sets of labels. A misspelt name therefore goes unnoticed.
    if (auto* l = f.findChild<ReportLabel*>(QLatin1String(name)))
        l->Caption = text;
}

void setShown(TForm& f, const char* name, bool on)
{
    // Components are tried first and bands second, so one call can hide either a label or a whole
    // band such as ppSummaryBand1.
    if (auto* c = f.findChild<ReportComponent*>(QLatin1String(name)))
        c->Visible = on;
    else if (auto* b = f.findChild<ReportBand*>(QLatin1String(name)))
        b->Visible = on;
}

void print(TForm& f)
{
    if (auto* r = f.findChild<Report*>(QStringLiteral("ppReport1")))
        r->Print();
}

bool noRows(ClientDataSet* q, const char* stampField = "tm")
{
    // A first row whose stamp is null counts as no rows. The field is read only when there is a
    // row, and a null stampField limits the test to emptiness.
    return q->IsEmpty() || (stampField && q->FieldByName(QLatin1String(stampField))->IsNull());
}

// A notice without a week prints no week (never "Week 0").
QString weekText(int wk) { return wk > 0 ? QString::number(wk) : QString(); }

void noticeLabels(TForm& f, const NoticeRow& n)
{
    const QString d = n.exfty.isValid() ? n.exfty.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    setLabel(f, "exfty001", d);
    setLabel(f, "exfty002", d);
    setLabel(f, "week01", weekText(n.wk));
    setLabel(f, "fty001", n.plant);
}

// " - " and the manifest's remark.
QString manifestSuffix(int seq, int seq1)
{
    // The statement names its parameters x2 and x3.
    ClientDataSet q;
    // The empty first value takes the place of x1, so that seq and seq1 land on x2 and x3.
    q.OpenWith(hub_sql::sql("manifestMemo"), {QVariant(), seq, seq1});
    // Without a matching row the suffix is still " - ", with nothing after it.
    return QStringLiteral(" - ") + (q.IsEmpty() ? QString() : hubFieldText(&q, "memo1"));
}

void exec(const SqlText& t, const QVariantList& values)
{
    // A dataset of its own for the call, so the datasets of the report forms are not touched.
    ClientDataSet p;
    p.ExecuteWith(t, values);
}

} // namespace

NoticeRow currentNotice(NoticeContext* notice)
{
    // Each hub action goes through here first, so a missing notice, or one without a seq field,
    // stops it before a procedure runs.
    if (!notice || !notice->noticeField(QStringLiteral("seq")))
        throw ClientDataSet::Abort{};
    auto f = [notice](const char* name) { return notice->noticeField(QString::fromLatin1(name)); };
    NoticeRow n;
    n.seq = f("seq")->AsInteger();
    n.kesto = f("kesto")->AsString();
    n.plant = f("tplant")->AsString();
    n.status = f("status")->AsString();
    n.exfty = f("exfty")->AsDate();
    n.actdt = f("actdt")->AsDate();
    n.acttm = f("acttm")->AsDateTime().time();
    n.wk = f("wk")->AsInteger();
    n.plantBox = notice->plantChoice();
    // A plain pointer that is not owned; reportForm uses it to bind the form to the notice.
    n.context = notice;
    return n;
}

bool reportFormBuilt(const QString& id) { return FormRegistry::built(id, reportCaption(id)); }

int manifestNumber(const QString& text)
{
    // Nine digits at most, so toInt cannot overflow: 999999999 fits an int, while ten digits might
    // not. Blanks around the number and a minus sign pass; an empty text or "ALL" does not.
    static const QRegularExpression whole(QStringLiteral("^\\s*-?\\d{1,9}\\s*$"));
    if (!whole.match(text).hasMatch()) {
        ShowMessage(QStringLiteral("Manifest # must be a whole number."));
        throw ClientDataSet::Abort{};
    }
    return text.trimmed().toInt();
}

void printPlanByWo(const NoticeRow& n, const QDateTime& tm, bool apply)
{
    // Both procedures run under tm before a dataset opens, because the two selects below look for
    // rows of that stamp.
    exec(hub_sql::sql("summaryTmp"), {tm, n.seq});
    exec(hub_sql::sql("wsummary"), {tm, n.seq});
    TForm& f = reportForm(QString::fromLatin1(kPlanByWo), n);
    dataSet(f, "Query4")->OpenWith(hub_sql::sql("woSums"), {n.seq, tm});
    // Its parameters are x0 (the stamp) and x1 (the notice).
    ClientDataSet* q1 = dataSet(f, "Query1");
    // The dataset has to be closed before its statement changes, and the parameters of the last
    // print are cleared because the form is reused.
    q1->Close();
    q1->params().Clear();
    q1->params().CreateParam(FieldType::DateTime, QStringLiteral("x0")).setAsDateTime(tm);
    q1->params().CreateParam(FieldType::Integer, QStringLiteral("x1")).setValue(n.seq);
    q1->CommandText = hub_sql::sql("woRows");
    q1->Open();
    // The detail rows alone decide: without them nothing prints, whatever Query4 holds.
    if (q1->IsEmpty())
        return;
    setLabel(f, "title001", apply ? QStringLiteral("Kesto Plan Application by WO (Appoint Clr)")
                                  : QStringLiteral("Kesto Active by WO (Appoint Clr)"));
    setLabel(f, "kesto001", n.kesto);
    noticeLabels(f, n);
    print(f);
}

void printPlanByRwo(const NoticeRow& n, const QDateTime& tm, bool apply)
{
    exec(hub_sql::sql("generateTmp"), {n.seq});
    exec(hub_sql::sql("rsummary"), {tm, n.seq});
    TForm& f = reportForm(QString::fromLatin1(kPlanByRwo), n);
    dataSet(f, "Query4")->OpenWith(hub_sql::sql("rwoSums"), {n.seq, tm});
    ClientDataSet* q1 = dataSet(f, "Query1");
    // Selected by notice alone, while the sums in Query4 also need the stamp tm. generateTmp
    // likewise gets just the notice.
    q1->OpenWith(hub_sql::sql("rwoRows"), {n.seq});
    if (q1->IsEmpty())
        return;
    setLabel(f, "title001", apply ? QStringLiteral("Kesto Plan Application by RWO") : QStringLiteral("Kesto Active by RWO"));
    setLabel(f, "kesto001", n.kesto);
    noticeLabels(f, n);
    print(f);
}

void printManifestByWo(const NoticeRow& n, const QDateTime& tm, const QString& manifest, const QString& title)
{
    // Throws on a bad number before the procedure runs, so the function holds up for callers that
    // have not checked the text.
    const int seq1 = manifestNumber(manifest);
    const QString suffix = manifestSuffix(n.seq, seq1);
    exec(hub_sql::sql("voyageTmp"), {tm, n.seq, seq1});
    TForm& f = reportForm(QString::fromLatin1(kManifestByWo), n);
    ClientDataSet* q5 = dataSet(f, "Query5");
    q5->OpenWith(hub_sql::sql("voyageTmpRows"), {tm});
    if (noRows(q5))
        return;
    noticeLabels(f, n);
    setLabel(f, "title001", title);
    setLabel(f, "title002", suffix);
    // The plant choice has to be exactly "CL". Labels and visibility are set in both cases, since
    // a form last printed for one choice may now print for the other.
    const bool cl = n.plantBox == QLatin1String("CL");
    setLabel(f, "ppLabel131", cl ? QStringLiteral("CL") : QStringLiteral("SL"));
    setLabel(f, "ppLabel152", cl ? QStringLiteral("  CL ") : QStringLiteral("SL+GG"));
    for (const char* c : {"ppLabel153", "ppLabel70", "ppLabel145", "ppLabel112", "ppLabel146", "ppDBText23", "ppDBText26",
                          "ppDBText27", "ppDBCalc7", "ppDBCalc10", "ppDBCalc11"})
        setShown(f, c, !cl);
    print(f);
}

// Returns false just when the detail dataset is empty, and BitBtn1Click may report that. A bad
// manifest number or a missing form throws instead.
bool printManifestByRwo(const NoticeRow& n, const QDateTime& tm, const QString& manifest, bool acted,
                        const QString& title, bool rwoDependent)
{
    const int seq1 = manifestNumber(manifest);
    const QString suffix = manifestSuffix(n.seq, seq1);
    // All three procedures come before the datasets open. Each takes different values, and
    // rsummary2 alone gets the stamp, which actedSums then selects by.
    exec(hub_sql::sql("updVoyage"), {n.seq});
    exec(hub_sql::sql("rsummary2"), {tm, n.seq, seq1});
    exec(hub_sql::sql("updPack"), {n.seq, seq1});
    TForm& f = reportForm(QString::fromLatin1(kManifestByRwo), n);
    dataSet(f, "Query4")->OpenWith(hub_sql::sql("actedSums"), {n.seq, tm, seq1});
    dataSet(f, "Query5")->OpenWith(hub_sql::sql("actedPack"), {n.seq, seq1});
    ClientDataSet* q1 = dataSet(f, "Query1");
    q1->OpenWith(hub_sql::sql("actedRows"), {n.seq, seq1});
    if (q1->IsEmpty())
        return false;
    // The text is trimmed, so notice TM123 with manifest " 2 " prints TM123-2.
    setLabel(f, "kesto001", n.kesto + QStringLiteral("-") + manifest.trimmed());
    setLabel(f, "week01", weekText(n.wk));
    setLabel(f, "fty001", n.plant);
    setLabel(f, "cpo001", QStringLiteral("(By PO)"));
    setLabel(f, "title002", suffix);
    setShown(f, "ppSummaryBand1", rwoDependent);
    // A reused form keeps the title of its last print: the acted title is set too.
    setLabel(f, "title001", acted ? QStringLiteral("Kesto Manifest acted performance by RWO ") : title);
    // For other titles acted001 keeps its old text, but the loop below hides it.
    if (acted)
        setLabel(f, "acted001", QStringLiteral("Acted On: ") + n.actdt.toString(QStringLiteral("yy-MM-dd"))
                                    + QStringLiteral(" / ") + n.acttm.toString(QStringLiteral("hh:mm")));
    for (const char* c : {"acted001", "grade002", "ppGroupFooterBand18"})
        setShown(f, c, acted);
    print(f);
    return true;
}

void printTransitFlow(const NoticeRow& n, const QDateTime& tm, int seq1)
{
    // Here the stamp comes last, while voyageTmp takes it first.
    exec(hub_sql::sql("transitFlow"), {n.seq, seq1, tm});
    TForm& f = reportForm(QString::fromLatin1(kTransitFlow), n);
    dataSet(f, "Query4")->OpenWith(hub_sql::sql("transitSums"), {tm});
    dataSet(f, "Query5")->OpenWith(hub_sql::sql("transitQns"), {tm});
    ClientDataSet* q1 = dataSet(f, "Query1");
    q1->OpenWith(hub_sql::sql("transitRows"), {tm});
    if (!noRows(q1))
        print(f);
}

void printVendorBooking(const NoticeRow& n)
{
    // BitBtn2Click does not test the form beforehand, so the test is made here.
    if (!reportFormBuilt(QString::fromLatin1(kVendorBooking)))
        return;
    TForm& f = reportForm(QString::fromLatin1(kVendorBooking), n);
    ClientDataSet* q5 = dataSet(f, "Query5");
    q5->OpenWith(hub_sql::sql("vendorRows"), {n.seq});
    if (q5->IsEmpty())
        return;
    setLabel(f, "kesto001", QStringLiteral("Kesto #  ") + n.kesto);
    print(f);
}

// The customer contact suffix of the plan's summary title (a site setting).
QString contactSuffix(const QString& kesto)
{
    const bool tm = kesto.contains(QLatin1String("TM"));
    return SiteSettings::instance().text(tm ? QStringLiteral("kesto/dispatch_suffix2") : QStringLiteral("kesto/dispatch_suffix1"),
                                         tm ? QStringLiteral(" - (Marlow Stores Logistics)")
                                            : QStringLiteral(" - (Customer Logistics)"));
}

void printDispatchPlan(const NoticeRow& n, const QDateTime& tm)
{
    if (!reportFormBuilt(QString::fromLatin1(kDispatchPlan)))
        return;
    ClientDataSet d;
    // The two dates are the earliest and latest exfty over the notice's manifests, unlike
    // noticeLabels, which prints the notice's own date twice. An invalid date prints as blank.
    d.OpenWith(hub_sql::sql("manifestDates"), {n.seq});
    auto date = [&d](const char* f) {
        const QDate v = d.FieldByName(QLatin1String(f))->AsDate();
        return v.isValid() ? v.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    };
    TForm& f = reportForm(QString::fromLatin1(kDispatchPlan), n);
    // These rows depend on the stamp given to wksum1, so the caller has to run that procedure with
    // the same tm first. The lines in Query5 are selected by notice alone.
    dataSet(f, "Query1")->OpenWith(hub_sql::sql("dispatchRows"), {n.seq, tm});
    dataSet(f, "Query5")->OpenWith(hub_sql::sql("dispatchLines"), {n.seq});
    setLabel(f, "kesto001", n.kesto);
    setLabel(f, "kesto002", QStringLiteral("Kesto  ") + n.kesto);
    setLabel(f, "exfty001", date("d1"));
    setLabel(f, "exfty002", date("d2"));
    setLabel(f, "week01", weekText(n.wk));
    setLabel(f, "fty001", n.plant);
    setLabel(f, "cpo001", QStringLiteral("(By PO)"));
    setLabel(f, "xxx001", contactSuffix(n.kesto));
    print(f);
}

void printPreliminaryDispatchPlan(const NoticeRow& n)
{
    // BitBtn1Click queues this print without a form name, so its own check does not cover it.
    // Testing first keeps packTotals from running for a form that cannot open.
    if (!reportFormBuilt(QString::fromLatin1(kDispatchPlan)))
        return;
    exec(hub_sql::sql("packTotals"), {n.seq});
    TForm& f = reportForm(QString::fromLatin1(kDispatchPlan), n);
    dataSet(f, "Query5")->OpenWith(hub_sql::sql("packLines"), {n.seq});
    setLabel(f, "kesto001", n.kesto);
    setLabel(f, "exfty001", n.exfty.isValid() ? n.exfty.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    setLabel(f, "week01", weekText(n.wk));
    setLabel(f, "fty001", n.plant);
    setLabel(f, "cpo001", QStringLiteral("(By PO)"));
    print(f);
}

void printInspectionBooking(const NoticeRow& n)
{
    // Ties the codes of one customer group to the procedure, the form and the select that belong
    // together. The pointers refer to entries of the static statement table.
    struct Booking {
        QStringList pairs;
        const SqlText* proc;
        const char* form;
        const SqlText* rows;
    };
    // The order is the priority, as the first entry with a code found in the number wins: a number
    // with both TM and LA takes the first entry. A number with none of the codes does nothing.
    static const Booking bookings[] = {
        {{"SL", "TM"}, &hub_sql::sql("ibtama"), "Tfrmstirling_qcbooking", &hub_sql::sql("ibtamaRows")},
        {{"ET"}, &hub_sql::sql("ibetam"), "Tfrmetam_ibooking", &hub_sql::sql("ibetamRows")},
        {{"LA", "DA", "TL", "WE"}, &hub_sql::sql("iblard"), "Tfrmlard_ibooking", &hub_sql::sql("iblardRows")},
        {{"CM"}, &hub_sql::sql("ibcmyr"), "Tfrmcmyr_ibooking", &hub_sql::sql("ibcmyrRows")},
        {{"WN"}, &hub_sql::sql("ibwarn"), "Tfrmwarn_ibooking", &hub_sql::sql("ibwarnRows")},
    };
    for (const Booking& b : bookings) {
        bool hit = false;
        for (const QString& p : b.pairs)
            hit = hit || n.kesto.contains(p);
        if (!hit)
            continue;
        const QString id = QString::fromLatin1(b.form);
        if (!reportFormBuilt(id))
            return;
        WaitCursor wait;
        exec(*b.proc, {n.seq});
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        // Opened for the user to see, not printed, and not added to opened(), so closing the hub
        // leaves it alone. The procedure above has to finish before Query1 reads its rows here.
        FormRegistry::open(id, o, [&](TForm& f) {
            if (n.context)
                BindToNotice(f, *n.context);
            if (id == QLatin1String("Tfrmlard_ibooking"))
                if (auto* pages = f.findChild<QTabWidget*>(QStringLiteral("PageControl1")))
                    pages->setCurrentIndex(0);
            dataSet(f, "Query1")->OpenWith(*b.rows, {n.seq});
        });
        return;
    }
}

void forgetReportForms()
{
    // deleteLater waits for the event loop, so a form still busy in the current call is not
    // destroyed under it. Entries whose form is already gone are null and skipped.
    for (const QPointer<TForm>& f : opened())
        if (f)
            f->deleteLater();
    opened().clear();
}

} // namespace kestoreports
