#pragma once
// Items standby, sample approval & Prdn kick off command: the board's rows
// with the planning and kick-off columns, edited by right; the sign-for sheet
// of the QNs whose kick-off is given and whose work order is not printed yet,
// and the mark that they are printed.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

#include <QVariantList>

namespace Ui { class Tfrmwl_pb; }
class ClientDataSet;

class Tfrmwl_pb : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmwl_pb(QWidget* parent = nullptr);
    ~Tfrmwl_pb() override;
    Ui::Tfrmwl_pb* ui;
    ClientDataSet* ClientDataSet1 = nullptr;
    ClientDataSet* ClientDataSet3 = nullptr;   // the sheet's rows

    // The registry's opener: the rights applied on every opening.
    static TForm* open(const OpenOptions& o, const std::function<void(TForm&)>& setUp);
    void applyRights();

    void BitBtn1Click();    // Save
    void BitBtn2Click();    // QN Approval
    void BitBtn4Click();    // Waiting for approval: the sign-for sheet
    void BitBtn5Click();    // Printed
    void BitBtn13Click();   // Export

    // The board's criteria as the sheet and the mark read them, " and ..."
    // with the values bound; false when the board is closed.
    bool boardCriteria(QString* text, QVariantList* values);

protected:
    void qnBound() override;
    void FormClose(CloseAction& action) override;

private:
    void printSheet();
};

extern FormVar<Tfrmwl_pb> frmwl_pb;
