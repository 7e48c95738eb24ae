-- Phase-of-learning-curve standards, start phase of new styles, line curves,
-- operation difficulty of new styles.

create table tbl_plc_01 (
  seq  integer not null,
  grp  varchar(20),
  lr1 integer, lr2 integer, lr3 integer, lr4 integer, lr5 integer,
  lr6 integer, lr7 integer, lr8 integer, lr9 integer, lr10 integer,
  std  smallint,
  constraint pk_tbl_plc_01 primary key (seq)
);

create table tbl_plc_02 (
  seq  integer not null,
  grp  varchar(20),
  le1 double precision, le2 double precision, le3 double precision, le4 double precision,
  le5 double precision, le6 double precision, le7 double precision, le8 double precision,
  le9 double precision, le10 double precision,
  constraint pk_tbl_plc_02 primary key (seq)
);

create table tblplant_learn (
  seq     integer not null,
  tplant  varchar(10) not null,
  cust    varchar(10),
  ptyp    varchar(20),
  sr      integer,
  lr1 double precision, lr2 double precision, lr3 double precision, lr4 double precision,
  lr5 double precision, lr6 double precision, lr7 double precision, lr8 double precision,
  lr9 double precision, lr10 double precision,
  le1 double precision, le2 double precision, le3 double precision, le4 double precision,
  le5 double precision, le6 double precision, le7 double precision, le8 double precision,
  le9 double precision, le10 double precision,
  flr     integer,
  tr      double precision,
  tlr     double precision,
  le      double precision,
  rgrp    varchar(20),
  egrp    varchar(20),
  grade   integer,
  rank    varchar(20),
  edt     date,
  constraint pk_tblplant_learn primary key (seq)
);
create index ix_tblplant_learn_fty on tblplant_learn (tplant, edt);

create table tbl_linelearn (
  seq     integer not null,
  pline   varchar(5) not null,
  cust    varchar(10) not null,
  ptyp    varchar(20) not null,
  pcust   smallint,
  pptyp   smallint,
  lr1 integer, lr2 integer, lr3 integer, lr4 integer, lr5 integer,
  lr6 integer, lr7 integer, lr8 integer, lr9 integer, lr10 integer,
  le1 double precision, le2 double precision, le3 double precision, le4 double precision,
  le5 double precision, le6 double precision, le7 double precision, le8 double precision,
  le9 double precision, le10 double precision,
  lae     double precision,
  adpt    double precision,
  leff    double precision,
  ysjhl   double precision,
  lefft   double precision,
  csah    double precision,
  constraint pk_tbl_linelearn primary key (seq)
);
create index ix_tbl_linelearn_line on tbl_linelearn (pline, cust, ptyp);

create table tbl_merovan_defeff (
  seq    integer not null,
  des    varchar(50),
  pfeff  double precision,
  aleff  double precision,
  eeff   double precision,
  constraint pk_tbl_merovan_defeff primary key (seq)
);
