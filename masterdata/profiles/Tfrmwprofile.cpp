#include "masterdata/profiles/Tfrmwprofile.h"
#include "ui_Tfrmwprofile.h"

#include "masterdata/common/mdcommon.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

FormVar<Tfrmwprofile> frmwprofile;
REGISTER_FORM(Tfrmwprofile, frmwprofile)

namespace {
// The further roles sit where the form places them: WF32..WF34 with the
// stationed and WF36..WF38 with the current staff; WF31 and WF35 likewise.
const char* const wpStationed[] = {"wf12", "wf13", "wf14", "wf15", "wf16", "wf26", "wf31", "wf32", "wf33", "wf34"};
const char* const wpCurrent[] = {"wf17", "wf18", "wf19", "wf20", "wf21", "wf27", "wf35", "wf36", "wf37", "wf38"};
}

Tfrmwprofile::Tfrmwprofile(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmwprofile)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    Query5 = new ClientDataSet(this, QStringLiteral("Query5"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    DataSource1->setDataSet(Query1);
    DataSource2->setDataSet(Query4);
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;tshop"));
    Query1->setIndexName(QStringLiteral("idx1"));
    Query4->setIndexFieldNames(QStringLiteral("tplant;tshop"));
    for (DBEdit* e : findChildren<DBEdit*>()) {
        e->setCharCase(CharCase::Normal);
        e->setDataSource(DataSource1);
        e->setDataField(e->objectName());
    }
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    connect(ui->First, &QPushButton::clicked, this, [this] { guarded(this, [&] { Query1->First(); }); });
    connect(ui->Prior, &QPushButton::clicked, this, [this] { guarded(this, [&] { Query1->Prior(); }); });
    connect(ui->Next, &QPushButton::clicked, this, [this] { guarded(this, [&] { Query1->Next(); }); });
    connect(ui->Last, &QPushButton::clicked, this, [this] { guarded(this, [&] { Query1->Last(); }); });
    connect(ui->PostBtn, &QPushButton::clicked, this, [this] { guarded(this, [&] { Query1->CheckBrowseMode(); }); });
    connect(ui->SpeedButton1, &QPushButton::clicked, this, [this] { guarded(this, [&] { SpeedButton1Click(); }); });
    connect(ui->SpeedButton2, &QPushButton::clicked, this, [this] { guarded(this, [&] { SpeedButton2Click(); }); });
    connect(ui->SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
}

Tfrmwprofile::~Tfrmwprofile() { delete ui; }

void Tfrmwprofile::Query1AfterOpen()
{
    for (const char* n : wpStationed)
        if (Field* f = Query1->FindField(QLatin1String(n)))
            f->OnChange = [this](Field&) { Query1WF12Change(); };
    for (const char* n : wpCurrent)
        if (Field* f = Query1->FindField(QLatin1String(n)))
            f->OnChange = [this](Field&) { Query1WF12Change(); };
}

void Tfrmwprofile::Query1WF12Change()
{
    double cur = 0, sta = 0;
    for (const char* n : wpCurrent)
        if (Field* f = Query1->FindField(QLatin1String(n)))
            cur += f->AsFloat();
    for (const char* n : wpStationed)
        if (Field* f = Query1->FindField(QLatin1String(n)))
            sta += f->AsFloat();
    Query1->FieldByName(QStringLiteral("wf28"))->setAsFloat(cur - sta);
}

// Edits are written to tblwks when posted (they used to stay in the form).
void Tfrmwprofile::Query1AfterPost()
{
    ClientDataSet& q = *Query1;
    QStringList sets;
    QVariantList args;
    QStringList cols;
    for (const char* n : wpStationed) cols << QLatin1String(n);
    for (const char* n : wpCurrent) cols << QLatin1String(n);
    cols << QStringLiteral("wf28");
    int n = 0;
    for (const QString& c : cols) {
        Field* f = q.FindField(c);
        if (!f)
            continue;
        sets << c + QStringLiteral("=:x%1").arg(++n);
        args << (f->IsNull() ? QVariant(QMetaType::fromType<double>()) : QVariant(f->AsFloat()));
    }
    args << q.FieldByName(QStringLiteral("tplant"))->AsString() << q.FieldByName(QStringLiteral("tshop"))->AsString();
    Query5->ExecuteWith(QStringLiteral("update tblwks set ") + sets.join(QLatin1Char(','))
                        + QStringLiteral(" where tplant=:x%1 and tshop=:x%2").arg(n + 1).arg(n + 2), args);
}

void Tfrmwprofile::SpeedButton1Click()
{
    if (!Query1->Active())
        return;
    Query4->Close();
    Query4->params().Clear();
    Query4->CommandText = QStringLiteral("select * from tblwks where tshop=")
        + QuotedStr(Query1->FieldByName(QStringLiteral("tshop"))->AsString());
    Query4->Open();
    pipeline = DataSource2;
    title001 = QStringLiteral("- ") + Query4->FieldByName(QStringLiteral("tshop"))->AsString();
    printReport(printToFile);
}

void Tfrmwprofile::SpeedButton2Click()
{
    if (!Query1->Active())
        return;
    pipeline = DataSource1;
    title001.clear();
    printReport(printToFile);
}

void Tfrmwprofile::SpeedButton3Click() { Close(); }

void Tfrmwprofile::FormClose(CloseAction& action) { action = CloseAction::Free; }
