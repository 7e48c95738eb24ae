-- Daily line ledger companions: the change log of a ledger row, the
-- workshop-day remarks, the total sections of an F line's day and the work
-- rows of the split of a line day's sections over its QNs.

-- Change log of a ledger row: "Sects" (850 sections changed), "Quantity" (sewn quantities saved).
create table tbl_lineaqty (
  pline    varchar(10),
  seq      integer,
  aqty_usr varchar(20),
  tm       timestamp,
  reasons  varchar(20),
  dt1      date
);
create index idx_tbl_lineaqty_qn on tbl_lineaqty (pline, seq);

-- Remarks of a workshop's day and the user who first confirmed it.
create table tbl_wksremarks (
  dt1     date not null,
  tplant  varchar(10),
  tshop   varchar(10) not null,
  spe     varchar(10),
  remarks blob sub_type text,
  usr1    varchar(20),
  constraint uq_tbl_wksremarks unique (dt1, tshop, spe)
);

-- Total sections entered for a day of an F line (one row per line day).
create table tbl_linezjs (
  pline varchar(10) not null,
  date1 date not null,
  zjs   double precision,
  usr   varchar(20),
  tm    timestamp,
  constraint pk_tbl_linezjs primary key (pline, date1)
);

-- Work rows of the split of a line day's actual sections over its QNs.
create table line_shjs_tmpjs (
  pline  varchar(10) not null,
  seq    integer not null,
  dt1    date not null,
  j_no   varchar(22),
  j2_job varchar(10),
  acol   varchar(4),
  rwo    varchar(10),
  fccs   varchar(8),
  qnf    varchar(5),
  fsect  double precision,
  tsect  double precision,
  qsect  double precision,
  constraint pk_line_shjs_tmpjs primary key (pline, seq, dt1)
);

-- The QNs whose span reaches a day (the day runs of the ledger).
create index ix_tblshedule_cfwcrq on tblshedule (cfwcrq);
