/*
 * Connects the classic capacity module to the platform and supplies the common parts of its
 * prints. registerClassicForms ties form names to their form variables and write names to the row
 * descriptions of classicrows; it has to run before anything asks for them by name. The report
 * helpers build on each other: newReport sets up the report, label and text place 8 pt items in a
 * band, and printedOnAndPage composes a header block from label and system variables.
 */
#include "capacity/classic/classicforms.h"

#include "capacity/classic/Tfrmcap.h"
#include "capacity/classic/Tfrmcpreq.h"
#include "capacity/classic/Tfrmcustenq.h"
#include "capacity/classic/Tfrmlinecap.h"
#include "capacity/classic/Tfrmocpreq.h"
#include "capacity/classic/Tfrmselenq.h"
#include "capacity/classic/Tfrmselsales.h"
#include "capacity/classic/classic_sql.h"
#include "capacity/classic/classicrows.h"
#include "platform/data/writeregistry.h"

void registerClassicForms()
{
    // All seven forms open without an owner form; only the enquiry form opens maximised.
    const FormOwner none = FormOwner::None;
    RegisterForm(QStringLiteral("Tfrmcap"), frmcap, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmocpreq"), frmocpreq, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcpreq"), frmcpreq, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcustenq"), frmcustenq, {{none, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmselenq"), frmselenq, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmselsales"), frmselsales, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmlinecap"), frmlinecap, {{none, ShowAs::Show}});
    // The functions themselves are handed over, not their results; each builds its description on
    // its first call and returns the same object afterwards.
    WriteRegistry::add(QStringLiteral("classic.plantCapacity"), &classic::plantCapWrite);
    WriteRegistry::add(QStringLiteral("classic.requisition"), &classic::custPlanWrite);
    WriteRegistry::add(QStringLiteral("classic.enquiry"), &classic::enquiryWrite);
    WriteRegistry::add(QStringLiteral("classic.enquiryLine"), &classic::enquiryLineWrite);
}

std::vector<SqlFamily> classicSqlTexts() { return {{"classic", classic_sql::texts}}; }

namespace classic {

Report* newReport(QObject* parent, const QString& name, QPageLayout::Orientation orientation,
                  QPageSize::PageSizeId paper)
{
    auto* r = new Report(parent, name);
    r->Orientation = orientation;
    r->PaperSize = paper;
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& f) {
        f.setZoomPercent(100);
        f.showMaximized();
    };
    return r;
}

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   bool bold, TextAlign align)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, 4.5);
    l->Font.setPointSize(8);
    l->Font.setBold(bold);
    l->Alignment = align;
    // With AutoSize off the given width stays, which is the box a right-aligned or centred caption
    // is placed in.
    l->AutoSize = false;
    return l;
}

ReportDBText* text(ReportBand* b, const QString& name, const QString& field, double left, double top, double width,
                   TextAlign align, const QString& format, ReportPipeline* pipeline, bool bold)
{
    ReportDBText* t = b->addDBText(name, field, left, top, width, 4.5, format);
    t->Font.setPointSize(8);
    t->Font.setBold(bold);
    t->Alignment = align;
    // A null pipeline leaves the text on whatever addDBText gave it.
    if (pipeline)
        t->DataPipeline = pipeline;
    return t;
}

void printedOnAndPage(ReportBand* h, double top)
{
    // Positions count back from the right edge: with a content width of 190 the captions start at
    // 128 and the values at 146.
    const double w = h->OwnerReport()->contentWidth();
    label(h, QStringLiteral("ppLabelPrinted"), QStringLiteral("Printed On"), w - 62, top, 18);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), w - 44, top, 22, 4.5);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    date->Font.setPointSize(8);
    label(h, QStringLiteral("ppLabelPage"), QStringLiteral("Page"), w - 62, top + 5, 18);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), w - 44, top + 5, 44, 4.5);
    page->VarType = ReportSystemVariable::PageSetDesc;
    page->Font.setPointSize(8);
}

} // namespace classic
