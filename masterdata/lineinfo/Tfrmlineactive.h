#pragma once
// Change Line Status: the status log (tblline_log) of the Line Profile's current line.
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmlineactive; }

class Tfrmlineactive : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlineactive(QWidget* parent = nullptr);
    ~Tfrmlineactive() override;

    Ui::Tfrmlineactive* ui;
    ClientDataSet* Query1;

    // The line shown: the Line Profile's current line (empty once it is closed).
    QString lineShown() const;
    // Fills the boxes from the log row of the line shown.
    void loadLog();
    void BitBtn1Click();       // Save
};

extern FormVar<Tfrmlineactive> frmlineactive;
