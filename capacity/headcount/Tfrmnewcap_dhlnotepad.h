#pragma once
// "Notepad for HDL": the note of the head-count record or of one of its lines,
// edited in place on the opener's data source.
#include "platform/ui/forms.h"

class DataSource;
namespace Ui { class Tfrmnewcap_dhlnotepad; }

class Tfrmnewcap_dhlnotepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_dhlnotepad(QWidget* parent = nullptr);
    ~Tfrmnewcap_dhlnotepad() override;
    Ui::Tfrmnewcap_dhlnotepad* ui;
    // Binds the texts and the memo to the opener's rows: the first text shows
    // `field` under `caption` ("Factory " or "Line ").
    void bindTo(DataSource* source, const QString& field, const QString& caption);

public slots:
    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_dhlnotepad> frmnewcap_dhlnotepad;
