-- Manifest detail by RWO colour under a run stamp: one row per packing line
-- of a manifest with the stage quantities of its colour's slot QNs. The rows
-- are the filling connection's own work data (its readers run on the same
-- connection), so they are kept per connection and never written to the
-- database file.

create global temporary table tbl_kesto_voyage_tmp (
  tm       timestamp not null,
  seq      integer not null,
  seq1     integer not null,
  dseq     integer not null,
  tplant   varchar(10),
  kesto    varchar(20),
  voyn     varchar(20),
  j_no     varchar(20),
  j2_job   varchar(10),
  cstyle   varchar(35),
  rwo      varchar(10),
  acol     varchar(4),
  shpm     varchar(20),
  qty      integer,
  sqty     integer,
  pqty     integer,
  t1qty    integer,
  sqtysl   integer,
  sqtygg   integer,
  sqtysc   integer,
  tsqty    integer,
  t2qtysl  integer,
  t2qtygg  integer,
  t2qtysc  integer,
  tt2qty   integer,
  t3qty    integer,
  aqqty    integer,
  t4qty    integer,
  custpo   varchar(40),
  bdc      varchar(20),
  shpqty   integer,
  spqty    integer,
  lstqty   integer,
  writeoff integer,
  bal      integer,
  diff     integer,
  exfty    date,
  extm     time,
  fqcdt    date,
  pt2dt    date,
  constraint pk_tbl_kesto_voyage_tmp primary key (tm, seq, seq1, dseq)
) on commit preserve rows;

set term ^ ;

-- The manifests of a run: one manifest (x1, x2) or, x1 null, every manifest
-- of the notices of plant x3 ("GX": GG and RX; empty: all), year x4 and week
-- x5; notices without a number are left out.
create or alter procedure sp_kesto_voyagetmp_list (x1 integer, x2 integer, x3 varchar(10), x4 integer, x5 integer)
returns (seq integer, seq1 integer, tplant varchar(10), kesto varchar(20), voyn varchar(20), shpm varchar(20),
         exfty date, extm time)
as
begin
  if (x1 is not null) then
    for select v.seq, v.seq1, m.tplant, m.kesto, v.voyn, v.shpm, v.exfty, v.extm
        from tbl_kesto_voyage_m v join tbl_kesto_m m on m.seq = v.seq
        where v.seq = :x1 and v.seq1 = :x2 and m.kesto is not null
        into :seq, :seq1, :tplant, :kesto, :voyn, :shpm, :exfty, :extm
    do
      suspend;
  else
    for select v.seq, v.seq1, m.tplant, m.kesto, v.voyn, v.shpm, v.exfty, v.extm
        from tbl_kesto_voyage_m v join tbl_kesto_m m on m.seq = v.seq
        where m.wk = :x5 and extract(year from m.exfty) = :x4 and m.kesto is not null
          and (coalesce(:x3, '') = '' or m.tplant = :x3 or (:x3 = 'GX' and m.tplant in ('GG', 'RX')))
        order by v.seq, v.seq1
        into :seq, :seq1, :tplant, :kesto, :voyn, :shpm, :exfty, :extm
    do
      suspend;
end^

-- The slots of manifest (x2, x3) added to its rows under stamp x1. A colour's
-- stage figures are, over its size lines and slots, the smaller of the slot
-- QN's ledger quantity and the slot's share; sewn and T2 go by the QN's plant
-- (SC, GG, any other SL). They stand on the colour's first packing line
-- only, so a colour split by customer PO is counted once. x4 = 1 lowers qty
-- and bal by what earlier notices of the plant shipped of the colour.
create or alter procedure sp_kesto_voyagetmp_slots (x1 timestamp, x2 integer, x3 integer, x4 smallint)
as
declare variable plant varchar(10);
declare variable kesto varchar(20);
declare variable hexfty date;
declare variable d integer;
declare variable ordl integer;
declare variable did integer;
declare variable k integer;
declare variable pl varchar(10);
declare variable qn varchar(25);
declare variable share integer;
declare variable sj varchar(20);
declare variable sjob varchar(10);
declare variable srwo varchar(10);
declare variable sacol varchar(4);
declare variable qseq integer;
declare variable qplant varchar(10);
declare variable ltq integer;
declare variable lt1 integer;
declare variable lts integer;
declare variable lt2 integer;
declare variable lt3 integer;
declare variable laq integer;
declare variable sl smallint;
declare variable gg smallint;
declare variable sc smallint;
declare variable shp integer;
declare variable rk varchar(20);
declare variable rb varchar(20);
declare variable req integer;
begin
  select kesto, tplant, exfty from tbl_kesto_m where seq = :x2 into :kesto, :plant, :hexfty;
  for select j_no, j2_job, ordline, rwo, acol, did, k, pline, qn, share from sp_kesto_slotrows(:x2, :x3)
      into :sj, :sjob, :ordl, :srwo, :sacol, :did, :k, :pl, :qn, :share
  do
  begin
    d = null;
    select min(dseq) from tbl_kesto_pack where seq = :x2 and seq1 = :x3 and j_no = :sj and j2_job = :sjob
      and rwo = :srwo and acol = :sacol into :d;
    qseq = null;
    if (d is not null) then
      select first 1 seq, tplant from tblshedule where pline = :pl and cwono1 = :qn into :qseq, :qplant;
    if (qseq is not null) then
    begin
      ltq = 0; lt1 = 0; lts = 0; lt2 = 0; lt3 = 0; laq = 0;
      select coalesce(tqty, 0), coalesce(ttqty, 0), coalesce(tsqty, 0), coalesce(tpqty, 0), coalesce(tfqty, 0),
             coalesce(aq_qty, 0)
        from tbl_lwo where pline = :pl and seq = :qseq and did = :did
        into :ltq, :lt1, :lts, :lt2, :lt3, :laq;
      sc = iif(upper(coalesce(qplant, '')) = 'SC', 1, 0);
      gg = iif(upper(coalesce(qplant, '')) = 'GG', 1, 0);
      sl = 1 - sc - gg;
      shp = 0;
      if (coalesce(x4, 0) = 1) then
        for select kesto, bcn, eq from sp_kesto_lworounds(:pl, :qseq, :did) into :rk, :rb, :req do
          if (rk <> kesto and exists (select 1 from tbl_kesto_m e where e.kesto = :rk and e.tplant = :plant
                                      and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :x2)))) then
            shp = shp + req;
      update tbl_kesto_voyage_tmp set
          pqty = pqty + minvalue(:ltq, :share), t1qty = t1qty + minvalue(:lt1, :share),
          sqtysl = sqtysl + :sl * minvalue(:lts, :share), sqtygg = sqtygg + :gg * minvalue(:lts, :share),
          sqtysc = sqtysc + :sc * minvalue(:lts, :share), tsqty = tsqty + minvalue(:lts, :share),
          t2qtysl = t2qtysl + :sl * minvalue(:lt2, :share), t2qtygg = t2qtygg + :gg * minvalue(:lt2, :share),
          t2qtysc = t2qtysc + :sc * minvalue(:lt2, :share), tt2qty = tt2qty + minvalue(:lt2, :share),
          t3qty = t3qty + minvalue(:lt3, :share), aqqty = aqqty + minvalue(:laq, :share),
          qty = maxvalue(0, qty - :shp), bal = maxvalue(0, bal - :shp)
        where tm = :x1 and seq = :x2 and seq1 = :x3 and dseq = :d;
    end
  end
end^

-- The rows of a run under stamp x1 (the stamp's earlier rows and week-old
-- runs go first): one per packing line of the manifests sp_kesto_voyagetmp_list
-- gives for (x2 .. x6), written in one statement; then, manifest by
-- manifest, the notice's short shipment of each colour on the colour's first
-- packing line and the slots (x7 = 1: earlier shipments deducted).
create or alter procedure sp_kesto_voyagetmp_run (x1 timestamp, x2 integer, x3 integer, x4 varchar(10), x5 integer,
                                                  x6 integer, x7 smallint)
as
declare variable s integer;
declare variable s1 integer;
declare variable d integer;
declare variable j varchar(20);
declare variable jj varchar(10);
declare variable r varchar(10);
declare variable a varchar(4);
declare variable sp integer;
declare variable wo integer;
declare variable ls integer;
begin
  delete from tbl_kesto_voyage_tmp where tm = :x1;
  delete from tbl_kesto_voyage_tmp where tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_voyage_tmp (tm, seq, seq1, dseq, tplant, kesto, voyn, j_no, j2_job, cstyle, rwo, acol, shpm,
    qty, sqty, pqty, t1qty, sqtysl, sqtygg, sqtysc, tsqty, t2qtysl, t2qtygg, t2qtysc, tt2qty, t3qty, aqqty, t4qty,
    custpo, bdc, shpqty, spqty, lstqty, writeoff, bal, diff, exfty, extm, fqcdt, pt2dt)
  select :x1, p.seq, p.seq1, p.dseq, v.tplant, v.kesto, v.voyn, p.j_no, p.j2_job, p.cstyle, p.rwo, p.acol, v.shpm,
         coalesce(p.qty, 0), coalesce(p.sqty, 0), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, coalesce(p.t4qty, 0),
         p.custpo,
         (select first 1 r.bcn from tbl_kesto_voyage_rwo r where r.seq = p.seq and r.seq1 = p.seq1 and r.j_no = p.j_no
            and r.j2_job = p.j2_job and r.rwo = p.rwo and r.acol = p.acol),
         coalesce(p.shpqty, 0), 0, 0, 0, coalesce(p.bal, 0), coalesce(p.t4qty, 0) - coalesce(p.sqty, 0), v.exfty, v.extm,
         p.fqcdt, p.pt2dt
    from sp_kesto_voyagetmp_list(:x2, :x3, :x4, :x5, :x6) v
    join tbl_kesto_pack p on p.seq = v.seq and p.seq1 = v.seq1;
  for select v.seq, v.seq1 from sp_kesto_voyagetmp_list(:x2, :x3, :x4, :x5, :x6) v into :s, :s1 do
  begin
    -- Driven by the notice's write-off rows: a notice without any costs one look-up.
    for select w.j_no, w.j2_job, w.rwo, w.acol, coalesce(sum(w.spqty), 0), coalesce(sum(w.writeoff), 0),
               coalesce(sum(w.lstqty), 0)
        from tbl_kesto_writeoff w where w.seq = :s
        group by w.j_no, w.j2_job, w.rwo, w.acol
        into :j, :jj, :r, :a, :sp, :wo, :ls
    do
    begin
      d = null;
      select min(dseq) from tbl_kesto_pack where seq = :s and seq1 = :s1 and j_no = :j and j2_job = :jj and rwo = :r
        and acol = :a into :d;
      if (d is not null) then
        update tbl_kesto_voyage_tmp set spqty = :sp, writeoff = :wo, lstqty = :ls
          where tm = :x1 and seq = :s and seq1 = :s1 and dseq = :d;
    end
    -- Slots stand on the manifests' heading rows.
    if (exists (select 1 from tbl_kesto_voyage_h h where h.seq = :s and h.seq1 = :s1)) then
      execute procedure sp_kesto_voyagetmp_slots(:x1, :s, :s1, :x7);
  end
end^

-- One manifest (the report hub's manifest report).
create or alter procedure sp_kesto_updvoyagetmp_sing (x1 timestamp, x2 integer, x3 integer)
as
begin
  execute procedure sp_kesto_voyagetmp_run(:x1, :x2, :x3, null, null, null, 0);
end^

create or alter procedure sp_kesto_updvoyagetmp (x1 timestamp, x2 varchar(10), x3 integer, x4 integer)
as
begin
  execute procedure sp_kesto_voyagetmp_run(:x1, null, null, :x2, :x3, :x4, 0);
end^

create or alter procedure sp_kesto_updvoyagetmp_minusshp (x1 timestamp, x2 varchar(10), x3 integer, x4 integer)
as
begin
  execute procedure sp_kesto_voyagetmp_run(:x1, null, null, :x2, :x3, :x4, 1);
end^

set term ; ^
