/*
 * Lays out a notice line's export cartons on the server, lets the user merge lines of the grid and
 * prints the sheet for one of three departments. Confirm must come first: it sets the run stamp,
 * has the layout stored under it and loads Query2, while Merge and the print buttons do nothing
 * until Query2 is open. The later queries and the merge find their rows through that stamp. The
 * report is built once in the constructor, and the parts that vary are filled in at print time.
 */
#include "delivery/transitsheet/TfrmKESTO_T3AQLEXFTY.h"

#include "delivery/transitsheet/transitsheet_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

// The variable through which the rest of the program reaches the form.
FormVar<TfrmKESTO_T3AQLEXFTY> frmKESTO_T3AQLEXFTY;

namespace transitsheetform {

// The run stamp, kept between openings of the form.
QDateTime runStamp;

// The row is the department being printed and the column is the label that shows the text. Row 1,
// for instance, leaves T3 and Ex-fty empty and puts the X at AQL.
const char* const kBoxes[3][3] = {
    {"[ X ]       T3 (Received by Finished Gmts Whse)", "[   ]       AQL (Pass)", "[   ]       Ex-fty"},
    {"[   ]       T3 (Received by Finished Gmts Whse)", "[ X ]       AQL (Pass)", "[   ]       Ex-fty"},
    {"[   ]       T3 (Received by Finished Gmts Whse)", "[   ]       AQL (Pass)", "[ X ]       Ex-fty"},
};

} // namespace transitsheetform

using namespace transitsheetform;

// Creates the datasets first, since the grid and the report are bound to them, and gives the
// buttons their object names before FormKit::wire connects the handlers by those names. A button
// renamed in one place and not in the other would lose its handler.
TfrmKESTO_T3AQLEXFTY::TfrmKESTO_T3AQLEXFTY(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Departmental Transit [T3 / AQL (pass) / Ex-fty]"));
    resize(900, 600);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    struct Head {
        const char* label;
        const char* field;
        bool notice;
    };
    // Counts the fields to place them three to a row, each as a caption with its value to the
    // right. For c = 4 the caption goes to row 1, column 2 and the value to column 3. Six fields
    // fill rows 0 and 1, which is why the carton quantity goes to row 2.
    int c = 0;
    for (const Head& h : {Head{"Kesto:", "KESTO", true}, Head{"Proj#:", "J_NO", false}, Head{"Cust PO#:", "CUSTPO", false},
                          Head{"Cust Style:", "CSTYLE", false}, Head{"Clr Code:", "ACOL", false},
                          Head{"Shpt Qty:", "SQTY", false}}) {
        g->addWidget(new QLabel(QString::fromLatin1(h.label), this), c / 3, (c % 3) * 2);
        auto* t = new DBText(this);
        t->setObjectName(QStringLiteral("DBText%1").arg(c + 1));
        t->setDataField(QString::fromLatin1(h.field));
        // Only the notice number comes from the header; the other five values come from the
        // current line.
        ShowsNotice(t, h.notice ? NoticePart::Header : NoticePart::Line);
        g->addWidget(t, c / 3, (c % 3) * 2 + 1);
        ++c;
    }
    g->addWidget(new QLabel(QStringLiteral("Qty per Carton:"), this), 2, 0);
    Edit1 = new NumberEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setValue(30);
    g->addWidget(Edit1, 2, 1);
    auto* confirm = new QPushButton(QStringLiteral("Confirm"), this);
    confirm->setObjectName(QStringLiteral("BitBtn1"));
    g->addWidget(confirm, 2, 2);
    v->addLayout(g);

    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource2);
    // The grid only displays the lines. They change on the server, through Confirm and Merge, and
    // are then read again.
    DBGridEh1->setReadOnly(true);
    // Merge works on several selected rows, so it depends on this setting.
    DBGridEh1->setMultiSelect(true);
    DBGridEh1->beginUpdate();
    DBGridEh1->addColumn(QStringLiteral("c_seq"), QStringLiteral("Size|Seq")).setAlignment(Qt::AlignRight);
    DBGridEh1->addColumn(QStringLiteral("psiz"), QStringLiteral("Size|Sz"));
    DBGridEh1->addColumn(QStringLiteral("qty"), QStringLiteral("Size|Sz Qty"));
    DBGridEh1->addColumn(QStringLiteral("C_CTN"), QStringLiteral("Export Carton|No.\nof\nctn"));
    DBGridEh1->addColumn(QStringLiteral("c_qty"), QStringLiteral("Export Carton|Qty\nof @\nctn"));
    DBGridEh1->addColumn(QStringLiteral("C_CTN1"), QStringLiteral("Export Carton|Ctn\nNo."));
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // BitBtn1, the Confirm button, was created above beside the quantity; these five follow it in
    // number and sit at the bottom right.
    for (auto [n, t] : {std::pair{"BitBtn2", "Merge"}, {"BitBtn3", "T3"}, {"BitBtn4", "AQL"}, {"BitBtn5", "Ex-fty"},
                        {"BitBtn6", "Exit"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        row->addWidget(b);
    }
    v->addLayout(row);
    FormKit::wire(this, {{"BitBtn1", &TfrmKESTO_T3AQLEXFTY::BitBtn1Click},
                         {"BitBtn2", &TfrmKESTO_T3AQLEXFTY::BitBtn2Click},
                         {"BitBtn3", &TfrmKESTO_T3AQLEXFTY::BitBtn3Click},
                         {"BitBtn4", &TfrmKESTO_T3AQLEXFTY::BitBtn4Click},
                         {"BitBtn5", &TfrmKESTO_T3AQLEXFTY::BitBtn5Click}});
    FormKit::wireClose(this, "BitBtn6");
    // Comes last because the report's pipelines take Query1 and DataSource2, which must already
    // exist.
    buildReport();
}

// The form is freed when closed, and its datasets go with it. The run stamp survives because it is
// a variable of the namespace, not a member.
void TfrmKESTO_T3AQLEXFTY::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Confirm and Merge both end here, so the grid shows what the server holds for the current stamp
// and not a copy changed locally.
void TfrmKESTO_T3AQLEXFTY::reread() { Query2->OpenWith(transitsheet_sql::sql("lines"), {runStamp}); }

// Starts a new run for the current notice line. Each press takes a fresh stamp, so the grid moves
// to the new layout and merges made under the former stamp no longer show. Without a notice, or
// without a seq field on its line, it returns before the stamp is touched.
void TfrmKESTO_T3AQLEXFTY::BitBtn1Click()
{
    NoticeContext* n = notice();
    if (!n || !n->lineField(QStringLiteral("seq")))
        return;
    WaitCursor wait;
    // Set before the layout call, because the procedure and the reread after it must receive the
    // same value.
    runStamp = QDateTime::currentDateTime();
    const int seq = n->lineField(QStringLiteral("seq"))->AsInteger();
    const int dseq = n->lineField(QStringLiteral("dseq"))->AsInteger();
    ClientDataSet p;
    // The cast drops any fraction, so 30.5 would be passed as 30. The value is not checked for
    // zero here.
    p.ExecuteWith(transitsheet_sql::sql("layout"), {seq, dseq, int(Edit1->Value()), runStamp});
    reread();
}

// The selected lines join the one with the smallest number (the eighth
// column), which is then renumbered with the others. Only lines of as many
// cartons each merge (into mixed cartons); else nothing is merged.
void TfrmKESTO_T3AQLEXFTY::BitBtn2Click()
{
    // One row has nothing to join, so at least two are required; this also guarantees that the
    // search for the minimum below has a list to work on.
    const QList<int> rows = DBGridEh1->selectedRows();
    if (rows.size() < 2 || !Query2->Active())
        return;
    QList<int> lines;
    QSet<int> cartons;
    for (int r : rows) {
        // The grid counts rows from 0 and the dataset counts records from 1, hence the added one.
        // This moves the current record, which stays on the last row read if the merge is then
        // refused.
        Query2->setRecNo(r + 1);
        lines << Query2->FieldByName(QStringLiteral("c_seq"))->AsInteger();
        cartons << Query2->FieldByName(QStringLiteral("c_ctn"))->AsInteger();
    }
    // A set keeps each value once, so its size tells whether the counts agree: 4, 4, 4 leaves one
    // element, while 4, 5, 4 leaves two and the merge is refused before anything is sent to the
    // server.
    if (cartons.size() > 1) {
        ShowMessage(QStringLiteral("Only lines with the same number of cartons can be merged!"));
        return;
    }
    const int target = std::min(999, *std::min_element(lines.begin(), lines.end()));
    ClientDataSet p;
    // The numbers were collected beforehand, so the loop does not depend on the dataset while the
    // server rows change. The target line is also sent, with itself as the destination.
    for (int line : lines)
        p.ExecuteWith(transitsheet_sql::sql("merge"), {runStamp, line, target});
    // Runs once after the whole loop, since renumbering in between would make the collected line
    // numbers out of date.
    p.ExecuteWith(transitsheet_sql::sql("renumber"), {runStamp, target});
    reread();
}

// The argument is the row of kBoxes, so these three handlers must keep the order T3, AQL, Ex-fty.
void TfrmKESTO_T3AQLEXFTY::BitBtn3Click() { printFor(0); }
void TfrmKESTO_T3AQLEXFTY::BitBtn4Click() { printFor(1); }
void TfrmKESTO_T3AQLEXFTY::BitBtn5Click() { printFor(2); }

// Prints the current run with one box crossed. Nothing is printed before Confirm or when the run
// has no lines; otherwise the three labels are captioned first and the report is started after
// that.
void TfrmKESTO_T3AQLEXFTY::printFor(int box)
{
    if (!Query2->Active())
        return;
    // Opened again at each print, so the QN list at the end of the sheet belongs to the current
    // stamp.
    Query1->OpenWith(transitsheet_sql::sql("qns"), {runStamp});
    if (Query2->IsEmpty())
        return;
    // These are the names given to the three header labels in buildReport, in the column order of
    // kBoxes. They are looked up as strings, so a rename must be made in both places.
    const char* names[] = {"tp001", "t1001", "t2001"};
    for (int i = 0; i < 3; ++i)
        ppReport3->Component<ReportLabel>(QString::fromLatin1(names[i]))->Caption = QString::fromUtf8(kBoxes[box][i]);
    ppReport3->Print();
}

// Sets up the report without reading data. The main body runs over the carton lines and a
// sub-report in the summary over the QNs; header values with no field of their own are labels that
// are filled before printing.
void TfrmKESTO_T3AQLEXFTY::buildReport()
{
    // This pipeline follows the same data source as the grid, so the printed lines are those on
    // screen.
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSource(DataSource2);
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSet(Query1);
    ppReport3 = new Report(this, QStringLiteral("ppReport3"));
    Report& r = *ppReport3;
    r.Orientation = QPageLayout::Landscape;
    r.setMargins(6.35);
    r.setPipeline(ppDBPipeline2);
    r.OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    ReportBand* h = r.Header();
    h->Height = 52;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Departmental Transit - T3 (PO's Shpt dependent)"),
                          0, 0, 160, 8);
    t->Font = QFont(QStringLiteral("Arial"), 14, QFont::Bold);
    h->addLabel(QStringLiteral("tp001"), QString(), 180, 0, 100);
    h->addLabel(QStringLiteral("t1001"), QString(), 180, 5, 100);
    h->addLabel(QStringLiteral("t2001"), QString(), 180, 10, 100);
    // Adds a fixed caption and, 20 further right, an empty label under the given name. With x = 65
    // the value starts at 85. BeforePrint later finds the label by that name.
    auto pair = [h](const char* caption, const char* name, double x, double y) {
        h->addLabel(QStringLiteral("lbl_") + QString::fromLatin1(name), QString::fromLatin1(caption), x, y, 20);
        return h->addLabel(QString::fromLatin1(name), QString(), x + 20, y, 40);
    };
    h->addLabel(QStringLiteral("lbl_po"), QStringLiteral("PO#: "), 0, 16, 20);
    h->addDBText(QStringLiteral("ppDBTextPo"), QStringLiteral("custpo"), 20, 16, 40);
    pair("Shpt Qty: ", "shpt001", 65, 16);
    pair("# of Size:", "size001", 130, 16);
    pair("Issued dd:", "issued001", 195, 16);
    pair("# of line:", "line001", 0, 21);
    h->addLabel(QStringLiteral("lbl_prj"), QStringLiteral("Proj#:"), 65, 21, 20);
    h->addDBText(QStringLiteral("ppDBTextPrj"), QStringLiteral("j_no"), 85, 21, 40);
    pair("# of QN:", "qn001", 130, 21);
    h->addLabel(QStringLiteral("lbl_clr"), QStringLiteral("Clr Code:"), 195, 21, 20);
    h->addDBText(QStringLiteral("ppDBTextClr"), QStringLiteral("acol"), 215, 21, 30);
    h->addLabel(QStringLiteral("lbl_style"), QStringLiteral("Cust Style:"), 0, 26, 20);
    h->addDBText(QStringLiteral("ppDBTextStyle"), QStringLiteral("cstyle"), 20, 26, 60);
    // Defines 25 columns: six with data, four blocks of four blank ones and three blank ones at
    // the end. heads is filled in step with cols because both are read with the same index below;
    // an entry missing from one would shift or overrun the headings.
    std::vector<BandColumn> cols{{"c_seq", 10, {}, true}, {"psiz", 18, {}, false}, {"qty", 12, {}, true},
                                 {"C_CTN", 12, {}, true}, {"c_qty", 12, {}, true}, {"C_CTN1", 16, {}, false}};
    QStringList heads{"Seq", "Sz", "Sz\nQty", "No.\nof\nctn", "Qty\nof @\nctn", "Ctn\nNo."};
    for (int b = 1; b <= 4; ++b)
        for (const char* x : {"Opt\nBox", "Opt\nQty", "dd", "Sign"}) {
            cols.push_back({QString(), 11, {}, false});
            heads << QString::fromLatin1(x);
        }
    for (const char* x : {"T3", "AQL\n(Pass)", "Ex-fty"}) {
        cols.push_back({QString(), 10, {}, false});
        heads << QString::fromLatin1(x);
    }
    const BandColumns band(cols, 284);
    ColumnLook look;
    look.pointSize = 7;
    ColumnLook head = look;
    head.height = 10;
    // Every column gets a heading, but only those with a field get a text in the detail band. The
    // other 19 print as headings over empty space.
    for (size_t i = 0; i < band.size(); ++i) {
        auto* l = band.addLabel(h, i, QStringLiteral("ppHead%1").arg(i + 1), heads[int(i)], 40, head, TextAlign::Center);
        // The headings contain line breaks, so they wrap inside a box of fixed size instead of
        // growing to fit their text.
        l->WordWrap = true;
        l->AutoSize = false;
        if (!band.column(i).field.isEmpty())
            band.addText(r.Detail(), i, QStringLiteral("ppDBText%1").arg(i + 1), look);
    }
    band.addLabel(h, 0, QStringLiteral("ppLabelSize"), QStringLiteral("Size"), 35, look);
    band.addLabel(h, 3, QStringLiteral("ppLabelCarton"), QStringLiteral("Export Carton"), 35, look);
    // Block b starts at column 6 + 4b, that is 6, 10, 14 and 18. The four blocks end at column 21,
    // so the last heading below is placed at 22. A data column added in front would move all these
    // indexes.
    for (int b = 0; b < 4; ++b)
        band.addLabel(h, 6 + size_t(b) * 4, QStringLiteral("ppLabelSeq%1").arg(b + 1), QString::number(b + 1), 35, look);
    band.addLabel(h, 6, QStringLiteral("ppLabelTransit"), QStringLiteral("Transit Sequence"), 30, look);
    band.addLabel(h, 22, QStringLiteral("ppLabelComp"), QStringLiteral("Comp."), 35, look);
    r.Detail()->Height = 6;
    // Grouping by c_seq with KeepTogether keeps lines of the same number, such as merged ones,
    // from being split over two pages.
    ReportGroup* grp = r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("c_seq"));
    grp->KeepTogether = true;
    // Runs at print time, so it uses the stamp of that moment and not the one from when the report
    // was built. It captures the form and gets the report through the member, because the outer r
    // is a local reference.
    h->BeforePrint = [this] {
        Report& r = *ppReport3;
        ClientDataSet q;
        q.OpenWith(transitsheet_sql::sql("sizes"), {runStamp});
        // Values are taken by position, so the column order of the sizes text matters: first the
        // number of sizes, then the shipped quantity. An empty or null result leaves the caption
        // as it was.
        if (!q.IsEmpty() && !q.Fields(0)->IsNull())
            r.Component<ReportLabel>(QStringLiteral("size001"))->Caption = q.Fields(0)->AsString();
        if (!q.IsEmpty() && !q.Fields(1)->IsNull())
            r.Component<ReportLabel>(QStringLiteral("shpt001"))->Caption = q.Fields(1)->AsString();
        // The same dataset is reopened for the second query. Its first column goes to the line
        // count and its second to the QN count.
        q.OpenWith(transitsheet_sql::sql("qnCount"), {runStamp});
        if (!q.IsEmpty() && !q.Fields(0)->IsNull())
            r.Component<ReportLabel>(QStringLiteral("line001"))->Caption = q.Fields(0)->AsString();
        if (!q.IsEmpty() && !q.Fields(1)->IsNull())
            r.Component<ReportLabel>(QStringLiteral("qn001"))->Caption = q.Fields(1)->AsString();
        // The issue date is the workstation's date on the day of printing and is not stored with
        // the run.
        r.Component<ReportLabel>(QStringLiteral("issued001"))->Caption =
            QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    };

    // The QNs of the shipment for the packing department.
    ReportBand* s = r.Summary();
    // The height just holds the contents: the sub-report starts at 8 and is 4 high.
    s->Height = 12;
    s->addLabel(QStringLiteral("ppLabelQns"), QStringLiteral("QN(s) list for packing dept related to this shpt"), 0, 2,
                120);
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 8, 200, 4);
    Report& sr = *sub->SubReport();
    // Gives the sub-report its own pipeline over Query1, which printFor opens before it prints.
    sr.setPipeline(ppDBPipeline1);
    // The headings sit in the title band, so they are printed once at the start of the list and
    // not again for every QN.
    ReportBand* sh = sr.Title();
    sh->Height = 5;
    const BandColumns qcols({{"c_seq", 12, {}, true}, {"qn", 30, {}, false}, {"c_qty", 16, {}, true}, {"C_SHPM", 24, {}, false},
                             {"C_EXFTY", 24, QStringLiteral("yyyy/MM/dd"), false}});
    // Matches qcols by position, five entries each, since the loop below uses one index for both.
    const char* qheads[] = {"Seq", "QN#", "Qty", "Ship mode", "Ex-fty dd"};
    for (size_t i = 0; i < qcols.size(); ++i) {
        qcols.addLabel(sh, i, QStringLiteral("ppQnHead%1").arg(i + 1), QString::fromLatin1(qheads[i]), 0, look);
        qcols.addText(sr.Detail(), i, QStringLiteral("ppQnText%1").arg(i + 1), look);
    }
    sr.Detail()->Height = 4;
    // The tm group is added first and is therefore the outer one, with the c_seq groups nested
    // inside it.
    sr.addGroup(QStringLiteral("ppGroupTm"), QStringLiteral("tm"));
    sr.addGroup(QStringLiteral("ppGroupSeq"), QStringLiteral("c_seq"))->KeepTogether = true;
}
