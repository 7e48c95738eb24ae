/*
 * Edits a plant's learning-curve rows and keeps a row's derived figures in step during editing.
 * Choosing a plant opens Query1, and each open attaches handlers: the plant loads lr1 to lr10, the
 * product type loads le1 to le10, and a change of flr or tr recomputes le and tlr. Posting a row
 * triggers its save. Query2 is scratch space shared by the lookups, the key generation and the
 * save, so one use must be finished before the next begins. phaseCells and groupCaption turn row
 * values into display text.
 */
#include "masterdata/plc/Tfrmftylearn.h"
#include "ui_Tfrmftylearn.h"

#include "app/language/silang.h"
#include "masterdata/common/mdcommon.h"
#include "masterdata/plc/learnwrites.h"
#include "masterdata/common/learningcurve.h"
#include "masterdata/common/mdkeys.h"
#include "masterdata/plc/Tfrmphsel.h"
#include "masterdata/plc/Tfrmplc_comb.h"
#include "masterdata/plc/Tfrmplcnewplan.h"
#include "masterdata/plc/Tfrmxknyd.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/plc/plc_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmftylearn> frmftylearn;

namespace {
// QColor takes red, green, blue, while the number in the note packs blue highest: 203 * 65536 +
// 239 * 256 + 236 = 13365228.
const QColor ftyShade(236, 239, 203);   // 13365228
}

// The order matters: the grid needs DataSource1 and the language flag, and the events are attached
// last so that filling the controls starts no query.
Tfrmftylearn::Tfrmftylearn(QWidget* parent)
    : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmftylearn)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    // sr comes before ptyp so that product types sort as B, K, U, S, the order Query1PTYPChange
    // numbers them in; sorting by the letters would put S before U.
    Query1->setIndexFieldNames(QStringLiteral("tplant;sr;rank;cust;ptyp"));

    siLang1 = new TsiLang(this);
    // In each pair the English text comes first and the Chinese one second. The empty name stands
    // for the form itself, whose window title is set.
    siLang1->addCaptions({
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("Start Phase of PLC (new style)"), QStringLiteral("段學始段設定(新款)")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Fty"), QStringLiteral("廠 ")}},
        {QStringLiteral("BitBtn4"), QStringLiteral("text"), {QStringLiteral("Standard"), QStringLiteral("標準")}},
        {QStringLiteral("BitBtn8"), QStringLiteral("text"), {QStringLiteral("Opt Difficulty"), QStringLiteral("新款工序難易度")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("AddNew"), QStringLiteral("新增客戶")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Delete"), QStringLiteral("刪除客戶")}},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"), {QStringLiteral("Save"), QStringLiteral("保存")}},
        {QStringLiteral("BitBtn6"), QStringLiteral("text"), {QStringLiteral("Preview"), QStringLiteral("預覽")}},
        {QStringLiteral("BitBtn7"), QStringLiteral("text"), {QStringLiteral("Exit"), QStringLiteral("退出")}},
    });
    siLang1->followMainWindow();
    // Read after followMainWindow() so that it reflects the main window's language, and before
    // buildGrid(), which picks its headings from it.
    chinese_ = siLang1->language() == QLatin1String("Traditional Chinese");

    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CL")});
    // Adding items to an empty box makes Qt select the first one. Clearing it leaves the choice of
    // plant to the user.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());
    buildGrid();

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    // Noted before the post because the dataset has left the Insert state by the time AfterPost
    // runs, and the save must know which kind it was.
    Query1->BeforePost = [this](ClientDataSet& ds) { wasInsert_ = ds.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    // The signal also fires while typing, not just on a pick: entering SL by hand queries for S
    // and then for SL.
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    connectClicks(this, {
        {ui->BitBtn1, &Tfrmftylearn::BitBtn1Click},
        {ui->BitBtn2, &Tfrmftylearn::BitBtn2Click},
        {ui->BitBtn3, &Tfrmftylearn::BitBtn3Click},
        {ui->BitBtn4, &Tfrmftylearn::BitBtn4Click},
        {ui->BitBtn5, &Tfrmftylearn::BitBtn5Click},
        {ui->BitBtn6, &Tfrmftylearn::BitBtn6Click},
        {ui->BitBtn8, &Tfrmftylearn::BitBtn8Click},
        {ui->SpeedButton1, &Tfrmftylearn::SpeedButton1Click},
        {ui->SpeedButton2, &Tfrmftylearn::SpeedButton2Click}
    });
    connect(ui->BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
}

Tfrmftylearn::~Tfrmftylearn()
{
    // The generated ui object is a plain struct without a Qt parent, so it is freed here; the
    // widgets it points to go with the form.
    delete ui;
}

void Tfrmftylearn::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    const bool c = chinese_;
    // Adds a column and returns it, so that a caller can set what the parameters do not cover,
    // such as a pick list or visibility.
    auto col = [&](const QString& f, const QString& en, const QString& zh, int w, bool ro, bool shade,
                   const QString& fmt = QString()) -> GridColumn& {
        GridColumn& gc = g->addColumn(f, c ? zh : en, w);
        gc.setReadOnly(ro);
        if (shade)
            gc.setColor(ftyShade);
        if (!fmt.isEmpty())
            gc.setDisplayFormat(fmt);
        return gc;
    };
    g->beginUpdate();
    col(QStringLiteral("TPLANT"), QStringLiteral("Fty"), QStringLiteral("廠"), 40, true, true);
    // This has to stay the second column, because Query1AfterOpen fills its pick list through
    // column(1), counting from 0.
    GridColumn& cust = col(QStringLiteral("CUST"), QStringLiteral("Proj Code|(for customer chosen)"), QStringLiteral("工程號 (選擇客戶用)"), 90, false, false);
    cust.setEditor(ColumnEditor::PickList);
    GridColumn& ptyp = col(QStringLiteral("PTYP"), QStringLiteral("Prdt\nCate\n-gory"), QStringLiteral("產品類"), 50, false, false);
    ptyp.setPickList({QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("U"), QStringLiteral("S")});
    // flr has two columns, this one and the start of Default CT. Both edit the same field and so
    // trigger the same recalculation.
    col(QStringLiteral("FLR"), QStringLiteral("Start phase of PLC (new Style)"), QStringLiteral("段學始段設定(新款)"), 70, false, false);
    col(QStringLiteral("FLR"), QStringLiteral("Default CT|Start"), QStringLiteral("預設時限 (Default CT)|始點"), 50, false, true);
    // tlr, and le two columns on, are read-only because Query1LR1Change computes them; a typed
    // value would be replaced at the next change of flr or tr.
    col(QStringLiteral("TLR"), QStringLiteral("Default CT|End"), QStringLiteral("預設時限 (Default CT)|終點"), 50, true, true, QStringLiteral("0.00"));
    col(QStringLiteral("TR"), QStringLiteral("Default CT|Ttl Sects"), QStringLiteral("預設時限 (Default CT)|總節時數"), 60, false, true);
    col(QStringLiteral("LE"), QStringLiteral("Planning Line Eff (Group)|Ave"), QStringLiteral("計劃性安排拉效率 (集體性) 加權平均"), 70, true, true, QStringLiteral("0.00"));
    // The three parts of the format are for positive, negative and zero: 3 shows as 3, -3 as -3,
    // and 0 as an empty cell.
    col(QStringLiteral("GRADE"), QStringLiteral("Rank\n-ing"), QStringLiteral("評級"), 50, false, false, QStringLiteral("#0;-#0;''"));
    col(QStringLiteral("RANK"), QStringLiteral("Approval(new style only)|Cfmd by"), QStringLiteral("批核(只用於新款)|確定人"), 80, false, true);
    col(QStringLiteral("EDT"), QStringLiteral("Approval(new style only)|Effective date"), QStringLiteral("批核(只用於新款)|有效日期"), 80, false, true);
    col(QStringLiteral("RGRP"), QStringLiteral("Section Hr by Phase|Combination"), QStringLiteral("Section Hr by Phase|組合"), 60, false, false).setVisible(false);
    static const char* ord[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    static const char* zord[10] = {"第一段", "第二段", "第三段", "第四段", "第五段", "第六段", "第七段", "第八段", "第九段", "第十段"};
    // Phases 1 to 8 are read-only and show whole numbers; 9 and 10 can be typed into and have no
    // format. The Chinese ordinals go through fromUtf8, since reading them as Latin-1 would garble
    // them.
    for (int i = 1; i <= 10; ++i)
        col(QStringLiteral("LR%1").arg(i), QStringLiteral("No. of section per phase|") + QLatin1String(ord[i - 1]),
            QStringLiteral("每段節時|") + QString::fromUtf8(zord[i - 1]), 40, i <= 8, true, i <= 8 ? QStringLiteral("#0") : QString());
    col(QStringLiteral("EGRP"), QStringLiteral("Opt Perf % by Phase|Combination"), QStringLiteral("Opt Perf % by Phase|組合"), 60, false, false).setVisible(false);
    // The same split between read-only and editable phases, but here all ten show two decimals, so
    // 7.5 appears as 7.50.
    for (int i = 1; i <= 10; ++i)
        col(QStringLiteral("LE%1").arg(i), QStringLiteral("Eff% per phase|") + QLatin1String(ord[i - 1]),
            QStringLiteral("每段拉效率(%)|") + QString::fromUtf8(zord[i - 1]), 50, i <= 8, true, QStringLiteral("0.00"));
    g->endUpdate();
}

void Tfrmftylearn::FormShow() {}

void Tfrmftylearn::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
}

void Tfrmftylearn::ComboBox1Change()
{
    const QString fty = ui->ComboBox1->currentText().trimmed();
    // An emptied box leaves the rows already loaded on the screen.
    if (fty.isEmpty())
        return;
    Query1->OpenWith(plc_sql::sql("plantCurves"), {fty});
}

// Attaches the handlers again after each open, to the fields of the result just loaded. The inputs
// tplant, ptyp, flr and tr get one; the fields those handlers fill do not, so a handler's writes
// cannot set off another round.
void Tfrmftylearn::Query1AfterOpen()
{
    if (Field* f = Query1->FindField(QStringLiteral("tplant")))
        f->OnChange = [this](Field&) { Query1TPLANTChange(); };
    if (Field* f = Query1->FindField(QStringLiteral("ptyp")))
        f->OnChange = [this](Field&) { Query1PTYPChange(); };
    for (const char* n : {"flr", "tr"})
        if (Field* f = Query1->FindField(QLatin1String(n)))
            f->OnChange = [this](Field&) { Query1LR1Change(); };
    // Project-code pick list.
    const QStringList items = md::readList(*Query3, plc_sql::sql("productGroups"));
    ui->DBGridEh1->column(1).setPickList(items);
}

// Fills the defaults in a deliberate order: plant and product type come before flr because the
// recalculation tied to flr works from the figures those two load.
void Tfrmftylearn::Query1NewRecord()
{
    inNewRecord_ = true;
    // Clears the flag on every way out, including an exception from one of the lookups below.
    struct Reset { bool& b; ~Reset() { b = false; } } reset{inNewRecord_};
    // The key is fetched through Query2 before the plant is set, as the plant's handler opens
    // Query2 for itself.
    Query1->FieldByName(QStringLiteral("seq"))->setAsInteger(
        md::nextKey(*Query2, plc_sql::sql("plantCurveMaxSeq")));
    Query1->FieldByName(QStringLiteral("tplant"))->setAsString(ui->ComboBox1->currentText().trimmed());
    Query1->FieldByName(QStringLiteral("ptyp"))->setAsString(QStringLiteral("B"));
    Query1->FieldByName(QStringLiteral("rgrp"))->setAsString(QStringLiteral("SL"));
    Query1->FieldByName(QStringLiteral("flr"))->setAsInteger(1);
    // Stays after flr, whose handler also writes tlr; the other way round, the computed value
    // would replace this 10.
    Query1->FieldByName(QStringLiteral("tlr"))->setAsFloat(10);
    Query1->FieldByName(QStringLiteral("edt"))->setAsDate(QDate::currentDate());
}

void Tfrmftylearn::Query1TPLANTChange()
{
    const QString fty = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    if (fty.isEmpty())
        return;
    Query2->OpenWith(plc_sql::sql("phaseCombination"), {fty});
    const bool has = !Query2->IsEmpty();
    for (int i = 1; i <= 10; ++i) {
        const QString n = QStringLiteral("lr%1").arg(i);
        // A plant without a combination gets ten zeros, so the figures of the plant chosen before
        // do not linger. Found values are rounded to whole numbers, for example 6.4 to 6.
        const double v = has ? md::roundEven(Query2->FieldByName(n)->AsFloat()) : 0;
        Query1->FieldByName(n)->setAsFloat(v);
    }
    Query2->Close();
}

void Tfrmftylearn::Query1PTYPChange()
{
    const QString p = Query1->FieldByName(QStringLiteral("ptyp"))->AsString();
    if (p.isEmpty())
        return;
    // B, K and U become 1, 2 and 3, and any other code, S included, becomes 4. groupCaption turns
    // the same numbers into headings.
    const int sr = p == QLatin1String("B") ? 1 : p == QLatin1String("K") ? 2 : p == QLatin1String("U") ? 3 : 4;
    Query1->FieldByName(QStringLiteral("sr"))->setAsInteger(sr);
    Query1->FieldByName(QStringLiteral("egrp"))->setAsString(p);
    Query2->OpenWith(plc_sql::sql("effCombination"), {p});
    const bool has = !Query2->IsEmpty();
    for (int i = 1; i <= 10; ++i) {
        const QString n = QStringLiteral("le%1").arg(i);
        // Unlike the lr figures, these keep their decimals. A type without a combination sets all
        // ten to 0.
        Query1->FieldByName(n)->setAsFloat(has ? Query2->FieldByName(n)->AsFloat() : 0);
    }
    Query2->Close();
}

void Tfrmftylearn::Query1RGRPChange()
{
    Query2->OpenWith(plc_sql::sql("phaseCombination"), {Query1->FieldByName(QStringLiteral("rgrp"))->AsString()});
    for (int i = 1; i <= 10; ++i) {
        const QString n = QStringLiteral("lr%1").arg(i);
        Query1->FieldByName(n)->setAsFloat(Query2->IsEmpty() ? 0 : Query2->FieldByName(n)->AsFloat());
    }
    Query2->Close();
}

void Tfrmftylearn::Query1EGRPChange()
{
    Query2->OpenWith(plc_sql::sql("effCombination"), {Query1->FieldByName(QStringLiteral("egrp"))->AsString()});
    for (int i = 1; i <= 10; ++i) {
        const QString n = QStringLiteral("le%1").arg(i);
        Query1->FieldByName(n)->setAsFloat(Query2->IsEmpty() ? 0 : Query2->FieldByName(n)->AsFloat());
    }
    Query2->Close();
}

void Tfrmftylearn::Query1LR1Change()
{
    // The arrays count from 0 while the fields count from 1, so lr[0] holds lr1. Values stay
    // QVariants, which lets a null reach plcWalk as a null and not as 0.
    std::array<QVariant, 10> lr, le;
    for (int i = 0; i < 10; ++i) {
        lr[i] = Query1->FieldByName(QStringLiteral("lr%1").arg(i + 1))->Value();
        le[i] = Query1->FieldByName(QStringLiteral("le%1").arg(i + 1))->Value();
    }
    const md::WalkResult w = md::plcWalk(Query1->FieldByName(QStringLiteral("flr"))->Value(),
                                         Query1->FieldByName(QStringLiteral("tr"))->Value(), lr, le);
    Query1->FieldByName(QStringLiteral("le"))->setAsFloat(w.le);
    Query1->FieldByName(QStringLiteral("tlr"))->setAsFloat(w.tlr);
}

void Tfrmftylearn::Query1AfterPost()
{
    // Writes the posted row to the database, with wasInsert_ telling a new row from a changed one.
    // Query2 and Query3 are lent to the save and must not be in use at this point.
    md::ownSave(plc::plantCurveSave(), Query1, wasInsert_, Query2, Query3);
}

void Tfrmftylearn::BitBtn1Click()
{
    // The new row's defaults come from Query1NewRecord.
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmftylearn::BitBtn2Click()
{
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // The stored row is deleted first, while Query1 still stands on it; after Query1->Delete() the
    // current seq would belong to another row.
    Query2->ExecuteWith(plc_sql::sql("deletePlantCurve"),
                        {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    Query1->Delete();
}

void Tfrmftylearn::BitBtn3Click()
{
    // Nothing is saved directly here: posting runs BeforePost and AfterPost, and the latter does
    // the save.
    FormKit::postRow(*Query1);
}

void Tfrmftylearn::BitBtn4Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmplc_comb, o);
}

void Tfrmftylearn::BitBtn8Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmxknyd, o);
}

void Tfrmftylearn::BitBtn7Click()
{
    Close();
}

void Tfrmftylearn::BitBtn6Click()
{
    if (!Query1->Active() || Query1->IsEmpty()
        || Query1->FieldByName(QStringLiteral("tplant"))->AsString().isEmpty())
        return;
    const QString fty = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    // The plant comes from the current row, not from the box. SL and CS give (GD), and any other
    // plant, such as CL, gives (GX).
    title002 = (fty == QLatin1String("SL") || fty == QLatin1String("CS")) ? QStringLiteral("(GD)") : QStringLiteral("(GX)");
    printReport();
}

void Tfrmftylearn::BitBtn5Click()
{
    auto* d = CreateForm(frmphsel, FormOwner::None);
    const bool has = Query1->Active() && !Query1->IsEmpty();
    const Field* flr = has ? Query1->FieldByName(QStringLiteral("flr")) : nullptr;
    const Field* tlr = has ? Query1->FieldByName(QStringLiteral("tlr")) : nullptr;
    // Without a current row, or where a value is null, the range falls back to the full 1 to 10.
    // It is set before Show() so the form appears with it.
    d->setPhases(flr && !flr->IsNull() ? flr->AsInteger() : 1, tlr && !tlr->IsNull() ? tlr->AsInteger() : 10);
    d->Show();
}

void Tfrmftylearn::SpeedButton1Click()
{
    const QString fty = ui->ComboBox1->currentText().trimmed();
    Query1->OpenWith(plc_sql::sql("currentPlantCurves"), {fty, fty, QDate::currentDate()});
    // The two buttons work as a switch: the one for the view now shown is disabled and the other
    // enabled.
    ui->SpeedButton1->setEnabled(false);
    ui->SpeedButton2->setEnabled(true);
}

void Tfrmftylearn::SpeedButton2Click()
{
    const QString fty = ui->ComboBox1->currentText().trimmed();
    Query2->OpenWith(plc_sql::sql("newPlanDates"),
                     {fty, QDate::currentDate()});
    // The answer is kept in a variable so that Query2 can be closed before the message box or the
    // new-plan form appears.
    const bool none = Query2->IsEmpty();
    Query2->Close();
    if (none) {
        if (MessageBox(QStringLiteral("There is not new plan record, create it now?"), QStringLiteral("Confirmation"),
                       MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
            auto* d = CreateForm(frmplcnewplan, FormOwner::None);
            d->Show();
        }
        // Whether or not the user agrees, the current rows and button states stay, so the button
        // can be pressed again once a plan exists.
        return;
    }
    Query1->OpenWith(plc_sql::sql("plannedPlantCurves"), {fty, QDate::currentDate()});
    ui->SpeedButton1->setEnabled(true);
    ui->SpeedButton2->setEnabled(false);
}

// Makes the printed cells of one row. With flr 2, tlr 4.6, tr 20, lr2 6 and lr3 7, phases 2 and 3
// print 6 and 7, phase 4 prints 20 - 13 = 7, and the other cells stay blank.
Tfrmftylearn::PhaseCells Tfrmftylearn::phaseCells(const QVariant& flr, const QVariant& tlr, const QVariant& tr,
                                                  const QVariant lr[10], const QVariant le[10])
{
    PhaseCells c;
    if (flr.isNull() || tlr.isNull() || tr.isNull() || !flr.isValid() || !tlr.isValid() || !tr.isValid())
        return c;   // an incomplete row prints no phase figures
    const int s = flr.toInt();
    // The fraction of tlr is dropped to get the last phase, so 4.6 ends in phase 4. The cap at 10
    // keeps the loop inside the ten-element arrays.
    int e = int(std::floor(tlr.toDouble()));
    if (e > 10)
        e = 10;
    const int t = int(md::roundEven(tr.toDouble()));
    // A start outside 1 to 10 would index outside the arrays, and an end before the start has no
    // phases; both give a blank row.
    if (s < 1 || s > 10 || e < s)
        return c;
    int before = 0;
    for (int k = s; k <= e; ++k) {
        const int lk = int(md::roundEven(lr[k - 1].toDouble()));
        if (k < e) {
            c.lr[k - 1] = QString::number(lk);
            before += lk;
        } else {
            // The last phase takes what is left of the total instead of its own lr, so the printed
            // cells add up to tr. If start and end are the same phase, it gets the whole total.
            c.lr[k - 1] = QString::number(t - before);
        }
        const double v = le[k - 1].toDouble();
        QString txt = QString::number(v, 'f', 2);
        // 0.5 prints as .50 and -0.25 as -.25, while 12.5 keeps its digits as 12.50.
        if (txt.startsWith(QLatin1String("0.")))
            txt = txt.mid(1);   // "#.00": no leading zero
        else if (txt.startsWith(QLatin1String("-0.")))
            txt = QLatin1Char('-') + txt.mid(2);
        c.le[k - 1] = txt;
    }
    return c;
}

// A missing sr gives no caption at all, whereas a number outside 1 to 4, such as 0, gets the
// combined one.
QString Tfrmftylearn::groupCaption(const QVariant& sr)
{
    if (!sr.isValid() || sr.isNull())
        return QString();
    switch (sr.toInt()) {
    case 1: return QStringLiteral("Bras");
    case 2: return QStringLiteral("Knickers");
    case 3: return QStringLiteral("Underwears");
    case 4: return QStringLiteral("Swimwears");
    default: return QStringLiteral("Underwears/Swimwears");
    }
}
