// The notice form's net-weight refresh: the maker's weight of each style and
// size of the notice, written to its size lines and its manifests' size lines.
#include "delivery/kesto/Tfrmkesto.h"
#include "delivery/kesto/kesto_sql.h"

#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "app/session/session.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>

void Tfrmkesto::RefreshNetWeights()
{
    const int seq = noticeSeq();
    if (seq == 0)
        return;
    ClientDataSet keys;
    keys.OpenWith(kesto_sql::sql("weightKeys"), {seq});
    AdoQuery maker;
    AdoConnection own;   // the main window's link when there is one
    if (!maker.Connection())
        maker.setConnection(&own);
    for (keys.First(); !keys.Eof(); keys.Next()) {
        const QString style = keys.FieldByName(QStringLiteral("cstyle"))->AsString();
        const QString size = keys.FieldByName(QStringLiteral("psiz"))->AsString();
        maker.SQL.Clear();
        maker.OpenWith(kesto_sql::sql("weight"), {style, size});
        const bool found = !maker.IsEmpty() && !maker.Fields(0)->IsNull();
        const double weight = found ? maker.Fields(0)->AsFloat() : 0;
        maker.Close();
        if (found) {
            for (const SqlText* t : {&kesto_sql::sql("setWeight"), &kesto_sql::sql("setVoyageWeight")}) {
                const QString text = t->arg(QString::number(weight, 'g', 15), QString::number(seq), QuotedStr(style),
                                            QuotedStr(size));
                if (SessionService()->UpdateTalvex(text) == 0)
                    ShowMessage(QStringLiteral("Can not save!"));
            }
        }
        QCoreApplication::processEvents();
    }
}
