#include "achievement/gai/actionlogopen.h"

#include "achievement/gai/gai_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/dbcontrols.h"

#include <QLabel>
#include <QTabWidget>

TForm* OpenGaiActionLog(const GaiActionLogRow& row, const std::function<void(TForm&)>& week)
{
    const QString id = QStringLiteral("TfrmGAI_Actionlog");
    if (!AwaitedForms::built(id)) return nullptr;
    ClientDataSet q;
    q.ExecuteWith(row.spe ? gai_sql::sql("remarks850") : gai_sql::sql("remarks915"), {row.line, row.seq, row.day});
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return FormRegistry::open(id, o, [&](TForm& f) {
        auto label = [&f](const QString& name, const QString& text) { Member<QLabel>(f, name).setText(text); };
        if (week) week(f);
        label(QStringLiteral("Label9"), QStringLiteral("850GAI"));
        label(QStringLiteral("Label10"), QString::number(row.seq));
        label(QStringLiteral("lblfty"), row.plant);
        label(QStringLiteral("lblws"), row.workshop);
        label(QStringLiteral("lblline"), row.line);
        label(QStringLiteral("lblqn"), row.qn);
        Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(row.day);
        auto& pages = Member<QTabWidget>(f, QStringLiteral("pgc1"));
        pages.setCurrentWidget(&Member<QWidget>(f, QStringLiteral("ts1")));
        q.OpenWith(gai_sql::sql("qnHeader"), {row.line, row.seq});
        if (!q.IsEmpty()) {
            auto put = [&](const char* name, const char* field, bool date) {
                Field* fld = q.FieldByName(QString::fromLatin1(field));
                if (fld->IsNull()) return;
                label(QString::fromLatin1(name), date ? fld->AsDate().toString(QStringLiteral("MM/dd")) : fld->AsString());
            };
            put("lblcstyle", "cstyle", false);
            put("lblclr", "acol", false);
            put("lblqty", "scqty", false);
            put("lblt3dt", "t3dd", true);
        }
        q.Close();
        Member<ClientDataSet>(f, QStringLiteral("Query4"))
            .OpenWith(gai_sql::sql("actionLogCauses"), {row.line, row.seq, Member<DateEdit>(f, QStringLiteral("DateEdit1")).Date()});
    });
}
