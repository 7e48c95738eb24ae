/*
 * Builds the module's child window from its generated layout and frees that layout on destruction.
 */
#include "analysis/deptmodules/Tfrmpmcmodule.h"
#include "ui_Tfrmpmcmodule.h"

FormVar<Tfrmpmcmodule> frmpmcmodule;

Tfrmpmcmodule::Tfrmpmcmodule(QWidget* parent)
    : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmpmcmodule)
{
    ui->setupUi(this);
}

Tfrmpmcmodule::~Tfrmpmcmodule() { delete ui; }
