-- Stationed workforce pool: workers, skills, logs, loans, work types.

create table tblswfid (
  seq         integer not null,
  tplant      varchar(10),
  tshop       varchar(10),
  pline       varchar(10),
  cline       varchar(10),
  swfid       varchar(10),
  swfna       varchar(10),
  smf_status  varchar(50),
  smf         varchar(20),
  idpool      varchar(10),
  swfdt       date,
  dt1chk      smallint,
  swfdt1      date,
  seniority   double precision,
  swfarea     varchar(20),
  skl         integer,
  swftyp      varchar(20),
  sex         varchar(10),
  direct      smallint,
  inact       smallint,
  res_dt      date,
  swfcp       varchar(250),
  swfsta      varchar(4000),
  swfstt      varchar(10) default '',
  lend        smallint,
  xh          integer,
  grd         varchar(10),
  grd1        varchar(10),
  swfimg      varchar(200),
  constraint pk_tblswfid primary key (seq)
);
create index ix_tblswfid_id on tblswfid (swfid);
create index ix_tblswfid_line on tblswfid (pline);

create table tblswfop (
  seq      integer not null,
  swfseq   integer,
  pline    varchar(10),
  swfid    varchar(10),
  swfop1   varchar(20),
  swfop    varchar(180),
  sah      double precision,
  fd       smallint,
  zx       smallint,
  sq       integer,
  jb       smallint,
  hzb      varchar(10),
  kd       varchar(20),
  swfmc1   varchar(20),
  swfmc    varchar(20),
  swfmc2   varchar(20),
  swfmtm   double precision,
  swfmtm1  double precision,
  constraint pk_tblswfop primary key (seq)
);
create index ix_tblswfop_worker on tblswfop (swfseq);

create table tblswf_log1 (
  seq     integer not null,
  swfid   varchar(10),
  swfna   varchar(10),
  dt      date,
  sect    double precision,
  typ     varchar(30),
  toline  varchar(10),
  constraint pk_tblswf_log1 primary key (seq)
);
create index ix_tblswf_log1_id on tblswf_log1 (swfid);

create table tblswf_log2 (
  seq     integer not null,
  swfid   varchar(10),
  swfna   varchar(10),
  dt      date,
  sect    double precision,
  opt     varchar(50),
  mc      varchar(20),
  j_no    varchar(20),
  j2_job  varchar(10),
  rwo     varchar(10),
  fccs    varchar(10),
  marks   varchar(100),
  constraint pk_tblswf_log2 primary key (seq)
);
create index ix_tblswf_log2_id on tblswf_log2 (swfid);

-- Lend / borrow records of stationed workers: one row per loan, closed
-- (ret 1) when the worker is back on the home line (opline).
create table tblswfid_loan (
  seq      integer not null,
  swfseq   integer,
  swfid    varchar(10),
  swfna    varchar(10),
  pline    varchar(10),
  toline   varchar(10),
  dt1      date,
  dt2      date,
  rmk      varchar(100),
  opline   varchar(10),
  cpline   varchar(10),
  date1    date,
  ret      smallint default 0,
  constraint pk_tblswfid_loan primary key (seq)
);
-- Loans to and from a line (the workforce balance reads them line by line).
create index ix_tblswfid_loan_pline on tblswfid_loan (pline);
create index ix_tblswfid_loan_toline on tblswfid_loan (toline);

create table tblswftype (
  tplant  varchar(10) not null,
  swftyp  varchar(20) not null,
  xh      integer,
  constraint pk_tblswftype primary key (tplant, swftyp)
);
