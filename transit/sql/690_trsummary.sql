-- The transit flow summary of a WO, its RWOs or a project: stage quantities
-- summed from the transit ledger, dates from the QN, complete flags 0 or 1.

-- One row per QN (or per QN and size line) of a run stamp.
create table tbl_tmp_transit (
  tm         timestamp not null,
  tplant     varchar(10),
  j_no       varchar(22),
  j2_job     varchar(10),
  cstyle     varchar(35),
  rwo        varchar(10),
  acol       varchar(4),
  pline      varchar(10),
  seq        integer,
  fccs       varchar(8),
  did        integer,
  psiz       varchar(10),
  pqty       integer,
  plan_date  date,
  cfksrq     date,
  cfwcrq     date,
  xc3        integer,
  yszq       double precision,
  tip        integer,
  tqty       integer,
  ttqty      integer,
  t1b        integer,
  taql       integer,
  tsqty      integer,
  tpqty      integer,
  tfqty      integer,
  teqty      integer,
  tiqty      integer,
  yqlcrq     timestamp,
  diff1      integer,
  diff2      integer,
  diff3      integer,
  diff4      integer,
  diff5      integer,
  diff6      integer,
  cmp        smallint default 0 not null,
  cmp1       smallint default 0 not null,
  cmps       smallint default 0 not null,
  cmp2       smallint default 0 not null,
  cmp3       smallint default 0 not null,
  cmp4       smallint default 0 not null,
  cmpi       smallint default 0 not null
);
create index ix_tmp_transit_tm on tbl_tmp_transit (tm);

-- One row per WO of a project run (or per RWO colour of a customer's run);
-- fccs holds the QN count.
create table tbl_tmp_transit_1 (
  tm         timestamp not null,
  tplant     varchar(10),
  j_no       varchar(22),
  j2_job     varchar(10),
  cstyle     varchar(35),
  rwo        varchar(10),
  acol       varchar(4),
  pqty       integer,
  fccs       varchar(8),
  plan_date  date,
  cfwcrq     date,
  xc3        integer,
  tip        integer,
  tqty       integer,
  ttqty      integer,
  t1b        integer,
  taql       integer,
  tsqty      integer,
  tpqty      integer,
  tfqty      integer,
  teqty      integer,
  tiqty      integer,
  yqlcrq     timestamp,
  cmp        smallint default 0 not null,
  cmp1       smallint default 0 not null,
  cmps       smallint default 0 not null,
  cmp2       smallint default 0 not null,
  cmp3       smallint default 0 not null,
  cmp4       smallint default 0 not null,
  cmpi       smallint default 0 not null
);
create index ix_tmp_transit_1_tm on tbl_tmp_transit_1 (tm);

SET TERM ^ ;

-- The run of project x1 (all its WOs when x2 is empty) under stamp x3; x4 = 1
-- gives one row per QN and size line, else one per QN. A flag is 1 when every
-- size line with pqty > 0 is complete (0 when the QN has none). The project's
-- WOs go to tbl_tmp_transit_1 from the QN rows of the run.
create or alter procedure sp_tmptransit_run (x1 varchar(22), x2 varchar(10), x3 timestamp, x4 smallint)
as
declare variable prj varchar(22);
declare variable wo varchar(10);
begin
  delete from tbl_tmp_transit where tm = :x3 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_tmp_transit_1 where tm = :x3 or tm < dateadd(-7 day to current_timestamp);
  prj = trim(coalesce(x1, ''));
  wo = trim(coalesce(x2, ''));
  if (prj = '' and wo = '') then exit;

  if (x4 = 1) then
    insert into tbl_tmp_transit (tm, tplant, j_no, j2_job, cstyle, rwo, acol, pline, seq, fccs, did, psiz, pqty,
        plan_date, cfksrq, cfwcrq, xc3, yszq, tip, tqty, ttqty, t1b, taql, tsqty, tpqty, tfqty, teqty, tiqty, yqlcrq,
        cmp, cmp1, cmps, cmp2, cmp3, cmp4, cmpi)
      select :x3, q.tplant, q.j_no, q.j2_job, q.cstyle, q.rwo, q.acol, q.pline, q.seq, q.fccs, a.did, max(a.psiz),
             coalesce(sum(a.pqty), 0), q.plan_date, q.cfksrq, q.cfwcrq, q.xc3,
             (select min(c.yszq) from cust_exfty c where c.tplant = q.tplant and c.pgrp = f_left(q.j_no, 4)),
             coalesce(sum(a.tip), 0), coalesce(sum(a.tqty), 0), coalesce(sum(a.ttqty), 0), coalesce(sum(a.t1b), 0),
             coalesce(sum(a.taql), 0), coalesce(sum(a.tsqty), 0), coalesce(sum(a.tpqty), 0),
             coalesce(sum(a.tfqty), 0), coalesce(sum(a.teqty), 0), coalesce(sum(a.tiqty), 0), q.yqlcrq,
             iif(count(a.did) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp, 0), 1)) = 1, 1, 0),
             iif(count(a.did) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp1, 0), 1)) = 1, 1, 0),
             iif(count(a.did) > 0 and min(iif(a.pqty > 0, coalesce(a.cmps, 0), 1)) = 1, 1, 0),
             iif(count(a.did) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp2, 0), 1)) = 1, 1, 0),
             iif(count(a.did) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp3, 0), 1)) = 1, 1, 0),
             iif(count(a.did) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp4, 0), 1)) = 1, 1, 0),
             iif(count(a.did) > 0 and min(iif(a.pqty > 0, coalesce(a.cmpi, 0), 1)) = 1, 1, 0)
        from tblshedule q
        left join tbl_lwo a on a.pline = q.pline and a.seq = q.seq
        where (:prj = '' or q.j_no = :prj) and (:wo = '' or q.j2_job = :wo)
        group by q.tplant, q.j_no, q.j2_job, q.cstyle, q.rwo, q.acol, q.pline, q.seq, q.fccs, a.did,
                 q.plan_date, q.cfksrq, q.cfwcrq, q.xc3, q.yqlcrq;
  else
    insert into tbl_tmp_transit (tm, tplant, j_no, j2_job, cstyle, rwo, acol, pline, seq, fccs, did, psiz, pqty,
        plan_date, cfksrq, cfwcrq, xc3, yszq, tip, tqty, ttqty, t1b, taql, tsqty, tpqty, tfqty, teqty, tiqty, yqlcrq,
        cmp, cmp1, cmps, cmp2, cmp3, cmp4, cmpi)
      select :x3, q.tplant, q.j_no, q.j2_job, q.cstyle, q.rwo, q.acol, q.pline, q.seq, q.fccs, null, null,
             coalesce(sum(a.pqty), 0), q.plan_date, q.cfksrq, q.cfwcrq, q.xc3,
             (select min(c.yszq) from cust_exfty c where c.tplant = q.tplant and c.pgrp = f_left(q.j_no, 4)),
             coalesce(sum(a.tip), 0), coalesce(sum(a.tqty), 0), coalesce(sum(a.ttqty), 0), coalesce(sum(a.t1b), 0),
             coalesce(sum(a.taql), 0), coalesce(sum(a.tsqty), 0), coalesce(sum(a.tpqty), 0),
             coalesce(sum(a.tfqty), 0), coalesce(sum(a.teqty), 0), coalesce(sum(a.tiqty), 0), q.yqlcrq,
             iif(max(a.pqty) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp, 0), 1)) = 1, 1, 0),
             iif(max(a.pqty) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp1, 0), 1)) = 1, 1, 0),
             iif(max(a.pqty) > 0 and min(iif(a.pqty > 0, coalesce(a.cmps, 0), 1)) = 1, 1, 0),
             iif(max(a.pqty) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp2, 0), 1)) = 1, 1, 0),
             iif(max(a.pqty) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp3, 0), 1)) = 1, 1, 0),
             iif(max(a.pqty) > 0 and min(iif(a.pqty > 0, coalesce(a.cmp4, 0), 1)) = 1, 1, 0),
             iif(max(a.pqty) > 0 and min(iif(a.pqty > 0, coalesce(a.cmpi, 0), 1)) = 1, 1, 0)
        from tblshedule q
        left join tbl_lwo a on a.pline = q.pline and a.seq = q.seq
        where (:prj = '' or q.j_no = :prj) and (:wo = '' or q.j2_job = :wo)
        group by q.tplant, q.j_no, q.j2_job, q.cstyle, q.rwo, q.acol, q.pline, q.seq, q.fccs,
                 q.plan_date, q.cfksrq, q.cfwcrq, q.xc3, q.yqlcrq;

  update tbl_tmp_transit set diff1 = tqty - pqty, diff2 = ttqty - tqty, diff3 = tsqty - ttqty,
      diff4 = tpqty - tsqty, diff5 = tfqty - tpqty, diff6 = teqty - tfqty
    where tm = :x3;

  insert into tbl_tmp_transit_1 (tm, tplant, j_no, j2_job, cstyle, pqty, fccs, plan_date, cfwcrq, xc3, tip, tqty,
      ttqty, t1b, taql, tsqty, tpqty, tfqty, teqty, tiqty, yqlcrq, cmp, cmp1, cmps, cmp2, cmp3, cmp4, cmpi)
    select :x3, max(tplant), j_no, j2_job, max(cstyle), sum(pqty), count(distinct pline || '/' || seq),
           min(plan_date), max(cfwcrq), max(xc3), sum(tip), sum(tqty), sum(ttqty), sum(t1b), sum(taql), sum(tsqty),
           sum(tpqty), sum(tfqty), sum(teqty), sum(tiqty), max(yqlcrq), min(cmp), min(cmp1), min(cmps), min(cmp2),
           min(cmp3), min(cmp4), min(cmpi)
      from tbl_tmp_transit
      where tm = :x3
      group by j_no, j2_job;
end^

-- One row per QN of the WO (all the project's QNs when the WO is empty).
create or alter procedure sp_gen_tmptransit (x1 varchar(22), x2 varchar(10), x3 timestamp)
as
begin
  execute procedure sp_tmptransit_run(:x1, :x2, :x3, 0);
end^

-- One row per QN and size line.
create or alter procedure sp_gen_tmptransit_1 (x1 varchar(22), x2 varchar(10), x3 timestamp)
as
begin
  execute procedure sp_tmptransit_run(:x1, :x2, :x3, 1);
end^

SET TERM ; ^
