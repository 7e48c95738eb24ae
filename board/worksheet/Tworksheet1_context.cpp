// The board as the context of the dialogs and forms it opens.
#include "board/worksheet/Tworksheet1.h"
#include "ui_Tworksheet1.h"

#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/qnrow/QnRowRules.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"

#include <QCheckBox>

namespace {

// The visible row of the QN in the board's rows; -1 when it holds none.
int rowOf(const ClientDataSet& ds, const QnRef& qn)
{
    if (qn.isNull() || !ds.Active()) return -1;
    const int line = ds.FieldByName(QStringLiteral("pline"))->Index();
    const int seq = ds.FieldByName(QStringLiteral("seq"))->Index();
    // Reads the values by row index, so the search does not move the board's cursor.
    for (int r = 0; r < ds.RecordCount(); ++r)
        if (ds.valueAt(r, line).toString() == qn.line && ds.valueAt(r, seq).toInt() == qn.seq) return r;
    return -1;
}

// Runs `work` on the QN's row and puts the cursor back where it was.
bool onRow(ClientDataSet& ds, const QnRef& qn, const std::function<void()>& work)
{
    // Checked before anything else: a QN that is not on the board leaves the cursor and a pending
    // edit alone.
    if (rowOf(ds, qn) < 0) return false;
    ds.CheckBrowseMode();
    // The place is remembered by key, not by row number, because the work may change the order of
    // the rows.
    const QVariantList here{ds.FieldByName(QStringLiteral("pline"))->Value(), ds.FieldByName(QStringLiteral("seq"))->Value()};
    const QVariantList key{qn.line, qn.seq};
    const bool move = here != key;
    if (move) ds.DisableControls();
    // The destructor restores the cursor and the controls on every way out, including a failed
    // Locate and an exception from `work`. Without a move it does nothing, which keeps the disable
    // and enable calls paired.
    struct Back {
        ClientDataSet& ds;
        bool move;
        QVariantList here;
        ~Back()
        {
            if (!move) return;
            ds.Locate(QStringLiteral("pline;seq"), here);
            ds.EnableControls();
        }
    } back{ds, move, here};
    if (move && !ds.Locate(QStringLiteral("pline;seq"), key)) return false;
    work();
    return true;
}

} // namespace

QnRef Tworksheet1::currentQn() const
{
    QnRef q;
    if (!currentQn(&q.line, &q.seq)) return {};
    // The version is filled only when the loaded board has an upd_no column.
    if (const Field* v = tblshedule->FindField(QStringLiteral("upd_no"))) q.version = v->AsInteger();
    return q;
}

bool Tworksheet1::shippedOnly() const { return ui->chk8->isChecked(); }

QVariantMap Tworksheet1::qnRow(const QnRef& qn) const
{
    const int r = rowOf(*tblshedule, qn);
    QVariantMap row;
    if (r < 0) return row;
    for (int i = 0; i < tblshedule->FieldCount(); ++i) {
        const QVariant v = tblshedule->valueAt(r, i);
        // Keys are lower-case field names, and a null field becomes an invalid QVariant. An
        // unknown QN gives an empty map.
        row.insert(tblshedule->Fields(i)->FieldName().toLower(), v.isNull() ? QVariant() : v);
    }
    return row;
}

bool Tworksheet1::editQn(const QnRef& qn, const std::function<void(ClientDataSet&)>& set)
{
    // Returns false, without calling `set`, when the QN is not among the board's rows.
    return onRow(*tblshedule, qn, [&] {
        tblshedule->Edit();
        set(*tblshedule);
        tblshedule->Post();
    });
}

void Tworksheet1::refreshQn(const QnRef& qn)
{
    // Spares the server query for a QN that the board does not show.
    if (rowOf(*tblshedule, qn) < 0) return;
    ClientDataSet server;
    server.OpenWith(cellbuttons_sql::sql("qnRow"), {qn.line, qn.seq});
    if (server.IsEmpty()) return;
    onRow(*tblshedule, qn, [&] { tblshedule->RefreshCurrentValues(RowOf(server)); });
}

void Tworksheet1::sendSchedule(const QVariantMap& row) { rules->SendSchedule(row, false); }

void Tworksheet1::reloadQn(const QnRef& qn)
{
    SpeedButton1Click();
    if (!tblshedule->Active()) return;
    // Without a QN the cursor goes to the last row. The reload may have left the board closed,
    // hence the check above.
    if (qn.isNull())
        tblshedule->Last();
    else
        tblshedule->Locate(QStringLiteral("pline;seq"), QVariantList{qn.line, qn.seq});
}

bool Tworksheet1::speMode() const { return ui->lbl850->text() == QLatin1String("SPE"); }

void Tworksheet1::showWaitingForPacking(const QDate& from, const QDate& to)
{
    // The box and both dates must be set before the handler is called, as it works from the
    // controls.
    ui->chk12->setChecked(true);
    ui->DateEdit3->setDate2(from);
    ui->DateEdit4->setDate2(to);
    chk12Click();
}

// Null while no board exists; the pointer does not pass ownership.
BoardContext* OpenBoardContext() { return frmworksheet1.get(); }
