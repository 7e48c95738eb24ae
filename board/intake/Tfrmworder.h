#pragma once
// Create QN: turns the current waiting-list row into a QN on the planning
// board's line, with the line's data and the style's IE data.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

#include <QVariantMap>

class ClientDataSet;
class DataSource;
class QAction;
class QMenu;
namespace Ui { class Tfrmworder; }

class Tfrmworder : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmworder(QWidget* parent = nullptr);
    ~Tfrmworder() override;
    Ui::Tfrmworder* ui;
    ClientDataSet* tblsop = nullptr;
    DataSource* DataSource1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* CompleteProject1 = nullptr;

    void SpeedButton5Click();     // filter
    void SpeedButton1Click();     // Confirm
    void SpeedButton2Click();     // Preview
    void CompleteProject1Click();

    // The line and factory of the board's criteria as Create QN reads them.
    QString boardLine() const;
    QString boardPlant() const;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override { action = CloseAction::Free; }

private:
    bool ppwsList_ = false;
};

extern FormVar<Tfrmworder> frmworder;

// The figures of a new QN (the column values of its row).
namespace CreateQn {
QString styleKey(const QString& artno);
QString ieClass(const QString& styleKey);
// The phase number of a learning-curve flag ("!3" -> 3); throws DataError when it is no number.
double phaseOf(const QString& lflag);
// The QN row of a waiting-list row on `line` (reads the line, IE data, packing
// hours, customer style and learning curve); `seq` is the new sequence.
QVariantMap newQn(const QVariantMap& sop, const QString& line, int seq);
// Inserts the QN of `sop` on `line` and clears the row's rest quantity, in one
// transaction; a sequence taken meanwhile is retried once. Returns the sequence.
int create(const QVariantMap& sop, const QString& line);
}
