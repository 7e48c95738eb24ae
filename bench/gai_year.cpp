// The daily GAI report's PDF batch road over a span of days on the demo
// database: for each workshop of plant SL's ledger and each day, the driver
// load and both sheets into one day file, no window; against the same two
// sheets printed from the rows, labels and notes of each file held in memory
// (engine only). Alternating rounds.
// Days: MEROVAN_GAI_DAYS, the days up to yesterday (default 31; 365 for a year).
#include "bench/alternating.h"

#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/checkcombo.h"
#include "achievement/gai/gaireport.h"
#include "app/gai/gaimode.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/radiogroup.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

// Measures what the whole report batch costs beyond printing its sheets. gaiPrepare() sends each
// workshop and day once through the batch and keeps the rows, labels and notes it finds on the
// form as one of these records. From then on gaiRoad() repeats the batch, while gaiFromMemory()
// puts the kept records on the sheets of a second form and prints them. main() has to prepare
// before the benchmarks run and to delete the forms before the shared state goes.
struct GaiDayFile {
    QString shop;
    QDate day;
    std::unique_ptr<MemoryPipeline> rows;
    QHash<QString, QString> labels;
    QHash<QString, QStringList> notes;   // memo name -> lines
};

// Two forms are kept so that feeding sheets from memory doesn't disturb those of the batch. The
// form pointers don't own their objects; main() deletes them. The temporary directory removes its
// PDFs when it is destroyed.
struct GaiYearBench {
    QTemporaryDir pdfs;
    QStringList shops;
    QList<QDate> days;
    Tfrmachieving* road = nullptr;   // the batch's form
    Tfrmachieving* held = nullptr;   // its sheets fed from memory
    std::vector<GaiDayFile> files;
};
// Filled in gaiPrepare() and not at start-up, because its forms are widgets and need the
// QApplication that main() creates.
std::unique_ptr<GaiYearBench> gaiYear;

// Looked up by object name on both sheets; a sheet without such a memo is passed over.
const char* const kGaiMemos[] = {"ppMemo6", "actionLog", "behindNotes"};

Tfrmachieving* gaiForm()
{
    auto* f = new Tfrmachieving;
    GaiMode::apply(*f, true);
    f->setFormStyle(FormStyle::Normal);
    return f;
}

// Workshop A1 on 5 March 2027 gives A1_20270305.pdf. The name is the same in each round, so later
// rounds write to the same path.
QString gaiFile(const QString& shop, const QDate& day)
{
    return QDir(gaiYear->pdfs.path()).filePath(shop + QLatin1Char('_') + day.toString(QStringLiteral("yyyyMMdd")) +
                                               QStringLiteral(".pdf"));
}

// The batch's road for one workshop and day: selectors, driver load, Preview to the day file.
void gaiBatchDay(const QString& shop, const QDate& day)
{
    Tfrmachieving* f = gaiYear->road;
    f->ComboBox1->setText(QStringLiteral("SL"));
    f->ComboBox2->setText(shop);
    f->opt1->setItemIndex(1);
    f->DateEdit1->setDate2(day);
    // The load comes after the selectors, since it is they that say which workshop and day to
    // load.
    f->BitBtn8Click();
    Report* r = f->ppReport1();
    // With PDF as the device and both dialogs off, the button below writes the file without
    // waiting for anyone.
    r->DeviceType = ReportDevice::PdfFile;
    r->ShowPrintDialog = false;
    r->ShowCancelDialog = false;
    r->PdfFileName = gaiFile(shop, day);
    f->BitBtn2Click();
}

void gaiRoad()
{
    for (const QString& shop : gaiYear->shops)
        for (const QDate& day : gaiYear->days) gaiBatchDay(shop, day);
}

void gaiFromMemory()
{
    GaiDailyReport* d = gaiYear->held->dailyReport;
    Report* sheets[] = {d->mainSheet, d->supplementSheet};
    for (GaiDayFile& file : gaiYear->files) {
        for (Report* r : sheets) {
            // The rows stay owned by the file record, which outlives the forms: main() deletes
            // those first.
            r->setPipeline(file.rows.get());
            // The same labels are offered to both sheets; a name that a sheet doesn't have is
            // skipped.
            for (auto it = file.labels.constBegin(); it != file.labels.constEnd(); ++it)
                if (auto* l = r->findChild<ReportLabel*>(it.key())) l->Caption = it.value();
            for (auto it = file.notes.constBegin(); it != file.notes.constEnd(); ++it)
                if (auto* m = r->findChild<ReportMemo*>(it.key())) m->Lines = it.value();
        }
        // The added suffix keeps these files apart from the batch's: A1_20270305.pdf.mem.pdf.
        if (!Report::PrintToPdf(gaiFile(file.shop, file.day) + QStringLiteral(".mem.pdf"), {d->mainSheet, d->supplementSheet}))
            qFatal("no PDF");
    }
}

void gaiPrepare()
{
    gaiYear = std::make_unique<GaiYearBench>();
    GaiYearBench& b = *gaiYear;
    bool ok = false;
    int n = qEnvironmentVariableIntValue("MEROVAN_GAI_DAYS", &ok);
    // A variable that is missing, not a number, zero or negative falls back to 31 days.
    if (!ok || n <= 0) n = 31;
    const QDate last = QDate::currentDate().addDays(-1);
    // Counts down so that the days run oldest first: with n = 3 and yesterday the 10th, the list
    // is 8, 9, 10.
    for (int i = n - 1; i >= 0; --i) b.days << last.addDays(-i);
    ClientDataSet ds;
    ds.OpenWith(QStringLiteral("select distinct tshop from line_shjs where tplant='SL' and tshop>'' and tshop<>'SC1' "
                               "order by 1"));
    for (ds.First(); !ds.Eof(); ds.Next()) b.shops << ds.Fields(0)->AsString();
    b.road = gaiForm();
    b.held = gaiForm();
    b.held->ppReport1();
    b.held->dailyReport->mainSheet->Detail()->BeforePrint = nullptr;   // reads the form's rows
    // Each file once through the road: its rows, labels and notes kept in memory.
    int rowCount = 0, pages = 0;
    for (const QString& shop : b.shops)
        for (const QDate& day : b.days) {
            // Must come first: the loops below read the rows and texts this call leaves on the
            // batch's form.
            gaiBatchDay(shop, day);
            GaiDayFile file;
            file.shop = shop;
            file.day = day;
            file.rows = std::make_unique<MemoryPipeline>();
            ClientDataSet& q = *b.road->Query1;
            QStringList fields;
            // The names are collected in field order, the order in which the values of each row
            // are added below.
            for (int i = 0; i < q.FieldCount(); ++i) fields << q.Fields(i)->FieldName().toLower();
            file.rows->setFields(fields);
            for (q.First(); !q.Eof(); q.Next()) {
                QVariantList v;
                for (int i = 0; i < q.FieldCount(); ++i) v << q.Fields(i)->Value();
                file.rows->addRow(v);
            }
            rowCount += q.RecordCount();
            file.labels = b.road->dailyReport->labels();
            for (Report* r : {b.road->dailyReport->mainSheet, b.road->dailyReport->supplementSheet})
                for (const char* m : kGaiMemos)
                    if (auto* memo = r->findChild<ReportMemo*>(QString::fromLatin1(m)))
                        file.notes.insert(QString::fromLatin1(m), memo->Lines);
            // Moved because the record holds a unique_ptr and can't be copied; file must not be
            // used after this.
            b.files.push_back(std::move(file));
            // Stops at the first missing PDF, so the rounds don't time a batch that writes
            // nothing.
            if (!QFile::exists(gaiFile(shop, day))) qFatal("no day file for %s", qPrintable(shop));
            ++pages;
        }
    std::printf("GAI batch: %lld days (%s .. %s) x %lld workshops (%s) = %d day files, %d ledger rows\n",
                static_cast<long long>(b.days.size()), qPrintable(b.days.first().toString(Qt::ISODate)),
                qPrintable(b.days.last().toString(Qt::ISODate)), static_cast<long long>(b.shops.size()),
                qPrintable(b.shops.join(QLatin1Char(','))), pages, rowCount);
}

void BM_GaiBatchVsSheetsFromMemory(benchmark::State& state)
{
    // The in-memory side is passed first and the batch second, the reverse of the label.
    RunAlternating(state, "GAI PDF batch (driver load, both sheets) / the same sheets from rows in memory", gaiFromMemory,
                   gaiRoad);
    state.counters["files"] = double(gaiYear->files.size());
}
BENCHMARK(BM_GaiBatchVsSheetsFromMemory)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the QApplication is constructed, which picks its platform then. A value
    // already in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        // The inner block makes the databases go before the application does. Within it the forms
        // are deleted first, then the shared state, and the connections are closed last, while dbs
        // still exists.
        TestDatabases dbs;
        dbs.activate();
        gaiPrepare();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        delete gaiYear->road;
        delete gaiYear->held;
        gaiYear.reset();
        Databases::closeAll();
    }
    return 0;
}
