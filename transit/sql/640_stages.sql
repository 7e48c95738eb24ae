-- The stage dialogs of the transit ledger: the cutting data the picked
-- quantities come from, the delivery notices and manifests the ex-factory
-- rounds name, and the procedures that prepare the sewn and per-type entry
-- rows and list a QN's sewing days.

-- Cutting data of a QN: the quantity cut per size and the day it was cut.
create table tbl_cutplan (
  pline  varchar(10) not null,
  seq    integer not null,
  psiz   varchar(10) not null,
  qty    integer,
  dt     date,
  constraint pk_tbl_cutplan primary key (pline, seq, psiz)
);

-- Delivery notices and their manifests (the notice forms own them; made here
-- when the ex-factory rounds come first).
create table tbl_kesto_m (
  seq      integer not null,
  kesto    varchar(20),
  exfty    date,
  cust     varchar(4),
  marks    varchar(1500),
  cfm      smallint default 0,
  wk       integer,
  tplant   varchar(10),
  marks1   varchar(1500),
  status   varchar(3),
  actdt    date,
  acttm    time,
  stt      varchar(50),
  customer varchar(10),
  ds_marks varchar(500),
  constraint pk_tbl_kesto_m primary key (seq)
);
create index ix_tbl_kesto_m_kesto on tbl_kesto_m (kesto, tplant);

-- A notice's manifests, numbered 1, 2 ... (seq1); voyn is the printed number.
create table tbl_kesto_voyage_m (
  seq      integer not null,
  seq1     integer default 1 not null,
  kesto    varchar(20),
  voyn     varchar(20),
  ver      varchar(10),
  tplant   varchar(10),
  status   varchar(3),
  stt      varchar(50),
  shpm     varchar(20),
  exfty    date,
  extm     time,
  gg_exfty date,
  actdt    date,
  acttm    time,
  cust_qty integer,
  truck    varchar(20),
  indt     date,
  intm     time,
  ondt     date,
  vess     varchar(30),
  lport    varchar(50),
  rair     varchar(1500),
  memo1    varchar(500),
  upd_no   integer default 0,
  cust     varchar(4),
  customer varchar(10),
  wk       integer,
  marks    varchar(2000),
  marks1   varchar(1500),
  ds_marks varchar(500),
  cfm      smallint default 0,
  cls_dt   date,
  ondtcat  varchar(30),
  dest     varchar(50),
  box      integer,
  wght     double precision,
  cbm      double precision,
  ps_change varchar(500),
  constraint pk_tbl_kesto_voyage_m primary key (seq, seq1)
);

set term ^ ;

-- The QN's entry rows of one type (BN B workshop sewn, AQ AQL passed ...),
-- one per ledger size line with the same did: new rows start empty, rows
-- already there keep their rounds and have the size line refreshed.
create or alter procedure sp_lwo_genip_new (x1 varchar(10), x2 integer, x3 varchar(2))
as
declare variable did integer;
declare variable psiz varchar(10);
declare variable pqty integer;
declare variable tqty integer;
declare variable ttqty integer;
begin
  if (x3 is null or trim(x3) = '') then
    exit;
  for select did, psiz, pqty, tqty, ttqty from tbl_lwo
      where pline = :x1 and seq = :x2
      into :did, :psiz, :pqty, :tqty, :ttqty
  do
  begin
    if (exists (select 1 from tbl_lwo_ip where pline = :x1 and seq = :x2 and did = :did and styp = :x3)) then
      update tbl_lwo_ip set psiz = :psiz, pqty = :pqty, tqty = :tqty, ttqty = :ttqty
        where pline = :x1 and seq = :x2 and did = :did and styp = :x3
          and (psiz is distinct from :psiz or pqty is distinct from :pqty or tqty is distinct from :tqty
               or ttqty is distinct from :ttqty);
    else
      insert into tbl_lwo_ip (pline, seq, did, styp, psiz, pqty, tqty, ttqty, taqty, cmpi)
      values (:x1, :x2, :did, :x3, :psiz, :pqty, :tqty, :ttqty, 0, 0);
  end
end^

-- The QN's sewn rows, one per ledger size line with the same did, in both
-- counts (915: tbl_lwo_sew, 850: tbl_lwo_sew_sp): the size line's quantities
-- copied in, the day quantities kept; each sewn row's total is the sum of its
-- days (normal time plus overtime and chase-back). The ledger takes the 915
-- total (with the sewn-minus-T2 difference) and its sewn completion mark.
create or alter procedure sp_lwo_gensew (x1 varchar(10), x2 integer)
as
declare variable did integer;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable psiz varchar(10);
declare variable qty integer;
declare variable pqty integer;
declare variable tqty integer;
declare variable ttqty integer;
declare variable sewn integer;
declare variable cmps smallint;
begin
  for select did, j_no, j2_job, rwo, acol, psiz, qty, pqty, tqty, ttqty from tbl_lwo
      where pline = :x1 and seq = :x2
      into :did, :jno, :job, :rwo, :acol, :psiz, :qty, :pqty, :tqty, :ttqty
  do
  begin
    if (exists (select 1 from tbl_lwo_sew where pline = :x1 and seq = :x2 and did = :did)) then
      update tbl_lwo_sew set j_no = :jno, j2_job = :job, rwo = :rwo, acol = :acol, psiz = :psiz, qty = :qty,
                             pqty = :pqty, tqty = :tqty, ttqty = :ttqty
        where pline = :x1 and seq = :x2 and did = :did
          and (j_no is distinct from :jno or j2_job is distinct from :job or rwo is distinct from :rwo
               or acol is distinct from :acol or psiz is distinct from :psiz or qty is distinct from :qty
               or pqty is distinct from :pqty or tqty is distinct from :tqty or ttqty is distinct from :ttqty);
    else
      insert into tbl_lwo_sew (pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, tsqty, cmps)
      values (:x1, :x2, :jno, :job, :rwo, :acol, :did, :psiz, :qty, :pqty, :tqty, :ttqty, 0, 0);

    if (exists (select 1 from tbl_lwo_sew_sp where pline = :x1 and seq = :x2 and did = :did)) then
      update tbl_lwo_sew_sp set j_no = :jno, j2_job = :job, rwo = :rwo, acol = :acol, psiz = :psiz, qty = :qty,
                                pqty = :pqty, tqty = :tqty, ttqty = :ttqty
        where pline = :x1 and seq = :x2 and did = :did
          and (j_no is distinct from :jno or j2_job is distinct from :job or rwo is distinct from :rwo
               or acol is distinct from :acol or psiz is distinct from :psiz or qty is distinct from :qty
               or pqty is distinct from :pqty or tqty is distinct from :tqty or ttqty is distinct from :ttqty);
    else
      insert into tbl_lwo_sew_sp (pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, tsqty, cmps)
      values (:x1, :x2, :jno, :job, :rwo, :acol, :did, :psiz, :qty, :pqty, :tqty, :ttqty, 0, 0);

    select coalesce(aq1, 0) + coalesce(aq2, 0) + coalesce(aq3, 0) + coalesce(aq4, 0) + coalesce(aq5, 0)
         + coalesce(aq6, 0) + coalesce(aq7, 0) + coalesce(aq8, 0) + coalesce(aq9, 0) + coalesce(aq10, 0)
         + coalesce(aq11, 0) + coalesce(aq12, 0) + coalesce(aq13, 0) + coalesce(aq14, 0) + coalesce(aq15, 0)
         + coalesce(aq16, 0) + coalesce(aq17, 0) + coalesce(aq18, 0) + coalesce(aq19, 0) + coalesce(aq20, 0)
         + coalesce(aq21, 0) + coalesce(aq22, 0) + coalesce(aq23, 0) + coalesce(aq24, 0) + coalesce(aq25, 0)
         + coalesce(aq26, 0) + coalesce(aq27, 0) + coalesce(aq28, 0) + coalesce(aq29, 0) + coalesce(aq30, 0)
         + coalesce(cq1, 0) + coalesce(cq2, 0) + coalesce(cq3, 0) + coalesce(cq4, 0) + coalesce(cq5, 0)
         + coalesce(cq6, 0) + coalesce(cq7, 0) + coalesce(cq8, 0) + coalesce(cq9, 0) + coalesce(cq10, 0)
         + coalesce(cq11, 0) + coalesce(cq12, 0) + coalesce(cq13, 0) + coalesce(cq14, 0) + coalesce(cq15, 0)
         + coalesce(cq16, 0) + coalesce(cq17, 0) + coalesce(cq18, 0) + coalesce(cq19, 0) + coalesce(cq20, 0)
         + coalesce(cq21, 0) + coalesce(cq22, 0) + coalesce(cq23, 0) + coalesce(cq24, 0) + coalesce(cq25, 0)
         + coalesce(cq26, 0) + coalesce(cq27, 0) + coalesce(cq28, 0) + coalesce(cq29, 0) + coalesce(cq30, 0)
      from tbl_lwo_sew_sp where pline = :x1 and seq = :x2 and did = :did
      into :sewn;
    update tbl_lwo_sew_sp set tsqty = :sewn
      where pline = :x1 and seq = :x2 and did = :did and tsqty is distinct from :sewn;

    select coalesce(aq1, 0) + coalesce(aq2, 0) + coalesce(aq3, 0) + coalesce(aq4, 0) + coalesce(aq5, 0)
         + coalesce(aq6, 0) + coalesce(aq7, 0) + coalesce(aq8, 0) + coalesce(aq9, 0) + coalesce(aq10, 0)
         + coalesce(aq11, 0) + coalesce(aq12, 0) + coalesce(aq13, 0) + coalesce(aq14, 0) + coalesce(aq15, 0)
         + coalesce(aq16, 0) + coalesce(aq17, 0) + coalesce(aq18, 0) + coalesce(aq19, 0) + coalesce(aq20, 0)
         + coalesce(aq21, 0) + coalesce(aq22, 0) + coalesce(aq23, 0) + coalesce(aq24, 0) + coalesce(aq25, 0)
         + coalesce(aq26, 0) + coalesce(aq27, 0) + coalesce(aq28, 0) + coalesce(aq29, 0) + coalesce(aq30, 0)
         + coalesce(cq1, 0) + coalesce(cq2, 0) + coalesce(cq3, 0) + coalesce(cq4, 0) + coalesce(cq5, 0)
         + coalesce(cq6, 0) + coalesce(cq7, 0) + coalesce(cq8, 0) + coalesce(cq9, 0) + coalesce(cq10, 0)
         + coalesce(cq11, 0) + coalesce(cq12, 0) + coalesce(cq13, 0) + coalesce(cq14, 0) + coalesce(cq15, 0)
         + coalesce(cq16, 0) + coalesce(cq17, 0) + coalesce(cq18, 0) + coalesce(cq19, 0) + coalesce(cq20, 0)
         + coalesce(cq21, 0) + coalesce(cq22, 0) + coalesce(cq23, 0) + coalesce(cq24, 0) + coalesce(cq25, 0)
         + coalesce(cq26, 0) + coalesce(cq27, 0) + coalesce(cq28, 0) + coalesce(cq29, 0) + coalesce(cq30, 0),
           coalesce(cmps, 0)
      from tbl_lwo_sew where pline = :x1 and seq = :x2 and did = :did
      into :sewn, :cmps;
    update tbl_lwo_sew set tsqty = :sewn
      where pline = :x1 and seq = :x2 and did = :did and tsqty is distinct from :sewn;
    update tbl_lwo set tsqty = :sewn, cmps = :cmps, tsdiff = :sewn - coalesce(tpqty, 0)
      where pline = :x1 and seq = :x2 and did = :did
        and (tsqty is distinct from :sewn or cmps is distinct from :cmps
             or tsdiff is distinct from :sewn - coalesce(tpqty, 0));
  end
end^

-- The QN's sewing days under a run stamp: the days with live daily-ledger
-- rows, in order, as rounds 601, 602, ... The QN's earlier rows of the stamp
-- (another QN's run may share it) and rows older than seven days are cleared
-- first.
create or alter procedure sp_lwo_calc_sewdt (x1 varchar(10), x2 integer, x3 timestamp)
as
declare variable d date;
declare variable n integer;
begin
  delete from tbl_lwo_sewdt
    where (tm = :x3 and pline = :x1 and seq = :x2) or tm < dateadd(-7 day to current_timestamp);
  n = 600;
  for select distinct dt1 from line_shjs
      where pline = :x1 and seq = :x2 and flag = '0' and dt1 > date '1899-12-30'
      order by dt1
      into :d
  do
  begin
    n = n + 1;
    insert into tbl_lwo_sewdt (pline, seq, tm, dseq, dt) values (:x1, :x2, :x3, :n, :d);
  end
end^

-- The QN's picked quantities from its cutting data: round 1 of each size that
-- has cutting data takes the cut quantity, round 1's date (one date for the
-- whole QN) becomes the latest cutting day of the sizes taken; the other
-- rounds are kept and the picked totals recomputed. A cutting size without a
-- size line of the QN, and a size whose picked pieces would fall under its T1
-- pieces, are left out and named in o_msg (empty when every size was taken).
-- A QN without cutting data is left as it is.
create or alter procedure sp_rtvcutzmzl (x1 varchar(10), x2 integer)
returns (o_msg varchar(2000))
as
declare variable d date;
declare variable cd date;
declare variable psiz varchar(10);
declare variable qty integer;
declare variable t1 integer;
declare variable other integer;
begin
  o_msg = '';
  if (not exists (select 1 from tbl_cutplan where pline = :x1 and seq = :x2)) then
  begin
    suspend;
    exit;
  end
  d = null;
  for select c.psiz, coalesce(c.qty, 0), c.dt from tbl_cutplan c where c.pline = :x1 and c.seq = :x2
      into :psiz, :qty, :cd
  do
  begin
    t1 = null;
    select first 1 coalesce(l.ttqty, 0),
           coalesce(l.tq2, 0) + coalesce(l.tq3, 0) + coalesce(l.tq4, 0) + coalesce(l.tq5, 0) + coalesce(l.tq6, 0)
           + coalesce(l.tq7, 0) + coalesce(l.tq8, 0) + coalesce(l.tq9, 0) + coalesce(l.tq10, 0) + coalesce(l.tq11, 0)
           + coalesce(l.tq12, 0) + coalesce(l.tq13, 0) + coalesce(l.tq14, 0) + coalesce(l.tq15, 0) + coalesce(l.tq16, 0)
           + coalesce(l.tq17, 0) + coalesce(l.tq18, 0) + coalesce(l.tq19, 0) + coalesce(l.tq20, 0)
      from tbl_lwo l where l.pline = :x1 and l.seq = :x2 and l.psiz = :psiz
      into :t1, :other;
    if (t1 is null) then
      o_msg = o_msg || 'Size ' || coalesce(:psiz, '') || ' of the cutting data (' || :qty
              || ') has no size line in the QN. ';
    else if (qty + other < t1) then
      o_msg = o_msg || 'T1 Qty > Picked Qty! Size ' || coalesce(:psiz, '') || ': picked ' || (:qty + :other)
              || ', T1 ' || :t1 || '. ';
    else
    begin
      update tbl_lwo set tq1 = :qty where pline = :x1 and seq = :x2 and psiz = :psiz and tq1 is distinct from :qty;
      if (cd > date '1899-12-30' and (d is null or cd > d)) then d = cd;
    end
  end
  if (d is not null) then
    update tbl_lwo set tdt1 = :d where pline = :x1 and seq = :x2 and tdt1 is distinct from :d;
  update tbl_lwo
    set tqty = coalesce(tq1, 0) + coalesce(tq2, 0) + coalesce(tq3, 0) + coalesce(tq4, 0) + coalesce(tq5, 0)
             + coalesce(tq6, 0) + coalesce(tq7, 0) + coalesce(tq8, 0) + coalesce(tq9, 0) + coalesce(tq10, 0)
             + coalesce(tq11, 0) + coalesce(tq12, 0) + coalesce(tq13, 0) + coalesce(tq14, 0) + coalesce(tq15, 0)
             + coalesce(tq16, 0) + coalesce(tq17, 0) + coalesce(tq18, 0) + coalesce(tq19, 0) + coalesce(tq20, 0)
    where pline = :x1 and seq = :x2;
  update tbl_lwo set aqty = iif(pqty is null, null, tqty - pqty) where pline = :x1 and seq = :x2;
  o_msg = trim(o_msg);
  suspend;
end^

set term ; ^
