#pragma once
// How other families open the hidden order forms: typed openers.
class TForm;

// The sales-order information of the work orders.
TForm* OpenSalesOrderInfo();
// The item list of the work orders.
TForm* OpenItemList();
