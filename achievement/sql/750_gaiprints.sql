-- Prints of the daily ledger: the QN's projected finish and next-day goal on
-- the ledger sheet, its transit tracking events, the next-day plan rows and
-- the style-image rows. Stamped work tables keep each run's rows apart; a
-- run clears its own stamp's rows and rows older than seven days.

-- Next-day goal of a QN under a run stamp.
create table tbl_zoda_gai (
  tm     timestamp not null,
  pline  varchar(10) not null,
  seq    integer not null,
  dt     date,
  pqty   double precision,
  aqty1  double precision,
  ct2    double precision,
  eff1   double precision,
  constraint pk_tbl_zoda_gai primary key (tm, pline, seq)
);

-- Dated transit events of a QN under a run stamp: xh 1..6 flow 1, 7..12 flow 2.
create table tbl_qntrack (
  tm     timestamp not null,
  pline  varchar(10) not null,
  seq    integer not null,
  xh     integer not null,
  dt     date,
  flg    varchar(2),
  constraint pk_tbl_qntrack primary key (tm, pline, seq, xh)
);

-- Next working day's plan rows of a run: the ledger columns the next-day
-- sheet prints, under the run stamp.
create table line_shjs_zoda (
  tm       timestamp not null,
  pline    varchar(10) not null,
  seq      integer not null,
  dseq     integer not null,
  flag     varchar(1),
  tplant   varchar(10),
  tshop    varchar(10),
  j_no     varchar(22),
  j2_job   varchar(10),
  rwo      varchar(10),
  fccs     varchar(8),
  acol     varchar(4),
  cstyle   varchar(35),
  flag3    varchar(5),
  flag6    varchar(5),
  flags    varchar(5),
  QNSEQ1   varchar(5),
  scqty    integer,
  dt1      date,
  date1    date,
  lst      varchar(3),
  ksjs     double precision,
  lst1     varchar(3),
  ksjs1    double precision,
  psect    double precision,
  eot      double precision,
  csect    double precision,
  ceot     double precision,
  shjs     double precision,
  gsl1     double precision,
  sjshl    double precision,
  xjs      double precision,
  pqty     double precision,
  pqty1    double precision,
  aqty     double precision,
  aqty1    double precision,
  eff1     double precision,
  eff2     double precision,
  dbxl     double precision,
  zktd     double precision,
  dflag    varchar(3),
  lflag1   double precision,
  lstr     double precision,
  trs      double precision,
  sjrs1    double precision,
  sjrs2    double precision,
  cfm      smallint,
  constraint pk_line_shjs_zoda primary key (tm, pline, seq, dseq)
);

-- Styles in work of a run: one row per QN with its style and colour pictures.
create table tbl_op_styleimg (
  tm       timestamp not null,
  pline    varchar(10) not null,
  seq      integer not null,
  tplant   varchar(10),
  tshop    varchar(10),
  cust     varchar(10),
  cstyle   varchar(35),
  acol     varchar(4),
  j_no     varchar(22),
  qn       varchar(35),
  flag     varchar(5),
  scqty    integer,
  wip      integer,
  chartp   varchar(250),
  chart1p  varchar(250),
  colimg   varchar(250),
  constraint pk_tbl_op_styleimg primary key (tm, pline, seq)
);

-- One row per style of a run with its four largest colours.
create table tbl_op_styleimg_2 (
  tm       timestamp not null,
  cstyle   varchar(35) not null,
  cust     varchar(10),
  tplant   varchar(10),
  scqty    integer,
  chartp   varchar(250),
  chart1p  varchar(250),
  acol1    varchar(4),
  acol2    varchar(4),
  acol3    varchar(4),
  acol4    varchar(4),
  colimg1  varchar(250),
  colimg2  varchar(250),
  colimg3  varchar(250),
  colimg4  varchar(250),
  scqty1   integer,
  scqty2   integer,
  scqty3   integer,
  scqty4   integer,
  constraint pk_tbl_op_styleimg_2 primary key (tm, cstyle)
);

-- The heading of the daily report's behind-section notes (first row).
create table tbl_merovan_gainotepad (
  a32s1  varchar(250)
);

SET TERM ^ ;

-- Behind base of QN (x1, x2) as at day x3: the accumulated behind sections
-- (850, else 915) of its latest live row up to x3, never below 0.
create or alter procedure sp_gai_behind_base (x1 varchar(10), x2 integer, x3 date)
returns (o_b double precision)
as
begin
  o_b = 0;
  select first 1 coalesce(zycbx_lj_sp, zycbx_lj, 0) from line_shjs
    where pline = :x1 and seq = :x2 and flag = '0' and dt1 <= :x3
    order by dt1 desc, dseq desc
    into :o_b;
  o_b = maxvalue(0, coalesce(o_b, 0));
  suspend;
end^

-- Projected finish of QN (x1, x2) as at day x3: the day's planned output and
-- line efficiency, and the day and section where the rest of the QN ends when
-- it goes on from the next day at its planned efficiency. An unknown QN gives
-- no row.
create or alter procedure sp_gai_projected_1 (x1 varchar(10), x2 integer, x3 date)
returns (o_pqty double precision, o_eff double precision, o_enddt date, o_endtm double precision)
as
declare variable scqty double precision;
declare variable jxjs double precision;
declare variable ysjhl double precision;
declare variable done double precision;
declare variable r double precision;
declare variable nd date;
begin
  if (x3 is null) then exit;
  select coalesce(scqty, 0), coalesce(jxjs, 0), coalesce(ysjhl, 0) from tblshedule where pline = :x1 and seq = :x2
    into :scqty, :jxjs, :ysjhl;
  if (row_count = 0) then exit;
  select first 1 pqty, eff1 from line_shjs where pline = :x1 and seq = :x2 and flag = '0' and dt1 = :x3
    order by dseq
    into :o_pqty, :o_eff;
  select coalesce(sum(diff), 0) from line_shjs where pline = :x1 and seq = :x2 and flag = '0' and dt1 <= :x3
    into :done;
  r = 0;
  if (jxjs > 0 and ysjhl > 0) then r = (scqty - done) / jxjs * 100 / ysjhl;
  o_enddt = x3;
  o_endtm = 0;
  if (r > 0) then
  begin
    nd = dateadd(1 day to x3);
    o_enddt = null;
    o_endtm = null;
    select o_wcrq, o_wcjs from prd_wcrq_1(:x1, :nd, 0, :r, 0, 0, :x2) into :o_enddt, :o_endtm;
  end
  suspend;
end^

-- Next-day goal of QN (x1, x2) under stamp x3: the QN's first live day after
-- the stamp's date, its planned output and efficiency, the output adjusted
-- by the behind base (aqty1) and the base itself (ct2). No such day, no row.
create or alter procedure sp_gennextga (x1 varchar(10), x2 integer, x3 timestamp)
as
declare variable d date;
declare variable nd date;
declare variable pqty double precision;
declare variable xjs double precision;
declare variable eff1 double precision;
declare variable b double precision;
begin
  delete from tbl_zoda_gai
    where (tm = :x3 and pline = :x1 and seq = :x2) or tm < dateadd(-7 day to current_timestamp);
  if (x3 is null) then exit;
  d = cast(x3 as date);
  select first 1 dt1, coalesce(pqty, 0), coalesce(xjs, 0), coalesce(eff1, 0) from line_shjs
    where pline = :x1 and seq = :x2 and flag = '0' and dt1 > :d
    order by dt1, dseq
    into :nd, :pqty, :xjs, :eff1;
  if (row_count = 0) then exit;
  select o_b from sp_gai_behind_base(:x1, :x2, :d) into :b;
  insert into tbl_zoda_gai (tm, pline, seq, dt, pqty, aqty1, ct2, eff1)
    values (:x3, :x1, :x2, :nd, :pqty, :pqty + :b * :xjs * :eff1 / 100, :b, :eff1);
end^

-- One transit event of QN (x2, x3) under stamp x1: day x4, state code x5,
-- numbered next within its flow (b B d D E: 1..6; f F g G H: 7..12). An empty
-- or unknown code, or an empty day, records nothing.
create or alter procedure sp_updqntrack (x1 timestamp, x2 varchar(10), x3 integer, x4 date, x5 varchar(2))
as
declare variable lo integer;
declare variable hi integer;
declare variable n integer;
begin
  delete from tbl_qntrack where tm < dateadd(-7 day to current_timestamp);
  if (x1 is null or x4 is null or x4 <= date '1899-12-30' or coalesce(x5, '') = '') then exit;
  if (x5 in ('b', 'B', 'd', 'D', 'E')) then
  begin
    lo = 1;
    hi = 6;
  end
  else if (x5 in ('f', 'F', 'g', 'G', 'H')) then
  begin
    lo = 7;
    hi = 12;
  end
  else
    exit;
  select coalesce(max(xh), :lo - 1) + 1 from tbl_qntrack
    where tm = :x1 and pline = :x2 and seq = :x3 and xh between :lo and :hi
    into :n;
  if (n > hi) then exit;
  insert into tbl_qntrack (tm, pline, seq, xh, dt, flg) values (:x1, :x2, :x3, :n, :x4, :x5);
end^

-- Next-day plan of QN (x1, x2) under stamp x3: its first live ledger day
-- after day x4, copied.
create or alter procedure sp_gen_line_zoda_1 (x1 varchar(10), x2 integer, x3 timestamp, x4 date)
as
declare variable nd date;
begin
  delete from line_shjs_zoda
    where (tm = :x3 and pline = :x1 and seq = :x2) or tm < dateadd(-7 day to current_timestamp);
  if (x3 is null or x4 is null) then exit;
  select min(dt1) from line_shjs where pline = :x1 and seq = :x2 and flag = '0' and dt1 > :x4 into :nd;
  if (nd is null) then exit;
  insert into line_shjs_zoda (tm, pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, fccs, acol, cstyle, flag3,
      flag6, flags, QNSEQ1, scqty, dt1, date1, lst, ksjs, lst1, ksjs1, psect, eot, csect, ceot, shjs, gsl1, sjshl, xjs,
      pqty, pqty1, aqty, aqty1, eff1, eff2, dbxl, zktd, dflag, lflag1, lstr, trs, sjrs1, sjrs2, cfm)
    select :x3, pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, fccs, acol, cstyle, flag3, flag6, flags, QNSEQ1,
      scqty, dt1, date1, lst, ksjs, lst1, ksjs1, psect, eot, csect, ceot, shjs, gsl1, sjshl, xjs, pqty, pqty1, aqty,
      aqty1, eff1, eff2, dbxl, zktd, dflag, lflag1, lstr, trs, sjrs1, sjrs2, cfm
    from line_shjs where pline = :x1 and seq = :x2 and flag = '0' and dt1 = :nd;
end^

-- First step of the plan of a QN that starts by the next working day: the
-- run's week-old rows go. The QN's day row itself is made by
-- sp_gen_line_zoda_01.
create or alter procedure sp_dividedshjs_01 (x1 varchar(10), x2 integer, x3 timestamp)
as
begin
  delete from line_shjs_zoda where tm < dateadd(-7 day to current_timestamp);
end^

-- The first day of QN (x1, x2) on day x4 under stamp x3, the row the ledger
-- would make for it: sections of the day less the start section (on the last
-- day its end section), start and end codes, the start phase's efficiency and
-- the default plan and loss. Nothing when the QN already has a row under the
-- stamp, or the day has no sections.
create or alter procedure sp_gen_line_zoda_01 (x1 varchar(10), x2 integer, x3 timestamp, x4 date)
as
declare variable ps double precision;
declare variable ks date;
declare variable kj double precision;
declare variable ws date;
declare variable wj double precision;
declare variable aks date;
declare variable flag3 varchar(5);
declare variable xjs double precision;
declare variable tmu double precision;
declare variable lstrs double precision;
declare variable trs double precision;
declare variable ysjhl double precision;
declare variable lst varchar(3);
declare variable psect double precision;
declare variable phase double precision;
declare variable eff double precision;
declare variable s integer;
declare variable lr1 double precision; declare variable le1 double precision;
declare variable lr2 double precision; declare variable le2 double precision;
declare variable lr3 double precision; declare variable le3 double precision;
declare variable lr4 double precision; declare variable le4 double precision;
declare variable lr5 double precision; declare variable le5 double precision;
declare variable lr6 double precision; declare variable le6 double precision;
declare variable lr7 double precision; declare variable le7 double precision;
declare variable lr8 double precision; declare variable le8 double precision;
declare variable lr9 double precision; declare variable le9 double precision;
declare variable lr10 double precision; declare variable le10 double precision;
begin
  if (x3 is null or x4 is null) then exit;
  if (exists (select 1 from line_shjs_zoda where tm = :x3 and pline = :x1 and seq = :x2)) then exit;
  select cfksrq, coalesce(cfksjs, 0), cfwcrq, coalesce(cfwcjs, 0), a_aksrq, flag3, jxjs, tmu, lstrs, trs, ysjhl
    from tblshedule where pline = :x1 and seq = :x2
    into :ks, :kj, :ws, :wj, :aks, :flag3, :xjs, :tmu, :lstrs, :trs, :ysjhl;
  if (row_count = 0) then exit;
  ps = 0;
  select coalesce(ps, 0) from v_week52_ps where line = :x1 and date1 = :x4 into :ps;
  psect = ps;
  if (ws = x4) then psect = wj;
  if (ks = x4) then psect = psect - kj;
  if (ps <= 0 or psect <= 0) then exit;
  -- the rate as the row rules compute it when the QN holds none
  if (coalesce(xjs, 0) <= 0 and tmu > 0) then xjs = 0.5 * coalesce(lstrs, trs, 25) / tmu;
  lst = '';
  if (aks > date '1899-12-30') then lst = 's';
  else if (exists (select 1 from tbl_schstatus where pline = :x1 and seq = :x2 and coalesce(sta1, '') <> '')) then lst = 'r';
  select s, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10
    from sp_qn_learning(:x1, :x2)
    into :s, :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10;
  phase = f_qn_phase_at(0, s, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10);
  eff = case trunc(phase) when 1 then le1 when 2 then le2 when 3 then le3 when 4 then le4 when 5 then le5 when 6 then le6
          when 7 then le7 when 8 then le8 when 9 then le9 when 10 then le10 end;
  if (coalesce(eff, 0) <= 0) then eff = coalesce(ysjhl, 100);
  insert into line_shjs_zoda (tm, pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, fccs, acol, cstyle, flag3,
      flag6, scqty, dt1, date1, lst, ksjs, lst1, ksjs1, psect, eot, shjs, xjs, pqty, eff1, lflag1, lstr, trs, cfm)
    select :x3, pline, seq, 1, '0', tplant, tshop, j_no, j2_job, rwo, fccs, acol, cstyle, flag3, flag6, scqty, :x4, :x4,
      iif(:ks = :x4, :lst, null), iif(:ks = :x4, :kj, 0),
      iif(:ws = :x4, iif(coalesce(:flag3, '') starting with 'x', 'x', 'z'), null), iif(:ws = :x4, :wj, :ps),
      :psect, :psect, :psect * (100 - :eff) / 100, :xjs, :psect * coalesce(:xjs, 0) * :eff / 100, :eff, :phase,
      lstrs, trs, 0
    from tblshedule where pline = :x1 and seq = :x2;
end^

-- The run's plan rows per line day: the QN's rank on the line day, its share
-- of the day's sections, and per row the output adjusted by the QN's behind
-- base as at the day before (pqty1) and that base (ceot).
create or alter procedure sp_gen_linenext_1 (x1 timestamp)
as
declare variable l varchar(10);
declare variable q integer;
declare variable n integer;
declare variable d date;
declare variable ps double precision;
declare variable b double precision;
declare variable lastl varchar(10);
declare variable lastd date;
declare variable prev date;
begin
  lastl = '';
  n = 0;
  for select pline, dt1, seq from line_shjs_zoda where tm = :x1 order by pline, dt1, ksjs, seq
      into :l, :d, :q
  do
  begin
    if (l is distinct from lastl or d is distinct from lastd) then
    begin
      lastl = l;
      lastd = d;
      n = 0;
    end
    n = n + 1;
    ps = 0;
    select coalesce(ps, 0) from v_week52_ps where line = :l and date1 = :d into :ps;
    prev = dateadd(-1 day to d);
    select o_b from sp_gai_behind_base(:l, :q, :prev) into :b;
    update line_shjs_zoda set QNSEQ1 = :n,
        gsl1 = iif(:ps > 0, coalesce(psect, 0) * 100 / :ps, 0),
        sjshl = iif(:ps > 0, coalesce(csect, 0) * 100 / :ps, 0),
        pqty1 = coalesce(pqty, 0) + :b * coalesce(xjs, 0) * coalesce(eff1, 0) / 100,
        ceot = :b
      where tm = :x1 and pline = :l and seq = :q and dt1 = :d;
  end
end^

-- Style rows of a run from its QN rows: one per style with its total and its
-- four largest colours by quantity.
create or alter procedure sp_styleimg_styles (x1 timestamp)
as
declare variable cs varchar(35);
declare variable c varchar(4);
declare variable q integer;
declare variable img varchar(250);
declare variable n integer;
begin
  insert into tbl_op_styleimg_2 (tm, cstyle, cust, tplant, scqty, chartp, chart1p)
    select :x1, cstyle, min(cust), min(tplant), sum(coalesce(scqty, 0)), max(chartp), max(chart1p)
      from tbl_op_styleimg where tm = :x1 group by cstyle;
  for select cstyle from tbl_op_styleimg_2 where tm = :x1 into :cs do
  begin
    n = 0;
    for select first 4 acol, sum(coalesce(scqty, 0)), max(colimg) from tbl_op_styleimg
        where tm = :x1 and cstyle = :cs group by acol order by 2 desc, 1
        into :c, :q, :img
    do
    begin
      n = n + 1;
      if (n = 1) then update tbl_op_styleimg_2 set acol1 = :c, scqty1 = :q, colimg1 = :img where tm = :x1 and cstyle = :cs;
      else if (n = 2) then update tbl_op_styleimg_2 set acol2 = :c, scqty2 = :q, colimg2 = :img where tm = :x1 and cstyle = :cs;
      else if (n = 3) then update tbl_op_styleimg_2 set acol3 = :c, scqty3 = :q, colimg3 = :img where tm = :x1 and cstyle = :cs;
      else update tbl_op_styleimg_2 set acol4 = :c, scqty4 = :q, colimg4 = :img where tm = :x1 and cstyle = :cs;
    end
  end
end^

-- QN rows of a run: the open QNs of plant x1 ('KBT' is 'KB'; CN, GX and GD
-- the groups; empty all) and workshops x2 (';'-joined, empty all) with a live
-- ledger day from x3 to x4, of customer x5 when given (its project begins
-- with it), with their style and colour pictures.
create or alter procedure sp_styleimg_rows (x1 varchar(10), x2 varchar(200), x3 date, x4 date, x5 varchar(10), tm timestamp)
as
declare variable p varchar(10);
begin
  p = upper(trim(coalesce(x1, '')));
  if (p = 'KBT') then p = 'KB';
  insert into tbl_op_styleimg (tm, pline, seq, tplant, tshop, cust, cstyle, acol, j_no, qn, flag, scqty, chartp, chart1p, colimg)
    select :tm, a.pline, a.seq, a.tplant, a.tshop, substring(coalesce(a.j_no, '') from 1 for 4), a.cstyle, a.acol, a.j_no,
        coalesce(a.j2_job, '') || '-' || coalesce(a.rwo, '') || '-' || coalesce(a.fccs, ''), '', a.scqty,
        s.chartp, s.chart1p, c.chartp
      from tblshedule a
      left join tbl_stylechart s on s.cstyle = a.cstyle
      left join tbl_colchart c on c.acol = a.acol
      where coalesce(a.flag3, '') not starting with 'x'
        and (:p = '' or a.tplant = :p or (:p = 'CN' and a.tplant in ('SL', 'GG', 'RX'))
             or (:p = 'GX' and a.tplant in ('GG', 'RX')) or (:p = 'GD' and a.tplant = 'SL'))
        and (coalesce(:x2, '') = '' or f_substr(a.tshop, :x2) >= 0)
        and (coalesce(:x5, '') = '' or a.j_no starting with upper(:x5))
        and exists (select 1 from line_shjs l where l.pline = a.pline and l.seq = a.seq and l.flag = '0'
                    and l.dt1 between :x3 and :x4);
end^

-- The styles in work on day x3 under stamp x4 (QN rows and style rows).
create or alter procedure sp_genftystyleimg (x1 varchar(10), x2 varchar(200), x3 date, x4 timestamp)
as
begin
  delete from tbl_op_styleimg where tm = :x4 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_op_styleimg_2 where tm = :x4 or tm < dateadd(-7 day to current_timestamp);
  if (x3 is null or x4 is null) then exit;
  execute procedure sp_styleimg_rows(:x1, :x2, :x3, :x3, '', :x4);
  execute procedure sp_styleimg_styles(:x4);
end^

-- One customer's styles in work from x5 to x6 under stamp x3 (style rows).
create or alter procedure sp_genftystyleimg_01 (x1 varchar(10), x2 varchar(200), x3 timestamp, x4 varchar(10),
  x5 date, x6 date)
as
begin
  delete from tbl_op_styleimg where tm = :x3 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_op_styleimg_2 where tm = :x3 or tm < dateadd(-7 day to current_timestamp);
  if (x3 is null or x5 is null or coalesce(x4, '') = '') then exit;
  execute procedure sp_styleimg_rows(:x1, :x2, :x5, coalesce(:x6, :x5), :x4, :x3);
  execute procedure sp_styleimg_styles(:x3);
end^

SET TERM ; ^
