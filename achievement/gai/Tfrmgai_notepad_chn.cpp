/*
 * Loads, edits and saves the remarks of one line day. Showing the form, or a dayOpened change
 * while it is visible, runs load(), which fixes day_ and fills the ledger figures, the checklist
 * controls and the cause grid from queries keyed by it. The controls are created from
 * ChecklistColumns(), and the same list drives reading and writing them. Posting a cause row only
 * notes its rseq in pending_. Save writes checklist, causes, ledger row and remarks text in that
 * order inside one unit, then refreshes the caller's row or, on failure, reloads.
 */
#include "achievement/gai/Tfrmgai_notepad_chn.h"
#include "ui_Tfrmgai_notepad_chn.h"
#include "platform/ui/commandstrip.h"

#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/remarks_sql.h"
#include "achievement/gai/remarkstext.h"
#include "achievement/gai/weeklywrites.h"
#include "achievement/ledger/ledgerrow.h"
#include "achievement/sheet/Tfrmzktd.h"
#include "platform/data/dbunit.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/dberror.h"
#include "platform/data/rowsave.h"
#include "platform/data/fbwork.h"
#include "platform/data/sqlquote.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

FormVar<Tfrmgai_notepad_chn> frmgai_notepad_chn;

namespace {

const QString kCantSave = QStringLiteral("Can not save!");

// Checklist columns whose controls are hidden (the others lie under the grid).
bool hiddenColumn(const QString& c)
{
    // The test on "a" also matches the at.. columns, so those edits and the at02 list are hidden
    // together with the a.. check boxes.
    return c.startsWith(QLatin1String("a")) || c == QLatin1String("c01") || c == QLatin1String("c02");
}

// The control's object name: check boxes chka01.., number edits Edtat01.. (at02 a list), the rest as the column.
QString controlName(const ChecklistColumn& c)
{
    const QString n = QString::fromLatin1(c.name);
    if (c.kind == ChecklistColumn::Flag && n.startsWith(QLatin1Char('a'))) return QStringLiteral("chk") + n;
    if (c.kind == ChecklistColumn::Number && n.startsWith(QLatin1String("at")) && n != QLatin1String("at02"))
        return QStringLiteral("Edt") + n;
    return n;
}

// "0.00;-0.00;''": 0 shows empty.
QString numberText(double v) { return v == 0 ? QString() : QString::number(v, 'f', 2); }

// A typed number to the nearest hundredth; empty or not a number gives 0.
double typedNumber(const QString& text)
{
    // The C locale makes the point the decimal sign whatever the user's settings. For example "
    // 1.236 " is trimmed, scaled to 123.6, rounded to 124 and returned as 1.24.
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::round(v * 100.0) / 100.0 : 0.0;
}

// The remarks text's class order (the rule order differs).
const char* const kTextOrder[] = {"a01", "a02", "b01", "b02", "b04", "b03"};

// A column that is not in the checklist gives an empty caption.
QString captionOf(const QString& column)
{
    for (const ChecklistColumn& c : ChecklistColumns())
        if (column == QLatin1String(c.name)) return QString::fromUtf8(c.caption);
    return {};
}

// Turns a group code into a whole number whose parity picks the row shading: "1.2" gives 12
// (shaded), "1.1" gives 11 (plain) and "3" gives 3 (plain). Rounding absorbs the binary error of
// the multiplication. A code without a point that is not a number gives 0 and so counts as even.
int groupNumber(const QString& code)
{
    if (code.contains(QLatin1Char('.'))) return int(std::lround(QLocale::c().toDouble(code) * 10.0));
    return code.toInt();
}

} // namespace

Tfrmgai_notepad_chn::Tfrmgai_notepad_chn(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    ui = new Ui::Tfrmgai_notepad_chn;
    ui->setupUi(this);
    // Small screens: the heading, figure and status rows wrap.
    for (QBoxLayout* row : {static_cast<QBoxLayout*>(ui->Panel1), static_cast<QBoxLayout*>(ui->Panel2), static_cast<QBoxLayout*>(ui->Panel3)})
        FormKit::commandStrip(row);
    setObjectName(QStringLiteral("frmgai_notepad_chn"));
    Label41 = ui->Label41;
    lbl850 = ui->lbl850;
    chk1 = ui->chk1;
    chk2 = ui->chk2;
    Edit1 = ui->Edit1;
    edtGai = ui->edtGai;
    edtCuLoss = ui->edtCuLoss;
    edtRsxc = ui->edtRsxc;
    edtMachine = ui->edtMachine;
    BitBtn1 = ui->BitBtn1;
    BitBtn3 = ui->BitBtn3;
    DBGridEh1 = ui->DBGridEh1;
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    read_ = FormKit::dataSet(this, "remarksRead");
    work_ = FormKit::dataSet(this, "remarksWork");
    // The ledger row helper works on Query3. save() posts Query3 and then asks this object for the
    // outcome, so the two belong together.
    ledger_ = new LedgerRow(Query3, LedgerRow::Form::Gai, this);
    Query2->setIndexFieldNames(QStringLiteral("yy_seq;rseq"));
    // a posted cause row waits for Save, which writes it with the ledger row
    Query2->AfterPost = [this](ClientDataSet& q) { pending_.insert(q.FieldByName(QStringLiteral("rseq"))->AsInteger()); };

    // This must run before the class boxes are connected: classBox() searches by object name, and
    // check boxes made by buildCarried() cannot be found until they exist.
    buildCarried();
    buildGrid();
    // The signal is clicked, not toggled, so it comes from the user only. When classRule() clears
    // a box with setChecked() the rule is not entered again.
    for (const ClassBox& b : ClassBoxes())
        connect(classBox(QString::fromLatin1(b.box)), &QCheckBox::clicked, this, [this] { classRule(); });
    // Ticking one of these two boxes clears the other, while unticking leaves the other alone, so
    // both may be off.
    connect(chk1, &QCheckBox::clicked, this, [this](bool on) { if (on) chk2->setChecked(false); });
    connect(chk2, &QCheckBox::clicked, this, [this](bool on) { if (on) chk1->setChecked(false); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmgai_notepad_chn::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmgai_notepad_chn::~Tfrmgai_notepad_chn() { delete ui; }

// Fills controls_ with one control for each checklist column. The b01 to b04 boxes already stand
// on the designed form and are only looked up; the rest are created here by column kind.
// loadChecklist() and checklistRow() find them again through this map, so a column left out of it
// would be neither shown nor read back.
void Tfrmgai_notepad_chn::buildCarried()
{
    auto* grid = ui->gl_carried;
    int i = 0;
    for (const ChecklistColumn& c : ChecklistColumns()) {
        const QString col = QString::fromLatin1(c.name);
        QWidget* w = nullptr;
        if (col == QLatin1String("b01") || col == QLatin1String("b02") || col == QLatin1String("b03") ||
            col == QLatin1String("b04")) {
            controls_.insert(col, findChild<QCheckBox*>(QStringLiteral("chk") + col));
            continue;
        }
        switch (c.kind) {
        case ChecklistColumn::Flag: w = new QCheckBox(QString::fromUtf8(c.caption), ui->pnlCarried); break;
        case ChecklistColumn::Number:
            if (col == QLatin1String("at02")) {
                auto* box = new QComboBox(ui->pnlCarried);
                box->setEditable(true);
                box->addItems({QStringLiteral("0.25"), QStringLiteral("0.50"), QStringLiteral("0.75"), QStringLiteral("1.00")});
                w = box;
            } else {
                w = new QLineEdit(ui->pnlCarried);
            }
            break;
        case ChecklistColumn::Note: w = new QPlainTextEdit(ui->pnlCarried); break;
        }
        w->setObjectName(controlName(c));
        // A hidden control still gets the loaded value and is read again on Save, so its column is
        // written back instead of being lost.
        if (hiddenColumn(col)) w->setVisible(false);
        // Eight controls to a row. The counter skips the designed b boxes but counts hidden
        // controls: the eleventh one created has i = 10 and lands in row 1, column 2.
        grid->addWidget(w, i / 8, i % 8);
        ++i;
        controls_.insert(col, w);
    }
}

void Tfrmgai_notepad_chn::buildGrid()
{
    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource2);
    g->setExistingRowsOnly();
    g->setRowHeight(30);
    // Of the visible columns only this tick and the follow-up text further down are left editable;
    // the group and category columns are read-only.
    g->addColumn(QStringLiteral("chk"), QString(), 30).setCheckBox(true);
    const QString group = QString::fromUtf8("Cause Group/成因組別|");
    const QString cat = QString::fromUtf8("Cause Category/成因類別|");
    g->addColumn(QStringLiteral("fl_zb"), group + QString::fromUtf8("Cde/代號"), 50).setReadOnly(true);
    g->addColumn(QStringLiteral("fl"), group + QStringLiteral("CN"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("fl_e"), group + QStringLiteral("EN"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("yy_zb"), cat + QString::fromUtf8("Cde/代號"), 50).setReadOnly(true);
    g->addColumn(QStringLiteral("yy_desc"), cat + QStringLiteral("CN"), 200).setReadOnly(true);
    g->addColumn(QStringLiteral("yy_desc_e"), cat + QStringLiteral("EN"), 200).setReadOnly(true);
    GridColumn& oth = g->addColumn(QStringLiteral("oth"), QString::fromUtf8("Solution Follow-up\n解決方法跟進"), 260);
    oth.wordWrap = true;
    const QString scope = QString::fromUtf8("上線人數和時間的影響范圍|");
    const struct {
        const char* field;
        const char* title;
        const char* format;
    } hidden[] = {{"opt", "工序數目", ""},   {"rs", "人數", "#0"},       {"rsbl", "人數比率", "0.00"},
                  {"js", "節數", "0.0"},     {"jsbl", "節數比率", "0.00"}, {"wip1", "進行中", ""},
                  {"cmp1", "完成", ""}};
    for (const auto& h : hidden) {
        // The comparison goes through QByteArray because comparing the char pointers themselves
        // would compare addresses, not text. The fields wip1 and cmp1 stand outside the shared
        // scope heading.
        const bool scoped = QByteArray(h.field) != "wip1" && QByteArray(h.field) != "cmp1";
        GridColumn& c = g->addColumn(QString::fromLatin1(h.field),
                                     (scoped ? scope : QString()) + QString::fromUtf8(h.title), 60);
        if (*h.format) c.setDisplayFormat(QString::fromLatin1(h.format));
        c.setVisible(false);
    }
    g->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& row, CellParams& p) {
        if (groupNumber(row.AsString(QStringLiteral("fl_zb"))) % 2 == 0) p.background = QColor(238, 238, 217);
    };
}

// The scheme is read from the label at each call, so the opener has to set lbl850 before the form
// loads. It chooses the checklist and day statements, the section count column and whether the
// text goes to marks or marks_sp. Any text other than "SPE" means the other scheme.
bool Tfrmgai_notepad_chn::spe() const { return lbl850->text() == QLatin1String("SPE"); }

// An unknown column name gives null.
QWidget* Tfrmgai_notepad_chn::control(const QString& column) const { return controls_.value(column); }

QCheckBox* Tfrmgai_notepad_chn::classBox(const QString& name) const { return findChild<QCheckBox*>(name); }

// Null unless dt01 is a memo. remarksText() uses the result unchecked, so dt01 has to remain a
// Note column in the checklist.
QPlainTextEdit* Tfrmgai_notepad_chn::note() const { return qobject_cast<QPlainTextEdit*>(control(QStringLiteral("dt01"))); }

// The dataset of the form that opened this one. Any Label41 text other than "ZKTD" selects the
// achieving form. The result is null when that form does not exist, so users of it must test for
// that.
ClientDataSet* Tfrmgai_notepad_chn::caller() const
{
    if (Label41->text() == QLatin1String("ZKTD")) {
        Tfrmzktd* z = frmzktd;
        return z ? z->Query1 : nullptr;
    }
    Tfrmachieving* a = frmachieving;
    return a ? a->Query1 : nullptr;
}

void Tfrmgai_notepad_chn::FormShow() { guarded(this, [this] { load(); }); }

// An opening that finds the form shown marks its day as opened: it loads that day.
bool Tfrmgai_notepad_chn::event(QEvent* e)
{
    const bool r = TForm::event(e);
    // A hidden form is skipped because FormShow() will load it anyway. The saving_ test keeps a
    // reload from replacing day_ and the datasets in the middle of a save. The event type is
    // tested first because the cast below is valid only for that type.
    if (e->type() == QEvent::DynamicPropertyChange && isVisible() && !saving_ &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "dayOpened")
        guarded(this, [this] { load(); });
    return r;
}

void Tfrmgai_notepad_chn::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The day: the opener's line, seq and date, else the caller's current row;
// the ledger row is the caller's when it is that day's, else the day's live row.
void Tfrmgai_notepad_chn::resolveDay()
{
    Day d;
    ClientDataSet* c = caller();
    const bool callerRow = c && c->Active() && !c->IsEmpty();
    // Only "line" is tested, so an opener has to set line, seq and day together; a missing seq or
    // day would become 0 or a null date.
    if (property("line").isValid()) {
        d.line = property("line").toString();
        d.seq = property("seq").toInt();
        d.dt1 = property("day").toDate();
    } else if (callerRow) {
        d.line = c->FieldByName(QStringLiteral("pline"))->AsString();
        d.seq = c->FieldByName(QStringLiteral("seq"))->AsInteger();
        d.dt1 = c->FieldByName(QStringLiteral("dt1"))->AsDate();
    }
    // The caller's cursor may stand on another day than the one the opener asked for. Its dseq is
    // taken only when line, seq and date all agree, otherwise Save would address the wrong ledger
    // row.
    if (callerRow && c->FieldByName(QStringLiteral("pline"))->AsString() == d.line &&
        c->FieldByName(QStringLiteral("seq"))->AsInteger() == d.seq && c->FieldByName(QStringLiteral("dt1"))->AsDate() == d.dt1) {
        d.dseq = c->FieldByName(QStringLiteral("dseq"))->AsInteger();
        d.ledger = true;
    } else {
        read_->OpenWith(remarks_sql::sql("liveRow"), {d.line, d.seq, d.dt1});
        // Without a live row ledger stays false and dseq stays 0; save() then refuses to write.
        d.ledger = !read_->IsEmpty();
        if (d.ledger) d.dseq = read_->FieldByName(QStringLiteral("dseq"))->AsInteger();
        read_->Close();
    }
    day_ = d;
}

void Tfrmgai_notepad_chn::load()
{
    // While this flag is set rsChanged() and jsChanged() return at once, so filling the rows does
    // not recompute their stored ratios.
    loading_ = true;
    // The destructor clears the flag on each way out, including an exception from one of the
    // queries. A flag left set would silence the ratio rules for good.
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{loading_};
    const bool al = spe();
    for (QWidget* w : {static_cast<QWidget*>(chk1), static_cast<QWidget*>(chk2), static_cast<QWidget*>(ui->Label3),
                       static_cast<QWidget*>(Edit1)})
        w->setVisible(al);
    // This comes before the queries because they all take their key from day_.
    resolveDay();
    // Query2 is reopened below, so cause rows posted but not saved are dropped, and their numbers
    // must go with them.
    pending_.clear();
    // the header strip follows the GAI form, whichever the caller
    Tfrmachieving* gai = frmachieving;
    // The four fields are paired by position with the texts below. With no GAI form open the texts
    // are detached from any source.
    const char* header[] = {"j2_job", "cwo_n", "fccs", "pline"};
    DBText* texts[] = {ui->DBText1, ui->DBText2, ui->DBText3, ui->DBText4};
    for (int i = 0; i < 4; ++i) {
        texts[i]->setDataSource(gai ? gai->DataSource1 : nullptr);
        texts[i]->setDataField(QString::fromLatin1(header[i]).toUpper());
    }
    // the ledger row as the server holds it
    if (day_.ledger) Query3->OpenWith(remarks_sql::sql("ledgerRow"), {day_.line, day_.seq, day_.dseq});
    else Query3->Close();
    // Both helpers answer 0 or false while Query3 is closed, so a day without a ledger row shows
    // zero figures and empty boxes.
    auto num = [this](const char* f) { return Query3->Active() ? Query3->FieldByName(QString::fromLatin1(f))->AsFloat() : 0.0; };
    auto flag = [this](const char* f) { return Query3->Active() && Query3->FieldByName(QString::fromLatin1(f))->AsInteger() == 1; };
    edtGai->setText(QString::number(num("dbl_sp"), 'f', 2) + QLatin1Char('%'));
    edtRsxc->setText(QString::number(num("rsxc"), 'f', 1));
    // With sjyc 12.5 and trs 10 this shows 2.5. When sjyc is 0 it shows 0.0 rather than minus trs,
    // but a positive sjyc below trs does show as negative.
    edtMachine->setText(QString::number(num("sjyc") > 0 ? num("sjyc") - num("trs") : 0.0, 'f', 1));
    chk1->setChecked(flag("marks_sp_wip"));
    chk2->setChecked(flag("marks_sp_cmp"));
    Edit1->setText(Query3->Active() ? Query3->FieldByName(QStringLiteral("muser"))->AsString() : QString());
    // CU loss of the line day
    read_->OpenWith(remarks_sql::sql("cuLoss"), {day_.line, day_.dt1});
    double cu = 0;
    if (!read_->IsEmpty()) {
        const double def = read_->FieldByName(QStringLiteral("def_tg"))->AsFloat();
        // The loss is the share of the target not reached: def_tg 400 and ttl 380 give 100 - 95 =
        // 5.00%. A total above the target gives a negative loss. A missing row or a zero target
        // leaves 0 and avoids the division.
        if (def > 0) cu = 100.0 - read_->FieldByName(QStringLiteral("ttl"))->AsFloat() * 100.0 / def;
    }
    read_->Close();
    edtCuLoss->setText(QString::number(cu, 'f', 2) + QLatin1Char('%'));
    loadChecklist();
    // Applied after the checklist is loaded, so a stored row with several class ticks is shown
    // with just the first one.
    classRule();
    Query2->OpenWith(remarks_sql::sql("causes"), {day_.line, day_.seq, day_.dt1, al ? QStringLiteral("SPE") : QStringLiteral("")});
    // The handlers are attached to the fields of the newly opened set, hence on each load and
    // after the open.
    Query2->FieldByName(QStringLiteral("rs"))->OnChange = [this](Field& f) { rsChanged(f); };
    Query2->FieldByName(QStringLiteral("js"))->OnChange = [this](Field& f) { jsChanged(f); };
    Query2->First();
}

// A missing row or a null value loads as 0 or empty.
void Tfrmgai_notepad_chn::loadChecklist()
{
    Query1->OpenWith(spe() ? remarks_sql::sql("checklist850") : remarks_sql::sql("checklist915"),
                     {day_.line, day_.seq, day_.dt1});
    const bool has = !Query1->IsEmpty();
    // The type of the control decides how a value is shown. Zero appears as empty text and
    // typedNumber() turns empty back into 0, so an untouched field keeps its meaning on Save. The
    // at02 list takes free text, so a value outside its four entries, such as 0.3, still appears
    // as 0.30.
    for (const ChecklistColumn& c : ChecklistColumns()) {
        const QString col = QString::fromLatin1(c.name);
        Field* f = has ? Query1->FieldByName(col) : nullptr;
        QWidget* w = control(col);
        if (auto* box = qobject_cast<QCheckBox*>(w)) box->setChecked(f && f->AsInteger() == 1);
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(numberText(f ? f->AsFloat() : 0));
        else if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setEditText(numberText(f ? f->AsFloat() : 0));
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) memo->setPlainText(f ? f->AsString() : QString());
    }
    Query1->Close();
}

// With the first and third boxes ticked, the first sets kept and the third is cleared. A user who
// ticks a later box while an earlier one is on therefore sees the new tick vanish; the earlier one
// has to be unticked first.
void Tfrmgai_notepad_chn::classRule()
{
    bool kept = false;
    for (const ClassBox& b : ClassBoxes()) {
        QCheckBox* box = classBox(QString::fromLatin1(b.box));
        if (!box->isChecked()) continue;
        if (kept) box->setChecked(false);
        kept = true;
    }
}

// Sets the worker ratio as a percentage of the day's workers: rs 5 with alrs 40 gives rsbl 12.5. A
// missing row or a count of 0 leaves the ratio as it was.
void Tfrmgai_notepad_chn::rsChanged(Field& f)
{
    if (loading_) return;
    read_->OpenWith(remarks_sql::sql("workers"), {day_.line, day_.seq, day_.dt1});
    const double alrs = read_->IsEmpty() ? 0 : read_->FieldByName(QStringLiteral("alrs"))->AsFloat();
    read_->Close();
    if (alrs > 0) Query2->FieldByName(QStringLiteral("rsbl"))->setAsFloat(f.AsFloat() * 100.0 / alrs);
}

// Works like rsChanged() for sections, with the total taken from the column of the current scheme:
// js 3 of 8 sections gives jsbl 37.5.
void Tfrmgai_notepad_chn::jsChanged(Field& f)
{
    if (loading_) return;
    read_->OpenWith(remarks_sql::sql("sections"), {day_.line, day_.seq, day_.dt1});
    const double sects =
        read_->IsEmpty() ? 0 : read_->FieldByName(spe() ? QStringLiteral("csect_sp") : QStringLiteral("csect"))->AsFloat();
    read_->Close();
    if (sects > 0) Query2->FieldByName(QStringLiteral("jsbl"))->setAsFloat(f.AsFloat() * 100.0 / sects);
}

// The counterpart of loadChecklist(): the day key plus the current value of each checklist
// control, hidden ones included. Ticks become 1 or 0 and typed numbers are rounded to hundredths.
QVariantMap Tfrmgai_notepad_chn::checklistRow() const
{
    QVariantMap row{{QStringLiteral("pline"), day_.line}, {QStringLiteral("seq"), day_.seq}, {QStringLiteral("dt1"), day_.dt1}};
    for (const ChecklistColumn& c : ChecklistColumns()) {
        const QString col = QString::fromLatin1(c.name);
        QWidget* w = control(col);
        QVariant v;
        if (auto* box = qobject_cast<QCheckBox*>(w)) v = box->isChecked() ? 1 : 0;
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) v = typedNumber(edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(w)) v = typedNumber(combo->currentText());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) v = memo->toPlainText();
        row.insert(col, v);
    }
    return row;
}

// The cause rows posted since the load, on the form's day, each guarded by
// the version it was loaded with; false when one was changed meanwhile (the
// ledger row's message was shown).
bool Tfrmgai_notepad_chn::writeCauses()
{
    if (pending_.isEmpty()) return true;
    // Locate moves the cursor, so the user's row is remembered here and found again after the
    // loop, also when a write was refused.
    const int current = Query2->FieldByName(QStringLiteral("rseq"))->AsInteger();
    bool written = true;
    // The set has no fixed order, so the writes must not depend on one another. pending_ is left
    // as it is here, since nothing is final before the commit; save() clears it afterwards.
    for (int rseq : std::as_const(pending_)) {
        if (!Query2->Locate(QStringLiteral("rseq"), rseq)) continue;
        // The form's own day is put into the key fields, whatever the cause row itself carries
        // there.
        const SaveOutcome o = WriteBack(*work_, CauseRowWrite(), *Query2, [this](QVariantMap& row) {
            row.insert(QStringLiteral("pline"), day_.line);
            row.insert(QStringLiteral("seq"), day_.seq);
            row.insert(QStringLiteral("dt1"), day_.dt1);
        });
        // The first refusal ends the loop. Rows already written in this pass are not kept, because
        // save() then leaves without committing.
        if (o != SaveOutcome::Updated) {
            written = false;
            break;
        }
    }
    Query2->Locate(QStringLiteral("rseq"), current);
    return written;
}

// Builds the text from the class captions, the ticked causes and the note. The causes are read by
// query, not from the grid, so this has to run after writeCauses(); the classes and the note come
// straight from the controls.
QString Tfrmgai_notepad_chn::remarksText()
{
    QStringList classes;
    for (const char* col : kTextOrder) {
        auto* box = qobject_cast<QCheckBox*>(control(QString::fromLatin1(col)));
        if (box && box->isChecked()) classes << captionOf(QString::fromLatin1(col));
    }
    QList<RemarkCause> causes;
    read_->OpenWith(remarks_sql::sql("tickedCauses"),
                    {day_.line, day_.seq, day_.dt1, spe() ? QStringLiteral("SPE") : QStringLiteral("")});
    for (read_->First(); !read_->Eof(); read_->Next()) {
        auto s = [this](const char* f) { return read_->FieldByName(QString::fromLatin1(f))->AsString(); };
        auto n = [this](const char* f) { return read_->FieldByName(QString::fromLatin1(f))->AsFloat(); };
        RemarkCause c;
        c.flZb = s("fl_zb");
        c.yyZb = s("yy_zb");
        c.yyDesc = s("yy_desc");
        c.yyDescE = s("yy_desc_e");
        c.oth = s("oth");
        c.yySeq = read_->FieldByName(QStringLiteral("yy_seq"))->AsInteger();
        c.rs = n("rs");
        c.rsbl = n("rsbl");
        c.js = n("js");
        c.jsbl = n("jsbl");
        causes << c;
    }
    read_->Close();
    return BuildRemarksText(classes, causes, note()->toPlainText());
}

void Tfrmgai_notepad_chn::BitBtn1Click()
{
    // A message box runs its own event loop, so a second call could arrive during a save. The flag
    // stops it, and event() uses the same flag to hold back reloads.
    if (saving_) return;
    saving_ = true;
    BitBtn1->setEnabled(false);
    // Restores the flag and the button however save() ends, including by an exception.
    struct Done {
        Tfrmgai_notepad_chn* f;
        ~Done()
        {
            f->saving_ = false;
            f->BitBtn1->setEnabled(true);
        }
    } done{this};
    save();
}

// Checklist, pending cause row, ledger row and remarks text: all or nothing.
void Tfrmgai_notepad_chn::save()
{
    // Without a ledger row there is nothing to hold the text, so the save stops before the unit is
    // opened.
    if (!day_.ledger || !Query3->Active() || Query3->IsEmpty()) {
        ShowMessage(kCantSave);
        return;
    }
    const bool al = spe();
    bool spoken = false;   // the ledger row save told the user itself
    bool written = false;
    QString text;
    try {
        // The unit covers the statements below. Leaving this block without reaching commit(), by
        // return, refusal or exception, keeps none of them.
        DbUnit unit(work_->database());
        work_->ExecuteWith(ChecklistWrite(al).updateText(checklistRow()));
        // A row still being edited is posted first, so that AfterPost adds it to pending_ and
        // writeCauses() includes it.
        if (Query2->State() == DataSetState::Edit || Query2->State() == DataSetState::Insert) Query2->Post();
        if (!writeCauses()) {
            load();   // what the server holds; the unit writes nothing
            return;
        }
        text = remarksText();
        Query3->Edit();
        Query3->FieldByName(al ? QStringLiteral("marks_sp") : QStringLiteral("marks"))->setAsString(text);
        Query3->FieldByName(QStringLiteral("marks_sp_wip"))->setValue(chk1->isChecked() ? 1 : 0);
        Query3->FieldByName(QStringLiteral("marks_sp_cmp"))->setValue(chk2->isChecked() ? 1 : 0);
        Query3->FieldByName(QStringLiteral("muser"))->setAsString(Edit1->text());
        Query3->Post();
        // Post alone does not tell whether the ledger row was accepted; the outcome does. Anything
        // but Updated skips the day statement and the commit.
        spoken = ledger_->lastOutcome() != SaveOutcome::Updated;
        if (!spoken) {
            work_->ExecuteWith(al ? remarks_sql::sql("dayMarks850") : remarks_sql::sql("dayMarks915"),
                               {text, day_.line, day_.seq, day_.dt1});
            // written is set only after the commit has returned, so a failing commit also ends in
            // the message and the reload.
            unit.commit();
            written = true;
        }
    } catch (const DataError&) {
        if (!spoken) ShowMessage(kCantSave);
    }
    if (written) {
        pending_.clear();
        refreshCaller(text);
    } else {
        load();   // what the server holds
    }
}

// The caller's rows of the day show the saved remarks.
void Tfrmgai_notepad_chn::refreshCaller(const QString& text)
{
    // A caller that is closed, empty or in the middle of an edit is left alone, so its unsaved
    // input is not overwritten. The dseq test makes sure the current row is the very ledger row
    // that was saved, not another one of the same line and seq.
    ClientDataSet* c = caller();
    if (!c || !c->Active() || c->IsEmpty() || c->State() != DataSetState::Browse) return;
    if (c->FieldByName(QStringLiteral("pline"))->AsString() != day_.line ||
        c->FieldByName(QStringLiteral("seq"))->AsInteger() != day_.seq ||
        c->FieldByName(QStringLiteral("dseq"))->AsInteger() != day_.dseq)
        return;
    // upd_no goes along with the texts and flags, so the caller's row agrees with the ledger row
    // as Query3 now holds it.
    c->RefreshCurrentValues({{spe() ? QStringLiteral("marks_sp") : QStringLiteral("marks"), text},
                             {QStringLiteral("marks_sp_wip"), Query3->FieldByName(QStringLiteral("marks_sp_wip"))->Value()},
                             {QStringLiteral("marks_sp_cmp"), Query3->FieldByName(QStringLiteral("marks_sp_cmp"))->Value()},
                             {QStringLiteral("muser"), Query3->FieldByName(QStringLiteral("muser"))->Value()},
                             {QStringLiteral("upd_no"), Query3->FieldByName(QStringLiteral("upd_no"))->Value()}});
}
