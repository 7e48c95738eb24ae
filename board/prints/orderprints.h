#pragma once
// The order prints over tempshedule1: last orders (Tfrmprint3), next orders
// (Tfrmprint4) from the last-orders form, and the board's next styles
// (Tfrmprint2). The procedures fill tempshedule1 and read it back on one
// connection (the table holds one run per connection).
#include "board/prints/widelayout.h"
#include "board/worksheet/worksheetclauses.h"
#include "platform/ui/forms.h"

class ClientDataSet;
namespace Ui { class Tfrmlastorders; }

extern FormVar<WideLayoutForm> frmprint2;
extern FormVar<WideLayoutForm> frmprint3;
extern FormVar<WideLayoutForm> frmprint4;

// Last Order(s) / Zoda Order(s): the number of orders per line, previewed
// or exported. The board's line, plant, workshop and project boxes are
// copied when it opens the form.
class Tfrmlastorders : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlastorders(QWidget* parent = nullptr);
    ~Tfrmlastorders() override;
    Ui::Tfrmlastorders* ui;
    ClientDataSet* tblshedule = nullptr;   // the export rows
    ClientDataSet* ClientDataSet1 = nullptr;   // the print rows
    WorksheetCriteria criteria;
    bool lastMode() const;                 // caption "Last Order(s) Print"
    void BitBtn1Click();                   // Preview
    void BitBtn2Click();                   // Export
    QString exportedFile;                  // the last workbook written

protected:
    void FormClose(CloseAction& action) override;

private:
    void prepare();
};

extern FormVar<Tfrmlastorders> frmlastorders;

namespace OrderPrints {
enum class Kind { Last, Next, Styles };
// The procedures for the board's boxes; n orders per line (not for styles).
void prepare(Kind kind, const WorksheetCriteria& c, int n);
// The open rows of tempshedule1 in print order, with `cust`.
void openRows(ClientDataSet& rows);
// Counts, labels and efficiencies on the layout, then the preview.
void print(Kind kind, const WorksheetCriteria& c, int n, ClientDataSet& rows);
// The board's "Last Order(s)" and "Zoda Order(s)" buttons.
void openLastOrders(const WorksheetCriteria& c, bool last);
}
