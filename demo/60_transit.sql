-- Transit ledgers of the demo QNs: every QN gets its size lines. A finished
-- QN has every stage entered and complete (a T1 write-off and a sewn sample
-- on its larger sizes, ex-factory in two rounds with their delivery notices
-- and manifests, notes on the differences); a started one has its picked
-- quantities complete and T1, sewn and T2 under way, and most are confirmed.
-- Rounds are dated from the QN's start, never after today. Each QN's
-- flow-state letters are computed from its ledger.

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable fin smallint;
declare variable st date;
declare variable fe date;
declare variable n integer;
declare variable m integer;
begin
  n = 0;
  m = 0;
  for select pline, seq, coalesce(yzh, 0), cfksrq, coalesce(cfwcrq, dateadd(14 day to cfksrq))
        from tblshedule order by pline, seq
      into :line, :seq, :fin, :st, :fe
  do
  begin
    execute procedure sp_tbllwo(:line, :seq);
    if (st is not null and (fin = 1 or st <= current_date)) then
    begin
      n = n + 1;
      if (fin = 1) then
      begin
        -- Deductions: one T1 write-off and one sewn sample on sizes of 20 pieces and more.
        execute procedure sp_tbllwo_sample(:line, :seq);
        update tbl_lwo_sample set t1_wr = iif(pqty >= 20, 1, 0), s_sp = iif(pqty >= 20, 1, 0),
               t1user = 'ADMIN', suser = 'ADMIN'
          where pline = :line and seq = :seq;
        update tbl_lwo set
          tq1 = pqty - pqty / 3, tq2 = pqty / 3, tqty = pqty, aqty = 0, cmp = 1,
          tdt1 = minvalue(dateadd(-6 day to :st), current_date), tdt2 = minvalue(dateadd(-3 day to :st), current_date),
          ttq1 = pqty - iif(pqty >= 20, 1, 0), ttqty = pqty - iif(pqty >= 20, 1, 0), cmp1 = 1,
          ttd1 = minvalue(dateadd(-1 day to :st), current_date),
          tsqty = pqty - iif(pqty >= 20, 1, 0), cmps = 1, b_qty = pqty - iif(pqty >= 20, 1, 0), cmpb = 1,
          aq1 = pqty - iif(pqty >= 20, 1, 0), taql = pqty - iif(pqty >= 20, 1, 0), cmpaql = 1,
          adt1 = minvalue(:fe, current_date),
          pq1 = pqty - iif(pqty >= 20, 2, 0), tpqty = pqty - iif(pqty >= 20, 2, 0), tsdiff = iif(pqty >= 20, 1, 0), cmp2 = 1,
          pdt1 = minvalue(dateadd(1 day to :fe), current_date),
          ip1 = pqty - iif(pqty >= 20, 2, 0), tip = pqty - iif(pqty >= 20, 2, 0), ipdiff = 0, cmpip = 1, iga_p = 'iP',
          ipd1 = minvalue(dateadd(1 day to :fe), current_date),
          fq1 = pqty - iif(pqty >= 20, 2, 0), tfqty = pqty - iif(pqty >= 20, 2, 0), padiff = 0, cmp3 = 1,
          fdt1 = minvalue(dateadd(2 day to :fe), current_date),
          aq_qty = pqty - iif(pqty >= 20, 2, 0), cmp_aq = 1,
          eq1 = (pqty - iif(pqty >= 20, 2, 0)) - (pqty - iif(pqty >= 20, 2, 0)) / 2,
          eq2 = (pqty - iif(pqty >= 20, 2, 0)) / 2, teqty = pqty - iif(pqty >= 20, 2, 0), t3diff = 0, cmp4 = 1,
          ted1 = minvalue(dateadd(3 day to :fe), current_date), ted2 = minvalue(dateadd(4 day to :fe), current_date),
          ekesto1 = 'DN-' || :seq || '-1', bcn1 = 'MF-' || :seq || '-1', etm1 = '10:30:00',
          ekesto2 = 'DN-' || :seq || '-2', bcn2 = 'MF-' || :seq || '-2', etm2 = '15:00:00',
          iq1 = pqty - iif(pqty >= 20, 2, 0), tiqty = pqty - iif(pqty >= 20, 2, 0), idiff = 0, cmpi = 1,
          idt1 = minvalue(dateadd(5 day to :fe), current_date),
          tqn = pqty
          where pline = :line and seq = :seq;
        update tbl_lwo_dt set cfmd = 1,
          remarks = 'Picked as planned.',
          smemo = 'One piece per size of 20 and more written off at T1 (cutting fault).',
          t2memo = 'One sewn sample per size of 20 and more kept for the customer.'
          where pline = :line and seq = :seq;
      end
      else
      begin
        update tbl_lwo set
          tq1 = pqty, tqty = pqty, aqty = 0, cmp = 1,
          tdt1 = minvalue(dateadd(-3 day to :st), current_date),
          ttq1 = pqty * 7 / 10, ttqty = pqty * 7 / 10, ttd1 = minvalue(dateadd(-1 day to :st), current_date),
          tsqty = pqty * 4 / 10,
          pq1 = iif(:st <= dateadd(-3 day to current_date), pqty * 2 / 10, null),
          tpqty = iif(:st <= dateadd(-3 day to current_date), pqty * 2 / 10, 0),
          tsdiff = pqty * 4 / 10 - iif(:st <= dateadd(-3 day to current_date), pqty * 2 / 10, 0),
          pdt1 = iif(:st <= dateadd(-3 day to current_date), current_date, null)
          where pline = :line and seq = :seq;
        -- Most started QNs have their picked quantities confirmed.
        if (mod(n, 4) <> 0) then
        begin
          update tbl_lwo_dt set cfmd = 1 where pline = :line and seq = :seq;
          update tbl_lwo set tqn = tqty where pline = :line and seq = :seq;
        end
        else
          update tbl_lwo_dt set remarks = 'Waiting for the last picked bundle before confirming.'
            where pline = :line and seq = :seq;
      end
    end
    else
    begin
      -- Some open QNs have their size split confirmed before picking starts;
      -- on every third the size allocation is still one size short.
      m = m + 1;
      if (mod(m, 5) = 0) then
        update tbl_lwo_dt set cfmd = 1 where pline = :line and seq = :seq;
      if (mod(m, 3) = 0) then
        update tbl_lwo set pqty = 0 where pline = :line and seq = :seq
          and did = (select max(did) from tbl_lwo where pline = :line and seq = :seq);
    end
    execute procedure sp_calcflag4_1(:line, :seq);
  end
end^
SET TERM ; ^
