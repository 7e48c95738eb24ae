/*
 * Shows the cycle-time rows of cust_exfty in a read-only grid, narrowed by four text boxes and an
 * activity choice. The constructor fills the boxes and builds the grid columns from one table but
 * opens no query, so the grid has no rows until a filter runs. A change of ComboBox2 or ComboBox5
 * and a call of filterProjectGroup both end in ComboBox2Change, which closes Query2, puts the row
 * condition together from the current state of the controls and opens the query again.
 */
#include "capacity/style/Tfrmnewcap_wcust.h"
#include "ui_Tfrmnewcap_wcust.h"

#include "capacity/style/style_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/radiogroup.h"

FormVar<Tfrmnewcap_wcust> frmnewcap_wcust;

namespace {
// One grid column: the field of cust_exfty it shows, its title and whether it starts visible. The
// order of the entries in kCols is the order of the columns on screen, and neighbouring entries
// repeat the upper title levels word for word so that they read as one group.
struct Col {
    const char* field;
    const char* title;
    bool visible = true;
};
// The cycle-time columns of cust_exfty with their titles ("|" between levels).
const Col kCols[] = {
    {"GRP", "Div"}, {"CUST", "ERP Cust Code"}, {"ACT", "Active"}, {"FCUST", "Final Cust"}, {"CGRP", "Category"},
    {"PGRP", "Project Group"}, {"ADDR", "Country"}, {"AGT", "Agent"}, {"LST2", "Brand Code"},
    {"LST2D", "Brand Name"}, {"TPLANT", "Fty"}, {"PORTL", "Port of Loading"},
    {"ORDDAY", "Order Enquiry to Order Confirm (days)|Initial"},
    {"ORDDAY_R", "Order Enquiry to Order Confirm (days)|Flow / Repeat"},
    {"AB2", "Sample Process Days (pre-production stage)| "},
    {"PSP1", "Sample Process Days (pre-production stage)|(Working days)|Initial"},
    {"PSP1_R", "Sample Process Days (pre-production stage)|(Working days)|Flow / Repeat"},
    {"PSP2", "Sample Process Days (pre-production stage)|(Calendar days)|Initial"},
    {"PSP2_R", "Sample Process Days (pre-production stage)|(Calendar days)|Flow / Repeat"},
    {"AB3", "Mat'l Process Days (incl lab dip to bulk s/s app)| "},
    {"MPUR1", "Mat'l Process Days (incl lab dip to bulk s/s app)|(Working days)|Initial"},
    {"MPUR1_R", "Mat'l Process Days (incl lab dip to bulk s/s app)|(Working days)|Flow / Repeat"},
    {"MPUR2", "Mat'l Process Days (incl lab dip to bulk s/s app)|(Calendar days)|Initial"},
    {"MPUR2_R", "Mat'l Process Days (incl lab dip to bulk s/s app)|(Calendar days)|Flow / Repeat"},
    {"FRST", "RWO 1st Station/Fty Start CT (Working days)|Initial"},
    {"FRST_R", "RWO 1st Station/Fty Start CT (Working days)|Flow / Repeat"},
    {"LSTR", "RWO Fty/Line work Start CT (Working days)|Initial"},
    {"LSTR_R", "RWO Fty/Line work Start CT (Working days)|Flow / Repeat"},
    {"PMTH", "Packing Method"}, {"BZNY", "Packing (Cartoning) section hr"}, {"BZJS", "Inspect (Repack) section hr"},
    {"IRATIO", "Inspection|Ratio"}, {"ITIME", "Inspection CT (Working days)", false},
    {"LPORT", "Shipment by Boat(LCL)|Port of Discharge"}, {"LMTH", "Shipment by Boat(LCL)|Loading Method", false},
    {"EXFWK", "Shipment by Boat(LCL)|RWO Ex-fty|Day"}, {"EXFTM", "Shipment by Boat(LCL)|RWO Ex-fty|Time"},
    {"CJSWK", "Shipment by Boat(LCL)|Closing|Day"}, {"CJSSJ", "Shipment by Boat(LCL)|Closing|Time"},
    {"ETD", "Shipment by Boat(LCL)|ETD"}, {"TTIME", "Shipment by Boat(LCL)|Transit CT (Days)"},
    {"EXFWK1", "Shipment by Boat(FCL)|RWO Ex-fty|Day"}, {"EXFTM1", "Shipment by Boat(FCL)|RWO Ex-fty|Time"},
    {"CJSWK1", "Shipment by Boat(FCL)|Closing|Day"}, {"CJSSJ1", "Shipment by Boat(FCL)|Closing|Time"},
    {"ETD1", "Shipment by Boat(FCL)|ETD"}, {"TTIME1", "Shipment by Boat(FCL)|Transit CT (Days)"},
    {"ALPORT", "Shipment by Air|Port of discharge"}, {"AEXFWK", "Shipment by Air|RWO Ex-fty|Day"},
    {"AEXFTM", "Shipment by Air|RWO Ex-fty|Time"}, {"ACJSWK", "Shipment by Air|Closing|Day"},
    {"ACJSSJ", "Shipment by Air|Closing|Time"}, {"AETD", "Shipment by Air|ETD"},
    {"ATTIME", "Shipment by Air|Transit CT (Days)"},
    {"ALPORT1", "Shipment by Air(FCL)|Port of discharge", false},
    {"AEXFWK1", "Shipment by Air(FCL)|RWO Ex-fty|Day", false},
    {"AEXFTM1", "Shipment by Air(FCL)|RWO Ex-fty|Time", false},
    {"ACJSWK1", "Shipment by Air(FCL)|Closing|Day", false},
    {"ACJSSJ1", "Shipment by Air(FCL)|Closing|Time", false}, {"AETD1", "Shipment by Air(FCL)|ETD", false},
    {"ATTIME1", "Shipment by Air(FCL)|Transit CT (Days)", false}, {"SDUE", "", false},
    {"EXFDAY", "WO Ex-fty/SO Del CT (Days)"},
    {"YSZQ1", "Standard Default of 1st RWO Fty Start/Ex-Fty CT|(Working days)|Initial"},
    {"YSZQ1_R", "Standard Default of 1st RWO Fty Start/Ex-Fty CT|(Working days)|Flow / Repeat"},
    {"YSZQ01", "Standard Default of 1st RWO Fty Start/Ex-Fty CT|(Calendar days)|Initial"},
    {"YSZQ01_R", "Standard Default of 1st RWO Fty Start/Ex-Fty CT|(Calendar days)|Flow / Repeat"},
    {"YSZQ", "Best Default of 1st RWO Fty Start/Ex-Fty CT|(Working days)|Initial"},
    {"YSZQ_R", "Best Default of 1st RWO Fty Start/Ex-Fty CT|(Working days)|Flow / Repeat"},
    {"YSZQ0", "Best Default of 1st RWO Fty Start/Ex-Fty CT|(Calendar days)|Initial"},
    {"YSZQ0_R", "Best Default of 1st RWO Fty Start/Ex-Fty CT|(Calendar days)|Flow / Repeat"},
    {"SP1", "Sample Process Days (production stage)|Initial"},
    {"SP1_R", "Sample Process Days (production stage)|Flow / Repeat"},
    {"TCT1", "Total CT|(Working days)|Initial"}, {"TCT1_R", "Total CT|(Working days)|Flow / Repeat"},
    {"TCT2", "Total CT|(Calendar days)|Initial"}, {"TCT2_R", "Total CT|(Calendar days)|Flow / Repeat"},
    {"RQTY", "Total Qty of 1st RWO|Initial"}, {"RQTY1", "Total Qty of 1st RWO|Flow / Repeat"},
    {"RLINE", "1st Line #"},
};
} // namespace

Tfrmnewcap_wcust::Tfrmnewcap_wcust(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmnewcap_wcust)
{
    // Has to come first, since the lines below work on the widgets it creates.
    ui->setupUi(this);
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    FormKit::wireClose(this, "BitBtn9");
    ui->ComboBox3->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ")});
    for (UpperComboBox* b : {ui->ComboBox4, ui->ComboBox5})
        b->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // A QComboBox that gets its first items makes the first one current. Clearing the texts keeps
    // SL and A from acting as filters the user did not choose.
    for (UpperComboBox* b : {ui->ComboBox2, ui->ComboBox3, ui->ComboBox4, ui->ComboBox5})
        b->setText(QString());
    ui->xh1->setItems({QStringLiteral("All"), QStringLiteral("Active"), QStringLiteral("Inactive")}, 3);
    // Index 1 is Active, which ComboBox2Change turns into act=1, so the first run leaves out
    // inactive rows.
    ui->xh1->setItemIndex(1);
    // Connected only after the start texts are set, so building the form runs no query. The signal
    // also fires when code changes the text, which is why filterProjectGroup blocks it.
    for (UpperComboBox* b : {ui->ComboBox2, ui->ComboBox5})
        connect(b, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { ComboBox2Change(); }); });

    DataGrid* g = ui->DBGridEh2;
    // The columns are added between beginUpdate and endUpdate, so the grid takes them as one
    // change. An early exit between the two would leave the update open.
    g->beginUpdate();
    g->setDataSource(DataSource2);
    g->setReadOnly(true);
    for (const Col& c : kCols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 80);
        // Hidden columns are still created, so their fields stay part of the grid and can be shown
        // without touching the table.
        col.setVisible(c.visible);
    }
    // Looks the column up by field name, so CGRP must stay in kCols and this must follow the loop.
    GridColumn& cat = g->column(QStringLiteral("CGRP"));
    cat.setPickList({QStringLiteral("Category 1"), QStringLiteral("Category 2"), QStringLiteral("Category 3")});
    cat.setTitleHint(QStringLiteral("Category 1   ( Buyer booked capacity )\n"
                                    "Category 2   ( Quorin internal estimation based on previous performance )\n"
                                    "Category 3   ( No capacity booking, just by order )"));
    // Keeps the first two columns, GRP and CUST, in place while the rest scroll sideways.
    // Reordering the head of kCols changes which ones stay.
    g->setFrozenCols(2);
    g->endUpdate();
}

// Frees only the struct of widget pointers; the widgets are children of the form and go with it.
Tfrmnewcap_wcust::~Tfrmnewcap_wcust() { delete ui; }

// Builds the where text from the activity condition plus one condition for each box that is not
// empty, and sends the box texts as bound values. With Active chosen and only ComboBox5 filled,
// the statement ends in "act=1 and pgrp=:x1" with one value. With All chosen and every box empty
// it ends in "0=0" and reads the whole table.
void Tfrmnewcap_wcust::ComboBox2Change()
{
    Query2->Close();
    // Indexed by the radio group's item order: All, Active, Inactive. "0=0" is true for every row
    // and gives the box conditions something to follow with "and".
    const char* act[] = {"0=0", "act=1", "act=0"};
    const int i = ui->xh1->ItemIndex();
    SqlCriteria c;
    // Conditions and values are collected in the same pass, so the placeholders and the bound
    // values keep the same order.
    for (const auto& [box, column] : {std::pair{ui->ComboBox2, "cust="}, std::pair{ui->ComboBox3, "tplant="},
                                      std::pair{ui->ComboBox4, "grp="}, std::pair{ui->ComboBox5, "pgrp="}})
        if (!box->Text().isEmpty())
            c.add(QString::fromLatin1(column), box->Text());
    // The statement has no order by; the row order comes from this index.
    Query2->setIndexFieldNames(QStringLiteral("grp;agt;cust;fcust;tplant;pmth;lport"));
    // An index outside 0 to 2, such as -1 for no choice, falls back to entry 0 and reads rows of
    // either activity.
    Query2->OpenWith(style_sql::sql("cycleTimeRows").arg(QString::fromLatin1(act[i >= 0 && i < 3 ? i : 0]) + c.text()),
                     c.values());
}

// Leaves the other boxes and the activity choice as they are, so their conditions still apply next
// to the project group.
void Tfrmnewcap_wcust::filterProjectGroup(const QString& pgrp)
{
    // Without the block the text change would run the filter by itself and the call below would
    // run it a second time. The direct call also makes the filter run when the box already held
    // this text.
    ui->ComboBox5->blockSignals(true);
    ui->ComboBox5->setText(pgrp);
    ui->ComboBox5->blockSignals(false);
    ComboBox2Change();
}

// The form is freed on close, not hidden, so boxes and rows do not carry over to the next opening.
void Tfrmnewcap_wcust::FormClose(CloseAction& action) { action = CloseAction::Free; }
