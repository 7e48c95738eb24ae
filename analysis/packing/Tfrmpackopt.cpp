/*
 * Maintains the basic packing operations on page 0 and one style's packing sheet with its lines on
 * page 1. Query2 holds the sheet header and drives Query3: opening or scrolling it calls
 * reloadLines, which fetches the lines of the sheet that sheetSeq reports. Posting a row in any of
 * the three datasets saves it through its AfterPost handler, while deletes run their own SQL and
 * then drop the local row. New rows get their key from nextKey right after they are appended.
 */
#include "analysis/packing/Tfrmpackopt.h"
#include "ui_Tfrmpackopt.h"

#include "analysis/packing/Tfrmselcuststyle.h"
#include "analysis/packing/Tfrmselpkopt.h"
#include "analysis/packing/Tfrmselstyle.h"
#include "analysis/packing/packing_sql.h"
#include "app/saverecord/saverecord.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QMenu>

FormVar<Tfrmpackopt> frmpackopt;

namespace {

// Suggested price per SAH hour.
constexpr double kRatePerHour = 3.85;
// Marks the grid columns that are computed from SAM and cannot be typed in.
const QColor kDerived(251, 252, 205);

// The query's first column holds the last key in use, so 41 gives 42.
int nextKey(const SqlText& text)
{
    ClientDataSet q;
    q.OpenWith(text);
    return q.Fields(0)->AsInteger() + 1;
}

} // namespace

// Minutes to hours: 12 minutes are 0.2.
double PackSah(double sam) { return sam / 60; }
// The hours times kRatePerHour: 12 minutes give 0.2 * 3.85 = 0.77.
double PackRate(double sam) { return sam / 60 * kRatePerHour; }

Tfrmpackopt::Tfrmpackopt(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmpackopt)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    DataSource3 = FormKit::dataSource(this, "DataSource3", Query3);
    DBGridEh1 = ui->DBGridEh1;
    DBGridEh2 = ui->DBGridEh2;

    // Rows are written by their keys: dseq; seq; seq and dseq (the first fields).
    Query1->AfterPost = [](ClientDataSet& ds) { saverecord(&ds, 0, -1, -1, -1, -1, -1); };
    Query2->AfterPost = [](ClientDataSet& ds) { saverecord(&ds, 0, -1, -1, -1, -1, -1); };
    Query3->AfterPost = [](ClientDataSet& ds) { saverecord(&ds, 0, 1, -1, -1, -1, -1); };
    // A new or another sheet shows its lines.
    Query2->AfterScroll = [this](ClientDataSet&) { reloadLines(); };
    Query2->AfterOpen = [this](ClientDataSet&) { reloadLines(); };
    // A typed SAM sets SAH and price (bound on each open).
    Query3->AfterOpen = [](ClientDataSet& ds) {
        // The handler writes two other fields and not sam itself, so it does not set itself off
        // again. It holds ds by reference, which works because the dataset is Query3, a member
        // that outlives the call.
        ds.FieldByName(QStringLiteral("sam"))->OnChange = [&ds](Field& f) {
            // An emptied SAM leaves SAH and price as they were.
            if (f.IsNull())
                return;
            ds.FieldByName(QStringLiteral("sah"))->setValue(PackSah(f.AsFloat()));
            ds.FieldByName(QStringLiteral("rt"))->setValue(PackRate(f.AsFloat()));
        };
    };

    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->beginUpdate();
    DBGridEh1->addColumn(QStringLiteral("cust"), QStringLiteral("客戶"), 70);
    DBGridEh1->addColumn(QStringLiteral("optc"), QStringLiteral("工序|編號"), 90);
    DBGridEh1->addColumn(QStringLiteral("optd"), QStringLiteral("工序|描述"), 220);
    DBGridEh1->addColumn(QStringLiteral("sam"), QStringLiteral("sam"), 70);
    DBGridEh1->addColumn(QStringLiteral("sah"), QStringLiteral("sah"), 80);
    DBGridEh1->addColumn(QStringLiteral("rt"), QStringLiteral("建議單價"), 80);
    DBGridEh1->addColumn(QStringLiteral("marks"), QStringLiteral("備注"), 220);
    DBGridEh1->endUpdate();

    for (auto* e : {ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4}) e->setDataSource(DataSource2);
    ui->DBEdit1->setDataField(QStringLiteral("obs"));
    ui->DBEdit2->setDataField(QStringLiteral("artno"));
    ui->DBEdit3->setDataField(QStringLiteral("cstyle"));
    ui->DBEdit4->setDataField(QStringLiteral("opt"));
    ui->DBDateEdit1->setDataSource(DataSource2);
    ui->DBDateEdit1->setDataField(QStringLiteral("dt"));

    DBGridEh2->setDataSource(DataSource3);
    DBGridEh2->setShowFooter(true);
    DBGridEh2->beginUpdate();
    GridColumn& pk = DBGridEh2->addColumn(QStringLiteral("pk"), QStringLiteral("PACK"), 80);
    pk.setPickList({QStringLiteral("T2"), QStringLiteral("吹飛花"), QStringLiteral("燙貨"), QStringLiteral("驗針"),
                    QStringLiteral("IP"), QStringLiteral("CP"), QStringLiteral("T3")});
    // Plain text that labels the sums under the three figure columns.
    pk.setFooterType(FooterType::StaticText);
    pk.setFooterValue(QStringLiteral("Total"));
    DBGridEh2->addColumn(QStringLiteral("opts"), QStringLiteral("NO"), 50);
    GridColumn& code = DBGridEh2->addColumn(QStringLiteral("optc"), QStringLiteral("OPERATION|CODE"), 90);
    code.setEditButton(true);
    code.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        // Set before the chooser opens, so the grid takes the click as dealt with even if guarded
        // catches an error.
        handled = true;
        guarded(this, [] { OpenOperationChooser(); });
    };
    DBGridEh2->addColumn(QStringLiteral("optd"), QStringLiteral("OPERATION|DESCRIPTION"), 220);
    struct Figure {
        const char* field;
        const char* format;
        bool derived;
    };
    // Both derived columns follow from SAM through the OnChange handler above, so they are
    // read-only and shaded. The string_view compares the characters of the field name; a plain ==
    // on two char pointers would compare addresses.
    for (const Figure& f : {Figure{"sam", "0.0000", false}, Figure{"sah", "0.000000", true}, Figure{"rt", "0.0000", true}}) {
        GridColumn& c = DBGridEh2->addColumn(QString::fromLatin1(f.field),
                                             f.field == std::string_view("rt") ? QStringLiteral("建議單價")
                                                                               : QString::fromLatin1(f.field),
                                             80);
        c.setDisplayFormat(QString::fromLatin1(f.format));
        c.setFooterType(FooterType::Sum);
        c.setFooterFormat(QStringLiteral("0.00000"));
        if (f.derived) {
            c.setReadOnly(true);
            c.setColor(kDerived);
        }
    }
    DBGridEh2->addColumn(QStringLiteral("marks"), QStringLiteral("REMARKS"), 220);
    DBGridEh2->endUpdate();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* add = PopupMenu1->addAction(QStringLiteral("AddNew"));
    add->setObjectName(QStringLiteral("AddNew1"));
    QAction* del = PopupMenu1->addAction(QStringLiteral("Delete"));
    del->setObjectName(QStringLiteral("Delete1"));
    connect(add, &QAction::triggered, this, [this] { guarded(this, [this] { AddNew1Click(); }); });
    connect(del, &QAction::triggered, this, [this] { guarded(this, [this] { Delete1Click(); }); });
    // Qt emits customContextMenuRequested only under this policy. For a scroll area the point is
    // relative to the viewport, hence the viewport's mapToGlobal.
    DBGridEh2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridEh2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGridEh2->viewport()->mapToGlobal(p)); });

    // Going back to page 0 fetches the basic operations again. Page 1 needs nothing here, as its
    // data follows Query2.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0)
            guarded(this, [this] { loadBasic(); });
    });
    FormKit::wire(this, {{"BitBtn1", &Tfrmpackopt::BitBtn1Click},
                         {"BitBtn2", &Tfrmpackopt::BitBtn2Click},
                         {"BitBtn3", &Tfrmpackopt::BitBtn3Click},
                         {"BitBtn5", &Tfrmpackopt::BitBtn5Click},
                         {"SpeedButton1", &Tfrmpackopt::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmpackopt::SpeedButton2Click}});
    FormKit::wireClose(this, "BitBtn6");
}

Tfrmpackopt::~Tfrmpackopt() { delete ui; }

// currentChanged fires only when the page really changes, so a form that comes up on page 0 has to
// load its list here.
void Tfrmpackopt::FormShow()
{
    if (ui->PageControl1->currentIndex() == 0)
        loadBasic();
}

void Tfrmpackopt::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmpackopt::loadBasic()
{
    // The index is set before opening, so the rows come up by customer and then by key.
    Query1->setIndexFieldNames(QStringLiteral("cust;dseq"));
    Query1->OpenWith(packing_sql::sql("basicOps"));
}

// 0 means no sheet, and the callers that write or delete test for it first.
int Tfrmpackopt::sheetSeq() const
{
    if (!Query2->Active() || Query2->IsEmpty())
        return 0;
    return Query2->FieldByName(QStringLiteral("seq"))->AsInteger();
}

// The lines are not opened here: Query2's AfterOpen handler does that.
void Tfrmpackopt::openSheet(int seq)
{
    ui->PageControl1->setCurrentIndex(1);
    Query2->OpenWith(packing_sql::sql("sheet"), {seq});
}

// With no sheet it returns early and leaves Query3 as it stands, so a scroll over an empty header
// does no harm.
void Tfrmpackopt::reloadLines()
{
    const int seq = sheetSeq();
    if (seq == 0)
        return;
    Query3->OpenWith(packing_sql::sql("lines"), {seq});
}

// Adds to whichever page is showing: a basic operation on page 0, a sheet on page 1.
void Tfrmpackopt::BitBtn1Click()
{
    if (ui->PageControl1->currentIndex() == 0) {
        if (!Query1->Active())
            loadBasic();
        FormKit::appendRow(*DBGridEh1, *Query1);
        Query1->FieldByName(QStringLiteral("dseq"))->setValue(nextKey(packing_sql::sql("basicNext")));
        return;
    }
    ui->DBEdit2->setFocus();
    // Append needs an open dataset, so sheetNone opens one when no sheet has been shown yet.
    if (!Query2->Active())
        Query2->OpenWith(packing_sql::sql("sheetNone"));
    Query2->Append();
    Query2->FieldByName(QStringLiteral("seq"))->setValue(nextKey(packing_sql::sql("sheetNext")));
    // A reload set off by Append itself comes before the new row has its key. This call, made
    // after the key is set, replaces the previous sheet's lines.
    reloadLines();
}

void Tfrmpackopt::BitBtn2Click()
{
    if (ui->PageControl1->currentIndex() == 0) {
        if (!Query1->Active() || !FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
            return;
        // Only posting is tied to saverecord, so the stored row is deleted by its own statement
        // and the local one afterwards.
        ClientDataSet q;
        q.ExecuteWith(packing_sql::sql("basicDelete"), {Query1->FieldByName(QStringLiteral("dseq"))->AsInteger()});
        Query1->Delete();
        return;
    }
    // The sheet and its lines, without a question.
    const int seq = sheetSeq();
    if (seq == 0)
        return;
    ClientDataSet q;
    // Header and lines go together: commit is reached only when both statements have run. The
    // local datasets are touched after it, so a statement that throws leaves the sheet on screen.
    DbTransaction tr(q.database());
    q.ExecuteWith(packing_sql::sql("sheetDelete"), {seq});
    q.ExecuteWith(packing_sql::sql("sheetLinesDelete"), {seq});
    tr.commit();
    Query2->Delete();
    // Both are closed so that page 1 shows no sheet; the next AddNew reopens Query2 through
    // sheetNone.
    Query2->Close();
    Query3->Close();
}

void Tfrmpackopt::BitBtn3Click()
{
    // Text still in an editor has to reach its dataset before the posts. The loop then takes the
    // sheet header before its lines.
    CommitPendingEdits(this);
    for (ClientDataSet* q : {Query1, Query2, Query3})
        if (q->Active())
            FormKit::post(*q);
}

void Tfrmpackopt::BitBtn5Click()
{
    if (sheetSeq() == 0)
        return;
    OpenSheetCopyChooser(sheetSeq());
}

void Tfrmpackopt::finder(const QString& label, const QString& mode) { OpenStyleFinder(label, mode); }

void Tfrmpackopt::SpeedButton1Click() { finder(QStringLiteral("Quorin款號"), QStringLiteral("1")); }

void Tfrmpackopt::SpeedButton2Click() { finder(QStringLiteral("客戶款號"), QStringLiteral("2")); }

void Tfrmpackopt::AddNew1Click()
{
    const int seq = sheetSeq();
    if (seq == 0)
        return;
    if (!Query3->Active())
        reloadLines();
    // A line carries two keys: seq ties it to the sheet, dseq is its own number. Both are set at
    // once, because saverecord finds the row by them.
    FormKit::appendRow(*DBGridEh2, *Query3);
    Query3->FieldByName(QStringLiteral("seq"))->setValue(seq);
    Query3->FieldByName(QStringLiteral("dseq"))->setValue(nextKey(packing_sql::sql("lineNext")));
}

void Tfrmpackopt::Delete1Click()
{
    if (!Query3->Active() || !FormKit::confirmDelete(*Query3, FormKit::Ask::OkCancelBox))
        return;
    ClientDataSet q;
    // The keys are read before the local Delete, which moves the cursor to another row.
    q.ExecuteWith(packing_sql::sql("lineDelete"), {Query3->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                   Query3->FieldByName(QStringLiteral("dseq"))->AsInteger()});
    Query3->Delete();
}

// Switching to page 0 also loads the basic operations through currentChanged.
void Tfrmpackopt::applySetUp(const PageSetUp& s) { ui->PageControl1->setCurrentIndex(s.page); }
