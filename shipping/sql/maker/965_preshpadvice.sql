-- The pre-shipping advice on the maker side: per advice line its contract
-- item (supplement and declaration elements), per contract item and per
-- contract the summary, and the lines of a sample declaration; the sample
-- contracts. They read the maker's copies of the advices, which the client
-- writes just before each call.

create table tbl_smpl_contract (
  contractno    varchar(30),
  con_seq       varchar(5),
  contractseqno varchar(30),
  hsname        varchar(100),
  remarks       varchar(500),
  c_name        varchar(50),
  unit          varchar(10),
  hsunit        varchar(10),
  curr          varchar(10),
  unitpx        double precision
);
create index ix_tbl_smpl_contract_no on tbl_smpl_contract (contractno, con_seq);

set term ^ ;

-- One row per line of advice (x1 plant, x2 number), in item order, with its
-- contract item.
create or alter procedure sp_preshpadvice (x1 varchar(10), x2 varchar(20))
returns (sseq integer, j_no varchar(20), j2_job varchar(10), cstyle varchar(35), hscode varchar(30),
         contractno varchar(30), con_seq varchar(5), sqty double precision, wght double precision,
         remarks varchar(500), styleno varchar(35), hsname varchar(100), shpno varchar(20), exfty date,
         shr varchar(30), c_name varchar(50), unit varchar(10), curr varchar(10), unitpx double precision,
         ttlpx double precision, box double precision, mz double precision)
as
begin
  for
    select a.sseq, a.j_no, a.j2_job, a.cstyle, a.contractno, a.con_seq, coalesce(a.sqty, 0), coalesce(a.wght, 0),
           a.cstyle_1, a.hsname, a.shpno, h.exfty, coalesce(a.bg_upx, a.unitpx, 0), coalesce(a.bg_ttlpx, a.ttlpx, 0),
           coalesce(a.bg_c, 0), coalesce(a.bg_gw, 0)
      from tbl_kesto_shpadvice2 a left join tbl_kesto_shpadvice1 h on h.tplant = a.tplant and h.shpno = a.shpno
      where a.tplant = :x1 and a.shpno = :x2
      order by a.sseq
      into :sseq, :j_no, :j2_job, :cstyle, :contractno, :con_seq, :sqty, :wght, :styleno, :hsname, :shpno, :exfty,
           :unitpx, :ttlpx, :box, :mz
  do
  begin
    shr = 'QuorinG HK';
    unit = 'PCS';
    hscode = null; remarks = null; c_name = null; curr = null;
    select first 1 d.customseqno, d.remarks, d.c_name, d.curr, coalesce(d.hsname, :hsname)
      from hscontractheader c join hscontractdetail d on d.hscontractid = c.hscontractid
      where c.hscontractno = :contractno and d.seqno = :con_seq
      into :hscode, :remarks, :c_name, :curr, :hsname;
    curr = coalesce(curr, 'HKD');
    suspend;
  end
end^

-- Per contract item of the advice: the customs sums, the unit and price,
-- TTLPX = Σ BG_TTLPX, the contract's net weight per piece ht_wt, ht_twt =
-- ht_wt × SQTY and ht_diff = (wght − ht_twt) × 100 ÷ ht_twt (0 when ht_twt ≤ 0).
create or alter procedure sp_preshpadvice_ys (x1 varchar(10), x2 varchar(20))
returns (contractno varchar(30), hsname varchar(100), con_seq varchar(5), sqty double precision,
         wght double precision, box double precision, cbm double precision, wunit varchar(10),
         unitpx double precision, ttlpx double precision, bg_ys varchar(500), ht_wt double precision,
         ht_twt double precision, ht_diff double precision, kesto varchar(20), voyn varchar(20))
as
begin
  for
    select a.contractno, a.con_seq, sum(coalesce(a.bg_qty, 0)), sum(coalesce(a.bg_wt, 0)), sum(coalesce(a.box, 0)),
           sum(coalesce(a.cbm, 0)), max(a.wunit), max(coalesce(a.bg_upx, a.unitpx, 0)), sum(coalesce(a.bg_ttlpx, 0)),
           max(a.kesto), max(a.voyn), max(a.hsname)
      from tbl_kesto_shpadvice2 a
      where a.tplant = :x1 and a.shpno = :x2 and a.contractno is not null
      group by a.contractno, a.con_seq
      order by a.contractno, a.con_seq
      into :contractno, :con_seq, :sqty, :wght, :box, :cbm, :wunit, :unitpx, :ttlpx, :kesto, :voyn, :hsname
  do
  begin
    ht_wt = null; bg_ys = null;
    select first 1 d.netwt, d.remarks, coalesce(d.hsname, :hsname)
      from hscontractheader c join hscontractdetail d on d.hscontractid = c.hscontractid
      where c.hscontractno = :contractno and d.seqno = :con_seq
      into :ht_wt, :bg_ys, :hsname;
    ht_wt = coalesce(ht_wt, 0);
    ht_twt = ht_wt * sqty;
    if (ht_twt > 0) then
      ht_diff = (wght - ht_twt) * 100 / ht_twt;
    else
      ht_diff = 0;
    suspend;
  end
end^

-- The same figures summed per contract.
create or alter procedure sp_preshpadvice_ys_sum (x1 varchar(10), x2 varchar(20))
returns (contractno varchar(30), con_seq varchar(5), sqty double precision, wght double precision,
         box double precision, cbm double precision, ttlpx double precision, ht_twt double precision,
         ht_diff double precision)
as
begin
  for
    select contractno, count(*), sum(sqty), sum(wght), sum(box), sum(cbm), sum(ttlpx), sum(ht_twt)
      from sp_preshpadvice_ys(:x1, :x2)
      group by contractno
      order by contractno
      into :contractno, :con_seq, :sqty, :wght, :box, :cbm, :ttlpx, :ht_twt
  do
  begin
    if (ht_twt > 0) then
      ht_diff = (wght - ht_twt) * 100 / ht_twt;
    else
      ht_diff = 0;
    suspend;
  end
end^

-- The lines of sample declaration x1 with the exported columns.
create or alter procedure sp_preshpadvice_export_sample (x1 varchar(30))
returns (shpno varchar(30), exfty date, shr varchar(30), xh varchar(10), contractno varchar(30), con_seq varchar(5),
         customseqno varchar(30), hsname varchar(100), remarks varchar(500), c_name varchar(50), sqty double precision,
         unit varchar(10), wght double precision, hsunit varchar(10), curr varchar(10), sbqty double precision,
         unitpx double precision, ttlpx double precision, box double precision, mz double precision)
as
begin
  for
    select shpno, exfty, shr, xh, contractno, con_seq, customseqno, hsname, remarks, c_name, sqty, unit, wght,
           hsunit, curr, sbqty, unitpx, ttlpx, box, mz
      from tbl_smpl_declare where shpno = :x1
      order by contractno, con_seq
      into :shpno, :exfty, :shr, :xh, :contractno, :con_seq, :customseqno, :hsname, :remarks, :c_name, :sqty, :unit,
           :wght, :hsunit, :curr, :sbqty, :unitpx, :ttlpx, :box, :mz
  do
    suspend;
end^

set term ; ^
