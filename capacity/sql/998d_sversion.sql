-- Simple version: factory capacity against sales projection of a plant
-- ("ALL": every plant) over up to twelve months, under a run stamp.

-- Column titles of a run: seq 1 the month ("2031-03"), seq 2 its quarter
-- ("2031 Q1"); a column past the period stays null.
create table tbl_cap_sversion (
  tm  timestamp not null,
  seq integer not null,
  m1 varchar(20), m2 varchar(20), m3 varchar(20), m4 varchar(20), m5 varchar(20), m6 varchar(20),
  m7 varchar(20), m8 varchar(20), m9 varchar(20), m10 varchar(20), m11 varchar(20), m12 varchar(20),
  constraint pk_tbl_cap_sversion primary key (tm, seq)
);

-- Report rows of a run: group seq, row kind seq1, sub-group grp.
create table tbl_cap_sversion2 (
  tm    timestamp not null,
  seq   integer not null,
  sdesc varchar(50),
  seq1  integer not null,
  fty   varchar(10),
  cust  varchar(20) default '' not null,
  m1 integer, m2 integer, m3 integer, m4 integer, m5 integer, m6 integer,
  m7 integer, m8 integer, m9 integer, m10 integer, m11 integer, m12 integer,
  grp   varchar(20),
  seq2  integer,
  constraint pk_tbl_cap_sversion2 primary key (tm, seq, seq1, cust)
);

-- The cells of a run, column k (1-12): seq 1-5 the report groups as in
-- tbl_cap_sversion2 (k 0: a row without values); inputs: seq 0 by customer
-- and product (seq1 1 projection pcs, 2 projection SAH, 3 CWO pcs, 4 CWO
-- SAH), -1 option 999 by plant (seq1 the element), -2 by column (1 the
-- customers' projection SAH, 2 capacity e100, 3 capacity per working day),
-- -3 the columns of the run.
create global temporary table tmp_cap_sv (
  seq  smallint,
  seq1 smallint,
  cust varchar(20),
  p    varchar(1),
  k    smallint,
  v    double precision
) on commit delete rows;
create index ix_tmp_cap_sv on tmp_cap_sv (seq, seq1, cust, k);

SET TERM ^ ;

-- The title of column k of a run of n months from month index a (year x 12
-- + month - 1): kind 1 the month ("2031-03"), 2 its quarter ("2031 Q1");
-- null past the run.
create or alter function f_cap_sv_title (a integer, n integer, k integer, kind integer) returns varchar(20)
as
declare variable y integer;
declare variable m integer;
begin
  if (k > n) then
    return null;
  y = (a + k - 1) / 12;
  m = mod(a + k - 1, 12) + 1;
  return iif(kind = 1, y || '-' || lpad(m, 2, '0'), y || ' Q' || ((m - 1) / 3 + 1));
end^

-- The run x1 of plant x2 ("ALL": every plant) from x3/x4 to x5/x6 (at most
-- twelve months). Group 1: capacity of option 999 as stored (e9 hours, e4
-- dWF, e100 capacity, e17 capacity pieces). Group 2, per customer with
-- projection (sel 1) or CWO: 11 projection pieces, 31 projection SAH (the
-- e22 formula), 32 CWO SAH by stock-in month, 33 outstanding = max(0, 31 -
-- 32), 51 balance = the customer's share of e100 (by 31) - 31, 93
-- utilisation = 31 x 100 / e100, 95 CWO coverage = 32 x 100 / 31, 97
-- balance days = 51 / the capacity per working day (e100 / e8, summed over
-- the plants). Group 3: CWO pieces per customer. Groups 4 (B/U) and 5 (K):
-- 1 projection SAH, 2 its subtotal in the quarter so far, 3 CWO SAH, 4
-- outstanding, 5 the projection SAH of the year so far. Figures are whole
-- numbers; derived rows are computed from the rounded rows they name.
create or alter procedure sp_cap_gensversion (x1 timestamp, x2 varchar(10), x3 integer, x4 integer,
  x5 integer, x6 integer)
as
declare variable a integer;
declare variable n integer;
declare variable k integer;
declare variable y integer;
declare variable m integer;
declare variable f varchar(10);
begin
  delete from tbl_cap_sversion where tm = :x1;
  delete from tbl_cap_sversion2 where tm = :x1;
  delete from tmp_cap_sv;
  a = x3 * 12 + x4 - 1;
  n = minvalue(12, x5 * 12 + x6 - a);
  insert into tbl_cap_sversion (tm, seq, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, s.seq, f_cap_sv_title(:a, :n, 1, s.seq), f_cap_sv_title(:a, :n, 2, s.seq), f_cap_sv_title(:a, :n, 3, s.seq),
        f_cap_sv_title(:a, :n, 4, s.seq), f_cap_sv_title(:a, :n, 5, s.seq), f_cap_sv_title(:a, :n, 6, s.seq),
        f_cap_sv_title(:a, :n, 7, s.seq), f_cap_sv_title(:a, :n, 8, s.seq), f_cap_sv_title(:a, :n, 9, s.seq),
        f_cap_sv_title(:a, :n, 10, s.seq), f_cap_sv_title(:a, :n, 11, s.seq), f_cap_sv_title(:a, :n, 12, s.seq)
      from (select 1 as seq from rdb$database union all select 2 from rdb$database) s;

  -- Inputs: option 999 and the columns, month by month; projection and CWO.
  k = 1;
  while (k <= n) do
  begin
    y = (a + k - 1) / 12;
    m = mod(a + k - 1, 12) + 1;
    insert into tmp_cap_sv (seq, seq1, cust, p, k, v) values (-3, 0, '', '', :k, 0);
    insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
      select -1, f.seq1, f.tplant, '', :k, sum(decode(:m, 1, f.m1, 2, f.m2, 3, f.m3, 4, f.m4, 5, f.m5, 6, f.m6,
          7, f.m7, 8, f.m8, 9, f.m9, 10, f.m10, 11, f.m11, f.m12))
        from tbl_cap_ftyelements f
        where (:x2 = 'ALL' or f.tplant = :x2) and f.yr = :y and f.seq = 999 and f.seq1 in (4, 8, 9, 17, 100)
        group by f.seq1, f.tplant;
    k = k + 1;
  end
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select 0, s.seq1, r.cust, r.p, r.k, coalesce(sum(iif(s.seq1 = 1, r.q, r.h)), 0)
      from (select cust, upper(left(flag6, 1)) as p, yr * 12 + m1 - :a as k,
                   coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0) as q,
                   (coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0))
                     * sah0 * (100 + coalesce(sahp, 0)) / 100 as h
              from tbl_cap_oa_proj
              where (:x2 = 'ALL' or tplant = :x2) and sel = 1 and yr * 12 + m1 - :a between 1 and :n) r
      cross join (select 1 as seq1 from rdb$database union all select 2 from rdb$database) s
      group by s.seq1, r.cust, r.p, r.k;
  -- CWO: every plant (KBT with KB) for "ALL".
  if (n > 0) then
    for select distinct iif(tplant = 'KBT', 'KB', tplant) from tbl_cap_erprwo where :x2 = 'ALL' and tplant is not null
        union select :x2 from rdb$database where :x2 <> 'ALL'
        into :f do
      insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
        select 0, s.seq1, c.cust, c.p, c.y * 12 + c.m - :a, iif(s.seq1 = 3, c.q, c.h)
          from sp_cap_cwo_stockin(:f, :x3, :x4, (:a + :n - 1) / 12, mod(:a + :n - 1, 12) + 1) c
          cross join (select 3 as seq1 from rdb$database union all select 4 from rdb$database) s;
  -- The rows: group 1 and every customer's rows, also where they stay zero.
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select r.seq, r.seq1, r.cust, '', 0, 0
      from (select 1 as seq, 1 as seq1, '' as cust from rdb$database union all select 1, 2, '' from rdb$database
            union all select 1, 3, '' from rdb$database union all select 1, 4, '' from rdb$database) r
    union all
    select r.seq, r.seq1, c.cust, '', 0, 0
      from (select distinct cust from tmp_cap_sv where seq = 0) c
      cross join (select 2 as seq, 11 as seq1 from rdb$database union all select 2, 31 from rdb$database
                  union all select 2, 32 from rdb$database union all select 2, 33 from rdb$database
                  union all select 2, 51 from rdb$database union all select 2, 93 from rdb$database
                  union all select 2, 95 from rdb$database union all select 2, 97 from rdb$database
                  union all select 3, 1 from rdb$database) r
    union all
    select g.seq, r.seq1, iif(g.seq = 4, 'B/U', 'K'), '', 0, 0
      from (select 4 as seq from rdb$database union all select 5 from rdb$database) g
      cross join (select 1 as seq1 from rdb$database union all select 2 from rdb$database
                  union all select 3 from rdb$database union all select 4 from rdb$database
                  union all select 5 from rdb$database) r;
  -- Group 1, the customers' rows of groups 2 and 3, the products' of 4 and 5.
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select 1, decode(seq1, 9, 1, 4, 2, 100, 3, 4), '', '', k, round(sum(v))
      from tmp_cap_sv where seq = -1 and seq1 in (4, 9, 17, 100) group by seq1, k;
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select decode(seq1, 3, 3, 2), decode(seq1, 1, 11, 2, 31, 3, 1, 32), cust, '', k, round(sum(v))
      from tmp_cap_sv where seq = 0 group by seq1, cust, k;
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select r.seq, r.seq1, r.cust, '', r.k, round(sum(r.v))
      from (select iif(p = 'K', 5, 4) as seq, iif(seq1 = 2, 1, 3) as seq1, iif(p = 'K', 'K', 'B/U') as cust, k, v
              from tmp_cap_sv where seq = 0 and seq1 in (2, 4) and p in ('B', 'K', 'U')) r
      group by r.seq, r.seq1, r.cust, r.k;
  -- By column: the customers' projection SAH, e100, capacity per working day.
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select -2, s.seq1, '', '', c.k,
           decode(s.seq1, 1, (select coalesce(sum(x.v), 0) from tmp_cap_sv x where x.seq = 2 and x.seq1 = 31 and x.k = c.k),
                          2, (select coalesce(sum(x.v), 0) from tmp_cap_sv x where x.seq = -1 and x.seq1 = 100 and x.k = c.k),
                          (select coalesce(sum(iif(d.v > 0, x.v / d.v, 0)), 0) from tmp_cap_sv x
                             join tmp_cap_sv d on d.seq = -1 and d.seq1 = 8 and d.cust = x.cust and d.k = x.k
                             where x.seq = -1 and x.seq1 = 100 and x.k = c.k))
      from tmp_cap_sv c cross join (select 1 as seq1 from rdb$database union all select 2 from rdb$database
                                    union all select 3 from rdb$database) s
      where c.seq = -3;
  -- Derived: outstanding, balance, utilisation, coverage.
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select s.seq, iif(s.seq = 2, 33, 4), s.cust, '', s.k, maxvalue(0, s.v - coalesce(c.v, 0))
      from tmp_cap_sv s
      left join tmp_cap_sv c on c.seq = s.seq and c.seq1 = iif(s.seq = 2, 32, 3) and c.cust = s.cust and c.k = s.k
      where (s.seq = 2 and s.seq1 = 31) or (s.seq in (4, 5) and s.seq1 = 1);
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select 2, r.seq1, s.cust, '', s.k,
           decode(r.seq1, 51, iif(t.v > 0, round(e.v * s.v / t.v), 0) - s.v,
                          93, iif(e.v > 0, round(s.v * 100 / e.v), 0),
                          iif(s.v > 0, round(coalesce(c.v, 0) * 100 / s.v), 0))
      from tmp_cap_sv s
      join tmp_cap_sv t on t.seq = -2 and t.seq1 = 1 and t.k = s.k
      join tmp_cap_sv e on e.seq = -2 and e.seq1 = 2 and e.k = s.k
      left join tmp_cap_sv c on c.seq = 2 and c.seq1 = 32 and c.cust = s.cust and c.k = s.k
      cross join (select 51 as seq1 from rdb$database union all select 93 from rdb$database
                  union all select 95 from rdb$database) r
      where s.seq = 2 and s.seq1 = 31;
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select 2, 97, b.cust, '', b.k, iif(d.v > 0, round(b.v / d.v), 0)
      from tmp_cap_sv b join tmp_cap_sv d on d.seq = -2 and d.seq1 = 3 and d.k = b.k
      where b.seq = 2 and b.seq1 = 51;
  -- The quarter and the year so far (columns of the run only).
  insert into tmp_cap_sv (seq, seq1, cust, p, k, v)
    select r.seq, s.seq1, r.cust, '', c.k, sum(r.v)
      from tmp_cap_sv c
      cross join (select 2 as seq1, 3 as w from rdb$database union all select 5, 12 from rdb$database) s
      join tmp_cap_sv r on r.seq in (4, 5) and r.seq1 = 1 and r.k between 1 and c.k
        and (:a + r.k - 1) / s.w = (:a + c.k - 1) / s.w
      where c.seq = -3
      group by r.seq, s.seq1, r.cust, c.k;

  insert into tbl_cap_sversion2 (tm, seq, sdesc, seq1, fty, cust, grp, seq2,
      m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    select :x1, seq,
        decode(seq, 1, decode(seq1, 1, 'Hours per dWF', 2, 'dWF', 3, 'Capacity SAH', 'Capacity Pcs'),
                    2, decode(seq1, 11, 'Projection Pcs', 31, 'Projection SAH', 32, 'CWO SAH', 33, 'Outstanding SAH',
                              51, 'Balance SAH', 93, 'Utilisation %', 95, 'CWO Coverage %', 'Balance Days'),
                    3, 'CWO Pcs',
                    decode(seq1, 1, 'Projection SAH', 2, 'Quarter Subtotal', 3, 'CWO SAH', 4, 'Outstanding SAH',
                           'Year Total')),
        seq1, :x2, cust, decode(seq, 1, 'A', 2, cust, 3, 'CWO', cust), iif(seq = 1, decode(seq1, 1, 9, 2, 4, 3, 100, 17), 0),
        sum(iif(k = 1, v, 0)), sum(iif(k = 2, v, 0)), sum(iif(k = 3, v, 0)), sum(iif(k = 4, v, 0)),
        sum(iif(k = 5, v, 0)), sum(iif(k = 6, v, 0)), sum(iif(k = 7, v, 0)), sum(iif(k = 8, v, 0)),
        sum(iif(k = 9, v, 0)), sum(iif(k = 10, v, 0)), sum(iif(k = 11, v, 0)), sum(iif(k = 12, v, 0))
      from tmp_cap_sv where seq between 1 and 5
      group by seq, seq1, cust;
end^

SET TERM ; ^
