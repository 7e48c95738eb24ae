/*
 * Asks for a factory and an ex-factory date range and writes the matching advice lines to an Excel
 * file. The constructor lays out the inputs and ties the buttons to their handlers, and FormShow
 * fills in the dates. The export handler binds the three inputs to the exportAdvice query on
 * Query1 and hands that open dataset to the exporter.
 */
#include "delivery/pastperf/Tfrmexportshpadv.h"
#include "delivery/pastperf/pastperf_sql.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datasetexport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmexportshpadv> frmexportshpadv;

Tfrmexportshpadv::Tfrmexportshpadv(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Export Shipping Advice to Excel"));
    Query1 = FormKit::dataSet(this, "Query1");
    auto* v = new QVBoxLayout(this);
    auto* row = new QGridLayout;
    auto* box = new UpperComboBox(this);
    box->setObjectName(QStringLiteral("ComboBox1"));
    box->setEditable(true);
    box->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ")});
    // Starting value for a form opened without a preset; Tfrmkestopast::BitBtn2Click replaces it
    // with its own factory text.
    box->setEditText(QStringLiteral("SL"));
    ComboBox1 = box;
    row->addWidget(new QLabel(QStringLiteral("Factory "), this), 0, 0);
    row->addWidget(ComboBox1, 0, 1);
    v->addLayout(row);
    auto* g = new QGroupBox(QStringLiteral("Ex-fty Period"), this);
    g->setObjectName(QStringLiteral("GroupBox1"));
    auto* gl = new QGridLayout(g);
    DateEdit1 = new DateEdit(g);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new DateEdit(g);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    gl->addWidget(new QLabel(QStringLiteral("From "), g), 0, 0);
    gl->addWidget(DateEdit1, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("To "), g), 1, 0);
    gl->addWidget(DateEdit2, 1, 1);
    v->addWidget(g);
    auto* buttons = new QHBoxLayout;
    auto* ex = new QPushButton(QStringLiteral("Export"), this);
    ex->setObjectName(QStringLiteral("BitBtn1"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(ex);
    buttons->addWidget(close);
    v->addLayout(buttons);
    // Handlers are tied to buttons by object name, so these strings have to match the
    // setObjectName calls above.
    FormKit::wire(this, {{"BitBtn1", &Tfrmexportshpadv::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

void Tfrmexportshpadv::FormShow()
{
    const QDate today = QDate::currentDate();
    // Opening the form on 17 May gives a range of 1 May to 17 May.
    DateEdit1->setDate2(QDate(today.year(), today.month(), 1));
    DateEdit2->setDate2(today);
}

void Tfrmexportshpadv::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmexportshpadv::BitBtn1Click()
{
    WaitCursor wait;
    // Values are bound by position: from date, to date, factory. The box is editable, so the
    // factory need not be a listed code.
    Query1->OpenWith(pastperf_sql::sql("exportAdvice"), {DateEdit1->Date(), DateEdit2->Date(), ComboBox1->currentText()});
    // With no matching lines the click ends here, before a file name is asked for.
    if (Query1->IsEmpty())
        return;
    const QString file = SaveFileDialog(this, QStringLiteral("Save"), QStringLiteral("Excel file(*.xls)|*.xls|Any file(*.*)|*.*"),
                                        QString(), QStringLiteral("xls"));
    if (file.isEmpty())
        return;
    QString error;
    if (!ExportDataSetToXlsx(Query1, file, {}, &error))
        ShowError(error, this);
}
