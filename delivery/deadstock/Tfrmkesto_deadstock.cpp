/*
 * Shows the write-off rows of one notice in a grid and lets six levels approve them. OpenDeadStock
 * refreshes the amounts, loads the rows and enables the approval buttons by right. Saving posts
 * the current row, and the dataset's after-post event then writes it to the database. Approvals go
 * round the grid's dataset: approve runs its own statements against the write-off table for the
 * whole notice. Two constant tables drive the layout, one for the columns and one for the levels.
 */
#include "delivery/deadstock/Tfrmkesto_deadstock.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/dashboard/dashboard_sql.h"
#include "delivery/deadstock/deadstock_sql.h"
#include "delivery/kestowrites.h"
#include "delivery/writeoff/Tfrmkesto_defectnotepad.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmkesto_deadstock> frmkesto_deadstock;

namespace {

// One grid column: its field, its title, and whether it starts visible, takes input and has a
// footer sum. A null format leaves the display as it is.
struct DsCol {
    const char* field;
    const char* title;
    bool shown;
    bool editable;
    bool sum;
    const char* format;
};
// The order here is the grid's column order. Garment Defect is the only column both shown and
// editable; the other editable ones start hidden.
const DsCol kDsCols[] = {
    {"j_no", "Project", true, false, false, nullptr},
    {"j2_job", "WO #", true, false, false, nullptr},
    {"rwo", "RWO #", true, false, false, nullptr},
    {"acol", "Color Code", true, false, false, nullptr},
    {"psiz", "Size", true, false, false, nullptr},
    {"diff", "Diff (Kesto Vs Ex-fty)", false, false, true, nullptr},
    {"spqty", "Sample Qty", false, true, true, nullptr},
    {"writeoff", "Defect", true, false, true, nullptr},
    {"lstqty", "Lost", false, true, true, nullptr},
    {"hqty", "Hold|Qty", false, true, true, nullptr},
    {"h_kesto", "Hold|Swing to Kesto", false, true, false, nullptr},
    {"swing", "Swing|Qty", false, true, true, nullptr},
    {"swing_kesto", "Swing|Swing to Kesto", false, true, false, nullptr},
    {"gmt_defect", "Garment Defect", true, true, true, nullptr},
    {"upx", "FOB Price (HKD)", true, false, false, "0.000"},
    {"amt", "Lost Amount (HKD)", true, false, true, "0.00"},
};

// Ties an approval button to the column it stamps and the message for a level already taken.
struct DsLevel {
    const char* button;
    const char* caption;
    const char* column;
    const char* already;
};
// The position is the level given to approve, and OpenDeadStock relies on it too: level 3 is
// BitBtn5, column hkoacfm and right ds_zide. Reordering means changing both lists together.
const DsLevel kDsLevels[] = {
    {"BitBtn2", "Apply by PMC", "pmccfm", "Already applied by PMC!"},
    {"BitBtn3", "Confirm by QA", "qacfm", "Already confirmed by QA!"},
    {"BitBtn4", "Confirm by Fty GM", "fgmcfm", "Already confirmed by Fty GM!"},
    {"BitBtn5", "Confirm by HK MM", "hkoacfm", "Already confirmed by ZIDE!"},
    {"BitBtn6", "Confirm by HK GM", "hkgmcfm", "Already confirmed by HK GM!"},
    {"BitBtn7", "Approve by CEO", "ceocfm", "Already approved by CEO!"},
};

const QColor kDsShade(251, 252, 205);
} // namespace

Tfrmkesto_deadstock::Tfrmkesto_deadstock(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Kesto - Dead Stock Conducting"));
    resize(1000, 600);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The last field, did, puts rows with the same first four fields in a fixed order.
    Query1->setIndexFieldNames(QStringLiteral("j_no;j2_job;rwo;acol;did"));
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    auto* v = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    // The heading reads the selection form's current notice, not Query1. Without a selection form
    // the three texts have no source.
    DataSource* notice = frmselkesto ? frmselkesto->DataSource1 : nullptr;
    auto text = [this, head, notice](const char* caption, const char* name, const char* field) {
        head->addWidget(new QLabel(QString::fromLatin1(caption), this));
        auto* t = new DBText(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setDataField(QString::fromLatin1(field));
        t->setDataSource(notice);
        head->addWidget(t);
    };
    text("Kesto ", "DBText1", "KESTO");
    text("Ex-fty Date", "DBText2", "EXFTY");
    text("Factory ", "DBText3", "TPLANT");
    head->addStretch();
    v->addLayout(head);

    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setShowFooter(true);
    DBGridEh1->beginUpdate();
    for (const DsCol& c : kDsCols) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        col.setVisible(c.shown);
        // Shading marks the columns that take no input.
        if (!c.editable) {
            col.setReadOnly(true);
            col.setColor(kDsShade);
        }
        if (c.format)
            col.setDisplayFormat(QString::fromLatin1(c.format));
        if (c.sum)
            col.setFooterType(FooterType::Sum);
    }
    // The column's display format is set apart from its footer's, so the sum needs the two
    // decimals given again.
    DBGridEh1->column(QStringLiteral("amt")).setFooterFormat(QStringLiteral("0.00"));
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);

    auto* bottom = new QHBoxLayout;
    auto button = [this, bottom](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        bottom->addWidget(b);
        return b;
    };
    button("BitBtn1", "Save");
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = button(kDsLevels[i].button, kDsLevels[i].caption);
        // Stays disabled until OpenDeadStock has checked the user's right, so a form created any
        // other way offers no approval.
        b->setEnabled(false);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        FormKit::connectClicked(b, this, [this, i] { approve(i); });
    }
    button("BitBtn8", "Defect Notepad");
    button("BitBtn9", "Exit");
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmkesto_deadstock::BitBtn1Click}, {"BitBtn8", &Tfrmkesto_deadstock::BitBtn8Click}});
    FormKit::wireClose(this, "BitBtn9");
}

void Tfrmkesto_deadstock::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmkesto_deadstock::BitBtn1Click() { FormKit::postRow(*Query1); }

// An emptied garment defect is written as 0.
void Tfrmkesto_deadstock::Query1AfterPost()
{
    RowSave save(GmtDefectWrite());
    save.data = Query1;
    // The rows already exist in the table, so a post here may change one but not add one.
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

// One level's approval: the user id goes into every row of the notice in one
// update that only passes while the level is empty, so of two approvers at
// once only one is stamped; the other is told the level is taken.
void Tfrmkesto_deadstock::approve(int level)
{
    // Nothing is stamped without an open list whose current row has a project.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("j_no"))->AsString().isEmpty())
        return;
    const DsLevel& l = kDsLevels[level];
    const QString column = QString::fromLatin1(l.column);
    // Query1 is loaded for a single notice, so whichever row is current gives the right seq.
    const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    const QString user = CurrentSession().userId;
    ClientDataSet q;
    // A column name cannot be a bound parameter, so it is put into the text; it comes from the
    // constant level table, not from input. This first look answers the usual case without trying
    // the update.
    q.OpenWith(deadstock_sql::sql("stamped").arg(column), {seq});
    if (!q.IsEmpty()) {
        ShowMessage(QString::fromLatin1(l.already));
        return;
    }
    QString error;
    // Values are bound by position: this text takes the user first and the notice second, while
    // stampedBy below takes them the other way round.
    if (!ExecuteOwnUnit(deadstock_sql::sql("stamp").arg(column), {user, seq}, &error)) {
        // A conflict means someone else stamped between the look above and this update, so it is
        // told as a taken level; other errors are raised.
        if (IsUpdateConflict(error)) {
            ShowMessage(QString::fromLatin1(l.already));
            return;
        }
        throw DataError(error);
    }
    // The update fills only empty rows. If another user's id stands in some rows of the notice,
    // this finds it and the user is told, though the update itself passed.
    q.OpenWith(deadstock_sql::sql("stampedBy").arg(column), {seq, user});
    if (!q.IsEmpty())
        ShowMessage(QString::fromLatin1(l.already));
}

void Tfrmkesto_deadstock::BitBtn8Click()
{
    if (frmselkesto)
        OpenDefectNotepad(frmselkesto->DataSource1, true);
}

Tfrmkesto_deadstock* OpenDeadStock(int seq)
{
    const QString id = QStringLiteral("Tfrmkesto_deadstock");
    // Checked before the amounts are touched, so a form that is not built changes nothing in the
    // database.
    if (!FormRegistry::built(id, QStringLiteral("Dead Stock"))) return nullptr;
    ClientDataSet amounts;
    // Must run before the rows are read below, or the grid would show the old amounts.
    amounts.ExecuteWith(dashboard_sql::sql("deadStockAmt"), {seq});
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmkesto_deadstock>(id, o, [&](Tfrmkesto_deadstock& f) {
        f.Query1->OpenWith(dashboard_sql::sql("deadStockRows"), {seq});
        f.Query2->OpenWith(dashboard_sql::sql("deadStockUser"), {CurrentSession().userId});
        static const char* const rights[] = {"ds_pmc", "ds_qa", "ds_fgm", "ds_zide", "ds_hkgm", "ds_ceo"};
        // Button numbers start at 2 for level 0, since BitBtn1 is Save: i = 5 gives BitBtn7 and
        // ds_ceo.
        for (int i = 0; i < 6; ++i)
            if (auto* b = f.findChild<QWidget*>(QStringLiteral("BitBtn%1").arg(i + 2))) b->setEnabled(HasRight(QLatin1String(rights[i])));
    });
}
