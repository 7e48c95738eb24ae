#pragma once
// Names of the eight calendar options of a plant (tplant_wk52_des).
#include "platform/ui/forms.h"

class ClientDataSet;
class QLineEdit;
namespace Ui { class Tfrm_ftycal_desc; }

class Tfrm_ftycal_desc : public TForm {
    Q_OBJECT
public:
    explicit Tfrm_ftycal_desc(QWidget* parent = nullptr);
    ~Tfrm_ftycal_desc() override;
    Ui::Tfrm_ftycal_desc* ui;
    ClientDataSet* Query1;
    // The plant label set and each option's name read into the edit of its option.
    void setPlant(const QString& plant);
    QLineEdit* edit(int option) const;   // 1 to 8

public slots:
    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrm_ftycal_desc> frm_ftycal_desc;
