#pragma once
// The reason notepad of a defect or lost quantity: a memo on a reason column
// of the deduction form's current size line; Save posts the line, which
// writes the reason with it.
#include "platform/ui/forms.h"

#include <QString>

class DataSource;
namespace Ui { class Tfrmqn_sample_reason; }

class Tfrmqn_sample_reason : public TForm {
    Q_OBJECT
public:
    explicit Tfrmqn_sample_reason(QWidget* parent = nullptr);
    ~Tfrmqn_sample_reason() override;
    Ui::Tfrmqn_sample_reason* ui;

    void attach(DataSource* source, const QString& field, const QString& caption);
    void BitBtn1Click();   // Save
};

extern FormVar<Tfrmqn_sample_reason> frmqn_sample_reason;
