-- Manifest detail by RWO colour under a run stamp: one row per packing line
-- of a manifest with the stage quantities of its colour's slot QNs.

create table tbl_kesto_voyage_tmp (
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
);

set term ^ ;

-- The rows of manifest (x2, x3) under stamp x1. A colour's stage figures are,
-- over its size lines and slots, the smaller of the slot QN's ledger quantity
-- and the slot's share; sewn and T2 go by the QN's plant (SC, GG, any other
-- SL). They and the notice's sample, defect and lost of the colour stand on
-- the colour's first packing line only, so a colour split by customer PO is
-- counted once. x4 = 1 lowers qty and bal by what earlier notices of the
-- plant shipped of the colour.
create or alter procedure sp_kesto_voyagetmp_fill (x1 timestamp, x2 integer, x3 integer, x4 smallint)
as
declare variable plant varchar(10);
declare variable kesto varchar(20);
declare variable hexfty date;
declare variable voyn varchar(20);
declare variable shpm varchar(20);
declare variable exfty date;
declare variable extm time;
declare variable dseq integer;
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable cstyle varchar(35);
declare variable custpo varchar(40);
declare variable qty integer;
declare variable sqty integer;
declare variable t4qty integer;
declare variable shpqty integer;
declare variable bal integer;
declare variable fqcdt date;
declare variable pt2dt date;
declare variable bdc varchar(20);
declare variable firstline smallint;
declare variable pk integer;
declare variable t1 integer;
declare variable ssl integer;
declare variable sgg integer;
declare variable ssc integer;
declare variable t2sl integer;
declare variable t2gg integer;
declare variable t2sc integer;
declare variable t3 integer;
declare variable aq integer;
declare variable shp integer;
declare variable sp integer;
declare variable wo integer;
declare variable ls integer;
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
declare variable rk varchar(20);
declare variable rb varchar(20);
declare variable req integer;
begin
  select kesto, tplant, exfty from tbl_kesto_m where seq = :x2 into :kesto, :plant, :hexfty;
  if (kesto is null or not exists (select 1 from tbl_kesto_voyage_m where seq = :x2 and seq1 = :x3)) then
    exit;
  select voyn, shpm, exfty, extm from tbl_kesto_voyage_m where seq = :x2 and seq1 = :x3
    into :voyn, :shpm, :exfty, :extm;
  for select p.dseq, p.j_no, p.j2_job, p.rwo, p.acol, p.cstyle, p.custpo, coalesce(p.qty, 0), coalesce(p.sqty, 0),
             coalesce(p.t4qty, 0), coalesce(p.shpqty, 0), coalesce(p.bal, 0), p.fqcdt, p.pt2dt,
             iif(exists (select 1 from tbl_kesto_pack q where q.seq = p.seq and q.seq1 = p.seq1 and q.dseq < p.dseq
                         and q.j_no = p.j_no and q.j2_job = p.j2_job and q.rwo = p.rwo and q.acol = p.acol), 0, 1)
        from tbl_kesto_pack p where p.seq = :x2 and p.seq1 = :x3
        into :dseq, :jno, :job, :rwo, :acol, :cstyle, :custpo, :qty, :sqty, :t4qty, :shpqty, :bal, :fqcdt, :pt2dt,
             :firstline
  do
  begin
    pk = 0; t1 = 0; ssl = 0; sgg = 0; ssc = 0; t2sl = 0; t2gg = 0; t2sc = 0; t3 = 0; aq = 0; shp = 0;
    sp = 0; wo = 0; ls = 0; bdc = null;
    select first 1 bcn from tbl_kesto_voyage_rwo where seq = :x2 and seq1 = :x3 and j_no = :jno and j2_job = :job
      and rwo = :rwo and acol = :acol into :bdc;
    if (firstline = 1) then
    begin
      for select j_no, j2_job, ordline, rwo, acol, did, k, pline, qn, share from sp_kesto_slotrows(:x2, :x3)
          into :sj, :sjob, :ordl, :srwo, :sacol, :did, :k, :pl, :qn, :share
      do
      begin
        if (sj = jno and sjob = job and srwo = rwo and sacol = acol) then
        begin
          qseq = null;
          select first 1 seq, tplant from tblshedule where pline = :pl and cwono1 = :qn into :qseq, :qplant;
          if (qseq is not null) then
          begin
            ltq = 0; lt1 = 0; lts = 0; lt2 = 0; lt3 = 0; laq = 0;
            select coalesce(tqty, 0), coalesce(ttqty, 0), coalesce(tsqty, 0), coalesce(tpqty, 0), coalesce(tfqty, 0),
                   coalesce(aq_qty, 0)
              from tbl_lwo where pline = :pl and seq = :qseq and did = :did
              into :ltq, :lt1, :lts, :lt2, :lt3, :laq;
            pk = pk + minvalue(ltq, share);
            t1 = t1 + minvalue(lt1, share);
            t3 = t3 + minvalue(lt3, share);
            aq = aq + minvalue(laq, share);
            if (upper(coalesce(qplant, '')) = 'SC') then
            begin
              ssc = ssc + minvalue(lts, share);
              t2sc = t2sc + minvalue(lt2, share);
            end
            else if (upper(coalesce(qplant, '')) = 'GG') then
            begin
              sgg = sgg + minvalue(lts, share);
              t2gg = t2gg + minvalue(lt2, share);
            end
            else
            begin
              ssl = ssl + minvalue(lts, share);
              t2sl = t2sl + minvalue(lt2, share);
            end
            if (coalesce(x4, 0) = 1) then
              for select kesto, bcn, eq from sp_kesto_lworounds(:pl, :qseq, :did) into :rk, :rb, :req do
                if (rk <> kesto and exists (select 1 from tbl_kesto_m e where e.kesto = :rk and e.tplant = :plant
                                            and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :x2)))) then
                  shp = shp + req;
          end
        end
      end
      select coalesce(sum(spqty), 0), coalesce(sum(writeoff), 0), coalesce(sum(lstqty), 0) from tbl_kesto_writeoff
        where seq = :x2 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
        into :sp, :wo, :ls;
    end
    if (coalesce(x4, 0) = 1) then
    begin
      qty = maxvalue(0, qty - shp);
      bal = maxvalue(0, bal - shp);
    end
    insert into tbl_kesto_voyage_tmp (tm, seq, seq1, dseq, tplant, kesto, voyn, j_no, j2_job, cstyle, rwo, acol, shpm,
      qty, sqty, pqty, t1qty, sqtysl, sqtygg, sqtysc, tsqty, t2qtysl, t2qtygg, t2qtysc, tt2qty, t3qty, aqqty, t4qty,
      custpo, bdc, shpqty, spqty, lstqty, writeoff, bal, diff, exfty, extm, fqcdt, pt2dt)
    values (:x1, :x2, :x3, :dseq, :plant, :kesto, :voyn, :jno, :job, :cstyle, :rwo, :acol, :shpm,
      :qty, :sqty, :pk, :t1, :ssl, :sgg, :ssc, :ssl + :sgg + :ssc, :t2sl, :t2gg, :t2sc, :t2sl + :t2gg + :t2sc, :t3, :aq,
      :t4qty, :custpo, :bdc, :shpqty, :sp, :ls, :wo, :bal, :t4qty - :sqty, :exfty, :extm, :fqcdt, :pt2dt);
  end
end^

-- One manifest (the report hub's manifest report).
create or alter procedure sp_kesto_updvoyagetmp_sing (x1 timestamp, x2 integer, x3 integer)
as
begin
  delete from tbl_kesto_voyage_tmp where tm = :x1;
  delete from tbl_kesto_voyage_tmp where tm < dateadd(-7 day to current_timestamp);
  execute procedure sp_kesto_voyagetmp_fill(:x1, :x2, :x3, 0);
end^

-- Every manifest of the notices of a plant ("GX": GG and RX; empty: all),
-- year and week (x5 = 1: earlier shipments deducted).
create or alter procedure sp_kesto_voyagetmp_week (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 smallint)
as
declare variable s integer;
declare variable s1 integer;
begin
  delete from tbl_kesto_voyage_tmp where tm = :x1;
  delete from tbl_kesto_voyage_tmp where tm < dateadd(-7 day to current_timestamp);
  for select v.seq, v.seq1 from tbl_kesto_voyage_m v join tbl_kesto_m m on m.seq = v.seq
      where m.wk = :x4 and extract(year from m.exfty) = :x3
        and (coalesce(:x2, '') = '' or m.tplant = :x2 or (:x2 = 'GX' and m.tplant in ('GG', 'RX')))
      order by v.seq, v.seq1
      into :s, :s1
  do
    execute procedure sp_kesto_voyagetmp_fill(:x1, :s, :s1, :x5);
end^

create or alter procedure sp_kesto_updvoyagetmp (x1 timestamp, x2 varchar(10), x3 integer, x4 integer)
as
begin
  execute procedure sp_kesto_voyagetmp_week(:x1, :x2, :x3, :x4, 0);
end^

create or alter procedure sp_kesto_updvoyagetmp_minusshp (x1 timestamp, x2 varchar(10), x3 integer, x4 integer)
as
begin
  execute procedure sp_kesto_voyagetmp_week(:x1, :x2, :x3, :x4, 1);
end^

set term ; ^
