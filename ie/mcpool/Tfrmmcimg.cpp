/*
 * Shows a picture file and, when the user loads another, stores its path in the row the form was
 * opened for. The mode text decides whether that row belongs to the brand form or the pool form,
 * so callers set it on opening.
 */
#include "ie/mcpool/Tfrmmcimg.h"
#include "ui_Tfrmmcimg.h"

#include "ie/mcpool/Tfrmallmc.h"
#include "ie/mcpool/Tfrmmbrand.h"
#include "ie/mcpool/mcpoolwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/messages.h"

#include <QPixmap>

FormVar<Tfrmmcimg> frmmcimg;

Tfrmmcimg::Tfrmmcimg(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmmcimg)
{
    ui->setupUi(this);
    // The label holds the mode and is read back by mode(), so it is kept hidden and not removed.
    ui->Label1->hide();
    ui->WebBrowser1->setAlignment(Qt::AlignCenter);
    connectClicks(this, {{ui->BitBtn1, &Tfrmmcimg::BitBtn1Click}});
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmcimg::~Tfrmmcimg() { delete ui; }

void Tfrmmcimg::setMode(const QString& mode) { ui->Label1->setText(mode); }
QString Tfrmmcimg::mode() const { return ui->Label1->text(); }

bool Tfrmmcimg::navigate(const QString& path)
{
    QPixmap p(path);
    shown_ = p.isNull() ? QString() : path;
    ui->WebBrowser1->setPixmap(p);
    return !p.isNull();
}

void Tfrmmcimg::BitBtn1Click()
{
    const QString file = OpenFileDialog(this, QStringLiteral("Open"),
                                        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif"));
    if (file.isEmpty())
        return;
    const QString m = mode();
    if (m == QLatin1String("brand") || m == QLatin1String("mcpool")) {
        if (mcpool::refuseWithoutPoolRight())
            return;
        ClientDataSet* q = nullptr;
        const char* field = nullptr;
        if (m == QLatin1String("brand") && frmmbrand) {
            q = frmmbrand->Query1;
            field = "mcimg";
        } else if (m == QLatin1String("mcpool") && frmallmc) {
            q = frmallmc->Query1;
            field = "img";
        }
        if (q && q->Active() && !q->IsEmpty()) {
            // A row already in Edit or Insert keeps its state and its other changes; the post then
            // runs the owning form's handlers, which save the row.
            if (q->State() == DataSetState::Browse)
                q->Edit();
            q->FieldByName(QLatin1String(field))->setAsString(file);
            q->Post();
        }
    }
    // Reached also when no row took the path, so the form can simply display a file.
    navigate(file);
}
