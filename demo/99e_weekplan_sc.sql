-- The SC plant's week (Sunday to Saturday of today): twenty QNs on its four
-- lines, two in workshop SC (TT801, TT802) and two in workshop 8A. On each
-- line one QN started the week before, three start and finish inside the week
-- and one runs into the next; a sixth QN, two weeks on, sews the rest of the
-- third one's colour. With their ledger days (output up to yesterday, the plan
-- after) and loss rows, transit rounds (all but the last QNs of each line
-- picked, the oldest through T2), IE rows of their four styles (CT and BD
-- figures), RWO colours (nothing left to put on a QN), bulk samples, a week
-- note and both date-change logs.

insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, tbu, sp, sp_wf, a_sah, ct, ct_wf, a_wf, bd, bd_wf, bd_mc,
                      ct_mc, sp_mc)
  values ('SCWK-B-101', '2A', '1', 28, 22, 0.26, 90, 0.05, 5, 0.18, 0.032, 6, 22, 0.041, 8, 4, 2, 3);
insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, tbu, sp, sp_wf, a_sah, ct, ct_wf, a_wf, bd, bd_wf, bd_mc,
                      ct_mc, sp_mc)
  values ('SCWK-K-202', '2B', '1', 24, 18, 0.095, 90, 0.02, 4, 0.066, 0.014, 4, 18, 0.018, 6, 3, 1, 2);
insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, tbu, sp, sp_wf, a_sah, ct, ct_wf, a_wf, bd, bd_wf, bd_mc,
                      ct_mc, sp_mc)
  values ('SCWK-U-303', '2C', '1', 26, 20, 0.115, 90, 0.025, 4, 0.08, 0.017, 5, 20, 0.022, 6, 3, 2, 2);
insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, tbu, sp, sp_wf, a_sah, ct, ct_wf, a_wf, bd, bd_wf, bd_mc,
                      ct_mc, sp_mc)
  values ('SCWK-B-404', '2A', '1', 30, 24, 0.28, 90, 0.055, 5, 0.2, 0.035, 6, 24, 0.045, 8, 4, 2, 3);

SET TERM ^ ;
execute block
as
declare variable sun date;
declare variable line varchar(10);
declare variable shop varchar(10);
declare variable L integer = 0;
declare variable k integer;
declare variable kc integer;
declare variable later integer = 300;
declare variable s integer;
declare variable st date;
declare variable fe date;
declare variable d date;
declare variable qty integer;
declare variable sty varchar(35);
declare variable cls varchar(10);
declare variable pt varchar(1);
declare variable sah double precision;
declare variable esah double precision;
declare variable wf double precision;
declare variable xjs integer;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable n integer;
declare variable dseq integer;
declare variable p double precision;
declare variable out integer;
declare variable m integer = 0;
declare variable exf timestamp;
begin
  sun = dateadd(-extract(weekday from current_date) day to current_date);
  for select pline, tshop from tblline where tplant = 'SC' order by tshop desc, pline into :line, :shop
  do
  begin
    L = L + 1;
    select coalesce(max(seq), 0) from tblshedule where pline = :line into :s;
    k = 0;
    while (k < 6) do
    begin
      k = k + 1;
      s = s + 1;
      st = dateadd(decode(k, 1, -5, 2, 1, 3, 3, 4, 4, 5, 6, 14) day to sun);
      fe = dateadd(decode(k, 1, 1, 2, 2, 3, 3, 4, 5, 5, 10, 15) day to sun);
      kc = iif(k = 6, 3, k);   -- the sixth QN is of the third one's colour
      sty = decode(mod(L + kc, 4), 0, 'SCWK-B-101', 1, 'SCWK-K-202', 2, 'SCWK-U-303', 'SCWK-B-404');
      select first 1 cls, a_sah, a_wf, sp, lstrs from ppc_zygx where cstyle = :sty into :cls, :sah, :wf, :esah, :qty;
      pt = substring(sty from 6 for 1);
      sah = decode(pt, 'B', 0.26, 'K', 0.095, 0.115) * iif(:sty = 'SCWK-B-404', 1.08, 1);
      xjs = round(0.5 * 28 / (sah * 0.9));
      qty = iif(k = 6, later, 400 + 100 * mod(L + k, 4));
      jno = 'SCWK26' || lpad(cast(L as varchar(2)), 2, '0') || lpad(cast(kc as varchar(2)), 2, '0');
      job = 'WSC' || L || lpad(cast(kc as varchar(2)), 2, '0');
      if (k < 6) then
      begin
        insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
          values (:jno, 'SO' || :job, 1, :job, '1/1', '01', 1, 'B', '34', (:qty + iif(:k = 3, :later, 0)) / 2);
        insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
          values (:jno, 'SO' || :job, 1, :job, '1/1', '01', 2, 'C', '36',
                  :qty + iif(:k = 3, :later, 0) - (:qty + iif(:k = 3, :later, 0)) / 2);
        insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, cwo, rwo, cwono1, flag6, cstyle, artno, acol, qty,
                             rqty, tplant, exfty)
          values ('SO' || :job, 1, :jno, 'SCWK', :job, 'C01', '1/1', :job || '-001', :pt || '1', :sty, :sty || '-01',
                  '01', :qty + iif(:k = 3, :later, 0), 0, 'SC', dateadd(9 day to :fe));
      end
      insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, cwo, rwo, cwono1, fccs, acol,
          artno, cstyle, flag6, qty, scqty, flag1, lflag, yzh, tmu, asah, awf, esah, ewf, xjs, jxjs, fyl, tbu, xs,
          pflag1, trs, lstrs, ysjhl, iecls, quoriniszjs, ezb, pzb, cfksrq, cfwcrq, a_ksrq1, pf_ksrq, pf_wcrq, e_ksrq,
          e_wcrq1, dt3, tzlcrq, yqlcrq, plan_date, cplan)
        values (:line, :s, 'SC', :shop, 'SO' || :job, 1, :jno, :job, 'C01', '1/1', :job || '-00' || iif(:k = 6, 2, 1),
          decode(:k, 3, '1/2', 6, '2/2', '1/1'), '01', :sty || '-01', :sty, :pt || '1', :qty, :qty, '2', '!1', 0, :sah, :sah * 0.7, 22, :esah, 5, :xjs, :xjs, 1,
          90, 1, '1', 20, 28, 85, :cls, round(:qty * :sah * 2 / 28, 1), 'E' || substring(:line from 2 for 4), :line,
          :st, :fe, :st, dateadd(-3 day to :st), dateadd(-1 day to :st), dateadd(1 day to :fe), dateadd(2 day to :fe),
          dateadd(4 day to :fe), dateadd(5 day to :fe), dateadd(9 day to :fe), dateadd(-12 day to :st),
          dateadd(-10 day to :st));
      execute procedure sp_tbllwo(:line, :s);
      if (st <= current_date) then
      begin
        update tbl_lwo set
          tq1 = pqty, tqty = pqty, aqty = 0, cmp = 1, tdt1 = dateadd(-2 day to :st),
          ttq1 = pqty, ttqty = pqty, cmp1 = 1, ttd1 = dateadd(-1 day to :st),
          tsqty = iif(:fe < current_date, pqty, pqty / 2),
          pq1 = iif(:st <= dateadd(-2 day to current_date), iif(:fe < current_date, pqty, pqty * 3 / 10), null),
          tpqty = iif(:st <= dateadd(-2 day to current_date), iif(:fe < current_date, pqty, pqty * 3 / 10), 0),
          pdt1 = iif(:st <= dateadd(-2 day to current_date), minvalue(dateadd(1 day to :fe), current_date), null),
          tqn = pqty
          where pline = :line and seq = :s;
        update tbl_lwo_dt set cfmd = 1 where pline = :line and seq = :s;
        update tblshedule set flag3 = '2s', a_aksrq = cfksrq where pline = :line and seq = :s;
      end
      else if (k < 5 and st <= dateadd(7 day to current_date)) then
        -- picked ahead of the start
        update tbl_lwo set tq1 = pqty, tqty = pqty, aqty = 0, cmp = 1, tdt1 = minvalue(dateadd(-2 day to :st), current_date)
          where pline = :line and seq = :s;
      -- ledger days, Sundays off: output up to yesterday, the plan from today on
      n = 0;
      d = st;
      while (d <= fe) do
      begin
        if (extract(weekday from d) <> 0) then n = n + 1;
        d = dateadd(1 day to d);
      end
      p = 1.0 * qty / n;
      dseq = 0;
      d = st;
      while (d <= fe) do
      begin
        if (extract(weekday from d) <> 0) then
        begin
          dseq = dseq + 1;
          out = iif(d < current_date, round(p * (90 + mod(dseq * 5 + L + k, 13)) / 100), 0);
          insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, acol, cstyle, fccs, scqty,
              flag6, iecls, date1, dt1, psect, csect, csect_sp, xjs, eff1, tmu, pqty, prj1, aqty, diff, aqty_sp, diff_sp,
              lstr, awf)
            values (:line, :s, :dseq, '0', 'SC', :shop, :jno, :job, '1/1', '01', :sty, decode(:k, 3, '1/2', 6, '2/2', '1/1'), :qty, :pt || '1', :cls,
              :d, :d, 24, iif(:d < current_date, 24, 0), iif(:d < current_date, 24, 0), :xjs, 85, :sah, :p, :p,
              :out, :out, :out, :out, 28, 22);
        end
        d = dateadd(1 day to d);
      end
      -- a loss row per ledger day (no losses)
      insert into qn_calendar (pline, seq, dt1, j_no, j2_job, cwo, rwo, fccs, QNSEQ1, a2, b2, c2, d2, g2, h2,
          e2, f2, cur_kh3, zsect, cur_cl, lsect, cur_td, ttl, flag, asect, rsect, esect, emarks)
        select l.pline, l.seq, l.dt1, l.j_no, l.j2_job, 'C01', l.rwo, l.fccs, l.QNSEQ1, 0, 0, 0, 0, 0, 0,
               0, 0, 0, 0, 0, 0, 0, l.psect, '', 0, 0, 0, ''
          from line_shjs l where l.pline = :line and l.seq = :s;
      execute procedure sp_calcflag4_1(:line, :s);
    end
  end

  -- Bulk samples: the WO colours of the second QN of each line ask for a fit
  -- and a shipment sample.
  for select pline, seq, j2_job, acol, j_no from tblshedule
      where tplant = 'SC' and j2_job like 'WSC_02' order by pline
      into :line, :s, :job, :sty, :jno
  do
  begin
    insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, s_fun, j_no)
      values (:job, :sty, '34B', 1, 1, 'PP FIT', 'PPWS', 2, dateadd(3 day to current_date), 'Fit approval', :jno);
    insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, s_fun, j_no)
      values (:job, :sty, '36C', 2, 2, 'SHIP', 'SC', 5, dateadd(10 day to current_date), 'Shipment sample', :jno);
    execute procedure sp_merovan_gensample(:line, :s);
  end

  -- Date-change logs of the four QNs that started the week before: the start
  -- moved by 1 or 2 days, the ex-factory date revised by 3 or 5; reasons on two.
  for select pline, seq, cfksrq, yqlcrq from tblshedule
      where tplant = 'SC' and coalesce(yzh, 0) = 0 and flag3 like '%s%' and j2_job like 'WSC_01'
      order by pline
      into :line, :s, :st, :exf
  do
  begin
    m = m + 1;
    insert into tblmem1 (pline, seq, j_no, j2_job, artno, acol, okhrq, nkhrq, ckts, dt, yy)
      select pline, seq, j_no, j2_job, artno, acol, dateadd(-(1 + mod(:m, 2)) day to :st), :st, -(1 + mod(:m, 2)),
             dateadd(-(8 + :m) day to current_timestamp), iif(mod(:m, 2) = 1, 'Bonding machine down', null)
        from tblshedule where pline = :line and seq = :s;
    insert into tblmem (pline, seq, j_no, j2_job, artno, acol, yqlcrq, qrlcrq, usr, dt, mem)
      select pline, seq, j_no, j2_job, artno, acol, :exf, dateadd(3 + 2 * mod(:m, 2) day to cast(:exf as date)),
             'PLANNER', dateadd(-(4 + :m) day to current_timestamp), iif(mod(:m, 2) = 0, 'Lace delivered late', null)
        from tblshedule where pline = :line and seq = :s;
  end
end^
SET TERM ; ^

-- The SC week note of this plant week (SL calendar, option 1).
insert into qn_notepad_week (fty, yr, wkno, start_date, end_date, notepad)
  select 'SC', f_year(min(w.date1)), w.wkno, min(w.date1), max(w.date1),
         'TT lines bond the SCWK bras; 8A takes the briefs and undies. Lace for WSC201 due Tuesday.'
    from tplant_wk52 w
    where w.tplant = 'SL' and w.opt_c = 1 and w.wkno is not null
      and w.date1 between dateadd(-6 day to current_date) and dateadd(6 day to current_date)
      and w.wkno = (select w2.wkno from tplant_wk52 w2 where w2.tplant = 'SL' and w2.opt_c = 1 and w2.date1 = current_date)
    group by w.wkno;

-- ERP prices of the SC order lines.
insert into tbl_erppric (j_no, ordline, uprc, uprc55, curn40, curt40, sopno, artno)
  select j_no, ordline, 3.1 + mod(seq, 3) * 0.4, 3.1 + mod(seq, 3) * 0.4, 'USD', 7.8, sopno, artno
    from tblshedule where tplant = 'SC';
