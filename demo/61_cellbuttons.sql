-- The workshop status rows of the demo QNs, their daily ledger, sample
-- requirements, and the standby stages and sT3 reasons of the pick lists.

-- Status rows as the QNs' AL code reads: started ones active, finished ones
-- active and completed.
insert into tbl_schstatus (pline, seq, sta2, dt2, sect2, sta4, dt4, sect4)
  select pline, seq, 'Active', a_aksrq, coalesce(a_aksjs, 0),
         iif(flag3 starting with 'x', 'x', ''), iif(flag3 starting with 'x', coalesce(a_awcrq, cfwcrq), null),
         iif(flag3 starting with 'x', coalesce(a_awcjs, cfwcjs, 0), 0)
    from tblshedule t
    where (t.flag3 like '%s' or t.flag3 starting with 'x') and t.a_aksrq is not null
      and not exists (select 1 from tbl_schstatus s where s.pline = t.pline and s.seq = t.seq);

SET TERM ^ ;
-- The daily ledger of the running QNs and of those finished in the last six
-- weeks, then actual output on past days at 85 to 105 % of the plan.
execute block
as
declare variable line varchar(10);
declare variable seq integer;
begin
  for select t.pline, t.seq from tblshedule t
      where t.cfksrq is not null and t.cfwcrq is not null
        and (t.flag3 like '%s' or (t.flag3 starting with 'x' and t.cfwcrq >= dateadd(-42 day to current_date)))
        and not exists (select 1 from line_shjs l where l.pline = t.pline and l.seq = t.seq)
      into :line, :seq
  do
  begin
    execute procedure SP_DIVIDEDSHJS(:line, :seq, current_timestamp);
    execute procedure SP_updlineshjs_001(:line, :seq);
    update line_shjs set csect = psect, csect_sp = psect,
           aqty = round(pqty * (85 + mod(dseq * 7 + seq * 3, 21)) / 100),
           aqty_sp = round(d_sect * (85 + mod(dseq * 5 + seq * 3, 21)) / 100)
      where pline = :line and seq = :seq and flag = '0' and dt1 < current_date and pqty > 0;
    update line_shjs set diff = aqty, diff_sp = aqty_sp, eff2 = iif(pqty > 0, eff1 * aqty / pqty, 0),
           eff2_sp = iif(d_sect > 0, eff1 * aqty_sp / d_sect, 0)
      where pline = :line and seq = :seq and flag = '0' and dt1 < current_date and aqty > 0;
    execute procedure SP_updlineshjs_001(:line, :seq);
    execute procedure SP_updlineshjslst(:line, :seq);
    -- a loss row per ledger day (no losses) and the gap of the line days
    insert into qn_calendar (pline, seq, dt1, j_no, j2_job, cwo, rwo, fccs, QNSEQ1, a2, b2, c2, d2, g2, h2,
        e2, f2, cur_kh3, zsect, cur_cl, lsect, cur_td, ttl, flag, asect, rsect, esect, emarks)
      select l.pline, l.seq, l.dt1, substring(l.j_no from 1 for 20), l.j2_job, l.cwo, l.rwo, l.fccs, l.QNSEQ1, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, l.psect, '', 0, 0, 0, ''
        from line_shjs l where l.pline = :line and l.seq = :seq
          and not exists (select 1 from qn_calendar q where q.pline = l.pline and q.seq = l.seq and q.dt1 = l.dt1);
    update week52 w set w.asect = maxvalue(0, coalesce(w.arr_ky, 0) - (select coalesce(sum(s.psect), 0) from line_shjs s
                                              where s.pline = w.line and s.dt1 = w.date1 and s.flag = '0'))
      where w.line = :line
        and exists (select 1 from line_shjs l where l.pline = :line and l.seq = :seq and l.dt1 = w.date1);
  end
end^

-- Sample requirements of the first WO colours of the running QNs: a fit
-- sample from the PP workshop and shipment samples from the sewing line.
execute block
as
declare variable job varchar(10);
declare variable acol varchar(4);
declare variable n integer = 0;
begin
  for select distinct j2_job, acol from tblshedule
      where flag3 like '%s' and j2_job is not null and acol is not null
        and not exists (select 1 from tbl_rwo_sample_new r where r.j2_job = tblshedule.j2_job)
      order by j2_job, acol
      into :job, :acol
  do
  begin
    n = n + 1;
    if (n > 12) then leave;
    insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, s_fun)
      values (:job, :acol, '34B', 1, 1, 'PP FIT', 'PPWS', 3, dateadd(7 day to current_date), 'Fit approval');
    insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, s_fun)
      values (:job, :acol, '34B', 1, 2, 'SHIP', '3A', 6, dateadd(21 day to current_date), 'Shipment sample');
    insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, s_fun)
      values (:job, :acol, '36C', 2, 2, 'SHIP', '3A', 4, dateadd(21 day to current_date), 'Shipment sample');
  end
end^
SET TERM ; ^

insert into tbl_items_stg (seq, stg_cde, stg_desc, stg_desc_e) values (1, 'F', '等面料', 'Fabric');
insert into tbl_items_stg (seq, stg_cde, stg_desc, stg_desc_e) values (2, 'A', '等輔料', 'Trims');
insert into tbl_items_stg (seq, stg_cde, stg_desc, stg_desc_e) values (3, 'L', '等標籤', 'Labels');
insert into tbl_items_stg (seq, stg_cde, stg_desc, stg_desc_e) values (4, 'OK', '齊料', 'Ready');

insert into tbl_st3_reason (seq, rcde, rdesc, rdesc_e) values (1, 'FAB', '面料遲到', 'Late fabric delivery');
insert into tbl_st3_reason (seq, rcde, rdesc, rdesc_e) values (2, 'SMP', '樣板未批', 'Sample not yet approved');
insert into tbl_st3_reason (seq, rcde, rdesc, rdesc_e) values (3, 'CAP', '產能不足', 'Line capacity full');
insert into tbl_st3_reason (seq, rcde, rdesc, rdesc_e) values (4, 'CUS', '客人要求', 'Customer request');
