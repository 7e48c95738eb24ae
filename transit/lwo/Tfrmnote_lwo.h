#pragma once
// A notepad of the QN summary's tbl_lwo_dt row: one memo of the six that
// explain the differences between stages, editable by the department that
// keeps it; a reader sees four of them read-only and switches between them.
#include "platform/ui/forms.h"

#include <QString>

class DataSource;
class QAction;
class QMenu;
namespace Ui { class Tfrmnote_lwo; }

// Which notepad the form shows, and how.
struct NotepadChoice {
    QString field;     // memo column (upper case)
    QString caption;
    bool readOnly = false;
    bool switchable = false;   // the four context-menu items

    static NotepadChoice reader();                         // REMARKS, read-only, switchable
    static NotepadChoice editor(const QString& field);     // that memo, editable
    static QString captionOf(const QString& field);
};

class Tfrmnote_lwo : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnote_lwo(QWidget* parent = nullptr);
    ~Tfrmnote_lwo() override;
    Ui::Tfrmnote_lwo* ui;
    QMenu* PopupMenu1;
    QAction* T1;
    QAction* T2;
    QAction* T3;
    QAction* T4;

    // The memo box edits the QN summary's notepad row through this source.
    void attach(DataSource* source);
    void choose(const NotepadChoice& c);

    void BitBtn1Click();   // Save: posts the notepad row, which writes it
};

extern FormVar<Tfrmnote_lwo> frmnote_lwo;
