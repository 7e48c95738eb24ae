-- Order intake: the waiting list of CWO lines, the copies of the RWO database
-- and the ERP, and the procedures that build the list and its rest quantities.

-- Waiting list: one row per RWO of one colour of one work order of an SO line.
create table tbl_sop (
  sopno      varchar(20) not null,
  ordline    integer not null,
  j_no       varchar(20) not null,
  customer   varchar(10),
  j2_job     varchar(10) not null,
  cwo        varchar(10),
  rwo        varchar(10) not null,
  rid        integer,
  cwono1     varchar(25),
  flag6      varchar(5),
  cstyle     varchar(35),
  artno      varchar(20),
  acol       varchar(4) not null,
  qty        integer,
  iqty       integer,
  rqty       integer,
  crdt       date,
  appdt      date,
  fdt        date,
  fdt01      varchar(7),
  exfty      timestamp,
  ddt        date,
  amenddate  date,
  tplant     varchar(5),
  flag1      varchar(1),
  stat       varchar(1),
  pline      varchar(5),
  sel        smallint,
  constraint pk_tbl_sop primary key (j_no, ordline, j2_job, acol, rwo)
);
create index ix_tbl_sop_rqty on tbl_sop (rqty);

-- The same list for the PPWS sample lines (RWO numbers ending in "P").
create table tbl_sop_ppws (
  sopno      varchar(20) not null,
  ordline    integer not null,
  j_no       varchar(20) not null,
  customer   varchar(10),
  j2_job     varchar(10) not null,
  cwo        varchar(10),
  rwo        varchar(10) not null,
  rid        integer,
  cwono1     varchar(25),
  flag6      varchar(5),
  cstyle     varchar(35),
  artno      varchar(20),
  acol       varchar(4) not null,
  qty        integer,
  iqty       integer,
  rqty       integer,
  crdt       date,
  appdt      date,
  fdt        date,
  fdt01      varchar(7),
  exfty      timestamp,
  ddt        date,
  amenddate  date,
  tplant     varchar(5),
  flag1      varchar(1),
  stat       varchar(1),
  pline      varchar(5),
  sel        smallint,
  constraint pk_tbl_sop_ppws primary key (j_no, ordline, j2_job, acol, rwo)
);

-- Projects taken off the list ("Complete Project").
create table tbl_erpcmpsop (
  j_no  varchar(20) not null,
  constraint pk_tbl_erpcmpsop primary key (j_no)
);

-- Copies of the RWO database, per project.
create table tbl_erpsop (
  sopno    varchar(20) not null,
  ordline  integer not null,
  j_no     varchar(20),
  customer varchar(10),
  artno    varchar(20),
  acol     varchar(4),
  qty      integer,
  tplant   varchar(5),
  ddt      date,
  flag1    varchar(1),
  stat     varchar(1),
  j2_job   varchar(10),
  exfty    timestamp,
  shpm     varchar(5)
);
create index ix_tbl_erpsop_jno on tbl_erpsop (j_no);
create index ix_tbl_erpsop_so on tbl_erpsop (sopno, ordline);

create table tbl_erpwo (
  sopno    varchar(20) not null,
  ordline  integer not null,
  j_no     varchar(20),
  acol     varchar(4),
  qty      integer,
  ddt      date,
  flag1    varchar(1),
  stat     varchar(1),
  j2_job   varchar(10),
  cdt      timestamp
);
create index ix_tbl_erpwo_jno on tbl_erpwo (j_no);
create index ix_tbl_erpwo_so on tbl_erpwo (sopno, ordline);

create table tbl_erpcstyle (
  sopno    varchar(20),
  ordline  integer,
  j_no     varchar(20),
  cstyle   varchar(35)
);
create index ix_tbl_erpcstyle_so on tbl_erpcstyle (sopno, ordline);
create index ix_tbl_erpcstyle_jno on tbl_erpcstyle (j_no);

create table tbl_erpsopo (
  sopno    varchar(20),
  ordline  integer,
  j_no     varchar(20),
  pono     varchar(40)
);
create index ix_tbl_erpsopo_jno on tbl_erpsopo (j_no);

create table tbl_erpetam_bdc_new (
  sopno    varchar(20),
  ordline  integer,
  j_no     varchar(20),
  bdc      varchar(40),
  j2_job   varchar(10)
);
create index ix_tbl_erpetam_bdc_new_jno on tbl_erpetam_bdc_new (j_no);

-- RWO lines as last imported (read by capacity planning); lines gone from the
-- source keep their row with flag1 "1".
create table tbl_erprwo (
  sopno      varchar(20),
  ordline    integer not null,
  j2_job     varchar(10) not null,
  rwo        varchar(10) not null,
  rid        integer,
  j_no       varchar(20) not null,
  fdt        date,
  exfty      timestamp,
  acol       varchar(4) not null,
  qty        integer,
  cwo        varchar(10),
  amenddate  date,
  crdt       date,
  appdt      date,
  tplant     varchar(5),
  flag1      varchar(1),
  t3         date,
  at3        date,
  constraint pk_tbl_erprwo primary key (j_no, ordline, j2_job, acol, rwo)
);

-- Size lines of the RWO colours as last imported, in import order (did).
create table tbl_rwo_size (
  j_no     varchar(22) not null,
  ordline  integer not null,
  j2_job   varchar(10) not null,
  acol     varchar(4) not null,
  rwo      varchar(10) not null,
  did      integer not null,
  sopno    varchar(20),
  cwo      varchar(10),
  cup      varchar(10),
  siz      varchar(10),
  qty      integer,
  spqty    integer,
  constraint pk_tbl_rwo_size primary key (j_no, did)
);
create index ix_tbl_rwo_size_rwo on tbl_rwo_size (j_no, j2_job, rwo, acol);

-- Work tables of one import, private to the connection.
create global temporary table tbl_erprwo_tmp (
  sopno      varchar(20),
  ordline    integer,
  j2_job     varchar(10),
  rwo        varchar(10),
  rid        integer,
  j_no       varchar(20),
  fdt        date,
  exfty      timestamp,
  acol       varchar(4),
  qty        integer,
  cwo        varchar(10),
  amenddate  date,
  crdt       date,
  appdt      date,
  tplant     varchar(5)
) on commit preserve rows;

create global temporary table tbl_lw00_tmp0 (
  j_no     varchar(20),
  ordline  integer,
  j2_job   varchar(10),
  rwo      varchar(10),
  style    varchar(10),
  acol     varchar(4),
  did      integer,
  cup      varchar(10),
  siz      varchar(10),
  qty      integer,
  sopno    varchar(20),
  spqty    integer,
  cwo      varchar(10)
) on commit preserve rows;

-- Copies of the ERP.
create table tbl_erpcolorname (
  sopno  varchar(20),
  acol   varchar(4),
  cname  varchar(30),
  j_no   varchar(20)
);
create index ix_tbl_erpcolorname_jno on tbl_erpcolorname (j_no);

create table tbl_erpstylecat (
  artno  varchar(20),
  flag6  varchar(5),
  cat    varchar(10),
  brand  varchar(20)
);
create index ix_tbl_erpstylecat_art on tbl_erpstylecat (artno);

create table tbl_erppric (
  j_no    varchar(20),
  ordline integer,
  uprc    double precision,
  uprc55  double precision,
  curn40  varchar(5),
  curt40  double precision,
  sopno   varchar(20),
  artno   varchar(20)
);
create index ix_tbl_erppric_jno on tbl_erppric (j_no);

create table tbl_erphscode (
  artno   varchar(20),
  hscode  varchar(30),
  hsname  varchar(100)
);

create table tbl_hscode (
  hscode  varchar(30) not null,
  hsname  varchar(100),
  constraint pk_tbl_hscode primary key (hscode)
);

-- Capacity planning's copy of the CWO lines (filled by its synchronisation);
-- the waiting list reads it for the work orders that have no CWO yet.
create table tbl_cap_erprwo (
  tplant    varchar(10),
  customer  varchar(10),
  j_no      varchar(20),
  cstyle    varchar(35),
  artno     varchar(20),
  flag6     varchar(10),
  qty       integer,
  ddt       date,
  exdt      date,
  t3dt      date,
  at3dt     date,
  sah       double precision,
  j2_job    varchar(10),
  acol      varchar(10),
  woc       varchar(10),
  rwo       varchar(10),
  fwdt      date,
  shpm      varchar(20),
  dfw       integer,
  dlw       integer,
  lwdt      date,
  ordline   integer,
  rwo_cfm   integer,
  bt3dt     date,
  diff      integer,
  dtyr      integer,
  dtmn      integer,
  dtwk      integer,
  dtwks     integer,
  t3yr      integer,
  t3mn      integer,
  t3wk      integer,
  t3wks     integer,
  at3yr     integer,
  at3mn     integer,
  at3wk     integer,
  at3wks    integer,
  bt3yr     integer,
  bt3mn     integer,
  bt3wk     integer,
  bt3wks    integer
);
create index ix_tbl_cap_erprwo_job on tbl_cap_erprwo (j2_job);

create index ix_tblshedule_rwo on tblshedule (j_no, j2_job, acol);

SET TERM ^ ;

-- Builds the project's waiting-list rows (tbl_sop, or tbl_sop_ppws for mode
-- 'P') from the work tables, keeps the RWO lines in tbl_erprwo and the size
-- lines in tbl_rwo_size. Mode 'F' (RWO II) takes the plant of the RWO line.
-- Lines gone from the source get flag1 "1"; rows are never deleted.
create or alter procedure sp_intake_build (x1 varchar(20), mode varchar(1))
as
declare variable tbl varchar(20);
declare variable sopno varchar(20);
declare variable ordline integer;
declare variable j2_job varchar(10);
declare variable acol varchar(4);
declare variable rwo varchar(10);
declare variable rid integer;
declare variable qty integer;
declare variable cwo varchar(10);
declare variable fdt date;
declare variable exfty timestamp;
declare variable amenddate date;
declare variable crdt date;
declare variable appdt date;
declare variable tplant varchar(5);
declare variable customer varchar(10);
declare variable artno varchar(20);
declare variable ddt date;
declare variable so_plant varchar(5);
declare variable cstyle varchar(35);
declare variable flag6 varchar(5);
declare variable stat varchar(1);
declare variable fdt01 varchar(7);
declare variable cwono1 varchar(25);
begin
  if (coalesce(x1, '') = '') then exit;
  tbl = iif(mode = 'P', 'tbl_sop_ppws', 'tbl_sop');

  delete from tbl_rwo_size z where z.j_no = :x1
    and (iif(:mode = 'P', 1, 0) = iif(z.rwo like '%P', 1, 0));
  insert into tbl_rwo_size (j_no, ordline, j2_job, acol, rwo, did, sopno, cwo, cup, siz, qty, spqty)
    select t.j_no, t.ordline, t.j2_job, t.acol, t.rwo,
           iif(:mode = 'P', 1000000, 0) + t.did, t.sopno, t.cwo, t.cup, t.siz, t.qty, t.spqty
      from tbl_lw00_tmp0 t where t.j_no = :x1;

  for select t.sopno, t.ordline, t.j2_job, t.acol, t.rwo, max(t.rid), sum(coalesce(t.qty, 0)), max(t.cwo),
             max(t.fdt), max(t.exfty), max(t.amenddate), max(t.crdt), max(t.appdt), max(t.tplant)
        from tbl_erprwo_tmp t where t.j_no = :x1
        group by t.sopno, t.ordline, t.j2_job, t.acol, t.rwo
        into :sopno, :ordline, :j2_job, :acol, :rwo, :rid, :qty, :cwo, :fdt, :exfty, :amenddate, :crdt, :appdt, :tplant
  do begin
    customer = null; artno = null; ddt = null; so_plant = null; cstyle = null; flag6 = null; stat = null;
    select first 1 s.customer, s.artno, s.ddt, s.tplant from tbl_erpsop s
      where s.sopno = :sopno and s.ordline = :ordline and s.acol = :acol
      order by iif(s.j2_job = :j2_job, 0, 1)
      into :customer, :artno, :ddt, :so_plant;
    select max(c.cstyle) from tbl_erpcstyle c where c.sopno = :sopno and c.ordline = :ordline into :cstyle;
    if (artno is not null) then
      select max(g.flag6) from tbl_erpstylecat g where g.artno = :artno into :flag6;
    select max(w.stat) from tbl_erpwo w
      where w.sopno = :sopno and w.ordline = :ordline and w.acol = :acol and w.j2_job = :j2_job into :stat;
    if (mode <> 'F' or tplant is null) then
      tplant = coalesce(so_plant, tplant);
    customer = coalesce(customer, left(:x1, 4));
    fdt01 = iif(fdt is null, null, extract(year from fdt) || '-' || lpad(extract(month from fdt), 2, '0'));
    cwono1 = left(j2_job || iif(coalesce(cwo, '') = '', '', '-' || cwo) || ' ' || rwo, 25);

    update or insert into tbl_erprwo (sopno, ordline, j2_job, rwo, rid, j_no, fdt, exfty, acol, qty, cwo, amenddate,
                                      crdt, appdt, tplant, flag1)
      values (:sopno, :ordline, :j2_job, :rwo, :rid, :x1, :fdt, :exfty, :acol, :qty, :cwo, :amenddate,
              :crdt, :appdt, :tplant, '0')
      matching (j_no, ordline, j2_job, acol, rwo);

    execute statement ('update or insert into ' || :tbl || ' (sopno, ordline, j_no, customer, j2_job, cwo, rwo, rid, '
      || 'cwono1, flag6, cstyle, artno, acol, qty, crdt, appdt, fdt, fdt01, exfty, ddt, amenddate, tplant, flag1, stat) '
      || 'values (:sopno, :ordline, :j_no, :customer, :j2_job, :cwo, :rwo, :rid, :cwono1, :flag6, :cstyle, :artno, '
      || ':acol, :qty, :crdt, :appdt, :fdt, :fdt01, :exfty, :ddt, :amenddate, :tplant, ''0'', :stat) '
      || 'matching (j_no, ordline, j2_job, acol, rwo)')
      (sopno := :sopno, ordline := :ordline, j_no := :x1, customer := :customer, j2_job := :j2_job, cwo := :cwo,
       rwo := :rwo, rid := :rid, cwono1 := :cwono1, flag6 := :flag6, cstyle := :cstyle, artno := :artno,
       acol := :acol, qty := :qty, crdt := :crdt, appdt := :appdt, fdt := :fdt, fdt01 := :fdt01, exfty := :exfty,
       ddt := :ddt, amenddate := :amenddate, tplant := :tplant, stat := :stat);
  end

  -- New rows start with their whole quantity to place.
  execute statement ('update ' || :tbl || ' set rqty = qty, iqty = 0 where j_no = :j and rqty is null') (j := :x1);

  -- Lines the source no longer has.
  execute statement ('update ' || :tbl || ' s set s.flag1 = ''1'' where s.j_no = :j and s.flag1 is distinct from ''1'' '
    || 'and not exists (select 1 from tbl_erprwo_tmp t where t.j_no = s.j_no and t.ordline = s.ordline '
    || 'and t.j2_job = s.j2_job and t.acol = s.acol and t.rwo = s.rwo)') (j := :x1);
  update tbl_erprwo r set r.flag1 = '1'
    where r.j_no = :x1 and r.flag1 is distinct from '1'
      and (iif(:mode = 'P', 1, 0) = iif(r.rwo like '%P', 1, 0))
      and not exists (select 1 from tbl_erprwo_tmp t where t.j_no = r.j_no and t.ordline = r.ordline
                      and t.j2_job = r.j2_job and t.acol = r.acol and t.rwo = r.rwo);
end^

create or alter procedure sp_updrwo_woc_new (x1 varchar(20))
as
begin
  execute procedure sp_intake_build(:x1, 'N');
end^

create or alter procedure sp_updrwo_woc_new_fj (x1 varchar(20))
as
begin
  execute procedure sp_intake_build(:x1, 'F');
end^

create or alter procedure sp_updrwo_woc_ppws (x1 varchar(20))
as
begin
  execute procedure sp_intake_build(:x1, 'P');
end^

-- Rest quantities of the project's rows: the RWO colour's quantity less what
-- its QNs hold, never below 0; 0 for a completed project. iqty = qty - rqty.
create or alter procedure sp_intake_rqty (x1 varchar(20), mode varchar(1))
as
declare variable tbl varchar(20);
declare variable done smallint;
begin
  if (coalesce(x1, '') = '') then exit;
  tbl = iif(mode = 'P', 'tbl_sop_ppws', 'tbl_sop');
  done = iif(exists (select 1 from tbl_erpcmpsop c where c.j_no = :x1), 1, 0);
  execute statement ('update ' || :tbl || ' s set s.rqty = iif(:done = 1, 0, maxvalue(0, coalesce(s.qty, 0) - '
    || 'coalesce((select sum(coalesce(q.scqty, 0)) from tblshedule q where q.j_no = s.j_no and q.j2_job = s.j2_job '
    || 'and q.acol = s.acol and q.rwo = s.rwo), 0))) where s.j_no = :j') (done := :done, j := :x1);
  execute statement ('update ' || :tbl || ' s set s.iqty = coalesce(s.qty, 0) - s.rqty where s.j_no = :j '
    || 'and s.iqty is distinct from coalesce(s.qty, 0) - s.rqty') (j := :x1);
end^

create or alter procedure sp_updtbl_soprqty (x1 varchar(20))
as
begin
  execute procedure sp_intake_rqty(:x1, 'N');
end^

create or alter procedure sp_updtbl_soprqty_ppws (x1 varchar(20))
as
begin
  execute procedure sp_intake_rqty(:x1, 'P');
end^

-- Pieces per section of the preparing stage of one QN.
create or alter procedure sp_merovan_updpfews_seq (x1 varchar(10), x2 varchar(10), x3 integer)
as
begin
  update tblshedule s
    set s.pfxjs = iif(coalesce(s.pfsah, 0) > 0 and coalesce(s.pfrs_a, 0) > 0, 0.5 * s.pfrs_a / s.pfsah, 0)
    where s.pline = :x2 and s.seq = :x3
      and s.pfxjs is distinct from iif(coalesce(s.pfsah, 0) > 0 and coalesce(s.pfrs_a, 0) > 0, 0.5 * s.pfrs_a / s.pfsah, 0);
end^

-- The customer's open QNs take the group of the customer profile.
create or alter procedure sp_updgrp_1 (x1 varchar(10))
as
declare variable g varchar(5);
begin
  if (coalesce(x1, '') = '') then exit;
  select first 1 left(c.grp, 1) from cust_exfty c
    where c.pgrp = :x1 and coalesce(c.grp, '') <> '' order by c.seq
    into :g;
  if (g is null) then exit;
  update tblshedule s set s.grp = :g
    where s.j_no starting with :x1 and coalesce(s.yzh, 0) = 0 and s.grp is distinct from :g;
end^

-- Waiting quantities per plant, customer and FW start month, with the rest
-- quantity by ex-factory month against the start month: RQTY1 same or
-- earlier (and no ex-factory date), RQTY2 +1, RQTY3 +2, RQTY5..RQTY8 +3..+6,
-- RQTY4 later.
create or alter procedure sp_rwos
returns (tplant varchar(5), cust varchar(10), cwo integer, fdt varchar(7), rqty integer,
         rqty1 integer, rqty2 integer, rqty3 integer, rqty4 integer, rqty5 integer, rqty6 integer,
         rqty7 integer, rqty8 integer)
as
declare variable d integer;
declare variable q integer;
declare variable p varchar(5);
declare variable c varchar(10);
declare variable m varchar(7);
declare variable first_row smallint = 1;
begin
  for select s.tplant, s.customer, s.fdt01,
             iif(s.exfty is null or s.fdt is null, 0,
                 (extract(year from s.exfty) * 12 + extract(month from s.exfty))
                 - (extract(year from s.fdt) * 12 + extract(month from s.fdt))),
             s.rqty
        from tbl_sop s where s.rqty > 0
        order by s.tplant, s.customer, s.fdt01
        into :p, :c, :m, :d, :q
  do begin
    if (first_row = 0 and (p is distinct from tplant or c is distinct from cust or m is distinct from fdt)) then
      suspend;
    if (first_row = 1 or p is distinct from tplant or c is distinct from cust or m is distinct from fdt) then
    begin
      tplant = p; cust = c; fdt = m; cwo = 0; rqty = 0;
      rqty1 = 0; rqty2 = 0; rqty3 = 0; rqty4 = 0; rqty5 = 0; rqty6 = 0; rqty7 = 0; rqty8 = 0;
      first_row = 0;
    end
    cwo = cwo + 1;
    rqty = rqty + q;
    if (d <= 0) then rqty1 = rqty1 + q;
    else if (d = 1) then rqty2 = rqty2 + q;
    else if (d = 2) then rqty3 = rqty3 + q;
    else if (d = 3) then rqty5 = rqty5 + q;
    else if (d = 4) then rqty6 = rqty6 + q;
    else if (d = 5) then rqty7 = rqty7 + q;
    else if (d = 6) then rqty8 = rqty8 + q;
    else rqty4 = rqty4 + q;
  end
  if (first_row = 0) then suspend;
end^

-- The learning-curve flag of a new QN: the phase after the line's previous QN
-- when it has the same customer style, else the plant's start phase.
create or alter procedure sp_auto_updplc (x1 varchar(35), x2 varchar(10), x3 varchar(10), x4 integer)
returns (o_lflag varchar(3))
as
declare variable prev_style varchar(35);
declare variable prev_phase double precision;
declare variable flr integer;
declare variable found smallint = 0;
begin
  select first 1 s.cstyle, s.ysdx, 1 from tblshedule s
    where s.pline = :x3 and s.seq < :x4 order by s.seq desc
    into :prev_style, :prev_phase, :found;
  if (found = 1 and prev_style is not distinct from x1 and x1 is not null) then
    o_lflag = '!' || minvalue(10, maxvalue(1, cast(floor(coalesce(prev_phase, 0)) as integer) + 1));
  else
  begin
    select first 1 l.flr from tblplant_learn l
      where l.tplant = :x2 and (l.edt is null or l.edt <= current_date)
      order by l.edt desc nulls last, l.seq
      into :flr;
    o_lflag = '!' || minvalue(10, maxvalue(1, coalesce(flr, 1)));
  end
  suspend;
end^

-- Copies that subsystems 12 and 19 spread: these accept their arguments.
create or alter procedure sp_kesto_updcustpo_jno (x1 varchar(20))
as
begin
end^

create or alter procedure sp_updetam_bdc_1
as
begin
end^

create or alter procedure sp_kesto_updcustcolor_jno (x1 varchar(20))
as
begin
end^

create or alter procedure sp_kesto_updcolorname (x1 varchar(20))
as
begin
end^

create or alter procedure sp_cap_updrwoupx (x1 varchar(10))
as
begin
end^

SET TERM ; ^
