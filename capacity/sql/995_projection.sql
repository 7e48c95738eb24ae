-- Sales projection: the projection rows by customer project code and product,
-- their tracking entries and month roll-up, the capacity-week calendar, the
-- month locks, progress statuses and standard ahead days; the week and month
-- generators and the completion of the CWO copy after its synchronisation.

-- One projection row: plant, year, month, customer project code, product.
create table tbl_cap_oa_proj (
  tplant   varchar(10) not null,
  yr       integer not null,
  m1       integer not null,
  cust     varchar(10) not null,
  flag6    varchar(10) not null,
  grp      varchar(10),
  sel      smallint,
  mttl     integer,
  w1       integer,
  w2       integer,
  w3       integer,
  w4       integer,
  w5       integer,
  w6       integer,
  wttl     double precision,
  wr1      double precision,
  wr2      double precision,
  wr3      double precision,
  wr4      double precision,
  wr5      double precision,
  wr6      double precision,
  bal      integer,
  w0       integer,
  w7       integer,
  b1       varchar(20),
  b2       varchar(20),
  b3       varchar(20),
  b4       varchar(20),
  b5       varchar(20),
  b6       varchar(20),
  ddt1     date,
  ddt2     date,
  ddt3     date,
  ddt4     date,
  ddt5     date,
  ddt6     date,
  trdt1    date,
  trdt2    date,
  trdt3    date,
  trdt4    date,
  trdt5    date,
  trdt6    date,
  sah      double precision,
  sah0     double precision,
  sahp     double precision,
  eff      double precision,
  eff0     double precision,
  effp     double precision,
  cu1      double precision,
  cu2      double precision,
  upx      double precision,
  upxp     double precision,
  upx_a    double precision,
  tupx     double precision,
  wf0      integer,
  wf1      integer,
  wf2      integer,
  wf3      integer,
  wf4      integer,
  wf5      integer,
  wf6      integer,
  wf7      integer,
  woff     double precision,
  bal1     double precision,
  writeoff integer,
  at3      integer,
  at3yr    integer,
  at3mn    integer,
  a01      integer,
  a02      integer,
  a03      integer,
  a04      integer,
  a05      integer,
  a06      integer,
  ay01     integer,
  ay02     integer,
  ay03     integer,
  ay04     integer,
  ay05     integer,
  ay06     integer,
  am01     integer,
  am02     integer,
  am03     integer,
  am04     integer,
  am05     integer,
  am06     integer,
  aw01     integer,
  aw02     integer,
  aw03     integer,
  aw04     integer,
  aw05     integer,
  aw06     integer,
  upd_no   integer default 0,
  constraint pk_tbl_cap_oa_proj primary key (tplant, yr, m1, cust, flag6),
  constraint ck_tbl_cap_oa_proj_sel check (sel is null or sel in (0, 1))
);

-- Tracking entries of a projection row ("First Qty", "Add Qty" ...).
create table tbl_cap_oa_proj_detail (
  tplant varchar(10) not null,
  yr     integer not null,
  m1     integer not null,
  cust   varchar(10) not null,
  flag6  varchar(10) not null,
  seq    integer not null,
  dt     date,
  act    varchar(20),
  mttl   integer,
  w1     integer,
  w2     integer,
  w3     integer,
  w4     integer,
  w5     integer,
  w6     integer,
  bal    integer,
  constraint pk_tbl_cap_oa_proj_detail primary key (tplant, yr, m1, cust, flag6, seq)
);

-- Month roll-up per plant, year and product: m1..m12 quantities, s1..s12 hours.
create table tbl_cap_oa_proj_all (
  tplant varchar(10) not null,
  yr     integer not null,
  flag6  varchar(10) not null,
  m1     integer,
  m2     integer,
  m3     integer,
  m4     integer,
  m5     integer,
  m6     integer,
  m7     integer,
  m8     integer,
  m9     integer,
  m10    integer,
  m11    integer,
  m12    integer,
  s1     double precision,
  s2     double precision,
  s3     double precision,
  s4     double precision,
  s5     double precision,
  s6     double precision,
  s7     double precision,
  s8     double precision,
  s9     double precision,
  s10    double precision,
  s11    double precision,
  s12    double precision,
  tq1    double precision,
  ts1    double precision,
  constraint pk_tbl_cap_oa_proj_all primary key (tplant, yr, flag6)
);

-- Capacity weeks: a plant week split by month, so a month has 4 to 6 slots.
create table tbl_cap_wkno_new (
  yr    integer not null,
  m1    integer not null,
  wkno  integer not null,
  flag  varchar(5),
  dt1   date,
  dt2   date,
  constraint pk_tbl_cap_wkno_new primary key (yr, m1, wkno)
);

-- The older week calendar of the weekly ratio report: the same rows.
create table tbl_cap_wkno (
  yr    integer not null,
  m1    integer not null,
  wkno  integer not null,
  flag  varchar(5),
  dt1   date,
  dt2   date,
  constraint pk_tbl_cap_wkno primary key (yr, m1, wkno)
);

-- Month locks of the sales projection per plant, year and customer project code.
create table tbl_cap_oa_lock (
  tplant varchar(10) not null,
  yr     integer not null,
  cust   varchar(10) not null,
  grp    varchar(10),
  lck01  smallint default 0,
  lck02  smallint default 0,
  lck03  smallint default 0,
  lck04  smallint default 0,
  lck05  smallint default 0,
  lck06  smallint default 0,
  lck07  smallint default 0,
  lck08  smallint default 0,
  lck09  smallint default 0,
  lck10  smallint default 0,
  lck11  smallint default 0,
  lck12  smallint default 0,
  constraint pk_tbl_cap_oa_lock primary key (tplant, yr, cust)
);

-- Order progress statuses of a plant and customer project code.
create table tbl_cap_custstatus (
  tplant varchar(10) not null,
  cust   varchar(10) not null,
  seq1   integer not null,
  sel    smallint,
  sdesc1 varchar(30),
  constraint pk_tbl_cap_custstatus primary key (tplant, cust, seq1)
);

-- Standard ahead days per plant and customer project code.
create table tbl_cap_custt3day (
  tplant varchar(10) not null,
  grp    varchar(10),
  cust   varchar(10) not null,
  days   integer default 0,
  lck    smallint default 0,
  constraint pk_tbl_cap_custt3day primary key (tplant, cust)
);

SET TERM ^ ;

-- Edits of the worksheet and the level-off raise the row version; aT3 moves do not.
create or alter trigger tbl_cap_oa_proj_bu for tbl_cap_oa_proj
active before update position 0
as
begin
  if (new.sel is distinct from old.sel or new.mttl is distinct from old.mttl
      or new.w1 is distinct from old.w1 or new.w2 is distinct from old.w2 or new.w3 is distinct from old.w3
      or new.w4 is distinct from old.w4 or new.w5 is distinct from old.w5 or new.w6 is distinct from old.w6
      or new.wttl is distinct from old.wttl or new.bal is distinct from old.bal
      or new.sah is distinct from old.sah or new.sahp is distinct from old.sahp
      or new.eff is distinct from old.eff or new.eff0 is distinct from old.eff0 or new.effp is distinct from old.effp
      or new.cu1 is distinct from old.cu1 or new.cu2 is distinct from old.cu2
      or new.upx is distinct from old.upx or new.upxp is distinct from old.upxp
      or new.upx_a is distinct from old.upx_a
      or new.wf1 is distinct from old.wf1 or new.wf2 is distinct from old.wf2 or new.wf3 is distinct from old.wf3
      or new.wf4 is distinct from old.wf4 or new.wf5 is distinct from old.wf5 or new.wf6 is distinct from old.wf6
      or new.woff is distinct from old.woff) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
end^

-- The capacity week (tbl_cap_wkno_new) holding a day; null when none.
create or alter function f_cap_wkno (d date)
returns integer deterministic
as
declare variable wk integer;
begin
  if (d is null) then return null;
  select first 1 wkno from tbl_cap_wkno_new
    where yr = extract(year from :d) and m1 = extract(month from :d) and wkno > 0 and :d between dt1 and dt2
    into :wk;
  return wk;
end^

-- The capacity weeks of a year: one row per plant week (SL option 1, else the
-- Sunday week) and month it has days in; "H" when those days hold a holiday.
create or alter procedure sp_cap_gen_wkno (x1 integer)
as
declare variable d date;
declare variable e date;
declare variable wk integer;
declare variable wd varchar(5);
declare variable m integer;
begin
  if (x1 is null or x1 < 1901 or x1 > 9998) then exit;
  delete from tbl_cap_wkno_new where yr = :x1;
  delete from tbl_cap_wkno where yr = :x1;
  d = cast(x1 || '-01-01' as date);
  e = cast(x1 || '-12-31' as date);
  while (d <= e) do
  begin
    wk = null;
    wd = null;
    select first 1 wkno, wday from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 = :d into :wk, :wd;
    if (wk is null or wk <= 0) then wk = f_calcweekno(d);
    m = extract(month from d);
    update tbl_cap_wkno_new set dt2 = :d, flag = iif(:wd = 'H', 'H', flag)
      where yr = :x1 and m1 = :m and wkno = :wk;
    if (row_count = 0) then
      insert into tbl_cap_wkno_new (yr, m1, wkno, flag, dt1, dt2) values (:x1, :m, :wk, trim(iif(:wd = 'H', 'H', '')), :d, :d);
    d = d + 1;
  end
  insert into tbl_cap_wkno (yr, m1, wkno, flag, dt1, dt2)
    select yr, m1, wkno, flag, dt1, dt2 from tbl_cap_wkno_new where yr = :x1;
end^

-- Completes the CWO copy: the standard-ahead T3 date of every row from its
-- plant's and project code's standard ahead days, the T3 window, and year,
-- month, ISO week and capacity week of the delivery, T3, aT3 and
-- standard-ahead T3 dates. Adds the missing standard-ahead-day rows (one per
-- active customer project code of a plant) and the missing ex-factory/T3 rows
-- of the sales-order lines.
create or alter procedure sp_cap_upderprwo
as
declare variable y integer;
declare variable y0 integer;
declare variable y1 integer;
declare variable ddt date;
declare variable t3dt date;
declare variable at3dt date;
declare variable bt3dt date;
declare variable days integer;
declare variable plant varchar(10);
declare variable jno varchar(20);
declare variable lastplant varchar(10);
declare variable lastcust varchar(10);
declare variable sunday smallint;
declare variable dw integer;
declare variable tw integer;
declare variable aw integer;
declare variable bw integer;
begin
  insert into tbl_cap_custt3day (tplant, grp, cust, days, lck)
    select c.tplant, max(c.grp), c.pgrp, 0, 0 from cust_exfty c
    where c.act = 1 and c.pgrp > '' and c.tplant > ''
      and not exists (select 1 from tbl_cap_custt3day t where t.tplant = c.tplant and t.cust = c.pgrp)
    group by c.tplant, c.pgrp;

  -- Capacity weeks of every year the copy's dates reach (the standard-ahead
  -- date can fall in the year before its delivery).
  select extract(year from minvalue(min(ddt), coalesce(min(t3dt), min(ddt)), coalesce(min(at3dt), min(ddt)))) - 1,
         extract(year from maxvalue(max(ddt), coalesce(max(t3dt), max(ddt)), coalesce(max(at3dt), max(ddt))))
    from tbl_cap_erprwo where ddt is not null
    into :y, :y1;
  if (y is null) then
    select extract(year from min(t3dt)), extract(year from max(t3dt)) from tbl_cap_erprwo into :y, :y1;
  y0 = y;
  while (y <= y1) do
  begin
    if (not exists (select 1 from tbl_cap_wkno_new where yr = :y)) then
      execute procedure sp_cap_gen_wkno(:y);
    y = y + 1;
  end
  -- Where every capacity week of those years is the Sunday week of its days,
  -- the week of a day is counted; otherwise it is looked up.
  sunday = 1;
  if (exists (select 1 from tbl_cap_wkno_new w
              where w.yr between coalesce(:y0, 0) and coalesce(:y1, 9999) and w.wkno > 0
                and (f_calcweekno(w.dt1) <> w.wkno or f_calcweekno(w.dt2) <> w.wkno))) then
    sunday = 0;

  for select ddt, t3dt, at3dt, iif(tplant = 'KBT', 'KB', tplant) as plant, j_no from tbl_cap_erprwo
      into :ddt, :t3dt, :at3dt, :plant, :jno as cursor c do
  begin
    if (plant is distinct from lastplant or left(jno, 4) is distinct from lastcust) then
    begin
      days = null;
      select days from tbl_cap_custt3day where tplant = :plant and cust = left(:jno, 4) into :days;
      lastplant = plant;
      lastcust = left(jno, 4);
    end
    bt3dt = dateadd(-coalesce(days, 0) day to ddt);
    if (sunday = 1) then
    begin
      dw = (extract(yearday from ddt) + extract(weekday from dateadd(-extract(yearday from ddt) day to ddt)) + 7) / 7;
      tw = (extract(yearday from t3dt) + extract(weekday from dateadd(-extract(yearday from t3dt) day to t3dt)) + 7) / 7;
      aw = (extract(yearday from at3dt) + extract(weekday from dateadd(-extract(yearday from at3dt) day to at3dt)) + 7) / 7;
      bw = (extract(yearday from bt3dt) + extract(weekday from dateadd(-extract(yearday from bt3dt) day to bt3dt)) + 7) / 7;
    end
    else
    begin
      dw = f_cap_wkno(ddt);
      tw = f_cap_wkno(t3dt);
      aw = f_cap_wkno(at3dt);
      bw = f_cap_wkno(bt3dt);
    end
    update tbl_cap_erprwo set
      bt3dt = :bt3dt,
      diff = datediff(day from :bt3dt to :t3dt),
      dtyr = extract(year from :ddt), dtmn = extract(month from :ddt),
      dtwk = extract(week from :ddt), dtwks = :dw,
      t3yr = extract(year from :t3dt), t3mn = extract(month from :t3dt),
      t3wk = extract(week from :t3dt), t3wks = :tw,
      at3yr = extract(year from :at3dt), at3mn = extract(month from :at3dt),
      at3wk = extract(week from :at3dt), at3wks = :aw,
      bt3yr = extract(year from :bt3dt), bt3mn = extract(month from :bt3dt),
      bt3wk = extract(week from :bt3dt), bt3wks = :bw
      where current of c;
  end

  -- Missing ex-factory/T3 rows of the sales-order lines: the earliest dates of
  -- the CWO rows of the line's project and SO line.
  insert into tbl_erpsop_t3 (tplant, sopno, ordline, j_no, ddt, exfty, exwk, t3, t3wk)
    select s.tplant, s.sopno, s.ordline, s.j_no, s.ddt, x.exfty, extract(week from x.exfty),
           x.t3, extract(week from x.t3)
    from (select sopno, ordline, max(tplant) as tplant, max(j_no) as j_no, max(ddt) as ddt
          from tbl_erpsop group by sopno, ordline) s
    left join (select j_no, ordline, min(exdt) as exfty, min(t3dt) as t3 from tbl_cap_erprwo
               group by j_no, ordline) x on x.j_no = s.j_no and x.ordline = s.ordline
    where not exists (select 1 from tbl_erpsop_t3 t where t.sopno = s.sopno and t.ordline = s.ordline);
end^

-- SAH of the CWO rows without one: the SAH of the latest QN of the same work
-- order and colour (latest cut date, then highest sequence), else of the
-- latest QN of the same customer style.
create or alter procedure sp_cap_reupdorders
as
begin
  update tbl_cap_erprwo e set sah = coalesce(
      (select first 1 nullif(s.tmu, 0) from tblshedule s where s.j2_job = e.j2_job and s.acol = e.acol
         order by s.cfksrq desc nulls last, s.seq desc),
      (select first 1 nullif(s.tmu, 0) from tblshedule s where s.cstyle = e.cstyle
         order by s.cfksrq desc nulls last, s.seq desc),
      e.sah)
    where coalesce(e.sah, 0) = 0;
end^

-- Tidies the copy: plant "KBT" is KB, product codes in upper case, and of the
-- rows of one work order, colour, RWO and SO line only the OA-confirmed one
-- (else the first) stays.
create or alter procedure sp_cap_reupdorders1
as
begin
  update tbl_cap_erprwo set tplant = 'KB' where tplant = 'KBT';
  update tbl_cap_erprwo set flag6 = upper(flag6) where flag6 is distinct from upper(flag6);
  delete from tbl_cap_erprwo a
    where exists (select 1 from tbl_cap_erprwo b
                  where b.j2_job = a.j2_job and b.acol is not distinct from a.acol
                    and b.rwo is not distinct from a.rwo and b.ordline is not distinct from a.ordline
                    and b.rdb$db_key <> a.rdb$db_key
                    and (coalesce(b.rwo_cfm, 0) > coalesce(a.rwo_cfm, 0)
                         or (coalesce(b.rwo_cfm, 0) = coalesce(a.rwo_cfm, 0) and b.rdb$db_key < a.rdb$db_key)));
end^

-- The month's projection rows of a plant: one per active customer project code
-- and product B, K, U, made when missing (existing rows are never changed), with
-- the CWO quantity stocked in during the month, SAH, efficiency and CU; also the
-- plant's missing roll-up, lock and progress-status rows.
create or alter procedure sp_cap_gen_nostyle_wk (x1 varchar(10), x2 integer, x3 integer)
as
declare variable fty varchar(10);
declare variable cust varchar(10);
declare variable grp varchar(10);
declare variable p varchar(1);
declare variable i integer;
declare variable qty integer;
declare variable cwosah double precision;
declare variable pastsah double precision;
declare variable pasteff double precision;
declare variable cu double precision;
declare variable sah double precision;
declare variable sah0 double precision;
declare variable eff double precision;
declare variable refdt1 date;
declare variable refdt2 date;
declare variable hasref smallint;
declare variable a1 date; declare variable a2 date; declare variable a3 date;
declare variable a4 date; declare variable a5 date; declare variable a6 date;
declare variable z1 date; declare variable z2 date; declare variable z3 date;
declare variable z4 date; declare variable z5 date; declare variable z6 date;
declare variable d1 date;
declare variable d2 date;
begin
  fty = iif(upper(trim(x1)) = 'KBT', 'KB', trim(x1));
  if (fty is null or fty = '' or x2 is null or x3 is null or x3 < 1 or x3 > 12) then exit;
  if (not exists (select 1 from tbl_cap_wkno_new where yr = :x2)) then
    execute procedure sp_cap_gen_wkno(:x2);

  -- Slot n of the month: TRDTn = its first day, DDTn = its last.
  i = 0;
  for select dt1, dt2 from tbl_cap_wkno_new where yr = :x2 and m1 = :x3 and wkno > 0 order by wkno
      into :d1, :d2 do
  begin
    i = i + 1;
    if (i = 1) then begin z1 = d1; a1 = d2; end
    else if (i = 2) then begin z2 = d1; a2 = d2; end
    else if (i = 3) then begin z3 = d1; a3 = d2; end
    else if (i = 4) then begin z4 = d1; a4 = d2; end
    else if (i = 5) then begin z5 = d1; a5 = d2; end
    else if (i = 6) then begin z6 = d1; a6 = d2; end
  end

  -- The reference period of past performance, when the plant has one selected.
  hasref = 0;
  select first 1 dt1, stdt from tbl_cap_date where tplant = :fty and sel = 1 order by stdt desc
    into :refdt1, :refdt2;
  if (refdt2 is not null) then
  begin
    hasref = 1;
    select iif(sum(def_tg) > 0, sum(ttl) * 100 / sum(def_tg), 0) from week52
      where tplant = :fty and line starting with 'T' and date1 between coalesce(:refdt1, :refdt2) and :refdt2
      into :cu;
  end

  for select pgrp, max(grp) from cust_exfty where tplant = :fty and act = 1 and pgrp > '' group by pgrp
      into :cust, :grp do
  begin
    i = 0;
    while (i < 3) do
    begin
      i = i + 1;
      p = decode(i, 1, 'B', 2, 'K', 'U');
      if (not exists (select 1 from tbl_cap_oa_proj
                      where tplant = :fty and yr = :x2 and m1 = :x3 and cust = :cust and flag6 = :p)) then
      begin
        qty = 0;
        cwosah = 0;
        select coalesce(sum(q), 0), iif(sum(q) > 0, sum(h) / sum(q), 0)
          from sp_cap_cwo_stockin(:fty, :x2, :x3, :x2, :x3)
          where cust = :cust and p = :p
          into :qty, :cwosah;
        if (hasref = 1) then
        begin
          pastsah = 0;
          pasteff = 0;
          select iif(sum(coalesce(csect, 0) + coalesce(ceot, 0)) > 0,
                     sum(iif(xjs > 0, 0.5 * coalesce(lstr, 0) / xjs, 0) * (coalesce(csect, 0) + coalesce(ceot, 0)))
                       / sum(coalesce(csect, 0) + coalesce(ceot, 0)), 0),
                 iif(sum(coalesce(csect, 0) + coalesce(ceot, 0)) > 0,
                     sum(coalesce(eff2, 0) * (coalesce(csect, 0) + coalesce(ceot, 0)))
                       / sum(coalesce(csect, 0) + coalesce(ceot, 0)), 0)
            from line_shjs
            where tplant = :fty and flag = '0' and pline starting with 'T'
              and (diff_sp >= 1 or diff >= 1)
              and dt1 between coalesce(:refdt1, :refdt2) and :refdt2
              and left(j_no, 4) = :cust and upper(left(flag6, 1)) = :p
            into :pastsah, :pasteff;
          sah = iif(pastsah > 0, pastsah, cwosah);
          sah0 = sah;
          eff = pasteff;
        end
        else
        begin
          sah = 0;
          sah0 = cwosah;
          eff = 0;
        end
        insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl,
            w1, w2, w3, w4, w5, w6, wttl, wr1, wr2, wr3, wr4, wr5, wr6, bal, w0, w7,
            ddt1, ddt2, ddt3, ddt4, ddt5, ddt6, trdt1, trdt2, trdt3, trdt4, trdt5, trdt6,
            sah, sah0, sahp, eff, eff0, effp, cu1, cu2, upx, upxp, upx_a, tupx,
            wf0, wf1, wf2, wf3, wf4, wf5, wf6, wf7, woff, bal1, writeoff, at3, at3yr, at3mn,
            a01, a02, a03, a04, a05, a06, upd_no)
          values (:fty, :x2, :x3, :cust, :p, :grp, 1, :qty,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :qty, 0, 0,
            :a1, :a2, :a3, :a4, :a5, :a6, :z1, :z2, :z3, :z4, :z5, :z6,
            :sah, :sah0, 0, :eff, :eff, 0, iif(:hasref = 1, coalesce(:cu, 0), 0), 97, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0);
      end
    end

    if (not exists (select 1 from tbl_cap_oa_lock where tplant = :fty and yr = :x2 and cust = :cust)) then
      insert into tbl_cap_oa_lock (tplant, yr, cust, grp, lck01, lck02, lck03, lck04, lck05, lck06,
          lck07, lck08, lck09, lck10, lck11, lck12)
        values (:fty, :x2, :cust, :grp, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    if (not exists (select 1 from tbl_cap_custstatus where tplant = :fty and cust = :cust and seq1 = 0)) then
      insert into tbl_cap_custstatus (tplant, cust, seq1, sel, sdesc1) values (:fty, :cust, 0, 1, 'All CWO');
  end

  i = 0;
  while (i < 3) do
  begin
    i = i + 1;
    p = decode(i, 1, 'B', 2, 'K', 'U');
    if (not exists (select 1 from tbl_cap_oa_proj_all where tplant = :fty and yr = :x2 and flag6 = :p)) then
      insert into tbl_cap_oa_proj_all (tplant, yr, flag6, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12,
          s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, tq1, ts1)
        values (:fty, :x2, :p, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  end
end^

SET TERM ; ^
