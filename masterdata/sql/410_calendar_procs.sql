-- Server procedures of the factory and workshop calendars and the efficiency master.

SET TERM ^ ;

-- Makes the missing days of one year in option x_opt of a plant's factory
-- calendar, in date order, and the option's name row when it is missing.
-- A new day takes its status, swap mark and portions from the same date of
-- option 1 (options 2 to 8), else from the latest earlier day of the option
-- on the same weekday that is not a holiday, else Sunday is a rest day and
-- any other day a working day on the plant's first shift. Existing days are
-- never touched, so a second run adds nothing.
create or alter procedure sp_gen_tplant_wk52 (x_plant varchar(10), x_opt integer, x_year integer)
as
declare variable d date;
declare variable d2 date;
declare variable jan1 date;
declare variable wd integer;
declare variable found smallint;
declare variable fwday varchar(5);
declare variable fshift varchar(5);
declare variable s1 integer;
declare variable s2 integer;
declare variable s3 integer;
declare variable s4 integer;
declare variable n1 integer;
declare variable n2 integer;
declare variable ot integer;
declare variable cst integer;
declare variable wk integer;
begin
  x_plant = upper(trim(coalesce(x_plant, '')));
  if (x_plant = 'KBT') then x_plant = 'KB';
  if (x_plant = '' or x_opt is null or x_opt < 1 or x_opt > 8 or x_year is null or x_year < 1900 or x_year > 9998) then
    exit;
  n1 = 0; n2 = 0; ot = 0; cst = 0;
  select first 1 round(2 * (coalesce(tt01, 0) - coalesce(ltt01, 0))), round(2 * (coalesce(tt02, 0) - coalesce(ltt02, 0))),
         round(2 * (coalesce(tt03, 0) - coalesce(ltt03, 0) + coalesce(tt04, 0) - coalesce(ltt04, 0))), round(2 * coalesce(tt05, 0))
    from tbl_shift where tplant = :x_plant order by seq
    into :n1, :n2, :ot, :cst;
  jan1 = cast(x_year || '-01-01' as date);
  d = jan1;
  d2 = cast(x_year || '-12-31' as date);
  while (d <= d2) do
  begin
    if (not exists(select 1 from tplant_wk52 where tplant = :x_plant and opt_c = :x_opt and date1 = :d)) then
    begin
      wd = extract(weekday from d);
      found = 0;
      if (x_opt > 1) then
        select wday, shift_i, coalesce(sectt, 0), coalesce(sectt1, 0), coalesce(sectc, 0), coalesce(osect, 0), 1
          from tplant_wk52 where tplant = :x_plant and opt_c = 1 and date1 = :d
          into :fwday, :fshift, :s1, :s2, :s3, :s4, :found;
      if (found = 0) then
        select first 1 wday, shift_i, coalesce(sectt, 0), coalesce(sectt1, 0), coalesce(sectc, 0), coalesce(osect, 0), 1
          from tplant_wk52
         where tplant = :x_plant and opt_c = :x_opt and date1 < :d
           and extract(weekday from date1) = :wd and coalesce(wday, '') <> 'H'
         order by date1 desc
          into :fwday, :fshift, :s1, :s2, :s3, :s4, :found;
      if (found = 0) then
      begin
        fshift = '';
        if (wd = 0) then
        begin
          fwday = 'RDF'; s1 = 0; s2 = 0; s3 = 0; s4 = 0;
        end
        else
        begin
          fwday = 'WD'; s1 = n1; s2 = n2; s3 = ot; s4 = cst;
        end
      end
      -- the Sunday week: week 1 holds 1 January
      wk = (extract(yearday from d) + 1 + extract(weekday from jan1) + 1 + 5) / 7;
      insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, wkday, shift_i, sectt, sectt1, sectc, osect, secto,
                               ttl, rmk, m1, wkyr, yrwk)
      values (:x_plant, :x_opt, :d, :wk, coalesce(:fwday, '-'),
              decode(:wd, 0, 'SUN', 1, 'MON', 2, 'TUE', 3, 'WED', 4, 'THU', 5, 'FRI', 'SAT'),
              coalesce(:fshift, ''), :s1, :s2, :s3, :s4, :s1 + :s2 + :s3 + :s4,
              0, '', extract(month from :d), :x_year, :x_year * 100 + :wk);
    end
    d = d + 1;
  end
  if (not exists(select 1 from tplant_wk52_des where tplant = :x_plant and optc = :x_opt)) then
    insert into tplant_wk52_des (tplant, optc, des) values (:x_plant, :x_opt, 'Calendar' || :x_opt);
end^

-- Weekly subtotals of the factory calendar: for each plant, option and week
-- of a year, ttl is the sum of secto of the week's days, written on every day
-- of the week. One pass; rows that already hold their total are not written.
create or alter procedure sp_updwk52_ttl
as
begin
  merge into tplant_wk52 t
  using (select tplant, opt_c, wkno, min(date1) as d1, max(date1) as d2, sum(coalesce(secto, 0)) as s
           from tplant_wk52
          group by tplant, opt_c, extract(year from date1), wkno) g
     on t.tplant = g.tplant and t.opt_c = g.opt_c and t.date1 between g.d1 and g.d2 and t.wkno = g.wkno
  when matched and t.ttl is distinct from g.s then
    update set ttl = g.s;
end^

-- Makes the missing days of the listed workshops of a plant (one workshop
-- when x_ws is given) from x_d1 to x_d2. A new day takes its week, status and
-- N1, N2 and OT sections from the factory calendar (the month's option of
-- tbl_cap_optc when that table holds one, else option 1); the default and
-- revised totals are their sum, the default workforce the sum of the
-- workshop's active lines, deployment 100 %. Existing rows are never touched.
create or alter procedure sp_gen_wk52_ws (x_plant varchar(10), x_ws varchar(10), x_d1 date, x_d2 date)
as
declare variable tplant varchar(10);
declare variable ws varchar(10);
declare variable d date;
declare variable opt integer;
declare variable has_optc smallint;
declare variable wk integer;
declare variable fwday varchar(10);
declare variable s1 double precision;
declare variable s2 double precision;
declare variable s3 double precision;
declare variable dwf integer;
begin
  x_plant = upper(trim(coalesce(x_plant, '')));
  if (x_plant = 'KBT') then x_plant = 'KB';
  x_ws = trim(coalesce(x_ws, ''));
  if (x_d1 is null or x_d2 is null or x_d1 <= date '1899-12-30' or x_d2 < x_d1) then exit;
  has_optc = 0;
  if (exists(select 1 from rdb$relations where rdb$relation_name = 'TBL_CAP_OPTC')) then has_optc = 1;
  for select distinct tplant, tshop from tblline
       where lactive = 1 and tshop > '' and (pline like 'T%' or pline like 'PP%')
         and (:x_plant = '' or tplant = :x_plant) and (:x_ws = '' or tshop = :x_ws)
      into :tplant, :ws
  do
  begin
    select coalesce(sum(coalesce(workert, 0)), 0) from tblline
     where lactive = 1 and tshop = :ws and tplant = :tplant and (pline like 'T%' or pline like 'PP%')
      into :dwf;
    d = x_d1;
    while (d <= x_d2) do
    begin
      if (not exists(select 1 from wk52_ws where ws = :ws and date1 = :d)) then
      begin
        opt = null;
        if (has_optc = 1) then
          execute statement ('select first 1 opt_c from tbl_cap_optc where tplant = ? and yr = ? and m1 = ?')
            (:tplant, extract(year from :d), extract(month from :d)) into :opt;
        opt = coalesce(opt, 1);
        wk = null; fwday = null; s1 = 0; s2 = 0; s3 = 0;
        select wkno, wday, coalesce(sectt, 0), coalesce(sectt1, 0), coalesce(sectc, 0)
          from tplant_wk52 where tplant = :tplant and opt_c = :opt and date1 = :d
          into :wk, :fwday, :s1, :s2, :s3;
        if (wk is null) then
        begin
          wk = (extract(yearday from d) + 1 + extract(weekday from cast(extract(year from d) || '-01-01' as date)) + 1 + 5) / 7;
          fwday = case when extract(weekday from d) = 0 then 'RDF' else 'WD' end;
        end
        insert into wk52_ws (tplant, ws, date1, wkno, wday, def_tg, def_kh, def_lk, sectt, sectt1, sectc, def_ky,
                             dcu, dwf, awf, awf_o, dwf_p, def_sb, csect)
        values (:tplant, :ws, :d, :wk, coalesce(:fwday, '-'), :s1 + :s2 + :s3, 0, 0, :s1, :s2, :s3, :s1 + :s2 + :s3,
                0, :dwf, null, null, 100, 0, 0);
      end
      d = d + 1;
    end
  end
end^

-- Totals of one factory and version of the efficiency master: the net
-- capacity of each workshop and workshop type, the capacity buffer against
-- the AL workshops, and the summary rows (fty_seq = 10 + the factory's
-- order number): one per workshop type and one for the factory, with
-- headcounts and capacities summed. Each run replaces the summary rows.
create or alter procedure sp_merovan_updeffmaster_new (x_fty varchar(10), x_ver integer)
as
declare variable ord integer;
declare variable al double precision;
declare variable nseq integer;
declare variable wst varchar(10);
declare variable wsts integer;
declare variable wf double precision;
declare variable awf double precision;
declare variable cwf double precision;
declare variable pwf double precision;
declare variable gr double precision;
declare variable net double precision;
begin
  x_fty = trim(coalesce(x_fty, ''));
  if (x_fty = '' or x_ver is null) then exit;
  delete from tbl_eff_master where fty = :x_fty and ver = :x_ver and fty_seq >= 10;
  update tbl_eff_master t
     set d_netcap_ws = (select coalesce(sum(coalesce(s.d_netcap, 0)), 0) from tbl_eff_master s
                         where s.fty = t.fty and s.ver = t.ver and s.ws_type is not distinct from t.ws_type
                           and s.ws is not distinct from t.ws),
         d_netcap_wstype = (select coalesce(sum(coalesce(s.d_netcap, 0)), 0) from tbl_eff_master s
                             where s.fty = t.fty and s.ver = t.ver and s.ws_type is not distinct from t.ws_type)
   where fty = :x_fty and ver = :x_ver;
  select coalesce(sum(coalesce(d_netcap, 0)), 0) from tbl_eff_master
   where fty = :x_fty and ver = :x_ver and ws_type = 'AL'
    into :al;
  update tbl_eff_master
     set d_capbuff = coalesce(d_netcap_wstype, 0) - :al,
         d_capbuffp = case when :al > 0 then (coalesce(d_netcap_wstype, 0) - :al) * 100 / :al else 0 end
   where fty = :x_fty and ver = :x_ver;
  ord = null;
  select fty_seq from tbl_fty_seq where fty = :x_fty into :ord;
  if (ord is null) then
    select max(fty_seq) from tbl_eff_master where fty = :x_fty and ver = :x_ver into :ord;
  ord = 10 + coalesce(ord, 0);
  select coalesce(max(seq), 0) from tbl_eff_master where ver = :x_ver into :nseq;
  for select ws_type, max(ws_type_seq), sum(coalesce(d_wf_q, 0)), sum(coalesce(a_wf_q, 0)), sum(coalesce(c_wf_q, 0)),
             sum(coalesce(p_wf_q, 0)), sum(coalesce(d_grcap, 0)), sum(coalesce(d_netcap, 0))
        from tbl_eff_master where fty = :x_fty and ver = :x_ver
       group by ws_type
        into :wst, :wsts, :wf, :awf, :cwf, :pwf, :gr, :net
  do
  begin
    nseq = nseq + 1;
    insert into tbl_eff_master (seq, ver, fty, fty_seq, ws_type, ws_type_seq, ws, team, d_wf_q, a_wf_q, c_wf_q, p_wf_q,
                                d_grcap, d_netcap, d_netcap_ws, d_netcap_wstype, d_capbuff, d_capbuffp)
    values (:nseq, :x_ver, :x_fty, :ord, :wst, :wsts, '', '', :wf, :awf, :cwf, :pwf, :gr, :net, :net, :net,
            :net - :al, case when :al > 0 then (:net - :al) * 100 / :al else 0 end);
  end
  select sum(coalesce(d_wf_q, 0)), sum(coalesce(a_wf_q, 0)), sum(coalesce(c_wf_q, 0)), sum(coalesce(p_wf_q, 0)),
         sum(coalesce(d_grcap, 0)), sum(coalesce(d_netcap, 0))
    from tbl_eff_master where fty = :x_fty and ver = :x_ver and coalesce(fty_seq, 0) < 10
    into :wf, :awf, :cwf, :pwf, :gr, :net;
  if (wf is not null) then
  begin
    nseq = nseq + 1;
    insert into tbl_eff_master (seq, ver, fty, fty_seq, ws_type, ws_type_seq, ws, team, d_wf_q, a_wf_q, c_wf_q, p_wf_q,
                                d_grcap, d_netcap, d_netcap_ws, d_netcap_wstype, d_capbuff, d_capbuffp)
    values (:nseq, :x_ver, :x_fty, :ord, 'TTL', 99, '', '', :wf, :awf, :cwf, :pwf, :gr, :net, :net, :net, 0, 0);
  end
end^

SET TERM ; ^
