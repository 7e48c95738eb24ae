-- Line time efficiency charts: the chart tables of a run, the new styles of a
-- period and the season efficiency view. Stamped work tables keep each run's
-- rows apart; a run clears its own stamp's rows and rows older than seven days.

-- One row per unit (line, workshop or factory) and period of a chart run;
-- seq 10000 holds the target.
create table line_shjs_eff0 (
  tm     timestamp not null,
  seq    integer not null,
  tshop  varchar(20),
  dt1    varchar(10),
  eff1   double precision,
  eff2   double precision,
  dbxl   double precision,
  eff    double precision,
  qty    double precision,
  constraint pk_line_shjs_eff0 primary key (tm, seq)
);

-- One row per unit of a chart run, its periods side by side.
create table line_shjs_eff01 (
  tm     timestamp not null,
  seq    integer not null,
  tshop  varchar(20),
  D01 double precision,
  D02 double precision,
  D03 double precision,
  D04 double precision,
  D05 double precision,
  D06 double precision,
  D07 double precision,
  D08 double precision,
  D09 double precision,
  D10 double precision,
  D11 double precision,
  D12 double precision,
  D13 double precision,
  E01 double precision,
  E02 double precision,
  E03 double precision,
  E04 double precision,
  E05 double precision,
  E06 double precision,
  E07 double precision,
  E08 double precision,
  E09 double precision,
  E10 double precision,
  E11 double precision,
  E12 double precision,
  E13 double precision,
  C01 double precision,
  C02 double precision,
  C03 double precision,
  C04 double precision,
  C05 double precision,
  C06 double precision,
  C07 double precision,
  C08 double precision,
  C09 double precision,
  C10 double precision,
  C11 double precision,
  C12 double precision,
  C13 double precision,
  T01 double precision,
  T02 double precision,
  T03 double precision,
  T04 double precision,
  T05 double precision,
  T06 double precision,
  T07 double precision,
  T08 double precision,
  T09 double precision,
  T10 double precision,
  T11 double precision,
  T12 double precision,
  T13 double precision,
  constraint pk_line_shjs_eff01 primary key (tm, seq)
);

-- The styles of a period's live ledger rows; rep 0 for a style new in the period.
create table temp_newcstyle (
  tm     timestamp not null,
  rseq   integer not null,
  cstyle varchar(35),
  tplant varchar(10),
  tshop  varchar(10),
  j_no   varchar(22),
  flag6  varchar(5),
  rep    smallint,
  constraint pk_temp_newcstyle primary key (tm, rseq)
);

-- Season efficiency of the 850 ledger by customer, factory and product letter:
-- seasons are quarters (jhrs = last year digit and quarter), mn '0' one row per
-- season, '1' one per month. typ 'C' core (the style had output before the
-- season's first day), 'F' fashion, 'O' all; typ1 'C' the opt perf W(eff2_sp)
-- on net sections, 'T' the overall efficiency of output and sections.
create or alter view tbl_sall_eff1 (seq, jhrs, jhrs1, typ, typ1, eff, typ2, mn, cust, tplant) as
select g.seq, cast(g.jhrs as varchar(10)), cast(g.jhrs1 as varchar(10)), cast(g.typ as varchar(10)),
       cast(k.typ1 as varchar(10)), iif(k.typ1 = 'C', g.effc, g.efft), cast(g.typ2 as varchar(10)), g.mn,
       cast(g.cust as varchar(10)), g.tplant
from (select mn, seq, jhrs, jhrs1, typ, typ2, cust, tplant,
             iif(sum(iif(c > 0, c, 0)) > 0, sum(iif(c > 0, e2 * c, 0)) / sum(iif(c > 0, c, 0)), 0) effc,
             iif(sum(iif(c + o > 0, (c + o) * r, 0)) > 0,
                 sum(iif(c + o > 0, q, 0)) * 100 / sum(iif(c + o > 0, (c + o) * r, 0)), 0) efft
      from (select n.mn,
                   iif(n.mn = '0', b.y * 100 + (b.qt - 1) * 3 + 1, b.y * 100 + b.m) seq,
                   cast(mod(b.y, 10) as varchar(1)) || cast(b.qt as varchar(1)) jhrs,
                   iif(n.mn = '0',
                       -- varchar names: 'Win' takes no blank from the longer 'Xmas'
                       decode(b.qt, 1, cast('Spr' as varchar(4)), 2, cast('Sum' as varchar(4)),
                              3, iif(b.cust = 'SALL', cast('BTS' as varchar(4)), cast('Aut' as varchar(4))),
                              iif(b.cust = 'SALL', cast('Xmas' as varchar(4)), cast('Win' as varchar(4))))
                       || ' ' || lpad(mod(b.y, 100), 2, '0'),
                       cast(b.y as varchar(4)) || '-' || lpad(b.m, 2, '0')) jhrs1,
                   iif(t.t = 'O', 'O', b.cf) typ, b.typ2, b.cust, b.tplant, b.c, b.o, b.r, b.q, b.e2
            from (select extract(year from l.dt1) y, extract(month from l.dt1) m,
                         (extract(month from l.dt1) - 1) / 3 + 1 qt,
                         cast(substr(l.j_no, 1, 4) as varchar(4)) cust, l.tplant,
                         cast(substr(l.flag6, 1, 1) as varchar(1)) typ2,
                         iif(exists(select 1 from line_shjs p
                                    where p.flag = '0' and p.cstyle = l.cstyle and coalesce(p.diff_sp, 0) >= 1
                                      and p.dt1 < dateadd(((extract(month from l.dt1) - 1) / 3) * 3 month to
                                                          cast(extract(year from l.dt1) || '-01-01' as date))),
                             'C', 'F') cf,
                         coalesce(l.csect_sp, 0) c, coalesce(l.ceot_sp, 0) o, coalesce(l.alxjs, 0) r,
                         coalesce(l.diff_sp, 0) q, coalesce(l.eff2_sp, 0) e2
                  from line_shjs l
                  where l.flag = '0' and coalesce(l.diff_sp, 0) >= 1
                    and l.dt1 >= cast((extract(year from current_date) - 8) || '-01-01' as date)) b
            cross join (select '0' mn from rdb$database union all select '1' from rdb$database) n
            cross join (select 'S' t from rdb$database union all select 'O' from rdb$database) t) x
      group by mn, seq, jhrs, jhrs1, typ, typ2, cust, tplant) g
cross join (select 'C' typ1 from rdb$database union all select 'T' from rdb$database) k;

set term ^ ;

-- The units and periods of a chart run's live ledger rows with the sums of
-- their figures, by unit: un the unit's number by code, lp the group's first
-- day. Inputs as sp_gen_effchart_run passes them (trimmed, '' for all).
create or alter procedure sp_gen_effchart_groups (
  fty varchar(10), ws varchar(10), d_to date, kind integer, cust varchar(22),
  cstyle varchar(35), d_from date, flag6 varchar(5), spe smallint, jno smallint)
returns (u varchar(20), un integer, lbl varchar(10), lp date, e1n double precision, e2n double precision,
         cw double precision, an double precision, ad double precision, qn double precision,
         qd double precision, qt double precision)
as
  declare variable prev_u varchar(20);
begin
  un = 0;
  for select u, lbl, min(dt1),
             sum(iif(c > 0, e1 * c, 0)), sum(iif(c > 0, e2 * c, 0)), sum(iif(c > 0, c, 0)),
             sum(iif(o > 0, a, 0)), sum(iif(o > 0, o * r, 0)),
             sum(iif(c + o > 0, q, 0)), sum(iif(c + o > 0, (c + o) * r, 0)), sum(q)
      from (select case when :ws <> '' then l.pline when :fty <> '' then l.tshop else l.tplant end u,
                   case :kind
                     when 2 then cast(extract(year from l.dt1) as varchar(4)) || '-' ||
                                 coalesce((select first 1 cast(w.wkno as varchar(3)) from week52 w
                                           where w.line = l.pline and w.date1 = l.dt1), '')
                     when 3 then substring(cast(l.dt1 as varchar(10)) from 1 for 7)
                     else cast(l.dt1 as varchar(10))
                   end lbl,
                   l.dt1,
                   coalesce(l.eff1, 0) e1,
                   coalesce(iif(:spe = 1, l.eff2_sp, l.eff2), 0) e2,
                   coalesce(iif(:spe = 1, l.csect_sp, l.csect), 0) c,
                   coalesce(iif(:spe = 1, l.ceot_sp, l.ceot), 0) o,
                   coalesce(iif(:spe = 1, l.alxjs, l.xjs), 0) r,
                   coalesce(iif(:spe = 1, l.diff_sp, l.diff), 0) q,
                   coalesce(iif(:spe = 1, l.aqty1_sp, l.aqty1), 0) a
            from line_shjs l
            where l.flag = '0' and l.dt1 >= :d_from and l.dt1 <= :d_to
              and (:fty = '' or l.tplant = :fty)
              and (:ws = '' or l.tshop = :ws)
              and (:cust = '' or (:jno = 0 and substr(l.j_no, 1, 4) = :cust)
                   or (:jno = 1 and l.j_no starting with :cust))
              and (:cstyle = '' or l.cstyle starting with :cstyle)
              and (:flag6 = '' or substr(l.flag6, 1, 1) = :flag6)) x
      where u is not null
      group by u, lbl
      order by u, lbl
      into :u, :lbl, :lp, :e1n, :e2n, :cw, :an, :ad, :qn, :qd, :qt
  do
  begin
    if (u is distinct from prev_u) then
    begin
      un = un + 1;
      prev_u = u;
    end
    suspend;
  end
end^

-- The chart tables of a run. spe 1 reads the 850 columns; jno 1 matches cust
-- as a project prefix and puts the output in the Cnn columns. Units are
-- numbered by code, periods by their first day: labels of days and months
-- sort as their days do, weeks go by the first day of their rows.
create or alter procedure sp_gen_effchart_run (
  tm timestamp, fty varchar(10), ws varchar(10), d_to date, kind integer, cust varchar(22),
  cstyle varchar(35), d_from date, flag6 varchar(5), spe smallint, jno smallint)
as
  declare variable u varchar(20);
  declare variable lbl varchar(10);
  declare variable prev_lbl varchar(10);
  declare variable un integer;
  declare variable pn integer = 0;
  declare variable e1n double precision;
  declare variable e2n double precision;
  declare variable cw double precision;
  declare variable an double precision;
  declare variable ad double precision;
  declare variable qn double precision;
  declare variable qd double precision;
  declare variable qt double precision;
  declare variable first_lbl varchar(10);
  declare by_label cursor for (
    select u, lbl, un, e1n, e2n, cw, an, ad, qn, qd, qt
      from sp_gen_effchart_groups(:fty, :ws, :d_to, :kind, :cust, :cstyle, :d_from, :flag6, :spe, :jno)
     order by lbl, u);
  declare by_first_day cursor for (
    select u, lbl, un, e1n, e2n, cw, an, ad, qn, qd, qt
      from (select g.*, min(g.lp) over (partition by g.lbl) lpl
              from sp_gen_effchart_groups(:fty, :ws, :d_to, :kind, :cust, :cstyle, :d_from, :flag6, :spe, :jno) g) h
     order by lpl, lbl, u);
begin
  delete from line_shjs_eff0 where tm = :tm;
  delete from line_shjs_eff0 where tm < dateadd(-7 day to current_timestamp);
  delete from line_shjs_eff01 where tm = :tm;
  delete from line_shjs_eff01 where tm < dateadd(-7 day to current_timestamp);
  if (d_from is null or d_to is null) then exit;
  fty = coalesce(trim(fty), '');
  if (fty = 'KBT') then fty = 'KB';
  ws = coalesce(trim(ws), '');
  cust = coalesce(trim(cust), '');
  cstyle = coalesce(trim(cstyle), '');
  flag6 = coalesce(trim(flag6), '');
  if (kind = 2) then open by_first_day; else open by_label;
  while (true) do
  begin
    if (kind = 2) then fetch by_first_day into :u, :lbl, :un, :e1n, :e2n, :cw, :an, :ad, :qn, :qd, :qt;
    else fetch by_label into :u, :lbl, :un, :e1n, :e2n, :cw, :an, :ad, :qn, :qd, :qt;
    if (row_count = 0) then leave;
    if (lbl is distinct from prev_lbl) then
    begin
      pn = pn + 1;
      prev_lbl = lbl;
    end
    if (un <= 99) then
      insert into line_shjs_eff0 (tm, seq, tshop, dt1, eff1, eff2, dbxl, eff, qty)
      values (:tm, (:pn - 1) * 100 + :un, :u, :lbl,
              iif(:cw > 0, :e1n / :cw, 0), iif(:cw > 0, :e2n / :cw, 0),
              iif(:ad > 0, :an * 100 / :ad, 0), iif(:qd > 0, :qn * 100 / :qd, 0), :qt);
    if (pn = 1 and first_lbl is null) then first_lbl = lbl;
  end
  if (kind = 2) then close by_first_day; else close by_label;
  if (first_lbl is null) then exit;
  insert into line_shjs_eff0 (tm, seq, tshop, dt1, eff1, eff2, dbxl, eff)
  values (:tm, 10000, 'Target', :first_lbl, 85, 85, 85, 85);
  insert into line_shjs_eff01 (tm, seq, tshop, d01, d02, d03, d04, d05, d06, d07, d08, d09, d10, d11, d12, d13, e01, e02, e03, e04, e05, e06, e07, e08, e09, e10, e11, e12, e13, c01, c02, c03, c04, c05, c06, c07, c08, c09, c10, c11, c12, c13, t01, t02, t03, t04, t05, t06, t07, t08, t09, t10, t11, t12, t13)
    select :tm, mod(seq, 100), max(tshop),
           max(iif(seq / 100 = 0, eff1, null)),
           max(iif(seq / 100 = 1, eff1, null)),
           max(iif(seq / 100 = 2, eff1, null)),
           max(iif(seq / 100 = 3, eff1, null)),
           max(iif(seq / 100 = 4, eff1, null)),
           max(iif(seq / 100 = 5, eff1, null)),
           max(iif(seq / 100 = 6, eff1, null)),
           max(iif(seq / 100 = 7, eff1, null)),
           max(iif(seq / 100 = 8, eff1, null)),
           max(iif(seq / 100 = 9, eff1, null)),
           max(iif(seq / 100 = 10, eff1, null)),
           max(iif(seq / 100 = 11, eff1, null)),
           max(iif(seq / 100 = 12, eff1, null)),
           max(iif(seq / 100 = 0, eff2, null)),
           max(iif(seq / 100 = 1, eff2, null)),
           max(iif(seq / 100 = 2, eff2, null)),
           max(iif(seq / 100 = 3, eff2, null)),
           max(iif(seq / 100 = 4, eff2, null)),
           max(iif(seq / 100 = 5, eff2, null)),
           max(iif(seq / 100 = 6, eff2, null)),
           max(iif(seq / 100 = 7, eff2, null)),
           max(iif(seq / 100 = 8, eff2, null)),
           max(iif(seq / 100 = 9, eff2, null)),
           max(iif(seq / 100 = 10, eff2, null)),
           max(iif(seq / 100 = 11, eff2, null)),
           max(iif(seq / 100 = 12, eff2, null)),
           max(iif(seq / 100 = 0, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 1, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 2, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 3, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 4, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 5, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 6, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 7, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 8, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 9, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 10, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 11, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 12, iif(:jno = 1, qty, dbxl), null)),
           max(iif(seq / 100 = 0, eff, null)),
           max(iif(seq / 100 = 1, eff, null)),
           max(iif(seq / 100 = 2, eff, null)),
           max(iif(seq / 100 = 3, eff, null)),
           max(iif(seq / 100 = 4, eff, null)),
           max(iif(seq / 100 = 5, eff, null)),
           max(iif(seq / 100 = 6, eff, null)),
           max(iif(seq / 100 = 7, eff, null)),
           max(iif(seq / 100 = 8, eff, null)),
           max(iif(seq / 100 = 9, eff, null)),
           max(iif(seq / 100 = 10, eff, null)),
           max(iif(seq / 100 = 11, eff, null)),
           max(iif(seq / 100 = 12, eff, null))
    from line_shjs_eff0 where tm = :tm and seq < 1300
    group by mod(seq, 100);
  -- a unit without rows in the first 13 periods: its row without figures
  insert into line_shjs_eff01 (tm, seq, tshop)
    select :tm, mod(e.seq, 100), max(e.tshop)
    from line_shjs_eff0 e where e.tm = :tm and e.seq >= 1300 and e.seq < 10000
    group by mod(e.seq, 100)
    having not exists (select 1 from line_shjs_eff01 f where f.tm = :tm and f.seq = mod(e.seq, 100));
end^

create or alter procedure sp_gen_effchart_flag6 (
  tm timestamp, fty varchar(10), ws varchar(10), d_to date, kind integer, cust varchar(22),
  cstyle varchar(35), d_from date, flag6 varchar(5))
as
begin
  execute procedure sp_gen_effchart_run(:tm, :fty, :ws, :d_to, :kind, :cust, :cstyle, :d_from, :flag6, 0, 0);
end^

create or alter procedure sp_gen_effchart_flag6_spe (
  tm timestamp, fty varchar(10), ws varchar(10), d_to date, kind integer, cust varchar(22),
  cstyle varchar(35), d_from date, flag6 varchar(5))
as
begin
  execute procedure sp_gen_effchart_run(:tm, :fty, :ws, :d_to, :kind, :cust, :cstyle, :d_from, :flag6, 1, 0);
end^

create or alter procedure sp_gen_effchart_jno (
  tm timestamp, fty varchar(10), ws varchar(10), d_to date, kind integer, cust varchar(22),
  cstyle varchar(35), d_from date, flag6 varchar(5))
as
begin
  execute procedure sp_gen_effchart_run(:tm, :fty, :ws, :d_to, :kind, :cust, :cstyle, :d_from, :flag6, 0, 1);
end^

create or alter procedure sp_gen_effchart_jno_spe (
  tm timestamp, fty varchar(10), ws varchar(10), d_to date, kind integer, cust varchar(22),
  cstyle varchar(35), d_from date, flag6 varchar(5))
as
begin
  execute procedure sp_gen_effchart_run(:tm, :fty, :ws, :d_to, :kind, :cust, :cstyle, :d_from, :flag6, 1, 1);
end^

-- The styles of the live rows in d1..d2, rep 0 when the style has no live row before d1.
create or alter procedure sp_get_newstyle (tm timestamp, d1 date, d2 date)
as
begin
  delete from temp_newcstyle where tm = :tm;
  delete from temp_newcstyle where tm < dateadd(-7 day to current_timestamp);
  if (d1 is null or d2 is null) then exit;
  insert into temp_newcstyle (tm, rseq, cstyle, tplant, tshop, j_no, flag6, rep)
    select :tm, row_number() over (), s.cstyle, s.tplant, s.tshop, s.j_no, s.flag6,
           iif(exists(select 1 from line_shjs p where p.flag = '0' and p.cstyle = s.cstyle and p.dt1 < :d1), 1, 0)
    from (select distinct cstyle, tplant, tshop, j_no, flag6 from line_shjs
          where flag = '0' and dt1 >= :d1 and dt1 <= :d2) s;
end^

set term ; ^
