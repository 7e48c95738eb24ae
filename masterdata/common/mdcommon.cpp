#include "masterdata/common/mdcommon.h"

#include "app/main/frmmain.h"
#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QRadioButton>
#include <cmath>

namespace md {

int nextKey(ClientDataSet& q, const QString& sql)
{
    q.OpenWith(sql);
    int k = 1;
    if (!q.IsEmpty() && !q.Fields(0)->IsNull())
        k = q.Fields(0)->AsInteger() + 1;
    q.Close();
    return k;
}

bool isKeyClash(const QString& errorText)
{
    const QString t = errorText.toLower();
    return t.contains(QLatin1String("primary or unique key")) || t.contains(QLatin1String("unique key"))
        || t.contains(QLatin1String("duplicate"));
}

void showKeyClash(const QString& table, const QVariant& key)
{
    MessageDlg(QStringLiteral("Record number %1 of %2 has just been taken by another user. "
                              "This row was not saved; please add it again.")
                   .arg(key.toString(), table),
               MsgDlgType::Warning, mbOK);
}

void dropLocalRow(ClientDataSet& ds)
{
    if (!ds.Active() || ds.IsEmpty())
        return;
    const bool log = ds.LogChanges;
    ds.LogChanges = false;
    auto after = ds.AfterDelete;
    auto before = ds.BeforeDelete;
    ds.AfterDelete = nullptr;
    ds.BeforeDelete = nullptr;
    try {
        ds.Delete();
    } catch (...) {
    }
    ds.AfterDelete = after;
    ds.BeforeDelete = before;
    ds.LogChanges = log;
}

QVariant nullDate() { return QVariant(QMetaType::fromType<QDate>()); }
QVariant nullText() { return QVariant(QMetaType::fromType<QString>()); }

QVariant textOr(const Field* f, const QString& def)
{
    if (!f || f->IsNull() || f->AsString().isEmpty())
        return def.isNull() ? QVariant(QStringLiteral("")) : QVariant(def);
    return f->AsString();
}

QVariant numOr(const Field* f, double def)
{
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return def;
    return f->AsFloat();
}

QVariant intOr(const Field* f, int def)
{
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return def;
    return int(roundEven(f->AsFloat()));
}

QVariant flagOr(const Field* f, bool def)
{
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return def ? 1 : 0;
    return f->AsBoolean() ? 1 : 0;
}

QVariant dateOrNull(const Field* f)
{
    if (!f || f->IsNull())
        return nullDate();
    const QDate d = f->AsDate();
    return d.isValid() ? QVariant(d) : nullDate();
}

QString sqlText(const Field* f, const QString& def)
{
    return QuotedStr(textOr(f, def).toString());
}

QString sqlNum(const Field* f, double def)
{
    return SqlNumber(numOr(f, def).toDouble());
}

bool updateTalvex(const QString& sql)
{
    QuorinServicePtr svc;
    if (frmmain && frmmain->QuorinService)
        svc = frmmain->QuorinService;
    else
        svc = CoQuorinService::Create(defaultRemoteConnection());
    if (svc->UpdateTalvex(sql) == 0) {
        ShowMessage(QStringLiteral("Can not save!"));
        return false;
    }
    return true;
}

static bool mdLookupFinds(ClientDataSet& q, const QString& sql, const QVariantList& args)
{
    q.OpenWith(sql, args);
    const bool found = !q.IsEmpty() && !q.Fields(0)->IsNull();
    q.Close();
    return found;
}

static void mdRefuse(ClientDataSet* data, const QString& table, const QVariant& key)
{
    if (data) {
        data->MergeChangeLog();
        dropLocalRow(*data);
    }
    showKeyClash(table, key);
}

bool twoStepSave(const TwoStepSave& s)
{
    int failed = 0;
    try {
        failed = s.data->ApplyUpdates(-1);
    } catch (const DataError&) {
        failed = 1;
    }
    if (failed == 0)
        return true;
    const bool found = mdLookupFinds(*s.lookup, s.lookupSql, s.lookupArgs);
    if (found && s.wasInsert) {
        mdRefuse(s.data, s.table, s.key);
        return false;
    }
    try {
        s.exec->ExecuteWith(found ? s.updateSql : s.insertSql, found ? s.updateArgs : s.insertArgs);
    } catch (const DataError& e) {
        if (!found && isKeyClash(e.text)) {
            mdRefuse(s.data, s.table, s.key);
            return false;
        }
        s.data->MergeChangeLog();
        throw;
    }
    s.data->MergeChangeLog();
    return true;
}

TwoStepSave seqSave(ClientDataSet* data, bool wasInsert, ClientDataSet* lookup, ClientDataSet* exec,
                    const QString& table)
{
    const int seq = data->FieldByName(QStringLiteral("seq"))->AsInteger();
    TwoStepSave s;
    s.data = data;
    s.wasInsert = wasInsert;
    s.lookup = lookup;
    s.lookupSql = QStringLiteral("select seq from ") + table + QStringLiteral(" where seq=:x1");
    s.lookupArgs = {seq};
    s.exec = exec;
    s.table = table;
    s.key = seq;
    return s;
}

bool confirmAndDeleteBySeq(ClientDataSet& q, ClientDataSet& exec, const QString& table, const QString& question)
{
    if (!q.Active() || q.IsEmpty())
        return false;
    if (MessageBox(question, QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    exec.ExecuteWith(QStringLiteral("delete from ") + table + QStringLiteral(" where seq=:x1"),
                     {q.FieldByName(QStringLiteral("seq"))->AsInteger()});
    dropLocalRow(q);
    return true;
}

bool ownSave(const OwnSave& s)
{
    const bool found = mdLookupFinds(*s.lookup, s.lookupSql, s.lookupArgs);
    if (found && s.wasInsert) {
        mdRefuse(s.data, s.table, s.key);
        return false;
    }
    if (found)
        return updateTalvex(s.updateText());
    try {
        s.exec->ExecuteWith(s.insertSql, s.insertArgs);
    } catch (const DataError& e) {
        if (isKeyClash(e.text)) {
            mdRefuse(s.data, s.table, s.key);
            return false;
        }
        throw;
    }
    return true;
}

void saveByKeys(ClientDataSet& ds, const QString& table, const QStringList& keys, ClientDataSet& scratch)
{
    QStringList where;
    QVariantList keyVals;
    for (const QString& k : keys) {
        where << k + QStringLiteral("=:x%1").arg(keyVals.size() + 1);
        keyVals << ds.FieldByName(k)->Value();
    }
    const bool found = mdLookupFinds(scratch, QStringLiteral("select ") + keys.first() + QStringLiteral(" from ") + table
                                                   + QStringLiteral(" where ") + where.join(QStringLiteral(" and ")), keyVals);
    QStringList cols;
    QVariantList vals;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const Field* f = ds.Fields(i);
        if (f->Calculated || f->Lookup)
            continue;
        cols << f->FieldName();
        vals << f->Value();
    }
    if (found) {
        QStringList sets;
        QVariantList args;
        for (int i = 0; i < cols.size(); ++i) {
            sets << cols[i] + QStringLiteral("=:x%1").arg(i + 1);
            args << vals[i];
        }
        QStringList w;
        for (int i = 0; i < keys.size(); ++i) {
            w << keys[i] + QStringLiteral("=:x%1").arg(args.size() + 1);
            args << keyVals[i];
        }
        scratch.ExecuteWith(QStringLiteral("update ") + table + QStringLiteral(" set ") + sets.join(QLatin1Char(','))
                                + QStringLiteral(" where ") + w.join(QStringLiteral(" and ")),
                            args);
    } else {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral(":x%1").arg(i + 1);
        scratch.ExecuteWith(QStringLiteral("insert into ") + table + QLatin1Char('(') + cols.join(QLatin1Char(','))
                                + QStringLiteral(") values(") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                            vals);
    }
}

double roundEven(double x)
{
    const double f = std::floor(x);
    const double d = x - f;
    if (std::fabs(d - 0.5) < 1e-9)
        return std::fmod(f, 2.0) == 0 ? f : f + 1;
    return d > 0.5 ? f + 1 : f;
}

static bool mdEmpty(const QVariant& v)
{
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

WalkResult plcWalk(const QVariant& flr, const QVariant& tr,
                   const std::array<QVariant, 10>& lr, const std::array<QVariant, 10>& le)
{
    static const double defLr[10] = {20, 60, 80, 100, 100, 120, 120, 120, 120, 120};
    static const double defLe[10] = {60, 80, 90, 100, 100, 100, 100, 100, 100, 100};
    WalkResult w;
    double c[10], e[10];
    for (int i = 0; i < 10; ++i) {
        c[i] = mdEmpty(lr[i]) ? defLr[i] : roundEven(lr[i].toDouble());
        e[i] = mdEmpty(le[i]) ? defLe[i] : le[i].toDouble();
    }
    const int s = mdEmpty(flr) ? 1 : flr.toInt();
    if (s >= 2 && s <= 10)
        for (int i = 0; i < s - 1; ++i)
            c[i] = 0;
    const double t = mdEmpty(tr) ? 0 : roundEven(tr.toDouble());
    double endp = 0;
    if (t >= 1) {
        double r = t;
        int endk = 0;
        for (int k = 1; k <= 9 && endk == 0; ++k) {
            const double ck = c[k - 1];
            if (r <= ck) {
                endp = (r == ck) ? k + 0.99 : k + r / ck;
                endk = k;
            } else {
                r -= ck;
            }
        }
        if (endk == 0) {
            // phase 10 takes the rest; a phase 10 without sections cannot hold it
            if (c[9] > 0) {
                endp = 10 + r / c[9];
                endk = 10;
            } else {
                endp = 10.99;
                endk = 11;
            }
        }
        if (endk <= 10) {
            c[endk - 1] = r;
            for (int i = endk; i < 10; ++i)
                c[i] = 0;
        }
    }
    double j = 0, se = 0;
    for (int i = 0; i < 10; ++i) {
        j += c[i];
        se += c[i] * e[i];
        w.c[i] = c[i];
    }
    if (j < 1) {
        w.le = 0;
        w.tlr = 0;
    } else {
        w.le = se / j;
        w.tlr = endp;
    }
    return w;
}

double curveAverage(const std::array<QVariant, 10>& lr, const std::array<QVariant, 10>& le,
                    const std::array<double, 10>& defLr, const std::array<double, 10>& defLe)
{
    double s = 0, se = 0;
    for (int i = 0; i < 10; ++i) {
        const double l = mdEmpty(lr[i]) ? defLr[i] : lr[i].toDouble();
        const double e = mdEmpty(le[i]) ? defLe[i] : le[i].toDouble();
        s += l;
        se += l * e;
    }
    return s < 1 ? 0 : se / s;
}

bool poolRight()
{
    return HasRight(QStringLiteral("r50"));
}

ClientDataSet* lineProfileData()
{
    TForm* f = FormRegistry::current(QStringLiteral("Tfrmlineinfo"));
    return f ? f->findChild<ClientDataSet*>(QStringLiteral("tblline")) : nullptr;
}

DataSource* lineProfileSource()
{
    TForm* f = FormRegistry::current(QStringLiteral("Tfrmlineinfo"));
    return f ? f->findChild<DataSource*>(QStringLiteral("DataSource1")) : nullptr;
}

QStringList readList(ClientDataSet& q, const QString& sql, const QVariantList& args)
{
    QStringList out;
    q.OpenWith(sql, args);
    q.First();
    while (!q.Eof()) {
        out << q.Fields(0)->AsString();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        q.Next();
    }
    q.Close();
    return out;
}

} // namespace md

MdRadioGroup::MdRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    setLayout(new QGridLayout(this));
}

void MdRadioGroup::setItems(const QStringList& items, int columns)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    auto* g = static_cast<QGridLayout*>(layout());
    columns = qMax(1, columns);
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        g->addWidget(b, i % qMax(1, rows), i / qMax(1, rows));
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !setting_)
                emit itemClicked(i);
        });
        buttons_ << b;
    }
}

QStringList MdRadioGroup::items() const
{
    QStringList l;
    for (auto* b : buttons_)
        l << b->text();
    return l;
}

void MdRadioGroup::setItemText(int i, const QString& text)
{
    if (i >= 0 && i < buttons_.size())
        buttons_[i]->setText(text);
}

int MdRadioGroup::ItemIndex() const
{
    for (int i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return i;
    return -1;
}

void MdRadioGroup::setItemIndex(int i)
{
    if (i < 0 || i >= buttons_.size() || buttons_[i]->isChecked())
        return;
    buttons_[i]->setChecked(true);
}

QRadioButton* MdRadioGroup::button(int i) const
{
    return (i >= 0 && i < buttons_.size()) ? buttons_[i] : nullptr;
}
