-- Weekly capacity reports of the classic module: the stamped work tables of
-- the group plan, the group performance and the overall plant plan, and the
-- procedures that fill them from one routine.

create table tmp_grpplan (
  dt     timestamp not null,
  tplant varchar(10),
  grp    varchar(5),
  cust   varchar(4),
  f6     varchar(1),
  ny     varchar(8),
  wk     integer,
  yqlcrq date,
  qty    double precision,
  qty1   double precision,
  qty01  double precision,
  qty2   double precision,
  qty3   double precision,
  sah    double precision,
  lbu    double precision,
  lbu1   double precision,
  lbu2   double precision,
  ct     double precision,
  ct1    double precision
);
create index ix_tmp_grpplan_dt on tmp_grpplan (dt);

create table grpplan_tmp_x (
  dt     timestamp not null,
  tplant varchar(10),
  grp    varchar(5),
  cust   varchar(4),
  ny     varchar(8),
  flag   varchar(1),
  qty    double precision,
  sah    double precision
);
create index ix_grpplan_tmp_x_dt on grpplan_tmp_x (dt);

create table tmp_grpper (
  dt     timestamp not null,
  tplant varchar(10),
  grp    varchar(5),
  cust   varchar(4),
  f6     varchar(1),
  ny     varchar(8),
  wk     integer,
  pd8    date,
  flag   varchar(1),
  qty    double precision,
  qty1   double precision,
  qty2   double precision,
  sah    double precision,
  lbu    double precision,
  lbu1   double precision,
  lbu2   double precision,
  ct     double precision,
  ct1    double precision
);
create index ix_tmp_grpper_dt on tmp_grpper (dt);

create table tmp_plantplan (
  dt     timestamp not null,
  tplant varchar(10),
  cgrp   varchar(20),
  ny     varchar(8),
  wk     integer,
  f6     varchar(1),
  yqlcrq date,
  qty3   double precision,
  qty1   double precision,
  qty01  double precision,
  qty2   double precision,
  qty5   double precision,
  qty    double precision,
  sah    double precision,
  lbu1   double precision,
  lbu    double precision,
  lbu2   double precision,
  ct     double precision,
  ct1    double precision
);
create index ix_tmp_plantplan_dt on tmp_plantplan (dt);

create table plant_tmp_x (
  dt     timestamp not null,
  tplant varchar(10),
  ny     varchar(8),
  flag   varchar(1),
  qty    double precision,
  sah    double precision
);
create index ix_plant_tmp_x_dt on plant_tmp_x (dt);

SET TERM ^ ;

-- The orders of the window [x3, x4] on basis x5 ('1' SO delivery, '2' WO
-- ex-factory, '3' RWO ex-factory, '4' QN ex-factory, '5' the QNs' ex-factory
-- rounds by their dates, the pieces shipped) of plant x2 (empty: all), one row
-- per order line (basis 5: per round) in dozens with its customer, team, category, product, month, ISO week, SAH,
-- status flag and the efficiency and cycle-time figures of its QN.
create or alter procedure sp_cap_classic_orders (x2 varchar(10), x3 date, x4 date, x5 varchar(1))
returns (tplant varchar(10), grp varchar(5), cust varchar(4), cgrp varchar(20), f6 varchar(1), ny varchar(8),
         wk integer, dd date, qty double precision, sah double precision, flag varchar(1),
         lbu double precision, lbu1 double precision, lbu2 double precision, ct double precision,
         ct1 double precision)
as
declare variable plant varchar(10);
declare variable jno varchar(22);
declare variable sopno varchar(20);
declare variable ordline integer;
declare variable job varchar(10);
declare variable acol varchar(4);
declare variable pcs integer;
declare variable qline varchar(10);
declare variable qseq integer;
declare variable tmu double precision;
declare variable lflag varchar(3);
declare variable d1 date;
declare variable d2 date;
declare variable n integer;
declare variable c3 integer;
declare variable c2 integer;
declare variable sewn integer;
declare variable w double precision;
declare variable s double precision;
begin
  if (x3 is null or x4 is null) then exit;
  plant = trim(coalesce(x2, ''));
  for select o.tplant, o.j_no, o.sopno, o.ordline, o.j2_job, o.acol, o.pcs, o.dd
        from (select s.tplant, s.j_no, s.sopno, s.ordline, s.j2_job, s.acol, s.qty as pcs, s.ddt as dd
                from tbl_erpsop s where :x5 = '1' and s.ddt between :x3 and :x4
              union all
              select (select first 1 s.tplant from tbl_erpsop s where s.sopno = w.sopno and s.ordline = w.ordline),
                     w.j_no, w.sopno, w.ordline, w.j2_job, w.acol, w.qty, w.ddt
                from tbl_erpwo w where :x5 = '2' and w.ddt between :x3 and :x4
              union all
              select r.tplant, r.j_no, r.sopno, r.ordline, r.j2_job, r.acol, r.qty, cast(r.exfty as date)
                from tbl_erprwo r where :x5 = '3' and cast(r.exfty as date) between :x3 and :x4
              union all
              select q.tplant, q.j_no, q.sopno, q.ordline, q.j2_job, q.acol, q.scqty, cast(q.yqlcrq as date)
                from tblshedule q where :x5 = '4' and cast(q.yqlcrq as date) between :x3 and :x4
              union all
              select q.tplant, q.j_no, q.sopno, q.ordline, q.j2_job, q.acol, r.qty, r.dt
                from sp_lwo_exfty_rounds(iif(:x5 = '5', :x3, null), :x4) r
                join tblshedule q on q.pline = r.pline and q.seq = r.seq
                where :x5 = '5') o
      into :tplant, :jno, :sopno, :ordline, :job, :acol, :pcs, :dd
  do begin
    if (plant = '' or coalesce(tplant, '') = plant) then
    begin
      cust = substr(jno, 1, 4);
      grp = null;
      cgrp = null;
      select first 1 e.grp, e.cgrp from cust_exfty e where e.cust = :cust
        order by case when e.tplant = :tplant then 0 else 1 end, e.seq
        into :grp, :cgrp;
      f6 = (select first 1 substring(k.flag6 from 1 for 1) from tbl_erpsop s
              join tbl_erpstylecat k on k.artno = s.artno
              where s.sopno = :sopno and s.ordline = :ordline);
      ny = extract(year from dd) || '-' || lpad(extract(month from dd), 2, '0');
      wk = f_weekofyear(dd);
      qty = coalesce(pcs, 0) / 12e0;
      -- The order's QN: its first schedule row.
      qline = null;
      qseq = null;
      tmu = 0;
      lbu = 0; lbu1 = 0; lbu2 = 0; ct = 0; ct1 = 0;
      lflag = null;
      select first 1 q.pline, q.seq, coalesce(q.tmu, 0), coalesce(q.ysjhl, 0), 100 - coalesce(q.tbu, 0),
             coalesce(datediff(day from q.cfksrq to q.cfwcrq), 0), q.lflag
        from tblshedule q where q.j2_job = :job and q.acol = :acol
        order by q.pline, q.seq
        into :qline, :qseq, :tmu, :lbu, :lbu1, :ct, :lflag;
      -- Without a QN the SAH of the order's CWO.
      if (qline is null) then
        tmu = coalesce((select first 1 c.sah from tbl_cap_erprwo c where c.j2_job = :job and c.acol = :acol), 0);
      sah = coalesce(pcs, 0) * tmu;
      flag = '';
      if (qline is not null) then
      begin
        select sum(l.eff2 * l.csect), sum(l.csect), min(l.dt1), max(l.dt1) from line_shjs l
          where l.j2_job = :job and l.acol = :acol and l.flag = '0'
          into :w, :s, :d1, :d2;
        if (coalesce(s, 0) > 0) then lbu2 = w / s;
        if (d1 is not null) then ct1 = datediff(day from d1 to d2);
        select count(*), min(coalesce(l.cmp3, 0)), min(coalesce(l.cmp2, 0)), sum(coalesce(l.tsqty, 0))
          from tbl_lwo l where l.j2_job = :job and l.acol = :acol
          into :n, :c3, :c2, :sewn;
        if (n > 0 and c3 = 1) then flag = 'S';
        else if (n > 0 and c2 = 1) then flag = 'X';
        else if (coalesce(sewn, 0) > 0 and lflag starting with '!') then flag = 'W';
        else if (coalesce(sewn, 0) > 0) then flag = '1';
      end
      suspend;
    end
  end
end^

-- The demand side of the window [x3, x4] of plant x2 (empty: all): the
-- requisitions and bookings of cust_plan by their month and week, the open
-- enquiries (OE, by enquiry date) and their lines (SOE, by line ex-factory
-- date), in dozens, with the team and category of the customer.
create or alter procedure sp_cap_classic_demand (x2 varchar(10), x3 date, x4 date)
returns (tplant varchar(10), grp varchar(5), cust varchar(4), cgrp varchar(20), f6 varchar(1), ny varchar(8),
         wk integer, req double precision, bkg double precision, oe double precision, soe double precision)
as
declare variable plant varchar(10);
declare variable m1 varchar(8);
declare variable m2 varchar(8);
declare variable dd date;
declare variable kind integer;
declare variable q double precision;
begin
  if (x3 is null or x4 is null) then exit;
  plant = trim(coalesce(x2, ''));
  m1 = extract(year from x3) || '-' || lpad(extract(month from x3), 2, '0');
  m2 = extract(year from x4) || '-' || lpad(extract(month from x4), 2, '0');
  for select 0, p.tplant, p.grp, p.cust, p.f6, p.ny, p.wk, null, coalesce(p.qty, 0), coalesce(p.qty1, 0)
        from cust_plan p where p.ny between :m1 and :m2
      union all
      select 1, e.tplant, null, e.eqcusn, substring(e.eqcat from 1 for 1), null, e.eqwk, e.eqdt,
             coalesce(e.eqoqty, 0) / 12e0, 0
        from tbl_custenq1 e where e.eqsta = 'Enquiry' and e.eqdt between :x3 and :x4
      union all
      select 2, e.tplant, null, e.eqcusn, substring(e.eqcat from 1 for 1), null, null, l.eqexft,
             coalesce(l.eqqty, 0) / 12e0, 0
        from tbl_custenq1 e join tbl_custenq2 l on l.eqno = e.eqno
        where e.eqsta = 'Enquiry' and l.eqexft between :x3 and :x4
      into :kind, :tplant, :grp, :cust, :f6, :ny, :wk, :dd, :q, :bkg
  do begin
    if (plant = '' or coalesce(tplant, '') = plant) then
    begin
      req = 0; oe = 0; soe = 0;
      cgrp = null;
      select first 1 e.cgrp, coalesce(:grp, e.grp) from cust_exfty e where e.cust = :cust
        order by case when e.tplant = :tplant then 0 else 1 end, e.seq
        into :cgrp, :grp;
      if (kind = 0) then req = q;
      else
      begin
        ny = extract(year from dd) || '-' || lpad(extract(month from dd), 2, '0');
        if (kind = 1) then
        begin
          oe = q;
          wk = coalesce(wk, f_weekofyear(dd));
        end
        else
        begin
          soe = q;
          wk = f_weekofyear(dd);
        end
      end
      suspend;
    end
  end
end^

-- The group capacity plan of run x1: weekly rows of plant x2, team x5 and
-- customer x6 (empty: all) on order date kind x7 within [x3, x4], and the
-- month's status rows.
create or alter procedure sp_gengrpplan (x1 timestamp, x2 varchar(10), x3 date, x4 date, x5 varchar(5),
                                         x6 varchar(10), x7 varchar(1))
as
declare variable team varchar(5);
declare variable cust varchar(10);
begin
  if (x1 is null) then exit;
  delete from tmp_grpplan where dt = :x1 or dt < dateadd(-7 day to current_timestamp);
  delete from grpplan_tmp_x where dt = :x1 or dt < dateadd(-7 day to current_timestamp);
  team = trim(coalesce(x5, ''));
  cust = trim(coalesce(x6, ''));
  insert into tmp_grpplan (dt, tplant, grp, cust, f6, ny, wk, yqlcrq, qty, qty1, qty01, qty2, qty3, sah,
                           lbu, lbu1, lbu2, ct, ct1)
    select :x1, o.tplant, o.grp, o.cust, o.f6, o.ny, o.wk, o.dd, o.qty, 0, 0, 0, 0, o.sah,
           o.lbu, o.lbu1, o.lbu2, o.ct, o.ct1
      from sp_cap_classic_orders(:x2, :x3, :x4, :x7) o
      where (:team = '' or o.grp = :team) and (:cust = '' or o.cust = :cust);
  insert into grpplan_tmp_x (dt, tplant, grp, cust, ny, flag, qty, sah)
    select :x1, o.tplant, o.grp, o.cust, o.ny, o.flag, o.qty, o.sah
      from sp_cap_classic_orders(:x2, :x3, :x4, :x7) o
      where (:team = '' or o.grp = :team) and (:cust = '' or o.cust = :cust);
  -- Requisition, booking, OE (qty3) and SOE (qty2); no ratios, so the
  -- report's averages run over the order rows only.
  insert into tmp_grpplan (dt, tplant, grp, cust, f6, ny, wk, qty, qty1, qty01, qty2, qty3, sah)
    select :x1, d.tplant, d.grp, d.cust, d.f6, d.ny, d.wk, 0, d.req, d.bkg, d.soe, d.oe, 0
      from sp_cap_classic_demand(:x2, :x3, :x4) d
      where (:team = '' or d.grp = :team) and (:cust = '' or d.cust = :cust);
end^

-- The overall plant capacity plan of run x1: weekly rows of plant x2 (empty:
-- all) on basis x5 within [x3, x4] with the plant's capacity, and the month's
-- status rows.
create or alter procedure sp_genplantplan (x1 timestamp, x2 varchar(10), x3 date, x4 date, x5 varchar(1))
as
declare variable plant varchar(10);
declare variable m1 varchar(8);
declare variable m2 varchar(8);
begin
  if (x1 is null) then exit;
  delete from tmp_plantplan where dt = :x1 or dt < dateadd(-7 day to current_timestamp);
  delete from plant_tmp_x where dt = :x1 or dt < dateadd(-7 day to current_timestamp);
  if (x3 is null or x4 is null) then exit;
  plant = trim(coalesce(x2, ''));
  m1 = extract(year from x3) || '-' || lpad(extract(month from x3), 2, '0');
  m2 = extract(year from x4) || '-' || lpad(extract(month from x4), 2, '0');
  insert into tmp_plantplan (dt, tplant, cgrp, ny, wk, f6, yqlcrq, qty3, qty1, qty01, qty2, qty5, qty, sah,
                             lbu1, lbu, lbu2, ct, ct1)
    select :x1, o.tplant, o.cgrp, o.ny, o.wk, o.f6, o.dd, 0, 0, 0, 0, 0, o.qty, o.sah,
           o.lbu1, o.lbu, o.lbu2, o.ct, o.ct1
      from sp_cap_classic_orders(:x2, :x3, :x4, :x5) o;
  insert into plant_tmp_x (dt, tplant, ny, flag, qty, sah)
    select :x1, o.tplant, o.ny, o.flag, o.qty, o.sah
      from sp_cap_classic_orders(:x2, :x3, :x4, :x5) o;
  insert into tmp_plantplan (dt, tplant, cgrp, ny, wk, f6, qty3, qty1, qty01, qty2, qty5, qty, sah)
    select :x1, d.tplant, d.cgrp, d.ny, d.wk, d.f6, 0, d.req, d.bkg, d.oe, d.soe, 0, 0
      from sp_cap_classic_demand(:x2, :x3, :x4) d;
  insert into tmp_plantplan (dt, tplant, ny, wk, f6, qty3, qty1, qty01, qty2, qty5, qty, sah)
    select :x1, c.tplant, c.ny, c.wk, c.f6, coalesce(c.qty3, 0), 0, 0, 0, 0, 0, 0
      from tmp_tplantcap c
      where c.ny between :m1 and :m2 and (:plant = '' or c.tplant = :plant);
end^

-- The group capacity performance of run x1: the ex-factory rounds of the QNs
-- of plant x2, team x5 and customer x6 (empty: all) dated within [x3, x4],
-- with the requisition of their week.
create or alter procedure sp_gengrpper (x1 timestamp, x2 varchar(10), x3 date, x4 date, x5 varchar(5),
                                        x6 varchar(10))
as
declare variable team varchar(5);
declare variable cust varchar(10);
begin
  if (x1 is null) then exit;
  delete from tmp_grpper where dt = :x1 or dt < dateadd(-7 day to current_timestamp);
  team = trim(coalesce(x5, ''));
  cust = trim(coalesce(x6, ''));
  insert into tmp_grpper (dt, tplant, grp, cust, f6, ny, wk, pd8, flag, qty, qty1, qty2, sah,
                          lbu, lbu1, lbu2, ct, ct1)
    select :x1, o.tplant, o.grp, o.cust, o.f6, o.ny, o.wk, o.dd, o.flag, o.qty,
           (select coalesce(sum(p.qty), 0) from cust_plan p
             where p.tplant = o.tplant and p.cust = o.cust and p.f6 = o.f6 and p.ny = o.ny and p.wk = o.wk
               and (p.grp = o.grp or o.grp is null)),
           0, o.sah, o.lbu, o.lbu1, o.lbu2, o.ct, o.ct1
      from sp_cap_classic_orders(:x2, :x3, :x4, '5') o
      where (:team = '' or o.grp = :team) and (:cust = '' or o.cust = :cust);
end^

SET TERM ; ^
