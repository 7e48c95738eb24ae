-- Labour's time efficiency by day (tbl_tmeff_new) and by month (tbl_tmeff),
-- its notepad, the sewers' working hours (tbl_sewing_hrs), and the output
-- and FAE SAH by customer.
--
-- The day rows D of a factory are the live ledger rows (flag '0') with a
-- product code and an output (diff >= 1): q = aqty + aqty1 (NoT + CsT
-- output), s = csect + ceot (NoT + CsT sections). Hours = sections / 2.
create table tbl_tmeff_new (
  tplant  varchar(10) not null,
  dt1     date not null,
  yr      integer,
  mn      integer,
  wkno    integer,
  sah     double precision,
  tqty    integer,
  cu      double precision,
  shrs    double precision,
  shrs1   double precision,
  tsah    double precision,
  tsah1   double precision,
  tmeff   double precision,
  tmeff1  double precision,
  eff     double precision,
  eff1    double precision,
  diff    double precision,
  pe1     double precision,
  pe2     double precision,
  pediff  double precision,
  lb3wf   double precision,
  lb6wf   double precision,
  LBP     double precision,
  tcsect  double precision,
  tceot   double precision,
  xjs     double precision,
  constraint pk_tbl_tmeff_new primary key (tplant, dt1)
);

create table tbl_tmeff (
  tplant  varchar(10) not null,
  yr      integer not null,
  mn      integer not null,
  dt1     date,
  dt2     date,
  sah     double precision,
  tqty    integer,
  cu      double precision,
  shrs    double precision,
  tsah    double precision,
  tmeff   double precision,
  eff     double precision,
  diff    double precision,
  lb3wf   double precision,
  lb6wf   double precision,
  LBP     double precision,
  constraint pk_tbl_tmeff primary key (tplant, yr, mn)
);

-- One row: the notepad text of the labour's time efficiency.
create table tbl_tmeff_notepad (
  remarks blob sub_type text
);

create table tbl_sewing_hrs (
  tplant    varchar(10) not null,
  dt1       date not null,
  ondutyhrs double precision,
  prdhrs    double precision,
  eff       double precision,
  yr        integer,
  mn        integer,
  constraint pk_tbl_sewing_hrs primary key (tplant, dt1)
);

set term ^ ;

-- The figures of D for one factory over d1..d2, one row per day with output.
create or alter procedure sp_tmeff_sums (x1 varchar(10), d1 date, d2 date)
returns (dt1 date, q double precision, qsah double precision, qsah1 double precision,
         hrs double precision, hrs1 double precision, awfs double precision, alrss double precision,
         s double precision, c double precision, o double precision)
as
declare variable pl varchar(40);
begin
  pl = f_plantlist(x1);
  if (d1 is null or d2 is null or pl = '') then exit;
  for select l.dt1, sum(coalesce(l.aqty, 0) + coalesce(l.aqty1, 0)),
             sum((coalesce(l.aqty, 0) + coalesce(l.aqty1, 0)) * coalesce(l.tmu, 0)),
             sum(coalesce(l.aqty, 0) * coalesce(l.tmu, 0)),
             sum((coalesce(l.csect, 0) + coalesce(l.ceot, 0)) * 0.5 * coalesce(l.alrs, 0)),
             sum(coalesce(l.csect, 0) * 0.5 * coalesce(l.alrs, 0)),
             sum(coalesce(l.awf, 0) * (coalesce(l.csect, 0) + coalesce(l.ceot, 0))),
             sum(coalesce(l.alrs, 0) * (coalesce(l.csect, 0) + coalesce(l.ceot, 0))),
             sum(coalesce(l.csect, 0) + coalesce(l.ceot, 0)), sum(coalesce(l.csect, 0)), sum(coalesce(l.ceot, 0))
      from line_shjs l
      where l.dt1 >= :d1 and l.dt1 <= :d2 and l.flag = '0' and l.flag6 is not null and l.diff >= 1
        and (l.tplant = :pl or position(';' || l.tplant || ';' in ';' || :pl || ';') > 0)
      group by l.dt1
      into :dt1, :q, :qsah, :qsah1, :hrs, :hrs1, :awfs, :alrss, :s, :c, :o
  do suspend;
end^

-- The DCU parts of a factory's active line days over d1..d2, per day:
-- sum(ttl) and sum(N), N = sectt + sectt1 + sectc.
create or alter procedure sp_tmeff_dcu (x1 varchar(10), d1 date, d2 date)
returns (dt1 date, ttl double precision, n double precision)
as
declare variable pl varchar(40);
begin
  pl = f_plantlist(x1);
  if (d1 is null or d2 is null or pl = '') then exit;
  for select w.date1, sum(coalesce(w.ttl, 0)), sum(coalesce(w.sectt, 0) + coalesce(w.sectt1, 0) + coalesce(w.sectc, 0))
      from week52 w
      where w.date1 >= :d1 and w.date1 <= :d2 and w.tshop > '' and w.lactive = 1
        and (w.tplant = :pl or position(';' || w.tplant || ';' in ';' || :pl || ';') > 0)
      group by w.date1
      into :dt1, :ttl, :n
  do suspend;
end^

-- Every day of d1..d2.
create or alter procedure sp_tmeff_days (d1 date, d2 date)
returns (d date)
as
begin
  d = d1;
  while (d <= d2) do
  begin
    suspend;
    d = dateadd(1 day to d);
  end
end^

-- a x 100 / b, 0 when b <= 0.
create or alter function f_tmeff_pct (a double precision, b double precision) returns double precision
as
begin
  if (coalesce(b, 0) <= 0) then return 0;
  return coalesce(a, 0) * 100 / b;
end^

-- One row per day of x2..x3 for factory x1: missing days inserted, the
-- server figures made again, typed hours (shrs, shrs1) kept and the row
-- rule of the grid applied to them.
create or alter procedure sp_gentmeff_new (x1 varchar(10), x2 date, x3 date)
as
declare variable fty varchar(10);
declare variable d date;
declare variable q double precision;
declare variable qsah double precision;
declare variable qsah1 double precision;
declare variable hrs double precision;
declare variable hrs1 double precision;
declare variable awfs double precision;
declare variable alrss double precision;
declare variable s double precision;
declare variable c double precision;
declare variable o double precision;
declare variable ttl double precision;
declare variable n double precision;
declare variable lb3 double precision;
begin
  fty = upper(trim(coalesce(x1, '')));
  if (x2 is null or x3 is null or x2 > x3 or fty = '') then exit;
  insert into tbl_tmeff_new (tplant, dt1)
    select :fty, g.d from sp_tmeff_days(:x2, :x3) g
    where not exists (select 1 from tbl_tmeff_new t where t.tplant = :fty and t.dt1 = g.d);
  update tbl_tmeff_new set yr = extract(year from dt1), mn = extract(month from dt1), wkno = f_weekofyear(dt1),
      sah = 0, tqty = 0, cu = 0, tsah = 0, tsah1 = 0, eff = 0, eff1 = 0, pe1 = 0, lb3wf = 0, lb6wf = 0, LBP = 0,
      tcsect = 0, tceot = 0, xjs = 0
    where tplant = :fty and dt1 >= :x2 and dt1 <= :x3;
  for select dt1, q, qsah, qsah1, hrs, hrs1, awfs, alrss, s, c, o from sp_tmeff_sums(:fty, :x2, :x3)
      into :d, :q, :qsah, :qsah1, :hrs, :hrs1, :awfs, :alrss, :s, :c, :o do
  begin
    lb3 = case when s > 0 then awfs / s else 0 end;
    update tbl_tmeff_new set tqty = round(:q), tsah = :qsah, tsah1 = :qsah1,
        sah = case when :q > 0 then :qsah / :q else 0 end,
        eff = f_tmeff_pct(:qsah, :hrs), eff1 = f_tmeff_pct(:qsah1, :hrs1),
        lb3wf = :lb3, lb6wf = case when :s > 0 then :alrss / :s else 0 end,
        LBP = case when :s > 0 and :lb3 > 0 then (:alrss / :s - :lb3) * 100 / :lb3 else 0 end,
        tcsect = :c, tceot = :o, xjs = case when :s > 0 then :q / :s else 0 end
      where tplant = :fty and dt1 = :d;
  end
  for select dt1, ttl, n from sp_tmeff_dcu(:fty, :x2, :x3) into :d, :ttl, :n do
    update tbl_tmeff_new set cu = f_tmeff_pct(:ttl, :n) where tplant = :fty and dt1 = :d;
  -- PE on the line's time; the grid's row rule on the kept hours
  update tbl_tmeff_new set pe1 = eff * cu / 100,
      tmeff = case when coalesce(shrs, 0) > 0 then tsah * 100 / shrs else 0 end,
      diff = case when coalesce(shrs, 0) > 0 then tsah * 100 / shrs - eff else 0 end,
      pe2 = case when coalesce(shrs, 0) > 0 then tsah / shrs * cu else 0 end,
      pediff = case when coalesce(shrs, 0) > 0 then tsah / shrs * cu else 0 end - eff * cu / 100,
      tmeff1 = case when coalesce(shrs1, 0) > 0 then tsah * 100 / shrs1 else 0 end
    where tplant = :fty and dt1 >= :x2 and dt1 <= :x3;
end^

-- One month row of factory x1 for the period x2..x3 (dt1, dt2 = the period):
-- the figures of the whole period, the typed hours kept.
create or alter procedure sp_gentmeff (x1 varchar(10), x2 date, x3 date)
as
declare variable fty varchar(10);
declare variable y integer;
declare variable m integer;
declare variable q double precision;
declare variable qsah double precision;
declare variable hrs double precision;
declare variable lb3 double precision;
declare variable lb6 double precision;
declare variable ttl double precision;
declare variable n double precision;
begin
  fty = upper(trim(coalesce(x1, '')));
  if (x2 is null or x3 is null or x2 > x3 or fty = '') then exit;
  y = extract(year from x2);
  m = extract(month from x2);
  select sum(q), sum(qsah), sum(hrs), sum(awfs) / nullif(sum(s), 0), sum(alrss) / nullif(sum(s), 0)
    from sp_tmeff_sums(:fty, :x2, :x3)
    into :q, :qsah, :hrs, :lb3, :lb6;
  select sum(ttl), sum(n) from sp_tmeff_dcu(:fty, :x2, :x3) into :ttl, :n;
  q = coalesce(q, 0);
  lb3 = coalesce(lb3, 0);
  lb6 = coalesce(lb6, 0);
  if (not exists (select 1 from tbl_tmeff where tplant = :fty and yr = :y and mn = :m)) then
    insert into tbl_tmeff (tplant, yr, mn) values (:fty, :y, :m);
  update tbl_tmeff set dt1 = :x2, dt2 = :x3, tqty = round(:q), tsah = coalesce(:qsah, 0),
      sah = case when :q > 0 then :qsah / :q else 0 end, eff = f_tmeff_pct(:qsah, :hrs), cu = f_tmeff_pct(:ttl, :n),
      lb3wf = :lb3, lb6wf = :lb6, LBP = case when :lb3 > 0 then (:lb6 - :lb3) * 100 / :lb3 else 0 end
    where tplant = :fty and yr = :y and mn = :m;
  update tbl_tmeff set tmeff = case when coalesce(shrs, 0) > 0 then tsah * 100 / shrs else 0 end,
      diff = case when coalesce(shrs, 0) > 0 then tsah * 100 / shrs - eff else 0 end
    where tplant = :fty and yr = :y and mn = :m;
end^

-- The analysis print's rows: one per month of x1..x2 that tbl_tmeff_new
-- holds for SL, FJ, GG or RX, under the run stamp x3.
create or alter procedure sp_tmeffprint (x1 date, x2 date, x3 timestamp)
returns (tm timestamp, yr integer, mn integer,
  sah_sl double precision, sah_fj double precision, sah_gg double precision, sah_rx double precision,
  qty_sl double precision, qty_fj double precision, qty_gg double precision, qty_rx double precision, tqty double precision,
  shrs_sl double precision, shrs_fj double precision, shrs_gg double precision, shrs_rx double precision, tshrs double precision,
  tsah_sl double precision, tsah_fj double precision, tsah_gg double precision, tsah_rx double precision, tsah double precision,
  tmeff_sl double precision, tmeff_fj double precision, tmeff_gg double precision, tmeff_rx double precision,
  eff_sl double precision, eff_fj double precision, eff_gg double precision, eff_rx double precision,
  cu_sl double precision, cu_fj double precision, cu_gg double precision, cu_rx double precision,
  diff_sl double precision, diff_fj double precision, diff_gg double precision, diff_rx double precision,
  csect_sl double precision, csect_fj double precision, csect_gg double precision, csect_rx double precision, tcsect double precision,
  ceot_sl double precision, ceot_fj double precision, ceot_gg double precision, ceot_rx double precision, tceot double precision,
  xjs_sl double precision, xjs_fj double precision, xjs_gg double precision, xjs_rx double precision,
  lb3_sl double precision, lb3_fj double precision, lb3_gg double precision, lb3_rx double precision,
  lb6_sl double precision, lb6_fj double precision, lb6_gg double precision, lb6_rx double precision,
  pe_sl double precision, pe_fj double precision, pe_gg double precision, pe_rx double precision,
  lbdiff_sl double precision, lbdiff_fj double precision, lbdiff_gg double precision, lbdiff_rx double precision)
as
declare variable y integer;
declare variable m integer;
declare variable p varchar(10);
declare variable q double precision;
declare variable ts double precision;
declare variable sh double precision;
declare variable cs double precision;
declare variable co double precision;
declare variable tsh double precision;
declare variable hh double precision;
declare variable e double precision;
declare variable u double precision;
declare variable l3 double precision;
declare variable l6 double precision;
declare variable pe double precision;
declare variable a double precision;
declare variable t double precision;
declare variable x double precision;
begin
  if (x1 is null or x2 is null) then exit;
  tm = x3;
  for select yr, mn from tbl_tmeff_new
      where dt1 >= :x1 and dt1 <= :x2 and tplant in ('SL', 'FJ', 'GG', 'RX')
      group by yr, mn order by yr, mn
      into :y, :m do
  begin
    yr = y; mn = m;
    sah_sl = 0; sah_fj = 0; sah_gg = 0; sah_rx = 0; qty_sl = 0; qty_fj = 0; qty_gg = 0; qty_rx = 0;
    shrs_sl = 0; shrs_fj = 0; shrs_gg = 0; shrs_rx = 0; tsah_sl = 0; tsah_fj = 0; tsah_gg = 0; tsah_rx = 0;
    tmeff_sl = 0; tmeff_fj = 0; tmeff_gg = 0; tmeff_rx = 0; eff_sl = 0; eff_fj = 0; eff_gg = 0; eff_rx = 0;
    cu_sl = 0; cu_fj = 0; cu_gg = 0; cu_rx = 0; diff_sl = 0; diff_fj = 0; diff_gg = 0; diff_rx = 0;
    csect_sl = 0; csect_fj = 0; csect_gg = 0; csect_rx = 0; ceot_sl = 0; ceot_fj = 0; ceot_gg = 0; ceot_rx = 0;
    xjs_sl = 0; xjs_fj = 0; xjs_gg = 0; xjs_rx = 0; lb3_sl = 0; lb3_fj = 0; lb3_gg = 0; lb3_rx = 0;
    lb6_sl = 0; lb6_fj = 0; lb6_gg = 0; lb6_rx = 0; pe_sl = 0; pe_fj = 0; pe_gg = 0; pe_rx = 0;
    lbdiff_sl = 0; lbdiff_fj = 0; lbdiff_gg = 0; lbdiff_rx = 0;
    for select tplant, sum(coalesce(tqty, 0)), sum(coalesce(tsah, 0)), sum(coalesce(shrs, 0)), sum(coalesce(tcsect, 0)),
               sum(coalesce(tceot, 0)), sum(case when shrs > 0 then coalesce(tsah, 0) else 0 end),
               sum(case when shrs > 0 then shrs else 0 end),
               -- over the days with output: a day without output is no working day
               coalesce(avg(case when tqty > 0 then coalesce(eff, 0) end), 0),
               coalesce(avg(case when tqty > 0 then coalesce(cu, 0) end), 0),
               coalesce(avg(case when tqty > 0 then coalesce(lb3wf, 0) end), 0),
               coalesce(avg(case when tqty > 0 then coalesce(lb6wf, 0) end), 0),
               coalesce(avg(case when tqty > 0 then coalesce(pe1, 0) end), 0)
        from tbl_tmeff_new
        where dt1 >= :x1 and dt1 <= :x2 and yr = :y and mn = :m and tplant in ('SL', 'FJ', 'GG', 'RX')
        group by tplant
        into :p, :q, :ts, :sh, :cs, :co, :tsh, :hh, :e, :u, :l3, :l6, :pe do
    begin
      a = case when q > 0 then ts / q else 0 end;
      t = f_tmeff_pct(tsh, hh);
      x = case when cs + co > 0 then q / (cs + co) else 0 end;
      if (p = 'SL') then
      begin
        sah_sl = a; qty_sl = q; shrs_sl = sh; tsah_sl = ts; tmeff_sl = t; eff_sl = e; cu_sl = u; diff_sl = t - e;
        csect_sl = cs; ceot_sl = co; xjs_sl = x; lb3_sl = l3; lb6_sl = l6; pe_sl = pe; lbdiff_sl = l6 - l3;
      end
      else if (p = 'FJ') then
      begin
        sah_fj = a; qty_fj = q; shrs_fj = sh; tsah_fj = ts; tmeff_fj = t; eff_fj = e; cu_fj = u; diff_fj = t - e;
        csect_fj = cs; ceot_fj = co; xjs_fj = x; lb3_fj = l3; lb6_fj = l6; pe_fj = pe; lbdiff_fj = l6 - l3;
      end
      else if (p = 'GG') then
      begin
        sah_gg = a; qty_gg = q; shrs_gg = sh; tsah_gg = ts; tmeff_gg = t; eff_gg = e; cu_gg = u; diff_gg = t - e;
        csect_gg = cs; ceot_gg = co; xjs_gg = x; lb3_gg = l3; lb6_gg = l6; pe_gg = pe; lbdiff_gg = l6 - l3;
      end
      else
      begin
        sah_rx = a; qty_rx = q; shrs_rx = sh; tsah_rx = ts; tmeff_rx = t; eff_rx = e; cu_rx = u; diff_rx = t - e;
        csect_rx = cs; ceot_rx = co; xjs_rx = x; lb3_rx = l3; lb6_rx = l6; pe_rx = pe; lbdiff_rx = l6 - l3;
      end
    end
    tqty = qty_sl + qty_fj + qty_gg + qty_rx;
    tshrs = shrs_sl + shrs_fj + shrs_gg + shrs_rx;
    tsah = tsah_sl + tsah_fj + tsah_gg + tsah_rx;
    tcsect = csect_sl + csect_fj + csect_gg + csect_rx;
    tceot = ceot_sl + ceot_fj + ceot_gg + ceot_rx;
    suspend;
  end
end^

-- The notepad's one row: updated, or inserted when there is none.
create or alter procedure sp_update_tmeff_notepad (x1 blob sub_type text)
as
begin
  update tbl_tmeff_notepad set remarks = :x1;
  if (row_count = 0) then
    insert into tbl_tmeff_notepad (remarks) values (:x1);
end^

-- One row per day of x2..x3 for factory x1: the SAH produced (sum of q x tmu
-- of D), year and month; typed on-duty hours kept, efficiency recomputed.
create or alter procedure sp_updsewing_wkhrs (x1 varchar(10), x2 date, x3 date)
as
declare variable fty varchar(10);
declare variable d date;
declare variable qsah double precision;
declare variable dummy double precision;
begin
  fty = upper(trim(coalesce(x1, '')));
  if (x2 is null or x3 is null or x2 > x3 or fty = '') then exit;
  insert into tbl_sewing_hrs (tplant, dt1)
    select :fty, g.d from sp_tmeff_days(:x2, :x3) g
    where not exists (select 1 from tbl_sewing_hrs t where t.tplant = :fty and t.dt1 = g.d);
  update tbl_sewing_hrs set prdhrs = 0, yr = extract(year from dt1), mn = extract(month from dt1)
    where tplant = :fty and dt1 >= :x2 and dt1 <= :x3;
  for select dt1, qsah, q from sp_tmeff_sums(:fty, :x2, :x3) into :d, :qsah, :dummy do
    update tbl_sewing_hrs set prdhrs = :qsah where tplant = :fty and dt1 = :d;
  update tbl_sewing_hrs set eff = case when coalesce(ondutyhrs, 0) > 0 then prdhrs * 100 / ondutyhrs else 0 end
    where tplant = :fty and dt1 >= :x2 and dt1 <= :x3;
end^

-- The output rows of factory x1 in x2..x3 with their FAE SAH parts per piece:
-- own lines (`outside` 0) or the sub-contract lines "S.OS..." (1). Only rows
-- with pieces, so that every group's output is above 0.
create or alter procedure sp_tmeff_customer_rows (x1 varchar(10), x2 date, x3 date, outside smallint)
returns (cust varchar(4), prod varchar(5), prjno varchar(22), wo varchar(10), line varchar(10), cstyle varchar(35),
         psah double precision, fsah double precision, asah double precision, esah double precision,
         fae_gsd double precision, act_output double precision)
as
declare variable pl varchar(40);
begin
  pl = f_plantlist(x1);
  if (x2 is null or x3 is null or pl = '') then exit;
  for select substring(l.j_no from 1 for 4), l.flag6, l.j_no, l.j2_job, l.pline, l.cstyle,
             coalesce(l.sah_b, 0), coalesce(l.pfsah, 0), coalesce(l.asah, 0), coalesce(l.esah, 0),
             coalesce(l.aqty, 0) + coalesce(l.aqty1, 0)
      from line_shjs l
      where l.dt1 >= :x2 and l.dt1 <= :x3 and l.flag = '0' and l.flag6 is not null and l.diff >= 1
        and coalesce(l.aqty, 0) + coalesce(l.aqty1, 0) > 0
        and (l.tplant = :pl or position(';' || l.tplant || ';' in ';' || :pl || ';') > 0)
        and (case when l.pline starting with 'S.OS' then 1 else 0 end) = :outside
      into :cust, :prod, :prjno, :wo, :line, :cstyle, :psah, :fsah, :asah, :esah, :act_output do
  begin
    fae_gsd = psah + fsah + asah + esah;
    suspend;
  end
end^

create or alter procedure sp_gentmeff_customer (x1 varchar(10), x2 date, x3 date)
returns (cust varchar(4), prod varchar(5), prjno varchar(22), wo varchar(10), line varchar(10), cstyle varchar(35),
         psah double precision, fsah double precision, asah double precision, esah double precision,
         fae_gsd double precision, act_output double precision)
as
begin
  for select cust, prod, prjno, wo, line, cstyle, psah, fsah, asah, esah, fae_gsd, act_output
      from sp_tmeff_customer_rows(:x1, :x2, :x3, 0)
      into :cust, :prod, :prjno, :wo, :line, :cstyle, :psah, :fsah, :asah, :esah, :fae_gsd, :act_output do
    suspend;
end^

create or alter procedure sp_gentmeff_customer_out (x1 varchar(10), x2 date, x3 date)
returns (cust varchar(4), prod varchar(5), prjno varchar(22), wo varchar(10), line varchar(10), cstyle varchar(35),
         fae_gsd double precision, act_output double precision)
as
declare variable psah double precision;
declare variable fsah double precision;
declare variable asah double precision;
declare variable esah double precision;
begin
  for select cust, prod, prjno, wo, line, cstyle, psah, fsah, asah, esah, fae_gsd, act_output
      from sp_tmeff_customer_rows(:x1, :x2, :x3, 1)
      into :cust, :prod, :prjno, :wo, :line, :cstyle, :psah, :fsah, :asah, :esah, :fae_gsd, :act_output do
    suspend;
end^

set term ; ^
