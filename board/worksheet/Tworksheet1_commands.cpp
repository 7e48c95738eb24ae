// The board's commands on the current QN: stage cancels, the production
// marker, QN number and ledger fixes, and the grid's move mode, key guard and
// double-click hint.
#include "board/worksheet/Tworksheet1.h"
#include "ui_Tworksheet1.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "board/qnrow/QnRowRules.h"
#include "board/worksheet/worksheet_sql.h"
#include "board/ieboardopen.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/writedescription.h"
#include "platform/format/formatting.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <array>

// Leaves both outputs untouched and returns false when the board is closed or empty, so callers
// stop at once on false. The pair pline and seq is the key that the statements for a single QN
// take, in that order.
bool Tworksheet1::currentQn(QString* line, int* seq) const {
    if (!tblshedule->Active() || tblshedule->IsEmpty()) return false;
    *line = tblshedule->FieldByName(QStringLiteral("pline"))->AsString();
    *seq = tblshedule->FieldByName(QStringLiteral("seq"))->AsInteger();
    return true;
}

// A stage cancel: the status row's stage cleared, the AL start record
// removed, the row's flags emptied and the row written back, all in one
// transaction; when any step fails nothing changes and the row shows what
// the server holds.
void Tworksheet1::cancelStage(const QString& statusUpdate, bool alStart, std::initializer_list<const char*> cleared,
                              bool zeroCkjs) {
    QString line;
    int seq = 0;
    if (!currentQn(&line, &seq)) return;
    // The row as the server holds it, after a cancel that did not go through.
    auto showServerRow = [&] {
        // A Post that threw can leave the row in edit state; its pending values are dropped before
        // the server's are laid over it.
        if (tblshedule->State() == DataSetState::Edit) tblshedule->Cancel();
        ClientDataSet4->OpenWith(worksheet_sql::sql("qnRow"), {line, seq});
        // If the server no longer returns the QN, the row keeps the values it had before the edit.
        if (!ClientDataSet4->IsEmpty()) tblshedule->RefreshCurrentValues(RowOf(*ClientDataSet4));
        ClientDataSet4->Close();
    };
    bool done = false;
    try {
        // The transaction object lives inside the try block. Leaving the block without a commit,
        // by an exception or by another save outcome, ends it before showServerRow reads the row,
        // so the reread sees the restored data.
        DbTransaction tr(ClientDataSet1->database());
        ClientDataSet1->ExecuteWith(statusUpdate, {line, seq});
        if (alStart) ClientDataSet1->ExecuteWith(worksheet_sql::sql("deleteStartMark"), {line, seq});
        tblshedule->Edit();
        for (const char* f : cleared) tblshedule->FieldByName(QString::fromLatin1(f))->setValue(QString());
        if (zeroCkjs) tblshedule->FieldByName(QStringLiteral("ckjs"))->setValue(0);
        tblshedule->Post();
        // A Post that returns does not by itself prove that the row was written. The rules object
        // records the outcome, and anything other than Updated leaves `done` false, so the status
        // change above is undone too.
        if (rules->lastOutcome() == SaveOutcome::Updated) {
            tr.commit();
            done = true;
        }
    } catch (...) {
        showServerRow();   // after the roll-back
        throw;
    }
    if (!done) showServerRow();
}

// The four PF and E cancels clear one flag each and leave the AL start record alone.
void Tworksheet1::CancelPFS1Click() { cancelStage(worksheet_sql::sql("cancelPfStart"), false, {"flag31p"}, false); }
void Tworksheet1::CancelPFX1Click() { cancelStage(worksheet_sql::sql("cancelPfFinish"), false, {"flag32p"}, false); }
void Tworksheet1::Cancels1Click() {
    cancelStage(worksheet_sql::sql("cancelAlStart"), true, {"flag3", "flag31a", "flag32a"}, false);
}
// Cancelling the AL finish also removes the start record and clears the same three flags as
// cancelling the start; beyond its own status statement it differs only in setting ckjs to 0.
void Tworksheet1::Cancelx1Click() {
    cancelStage(worksheet_sql::sql("cancelAlFinish"), true, {"flag3", "flag31a", "flag32a"}, true);
}
void Tworksheet1::CancelEs1Click() { cancelStage(worksheet_sql::sql("cancelEStart"), false, {"flag31e"}, false); }
void Tworksheet1::CancelEx1Click() { cancelStage(worksheet_sql::sql("cancelEFinish"), false, {"flag32e"}, false); }

// "Issue Production Marker": a QN ready for it ("A") gets "B".
void Tworksheet1::N4Click() {
    ClientDataSet1->OpenWith(worksheet_sql::sql("markerRight"), {CurrentUserId()});
    // Only a first field of exactly 1 grants the right; no row or another value refuses it.
    const bool r18 = !ClientDataSet1->IsEmpty() && ClientDataSet1->Fields(0)->AsInteger() == 1;
    ClientDataSet1->Close();
    if (!r18) {
        ShowMessage(QStringLiteral("沒有權限！"));
        return;
    }
    QString line;
    int seq = 0;
    if (!currentQn(&line, &seq)) return;
    Field* flag4 = tblshedule->FieldByName(QStringLiteral("flag4"));
    // Without this exit an unset flag4 would fall through to the last branch and be reported as
    // already issued.
    if (flag4->IsNull()) return;
    const QString v = flag4->AsString();
    // Letter case matters: "A" may be issued, "a" means the size allocation is not confirmed, and
    // any other value counts as issued.
    if (v == QLatin1String("A")) {
        tblshedule->Edit();
        flag4->setValue(QStringLiteral("B"));
        // flag401 is set in the same edit, so both columns reach the server with one Post.
        tblshedule->FieldByName(QStringLiteral("flag401"))->setValue(QStringLiteral("B"));
        tblshedule->Post();
    } else if (v == QLatin1String("a")) {
        ShowMessage(QStringLiteral("未確定尺碼分配，不能發放生產嘜架！"));
    } else {
        ShowMessage(QStringLiteral("已發放生產嘜架！"));
    }
}

// "Fix QN#": the suffix typed; one longer than the column is refused.
void Tworksheet1::FixQN1Click() {
    QString line;
    int seq = 0;
    if (!currentQn(&line, &seq)) return;
    QString answer;
    if (!InputQuery(QStringLiteral("Need to amend the QN#?"), QStringLiteral("Please input new QN#:"), answer) ||
        answer.isEmpty())
        return;
    // A size of 0 or less means the column has no known limit. With a size of 10, an answer of 11
    // characters is refused before the row enters edit state.
    const int size = tblshedule->FieldByName(QStringLiteral("fccs"))->Size();
    if (size > 0 && answer.size() > size) {
        ShowMessage(QStringLiteral("The QN# may have at most %1 characters.").arg(size));
        return;
    }
    tblshedule->Edit();
    tblshedule->FieldByName(QStringLiteral("fccs"))->setValue(answer);
    tblshedule->Post();
}

void Tworksheet1::FixQNGAIdd1Click() {
    QString line;
    int seq = 0;
    if (!currentQn(&line, &seq)) return;
    // Works on the server by key only; the board's row is not reread here. An exception skips the
    // "OK!".
    ClientDataSet1->ExecuteWith(worksheet_sql::sql("fixDaySeq"), {line, seq});
    ShowMessage(QStringLiteral("OK!"));
}

// "Delete QN GAI": the ledger of a started or finished QN only for "ADMIN".
void Tworksheet1::QNGAI1Click() {
    QString line;
    int seq = 0;
    if (!currentQn(&line, &seq)) return;
    const QString flag3 = tblshedule->FieldByName(QStringLiteral("flag3"))->AsString();
    // The ledger of a row whose flag3 is, say, "3s" is left alone without a message unless the
    // user id is exactly "ADMIN".
    if (CurrentUserId() != QLatin1String("ADMIN") &&
        (flag3.contains(QLatin1Char('s')) || flag3.contains(QLatin1Char('x'))))
        return;
    ClientDataSet1->ExecuteWith(worksheet_sql::sql("deleteGai"), {line, seq});
    ShowMessage(QStringLiteral("已清除QN GAI!"));
}

void Tworksheet1::StartTime1Click() {
    QString line;
    int seq = 0;
    if (!currentQn(&line, &seq)) return;
    Query1->OpenWith(worksheet_sql::sql("startMark"), {line, seq});
    // A row without stime counts as not marked, and then nothing is shown.
    const bool marked = !Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("stime"))->IsNull();
    // In the time pattern "nn" stands for the minutes, after the Delphi convention.
    if (marked)
        ShowMessage(QStringLiteral("User: ") + Query1->FieldByName(QStringLiteral("usr"))->AsString() +
                    QStringLiteral(" Marked AL \"s\" at: ") +
                    FormatDateTime(QStringLiteral("yy-MM-dd hh:nn:ss"),
                                   Query1->FieldByName(QStringLiteral("stime"))->AsDateTime()));
    Query1->Close();
}

void Tworksheet1::RecalculateQN1Click() {
    if (!tblshedule->Active() || tblshedule->IsEmpty()) return;
    // The recalculation is addressed by j_no, j2_job, rwo and acol, not by pline and seq; the
    // statement's parameters depend on this order.
    auto text = [this](const char* n) { return tblshedule->FieldByName(QString::fromLatin1(n))->AsString(); };
    ROQuery1->ExecuteWith(worksheet_sql::sql("updFccs"), {text("j_no"), text("j2_job"), text("rwo"), text("acol")});
}

// The board reloaded with the open QNs of one line, on QN `seq` (else the first).
void Tworksheet1::reloadLine(const QString& line, int seq) {
    tblshedule->Close();
    // Replaces whatever selection the board was loaded with, so after a move the user sees the
    // whole open line rather than the earlier filter.
    tblshedule->OpenWith(worksheet_sql::sql("lineOpen"), {line});
    if (!tblshedule->Locate(QStringLiteral("seq"), seq)) tblshedule->First();
}

// A click with a QN chosen for moving moves it to the clicked QN's place.
void Tworksheet1::cxView1CellClick() {
    // Label3 holds the seq of the QN chosen for moving and is the only sign of move mode; while it
    // is empty a click does nothing here. Edit2 must hold some text as well.
    if (ui->Label3->text().isEmpty() || ui->Edit2->currentText().trimmed().isEmpty()) return;
    QString line;
    int seq = 0;
    if (!currentQn(&line, &seq)) return;
    WaitCursor wait;
    const int oldSeq = ui->Label3->text().toInt();
    // The clicked row supplies the line and the target. With "12" in Label3 and a click on seq 5,
    // the statement gets the line, 12 and 5, and the reloaded board then stands on seq 5.
    ROQuery1->ExecuteWith(worksheet_sql::sql("moveQn"), {line, oldSeq, seq});
    reloadLine(line, seq);
    // Ends move mode last: when the move or the reload throws, the label keeps its number and the
    // choice stays active.
    ui->Label3->clear();
}

// Typing into a QN in sewing or finished needs r36; Enter always passes.
void Tworksheet1::cxView1KeyPress(QChar& key) {
    if (key == QChar(13) || !tblshedule->Active() || tblshedule->IsEmpty()) return;
    Field* f = tblshedule->FieldByName(QStringLiteral("flag3"));
    if (f->IsNull()) return;
    const QString flag3 = f->AsString();
    // The range is compared as text, not as a number: "3s" and "10s" fall inside it, while "h1",
    // "!h1" and an empty flag fall outside. An X in front, in either case, guards the row as well.
    const bool guardedRow = flag3.startsWith(QLatin1Char('X'), Qt::CaseInsensitive) ||
                            (flag3 >= QLatin1String("1") && flag3 <= QLatin1String("99s"));
    // The right is asked for only on a guarded row. Handing back a null character swallows the
    // keystroke, because the key is passed by reference.
    if (guardedRow && !HasRight(QStringLiteral("r36"), *ClientDataSet1)) key = QChar();
}

void Tworksheet1::cxView1CellDblClick() {
    const QModelIndex idx = cxView1->currentIndex();
    // The test is on the displayed text of the cell, not on its column.
    if (idx.isValid() && cxView1->model()->data(idx, Qt::DisplayRole).toString() == QLatin1String("Start Instruction"))
        ShowMessage(QStringLiteral("Double Click me!"));
}

// An alternate filter: the criteria without the procedures and rights of
// "Confirm", then the filter's own condition.
void Tworksheet1::alternateFilter(const QString& condition, bool aliased) {
    WaitCursor wait;
    cxView1->clearSorting();
    // Edits not yet saved go out before loadBoard replaces the rows.
    rules->Save();
    const WorksheetCriteria c = criteria();
    WorksheetClauses w(c);
    // Text and values come from the same builder, so the placeholders and the list of values stay
    // in step; a clause added here needs no change to the load below.
    w.add({WsClause::Line, WsClause::Project, WsClause::Workshop, WsClause::CustStyle, WsClause::Factory,
           WsClause::Division, WsClause::CustClass, WsClause::Product, WsClause::ProductCode, WsClause::ImpactCode,
           WsClause::Colour, WsClause::LbProcess, WsClause::PlcOrAdjusted, WsClause::Stream, WsClause::WithoutFwsDate,
           WsClause::ToArrangeFinished, WsClause::MergedFinished, WsClause::Season, WsClause::NotExchangeLines})
        .fixed(condition);
    // Any one of these three criteria switches the board to the idx7 order; otherwise it loads in
    // idx1.
    const bool idx7 = c.plcRearrange || c.stream || c.skuExchange;
    // The clause text contains patterns such as '%s%'. It goes in with a single arg call, which
    // does not scan the inserted text again; chaining another arg would.
    loadBoard((aliased ? worksheet_sql::sql("filterAliased") : worksheet_sql::sql("filter")).arg(w.text()), w.values(),
              idx7 ? QStringLiteral("idx7") : QStringLiteral("idx1"));
}

// Loads a filtered board and writes no workbook. It picks QNs with an "s" in flag3, or with an "x"
// while sqty is below scqty, such as 80 of 100. The outer brackets keep the OR together as one
// condition beside the other clauses.
void Tworksheet1::ExporttoExcel1Click() {
    alternateFilter(QStringLiteral("((flag3 like '%s%') or (flag3 like '%x%' and sqty<scqty))"), false);
}
void Tworksheet1::AllSewingQNs1Click() { alternateFilter(QStringLiteral("flag3 like '%s%'"), false); }
void Tworksheet1::PLCnotcompleted1Click() {
    // Tests the first character of lflag and leaves out lines by the first two characters of
    // pline.
    alternateFilter(QStringLiteral("substr(lflag,1,1) in ('!','^') and substr(pline,1,2) not in ('SG','PS','NS','RS','SB')"),
                    false);
}
void Tworksheet1::QN1Click() {
    // The subquery refers to the outer row as a, hence the aliased statement. For a QN with no
    // line_shjs row of flag '0' the minimum is null, the comparison is not true, and the QN is
    // left out.
    alternateFilter(QStringLiteral("flag3 like '%s%' and cfksrq<>(select min(dt1) from line_shjs b where a.pline=b.pline "
                                   "and a.seq=b.seq and b.flag='0')"),
                    true);
}

// "Export": the grid with its bands as title rows, to a workbook.
void Tworksheet1::BitBtn13Click() {
    QString name = SaveFileDialog(this, QStringLiteral("Export"), QStringLiteral("*.xlsx|*.xlsx"), QString(),
                                  QStringLiteral("xlsx"));
    if (name.isEmpty() || !tblshedule->Active()) return;
    // A typed "plan.xls" becomes "plan.xlsx", since the export writes that format.
    if (name.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) name += QLatin1Char('x');
    rules->Save();
    QString error;
    // The export reports failure by its return value; it is turned into an exception so that it is
    // not lost.
    if (!SaveDataGridToXlsx(cxView1, name, &error)) throw DataError(error);
}

namespace {

// The balance figures of a QN row of `src` (workers, machines, LB4); 0 when unknown.
std::array<double, 3> balanceOf(AdoQuery& maker, ClientDataSet& src) {
    auto text = [&src](const char* n) { return src.FieldByName(QString::fromLatin1(n))->AsString(); };
    // The maker query is shared with other commands, so its previous text is cleared before use
    // and it is closed again after reading.
    maker.SQL.Clear();
    maker.OpenWith(worksheet_sql::sql("balance"),
                   {text("tplant"), text("pline"), text("j2_job"), text("rwo"), text("fccs"), text("acol")});
    // Callers rely on the positions: 0 workers, 1 machines, 2 LB4. Only the first row is read, and
    // no row or a null field leaves 0.
    std::array<double, 3> out{0, 0, 0};
    if (!maker.IsEmpty())
        for (int i = 0; i < 3; ++i) out[size_t(i)] = maker.Fields(i)->IsNull() ? 0 : maker.Fields(i)->AsFloat();
    maker.Close();
    return out;
}

}  // namespace

// "Update LB%": the LB4 per cent of the QNs starting within 15 days.
void Tworksheet1::N5Click() {
    WaitCursor wait;
    // The limit is today plus 15 days: run on 1 March, it is 16 March.
    ClientDataSet1->OpenWith(worksheet_sql::sql("lbCandidates"), {QDate::currentDate().addDays(15)});
    for (ClientDataSet1->First(); !ClientDataSet1->Eof(); ClientDataSet1->Next()) {
        // A QN without balance figures yields 0, and that 0 is written like any other value.
        const double lb4 = balanceOf(rules->MakerQuery(), *ClientDataSet1)[2];
        auto text = [this](const char* n) { return ClientDataSet1->FieldByName(QString::fromLatin1(n))->AsString(); };
        try {
            // ClientDataSet1 is still being walked, so the update goes through ClientDataSet2.
            ClientDataSet2->ExecuteWith(worksheet_sql::sql("setLb4"), {lb4, text("tplant"), text("pline"), text("j2_job"),
                                                                         text("rwo"), text("acol"), text("fccs")});
        } catch (const DataError&) {
            // A row that cannot be saved costs one message and the loop goes on with the next QN;
            // other kinds of exception end the run.
            ShowMessage(QStringLiteral("Can not save!"));
        }
        // Lets the window repaint during a long run. User input stays excluded, so no click can
        // start another command that reopens ClientDataSet1 in the middle of the loop.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ClientDataSet1->Close();
}

// "Update RAD-4": work force, machines and LB4 of the QNs starting within 15
// days that lack a total, then the J and K columns.
void Tworksheet1::updateRAP41Click() {
    WaitCursor wait;
    ClientDataSet1->OpenWith(worksheet_sql::sql("radCandidates"), {QDate::currentDate().addDays(15)});
    for (ClientDataSet1->First(); !ClientDataSet1->Eof(); ClientDataSet1->Next()) {
        const std::array<double, 3> b = balanceOf(rules->MakerQuery(), *ClientDataSet1);
        auto text = [this](const char* n) { return ClientDataSet1->FieldByName(QString::fromLatin1(n))->AsString(); };
        // Unlike in N5Click, a failing row is not caught: the exception ends the run and the J and
        // K update after the loop is not reached. The rows share no transaction opened here.
        ClientDataSet2->ExecuteWith(worksheet_sql::sql("setRad4"), {b[0], b[1], b[2], text("tplant"), text("pline"),
                                                                      text("j2_job"), text("rwo"), text("acol"), text("fccs")});
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ClientDataSet1->Close();
    // Runs once, after the loop, so that it works on the figures just written.
    ClientDataSet1->ExecuteWith(worksheet_sql::sql("reupdSclh"));
}

void Tworksheet1::UpdateJKcolumns1Click() {
    WaitCursor wait;
    ClientDataSet1->ExecuteWith(worksheet_sql::sql("reupdSclh"));
}

void Tworksheet1::ALE1Click() {
    WaitCursor wait;
    ROQuery1->ExecuteWith(worksheet_sql::sql("updSewn"));
}

void Tworksheet1::UPDIEGRPandCLS1Click() {
    {
        // The inner block restores the cursor before the board is reloaded.
        WaitCursor wait;
        ClientDataSet1->ExecuteWith(worksheet_sql::sql("updIeClass"));
        ClientDataSet1->ExecuteWith(worksheet_sql::sql("updIeRelated"));
    }
    SpeedButton1Click();
}

void Tworksheet1::UpdateIEdataforQNGAI1Click() {
    QString line;
    int seq = 0;
    if (!currentQn(&line, &seq)) return;
    // Touches the ledger of this one QN; the board is not reloaded afterwards.
    ClientDataSet1->ExecuteWith(worksheet_sql::sql("updLedgerIe"), {line, seq});
    ShowMessage(QStringLiteral("OK!"));
}

// "Refresh data from COP_log": the order log's ex-factory dates replace the
// copy in one transaction, the QNs take them, then the board reloads.
void Tworksheet1::RefreshdatafromCOPlog1Click() {
    {
        WaitCursor wait;
        DbTransaction tr(ClientDataSet2->database());
        // The old copy is cleared inside the transaction, so if reading the order log fails, the
        // previous dates come back.
        ClientDataSet2->ExecuteWith(worksheet_sql::sql("clearExfty"));
        AdoQuery& maker = rules->MakerQuery();
        maker.SQL.Clear();
        maker.OpenWith(worksheet_sql::sql("copExfty"));
        for (maker.First(); !maker.Eof(); maker.Next())
            ClientDataSet2->ExecuteWith(worksheet_sql::sql("addExfty"),
                                        {maker.Fields(0)->Value(), maker.Fields(1)->Value(), maker.Fields(2)->Value(),
                                         maker.Fields(3)->Value()});
        maker.Close();
        // Must follow the loop, because the QNs take their dates from the copy just filled, and
        // must precede the commit, so that copy and QNs change together.
        ClientDataSet2->ExecuteWith(worksheet_sql::sql("updExfty"));
        tr.commit();
    }
    // Runs after the block, when the transaction is committed and gone. A board that was closed
    // stays closed.
    if (tblshedule->Active()) SpeedButton1Click();
}

void Tworksheet1::ClassbySize1Click() {
    if (!tblshedule->Active() || tblshedule->IsEmpty()) return;
    ClientDataSet1->OpenWith(worksheet_sql::sql("sizeClasses"), {tblshedule->FieldByName(QStringLiteral("cstyle"))->AsString()});
    // A first row with a null cls counts as no records, the same as an empty result.
    const bool none = ClientDataSet1->IsEmpty() || ClientDataSet1->FieldByName(QStringLiteral("cls"))->IsNull();
    ClientDataSet1->Close();
    if (none) {
        ShowMessage(QStringLiteral("There is no records for this style!"));
        return;
    }
    OpenSizeClasses(handOver());
}

void Tworksheet1::DBGridEh1Columns20EditButtonClick() {
    OpenOptSpecification(handOver());
}

void Tworksheet1::cxView1TMUPropertiesButtonClick() {
    // Both grid columns share one handler, so they open the same window.
    DBGridEh1Columns20EditButtonClick();
}

// "Access Sample Qty": the order side's sample requirements and RWO
// quantities replace the last import and the QNs take their sample
// quantities from them, in one transaction: nobody sees half a table.
void Tworksheet1::AccessSampleQty1Click() {
    WaitCursor wait;
    DbTransaction tr(ClientDataSet2->database());
    ClientDataSet2->ExecuteWith(worksheet_sql::sql("clearSamples"));
    ClientDataSet2->ExecuteWith(worksheet_sql::sql("clearRwoQty"));
    AdoQuery& maker = rules->MakerQuery();
    maker.SQL.Clear();
    maker.OpenWith(worksheet_sql::sql("woSamples"));
    auto text = [&maker](const char* n) { return maker.FieldByName(QString::fromLatin1(n))->AsString(); };
    auto number = [&maker](const char* n) {
        const Field* f = maker.FieldByName(QString::fromLatin1(n));
        // Quantities and order numbers that are null are stored as 0.
        return f->IsNull() ? 0 : f->AsInteger();
    };
    for (maker.First(); !maker.Eof(); maker.Next()) {
        // A sample without a date is stored with 8 August 1988 instead of null.
        const Field* ddt = maker.FieldByName(QStringLiteral("s_ddt"));
        ClientDataSet2->ExecuteWith(worksheet_sql::sql("addSample"),
                                    {text("j2_job"), text("acol"), text("psiz"), number("s_order"), number("c_order"),
                                     text("s_type"), text("s_ws"), number("s_qty"),
                                     ddt->IsNull() ? QDate(1988, 8, 8) : ddt->AsDateTime().date(), text("s_add"),
                                     text("s_fun"), text("j_no")});
        // Repaints while the transaction is open; with user input excluded, no other command can
        // slip its statements in between.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    maker.Close();
    // The same query object is reopened with the second statement, so the text and number helpers,
    // which hold it by reference, read the new rows.
    maker.OpenWith(worksheet_sql::sql("rwoQty"));
    for (maker.First(); !maker.Eof(); maker.Next()) {
        ClientDataSet2->ExecuteWith(worksheet_sql::sql("addRwoQty"),
                                    {text("workorderno"), text("colorcode"), number("qty"), text("projectno")});
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    maker.Close();
    // Needs both imported tables complete, so it comes after the two loops and before the commit.
    ClientDataSet2->ExecuteWith(worksheet_sql::sql("updSamples"));
    tr.commit();
}
