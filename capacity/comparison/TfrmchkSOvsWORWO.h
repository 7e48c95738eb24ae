#pragma once
// Check SO issue against WO / RWO confirmation: for a factory, a customer and
// a month, the order lines whose dates disagree between the sales order and
// the WO or the confirmed RWO, the split of the customers REVA, RAZI and ZODA,
// and the RWO quantities that their aT3 moves into or out of the month.
// Reads only.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QDate>

namespace Ui { class TfrmchkSOvsWORWO; }
class ClientDataSet;
class DataGrid;
class DataSource;

class TfrmchkSOvsWORWO : public TForm, public SetUpBy<SoIssueCheckSetUp> {
    Q_OBJECT
public:
    void applySetUp(const SoIssueCheckSetUp& s) override;
    explicit TfrmchkSOvsWORWO(QWidget* parent = nullptr);
    ~TfrmchkSOvsWORWO() override;
    Ui::TfrmchkSOvsWORWO* ui;

    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;   // customer list
    ClientDataSet* Query3 = nullptr;
    ClientDataSet* Query4 = nullptr;

    void ComboBox1Change();            // the reload
    void ComboBox2Enter();             // the customer list
    // First and last day of a month (29 February in leap years).
    static std::pair<QDate, QDate> monthRange(int year, int month);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class View { Single, Split, At3 };
    void showView(View v);
    void sumFooter(DataGrid* g);
};

extern FormVar<TfrmchkSOvsWORWO> frmchkSOvsWORWO;
