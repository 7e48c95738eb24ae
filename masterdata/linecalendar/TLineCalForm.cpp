/*
 * Lists, recomputes and saves the week52 days for the calendar forms derived from this class. A
 * derived form calls bindCommon first, because the filters, date edits, grid and work dataset are
 * null until then. Its OK can then build the filters, open the days with openDays and call
 * attachRules, which needs the opened fields. Changing a trigger field recomputes the row, and
 * posting writes it with the description that rowWrite() gives. Those descriptions are cut from
 * one full column list, so the order of that list matters.
 */
#include "masterdata/linecalendar/TLineCalForm.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "masterdata/linecalendar/linecalendar_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Columns common to both updates, in the order of the texts.
void headColumns(WriteDescription& w)
{
    w.key(QStringLiteral("date1"), WriteType::Date).key(QStringLiteral("line"), WriteType::Text);
    for (const char* c : {"secto", "sectt", "sectc", "workero", "workert", "workerc", "sectt1"})
        w.number(QLatin1String(c));
    w.text(QStringLiteral("wday"), QStringLiteral("-"))
        .text(QStringLiteral("shft"), QStringLiteral("D"))
        .text(QStringLiteral("flag"), QStringLiteral(""));
    for (const char* c : {"lsect", "asect", "rsect", "osect", "ttl", "a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2",
                          "esect", "csect", "zsect"})
        w.number(QLatin1String(c));
    w.text(QStringLiteral("emarks"), QStringLiteral("")).text(QStringLiteral("lmemo"), QStringLiteral(""));
    w.number(QStringLiteral("ottl"));
}

} // namespace

// Every column of a line day the calendars write: the head, the default
// calendars' differences, the current calendar's figures.
const WriteDescription& lineDayWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("week52"));
        headColumns(w);
        // The position of diff2 is the border: a number or text added after it is left out of
        // defaultDayWrite, while currentDayWrite takes it in without further change.
        for (const char* c : {"ocu", "dcu", "diff1", "diff2", "def_sb", "def_tg", "def_kh", "def_lk", "def_ky", "def_kh1", "def_kh2",
                              "def_kh3", "def_cl", "arr_tg", "arr_kh", "arr_lk", "arr_ky", "arr_cst", "arr_cu", "arr_td",
                              "cur_kh"})
            w.number(QLatin1String(c));
        w.text(QStringLiteral("cur_khe"), QStringLiteral(""));
        for (const char* c : {"cur_td", "cur_cl", "cur_m2", "cur_kh3", "arr_cl", "arr_m2", "arr_kh1", "arr_kh2", "arr_kh3"})
            w.number(QLatin1String(c));
        for (const char* c : {"arr_2he", "arr_khe", "def_khe"})
            w.text(QLatin1String(c), QStringLiteral(""));
        w.number(QStringLiteral("arr_2h")).number(QStringLiteral("def_td"));
        return w;
    }();
    return d;
}

namespace {
// The columns of the line day but the ones `leftOut`, in declaration order.
QStringList lineDayColumnsBut(const QStringList& leftOut)
{
    // Key columns are not listed, so positions in the result count the other columns only.
    QStringList out;
    for (const WriteColumn& c : lineDayWrite().all())
        if (!c.key && !leftOut.contains(c.name))
            out << c.name;
    return out;
}
} // namespace

const WriteDescription& defaultDayWrite()
{
    static const WriteDescription d = [] {
        // the head and the differences: every column after diff2 is the current calendar's
        const QStringList all = lineDayColumnsBut({});
        // The head gives 29 names, then come ocu, dcu, diff1 and diff2, so diff2 has index 32 and
        // mid(0, 33) keeps it as the last one. If diff2 were renamed, indexOf would give -1 and
        // the list would be empty.
        return lineDayWrite().only(all.mid(0, all.indexOf(QStringLiteral("diff2")) + 1));
    }();
    return d;
}

const WriteDescription& currentDayWrite()
{
    // Only the two differences are dropped; ocu and dcu stay, so both kinds of calendar write
    // them.
    static const WriteDescription d =
        lineDayWrite().only(lineDayColumnsBut({QStringLiteral("diff1"), QStringLiteral("diff2")}));
    return d;
}

QVariantMap dayRowForWrite(const ClientDataSet& ds)
{
    QVariantMap row = RowOf(ds);
    // Only a missing or null ottl is replaced: with csect 480, a null ottl is written as 480, but
    // an ottl of 0 stays 0. The change is made in the returned map, not in the dataset.
    const QVariant ottl = row.value(QStringLiteral("ottl"));
    if (!ottl.isValid() || ottl.isNull())
        row[QStringLiteral("ottl")] = row.value(QStringLiteral("csect"));
    return row;
}

TLineCalForm::TLineCalForm(QWidget* parent, linecal::RuleSet rules)
    : TForm(parent, FormStyle::MDIChild), rules_(rules)
{
    week52 = new ClientDataSet(this, QStringLiteral("week52"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(week52);
    ClientDataSet2 = new ClientDataSet(this, QStringLiteral("ClientDataSet2"));
    week52->setIndexFieldNames(QStringLiteral("date1;line"));
    week52->AfterPost = [this](ClientDataSet&) { week52AfterPost(); };
}

void TLineCalForm::bindCommon(QComboBox* plant, QComboBox* shop, QComboBox* line, DateEdit* from, DateEdit* to,
                              DataGrid* grid, ClientDataSet* work)
{
    plant_ = plant;
    shop_ = shop;
    line_ = line;
    from_ = from;
    to_ = to;
    grid_ = grid;
    work_ = work;
    grid_->setDataSource(DataSource1);
    grid_->setExistingRowsOnly();   // the days are made on the server; the grid only edits them
    for (QComboBox* c : {plant_, shop_, line_})
        c->installEventFilter(this);
}

bool TLineCalForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(watched);
    // Focus events go on to the base class, so the combo still receives them. Enter is consumed
    // once OK has run; with enterRunsOk_ false it reaches the combo like any other key.
    if (combo && (combo == plant_ || combo == shop_ || combo == line_)) {
        if (event->type() == QEvent::FocusIn)
            guarded(this, [&] { comboEntered(combo); });
        else if (event->type() == QEvent::KeyPress && enterRunsOk_) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                guarded(this, [&] { SpeedButton1Click(); });
                return true;
            }
        }
    }
    return TForm::eventFilter(watched, event);
}

void TLineCalForm::period(QDate& from, QDate& to) const
{
    const QDate today = QDate::currentDate();
    // Each empty edit is replaced on its own. On 10 March with both empty, the period runs from 10
    // March to 31 December of the same year.
    from = from_->isEmpty() ? today : from_->Date();
    to = to_->isEmpty() ? QDate(today.year(), 12, 31) : to_->Date();
}

QString TLineCalForm::plantText() const { return plant_->currentText().trimmed(); }
QString TLineCalForm::shopText() const { return shop_->currentText().trimmed(); }
QString TLineCalForm::lineText() const { return line_->currentText().trimmed(); }

QString TLineCalForm::plantFilter() const
{
    const QString p = plant_->currentText().trimmed();
    return p == QLatin1String("KBT") ? QStringLiteral("KB") : p;
}

SqlCriteria TLineCalForm::filters(int firstParam, const QString& alias, bool kbtAsKb) const
{
    // Filters are added in the order line, plant, workshop, and an empty one takes no number. With
    // firstParam 3 and only line and workshop typed, line is x3 and workshop is x4. The alias is
    // put straight before the column name, so it must bring its own dot.
    SqlCriteria c(firstParam);
    const QString line = line_->currentText().trimmed();
    const QString plant = kbtAsKb ? plantFilter() : plant_->currentText().trimmed();
    const QString shop = shop_->currentText().trimmed();
    if (!line.isEmpty())
        c.add(alias + QStringLiteral("line="), line);
    if (!plant.isEmpty())
        c.add(alias + QStringLiteral("tplant="), plant);
    if (!shop.isEmpty())
        c.add(alias + QStringLiteral("tshop="), shop);
    return c;
}

void TLineCalForm::openDays(const QString& sql, const QVariantMap& dates, const SqlCriteria& c, int firstParam)
{
    week52->Close();
    // Parameters of the previous listing have to go first, since the number of filters can differ
    // each time.
    week52->params().Clear();
    for (auto it = dates.cbegin(); it != dates.cend(); ++it)
        week52->params().CreateParam(FieldType::Date, it.key()).setValue(it.value());
    // Numbering must start at the same firstParam that was given to filters(), or the values would
    // not meet their placeholders in the text.
    int n = firstParam;
    for (const QVariant& v : c.values())
        week52->params().CreateParam(FieldType::String, QStringLiteral("x%1").arg(n++)).setValue(v);
    // The statement needs a %1 where the filter conditions go; the typed values themselves travel
    // as parameters, not in the text.
    week52->CommandText = sql.arg(c.text());
    week52->Open();
}

void TLineCalForm::prepareDays(const QDate& from, const QDate& to)
{
    work_->Close();
    work_->params().Clear();
    // The line is sent in upper case, and as an empty string when none is typed.
    work_->params().CreateParam(FieldType::String, QStringLiteral("line")).setValue(line_->currentText().trimmed().toUpper());
    work_->params().CreateParam(FieldType::Date, QStringLiteral("date1")).setValue(from);
    work_->params().CreateParam(FieldType::Date, QStringLiteral("date2")).setValue(to);
    work_->CommandText = linecalendar_sql::sql("setCalendar");
    work_->Execute();
}

void TLineCalForm::attachRules(const QStringList& percentColumns)
{
    // Columns absent from the opened query are skipped, so one list can serve queries with
    // different columns.
    for (const QString& c : percentColumns)
        if (Field* f = week52->FindField(c))
            f->DisplayFormat = QStringLiteral("0.00;;'");
    for (const QString& t : linecal::triggers(rules_))
        if (Field* f = week52->FindField(t))
            f->OnChange = [this](Field&) { secttchange(); };
}

void TLineCalForm::secttchange()
{
    // Recomputing sets fields that may be triggers themselves; without this check each such change
    // would start the calculation again.
    if (recomputing_)
        return;
    recomputing_ = true;
    // Clears the flag on leaving the method, even by an exception; otherwise the rules would stay
    // off until the window is closed.
    struct Reset { bool& b; ~Reset() { b = false; } } reset{recomputing_};
    linecal::recomputeRow(rules_, *week52);
}

void TLineCalForm::week52AfterPost()
{
    RowSave save(rowWrite());
    save.scratch = work_;
    save.data = week52;
    // The save object gets only a raw pointer, so this holder must live until save() has returned.
    QuorinServicePtr service = SessionService();
    save.service = service.get();
    save.save(dayRowForWrite(*week52), SaveMode::UpdateOnly);
    // The row has already been written by its own update, so its change is taken into the loaded
    // data instead of staying in the log as pending.
    week52->MergeChangeLog();
    afterSave();
}

void TLineCalForm::BitBtn2Click()
{
    FormKit::postRow(*week52);
}

void TLineCalForm::applyRight()
{
    editable_ = HasRight(QStringLiteral("r2"), NullRight::Grants);
    grid_->setReadOnly(!editable_);
}

bool TLineCalForm::firstShow()
{
    const bool first = !shown_;
    shown_ = true;
    return first;
}

QAction* TLineCalForm::command(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                               void (TLineCalForm::*handler)(), bool shown)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(keys);
    // Keeps the keys local to this window, so two open calendars with the same shortcuts do not
    // compete for them.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);   // the shortcut works while the window has the focus
    if (shown && menu)
        menu->addAction(a);
    if (handler)   // none: the command does nothing
        connect(a, &QAction::triggered, this, [this, handler] { guarded(this, [&] { (this->*handler)(); }); });
    return a;
}

void TLineCalForm::startFilters(bool clearPlant)
{
    from_->setDate2(QDate::currentDate());
    to_->setDate2(QDate::currentDate());
    if (clearPlant)
        plant_->setEditText(QString());
    shop_->setEditText(QString());
    line_->setEditText(QString());
    // Comes after the workshop text is cleared, because fillList puts back whatever text it finds.
    fillList(shop_, linecalendar_sql::sql("workshops"));
    applyRight();
}

void TLineCalForm::fillList(QComboBox* combo, const QString& sql, const QVariantList& args)
{
    // clear() also empties the edit text of an editable combo, so the text is kept here and
    // restored at the end.
    const QString typed = combo->currentText();
    combo->clear();
    work_->OpenWith(sql, args);
    for (work_->First(); !work_->Eof(); work_->Next()) {
        combo->addItem(work_->Fields(0)->AsString());
        // Lets the window repaint during a long list. Handlers can run between two rows, so they
        // must leave work_ alone until the loop ends.
        QApplication::processEvents();
    }
    work_->Close();
    combo->setEditText(typed);
}

void TLineCalForm::SetStandardCalendar1Click()
{
    // The inner block ends the wait cursor before the message box opens. Only the two dates go to
    // the server, so the plant, workshop and line filters do not narrow this command.
    QDate from, to;
    {
        WaitCursor wait;
        period(from, to);
        // The dataset's own connection is preferred; the default one serves when none is set.
        RemoteConnection* conn = work_->RemoteServer() ? work_->RemoteServer() : defaultRemoteConnection();
        conn->AppServer().call(QStringLiteral("setstandardcalendar"), {from, to});
    }
    ShowMessage(QStringLiteral("OK!"));
}

void TLineCalForm::CopyFromOtherLine1Click()
{
    WaitCursor wait;
    const QString target = line_->currentText().trimmed();
    const QString source = InputBox(QStringLiteral("Copy from other line"), QStringLiteral("Please input a line:"), QString());
    // Unlike OK, an empty date stops the command here instead of falling back to today or 31
    // December. A blank source or target line stops it as well.
    if (source.trimmed().isEmpty() || target.isEmpty() || from_->isEmpty() || to_->isEmpty())
        return;
    ClientDataSet2->ExecuteWith(linecalendar_sql::sql("copyLine"),
                                {source.trimmed().toUpper(), target, from_->Date(), to_->Date()});
    // Lists the days again so that the grid shows the copied figures.
    SpeedButton1Click();
}
