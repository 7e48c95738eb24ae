/*
 * Gives the QN operation windows their server call, their table descriptions and their run stamps.
 * runUnit executes a call and turns a failure into a message with the help of refusalOf. The
 * descriptions and the two stamps are function-local statics, built at first use and shared by all
 * callers, so starting a new split or halt run replaces the previous one of its kind, whichever QN
 * that was for.
 */
#include "board/qnops/qnops.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqltext.h"
#include "platform/data/writedescription.h"
#include "platform/ui/messages.h"

namespace qnops {

const WriteDescription& haltNoteWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_qnhalt_notepad"));
        w.key(QStringLiteral("pline"), WriteType::Text).key(QStringLiteral("seq"), WriteType::Integer);
        w.date(QStringLiteral("dt")).number(QStringLiteral("sect")).text(QStringLiteral("cutoff"));
        // an emptied memo is written as empty text; a new note has none yet
        w.text(QStringLiteral("instru")).insertNull(QVariant()).blobLast(true);
        w.text(QStringLiteral("reason")).insertNull(QVariant()).blobLast(true);
        return w;
    }();
    return d;
}

namespace {
// Stamp, line and sequence name the run, and did tells its size rows apart; the listed columns are
// the figures written for such a row.
WriteDescription breakdownWrite(const QString& table, const QStringList& columns)
{
    WriteDescription w(table);
    w.key(QStringLiteral("dt"), WriteType::Stamp)
        .key(QStringLiteral("pline"), WriteType::Text)
        .key(QStringLiteral("seq"), WriteType::Integer)
        .key(QStringLiteral("did"), WriteType::Integer);
    for (const QString& c : columns) w.integer(c);
    return w;
}
} // namespace

const WriteDescription& splitBreakdownWrite()
{
    static const WriteDescription d =
        breakdownWrite(QStringLiteral("tbl_lwo_tmp"), {QStringLiteral("mqty"), QStringLiteral("mqty1"), QStringLiteral("tmqty"),
                                                       QStringLiteral("tq1"), QStringLiteral("tq2")});
    return d;
}

const WriteDescription& haltBreakdownWrite()
{
    static const WriteDescription d =
        breakdownWrite(QStringLiteral("tbl_lwo_halt"), {QStringLiteral("mqty"), QStringLiteral("mqty1")});
    return d;
}

bool runUnit(const SqlText& call, const QVariantList& args)
{
    QString error;
    if (!ExecuteOwnUnit(call, args, &error)) {
        const QString why = refusalOf(error);
        ShowMessage(why.isEmpty() ? QStringLiteral("Can not save!") : why);
        return false;
    }
    return true;
}

// Cuts the procedure's own message out of the server text. From "E_QN_REFUSED - Line is full At
// procedure X" the part after the name is kept, cut at "At procedure", and stripped of blanks and
// dashes to "Line is full". A refusal without any text also gives an empty string, and runUnit
// then shows its general message.
QString refusalOf(const QString& error)
{
    static const QString name = QStringLiteral("E_QN_REFUSED");
    const qsizetype at = error.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0) return QString();
    QString rest = error.mid(at + name.size());
    // Each marker is searched in what the previous cut left, so the text ends at the earliest of
    // them.
    for (const QString& end : {QStringLiteral("At procedure"), QStringLiteral("At trigger"), QStringLiteral("At block")}) {
        const qsizetype e = rest.indexOf(end);
        if (e >= 0) rest.truncate(e);
    }
    // Line breaks and outer blanks must go first, or a dash behind them would not be found at the
    // start or end.
    rest = rest.simplified();
    while (rest.startsWith(QLatin1Char('-'))) rest = rest.mid(1).trimmed();
    while (rest.endsWith(QLatin1Char('-'))) rest = rest.chopped(1).trimmed();
    return rest;
}

void Stamp::start(const QString& l, int s)
{
    dt = QDateTime::currentDateTime();
    line = l;
    seq = s;
}

Stamp& splitStamp()
{
    static Stamp s;
    return s;
}

Stamp& haltStamp()
{
    static Stamp s;
    return s;
}

TsiLang* translate(QWidget* form, std::initializer_list<TsiLang::Caption> captions)
{
    auto* lang = new TsiLang(form);
    lang->addCaptions(captions);
    lang->followMainWindow();
    return lang;
}

} // namespace qnops
