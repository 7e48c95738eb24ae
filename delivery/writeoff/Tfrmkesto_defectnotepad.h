#pragma once
// Defect Notepad: the defect remarks (ds_marks) of a notice, editable when
// opened from the write-off form ("KESTO"), read-only from the dead-stock
// form ("SELKESTO").
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

class DataSource;
class DBMemo;
class DBText;
class QLabel;

class Tfrmkesto_defectnotepad : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkesto_defectnotepad(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;   // hidden: the mode
    DBText* DBText1 = nullptr;
    DBText* DBText2 = nullptr;
    DBMemo* DBMemo1 = nullptr;

    void attach(DataSource* source, bool readOnly);
    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmkesto_defectnotepad> frmkesto_defectnotepad;

// Opens the notepad on the notice of `source` (the notice form's header, or
// the selection form's for a read-only view).
void OpenDefectNotepad(DataSource* source, bool readOnly);
// The notice's remarks, editable, saved through the notice it was handed.
void OpenDefectNotepad(NoticeContext& notice);
