/*
 * Creates the datasets and the shared report for both layouts; the datasets come first because the
 * report is built on their pointers.
 */
#include "capacity/custsum/custsumlayout.h"

#include "capacity/custsum/custsumreport.h"
#include "platform/ui/formkit.h"

CustSumLayout::CustSumLayout(QWidget* parent, const char* name, bool tmGroup) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QLatin1String(name));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query5 = FormKit::dataSet(this, "Query5");
    rpt = std::make_unique<CustSumReport>(this, Query1, Query2, Query3, Query5, tmGroup);
}

// Defined here, where CustSumReport is a complete type, as the unique_ptr needs to delete it.
CustSumLayout::~CustSumLayout() = default;

void CustSumLayout::FormClose(CloseAction& action) { action = CloseAction::Free; }
