#pragma once
// Notepad for SKU exchange: the memo of the exchange's note row.
#include "platform/ui/forms.h"

class DataSource;
namespace Ui { class Tfrmskunote; }

class Tfrmskunote : public TForm {
    Q_OBJECT
public:
    explicit Tfrmskunote(QWidget* parent = nullptr);
    ~Tfrmskunote() override;
    Ui::Tfrmskunote* ui;

    void attach(DataSource* source);
    void BitBtn1Click();   // Save: posts the note row when it was changed
};

extern FormVar<Tfrmskunote> frmskunote;
