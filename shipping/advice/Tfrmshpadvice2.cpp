/*
 * Lists the shipping advices of a plant, year and week and starts the work on them. A change of a
 * filter runs ComboBox1Change, which opens the list again; loading_ holds this back while
 * setFilters changes several filters at once. Opening, renumbering and deleting act on the current
 * row of Query1, while the customs export and the exit pass take the marked rows through
 * markedAdvices. Typed dates are written by Query1AfterPost whenever a row is posted. The export
 * fills a hidden grid, whose columns give the layout of the workbook.
 */
#include "shipping/advice/Tfrmshpadvice2.h"
#include "shipping/advice/adviceservice.h"

#include "app/rights/rights.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/advice/shpadvice_sql.h"
#include "shipping/advice/advicewrites.h"
#include "shipping/customs/sampleexport.h"
#include "shipping/customs/customs_sql.h"
#include "shipping/customs/customsforms.h"
#include "shipping/customs/makercopy.h"
#include "shipping/exitpass/TfrmExfty.h"
#include "platform/xlsx/datagridexport.h"
#include "shipping/advice/Tfrmshpadvice.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmshpadvice2> frmshpadvice2;

namespace {

// The object name matters: FormKit::wire and setRightsState find the buttons by it. The form is
// the parent and so owns the button.
QPushButton* enquiryButton(QWidget* form, QBoxLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, form);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    return b;
}

} // namespace

Tfrmshpadvice2::Tfrmshpadvice2(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("Shipping Advice  - Enquiry"));
    resize(1000, 560);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Factory "), this));
    ComboBox1 = new UpperComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // The empty first entry stands for no plant condition, see ComboBox1Change.
    ComboBox1->addItems({QString(), QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CL")});
    ComboBox1->setEditText(QStringLiteral("SL"));
    top->addWidget(ComboBox1);
    top->addWidget(new QLabel(QStringLiteral("Year "), this));
    yEdit1 = new SpinEdit(this);
    yEdit1->setObjectName(QStringLiteral("yEdit1"));
    // The upper limit is 2050 until the next calendar year passes it: in 2049 it is still 2050, in
    // 2055 it becomes 2056.
    yEdit1->setRange(2007, std::max(2050, QDate::currentDate().year() + 1));
    yEdit1->setValue(QDate::currentDate().year());
    top->addWidget(yEdit1);
    top->addWidget(new QLabel(QStringLiteral("Week"), this));
    wEdit1 = new SpinEdit(this);
    wEdit1->setObjectName(QStringLiteral("wEdit1"));
    // Some years have a week 53, so the range has to reach it.
    wEdit1->setRange(1, 53);
    top->addWidget(wEdit1);
    top->addStretch();
    v->addLayout(top);

    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setMultiSelect(true);
    DBGridEh1->addColumn(QStringLiteral("tplant"), QStringLiteral("Factory")).setReadOnly(true);
    DBGridEh1->addColumn(QStringLiteral("shpno"), QStringLiteral("Shipping Advice #")).setReadOnly(true);
    DBGridEh1->addColumn(QStringLiteral("exfty"), QStringLiteral("Actual Ex-fty Date"));
    DBGridEh1->addColumn(QStringLiteral("trdt"), QStringLiteral("Actual Transit Date| ")).setVisible(false);
    GridColumn& cat = DBGridEh1->addColumn(QStringLiteral("trcat"), QStringLiteral("Actual Transit Date|Category"));
    cat.setVisible(false);
    cat.setPickList({QStringLiteral("On board date"), QStringLiteral("Cargo receiving date"), QStringLiteral("Departure date")});
    DBGridEh1->addColumn(QStringLiteral("dt"), QStringLiteral("Creation Date")).setReadOnly(true);
    marks_.attach(DBGridEh1);
    v->addWidget(DBGridEh1, 1);

    auto* customs = new QHBoxLayout;
    chk01 = new QCheckBox(QStringLiteral("合併款號"), this);
    chk01->setObjectName(QStringLiteral("chk01"));
    chk02 = new QCheckBox(QStringLiteral("使用FOB單價%"), this);
    chk02->setObjectName(QStringLiteral("chk02"));
    Edit1 = new QLineEdit(QStringLiteral("100.00"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // For display only; FormShow puts the percentage in force here, and 100.00 stays when there is
    // none.
    Edit1->setReadOnly(true);
    chk03 = new QCheckBox(QStringLiteral("附帶樣板報關單"), this);
    chk03->setObjectName(QStringLiteral("chk03"));
    ComboBox2 = new UpperComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setEnabled(false);
    // The sample number can be chosen only while the box is ticked; exportshpno likewise ignores
    // the text when it is not.
    connect(chk03, &QCheckBox::toggled, ComboBox2, &QWidget::setEnabled);
    for (QWidget* w : std::initializer_list<QWidget*>{chk01, chk02, Edit1, chk03, ComboBox2})
        customs->addWidget(w);
    customs->addStretch();
    v->addLayout(customs);
    ComboBox2->OnDropDown = [this] { ComboBox2Enter(); };

    ADOQuery2 = new AdoQuery(this, QStringLiteral("ADOQuery2"));
    DataSource2 = FormKit::dataSource(this, "DataSource2", ADOQuery2);
    // Never shown to the user: this grid exists so that its columns, titles and formats can be
    // written to the workbook by exportshpno.
    cxGrid1 = new DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DataSource2);
    cxGrid1->setReadOnly(true);
    struct ExportCol { const char* field; const char* title; const char* format; };
    // The order here is the column order of the workbook. The field wght is listed twice on
    // purpose of layout, as second-unit quantity and as net weight, so a lookup by that name would
    // not tell the two apart.
    const ExportCol exportCols[] = {
        {"shpno", "单据号", nullptr},       {"exfty", "日期", nullptr},
        {"shr", "境外收货人|代号", nullptr}, {"xh", "项号", nullptr},
        {"contractno", "合同号", nullptr},  {"con_seq", "序号", nullptr},
        {"customseqno", "料号 (归|并号)", nullptr}, {"hsname", "商品名称", nullptr},
        {"remarks", "申报要素", nullptr},   {"c_name", "目的地国家", nullptr},
        {"sqty", "数量|(原单位)", "#0"},    {"unit", "原单位|= 法定|计量单位", nullptr},
        {"wght", "千克 = |(计算重量)|法二单位数量", "0.00"}, {"hsunit", "申报计|量单位", nullptr},
        {"curr", "币制", nullptr},          {"sbqty", "申报数量|(计量单位)", "0.00"},
        {"unitpx", "申报单价|(计量单位)", "0.00"}, {"ttlpx", "申报总价", "0.00"},
        {"box", "箱数", nullptr},           {"wght", "净重", "0.00"},
        {"mz", "毛重", "0.00"},
    };
    for (const ExportCol& c : exportCols) {
        // The titles hold Chinese text in UTF-8 and need fromUtf8; field names and formats are
        // plain ASCII.
        GridColumn& col = cxGrid1->addColumn(QLatin1String(c.field), QString::fromUtf8(c.title));
        if (c.format)
            col.setDisplayFormat(QLatin1String(c.format));
    }
    cxGrid1->setVisible(false);
    v->addWidget(cxGrid1);

    auto* b1 = new QHBoxLayout;
    enquiryButton(this, b1, "BitBtn1", QStringLiteral("OK"));
    enquiryButton(this, b1, "BitBtn2", QStringLiteral("Change Shipping Advice #"));
    enquiryButton(this, b1, "BitBtn3", QStringLiteral("Delete"));
    enquiryButton(this, b1, "BitBtn4", QStringLiteral("Save"));
    enquiryButton(this, b1, "BitBtn5", QStringLiteral("Exit"));
    b1->addStretch();
    v->addLayout(b1);
    auto* b2 = new QHBoxLayout;
    enquiryButton(this, b2, "BitBtn6", QStringLiteral("出口報關單"));
    enquiryButton(this, b2, "BitBtn7", QStringLiteral("貨物出門條"));
    enquiryButton(this, b2, "BitBtn8", QStringLiteral("建立樣板出口報關單"));
    enquiryButton(this, b2, "BitBtn9", QStringLiteral("設定每個客戶FOB單價%"));
    enquiryButton(this, b2, "BitBtn10", QStringLiteral("導出貨期資料"));
    b2->addStretch();
    v->addLayout(b2);
    FormKit::wire(this, {{"BitBtn1", &Tfrmshpadvice2::BitBtn1Click},
                         {"BitBtn2", &Tfrmshpadvice2::BitBtn2Click},
                         {"BitBtn3", &Tfrmshpadvice2::BitBtn3Click},
                         {"BitBtn4", &Tfrmshpadvice2::BitBtn4Click},
                         {"BitBtn6", &Tfrmshpadvice2::BitBtn6Click},
                         {"BitBtn7", &Tfrmshpadvice2::BitBtn7Click},
                         {"BitBtn9", &Tfrmshpadvice2::BitBtn9Click},
                         {"BitBtn10", &Tfrmshpadvice2::BitBtn10Click}});
    FormKit::wireClose(this, "BitBtn5");
    // The sample declaration comes with its own form.
    FormKit::connectClicked(FormKit::clickable(this, "BitBtn8"), this, [] {
        if (FormRegistry::built(QStringLiteral("Tfrmsmpl_export"), QStringLiteral("樣板出口報關單")))
            OpenSampleDeclaration();
    });
    // Shared by the three filters. While loading_ is set the change is ignored, because setFilters
    // loads once at its end.
    auto reload = [this] {
        if (!loading_)
            guarded(this, [this] { ComboBox1Change(); });
    };
    // Connected after the start values are set, so building the form runs no query.
    // editTextChanged covers both typing and picking a plant, so a typed plant queries at each
    // key.
    connect(ComboBox1, &QComboBox::editTextChanged, this, reload);
    connect(yEdit1, &QSpinBox::valueChanged, this, reload);
    connect(wEdit1, &QSpinBox::valueChanged, this, reload);
}

// The form is freed on close. Callbacks that may come later have to check that it still exists, as
// in BitBtn6Click.
void Tfrmshpadvice2::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmshpadvice2::FormShow()
{
    AdoQuery q;
    q.OpenWith(customs_sql::sql("percentInForce"));
    if (!q.IsEmpty() && !q.Fields(0)->IsNull())
        Edit1->setText(QString::number(q.Fields(0)->AsFloat(), 'f', 2));
}

void Tfrmshpadvice2::ComboBox2Enter()
{
    AdoQuery q;
    q.OpenWith(customs_sql::sql("sampleNumbers"));
    // Clearing an editable combo box empties its text, and the first item added then becomes the
    // current one. The text is kept and put back, so opening the list does not change the choice.
    const QString keep = ComboBox2->currentText();
    ComboBox2->clear();
    for (q.First(); !q.Eof(); q.Next())
        ComboBox2->addItem(q.Fields(0)->AsString());
    ComboBox2->setEditText(keep);
}

void Tfrmshpadvice2::BitBtn6Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // The number form is shown without waiting for it, so this form may be closed and freed before
    // the number is submitted. The guarded pointer is then null and the submit does nothing.
    QPointer<Tfrmshpadvice2> self(this);
    OpenForm(frmshpexfty, o, [self](Tfrmshpexfty& d) {
        d.setNumberMode(QStringLiteral("出口報關單"), [self](const QString& document) {
            if (self)
                guarded(self, [&] { self->exportshpno(document); });
        });
    });
}

// Prepares the marked advices for customs, runs the export procedure and saves its rows as a
// workbook. The preparation writes to the database, so its order counts: percentages, customs
// figures, maker copies, then the export that reads the result.
void Tfrmshpadvice2::exportshpno(const QString& document)
{
    const QList<std::pair<QString, QString>> advices = markedAdvices();
    // Without marks it stops here, before anything is written.
    if (advices.isEmpty())
        return;
    WaitCursor wait;
    QStringList numbers;
    AdoQuery percents;
    percents.OpenWith(customs_sql::sql("effectivePercents"));
    ClientDataSet w;
    for (const auto& [plant, number] : advices) {
        numbers << number;
        // The percentages are read once and gone through again for each advice, so the cursor has
        // to return to the first row. Two advices and three customers make six applyPercent calls
        // and two customsFigures calls.
        for (percents.First(); !percents.Eof(); percents.Next())
            w.ExecuteWith(customs_sql::sql("applyPercent"),
                          {percents.FieldByName(QStringLiteral("pcent"))->AsFloat(), plant, number,
                           percents.FieldByName(QStringLiteral("cust"))->AsString()});
        // Runs once per advice, after the last customer's percentage has been applied to it.
        w.ExecuteWith(shpadvice_sql::sql("customsFigures"), {plant, number});
        QApplication::processEvents();
    }
    ReplaceMakerAdviceCopies(advices);
    const bool merge = chk01->isChecked(), percent = chk02->isChecked();
    // Two check boxes choose one of four procedures. The case with both has to be tested first,
    // since each single test would also be true for it.
    const SqlText& proc = merge && percent ? customs_sql::sql("exportCmbPerct")
                          : percent        ? customs_sql::sql("exportPerct")
                          : merge          ? customs_sql::sql("exportCmb")
                                           : customs_sql::sql("export");
    // The numbers go in as one text joined by commas, such as A1,A2 for two advices. The sample
    // number is an empty text unless its box is ticked.
    ADOQuery2->OpenWith(proc, {document, numbers.join(QLatin1Char(',')),
                               chk03->isChecked() ? ComboBox2->currentText() : QString()});
    const QString path = SaveFileDialog(this, QStringLiteral("Save"), QStringLiteral("Excel File (*.xls)|*.xls|Any file (*.*)|*.*"),
                                        QString(), QStringLiteral("xls"), document + QStringLiteral("_Summary.xls"));
    // Cancelling skips only the workbook; the figures written above stay in the database.
    if (path.isEmpty())
        return;
    QString error;
    // A failed save is raised as a DataError, which leaves through the guarded call in
    // BitBtn6Click.
    if (!SaveDataGridToXlsx(cxGrid1, path, &error))
        throw DataError(error);
}

void Tfrmshpadvice2::BitBtn9Click()
{
    // Checked at the click; the button itself stays enabled whatever the right is.
    if (!HasRight(QStringLiteral("r58"))) {
        ShowMessage(QStringLiteral("You have not right!"));
        return;
    }
    OpenExportPercentage();
}

void Tfrmshpadvice2::BitBtn10Click()
{
    OpenShipmentExport();
}

void Tfrmshpadvice2::setFilters(const QString& plant, int year, int week)
{
    // Without the flag each changed value would run the query, up to three times and with mixed
    // filters, for example the new plant with the old week. The call at the end loads once, and
    // also when no value changed.
    loading_ = true;
    ComboBox1->setEditText(plant);
    yEdit1->setValue(year);
    wEdit1->setValue(week);
    loading_ = false;
    ComboBox1Change();
}

// Switches renumbering, deletion, the two declaration buttons and typing in the grid together.
// Opening an advice and the exit pass are not affected.
void Tfrmshpadvice2::setRightsState(bool on)
{
    for (const char* b : {"BitBtn2", "BitBtn3", "BitBtn6", "BitBtn8"})
        if (auto* w = findChild<QPushButton*>(QLatin1String(b)))
            w->setEnabled(on);
    DBGridEh1->setReadOnly(!on);
}

void Tfrmshpadvice2::ComboBox1Change()
{
    // The year and the week are parameters 1 and 2 of the statement, so the optional plant
    // condition is numbered from 3. Its value has to be appended after those two.
    SqlCriteria c(3);
    // An empty plant adds no condition, and the list is then limited by year and week alone.
    if (!ComboBox1->currentText().isEmpty())
        c.add(QStringLiteral("tplant="), ComboBox1->currentText());
    QVariantList values{yEdit1->value(), wEdit1->value()};
    values << c.values();
    Query1->OpenWith(shpadvice_sql::sql("advices").arg(c.text()), values);
    // The marks refer to rows of the former list.
    marks_.clear();
}

// Gives plant and number of the marked rows in the order marks_ lists them. Reading them moves the
// cursor, so the current row is remembered and restored.
QList<std::pair<QString, QString>> Tfrmshpadvice2::markedAdvices()
{
    QList<std::pair<QString, QString>> out;
    const int keep = Query1->RecNo();
    for (int row : marks_.rows()) {
        // Marks count rows from 0, record numbers from 1.
        Query1->setRecNo(row + 1);
        out.append({Query1->FieldByName(QStringLiteral("tplant"))->AsString(),
                    Query1->FieldByName(QStringLiteral("shpno"))->AsString()});
    }
    // An empty list has no record to go back to.
    if (keep > 0)
        Query1->setRecNo(keep);
    return out;
}

void Tfrmshpadvice2::BitBtn1Click()
{
    // Dates still being typed are posted, and so written, before the advice is refreshed and
    // opened.
    FormKit::postRow(*Query1);
    if (Query1->Active() && !Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("tplant"))->AsString().isEmpty()) {
        WaitCursor wait;
        const QString plant = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
        const QString number = Query1->FieldByName(QStringLiteral("shpno"))->AsString();
        ClientDataSet p;
        // Has to run before the advice form reads the lines, so that they show the refreshed data.
        p.ExecuteWith(shpadvice_sql::sql("refresh"), {plant, number});
        const bool customs = HasRight(QStringLiteral("r_pack_kesto"));
        // Opening already loads the advice once, before updcontractno writes the contract data;
        // the second load below brings those values onto the screen.
        Tfrmshpadvice1* a = OpenShippingAdvice(plant, number);
        a->setCustomsEditable(customs);
        a->updcontractno(plant, number);
        a->load(plant, number);
        // Loading fills the notes but not these two texts, so they come from the row of this list.
        // They are set last, because the form limits their length during the load.
        a->Edit2->setText(Query1->FieldByName(QStringLiteral("declaration_no"))->AsString());
        a->Edit3->setText(Query1->FieldByName(QStringLiteral("car_text"))->AsString());
        a->Memo1->clear();
        if (!Query1->FieldByName(QStringLiteral("notepad"))->AsString().isEmpty())
            a->Memo1->setPlainText(Query1->FieldByName(QStringLiteral("notepad"))->AsString());
    }
    // Stands outside the test: with no advice chosen, the button still closes the form. Closing
    // frees it, so nothing may follow that uses its members.
    Close();
}

// The header and its lines take the new number in one transaction; a number
// the plant already uses is refused and nothing changes.
void Tfrmshpadvice2::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const QString plant = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    const QString old = Query1->FieldByName(QStringLiteral("shpno"))->AsString();
    const QString typed = InputBox(QStringLiteral("Change Shipping Advice #"),
                                   QStringLiteral("Please input a new shipping advice #:"), old);
    // An empty answer and the unchanged number both count as no change.
    if (typed.isEmpty() || typed == old)
        return;
    ClientDataSet w;
    w.OpenWith(shpadvice_sql::sql("numberUsed"), {plant, typed});
    if (w.Fields(0)->AsInteger() > 0) {
        ShowMessage(QStringLiteral("Shipping Advice # %1 is already used.").arg(typed));
        return;
    }
    try {
        DbTransaction tr(Databases::scheduling());
        // Both statements take the new number, the plant and the old number. One without the other
        // would separate the lines from their header, hence the shared transaction.
        w.ExecuteWith(shpadvice_sql::sql("renameHeader"), {typed, plant, old});
        w.ExecuteWith(shpadvice_sql::sql("renameLines"), {typed, plant, old});
        tr.commit();
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
        return;
    }
    // Only after the commit does the list take the new number. Posting also runs Query1AfterPost,
    // which writes the dates of the row again; by then the header already carries the number in
    // the row.
    Query1->Edit();
    Query1->FieldByName(QStringLiteral("shpno"))->setAsString(typed);
    Query1->Post();
}

// The dates and the transit category (empty: "On board date") of the row.
void Tfrmshpadvice2::Query1AfterPost()
{
    try {
        // Update only: an advice that is no longer stored gives the message and is not created
        // again.
        RowSave save(AdviceDatesWrite());
        save.noRowText = QStringLiteral("Can not save!");
        save.save(RowOf(*Query1), SaveMode::UpdateOnly);
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// Has no write of its own: posting the row runs Query1AfterPost, the one place where the dates are
// saved.
void Tfrmshpadvice2::BitBtn4Click() { FormKit::postRow(*Query1); }

// An advice and its lines go together.
void Tfrmshpadvice2::BitBtn3Click()
{
    // A row without a seq value is left alone.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    if (MessageDlgCaption(QStringLiteral("Confirmation"), QStringLiteral("Delete this shipping advice?"),
                          MsgDlgType::Confirmation, mbOKCancel)
        != mrOk)
        return;
    // Both values are read now, since the row they come from leaves the list below.
    const QString plant = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    const QString number = Query1->FieldByName(QStringLiteral("shpno"))->AsString();
    DbTransaction tr(Databases::scheduling());
    ClientDataSet w;
    // The lines go before the header, so at no step are there lines whose header is gone.
    w.ExecuteWith(shpadvice_sql::sql("dropLines"), {plant, number});
    w.ExecuteWith(shpadvice_sql::sql("dropHeader"), {plant, number});
    tr.commit();
    // The row leaves the list only after the commit. If a statement fails, the exception skips
    // this and the list still shows the advice.
    Query1->Delete();
    // The rows after the deleted one move up: with row 2 gone, row 3 becomes 2, and a kept mark
    // would point at the wrong advice.
    marks_.clear();
}

// The pass of the marked advices, in marking order: found again or numbered.
void Tfrmshpadvice2::BitBtn7Click()
{
    const QList<std::pair<QString, QString>> advices = markedAdvices();
    // No marks, no pass; the current row is not taken in their place.
    if (advices.isEmpty())
        return;
    IssueExitPass(ExitPassKey(advices));
}

// Shows the enquiry on the given filters and returns the form. The setup captures the arguments by
// reference, so it has to run before this function returns.
Tfrmshpadvice2* OpenAdviceEnquiry(const QString& plant, int year, int week, std::optional<bool> rightsState)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenForm(frmshpadvice2, o, [&](Tfrmshpadvice2& f) {
        f.setFilters(plant, year, week);
        // Without a value the buttons and the grid keep the state they have, which on a form
        // already open is the one set earlier.
        if (rightsState)
            f.setRightsState(*rightsState);
    });
}

// The result is empty both when the enquiry is closed and when its plant field is empty; a caller
// cannot tell the two apart.
QString AdviceEnquiryPlant() { return frmshpadvice2 ? frmshpadvice2->ComboBox1->currentText() : QString(); }
