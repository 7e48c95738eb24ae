/*
 * Enters the samples of one stage, one entry number at a time, on the rows of the deduction form.
 * start must come first: it stores the owner and the stage, from which the column names are made,
 * and moveTo then points the grid, notice and date at an entry. save posts the line through the
 * owner and writes the notice and date in the same transaction. The mark in Label12 turns to
 * "Edit" on typing or a failed save and keeps the form open until a save succeeds. Two buttons
 * pass the current line to separate programs.
 */
#include "transit/samples/Tfrmsample_kesto.h"
#include "ui_Tfrmsample_kesto.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/samples/Tfrmqn_sample.h"
#include "transit/samples/samples_sql.h"
#include "transit/stages/stagerounds.h"

#include <QProcess>

FormVar<Tfrmsample_kesto> frmsample_kesto;

namespace {

const QString kSkEdit = QStringLiteral("Edit");
const QColor kSkNeverEdited(251, 252, 205);
// Positions in the order buildGrid adds the columns, counted from 0: three fixed ones, the total,
// then the entry. Adding or moving a column there means changing these.
constexpr int kSkTotalColumn = 3;
constexpr int kSkEntryColumn = 4;

// The stages and their column prefix; dated stages keep a date per entry.
struct SkStage {
    const char* code;
    const char* prefix;
    bool dated;
    int entries;
};
// The entry count is where Next stops, five or, for T1, three. For a stage that is not dated, no
// _dt column is read or written.
const SkStage kSkStages[] = {{"S", "s", true, 5},    {"TST", "tst", true, 5}, {"AQ", "aq", true, 5}, {"ATST", "atst", false, 5},
                             {"T2", "t2", true, 5},  {"T3", "t3", false, 5},  {"T1", "t1", false, 3}};

const SkStage* skStageOf(const QString& code)
{
    for (const SkStage& s : kSkStages)
        if (code == QLatin1String(s.code))
            return &s;
    // With an unknown code the prefix is empty, the stage counts as undated and Next does nothing.
    return nullptr;
}

// Builds the numbered column names: prefix t2, kind _sp and entry 3 give t2_sp3.
QString skField(const QString& prefix, const char* kind, int n) { return prefix + QLatin1String(kind) + QString::number(n); }

// A sibling program of the samples, with the words of its command line, started
// in the temporary folder; unset in merovan.ini, the user is told.
void skStart(const char* key, const char* what, const QStringList& args)
{
    const QString program = SiteSettings::instance().text(QStringLiteral("samples/") + QLatin1String(key)).trimmed();
    if (program.isEmpty()) {
        ShowMessage(QStringLiteral("The %1 is not set up (samples/%2 in merovan.ini).")
                        .arg(QLatin1String(what), QLatin1String(key)));
        return;
    }
    // The program runs on its own and its end is not awaited; only a failed start is reported.
    if (!QProcess::startDetached(program, args, SiteSettings::instance().tempDir()))
        ShowMessage(QStringLiteral("The %1 could not be started: ").arg(QLatin1String(what)) + program);
}

} // namespace

QStringList SampleTakeArguments(const QString& line, const QString& noticeKey, const QString& notice,
                                const QString& jno, const QString& job, const QString& rwo, const QString& acol,
                                const QString& psiz)
{
    QStringList words;
    // Compared as text, with T600 included and T700 not: T655 gets the single word RX, and T700
    // gets its notice key.
    if (line >= QLatin1String("T600") && line < QLatin1String("T700"))
        words << QStringLiteral("RX");
    else
        words << noticeKey.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Seven words follow the key. A key such as "P1 12" is split in two and makes nine words in
    // all, while RX makes eight.
    words << notice << jno << job << rwo << acol << psiz << QStringLiteral("1");
    return words;
}

Tfrmsample_kesto::Tfrmsample_kesto(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmsample_kesto)
{
    ui->setupUi(this);
    Query2 = FormKit::dataSet(this, "Query2");
    buildGrid();
    FormKit::wire(this, {{"BitBtn1", &Tfrmsample_kesto::BitBtn1Click},
                         {"BitBtn2", &Tfrmsample_kesto::BitBtn2Click},
                         {"BitBtn3", &Tfrmsample_kesto::BitBtn3Click},
                         {"BitBtn4", &Tfrmsample_kesto::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
    ui->DBGridEh1->OnKeyPress = [this](DataGrid&, QChar&) {
        // A key press counts as a change only if the row is already in edit state, so moving about
        // in the grid does not set the mark.
        if (ClientDataSet* q = rows(); q && q->State() == DataSetState::Edit)
            ui->Label12->setText(kSkEdit);
    };
}

Tfrmsample_kesto::~Tfrmsample_kesto() { delete ui; }

void Tfrmsample_kesto::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setExistingRowsOnly();
    g->setAlwaysShowEditor(true);
    g->beginUpdate();
    const std::pair<const char*, const char*> fixed[] = {
        {"psiz", "Size"}, {"pqty", "QN Qty"}, {"tqty", "Picked Qty"}, {"s_sp", "Total"}};
    for (const auto& [field, title] : fixed) {
        GridColumn& c = g->addColumn(QString::fromLatin1(field), QString::fromLatin1(title));
        c.setReadOnly(true);
        c.setColor(kSkNeverEdited);
    }
    // The field s_sp1, like s_sp above, is only a start value: start rebinds the total column and
    // moveTo the entry column.
    GridColumn& e = g->addColumn(QStringLiteral("s_sp1"), QStringLiteral("Sample Qty"));
    e.setEditButton(true);
    e.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        entryButton();
    };
    g->endUpdate();
}

// Null without an owner, so callers test the result before using it.
ClientDataSet* Tfrmsample_kesto::rows() const { return owner_ ? owner_->Query1 : nullptr; }
// The label itself is where the stage is kept; changing its text changes which columns are read
// and written.
QString Tfrmsample_kesto::stage() const { return ui->Label11->text(); }
QString Tfrmsample_kesto::mark() const { return ui->Label12->text(); }
QString Tfrmsample_kesto::prefix() const
{
    const SkStage* s = skStageOf(stage());
    return s ? QString::fromLatin1(s->prefix) : QString();
}
bool Tfrmsample_kesto::dated() const
{
    const SkStage* s = skStageOf(stage());
    return s && s->dated;
}

void Tfrmsample_kesto::start(Tfrmqn_sample& owner, const QString& stage, const QString& totalTitle,
                             const QString& entryTitle)
{
    owner_ = &owner;
    // Must come before the column names below, because prefix reads the stage from this label.
    ui->Label11->setText(stage);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(owner.DataSource1);
    g->column(kSkTotalColumn).setFieldName(prefix() + QStringLiteral("_sp"));
    g->column(kSkTotalColumn).setTitle(totalTitle);
    g->column(kSkEntryColumn).setTitle(entryTitle);
    // Shows the same eight header values as the deduction form by sharing their sources and
    // fields. Both forms have to carry DBText1 to DBText8 under these names.
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("DBText%1").arg(i);
        DBText* mine = findChild<DBText*>(name);
        DBText* theirs = owner.findChild<DBText*>(name);
        mine->setDataSource(theirs->dataSource());
        mine->setDataField(theirs->DataField());
    }
    // Last, since it needs the owner, the stage and the grid's data source.
    moveTo(1);
}

QString Tfrmsample_kesto::rtnkesto(const QString& pline, const QString& column, int seq)
{
    Query2->Close();
    // A column name cannot be a bound parameter, so it is put into the text; the line and seq are
    // bound.
    Query2->OpenWith(samples_sql::sql("entryNotice").arg(column), {pline, seq});
    // No row and a null notice both come back as an empty string.
    const QString s = Query2->IsEmpty() || Query2->Fields(0)->IsNull() ? QString() : Query2->Fields(0)->AsString();
    Query2->Close();
    return s;
}

void Tfrmsample_kesto::moveTo(int n)
{
    ClientDataSet* q = rows();
    // Returning here leaves the entry number as it was, so it keeps matching the grid.
    if (!q || !q->Active())
        return;
    entry_ = n;
    const QString p = prefix();
    ui->DBGridEh1->column(kSkEntryColumn).setFieldName(skField(p, "_sp", n));
    ui->ComboBox1->setEditText(rtnkesto(q->FieldByName(QStringLiteral("pline"))->AsString(), skField(p, "_kesto", n),
                                        q->FieldByName(QStringLiteral("seq"))->AsInteger()));
    // Today is the default, replaced only when the stage is dated and the entry holds a valid
    // date.
    QDate d = QDate::currentDate();
    if (dated()) {
        Field* f = q->FieldByName(skField(p, "_dt", n));
        if (!f->IsNull() && f->AsDate().isValid())
            d = f->AsDate();
    }
    ui->DateEdit1->setDate2(d);
    ui->Label8->setText(RoundCaption(n));
}

void Tfrmsample_kesto::FormShow()
{
    ClientDataSet* q = rows();
    // start may have put the entry's notice in the box already. Clearing and refilling the list
    // would lose it, so the text is kept and set again at the end.
    const QString typed = ui->ComboBox1->currentText();
    ui->ComboBox1->clear();
    if (q && q->Active() && !q->IsEmpty()) {
        Query2->Close();
        Query2->OpenWith(samples_sql::sql("notices"),
                         {q->FieldByName(QStringLiteral("j_no"))->AsString(), q->FieldByName(QStringLiteral("j2_job"))->AsString(),
                          q->FieldByName(QStringLiteral("rwo"))->AsString(), q->FieldByName(QStringLiteral("acol"))->AsString()});
        for (Query2->First(); !Query2->Eof(); Query2->Next())
            ui->ComboBox1->addItem(Query2->Fields(0)->AsString());
        Query2->Close();
    }
    ui->ComboBox1->setEditText(typed);
}

void Tfrmsample_kesto::BitBtn1Click()
{
    if (entry_ > 1)
        moveTo(entry_ - 1);
}

void Tfrmsample_kesto::BitBtn2Click()
{
    const SkStage* s = skStageOf(stage());
    // The limit comes from the stage: at T1 a click on entry 3 does nothing, while S goes on to 5.
    if (s && entry_ < s->entries)
        moveTo(entry_ + 1);
}

// The size line being edited, then the entry's notice (and date) on every
// size line of the QN, in one unit of work; a refused or failed save keeps
// the mark "Edit".
bool Tfrmsample_kesto::save()
{
    ClientDataSet* q = rows();
    if (!q || !q->Active() || q->IsEmpty() || !owner_)
        return false;
    // An empty date box is saved as today.
    const QDate d = ui->DateEdit1->isEmpty() ? QDate::currentDate() : ui->DateEdit1->Date();
    const QString p = prefix();
    try {
        DbTransaction tr(Query2->database());
        if (q->State() == DataSetState::Edit) {
            q->Post();
            // A refused write does not show in Post itself, so the owner's outcome is checked.
            // Leaving here skips both the notice update and the commit.
            if (owner_->lastSave() != SaveOutcome::Updated) {
                ui->Label12->setText(kSkEdit);
                return false;
            }
        }
        const QString line = q->FieldByName(QStringLiteral("pline"))->AsString();
        const int seq = q->FieldByName(QStringLiteral("seq"))->AsInteger();
        const QString notice = ui->ComboBox1->currentText();
        // For AQ and entry 2 this sets aq_kesto2 and aq_dt2 together; for ATST it sets only
        // atst_kesto2.
        if (dated())
            Query2->ExecuteWith(samples_sql::sql("saveNoticeDate").arg(skField(p, "_kesto", entry_), skField(p, "_dt", entry_)),
                                {notice, d, line, seq});
        else
            Query2->ExecuteWith(samples_sql::sql("saveNotice").arg(skField(p, "_kesto", entry_)), {notice, line, seq});
        tr.commit();
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
        ui->Label12->setText(kSkEdit);
        return false;
    }
    // Only after the commit, because this mark is what lets the form close again.
    ui->Label12->setText(QStringLiteral("Save"));
    return true;
}

void Tfrmsample_kesto::BitBtn3Click() { save(); }

void Tfrmsample_kesto::entryButton()
{
    ClientDataSet* q = rows();
    const QString notice = ui->ComboBox1->currentText();
    // The order matters: without a notice nothing is saved, and without a successful save the
    // program is not started.
    if (!q || notice.isEmpty() || !save())
        return;
    auto text = [q](const char* f) { return q->FieldByName(QString::fromLatin1(f))->AsString(); };
    const QString line = text("pline");
    QString key;
    // The same range as in SampleTakeArguments, which ignores the key for these lines, so the
    // query is spared. Change both tests together.
    if (!(line >= QLatin1String("T600") && line < QLatin1String("T700"))) {
        Query2->Close();
        Query2->OpenWith(samples_sql::sql("noticeKey"), {notice, line});
        // If the notice is not found the key stays empty and adds no words to the command line.
        if (!Query2->IsEmpty())
            key = Query2->FieldByName(QStringLiteral("tplant"))->AsString() + QLatin1Char(' ')
                + Query2->FieldByName(QStringLiteral("seq"))->AsString();
        Query2->Close();
    }
    skStart("take_program", "sample-take program",
            SampleTakeArguments(line, key, notice, text("j_no"), text("j2_job"), text("rwo"), text("acol"), text("psiz")));
}

void Tfrmsample_kesto::BitBtn4Click()
{
    ClientDataSet* q = rows();
    if (!q || !q->Active() || q->IsEmpty())
        return;
    // Unlike save, which falls back to today, the report needs a date in the box.
    if (ui->DateEdit1->isEmpty()) {
        ShowMessage(QStringLiteral("No sample Quantity!"));
        return;
    }
    Query2->Close();
    Query2->OpenWith(samples_sql::sql("linePlant"), {q->FieldByName(QStringLiteral("pline"))->AsString()});
    // An unknown line gives an empty plant, which is still passed as the first of five words so
    // that the others keep their places.
    const QString plant = Query2->IsEmpty() ? QString() : Query2->Fields(0)->AsString();
    Query2->Close();
    skStart("report_program", "sample-take report program",
            {plant, ui->ComboBox1->currentText(), q->FieldByName(QStringLiteral("j_no"))->AsString(),
             q->FieldByName(QStringLiteral("j2_job"))->AsString(), ui->DateEdit1->Date().toString(QStringLiteral("yyyy-MM-dd"))});
}

void Tfrmsample_kesto::FormCloseQuery(bool& canClose)
{
    // Refuses without asking the base class. A failed save sets the mark again, so the form stays
    // open until the save works.
    if (mark() == kSkEdit) {
        ShowMessage(QStringLiteral("Please save data!"));
        canClose = false;
        return;
    }
    TForm::FormCloseQuery(canClose);
}
