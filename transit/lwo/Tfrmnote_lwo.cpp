/*
 * Shows one memo column of a dataset row in a single memo box and lets the user post that row. The
 * constructor starts the box on REMARKS and builds the context menu; attach then supplies the data
 * source, and choose sets caption, column, read-only state and menu visibility together. The menu
 * and choose both work by pointing the same box at another column, so the row itself stays the
 * same throughout.
 */
#include "transit/lwo/Tfrmnote_lwo.h"
#include "ui_Tfrmnote_lwo.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QAction>
#include <QMenu>

FormVar<Tfrmnote_lwo> frmnote_lwo;

NotepadChoice NotepadChoice::reader()
{
    return {QStringLiteral("REMARKS"), captionOf(QStringLiteral("REMARKS")), true, true};
}

NotepadChoice NotepadChoice::editor(const QString& field)
{
    // Upper-casing here and in captionOf makes "pmemo" and "PMEMO" give the same column and
    // caption; a name outside the table keeps its column but gets an empty caption.
    return {field.toUpper(), captionOf(field), false, false};
}

QString NotepadChoice::captionOf(const QString& field)
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("REMARKS"), QStringLiteral("Notepad for diff of split/pick qty")},
        {QStringLiteral("PMEMO"), QStringLiteral("Notepad for diff of T2/cPacked qty")},
        {QStringLiteral("T4MEMO"), QStringLiteral("Notepad for diff of Ex-fty/Invoice qty")},
        {QStringLiteral("SMEMO"), QStringLiteral("Notepad for diff of Sewn/T1 qty")},
        {QStringLiteral("T2MEMO"), QStringLiteral("Notepad for diff of T1/T2 qty")},
        {QStringLiteral("AQLMEMO"), QStringLiteral("Notepad for diff of AQL qty")},
    };
    return captions.value(field.toUpper());
}

Tfrmnote_lwo::Tfrmnote_lwo(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnote_lwo)
{
    ui->setupUi(this);
    ui->DBMemo1->setDataField(QStringLiteral("REMARKS"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each entry holds the address of a member pointer, so the loop fills T1 to T4 itself. The
    // order matters for the object names, and T3 opens PMEMO.
    const std::pair<QAction**, std::pair<const char*, const char*>> items[] = {
        {&T1, {"T1 Notepad", "REMARKS"}}, {&T2, {"T2 Notepad", "T2MEMO"}},
        {&T3, {"T3 Notepad", "PMEMO"}},   {&T4, {"T4 Notepad", "T4MEMO"}}};
    int n = 1;
    for (const auto& [action, item] : items) {
        *action = PopupMenu1->addAction(QString::fromUtf8(item.first));
        (*action)->setObjectName(QStringLiteral("T%1").arg(n++));
        const QString field = QString::fromLatin1(item.second);
        // The column name is captured by value because it goes out of scope with each pass.
        // Switching changes the column only; the window caption stays as choose set it.
        connect(*action, &QAction::triggered, this, [this, field] { ui->DBMemo1->setDataField(field); });
    }
    ui->DBMemo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->DBMemo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // T1 stands for all four items, since choose shows or hides them together.
        if (T1->isVisible())
            PopupMenu1->popup(ui->DBMemo1->mapToGlobal(p));
    });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnote_lwo::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnote_lwo::~Tfrmnote_lwo() { delete ui; }

void Tfrmnote_lwo::attach(DataSource* source)
{
    ui->DBMemo1->setDataSource(source);
}

void Tfrmnote_lwo::choose(const NotepadChoice& c)
{
    setCaption(c.caption);
    ui->DBMemo1->setDataField(c.field);
    ui->DBMemo1->ReadOnly = c.readOnly;
    ui->DBMemo1->setReadOnly(c.readOnly);
    for (QAction* a : {T1, T2, T3, T4})
        a->setVisible(c.switchable);
}

void Tfrmnote_lwo::BitBtn1Click()
{
    // Without a data source, or with one that has no dataset, Save does nothing.
    if (DataSource* s = ui->DBMemo1->dataSource())
        if (ClientDataSet* q = s->DataSet())
            FormKit::postRow(*q);
}
