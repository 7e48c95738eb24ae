-- Cycle time of a customer project code in a factory: days from work-order
-- ex-factory to sales-order delivery, read by the week view of the style
-- projection. No form writes it.
create table tbl_cap_custdt (
  tplant  varchar(10) not null,
  pgrp    varchar(10) not null,
  dtct    integer,
  constraint pk_tbl_cap_custdt primary key (tplant, pgrp)
);
