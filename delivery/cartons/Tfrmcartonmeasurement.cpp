/*
 * Maintains carton types and the carton lines of one packing line, in two grid forms. Each change
 * of a measurement recomputes the row's volume, and each post writes the row to its table through
 * a RowSave. The lines form opens the type form from its Type column; choosing a type there copies
 * its sizes back into the current line. After a line is saved or deleted, its form sums the lines
 * again and passes the totals to the packing line. Field handlers are attached in AfterOpen, so
 * the dataset events are set before anything is opened.
 */
#include "delivery/cartons/Tfrmcartonmeasurement.h"

#include "app/rights/rights.h"
#include "delivery/cartons/cartons_sql.h"
#include "delivery/ibooking13/Tfrmkestosupplement.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmcartonmeasurement> frmcartonmeasurement;
FormVar<Tfrmcartonmeasurement1> frmcartonmeasurement1;

// Cubic metres of one carton. Both products are added, so a type should have its sizes in one unit
// only; the blank set multiplies to 0. 60 x 40 x 30 cm gives 72000 / 1000000 = 0.072, and 10 x 10
// x 10 inches gives 1000 x 16.387064 / 1000000, about 0.0164.
double CartonTypeCbm(double cm1, double cm2, double cm3, double ic1, double ic2, double ic3)
{
    constexpr double inch = 2.54;
    return (cm1 * cm2 * cm3 + ic1 * ic2 * ic3 * inch * inch * inch) / 1000000.0;
}

// Cubic metres of all cartons on a line. The factor xs turns each side into centimetres, so it
// counts three times. With xs = 1, ten cartons of 50 x 40 x 30 give 0.6; with xs = 2.54, five
// cartons of 20 x 10 x 10 inches give about 0.164.
double CartonLineCbm(double c1, double c2, double c3, double xs, double tbox)
{
    return (c1 * xs) * (c2 * xs) * (c3 * xs) * tbox / 1000000.0;
}

namespace cartonforms {

// Both field names of the dataset and columns of the table; the change handlers and the write
// description both run over this list.
const char* const kMeasures[] = {"cm1", "cm2", "cm3", "ic1", "ic2", "ic3"};

// Reads an empty field as 0, so a half-filled row can be calculated.
double num(ClientDataSet& q, const char* f)
{
    Field* x = q.FieldByName(QString::fromLatin1(f));
    return x->IsNull() ? 0.0 : x->AsFloat();
}

// The carton master's rows: texts as typed (bound), empty numbers as 0.
const WriteDescription& typeWrite()
{
    // Built on the first call and shared by all later saves.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_cbm"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        for (const char* n : kMeasures)
            w.number(QString::fromLatin1(n));
        w.number(QStringLiteral("tcbm"))
            .text(QStringLiteral("rmk"))
            .text(QStringLiteral("cusn"))
            .text(QStringLiteral("cbm"))
            .text(QStringLiteral("cust"));
        return w;
    }();
    return d;
}

// A carton line: its unit factor is written too (a new line is centimetres).
const WriteDescription& lineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_pack_dtl"));
        // A line's own key is seq0; seq, seq1 and dseq are plain values that tie it to its packing
        // line.
        w.key(QStringLiteral("seq0"), WriteType::Integer);
        w.text(QStringLiteral("cbm"))
            .number(QStringLiteral("c1"))
            .number(QStringLiteral("c2"))
            .number(QStringLiteral("c3"))
            .number(QStringLiteral("tbox"))
            .number(QStringLiteral("tcbm1"))
            .number(QStringLiteral("xs"), 1)
            .integer(QStringLiteral("seq"))
            .integer(QStringLiteral("seq1"))
            .integer(QStringLiteral("dseq"));
        return w;
    }();
    return d;
}

QPushButton* cartonButton(QWidget* form, QHBoxLayout* row, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), form);
    b->setObjectName(QString::fromLatin1(name));
    row->addWidget(b);
    return b;
}

// Takes the first field of the statement's first row and adds 1: 41 gives 42, while no row or a
// null gives 1.
int nextKey(const QString& sql)
{
    ClientDataSet q;
    q.OpenWith(sql);
    return (q.IsEmpty() || q.Fields(0)->IsNull() ? 0 : q.Fields(0)->AsInteger()) + 1;
}

} // namespace cartonforms

using namespace cartonforms;

// ---- the carton master ------------------------------------------------------------

Tfrmcartonmeasurement* OpenCartonTypes(std::optional<bool> canEdit, ShowAs show)
{
    // The form is opened without an owner, so it does not depend on the form that asked for it.
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = show;
    return OpenRegistered<Tfrmcartonmeasurement>(QStringLiteral("Tfrmcartonmeasurement"), o,
                                                 [canEdit](Tfrmcartonmeasurement& m) {
                                                     m.reload();
                                                     // Tests whether a value was given, not whether it is
                                                     // true: false still locks the form, and only an
                                                     // absent value leaves the editing state alone.
                                                     if (canEdit)
                                                         m.allowEditing(*canEdit);
                                                 });
}

Tfrmcartonmeasurement::Tfrmcartonmeasurement(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Carton Measurement for Kesto"));
    resize(1000, 600);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The printed list reads the same dataset, so this order decides the report's order as well.
    Query1->setIndexFieldNames(QStringLiteral("cusn;cust;cbm;seq"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setEnterMovesToNextCell(true);
    const QColor shade(236, 239, 203);
    // The third section is for zero and shows a blank, so a type measured in inches does not fill
    // its centimetre cells with 0.00.
    const QString dim = QStringLiteral("0.00;-0.00; ");
    DBGridEh1->beginUpdate();
    DBGridEh1->addColumn(QStringLiteral("CUSN"), QStringLiteral("Customer"));
    DBGridEh1->addColumn(QStringLiteral("CBM"), QStringLiteral("Type"));
    DBGridEh1->addColumn(QStringLiteral("CUST"), QStringLiteral("Kesto Suffix")).setColor(shade);
    for (auto [f, t] : {std::pair{"CM1", "Measurement(CM)|Length"}, {"CM2", "Measurement(CM)|Width"},
                        {"CM3", "Measurement(CM)|Height"}, {"IC1", "Measurement(Inch)|Length"},
                        {"IC2", "Measurement(Inch)|Width"}, {"IC3", "Measurement(Inch)|Height"}})
        DBGridEh1->addColumn(QString::fromLatin1(f), QString::fromLatin1(t)).setDisplayFormat(dim);
    GridColumn& cbm = DBGridEh1->addColumn(QStringLiteral("TCBM"), QStringLiteral("CBM / Carton"));
    cbm.setDisplayFormat(QStringLiteral("#0.0000"));
    // Calculated by querycmchange, so it is not open to typing.
    cbm.setReadOnly(true);
    cbm.setColor(shade);
    DBGridEh1->addColumn(QStringLiteral("RMK"), QStringLiteral("Remarks"));
    DBGridEh1->endUpdate();
    DBGridEh1->OnDblClick = [this](DataGrid&) { guarded(this, [this] { BitBtn2Click(); }); };
    v->addWidget(DBGridEh1, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    cartonButton(this, row, "BitBtn1", "AddNew");
    // Never shown, but its handler is in use: a double click on the grid calls it.
    cartonButton(this, row, "BitBtn2", "Choose")->setVisible(false);
    cartonButton(this, row, "BitBtn3", "Delete");
    cartonButton(this, row, "BitBtn4", "Save");
    cartonButton(this, row, "BitBtn5", "Preview");
    cartonButton(this, row, "BitBtn6", "Close");
    v->addLayout(row);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcartonmeasurement::BitBtn1Click},
                         {"BitBtn2", &Tfrmcartonmeasurement::BitBtn2Click},
                         {"BitBtn3", &Tfrmcartonmeasurement::BitBtn3Click},
                         {"BitBtn4", &Tfrmcartonmeasurement::BitBtn4Click},
                         {"BitBtn5", &Tfrmcartonmeasurement::BitBtn5Click}});
    FormKit::wireClose(this, "BitBtn6");

    // The printed list, in the grid's order.
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report& r = *ppReport1;
    r.Passes = PassSetting::TwoPass;
    r.setPipeline(ppDBPipeline1);
    r.OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    ReportBand* h = r.Header();
    h->Height = 30;
    auto* title = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Carton Measurement by Customer "), 0, 0, 120, 8);
    title->Font = QFont(QStringLiteral("Arial"), 16, QFont::Bold);
    h->addLabel(QStringLiteral("ppLabel20"), QStringLiteral("Printed On: "), 130, 2, 18);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 148, 2, 22, 4);
    when->VarType = ReportSystemVariable::PrintDate;
    h->addLabel(QStringLiteral("ppLabel21"), QStringLiteral("Page: "), 172, 2, 10);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 182, 2, 16, 4);
    page->VarType = ReportSystemVariable::PageSetDesc;
    const QString dims = QStringLiteral("#,0.00;-#,0.00; ");
    // The widths add up to 196, the total given at the end; widening one column means narrowing
    // another. The Kesto suffix of the grid is not printed.
    const BandColumns cols({{"CUSN", 34, {}, false}, {"CBM", 14, {}, false}, {"CM1", 14, dims, true}, {"CM2", 14, dims, true},
                            {"CM3", 14, dims, true}, {"IC1", 14, dims, true}, {"IC2", 14, dims, true},
                            {"IC3", 14, dims, true}, {"TCBM", 18, QStringLiteral("#,0.0000;-#,0.0000"), true},
                            {"RMK", 46, {}, false}},
                           196);
    ColumnLook look;
    look.pointSize = 8;
    const char* heads[] = {"Customer ", "Type ", "Length ", "Width ", "Height ", "Length ", "Width ", "Height ",
                           "Carton ", "Remarks "};
    // heads runs parallel to the columns, so an entry added to one needs its match in the other.
    for (size_t i = 0; i < cols.size(); ++i) {
        cols.addLabel(h, i, QStringLiteral("ppHead%1").arg(i + 1), QString::fromLatin1(heads[i]), 24, look,
                      cols.column(i).number ? TextAlign::Right : TextAlign::Left);
        cols.addText(r.Detail(), i, QStringLiteral("ppDBText%1").arg(i + 1), look);
    }
    // Places a second heading line at 19, above the one at 24. The index counts columns from 0: 2
    // is the first centimetre size, 5 the first inch size, and at 8 "CBM / " stands over "Carton".
    auto span = [&](const char* name, const char* caption, size_t i) {
        cols.addLabel(h, i, QString::fromLatin1(name), QString::fromLatin1(caption), 19, look);
    };
    span("ppLabelCm", "Measurement (CM) ", 2);
    span("ppLabelIn", "Measurement (Inch) ", 5);
    span("ppLabelCbm", "CBM / ", 8);
    r.Detail()->Height = 5;
}

void Tfrmcartonmeasurement::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Reads the types afresh. Parameters are cleared before the new text is set, and opening runs
// Query1AfterOpen, which the volume calculation depends on.
void Tfrmcartonmeasurement::reload()
{
    Query1->Close();
    Query1->params().Clear();
    Query1->CommandText = cartons_sql::sql("types");
    Query1->Open();
}

// Locks or frees the grid together with AddNew, Delete and Save. Preview and the double click that
// chooses a type keep working in a locked form.
void Tfrmcartonmeasurement::allowEditing(bool on)
{
    DBGridEh1->setReadOnly(!on);
    for (const char* b : {"BitBtn1", "BitBtn3", "BitBtn4"})
        if (auto* w = findChild<QPushButton*>(QString::fromLatin1(b)))
            w->setEnabled(on);
}

void Tfrmcartonmeasurement::Query1AfterOpen()
{
    // Attached after each opening, when the fields can be looked up.
    for (const char* n : kMeasures)
        Query1->FieldByName(QString::fromLatin1(n))->OnChange = [this](Field&) { querycmchange(); };
}

// Writes tcbm, which is not one of the watched fields, so the handler does not set itself off
// again.
void Tfrmcartonmeasurement::querycmchange()
{
    Query1->FieldByName(QStringLiteral("tcbm"))
        ->setValue(CartonTypeCbm(num(*Query1, "cm1"), num(*Query1, "cm2"), num(*Query1, "cm3"), num(*Query1, "ic1"),
                                 num(*Query1, "ic2"), num(*Query1, "ic3")));
}

void Tfrmcartonmeasurement::BitBtn1Click() { FormKit::appendRow(*DBGridEh1, *Query1); }

// Runs when a row is appended and gives it its key before the user types, so that the later save
// has a seq to look up.
void Tfrmcartonmeasurement::Query1NewRecord()
{
    Query1->FieldByName(QStringLiteral("seq"))->setValue(nextKey(cartons_sql::sql("maxType")));
    Query1->FieldByName(QStringLiteral("cust"))->setValue(QString());
}

void Tfrmcartonmeasurement::BitBtn4Click() { FormKit::postRow(*Query1); }

void Tfrmcartonmeasurement::Query1AfterPost()
{
    // The save looks for the key before writing, so added and edited rows can share this one path.
    RowSave save(typeWrite());
    save.data = Query1;
    save.saveCurrent(SaveMode::LookupThenWrite);
}

void Tfrmcartonmeasurement::BitBtn3Click()
{
    // Without a seq there is no key by which to delete.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    ClientDataSet p;
    p.ExecuteWith(cartons_sql::sql("deleteType"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    if (Query1->State() != DataSetState::Browse)
        Query1->Cancel();
    if (!Query1->IsEmpty())
        DropLocalRow(*Query1);
}

void Tfrmcartonmeasurement::BitBtn5Click()
{
    if (Query1->Active())
        ppReport1->Print();
}

// Copies the chosen type into the current carton line in centimetres (unit
// factor 1), then closes.
void Tfrmcartonmeasurement::BitBtn2Click()
{
    // The lines form only hides on closing, so it may still exist when the user no longer sees it;
    // a hidden one must not be changed, hence the visibility test.
    Tfrmcartonmeasurement1* lines = frmcartonmeasurement1.get();
    if (!lines || !lines->isVisible() || !lines->Query1->Active() || !Query1->Active() || Query1->IsEmpty())
        return;
    ClientDataSet& t = *lines->Query1;
    // An empty grid gets a new line, whose keys come from that form's Query1NewRecord. A line
    // already being edited or inserted is used as it is.
    if (t.IsEmpty())
        t.Append();
    else if (t.State() == DataSetState::Browse)
        t.Edit();
    // The length alone decides the unit for all three sides. With cm1 empty and ic1 = 20, c1
    // becomes 50.8.
    const bool cm = num(*Query1, "cm1") > 0;
    const char* src[] = {"cm1", "cm2", "cm3"};
    const char* inch[] = {"ic1", "ic2", "ic3"};
    t.FieldByName(QStringLiteral("cbm"))->setValue(Query1->FieldByName(QStringLiteral("cbm"))->AsString());
    // The sides written below are in centimetres, so the factor must be 1; an old 2.54 would
    // convert them a second time.
    t.FieldByName(QStringLiteral("xs"))->setValue(1.0);
    // Each assignment sets off the line's change handler, so tcbm1 is right after the last side.
    // The line is not posted here and stays open for the carton count.
    for (int i = 0; i < 3; ++i)
        t.FieldByName(QStringLiteral("c%1").arg(i + 1))
            ->setValue(cm ? num(*Query1, src[i]) : num(*Query1, inch[i]) * 2.54);
    close();
}

// ---- the carton lines of a packing line --------------------------------------------

Tfrmcartonmeasurement1::Tfrmcartonmeasurement1(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Carton measurement "));
    resize(760, 360);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QStringLiteral("seq;seq1;dseq;seq0"));
    // Set before load opens the dataset; otherwise the first opening would leave the fields
    // without their change handlers.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    const QColor shade(236, 239, 203);
    DBGridEh1->beginUpdate();
    GridColumn& type = DBGridEh1->addColumn(QStringLiteral("CBM"), QStringLiteral("Type"));
    type.setColor(shade);
    type.setEditButton(true);
    type.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [this] { DBGridEh1Columns0EditButtonClick(); });
    };
    // These inch titles are only the starting state; load replaces them to suit the lines it
    // reads.
    for (auto [f, t] : {std::pair{"C1", "Carton Measurement (Inch)|Length"}, {"C2", "Carton Measurement (Inch)|Width"},
                        {"C3", "Carton Measurement (Inch)|Height"}}) {
        GridColumn& c = DBGridEh1->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
        c.setDisplayFormat(QStringLiteral("0.00"));
        c.setColor(shade);
    }
    DBGridEh1->addColumn(QStringLiteral("TBOX"), QStringLiteral("Carton"));
    GridColumn& cbm = DBGridEh1->addColumn(QStringLiteral("TCBM1"), QStringLiteral("CBMs"));
    cbm.setDisplayFormat(QStringLiteral("0.00"));
    cbm.setColor(shade);
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    cartonButton(this, row, "BitBtn1", "AddNew");
    cartonButton(this, row, "BitBtn2", "Delete");
    cartonButton(this, row, "BitBtn3", "Save");
    cartonButton(this, row, "BitBtn4", "Close");
    v->addLayout(row);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcartonmeasurement1::BitBtn1Click},
                         {"BitBtn2", &Tfrmcartonmeasurement1::BitBtn2Click},
                         {"BitBtn3", &Tfrmcartonmeasurement1::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

// Closing only hides: a later carton button reloads the lines.
void Tfrmcartonmeasurement1::FormClose(CloseAction& action) { action = CloseAction::Hide; }

// Must run before a line is added, since the three keys kept here are stamped on new lines and
// used for the totals.
void Tfrmcartonmeasurement1::load(int seq, int seq1, int dseq)
{
    seq_ = seq;
    seq1_ = seq1;
    dseq_ = dseq;
    Query1->OpenWith(cartons_sql::sql("lines"), {seq, seq1, dseq});
    Query1->First();
    // One title serves the whole grid, so the first line decides: exactly 1.0 means centimetres,
    // while another factor, a null or an empty set shows inches.
    const bool cm = !Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("xs"))->IsNull()
                    && Query1->FieldByName(QStringLiteral("xs"))->AsFloat() == 1.0;
    const QString unit = cm ? QStringLiteral("Carton Measurement (CM)|") : QStringLiteral("Carton Measurement (Inch)|");
    // Columns are counted from 0 and the first is Type, so 1 to 3 are the three sides; inserting a
    // column before them would put the titles in the wrong place.
    DBGridEh1->column(1).setTitle(unit + QStringLiteral("Length"));
    DBGridEh1->column(2).setTitle(unit + QStringLiteral("Width"));
    DBGridEh1->column(3).setTitle(unit + QStringLiteral("Height"));
}

// The carton count and each measurement recompute the line's CBM.
void Tfrmcartonmeasurement1::Query1AfterOpen()
{
    // xs has no column in the grid, but choosing a type sets it, and that must recompute the
    // volume too.
    for (const char* n : {"tbox", "c1", "c2", "c3", "xs"})
        Query1->FieldByName(QString::fromLatin1(n))->OnChange = [this](Field&) { querytboxchange(); };
}

void Tfrmcartonmeasurement1::querytboxchange()
{
    // A missing factor counts as 1 and not as the 0 that num would give, because 0 would wipe out
    // the volume.
    Field* xs = Query1->FieldByName(QStringLiteral("xs"));
    Query1->FieldByName(QStringLiteral("tcbm1"))
        ->setValue(CartonLineCbm(num(*Query1, "c1"), num(*Query1, "c2"), num(*Query1, "c3"),
                                 xs->IsNull() ? 1.0 : xs->AsFloat(), num(*Query1, "tbox")));
}

// Opened for choosing: no right is read here; the master keeps the editing it has.
void Tfrmcartonmeasurement1::DBGridEh1Columns0EditButtonClick()
{
    OpenCartonTypes(std::nullopt, ShowAs::Maximized);
}

void Tfrmcartonmeasurement1::BitBtn1Click() { FormKit::appendRow(*DBGridEh1, *Query1); }

void Tfrmcartonmeasurement1::Query1NewRecord()
{
    // seq0 is the line's own key, while the other three come from load. A line without them would
    // not belong to the packing line whose totals are taken.
    Query1->FieldByName(QStringLiteral("seq0"))->setValue(nextKey(cartons_sql::sql("maxLine")));
    Query1->FieldByName(QStringLiteral("seq"))->setValue(seq_);
    Query1->FieldByName(QStringLiteral("seq1"))->setValue(seq1_);
    Query1->FieldByName(QStringLiteral("dseq"))->setValue(dseq_);
    Query1->FieldByName(QStringLiteral("xs"))->setValue(1.0);
}

void Tfrmcartonmeasurement1::BitBtn3Click() { FormKit::postRow(*Query1); }

void Tfrmcartonmeasurement1::Query1AfterPost()
{
    RowSave save(lineWrite());
    save.data = Query1;
    // The totals are read back from the database, so they can only be taken after the save. An
    // outcome other than the three listed leaves them alone.
    const SaveOutcome o = save.saveCurrent(SaveMode::LookupThenWrite);
    if (o == SaveOutcome::Inserted || o == SaveOutcome::Updated || o == SaveOutcome::Failed)
        postTotals();
}

void Tfrmcartonmeasurement1::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    ClientDataSet p;
    p.ExecuteWith(cartons_sql::sql("deleteLine"), {Query1->FieldByName(QStringLiteral("seq0"))->AsInteger()});
    if (Query1->State() != DataSetState::Browse)
        Query1->Cancel();
    if (!Query1->IsEmpty())
        DropLocalRow(*Query1);
    // Taken after the delete, so the removed line no longer counts.
    postTotals();
}

// The packing line takes the sums of its carton lines, through the vendor
// booking's row when that form shows it (its own save writes it).
void Tfrmcartonmeasurement1::postTotals()
{
    ClientDataSet q;
    q.OpenWith(cartons_sql::sql("lineTotals"), {seq_, seq1_, dseq_});
    // A sum over no lines is null, so deleting the last line sets the packing line to 0 instead of
    // leaving the old figures. Field 0 is the carton count and field 1 the volume.
    const double box = q.IsEmpty() || q.Fields(0)->IsNull() ? 0.0 : q.Fields(0)->AsFloat();
    const double cbm = q.IsEmpty() || q.Fields(1)->IsNull() ? 0.0 : q.Fields(1)->AsFloat();
    // The booking form may not exist; its dataset is used only when it is open and holds this
    // packing line.
    Tfrmkestosupplement* booking = frmkestosupplement.get();
    ClientDataSet* pack = booking ? booking->Query1 : nullptr;
    if (pack && pack->Active()
        && pack->Locate(QStringLiteral("seq;seq1;dseq"), QVariantList{seq_, seq1_, dseq_})) {
        // Edit is called only from browsing, so a row the user is already changing keeps its other
        // edits, which are posted along with the totals.
        if (pack->State() == DataSetState::Browse)
            pack->Edit();
        pack->FieldByName(QStringLiteral("box"))->setValue(box);
        pack->FieldByName(QStringLiteral("cbm"))->setValue(cbm);
        pack->Post();
        // Posting lets the booking form write the row, so the direct update below is skipped and
        // the totals are not written twice.
        return;
    }
    ClientDataSet p;
    // Used when the booking form does not hold the row. The two totals come first, then the three
    // keys, in the order of the statement's parameters.
    p.ExecuteWith(cartons_sql::sql("packTotals"), {box, cbm, seq_, seq1_, dseq_});
}
