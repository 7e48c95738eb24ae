-- GAI % and opt perf efficiency of a period by line, workshop, factory,
-- product code and customer (tbl_gapercent under a run stamp), with ranks.
-- Scope of every run: live 850 ledger rows with output (diff_sp >= 1).

-- One row per reported unit of a run. knd (ours) is the kind of row:
-- 1 line, 2 workshop, 3 factory, 4 product code, 5 total (opt perf);
-- summary runs 6 customer, 7 product code and factory, 8 factory.
-- In workshop, factory, product and total rows the unit columns below the
-- kind hold counts (lines, workshops, factories, product codes) as text.
create table tbl_gapercent (
  tm     timestamp not null,
  rseq   bigint not null,
  knd    smallint,
  flag   varchar(40),
  cust   varchar(22),
  flag60 varchar(10),
  tplant varchar(10),
  tshop  varchar(10),
  pline  varchar(10),
  pqty   double precision,
  qty1   double precision,
  aqty   double precision,
  qty2   double precision,
  diff   double precision,
  rk1    integer,
  rk2    integer,
  constraint pk_tbl_gapercent primary key (tm, rseq)
);

-- Keys of the runs' rows.
create sequence gen_gapercent;

-- The sums of a run by line and the levels built from them: w net sections
-- (rows with some), e1/e2 eff1/eff2_sp times net sections, goal D_SECT, qn
-- NoT output, q output with CsT, qca chase output, qc/od chase output and
-- CsT sections x pieces per section of rows with CsT sections.
create global temporary table tmp_gapercent_sum (
  knd    smallint,
  cust   varchar(22),
  flag60 varchar(10),
  tplant varchar(10),
  tshop  varchar(10),
  pline  varchar(10),
  w      double precision,
  e1     double precision,
  e2     double precision,
  goal   double precision,
  qn     double precision,
  q      double precision,
  qca    double precision,
  qc     double precision,
  od     double precision
) on commit delete rows;

set term ^ ;

-- The rank of place n of c ranked rows: 1-3 for the first three; of the rest
-- the last three -3, -2, -1 (the last); 0 between.
create or alter function f_gapercent_rank (n integer, c integer) returns integer
as
begin
  return iif(n <= 3, n, iif(n > maxvalue(3, c - 3), -(c - n + 1), 0));
end^

-- One GAI % or opt perf run into tbl_gapercent. kind 0 GAI by customer (or
-- project) and product code, 1 GAI customer and product independent, 2 the
-- GAI summary by customer, product code and factory, 3 opt perf. qn 1 takes
-- every live row up to d2 of each QN with output in the period; fin 1 only
-- finished QNs.
create or alter procedure sp_gapercent_run (
  tm timestamp, d1 date, d2 date, fty varchar(10), ws varchar(10), ln varchar(10), cust varchar(22),
  f6 varchar(5), rng varchar(35), fin smallint, qn smallint, kind smallint)
as
  declare variable pl varchar(60);
  declare variable lo date;
begin
  delete from tbl_gapercent where tm = :tm;
  delete from tbl_gapercent where tm < dateadd(-7 day to current_timestamp);
  delete from tmp_gapercent_sum;
  if (d1 is null or d2 is null) then exit;
  fty = upper(trim(coalesce(fty, '')));
  pl = iif(fty = '', '', ';' || f_plantlist(fty) || ';');
  ws = trim(coalesce(ws, ''));
  ln = trim(coalesce(ln, ''));
  cust = trim(coalesce(cust, ''));
  f6 = trim(coalesce(f6, ''));
  rng = trim(coalesce(rng, ''));
  fin = coalesce(fin, 0);
  lo = d1;
  if (qn = 1) then
    select min(l.dt1)
    from (select distinct pline, seq from line_shjs
          where flag = '0' and dt1 >= :d1 and dt1 <= :d2 and diff_sp >= 1) p
    join line_shjs l on l.pline = p.pline and l.seq = p.seq
    where l.flag = '0' and l.dt1 <= :d2
    into :lo;
  if (lo is null) then exit;

  -- sums by line, project and product code
  insert into tmp_gapercent_sum (knd, cust, flag60, tplant, tshop, pline, w, e1, e2, goal, qn, q, qca, qc, od)
    select 0, j_no, flag6, tplant, tshop, pline,
           sum(iif(c > 0, c, 0)), sum(iif(c > 0, e1 * c, 0)), sum(iif(c > 0, e2 * c, 0)),
           sum(g), sum(a), sum(q), sum(a1), sum(iif(o > 0, a1, 0)), sum(iif(o > 0, o * r, 0))
    -- sums skip nulls: a missing figure counts 0
    from (select l.j_no, l.flag6, l.tplant, l.tshop, l.pline, l.csect_sp c, l.ceot_sp o, l.alxjs r, l.eff1 e1,
                 l.eff2_sp e2, l.d_sect g, l.aqty_sp a, l.aqty1_sp a1, l.diff_sp q
          from line_shjs l
          where l.flag = '0' and l.dt1 >= :lo and l.dt1 <= :d2 and l.diff_sp >= 1
            and (l.dt1 >= :d1
                 or exists(select 1 from line_shjs p where p.pline = l.pline and p.seq = l.seq and p.flag = '0'
                                                        and p.dt1 >= :d1 and p.dt1 <= :d2 and p.diff_sp >= 1))
            and (:pl = '' or position(';' || l.tplant || ';' in :pl) > 0)
            and (:ws = '' or l.tshop = :ws)
            and (:ln = '' or l.pline = :ln)
            and (:cust = '' or (char_length(:cust) <= 4 and left(l.j_no, 4) = :cust)
                 or (char_length(:cust) > 4 and l.j_no starting with :cust))
            and (:f6 = '' or l.flag6 starting with :f6)
            and (:rng = '' or l.cstyle containing :rng)
            and (:fin = 0 or exists(select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq
                                                              and (s.flag3 starting with 'x' or s.flag3 starting with 'z')))) b
    group by j_no, flag6, tplant, tshop, pline;
  -- by customer (or project) and product letter: the sort above keeps to plain columns
  insert into tmp_gapercent_sum (knd, cust, flag60, tplant, tshop, pline, w, e1, e2, goal, qn, q, qca, qc, od)
    select 1, cust, flag60, tplant, tshop, pline,
           sum(w), sum(e1), sum(e2), sum(goal), sum(qn), sum(q), sum(qca), sum(qc), sum(od)
    from (select cast(iif(:kind = 1, '- -', iif(char_length(:cust) > 4, :cust, left(cust, 4))) as varchar(22)) cust,
                 cast(iif(:kind = 1, 'B+K+U', coalesce(left(flag60, 1), '')) as varchar(10)) flag60,
                 tplant, tshop, pline, w, e1, e2, goal, qn, q, qca, qc, od
          from tmp_gapercent_sum where knd = 0) k
    group by cust, flag60, tplant, tshop, pline;
  delete from tmp_gapercent_sum where knd = 0;

  if (kind = 2) then
  begin
    -- customer rows per factory, then per product code and factory, then per factory
    insert into tmp_gapercent_sum (knd, cust, flag60, tplant, w, e1, e2, goal, qn, q, qca, qc, od)
      select 6, cust, flag60, tplant, sum(w), sum(e1), sum(e2), sum(goal), sum(qn), sum(q), sum(qca), sum(qc), sum(od)
      from tmp_gapercent_sum where knd = 1 group by cust, flag60, tplant;
    insert into tmp_gapercent_sum (knd, cust, flag60, tplant, w, e1, e2, goal, qn, q, qca, qc, od)
      select 7, '- -', flag60, tplant, sum(w), sum(e1), sum(e2), sum(goal), sum(qn), sum(q), sum(qca), sum(qc), sum(od)
      from tmp_gapercent_sum where knd = 6 group by flag60, tplant;
    insert into tmp_gapercent_sum (knd, cust, flag60, tplant, w, e1, e2, goal, qn, q, qca, qc, od)
      select 8, '- -', 'B+K+U', tplant, sum(w), sum(e1), sum(e2), sum(goal), sum(qn), sum(q), sum(qca), sum(qc), sum(od)
      from tmp_gapercent_sum where knd = 6 group by tplant;
    delete from tmp_gapercent_sum where knd = 1;
  end
  else
  begin
    insert into tmp_gapercent_sum (knd, cust, flag60, tplant, tshop, pline, w, e1, e2, goal, qn, q, qca, qc, od)
      select 2, cust, flag60, tplant, tshop, count(distinct pline),
             sum(w), sum(e1), sum(e2), sum(goal), sum(qn), sum(q), sum(qca), sum(qc), sum(od)
      from tmp_gapercent_sum where knd = 1 group by cust, flag60, tplant, tshop;
    insert into tmp_gapercent_sum (knd, cust, flag60, tplant, tshop, pline, w, e1, e2, goal, qn, q, qca, qc, od)
      select 3, cust, flag60, tplant, count(distinct tshop), count(distinct pline),
             sum(w), sum(e1), sum(e2), sum(goal), sum(qn), sum(q), sum(qca), sum(qc), sum(od)
      from tmp_gapercent_sum where knd = 1 group by cust, flag60, tplant;
    insert into tmp_gapercent_sum (knd, cust, flag60, tplant, tshop, pline, w, e1, e2, goal, qn, q, qca, qc, od)
      select 4, cust, flag60, count(distinct tplant), count(distinct tshop), count(distinct pline),
             sum(w), sum(e1), sum(e2), sum(goal), sum(qn), sum(q), sum(qca), sum(qc), sum(od)
      from tmp_gapercent_sum where knd = 1 group by cust, flag60;
    if (kind = 3) then
      insert into tmp_gapercent_sum (knd, cust, flag60, tplant, tshop, pline, w, e1, e2, goal, qn, q, qca, qc, od)
        select 5, '- -', count(distinct flag60), count(distinct tplant), count(distinct tshop), count(distinct pline),
               sum(w), sum(e1), sum(e2), sum(goal), sum(qn), sum(q), sum(qca), sum(qc), sum(od)
        from tmp_gapercent_sum where knd = 1
        having count(*) > 0;
  end

  -- GAI: goal, NoT output, its GAI, output with CsT, its GAI.
  -- Opt perf: NoT output, W(eff1), W(eff2_sp), chase output, CsT eff.
  insert into tbl_gapercent (tm, rseq, knd, flag, cust, flag60, tplant, tshop, pline, pqty, qty1, aqty, qty2, diff, rk1, rk2)
    select :tm, gen_id(gen_gapercent, 1), knd, cust || '/' || flag60, cust, flag60, tplant, tshop, pline,
           iif(:kind = 3, qn, goal),
           iif(:kind = 3, iif(w > 0, e1 / w, 0), qn),
           iif(:kind = 3, iif(w > 0, e2 / w, 0), iif(goal > 0, qn * 100 / goal, 0)),
           iif(:kind = 3, qca, q),
           iif(:kind = 3, iif(od > 0, qc * 100 / od, 0), iif(goal > 0, q * 100 / goal, 0)),
           0, 0
    from tmp_gapercent_sum;
end^

create or alter procedure sp_upd_tblgapercent_0 (
  x1 timestamp, x2 date, x3 date, x4 varchar(10), x5 varchar(10), x6 varchar(10), x7 varchar(22), x8 varchar(5))
as
begin
  execute procedure sp_gapercent_run(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, '', 0, 0, 1);
end^

create or alter procedure sp_upd_tblgapercent_1 (
  x1 timestamp, x2 date, x3 date, x4 varchar(10), x5 varchar(10), x6 varchar(10), x7 varchar(22), x8 varchar(5))
as
begin
  execute procedure sp_gapercent_run(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, '', 0, 0, 2);
end^

-- QN GAI, finished QNs.
create or alter procedure sp_upd_tblgapercent_new_1 (
  x1 timestamp, x2 date, x3 date, x4 varchar(10), x5 varchar(10), x6 varchar(10), x7 varchar(22), x8 varchar(5),
  x9 varchar(35), x10 smallint)
as
begin
  execute procedure sp_gapercent_run(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, 1, 0);
end^

-- Daily GAI, finished QNs.
create or alter procedure sp_upd_tblgapercent_new_2 (
  x1 timestamp, x2 date, x3 date, x4 varchar(10), x5 varchar(10), x6 varchar(10), x7 varchar(22), x8 varchar(5),
  x9 varchar(35), x10 smallint)
as
begin
  execute procedure sp_gapercent_run(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, 0, 0);
end^

-- QN GAI.
create or alter procedure sp_upd_tblgapercent_new_10 (
  x1 timestamp, x2 date, x3 date, x4 varchar(10), x5 varchar(10), x6 varchar(10), x7 varchar(22), x8 varchar(5),
  x9 varchar(35))
as
begin
  execute procedure sp_gapercent_run(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, 0, 1, 0);
end^

-- Daily GAI.
create or alter procedure sp_upd_tblgapercent_new_20 (
  x1 timestamp, x2 date, x3 date, x4 varchar(10), x5 varchar(10), x6 varchar(10), x7 varchar(22), x8 varchar(5),
  x9 varchar(35))
as
begin
  execute procedure sp_gapercent_run(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, 0, 0, 0);
end^

-- Opt perf, finished QNs.
create or alter procedure sp_upd_tblgapercent_new_eff (
  x1 timestamp, x2 date, x3 date, x4 varchar(10), x5 varchar(10), x6 varchar(10), x7 varchar(22), x8 varchar(5),
  x9 varchar(35), x10 smallint)
as
begin
  execute procedure sp_gapercent_run(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, 0, 3);
end^

-- Opt perf.
create or alter procedure sp_upd_tblgapercent_new_eff_1 (
  x1 timestamp, x2 date, x3 date, x4 varchar(10), x5 varchar(10), x6 varchar(10), x7 varchar(22), x8 varchar(5),
  x9 varchar(35))
as
begin
  execute procedure sp_gapercent_run(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, 0, 0, 3);
end^

-- One rank of a run's row, rk1 (w = 1) or rk2 (w = 2), written when it changes.
create or alter procedure sp_gapercent_setrank (x1 timestamp, rs bigint, w smallint, o integer, v integer)
as
begin
  if (rs is null or o is not distinct from v) then exit;
  if (w = 1) then
    update tbl_gapercent set rk1 = :v where tm = :x1 and rseq = :rs;
  else
    update tbl_gapercent set rk2 = :v where tm = :x1 and rseq = :rs;
end^

-- The end of a ranked partition of c rows (r = 0: rows that do not rank): its
-- held rows s1, s2, s3 at places c - 2, c - 1, c (past the first three).
create or alter procedure sp_gapercent_lastranks (x1 timestamp, w smallint, r integer, c integer,
  s1 bigint, v1 integer, s2 bigint, v2 integer, s3 bigint, v3 integer)
as
begin
  execute procedure sp_gapercent_setrank(:x1, :s1, :w, :v1, iif(:r = 0, 0, f_gapercent_rank(:c - 2, :c)));
  execute procedure sp_gapercent_setrank(:x1, :s2, :w, :v2, iif(:r = 0, 0, f_gapercent_rank(:c - 1, :c)));
  execute procedure sp_gapercent_setrank(:x1, :s3, :w, :v3, iif(:r = 0, 0, f_gapercent_rank(:c, :c)));
end^

-- Ranks of a run, per kind of row and flag, among rows with pqty > 0: the
-- first three places by the figure (ties by unit) 1, 2, 3; of the rest the
-- last three -3, -2, -1 (the last); 0 between. rk1 by aqty, rk2 by diff: one
-- ordered pass each, holding a partition's last three rows past its first
-- three until it ends; only ranks that change are written.
create or alter procedure sp_upd_gapercent (x1 timestamp)
as
  declare variable w smallint;
  declare variable rs bigint;
  declare variable o integer;
  declare variable k smallint;
  declare variable f varchar(40);
  declare variable r integer;
  declare variable pk smallint;
  declare variable pf varchar(40);
  declare variable pr integer;
  declare variable n integer;
  declare variable s1 bigint;
  declare variable v1 integer;
  declare variable s2 bigint;
  declare variable v2 integer;
  declare variable s3 bigint;
  declare variable v3 integer;
begin
  w = 1;
  while (w <= 2) do
  begin
    n = 0;
    for select rseq, iif(:w = 1, rk1, rk2), knd, flag, iif(pqty > 0 and knd <> 5, 1, 0)
        from tbl_gapercent where tm = :x1
        order by knd, flag, 5, iif(:w = 1, aqty, diff) desc, tplant, tshop, pline
        into :rs, :o, :k, :f, :r
    do
    begin
      if (n > 0 and (k is distinct from pk or f is distinct from pf or r is distinct from pr)) then
      begin
        execute procedure sp_gapercent_lastranks(:x1, :w, :pr, :n, :s1, :v1, :s2, :v2, :s3, :v3);
        n = 0;
      end
      if (n = 0) then
      begin
        s1 = null;
        s2 = null;
        s3 = null;
      end
      n = n + 1;
      pk = k;
      pf = f;
      pr = r;
      if (n <= 3) then
      begin
        if (o is distinct from iif(r = 0, 0, n)) then
          execute procedure sp_gapercent_setrank(:x1, :rs, :w, :o, iif(:r = 0, 0, f_gapercent_rank(:n, :n)));
      end
      else
      begin
        -- the oldest held row is not among the last three
        if (s1 is not null and v1 is distinct from 0) then
          execute procedure sp_gapercent_setrank(:x1, :s1, :w, :v1, 0);
        s1 = s2;
        v1 = v2;
        s2 = s3;
        v2 = v3;
        s3 = rs;
        v3 = o;
      end
    end
    if (n > 0) then
      execute procedure sp_gapercent_lastranks(:x1, :w, :pr, :n, :s1, :v1, :s2, :v2, :s3, :v3);
    w = w + 1;
  end
end^

-- The summary run of a factory: with no factory the customer rows merge per
-- customer and product code (tplant = the number of factories); then ranks.
create or alter procedure sp_upd_gapercent_fty (x1 timestamp, x2 varchar(10))
as
  declare variable n bigint;
begin
  if (trim(coalesce(x2, '')) = '') then
  begin
    -- the rows of the run so far (new keys come from the sequence, above them)
    select coalesce(max(rseq), 0) from tbl_gapercent where tm = :x1 into :n;
    insert into tbl_gapercent (tm, rseq, knd, flag, cust, flag60, tplant, pqty, qty1, aqty, qty2, diff, rk1, rk2)
      select :x1, gen_id(gen_gapercent, 1), 6, cust || '/' || flag60, cust, flag60,
             count(*), sum(pqty), sum(qty1), iif(sum(pqty) > 0, sum(qty1) * 100 / sum(pqty), 0),
             sum(qty2), iif(sum(pqty) > 0, sum(qty2) * 100 / sum(pqty), 0), 0, 0
      from tbl_gapercent where tm = :x1 and knd = 6 and rseq <= :n
      group by cust, flag60;
    delete from tbl_gapercent where tm = :x1 and knd = 6 and rseq <= :n;
  end
  execute procedure sp_upd_gapercent(:x1);
end^

set term ; ^
