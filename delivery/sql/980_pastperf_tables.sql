-- Past performance of acted notices and their logistics cost: the work tables
-- the past-performance procedures fill under a run stamp, the land-logistics
-- rates per plant and customer and the summary of the logistic information.

-- One row per acted notice of the period.
create table tbl_kesto_past (
  tm       timestamp not null,
  yr       integer,
  wk       integer,
  seq      integer,
  tplant   varchar(20),
  kesto    varchar(20),
  sqty     integer,
  t4qty    integer,
  diff     integer,
  spqty    integer,
  writeoff integer,
  lstqty   integer,
  hqty     integer,
  swing    integer,
  post_c   integer,
  ttl      integer,
  grd      varchar(1),
  status   varchar(3),
  cust     varchar(10),
  seq1     integer,
  voyn     varchar(20)
);
create index ix_tbl_kesto_past_tm on tbl_kesto_past (tm, cust);

-- Titles of the twelve column pairs of the discrepancy report.
create table tbl_kesto_diff01 (
  tm  timestamp not null,
  c01 varchar(10), c02 varchar(10), c03 varchar(10), c04 varchar(10), c05 varchar(10), c06 varchar(10),
  c07 varchar(10), c08 varchar(10), c09 varchar(10), c10 varchar(10), c11 varchar(10), c12 varchar(10)
);
create index ix_tbl_kesto_diff01_tm on tbl_kesto_diff01 (tm);

-- Diff 1 (..01) and Diff 2 (..02) of each column pair per week or month.
create table tbl_kesto_diff02 (
  tm    timestamp not null,
  yr    integer,
  wk    integer,
  d0101 integer, d0102 integer, d0201 integer, d0202 integer, d0301 integer, d0302 integer,
  d0401 integer, d0402 integer, d0501 integer, d0502 integer, d0601 integer, d0602 integer,
  d0701 integer, d0702 integer, d0801 integer, d0802 integer, d0901 integer, d0902 integer,
  d1001 integer, d1002 integer, d1101 integer, d1102 integer, d1201 integer, d1202 integer
);
create index ix_tbl_kesto_diff02_tm on tbl_kesto_diff02 (tm, yr, wk);

-- Rounds, mark and score per customer and grade.
create table tbl_kesto_custgrd (
  tm     timestamp not null,
  ocust  varchar(10),
  ogrd   varchar(1),
  omark  integer,
  oround integer,
  oscore integer
);
create index ix_tbl_kesto_custgrd_tm on tbl_kesto_custgrd (tm, ocust);

-- Land-logistics cost per plant, customer, product code and ship mode.
create table tbl_kesto_logisticcost_tmp0 (
  tm     timestamp not null,
  tplant varchar(10),
  cust   varchar(10),
  cust1  varchar(10),
  flag6  varchar(10),
  flag60 varchar(10),
  shpm   varchar(20),
  curr   varchar(10),
  t4qty  integer,
  box    integer,
  wght   double precision,
  cbm    double precision,
  acost  double precision,
  bcost  double precision,
  ocost  double precision,
  acost1 double precision,
  bcost1 double precision,
  ocost1 double precision,
  acost2 double precision,
  bcost2 double precision,
  at4qty integer,
  bt4qty integer,
  tcost  double precision
);
create index ix_tbl_kesto_lcost_tmp0_tm on tbl_kesto_logisticcost_tmp0 (tm);

-- Land-logistics cost per notice and work order, with the default ship mode.
create table tbl_kesto_logisticcost_tmp2 (
  tm      timestamp not null,
  tplant  varchar(10),
  cust    varchar(10),
  kesto   varchar(20),
  seq     integer,
  j_no    varchar(20),
  j2_job  varchar(10),
  t4qty   integer,
  box     integer,
  shpm    varchar(20),
  fobcost double precision,
  dshpm   varchar(20),
  flag60  varchar(10),
  cust1   varchar(10)
);
create index ix_tbl_kesto_lcost_tmp2_tm on tbl_kesto_logisticcost_tmp2 (tm, cust, flag60);

-- One row per project line of the air-freight requests of the period.
create table tbl_kesto_airsummary (
  tm               timestamp not null,
  seq              integer,
  seq1             integer,
  kesto            varchar(20),
  voyn             varchar(20),
  exfty            date,
  rcode            varchar(10),
  rdesc            varchar(2000),
  j_no             varchar(20),
  cstyle           varchar(35),
  t4qty            double precision,
  ttlcost          double precision,
  bcost            double precision,
  fcost            double precision,
  vcost            double precision,
  hkcost           double precision,
  debit_no         varchar(20),
  factory_actcost  double precision,
  supplier_actcost double precision,
  buyer_actcost    double precision,
  cust             varchar(10),
  mth              varchar(10),
  afrno            varchar(15),
  ocost            double precision,
  sl02             double precision,
  kb02             double precision,
  fj02             double precision
);
create index ix_tbl_kesto_airsummary_tm on tbl_kesto_airsummary (tm, cust);

-- Land-logistics rates per plant and customer (kept outside the client).
create table tbl_kesto_logisticcost (
  tplant varchar(10) not null,
  cust   varchar(10) not null,
  curr   varchar(5),
  lcost  double precision,
  acost  double precision,
  bcost  double precision,
  yr     integer,
  edt    date,
  udt    date,
  constraint pk_tbl_kesto_logisticcost primary key (tplant, cust)
);

-- The logistic information of the period summed by brand, category, product
-- code and packing method.
create table tbl_kesto_log_info_sum (
  tm     timestamp not null,
  sdiv35 varchar(10),
  flag6  varchar(10),
  flag60 varchar(1),
  pkm    varchar(10),
  t4qty  integer,
  box    double precision,
  wght   double precision,
  cbm    double precision
);
create index ix_tbl_kesto_log_info_sum_tm on tbl_kesto_log_info_sum (tm);

-- The rounds of a notice's RWO colours.
create index ix_tbl_lwo_rwo_colour on tbl_lwo (j2_job, rwo, acol);
