-- Head-count control of the direct workforce: one record per factory, day and
-- mode, its lines, its rules and the workshop notes of a day.

-- One record per factory, day and mode ("LINE" for the assembly lines).
-- w1 and onlinewf are captured from the ledger (LB3, LB6); the rest is typed.
create table tbl_cap_wf (
  tplant   varchar(10) not null,
  dt       date not null,
  typ      varchar(20) default '' not null,
  w1       double precision,
  onlinewf double precision,
  wf3      double precision,
  wf6      double precision,
  ondutywf integer,
  brw      integer,
  p1       double precision,
  p2       double precision,
  cfm      smallint default 0,
  inhandwf integer,
  absence  integer,
  onhand1  integer,
  p3wf     double precision,
  p3       double precision,
  cfm1     smallint default 0,
  bwf      double precision,
  remarks  blob sub_type text,
  d11  integer, d12  integer, d13  integer, d14  integer, d16  integer, dc01 integer,
  h11  integer, h12  integer, h13  integer, h14  integer, h16  integer, hc01 integer,
  d01  integer, d02  integer, d03  integer, h01  integer, h02  integer, h03  integer, ht01 integer,
  d15  integer, dt01 integer,
  dc02 integer, dc03 integer, dc04 integer, dc05 integer, dc06 integer, dc07 integer, td01 integer,
  h15  integer,
  hc02 integer, hc03 integer, hc04 integer, hc05 integer, hc06 integer, hc07 integer, th01 integer,
  constraint pk_tbl_cap_wf primary key (tplant, dt, typ)
);

-- The lines of a record: tshop is the line code, ws its workshop.
create table tbl_cap_wf1 (
  tplant   varchar(10) not null,
  dt       date not null,
  typ      varchar(20) default '' not null,
  tshop    varchar(10) not null,
  ws       varchar(10),
  seq1     integer,
  h1       double precision,
  h2       double precision,
  w1       double precision,
  h3       double precision,
  h4       double precision,
  onlinewf double precision,
  d1       double precision,
  d2       double precision,
  d3       double precision,
  d4       double precision,
  ondutywf integer,
  inhand   integer,
  remarks  blob sub_type text,
  constraint pk_tbl_cap_wf1 primary key (tplant, dt, typ, tshop)
);

-- The rules of the count, listed by xh.
create table tbl_cap_wf_rules (
  seq   integer not null,
  xh    integer,
  rules varchar(250),
  constraint pk_tbl_cap_wf_rules primary key (seq)
);

-- One note per factory, day and workshop.
create table tbl_cap_wf_notepad (
  tplant  varchar(10) not null,
  dt      date not null,
  ws      varchar(10) not null,
  remarks blob sub_type text,
  constraint pk_tbl_cap_wf_notepad primary key (tplant, dt, ws)
);

SET TERM ^ ;

-- On-line WF of one AL line and day from its live ledger rows:
-- LB3 = sum(lstr*psect)/sum(psect), LB6 = sum(alrs*csect_sp)/sum(csect_sp),
-- and the specific WF beside the line: ewf by psect, sjrs3 by csect.
create or alter procedure sp_cap_hdl_linewf (x1 varchar(10), x2 date)
returns (lb3 double precision, lb6 double precision, ewf double precision, e6 double precision)
as
declare variable sp double precision;
declare variable sc double precision;
declare variable sc2 double precision;
declare variable a3 double precision;
declare variable a6 double precision;
declare variable ae double precision;
declare variable as3 double precision;
begin
  select coalesce(sum(iif(psect > 0, psect, 0)), 0),
         coalesce(sum(iif(psect > 0, coalesce(lstr, 0) * psect, 0)), 0),
         coalesce(sum(iif(psect > 0, coalesce(ewf, 0) * psect, 0)), 0),
         coalesce(sum(iif(csect_sp > 0, csect_sp, 0)), 0),
         coalesce(sum(iif(csect_sp > 0, coalesce(alrs, 0) * csect_sp, 0)), 0),
         coalesce(sum(iif(csect > 0, csect, 0)), 0),
         coalesce(sum(iif(csect > 0, coalesce(sjrs3, 0) * csect, 0)), 0)
    from line_shjs
    where pline = :x1 and dt1 = :x2 and flag = '0'
    into :sp, :a3, :ae, :sc, :a6, :sc2, :as3;
  lb3 = iif(sp > 0, a3 / sp, 0);
  ewf = iif(sp > 0, ae / sp, 0);
  lb6 = iif(sc > 0, a6 / sc, 0);
  e6 = iif(sc2 > 0, as3 / sc2, 0);
  suspend;
end^

-- Captured on-line WF of the factory's existing records in [x1, x2], every
-- mode: w1 = sum of the AL lines' LB3, onlinewf = sum of their LB6. Creates
-- no record; an empty factory means every factory.
create or alter procedure sp_cap_upddhl_dt_new (x0 varchar(10), x1 date, x2 date)
as
declare variable f varchar(10);
declare variable p varchar(10);
declare variable d date;
declare variable s3 double precision;
declare variable s6 double precision;
begin
  if (x1 is null or x2 is null) then exit;
  f = upper(trim(coalesce(x0, '')));
  if (f = 'KBT') then f = 'KB';
  for select distinct tplant, dt from tbl_cap_wf
      where dt >= :x1 and dt <= :x2 and (:f = '' or tplant = :f)
      into :p, :d do
  begin
    select coalesce(sum(w.lb3), 0), coalesce(sum(w.lb6), 0)
      from tblline l
      left join sp_cap_hdl_linewf(l.pline, :d) w on 1 = 1
      where l.tplant = :p and l.lactive = 1 and l.pline starting with 'T'
      into :s3, :s6;
    update tbl_cap_wf set w1 = :s3, onlinewf = :s6
      where tplant = :p and dt = :d
        and (w1 is distinct from :s3 or onlinewf is distinct from :s6);
  end
end^

-- The line rows of one record: one per active AL line of the factory,
-- inserted when missing; the captured figures refreshed on every run, the
-- typed ondutywf, inhand and remarks kept.
create or alter procedure sp_cap_createwfdetail (x1 varchar(10), x2 date, x3 varchar(20))
as
declare variable f varchar(10);
declare variable t varchar(20);
declare variable line varchar(10);
declare variable ws varchar(10);
declare variable pws varchar(10);
declare variable rk integer;
declare variable lb3 double precision;
declare variable lb6 double precision;
declare variable e3 double precision;
declare variable e6 double precision;
begin
  if (x2 is null) then exit;
  f = upper(trim(coalesce(x1, '')));
  if (f = 'KBT') then f = 'KB';
  t = coalesce(x3, '');
  pws = null;
  rk = 0;
  for select pline, coalesce(tshop, '') from tblline
      where tplant = :f and lactive = 1 and pline starting with 'T'
      order by 2, 1
      into :line, :ws do
  begin
    if (pws is distinct from ws) then rk = 0;
    rk = rk + 1;
    pws = ws;
    select lb3, lb6, ewf, e6 from sp_cap_hdl_linewf(:line, :x2) into :lb3, :lb6, :e3, :e6;
    update tbl_cap_wf1 set ws = :ws, seq1 = :rk, h1 = :lb3, h2 = :e3, w1 = :lb3 + :e3,
        h3 = :lb6, h4 = :e6, onlinewf = :lb6 + :e6, d1 = 0, d2 = 0, d3 = 0, d4 = 0
      where tplant = :f and dt = :x2 and typ = :t and tshop = :line;
    if (row_count = 0) then
      insert into tbl_cap_wf1 (tplant, dt, typ, tshop, ws, seq1, h1, h2, w1, h3, h4, onlinewf,
                               d1, d2, d3, d4, ondutywf, inhand)
        values (:f, :x2, :t, :line, :ws, :rk, :lb3, :e3, :lb3 + :e3, :lb6, :e6, :lb6 + :e6,
                0, 0, 0, 0, 0, 0);
  end
end^

-- The QNs of a line on a day with their line-balance figures.
create or alter procedure sp_cap_hdl_sp (x1 varchar(10), x2 date)
returns (
  pline varchar(10), qn varchar(40), acol varchar(4),
  lstr double precision, lstr1 double precision,
  lb4wf double precision, lb4wf1 double precision, lb4wf2 double precision, lb4wf3 double precision,
  sjrs double precision, sjrs1 double precision, sjrs2 double precision, sjrs3 double precision,
  lb6wf double precision, lb6wf1 double precision, lb6wf2 double precision, lb6wf3 double precision,
  eff1 double precision, eff2 double precision, sect double precision)
as
declare variable seq integer;
declare variable e2 double precision;
declare variable mwf double precision;
declare variable mbn double precision;
declare variable yzh smallint;
begin
  if (x1 is null or x2 is null) then exit;
  -- output efficiency of the line's latest earlier day with output
  e2 = 0;
  select first 1 coalesce(eff2, 0) from line_shjs
    where pline = :x1 and flag = '0' and dt1 < :x2 and diff >= 1
    order by dt1 desc, seq desc
    into :e2;
  for select pline, seq, coalesce(j2_job, '') || '-' || coalesce(rwo, '') || '-' || coalesce(fccs, ''), acol,
             coalesce(lstr, 0), coalesce(ewf, 0), coalesce(mwfsc, 0), coalesce(mwfbn, 0),
             coalesce(sjrs, 0), coalesce(sjrs1, 0), coalesce(sjrs2, 0), coalesce(sjrs3, 0),
             coalesce(eff1, 0), coalesce(csect_sp, 0) + coalesce(ceot, 0)
      from line_shjs
      where pline = :x1 and dt1 = :x2 and flag = '0'
      order by seq
      into :pline, :seq, :qn, :acol, :lstr, :lstr1, :mwf, :mbn, :sjrs, :sjrs1, :sjrs2, :sjrs3, :eff1, :sect do
  begin
    lb4wf = mwf;
    lb4wf1 = mwf * eff1 / 100;
    lb4wf2 = mwf * e2 / 100;
    lb4wf3 = mwf + mbn;
    eff2 = e2;
    lb6wf = sjrs; lb6wf1 = sjrs1; lb6wf2 = sjrs2; lb6wf3 = sjrs3;
    yzh = null;
    select yzh from tblshedule where pline = :x1 and seq = :seq into :yzh;
    if (coalesce(yzh, 0) = 1) then
      select first 1 coalesce(sjrs, 0), coalesce(sjrs1, 0), coalesce(sjrs2, 0), coalesce(sjrs3, 0)
        from line_shjs where pline = :x1 and seq = :seq and flag = '0'
        order by dt1 desc, dseq desc
        into :lb6wf, :lb6wf1, :lb6wf2, :lb6wf3;
    suspend;
  end
end^

-- One workshop note per workshop of the factory's active AL lines; a re-run
-- keeps the notes already written.
create or alter procedure SP_CAP_GENWFNOTEPAD (x1 varchar(10), x2 date)
as
declare variable f varchar(10);
begin
  if (x2 is null) then exit;
  f = upper(trim(coalesce(x1, '')));
  if (f = 'KBT') then f = 'KB';
  insert into tbl_cap_wf_notepad (tplant, dt, ws)
    select distinct :f, :x2, l.tshop from tblline l
      where l.tplant = :f and l.lactive = 1 and l.pline starting with 'T' and l.tshop > ''
        and not exists (select 1 from tbl_cap_wf_notepad n where n.tplant = :f and n.dt = :x2 and n.ws = l.tshop);
end^

SET TERM ; ^
