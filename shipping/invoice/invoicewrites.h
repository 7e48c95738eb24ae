#pragma once
// The write descriptions of the invoice tables, one per table; the two
// layouts (standard and ZORO) write their parts of each (only()).
class WriteDescription;

// tbl_kesto_inv, an invoice header (inv, tplant): the columns the invoice
// form edits. Texts empty as '', empty dates as today, an empty ZORO
// manufacture cost % as 85.
const WriteDescription& InvoiceHeaderWrite();
const WriteDescription& InvoiceHeaderPart(bool zoro);

// tbl_kesto_inv1, an invoice line (inv, tplant, xh): the columns either
// layout edits. Texts empty as '', numbers as 0, quantities whole.
const WriteDescription& InvoiceLineWrite();
const WriteDescription& InvoiceLinePart(bool zoro);

// tbl_inv_cust, a customer's standing invoice details (seq). Texts empty as ''.
const WriteDescription& InvoiceCustomerWrite();
