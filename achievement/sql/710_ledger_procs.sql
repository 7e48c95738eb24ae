-- Daily line ledger procedures: the QN's behind sections, the row rules on a
-- stored row, the day-level regeneration and the loss-section procedures.

-- The QNs of a line whose span covers a day (the day run's QNs): those
-- finishing on or after it and starting by it, met in the two indexes.
create index ix_tblshedule_line_fin on tblshedule (pline, cfwcrq);
create index ix_tblshedule_line_start on tblshedule (pline, cfksrq);

SET TERM ^ ;

-- Behind sections of QN (x1, x2) over its live rows, 850 scheme: loss
-- sections D1 = sum xlbx_sp, behind sections D2 = sum ycbx_sp, their total
-- o_yb, the QN's behind total o_sclhbs = yszjs + o_yb, the loss share o_wb =
-- D1 x 100 / o_sclhbs and o_sclhlh = the sum of the positive losses. An
-- unknown QN gives no row.
create or alter procedure sp_talvex_updsclh_qn1 (x1 varchar(10), x2 integer)
returns (o_sclhbs double precision, o_sclhlh double precision, o_xlbx double precision, o_ycbx double precision,
         o_yb double precision, o_wb double precision)
as
declare variable yszjs double precision;
begin
  select coalesce(yszjs, 0) from tblshedule where pline = :x1 and seq = :x2 into :yszjs;
  if (row_count = 0) then exit;
  select coalesce(sum(xlbx_sp), 0), coalesce(sum(ycbx_sp), 0), coalesce(sum(iif(xlbx_sp > 0, xlbx_sp, 0)), 0)
    from line_shjs where pline = :x1 and seq = :x2 and flag = '0'
    into :o_xlbx, :o_ycbx, :o_sclhlh;
  o_yb = o_xlbx + o_ycbx;
  o_sclhbs = yszjs + o_yb;
  o_wb = iif(o_sclhbs > 0, o_xlbx * 100 / o_sclhbs, 0);
  suspend;
end^

-- The same over the 915 columns xlbx and ycbx.
create or alter procedure sp_talvex_updsclh_qn (x1 varchar(10), x2 integer)
returns (o_sclhbs double precision, o_sclhlh double precision, o_xlbx double precision, o_ycbx double precision,
         o_yb double precision, o_wb double precision)
as
declare variable yszjs double precision;
begin
  select coalesce(yszjs, 0) from tblshedule where pline = :x1 and seq = :x2 into :yszjs;
  if (row_count = 0) then exit;
  select coalesce(sum(xlbx), 0), coalesce(sum(ycbx), 0), coalesce(sum(iif(xlbx > 0, xlbx, 0)), 0)
    from line_shjs where pline = :x1 and seq = :x2 and flag = '0'
    into :o_xlbx, :o_ycbx, :o_sclhlh;
  o_yb = o_xlbx + o_ycbx;
  o_sclhbs = yszjs + o_yb;
  o_wb = iif(o_sclhbs > 0, o_xlbx * 100 / o_sclhbs, 0);
  suspend;
end^

-- The row rules of the ledger forms on stored row (x1, x2, x3), as a user's
-- change of the trigger columns runs them: x4 1 for the ledger sheet's
-- variant (performance loss), 0 for the GAI form's; both take the pieces per
-- section as the day regeneration does (exjs, else xjs); x5 the schemes whose
-- output rule runs: 1 the 850, 0 the 915, 2 both.
-- The workforce rules always run. A divisor xjs, alxjs or eff1 of 0 or less
-- leaves what depends on it. Writes the row only when something changed.
create or alter procedure sp_line_shjs_rules (x1 varchar(10), x2 integer, x3 integer, x4 smallint, x5 smallint)
as
declare variable dseq integer;
declare variable dt1 date;
declare variable ksjs double precision;
declare variable xjs double precision;
declare variable exjs double precision;
declare variable alxjs double precision;
declare variable eff1 double precision;
declare variable aqty double precision;
declare variable aqty1 double precision;
declare variable csect double precision;
declare variable aqtysp double precision;
declare variable aqty1sp double precision;
declare variable csectsp double precision;
declare variable alrs double precision;
declare variable sjrs3 double precision;
declare variable awf double precision;
declare variable mwfsc double precision;
declare variable mwflb double precision;
declare variable mwfs double precision;
declare variable mwfa double precision;
declare variable diff double precision;
declare variable xlbx double precision;
declare variable ycbx double precision;
declare variable eff2 double precision;
declare variable prj1 double precision;
declare variable dbl double precision;
declare variable diffsp double precision;
declare variable xlbxsp double precision;
declare variable ycbxsp double precision;
declare variable eff2sp double precision;
declare variable prj1sp double precision;
declare variable sclhjs double precision;
declare variable qyjs double precision;
declare variable zktd double precision;
declare variable sjrs double precision;
declare variable sjrs1 double precision;
declare variable sjrs2 double precision;
declare variable rsxc double precision;
declare variable mwflbc double precision;
declare variable eff3 double precision;
declare variable eff3sp double precision;
declare variable t double precision;
declare variable k double precision;
declare variable a double precision;
declare variable c double precision;
declare variable p double precision;
declare variable x double precision;
declare variable y double precision;
declare variable cfksjs double precision;
declare variable cfwcjs double precision;
declare variable cfwcrq date;
declare variable scqty double precision;
declare variable q2 double precision;
begin
  select dseq, dt1, coalesce(ksjs, 0), coalesce(xjs, 0), coalesce(exjs, 0), coalesce(alxjs, 0), coalesce(eff1, 0),
         aqty, aqty1, csect, aqty_sp, aqty1_sp, csect_sp, alrs, sjrs3, awf, mwfsc, mwflb, mwfs, mwfa,
         diff, xlbx, ycbx, eff2, prj1, dbl, diff_sp, xlbx_sp, ycbx_sp, eff2_sp, prj1_sp, sclhjs, qyjs, zktd,
         sjrs, sjrs1, sjrs2, rsxc, mwflbc, eff3, eff3_sp
    from line_shjs where pline = :x1 and seq = :x2 and dseq = :x3
    into :dseq, :dt1, :ksjs, :xjs, :exjs, :alxjs, :eff1,
         :aqty, :aqty1, :csect, :aqtysp, :aqty1sp, :csectsp, :alrs, :sjrs3, :awf, :mwfsc, :mwflb, :mwfs, :mwfa,
         :diff, :xlbx, :ycbx, :eff2, :prj1, :dbl, :diffsp, :xlbxsp, :ycbxsp, :eff2sp, :prj1sp, :sclhjs, :qyjs, :zktd,
         :sjrs, :sjrs1, :sjrs2, :rsxc, :mwflbc, :eff3, :eff3sp;
  if (row_count = 0) then exit;
  t = 0;
  select coalesce(arr_ky, 0) from week52 where line = :x1 and date1 = :dt1 into :t;

  if (x5 = 0 or x5 = 2) then
  begin
    a = iif(coalesce(aqty, 0) = 0, 0.01, aqty);
    diff = a + coalesce(aqty1, 0);
    c = coalesce(csect, 0);
    k = iif(dseq = 1, ksjs, 0);
    y = iif(t - k >= c, t - c - k, 0);
    if (c > 0) then
    begin
      if (xjs > 0 and eff1 > 0) then xlbx = c - ((a / xjs) * eff2) / eff1;
    end
    else xlbx = 0;
    ycbx = y;
    if (csect is not null) then
    begin
      if (c > 0) then
      begin
        p = iif(exjs > 0, exjs, xjs);
        if (p > 0) then
        begin
          eff2 = aqty * 100 / (c * p);
          if (eff1 > 0) then
          begin
            prj1 = c * p * eff1 / 100;
            dbl = coalesce(aqty, 0) * 100 / prj1;
          end
        end
      end
      else eff2 = 0;
    end
  end

  if (x5 = 1 or x5 = 2) then
  begin
    cfksjs = 0; cfwcjs = 0; scqty = 0; cfwcrq = null;
    select coalesce(cfksjs, 0), coalesce(cfwcjs, 0), coalesce(scqty, 0), cfwcrq
      from tblshedule where pline = :x1 and seq = :x2 into :cfksjs, :cfwcjs, :scqty, :cfwcrq;
    select coalesce(sum(tsqty), 0) from tbl_lwo_sew_sp where pline = :x1 and seq = :x2 into :q2;
    a = coalesce(aqtysp, 0);
    diffsp = a + coalesce(aqty1sp, 0);
    c = coalesce(csectsp, 0);
    k = iif(dseq = 1, cfksjs, 0);
    if (dseq = 1) then
    begin
      y = iif(t - k >= c, t - k - c, 0);
      if (y > 0 and dt1 = cfwcrq) then y = maxvalue(0, cfwcjs - k - c);
    end
    else
    begin
      y = iif(t >= c, t - c, 0);
      if (y > 0 and dt1 = cfwcrq and scqty <= q2) then y = maxvalue(0, cfwcjs - c);
    end
    if (csectsp is not null) then
    begin
      if (c > 0) then
      begin
        if (alxjs > 0) then
        begin
          eff2sp = aqtysp * 100 / (c * alxjs);
          if (eff1 > 0) then prj1sp = c * alxjs * eff1 / 100;
        end
      end
      else eff2sp = 0;
    end
    if (c > 0) then
    begin
      if (coalesce(eff2sp, 0) > 0) then x = iif(eff1 > 0, c - (c * eff2sp) / eff1, coalesce(xlbxsp, 0));
      else x = c;
    end
    else x = 0;
    if (a = 0) then
    begin
      x = 0;
      y = 0;
    end
    xlbxsp = x;
    ycbxsp = y;
    if (y + x >= 0) then
    begin
      sclhjs = y + x;
      qyjs = 0;
    end
    else
    begin
      sclhjs = 0;
      qyjs = y + x;
    end
    if (x4 = 1) then zktd = sclhjs + qyjs;
  end

  -- workforce
  sjrs = coalesce(alrs, 0) + coalesce(sjrs3, 0);
  sjrs1 = coalesce(alrs, 0);
  sjrs2 = coalesce(mwflb, 0) + coalesce(mwfa, 0) + coalesce(mwfs, 0);
  if (coalesce(alrs, 0) > 0) then
  begin
    rsxc = alrs - awf;
    mwflbc = alrs - mwfsc;
    eff3 = eff2 * awf / alrs;
    eff3sp = eff2sp * awf / alrs;
  end
  else
  begin
    rsxc = 0;
    mwflbc = 0;
  end

  update line_shjs set diff = :diff, xlbx = :xlbx, ycbx = :ycbx, eff2 = :eff2, prj1 = :prj1, dbl = :dbl,
         diff_sp = :diffsp, xlbx_sp = :xlbxsp, ycbx_sp = :ycbxsp, eff2_sp = :eff2sp, prj1_sp = :prj1sp,
         sclhjs = :sclhjs, qyjs = :qyjs, zktd = :zktd, sjrs = :sjrs, sjrs1 = :sjrs1, sjrs2 = :sjrs2,
         rsxc = :rsxc, mwflbc = :mwflbc, eff3 = :eff3, eff3_sp = :eff3sp
    where pline = :x1 and seq = :x2 and dseq = :x3
      and (diff is distinct from :diff or xlbx is distinct from :xlbx or ycbx is distinct from :ycbx
        or eff2 is distinct from :eff2 or prj1 is distinct from :prj1 or dbl is distinct from :dbl
        or diff_sp is distinct from :diffsp
        or xlbx_sp is distinct from :xlbxsp or ycbx_sp is distinct from :ycbxsp or eff2_sp is distinct from :eff2sp
        or prj1_sp is distinct from :prj1sp or sclhjs is distinct from :sclhjs or qyjs is distinct from :qyjs
        or zktd is distinct from :zktd or sjrs is distinct from :sjrs or sjrs1 is distinct from :sjrs1
        or sjrs2 is distinct from :sjrs2 or rsxc is distinct from :rsxc or mwflbc is distinct from :mwflbc
        or eff3 is distinct from :eff3 or eff3_sp is distinct from :eff3sp);
end^

-- Whether a line (its plant and workshop) is in the scope of a day run:
-- plant x1 ("KBT" is KB, CN/GX/GD their plants), workshop list x2 (';'),
-- line x3; an empty text is all.
create or alter function f_ledger_scope (tplant varchar(10), tshop varchar(10), pline varchar(10),
                                         x1 varchar(10), x2 varchar(200), x3 varchar(10))
returns smallint
as
declare variable pl varchar(40);
begin
  pl = f_plantlist(x1);
  if (pl <> '' and f_substr(tplant, pl) < 0) then return 0;
  if (trim(coalesce(x2, '')) <> '' and f_substr(tshop, trim(x2)) < 0) then return 0;
  if (trim(coalesce(x3, '')) <> '' and pline is distinct from upper(trim(x3))) then return 0;
  return 1;
end^

-- The lines in the scope of a day run (plant x1, workshop list x2, line x3),
-- in line order: f_ledger_scope with the texts worked out once (a single
-- plant is first matched as it stands).
create or alter procedure sp_ledger_scope_lines (x1 varchar(10), x2 varchar(200), x3 varchar(10))
returns (pline varchar(10))
as
declare variable pl varchar(40);
declare variable ws varchar(200);
declare variable ln varchar(10);
begin
  pl = f_plantlist(x1);
  ws = trim(coalesce(x2, ''));
  ln = upper(trim(coalesce(x3, '')));
  for select l.pline from tblline l
      where (:pl = '' or ((position(';' in :pl) > 0 or l.tplant = :pl) and f_substr(l.tplant, :pl) >= 0))
        and (:ws = '' or f_substr(l.tshop, :ws) >= 0)
        and (:ln = '' or l.pline = :ln)
      order by l.pline
      into :pline
  do
    suspend;
end^

-- The QNs of line x1 on day d: open QNs whose span covers d, and QNs with a
-- live ledger row on d; in QN order.
create or alter procedure sp_ledger_line_day_qns (x1 varchar(10), d date)
returns (seq integer)
as
begin
  for select q.seq
      from (select s.seq from tblshedule s
              where s.pline = :x1 and s.cfwcrq >= :d and s.cfksrq <= :d and coalesce(s.yzh, 0) = 0
              plan (s index (ix_tblshedule_line_fin, ix_tblshedule_line_start))
            union
            select j.seq from line_shjs j where j.pline = :x1 and j.dt1 = :d and j.flag = '0'
              and exists (select 1 from tblshedule s where s.pline = j.pline and s.seq = j.seq)) q
      order by q.seq
      into :seq
  do
    suspend;
end^

-- The QNs of a day run (d, plant x1, workshop list x2, line x3), line by line.
create or alter procedure sp_ledger_day_qns (d date, x1 varchar(10), x2 varchar(200), x3 varchar(10))
returns (pline varchar(10), seq integer)
as
declare variable line varchar(10);
begin
  if (d is null or d <= date '1899-12-30') then exit;
  for select pline from sp_ledger_scope_lines(:x1, :x2, :x3) into :line
  do
    for select seq from sp_ledger_line_day_qns(:line, :d) into :seq
    do
    begin
      pline = line;
      suspend;
    end
end^

-- First of the day pair: divides each QN of the run into its days and brings
-- its rows up to date from the QN. A QN whose inputs did not change since its
-- last build already holds what a rebuild would write and is skipped; it is
-- rebuilt when never built by the pair, when an input was recorded since
-- (tbl_ledger_qnchg), or when a learning curve of its plant took effect after
-- its build day. A rebuilt QN's rows get their running sums in the same write.
create or alter procedure sp_updlineshjs_lst_pline (d date, x1 varchar(10), x2 varchar(200), x3 varchar(10))
as
declare variable pline varchar(10);
declare variable seq integer;
declare variable now timestamp;
declare variable ctx integer;
declare variable divide smallint;
begin
  now = current_timestamp;
  if (d is null or d <= date '1899-12-30') then exit;
  for select pline from sp_ledger_scope_lines(:x1, :x2, :x3) into :pline
  do
    for select q.seq from sp_ledger_line_day_qns(:pline, :d) q
        left join tbl_ledger_qnbuilt b on b.pline = :pline and b.seq = q.seq
        where b.bdate is null or b.bdate > current_date
           or exists (select 1 from tbl_ledger_qnchg c where c.pline = :pline and c.seq = q.seq)
           or (b.bdate < current_date
               and exists (select 1 from tblshedule s join tblplant_learn p on p.tplant = s.tplant
                           where s.pline = :pline and s.seq = q.seq and p.edt > b.bdate and p.edt <= current_date))
        into :seq
    do
    begin
      -- built today and since changed only in its rows' other columns: its
      -- division would write nothing
      divide = iif(exists (select 1 from tbl_ledger_qnbuilt where pline = :pline and seq = :seq and bdate = current_date)
                   and not exists (select 1 from tbl_ledger_qnchg where pline = :pline and seq = :seq and kind = 0), 0, 1);
      delete from tbl_ledger_qnchg where pline = :pline and seq = :seq;
      ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_QN', :pline || '/' || :seq);
      if (divide = 1) then
        execute procedure SP_DIVIDEDSHJS(:pline, :seq, :now);
      execute procedure SP_updlineshjs_001(:pline, :seq, 1);
      ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_QN', null);
      if (not exists (select 1 from tbl_ledger_qnbuilt where pline = :pline and seq = :seq and bdate = current_date)) then
        update or insert into tbl_ledger_qnbuilt (pline, seq, bdate) values (:pline, :seq, current_date)
          matching (pline, seq);
      when any do
      begin
        ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_QN', null);
        exception;
      end
    end
end^

-- Second of the day pair: the accumulations of each QN of the run that
-- changed since its last build or was never built (a QN the first rebuilt
-- has them already), then per line day on d the QNs' order (QNSEQ1), their
-- shares of the line day (gsl1, GSL1_SP) and the actual sections' share
-- (sjshl). tm is the run stamp.
create or alter procedure sp_tbl_lineshjs_pline (tm timestamp, x1 varchar(10), x2 varchar(200), d date, x3 varchar(10))
as
declare variable seq integer;
declare variable line varchar(10);
declare variable dseq integer;
declare variable psect double precision;
declare variable csect double precision;
declare variable ps double precision;
declare variable n integer;
declare variable lastseq integer;
declare variable qnseq1 varchar(5);
declare variable gsl1 double precision;
declare variable sjshl double precision;
declare variable o_qnseq1 varchar(5);
declare variable o_gsl1 double precision;
declare variable o_gsl1sp double precision;
declare variable o_sjshl double precision;
declare variable ctx integer;
begin
  -- line by line: the running sums of the line's QNs of the day changed
  -- since their build or never built, then the line day (the two touch
  -- different columns, so one line's turn does not bear on another's)
  for select pline from sp_ledger_scope_lines(:x1, :x2, :x3) into :line
  do
  begin
    if (d is not null and d > date '1899-12-30') then
      for select q.seq from sp_ledger_line_day_qns(:line, :d) q
          where exists (select 1 from tbl_ledger_qnchg c where c.pline = :line and c.seq = q.seq)
             or not exists (select 1 from tbl_ledger_qnbuilt b where b.pline = :line and b.seq = q.seq)
          into :seq
      do
      begin
        ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_QN', :line || '/' || :seq);
        execute procedure SP_updlineshjslst(:line, :seq);
        ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_QN', null);
        when any do
        begin
          ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_QN', null);
          exception;
        end
      end
    -- the line day's pass, when it never ran there or a live row or the
    -- day's plannable sections changed since (tbl_ledger_daychg)
    if (not exists (select 1 from tbl_ledger_daypass where pline = :line and dt1 = :d)
        or exists (select 1 from tbl_ledger_daychg where pline = :line and dt1 = :d)) then
    begin
      delete from tbl_ledger_daychg where pline = :line and dt1 = :d;
      ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_DAY', :line || '/' || :d);
      n = 0;
      lastseq = null;
      ps = null;
      for select j.seq, j.dseq, coalesce(j.psect, 0), coalesce(j.csect, 0), j.QNSEQ1, j.gsl1, j.GSL1_SP, j.sjshl
          from line_shjs j where j.pline = :line and j.dt1 = :d and j.flag = '0'
          order by j.seq, j.dseq
          into :seq, :dseq, :psect, :csect, :o_qnseq1, :o_gsl1, :o_gsl1sp, :o_sjshl
      do
      begin
        if (ps is null) then
        begin
          select ps from v_week52_ps where line = :line and date1 = :d into :ps;
          ps = coalesce(ps, 0);
        end
        if (seq is distinct from lastseq) then n = n + 1;
        lastseq = seq;
        qnseq1 = cast(n as varchar(5));
        gsl1 = iif(ps > 0, psect * 100 / ps, 0);
        sjshl = iif(ps > 0, csect * 100 / ps, 0);
        if (o_qnseq1 is distinct from qnseq1 or o_gsl1 is distinct from gsl1 or o_gsl1sp is distinct from gsl1
            or o_sjshl is distinct from sjshl) then
          update line_shjs set QNSEQ1 = :qnseq1, gsl1 = :gsl1, GSL1_SP = :gsl1, sjshl = :sjshl
            where pline = :line and seq = :seq and dseq = :dseq
              and (QNSEQ1 is distinct from :qnseq1 or gsl1 is distinct from :gsl1 or GSL1_SP is distinct from :gsl1
                   or sjshl is distinct from :sjshl);
      end
      ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_DAY', null);
      if (d is not null and not exists (select 1 from tbl_ledger_daypass where pline = :line and dt1 = :d)) then
        insert into tbl_ledger_daypass (pline, dt1) values (:line, :d);
      when any do
      begin
        ctx = rdb$set_context('USER_TRANSACTION', 'LEDGER_DAY', null);
        exception;
      end
    end
  end
end^

-- The GAI form's regeneration of a day: the day pair for plant x1,
-- workshops x2, line x3 and day d.
create or alter procedure sp_merovan_regenerategai_new (x1 varchar(10), x2 varchar(200), x3 varchar(10), d date)
as
begin
  execute procedure sp_updlineshjs_lst_pline(:d, :x1, :x2, :x3);
  execute procedure sp_tbl_lineshjs_pline(current_timestamp, :x1, :x2, :d, :x3);
end^

-- The loss-section row of QN (x1, x2) on day x3, made when missing with the
-- QN's identity and its order among the QNs of the line day; existing
-- figures stay.
create or alter procedure sp_genqncalendar (x1 varchar(10), x2 integer, x3 date)
as
declare variable n integer;
declare variable qnseq1 varchar(5);
begin
  if (x3 is null or x3 <= date '1899-12-30') then exit;
  if (not exists (select 1 from tblshedule where pline = :x1 and seq = :x2)) then exit;
  select count(distinct seq) + 1 from line_shjs where pline = :x1 and dt1 = :x3 and flag = '0' and seq < :x2 into :n;
  qnseq1 = cast(n as varchar(5));
  if (exists (select 1 from qn_calendar where pline = :x1 and seq = :x2 and dt1 = :x3)) then
    update qn_calendar set QNSEQ1 = :qnseq1
      where pline = :x1 and seq = :x2 and dt1 = :x3 and QNSEQ1 is distinct from :qnseq1;
  else
    insert into qn_calendar (pline, seq, dt1, j_no, j2_job, cwo, rwo, fccs, QNSEQ1)
      select pline, seq, :x3, left(j_no, 20), j2_job, cwo, rwo, fccs, :qnseq1
        from tblshedule where pline = :x1 and seq = :x2;
end^

-- The loss-section rows of every QN with a live ledger row on line day (x1, x2).
create or alter procedure sp_genqncalendar_line (x1 varchar(10), x2 date)
as
declare variable seq integer;
begin
  for select distinct seq from line_shjs where pline = :x1 and dt1 = :x2 and flag = '0' into :seq
  do
    execute procedure sp_genqncalendar(:x1, :seq, :x2);
end^

-- Line day (x1, x2) after a QN's loss sections were saved: its QN-code
-- figures are the sums of the day's QN rows; the day is recomputed.
create or alter procedure sp_qnupdateweek52_new (x1 varchar(10), x2 date)
as
declare variable a2 double precision;
declare variable b2 double precision;
declare variable c2 double precision;
declare variable d2 double precision;
declare variable g2 double precision;
declare variable h2 double precision;
begin
  if (not exists (select 1 from week52 where line = :x1 and date1 = :x2)) then exit;
  select coalesce(sum(a2), 0), coalesce(sum(b2), 0), coalesce(sum(c2), 0), coalesce(sum(d2), 0),
         coalesce(sum(g2), 0), coalesce(sum(h2), 0)
    from qn_calendar where pline = :x1 and dt1 = :x2
    into :a2, :b2, :c2, :d2, :g2, :h2;
  if (exists (select 1 from week52 where line = :x1 and date1 = :x2
              and (a2 is distinct from :a2 or b2 is distinct from :b2 or c2 is distinct from :c2
                   or d2 is distinct from :d2 or g2 is distinct from :g2 or h2 is distinct from :h2))) then
  begin
    update week52 set a2 = :a2, b2 = :b2, c2 = :c2, d2 = :d2, g2 = :g2, h2 = :h2 where line = :x1 and date1 = :x2;
    execute procedure sp_week52_recalc(:x1, :x2);
  end
end^

-- Line day (x1, x2) takes the total sections entered for it (tbl_linezjs):
-- its actual sections (ttl), split over its live ledger rows by their
-- planned sections into the 850 actual sections, whose rows then follow
-- the 850 output rule.
create or alter procedure sp_updline_csect (x1 varchar(10), x2 date)
as
declare variable zjs double precision;
declare variable tot double precision;
declare variable seq integer;
declare variable dseq integer;
declare variable psect double precision;
declare variable c double precision;
begin
  select zjs from tbl_linezjs where pline = :x1 and date1 = :x2 into :zjs;
  if (row_count = 0 or zjs is null) then exit;
  update week52 set ttl = :zjs where line = :x1 and date1 = :x2 and ttl is distinct from :zjs;
  select coalesce(sum(psect), 0) from line_shjs where pline = :x1 and dt1 = :x2 and flag = '0' and psect > 0 into :tot;
  if (tot <= 0) then exit;
  for select seq, dseq, coalesce(psect, 0) from line_shjs where pline = :x1 and dt1 = :x2 and flag = '0'
      into :seq, :dseq, :psect
  do
  begin
    c = iif(psect > 0, zjs * psect / tot, 0);
    if (exists (select 1 from line_shjs where pline = :x1 and seq = :seq and dseq = :dseq
                and csect_sp is distinct from :c)) then
    begin
      update line_shjs set csect_sp = :c where pline = :x1 and seq = :seq and dseq = :dseq;
      execute procedure sp_line_shjs_rules(:x1, :seq, :dseq, 1, 1);
    end
  end
end^

-- The split rows of line day (x1, x2): one per QN with a live ledger row on
-- the day, its identity and flow from the row; entered spans stay; rows of
-- QNs no longer on the day go.
create or alter procedure sp_merovan_lineshjs_qnf (x1 varchar(10), x2 date)
as
declare variable seq integer;
declare variable j_no varchar(22);
declare variable j2_job varchar(10);
declare variable acol varchar(4);
declare variable rwo varchar(10);
declare variable fccs varchar(8);
declare variable qnf varchar(5);
begin
  delete from line_shjs_tmpjs t where t.pline = :x1 and t.dt1 = :x2
    and not exists (select 1 from line_shjs j where j.pline = t.pline and j.seq = t.seq and j.dt1 = t.dt1
                    and j.flag = '0');
  for select seq, max(j_no), max(j2_job), max(acol), max(rwo), max(fccs), max(qnf)
      from line_shjs where pline = :x1 and dt1 = :x2 and flag = '0' group by seq
      into :seq, :j_no, :j2_job, :acol, :rwo, :fccs, :qnf
  do
  begin
    if (exists (select 1 from line_shjs_tmpjs where pline = :x1 and seq = :seq and dt1 = :x2)) then
      update line_shjs_tmpjs set j_no = :j_no, j2_job = :j2_job, acol = :acol, rwo = :rwo, fccs = :fccs, qnf = :qnf
        where pline = :x1 and seq = :seq and dt1 = :x2
          and (j_no is distinct from :j_no or j2_job is distinct from :j2_job or acol is distinct from :acol
               or rwo is distinct from :rwo or fccs is distinct from :fccs or qnf is distinct from :qnf);
    else
      insert into line_shjs_tmpjs (pline, seq, dt1, j_no, j2_job, acol, rwo, fccs, qnf)
        values (:x1, :seq, :x2, :j_no, :j2_job, :acol, :rwo, :fccs, :qnf);
  end
end^

-- Shares of total x3 over the split rows of line day (x1, x2): each QN's
-- span (tsect - fsect) of the sum of the spans; when every span is 0, by the
-- QNs' planned sections of the day.
create or alter procedure sp_merovan_lineshjs_qnf1 (x1 varchar(10), x2 date, x3 double precision)
as
declare variable tot double precision;
declare variable ptot double precision;
declare variable seq integer;
declare variable span double precision;
declare variable psect double precision;
declare variable q double precision;
begin
  x3 = coalesce(x3, 0);
  select coalesce(sum(maxvalue(coalesce(tsect, 0) - coalesce(fsect, 0), 0)), 0)
    from line_shjs_tmpjs where pline = :x1 and dt1 = :x2 into :tot;
  select coalesce(sum(psect), 0) from line_shjs where pline = :x1 and dt1 = :x2 and flag = '0' and psect > 0 into :ptot;
  for select t.seq, maxvalue(coalesce(t.tsect, 0) - coalesce(t.fsect, 0), 0),
             (select coalesce(sum(j.psect), 0) from line_shjs j
               where j.pline = t.pline and j.seq = t.seq and j.dt1 = t.dt1 and j.flag = '0' and j.psect > 0)
      from line_shjs_tmpjs t where t.pline = :x1 and t.dt1 = :x2
      into :seq, :span, :psect
  do
  begin
    if (tot > 0) then q = span * x3 / tot;
    else q = iif(ptot > 0, psect * x3 / ptot, 0);
    update line_shjs_tmpjs set qsect = :q where pline = :x1 and seq = :seq and dt1 = :x2 and qsect is distinct from :q;
  end
end^

SET TERM ; ^

SET TERM ^ ;

-- Totals of QN (x1, x2) over its live ledger rows as a save from the ledger
-- sheet (x3 0) or the GAI form (x3 1) writes them into the QN: the sums of
-- performance loss, behind, advanced and chase-back sections (the sheet totals
-- the chase-back sections used, the GAI form the adjusted in-line sections
-- and adds the chase-back sections to the loss), the workforce, machines and
-- efficiency weighted by the 850 sections, the E workforce by the 915
-- sections. Empty figures count as 0 (also inside the workforce total); an
-- unknown QN gives no row.
create or alter procedure sp_ledger_qn_figures (x1 varchar(10), x2 integer, x3 smallint)
returns (o_zktd double precision, o_sclhjs double precision, o_qyjs double precision, o_zhjs double precision,
         o_bcjs double precision, o_pfrs double precision, o_sjrs double precision, o_sjyc double precision,
         o_ers double precision, o_ttlrs double precision, o_jhl double precision)
as
begin
  if (not exists (select 1 from tblshedule where pline = :x1 and seq = :x2)) then exit;
  select coalesce(sum(zktd), 0), coalesce(sum(sclhjs), 0), coalesce(sum(qyjs), 0), coalesce(sum(zhjs), 0),
         coalesce(sum(iif(:x3 = 1, eot, ceot)), 0)
    from line_shjs where pline = :x1 and seq = :x2 and flag = '0'
    into :o_zktd, :o_sclhjs, :o_qyjs, :o_zhjs, :o_bcjs;
  if (x3 = 1) then o_zktd = o_zktd + o_zhjs;
  select coalesce(sum(alrs * csect_sp) / sum(csect_sp), 0), coalesce(sum(sjyc * csect_sp) / sum(csect_sp), 0),
         coalesce(sum(eff2_sp * csect_sp) / sum(csect_sp), 0),
         coalesce(sum((coalesce(alrs, 0) + coalesce(sjrs3, 0) + coalesce(dszj_rs, 0)) * csect_sp) / sum(csect_sp), 0),
         coalesce(sum(dszj_rs * csect_sp) / sum(csect_sp), 0)
    from line_shjs where pline = :x1 and seq = :x2 and flag = '0' and csect_sp > 0
    into :o_sjrs, :o_sjyc, :o_jhl, :o_ttlrs, :o_pfrs;
  select coalesce(sum(sjrs3 * csect) / sum(csect), 0)
    from line_shjs where pline = :x1 and seq = :x2 and flag = '0' and csect > 0
    into :o_ers;
  suspend;
end^

-- Behind sections of QN (x1, x2) from sp_talvex_updsclh_qn1 (the ledger
-- sheet, x3 0, adds the QN's own yszjs; the GAI form, x3 1, does not).
create or alter procedure sp_ledger_qn_behind (x1 varchar(10), x2 integer, x3 smallint)
as
declare variable xl double precision;
declare variable yc double precision;
declare variable lh double precision;
declare variable yb double precision;
declare variable wb double precision;
begin
  select o_xlbx, o_ycbx, o_sclhlh, o_yb, o_wb from sp_talvex_updsclh_qn1(:x1, :x2) into :xl, :yc, :lh, :yb, :wb;
  if (row_count = 0) then exit;
  update tblshedule set sclh_bs = iif(:x3 = 1, 0, coalesce(yszjs, 0)) + :xl + :yc, sclh_lh = :lh, sclh_xl = :xl,
         sclh_bb = :yc, sclh_yb = :yb, sclh_wb = :wb
    where pline = :x1 and seq = :x2;
end^

-- QN (x1, x2) after one of its ledger rows was saved, from the ledger sheet
-- (x3 0) or the GAI form (x3 1): its totals (sp_ledger_qn_figures) and its
-- behind sections (sp_ledger_qn_behind).
create or alter procedure sp_ledger_qn_totals (x1 varchar(10), x2 integer, x3 smallint)
as
declare variable zktd double precision;
declare variable sclhjs double precision;
declare variable qyjs double precision;
declare variable zhjs double precision;
declare variable bcjs double precision;
declare variable pfrs double precision;
declare variable sjrs double precision;
declare variable sjyc double precision;
declare variable ers double precision;
declare variable ttlrs double precision;
declare variable jhl double precision;
begin
  select o_zktd, o_sclhjs, o_qyjs, o_zhjs, o_bcjs, o_pfrs, o_sjrs, o_sjyc, o_ers, o_ttlrs, o_jhl
    from sp_ledger_qn_figures(:x1, :x2, :x3)
    into :zktd, :sclhjs, :qyjs, :zhjs, :bcjs, :pfrs, :sjrs, :sjyc, :ers, :ttlrs, :jhl;
  if (row_count = 0) then exit;
  update tblshedule set zktd = :zktd, sclhjs = :sclhjs, qyjs = :qyjs, zhjs = :zhjs, bcjs = :bcjs,
         pfrs = :pfrs, sjrs = :sjrs, sjyc = :sjyc, ers = :ers, ttlrs = :ttlrs, jhl = :jhl
    where pline = :x1 and seq = :x2;
  execute procedure sp_ledger_qn_behind(:x1, :x2, :x3);
end^

SET TERM ; ^
