/*
 * Drives a stage entry dialog from a StageSpec: the constructor builds the grid from it,
 * attachSummary puts the summary's rows in the grid, and startAtFirstRound resets the dialog to
 * round 1. The grid edits the summary's Query1, while the round's date is read and written through
 * Query2 by that row's pline and seq. Prior and Zoda go through showRound, which binds one grid
 * column to another numbered field instead of loading other rows. Label8 holds the unsaved state
 * that the close check reads. Subclasses change single steps through the virtual methods.
 */
#include "transit/stages/StageDialog.h"
#include "ui_StageDialog.h"

#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/flowstate.h"
#include "transit/stages/stages_sql.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// Label8 stores the state as this text: FormCloseQuery refuses to close while it equals kEdit, so
// the wording is part of the logic.
const QString kEdit = QStringLiteral("Edit");
const QString kSave = QStringLiteral("Save");

// The form whose current-QN source the summary's opener bound: the goal
// achievement index when the summary's origin reads "GAI", else the board.
DataSource* originSource(Tfrmlwo& s)
{
    // The opener is known only from the text in the summary's own Label8; if that form is not
    // registered now, the result is nullptr.
    const bool gai = Member<QLabel>(s, QStringLiteral("Label8")).text() == QLatin1String("GAI");
    TForm* f = FormRegistry::current(gai ? QStringLiteral("Tfrmachieving") : QStringLiteral("Tworksheet1"));
    return f ? f->findChild<DataSource*>(QStringLiteral("DataSource1")) : nullptr;
}

} // namespace

// The spec is copied, but its const char* members are copied as pointers, so they must point to
// text that outlives the dialog, as string literals do.
StageDialog::StageDialog(const StageSpec& spec, QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::StageDialog), spec_(spec)
{
    ui->setupUi(this);
    Query2 = FormKit::dataSet(this, "Query2");
    setCaption(QString::fromLatin1(spec_.caption));
    ui->Label9->setText(QString::fromLatin1(spec_.dateLabel));
    ui->lblcs->setText(RoundCaption(1, spec_.spelling));
    buildGrid();
    FormKit::wire(this, {{"BitBtn1", &StageDialog::BitBtn1Click},
                         {"BitBtn2", &StageDialog::BitBtn2Click},
                         {"BitBtn3", &StageDialog::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn6");
    ui->DBGridEh1->OnKeyPress = [this](DataGrid&, QChar& key) {
        guarded(this, [&] {
            try {
                DBGridEh1KeyPress(key);
            } catch (...) {
                key = QChar();   // a failed right read types nothing
                throw;
            }
        });
    };
}

StageDialog::~StageDialog() { delete ui; }

void StageDialog::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->setAlwaysShowEditor(true);
    bool marks = false;
    for (const StageColumn& c : spec_.columns)
        marks = marks || c.flagFlow > 0;
    g->setFooterRowCount(marks ? 2 : 1);
    g->beginUpdate();
    for (const StageColumn& c : spec_.columns) {
        // The entry without a field is the round column; it starts on round 1, so the quantity
        // "ttq" gives "ttq1".
        const QString field = c.field ? QString::fromLatin1(c.field) : QString::fromLatin1(spec_.quantity) + u'1';
        const bool flag = field.startsWith(QLatin1String("CMP"), Qt::CaseInsensitive);
        GridColumn& col = g->addColumn(field, QString::fromLatin1(c.title), flag ? 60 : 90);
        // The round column stays writable even if its editable flag is false, since it has no
        // field.
        col.setReadOnly(!c.editable && c.field);
        col.setVisible(!c.hidden);
        // A field starting with CMP becomes a 1/0 check box and gets no sum, even if its spec asks
        // for one.
        if (flag)
            col.setCheckBox(true, 1, 0);
        else if (c.sum || !c.field)
            col.setFooterType(FooterType::Sum);
        if (field == QLatin1String("PSIZ") && marks) {
            col.setFooterType(FooterType::StaticText);
            col.setFooterValue(QStringLiteral("Total"));
        }
    }
    g->endUpdate();
}

int StageDialog::roundColumn() const
{
    for (std::size_t i = 0; i < spec_.columns.size(); ++i)
        if (!spec_.columns[i].field)
            return int(i);
    return -1;
}

void StageDialog::attachSummary(Tfrmlwo* summary)
{
    if (summary_ == summary)
        return;
    summary_ = summary;
    ui->DBGridEh1->setDataSource(summary ? summary->DataSource1 : nullptr);
    // When the summary goes, the grid lets go of its data source before the dialog closes, and
    // summaryGone_ lets it close even while marked "Edit".
    FollowSummary(*this, summary, summaryLinks_, [this] {
        summaryGone_ = true;
        ui->DBGridEh1->setDataSource(nullptr);
    });
}

QString StageDialog::marker() const { return ui->Label8->text(); }
void StageDialog::setMarker(const QString& text) { ui->Label8->setText(text); }

// Like seq(), this reads the summary's current row without a test, so summary_ must be set before
// the call.
QString StageDialog::line() const
{
    return summary_->Query1->FieldByName(QStringLiteral("pline"))->AsString();
}

int StageDialog::seq() const { return summary_->Query1->FieldByName(QStringLiteral("seq"))->AsInteger(); }

void StageDialog::startAtFirstRound(const std::optional<QDate>& date)
{
    round_ = 1;
    ui->DBGridEh1->column(roundColumn()).setFieldName(QString::fromLatin1(spec_.quantity) + u'1');
    ui->lblcs->setText(RoundCaption(1, spec_.spelling));
    if (date)
        ui->DateEdit1->setDate2(*date);
    ui->BitBtn1->setEnabled(false);
    ui->BitBtn2->setEnabled(true);
}

void StageDialog::readRound(int n)
{
    // Round 3 with the date "ttd" uses column ttd3. The column name goes into the text through
    // arg, line and seq go in as values; no row gives a null date.
    const QString column = QString::fromLatin1(spec_.date) + QString::number(n);
    Query2->Close();
    Query2->OpenWith(stages_sql::sql("roundDate").arg(column), {line(), seq()});
    const QDate d = Query2->IsEmpty() ? QDate() : Query2->FieldByName(QStringLiteral("dt"))->AsDate();
    ui->DateEdit1->setDate2(d);
}

void StageDialog::showRound(int n)
{
    // The read comes first: if it raises, the grid column, round_ and the caption still agree on
    // the old round.
    readRound(n);
    ui->DBGridEh1->column(roundColumn()).setFieldName(QString::fromLatin1(spec_.quantity) + QString::number(n));
    round_ = n;
    ui->lblcs->setText(RoundCaption(n, spec_.spelling));
}

void StageDialog::BitBtn1Click()
{
    ui->BitBtn2->setEnabled(true);
    if (!summary_ || round_ <= 1)
        return;
    showRound(round_ - 1);
    if (round_ == 1)
        ui->BitBtn1->setEnabled(false);
}

void StageDialog::BitBtn2Click()
{
    ui->BitBtn1->setEnabled(true);
    if (!summary_ || round_ >= spec_.rounds)
        return;
    showRound(round_ + 1);
    // With 20 rounds, a press at 19 shows 20 and turns Zoda off. Where the spec keeps it on, the
    // test above ignores a further press.
    if (round_ == spec_.rounds && !spec_.zodaAlwaysEnabled)
        ui->BitBtn2->setEnabled(false);
}

void StageDialog::writeRound(int n)
{
    const QString column = QString::fromLatin1(spec_.date) + QString::number(n);
    Query2->ExecuteWith(stages_sql::sql("saveRoundDate").arg(column), {ui->DateEdit1->Date(), line(), seq()});
}

void StageDialog::BitBtn3Click()
{
    if (!summary_ || !summary_->Query1->Active())
        return;
    // The open edit is posted before the date check, so a refused date or a failed date write does
    // not hold back the typed quantity.
    FormKit::postRow(*summary_->Query1);
    if (summary_->Query1->IsEmpty() || !dateAccepted())
        return;
    try {
        writeRound(round_);
    } catch (const DataError&) {
        // Nothing was written: the marker keeps what it read.
        ShowMessage(QStringLiteral("Can not save!"));
        return;
    }
    // Reached only after writeRound returns, so after a refused date or a failed write an "Edit"
    // marker still blocks closing.
    setMarker(kSave);
}

// A key finds the row being edited when the summary's dataset is in edit
// state or the grid's editor holds text typed before it (the grid writes it
// to the row when the editor closes): the first key typed into a row does not
// mark it, every later one does.
void StageDialog::DBGridEh1KeyPress(QChar& key)
{
    if (!HasRight(QString::fromLatin1(spec_.right), *Query2))
        key = QChar();
    auto* editor = ui->DBGridEh1->viewport()->findChild<QLineEdit*>(QStringLiteral("InplaceEditor"));
    const bool typed = editor && editor->isVisible() && editor->isModified();
    if (summary_ && (summary_->Query1->State() == DataSetState::Edit || typed))
        setMarker(kEdit);
}

void StageDialog::FormCloseQuery(bool& canClose)
{
    if (!summaryGone_ && marker() == kEdit) {
        ShowMessage(QStringLiteral("Please save data!"));
        canClose = false;
        return;
    }
    TForm::FormCloseQuery(canClose);
}

void StageDialog::FormShow()
{
    bindHeader();
    showStateMarks();
}

void StageDialog::bindHeader()
{
    if (!spec_.headerByOrigin) {
        CopySummaryHeader(*this, summary_);
        return;
    }
    static const char* const fields[] = {"J_no", "J2_job", "RWO", "FCCS", "Acol", "Scqty", "Pline"};
    DataSource* origin = summary_ ? originSource(*summary_) : nullptr;
    // The names are matched by position: DBText1 shows J_no and DBText7 shows Pline. Without an
    // origin both the source and the field are cleared.
    for (int i = 1; i <= 7; ++i) {
        DBText& mine = Member<DBText>(*this, QStringLiteral("DBText%1").arg(i));
        mine.setDataSource(origin);
        mine.setDataField(origin ? QString::fromLatin1(fields[i - 1]) : QString());
    }
}

void StageDialog::showStateMarks()
{
    DataGrid* g = ui->DBGridEh1;
    if (g->footerRowCount() < 2 || !summary_ || !summary_->Query1->Active() || summary_->Query1->IsEmpty())
        return;
    Query2->Close();
    Query2->OpenWith(stages_sql::sql("flag4"), {line(), seq()});
    const QString flag4 = Query2->IsEmpty() ? QString() : Query2->FieldByName(QStringLiteral("flag4"))->AsString();
    Query2->Close();
    const bool shown = FlowStateMarksShown(flag4);
    for (std::size_t i = 0; i < spec_.columns.size(); ++i) {
        const StageColumn& c = spec_.columns[i];
        QString text;
        if (c.flagFlow > 0 && shown) {
            const auto marks = FlowStateMarks(flag4, c.flagFlow);
            text = c.flagMark == 0 ? marks.first : marks.second;
        }
        // Every column is written, with empty text where it has no mark, so marks from an earlier
        // show do not stay.
        g->column(int(i)).setFooterValue(1, text);
    }
}

void CopySummaryHeader(QWidget& dialog, Tfrmlwo* summary)
{
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("DBText%1").arg(i);
        DBText& mine = Member<DBText>(dialog, name);
        DBText* theirs = summary ? FindControl<DBText>(summary, name) : nullptr;
        mine.setDataSource(theirs ? theirs->dataSource() : nullptr);
        mine.setDataField(theirs ? theirs->DataField() : QString());
    }
}

void FollowSummary(TForm& dialog, Tfrmlwo* summary, std::array<QMetaObject::Connection, 2>& links,
                   const std::function<void()>& gone)
{
    // Dropped even when the new summary is null, so a summary no longer followed cannot close the
    // dialog.
    for (QMetaObject::Connection& c : links)
        QObject::disconnect(c);
    if (!summary)
        return;
    // Both signals can come from one summary. The shared flag is set before gone and Close run, so
    // a second signal, even one raised during the close, does nothing.
    auto done = std::make_shared<bool>(false);
    auto close = [&dialog, gone, done] {
        if (*done)
            return;
        *done = true;
        if (gone)
            gone();
        dialog.Close();
    };
    // The dialog is the context object, so Qt drops both connections when it is destroyed and the
    // captured reference is not used after that.
    links[0] = QObject::connect(summary, &TForm::freed, &dialog, close);
    links[1] = QObject::connect(summary, &QObject::destroyed, &dialog, close);
}
