/*
 * Edits the vendor booking of one manifest and prints it. The controls at the top are bound to the
 * notice and manifest records, the grid to the packing lines in Query1. load has to run first,
 * because it keeps the two keys that later reloads use. Saving has two halves: posting the grid
 * row writes it through Query1AfterPost, then postManifest stores the manifest's own fields.
 * Preview, the carton dialog and the bulk carton update post the current row before they go on, so
 * they work on what was typed.
 */
#include "delivery/ibooking13/Tfrmkestosupplement.h"

#include "delivery/cartons/Tfrmcartonmeasurement.h"
#include "delivery/cartons/cartons_sql.h"
#include "delivery/kestowrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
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
#include <QVBoxLayout>
#include <tuple>

FormVar<Tfrmkestosupplement> frmkestosupplement;


namespace supplementform {

// Describes one grid column. A column that is not editable becomes read-only and shaded, one that
// is not shown is still created but hidden, and sum puts a total in the footer. A format applies
// to both cell and footer; null leaves the grid's own formatting.
struct SupCol {
    const char* field;
    const char* title;
    bool editable;
    bool shown;
    bool sum;
    const char* format;
};
// A "|" in a title splits it into levels, so "Ex-fty|Date" and "Ex-fty|Time" stand under one
// shared heading. FOBCOST1 starts hidden, and load decides whether it is shown.
const SupCol kCols[] = {
    {"J_NO", "Project", false, true, false, nullptr},
    {"J2_JOB", "WO", false, true, false, nullptr},
    {"CUSTPO", "Cust PO#", false, true, false, nullptr},
    {"CSTYLE", "Cust Style", false, true, false, nullptr},
    {"ACOL", "Clr Code", false, true, false, nullptr},
    {"CNAME", "Cust Clr Code/Name", false, true, false, nullptr},
    {"SQTY", "Kesto Ttl Qty", false, true, true, nullptr},
    {"BOX", "Cartons", true, true, true, "#,0"},
    {"WGHT", "N.N. Weight", true, true, true, "0.00"},
    {"CBM", "CBMs", true, true, true, "0.00"},
    {"PKM", "Packing Method", true, true, false, nullptr},
    {"FOBCOST", "Logistics Cost", true, true, true, "0.00"},
    {"FOBCOST1", "Inland Transport", true, false, true, "0.00"},
    {"EXFTY", "Ex-fty|Date", false, true, false, nullptr},
    {"EXTM", "Ex-fty|Time", false, true, false, nullptr},
    {"TRUCK", "By Truck or Container", true, false, false, nullptr},
    {"INDT", "Cargo Indoor|Date", true, false, false, nullptr},
    {"INTM", "Cargo Indoor|Time", true, false, false, nullptr},
    {"ONDT", "On board Date", true, false, false, nullptr},
    {"SHPM", "Ship mode", false, true, false, nullptr},
    {"VESS", "Vessel / Airflight", true, false, false, nullptr},
    {"LPORT", "Port of loading", true, false, false, nullptr},
    {"DEST", "Destination", true, false, false, nullptr},
};

// Puts a label in cell (r, c) and a bound control of type W in (r, c + 1). Each call therefore
// takes two grid columns, and neighbours on a row are given c = 0, 2, 4, 6. The control is
// returned so that the caller can set it up further.
template <class W>
W* bound(QWidget* form, QGridLayout* g, const char* label, const char* name, const char* field, int r, int c,
         NoticePart part = NoticePart::Manifest)
{
    g->addWidget(new QLabel(QString::fromLatin1(label), form), r, c);
    auto* w = ShowsNotice(new W(form), part);
    w->setObjectName(QString::fromLatin1(name));
    w->setDataField(QString::fromLatin1(field));
    g->addWidget(w, r, c + 1);
    return w;
}

// Text of a manifest field for a report label: empty when the field is absent or null, the plain
// text when no format is given, otherwise a date or time in Qt's format letters.
QString headerText(const NoticeBound& form, const char* field, const QString& format = QString())
{
    Field* f = form.manifestField(QString::fromLatin1(field));
    if (!f || f->IsNull())
        return QString();
    if (format.isEmpty())
        return f->AsString();
    const QVariant v = f->Value();
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(format);
    // An "h" in the format marks a request for the time. A value of 5 March 14:30 gives "14:30"
    // with "hh:mm"; with "yyyy/MM/dd" it falls through to the date below. Without this branch the
    // hours would be lost, as a date has none.
    if (v.typeId() == QMetaType::QDateTime && format.contains(QLatin1Char('h')))
        return v.toDateTime().time().toString(format);
    return f->AsDate().toString(format);
}

} // namespace supplementform

using namespace supplementform;

Tfrmkestosupplement::Tfrmkestosupplement(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Kesto manifest - Vendor Booking"));
    resize(1000, 640);
    Query1 = FormKit::dataSet(this, "Query1");
    Query6 = FormKit::dataSet(this, "Query6");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The report reads this same data set through DataSource1, so the order set here is the order
    // of the grid and of the print.
    Query1->setIndexFieldNames(QStringLiteral("j_no;j2_job;acol"));
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    bound<DBText>(this, g, "Kesto", "DBText1", "KESTO", 0, 0, NoticePart::Header);
    bound<DBText>(this, g, "Manifest ", "DBText2", "VOYN", 0, 2);
    auto* truck = bound<DBComboBox>(this, g, "Truck or Container", "DBComboBox1", "TRUCK", 0, 4);
    // The list only suggests values; an editable box also takes other text.
    truck->setEditable(true);
    truck->addItems({"Truck", "Container"});
    bound<DBDateEdit>(this, g, "Forward Closing Date ", "DBDTEdit1", "INDT", 1, 0);
    bound<DBEdit>(this, g, "Time ", "DBTimeEdit1", "INTM", 1, 2);
    bound<DBDateEdit>(this, g, "Transit Date ", "DBDateTimeEditEh1", "ONDT", 1, 4);
    auto* cat = bound<DBComboBox>(this, g, "Category ", "DBComboBox2", "ONDTCAT", 1, 6);
    cat->setEditable(true);
    cat->addItems({"On board date", "Cargo receiving date", "Departure date"});
    bound<DBEdit>(this, g, "Vessel / Airflight ", "DBEdit1", "VESS", 2, 0);
    bound<DBEdit>(this, g, "Port of Loading ", "DBEdit2", "LPORT", 2, 2);
    bound<DBEdit>(this, g, "Destination ", "DBEdit3", "DEST", 2, 4);
    bound<DBMemo>(this, g, "Notepad ", "DBMemo1", "RAIR", 3, 0)->setMaximumHeight(44);
    v->addLayout(g);

    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setAlwaysShowEditor(true);
    DBGridEh1->setShowFooter(true);
    const QColor shade(236, 239, 203);
    DBGridEh1->beginUpdate();
    for (const SupCol& c : kCols) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        col.setVisible(c.shown);
        if (!c.editable) {
            col.setReadOnly(true);
            col.setColor(shade);
        }
        if (c.format) {
            col.setDisplayFormat(QString::fromLatin1(c.format));
            // The footer gets the same format as the cells, so a total reads like the figures
            // above it.
            col.setFooterFormat(QString::fromLatin1(c.format));
        }
        if (c.sum)
            col.setFooterType(FooterType::Sum);
    }
    DBGridEh1->column(QStringLiteral("PKM"))
        .setPickList({"SSF1", "AAF1", "SAF1", "ASF1", "SSFA", "SSH1", "AAH1", "SAH1", "ASH1", "SSHA", "SSB1", "AAB1",
                      "SAB1", "ASB1", "SSBA", "SMF1", "SMH1", "SMB1"});
    DBGridEh1->column(QStringLiteral("TRUCK")).setPickList({"Truck", "Container"});
    GridColumn& box = DBGridEh1->column(QStringLiteral("BOX"));
    box.setEditButton(true);
    box.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        // Set before the call, so the click counts as handled even when cartonsClick returns early
        // because there are no lines.
        handled = true;
        guarded(this, [this] { cartonsClick(); });
    };
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    for (auto [n, t] : {std::pair{"BitBtn1", "Save"}, {"BitBtn2", "Preview"}, {"BitBtn3", "Select all pkgs"},
                        {"BitBtn4", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        row->addWidget(b);
    }
    v->addLayout(row);
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestosupplement::BitBtn1Click},
                         {"BitBtn2", &Tfrmkestosupplement::BitBtn2Click},
                         {"BitBtn3", &Tfrmkestosupplement::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
    // Comes after the data sets and DataSource1 have been created, because the report's pipelines
    // are attached to them.
    buildReport();
}

void Tfrmkestosupplement::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Opens the lines of one manifest and keeps its keys for BitBtn3Click, which runs the bulk update
// and reopens the lines with them.
void Tfrmkestosupplement::load(int seq, int seq1, const QString& plant)
{
    seq_ = seq;
    seq1_ = seq1;
    Query1->OpenWith(cartons_sql::sql("packLines"), {seq, seq1});
    ClientDataSet q;
    q.OpenWith(cartons_sql::sql("inland"), {plant});
    // Inland transport is shown only when the plant's value is exactly 1; no row, a null or any
    // other number hides the column. The tests run in this order so that the field is read only
    // when there is a row with a value.
    const bool inland = !q.IsEmpty() && !q.Fields(0)->IsNull() && q.Fields(0)->AsInteger() == 1;
    DBGridEh1->column(QStringLiteral("FOBCOST1")).setVisible(inland);
}

// Empty numbers are written as 0, an empty truck as "Truck", other empty texts
// as '' and empty dates and times as null; all bound.
void Tfrmkestosupplement::Query1AfterPost()
{
    RowSave save(PackBookingWrite());
    save.data = Query1;
    // Only updates an existing line; this form never adds one. The row written is the one just
    // posted, since RowOf reads the current row of Query1.
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

// Saves the grid row first and the manifest's fields second. Without a manifest context the second
// step is skipped and only the line is saved.
void Tfrmkestosupplement::BitBtn1Click()
{
    FormKit::postRow(*Query1);
    if (ManifestContext* m = manifest())
        m->postManifest();
}

// Opens the carton measurement of the current line. The row is posted first, so its typed values
// are written before the line is prepared and another form works on it.
void Tfrmkestosupplement::cartonsClick()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    FormKit::postRow(*Query1);
    auto key = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n))->AsInteger(); };
    // seq, seq1 and dseq together name one line. They are copied into plain numbers here, so the
    // steps below do not depend on where Query1 stands.
    const int seq = key("seq"), seq1 = key("seq1"), dseq = key("dseq");
    ClientDataSet p;
    // Has to run before the measurement form opens, because that form loads the same line straight
    // away.
    p.ExecuteWith(cartons_sql::sql("prepareLines"), {seq, seq1, dseq});
    OpenRegistered<Tfrmcartonmeasurement1>(QStringLiteral("Tfrmcartonmeasurement1"),
                                           [&](Tfrmcartonmeasurement1& f) { f.load(seq, seq1, dseq); });
}

// The lines are reloaded afterwards, so a later save does not write the old
// carton counts back.
void Tfrmkestosupplement::BitBtn3Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Update all zero cartons to 0.01?"), QStringLiteral("Confirmation"),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // A row still being edited is written before the bulk update, so the reload further down does
    // not drop what was typed in it.
    FormKit::postRow(*Query1);
    ClientDataSet p;
    // Works on the whole manifest, not just the current line: only seq and seq1 are passed,
    // without dseq.
    p.ExecuteWith(cartons_sql::sql("allPkgs"), {seq_, seq1_});
    ShowMessage(QStringLiteral("Updated all pkgs!"));
    // Reopening the query loses the current position, so the line's dseq is remembered here and
    // looked up again after the reload.
    const int dseq = Query1->FieldByName(QStringLiteral("dseq"))->AsInteger();
    Query1->OpenWith(cartons_sql::sql("packLines"), {seq_, seq1_});
    Query1->Locate(QStringLiteral("dseq"), dseq);
}

// Builds the report once, when the form is constructed. The lines come from Query1; the
// measurements of each line come from Query6 through a sub-report in the footer of the DSEQ group.
// The value labels in the header are created empty and filled by name in BitBtn2Click, so a label
// renamed here has to be renamed there as well.
void Tfrmkestosupplement::buildReport()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    ppDBPipeline6 = new DataPipeline(this, QStringLiteral("ppDBPipeline6"));
    ppDBPipeline6->setDataSet(Query6);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report& r = *ppReport1;
    r.Orientation = QPageLayout::Landscape;
    r.setPipeline(ppDBPipeline1);
    r.OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    ReportBand* h = r.Header();
    h->Height = 42;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Kesto Manifest - Vendor Booking "), 0, 0, 110, 8);
    t->Font = QFont(QStringLiteral("Arial"), 16, QFont::Bold);
    auto* t2 = h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("-  (Carton measurement) "), 112, 1, 70, 6);
    t2->Font = QFont(QStringLiteral("Arial"), 12, QFont::Bold);
    struct LabelAt {
        const char* caption;
        const char* name;
        double x, y;
    };
    // Each entry makes a caption 28 wide and, right after it, an empty value label 40 wide.
    // "Manifest #: " at x = 70 has its value from 98 to 138, just clear of the next caption at
    // 140.
    for (const LabelAt& p : {LabelAt{"Kesto #: ", "kesto001", 0, 10}, LabelAt{"Manifest #: ", "manifest001", 70, 10},
                          LabelAt{"Truck or Container: ", "truck001", 0, 15}, LabelAt{"Cargo indoor Date: ", "idate001", 70, 15},
                          LabelAt{"Time: ", "itime001", 140, 15}, LabelAt{"On board Date: ", "odate001", 190, 15},
                          LabelAt{"Vessel / Airflight: ", "vessel001", 0, 20}, LabelAt{"Port of Loading: ", "port001", 70, 20},
                          LabelAt{"Destination: ", "dest001", 140, 20}, LabelAt{"Notepad: ", "note001", 0, 25}}) {
        h->addLabel(QStringLiteral("lbl_") + QString::fromLatin1(p.name), QString::fromLatin1(p.caption), p.x, p.y, 28);
        h->addLabel(QString::fromLatin1(p.name), QString(), p.x + 28, p.y, 40);
    }
    const QString two = QStringLiteral("#,0.00;-#,0.00");
    // The three columns without a field, at positions 9 to 11, keep room for the measurements that
    // the sub-report prints. The code below addresses columns by position (6 SQTY, 7 BOX, 8 WGHT,
    // 12 CBM), so inserting or moving a column here means changing those numbers too.
    const BandColumns cols({{"J_NO", 20, {}, false}, {"J2_JOB", 16, {}, false}, {"CUSTPO", 22, {}, false}, {"CSTYLE", 22, {}, false}, {"ACOL", 10, {}, false}, {"CNAME", 22, {}, false},
                            {"SQTY", 16, QStringLiteral("#,0"), true}, {"BOX", 14, QStringLiteral("#,0.##"), true},
                            {"WGHT", 16, two, true}, {"", 14, two, true}, {"", 14, two, true}, {"", 14, two, true},
                            {"CBM", 16, two, true}, {"PKM", 16, {}, false}},
                           284);
    ColumnLook look;
    look.pointSize = 7;
    // Has to keep one heading for each of the 14 columns in the same order, since the loop indexes
    // it up to cols.size().
    const char* heads[] = {"Project # ", "WO # ", "Cust PO# ", "Cust Style ", "Clr Code ", "Cust Clr Code/Name ",
                           "Kesto Ttl Qty ", "Cartons ", "Weight ", "Length ", "Width ", "Height ", "CBMs ",
                           "Packing Method "};
    for (size_t i = 0; i < cols.size(); ++i) {
        auto* l = cols.addLabel(h, i, QStringLiteral("ppHead%1").arg(i + 1), QString::fromLatin1(heads[i]), 36, look);
        // A transparent label would not paint its background, and the colour set next would not
        // show.
        l->Transparent = false;
        l->Color = QColor(251, 198, 199);
    }
    // Sits above the Length heading (31 against 36 down the band), with the unit beside it in
    // mea001, which is filled at each preview.
    cols.addLabel(h, 9, QStringLiteral("ppLabelMea"), QStringLiteral("Measurement "), 31, look);
    cols.addLabel(h, 10, QStringLiteral("mea001"), QString(), 31, look);
    ReportBand* d = r.Detail();
    d->Height = 4;
    for (size_t i = 0; i < cols.size(); ++i)
        if (!cols.column(i).field.isEmpty())
            cols.addText(d, i, QStringLiteral("ppDBText%1").arg(i + 1), look);

    // The groups nest from the outside in: notice, manifest, line. The innermost one changes with
    // every dseq, so its footer comes out after each line and can carry that line's measurements.
    r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQ"));
    r.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("SEQ1"));
    ReportGroup* line = r.addGroup(QStringLiteral("ppGroup3"), QStringLiteral("DSEQ"));
    ReportBand* f = line->Footer();
    f->Height = 1;
    auto* sub = f->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, 280, 1);
    Report& s = *sub->SubReport();
    s.setPipeline(ppDBPipeline6);
    s.Detail()->Height = 4;
    // Placed at columns 9 + i, so C1 prints under Length, C2 under Width and C3 under Height. Left
    // edge and width are taken from cols, which keeps the sub-report aligned with the main rows.
    const char* subFields[] = {"C1", "C2", "C3"};
    for (int i = 0; i < 3; ++i) {
        auto* x = s.Detail()->addDBText(QStringLiteral("ppDBTextC%1").arg(i + 1), QString::fromLatin1(subFields[i]),
                                        cols.left(9 + size_t(i)), 0, cols.width(9 + size_t(i)), 4, two);
        x->Alignment = TextAlign::Right;
        x->Font.setPointSize(7);
    }
    // The box count and volume of each measurement stand under Cartons (7) and CBMs (12), the same
    // columns as the line's own figures.
    auto* tb = s.Detail()->addDBText(QStringLiteral("ppDBTextTbox"), QStringLiteral("TBOX"), cols.left(7), 0,
                                     cols.width(7), 4, QStringLiteral("#,0;-#,0"));
    tb->Alignment = TextAlign::Right;
    tb->Font.setPointSize(7);
    auto* tc = s.Detail()->addDBText(QStringLiteral("ppDBTextTcbm"), QStringLiteral("TCBM1"), cols.left(12), 0,
                                     cols.width(12), 4, two);
    tc->Alignment = TextAlign::Right;
    tc->Font.setPointSize(7);
    // Reopens Query6 for the line just printed, before the sub-report in this footer runs. Without
    // it the sub-report would repeat whatever rows Query6 held before.
    f->BeforePrint = [this] {
        Query6->OpenWith(cartons_sql::sql("printLines"),
                         {ppDBPipeline1->Value(QStringLiteral("seq")).toInt(),
                          ppDBPipeline1->Value(QStringLiteral("seq1")).toInt(),
                          ppDBPipeline1->Value(QStringLiteral("dseq")).toInt()});
    };

    ReportBand* sm = r.Summary();
    sm->Height = 6;
    auto* gt = sm->addLabel(QStringLiteral("ppLabelGT"), QStringLiteral("Grand  Total: "), 0, 1, 40);
    gt->Transparent = false;
    gt->Color = QColor(230, 255, 254);
    // The first value is the column's position in cols, so each grand total stands under the
    // figures it adds up. BOX uses "#,0.##" because counts can be fractions: 12 prints as 12 and
    // 0.01 as 0.01.
    for (auto [i, fld, fmt] : {std::tuple{size_t(6), "SQTY", "#,0"}, {size_t(7), "BOX", "#,0.##"},
                               {size_t(8), "WGHT", "0.00"}, {size_t(12), "CBM", "0.00"}}) {
        auto* c = sm->add<ReportDBCalc>(QStringLiteral("ppDBCalc_") + QString::fromLatin1(fld), cols.left(i), 1,
                                        cols.width(i), 4);
        c->DataField = QString::fromLatin1(fld);
        c->DisplayFormat = QString::fromLatin1(fmt);
        c->Alignment = TextAlign::Right;
    }
    // Ex-factory date, time and ship mode of the last line under the measurement columns, clear of the sums.
    for (auto [i, name, fld, fmt] : {std::tuple{size_t(9), "ppDBTextExfty", "EXFTY", "yyyy/MM/dd"},
                                     {size_t(10), "ppDBTextExtm", "EXTM", "h:nn"}, {size_t(11), "ppDBTextShpm", "SHPM", ""}})
        sm->addDBText(QString::fromLatin1(name), QString::fromLatin1(fld), cols.left(i), 1, cols.width(i), 4,
                      QString::fromLatin1(fmt))
            ->Alignment = TextAlign::Center;
}

void Tfrmkestosupplement::BitBtn2Click()
{
    if (!Query1->Active())
        return;
    // Saves before printing, so the paper does not show line values that were never written.
    BitBtn1Click();
    Report& r = *ppReport1;
    auto set = [&r](const char* name, const QString& text) { r.Component<ReportLabel>(QString::fromLatin1(name))->Caption = text; };
    for (const char* n : {"truck001", "idate001", "itime001", "odate001", "vessel001", "port001", "dest001", "note001"})
        set(n, QString());
    QString cust;
    // Without a notice field there is no customer either, and cust stays empty for the unit lookup
    // below.
    if (const Field* k = noticeField(QStringLiteral("kesto"))) {
        set("kesto001", k->AsString());
        cust = noticeField(QStringLiteral("cust"))->AsString();
    }
    set("manifest001", headerText(*this, "voyn"));
    set("truck001", headerText(*this, "truck"));
    set("idate001", headerText(*this, "indt", QStringLiteral("yyyy/MM/dd")));
    set("itime001", headerText(*this, "intm", QStringLiteral("hh:mm")));
    set("odate001", headerText(*this, "ondt", QStringLiteral("yyyy/MM/dd")));
    set("vessel001", headerText(*this, "vess"));
    set("port001", headerText(*this, "lport"));
    set("dest001", headerText(*this, "dest"));
    set("note001", headerText(*this, "rair"));
    ClientDataSet q;
    q.OpenWith(cartons_sql::sql("unit"), {cust});
    // Centimetres only when the customer's value is above 0; no row, null or 0 means inches. This
    // changes the label alone: the measurements are printed as stored, not converted.
    const bool cm = !q.IsEmpty() && !q.Fields(0)->IsNull() && q.Fields(0)->AsFloat() > 0;
    set("mea001", cm ? QStringLiteral("(CM)") : QStringLiteral("(Inch)"));
    r.Print();
}
