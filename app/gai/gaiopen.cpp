#include "app/gai/gaiopen.h"

#include "app/gai/gaimode.h"
#include "platform/ui/awaitedforms.h"

#include <QDate>
#include <QMetaObject>
#include <QString>

TForm* OpenGoalAchievement(bool is850)
{
    OpenOptions o;
    o.owner = FormOwner::Application;
    o.show = ShowAs::Maximized;
    return AwaitedForms::open(QStringLiteral("Tfrmachieving"), o, [is850](TForm& f) { GaiMode::apply(f, is850); });
}

TForm* PrintGaiStyleImages(const QString& plant, const QString& shop, const QString& cust, const QDate& day)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    return AwaitedForms::open(QStringLiteral("Tfrmachieving"), o, [&](TForm& f) {
        QMetaObject::invokeMethod(&f, "printStyleImages", Qt::DirectConnection, Q_ARG(QString, plant), Q_ARG(QString, shop),
                                  Q_ARG(QString, cust), Q_ARG(QDate, day));
    });
}
