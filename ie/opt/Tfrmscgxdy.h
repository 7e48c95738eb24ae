#pragma once
// OPT Specification Engineering: prints the BOO of the planning board's
// current style for one IE class (the operation list of Tfrmscgxly1).
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class Tfrmscgxly1;
namespace Ui { class Tfrmscgxdy; }

class Tfrmscgxdy : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmscgxdy(QWidget* parent = nullptr);
    ~Tfrmscgxdy() override;
    Ui::Tfrmscgxdy* ui;
    ClientDataSet* Query1;   // the class preselection
    Tfrmscgxly1* report = nullptr;   // made by the first Preview, kept

    // Read by the print while it runs.
    bool unclassified() const;
    int classIndex() const;
    // The customer style of the board's current row.
    QString boardStyle() const;
    // The class filter of the totals (" and xz07=1", " and xz04=1" …).
    QString classFilter() const;

public slots:
    void xh1Click();
    void xh2Click();
    void BitBtn1Click();   // Preview
    void BitBtn2Click();   // Close
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    void preselect();
    bool toggling_ = false;
};

extern FormVar<Tfrmscgxdy> frmscgxdy;
