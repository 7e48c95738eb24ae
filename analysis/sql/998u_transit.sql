-- Transit lists of the analysis area: the manual front-stage transit of a
-- project's RWO lines, the transit-flow performance run by customer, the T2
-- output extract, the outstanding T3/aT3 by customer and the sample
-- quantities no delivery notice carries yet.

-- One row per RWO line of a project; the four front-stage quantities are the
-- sums of the line's manual entries by type.
create table tbl_newtransit (
  j_no     varchar(22),
  j2_job   varchar(10) not null,
  acol     varchar(10) not null,
  rwo      varchar(10) not null,
  cstyle   varchar(35),
  sewqty   integer default 0,
  cutqty   integer default 0,
  moldqty  integer default 0,
  mcutqty  integer default 0,
  ppqty    integer default 0,
  bundqty  integer default 0,
  constraint pk_tbl_newtransit primary key (j2_job, acol, rwo)
);
create index ix_tbl_newtransit_jno on tbl_newtransit (j_no);

-- Manual transit entries; seq runs over the whole table.
create table tbl_newtransit1 (
  j_no     varchar(22),
  j2_job   varchar(10),
  acol     varchar(10),
  rwo      varchar(10),
  seq      integer not null,
  dt       date,
  typ      varchar(20),
  qty      integer default 0,
  constraint pk_tbl_newtransit1 primary key (seq)
);
create index ix_tbl_newtransit1_line on tbl_newtransit1 (j2_job, acol, rwo);

-- Sample quantities of QN size lines that no delivery notice carries, by run.
create table tbl_lwo_sample_withoutkesto (
  tm       timestamp not null,
  pline    varchar(10),
  seq      integer,
  j_no     varchar(22),
  j2_job   varchar(10),
  rwo      varchar(10),
  acol     varchar(10),
  psiz     varchar(10),
  sp       integer,
  sp_dt    date,
  cstyle   varchar(35)
);
create index ix_lwo_sample_wok_tm on tbl_lwo_sample_withoutkesto (tm);

SET TERM ^ ;

-- The RWO lines of project x1: bundling = T1 into sewing, sewing = sewn, the
-- four front quantities the sums of the manual entries whose type is exactly
-- "Cutting", "Molding", "Mold Cut" or "PP" (a trailing blank is another type:
-- the length is compared too, as "=" pads). Lines the project no longer has
-- leave; re-running changes nothing.
create or alter procedure sp_gen_newtransit (x1 varchar(22))
as
declare variable prj varchar(22);
begin
  prj = trim(coalesce(x1, ''));
  if (prj = '') then exit;
  merge into tbl_newtransit t
    using (
      select g.j2_job, g.acol, g.rwo,
             (select first 1 c.cstyle from tblshedule c
                where c.j_no = :prj and c.j2_job = g.j2_job and c.acol = g.acol and c.rwo = g.rwo
                order by c.pline, c.seq) as cstyle,
             g.bundqty, g.sewqty,
             coalesce((select sum(e.qty) from tbl_newtransit1 e
                        where e.j2_job = g.j2_job and e.acol = g.acol and e.rwo = g.rwo and e.typ = 'Cutting'
                          and char_length(e.typ) = 7), 0) as cutqty,
             coalesce((select sum(e.qty) from tbl_newtransit1 e
                        where e.j2_job = g.j2_job and e.acol = g.acol and e.rwo = g.rwo and e.typ = 'Molding'
                          and char_length(e.typ) = 7), 0) as moldqty,
             coalesce((select sum(e.qty) from tbl_newtransit1 e
                        where e.j2_job = g.j2_job and e.acol = g.acol and e.rwo = g.rwo and e.typ = 'Mold Cut'
                          and char_length(e.typ) = 8), 0) as mcutqty,
             coalesce((select sum(e.qty) from tbl_newtransit1 e
                        where e.j2_job = g.j2_job and e.acol = g.acol and e.rwo = g.rwo and e.typ = 'PP'
                          and char_length(e.typ) = 2), 0) as ppqty
        from (select q.j2_job, q.acol, q.rwo, coalesce(sum(a.ttqty), 0) as bundqty, coalesce(sum(a.tsqty), 0) as sewqty
                from tblshedule q
                left join tbl_lwo a on a.pline = q.pline and a.seq = q.seq
                where q.j_no = :prj and q.j2_job is not null and q.rwo is not null
                group by q.j2_job, q.acol, q.rwo) g
    ) s
    on t.j2_job = s.j2_job and t.acol = s.acol and t.rwo = s.rwo
    when matched and (t.j_no is distinct from :prj or t.cstyle is distinct from s.cstyle
                      or t.bundqty is distinct from s.bundqty or t.sewqty is distinct from s.sewqty
                      or t.cutqty is distinct from s.cutqty or t.moldqty is distinct from s.moldqty
                      or t.mcutqty is distinct from s.mcutqty or t.ppqty is distinct from s.ppqty) then
      update set j_no = :prj, cstyle = s.cstyle, bundqty = s.bundqty, sewqty = s.sewqty, cutqty = s.cutqty,
                 moldqty = s.moldqty, mcutqty = s.mcutqty, ppqty = s.ppqty
    when not matched then
      insert (j_no, j2_job, acol, rwo, cstyle, bundqty, sewqty, cutqty, moldqty, mcutqty, ppqty)
      values (:prj, s.j2_job, s.acol, s.rwo, s.cstyle, s.bundqty, s.sewqty, s.cutqty, s.moldqty, s.mcutqty, s.ppqty);
  delete from tbl_newtransit t
    where t.j_no = :prj
      and not exists (select 1 from tblshedule q
                        where q.j_no = :prj and q.j2_job = t.j2_job and q.acol = t.acol and q.rwo = t.rwo);
end^

-- The transit-flow performance run x5: one row per RWO colour of the QNs of
-- factory x1 (empty: every factory) whose project starts with customer x2,
-- taken when its latest invoice round lies in x3..x4, or, without one, its
-- latest T3 date does. Stage totals are the ledger's sums; a stage flag is 1
-- when every size line with a quantity of every QN of the colour has it.
create or alter procedure sp_gen_tmptransit_cust1 (x1 varchar(10), x2 varchar(22), x3 date, x4 date, x5 timestamp)
as
declare variable pl varchar(40);
declare variable multi smallint;
declare variable cust varchar(22);
begin
  delete from tbl_tmp_transit_1 where tm = :x5 or tm < dateadd(-7 day to current_timestamp);
  if (f_dateset(x3) = 0 or f_dateset(x4) = 0 or x5 is null) then exit;
  pl = f_plantlist(x1);
  multi = iif(position(';' in pl) > 0, 1, 0);
  cust = trim(coalesce(x2, ''));
  insert into tbl_tmp_transit_1 (tm, tplant, j_no, j2_job, cstyle, rwo, acol, pqty, fccs, plan_date, cfwcrq, xc3,
      tqty, ttqty, t1b, taql, tsqty, tpqty, tfqty, teqty, tiqty, cmp, cmp1, cmps, cmp2, cmp3, cmp4, cmpi)
    select :x5, r.tplant, r.j_no, r.j2_job, r.cstyle, r.rwo, r.acol, r.pqty, r.fccs, r.plan_date,
           iif(r.lastex > '1899-12-30', r.lastex, r.lastt3), r.xc3,
           r.tqty, r.ttqty, r.t1b, r.taql, r.tsqty, r.tpqty, r.tfqty, r.teqty, r.tiqty,
           r.cmp, r.cmp1, r.cmps, r.cmp2, r.cmp3, r.cmp4, r.cmpi
      from (
        select q.tplant, q.j_no, q.j2_job, q.rwo, q.acol, max(q.cstyle) as cstyle,
               coalesce(sum(a.pqty), 0) as pqty, count(*) as fccs,
               min(iif(q.cplan > '1899-12-30', q.cplan, q.plan_date)) as plan_date,
               max(q.tzlcrq) as lastt3, max(q.xc3) as xc3, max(a.lastinv) as lastinv, max(a.lastex) as lastex,
               coalesce(sum(a.tqty), 0) as tqty, coalesce(sum(a.ttqty), 0) as ttqty, coalesce(sum(a.t1b), 0) as t1b,
               coalesce(sum(a.taql), 0) as taql, coalesce(sum(a.tsqty), 0) as tsqty,
               coalesce(sum(a.tpqty), 0) as tpqty, coalesce(sum(a.tfqty), 0) as tfqty,
               coalesce(sum(a.teqty), 0) as teqty, coalesce(sum(a.tiqty), 0) as tiqty,
               iif(max(a.maxp) > 0 and min(a.cmp) = 1, 1, 0) as cmp,
               iif(max(a.maxp) > 0 and min(a.cmp1) = 1, 1, 0) as cmp1,
               iif(max(a.maxp) > 0 and min(a.cmps) = 1, 1, 0) as cmps,
               iif(max(a.maxp) > 0 and min(a.cmp2) = 1, 1, 0) as cmp2,
               iif(max(a.maxp) > 0 and min(a.cmp3) = 1, 1, 0) as cmp3,
               iif(max(a.maxp) > 0 and min(a.cmp4) = 1, 1, 0) as cmp4,
               iif(max(a.maxp) > 0 and min(a.cmpi) = 1, 1, 0) as cmpi
          from tblshedule q
          -- the ledger summed per QN first, so a QN counts once
          left join (
            select pline, seq, sum(pqty) as pqty, max(pqty) as maxp, sum(tqty) as tqty, sum(ttqty) as ttqty,
                   sum(t1b) as t1b, sum(taql) as taql, sum(tsqty) as tsqty, sum(tpqty) as tpqty, sum(tfqty) as tfqty,
                   sum(teqty) as teqty, sum(tiqty) as tiqty,
                   max(maxvalue(coalesce(idt1, date '1899-12-30'), coalesce(idt2, date '1899-12-30'), coalesce(idt3, date '1899-12-30'), coalesce(idt4, date '1899-12-30'), coalesce(idt5, date '1899-12-30'), coalesce(idt6, date '1899-12-30'), coalesce(idt7, date '1899-12-30'), coalesce(idt8, date '1899-12-30'), coalesce(idt9, date '1899-12-30'), coalesce(idt10, date '1899-12-30'), coalesce(idt11, date '1899-12-30'), coalesce(idt12, date '1899-12-30'), coalesce(idt13, date '1899-12-30'), coalesce(idt14, date '1899-12-30'), coalesce(idt15, date '1899-12-30'))) as lastinv,
                   max(maxvalue(coalesce(ted1, date '1899-12-30'), coalesce(ted2, date '1899-12-30'), coalesce(ted3, date '1899-12-30'), coalesce(ted4, date '1899-12-30'), coalesce(ted5, date '1899-12-30'), coalesce(ted6, date '1899-12-30'), coalesce(ted7, date '1899-12-30'), coalesce(ted8, date '1899-12-30'), coalesce(ted9, date '1899-12-30'), coalesce(ted10, date '1899-12-30'), coalesce(ted11, date '1899-12-30'), coalesce(ted12, date '1899-12-30'), coalesce(ted13, date '1899-12-30'), coalesce(ted14, date '1899-12-30'), coalesce(ted15, date '1899-12-30'))) as lastex,
                   min(iif(pqty > 0, coalesce(cmp, 0), 1)) as cmp,
                     min(iif(pqty > 0, coalesce(cmp1, 0), 1)) as cmp1,
                     min(iif(pqty > 0, coalesce(cmps, 0), 1)) as cmps,
                     min(iif(pqty > 0, coalesce(cmp2, 0), 1)) as cmp2,
                     min(iif(pqty > 0, coalesce(cmp3, 0), 1)) as cmp3,
                     min(iif(pqty > 0, coalesce(cmp4, 0), 1)) as cmp4,
                     min(iif(pqty > 0, coalesce(cmpi, 0), 1)) as cmpi
              from tbl_lwo
              group by pline, seq
          ) a on a.pline = q.pline and a.seq = q.seq
          where (:pl = '' or q.tplant = :pl or (:multi = 1 and f_substr(q.tplant, :pl) >= 0))
            and q.j_no starting with :cust
          group by q.tplant, q.j_no, q.j2_job, q.rwo, q.acol
      ) r
      where (r.lastinv > '1899-12-30' and r.lastinv between :x3 and :x4)
         or (coalesce(r.lastinv, date '1899-12-30') <= '1899-12-30' and r.lastt3 between :x3 and :x4);
end^

-- T2 output of factory x2 (empty: every factory) dated x3..x4, per project,
-- WO, product code, style, colour and line. A round counts on its QN-wide
-- date. x1, the run stamp, is not needed: the rows are returned.
create or alter procedure sp_getdate4danvira (x1 timestamp, x2 varchar(10), x3 date, x4 date)
returns (j_no varchar(22), cust varchar(4), j2_job varchar(10), flag6 varchar(5), cstyle varchar(35),
         acol varchar(4), line varchar(10), qty integer)
as
declare variable fty varchar(10);
begin
  if (f_dateset(x3) = 0 or f_dateset(x4) = 0) then exit;
  fty = trim(coalesce(x2, ''));
  for select q.j_no, f_left(q.j_no, 4), q.j2_job, q.flag6, q.cstyle, q.acol, q.pline, sum(r.qty)
        from (select pline, seq, n, max(dt) as dt, sum(coalesce(qty, 0)) as qty
                from v_lwo_rounds where point = 'T2' group by pline, seq, n) r
        join tblshedule q on q.pline = r.pline and q.seq = r.seq
        where r.dt between :x3 and :x4 and (:fty = '' or f_inplant(q.tplant, :fty) = 1)
        group by q.j_no, q.j2_job, q.flag6, q.cstyle, q.acol, q.pline
        having sum(r.qty) <> 0
        order by q.j_no, q.j2_job, q.acol, q.pline
        into :j_no, :cust, :j2_job, :flag6, :cstyle, :acol, :line, :qty do
    suspend;
end^

-- Outstanding T3 and aT3 of run x1 per customer code of the open QNs of
-- factory x2 whose project starts with x3: a QN's outstanding quantity is
-- what is not yet carton packed (never below 0); T3 counts the QNs due by
-- the last day of month x5 of year x4 by their T3 date, aT3 by their
-- advanced T3 date; amounts in standard hours.
create or alter procedure sp_t3at3_outstanding (x1 timestamp, x2 varchar(10), x3 varchar(22), x4 integer, x5 integer)
as
declare variable fty varchar(10);
declare variable cust varchar(22);
declare variable last_day date;
begin
  delete from tbl_t3at3_qtyamount_1 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (x1 is null or coalesce(x4, 0) < 1 or coalesce(x5, 0) < 1 or x5 > 12) then exit;
  fty = trim(coalesce(x2, ''));
  cust = trim(coalesce(x3, ''));
  last_day = dateadd(-1 day to dateadd(1 month to cast(x4 || '-' || x5 || '-1' as date)));
  insert into tbl_t3at3_qtyamount_1 (tm, cust, t3qty, t3amt, at3qty, at3amt)
    select :x1, o.cust,
           sum(iif(o.t3due = 1, o.os, 0)), sum(iif(o.t3due = 1, o.os * o.tmu, 0)),
           sum(iif(o.at3due = 1, o.os, 0)), sum(iif(o.at3due = 1, o.os * o.tmu, 0))
      from (
        select f_left(q.j_no, 4) as cust, coalesce(q.tmu, 0) as tmu,
               maxvalue(0, coalesce(q.scqty, 0) - coalesce((select sum(a.tfqty) from tbl_lwo a
                                                             where a.pline = q.pline and a.seq = q.seq), 0)) as os,
               iif(q.tzlcrq > '1899-12-30' and q.tzlcrq <= :last_day, 1, 0) as t3due,
               iif(q.at3 > '1899-12-30' and q.at3 <= :last_day, 1, 0) as at3due
          from tblshedule q
          where coalesce(q.yzh, 0) = 0 and (:fty = '' or f_inplant(q.tplant, :fty) = 1)
            and q.j_no starting with :cust
      ) o
      group by o.cust
      having sum(iif(o.t3due = 1, o.os, 0)) > 0 or sum(iif(o.at3due = 1, o.os, 0)) > 0;
end^

-- Run x1 of the sample quantities taken out of QN size lines and not yet on a
-- delivery notice: per size line the sewing samples of the entries without a
-- notice, dated by the latest of them; lines without such samples left out.
create or alter procedure sp_lwo_sample (x1 timestamp)
as
begin
  delete from tbl_lwo_sample_withoutkesto where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (x1 is null) then exit;
  insert into tbl_lwo_sample_withoutkesto (tm, pline, seq, j_no, j2_job, rwo, acol, psiz, sp, sp_dt, cstyle)
    select :x1, w.pline, w.seq, w.j_no, w.j2_job, w.rwo, w.acol, w.psiz, w.sp,
           iif(w.sp_dt > '1899-12-30', w.sp_dt, null),
           (select q.cstyle from tblshedule q where q.pline = w.pline and q.seq = w.seq)
      from (
        select s.pline, s.seq, s.j_no, s.j2_job, s.rwo, s.acol, s.did, s.psiz,
               iif(coalesce(s.s_kesto1, '') = '', coalesce(s.s_sp1, 0), 0)
             + iif(coalesce(s.s_kesto2, '') = '', coalesce(s.s_sp2, 0), 0)
             + iif(coalesce(s.s_kesto3, '') = '', coalesce(s.s_sp3, 0), 0)
             + iif(coalesce(s.s_kesto4, '') = '', coalesce(s.s_sp4, 0), 0)
             + iif(coalesce(s.s_kesto5, '') = '', coalesce(s.s_sp5, 0), 0) as sp,
               maxvalue(iif(coalesce(s.s_kesto1, '') = '' and coalesce(s.s_sp1, 0) <> 0, coalesce(s.s_dt1, date '1899-12-30'), date '1899-12-30'), iif(coalesce(s.s_kesto2, '') = '' and coalesce(s.s_sp2, 0) <> 0, coalesce(s.s_dt2, date '1899-12-30'), date '1899-12-30'), iif(coalesce(s.s_kesto3, '') = '' and coalesce(s.s_sp3, 0) <> 0, coalesce(s.s_dt3, date '1899-12-30'), date '1899-12-30'), iif(coalesce(s.s_kesto4, '') = '' and coalesce(s.s_sp4, 0) <> 0, coalesce(s.s_dt4, date '1899-12-30'), date '1899-12-30'), iif(coalesce(s.s_kesto5, '') = '' and coalesce(s.s_sp5, 0) <> 0, coalesce(s.s_dt5, date '1899-12-30'), date '1899-12-30')) as sp_dt
          from tbl_lwo_sample s
      ) w
      where w.sp <> 0;
end^

SET TERM ; ^
