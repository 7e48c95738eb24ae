/*
 * Connects the edit buttons in the board's grid cells to the dialogs and actions they open.
 * WireCellButtons, at the end, maps each column to a handler; the handlers read the board's
 * current row, check rights or state where needed, and open a form for that QN or value. The two
 * preset functions turn a row's flags into a date, section and radio choice without touching any
 * control. Handlers borrow the board's own datasets, ClientDataSet1 for rights and chart rows and
 * ClientDataSet2 for presets and sample generation, so a result must be read before the dataset is
 * used again.
 */
#include "board/cellbuttons/cellbuttons.h"
#include "platform/ui/awaitedforms.h"

#include "app/rights/rights.h"
#include "board/cellbuttons/Tfrmsewflow1.h"
#include "ui_Tfrmsewflow1.h"
#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/cellbuttons/ledger.h"
#include "board/cellbuttons/picklists.h"
#include "board/sideforms/Tfrmspecmat.h"
#include "board/cellbuttons/Tfrmsampleqty.h"
#include "board/qnops/qnopsopen.h"
#include "board/qnside/qnsideopen.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"
#include "transit/lwo/lwoopen.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cellbuttons_cpp {

// Reads the board's current row, so callers first make sure that the dataset is open and not
// empty.
QString text(Tworksheet1& b, const char* field) { return b.tblshedule->FieldByName(QString::fromLatin1(field))->AsString(); }
QVariant value(Tworksheet1& b, const char* field) { return b.tblshedule->FieldByName(QString::fromLatin1(field))->Value(); }

// The board's current QN; false when it shows none.
bool currentQn(Tworksheet1& b, QString* line, int* seq)
{
    // On false, line and seq are left untouched, so callers must return without using them.
    if (!b.tblshedule->Active() || b.tblshedule->IsEmpty()) return false;
    *line = text(b, "pline");
    *seq = b.tblshedule->FieldByName(QStringLiteral("seq"))->AsInteger();
    return true;
}


// Ordinal text comparison, as the codes compare.
int cmp(const QString& a, const char* b) { return QString::compare(a, QLatin1String(b), Qt::CaseSensitive); }

// NULL becomes an invalid QDate, and the time of day is dropped.
QDate dateOf(const Field* f) { return f->IsNull() ? QDate() : f->AsDateTime().date(); }

// The common start of the five dynamic-process buttons.
bool dynamicStart(Tworksheet1& b, QString* line, int* seq)
{
    if (!currentQn(b, line, seq)) return false;
    // These QNs are turned away silently, before the rights check, so no message appears for them.
    if (line->contains(QLatin1String("SB")) || line->contains(QLatin1String("S."))) return false;
    if (!HasRight(QStringLiteral("r12"), *b.ClientDataSet1)) {
        ShowMessage(QStringLiteral("You have no right!"));
        return false;
    }
    return true;
}

// FLAG3, FLAG31A: the workshop dialog, preset.
void cxView1FLAG3PropertiesButtonClick(Tworksheet1& b)
{
    QString line;
    int seq = 0;
    if (!dynamicStart(b, &line, &seq)) return;
    OpenWorkshopProcess(b, false);
}

// FLAG31E, FLAG31P, B_FLAG31: the sewing-flow dialog, preset, for this QN.
void sewFlowButton(Tworksheet1& b, const char* phase, const char* startFlag, const char* finishFlag)
{
    QString line;
    int seq = 0;
    if (!dynamicStart(b, &line, &seq)) return;
    // The preset is worked out before the dialog opens, so the form callback has only to apply it.
    const SewFlowPreset p = SewFlowDialogPreset(*b.ClientDataSet2, QString::fromLatin1(phase), value(b, startFlag),
                                                value(b, finishFlag), line, seq);
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmsewflow1, o, [&](Tfrmsewflow1& f) {
        f.bindQn(b, QnRef{line, seq, 0});
        // Three outcomes: clear empties the controls, a radio of 1 or 2 presets them, and anything
        // else leaves the dialog's controls as they are.
        if (p.clear) f.preset(QDate(), 0, 0);
        else if (p.radio != 0) {
            // A date or section that the preset lacks falls back to what the dialog already shows,
            // so a missing status row still selects the right button.
            const QDate d = p.date.isValid() ? p.date : f.ui->DateEdit1->Date();
            const double s = p.section.isNull() ? f.ui->Edit1->Value() : p.section.toDouble();
            f.preset(ZeroDate::isEmpty(d) ? QDate() : d, s, p.radio);
        }
        // Submit reads the phase from this label, and without a known code there it records
        // nothing.
        f.ui->Label3->setText(QString::fromLatin1(phase));
    });
}

// SCQTY: the QN summary after its ledger rows are made.
void cxView1SCQTYPropertiesButtonClick(Tworksheet1& b)
{
    QString line;
    int seq = 0;
    if (!currentQn(b, &line, &seq)) return;
    OpenQnSummaryFromBoard(line, seq, b.DataSource1);
}

// SJRS and five more: the QN's daily ledger, regenerated first when the
// rights and the QN's state allow.
void cxView1SJRSPropertiesButtonClick(Tworksheet1& b)
{
    QString line;
    int seq = 0;
    if (!currentQn(b, &line, &seq)) return;
    if (line.contains(QLatin1String("S."))) return;
    const bool r12 = HasRight(QStringLiteral("r12"), *b.ClientDataSet1);
    const bool r36 = HasRight(QStringLiteral("r36"), *b.ClientDataSet1);
    const bool finishSet = !ZeroDate::isEmpty(dateOf(b.tblshedule->FieldByName(QStringLiteral("cfwcrq"))));
    bool regenerate = false;
    // With r36 the finish date alone decides. Without it, a NULL flag3 ends the click, and
    // regeneration also needs r12 and a suitable flag3; failing those, the ledger still opens, as
    // it stands.
    if (r36) {
        regenerate = finishSet;
    } else {
        const Field* flag3 = b.tblshedule->FieldByName(QStringLiteral("flag3"));
        if (flag3->IsNull()) return;
        const QString f3 = flag3->AsString();
        // Ordinal bounds, both exclusive: "3", "s" and "w" pass, while "", "x", "x1" and "z" do
        // not.
        regenerate = cmp(f3, "x") < 0 && cmp(f3, "") > 0 && finishSet && r12;
    }
    if (!AwaitedForms::built(QStringLiteral("Tfrmzktd"))) return;
    if (regenerate) RegenerateQnLedger(*b.ROQuery1, line, seq);
    OpenQnLedgerDays(b, QnRef{line, seq, 0}, Member<QLabel>(b, QStringLiteral("lbl850")).text());
}

// LBL_DIFF, EYC: the bulk-sample breakdown of a QN with samples.
void sampleButton(Tworksheet1& b, const char* field, const QString& mode)
{
    QString line;
    int seq = 0;
    if (!currentQn(b, &line, &seq)) return;
    const Field* f = b.tblshedule->FieldByName(QString::fromLatin1(field));
    // NULL, zero and negative amounts do nothing, so no sample rows are generated for them.
    if (f->IsNull() || f->AsFloat() <= 0) return;
    // Has to run before the breakdown opens, because that window loads its rows at once and only
    // updates existing ones.
    b.ClientDataSet2->ExecuteWith(cellbuttons_sql::sql("genSample"), {line, seq});
    OpenSampleBreakdown(line, seq, mode, b.DataSource1);
}

// CSTYLE, ACOL: the chart row made when missing, then the image form.
void chartButton(Tworksheet1& b, bool style)
{
    if (!b.tblshedule->Active() || b.tblshedule->IsEmpty()) return;
    ClientDataSet& ds = *b.ClientDataSet1;
    const QString key = text(b, style ? "cstyle" : "acol");
    ds.OpenWith(style ? cellbuttons_sql::sql("styleChart") : cellbuttons_sql::sql("colChart"), {key});
    // The answer is kept before closing, since the same dataset then runs the insert.
    const bool missing = ds.IsEmpty();
    ds.Close();
    if (missing) {
        // A new style row also takes the artno of the current board row; a colour row needs just
        // its key.
        if (style) ds.ExecuteWith(cellbuttons_sql::sql("addStyleChart"), {key, text(b, "artno")});
        else ds.ExecuteWith(cellbuttons_sql::sql("addColChart"), {key});
    }
    OpenQnImage(style, key);
}

// CPLAN: the RWO's current factory start date, editable by rmc, its history by rpur.
void cxView1CPLANPropertiesButtonClick(Tworksheet1& b)
{
    if (!b.tblshedule->Active() || b.tblshedule->IsEmpty()) return;
    const bool rmc = HasRight(QStringLiteral("rmc"), *b.ClientDataSet1);
    const bool rpur = HasRight(QStringLiteral("rpur"), *b.ClientDataSet1);
    // Either right opens the form. Only rmc is passed on, so a user with rpur alone gets it
    // without editing.
    if (!rmc && !rpur) return;
    const QVariantList keys{text(b, "j_no"), text(b, "j2_job"), text(b, "rwo"), text(b, "acol")};
    OpenCurrentStart(b, b.currentQn(), keys, rmc);
}

} // namespace cellbuttons_cpp

// Derives the dialog's preset from flag3 and the QN's stored stage. Each branch opens its own
// query through read, and take then copies from that open row, so read must have returned true
// before take is called. A NULL flag3 or one that fits no branch returns the untouched defaults.
AlPreset AlDialogPreset(ClientDataSet& ds, const QVariant& flag3Value, const QString& line, int seq)
{
    AlPreset p;
    if (flag3Value.isNull()) return p;
    const QString flag3 = flag3Value.toString();
    auto read = [&](const SqlText& q) {
        ds.OpenWith(q, {line, seq});
        return !ds.IsEmpty();
    };
    auto take = [&](const char* dt, const char* sect) {
        // A NULL column leaves the preset's value alone, so date and section are filled
        // independently of each other.
        if (!ds.FieldByName(QString::fromLatin1(dt))->IsNull()) p.date = cellbuttons_cpp::dateOf(ds.FieldByName(QString::fromLatin1(dt)));
        if (!ds.FieldByName(QString::fromLatin1(sect))->IsNull())
            p.section = ds.FieldByName(QString::fromLatin1(sect))->AsFloat();
    };
    // Text comparison, not numeric: "1", "10", "5x" and "9s" fall inside, but "9x" sorts after
    // "9s" and matches no branch at all.
    if (cellbuttons_cpp::cmp(flag3, "1") >= 0 && cellbuttons_cpp::cmp(flag3, "9s") <= 0) {
        if (read(cellbuttons_sql::sql("alActive"))) {
            // An empty dt1 means the values come from the dt2 pair and the choice is Active; a
            // filled dt1 takes precedence and gives ReActive. With no row the choice is Active,
            // without a date or section.
            if (ds.FieldByName(QStringLiteral("dt1"))->IsNull()) {
                take("dt2", "sect2");
                p.radio = AlPreset::Active;
            } else {
                take("dt1", "sect1");
                p.radio = AlPreset::ReActive;
            }
        } else {
            p.radio = AlPreset::Active;
        }
        p.halt = AlPreset::ClearHalt;
    } else if (flag3 == QLatin1String("w")) {
        if (read(cellbuttons_sql::sql("alHalt"))) {
            take("dt3", "sect3");
            const QString sta3 = ds.FieldByName(QStringLiteral("sta3"))->AsString();
            // The date and section are taken whatever sta3 says; the halt choice is selected for
            // these five values alone.
            if (sta3 == QLatin1String("Halt") || sta3 == QLatin1String("H1") || sta3 == QLatin1String("H2") ||
                sta3 == QLatin1String("H3") || sta3 == QLatin1String("H4"))
                p.halt = AlPreset::SelectHalt;
        }
    } else if (flag3.startsWith(QLatin1Char('x')) || flag3 == QLatin1String("z")) {
        // Complete is chosen even when the query finds no row; only the date and section are then
        // missing.
        if (read(cellbuttons_sql::sql("alComplete"))) take("dt4", "sect4");
        p.radio = AlPreset::Complete;
        p.halt = AlPreset::ClearHalt;
    }
    ds.Close();
    return p;
}

// Chooses the start or finish query of a phase from the two flags and reads the date and section
// from its first row. A NULL start flag asks for cleared controls, even if the finish flag is set.
SewFlowPreset SewFlowDialogPreset(ClientDataSet& ds, const QString& phase, const QVariant& startFlag,
                                  const QVariant& finishFlag, const QString& line, int seq)
{
    SewFlowPreset p;
    if (startFlag.isNull()) {
        p.clear = true;
        return p;
    }
    // Finish wins over start: start "s" with finish "x" runs the finish query and gives radio 2,
    // while start "s" with an empty finish gives radio 1. If neither test holds, nothing is
    // queried.
    const bool finished = finishFlag.toString().startsWith(QLatin1Char('x'));
    if (!finished && !startFlag.toString().contains(QLatin1Char('s'))) return p;
    static const struct {
        const char* phase;
        const SqlText& start;
        const SqlText& finish;
    } queries[] = {{"e", cellbuttons_sql::sql("eStart"), cellbuttons_sql::sql("eFinish")}, {"pf", cellbuttons_sql::sql("pfStart"), cellbuttons_sql::sql("pfFinish")},
                   {"b", cellbuttons_sql::sql("bStart"), cellbuttons_sql::sql("bFinish")}};
    for (const auto& q : queries) {
        if (phase != QLatin1String(q.phase)) continue;
        ds.OpenWith(finished ? q.finish : q.start, {line, seq});
        if (!ds.IsEmpty()) {
            // Read by position, so every query in the table must return the date as its second
            // column and the section as its third.
            if (!ds.Fields(1)->IsNull()) p.date = cellbuttons_cpp::dateOf(ds.Fields(1));
            if (!ds.Fields(2)->IsNull()) p.section = ds.Fields(2)->AsFloat();
        }
        ds.Close();
        // Set outside the row check, so the flags decide the button even when no row was found.
        p.radio = finished ? 2 : 1;
    }
    return p;
}

// Installs the click handlers on the board's columns. They hold a reference or pointer to the
// board, so it must outlive them.
void WireCellButtons(Tworksheet1& b)
{
    BandedView& v = *b.cxView1;
    auto on = [&](const char* field, std::function<void()> handler) {
        // The handler is captured by value because the parameter is gone by the time a button is
        // clicked.
        v.column(QString::fromLatin1(field)).OnEditButtonClick = [&b, handler](GridColumn&, bool& handled) {
            handled = true;
            guarded(&b, [&] { handler(); });
        };
    };
    Tworksheet1* w = &b;
    for (const char* f : {"flag3", "flag31a"}) on(f, [w] { cellbuttons_cpp::cxView1FLAG3PropertiesButtonClick(*w); });
    on("flag31e", [w] { cellbuttons_cpp::sewFlowButton(*w, "e", "flag31e", "flag32e"); });
    on("flag31p", [w] { cellbuttons_cpp::sewFlowButton(*w, "pf", "flag31p", "flag32p"); });
    // This phase keeps both states in one column, so it is passed as start and finish flag alike:
    // a value beginning with "x" reads as finished, any other containing "s" as started.
    on("b_flag31", [w] { cellbuttons_cpp::sewFlowButton(*w, "b", "b_flag31", "b_flag31"); });
    on("scqty", [w] { cellbuttons_cpp::cxView1SCQTYPropertiesButtonClick(*w); });
    for (const char* f : {"sjrs", "sjyc", "sclh_lh", "qyjs", "zhjs", "sclh_bs"})
        on(f, [w] { cellbuttons_cpp::cxView1SJRSPropertiesButtonClick(*w); });
    // The mode given here selects the query and column layout of the breakdown, and the field name
    // is the amount that must be above zero.
    on("lbl_diff", [w] { cellbuttons_cpp::sampleButton(*w, "lbl_diff", QStringLiteral("PP")); });
    on("eyc", [w] { cellbuttons_cpp::sampleButton(*w, "eyc", QStringLiteral("SEW")); });
    on("cstyle", [w] { cellbuttons_cpp::chartButton(*w, true); });
    on("acol", [w] { cellbuttons_cpp::chartButton(*w, false); });
    on("cplan", [w] { cellbuttons_cpp::cxView1CPLANPropertiesButtonClick(*w); });
    on("item_no", [w] { OpenSpecmat(*w); });
    on("item_fm", [w] { OpenPickList(*w, PickList::ItemsStandby); });
    on("ltc_rm", [w] { OpenPickList(*w, PickList::St3Reason); });
}
