/*
 * Keeps the derived columns of the schedule row in step with its edits and carries a posted row to
 * the server. attachFields ties the rule handlers to their fields at each opening; a handler gets
 * its figures from a server routine or from date arithmetic and stores them with set(). A post
 * leads to tblsheduleAfterPost, which saves the row, runs the line procedure after a phase change
 * and passes the schedule on. ROQuery1 serves several of these steps, so its result must be read
 * before the next one uses it.
 */
#include "board/qnrow/QnRowRules.h"

#include "board/boardcontext.h"
#include "board/qnside/qnsideopen.h"
#include "app/session/session.h"
#include "board/qnrow/qnrow_sql.h"
#include "board/qnrow/qnwrite.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/format/formatting.h"
#include "platform/ui/forms.h"

#include <cmath>

// Hands out a reference to one marker shared by all QnRowRules objects. tblsheduleLFLAGChange sets
// it to "1", and tblsheduleAfterPost puts it back to "0" once the line procedure has run.
QString& PhaseChangeMarker()
{
    static QString marker = QStringLiteral("0");
    return marker;
}

namespace {

bool qnEmptyValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A missing field, a null and a zero date all count as no date.
bool qnEmptyDate(const Field* f)
{
    return !f || f->IsNull() || ZeroDate::isEmpty(f->AsDateTime());
}

// Whole days from `from` to `to` (a later `to` gives a positive number).
int qnDays(const QDate& from, const QDate& to)
{
    return int(from.daysTo(to));
}

// A date column of a row; empty and zero dates give an invalid date.
QDate qnRowDate(const QVariantMap& row, const char* name)
{
    const QVariant v = row.value(QString::fromLatin1(name));
    return qnEmptyValue(v) || ZeroDate::isEmpty(v.toDateTime()) ? QDate() : v.toDate();
}

} // namespace

// Without a parent the rules belong to the dataset and are destroyed with it. The client datasets
// made here take over its remote server, so that the rules ask the same server the rows came from.
QnRowRules::QnRowRules(ClientDataSet* ds, QObject* parent)
    : QObject(parent ? parent : ds), tblshedule(ds)
{
    setObjectName(QStringLiteral("QnRowRules"));
    ROQuery1 = new ClientDataSet(this, QStringLiteral("ROQuery1"));
    ROQuery1->setRemoteServer(ds->RemoteServer());
    ROQuery1->KeepPrepared = true;   // the finish procedure runs at each edit
    ClientDataSet1 = new ClientDataSet(this, QStringLiteral("ClientDataSet1"));
    ClientDataSet1->setRemoteServer(ds->RemoteServer());
    writeBack_ = new ClientDataSet(this, QStringLiteral("writeBack"));
    writeBack_->setRemoteServer(ds->RemoteServer());
    writeBack_->KeepPrepared = true;
    sections_ = new ClientDataSet(this, QStringLiteral("sections"));
    sections_->setRemoteServer(ds->RemoteServer());
    sections_->KeepPrepared = true;   // the section figures follow each edit
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    ADOQuery1->KeepPrepared = true;   // the work-process pass follows each write-back

    // The orders of the board's grid.
    ds->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;tshop;pline;seq"));
    ds->AddIndex(QStringLiteral("idx2"), QStringLiteral("j_no;j2_job"));
    ds->AddIndex(QStringLiteral("idx3"), QStringLiteral("j_no;j2_job;rwo"));
    ds->AddIndex(QStringLiteral("idx4"), QStringLiteral("j_no;acol;j2_job;rwo"));
    ds->AddIndex(QStringLiteral("idx5"), QStringLiteral("j_no;j2_job;rwo;fccs"));
    ds->AddIndex(QStringLiteral("idx6"), QStringLiteral("cfksrq;pline;seq"));
    ds->AddIndex(QStringLiteral("idx7"), QStringLiteral("tplant;tshop;pline;seq"));
    ds->AddIndex(QStringLiteral("idx8"), QStringLiteral("tshop;pline;seq"));

    // The handler already installed is kept and called after the rules are attached, so both run
    // at each opening. AfterPost below is chained the same way: the write-back comes first, and an
    // earlier handler runs when its outcome is known.
    auto afterOpen = ds->AfterOpen;
    ds->AfterOpen = [this, afterOpen](ClientDataSet& d) {
        attachFields();
        if (afterOpen)
            afterOpen(d);
    };
    auto afterPost = ds->AfterPost;
    ds->AfterPost = [this, afterPost](ClientDataSet& d) {
        tblsheduleAfterPost(d);
        if (afterPost)
            afterPost(d);
    };
    // A dataset that is already open has had its AfterOpen, so its fields are hooked here.
    if (ds->Active())
        attachFields();
}

void QnRowRules::attachFields()
{
    auto on = [this](const char* name, void (QnRowRules::*handler)(Field&)) {
        // FindField lets a dataset without one of these columns pass; the rule of that column is
        // then simply not attached.
        if (Field* f = tblshedule->FindField(QString::fromLatin1(name)))
            f->OnChange = [this, handler](Field& s) { (this->*handler)(s); };
    };
    // None of the columns that tblsheduleTmuChange writes is hooked in this method, so the rule
    // does not set itself off. Adding one of them, such as yszjs, to this list could make it call
    // itself.
    for (const char* n : {"scqty", "tmu", "fyl", "sctd", "zhjs", "bcjs", "sclhjs", "ysjhl", "bzjs", "qyjs", "learn", "awf", "asah"})
        on(n, &QnRowRules::tblsheduleTmuChange);
    on("cfksrq", &QnRowRules::tblsheduleCfksrqChange);
    on("lflag", &QnRowRules::tblsheduleLFLAGChange);
    on("lockcfks", &QnRowRules::tblsheduleLOCKCFKSChange);
    on("yqlcrq1", &QnRowRules::tblsheduleYQLCRQ1Change);
    on("yzh", &QnRowRules::tblsheduleYzhChange);
    on("item_ldt", &QnRowRules::tblsheduleITEM_LDTChange);
    on("iecls", &QnRowRules::tblsheduleIECLSChange);
    on("iecls1", &QnRowRules::tblsheduleIECLSChange);
}

double QnRowRules::num(const char* name, double empty) const
{
    const Field* f = tblshedule->FieldByName(QString::fromLatin1(name));
    return f->IsNull() ? empty : f->AsFloat();
}

// Only a null or a zero date is empty here; a text without characters and the number 0 count as
// filled.
bool QnRowRules::isEmpty(const char* name) const
{
    const Field* f = tblshedule->FieldByName(QString::fromLatin1(name));
    if (f->IsNull())
        return true;
    if (f->DataType() == FieldType::Date || f->DataType() == FieldType::DateTime)
        return qnEmptyDate(f);
    return false;
}

void QnRowRules::set(const char* name, const QVariant& v)
{
    tblshedule->FieldByName(QString::fromLatin1(name))->setValue(v);
}

// Asks the server on which day and in which section the given total of hours ends, counted from
// the row's start date and section. Without a usable answer it returns false and leaves both
// outputs untouched. The start date must be filled, which both callers check beforehand.
bool QnRowRules::finishOf(double total, QDate* day, double* section)
{
    const Field* start = tblshedule->FieldByName(QStringLiteral("cfksrq"));
    ROQuery1->OpenWith(qnrow_sql::sql("finish"),
                       {tblshedule->FieldByName(QStringLiteral("pline"))->AsString(), start->AsDate(),
                        double(Round(num("cfksjs", 0))), total, 0.0, 0.0,
                        tblshedule->FieldByName(QStringLiteral("seq"))->AsInteger()});
    if (ROQuery1->IsEmpty() || qnEmptyDate(ROQuery1->FieldByName(QStringLiteral("o_wcrq"))))
        return false;
    *day = ROQuery1->FieldByName(QStringLiteral("o_wcrq"))->AsDate();
    *section = ROQuery1->FieldByName(QStringLiteral("o_wcjs"))->AsFloat();
    return true;
}

// Rule 1: section hours, output per section hour, finish and ex-factory buffer.
// The figures come from the server's sp_qn_sections, the routine every
// procedure that changes a QN's quantity uses too.
void QnRowRules::tblsheduleTmuChange(Field&)
{
    // Raw values are passed on, so a null reaches the routine as null and not as 0.
    auto raw = [this](const char* name) { return tblshedule->FieldByName(QString::fromLatin1(name))->Value(); };
    ClientDataSet& q = *sections_;
    q.OpenWith(qnrow_sql::sql("sections"),
               {raw("scqty"), raw("awf"), raw("trs"), raw("asah"), raw("ysjhl"), raw("quoriniszjs"), raw("shjs"),
                raw("sclhjs"), raw("qyjs"), raw("zhjs"), raw("bcjs"), raw("learn"), raw("tmu"), raw("lstrs")});
    if (q.IsEmpty())
        return;
    // All results are copied into locals before q.Close() gives up the row; the set() calls below
    // work from these copies.
    auto out = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name))->AsFloat(); };
    const double p = out("o_p");
    const double h = out("o_h");
    const double total = out("o_total");
    const bool rated = q.FieldByName(QStringLiteral("o_rated"))->AsInteger() == 1;
    const QVariant jxjs = q.FieldByName(QStringLiteral("o_jxjs"))->Value();
    const double yszjs = out("o_yszjs"), zjs = out("o_zjs"), zktd = out("o_zktd"), dbxl = out("o_dbxl");
    q.Close();
    // An unrated result leaves quoriniszjs and shjs as they were. The two are also inputs of the
    // routine, so their present values count again at the next change.
    if (rated) {
        set("quoriniszjs", p);
        set("shjs", h);
    }
    if (!qnEmptyValue(jxjs)) {
        set("jxjs", jxjs.toDouble());
        set("xjs", int(Round(jxjs.toDouble())));
    }
    set("yszjs", yszjs);
    set("zjs", zjs);
    set("zktd", zktd);
    set("dbxl", dbxl);

    // Without a start date the section figures above are still stored, but finish and buffer stay
    // as they are.
    if (isEmpty("cfksrq"))
        return;
    QDate fin;
    double sect = 0;
    if (!finishOf(total, &fin, &sect))
        return;
    set("cfwcrq", fin);
    set("cfwcjs", double(Round(sect)));
    // The day after the finish is the base of the buffer. With the finish on the 10th it is the
    // 11th; a date on the 15th then gives 4 days and one on the 9th gives -2.
    const QDate sT3 = fin.addDays(1);
    set("tzlcrq", sT3);
    // yqlcrq1 goes before yqlcrq; when both are empty, rqxc keeps its old value.
    if (!isEmpty("yqlcrq1"))
        set("rqxc", qnDays(sT3, tblshedule->FieldByName(QStringLiteral("yqlcrq1"))->AsDate()));
    else if (!isEmpty("yqlcrq"))
        set("rqxc", qnDays(sT3, tblshedule->FieldByName(QStringLiteral("yqlcrq"))->AsDate()));
}

// Rule 2: a new start date gives the week and the finish.
void QnRowRules::tblsheduleCfksrqChange(Field&)
{
    if (isEmpty("cfksrq") || tblshedule->FieldByName(QStringLiteral("cfksjs"))->IsNull())
        return;
    const double p = num("quoriniszjs", 0);
    const double h = num("shjs", 0);
    const double k = num("zktd", 0);
    // The sign of zhjs does not matter, since its size is taken off. With p 40, k 3, h 5 and zhjs
    // at 2 or -2 the total is 40 + 3 - 2 + 5 = 46.
    const double z = std::fabs(num("zhjs", 0));
    QDate fin;
    double sect = 0;
    if (!finishOf(p + k - z + h, &fin, &sect))
        return;   // the line cannot take it: nothing changes
    set("week", calcweekno(tblshedule->FieldByName(QStringLiteral("cfksrq"))->AsDate()));
    set("cfwcrq", fin);
    set("cfwcjs", double(Round(sect)));
    set("tzlcrq", fin.addDays(1));
}

// Rule 3: the planned efficiency of the learning-curve phase.
void QnRowRules::tblsheduleLFLAGChange(Field&)
{
    const QString line = tblshedule->FieldByName(QStringLiteral("pline"))->AsString();
    const QString lflag = tblshedule->FieldByName(QStringLiteral("lflag"))->AsString();
    // These lines and an empty flag leave before the marker is set, so they cause no line
    // procedure at the next post.
    if (line.startsWith(QLatin1String("S.OS")) || line.startsWith(QLatin1String("RSB")) || lflag.isEmpty())
        return;
    QString phase = lflag;
    // The leading sign is dropped and up to five characters after it are kept: "!12" becomes "12".
    if (phase.startsWith(QLatin1Char('!')) || phase.startsWith(QLatin1Char('^')))
        phase = phase.mid(1, 5);
    // This compares text, not numbers: "1" passes, while "0" and the empty rest of a lone "!" do
    // not.
    if (phase > QLatin1String("0")) {
        const bool sim = line.contains(QLatin1String("S.T"));
        ROQuery1->OpenWith(sim ? qnrow_sql::sql("phaseEffSim") : qnrow_sql::sql("phaseEff"),
                           {line, tblshedule->FieldByName(QStringLiteral("seq"))->AsInteger(), phase});
        if (!ROQuery1->IsEmpty() && !ROQuery1->FieldByName(QStringLiteral("o_ysjhl"))->IsNull())
            set("ysjhl", ROQuery1->FieldByName(QStringLiteral("o_ysjhl"))->AsFloat());
    }
    // The marker is set even when the phase is "0" or no efficiency was found, because the flag
    // itself has changed.
    PhaseChangeMarker() = QStringLiteral("1");
}

// Rule 4: locking the start of a QN not started yet opens the lock dialog.
void QnRowRules::tblsheduleLOCKCFKSChange(Field&)
{
    // Nothing opens when a_aksrq is filled or when the lock is being taken off.
    if (!isEmpty("a_aksrq") || !tblshedule->FieldByName(QStringLiteral("lockcfks"))->AsBoolean())
        return;
    if (board) OpenLockStart(*board, board->currentQn());
}

// Rule 5: the days from the sT3 to the (adjusted) ex-factory date.
void QnRowRules::tblsheduleYQLCRQ1Change(Field&)
{
    if (isEmpty("tzlcrq"))
        return;
    const QDate sT3 = tblshedule->FieldByName(QStringLiteral("tzlcrq"))->AsDate();
    // The choice of date matches the one in tblsheduleTmuChange, and the two must stay alike or
    // rqxc would depend on which field was edited last. Clearing yqlcrq1 falls back to yqlcrq.
    if (!isEmpty("yqlcrq1"))
        set("rqxc", qnDays(sT3, tblshedule->FieldByName(QStringLiteral("yqlcrq1"))->AsDate()));
    else if (!isEmpty("yqlcrq"))
        set("rqxc", qnDays(sT3, tblshedule->FieldByName(QStringLiteral("yqlcrq"))->AsDate()));
}

// Rule 6: a finished QN gets today as its finished date.
void QnRowRules::tblsheduleYzhChange(Field&)
{
    // Taking the mark off again leaves pd8 as it is.
    if (tblshedule->FieldByName(QStringLiteral("yzh"))->AsBoolean())
        set("pd8", QDate::currentDate());
}

// Rule 7: a locked material date agrees the current finish date.
void QnRowRules::tblsheduleITEM_LDTChange(Field&)
{
    if (isEmpty("item_ldt") || isEmpty("cfwcrq"))
        return;
    set("a_ldt", tblshedule->FieldByName(QStringLiteral("cfwcrq"))->AsDate());
}

// Rule 8: the IE data of the style and class, the SAH by the class suffix.
void QnRowRules::tblsheduleIECLSChange(Field&)
{
    const QString cls = tblshedule->FieldByName(QStringLiteral("iecls"))->AsString();
    const QString suffix = tblshedule->FieldByName(QStringLiteral("iecls1"))->AsString();
    if (cls.isEmpty() || suffix.isEmpty())
        return;
    const QString t = suffix.trimmed();
    // A suffix such as "3+" is looked up whole, against bd_mc and ct_mc joined. Any other is
    // looked up by its first character against ct_mc alone, so "3ab" searches for "3" and leaves
    // "ab" to the SAH step at the end.
    const bool plus = t.size() == 2 && t.at(1) == QLatin1Char('+');
    ClientDataSet& q = *ClientDataSet1;
    q.OpenWith(qnrow_sql::sql("ieClass").arg(plus ? QStringLiteral("bd_mc+ct_mc") : QStringLiteral("ct_mc")),
               {tblshedule->FieldByName(QStringLiteral("cstyle"))->AsString(), cls, plus ? t.left(2) : t.left(1)});
    // A row without lstrs is treated like no row at all: nothing is copied, and the schedule row
    // keeps its figures.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("lstrs"))->IsNull())
        return;
    auto v = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n))->Value(); };
    // An empty source keeps the value the row has, unlike the plain set() calls here, which carry
    // an empty value over as well.
    auto copyWhenSet = [this, &v](const char* to, const char* from) {
        if (!qnEmptyValue(v(from)))
            set(to, v(from));
    };
    // One empty part makes the whole sum empty, so that a partial figure does not pass for a
    // total: 10, 4 and 2 give 16, but 10, 4 and null give null.
    auto sumOf = [&v](std::initializer_list<const char*> names) -> QVariant {
        double s = 0;
        for (const char* n : names) {
            if (qnEmptyValue(v(n)))
                return QVariant();
            s += v(n).toDouble();
        }
        return s;
    };
    set("lstrs", v("lstrs"));
    set("trs", v("trs"));
    set("flag2", v("flag2"));
    set("bzl", v("bzl"));
    set("tbu", v("tbu"));
    set("awf", v("a_wf"));
    set("ewf", v("sp_wf"));
    copyWhenSet("pfrs_a", "pfrs_a");
    set("ttlrs_a", sumOf({"pfrs_a", "a_wf", "sp_wf"}));
    copyWhenSet("pfoptqty", "pfopt");
    copyWhenSet("aloptqty", "a_opt");
    copyWhenSet("eoptqty", "sp_opt");
    copyWhenSet("toptqty", "topt");
    copyWhenSet("pfyc_a", "pfyc");
    copyWhenSet("eyc_a", "sp_mc");
    copyWhenSet("ttlyc_a", "tyc");
    if (!qnEmptyValue(v("pfsah"))) {
        set("pfsah", v("pfsah"));
        // The check avoids a division by zero. With pfrs_a 12 and pfsah 0.4 the result is 0.5 * 12
        // / 0.4 = 15. At a SAH of 0 the SAH is stored but pfxjs keeps its old value; the two
        // blocks below work alike.
        if (v("pfsah").toDouble() > 0)
            set("pfxjs", 0.5 * v("pfrs_a").toDouble() / v("pfsah").toDouble());
    }
    if (!qnEmptyValue(v("a_sah"))) {
        set("asah", v("a_sah"));
        if (v("a_sah").toDouble() > 0)
            set("alxjs", 0.5 * v("a_wf").toDouble() / v("a_sah").toDouble());
    }
    if (!qnEmptyValue(v("sp"))) {
        set("esah", v("sp"));
        if (v("sp").toDouble() > 0)
            set("exjs", 0.5 * v("sp_wf").toDouble() / v("sp").toDouble());
    }
    set("mantbl", v("mantbl"));
    set("gzw", sumOf({"trs", "mantbl"}));
    // An empty text is stored in dta1 alone, so it does not wipe out what dta holds.
    if (!qnEmptyValue(v("dta"))) {
        if (!v("dta").toString().isEmpty())
            set("dta", v("dta"));
        set("dta1", v("dta"));
    }
    // The modifier letters after the level digit: a takes suf_a off, b and c
    // add suf_b and suf_c; "n+" and "+" keep the SAH, and so does a letter
    // that is none of these.
    double sah = v("tmu").toDouble();
    // One to three letters may follow the first character, in either case: "3AB" gives "ab". A
    // lone "3", a longer suffix and the plus form give no letters.
    const QString mods = t.size() >= 2 && t.size() <= 4 && !plus ? t.mid(1).toLower() : QString();
    // All letters are checked before any is applied, so "3ax" changes nothing instead of taking
    // off suf_a alone.
    bool known = !mods.isEmpty();
    for (const QChar c : mods)
        known = known && (c == QLatin1Char('a') || c == QLatin1Char('b') || c == QLatin1Char('c'));
    if (known) {
        // The letters add up one by one, and a repeated letter counts again. With tmu 10, suf_a
        // 1.5 and suf_b 0.5, "3ab" gives 10 - 1.5 + 0.5 = 9. An empty tmu starts from 0 here,
        // whereas without known letters it stays empty.
        for (const QChar c : mods) {
            if (c == QLatin1Char('a'))
                sah -= v("suf_a").toDouble();
            else if (c == QLatin1Char('b'))
                sah += v("suf_b").toDouble();
            else
                sah += v("suf_c").toDouble();
        }
    }
    set("tmu", qnEmptyValue(v("tmu")) && !known ? QVariant() : QVariant(sah));
}

void QnRowRules::Save()
{
    // A row being inserted is left alone. For an edited one, Post leads to tblsheduleAfterPost,
    // where the server write takes place and lastOutcome_ is set.
    if (tblshedule->State() == DataSetState::Edit)
        tblshedule->Post();
}

// The write-back of the posted row: one bound update of the listed columns,
// keyed by line and sequence and refused when the row changed since it was
// loaded; then the line procedure after a phase change and the pass to the
// work-process database.
void QnRowRules::tblsheduleAfterPost(ClientDataSet& DataSet)
{
    // The row is a copy, so the change to i_no below affects what is written and not the dataset.
    QVariantMap row = RowOf(DataSet);
    const QString empty = QnEmptyRequiredColumn(row);
    // An empty required column ends the write-back before any server call, so the line procedure
    // and the work-process pass do not run either.
    if (!empty.isEmpty()) {
        DataNotice(QnEmptyColumnText(empty), true);
        lastOutcome_ = SaveOutcome::Failed;
        return;
    }
    // Zero, a negative number and an empty value all become null in the write.
    if (!(row.value(QStringLiteral("i_no")).toDouble() > 0))
        row[QStringLiteral("i_no")] = QVariant();
    QuorinServicePtr own;
    // A service set from outside goes first. Otherwise own holds the session's service until the
    // method ends; it must stay declared out here, because save works with the bare pointer.
    IQuorinService* svc = service;
    if (!svc) {
        own = SessionService();
        svc = own.get();
    }
    RowSave save(TblsheduleWrite());
    save.data = &DataSet;
    save.service = svc;
    save.scratch = ROQuery1;
    save.exec = writeBack_;
    save.changedText = QnChangedText();
    lastOutcome_ = save.save(row, SaveMode::UpdateOnly, row.value(QStringLiteral("upd_no")));
    if (lastOutcome_ == SaveOutcome::Changed)
        return;   // refused and reloaded: nothing of the edit goes further

    if (PhaseChangeMarker() == QLatin1String("1")) {
        // The procedure runs after the save, so it finds the new row on the server. The marker is
        // reset after the call; if the call throws, it stays "1" and the next post tries again.
        ROQuery1->ExecuteWith(qnrow_sql::sql("linePlc"),
                              {row.value(QStringLiteral("pline")).toString(), row.value(QStringLiteral("seq")).toInt(),
                               row.value(QStringLiteral("cstyle")).toString()});
        PhaseChangeMarker() = QStringLiteral("0");
    }
    workProcessPass(row);
}

void QnRowRules::workProcessPass(const QVariantMap& row)
{
    const QString flag3 = row.value(QStringLiteral("flag3")).toString();
    // An empty flag3, "2s" or "1sl" is passed on, while "x" is not. Start and finish must both be
    // real dates as well.
    const bool due = flag3.isEmpty() || flag3.contains(QLatin1Char('s')) || flag3.contains(QLatin1String("h1"));
    auto date = [&row](const char* n) { return qnRowDate(row, n); };
    if (!due || !date("cfksrq").isValid() || !date("cfwcrq").isValid())
        return;
    SendSchedule(row, false);
}

AdoQuery& QnRowRules::MakerQuery()
{
    // A connection already set on the query is kept. Otherwise one is created at the first need,
    // owned by this object and used again by later calls.
    if (!ADOQuery1->Connection()) {
        if (!ownAdo_)
            ownAdo_ = new AdoConnection(this, QStringLiteral("ADOConnection1"));
        ADOQuery1->setConnection(ownAdo_);
    }
    return *ADOQuery1;
}

void QnRowRules::SendSchedule(const QVariantMap& row, bool withSection)
{
    auto date = [&row](const char* n) { return qnRowDate(row, n); };
    // Called for its effect of giving ADOQuery1 a connection, which ExecSQL below needs.
    MakerQuery();
    ADOQuery1->Close();
    ADOQuery1->SQL.Clear();
    ADOQuery1->SQL.Add(withSection ? qnrow_sql::sql("workProcessWithSection") : qnrow_sql::sql("workProcess"));
    Params& p = ADOQuery1->Parameters();
    // The query object is reused, so the parameters of the previous call must go before x1 and the
    // rest are created again.
    p.Clear();
    auto text = [&row](const char* n) { return row.value(QString::fromLatin1(n)); };
    p.CreateParam(FieldType::String, QStringLiteral("x1")).setValue(text("tplant"));
    p.CreateParam(FieldType::String, QStringLiteral("x2")).setValue(text("pline"));
    p.CreateParam(FieldType::String, QStringLiteral("x3")).setValue(text("j_no"));
    p.CreateParam(FieldType::String, QStringLiteral("x4")).setValue(text("j2_job"));
    p.CreateParam(FieldType::String, QStringLiteral("x5")).setValue(text("rwo"));
    p.CreateParam(FieldType::String, QStringLiteral("x6")).setValue(text("fccs"));
    p.CreateParam(FieldType::String, QStringLiteral("x7")).setValue(text("acol"));
    p.CreateParam(FieldType::String, QStringLiteral("x8")).setValue(text("flag3"));
    p.CreateParam(FieldType::Integer, QStringLiteral("x9")).setValue(text("seq"));
    p.CreateParam(FieldType::String, QStringLiteral("x10")).setValue(text("tshop"));
    // Both dates go through qnRowDate, so a zero date is not sent as a day but as an invalid,
    // empty one. x13 is created just for the text with the section; the choice of text above and
    // this condition must stay in step.
    p.CreateParam(FieldType::Date, QStringLiteral("x11")).setValue(date("cfksrq"));
    p.CreateParam(FieldType::Date, QStringLiteral("x12")).setValue(date("cfwcrq"));
    if (withSection)
        p.CreateParam(FieldType::Float, QStringLiteral("x13")).setValue(text("cfksjs"));
    ADOQuery1->ExecSQL();
}
