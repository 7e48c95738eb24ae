-- Customer profile beside the cycle times: contacts, size ratios, remarks,
-- projected SHV, booking ratios, buffer indexes, logistic budgets and the
-- projected efficiency benchmark.

create table cust_detail (
  seq    integer not null,
  grp    varchar(10),
  sales  varchar(20),
  pgrp   varchar(30),
  fcust  varchar(50),
  agt    varchar(50),
  addr   varchar(20),
  cont1  varchar(20),
  cont2  varchar(20),
  addr1  varchar(200),
  addr2  varchar(200),
  cont3  varchar(50),
  cell   varchar(20),
  tel1   varchar(20),
  tel2   varchar(20),
  fax    varchar(20),
  aetd   varchar(50),
  etd    varchar(30),
  crtdt  date,
  constraint pk_cust_detail primary key (seq)
);

create table cust_sku (
  cust   varchar(10),
  ptyp   varchar(10),
  lst2   varchar(2),
  lst2d  varchar(35),
  pcol   varchar(3),
  fits   integer,
  sizs   integer,
  psiz   varchar(5),
  dsiz   varchar(10),
  proj   varchar(4),
  qtor   double precision,
  psize  varchar(3),
  pfit   varchar(3),
  sqtor  double precision,
  flag6  varchar(5)
);

create table cust_marks (
  seq      integer not null,
  cust     varchar(10),
  remarks  varchar(500),
  constraint pk_cust_marks primary key (seq)
);

create table cust_exfty_shv (
  seq     integer not null,
  cust    varchar(10),
  lst2    varchar(20),
  lst2d   varchar(30),
  tplant  varchar(10),
  flag6   varchar(5),
  shv     double precision,
  constraint pk_cust_exfty_shv primary key (seq)
);

create table cust_exfty_qtyratio (
  seq     integer not null,
  tplant  varchar(10) not null,
  cust    varchar(10) not null,
  yr      integer,
  m1      integer,
  w1      double precision,
  w2      double precision,
  w3      double precision,
  w4      double precision,
  w5      double precision,
  w6      double precision,
  constraint pk_cust_exfty_qtyratio primary key (seq)
);

create table cust_mat_index (
  tplant  varchar(10) not null,
  cust    varchar(10) not null,
  std1    double precision,
  std2    double precision,
  std3    double precision,
  std4    double precision,
  constraint pk_cust_mat_index primary key (tplant, cust)
);

-- One row: the four years of the budget cycle (column n holds the year Y
-- with (Y - 2020) mod 4 = n - 1).
create table cust_logistic_budge (
  y1  integer,
  y2  integer,
  y3  integer,
  y4  integer
);

create table cust_logistic_budget (
  tplant   varchar(10) not null,
  cust     varchar(10) not null,
  prod     varchar(5) not null,
  defshpm  varchar(10),
  budge    double precision,
  budge1   double precision,
  budge2   double precision,
  budge3   double precision,
  b0       double precision,
  b1       double precision,
  b2       double precision,
  b3       double precision,
  constraint pk_cust_logistic_budget primary key (tplant, cust, prod)
);

create table cust_projeff (
  tplant  varchar(2) not null,
  cusn40  varchar(10) not null,
  sdiv35  varchar(2) not null,
  flag6   varchar(5) not null,
  prmd15  varchar(40),
  lb63    double precision,
  constraint pk_cust_projeff primary key (tplant, cusn40, sdiv35, flag6)
);
