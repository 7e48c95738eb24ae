/*
 * Builds the variable parts of SQL texts: a text's registered fillings, and filter conditions with
 * numbered parameters.
 */
#include "platform/data/sqltext.h"

#include <QStringList>

QStringList SqlText::filledTexts() const
{
    if (fillers.empty())
        return {str()};
    QStringList out;
    // Empty parts are kept, so " and ver=:x4\n" gives two texts, with and without the condition.
    for (const QString& filling : QString::fromUtf8(fillers.data(), qsizetype(fillers.size())).split(QLatin1Char('\n'))) {
        QString t = str();
        for (const QString& f : filling.split(QLatin1Char('|')))
            t = t.arg(f);
        out << t;
    }
    return out;
}

SqlCriteria& SqlCriteria::add(const QString& condition, const QVariant& value)
{
    // Number and value advance together: starting at 4, the values get :x4, :x5 and so on.
    text_ += QStringLiteral(" and ") + condition + QStringLiteral(":x") + QString::number(next_++);
    values_ << value;
    return *this;
}

// Leaves the text alone; the caller puts the returned name into a condition for addFixed.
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
