-- Inspection bookings of a notice, one table per customer layout. The
-- procedures make one row per order line of the notice as the table's key
-- says, refresh the order columns and keep what the plant typed; a row whose
-- line left the notice is removed only when nothing was typed on it.

create table tbl_kesto_ibwarn (
  seq integer not null, dseq integer not null, j_no varchar(20), season varchar(30), custpo varchar(30),
  cstyle varchar(35), acol varchar(10), qty integer, sqty integer, acdt date, shpm varchar(20), shpto varchar(20),
  bardt date, fardt date, cstdt date, cendt date, rptdt date, sstdt date, sendt date, rpt1dt date, wstdt date,
  wendt date, rpt2dt date, pstdt date, pendt date, rpt3dt date, inno varchar(10), indt date, in1dt date,
  inrst varchar(30), in1no varchar(10), findt date, in1rst varchar(30), topdt date,
  constraint pk_tbl_kesto_ibwarn primary key (seq, dseq)
);

create table tbl_kesto_ibcmyr (
  seq integer not null, dseq integer not null, j_no varchar(20), inloc varchar(50), indt date, dept varchar(50),
  custpo varchar(30), cstyle varchar(30), qty integer, pdesc varchar(50), fwddt date, neword varchar(10),
  fext varchar(10), qcfl varchar(10), memo1 varchar(250), kesto varchar(20), wk integer,
  gm smallint default 0, app smallint default 0, ft smallint default 0, iin smallint default 0,
  ffi smallint default 0, rfi smallint default 0,
  constraint pk_tbl_kesto_ibcmyr primary key (seq, dseq)
);

create table tbl_kesto_iblard (
  seq integer not null, dseq integer not null, j_no varchar(20), dno integer, season varchar(30),
  clinet varchar(30), cstyle varchar(35), custpo varchar(30), qty integer, indt date, findt date, rfindt date,
  clsdt date, kesto varchar(20), wk integer, j2_job varchar(40), shpm varchar(20),
  constraint pk_tbl_kesto_iblard primary key (seq, dseq)
);

create table tbl_kesto_ibetam (
  seq integer not null, j_no varchar(20) not null, j2_job varchar(10) not null, acol varchar(10) not null,
  season varchar(30), custpc varchar(30), custbdc varchar(30), grp varchar(30), cname varchar(50), sqty integer,
  lstqc timestamp, exfty timestamp, remark varchar(200), kesto varchar(20), wk integer,
  constraint pk_tbl_kesto_ibetam primary key (seq, j_no, j2_job, acol)
);

create table tbl_kesto_ibtama (
  seq integer not null, j_no varchar(20) not null, custpo varchar(50) not null, acol varchar(10) not null,
  cstyle varchar(35), range varchar(200), cname varchar(50), ccol varchar(30), pqty integer, wqty integer,
  sqty integer, spqty integer, oqty integer, bqty integer, dt01 date, dt02 date, exfty timestamp, lstqc timestamp,
  pline varchar(100), remark varchar(200), to1 varchar(100), cc1 varchar(100), cc2 varchar(100),
  frm1 varchar(100), kesto varchar(20), wk integer,
  constraint pk_tbl_kesto_ibtama primary key (seq, j_no, custpo, acol)
);

set term ^ ;

-- The ship mode of an RWO line as the bookings read it: "AIR" when a
-- manifest of the notice carrying the colour goes by air (its mode holds
-- "AIR", "CC" or "PP"), "BOAT" when one goes by boat, else empty.
create or alter procedure sp_kesto_ibshpm (x1 integer, x2 varchar(20), x3 varchar(10), x4 varchar(10), x5 varchar(4))
returns (shpm varchar(20))
as
declare variable m varchar(20);
begin
  shpm = null;
  for select upper(coalesce(v.shpm, '')) from tbl_kesto_voyage_rwo r
        join tbl_kesto_voyage_m v on v.seq = r.seq and v.seq1 = r.seq1
        where r.seq = :x1 and r.j_no = :x2 and r.j2_job = :x3 and r.rwo = :x4 and r.acol = :x5
        order by r.seq1
        into :m
  do
  begin
    if (m containing 'AIR' or m containing 'CC' or m containing 'PP') then
      shpm = 'AIR';
    else if (m containing 'BOAT' and shpm is null) then
      shpm = 'BOAT';
  end
  suspend;
end^

create or alter procedure sp_kesto_ibwarn (x1 integer)
as
begin
  delete from tbl_kesto_ibwarn w where w.seq = :x1
    and not exists (select 1 from tbl_kesto_rwo r where r.seq = w.seq and r.dseq = w.dseq)
    and w.season is null and w.shpto is null and w.acdt is null and w.bardt is null and w.fardt is null
    and w.cstdt is null and w.cendt is null and w.rptdt is null and w.sstdt is null and w.sendt is null
    and w.rpt1dt is null and w.wstdt is null and w.wendt is null and w.rpt2dt is null and w.pstdt is null
    and w.pendt is null and w.rpt3dt is null and w.inno is null and w.indt is null and w.in1dt is null
    and w.inrst is null and w.in1no is null and w.findt is null and w.in1rst is null and w.topdt is null;
  merge into tbl_kesto_ibwarn w
    using (select r.seq, r.dseq, r.j_no, r.custpo, r.cstyle, r.acol, r.qty, r.sqty,
                  (select shpm from sp_kesto_ibshpm(r.seq, r.j_no, r.j2_job, r.rwo, r.acol)) shpm
             from tbl_kesto_rwo r where r.seq = :x1) s
    on w.seq = s.seq and w.dseq = s.dseq
    when matched then
      update set w.j_no = s.j_no, w.cstyle = s.cstyle, w.acol = s.acol, w.qty = s.qty, w.sqty = s.sqty,
                 w.shpm = s.shpm, w.custpo = coalesce(w.custpo, s.custpo)
    when not matched then
      insert (seq, dseq, j_no, custpo, cstyle, acol, qty, sqty, shpm)
      values (s.seq, s.dseq, s.j_no, s.custpo, s.cstyle, s.acol, s.qty, s.sqty, s.shpm);
end^

create or alter procedure sp_kesto_ibcmyr (x1 integer)
as
begin
  delete from tbl_kesto_ibcmyr w where w.seq = :x1
    and not exists (select 1 from tbl_kesto_rwo r where r.seq = w.seq and r.dseq = w.dseq)
    and w.inloc is null and w.indt is null and w.dept is null and w.pdesc is null and w.fwddt is null
    and w.neword is null and w.fext is null and w.qcfl is null and w.memo1 is null
    and coalesce(w.gm, 0) = 0 and coalesce(w.app, 0) = 0 and coalesce(w.ft, 0) = 0
    and coalesce(w.iin, 0) = 0 and coalesce(w.ffi, 0) = 0 and coalesce(w.rfi, 0) = 0;
  merge into tbl_kesto_ibcmyr w
    using (select r.seq, r.dseq, r.j_no, r.custpo, r.cstyle, r.qty, m.kesto, m.wk
             from tbl_kesto_rwo r join tbl_kesto_m m on m.seq = r.seq where r.seq = :x1) s
    on w.seq = s.seq and w.dseq = s.dseq
    when matched then
      update set w.j_no = s.j_no, w.custpo = s.custpo, w.cstyle = s.cstyle, w.qty = s.qty, w.kesto = s.kesto,
                 w.wk = s.wk
    when not matched then
      insert (seq, dseq, j_no, custpo, cstyle, qty, kesto, wk, gm, app, ft, iin, ffi, rfi)
      values (s.seq, s.dseq, s.j_no, s.custpo, s.cstyle, s.qty, s.kesto, s.wk, 0, 0, 0, 0, 0, 0);
end^

-- dno numbers the notice's lines 1..n in dseq order.
create or alter procedure sp_kesto_iblard (x1 integer)
as
begin
  delete from tbl_kesto_iblard w where w.seq = :x1
    and not exists (select 1 from tbl_kesto_rwo r where r.seq = w.seq and r.dseq = w.dseq)
    and w.season is null and w.clinet is null and w.indt is null and w.findt is null and w.rfindt is null
    and w.clsdt is null;
  merge into tbl_kesto_iblard w
    using (select r.seq, r.dseq, r.j_no, r.j2_job, r.cstyle, r.custpo, r.qty, m.kesto, m.wk,
                  (select count(*) from tbl_kesto_rwo x where x.seq = r.seq and x.dseq <= r.dseq) dno,
                  (select shpm from sp_kesto_ibshpm(r.seq, r.j_no, r.j2_job, r.rwo, r.acol)) shpm
             from tbl_kesto_rwo r join tbl_kesto_m m on m.seq = r.seq where r.seq = :x1) s
    on w.seq = s.seq and w.dseq = s.dseq
    when matched then
      update set w.j_no = s.j_no, w.j2_job = s.j2_job, w.cstyle = s.cstyle, w.custpo = s.custpo, w.qty = s.qty,
                 w.kesto = s.kesto, w.wk = s.wk, w.dno = s.dno, w.shpm = s.shpm
    when not matched then
      insert (seq, dseq, j_no, j2_job, cstyle, custpo, qty, kesto, wk, dno, shpm)
      values (s.seq, s.dseq, s.j_no, s.j2_job, s.cstyle, s.custpo, s.qty, s.kesto, s.wk, s.dno, s.shpm);
end^

-- One row per project, WO and colour; a new row starts with the notice's
-- ex-factory date and time.
create or alter procedure sp_kesto_ibetam (x1 integer)
as
begin
  delete from tbl_kesto_ibetam w where w.seq = :x1
    and not exists (select 1 from tbl_kesto_rwo r where r.seq = w.seq and r.j_no = w.j_no and r.j2_job = w.j2_job
                    and r.acol = w.acol)
    and w.season is null and w.custpc is null and w.custbdc is null and w.grp is null and w.lstqc is null
    and w.remark is null;
  merge into tbl_kesto_ibetam w
    using (select r.seq, r.j_no, r.j2_job, r.acol, max(r.cname) cname, sum(coalesce(r.sqty, 0)) sqty,
                  max(m.kesto) kesto, max(m.wk) wk, max(cast(m.exfty as timestamp)) exfty
             from tbl_kesto_rwo r join tbl_kesto_m m on m.seq = r.seq where r.seq = :x1
             group by r.seq, r.j_no, r.j2_job, r.acol) s
    on w.seq = s.seq and w.j_no = s.j_no and w.j2_job = s.j2_job and w.acol = s.acol
    when matched then
      update set w.cname = s.cname, w.sqty = s.sqty, w.kesto = s.kesto, w.wk = s.wk
    when not matched then
      insert (seq, j_no, j2_job, acol, cname, sqty, kesto, wk, exfty)
      values (s.seq, s.j_no, s.j2_job, s.acol, s.cname, s.sqty, s.kesto, s.wk, s.exfty);
end^

-- One row per project, customer PO and colour: pqty the RWO quantity, wqty
-- the WO colour's order quantity, sqty the notice quantity, spqty what the
-- notice has shipped, oqty its shortfall (notice less shipped, not below 0)
-- and bqty what stays to come (RWO quantity less notice quantity, not below 0).
create or alter procedure sp_kesto_ibtama (x1 integer)
as
begin
  delete from tbl_kesto_ibtama w where w.seq = :x1
    and not exists (select 1 from tbl_kesto_rwo r where r.seq = w.seq and r.j_no = w.j_no
                    and coalesce(r.custpo, '') = w.custpo and r.acol = w.acol)
    and w.range is null and w.ccol is null and w.dt01 is null and w.dt02 is null and w.lstqc is null
    and w.pline is null and w.remark is null;
  merge into tbl_kesto_ibtama w
    using (select r.seq, r.j_no, coalesce(r.custpo, '') custpo, r.acol, max(r.cstyle) cstyle, max(r.cname) cname,
                  sum(coalesce(r.qty, 0)) pqty,
                  coalesce((select sum(coalesce(o.qty, 0)) from tbl_sop o where o.j_no = r.j_no and o.acol = r.acol
                            and o.j2_job in (select x.j2_job from tbl_kesto_rwo x where x.seq = r.seq
                                             and x.j_no = r.j_no and coalesce(x.custpo, '') = coalesce(r.custpo, '')
                                             and x.acol = r.acol)), 0) wqty,
                  sum(coalesce(r.sqty, 0)) sqty,
                  coalesce((select sum(coalesce(d.shpd, 0)) from tbl_kesto_d d join tbl_kesto_rwo y
                              on y.seq = d.seq and y.j_no = d.j_no and y.j2_job = d.j2_job and y.rwo = d.rwo
                             and y.acol = d.acol
                            where y.seq = r.seq and y.j_no = r.j_no and coalesce(y.custpo, '') = coalesce(r.custpo, '')
                              and y.acol = r.acol), 0) spqty,
                  max(m.kesto) kesto, max(m.wk) wk, max(cast(m.exfty as timestamp)) exfty
             from tbl_kesto_rwo r join tbl_kesto_m m on m.seq = r.seq where r.seq = :x1
             group by r.seq, r.j_no, coalesce(r.custpo, ''), r.acol) s
    on w.seq = s.seq and w.j_no = s.j_no and w.custpo = s.custpo and w.acol = s.acol
    when matched then
      update set w.cstyle = s.cstyle, w.cname = s.cname, w.pqty = s.pqty, w.wqty = s.wqty, w.sqty = s.sqty,
                 w.spqty = s.spqty, w.oqty = maxvalue(s.sqty - s.spqty, 0), w.bqty = maxvalue(s.pqty - s.sqty, 0),
                 w.kesto = s.kesto, w.wk = s.wk
    when not matched then
      insert (seq, j_no, custpo, acol, cstyle, cname, pqty, wqty, sqty, spqty, oqty, bqty, kesto, wk, exfty)
      values (s.seq, s.j_no, s.custpo, s.acol, s.cstyle, s.cname, s.pqty, s.wqty, s.sqty, s.spqty,
              maxvalue(s.sqty - s.spqty, 0), maxvalue(s.pqty - s.sqty, 0), s.kesto, s.wk, s.exfty);
end^

set term ; ^
