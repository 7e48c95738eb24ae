-- The board's cell buttons: the bulk-sample rows of a QN, the style and
-- colour image charts, the two pick lists of the board row, and the QN-level
-- generation of the daily line ledger.

-- The bulk-sample rows of one QN, made by sp_merovan_gensample; the client
-- writes only s_fty, s_spc, s_addt and s_adt.
create table tblshedule_sample (
  pline    varchar(10) not null,
  seq      integer not null,
  s_type   varchar(10) not null,
  psiz     varchar(10) not null,
  s_order  integer not null,
  c_order  integer not null,
  s_qty    integer,
  s_ws     varchar(20) not null,
  s_ddt    date,
  s_addt   date,
  s_adt    date,
  s_swo    varchar(12),
  j2_job   varchar(10),
  acol     varchar(10),
  s_fty    varchar(10),
  s_spc    varchar(10),
  s_adjdt  date,
  s_fun    varchar(200),
  s_add    varchar(50),
  desc_en  varchar(100),
  dept     varchar(20),
  constraint pk_tblshedule_sample primary key (pline, seq, s_type, s_ws, psiz, c_order, s_order)
);

-- Picture of a colour code.
create table tbl_colchart (
  acol    varchar(10) not null,
  chartp  varchar(255),
  constraint pk_tbl_colchart primary key (acol)
);

-- Front and back pictures of a customer style and its sample approval.
create table tbl_stylechart (
  cstyle   varchar(35) not null,
  artno    varchar(20),
  chartp   varchar(255),
  chart1p  varchar(255),
  pb_jhdt  date,
  pb_sjdt  date,
  pb_wc    smallint default 0,
  constraint pk_tbl_stylechart primary key (cstyle)
);

-- Items standby stages; the board row's item_fm takes a description, so
-- they are as wide as it.
create table tbl_items_stg (
  seq         integer not null,
  stg_cde     varchar(10),
  stg_desc    varchar(10),
  stg_desc_e  varchar(10),
  constraint pk_tbl_items_stg primary key (seq)
);

-- Reasons for a sT3 due more than 30 days late.
create table tbl_st3_reason (
  seq      integer not null,
  rcde     varchar(10),
  rdesc    varchar(200),
  rdesc_e  varchar(200),
  constraint pk_tbl_st3_reason primary key (seq)
);

-- A QN's ledger row of a plan day.
create index ix_line_shjs_qn_date1 on line_shjs (pline, seq, date1);

SET TERM ^ ;

-- Whether a ledger row carries actual output.
create or alter function f_ledger_actual (aqty double precision, aqty_sp double precision, diff double precision)
returns smallint deterministic
as
begin
  return iif(coalesce(aqty, 0) >= 1 or coalesce(aqty_sp, 0) >= 1 or coalesce(diff, 0) >= 1, 1, 0);
end^

-- Divides QN (x1, x2) into its sewing days, from its start (cfksrq, cfksjs)
-- to its finish (cfwcrq, cfwcjs), one live row (flag '0') per day with
-- plannable sections. A day's psect is its PS, less the start section on the
-- first day, up to the finish section on the last. Rows with actual output
-- keep their ledger day and actual columns (a day that left the span keeps no
-- plan); rows without output that left the span get flag '1'. x3 is the run
-- stamp of the call. Only changed rows are written.
create or alter procedure SP_DIVIDEDSHJS (x1 varchar(10), x2 integer, x3 timestamp)
as
declare variable ks date;
declare variable kj double precision;
declare variable ws date;
declare variable wj double precision;
declare variable aks date;
declare variable flag3 varchar(5);
declare variable lst varchar(3);
declare variable lst1 varchar(3);
declare variable d date;
declare variable ps double precision;
declare variable psect double precision;
declare variable ksjs double precision;
declare variable ksjs1 double precision;
declare variable dlst varchar(3);
declare variable dlst1 varchar(3);
declare variable dseq integer;
declare variable n integer;
declare variable lastd date;
begin
  select cfksrq, coalesce(cfksjs, 0), cfwcrq, coalesce(cfwcjs, 0), a_aksrq, flag3
    from tblshedule where pline = :x1 and seq = :x2
    into :ks, :kj, :ws, :wj, :aks, :flag3;
  if (row_count = 0 or ks is null or ws is null or ks <= date '1899-12-30' or ws < ks) then exit;
  lst = '';
  if (aks > date '1899-12-30') then lst = 's';
  else if (exists (select 1 from tbl_schstatus where pline = :x1 and seq = :x2 and coalesce(sta1, '') <> '')) then lst = 'r';
  lst1 = iif(coalesce(flag3, '') starting with 'x', 'x', 'z');

  -- rows without a plan day take their ledger day
  update line_shjs set date1 = dt1 where pline = :x1 and seq = :x2 and date1 is null and dt1 is not null;

  -- the span's days: their row (a live one first) brought up to date, or a new one
  lastd = null;
  -- (a span of one day walks two and keeps the first)
  for select date1, ps from sp_line_days(:x1, :ks, maxvalue(datediff(day from :ks to :ws), 1)) where date1 <= :ws
      into :d, :ps
  do
  begin
    lastd = d;
    psect = ps;
    if (d = ws) then psect = wj;
    if (d = ks) then psect = psect - kj;
    if (ps > 0 and psect > 0) then
    begin
      ksjs = iif(d = ks, kj, 0);
      ksjs1 = iif(d = ws, wj, ps);
      dlst = iif(d = ks, lst, null);
      dlst1 = iif(d = ws, lst1, null);
      dseq = null;
      select first 1 dseq from line_shjs
        where pline = :x1 and seq = :x2 and date1 = :d
        order by flag, dseq
        into :dseq;
      if (dseq is null) then
      begin
        select coalesce(max(dseq), 0) + 1 from line_shjs where pline = :x1 and seq = :x2 into :n;
        insert into line_shjs (pline, seq, dseq, flag, date1, dt1, psect, ksjs, ksjs1, lst, lst1)
          values (:x1, :x2, :n, '0', :d, :d, :psect, :ksjs, :ksjs1, :dlst, :dlst1);
      end
      else
        update line_shjs set flag = '0', date1 = :d,
               dt1 = iif(f_ledger_actual(aqty, aqty_sp, diff) = 1 and dt1 is not null, dt1, :d),
               psect = :psect, ksjs = :ksjs, ksjs1 = :ksjs1, lst = :dlst, lst1 = :dlst1
          where pline = :x1 and seq = :x2 and dseq = :dseq
            and (flag is distinct from '0' or date1 is distinct from :d
                 or dt1 is distinct from iif(f_ledger_actual(aqty, aqty_sp, diff) = 1 and dt1 is not null, dt1, :d)
                 or psect is distinct from :psect or ksjs is distinct from :ksjs or ksjs1 is distinct from :ksjs1
                 or lst is distinct from :dlst or lst1 is distinct from :dlst1);
    end
  end
  if (lastd is null) then lastd = dateadd(-1 day to ks);

  -- rows whose day left the span (a day the walk reached with plannable
  -- sections left for the QN): dropped without output, kept without plan with it
  update line_shjs l set flag = '1'
    where l.pline = :x1 and l.seq = :x2 and l.flag = '0' and f_ledger_actual(l.aqty, l.aqty_sp, l.diff) = 0
      and not exists (select 1 from v_week52_ps w where w.line = :x1 and w.date1 = l.date1
                      and w.date1 between :ks and :lastd and w.ps > 0
                      and iif(w.date1 = :ws, :wj, w.ps) - iif(w.date1 = :ks, :kj, 0) > 0);
  update line_shjs l set psect = 0, ksjs = 0, ksjs1 = 0, lst = null, lst1 = null
    where l.pline = :x1 and l.seq = :x2 and l.flag = '0' and f_ledger_actual(l.aqty, l.aqty_sp, l.diff) = 1
      and not exists (select 1 from v_week52_ps w where w.line = :x1 and w.date1 = l.date1
                      and w.date1 between :ks and :lastd and w.ps > 0
                      and iif(w.date1 = :ws, :wj, w.ps) - iif(w.date1 = :ks, :kj, 0) > 0)
      and (l.psect is distinct from 0 or l.ksjs is distinct from 0 or l.ksjs1 is distinct from 0
           or l.lst is not null or l.lst1 is not null);

  -- live days numbered 1..n in day order, when they are not
  if (exists (select 1 from (select dseq, row_number() over (order by iif(flag = '0', 0, 1), dt1, dseq) as rn
                              from line_shjs where pline = :x1 and seq = :x2) r
              where r.dseq <> r.rn)) then
    execute procedure sp_merovan_fixqndseq(:x1, :x2);
end^

-- The learning curve of QN (x1, x2) with the ledger's defaults where the
-- curve holds none, and the QN's start phase s (1..10).
create or alter procedure sp_qn_learning (x1 varchar(10), x2 integer)
returns (s integer, lr1 double precision, lr2 double precision, lr3 double precision, lr4 double precision,
         lr5 double precision, lr6 double precision, lr7 double precision, lr8 double precision, lr9 double precision,
         lr10 double precision, le1 double precision, le2 double precision, le3 double precision, le4 double precision,
         le5 double precision, le6 double precision, le7 double precision, le8 double precision, le9 double precision,
         le10 double precision)
as
declare variable lflag varchar(5);
begin
  select lflag from tblshedule where pline = :x1 and seq = :x2 into :lflag;
  select lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10 from sp_qn_curve(:x1, :x2, 0) into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10;
  lr1 = coalesce(f_md_roundeven(lr1), 20); le1 = coalesce(le1, 60);
  lr2 = coalesce(f_md_roundeven(lr2), 60); le2 = coalesce(le2, 80);
  lr3 = coalesce(f_md_roundeven(lr3), 80); le3 = coalesce(le3, 90);
  lr4 = coalesce(f_md_roundeven(lr4), 100); le4 = coalesce(le4, 100);
  lr5 = coalesce(f_md_roundeven(lr5), 100); le5 = coalesce(le5, 100);
  lr6 = coalesce(f_md_roundeven(lr6), 120); le6 = coalesce(le6, 100);
  lr7 = coalesce(f_md_roundeven(lr7), 120); le7 = coalesce(le7, 100);
  lr8 = coalesce(f_md_roundeven(lr8), 120); le8 = coalesce(le8, 100);
  lr9 = coalesce(f_md_roundeven(lr9), 120); le9 = coalesce(le9, 100);
  lr10 = coalesce(f_md_roundeven(lr10), 120); le10 = coalesce(le10, 100);
  s = coalesce(f_qn_phase(lflag), 1);
  if (s < 1) then s = 1;
  if (s > 10) then s = 10;
  suspend;
end^

-- The phase reached after `cum` planned sections, walking from start phase s
-- over the curve's phase lengths: the integer part is the phase, the fraction
-- the share of it used (at most 0.99).
create or alter function f_qn_phase_at (cum double precision, s integer, lr1 double precision,
    lr2 double precision, lr3 double precision, lr4 double precision, lr5 double precision, lr6 double precision,
    lr7 double precision, lr8 double precision, lr9 double precision, lr10 double precision)
returns double precision
as
declare variable k integer;
declare variable r double precision;
declare variable ck double precision;
begin
  k = s;
  r = cum;
  ck = case k when 1 then lr1 when 2 then lr2 when 3 then lr3 when 4 then lr4 when 5 then lr5 when 6 then lr6 when 7 then lr7 when 8 then lr8 when 9 then lr9 when 10 then lr10 end;
  while (k < 10 and r >= ck) do
  begin
    r = r - ck;
    k = k + 1;
    ck = case k when 1 then lr1 when 2 then lr2 when 3 then lr3 when 4 then lr4 when 5 then lr5 when 6 then lr6 when 7 then lr7 when 8 then lr8 when 9 then lr9 when 10 then lr10 end;
  end
  return k + iif(ck > 0, minvalue(r / ck, 0.99), 0);
end^

-- Brings the live rows of QN (x1, x2) up to date from the QN: its identity
-- and rates, then per day in day order the learning-curve phase reached
-- (lflag1: the phase walked from the QN's start phase over the planned
-- sections of the earlier days, with the share used) and its efficiency
-- (eff1), the default plan (pqty 915, D_SECT 850), the adjusted plan (eot,
-- prj1; on actual sections prj1 follows them), the default loss, the work in
-- progress and the shares of the line day. With x3 1 the same write also
-- brings the running sums of SP_updlineshjslst up to date, so that a row is
-- written once; where both its plan (or its GAI %, eff2) and its chase
-- efficiency (dbxl) change, dbxl is written apart, so that the row's version
-- moves as with the two procedures in turn. Only changed rows are written.
create or alter procedure SP_updlineshjs_001 (x1 varchar(10), x2 integer, x3 smallint = 0)
as
declare variable q_tplant varchar(10);
declare variable q_tshop varchar(10);
declare variable q_j_no varchar(22);
declare variable q_j2_job varchar(10);
declare variable q_rwo varchar(10);
declare variable q_acol varchar(4);
declare variable q_cstyle varchar(35);
declare variable q_fccs varchar(8);
declare variable q_cwo varchar(10);
declare variable q_cwo_n varchar(20);
declare variable q_flag6 varchar(5);
declare variable q_flag3 varchar(5);
declare variable q_qnf varchar(5);
declare variable q_iecls varchar(10);
declare variable q_scqty integer;
declare variable q_xjs double precision;
declare variable q_alxjs double precision;
declare variable q_exjs double precision;
declare variable q_pfxjs double precision;
declare variable q_tmu double precision;
declare variable q_asah double precision;
declare variable q_esah double precision;
declare variable q_pfsah double precision;
declare variable q_lstrs double precision;
declare variable q_awf double precision;
declare variable q_ewf double precision;
declare variable q_trs double precision;
declare variable q_gzw integer;
declare variable q_mantbl integer;
declare variable q_tbu double precision;
declare variable q_lflag varchar(5);
declare variable q_ysjhl double precision;
declare variable lflag1 double precision;
declare variable eff1 double precision;
declare variable pqty double precision;
declare variable psect double precision;
declare variable dsect double precision;
declare variable prj1 double precision;
declare variable prj1sp double precision;
declare variable shjs double precision;
declare variable prj2 double precision;
declare variable pqty0 double precision;
declare variable mpsect double precision;
declare variable mpsectsp double precision;
declare variable gsl1 double precision;
declare variable sjshl double precision;
declare variable cum double precision;
declare variable cumdiff double precision;
declare variable cumdiffsp double precision;
declare variable ps double precision;
declare variable csect double precision;
declare variable csectsp double precision;
declare variable aqty double precision;
declare variable diff double precision;
declare variable diffsp double precision;
declare variable k integer;
declare variable s integer;
declare variable qnseq1 varchar(5);
declare variable d date;
declare variable dseq integer;
declare variable lr1 double precision; declare variable le1 double precision;
declare variable lr2 double precision; declare variable le2 double precision;
declare variable lr3 double precision; declare variable le3 double precision;
declare variable lr4 double precision; declare variable le4 double precision;
declare variable lr5 double precision; declare variable le5 double precision;
declare variable lr6 double precision; declare variable le6 double precision;
declare variable lr7 double precision; declare variable le7 double precision;
declare variable lr8 double precision; declare variable le8 double precision;
declare variable lr9 double precision; declare variable le9 double precision;
declare variable lr10 double precision; declare variable le10 double precision;
declare variable q_yszjs double precision;
declare variable xlbx double precision;
declare variable ycbx double precision;
declare variable xlbxsp double precision;
declare variable ycbxsp double precision;
declare variable aqty1 double precision;
declare variable aqtysp double precision;
declare variable ceot double precision;
declare variable lx double precision = 0;
declare variable ly double precision = 0;
declare variable lxs double precision = 0;
declare variable lys double precision = 0;
declare variable dbl double precision;
declare variable dblsp double precision;
declare variable dbxl double precision;
declare variable mwfbnc double precision;
declare variable o_qnf varchar(5);
declare variable o_mantbl integer;
declare variable o_pqty double precision;
declare variable o_eff1 double precision;
declare variable o_dbxl double precision;
declare variable o_eff2 double precision;
declare variable apart smallint;
declare variable p double precision;
declare variable eff2 double precision;
begin
  select tplant, tshop, j_no, j2_job, rwo, acol, cstyle, fccs, cwo, cwo_n, flag6, flag3, qnf, iecls, scqty,
         jxjs, alxjs, exjs, pfxjs, tmu, asah, esah, pfsah, lstrs, awf, ewf, trs, gzw, mantbl, tbu, lflag, ysjhl,
         coalesce(yszjs, 0)
    from tblshedule where pline = :x1 and seq = :x2
    into :q_tplant, :q_tshop, :q_j_no, :q_j2_job, :q_rwo, :q_acol, :q_cstyle, :q_fccs, :q_cwo, :q_cwo_n, :q_flag6,
         :q_flag3, :q_qnf, :q_iecls, :q_scqty, :q_xjs, :q_alxjs, :q_exjs, :q_pfxjs, :q_tmu, :q_asah, :q_esah, :q_pfsah,
         :q_lstrs, :q_awf, :q_ewf, :q_trs, :q_gzw, :q_mantbl, :q_tbu, :q_lflag, :q_ysjhl, :q_yszjs;
  if (row_count = 0) then exit;
  x3 = coalesce(x3, 0);
  -- rates as the row rules compute them when the row holds none
  if (coalesce(q_xjs, 0) <= 0 and q_tmu > 0) then q_xjs = 0.5 * coalesce(q_lstrs, q_trs, 25) / q_tmu;
  if (coalesce(q_alxjs, 0) <= 0 and q_asah > 0) then q_alxjs = 0.5 * coalesce(q_awf, q_trs, 25) / q_asah;
  select s, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10
    from sp_qn_learning(:x1, :x2)
    into :s, :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10;
  select coalesce(sum(tqty), 0) from tbl_lwo where pline = :x1 and seq = :x2 into :pqty0;
  pqty0 = coalesce(q_scqty, 0) - pqty0;
  cum = 0;
  cumdiff = 0;
  cumdiffsp = 0;
  for select dseq, dt1, coalesce(psect, 0), coalesce(csect, 0), coalesce(csect_sp, 0), coalesce(diff, 0),
             coalesce(diff_sp, 0), coalesce(xlbx, 0), coalesce(ycbx, 0), coalesce(xlbx_sp, 0), coalesce(ycbx_sp, 0),
             coalesce(aqty, 0), coalesce(aqty1, 0), coalesce(aqty_sp, 0), coalesce(ceot, 0),
             qnf, mantbl, pqty, eff1, dbxl, eff2
        from line_shjs where pline = :x1 and seq = :x2 and flag = '0' order by dt1, dseq
        into :dseq, :d, :psect, :csect, :csectsp, :diff, :diffsp, :xlbx, :ycbx, :xlbxsp, :ycbxsp,
             :aqty, :aqty1, :aqtysp, :ceot, :o_qnf, :o_mantbl, :o_pqty, :o_eff1, :o_dbxl, :eff2
  do
  begin
    o_eff2 = eff2;
    -- the phase reached by the day
    lflag1 = f_qn_phase_at(cum, s, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10);
    k = trunc(lflag1);
    eff1 = case k when 1 then le1 when 2 then le2 when 3 then le3 when 4 then le4 when 5 then le5 when 6 then le6 when 7 then le7 when 8 then le8 when 9 then le9 when 10 then le10 end;
    if (coalesce(eff1, 0) <= 0) then eff1 = coalesce(q_ysjhl, 100);
    pqty = psect * coalesce(q_xjs, 0) * eff1 / 100;
    dsect = psect * coalesce(q_alxjs, 0) * eff1 / 100;
    -- on actual sections prj1 and eff2 take the same pieces per section (exjs,
    -- else xjs), so that dbl = aqty x 100 / prj1 = eff2 x 100 / eff1
    p = coalesce(nullif(q_exjs, 0), q_xjs, 0);
    if (csect > 0) then prj1 = csect * p * eff1 / 100;
    else prj1 = pqty;
    if (csect > 0 and p > 0) then eff2 = aqty * 100 / (csect * p);
    if (csectsp > 0) then prj1sp = csectsp * coalesce(q_alxjs, 0) * eff1 / 100;
    else prj1sp = dsect;
    shjs = psect * (100 - eff1) / 100;
    prj2 = psect * (100 - eff1) / 100;
    mpsect = coalesce(q_scqty, 0) - cumdiff;
    mpsectsp = coalesce(q_scqty, 0) - cumdiffsp;
    ps = null;
    select ps from v_week52_ps where line = :x1 and date1 = :d into :ps;
    gsl1 = iif(ps > 0, psect * 100 / ps, 0);
    sjshl = iif(ps > 0, csect * 100 / ps, 0);
    select count(distinct l.seq) + 1 from line_shjs l
      where l.pline = :x1 and l.dt1 = :d and l.flag = '0' and l.seq < :x2
      into :qnseq1;
    -- the running sums as SP_updlineshjslst makes them from the row as written
    dbl = iif(prj1 > 0, aqty * 100 / prj1, 0);
    dblsp = iif(prj1sp > 0, aqtysp * 100 / prj1sp, 0);
    dbxl = iif(ceot > 0 and coalesce(q_xjs, 0) > 0, aqty1 * 100 / (ceot * coalesce(q_xjs, 0)), 0);
    mwfbnc = iif(q_yszjs > 0, (lx + xlbx + ly + ycbx) * 100 / q_yszjs, 0);
    apart = iif(x3 = 1 and o_dbxl is distinct from dbxl
                and (o_qnf is distinct from q_qnf or o_mantbl is distinct from q_mantbl
                     or o_pqty is distinct from pqty or o_eff1 is distinct from eff1
                     or o_eff2 is distinct from eff2), 1, 0);
    update line_shjs set
        tplant = :q_tplant,
        tshop = :q_tshop,
        j_no = :q_j_no,
        j2_job = :q_j2_job,
        rwo = :q_rwo,
        acol = :q_acol,
        cstyle = :q_cstyle,
        fccs = :q_fccs,
        cwo = :q_cwo,
        cwo_n = :q_cwo_n,
        flag6 = :q_flag6,
        flag3 = :q_flag3,
        qnf = :q_qnf,
        iecls = :q_iecls,
        scqty = :q_scqty,
        xjs = :q_xjs,
        alxjs = :q_alxjs,
        exjs = :q_exjs,
        pfxjs = :q_pfxjs,
        tmu = :q_tmu,
        asah = :q_asah,
        esah = :q_esah,
        pfsah = :q_pfsah,
        lstr = :q_lstrs,
        awf = :q_awf,
        ewf = :q_ewf,
        trs = :q_trs,
        gzw = :q_gzw,
        mantbl = :q_mantbl,
        tbu = :q_tbu,
        lflag = :q_lflag,
        lflag1 = :lflag1,
        eff1 = :eff1,
        peff = :eff1,
        prj4 = :eff1,
        pqty = :pqty,
        D_SECT_SP = :psect,
        D_SECT = :dsect,
        eot = :psect,
        eot_sp = :psect,
        prj1 = :prj1,
        prj1_sp = :prj1sp,
        eff2 = :eff2,
        shjs = :shjs,
        prj2 = :prj2,
        mwfsc = :q_awf,
        pqty0 = :pqty0,
        mpsect = :mpsect,
        mpsect_sp = :mpsectsp,
        gsl1 = :gsl1,
        GSL1_SP = :gsl1,
        sjshl = :sjshl,
        QNSEQ1 = :qnseq1,
        XLBX_LJ1 = iif(:x3 = 1, :lx, XLBX_LJ1), XLBX_LJ = iif(:x3 = 1, :lx + :xlbx, XLBX_LJ),
        YCBX_LJ1 = iif(:x3 = 1, :ly, YCBX_LJ1), YCBX_LJ = iif(:x3 = 1, :ly + :ycbx, YCBX_LJ),
        ZYCBX = iif(:x3 = 1, :xlbx + :ycbx, ZYCBX), ZYCBX_LJ1 = iif(:x3 = 1, :lx + :ly, ZYCBX_LJ1),
        ZYCBX_LJ = iif(:x3 = 1, :lx + :ly + :xlbx + :ycbx, ZYCBX_LJ),
        XLBX_LJ1_SP = iif(:x3 = 1, :lxs, XLBX_LJ1_SP), XLBX_LJ_SP = iif(:x3 = 1, :lxs + :xlbxsp, XLBX_LJ_SP),
        YCBX_LJ1_SP = iif(:x3 = 1, :lys, YCBX_LJ1_SP), YCBX_LJ_SP = iif(:x3 = 1, :lys + :ycbxsp, YCBX_LJ_SP),
        ZYCBX_SP = iif(:x3 = 1, :xlbxsp + :ycbxsp, ZYCBX_SP), ZYCBX_LJ1_SP = iif(:x3 = 1, :lxs + :lys, ZYCBX_LJ1_SP),
        ZYCBX_LJ_SP = iif(:x3 = 1, :lxs + :lys + :xlbxsp + :ycbxsp, ZYCBX_LJ_SP),
        MWFBNC = iif(:x3 = 1, :mwfbnc, MWFBNC), dbl = iif(:x3 = 1, :dbl, dbl), dbl_sp = iif(:x3 = 1, :dblsp, dbl_sp),
        dbxl = iif(:x3 = 1 and :apart = 0, :dbxl, dbxl)
      where pline = :x1 and seq = :x2 and dseq = :dseq
        and (tplant is distinct from :q_tplant or tshop is distinct from :q_tshop or j_no is distinct from :q_j_no
          or j2_job is distinct from :q_j2_job or rwo is distinct from :q_rwo or acol is distinct from :q_acol
          or cstyle is distinct from :q_cstyle or fccs is distinct from :q_fccs or cwo is distinct from :q_cwo
          or cwo_n is distinct from :q_cwo_n or flag6 is distinct from :q_flag6 or flag3 is distinct from :q_flag3
          or qnf is distinct from :q_qnf or iecls is distinct from :q_iecls or scqty is distinct from :q_scqty
          or xjs is distinct from :q_xjs or alxjs is distinct from :q_alxjs or exjs is distinct from :q_exjs
          or pfxjs is distinct from :q_pfxjs or tmu is distinct from :q_tmu or asah is distinct from :q_asah
          or esah is distinct from :q_esah or pfsah is distinct from :q_pfsah or lstr is distinct from :q_lstrs
          or awf is distinct from :q_awf or ewf is distinct from :q_ewf or trs is distinct from :q_trs
          or gzw is distinct from :q_gzw or mantbl is distinct from :q_mantbl or tbu is distinct from :q_tbu
          or lflag is distinct from :q_lflag or lflag1 is distinct from :lflag1 or eff1 is distinct from :eff1
          or peff is distinct from :eff1 or prj4 is distinct from :eff1 or pqty is distinct from :pqty
          or D_SECT_SP is distinct from :psect or D_SECT is distinct from :dsect or eot is distinct from :psect
          or eot_sp is distinct from :psect or prj1 is distinct from :prj1 or prj1_sp is distinct from :prj1sp
          or eff2 is distinct from :eff2 or shjs is distinct from :shjs or prj2 is distinct from :prj2 or mwfsc is distinct from :q_awf
          or pqty0 is distinct from :pqty0 or mpsect is distinct from :mpsect or mpsect_sp is distinct from :mpsectsp
          or gsl1 is distinct from :gsl1 or GSL1_SP is distinct from :gsl1 or sjshl is distinct from :sjshl
          or QNSEQ1 is distinct from :qnseq1
          or (:x3 = 1
              and (XLBX_LJ1 is distinct from :lx or XLBX_LJ is distinct from :lx + :xlbx or YCBX_LJ1 is distinct from :ly
                or YCBX_LJ is distinct from :ly + :ycbx or ZYCBX is distinct from :xlbx + :ycbx
                or ZYCBX_LJ1 is distinct from :lx + :ly or ZYCBX_LJ is distinct from :lx + :ly + :xlbx + :ycbx
                or XLBX_LJ1_SP is distinct from :lxs or XLBX_LJ_SP is distinct from :lxs + :xlbxsp
                or YCBX_LJ1_SP is distinct from :lys or YCBX_LJ_SP is distinct from :lys + :ycbxsp
                or ZYCBX_SP is distinct from :xlbxsp + :ycbxsp or ZYCBX_LJ1_SP is distinct from :lxs + :lys
                or ZYCBX_LJ_SP is distinct from :lxs + :lys + :xlbxsp + :ycbxsp
                or MWFBNC is distinct from :mwfbnc or dbl is distinct from :dbl or dbl_sp is distinct from :dblsp
                or dbxl is distinct from :dbxl)));
    if (apart = 1) then
      update line_shjs set dbxl = :dbxl where pline = :x1 and seq = :x2 and dseq = :dseq;
    lx = lx + xlbx;
    ly = ly + ycbx;
    lxs = lxs + xlbxsp;
    lys = lys + ycbxsp;
    cum = cum + psect;
    if (diff >= 1) then cumdiff = cumdiff + diff;
    cumdiffsp = cumdiffsp + diffsp;
  end
end^

-- Accumulates the live rows of QN (x1, x2) in day order: the running sums of
-- the efficiency loss (xlbx) and the behind sections (ycbx) up to the day
-- before (_LJ1) and the day (_LJ), their sum (ZYCBX), each with its 850 twin;
-- MWFBNC = ZYCBX_LJ x 100 / yszjs; GAI dbl, dbl_sp and the chase efficiency
-- dbxl. Divisors of 0 or less give 0. Only changed rows are written.
create or alter procedure SP_updlineshjslst (x1 varchar(10), x2 integer)
as
declare variable yszjs double precision;
declare variable dseq integer;
declare variable xlbx double precision;
declare variable ycbx double precision;
declare variable xlbxsp double precision;
declare variable ycbxsp double precision;
declare variable aqty double precision;
declare variable aqty1 double precision;
declare variable aqtysp double precision;
declare variable prj1 double precision;
declare variable prj1sp double precision;
declare variable ceot double precision;
declare variable xjs double precision;
declare variable lx double precision = 0;
declare variable ly double precision = 0;
declare variable lxs double precision = 0;
declare variable lys double precision = 0;
declare variable dbl double precision;
declare variable dblsp double precision;
declare variable dbxl double precision;
declare variable mwfbnc double precision;
begin
  select coalesce(yszjs, 0) from tblshedule where pline = :x1 and seq = :x2 into :yszjs;
  if (row_count = 0) then exit;
  for select dseq, coalesce(xlbx, 0), coalesce(ycbx, 0), coalesce(xlbx_sp, 0), coalesce(ycbx_sp, 0),
             coalesce(aqty, 0), coalesce(aqty1, 0), coalesce(aqty_sp, 0), coalesce(prj1, 0), coalesce(prj1_sp, 0),
             coalesce(ceot, 0), coalesce(xjs, 0)
        from line_shjs where pline = :x1 and seq = :x2 and flag = '0' order by dt1, dseq
        into :dseq, :xlbx, :ycbx, :xlbxsp, :ycbxsp, :aqty, :aqty1, :aqtysp, :prj1, :prj1sp, :ceot, :xjs
  do
  begin
    dbl = iif(prj1 > 0, aqty * 100 / prj1, 0);
    dblsp = iif(prj1sp > 0, aqtysp * 100 / prj1sp, 0);
    dbxl = iif(ceot > 0 and xjs > 0, aqty1 * 100 / (ceot * xjs), 0);
    mwfbnc = iif(yszjs > 0, (lx + xlbx + ly + ycbx) * 100 / yszjs, 0);
    update line_shjs set
        XLBX_LJ1 = :lx, XLBX_LJ = :lx + :xlbx, YCBX_LJ1 = :ly, YCBX_LJ = :ly + :ycbx,
        ZYCBX = :xlbx + :ycbx, ZYCBX_LJ1 = :lx + :ly, ZYCBX_LJ = :lx + :ly + :xlbx + :ycbx,
        XLBX_LJ1_SP = :lxs, XLBX_LJ_SP = :lxs + :xlbxsp, YCBX_LJ1_SP = :lys, YCBX_LJ_SP = :lys + :ycbxsp,
        ZYCBX_SP = :xlbxsp + :ycbxsp, ZYCBX_LJ1_SP = :lxs + :lys, ZYCBX_LJ_SP = :lxs + :lys + :xlbxsp + :ycbxsp,
        MWFBNC = :mwfbnc, dbl = :dbl, dbl_sp = :dblsp, dbxl = :dbxl
      where pline = :x1 and seq = :x2 and dseq = :dseq
        and (XLBX_LJ1 is distinct from :lx or XLBX_LJ is distinct from :lx + :xlbx or YCBX_LJ1 is distinct from :ly
          or YCBX_LJ is distinct from :ly + :ycbx or ZYCBX is distinct from :xlbx + :ycbx
          or ZYCBX_LJ1 is distinct from :lx + :ly or ZYCBX_LJ is distinct from :lx + :ly + :xlbx + :ycbx
          or XLBX_LJ1_SP is distinct from :lxs or XLBX_LJ_SP is distinct from :lxs + :xlbxsp
          or YCBX_LJ1_SP is distinct from :lys or YCBX_LJ_SP is distinct from :lys + :ycbxsp
          or ZYCBX_SP is distinct from :xlbxsp + :ycbxsp or ZYCBX_LJ1_SP is distinct from :lxs + :lys
          or ZYCBX_LJ_SP is distinct from :lxs + :lys + :xlbxsp + :ycbxsp
          or MWFBNC is distinct from :mwfbnc or dbl is distinct from :dbl or dbl_sp is distinct from :dblsp
          or dbxl is distinct from :dbxl);
    lx = lx + xlbx;
    ly = ly + ycbx;
    lxs = lxs + xlbxsp;
    lys = lys + ycbxsp;
  end
end^

-- The bulk-sample rows of QN (x1, x2): one per sample requirement of its WO
-- and colour in tbl_rwo_sample_new, the requirement's quantity shared over
-- the colour's open QNs by their quantity (sp_qn_shares), s_swo "PP" + WO
-- for samples of a PP workshop, else "PW" + WO. Existing rows keep s_fty,
-- s_spc, s_addt and s_adt; a row whose requirement is gone is deleted only
-- when those four are empty. Only changed rows are written.
create or alter procedure sp_merovan_gensample (x1 varchar(10), x2 integer)
as
declare variable job varchar(10);
declare variable acol varchar(4);
declare variable s_type varchar(10);
declare variable psiz varchar(10);
declare variable s_order integer;
declare variable c_order integer;
declare variable s_ws varchar(20);
declare variable qty integer;
declare variable s_ddt date;
declare variable s_fun varchar(200);
declare variable s_add varchar(50);
declare variable share bigint;
declare variable swo varchar(12);
begin
  select j2_job, acol from tblshedule where pline = :x1 and seq = :x2 into :job, :acol;
  if (row_count = 0) then exit;
  for select coalesce(s_type, ''), coalesce(psiz, ''), coalesce(s_order, 0), coalesce(c_order, 0), coalesce(s_ws, ''),
             sum(coalesce(s_qty, 0)), max(s_ddt), max(s_fun), max(s_add)
        from tbl_rwo_sample_new where j2_job = :job and acol = :acol
        group by 1, 2, 3, 4, 5
        into :s_type, :psiz, :s_order, :c_order, :s_ws, :qty, :s_ddt, :s_fun, :s_add
  do
  begin
    share = 0;
    select share from sp_qn_shares(:job, :acol, :qty) where pline = :x1 and seq = :x2 into :share;
    swo = iif(s_ws starting with 'PP', 'PP', 'PW') || coalesce(job, '');
    if (exists (select 1 from tblshedule_sample where pline = :x1 and seq = :x2 and s_type = :s_type and s_ws = :s_ws
                and psiz = :psiz and c_order = :c_order and s_order = :s_order)) then
      update tblshedule_sample set s_qty = :share, s_ddt = :s_ddt, s_swo = :swo, j2_job = :job, acol = :acol,
             s_fun = :s_fun, s_add = :s_add
        where pline = :x1 and seq = :x2 and s_type = :s_type and s_ws = :s_ws and psiz = :psiz
          and c_order = :c_order and s_order = :s_order
          and (s_qty is distinct from :share or s_ddt is distinct from :s_ddt or s_swo is distinct from :swo
               or j2_job is distinct from :job or acol is distinct from :acol or s_fun is distinct from :s_fun
               or s_add is distinct from :s_add);
    else
      insert into tblshedule_sample (pline, seq, s_type, psiz, s_order, c_order, s_ws, s_qty, s_ddt, s_swo, j2_job,
                                     acol, s_fun, s_add)
        values (:x1, :x2, :s_type, :psiz, :s_order, :c_order, :s_ws, :share, :s_ddt, :swo, :job, :acol, :s_fun, :s_add);
  end
  delete from tblshedule_sample t
    where t.pline = :x1 and t.seq = :x2
      and coalesce(t.s_fty, '') = '' and coalesce(t.s_spc, '') = '' and t.s_addt is null and t.s_adt is null
      and not exists (select 1 from tbl_rwo_sample_new r
                      where r.j2_job = :job and r.acol = :acol and coalesce(r.s_type, '') = t.s_type
                        and coalesce(r.psiz, '') = t.psiz and coalesce(r.s_order, 0) = t.s_order
                        and coalesce(r.c_order, 0) = t.c_order and coalesce(r.s_ws, '') = t.s_ws);
end^

SET TERM ; ^
