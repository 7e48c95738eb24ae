-- Line calendar companions: the calendar option chosen per factory month and
-- the loss breakdown of a QN day.

-- The factory-calendar option a factory's month uses (1 to 8).
create table tbl_cap_optc (
  tplant varchar(10) not null,
  yr     integer not null,
  m1     integer not null,
  opt_c  integer,
  constraint pk_tbl_cap_optc primary key (tplant, yr, m1)
);

-- Loss sections of one QN on one day.
create table qn_calendar (
  pline   varchar(10) not null,
  seq     integer not null,
  dt1     date not null,
  j_no    varchar(20),
  j2_job  varchar(10),
  cwo     varchar(10),
  rwo     varchar(10),
  fccs    varchar(10),
  QNSEQ1  varchar(5),
  a2      double precision,
  b2      double precision,
  c2      double precision,
  d2      double precision,
  g2      double precision,
  h2      double precision,
  e2      double precision,
  f2      double precision,
  cur_kh3 double precision,
  zsect   double precision,
  cur_cl  double precision,
  lsect   double precision,
  cur_td  double precision,
  ttl     double precision,
  flag    varchar(100),
  asect   double precision,
  rsect   double precision,
  esect   double precision,
  emarks  varchar(200),
  csect   double precision,
  ttl_2   double precision,
  flag1   varchar(1),
  constraint pk_qn_calendar primary key (pline, seq, dt1)
);

create index idx_qn_calendar_day on qn_calendar (pline, dt1);
