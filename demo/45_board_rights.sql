-- The planning board's rights of the demo users: ADMIN sees the PPW workshop,
-- PLANNER edits the board without the maintenance commands (rmp), GUEST reads it.
update tbluser set r7 = 1, r_ppw = '1', r_cls1 = 1 where usr = 'ADMIN';
update tbluser set r7 = 1, rmp = 0, r_ppw = '0' where usr = 'PLANNER';
update tbluser set r7 = 0, r_ppw = '0' where usr = 'GUEST';

-- Delivery-notice RWO lines of a few open QNs ready for packing, so that the
-- waiting-for-packing dashboard leaves them out.
SET TERM ^ ;
execute block
as
declare variable k integer = 0;
declare variable j_no varchar(22);
declare variable j2_job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable cstyle varchar(35);
begin
  for select first 6 j_no, j2_job, coalesce(rwo, '1/1'), acol, cstyle from tblshedule
      where yzh = 0 and rqxc > 0 and tzlcrq is not null and char_length(acol) <= 3
      order by tzlcrq, pline, seq
      into :j_no, :j2_job, :rwo, :acol, :cstyle
  do begin
    k = k + 1;
    if (not exists (select 1 from tbl_kesto_rwo where j2_job = :j2_job and rwo = :rwo and acol = :acol)) then
      insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle, adddt, addusr)
        values (1, :k, substring(:j_no from 1 for 20), :j2_job, :rwo, :acol, :cstyle, current_date, 'ADMIN');
  end
end^
SET TERM ; ^
