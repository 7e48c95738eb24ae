-- Transit summaries of the board: the day view of the transit rounds, the
-- work tables of the transit summary's reports and exports, the GAI export's
-- target refresh and the SC TP export.

-- T2 and T3 by customer under a run stamp; the outstanding T3 and aT3
-- quantities and standard hours by customer (one row per tm and cust).
create table tbl_t3at3_qtyamount_1 (
  tm     timestamp not null,
  cust   varchar(10),
  at3    integer,
  t3     integer,
  exfty  integer,
  qty1   integer,
  qty    integer,
  t3qty  integer,
  t3amt  double precision,
  at3qty integer,
  at3amt double precision
);
create index ix_t3at3_1_tm on tbl_t3at3_qtyamount_1 (tm);

-- Figures by project, WO and style under a run stamp, marked by ftype.
create table tbl_t3at3_qtyamount (
  tm      timestamp not null,
  ftype   varchar(5),
  cust    varchar(10),
  j_no    varchar(22),
  j2_job  varchar(10),
  cstyle  varchar(35),
  qty     integer
);
create index ix_t3at3_tm on tbl_t3at3_qtyamount (tm);

-- T2, T3 and ex-factory by WO for the CL export, under the stamp and period.
create table tbl_t2t3exfty_qtyamount (
  tm      timestamp not null,
  dt1     date,
  dt2     date,
  j_no    varchar(22),
  j2_job  varchar(10),
  cstyle  varchar(35),
  artno   varchar(20),
  t2      integer,
  t3      integer,
  exfty   integer
);
create index ix_t2t3exfty_tm on tbl_t2t3exfty_qtyamount (tm);

-- WIP between the stages by line, project, WO and colour under a run stamp.
create table wip_cutsewqty (
  tm         timestamp not null,
  fty        varchar(10),
  line       varchar(10),
  projectno  varchar(22),
  wo         varchar(10),
  acol       varchar(4),
  wip_cut    integer,
  wip_sewn   integer,
  wip_t2     integer,
  wip_t3     integer
);
create index ix_wip_cutsewqty_tm on wip_cutsewqty (tm);

-- T2 and ex-factory by factory and month: one run per user.
create global temporary table tbl_t2bd (
  fty    varchar(10),
  yr     integer,
  mn     integer,
  t2qty  integer,
  exqty  integer,
  bal    integer,
  e1 integer,
  e2 integer,
  e3 integer,
  e4 integer,
  e5 integer,
  e6 integer,
  e7 integer,
  e8 integer,
  e9 integer,
  e10 integer,
  e11 integer,
  e12 integer,
  b1 integer,
  b2 integer,
  b3 integer,
  b4 integer,
  b5 integer,
  b6 integer,
  b7 integer,
  b8 integer,
  b9 integer,
  b10 integer,
  b11 integer,
  b12 integer
) on commit preserve rows;

-- The last T2 day of each QN, while tbl_t2bd is filled.
create global temporary table tmp_t2bd_qn (
  pline   varchar(10),
  seq     integer,
  tplant  varchar(10),
  lastt2  date
) on commit preserve rows;

-- The T2 and ex-factory rounds of the QNs, while tbl_t2bd is filled.
create global temporary table tmp_t2bd_rnd (
  pline   varchar(10),
  seq     integer,
  tplant  varchar(10),
  point   varchar(10),
  dt      date,
  qty     integer
) on commit preserve rows;

-- TP rounds of a factory's QNs under a run stamp (the SC TP export).
create table tbl_lwo_sc_tmp (
  tm      timestamp not null,
  pline   varchar(10),
  seq     integer,
  dt      date,
  j_no    varchar(22),
  j2_job  varchar(10),
  flag6   varchar(5),
  cstyle  varchar(35),
  acol    varchar(4),
  rwo     varchar(10),
  fccs    varchar(8),
  scqty   integer,
  tpqty   integer,
  tmu     double precision,
  tsah    double precision
);
create index ix_lwo_sc_tmp_tm on tbl_lwo_sc_tmp (tm);

-- The numbered round pairs of the size lines as rows: one row per size line,
-- transit point and round number n with the round's date and quantity
-- (picked tdt/tq, T1 ttd/ttq, T2 pdt/pq 1..20, ex-factory ted/eq 1..15).
create or alter view v_lwo_rounds (pline, seq, j_no, j2_job, acol, rwo, did, point, n, dt, qty) as
select pline, seq, j_no, j2_job, acol, rwo, did, cast('PICKED' as varchar(10)), cast(1 as smallint), tdt1, tq1
  from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 2, tdt2, tq2 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 3, tdt3, tq3 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 4, tdt4, tq4 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 5, tdt5, tq5 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 6, tdt6, tq6 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 7, tdt7, tq7 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 8, tdt8, tq8 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 9, tdt9, tq9 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 10, tdt10, tq10 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 11, tdt11, tq11 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 12, tdt12, tq12 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 13, tdt13, tq13 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 14, tdt14, tq14 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 15, tdt15, tq15 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 16, tdt16, tq16 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 17, tdt17, tq17 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 18, tdt18, tq18 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 19, tdt19, tq19 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'PICKED', 20, tdt20, tq20 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 1, ttd1, ttq1 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 2, ttd2, ttq2 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 3, ttd3, ttq3 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 4, ttd4, ttq4 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 5, ttd5, ttq5 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 6, ttd6, ttq6 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 7, ttd7, ttq7 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 8, ttd8, ttq8 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 9, ttd9, ttq9 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 10, ttd10, ttq10 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 11, ttd11, ttq11 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 12, ttd12, ttq12 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 13, ttd13, ttq13 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 14, ttd14, ttq14 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 15, ttd15, ttq15 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 16, ttd16, ttq16 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 17, ttd17, ttq17 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 18, ttd18, ttq18 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 19, ttd19, ttq19 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T1', 20, ttd20, ttq20 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 1, pdt1, pq1 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 2, pdt2, pq2 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 3, pdt3, pq3 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 4, pdt4, pq4 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 5, pdt5, pq5 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 6, pdt6, pq6 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 7, pdt7, pq7 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 8, pdt8, pq8 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 9, pdt9, pq9 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 10, pdt10, pq10 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 11, pdt11, pq11 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 12, pdt12, pq12 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 13, pdt13, pq13 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 14, pdt14, pq14 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 15, pdt15, pq15 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 16, pdt16, pq16 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 17, pdt17, pq17 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 18, pdt18, pq18 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 19, pdt19, pq19 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'T2', 20, pdt20, pq20 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 1, ted1, eq1 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 2, ted2, eq2 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 3, ted3, eq3 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 4, ted4, eq4 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 5, ted5, eq5 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 6, ted6, eq6 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 7, ted7, eq7 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 8, ted8, eq8 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 9, ted9, eq9 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 10, ted10, eq10 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 11, ted11, eq11 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 12, ted12, eq12 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 13, ted13, eq13 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 14, ted14, eq14 from tbl_lwo
union all
select pline, seq, j_no, j2_job, acol, rwo, did, 'EX-FTY', 15, ted15, eq15 from tbl_lwo;

-- The transit rounds by QN, RWO colour, transit point and day. A round counts
-- on its QN-wide date (the latest date of the round over the size lines);
-- sewn is the daily ledger's output of its live rows, 915 and 850 apart.
create or alter view v_transit_day (pline, seq, j_no, j2_job, acol, rwo, point, dt, qty) as
select pline, seq, j_no, j2_job, acol, rwo, point, dt, sum(qty) from (
  select pline, seq, j_no, j2_job, acol, rwo, point, max(dt) as dt, sum(coalesce(qty, 0)) as qty
    from v_lwo_rounds group by pline, seq, j_no, j2_job, acol, rwo, point, n
  union all
  select pline, seq, j_no, j2_job, acol, rwo, cast('SEWN(915)' as varchar(10)), dt1, cast(diff as integer)
    from line_shjs where flag = '0' and diff >= 1
  union all
  select pline, seq, j_no, j2_job, acol, rwo, cast('SEWN(850)' as varchar(10)), dt1, cast(diff_sp as integer)
    from line_shjs where flag = '0' and diff_sp >= 1
) u
where dt > '1899-12-30'
group by pline, seq, j_no, j2_job, acol, rwo, point, dt
having sum(qty) <> 0;

-- The daily transit totals by project and day.
create or alter view tbl_transit_temp (dt, j_no, pi, t1, sewn, t2) as
select dt, j_no,
       sum(iif(point = 'PICKED', qty, 0)), sum(iif(point = 'T1', qty, 0)),
       sum(iif(point = 'SEWN(915)', qty, 0)), sum(iif(point = 'T2', qty, 0))
  from v_transit_day
  where point in ('PICKED', 'T1', 'SEWN(915)', 'T2')
  group by dt, j_no;

set term ^ ;

-- Whether a date is a real one (not null and after the zero date).
create or alter function f_dateset (d date) returns smallint
as
begin
  return iif(d is not null and d > '1899-12-30', 1, 0);
end^

-- Whether plant p belongs to factory text x (empty and ALL: every plant).
create or alter function f_inplant (p varchar(10), x varchar(10)) returns smallint
as
begin
  return iif(f_plantlist(x) = '' or f_substr(p, f_plantlist(x)) >= 0, 1, 0);
end^

-- What passed one transit point in the period, by WO, colour, RWO and line:
-- PICKED, T1 and T2 rounds on their QN-wide dates, SEWN(915) and SEWN(850)
-- from the live ledger rows. One pass over the ledger per call.
create or alter procedure sp_gettransit (x1 date, x2 date, x3 varchar(10))
returns (j_no varchar(22), j2_job varchar(10), acol varchar(4), rwo varchar(10), pline varchar(10), qty integer)
as
declare variable kj varchar(22);
declare variable kw varchar(10);
declare variable kc varchar(4);
declare variable kr varchar(10);
declare variable kl varchar(10);
declare variable has smallint = 0;
declare variable n integer;
declare variable d1 date;
declare variable q1 integer;
declare variable d2 date;
declare variable q2 integer;
declare variable d3 date;
declare variable q3 integer;
declare variable d4 date;
declare variable q4 integer;
declare variable d5 date;
declare variable q5 integer;
declare variable d6 date;
declare variable q6 integer;
declare variable d7 date;
declare variable q7 integer;
declare variable d8 date;
declare variable q8 integer;
declare variable d9 date;
declare variable q9 integer;
declare variable d10 date;
declare variable q10 integer;
declare variable d11 date;
declare variable q11 integer;
declare variable d12 date;
declare variable q12 integer;
declare variable d13 date;
declare variable q13 integer;
declare variable d14 date;
declare variable q14 integer;
declare variable d15 date;
declare variable q15 integer;
declare variable d16 date;
declare variable q16 integer;
declare variable d17 date;
declare variable q17 integer;
declare variable d18 date;
declare variable q18 integer;
declare variable d19 date;
declare variable q19 integer;
declare variable d20 date;
declare variable q20 integer;
begin
  x3 = upper(trim(coalesce(x3, '')));
  if (x1 is null or x1 <= '1899-12-30') then x1 = '1899-12-31';
  if (x2 is null or x2 <= '1899-12-30') then x2 = '9999-12-31';
  if (x3 = 'PICKED') then
  begin
    for select j_no, j2_job, acol, rwo, pline,
               max(tdt1), max(tdt2), max(tdt3), max(tdt4), max(tdt5), max(tdt6), max(tdt7), max(tdt8), max(tdt9), max(tdt10), max(tdt11), max(tdt12), max(tdt13), max(tdt14), max(tdt15), max(tdt16), max(tdt17), max(tdt18), max(tdt19), max(tdt20),
               sum(coalesce(tq1, 0)), sum(coalesce(tq2, 0)), sum(coalesce(tq3, 0)), sum(coalesce(tq4, 0)), sum(coalesce(tq5, 0)), sum(coalesce(tq6, 0)), sum(coalesce(tq7, 0)), sum(coalesce(tq8, 0)), sum(coalesce(tq9, 0)), sum(coalesce(tq10, 0)), sum(coalesce(tq11, 0)), sum(coalesce(tq12, 0)), sum(coalesce(tq13, 0)), sum(coalesce(tq14, 0)), sum(coalesce(tq15, 0)), sum(coalesce(tq16, 0)), sum(coalesce(tq17, 0)), sum(coalesce(tq18, 0)), sum(coalesce(tq19, 0)), sum(coalesce(tq20, 0))
          from tbl_lwo
          group by j_no, j2_job, acol, rwo, pline, seq
          order by j_no, j2_job, acol, rwo, pline
          into :kj, :kw, :kc, :kr, :kl, :d1, :d2, :d3, :d4, :d5, :d6, :d7, :d8, :d9, :d10, :d11, :d12, :d13, :d14, :d15, :d16, :d17, :d18, :d19, :d20, :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20
    do
    begin
      if (has = 1 and (kj is distinct from j_no or kw is distinct from j2_job or kc is distinct from acol
                       or kr is distinct from rwo or kl is distinct from pline)) then
      begin
        if (qty <> 0) then suspend;
        has = 0;
      end
      if (has = 0) then
      begin
        j_no = kj; j2_job = kw; acol = kc; rwo = kr; pline = kl; qty = 0; has = 1;
      end
      n = 0;
      if (d1 > '1899-12-30' and d1 >= :x1 and d1 <= :x2) then n = n + q1;
      if (d2 > '1899-12-30' and d2 >= :x1 and d2 <= :x2) then n = n + q2;
      if (d3 > '1899-12-30' and d3 >= :x1 and d3 <= :x2) then n = n + q3;
      if (d4 > '1899-12-30' and d4 >= :x1 and d4 <= :x2) then n = n + q4;
      if (d5 > '1899-12-30' and d5 >= :x1 and d5 <= :x2) then n = n + q5;
      if (d6 > '1899-12-30' and d6 >= :x1 and d6 <= :x2) then n = n + q6;
      if (d7 > '1899-12-30' and d7 >= :x1 and d7 <= :x2) then n = n + q7;
      if (d8 > '1899-12-30' and d8 >= :x1 and d8 <= :x2) then n = n + q8;
      if (d9 > '1899-12-30' and d9 >= :x1 and d9 <= :x2) then n = n + q9;
      if (d10 > '1899-12-30' and d10 >= :x1 and d10 <= :x2) then n = n + q10;
      if (d11 > '1899-12-30' and d11 >= :x1 and d11 <= :x2) then n = n + q11;
      if (d12 > '1899-12-30' and d12 >= :x1 and d12 <= :x2) then n = n + q12;
      if (d13 > '1899-12-30' and d13 >= :x1 and d13 <= :x2) then n = n + q13;
      if (d14 > '1899-12-30' and d14 >= :x1 and d14 <= :x2) then n = n + q14;
      if (d15 > '1899-12-30' and d15 >= :x1 and d15 <= :x2) then n = n + q15;
      if (d16 > '1899-12-30' and d16 >= :x1 and d16 <= :x2) then n = n + q16;
      if (d17 > '1899-12-30' and d17 >= :x1 and d17 <= :x2) then n = n + q17;
      if (d18 > '1899-12-30' and d18 >= :x1 and d18 <= :x2) then n = n + q18;
      if (d19 > '1899-12-30' and d19 >= :x1 and d19 <= :x2) then n = n + q19;
      if (d20 > '1899-12-30' and d20 >= :x1 and d20 <= :x2) then n = n + q20;
      qty = qty + n;
    end
    if (has = 1 and qty <> 0) then suspend;
    exit;
  end
  if (x3 = 'T1') then
  begin
    for select j_no, j2_job, acol, rwo, pline,
               max(ttd1), max(ttd2), max(ttd3), max(ttd4), max(ttd5), max(ttd6), max(ttd7), max(ttd8), max(ttd9), max(ttd10), max(ttd11), max(ttd12), max(ttd13), max(ttd14), max(ttd15), max(ttd16), max(ttd17), max(ttd18), max(ttd19), max(ttd20),
               sum(coalesce(ttq1, 0)), sum(coalesce(ttq2, 0)), sum(coalesce(ttq3, 0)), sum(coalesce(ttq4, 0)), sum(coalesce(ttq5, 0)), sum(coalesce(ttq6, 0)), sum(coalesce(ttq7, 0)), sum(coalesce(ttq8, 0)), sum(coalesce(ttq9, 0)), sum(coalesce(ttq10, 0)), sum(coalesce(ttq11, 0)), sum(coalesce(ttq12, 0)), sum(coalesce(ttq13, 0)), sum(coalesce(ttq14, 0)), sum(coalesce(ttq15, 0)), sum(coalesce(ttq16, 0)), sum(coalesce(ttq17, 0)), sum(coalesce(ttq18, 0)), sum(coalesce(ttq19, 0)), sum(coalesce(ttq20, 0))
          from tbl_lwo
          group by j_no, j2_job, acol, rwo, pline, seq
          order by j_no, j2_job, acol, rwo, pline
          into :kj, :kw, :kc, :kr, :kl, :d1, :d2, :d3, :d4, :d5, :d6, :d7, :d8, :d9, :d10, :d11, :d12, :d13, :d14, :d15, :d16, :d17, :d18, :d19, :d20, :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20
    do
    begin
      if (has = 1 and (kj is distinct from j_no or kw is distinct from j2_job or kc is distinct from acol
                       or kr is distinct from rwo or kl is distinct from pline)) then
      begin
        if (qty <> 0) then suspend;
        has = 0;
      end
      if (has = 0) then
      begin
        j_no = kj; j2_job = kw; acol = kc; rwo = kr; pline = kl; qty = 0; has = 1;
      end
      n = 0;
      if (d1 > '1899-12-30' and d1 >= :x1 and d1 <= :x2) then n = n + q1;
      if (d2 > '1899-12-30' and d2 >= :x1 and d2 <= :x2) then n = n + q2;
      if (d3 > '1899-12-30' and d3 >= :x1 and d3 <= :x2) then n = n + q3;
      if (d4 > '1899-12-30' and d4 >= :x1 and d4 <= :x2) then n = n + q4;
      if (d5 > '1899-12-30' and d5 >= :x1 and d5 <= :x2) then n = n + q5;
      if (d6 > '1899-12-30' and d6 >= :x1 and d6 <= :x2) then n = n + q6;
      if (d7 > '1899-12-30' and d7 >= :x1 and d7 <= :x2) then n = n + q7;
      if (d8 > '1899-12-30' and d8 >= :x1 and d8 <= :x2) then n = n + q8;
      if (d9 > '1899-12-30' and d9 >= :x1 and d9 <= :x2) then n = n + q9;
      if (d10 > '1899-12-30' and d10 >= :x1 and d10 <= :x2) then n = n + q10;
      if (d11 > '1899-12-30' and d11 >= :x1 and d11 <= :x2) then n = n + q11;
      if (d12 > '1899-12-30' and d12 >= :x1 and d12 <= :x2) then n = n + q12;
      if (d13 > '1899-12-30' and d13 >= :x1 and d13 <= :x2) then n = n + q13;
      if (d14 > '1899-12-30' and d14 >= :x1 and d14 <= :x2) then n = n + q14;
      if (d15 > '1899-12-30' and d15 >= :x1 and d15 <= :x2) then n = n + q15;
      if (d16 > '1899-12-30' and d16 >= :x1 and d16 <= :x2) then n = n + q16;
      if (d17 > '1899-12-30' and d17 >= :x1 and d17 <= :x2) then n = n + q17;
      if (d18 > '1899-12-30' and d18 >= :x1 and d18 <= :x2) then n = n + q18;
      if (d19 > '1899-12-30' and d19 >= :x1 and d19 <= :x2) then n = n + q19;
      if (d20 > '1899-12-30' and d20 >= :x1 and d20 <= :x2) then n = n + q20;
      qty = qty + n;
    end
    if (has = 1 and qty <> 0) then suspend;
    exit;
  end
  if (x3 = 'T2') then
  begin
    for select j_no, j2_job, acol, rwo, pline,
               max(pdt1), max(pdt2), max(pdt3), max(pdt4), max(pdt5), max(pdt6), max(pdt7), max(pdt8), max(pdt9), max(pdt10), max(pdt11), max(pdt12), max(pdt13), max(pdt14), max(pdt15), max(pdt16), max(pdt17), max(pdt18), max(pdt19), max(pdt20),
               sum(coalesce(pq1, 0)), sum(coalesce(pq2, 0)), sum(coalesce(pq3, 0)), sum(coalesce(pq4, 0)), sum(coalesce(pq5, 0)), sum(coalesce(pq6, 0)), sum(coalesce(pq7, 0)), sum(coalesce(pq8, 0)), sum(coalesce(pq9, 0)), sum(coalesce(pq10, 0)), sum(coalesce(pq11, 0)), sum(coalesce(pq12, 0)), sum(coalesce(pq13, 0)), sum(coalesce(pq14, 0)), sum(coalesce(pq15, 0)), sum(coalesce(pq16, 0)), sum(coalesce(pq17, 0)), sum(coalesce(pq18, 0)), sum(coalesce(pq19, 0)), sum(coalesce(pq20, 0))
          from tbl_lwo
          group by j_no, j2_job, acol, rwo, pline, seq
          order by j_no, j2_job, acol, rwo, pline
          into :kj, :kw, :kc, :kr, :kl, :d1, :d2, :d3, :d4, :d5, :d6, :d7, :d8, :d9, :d10, :d11, :d12, :d13, :d14, :d15, :d16, :d17, :d18, :d19, :d20, :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20
    do
    begin
      if (has = 1 and (kj is distinct from j_no or kw is distinct from j2_job or kc is distinct from acol
                       or kr is distinct from rwo or kl is distinct from pline)) then
      begin
        if (qty <> 0) then suspend;
        has = 0;
      end
      if (has = 0) then
      begin
        j_no = kj; j2_job = kw; acol = kc; rwo = kr; pline = kl; qty = 0; has = 1;
      end
      n = 0;
      if (d1 > '1899-12-30' and d1 >= :x1 and d1 <= :x2) then n = n + q1;
      if (d2 > '1899-12-30' and d2 >= :x1 and d2 <= :x2) then n = n + q2;
      if (d3 > '1899-12-30' and d3 >= :x1 and d3 <= :x2) then n = n + q3;
      if (d4 > '1899-12-30' and d4 >= :x1 and d4 <= :x2) then n = n + q4;
      if (d5 > '1899-12-30' and d5 >= :x1 and d5 <= :x2) then n = n + q5;
      if (d6 > '1899-12-30' and d6 >= :x1 and d6 <= :x2) then n = n + q6;
      if (d7 > '1899-12-30' and d7 >= :x1 and d7 <= :x2) then n = n + q7;
      if (d8 > '1899-12-30' and d8 >= :x1 and d8 <= :x2) then n = n + q8;
      if (d9 > '1899-12-30' and d9 >= :x1 and d9 <= :x2) then n = n + q9;
      if (d10 > '1899-12-30' and d10 >= :x1 and d10 <= :x2) then n = n + q10;
      if (d11 > '1899-12-30' and d11 >= :x1 and d11 <= :x2) then n = n + q11;
      if (d12 > '1899-12-30' and d12 >= :x1 and d12 <= :x2) then n = n + q12;
      if (d13 > '1899-12-30' and d13 >= :x1 and d13 <= :x2) then n = n + q13;
      if (d14 > '1899-12-30' and d14 >= :x1 and d14 <= :x2) then n = n + q14;
      if (d15 > '1899-12-30' and d15 >= :x1 and d15 <= :x2) then n = n + q15;
      if (d16 > '1899-12-30' and d16 >= :x1 and d16 <= :x2) then n = n + q16;
      if (d17 > '1899-12-30' and d17 >= :x1 and d17 <= :x2) then n = n + q17;
      if (d18 > '1899-12-30' and d18 >= :x1 and d18 <= :x2) then n = n + q18;
      if (d19 > '1899-12-30' and d19 >= :x1 and d19 <= :x2) then n = n + q19;
      if (d20 > '1899-12-30' and d20 >= :x1 and d20 <= :x2) then n = n + q20;
      qty = qty + n;
    end
    if (has = 1 and qty <> 0) then suspend;
    exit;
  end
  if (x3 = 'SEWN(915)' or x3 = 'SEWN(850)') then
    for select j_no, j2_job, acol, rwo, pline,
               sum(cast(iif(:x3 = 'SEWN(915)', iif(diff >= 1, diff, 0), iif(diff_sp >= 1, diff_sp, 0)) as integer))
          from line_shjs
          where flag = '0' and dt1 >= :x1 and dt1 <= :x2
            and ((:x3 = 'SEWN(915)' and diff >= 1) or (:x3 = 'SEWN(850)' and diff_sp >= 1))
          group by j_no, j2_job, acol, rwo, pline
          into :j_no, :j2_job, :acol, :rwo, :pline, :qty
    do
      suspend;
end^

-- Sewn rows for the open QNs whose ledger lines have none yet.
create or alter procedure sp_tbllwo_updsew
as
declare variable l varchar(10);
declare variable s integer;
begin
  for select q.pline, q.seq from tblshedule q
        where coalesce(q.yzh, 0) = 0
          and exists (select 1 from tbl_lwo a where a.pline = q.pline and a.seq = q.seq
                        and not exists (select 1 from tbl_lwo_sew w
                                          where w.pline = a.pline and w.seq = a.seq and w.did = a.did))
        into :l, :s
  do
    execute procedure sp_lwo_gensew(:l, :s);
end^

-- The ledger's sewn totals from the sewn rows of the open QNs (changed rows only).
create or alter procedure sp_updlwo_sew
as
declare variable l varchar(10);
declare variable s integer;
begin
  for select q.pline, q.seq from tblshedule q
        where coalesce(q.yzh, 0) = 0
          and exists (select 1 from tbl_lwo_sew w where w.pline = q.pline and w.seq = q.seq)
        into :l, :s
  do
    execute procedure sp_lwo_gensew(:l, :s);
end^

-- The ledger lines of the QNs that start on or after d.
create or alter procedure sp_tbllwo_period (x1 date)
as
declare variable l varchar(10);
declare variable s integer;
begin
  if (f_dateset(x1) = 0) then exit;
  for select pline, seq from tblshedule where cfksrq >= :x1 into :l, :s do
    execute procedure sp_tbllwo(:l, :s);
end^

-- T2, T3 and ex-factory by customer of the QNs of plant x2 and project prefix
-- x3 that start in x4..x5 (an empty bound is open); aT3 figures of the QNs
-- with an advanced T3 date; T3 by project, WO and style. With x6 = 1 also
-- the figures by WO for the CL export.
create or alter procedure sp_t2t3_run (x1 timestamp, x2 varchar(10), x3 varchar(22), x4 date, x5 date, x6 smallint)
as
begin
  delete from tbl_t3at3_qtyamount_1 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_t3at3_qtyamount where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  x3 = trim(coalesce(x3, ''));
  insert into tbl_t3at3_qtyamount_1 (tm, cust, at3, t3, exfty, qty1, qty)
    select :x1, substring(q.j_no from 1 for 4),
           sum(coalesce(a.tpqty, 0)), sum(coalesce(a.tfqty, 0)), sum(coalesce(a.teqty, 0)),
           sum(iif(f_dateset(q.at3) = 1, coalesce(a.tfqty, 0), 0)),
           sum(iif(f_dateset(q.at3) = 1, coalesce(a.tpqty, 0), 0))
      from tblshedule q join tbl_lwo a on a.pline = q.pline and a.seq = q.seq
      where f_inplant(q.tplant, :x2) = 1 and q.j_no starting with :x3
        and (f_dateset(:x4) = 0 or q.cfksrq >= :x4) and (f_dateset(:x5) = 0 or q.cfksrq <= :x5)
      group by 2;
  insert into tbl_t3at3_qtyamount (tm, ftype, cust, j_no, j2_job, cstyle, qty)
    select :x1, 'T3', substring(q.j_no from 1 for 4), q.j_no, q.j2_job, q.cstyle, sum(coalesce(a.tfqty, 0))
      from tblshedule q join tbl_lwo a on a.pline = q.pline and a.seq = q.seq
      where f_inplant(q.tplant, :x2) = 1 and q.j_no starting with :x3
        and (f_dateset(:x4) = 0 or q.cfksrq >= :x4) and (f_dateset(:x5) = 0 or q.cfksrq <= :x5)
      group by 3, 4, 5, 6;
  if (x6 = 1) then
  begin
    delete from tbl_t2t3exfty_qtyamount where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
    insert into tbl_t2t3exfty_qtyamount (tm, dt1, dt2, j_no, j2_job, cstyle, artno, t2, t3, exfty)
      select :x1, :x4, :x5, q.j_no, q.j2_job, q.cstyle, q.artno,
             sum(coalesce(a.tpqty, 0)), sum(coalesce(a.tfqty, 0)), sum(coalesce(a.teqty, 0))
        from tblshedule q join tbl_lwo a on a.pline = q.pline and a.seq = q.seq
        where f_inplant(q.tplant, :x2) = 1 and q.j_no starting with :x3
          and (f_dateset(:x4) = 0 or q.cfksrq >= :x4) and (f_dateset(:x5) = 0 or q.cfksrq <= :x5)
        group by 4, 5, 6, 7;
  end
end^

create or alter procedure sp_t2t3 (x1 timestamp, x2 varchar(10), x3 varchar(22), x4 date, x5 date)
as
begin
  execute procedure sp_t2t3_run(:x1, :x2, :x3, :x4, :x5, 0);
end^

create or alter procedure sp_t2t3_CL (x1 timestamp, x2 varchar(10), x3 varchar(22), x4 date, x5 date)
as
begin
  execute procedure sp_t2t3_run(:x1, :x2, :x3, :x4, :x5, 1);
end^

-- WIP between the stages of the open WIP QNs of plant x2, by line, project,
-- WO and colour: picked - sewn, sewn - T2, T2 - T3, T3 - ex-factory, none below 0.
create or alter procedure sp_wipcutsewnqty (x1 timestamp, x2 varchar(10))
as
begin
  delete from wip_cutsewqty where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  insert into wip_cutsewqty (tm, fty, line, projectno, wo, acol, wip_cut, wip_sewn, wip_t2, wip_t3)
    select :x1, max(q.tplant), a.pline, a.j_no, a.j2_job, a.acol,
           maxvalue(0, sum(coalesce(a.tqty, 0)) - sum(coalesce(a.tsqty, 0))),
           maxvalue(0, sum(coalesce(a.tsqty, 0)) - sum(coalesce(a.tpqty, 0))),
           maxvalue(0, sum(coalesce(a.tpqty, 0)) - sum(coalesce(a.tfqty, 0))),
           maxvalue(0, sum(coalesce(a.tfqty, 0)) - sum(coalesce(a.teqty, 0)))
      from tblshedule q join tbl_lwo a on a.pline = q.pline and a.seq = q.seq
      where coalesce(q.yzh, 0) = 0 and q.flag3 like '%s%' and f_inplant(q.tplant, :x2) = 1
      group by a.pline, a.j_no, a.j2_job, a.acol;
end^

-- T2 and ex-factory per factory (CN, CL, SL, RX, GG) and month of the year of
-- x2: t2qty and exqty are the rounds of the month, bal their difference;
-- e<k> the ex-factory in month k of the QNs whose last T2 round falls in the
-- row's month, b<k> = t2qty less the e up to k.
create or alter procedure sp_t2exfty_new (x1 timestamp, x2 date, x3 date)
as
declare variable y integer;
declare variable f varchar(10);
declare variable m integer;
declare variable t2 integer;
declare variable ex integer;
declare variable acc integer;
declare variable e1 integer;
declare variable e2 integer;
declare variable e3 integer;
declare variable e4 integer;
declare variable e5 integer;
declare variable e6 integer;
declare variable e7 integer;
declare variable e8 integer;
declare variable e9 integer;
declare variable e10 integer;
declare variable e11 integer;
declare variable e12 integer;
declare variable b1 integer;
declare variable b2 integer;
declare variable b3 integer;
declare variable b4 integer;
declare variable b5 integer;
declare variable b6 integer;
declare variable b7 integer;
declare variable b8 integer;
declare variable b9 integer;
declare variable b10 integer;
declare variable b11 integer;
declare variable b12 integer;
begin
  delete from tbl_t2bd;
  delete from tmp_t2bd_qn;
  delete from tmp_t2bd_rnd;
  if (f_dateset(x2) = 0) then exit;
  y = extract(year from x2);
  insert into tmp_t2bd_rnd (pline, seq, tplant, point, dt, qty)
    select v.pline, v.seq, q.tplant, v.point, v.dt, v.qty
      from v_transit_day v join tblshedule q on q.pline = v.pline and q.seq = v.seq
      where v.point in ('T2', 'EX-FTY');
  insert into tmp_t2bd_qn (pline, seq, tplant, lastt2)
    select pline, seq, max(tplant), max(dt) from tmp_t2bd_rnd where point = 'T2' group by pline, seq;
  for select c from (select 1 as k, 'CN' as c from rdb$database union all select 2, 'CL' from rdb$database
                     union all select 3, 'SL' from rdb$database union all select 4, 'RX' from rdb$database
                     union all select 5, 'GG' from rdb$database) order by k
      into :f
  do
  begin
    m = 1;
    while (m <= 12) do
    begin
      select coalesce(sum(iif(v.point = 'T2', v.qty, 0)), 0), coalesce(sum(iif(v.point = 'EX-FTY', v.qty, 0)), 0)
        from tmp_t2bd_rnd v
        where f_inplant(v.tplant, :f) = 1
          and extract(year from v.dt) = :y and extract(month from v.dt) = :m
        into :t2, :ex;
      select sum(iif(f_month(x.dt) = 1, x.qty, 0)),
           sum(iif(f_month(x.dt) = 2, x.qty, 0)),
           sum(iif(f_month(x.dt) = 3, x.qty, 0)),
           sum(iif(f_month(x.dt) = 4, x.qty, 0)),
           sum(iif(f_month(x.dt) = 5, x.qty, 0)),
           sum(iif(f_month(x.dt) = 6, x.qty, 0)),
           sum(iif(f_month(x.dt) = 7, x.qty, 0)),
           sum(iif(f_month(x.dt) = 8, x.qty, 0)),
           sum(iif(f_month(x.dt) = 9, x.qty, 0)),
           sum(iif(f_month(x.dt) = 10, x.qty, 0)),
           sum(iif(f_month(x.dt) = 11, x.qty, 0)),
           sum(iif(f_month(x.dt) = 12, x.qty, 0))
        from tmp_t2bd_rnd x join tmp_t2bd_qn t on t.pline = x.pline and t.seq = x.seq
        where x.point = 'EX-FTY' and f_inplant(t.tplant, :f) = 1 and extract(year from x.dt) = :y
          and extract(year from t.lastt2) = :y and extract(month from t.lastt2) = :m
        into :e1, :e2, :e3, :e4, :e5, :e6, :e7, :e8, :e9, :e10, :e11, :e12;
      acc = 0;
      e1 = coalesce(e1, 0);
      e2 = coalesce(e2, 0);
      e3 = coalesce(e3, 0);
      e4 = coalesce(e4, 0);
      e5 = coalesce(e5, 0);
      e6 = coalesce(e6, 0);
      e7 = coalesce(e7, 0);
      e8 = coalesce(e8, 0);
      e9 = coalesce(e9, 0);
      e10 = coalesce(e10, 0);
      e11 = coalesce(e11, 0);
      e12 = coalesce(e12, 0);
      acc = acc + coalesce(e1, 0); b1 = t2 - acc;
      acc = acc + coalesce(e2, 0); b2 = t2 - acc;
      acc = acc + coalesce(e3, 0); b3 = t2 - acc;
      acc = acc + coalesce(e4, 0); b4 = t2 - acc;
      acc = acc + coalesce(e5, 0); b5 = t2 - acc;
      acc = acc + coalesce(e6, 0); b6 = t2 - acc;
      acc = acc + coalesce(e7, 0); b7 = t2 - acc;
      acc = acc + coalesce(e8, 0); b8 = t2 - acc;
      acc = acc + coalesce(e9, 0); b9 = t2 - acc;
      acc = acc + coalesce(e10, 0); b10 = t2 - acc;
      acc = acc + coalesce(e11, 0); b11 = t2 - acc;
      acc = acc + coalesce(e12, 0); b12 = t2 - acc;
      insert into tbl_t2bd (fty, yr, mn, t2qty, exqty, bal, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12)
        values (:f, :y, :m, :t2, :ex, :t2 - :ex, :e1, :e2, :e3, :e4, :e5, :e6, :e7, :e8, :e9, :e10, :e11, :e12, :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11, :b12);
      m = m + 1;
    end
  end
end^

-- Short shipments of the QNs whose RWO ex-factory date lies in x1..x2, by
-- customer, project, style, WO and colour; values at the ERP price of the
-- order line (0 without one).
create or alter procedure sp_wip_shortqty (x1 date, x2 date)
returns (cust varchar(10), proj varchar(22), cstyle varchar(35), wo varchar(10), color varchar(4),
         qnqty integer, pickqty integer, t1qty integer, sewnqty integer, t2qty integer, t3qty integer,
         sample_t1 integer, sample_sewn integer, sample_aql integer, sample_t2 integer, sample_t3 integer,
         shpqty integer, short1 integer, short2 integer, curr varchar(5), short1pric double precision,
         short2pric double precision, finished varchar(1))
as
declare variable ordl integer;
declare variable open_qns integer;
declare variable pric double precision;
begin
  if (f_dateset(x1) = 0 or f_dateset(x2) = 0) then exit;
  for select substring(q.j_no from 1 for 4), q.j_no, q.cstyle, q.j2_job, q.acol,
             sum(coalesce(a.pqty, 0)), sum(coalesce(a.tqty, 0)), sum(coalesce(a.ttqty, 0)), sum(coalesce(a.tsqty, 0)),
             sum(coalesce(a.tpqty, 0)), sum(coalesce(a.tfqty, 0)),
             sum(coalesce(c.t1_sp, 0)), sum(coalesce(c.s_sp, 0)), sum(coalesce(c.aq_sp, 0)), sum(coalesce(c.t2_sp, 0)),
             sum(coalesce(c.t3_sp, 0)), sum(coalesce(a.teqty, 0)), min(q.ordline),
             count(distinct iif(coalesce(q.yzh, 0) = 1, null, q.pline || '/' || q.seq))
        from tblshedule q join tbl_lwo a on a.pline = q.pline and a.seq = q.seq
        left join tbl_lwo_sample c on c.pline = a.pline and c.seq = a.seq and c.did = a.did
        where cast(q.yqlcrq as date) >= :x1 and cast(q.yqlcrq as date) <= :x2
        group by 1, 2, 3, 4, 5
        into :cust, :proj, :cstyle, :wo, :color, :qnqty, :pickqty, :t1qty, :sewnqty, :t2qty, :t3qty,
             :sample_t1, :sample_sewn, :sample_aql, :sample_t2, :sample_t3, :shpqty, :ordl, :open_qns
  do
  begin
    short1 = maxvalue(0, qnqty - shpqty);
    short2 = maxvalue(0, pickqty - shpqty);
    pric = null;
    curr = null;
    select first 1 uprc, curn40 from tbl_erppric where j_no = :proj and ordline = :ordl into :pric, :curr;
    short1pric = short1 * coalesce(pric, 0);
    short2pric = short2 * coalesce(pric, 0);
    finished = iif(open_qns = 0, 'Y', 'N');
    suspend;
  end
end^

-- The target output of the live ledger days of factory x1, workshop x2 and
-- line x3 (empty: all) from x4 to x5 (an empty bound is open): sections
-- worked, else the adjusted plan, times the pieces per section at the
-- planned efficiency. Days without pieces per section or efficiency keep theirs.
create or alter procedure sp_upd_prj1 (x1 varchar(10), x2 varchar(10), x3 varchar(10), x4 date, x5 date)
as
begin
  x2 = trim(coalesce(x2, ''));
  x3 = trim(coalesce(x3, ''));
  update line_shjs a
    set prj1 = iif(coalesce(a.csect, 0) > 0, a.csect, coalesce(a.eot, 0)) * a.xjs * a.eff1 / 100
    where a.flag = '0' and a.xjs > 0 and a.eff1 > 0
      and f_inplant(a.tplant, :x1) = 1 and (:x2 = '' or a.tshop = :x2) and (:x3 = '' or a.pline = :x3)
      and (f_dateset(:x4) = 0 or a.dt1 >= :x4) and (f_dateset(:x5) = 0 or a.dt1 <= :x5)
      and a.prj1 is distinct from iif(coalesce(a.csect, 0) > 0, a.csect, coalesce(a.eot, 0)) * a.xjs * a.eff1 / 100;
end^

-- The TP (T2) rounds from x3 to x4 (an empty bound is open) of the QNs of
-- factory x2 under the run stamp x1, with their SAH: quantity x SAH per piece.
create or alter procedure sp_sc_lwotp (x1 timestamp, x2 varchar(10), x3 date, x4 date)
as
begin
  delete from tbl_lwo_sc_tmp where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_lwo_sc_tmp (tm, pline, seq, dt, j_no, j2_job, flag6, cstyle, acol, rwo, fccs, scqty, tpqty, tmu, tsah)
    select :x1, q.pline, q.seq, v.dt, q.j_no, q.j2_job, q.flag6, q.cstyle, q.acol, q.rwo, q.fccs, q.scqty, v.qty,
           q.tmu, v.qty * coalesce(q.tmu, 0)
      from v_transit_day v join tblshedule q on q.pline = v.pline and q.seq = v.seq
      where v.point = 'T2' and f_inplant(q.tplant, :x2) = 1
        and (f_dateset(:x3) = 0 or v.dt >= :x3) and (f_dateset(:x4) = 0 or v.dt <= :x4);
end^

-- The ex-factory rounds of the QNs dated in [d1, d2]: one row per QN and
-- round number n with the round's QN-wide date (the latest over the size
-- lines) and its pieces. Only the QNs with a size line whose rounds reach
-- into the period are read (rounds are dated in their order).
create or alter procedure sp_lwo_exfty_rounds (d1 date, d2 date)
returns (pline varchar(10), seq integer, n smallint, dt date, qty integer)
as
begin
  if (d1 is null or d2 is null) then exit;
  for select distinct pline, seq from tbl_lwo
      where ted1 <= :d2
        and maxvalue(ted1, coalesce(ted2, ted1), coalesce(ted3, ted1), coalesce(ted4, ted1), coalesce(ted5, ted1),
                     coalesce(ted6, ted1), coalesce(ted7, ted1), coalesce(ted8, ted1), coalesce(ted9, ted1),
                     coalesce(ted10, ted1), coalesce(ted11, ted1), coalesce(ted12, ted1), coalesce(ted13, ted1),
                     coalesce(ted14, ted1), coalesce(ted15, ted1)) >= :d1
      into :pline, :seq
  do
    for select k.n,
               max(decode(k.n, 1, l.ted1, 2, l.ted2, 3, l.ted3, 4, l.ted4, 5, l.ted5, 6, l.ted6, 7, l.ted7,
                          8, l.ted8, 9, l.ted9, 10, l.ted10, 11, l.ted11, 12, l.ted12, 13, l.ted13, 14, l.ted14,
                          l.ted15)),
               sum(coalesce(decode(k.n, 1, l.eq1, 2, l.eq2, 3, l.eq3, 4, l.eq4, 5, l.eq5, 6, l.eq6, 7, l.eq7,
                                   8, l.eq8, 9, l.eq9, 10, l.eq10, 11, l.eq11, 12, l.eq12, 13, l.eq13, 14, l.eq14,
                                   l.eq15), 0))
          from tbl_lwo l
          cross join (select 1 as n from rdb$database union all select 2 from rdb$database
                      union all select 3 from rdb$database union all select 4 from rdb$database
                      union all select 5 from rdb$database union all select 6 from rdb$database
                      union all select 7 from rdb$database union all select 8 from rdb$database
                      union all select 9 from rdb$database union all select 10 from rdb$database
                      union all select 11 from rdb$database union all select 12 from rdb$database
                      union all select 13 from rdb$database union all select 14 from rdb$database
                      union all select 15 from rdb$database) k
          where l.pline = :pline and l.seq = :seq
          group by k.n
          into :n, :dt, :qty
    do
      if (dt between d1 and d2) then
        suspend;
end^

set term ; ^
