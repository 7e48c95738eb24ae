-- Scheduling a line: the walk of a QN over its line's plannable sections, the
-- line schedule and its time frames, and the planned efficiency of a QN from
-- the learning curve.

SET TERM ^ ;

-- The Sunday week of d: week 1 holds 1 January.
create or alter function f_calcweekno (d date)
returns integer deterministic
as
begin
  if (d is null or d <= date '1899-12-30') then return 0;
  return (extract(yearday from d) + 1
          + extract(weekday from cast(extract(year from d) || '-01-01' as date)) + 1 + 5) / 7;
end^

-- 1 when two stored figures differ (beyond rounding noise of the float sums).
create or alter function f_qn_differs (a double precision, b double precision)
returns smallint deterministic
as
begin
  if (a is null and b is null) then return 0;
  if (a is null or b is null) then return 1;
  if (abs(a - b) > 1e-9) then return 1;
  return 0;
end^

-- The line's days one after another from x_d, forward (x_days > 0) or
-- backward (x_days < 0), at most |x_days| days away, with their plannable
-- sections. Missing days are made as set_calendar makes them; the walk ends
-- where a day cannot be made (an unknown or inactive line).
create or alter procedure sp_line_days (x_line varchar(10), x_d date, x_days integer)
returns (date1 date, ps double precision)
as
declare variable d date;
declare variable lim date;
declare variable made date;
declare variable p double precision;
declare variable found smallint;
declare variable step integer;
begin
  if (x_line is null or x_d is null or x_d <= date '1899-12-30' or coalesce(x_days, 0) = 0) then exit;
  step = case when x_days > 0 then 1 else -1 end;
  lim = dateadd(x_days day to x_d);
  d = x_d;
  made = null;
  while ((step = 1 and d <= lim) or (step = -1 and d >= lim)) do
  begin
    found = 0;
    select ps, 1 from v_week52_ps where line = :x_line and date1 = :d into :p, :found;
    if (found = 0) then
    begin
      -- d is missing: make a stretch of days once; still missing, the walk ends
      if (made is not null and ((step = 1 and made >= d) or (step = -1 and made <= d))) then exit;
      if (step = 1) then
      begin
        made = minvalue(dateadd(120 day to d), lim);
        execute procedure set_calendar(:x_line, :d, :made);
      end
      else
      begin
        made = maxvalue(dateadd(-120 day to d), lim);
        execute procedure set_calendar(:x_line, :made, :d);
      end
      select ps, 1 from v_week52_ps where line = :x_line and date1 = :d into :p, :found;
      if (found = 0) then exit;
    end
    date1 = d;
    ps = maxvalue(0, coalesce(p, 0));
    suspend;
    d = dateadd(step day to d);
  end
end^

-- The finish of a QN that starts on line x1 at day x2, section x3 and takes
-- x4 sections: the day and the section of that day where it ends. No row when
-- the line's days within 730 days cannot hold it. x5, x6 and x7 are reserved.
create or alter procedure prd_wcrq_1 (
  x1 varchar(10), x2 date, x3 double precision, x4 double precision,
  x5 double precision, x6 double precision, x7 integer)
returns (o_wcrq date, o_wcjs double precision)
as
declare variable r double precision;
declare variable used double precision;
declare variable avail double precision;
declare variable d date;
declare variable ps double precision;
begin
  if (x1 is null or x2 is null or x2 <= date '1899-12-30') then exit;
  r = coalesce(x4, 0);
  if (r <= 0) then
  begin
    o_wcrq = x2;
    o_wcjs = coalesce(x3, 0);
    suspend;
    exit;
  end
  for select date1, ps from sp_line_days(:x1, :x2, 730) into :d, :ps do
  begin
    used = case when d = x2 then maxvalue(0, coalesce(x3, 0)) else 0 end;
    if (used > ps) then used = ps;
    avail = ps - used;
    if (r <= avail + 1e-9) then
    begin
      o_wcrq = d;
      o_wcjs = minvalue(used + r, ps);
      suspend;
      exit;
    end
    r = r - avail;
  end
end^

-- The latest start on line x_line from which x_t sections end with day x_d:
-- the walk backward from the end of that day.
create or alter procedure sp_wcrq_back (x_line varchar(10), x_d date, x_t double precision)
returns (o_ksrq date, o_ksjs double precision)
as
declare variable r double precision;
declare variable d date;
declare variable ps double precision;
begin
  r = maxvalue(0, coalesce(x_t, 0));
  for select date1, ps from sp_line_days(:x_line, :x_d, -730) into :d, :ps do
  begin
    if (r <= ps + 1e-9) then
    begin
      o_ksrq = d;
      o_ksjs = maxvalue(0, ps - r);
      suspend;
      exit;
    end
    r = r - ps;
  end
end^

-- The learning curve of a QN (sections and efficiency of phases 1 to 10,
-- null where the curve gives none): the line's curve of the customer and
-- product, else the line's own, else the plant's current start-phase version
-- of the product, else none (the standard one applies); x_sim 1 takes the
-- line's latest confirmed simulated curve first. No row for an unknown QN.
create or alter procedure sp_qn_curve (x_line varchar(10), x_seq integer, x_sim smallint)
returns (lr1 double precision, lr2 double precision, lr3 double precision, lr4 double precision, lr5 double precision, lr6 double precision, lr7 double precision, lr8 double precision, lr9 double precision, lr10 double precision,
         le1 double precision, le2 double precision, le3 double precision, le4 double precision, le5 double precision, le6 double precision, le7 double precision, le8 double precision, le9 double precision, le10 double precision)
as
declare variable j_no varchar(22);
declare variable flag6 varchar(5);
declare variable tplant varchar(10);
declare variable found smallint;
begin
  select j_no, flag6, tplant from tblshedule where pline = :x_line and seq = :x_seq into :j_no, :flag6, :tplant;
  if (row_count = 0) then exit;
  found = 0;
  if (x_sim = 1) then
    select first 1 lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, 1
      from tbl_simline where pline = :x_line and cfm = 1 order by tm desc, yr1 desc, wk1 desc
      into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10, :found;
  if (found = 0) then
    select first 1 lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, 1
      from tbl_linelearn
      where pline = :x_line and cust = substring(coalesce(:j_no, '') from 1 for 4) and ptyp = left(coalesce(:flag6, ''), 1)
      order by seq
      into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10, :found;
  if (found = 0) then
    select first 1 learn1, learn2, learn3, learn4, learn5, learn6, learn7, learn8, learn9, learn10,
                   leff1, leff2, leff3, leff4, leff5, leff6, leff7, leff8, leff9, leff10, 1
      from tblline
      where pline = :x_line and coalesce(learn1, learn2, learn3, learn4, learn5, learn6, learn7, learn8, learn9, learn10) is not null
      into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10, :found;
  if (found = 0) then
    select first 1 lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, 1
      from tblplant_learn
      where tplant = :tplant and ptyp = left(coalesce(:flag6, ''), 1) and edt <= current_date
      order by edt desc, seq desc
      into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10, :found;
  suspend;
end^

-- The learning curve of a QN at start phase x_phase: the planned efficiency
-- (the curve's efficiency over the QN's on-standard sections; the line's
-- ysjhl when the curve gives none) and the end phase, on the QN's curve.
create or alter procedure sp_qn_plc (x_line varchar(10), x_seq integer, x_phase integer, x_sim smallint)
returns (o_ysjhl double precision, o_tlr double precision)
as
declare variable scqty double precision;
declare variable awf double precision;
declare variable trs double precision;
declare variable asah double precision;
declare variable p double precision;
declare variable lysjhl double precision;
declare variable lr1 double precision; declare variable lr2 double precision; declare variable lr3 double precision;
declare variable lr4 double precision; declare variable lr5 double precision; declare variable lr6 double precision;
declare variable lr7 double precision; declare variable lr8 double precision; declare variable lr9 double precision;
declare variable lr10 double precision;
declare variable le1 double precision; declare variable le2 double precision; declare variable le3 double precision;
declare variable le4 double precision; declare variable le5 double precision; declare variable le6 double precision;
declare variable le7 double precision; declare variable le8 double precision; declare variable le9 double precision;
declare variable le10 double precision;
begin
  if (x_phase is null or x_phase < 1) then exit;
  if (x_phase > 10) then x_phase = 10;
  select scqty, awf, trs, asah, quoriniszjs from tblshedule where pline = :x_line and seq = :x_seq
    into :scqty, :awf, :trs, :asah, :p;
  if (row_count = 0) then exit;
  -- the on-standard sections, as the row rules compute them
  select o_p from sp_qn_sections(:scqty, :awf, :trs, :asah, null, :p, null, null, null, null, null, null, null, null)
    into :p;
  lysjhl = null;
  select ysjhl from tblline where pline = :x_line into :lysjhl;
  select lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10 from sp_qn_curve(:x_line, :x_seq, :x_sim)
    into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10;
  select o_tlr, o_le from sp_plc_walk(:x_phase, :p, :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10,
                                      :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10)
    into :o_tlr, :o_ysjhl;
  if (coalesce(o_ysjhl, 0) = 0) then o_ysjhl = lysjhl;
  suspend;
end^

-- The phase number of an lflag text ("!2", "^3", "4"); null when it holds none.
create or alter function f_qn_phase (x varchar(10))
returns integer deterministic
as
begin
  x = trim(coalesce(x, ''));
  if (x starting with '!' or x starting with '^') then x = trim(substring(x from 2));
  if (x similar to '[0-9]{1,4}') then return cast(x as integer);
  return null;
end^

-- The planned line efficiency of QN x2 of line x1 at learning-curve phase x3.
create or alter procedure sp_jsdxl (x1 varchar(10), x2 integer, x3 varchar(10))
returns (o_ysjhl double precision)
as
begin
  for select o_ysjhl from sp_qn_plc(:x1, :x2, f_qn_phase(:x3), 0) into :o_ysjhl do
    suspend;
end^

-- The same on the simulated factory's curve of the line.
create or alter procedure sp_jsdxl_sim (x1 varchar(10), x2 integer, x3 varchar(10))
returns (o_ysjhl double precision)
as
begin
  for select o_ysjhl from sp_qn_plc(:x1, :x2, f_qn_phase(:x3), 1) into :o_ysjhl do
    suspend;
end^

-- After QN x2's phase changed: the open QNs of the same customer style that
-- directly follow it on the line continue its curve. Each starts at the phase
-- its predecessor reached (the whole part of its end phase + 1, at most 10) and
-- takes that phase's efficiency and the section hours it gives.
create or alter procedure sp_upd_lineplc (x1 varchar(10), x2 integer, x3 varchar(35))
as
declare variable phase integer;
declare variable tlr double precision;
declare variable y double precision;
declare variable seq integer;
declare variable cstyle varchar(35);
declare variable lflag varchar(3);
declare variable ysjhl double precision;
declare variable scqty double precision;
declare variable awf double precision;
declare variable trs double precision;
declare variable asah double precision;
declare variable sclhjs double precision;
declare variable qyjs double precision;
declare variable zhjs double precision;
declare variable sim smallint;
begin
  if (x1 is null or x2 is null) then exit;
  sim = case when position('S.T' in x1) > 0 then 1 else 0 end;
  select f_qn_phase(lflag) from tblshedule where pline = :x1 and seq = :x2 into :phase;
  if (phase is null) then exit;
  tlr = null;
  select o_tlr from sp_qn_plc(:x1, :x2, :phase, :sim) into :tlr;
  if (tlr is null) then exit;
  for select seq, cstyle, lflag, ysjhl, scqty, awf, trs, asah, sclhjs, qyjs, zhjs
      from tblshedule where pline = :x1 and seq > :x2 and coalesce(yzh, 0) = 0 order by seq
      into :seq, :cstyle, :lflag, :ysjhl, :scqty, :awf, :trs, :asah, :sclhjs, :qyjs, :zhjs
  do
  begin
    if (coalesce(cstyle, '') <> coalesce(x3, '')) then leave;
    phase = minvalue(10, cast(floor(tlr) as integer) + 1);
    y = null; tlr = null;
    select o_ysjhl, o_tlr from sp_qn_plc(:x1, :seq, :phase, :sim) into :y, :tlr;
    if (y is null) then y = ysjhl;
    update tblshedule set lflag = '!' || :phase, ysjhl = :y where pline = :x1 and seq = :seq;
    execute procedure sp_qn_figures(:x1, :seq);
    if (tlr is null) then leave;
  end
end^

SET TERM ; ^
