#pragma once
// Analysis Reports: the launcher of the analysis, GAI-review and dashboard
// forms. Each button opens its form through the form's opener (created with
// no owner when not open, its criteria preset, shown); a hidden pop-up item
// (Ctrl+Alt+L) opens labour's time efficiency by month. Closing forgets the
// order summary and daily operation report forms, which stay open.
#include "platform/ui/forms.h"

class QAction;
class QMenu;
class QShortcut;
namespace Ui { class Tfrmanalysis; }

class Tfrmanalysis : public TForm {
    Q_OBJECT
public:
    explicit Tfrmanalysis(QWidget* parent = nullptr);
    ~Tfrmanalysis() override;
    Ui::Tfrmanalysis* ui;

    QMenu* PopupMenu1;
    QAction* laborstimeefficiencyold1;   // hidden; reached by its short-cut only

    void laborstimeefficiencyold1Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    QShortcut* oldTimeEffKey_;
};

extern FormVar<Tfrmanalysis> frmanalysis;
