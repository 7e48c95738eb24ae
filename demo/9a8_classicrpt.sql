-- Weekly capacity reports of the classic module: five orders of DADU (team
-- A, SL, product B) in days 11 to 15 of this month on every order date, each
-- with its QN on TPW1U at another stage (shipped, waiting for shipment, WIP
-- halted, WIP, not started), and the team's requisitions of those weeks.
SET TERM ^ ;
execute block
as
declare variable n integer;
declare variable q integer;
declare variable d date;
declare variable d0 date;
declare variable pcs integer;
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable so varchar(20);
declare variable pl varchar(10);
begin
  if (exists (select 1 from tbl_erpsop where sopno = 'SO-CR')) then
    exit;
  pl = 'TPW1U';
  d0 = dateadd(1 - extract(day from current_date) day to current_date);
  so = 'SO-CR';
  select coalesce(max(seq), 0) from tblshedule where pline = :pl into :q;
  n = 0;
  while (n < 5) do
  begin
    n = n + 1;
    d = dateadd(9 + n day to d0);
    pcs = 600 + 240 * n;
    jno = 'DADUCR' || n;
    job = 'W-CR' || n;
    insert into tbl_erpsop (sopno, ordline, j_no, customer, artno, acol, qty, tplant, ddt, stat, j2_job)
      values (:so, :n, :jno, 'DADU', 'DA100-B-01-A-S', '01', :pcs, 'SL', :d, 'A', :job);
    insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, j2_job)
      values (:so, :n, :jno, '01', :pcs, :d, :job);
    insert into tbl_erprwo (sopno, ordline, j2_job, rwo, j_no, exfty, acol, qty, tplant)
      values (:so, :n, :job, 'CR' || :n, :jno, :d, '01', :pcs, 'SL');
    insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
      values (:jno, :so, :n, :job, 'CR' || :n, '01', 1, '', 'S', :pcs);
    insert into tbl_erppric (j_no, ordline, uprc, uprc55, curn40, curt40, sopno, artno)
      values (:jno, :n, 4.2, 4.2, 'USD', 7.8, :so, 'DA100-B-01-A-S');
    q = q + 1;
    -- SAH 0.2 a piece, planned on-standard 85 %, LB 90 %, twelve days each, one after the other
    insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, cwono1,
                            cfksrq, cfwcrq, scqty, yzh, artno, yqlcrq, tmu, ysjhl, tbu, grp, cstyle, lflag, pd8)
      values (:pl, :q, :so, :n, '01', 'SL', '3A', :jno, :job, 'CR' || :n, 'C1', '1/1', 'QCR-' || :n,
              dateadd(-60 + 12 * :n day to :d0), dateadd(-48 + 12 * :n day to :d0), :pcs, 0, 'DA100-B-01-A-S', :d, 0.2, 85, 90, 'A',
              'DA100', iif(:n = 3, '!3', null), iif(:n = 1, :d, null));
    execute procedure sp_tbllwo(:pl, :q);
    -- 1 shipped, 2 T3 complete, 3 and 4 sewing, 5 not started
    update tbl_lwo set tsqty = iif(:n <= 4, :pcs, 0), cmp2 = iif(:n <= 2, 1, 0), cmp3 = iif(:n = 1, 1, 0),
                       teqty = iif(:n = 1, :pcs, 0), eq1 = iif(:n = 1, :pcs, null), ted1 = iif(:n = 1, :d, null)
      where pline = :pl and seq = :q;
    execute procedure sp_calcflag4_1(:pl, :q);
  end
  -- The team's requisition and booking of the five weeks (keys 101..105)
  n = 0;
  while (n < 5) do
  begin
    n = n + 1;
    d = dateadd(9 + n day to d0);
    update or insert into cust_plan (seq, tplant, grp, cust, ny, wk, f6, qty, qty1, cfm)
      values (100 + :n, 'SL', 'A', 'DADU', substring(cast(:d as varchar(10)) from 1 for 7), extract(week from :d), 'B',
              60 + 10 * :n, 30, 1)
      matching (seq);
  end
end^
SET TERM ; ^
