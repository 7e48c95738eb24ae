/*
 * Builds a window that lists one QN's sample rows in a grid and sends posted edits back to
 * tblshedule_sample. OpenSampleBreakdown composes the header text and calls load, which keeps the
 * QN, picks the query and shows the columns of the mode. Save posts the current row of Query1; its
 * AfterPost hook then calls writeRow, which updates the matching server row through
 * sampleRowWrite. The grid columns are addressed by their position in kColumns, so that table and
 * the column numbers in the constructor and load must change together.
 */
#include "board/cellbuttons/Tfrmsampleqty.h"

#include "board/cellbuttons/cellbuttons_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmsampleqty> frmsampleqty;

namespace sampleqty_cpp {
// Grid columns in order: field, title, editable. desc_en and dept are not
// written back, so they are not editable either.
const struct {
    // s_addt appears twice, at positions 9 and 14, because each layout shows it under its own
    // heading; load leaves just one of the two visible.
    const char* field;
    const char* title;
    // Inverted into the column's read-only flag. The key fields of sampleRowWrite stay false here,
    // since an edited key would no longer find its server row.
    bool editable;
} kColumns[] = {
    {"s_type", "Bulk\nSample\nType", false},
    {"desc_en", "Description", false},
    {"s_fun", "Purpose", false},
    {"s_ws", "Which Ws make it", false},
    {"s_fty", "Where make it", true},
    {"s_spc", "Smpl Ord Need?", true},
    {"psiz", "Size", false},
    {"s_qty", "Qty", false},
    {"s_ddt", "Despatch dd|Def.", false},
    {"s_addt", "Despatch dd|Act.", true},
    {"s_adt", "Approved dd", true},
    {"s_order", "s_order", false},
    {"c_order", "c_order", false},
    {"dept", "Keep on Where?|Dept", false},
    {"s_addt", "Keep on Where?|Date", true},
};
} // namespace sampleqty_cpp

const WriteDescription& sampleRowWrite()
{
    // Built once, on the first call, and shared by later saves, so it must hold nothing that
    // belongs to one QN.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblshedule_sample"));
        // These seven columns together identify a sample row. The grid query has to supply the
        // last five; writeRow fills in pline and seq itself.
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("s_type"), WriteType::Text)
            .key(QStringLiteral("s_ws"), WriteType::Text)
            .key(QStringLiteral("psiz"), WriteType::Text)
            .key(QStringLiteral("c_order"), WriteType::Integer)
            .key(QStringLiteral("s_order"), WriteType::Integer);
        w.text(QStringLiteral("s_fty")).updateOnly();
        w.text(QStringLiteral("s_spc"), QStringLiteral("N")).updateOnly();
        w.date(QStringLiteral("s_addt")).updateOnly();
        w.date(QStringLiteral("s_adt")).updateOnly();
        return w;
    }();
    return d;
}

Tfrmsampleqty::Tfrmsampleqty(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    setObjectName(QStringLiteral("frmsampleqty"));
    setCaption(QStringLiteral("Bulk Sample Breakdown"));
    resize(900, 420);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* lay = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lay->addWidget(Label1);
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->hide();
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    lay->addWidget(DBGridEh1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The object names matter: the wiring at the end of the constructor finds the buttons by them,
    // so they must be named before that.
    for (const auto& [name, caption] : {std::pair{"BitBtn1", "Save"}, std::pair{"BitBtn2", "Exit"}}) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
    }
    lay->addLayout(buttons);
    for (const auto& c : sampleqty_cpp::kColumns) {
        GridColumn& gc = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
        gc.setReadOnly(!c.editable);
    }
    // Positions count from 0 in kColumns: 10 is s_adt, 11 is s_order and 12 is c_order. The two
    // order numbers still have to be in the data, as they are part of the update key.
    for (int i : {10, 11, 12}) DBGridEh1->column(i).setVisible(false);
    // Position 7 is s_qty, so the footer totals the quantities.
    DBGridEh1->column(7).setFooterType(FooterType::Sum);
    DBGridEh1->setShowFooter(true);
    DBGridEh1->setDataSource(DataSource1);
    // Hooked to the dataset and not to the Save button, so the server write follows a post of
    // Query1 however it was started.
    Query1->AfterPost = [this](ClientDataSet&) { writeRow(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmsampleqty::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// The window is opened without an owner, so closing it has to free it.
void Tfrmsampleqty::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmsampleqty::load(const QString& line, int seq, const QString& mode)
{
    line_ = line;
    seq_ = seq;
    Label6->setText(mode);
    // Any mode other than exactly "PP" gets the sewing query and layout.
    const bool pp = mode == QLatin1String("PP");
    // PP shows 8 and 9, the despatch dates; otherwise 13 and 14 show, the department and date
    // kept. For "SEW", pp is false, so 8 and 9 are hidden and 13 and 14 appear.
    DBGridEh1->column(8).setVisible(pp);
    DBGridEh1->column(9).setVisible(pp);
    DBGridEh1->column(13).setVisible(!pp);
    DBGridEh1->column(14).setVisible(!pp);
    Query1->OpenWith(pp ? cellbuttons_sql::sql("samplesPP") : cellbuttons_sql::sql("samplesSEW"), {line, seq});
    Query1->setIndexFieldNames(QStringLiteral("s_ddt;s_type;s_ws;c_order;s_order"));
    Query1->CanModify = true;
}

void Tfrmsampleqty::BitBtn1Click() { FormKit::postRow(*Query1); }

// The four columns of the posted row, on the row of the QN the window shows.
void Tfrmsampleqty::writeRow()
{
    QVariantMap row = RowOf(*Query1);
    // The QN comes from the window's own fields, which override whatever the row holds, so an
    // update stays within the QN that was loaded.
    row.insert(QStringLiteral("pline"), line_);
    row.insert(QStringLiteral("seq"), seq_);
    ClientDataSet q;
    RowSave save(sampleRowWrite());
    // The save runs on q, which is why q.RowsAffected() can be read afterwards: an update that ran
    // but matched no row gives 0 and is reported to the user.
    save.exec = &q;
    if (save.save(row, SaveMode::UpdateOnly) == SaveOutcome::Updated && q.RowsAffected() == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

void OpenSampleBreakdown(const QString& line, int seq, const QString& mode, DataSource* header)
{
    QString qn;
    // Without an open header dataset qn stays empty and the label is blank; the rows load all the
    // same, since they depend on line and seq alone.
    if (header && header->DataSet() && header->DataSet()->Active()) {
        ClientDataSet& h = *header->DataSet();
        auto t = [&h](const char* f) { return h.FieldByName(QString::fromLatin1(f))->AsString(); };
        // All seven values go into one arg call, which replaces the markers in a single pass; with
        // chained calls a value containing "%2" would itself be filled in.
        qn = QStringLiteral("AL# %1   Proj# %2   QN# %3 %4 %5 %6   Color %7")
                 .arg(t("pline"), t("j_no"), t("j2_job"), t("cwo"), t("rwo"), t("fccs"), t("acol"));
    }
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmsampleqty, o, [&](Tfrmsampleqty& f) {
        f.Label1->setText(qn);
        f.load(line, seq, mode);
    });
}
