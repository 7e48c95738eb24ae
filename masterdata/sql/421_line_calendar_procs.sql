-- Line days (week52): the recomputation rules of a day, the making and the
-- rebuilding of standard days, the line copy, the factory-calendar option, and
-- the updates from the QNs and from the planned non-production figures.

SET TERM ^ ;

-- "code(v)" appended to a reason-code list when v > 0 (v shown as "0.0").
create or alter function f_week52_add (x_list varchar(400), x_code varchar(10), x_v double precision)
returns varchar(400)
as
begin
  if (x_v is null or x_v <= 0) then return x_list;
  if (x_list > '') then x_list = x_list || ',';
  return x_list || x_code || '(' || trim(cast(cast(x_v as numeric(18,1)) as varchar(24))) || ')';
end^

-- The recomputation of one line day. x_rs: 0 the default calendars' rules,
-- 1 the current calendar's rules, 2 a day made or rebuilt on the server (the
-- current rules, then secto, workert, diff1 and diff2 of the default rules, and
-- csect as the default total N + CsT). Nulls count 0; outputs a rule set does
-- not give are null.
create or alter procedure sp_week52_rules (
  x_rs smallint,
  x_sectt double precision, x_sectt1 double precision, x_sectc double precision, x_osect double precision,
  x_esect double precision, x_asect double precision, x_rsect double precision, x_zsect double precision,
  x_a2 double precision, x_b2 double precision, x_c2 double precision, x_d2 double precision,
  x_e2 double precision, x_f2 double precision, x_g2 double precision, x_h2 double precision,
  x_ottl double precision, x_workero double precision,
  x_def_kh1 double precision, x_def_kh2 double precision, x_def_kh3 double precision, x_def_lk double precision, x_def_cl double precision,
  x_arr_2h double precision, x_arr_kh1 double precision, x_arr_kh2 double precision, x_arr_kh3 double precision,
  x_arr_lk double precision, x_arr_cl double precision, x_arr_cst double precision,
  x_cur_kh3 double precision, x_cur_cl double precision, x_arr_m2 double precision, x_cur_m2 double precision)
returns (
  secto double precision, lsect double precision, csect double precision, ttl double precision, flag varchar(100),
  ocu double precision, dcu double precision, workert double precision, diff1 double precision, diff2 double precision,
  def_tg double precision, def_ky double precision, arr_tg double precision, arr_ky double precision,
  def_td double precision, arr_td double precision, cur_td double precision,
  cur_khe varchar(50), arr_khe varchar(50), def_khe varchar(50), arr_2he varchar(50), arr_cu double precision)
as
declare variable n double precision;
declare variable cst double precision;
declare variable a2 double precision;
declare variable b2 double precision;
declare variable c2 double precision;
declare variable d2 double precision;
declare variable e2 double precision;
declare variable f2 double precision;
declare variable g2 double precision;
declare variable h2 double precision;
declare variable zs double precision;
declare variable kh3 double precision;
declare variable ccl double precision;
declare variable cm2 double precision;
declare variable opt double precision;
declare variable l varchar(400);
begin
  n = coalesce(x_sectt, 0) + coalesce(x_sectt1, 0) + coalesce(x_sectc, 0);
  cst = coalesce(x_osect, 0);
  a2 = coalesce(x_a2, 0); b2 = coalesce(x_b2, 0); c2 = coalesce(x_c2, 0); d2 = coalesce(x_d2, 0);
  e2 = coalesce(x_e2, 0); f2 = coalesce(x_f2, 0); g2 = coalesce(x_g2, 0); h2 = coalesce(x_h2, 0);
  zs = coalesce(x_zsect, 0);
  kh3 = coalesce(x_cur_kh3, 0); ccl = coalesce(x_cur_cl, 0); cm2 = coalesce(x_cur_m2, 0);
  secto = n;
  if (x_rs = 0) then
  begin
    lsect = a2 + b2 + c2 + d2 + e2 + f2 + g2 + h2;
    csect = n + cst;
    ttl = (n + cst) - (lsect + zs + coalesce(x_esect, 0) + coalesce(x_asect, 0) + coalesce(x_rsect, 0));
    l = '';
    if (x_a2 > 0) then l = f_week52_add(l, '2A', x_a2);
    if (x_b2 > 0) then l = f_week52_add(l, '2B', x_b2);
    if (x_c2 > 0) then l = f_week52_add(l, '2C', x_c2);
    if (x_d2 > 0) then l = f_week52_add(l, '2D', x_d2);
    if (x_e2 > 0) then l = f_week52_add(l, '2E', x_e2);
    if (x_f2 > 0) then l = f_week52_add(l, '2F', x_f2);
    if (x_g2 > 0) then l = f_week52_add(l, '2G', x_g2);
    if (x_h2 > 0) then l = f_week52_add(l, '2H', x_h2);
    flag = left(l, 100);
  end
  else
  begin
    def_tg = n;
    def_ky = n - coalesce(x_def_kh1, 0) - coalesce(x_def_kh2, 0) - coalesce(x_def_kh3, 0) - coalesce(x_def_lk, 0) - coalesce(x_def_cl, 0);
    arr_tg = n + cst - f2 - kh3 - ccl - zs - cm2 - e2;
    arr_ky = n - coalesce(x_arr_kh1, 0) - coalesce(x_arr_kh2, 0) - coalesce(x_arr_kh3, 0) - coalesce(x_arr_lk, 0)
        - coalesce(x_arr_cl, 0) - coalesce(x_arr_2h, 0) - coalesce(x_arr_m2, 0) + coalesce(x_arr_cst, 0);
    lsect = a2 + b2 + c2 + d2 + g2 + h2 + kh3;
    csect = n + coalesce(x_arr_cst, 0) - coalesce(x_arr_kh1, 0) - coalesce(x_arr_kh2, 0) - coalesce(x_arr_kh3, 0)
        - coalesce(x_arr_lk, 0) - coalesce(x_arr_cl, 0) - coalesce(x_arr_m2, 0);
    ttl = n + cst - (a2 + b2 + c2 + d2 + g2 + h2) - e2 - f2 - kh3 - ccl - zs - cm2;
    def_td = coalesce(x_def_kh1, 0) + coalesce(x_def_kh2, 0) + coalesce(x_def_kh3, 0) + coalesce(x_def_lk, 0) + coalesce(x_def_cl, 0);
    arr_td = coalesce(x_arr_kh1, 0) + coalesce(x_arr_kh2, 0) + coalesce(x_arr_kh3, 0) + coalesce(x_arr_lk, 0) + coalesce(x_arr_cl, 0);
    cur_td = f2 + zs + ccl + e2 + cm2;
    l = '';
    if (x_a2 > 0) then l = f_week52_add(l, '2a', x_a2);
    if (x_b2 > 0) then l = f_week52_add(l, '2b', x_b2);
    if (x_c2 > 0) then l = f_week52_add(l, '2c', x_c2);
    if (x_d2 > 0) then l = f_week52_add(l, '2d', x_d2);
    if (x_cur_kh3 > 0) then l = f_week52_add(l, '2e', x_cur_kh3);
    if (x_g2 > 0) then l = f_week52_add(l, '2f', x_g2);
    if (x_h2 > 0) then l = f_week52_add(l, '2g', x_h2);
    flag = left(l, 100);
    l = '';
    if (x_e2 > 0) then l = f_week52_add(l, '3.1a', x_e2);
    if (x_f2 > 0) then l = f_week52_add(l, '3.1b', x_f2);
    if (x_cur_kh3 > 0) then l = f_week52_add(l, '3.1c', x_cur_kh3);
    if (x_zsect > 0) then l = f_week52_add(l, '3.2a', x_zsect);
    if (x_cur_cl > 0) then l = f_week52_add(l, '3.3a', x_cur_cl);
    if (x_cur_m2 > 0) then l = f_week52_add(l, '3.4a', x_cur_m2);
    cur_khe = left(l, 50);
    l = '';
    if (x_arr_kh1 > 0) then l = f_week52_add(l, '3.1a', x_arr_kh1);
    if (x_arr_kh2 > 0) then l = f_week52_add(l, '3.1b', x_arr_kh2);
    if (x_arr_kh3 > 0) then l = f_week52_add(l, '3.1c', x_arr_kh3);
    if (x_arr_lk > 0) then l = f_week52_add(l, '3.2a', x_arr_lk);
    if (x_arr_cl > 0) then l = f_week52_add(l, '3.3a', x_arr_cl);
    if (x_arr_m2 > 0) then l = f_week52_add(l, '3.4a', x_arr_m2);
    arr_khe = left(l, 50);
    l = '';
    if (x_def_kh1 > 0) then l = f_week52_add(l, '3.1a', x_def_kh1);
    if (x_def_kh2 > 0) then l = f_week52_add(l, '3.1b', x_def_kh2);
    if (x_def_kh3 > 0) then l = f_week52_add(l, '3.1c', x_def_kh3);
    if (x_def_lk > 0) then l = f_week52_add(l, '3.2a', x_def_lk);
    if (x_def_cl > 0) then l = f_week52_add(l, '3.3a', x_def_cl);
    def_khe = left(l, 50);
    arr_2he = '';
    if (def_ky > 0) then
    begin
      arr_cu = lsect * 100 / def_ky;
      dcu = cur_td * 100 / def_ky;
      ocu = (lsect + cur_td) * 100 / def_ky;
    end
    else
    begin
      arr_cu = 0; dcu = 0; ocu = 0;
    end
    if (x_rs = 2) then
      csect = n + cst;
  end
  if (x_rs <> 1) then
  begin
    if (x_rs = 0) then
    begin
      opt = coalesce(x_ottl, csect);
      ocu = case when opt > 0 then csect * 100 / opt - 100 else 0 end;
      dcu = case when csect > 0 then csect * 100 / csect else 0 end;
    end
    workert = case when coalesce(x_workero, 0) > 0 then csect * 100 / x_workero - 100 else 0 end;
    diff1 = csect - x_ottl;
    diff2 = csect - x_workero;
  end
  suspend;
end^

-- The option of the factory calendar a plant's day follows: the month's
-- tbl_cap_optc option, else 1.
create or alter procedure sp_week52_option (x_plant varchar(10), x_d date)
returns (o_opt integer)
as
begin
  o_opt = null;
  select opt_c from tbl_cap_optc
    where tplant = :x_plant and yr = extract(year from :x_d) and m1 = extract(month from :x_d)
    into :o_opt;
  if (o_opt is null or o_opt < 1 or o_opt > 8) then o_opt = 1;
end^

-- The standard part of a line day: week, day type and portions from the
-- plant's factory calendar (option x_opt); without a calendar day, the Sunday
-- week, Sunday a rest day and other days working days; a working day without
-- calendar sections takes the shift's sections (x_n1 .. x_cst).
create or alter procedure sp_week52_stdday (
  x_plant varchar(10), x_opt integer, x_d date,
  x_n1 double precision, x_n2 double precision, x_ot double precision, x_cst double precision)
returns (
  o_wkno integer, o_wday varchar(3),
  o_sectt double precision, o_sectt1 double precision, o_sectc double precision, o_osect double precision)
as
declare variable fwday varchar(5);
declare variable fwk integer;
declare variable f1 double precision;
declare variable f2 double precision;
declare variable fc double precision;
declare variable fo double precision;
begin
  fwk = null;
  select wday, wkno, coalesce(sectt, 0), coalesce(sectt1, 0), coalesce(sectc, 0), coalesce(osect, 0)
    from tplant_wk52 where tplant = :x_plant and opt_c = :x_opt and date1 = :x_d
    into :fwday, :fwk, :f1, :f2, :fc, :fo;
  if (fwk is not null) then
  begin
    o_wkno = fwk;
    o_wday = case when fwday starting with 'RD' then 'S' when fwday = 'H' then 'H' else 'W' end;
  end
  else
  begin
    -- the Sunday week: week 1 holds 1 January
    o_wkno = (extract(yearday from x_d) + 1
              + extract(weekday from cast(extract(year from x_d) || '-01-01' as date)) + 1 + 5) / 7;
    o_wday = case when extract(weekday from x_d) = 0 then 'S' else 'W' end;
  end
  o_sectt = 0; o_sectt1 = 0; o_sectc = 0; o_osect = 0;
  if (o_wday = 'W') then
  begin
    if (fwk is not null and f1 + f2 + fc + fo > 0) then
    begin
      o_sectt = f1; o_sectt1 = f2; o_sectc = fc; o_osect = fo;
    end
    else
    begin
      o_sectt = coalesce(x_n1, 0); o_sectt1 = coalesce(x_n2, 0); o_sectc = coalesce(x_ot, 0); o_osect = coalesce(x_cst, 0);
    end
  end
end^

-- The standard days of a plant's period, one row per date: the month's
-- factory-calendar option (x_opt > 0: that option for every day) and the
-- standard part of the day (sp_week52_stdday).
create or alter procedure sp_week52_stddays (
  x_plant varchar(10), x_opt integer, x_d1 date, x_d2 date,
  x_n1 double precision, x_n2 double precision, x_ot double precision, x_cst double precision)
returns (
  o_date date, o_wkno integer, o_wday varchar(3),
  o_sectt double precision, o_sectt1 double precision, o_sectc double precision, o_osect double precision)
as
declare variable opt integer;
declare variable mkey integer;
declare variable okey integer;
begin
  o_date = x_d1;
  while (o_date <= x_d2) do
  begin
    mkey = extract(year from o_date) * 100 + extract(month from o_date);
    if (okey is distinct from mkey) then
    begin
      if (coalesce(x_opt, 0) > 0) then opt = x_opt;
      else execute procedure sp_week52_option(:x_plant, :o_date) returning_values :opt;
      okey = mkey;
    end
    execute procedure sp_week52_stdday(:x_plant, :opt, :o_date, :x_n1, :x_n2, :x_ot, :x_cst)
      returning_values :o_wkno, :o_wday, :o_sectt, :o_sectt1, :o_sectc, :o_osect;
    suspend;
    o_date = o_date + 1;
  end
end^

-- Makes the line days of a period: the missing days of the active lines in
-- scope are made as standard days; existing days get the line's plant,
-- workshop and active flag. x_rebuild = 1 also rewrites the standard part of
-- the existing days (week, day type, shift, portions) and recomputes them,
-- keeping bounds, losses, plans and notes. x_opt > 0 takes that factory
-- calendar option for every day, else each month's option. Empty texts: all.
create or alter procedure sp_week52_make (
  x_plant varchar(10), x_ws varchar(10), x_line varchar(10),
  x_d1 date, x_d2 date, x_opt integer, x_rebuild smallint)
as
declare variable pline varchar(10);
declare variable tplant varchar(10);
declare variable tshop varchar(10);
declare variable lact smallint;
declare variable sftc varchar(10);
declare variable n1 double precision;
declare variable n2 double precision;
declare variable ot double precision;
declare variable cst double precision;
declare variable d date;
declare variable cnt integer;
declare variable wk integer;
declare variable wday varchar(3);
declare variable s1 double precision;
declare variable s2 double precision;
declare variable sc double precision;
declare variable so double precision;
declare variable r_secto double precision;
declare variable r_lsect double precision;
declare variable r_csect double precision;
declare variable r_ttl double precision;
declare variable r_flag varchar(100);
declare variable r_ocu double precision;
declare variable r_dcu double precision;
declare variable r_workert double precision;
declare variable r_diff1 double precision;
declare variable r_diff2 double precision;
declare variable r_def_tg double precision;
declare variable r_def_ky double precision;
declare variable r_arr_tg double precision;
declare variable r_arr_ky double precision;
declare variable r_def_td double precision;
declare variable r_arr_td double precision;
declare variable r_cur_td double precision;
declare variable r_cur_khe varchar(50);
declare variable r_arr_khe varchar(50);
declare variable r_def_khe varchar(50);
declare variable r_arr_2he varchar(50);
declare variable r_arr_cu double precision;
declare variable w_date date;
declare variable w_esect double precision;
declare variable w_asect double precision;
declare variable w_rsect double precision;
declare variable w_zsect double precision;
declare variable w_a2 double precision;
declare variable w_b2 double precision;
declare variable w_c2 double precision;
declare variable w_d2 double precision;
declare variable w_e2 double precision;
declare variable w_f2 double precision;
declare variable w_g2 double precision;
declare variable w_h2 double precision;
declare variable w_ottl double precision;
declare variable w_workero double precision;
declare variable w_def_kh1 double precision;
declare variable w_def_kh2 double precision;
declare variable w_def_kh3 double precision;
declare variable w_def_lk double precision;
declare variable w_def_cl double precision;
declare variable w_arr_2h double precision;
declare variable w_arr_kh1 double precision;
declare variable w_arr_kh2 double precision;
declare variable w_arr_kh3 double precision;
declare variable w_arr_lk double precision;
declare variable w_arr_cl double precision;
declare variable w_arr_cst double precision;
declare variable w_cur_kh3 double precision;
declare variable w_cur_cl double precision;
declare variable w_arr_m2 double precision;
declare variable w_cur_m2 double precision;
begin
  if (x_d1 is null or x_d2 is null or x_d1 <= date '1899-12-30' or x_d2 < x_d1) then exit;
  x_plant = upper(trim(coalesce(x_plant, '')));
  if (x_plant = 'KBT') then x_plant = 'KB';
  x_ws = trim(coalesce(x_ws, ''));
  x_line = trim(coalesce(x_line, ''));
  for select pline, tplant, tshop, coalesce(lactive, 0), sftc from tblline
      where (:x_line = '' or pline = :x_line) and (:x_plant = '' or tplant = :x_plant) and (:x_ws = '' or tshop = :x_ws)
      into :pline, :tplant, :tshop, :lact, :sftc
  do
  begin
    -- the line's own range of the key (the date index alone would read every line's days)
    update week52 set tplant = :tplant, tshop = :tshop, lactive = :lact
      where line = :pline and date1 >= :x_d1 and date1 <= :x_d2
        and (tplant is distinct from :tplant or tshop is distinct from :tshop or lactive is distinct from :lact)
      plan (week52 index (pk_week52));
    cnt = 0;
    if (lact = 1 and x_rebuild is distinct from 1) then
      select count(*) from week52 where line = :pline and date1 >= :x_d1 and date1 <= :x_d2
        plan (week52 index (pk_week52)) into :cnt;
    if (lact = 1 and (x_rebuild = 1 or cnt < x_d2 - x_d1 + 1)) then
    begin
      n1 = 0; n2 = 0; ot = 0; cst = 0;
      select first 1 2 * (coalesce(tt01, 0) - coalesce(ltt01, 0)), 2 * (coalesce(tt02, 0) - coalesce(ltt02, 0)),
             2 * (coalesce(tt03, 0) - coalesce(ltt03, 0) + coalesce(tt04, 0) - coalesce(ltt04, 0)), 2 * coalesce(tt05, 0)
        from tbl_shift where sftc = :sftc
        order by case when tplant = :tplant then 0 else 1 end, seq
        into :n1, :n2, :ot, :cst;
      -- each standard day of the period with the line's day, if it has one:
      -- a missing day is made, an existing one rebuilt when asked (a missing
      -- day's entered figures are empty, which the rules read as 0)
      for select s.o_date, s.o_wkno, s.o_wday, s.o_sectt, s.o_sectt1, s.o_sectc, s.o_osect,
                 w.date1, w.esect, w.asect, w.rsect, w.zsect, w.a2, w.b2, w.c2, w.d2, w.e2, w.f2, w.g2, w.h2,
                 w.ottl, w.workero, w.def_kh1, w.def_kh2, w.def_kh3, w.def_lk, w.def_cl, w.arr_2h,
                 w.arr_kh1, w.arr_kh2, w.arr_kh3, w.arr_lk, w.arr_cl, w.arr_cst, w.cur_kh3, w.cur_cl, w.arr_m2, w.cur_m2
          from sp_week52_stddays(:tplant, :x_opt, :x_d1, :x_d2, :n1, :n2, :ot, :cst) s
          left join week52 w on w.line = :pline and w.date1 = s.o_date
          into :d, :wk, :wday, :s1, :s2, :sc, :so,
               :w_date, :w_esect, :w_asect, :w_rsect, :w_zsect, :w_a2, :w_b2, :w_c2, :w_d2, :w_e2, :w_f2, :w_g2, :w_h2,
               :w_ottl, :w_workero, :w_def_kh1, :w_def_kh2, :w_def_kh3, :w_def_lk, :w_def_cl, :w_arr_2h,
               :w_arr_kh1, :w_arr_kh2, :w_arr_kh3, :w_arr_lk, :w_arr_cl, :w_arr_cst, :w_cur_kh3, :w_cur_cl, :w_arr_m2, :w_cur_m2
      do
      begin
        if (w_date is null or x_rebuild = 1) then
        begin
          execute procedure sp_week52_rules(2, :s1, :s2, :sc, :so, :w_esect, :w_asect, :w_rsect, :w_zsect,
              :w_a2, :w_b2, :w_c2, :w_d2, :w_e2, :w_f2, :w_g2, :w_h2, :w_ottl, :w_workero,
              :w_def_kh1, :w_def_kh2, :w_def_kh3, :w_def_lk, :w_def_cl,
              :w_arr_2h, :w_arr_kh1, :w_arr_kh2, :w_arr_kh3, :w_arr_lk, :w_arr_cl, :w_arr_cst,
              :w_cur_kh3, :w_cur_cl, :w_arr_m2, :w_cur_m2)
            returning_values :r_secto, :r_lsect, :r_csect, :r_ttl, :r_flag, :r_ocu, :r_dcu, :r_workert, :r_diff1, :r_diff2,
              :r_def_tg, :r_def_ky, :r_arr_tg, :r_arr_ky, :r_def_td, :r_arr_td, :r_cur_td,
              :r_cur_khe, :r_arr_khe, :r_def_khe, :r_arr_2he, :r_arr_cu;
          if (w_date is not null) then
            update week52 set wkno = :wk, wday = :wday, shft = 'D', sftc = :sftc,
                sectt = :s1, sectt1 = :s2, sectc = :sc, osect = :so,
                secto = :r_secto, lsect = :r_lsect, csect = :r_csect, ttl = :r_ttl, flag = :r_flag,
                ocu = :r_ocu, dcu = :r_dcu, workert = :r_workert, diff1 = :r_diff1, diff2 = :r_diff2,
                pcu = iif(:r_csect > 0, :r_ttl * 100 / :r_csect, 0), def_tg = :r_def_tg, def_ky = :r_def_ky, arr_tg = :r_arr_tg, arr_ky = :r_arr_ky,
                def_td = :r_def_td, arr_td = :r_arr_td, cur_td = :r_cur_td,
                cur_khe = :r_cur_khe, arr_khe = :r_arr_khe, def_khe = :r_def_khe, arr_2he = :r_arr_2he, arr_cu = :r_arr_cu
              where line = :pline and date1 = :d;
          else
            insert into week52 (line, date1, wkno, tplant, tshop, lactive, sftc, shft, wday,
                sectt, sectt1, sectc, osect, esect, secto, csect, ttl, lsect, flag, ocu, dcu, workert, workerc, diff1, diff2,
                pcu, def_tg, def_ky, arr_tg, arr_ky, arr_cst, arr_cu, def_td, arr_td, cur_td,
                cur_khe, arr_khe, def_khe, arr_2he, emarks, lmemo,
                a2, b2, c2, d2, e2, f2, g2, h2, zsect, asect, rsect,
                def_kh1, def_kh2, def_kh3, def_lk, def_cl,
                arr_kh1, arr_kh2, arr_kh3, arr_lk, arr_cl, arr_m2, arr_2h, cur_kh3, cur_cl, cur_m2)
            values (:pline, :d, :wk, :tplant, :tshop, 1, :sftc, 'D', :wday,
                :s1, :s2, :sc, :so, 0, :r_secto, :r_csect, :r_ttl, :r_lsect, :r_flag, :r_ocu, :r_dcu, :r_workert, 0, :r_diff1, :r_diff2,
                iif(:r_csect > 0, :r_ttl * 100 / :r_csect, 0), :r_def_tg, :r_def_ky, :r_arr_tg, :r_arr_ky, 0, :r_arr_cu, :r_def_td, :r_arr_td, :r_cur_td,
                :r_cur_khe, :r_arr_khe, :r_def_khe, :r_arr_2he, '', '',
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, 0, 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        end
      end
    end
  end
end^

-- Recomputes one line day after a procedure changed its entered columns
-- (the server's rules, x_rs 2) and writes the derived columns, with the day's
-- CU as default (pcu = net x 100 / the default total, 0 without one).
create or alter procedure sp_week52_recalc (x_line varchar(10), x_d date)
as
declare variable r_secto double precision;
declare variable r_lsect double precision;
declare variable r_csect double precision;
declare variable r_ttl double precision;
declare variable r_flag varchar(100);
declare variable r_ocu double precision;
declare variable r_dcu double precision;
declare variable r_workert double precision;
declare variable r_diff1 double precision;
declare variable r_diff2 double precision;
declare variable r_def_tg double precision;
declare variable r_def_ky double precision;
declare variable r_arr_tg double precision;
declare variable r_arr_ky double precision;
declare variable r_def_td double precision;
declare variable r_arr_td double precision;
declare variable r_cur_td double precision;
declare variable r_cur_khe varchar(50);
declare variable r_arr_khe varchar(50);
declare variable r_def_khe varchar(50);
declare variable r_arr_2he varchar(50);
declare variable r_arr_cu double precision;
begin
  for select r.secto, r.lsect, r.csect, r.ttl, r.flag, r.ocu, r.dcu, r.workert, r.diff1, r.diff2,
             r.def_tg, r.def_ky, r.arr_tg, r.arr_ky, r.def_td, r.arr_td, r.cur_td,
             r.cur_khe, r.arr_khe, r.def_khe, r.arr_2he, r.arr_cu
      from week52 w
      cross join sp_week52_rules(2, w.sectt, w.sectt1, w.sectc, w.osect, w.esect, w.asect, w.rsect, w.zsect,
          w.a2, w.b2, w.c2, w.d2, w.e2, w.f2, w.g2, w.h2, w.ottl, w.workero,
          w.def_kh1, w.def_kh2, w.def_kh3, w.def_lk, w.def_cl,
          w.arr_2h, w.arr_kh1, w.arr_kh2, w.arr_kh3, w.arr_lk, w.arr_cl, w.arr_cst,
          w.cur_kh3, w.cur_cl, w.arr_m2, w.cur_m2) r
      where w.line = :x_line and w.date1 = :x_d
      into :r_secto, :r_lsect, :r_csect, :r_ttl, :r_flag, :r_ocu, :r_dcu, :r_workert, :r_diff1, :r_diff2,
           :r_def_tg, :r_def_ky, :r_arr_tg, :r_arr_ky, :r_def_td, :r_arr_td, :r_cur_td,
           :r_cur_khe, :r_arr_khe, :r_def_khe, :r_arr_2he, :r_arr_cu
  do
    update week52 set secto = :r_secto, lsect = :r_lsect, csect = :r_csect, ttl = :r_ttl, flag = :r_flag,
        ocu = :r_ocu, dcu = :r_dcu, workert = :r_workert, diff1 = :r_diff1, diff2 = :r_diff2,
        pcu = iif(:r_csect > 0, :r_ttl * 100 / :r_csect, 0), def_tg = :r_def_tg, def_ky = :r_def_ky, arr_tg = :r_arr_tg, arr_ky = :r_arr_ky,
        def_td = :r_def_td, arr_td = :r_arr_td, cur_td = :r_cur_td,
        cur_khe = :r_cur_khe, arr_khe = :r_arr_khe, def_khe = :r_def_khe, arr_2he = :r_arr_2he, arr_cu = :r_arr_cu
      where line = :x_line and date1 = :x_d;
end^

-- Prepares the line days of a period (an empty line: every line).
create or alter procedure set_calendar (line varchar(10), date1 date, date2 date)
as
begin
  execute procedure sp_week52_make('', '', upper(trim(coalesce(:line, ''))), :date1, :date2, 0, 0);
end^

-- Rebuilds the standard calendar of a period for every active line.
create or alter procedure setstandardcalendar (x_from date, x_to date)
as
begin
  execute procedure sp_week52_make('', '', '', :x_from, :x_to, 0, 1);
end^

-- Applies factory-calendar option x6 to the days of the chosen plant,
-- workshop or line (empty: all) over the period.
create or alter procedure sp_updwk52_optc (
  x1 varchar(10), x2 varchar(10), x3 varchar(10), x4 date, x5 date, x6 varchar(20))
as
declare variable o integer;
begin
  if (trim(coalesce(x6, '')) not similar to '[0-9]{1,2}') then exit;
  o = cast(trim(x6) as integer);
  if (o < 1 or o > 8) then exit;
  execute procedure sp_week52_make(:x1, :x2, upper(trim(coalesce(:x3, ''))), :x4, :x5, :o, 1);
end^

-- Copies line x1's entered figures onto line x2's days of the period:
-- portions, bounds, day type, shift, default and planned losses; not the
-- actual losses or the notes. Missing target days are made first.
create or alter procedure sp_updwk52_cpyline (x1 varchar(10), x2 varchar(10), x3 date, x4 date)
as
declare variable d date;
declare variable s_sectt double precision;
declare variable s_sectt1 double precision;
declare variable s_sectc double precision;
declare variable s_osect double precision;
declare variable s_ottl double precision;
declare variable s_workero double precision;
declare variable s_wday varchar(3);
declare variable s_shft varchar(1);
declare variable s_sftc varchar(10);
declare variable s_def_kh1 double precision;
declare variable s_def_kh2 double precision;
declare variable s_def_kh3 double precision;
declare variable s_def_lk double precision;
declare variable s_def_cl double precision;
declare variable s_arr_kh1 double precision;
declare variable s_arr_kh2 double precision;
declare variable s_arr_kh3 double precision;
declare variable s_arr_lk double precision;
declare variable s_arr_cl double precision;
declare variable s_arr_m2 double precision;
declare variable s_arr_2h double precision;
declare variable s_arr_cst double precision;
begin
  x1 = upper(trim(coalesce(x1, '')));
  x2 = upper(trim(coalesce(x2, '')));
  if (x1 = '' or x2 = '' or x1 = x2 or x3 is null or x4 is null or x3 <= date '1899-12-30' or x4 < x3) then exit;
  execute procedure set_calendar(:x2, :x3, :x4);
  for select s.date1, s.sectt, s.sectt1, s.sectc, s.osect, s.ottl, s.workero, s.wday, s.shft, s.sftc,
             s.def_kh1, s.def_kh2, s.def_kh3, s.def_lk, s.def_cl,
             s.arr_kh1, s.arr_kh2, s.arr_kh3, s.arr_lk, s.arr_cl, s.arr_m2, s.arr_2h, s.arr_cst
      from week52 s
      where s.line = :x1 and s.date1 >= :x3 and s.date1 <= :x4
        and exists (select 1 from week52 t where t.line = :x2 and t.date1 = s.date1)
      into :d, :s_sectt, :s_sectt1, :s_sectc, :s_osect, :s_ottl, :s_workero, :s_wday, :s_shft, :s_sftc,
           :s_def_kh1, :s_def_kh2, :s_def_kh3, :s_def_lk, :s_def_cl,
           :s_arr_kh1, :s_arr_kh2, :s_arr_kh3, :s_arr_lk, :s_arr_cl, :s_arr_m2, :s_arr_2h, :s_arr_cst
  do
  begin
    update week52 set sectt = :s_sectt, sectt1 = :s_sectt1, sectc = :s_sectc, osect = :s_osect,
        ottl = :s_ottl, workero = :s_workero, wday = :s_wday, shft = :s_shft, sftc = :s_sftc,
        def_kh1 = :s_def_kh1, def_kh2 = :s_def_kh2, def_kh3 = :s_def_kh3, def_lk = :s_def_lk, def_cl = :s_def_cl,
        arr_kh1 = :s_arr_kh1, arr_kh2 = :s_arr_kh2, arr_kh3 = :s_arr_kh3, arr_lk = :s_arr_lk, arr_cl = :s_arr_cl,
        arr_m2 = :s_arr_m2, arr_2h = :s_arr_2h, arr_cst = :s_arr_cst
      where line = :x2 and date1 = :d;
    execute procedure sp_week52_recalc(:x2, :d);
  end
end^

-- Updates the plant's line days from its QNs: the QN losses summed from
-- qn_calendar, the gap between the plannable sections and the sections the
-- live ledger rows plan (asect), and the chase-back sections used (workerc).
create or alter procedure sp_qnupdateweek52_fty (x1 varchar(10), x2 date, x3 date)
as
declare variable line varchar(10);
declare variable d date;
declare variable lact smallint;
declare variable tshop varchar(10);
declare variable a2 double precision;
declare variable b2 double precision;
declare variable c2 double precision;
declare variable d2 double precision;
declare variable g2 double precision;
declare variable h2 double precision;
declare variable ps double precision;
declare variable psect double precision;
declare variable ceot double precision;
begin
  x1 = upper(trim(coalesce(x1, '')));
  if (x1 = 'KBT') then x1 = 'KB';
  if (x2 is null or x3 is null or x2 <= date '1899-12-30' or x3 < x2) then exit;
  for select line, date1, lactive, tshop from week52
      where (:x1 = '' or tplant = :x1) and date1 >= :x2 and date1 <= :x3
      into :line, :d, :lact, :tshop
  do
  begin
    select coalesce(sum(a2), 0), coalesce(sum(b2), 0), coalesce(sum(c2), 0), coalesce(sum(d2), 0),
           coalesce(sum(g2), 0), coalesce(sum(h2), 0)
      from qn_calendar where pline = :line and dt1 = :d
      into :a2, :b2, :c2, :d2, :g2, :h2;
    select coalesce(sum(psect), 0), coalesce(sum(ceot), 0) from line_shjs
      where pline = :line and dt1 = :d and flag = '0'
      into :psect, :ceot;
    update week52 set a2 = :a2, b2 = :b2, c2 = :c2, d2 = :d2, g2 = :g2, h2 = :h2, workerc = :ceot
      where line = :line and date1 = :d;
    execute procedure sp_week52_recalc(:line, :d);
    ps = 0;
    if (lact = 1 and tshop > '') then
      select coalesce(arr_ky, 0) from week52 where line = :line and date1 = :d into :ps;
    update week52 set asect = maxvalue(0, :ps - :psect) where line = :line and date1 = :d;
  end
end^

-- The planned non-production figures of the plant's listed days: a day
-- whose planned 3.x figures are all empty takes its default ones; with
-- x_starts = 1 a day with QN starts that change style or colour plans one
-- linkage section per such start. Each changed day is recomputed.
create or alter procedure sp_week52_arr (x_plant varchar(10), x_d1 date, x_d2 date, x_starts smallint)
as
declare variable line varchar(10);
declare variable d date;
declare variable empty smallint;
declare variable n integer;
declare variable qseq integer;
declare variable qart varchar(20);
declare variable qcol varchar(4);
declare variable part varchar(20);
declare variable pcol varchar(4);
declare variable found smallint;
begin
  x_plant = upper(trim(coalesce(x_plant, '')));
  if (x_plant = 'KBT') then x_plant = 'KB';
  if (x_d1 is null or x_d2 is null or x_d1 <= date '1899-12-30' or x_d2 < x_d1) then exit;
  for select line, date1,
             case when coalesce(arr_kh1, 0) = 0 and coalesce(arr_kh2, 0) = 0 and coalesce(arr_kh3, 0) = 0
                   and coalesce(arr_lk, 0) = 0 and coalesce(arr_cl, 0) = 0 then 1 else 0 end
      from week52
      where (:x_plant = '' or tplant = :x_plant) and date1 >= :x_d1 and date1 <= :x_d2 and tshop > '' and lactive = 1
      into :line, :d, :empty
  do
  begin
    if (empty = 1) then
      update week52 set arr_kh1 = def_kh1, arr_kh2 = def_kh2, arr_kh3 = def_kh3, arr_lk = def_lk, arr_cl = def_cl
        where line = :line and date1 = :d;
    n = 0;
    if (x_starts = 1) then
      for select seq, artno, acol from tblshedule
          where pline = :line and cfksrq = :d and coalesce(yzh, 0) = 0
          order by seq
          into :qseq, :qart, :qcol
      do
      begin
        found = 0;
        select first 1 1, artno, acol from tblshedule
          where pline = :line and coalesce(yzh, 0) = 0 and seq <> :qseq
            and (cfksrq < :d or (cfksrq = :d and seq < :qseq))
          order by cfksrq desc, seq desc
          into :found, :part, :pcol;
        if (found = 0 or part is distinct from qart or pcol is distinct from qcol) then n = n + 1;
      end
    if (n > 0) then
      update week52 set arr_lk = :n where line = :line and date1 = :d;
    if (empty = 1 or n > 0) then
      execute procedure sp_week52_recalc(:line, :d);
  end
end^

-- Planned 3.x figures from the default ones where the plan is empty.
create or alter procedure sp_lwcalendar_arr (x1 varchar(10), x2 date, x3 date)
as
begin
  execute procedure sp_week52_arr(:x1, :x2, :x3, 0);
end^

-- As sp_lwcalendar_arr, with one planned linkage section per QN start that
-- changes style or colour.
create or alter procedure sp_merovan_lwcalendar_arr (x1 varchar(10), x2 date, x3 date)
as
begin
  execute procedure sp_week52_arr(:x1, :x2, :x3, 1);
end^

SET TERM ; ^
