-- Transit lists: two manual transit entries (cutting and PP) on the first RWO
-- line of the first SL project with a transit ledger, its balancing lines
-- generated; two sewing samples taken out without a delivery notice.

SET TERM ^ ;
execute block
as
declare variable prj varchar(22);
declare variable job varchar(10);
declare variable col varchar(4);
declare variable rwo varchar(10);
declare variable line varchar(10);
declare variable seq integer;
begin
  select first 1 q.j_no, q.j2_job, q.acol, q.rwo from tblshedule q
    where q.tplant = 'SL' and coalesce(q.yzh, 0) = 0 and q.rwo > ''
      and exists (select 1 from tbl_lwo a where a.pline = q.pline and a.seq = q.seq)
    order by q.j_no, q.j2_job, q.acol, q.rwo
    into :prj, :job, :col, :rwo;
  if (prj is not null) then
  begin
    insert into tbl_newtransit1 (j_no, j2_job, acol, rwo, seq, dt, typ, qty)
      values (:prj, :job, :col, :rwo, 1, dateadd(-3 day to current_date), 'Cutting', 120);
    insert into tbl_newtransit1 (j_no, j2_job, acol, rwo, seq, dt, typ, qty)
      values (:prj, :job, :col, :rwo, 2, dateadd(-1 day to current_date), 'PP', 80);
    execute procedure sp_gen_newtransit(:prj);
  end
  -- The second sewing sample of the first two size lines of the first sampled QN, no notice yet.
  select first 1 pline, seq from tbl_lwo_sample where s_kesto1 > '' order by pline, seq into :line, :seq;
  if (line is not null) then
    update tbl_lwo_sample set s_sp2 = 1, s_sp = coalesce(s_sp, 0) + 1, s_dt2 = dateadd(-2 day to current_date)
      where pline = :line and seq = :seq and did in (1, 2);
end^
SET TERM ; ^
