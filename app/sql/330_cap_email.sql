-- Addresses of the delivery-notice send-mail dialog's address book.
create table tbl_cap_email (
  email varchar(100) not null,
  ename varchar(60) default '',
  constraint pk_tbl_cap_email primary key (email)
);
