-- Two SL delivery notices on a QN of workshop 3A that sews on the last
-- confirmed ledger day, so the daily delivery dashboard of that day shows a
-- QN in two slots: the earlier notice takes 60 % of its size lines, the
-- later one 30 % (nothing shipped yet: the QN is still sewing).

SET TERM ^ ;
execute block
as
declare variable d date;
declare variable pl varchar(10);
declare variable sq integer;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable nseq integer;
declare variable i integer;
begin
  select max(l.dt1) from line_shjs l
    where l.flag = '0' and l.flag6 is not null and l.dt1 < current_date
      and not exists (select 1 from line_shjs u where u.dt1 = l.dt1 and u.flag = '0' and u.flag6 is not null and u.cfm = 0)
    into :d;
  -- the QN comes first of its RWO colour, so the notices' shares go to it
  select first 1 s.pline, s.seq, s.j_no, s.j2_job, s.rwo, s.acol
    from tblshedule s
    where exists (select 1 from line_shjs l where l.pline = s.pline and l.seq = s.seq and l.flag = '0'
                    and l.dt1 = :d and l.tplant = 'SL' and l.tshop = '3A' and l.flag6 is not null)
      and exists (select 1 from tbl_lwo w where w.pline = s.pline and w.seq = s.seq)
      and not exists (select 1 from tblshedule o where o.j_no = s.j_no and o.j2_job = s.j2_job and o.rwo = s.rwo
                        and o.acol = s.acol and (o.pline <> s.pline or o.seq <> s.seq)
                        and (o.cfksrq < s.cfksrq or (o.cfksrq = s.cfksrq and o.pline < s.pline)))
    order by s.pline, s.seq
    into :pl, :sq, :jno, :job, :rwo, :acol;
  if (pl is null) then exit;
  i = 0;
  while (i < 2) do
  begin
    i = i + 1;
    select coalesce(max(seq), 0) + 1 from tbl_kesto_m where seq < 160000 into :nseq;
    insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, cust)
      values (:nseq, 'DD-' || :sq || '-' || :i, dateadd(3 + 7 * (:i - 1) day to current_date), null, 'SL', '1',
              left(:jno, 4));
    insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, adddt, addusr)
      values (:nseq, 1, :jno, :job, :rwo, :acol, current_date, 'ADMIN');
    execute procedure sp_kesto_generate(:nseq, 1);
    update tbl_kesto_d set sqty = cast(coalesce(q1qty, 0) * iif(:i = 1, 0.6, 0.3) as integer)
      where seq = :nseq and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
    execute procedure sp_kesto_generate(:nseq, 1);
    execute procedure sp_kesto_updrwosqty(:nseq);
  end
end^
SET TERM ; ^
