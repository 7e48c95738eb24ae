/*
 * Edits one manifest of a notice: its header, its RWO lines and the size lines of one RWO line.
 * openManifest loads the header and lines for a notice and manifest number, and the handlers take
 * those two numbers back from the header row through noticeSeq and manifestNo. The AfterPost hooks
 * turn a posted row into a database write: Query1AfterPost saves the header under its row version,
 * Query3AfterPost updates one size line. Label10 carries the change mark; while it reads EDIT,
 * savever records a new version when the user moves to another manifest or closes the form.
 */
#include "delivery/voyage/Tfrmvoyage.h"
#include "ui_Tfrmvoyage.h"
#include "delivery/airfreight/airfreightopen.h"

#include "delivery/ibooking13/ibooking13open.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "app/usagelog/usagelog.h"
#include "delivery/checklists/checklistsopen.h"
#include "delivery/voyage/voyage_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/tsqlrewrite.h"
#include "platform/data/writedescription.h"
#include "platform/ui/commandstrip.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datasetexport.h"

#include <QAction>
#include <QTime>
#include <memory>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

FormVar<Tfrmvoyage> frmvoyage;

namespace voyageform {

// Number of QN groups a line can have. The grid columns and the heading fields q1line to q25line
// and qn1 to qn25 run over this range, so raising it also needs those fields in the tables.
constexpr int kSlots = 25;
// Both arrays run in parallel: entry s of one is the title for entry s of the other, such as T2
// Qty for t2qty at 3. The loops that pair them use a literal 7, so a new stage means changing both
// arrays and those loops.
const char* const kStages[] = {"QN Qty", "Kesto Qty", "T1 Qty", "T2 Qty", "T3 Qty", "AQL Qty", "Ex-fty Qty"};
const char* const kSlotCols[] = {"qty", "pqty", "t1qty", "t2qty", "t3qty", "aqqty", "t4qty"};
// True for stages 2, 3, 4 and 6, that is T1, T2, T3 and Ex-fty; QN, Kesto and AQL (0, 1 and 5) get
// no footer sum.
bool summedStage(int s) { return s >= 2 && s <= 6 && s != 5; }
const QString kCanNotSave = QStringLiteral("Can not save!");

bool ask(const QString& text)
{
    // Any answer other than OK counts as a refusal.
    return MessageBox(text, QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The header save: every column the form edits, bound, under the row version.
const WriteDescription& headerWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_voyage_m"));
        // Notice number and manifest number form the key together, since one notice can have
        // several manifests.
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("seq1"), WriteType::Integer);
        w.text(QStringLiteral("voyn")).updateOnly();
        for (const char* c : {"exfty", "gg_exfty", "actdt"})
            w.date(QString::fromLatin1(c)).updateOnly();
        w.time(QStringLiteral("acttm")).updateOnly();
        w.text(QStringLiteral("shpm")).updateOnly();
        w.time(QStringLiteral("extm")).updateOnly();
        w.text(QStringLiteral("truck")).updateOnly();
        w.date(QStringLiteral("indt")).updateOnly();
        w.time(QStringLiteral("intm")).updateOnly();
        w.date(QStringLiteral("ondt")).updateOnly();
        for (const char* c : {"vess", "lport", "dest"})
            w.text(QString::fromLatin1(c)).updateOnly();
        w.integer(QStringLiteral("box")).updateOnly();
        w.number(QStringLiteral("wght")).updateOnly();
        w.number(QStringLiteral("cbm")).updateOnly();
        w.text(QStringLiteral("memo1")).updateOnly();
        w.text(QStringLiteral("rair")).updateOnly();
        w.integer(QStringLiteral("cust_qty")).updateOnly();
        w.date(QStringLiteral("cls_dt")).updateOnly();
        w.text(QStringLiteral("ondtcat")).updateOnly();
        w.text(QStringLiteral("ps_change")).updateOnly();
        // Query1AfterPost passes the upd_no that was read with the row as the version this save is
        // checked against.
        w.version(QStringLiteral("upd_no"));
        return w;
    }();
    return d;
}

} // namespace voyageform

using namespace voyageform;

// Data sets and sources are made first and the widgets taken from the ui next, because the
// bindings and setupPages need both. The hooks are in place before any query is opened, so the
// first opening already runs them.
Tfrmvoyage::Tfrmvoyage(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmvoyage)
{
    setCaption(QStringLiteral("Manifest Instruction"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    DataSource3 = FormKit::dataSource(this, "DataSource3", Query3);
    DataSource4 = FormKit::dataSource(this, "DataSource4", Query4);

    ui->setupUi(this);
    setObjectName(QStringLiteral("frmvoyage"));
    DBText1 = ui->DBText1;
    DBText2 = ui->DBText2;
    DBEdit1 = ui->DBEdit1;
    DBComboBox1 = ui->DBComboBox1;
    DBDTEdit1 = ui->DBDTEdit1;
    DBTimeEdit1 = ui->DBTimeEdit1;
    DBEdit3 = ui->DBEdit3;
    DBDTEdit2 = ui->DBDTEdit2;
    DBTimeEdit2 = ui->DBTimeEdit2;
    DBMemo1 = ui->DBMemo1;
    DBDTEdit3 = ui->DBDTEdit3;
    DBEditEh1 = ui->DBEditEh1;
    DBDTEdit5 = ui->DBDTEdit5;
    Label9 = ui->Label9;
    Label10 = ui->Label10;
    PageControl1 = ui->PageControl1;
    DBGridEh1 = ui->DBGridEh1;
    DBGridEh2 = ui->DBGridEh2;
    DBGridEh3 = ui->DBGridEh3;
    // All these editors share DataSource1 and so work on the single header row in Query1; their
    // changes reach the database together when that row is posted.
    for (DBEdit* e : {DBEdit1, DBTimeEdit1, DBEdit3, DBTimeEdit2, DBEditEh1})
        e->setDataSource(DataSource1);
    for (DBDateEdit* e : {DBDTEdit1, DBDTEdit2, DBDTEdit3, DBDTEdit5})
        e->setDataSource(DataSource1);
    DBComboBox1->setDataSource(DataSource1);
    DBMemo1->setDataSource(DataSource1);
    setupPages();
    wireCommands();
    FormKit::fitSmallScreens(ui->hlButtons);

    // Query2's AfterOpen retitles the second tab at each reopening, and starting an edit in Query3
    // sets the mark that savever looks for.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    Query2->AfterOpen = [this](ClientDataSet&) { showpage(); };
    Query3->AfterEdit = [this](ClientDataSet&) { Label10->setText(QStringLiteral("EDIT")); };
    Query3->AfterPost = [this](ClientDataSet&) { Query3AfterPost(); };

    UsageLog::writeAuthority(QStringLiteral("Talvex - Kesto Manifest"));
}

Tfrmvoyage::~Tfrmvoyage() { delete ui; }

// Both line grids show the same five columns and are read-only, so lines move only through the add
// and remove handlers. DBGridEh1 lists the notice's lines from Query4, DBGridEh2 the manifest's
// lines from Query2 with two summed quantities.
void Tfrmvoyage::setupPages()
{
    const std::pair<const char*, const char*> cols[] = {
        {"J_NO", "Project No"}, {"J2_JOB", "Work Order"}, {"RWO", "CWO"}, {"CSTYLE", "Cust Style"}, {"ACOL", "Clr Code"}};
    for (DataGrid* g : {DBGridEh1, DBGridEh2}) {
        g->setDataSource(g == DBGridEh1 ? DataSource4 : DataSource2);
        g->setReadOnly(true);
        for (auto [f, t] : cols)
            g->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
    }
    DBGridEh2->addColumn(QStringLiteral("QTY"), QStringLiteral("PO Qty")).setFooterType(FooterType::Sum);
    DBGridEh2->addColumn(QStringLiteral("SQTY"), QStringLiteral("Kesto Ttl Qty")).setFooterType(FooterType::Sum);
    DBGridEh2->setShowFooter(true);
    DBGridEh2->OnDblClick = [this](DataGrid&) { guarded(this, [this] { DBGridEh2DblClick(); }); };
    layoutSizeGrid();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { guarded(this, [this] { PageControl1Change(); }); });
}

// The size grid's columns are laid out once: size, PO and manifest quantity,
// then 25 QN groups of seven stages (hidden until a line's heading names
// them), the confirmation mark, shipped and the difference.
void Tfrmvoyage::layoutSizeGrid()
{
    DataGrid* g = DBGridEh3;
    g->setDataSource(DataSource3);
    g->setShowFooter(true);
    g->addColumn(QStringLiteral("PSIZ"), QStringLiteral("Size")).setFooterType(FooterType::StaticText);
    g->column(QStringLiteral("PSIZ")).setFooterValue(QStringLiteral("Total : "));
    g->addColumn(QStringLiteral("QTY"), QStringLiteral("PO Qty"), 55).setFooterType(FooterType::Sum);
    g->addColumn(QStringLiteral("SQTY"), QStringLiteral("Kesto Ttl Qty"), 55).setFooterType(FooterType::Sum);
    // 25 slots times 7 stages make 175 columns, created here once so that loadSizePage only has to
    // retitle and show the ones in use.
    for (int k = 1; k <= voyageform::kSlots; ++k)
        for (int s = 0; s < 7; ++s) {
            // The name is built from slot and stage, so k = 3 and s = 2 give Q3T1QTY. loadSizePage
            // builds the same names to find the columns, so both places must change together.
            GridColumn& c = g->addColumn(QStringLiteral("Q%1%2").arg(k).arg(QString::fromLatin1(voyageform::kSlotCols[s]).toUpper()),
                                         QString::fromLatin1(voyageform::kStages[s]), 55);
            if (summedStage(s))
                c.setFooterType(FooterType::Sum);
            c.setReadOnly(true);
            c.setVisible(false);
        }
    g->addColumn(QStringLiteral("CFM")).setVisible(false);
    GridColumn& shpd = g->addColumn(QStringLiteral("SHPD"), QStringLiteral("Actual Shipped"), 55);
    shpd.setFooterType(FooterType::Sum);
    shpd.setVisible(false);
    g->addColumn(QStringLiteral("DIFF"), QStringLiteral("Diff (Kesto vs Ex-fty)"), 55).setFooterType(FooterType::Sum);
    // SQTY is absent from this list and the slot columns are already read-only, which leaves the
    // manifest quantity as the one column to type in once loadSizePage unlocks the grid.
    for (const char* c : {"PSIZ", "QTY", "CFM", "SHPD", "DIFF"})
        g->column(QString::fromLatin1(c)).setReadOnly(true);
}

void Tfrmvoyage::wireCommands()
{
    // Hidden pop-up items that act through their shortcut keys.
    for (QAction* a : {ui->FirstPage1, ui->Refresh1, ui->RemoveRWO1, ui->SaveVersionHistory1, ui->ExportRWO1,
                       ui->RemoveBlankManifest1}) {
        // An action added to the form itself answers to its key anywhere in the window, without
        // the pop-up being open.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    // The strings are object names from the ui form; renaming a button or action there means
    // renaming it here as well.
    FormKit::wire(this, {{"BitBtn1", &Tfrmvoyage::BitBtn1Click},
                         {"BitBtn3", &Tfrmvoyage::BitBtn3Click},
                         {"BitBtn6", &Tfrmvoyage::BitBtn6Click},
                         {"BitBtn4", &Tfrmvoyage::BitBtn4Click},
                         {"BitBtn2", &Tfrmvoyage::BitBtn2Click},
                         {"BitBtn5", &Tfrmvoyage::BitBtn5Click},
                         {"BitBtn7", &Tfrmvoyage::BitBtn7Click},
                         {"BitBtn8", &Tfrmvoyage::BitBtn8Click},
                         {"BitBtn9", &Tfrmvoyage::BitBtn9Click},
                         {"SpeedButton1", &Tfrmvoyage::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmvoyage::SpeedButton2Click},
                         {"FirstPage1", &Tfrmvoyage::FirstPage1Click},
                         {"Refresh1", &Tfrmvoyage::Refresh1Click},
                         {"RemoveRWO1", &Tfrmvoyage::RemoveRWO1Click},
                         {"SaveVersionHistory1", &Tfrmvoyage::SaveVersionHistory1Click},
                         {"ExportRWO1", &Tfrmvoyage::ExportRWO1Click},
                         {"RemoveBlankManifest1", &Tfrmvoyage::RemoveBlankManifest1Click}});
    FormKit::wireClose(this, "BitBtn10");
}

// The lines are read again only if a header is already loaded. The mark is set to VIEW last, so a
// form just shown has no version to write.
void Tfrmvoyage::FormShow()
{
    if (Query1->Active() && !Query1->IsEmpty())
        Query2->OpenWith(voyage_sql::sql("lines"), {noticeSeq(), manifestNo()});
    Label10->setText(QStringLiteral("VIEW"));
}

void Tfrmvoyage::FormClose(CloseAction& action)
{
    // Closing also leaves the manifest, so a marked change gets its version before the form is
    // freed.
    guarded(this, [this] { savever(); });
    action = CloseAction::Free;
}

// Zero stands for no open manifest; the handlers that change data for a manifest use it as their
// signal to stop.
int Tfrmvoyage::noticeSeq() const
{
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("seq"))->AsInteger() : 0;
}

int Tfrmvoyage::manifestNo() const
{
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("seq1"))->AsInteger() : 0;
}

// The mode lives in the label's text, so rewording the caption would lock the size grid and keep
// BitBtn3Click from creating manifests.
bool Tfrmvoyage::editMode() const { return Label9->text() == QLatin1String("Edit"); }

QString Tfrmvoyage::noticeStatus() const { return noticeString(QStringLiteral("status")); }

QString Tfrmvoyage::noticePlant() const { return noticeString(QStringLiteral("tplant")); }

// Gives null when no header row is loaded, so forms that reach it through the context must test
// the result before using it.
Field* Tfrmvoyage::manifestField(const QString& name) const
{
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(name) : nullptr;
}

void Tfrmvoyage::postManifest() { FormKit::postRow(*Query1); }

// Query4 depends on the notice alone, so a caller staying within one notice can pass false and
// keep the lines already loaded. The two text fields are bound only if a notice context was handed
// over; without one they keep their previous source.
void Tfrmvoyage::openManifest(int seq, int seq1, bool withNoticeLines)
{
    Query1->OpenWith(voyage_sql::sql("header"), {seq, seq1});
    Query2->OpenWith(voyage_sql::sql("lines"), {seq, seq1});
    if (withNoticeLines)
        Query4->OpenWith(voyage_sql::sql("noticeLines"), {seq});
    if (NoticeContext* n = notice()) {
        DBText1->setDataSource(n->noticeSource());
        DBText2->setDataSource(n->noticeSource());
    }
}

// Each opening of the lines shows the second page's tab, titled by the first line.
void Tfrmvoyage::showpage()
{
    if (Query2->IsEmpty())
        return;
    const QString jno = Query2->FieldByName(QStringLiteral("j_no"))->AsString();
    // A blank project number leaves the old title standing; otherwise the three parts are joined,
    // for example A1 - W2 - R3. loadSizePage later replaces this title with that of the selected
    // line.
    if (!jno.isEmpty())
        PageControl1->setTabText(1, QStringList{jno, Query2->FieldByName(QStringLiteral("j2_job"))->AsString(),
                                                Query2->FieldByName(QStringLiteral("rwo"))->AsString()}
                                        .join(QStringLiteral(" - ")));
}

// A header edit still pending is saved before the form leaves the manifest.
void Tfrmvoyage::postHeader()
{
    if (Query1->Active() && (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert))
        Query1->Post();
}

void Tfrmvoyage::Query1AfterPost()
{
    RowSave save(headerWrite());
    save.data = Query1;
    QVariantMap row = RowOf(*Query1);
    // A name made only of spaces counts as blank. Manifest 3 without a name is then saved as "3";
    // the default goes into the row map handed to the save.
    if (row.value(QStringLiteral("voyn")).toString().trimmed().isEmpty())
        row[QStringLiteral("voyn")] = QString::number(row.value(QStringLiteral("seq1")).toInt());
    if (row.value(QStringLiteral("truck")).toString().trimmed().isEmpty())
        row[QStringLiteral("truck")] = QStringLiteral("Truck");
    const SaveOutcome o = save.save(row, SaveMode::UpdateOnly, row.value(QStringLiteral("upd_no")));
    // Any outcome but Updated clears the flag, and BitBtn2Click then will not confirm. A message
    // appears here only for Failed.
    headerSaved_ = o == SaveOutcome::Updated;
    if (o == SaveOutcome::Failed)
        ShowMessage(kCanNotSave);
}

// Writes a version only while the mark reads EDIT and a manifest is open, then sets the mark back
// to VIEW. A second call right after it, as can happen in BitBtn3Click, therefore does nothing.
void Tfrmvoyage::savever()
{
    if (Label10->text() != QLatin1String("EDIT") || noticeSeq() == 0)
        return;
    ClientDataSet q;
    q.OpenWith(voyage_sql::sql("version"), {noticeSeq(), manifestNo()});
    // A missing row and a blank version are both passed on as "0".
    QString ver = q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    if (ver.isEmpty())
        ver = QStringLiteral("0");
    ClientDataSet p;
    p.ExecuteWith(voyage_sql::sql("newVersion"), {QDateTime::currentDateTime(), noticeSeq(), manifestNo(), ver});
    Label10->setText(QStringLiteral("VIEW"));
}

void Tfrmvoyage::BitBtn6Click()
{
    FormKit::reportSave([this] {
        // Both posts run before their results are combined. Moved into the return expression, the
        // sizes would be skipped whenever the header post returned true. The sizes are posted only
        // from Edit state, as Query3 may not have been opened yet.
        const bool header = FormKit::post(*Query1);
        const bool sizes = Query3->State() == DataSetState::Edit && FormKit::post(*Query3);
        return header || sizes;
    });
}

// Moves one manifest forward. With manifest 2 on screen and 4 the highest, the target is 3; on the
// last manifest the target stays and the same one is read again. With notice status "2" in Edit
// mode, newVoyage runs with the current number and the target is the next number in either case.
void Tfrmvoyage::BitBtn3Click()
{
    const int seq = noticeSeq();
    if (seq == 0)
        return;
    // Must come before openManifest, which replaces the row in Query1 and with it any edit still
    // pending.
    postHeader();
    const int cur = manifestNo();
    int target = cur;
    ClientDataSet q;
    q.OpenWith(voyage_sql::sql("maxManifest"), {seq});
    if (!q.IsEmpty() && !q.Fields(0)->IsNull() && q.Fields(0)->AsInteger() > cur) {
        savever();
        target = cur + 1;
    }
    if (noticeStatus() == QLatin1String("2") && editMode()) {
        ClientDataSet p;
        p.ExecuteWith(voyage_sql::sql("newVoyage"), {seq, cur});
        target = cur + 1;
        savever();
    }
    openManifest(seq, target);
}

// Steps back one manifest but never below the first: from 3 it opens 2, while on 1 it reads 1
// again and leaves the change mark as it was. The notice stays the same, so its own lines are not
// reloaded.
void Tfrmvoyage::BitBtn1Click()
{
    const int seq = noticeSeq();
    if (seq == 0)
        return;
    postHeader();
    const int cur = manifestNo();
    if (cur > 1)
        savever();
    openManifest(seq, cur > 1 ? cur - 1 : cur, false);
}

void Tfrmvoyage::SpeedButton1Click()
{
    if (noticeSeq() == 0 || !Query4->Active() || Query4->IsEmpty())
        return;
    const int dseq = Query4->FieldByName(QStringLiteral("dseq"))->AsInteger();
    ClientDataSet q;
    // Looking for the line first keeps one dseq from being added twice to the same manifest.
    q.OpenWith(voyage_sql::sql("lineThere"), {noticeSeq(), manifestNo(), dseq});
    if (q.IsEmpty()) {
        ClientDataSet p;
        p.ExecuteWith(voyage_sql::sql("addLine"), {noticeSeq(), dseq, manifestNo()});
        Query2->OpenWith(voyage_sql::sql("lines"), {noticeSeq(), manifestNo()});
    }
    Label10->setText(QStringLiteral("EDIT"));
}

void Tfrmvoyage::SpeedButton2Click()
{
    if (noticeSeq() != 0 && Query2->Active() && !Query2->IsEmpty() && voyageform::ask(QStringLiteral("Remove RWO from manifest?"))) {
        ClientDataSet p;
        // The argument order differs between the line procedures: this one takes the manifest
        // number before dseq, addLine and refreshLine take it after.
        p.ExecuteWith(voyage_sql::sql("removeLine"),
                      {noticeSeq(), manifestNo(), Query2->FieldByName(QStringLiteral("dseq"))->AsInteger()});
        // Dropping the row locally spares a reopening of the lines, so showpage does not run and
        // the tab title stays.
        DropLocalRow(*Query2);
    }
    Label10->setText(QStringLiteral("EDIT"));
}

void Tfrmvoyage::RemoveRWO1Click()
{
    // The shortcut takes the button's path, including the question to the user.
    SpeedButton2Click();
}

void Tfrmvoyage::FirstPage1Click()
{
    if (PageControl1->currentIndex() != 0)
        PageControl1->setCurrentIndex(0);
}

void Tfrmvoyage::Refresh1Click()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    WaitCursor wait;
    ClientDataSet p;
    p.ExecuteWith(voyage_sql::sql("refreshLine"),
                  {noticeSeq(), Query2->FieldByName(QStringLiteral("dseq"))->AsInteger(), manifestNo()});
}

void Tfrmvoyage::SaveVersionHistory1Click()
{
    if (noticeSeq() == 0)
        return;
    ClientDataSet p;
    // Unlike savever, this runs whatever Label10 says, passes no version number and leaves the
    // mark unchanged.
    p.ExecuteWith(voyage_sql::sql("saveVersion"), {QDateTime::currentDateTime(), noticeSeq(), manifestNo()});
}

void Tfrmvoyage::RemoveBlankManifest1Click()
{
    if (noticeSeq() == 0)
        return;
    ClientDataSet q;
    // Only a manifest without RWO lines may go; a single line found stops the removal. Afterwards
    // the form closes, as it would otherwise keep showing the removed manifest.
    q.OpenWith(voyage_sql::sql("anyLine"), {noticeSeq(), manifestNo()});
    if (!q.IsEmpty()) {
        ShowMessage(QStringLiteral("Can not delete this manifest!"));
        return;
    }
    ClientDataSet p;
    p.ExecuteWith(voyage_sql::sql("removeBlank"), {noticeSeq(), manifestNo()});
    Close();
}

void Tfrmvoyage::ExportRWO1Click()
{
    if (noticeSeq() == 0)
        return;
    WaitCursor wait;
    ClientDataSet q;
    q.OpenWith(voyage_sql::sql("exportRwo"), {noticeSeq()});
    const QString file = SaveFileDialog(this, QString(), QStringLiteral("Excel file(*.xlsx)|*.xlsx|Any file(*.*)|*.*"),
                                        QString(), QStringLiteral("xlsx"));
    // An empty name means the dialog was cancelled, so the export ends without writing a file.
    if (file.isEmpty())
        return;
    QString error;
    if (!ExportDataSetToXlsx(&q, file, {}, &error))
        throw DataError(error);
}

// Confirms in three steps: save pending edits, stop if the last header save did not update its
// row, then set cfm. The order keeps a manifest from being confirmed while the header on screen
// was refused by the database.
void Tfrmvoyage::BitBtn2Click()
{
    if (noticeSeq() == 0)
        return;
    BitBtn6Click();
    if (!headerSaved_)
        return;
    ClientDataSet p;
    p.ExecuteWith(voyage_sql::sql("confirm"), {noticeSeq(), manifestNo()});
    // No row touched means no header exists under these numbers, so success must not be reported.
    if (p.RowsAffected() <= 0) {
        ShowMessage(kCanNotSave);
        return;
    }
    // Read again so that the screen shows the confirmed row as stored.
    Query1->OpenWith(voyage_sql::sql("header"), {noticeSeq(), manifestNo()});
    ShowMessage(QStringLiteral("Confirmation OK!"));
}

void Tfrmvoyage::BitBtn4Click()
{
    if (noticeSeq() == 0)
        return;
    WaitCursor wait;
    ClientDataSet p;
    // Runs before the booking form opens; if it throws, the form is not opened.
    p.ExecuteWith(voyage_sql::sql("updPack"), {noticeSeq(), manifestNo()});
    OpenVendorBooking(*this, noticePlant());
}

void Tfrmvoyage::BitBtn7Click()
{
    if (noticeSeq() == 0)
        return;
    WaitCursor wait;
    ClientDataSet p;
    p.ExecuteWith(voyage_sql::sql("updPack"), {noticeSeq(), manifestNo()});
    OpenInspectionBooking(*this);
}

void Tfrmvoyage::BitBtn5Click() { OpenKestoMarks(*this); }

void Tfrmvoyage::BitBtn8Click()
{
    OpenAirRequestForm(*this);
}

// The project of the current line enters the group's completed projects,
// dated by the manifest's ex-factory date and week.
void Tfrmvoyage::BitBtn9Click()
{
    WaitCursor wait;
    if (!HasRight(QStringLiteral("rmm"))) {
        ShowMessage(QStringLiteral("You have not right!"));
        return;
    }
    if (!Query2->Active() || Query2->IsEmpty() || noticeSeq() == 0)
        return;
    const QString jno = Query2->FieldByName(QStringLiteral("j_no"))->AsString();
    if (jno.isEmpty())
        return;
    auto head = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n)); };
    // Both values go into the completion row, so a missing one stops the work before the lookups
    // start.
    if (head("exfty")->IsNull() || head("wk")->IsNull()) {
        ShowMessage(QStringLiteral("The manifest has no ex-factory date or week: the project is not completed."));
        return;
    }
    // The group's list is in the maker database, its texts in T-SQL.
    auto maker = [] {
        // Each call returns a new data set with the provider and translator already set, which
        // must happen before a text is run.
        auto q = std::make_unique<ClientDataSet>();
        q->ProviderName = QStringLiteral("dspQuorinG");
        q->setSqlTranslator([](const QString& t) { return tsqlToFirebird(t); });
        return q;
    };
    auto sqlquery1 = maker();
    sqlquery1->OpenWith(voyage_sql::sql("completed"), {jno});
    if (!sqlquery1->IsEmpty()) {
        ShowMessage(QStringLiteral("Already completed!"));
        return;
    }
    ClientDataSet grp;
    // The group is found by the first four characters of the project number; without a match div
    // stays empty and the completion goes on.
    grp.OpenWith(voyage_sql::sql("customerGroup"), {jno.left(4)});
    const QString div = grp.IsEmpty() ? QString() : grp.Fields(0)->AsString();
    auto sqlquery2 = maker();
    sqlquery2->OpenWith(voyage_sql::sql("maxCompleted"));
    // The maximum over an empty list is null, so numbering starts at 1; with 41 as the highest the
    // new entry gets 42.
    const int seq = (sqlquery2->IsEmpty() || sqlquery2->Fields(0)->IsNull() ? 0 : sqlquery2->Fields(0)->AsInteger()) + 1;
    try {
        maker()->ExecuteWith(voyage_sql::sql("complete"),
                             {seq, QDateTime(head("exfty")->AsDate(), QTime(0, 0)), head("wk")->AsInteger(), div, jno,
                              head("tplant")->AsString(), head("kesto")->AsString(), CurrentSession().userId});
    } catch (const DataError& e) {
        // Other database errors are thrown on, so that they are not reported as a completed
        // project.
        if (!IsKeyClash(e.text))
            throw;
        ShowMessage(QStringLiteral("Already completed!"));   // another user completed it meanwhile
        return;
    }
    ShowMessage(QStringLiteral("Project completed!"));
}

void Tfrmvoyage::DBGridEh2DblClick()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    // currentChanged fires only when the index really changes. With page 1 already showing, the
    // load must be called directly, or a double click on another line would leave the former
    // line's sizes on screen.
    if (PageControl1->currentIndex() != 1)
        PageControl1->setCurrentIndex(1);   // loads the page
    else
        loadSizePage();
}

void Tfrmvoyage::PageControl1Change()
{
    if (PageControl1->currentIndex() == 1)
        loadSizePage();
}

void Tfrmvoyage::loadSizePage()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    WaitCursor wait;
    DataGrid* g = DBGridEh3;
    // All slots are hidden first because the previous line may have used others; columns not named
    // again below would otherwise stay visible with old titles.
    for (int k = 1; k <= voyageform::kSlots; ++k)
        for (const char* s : voyageform::kSlotCols)
            g->column(QStringLiteral("Q%1%2").arg(k).arg(QString::fromLatin1(s).toUpper())).setVisible(false);
    const int dseq = Query2->FieldByName(QStringLiteral("dseq"))->AsInteger();
    ClientDataSet line;
    // The key parts come from the table and not from the Query2 row, so a line removed meanwhile
    // ends the load here.
    line.OpenWith(voyage_sql::sql("line"), {noticeSeq(), dseq, manifestNo()});
    if (line.IsEmpty())
        return;
    const QString jno = line.FieldByName(QStringLiteral("j_no"))->AsString();
    const QString job = line.FieldByName(QStringLiteral("j2_job"))->AsString();
    const QString rwo = line.FieldByName(QStringLiteral("rwo"))->AsString();
    const QString acol = line.FieldByName(QStringLiteral("acol"))->AsString();
    PageControl1->setTabText(1, QStringList{jno, job, rwo}.join(QStringLiteral(" - ")));
    // Size lines are not tied to dseq: they are found by project, work order, RWO and colour
    // within the manifest.
    Query3->OpenWith(voyage_sql::sql("sizes"), {noticeSeq(), manifestNo(), jno, job, rwo, acol});
    ClientDataSet h;
    h.OpenWith(voyage_sql::sql("headings"), {noticeSeq(), jno, job, rwo, acol, manifestNo()});
    if (!h.IsEmpty())
        for (int k = 1; k <= voyageform::kSlots; ++k) {
            // An empty slot is skipped and does not end the loop, so slots 1 and 3 can show while
            // 2 stays hidden.
            if (h.FieldByName(QStringLiteral("q%1line").arg(k))->AsString().isEmpty())
                continue;
            const QString qn = h.FieldByName(QStringLiteral("qn%1").arg(k))->AsString();
            for (int s = 0; s < 7; ++s) {
                GridColumn& c = g->column(QStringLiteral("Q%1%2").arg(k).arg(QString::fromLatin1(voyageform::kSlotCols[s]).toUpper()));
                // QN and stage are joined by a bar: QN 815 at stage 2 reads "815|T1 Qty".
                c.setTitle(qn + QLatin1Char('|') + QString::fromLatin1(voyageform::kStages[s]));
                c.setVisible(true);
            }
        }
    // Set on each load, so the grid follows the mode in force when the page is filled.
    g->setReadOnly(!editMode());
}

void Tfrmvoyage::Query3AfterPost()
{
    auto f = [this](const char* n) { return Query3->FieldByName(QString::fromLatin1(n)); };
    // A negative quantity returns before the update, so it never reaches the table.
    if (f("sqty")->AsInteger() < 0) {
        ShowMessage(QStringLiteral("Kesto Qty must be a whole number not less than 0!"));
        return;
    }
    ClientDataSet p;
    // A blank quantity is stored as 0. The nine values fill :x1 to :x9 of saveSize in this order,
    // so a change to either side must be made in both.
    p.ExecuteWith(voyage_sql::sql("saveSize"),
                  {f("sqty")->IsNull() ? 0 : f("sqty")->AsInteger(), f("seq")->AsInteger(), f("j_no")->AsString(),
                   f("j2_job")->AsString(), f("ordline")->AsInteger(), f("rwo")->AsString(), f("acol")->AsString(),
                   f("did")->AsInteger(), f("seq1")->AsInteger()});
    if (p.RowsAffected() <= 0)
        ShowMessage(kCanNotSave);
}
