/*
 * Previews or exports the orders that stored procedures select for the board's line, plant and
 * workshop. prepare fills tempshedule1, and the rows, the counts, the summary averages and the
 * export all read that table, so it has to run first and no other prepare may come between it and
 * its readers. print serves all three kinds and picks the layout by Kind, while the small form
 * offers only Last and Next and tells them apart by its window title. Preview and export each
 * refill the table, so neither depends on the other.
 */
#include "board/prints/orderprints.h"
#include "board/prints/prints_sql.h"
#include "ui_Tfrmlastorders.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/connect.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datasetexport.h"

FormVar<WideLayoutForm> frmprint2;
FormVar<WideLayoutForm> frmprint3;
FormVar<WideLayoutForm> frmprint4;
FormVar<Tfrmlastorders> frmlastorders;

// The fill must come before updHc, and both before the reads, which sort by hc. Arguments are
// bound by position: line, plant, today, workshop and, for Last and Next, n. Styles ignores n. The
// project box is not passed, so it reaches the printed label but does not narrow the rows.
void OrderPrints::prepare(Kind kind, const WorksheetCriteria& c, int n)
{
    ClientDataSet ds;
    ds.ExecuteWith(prints_sql::sql("updWeekday"));
    const QDate today = QDate::currentDate();
    if (kind == Kind::Styles)
        ds.ExecuteWith(prints_sql::sql("genzzz"),
                       {c.line, c.factory, today, c.workshop});
    else
        ds.ExecuteWith(kind == Kind::Last ? prints_sql::sql("genzzz1")
                                          : prints_sql::sql("genzzz2"),
                       {c.line, c.factory, today, c.workshop, n});
    ds.ExecuteWith(prints_sql::sql("updHc"), {QStringLiteral("1")});
}

void OrderPrints::openRows(ClientDataSet& rows) { rows.OpenWith(prints_sql::sql("orderRows")); }

// The layout reads the caller's rows through its pipeline during Print, so that dataset must stay
// open until the report is done.
void OrderPrints::print(Kind kind, const WorksheetCriteria& c, int n, ClientDataSet& rows)
{
    WaitCursor wait;
    prepare(kind, c, n);
    openRows(rows);
    const QString plant = c.factory.isEmpty() ? QString() : QStringLiteral(" / ") + c.factory;
    ClientDataSet cnt;
    // The counts use the same yzh=0 test as the printed rows. Projects ABCD01 and ABCD02 count as
    // two in cnt4 but as one customer in cnt3, which takes the first four characters of j_no.
    cnt.OpenWith(prints_sql::sql("orderCounts"));
    // A null count gives an empty caption rather than a prefix with no number after it.
    auto text = [&](const char* f, const QString& prefix) {
        Field* x = cnt.FieldByName(QString::fromLatin1(f));
        return x->IsNull() ? QString() : prefix + x->AsString();
    };
    const QString styles = text("cnt1", QStringLiteral("Ttl # of styles: "));
    const QString lines = text("cnt2", QStringLiteral("Ttl # of lines: "));
    const QString customers = cnt.FieldByName(QStringLiteral("cnt3"))->IsNull()
                                  ? QString()
                                  : QStringLiteral("Ttl # of customers: ") + cnt.FieldByName(QStringLiteral("cnt3"))->AsString() +
                                        QStringLiteral("      Ttl # of projects: ") + cnt.FieldByName(QStringLiteral("cnt4"))->AsString();
    // This is a reference, so a form created below lands in the global variable of its kind and
    // the next print finds it there.
    FormVar<WideLayoutForm>& var = kind == Kind::Last ? frmprint3 : kind == Kind::Next ? frmprint4 : frmprint2;
    if (!var)
        var = kind == Kind::Last ? new WideLayoutForm(QStringLiteral("Tfrmprint3"), WideLayouts::lastOrders())
            : kind == Kind::Next ? new WideLayoutForm(QStringLiteral("Tfrmprint4"), WideLayouts::nextOrders())
                                 : new WideLayoutForm(QStringLiteral("Tfrmprint2"), WideLayouts::nextStyles());
    WideLayoutForm* f = var;
    f->ppBDEPipeline1->setDataSet(&rows);
    f->setLabel(f->spec().workshopLabel, c.workshop);
    f->setLabel(QStringLiteral("project1"), c.project.toUpper());
    f->setLabel(QStringLiteral("pline"), c.line);
    f->setLabelVisible(QStringLiteral("xdhq"), true);
    // With n = 5, Last and plant P1 the label reads "Last 5 Order(s)(Line Work Start Date / P1)".
    // Styles has no leading title, and an empty plant drops the " / " part.
    const QString title = kind == Kind::Styles ? QString()
                          : (kind == Kind::Last ? QStringLiteral("Last ") : QStringLiteral("Zoda ")) + QString::number(n) +
                                QStringLiteral(" Order(s)");
    f->setLabel(QStringLiteral("xdhq"), title + QStringLiteral("(Line Work Start Date") + plant + QLatin1Char(')'));
    f->setLabel(QStringLiteral("pttl1"), lines);
    f->setLabel(QStringLiteral("pttl2"), styles);
    f->setLabel(QStringLiteral("pttl3"), customers);
    // Styles shows no averages: both are blanked along with pttl1 and pttl2, which leaves the
    // customer and project totals in pttl3. For the other kinds the queries run as the summary
    // prints and carry no run key, so tempshedule1 must still hold this run then.
    f->ppReport1->Summary()->BeforePrint = [f, kind] {
        if (kind == Kind::Styles) {
            for (const char* l : {"pttl1", "pttl2", "pjjhl", "pjys01"}) f->setLabel(QString::fromLatin1(l), QString());
            return;
        }
        ClientDataSet ds;
        // The averages are weighted by zjs: 80 over 2 hours and 60 over 6 give (160 + 360) / 8 =
        // 65.0. The current one skips rows with jhl 0, weight included. Null, when the weights add
        // up to zero or no row is left, prints as 0.0.
        auto eff = [&](const QString& sql) {
            ds.OpenWith(sql);
            return ds.Fields(0)->IsNull() ? QStringLiteral("0.0") : FormatFloat(QStringLiteral("0.0"), ds.Fields(0)->AsFloat());
        };
        f->setLabel(QStringLiteral("pjys01"), eff(prints_sql::sql("orderEffDefault")));
        f->setLabel(QStringLiteral("pjjhl"),
                    eff(prints_sql::sql("orderEffCurrent")));
    };
    f->ppReport1->Print();
}

void OrderPrints::openLastOrders(const WorksheetCriteria& c, bool last)
{
    OpenForm(frmlastorders, {FormOwner::None, ShowAs::Show, {}, false, true}, [&](Tfrmlastorders& f) {
        f.criteria = c;
        // The title is more than a caption: lastMode() reads it back to choose the procedure and
        // layout, so rewording or translating "Last Order(s) Print" would turn the Last form into
        // Next.
        f.setWindowTitle(last ? QStringLiteral("Last Order(s) Print") : QStringLiteral("Preparing for Zoda Order(s) Print"));
        f.ui->Label1->setText(last ? QStringLiteral("Last Order(s)") : QStringLiteral("Zoda Order(s)"));
    });
}

Tfrmlastorders::Tfrmlastorders(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmlastorders)
{
    // Creates the buttons and SpinEdit1, so it must run before the wiring below, which refers to
    // the buttons by name.
    ui->setupUi(this);
    tblshedule = FormKit::dataSet(this, "tblshedule");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    FormKit::wire(this, {{"BitBtn1", &Tfrmlastorders::BitBtn1Click}, {"BitBtn2", &Tfrmlastorders::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

// The Ui object is not a QObject and has no parent to delete it, so the form does.
Tfrmlastorders::~Tfrmlastorders() { delete ui; }

// Only the start of the title is tested, so text appended to it does no harm; a title that starts
// otherwise means Next.
bool Tfrmlastorders::lastMode() const { return windowTitle().startsWith(QStringLiteral("Last Order(s) Print")); }

void Tfrmlastorders::FormClose(CloseAction& action)
{
    // Emptying both variables makes the next preview build its layout anew. frmprint2 is left
    // alone, as this form does not print styles.
    frmprint3 = nullptr;
    frmprint4 = nullptr;
    action = CloseAction::Free;
}

void Tfrmlastorders::BitBtn1Click()
{
    OrderPrints::print(lastMode() ? OrderPrints::Kind::Last : OrderPrints::Kind::Next, criteria, ui->SpinEdit1->value(),
                       *ClientDataSet1);
}

// Refills tempshedule1 itself, so an export needs no preview before it and follows the current
// SpinEdit1 value.
void Tfrmlastorders::BitBtn2Click()
{
    WaitCursor wait;
    OrderPrints::prepare(lastMode() ? OrderPrints::Kind::Last : OrderPrints::Kind::Next, criteria, ui->SpinEdit1->value());
    // The export grid's columns and captions (flag columns without one).
    static const std::pair<const char*, const char*> columns[] = {
        {"pline", "Line"},
        {"flag1", ""},
        {"j_no", "Project"},
        {"j2_job", "WO #"},
        {"cwo", "WOc # Suffix"},
        {"rwo", "RWO # Suffix"},
        {"fccs", "QN # Suffix"},
        {"flag6", ""},
        {"cstyle", "Cust Style"},
        {"qty", "RWO QTY"},
        {"acol", "Clr Code"},
        {"flag4", ""},
        {"scqty", "QN QTY"},
        {"lstrs", "Def Work force"},
        {"sjrs", "Actual Work force"},
        {"trs", "Def Machine Qty"},
        {"sjyc", "Actual Machine Qty"},
        {"tbu", "LBU %"},
        {"flag2", ""},
        {"iecls", "Class"},
        {"iecls1", "Class Suffix"},
        {"tmu", "Def Line SAH (W/Ave)"},
        {"jxjs", "Def Each Section O/P"},
        {"quoriniszjs", "Total Sect Hr (on-std)"},
        {"lflag", ""},
        {"shjs", "Default consolidate time lost"},
        {"zjs", "Total Section Hr (opt perf)"},
        {"plan_date", "Default"},
        {"cplan", "Curr"},
        {"xc4", "Diff"},
        {"fyfs", ""},
        {"unbal", "Locked Diff (day)"},
        {"xc1", "QN Start Date Cycle Time (day)"},
        {"week", "QN Start Week #"},
        {"khzl1", "Start Instruction"},
        {"flag3", ""},
        {"cfksrq", "QN Start Date"},
        {"cfksjs", "QN 1st Sect S-Time"},
        {"zktd", "QN Curr Sect Hr (Diff)"},
        {"sclhjs", "QN Behind Section Hr"},
        {"qyjs", "QN Ahead Section Hr"},
        {"zhjs", "QN Chase Time Chase back Section Hr"},
        {"bcjs", "QN Chase Time Used Section Hr"},
        {"cfwcrq", "QN T2 Date"},
        {"ckjs", "QN T2 End Time (Sect)"},
        {"nshjs", "Non Production Day"},
        {"kdjs", "QN time GAP"},
        {"bzjs", "Packing / Inspect Section Hr"},
        {"tzlcrq", "Ex-fty Date QN Organized"},
        {"yqlcrq", "Ex-fty Date RWO "},
        {"rqxc", "Ex-fty Date Current Diff (day)"},
        {"flag5", ""},
        {"qrxc", "Ex-fty Date Locked Diff (day)"},
        {"xc2", "QN Organized Cycle Time (day)"},
        {"xc3", "RWO Work CT (day)"},
        {"ysjhl", "Line's Time Eff (%) Default"},
        {"jhl", "Line's Time Eff (%) Current"},
        {"yzh", "Shpd"},
        {"pd8", "Ex-fty Date QN Actual"},
    };
    // The array order becomes the select list, "pline,flag1,j_no" and so on, and with it the
    // column order of the dataset. Each name must be a column of tempshedule1, or the query fails.
    QStringList names;
    for (const auto& c : columns) names << QString::fromLatin1(c.first);
    tblshedule->OpenWith(prints_sql::sql("orderExport").arg(names.join(QLatin1Char(','))));
    // Runs after the open, when the fields of the result can be found by name.
    for (const auto& c : columns) tblshedule->FieldByName(QString::fromLatin1(c.first))->DisplayLabel = QString::fromUtf8(c.second);
    const QString file = SaveFileDialog(this, QString(), QStringLiteral("*.xls|*.xls"), QString(), QStringLiteral("xls"));
    // Cancelling leaves the table refilled and the dataset open, but writes no workbook and keeps
    // exportedFile as it was.
    if (file.isEmpty()) return;
    QString error;
    if (!ExportDataSetToXlsx(tblshedule, file, {}, &error, &exportedFile)) ShowMessage(error);
}
