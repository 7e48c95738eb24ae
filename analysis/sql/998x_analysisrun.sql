-- Efficiency and on-hold analyses: stamped work tables filled by the analysis
-- procedures and read back by the chart forms with "where tm=:x1".

-- Line efficiency by workshop, line or customer: two rows per label.
create table analysis_tmp1 (
  tm    timestamp not null,
  seq   integer,
  cust  varchar(22),
  typ   varchar(20),
  eff   double precision,
  def   double precision,
  act   double precision,
  diff  double precision
);
create index ix_analysis_tmp1_tm on analysis_tmp1 (tm);

-- On-hold hours per label and ISO week.
create table analysis_tmp2 (
  tm     timestamp not null,
  seq    integer,
  ws     varchar(10),
  flag   varchar(10),
  onhold double precision,
  csect  double precision
);
create index ix_analysis_tmp2_tm on analysis_tmp2 (tm);

-- Opt perf, DCU and PE per label: three rows per label.
create table analysis_tmp3 (
  tm   timestamp not null,
  seq  integer,
  ws   varchar(10),
  typ  varchar(20),
  eff  double precision
);
create index ix_analysis_tmp3_tm on analysis_tmp3 (tm);

-- PE per factory and month.
create table analysis_tmp3_fty (
  tm   timestamp not null,
  seq  integer,
  fty  varchar(10),
  mn   varchar(7),
  pe   double precision
);
create index ix_analysis_tmp3_fty_tm on analysis_tmp3_fty (tm);

-- PE per month of the first eleven labels: the labels, then the month rows.
create table analysis_tmp3_ws (
  tm  timestamp not null,
  ws  varchar(10)
);
create index ix_analysis_tmp3_ws_tm on analysis_tmp3_ws (tm);

create table analysis_tmp3_ws_01 (
  tm   timestamp not null,
  yr   integer,
  mn   integer,
  pe1  double precision,
  pe2  double precision,
  pe3  double precision,
  pe4  double precision,
  pe5  double precision,
  pe6  double precision,
  pe7  double precision,
  pe8  double precision,
  pe9  double precision,
  pe10 double precision,
  pe11 double precision
);
create index ix_analysis_tmp3_ws_01_tm on analysis_tmp3_ws_01 (tm);

SET TERM ^ ;

-- The plants of a factory text (f_plantlist): up to three codes, the first
-- repeated in the free places; all empty means every plant.
create or alter procedure sp_analysis_plants (fty varchar(10))
returns (p1 varchar(10), p2 varchar(10), p3 varchar(10))
as
declare variable plants varchar(40);
declare variable i integer;
begin
  plants = f_plantlist(fty);
  i = position(';' in plants);
  p1 = case when i > 0 then left(plants, i - 1) else plants end;
  plants = case when i > 0 then substring(plants from i + 1) else '' end;
  i = position(';' in plants);
  p2 = case when i > 0 then left(plants, i - 1) else plants end;
  p3 = case when i > 0 then substring(plants from i + 1) else '' end;
  if (p2 = '') then p2 = p1;
  if (p3 = '') then p3 = p1;
  suspend;
end^

-- Weighted efficiencies of the live ledger rows (flag '0', product code set,
-- not workshop SC1) dated d1..d2, per label; weight s = csect + ceot, rows with
-- s > 0. Scope: a workshop ws (its lines), else a factory fty ("KBT" is KB,
-- CN/GX/GD expanded; empty = all). Label by kind: 'S' workshop, 'L' line,
-- 'C' customer (first four characters of the project), 'P' factory.
--   def = sum(eff1 x s) / sum(s), act = sum(eff2 x s) / sum(s).
create or alter procedure sp_analysis_unit_eff (d1 date, d2 date, fty varchar(10), ws varchar(10), kind char(1))
returns (unit varchar(22), w double precision, def double precision, act double precision)
as
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
begin
  if (d1 is null or d2 is null or d1 > d2) then exit;
  ws = trim(coalesce(ws, ''));
  select p1, p2, p3 from sp_analysis_plants(:fty) into :p1, :p2, :p3;
  for select case :kind when 'L' then l.pline when 'C' then left(l.j_no, 4) when 'P' then l.tplant else l.tshop end,
             sum(coalesce(l.csect, 0) + coalesce(l.ceot, 0)),
             sum(coalesce(l.eff1, 0) * (coalesce(l.csect, 0) + coalesce(l.ceot, 0))),
             sum(coalesce(l.eff2, 0) * (coalesce(l.csect, 0) + coalesce(l.ceot, 0)))
        from line_shjs l
        where l.dt1 between :d1 and :d2 and l.flag = '0' and l.flag6 is not null
          and l.tshop <> 'SC1'
          and coalesce(l.csect, 0) + coalesce(l.ceot, 0) > 0
          and ((:ws <> '' and l.tshop = :ws) or (:ws = '' and (:p1 = '' or l.tplant in (:p1, :p2, :p3))))
        group by 1
        into :unit, :w, :def, :act
  do
  begin
    if (w > 0) then
    begin
      def = def / w;
      act = act / w;
    end
    else
    begin
      def = 0;
      act = 0;
    end
    suspend;
  end
end^

-- The line days of one label dated d1..d2 (kind 'P' factory, 'S' workshop of
-- the factory fty's plants (empty = all), 'L' line; days of a listed workshop
-- other than SC1 with lactive = 1):
-- n = sum of the default portions N (sectt + sectt1 + sectc), ttl = sum of the
-- net sections, onhold = sum of the on-hold codes a2 .. h2,
-- dcu = ttl x 100 / n (0 when n <= 0).
create or alter procedure sp_analysis_days (d1 date, d2 date, kind char(1), unit varchar(22), fty varchar(10))
returns (n double precision, ttl double precision, onhold double precision, dcu double precision)
as
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
begin
  n = 0;
  ttl = 0;
  onhold = 0;
  if (kind = 'L') then
    select sum(coalesce(sectt, 0) + coalesce(sectt1, 0) + coalesce(sectc, 0)), sum(coalesce(ttl, 0)),
           sum(coalesce(a2, 0) + coalesce(b2, 0) + coalesce(c2, 0) + coalesce(d2, 0) + coalesce(g2, 0) + coalesce(h2, 0))
      from week52
      where line = :unit and date1 between :d1 and :d2 and tshop > '' and tshop <> 'SC1' and lactive = 1
      into :n, :ttl, :onhold;
  else if (kind = 'S') then
  begin
    -- a workshop code may recur in another plant
    select p1, p2, p3 from sp_analysis_plants(:fty) into :p1, :p2, :p3;
    select sum(coalesce(sectt, 0) + coalesce(sectt1, 0) + coalesce(sectc, 0)), sum(coalesce(ttl, 0)),
           sum(coalesce(a2, 0) + coalesce(b2, 0) + coalesce(c2, 0) + coalesce(d2, 0) + coalesce(g2, 0) + coalesce(h2, 0))
      from week52
      where tshop = :unit and date1 between :d1 and :d2 and tshop <> 'SC1' and lactive = 1
        and (:p1 = '' or tplant in (:p1, :p2, :p3))
      into :n, :ttl, :onhold;
  end
  else
    select sum(coalesce(sectt, 0) + coalesce(sectt1, 0) + coalesce(sectc, 0)), sum(coalesce(ttl, 0)),
           sum(coalesce(a2, 0) + coalesce(b2, 0) + coalesce(c2, 0) + coalesce(d2, 0) + coalesce(g2, 0) + coalesce(h2, 0))
      from week52
      where tplant = :unit and date1 between :d1 and :d2 and tshop > '' and tshop <> 'SC1' and lactive = 1
      into :n, :ttl, :onhold;
  n = coalesce(n, 0);
  ttl = coalesce(ttl, 0);
  onhold = coalesce(onhold, 0);
  dcu = case when n > 0 then ttl * 100 / n else 0 end;
  suspend;
end^

-- Default and opt perf efficiency per label (workshop or customer of a
-- factory, or line of the workshop ws): rows "Default Eff%" (eff = def) and
-- "Opt Perf Eff%" (eff = act), diff = act - def, seq = the label's rank by
-- code (customers: by weight).
create or alter procedure sp_analysis_temp1_run (tm timestamp, d1 date, d2 date, fty varchar(10), ws varchar(10), kind char(1))
as
declare variable unit varchar(22);
declare variable w double precision;
declare variable def double precision;
declare variable act double precision;
declare variable seq integer = 0;
begin
  delete from analysis_tmp1 where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  if (tm is null) then exit;
  -- customers: the largest weight first, ties by code
  for select unit, w, def, act from sp_analysis_unit_eff(:d1, :d2, :fty, :ws, :kind)
      order by iif(:kind = 'C', -w, 0), unit
      into :unit, :w, :def, :act
  do
  begin
    seq = seq + 1;
    insert into analysis_tmp1 (tm, seq, cust, typ, eff, def, act, diff)
      values (:tm, :seq, :unit, 'Default Eff%', :def, :def, :act, :act - :def);
    insert into analysis_tmp1 (tm, seq, cust, typ, eff, def, act, diff)
      values (:tm, :seq, :unit, 'Opt Perf Eff%', :act, :def, :act, :act - :def);
  end
end^

-- By workshop of a factory (empty = all).
create or alter procedure sp_analysis_temp1_1 (tm timestamp, d1 date, d2 date, fty varchar(10))
as
begin
  execute procedure sp_analysis_temp1_run(:tm, :d1, :d2, :fty, '', 'S');
end^

-- By line of one workshop.
create or alter procedure sp_analysis_temp1_1_ws (tm timestamp, d1 date, d2 date, ws varchar(10))
as
begin
  execute procedure sp_analysis_temp1_run(:tm, :d1, :d2, '', :ws, iif(trim(coalesce(:ws, '')) = '', 'S', 'L'));
end^

-- By customer of a factory.
create or alter procedure sp_analysis_temp1_2 (tm timestamp, d1 date, d2 date, fty varchar(10))
as
begin
  execute procedure sp_analysis_temp1_run(:tm, :d1, :d2, :fty, '', 'C');
end^

-- Opt perf ("On-std Eff%"), DCU ("DCU %") and PE ("Prod. Eff%" = act x DCU /
-- 100) per label; seq = the label's rank by code.
create or alter procedure sp_analysis_temp3_run (tm timestamp, d1 date, d2 date, fty varchar(10), ws varchar(10), kind char(1))
as
declare variable unit varchar(22);
declare variable act double precision;
declare variable dcu double precision;
declare variable seq integer = 0;
begin
  delete from analysis_tmp3 where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  if (tm is null) then exit;
  for select unit, act from sp_analysis_unit_eff(:d1, :d2, :fty, :ws, :kind) order by unit
      into :unit, :act
  do
  begin
    seq = seq + 1;
    select dcu from sp_analysis_days(:d1, :d2, :kind, :unit, :fty) into :dcu;
    insert into analysis_tmp3 (tm, seq, ws, typ, eff) values (:tm, :seq, :unit, 'On-std Eff%', :act);
    insert into analysis_tmp3 (tm, seq, ws, typ, eff) values (:tm, :seq, :unit, 'DCU %', :dcu);
    insert into analysis_tmp3 (tm, seq, ws, typ, eff) values (:tm, :seq, :unit, 'Prod. Eff%', :act * :dcu / 100);
  end
end^

create or alter procedure sp_analysis_temp3 (tm timestamp, d1 date, d2 date, fty varchar(10))
as
begin
  execute procedure sp_analysis_temp3_run(:tm, :d1, :d2, :fty, '', 'S');
end^

create or alter procedure sp_analysis_temp3_ws0 (tm timestamp, d1 date, d2 date, ws varchar(10))
as
begin
  execute procedure sp_analysis_temp3_run(:tm, :d1, :d2, '', :ws, iif(trim(coalesce(:ws, '')) = '', 'S', 'L'));
end^

-- The months of a range, k = 1, 2 ...: their first and last days; none when
-- a month is not 1..12 or the range runs backwards.
create or alter procedure sp_analysis_month_list (y1 integer, m1 integer, y2 integer, m2 integer)
returns (k integer, d1 date, d2 date)
as
declare variable last date;
begin
  if (not (y1 between 1900 and 9999 and m1 between 1 and 12 and y2 between 1900 and 9999 and m2 between 1 and 12)) then exit;
  k = 0;
  d1 = cast(y1 || '-' || m1 || '-1' as date);
  last = cast(y2 || '-' || m2 || '-1' as date);
  while (d1 <= last) do
  begin
    k = k + 1;
    d2 = dateadd(-1 day to dateadd(1 month to d1));
    suspend;
    d1 = dateadd(1 month to d1);
  end
end^

-- PE per factory and month: mn 'yyyy-MM', pe = act x DCU / 100 of the
-- factory-month, seq = month index x 100 + the factory's rank by code.
create or alter procedure sp_analysis_temp3_fty (tm timestamp, y1 integer, m1 integer, y2 integer, m2 integer, fty varchar(10))
as
declare variable md1 date;
declare variable md2 date;
declare variable k integer;
declare variable r integer;
declare variable unit varchar(22);
declare variable act double precision;
declare variable dcu double precision;
begin
  delete from analysis_tmp3_fty where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  if (tm is null) then exit;
  for select k, d1, d2 from sp_analysis_month_list(:y1, :m1, :y2, :m2) into :k, :md1, :md2
  do
  begin
    r = 0;
    for select unit, act from sp_analysis_unit_eff(:md1, :md2, :fty, '', 'P') order by unit
        into :unit, :act
    do
    begin
      r = r + 1;
      select dcu from sp_analysis_days(:md1, :md2, 'P', :unit, '') into :dcu;
      insert into analysis_tmp3_fty (tm, seq, fty, mn, pe)
        values (:tm, :k * 100 + :r, :unit,
                extract(year from :md1) || '-' || lpad(extract(month from :md1), 2, '0'), :act * :dcu / 100);
    end
  end
end^

-- PE per month of the first eleven labels of the range in code order: the
-- labels into analysis_tmp3_ws, one analysis_tmp3_ws_01 row per month of the
-- range, pe<k> = the PE of label k in that month, null without ledger rows.
create or alter procedure sp_analysis_temp3_ws_run (tm timestamp, y1 integer, m1 integer, y2 integer, m2 integer,
                                                    fty varchar(10), ws varchar(10), kind char(1))
as
declare variable d1 date;
declare variable d2 date;
declare variable md1 date;
declare variable md2 date;
declare variable k integer;
declare variable unit varchar(22);
declare variable act double precision;
declare variable dcu double precision;
declare variable pe double precision;
declare variable pe1 double precision;
declare variable pe2 double precision;
declare variable pe3 double precision;
declare variable pe4 double precision;
declare variable pe5 double precision;
declare variable pe6 double precision;
declare variable pe7 double precision;
declare variable pe8 double precision;
declare variable pe9 double precision;
declare variable pe10 double precision;
declare variable pe11 double precision;
begin
  delete from analysis_tmp3_ws where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  delete from analysis_tmp3_ws_01 where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  if (tm is null) then exit;
  select min(d1), max(d2) from sp_analysis_month_list(:y1, :m1, :y2, :m2) into :d1, :d2;
  if (d1 is null) then exit;
  insert into analysis_tmp3_ws (tm, ws)
    select first 11 :tm, unit from sp_analysis_unit_eff(:d1, :d2, :fty, :ws, :kind) order by unit;
  for select d1, d2 from sp_analysis_month_list(:y1, :m1, :y2, :m2) into :md1, :md2
  do
  begin
    pe1 = null; pe2 = null; pe3 = null; pe4 = null; pe5 = null; pe6 = null;
    pe7 = null; pe8 = null; pe9 = null; pe10 = null; pe11 = null;
    for select e.unit, e.act,
               (select count(*) from analysis_tmp3_ws t where t.tm = :tm and t.ws <= e.unit)
          from sp_analysis_unit_eff(:md1, :md2, :fty, :ws, :kind) e
          where exists (select 1 from analysis_tmp3_ws t where t.tm = :tm and t.ws = e.unit)
          into :unit, :act, :k
    do
    begin
      select dcu from sp_analysis_days(:md1, :md2, :kind, :unit, :fty) into :dcu;
      pe = act * dcu / 100;
      if (k = 1) then pe1 = pe;
      else if (k = 2) then pe2 = pe;
      else if (k = 3) then pe3 = pe;
      else if (k = 4) then pe4 = pe;
      else if (k = 5) then pe5 = pe;
      else if (k = 6) then pe6 = pe;
      else if (k = 7) then pe7 = pe;
      else if (k = 8) then pe8 = pe;
      else if (k = 9) then pe9 = pe;
      else if (k = 10) then pe10 = pe;
      else if (k = 11) then pe11 = pe;
    end
    insert into analysis_tmp3_ws_01 (tm, yr, mn, pe1, pe2, pe3, pe4, pe5, pe6, pe7, pe8, pe9, pe10, pe11)
      values (:tm, extract(year from :md1), extract(month from :md1), :pe1, :pe2, :pe3, :pe4, :pe5, :pe6, :pe7, :pe8,
              :pe9, :pe10, :pe11);
  end
end^

create or alter procedure sp_analysis_temp3_ws (tm timestamp, y1 integer, m1 integer, y2 integer, m2 integer, fty varchar(10))
as
begin
  execute procedure sp_analysis_temp3_ws_run(:tm, :y1, :m1, :y2, :m2, :fty, '', 'S');
end^

create or alter procedure sp_analysis_temp3_ws_ws (tm timestamp, y1 integer, m1 integer, y2 integer, m2 integer, ws varchar(10))
as
begin
  execute procedure sp_analysis_temp3_ws_run(:tm, :y1, :m1, :y2, :m2, '', :ws, iif(trim(coalesce(:ws, '')) = '', 'S', 'L'));
end^

-- On-hold sections per label and ISO week of d1..d2 from the line days (flag
-- 'yyyy-Www' with the ISO week-year), csect = the label's sum of N over the
-- whole range; labels are the workshops of a factory (empty = all) or the
-- lines of the workshop ws that have days in the range, seq by code.
create or alter procedure sp_analysis_temp2_run (tm timestamp, d1 date, d2 date, fty varchar(10), ws varchar(10))
as
declare variable plants varchar(40);
declare variable unit varchar(22);
declare variable n double precision;
declare variable wy integer;
declare variable wk integer;
declare variable onhold double precision;
declare variable seq integer = 0;
begin
  delete from analysis_tmp2 where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  if (tm is null or d1 is null or d2 is null or d1 > d2) then exit;
  ws = trim(coalesce(ws, ''));
  plants = f_plantlist(fty);
  for select iif(:ws <> '', line, tshop), sum(coalesce(sectt, 0) + coalesce(sectt1, 0) + coalesce(sectc, 0))
        from week52
        where date1 between :d1 and :d2 and tshop > '' and tshop <> 'SC1' and lactive = 1
          and ((:ws <> '' and tshop = :ws) or (:ws = '' and (:plants = '' or f_substr(tplant, :plants) >= 0)))
        group by 1
        order by 1
        into :unit, :n
  do
  begin
    seq = seq + 1;
    for select extract(year from dateadd(3 - mod(extract(weekday from date1) + 6, 7) day to date1)),
               extract(week from date1),
               sum(coalesce(a2, 0) + coalesce(b2, 0) + coalesce(c2, 0) + coalesce(d2, 0) + coalesce(g2, 0) + coalesce(h2, 0))
          from week52
          where date1 between :d1 and :d2 and tshop > '' and tshop <> 'SC1' and lactive = 1
            and ((:ws <> '' and line = :unit)
                 or (:ws = '' and tshop = :unit and (:plants = '' or f_substr(tplant, :plants) >= 0)))
          group by 1, 2
          into :wy, :wk, :onhold
    do
      insert into analysis_tmp2 (tm, seq, ws, flag, onhold, csect)
        values (:tm, :seq, :unit, :wy || '-W' || lpad(:wk, 2, '0'), :onhold, :n);
  end
end^

create or alter procedure sp_analysis_temp2 (tm timestamp, d1 date, d2 date, fty varchar(10))
as
begin
  execute procedure sp_analysis_temp2_run(:tm, :d1, :d2, :fty, '');
end^

create or alter procedure sp_analysis_temp2_ws (tm timestamp, d1 date, d2 date, ws varchar(10))
as
begin
  execute procedure sp_analysis_temp2_run(:tm, :d1, :d2, '', :ws);
end^

SET TERM ; ^
