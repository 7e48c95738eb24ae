/*
 * Looks up SAH and efficiency over a date range and, on OK, offers to write them into the row the
 * window was opened for. A set-up method first binds the labels to a style row or to the
 * worksheet's row, and whether Label2 is hidden then tells the other methods which of the two
 * applies. A date change runs the matching query and keeps its result in sah_ and eff_, which OK
 * reads. Showing the window zeroes both, so a date has to change after that before OK has anything
 * to write.
 */
#include "capacity/worksheet/Tfrmnewcap_ref.h"
#include "ui_Tfrmnewcap_ref.h"

#include "app/capacity/capacityopen.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_ref> frmnewcap_ref;



Tfrmnewcap_ref::Tfrmnewcap_ref(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_ref)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    for (DateEdit* d : {ui->DateEdit1, ui->DateEdit2})
        connect(d, &QDateEdit::dateChanged, this, [this] { guarded(this, [&] { DateEditChange(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_ref::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_ref::~Tfrmnewcap_ref() { delete ui; }

void Tfrmnewcap_ref::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_ref::setUpForWorksheet(DataSource* sheet)
{
    ui->DBText1->setDataSource(sheet);
    ui->DBText1->setDataField(worksheet::L1("CUST"));
    for (DBText* t : {ui->DBText2, ui->DBText3}) {
        t->setDataSource(nullptr);
        t->setVisible(false);
    }
    // Switches to customer mode: styleMode() reads this label, and with it DateEditChange picks
    // the query and OK picks the row to update.
    ui->Label2->setVisible(false);
    const QDate today = QDate::currentDate();
    ui->DateEdit1->setDate2(today.addDays(-183));
    ui->DateEdit2->setDate2(today.addDays(-1));
}

// isHidden() gives the label's own setting. isVisible() would also be false while the window is
// not on screen yet, and a style set-up would then pass for a customer one.
bool Tfrmnewcap_ref::styleMode() const { return !ui->Label2->isHidden(); }

// Figures are kept from a date change made while the form is shown.
void Tfrmnewcap_ref::FormShow()
{
    sah_ = 0;
    eff_ = 0;
}

void Tfrmnewcap_ref::DateEditChange()
{
    WaitCursor wait;
    const QDate d1 = ui->DateEdit1->Date();
    const QDate d2 = ui->DateEdit2->Date();
    if (styleMode()) {
        // DBText2 is hidden when applySetUp found a TOSTYLE, so that style is looked up in place
        // of CSTYLE.
        const QString style = ui->DBText2->isHidden() ? ui->DBText3->text() : ui->DBText2->text();
        Query1->OpenWith(projsheet_sql::sql("refStyle"), {d1, d2, style});
    } else {
        Tfrmnewcap_nostyle_wk* wk = frmnewcap_nostyle_wk.get();
        // Only the first character of flag6 goes into the query, and an empty string when the
        // worksheet has no current row.
        const QString flag6 = wk && wk->Query1->Active() && !wk->Query1->IsEmpty()
            ? wk->Query1->FieldByName(worksheet::L1("flag6"))->AsString().left(1)
            : QString();
        Query1->OpenWith(projsheet_sql::sql("refCustomer"), {d1, d2, ui->DBText1->text(), flag6});
    }
    sah_ = Query1->IsEmpty() ? 0 : Query1->FieldByName(worksheet::L1("sah"))->AsFloat();
    eff_ = Query1->IsEmpty() ? 0 : Query1->FieldByName(worksheet::L1("eff"))->AsFloat();
    Query1->Close();
    // The labels show rounded text while the members keep the full value: 0.12346 shows as 0.1235,
    // but OK writes 0.12346.
    ui->sah001->setText(FormatFloat(worksheet::L1("#0.0000"), sah_));
    ui->eff001->setText(FormatFloat(worksheet::L1("#0.00"), eff_));
}

void Tfrmnewcap_ref::BitBtn1Click()
{
    // Both figures must be above zero. A SAH of 0.85 with an efficiency of 0, or a query without
    // rows, skips the question and just closes.
    if (sah_ > 0 && eff_ > 0) {
        if (styleMode()) {
            if (MessageBox(worksheet::L1("Update the SAH & Eff% for this style?"), worksheet::L1("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION)
                == IDOK)
                StyleViewSetSahEff(sah_, eff_);
        } else if (MessageBox(worksheet::L1("Update the SAH & Eff% for this customer?"), worksheet::L1("Confirmation"),
                              MB_OKCANCEL | MB_ICONQUESTION)
                   == IDOK) {
            Tfrmnewcap_nostyle_wk* wk = frmnewcap_nostyle_wk.get();
            if (wk && wk->Query1->Active() && !wk->Query1->IsEmpty()) {
                ClientDataSet& row = *wk->Query1;
                row.Edit();
                row.FieldByName(worksheet::L1("sah"))->setAsFloat(sah_);
                row.FieldByName(worksheet::L1("eff"))->setAsFloat(eff_);
                // A row still in edit after a failed post is cancelled, so that it does not keep
                // figures that were not stored.
                if (!FormKit::post(row) && row.State() == DataSetState::Edit)
                    row.Cancel();
            }
        }
    }
    Close();
}

// Style mode: the labels bound to the style view's CUST, CSTYLE and TOSTYLE,
// the period the half year before the day given.
void Tfrmnewcap_ref::applySetUp(const StyleReferenceSetUp& s)
{
    const std::pair<DBText*, const char*> texts[] = {{ui->DBText1, "CUST"}, {ui->DBText2, "CSTYLE"}, {ui->DBText3, "TOSTYLE"}};
    for (const auto& [t, field] : texts) {
        t->setDataSource(s.styleSource);
        t->setDataField(QString::fromLatin1(field));
    }
    ui->Label2->setVisible(true);
    ClientDataSet* ds = s.styleSource ? s.styleSource->DataSet() : nullptr;
    Field* to = ds && ds->Active() ? ds->FindField(QStringLiteral("TOSTYLE")) : nullptr;
    // No data set, a closed one, a missing field and an empty TOSTYLE all count as the style's own
    // code. Exactly one of the two labels is then shown, which DateEditChange relies on.
    const bool own = !to || to->AsString().isEmpty();
    ui->DBText2->setVisible(own);
    ui->DBText3->setVisible(!own);
    ui->DateEdit1->setDate2(s.today.addDays(-183));
    ui->DateEdit2->setDate2(s.today.addDays(-1));
}
