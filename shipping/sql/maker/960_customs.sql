-- The maker's customs data: contracts per work order, FOB percentages per
-- customer, sample declarations, and its copies of the shipping advices
-- (written by the client before each customs procedure runs).

create table hscontractheader (
  hscontractid integer not null,
  hscontractno varchar(30),
  constraint pk_hscontractheader primary key (hscontractid)
);

create table hscontractdetail (
  hscontractid  integer not null,
  seqno         varchar(5),
  workno        varchar(10),
  unitpx        double precision,
  netwt         double precision,
  unit          varchar(10),
  hsname        varchar(100),
  customseqno   varchar(30),
  remarks       varchar(500),
  c_name        varchar(50),
  hsunit        varchar(10),
  curr          varchar(10)
);
create index ix_hscontractdetail_workno on hscontractdetail (workno);

-- The FOB unit-price percentage declared per customer; only effective rows apply.
create table tbl_export_percent_new (
  cust   varchar(10) not null,
  pcent  double precision default 100,
  efft   smallint default 0,
  constraint pk_tbl_export_percent_new primary key (cust)
);

-- The percentage in force (the row without an end date).
create table tbl_export_percent (
  perct  double precision,
  eff_dt date
);

-- Sample export declarations: lines per document number.
create table tbl_smpl_declare (
  shpno       varchar(30),
  contractno  varchar(30),
  con_seq     varchar(5),
  exfty       date,
  shr         varchar(30),
  xh          varchar(10),
  customseqno varchar(30),
  hsname      varchar(100),
  remarks     varchar(500),
  c_name      varchar(50),
  unit        varchar(10),
  hsunit      varchar(10),
  curr        varchar(10),
  unitpx      double precision,
  sqty        double precision,
  wght        double precision,
  mz          double precision,
  box         double precision,
  sbqty       double precision,
  ttlpx       double precision
);
create index ix_tbl_smpl_declare_shpno on tbl_smpl_declare (shpno);

-- The maker's copies of the shipping advices, written by the client from the
-- scheduling rows just before a customs procedure runs.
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
  constraint pk_tbl_kesto_shpadvice1 primary key (tplant, shpno)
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

set term ^ ;

-- Declaration lines of the advices listed in x2 (numbers joined by ","): per
-- contract item and style (item alone when x4 = 1), the contract price (at the
-- FOB percent when x5 = 1), the summed customs figures; then the lines of the
-- sample declaration x3.
create or alter procedure sp_preshpadvice_rows (x1 varchar(30), x2 varchar(2000), x3 varchar(30), x4 smallint, x5 smallint)
returns (shpno varchar(30), exfty date, shr varchar(30), xh varchar(10), contractno varchar(30), con_seq varchar(5),
         customseqno varchar(30), hsname varchar(100), remarks varchar(500), c_name varchar(50), sqty double precision,
         unit varchar(10), wght double precision, hsunit varchar(10), curr varchar(10), sbqty double precision,
         unitpx double precision, ttlpx double precision, box double precision, mz double precision)
as
declare n integer = 0;
declare cstyle varchar(35);
begin
  for
    select a.contractno, a.con_seq, iif(:x4 = 1, '', a.cstyle), max(h.exfty),
           max(iif(:x5 = 1, coalesce(a.bg_upx, a.unitpx), a.unitpx)),
           sum(coalesce(a.bg_qty, 0)), sum(coalesce(a.bg_wt, 0)), sum(coalesce(a.bg_gw, 0)), sum(coalesce(a.bg_c, 0))
      from tbl_kesto_shpadvice2 a join tbl_kesto_shpadvice1 h on h.tplant = a.tplant and h.shpno = a.shpno
      where position(',' || a.shpno || ',' in ',' || :x2 || ',') > 0
      group by 1, 2, 3
      order by 1, 2, 3
      into :contractno, :con_seq, :cstyle, :exfty, :unitpx, :sqty, :wght, :mz, :box
  do
  begin
    n = n + 1;
    shpno = x1;
    shr = 'QuorinG HK';
    xh = n;
    unit = 'PCS';
    customseqno = null; hsname = null; remarks = null; c_name = null; hsunit = null; curr = null;
    select first 1 d.customseqno, d.hsname, d.remarks, d.c_name, d.hsunit, d.curr
      from hscontractheader c join hscontractdetail d on d.hscontractid = c.hscontractid
      where c.hscontractno = :contractno and d.seqno = :con_seq
      into :customseqno, :hsname, :remarks, :c_name, :hsunit, :curr;
    curr = coalesce(curr, 'HKD');
    if (hsunit in ('KGS', '千克')) then
      sbqty = wght;
    else
      sbqty = sqty;
    unitpx = coalesce(unitpx, 0);
    ttlpx = unitpx * sbqty;
    suspend;
  end
  for
    select shpno, exfty, shr, xh, contractno, con_seq, customseqno, hsname, remarks, c_name, sqty, unit, wght, hsunit,
           curr, sbqty, unitpx, ttlpx, box, mz
      from tbl_smpl_declare where shpno = :x3 and :x3 > ''
      order by contractno, con_seq
      into :shpno, :exfty, :shr, :xh, :contractno, :con_seq, :customseqno, :hsname, :remarks, :c_name, :sqty, :unit,
           :wght, :hsunit, :curr, :sbqty, :unitpx, :ttlpx, :box, :mz
  do
    suspend;
end^

create or alter procedure sp_preshpadvice_export (x1 varchar(30), x2 varchar(2000), x3 varchar(30))
returns (shpno varchar(30), exfty date, shr varchar(30), xh varchar(10), contractno varchar(30), con_seq varchar(5),
         customseqno varchar(30), hsname varchar(100), remarks varchar(500), c_name varchar(50), sqty double precision,
         unit varchar(10), wght double precision, hsunit varchar(10), curr varchar(10), sbqty double precision,
         unitpx double precision, ttlpx double precision, box double precision, mz double precision)
as
begin
  for select * from sp_preshpadvice_rows(:x1, :x2, :x3, 0, 0)
    into :shpno, :exfty, :shr, :xh, :contractno, :con_seq, :customseqno, :hsname, :remarks, :c_name, :sqty, :unit,
         :wght, :hsunit, :curr, :sbqty, :unitpx, :ttlpx, :box, :mz
  do suspend;
end^

create or alter procedure sp_preshpadvice_export_cmb (x1 varchar(30), x2 varchar(2000), x3 varchar(30))
returns (shpno varchar(30), exfty date, shr varchar(30), xh varchar(10), contractno varchar(30), con_seq varchar(5),
         customseqno varchar(30), hsname varchar(100), remarks varchar(500), c_name varchar(50), sqty double precision,
         unit varchar(10), wght double precision, hsunit varchar(10), curr varchar(10), sbqty double precision,
         unitpx double precision, ttlpx double precision, box double precision, mz double precision)
as
begin
  for select * from sp_preshpadvice_rows(:x1, :x2, :x3, 1, 0)
    into :shpno, :exfty, :shr, :xh, :contractno, :con_seq, :customseqno, :hsname, :remarks, :c_name, :sqty, :unit,
         :wght, :hsunit, :curr, :sbqty, :unitpx, :ttlpx, :box, :mz
  do suspend;
end^

create or alter procedure sp_preshpadvice_export_perct (x1 varchar(30), x2 varchar(2000), x3 varchar(30))
returns (shpno varchar(30), exfty date, shr varchar(30), xh varchar(10), contractno varchar(30), con_seq varchar(5),
         customseqno varchar(30), hsname varchar(100), remarks varchar(500), c_name varchar(50), sqty double precision,
         unit varchar(10), wght double precision, hsunit varchar(10), curr varchar(10), sbqty double precision,
         unitpx double precision, ttlpx double precision, box double precision, mz double precision)
as
begin
  for select * from sp_preshpadvice_rows(:x1, :x2, :x3, 0, 1)
    into :shpno, :exfty, :shr, :xh, :contractno, :con_seq, :customseqno, :hsname, :remarks, :c_name, :sqty, :unit,
         :wght, :hsunit, :curr, :sbqty, :unitpx, :ttlpx, :box, :mz
  do suspend;
end^

create or alter procedure sp_preshpadvice_export_cmb_perct (x1 varchar(30), x2 varchar(2000), x3 varchar(30))
returns (shpno varchar(30), exfty date, shr varchar(30), xh varchar(10), contractno varchar(30), con_seq varchar(5),
         customseqno varchar(30), hsname varchar(100), remarks varchar(500), c_name varchar(50), sqty double precision,
         unit varchar(10), wght double precision, hsunit varchar(10), curr varchar(10), sbqty double precision,
         unitpx double precision, ttlpx double precision, box double precision, mz double precision)
as
begin
  for select * from sp_preshpadvice_rows(:x1, :x2, :x3, 1, 1)
    into :shpno, :exfty, :shr, :xh, :contractno, :con_seq, :customseqno, :hsname, :remarks, :c_name, :sqty, :unit,
         :wght, :hsunit, :curr, :sbqty, :unitpx, :ttlpx, :box, :mz
  do suspend;
end^

set term ; ^
