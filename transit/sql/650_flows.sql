-- Transit-flow runs of a QN and their work tables: per size line and entry
-- date, the quantities of the two (or three) stages a flow compares; the
-- entry-date slots of the ledger's stages; the SKU exchange between two QNs of
-- one order line, its log and its notepad. Each stamped procedure clears its
-- own stamp and rows older than 7 days first.

create table tbl_trans_qty (
  pline    varchar(10) not null,
  seq      integer not null,
  tm       timestamp not null,
  typ      varchar(1) not null,
  did      integer not null,
  psiz     varchar(10),
  qty      integer,
  pqty     integer,
  tqn      integer,
  tq01 integer,
  tq02 integer,
  tq03 integer,
  tq04 integer,
  tq05 integer,
  tq06 integer,
  tq07 integer,
  tq08 integer,
  tq09 integer,
  tq10 integer,
  tq11 integer,
  tq12 integer,
  tq13 integer,
  tq14 integer,
  tq15 integer,
  tq16 integer,
  tq17 integer,
  tq18 integer,
  tq19 integer,
  tq20 integer,
  tq21 integer,
  tq22 integer,
  tq23 integer,
  tq24 integer,
  tq25 integer,
  tq26 integer,
  q01 integer,
  q02 integer,
  q03 integer,
  q04 integer,
  q05 integer,
  q06 integer,
  q07 integer,
  q08 integer,
  q09 integer,
  q10 integer,
  q11 integer,
  q12 integer,
  q13 integer,
  q14 integer,
  q15 integer,
  q16 integer,
  q17 integer,
  q18 integer,
  q19 integer,
  q20 integer,
  q21 integer,
  q22 integer,
  q23 integer,
  q24 integer,
  q25 integer,
  q26 integer,
  ttq01 integer,
  ttq02 integer,
  ttq03 integer,
  ttq04 integer,
  ttq05 integer,
  ttq06 integer,
  ttq07 integer,
  ttq08 integer,
  ttq09 integer,
  ttq10 integer,
  ttq11 integer,
  ttq12 integer,
  ttq13 integer,
  ttq14 integer,
  ttq15 integer,
  ttq16 integer,
  ttq17 integer,
  ttq18 integer,
  ttq19 integer,
  ttq20 integer,
  ttq21 integer,
  ttq22 integer,
  ttq23 integer,
  ttq24 integer,
  ttq25 integer,
  ttq26 integer,
  tqty     integer,
  tq       integer,
  ttqty    integer,
  diff     integer,
  diff1    integer,
  diff2    integer,
  cmp      smallint default 0,
  cmp1     smallint default 0,
  cmp2     smallint default 0,
  constraint pk_tbl_trans_qty primary key (pline, seq, tm, typ, did)
);
create index idx_tbl_trans_qty_tm on tbl_trans_qty (tm);

create table tbl_trans_dt (
  tm       timestamp not null,
  pline    varchar(10) not null,
  seq      integer not null,
  typ      varchar(1) not null,
  dt01 date,
  dt02 date,
  dt03 date,
  dt04 date,
  dt05 date,
  dt06 date,
  dt07 date,
  dt08 date,
  dt09 date,
  dt10 date,
  dt11 date,
  dt12 date,
  dt13 date,
  dt14 date,
  dt15 date,
  dt16 date,
  dt17 date,
  dt18 date,
  dt19 date,
  dt20 date,
  dt21 date,
  dt22 date,
  dt23 date,
  dt24 date,
  dt25 date,
  dt26 date,
  ct01 varchar(20),
  ct02 varchar(20),
  ct03 varchar(20),
  ct04 varchar(20),
  ct05 varchar(20),
  ct06 varchar(20),
  ct07 varchar(20),
  ct08 varchar(20),
  ct09 varchar(20),
  ct10 varchar(20),
  ct11 varchar(20),
  ct12 varchar(20),
  ct13 varchar(20),
  ct14 varchar(20),
  ct15 varchar(20),
  ct16 varchar(20),
  ct17 varchar(20),
  ct18 varchar(20),
  ct19 varchar(20),
  ct20 varchar(20),
  ct21 varchar(20),
  ct22 varchar(20),
  ct23 varchar(20),
  ct24 varchar(20),
  ct25 varchar(20),
  ct26 varchar(20),
  constraint pk_tbl_trans_dt primary key (tm, pline, seq, typ)
);

create table tbl_lwo_tmp_dt (
  pline    varchar(10) not null,
  seq      integer not null,
  tm       timestamp not null,
  tp       varchar(1) not null,
  dseq     integer not null,
  dt       date,
  constraint pk_tbl_lwo_tmp_dt primary key (pline, seq, tm, tp, dseq)
);
create index idx_tbl_lwo_tmp_dt_tm on tbl_lwo_tmp_dt (tm);

-- One note per opening of the SKU exchange and user.
create table tbl_exchangenotepad (
  seq      integer not null,
  tm       timestamp,
  usr      varchar(10),
  marks    blob sub_type text,
  constraint pk_tbl_exchangenotepad primary key (seq)
);

-- Every quantity moved between two QNs: the opening stamp, the user, source
-- and target QN, the source size line and the quantity.
create table tbl_skuexchange_log (
  lseq     integer not null,
  tm       timestamp,
  usr      varchar(10),
  fpline   varchar(10),
  fseq     integer,
  tpline   varchar(10),
  tseq     integer,
  did      integer,
  psiz     varchar(10),
  qty      integer,
  logged   timestamp default current_timestamp,
  constraint pk_tbl_skuexchange_log primary key (lseq)
);

-- Rounds of the stages of one run (1 first, 2 middle, 3 last) and its date columns.
create global temporary table tmp_flow_rnd (
  stg      smallint,
  did      integer,
  rnd      integer,
  dt       date,
  qty      integer
) on commit preserve rows;
create global temporary table tmp_flow_col (
  k        integer,
  dt       date
) on commit preserve rows;

create exception e_flow_refused 'Refused';

SET TERM ^ ;

-- The rounds of a ledger stage of a QN with their dates (a round's date is
-- the latest over the QN's size rows; null when never entered). Stages: PK
-- picked, T1, T2, IP pack type, FQ cPacked/T3, EX ex-factory, IV invoiced, AL
-- AQL of the ledger, AP AQL passed entries, SW sewing days (the live days of
-- the QN's line ledger, in date order, up to 30).
-- Picked, T1, T2 and ex-factory come from the round view v_lwo_rounds.
create or alter procedure sp_flow_dates (x1 varchar(10), x2 integer, x3 varchar(2))
returns (rnd integer, dt date)
as
declare variable d1 date;
declare variable d2 date;
declare variable d3 date;
declare variable d4 date;
declare variable d5 date;
declare variable d6 date;
declare variable d7 date;
declare variable d8 date;
declare variable d9 date;
declare variable d10 date;
declare variable d11 date;
declare variable d12 date;
declare variable d13 date;
declare variable d14 date;
declare variable d15 date;
declare variable d16 date;
declare variable d17 date;
declare variable d18 date;
declare variable d19 date;
declare variable d20 date;
declare variable d21 date;
declare variable d22 date;
declare variable d23 date;
declare variable d24 date;
declare variable d25 date;
declare variable d26 date;
declare variable d27 date;
declare variable d28 date;
declare variable d29 date;
declare variable d30 date;
declare variable n integer;
declare variable cols varchar(1000);
declare variable src varchar(200);
declare variable pnt varchar(10);
begin
  n = 0;
  pnt = decode(x3, 'PK', 'PICKED', 'T1', 'T1', 'T2', 'T2', 'EX', 'EX-FTY');
  if (pnt is not null) then
  begin
    for select v.n, max(v.dt) from v_lwo_rounds v where v.pline = :x1 and v.seq = :x2 and v.point = :pnt
        group by v.n order by v.n into :rnd, :dt
    do
    begin
      n = rnd;
      suspend;
    end
    -- A QN without size lines: every round, undated.
    if (n = 0) then
    begin
      dt = null;
      rnd = 1;
      while (rnd <= decode(x3, 'EX', 15, 20)) do
      begin
        suspend;
        rnd = rnd + 1;
      end
    end
    exit;
  end
  if (x3 = 'SW') then
  begin
    for select dt1 from line_shjs where pline = :x1 and seq = :x2 and flag = '0' and dt1 is not null
        order by dt1 into :dt
    do
    begin
      n = n + 1;
      if (n = 1) then d1 = dt;
      else if (n = 2) then d2 = dt;
      else if (n = 3) then d3 = dt;
      else if (n = 4) then d4 = dt;
      else if (n = 5) then d5 = dt;
      else if (n = 6) then d6 = dt;
      else if (n = 7) then d7 = dt;
      else if (n = 8) then d8 = dt;
      else if (n = 9) then d9 = dt;
      else if (n = 10) then d10 = dt;
      else if (n = 11) then d11 = dt;
      else if (n = 12) then d12 = dt;
      else if (n = 13) then d13 = dt;
      else if (n = 14) then d14 = dt;
      else if (n = 15) then d15 = dt;
      else if (n = 16) then d16 = dt;
      else if (n = 17) then d17 = dt;
      else if (n = 18) then d18 = dt;
      else if (n = 19) then d19 = dt;
      else if (n = 20) then d20 = dt;
      else if (n = 21) then d21 = dt;
      else if (n = 22) then d22 = dt;
      else if (n = 23) then d23 = dt;
      else if (n = 24) then d24 = dt;
      else if (n = 25) then d25 = dt;
      else if (n = 26) then d26 = dt;
      else if (n = 27) then d27 = dt;
      else if (n = 28) then d28 = dt;
      else if (n = 29) then d29 = dt;
      else if (n = 30) then d30 = dt;
    end
    if (n > 30) then n = 30;
  end
  else
  begin
    n = decode(x3, 'IP', 5, 'FQ', 20, 'IV', 15, 'AL', 20, 'AP', 20, 0);
    if (x3 = 'IP') then
    begin
      cols = 'max(ipd1), max(ipd2), max(ipd3), max(ipd4), max(ipd5), null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null';
      src = 'tbl_lwo where pline = ? and seq = ?';
    end
    else if (x3 = 'FQ') then
    begin
      cols = 'max(fdt1), max(fdt2), max(fdt3), max(fdt4), max(fdt5), max(fdt6), max(fdt7), max(fdt8), max(fdt9), max(fdt10), max(fdt11), max(fdt12), max(fdt13), max(fdt14), max(fdt15), max(fdt16), max(fdt17), max(fdt18), max(fdt19), max(fdt20), null, null, null, null, null, null, null, null, null, null';
      src = 'tbl_lwo where pline = ? and seq = ?';
    end
    else if (x3 = 'IV') then
    begin
      cols = 'max(idt1), max(idt2), max(idt3), max(idt4), max(idt5), max(idt6), max(idt7), max(idt8), max(idt9), max(idt10), max(idt11), max(idt12), max(idt13), max(idt14), max(idt15), null, null, null, null, null, null, null, null, null, null, null, null, null, null, null';
      src = 'tbl_lwo where pline = ? and seq = ?';
    end
    else if (x3 = 'AL') then
    begin
      cols = 'max(adt1), max(adt2), max(adt3), max(adt4), max(adt5), max(adt6), max(adt7), max(adt8), max(adt9), max(adt10), max(adt11), max(adt12), max(adt13), max(adt14), max(adt15), max(adt16), max(adt17), max(adt18), max(adt19), max(adt20), null, null, null, null, null, null, null, null, null, null';
      src = 'tbl_lwo where pline = ? and seq = ?';
    end
    else if (x3 = 'AP') then
    begin
      cols = 'max(adt1), max(adt2), max(adt3), max(adt4), max(adt5), max(adt6), max(adt7), max(adt8), max(adt9), max(adt10), max(adt11), max(adt12), max(adt13), max(adt14), max(adt15), max(adt16), max(adt17), max(adt18), max(adt19), max(adt20), null, null, null, null, null, null, null, null, null, null';
      src = 'tbl_lwo_ip where pline = ? and seq = ? and styp = ''AQ''';
    end
    if (n > 0) then
      execute statement ('select ' || cols || ' from ' || src) (x1, x2)
        into :d1, :d2, :d3, :d4, :d5, :d6, :d7, :d8, :d9, :d10, :d11, :d12, :d13, :d14, :d15, :d16, :d17, :d18, :d19, :d20, :d21, :d22, :d23, :d24, :d25, :d26, :d27, :d28, :d29, :d30;
  end
  rnd = 1;
  while (rnd <= n) do
  begin
    dt = decode(rnd, 1, d1, 2, d2, 3, d3, 4, d4, 5, d5, 6, d6, 7, d7, 8, d8, 9, d9, 10, d10, 11, d11, 12, d12, 13, d13, 14, d14, 15, d15, 16, d16, 17, d17, 18, d18, 19, d19, 20, d20, 21, d21, 22, d22, 23, d23, 24, d24, 25, d25, 26, d26, 27, d27, 28, d28, 29, d29, 30, d30);
    suspend;
    rnd = rnd + 1;
  end
end^

-- The entered rounds of a stage per size line: did, round, date and quantity
-- (null as 0), only rounds with a date after the empty date.
create or alter procedure sp_flow_rounds (x1 varchar(10), x2 integer, x3 varchar(2))
returns (did integer, rnd integer, dt date, qty integer)
as
declare variable d1 date;
declare variable d2 date;
declare variable d3 date;
declare variable d4 date;
declare variable d5 date;
declare variable d6 date;
declare variable d7 date;
declare variable d8 date;
declare variable d9 date;
declare variable d10 date;
declare variable d11 date;
declare variable d12 date;
declare variable d13 date;
declare variable d14 date;
declare variable d15 date;
declare variable d16 date;
declare variable d17 date;
declare variable d18 date;
declare variable d19 date;
declare variable d20 date;
declare variable d21 date;
declare variable d22 date;
declare variable d23 date;
declare variable d24 date;
declare variable d25 date;
declare variable d26 date;
declare variable d27 date;
declare variable d28 date;
declare variable d29 date;
declare variable d30 date;
declare variable q1 integer;
declare variable q2 integer;
declare variable q3 integer;
declare variable q4 integer;
declare variable q5 integer;
declare variable q6 integer;
declare variable q7 integer;
declare variable q8 integer;
declare variable q9 integer;
declare variable q10 integer;
declare variable q11 integer;
declare variable q12 integer;
declare variable q13 integer;
declare variable q14 integer;
declare variable q15 integer;
declare variable q16 integer;
declare variable q17 integer;
declare variable q18 integer;
declare variable q19 integer;
declare variable q20 integer;
declare variable q21 integer;
declare variable q22 integer;
declare variable q23 integer;
declare variable q24 integer;
declare variable q25 integer;
declare variable q26 integer;
declare variable q27 integer;
declare variable q28 integer;
declare variable q29 integer;
declare variable q30 integer;
declare variable n integer;
declare variable r integer;
declare variable t date;
declare variable cols varchar(2000);
declare variable src varchar(200);
begin
  n = 0;
  for select rnd, dt from sp_flow_dates(:x1, :x2, :x3) into :r, :t do
  begin
    n = r;
    if (r = 1) then d1 = t;
    else if (r = 2) then d2 = t;
    else if (r = 3) then d3 = t;
    else if (r = 4) then d4 = t;
    else if (r = 5) then d5 = t;
    else if (r = 6) then d6 = t;
    else if (r = 7) then d7 = t;
    else if (r = 8) then d8 = t;
    else if (r = 9) then d9 = t;
    else if (r = 10) then d10 = t;
    else if (r = 11) then d11 = t;
    else if (r = 12) then d12 = t;
    else if (r = 13) then d13 = t;
    else if (r = 14) then d14 = t;
    else if (r = 15) then d15 = t;
    else if (r = 16) then d16 = t;
    else if (r = 17) then d17 = t;
    else if (r = 18) then d18 = t;
    else if (r = 19) then d19 = t;
    else if (r = 20) then d20 = t;
    else if (r = 21) then d21 = t;
    else if (r = 22) then d22 = t;
    else if (r = 23) then d23 = t;
    else if (r = 24) then d24 = t;
    else if (r = 25) then d25 = t;
    else if (r = 26) then d26 = t;
    else if (r = 27) then d27 = t;
    else if (r = 28) then d28 = t;
    else if (r = 29) then d29 = t;
    else if (r = 30) then d30 = t;
  end
  if (n = 0) then exit;
  if (x3 = 'SW') then
  begin
    cols = 'coalesce(aq1, 0) + coalesce(cq1, 0), coalesce(aq2, 0) + coalesce(cq2, 0), coalesce(aq3, 0) + coalesce(cq3, 0), coalesce(aq4, 0) + coalesce(cq4, 0), coalesce(aq5, 0) + coalesce(cq5, 0), coalesce(aq6, 0) + coalesce(cq6, 0), coalesce(aq7, 0) + coalesce(cq7, 0), coalesce(aq8, 0) + coalesce(cq8, 0), coalesce(aq9, 0) + coalesce(cq9, 0), coalesce(aq10, 0) + coalesce(cq10, 0), coalesce(aq11, 0) + coalesce(cq11, 0), coalesce(aq12, 0) + coalesce(cq12, 0), coalesce(aq13, 0) + coalesce(cq13, 0), coalesce(aq14, 0) + coalesce(cq14, 0), coalesce(aq15, 0) + coalesce(cq15, 0), coalesce(aq16, 0) + coalesce(cq16, 0), coalesce(aq17, 0) + coalesce(cq17, 0), coalesce(aq18, 0) + coalesce(cq18, 0), coalesce(aq19, 0) + coalesce(cq19, 0), coalesce(aq20, 0) + coalesce(cq20, 0), coalesce(aq21, 0) + coalesce(cq21, 0), coalesce(aq22, 0) + coalesce(cq22, 0), coalesce(aq23, 0) + coalesce(cq23, 0), coalesce(aq24, 0) + coalesce(cq24, 0), coalesce(aq25, 0) + coalesce(cq25, 0), coalesce(aq26, 0) + coalesce(cq26, 0), coalesce(aq27, 0) + coalesce(cq27, 0), coalesce(aq28, 0) + coalesce(cq28, 0), coalesce(aq29, 0) + coalesce(cq29, 0), coalesce(aq30, 0) + coalesce(cq30, 0)';
    src = 'tbl_lwo_sew where pline = ? and seq = ?';
  end
  else if (x3 = 'PK') then
  begin
    cols = 'tq1, tq2, tq3, tq4, tq5, tq6, tq7, tq8, tq9, tq10, tq11, tq12, tq13, tq14, tq15, tq16, tq17, tq18, tq19, tq20, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo where pline = ? and seq = ?';
  end
  else if (x3 = 'T1') then
  begin
    cols = 'ttq1, ttq2, ttq3, ttq4, ttq5, ttq6, ttq7, ttq8, ttq9, ttq10, ttq11, ttq12, ttq13, ttq14, ttq15, ttq16, ttq17, ttq18, ttq19, ttq20, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo where pline = ? and seq = ?';
  end
  else if (x3 = 'T2') then
  begin
    cols = 'pq1, pq2, pq3, pq4, pq5, pq6, pq7, pq8, pq9, pq10, pq11, pq12, pq13, pq14, pq15, pq16, pq17, pq18, pq19, pq20, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo where pline = ? and seq = ?';
  end
  else if (x3 = 'IP') then
  begin
    cols = 'ip1, ip2, ip3, ip4, ip5, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo where pline = ? and seq = ?';
  end
  else if (x3 = 'FQ') then
  begin
    cols = 'fq1, fq2, fq3, fq4, fq5, fq6, fq7, fq8, fq9, fq10, fq11, fq12, fq13, fq14, fq15, fq16, fq17, fq18, fq19, fq20, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo where pline = ? and seq = ?';
  end
  else if (x3 = 'EX') then
  begin
    cols = 'eq1, eq2, eq3, eq4, eq5, eq6, eq7, eq8, eq9, eq10, eq11, eq12, eq13, eq14, eq15, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo where pline = ? and seq = ?';
  end
  else if (x3 = 'IV') then
  begin
    cols = 'iq1, iq2, iq3, iq4, iq5, iq6, iq7, iq8, iq9, iq10, iq11, iq12, iq13, iq14, iq15, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo where pline = ? and seq = ?';
  end
  else if (x3 = 'AL') then
  begin
    cols = 'aq1, aq2, aq3, aq01, aq02, aq03, aq001, aq002, aq003, aq10, aq11, aq12, aq13, aq14, aq15, aq16, aq17, aq18, aq19, aq20, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo where pline = ? and seq = ?';
  end
  else if (x3 = 'AP') then
  begin
    cols = 'aq1, aq2, aq3, aq4, aq5, aq6, aq7, aq8, aq9, aq10, aq11, aq12, aq13, aq14, aq15, aq16, aq17, aq18, aq19, aq20, null, null, null, null, null, null, null, null, null, null';
    src = 'tbl_lwo_ip where pline = ? and seq = ? and styp = ''AQ''';
  end
  for execute statement ('select did, ' || cols || ' from ' || src || ' order by did') (x1, x2)
      into :did, :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20, :q21, :q22, :q23, :q24, :q25, :q26, :q27, :q28, :q29, :q30
  do
  begin
    rnd = 1;
    while (rnd <= n) do
    begin
      dt = decode(rnd, 1, d1, 2, d2, 3, d3, 4, d4, 5, d5, 6, d6, 7, d7, 8, d8, 9, d9, 10, d10, 11, d11, 12, d12, 13, d13, 14, d14, 15, d15, 16, d16, 17, d17, 18, d18, 19, d19, 20, d20, 21, d21, 22, d22, 23, d23, 24, d24, 25, d25, 26, d26, 27, d27, 28, d28, 29, d29, 30, d30);
      qty = coalesce(decode(rnd, 1, q1, 2, q2, 3, q3, 4, q4, 5, q5, 6, q6, 7, q7, 8, q8, 9, q9, 10, q10, 11, q11, 12, q12, 13, q13, 14, q14, 15, q15, 16, q16, 17, q17, 18, q18, 19, q19, 20, q20, 21, q21, 22, q22, 23, q23, 24, q24, 25, q25, 26, q26, 27, q27, 28, q28, 29, q29, 30, q30), 0);
      if (dt > date '1899-12-30') then suspend;
      rnd = rnd + 1;
    end
  end
end^

-- One run of a flow: the QN's size lines under the stamp, the date columns
-- (the distinct round dates of the stages, ascending, at most 26) and each
-- stage's quantity per column: first stage in tqNN, middle in qNN, last in
-- ttqNN. ctNN holds the stages' round numbers of the date joined by "/".
create or alter procedure sp_flow_build (x1 varchar(10), x2 integer, x3 varchar(1), x4 timestamp,
  s1 varchar(2), s2 varchar(2), s3 varchar(2))
as
declare variable k integer;
declare variable d date;
declare variable c1 integer;
declare variable c2 integer;
declare variable c3 integer;
declare variable ct varchar(20);
declare variable did integer;
declare variable va1 integer;
declare variable va2 integer;
declare variable va3 integer;
declare variable va4 integer;
declare variable va5 integer;
declare variable va6 integer;
declare variable va7 integer;
declare variable va8 integer;
declare variable va9 integer;
declare variable va10 integer;
declare variable va11 integer;
declare variable va12 integer;
declare variable va13 integer;
declare variable va14 integer;
declare variable va15 integer;
declare variable va16 integer;
declare variable va17 integer;
declare variable va18 integer;
declare variable va19 integer;
declare variable va20 integer;
declare variable va21 integer;
declare variable va22 integer;
declare variable va23 integer;
declare variable va24 integer;
declare variable va25 integer;
declare variable va26 integer;
declare variable vb1 integer;
declare variable vb2 integer;
declare variable vb3 integer;
declare variable vb4 integer;
declare variable vb5 integer;
declare variable vb6 integer;
declare variable vb7 integer;
declare variable vb8 integer;
declare variable vb9 integer;
declare variable vb10 integer;
declare variable vb11 integer;
declare variable vb12 integer;
declare variable vb13 integer;
declare variable vb14 integer;
declare variable vb15 integer;
declare variable vb16 integer;
declare variable vb17 integer;
declare variable vb18 integer;
declare variable vb19 integer;
declare variable vb20 integer;
declare variable vb21 integer;
declare variable vb22 integer;
declare variable vb23 integer;
declare variable vb24 integer;
declare variable vb25 integer;
declare variable vb26 integer;
declare variable vc1 integer;
declare variable vc2 integer;
declare variable vc3 integer;
declare variable vc4 integer;
declare variable vc5 integer;
declare variable vc6 integer;
declare variable vc7 integer;
declare variable vc8 integer;
declare variable vc9 integer;
declare variable vc10 integer;
declare variable vc11 integer;
declare variable vc12 integer;
declare variable vc13 integer;
declare variable vc14 integer;
declare variable vc15 integer;
declare variable vc16 integer;
declare variable vc17 integer;
declare variable vc18 integer;
declare variable vc19 integer;
declare variable vc20 integer;
declare variable vc21 integer;
declare variable vc22 integer;
declare variable vc23 integer;
declare variable vc24 integer;
declare variable vc25 integer;
declare variable vc26 integer;
begin
  delete from tmp_flow_rnd;
  delete from tmp_flow_col;
  insert into tmp_flow_rnd (stg, did, rnd, dt, qty) select 1, did, rnd, dt, qty from sp_flow_rounds(:x1, :x2, :s1);
  if (coalesce(s2, '') <> '') then
    insert into tmp_flow_rnd (stg, did, rnd, dt, qty) select 2, did, rnd, dt, qty from sp_flow_rounds(:x1, :x2, :s2);
  insert into tmp_flow_rnd (stg, did, rnd, dt, qty) select 3, did, rnd, dt, qty from sp_flow_rounds(:x1, :x2, :s3);
  k = 0;
  for select distinct dt from tmp_flow_rnd order by dt into :d do
  begin
    k = k + 1;
    if (k <= 26) then insert into tmp_flow_col (k, dt) values (:k, :d);
  end
  insert into tbl_trans_dt (tm, pline, seq, typ) values (:x4, :x1, :x2, :x3);
  for select k, dt from tmp_flow_col order by k into :k, :d do
  begin
    c1 = coalesce((select max(rnd) from tmp_flow_rnd where stg = 1 and dt = :d), 0);
    c2 = coalesce((select max(rnd) from tmp_flow_rnd where stg = 2 and dt = :d), 0);
    c3 = coalesce((select max(rnd) from tmp_flow_rnd where stg = 3 and dt = :d), 0);
    if (coalesce(s2, '') <> '') then ct = c1 || '/' || c2 || '/' || c3;
    else ct = c1 || '/' || c3;
    if (k = 1) then update tbl_trans_dt set dt01 = :d, ct01 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 2) then update tbl_trans_dt set dt02 = :d, ct02 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 3) then update tbl_trans_dt set dt03 = :d, ct03 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 4) then update tbl_trans_dt set dt04 = :d, ct04 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 5) then update tbl_trans_dt set dt05 = :d, ct05 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 6) then update tbl_trans_dt set dt06 = :d, ct06 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 7) then update tbl_trans_dt set dt07 = :d, ct07 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 8) then update tbl_trans_dt set dt08 = :d, ct08 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 9) then update tbl_trans_dt set dt09 = :d, ct09 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 10) then update tbl_trans_dt set dt10 = :d, ct10 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 11) then update tbl_trans_dt set dt11 = :d, ct11 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 12) then update tbl_trans_dt set dt12 = :d, ct12 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 13) then update tbl_trans_dt set dt13 = :d, ct13 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 14) then update tbl_trans_dt set dt14 = :d, ct14 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 15) then update tbl_trans_dt set dt15 = :d, ct15 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 16) then update tbl_trans_dt set dt16 = :d, ct16 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 17) then update tbl_trans_dt set dt17 = :d, ct17 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 18) then update tbl_trans_dt set dt18 = :d, ct18 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 19) then update tbl_trans_dt set dt19 = :d, ct19 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 20) then update tbl_trans_dt set dt20 = :d, ct20 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 21) then update tbl_trans_dt set dt21 = :d, ct21 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 22) then update tbl_trans_dt set dt22 = :d, ct22 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 23) then update tbl_trans_dt set dt23 = :d, ct23 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 24) then update tbl_trans_dt set dt24 = :d, ct24 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 25) then update tbl_trans_dt set dt25 = :d, ct25 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
    else if (k = 26) then update tbl_trans_dt set dt26 = :d, ct26 = :ct where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
  end
  insert into tbl_trans_qty (pline, seq, tm, typ, did, psiz, qty, tqn, tq01, q01, ttq01, tq02, q02, ttq02, tq03, q03, ttq03, tq04, q04, ttq04, tq05, q05, ttq05, tq06, q06, ttq06, tq07, q07, ttq07, tq08, q08, ttq08, tq09, q09, ttq09, tq10, q10, ttq10, tq11, q11, ttq11, tq12, q12, ttq12, tq13, q13, ttq13, tq14, q14, ttq14, tq15, q15, ttq15, tq16, q16, ttq16, tq17, q17, ttq17, tq18, q18, ttq18, tq19, q19, ttq19, tq20, q20, ttq20, tq21, q21, ttq21, tq22, q22, ttq22, tq23, q23, ttq23, tq24, q24, ttq24, tq25, q25, ttq25, tq26, q26, ttq26)
    select pline, seq, :x4, :x3, did, psiz, pqty, tqn, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from tbl_lwo where pline = :x1 and seq = :x2;
  for select r.did,
      sum(iif(r.stg = 1 and c.k = 1, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 2, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 3, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 4, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 5, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 6, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 7, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 8, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 9, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 10, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 11, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 12, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 13, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 14, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 15, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 16, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 17, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 18, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 19, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 20, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 21, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 22, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 23, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 24, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 25, r.qty, 0)),
      sum(iif(r.stg = 1 and c.k = 26, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 1, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 2, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 3, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 4, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 5, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 6, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 7, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 8, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 9, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 10, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 11, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 12, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 13, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 14, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 15, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 16, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 17, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 18, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 19, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 20, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 21, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 22, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 23, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 24, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 25, r.qty, 0)),
      sum(iif(r.stg = 2 and c.k = 26, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 1, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 2, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 3, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 4, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 5, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 6, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 7, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 8, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 9, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 10, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 11, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 12, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 13, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 14, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 15, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 16, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 17, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 18, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 19, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 20, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 21, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 22, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 23, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 24, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 25, r.qty, 0)),
      sum(iif(r.stg = 3 and c.k = 26, r.qty, 0))
      from tmp_flow_rnd r join tmp_flow_col c on c.dt = r.dt group by r.did
      into :did, :va1, :va2, :va3, :va4, :va5, :va6, :va7, :va8, :va9, :va10, :va11, :va12, :va13, :va14, :va15, :va16, :va17, :va18, :va19, :va20, :va21, :va22, :va23, :va24, :va25, :va26, :vb1, :vb2, :vb3, :vb4, :vb5, :vb6, :vb7, :vb8, :vb9, :vb10, :vb11, :vb12, :vb13, :vb14, :vb15, :vb16, :vb17, :vb18, :vb19, :vb20, :vb21, :vb22, :vb23, :vb24, :vb25, :vb26, :vc1, :vc2, :vc3, :vc4, :vc5, :vc6, :vc7, :vc8, :vc9, :vc10, :vc11, :vc12, :vc13, :vc14, :vc15, :vc16, :vc17, :vc18, :vc19, :vc20, :vc21, :vc22, :vc23, :vc24, :vc25, :vc26
  do
    update tbl_trans_qty set tq01 = :va1, tq02 = :va2, tq03 = :va3, tq04 = :va4, tq05 = :va5, tq06 = :va6, tq07 = :va7, tq08 = :va8, tq09 = :va9, tq10 = :va10, tq11 = :va11, tq12 = :va12, tq13 = :va13, tq14 = :va14, tq15 = :va15, tq16 = :va16, tq17 = :va17, tq18 = :va18, tq19 = :va19, tq20 = :va20, tq21 = :va21, tq22 = :va22, tq23 = :va23, tq24 = :va24, tq25 = :va25, tq26 = :va26,
      q01 = :vb1, q02 = :vb2, q03 = :vb3, q04 = :vb4, q05 = :vb5, q06 = :vb6, q07 = :vb7, q08 = :vb8, q09 = :vb9, q10 = :vb10, q11 = :vb11, q12 = :vb12, q13 = :vb13, q14 = :vb14, q15 = :vb15, q16 = :vb16, q17 = :vb17, q18 = :vb18, q19 = :vb19, q20 = :vb20, q21 = :vb21, q22 = :vb22, q23 = :vb23, q24 = :vb24, q25 = :vb25, q26 = :vb26,
      ttq01 = :vc1, ttq02 = :vc2, ttq03 = :vc3, ttq04 = :vc4, ttq05 = :vc5, ttq06 = :vc6, ttq07 = :vc7, ttq08 = :vc8, ttq09 = :vc9, ttq10 = :vc10, ttq11 = :vc11, ttq12 = :vc12, ttq13 = :vc13, ttq14 = :vc14, ttq15 = :vc15, ttq16 = :vc16, ttq17 = :vc17, ttq18 = :vc18, ttq19 = :vc19, ttq20 = :vc20, ttq21 = :vc21, ttq22 = :vc22, ttq23 = :vc23, ttq24 = :vc24, ttq25 = :vc25, ttq26 = :vc26
      where pline = :x1 and seq = :x2 and tm = :x4 and typ = :x3 and did = :did;
  delete from tmp_flow_rnd;
  delete from tmp_flow_col;
end^

-- Clears QN (x2, x3)'s rows of the run x1 and the runs older than 7 days.
create or alter procedure sp_flow_clear (x1 timestamp, x2 varchar(10), x3 integer)
as
begin
  delete from tbl_trans_qty where (tm = :x1 and pline = :x2 and seq = :x3) or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_trans_dt where (tm = :x1 and pline = :x2 and seq = :x3) or tm < dateadd(-7 day to current_timestamp);
end^

-- A two-stage flow run of a QN: '1' picked / T1, '2' sewn / T2, '3' pack type /
-- cPacked, '4' ex-factory / invoiced (with the ledger's AQL in qNN). pqty is
-- the quantity before the flow (the QN quantity in flow 1, else T1, T2, T3);
-- totals, differences and complete flags come from the ledger.
create or alter procedure sp_calc_trans (x1 varchar(10), x2 integer, x3 varchar(1), x4 timestamp)
as
begin
  execute procedure sp_flow_clear(:x4, :x1, :x2);
  if (x3 not in ('1', '2', '3', '4')) then exit;
  if (not exists (select 1 from tbl_lwo where pline = :x1 and seq = :x2)) then exit;
  if (x3 = '1') then execute procedure sp_flow_build(:x1, :x2, :x3, :x4, 'PK', '', 'T1');
  if (x3 = '2') then execute procedure sp_flow_build(:x1, :x2, :x3, :x4, 'SW', '', 'T2');
  if (x3 = '3') then execute procedure sp_flow_build(:x1, :x2, :x3, :x4, 'IP', '', 'FQ');
  if (x3 = '4') then execute procedure sp_flow_build(:x1, :x2, :x3, :x4, 'EX', 'AL', 'IV');
  merge into tbl_trans_qty t
    using (select did,
             decode(:x3, '1', coalesce(pqty, 0), '2', coalesce(ttqty, 0), '3', coalesce(tpqty, 0), coalesce(tfqty, 0)) as p0,
             decode(:x3, '1', coalesce(tqty, 0), '2', coalesce(tsqty, 0), '3', coalesce(tip, 0), coalesce(teqty, 0)) as p1,
             decode(:x3, '4', coalesce(taql, 0), '2', coalesce(taql, 0), 0) as pm,
             decode(:x3, '1', coalesce(ttqty, 0), '2', coalesce(tpqty, 0), '3', coalesce(tfqty, 0), coalesce(tiqty, 0)) as p2,
             decode(:x3, '1', coalesce(cmp, 0), '2', coalesce(cmps, 0), '3', coalesce(cmpip, 0), coalesce(cmp4, 0)) as f1,
             decode(:x3, '1', coalesce(cmp1, 0), '2', coalesce(cmp2, 0), '3', coalesce(cmp3, 0), coalesce(cmpi, 0)) as f2,
             decode(:x3, '4', coalesce(cmpaql, 0), '2', coalesce(cmpaql, 0), 0) as fm
           from tbl_lwo where pline = :x1 and seq = :x2) l
    on t.pline = :x1 and t.seq = :x2 and t.tm = :x4 and t.typ = :x3 and t.did = l.did
    when matched then update set pqty = l.p0, tqty = l.p1, tq = l.pm, ttqty = l.p2,
      diff = l.p0 - l.p1, diff1 = l.p1 - l.p2, diff2 = 0, cmp = l.f1, cmp1 = l.f2, cmp2 = l.fm;
end^

-- The three-stage run of flow 2: sewn, AQL, T2 (first, middle, last).
create or alter procedure sp_calc_trans_aql (x1 varchar(10), x2 integer, x3 varchar(1), x4 timestamp)
as
begin
  execute procedure sp_flow_clear(:x4, :x1, :x2);
  if (not exists (select 1 from tbl_lwo where pline = :x1 and seq = :x2)) then exit;
  execute procedure sp_flow_build(:x1, :x2, :x3, :x4, 'SW', 'AL', 'T2');
  merge into tbl_trans_qty t
    using (select did, coalesce(ttqty, 0) as p0, coalesce(tsqty, 0) as p1, coalesce(taql, 0) as pm,
             coalesce(tpqty, 0) as p2, coalesce(cmps, 0) as f1, coalesce(cmpaql, 0) as fm, coalesce(cmp2, 0) as f2
           from tbl_lwo where pline = :x1 and seq = :x2) l
    on t.pline = :x1 and t.seq = :x2 and t.tm = :x4 and t.typ = :x3 and t.did = l.did
    when matched then update set pqty = l.p0, tqty = l.p1, tq = l.pm, ttqty = l.p2,
      diff = l.p0 - l.p1, diff2 = l.p1 - l.pm, diff1 = l.p1 - l.p2, cmp = l.f1, cmp2 = l.fm, cmp1 = l.f2;
end^

-- The three-stage run of flow 4: AQL passed, ex-factory, invoiced.
create or alter procedure sp_calc_trans_aql_t4 (x1 varchar(10), x2 integer, x3 varchar(1), x4 timestamp)
as
begin
  execute procedure sp_flow_clear(:x4, :x1, :x2);
  if (not exists (select 1 from tbl_lwo where pline = :x1 and seq = :x2)) then exit;
  execute procedure sp_flow_build(:x1, :x2, :x3, :x4, 'AP', 'EX', 'IV');
  merge into tbl_trans_qty t
    using (select did, coalesce(tfqty, 0) as p0, coalesce(aq_qty, 0) as p1, coalesce(teqty, 0) as pm,
             coalesce(tiqty, 0) as p2, coalesce(cmp_aq, 0) as f1, coalesce(cmp4, 0) as fm, coalesce(cmpi, 0) as f2
           from tbl_lwo where pline = :x1 and seq = :x2) l
    on t.pline = :x1 and t.seq = :x2 and t.tm = :x4 and t.typ = :x3 and t.did = l.did
    when matched then update set pqty = l.p0, tqty = l.p1, tq = l.pm, ttqty = l.p2,
      diff = l.p0 - l.p1, diff2 = l.p1 - l.pm, diff1 = l.pm - l.p2, cmp = l.f1, cmp2 = l.fm, cmp1 = l.f2;
end^

-- The round numbers of date column x2 of the run x1: o_cnt of the first stage,
-- o_cnt1 of the last, 0 when none.
create or alter procedure SP_CALC_TRANS_SEQ_1 (x1 timestamp, x2 integer)
returns (o_cnt integer, o_cnt1 integer)
as
declare variable ct varchar(20);
declare variable p integer;
declare variable r integer;
begin
  o_cnt = 0;
  o_cnt1 = 0;
  select first 1 decode(:x2, 1, ct01, 2, ct02, 3, ct03, 4, ct04, 5, ct05, 6, ct06, 7, ct07, 8, ct08, 9, ct09, 10, ct10, 11, ct11, 12, ct12, 13, ct13, 14, ct14, 15, ct15, 16, ct16, 17, ct17, 18, ct18, 19, ct19, 20, ct20, 21, ct21, 22, ct22, 23, ct23, 24, ct24, 25, ct25, 26, ct26)
    from tbl_trans_dt where tm = :x1 into :ct;
  if (ct is not null and position('/' in ct) > 0) then
  begin
    p = position('/' in ct);
    o_cnt = cast(substring(ct from 1 for p - 1) as integer);
    r = p;
    while (position('/', ct, r + 1) > 0) do
      r = position('/', ct, r + 1);
    o_cnt1 = cast(substring(ct from r + 1) as integer);
  end
  suspend;
end^

-- The entry-date slots of a kind of the QN's ledger under the stamp: slot
-- base + round with the round's date (the empty date when none). Kinds: '1'
-- picked (101...) and T1 (201...), '2' T2 (301...), '3' cPacked/T3 (401...),
-- '4' ex-factory (501...), '5' AQL (601...).
create or alter procedure sp_lwo_calc_dt_01 (x1 varchar(10), x2 integer, x3 timestamp, x4 varchar(1))
as
begin
  delete from tbl_lwo_tmp_dt where (pline = :x1 and seq = :x2 and tm = :x3 and tp = :x4)
    or tm < dateadd(-7 day to current_timestamp);
  if (not exists (select 1 from tbl_lwo where pline = :x1 and seq = :x2)) then exit;
  if (x4 = '1') then
  begin
    insert into tbl_lwo_tmp_dt (pline, seq, tm, tp, dseq, dt)
      select :x1, :x2, :x3, :x4, 100 + rnd, coalesce(dt, date '1899-12-30') from sp_flow_dates(:x1, :x2, 'PK');
    insert into tbl_lwo_tmp_dt (pline, seq, tm, tp, dseq, dt)
      select :x1, :x2, :x3, :x4, 200 + rnd, coalesce(dt, date '1899-12-30') from sp_flow_dates(:x1, :x2, 'T1');
  end
  else
    insert into tbl_lwo_tmp_dt (pline, seq, tm, tp, dseq, dt)
      select :x1, :x2, :x3, :x4, decode(:x4, '2', 300, '3', 400, '4', 500, 600) + rnd, coalesce(dt, date '1899-12-30')
        from sp_flow_dates(:x1, :x2, decode(:x4, '2', 'T2', '3', 'FQ', '4', 'EX', 'AL'));
end^

-- Moves x6 pieces of the source QN's size line x5 to the target QN's size line
-- of the same size: pqty less on the source, more on the target (with the
-- stage pieces the source size does not keep, and their rounds), each QN's
-- quantity the sum of its size lines (of its picked pieces once confirmed)
-- with the section figures that follow it, one log row, all or nothing. Refused
-- when the target has no such size or the quantity exceeds the source's
-- quantity not yet sewn.
create or alter procedure sp_skuexchange_01 (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer,
  x5 integer, x6 integer, x7 timestamp, x8 varchar(10))
as
declare variable psiz varchar(10);
declare variable pqty integer;
declare variable tsqty integer;
declare variable tdid integer;
declare variable tqty integer;
declare variable ttqty integer;
declare variable n integer;
begin
  if (coalesce(x6, 0) < 1) then
    exception e_flow_refused 'Exchange quantity must be at least 1';
  select psiz, coalesce(pqty, 0), coalesce(tsqty, 0), coalesce(tqty, 0), coalesce(ttqty, 0) from tbl_lwo
    where pline = :x1 and seq = :x2 and did = :x5 into :psiz, :pqty, :tsqty, :tqty, :ttqty;
  if (row_count = 0) then
    exception e_flow_refused 'No such size line on the source QN';
  select first 1 did from tbl_lwo where pline = :x3 and seq = :x4 and psiz is not distinct from :psiz
    order by did into :tdid;
  if (tdid is null) then
    exception e_flow_refused 'The target QN has no size line ' || coalesce(:psiz, '');
  if (x6 > pqty - tsqty) then
    exception e_flow_refused 'Exchange quantity > non-sewn quantity!';
  -- The picked and T1 pieces beyond what the source size keeps go along with
  -- their rounds, and the later stages after them (one mover for all).
  if (tdid = x5) then
  begin
    execute procedure sp_qn_addsize(:x1, :x2, :x3, :x4, :x5, :x6, minvalue(:x6, maxvalue(0, :tqty - (:pqty - :x6))),
                                    minvalue(:x6, maxvalue(0, :ttqty - (:pqty - :x6))));
    execute procedure sp_qn_slotsfollow(:x1, :x2, :x3, :x4);
  end
  else
  begin
    update tbl_lwo set pqty = coalesce(pqty, 0) - :x6 where pline = :x1 and seq = :x2 and did = :x5;
    update tbl_lwo set pqty = coalesce(pqty, 0) + :x6 where pline = :x3 and seq = :x4 and did = :tdid;
  end
  -- A QN whose picked pieces are confirmed counts them (sum of tqty).
  update tblshedule set scqty = (select coalesce(sum(iif(d.cfmd = 1, l.tqty, l.pqty)), 0)
                                 from tbl_lwo l left join tbl_lwo_dt d on d.pline = l.pline and d.seq = l.seq
                                 where l.pline = :x1 and l.seq = :x2)
    where pline = :x1 and seq = :x2;
  update tblshedule set scqty = (select coalesce(sum(iif(d.cfmd = 1, l.tqty, l.pqty)), 0)
                                 from tbl_lwo l left join tbl_lwo_dt d on d.pline = l.pline and d.seq = l.seq
                                 where l.pline = :x3 and l.seq = :x4)
    where pline = :x3 and seq = :x4;
  execute procedure sp_qn_figures(:x1, :x2);
  execute procedure sp_qn_figures(:x3, :x4);
  n = coalesce((select max(lseq) from tbl_skuexchange_log), 0) + 1;
  insert into tbl_skuexchange_log (lseq, tm, usr, fpline, fseq, tpline, tseq, did, psiz, qty)
    values (:n, :x7, :x8, :x1, :x2, :x3, :x4, :x5, :psiz, :x6);
end^

SET TERM ; ^
