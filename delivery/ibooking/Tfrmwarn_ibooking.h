#pragma once
// WARN's production summary and inspection requisition.
#include "delivery/ibooking/bookingform.h"

class Tfrmwarn_ibooking : public BookingForm {
    Q_OBJECT
public:
    explicit Tfrmwarn_ibooking(QWidget* parent = nullptr);
    static const BookingLayout& layout();
    DateEdit* DateEdit1 = nullptr;   // "Submission Date: "

protected:
    void fillLabels() override;
    QList<QPair<QString, QString>> headerLabels() const override;
};

extern FormVar<Tfrmwarn_ibooking> frmwarn_ibooking;

// The write description of tbl_kesto_ibwarn: a WARN production summary row (registered by the area).
const WriteDescription& WarnBookingWrite();
