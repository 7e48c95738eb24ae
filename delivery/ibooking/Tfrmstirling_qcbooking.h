#pragma once
// RAZI's inspection advice (the Stirling form), a row per project, PO and colour.
#include "delivery/ibooking/bookingform.h"

class Tfrmstirling_qcbooking : public BookingAdviceForm {
    Q_OBJECT
public:
    explicit Tfrmstirling_qcbooking(QWidget* parent = nullptr);
    static const BookingLayout& layout();
};

extern FormVar<Tfrmstirling_qcbooking> frmstirling_qcbooking;

// The write description of tbl_kesto_ibtama: a Stirling inspection advice row (registered by the area).
const WriteDescription& TamaBookingWrite();
