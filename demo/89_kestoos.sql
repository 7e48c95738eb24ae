-- Outstanding RWOs of the delivery notices: the order lines of the RWO colours
-- that the QNs of T031U (SL) and T131K (KB) sew, with their customer POs, and
-- one CRTE project of SL not yet planned, for the DADUZ list. No notice takes
-- them yet, so the notice form lists them in full; their QNs are all made, so
-- the waiting list leaves them out.

SET TERM ^ ;
execute block
as
declare variable so varchar(20);
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable acol varchar(4);
declare variable plant varchar(5);
begin
  for select s.sopno, s.j_no, s.j2_job, s.acol, s.tplant from tblshedule s
        where s.pline in ('T031U', 'T131K') order by s.pline, s.seq
        into :so, :jno, :job, :acol, :plant
  do
  begin
    insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, rwo, cwono1, cstyle, artno, acol, qty, iqty, rqty,
        fdt, exfty, ddt, tplant, flag1)
      select s.sopno, 1, s.j_no, 'ORIA', s.j2_job, s.rwo, s.cwono1, s.cstyle, s.artno, s.acol, s.scqty, s.scqty, 0,
             dateadd(-7 day to s.cfksrq), dateadd(5 day to s.cfwcrq), dateadd(35 day to s.cfwcrq), s.tplant, '0'
        from tblshedule s where s.sopno = :so and s.j_no = :jno and s.j2_job = :job and s.acol = :acol;
    insert into tbl_erpsopo (sopno, ordline, j_no, pono) values (:so, 1, :jno, 'PO-ORIA-' || :job);
  end
  insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, rwo, cstyle, artno, acol, qty, iqty, rqty,
      fdt, exfty, ddt, tplant, flag1)
    values ('SOW77301', 1, 'CRTE0773', 'CRTE', 'W77301', '1/1', 'CR-BRIEF-7', 'CT210-K---2-----03', 'WHT', 1800, 1800, 0,
            dateadd(20 day to current_date), dateadd(48 day to current_date), dateadd(75 day to current_date), 'SL', '0');
  insert into tbl_erpsopo (sopno, ordline, j_no, pono) values ('SOW77301', 1, 'CRTE0773', 'PO-C-773');
end^
SET TERM ; ^
