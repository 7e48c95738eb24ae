/*
 * Prints one year's section hours and output for SL and KB as a table. BitBtn1Click clears the
 * table, calls fillPlant for the chosen factory or for both plants, and prints at the end.
 * fillPlant reads the plant's figures through Query1, writes them into its block and returns the
 * output from which the shares are worked out. The table itself is laid out once, in the
 * constructor.
 */
#include "analysis/output/Tfrmoutput_smv.h"
#include "ui_Tfrmoutput_smv.h"

#include "platform/ui/centred.h"
#include "analysis/output/output_sql.h"
#include "analysis/output/outputform.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmoutput_smv> frmoutput_smv;

Tfrmoutput_smv::Tfrmoutput_smv(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmoutput_smv"), false)
{
    ui = new Ui::Tfrmoutput_smv;
    ui->setupUi(this);
    FillUpperBox(ui->ComboBox1, {"SL", "KB", "FJ"});
    SetAnalysisYearBox(*ui->SpinEdit1);
    ui->SpinEdit1->setValue2(QDate::currentDate().year());
    buildReport();
    FormKit::wire<AnalysisForm>(this, {{"BitBtn1", &AnalysisForm::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

Tfrmoutput_smv::~Tfrmoutput_smv() { delete ui; }

void Tfrmoutput_smv::buildReport()
{
    double below = 0;
    ReportBand* h = BuildAnalysisPage(ppReport1, QStringLiteral("Total Output Vs SMV "), 120, QSizeF(), below, QPageLayout::Portrait);
    BuildPlantTable(h, below + 5, 1, false);
}

// A plant's row of the procedure (nulls count 0) into its block; SMV per
// piece on the plant's own section hours.
double Tfrmoutput_smv::fillPlant(const QString& plant, int block)
{
    Query1->Close();
    Query1->OpenWith(output_sql::sql("smvYear"), {plant, spinValue("SpinEdit1")});
    auto v = [&](const char* name) { return Query1->IsEmpty() ? 0.0 : Query1->FieldByName(QString::fromLatin1(name))->AsFloat(); };
    // o_sect1 and o_sect2 appear twice because PlantYear holds the hours for the SMV apart from
    // the hours shown. The values are copied out here, before the query closes.
    const PlantYear y{v("o_sect1"), v("o_diff1"), v("o_sect1"), v("o_sect2"), v("o_diff2"), v("o_sect2")};
    Query1->Close();
    if (block >= 0) FillPlantBlock(ppReport1, QStringLiteral("x"), block, y);
    // Normal and chase-back output together, so 900 and 100 pieces give 1000.
    return y.qty + y.cqty;
}

void Tfrmoutput_smv::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    Report* r = ppReport1;
    // Clearing first keeps figures of an earlier run out of cells this run does not fill.
    ClearPlantTable(r, 1, false);
    const QString fty = factory();
    OutputCell(r, QStringLiteral("sub1"))->Caption = fty.isEmpty() ? QStringLiteral("< SL & KB >") : QStringLiteral("<  ") + fty + QStringLiteral("  >");
    OutputCell(r, QStringLiteral("sub2"))->Caption = QStringLiteral("[ Year %1 ]").arg(spinValue("SpinEdit1"));
    if (!fty.isEmpty()) {
        fillPlant(fty, fty == QLatin1String("SL") ? 0 : fty == QLatin1String("KB") ? 1 : -1);
        for (const char* n : {"x011", "x012", "x013"}) OutputCell(r, QString::fromLatin1(n))->Caption.clear();
    } else {
        const double sl = fillPlant(QStringLiteral("SL"), 0);
        const double kb = fillPlant(QStringLiteral("KB"), 1);
        // Shares need the output of both plants, so they are filled only here, after both calls.
        FillPlantShares(r, QStringLiteral("x"), sl, kb);
    }
    r->Print();
}

void Tfrmoutput_smv::applySetUp(const OutputYearSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    ui->SpinEdit1->setValue2(s.year);
}
