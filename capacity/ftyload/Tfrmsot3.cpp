/*
 * Lists sales-order lines grouped by factory and lets the user correct the ex-factory and T3
 * dates. The rows are loaded when the form is shown and again whenever the project box changes.
 * Each open attaches handlers that set the week number belonging to a changed date, and posting a
 * row updates it in the database.
 */
#include "capacity/ftyload/Tfrmsot3.h"
#include "ui_Tfrmsot3.h"

#include "capacity/ftyload/ftyload.h"
#include "capacity/ftyload/ftyload_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/format/formatting.h"
#include "platform/ui/connect.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/groupedgrid.h"

#include <QPushButton>

FormVar<Tfrmsot3> frmsot3;

Tfrmsot3::Tfrmsot3(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmsot3)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->LogChanges = true;
    GroupedGrid* g = ui->cxView1;
    g->setDataSource(DataSource1);
    // The order of these columns matters: TPLANT is the seventh, and it is hidden below by its
    // index 6, counted from 0. A column added before it means changing that index.
    g->addColumn(QStringLiteral("SOPNO"), QStringLiteral("SOP #"), 110);
    g->addColumn(QStringLiteral("J_NO"), QStringLiteral("Project #"), 110);
    g->addColumn(QStringLiteral("ORDLINE"), QStringLiteral("Order Line"), 80);
    g->addColumn(QStringLiteral("DDT"), QStringLiteral("Delivery Date"), 100);
    g->addColumn(QStringLiteral("EXFTY"), QStringLiteral("Ex-fty Date"), 100);
    g->addColumn(QStringLiteral("T3"), QStringLiteral("T3 Date"), 100);
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Factory"), 80);
    // Only these two dates are opened for editing; each has a week field that Query1AfterOpen
    // keeps in step.
    g->setColumnEditable(QStringLiteral("EXFTY"));
    g->setColumnEditable(QStringLiteral("T3"));
    g->setGroupFields({QStringLiteral("TPLANT")});
    // The factory shows in its group rows only.
    g->setColumnHidden(6, true);
    ui->cxView1->addAction(ui->Expandall1);
    ui->cxView1->addAction(ui->Collapseall1);
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [](ClientDataSet& ds) {
        RowSave save(ftyload::soDatesWrite());
        save.data = &ds;
        save.saveAfterApply(SaveMode::UpdateOnly);
    };
    connect(ui->Edit1, &QLineEdit::textChanged, this, [this] { guarded(this, [&] { Edit1Change(); }); });
    connectClick(this, ui->Expandall1, &Tfrmsot3::Expandall1Click);
    connectClick(this, ui->Collapseall1, &Tfrmsot3::Collapseall1Click);
    // "Save" and "Preview" have no action.
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmsot3::~Tfrmsot3() { delete ui; }

// The empty argument leaves the statement without a condition, so all rows it covers are listed.
void Tfrmsot3::FormShow() { guarded(this, [&] { Query1->OpenWith(ftyload_sql::sql("soDates").arg(QString())); }); }

// Filters by the beginning of the project number; clearing the box brings the full list back.
void Tfrmsot3::Edit1Change()
{
    SqlCriteria c;
    if (!ui->Edit1->text().isEmpty())
        c.add(QStringLiteral("j_no like "), ui->Edit1->text() + QLatin1Char('%'));
    QString where = c.text();
    // The criteria text starts with " and ", five characters meant for joining to an existing
    // condition. As this statement has none yet, they are replaced: " and j_no like ..." becomes "
    // where j_no like ...".
    if (!where.isEmpty())
        where.replace(0, 5, QStringLiteral(" where "));
    Query1->OpenWith(ftyload_sql::sql("soDates").arg(where), c.values());
}

// The handlers have to be set after every open, because the fields are made anew each time.
void Tfrmsot3::Query1AfterOpen()
{
    // The week of a date follows it; a cleared date keeps its week.
    auto weekOf = [this](const char* date, const char* week) {
        // The handler keeps its own copy of the week field's name pointer, which refers to a
        // string literal, so it stays usable after this method has returned.
        Query1->FieldByName(QLatin1String(date))->OnChange = [this, week](Field& f) {
            if (f.IsNull() || IsEmptyDate(f.AsDateTime().date()))
                return;
            // The week is set in the same row edit as the date, so both are saved by the same
            // post.
            Query1->FieldByName(QLatin1String(week))->setValue(IsoWeekNo(f.AsDateTime().date()));
        };
    };
    weekOf("exfty", "exwk");
    weekOf("t3", "t3wk");
}

// Both actions are also attached to the grid itself and open or close all factory groups at once.
void Tfrmsot3::Expandall1Click() { ui->cxView1->FullExpand(); }
void Tfrmsot3::Collapseall1Click() { ui->cxView1->FullCollapse(); }
