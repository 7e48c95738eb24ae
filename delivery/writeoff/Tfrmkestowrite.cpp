/*
 * Edits the per-size write-off rows of one notice and confirms them, or hands a sample row to a
 * separate tool. start stores the notice and mode, loads the rows into Query1 and locks the grid
 * columns that the mode closes. Posting a row fires Query1AfterPost, which writes it to the
 * database. The confirm button branches on mode and notice status, and its updates run in
 * transactions. Mode is kept in the hidden Label1, and the locks address grid columns by position,
 * so the column table and the lock lists have to change together.
 */
#include "delivery/writeoff/Tfrmkestowrite.h"
#include "ui_Tfrmkestowrite.h"

#include "delivery/hub/siblings.h"
#include "delivery/kestowrites.h"
#include "delivery/writeoff/Tfrmkesto_defectnotepad.h"
#include "delivery/writeoff/writeoff_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/ui/commandstrip.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datasetexport.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmkestowrite> frmkestowrite;

namespace {

struct WoCol {
    const char* field;
    const char* title;
    bool key;      // read-only and shaded
    bool shown;
    bool sum;      // footer sum
};

// The position in this table is the grid column index used by the lock lists: spqty is 6, tstsp 7,
// writeoff 8, lstqty 9, hqty 10, h_kesto 11, swing 12, swing_kesto 13, discrep 14 and dis_rem 15.
// Inserting an entry shifts the later ones.
const WoCol kWoCols[] = {
    {"j_no", "Project", true, true, false},
    {"j2_job", "WO #", true, true, false},
    {"rwo", "CWO #", true, true, false},
    {"acol", "Color Code", true, true, false},
    {"psiz", "Size", true, true, false},
    {"diff", "Diff (Kesto Vs Ex-fty)", true, true, true},
    {"spqty", "Sample Qty", false, true, true},
    {"tstsp", "Washing Sample Qty", false, false, true},
    {"writeoff", "Defect", false, true, true},
    {"lstqty", "Lost", false, true, true},
    {"hqty", "Hold|Qty", false, true, true},
    {"h_kesto", "Hold|Delay shpt to Kesto", false, true, false},
    {"swing", "Delay Shipment|Qty", false, true, true},
    {"swing_kesto", "Delay Shipment|Delay shpt to Kesto", false, true, false},
    {"discrep", "Cutting more Sample|Qty", false, true, true},
    {"dis_rem", "Cutting more Sample|Remarks", false, true, false},
};

// Columns 6 to 13 by mode: read-only ones; 14 and 15 stay editable.
struct WoMode {
    const char* code;
    const char* caption;
    const char* confirm;
    bool sampleDate;
    // Grid column indexes; -1 fills unused places and is skipped by applyLocks.
    int readOnly[4];
};
// WRITEOFF closes the sample and delay columns, DELAY closes samples and defects, and SAMPLE
// closes only the delay columns.
const WoMode kWoModes[] = {
    {"WRITEOFF", "Write off", "Confirm", false, {6, 7, 12, 13}},
    {"DELAY", "Delay Shipment", "Confirm", false, {6, 7, 8, -1}},
    {"SAMPLE", "Sample Qty", "Preview", true, {12, 13, -1, -1}},
};
// Acted notices: the quantity columns are closed whatever the mode.
const int kActedLocked[] = {6, 7, 8, 9, 10, 12, 13};

const QColor kWoKeyShade(251, 252, 205);


bool askOkCancel(const QString& text)
{
    return MessageBox(text, QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

} // namespace

Tfrmkestowrite::Tfrmkestowrite(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmkestowrite)
{
    setCaption(QStringLiteral("Kesto Write off / Delay Shipment"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Ties saving to the data set: a post of Query1 from whatever cause writes the row, not only
    // the Save button.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    ui->setupUi(this);
    ShowsNotice(ui->DBText1);
    ShowsNotice(ui->DBText2);
    Label1 = ui->Label1;
    Label4 = ui->Label4;
    DateTimePicker1 = ui->DateTimePicker1;
    DBGridEh1 = ui->DBGridEh1;
    FormKit::fitSmallScreens(ui->hlButtons);
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setShowFooter(true);
    // The columns are built between beginUpdate and endUpdate, so the grid takes them as one
    // change.
    DBGridEh1->beginUpdate();
    for (const WoCol& c : kWoCols) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        col.setVisible(c.shown);
        if (c.key) {
            col.setReadOnly(true);
            col.setColor(kWoKeyShade);
        }
        if (c.sum)
            col.setFooterType(FooterType::Sum);
    }
    // Column 6 is spqty, whose cell button starts the sample tool for the current row.
    GridColumn& sample = DBGridEh1->column(6);
    sample.setEditButton(true);
    sample.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [this] { sampleTool(); });
    };
    DBGridEh1->endUpdate();
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestowrite::BitBtn1Click},
                         {"BitBtn2", &Tfrmkestowrite::BitBtn2Click},
                         {"BitBtn3", &Tfrmkestowrite::BitBtn3Click},
                         {"BitBtn4", &Tfrmkestowrite::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

// The ui object is a plain pointer created in the constructor, so it has to be deleted here.
Tfrmkestowrite::~Tfrmkestowrite() { delete ui; }

QString Tfrmkestowrite::mode() const { return Label1->text(); }

// The notice number and the mode label are set first because applyLocks, called last, reads both.
// An unknown mode keeps the current caption and button text and adds no mode locks.
void Tfrmkestowrite::start(int seq, const QString& mode)
{
    seq_ = seq;
    Label1->setText(mode);
    const WoMode* m = nullptr;
    for (const WoMode& w : kWoModes)
        if (mode == QLatin1String(w.code))
            m = &w;
    if (m) {
        setCaption(QString::fromLatin1(m->caption));
        findChild<QPushButton*>(QStringLiteral("BitBtn2"))->setText(QString::fromLatin1(m->confirm));
        Label4->setVisible(m->sampleDate);
        DateTimePicker1->setVisible(m->sampleDate);
        if (m->sampleDate)
            DateTimePicker1->setDate2(QDate::currentDate());
    }
    Query1->OpenWith(writeoff_sql::sql("rows"), {seq});
    applyLocks();
}

// The mode's locks of columns 6 to 13; an acted notice closes its quantity
// columns on top of them.
void Tfrmkestowrite::applyLocks()
{
    const WoMode* m = nullptr;
    for (const WoMode& w : kWoModes)
        if (mode() == QLatin1String(w.code))
            m = &w;
    // Opens all the columns that can be locked first, so locks from an earlier mode or status do
    // not linger.
    for (int i = 6; i <= 15; ++i)
        DBGridEh1->column(i).setReadOnly(false);
    if (m)
        for (int i : m->readOnly)
            if (i >= 0)
                DBGridEh1->column(i).setReadOnly(true);
    bool ok = false;
    // Here the status is compared as a number, and text that is not a number adds no locks. In
    // DELAY mode with status 6, for example, only columns 11, 14 and 15 stay editable.
    if (noticeStatus().toInt(&ok) == 6 && ok)
        for (int i : kActedLocked)
            DBGridEh1->column(i).setReadOnly(true);
}

// The locks depend on the notice's status, so they are worked out again when the form is shown.
void Tfrmkestowrite::FormShow() { applyLocks(); }

void Tfrmkestowrite::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The status of the notice as the notice form holds it (the stored one when
// that form shows another notice or none).
QString Tfrmkestowrite::noticeStatus() const { return noticeText("status"); }

// Prefers the bound notice form's value and otherwise reads the stored row. Callers ask for
// status, tplant and kesto, so the "status" query must return all three. With no stored row the
// result is an empty text.
QString Tfrmkestowrite::noticeText(const char* field) const
{
    // The test for 0 keeps an unstarted form from matching a notice form that has no notice
    // either.
    if (boundNoticeSeq() == seq_ && seq_ != 0)
        return noticeField(QString::fromLatin1(field))->AsString();
    ClientDataSet q;
    q.OpenWith(writeoff_sql::sql("status"), {seq_});
    return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(field))->AsString();
}

// Only posts the row; the database write follows in Query1AfterPost.
void Tfrmkestowrite::BitBtn1Click() { FormKit::postRow(*Query1); }

// Every value is bound; an emptied number is written as 0, an emptied text as ''.
void Tfrmkestowrite::Query1AfterPost()
{
    RowSave save(WriteoffQtyWrite());
    save.data = Query1;
    // Update only: a row that is no longer stored is not inserted again.
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

// Takes one of three routes: carrying held pieces for a notice past status 5, confirming write-off
// or delay rows up to status 5, or opening the sample report. The first two ask before writing;
// the sample route writes nothing here.
void Tfrmkestowrite::BitBtn2Click()
{
    if (seq_ == 0)
        return;
    WaitCursor wait;
    const QString m = mode();
    const QString st = noticeStatus();
    const bool sample = m == QLatin1String("SAMPLE");
    // A text comparison: "6" is past "5", but "20" is not, since only the first character decides
    // there. Status "5" itself takes the confirm route below.
    if (QString::compare(st, QStringLiteral("5")) > 0 && !sample) {
        if (!askOkCancel(QStringLiteral("Confirm swing the hold SKU?")))
            return;
        ClientDataSet q;
        // Carry and refresh belong together: if the second fails, the commit is not reached and
        // the first does not stand alone.
        DbTransaction tr(q.database());
        q.ExecuteWith(writeoff_sql::sql("holdCarry"), {seq_});
        q.ExecuteWith(writeoff_sql::sql("holdRefresh"), {seq_});
        tr.commit();
        return;
    }
    if (!sample) {
        if (!askOkCancel(QStringLiteral("Confirm these write-off & swing SKU?")))
            return;
        ClientDataSet q;
        DbTransaction tr(q.database());
        q.ExecuteWith(writeoff_sql::sql("confirm"), {seq_});
        // Only DELAY mode also carries the delayed pieces on, after the confirm and inside the
        // same transaction.
        if (m == QLatin1String("DELAY")) {
            q.ExecuteWith(writeoff_sql::sql("delayCarry"), {seq_});
            q.ExecuteWith(writeoff_sql::sql("delayRefresh"), {seq_});
        }
        // the notice leaves stage 3 with its confirmed rows
        q.ExecuteWith(writeoff_sql::sql("noticeStatus"), {seq_});
        tr.commit();
        return;
    }
    // The sample report needs a date, so an empty picker stops here.
    if (DateTimePicker1->isEmpty() || DateTimePicker1->DateValue() <= 0) {
        ShowMessage(QStringLiteral("No sample Quantity!"));
        return;
    }
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    auto row = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsString(); };
    // The tool gets its values by position: plant, notice number, project, work order and the date
    // as year-month-day. Project and work order come from the grid's current row.
    kestoreports::startSibling("sample_report", "sample-taking report tool",
                               {noticeText("tplant"), noticeText("kesto"), row("j_no"), row("j2_job"),
                                DateTimePicker1->Date().toString(QStringLiteral("yyyy-MM-dd"))});
}

// Passes the current row's keys down to colour and size, so the tool works on a single line of the
// notice.
void Tfrmkestowrite::sampleTool()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    auto row = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsString(); };
    // Becomes the last argument, "0" for a notice at status 6 and "1" otherwise.
    const bool acted = noticeStatus() == QLatin1String("6");
    kestoreports::startSibling("sample_tool", "sample-taking tool",
                               {noticeText("tplant"), row("seq"), noticeText("kesto"), row("j_no"), row("j2_job"),
                                row("rwo"), row("acol"), row("psiz"), acted ? QStringLiteral("0") : QStringLiteral("1")});
}

// A cancelled file dialog writes nothing.
void Tfrmkestowrite::BitBtn3Click()
{
    if (seq_ == 0)
        return;
    const QString file = SaveFileDialog(this, QStringLiteral("Save"), QStringLiteral("Excel file(*.xls)|*.xls|Any file(*.*)|*.*"),
                                        QString(), QStringLiteral("xls"));
    if (file.isEmpty())
        return;
    WaitCursor wait;
    ClientDataSet q;
    // The export runs its own query on the stored rows, so edits not yet posted in the grid are
    // not in the file.
    q.OpenWith(writeoff_sql::sql("export"), {seq_});
    QString error;
    if (!ExportDataSetToXlsx(&q, file, {}, &error))
        ShowMessage(error);
}

void Tfrmkestowrite::BitBtn4Click()
{
    // Without a bound notice the button does nothing; with one, the notepad opens for editing on
    // that same notice.
    if (NoticeContext* n = notice())
        OpenDefectNotepad(*n);
}
