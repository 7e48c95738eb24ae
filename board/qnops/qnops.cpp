#include "board/qnops/qnops.h"

#include "app/session/session.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqltext.h"
#include "platform/ui/messages.h"

namespace qnops {

ClientDataSet* boardRows()
{
    return frmworksheet1 ? frmworksheet1->tblshedule : nullptr;
}

bool boardQn(QString* line, int* seq)
{
    ClientDataSet* ds = boardRows();
    if (!ds || !ds->Active() || ds->IsEmpty()) return false;
    *line = ds->FieldByName(QStringLiteral("pline"))->AsString();
    *seq = ds->FieldByName(QStringLiteral("seq"))->AsInteger();
    return true;
}

bool runUnit(const SqlText& call, const QVariantList& args)
{
    if (!ExecuteOwnUnit(call, args)) {
        ShowMessage(QStringLiteral("Can not save!"));
        return false;
    }
    return true;
}

void reloadBoard(const QString& line, int seq)
{
    if (!frmworksheet1) return;
    frmworksheet1->SpeedButton1Click();
    ClientDataSet* ds = boardRows();
    if (ds && ds->Active()) ds->Locate(QStringLiteral("pline;seq"), QVariantList{line, seq});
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
