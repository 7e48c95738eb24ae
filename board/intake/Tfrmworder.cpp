/*
 * Turns a row of the waiting list into a new QN on the board's line. SpeedButton1Click takes the
 * current row as a map and gives it to CreateQn::create, which picks the next number, lets newQn
 * work out the full row from line, style and IE data, and writes it with the related updates in
 * one transaction. The board is then reloaded and the row leaves the list. The board's line also
 * decides which list FormShow opens and how the prints and clearing statements are chosen.
 */
#include "board/intake/Tfrmworder.h"
#include "ui_Tfrmworder.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "board/intake/intake_sql.h"
#include "board/intake/intakeprints.h"
#include "board/intake/waitinglist.h"
#include "board/qnrow/qnwrite.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <cmath>

FormVar<Tfrmworder> frmworder;

namespace {

// Lines whose QNs are handled as samples: create skips updFccs for them and may clear the waiting
// row through clearPpws. The comparison is exact and case-sensitive.
bool samplesLine(const QString& line)
{
    return line == QLatin1String("T056F") || line == QLatin1String("T057F") || line == QLatin1String("PPWS") ||
           line == QLatin1String("PPWS3");
}

// A QVariant made from a type alone is null but still knows its type, so an empty value can be
// bound as a null text or null date and not as an untyped one.
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant nullDate() { return QVariant(QMetaType(QMetaType::QDate)); }

// Empty text becomes null, so the column does not end up with a mix of nulls and empty strings.
QVariant textOrNull(const QVariant& v)
{
    return v.isNull() || v.toString().isEmpty() ? nullText() : QVariant(v.toString());
}
// A missing date, or one that ZeroDate treats as empty, is stored as null. A value that cannot be
// read as a date gives an invalid QDate and goes through the same test.
QVariant dateOrNull(const QVariant& v)
{
    const QDate d = v.toDate();
    return ZeroDate::isEmpty(d) ? nullDate() : QVariant(d);
}


} // namespace

namespace CreateQn {

// Shortens an article number with dashes to nine characters taken by position: 0 to 4, 6, 10, 16
// and 17. For example 12345-6789A-BCD-FG becomes 123456AFG. A number without a dash is returned as
// it is. Positions past the end add nothing, so a short number gives a shorter key.
QString styleKey(const QString& artno)
{
    if (!artno.contains(QLatin1Char('-')))
        return artno;
    return artno.mid(0, 5) + artno.mid(6, 1) + artno.mid(10, 1) + artno.mid(16, 2);
}

// Takes characters 5 and 6 of the key made by styleKey, so 123456AFG gives 6A. A key of five
// characters or fewer gives an empty class.
QString ieClass(const QString& key)
{
    return key.mid(5, 2);
}

// Reads the number in a flag. After a leading ! up to three characters count, so !1 gives 1 and
// !1.5x gives 1.5; without it the whole text must be a number. Anything else, empty text included,
// throws, which is why newQn replaces an empty flag first.
double phaseOf(const QString& lflag)
{
    const QString t = lflag.startsWith(QLatin1Char('!')) ? lflag.mid(1, 3) : lflag;
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid floating point value").arg(t));
    return v;
}

// Works out the full row of a new QN without writing anything; create does the insert. It needs
// the number in advance because the autoPlc lookup takes it. Most lookups that find nothing are
// replaced by defaults, so a style without IE data still gives a row.
QVariantMap newQn(const QVariantMap& sop, const QString& line, int seq)
{
    using intake_sql::sql;
    ClientDataSet q;
    const QString project = sop.value(QStringLiteral("j_no")).toString();

    // P, F and E stages of the line.
    QString pws, pzb, fws, fzb, ews, ezb;
    static const QStringList firstGroup{QStringLiteral("PPB.SL"), QStringLiteral("PPK.SL"), QStringLiteral("PPS.SL"),
                                        QStringLiteral("PPS.CL")};
    // These lines get a dash for the F and E stages, while pws and pzb stay empty. Lines
    // containing NSB or RSB get a dash for all three stages. Only the remaining lines look up
    // their mapped stages.
    if (firstGroup.contains(line)) {
        fws = fzb = ews = ezb = QStringLiteral("-");
    } else if (line.contains(QLatin1String("NSB")) || line.contains(QLatin1String("RSB"))) {
        pws = pzb = fws = fzb = ews = ezb = QStringLiteral("-");
    } else {
        q.OpenWith(sql("mappedLines"), {line});
        for (q.First(); !q.Eof(); q.Next()) {
            const QString ws = q.FieldByName(QStringLiteral("tshop"))->AsString();
            const QString pl = q.FieldByName(QStringLiteral("pline"))->AsString();
            // The first matching letter decides, in the order P, F, E, so a line name containing
            // both P and E fills the P stage. When several mapped lines fall into one stage, the
            // last one read wins.
            if (pl.contains(QLatin1Char('P'))) { pws = ws; pzb = pl; }
            else if (pl.contains(QLatin1Char('F'))) { fws = ws; fzb = pl; }
            else if (pl.contains(QLatin1Char('E'))) { ews = ws; ezb = pl; }
        }
    }

    // Looked up by the first four characters of the project. Without a value 12 is used, which
    // ends up rounded to a whole number in bzjs.
    q.OpenWith(sql("packingHours"), {project.left(4)});
    const double packing = q.IsEmpty() || q.Fields(0)->IsNull() ? 12.0 : q.Fields(0)->AsFloat();

    const QString key = styleKey(sop.value(QStringLiteral("artno")).toString());
    q.OpenWith(sql("custStyle"), {sop.value(QStringLiteral("sopno")).toString(), sop.value(QStringLiteral("ordline")).toInt()});
    QString cstyle = q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    // The IE data and the autoPlc lookup both need a style, so the shortened article key stands in
    // when the order line has none.
    if (cstyle.isEmpty())
        cstyle = key;

    q.OpenWith(sql("lineData"), {line.toUpper()});
    const double ysjhl = q.IsEmpty() || q.FieldByName(QStringLiteral("ysjhl"))->IsNull() ? 100.0
                                                                                        : q.FieldByName(QStringLiteral("ysjhl"))->AsFloat();
    QString tplant = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("tplant"))->AsString();
    if (tplant.isEmpty())
        tplant = QStringLiteral("SL");
    const QString tshop = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("tshop"))->AsString();
    const double workero = q.IsEmpty() ? 0.0 : q.FieldByName(QStringLiteral("workero"))->AsFloat();

    ClientDataSet ieq;
    ieq.OpenWith(sql("ieData"), {cstyle, ieClass(key)});
    const bool ie = !ieq.IsEmpty();
    // The default applies only when no IE row was found; a row that exists supplies its own value,
    // even when that is 0.
    auto num = [&](const char* f, double def = 0.0) { return ie ? ieq.FieldByName(QLatin1String(f))->AsFloat() : def; };
    auto txt = [&](const char* f, const QString& def = QString()) {
        return ie ? ieq.FieldByName(QLatin1String(f))->AsString() : def;
    };
    double lstrs = num("lstrs", 25.0);
    // For shop SC the count comes from the line's workero and not from the IE data or its default
    // of 25.
    if (tshop == QLatin1String("SC"))
        lstrs = workero;
    const double tmu = num("tmu"), a_wf = num("a_wf"), a_sah = num("a_sah"), sp_wf = num("sp_wf"), sp = num("sp");
    const double fyl = 1.0;
    const int R = sop.value(QStringLiteral("rqty")).toInt();
    // Half of lstrs divided by tmu times fyl: 25 and 0.5 give 0.5 * 25 / 0.5 = 25. The same
    // pattern gives A, alxjs and exjs from their own pairs. Each tests its divisor first, so
    // missing IE data gives 0 and not a division by zero.
    const double W = tmu * fyl > 0 ? 0.5 * lstrs / (tmu * fyl) : 0.0;
    const double A = a_sah * fyl > 0 ? 0.5 * a_wf / (a_sah * fyl) : 0.0;
    const double alxjs = a_sah > 0 ? 0.5 * a_wf / a_sah : 0.0;
    const double exjs = sp > 0 ? 0.5 * sp_wf / sp : 0.0;
    // Quantity divided by A: 1000 pieces at A = 20 give 50.
    const double quoriniszjs = A > 0 ? R / A : 0.0;
    // The extra needed when ysjhl is below 100 percent. With 1000 pieces, A = 20 and ysjhl = 80 it
    // is 1000 * 100 / 20 / 80 - 50 = 12.5; at 100 percent it is 0.
    const double shjs = A > 0 ? R * 100.0 / A / ysjhl - quoriniszjs : 0.0;

    q.OpenWith(sql("autoPlc"), {cstyle, tplant, line, seq});
    QString lflag = q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    // The default !1 makes phaseOf return 1; the text itself is stored in lflag and the number in
    // ysdx.
    if (lflag.isEmpty())
        lflag = QStringLiteral("!1");
    const double ysdx = phaseOf(lflag);

    const QString rwo = sop.value(QStringLiteral("rwo")).toString();
    const QString rowStyle = sop.value(QStringLiteral("cstyle")).toString();
    QVariantMap r;
    r[QStringLiteral("pline")] = line;
    r[QStringLiteral("sopno")] = sop.value(QStringLiteral("sopno")).toString();
    r[QStringLiteral("ordline")] = sop.value(QStringLiteral("ordline")).toInt();
    r[QStringLiteral("j_no")] = textOrNull(sop.value(QStringLiteral("j_no")));
    r[QStringLiteral("j2_job")] = textOrNull(sop.value(QStringLiteral("j2_job")));
    r[QStringLiteral("artno")] = key;
    r[QStringLiteral("acol")] = sop.value(QStringLiteral("acol")).toString();
    r[QStringLiteral("seq")] = seq;
    r[QStringLiteral("scqty")] = R;
    r[QStringLiteral("tmu")] = tmu;
    // The whole-number form of W, kept at 0 when there is no tmu; the unrounded W is stored in
    // jxjs.
    r[QStringLiteral("xjs")] = W > 0 ? int(roundup(W)) : 0;
    r[QStringLiteral("quoriniszjs")] = quoriniszjs;
    r[QStringLiteral("trs")] = int(std::lround(num("a_mc")));
    r[QStringLiteral("ysjhl")] = ysjhl;
    r[QStringLiteral("fyl")] = fyl;
    for (const char* z : {"zktd", "sclhjs", "jhl", "zhjs", "dbxl"})
        r[QLatin1String(z)] = 0.0;
    for (const char* z : {"sctd", "kdjs", "bcjs"})
        r[QLatin1String(z)] = 0;
    const QVariant ex = sop.value(QStringLiteral("exfty"));
    // Null, unreadable and zero dates all become a null date-time, so an order without a date does
    // not carry a false one into the QN.
    r[QStringLiteral("yqlcrq")] = ex.isNull() || !ex.toDateTime().isValid() || ZeroDate::isEmpty(ex.toDateTime().date())
                                      ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(ex.toDateTime());
    r[QStringLiteral("bzjs")] = int(std::lround(packing));
    r[QStringLiteral("flag2")] = txt("flag2", QStringLiteral("Q"));
    r[QStringLiteral("yzh")] = 0;
    r[QStringLiteral("xs")] = 1;
    r[QStringLiteral("shjs")] = shjs;
    r[QStringLiteral("pd4")] = dateOrNull(sop.value(QStringLiteral("ddt")));
    // A waiting row without a suffix becomes 1/1 in the QN. The waiting row itself is not changed,
    // so create has to keep both forms apart.
    r[QStringLiteral("rwo")] = rwo.isEmpty() ? QStringLiteral("1/1") : rwo;
    r[QStringLiteral("rid")] = sop.value(QStringLiteral("rid")).isNull() ? QVariant(QMetaType(QMetaType::Int))
                                                                          : QVariant(sop.value(QStringLiteral("rid")).toInt());
    r[QStringLiteral("plan_date")] = dateOrNull(sop.value(QStringLiteral("fdt")));
    r[QStringLiteral("jxjs")] = W;
    r[QStringLiteral("lstrs")] = lstrs;
    r[QStringLiteral("jhrs")] = QString();
    r[QStringLiteral("fccs")] = QStringLiteral("1/1");
    r[QStringLiteral("tplant")] = tplant;
    r[QStringLiteral("tshop")] = tshop;
    // The style on the waiting row has priority for storing, although the lookups above used the
    // one found by custStyle or the article key.
    r[QStringLiteral("cstyle")] = rowStyle.isEmpty() ? cstyle : rowStyle;
    r[QStringLiteral("flag6")] = textOrNull(sop.value(QStringLiteral("flag6")));
    r[QStringLiteral("flag1")] = textOrNull(sop.value(QStringLiteral("stat")));
    r[QStringLiteral("qty")] = sop.value(QStringLiteral("qty")).toInt();
    r[QStringLiteral("tbu")] = num("tbu", 100.0);
    r[QStringLiteral("cplan")] = dateOrNull(sop.value(QStringLiteral("fdt")));
    r[QStringLiteral("flag4")] = QStringLiteral("a");
    r[QStringLiteral("lflag")] = lflag;
    r[QStringLiteral("cwo")] = sop.value(QStringLiteral("cwo")).toString();
    r[QStringLiteral("ewf")] = sp_wf;
    r[QStringLiteral("esah")] = sp;
    r[QStringLiteral("mantbl")] = int(std::lround(num("mantbl")));
    r[QStringLiteral("pws")] = pws;
    r[QStringLiteral("pzb")] = pzb;
    r[QStringLiteral("fws")] = fws;
    r[QStringLiteral("fzb")] = fzb;
    r[QStringLiteral("ews")] = ews;
    r[QStringLiteral("ezb")] = ezb;
    r[QStringLiteral("flag401")] = QStringLiteral("a");
    r[QStringLiteral("ysdx")] = ysdx;
    r[QStringLiteral("ysxl")] = ysjhl;
    r[QStringLiteral("asah")] = a_sah;
    r[QStringLiteral("awf")] = a_wf;
    r[QStringLiteral("alxjs")] = alxjs;
    r[QStringLiteral("exjs")] = exjs;
    r[QStringLiteral("sah_b")] = num("bd");
    r[QStringLiteral("sah_bw")] = int(std::lround(num("bd_wf")));
    r[QStringLiteral("pfsah")] = num("ct");
    r[QStringLiteral("pfrs_a")] = num("ct_wf");
    r[QStringLiteral("aloptqty")] = int(std::lround(num("a_opt")));
    r[QStringLiteral("dta")] = txt("dta");
    r[QStringLiteral("dta1")] = txt("dta");
    r[QStringLiteral("iecls1")] = txt("cls1");
    return r;
}

// Writes the new QN and returns its number on the line. The insert and its follow-up updates
// belong to one transaction, committed only after the last of them, so a failure on the way does
// not leave a committed QN whose waiting row is still open.
int create(const QVariantMap& sop, const QString& line)
{
    using intake_sql::sql;
    ClientDataSet q;
    const QString project = sop.value(QStringLiteral("j_no")).toString();
    const QString rwo = sop.value(QStringLiteral("rwo")).toString();
    for (int attempt = 0;; ++attempt) {
        q.OpenWith(sql("lastSeq"), {line});
        // One above the last number of the line: 41 gives 42, and a line without any QN starts at
        // 1. Two users can read the same last number, which the retry below allows for.
        const int seq = (q.IsEmpty() ? 0 : q.Fields(0)->AsInteger()) + 1;
        // Built again on each attempt, because the number is stored in the row and also used in
        // its lookups.
        const QVariantMap row = newQn(sop, line, seq);
        try {
            DbTransaction tr(q.database());
            ExecuteBound(q, TblsheduleWrite().insert(row));
            // Gets the plant, line and number of the row just inserted, so it has to come after
            // the insert.
            q.ExecuteWith(sql("updPfews"), {row.value(QStringLiteral("tplant")), line, seq});
            // Identifies the waiting row by its own rwo, which may be empty. updFccs below takes
            // the rwo of the new QN instead, where empty has already become 1/1.
            const QVariantList key{project, sop.value(QStringLiteral("ordline")).toInt(),
                                   sop.value(QStringLiteral("j2_job")).toString(), sop.value(QStringLiteral("acol")).toString(), rwo};
            if (!samplesLine(line)) {
                q.ExecuteWith(sql("clearSop"), key);
                q.ExecuteWith(sql("updFccs"), {project, sop.value(QStringLiteral("j2_job")).toString(),
                                               row.value(QStringLiteral("rwo")).toString(), sop.value(QStringLiteral("acol")).toString()});
            } else {
                // On a sample line the suffix decides which statement clears the waiting row: one
                // containing P uses clearPpws, any other uses clearSop as on normal lines.
                q.ExecuteWith(rwo.contains(QLatin1Char('P')) ? sql("clearPpws") : sql("clearSop"), key);
            }
            q.ExecuteWith(sql("updGrp"), {project.left(4)});
            tr.commit();
            return seq;
        } catch (const DataError& e) {
            // A key clash on the first attempt goes round again with a newly read number. A second
            // clash, or any other error, is passed to the caller, so the loop runs at most twice.
            if (attempt > 0 || !IsKeyClash(e.text))
                throw;
        }
    }
}

} // namespace CreateQn

Tfrmworder::Tfrmworder(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmworder)
{
    ui->setupUi(this);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CL")});
    ui->ComboBox1->setCurrentText(QString());
    tblsop = FormKit::dataSet(this, "tblsop");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tblsop);
    ui->cxGrid1DBTableView1->setDataSource(DataSource1);
    WaitingList::addColumns(*ui->cxGrid1DBTableView1, true);
    // Two data grids over the same rows, covered by the banded view.
    for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh3}) {
        g->setDataSource(DataSource1);
        WaitingList::addCoveredColumns(*g, *tblsop, QStringLiteral("RWO - Suffix"), this);
    }
    ui->DBGridEh3->column(QStringLiteral("rwo")).setEditButton(false);
    // Keeps the banded view in front of the two data grids, which show the same rows behind it.
    ui->cxGrid1DBTableView1->raise();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    CompleteProject1 = PopupMenu1->addAction(QStringLiteral("Complete Project"));
    CompleteProject1->setObjectName(QStringLiteral("CompleteProject1"));
    ui->cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ui->cxGrid1DBTableView1->mapToGlobal(p)); });
    FormKit::wire(this, {{"SpeedButton5", &Tfrmworder::SpeedButton5Click},
                         {"SpeedButton1", &Tfrmworder::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmworder::SpeedButton2Click},
                         {"CompleteProject1", &Tfrmworder::CompleteProject1Click}});
    FormKit::wireClose(this, "SpeedButton3");
    connect(ui->Edit3, &QLineEdit::returnPressed, this, [this] { guarded(this, [&] { SpeedButton5Click(); }); });
    // Hides rows with nothing left to put on a QN while filtering is on. SpeedButton1Click relies
    // on this: it sets rqty to 0 and switches the filter on, which takes the used row out of the
    // list.
    tblsop->OnFilterRecord = [](ClientDataSet& ds) { return ds.FieldByName(QStringLiteral("rqty"))->AsInteger() > 0; };
}

Tfrmworder::~Tfrmworder() { delete ui; }

// Without a board both this and boardPlant return empty text, so callers need no null check of
// their own.
QString Tfrmworder::boardLine() const { return board() ? board()->criteria().line : QString(); }
QString Tfrmworder::boardPlant() const { return board() ? board()->criteria().factory : QString(); }

void Tfrmworder::FormShow()
{
    guarded(this, [&] {
        ui->Edit3->clear();
        // Decided anew on each showing from the board's line, and kept because the print needs it
        // later. It selects the list opened here and the matching quantity statement below.
        ppwsList_ = boardLine() == QLatin1String("PPWS");
        tblsop->Close();
        tblsop->params().Clear();
        tblsop->params().CreateParam(FieldType::String, QStringLiteral("flag1")).setValue(QStringLiteral("0"));
        tblsop->CommandText = ppwsList_ ? intake_sql::sql("openPpws") : intake_sql::sql("openSop");
        tblsop->setIndexFieldNames(QStringLiteral("tplant;customer;j_no;ordline;acol"));
        tblsop->Open();
        ClientDataSet q;
        q.ExecuteWith(ppwsList_ ? intake_sql::sql("iqtyPpws") : intake_sql::sql("iqtySop"));
        // Users without the right r38 do not see the menu entry; this is checked at each showing.
        CompleteProject1->setVisible(HasRight(QStringLiteral("r38")));
    });
}

void Tfrmworder::SpeedButton5Click()
{
    WaitingList::filter(*tblsop, ui->Edit3->text().trimmed(), ui->ComboBox1->currentText().trimmed());
}

// Creates a QN from the current row. A row whose j2_job does not start with W, or that has no
// customer, is left alone without a message.
void Tfrmworder::SpeedButton1Click()
{
    WaitCursor wait;
    // Posts an edit still open in the grid first, so that the values read into the map below
    // include what the user just typed.
    FormKit::postRow(*tblsop);
    if (!tblsop->Active() || tblsop->IsEmpty())
        return;
    if (!tblsop->FieldByName(QStringLiteral("j2_job"))->AsString().startsWith(QLatin1Char('W')))
        return;
    if (tblsop->FieldByName(QStringLiteral("customer"))->AsString().isEmpty())
        return;
    QString line = boardLine();
    // A board showing no single line puts the QN on a simulation line named after its plant: plant
    // SL gives SIM.SL.
    if (line.isEmpty())
        line = QStringLiteral("SIM.") + boardPlant();
    // Taken before rqty is set to 0 below, since newQn uses that quantity as the scqty of the QN.
    // If create throws, the lines after it do not run and the row stays in the list with its
    // quantity.
    const QVariantMap sop = RowOf(*tblsop);
    CreateQn::create(sop, line);

    if (BoardContext* b = board())
        b->reloadQn(QnRef());   // the new QN is the board's last row
    tblsop->Edit();
    tblsop->FieldByName(QStringLiteral("rqty"))->setAsInteger(0);
    tblsop->Post();
    tblsop->setFiltered(true);
    tblsop->First();
}

void Tfrmworder::SpeedButton2Click()
{
    if (!tblsop->Active())
        return;
    // The last argument is true for the lines PPWS, T056F and T057F; ppwsList_ stands for the
    // first of them.
    IntakePrints::previewCreateQn(this, *tblsop, ui->Edit3->text().trimmed(), ui->ComboBox1->currentText().trimmed(),
                                  ppwsList_ || boardLine() == QLatin1String("T056F") || boardLine() == QLatin1String("T057F"));
}

void Tfrmworder::CompleteProject1Click()
{
    const QString line = boardLine();
    // Passes true only for T056F and T057F; the PPWS list is treated like a normal line here.
    WaitingList::completeProject(this, *tblsop, line == QLatin1String("T056F") || line == QLatin1String("T057F"));
}
