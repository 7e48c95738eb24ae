#pragma once
// 備註: a memo editor bound by its opener to one memo field of the opener's row.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmremarks; }
class DataSource;

class Tfrmremarks : public TForm {
    Q_OBJECT
public:
    explicit Tfrmremarks(QWidget* parent = nullptr);
    ~Tfrmremarks() override;
    Ui::Tfrmremarks* ui;

    // Created once; bound to `source`'s field, editable or read-only, shown.
    static Tfrmremarks* open(DataSource* source, const QString& field, bool readOnly);

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmremarks> frmremarks;
