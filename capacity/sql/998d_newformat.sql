-- Planning SAH against actual SAH of a plant ("ALL": every plant) and year:
-- the report rows of a run and its month summary.

-- Report rows of a run: row group seq, order seq1, row seq2 (999: the
-- group's total), per month the value (01), normal aT3 (02) and abnormal
-- aT3 (03), and the row total.
create table tbl_cap_newformat (
  tm     timestamp not null,
  seq    integer not null,
  seq1   integer,
  seq2   integer not null,
  sdesc  varchar(50),
  sdesc1 varchar(50),
  m101 double precision, m102 double precision, m103 double precision,
  m201 double precision, m202 double precision, m203 double precision,
  m301 double precision, m302 double precision, m303 double precision,
  m401 double precision, m402 double precision, m403 double precision,
  m501 double precision, m502 double precision, m503 double precision,
  m601 double precision, m602 double precision, m603 double precision,
  m701 double precision, m702 double precision, m703 double precision,
  m801 double precision, m802 double precision, m803 double precision,
  m901 double precision, m902 double precision, m903 double precision,
  m1001 double precision, m1002 double precision, m1003 double precision,
  m1101 double precision, m1102 double precision, m1103 double precision,
  m1201 double precision, m1202 double precision, m1203 double precision,
  ttl    double precision,
  constraint pk_tbl_cap_newformat primary key (tm, seq, seq2)
);

-- Month summary of a run: planning (seq 1), actual (2) and their comparison
-- with the option's capacity (3).
create table tbl_cap_newformat_sum1 (
  tm     timestamp not null,
  seq    integer not null,
  seq1   integer not null,
  sdesc  varchar(50),
  sdesc1 varchar(50),
  m1 double precision, m2 double precision, m3 double precision, m4 double precision, m5 double precision, m6 double precision, m7 double precision, m8 double precision, m9 double precision, m10 double precision, m11 double precision, m12 double precision,
  constraint pk_tbl_cap_newformat_sum1 primary key (tm, seq, seq1)
);

-- Per run: 1 projection by customer and product group (pg B: B and U, K,
-- O other; a pieces, b SAH, c 1 where a row has SAH above 0, d 1 where a row
-- has pieces above 0), 2 projection lines by customer (pg B: B and U lines,
-- K) averaged over the month's weeks (a), 3 earned SAH by customer, product
-- and month (m, v), 4 CWO with aT3 ahead by customer (a SAH up to 28 days
-- ahead, b beyond, c lines, d lines beyond 28 days); a1..d12 by month.
create global temporary table tmp_cap_nf (
  kind smallint,
  cust varchar(10),
  pg   varchar(10),
  m    smallint,
  v    double precision,
  a1 double precision, a2 double precision, a3 double precision, a4 double precision, a5 double precision, a6 double precision, a7 double precision, a8 double precision, a9 double precision, a10 double precision, a11 double precision, a12 double precision,
  b1 double precision, b2 double precision, b3 double precision, b4 double precision, b5 double precision, b6 double precision, b7 double precision, b8 double precision, b9 double precision, b10 double precision, b11 double precision, b12 double precision,
  c1 double precision, c2 double precision, c3 double precision, c4 double precision, c5 double precision, c6 double precision, c7 double precision, c8 double precision, c9 double precision, c10 double precision, c11 double precision, c12 double precision,
  d1 double precision, d2 double precision, d3 double precision, d4 double precision, d5 double precision, d6 double precision, d7 double precision, d8 double precision, d9 double precision, d10 double precision, d11 double precision, d12 double precision
) on commit delete rows;
create index ix_tmp_cap_nf on tmp_cap_nf (kind, cust, pg);

SET TERM ^ ;

-- The earned SAH of a plant and year by customer, product and month into
-- tmp_cap_nf (kind 3). The plain condition on the plant is passed into the
-- view's grouping, which then reads the plant's rows only.
create or alter procedure sp_cap_nf_ledger (x_plant varchar(10), x_yr integer)
as
begin
  insert into tmp_cap_nf (kind, cust, pg, m, v)
    select 3, cust, flag6, extract(month from dt1), sum(sah) from view_cust_flag6_sah
      where tplant = :x_plant and extract(year from dt1) = :x_yr
      group by cust, flag6, extract(month from dt1);
end^

-- Rows of lines without a plant (counted under "ALL" only).
create or alter procedure sp_cap_nf_ledger_noplant (x_yr integer)
as
begin
  insert into tmp_cap_nf (kind, cust, pg, m, v)
    select 3, cust, flag6, extract(month from dt1), sum(sah) from view_cust_flag6_sah
      where tplant is null and extract(year from dt1) = :x_yr
      group by cust, flag6, extract(month from dt1);
end^

-- The run (x1) of a plant (x2; "ALL": every plant), year (x3) and balancing
-- option (x4). Groups: 1 planning SAH and 2 actual SAH by customer (actual
-- with the aT3 SAH of the month: normal up to 28 days ahead, abnormal
-- beyond), 3 lines, 4 ratios, 5 quantities and SAH by product, 6 (B/U) and
-- 7 (K) per customer, 8 actual SAH by product and capacity, 9 counts and
-- coverage; the month summary. Each source is read once into tmp_cap_nf;
-- the rows are written a group at a time. A row's total (ttl) is the sum of
-- its month values unless said otherwise.
create or alter procedure sp_cap_gen_newformat_new (x1 timestamp, x2 varchar(10), x3 integer, x4 integer)
as
declare variable f varchar(10);
begin
  delete from tbl_cap_newformat where tm = :x1;
  delete from tbl_cap_newformat_sum1 where tm = :x1;
  if (x2 is null or x3 is null) then
    exit;
  delete from tmp_cap_nf;

  -- The sources: projection, its lines, the ledger, the CWO with aT3 ahead.
  insert into tmp_cap_nf (kind, cust, pg, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12)
    select 1, p.cust, p.pg, sum(iif(p.m1 = 1, p.q, 0)), sum(iif(p.m1 = 2, p.q, 0)), sum(iif(p.m1 = 3, p.q, 0)), sum(iif(p.m1 = 4, p.q, 0)), sum(iif(p.m1 = 5, p.q, 0)), sum(iif(p.m1 = 6, p.q, 0)), sum(iif(p.m1 = 7, p.q, 0)), sum(iif(p.m1 = 8, p.q, 0)), sum(iif(p.m1 = 9, p.q, 0)), sum(iif(p.m1 = 10, p.q, 0)), sum(iif(p.m1 = 11, p.q, 0)), sum(iif(p.m1 = 12, p.q, 0)),
        sum(iif(p.m1 = 1, p.h, 0)), sum(iif(p.m1 = 2, p.h, 0)), sum(iif(p.m1 = 3, p.h, 0)), sum(iif(p.m1 = 4, p.h, 0)), sum(iif(p.m1 = 5, p.h, 0)), sum(iif(p.m1 = 6, p.h, 0)), sum(iif(p.m1 = 7, p.h, 0)), sum(iif(p.m1 = 8, p.h, 0)), sum(iif(p.m1 = 9, p.h, 0)), sum(iif(p.m1 = 10, p.h, 0)), sum(iif(p.m1 = 11, p.h, 0)), sum(iif(p.m1 = 12, p.h, 0)),
        max(iif(p.m1 = 1 and p.h > 0, 1, 0)), max(iif(p.m1 = 2 and p.h > 0, 1, 0)), max(iif(p.m1 = 3 and p.h > 0, 1, 0)), max(iif(p.m1 = 4 and p.h > 0, 1, 0)), max(iif(p.m1 = 5 and p.h > 0, 1, 0)), max(iif(p.m1 = 6 and p.h > 0, 1, 0)), max(iif(p.m1 = 7 and p.h > 0, 1, 0)), max(iif(p.m1 = 8 and p.h > 0, 1, 0)), max(iif(p.m1 = 9 and p.h > 0, 1, 0)), max(iif(p.m1 = 10 and p.h > 0, 1, 0)), max(iif(p.m1 = 11 and p.h > 0, 1, 0)), max(iif(p.m1 = 12 and p.h > 0, 1, 0)),
        max(iif(p.m1 = 1 and p.q > 0, 1, 0)), max(iif(p.m1 = 2 and p.q > 0, 1, 0)), max(iif(p.m1 = 3 and p.q > 0, 1, 0)), max(iif(p.m1 = 4 and p.q > 0, 1, 0)), max(iif(p.m1 = 5 and p.q > 0, 1, 0)), max(iif(p.m1 = 6 and p.q > 0, 1, 0)), max(iif(p.m1 = 7 and p.q > 0, 1, 0)), max(iif(p.m1 = 8 and p.q > 0, 1, 0)), max(iif(p.m1 = 9 and p.q > 0, 1, 0)), max(iif(p.m1 = 10 and p.q > 0, 1, 0)), max(iif(p.m1 = 11 and p.q > 0, 1, 0)), max(iif(p.m1 = 12 and p.q > 0, 1, 0))
      from (select cust, m1,
                   iif(flag6 starting with 'K', 'K', iif(flag6 starting with 'B' or flag6 starting with 'U', 'B', 'O')) as pg,
                   coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0) as q,
                   iif(sah0 is null or sahp is null, 0, (coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0)
                       + coalesce(w5, 0) + coalesce(w6, 0)) * sah0 * (100 + sahp) / 100) as h
              from tbl_cap_oa_proj where (:x2 = 'ALL' or tplant = :x2) and yr = :x3 and sel = 1) p
      group by p.cust, p.pg;
  insert into tmp_cap_nf (kind, cust, pg, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12)
    select 2, x.cust, '', coalesce(avg(iif(x.m1 = 1, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 2, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 3, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 4, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 5, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 6, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 7, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 8, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 9, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 10, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 11, x.bu, null)), 0), coalesce(avg(iif(x.m1 = 12, x.bu, null)), 0),
        coalesce(avg(iif(x.m1 = 1, x.k, null)), 0), coalesce(avg(iif(x.m1 = 2, x.k, null)), 0), coalesce(avg(iif(x.m1 = 3, x.k, null)), 0), coalesce(avg(iif(x.m1 = 4, x.k, null)), 0), coalesce(avg(iif(x.m1 = 5, x.k, null)), 0), coalesce(avg(iif(x.m1 = 6, x.k, null)), 0), coalesce(avg(iif(x.m1 = 7, x.k, null)), 0), coalesce(avg(iif(x.m1 = 8, x.k, null)), 0), coalesce(avg(iif(x.m1 = 9, x.k, null)), 0), coalesce(avg(iif(x.m1 = 10, x.k, null)), 0), coalesce(avg(iif(x.m1 = 11, x.k, null)), 0), coalesce(avg(iif(x.m1 = 12, x.k, null)), 0)
      from (select p.cust, p.m1, p.wk, sum(coalesce(p.bline, 0) + coalesce(p.uline, 0)) bu, sum(coalesce(p.kline, 0)) k
              from tbl_cap_oa p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 group by p.cust, p.m1, p.wk) x
      group by x.cust;
  if (x2 = 'ALL') then
  begin
    for select distinct tplant from line_shjs where tplant is not null into :f do
      execute procedure sp_cap_nf_ledger(:f, :x3);
    execute procedure sp_cap_nf_ledger_noplant(:x3);
  end
  else
    execute procedure sp_cap_nf_ledger(:x2, :x3);
  insert into tmp_cap_nf (kind, cust, pg, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12)
    select 4, p.cust, '', sum(iif(p.m = 1 and p.d <= 28, p.s, 0)), sum(iif(p.m = 2 and p.d <= 28, p.s, 0)), sum(iif(p.m = 3 and p.d <= 28, p.s, 0)), sum(iif(p.m = 4 and p.d <= 28, p.s, 0)), sum(iif(p.m = 5 and p.d <= 28, p.s, 0)), sum(iif(p.m = 6 and p.d <= 28, p.s, 0)), sum(iif(p.m = 7 and p.d <= 28, p.s, 0)), sum(iif(p.m = 8 and p.d <= 28, p.s, 0)), sum(iif(p.m = 9 and p.d <= 28, p.s, 0)), sum(iif(p.m = 10 and p.d <= 28, p.s, 0)), sum(iif(p.m = 11 and p.d <= 28, p.s, 0)), sum(iif(p.m = 12 and p.d <= 28, p.s, 0)),
        sum(iif(p.m = 1 and p.d > 28, p.s, 0)), sum(iif(p.m = 2 and p.d > 28, p.s, 0)), sum(iif(p.m = 3 and p.d > 28, p.s, 0)), sum(iif(p.m = 4 and p.d > 28, p.s, 0)), sum(iif(p.m = 5 and p.d > 28, p.s, 0)), sum(iif(p.m = 6 and p.d > 28, p.s, 0)), sum(iif(p.m = 7 and p.d > 28, p.s, 0)), sum(iif(p.m = 8 and p.d > 28, p.s, 0)), sum(iif(p.m = 9 and p.d > 28, p.s, 0)), sum(iif(p.m = 10 and p.d > 28, p.s, 0)), sum(iif(p.m = 11 and p.d > 28, p.s, 0)), sum(iif(p.m = 12 and p.d > 28, p.s, 0)),
        sum(iif(p.m = 1, 1, 0)), sum(iif(p.m = 2, 1, 0)), sum(iif(p.m = 3, 1, 0)), sum(iif(p.m = 4, 1, 0)), sum(iif(p.m = 5, 1, 0)), sum(iif(p.m = 6, 1, 0)), sum(iif(p.m = 7, 1, 0)), sum(iif(p.m = 8, 1, 0)), sum(iif(p.m = 9, 1, 0)), sum(iif(p.m = 10, 1, 0)), sum(iif(p.m = 11, 1, 0)), sum(iif(p.m = 12, 1, 0)),
        sum(iif(p.m = 1 and p.d > 28, 1, 0)), sum(iif(p.m = 2 and p.d > 28, 1, 0)), sum(iif(p.m = 3 and p.d > 28, 1, 0)), sum(iif(p.m = 4 and p.d > 28, 1, 0)), sum(iif(p.m = 5 and p.d > 28, 1, 0)), sum(iif(p.m = 6 and p.d > 28, 1, 0)), sum(iif(p.m = 7 and p.d > 28, 1, 0)), sum(iif(p.m = 8 and p.d > 28, 1, 0)), sum(iif(p.m = 9 and p.d > 28, 1, 0)), sum(iif(p.m = 10 and p.d > 28, 1, 0)), sum(iif(p.m = 11 and p.d > 28, 1, 0)), sum(iif(p.m = 12 and p.d > 28, 1, 0))
      from (select substring(j_no from 1 for 4) as cust, extract(month from at3dt) as m, t3dt - at3dt as d,
                   coalesce(qty, 0) * coalesce(sah, 0) as s
              from tbl_cap_erprwo where (:x2 = 'ALL' or tplant = :x2) and t3dt > at3dt and extract(year from at3dt) = :x3) p
      group by p.cust;

  -- 1: planning SAH by customer.
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 1, i, i, cust, 'Planning SAH', h1, 0, 0, h2, 0, 0, h3, 0, 0, h4, 0, 0, h5, 0, 0, h6, 0, 0, h7, 0, 0, h8, 0, 0, h9, 0, 0, h10, 0, 0, h11, 0, 0, h12, 0, 0, h1 + h2 + h3 + h4 + h5 + h6 + h7 + h8 + h9 + h10 + h11 + h12
      from (select row_number() over (order by cust) as i, cust, sum(b1) as h1, sum(b2) as h2, sum(b3) as h3, sum(b4) as h4, sum(b5) as h5, sum(b6) as h6, sum(b7) as h7, sum(b8) as h8, sum(b9) as h9, sum(b10) as h10, sum(b11) as h11, sum(b12) as h12
              from tmp_cap_nf where kind = 1 group by cust);

  -- 2: actual SAH by customer with its aT3 SAH, then the customers with aT3
  -- SAH only.
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 2, i, i, cust, 'Actual SAH', v1, n1, b1, v2, n2, b2, v3, n3, b3, v4, n4, b4, v5, n5, b5, v6, n6, b6, v7, n7, b7, v8, n8, b8, v9, n9, b9, v10, n10, b10, v11, n11, b11, v12, n12, b12, v1 + v2 + v3 + v4 + v5 + v6 + v7 + v8 + v9 + v10 + v11 + v12
      from (select row_number() over (order by min(kind), cust) as i, cust,
                   sum(iif(kind = 3 and m = 1, v, 0)) as v1, sum(iif(kind = 3 and m = 2, v, 0)) as v2, sum(iif(kind = 3 and m = 3, v, 0)) as v3, sum(iif(kind = 3 and m = 4, v, 0)) as v4, sum(iif(kind = 3 and m = 5, v, 0)) as v5, sum(iif(kind = 3 and m = 6, v, 0)) as v6, sum(iif(kind = 3 and m = 7, v, 0)) as v7, sum(iif(kind = 3 and m = 8, v, 0)) as v8, sum(iif(kind = 3 and m = 9, v, 0)) as v9, sum(iif(kind = 3 and m = 10, v, 0)) as v10, sum(iif(kind = 3 and m = 11, v, 0)) as v11, sum(iif(kind = 3 and m = 12, v, 0)) as v12,
                   sum(iif(kind = 4, a1, 0)) as n1, sum(iif(kind = 4, a2, 0)) as n2, sum(iif(kind = 4, a3, 0)) as n3, sum(iif(kind = 4, a4, 0)) as n4, sum(iif(kind = 4, a5, 0)) as n5, sum(iif(kind = 4, a6, 0)) as n6, sum(iif(kind = 4, a7, 0)) as n7, sum(iif(kind = 4, a8, 0)) as n8, sum(iif(kind = 4, a9, 0)) as n9, sum(iif(kind = 4, a10, 0)) as n10, sum(iif(kind = 4, a11, 0)) as n11, sum(iif(kind = 4, a12, 0)) as n12,
                   sum(iif(kind = 4, b1, 0)) as b1, sum(iif(kind = 4, b2, 0)) as b2, sum(iif(kind = 4, b3, 0)) as b3, sum(iif(kind = 4, b4, 0)) as b4, sum(iif(kind = 4, b5, 0)) as b5, sum(iif(kind = 4, b6, 0)) as b6, sum(iif(kind = 4, b7, 0)) as b7, sum(iif(kind = 4, b8, 0)) as b8, sum(iif(kind = 4, b9, 0)) as b9, sum(iif(kind = 4, b10, 0)) as b10, sum(iif(kind = 4, b11, 0)) as b11, sum(iif(kind = 4, b12, 0)) as b12
              from tmp_cap_nf where kind in (3, 4) group by cust);
  -- The totals (seq2 999) of groups 1 and 2: every cell summed.
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, g.seq, 999, 999, g.sdesc, 'Total', coalesce(sum(r.m101), 0), coalesce(sum(r.m102), 0), coalesce(sum(r.m103), 0), coalesce(sum(r.m201), 0), coalesce(sum(r.m202), 0), coalesce(sum(r.m203), 0), coalesce(sum(r.m301), 0), coalesce(sum(r.m302), 0), coalesce(sum(r.m303), 0), coalesce(sum(r.m401), 0), coalesce(sum(r.m402), 0), coalesce(sum(r.m403), 0), coalesce(sum(r.m501), 0), coalesce(sum(r.m502), 0), coalesce(sum(r.m503), 0), coalesce(sum(r.m601), 0), coalesce(sum(r.m602), 0), coalesce(sum(r.m603), 0), coalesce(sum(r.m701), 0), coalesce(sum(r.m702), 0), coalesce(sum(r.m703), 0), coalesce(sum(r.m801), 0), coalesce(sum(r.m802), 0), coalesce(sum(r.m803), 0), coalesce(sum(r.m901), 0), coalesce(sum(r.m902), 0), coalesce(sum(r.m903), 0), coalesce(sum(r.m1001), 0), coalesce(sum(r.m1002), 0), coalesce(sum(r.m1003), 0), coalesce(sum(r.m1101), 0), coalesce(sum(r.m1102), 0), coalesce(sum(r.m1103), 0), coalesce(sum(r.m1201), 0), coalesce(sum(r.m1202), 0), coalesce(sum(r.m1203), 0),
        coalesce(sum(r.ttl), 0)
      from (select 1 as seq, cast('Planning SAH' as varchar(50)) as sdesc from rdb$database
            union all select 2, 'Actual SAH' from rdb$database) g
      left join tbl_cap_newformat r on r.tm = :x1 and r.seq = g.seq and r.seq2 < 999
      group by g.seq, g.sdesc;

  -- 3: projection lines (1 B/U, 2 K: the weekly lines averaged over the
  -- month's weeks) and loaded lines (6 B/U, 7 K).
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 3, r.k, r.k, 'Lines', decode(r.k, 1, 'Projection B/U', 'Projection K'),
        iif(r.k = 1, x.b1, x.k1), 0, 0, iif(r.k = 1, x.b2, x.k2), 0, 0, iif(r.k = 1, x.b3, x.k3), 0, 0, iif(r.k = 1, x.b4, x.k4), 0, 0, iif(r.k = 1, x.b5, x.k5), 0, 0, iif(r.k = 1, x.b6, x.k6), 0, 0, iif(r.k = 1, x.b7, x.k7), 0, 0, iif(r.k = 1, x.b8, x.k8), 0, 0, iif(r.k = 1, x.b9, x.k9), 0, 0, iif(r.k = 1, x.b10, x.k10), 0, 0, iif(r.k = 1, x.b11, x.k11), 0, 0, iif(r.k = 1, x.b12, x.k12), 0, 0,
        iif(r.k = 1, x.b1, x.k1) + iif(r.k = 1, x.b2, x.k2) + iif(r.k = 1, x.b3, x.k3) + iif(r.k = 1, x.b4, x.k4) + iif(r.k = 1, x.b5, x.k5) + iif(r.k = 1, x.b6, x.k6) + iif(r.k = 1, x.b7, x.k7) + iif(r.k = 1, x.b8, x.k8) + iif(r.k = 1, x.b9, x.k9) + iif(r.k = 1, x.b10, x.k10) + iif(r.k = 1, x.b11, x.k11) + iif(r.k = 1, x.b12, x.k12)
      from (select coalesce(avg(iif(x.m1 = 1, x.bu, null)), 0) as b1, coalesce(avg(iif(x.m1 = 2, x.bu, null)), 0) as b2, coalesce(avg(iif(x.m1 = 3, x.bu, null)), 0) as b3, coalesce(avg(iif(x.m1 = 4, x.bu, null)), 0) as b4, coalesce(avg(iif(x.m1 = 5, x.bu, null)), 0) as b5, coalesce(avg(iif(x.m1 = 6, x.bu, null)), 0) as b6, coalesce(avg(iif(x.m1 = 7, x.bu, null)), 0) as b7, coalesce(avg(iif(x.m1 = 8, x.bu, null)), 0) as b8, coalesce(avg(iif(x.m1 = 9, x.bu, null)), 0) as b9, coalesce(avg(iif(x.m1 = 10, x.bu, null)), 0) as b10, coalesce(avg(iif(x.m1 = 11, x.bu, null)), 0) as b11, coalesce(avg(iif(x.m1 = 12, x.bu, null)), 0) as b12,
                   coalesce(avg(iif(x.m1 = 1, x.k, null)), 0) as k1, coalesce(avg(iif(x.m1 = 2, x.k, null)), 0) as k2, coalesce(avg(iif(x.m1 = 3, x.k, null)), 0) as k3, coalesce(avg(iif(x.m1 = 4, x.k, null)), 0) as k4, coalesce(avg(iif(x.m1 = 5, x.k, null)), 0) as k5, coalesce(avg(iif(x.m1 = 6, x.k, null)), 0) as k6, coalesce(avg(iif(x.m1 = 7, x.k, null)), 0) as k7, coalesce(avg(iif(x.m1 = 8, x.k, null)), 0) as k8, coalesce(avg(iif(x.m1 = 9, x.k, null)), 0) as k9, coalesce(avg(iif(x.m1 = 10, x.k, null)), 0) as k10, coalesce(avg(iif(x.m1 = 11, x.k, null)), 0) as k11, coalesce(avg(iif(x.m1 = 12, x.k, null)), 0) as k12
              from (select p.m1, p.wk, sum(coalesce(p.bline, 0) + coalesce(p.uline, 0)) bu, sum(coalesce(p.kline, 0)) k
                      from tbl_cap_oa p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 group by p.m1, p.wk) x) x
      cross join (select 1 as k from rdb$database union all select 2 from rdb$database) r;
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 3, r.k + 5, r.k + 5, 'Lines', decode(r.k, 1, 'Current B/U', 'Current K'),
        iif(r.k = 1, x.b1, x.k1), 0, 0, iif(r.k = 1, x.b2, x.k2), 0, 0, iif(r.k = 1, x.b3, x.k3), 0, 0, iif(r.k = 1, x.b4, x.k4), 0, 0, iif(r.k = 1, x.b5, x.k5), 0, 0, iif(r.k = 1, x.b6, x.k6), 0, 0, iif(r.k = 1, x.b7, x.k7), 0, 0, iif(r.k = 1, x.b8, x.k8), 0, 0, iif(r.k = 1, x.b9, x.k9), 0, 0, iif(r.k = 1, x.b10, x.k10), 0, 0, iif(r.k = 1, x.b11, x.k11), 0, 0, iif(r.k = 1, x.b12, x.k12), 0, 0,
        iif(r.k = 1, x.b1, x.k1) + iif(r.k = 1, x.b2, x.k2) + iif(r.k = 1, x.b3, x.k3) + iif(r.k = 1, x.b4, x.k4) + iif(r.k = 1, x.b5, x.k5) + iif(r.k = 1, x.b6, x.k6) + iif(r.k = 1, x.b7, x.k7) + iif(r.k = 1, x.b8, x.k8) + iif(r.k = 1, x.b9, x.k9) + iif(r.k = 1, x.b10, x.k10) + iif(r.k = 1, x.b11, x.k11) + iif(r.k = 1, x.b12, x.k12)
      from (select coalesce(sum(iif(x.m1 = 1 and x.c = 'B', x.n, 0)), 0) as b1, coalesce(sum(iif(x.m1 = 2 and x.c = 'B', x.n, 0)), 0) as b2, coalesce(sum(iif(x.m1 = 3 and x.c = 'B', x.n, 0)), 0) as b3, coalesce(sum(iif(x.m1 = 4 and x.c = 'B', x.n, 0)), 0) as b4, coalesce(sum(iif(x.m1 = 5 and x.c = 'B', x.n, 0)), 0) as b5, coalesce(sum(iif(x.m1 = 6 and x.c = 'B', x.n, 0)), 0) as b6, coalesce(sum(iif(x.m1 = 7 and x.c = 'B', x.n, 0)), 0) as b7, coalesce(sum(iif(x.m1 = 8 and x.c = 'B', x.n, 0)), 0) as b8, coalesce(sum(iif(x.m1 = 9 and x.c = 'B', x.n, 0)), 0) as b9, coalesce(sum(iif(x.m1 = 10 and x.c = 'B', x.n, 0)), 0) as b10, coalesce(sum(iif(x.m1 = 11 and x.c = 'B', x.n, 0)), 0) as b11, coalesce(sum(iif(x.m1 = 12 and x.c = 'B', x.n, 0)), 0) as b12,
                   coalesce(sum(iif(x.m1 = 1 and x.c = 'K', x.n, 0)), 0) as k1, coalesce(sum(iif(x.m1 = 2 and x.c = 'K', x.n, 0)), 0) as k2, coalesce(sum(iif(x.m1 = 3 and x.c = 'K', x.n, 0)), 0) as k3, coalesce(sum(iif(x.m1 = 4 and x.c = 'K', x.n, 0)), 0) as k4, coalesce(sum(iif(x.m1 = 5 and x.c = 'K', x.n, 0)), 0) as k5, coalesce(sum(iif(x.m1 = 6 and x.c = 'K', x.n, 0)), 0) as k6, coalesce(sum(iif(x.m1 = 7 and x.c = 'K', x.n, 0)), 0) as k7, coalesce(sum(iif(x.m1 = 8 and x.c = 'K', x.n, 0)), 0) as k8, coalesce(sum(iif(x.m1 = 9 and x.c = 'K', x.n, 0)), 0) as k9, coalesce(sum(iif(x.m1 = 10 and x.c = 'K', x.n, 0)), 0) as k10, coalesce(sum(iif(x.m1 = 11 and x.c = 'K', x.n, 0)), 0) as k11, coalesce(sum(iif(x.m1 = 12 and x.c = 'K', x.n, 0)), 0) as k12
              from (select x.m1, x.c, count(*) as n
                      from (select distinct p.m1, p.pline, iif(p.flag6 starting with 'K', 'K', iif(not p.flag6 starting with 'K', 'B', null)) c
                              from tbl_cap_fty p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 and p.pcap > 0) x
                      group by x.m1, x.c) x) x
      cross join (select 1 as k from rdb$database union all select 2 from rdb$database) r;

  -- 5: projection quantity and planning SAH by product (1, 2 B/U; 3, 4 K).
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 5, r.k, r.k, decode(r.k, 1, 'Qty', 3, 'Qty', 'SAH'), decode(r.k, 1, 'B/U', 2, 'B/U', 'K'),
        decode(r.k, 1, s.qb1, 2, s.hb1, 3, s.qk1, s.hk1), 0, 0, decode(r.k, 1, s.qb2, 2, s.hb2, 3, s.qk2, s.hk2), 0, 0, decode(r.k, 1, s.qb3, 2, s.hb3, 3, s.qk3, s.hk3), 0, 0, decode(r.k, 1, s.qb4, 2, s.hb4, 3, s.qk4, s.hk4), 0, 0, decode(r.k, 1, s.qb5, 2, s.hb5, 3, s.qk5, s.hk5), 0, 0, decode(r.k, 1, s.qb6, 2, s.hb6, 3, s.qk6, s.hk6), 0, 0, decode(r.k, 1, s.qb7, 2, s.hb7, 3, s.qk7, s.hk7), 0, 0, decode(r.k, 1, s.qb8, 2, s.hb8, 3, s.qk8, s.hk8), 0, 0, decode(r.k, 1, s.qb9, 2, s.hb9, 3, s.qk9, s.hk9), 0, 0, decode(r.k, 1, s.qb10, 2, s.hb10, 3, s.qk10, s.hk10), 0, 0, decode(r.k, 1, s.qb11, 2, s.hb11, 3, s.qk11, s.hk11), 0, 0, decode(r.k, 1, s.qb12, 2, s.hb12, 3, s.qk12, s.hk12), 0, 0,
        decode(r.k, 1, s.qb1, 2, s.hb1, 3, s.qk1, s.hk1) + decode(r.k, 1, s.qb2, 2, s.hb2, 3, s.qk2, s.hk2) + decode(r.k, 1, s.qb3, 2, s.hb3, 3, s.qk3, s.hk3) + decode(r.k, 1, s.qb4, 2, s.hb4, 3, s.qk4, s.hk4) + decode(r.k, 1, s.qb5, 2, s.hb5, 3, s.qk5, s.hk5) + decode(r.k, 1, s.qb6, 2, s.hb6, 3, s.qk6, s.hk6) + decode(r.k, 1, s.qb7, 2, s.hb7, 3, s.qk7, s.hk7) + decode(r.k, 1, s.qb8, 2, s.hb8, 3, s.qk8, s.hk8) + decode(r.k, 1, s.qb9, 2, s.hb9, 3, s.qk9, s.hk9) + decode(r.k, 1, s.qb10, 2, s.hb10, 3, s.qk10, s.hk10) + decode(r.k, 1, s.qb11, 2, s.hb11, 3, s.qk11, s.hk11) + decode(r.k, 1, s.qb12, 2, s.hb12, 3, s.qk12, s.hk12)
      from (select coalesce(sum(iif(pg = 'B', a1, 0)), 0) as qb1, coalesce(sum(iif(pg = 'B', a2, 0)), 0) as qb2, coalesce(sum(iif(pg = 'B', a3, 0)), 0) as qb3, coalesce(sum(iif(pg = 'B', a4, 0)), 0) as qb4, coalesce(sum(iif(pg = 'B', a5, 0)), 0) as qb5, coalesce(sum(iif(pg = 'B', a6, 0)), 0) as qb6, coalesce(sum(iif(pg = 'B', a7, 0)), 0) as qb7, coalesce(sum(iif(pg = 'B', a8, 0)), 0) as qb8, coalesce(sum(iif(pg = 'B', a9, 0)), 0) as qb9, coalesce(sum(iif(pg = 'B', a10, 0)), 0) as qb10, coalesce(sum(iif(pg = 'B', a11, 0)), 0) as qb11, coalesce(sum(iif(pg = 'B', a12, 0)), 0) as qb12,
                   coalesce(sum(iif(pg = 'B', b1, 0)), 0) as hb1, coalesce(sum(iif(pg = 'B', b2, 0)), 0) as hb2, coalesce(sum(iif(pg = 'B', b3, 0)), 0) as hb3, coalesce(sum(iif(pg = 'B', b4, 0)), 0) as hb4, coalesce(sum(iif(pg = 'B', b5, 0)), 0) as hb5, coalesce(sum(iif(pg = 'B', b6, 0)), 0) as hb6, coalesce(sum(iif(pg = 'B', b7, 0)), 0) as hb7, coalesce(sum(iif(pg = 'B', b8, 0)), 0) as hb8, coalesce(sum(iif(pg = 'B', b9, 0)), 0) as hb9, coalesce(sum(iif(pg = 'B', b10, 0)), 0) as hb10, coalesce(sum(iif(pg = 'B', b11, 0)), 0) as hb11, coalesce(sum(iif(pg = 'B', b12, 0)), 0) as hb12,
                   coalesce(sum(iif(pg = 'K', a1, 0)), 0) as qk1, coalesce(sum(iif(pg = 'K', a2, 0)), 0) as qk2, coalesce(sum(iif(pg = 'K', a3, 0)), 0) as qk3, coalesce(sum(iif(pg = 'K', a4, 0)), 0) as qk4, coalesce(sum(iif(pg = 'K', a5, 0)), 0) as qk5, coalesce(sum(iif(pg = 'K', a6, 0)), 0) as qk6, coalesce(sum(iif(pg = 'K', a7, 0)), 0) as qk7, coalesce(sum(iif(pg = 'K', a8, 0)), 0) as qk8, coalesce(sum(iif(pg = 'K', a9, 0)), 0) as qk9, coalesce(sum(iif(pg = 'K', a10, 0)), 0) as qk10, coalesce(sum(iif(pg = 'K', a11, 0)), 0) as qk11, coalesce(sum(iif(pg = 'K', a12, 0)), 0) as qk12,
                   coalesce(sum(iif(pg = 'K', b1, 0)), 0) as hk1, coalesce(sum(iif(pg = 'K', b2, 0)), 0) as hk2, coalesce(sum(iif(pg = 'K', b3, 0)), 0) as hk3, coalesce(sum(iif(pg = 'K', b4, 0)), 0) as hk4, coalesce(sum(iif(pg = 'K', b5, 0)), 0) as hk5, coalesce(sum(iif(pg = 'K', b6, 0)), 0) as hk6, coalesce(sum(iif(pg = 'K', b7, 0)), 0) as hk7, coalesce(sum(iif(pg = 'K', b8, 0)), 0) as hk8, coalesce(sum(iif(pg = 'K', b9, 0)), 0) as hk9, coalesce(sum(iif(pg = 'K', b10, 0)), 0) as hk10, coalesce(sum(iif(pg = 'K', b11, 0)), 0) as hk11, coalesce(sum(iif(pg = 'K', b12, 0)), 0) as hk12
              from tmp_cap_nf where kind = 1) s
      cross join (select 1 as k from rdb$database union all select 2 from rdb$database union all select 3 from rdb$database union all select 4 from rdb$database) r;

  -- 8: actual SAH by product (1 B/U, 2 K) and the option's capacity (3, e100).
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 8, r.k, r.k, 'Actual', decode(r.k, 1, 'B/U', 'K'),
        iif(r.k = 1, s.b1, s.k1), 0, 0, iif(r.k = 1, s.b2, s.k2), 0, 0, iif(r.k = 1, s.b3, s.k3), 0, 0, iif(r.k = 1, s.b4, s.k4), 0, 0, iif(r.k = 1, s.b5, s.k5), 0, 0, iif(r.k = 1, s.b6, s.k6), 0, 0, iif(r.k = 1, s.b7, s.k7), 0, 0, iif(r.k = 1, s.b8, s.k8), 0, 0, iif(r.k = 1, s.b9, s.k9), 0, 0, iif(r.k = 1, s.b10, s.k10), 0, 0, iif(r.k = 1, s.b11, s.k11), 0, 0, iif(r.k = 1, s.b12, s.k12), 0, 0,
        iif(r.k = 1, s.b1, s.k1) + iif(r.k = 1, s.b2, s.k2) + iif(r.k = 1, s.b3, s.k3) + iif(r.k = 1, s.b4, s.k4) + iif(r.k = 1, s.b5, s.k5) + iif(r.k = 1, s.b6, s.k6) + iif(r.k = 1, s.b7, s.k7) + iif(r.k = 1, s.b8, s.k8) + iif(r.k = 1, s.b9, s.k9) + iif(r.k = 1, s.b10, s.k10) + iif(r.k = 1, s.b11, s.k11) + iif(r.k = 1, s.b12, s.k12)
      from (select coalesce(sum(iif(m = 1 and pg is distinct from 'K', v, 0)), 0) as b1, coalesce(sum(iif(m = 2 and pg is distinct from 'K', v, 0)), 0) as b2, coalesce(sum(iif(m = 3 and pg is distinct from 'K', v, 0)), 0) as b3, coalesce(sum(iif(m = 4 and pg is distinct from 'K', v, 0)), 0) as b4, coalesce(sum(iif(m = 5 and pg is distinct from 'K', v, 0)), 0) as b5, coalesce(sum(iif(m = 6 and pg is distinct from 'K', v, 0)), 0) as b6, coalesce(sum(iif(m = 7 and pg is distinct from 'K', v, 0)), 0) as b7, coalesce(sum(iif(m = 8 and pg is distinct from 'K', v, 0)), 0) as b8, coalesce(sum(iif(m = 9 and pg is distinct from 'K', v, 0)), 0) as b9, coalesce(sum(iif(m = 10 and pg is distinct from 'K', v, 0)), 0) as b10, coalesce(sum(iif(m = 11 and pg is distinct from 'K', v, 0)), 0) as b11, coalesce(sum(iif(m = 12 and pg is distinct from 'K', v, 0)), 0) as b12,
                   coalesce(sum(iif(m = 1 and pg = 'K', v, 0)), 0) as k1, coalesce(sum(iif(m = 2 and pg = 'K', v, 0)), 0) as k2, coalesce(sum(iif(m = 3 and pg = 'K', v, 0)), 0) as k3, coalesce(sum(iif(m = 4 and pg = 'K', v, 0)), 0) as k4, coalesce(sum(iif(m = 5 and pg = 'K', v, 0)), 0) as k5, coalesce(sum(iif(m = 6 and pg = 'K', v, 0)), 0) as k6, coalesce(sum(iif(m = 7 and pg = 'K', v, 0)), 0) as k7, coalesce(sum(iif(m = 8 and pg = 'K', v, 0)), 0) as k8, coalesce(sum(iif(m = 9 and pg = 'K', v, 0)), 0) as k9, coalesce(sum(iif(m = 10 and pg = 'K', v, 0)), 0) as k10, coalesce(sum(iif(m = 11 and pg = 'K', v, 0)), 0) as k11, coalesce(sum(iif(m = 12 and pg = 'K', v, 0)), 0) as k12
              from tmp_cap_nf where kind = 3) s
      cross join (select 1 as k from rdb$database union all select 2 from rdb$database) r;
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 8, 3, 3, 'Capacity', 'e100', coalesce(e1, 0), 0, 0, coalesce(e2, 0), 0, 0, coalesce(e3, 0), 0, 0, coalesce(e4, 0), 0, 0, coalesce(e5, 0), 0, 0, coalesce(e6, 0), 0, 0, coalesce(e7, 0), 0, 0, coalesce(e8, 0), 0, 0, coalesce(e9, 0), 0, 0, coalesce(e10, 0), 0, 0, coalesce(e11, 0), 0, 0, coalesce(e12, 0), 0, 0,
        coalesce(e1, 0) + coalesce(e2, 0) + coalesce(e3, 0) + coalesce(e4, 0) + coalesce(e5, 0) + coalesce(e6, 0) + coalesce(e7, 0) + coalesce(e8, 0) + coalesce(e9, 0) + coalesce(e10, 0) + coalesce(e11, 0) + coalesce(e12, 0)
      from (select sum(coalesce(e.m1, 0)) as e1, sum(coalesce(e.m2, 0)) as e2, sum(coalesce(e.m3, 0)) as e3, sum(coalesce(e.m4, 0)) as e4, sum(coalesce(e.m5, 0)) as e5, sum(coalesce(e.m6, 0)) as e6, sum(coalesce(e.m7, 0)) as e7, sum(coalesce(e.m8, 0)) as e8, sum(coalesce(e.m9, 0)) as e9, sum(coalesce(e.m10, 0)) as e10, sum(coalesce(e.m11, 0)) as e11, sum(coalesce(e.m12, 0)) as e12 from tbl_cap_ftyelements e
              where (:x2 = 'ALL' or e.tplant = :x2) and e.yr = :x3 and e.seq = :x4 and e.seq1 = 100);

  -- 6 (B/U) and 7 (K): per customer i the rows 4i-3 quantity, 4i-2 SAH,
  -- 4i-1 SAH per piece (the year's: the totals divided) and 4i lines (the
  -- weekly projection lines averaged over the month's weeks); 999 the
  -- quantity of all.
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, iif(p.pg = 'K', 7, 6), 4 * p.i - 4 + r.k, 4 * p.i - 4 + r.k, p.cust,
        decode(r.k, 1, 'Qty', 2, 'SAH', 3, 'SAH / pc', 'Lines'),
        decode(r.k, 1, p.a1, 2, p.b1, 3, iif(p.a1 > 0, round(p.b1 / p.a1, 4), 0), coalesce(iif(p.pg = 'K', l.b1, l.a1), 0)), 0, 0,
        decode(r.k, 1, p.a2, 2, p.b2, 3, iif(p.a2 > 0, round(p.b2 / p.a2, 4), 0), coalesce(iif(p.pg = 'K', l.b2, l.a2), 0)), 0, 0,
        decode(r.k, 1, p.a3, 2, p.b3, 3, iif(p.a3 > 0, round(p.b3 / p.a3, 4), 0), coalesce(iif(p.pg = 'K', l.b3, l.a3), 0)), 0, 0,
        decode(r.k, 1, p.a4, 2, p.b4, 3, iif(p.a4 > 0, round(p.b4 / p.a4, 4), 0), coalesce(iif(p.pg = 'K', l.b4, l.a4), 0)), 0, 0,
        decode(r.k, 1, p.a5, 2, p.b5, 3, iif(p.a5 > 0, round(p.b5 / p.a5, 4), 0), coalesce(iif(p.pg = 'K', l.b5, l.a5), 0)), 0, 0,
        decode(r.k, 1, p.a6, 2, p.b6, 3, iif(p.a6 > 0, round(p.b6 / p.a6, 4), 0), coalesce(iif(p.pg = 'K', l.b6, l.a6), 0)), 0, 0,
        decode(r.k, 1, p.a7, 2, p.b7, 3, iif(p.a7 > 0, round(p.b7 / p.a7, 4), 0), coalesce(iif(p.pg = 'K', l.b7, l.a7), 0)), 0, 0,
        decode(r.k, 1, p.a8, 2, p.b8, 3, iif(p.a8 > 0, round(p.b8 / p.a8, 4), 0), coalesce(iif(p.pg = 'K', l.b8, l.a8), 0)), 0, 0,
        decode(r.k, 1, p.a9, 2, p.b9, 3, iif(p.a9 > 0, round(p.b9 / p.a9, 4), 0), coalesce(iif(p.pg = 'K', l.b9, l.a9), 0)), 0, 0,
        decode(r.k, 1, p.a10, 2, p.b10, 3, iif(p.a10 > 0, round(p.b10 / p.a10, 4), 0), coalesce(iif(p.pg = 'K', l.b10, l.a10), 0)), 0, 0,
        decode(r.k, 1, p.a11, 2, p.b11, 3, iif(p.a11 > 0, round(p.b11 / p.a11, 4), 0), coalesce(iif(p.pg = 'K', l.b11, l.a11), 0)), 0, 0,
        decode(r.k, 1, p.a12, 2, p.b12, 3, iif(p.a12 > 0, round(p.b12 / p.a12, 4), 0), coalesce(iif(p.pg = 'K', l.b12, l.a12), 0)), 0, 0,
        decode(r.k, 1, p.qt, 2, p.st, 3, iif(p.qt > 0, round(p.st / p.qt, 4), 0), coalesce(iif(p.pg = 'K', l.b1, l.a1), 0) + coalesce(iif(p.pg = 'K', l.b2, l.a2), 0) + coalesce(iif(p.pg = 'K', l.b3, l.a3), 0) + coalesce(iif(p.pg = 'K', l.b4, l.a4), 0) + coalesce(iif(p.pg = 'K', l.b5, l.a5), 0) + coalesce(iif(p.pg = 'K', l.b6, l.a6), 0) + coalesce(iif(p.pg = 'K', l.b7, l.a7), 0) + coalesce(iif(p.pg = 'K', l.b8, l.a8), 0) + coalesce(iif(p.pg = 'K', l.b9, l.a9), 0) + coalesce(iif(p.pg = 'K', l.b10, l.a10), 0) + coalesce(iif(p.pg = 'K', l.b11, l.a11), 0) + coalesce(iif(p.pg = 'K', l.b12, l.a12), 0))
      from (select row_number() over (partition by pg order by cust) as i, cust, pg, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12,
                   a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10 + a11 + a12 as qt, b1 + b2 + b3 + b4 + b5 + b6 + b7 + b8 + b9 + b10 + b11 + b12 as st
              from tmp_cap_nf where kind = 1 and pg in ('B', 'K')) p
      cross join (select 1 as k from rdb$database union all select 2 from rdb$database union all select 3 from rdb$database union all select 4 from rdb$database) r
      left join tmp_cap_nf l on r.k = 4 and l.kind = 2 and l.cust = p.cust;
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, g.seq, 999, 999, 'Projection', 'Total', coalesce(g.q1, 0), 0, 0, coalesce(g.q2, 0), 0, 0, coalesce(g.q3, 0), 0, 0, coalesce(g.q4, 0), 0, 0, coalesce(g.q5, 0), 0, 0, coalesce(g.q6, 0), 0, 0, coalesce(g.q7, 0), 0, 0, coalesce(g.q8, 0), 0, 0, coalesce(g.q9, 0), 0, 0, coalesce(g.q10, 0), 0, 0, coalesce(g.q11, 0), 0, 0, coalesce(g.q12, 0), 0, 0,
        coalesce(g.q1, 0) + coalesce(g.q2, 0) + coalesce(g.q3, 0) + coalesce(g.q4, 0) + coalesce(g.q5, 0) + coalesce(g.q6, 0) + coalesce(g.q7, 0) + coalesce(g.q8, 0) + coalesce(g.q9, 0) + coalesce(g.q10, 0) + coalesce(g.q11, 0) + coalesce(g.q12, 0)
      from (select g.seq, sum(r.m101) as q1, sum(r.m201) as q2, sum(r.m301) as q3, sum(r.m401) as q4, sum(r.m501) as q5, sum(r.m601) as q6, sum(r.m701) as q7, sum(r.m801) as q8, sum(r.m901) as q9, sum(r.m1001) as q10, sum(r.m1101) as q11, sum(r.m1201) as q12
              from (select 6 as seq from rdb$database union all select 7 from rdb$database) g
              left join tbl_cap_newformat r on r.tm = :x1 and r.seq = g.seq and mod(r.seq2, 4) = 1 and r.seq2 < 999
              group by g.seq) g;

  -- 9: counts (1 customers planned, 2 customers with output, 3 B/U and 4 K
  -- customers, 5 loaded B/U and 6 K lines, 7 CWO lines with aT3 ahead,
  -- 8 of them beyond 28 days).
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 9, r.k, r.k, 'Count', decode(r.k, 1, 'Customers planned', 3, 'Customers B/U', 'Customers K'),
        decode(r.k, 1, s.c1, 3, s.b1, s.k1), 0, 0, decode(r.k, 1, s.c2, 3, s.b2, s.k2), 0, 0, decode(r.k, 1, s.c3, 3, s.b3, s.k3), 0, 0, decode(r.k, 1, s.c4, 3, s.b4, s.k4), 0, 0, decode(r.k, 1, s.c5, 3, s.b5, s.k5), 0, 0, decode(r.k, 1, s.c6, 3, s.b6, s.k6), 0, 0, decode(r.k, 1, s.c7, 3, s.b7, s.k7), 0, 0, decode(r.k, 1, s.c8, 3, s.b8, s.k8), 0, 0, decode(r.k, 1, s.c9, 3, s.b9, s.k9), 0, 0, decode(r.k, 1, s.c10, 3, s.b10, s.k10), 0, 0, decode(r.k, 1, s.c11, 3, s.b11, s.k11), 0, 0, decode(r.k, 1, s.c12, 3, s.b12, s.k12), 0, 0,
        decode(r.k, 1, s.c1, 3, s.b1, s.k1) + decode(r.k, 1, s.c2, 3, s.b2, s.k2) + decode(r.k, 1, s.c3, 3, s.b3, s.k3) + decode(r.k, 1, s.c4, 3, s.b4, s.k4) + decode(r.k, 1, s.c5, 3, s.b5, s.k5) + decode(r.k, 1, s.c6, 3, s.b6, s.k6) + decode(r.k, 1, s.c7, 3, s.b7, s.k7) + decode(r.k, 1, s.c8, 3, s.b8, s.k8) + decode(r.k, 1, s.c9, 3, s.b9, s.k9) + decode(r.k, 1, s.c10, 3, s.b10, s.k10) + decode(r.k, 1, s.c11, 3, s.b11, s.k11) + decode(r.k, 1, s.c12, 3, s.b12, s.k12)
      from (select coalesce(sum(c1), 0) as c1, coalesce(sum(c2), 0) as c2, coalesce(sum(c3), 0) as c3, coalesce(sum(c4), 0) as c4, coalesce(sum(c5), 0) as c5, coalesce(sum(c6), 0) as c6, coalesce(sum(c7), 0) as c7, coalesce(sum(c8), 0) as c8, coalesce(sum(c9), 0) as c9, coalesce(sum(c10), 0) as c10, coalesce(sum(c11), 0) as c11, coalesce(sum(c12), 0) as c12, coalesce(sum(b1), 0) as b1, coalesce(sum(b2), 0) as b2, coalesce(sum(b3), 0) as b3, coalesce(sum(b4), 0) as b4, coalesce(sum(b5), 0) as b5, coalesce(sum(b6), 0) as b6, coalesce(sum(b7), 0) as b7, coalesce(sum(b8), 0) as b8, coalesce(sum(b9), 0) as b9, coalesce(sum(b10), 0) as b10, coalesce(sum(b11), 0) as b11, coalesce(sum(b12), 0) as b12, coalesce(sum(k1), 0) as k1, coalesce(sum(k2), 0) as k2, coalesce(sum(k3), 0) as k3, coalesce(sum(k4), 0) as k4, coalesce(sum(k5), 0) as k5, coalesce(sum(k6), 0) as k6, coalesce(sum(k7), 0) as k7, coalesce(sum(k8), 0) as k8, coalesce(sum(k9), 0) as k9, coalesce(sum(k10), 0) as k10, coalesce(sum(k11), 0) as k11, coalesce(sum(k12), 0) as k12
              from (select max(c1) as c1, max(c2) as c2, max(c3) as c3, max(c4) as c4, max(c5) as c5, max(c6) as c6, max(c7) as c7, max(c8) as c8, max(c9) as c9, max(c10) as c10, max(c11) as c11, max(c12) as c12, max(iif(pg = 'B', d1, 0)) as b1, max(iif(pg = 'B', d2, 0)) as b2, max(iif(pg = 'B', d3, 0)) as b3, max(iif(pg = 'B', d4, 0)) as b4, max(iif(pg = 'B', d5, 0)) as b5, max(iif(pg = 'B', d6, 0)) as b6, max(iif(pg = 'B', d7, 0)) as b7, max(iif(pg = 'B', d8, 0)) as b8, max(iif(pg = 'B', d9, 0)) as b9, max(iif(pg = 'B', d10, 0)) as b10, max(iif(pg = 'B', d11, 0)) as b11, max(iif(pg = 'B', d12, 0)) as b12,
                           max(iif(pg = 'K', d1, 0)) as k1, max(iif(pg = 'K', d2, 0)) as k2, max(iif(pg = 'K', d3, 0)) as k3, max(iif(pg = 'K', d4, 0)) as k4, max(iif(pg = 'K', d5, 0)) as k5, max(iif(pg = 'K', d6, 0)) as k6, max(iif(pg = 'K', d7, 0)) as k7, max(iif(pg = 'K', d8, 0)) as k8, max(iif(pg = 'K', d9, 0)) as k9, max(iif(pg = 'K', d10, 0)) as k10, max(iif(pg = 'K', d11, 0)) as k11, max(iif(pg = 'K', d12, 0)) as k12
                      from tmp_cap_nf where kind = 1 group by cust)) s
      cross join (select 1 as k from rdb$database union all select 3 from rdb$database union all select 4 from rdb$database) r;
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 9, 2, 2, 'Count', 'Customers with output', s.c1, 0, 0, s.c2, 0, 0, s.c3, 0, 0, s.c4, 0, 0, s.c5, 0, 0, s.c6, 0, 0, s.c7, 0, 0, s.c8, 0, 0, s.c9, 0, 0, s.c10, 0, 0, s.c11, 0, 0, s.c12, 0, 0,
        s.c1 + s.c2 + s.c3 + s.c4 + s.c5 + s.c6 + s.c7 + s.c8 + s.c9 + s.c10 + s.c11 + s.c12
      from (select coalesce(sum(iif(m101 <> 0, 1, 0)), 0) as c1, coalesce(sum(iif(m201 <> 0, 1, 0)), 0) as c2, coalesce(sum(iif(m301 <> 0, 1, 0)), 0) as c3, coalesce(sum(iif(m401 <> 0, 1, 0)), 0) as c4, coalesce(sum(iif(m501 <> 0, 1, 0)), 0) as c5, coalesce(sum(iif(m601 <> 0, 1, 0)), 0) as c6, coalesce(sum(iif(m701 <> 0, 1, 0)), 0) as c7, coalesce(sum(iif(m801 <> 0, 1, 0)), 0) as c8, coalesce(sum(iif(m901 <> 0, 1, 0)), 0) as c9, coalesce(sum(iif(m1001 <> 0, 1, 0)), 0) as c10, coalesce(sum(iif(m1101 <> 0, 1, 0)), 0) as c11, coalesce(sum(iif(m1201 <> 0, 1, 0)), 0) as c12 from tbl_cap_newformat
              where tm = :x1 and seq = 2 and seq2 < 999) s;
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 9, seq2 - 1, seq2 - 1, 'Count', decode(seq2, 6, 'Loaded lines B/U', 'Loaded lines K'), m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl
      from tbl_cap_newformat where tm = :x1 and seq = 3 and seq2 in (6, 7);
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
    select :x1, 9, r.k + 6, r.k + 6, 'Count', decode(r.k, 1, 'CWO lines aT3', 'CWO lines aT3 > 28 days'),
        iif(r.k = 1, s.c1, s.d1), 0, 0, iif(r.k = 1, s.c2, s.d2), 0, 0, iif(r.k = 1, s.c3, s.d3), 0, 0, iif(r.k = 1, s.c4, s.d4), 0, 0, iif(r.k = 1, s.c5, s.d5), 0, 0, iif(r.k = 1, s.c6, s.d6), 0, 0, iif(r.k = 1, s.c7, s.d7), 0, 0, iif(r.k = 1, s.c8, s.d8), 0, 0, iif(r.k = 1, s.c9, s.d9), 0, 0, iif(r.k = 1, s.c10, s.d10), 0, 0, iif(r.k = 1, s.c11, s.d11), 0, 0, iif(r.k = 1, s.c12, s.d12), 0, 0,
        iif(r.k = 1, s.c1, s.d1) + iif(r.k = 1, s.c2, s.d2) + iif(r.k = 1, s.c3, s.d3) + iif(r.k = 1, s.c4, s.d4) + iif(r.k = 1, s.c5, s.d5) + iif(r.k = 1, s.c6, s.d6) + iif(r.k = 1, s.c7, s.d7) + iif(r.k = 1, s.c8, s.d8) + iif(r.k = 1, s.c9, s.d9) + iif(r.k = 1, s.c10, s.d10) + iif(r.k = 1, s.c11, s.d11) + iif(r.k = 1, s.c12, s.d12)
      from (select coalesce(sum(c1), 0) as c1, coalesce(sum(c2), 0) as c2, coalesce(sum(c3), 0) as c3, coalesce(sum(c4), 0) as c4, coalesce(sum(c5), 0) as c5, coalesce(sum(c6), 0) as c6, coalesce(sum(c7), 0) as c7, coalesce(sum(c8), 0) as c8, coalesce(sum(c9), 0) as c9, coalesce(sum(c10), 0) as c10, coalesce(sum(c11), 0) as c11, coalesce(sum(c12), 0) as c12, coalesce(sum(d1), 0) as d1, coalesce(sum(d2), 0) as d2, coalesce(sum(d3), 0) as d3, coalesce(sum(d4), 0) as d4, coalesce(sum(d5), 0) as d5, coalesce(sum(d6), 0) as d6, coalesce(sum(d7), 0) as d7, coalesce(sum(d8), 0) as d8, coalesce(sum(d9), 0) as d9, coalesce(sum(d10), 0) as d10, coalesce(sum(d11), 0) as d11, coalesce(sum(d12), 0) as d12 from tmp_cap_nf where kind = 4) s
      cross join (select 1 as k from rdb$database union all select 2 from rdb$database) r;

  -- 4 and 9/9: row a of group sa divided by row b of group sb month by month
  -- (x 100 for a per cent), the total by the totals; 0 where the divisor is
  -- not above 0. 4: actual against planning by product, capacity use, SAH per
  -- piece; 9/9 the coverage.
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m201, m301, m401, m501, m601, m701, m801, m901, m1001, m1101, m1201, ttl)
    select :x1, r.seq, r.seq2, r.seq2, r.sdesc, r.sdesc1,
        iif(coalesce(b.m101, 0) > 0, round(coalesce(a.m101, 0) * r.f / b.m101, 4), 0),
        iif(coalesce(b.m201, 0) > 0, round(coalesce(a.m201, 0) * r.f / b.m201, 4), 0),
        iif(coalesce(b.m301, 0) > 0, round(coalesce(a.m301, 0) * r.f / b.m301, 4), 0),
        iif(coalesce(b.m401, 0) > 0, round(coalesce(a.m401, 0) * r.f / b.m401, 4), 0),
        iif(coalesce(b.m501, 0) > 0, round(coalesce(a.m501, 0) * r.f / b.m501, 4), 0),
        iif(coalesce(b.m601, 0) > 0, round(coalesce(a.m601, 0) * r.f / b.m601, 4), 0),
        iif(coalesce(b.m701, 0) > 0, round(coalesce(a.m701, 0) * r.f / b.m701, 4), 0),
        iif(coalesce(b.m801, 0) > 0, round(coalesce(a.m801, 0) * r.f / b.m801, 4), 0),
        iif(coalesce(b.m901, 0) > 0, round(coalesce(a.m901, 0) * r.f / b.m901, 4), 0),
        iif(coalesce(b.m1001, 0) > 0, round(coalesce(a.m1001, 0) * r.f / b.m1001, 4), 0),
        iif(coalesce(b.m1101, 0) > 0, round(coalesce(a.m1101, 0) * r.f / b.m1101, 4), 0),
        iif(coalesce(b.m1201, 0) > 0, round(coalesce(a.m1201, 0) * r.f / b.m1201, 4), 0),
        iif(coalesce(b.ttl, 0) > 0, round(coalesce(a.ttl, 0) * r.f / b.ttl, 4), 0)
      from (select 4 as seq, 1 as seq2, cast('Actual / Planning %' as varchar(50)) as sdesc, cast('B/U' as varchar(50)) as sdesc1,
                   8 as sa, 1 as ra, 5 as sb, 2 as rb, 100 as f from rdb$database
            union all select 4, 2, 'Actual / Planning %', 'K', 8, 2, 5, 4, 100 from rdb$database
            union all select 4, 3, 'Capacity use %', 'Planning', 1, 999, 8, 3, 100 from rdb$database
            union all select 4, 4, 'Capacity use %', 'Actual', 2, 999, 8, 3, 100 from rdb$database
            union all select 4, 5, 'SAH / pc', 'B/U', 5, 2, 5, 1, 1 from rdb$database
            union all select 4, 6, 'SAH / pc', 'K', 5, 4, 5, 3, 1 from rdb$database
            union all select 9, 9, 'Coverage %', 'Actual / Planning', 2, 999, 1, 999, 100 from rdb$database) r
      left join tbl_cap_newformat a on a.tm = :x1 and a.seq = r.sa and a.seq2 = r.ra
      left join tbl_cap_newformat b on b.tm = :x1 and b.seq = r.sb and b.seq2 = r.rb;

  -- The month summary: planning, actual, their difference and ratio, the
  -- capacity and planning against it.
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, r.k, 1, decode(r.k, 1, 'Planning SAH', 'Actual SAH'), '', m101, m201, m301, m401, m501, m601, m701, m801, m901, m1001, m1101, m1201 from tbl_cap_newformat
      join (select 1 as k from rdb$database union all select 2 from rdb$database) r on r.k = seq
      where tm = :x1 and seq2 = 999;
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, 3, r.k, decode(r.k, 1, 'Difference', 'Actual / Planning'), decode(r.k, 1, 'Actual - Planning', '%'),
        iif(r.k = 1, a.m101 - p.m101, iif(p.m101 > 0, round(a.m101 * 100 / p.m101, 2), 0)),
        iif(r.k = 1, a.m201 - p.m201, iif(p.m201 > 0, round(a.m201 * 100 / p.m201, 2), 0)),
        iif(r.k = 1, a.m301 - p.m301, iif(p.m301 > 0, round(a.m301 * 100 / p.m301, 2), 0)),
        iif(r.k = 1, a.m401 - p.m401, iif(p.m401 > 0, round(a.m401 * 100 / p.m401, 2), 0)),
        iif(r.k = 1, a.m501 - p.m501, iif(p.m501 > 0, round(a.m501 * 100 / p.m501, 2), 0)),
        iif(r.k = 1, a.m601 - p.m601, iif(p.m601 > 0, round(a.m601 * 100 / p.m601, 2), 0)),
        iif(r.k = 1, a.m701 - p.m701, iif(p.m701 > 0, round(a.m701 * 100 / p.m701, 2), 0)),
        iif(r.k = 1, a.m801 - p.m801, iif(p.m801 > 0, round(a.m801 * 100 / p.m801, 2), 0)),
        iif(r.k = 1, a.m901 - p.m901, iif(p.m901 > 0, round(a.m901 * 100 / p.m901, 2), 0)),
        iif(r.k = 1, a.m1001 - p.m1001, iif(p.m1001 > 0, round(a.m1001 * 100 / p.m1001, 2), 0)),
        iif(r.k = 1, a.m1101 - p.m1101, iif(p.m1101 > 0, round(a.m1101 * 100 / p.m1101, 2), 0)),
        iif(r.k = 1, a.m1201 - p.m1201, iif(p.m1201 > 0, round(a.m1201 * 100 / p.m1201, 2), 0))
      from tbl_cap_newformat a, tbl_cap_newformat p, (select 1 as k from rdb$database union all select 2 from rdb$database) r
      where a.tm = :x1 and a.seq = 2 and a.seq2 = 999 and p.tm = :x1 and p.seq = 1 and p.seq2 = 999;
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, 3, r.k + 2, decode(r.k, 1, 'Capacity', 'Planning / Capacity'), decode(r.k, 1, 'e100', '%'),
        iif(r.k = 1, c.m101, iif(c.m101 > 0, round(p.m101 * 100 / c.m101, 2), 0)),
        iif(r.k = 1, c.m201, iif(c.m201 > 0, round(p.m201 * 100 / c.m201, 2), 0)),
        iif(r.k = 1, c.m301, iif(c.m301 > 0, round(p.m301 * 100 / c.m301, 2), 0)),
        iif(r.k = 1, c.m401, iif(c.m401 > 0, round(p.m401 * 100 / c.m401, 2), 0)),
        iif(r.k = 1, c.m501, iif(c.m501 > 0, round(p.m501 * 100 / c.m501, 2), 0)),
        iif(r.k = 1, c.m601, iif(c.m601 > 0, round(p.m601 * 100 / c.m601, 2), 0)),
        iif(r.k = 1, c.m701, iif(c.m701 > 0, round(p.m701 * 100 / c.m701, 2), 0)),
        iif(r.k = 1, c.m801, iif(c.m801 > 0, round(p.m801 * 100 / c.m801, 2), 0)),
        iif(r.k = 1, c.m901, iif(c.m901 > 0, round(p.m901 * 100 / c.m901, 2), 0)),
        iif(r.k = 1, c.m1001, iif(c.m1001 > 0, round(p.m1001 * 100 / c.m1001, 2), 0)),
        iif(r.k = 1, c.m1101, iif(c.m1101 > 0, round(p.m1101 * 100 / c.m1101, 2), 0)),
        iif(r.k = 1, c.m1201, iif(c.m1201 > 0, round(p.m1201 * 100 / c.m1201, 2), 0))
      from tbl_cap_newformat c, tbl_cap_newformat p, (select 1 as k from rdb$database union all select 2 from rdb$database) r
      where c.tm = :x1 and c.seq = 8 and c.seq2 = 3 and p.tm = :x1 and p.seq = 1 and p.seq2 = 999;
end^

SET TERM ; ^
