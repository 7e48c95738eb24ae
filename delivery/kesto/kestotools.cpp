/*
 * Gives the notice form its keyboard commands and opens its side views. InstallKestoTools turns a
 * table of names, captions, keys and functions into actions, and each triggered action runs its
 * function through guarded(). The functions read the notice's current header from Query1 and its
 * current line from Query2, then run a text from kestotools_sql.h on a data set of their own. They
 * do not reload the form's queries after such a write. Side views share one opener, which gives
 * them no owner and passes on the set-up function.
 */
#include "delivery/kesto/kestotools.h"

#include "app/rights/rights.h"
#include "delivery/ibooking13/ibooking13open.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "delivery/kesto/kestotools_sql.h"
#include "delivery/webcopy/webcopy.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "platform/xlsx/datasetexport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>

namespace {

const QString kExcelFilter = QStringLiteral("Excel file(*.xls)|*.xls|Any file(*.*)|*.*");


// Each statement gets a short-lived data set, so Query1 and Query2 keep their rows and their
// position. The values go in the order of :x1, :x2 and so on.
void toolExec(const SqlText& t, const QVariantList& values = {})
{
    ClientDataSet q;
    q.ExecuteWith(t, values);
}

QString headerText(Tfrmkesto& k, const char* field) { return k.Query1->FieldByName(QLatin1String(field))->AsString(); }

// A side view of another family, opened by class name without an owner.
TForm* sideView(const QString& id, const QString& caption, const std::function<void(TForm&)>& setUp = {})
{
    // A view that is not built yields nullptr and its set-up function does not run, so callers
    // need no check of their own for this.
    if (!FormRegistry::built(id, caption))
        return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return FormRegistry::open(id, o, setUp);
}

ClientDataSet* viewSet(TForm& f, const char* name) { return f.findChild<ClientDataSet*>(QLatin1String(name)); }

void changeNumber(Tfrmkesto& k)
{
    // Cancelling the prompt or entering only blanks ends here, before the database is touched. The
    // procedure gets the notice key, the present number and the trimmed new one, in that order.
    QString number;
    if (!InputQuery(QStringLiteral("Change Kesto #"), QStringLiteral("Please input new Kesto #"), number)
        || number.trimmed().isEmpty())
        return;
    WaitCursor wait;
    toolExec(kestotools_sql::sql("rename"), {k.noticeSeq(), headerText(k, "kesto"), number.trimmed()});
}

void inspectionBooking(Tfrmkesto& k)
{
    PrintInspectionBooking(NoticeRef{k.noticeSeq()}, headerText(k, "tplant"), headerText(k, "kesto"));
}

void actualDates()
{
    WaitCursor wait;
    // The customer PO procedure runs first, then the dates, then the times. The two updates fill
    // only nulls on rows of status '6', so a second run leaves dates and times that are already
    // filled as they are.
    toolExec(kestotools_sql::sql("custPo"));
    toolExec(kestotools_sql::sql("actualDate"));
    toolExec(kestotools_sql::sql("actualTime"));
}

void updateWeights()
{
    WaitCursor wait;
    AdoQuery w(nullptr, QStringLiteral("DataSet2"));
    w.SQL.setText(kestotools_sql::sql("weights"));
    w.Open();
    struct Row { QString style, size; double nnw; };
    // The weights are copied into memory before the first update, so the write loop does not
    // depend on the position of the reading set.
    std::vector<Row> rows;
    for (w.First(); !w.Eof(); w.Next())
        rows.push_back({w.FieldByName(QStringLiteral("styleno"))->AsString(), w.FieldByName(QStringLiteral("psiz"))->AsString(),
                        w.FieldByName(QStringLiteral("nnw"))->AsFloat()});
    for (const Row& r : rows) {
        for (const SqlText* t : {&kestotools_sql::sql("weightNotice"), &kestotools_sql::sql("weightManifest")}) {
            // The try block surrounds a single update. When the notice update of a size fails, the
            // message appears and the manifest update of that size is still attempted, followed by
            // the remaining rows.
            try {
                toolExec(*t, {r.nnw, r.style, r.size});
            } catch (const DataError&) {
                ShowMessage(QStringLiteral("Can not save!"));
            }
        }
        // Pending events are handled once per weight row, which lets the windows repaint during a
        // long run.
        QApplication::processEvents();
    }
}

void printRwo(Tfrmkesto& k)
{
    // An empty file name means there is nothing to save to, so the command ends before the query
    // is opened.
    const QString file = SaveFileDialog(&k, QStringLiteral("Save"), kExcelFilter, QString(), QStringLiteral("xls"));
    if (file.isEmpty())
        return;
    WaitCursor wait;
    ClientDataSet q;
    q.OpenWith(kestotools_sql::sql("rwoExport"), {k.noticeSeq()});
    QString error, written;
    if (!ExportDataSetToXlsx(&q, file, {}, &error, &written)) {
        ShowMessage(error);
        return;
    }
    // The exporter reports the path it really wrote, and that path is opened rather than the one
    // asked for. While the message service is recording, the file is written but no program is
    // started for it.
    if (!MessageService::recording())
        QDesktopServices::openUrl(QUrl::fromLocalFile(written));
}

void transitView(Tfrmkesto& k)
{
    const QString id = QStringLiteral("Tfrmrwotrans");
    if (!FormRegistry::built(id, QStringLiteral("Transit Flow 3 / Flow 4 by RWO")))
        return;
    auto line = [&k](const char* f) { return k.Query2->FieldByName(QLatin1String(f))->AsString(); };
    // The same four values, in this order, go to the procedure and then to the select on
    // tbl_rtrs1, so the view lists the rows of just this plant, project, WO and RWO.
    const QVariantList key{headerText(k, "tplant"), line("j_no"), line("j2_job"), line("rwo")};
    {
        // The inner block ends the wait cursor before the view opens. The procedure must have run
        // by then, because the view's query reads the table afterwards.
        WaitCursor wait;
        toolExec(kestotools_sql::sql("transit"), key);
    }
    // The key and the form are captured by reference, so this set-up is valid only while
    // transitView is still running and must not be stored for later.
    sideView(id, QStringLiteral("Transit Flow 3 / Flow 4 by RWO"), [&key, &k](TForm& f) {
        BindToNotice(f, k);
        if (auto* q = viewSet(f, "Query1"))
            q->OpenWith(kestotools_sql::sql("transitRows"), key);
    });
}

// Every row of the outstanding-RWO grid with its titles, as the grid shows them.
void exportOutstanding(Tfrmkesto& k)
{
    auto* grid = k.findChild<DataGrid*>(QStringLiteral("DBGridEh1"));
    // The message appears only when the grid exists and the export returns true.
    if (grid && ExportDataGrid(&k, grid, QStringLiteral("Save"), kExcelFilter, QStringLiteral("xls")))
        ShowMessage(QStringLiteral("succeeded!"));
}

// Active is tested first, so IsEmpty is asked only of an open set.
bool noticeOpen(Tfrmkesto& k) { return k.Query1->Active() && !k.Query1->IsEmpty(); }

} // namespace

void OpenKestoPast(bool byMonth)
{
    // The report form has two sets of period fields, and both start at today: the year in
    // SpinEdit1 and SpinEdit3, the month or week in SpinEdit2 and SpinEdit4. A control that is not
    // found by its name is skipped.
    const QDate today = QDate::currentDate();
    sideView(QStringLiteral("Tfrmkestopast"), QStringLiteral("Kesto Past Performance Analysis Report"), [&](TForm& f) {
        if (auto* c = f.findChild<QComboBox*>(QStringLiteral("ComboBox1")))
            c->setEditText(QStringLiteral("SL"));
        if (auto* c = f.findChild<QComboBox*>(QStringLiteral("ComboBox2")))
            c->setEditText(QStringLiteral("CUST BY CUST"));
        for (const char* n : {"SpinEdit1", "SpinEdit3"})
            if (auto* s = f.findChild<QSpinBox*>(QLatin1String(n)))
                s->setValue(today.year());
        for (const char* n : {"SpinEdit2", "SpinEdit4"})
            if (auto* s = f.findChild<QSpinBox*>(QLatin1String(n))) {
                // The maximum has to be set before the value, because a spin box cuts a value to
                // its range: with a limit of 12 still in place, week 40 would become 12. Weeks go
                // up to 53 because some ISO years have that many.
                s->setMaximum(byMonth ? 12 : 53);
                s->setValue(byMonth ? today.month() : today.weekNumber());
            }
        for (const char* n : {"Label4", "Label7"})
            if (auto* l = f.findChild<QLabel*>(QLatin1String(n)))
                l->setText(byMonth ? QStringLiteral("Month") : QStringLiteral("Week"));
    });
}

// Call this once the form's grids exist. They are looked up by name here, and a grid that is
// missing then gets neither its pop-up item nor its double-click, without any message.
void InstallKestoTools(Tfrmkesto& k)
{
    // One command: the action's object name, its caption, its keys and what it runs. Empty keys
    // give an action without a shortcut.
    struct Item {
        const char* name;
        const char* caption;
        const char* keys;
        std::function<void()> run;
    };
    Tfrmkesto* f = &k;
    auto noAction = [] {};
    const Item items[] = {
        {"UpdOSQTY1", "Upd OSQTY", "Alt+S",
         [] {
             WaitCursor wait;
             toolExec(kestotools_sql::sql("rwoQtyAll"));
             toolExec(kestotools_sql::sql("voyageQtyAll"));
         }},
        {"ChangeKESTO1", "Change Kesto#", "Alt+U", [f] { changeNumber(*f); }},
        {"RecalculateVoyage1", "Re-calculate Voyage", "Alt+M",
         [] {
             WaitCursor wait;
             toolExec(kestotools_sql::sql("recalcAll"));
         }},
        {"FirstPage1", "First Page", "F12",
         [f] {
             // The page is changed only when another one is in front, so pressing F12 on the first
             // page does nothing.
             if (auto* pages = f->findChild<QTabWidget*>(QStringLiteral("PageControl1")); pages && pages->currentIndex() != 0)
                 pages->setCurrentIndex(0);
         }},
        {"KESTOEnquiry1", "Kesto Enquiry", "F11",
         [] { sideView(QStringLiteral("Tfrmkestoqty_enq"), QStringLiteral("Kesto Qty Enquiry by project")); }},
        {"CheckRWO1", "Check RWO", "F6", [f] { f->CheckRWO1Click(); }},
        {"RemoveVoyage1", "Remove Voyage", "Ctrl+Alt+V", noAction},
        {"RefreshKESTO1", "Refresh Kesto", "Alt+F8",
         [f] {
             WaitCursor wait;
             toolExec(kestotools_sql::sql("refreshLines"), {f->noticeSeq()});
         }},
        {"PrintRWO1", "Print RWO", "Ctrl+Alt+P", [f] { printRwo(*f); }},
        {"ransferDatatoWeb1", "Transfer Data to Web", "Ctrl+Alt+T",
         [f] { TransferDatatoWeb(*f); }},
        {"CompareKESTOMNF1", "Compare Kesto_MNF", "Alt+F6", [f] { f->CompareKestoMNF1Click(); }},
        {"PrintInspectionBooking1", "Print Inspection Booking", "Ctrl+Alt+B", [f] { inspectionBooking(*f); }},
        {"KESTOpastbymonth1", "Kesto past by month", "Ctrl+Alt+H", [] { OpenKestoPast(true); }},
        {"RefreshActualDate1", "Refresh Actual Date", "Alt+F9", [] { actualDates(); }},
        {"CheckSampleQty1", "Check Sample Qty", "Ctrl+Alt+S", noAction},
        {"OutstandingRWOs1", "Outstanding RWOs", "Ctrl+Alt+O",
         [f] { f->OutstandingRWOs1Click(); }},
        {"UpdateWeight1", "Update Weight", "Ctrl+Alt+W", [] { updateWeights(); }},
        {"ACCESSCUSTPOQTY1", "ACCESS_CUSTPOQTY", "Ctrl+Shift+C", noAction},
        {"DepartmentalTransitT3AQLpassExfty1", "Departmental Transit (T3/AQL pass/Ex-fty)", "",
         [f] {
             // The view needs an open notice with a current line that has a WO. Without one the
             // command ends silently, and the order of the tests keeps fields from being read on a
             // closed or empty set.
             if (!noticeOpen(*f) || !f->Query2->Active() || f->Query2->IsEmpty()
                 || f->Query2->FieldByName(QStringLiteral("j2_job"))->AsString().isEmpty())
                 return;
             sideView(QStringLiteral("TfrmKESTO_T3AQLEXFTY"), QStringLiteral("Departmental Transit [T3 / AQL (pass) / Ex-fty]"),
                      [f](TForm& t) { BindToNotice(t, *f); });
         }},
    };
    for (const Item& i : items) {
        auto* a = new QAction(QLatin1String(i.caption), f);
        a->setObjectName(QLatin1String(i.name));
        if (*i.keys) {
            a->setShortcut(QKeySequence(QLatin1String(i.keys)));
            // The keys work while the focus is in this form or one of its children, so another
            // window may use the same keys for itself.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        f->addAction(a);
        // The function is copied into the connection, because the items table is gone once this
        // method returns. Naming the form as context ends the connection when the form is
        // destroyed.
        QObject::connect(a, &QAction::triggered, f, [f, run = i.run] { guarded(f, run); });
    }
    // The outstanding-RWO grid's pop-up item.
    if (auto* g = k.findChild<DataGrid*>(QStringLiteral("DBGridEh1"))) {
        // This action belongs to the grid rather than the form, and the ActionsContextMenu policy
        // makes Qt build the grid's right-click menu from such actions.
        auto* a = new QAction(QStringLiteral("Export to Excel"), g);
        a->setObjectName(QStringLiteral("ExporttoExcel1"));
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        g->addAction(a);
        QObject::connect(a, &QAction::triggered, f, [f] { guarded(f, [f] { exportOutstanding(*f); }); });
    }
    // The RWO grid's double-click: on "PO Qty" the transit by RWO, elsewhere the size lines.
    if (auto* g = k.findChild<DataGrid*>(QStringLiteral("DBGridEh2")))
        g->OnDblClick = [f](DataGrid& grid) {
            guarded(f, [&] {
                // A negative index means no current column. It must be ruled out before column(c)
                // is asked, and the double-click then goes to the third page, index 2, as for
                // other columns.
                const int c = grid.currentColumn();
                if (c >= 0 && grid.column(c).fieldName() == QLatin1String("qty"))
                    transitView(*f);
                else if (auto* pages = f->findChild<QTabWidget*>(QStringLiteral("PageControl1")))
                    pages->setCurrentIndex(2);
            });
        };
}
