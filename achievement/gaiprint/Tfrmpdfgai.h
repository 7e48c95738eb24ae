#pragma once
// "PDF Files (GAI)": the daily GAI report of every workshop and day of a
// plant's date range, one file "<ws>_<yyyyMMdd>.pdf" per pair in the working
// directory, both sheets in it.
#include "platform/ui/forms.h"

class DateEdit;
class QComboBox;
class UpperComboBox;
namespace Ui { class Tfrmpdfgai; }

class Tfrmpdfgai : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpdfgai(QWidget* parent = nullptr);
    ~Tfrmpdfgai() override;

    QComboBox* ComboBox1;       // factory
    UpperComboBox* ComboBox2;   // workshop, may stay empty
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;

    void BitBtn1Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    Ui::Tfrmpdfgai* ui;
};

extern FormVar<Tfrmpdfgai> frmpdfgai;
