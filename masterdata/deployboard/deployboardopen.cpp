/*
 * Opens the deploy board by its registered name with today's date filled in; rows load only on OK.
 */
#include "masterdata/deployboard/deployboardopen.h"

#include "masterdata/deployboard/TfrmdWFDeployBoard.h"
#include "platform/ui/dbcontrols.h"
#include "ui_TfrmdWFDeployBoard.h"

#include <QDate>

TForm* OpenDeployBoard()
{
    return OpenRegistered<TfrmdWFDeployBoard>(QStringLiteral("TfrmdWFDeployBoard"), [](TfrmdWFDeployBoard& f) {
        f.ui->DateEdit1->setDate2(QDate::currentDate());
    });
}
