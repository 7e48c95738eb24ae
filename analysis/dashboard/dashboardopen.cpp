/*
 * Opens the report form through the form registry and calls its print method by name, so callers
 * need not know the form class. Qt matches the method name and argument types at run time, so they
 * must stay in step with the Q_INVOKABLE declarations in Tfrmqnsum.h. The direct connection
 * finishes the printing call before invokeMethod returns.
 */
#include "analysis/dashboard/dashboardopen.h"

#include <QDate>
#include <QDateTime>
#include <QMetaObject>

TForm* PrintWorkshopDeliveryDashboard(const QDateTime& tm, const QString& plant, const QString& shop, const QDate& day)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    return AwaitedForms::open(QStringLiteral("Tfrmqnsum"), o, [&](TForm& f) {
        QMetaObject::invokeMethod(&f, "printWorkshopDay", Qt::DirectConnection, Q_ARG(QDateTime, tm), Q_ARG(QString, plant),
                                  Q_ARG(QString, shop), Q_ARG(QDate, day));
    });
}

TForm* PrintDeliveryDashboard(const QDateTime& tm, const DashboardCriteria& c, const QDate& day)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    return AwaitedForms::open(QStringLiteral("Tfrmqnsum"), o, [&](TForm& f) {
        QMetaObject::invokeMethod(&f, "printDashboard", Qt::DirectConnection, Q_ARG(QDateTime, tm), Q_ARG(QString, c.plant),
                                  Q_ARG(QString, c.shop), Q_ARG(QString, c.cust), Q_ARG(QString, c.style),
                                  Q_ARG(QString, c.colour), Q_ARG(QDate, day));
    });
}
