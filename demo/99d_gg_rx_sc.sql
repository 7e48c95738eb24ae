-- Lines and QNs of the plants GG, RX and SC. GG (T601U) and RX (T701B) have
-- eleven QNs each over the last three months and the next days: finished ones
-- with every stage entered (simply packed, ex-factory in two rounds),
-- running ones part of the way and one not started; sewn ledger days (with
-- their loss rows) for every QN that started and ERP prices for their order
-- lines. SC gets two lines in workshop SC (TT801, TT802) and two in
-- workshop 8A (T811B, T812U); their week is in 99e_weekplan_sc.sql. All new lines stay inactive, so the
-- board's active SL and KB lines stay as they are; their projects (GXRA...,
-- SCWK...) belong to no other demo file.

insert into tblline (pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line)
  select n.pline,n.tplant,n.tshop,n.line_seq,l.ttype,l.ttype1,n.cust,'',l.ldate,0,l.thead,l.lxdate,l.shpmgr,l.teff,l.ysjhl,l.lefft,l.learn1,l.learn2,l.learn3,l.learn4,l.learn5,l.learn6,l.learn7,l.learn8,l.learn9,l.learn10,l.leff1,l.leff2,l.leff3,l.leff4,l.leff5,l.leff6,l.leff7,l.leff8,l.leff9,l.leff10,l.laeff,l.sftc,l.shf,l.wf1,l.wf2,l.wf5,l.workert,l.wf3,l.wf4,l.wf6,l.workero,l.gy,l.wf7,l.wf8,l.wf9,l.wf10,l.wf11,l.wf12,l.wf13,l.wf14,l.wf15,l.wf16,l.wf26,l.wf17,l.wf18,l.wf19,l.wf20,l.wf21,l.wf27,l.lbact,l.lbdt,l.rfids,l.rfidd,l.rfidp,l.grd,l.o1,l.b1,l.r1,l.adpt,l.stb,n.cust,100,0,'',0,0,'',0,0,'',0,0,'',0,0,l.fale,l.need_mp,l.ltype,l.workeri,l.secto,l.sectt,l.sectox,l.sectt1,l.fyl,l.sbsj,l.WF_CODE,0
    from (select 'T601U' as pline, 'GG' as tplant, '6A' as tshop, '01' as line_seq, 'GXRA' as cust, 'T001U' as src from rdb$database
          union all select 'T701B', 'RX', '7A', '01', 'GXRA', 'T011B' from rdb$database
          union all select 'TT801', 'SC', 'SC', '01', 'SCWK', 'T001U' from rdb$database
          union all select 'TT802', 'SC', 'SC', '02', 'SCWK', 'T021K' from rdb$database
          union all select 'T811B', 'SC', '8A', '11', 'SCWK', 'T011B' from rdb$database
          union all select 'T812U', 'SC', '8A', '12', 'SCWK', 'T002U' from rdb$database) n
    join tblline l on l.pline = n.src;

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable plant varchar(5);
declare variable shop varchar(10);
declare variable pt varchar(1);
declare variable k integer = 0;
declare variable i integer;
declare variable s integer;
declare variable qty integer;
declare variable sah double precision;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable art varchar(20);
declare variable sty varchar(35);
declare variable st date;
declare variable fe date;
declare variable d date;
declare variable n integer;
declare variable dseq integer;
declare variable p double precision;
declare variable out integer;
declare variable xjs integer;
begin
  for select pline, tplant, tshop, right(pline, 1) from tblline where pline in ('T601U', 'T701B') order by pline
      into :line, :plant, :shop, :pt
  do
  begin
    k = k + 1;
    select coalesce(max(seq), 0) from tblshedule where pline = :line into :s;
    i = 0;
    while (i < 11) do
    begin
      i = i + 1;
      s = s + 1;
      -- eight weeks of finished QNs, two running, one due next week
      st = dateadd(-92 + 10 * (i - 1) day to current_date);
      fe = dateadd(7 day to st);
      qty = 1200 + 200 * mod(i + k, 4);
      sah = iif(pt = 'U', 0.115, 0.26) * (1 + mod(i, 3) / 20.0);
      xjs = round(0.5 * 30 / (sah * 0.9));
      jno = 'GXRA26' || lpad(cast(k as varchar(2)), 2, '0') || lpad(cast(i as varchar(2)), 2, '0');
      job = 'WGX' || k || lpad(cast(i as varchar(2)), 2, '0');
      art = 'GX' || :pt || lpad(cast(10 * k + mod(i, 3) as varchar(3)), 3, '0') || '-01';
      sty = 'GXRA-' || :pt || '-' || lpad(cast(10 * k + mod(i, 3) as varchar(3)), 3, '0');
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
        values (:jno, 'SO' || :job, 1, :job, '1/1', '01', 1, '', 'S', :qty * 3 / 10);
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
        values (:jno, 'SO' || :job, 1, :job, '1/1', '01', 2, '', 'M', :qty * 4 / 10);
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
        values (:jno, 'SO' || :job, 1, :job, '1/1', '01', 3, '', 'L', :qty - :qty * 3 / 10 - :qty * 4 / 10);
      insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, cwo, rwo, cwono1, fccs, acol,
          artno, cstyle, flag6, qty, scqty, flag1, lflag, yzh, tmu, asah, xjs, jxjs, fyl, tbu, xs, pflag1, trs, lstrs,
          awf, ysjhl, iecls, cfksrq, cfwcrq, tzlcrq, dt3, yqlcrq, plan_date)
        values (:line, :s, :plant, :shop, 'SO' || :job, 1, :jno, :job, 'C01', '1/1', :job || '-001', '1/1', '01',
          :art, :sty, :pt || '1', :qty, :qty, '2', '!1', 0, :sah, :sah * 0.9, :xjs, :xjs, 1, 90, 1, '1', 30, 30,
          30, 85, '3A', :st, :fe, dateadd(4 day to :fe), dateadd(4 day to :fe), dateadd(6 day to :fe),
          dateadd(-12 day to :st));
      execute procedure sp_tbllwo(:line, :s);
      if (dateadd(6 day to fe) < current_date) then
      begin
        -- finished: picked in two rounds, T2 and ex-factory in two, simply packed
        update tbl_lwo set
          tq1 = pqty - pqty / 3, tq2 = pqty / 3, tqty = pqty, aqty = 0, cmp = 1,
          tdt1 = dateadd(-6 day to :st), tdt2 = dateadd(-3 day to :st),
          ttq1 = pqty, ttqty = pqty, cmp1 = 1, ttd1 = dateadd(-1 day to :st),
          tsqty = pqty, cmps = 1, b_qty = pqty, cmpb = 1,
          aq1 = pqty, taql = pqty, cmpaql = 1, adt1 = :fe,
          pq1 = pqty - pqty / 2, pq2 = pqty / 2, tpqty = pqty, tsdiff = 0, cmp2 = 1,
          pdt1 = dateadd(1 day to :fe), pdt2 = dateadd(2 day to :fe),
          ip1 = pqty, tip = pqty, ipdiff = 0, cmpip = 1, iga_p = 'sP', ipd1 = dateadd(2 day to :fe),
          fq1 = pqty, tfqty = pqty, padiff = 0, cmp3 = 1, fdt1 = dateadd(3 day to :fe),
          aq_qty = pqty, cmp_aq = 1,
          eq1 = pqty - pqty / 2, eq2 = pqty / 2, teqty = pqty, t3diff = 0, cmp4 = 1,
          ted1 = dateadd(4 day to :fe), ted2 = dateadd(5 day to :fe), etm1 = '10:30:00', etm2 = '15:00:00',
          iq1 = pqty, tiqty = pqty, idiff = 0, cmpi = 1, idt1 = dateadd(6 day to :fe),
          tqn = pqty
          where pline = :line and seq = :s;
        update tbl_lwo_dt set cfmd = 1, remarks = 'Picked as planned.' where pline = :line and seq = :s;
        update tblshedule set yzh = 1, flag3 = 'x', pd8 = tzlcrq, a_aksrq = cfksrq, a_awcrq = cfwcrq
          where pline = :line and seq = :s;
      end
      else if (st <= current_date) then
      begin
        -- running: all picked, most through T1, part sewn; the older one part through T2
        update tbl_lwo set
          tq1 = pqty, tqty = pqty, aqty = 0, cmp = 1, tdt1 = dateadd(-3 day to :st),
          ttq1 = pqty * 8 / 10, ttqty = pqty * 8 / 10, ttd1 = dateadd(-1 day to :st),
          tsqty = iif(:fe < current_date, pqty * 7 / 10, pqty * 3 / 10),
          pq1 = iif(:fe < current_date, pqty * 5 / 10, null), tpqty = iif(:fe < current_date, pqty * 5 / 10, 0),
          pdt1 = iif(:fe < current_date, current_date, null),
          ip1 = iif(:fe < current_date, pqty * 6 / 10, null), tip = iif(:fe < current_date, pqty * 6 / 10, 0),
          ipd1 = iif(:fe < current_date, current_date, null),
          tsdiff = iif(:fe < current_date, pqty * 2 / 10, pqty * 3 / 10), tqn = pqty
          where pline = :line and seq = :s;
        update tbl_lwo_dt set cfmd = 1 where pline = :line and seq = :s;
        update tblshedule set flag3 = '2s', a_aksrq = cfksrq where pline = :line and seq = :s;
      end
      -- sewn ledger days from the start to the end, or to yesterday
      if (st < current_date) then
      begin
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
        while (d <= fe and d < current_date) do
        begin
          if (extract(weekday from d) <> 0) then
          begin
            dseq = dseq + 1;
            out = round(p * (92 + mod(dseq * 7 + i, 11)) / 100);
            insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, acol, cstyle, fccs, scqty,
                flag6, iecls, date1, dt1, psect, csect, csect_sp, xjs, eff1, tmu, pqty, prj1, aqty, diff, aqty_sp,
                diff_sp, lstr, awf)
              values (:line, :s, :dseq, '0', :plant, :shop, :jno, :job, '1/1', '01', :sty, '1/1', :qty, :pt || '1',
                '3A', :d, :d, 24, 24, 24, :xjs, 85, :sah, :p, :p, :out, :out, :out - 1, :out - 1, 30, 30);
          end
          d = dateadd(1 day to d);
        end
        -- a loss row per ledger day (no losses)
        insert into qn_calendar (pline, seq, dt1, j_no, j2_job, cwo, rwo, fccs, QNSEQ1, a2, b2, c2, d2, g2, h2,
            e2, f2, cur_kh3, zsect, cur_cl, lsect, cur_td, ttl, flag, asect, rsect, esect, emarks)
          select l.pline, l.seq, l.dt1, l.j_no, l.j2_job, 'C01', l.rwo, l.fccs, l.QNSEQ1, 0, 0, 0, 0, 0, 0,
                 0, 0, 0, 0, 0, 0, 0, l.psect, '', 0, 0, 0, ''
            from line_shjs l where l.pline = :line and l.seq = :s;
      end
      execute procedure sp_calcflag4_1(:line, :s);
    end
  end
end^
SET TERM ; ^

-- ERP prices of the GG and RX order lines.
insert into tbl_erppric (j_no, ordline, uprc, uprc55, curn40, curt40, sopno, artno)
  select j_no, ordline, 2.75 + mod(seq, 4) * 0.5, 2.75 + mod(seq, 4) * 0.5, 'USD', 7.8, sopno, artno
    from tblshedule where pline in ('T601U', 'T701B');

-- Advanced T3 dates of the GG and RX QNs with pieces through T2, as on the
-- other plants' QNs.
update tblshedule q
  set at3 = maxvalue(dateadd(-3 day to coalesce(q.dt3, q.tzlcrq)),
                     dateadd(1 - extract(day from coalesce(q.dt3, q.tzlcrq)) day to coalesce(q.dt3, q.tzlcrq)))
  where q.pline in ('T601U', 'T701B') and q.at3 is null
    and (select sum(coalesce(a.tpqty, 0)) from tbl_lwo a where a.pline = q.pline and a.seq = q.seq) > 0;
