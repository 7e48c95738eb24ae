/*
 * Shows a notice's number, ex-factory date and defect remarks, and lets the remarks be saved when
 * opened for editing. Both openers go through attach, which ties the controls to a data source and
 * records the mode in the hidden Label1. Save reads that label back and posts through the bound
 * notice, so the form has no write statement of its own.
 */
#include "delivery/writeoff/Tfrmkesto_defectnotepad.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Both OpenDefectNotepad overloads open the form through this one variable.
FormVar<Tfrmkesto_defectnotepad> frmkesto_defectnotepad;

Tfrmkesto_defectnotepad::Tfrmkesto_defectnotepad(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Defect Notepad"));
    resize(600, 400);
    auto* v = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Kesto "), this));
    DBText1 = new DBText(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setDataField(QStringLiteral("KESTO"));
    head->addWidget(DBText1);
    head->addWidget(new QLabel(QStringLiteral("Ex-fty Date"), this));
    DBText2 = new DBText(this);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText2->setDataField(QStringLiteral("EXFTY"));
    head->addWidget(DBText2);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Never meant to be seen: attach writes the mode here and BitBtn1Click reads it.
    Label1->setVisible(false);
    head->addWidget(Label1);
    head->addStretch();
    v->addLayout(head);
    DBMemo1 = new DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataField(QStringLiteral("DS_MARKS"));
    v->addWidget(DBMemo1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("BitBtn1"));
    bottom->addWidget(save);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("BitBtn2"));
    bottom->addWidget(exit);
    v->addLayout(bottom);
    // Buttons are connected by object name, so the names set above must match these strings and be
    // set before this call.
    FormKit::wire(this, {{"BitBtn1", &Tfrmkesto_defectnotepad::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// Must run on each opening, as the constructor leaves the controls without a data source and the
// label without a mode.
void Tfrmkesto_defectnotepad::attach(DataSource* source, bool readOnly)
{
    Label1->setText(readOnly ? QStringLiteral("SELKESTO") : QStringLiteral("KESTO"));
    DBText1->setDataSource(source);
    DBText2->setDataSource(source);
    DBMemo1->setDataSource(source);
    DBMemo1->ReadOnly = readOnly;
    DBMemo1->setReadOnly(readOnly);
}

// The notice form's after-post writes the header, the remarks with it.
void Tfrmkesto_defectnotepad::BitBtn1Click()
{
    NoticeContext* n = notice();
    // The label text is the switch: "SELKESTO" or an unbound notice makes Save do nothing.
    if (Label1->text() != QLatin1String("KESTO") || !n)
        return;
    n->postNotice();
}

// The form is freed on closing, so nothing of its mode or binding carries over to the next
// opening.
void Tfrmkesto_defectnotepad::FormClose(CloseAction& action) { action = CloseAction::Free; }

void OpenDefectNotepad(DataSource* source, bool readOnly)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmkesto_defectnotepad, o, [&](Tfrmkesto_defectnotepad& f) { f.attach(source, readOnly); });
}

void OpenDefectNotepad(NoticeContext& notice)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmkesto_defectnotepad, o, [&](Tfrmkesto_defectnotepad& f) {
        // Binding supplies the notice that Save posts through; attach alone only connects the
        // display.
        f.bindNotice(notice);
        f.attach(notice.noticeSource(), false);
    });
}
