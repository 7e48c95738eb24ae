/*
 * Copies one notice from the scheduling database to the web database, replacing the rows published
 * before. TransferDatatoWeb checks the right and the current notice, then TransferNoticeToWeb does
 * the work. It runs the summary procedure, deletes the old web rows, and inserts summary, manifest
 * and packing rows one at a time. Column tables say which fields are copied and how nulls are
 * written, webValue converts each value, and WebInsert builds the statement. The deletes, the
 * inserts and the closing procedure share one transaction, so they must all run on the same
 * connection.
 */
#include "delivery/webcopy/webcopy.h"

#include "app/rights/rights.h"
#include "delivery/webcopy/webcopy_sql.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDateTime>
#include <memory>

namespace {

// How a source value is written.
enum class Web {
    Pass,       // unchanged, null included
    Text,       // null becomes ''
    Stamp,      // date or time as a date-time; null becomes 1899-12-30 00:00
    Number      // null becomes 0
};

// One copied column; the tables of these drive WebInsert::addRow, so publishing another field
// takes one more entry and a column of that name in the web table.
struct WebCol {
    const char* target;
    const char* source;   // nullptr: the same name
    Web kind;
};

// Manifest headers go to a table of the same name and the same column names on the web side, so no
// entry here needs a source name.
const WebCol kManifestCols[] = {
    {"seq", nullptr, Web::Pass},     {"kesto", nullptr, Web::Pass},   {"exfty", nullptr, Web::Pass},
    {"cust", nullptr, Web::Pass},    {"marks", nullptr, Web::Text},   {"cfm", nullptr, Web::Pass},
    {"wk", nullptr, Web::Pass},      {"tplant", nullptr, Web::Pass},  {"marks1", nullptr, Web::Text},
    {"status", nullptr, Web::Pass},  {"actdt", nullptr, Web::Stamp},  {"acttm", nullptr, Web::Stamp},
    {"stt", nullptr, Web::Pass},     {"seq1", nullptr, Web::Pass},    {"voyn", nullptr, Web::Pass},
    {"shpm", nullptr, Web::Pass},    {"extm", nullptr, Web::Stamp},   {"ver", nullptr, Web::Text},
    {"truck", nullptr, Web::Text},   {"indt", nullptr, Web::Stamp},   {"intm", nullptr, Web::Stamp},
    {"ondt", nullptr, Web::Stamp},   {"vess", nullptr, Web::Text},    {"lport", nullptr, Web::Text},
    {"dest", nullptr, Web::Text},    {"box", nullptr, Web::Pass},     {"wght", nullptr, Web::Pass},
    {"cbm", nullptr, Web::Pass},     {"memo1", nullptr, Web::Text},   {"rair", nullptr, Web::Text},
};

// bal is computed apart.
const WebCol kPackCols[] = {
    {"seq", nullptr, Web::Pass},      {"seq1", nullptr, Web::Pass},     {"dseq", nullptr, Web::Pass},
    {"custpo", nullptr, Web::Text},   {"cstyle", nullptr, Web::Text},   {"cname", nullptr, Web::Text},
    {"sqty", nullptr, Web::Pass},     {"box", nullptr, Web::Pass},      {"wght", nullptr, Web::Pass},
    {"cbm", nullptr, Web::Pass},      {"exfty", nullptr, Web::Pass},    {"extm", nullptr, Web::Stamp},
    {"truck", nullptr, Web::Text},    {"indt", nullptr, Web::Stamp},    {"intm", nullptr, Web::Stamp},
    {"ondt", nullptr, Web::Stamp},    {"shpm", nullptr, Web::Text},     {"vess", nullptr, Web::Text},
    {"lport", nullptr, Web::Text},    {"dest", nullptr, Web::Text},     {"voyn", nullptr, Web::Pass},
    {"j_no", nullptr, Web::Pass},     {"j2_job", nullptr, Web::Pass},   {"acol", nullptr, Web::Pass},
    {"poqty", nullptr, Web::Pass},    {"aqqty", nullptr, Web::Pass},    {"t4qty", nullptr, Web::Pass},
    {"diff", nullptr, Web::Pass},     {"dp", nullptr, Web::Pass},       {"rwo", nullptr, Web::Pass},
    {"qty", nullptr, Web::Pass},      {"shpqty", nullptr, Web::Pass},   {"spqty", nullptr, Web::Pass},
    {"writeoff", nullptr, Web::Pass}, {"memo1", nullptr, Web::Text},    {"lqcdt", nullptr, Web::Stamp},
    {"fqcdt", nullptr, Web::Stamp},   {"fqcdt1", nullptr, Web::Stamp},  {"qcrst", nullptr, Web::Text},
    {"cnquorin", nullptr, Web::Text}, {"rair", nullptr, Web::Text},
};

// The summary columns taken from the work table; the run stamp, docstatus,
// status, vendor and contact columns are added around them.
const WebCol kSummaryCols[] = {
    {"seq", nullptr, Web::Pass},        {"kesto", nullptr, Web::Pass},      {"seq1", nullptr, Web::Pass},
    {"bcn", nullptr, Web::Pass},        {"qty", nullptr, Web::Pass},        {"rqty", nullptr, Web::Pass},
    {"sqty", nullptr, Web::Pass},       {"t1qty", nullptr, Web::Pass},      {"t2qty", nullptr, Web::Pass},
    {"t3qty", nullptr, Web::Pass},      {"aqqty", nullptr, Web::Pass},      {"eqty", nullptr, Web::Pass},
    {"shpqty", nullptr, Web::Pass},     {"bal1", nullptr, Web::Pass},       {"bal2", nullptr, Web::Pass},
    {"diff", nullptr, Web::Pass},       {"dp", nullptr, Web::Pass},         {"stt", nullptr, Web::Pass},
    {"wk", nullptr, Web::Pass},         {"cust", nullptr, Web::Pass},       {"exfty", nullptr, Web::Pass},
    {"tplant", nullptr, Web::Pass},     {"extm", nullptr, Web::Stamp},      {"shpm", nullptr, Web::Text},
    {"spqty", nullptr, Web::Pass},      {"writeoff", nullptr, Web::Pass},   {"ver", nullptr, Web::Text},
    {"spqty1", nullptr, Web::Number},   {"writeoff1", nullptr, Web::Number}, {"lstqty", nullptr, Web::Number},
    {"lstqty1", nullptr, Web::Number},  {"swing", nullptr, Web::Number},    {"memo1", nullptr, Web::Text},
    {"pkqty", nullptr, Web::Number},    {"cap", nullptr, Web::Number},      {"pval", nullptr, Web::Number},
    {"eval", nullptr, Web::Number},     {"hold", "hqty", Web::Number},      {"hold1", "hqty1", Web::Number},
};

// Day zero of the OLE date-time type, used both for missing stamps and as the date part of values
// that hold only a time.
const QDateTime kZeroStamp(QDate(1899, 12, 30), QTime(0, 0));

// Converts one source value by its column's kind. Only the null case and the bare date or time
// types are changed; other values go through as they came.
QVariant webValue(const QVariant& v, Web kind)
{
    const bool empty = !v.isValid() || v.isNull();
    switch (kind) {
    case Web::Pass:
        return v;
    case Web::Text:
        return empty ? QVariant(QStringLiteral("")) : v;
    case Web::Number:
        return empty ? QVariant(0) : v;
    case Web::Stamp:
        if (empty)
            return kZeroStamp;
        // A bare time is put on the zero day: 14:30 becomes 1899-12-30 14:30.
        if (v.typeId() == QMetaType::QTime)
            return QDateTime(kZeroStamp.date(), v.toTime());
        // A bare date gets midnight as its time, so the web column receives a full date-time.
        if (v.typeId() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
        return v;
    }
    return v;
}

// The web status code of a stage text.
QString webStatus(const QString& stt)
{
    // The match is on the whole text, case included, so a stage reworded at the source falls to
    // "0". Stages may share a code: both waiting stages give "4", and active and apply both give
    // "1".
    struct Map { const char* stt; const char* code; };
    static const Map map[] = {
        {"Kesto acted", "6"},
        {"Kesto to be acted", "5"},
        {"Kesto waiting for delay shpt balance sku", "4"},
        {"Kesto waiting for write off inactive sku", "4"},
        {"Kesto manifest confirmation", "3"},
        {"Kesto manifest instruction", "2"},
        {"Kesto active", "1"},
        {"Kesto apply", "1"},
    };
    for (const Map& m : map)
        if (stt == QLatin1String(m.stt))
            return QString::fromLatin1(m.code);
    return QStringLiteral("0");
}

// Gathers column names and values in step for one row, then writes them as a single insert. The
// object is reused from row to row; run empties it after a successful insert.
class WebInsert {
public:
    WebInsert(AdoConnection* conn, const char* table) : table_(QString::fromLatin1(table)) { q_.setConnection(conn); }
    void add(const char* column, const QVariant& v)
    {
        cols_ << QString::fromLatin1(column);
        vals_ << v;
    }
    // Appends n columns of the current row of src without running anything, so callers can add
    // computed columns before or after it.
    void addRow(const ClientDataSet& src, const WebCol* cols, int n)
    {
        for (int i = 0; i < n; ++i) {
            // The summary's hold column, for example, is read from hqty, while seq has no source
            // name and is read from seq.
            const char* s = cols[i].source ? cols[i].source : cols[i].target;
            add(cols[i].target, webValue(src.FieldByName(QString::fromLatin1(s))->Value(), cols[i].kind));
        }
    }
    void run()
    {
        QStringList marks;
        // Markers count from 1 in the order of the add calls, so three columns give :x1,:x2,:x3
        // and vals_ lines up with them.
        for (int i = 1; i <= cols_.size(); ++i)
            marks << QStringLiteral(":x%1").arg(i);
        // Table and column names become part of the statement text and so must come from the
        // constants in this code; the row's values are bound. The three-argument arg fills all
        // places in one pass.
        q_.ExecuteWith(webcopy_sql::sql("insert").arg(table_, cols_.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                       vals_);
        // Without this the next row would repeat the columns of this one.
        cols_.clear();
        vals_.clear();
    }

private:
    AdoQuery q_;
    QString table_;
    QStringList cols_;
    QVariantList vals_;
};

} // namespace

// Reads go through ClientDataSet and web writes through conn. An exception on the way leaves
// before the commit, and the earlier web copy stays.
void TransferNoticeToWeb(int seq, const QString& kesto)
{
    // One stamp is taken for the whole run: it is passed to the summary procedure, selects that
    // run's rows again below, and is written as tm on each web summary row. Taking the time again
    // would miss the rows.
    const QDateTime stamp = QDateTime::currentDateTime();
    // The source: the summary run first, outside the web transaction.
    ClientDataSet src;
    src.ExecuteWith(webcopy_sql::sql("summaryRun"), {stamp, seq});
    ClientDataSet contact;
    // The contact is looked up by the last two characters of the notice number, which are matched
    // against cust.
    contact.OpenWith(webcopy_sql::sql("contact"), {kesto.right(2)});
    // Gives blank text when there is no contact row. A null contact name blanks the phone, fax and
    // email too, even if those are filled.
    auto contactText = [&contact](const char* f) {
        if (contact.IsEmpty() || contact.FieldByName(QStringLiteral("contact"))->IsNull())
            return QStringLiteral("");
        const QString t = contact.FieldByName(QString::fromLatin1(f))->AsString();
        return t.isNull() ? QStringLiteral("") : t;
    };
    const QString vendor = SiteSettings::instance().text(QStringLiteral("kesto/web_vendor"), QStringLiteral("Merovan Garments Ltd"));

    // Holds a connection made for this run. It is declared before the transaction, so it is
    // destroyed after it and the transaction never outlives its connection.
    std::unique_ptr<AdoConnection> own;
    AdoConnection* conn = AdoConnection::defaultConnection();
    const QString target = SiteSettings::instance().text(QStringLiteral("kesto/web_connection")).trimmed();
    // The shared default connection is used only when no web connection is configured and a
    // default exists; otherwise the run makes its own.
    if (!target.isEmpty() || !conn) {
        own = std::make_unique<AdoConnection>();
        if (!target.isEmpty())
            own->ConnectionString = target;
        conn = own.get();
    }
    conn->Open();
    // Opened before the deletes, so the old rows and their replacements change together at the
    // commit.
    DbTransaction tr(conn->database());
    AdoQuery web;
    web.setConnection(conn);
    // The old rows go first, which makes a repeated transfer replace the notice instead of
    // doubling it.
    for (const SqlText* t : {&webcopy_sql::sql("dropSummary"), &webcopy_sql::sql("dropManifests"),
                             &webcopy_sql::sql("dropPack")})
        web.ExecuteWith(*t, {seq});

    WebInsert summary(conn, "tbl_kesto_wksum_1");
    src.OpenWith(webcopy_sql::sql("summaryRows"), {stamp, seq});
    for (src.First(); !src.Eof(); src.Next()) {
        summary.add("tm", stamp);
        summary.addRow(src, kSummaryCols, int(std::size(kSummaryCols)));
        summary.add("docstatus", QStringLiteral("Incomplete"));
        // The stage text itself is copied by kSummaryCols as stt; this adds the code derived from
        // it.
        summary.add("status", webStatus(src.FieldByName(QStringLiteral("stt"))->AsString()));
        summary.add("vendor", vendor);
        summary.add("contact", contactText("contact"));
        summary.add("telno", contactText("telno"));
        summary.add("faxno", contactText("faxno"));
        summary.add("email", contactText("email"));
        summary.run();
        // Lets the application handle waiting events, such as repainting, between rows of a long
        // transfer.
        QApplication::processEvents();
    }
    WebInsert manifest(conn, "tbl_kesto_voyage_m");
    src.OpenWith(webcopy_sql::sql("manifests"), {seq});
    for (src.First(); !src.Eof(); src.Next()) {
        manifest.addRow(src, kManifestCols, int(std::size(kManifestCols)));
        manifest.run();
        QApplication::processEvents();
    }
    WebInsert pack(conn, "tbl_kesto_pack_1");
    src.OpenWith(webcopy_sql::sql("packLines"), {seq});
    for (src.First(); !src.Eof(); src.Next()) {
        pack.addRow(src, kPackCols, int(std::size(kPackCols)));
        const QVariant qty = src.FieldByName(QStringLiteral("qty"))->Value();
        const QVariant sqty = src.FieldByName(QStringLiteral("sqty"))->Value();
        const QVariant shp = src.FieldByName(QStringLiteral("shpqty"))->Value();
        // The balance is qty less sqty less shpqty: 100, 60 and 30 give 10. If one of the three is
        // null the balance is written as null, not computed as if the part were 0.
        pack.add("bal", qty.isNull() || sqty.isNull() || shp.isNull() ? QVariant()
                                                                      : QVariant(qty.toInt() - sqty.toInt() - shp.toInt()));
        pack.run();
        QApplication::processEvents();
    }
    // Runs once all packing rows are in and before the commit, so a failure here also undoes the
    // inserts.
    web.ExecuteWith(webcopy_sql::sql("finishPack"), {seq});
    tr.commit();
}

// Needs right r58, which is checked before the notice is looked at. With no current notice, seq 0,
// it returns without a message.
void TransferDatatoWeb(NoticeContext& notice)
{
    if (!HasRight(QStringLiteral("r58"))) {
        ShowMessage(QStringLiteral("You have no right!"));
        return;
    }
    const int seq = notice.currentNotice().seq;
    if (seq == 0)
        return;
    WaitCursor wait;
    TransferNoticeToWeb(seq, notice.noticeField(QStringLiteral("kesto"))->AsString());
}
