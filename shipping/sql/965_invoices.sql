-- Commercial invoices: a header per plant and invoice number with its
-- numbered item lines, made from the shipping-advice lines that carry the
-- invoice number; the customers' standing invoice details per plant; the
-- shipping-mark texts, ZEZO remarks and the manufacturing invoice's seller,
-- which are kept outside the program and only read.

create table tbl_kesto_inv (
  inv      varchar(20) not null,
  tplant   varchar(10) not null,
  invdt    date,
  cust     varchar(10),
  addr     varchar(250),
  memo1    varchar(250),
  payterm  varchar(60),
  incoterm varchar(60),
  country  varchar(50),
  shpm     varchar(20),
  vessel   varchar(50),
  departdt date,
  lport    varchar(50),
  dport    varchar(50),
  invmarks blob sub_type text,
  shpno    varchar(20),
  mp       double precision,
  constraint pk_tbl_kesto_inv primary key (tplant, inv)
);

-- Unit prices are kept as typed (no rounding to three places). src_seq,
-- src_seq1 and src_dseq name the advice line's packing line, so that a
-- repeated generation finds the line it made.
create table tbl_kesto_inv1 (
  inv      varchar(20) not null,
  tplant   varchar(10) not null,
  xh       integer not null,
  spmarks  varchar(500),
  j_no     varchar(20),
  j2_job   varchar(10),
  artno    varchar(20),
  cstyle   varchar(35),
  tstyle   varchar(35),
  custpo   varchar(40),
  bdc      varchar(35),
  cat      varchar(10),
  cert     varchar(20),
  qty      integer,
  upric    double precision,
  curr     varchar(10),
  amt      numeric(18, 2),
  styledes varchar(300),
  box      integer,
  shpno    varchar(20),
  kesto    varchar(20),
  voyn     varchar(20),
  qty1     integer,
  unit1    varchar(10),
  upric1   double precision,
  vol1     double precision,
  gwght    double precision,
  nwght    double precision,
  remarks  varchar(300),
  hscode   varchar(20),
  ass_qty  integer,
  ass_upx  double precision,
  src_seq  integer,
  src_seq1 integer,
  src_dseq integer,
  constraint pk_tbl_kesto_inv1 primary key (inv, tplant, xh)
);
create index ix_tbl_kesto_inv1_plant on tbl_kesto_inv1 (tplant, inv, cstyle);

create table tbl_inv_cust (
  seq      integer not null,
  cust     varchar(10),
  tplant   varchar(10),
  addr     varchar(250),
  memo1    varchar(250),
  payterm  varchar(60),
  incoterm varchar(60),
  country  varchar(50),
  spmarks  varchar(250),
  lport    varchar(50),
  dport    varchar(50),
  constraint pk_tbl_inv_cust primary key (seq)
);
create index ix_tbl_inv_cust_cust on tbl_inv_cust (cust, tplant);

create table tbl_inv_cust1 (
  tplant varchar(10),
  spl    varchar(20),
  spm1   varchar(1000)
);

create table tbl_inv_cust2 (
  rmks varchar(2000)
);

create table tbl_kesto_inv_quorin (
  title001 varchar(100),
  title002 varchar(250)
);

set term ^ ;

-- Makes or refreshes invoice x2 of plant x1 for customer x3 from the advice
-- lines of the plant that carry the number. A missing header takes the
-- customer's standing details, the advice, its first line's manifest (ship
-- mode, vessel, departure), today and 85 %. Lines follow the advice order;
-- a repeated run keeps what was typed on a line (texts, prices) and takes the
-- advice's quantities again, appends new advice lines and removes the lines
-- whose advice line no longer carries the number.
create or alter procedure sp_kesto_geninv (x1 varchar(10), x2 varchar(20), x3 varchar(10))
as
declare shpno varchar(20); declare sseq integer; declare seq integer; declare seq1 integer; declare dseq integer;
declare kesto varchar(20); declare voyn varchar(20); declare j_no varchar(20); declare j2_job varchar(10);
declare cstyle varchar(35); declare cat varchar(10); declare acol varchar(10); declare hsname varchar(100);
declare t4qty integer; declare uprc55 double precision; declare curn40 varchar(10); declare box double precision;
declare cbm double precision; declare bg_gw double precision; declare bg_wt double precision;
declare rwo varchar(10); declare custpo varchar(40); declare bcn varchar(20); declare artno varchar(20);
declare hscode varchar(30); declare spmarks varchar(250); declare n integer; declare xh integer;
declare shpm varchar(20); declare vess varchar(30); declare ondt date;
begin
  if (coalesce(x2, '') = '') then
    exit;
  if (not exists (select 1 from tbl_kesto_inv where tplant = :x1 and inv = :x2)) then
  begin
    select first 1 a.shpno, a.seq, a.seq1, a.shpm from tbl_kesto_shpadvice2 a
      where a.tplant = :x1 and a.inv = :x2 order by a.shpno, a.sseq
      into :shpno, :seq, :seq1, :shpm;
    select first 1 coalesce(shpm, :shpm), vess, ondt from tbl_kesto_voyage_m where seq = :seq and seq1 = :seq1
      into :shpm, :vess, :ondt;
    insert into tbl_kesto_inv (inv, tplant, invdt, cust, addr, memo1, payterm, incoterm, country, shpm, vessel,
        departdt, lport, dport, shpno, mp)
      select :x2, :x1, current_date, :x3, c.addr, c.memo1, c.payterm, c.incoterm, c.country, :shpm, :vess,
             :ondt, c.lport, c.dport, :shpno, 85
        from rdb$database left join tbl_inv_cust c on c.seq =
             (select min(k.seq) from tbl_inv_cust k where k.cust = :x3 and k.tplant = :x1);
  end
  spmarks = null;
  select first 1 spmarks from tbl_inv_cust where cust = :x3 and tplant = :x1 order by seq into :spmarks;
  delete from tbl_kesto_inv1 i where i.tplant = :x1 and i.inv = :x2
    and not exists (select 1 from tbl_kesto_shpadvice2 a where a.tplant = :x1 and a.inv = :x2
                      and a.seq = i.src_seq and a.seq1 = i.src_seq1 and a.dseq = i.src_dseq);
  select coalesce(max(xh), 0) from tbl_kesto_inv1 where tplant = :x1 and inv = :x2 into :n;
  for select shpno, sseq, seq, seq1, dseq, kesto, voyn, j_no, j2_job, cstyle, cat, acol, hsname, t4qty, uprc55,
             curn40, box, cbm, bg_gw, bg_wt
        from tbl_kesto_shpadvice2 where tplant = :x1 and inv = :x2 order by shpno, sseq
        into :shpno, :sseq, :seq, :seq1, :dseq, :kesto, :voyn, :j_no, :j2_job, :cstyle, :cat, :acol, :hsname,
             :t4qty, :uprc55, :curn40, :box, :cbm, :bg_gw, :bg_wt
  do
  begin
    xh = null;
    select first 1 xh from tbl_kesto_inv1 where tplant = :x1 and inv = :x2 and src_seq = :seq
      and src_seq1 = :seq1 and src_dseq = :dseq into :xh;
    if (xh is not null) then
      update tbl_kesto_inv1 set qty = :t4qty, box = :box, vol1 = :cbm, gwght = :bg_gw, nwght = :bg_wt,
          amt = coalesce(:t4qty, 0) * coalesce(upric, 0), shpno = :shpno, kesto = :kesto, voyn = :voyn
        where tplant = :x1 and inv = :x2 and xh = :xh;
    else
    begin
      rwo = null; custpo = null; bcn = null; artno = null; hscode = null;
      select first 1 rwo, custpo from tbl_kesto_pack where seq = :seq and seq1 = :seq1 and dseq = :dseq
        into :rwo, :custpo;
      select first 1 bcn from tbl_kesto_rwo where seq = :seq and j_no = :j_no and j2_job = :j2_job and rwo = :rwo
        and acol = :acol order by dseq into :bcn;
      select first 1 artno from tbl_erppric where j_no = :j_no order by ordline into :artno;
      select first 1 hscode from tbl_erphscode where artno = :artno into :hscode;
      n = n + 1;
      insert into tbl_kesto_inv1 (inv, tplant, xh, spmarks, j_no, j2_job, artno, cstyle, custpo, bdc, cat, qty,
          upric, curr, amt, styledes, box, shpno, kesto, voyn, vol1, gwght, nwght, hscode, src_seq, src_seq1,
          src_dseq)
        values (:x2, :x1, :n, :spmarks, :j_no, :j2_job, :artno, :cstyle, :custpo, :bcn, :cat, :t4qty,
          :uprc55, :curn40, coalesce(:t4qty, 0) * coalesce(:uprc55, 0), :hsname, :box, :shpno, :kesto, :voyn,
          :cbm, :bg_gw, :bg_wt, left(:hscode, 20), :seq, :seq1, :dseq);
    end
  end
end^

-- Renames invoice x3 of plant x1 to x4: header, lines and the advice lines
-- of advice x2 (every advice of the plant when x2 is empty). A number the
-- plant already uses changes nothing: done = 0.
create or alter procedure sp_kesto_updinvno (x1 varchar(10), x2 varchar(20), x3 varchar(20), x4 varchar(20))
returns (done smallint)
as
begin
  done = 0;
  if (coalesce(x4, '') = '' or x4 = x3) then
    exit;
  if (exists (select 1 from tbl_kesto_inv where tplant = :x1 and inv = :x4)
      or exists (select 1 from tbl_kesto_inv1 where tplant = :x1 and inv = :x4)
      or exists (select 1 from tbl_kesto_shpadvice2 where tplant = :x1 and inv = :x4)) then
    exit;
  update tbl_kesto_inv set inv = :x4 where tplant = :x1 and inv = :x3;
  update tbl_kesto_inv1 set inv = :x4 where tplant = :x1 and inv = :x3;
  update tbl_kesto_shpadvice2 set inv = :x4
    where tplant = :x1 and inv = :x3 and (coalesce(:x2, '') = '' or shpno = :x2);
  done = 1;
end^

-- Copies the marks, descriptions, remarks, certificate and HS code of the
-- lines of invoice x2 onto the lines of invoice x3 (plant x1): a target line
-- takes the first source line of its item number (cstyle), else the source
-- line of its own xh; a target line with neither keeps its texts.
create or alter procedure sp_kesto_cpyinv (x1 varchar(10), x2 varchar(20), x3 varchar(20))
as
declare xh integer; declare cstyle varchar(35); declare sxh integer;
begin
  for select xh, cstyle from tbl_kesto_inv1 where tplant = :x1 and inv = :x3 order by xh into :xh, :cstyle
  do
  begin
    sxh = null;
    select first 1 xh from tbl_kesto_inv1 where tplant = :x1 and inv = :x2 and cstyle = :cstyle order by xh
      into :sxh;
    if (sxh is null) then
      select xh from tbl_kesto_inv1 where tplant = :x1 and inv = :x2 and xh = :xh into :sxh;
    if (sxh is not null) then
      update tbl_kesto_inv1 t set
          spmarks = (select s.spmarks from tbl_kesto_inv1 s where s.tplant = :x1 and s.inv = :x2 and s.xh = :sxh),
          styledes = (select s.styledes from tbl_kesto_inv1 s where s.tplant = :x1 and s.inv = :x2 and s.xh = :sxh),
          remarks = (select s.remarks from tbl_kesto_inv1 s where s.tplant = :x1 and s.inv = :x2 and s.xh = :sxh),
          cert = (select s.cert from tbl_kesto_inv1 s where s.tplant = :x1 and s.inv = :x2 and s.xh = :sxh),
          hscode = (select s.hscode from tbl_kesto_inv1 s where s.tplant = :x1 and s.inv = :x2 and s.xh = :sxh)
        where t.tplant = :x1 and t.inv = :x3 and t.xh = :xh;
  end
end^

set term ; ^
