-- SKU exchange: the first order line (project, work order, colour, RWO) with
-- two QNs of the planning board gets both QNs' ledgers and a note of an
-- earlier opening, so that the exchange has two QNs to move sizes between.

SET TERM ^ ;
execute block
as
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable col varchar(4);
declare variable rwo varchar(10);
declare variable line varchar(10);
declare variable seq integer;
begin
  select first 1 j_no, j2_job, acol, rwo from tblshedule
    where pline not containing 'S.' and j_no is not null
    group by j_no, j2_job, acol, rwo having count(*) > 1
    order by j_no, j2_job, acol, rwo
    into :jno, :job, :col, :rwo;
  if (jno is null) then exit;
  for select pline, seq from tblshedule
      where j_no = :jno and j2_job = :job and acol = :col and rwo = :rwo order by pline, seq
      into :line, :seq
  do
    execute procedure sp_tbllwo(:line, :seq);
  insert into tbl_exchangenotepad (seq, tm, usr, marks)
    values (coalesce((select max(seq) from tbl_exchangenotepad), 0) + 1, dateadd(-1 day to current_timestamp), 'ADMIN',
      'Sizes of ' || :jno || ' ' || :job || ' balanced between its two QNs');
end^
SET TERM ; ^
