#pragma once
// ZEZO's inspection advice, a row per project, work order and colour.
#include "delivery/ibooking/bookingform.h"

class Tfrmetam_ibooking : public BookingAdviceForm {
    Q_OBJECT
public:
    explicit Tfrmetam_ibooking(QWidget* parent = nullptr);
    static const BookingLayout& layout();
};

extern FormVar<Tfrmetam_ibooking> frmetam_ibooking;

// The write description of tbl_kesto_ibetam: a ZEZO inspection advice row (registered by the area).
const WriteDescription& EtamBookingWrite();
