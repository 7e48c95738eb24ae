/*
 * Builds the colour legend as a stay-on-top window without close, minimise or maximise buttons,
 * leaving the closing to its opener.
 */
#include "board/intake/Tfrmclrlegend.h"
#include "ui_Tfrmclrlegend.h"

FormVar<Tfrmclrlegend> frmclrlegend;

Tfrmclrlegend::Tfrmclrlegend(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmclrlegend)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
}

Tfrmclrlegend::~Tfrmclrlegend() { delete ui; }
