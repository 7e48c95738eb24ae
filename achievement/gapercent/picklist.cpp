/*
 * Rebuilds a combo box's choices from a query; the shown text is saved before the clear and put
 * back after the last row.
 */
#include "achievement/gapercent/picklist.h"

#include "platform/data/clientdataset.h"

#include <QApplication>
#include <QComboBox>

void RefillPickList(QComboBox* box, ClientDataSet& q, const QString& sql, const QVariantList& args)
{
    const QString text = box->currentText();
    box->clear();
    q.OpenWith(sql, args);
    for (q.First(); !q.Eof(); q.Next()) {
        box->addItem(q.Fields(0)->AsString());
        QApplication::processEvents();
    }
    q.Close();
    box->setEditText(text);
}
