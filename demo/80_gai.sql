-- Goal achievement index form: the action-log switch of the plants (KB
-- follows its causes in the action log, SL uses the remarks forms),
-- yesterday's 850 remarks of workshop 4A, and a QN on the PPW line with
-- ledger rows of the last two days (workshop PPW is seen by ADMIN only).
insert into tbl_gaiactionlog_flag1 (tplant, flg_al) values ('KB', '1');
insert into tbl_gaiactionlog_flag1 (tplant, flg_al) values ('SL', '0');

insert into tbl_wksremarks (dt1, tplant, tshop, spe, remarks, usr1)
  values (dateadd(-1 day to current_date), 'SL', '4A', 'SPE',
          'Style change on T021K took the morning; output back on index after lunch.', 'ADMIN');

SET TERM ^ ;
execute block
as
declare variable d date;
declare variable n integer;
declare variable seq integer;
begin
  select coalesce(max(seq), 0) + 1 from tblshedule where pline = 'PPWS3' into :seq;
  insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, cwo, rwo, cwono1, fccs, acol,
      artno, cstyle, flag6, qty, scqty, yzh, cfksrq, cfksjs, cfwcrq, cfwcjs, tmu, lstrs, awf, jxjs, alxjs, ysjhl)
    values ('PPWS3', :seq, 'SL', 'PPW', 'SOPPW1', 1, 'DEMO-PPW01', 'WPPW1', 'CPPW1', '1/1', 'QNPPWS3-1', '1/1', '01',
      'PP01-1B', 'CS-PP01-1B', 'B', 600, 600, 0, dateadd(-2 day to current_date), 0,
      dateadd(-1 day to current_date), 0, 0.25, 20, 20, 40, 40, 85);
  n = 0;
  d = dateadd(-2 day to current_date);
  while (d < current_date) do
  begin
    n = n + 1;
    insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, acol, cstyle, fccs, cwo, flag6,
        QNSEQ1, scqty, date1, dt1, psect, eot, csect, ceot, xjs, alxjs, eff1, peff, pqty, prj1, aqty, diff,
        D_SECT_SP, d_sect, eot_sp, csect_sp, ceot_sp, prj1_sp, aqty_sp, diff_sp, mpsect, mpsect_sp, tmu, lstr, awf,
        mwfsc, alrs, dbl, dbl_sp, eff2, eff2_sp)
      values ('PPWS3', :seq, :n, '0', 'SL', 'PPW', 'DEMO-PPW01', 'WPPW1', '1/1', '01', 'CS-PP01-1B', '1/1', 'CPPW1', 'B',
        '1', 600, :d, :d, 8, 8, 8, 0, 40, 40, 85, 85, 272, 272, 250 + 20 * :n, 250 + 20 * :n,
        8, 272, 8, 8, 0, 272, 250 + 20 * :n, 250 + 20 * :n, 24 - 8 * :n, 24 - 8 * :n, 0.25, 20, 20,
        20, 19 + :n, (250 + 20 * :n) * 100 / 272.0, (250 + 20 * :n) * 100 / 272.0,
        (250 + 20 * :n) * 85 / 272.0, (250 + 20 * :n) * 85 / 272.0);
    d = d + 1;
  end
end^
SET TERM ; ^
