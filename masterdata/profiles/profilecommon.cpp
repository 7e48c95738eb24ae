/*
 * Holds the parts the factory and workshop profile forms have in common. The forms call
 * staffBalance after an edit and writesBack after a post, while their record buttons are wired
 * here to move through or post Query1. For a print, openOne fetches the single row, profileReport
 * supplies the report with its header, and printProfile fills in the sub-title and runs it. The
 * label name title001 links the last two and has to stay the same in both.
 */
#include "masterdata/profiles/profilecommon.h"

#include "masterdata/common/mdreport.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "app/rights/rights.h"

#include <QAbstractButton>

namespace mdp {

// Current minus stationed: 12 current against 15 stationed gives -3, a shortage.
double staffBalance(ClientDataSet& q, std::span<const char* const> stationed, std::span<const char* const> current)
{
    double cur = 0, sta = 0;
    for (const char* n : current)
        if (Field* f = q.FindField(QLatin1String(n)))
            cur += f->AsFloat();
    for (const char* n : stationed)
        if (Field* f = q.FindField(QLatin1String(n)))
            sta += f->AsFloat();
    return cur - sta;
}

bool writesBack()
{
    return HasRight(QStringLiteral("r1"));
}

void connectRecordButtons(QWidget* form, ClientDataSet* q, QAbstractButton* first, QAbstractButton* prior,
                          QAbstractButton* next, QAbstractButton* last, QAbstractButton* post)
{
    // Each button's step runs inside guarded() with the form. The form is also the connection's
    // context object, so Qt drops the connection when the form is destroyed.
    auto wire = [form](QAbstractButton* b, auto step) {
        QObject::connect(b, &QAbstractButton::clicked, form, [form, step] { guarded(form, step); });
    };
    wire(first, [q] { q->First(); });
    wire(prior, [q] { q->Prior(); });
    wire(next, [q] { q->Next(); });
    wire(last, [q] { q->Last(); });
    // Ending the edit this way leads to the form's AfterPost handler when a row is posted, and
    // that handler decides whether the table is written.
    wire(post, [q] { q->CheckBrowseMode(); });
}

QString openOne(ClientDataSet& q, ClientDataSet& one, ProfileOne which)
{
    const QString table = QString::fromLatin1(which.table.data(), qsizetype(which.table.size()));
    const QString key = QString::fromLatin1(which.key.data(), qsizetype(which.key.size()));
    // Table and column names cannot be bound as parameters, so they go into the text as
    // SqlIdentifier values, while the key's value is passed as a parameter.
    one.OpenWith(mdcommon_sql::sql("profileOne").arg(SqlIdentifier(table), SqlIdentifier(key)),
                 {q.FieldByName(key)->AsString()});
    // The sub-title is read from the row just fetched, not from the list; plant SL gives "- SL".
    return QStringLiteral("- ") + one.FieldByName(key)->AsString();
}

Report* profileReport(QObject* owner, DataSource* source, const QString& caption, double captionWidth,
                      double titleLeft, bool& fresh)
{
    Report* r = mdr::makeReport(owner, QStringLiteral("ppReport1"), QPageSize::Letter, QPageLayout::Portrait, source, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 16;
        mdr::label(h, QStringLiteral("ppLabel1"), caption, 0, 0, captionWidth, 16, true);
        mdr::label(h, QStringLiteral("title001"), QString(), titleLeft, 1, 40, 14, true);
        mdr::printedAndPage(h, 203, 0, QStringLiteral("Printed on "), QStringLiteral("Page  "));
    }
    return r;
}

void printProfile(Report* r, const QString& title, QString& lastFile, const QString& pdfFile)
{
    // Set on every print, as the report may be reused and would otherwise keep the sub-title of
    // the print before; for an all-rows print it is empty.
    r->Component<ReportLabel>(QStringLiteral("title001"))->Caption = title;
    lastFile = pdfFile;
    mdr::run(r, pdfFile);
}

} // namespace mdp
