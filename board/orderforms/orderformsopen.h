#pragma once
// How other families open the hidden order forms: typed openers.
class TForm;

// The sales-order information of the work orders.
TForm* OpenSalesOrderInfo();
// The item list of the work orders.
TForm* OpenItemList();
// The PJ/C1 order summary by season (the MM module), no owner when new, shown.
TForm* OpenPjC1Summary();
