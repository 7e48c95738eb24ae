-- Data replication between the plants SL and KB: one row per replicated batch.
create table tbl_replication (
  seq integer not null,
  tbname varchar(60),
  src varchar(5),
  dst varchar(5),
  dt1 timestamp,
  rcount integer default 0,
  status varchar(20),
  rmk varchar(200),
  constraint pk_tbl_replication primary key (seq)
);
