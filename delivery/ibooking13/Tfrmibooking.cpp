/*
 * Builds two forms on packing lines: a grid where QC dates and results are typed, and a printed
 * list of the lines grouped by SEQ1. In the grid form, load opens the rows, Save posts the current
 * row, and the post triggers Query1AfterPost, which writes that row to the database. The print
 * form only lays out its report: whoever prints has to open its Query1 and fill the labels fty001
 * and kesto001 first. Only the manifest number is looked up while printing.
 */
#include "delivery/ibooking13/Tfrmibooking.h"

#include "delivery/cartons/cartons_sql.h"
#include "delivery/kestowrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

FormVar<Tfrmibooking> frmibooking;
FormVar<Tfrmibprint> frmibprint;

Tfrmibooking::Tfrmibooking(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Inspection Booking"));
    resize(1000, 600);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The database write hangs on the post itself, so a row posted by any route is written, not
    // only one posted by the Save button.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    auto* v = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    // The two texts read different records: KESTO comes from the notice header, VOYN from the
    // manifest.
    const std::tuple<const char*, const char*, const char*, NoticePart> texts[] = {
        {"Kesto", "DBText1", "KESTO", NoticePart::Header}, {"Manifest ", "DBText2", "VOYN", NoticePart::Manifest}};
    for (auto [label, name, field, part] : texts) {
        head->addWidget(new QLabel(QString::fromLatin1(label), this));
        auto* t = ShowsNotice(new DBText(this), part);
        t->setObjectName(QString::fromLatin1(name));
        t->setDataField(QString::fromLatin1(field));
        head->addWidget(t);
    }
    head->addStretch();
    v->addLayout(head);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setAlwaysShowEditor(true);
    const QColor shade(236, 239, 203);
    // The last value says whether the column may be typed in; the loop below makes the false ones
    // read-only and shades them.
    const std::tuple<const char*, const char*, bool> cols[] = {
        {"J_NO", "Project", false},
        {"J2_JOB", "WO", false},
        {"CUSTPO", "Cust PO#", false},
        {"CSTYLE", "Cust Style", false},
        {"ACOL", "Clr Code", false},
        {"CNAME", "Cust Clr Code/Name", false},
        {"SQTY", "Kesto Ttl Qty", false},
        {"LQCDT", "In Line QC Date", true},
        {"FQCDT", "Final QC Inspection Date", true},
        {"FQCDT1", "2nd Final QC Inspection Date", true},
        {"DT01", "Pack Dept Finish T3 Date", true},
        {"DT02", "QC Dept Finish AQL Date", true},
        {"QCRST", "QC Result", true},
        {"CNQUORIN", "CNQUORIN", true},
        {"PT2DT", "Planned T2 Date", true}};
    DBGridEh1->beginUpdate();
    for (auto [f, t, editable] : cols) {
        GridColumn& c = DBGridEh1->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
        if (!editable) {
            c.setReadOnly(true);
            c.setColor(shade);
        }
    }
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (auto [n, t] : {std::pair{"BitBtn1", "Save"}, {"BitBtn2", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        row->addWidget(b);
    }
    v->addLayout(row);
    FormKit::wire(this, {{"BitBtn1", &Tfrmibooking::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

void Tfrmibooking::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The manifest is chosen by both numbers, bound in the order seq, seq1; until this has run the
// grid has no rows to save.
void Tfrmibooking::load(int seq, int seq1) { Query1->OpenWith(cartons_sql::sql("packLines"), {seq, seq1}); }

// Contains no write of its own: posting fires AfterPost, and Query1AfterPost does the saving.
void Tfrmibooking::BitBtn1Click() { FormKit::postRow(*Query1); }

void Tfrmibooking::Query1AfterPost()
{
    RowSave save(PackInspectionWrite());
    save.data = Query1;
    // RowOf takes the row Query1 stands on, which right after a post is the posted one. UpdateOnly
    // matches the grid, which is limited to existing rows.
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

Tfrmibprint::Tfrmibprint(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Inspection Booking"));
    Query1 = FormKit::dataSet(this, "Query1");
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSet(Query1);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report& r = *ppReport1;
    r.PaperSize = QPageSize::Letter;
    r.setMargins(6.35);
    r.setPipeline(ppBDEPipeline1);
    r.OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    ReportBand* h = r.Header();
    h->Height = 30;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Inspection Booking "), 0, 0, 80, 8);
    t->Font = QFont(QStringLiteral("Arial"), 16, QFont::Bold);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Factory "), 0, 10, 16);
    h->addLabel(QStringLiteral("fty001"), QString(), 16, 10, 30);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Kesto  "), 50, 10, 14);
    h->addLabel(QStringLiteral("kesto001"), QString(), 64, 10, 40);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Printed On  "), 110, 10, 20);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 130, 10, 24, 4)->VarType =
        ReportSystemVariable::PrintDate;
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Page  "), 160, 10, 12);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 172, 10, 30, 4)->VarType =
        ReportSystemVariable::PageSetDesc;
    // The widths add up to 190, and 203 is the width given for the whole row: Letter paper is
    // 215.9 mm wide, less two margins of 6.35 leaves 203.2. Widen the margins and this number has
    // to shrink with them.
    const BandColumns cols({{"J_NO", 16, {}, false}, {"J2_JOB", 13, {}, false}, {"CUSTPO", 18, {}, false}, {"CSTYLE", 18, {}, false}, {"ACOL", 9, {}, false}, {"CNAME", 18, {}, false},
                            {"SQTY", 13, QStringLiteral("#,0"), true}, {"LQCDT", 15, QStringLiteral("yyyy-MM-dd"), false},
                            {"FQCDT", 16, QStringLiteral("yyyy-MM-dd"), false}, {"FQCDT1", 16, QStringLiteral("yyyy-MM-dd"), false},
                            {"QCRST", 20, {}, false}, {"CNQUORIN", 18, {}, false}},
                           203);
    ColumnLook bold;
    bold.pointSize = 8;
    bold.bold = true;
    bold.height = 10;
    ColumnLook look;
    look.pointSize = 7;
    // One heading for each entry of cols, in the same order. The loop below runs to cols.size()
    // and indexes this array with it, so a column added above without a heading here would read
    // past the end.
    const char* heads[] = {"Project ", "WO# ", "Cust PO# ", "Cust Style ", "Clr\nCode ", "Cust Clr Code\nClr Name ",
                           "Kesto Ttl\nQty ", "In Line \nQC Date ", "Final QC \nInspection\nDate ",
                           "2nd Final QC \nInspection\nDate ", "QC \nResult ", "CNQUORIN  "};
    for (size_t i = 0; i < cols.size(); ++i) {
        auto* l = cols.addLabel(h, i, QStringLiteral("ppHead%1").arg(i + 1), QString::fromLatin1(heads[i]), 18, bold);
        l->WordWrap = true;
        // With a fixed size the long headings wrap inside their own column instead of growing over
        // the next one.
        l->AutoSize = false;
        cols.addText(r.Detail(), i, QStringLiteral("ppDBText%1").arg(i + 1), look);
    }
    r.Detail()->Height = 4;
    // A new group starts when SEQ1 changes, so the rows have to arrive with the lines of one
    // manifest together; otherwise its heading would be printed more than once.
    ReportGroup* g = r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQ1"));
    g->Header()->Height = 6;
    g->Header()->addLabel(QStringLiteral("ppLabelMnf"), QStringLiteral("Manifest#  "), 0, 1, 20);
    g->Header()->addLabel(QStringLiteral("manifest001"), QString(), 20, 1, 40);
    // Looks up the manifest number for each group just before its header prints, using seq and
    // seq1 of the row the pipeline stands on. When nothing is found the caption is emptied, so the
    // number of the group before does not stay on the label.
    g->Header()->BeforePrint = [this] {
        ClientDataSet q;
        q.OpenWith(cartons_sql::sql("manifestNumber"),
                   {ppBDEPipeline1->Value(QStringLiteral("seq")).toInt(),
                    ppBDEPipeline1->Value(QStringLiteral("seq1")).toInt()});
        ppReport1->Component<ReportLabel>(QStringLiteral("manifest001"))->Caption =
            q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    };
}

// Hidden rather than freed as the grid form is, so the report and its labels outlive a close.
void Tfrmibprint::FormClose(CloseAction& action) { action = CloseAction::Hide; }
