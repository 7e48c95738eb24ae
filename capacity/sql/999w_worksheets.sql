-- Detail worksheets of a balancing option: the week by sewing line and the
-- week's factory row, the factory-capacity worksheet by product and phase,
-- the sub-contracted pieces by week, and the past performance of one line
-- under a run stamp. Each save carries its figures into the option's weekly
-- element rows (tbl_cap_ftyelements_wk) and recomputes the option.

-- Line rows of one week of an option; dseq is the row's key.
create sequence gen_tbl_cap_ftyelements_wk_dtl;
create table tbl_cap_ftyelements_wk_dtl (
  tplant  varchar(10) not null,
  yr      integer not null,
  m1      integer not null,
  seq     integer not null,
  wk      integer not null,
  dseq    integer not null,
  lines   integer,
  flag6   varchar(5),
  f_wf    integer,
  a_wf    integer,
  e_wf    integer,
  ttl_wf  integer,
  eff     double precision,
  sah     double precision,
  tshop   varchar(10),
  pline   varchar(10),
  mcust   varchar(30),
  remarks varchar(250),
  constraint pk_tbl_cap_ftyelements_wk_dtl primary key (dseq)
);
create index ix_tbl_cap_ftyelements_wk_dtl on tbl_cap_ftyelements_wk_dtl (tplant, yr, m1, seq, wk);
create index ix_cap_ftyelements_wk_dtl_ln on tbl_cap_ftyelements_wk_dtl (tplant, tshop, pline, dseq);

-- The week's factory row: working time, working days and CU %.
create table tbl_cap_ftyelements_wk_dtl1 (
  tplant varchar(10) not null,
  yr     integer not null,
  m1     integer not null,
  seq    integer not null,
  wk     integer not null,
  nhr    double precision,
  ohr    double precision,
  ttl    double precision,
  wday   integer,
  cu     double precision,
  constraint pk_tbl_cap_ftyelements_wk_dtl1 primary key (tplant, yr, m1, seq, wk)
);

-- The detail update switch: a worksheet save carries the week back into the
-- option when the first row's canupd is on.
create table tbl_cap_updbydtl (
  canupd smallint
);
insert into tbl_cap_updbydtl (canupd) values (1);

-- The factory-capacity worksheet: per week slot (wkno 1..6) rows 1-3 for the
-- products B, K, U, figures of the front (f), assembly (a) and end (e) phase.
create table tbl_cap_ftyelements_worksheet_new (
  tplant varchar(10) not null,
  seq    integer not null,
  yr     integer not null,
  m1     integer not null,
  wkno   integer not null,
  rseq   integer not null,
  wkdesc varchar(40),
  flag6  varchar(10),
  fwf    double precision,
  feff   double precision,
  fsah   double precision,
  fcu    double precision,
  fhrs   double precision,
  awf    double precision,
  aeff   double precision,
  asah   double precision,
  acu    double precision,
  ahrs   double precision,
  ewf    double precision,
  eeff   double precision,
  esah   double precision,
  ecu    double precision,
  ehrs   double precision,
  constraint pk_tbl_cap_ftyelements_wksheet primary key (tplant, seq, yr, m1, wkno, rseq)
);

-- Sub-contracted pieces per sub-contractor and product, by week slot.
create table tbl_cap_ftyelements_wk_sub (
  tplant varchar(10) not null,
  yr     integer not null,
  m1     integer not null,
  seq    integer not null,
  seq1   integer not null,
  flag6  varchar(10) not null,
  scode  varchar(10),
  sdesc1 varchar(80),
  ttl    double precision,
  w1     double precision,
  w2     double precision,
  w3     double precision,
  w4     double precision,
  w5     double precision,
  w6     double precision,
  constraint pk_tbl_cap_ftyelements_wk_sub primary key (tplant, yr, m1, seq, seq1, flag6)
);

-- Past performance of one line by customer and product, under a run stamp.
create table tbl_cap_pastbyline (
  tm    timestamp not null,
  cust  varchar(10),
  flag6 varchar(5),
  wf1   double precision,
  wf    double precision,
  eff   double precision,
  gsd   double precision,
  sah   double precision
);
create index ix_tbl_cap_pastbyline on tbl_cap_pastbyline (tm);

SET TERM ^ ;

-- Slot wk of element e of an option-month.
create or alter procedure sp_cap_wkvalue (f varchar(10), y integer, m integer, opt integer, e integer, wk integer)
returns (v double precision)
as
begin
  v = null;
  select decode(:wk, 1, w1, 2, w2, 3, w3, 4, w4, 5, w5, w6) from tbl_cap_ftyelements_wk
    where tplant = :f and yr = :y and m1 = :m and seq = :opt and seq1 = :e into :v;
  suspend;
end^

-- Sets slot wk of element e of an option-month to v.
create or alter procedure sp_cap_setwkvalue (f varchar(10), y integer, m integer, opt integer, e integer,
                                             wk integer, v double precision)
as
begin
  update tbl_cap_ftyelements_wk
    set w1 = iif(:wk = 1, :v, w1), w2 = iif(:wk = 2, :v, w2), w3 = iif(:wk = 3, :v, w3),
        w4 = iif(:wk = 4, :v, w4), w5 = iif(:wk = 5, :v, w5), w6 = iif(:wk = 6, :v, w6)
    where tplant = :f and yr = :y and m1 = :m and seq = :opt and seq1 = :e;
end^

-- The line rows of week x5 when it has none (one per active AL line) and
-- the week's factory row when missing. Existing rows stay as they are.
create or alter procedure sp_cap_genftyelements_wk_dtl (x1 varchar(10), x2 integer, x3 integer, x4 integer,
                                                        x5 integer)
as
declare variable f varchar(10);
declare variable d1 date;
declare variable d2 date;
declare variable wn integer;
declare variable o integer;
declare variable s87 double precision;
declare variable s88 double precision;
declare variable s8 double precision;
declare variable s89 double precision;
declare variable nhr double precision;
declare variable ohr double precision;
declare variable e integer;
declare variable v double precision;
declare variable l varchar(10);
declare variable shop varchar(10);
declare variable p varchar(10);
declare variable c varchar(30);
declare variable pe double precision;
declare variable ps double precision;
declare variable qf varchar(10);
declare variable qj varchar(30);
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x4 is null or x5 is null or x5 < 1 or x5 > 6) then
    exit;
  if (not exists(select 1 from tbl_cap_wkno_new where yr = :x2)) then
    execute procedure sp_cap_gen_wkno(:x2);
  select first 1 skip (:x5 - 1) wkno, dt1, dt2 from tbl_cap_wkno_new
    where yr = :x2 and m1 = :x3 and wkno > 0 order by wkno into :wn, :d1, :d2;
  if (d1 is null) then
    exit;
  -- The slot's working days, efficiency, SAH and CU % in one pass.
  for select seq1, decode(:x5, 1, w1, 2, w2, 3, w3, 4, w4, 5, w5, w6) from tbl_cap_ftyelements_wk
      where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4 and seq1 in (8, 87, 88, 89) into :e, :v
  do
  begin
    if (e = 8) then s8 = v;
    else if (e = 87) then s87 = v;
    else if (e = 88) then s88 = v;
    else s89 = v;
  end
  -- One row per active assembly line: product and customer from its
  -- factory-loading week row, else from its latest QN.
  if (not exists(select 1 from tbl_cap_ftyelements_wk_dtl
                 where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4 and wk = :x5)) then
    for select pline, tshop from tblline
        where tplant = :f and lactive = 1 and pline starting with 'T' and coalesce(trim(tshop), '') <> ''
        order by tshop, pline into :l, :shop
    do
    begin
      p = null;
      c = null;
      pe = null;
      ps = null;
      qf = null;
      qj = null;
      select nullif(trim(flag6), ''), nullif(trim(cust), ''), peff, psah from tbl_cap_fty
        where pline = :l and yr = :x2 and wk = :wn into :p, :c, :pe, :ps;
      if (p is null or c is null) then
        select first 1 flag6, j_no from tblshedule where pline = :l order by cfksrq desc nulls last, seq desc
          into :qf, :qj;
      p = upper(left(coalesce(p, qf, ''), 1));
      insert into tbl_cap_ftyelements_wk_dtl (tplant, yr, m1, seq, wk, dseq, flag6, f_wf, a_wf, e_wf, ttl_wf,
                                              eff, sah, tshop, pline, mcust, remarks)
        values (:f, :x2, :x3, :x4, :x5, gen_id(gen_tbl_cap_ftyelements_wk_dtl, 1), :p,
                decode(:p, 'B', 5, 'U', 5, 0), decode(:p, 'B', 22, 'U', 22, 'K', 17, 0),
                decode(:p, 'B', 5, 'U', 5, 'K', 5, 0), decode(:p, 'B', 32, 'U', 32, 'K', 22, 0),
                coalesce(:pe, :s87, 0), coalesce(:ps, :s88, 0), :shop, :l, coalesce(:c, left(:qj, 4), ''), '');
    end
  if (not exists(select 1 from tbl_cap_ftyelements_wk_dtl1
                 where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4 and wk = :x5)) then
  begin
    o = null;
    select opt_c from tbl_cap_optc_new where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4 into :o;
    if (o is null) then
      select opt_c from tbl_cap_optc where tplant = :f and yr = :x2 and m1 = :x3 into :o;
    select coalesce(sum(coalesce(sectt, 0) + coalesce(sectt1, 0)), 0) / 2e0, coalesce(sum(sectc), 0) / 2e0
      from tplant_wk52 where tplant = :f and opt_c = coalesce(:o, 1) and date1 between :d1 and :d2 and wkno > 0
      into :nhr, :ohr;
    insert into tbl_cap_ftyelements_wk_dtl1 (tplant, yr, m1, seq, wk, nhr, ohr, ttl, wday, cu)
      values (:f, :x2, :x3, :x4, :x5, :nhr, :ohr, :nhr + :ohr, coalesce(:s8, 0), coalesce(:s89, 0));
  end
end^

-- Week x5's line rows into the option's slot: 4 labours, 1 lines with
-- labours, 87/88 labour-weighted efficiency and SAH; then the option.
create or alter procedure sp_cap_updwfsaheff (x1 varchar(10), x2 integer, x3 integer, x4 integer, x5 integer)
as
declare variable f varchar(10);
declare variable w double precision;
declare variable n integer;
declare variable e double precision;
declare variable s double precision;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x4 is null or x5 is null or x5 < 1 or x5 > 6) then
    exit;
  select coalesce(sum(ttl_wf), 0), count(*),
         iif(coalesce(sum(ttl_wf), 0) > 0, sum(ttl_wf * coalesce(eff, 0)) / sum(ttl_wf), 0),
         iif(coalesce(sum(ttl_wf), 0) > 0, sum(ttl_wf * coalesce(sah, 0)) / sum(ttl_wf), 0)
    from tbl_cap_ftyelements_wk_dtl
    where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4 and wk = :x5 and ttl_wf > 0
    into :w, :n, :e, :s;
  execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 4, :x5, :w);
  execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 1, :x5, :n);
  execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 87, :x5, :e);
  execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 88, :x5, :s);
  execute procedure sp_cap_updftyelements_new(:f, :x2, :x4, '');
end^

-- Week x5's factory row into the option's slot: 9 hours, 8 working days,
-- 89 CU %; then the option.
create or alter procedure sp_cap_updtimecu (x1 varchar(10), x2 integer, x3 integer, x4 integer, x5 integer)
as
declare variable f varchar(10);
declare variable h double precision;
declare variable d double precision;
declare variable c double precision;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x4 is null or x5 is null or x5 < 1 or x5 > 6) then
    exit;
  select coalesce(ttl, 0), coalesce(wday, 0), coalesce(cu, 0) from tbl_cap_ftyelements_wk_dtl1
    where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4 and wk = :x5 into :h, :d, :c;
  if (h is null) then
    exit;
  execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 9, :x5, :h);
  execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 8, :x5, :d);
  execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 89, :x5, :c);
  execute procedure sp_cap_updftyelements_new(:f, :x2, :x4, '');
end^

-- Line x2's past performance in [x3, x4] by customer and product under stamp
-- x1; the stamp's earlier rows and rows older than seven days go first.
create or alter procedure sp_cap_pastbyline (x1 timestamp, x2 varchar(10), x3 date, x4 date)
as
begin
  delete from tbl_cap_pastbyline where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (x1 is null or x2 is null or x3 is null or x4 is null) then
    exit;
  insert into tbl_cap_pastbyline (tm, cust, flag6, wf1, wf, eff, gsd, sah)
    select :x1, c, p, sum(coalesce(lstr, 0) * s) / sum(s), sum(coalesce(alrs, 0) * s) / sum(s),
           sum(coalesce(eff2, 0) * s) / sum(s), sum(coalesce(tmu, 0) * s) / sum(s),
           sum(coalesce(diff_sp, 0) * coalesce(tmu, 0))
    from (select left(coalesce(j_no, ''), 4) c, upper(left(coalesce(flag6, ''), 1)) p, lstr, alrs, eff2, tmu,
                 diff_sp, coalesce(csect, 0) + coalesce(ceot, 0) s
          from line_shjs
          where pline = :x2 and flag = '0' and diff_sp >= 1 and dt1 between :x3 and :x4) r
    group by c, p
    having sum(s) > 0 and sum(coalesce(diff_sp, 0) * coalesce(tmu, 0)) > 0;
end^

-- The sub-contractors of plant x1 (active lines in workshops beginning "SC",
-- else one "SUB") by product B, K, U for option x4 of month x3: missing
-- rows only, with empty weeks.
create or alter procedure sp_cap_gensubcontractor (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
declare variable n integer;
declare variable c varchar(10);
declare variable d varchar(80);
declare variable p varchar(1);
declare variable i integer;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x3 < 1 or x3 > 12 or x4 is null) then
    exit;
  n = 0;
  for select pline, coalesce(ldesc, '') from tblline
      where tplant = :f and lactive = 1 and tshop starting with 'SC'
      union all
      select 'SUB', 'Sub-contractor' from rdb$database
      where not exists(select 1 from tblline where tplant = :f and lactive = 1 and tshop starting with 'SC')
      order by 1 into :c, :d
  do
  begin
    n = n + 1;
    i = 1;
    while (i <= 3) do
    begin
      p = decode(i, 1, 'B', 2, 'K', 'U');
      if (not exists(select 1 from tbl_cap_ftyelements_wk_sub where tplant = :f and yr = :x2 and m1 = :x3
                     and seq = :x4 and seq1 = :n and flag6 = :p)) then
        insert into tbl_cap_ftyelements_wk_sub (tplant, yr, m1, seq, seq1, flag6, scode, sdesc1)
          values (:f, :x2, :x3, :x4, :n, :p, :c, :d);
      i = i + 1;
    end
  end
  update tbl_cap_ftyelements_wk_sub
    set w1 = coalesce(w1, 0), w2 = coalesce(w2, 0), w3 = coalesce(w3, 0), w4 = coalesce(w4, 0),
        w5 = coalesce(w5, 0), w6 = coalesce(w6, 0),
        ttl = coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0)
    where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4;
end^

-- The factory-capacity worksheet of option x2, month x4 of year x3: per week
-- slot rows 1-3 for B, K, U (missing rows only), the assembly figures from
-- the option's slot (labours shared by the products' projection), front and
-- end labours from the week's line rows.
create or alter procedure sp_cap_updfcworksheet (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
declare variable j integer;
declare variable wn integer;
declare variable d1 date;
declare variable d2 date;
declare variable dsc varchar(40);
declare variable e4 double precision;
declare variable e9 double precision;
declare variable e21 double precision;
declare variable e87 double precision;
declare variable e88 double precision;
declare variable e89 double precision;
declare variable i integer;
declare variable p varchar(1);
declare variable q double precision;
declare variable fw double precision;
declare variable ew double precision;
declare variable a double precision;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x4 is null or x4 < 1 or x4 > 12) then
    exit;
  if (not exists(select 1 from tbl_cap_wkno_new where yr = :x3)) then
    execute procedure sp_cap_gen_wkno(:x3);
  j = 0;
  for select wkno, dt1, dt2 from tbl_cap_wkno_new where yr = :x3 and m1 = :x4 and wkno > 0 order by wkno
      into :wn, :d1, :d2
  do
  begin
    j = j + 1;
    dsc = 'Week ' || wn || ' (' || lpad(extract(month from d1), 2, '0') || '/' || lpad(extract(day from d1), 2, '0')
          || '-' || lpad(extract(month from d2), 2, '0') || '/' || lpad(extract(day from d2), 2, '0') || ')';
    select coalesce(v, 0) from sp_cap_wkvalue(:f, :x3, :x4, :x2, 4, :j) into :e4;
    select coalesce(v, 0) from sp_cap_wkvalue(:f, :x3, :x4, :x2, 9, :j) into :e9;
    select coalesce(v, 0) from sp_cap_wkvalue(:f, :x3, :x4, :x2, 21, :j) into :e21;
    select coalesce(v, 0) from sp_cap_wkvalue(:f, :x3, :x4, :x2, 87, :j) into :e87;
    select coalesce(v, 0) from sp_cap_wkvalue(:f, :x3, :x4, :x2, 88, :j) into :e88;
    select coalesce(v, 0) from sp_cap_wkvalue(:f, :x3, :x4, :x2, 89, :j) into :e89;
    i = 1;
    while (i <= 3) do
    begin
      p = decode(i, 1, 'B', 2, 'K', 'U');
      if (not exists(select 1 from tbl_cap_ftyelements_worksheet_new
                     where tplant = :f and seq = :x2 and yr = :x3 and m1 = :x4 and wkno = :j and rseq = :i)) then
      begin
        select coalesce(sum(decode(:j, 1, w1, 2, w2, 3, w3, 4, w4, 5, w5, w6)), 0) from tbl_cap_oa_proj
          where tplant = :f and yr = :x3 and m1 = :x4 and sel = 1 and upper(left(flag6, 1)) = :p into :q;
        if (e21 > 0) then
          a = e4 * q / e21;
        else
          a = iif(p = 'B', e4, 0);
        select coalesce(sum(f_wf), 0), coalesce(sum(e_wf), 0) from tbl_cap_ftyelements_wk_dtl
          where tplant = :f and yr = :x3 and m1 = :x4 and seq = :x2 and wk = :j and flag6 = :p into :fw, :ew;
        insert into tbl_cap_ftyelements_worksheet_new (tplant, seq, yr, m1, wkno, rseq, wkdesc, flag6,
                                                       fwf, feff, fsah, fcu, fhrs, awf, aeff, asah, acu, ahrs,
                                                       ewf, eeff, esah, ecu, ehrs)
          values (:f, :x2, :x3, :x4, :j, :i, :dsc, :p, :fw, :e87, 0, :e89, :e9, :a, :e87, :e88, :e89, :e9,
                  :ew, :e87, 0, :e89, :e9);
      end
      i = i + 1;
    end
  end
end^

-- The worksheet back into option x4's slots: 4 = assembly labours, 87, 88,
-- 89 weighted by them, 9 the longest hours; then the option.
create or alter procedure sp_cap_updftyelements_wk_fae (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
declare variable j integer;
declare variable w double precision;
declare variable e double precision;
declare variable s double precision;
declare variable c double precision;
declare variable h double precision;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x4 is null) then
    exit;
  for select wkno, coalesce(sum(awf), 0),
             iif(coalesce(sum(awf), 0) > 0, sum(coalesce(awf, 0) * coalesce(aeff, 0)) / sum(awf), 0),
             iif(coalesce(sum(awf), 0) > 0, sum(coalesce(awf, 0) * coalesce(asah, 0)) / sum(awf), 0),
             iif(coalesce(sum(awf), 0) > 0, sum(coalesce(awf, 0) * coalesce(acu, 0)) / sum(awf), 0),
             coalesce(max(ahrs), 0)
      from tbl_cap_ftyelements_worksheet_new
      where tplant = :f and seq = :x4 and yr = :x2 and m1 = :x3 and wkno between 1 and 6
      group by wkno into :j, :w, :e, :s, :c, :h
  do
  begin
    execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 4, :j, :w);
    execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 87, :j, :e);
    execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 88, :j, :s);
    execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 89, :j, :c);
    execute procedure sp_cap_setwkvalue(:f, :x2, :x3, :x4, 9, :j, :h);
  end
  execute procedure sp_cap_updftyelements_new(:f, :x2, :x4, '');
end^

SET TERM ; ^
