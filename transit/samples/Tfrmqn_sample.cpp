/*
 * Shows the deduction rows of a QN in a grid built from one column table, which gives each column
 * its title, right, visibility and button. Rights are applied when the form is shown. Sample
 * buttons open the entry form and reason buttons a memo, and both work on this form's Query1, so
 * their edits land in the same current row. Whichever form posts, the row is written in
 * Query1AfterPost, and the result stays in lastSave_ for the caller of Post.
 */
#include "transit/samples/Tfrmqn_sample.h"
#include "ui_Tfrmqn_sample.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/samples/Tfrmqn_sample_reason.h"
#include "transit/samples/Tfrmrwosampleqty.h"
#include "transit/samples/Tfrmsample_kesto.h"
#include "transit/samples/samplerules.h"
#include "transit/samples/samplewrite.h"

FormVar<Tfrmqn_sample> frmqn_sample;

namespace {

// What a column's button opens.
enum class qsButton { None, Sample, Reason };

struct qsCol {
    const char* field;
    const char* title;
    const char* right;   // nullptr: never editable; "": always
    bool shown;
    qsButton button;
    const char* target;   // the sample stage or the reason column
};

// Rows stand in grid order. The right belongs to the column and not to the stage: sewn samples
// need rs3, while sewn defects need rs2.
const qsCol kQsCols[] = {
    {"psiz", "Size", nullptr, true, qsButton::None, nullptr},
    {"pqty", "QN Qty", nullptr, true, qsButton::None, nullptr},
    {"tqty", "Picked Qty", nullptr, true, qsButton::None, nullptr},
    {"t1_sp", "Cutting more Sample Qty", "rs1", true, qsButton::Sample, "T1"},
    {"t1_wr", "T1|Defect Qty", "rs1", true, qsButton::None, nullptr},
    {"t1_ls", "T1|Lost Qty", "rs1", true, qsButton::None, nullptr},
    {"t1user", "T1|User", nullptr, true, qsButton::None, nullptr},
    {"s_sp", "Sewn|Sample Qty", "rs3", true, qsButton::Sample, "S"},
    {"tst_sp", "Sewn|Washing Sample Qty", "rs3", false, qsButton::Sample, "TST"},
    {"s_wr", "Sewn|Defect Qty", "rs2", true, qsButton::Reason, "s_wrreason"},
    {"s_ls", "Sewn|Lost Qty", "rs2", true, qsButton::Reason, "s_lsreason"},
    {"s2w", "Sewn|To Where?", "rs2", false, qsButton::None, nullptr},
    {"suser", "Sewn|User", nullptr, true, qsButton::None, nullptr},
    {"aq_sp", "AQL|Sample Qty", "rs3", true, qsButton::Sample, "AQ"},
    {"atst_sp", "AQL|Washing Sample Qty", "rs3", false, qsButton::Sample, "ATST"},
    {"aq_wr", "AQL|Defect Qty", "rs3", true, qsButton::Reason, "aq_wrreason"},
    {"aq_ls", "AQL|Lost Qty", "rs3", true, qsButton::Reason, "aq_lsreason"},
    {"aquser", "AQL|User", nullptr, true, qsButton::None, nullptr},
    {"t2_sp", "i/cPack|Sample Qty", "rs3", true, qsButton::Sample, "T2"},
    {"t2_wr", "i/cPack|Defect Qty", "rs4", true, qsButton::Reason, "t2_wrreason"},
    {"t2_ls", "i/cPack|Lost Qty", "rs4", true, qsButton::Reason, "t2_lsreason"},
    {"t2user", "i/cPack|User", nullptr, true, qsButton::None, nullptr},
    {"t3_sp", "T3|Sample Qty", "rs3", true, qsButton::Sample, "T3"},
    {"t3_wr", "T3|Defect Qty", "rs5", true, qsButton::Reason, "t3_wrreason"},
    {"t3_ls", "T3|Lost Qty", "rs5", true, qsButton::Reason, "t3_lsreason"},
    {"t3user", "T3|User", nullptr, true, qsButton::None, nullptr},
    {"ppsp", "PP Sample Qty", "", false, qsButton::None, nullptr},
};

// The right a sample column's button needs (none for the sewn washing samples).
const char* qsSampleRight(const QString& stage)
{
    if (stage == QLatin1String("T1"))
        return "rs1";
    if (stage == QLatin1String("TST"))
        return nullptr;
    // Reached by S, AQ, ATST, T2 and T3, whose sample columns carry the same rs3 in kQsCols.
    return "rs3";
}

struct qsReasonCaption {
    const char* field;
    const char* caption;
};
// The field names must match the reason targets in kQsCols; a target without a row here would open
// its notepad with an empty caption.
const qsReasonCaption kQsReasons[] = {
    {"s_wrreason", "Notepad for Defect at Sewn"},      {"s_lsreason", "Notepad for Lost at Sewn"},
    {"aq_wrreason", "Notepad for Defect at AQL"},      {"aq_lsreason", "Notepad for Lost at AQL"},
    {"t2_wrreason", "Notepad for Defect at i/cPack"},  {"t2_lsreason", "Notepad for Lost at i/cPack"},
    {"t3_wrreason", "Notepad for Defect at T3"},       {"t3_lsreason", "Notepad for Lost at T3"},
};

const QColor kQsNeverEdited(251, 252, 205);

} // namespace

Tfrmqn_sample::Tfrmqn_sample(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmqn_sample)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QStringLiteral("did"));
    // Both handlers are set in the constructor, before the ledger loads the rows, so the first
    // open already runs Query1AfterOpen.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    buildGrid();
    FormKit::wire(this, {{"BitBtn1", &Tfrmqn_sample::BitBtn1Click}, {"BitBtn2", &Tfrmqn_sample::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmqn_sample::~Tfrmqn_sample() { delete ui; }

void Tfrmqn_sample::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setAlwaysShowEditor(true);
    g->beginUpdate();
    for (const qsCol& c : kQsCols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        col.setVisible(c.shown);
        // A column without a right is locked and coloured here for good. One with an empty right
        // stays editable, and one with a named right is settled later by applyRights.
        if (!c.right) {
            col.setReadOnly(true);
            col.setColor(kQsNeverEdited);
        }
        if (c.button == qsButton::None)
            continue;
        col.setEditButton(true);
        // The handler runs long after this loop has ended, so the stage or reason name is copied
        // into it; a reference to this local would dangle.
        const QString target = QString::fromLatin1(c.target);
        const qsButton kind = c.button;
        col.OnEditButtonClick = [this, target, kind](GridColumn&, bool& handled) {
            handled = true;
            if (kind == qsButton::Sample)
                sampleButton(target);
            else
                reasonButton(target);
        };
    }
    g->endUpdate();
}

void Tfrmqn_sample::FormShow() { applyRights(); }

void Tfrmqn_sample::applyRights()
{
    // Each of the five rights is asked once and then serves all its columns, eighteen in total,
    // instead of one query per column.
    QHash<QString, bool> held;
    for (const char* r : {"rs1", "rs2", "rs3", "rs4", "rs5"})
        held.insert(QString::fromLatin1(r), HasRight(QString::fromLatin1(r), *Query2));
    DataGrid* g = ui->DBGridEh1;
    for (const qsCol& c : kQsCols) {
        if (!c.right || !*c.right)
            continue;
        // A right that is not in the hash reads as false and leaves its column read-only. A new
        // right name in kQsCols must therefore be added to the list above as well.
        g->column(QString::fromLatin1(c.field)).setReadOnly(!held.value(QString::fromLatin1(c.right)));
    }
}

void Tfrmqn_sample::Query1AfterOpen()
{
    // The rules get a function instead of a fixed id, so the user is read from the session at the
    // moment a stamp is made.
    SampleRules::attach(*Query1, [] { return CurrentSession().userId; });
}

void Tfrmqn_sample::Query1AfterPost()
{
    // Updates the existing row only, with the row's upd_no passed as the version it was read at.
    // The outcome is stored because the caller of Post cannot see it otherwise:
    // Tfrmsample_kesto::save reads lastSave straight after its Post.
    RowSave save(LwoSampleWrite());
    save.data = Query1;
    save.changedText = LwoSampleChangedText();
    const QVariantMap row = RowOf(*Query1);
    lastSave_ = save.save(row, SaveMode::UpdateOnly, row.value(QStringLiteral("upd_no")));
}

void Tfrmqn_sample::BitBtn1Click()
{
    // Post is called only while a row is being edited or inserted, so a click with nothing pending
    // does nothing. The post triggers the write-back in Query1AfterPost. The reason notepad's Save
    // also comes through here.
    if (Query1->Active() && (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert))
        Query1->Post();
}

void Tfrmqn_sample::sampleButton(const QString& stage)
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // A null right, as TST has, ends the test before HasRight is asked, and the form opens.
    if (const char* right = qsSampleRight(stage); right && !HasRight(QString::fromLatin1(right), *Query2))
        return;
    struct Titles {
        const char* stage;
        const char* total;
        const char* entry;
    };
    // The stage codes here must also be known to the entry form, which derives its column names
    // from them. A code missing from this list opens nothing.
    static const Titles titles[] = {
        {"T1", "Cutting more Sample|Total", "Cutting more Sample|Qty"},
        {"S", "Sewn - Sample Qty|Total", "Sewn - Sample Qty|Sample Qty"},
        {"TST", "Sewn - Washing Sample Qty|Total", "Sewn - Washing Sample Qty|Sample Qty"},
        {"AQ", "AQL - Sample Qty|Total", "AQL - Sample Qty|Sample Qty"},
        {"ATST", "AQL - Washing Sample Qty|Total", "AQL - Washing Sample Qty|Sample Qty"},
        {"T2", "i/cPack - Sample Qty|Total", "i/cPack - Sample Qty|Sample Qty"},
        {"T3", "T3 - Sample Qty|Total", "T3 - Sample Qty|Sample Qty"},
    };
    for (const Titles& t : titles) {
        if (stage != QLatin1String(t.stage))
            continue;
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Maximized;
        // The lambda holds references to locals of this call, so it has to run before OpenForm
        // returns.
        OpenForm(frmsample_kesto, o, [&](Tfrmsample_kesto& d) {
            d.start(*this, stage, QString::fromLatin1(t.total), QString::fromLatin1(t.entry));
        });
    }
}

void Tfrmqn_sample::reasonButton(const QString& reasonField)
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // The caption is looked up by field name, e.g. aq_lsreason gives "Notepad for Lost at AQL".
    QString caption;
    for (const qsReasonCaption& r : kQsReasons)
        if (reasonField == QLatin1String(r.field))
            caption = QString::fromLatin1(r.caption);
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // The memo gets this form's own DataSource1, so what is typed there belongs to the grid's
    // current row and is posted with it.
    OpenForm(frmqn_sample_reason, o,
             [&](Tfrmqn_sample_reason& m) { m.attach(DataSource1, reasonField, caption); });
}

void Tfrmqn_sample::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    auto text = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsString(); };
    // Read from the current size line, but the size itself is not passed on, so the check covers
    // the whole RWO in that colour and not just this size.
    const QString jno = text("j_no"), job = text("j2_job"), acol = text("acol"), rwo = text("rwo");
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmrwosampleqty, o, [&](Tfrmrwosampleqty& c) { c.runByRwo(jno, job, acol, rwo); });
}
