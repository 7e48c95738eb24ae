-- Past performance of acted notices: the scope of a run (plant text and a
-- range of weeks or months), the figures of each notice, its grade, and the
-- work tables of the grade, discrepancy and overall-grade reports.

set term ^ ;

-- The plants of a plant text as "+SL+GG+": items joined by "+", "CN" is SL,
-- GG and RX, "KBT" is KB; an empty text or "ALL" is every plant ('').
create or alter function f_kesto_plants (x varchar(40)) returns varchar(80)
as
declare variable s varchar(80);
begin
  s = upper(trim(coalesce(x, '')));
  if (s = '' or s = 'ALL') then return '';
  s = '+' || replace(s, ' ', '') || '+';
  s = replace(s, '+CN+', '+SL+GG+RX+');
  s = replace(s, '+KBT+', '+KB+');
  return s;
end^

-- The grade of a difference d on a quantity q: p = |d x 100 / q|, A within
-- 1 %, B 2 %, C 3 %, D 4 %, F 5 %, else U; a boundary takes the better grade.
-- An empty text when q is not above 0.
create or alter function f_kesto_grade (d double precision, q double precision) returns varchar(1)
as
declare variable p double precision;
begin
  if (q is null or q <= 0) then return '';
  p = abs(coalesce(d, 0) * 100 / q) - 1e-9;
  if (p <= 1) then return 'A';
  if (p <= 2) then return 'B';
  if (p <= 3) then return 'C';
  if (p <= 4) then return 'D';
  if (p <= 5) then return 'F';
  return 'U';
end^

-- The mark of a grade letter: A 4, B 3, C 2, D 1, F 0, U -4; 0 otherwise.
create or alter function f_kesto_mark (g varchar(1)) returns integer
as
begin
  return case coalesce(g, '') when 'A' then 4 when 'B' then 3 when 'C' then 2 when 'D' then 1 when 'U' then -4
              else 0 end;
end^

-- The acted ("6") notices of the plant text x1 whose year of ex-factory and
-- week (x6 = 1: month of ex-factory) lie from x2/x3 to x4/x5.
create or alter procedure sp_kesto_past_scope (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 smallint)
returns (seq integer, yr integer, wk integer, tplant varchar(10), kesto varchar(20), status varchar(3),
  cust varchar(10), exfty date)
as
declare variable pl varchar(80);
declare variable lo integer;
declare variable hi integer;
begin
  pl = f_kesto_plants(x1);
  lo = coalesce(x2, 0) * 100 + coalesce(x3, 0);
  hi = coalesce(x4, 0) * 100 + coalesce(x5, 0);
  for select m.seq, extract(year from m.exfty), iif(coalesce(:x6, 0) = 1, extract(month from m.exfty), m.wk),
             m.tplant, m.kesto, m.status, coalesce(nullif(trim(m.customer), ''), m.cust), m.exfty
        from tbl_kesto_m m
        where m.status = '6' and m.exfty is not null
          and (:pl = '' or position('+' || trim(m.tplant) || '+' in :pl) > 0)
        into :seq, :yr, :wk, :tplant, :kesto, :status, :cust, :exfty
  do
    if (yr * 100 + coalesce(wk, 0) between lo and hi) then
      suspend;
end^

-- The figures of each notice of the scope: notice quantity, ex-factory (the
-- rounds of its RWO colours that name it), write-off columns and the
-- quantity postponed by the customer on its manifests. x7 = 1 lowers the
-- notice quantity by that postponed quantity.
create or alter procedure sp_kesto_past_rows (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 smallint, x7 smallint)
returns (seq integer, yr integer, wk integer, tplant varchar(10), kesto varchar(20), status varchar(3),
  cust varchar(10), sqty integer, t4qty integer, spqty integer, writeoff integer, lstqty integer, hqty integer,
  swing integer, post_c integer)
as
declare variable exfty date;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable n integer;
begin
  for select seq, yr, wk, tplant, kesto, status, cust, exfty from sp_kesto_past_scope(:x1, :x2, :x3, :x4, :x5, :x6)
      into :seq, :yr, :wk, :tplant, :kesto, :status, :cust, :exfty
  do
  begin
    select coalesce(sum(sqty), 0) from tbl_kesto_d where seq = :seq into :sqty;
    t4qty = 0;
    for select distinct j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :seq into :jno, :job, :rwo, :acol do
    begin
      select coalesce(sum(iif(ekesto1 = :kesto, coalesce(eq1, 0), 0) + iif(ekesto2 = :kesto, coalesce(eq2, 0), 0) + iif(ekesto3 = :kesto, coalesce(eq3, 0), 0) + iif(ekesto4 = :kesto, coalesce(eq4, 0), 0) + iif(ekesto5 = :kesto, coalesce(eq5, 0), 0) + iif(ekesto6 = :kesto, coalesce(eq6, 0), 0) + iif(ekesto7 = :kesto, coalesce(eq7, 0), 0) + iif(ekesto8 = :kesto, coalesce(eq8, 0), 0) + iif(ekesto9 = :kesto, coalesce(eq9, 0), 0) + iif(ekesto10 = :kesto, coalesce(eq10, 0), 0) + iif(ekesto11 = :kesto, coalesce(eq11, 0), 0) + iif(ekesto12 = :kesto, coalesce(eq12, 0), 0) + iif(ekesto13 = :kesto, coalesce(eq13, 0), 0) + iif(ekesto14 = :kesto, coalesce(eq14, 0), 0) + iif(ekesto15 = :kesto, coalesce(eq15, 0), 0)), 0)
        from tbl_lwo where j2_job = :job and rwo = :rwo and acol = :acol and j_no = :jno
        into :n;
      t4qty = t4qty + n;
    end
    select coalesce(sum(spqty), 0), coalesce(sum(writeoff), 0), coalesce(sum(lstqty), 0), coalesce(sum(hqty), 0),
           coalesce(sum(swing), 0)
      from tbl_kesto_writeoff where seq = :seq
      into :spqty, :writeoff, :lstqty, :hqty, :swing;
    select coalesce(sum(cust_qty), 0) from tbl_kesto_voyage_m where seq = :seq into :post_c;
    if (coalesce(x7, 0) = 1) then
      sqty = sqty - post_c;
    suspend;
  end
end^

-- One row per notice of the scope in tbl_kesto_past under the stamp x6:
-- diff = ex-factory - notice quantity, ttl = -(sample + defect + lost + hold
-- + delay), grd the grade of diff on the notice quantity.
create or alter procedure sp_kesto_past_run (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp, x7 smallint, x8 smallint)
as
begin
  delete from tbl_kesto_past where tm = :x6 or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_past (tm, yr, wk, seq, tplant, kesto, sqty, t4qty, diff, spqty, writeoff, lstqty, hqty, swing,
    post_c, ttl, grd, status, cust)
  select :x6, yr, wk, seq, tplant, kesto, sqty, t4qty, t4qty - sqty, spqty, writeoff, lstqty, hqty, swing, post_c,
         -(spqty + writeoff + lstqty + hqty + swing), f_kesto_grade(t4qty - sqty, sqty), status, cust
    from sp_kesto_past_rows(:x1, :x2, :x3, :x4, :x5, :x7, :x8);
end^

create or alter procedure sp_kesto_past (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer, x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 0, 0);
end^

create or alter procedure sp_kesto_past_cn (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 0, 0);
end^

create or alter procedure sp_kesto_past_n (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 0, 1);
end^

create or alter procedure sp_kesto_past_n_cn (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 0, 1);
end^

create or alter procedure sp_kesto_past_m (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 1, 0);
end^

-- The discrepancy tables of the stamp x1 from its tbl_kesto_past rows: the
-- twelve customers of the largest notice quantity title the column pairs;
-- per period and customer Diff 1 = sum of diff, Diff 2 = sum of ttl.
create or alter procedure sp_kesto_past_diffs (x1 timestamp)
as
declare variable k integer;
declare variable c varchar(10);
declare variable s integer;
declare variable yr integer;
declare variable wk integer;
declare variable d1 integer;
declare variable d2 integer;
declare variable col varchar(2);
begin
  delete from tbl_kesto_diff01 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_kesto_diff02 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_diff01 (tm) values (:x1);
  insert into tbl_kesto_diff02 (tm, yr, wk)
    select distinct :x1, yr, wk from tbl_kesto_past where tm = :x1 order by 2, 3;
  k = 0;
  for select first 12 cust, sum(sqty) from tbl_kesto_past where tm = :x1 and coalesce(cust, '') <> ''
      group by cust order by 2 desc, 1
      into :c, :s
  do
  begin
    k = k + 1;
    col = lpad(k, 2, '0');
    execute statement ('update tbl_kesto_diff01 set c' || col || ' = ? where tm = ?') (:c, :x1);
    for select yr, wk, sum(diff), sum(ttl) from tbl_kesto_past where tm = :x1 and cust = :c group by yr, wk
        into :yr, :wk, :d1, :d2
    do
      execute statement ('update tbl_kesto_diff02 set d' || col || '01 = ?, d' || col || '02 = ? '
                         || 'where tm = ? and yr = ? and wk = ?') (:d1, :d2, :x1, :yr, :wk);
  end
end^

create or alter procedure sp_kesto_past_2 (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 0, 0);
  execute procedure sp_kesto_past_diffs(:x6);
end^

create or alter procedure sp_kesto_past_2_m (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 1, 0);
  execute procedure sp_kesto_past_diffs(:x6);
end^

-- Rounds, mark and score per customer and grade of the stamp x1's graded
-- notices: oscore = oround x omark.
create or alter procedure sp_kesto_past_grades (x1 timestamp)
as
begin
  delete from tbl_kesto_custgrd where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_custgrd (tm, ocust, ogrd, omark, oround, oscore)
  select :x1, cust, grd, f_kesto_mark(grd), count(*), count(*) * f_kesto_mark(grd)
    from tbl_kesto_past
    where tm = :x1 and seq is not null and coalesce(grd, '') <> ''
    group by cust, grd;
end^

create or alter procedure sp_kesto_past_grd (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 0, 0);
  execute procedure sp_kesto_past_grades(:x6);
end^

create or alter procedure sp_kesto_past_grd_n (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 0, 1);
  execute procedure sp_kesto_past_grades(:x6);
end^

create or alter procedure sp_kesto_past_grd_m (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp)
as
begin
  execute procedure sp_kesto_past_run(:x1, :x2, :x3, :x4, :x5, :x6, 1, 0);
  execute procedure sp_kesto_past_grades(:x6);
end^

-- Ex-factory and notice quantity of the scope's notices (by week) of the
-- customer x6 (empty: every customer).
create or alter procedure sp_kesto_past_eqty (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 varchar(10))
returns (eqty integer, sqty integer)
as
begin
  select coalesce(sum(t4qty), 0), coalesce(sum(sqty), 0) from sp_kesto_past_rows(:x1, :x2, :x3, :x4, :x5, 0, 0)
    where coalesce(:x6, '') = '' or cust = :x6
    into :eqty, :sqty;
  suspend;
end^

-- As sp_kesto_past_eqty, the notice quantity less what the customer postponed.
create or alter procedure sp_kesto_past_eqty_n (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 varchar(10))
returns (eqty integer, sqty integer)
as
begin
  select coalesce(sum(t4qty), 0), coalesce(sum(sqty), 0) from sp_kesto_past_rows(:x1, :x2, :x3, :x4, :x5, 0, 1)
    where coalesce(:x6, '') = '' or cust = :x6
    into :eqty, :sqty;
  suspend;
end^

-- The written-off, held and delayed size lines of the scope's notices: one
-- row per quantity above 0, ptyp naming its kind.
create or alter procedure sp_v_kesto_details (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer)
returns (tplant varchar(10), ptyp varchar(20), kesto varchar(20), j_no varchar(20), cstyle varchar(35),
  acol varchar(4), psiz varchar(10), qty integer)
as
declare variable seq integer;
declare variable sp integer;
declare variable wo integer;
declare variable lst integer;
declare variable h integer;
declare variable sw integer;
begin
  for select s.seq, s.tplant, s.kesto from sp_kesto_past_scope(:x1, :x2, :x3, :x4, :x5, 0) s
      into :seq, :tplant, :kesto
  do
    for select w.j_no, w.acol, w.psiz, coalesce(w.spqty, 0), coalesce(w.writeoff, 0), coalesce(w.lstqty, 0),
               coalesce(w.hqty, 0), coalesce(w.swing, 0),
               (select first 1 d.cstyle from tbl_kesto_d d where d.seq = w.seq and d.j_no = w.j_no
                  and d.j2_job = w.j2_job and d.rwo = w.rwo and d.acol = w.acol and d.did = w.did)
          from tbl_kesto_writeoff w where w.seq = :seq
          into :j_no, :acol, :psiz, :sp, :wo, :lst, :h, :sw, :cstyle
    do
    begin
      if (wo > 0) then begin ptyp = 'Defect'; qty = wo; suspend; end
      if (lst > 0) then begin ptyp = 'Lost'; qty = lst; suspend; end
      if (h > 0) then begin ptyp = 'Hold'; qty = h; suspend; end
      if (sw > 0) then begin ptyp = 'Delay Shipment'; qty = sw; suspend; end
      if (sp > 0) then begin ptyp = 'Sample'; qty = sp; suspend; end
    end
end^

set term ; ^
