/*
 * Edits the learning curves of production lines in a grid and prints them. Query1 holds the rows
 * shown, chosen by the line typed in Edit1 or else by the factory of the current line profile, and
 * Query5 holds the rows to print. Opening Query1 attaches change handlers to its fields: a new
 * project code, product code or adaptability copies in the plant's standard curve, and a changed
 * phase value recomputes the weighted average. Posting a row saves it through AfterPost. Query2
 * and Query3 are shared helpers, so a result must be used before the next step reopens them.
 */
#include "masterdata/plc/Tfrmlearn.h"
#include "ui_Tfrmlearn.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/plc/learnwrites.h"
#include "masterdata/common/learningcurve.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/plc/plc_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmlearn> frmlearn;

namespace {
// Ten section hours and, below, ten efficiencies, matched by position. Query1LR1Change passes both
// to md::curveAverage next to the row's own values.
const std::array<double, 10> learnDefLr = {20, 60, 80, 100, 100, 120, 120, 120, 120, 120};
const std::array<double, 10> learnDefLe = {60, 80, 90, 100, 90, 100, 100, 100, 100, 100};

// Reads a field of the current line profile as text. A missing, closed or empty profile gives an
// empty string, which the factory choices below send to their "Other" query.
QString learnCurrent(const char* field)
{
    ClientDataSet* l = md::lineProfileData();
    if (!l || !l->Active() || l->IsEmpty())
        return QString();
    return l->FieldByName(QLatin1String(field))->AsString();
}
}

Tfrmlearn::Tfrmlearn(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmlearn)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    Query5 = new ClientDataSet(this, QStringLiteral("Query5"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource5 = new DataSource(this, QStringLiteral("DataSource5"));
    DataSource1->setDataSet(Query1);
    DataSource5->setDataSet(Query5);
    Query1->setIndexFieldNames(QStringLiteral("pline;cust;ptyp;seq"));
    Query5->setIndexFieldNames(QStringLiteral("pline;cust;ptyp"));

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("PLINE"), QStringLiteral("Line"), 50).setReadOnly(true);
    g->addColumn(QStringLiteral("PCUST"), QStringLiteral("Primary Cust"), 50).setCheckBox(true);
    g->addColumn(QStringLiteral("CUST"), QStringLiteral("Project Code"), 70).setEditor(ColumnEditor::PickList);
    g->addColumn(QStringLiteral("PPTYP"), QStringLiteral("Primary Product"), 50).setCheckBox(true);
    g->addColumn(QStringLiteral("PTYP"), QStringLiteral("Prod Code"), 50)
        .setPickList({QStringLiteral("P"), QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("U")});
    g->addColumn(QStringLiteral("LEFF"), QStringLiteral("GSD On-std %"), 60).setReadOnly(true);
    g->addColumn(QStringLiteral("YSJHL"), QStringLiteral("LB On-std %"), 60).setReadOnly(true);
    GridColumn& lefft = g->addColumn(QStringLiteral("LEFFT"), QStringLiteral("Target On-std %"), 60);
    lefft.setReadOnly(true);
    lefft.setVisible(false);
    g->addColumn(QStringLiteral("ADPT"), QStringLiteral("Adaptability"), 60).setDisplayFormat(QStringLiteral("0.00"));
    static const char* ord[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    for (int i = 1; i <= 10; ++i) {
        GridColumn& c = g->addColumn(QStringLiteral("LR%1").arg(i),
                                     QStringLiteral("Section Hr by Phase|%1 Phase").arg(QLatin1String(ord[i - 1])), 45);
        // The ninth and tenth hours keep the column's default format.
        if (i <= 8)
            c.setDisplayFormat(QStringLiteral("#0"));
    }
    for (int i = 1; i <= 10; ++i)
        g->addColumn(QStringLiteral("LE%1").arg(i), QStringLiteral("Opt Perf % by Phase|%1 Phase").arg(QLatin1String(ord[i - 1])), 50)
            .setDisplayFormat(i <= 8 ? QStringLiteral("#0.00") : QStringLiteral("0.00"));
    g->addColumn(QStringLiteral("LAE"), QStringLiteral("Opt Perf % by Phase|Weight Average"), 60)
        .setDisplayFormat(QStringLiteral("#0.00"));
    g->column(QStringLiteral("LAE")).setReadOnly(true);
    g->endUpdate();

    // Rules are attached after each open, because they sit on the field objects looked up in the
    // opened dataset.
    Query1->AfterOpen = [this](ClientDataSet&) { attachRules(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    // Whether the row is new must be noted before the post; by AfterPost the dataset has left the
    // Insert state, and the save needs to know.
    Query1->BeforePost = [this](ClientDataSet& q) { wasInsert_ = q.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    connect(ui->Edit1, &QLineEdit::textChanged, this, [this] { guarded(this, [&] { Edit1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmlearn::BitBtn1Click},
                         {"BitBtn2", &Tfrmlearn::BitBtn2Click},
                         {"BitBtn3", &Tfrmlearn::BitBtn3Click},
                         {"BitBtn4", &Tfrmlearn::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

// The datasets and data sources were created with the form as owner, so ui is the one object
// deleted by hand.
Tfrmlearn::~Tfrmlearn() { delete ui; }

void Tfrmlearn::FormShow()
{
    guarded(this, [&] {
        ui->DBGridEh1->column(QStringLiteral("CUST")).setPickList(
            md::readList(*Query3, plc_sql::sql("productGroups")));
    });
    setMaximized();
}

void Tfrmlearn::attachRules()
{
    for (const char* n : {"cust", "ptyp"}) {
        if (Field* f = Query1->FindField(QLatin1String(n))) {
            f->UpperCase = true;
            // Typed text is stored in capitals, so the look-up of the plant curve gets "P" when
            // the user types "p".
            f->OnSetText = [](Field& fld, const QString& t) { fld.setValue(t.toUpper()); };
            f->OnChange = [this](Field&) { Query1CUSTChange(); };
        }
    }
    if (Field* f = Query1->FindField(QStringLiteral("adpt")))
        f->OnChange = [this](Field&) { Query1CUSTChange(); };
    // An edit in one of these twenty fields refreshes the average. The lae field has no handler,
    // so writing the result does not start another round.
    for (int i = 1; i <= 10; ++i)
        for (const QString& n : {QStringLiteral("lr%1").arg(i), QStringLiteral("le%1").arg(i)})
            if (Field* f = Query1->FindField(n))
                f->OnChange = [this](Field&) { Query1LR1Change(); };
}

// Reloads Query1 at each change of the edit box. A box holding nothing but spaces counts as empty
// and gives the curves of a factory instead of one line.
void Tfrmlearn::Edit1Change()
{
    Query1->Close();
    // The parameter x1 of an earlier line query must go, since the factory queries are opened
    // without one.
    Query1->params().Clear();
    const QString line = ui->Edit1->text().trimmed();
    if (!line.isEmpty()) {
        Query1->CommandText = plc_sql::sql("lineCurves");
        Query1->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(line);
        Query1->Open();
        return;
    }
    const QString fty = learnCurrent("tplant");
    if (fty == QLatin1String("SL"))
        Query1->CommandText = plc_sql::sql("lineCurvesSL");
    else if (fty == QLatin1String("KB"))
        Query1->CommandText = plc_sql::sql("lineCurvesKB");
    else if (fty == QLatin1String("FJ"))
        Query1->CommandText = plc_sql::sql("lineCurvesFJ");
    else
        Query1->CommandText = plc_sql::sql("lineCurvesOther");
    Query1->Open();
}

void Tfrmlearn::Query1NewRecord()
{
    ClientDataSet& q = *Query1;
    // The defaults below include adpt, whose change handler would fetch a plant curve for a row
    // that has no product code yet. The flag holds Query1CUSTChange back, and the small struct
    // clears it on every way out, an exception included.
    applying_ = true;
    struct Reset { bool& b; ~Reset() { b = false; } } reset{applying_};
    q.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query2, plc_sql::sql("lineCurveMaxSeq")));
    const QString box = ui->Edit1->text().trimmed();
    // The typed line wins over the current line profile, so the new row belongs to the line on
    // screen.
    q.FieldByName(QStringLiteral("pline"))->setAsString(box.isEmpty() ? learnCurrent("pline") : box);
    ClientDataSet* l = md::lineProfileData();
    if (l && l->Active() && !l->IsEmpty()) {
        q.FieldByName(QStringLiteral("adpt"))->setValue(l->FieldByName(QStringLiteral("adpt"))->Value());
        q.FieldByName(QStringLiteral("ysjhl"))->setValue(l->FieldByName(QStringLiteral("ysjhl"))->Value());
        q.FieldByName(QStringLiteral("lefft"))->setValue(l->FieldByName(QStringLiteral("lefft"))->Value());
        // The source field is teff here, unlike the three above, which have the same name on both
        // sides.
        q.FieldByName(QStringLiteral("leff"))->setValue(l->FieldByName(QStringLiteral("teff"))->Value());
    }
}

// Fills the row's ten phases from the plant's standard curve for its product code. Efficiencies
// are copied as they are; hours are scaled by 100 / adaptability, so 60 hours at an adaptability
// of 80 become 75. Values typed into the phases before are overwritten.
void Tfrmlearn::Query1CUSTChange()
{
    if (applying_)
        return;
    ClientDataSet& q = *Query1;
    const QString ptyp = q.FieldByName(QStringLiteral("ptyp"))->AsString();
    const Field* af = q.FieldByName(QStringLiteral("adpt"));
    // An empty adaptability counts as 100 and leaves the hours unscaled apart from rounding.
    const double adpt = af->IsNull() ? 100 : af->AsFloat();
    if (adpt == 0)
        return;   // no scaling by a zero adaptability
    const QString fty = learnCurrent("tplant");
    // The factory is passed twice because the statement takes it in two places, the second
    // together with today's date.
    Query3->OpenWith(plc_sql::sql("plantCurveOfType"), {fty, ptyp, fty, QDate::currentDate()});
    // Without a standard curve the row keeps the phases it has.
    if (Query3->IsEmpty()) {
        Query3->Close();
        return;
    }
    // The whole curve is read into local arrays so that Query3 is closed before the row's fields,
    // and with them their change handlers, are touched.
    QVariant lr[10], le[10];
    for (int i = 0; i < 10; ++i) {
        lr[i] = Query3->FieldByName(QStringLiteral("lr%1").arg(i + 1))->Value();
        le[i] = Query3->FieldByName(QStringLiteral("le%1").arg(i + 1))->Value();
    }
    Query3->Close();
    for (int i = 0; i < 10; ++i) {
        q.FieldByName(QStringLiteral("le%1").arg(i + 1))->setValue(le[i]);
        Field* f = q.FieldByName(QStringLiteral("lr%1").arg(i + 1));
        // An empty phase stays empty; going through the arithmetic would turn it into a real 0.
        if (!lr[i].isValid() || lr[i].isNull())
            f->setValue(QVariant());
        else
            f->setAsInteger(int(md::roundEven(lr[i].toDouble() * 100 / adpt)));
    }
}

// Recomputes lae from all ten pairs, whichever of them changed, so the average does not depend on
// the order of the edits.
void Tfrmlearn::Query1LR1Change()
{
    ClientDataSet& q = *Query1;
    std::array<QVariant, 10> lr, le;
    for (int i = 0; i < 10; ++i) {
        lr[i] = q.FieldByName(QStringLiteral("lr%1").arg(i + 1))->Value();
        le[i] = q.FieldByName(QStringLiteral("le%1").arg(i + 1))->Value();
    }
    q.FieldByName(QStringLiteral("lae"))->setAsFloat(md::curveAverage(lr, le, learnDefLr, learnDefLe));
}

void Tfrmlearn::Query1AfterPost()
{
    md::ownSave(plc::lineCurveSave(), Query1, wasInsert_, Query2, Query3);
}

void Tfrmlearn::BitBtn1Click()
{
    // A row can be added just to an open dataset, so a closed one is loaded first with the current
    // choice.
    if (!Query1->Active())
        Edit1Change();
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmlearn::BitBtn2Click()
{
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // The database row goes first. After the local Delete the cursor no longer stands on this row,
    // and its seq could not be read any more.
    Query2->ExecuteWith(plc_sql::sql("deleteLineCurve"),
                        {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    Query1->Delete();
}

void Tfrmlearn::BitBtn3Click()
{
    FormKit::postRow(*Query1);
}

void Tfrmlearn::BitBtn4Click()
{
    // Posts the open edit first, because Query5 reads the printed rows from the database and would
    // miss it.
    BitBtn3Click();
    if (!Query1->Active())
        return;
    const QString line = ui->Edit1->text().trimmed();
    Query5->Close();
    Query5->params().Clear();
    if (!line.isEmpty()) {
        Query5->CommandText = plc_sql::sql("lineCurvesPrinted");
        Query5->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(line);
        Query5->Open();
        // The header gets the factory and workshop found for the typed line; if there is no such
        // line, both stay blank, but the line is still shown.
        Query2->OpenWith(plc_sql::sql("plantAndShopOfLine"), {line});
        hdrFty = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("tplant"))->AsString();
        hdrWs = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("tshop"))->AsString();
        Query2->Close();
        hdrLine = line;
    } else {
        // Without a line the print covers the range of the current factory, so workshop and line
        // are cleared or they would remain from the print before.
        const QString fty = learnCurrent("tplant");
        // Every factory gets its own line range; SL and GG as before.
        if (fty == QLatin1String("SL"))
            Query5->CommandText = plc_sql::sql("lineCurvesPrintedSL");
        else if (fty == QLatin1String("KB"))
            Query5->CommandText = plc_sql::sql("lineCurvesPrintedKB");
        else if (fty == QLatin1String("FJ"))
            Query5->CommandText = plc_sql::sql("lineCurvesPrintedFJ");
        else
            Query5->CommandText = plc_sql::sql("lineCurvesPrintedOther");
        Query5->Open();
        hdrFty = fty;
        hdrWs.clear();
        hdrLine.clear();
    }
    // Other factories match neither branch and keep the title as it stands: KB printed after GG
    // still shows "(GX)".
    if (hdrFty == QLatin1String("CS") || hdrFty == QLatin1String("SL"))
        title001 = QStringLiteral("(GD)");
    else if (hdrFty == QLatin1String("GG") || hdrFty == QLatin1String("RX"))
        title001 = QStringLiteral("(GX)");
    printReport();
}

void Tfrmlearn::FormClose(CloseAction& action) { action = CloseAction::Free; }
