#include "board/qnops/qnops.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/messages.h"

namespace qnops {

namespace {
QString literal(const QVariant& v)
{
    if (v.isNull()) return QStringLiteral("null");
    switch (v.typeId()) {
    case QMetaType::QString: return QuotedStr(v.toString());
    case QMetaType::QDate: return SqlDate(v.toDate());
    case QMetaType::QDateTime: return SqlDateTime(v.toDateTime());
    case QMetaType::Double: return SqlNumber(v.toDouble());
    default: return QString::number(v.toLongLong());
    }
}
} // namespace

bool runUnit(const char* proc, const QVariantList& args)
{
    QStringList values;
    for (const QVariant& v : args) values << literal(v);
    const QString text = QStringLiteral("execute procedure %1(%2)").arg(SqlIdentifier(QString::fromLatin1(proc)),
                                                                        values.join(QLatin1Char(',')));
    QuorinServicePtr svc = SessionService();
    if (svc->UpdateTalvex(text) == 0) {
        ShowMessage(QStringLiteral("Can not save!"));
        return false;
    }
    return true;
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
