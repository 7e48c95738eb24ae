/*
 * Takes one QN through activation, re-activation, completion or halt, with a date and section
 * entered by the user. Opening binds the QN and presets the fields; submitting checks the input,
 * runs the branch of the chosen state and then has the board reload the QN. One scratch dataset
 * serves the queries and writes in turn, so a value has to be read out before the next statement
 * reuses it. A halt also needs a stored note, made through the Instruction/Reason button, and
 * leads on to the SQN split window.
 */
#include "board/qnops/Tfrmsellws.h"

#include "board/cellbuttons/cellbuttons.h"
#include "ui_Tfrmsellws.h"

#include "app/rights/rights.h"
#include "board/qnops/Tfrmqnhalt.h"
#include "board/qnops/Tfrmxgsl1.h"
#include "ui_Tfrmxgsl1.h"
#include "board/qnops/qnops.h"
#include "board/qnops/qnops_sql.h"
#include "platform/data/rowsave.h"
#include "board/qnrow/qnwrite.h"
#include "board/qnrow/QnRowRules.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

FormVar<Tfrmsellws> frmsellws;

Tfrmsellws::Tfrmsellws(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmsellws)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    // Gives the cut-off area a starting value; a halt with a blank one is refused on submit.
    ui->ComboBox2->setEditText(QStringLiteral("Sewn"));
    FormKit::wire(this, {{"BitBtn1", &Tfrmsellws::BitBtn1Click}, {"BitBtn2", &Tfrmsellws::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Reacts only to a button being switched on. choose() switches the others off, and those
    // signals are ignored here, so the handlers do not chase each other.
    for (QRadioButton* b : {ui->xh1, ui->xh3, ui->xh4})
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) { if (on) choose(b); });
    // The index -1 is skipped for the same reason: choose() sets it itself when a radio button
    // wins.
    connect(ui->xh2, &RadioGroup::itemIndexChanged, this, [this](int i) { if (i >= 0) choose(ui->xh2); });
    siLang1 = qnops::translate(this, {
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("QN/SQN Dynamic Process at workshop Select"), QString::fromUtf8("拉制單/游拉制單流程-車間選擇")}},
        {QStringLiteral("xh1"), QStringLiteral("text"), {QStringLiteral("Active"), QString::fromUtf8("啟動")}},
        {QStringLiteral("xh2"), QStringLiteral("items"), {QStringLiteral("Halt"), QString::fromUtf8("暫停")}},
        {QStringLiteral("Label3"), QStringLiteral("text"), {QStringLiteral("Split Location"), QString::fromUtf8("拆分位置")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Instruction/Reason (Halt)"), QString::fromUtf8("指示/原因 (暫停)")}},
        {QStringLiteral("xh3"), QStringLiteral("text"), {QStringLiteral("Re-Active"), QString::fromUtf8("重新啟動")}},
        {QStringLiteral("xh4"), QStringLiteral("text"), {QStringLiteral("Complete"), QString::fromUtf8("完成")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Date"), QString::fromUtf8("日期")}},
        {QStringLiteral("Label2"), QStringLiteral("text"), {QStringLiteral("Sect Time"), QString::fromUtf8("段時間")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Submit"), QString::fromUtf8("提交")}},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"), {QStringLiteral("Close"), QString::fromUtf8("關閉")}},
    });
}

Tfrmsellws::~Tfrmsellws() { delete ui; }

void Tfrmsellws::FormClose(CloseAction& action) { action = CloseAction::Free; }

// One choice at a time: a radio button clears the halt, the halt clears them.
void Tfrmsellws::choose(QObject* which)
{
    // When the halt was chosen, which matches none of the buttons, so all three are cleared.
    for (QRadioButton* b : {ui->xh1, ui->xh3, ui->xh4})
        if (b != which) b->setChecked(false);
    if (which != ui->xh2) ui->xh2->setItemIndex(-1);
}

void Tfrmsellws::open(BoardContext& board, bool haltOnly)
{
    const QnRef qn = board.currentQn();
    const QString line = qn.line;
    const int seq = qn.seq;
    // No QN, or a line with "SB" in its name, ends here without a message.
    if (qn.isNull() || line.contains(QLatin1String("SB"))) return;
    if (!HasRight(QStringLiteral("r12"))) {
        ShowMessage(QStringLiteral("You have no right!"));
        return;
    }
    const QString flag3 = board.qnRow(qn).value(QStringLiteral("flag3")).toString();
    OpenForm<Tfrmsellws>(frmsellws, OpenOptions{FormOwner::None, ShowAs::Show}, [&](Tfrmsellws& f) {
        f.bindQn(board, qn);
        f.preset(line, seq, flag3);
        // Comes after preset(), which may have checked a radio button. Selecting the halt then
        // runs choose() and clears that button, so a disabled choice cannot stay checked.
        for (QRadioButton* b : {f.ui->xh1, f.ui->xh3, f.ui->xh4}) b->setEnabled(!haltOnly);
        if (haltOnly) f.ui->xh2->setItemIndex(0);
    });
}

// Date, section and choice from the process code and the status row's AL stages.
void Tfrmsellws::preset(const QString& line, int seq, const QString& flag3)
{
    applyPreset(AlDialogPreset(*ClientDataSet1, flag3, line, seq));
}

void Tfrmsellws::applyPreset(const AlPreset& p)
{
    // An invalid date or a null section means that the preset has no value for it, and the field
    // keeps its content.
    if (p.date.isValid()) ui->DateEdit1->setDate2(p.date);
    if (!p.section.isNull()) ui->Edit1->setText(p.section.toString());
    if (p.radio == AlPreset::Active) ui->xh1->setChecked(true);
    if (p.radio == AlPreset::ReActive) ui->xh3->setChecked(true);
    if (p.radio == AlPreset::Complete) ui->xh4->setChecked(true);
    // Applied last, so a preset halt overrules a preset radio button. Setting -1 leaves the button
    // checked, as the handler ignores that index.
    if (p.halt != AlPreset::KeepHalt) ui->xh2->setItemIndex(p.halt == AlPreset::SelectHalt ? 0 : -1);
}

Tfrmsellws::Halt Tfrmsellws::halt() const
{
    Halt h;
    h.item = ui->xh2->ItemIndex();
    // An empty date edit becomes an invalid QDate, so callers need only isValid().
    h.date = ZeroDate::isEmpty(ui->DateEdit1->Date()) ? QDate() : ui->DateEdit1->Date();
    // Text that is no number gives 0, which passes the check for a negative section in
    // BitBtn1Click.
    h.section = ui->Edit1->text().toDouble();
    return h;
}

QString Tfrmsellws::splitLocation() const { return ui->ComboBox2->currentText(); }

namespace {
// A statement of the dialog; a refused one shows "Can not save!" and the next follows.
void save(ClientDataSet* ds, const QString& text, const QVariantList& values)
{
    try {
        ds->ExecuteWith(text, values);
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}
} // namespace

void Tfrmsellws::BitBtn1Click()
{
    const QString line = qn().line;
    const int seq = qn().seq;
    if (qn().isNull()) return;
    const bool halted = ui->xh2->ItemIndex() == 0;
    if (halted) {
        // Looks for a note row of this QN; BitBtn2Click creates it. This runs before any write, so
        // a refused halt changes nothing.
        ClientDataSet1->OpenWith(qnops_sql::sql("haltNote"), {line, seq});
        const bool noted = !ClientDataSet1->IsEmpty();
        ClientDataSet1->Close();
        if (!noted) {
            ShowMessage(QStringLiteral("Please input instruction/reason first when QN halt!"));
            return;
        }
        if (ui->ComboBox2->currentText().trimmed().isEmpty()) {
            ShowMessage(QStringLiteral("Please select a cut-off area!"));
            return;
        }
    }
    const Halt h = halt();
    // Last gate before the writes. qnAsOpened() is asked only when date and section have passed.
    if (!h.date.isValid() || h.section < 0 || !qnAsOpened()) return;
    ClientDataSet1->OpenWith(qnops_sql::sql("plantOfLine"), {line});
    // Stays empty when the line has no plant. It helps to choose the kind of completion below and
    // names the target line of a halt.
    const QString plant = ClientDataSet1->IsEmpty() ? QString() : ClientDataSet1->Fields(0)->AsString();
    ClientDataSet1->OpenWith(qnops_sql::sql("haltStage"), {line, seq});
    const QString sta3 = ClientDataSet1->IsEmpty() ? QString() : ClientDataSet1->Fields(0)->AsString();
    ClientDataSet1->Close();
    QString haltCode;
    // "Halt" and "H1" both give "H1", while "H2" to "H4" are kept. Any other stage leaves the code
    // empty. Only a re-activation uses it.
    if (sta3 == QLatin1String("Halt") || sta3 == QLatin1String("H1")) haltCode = QStringLiteral("H1");
    else if (sta3 == QLatin1String("H2") || sta3 == QLatin1String("H3") || sta3 == QLatin1String("H4")) haltCode = sta3;

    if (ui->xh1->isChecked() || ui->xh3->isChecked()) {
        activate(line, seq, ui->xh3->isChecked(), haltCode);
    } else if (ui->xh4->isChecked() && !halted) {
        QString rwo = qnValue(QStringLiteral("rwo")).toString();
        // Completion goes unchecked for plant "SC", for "PPWS" with rwo "1/1P", and for lines that
        // neither start with "T" nor are one of the two .SL lines. So line "T5" goes through
        // complete(), unless its plant is "SC".
        const bool unchecked = plant == QLatin1String("SC") || (line == QLatin1String("PPWS") && rwo == QLatin1String("1/1P")) ||
                               !(line.startsWith(QLatin1Char('T')) || line == QLatin1String("PPB.SL") ||
                                 line == QLatin1String("PPK.SL"));
        if (unchecked) {
            save(ClientDataSet1, qnops_sql::sql("finishStage"), {h.date, h.section, line, seq});
            save(ClientDataSet1, qnops_sql::sql("finishQn"), {h.date, h.section, line, seq});
            // Follows the finish, so that the count of active QNs is taken after this one has
            // ended.
            renumber(line);
        } else {
            // False skips the reload below. A refusal that showed its message returns true and
            // still reloads.
            if (!complete(line, seq)) return;
        }
    } else if (halted) {
        halting(line, seq, plant);
    }
    // Reached after a declined activation too. The board is reloaded first, then the dialog takes
    // its QN up again.
    if (BoardContext* b = board()) b->reloadQn(qn());
    retakeQn();
}

// Active / Re-Active: the status row's stage, the start on the board row, the
// line's count of active QNs, the stamp and the hand-over.
void Tfrmsellws::activate(const QString& line, int seq, bool again, const QString& haltCode)
{
    const Halt h = halt();
    ClientDataSet1->OpenWith(qnops_sql::sql("activeCount"), {line, seq});
    const int active = ClientDataSet1->Fields(0)->AsInteger();
    ClientDataSet1->Close();
    // With no active QN counted there is no question and the activation goes ahead.
    bool go = true;
    if (active > 0)
        go = MessageBox(QStringLiteral("There are activated QN(s), do you want to activate this QN?"),
                        QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    if (go) {
        // The start mark: 1 for a re-activation (under the halt code), 2 for
        // an activation; the other one and the finish mark 4 emptied.
        const QStringList started = SchStatusMark(QString(), again ? 1 : 2);
        // Names the columns of all three marks, though only those of the started mark get values
        // below; being listed without a value is what empties the others.
        const WriteDescription d = SchStatusWrite().only(SchStatusMark(QString(), 1) + SchStatusMark(QString(), 2)
                                                         + SchStatusMark(QString(), 4));
        RowSave status(d);
        status.scratch = ClientDataSet1;
        try {
            // started holds the column names for code, date and section. Re-activating a QN halted
            // under "H2" writes "H2" to mark 1; a first activation writes "Active" to mark 2.
            status.save({{QStringLiteral("pline"), line}, {QStringLiteral("seq"), seq},
                         {started[0], again ? haltCode : QStringLiteral("Active")}, {started[1], h.date},
                         {started[2], h.section}},
                        SaveMode::LookupThenWrite);
        } catch (const DataError&) {
            ShowMessage(QStringLiteral("Can not save!"));
        }
        // Each kind of start has its own group box. "First Group" gives "1s", anything else "1sl";
        // renumber() then puts the real count in place of the 1.
        const QString group = (again ? ui->ComboBox4 : ui->ComboBox3)->currentText();
        save(ClientDataSet1, qnops_sql::sql("startQn"),
             {group == QLatin1String("First Group") ? QStringLiteral("1s") : QStringLiteral("1sl"), h.date, h.section, line,
              seq});
        renumber(line);
    }
    // Stands outside the question, so the stamp and the hand-over also run after Cancel.
    ClientDataSet1->ExecuteWith(qnops_sql::sql("stamp"), {line, seq, QDateTime::currentDateTime(), CurrentUserId()});
    handOver(line, seq);
}

// Every active QN of the line carries the line's count of active QNs: "3s",
// "10s"; a last group keeps its mark ("3sl").
void Tfrmsellws::renumber(const QString& line)
{
    ClientDataSet1->OpenWith(qnops_sql::sql("activeLineCount"), {line});
    const int n = ClientDataSet1->Fields(0)->AsInteger();
    ClientDataSet1->Close();
    // Without active QNs there is nothing to mark, and no "0s" is written.
    if (n <= 0) return;
    // With n = 3, s is "3s" and sl is "3sl". The two groups are written by separate statements, so
    // a refusal of one does not stop the other.
    const QString s = QString::number(n) + QLatin1Char('s'), sl = s + QLatin1Char('l');
    save(ClientDataSet1, qnops_sql::sql("renumberActive"), {s, s, line});
    save(ClientDataSet1, qnops_sql::sql("renumberLast"), {sl, sl, line});
}

// The QN's dates to the work-process database once it has both.
void Tfrmsellws::handOver(const QString& line, int seq)
{
    ClientDataSet1->OpenWith(qnops_sql::sql("handOver"), {line, seq});
    // The emptiness test comes first because the date fields need a row. Without a board nothing
    // is sent.
    if (!ClientDataSet1->IsEmpty() && !ClientDataSet1->FieldByName(QStringLiteral("cfksrq"))->IsNull() &&
        !ClientDataSet1->FieldByName(QStringLiteral("cfwcrq"))->IsNull() && board())
        board()->sendSchedule(RowOf(*ClientDataSet1));
    ClientDataSet1->Close();
}

// Checked completion: timing, output (2000 pieces of tolerance), open sizes
// and phase. Open sizes or an early phase stop silently: false, and the
// board is not reloaded.
bool Tfrmsellws::complete(const QString& line, int seq)
{
    const Halt h = halt();
    ClientDataSet1->OpenWith(qnops_sql::sql("startOf"), {line, seq});
    // Start date, start section and quantity are copied out now, because sum and rows below reopen
    // the same dataset.
    const QDate start = ClientDataSet1->FieldByName(QStringLiteral("cfksrq"))->AsDate();
    const double startSect = start.isValid() ? ClientDataSet1->FieldByName(QStringLiteral("cfksjs"))->AsFloat() : 0;
    const int scqty = ClientDataSet1->FieldByName(QStringLiteral("scqty"))->AsInteger();
    // A QN without a start passes. On the start day the section has to be strictly later: started
    // at section 4, it can finish at 5 but not at 4.
    const bool timing = !start.isValid() || h.date > start || (h.date == start && h.section > startSect);
    auto sum = [&](const SqlText& text) {
        ClientDataSet1->OpenWith(text, {line, seq});
        return ClientDataSet1->Fields(0)->AsFloat();
    };
    // Either sum is enough. With scqty 10000, an output of 8000 passes and 7999 does not. The
    // second query runs only when the first falls short.
    const bool output = sum(qnops_sql::sql("outputSp")) + 2000 >= scqty || sum(qnops_sql::sql("output")) + 2000 >= scqty;
    auto rows = [&](const SqlText& text) {
        ClientDataSet1->OpenWith(text, {line, seq});
        return !ClientDataSet1->IsEmpty();
    };
    // Sizes count as open only when both queries return rows; one empty result clears them.
    const bool sizesOpen = rows(qnops_sql::sql("openSizesSp")) && rows(qnops_sql::sql("openSizes"));
    ClientDataSet1->Close();
    // Only the first letter counts, in upper case: "d2" becomes "D" and stops, "E1" passes. An
    // empty flag4 sorts before "E" and stops as well.
    const QString f4 = qnValue(QStringLiteral("flag4")).toString().left(1).toUpper();
    if (sizesOpen || f4 < QLatin1String("E")) return false;
    if (!timing || !output) {
        ShowMessage(QStringLiteral("Can not complete this QN, please check date/sect hr or output!"));
        return true;
    }
    // The finish is written before handOver() reads the QN's dates back; the other way round, a
    // finish date set here would be missed.
    save(ClientDataSet1, qnops_sql::sql("finishStage"), {h.date, h.section, line, seq});
    save(ClientDataSet1, qnops_sql::sql("finishQn"), {h.date, h.section, line, seq});
    renumber(line);
    handOver(line, seq);
    return true;
}

// Halt: the AL stage cut off, then the SQN split of the unsewn rest.
void Tfrmsellws::halting(const QString& line, int seq, const QString& plant)
{
    WaitCursor wait;
    const Halt h = halt();
    // A refused cut-off shows its message, and the split window opens all the same.
    save(ClientDataSet1, qnops_sql::sql("cutOff"), {h.date, h.section, line, seq});
    ClientDataSet1->OpenWith(qnops_sql::sql("sewn"), {line, seq});
    const int sewn = qRound(ClientDataSet1->Fields(0)->AsFloat());
    ClientDataSet1->Close();
    const int scqty = qnValue(QStringLiteral("scqty")).toInt();
    OpenForm<Tfrmxgsl1>(frmxgsl1, OpenOptions{FormOwner::None, ShowAs::Show}, [&](Tfrmxgsl1& f) {
        // The split window gets the same QN as this dialog, whatever is current on the board by
        // then.
        if (board()) f.bindQn(*board(), qn());
        f.ui->Edit1->setText(QString::number(scqty));
        f.ui->GroupBox2->setEnabled(false);
        // Plant "SC" gives the line "SBSC", one of those that open() turns away.
        f.ui->ComboBox1->setEditText(QStringLiteral("SB") + plant);
        // The rest still to be sewn: of 1200 pieces with 450 sewn, 750 are proposed for the split.
        f.ui->SpinEdit1->setValue2(scqty - sewn);
        f.ui->Label2->setText(QString::number(scqty - sewn));
    });
}

// Instruction/Reason (Halt): the QN's halt note, made on first use with the
// dialog's date, section and cut-off area, edited in its own window.
void Tfrmsellws::BitBtn2Click()
{
    if (!HasRight(QStringLiteral("qncpy"))) {
        ShowMessage(QStringLiteral("You have no right!"));
        return;
    }
    const QString line = qn().line;
    const int seq = qn().seq;
    // A note belongs to a halt, so the button does nothing while another choice is set.
    if (ui->xh2->ItemIndex() != 0 || qn().isNull()) return;
    ClientDataSet1->OpenWith(qnops_sql::sql("haltNote"), {line, seq});
    const bool noted = !ClientDataSet1->IsEmpty();
    ClientDataSet1->Close();
    // An existing note is left as it is: its date, section and cut-off area do not follow later
    // changes in this dialog.
    if (!noted) {
        const QDate d = ui->DateEdit1->Date();
        const WriteDescription made =
            qnops::haltNoteWrite().only({QStringLiteral("dt"), QStringLiteral("sect"), QStringLiteral("cutoff")});
        // The texts are left out here, since Tfrmqnhalt fills them in. A DataError is not caught
        // in this method, so after a refused insert the note window does not open.
        RowSave note(made);
        note.scratch = ClientDataSet1;
        note.save({{QStringLiteral("pline"), line}, {QStringLiteral("seq"), seq},
                   {QStringLiteral("dt"), ZeroDate::isEmpty(d) ? ZeroDate::date : d},
                   {QStringLiteral("sect"), ui->Edit1->text().toDouble()},
                   {QStringLiteral("cutoff"), ui->ComboBox2->currentText()}},
                  SaveMode::InsertNew);
    }
    // Opened after the insert, because that window loads the row and can only update it.
    Tfrmqnhalt::open(qn());
}
