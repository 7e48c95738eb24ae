#pragma once
// CMYR's inspection requisition, with the product and inspection-type flags of each row.
#include "delivery/ibooking/bookingform.h"

class DBCheckBox;

class Tfrmcmyr_ibooking : public BookingForm {
    Q_OBJECT
public:
    explicit Tfrmcmyr_ibooking(QWidget* parent = nullptr);
    static const BookingLayout& layout();
    DBCheckBox* DBCheckBox1 = nullptr;   // gm .. rfi of the current row
    DBCheckBox* DBCheckBox2 = nullptr;
    DBCheckBox* DBCheckBox3 = nullptr;
    DBCheckBox* DBCheckBox4 = nullptr;
    DBCheckBox* DBCheckBox5 = nullptr;
    DBCheckBox* DBCheckBox6 = nullptr;

protected:
    void fillLabels() override;
    QList<QPair<QString, QString>> headerLabels() const override;
};

extern FormVar<Tfrmcmyr_ibooking> frmcmyr_ibooking;

// The write description of tbl_kesto_ibcmyr: a CMYR inspection requisition row (registered by the area).
const WriteDescription& CmyrBookingWrite();
