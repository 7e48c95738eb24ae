-- Standard hours by line-balancing stage: QNs of the demo customers DADU and
-- RAZI (finished, active, not started; two versions of a DADU style), their
-- ledger days, RWO size lines, style categories and the customers' style lists.
-- The QNs sit on sequences 801 and up of lines T001U and T101K, apart from the
-- planning board's own; each ledger day has its (empty) loss row. The active
-- ones with ledger days are started (their actual start is their start), so
-- they keep their place on the line.

insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('DA100-B-01-A-S', 'B1', 'BRA', 'DA');
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('DA200-B-02-B-S', 'B2', 'BRA', 'DA');
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('RZ300-K-01-A-S', 'K1', 'BRIEF', 'RZ');

insert into temp_prjbd_rpt1_style (seq, artno, cstyle, cust, lb63, bsiz) values (1, 'DA100-B-01-A-S', 'DADU-BRA-100', 'DADU', 90, '34B');
insert into temp_prjbd_rpt1_style (seq, artno, cstyle, cust, lb63, bsiz) values (2, 'RZ300-K-01-A-S', 'RAZI-BRF-300', 'RAZI', 0, 'M');

SET TERM ^ ;
execute block
as
declare variable i integer;
declare variable line varchar(10);
declare variable seq integer;
declare variable plant varchar(10);
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable art varchar(20);
declare variable cs varchar(35);
declare variable f6 varchar(5);
declare variable qty integer;
declare variable tmu double precision;
declare variable asah double precision;
declare variable st integer;
declare variable days integer;
declare variable fin integer;
declare variable d integer;
begin
  i = 0;
  while (i < 9) do
  begin
    i = i + 1;
    -- line, seq, plant, project, job, style, customer style, category, qty, GSD, line GSD, start (days from today), ledger days, finished
    if (i = 1) then begin line = 'T001U'; seq = 801; plant = 'SL'; jno = 'DADU2601'; job = 'W801'; art = 'DA100-B-01-A-S'; cs = 'DADU-BRA-100'; f6 = 'B1'; qty = 3000; tmu = 0.18; asah = 0.22; st = -40; days = 8; fin = 1; end
    if (i = 2) then begin line = 'T001U'; seq = 802; plant = 'SL'; jno = 'DADU2601'; job = 'W802'; art = 'DA100-B-01-A-S'; cs = 'DADU-BRA-100'; f6 = 'B1'; qty = 2400; tmu = 0.20; asah = 0.25; st = -25; days = 6; fin = 1; end
    if (i = 3) then begin line = 'T001U'; seq = 803; plant = 'SL'; jno = 'DADU2601'; job = 'W803'; art = 'DA100-B-01-A-S'; cs = 'DADU-BRA-100'; f6 = 'B1'; qty = 2000; tmu = 0.20; asah = 0.25; st = -5; days = 4; fin = 0; end
    if (i = 4) then begin line = 'T001U'; seq = 804; plant = 'SL'; jno = 'DADU2601'; job = 'W804'; art = 'DA100-B-01-A-S'; cs = 'DADU-BRA-100'; f6 = 'B1'; qty = 1500; tmu = 0.20; asah = 0.25; st = 10; days = 0; fin = 0; end
    if (i = 5) then begin line = 'T101K'; seq = 805; plant = 'KB'; jno = 'DADU2602'; job = 'W805'; art = 'DA200-B-02-B-S'; cs = 'DADU-BRA-200'; f6 = 'B2'; qty = 1800; tmu = 0.24; asah = 0.28; st = -8; days = 5; fin = 0; end
    if (i = 9) then begin line = 'T001U'; seq = 806; plant = 'SL'; jno = 'DADU2602'; job = 'W806'; art = 'DA200-B-02-B-S'; cs = 'DADU-BRA-200'; f6 = 'B2'; qty = 1200; tmu = 0.24; asah = 0.28; st = -12; days = 5; fin = 1; end
    if (i = 6) then begin line = 'T001U'; seq = 811; plant = 'SL'; jno = 'RAZI2601'; job = 'W811'; art = 'RZ300-K-01-A-S'; cs = 'RAZI-BRF-300'; f6 = 'K1'; qty = 5000; tmu = 0.08; asah = 0.10; st = -30; days = 6; fin = 1; end
    if (i = 7) then begin line = 'T001U'; seq = 812; plant = 'SL'; jno = 'RAZI2601'; job = 'W812'; art = 'RZ300-K-01-A-S'; cs = 'RAZI-BRF-300'; f6 = 'K1'; qty = 4000; tmu = 0.08; asah = 0.10; st = -6; days = 3; fin = 0; end
    if (i = 8) then begin line = 'T001U'; seq = 813; plant = 'SL'; jno = 'RAZI2601'; job = 'W813'; art = 'RZ300-K-01-A-S'; cs = 'RAZI-BRF-300'; f6 = 'K1'; qty = 3000; tmu = 0.08; asah = 0.10; st = 12; days = 0; fin = 0; end
    insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, cwo, rwo, cwono1, fccs, acol, artno, cstyle,
        flag6, qty, scqty, yzh, flag3, cfksrq, cfwcrq, a_aksrq, pd4, tmu, asah, tbu, ysjhl, awf, sjrs_a, ysdx, iecls1)
      values (:line, :seq, :plant, 'SO' || :seq, 1, :jno, :job, 'C' || :seq, '1/1', 'QN' || :line || '-' || :seq, '1/1',
        '01', :art, :cs, :f6, :qty, :qty, :fin, iif(:fin = 1, 'x', ''), dateadd(:st day to current_date),
        dateadd(:st + 14 day to current_date), iif(:fin = 0 and :days > 0, dateadd(:st day to current_date), null),
        dateadd(:st + 20 day to current_date), :tmu, :asah, 80, 85, 20,
        iif(:i in (3, 5, 9), 22, 0), 3, '1');
    d = 0;
    while (d < days) do
    begin
      d = d + 1;
      insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, j2_job, rwo, acol, cstyle, scqty,
          date1, dt1, csect_sp, diff_sp, aqty_sp, alrs, awf)
        values (:line, :seq, :d, '0', :plant, :jno, :job, '1/1', '01', :cs, :qty,
          dateadd(:st + :d - 1 day to current_date), dateadd(:st + :d - 1 day to current_date),
          20, 380 + mod(:d * 37, 90), 380 + mod(:d * 37, 90), 20 + mod(:d, 3), 20);
      -- Its loss row (none lost).
      insert into qn_calendar (pline, seq, dt1, j_no, j2_job, cwo, rwo, fccs, QNSEQ1, a2, b2, c2, d2, g2, h2,
          e2, f2, cur_kh3, zsect, cur_cl, lsect, cur_td, ttl, flag, asect, rsect, esect, emarks)
        values (:line, :seq, dateadd(:st + :d - 1 day to current_date), :jno, :job, 'C' || :seq, '1/1', '1/1', '1',
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 0, 0, 0, '');
    end
    -- RWO size lines: bra sizes with cups, briefs without.
    if (f6 starting with 'B') then
    begin
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values (:jno, 'SO' || :seq, 1, :job, '1/1', '01', :seq * 10 + 1, 'B', '32', :qty * 10 / 100);
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values (:jno, 'SO' || :seq, 1, :job, '1/1', '01', :seq * 10 + 2, 'B', '34', :qty * 30 / 100);
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values (:jno, 'SO' || :seq, 1, :job, '1/1', '01', :seq * 10 + 3, 'C', '34', :qty * 25 / 100);
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values (:jno, 'SO' || :seq, 1, :job, '1/1', '01', :seq * 10 + 4, 'C', '36', :qty * 20 / 100);
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values (:jno, 'SO' || :seq, 1, :job, '1/1', '01', :seq * 10 + 5, 'C', '38', :qty * 15 / 100);
    end
    else
    begin
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values (:jno, 'SO' || :seq, 1, :job, '1/1', '01', :seq * 10 + 1, '', 'S', :qty * 30 / 100);
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values (:jno, 'SO' || :seq, 1, :job, '1/1', '01', :seq * 10 + 2, '', 'M', :qty * 45 / 100);
      insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values (:jno, 'SO' || :seq, 1, :job, '1/1', '01', :seq * 10 + 3, '', 'L', :qty * 25 / 100);
    end
  end
end^
SET TERM ; ^
