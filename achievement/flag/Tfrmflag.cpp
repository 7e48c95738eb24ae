/*
 * Maintains the codes of one flag with their Chinese and English explanations, plus a memo for
 * that flag, and prints them as a legend sheet. The flag number comes from the text of the hidden
 * Label1, and openers steer the form through dynamic properties, whose changes lead to
 * prepareShown. Query1 holds the code rows and Query4 the memo; posting either one passes the row
 * to saveRow, which writes it to the server. Query2 serves lookups and Query3 the writes, so
 * neither disturbs the rows on screen.
 */
#include "achievement/flag/Tfrmflag.h"
#include "ui_Tfrmflag.h"

#include "platform/ui/centred.h"
#include "achievement/flag/flagform_sql.h"
#include "achievement/flag/flagprint.h"
#include "achievement/flag/flagwrites.h"
#include "app/flag/flag_sql.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

FormVar<Tfrmflag> frmflag;

namespace {
const char* const kDeleteRights[] = {"r26", "r27", "r28", "r29", "r30", "r31", "r32", "r33", "r34"};

// Tells whether a post is due: a row being changed or newly added. A closed dataset counts as not
// edited.
bool flagRowEdited(const ClientDataSet& q)
{
    return q.Active() && (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert);
}
} // namespace

Tfrmflag::Tfrmflag(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmflag)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmflag"));
    DBGridEh1 = ui->DBGridEh1;
    DBMemo1 = ui->DBMemo1;
    Label1 = ui->Label1;
    Panel2 = ui->Panel2;
    ComboBox1 = ui->ComboBox1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    BitBtn4 = ui->BitBtn4;
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query4);
    Query1->setIndexFieldNames(QStringLiteral("xh;fcode"));
    Query1->OnNewRecord = [this](ClientDataSet& q) { newRow(q, flagform_sql::sql("nextMarkSeq")); };
    Query4->OnNewRecord = [this](ClientDataSet& q) { newRow(q, flagform_sql::sql("nextMemoSeq")); };
    // Noted before the post because the dataset has left its Insert state by the time AfterPost
    // runs, and saveRow must know whether to insert or update.
    Query1->BeforePost = [this](ClientDataSet& q) { markWasNew_ = q.State() == DataSetState::Insert; };
    Query4->BeforePost = [this](ClientDataSet& q) { memoWasNew_ = q.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet& q) { saveRow(FlagMarksSave(), &q, markWasNew_); };
    Query4->AfterPost = [this](ClientDataSet& q) { saveRow(FlagMemoSave(), &q, memoWasNew_); };

    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->addColumn(QStringLiteral("xh"), QStringLiteral("Seq / 序號"), 60).wordWrap = true;
    DBGridEh1->addColumn(QStringLiteral("fcode"), QStringLiteral("Code / 代號"), 90).wordWrap = true;
    DBGridEh1->addColumn(QStringLiteral("fmarks"), QStringLiteral("Chinese Explanation / 中文解釋"), 330).wordWrap = true;
    DBGridEh1->addColumn(QStringLiteral("fmarks1"), QStringLiteral("English Explanation / 英文解釋"), 330);
    DBGridEh1->setRowHeight(40);
    DBGridEh1->setEnterMovesToNextCell(true);
    DBGridEh1->setAllowDelete(false);
    DBMemo1->setDataSource(DataSource2);
    DBMemo1->installEventFilter(this);
    Panel2->hide();
    Label1->hide();

    FormKit::wire(this, {{"BitBtn1", &Tfrmflag::BitBtn1Click},
                         {"BitBtn2", &Tfrmflag::BitBtn2Click},
                         {"BitBtn3", &Tfrmflag::BitBtn3Click},
                         {"BitBtn4", &Tfrmflag::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
    centreOnDesktop(this);
}

Tfrmflag::~Tfrmflag() { delete ui; }

void Tfrmflag::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Text that is not a number gives 0.
int Tfrmflag::flagNumber() const { return Label1->text().toInt(); }

QString Tfrmflag::customerCode() const { return ComboBox1->currentText().trimmed(); }

void Tfrmflag::FormShow()
{
    // Without the flagNumber property nothing is prepared here; the preparation then waits until
    // canEdit is set.
    if (property("flagNumber").isValid()) prepareShown();
}

// An opener that shows the form sets canEdit last: the shown state follows,
// also on an instance that was already open. A printing opener sets the
// customer project code of flag 16.
bool Tfrmflag::event(QEvent* e)
{
    if (e->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
        if (name == "canEdit") guarded(this, [this] { prepareShown(); });
        else if (name == "customerCode") ComboBox1->setCurrentText(property("customerCode").toString());
    }
    return TForm::event(e);
}

// Typing into an empty memo box starts the flag's memo.
bool Tfrmflag::eventFilter(QObject* o, QEvent* e)
{
    // Keys without text, such as the arrows, start no record. The key press is not consumed by
    // this code, so the character can still reach the box after the append.
    if (o == DBMemo1 && e->type() == QEvent::KeyPress && !DBMemo1->isReadOnly() && Query4->Active() &&
        Query4->IsEmpty() && Query4->State() == DataSetState::Browse && !static_cast<QKeyEvent*>(e)->text().isEmpty())
        guarded(this, [this] { Query4->Append(); });
    return TForm::eventFilter(o, e);
}

// Label1 must hold the flag number before this runs, as loadMemo queries by it. Query1 is not
// loaded here.
void Tfrmflag::prepareShown()
{
    // Resets the customer code, so a code assigned before this call does not survive it.
    ComboBox1->setCurrentText(QString());
    loadMemo();
    const bool canEdit = property("canEdit").toBool();
    DBGridEh1->setReadOnly(!canEdit);
    DBMemo1->setReadOnly(!canEdit);
    BitBtn1->setEnabled(canEdit);
    BitBtn2->setEnabled(canEdit);
    bool all = true;
    // Delete needs all nine rights and does not depend on canEdit. Once one right is missing, the
    // short-circuit skips the remaining checks.
    for (const char* r : kDeleteRights) all = all && HasRight(QString::fromLatin1(r), *Query2);
    BitBtn4->setEnabled(all);
    Panel2->hide();
    DBGridEh1->setFocus();
}

void Tfrmflag::loadMemo()
{
    Query4->Close();
    Query4->OpenWith(flag_sql::sql("memo"), {flagNumber()});
}

// The query must name its result seq1. A null there means no number exists yet and gives 1; a
// highest number of 41 gives 42. The number is not reserved, so another user may take it before
// the save.
int Tfrmflag::nextSeq(const QString& sql)
{
    Query2->OpenWith(sql);
    const int next = Query2->FieldByName(QStringLiteral("seq1"))->IsNull()
                         ? 1
                         : Query2->FieldByName(QStringLiteral("seq1"))->AsInteger() + 1;
    Query2->Close();
    return next;
}

// A new code row or memo: the table-wide next seq, the flag and the customer code.
void Tfrmflag::newRow(ClientDataSet& q, const QString& nextSeqSql)
{
    q.FieldByName(QStringLiteral("seq"))->setValue(nextSeq(nextSeqSql));
    q.FieldByName(QStringLiteral("fseq"))->setValue(flagNumber());
    q.FieldByName(QStringLiteral("fname"))->setValue(customerCode());
}

// A row new when posted is inserted (a seq taken meanwhile is refused by the
// key); any other is looked up and updated as text.
void Tfrmflag::saveRow(const WriteDescription& d, ClientDataSet* data, bool wasNew)
{
    RowSave save(d);
    save.data = data;
    save.scratch = Query3;
    // The local keeps hold of the service while save works with the raw pointer taken from it.
    const QuorinServicePtr service = SessionService();
    save.service = service.get();
    save.saveCurrent(wasNew ? SaveMode::InsertNew : SaveMode::LookupThenWrite);
}

// AddNew: the grid takes the focus on its first column and a row is appended.
void Tfrmflag::BitBtn1Click()
{
    if (!Query1->Active()) return;
    FormKit::appendRow(*DBGridEh1, *Query1);
}

// Save: the code row, then the memo, each when edited or new.
void Tfrmflag::BitBtn2Click()
{
    DBMemo1->clearFocus();
    // a row appended and left untouched is dropped, not stored
    if (Query1->Active() && Query1->State() == DataSetState::Insert && !Query1->Modified()) Query1->Cancel();
    // The post stores the row as well, through AfterPost and saveRow.
    if (flagRowEdited(*Query1)) Query1->Post();
    if (Query4->Active() && (DBMemo1->Modified() || flagRowEdited(*Query4))) {
        // A record already begun by typing into the empty box stays in Insert and is saved as new;
        // a loaded memo has to enter Edit before its field can be set.
        if (Query4->State() == DataSetState::Browse) Query4->Edit();
        Query4->FieldByName(QStringLiteral("memo1"))->setValue(DBMemo1->toPlainText());
        Query4->Post();
    }
}

void Tfrmflag::BitBtn3Click()
{
    if (!Query1->Active()) return;
    FlagLegend sheet;
    sheet.title = windowTitle();
    if (!customerCode().isEmpty()) sheet.title += QStringLiteral("  -  ") + customerCode();
    sheet.subtitle = subtitleFor(windowTitle(), flagNumber());
    sheet.operation = operationFor(windowTitle(), flagNumber());
    // Taken from the box and not from Query4, so text not yet saved is printed too.
    sheet.memo = DBMemo1->toPlainText();
    PrintFlagSheet(*Query1, sheet);
}

void Tfrmflag::BitBtn4Click()
{
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox)) return;
    // The server row is deleted by flag and seq first; the local row is dropped afterwards, while
    // its key values are still needed here.
    Query3->ExecuteWith(flagform_sql::sql("markDelete"), {Query1->FieldByName(QStringLiteral("fseq"))->AsInteger(),
                                                         Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    DropLocalRow(*Query1);
}

// The first rule whose word the caption holds (case-sensitive), top-down.
QString Tfrmflag::subtitleFor(const QString& caption, int fseq)
{
    const QString planning = QStringLiteral("(Planning & Scheduling)");
    const QString gai = QStringLiteral("(Fty/Workshop GAI)");
    auto has = [&caption](const char* w) { return caption.contains(QString::fromLatin1(w)); };
    // The order decides when several words match: "Project phase" is settled by "phase" and never
    // reaches "Project". A caption with "Impact" also ends at its rule, giving an empty text for
    // flags other than 9 and 11.
    if (has("Reason")) return gai;
    if (has("Locked")) return planning;
    if (has("phase")) return has("Ref") ? planning : QStringLiteral("(Planning & Scheduling/Fty/Workshop GAI/QN GAI)");
    if (has("Impact")) return fseq == 9 ? planning : fseq == 11 ? gai : QString();
    if (has("SAH") || has("QN") || has("Project")) return planning;
    if (has("Product")) return QStringLiteral("(Planning & Scheduling/Fty/Workshop GAI)");
    if (has("RFID") || has("Scheduling")) return gai;
    if (has("Season")) return planning;
    return QString();
}

QString Tfrmflag::operationFor(const QString& caption, int fseq)
{
    // Flag 9 also needs "Impact" in the caption, whereas flag 11 gets its text whatever the
    // caption says.
    if (fseq == 9 && caption.contains(QStringLiteral("Impact"))) return QStringLiteral("Before Sewing Operation/車縫前");
    if (fseq == 11) return QStringLiteral("During Sewing Operation/車縫中");
    return QString();
}
