/*
 * Binds six edit boxes to one of three column sets in the calendar's day row and posts that row on
 * request. openFor takes the shared form, stores the calendar and mode, then points the boxes at
 * the calendar's own DataSource1, so no copy of the hours is kept here.
 */
#include "masterdata/linecalendar/Tfrmcurrcal_td.h"
#include "ui_Tfrmcurrcal_td.h"

#include "app/language/silang.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcurrcal_td> frmcurrcal_td;

Tfrmcurrcal_td::Tfrmcurrcal_td(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcurrcal_td)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* lang = new TsiLang(this);
    lang->followMainWindow();
    FormKit::wire(this, {{"BitBtn1", &Tfrmcurrcal_td::BitBtn1Click}, {"BitBtn2", &Tfrmcurrcal_td::BitBtn2Click}});
}

Tfrmcurrcal_td::~Tfrmcurrcal_td()
{
    delete ui;
}

QStringList Tfrmcurrcal_td::columnsOf(Mode mode)
{
    switch (mode) {
    case Mode::Default:
        return {"def_kh1", "def_kh2", "def_kh3", "def_lk", "def_cl", ""};
    case Mode::Plan:
        return {"arr_kh1", "arr_kh2", "arr_kh3", "arr_lk", "arr_cl", "arr_m2"};
    case Mode::Actual:
        // These are the columns recompute adds into cur_td, except cur_kh3, which it counts in
        // lsect.
        return {"e2", "f2", "cur_kh3", "zsect", "cur_cl", "cur_m2"};
    }
    return {};
}

Tfrmcurrcal_td* Tfrmcurrcal_td::openFor(Tfrmcurrcal* calendar, Mode mode)
{
    if (!calendar)
        return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    Tfrmcurrcal_td* f = OpenForm(frmcurrcal_td, o);
    f->calendar_ = calendar;
    f->mode_ = mode;
    const QStringList cols = columnsOf(mode);
    for (int i = 0; i < 6; ++i) {
        auto* e = f->findChild<DBEdit*>(QStringLiteral("DBEdit%1").arg(i + 1));
        // The form may come back from another mode: after Plan, the sixth box would stay on arr_m2
        // in Default unless it was unbound here.
        e->setDataSource(cols[i].isEmpty() ? nullptr : calendar->DataSource1);
        e->setDataField(cols[i]);
        if (cols[i].isEmpty())
            e->clear();
    }
    return f;
}

void Tfrmcurrcal_td::BitBtn1Click()
{
    // The QPointer turns null once the calendar is destroyed, and Save then does nothing.
    if (calendar_)
        FormKit::postRow(*calendar_->week52);
}

void Tfrmcurrcal_td::BitBtn2Click()
{
    Close();
}
