#include "achievement/ledger/ledgerrow.h"
#include "achievement/ledger/ledger_sql.h"

#include "achievement/ledger/ledgerwrite.h"
#include "app/session/session.h"
#include "board/boardcontext.h"
#include "platform/data/dbunit.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QDateTime>
#include <algorithm>
#include <optional>

namespace {

const char* const kWorkforce[] = {"alrs", "sjrs3"};
const char* const kMoved[] = {"mwflb", "mwfs", "mwfa", "mwfac"};
const char* const k915[] = {"aqty", "aqty1", "csect", "ceot"};
const char* const k850[] = {"aqty_sp", "aqty1_sp", "csect_sp", "ceot_sp"};
const char* const kLoss[] = {"sclhjs", "qyjs"};

double num(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// The QN totals the board's row takes on the board path (pfrs, ers and
// ttlrs are left to the update).
const char* const kBoardTotals[] = {"zktd", "sclhjs", "qyjs", "zhjs", "bcjs", "sjrs", "sjyc", "jhl"};

// The open planning board while its current row is QN (pline, seq).
BoardContext* boardOn(const QString& pline, int seq)
{
    auto* board = dynamic_cast<BoardContext*>(FormRegistry::current(QStringLiteral("Tworksheet1")));
    if (!board)
        return nullptr;
    const QnRef q = board->currentQn();
    return q.line == pline && q.seq == seq && !q.isNull() ? board : nullptr;
}

} // namespace

LedgerRow::LedgerRow(ClientDataSet* ledger, Form form, QObject* parent)
    : QObject(parent ? parent : ledger), ds_(ledger), form_(form)
{
    read_ = new ClientDataSet(this, QStringLiteral("ledgerRead"));
    read_->KeepPrepared = true;
    work_ = new ClientDataSet(this, QStringLiteral("ledgerWork"));
    auto afterOpen = ds_->AfterOpen;
    ds_->AfterOpen = [this, afterOpen](ClientDataSet& d) {
        attachFields();
        if (afterOpen)
            afterOpen(d);
    };
    auto afterPost = ds_->AfterPost;
    ds_->AfterPost = [this, afterPost](ClientDataSet& d) {
        save();
        if (afterPost)
            afterPost(d);
    };
    if (ds_->Active())
        attachFields();
}

void LedgerRow::attachFields()
{
    auto on = [this](const char* name, void (LedgerRow::*rule)()) {
        Field* f = ds_->FindField(QString::fromLatin1(name));
        if (!f)
            return;
        auto before = f->OnChange;
        f->OnChange = [this, rule, before](Field& s) {
            if (before)
                before(s);
            (this->*rule)();
        };
    };
    for (const char* n : kWorkforce) on(n, &LedgerRow::workforceRule);
    for (const char* n : kMoved) on(n, &LedgerRow::movedWorkforceRule);
    for (const char* n : k915) on(n, &LedgerRow::output915Rule);
    for (const char* n : k850) on(n, &LedgerRow::output850Rule);
    if (form_ == Form::Sheet)
        for (const char* n : kLoss) on(n, &LedgerRow::performanceLossRule);
    else
        on("cfm", &LedgerRow::confirmationRecord);
}

QVariant LedgerRow::raw(const char* name) const
{
    const Field* f = ds_->FindField(QString::fromLatin1(name));
    return f ? f->Value() : QVariant();
}

double LedgerRow::val(const char* name) const { return num(raw(name)); }

bool LedgerRow::isNull(const char* name) const { return raw(name).isNull(); }

void LedgerRow::set(const char* name, const QVariant& v)
{
    if (Field* f = ds_->FindField(QString::fromLatin1(name)))
        f->setValue(v);
}

QString LedgerRow::userId() const { return user.isEmpty() ? CurrentSession().userId : user; }

double LedgerRow::arrKy()
{
    const QDate d = ds_->FieldByName(QStringLiteral("dt1"))->AsDate();
    if (!d.isValid())
        return 0;
    read_->OpenWith(ledger_sql::sql("dayTarget"),
                    {ds_->FieldByName(QStringLiteral("pline"))->AsString(), d});
    const double t = read_->IsEmpty() ? 0.0 : read_->FieldByName(QStringLiteral("ttl"))->AsFloat();
    read_->Close();
    return t;
}

// sjrs = alrs + sjrs3, sjrs1 = alrs, sjrs2 = 0; shortages and the efficiency
// on the default workforce only with an actual AL workforce.
void LedgerRow::workforceRule()
{
    const double a = val("alrs");
    const double b = val("sjrs3");
    set("sjrs", a + b);
    set("sjrs1", a);
    set("sjrs2", 0.0);
    if (a > 0) {
        set("rsxc", isNull("awf") ? QVariant() : QVariant(a - val("awf")));
        set("mwflbc", isNull("mwfsc") ? QVariant() : QVariant(a - val("mwfsc")));
        set("eff3", isNull("eff2") || isNull("awf") ? QVariant() : QVariant(val("eff2") * val("awf") / a));
        set("eff3_sp", isNull("eff2_sp") || isNull("awf") ? QVariant() : QVariant(val("eff2_sp") * val("awf") / a));
    } else {
        set("rsxc", 0.0);
        set("mwflbc", 0.0);
    }
}

void LedgerRow::movedWorkforceRule()
{
    set("sjrs2", val("mwflb") + val("mwfa") + val("mwfs"));
}

// Total output (0.01 for a day without output), behind sections from the
// line day's arranged sections, loss sections on the stored efficiency, then
// the efficiency and the adjusted plan of the actual sections on the pieces
// per section the day regeneration takes (exjs, else xjs), and the GAI % of
// that plan.
void LedgerRow::output915Rule()
{
    const double a = (isNull("aqty") || val("aqty") == 0) ? 0.01 : val("aqty");
    set("diff", a + val("aqty1"));
    const double c = val("csect");
    const double k = ds_->FieldByName(QStringLiteral("dseq"))->AsInteger() == 1 ? val("ksjs") : 0.0;
    const double t = arrKy();
    const double y = (t - k >= c) ? t - c - k : 0.0;
    const double xjs = val("xjs");
    const double eff1 = val("eff1");
    if (c > 0) {
        if (xjs > 0 && eff1 > 0)
            set("xlbx", isNull("eff2") ? QVariant() : QVariant(c - ((a / xjs) * val("eff2")) / eff1));
    } else {
        set("xlbx", 0.0);
    }
    set("ycbx", y);
    if (isNull("csect"))
        return;
    if (c > 0) {
        const double p = val("exjs") > 0 ? val("exjs") : xjs;
        if (p > 0) {
            set("eff2", isNull("aqty") ? QVariant() : QVariant(val("aqty") * 100 / (c * p)));
            if (eff1 > 0) {
                const double prj1 = c * p * eff1 / 100;
                set("prj1", prj1);
                set("dbl", val("aqty") * 100 / prj1);
            }
        }
    } else {
        set("eff2", 0.0);
    }
}

// Total output, efficiency and adjusted plan, loss and behind sections of
// the 850 scheme, the behind sections of the finish day from the QN's
// finish section; the sum is split into behind (>= 0) or advanced sections.
void LedgerRow::output850Rule()
{
    const QString pline = ds_->FieldByName(QStringLiteral("pline"))->AsString();
    const int seq = ds_->FieldByName(QStringLiteral("seq"))->AsInteger();
    read_->OpenWith(ledger_sql::sql("qnProgress"),
                    {pline, seq});
    double cfksjs = 0, cfwcjs = 0, scqty = 0;
    QDate cfwcrq;
    if (!read_->IsEmpty()) {
        cfksjs = read_->FieldByName(QStringLiteral("cfksjs"))->AsFloat();
        cfwcjs = read_->FieldByName(QStringLiteral("cfwcjs"))->AsFloat();
        scqty = read_->FieldByName(QStringLiteral("scqty"))->AsFloat();
        cfwcrq = read_->FieldByName(QStringLiteral("cfwcrq"))->AsDate();
    }
    read_->Close();
    read_->OpenWith(ledger_sql::sql("qnSewnSp"),
                    {pline, seq});
    const double q2 = read_->IsEmpty() ? 0.0 : read_->FieldByName(QStringLiteral("q2"))->AsFloat();
    read_->Close();

    const double a = val("aqty_sp");
    set("diff_sp", a + val("aqty1_sp"));
    const double c = val("csect_sp");
    const bool first = ds_->FieldByName(QStringLiteral("dseq"))->AsInteger() == 1;
    const double k = first ? cfksjs : 0.0;
    const double t = arrKy();
    const QDate dt1 = ds_->FieldByName(QStringLiteral("dt1"))->AsDate();
    const bool finishDay = dt1.isValid() && cfwcrq.isValid() && dt1 == cfwcrq;
    double y;
    if (first) {
        y = (t - k >= c) ? t - k - c : 0.0;
        if (y > 0 && finishDay)
            y = std::max(0.0, cfwcjs - k - c);
    } else {
        y = (t >= c) ? t - c : 0.0;
        if (y > 0 && finishDay && scqty <= q2)
            y = std::max(0.0, cfwcjs - c);
    }
    const double alxjs = val("alxjs");
    const double eff1 = val("eff1");
    if (!isNull("csect_sp")) {
        if (c > 0) {
            if (alxjs > 0) {
                set("eff2_sp", isNull("aqty_sp") ? QVariant() : QVariant(a * 100 / (c * alxjs)));
                if (eff1 > 0)
                    set("prj1_sp", c * alxjs * eff1 / 100);
            }
        } else {
            set("eff2_sp", 0.0);
        }
    }
    double x;
    if (c > 0) {
        const double e2 = val("eff2_sp");
        if (e2 > 0)
            x = eff1 > 0 ? c - (c * e2) / eff1 : val("xlbx_sp");
        else
            x = c;
    } else {
        x = 0;
    }
    if (a == 0) {
        x = 0;
        y = 0;
    }
    set("xlbx_sp", x);
    set("ycbx_sp", y);
    if (y + x >= 0) {
        set("sclhjs", y + x);
        set("qyjs", 0.0);
    } else {
        set("sclhjs", 0.0);
        set("qyjs", y + x);
    }
}

void LedgerRow::performanceLossRule()
{
    set("zktd", val("sclhjs") + val("qyjs"));
}

// The first user who confirms a workshop's day is recorded for it, when the
// form shows exactly one workshop.
void LedgerRow::confirmationRecord()
{
    if (!ds_->FieldByName(QStringLiteral("cfm"))->AsBoolean())
        return;
    if (workshops.isEmpty() || workshops.contains(QLatin1Char(';')))
        return;
    read_->OpenWith(ledger_sql::sql("workshopRemarks"), {asAtDate, workshops});
    const bool none = read_->IsEmpty();
    const bool noUser = !none && read_->FieldByName(QStringLiteral("usr1"))->AsString().isEmpty();
    read_->Close();
    const QString tshop = ds_->FieldByName(QStringLiteral("tshop"))->AsString();
    if (none) {
        work_->ExecuteWith(ledger_sql::sql("addWorkshopRemarks"),
                           {asAtDate, ds_->FieldByName(QStringLiteral("tplant"))->AsString(), tshop, userId()});
    } else if (noUser) {
        try {
            work_->ExecuteWith(ledger_sql::sql("signWorkshopRemarks"),
                               {userId(), asAtDate, tshop});
        } catch (const DataError&) {
            ShowMessage(QStringLiteral("Can not save!"));
        }
    }
}

// The save of the posted row, all of it or nothing: the section change log,
// the row guarded by its version, the QN's totals and behind sections. On
// the ledger sheet while the board's current row is this QN, the totals go
// through the board's row and its own save instead, then the behind sections.
void LedgerRow::save()
{
    const QVariantMap row = RowOf(*ds_);
    const QString pline = row.value(QStringLiteral("pline")).toString();
    const int seq = row.value(QStringLiteral("seq")).toInt();
    const int dseq = row.value(QStringLiteral("dseq")).toInt();
    const bool gai = form_ == Form::Gai;
    const WriteDescription& d = gai ? LedgerGaiRowWrite() : LedgerRowWrite();
    BoardContext* board = gai ? nullptr : boardOn(pline, seq);
    auto first = [this](const QString& name) { return read_->IsEmpty() ? QVariant() : read_->FieldByName(name)->Value(); };
    bool refused = false;
    QVariantMap totals;
    try {
        // one unit of work; on the client library road its statements stay prepared from one save to the next
        DbUnit unit(work_->database());
        auto commit = [&] { unit.commit(); };
        // the section check: a change of the 850 sections is logged
        work_->ExecuteWith(ledger_sql::sql("noteSectChange"),
                           {pline, seq, userId(), QDateTime::currentDateTime(), row.value(QStringLiteral("dt1")),
                            num(row.value(QStringLiteral("csect_sp")))});
        ExecuteBound(*work_, d.boundUpdate(row, nullptr, row.value(QStringLiteral("upd_no"))));
        if (work_->RowsAffected() == 0) {
            refused = true;
        } else if (board) {
            // the totals as the row leaves them, for the board's row
            read_->OpenWith(ledger_sql::sql("qnFigures"), {pline, seq});
            for (const char* n : kBoardTotals)
                totals.insert(QString::fromLatin1(n), num(first(QStringLiteral("o_") + QString::fromLatin1(n))));
            read_->Close();
            commit();
        } else {
            // the QN's totals over its live rows and its behind sections
            work_->ExecuteWith(ledger_sql::sql("qnTotals"),
                               {pline, seq, gai ? 1 : 0});
            commit();
        }
    } catch (const DataError&) {
        read_->Close();
        ShowMessage(QStringLiteral("Can not save!"));
        lastOutcome_ = SaveOutcome::Failed;
        return;
    }
    if (!refused && board && !totals.isEmpty())
        totalsThroughBoard(*board, pline, seq, totals);
    // the row as the server holds it now: the new version, or another user's values
    read_->OpenWith(refused ? ledger_sql::sql("entryRow")
                            : ledger_sql::sql("entryUpdate"),
                    {pline, seq, dseq});
    QVariantMap now;
    if (!read_->IsEmpty()) {
        if (refused) {
            now = RowOf(*read_);
        } else {
            now.insert(QStringLiteral("upd_no"), read_->FieldByName(QStringLiteral("upd_no"))->Value());
        }
    }
    read_->Close();
    ds_->RefreshCurrentValues(now);
    if (refused) {
        lastOutcome_ = SaveOutcome::Changed;
        ShowMessage(LedgerChangedText());
    } else {
        lastOutcome_ = SaveOutcome::Updated;
    }
}

// The board path of the totals: the board's row of the QN takes them (its
// rules run on them as on a user's edit) and saves them with its own row
// save; the behind sections follow from the server, and the board's row is
// refreshed to hold them. When the board's
// save did not land (the QN changed meanwhile, or the board no longer holds
// it), the totals are written by the update instead.
void LedgerRow::totalsThroughBoard(BoardContext& board, const QString& pline, int seq, const QVariantMap& totals)
{
    QnRef qn;
    qn.line = pline;
    qn.seq = seq;
    const bool held = board.editQn(qn, [&](ClientDataSet& r) {
        for (const char* n : kBoardTotals)   // in this order: the board's rules follow each one
            r.FieldByName(QString::fromLatin1(n))->setValue(totals.value(QString::fromLatin1(n)));
    });
    // landed: the server holds the totals (zktd as the board's rules recompute it)
    bool landed = held;
    if (held) {
        read_->OpenWith(ledger_sql::sql("qnRow"), {pline, seq});
        for (auto it = totals.constBegin(); landed && it != totals.constEnd(); ++it)
            landed = it.key() == QLatin1String("zktd") ||
                     (!read_->IsEmpty() && qAbs(num(read_->FieldByName(it.key())->Value()) - it.value().toDouble()) < 1e-9);
        read_->Close();
    }
    try {
        work_->ExecuteWith(landed ? ledger_sql::sql("qnBehind")
                                  : ledger_sql::sql("qnTotalsBoard"),
                           {pline, seq});
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
    board.refreshQn(qn);
}
