-- Shipping advices: a header per plant and advice number, one line per
-- shipped packing line of the manifests put on it.

create table tbl_kesto_shpadvice1 (
  tplant         varchar(10) not null,
  shpno          varchar(20) not null,
  seq            integer,
  dt             date,
  yr             integer,
  wk             integer,
  exfty          date,
  notepad        varchar(1000),
  signed         varchar(20),
  trdt           date,
  trcat          varchar(20),
  declaration_no varchar(50),
  car_text       varchar(50),
  constraint pk_tbl_kesto_shpadvice1 primary key (tplant, shpno),
  constraint uq_tbl_kesto_shpadvice1_seq unique (tplant, yr, wk, seq)
);

create table tbl_kesto_shpadvice2 (
  tplant     varchar(10) not null,
  shpno      varchar(20) not null,
  sseq       integer not null,
  seq        integer,
  seq1       integer,
  dseq       integer,
  kesto      varchar(20),
  voyn       varchar(20),
  sopno      varchar(20),
  cust       varchar(10),
  j_no       varchar(20),
  j2_job     varchar(10),
  cstyle     varchar(35),
  cstyle_1   varchar(35),
  cat        varchar(10),
  acol       varchar(10),
  flag6      varchar(10),
  hsname     varchar(100),
  sqty       integer,
  sqty_wt    double precision,
  t4qty      integer,
  bg_qty     integer,
  bg_wt      double precision,
  bg_gw      double precision,
  bg_c       double precision,
  exfty      date,
  ondt       date,
  curn40     varchar(10),
  uprc55     double precision,
  uprc       double precision,
  exrate     double precision,
  curt40     double precision,
  tprc       double precision,
  box        double precision,
  shpm       varchar(20),
  cbm        double precision,
  c1         double precision,
  c2         double precision,
  c3         double precision,
  inv        varchar(20),
  wght       double precision,
  contractno varchar(30),
  con_seq    varchar(5),
  unitpx     double precision,
  ttlpx      double precision,
  wunit      varchar(10),
  bg_pcert   double precision,
  bg_upx     double precision,
  bg_ttlpx   double precision,
  bg_ys      varchar(500),
  bg_qty1    double precision,
  bg_wt1     double precision,
  bg_gw1     double precision,
  constraint pk_tbl_kesto_shpadvice2 primary key (tplant, shpno, sseq)
);
create index ix_tbl_kesto_shpadvice2_src on tbl_kesto_shpadvice2 (seq, seq1, dseq);

-- Goods exit passes: "EX" and seven digits; ex_shpno lists the advices.
create table tbl_kesto_exit (
  ex_no        varchar(20) not null,
  ex_dt        date,
  ex_shpno     varchar(200),
  ex_truck     varchar(20),
  ex_box       varchar(5),
  ex_box1      varchar(5),
  ex_count     varchar(20),
  ex_sign      varchar(20),
  ex_secu      varchar(20),
  ex_mz        varchar(20),
  ex_nw        varchar(20),
  ex_sign_d    varchar(20),
  ex_sign_d_dt date,
  constraint pk_tbl_kesto_exit primary key (ex_no)
);
create index ix_tbl_kesto_exit_shpno on tbl_kesto_exit (ex_shpno);

set term ^ ;

-- The server figures of the advice lines one manifest gives: one row per
-- packing line with a shipped quantity, in packing-line order. The net weight
-- per piece is that of the line's RWO colour on the manifest (Σ nnw × size
-- quantity ÷ Σ size quantity); the notice quantity and the shipped quantity
-- each carry their share of it.
create or alter procedure sp_kesto_shpadvice_src (x3 integer, x4 integer)
returns (dseq integer, kesto varchar(20), voyn varchar(20), sopno varchar(20), cust varchar(10),
         j_no varchar(20), j2_job varchar(10), cstyle varchar(35), cat varchar(10), acol varchar(10),
         flag6 varchar(10), hsname varchar(100), sqty integer, sqty_wt double precision, t4qty integer,
         bg_wt double precision, exfty date, ondt date, curn40 varchar(10), uprc55 double precision,
         uprc double precision, curt40 double precision, box double precision, shpm varchar(20),
         cbm double precision, wght double precision, c1 double precision, c2 double precision,
         c3 double precision)
as
declare rwo varchar(10);
declare ordline integer;
declare artno varchar(20);
declare nw double precision;
declare sq integer;
begin
  for
    select p.dseq, m.kesto, p.voyn, m.cust, p.j_no, p.j2_job, p.rwo, p.cstyle, p.acol, coalesce(p.sqty, 0),
           p.t4qty, m.exfty, p.ondt, p.box, p.shpm, p.cbm, p.wght
      from tbl_kesto_pack p join tbl_kesto_m m on m.seq = p.seq
      where p.seq = :x3 and p.seq1 = :x4 and p.t4qty > 0
      order by p.dseq
      into :dseq, :kesto, :voyn, :cust, :j_no, :j2_job, :rwo, :cstyle, :acol, :sqty,
           :t4qty, :exfty, :ondt, :box, :shpm, :cbm, :wght
  do
  begin
    ordline = null;
    nw = 0;
    sq = 0;
    select min(d.ordline), coalesce(sum(coalesce(d.nnw, 0) * coalesce(d.sqty, 0)), 0), coalesce(sum(coalesce(d.sqty, 0)), 0)
      from tbl_kesto_voyage_d d
      where d.seq = :x3 and d.seq1 = :x4 and d.j_no = :j_no and d.j2_job = :j2_job and d.rwo = :rwo and d.acol = :acol
      into :ordline, :nw, :sq;
    if (sq > 0) then
      nw = nw / sq;
    else
      nw = 0;
    sqty_wt = nw * sqty;
    bg_wt = nw * t4qty;
    sopno = null; curn40 = null; uprc55 = null; uprc = null; curt40 = null; artno = null;
    select first 1 sopno, curn40, uprc55, uprc, curt40, artno from tbl_erppric
      where j_no = :j_no and (ordline = :ordline or :ordline is null)
      order by ordline
      into :sopno, :curn40, :uprc55, :uprc, :curt40, :artno;
    flag6 = null; cat = null; hsname = null;
    select first 1 flag6, cat from tbl_erpstylecat where artno = :artno into :flag6, :cat;
    select first 1 hsname from tbl_erphscode where artno = :artno into :hsname;
    -- The measurements of the line's first carton line (as typed on it).
    c1 = null; c2 = null; c3 = null;
    select first 1 c1, c2, c3 from tbl_kesto_pack_dtl
      where seq = :x3 and seq1 = :x4 and dseq = :dseq
      order by seq0
      into :c1, :c2, :c3;
    suspend;
  end
end^

-- Adds the shipped packing lines of manifest (x3, x4) to advice (x1, x2),
-- numbered after its last item; a manifest already on the advice adds nothing.
create or alter procedure sp_kesto_genshpadvice (x1 varchar(10), x2 varchar(20), x3 integer, x4 integer)
as
declare n integer;
declare dseq integer; declare kesto varchar(20); declare voyn varchar(20); declare sopno varchar(20);
declare cust varchar(10); declare j_no varchar(20); declare j2_job varchar(10); declare cstyle varchar(35);
declare cat varchar(10); declare acol varchar(10); declare flag6 varchar(10); declare hsname varchar(100);
declare sqty integer; declare sqty_wt double precision; declare t4qty integer; declare bg_wt double precision;
declare exfty date; declare ondt date; declare curn40 varchar(10); declare uprc55 double precision;
declare uprc double precision; declare curt40 double precision; declare box double precision;
declare shpm varchar(20); declare cbm double precision; declare wght double precision;
declare c1 double precision; declare c2 double precision; declare c3 double precision;
begin
  if (exists (select 1 from tbl_kesto_shpadvice2 where tplant = :x1 and shpno = :x2 and seq = :x3 and seq1 = :x4)) then
    exit;
  select coalesce(max(sseq), 0) from tbl_kesto_shpadvice2 where tplant = :x1 and shpno = :x2 into :n;
  for select * from sp_kesto_shpadvice_src(:x3, :x4)
    into :dseq, :kesto, :voyn, :sopno, :cust, :j_no, :j2_job, :cstyle, :cat, :acol, :flag6, :hsname, :sqty,
         :sqty_wt, :t4qty, :bg_wt, :exfty, :ondt, :curn40, :uprc55, :uprc, :curt40, :box, :shpm, :cbm, :wght, :c1, :c2, :c3
  do
  begin
    n = n + 1;
    insert into tbl_kesto_shpadvice2 (tplant, shpno, sseq, seq, seq1, dseq, kesto, voyn, sopno, cust, j_no, j2_job,
        cstyle, cstyle_1, cat, acol, flag6, hsname, sqty, sqty_wt, t4qty, bg_qty, bg_wt, bg_gw, bg_c, exfty, ondt,
        curn40, uprc55, uprc, exrate, curt40, tprc, box, shpm, cbm, c1, c2, c3, wght, wunit)
      values (:x1, :x2, :n, :x3, :x4, :dseq, :kesto, :voyn, :sopno, :cust, :j_no, :j2_job,
        :cstyle, :cstyle, :cat, :acol, :flag6, :hsname, :sqty, :sqty_wt, :t4qty, :t4qty, :bg_wt, :wght, :box, :exfty,
        :ondt, :curn40, :uprc55, :uprc, 0, :curt40, coalesce(:uprc55, 0) * coalesce(:curt40, 0) * coalesce(:t4qty, 0),
        :box, :shpm, :cbm, :c1, :c2, :c3, :wght, 'PC');
  end
end^

-- Refreshes the server columns of an advice's lines from their packing
-- lines; what the user typed (shipped and customs figures, prices, rates,
-- cartons, invoice, contract) is kept.
create or alter procedure sp_kesto_updshpadvice (x1 varchar(10), x2 varchar(20))
as
declare seq integer; declare seq1 integer;
declare dseq integer; declare kesto varchar(20); declare voyn varchar(20); declare sopno varchar(20);
declare cust varchar(10); declare j_no varchar(20); declare j2_job varchar(10); declare cstyle varchar(35);
declare cat varchar(10); declare acol varchar(10); declare flag6 varchar(10); declare hsname varchar(100);
declare sqty integer; declare sqty_wt double precision; declare t4qty integer; declare bg_wt double precision;
declare exfty date; declare ondt date; declare curn40 varchar(10); declare uprc55 double precision;
declare uprc double precision; declare curt40 double precision; declare box double precision;
declare shpm varchar(20); declare cbm double precision; declare wght double precision;
declare c1 double precision; declare c2 double precision; declare c3 double precision;
begin
  for select distinct seq, seq1 from tbl_kesto_shpadvice2 where tplant = :x1 and shpno = :x2 and seq is not null
    into :seq, :seq1
  do
    for select * from sp_kesto_shpadvice_src(:seq, :seq1)
      into :dseq, :kesto, :voyn, :sopno, :cust, :j_no, :j2_job, :cstyle, :cat, :acol, :flag6, :hsname, :sqty,
           :sqty_wt, :t4qty, :bg_wt, :exfty, :ondt, :curn40, :uprc55, :uprc, :curt40, :box, :shpm, :cbm, :wght, :c1, :c2, :c3
    do
      update tbl_kesto_shpadvice2 set kesto = :kesto, voyn = :voyn, sopno = :sopno, cust = :cust, j_no = :j_no,
          j2_job = :j2_job, cstyle = :cstyle, cstyle_1 = :cstyle, cat = :cat, acol = :acol, flag6 = :flag6,
          hsname = :hsname, sqty = :sqty, sqty_wt = :sqty_wt, exfty = :exfty, ondt = :ondt, uprc = :uprc,
          curt40 = :curt40, shpm = :shpm, cbm = :cbm, c1 = :c1, c2 = :c2, c3 = :c3, wght = :wght, wunit = coalesce(wunit, 'PC')
        where tplant = :x1 and shpno = :x2 and seq = :seq and seq1 = :seq1 and dseq = :dseq;
end^

-- Numbers an advice's lines 1 upward without gaps, in their item order.
create or alter procedure sp_kesto_updshpadvice2_sseq (x1 varchar(10), x2 varchar(20))
as
declare s integer;
declare n integer = 0;
begin
  for select sseq from tbl_kesto_shpadvice2 where tplant = :x1 and shpno = :x2 and sseq > 0 order by sseq into :s
  do
  begin
    n = n + 1;
    update tbl_kesto_shpadvice2 set sseq = -:n where tplant = :x1 and shpno = :x2 and sseq = :s;
  end
  update tbl_kesto_shpadvice2 set sseq = -sseq where tplant = :x1 and shpno = :x2 and sseq < 0;
end^

-- The customs figures of an advice's lines: the declared quantities and
-- weights, the unit price at the customer's FOB percent (100 when none) and
-- the total by the contract unit.
create or alter procedure sp_kesto_updshpadvice_ttlpx_new (x1 varchar(10), x2 varchar(20))
as
begin
  update tbl_kesto_shpadvice2 set bg_qty1 = bg_qty, bg_wt1 = bg_wt, bg_gw1 = bg_gw,
      bg_upx = coalesce(unitpx, 0) * coalesce(nullif(bg_pcert, 0), 100) / 100
    where tplant = :x1 and shpno = :x2;
  update tbl_kesto_shpadvice2 set bg_ttlpx = bg_upx * coalesce(iif(wunit = 'KG', bg_wt, bg_qty), 0)
    where tplant = :x1 and shpno = :x2;
end^

set term ; ^
