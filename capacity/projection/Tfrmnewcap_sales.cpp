/*
 * Opens the forms of the sales side of capacity planning and starts the CWO synchronisation. Most
 * buttons just call an opener; the two budget buttons first check a right, and the style
 * projection is refused while a synchronisation stands. The synchronisation passes through right,
 * busy check, question and flag before the copy starts. Query1 serves the checks and the flag,
 * Query2 writes the copy, and adoQuery1 reads the source.
 */
#include "capacity/projection/Tfrmnewcap_sales.h"
#include "ui_Tfrmnewcap_sales.h"

#include "app/capacity/capacityopen.h"
#include "app/session/session.h"
#include "platform/data/adoconnection.h"
#include "app/rights/rights.h"
#include "capacity/projection/cwosync.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QPointer>

FormVar<Tfrmnewcap_sales> frmnewcap_sales;

namespace {
const QString kBusy = QStringLiteral("CWO data synchronization is not finished, pls wait!");

// Hours, minutes, seconds and milliseconds run together: 14:05:09.007 reads 140509007. Label1 gets
// the start of a synchronisation and Label2 its end.
QString clockText()
{
    return FormatDateTime(QStringLiteral("hhnnsszzz"), QDateTime::currentDateTime());
}
} // namespace

Tfrmnewcap_sales::Tfrmnewcap_sales(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmnewcap_sales)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_sales::BitBtn1Click},
                         {"BitBtn10", &Tfrmnewcap_sales::BitBtn10Click},
                         {"BitBtn6", &Tfrmnewcap_sales::BitBtn6Click},
                         {"BitBtn8", &Tfrmnewcap_sales::BitBtn8Click},
                         {"BitBtn2", &Tfrmnewcap_sales::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_sales::BitBtn3Click},
                         {"BitBtn7", &Tfrmnewcap_sales::BitBtn7Click},
                         {"BitBtn9", &Tfrmnewcap_sales::BitBtn9Click},
                         {"BitBtn11", &Tfrmnewcap_sales::BitBtn11Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmnewcap_sales::~Tfrmnewcap_sales() { delete ui; }

void Tfrmnewcap_sales::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The session's own query is preferred. Without one, a private query is made on first use and kept
// by the form, so the reference must not outlive the form.
AdoQuery& Tfrmnewcap_sales::adoQuery1()
{
    if (AdoQuery* q = CurrentSession().makerQuery)
        return *q;
    if (!ownAdo_)
        ownAdo_ = std::make_unique<AdoQuery>(nullptr, QStringLiteral("ADOQuery1"));
    return *ownAdo_;
}

void Tfrmnewcap_sales::BitBtn1Click() { OpenSalesProjectionSetting(); }

void Tfrmnewcap_sales::BitBtn10Click()
{
    guarded(this, [this] {
        if (!HasRight(QStringLiteral("rwo_syn"), *Query1)) {
            ShowMessage(QStringLiteral("You have not right!"));
            return;
        }
        WaitCursor wait(CursorKind::SQLWait);
        // This check spares the user a pointless question. It reserves nothing: another client may
        // start while the question is open, so setFlag below decides.
        if (CwoSync::busy(*Query1)) {
            ShowMessage(kBusy);
            return;
        }
        if (MessageDlgCaption(QStringLiteral("Confirmation"), QStringLiteral("Re-access CWO data? It will take more than 30 mins"),
                              MsgDlgType::Confirmation, mbOKCancel)
            != mrOk)
            return;
        ui->Label1->setText(clockText());
        // Time and user together identify this run's flag. The same pair must go to setFlag and
        // copy, because copy removes the flag by matching both if it fails.
        const QDateTime tm = QDateTime::currentDateTime();
        const QString usr = CurrentUserId();
        // One step that sets the flag only while none stands: the loser of two
        // clients starting together is told to wait.
        if (!CwoSync::setFlag(*Query1, tm, usr)) {
            ShowMessage(kBusy);
            return;
        }
        // The tick handles pending events after every copied line, so the user can close this form
        // during the copy. The pointer turns null when the form is destroyed, and the labels are
        // then left alone.
        QPointer<Tfrmnewcap_sales> self(this);
        CwoSync::copy(adoQuery1(), *Query2, tm, usr, QDate::currentDate(),
                      [] { QCoreApplication::processEvents(); });
        if (!self)
            return;
        ui->Label2->setText(clockText());
        ShowMessage(QStringLiteral("Finished!"));
    });
}

void Tfrmnewcap_sales::BitBtn6Click()
{
    guarded(this, [this] {
        // The check also removes the flag of a run whose connection is gone, so a killed
        // synchronisation does not keep this form shut.
        if (CwoSync::busy(*Query1)) {
            ShowMessage(kBusy);
            return;
        }
        OpenStyleProjection();
    });
}

void Tfrmnewcap_sales::BitBtn8Click() { OpenSalesBalancing(); }
void Tfrmnewcap_sales::BitBtn2Click() { OpenConfirmedBooking(); }
void Tfrmnewcap_sales::BitBtn3Click() { OpenInternalBooking(); }
void Tfrmnewcap_sales::BitBtn7Click() { OpenDefaultSalesProjection(); }

void Tfrmnewcap_sales::BitBtn9Click()
{
    guarded(this, [this] {
        // Without the right nothing happens and no message is shown, unlike in BitBtn10Click.
        if (HasRight(QStringLiteral("rcap_sb"), *Query1))
            OpenSalesBudget();
    });
}

void Tfrmnewcap_sales::BitBtn11Click()
{
    guarded(this, [this] {
        if (HasRight(QStringLiteral("rcap_si"), *Query1))
            OpenSalesBudgetRevision();
    });
}
