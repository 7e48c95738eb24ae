#pragma once
// The weekly bookings of a factory, customer project code and week: the
// internal bookings (tbl_cap_oa_book2) and the confirmed bookings by customer
// (tbl_cap_oa_book1), twin forms on one layout.
#include "capacity/oa/oaweekview.h"

namespace Ui {
class Tfrmnewcap_booking;
}

class Tfrmnewcap_booking : public OaWeekView {
    Q_OBJECT
public:
    ~Tfrmnewcap_booking() override;
    Ui::Tfrmnewcap_booking* ui;
    bool confirmed() const { return confirmed_; }

protected:
    // Confirmed: tbl_cap_oa_book1, else tbl_cap_oa_book2.
    Tfrmnewcap_booking(bool confirmed, QWidget* parent);
    const SqlText& customerRows() const override;
    const SqlText& allRows() const override;
    const WriteDescription& rowWrite() const override;

private:
    bool confirmed_;
};

class Tfrmnewcap_ibooking : public Tfrmnewcap_booking {
    Q_OBJECT
public:
    explicit Tfrmnewcap_ibooking(QWidget* parent = nullptr) : Tfrmnewcap_booking(false, parent) {}
};

class Tfrmnewcap_cbooking : public Tfrmnewcap_booking {
    Q_OBJECT
public:
    explicit Tfrmnewcap_cbooking(QWidget* parent = nullptr) : Tfrmnewcap_booking(true, parent) {}
};

extern FormVar<Tfrmnewcap_ibooking> frmnewcap_ibooking;
extern FormVar<Tfrmnewcap_cbooking> frmnewcap_cbooking;
