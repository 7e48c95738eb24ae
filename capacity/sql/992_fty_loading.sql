-- Factory loading: the default capacity of every active line per plant week,
-- the confirmation date, the dated parts of a WO and the SO dates.

-- One row per line and plant week of a year.
create sequence gen_tbl_cap_fty;
create table tbl_cap_fty (
  seq     integer not null,
  tplant  varchar(10),
  tshop   varchar(10),
  pline   varchar(10) not null,
  cust    varchar(10),
  flag6   varchar(10),
  yr      integer not null,
  wk      integer not null,
  adpt    double precision,
  refdt1  date,
  refdt2  date,
  refwf   double precision,
  refsah  double precision,
  refsah1 double precision,
  reflst  double precision,
  refeff  double precision,
  sect    double precision,
  wf      double precision,
  psah    double precision,
  plst    double precision,
  peff    double precision,
  pcap    integer,
  bqty    integer,
  kqty    integer,
  uqty    integer,
  chgd    smallint default 0,
  mr1     double precision,
  mr2     double precision,
  styles  integer,
  wos     integer,
  m1      integer,
  m2      integer,
  pcap0   integer,
  bqty0   integer,
  kqty0   integer,
  uqty0   integer,
  constraint pk_tbl_cap_fty primary key (seq),
  constraint uq_tbl_cap_fty unique (pline, yr, wk)
);
create index ix_tbl_cap_fty_plant on tbl_cap_fty (tplant, yr, wk);
create index ix_tbl_cap_fty_yrwk on tbl_cap_fty (yr, wk);

-- The last confirmation of the factory data and of the sales projection.
create table tbl_cap_loggdt (
  ftydt date,
  oadt  date
);

-- Dated parts of a WO of one sales-order line and colour.
create table tbl_erpsop_rwo (
  sopno   varchar(20),
  ordline integer,
  j2_job  varchar(10),
  acol    varchar(4),
  seq     integer not null,
  artno   varchar(20),
  ddt     date,
  qty     integer,
  constraint pk_tbl_erpsop_rwo primary key (seq)
);
create index ix_tbl_erpsop_rwo_wo on tbl_erpsop_rwo (sopno, j2_job, acol);

-- Ex-factory and T3 dates per sales-order line (rows made on the server).
create table tbl_erpsop_t3 (
  tplant  varchar(10),
  sopno   varchar(20) not null,
  ordline integer not null,
  j_no    varchar(20),
  ddt     date,
  exfty   date,
  exwk    integer,
  t3      date,
  t3wk    integer,
  constraint pk_tbl_erpsop_t3 primary key (sopno, ordline)
);
create index ix_tbl_erpsop_t3_jno on tbl_erpsop_t3 (j_no);

-- The plant weeks of a year as sp_ftydef_weeks gives them, kept for the
-- transaction so that loading many lines builds them once; nwk = the year's
-- weeks, sunk = the offset of the Sunday weeks when the weeks are just those.
create global temporary table tmp_ftydef_weeks (
  yr   integer not null,
  wk   integer not null,
  dt1  date,
  dt2  date,
  nwk  integer,
  sunk integer,
  constraint pk_tmp_ftydef_weeks primary key (yr, wk)
) on commit delete rows;

-- The single row of the confirmation dates.
insert into tbl_cap_loggdt (ftydt, oadt) values (null, null);

SET TERM ^ ;

-- The plant weeks of a year: the week numbers of SL option 1, each week's
-- first and last day inside the year; Sunday weeks where that calendar has
-- no day of the year.
create or alter procedure sp_ftydef_weeks (x_yr integer)
returns (wk integer, dt1 date, dt2 date)
as
declare variable j1 date;
declare variable j2 date;
declare variable d date;
declare variable w integer;
declare variable n integer = 0;
begin
  if (x_yr is null or x_yr <= 0) then exit;
  j1 = cast(x_yr || '-01-01' as date);
  j2 = cast(x_yr || '-12-31' as date);
  for select wkno, min(date1), max(date1) from tplant_wk52
      where tplant = 'SL' and opt_c = 1 and date1 between :j1 and :j2
      group by wkno order by wkno
      into :wk, :dt1, :dt2 do
  begin
    n = n + 1;
    suspend;
  end
  if (n > 0) then exit;
  d = j1;
  wk = null;
  while (d <= j2) do
  begin
    w = f_calcweekno(d);
    if (wk is not null and w <> wk) then
      suspend;
    if (wk is null or w <> wk) then
    begin
      wk = w;
      dt1 = d;
    end
    dt2 = d;
    d = d + 1;
  end
  if (wk is not null) then suspend;
end^

-- Reference figures of a line's past performance over [d1, d2]: its live
-- ledger rows with 850 output, filtered by customer (project prefix) and
-- product letter when given, weighted by the rows' sections.
create or alter procedure sp_line_capacity_new (x_line varchar(10), x_cust varchar(10), x_flag6 varchar(10),
  x_d1 varchar(30), x_d2 varchar(30))
returns (refdt1 date, refdt2 date, refwf double precision, refsah double precision, refsah1 double precision,
  reflst double precision, refeff double precision)
as
declare variable d1 date;
declare variable d2 date;
declare variable s double precision;
declare variable ssah double precision;
declare variable seff double precision;
declare variable swf double precision;
declare variable sact double precision;
declare variable sdiff double precision;
declare variable sttl double precision;
declare variable stg double precision;
begin
  refdt1 = null;
  refdt2 = null;
  refwf = 0;
  refsah = 0;
  refsah1 = 0;
  reflst = 0;
  refeff = 0;
  if (coalesce(trim(x_d1), '') = '' or coalesce(trim(x_d2), '') = '') then
  begin
    suspend;
    exit;
  end
  d1 = cast(left(trim(x_d1), 10) as date);
  d2 = cast(left(trim(x_d2), 10) as date);
  x_cust = coalesce(trim(x_cust), '');
  x_flag6 = f_left(coalesce(trim(x_flag6), ''), 1);
  select min(dt1), max(dt1),
         sum(coalesce(csect, 0) + coalesce(ceot, 0)),
         sum(iif(coalesce(xjs, 0) > 0, 0.5 * coalesce(lstr, 0) / xjs, 0) * (coalesce(csect, 0) + coalesce(ceot, 0))),
         sum(coalesce(eff2, 0) * (coalesce(csect, 0) + coalesce(ceot, 0))),
         sum(coalesce(alrs, 0) * (coalesce(csect, 0) + coalesce(ceot, 0))),
         sum(coalesce(csect_sp, 0) * 0.5 * coalesce(alrs, 0)),
         sum(coalesce(diff_sp, 0))
    from line_shjs
    where pline = :x_line and flag = '0' and dt1 between :d1 and :d2 and coalesce(diff_sp, 0) >= 1
      and coalesce(csect, 0) + coalesce(ceot, 0) > 0
      and (:x_cust = '' or substr(j_no, 1, 4) = :x_cust)
      and (:x_flag6 = '' or f_left(flag6, 1) = :x_flag6)
    plan (line_shjs index (idx_line_shjs_line_day))
    into :refdt1, :refdt2, :s, :ssah, :seff, :swf, :sact, :sdiff;
  if (coalesce(s, 0) <= 0) then
  begin
    refdt1 = null;
    refdt2 = null;
    suspend;
    exit;
  end
  refsah = ssah / s;
  refeff = seff / s;
  refwf = swf / s;
  refsah1 = iif(coalesce(sdiff, 0) > 0, sact / sdiff, 0);
  select sum(coalesce(ttl, 0)), sum(coalesce(def_tg, 0)) from week52
    where line = :x_line and date1 between :d1 and :d2
    plan (week52 index (pk_week52))
    into :sttl, :stg;
  reflst = iif(coalesce(stg, 0) > 0, 100 - sttl * 100 / stg, 0);
  suspend;
end^

-- The rows of a line for every plant week of a year. Missing weeks are made
-- with the default parameters; existing rows keep every typed column and get
-- only their plant, workshop, months and order counts refreshed.
create or alter procedure sp_gen_ftydef (x_fty varchar(10), x_ws varchar(10), x_line varchar(10), x_yr integer)
as
declare variable l_plant varchar(10);
declare variable l_shop varchar(10);
declare variable l_wf double precision;
declare variable wk integer;
declare variable d1 date;
declare variable d2 date;
declare variable sect double precision;
declare variable sect1 double precision;
declare variable mr1 double precision;
declare variable styles integer;
declare variable wos integer;
declare variable cust varchar(10);
declare variable flag6 varchar(10);
declare variable pcust varchar(10);
declare variable pflag6 varchar(10);
declare variable adpt double precision;
declare variable rkey varchar(30);
declare variable rd1 date;
declare variable rd2 date;
declare variable rwf double precision;
declare variable rsah double precision;
declare variable rsah1 double precision;
declare variable rlst double precision;
declare variable reff double precision;
declare variable ref_from date;
declare variable ref_to date;
declare variable cap integer;
declare variable cap0 integer;
declare variable k integer;
declare variable d date;
declare variable has_qn smallint;
declare variable has_ledger smallint;
declare variable has_rows smallint;
declare variable n_wk integer;
declare variable wk_k integer;
declare variable m_1 integer;
declare variable dm date;
declare variable sodd double precision;
declare variable x double precision;
declare variable xf double precision;
declare variable n integer;
begin
  if (x_yr is null or x_yr <= 0 or coalesce(x_line, '') = '') then exit;
  select first 1 tplant, tshop, workert from tblline where pline = :x_line into :l_plant, :l_shop, :l_wf;
  if (row_count = 0) then exit;
  if (upper(coalesce(x_fty, '')) = 'KBT') then x_fty = 'KB';
  if (coalesce(x_fty, '') > '') then l_plant = upper(x_fty);
  if (coalesce(x_ws, '') > '') then l_shop = x_ws;
  l_wf = iif(coalesce(l_wf, 0) <= 0, 25, l_wf);
  ref_to = current_date;
  ref_from = cast(extract(year from current_date) || '-01-01' as date) - 183;
  -- The year's weeks, built once per transaction for all the lines loaded in it.
  -- Plant weeks that are whole Sunday weeks (week 1 holding 1 January) let
  -- the line's days be summed by week in one pass.
  d = cast(x_yr || '-01-01' as date);
  select first 1 nwk, sunk from tmp_ftydef_weeks where yr = :x_yr into :n_wk, :wk_k;
  if (row_count = 0) then
  begin
    insert into tmp_ftydef_weeks (yr, wk, dt1, dt2) select :x_yr, wk, dt1, dt2 from sp_ftydef_weeks(:x_yr);
    wk_k = 7 + extract(weekday from d);
    select count(*), iif(count(*) > 0 and sum(dt2 - dt1 + 1) = cast(:x_yr || '-12-31' as date) - :d + 1
                         and min(iif((extract(yearday from dt1) + :wk_k) / 7 = wk
                                     and (extract(yearday from dt2) + :wk_k) / 7 = wk, 1, 0)) = 1, :wk_k, null)
      from tmp_ftydef_weeks where yr = :x_yr into :n_wk, :wk_k;
    update tmp_ftydef_weeks set nwk = :n_wk, sunk = :wk_k where yr = :x_yr;
  end
  -- The line's QNs and live ledger rows of the year, looked at week by week only when there are any.
  has_qn = iif(exists (select 1 from tblshedule where pline = :x_line and cfksrq <= :d + 365 and cfwcrq + 0 >= :d
                       plan (tblshedule index (ix_tblshedule_line_start))), 1, 0);
  has_ledger = iif(exists (select 1 from line_shjs where pline = :x_line and flag = '0' and dt1 between :d and :d + 365
                           plan (line_shjs index (idx_line_shjs_line_day))), 1, 0);
  has_rows = iif(exists (select 1 from tbl_cap_fty where pline = :x_line and yr = :x_yr), 1, 0);
  if (has_rows = 1) then
  begin
    -- Existing rows: only their plant, workshop, months and order counts.
    merge into tbl_cap_fty f
      using (select wk, dt1, dt2 from tmp_ftydef_weeks where yr = :x_yr) w
      on f.pline = :x_line and f.yr = :x_yr and f.wk = w.wk
      when matched and (f.tplant is distinct from :l_plant or f.tshop is distinct from :l_shop
          or f.m1 is distinct from extract(month from w.dt1) or f.m2 is distinct from extract(month from w.dt2)
          or f.styles is distinct from iif(:has_qn = 1, (select count(distinct cstyle) from tblshedule
                where pline = :x_line and cfksrq <= w.dt2 and cfwcrq + 0 >= w.dt1), 0)
          or f.wos is distinct from iif(:has_qn = 1, (select count(distinct j2_job) from tblshedule
                where pline = :x_line and cfksrq <= w.dt2 and cfwcrq + 0 >= w.dt1), 0)) then
        update set tplant = :l_plant, tshop = :l_shop, m1 = extract(month from w.dt1), m2 = extract(month from w.dt2),
          styles = iif(:has_qn = 1, (select count(distinct cstyle) from tblshedule
                where pline = :x_line and cfksrq <= w.dt2 and cfwcrq + 0 >= w.dt1), 0),
          wos = iif(:has_qn = 1, (select count(distinct j2_job) from tblshedule
                where pline = :x_line and cfksrq <= w.dt2 and cfwcrq + 0 >= w.dt1), 0);
    if (not exists (select 1 from tmp_ftydef_weeks w where w.yr = :x_yr
                      and not exists (select 1 from tbl_cap_fty f where f.pline = :x_line and f.yr = :x_yr and f.wk = w.wk))) then
      exit;
  end
  select first 1 cust, flag6 from tbl_cap_fty where pline = :x_line and yr < :x_yr
    plan sort (tbl_cap_fty index (uq_tbl_cap_fty))
    order by yr desc, wk desc into :pcust, :pflag6;
  if (has_rows = 0 and has_ledger = 0 and wk_k is not null) then
  begin
    -- No rows yet and no ledger rows in the year: every week takes the
    -- previous year's customer and product, so one reference serves all.
    cust = coalesce(pcust, '');
    flag6 = coalesce(pflag6, '');
    adpt = null;
    select first 1 adpt from tbl_linelearn where pline = :x_line and cust = :cust and ptyp = :flag6 into :adpt;
    adpt = coalesce(adpt, 100);
    select refdt1, refdt2, refwf, refsah, refsah1, reflst, refeff
      from sp_line_capacity_new(:x_line, :cust, :flag6, :ref_from, :ref_to)
      into :rd1, :rd2, :rwf, :rsah, :rsah1, :rlst, :reff;
    -- Week by week: the sections of the line's days in the week, and of its
    -- days in the odd month when the week spans two months.
    n = 0;
    for select w.wk, w.dt1, w.dt2,
               (select sum(v.ps) from v_week52_ps v where v.line = :x_line and v.date1 between w.dt1 and w.dt2
                  plan (v w index (pk_week52)))
          from tmp_ftydef_weeks w where w.yr = :x_yr order by w.wk
          into :wk, :d1, :d2, :sect do
    begin
      -- A week without any day of the line takes the loop below.
      if (sect is not null) then
      begin
        m_1 = extract(month from d1);
        if (m_1 = extract(month from d2)) then
          sect1 = sect;
        else
        begin
          dm = dateadd(1 month to d1 - extract(day from d1) + 1) - 1;
          sodd = null;
          select sum(v.ps) from v_week52_ps v
            where v.line = :x_line and v.date1 between iif(mod(:m_1, 2) = 1, :d1, :dm + 1) and iif(mod(:m_1, 2) = 1, :dm, :d2)
            plan (v w index (pk_week52))
            into :sodd;
          sodd = coalesce(sodd, 0);
          sect1 = iif(mod(m_1, 2) = 1, sodd, sect - sodd);
        end
        mr1 = iif(sect > 0, sect1 / sect, 0);
        styles = 0;
        wos = 0;
        if (has_qn = 1) then
          select count(distinct cstyle), count(distinct j2_job) from tblshedule
            where pline = :x_line and cfksrq <= :d2 and cfwcrq + 0 >= :d1
            into :styles, :wos;
        -- Rounded half to even as f_md_roundeven does.
        cap = 0;
        cap0 = 0;
        if (coalesce(rsah, 0) > 0) then
        begin
          x = sect * l_wf * adpt * 97 * coalesce(reff, 0) / 2000000 / rsah;
          xf = floor(x);
          cap = iif(abs(x - xf - 0.5) < 1e-9, iif(mod(cast(xf as bigint), 2) = 0, xf, xf + 1),
                    iif(x - xf > 0.5, xf + 1, xf));
          x = sect * l_wf * adpt * 97 * 100 / 2000000 / rsah;
          xf = floor(x);
          cap0 = iif(abs(x - xf - 0.5) < 1e-9, iif(mod(cast(xf as bigint), 2) = 0, xf, xf + 1),
                     iif(x - xf > 0.5, xf + 1, xf));
        end
        insert into tbl_cap_fty (seq, tplant, tshop, pline, cust, flag6, yr, wk, adpt, refdt1, refdt2, refwf, refsah,
            refsah1, reflst, refeff, sect, wf, psah, plst, peff, pcap, bqty, kqty, uqty, chgd, mr1, mr2, styles, wos,
            m1, m2, pcap0, bqty0, kqty0, uqty0)
          values (next value for gen_tbl_cap_fty, :l_plant, :l_shop, :x_line, :cust, :flag6, :x_yr, :wk, :adpt,
            :rd1, :rd2, coalesce(:rwf, 0), coalesce(:rsah, 0), coalesce(:rsah1, 0), coalesce(:rlst, 0),
            coalesce(:reff, 0), :sect, :l_wf, coalesce(:rsah, 0), 97, coalesce(:reff, 0), :cap,
            iif(:flag6 = 'B', :cap, 0), iif(:flag6 = 'K', :cap, 0), iif(:flag6 = 'U', :cap, 0), 0,
            :mr1, 1 - :mr1, :styles, :wos, :m_1, extract(month from :d2),
            :cap0, iif(:flag6 = 'B', :cap0, 0), iif(:flag6 = 'K', :cap0, 0), iif(:flag6 = 'U', :cap0, 0));
        n = n + 1;
      end
    end
    if (n >= n_wk) then exit;
    has_rows = 1;
  end
  for select wk, dt1, dt2 from tmp_ftydef_weeks where yr = :x_yr order by wk into :wk, :d1, :d2 do
  begin
    k = null;
    cust = null;
    flag6 = null;
    if (has_rows = 1) then
      select seq, cust, flag6 from tbl_cap_fty where pline = :x_line and yr = :x_yr and wk = :wk
        into :k, :cust, :flag6;
    if (k is null) then
    begin
      styles = 0;
      wos = 0;
      if (has_qn = 1) then
        select count(distinct cstyle), count(distinct j2_job) from tblshedule
          where pline = :x_line and cfksrq <= :d2 and cfwcrq + 0 >= :d1
          into :styles, :wos;
      -- The week's plannable sections (those in its first month apart).
      select coalesce(sum(ps), 0), coalesce(sum(iif(extract(month from date1) = extract(month from :d1), ps, 0)), 0)
        from v_week52_ps where line = :x_line and date1 between :d1 and :d2
        plan (v_week52_ps w index (pk_week52))
        into :sect, :sect1;
      mr1 = iif(sect > 0, sect1 / sect, 0);
      -- The QN with the most planned sections in the week.
      if (has_ledger = 1) then
        select first 1 substr(max(j_no), 1, 4), f_left(max(flag6), 1) from line_shjs
          where pline = :x_line and flag = '0' and dt1 between :d1 and :d2
          group by seq order by sum(coalesce(psect, 0)) desc, seq
          into :cust, :flag6;
      if (cust is null and flag6 is null) then
      begin
        cust = pcust;
        flag6 = pflag6;
      end
      cust = coalesce(cust, '');
      flag6 = coalesce(flag6, '');
      -- Adaptability and reference once per customer and product.
      if (rkey is distinct from cust || '|' || flag6) then
      begin
        rkey = cust || '|' || flag6;
        adpt = null;
        select first 1 adpt from tbl_linelearn where pline = :x_line and cust = :cust and ptyp = :flag6
          into :adpt;
        adpt = coalesce(adpt, 100);
        select refdt1, refdt2, refwf, refsah, refsah1, reflst, refeff
          from sp_line_capacity_new(:x_line, :cust, :flag6, :ref_from, :ref_to)
          into :rd1, :rd2, :rwf, :rsah, :rsah1, :rlst, :reff;
      end
      cap = iif(coalesce(rsah, 0) > 0, f_md_roundeven(sect * l_wf * adpt * 97 * coalesce(reff, 0) / 2000000 / rsah), 0);
      cap0 = iif(coalesce(rsah, 0) > 0, f_md_roundeven(sect * l_wf * adpt * 97 * 100 / 2000000 / rsah), 0);
      insert into tbl_cap_fty (seq, tplant, tshop, pline, cust, flag6, yr, wk, adpt, refdt1, refdt2, refwf, refsah,
          refsah1, reflst, refeff, sect, wf, psah, plst, peff, pcap, bqty, kqty, uqty, chgd, mr1, mr2, styles, wos,
          m1, m2, pcap0, bqty0, kqty0, uqty0)
        values (next value for gen_tbl_cap_fty, :l_plant, :l_shop, :x_line, :cust, :flag6, :x_yr, :wk, :adpt,
          :rd1, :rd2, coalesce(:rwf, 0), coalesce(:rsah, 0), coalesce(:rsah1, 0), coalesce(:rlst, 0),
          coalesce(:reff, 0), :sect, :l_wf, coalesce(:rsah, 0), 97, coalesce(:reff, 0), :cap,
          iif(:flag6 = 'B', :cap, 0), iif(:flag6 = 'K', :cap, 0), iif(:flag6 = 'U', :cap, 0), 0,
          :mr1, 1 - :mr1, :styles, :wos, extract(month from :d1), extract(month from :d2),
          :cap0, iif(:flag6 = 'B', :cap0, 0), iif(:flag6 = 'K', :cap0, 0), iif(:flag6 = 'U', :cap0, 0));
    end
    pcust = cust;
    pflag6 = flag6;
  end
end^

-- Marks the rows of this and later years whose sections or adaptability no
-- longer match the calendar or the learning curve.
create or alter procedure sp_upd_ftydef_chgd
as
declare variable y integer;
declare variable wk integer;
declare variable d1 date;
declare variable d2 date;
begin
  for select distinct yr from tbl_cap_fty where yr >= extract(year from current_date) into :y do
    for select wk, dt1, dt2 from sp_ftydef_weeks(:y) into :wk, :d1, :d2 do
      update tbl_cap_fty f set chgd = 1
        where f.yr = :y and f.wk = :wk and coalesce(f.chgd, 0) = 0
          and (abs(coalesce(f.sect, 0) - (select coalesce(sum(v.ps), 0) from v_week52_ps v
                                            where v.line = f.pline and v.date1 between :d1 and :d2)) > 0.01
            or exists (select 1 from tbl_linelearn l
                         where l.pline = f.pline and l.cust = coalesce(f.cust, '') and l.ptyp = coalesce(f.flag6, '')
                           and l.adpt is not null and abs(l.adpt - coalesce(f.adpt, 0)) > 0.000001));
  update tbl_cap_fty set chgd = 0 where chgd is null and yr >= extract(year from current_date);
end^

-- Confirms the factory data: the date of the confirmation.
create or alter procedure sp_fty_cap_ver (x_tm timestamp)
as
begin
  update tbl_cap_loggdt set ftydt = cast(:x_tm as date);
  if (row_count = 0) then
    insert into tbl_cap_loggdt (ftydt) values (cast(:x_tm as date));
end^

-- Output capacity at GSD SAH and 100 % efficiency of a year's rows.
create or alter procedure sp_cap_updgsd (x_yr integer)
as
begin
  update tbl_cap_fty set
      pcap0 = iif(coalesce(refsah, 0) > 0,
                  f_md_roundeven(coalesce(sect, 0) * coalesce(wf, 0) * coalesce(adpt, 0) * coalesce(plst, 100) * 100
                                 / 2000000 / refsah), 0)
    where yr = :x_yr;
  update tbl_cap_fty set
      bqty0 = iif(f_left(flag6, 1) = 'B', pcap0, 0),
      kqty0 = iif(f_left(flag6, 1) = 'K', pcap0, 0),
      uqty0 = iif(f_left(flag6, 1) = 'U', pcap0, 0)
    where yr = :x_yr;
end^

SET TERM ; ^
