/*
 * Builds the manifest report by colour when the form is created and fills its labels band by band
 * while it prints. The rows come from Query5, which must be open before printing, and each handler
 * takes the notice and manifest numbers from its current row. Query2 is one look-up set shared by
 * the handlers and is reopened with another text each time, so a value has to be read before the
 * next look-up replaces it.
 */
#include "delivery/manifestreport/Tfrmkestorpt4_new.h"

#include "delivery/manifestreport/manifestcolour.h"
#include "delivery/manifestreport/manifestreport_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"


FormVar<Tfrmkestorpt4_new> frmkestorpt4_new;


Tfrmkestorpt4_new::Tfrmkestorpt4_new(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("Kesto Manifest - RWO (by Color)"));
    Query5 = FormKit::dataSet(this, "Query5");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query5);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    const ManifestColourLayout l = BuildManifestColourLayout(ppReport1, Query5, false);
    ppReport1->Header()->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
    // The layout returns the manifest and the notice group. The transit mode and the totals hang
    // on the manifest group, the notepads on the notice group's footer, so they print once the
    // notice's manifests are done.
    l.manifest->Header()->BeforePrint = [this] { ppGroupHeaderBand1BeforePrint(); };
    ppReport1->Detail()->BeforePrint = [this] { ppDetailBand1BeforePrint(); };
    l.manifest->Footer()->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    l.notice->Footer()->BeforePrint = [this] { ppGroupFooterBand4BeforePrint(); };
    SetManifestPlantColumns(ppReport1, false);
}

void Tfrmkestorpt4_new::ppHeaderBand1BeforePrint()
{
    auto label = [this](const char* n) { return ppReport1->Component<ReportLabel>(QLatin1String(n)); };
    Query2->OpenWith(manifestreport_sql::sql("exftyVer"), {Query5->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                           Query5->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    // With no row found, the version is cleared so that an earlier manifest's version does not
    // stay. The date label is written only for a valid date and otherwise keeps the caption it
    // had.
    if (!Query2->IsEmpty()) {
        const QDate d = Query2->FieldByName(QStringLiteral("exfty"))->AsDate();
        if (d.isValid())
            label("exfty001")->Caption = d.toString(QStringLiteral("yyyy-MM-dd"));
        label("ver001")->Caption = Query2->FieldByName(QStringLiteral("ver"))->AsString();
    } else {
        label("ver001")->Caption.clear();
    }
    label("exfty002")->Caption.clear();
}

// Transit mode, ex-fty date and time, and the closing date of the manifest.
void Tfrmkestorpt4_new::ppGroupHeaderBand1BeforePrint()
{
    // This call must come first: it is handed Query2, and the closing date is read from the row it
    // leaves there. A look-up placed between the two would take that row away.
    ManifestTransitMode(ppReport1, Query5, Query2);
    const QDate cls = Query2->IsEmpty() ? QDate() : Query2->FieldByName(QStringLiteral("cls_dt"))->AsDate();
    ppReport1->Component<ReportLabel>(QStringLiteral("cls001"))->Caption =
        cls.isValid() ? cls.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

void Tfrmkestorpt4_new::ppDetailBand1BeforePrint()
{
    // The figures of the row are worked out in a shared function, from the current row of Query5.
    ManifestRowFigures(ppReport1, Query5);
}

void Tfrmkestorpt4_new::ppGroupFooterBand1BeforePrint()
{
    Report* r = ppReport1;
    // The totals are set first. The rest of this handler only puts together the count line for
    // cnt001.
    ManifestTotals(r);
    const int seq = Query5->FieldByName(QStringLiteral("seq"))->AsInteger();
    const int seq1 = Query5->FieldByName(QStringLiteral("seq1"))->AsInteger();
    QString line;
    Query2->OpenWith(manifestreport_sql::sql("counts"), {seq, seq1});
    // A row whose s1 is null counts as no result, and the line then stays empty for the QN part
    // below.
    if (!Query2->IsEmpty() && !Query2->FieldByName(QStringLiteral("s1"))->IsNull()) {
        // A notice number containing "GP" counts one colour more, so an s4 of 5 is printed as 6.
        int colours = Query2->FieldByName(QStringLiteral("s4"))->AsInteger();
        if (Query5->FieldByName(QStringLiteral("kesto"))->AsString().contains(QLatin1String("GP")))
            ++colours;
        // The marker %3 stands twice, so the style colour and customer colour counts are the same
        // number. The values are not in field order: %2 is s3, %4 is s5 and %5 is s2. Passing them
        // in a single arg() call keeps a % inside a value from being taken for a marker.
        line = QStringLiteral("Ttl:    Project=%1    Cust Style=%2    Style Clr Code=%3    Cust Clr Name=%3    Cust PO=%4"
                              "    WO=%5    RWO=%6")
                   .arg(Query2->FieldByName(QStringLiteral("s1"))->AsString(),
                        Query2->FieldByName(QStringLiteral("s3"))->AsString(), QString::number(colours),
                        Query2->FieldByName(QStringLiteral("s5"))->AsString(),
                        Query2->FieldByName(QStringLiteral("s2"))->AsString(),
                        Query2->FieldByName(QStringLiteral("s6"))->AsString());
    }
    Query2->OpenWith(manifestreport_sql::sql("qns"), {seq, seq1});
    // The QN part is joined with spaces only when there is a count line before it. With a value of
    // 7 and no counts the label reads just "QN=7".
    if (!Query2->IsEmpty() && !Query2->Fields(0)->IsNull())
        line = line.isEmpty() ? QStringLiteral("QN=") + Query2->Fields(0)->AsString()
                              : line + QStringLiteral("    QN=") + Query2->Fields(0)->AsString();
    r->Component<ReportLabel>(QStringLiteral("cnt001"))->Caption = line;
}

void Tfrmkestorpt4_new::ppGroupFooterBand4BeforePrint()
{
    Query2->OpenWith(manifestreport_sql::sql("notepads"), {Query5->FieldByName(QStringLiteral("seq"))->AsInteger()});
    auto* fty = ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"));
    auto* office = ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo2"));
    // Both memos are emptied before the early return, so a notice without notepads does not print
    // the text of the one before it.
    fty->Lines.clear();
    office->Lines.clear();
    if (Query2->IsEmpty())
        return;
    const QString m = Query2->FieldByName(QStringLiteral("marks"))->AsString();
    const QString m1 = Query2->FieldByName(QStringLiteral("marks1"))->AsString();
    // Splitting an empty text would still give one blank line, so the memo is left without lines
    // instead. A text of "A", a line feed and "B" becomes two lines.
    if (!m.isEmpty())
        fty->Lines = m.split(QLatin1Char('\n'));
    if (!m1.isEmpty())
        office->Lines = m1.split(QLatin1Char('\n'));
}
