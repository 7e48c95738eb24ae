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

SET TERM ^ ;

-- One report row: twelve month values, their normal and abnormal aT3; the
-- total is the sum of the values.
create or alter procedure sp_cap_nf_put (x_tm timestamp, x_seq integer, x_seq1 integer, x_seq2 integer,
  x_sdesc varchar(50), x_sdesc1 varchar(50),
  v1 double precision, v2 double precision, v3 double precision, v4 double precision, v5 double precision, v6 double precision, v7 double precision, v8 double precision, v9 double precision, v10 double precision, v11 double precision, v12 double precision,
  n1 double precision, n2 double precision, n3 double precision, n4 double precision, n5 double precision, n6 double precision, n7 double precision, n8 double precision, n9 double precision, n10 double precision, n11 double precision, n12 double precision,
  b1 double precision, b2 double precision, b3 double precision, b4 double precision, b5 double precision, b6 double precision, b7 double precision, b8 double precision, b9 double precision, b10 double precision, b11 double precision, b12 double precision)
as
begin
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1,
    m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
  values (:x_tm, :x_seq, :x_seq1, :x_seq2, :x_sdesc, :x_sdesc1,
    coalesce(:v1, 0), coalesce(:n1, 0), coalesce(:b1, 0), coalesce(:v2, 0), coalesce(:n2, 0), coalesce(:b2, 0), coalesce(:v3, 0), coalesce(:n3, 0), coalesce(:b3, 0), coalesce(:v4, 0), coalesce(:n4, 0), coalesce(:b4, 0), coalesce(:v5, 0), coalesce(:n5, 0), coalesce(:b5, 0), coalesce(:v6, 0), coalesce(:n6, 0), coalesce(:b6, 0), coalesce(:v7, 0), coalesce(:n7, 0), coalesce(:b7, 0), coalesce(:v8, 0), coalesce(:n8, 0), coalesce(:b8, 0), coalesce(:v9, 0), coalesce(:n9, 0), coalesce(:b9, 0), coalesce(:v10, 0), coalesce(:n10, 0), coalesce(:b10, 0), coalesce(:v11, 0), coalesce(:n11, 0), coalesce(:b11, 0), coalesce(:v12, 0), coalesce(:n12, 0), coalesce(:b12, 0),
    coalesce(:v1, 0) + coalesce(:v2, 0) + coalesce(:v3, 0) + coalesce(:v4, 0) + coalesce(:v5, 0) + coalesce(:v6, 0) + coalesce(:v7, 0) + coalesce(:v8, 0) + coalesce(:v9, 0) + coalesce(:v10, 0) + coalesce(:v11, 0) + coalesce(:v12, 0));
end^

-- A row of values only.
create or alter procedure sp_cap_nf_val (x_tm timestamp, x_seq integer, x_seq2 integer, x_sdesc varchar(50),
  x_sdesc1 varchar(50), v1 double precision, v2 double precision, v3 double precision, v4 double precision, v5 double precision, v6 double precision, v7 double precision, v8 double precision, v9 double precision, v10 double precision, v11 double precision, v12 double precision)
as
begin
  execute procedure sp_cap_nf_put(:x_tm, :x_seq, :x_seq2, :x_seq2, :x_sdesc, :x_sdesc1, :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
end^

-- The total row (seq2 999) of a group: every cell summed over its rows.
create or alter procedure sp_cap_nf_total (x_tm timestamp, x_seq integer, x_sdesc varchar(50))
as
begin
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1,
    m101, m102, m103, m201, m202, m203, m301, m302, m303, m401, m402, m403, m501, m502, m503, m601, m602, m603, m701, m702, m703, m801, m802, m803, m901, m902, m903, m1001, m1002, m1003, m1101, m1102, m1103, m1201, m1202, m1203, ttl)
  select :x_tm, :x_seq, 999, 999, :x_sdesc, 'Total',
    coalesce(sum(m101), 0), coalesce(sum(m102), 0), coalesce(sum(m103), 0), coalesce(sum(m201), 0), coalesce(sum(m202), 0), coalesce(sum(m203), 0), coalesce(sum(m301), 0), coalesce(sum(m302), 0), coalesce(sum(m303), 0), coalesce(sum(m401), 0), coalesce(sum(m402), 0), coalesce(sum(m403), 0), coalesce(sum(m501), 0), coalesce(sum(m502), 0), coalesce(sum(m503), 0), coalesce(sum(m601), 0), coalesce(sum(m602), 0), coalesce(sum(m603), 0), coalesce(sum(m701), 0), coalesce(sum(m702), 0), coalesce(sum(m703), 0), coalesce(sum(m801), 0), coalesce(sum(m802), 0), coalesce(sum(m803), 0), coalesce(sum(m901), 0), coalesce(sum(m902), 0), coalesce(sum(m903), 0), coalesce(sum(m1001), 0), coalesce(sum(m1002), 0), coalesce(sum(m1003), 0), coalesce(sum(m1101), 0), coalesce(sum(m1102), 0), coalesce(sum(m1103), 0), coalesce(sum(m1201), 0), coalesce(sum(m1202), 0), coalesce(sum(m1203), 0),
    coalesce(sum(ttl), 0)
  from tbl_cap_newformat where tm = :x_tm and seq = :x_seq and seq2 < 999;
end^

-- Row a of group sa divided by row b of group sb, month by month (x 100
-- when x_pct is 1); 0 where the divisor is not above 0. The total divides
-- the totals.
create or alter procedure sp_cap_nf_ratio (x_tm timestamp, x_seq integer, x_seq2 integer, x_sdesc varchar(50),
  x_sdesc1 varchar(50), sa integer, ra integer, sb integer, rb integer, x_pct smallint)
as
declare variable a1 double precision;
declare variable a2 double precision;
declare variable a3 double precision;
declare variable a4 double precision;
declare variable a5 double precision;
declare variable a6 double precision;
declare variable a7 double precision;
declare variable a8 double precision;
declare variable a9 double precision;
declare variable a10 double precision;
declare variable a11 double precision;
declare variable a12 double precision;
declare variable b1 double precision;
declare variable b2 double precision;
declare variable b3 double precision;
declare variable b4 double precision;
declare variable b5 double precision;
declare variable b6 double precision;
declare variable b7 double precision;
declare variable b8 double precision;
declare variable b9 double precision;
declare variable b10 double precision;
declare variable b11 double precision;
declare variable b12 double precision;
declare variable ta double precision;
declare variable tb double precision;
declare variable f double precision;
begin
  f = iif(x_pct = 1, 100, 1);
  a1 = 0;
  a2 = 0;
  a3 = 0;
  a4 = 0;
  a5 = 0;
  a6 = 0;
  a7 = 0;
  a8 = 0;
  a9 = 0;
  a10 = 0;
  a11 = 0;
  a12 = 0;
  b1 = 0;
  b2 = 0;
  b3 = 0;
  b4 = 0;
  b5 = 0;
  b6 = 0;
  b7 = 0;
  b8 = 0;
  b9 = 0;
  b10 = 0;
  b11 = 0;
  b12 = 0;
  ta = 0;
  tb = 0;
  select m101, m201, m301, m401, m501, m601, m701, m801, m901, m1001, m1101, m1201, ttl from tbl_cap_newformat
    where tm = :x_tm and seq = :sa and seq2 = :ra into :a1, :a2, :a3, :a4, :a5, :a6, :a7, :a8, :a9, :a10, :a11, :a12, :ta;
  select m101, m201, m301, m401, m501, m601, m701, m801, m901, m1001, m1101, m1201, ttl from tbl_cap_newformat
    where tm = :x_tm and seq = :sb and seq2 = :rb into :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11, :b12, :tb;
  insert into tbl_cap_newformat (tm, seq, seq1, seq2, sdesc, sdesc1, m101, m201, m301, m401, m501, m601, m701, m801, m901, m1001, m1101, m1201, ttl)
  values (:x_tm, :x_seq, :x_seq2, :x_seq2, :x_sdesc, :x_sdesc1,
    iif(coalesce(:b1, 0) > 0, round(coalesce(:a1, 0) * :f / :b1, 4), 0),
    iif(coalesce(:b2, 0) > 0, round(coalesce(:a2, 0) * :f / :b2, 4), 0),
    iif(coalesce(:b3, 0) > 0, round(coalesce(:a3, 0) * :f / :b3, 4), 0),
    iif(coalesce(:b4, 0) > 0, round(coalesce(:a4, 0) * :f / :b4, 4), 0),
    iif(coalesce(:b5, 0) > 0, round(coalesce(:a5, 0) * :f / :b5, 4), 0),
    iif(coalesce(:b6, 0) > 0, round(coalesce(:a6, 0) * :f / :b6, 4), 0),
    iif(coalesce(:b7, 0) > 0, round(coalesce(:a7, 0) * :f / :b7, 4), 0),
    iif(coalesce(:b8, 0) > 0, round(coalesce(:a8, 0) * :f / :b8, 4), 0),
    iif(coalesce(:b9, 0) > 0, round(coalesce(:a9, 0) * :f / :b9, 4), 0),
    iif(coalesce(:b10, 0) > 0, round(coalesce(:a10, 0) * :f / :b10, 4), 0),
    iif(coalesce(:b11, 0) > 0, round(coalesce(:a11, 0) * :f / :b11, 4), 0),
    iif(coalesce(:b12, 0) > 0, round(coalesce(:a12, 0) * :f / :b12, 4), 0),
    iif(coalesce(:tb, 0) > 0, round(coalesce(:ta, 0) * :f / :tb, 4), 0));
end^

-- The run (x1) of a plant (x2; "ALL": every plant), year (x3) and balancing
-- option (x4). Groups: 1 planning SAH and 2 actual SAH by customer (actual
-- with the aT3 SAH of the month: normal up to 28 days ahead, abnormal
-- beyond), 3 lines, 4 ratios, 5 quantities and SAH by product, 6 (B/U) and
-- 7 (K) per customer, 8 actual SAH by product and capacity, 9 counts and
-- coverage; the month summary.
create or alter procedure sp_cap_gen_newformat_new (x1 timestamp, x2 varchar(10), x3 integer, x4 integer)
as
declare variable c varchar(10);
declare variable i integer;
declare variable g integer;
declare variable pr varchar(1);
declare variable k integer;
declare variable cap double precision;
declare variable pl double precision;
declare variable ac double precision;
declare variable v1 double precision;
declare variable v2 double precision;
declare variable v3 double precision;
declare variable v4 double precision;
declare variable v5 double precision;
declare variable v6 double precision;
declare variable v7 double precision;
declare variable v8 double precision;
declare variable v9 double precision;
declare variable v10 double precision;
declare variable v11 double precision;
declare variable v12 double precision;
declare variable n1 double precision;
declare variable n2 double precision;
declare variable n3 double precision;
declare variable n4 double precision;
declare variable n5 double precision;
declare variable n6 double precision;
declare variable n7 double precision;
declare variable n8 double precision;
declare variable n9 double precision;
declare variable n10 double precision;
declare variable n11 double precision;
declare variable n12 double precision;
declare variable b1 double precision;
declare variable b2 double precision;
declare variable b3 double precision;
declare variable b4 double precision;
declare variable b5 double precision;
declare variable b6 double precision;
declare variable b7 double precision;
declare variable b8 double precision;
declare variable b9 double precision;
declare variable b10 double precision;
declare variable b11 double precision;
declare variable b12 double precision;
declare variable q1 double precision;
declare variable q2 double precision;
declare variable q3 double precision;
declare variable q4 double precision;
declare variable q5 double precision;
declare variable q6 double precision;
declare variable q7 double precision;
declare variable q8 double precision;
declare variable q9 double precision;
declare variable q10 double precision;
declare variable q11 double precision;
declare variable q12 double precision;
declare variable t1 double precision;
declare variable t2 double precision;
declare variable t3 double precision;
declare variable t4 double precision;
declare variable t5 double precision;
declare variable t6 double precision;
declare variable t7 double precision;
declare variable t8 double precision;
declare variable t9 double precision;
declare variable t10 double precision;
declare variable t11 double precision;
declare variable t12 double precision;
declare variable ab1 double precision;
declare variable ab2 double precision;
declare variable ab3 double precision;
declare variable ab4 double precision;
declare variable ab5 double precision;
declare variable ab6 double precision;
declare variable ab7 double precision;
declare variable ab8 double precision;
declare variable ab9 double precision;
declare variable ab10 double precision;
declare variable ab11 double precision;
declare variable ab12 double precision;
declare variable ak1 double precision;
declare variable ak2 double precision;
declare variable ak3 double precision;
declare variable ak4 double precision;
declare variable ak5 double precision;
declare variable ak6 double precision;
declare variable ak7 double precision;
declare variable ak8 double precision;
declare variable ak9 double precision;
declare variable ak10 double precision;
declare variable ak11 double precision;
declare variable ak12 double precision;
declare variable cn1 double precision;
declare variable cn2 double precision;
declare variable cn3 double precision;
declare variable cn4 double precision;
declare variable cn5 double precision;
declare variable cn6 double precision;
declare variable cn7 double precision;
declare variable cn8 double precision;
declare variable cn9 double precision;
declare variable cn10 double precision;
declare variable cn11 double precision;
declare variable cn12 double precision;
declare variable c2 varchar(10);
begin
  delete from tbl_cap_newformat where tm = :x1;
  delete from tbl_cap_newformat_sum1 where tm = :x1;
  if (x2 is null or x3 is null) then
    exit;

  -- 1: planning SAH by customer.
  i = 0;
  for select p.cust,
           sum(iif(p.m1 = 1, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 2, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 3, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 4, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 5, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 6, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 7, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 8, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 9, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 10, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 11, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0)),
           sum(iif(p.m1 = 12, iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0))
      from tbl_cap_oa_proj p
      where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 and p.sel = 1
      group by p.cust order by p.cust
      into :c, :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12 do
  begin
    i = i + 1;
    execute procedure sp_cap_nf_val(:x1, 1, :i, :c, 'Planning SAH', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
  end
  execute procedure sp_cap_nf_total(:x1, 1, 'Planning SAH');

  -- 2: actual SAH by customer (one pass over the ledger, which also gives
  -- the actual SAH by product of group 8 and the customers with output of
  -- group 9), with the aT3 SAH of the month.
  i = 0;
  c = null;
  v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0;
  ab1 = 0; ab2 = 0; ab3 = 0; ab4 = 0; ab5 = 0; ab6 = 0; ab7 = 0; ab8 = 0; ab9 = 0; ab10 = 0; ab11 = 0; ab12 = 0;
  ak1 = 0; ak2 = 0; ak3 = 0; ak4 = 0; ak5 = 0; ak6 = 0; ak7 = 0; ak8 = 0; ak9 = 0; ak10 = 0; ak11 = 0; ak12 = 0;
  cn1 = 0; cn2 = 0; cn3 = 0; cn4 = 0; cn5 = 0; cn6 = 0; cn7 = 0; cn8 = 0; cn9 = 0; cn10 = 0; cn11 = 0; cn12 = 0;
  for select p.cust, p.flag6, sum(iif(extract(month from p.dt1) = 1, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 2, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 3, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 4, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 5, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 6, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 7, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 8, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 9, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 10, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 11, p.sah, 0)),
           sum(iif(extract(month from p.dt1) = 12, p.sah, 0))
      from view_cust_flag6_sah p
      where (:x2 = 'ALL' or p.tplant = :x2) and extract(year from p.dt1) = :x3
      group by p.cust, p.flag6 order by p.cust, p.flag6
      into :c2, :pr, :t1, :t2, :t3, :t4, :t5, :t6, :t7, :t8, :t9, :t10, :t11, :t12 do
  begin
    if (c is not null and c2 <> c) then
    begin
      i = i + 1;
      execute procedure sp_cap_nf_val(:x1, 2, :i, :c, 'Actual SAH', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
      cn1 = cn1 + iif(v1 <> 0, 1, 0); cn2 = cn2 + iif(v2 <> 0, 1, 0); cn3 = cn3 + iif(v3 <> 0, 1, 0); cn4 = cn4 + iif(v4 <> 0, 1, 0); cn5 = cn5 + iif(v5 <> 0, 1, 0); cn6 = cn6 + iif(v6 <> 0, 1, 0); cn7 = cn7 + iif(v7 <> 0, 1, 0); cn8 = cn8 + iif(v8 <> 0, 1, 0); cn9 = cn9 + iif(v9 <> 0, 1, 0); cn10 = cn10 + iif(v10 <> 0, 1, 0); cn11 = cn11 + iif(v11 <> 0, 1, 0); cn12 = cn12 + iif(v12 <> 0, 1, 0);
      v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0;
    end
    c = c2;
    v1 = v1 + t1; v2 = v2 + t2; v3 = v3 + t3; v4 = v4 + t4; v5 = v5 + t5; v6 = v6 + t6; v7 = v7 + t7; v8 = v8 + t8; v9 = v9 + t9; v10 = v10 + t10; v11 = v11 + t11; v12 = v12 + t12;
    if (pr = 'K') then
    begin
      ak1 = ak1 + t1; ak2 = ak2 + t2; ak3 = ak3 + t3; ak4 = ak4 + t4; ak5 = ak5 + t5; ak6 = ak6 + t6; ak7 = ak7 + t7; ak8 = ak8 + t8; ak9 = ak9 + t9; ak10 = ak10 + t10; ak11 = ak11 + t11; ak12 = ak12 + t12;
    end
    else
    begin
      ab1 = ab1 + t1; ab2 = ab2 + t2; ab3 = ab3 + t3; ab4 = ab4 + t4; ab5 = ab5 + t5; ab6 = ab6 + t6; ab7 = ab7 + t7; ab8 = ab8 + t8; ab9 = ab9 + t9; ab10 = ab10 + t10; ab11 = ab11 + t11; ab12 = ab12 + t12;
    end
  end
  if (c is not null) then
  begin
    i = i + 1;
    execute procedure sp_cap_nf_val(:x1, 2, :i, :c, 'Actual SAH', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
    cn1 = cn1 + iif(v1 <> 0, 1, 0); cn2 = cn2 + iif(v2 <> 0, 1, 0); cn3 = cn3 + iif(v3 <> 0, 1, 0); cn4 = cn4 + iif(v4 <> 0, 1, 0); cn5 = cn5 + iif(v5 <> 0, 1, 0); cn6 = cn6 + iif(v6 <> 0, 1, 0); cn7 = cn7 + iif(v7 <> 0, 1, 0); cn8 = cn8 + iif(v8 <> 0, 1, 0); cn9 = cn9 + iif(v9 <> 0, 1, 0); cn10 = cn10 + iif(v10 <> 0, 1, 0); cn11 = cn11 + iif(v11 <> 0, 1, 0); cn12 = cn12 + iif(v12 <> 0, 1, 0);
  end
  for select substring(p.j_no from 1 for 4),
           sum(iif(extract(month from p.at3dt) = 1, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 2, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 3, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 4, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 5, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 6, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 7, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 8, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 9, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 10, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 11, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 12, iif(p.t3dt - p.at3dt <= 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 1, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 2, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 3, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 4, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 5, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 6, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 7, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 8, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 9, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 10, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 11, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0)),
           sum(iif(extract(month from p.at3dt) = 12, iif(p.t3dt - p.at3dt > 28, coalesce(p.qty, 0) * coalesce(p.sah, 0), 0), 0))
      from tbl_cap_erprwo p
      where (:x2 = 'ALL' or p.tplant = :x2) and p.t3dt > p.at3dt and extract(year from p.at3dt) = :x3
      group by 1 order by 1
      into :c, :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12, :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11, :b12 do
  begin
    update tbl_cap_newformat set m102 = :n1, m103 = :b1, m202 = :n2, m203 = :b2, m302 = :n3, m303 = :b3, m402 = :n4, m403 = :b4, m502 = :n5, m503 = :b5, m602 = :n6, m603 = :b6, m702 = :n7, m703 = :b7, m802 = :n8, m803 = :b8, m902 = :n9, m903 = :b9, m1002 = :n10, m1003 = :b10, m1102 = :n11, m1103 = :b11, m1202 = :n12, m1203 = :b12
      where tm = :x1 and seq = 2 and seq2 < 999 and sdesc = :c;
    if (row_count = 0) then
    begin
      i = i + 1;
      execute procedure sp_cap_nf_put(:x1, 2, :i, :i, :c, 'Actual SAH', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12, :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11, :b12);
    end
  end
  execute procedure sp_cap_nf_total(:x1, 2, 'Actual SAH');

  -- 3: projection lines (1 B/U, 2 K: the weekly lines averaged over the
  -- month's weeks) and loaded lines (6 B/U, 7 K).
  v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0;
  n1 = 0; n2 = 0; n3 = 0; n4 = 0; n5 = 0; n6 = 0; n7 = 0; n8 = 0; n9 = 0; n10 = 0; n11 = 0; n12 = 0;
  select coalesce(avg(iif(x.m1 = 1, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 2, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 3, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 4, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 5, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 6, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 7, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 8, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 9, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 10, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 11, x.bu, null)), 0),
           coalesce(avg(iif(x.m1 = 12, x.bu, null)), 0),
         coalesce(avg(iif(x.m1 = 1, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 2, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 3, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 4, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 5, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 6, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 7, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 8, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 9, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 10, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 11, x.k, null)), 0),
           coalesce(avg(iif(x.m1 = 12, x.k, null)), 0)
    from (select p.m1, p.wk, sum(coalesce(p.bline, 0) + coalesce(p.uline, 0)) bu, sum(coalesce(p.kline, 0)) k
          from tbl_cap_oa p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 group by p.m1, p.wk) x
    into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12, :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12;
  execute procedure sp_cap_nf_val(:x1, 3, 1, 'Lines', 'Projection B/U', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
  execute procedure sp_cap_nf_val(:x1, 3, 2, 'Lines', 'Projection K', :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12);
  v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0;
  n1 = 0; n2 = 0; n3 = 0; n4 = 0; n5 = 0; n6 = 0; n7 = 0; n8 = 0; n9 = 0; n10 = 0; n11 = 0; n12 = 0;
  select count(distinct iif(p.m1 = 1 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 2 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 3 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 4 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 5 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 6 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 7 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 8 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 9 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 10 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 11 and not p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 12 and not p.flag6 starting with 'K', p.pline, null)),
         count(distinct iif(p.m1 = 1 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 2 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 3 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 4 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 5 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 6 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 7 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 8 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 9 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 10 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 11 and p.flag6 starting with 'K', p.pline, null)),
           count(distinct iif(p.m1 = 12 and p.flag6 starting with 'K', p.pline, null))
    from tbl_cap_fty p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 and p.pcap > 0
    into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12, :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12;
  execute procedure sp_cap_nf_val(:x1, 3, 6, 'Lines', 'Current B/U', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
  execute procedure sp_cap_nf_val(:x1, 3, 7, 'Lines', 'Current K', :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12);

  -- 5: projection quantity and planning SAH by product.
  v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0; n1 = 0; n2 = 0; n3 = 0; n4 = 0; n5 = 0; n6 = 0; n7 = 0; n8 = 0; n9 = 0; n10 = 0; n11 = 0; n12 = 0; b1 = 0; b2 = 0; b3 = 0; b4 = 0; b5 = 0; b6 = 0; b7 = 0; b8 = 0; b9 = 0; b10 = 0; b11 = 0; b12 = 0; q1 = 0; q2 = 0; q3 = 0; q4 = 0; q5 = 0; q6 = 0; q7 = 0; q8 = 0; q9 = 0; q10 = 0; q11 = 0; q12 = 0;
  select sum(iif(p.m1 = 1, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 2, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 3, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 4, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 5, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 6, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 7, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 8, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 9, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 10, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 11, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 12, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
         sum(iif(p.m1 = 1, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 2, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 3, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 4, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 5, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 6, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 7, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 8, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 9, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 10, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 11, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 12, iif((p.flag6 starting with 'B' or p.flag6 starting with 'U'), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
         sum(iif(p.m1 = 1, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 2, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 3, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 4, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 5, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 6, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 7, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 8, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 9, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 10, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 11, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 12, iif(p.flag6 starting with 'K', (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
         sum(iif(p.m1 = 1, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 2, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 3, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 4, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 5, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 6, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 7, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 8, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 9, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 10, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 11, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 12, iif(p.flag6 starting with 'K', iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0))
    from tbl_cap_oa_proj p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 and p.sel = 1
    into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12, :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12, :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11, :b12, :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12;
  execute procedure sp_cap_nf_val(:x1, 5, 1, 'Qty', 'B/U', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
  execute procedure sp_cap_nf_val(:x1, 5, 2, 'SAH', 'B/U', :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12);
  execute procedure sp_cap_nf_val(:x1, 5, 3, 'Qty', 'K', :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11, :b12);
  execute procedure sp_cap_nf_val(:x1, 5, 4, 'SAH', 'K', :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12);

  -- 8: actual SAH by product and the option's capacity (e100); 4: actual
  -- against planning by product, capacity use, SAH per piece.
  execute procedure sp_cap_nf_val(:x1, 8, 1, 'Actual', 'B/U', :ab1, :ab2, :ab3, :ab4, :ab5, :ab6, :ab7, :ab8, :ab9, :ab10, :ab11, :ab12);
  execute procedure sp_cap_nf_val(:x1, 8, 2, 'Actual', 'K', :ak1, :ak2, :ak3, :ak4, :ak5, :ak6, :ak7, :ak8, :ak9, :ak10, :ak11, :ak12);
  v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0;
  select sum(coalesce(e.m1, 0)), sum(coalesce(e.m2, 0)), sum(coalesce(e.m3, 0)), sum(coalesce(e.m4, 0)), sum(coalesce(e.m5, 0)), sum(coalesce(e.m6, 0)), sum(coalesce(e.m7, 0)), sum(coalesce(e.m8, 0)), sum(coalesce(e.m9, 0)), sum(coalesce(e.m10, 0)), sum(coalesce(e.m11, 0)), sum(coalesce(e.m12, 0)) from tbl_cap_ftyelements e
    where (:x2 = 'ALL' or e.tplant = :x2) and e.yr = :x3 and e.seq = :x4 and e.seq1 = 100
    into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12;
  execute procedure sp_cap_nf_val(:x1, 8, 3, 'Capacity', 'e100', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
  execute procedure sp_cap_nf_ratio(:x1, 4, 1, 'Actual / Planning %', 'B/U', 8, 1, 5, 2, 1);
  execute procedure sp_cap_nf_ratio(:x1, 4, 2, 'Actual / Planning %', 'K', 8, 2, 5, 4, 1);
  execute procedure sp_cap_nf_ratio(:x1, 4, 3, 'Capacity use %', 'Planning', 1, 999, 8, 3, 1);
  execute procedure sp_cap_nf_ratio(:x1, 4, 4, 'Capacity use %', 'Actual', 2, 999, 8, 3, 1);
  execute procedure sp_cap_nf_ratio(:x1, 4, 5, 'SAH / pc', 'B/U', 5, 2, 5, 1, 0);
  execute procedure sp_cap_nf_ratio(:x1, 4, 6, 'SAH / pc', 'K', 5, 4, 5, 3, 0);

  -- 6 (B/U) and 7 (K): per customer quantity, SAH, SAH per piece and lines.
  g = 6;
  while (g <= 7) do
  begin
    pr = iif(g = 6, 'B', 'K');
    i = 0;
    for select p.cust,
             sum(iif(p.m1 = 1, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 2, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 3, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 4, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 5, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 6, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 7, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 8, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 9, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 10, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 11, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
           sum(iif(p.m1 = 12, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)), 0), 0)),
             sum(iif(p.m1 = 1, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 2, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 3, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 4, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 5, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 6, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 7, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 8, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 9, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 10, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 11, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0)),
           sum(iif(p.m1 = 12, iif((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')), iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100), 0), 0))
        from tbl_cap_oa_proj p
        where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 and p.sel = 1
          and ((:pr = 'K' and p.flag6 starting with 'K') or (:pr = 'B' and (p.flag6 starting with 'B' or p.flag6 starting with 'U')))
        group by p.cust order by p.cust
        into :c, :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12, :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12 do
    begin
      i = i + 1;
      execute procedure sp_cap_nf_val(:x1, :g, 4 * :i - 3, :c, 'Qty', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
      execute procedure sp_cap_nf_val(:x1, :g, 4 * :i - 2, :c, 'SAH', :n1, :n2, :n3, :n4, :n5, :n6, :n7, :n8, :n9, :n10, :n11, :n12);
      execute procedure sp_cap_nf_val(:x1, :g, 4 * :i - 1, :c, 'SAH / pc',
        iif(:v1 > 0, round(:n1 / :v1, 4), 0), iif(:v2 > 0, round(:n2 / :v2, 4), 0), iif(:v3 > 0, round(:n3 / :v3, 4), 0), iif(:v4 > 0, round(:n4 / :v4, 4), 0), iif(:v5 > 0, round(:n5 / :v5, 4), 0), iif(:v6 > 0, round(:n6 / :v6, 4), 0), iif(:v7 > 0, round(:n7 / :v7, 4), 0), iif(:v8 > 0, round(:n8 / :v8, 4), 0), iif(:v9 > 0, round(:n9 / :v9, 4), 0), iif(:v10 > 0, round(:n10 / :v10, 4), 0), iif(:v11 > 0, round(:n11 / :v11, 4), 0), iif(:v12 > 0, round(:n12 / :v12, 4), 0));
      execute procedure sp_cap_nf_val(:x1, :g, 4 * :i, :c, 'Lines', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    end
    -- lines of the customers: the weekly projection lines averaged over the month's weeks
    for select x.cust, coalesce(avg(iif(x.m1 = 1, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 2, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 3, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 4, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 5, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 6, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 7, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 8, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 9, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 10, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 11, x.l, null)), 0),
             coalesce(avg(iif(x.m1 = 12, x.l, null)), 0)
        from (select p.cust, p.m1, p.wk, sum(iif(:pr = 'K', coalesce(p.kline, 0), coalesce(p.bline, 0) + coalesce(p.uline, 0))) l
              from tbl_cap_oa p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 group by p.cust, p.m1, p.wk) x
        group by x.cust
        into :c, :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11, :b12 do
      update tbl_cap_newformat set m101 = :b1, m201 = :b2, m301 = :b3, m401 = :b4, m501 = :b5, m601 = :b6, m701 = :b7, m801 = :b8, m901 = :b9, m1001 = :b10, m1101 = :b11, m1201 = :b12,
        ttl = :b1 + :b2 + :b3 + :b4 + :b5 + :b6 + :b7 + :b8 + :b9 + :b10 + :b11 + :b12
        where tm = :x1 and seq = :g and sdesc = :c and sdesc1 = 'Lines';
    -- SAH per piece over the year: the totals divided
    update tbl_cap_newformat r set ttl = coalesce((select iif(q.ttl > 0, round(s.ttl / q.ttl, 4), 0)
        from tbl_cap_newformat q, tbl_cap_newformat s
        where q.tm = r.tm and q.seq = r.seq and q.seq2 = r.seq2 - 2 and s.tm = r.tm and s.seq = r.seq and s.seq2 = r.seq2 - 1), 0)
      where r.tm = :x1 and r.seq = :g and r.sdesc1 = 'SAH / pc';
    v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0;
    select coalesce(sum(m101), 0), coalesce(sum(m201), 0), coalesce(sum(m301), 0), coalesce(sum(m401), 0), coalesce(sum(m501), 0), coalesce(sum(m601), 0), coalesce(sum(m701), 0), coalesce(sum(m801), 0), coalesce(sum(m901), 0), coalesce(sum(m1001), 0), coalesce(sum(m1101), 0), coalesce(sum(m1201), 0) from tbl_cap_newformat
      where tm = :x1 and seq = :g and mod(seq2, 4) = 1 and seq2 < 999 into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12;
    execute procedure sp_cap_nf_val(:x1, :g, 999, 'Projection', 'Total', :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
    g = g + 1;
  end

  -- 9: counts (1 customers planned, 2 customers with output, 3 B/U and 4 K
  -- customers, 5 loaded B/U and 6 K lines, 7 CWO lines with aT3 ahead,
  -- 8 of them beyond 28 days) and 9 the coverage: actual x 100 / planning.
  k = 1;
  while (k <= 8) do
  begin
    v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0;
    if (k = 1) then
      select count(distinct iif(p.m1 = 1 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 2 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 3 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 4 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 5 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 6 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 7 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 8 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 9 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 10 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 11 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null)), count(distinct iif(p.m1 = 12 and iif(p.sah0 is null or p.sahp is null, 0, (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + p.sahp) / 100) > 0, p.cust, null))
        from tbl_cap_oa_proj p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 and p.sel = 1 into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12;
    else if (k = 2) then
    begin
      v1 = cn1; v2 = cn2; v3 = cn3; v4 = cn4; v5 = cn5; v6 = cn6; v7 = cn7; v8 = cn8; v9 = cn9; v10 = cn10; v11 = cn11; v12 = cn12;
    end
    else if (k = 3 or k = 4) then
      select count(distinct iif(p.m1 = 1 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 2 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 3 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 4 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 5 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 6 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 7 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 8 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 9 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 10 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 11 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null)), count(distinct iif(p.m1 = 12 and (coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) > 0, p.cust, null))
        from tbl_cap_oa_proj p where (:x2 = 'ALL' or p.tplant = :x2) and p.yr = :x3 and p.sel = 1
          and ((:k = 4 and p.flag6 starting with 'K') or (:k = 3 and (p.flag6 starting with 'B' or p.flag6 starting with 'U'))) into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12;
    else if (k = 5 or k = 6) then
      select m101, m201, m301, m401, m501, m601, m701, m801, m901, m1001, m1101, m1201 from tbl_cap_newformat
        where tm = :x1 and seq = 3 and seq2 = :k + 1 into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12;
    else
      select sum(iif(extract(month from p.at3dt) = 1, 1, 0)), sum(iif(extract(month from p.at3dt) = 2, 1, 0)), sum(iif(extract(month from p.at3dt) = 3, 1, 0)), sum(iif(extract(month from p.at3dt) = 4, 1, 0)), sum(iif(extract(month from p.at3dt) = 5, 1, 0)), sum(iif(extract(month from p.at3dt) = 6, 1, 0)), sum(iif(extract(month from p.at3dt) = 7, 1, 0)), sum(iif(extract(month from p.at3dt) = 8, 1, 0)), sum(iif(extract(month from p.at3dt) = 9, 1, 0)), sum(iif(extract(month from p.at3dt) = 10, 1, 0)), sum(iif(extract(month from p.at3dt) = 11, 1, 0)), sum(iif(extract(month from p.at3dt) = 12, 1, 0))
        from tbl_cap_erprwo p where (:x2 = 'ALL' or p.tplant = :x2) and p.t3dt - p.at3dt > iif(:k = 8, 28, 0)
          and extract(year from p.at3dt) = :x3 into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12;
    execute procedure sp_cap_nf_val(:x1, 9, :k, 'Count',
      decode(:k, 1, 'Customers planned', 2, 'Customers with output', 3, 'Customers B/U', 4, 'Customers K',
             5, 'Loaded lines B/U', 6, 'Loaded lines K', 7, 'CWO lines aT3', 'CWO lines aT3 > 28 days'), :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12);
    k = k + 1;
  end
  execute procedure sp_cap_nf_ratio(:x1, 9, 9, 'Coverage %', 'Actual / Planning', 2, 999, 1, 999, 1);

  -- The month summary.
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, 1, 1, 'Planning SAH', '', m101, m201, m301, m401, m501, m601, m701, m801, m901, m1001, m1101, m1201 from tbl_cap_newformat
    where tm = :x1 and seq = 1 and seq2 = 999;
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, 2, 1, 'Actual SAH', '', m101, m201, m301, m401, m501, m601, m701, m801, m901, m1001, m1101, m1201 from tbl_cap_newformat
    where tm = :x1 and seq = 2 and seq2 = 999;
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, 3, 1, 'Difference', 'Actual - Planning', a.m101 - p.m101, a.m201 - p.m201, a.m301 - p.m301, a.m401 - p.m401, a.m501 - p.m501, a.m601 - p.m601, a.m701 - p.m701, a.m801 - p.m801, a.m901 - p.m901, a.m1001 - p.m1001, a.m1101 - p.m1101, a.m1201 - p.m1201
    from tbl_cap_newformat a, tbl_cap_newformat p
    where a.tm = :x1 and a.seq = 2 and a.seq2 = 999 and p.tm = :x1 and p.seq = 1 and p.seq2 = 999;
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, 3, 2, 'Actual / Planning', '%', iif(p.m101 > 0, round(a.m101 * 100 / p.m101, 2), 0), iif(p.m201 > 0, round(a.m201 * 100 / p.m201, 2), 0), iif(p.m301 > 0, round(a.m301 * 100 / p.m301, 2), 0), iif(p.m401 > 0, round(a.m401 * 100 / p.m401, 2), 0), iif(p.m501 > 0, round(a.m501 * 100 / p.m501, 2), 0), iif(p.m601 > 0, round(a.m601 * 100 / p.m601, 2), 0), iif(p.m701 > 0, round(a.m701 * 100 / p.m701, 2), 0), iif(p.m801 > 0, round(a.m801 * 100 / p.m801, 2), 0), iif(p.m901 > 0, round(a.m901 * 100 / p.m901, 2), 0), iif(p.m1001 > 0, round(a.m1001 * 100 / p.m1001, 2), 0), iif(p.m1101 > 0, round(a.m1101 * 100 / p.m1101, 2), 0), iif(p.m1201 > 0, round(a.m1201 * 100 / p.m1201, 2), 0)
    from tbl_cap_newformat a, tbl_cap_newformat p
    where a.tm = :x1 and a.seq = 2 and a.seq2 = 999 and p.tm = :x1 and p.seq = 1 and p.seq2 = 999;
  v1 = 0; v2 = 0; v3 = 0; v4 = 0; v5 = 0; v6 = 0; v7 = 0; v8 = 0; v9 = 0; v10 = 0; v11 = 0; v12 = 0;
  select sum(coalesce(e.m1, 0)), sum(coalesce(e.m2, 0)), sum(coalesce(e.m3, 0)), sum(coalesce(e.m4, 0)), sum(coalesce(e.m5, 0)), sum(coalesce(e.m6, 0)), sum(coalesce(e.m7, 0)), sum(coalesce(e.m8, 0)), sum(coalesce(e.m9, 0)), sum(coalesce(e.m10, 0)), sum(coalesce(e.m11, 0)), sum(coalesce(e.m12, 0)) from tbl_cap_ftyelements e
    where (:x2 = 'ALL' or e.tplant = :x2) and e.yr = :x3 and e.seq = :x4 and e.seq1 = 100
    into :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12;
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    values (:x1, 3, 3, 'Capacity', 'e100', coalesce(:v1, 0), coalesce(:v2, 0), coalesce(:v3, 0), coalesce(:v4, 0), coalesce(:v5, 0), coalesce(:v6, 0), coalesce(:v7, 0), coalesce(:v8, 0), coalesce(:v9, 0), coalesce(:v10, 0), coalesce(:v11, 0), coalesce(:v12, 0));
  insert into tbl_cap_newformat_sum1 (tm, seq, seq1, sdesc, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, 3, 4, 'Planning / Capacity', '%', iif(coalesce(:v1, 0) > 0, round(p.m101 * 100 / :v1, 2), 0), iif(coalesce(:v2, 0) > 0, round(p.m201 * 100 / :v2, 2), 0), iif(coalesce(:v3, 0) > 0, round(p.m301 * 100 / :v3, 2), 0), iif(coalesce(:v4, 0) > 0, round(p.m401 * 100 / :v4, 2), 0), iif(coalesce(:v5, 0) > 0, round(p.m501 * 100 / :v5, 2), 0), iif(coalesce(:v6, 0) > 0, round(p.m601 * 100 / :v6, 2), 0), iif(coalesce(:v7, 0) > 0, round(p.m701 * 100 / :v7, 2), 0), iif(coalesce(:v8, 0) > 0, round(p.m801 * 100 / :v8, 2), 0), iif(coalesce(:v9, 0) > 0, round(p.m901 * 100 / :v9, 2), 0), iif(coalesce(:v10, 0) > 0, round(p.m1001 * 100 / :v10, 2), 0), iif(coalesce(:v11, 0) > 0, round(p.m1101 * 100 / :v11, 2), 0), iif(coalesce(:v12, 0) > 0, round(p.m1201 * 100 / :v12, 2), 0)
    from tbl_cap_newformat p where p.tm = :x1 and p.seq = 1 and p.seq2 = 999;
end^

SET TERM ; ^
