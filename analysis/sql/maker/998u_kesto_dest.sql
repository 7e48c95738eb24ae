-- Destination countries of the delivery notices, with their Chinese and
-- English names.
create table tbl_kesto_dest (
  c_code    varchar(10) not null,
  c_name    varchar(60),
  c_name_e  varchar(60),
  constraint pk_tbl_kesto_dest primary key (c_code)
);
