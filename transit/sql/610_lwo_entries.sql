-- Tables of the QN's further entries that the transit ledger reads: the
-- sample, defect and loss deductions, the per-type entries and the sewn counts
-- per size line. Keyed like the ledger, with its did.

create table tbl_lwo_sample (
  pline         varchar(10) not null,
  seq           integer not null,
  j_no          varchar(22) not null,
  ordline       integer not null,
  j2_job        varchar(10) not null,
  rwo           varchar(10) not null,
  acol          varchar(4) not null,
  did           integer not null,
  cup           varchar(5),
  siz           varchar(5),
  psiz          varchar(10),
  pqty          integer,
  tqty          integer,
  t1_sp         integer,
  s_sp          integer,
  tst_sp        integer,
  aq_sp         integer,
  atst_sp       integer,
  t2_sp         integer,
  t3_sp         integer,
  t1_wr         integer,
  s_wr          integer,
  aq_wr         integer,
  t2_wr         integer,
  t3_wr         integer,
  t1_ls         integer,
  s_ls          integer,
  aq_ls         integer,
  t2_ls         integer,
  t3_ls         integer,
  t1_sp1        integer,
  t1_sp2        integer,
  t1_sp3        integer,
  s_sp1         integer,
  s_sp2         integer,
  s_sp3         integer,
  s_sp4         integer,
  s_sp5         integer,
  tst_sp1       integer,
  tst_sp2       integer,
  tst_sp3       integer,
  tst_sp4       integer,
  tst_sp5       integer,
  aq_sp1        integer,
  aq_sp2        integer,
  aq_sp3        integer,
  aq_sp4        integer,
  aq_sp5        integer,
  atst_sp1      integer,
  atst_sp2      integer,
  atst_sp3      integer,
  atst_sp4      integer,
  atst_sp5      integer,
  t2_sp1        integer,
  t2_sp2        integer,
  t2_sp3        integer,
  t2_sp4        integer,
  t2_sp5        integer,
  t3_sp1        integer,
  t3_sp2        integer,
  t3_sp3        integer,
  t3_sp4        integer,
  t3_sp5        integer,
  t1_kesto1     varchar(20),
  t1_kesto2     varchar(20),
  t1_kesto3     varchar(20),
  s_kesto1      varchar(20),
  s_kesto2      varchar(20),
  s_kesto3      varchar(20),
  s_kesto4      varchar(20),
  s_kesto5      varchar(20),
  tst_kesto1    varchar(20),
  tst_kesto2    varchar(20),
  tst_kesto3    varchar(20),
  tst_kesto4    varchar(20),
  tst_kesto5    varchar(20),
  aq_kesto1     varchar(20),
  aq_kesto2     varchar(20),
  aq_kesto3     varchar(20),
  aq_kesto4     varchar(20),
  aq_kesto5     varchar(20),
  atst_kesto1   varchar(20),
  atst_kesto2   varchar(20),
  atst_kesto3   varchar(20),
  atst_kesto4   varchar(20),
  atst_kesto5   varchar(20),
  t2_kesto1     varchar(20),
  t2_kesto2     varchar(20),
  t2_kesto3     varchar(20),
  t2_kesto4     varchar(20),
  t2_kesto5     varchar(20),
  t3_kesto1     varchar(20),
  t3_kesto2     varchar(20),
  t3_kesto3     varchar(20),
  t3_kesto4     varchar(20),
  t3_kesto5     varchar(20),
  s_dt1         date,
  s_dt2         date,
  s_dt3         date,
  s_dt4         date,
  s_dt5         date,
  tst_dt1       date,
  tst_dt2       date,
  tst_dt3       date,
  tst_dt4       date,
  tst_dt5       date,
  aq_dt1        date,
  aq_dt2        date,
  aq_dt3        date,
  aq_dt4        date,
  aq_dt5        date,
  t2_dt1        date,
  t2_dt2        date,
  t2_dt3        date,
  t2_dt4        date,
  t2_dt5        date,
  t1user        varchar(100),
  suser         varchar(100),
  aquser        varchar(100),
  t2user        varchar(100),
  t3user        varchar(100),
  s2w           varchar(20),
  s_wrreason    varchar(100),
  s_lsreason    varchar(100),
  aq_wrreason   varchar(100),
  aq_lsreason   varchar(100),
  t2_wrreason   varchar(100),
  t2_lsreason   varchar(100),
  t3_wrreason   varchar(100),
  t3_lsreason   varchar(100),
  ppsp          integer,
  replenish_qty double precision,
  upd_no        integer default 0 not null,
  constraint pk_tbl_lwo_sample primary key (pline, seq, did)
);
-- The sample check sums the deductions of one WO, colour and RWO.
create index idx_tbl_lwo_sample_rwo on tbl_lwo_sample (j2_job, acol, rwo);

create table tbl_lwo_ip (
  pline         varchar(10) not null,
  seq           integer not null,
  did           integer not null,
  styp          varchar(2) not null,
  psiz          varchar(10),
  pqty          integer,
  tqty          integer,
  ttqty         integer,
  aq1           integer,
  aq2           integer,
  aq3           integer,
  aq4           integer,
  aq5           integer,
  aq6           integer,
  aq7           integer,
  aq8           integer,
  aq9           integer,
  aq10          integer,
  aq11          integer,
  aq12          integer,
  aq13          integer,
  aq14          integer,
  aq15          integer,
  aq16          integer,
  aq17          integer,
  aq18          integer,
  aq19          integer,
  aq20          integer,
  adt1          date,
  adt2          date,
  adt3          date,
  adt4          date,
  adt5          date,
  adt6          date,
  adt7          date,
  adt8          date,
  adt9          date,
  adt10         date,
  adt11         date,
  adt12         date,
  adt13         date,
  adt14         date,
  adt15         date,
  adt16         date,
  adt17         date,
  adt18         date,
  adt19         date,
  adt20         date,
  taqty         integer,
  cmpi          smallint default 0,
  upd_no        integer default 0 not null,
  constraint pk_tbl_lwo_ip primary key (pline, seq, did, styp)
);

create table tbl_lwo_sew (
  pline         varchar(10) not null,
  seq           integer not null,
  j_no          varchar(22),
  j2_job        varchar(10),
  rwo           varchar(10),
  acol          varchar(4),
  did           integer not null,
  psiz          varchar(10),
  qty           integer,
  pqty          integer,
  tqty          integer,
  ttqty         integer,
  a101          integer,
  a102          integer,
  a103          integer,
  a201          integer,
  a202          integer,
  a203          integer,
  a301          integer,
  a302          integer,
  a303          integer,
  a401          integer,
  a402          integer,
  a403          integer,
  a501          integer,
  a502          integer,
  a503          integer,
  a601          integer,
  a602          integer,
  a603          integer,
  a701          integer,
  a702          integer,
  a703          integer,
  a801          integer,
  a802          integer,
  a803          integer,
  a901          integer,
  a902          integer,
  a903          integer,
  a1001         integer,
  a1002         integer,
  a1003         integer,
  a1101         integer,
  a1102         integer,
  a1103         integer,
  a1201         integer,
  a1202         integer,
  a1203         integer,
  a1301         integer,
  a1302         integer,
  a1303         integer,
  a1401         integer,
  a1402         integer,
  a1403         integer,
  a1501         integer,
  a1502         integer,
  a1503         integer,
  a1601         integer,
  a1602         integer,
  a1603         integer,
  a1701         integer,
  a1702         integer,
  a1703         integer,
  a1801         integer,
  a1802         integer,
  a1803         integer,
  a1901         integer,
  a1902         integer,
  a1903         integer,
  a2001         integer,
  a2002         integer,
  a2003         integer,
  a2101         integer,
  a2102         integer,
  a2103         integer,
  a2201         integer,
  a2202         integer,
  a2203         integer,
  a2301         integer,
  a2302         integer,
  a2303         integer,
  a2401         integer,
  a2402         integer,
  a2403         integer,
  a2501         integer,
  a2502         integer,
  a2503         integer,
  a2601         integer,
  a2602         integer,
  a2603         integer,
  a2701         integer,
  a2702         integer,
  a2703         integer,
  a2801         integer,
  a2802         integer,
  a2803         integer,
  a2901         integer,
  a2902         integer,
  a2903         integer,
  a3001         integer,
  a3002         integer,
  a3003         integer,
  aq1           integer,
  aq2           integer,
  aq3           integer,
  aq4           integer,
  aq5           integer,
  aq6           integer,
  aq7           integer,
  aq8           integer,
  aq9           integer,
  aq10          integer,
  aq11          integer,
  aq12          integer,
  aq13          integer,
  aq14          integer,
  aq15          integer,
  aq16          integer,
  aq17          integer,
  aq18          integer,
  aq19          integer,
  aq20          integer,
  aq21          integer,
  aq22          integer,
  aq23          integer,
  aq24          integer,
  aq25          integer,
  aq26          integer,
  aq27          integer,
  aq28          integer,
  aq29          integer,
  aq30          integer,
  cq1           integer,
  cq2           integer,
  cq3           integer,
  cq4           integer,
  cq5           integer,
  cq6           integer,
  cq7           integer,
  cq8           integer,
  cq9           integer,
  cq10          integer,
  cq11          integer,
  cq12          integer,
  cq13          integer,
  cq14          integer,
  cq15          integer,
  cq16          integer,
  cq17          integer,
  cq18          integer,
  cq19          integer,
  cq20          integer,
  cq21          integer,
  cq22          integer,
  cq23          integer,
  cq24          integer,
  cq25          integer,
  cq26          integer,
  cq27          integer,
  cq28          integer,
  cq29          integer,
  cq30          integer,
  taqty         integer,
  tcqty         integer,
  tsqty         integer,
  cmps          smallint default 0,
  upd_no        integer default 0 not null,
  constraint pk_tbl_lwo_sew primary key (pline, seq, did)
);

create table tbl_lwo_sew_sp (
  pline         varchar(10) not null,
  seq           integer not null,
  j_no          varchar(22),
  j2_job        varchar(10),
  rwo           varchar(10),
  acol          varchar(4),
  did           integer not null,
  psiz          varchar(10),
  qty           integer,
  pqty          integer,
  tqty          integer,
  ttqty         integer,
  a101          integer,
  a102          integer,
  a103          integer,
  a201          integer,
  a202          integer,
  a203          integer,
  a301          integer,
  a302          integer,
  a303          integer,
  a401          integer,
  a402          integer,
  a403          integer,
  a501          integer,
  a502          integer,
  a503          integer,
  a601          integer,
  a602          integer,
  a603          integer,
  a701          integer,
  a702          integer,
  a703          integer,
  a801          integer,
  a802          integer,
  a803          integer,
  a901          integer,
  a902          integer,
  a903          integer,
  a1001         integer,
  a1002         integer,
  a1003         integer,
  a1101         integer,
  a1102         integer,
  a1103         integer,
  a1201         integer,
  a1202         integer,
  a1203         integer,
  a1301         integer,
  a1302         integer,
  a1303         integer,
  a1401         integer,
  a1402         integer,
  a1403         integer,
  a1501         integer,
  a1502         integer,
  a1503         integer,
  a1601         integer,
  a1602         integer,
  a1603         integer,
  a1701         integer,
  a1702         integer,
  a1703         integer,
  a1801         integer,
  a1802         integer,
  a1803         integer,
  a1901         integer,
  a1902         integer,
  a1903         integer,
  a2001         integer,
  a2002         integer,
  a2003         integer,
  a2101         integer,
  a2102         integer,
  a2103         integer,
  a2201         integer,
  a2202         integer,
  a2203         integer,
  a2301         integer,
  a2302         integer,
  a2303         integer,
  a2401         integer,
  a2402         integer,
  a2403         integer,
  a2501         integer,
  a2502         integer,
  a2503         integer,
  a2601         integer,
  a2602         integer,
  a2603         integer,
  a2701         integer,
  a2702         integer,
  a2703         integer,
  a2801         integer,
  a2802         integer,
  a2803         integer,
  a2901         integer,
  a2902         integer,
  a2903         integer,
  a3001         integer,
  a3002         integer,
  a3003         integer,
  aq1           integer,
  aq2           integer,
  aq3           integer,
  aq4           integer,
  aq5           integer,
  aq6           integer,
  aq7           integer,
  aq8           integer,
  aq9           integer,
  aq10          integer,
  aq11          integer,
  aq12          integer,
  aq13          integer,
  aq14          integer,
  aq15          integer,
  aq16          integer,
  aq17          integer,
  aq18          integer,
  aq19          integer,
  aq20          integer,
  aq21          integer,
  aq22          integer,
  aq23          integer,
  aq24          integer,
  aq25          integer,
  aq26          integer,
  aq27          integer,
  aq28          integer,
  aq29          integer,
  aq30          integer,
  cq1           integer,
  cq2           integer,
  cq3           integer,
  cq4           integer,
  cq5           integer,
  cq6           integer,
  cq7           integer,
  cq8           integer,
  cq9           integer,
  cq10          integer,
  cq11          integer,
  cq12          integer,
  cq13          integer,
  cq14          integer,
  cq15          integer,
  cq16          integer,
  cq17          integer,
  cq18          integer,
  cq19          integer,
  cq20          integer,
  cq21          integer,
  cq22          integer,
  cq23          integer,
  cq24          integer,
  cq25          integer,
  cq26          integer,
  cq27          integer,
  cq28          integer,
  cq29          integer,
  cq30          integer,
  taqty         integer,
  tcqty         integer,
  tsqty         integer,
  cmps          smallint default 0,
  upd_no        integer default 0 not null,
  constraint pk_tbl_lwo_sew_sp primary key (pline, seq, did)
);

set term ^ ;

-- Row version of the stage quantity notes: raised whenever an entry, the
-- total or the complete flag changes, so that a size line saved from an
-- editor that loaded it before is refused. The QN-wide entry dates leave it
-- alone.
create or alter trigger tbl_lwo_ip_upd_no for tbl_lwo_ip
active before update position 0
as
begin
  if (new.aq1 is distinct from old.aq1 or
      new.aq2 is distinct from old.aq2 or
      new.aq3 is distinct from old.aq3 or
      new.aq4 is distinct from old.aq4 or
      new.aq5 is distinct from old.aq5 or
      new.aq6 is distinct from old.aq6 or
      new.aq7 is distinct from old.aq7 or
      new.aq8 is distinct from old.aq8 or
      new.aq9 is distinct from old.aq9 or
      new.aq10 is distinct from old.aq10 or
      new.aq11 is distinct from old.aq11 or
      new.aq12 is distinct from old.aq12 or
      new.aq13 is distinct from old.aq13 or
      new.aq14 is distinct from old.aq14 or
      new.aq15 is distinct from old.aq15 or
      new.aq16 is distinct from old.aq16 or
      new.aq17 is distinct from old.aq17 or
      new.aq18 is distinct from old.aq18 or
      new.aq19 is distinct from old.aq19 or
      new.aq20 is distinct from old.aq20 or
      new.taqty is distinct from old.taqty or new.cmpi is distinct from old.cmpi) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

-- Row version: raised whenever a column the deduction form's row save writes
-- changes, so that a save of a size line loaded before the change is refused.
-- The notices and dates the sample-entry dialog writes QN-wide leave it alone.
create or alter trigger tbl_lwo_sample_upd_no for tbl_lwo_sample
active before update position 0
as
begin
  if (new.s_sp is distinct from old.s_sp or new.s_wr is distinct from old.s_wr or
      new.s_ls is distinct from old.s_ls or new.aq_sp is distinct from old.aq_sp or
      new.aq_wr is distinct from old.aq_wr or new.aq_ls is distinct from old.aq_ls or
      new.t2_sp is distinct from old.t2_sp or new.t2_wr is distinct from old.t2_wr or
      new.t2_ls is distinct from old.t2_ls or new.t3_sp is distinct from old.t3_sp or
      new.t3_wr is distinct from old.t3_wr or new.t3_ls is distinct from old.t3_ls or
      new.t1_sp is distinct from old.t1_sp or new.t1_wr is distinct from old.t1_wr or
      new.t1_ls is distinct from old.t1_ls or new.t1user is distinct from old.t1user or
      new.suser is distinct from old.suser or new.aquser is distinct from old.aquser or
      new.t2user is distinct from old.t2user or new.t3user is distinct from old.t3user or
      new.s2w is distinct from old.s2w or new.s_sp1 is distinct from old.s_sp1 or
      new.s_sp2 is distinct from old.s_sp2 or new.s_sp3 is distinct from old.s_sp3 or
      new.s_sp4 is distinct from old.s_sp4 or new.s_sp5 is distinct from old.s_sp5 or
      new.aq_sp1 is distinct from old.aq_sp1 or new.aq_sp2 is distinct from old.aq_sp2 or
      new.aq_sp3 is distinct from old.aq_sp3 or new.aq_sp4 is distinct from old.aq_sp4 or
      new.aq_sp5 is distinct from old.aq_sp5 or new.t2_sp1 is distinct from old.t2_sp1 or
      new.t2_sp2 is distinct from old.t2_sp2 or new.t2_sp3 is distinct from old.t2_sp3 or
      new.t2_sp4 is distinct from old.t2_sp4 or new.t2_sp5 is distinct from old.t2_sp5 or
      new.t1_sp1 is distinct from old.t1_sp1 or new.t1_sp2 is distinct from old.t1_sp2 or
      new.t1_sp3 is distinct from old.t1_sp3 or new.t3_sp1 is distinct from old.t3_sp1 or
      new.t3_sp2 is distinct from old.t3_sp2 or new.t3_sp3 is distinct from old.t3_sp3 or
      new.t3_sp4 is distinct from old.t3_sp4 or new.t3_sp5 is distinct from old.t3_sp5 or
      new.tst_sp is distinct from old.tst_sp or new.tst_sp1 is distinct from old.tst_sp1 or
      new.tst_sp2 is distinct from old.tst_sp2 or new.tst_sp3 is distinct from old.tst_sp3 or
      new.tst_sp4 is distinct from old.tst_sp4 or new.tst_sp5 is distinct from old.tst_sp5 or
      new.s_wrreason is distinct from old.s_wrreason or new.s_lsreason is distinct from old.s_lsreason or
      new.aq_wrreason is distinct from old.aq_wrreason or new.aq_lsreason is distinct from old.aq_lsreason or
      new.t2_wrreason is distinct from old.t2_wrreason or new.t2_lsreason is distinct from old.t2_lsreason or
      new.t3_wrreason is distinct from old.t3_wrreason or new.t3_lsreason is distinct from old.t3_lsreason or
      new.atst_sp is distinct from old.atst_sp or new.atst_sp1 is distinct from old.atst_sp1 or
      new.atst_sp2 is distinct from old.atst_sp2 or new.atst_sp3 is distinct from old.atst_sp3 or
      new.atst_sp4 is distinct from old.atst_sp4 or new.atst_sp5 is distinct from old.atst_sp5 or
      new.ppsp is distinct from old.ppsp) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

-- Row version of the sewn counts: raised whenever a count, a total or the
-- complete mark changes, so that a size line saved from a form that loaded it
-- before is refused.
create or alter trigger tbl_lwo_sew_upd_no for tbl_lwo_sew
active before update position 0
as
begin
  if (new.a101 is distinct from old.a101 or new.a102 is distinct from old.a102 or
      new.a103 is distinct from old.a103 or new.aq1 is distinct from old.aq1 or
      new.cq1 is distinct from old.cq1 or new.a201 is distinct from old.a201 or
      new.a202 is distinct from old.a202 or new.a203 is distinct from old.a203 or
      new.aq2 is distinct from old.aq2 or new.cq2 is distinct from old.cq2 or
      new.a301 is distinct from old.a301 or new.a302 is distinct from old.a302 or
      new.a303 is distinct from old.a303 or new.aq3 is distinct from old.aq3 or
      new.cq3 is distinct from old.cq3 or new.a401 is distinct from old.a401 or
      new.a402 is distinct from old.a402 or new.a403 is distinct from old.a403 or
      new.aq4 is distinct from old.aq4 or new.cq4 is distinct from old.cq4 or
      new.a501 is distinct from old.a501 or new.a502 is distinct from old.a502 or
      new.a503 is distinct from old.a503 or new.aq5 is distinct from old.aq5 or
      new.cq5 is distinct from old.cq5 or new.a601 is distinct from old.a601 or
      new.a602 is distinct from old.a602 or new.a603 is distinct from old.a603 or
      new.aq6 is distinct from old.aq6 or new.cq6 is distinct from old.cq6 or
      new.a701 is distinct from old.a701 or new.a702 is distinct from old.a702 or
      new.a703 is distinct from old.a703 or new.aq7 is distinct from old.aq7 or
      new.cq7 is distinct from old.cq7 or new.a801 is distinct from old.a801 or
      new.a802 is distinct from old.a802 or new.a803 is distinct from old.a803 or
      new.aq8 is distinct from old.aq8 or new.cq8 is distinct from old.cq8 or
      new.a901 is distinct from old.a901 or new.a902 is distinct from old.a902 or
      new.a903 is distinct from old.a903 or new.aq9 is distinct from old.aq9 or
      new.cq9 is distinct from old.cq9 or new.a1001 is distinct from old.a1001 or
      new.a1002 is distinct from old.a1002 or new.a1003 is distinct from old.a1003 or
      new.aq10 is distinct from old.aq10 or new.cq10 is distinct from old.cq10 or
      new.a1101 is distinct from old.a1101 or new.a1102 is distinct from old.a1102 or
      new.a1103 is distinct from old.a1103 or new.aq11 is distinct from old.aq11 or
      new.cq11 is distinct from old.cq11 or new.a1201 is distinct from old.a1201 or
      new.a1202 is distinct from old.a1202 or new.a1203 is distinct from old.a1203 or
      new.aq12 is distinct from old.aq12 or new.cq12 is distinct from old.cq12 or
      new.a1301 is distinct from old.a1301 or new.a1302 is distinct from old.a1302 or
      new.a1303 is distinct from old.a1303 or new.aq13 is distinct from old.aq13 or
      new.cq13 is distinct from old.cq13 or new.a1401 is distinct from old.a1401 or
      new.a1402 is distinct from old.a1402 or new.a1403 is distinct from old.a1403 or
      new.aq14 is distinct from old.aq14 or new.cq14 is distinct from old.cq14 or
      new.a1501 is distinct from old.a1501 or new.a1502 is distinct from old.a1502 or
      new.a1503 is distinct from old.a1503 or new.aq15 is distinct from old.aq15 or
      new.cq15 is distinct from old.cq15 or new.a1601 is distinct from old.a1601 or
      new.a1602 is distinct from old.a1602 or new.a1603 is distinct from old.a1603 or
      new.aq16 is distinct from old.aq16 or new.cq16 is distinct from old.cq16 or
      new.a1701 is distinct from old.a1701 or new.a1702 is distinct from old.a1702 or
      new.a1703 is distinct from old.a1703 or new.aq17 is distinct from old.aq17 or
      new.cq17 is distinct from old.cq17 or new.a1801 is distinct from old.a1801 or
      new.a1802 is distinct from old.a1802 or new.a1803 is distinct from old.a1803 or
      new.aq18 is distinct from old.aq18 or new.cq18 is distinct from old.cq18 or
      new.a1901 is distinct from old.a1901 or new.a1902 is distinct from old.a1902 or
      new.a1903 is distinct from old.a1903 or new.aq19 is distinct from old.aq19 or
      new.cq19 is distinct from old.cq19 or new.a2001 is distinct from old.a2001 or
      new.a2002 is distinct from old.a2002 or new.a2003 is distinct from old.a2003 or
      new.aq20 is distinct from old.aq20 or new.cq20 is distinct from old.cq20 or
      new.a2101 is distinct from old.a2101 or new.a2102 is distinct from old.a2102 or
      new.a2103 is distinct from old.a2103 or new.aq21 is distinct from old.aq21 or
      new.cq21 is distinct from old.cq21 or new.a2201 is distinct from old.a2201 or
      new.a2202 is distinct from old.a2202 or new.a2203 is distinct from old.a2203 or
      new.aq22 is distinct from old.aq22 or new.cq22 is distinct from old.cq22 or
      new.a2301 is distinct from old.a2301 or new.a2302 is distinct from old.a2302 or
      new.a2303 is distinct from old.a2303 or new.aq23 is distinct from old.aq23 or
      new.cq23 is distinct from old.cq23 or new.a2401 is distinct from old.a2401 or
      new.a2402 is distinct from old.a2402 or new.a2403 is distinct from old.a2403 or
      new.aq24 is distinct from old.aq24 or new.cq24 is distinct from old.cq24 or
      new.a2501 is distinct from old.a2501 or new.a2502 is distinct from old.a2502 or
      new.a2503 is distinct from old.a2503 or new.aq25 is distinct from old.aq25 or
      new.cq25 is distinct from old.cq25 or new.a2601 is distinct from old.a2601 or
      new.a2602 is distinct from old.a2602 or new.a2603 is distinct from old.a2603 or
      new.aq26 is distinct from old.aq26 or new.cq26 is distinct from old.cq26 or
      new.a2701 is distinct from old.a2701 or new.a2702 is distinct from old.a2702 or
      new.a2703 is distinct from old.a2703 or new.aq27 is distinct from old.aq27 or
      new.cq27 is distinct from old.cq27 or new.a2801 is distinct from old.a2801 or
      new.a2802 is distinct from old.a2802 or new.a2803 is distinct from old.a2803 or
      new.aq28 is distinct from old.aq28 or new.cq28 is distinct from old.cq28 or
      new.a2901 is distinct from old.a2901 or new.a2902 is distinct from old.a2902 or
      new.a2903 is distinct from old.a2903 or new.aq29 is distinct from old.aq29 or
      new.cq29 is distinct from old.cq29 or new.a3001 is distinct from old.a3001 or
      new.a3002 is distinct from old.a3002 or new.a3003 is distinct from old.a3003 or
      new.aq30 is distinct from old.aq30 or new.cq30 is distinct from old.cq30 or
      new.taqty is distinct from old.taqty or new.tcqty is distinct from old.tcqty or
      new.tsqty is distinct from old.tsqty or new.cmps is distinct from old.cmps) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

-- Row version of the sewn counts: raised whenever a count, a total or the
-- complete mark changes, so that a size line saved from a form that loaded it
-- before is refused.
create or alter trigger tbl_lwo_sew_sp_upd_no for tbl_lwo_sew_sp
active before update position 0
as
begin
  if (new.a101 is distinct from old.a101 or new.a102 is distinct from old.a102 or
      new.a103 is distinct from old.a103 or new.aq1 is distinct from old.aq1 or
      new.cq1 is distinct from old.cq1 or new.a201 is distinct from old.a201 or
      new.a202 is distinct from old.a202 or new.a203 is distinct from old.a203 or
      new.aq2 is distinct from old.aq2 or new.cq2 is distinct from old.cq2 or
      new.a301 is distinct from old.a301 or new.a302 is distinct from old.a302 or
      new.a303 is distinct from old.a303 or new.aq3 is distinct from old.aq3 or
      new.cq3 is distinct from old.cq3 or new.a401 is distinct from old.a401 or
      new.a402 is distinct from old.a402 or new.a403 is distinct from old.a403 or
      new.aq4 is distinct from old.aq4 or new.cq4 is distinct from old.cq4 or
      new.a501 is distinct from old.a501 or new.a502 is distinct from old.a502 or
      new.a503 is distinct from old.a503 or new.aq5 is distinct from old.aq5 or
      new.cq5 is distinct from old.cq5 or new.a601 is distinct from old.a601 or
      new.a602 is distinct from old.a602 or new.a603 is distinct from old.a603 or
      new.aq6 is distinct from old.aq6 or new.cq6 is distinct from old.cq6 or
      new.a701 is distinct from old.a701 or new.a702 is distinct from old.a702 or
      new.a703 is distinct from old.a703 or new.aq7 is distinct from old.aq7 or
      new.cq7 is distinct from old.cq7 or new.a801 is distinct from old.a801 or
      new.a802 is distinct from old.a802 or new.a803 is distinct from old.a803 or
      new.aq8 is distinct from old.aq8 or new.cq8 is distinct from old.cq8 or
      new.a901 is distinct from old.a901 or new.a902 is distinct from old.a902 or
      new.a903 is distinct from old.a903 or new.aq9 is distinct from old.aq9 or
      new.cq9 is distinct from old.cq9 or new.a1001 is distinct from old.a1001 or
      new.a1002 is distinct from old.a1002 or new.a1003 is distinct from old.a1003 or
      new.aq10 is distinct from old.aq10 or new.cq10 is distinct from old.cq10 or
      new.a1101 is distinct from old.a1101 or new.a1102 is distinct from old.a1102 or
      new.a1103 is distinct from old.a1103 or new.aq11 is distinct from old.aq11 or
      new.cq11 is distinct from old.cq11 or new.a1201 is distinct from old.a1201 or
      new.a1202 is distinct from old.a1202 or new.a1203 is distinct from old.a1203 or
      new.aq12 is distinct from old.aq12 or new.cq12 is distinct from old.cq12 or
      new.a1301 is distinct from old.a1301 or new.a1302 is distinct from old.a1302 or
      new.a1303 is distinct from old.a1303 or new.aq13 is distinct from old.aq13 or
      new.cq13 is distinct from old.cq13 or new.a1401 is distinct from old.a1401 or
      new.a1402 is distinct from old.a1402 or new.a1403 is distinct from old.a1403 or
      new.aq14 is distinct from old.aq14 or new.cq14 is distinct from old.cq14 or
      new.a1501 is distinct from old.a1501 or new.a1502 is distinct from old.a1502 or
      new.a1503 is distinct from old.a1503 or new.aq15 is distinct from old.aq15 or
      new.cq15 is distinct from old.cq15 or new.a1601 is distinct from old.a1601 or
      new.a1602 is distinct from old.a1602 or new.a1603 is distinct from old.a1603 or
      new.aq16 is distinct from old.aq16 or new.cq16 is distinct from old.cq16 or
      new.a1701 is distinct from old.a1701 or new.a1702 is distinct from old.a1702 or
      new.a1703 is distinct from old.a1703 or new.aq17 is distinct from old.aq17 or
      new.cq17 is distinct from old.cq17 or new.a1801 is distinct from old.a1801 or
      new.a1802 is distinct from old.a1802 or new.a1803 is distinct from old.a1803 or
      new.aq18 is distinct from old.aq18 or new.cq18 is distinct from old.cq18 or
      new.a1901 is distinct from old.a1901 or new.a1902 is distinct from old.a1902 or
      new.a1903 is distinct from old.a1903 or new.aq19 is distinct from old.aq19 or
      new.cq19 is distinct from old.cq19 or new.a2001 is distinct from old.a2001 or
      new.a2002 is distinct from old.a2002 or new.a2003 is distinct from old.a2003 or
      new.aq20 is distinct from old.aq20 or new.cq20 is distinct from old.cq20 or
      new.a2101 is distinct from old.a2101 or new.a2102 is distinct from old.a2102 or
      new.a2103 is distinct from old.a2103 or new.aq21 is distinct from old.aq21 or
      new.cq21 is distinct from old.cq21 or new.a2201 is distinct from old.a2201 or
      new.a2202 is distinct from old.a2202 or new.a2203 is distinct from old.a2203 or
      new.aq22 is distinct from old.aq22 or new.cq22 is distinct from old.cq22 or
      new.a2301 is distinct from old.a2301 or new.a2302 is distinct from old.a2302 or
      new.a2303 is distinct from old.a2303 or new.aq23 is distinct from old.aq23 or
      new.cq23 is distinct from old.cq23 or new.a2401 is distinct from old.a2401 or
      new.a2402 is distinct from old.a2402 or new.a2403 is distinct from old.a2403 or
      new.aq24 is distinct from old.aq24 or new.cq24 is distinct from old.cq24 or
      new.a2501 is distinct from old.a2501 or new.a2502 is distinct from old.a2502 or
      new.a2503 is distinct from old.a2503 or new.aq25 is distinct from old.aq25 or
      new.cq25 is distinct from old.cq25 or new.a2601 is distinct from old.a2601 or
      new.a2602 is distinct from old.a2602 or new.a2603 is distinct from old.a2603 or
      new.aq26 is distinct from old.aq26 or new.cq26 is distinct from old.cq26 or
      new.a2701 is distinct from old.a2701 or new.a2702 is distinct from old.a2702 or
      new.a2703 is distinct from old.a2703 or new.aq27 is distinct from old.aq27 or
      new.cq27 is distinct from old.cq27 or new.a2801 is distinct from old.a2801 or
      new.a2802 is distinct from old.a2802 or new.a2803 is distinct from old.a2803 or
      new.aq28 is distinct from old.aq28 or new.cq28 is distinct from old.cq28 or
      new.a2901 is distinct from old.a2901 or new.a2902 is distinct from old.a2902 or
      new.a2903 is distinct from old.a2903 or new.aq29 is distinct from old.aq29 or
      new.cq29 is distinct from old.cq29 or new.a3001 is distinct from old.a3001 or
      new.a3002 is distinct from old.a3002 or new.a3003 is distinct from old.a3003 or
      new.aq30 is distinct from old.aq30 or new.cq30 is distinct from old.cq30 or
      new.taqty is distinct from old.taqty or new.tcqty is distinct from old.tcqty or
      new.tsqty is distinct from old.tsqty or new.cmps is distinct from old.cmps) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

set term ; ^
