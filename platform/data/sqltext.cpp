#include "platform/data/sqltext.h"

#include <QStringList>

QString SqlText::sampleText() const
{
    QString t = str();
    if (sample.empty())
        return t;
    const QStringList fill = QString::fromUtf8(sample.data(), qsizetype(sample.size())).split(QLatin1Char('|'));
    for (const QString& f : fill)
        t = t.arg(f);
    return t;
}

SqlCriteria& SqlCriteria::add(const QString& condition, const QVariant& value)
{
    text_ += QStringLiteral(" and ") + condition + QStringLiteral(":x") + QString::number(next_++);
    values_ << value;
    return *this;
}

QString SqlCriteria::bind(const QVariant& value)
{
    values_ << value;
    return QStringLiteral(":x") + QString::number(next_++);
}

SqlCriteria& SqlCriteria::addFixed(const QString& condition)
{
    text_ += QStringLiteral(" and ") + condition;
    return *this;
}
