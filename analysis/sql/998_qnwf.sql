-- Workforce and machine balance: one row per live ledger day (QN day) of a
-- line, filled by sp_gen_wkforce and edited on the dashboard.
-- Copied texts are as wide as in line_shjs.
create table tbl_qnwf (
  pline    varchar(10) not null,
  seq      integer not null,
  dseq     integer not null,
  dt1      date,
  tplant   varchar(10),
  tshop    varchar(10),
  lb       smallint default 0,
  j_no     varchar(22),
  flag6    varchar(5),
  cstyle   varchar(35),
  qno      varchar(30),
  fccs     varchar(10),
  acol     varchar(4),
  sect     double precision,
  msect    double precision,
  asect    double precision,
  csect    double precision,
  tsect    double precision,
  BNUSED   double precision,
  gsdtrs   double precision,
  gsdbn    double precision,
  gsdttl   double precision,
  cwfttl   double precision,
  cwfdiff  double precision,
  cwfttlc  double precision,
  cwfdiffc double precision,
  wfdiff   double precision,
  bwf      double precision,
  bwfs     double precision,
  bwfn     double precision,
  bwfa     double precision,
  bwfttl   double precision,
  bwfac    double precision,
  bwfa1    double precision,
  lendb    double precision,
  mwflb    double precision,
  mwfs     double precision,
  mwfa     double precision,
  mwfac    double precision,
  mwfbn    double precision,
  mwfttl   double precision,
  mwft     integer,
  mwfttlc  double precision,
  gsdm     double precision,
  gsdmttl  double precision,
  gsdmdiff double precision,
  gsdmbn   double precision,
  eff1     double precision,
  eff2     double precision,
  dbxl     double precision,
  ulb      double precision,
  ulbac    double precision,
  lbwf1    double precision,
  lbwf2    double precision,
  p1       double precision,
  ksjs     double precision,
  ksjs1    double precision,
  lst1     varchar(3),
  lflag    varchar(5),
  upd_no   integer default 0 not null,
  constraint pk_tbl_qnwf primary key (pline, seq, dseq)
);

create index idx_tbl_qnwf_dt1 on tbl_qnwf (dt1);

-- What the last run of a scope (plant list, workshop, range) read: record
-- counts, sums and highest record versions of its ledger rows, of the
-- calendar, line days, QNs, lines and loans it may look up, and of the
-- scope's stored rows after it wrote them. A re-run that finds them all alike
-- has nothing to change.
create table tbl_qnwf_run (
  pl  varchar(40) not null,
  ws  varchar(10) not null,
  d1  date not null,
  d2  date not null,
  fp  varchar(1000),
  constraint pk_tbl_qnwf_run primary key (pl, ws, d1, d2)
);

-- The generator walks a line's ledger rows day by day.
create index ix_line_shjs_line_day on line_shjs (pline, dt1, seq);

set term ^ ;

-- Row version: raised whenever a figure of the row changes, by a save or by a
-- new generation, so that a save of a row loaded before is refused.
create or alter trigger tbl_qnwf_upd_no for tbl_qnwf
active before update position 0
as
begin
  if (new.dt1 is distinct from old.dt1 or new.tplant is distinct from old.tplant or new.tshop is distinct from old.tshop
      or new.lb is distinct from old.lb or new.j_no is distinct from old.j_no or new.flag6 is distinct from old.flag6
      or new.cstyle is distinct from old.cstyle or new.qno is distinct from old.qno or new.fccs is distinct from old.fccs
      or new.acol is distinct from old.acol or new.sect is distinct from old.sect or new.msect is distinct from old.msect
      or new.asect is distinct from old.asect or new.csect is distinct from old.csect or new.tsect is distinct from old.tsect
      or new.BNUSED is distinct from old.BNUSED or new.gsdtrs is distinct from old.gsdtrs or new.gsdbn is distinct from old.gsdbn
      or new.gsdttl is distinct from old.gsdttl or new.cwfttl is distinct from old.cwfttl or new.cwfdiff is distinct from old.cwfdiff
      or new.cwfttlc is distinct from old.cwfttlc or new.cwfdiffc is distinct from old.cwfdiffc or new.wfdiff is distinct from old.wfdiff
      or new.bwf is distinct from old.bwf or new.bwfs is distinct from old.bwfs or new.bwfn is distinct from old.bwfn
      or new.bwfa is distinct from old.bwfa or new.bwfttl is distinct from old.bwfttl or new.bwfac is distinct from old.bwfac
      or new.bwfa1 is distinct from old.bwfa1 or new.lendb is distinct from old.lendb or new.mwflb is distinct from old.mwflb
      or new.mwfs is distinct from old.mwfs or new.mwfa is distinct from old.mwfa or new.mwfac is distinct from old.mwfac
      or new.mwfbn is distinct from old.mwfbn or new.mwfttl is distinct from old.mwfttl or new.mwft is distinct from old.mwft
      or new.mwfttlc is distinct from old.mwfttlc or new.gsdm is distinct from old.gsdm or new.gsdmttl is distinct from old.gsdmttl
      or new.gsdmdiff is distinct from old.gsdmdiff or new.gsdmbn is distinct from old.gsdmbn or new.eff1 is distinct from old.eff1
      or new.eff2 is distinct from old.eff2 or new.dbxl is distinct from old.dbxl or new.ulb is distinct from old.ulb
      or new.ulbac is distinct from old.ulbac or new.lbwf1 is distinct from old.lbwf1 or new.lbwf2 is distinct from old.lbwf2
      or new.p1 is distinct from old.p1 or new.ksjs is distinct from old.ksjs or new.ksjs1 is distinct from old.ksjs1
      or new.lst1 is distinct from old.lst1 or new.lflag is distinct from old.lflag) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

-- The line balance of every live ledger day (flag '0', product code set) of
-- plant x1 ("KBT" is KB, groups expanded, empty all) and workshop x2 (empty
-- all) from x3 to x4. Rows whose ledger day is gone are deleted; an existing
-- row keeps what users entered (gsdbn, bwfa, bwfac, mwf*, BNUSED, gsdmbn,
-- cstyle, acol, the CsT figures bwfa1, cwfttlc, cwfdiffc, mwfttlc) and every
-- other figure is made again from the ledger, the QN, the line, the line
-- calendar, the QN's losses and the loans; only rows whose figures change are
-- written. T = gsdtrs + gsdbn; with T <= 0 ulb, ulbac, lbwf1 and lbwf2 are 0.
-- A stored row is compared with its new figures here and updated only when
-- one differs; the rows of gone ledger days are looked for only when the
-- scope holds more stored rows than the ledger rows met.
-- A re-run that finds the scope's stored rows and everything the run reads
-- as its last run left them (tbl_qnwf_run: counts, sums and highest record
-- versions) has nothing to change and stops there.
create or alter procedure sp_gen_wkforce (x1 varchar(10), x2 varchar(10), x3 date, x4 date)
as
declare variable pl varchar(40);
declare variable ws varchar(10);
declare variable l_pline varchar(10);
declare variable l_trs double precision;
declare variable l_lb smallint;
declare variable l_hold double precision;
declare variable l_tsect double precision;
declare variable isold smallint;
declare variable day_dt1 date;
declare variable qn_seq integer;
declare variable qp_seq integer;
declare variable qp_trs double precision;
declare variable qt_trs double precision;
declare variable n_line varchar(10);
declare variable n_lbact smallint;
declare variable n_lbdt date;
declare variable loan_from date;
declare variable loan_to date;
declare variable scoped integer;
declare variable kept integer;
declare variable met integer;
declare variable n_stored smallint;
declare variable any_stored smallint;
declare variable inscope smallint;
declare variable gsdbn double precision;
declare variable bwfa double precision;
declare variable bwfac double precision;
declare variable mwflb double precision;
declare variable mwfs double precision;
declare variable mwfa double precision;
declare variable mwfac double precision;
declare variable mwfbn double precision;
declare variable bnused double precision;
declare variable gsdmbn double precision;
declare variable bwfa1 double precision;
declare variable cwfttlc double precision;
declare variable cwfdiffc double precision;
declare variable mwfttlc double precision;
declare variable asect double precision;
declare variable p1 double precision;
declare variable bwfs double precision;
declare variable bwfn double precision;
declare variable bwfttl double precision;
declare variable lendb double precision;
declare variable mwft integer;
declare variable t double precision;
declare variable mwfttl double precision;
declare variable cwfttl double precision;
declare variable cwfdiff double precision;
declare variable ulb double precision;
declare variable ulbac double precision;
declare variable lbwf1 double precision;
declare variable lbwf2 double precision;
declare variable gsdmttl double precision;
declare variable mwf0 smallint;
declare variable mwfnew smallint;
-- the stored row's figures as they were
declare variable o_dt1 date;
declare variable o_tplant varchar(10);
declare variable o_tshop varchar(10);
declare variable o_lb smallint;
declare variable o_j_no varchar(22);
declare variable o_flag6 varchar(5);
declare variable o_qno varchar(30);
declare variable o_fccs varchar(10);
declare variable o_sect double precision;
declare variable o_msect double precision;
declare variable o_asect double precision;
declare variable o_csect double precision;
declare variable o_tsect double precision;
declare variable o_gsdtrs double precision;
declare variable o_gsdttl double precision;
declare variable o_cwfttl double precision;
declare variable o_cwfdiff double precision;
declare variable o_wfdiff double precision;
declare variable o_bwf double precision;
declare variable o_bwfs double precision;
declare variable o_bwfn double precision;
declare variable o_bwfttl double precision;
declare variable o_lendb double precision;
declare variable o_mwfttl double precision;
declare variable o_mwft integer;
declare variable o_gsdm double precision;
declare variable o_gsdmttl double precision;
declare variable o_gsdmdiff double precision;
declare variable o_eff1 double precision;
declare variable o_eff2 double precision;
declare variable o_dbxl double precision;
declare variable o_ulb double precision;
declare variable o_ulbac double precision;
declare variable o_lbwf1 double precision;
declare variable o_lbwf2 double precision;
declare variable o_p1 double precision;
declare variable o_ksjs double precision;
declare variable o_ksjs1 double precision;
declare variable o_lst1 varchar(3);
declare variable o_lflag varchar(5);
-- what the run reads, by record versions (a version is the writing transaction)
declare variable v_n bigint;
declare variable v_s bigint;
declare variable v_m bigint;
declare variable in_m bigint;
declare variable fp_rows varchar(100);
declare variable fp_in varchar(400);
declare variable fp_old varchar(1000);
declare variable c_n bigint;
declare variable c_x bigint;
declare variable c_s bigint;
declare variable c_m bigint;
declare variable o_n bigint;
declare variable o_s bigint;
declare variable o_m bigint;
declare variable p_lo varchar(40);
declare variable p_hi varchar(40);
-- a line's calendar hours and live ledger section hours, walked day by day
-- along with its ledger rows
declare variable w_dt1 date;
declare variable w_sect double precision;
declare variable s_dt1 date;
declare variable s_psect double precision;
declare variable k_dt1 date;
declare variable k_seq integer;
declare variable k_ver bigint;
declare variable k_hold double precision;
declare day_hours cursor for (
  select date1, coalesce(sectt, 0) + coalesce(sectt1, 0) + coalesce(sectc, 0) hours from week52
  where line = :l_pline and date1 >= :x3
  plan (week52 order pk_week52)
  order by line, date1);
-- a day's rows summed in record order, as a look-up by the line and day index reads them
declare day_sect cursor for (
  select x.dt1, sum(coalesce(x.psect, 0)) psect from line_shjs x
  where x.pline = :l_pline and x.dt1 >= :x3 and x.dt1 <= :x4 and x.flag = '0' and x.flag6 is not null
  group by x.dt1
  plan (x order idx_line_shjs_line_day)
  order by x.dt1);
-- a line's calendar rows of the range, in the order its ledger rows are met
declare day_cal cursor for (
  select c.dt1, c.seq, c.rdb$record_version ver,
         coalesce(c.a2, 0) + coalesce(c.b2, 0) + coalesce(c.c2, 0) + coalesce(c.d2, 0) + coalesce(c.g2, 0) + coalesce(c.h2, 0) hold
  from qn_calendar c
  where c.pline = :l_pline and c.dt1 >= :x3 and c.dt1 <= :x4
  order by c.dt1, c.seq);
-- the stored rows of a scope: how many, and their row numbers and record
-- versions in a few figures
declare procedure stored_rows (pl varchar(40), ws varchar(10), x3 date, x4 date)
returns (n integer, fp varchar(100))
as
declare variable u bigint;
declare variable s bigint;
declare variable m bigint;
begin
  select count(*), coalesce(sum(q.upd_no), 0), coalesce(sum(q.rdb$record_version), 0), coalesce(max(q.rdb$record_version), 0)
  from tbl_qnwf q
  where q.dt1 >= :x3 and q.dt1 <= :x4
    and (q.tplant = :pl or :pl = '' or (position(';' in :pl) > 0 and f_substr(q.tplant, :pl) >= 0))
    and (:ws = '' or q.tshop = :ws)
  into :n, :u, :s, :m;
  fp = n || ':' || u || ':' || s || ':' || m;
end
begin
  if (x3 is null or x4 is null) then exit;
  pl = f_plantlist(x1);
  ws = trim(coalesce(x2, ''));

  -- the stored rows of the scope; those whose ledger row is met below are kept
  execute procedure stored_rows(:pl, :ws, :x3, :x4) returning_values :scoped, :fp_rows;
  kept = 0;
  met = 0;
  isold = 0;
  mwf0 = 0;
  mwfnew = 0;
  gsdbn = 0;
  bwfa = 0;
  bwfac = 0;
  bnused = 0;

  -- the line days, QNs, lines and loans the run may look up (a superset:
  -- every row of the range, of every plant), and this procedure's own
  -- version, so that a new definition runs in full; the live ledger rows of
  -- the range follow them: those of the scope, met below, and the others (o_*)
  select p.m || '|' || w.n || ':' || w.s || ':' || w.m || '|' || h.n || ':' || h.s || ':' || h.m
         || '|' || n.n || ':' || n.s || ':' || n.m || '|' || o.n || ':' || o.s || ':' || o.m,
         maxvalue(p.m, w.m, h.m, n.m, o.m)
  from (select coalesce(max(rdb$record_version), 0) m from rdb$procedures
        where rdb$package_name is null and rdb$procedure_name = 'SP_GEN_WKFORCE') p
  cross join (select count(*) n, coalesce(sum(rdb$record_version), 0) s, coalesce(max(rdb$record_version), 0) m
              from week52 where date1 >= :x3 and date1 <= :x4) w
  cross join (select count(*) n, coalesce(sum(rdb$record_version), 0) s, coalesce(max(rdb$record_version), 0) m
              from tblshedule) h
  cross join (select count(*) n, coalesce(sum(rdb$record_version), 0) s, coalesce(max(rdb$record_version), 0) m
              from tblline) n
  cross join (select count(*) n, coalesce(sum(rdb$record_version), 0) s, coalesce(max(rdb$record_version), 0) m
              from tblswfid_loan) o
  into :fp_in, :in_m;
  -- the live ledger rows of the range out of the scope (of one plant: found by
  -- the plant index); a line day's section hours (p1) count them too
  if (pl <> '' and position(';' in pl) = 0 and ws = '') then
    select count(*), coalesce(sum(rdb$record_version), 0), coalesce(max(rdb$record_version), 0)
    from line_shjs
    where dt1 >= :x3 and dt1 <= :x4 and flag = '0' and flag6 is not null
      and (tplant < :pl or tplant > :pl or tplant is null)
    plan (line_shjs index (idx_line_shjs_dt1, ix_line_shjs_plant_flag_day, ix_line_shjs_plant_flag_day,
                           ix_line_shjs_plant_flag_day))
    into :o_n, :o_s, :o_m;
  else
    select count(*), coalesce(sum(rdb$record_version), 0), coalesce(max(rdb$record_version), 0)
    from line_shjs l
    where l.dt1 >= :x3 and l.dt1 <= :x4 and l.flag = '0' and l.flag6 is not null
      and ((l.tplant = :pl or :pl = '' or (position(';' in :pl) > 0 and f_substr(l.tplant, :pl) >= 0))
           and (:ws = '' or l.tshop = :ws)) is not true
    into :o_n, :o_s, :o_m;

  -- nothing read changed since the scope's last run: nothing to write
  fp_old = null;
  select fp from tbl_qnwf_run where pl = :pl and ws = :ws and d1 = :x3 and d2 = :x4 into :fp_old;
  if (fp_old starting with fp_rows || '|') then
  begin
    -- the ledger rows and their calendar rows, as the run below meets them
    select count(*), coalesce(sum(l.rdb$record_version), 0), coalesce(max(l.rdb$record_version), 0),
           count(c.pline), coalesce(sum(c.rdb$record_version), 0), coalesce(max(c.rdb$record_version), 0)
    from line_shjs l
    left join qn_calendar c on c.pline = l.pline and c.seq = l.seq and c.dt1 = l.dt1
    where l.dt1 >= :x3 and l.dt1 <= :x4 and l.flag = '0' and l.flag6 is not null
      and (l.tplant = :pl or :pl = '' or (position(';' in :pl) > 0 and f_substr(l.tplant, :pl) >= 0))
      and (:ws = '' or l.tshop = :ws)
    into :v_n, :v_s, :v_m, :c_n, :c_s, :c_m;
    if (fp_old = fp_rows || '|' || v_n || ':' || v_s || ':' || v_m || '|' || c_n || ':' || c_s || ':' || c_m || '|' || fp_in
        || '|' || (o_n + v_n) || ':' || (o_s + v_s) || ':' || maxvalue(o_m, v_m)) then
      exit;
  end
  -- the plants the ledger rows below may have, for the plant index
  if (pl <> '' and position(';' in pl) = 0) then
  begin
    p_lo = pl;
    p_hi = pl;
  end
  else
  begin
    p_lo = '';
    select max(tplant) from line_shjs into :p_hi;
  end
  -- a line has stored rows only when the table had rows before the run: the
  -- run's own rows are of the lines before it
  any_stored = 0;
  if (exists(select 1 from tbl_qnwf)) then
    any_stored = 1;
  v_n = 0;
  v_s = 0;
  v_m = 0;
  c_x = 0;
  c_s = 0;
  c_m = 0;

  -- a new row takes the ledger's mobile workforce, bottleneck machines, style
  -- and colour and 0 for the other entries; a stored row's are read below
  for select l.rdb$record_version ver, l.pline, l.seq, l.dseq, l.dt1, l.tplant, l.tshop, l.j_no, l.flag6, l.cstyle, l.rwo,
             l.fccs, l.acol, l.lflag, l.lst1, l.ksjs, l.ksjs1, coalesce(l.psect, 0) psect, coalesce(l.csect_sp, 0) msect,
             coalesce(l.ceot, 0) csect, coalesce(l.lstr, 0) gsdtrs, coalesce(l.awf, 0) bwf, l.alrs, l.eff1, l.eff2_sp, l.dbxl,
             l.mwflb, l.mwfs, l.mwfa, l.mwfac, l.mwfbn, l.gsdmbn,
             iif(coalesce(l.mwflb, l.mwfs, l.mwfa, l.mwfac, l.mwfbn, l.gsdmbn) is null, 1, 0) nomwf
      from line_shjs l
      where l.dt1 >= :x3 and l.dt1 <= :x4 and l.flag = '0' and l.flag6 is not null
        and (l.tplant = :pl or :pl = '' or (position(';' in :pl) > 0 and f_substr(l.tplant, :pl) >= 0))
        and (:ws = '' or l.tshop = :ws)
        and (l.tplant between :p_lo and :p_hi or l.tplant is null)
      plan (l order ix_line_shjs_line_day index (idx_line_shjs_dt1, ix_line_shjs_plant_flag_day, ix_line_shjs_plant_flag_day))
      order by l.pline, l.dt1, l.seq
      as cursor lr
  do
  begin
    -- the line's balance switch, read once per line, and whether it has stored rows
    if (n_line is distinct from lr.pline) then
    begin
      l_pline = lr.pline;
      if (n_line is not null) then
      begin
        close day_hours;
        close day_sect;
        close day_cal;
      end
      n_line = l_pline;
      -- each walk's first row is read here; a walk at its end holds a null day
      -- (the day is cleared before each fetch: a fetch past the end leaves it so)
      open day_hours;
      w_dt1 = null;
      fetch day_hours into :w_dt1, :w_sect;
      open day_sect;
      s_dt1 = null;
      fetch day_sect into :s_dt1, :s_psect;
      open day_cal;
      k_dt1 = null;
      fetch day_cal into :k_dt1, :k_seq, :k_ver, :k_hold;
      day_dt1 = null;
      l_lb = 0;
      qn_seq = null;
      qp_seq = null;
      n_lbact = null;
      n_lbdt = null;
      select lbact, lbdt from tblline where pline = :l_pline into :n_lbact, :n_lbdt;
      -- the span of the days that loans to or from the line may cover in the range
      loan_from = null;
      loan_to = null;
      select min(o.dt1), max(coalesce(o.dt2, o.dt1)) from tblswfid_loan o
      where (o.toline = :l_pline or o.pline = :l_pline) and o.dt1 <= :x4 and coalesce(o.dt2, o.dt1) >= :x3
      into :loan_from, :loan_to;
      n_stored = 0;
      if (any_stored = 1) then
        if (exists(select 1 from tbl_qnwf q where q.pline = :l_pline)) then
          n_stored = 1;
    end

    -- the ledger's mobile workforce and bottleneck machines, unless a stored
    -- row's entries stand for them (mwf0: they hold the 0s of a ledger row
    -- without any, which a row without any leaves as they are)
    if (lr.nomwf = 0 or mwf0 = 0) then
    begin
      mwflb = coalesce(lr.mwflb, 0);
      mwfs = coalesce(lr.mwfs, 0);
      mwfa = coalesce(lr.mwfa, 0);
      mwfac = coalesce(lr.mwfac, 0);
      mwfbn = coalesce(lr.mwfbn, 0);
      gsdmbn = coalesce(lr.gsdmbn, 0);
      mwf0 = lr.nomwf;
      mwfnew = 1;
    end
    if (n_stored = 1) then
    begin
      select 1, coalesce(q.gsdbn, 0), coalesce(q.bwfa, 0), coalesce(q.bwfac, 0),
             coalesce(q.mwflb, 0), coalesce(q.mwfs, 0), coalesce(q.mwfa, 0), coalesce(q.mwfac, 0), coalesce(q.mwfbn, 0),
             coalesce(q.BNUSED, 0), coalesce(q.gsdmbn, 0), coalesce(q.bwfa1, 0), coalesce(q.cwfttlc, 0),
             coalesce(q.cwfdiffc, 0), coalesce(q.mwfttlc, 0),
             iif(q.dt1 >= :x3 and q.dt1 <= :x4
                 and (q.tplant = :pl or :pl = '' or (position(';' in :pl) > 0 and f_substr(q.tplant, :pl) >= 0))
                 and (:ws = '' or q.tshop = :ws), 1, 0),
             q.dt1, q.tplant, q.tshop, q.lb, q.j_no, q.flag6, q.qno, q.fccs, q.sect, q.msect, q.asect, q.csect, q.tsect,
             q.gsdtrs, q.gsdttl, q.cwfttl, q.cwfdiff, q.wfdiff, q.bwf, q.bwfs, q.bwfn, q.bwfttl, q.lendb, q.mwfttl, q.mwft,
             q.gsdm, q.gsdmttl, q.gsdmdiff, q.eff1, q.eff2, q.dbxl, q.ulb, q.ulbac, q.lbwf1, q.lbwf2, q.p1, q.ksjs, q.ksjs1,
             q.lst1, q.lflag
      from tbl_qnwf q
      where q.pline = :l_pline and q.seq = :lr.seq and q.dseq = :lr.dseq
      into :isold, :gsdbn, :bwfa, :bwfac, :mwflb, :mwfs, :mwfa, :mwfac, :mwfbn, :bnused, :gsdmbn,
           :bwfa1, :cwfttlc, :cwfdiffc, :mwfttlc, :inscope,
           :o_dt1, :o_tplant, :o_tshop, :o_lb, :o_j_no, :o_flag6, :o_qno, :o_fccs, :o_sect, :o_msect, :o_asect, :o_csect,
           :o_tsect, :o_gsdtrs, :o_gsdttl, :o_cwfttl, :o_cwfdiff, :o_wfdiff, :o_bwf, :o_bwfs, :o_bwfn, :o_bwfttl, :o_lendb,
           :o_mwfttl, :o_mwft, :o_gsdm, :o_gsdmttl, :o_gsdmdiff, :o_eff1, :o_eff2, :o_dbxl, :o_ulb, :o_ulbac, :o_lbwf1,
           :o_lbwf2, :o_p1, :o_ksjs, :o_ksjs1, :o_lst1, :o_lflag;
      if (isold = 1) then
      begin
        kept = kept + inscope;
        met = met + 1;
        mwf0 = 0;
        mwfnew = 1;
      end
    end
    v_n = v_n + 1;
    v_s = v_s + lr.ver;
    v_m = maxvalue(v_m, lr.ver);
    -- the row's calendar row: its on-hold hours, its record version counted (the rows
    -- without one are counted instead of those with one)
    while (k_dt1 < lr.dt1 or (k_dt1 = lr.dt1 and k_seq < lr.seq)) do
    begin
      k_dt1 = null;
      fetch day_cal into :k_dt1, :k_seq, :k_ver, :k_hold;
    end
    if (k_dt1 = lr.dt1 and k_seq = lr.seq) then
    begin
      l_hold = k_hold;
      c_s = c_s + k_ver;
      c_m = maxvalue(c_m, k_ver);
    end
    else
    begin
      l_hold = 0e0;
      c_x = c_x + 1;
    end

    -- the QN's machines when the QN changes (the line's QNs, cleared with each new line)
    if (qn_seq is distinct from lr.seq) then
    begin
      -- the QN met before this one is kept too: a day's QNs alternate
      if (qp_seq = lr.seq) then
      begin
        qt_trs = l_trs;
        l_trs = qp_trs;
        qp_trs = qt_trs;
        qp_seq = qn_seq;
      end
      else
      begin
        qp_seq = qn_seq;
        qp_trs = l_trs;
        l_trs = 0e0;
        select coalesce(trs, 0) from tblshedule where pline = :l_pline and seq = :lr.seq into :l_trs;
      end
      qn_seq = lr.seq;
    end

    -- hours (the figures are doubles: their literals are written as doubles, not converted at each use)
    -- a difference below 0 counts as 0 (maxvalue keeps the difference itself on a tie)
    asect = maxvalue(lr.msect - l_hold, 0e0);
    if (day_dt1 is distinct from lr.dt1) then
    begin
      day_dt1 = lr.dt1;
      -- the balance switch, once on, stays on for the line's later days
      if (l_lb = 0) then
        l_lb = iif(n_lbact = 1 and (n_lbdt is null or n_lbdt <= lr.dt1), 1, 0);
      while (w_dt1 < lr.dt1) do
      begin
        w_dt1 = null;
        fetch day_hours into :w_dt1, :w_sect;
      end
      l_tsect = iif(w_dt1 = lr.dt1, w_sect, 0e0);
      while (s_dt1 < lr.dt1) do
      begin
        s_dt1 = null;
        fetch day_sect into :s_dt1, :s_psect;
      end
      p1 = iif(s_dt1 = lr.dt1, s_psect, 0e0);
      lendb = 0;
      if (loan_from <= lr.dt1 and lr.dt1 <= loan_to) then
        select coalesce(sum(iif(o.toline = :l_pline, 1, 0) - iif(o.pline = :l_pline, 1, 0)), 0) from tblswfid_loan o
        where (o.toline = :l_pline or o.pline = :l_pline)
          and ((o.dt2 is null and o.dt1 = :lr.dt1) or (o.dt2 is not null and o.dt1 <= :lr.dt1 and :lr.dt1 <= o.dt2))
        into :lendb;
    end

    -- workforce
    bwfs = iif(lr.alrs is null, 0e0, lr.alrs - lr.bwf);
    bwfn = lr.bwf + bwfs;
    bwfttl = maxvalue(bwfn - bwfa, 0e0);
    -- the mobile workforce totals, when its entries were set again
    if (mwfnew = 1) then
    begin
      mwfttl = mwflb + mwfs + mwfa;
      mwft = round(mwfttl);
      mwfttl = mwfttl + mwfac;
      mwfnew = 0;
    end
    t = lr.gsdtrs + gsdbn;
    cwfttl = bwfttl + mwflb + mwfs + mwfa + mwfbn;
    cwfdiff = bwfttl - t;
    if (t > 0e0) then
    begin
      ulb = (1e0 + cwfdiff / t) * lr.eff1;
      ulbac = iif(lr.csect > 0e0, (1e0 - (t - (bwfn + bwfac + mwflb + mwfs + mwfac + mwfbn)) / t) * lr.eff1, 0e0);
      lbwf1 = (bwfn + bwfa + mwflb + mwfs + mwfa + mwfbn - t) / t * 1e2;
      lbwf2 = (gsdbn - mwfbn) / t * 1e2;
    end
    else
    begin
      ulb = 0e0;
      ulbac = 0e0;
      lbwf1 = 0e0;
      lbwf2 = 0e0;
    end

    -- machines
    gsdmttl = iif(lr.gsdtrs > 0e0, round(l_trs * minvalue(1e0, cwfttl / lr.gsdtrs)) + gsdmbn, l_trs + gsdmbn);

    if (isold = 0) then
    begin
      -- CsT figures of a new row
      if (lr.csect > 0e0) then
      begin
        bwfa1 = maxvalue(bwfn - bwfac, 0e0);
        mwfttlc = mwflb + mwfs + mwfac;
        cwfttlc = bwfa1 + mwfttlc;
        cwfdiffc = cwfttlc - t;
      end
      else
      begin
        bwfa1 = 0e0;
        mwfttlc = 0e0;
        cwfttlc = 0e0;
        cwfdiffc = 0e0;
      end
      insert into tbl_qnwf (pline, seq, dseq, dt1, tplant, tshop, lb, j_no, flag6, cstyle, qno, fccs, acol,
                            sect, msect, asect, csect, tsect, BNUSED, gsdtrs, gsdbn, gsdttl, cwfttl, cwfdiff, cwfttlc,
                            cwfdiffc, wfdiff, bwf, bwfs, bwfn, bwfa, bwfttl, bwfac, bwfa1, lendb, mwflb, mwfs, mwfa,
                            mwfac, mwfbn, mwfttl, mwft, mwfttlc, gsdm, gsdmttl, gsdmdiff, gsdmbn, eff1, eff2, dbxl,
                            ulb, ulbac, lbwf1, lbwf2, p1, ksjs, ksjs1, lst1, lflag, upd_no)
      values (:l_pline, :lr.seq, :lr.dseq, :lr.dt1, :lr.tplant, :lr.tshop, :l_lb, :lr.j_no, :lr.flag6, :lr.cstyle, :lr.rwo,
              :lr.fccs, :lr.acol, :lr.psect, :lr.msect, :asect, :lr.csect, :l_tsect, :bnused, :lr.gsdtrs, :gsdbn, :t, :cwfttl,
              :cwfdiff, :cwfttlc, :cwfdiffc, :cwfdiff, :lr.bwf, :bwfs, :bwfn, :bwfa, :bwfttl, :bwfac, :bwfa1, :lendb,
              :mwflb, :mwfs, :mwfa, :mwfac, :mwfbn, :mwfttl, :mwft, :mwfttlc, :l_trs, :gsdmttl, :gsdmttl - :l_trs,
              :gsdmbn, :lr.eff1, :lr.eff2_sp, :lr.dbxl, :ulb, :ulbac, :lbwf1, :lbwf2, :p1, :lr.ksjs, :lr.ksjs1, :lr.lst1,
              :lr.lflag, 0);
    end
    else
    begin
      -- only a row whose figures change is written
      if (o_dt1 is distinct from lr.dt1 or o_tplant is distinct from lr.tplant or o_tshop is distinct from lr.tshop
          or o_lb is distinct from l_lb or o_j_no is distinct from lr.j_no or o_flag6 is distinct from lr.flag6
          or o_qno is distinct from lr.rwo or o_fccs is distinct from lr.fccs or o_sect is distinct from lr.psect
          or o_msect is distinct from lr.msect or o_asect is distinct from asect or o_csect is distinct from lr.csect
          or o_tsect is distinct from l_tsect or o_gsdtrs is distinct from lr.gsdtrs or o_gsdttl is distinct from t
          or o_cwfttl is distinct from cwfttl or o_cwfdiff is distinct from cwfdiff or o_wfdiff is distinct from cwfdiff
          or o_bwf is distinct from lr.bwf or o_bwfs is distinct from bwfs or o_bwfn is distinct from bwfn
          or o_bwfttl is distinct from bwfttl or o_lendb is distinct from lendb or o_mwfttl is distinct from mwfttl
          or o_mwft is distinct from mwft or o_gsdm is distinct from l_trs or o_gsdmttl is distinct from gsdmttl
          or o_gsdmdiff is distinct from gsdmttl - l_trs or o_eff1 is distinct from lr.eff1
          or o_eff2 is distinct from lr.eff2_sp or o_dbxl is distinct from lr.dbxl or o_ulb is distinct from ulb
          or o_ulbac is distinct from ulbac or o_lbwf1 is distinct from lbwf1 or o_lbwf2 is distinct from lbwf2
          or o_p1 is distinct from p1 or o_ksjs is distinct from lr.ksjs or o_ksjs1 is distinct from lr.ksjs1
          or o_lst1 is distinct from lr.lst1 or o_lflag is distinct from lr.lflag) then
        update tbl_qnwf set dt1 = :lr.dt1, tplant = :lr.tplant, tshop = :lr.tshop, lb = :l_lb, j_no = :lr.j_no,
                            flag6 = :lr.flag6, qno = :lr.rwo, fccs = :lr.fccs, sect = :lr.psect, msect = :lr.msect,
                            asect = :asect, csect = :lr.csect, tsect = :l_tsect, gsdtrs = :lr.gsdtrs, gsdttl = :t,
                            cwfttl = :cwfttl, cwfdiff = :cwfdiff, wfdiff = :cwfdiff, bwf = :lr.bwf, bwfs = :bwfs,
                            bwfn = :bwfn, bwfttl = :bwfttl, lendb = :lendb, mwfttl = :mwfttl, mwft = :mwft,
                            gsdm = :l_trs, gsdmttl = :gsdmttl, gsdmdiff = :gsdmttl - :l_trs, eff1 = :lr.eff1,
                            eff2 = :lr.eff2_sp, dbxl = :lr.dbxl, ulb = :ulb, ulbac = :ulbac, lbwf1 = :lbwf1, lbwf2 = :lbwf2,
                            p1 = :p1, ksjs = :lr.ksjs, ksjs1 = :lr.ksjs1, lst1 = :lr.lst1, lflag = :lr.lflag
        where pline = :l_pline and seq = :lr.seq and dseq = :lr.dseq;
      -- the stored row's entries stay with it: the next row starts from 0
      gsdbn = 0;
      bwfa = 0;
      bwfac = 0;
      bnused = 0;
      isold = 0;
    end
  end

  if (n_line is not null) then
  begin
    close day_hours;
    close day_sect;
    close day_cal;
  end

  -- the rows met with a calendar row
  c_n = v_n - c_x;
  fp_in = fp_in || '|' || (o_n + v_n) || ':' || (o_s + v_s) || ':' || maxvalue(o_m, v_m);
  in_m = maxvalue(in_m, o_m, v_m);

  if (scoped > kept) then
  begin
    -- stored rows of the scope whose live ledger day now belongs to another
    -- workshop or plant take its identity (and leave the scope with their entries)
    update tbl_qnwf q
      set tplant = (select l.tplant from line_shjs l where l.pline = q.pline and l.seq = q.seq and l.dseq = q.dseq),
          tshop = (select l.tshop from line_shjs l where l.pline = q.pline and l.seq = q.seq and l.dseq = q.dseq)
    where q.dt1 >= :x3 and q.dt1 <= :x4
      and (q.tplant = :pl or :pl = '' or (position(';' in :pl) > 0 and f_substr(q.tplant, :pl) >= 0))
      and (:ws = '' or q.tshop = :ws)
      and exists (select 1 from line_shjs l
                  where l.pline = q.pline and l.seq = q.seq and l.dseq = q.dseq and l.flag = '0'
                    and l.flag6 is not null and l.dt1 >= :x3 and l.dt1 <= :x4
                    and ((l.tplant = :pl or :pl = '' or (position(';' in :pl) > 0 and f_substr(l.tplant, :pl) >= 0))
                         and (:ws = '' or l.tshop = :ws)) is not true);
    -- stored rows of the scope whose ledger day is no longer a live day of the range
    delete from tbl_qnwf q
    where q.dt1 >= :x3 and q.dt1 <= :x4
      and (q.tplant = :pl or :pl = '' or (position(';' in :pl) > 0 and f_substr(q.tplant, :pl) >= 0))
      and (:ws = '' or q.tshop = :ws)
      and not exists (select 1 from line_shjs l
                      where l.pline = q.pline and l.seq = q.seq and l.dseq = q.dseq and l.flag = '0'
                        and l.flag6 is not null and l.dt1 >= :x3 and l.dt1 <= :x4);
  end

  -- what this run read, for the next; not when this transaction wrote an
  -- input itself, as it may change it again without a new version
  if (current_transaction in (v_m, c_m, in_m)) then
    delete from tbl_qnwf_run where pl = :pl and ws = :ws and d1 = :x3 and d2 = :x4;
  else
  begin
    -- a scope that held no stored rows, where no ledger row met one, holds
    -- just the rows inserted above: upd_no 0, this transaction's version
    if (scoped = 0 and met = 0) then
      fp_rows = v_n || ':0:' || (v_n * current_transaction) || ':' || iif(v_n = 0, 0, current_transaction);
    else
      execute procedure stored_rows(:pl, :ws, :x3, :x4) returning_values :scoped, :fp_rows;
    update or insert into tbl_qnwf_run (pl, ws, d1, d2, fp)
    values (:pl, :ws, :x3, :x4, :fp_rows || '|' || :v_n || ':' || :v_s || ':' || :v_m || '|'
            || :c_n || ':' || :c_s || ':' || :c_m || '|' || :fp_in)
    matching (pl, ws, d1, d2);
  end
end^

set term ; ^
