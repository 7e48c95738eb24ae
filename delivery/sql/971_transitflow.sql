-- Transit-flow details of one manifest under a run stamp: per size line the
-- PO and manifest quantities, the stage quantities of the colour's slot QNs,
-- what earlier and other notices hold of the size, this notice's write-off
-- and the colour's packing figures; and the slot QNs behind the manifest.

create table tbl_kesto_newtransitflow (
  tm        timestamp not null,
  seq       integer not null,
  seq1      integer not null,
  j_no      varchar(20),
  j2_job    varchar(10),
  cwo       varchar(10),
  rwo       varchar(10),
  cls       varchar(10),
  custpo    varchar(40),
  cstyle    varchar(35),
  acol      varchar(4),
  cname     varchar(40),
  dest      varchar(50),
  ordline   integer,
  did       integer,
  psiz      varchar(10),
  qty       integer,
  sqty      integer,
  sqty_diff integer,
  pk_p      integer,
  t1_p      integer,
  t2_p      integer,
  t3_p      integer,
  aq_p      integer,
  t4_p      integer,
  pk_p_d1   integer,
  t1_p_d1   integer,
  t2_p_d1   integer,
  t3_p_d1   integer,
  aq_p_d1   integer,
  t4_p_d1   integer,
  shpqty    integer,
  ssqty     integer,
  toshpqty  integer,
  kesto_s   varchar(1),
  phold     integer,
  ntoshp    integer,
  t4d2      integer,
  cs_defect integer,
  cs_lst    integer,
  chold     integer,
  cswing    integer,
  bqty      integer,
  box       double precision,
  wght      double precision,
  v_wght    double precision,
  cbm       double precision
);
create index ix_tbl_kesto_newtransitflow on tbl_kesto_newtransitflow (tm, j_no, j2_job, rwo, acol, did);

create table tbl_kesto_newtransitflow_qn (
  tm       timestamp not null,
  seq1     integer,
  j2_job   varchar(10),
  acol     varchar(4),
  tqn      varchar(25),
  pline    varchar(10),
  cstyle   varchar(35)
);
create index ix_tbl_kesto_newtransitflow_qn on tbl_kesto_newtransitflow_qn (tm);

set term ^ ;

-- x1 notice, x2 manifest, x3 run stamp. The colour's QNs are the slot QNs of
-- the manifest's heading rows; each stage quantity (c) is the sum of their
-- ledger rows of the size (picked tqty, T1, T2, T3, AQL passed aq_qty,
-- ex-factory teqty) and *_d1 = c - b. Rounds naming this notice and manifest
-- make t4d2; rounds naming an earlier notice of the plant (any status) make
-- shpqty. Earlier acted notices give the defect and lost (ssqty) and held
-- (phold) of the size, the plant's other open notices the size's notice
-- quantity (ntoshp). Nulls count 0.
create or alter procedure SP_KESTO_TRANSITFLOWDETAILS (x1 integer, x2 integer, x3 timestamp)
as
declare variable kesto varchar(20);
declare variable plant varchar(10);
declare variable hexfty date;
declare variable voyn varchar(20);
declare variable mdest varchar(50);
declare variable sj varchar(20);
declare variable sjob varchar(10);
declare variable ordl integer;
declare variable srwo varchar(10);
declare variable sacol varchar(4);
declare variable did integer;
declare variable k integer;
declare variable pl varchar(10);
declare variable qn varchar(25);
declare variable share integer;
declare variable qseq integer;
declare variable qcwo varchar(10);
declare variable qcls varchar(10);
declare variable qstyle varchar(35);
declare variable vpk integer;
declare variable vt1 integer;
declare variable vt2 integer;
declare variable vt3 integer;
declare variable vaq integer;
declare variable vt4 integer;
declare variable rk varchar(20);
declare variable rb varchar(20);
declare variable req integer;
declare variable shp integer;
declare variable mine integer;
begin
  delete from tbl_kesto_newtransitflow where tm = :x3 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_kesto_newtransitflow_qn where tm = :x3 or tm < dateadd(-7 day to current_timestamp);
  kesto = null;
  select kesto, tplant, coalesce(exfty, date '1899-12-30') from tbl_kesto_m where seq = :x1
    into :kesto, :plant, :hexfty;
  if (kesto is null) then
    exit;
  voyn = null;
  select coalesce(nullif(trim(voyn), ''), cast(seq1 as varchar(20))), dest from tbl_kesto_voyage_m
    where seq = :x1 and seq1 = :x2 into :voyn, :mdest;
  if (voyn is null) then
    exit;

  insert into tbl_kesto_newtransitflow (tm, seq, seq1, j_no, j2_job, rwo, acol, ordline, did, psiz, cstyle, custpo,
      cname, qty, sqty, sqty_diff, pk_p, t1_p, t2_p, t3_p, aq_p, t4_p, shpqty, ssqty, phold, ntoshp, t4d2, cs_defect,
      cs_lst, chold, cswing, box, wght, cbm, v_wght)
  select :x3, d.seq, d.seq1, d.j_no, d.j2_job, d.rwo, d.acol, d.ordline, d.did, d.psiz,
         coalesce(d.cstyle, (select first 1 r.cstyle from tbl_kesto_voyage_rwo r where r.seq = d.seq and r.seq1 = d.seq1
                               and r.j_no = d.j_no and r.j2_job = d.j2_job and r.rwo = d.rwo and r.acol = d.acol
                             order by r.dseq)),
         (select first 1 r.custpo from tbl_kesto_voyage_rwo r where r.seq = d.seq and r.seq1 = d.seq1 and r.j_no = d.j_no
            and r.j2_job = d.j2_job and r.rwo = d.rwo and r.acol = d.acol order by r.dseq),
         (select first 1 r.cname from tbl_kesto_voyage_rwo r where r.seq = d.seq and r.seq1 = d.seq1 and r.j_no = d.j_no
            and r.j2_job = d.j2_job and r.rwo = d.rwo and r.acol = d.acol order by r.dseq),
         coalesce(d.qty, 0), coalesce(d.sqty, 0), coalesce(d.qty, 0) - coalesce(d.sqty, 0), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
         0, 0, 0, 0, 0, 0, 0, 0, 0
    from tbl_kesto_voyage_d d where d.seq = :x1 and d.seq1 = :x2;

  -- The colour's packing lines (the same figures on each of its sizes).
  merge into tbl_kesto_newtransitflow t
  using (select j_no, j2_job, rwo, acol, sum(coalesce(box, 0)) as box, sum(coalesce(wght, 0)) as wght,
                sum(coalesce(cbm, 0)) as cbm
           from tbl_kesto_pack where seq = :x1 and seq1 = :x2 group by j_no, j2_job, rwo, acol) p
  on t.tm = :x3 and t.j_no = p.j_no and t.j2_job = p.j2_job and t.rwo = p.rwo and t.acol = p.acol
  when matched then update set box = p.box, wght = p.wght, cbm = p.cbm, v_wght = p.cbm * 167;
  update tbl_kesto_newtransitflow t set
      dest = coalesce((select first 1 p.dest from tbl_kesto_pack p where p.seq = t.seq and p.seq1 = t.seq1
                         and p.j_no = t.j_no and p.j2_job = t.j2_job and p.rwo = t.rwo and p.acol = t.acol
                         and coalesce(p.dest, '') <> '' order by p.dseq), :mdest)
    where t.tm = :x3;

  -- This notice's write-off row of the size.
  merge into tbl_kesto_newtransitflow t
  using (select j_no, j2_job, rwo, acol, did, sum(coalesce(writeoff, 0)) as d, sum(coalesce(lstqty, 0)) as l,
                sum(coalesce(hqty, 0)) as h, sum(coalesce(swing, 0)) as s
           from tbl_kesto_writeoff where seq = :x1 group by j_no, j2_job, rwo, acol, did) w
  on t.tm = :x3 and t.j_no = w.j_no and t.j2_job = w.j2_job and t.rwo = w.rwo and t.acol = w.acol and t.did = w.did
  when matched then update set cs_defect = w.d, cs_lst = w.l, chold = w.h, cswing = w.s;

  -- Earlier acted notices of the plant: defect and lost, and held.
  merge into tbl_kesto_newtransitflow t
  using (select w.j_no, w.j2_job, w.rwo, w.acol, w.did, sum(coalesce(w.writeoff, 0) + coalesce(w.lstqty, 0)) as ss,
                sum(coalesce(w.hqty, 0)) as h
           from tbl_kesto_writeoff w join tbl_kesto_m m on m.seq = w.seq
           where m.tplant = :plant and m.seq <> :x1 and m.status = '6'
             and (coalesce(m.exfty, date '1899-12-30') < :hexfty
                  or (coalesce(m.exfty, date '1899-12-30') = :hexfty and m.seq < :x1))
             and exists (select 1 from tbl_kesto_voyage_d v where v.seq = :x1 and v.seq1 = :x2 and v.j_no = w.j_no
                         and v.j2_job = w.j2_job and v.rwo = w.rwo and v.acol = w.acol and v.did = w.did)
           group by w.j_no, w.j2_job, w.rwo, w.acol, w.did) w
  on t.tm = :x3 and t.j_no = w.j_no and t.j2_job = w.j2_job and t.rwo = w.rwo and t.acol = w.acol and t.did = w.did
  when matched then update set ssqty = w.ss, phold = w.h;

  -- The size on the plant's other open notices.
  merge into tbl_kesto_newtransitflow t
  using (select o.j_no, o.j2_job, o.rwo, o.acol, o.did, sum(coalesce(o.sqty, 0)) as q
           from tbl_kesto_d o join tbl_kesto_m m on m.seq = o.seq
           where m.tplant = :plant and m.seq <> :x1 and coalesce(m.status, '0') < '6'
             and exists (select 1 from tbl_kesto_voyage_d v where v.seq = :x1 and v.seq1 = :x2 and v.j_no = o.j_no
                         and v.j2_job = o.j2_job and v.rwo = o.rwo and v.acol = o.acol and v.did = o.did)
           group by o.j_no, o.j2_job, o.rwo, o.acol, o.did) o
  on t.tm = :x3 and t.j_no = o.j_no and t.j2_job = o.j2_job and t.rwo = o.rwo and t.acol = o.acol and t.did = o.did
  when matched then update set ntoshp = o.q;

  -- The slot QNs: stage quantities, rounds, and the colour's WOc and IE class
  -- from its first slot QN.
  for select j_no, j2_job, ordline, rwo, acol, did, k, pline, qn, share from sp_kesto_slotrows(:x1, :x2)
      into :sj, :sjob, :ordl, :srwo, :sacol, :did, :k, :pl, :qn, :share
  do
  begin
    qseq = null;
    qcwo = null;
    qcls = null;
    qstyle = null;
    select first 1 seq, cwo, iecls, cstyle from tblshedule where pline = :pl and cwono1 = :qn
      into :qseq, :qcwo, :qcls, :qstyle;
    if (not exists (select 1 from tbl_kesto_newtransitflow_qn where tm = :x3 and seq1 = :x2 and j2_job = :sjob
                    and acol = :sacol and tqn = :qn and pline is not distinct from :pl)) then
      insert into tbl_kesto_newtransitflow_qn (tm, seq1, j2_job, acol, tqn, pline, cstyle)
        values (:x3, :x2, :sjob, :sacol, :qn, :pl,
                coalesce((select first 1 t.cstyle from tbl_kesto_newtransitflow t where t.tm = :x3 and t.j_no = :sj
                            and t.j2_job = :sjob and t.rwo = :srwo and t.acol = :sacol and t.cstyle is not null), :qstyle));
    if (qseq is not null) then
    begin
      vpk = 0; vt1 = 0; vt2 = 0; vt3 = 0; vaq = 0; vt4 = 0;
      select coalesce(tqty, 0), coalesce(ttqty, 0), coalesce(tpqty, 0), coalesce(tfqty, 0), coalesce(aq_qty, 0),
             coalesce(teqty, 0)
        from tbl_lwo where pline = :pl and seq = :qseq and did = :did
        into :vpk, :vt1, :vt2, :vt3, :vaq, :vt4;
      shp = 0;
      mine = 0;
      for select kesto, bcn, eq from sp_kesto_lworounds(:pl, :qseq, :did) into :rk, :rb, :req do
      begin
        if (rk = kesto) then
        begin
          if (rb = voyn) then
            mine = mine + req;
        end
        else if (exists (select 1 from tbl_kesto_m e where e.kesto = :rk and e.tplant = :plant and e.seq <> :x1
                         and (coalesce(e.exfty, date '1899-12-30') < :hexfty
                              or (coalesce(e.exfty, date '1899-12-30') = :hexfty and e.seq < :x1)))) then
          shp = shp + req;
      end
      update tbl_kesto_newtransitflow set
          pk_p = pk_p + :vpk, t1_p = t1_p + :vt1, t2_p = t2_p + :vt2, t3_p = t3_p + :vt3, aq_p = aq_p + :vaq,
          t4_p = t4_p + :vt4, shpqty = shpqty + :shp, t4d2 = t4d2 + :mine
        where tm = :x3 and j_no = :sj and j2_job = :sjob and ordline = :ordl and rwo = :srwo and acol = :sacol
          and did = :did;
      update tbl_kesto_newtransitflow set cwo = :qcwo, cls = :qcls
        where tm = :x3 and j_no = :sj and j2_job = :sjob and rwo = :srwo and acol = :sacol and cwo is null
          and cls is null;
    end
  end

  update tbl_kesto_newtransitflow set
      pk_p_d1 = pk_p - sqty, t1_p_d1 = t1_p - sqty, t2_p_d1 = t2_p - sqty, t3_p_d1 = t3_p - sqty,
      aq_p_d1 = aq_p - sqty, t4_p_d1 = t4_p - sqty,
      toshpqty = maxvalue(0, sqty - t4d2),
      bqty = maxvalue(0, qty - shpqty - ntoshp - sqty)
    where tm = :x3;
end^

set term ; ^
