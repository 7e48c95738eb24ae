/*
 * Builds a wide grid in which the actual workforce, machine and postbox figures are typed next to
 * their preset and arranged values. The form holds no data of its own: OpenWorkforce creates or
 * finds it and binds the grid to the data source of the form that opened it, so edits land
 * directly in that form's dataset. A static column table drives the headings, the number formats
 * and which cells accept input. Save posts the current row of the shared dataset, and whatever
 * handlers the owner hung on that dataset do the storing.
 */
#include "achievement/dialogs/Tfrmrsyc.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmrsyc> frmrsyc;

namespace {
// The '|' in a heading separates the levels of a stacked title, so neighbours sharing a prefix
// belong under one band. An empty format leaves the display format unset, and entry marks the
// columns that may be typed into.
struct RsycCol {
    const char* field;
    const char* chinese;
    const char* english;
    const char* format;
    bool entry;
};
const RsycCol kRsycCols[] = {
    {"PLINE", "拉", "Line", "", false},
    {"DT1", "縫合日期", "Date", "", false},
    {"AWF", "直接性工人數|AL工場|預設 (SMB -3 步)", "dWF|AL Ws|Def (SMB-3)", "0.0", false},
    {"MWFSC", "直接性工人數|AL工場|安排 (RAD -4 步)", "dWF|AL Ws|Arrange (RAD-4)", "0.0", false},
    {"ALRS", "直接性工人數|AL工場|實況", "dWF|AL Ws|Act.", "0.0", true},
    {"MWFAC", "直接性工人數|調動或短缺(AL工場)|調動 (參考)", "dWF|Re-deployment (AL Ws)|Deploy (ref.)", "0.0", true},
    {"RSXC", "直接性工人數|調動或短缺(AL工場)|短缺|vs 3步", "dWF|Re-deployment (AL Ws)|Shortage|vs. step 3", "0.0", false},
    {"MWFLBC", "直接性工人數|調動或短缺(AL工場)|短缺|vs 4步", "dWF|Re-deployment (AL Ws)|Shortage|vs. step 4", "0.0", false},
    {"MWFBN", "直接性工人數|打散樽頸(AL工場)|人數", "dWF|Hit BN (AL Ws)|Shortage|WF", "#0", true},
    {"DSZJ_SJ", "直接性工人數|打散樽頸(AL工場)|節時", "dWF|Hit BN (AL Ws)|Shortage|Sect", "0.00", true},
    {"SJRS3", "直接性工人數|E工場", "dWF|E Ws", "#0", true},
    {"TRS", "機械|預設", "Mc|Def.", "", false},
    {"SJYC", "機械|實況", "Mc|Act.", "", true},
    {"GSDMBN", "機械|打散樽頸", "Mc|Hit BN", "", true},
    {"GZW", "郵箱數|預設", "Postbox|Def.", "", false},
    {"ACT_POSTBOX", "郵箱數|實況", "Postbox|Act.", "", true},
};
} // namespace

Tfrmrsyc::Tfrmrsyc(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmrsyc"));
    const bool english = CurrentSession().interfaceLanguage == QLatin1String("English");
    setCaption(english ? QStringLiteral("Actual no. of dWF/Mc") : QStringLiteral("實況直接性工人數/機械"));
    auto* top = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    top->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(english ? QStringLiteral("Save") : QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(english ? QStringLiteral("Exit") : QStringLiteral("退出"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    DataGrid* g = DBGridEh1;
    g->setExistingRowsOnly();
    g->beginUpdate();
    const QColor shade(0xE8, 0xE8, 0xE8);
    for (const RsycCol& c : kRsycCols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(english ? c.english : c.chinese), 72);
        col.setReadOnly(!c.entry);
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        // Read-only columns are shaded, except the two shortage results, RSXC and MWFLBC, which
        // stay unshaded although they cannot be edited either.
        if (!c.entry && QByteArray(c.field) != "RSXC" && QByteArray(c.field) != "MWFLBC") col.setColor(shade);
    }
    g->endUpdate();
    // The wiring refers to buttons by object name, so these strings must match the names set
    // above.
    FormKit::wire(this, {{"BitBtn1", &Tfrmrsyc::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    resize(1000, 400);
}

void Tfrmrsyc::bindTo(DataSource* openerSource) { DBGridEh1->setDataSource(openerSource); }

Tfrmrsyc* OpenWorkforce(DataSource* openerSource)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmrsyc>(QStringLiteral("Tfrmrsyc"), o, [openerSource](Tfrmrsyc& f) { f.bindTo(openerSource); });
}

void Tfrmrsyc::BitBtn1Click()
{
    DataSource* s = DBGridEh1->dataSource();
    // An unbound grid, or a source without a dataset, makes Save do nothing.
    if (s && s->DataSet()) FormKit::postRow(*s->DataSet());
}
