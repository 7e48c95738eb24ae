/*
 * Draws up the QN list of one factory and team, takes in actual dates and locks, and prints it.
 * SpeedButton1Click must come first for the grid and the QN Summary List: it runs clearWs and
 * genWs and then reads the rows that meet the criteria into tblshedule, which both of them show.
 * Posting a row writes it back through SendRowUpdate. The Output Report does not depend on that
 * list, as it fills ClientDataSet2 with its own statement from the same boxes.
 */
#include "analysis/frontphase/Tfrmotherqn.h"
#include "ui_Tfrmotherqn.h"
#include "platform/ui/commandstrip.h"

#include "analysis/frontphase/Tfrmotherqn_detail.h"
#include "analysis/frontphase/frontphase.h"
#include "analysis/frontphase/frontphase_sql.h"
#include "analysis/timeeff/timeeffwrites.h"
#include "board/launch/platformlaunch.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QMenu>

FormVar<Tfrmotherqn> frmotherqn;

namespace {

const QColor kAqua(0, 255, 255);
const QColor kLightYellow(255, 255, 225);
// The short form serves the Output Report, whose date columns are narrower; the form with the full
// year below serves the QN Summary List and the report headers.
const QString kDateFormat = QStringLiteral("yy/MM/dd");
const QString kPrintDate = QStringLiteral("yyyy/MM/dd");

QString text(const ClientDataSet& ds, const char* field) { return ds.FieldByName(QString::fromLatin1(field))->AsString(); }

// The lists' texts: Arial 7, a small gap between neighbouring figures and dates.
ColumnLook listLook()
{
    ColumnLook look;
    look.pointSize = 7;
    look.arial = true;
    look.inset = 1;
    return look;
}

// The print date and "Page n of m" at the right of a header; components numbered from `n`.
void printedAndPage(ReportBand* h, const QString& printed, int n)
{
    // Starting from 1, the labels become ppLabel5 and ppLabel6 and the variables 1 and 2; starting
    // from 21, they become ppLabel25, ppLabel26, 21 and 22. The caller must keep its own label
    // numbers clear of these, as the QN Summary List does with 1 to 4 and 9.
    h->addLabel(QStringLiteral("ppLabel%1").arg(n + 4), printed, 200, 10, 20, 5);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable%1").arg(n), 220, 10, 40, 5);
    pd->VarType = ReportSystemVariable::PrintDate;
    pd->DisplayFormat = kPrintDate;
    h->addLabel(QStringLiteral("ppLabel%1").arg(n + 5), QStringLiteral("Page: "), 200, 15, 20, 5);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable%1").arg(n + 1), 220, 15, 40, 5);
    pg->VarType = ReportSystemVariable::PageNoDesc;
}

} // namespace

Tfrmotherqn::Tfrmotherqn(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmotherqn)
{
    ui->setupUi(this);
    // Small screens: the criteria and the command rows wrap.
    FormKit::commandStrip(ui->hlTop);
    FormKit::fitSmallScreens(ui->hlButtons);
    tblshedule = FormKit::dataSet(this, "tblshedule");
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tblshedule);
    DataSource2 = FormKit::dataSource(this, "DataSource2", ClientDataSet2);
    // Sorts by the default start date, then line and sequence. The grid does not let the user edit
    // these fields, so typing an actual date leaves the row in its place.
    tblshedule->AddIndex(QStringLiteral("idx1"), QStringLiteral("ws_ksrq;pline;seq"));
    tblshedule->setIndexName(QStringLiteral("idx1"));
    // Every post writes the row's actual dates (and its lock) back.
    tblshedule->AfterPost = [](ClientDataSet& ds) { SendRowUpdate(FrontWsWrite(), ds); };
    for (UpperEdit* e : {ui->Edit6, ui->Edit7, ui->Edit1}) e->setCharCase(CharCase::UpperCase);
    // The box shows captions; teamName turns the chosen one into the name that the statements
    // expect.
    for (const char* c : kFrontTeamCaptions) ui->ComboBox1->addItem(QString::fromLatin1(c));
    cxView1 = ui->cxView1;
    // Grid and reports bind to the two data sources and to cxView1, so they are built after those
    // are assigned.
    buildGrid();
    buildSummaryList();
    buildOutputReport();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Makes an action, ties its key to a method of this form and runs it through guarded. The
    // method pointer is copied into the connection, because the key is pressed long after the
    // constructor has ended.
    auto hidden = [this](const char* name, const QString& caption, const QKeySequence& key, void (Tfrmotherqn::*h)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        // The key works while the focus is in this window or one of its controls, so other child
        // windows do not react to it.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);   // hidden items: reached by their shortcuts only
        connect(a, &QAction::triggered, this, [this, h] { guarded(this, [this, h] { (this->*h)(); }); });
        return a;
    };
    Deletedata1 = hidden("Deletedata1", QStringLiteral("Delete data"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D),
                         &Tfrmotherqn::Deletedata1Click);
    Exportdata1 = hidden("Exportdata1", QStringLiteral("Export data"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F),
                         &Tfrmotherqn::Exportdata1Click);

    FormKit::wire(this, {{"SpeedButton1", &Tfrmotherqn::SpeedButton1Click},
                         {"BitBtn2", &Tfrmotherqn::BitBtn2Click},
                         {"BitBtn3", &Tfrmotherqn::BitBtn3Click},
                         {"BitBtn12", &Tfrmotherqn::BitBtn12Click},
                         {"BitBtn1", &Tfrmotherqn::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmotherqn::~Tfrmotherqn() { delete ui; }

void Tfrmotherqn::buildGrid()
{
    BandedView* v = cxView1;
    v->setDataSource(DataSource1);
    v->setExistingRowsOnly();
    v->setMultiSelect(true);
    v->beginUpdate();
    struct Col {
        const char* field;
        // Band names separated by bars, ending in the column's own caption; the first letter is
        // the name by which bands are fixed further down.
        const char* path;
        int width;
        // Two independent settings: cwo, rwo and fccs are aqua and still accept typing, whereas
        // khzl1 is read-only and light yellow.
        bool readOnly, aqua;
        const char* format;
    };
    // The position follows the band in the path as well as the order here: rwo_lwsd and rwo_t3d
    // come last but belong to band M.
    const Col cols[] = {
        {"ws", "A|Team", 150, true, false, ""},
        {"khzl1", "B|Start Instruction", 60, true, false, ""},
        {"ws_ksrq", "B|Default SW Start Date", 75, true, true, "yy/MM/dd"},
        {"ws_aksrq", "B|Actual SW Start Date", 75, false, false, "yy/MM/dd"},
        {"ksdiff", "B|Locked Diff", 50, true, false, ""},
        {"ws_wcrq", "C|Default T2 Date", 75, true, true, "yy/MM/dd"},
        {"ws_awcrq", "C|Actual T2 Date", 75, false, false, "yy/MM/dd"},
        {"wcdiff", "C|Locked Diff", 50, true, false, ""},
        {"pline", "D|Line", 55, true, false, ""},
        {"j_no", "E|Project", 80, true, false, ""},
        {"j2_job", "F|WO #", 70, false, false, ""},
        {"cwo", "G|WOc # Suffix", 60, false, true, ""},
        {"rwo", "G|RWO # Suffix", 60, false, true, ""},
        {"fccs", "G|QN # Suffix", 60, false, true, ""},
        {"flag6", "H|Cust Style|flag6", 30, false, false, ""},
        {"cstyle", "H|Cust Style|Cust Style", 110, false, false, ""},
        {"qty", "I|RWO QTY", 60, true, false, ""},
        {"acol", "J|Clr Code", 45, false, false, ""},
        {"scqty", "K|QN QTY", 60, true, true, ""},
        {"tmu_o", "L|Def SAH", 60, true, false, "0.0000"},
        {"plan_date", "M|RWO FW Start Date|Default", 75, false, false, "yy/MM/dd"},
        {"cplan", "M|RWO FW Start Date|Curr", 75, false, false, "yy/MM/dd"},
        {"flag3", "N|QN Start Date|flag3", 30, true, false, ""},
        {"cfksrq", "N|QN Start Date|QN Start Date", 75, true, false, "yy/MM/dd"},
        {"cfwcrq", "O|QN T2 Date", 75, true, false, "yy/MM/dd"},
        {"rwo_lwsd", "M|RWO LW Start Date", 75, true, false, "yy/MM/dd"},
        {"rwo_t3d", "M|RWO T3 Date", 75, true, false, "yy/MM/dd"},
    };
    for (const Col& c : cols) {
        GridColumn& col = v->addBandColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.path), c.width);
        col.setReadOnly(c.readOnly);
        col.setColor(c.aqua ? kAqua : kLightYellow);
        // An empty format leaves the column's default display.
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
    }
    // Bands "H" and "N" carry a picture over their flag column.
    v->setBandCaption(QStringLiteral("H|Cust Style|flag6"), QString());
    v->setBandCaption(QStringLiteral("N|QN Start Date|flag3"), QString());
    for (const char* hidden : {"rwo_lwsd", "rwo_t3d"}) v->column(QString::fromLatin1(hidden)).setVisible(false);
    // Bands A to L are fixed, from the team to the default SAH; M, N and O, with the RWO and QN
    // dates, are not.
    for (const char* band : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"})
        v->setBandFixed(QString::fromLatin1(band), true);
    GridColumn& fccs = v->column(QStringLiteral("fccs"));
    fccs.setEditButton(true);
    fccs.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        // Set before the call, so the click counts as dealt with whatever the handler does.
        handled = true;
        guarded(this, [this] { cxView1FCCSPropertiesButtonClick(); });
    };
    // The quantity cannot be typed over, yet its cell carries a button, which opens the daily
    // output of the row.
    GridColumn& scqty = v->column(QStringLiteral("scqty"));
    scqty.setEditButton(true);
    scqty.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [this] { cxView1SCQTYPropertiesButtonClick(); });
    };
    v->endUpdate();
}

// The SW start period: this week from today.
void Tfrmotherqn::FormShow()
{
    const QDate today = QDate::currentDate();
    ui->DateEdit1->setDate2(today);
    // Six days on, because both ends count: starting on the 3rd, the period runs to the 9th, seven
    // days.
    ui->DateEdit2->setDate2(today.addDays(6));
}

void Tfrmotherqn::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Ties the window to one team. The list is closed first, since its rows may belong to the team
// chosen before, and the box is disabled so that the team cannot be changed by hand afterwards.
void Tfrmotherqn::setTeam(const QString& caption)
{
    tblshedule->Close();
    ui->ComboBox1->setEditText(caption);
    ui->ComboBox1->setEnabled(false);
    setCaption(caption);
}

QString Tfrmotherqn::teamName() const { return FrontTeamName(ui->ComboBox1->currentText()); }

// An empty result stops SpeedButton1Click before it generates a list.
QString Tfrmotherqn::factory() const { return ui->Edit6->text().trimmed(); }

// Collects the conditions from the filled boxes for both the list and the output report. The alias
// is put before each field name, for a statement that needs its fields qualified; the list passes
// an empty one.
SqlCriteria Tfrmotherqn::criteria(const QString& alias) const
{
    // Numbering starts at 3 because factory and team are the first two parameters of both
    // statements.
    SqlCriteria c(3);
    const QString code = ui->Edit7->text().trimmed(), number = ui->Edit1->text().trimmed();
    // Both boxes test j_no, this one by its beginning and the next in full: AB1 here finds AB12 as
    // well, while the number box would find AB1 alone.
    if (!code.isEmpty()) c.add(alias + QStringLiteral("j_no like "), code + QLatin1Char('%'));
    if (!number.isEmpty()) c.add(alias + QStringLiteral("j_no="), number);
    // Pairs each date box with its condition: the first two limit the default SW start, the last
    // two the QN start. Boundaries are included, and an empty box leaves that side open.
    const struct {
        DateEdit* edit;
        const char* cond;
    } dates[] = {{ui->DateEdit1, "ws_ksrq>="}, {ui->DateEdit2, "ws_ksrq<="}, {ui->DateEdit3, "cfksrq>="}, {ui->DateEdit4, "cfksrq<="}};
    for (const auto& d : dates)
        if (!d.edit->isEmpty()) c.add(alias + QString::fromLatin1(d.cond), d.edit->Date());
    return c;
}

// The order is fixed: clear, generate, read. Reading before genWs would show the list without its
// result.
void Tfrmotherqn::SpeedButton1Click()
{
    WaitCursor wait;
    ClientDataSet q;
    // Comes before the factory check, so it also runs when the factory is blank; in that case
    // nothing is generated and the open list is not reread.
    q.ExecuteWith(frontphase_sql::sql("clearWs"));
    const QString fty = factory();
    if (fty.isEmpty())
        return;
    const QString team = teamName();
    // Gets the factory and team but none of the other boxes; these narrow what is read afterwards,
    // not what is generated.
    q.ExecuteWith(frontphase_sql::sql("genWs"), {fty, team});
    const SqlCriteria c = criteria(QString());
    tblshedule->Close();
    // Factory and team must lead the values, in this order, to fit the numbering that criteria
    // starts at 3.
    tblshedule->OpenWith(frontphase_sql::sql("wsList").arg(c.text()), QVariantList{fty, team} + c.values());
}

void Tfrmotherqn::BitBtn2Click()
{
    // With no edit pending the button does nothing. Otherwise the post sets off AfterPost, which
    // sends the row's update.
    if (tblshedule->State() == DataSetState::Edit || tblshedule->State() == DataSetState::Insert)
        tblshedule->Post();
}

void Tfrmotherqn::BitBtn3Click()
{
    if (!tblshedule->Active() || tblshedule->IsEmpty())
        return;
    const QVariant lck = tblshedule->FieldByName(QStringLiteral("lck"))->Value();
    // Only a stored 0 counts as open. A row with 1 is refused, and so is one where the field is
    // null.
    if (lck.isNull() || lck.toInt() != 0) {
        ShowMessage(QStringLiteral("Already locked!"));
        return;
    }
    if (MessageBox(QStringLiteral("Lock this record?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The fields can be changed only in edit state, so this has to come before the assignments;
    // the post at the end sends the lock and both dates in a single update.
    tblshedule->Edit();
    tblshedule->FieldByName(QStringLiteral("lck"))->setValue(1);
    // Copies the default start and T2 dates as they stand at this moment, so the locked values
    // remain on the row apart from the defaults.
    tblshedule->FieldByName(QStringLiteral("lckksrq"))->setValue(tblshedule->FieldByName(QStringLiteral("ws_ksrq"))->Value());
    tblshedule->FieldByName(QStringLiteral("lckwcrq"))->setValue(tblshedule->FieldByName(QStringLiteral("ws_wcrq"))->Value());
    tblshedule->Post();
}

void Tfrmotherqn::BitBtn12Click()
{
    // An open list is not enough: the current row must also name a team.
    if (!tblshedule->Active() || tblshedule->IsEmpty() || text(*tblshedule, "ws").isEmpty())
        return;
    // These labels were created empty with the layout, so they are filled before each print. They
    // show what the boxes hold now, while the lines come from the list as last read.
    ppReport1->Component<ReportLabel>(QStringLiteral("title001"))->Caption =
        QStringLiteral("[ ") + ui->ComboBox1->currentText() + QStringLiteral(" ]");
    ppReport1->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = factory();
    ppReport1->Component<ReportLabel>(QStringLiteral("dt001"))->Caption = ui->DateEdit1->Date().toString(kPrintDate);
    ppReport1->Component<ReportLabel>(QStringLiteral("dt002"))->Caption = ui->DateEdit2->Date().toString(kPrintDate);
    ppReport1->Print();
}

void Tfrmotherqn::BitBtn1Click()
{
    // In this statement the fields are qualified with "a.", hence the alias.
    const SqlCriteria c = criteria(QStringLiteral("a."));
    ClientDataSet2->Close();
    // Queries afresh, so the report can be printed without generating the list first.
    ClientDataSet2->OpenWith(frontphase_sql::sql("wsOutput").arg(c.text()), QVariantList{factory(), teamName()} + c.values());
    if (ClientDataSet2->IsEmpty())
        return;
    ppReport2->Component<ReportLabel>(QStringLiteral("title002"))->Caption =
        ui->ComboBox1->currentText() + QStringLiteral(" - Output Report");
    ppReport2->Print();
}

// The statement is given neither factory nor team. The list is closed afterwards so that it does
// not go on showing rows read before.
void Tfrmotherqn::Deletedata1Click()
{
    ClientDataSet q;
    q.ExecuteWith(frontphase_sql::sql("wsDeleteAll"));
    tblshedule->Close();
}

void Tfrmotherqn::Exportdata1Click()
{
    ExportDataGrid(this, cxView1, QString(), QStringLiteral("*.xls|*.xls"), QStringLiteral("xls"));
}

void Tfrmotherqn::cxView1SCQTYPropertiesButtonClick()
{
    if (!tblshedule->Active() || tblshedule->IsEmpty())
        return;
    // Hands over the current row along with a title made from the team's caption.
    OpenFrontDailyOutput(ui->ComboBox1->currentText() + QStringLiteral(" daily output"), RowOf(*tblshedule));
}

void Tfrmotherqn::cxView1FCCSPropertiesButtonClick()
{
    if (!tblshedule->Active() || tblshedule->IsEmpty())
        return;
    const ClientDataSet& t = *tblshedule;
    // Filled by position, so the order has to match the members of PlatformQn. The flag goes in as
    // a raw value, which keeps an empty one distinct from a zero.
    PlatformQn qn{text(t, "tplant"), text(t, "pline"), text(t, "j2_job"), text(t, "acol"), text(t, "rwo"), text(t, "fccs"),
                  t.FieldByName(QStringLiteral("flag3"))->Value(), t.FieldByName(QStringLiteral("cfksrq"))->AsDate()};
    ClientDataSet q;
    LaunchPlatformReport(PlatformReport::Qn, qn, q);
}

// QN Summary List: one line per row of the list, the team's dates and the QN;
// the total SAH below.
void Tfrmotherqn::buildSummaryList()
{
    // Prints from the same dataset as the grid, so it lists the rows on screen without a query of
    // its own.
    Report* r = ppReport1 = FrontReport(this, "ppReport1", "ppBDEPipeline1", DataSource1, QPageLayout::Landscape);
    const QString d = kPrintDate;
    // The numbers used with cols below are positions in this list from 0: 9 is fccs, 15 and 16 are
    // the two RWO start dates and 17 is cfksrq. Inserting a column shifts them.
    const BandColumns cols({{"ws_ksrq", 15, d, false}, {"ws_aksrq", 15, d, false}, {"ws_wcrq", 15, d, false}, {"ws_awcrq", 15, d, false},
                            {"pline", 12, "", false}, {"j_no", 18, "", false}, {"j2_job", 14, "", false}, {"cwo", 11, "", false}, {"rwo", 11, "", false}, {"fccs", 12, "", false},
                            {"cstyle", 26, "", false}, {"qty", 12, "#0", true}, {"acol", 9, "", false}, {"scqty", 12, "#0", true},
                            {"tmu_o", 13, "0.0000", true}, {"plan_date", 15, d, false}, {"cplan", 15, d, false}, {"cfksrq", 15, d, false},
                            {"cfwcrq", 15, d, false}},
                           r->contentWidth());
    const ColumnLook look = listLook();
    ReportBand* h = r->Header();
    h->Height = 40;
    FrontTitle(r, QStringLiteral("ppLabel1"), QStringLiteral("QN Summary List "));
    h->addLabel(QStringLiteral("title001"), QString(), 0, 8, r->contentWidth(), 6)->Alignment = TextAlign::Center;
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Factory: "), 0, 15, 16, 5);
    h->addLabel(QStringLiteral("fty001"), QString(), 16, 15, 20, 5);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("SW Start Date Period from: "), 40, 15, 42, 5);
    h->addLabel(QStringLiteral("dt001"), QString(), 82, 15, 22, 5);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("to: "), 104, 15, 8, 5);
    h->addLabel(QStringLiteral("dt002"), QString(), 112, 15, 22, 5);
    printedAndPage(h, QStringLiteral("Printed on: "), 1);
    // Headings pair with the columns by position, so both lists need the same length and order; a
    // bar starts a new line.
    FrontHeads(cols, h,
               {"Default |SW Start |Date ", "Actual |SW Start |Date ", "Default |T2 Date ", "Actual |T2 Date ", "Line ",
                "Project ", "WO # ", "WOc # |Suffix ", "RWO # |Suffix ", "QN # |Suffix ", "Cust Style ", "RWO Qty ",
                "Clr |Code ", "QN Qty ", "Default |SAH ", "Default ", "Current ", "QN Start Date ", "QN T2 Date "},
               25, look);
    // Spans the Default and Current columns beneath it. Doubling the width of column 15 works
    // because column 16 is equally wide.
    h->addLabel(QStringLiteral("headRwoFw"), QStringLiteral("RWO FW Start Date "), cols.left(15), 21, cols.width(15) * 2, 4);
    ReportBand* det = r->Detail();
    // Room for two lines: the columns print at the top and the two flags 4 lower, under fccs and
    // cfksrq.
    det->Height = 8;
    for (size_t i = 0; i < cols.size(); ++i) cols.addText(det, i, QStringLiteral("d%1").arg(i), look);
    // the product code under the QN suffix, the start flag before the QN start date
    auto* flag6 = det->addDBText(QStringLiteral("dflag6"), QStringLiteral("flag6"), cols.left(9), 4, cols.width(9), 4);
    flag6->Font = QFont(QStringLiteral("Arial"), 7);
    auto* flag3 = det->addDBText(QStringLiteral("dflag3"), QStringLiteral("flag3"), cols.left(17), 4, cols.width(17), 4);
    flag3->Font = QFont(QStringLiteral("Arial"), 7);
    ReportBand* sum = r->Summary();
    sum->Height = 8;
    sum->addLabel(QStringLiteral("ppLabel9"), QStringLiteral("Total SAH: - "), 0, 1, 30, 5)->Font =
        QFont(QStringLiteral("Arial"), 9, QFont::Bold);
    auto* total = sum->add<ReportDBCalc>(QStringLiteral("ppDBCalc1"), 30, 1, 40, 5);
    // Totals a field of the dataset that has no column in the grid or in the lines above.
    total->DataField = QStringLiteral("tsah");
    total->DisplayFormat = QStringLiteral("0.00");
    total->Font = QFont(QStringLiteral("Arial"), 9, QFont::Bold);
}

// Output Report: one line per QN with daily output, its output and the quantity still open.
void Tfrmotherqn::buildOutputReport()
{
    // Bound to the second dataset, so printing it leaves the list and its current row alone.
    Report* r = ppReport2 = FrontReport(this, "ppReport2", "ppBDEPipeline2", DataSource2, QPageLayout::Landscape);
    const QString d = kDateFormat;
    // The headings further down follow this order one for one, from the team to the QN T2 date.
    const BandColumns cols({{"ws", 30, "", false}, {"ws_ksrq", 12, d, false}, {"ws_aksrq", 12, d, false}, {"ws_wcrq", 12, d, false}, {"ws_awcrq", 12, d, false},
                            {"pline", 11, "", false}, {"j_no", 17, "", false}, {"j2_job", 13, "", false}, {"cwo", 10, "", false}, {"rwo", 10, "", false}, {"fccs", 10, "", false},
                            {"cstyle", 24, "", false}, {"acol", 9, "", false}, {"qty", 11, "#0", true}, {"scqty", 11, "#0", true},
                            {"output", 11, "#0", true}, {"unfinished", 11, "#0", true}, {"cfksrq", 12, d, false},
                            {"cfwcrq", 12, d, false}},
                           r->contentWidth());
    const ColumnLook look = listLook();
    ReportBand* h = r->Header();
    h->Height = 32;
    // Left empty here; BitBtn1Click writes the team's caption into it before printing.
    FrontTitle(r, QStringLiteral("title002"), QString());
    // Starting at 21 gives this report component numbers different from those of the QN Summary
    // List.
    printedAndPage(h, QStringLiteral("Printed On: "), 21);
    FrontHeads(cols, h,
               {"PP - Team ", "Default |SW Start |Date ", "Actual |SW Start |Date ", "Default |T2 Date ",
                "Actual |T2 Date ", "Line ", "Project ", "WO No.", "WOc|Suffix ", "RWO No.", "QN No.", "Cust Style ",
                "Color ", "RWO Qty", "QN Qty ", "Output ", "O/S Qty ", "LW Start Date ", "QN T2 Date "},
               18, look);
    ReportBand* det = r->Detail();
    // One line per QN, since no flags are printed beneath the columns here; the report has no
    // summary band either.
    det->Height = 4.5;
    for (size_t i = 0; i < cols.size(); ++i) cols.addText(det, i, QStringLiteral("d%1").arg(i), look);
}
