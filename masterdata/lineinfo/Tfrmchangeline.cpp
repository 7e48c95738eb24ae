/*
 * Renames a line code: BitBtn1Click takes the old code from Edit1, which
 * Tfrmlineinfo::ChangeLine1Click fills with the current line, and the new one from Edit2, and
 * binds both to one statement.
 */
#include "masterdata/lineinfo/Tfrmchangeline.h"
#include "ui_Tfrmchangeline.h"

#include "platform/ui/dbcontrols.h"
#include "platform/data/dberror.h"
#include "platform/ui/messages.h"
#include "masterdata/lineinfo/lineinfo_sql.h"

#include <QScreen>

FormVar<Tfrmchangeline> frmchangeline;

Tfrmchangeline::Tfrmchangeline(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmchangeline)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [this] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

Tfrmchangeline::~Tfrmchangeline()
{
    delete ui;
}

void Tfrmchangeline::BitBtn1Click()
{
    {
        // The block ends before the message, so the wait cursor is gone while the box is open.
        WaitCursor wait(CursorKind::SQLWait);
        Query1->Close();
        Query1->params().Clear();
        Query1->CommandText = lineinfo_sql::sql("changeLineName");
        Query1->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(ui->Edit1->text());
        Query1->params().CreateParam(FieldType::String, QStringLiteral("x2")).setAsString(ui->Edit2->text());
        // A refusal reads in words ("Line T002V already exists.").
        describedSave(QStringLiteral("tblline"), ui->Edit2->text(), [&] { Query1->Execute(); });
    }
    // Reached when Execute has not thrown; an error leaves through guarded and OK! is not shown.
    ShowMessage(QStringLiteral("OK!"));
}
