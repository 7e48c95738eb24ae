-- The sewn-quantity form's captions, and sewn counts by size line and day for
-- every demo QN with size lines and a daily ledger with output (of at most 30
-- days): each live day's output (915 aqty, 850 aqty_sp) and chase-back output
-- (aqty1, aqty1_sp) shared over the QN's size lines by their QN quantities,
-- the first normal portion taking half of the output, so the sewn totals are
-- the ledger's; a few change-log rows.

update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 1, 'Line', '組別') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 2, 'Prj#', '工程號') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 3, 'QN#', '數頁號') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 4, ' - ', ' - ') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 5, 'Clr Cde', '色碼') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 6, 'Date', '日期') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 7, 'Save', '保存') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 8, 'Exit', '退出') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 1, 'Size', '尺碼') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 2, 'CWO Qty', 'CWO數量') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 3, 'QN Qty', '數頁數量') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 4, 'Picked Qty', '執貨數量') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 5, 'T1 Qty', 'T1數量') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 6, 'Sewn|Ttl', '車縫|總數') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 7, 'Sewn|NoT|Today Qty', '車縫|正常|當天數量') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 8, 'Sewn|NoT|N1', '車縫|正常|N1') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 9, 'Sewn|NoT|N2', '車縫|正常|N2') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 10, 'Sewn|NoT|OT', '車縫|正常|加班') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 11, 'Sewn O/P|Chase back', '車縫產量|追回') matching (f_mod, f_frm, f_lbl_grd, f_xh);
update or insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 12, 'Cmpl', '完成') matching (f_mod, f_frm, f_lbl_grd, f_xh);

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable d date;
declare variable n integer;
declare variable q915 integer;
declare variable q850 integer;
declare variable did integer;
declare variable pq integer;
declare variable tot integer;
declare variable lastdid integer;
declare variable dq integer;
declare variable vers bigint;
declare variable s915 integer;
declare variable s850 integer;
declare variable p915 integer;
declare variable p850 integer;
declare variable c915 integer;
declare variable c850 integer;
declare variable k915 integer;
declare variable k850 integer;
declare variable r915 integer;
declare variable r850 integer;
declare variable logs integer = 0;
declare variable cqsum varchar(1000) = '0';
begin
  n = 0;
  while (n < 30) do
  begin
    n = n + 1;
    cqsum = cqsum || ' + coalesce(cq' || n || ', 0)';
  end
  for select t.pline, t.seq from tblshedule t
      where exists (select 1 from tbl_lwo w where w.pline = t.pline and w.seq = t.seq)
        and exists (select 1 from line_shjs l where l.pline = t.pline and l.seq = t.seq and l.flag = '0'
                      and (l.aqty >= 1 or l.aqty_sp >= 1))
        and (select count(distinct l.dt1) from line_shjs l where l.pline = t.pline and l.seq = t.seq and l.flag = '0'
               and l.dt1 > date '1899-12-30') <= 30
      order by t.pline, t.seq
      into :line, :seq
  do
  begin
    execute procedure sp_lwo_gensew(:line, :seq);
    select coalesce(sum(coalesce(pqty, 0)), 0), max(did) from tbl_lwo where pline = :line and seq = :seq
      into :tot, :lastdid;
    n = 0;
    for select distinct dt1 from line_shjs
        where pline = :line and seq = :seq and flag = '0' and dt1 > date '1899-12-30' order by dt1
        into :d
    do
    begin
      n = n + 1;
      if (n <= 30) then
      begin
        select coalesce(sum(round(coalesce(aqty, 0))), 0), coalesce(sum(round(coalesce(aqty_sp, 0))), 0),
               coalesce(sum(round(coalesce(aqty1, 0))), 0), coalesce(sum(round(coalesce(aqty1_sp, 0))), 0)
          from line_shjs where pline = :line and seq = :seq and flag = '0' and dt1 = :d
          into :q915, :q850, :c915, :c850;
        s915 = 0;
        s850 = 0;
        k915 = 0;
        k850 = 0;
        for select did, coalesce(pqty, 0) from tbl_lwo where pline = :line and seq = :seq order by did into :did, :pq
        do
        begin
          if (did = lastdid or tot <= 0) then
          begin
            p915 = iif(did = lastdid, q915 - s915, 0);
            p850 = iif(did = lastdid, q850 - s850, 0);
            r915 = iif(did = lastdid, c915 - k915, 0);
            r850 = iif(did = lastdid, c850 - k850, 0);
          end
          else
          begin
            p915 = q915 * pq / tot;
            p850 = q850 * pq / tot;
            r915 = c915 * pq / tot;
            r850 = c850 * pq / tot;
          end
          s915 = s915 + p915;
          s850 = s850 + p850;
          k915 = k915 + r915;
          k850 = k850 + r850;
          execute statement ('update tbl_lwo_sew set a' || n || '01 = ?, a' || n || '02 = ?, aq' || n ||
                             ' = ?, cq' || n || ' = ? where pline = ? and seq = ? and did = ?')
            (p915 / 2, p915 - p915 / 2, p915, r915, line, seq, did);
          execute statement ('update tbl_lwo_sew_sp set a' || n || '01 = ?, a' || n || '02 = ?, aq' || n ||
                             ' = ?, cq' || n || ' = ? where pline = ? and seq = ? and did = ?')
            (p850 / 2, p850 - p850 / 2, p850, r850, line, seq, did);
        end
      end
    end
    execute procedure sp_lwo_gensew(:line, :seq);
    -- the sewn total splits into the output of the days and the chase-back
    execute statement ('update tbl_lwo_sew set tcqty = ' || :cqsum || ' where pline = ? and seq = ?') (line, seq);
    execute statement ('update tbl_lwo_sew_sp set tcqty = ' || :cqsum || ' where pline = ? and seq = ?') (line, seq);
    update tbl_lwo_sew set taqty = tsqty - coalesce(tcqty, 0) where pline = :line and seq = :seq;
    update tbl_lwo_sew_sp set taqty = tsqty - coalesce(tcqty, 0) where pline = :line and seq = :seq;
    -- the sewn counts can finish the QN on its last day: the ledger rows follow
    -- them, and a QN whose rows changed gets its totals as a save writes them
    select coalesce(sum(upd_no), 0) from line_shjs where pline = :line and seq = :seq and flag = '0' into :vers;
    for select dseq from line_shjs where pline = :line and seq = :seq and flag = '0' and aqty > 0 into :dq
    do
      execute procedure sp_line_shjs_rules(:line, :seq, :dq, 1, 2);
    if (vers <> (select coalesce(sum(upd_no), 0) from line_shjs where pline = :line and seq = :seq and flag = '0')) then
    begin
      execute procedure SP_updlineshjslst(:line, :seq);
      execute procedure sp_ledger_qn_totals(:line, :seq, 0);
    end
    if (logs < 6) then
    begin
      logs = logs + 1;
      insert into tbl_lwo_sew_log (pline, seq, dseq, styp, userlog)
        values (:line, :seq, (select coalesce(max(dseq), 0) + 1 from tbl_lwo_sew_log), iif(mod(:logs, 2) = 0, '', 'SPE'),
                'PLANNER at ' || substring(cast(current_timestamp as varchar(24)) from 3 for 17) || ' manually changed quantity');
    end
  end
end^
SET TERM ; ^
