-- Production progress of a month through the transit stages, and the fully
-- released styles with the dates recorded for them.

-- One progress run (tm): rows per factory, workshop, BKU and customer
-- (t3seq 10), with subtotals per workshop (11), per factory (21), per BKU over
-- the run (31) and the run's total (40).
create table t3_temp (
  tm       timestamp not null,
  ttl_seq  integer,
  t3seq    integer,
  cmb      varchar(40),
  fty      varchar(10),
  ws       varchar(10),
  flag60   varchar(5),
  cust     varchar(10),
  ttl      integer,
  sah      double precision,
  o1       integer,
  o2       integer,
  o3       integer,
  o4       integer,
  o5       integer,
  O5P      double precision,
  o6       integer,
  t3qty    integer,
  exqty    integer,
  o7       integer,
  smpl     integer,
  defect   integer,
  lost     integer,
  hqty     integer,
  oqty     integer,
  AT3QTY   integer,
  C_EQTY   integer,
  C_NEQTY  integer,
  TTL_D1   integer,
  TTL_D2   integer
);
create index ix_t3_temp_tm on t3_temp (tm);

-- One fully-released run (tm): a row per factory, project and ERP style.
create table tbl_merovan_fullyreleased (
  tm            timestamp not null,
  fty           varchar(10) not null,
  j_no          varchar(22) not null,
  j2_job        integer,
  artno         varchar(20) not null,
  scqty         integer,
  shpqty        integer,
  DEDUCTQTY     integer,
  BALQTY        integer,
  yqlcrq        date,
  kesto_a       date,
  cmpl          varchar(20),
  fullyreleased date,
  constraint pk_tbl_merovan_fullyreleased primary key (tm, fty, j_no, artno)
);

-- The fully-released date recorded per project and ERP style.
create table tbl_fullyreleased (
  j_no          varchar(22) not null,
  artno         varchar(20) not null,
  fullyreleased date,
  constraint pk_tbl_fullyreleased primary key (j_no, artno)
);

-- The styles of one fully-released run, emptied at commit.
create global temporary table tmp_fullyreleased_sty (
  fty    varchar(10) not null,
  j_no   varchar(22) not null,
  artno  varchar(20) not null,
  constraint pk_tmp_fullyreleased_sty primary key (fty, j_no, artno)
) on commit delete rows;

-- The QNs of those styles with their ledger figures, emptied at commit.
create global temporary table tmp_fullyreleased_qn (
  fty     varchar(10) not null,
  j_no    varchar(22) not null,
  artno   varchar(20) not null,
  j2_job  varchar(10),
  scqty   integer,
  yzh     smallint,
  exd     date,
  shp     integer,
  ded     integer,
  act     date
) on commit delete rows;

-- Per QN of a sewing line: its T3 dates (aT3; dT3, else sT3), ex-factory
-- date, quantity and SAH, the stage totals of its ledger and its deductions:
-- samples, write-offs (defect) and losses of the stages that the balances
-- count (T1 samples and AQL deductions are not counted).
create or alter view v_merovan_prdflow_cust_new (fty, ws, flag60, cust, pline, seq, j_no, j2_job, cstyle, acol,
    artno, fccs, exdt, at3dt, t3dt, yzh, qn_qty, sah, pk_qty, q_850, q_915, q_t2, q_t3, ex_qty, smpl, defect, lost) as
  select s.tplant, s.tshop, substring(s.flag6 from 1 for 1), substring(s.j_no from 1 for 4), s.pline, s.seq, s.j_no, s.j2_job, s.cstyle, s.acol,
         s.artno, s.fccs,
         coalesce(iif(s.yqlcrq1 > date '1899-12-30', s.yqlcrq1, null),
                  iif(s.yqlcrq > timestamp '1899-12-30 23:59:59', cast(s.yqlcrq as date), null)),
         iif(s.at3 > date '1899-12-30', s.at3, null),
         coalesce(iif(s.dt3 > date '1899-12-30', s.dt3, null), iif(s.tzlcrq > date '1899-12-30', s.tzlcrq, null)),
         coalesce(s.yzh, 0), coalesce(s.scqty, 0), coalesce(s.scqty, 0) * coalesce(s.tmu, 0),
         (select coalesce(sum(l.tqty), 0) from tbl_lwo l where l.pline = s.pline and l.seq = s.seq),
         (select coalesce(sum(w.tsqty), 0) from tbl_lwo_sew_sp w where w.pline = s.pline and w.seq = s.seq),
         (select coalesce(sum(l.tsqty), 0) from tbl_lwo l where l.pline = s.pline and l.seq = s.seq),
         (select coalesce(sum(l.tpqty), 0) from tbl_lwo l where l.pline = s.pline and l.seq = s.seq),
         (select coalesce(sum(l.tfqty), 0) from tbl_lwo l where l.pline = s.pline and l.seq = s.seq),
         (select coalesce(sum(l.teqty), 0) from tbl_lwo l where l.pline = s.pline and l.seq = s.seq),
         (select coalesce(sum(coalesce(d.s_sp, 0) + coalesce(d.tst_sp, 0) + coalesce(d.t2_sp, 0) + coalesce(d.t3_sp, 0)), 0)
            from tbl_lwo_sample d where d.pline = s.pline and d.seq = s.seq),
         (select coalesce(sum(coalesce(d.t1_wr, 0) + coalesce(d.s_wr, 0) + coalesce(d.t2_wr, 0) + coalesce(d.t3_wr, 0)), 0)
            from tbl_lwo_sample d where d.pline = s.pline and d.seq = s.seq),
         (select coalesce(sum(coalesce(d.t1_ls, 0) + coalesce(d.s_ls, 0) + coalesce(d.t2_ls, 0) + coalesce(d.t3_ls, 0)), 0)
            from tbl_lwo_sample d where d.pline = s.pline and d.seq = s.seq)
  from tblshedule s
  where s.pline starting with 'T';

SET TERM ^ ;

-- The plants of a factory text, ';'-joined: "KBT" is KB, the groups CN, GX
-- and GD their plants, "ALL" (and nothing) none, any other text itself.
create or alter function f_plantlist (x varchar(10)) returns varchar(40)
as
begin
  x = upper(trim(coalesce(x, '')));
  return case x when 'KBT' then 'KB' when 'CN' then 'SL;GG;RX' when 'GX' then 'GG;RX' when 'GD' then 'SL'
                when 'ALL' then '' else x end;
end^

-- Production progress of a factory (x0; "KBT" read as "KB", the groups CN, GX
-- and GD expanded) for month x2 of year x1, under the run stamp x3, whose day
-- counts as today. The month's QNs are those of sewing lines whose T3 date
-- (aT3, else dT3, else sT3) falls in the month; QNs with an earlier T3 date
-- and an ex-factory date in the month count only for C_EQTY and C_NEQTY.
--   ttl  = sum of the QN quantities, sah = sum of quantity x SAH per piece;
--   o1 = ttl - T3, o2 = ttl - picked, o3 = ttl - AL (850) sewn,
--   o4 = ttl - E (915) sewn, o5 = 915 sewn - T2, O5P = o5 x 100 / ttl,
--   o6 = T2 - T3, o7 = T3 - ex-factory;
--   smpl, defect, lost: the sample, write-off and loss deductions;
--   hqty: T3 left unshipped on QNs marked shipped; oqty: the rest of their
--   shortfall (quantity - ex-factory - deductions - hold), not below 0;
--   AT3QTY: quantity of the month's QNs due ex-factory after the month;
--   C_EQTY / C_NEQTY: shipped / finished but unshipped quantity of the
--   earlier QNs due ex-factory in the month;
--   TTL_D1 / TTL_D2: the factory's working days of the month / up to today,
--   a day working when one of its lines has plannable sections.
create or alter procedure sp_merovan_t3progress_ws (
  x0 varchar(10), x1 integer, x2 integer, x3 timestamp)
as
declare variable plants varchar(40);
declare variable d1 date;
declare variable d2 date;
declare variable today date;
declare variable p varchar(10);
declare variable k integer;
declare variable n1 integer;
declare variable n2 integer;
begin
  delete from t3_temp where tm = :x3 or tm < dateadd(-7 day to :x3);
  if (x1 is null or x2 is null or x2 < 1 or x2 > 12 or x3 is null) then
    exit;
  plants = f_plantlist(x0);
  if (plants = '') then
    exit;
  d1 = cast(x1 || '-' || x2 || '-01' as date);
  d2 = dateadd(1 month to d1);
  today = cast(x3 as date);

  insert into t3_temp (tm, ttl_seq, t3seq, cmb, fty, ws, flag60, cust, ttl, sah, o1, o2, o3, o4, o5, O5P, o6,
                       t3qty, exqty, o7, smpl, defect, lost, hqty, oqty, AT3QTY, C_EQTY, C_NEQTY, TTL_D1, TTL_D2)
    select :x3, 0, 10, q.fty || '-' || q.ws || '-' || q.flag60 || '-' || q.cust, q.fty, q.ws, q.flag60, q.cust,
           sum(q.cur * q.qn_qty), sum(q.cur * q.sah),
           sum(q.cur * (q.qn_qty - q.q_t3)), sum(q.cur * (q.qn_qty - q.pk_qty)), sum(q.cur * (q.qn_qty - q.q_850)),
           sum(q.cur * (q.qn_qty - q.q_915)), sum(q.cur * (q.q_915 - q.q_t2)),
           iif(sum(q.cur * q.qn_qty) > 0, sum(q.cur * (q.q_915 - q.q_t2)) * 100e0 / sum(q.cur * q.qn_qty), 0),
           sum(q.cur * (q.q_t2 - q.q_t3)), sum(q.cur * q.q_t3), sum(q.cur * q.ex_qty), sum(q.cur * (q.q_t3 - q.ex_qty)),
           sum(q.cur * q.smpl), sum(q.cur * q.defect), sum(q.cur * q.lost),
           sum(q.cur * q.yzh * maxvalue(q.q_t3 - q.ex_qty, 0)),
           sum(q.cur * q.yzh * maxvalue(q.qn_qty - q.ex_qty - q.smpl - q.defect - q.lost - maxvalue(q.q_t3 - q.ex_qty, 0), 0)),
           sum(q.cur * iif(q.exdt >= :d2, q.qn_qty, 0)),
           sum((1 - q.cur) * q.ex_qty), sum((1 - q.cur) * maxvalue(q.q_t3 - q.ex_qty, 0)), 0, 0
    from (select coalesce(v.fty, '') as fty, coalesce(v.ws, '') as ws, coalesce(v.flag60, '') as flag60,
                 coalesce(v.cust, '') as cust, v.exdt, v.yzh, v.qn_qty, v.sah, v.pk_qty, v.q_850, v.q_915, v.q_t2,
                 v.q_t3, v.ex_qty, v.smpl, v.defect, v.lost,
                 iif(coalesce(v.at3dt, v.t3dt) >= :d1, 1, 0) as cur
          from v_merovan_prdflow_cust_new v
          where position(';' || v.fty || ';' in ';' || :plants || ';') > 0
            and ((coalesce(v.at3dt, v.t3dt) >= :d1 and coalesce(v.at3dt, v.t3dt) < :d2)
              or (coalesce(v.at3dt, v.t3dt) < :d1 and v.exdt >= :d1 and v.exdt < :d2))) q
    group by q.fty, q.ws, q.flag60, q.cust;

  -- Each factory's order in the run and its working days.
  for select distinct fty from t3_temp where tm = :x3 and t3seq = 10 into :p do
  begin
    k = position(';' || p || ';' in ';' || plants || ';');
    select count(distinct w.date1), count(distinct iif(w.date1 <= :today, w.date1, null))
      from tblline l join v_week52_ps w on w.line = l.pline
      where l.tplant = :p and w.date1 >= :d1 and w.date1 < :d2 and w.ps > 0
      into :n1, :n2;
    update t3_temp set ttl_seq = 2 * :k + 2, TTL_D1 = :n1, TTL_D2 = :n2
      where tm = :x3 and t3seq = 10 and fty = :p;
  end

  insert into t3_temp (tm, ttl_seq, t3seq, cmb, fty, ws, flag60, cust, ttl, sah, o1, o2, o3, o4, o5, O5P, o6,
                       t3qty, exqty, o7, smpl, defect, lost, hqty, oqty, AT3QTY, C_EQTY, C_NEQTY, TTL_D1, TTL_D2)
    select :x3, ttl_seq, 11, fty || '-' || ws || ' Ttl', fty, ws, '', '', sum(ttl), sum(sah), sum(o1), sum(o2),
           sum(o3), sum(o4), sum(o5), iif(sum(ttl) > 0, sum(o5) * 100e0 / sum(ttl), 0), sum(o6), sum(t3qty),
           sum(exqty), sum(o7), sum(smpl), sum(defect), sum(lost), sum(hqty), sum(oqty), sum(AT3QTY), sum(C_EQTY),
           sum(C_NEQTY), max(TTL_D1), max(TTL_D2)
    from t3_temp where tm = :x3 and t3seq = 10
    group by ttl_seq, fty, ws;

  insert into t3_temp (tm, ttl_seq, t3seq, cmb, fty, ws, flag60, cust, ttl, sah, o1, o2, o3, o4, o5, O5P, o6,
                       t3qty, exqty, o7, smpl, defect, lost, hqty, oqty, AT3QTY, C_EQTY, C_NEQTY, TTL_D1, TTL_D2)
    select :x3, ttl_seq + 1, 21, fty || ' Ttl', fty, '', '', '', sum(ttl), sum(sah), sum(o1), sum(o2),
           sum(o3), sum(o4), sum(o5), iif(sum(ttl) > 0, sum(o5) * 100e0 / sum(ttl), 0), sum(o6), sum(t3qty),
           sum(exqty), sum(o7), sum(smpl), sum(defect), sum(lost), sum(hqty), sum(oqty), sum(AT3QTY), sum(C_EQTY),
           sum(C_NEQTY), max(TTL_D1), max(TTL_D2)
    from t3_temp where tm = :x3 and t3seq = 10
    group by ttl_seq, fty;

  insert into t3_temp (tm, ttl_seq, t3seq, cmb, fty, ws, flag60, cust, ttl, sah, o1, o2, o3, o4, o5, O5P, o6,
                       t3qty, exqty, o7, smpl, defect, lost, hqty, oqty, AT3QTY, C_EQTY, C_NEQTY, TTL_D1, TTL_D2)
    select :x3, 900, 31, flag60 || ' Ttl', '', '', flag60, '', sum(ttl), sum(sah), sum(o1), sum(o2),
           sum(o3), sum(o4), sum(o5), iif(sum(ttl) > 0, sum(o5) * 100e0 / sum(ttl), 0), sum(o6), sum(t3qty),
           sum(exqty), sum(o7), sum(smpl), sum(defect), sum(lost), sum(hqty), sum(oqty), sum(AT3QTY), sum(C_EQTY),
           sum(C_NEQTY), max(TTL_D1), max(TTL_D2)
    from t3_temp where tm = :x3 and t3seq = 10
    group by flag60;

  insert into t3_temp (tm, ttl_seq, t3seq, cmb, fty, ws, flag60, cust, ttl, sah, o1, o2, o3, o4, o5, O5P, o6,
                       t3qty, exqty, o7, smpl, defect, lost, hqty, oqty, AT3QTY, C_EQTY, C_NEQTY, TTL_D1, TTL_D2)
    select :x3, 999, 40, 'Grand Ttl', '', '', '', '', sum(ttl), sum(sah), sum(o1), sum(o2),
           sum(o3), sum(o4), sum(o5), iif(sum(ttl) > 0, sum(o5) * 100e0 / sum(ttl), 0), sum(o6), sum(t3qty),
           sum(exqty), sum(o7), sum(smpl), sum(defect), sum(lost), sum(hqty), sum(oqty), sum(AT3QTY), sum(C_EQTY),
           sum(C_NEQTY), max(TTL_D1), max(TTL_D2)
    from t3_temp where tm = :x3 and t3seq = 10
    having count(*) > 0;
end^

-- The factory groups: CN (SL, GG, RX) and GX (GG, RX).
create or alter procedure sp_merovan_t3progress_cn_ws (x1 integer, x2 integer, x3 timestamp)
as
begin
  execute procedure sp_merovan_t3progress_ws('CN', :x1, :x2, :x3);
end^

create or alter procedure sp_merovan_t3progress_gx_ws (x1 integer, x2 integer, x3 timestamp)
as
begin
  execute procedure sp_merovan_t3progress_ws('GX', :x1, :x2, :x3);
end^

-- Fully released styles under the run stamp x1: per factory, project and ERP
-- style with a QN whose ex-factory date (yqlcrq1, else yqlcrq) lies between x6
-- and x7, over all QNs of that style in the factory: the number of WOs, the
-- quantity, shipped (ex-factory) and deducted (T3 write-offs and losses)
-- quantities, the balance, the latest planned and actual ex-factory dates,
-- "Shipped" when every QN is finished (yzh 1), and the recorded date.
-- Factory x2: empty or "ALL" for all, "KBT" read as "KB", groups expanded;
-- division x3 (the QN's grp), customer code x4 (the project's first four
-- characters begin with it) and project x5 (beginning) when not empty.
create or alter procedure sp_merovan_fullyreleased (
  x1 timestamp, x2 varchar(10), x3 varchar(5), x4 varchar(22), x5 varchar(22), x6 date, x7 date)
as
declare variable plants varchar(40);
declare variable fty varchar(10);
declare variable jno varchar(22);
declare variable artno varchar(20);
declare variable line varchar(10);
declare variable seq integer;
declare variable wo varchar(10);
declare variable qty integer;
declare variable yzh smallint;
declare variable exd date;
declare variable shp integer;
declare variable ded integer;
declare variable act date;
begin
  delete from tbl_merovan_fullyreleased where tm = :x1 or tm < dateadd(-7 day to :x1);
  delete from tmp_fullyreleased_sty;
  delete from tmp_fullyreleased_qn;
  if (x1 is null or x6 is null or x7 is null) then
    exit;
  plants = f_plantlist(x2);
  x3 = trim(coalesce(x3, ''));
  x4 = trim(coalesce(x4, ''));
  x5 = trim(coalesce(x5, ''));

  insert into tmp_fullyreleased_sty (fty, j_no, artno)
    select distinct coalesce(s.tplant, ''), s.j_no, coalesce(s.artno, '')
    from tblshedule s
    where s.j_no > ''
      and (:plants = '' or position(';' || s.tplant || ';' in ';' || :plants || ';') > 0)
      and (:x3 = '' or s.grp = :x3)
      and (:x4 = '' or substring(s.j_no from 1 for 4) starting with :x4)
      and (:x5 = '' or s.j_no starting with :x5)
      and coalesce(iif(s.yqlcrq1 > date '1899-12-30', s.yqlcrq1, null),
                   iif(s.yqlcrq > timestamp '1899-12-30 23:59:59', cast(s.yqlcrq as date), null))
          between :x6 and :x7;

  -- Every QN of those styles with its size lines' shipped, deducted and
  -- latest ex-factory figures (one pass over its ledger), then per style.
  for select t.fty, t.j_no, t.artno, s.pline, s.seq, s.j2_job, coalesce(s.scqty, 0), coalesce(s.yzh, 0),
             coalesce(iif(s.yqlcrq1 > date '1899-12-30', s.yqlcrq1, null),
                      iif(s.yqlcrq > timestamp '1899-12-30 23:59:59', cast(s.yqlcrq as date), null))
      from tblshedule s
      join tmp_fullyreleased_sty t
        on s.j_no = t.j_no and coalesce(s.tplant, '') = t.fty and coalesce(s.artno, '') = t.artno
      into :fty, :jno, :artno, :line, :seq, :wo, :qty, :yzh, :exd
  do
  begin
    select coalesce(sum(l.teqty), 0), nullif(max(maxvalue(
             coalesce(l.ted1, date '1899-12-30'), coalesce(l.ted2, date '1899-12-30'),
             coalesce(l.ted3, date '1899-12-30'), coalesce(l.ted4, date '1899-12-30'),
             coalesce(l.ted5, date '1899-12-30'), coalesce(l.ted6, date '1899-12-30'),
             coalesce(l.ted7, date '1899-12-30'), coalesce(l.ted8, date '1899-12-30'),
             coalesce(l.ted9, date '1899-12-30'), coalesce(l.ted10, date '1899-12-30'),
             coalesce(l.ted11, date '1899-12-30'), coalesce(l.ted12, date '1899-12-30'),
             coalesce(l.ted13, date '1899-12-30'), coalesce(l.ted14, date '1899-12-30'),
             coalesce(l.ted15, date '1899-12-30'))), date '1899-12-30')
      from tbl_lwo l where l.pline = :line and l.seq = :seq
      into :shp, :act;
    select coalesce(sum(coalesce(d.t3_wr, 0) + coalesce(d.t3_ls, 0)), 0)
      from tbl_lwo_sample d where d.pline = :line and d.seq = :seq
      into :ded;
    insert into tmp_fullyreleased_qn (fty, j_no, artno, j2_job, scqty, yzh, exd, shp, ded, act)
      values (:fty, :jno, :artno, :wo, :qty, :yzh, :exd, :shp, :ded, :act);
  end

  insert into tbl_merovan_fullyreleased (tm, fty, j_no, j2_job, artno, scqty, shpqty, DEDUCTQTY, BALQTY, yqlcrq,
                                         kesto_a, cmpl, fullyreleased)
    select :x1, q.fty, q.j_no, count(distinct q.j2_job), q.artno, sum(q.scqty), sum(q.shp), sum(q.ded),
           sum(q.scqty) - sum(q.shp) - sum(q.ded), max(q.exd), max(q.act),
           iif(min(q.yzh) = 1, 'Shipped', null),
           (select f.fullyreleased from tbl_fullyreleased f where f.j_no = q.j_no and f.artno = q.artno)
    from tmp_fullyreleased_qn q
    group by q.fty, q.j_no, q.artno;

  delete from tmp_fullyreleased_qn;
  delete from tmp_fullyreleased_sty;
end^

-- Records the fully-released date x3 of project x1 and ERP style x2; an
-- empty date records nothing.
create or alter procedure sp_merovan_updfullyreleased (x1 varchar(22), x2 varchar(20), x3 date)
as
begin
  if (x3 is null or x3 <= date '1899-12-30') then
    exit;
  update or insert into tbl_fullyreleased (j_no, artno, fullyreleased)
    values (coalesce(:x1, ''), coalesce(:x2, ''), :x3)
    matching (j_no, artno);
end^

SET TERM ; ^
