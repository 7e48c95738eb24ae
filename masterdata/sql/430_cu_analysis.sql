-- Capacity utilisation analysis: the work tables of one run (tm) and the
-- procedure that fills them from the line days.

-- One row per unit (workshop or line) and period; seq -1 marks the rows of
-- the factory or workshop as a whole. k, ct, t, ot, w, ocu and bcu are the
-- period number and the sums the other tables are built from.
create table wk52_tmpchart (
  tm     timestamp not null,
  seq    integer not null,
  k      integer not null,
  yno    varchar(10),
  wkno   integer,
  tshop  varchar(20) not null,
  dcu    double precision,
  ocu    double precision,
  bcu    double precision,
  ct     double precision,
  t      double precision,
  ot     double precision,
  w      double precision,
  constraint pk_wk52_tmpchart primary key (tm, seq, k, tshop)
);
create index ix_wk52_tmpchart_unit on wk52_tmpchart (tm, tshop);

-- One row per unit, the whole last: per period OCU, BCU, DCU and the sums.
create table wk52_tmp_02 (
  tm     timestamp not null,
  seq    integer not null,
  tshop  varchar(20),
  o01 double precision,
  o02 double precision,
  o03 double precision,
  o04 double precision,
  o05 double precision,
  o06 double precision,
  o07 double precision,
  o08 double precision,
  o09 double precision,
  o10 double precision,
  b01 double precision,
  b02 double precision,
  b03 double precision,
  b04 double precision,
  b05 double precision,
  b06 double precision,
  b07 double precision,
  b08 double precision,
  b09 double precision,
  b10 double precision,
  d01 double precision,
  d02 double precision,
  d03 double precision,
  d04 double precision,
  d05 double precision,
  d06 double precision,
  d07 double precision,
  d08 double precision,
  d09 double precision,
  d10 double precision,
  d11 double precision,
  d12 double precision,
  t01 double precision,
  t02 double precision,
  t03 double precision,
  t04 double precision,
  t05 double precision,
  t06 double precision,
  t07 double precision,
  t08 double precision,
  t09 double precision,
  t10 double precision,
  t11 double precision,
  t12 double precision,
  ot01 double precision,
  ot02 double precision,
  ot03 double precision,
  ot04 double precision,
  ot05 double precision,
  ot06 double precision,
  ot07 double precision,
  ot08 double precision,
  ot09 double precision,
  ot10 double precision,
  ot11 double precision,
  ot12 double precision,
  w01 double precision,
  w02 double precision,
  w03 double precision,
  w04 double precision,
  w05 double precision,
  w06 double precision,
  w07 double precision,
  w08 double precision,
  w09 double precision,
  w10 double precision,
  w11 double precision,
  w12 double precision,
  ct01 double precision,
  ct02 double precision,
  ct03 double precision,
  ct04 double precision,
  ct05 double precision,
  ct06 double precision,
  ct07 double precision,
  ct08 double precision,
  ct09 double precision,
  ct10 double precision,
  ct11 double precision,
  ct12 double precision,
  constraint pk_wk52_tmp_02 primary key (tm, seq)
);

-- Section hours of each unit by capacity kind.
create table wk52_tmp_03 (
  tm     timestamp not null,
  seq    integer not null,
  tshop  varchar(20),
  typ    varchar(20) not null,
  cu     double precision,
  constraint pk_wk52_tmp_03 primary key (tm, seq, typ)
);

-- Section hours lost by cause over the run.
create table wk52_tmp_05 (
  tm     timestamp not null,
  seq    integer not null,
  desc1  varchar(60),
  p0     double precision,
  constraint pk_wk52_tmp_05 primary key (tm, seq)
);

SET TERM ^ ;

-- The capacity utilisation of a factory (units: its workshops, the whole
-- "<fty> Fty") or of a workshop (units: its lines, the whole the workshop)
-- over days (x12..x13), ISO weeks (x4/x5..x6/x7) or months (x8/x9..x10/x11),
-- at most 12 periods, from the days of active lines: per unit and period the
-- default (csect), net (ttl), optimum (ottl) and bottom-line (workero)
-- sections, an empty figure counting 0, and DCU, OCU, BCU = net x 100 / each
-- (0 when that is not above 0); the four kinds per unit; the sections lost by
-- cause.
create or alter procedure sp_gen_wk52chart_new (
  x_tm timestamp, x_fty varchar(10), x_ws varchar(10),
  x_y1 integer, x_w1 integer, x_y2 integer, x_w2 integer,
  x_my1 integer, x_m1 integer, x_my2 integer, x_m2 integer,
  x_d1 date, x_d2 date)
as
declare variable kind smallint;
declare variable k integer;
declare variable sdt date;
declare variable edt date;
declare variable last_dt date;
declare variable yno varchar(10);
declare variable wkno integer;
declare variable whole varchar(20);
declare variable unit varchar(20);
declare variable ct double precision;
declare variable t double precision;
declare variable ot double precision;
declare variable w double precision;
declare variable sct double precision;
declare variable st double precision;
declare variable sot double precision;
declare variable sw double precision;
declare variable any_row smallint;
declare variable n integer;
declare variable dow integer;
declare variable l1 double precision;
declare variable l2 double precision;
declare variable l3 double precision;
declare variable l4 double precision;
declare variable l5 double precision;
declare variable l6 double precision;
declare variable l7 double precision;
declare variable l8 double precision;
declare variable l9 double precision;
declare variable l10 double precision;
declare variable l11 double precision;
declare variable l12 double precision;
declare variable u1 double precision;
declare variable u2 double precision;
declare variable u3 double precision;
declare variable u4 double precision;
declare variable u5 double precision;
declare variable u6 double precision;
declare variable u7 double precision;
declare variable u8 double precision;
declare variable u9 double precision;
declare variable u10 double precision;
declare variable u11 double precision;
declare variable u12 double precision;
begin
  delete from wk52_tmpchart where tm = :x_tm or tm < dateadd(-7 day to :x_tm);
  delete from wk52_tmp_02 where tm = :x_tm or tm < dateadd(-7 day to :x_tm);
  delete from wk52_tmp_03 where tm = :x_tm or tm < dateadd(-7 day to :x_tm);
  delete from wk52_tmp_05 where tm = :x_tm or tm < dateadd(-7 day to :x_tm);
  x_fty = upper(trim(coalesce(x_fty, '')));
  x_ws = upper(trim(coalesce(x_ws, '')));
  if (x_fty = 'KBT') then x_fty = 'KB';
  if (x_fty = '' and x_ws = '') then exit;
  if (x_ws > '') then whole = x_ws; else whole = x_fty || ' Fty';
  -- the first period and the start of the last
  if (coalesce(x_y1, 0) > 0) then
  begin
    kind = 1;
    sdt = cast(x_y1 || '-01-04' as date);
    dow = extract(weekday from sdt);
    if (dow = 0) then dow = 7;
    sdt = dateadd((coalesce(x_w1, 1) - 1) * 7 - (dow - 1) day to sdt);
    last_dt = cast(coalesce(nullif(x_y2, 0), x_y1) || '-01-04' as date);
    dow = extract(weekday from last_dt);
    if (dow = 0) then dow = 7;
    last_dt = dateadd((coalesce(x_w2, 1) - 1) * 7 - (dow - 1) day to last_dt);
  end
  else if (coalesce(x_my1, 0) > 0) then
  begin
    kind = 2;
    sdt = cast(x_my1 || '-' || coalesce(nullif(x_m1, 0), 1) || '-01' as date);
    last_dt = cast(coalesce(nullif(x_my2, 0), x_my1) || '-' || coalesce(nullif(x_m2, 0), 1) || '-01' as date);
  end
  else
  begin
    kind = 0;
    sdt = x_d1;
    last_dt = x_d2;
    if (sdt is null or last_dt is null) then exit;
  end
  l1 = 0; l2 = 0; l3 = 0; l4 = 0; l5 = 0; l6 = 0; l7 = 0; l8 = 0; l9 = 0; l10 = 0; l11 = 0; l12 = 0;
  k = 0;
  while (sdt <= last_dt and k < 12) do
  begin
    k = k + 1;
    if (kind = 1) then
    begin
      edt = dateadd(6 day to sdt);
      yno = extract(year from dateadd(3 day to sdt));
      wkno = extract(week from sdt);
    end
    else if (kind = 2) then
    begin
      edt = dateadd(-1 day to dateadd(1 month to sdt));
      yno = extract(year from sdt);
      wkno = extract(month from sdt);
    end
    else
    begin
      edt = sdt;
      yno = lpad(extract(year from sdt), 4, '0') || '/' || lpad(extract(month from sdt), 2, '0') || '/' || lpad(extract(day from sdt), 2, '0');
      wkno = 0;
    end
    sct = 0; st = 0; sot = 0; sw = 0; any_row = 0;
    for select iif(:x_ws > '', line, tshop),
               sum(coalesce(csect, 0)), sum(coalesce(ttl, 0)), sum(coalesce(ottl, 0)), sum(coalesce(workero, 0)),
               sum(coalesce(a2,0)), sum(coalesce(b2,0)), sum(coalesce(c2,0)), sum(coalesce(d2,0)), sum(coalesce(g2,0)), sum(coalesce(h2,0)), sum(coalesce(cur_kh3,0)), sum(coalesce(e2,0)), sum(coalesce(f2,0)), sum(coalesce(zsect,0)), sum(coalesce(cur_cl,0)), sum(coalesce(cur_m2,0))
          from week52
          where date1 >= :sdt and date1 <= :edt and lactive = 1 and tshop > ''
            and (:x_fty = '' or tplant = :x_fty) and (:x_ws = '' or tshop = :x_ws)
          group by 1
          into :unit, :ct, :t, :ot, :w, :u1, :u2, :u3, :u4, :u5, :u6, :u7, :u8, :u9, :u10, :u11, :u12
    do
    begin
      any_row = 1;
      insert into wk52_tmpchart (tm, seq, k, yno, wkno, tshop, dcu, ocu, bcu, ct, t, ot, w)
        values (:x_tm, 0, :k, :yno, :wkno, :unit, iif(:ct > 0, :t * 100 / :ct, 0), iif(:ot > 0, :t * 100 / :ot, 0),
                iif(:w > 0, :t * 100 / :w, 0), :ct, :t, :ot, :w);
      sct = sct + ct; st = st + t; sot = sot + ot; sw = sw + w;
      l1 = l1 + u1; l2 = l2 + u2; l3 = l3 + u3; l4 = l4 + u4; l5 = l5 + u5; l6 = l6 + u6; l7 = l7 + u7; l8 = l8 + u8; l9 = l9 + u9; l10 = l10 + u10; l11 = l11 + u11; l12 = l12 + u12;
    end
    if (any_row = 1) then
      insert into wk52_tmpchart (tm, seq, k, yno, wkno, tshop, dcu, ocu, bcu, ct, t, ot, w)
        values (:x_tm, -1, :k, :yno, :wkno, :whole, iif(:sct > 0, :st * 100 / :sct, 0), iif(:sot > 0, :st * 100 / :sot, 0),
                iif(:sw > 0, :st * 100 / :sw, 0), :sct, :st, :sot, :sw);
    if (kind = 1) then sdt = dateadd(7 day to sdt);
    else if (kind = 2) then sdt = dateadd(1 month to sdt);
    else sdt = dateadd(1 day to sdt);
  end
  -- units numbered in code order
  n = 0;
  for select distinct tshop from wk52_tmpchart where tm = :x_tm and seq = 0 order by tshop into :unit do
  begin
    n = n + 1;
    update wk52_tmpchart set seq = :n where tm = :x_tm and seq = 0 and tshop = :unit;
  end
  if (n = 0) then exit;
  insert into wk52_tmp_02 (tm, seq, tshop, o01, o02, o03, o04, o05, o06, o07, o08, o09, o10, b01, b02, b03, b04, b05, b06, b07, b08, b09, b10, d01, d02, d03, d04, d05, d06, d07, d08, d09, d10, d11, d12, t01, t02, t03, t04, t05, t06, t07, t08, t09, t10, t11, t12, ot01, ot02, ot03, ot04, ot05, ot06, ot07, ot08, ot09, ot10, ot11, ot12, w01, w02, w03, w04, w05, w06, w07, w08, w09, w10, w11, w12, ct01, ct02, ct03, ct04, ct05, ct06, ct07, ct08, ct09, ct10, ct11, ct12)
    select :x_tm, iif(seq = -1, :n + 1, seq), max(tshop),
      max(case when k = 1 then ocu end), max(case when k = 2 then ocu end), max(case when k = 3 then ocu end), max(case when k = 4 then ocu end),
      max(case when k = 5 then ocu end), max(case when k = 6 then ocu end), max(case when k = 7 then ocu end), max(case when k = 8 then ocu end),
      max(case when k = 9 then ocu end), max(case when k = 10 then ocu end), max(case when k = 1 then bcu end), max(case when k = 2 then bcu end),
      max(case when k = 3 then bcu end), max(case when k = 4 then bcu end), max(case when k = 5 then bcu end), max(case when k = 6 then bcu end),
      max(case when k = 7 then bcu end), max(case when k = 8 then bcu end), max(case when k = 9 then bcu end), max(case when k = 10 then bcu end),
      max(case when k = 1 then dcu end), max(case when k = 2 then dcu end), max(case when k = 3 then dcu end), max(case when k = 4 then dcu end),
      max(case when k = 5 then dcu end), max(case when k = 6 then dcu end), max(case when k = 7 then dcu end), max(case when k = 8 then dcu end),
      max(case when k = 9 then dcu end), max(case when k = 10 then dcu end), max(case when k = 11 then dcu end), max(case when k = 12 then dcu end),
      max(case when k = 1 then t end), max(case when k = 2 then t end), max(case when k = 3 then t end), max(case when k = 4 then t end),
      max(case when k = 5 then t end), max(case when k = 6 then t end), max(case when k = 7 then t end), max(case when k = 8 then t end),
      max(case when k = 9 then t end), max(case when k = 10 then t end), max(case when k = 11 then t end), max(case when k = 12 then t end),
      max(case when k = 1 then ot end), max(case when k = 2 then ot end), max(case when k = 3 then ot end), max(case when k = 4 then ot end),
      max(case when k = 5 then ot end), max(case when k = 6 then ot end), max(case when k = 7 then ot end), max(case when k = 8 then ot end),
      max(case when k = 9 then ot end), max(case when k = 10 then ot end), max(case when k = 11 then ot end), max(case when k = 12 then ot end),
      max(case when k = 1 then w end), max(case when k = 2 then w end), max(case when k = 3 then w end), max(case when k = 4 then w end),
      max(case when k = 5 then w end), max(case when k = 6 then w end), max(case when k = 7 then w end), max(case when k = 8 then w end),
      max(case when k = 9 then w end), max(case when k = 10 then w end), max(case when k = 11 then w end), max(case when k = 12 then w end),
      max(case when k = 1 then ct end), max(case when k = 2 then ct end), max(case when k = 3 then ct end), max(case when k = 4 then ct end),
      max(case when k = 5 then ct end), max(case when k = 6 then ct end), max(case when k = 7 then ct end), max(case when k = 8 then ct end),
      max(case when k = 9 then ct end), max(case when k = 10 then ct end), max(case when k = 11 then ct end), max(case when k = 12 then ct end)
    from wk52_tmpchart where tm = :x_tm group by seq;

  insert into wk52_tmp_03 (tm, seq, tshop, typ, cu)
    select :x_tm, seq, max(tshop), 'Optimum', sum(ot) from wk52_tmpchart where tm = :x_tm and seq > 0 group by seq;
  insert into wk52_tmp_03 (tm, seq, tshop, typ, cu)
    select :x_tm, seq, max(tshop), 'Bottom Line', sum(w) from wk52_tmpchart where tm = :x_tm and seq > 0 group by seq;
  insert into wk52_tmp_03 (tm, seq, tshop, typ, cu)
    select :x_tm, seq, max(tshop), 'Default', sum(ct) from wk52_tmpchart where tm = :x_tm and seq > 0 group by seq;
  insert into wk52_tmp_03 (tm, seq, tshop, typ, cu)
    select :x_tm, seq, max(tshop), 'Net', sum(t) from wk52_tmpchart where tm = :x_tm and seq > 0 group by seq;
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 1, '2a Waiting for cut pieces', :l1);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 2, '2b Waiting for accessories', :l2);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 3, '2c Supplier late', :l3);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 4, '2d Production data error', :l4);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 5, '2f Material quality', :l5);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 6, '2g Other', :l6);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 7, '2e / 3.1c Special meeting', :l7);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 8, '3.1a Daily meeting', :l8);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 9, '3.1b New-style meeting', :l9);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 10, '3.2a Linkage', :l10);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 11, '3.3a Cleaning', :l11);
  insert into wk52_tmp_05 (tm, seq, desc1, p0) values (:x_tm, 12, '3.4a Power cut', :l12);
end^

SET TERM ; ^
