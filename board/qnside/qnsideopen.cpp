/*
 * Opens the QN side forms for callers that hold a board, a QN or an image key, so that they need
 * not know the form classes. The openers go through the form registry or OpenForBoard, and the
 * data is handed over in a set-up callback or a BoardHandOver. OpenCurrentStart and OpenQnImage
 * first ask the registry whether the form is built, and return null when it is not.
 */
#include "board/qnside/qnsideopen.h"

#include "board/boardcontext.h"
#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/qnside/Tfrmcolimg.h"
#include "board/qnside/Tfrmcurrstart.h"
#include "board/qnside/Tfrmlockcfks.h"
#include "board/qnside/Tfrmstyleimage.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "ui_Tfrmcurrstart.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {
// Options for a form that is shown without an owner.
OpenOptions plainShown()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return o;
}
} // namespace

TForm* OpenCurrentStart(BoardContext& board, const QnRef& qn, const QVariantList& keys, bool rmc)
{
    if (!FormRegistry::built(QStringLiteral("Tfrmcurrstart"), QStringLiteral("Current factory start date"))) return nullptr;
    return OpenRegistered<Tfrmcurrstart>(QStringLiteral("Tfrmcurrstart"), plainShown(), [&](Tfrmcurrstart& f) {
        // The QN is bound before the query runs, so the form knows its QN while the fields are
        // being filled.
        f.bindQn(board, qn);
        ClientDataSet& q = *f.Query1;
        q.OpenWith(cellbuttons_sql::sql("rwoStart"), keys);
        // Without a row for these keys the form starts at 0, with no date and an empty note.
        // IsEmpty is tested ahead of the field reads, here and below.
        f.ui->CEdit1->setValue(q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("sby"))->AsFloat());
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("cfddt"))->IsNull()) f.ui->DateEdit1->clear();
        else f.ui->DateEdit1->setDate2(q.FieldByName(QStringLiteral("cfddt"))->AsDateTime().date());
        f.ui->Memo1->setPlainText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("knote"))->AsString());
        // One flag splits the form in two. With rmc true the quantity, date and note can be edited
        // while the grid is read-only and BitBtn1 disabled; with rmc false it is the other way
        // round.
        f.ui->CEdit1->setReadOnly(!rmc);
        f.ui->DateEdit1->setReadOnly(!rmc);
        f.ui->Memo1->setReadOnly(!rmc);
        f.ui->DBGridEh1->setReadOnly(rmc);
        f.ui->BitBtn1->setEnabled(!rmc);
    });
}

TForm* OpenLockStart(BoardContext& board, const QnRef& qn)
{
    return OpenRegistered<Tfrmlockcfks>(QStringLiteral("Tfrmlockcfks"), [&](Tfrmlockcfks& f) { f.bindQn(board, qn); });
}

TForm* OpenQnImage(bool style, const QString& key)
{
    const QString id = style ? QStringLiteral("Tfrmstyleimage") : QStringLiteral("Tfrmcolimg");
    if (!FormRegistry::built(id, style ? QStringLiteral("Style Image and Sample Approval Status")
                                       : QStringLiteral("Color Image (CI_S001)")))
        return nullptr;
    // Both image forms are served by one callback because Label1 is looked up by name, so each of
    // them must keep a QLabel called that.
    return FormRegistry::open(id, plainShown(), [&](TForm& f) { Member<QLabel>(f, QStringLiteral("Label1")).setText(key); });
}

TForm* OpenKickOffView(const BoardHandOver& h)
{
    return OpenForBoard(QStringLiteral("Tfrmwl_pb"),
                        QStringLiteral("Items standby, sample approval & Prdn kick off command"), h);
}

TForm* OpenQnPii(const BoardHandOver& h)
{
    return OpenForBoard(QStringLiteral("TfrmQNPII"), QStringLiteral("QN PII Control"), h);
}

TForm* OpenApprovalProcessing(const BoardHandOver& h)
{
    return OpenForBoard(QStringLiteral("Tfrmapprovalprocessing"), QStringLiteral("QN/QN二部審批流程"), h);
}
