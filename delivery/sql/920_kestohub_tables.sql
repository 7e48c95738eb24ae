-- Work tables of the notice reports and tools: the weekly dashboard and
-- dispatch-plan rows, the logistic information, the side views' tables of
-- the notice form and the data of the two shipment charts.

-- One row per notice (seq1 0) or per manifest of a run.
create table tbl_kesto_wksum (
  tm        timestamp not null,
  tmc       varchar(20),
  seq       integer not null,
  kesto     varchar(20),
  seq1      integer not null,
  bcn       varchar(20),
  wk        integer,
  cust      varchar(5),
  tplant    varchar(10),
  exfty     date,
  extm      time,
  shpm      varchar(20),
  stt       varchar(50),
  ver       varchar(10),
  memo1     varchar(100),
  qty       integer,
  rqty      integer,
  sqty      integer,
  pkqty     integer,
  t1qty     integer,
  sewquorin integer,
  sewsc     integer,
  sewqty    integer,
  t2sl      integer,
  t2gg      integer,
  t2sc      integer,
  t2qty     integer,
  t3qty     integer,
  aqqty     integer,
  eqty      integer,
  shpqty    integer,
  bal1      integer,
  bal2      integer,
  bw1       integer,
  bs1       integer,
  c1        integer,
  diff      integer,
  dp        double precision,
  spqty1    integer,
  spqty     integer,
  writeoff  integer,
  writeoff1 integer,
  lstqty1   integer,
  lstqty    integer,
  hqty1     integer,
  hqty      integer,
  swing     integer,
  cap       integer,
  psah      double precision,
  ssah      double precision,
  tsah      double precision,
  pval      double precision,
  eval      double precision,
  constraint pk_tbl_kesto_wksum primary key (tm, seq, seq1)
);
create index ix_tbl_kesto_wksum_tmc on tbl_kesto_wksum (tmc);
create index ix_tbl_kesto_wksum_seq on tbl_kesto_wksum (seq, tm);

-- A dashboard run while it is filled (one transaction): its notices and
-- their units (the notice, or each of its manifests).
create global temporary table tmp_kesto_wksum_seq (
  seq integer not null,
  constraint pk_tmp_kesto_wksum_seq primary key (seq)
) on commit delete rows;

create global temporary table tmp_kesto_wksum_unit (
  seq    integer not null,
  s1     integer not null,
  kesto  varchar(20),
  wk     integer,
  cust   varchar(5),
  tplant varchar(10),
  hexfty date,
  stt    varchar(50),
  bcn    varchar(20),
  shpm   varchar(20),
  exfty  date,
  extm   time,
  ver    varchar(10),
  memo1  varchar(100),
  qty    integer,
  sqty   integer,
  rqty   integer,
  c1     integer,
  early  smallint,
  constraint pk_tmp_kesto_wksum_unit primary key (seq, s1)
) on commit delete rows;

-- Logistic information of a notice: one row per manifest, project and PO.
create table tbl_kesto_log_info (
  tm      timestamp not null,
  seq     integer,
  kesto   varchar(20),
  bcn     varchar(20),
  j_no    varchar(20),
  custpo  varchar(40),
  flag6   varchar(10),
  cstyle  varchar(35),
  t4qty   integer,
  box     double precision,
  wght    double precision,
  cbm     double precision,
  vwght   double precision,
  shpm    varchar(20),
  dest    varchar(50),
  exfty   date,
  etm     time,
  xbox    double precision,
  xwght   double precision,
  xcbm    double precision,
  xvwght  double precision,
  seq1    integer,
  flag60  varchar(1),
  pkm     varchar(10)
);
create index ix_tbl_kesto_log_info_tm on tbl_kesto_log_info (tm);

-- Transit of one RWO by size across its QNs.
create table tbl_rtrs1 (
  tplant  varchar(10),
  j_no    varchar(20),
  j2_job  varchar(10),
  rwo     varchar(10),
  acol    varchar(10),
  did     integer,
  cup     varchar(10),
  siz     varchar(10),
  psiz    varchar(10),
  qty     integer,
  tqty    integer,
  ttqty   integer,
  tsqty   integer,
  tpqty   integer,
  tfqty   integer,
  taql    integer,
  teqty   integer,
  tiqty   integer,
  cmpf    smallint default 0,
  cmpaql  smallint default 0,
  cmpe    smallint default 0,
  cmpi    smallint default 0
);
create index ix_tbl_rtrs1_rwo on tbl_rtrs1 (tplant, j_no, j2_job, rwo);

-- Data of the weekly shipment chart: the week's notices of every plant.
create table tbl_kesto_shpchart (
  yr      integer not null,
  wk      integer not null,
  seq     integer not null,
  kesto   varchar(20),
  tplant  varchar(10),
  exfty   date,
  sqty    integer,
  eqty    integer,
  constraint pk_tbl_kesto_shpchart primary key (yr, wk, seq)
);

-- Data of the weekly ex-factory chart: a project's ex-factory quantity by week.
create table tbl_kesto_extable (
  j_no    varchar(20) not null,
  yr      integer not null,
  wk      integer not null,
  eqty    integer,
  constraint pk_tbl_kesto_extable primary key (j_no, yr, wk)
);

-- The dashboard and its stage marks find a slot's QN by its line and number.
create index ix_tblshedule_cwono1 on tblshedule (cwono1);

-- The dashboard sums the write-off of earlier notices by RWO colour.
create index ix_tbl_kesto_writeoff_rwo on tbl_kesto_writeoff (j2_job, rwo, acol);
