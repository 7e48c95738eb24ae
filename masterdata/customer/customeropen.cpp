#include "masterdata/customer/customeropen.h"

#include "masterdata/customer/Tfrmcustomer.h"

TForm* OpenCustomerProfile() { return OpenRegistered<Tfrmcustomer>(QStringLiteral("Tfrmcustomer")); }
