-- Re-scheduling a line: the dates of its open QNs one after another in
-- sequence, and the time frames of each QN.

SET TERM ^ ;

-- Schedules the open QNs of line x2 in sequence from today (x1 empty) or from
-- the day x1 ('yyyy-MM-dd'); the planning cursor never goes back before it.
-- Completed QNs keep their dates; started and locked QNs keep their start;
-- every other QN starts where the line is free. Section figures are
-- recomputed from quantity, workforce and SAH when the SAH is set. Only rows
-- whose values change are written. The line days from the earliest to the
-- latest date a moved QN covered before or covers now get their QN time gap
-- again: the plannable sections the live ledger rows of the day leave unused.
create or alter procedure sp_calcschedule (x1 varchar(20), x2 varchar(10))
as
declare variable asof date;
declare variable cd date;
declare variable ck double precision;
declare variable pd date;
declare variable seq integer;
declare variable flag3 varchar(5);
declare variable aaks date;
declare variable aaksjs double precision;
declare variable lockcfks smallint;
declare variable cfksrq date;
declare variable cfksjs double precision;
declare variable cfwcrq date;
declare variable cfwcjs double precision;
declare variable scqty double precision;
declare variable awf double precision;
declare variable trs double precision;
declare variable asah double precision;
declare variable ysjhl double precision;
declare variable p0 double precision;
declare variable h0 double precision;
declare variable s double precision;
declare variable q double precision;
declare variable z double precision;
declare variable learn double precision;
declare variable yqlcrq date;
declare variable yqlcrq1 date;
declare variable tzlcrq date;
declare variable rqxc integer;
declare variable week integer;
declare variable kdjs integer;
declare variable yszjs double precision;
declare variable zjs double precision;
declare variable zktd double precision;
declare variable a_ksrq1 date;
declare variable a_ksjs1 double precision;
declare variable a_kswk integer;
declare variable a_wcrq1 date;
declare variable al_wcrq date;
declare variable al_wcjs double precision;
declare variable pf_ksrq date;
declare variable pf_ksjs double precision;
declare variable pf_wcrq date;
declare variable pf_wcjs double precision;
declare variable e_ksrq date;
declare variable e_ksjs double precision;
declare variable e_wcrq1 date;
declare variable e_wcjs1 double precision;
declare variable pzb varchar(10);
declare variable fzb varchar(10);
declare variable ezb varchar(10);
declare variable pfxjs double precision;
declare variable exjs double precision;
declare variable f3 varchar(5);
declare variable anchored smallint;
declare variable sd date;
declare variable sk double precision;
declare variable fd date;
declare variable fk double precision;
declare variable d date;
declare variable ps double precision;
declare variable rated smallint;
declare variable p double precision;
declare variable h double precision;
declare variable t double precision;
declare variable n_tz date;
declare variable n_rq integer;
declare variable n_wk integer;
declare variable n_kd integer;
declare variable n_ys double precision;
declare variable n_zjs double precision;
declare variable n_zk double precision;
declare variable n_pfks date;
declare variable n_pfksjs double precision;
declare variable n_pfwc date;
declare variable n_pfwcjs double precision;
declare variable n_eks date;
declare variable n_eksjs double precision;
declare variable n_ewc date;
declare variable n_ewcjs double precision;
declare variable ex date;
declare variable pl varchar(10);
declare variable lo date;
declare variable hi date;
begin
  x2 = trim(coalesce(x2, ''));
  if (x2 = '') then exit;
  if (trim(coalesce(x1, '')) = '') then asof = current_date;
  else asof = cast(trim(x1) as date);
  cd = asof;
  ck = 0;
  pd = null;
  lo = null;
  hi = null;
  for select seq, flag3, a_aksrq, a_aksjs, lockcfks, cfksrq, cfksjs, cfwcrq, cfwcjs, scqty, awf, trs, asah, ysjhl,
             quoriniszjs, shjs, sclhjs, qyjs, zhjs, learn, cast(yqlcrq as date), yqlcrq1, tzlcrq, rqxc, week, kdjs,
             yszjs, zjs, zktd, a_ksrq1, a_ksjs1, a_kswk, a_wcrq1, al_wcrq, al_wcjs,
             pf_ksrq, pf_ksjs, pf_wcrq, pf_wcjs, e_ksrq, e_ksjs, e_wcrq1, e_wcjs1, pzb, fzb, ezb, pfxjs, exjs
        from tblshedule where pline = :x2 and coalesce(yzh, 0) = 0 order by seq
        into :seq, :flag3, :aaks, :aaksjs, :lockcfks, :cfksrq, :cfksjs, :cfwcrq, :cfwcjs, :scqty, :awf, :trs, :asah, :ysjhl,
             :p0, :h0, :s, :q, :z, :learn, :yqlcrq, :yqlcrq1, :tzlcrq, :rqxc, :week, :kdjs,
             :yszjs, :zjs, :zktd, :a_ksrq1, :a_ksjs1, :a_kswk, :a_wcrq1, :al_wcrq, :al_wcjs,
             :pf_ksrq, :pf_ksjs, :pf_wcrq, :pf_wcjs, :e_ksrq, :e_ksjs, :e_wcrq1, :e_wcjs1, :pzb, :fzb, :ezb, :pfxjs, :exjs
  do
  begin
    f3 = trim(coalesce(flag3, ''));
    if (aaks <= date '1899-12-30') then aaks = null;
    if (cfksrq <= date '1899-12-30') then cfksrq = null;
    if (cfwcrq <= date '1899-12-30') then cfwcrq = null;
    if (f3 starting with 'x' or f3 starting with 'z') then
    begin
      -- completed: its dates stay
      if (cfwcrq is not null) then
      begin
        if (cfwcrq > cd or (cfwcrq = cd and coalesce(cfwcjs, 0) > ck)) then
        begin
          cd = cfwcrq; ck = coalesce(cfwcjs, 0);
        end
        pd = cfwcrq;
      end
    end
    else
    begin
      -- started (actual start, a running or halted process) or locked: the start stays
      anchored = 0;
      sd = null; sk = 0;
      if (aaks is not null) then
      begin
        anchored = 1; sd = aaks; sk = coalesce(aaksjs, cfksjs, 0);
      end
      else if ((left(f3, 1) between '1' and '9' or f3 starting with 'w' or coalesce(lockcfks, 0) = 1) and cfksrq is not null) then
      begin
        anchored = 1; sd = cfksrq; sk = coalesce(cfksjs, 0);
      end
      if (anchored = 0) then
      begin
        -- where the line is free: a day with sections left, else the next working day
        for select date1, ps from sp_line_days(:x2, :cd, 730) into :d, :ps do
        begin
          if ((d > cd and ps > 0) or (d = cd and ps - ck > 1e-9)) then
          begin
            sd = d;
            sk = case when d = cd then ck else 0 end;
            leave;
          end
        end
      end
      -- the section figures
      select o_p, o_h, o_yszjs, o_zjs, o_zktd, o_total, o_rated
        from sp_qn_sections(:scqty, :awf, :trs, :asah, :ysjhl, :p0, :h0, :s, :q, :z, 0, :learn, null, null)
        into :p, :h, :n_ys, :n_zjs, :n_zk, :t, :rated;
      if (rated = 0) then
      begin
        n_ys = yszjs; n_zjs = zjs; n_zk = zktd;
      end
      fd = null; fk = null;
      if (sd is not null) then
        select o_wcrq, o_wcjs from prd_wcrq_1(:x2, :sd, :sk, :t, 0, 0, :seq) into :fd, :fk;
      if (fd is null) then
      begin
        -- the line cannot take it: only the section figures change
        if (f_qn_differs(p, p0) = 1 or f_qn_differs(h, h0) = 1 or f_qn_differs(n_ys, yszjs) = 1
            or f_qn_differs(n_zjs, zjs) = 1 or f_qn_differs(n_zk, zktd) = 1) then
          update tblshedule set quoriniszjs = :p, shjs = :h, yszjs = :n_ys, zjs = :n_zjs, zktd = :n_zk
            where pline = :x2 and seq = :seq;
      end
      else
      begin
        n_tz = dateadd(1 day to fd);
        ex = coalesce(iif(yqlcrq1 > date '1899-12-30', yqlcrq1, null), yqlcrq);
        if (ex <= date '1899-12-30') then ex = null;
        n_rq = case when ex is not null then datediff(day from n_tz to ex) else rqxc end;
        n_wk = f_calcweekno(sd);
        n_kd = 0;
        if (pd is not null and sd > dateadd(1 day to pd)) then
          select count(*) from v_week52_ps where line = :x2 and date1 > :pd and date1 < :sd and ps > 0 into :n_kd;
        -- front phase: ends the working day before the start, on its own line's days
        n_pfks = null; n_pfksjs = null; n_pfwc = null; n_pfwcjs = null;
        if (pfxjs > 0 and scqty > 0) then
        begin
          pl = coalesce(nullif(trim(pzb), ''), nullif(trim(fzb), ''), x2);
          for select date1, ps from sp_line_days(:pl, dateadd(-1 day to :sd), -730) into :d, :ps do
            if (ps > 0) then
            begin
              n_pfwc = d; n_pfwcjs = ps;
              leave;
            end
          if (n_pfwc is not null) then
            select o_ksrq, o_ksjs from sp_wcrq_back(:pl, :n_pfwc, :scqty / :pfxjs) into :n_pfks, :n_pfksjs;
        end
        -- end phase: from the start on its own line, after the line's finish
        n_eks = null; n_eksjs = null; n_ewc = null; n_ewcjs = null;
        if (exjs > 0 and scqty > 0) then
        begin
          pl = coalesce(nullif(trim(ezb), ''), x2);
          n_eks = sd; n_eksjs = sk;
          select o_wcrq, o_wcjs from prd_wcrq_1(:pl, :fd, :fk, :scqty / :exjs, 0, 0, :seq) into :n_ewc, :n_ewcjs;
        end
        if (sd is distinct from cfksrq or f_qn_differs(sk, cfksjs) = 1 or fd is distinct from cfwcrq
            or f_qn_differs(fk, cfwcjs) = 1 or n_tz is distinct from tzlcrq or n_rq is distinct from rqxc
            or n_wk is distinct from week or n_kd is distinct from kdjs
            or f_qn_differs(p, p0) = 1 or f_qn_differs(h, h0) = 1 or f_qn_differs(n_ys, yszjs) = 1
            or f_qn_differs(n_zjs, zjs) = 1 or f_qn_differs(n_zk, zktd) = 1
            or sd is distinct from a_ksrq1 or f_qn_differs(sk, a_ksjs1) = 1 or n_wk is distinct from a_kswk
            or fd is distinct from a_wcrq1 or fd is distinct from al_wcrq or f_qn_differs(fk, al_wcjs) = 1
            or n_pfks is distinct from pf_ksrq or f_qn_differs(n_pfksjs, pf_ksjs) = 1
            or n_pfwc is distinct from pf_wcrq or f_qn_differs(n_pfwcjs, pf_wcjs) = 1
            or n_eks is distinct from e_ksrq or f_qn_differs(n_eksjs, e_ksjs) = 1
            or n_ewc is distinct from e_wcrq1 or f_qn_differs(n_ewcjs, e_wcjs1) = 1) then
        begin
          if (sd is distinct from cfksrq or f_qn_differs(sk, cfksjs) = 1 or fd is distinct from cfwcrq
              or f_qn_differs(fk, cfwcjs) = 1) then
          begin
            lo = minvalue(coalesce(lo, sd), sd, coalesce(cfksrq, sd));
            hi = maxvalue(coalesce(hi, fd), fd, coalesce(cfwcrq, fd));
          end
          update tblshedule set cfksrq = :sd, cfksjs = :sk, cfwcrq = :fd, cfwcjs = :fk, tzlcrq = :n_tz, rqxc = :n_rq,
              week = :n_wk, kdjs = :n_kd, quoriniszjs = :p, shjs = :h, yszjs = :n_ys, zjs = :n_zjs, zktd = :n_zk,
              a_ksrq1 = :sd, a_ksjs1 = :sk, a_kswk = :n_wk, a_wcrq1 = :fd, al_wcrq = :fd, al_wcjs = :fk,
              pf_ksrq = :n_pfks, pf_ksjs = :n_pfksjs, pf_wcrq = :n_pfwc, pf_wcjs = :n_pfwcjs,
              e_ksrq = :n_eks, e_ksjs = :n_eksjs, e_wcrq1 = :n_ewc, e_wcjs1 = :n_ewcjs
            where pline = :x2 and seq = :seq;
        end
        if (fd > cd or (fd = cd and fk > ck)) then
        begin
          cd = fd; ck = fk;
        end
        pd = fd;
      end
    end
  end
  -- the QN time gap of the line days the moves touched
  if (lo is not null) then
    update week52 w set w.asect = (
        select maxvalue(0, p.ps - coalesce((select sum(l.psect) from line_shjs l
                                            where l.pline = w.line and l.dt1 = w.date1 and l.flag = '0'), 0))
          from v_week52_ps p where p.line = w.line and p.date1 = w.date1)
      where w.line = :x2 and w.date1 >= :lo and w.date1 <= :hi
        and w.asect is distinct from (
          select maxvalue(0, p.ps - coalesce((select sum(l.psect) from line_shjs l
                                              where l.pline = w.line and l.dt1 = w.date1 and l.flag = '0'), 0))
            from v_week52_ps p where p.line = w.line and p.date1 = w.date1);
end^

-- The time frames of the open QNs of line x2 (x1, x3 unused): days from the
-- FWS date to the start, the sT3 and the ex-factory date, the non-working days
-- up to the sT3, and the latest start that still meets the ex-factory date.
create or alter procedure sp_calcltc (x1 varchar(20), x2 varchar(10), x3 varchar(20))
as
declare variable seq integer;
declare variable fws date;
declare variable ex date;
declare variable cfksrq date;
declare variable tzlcrq date;
declare variable rqxc integer;
declare variable t double precision;
declare variable n_xc1 integer;
declare variable n_xc2 integer;
declare variable n_xc3 integer;
declare variable n_ns integer;
declare variable n_ks date;
declare variable n_ksjs double precision;
declare variable n_d double precision;
declare variable xc1 integer;
declare variable xc2 integer;
declare variable xc3 integer;
declare variable nshjs integer;
declare variable ltc_ksrq date;
declare variable ltc_ksjs double precision;
declare variable ltc_d double precision;
declare variable ltc_r double precision;
declare variable ltc_a double precision;
begin
  x2 = trim(coalesce(x2, ''));
  if (x2 = '') then exit;
  for select seq, coalesce(iif(cplan > date '1899-12-30', cplan, null), plan_date),
             coalesce(iif(yqlcrq1 > date '1899-12-30', yqlcrq1, null), cast(yqlcrq as date)), cfksrq, tzlcrq, rqxc,
             coalesce(quoriniszjs, 0) + coalesce(shjs, 0) + coalesce(sclhjs, 0) + coalesce(qyjs, 0)
               - abs(coalesce(zhjs, 0)) + coalesce(learn, 0) + coalesce(bzjs, 0),
             xc1, xc2, xc3, nshjs, ltc_ksrq, ltc_ksjs, ltc_d, ltc_r, ltc_a
        from tblshedule where pline = :x2 and coalesce(yzh, 0) = 0 order by seq
        into :seq, :fws, :ex, :cfksrq, :tzlcrq, :rqxc, :t, :xc1, :xc2, :xc3, :nshjs, :ltc_ksrq, :ltc_ksjs, :ltc_d, :ltc_r, :ltc_a
  do
  begin
    if (fws <= date '1899-12-30') then fws = null;
    if (ex <= date '1899-12-30') then ex = null;
    n_xc1 = datediff(day from fws to cfksrq);
    n_xc2 = datediff(day from fws to tzlcrq);
    n_xc3 = datediff(day from fws to ex);
    n_ns = null;
    if (fws is not null and tzlcrq is not null) then
      select count(*) from v_week52_ps where line = :x2 and date1 >= :fws and date1 <= :tzlcrq and ps <= 0 into :n_ns;
    n_ks = null; n_ksjs = null; n_d = null;
    if (ex is not null) then
    begin
      select o_ksrq, o_ksjs from sp_wcrq_back(:x2, dateadd(-1 day to :ex), :t) into :n_ks, :n_ksjs;
      n_d = datediff(day from n_ks to ex);
    end
    if (n_xc1 is distinct from xc1 or n_xc2 is distinct from xc2 or n_xc3 is distinct from xc3
        or n_ns is distinct from nshjs or n_ks is distinct from ltc_ksrq or f_qn_differs(n_ksjs, ltc_ksjs) = 1
        or f_qn_differs(n_d, ltc_d) = 1 or f_qn_differs(rqxc, ltc_r) = 1 or f_qn_differs(n_xc1, ltc_a) = 1) then
      update tblshedule set xc1 = :n_xc1, xc2 = :n_xc2, xc3 = :n_xc3, nshjs = :n_ns, ltc_ksrq = :n_ks, ltc_ksjs = :n_ksjs,
          ltc_d = :n_d, ltc_r = :rqxc, ltc_a = :n_xc1
        where pline = :x2 and seq = :seq;
  end
end^

SET TERM ; ^
