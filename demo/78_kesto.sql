-- Delivery notices of the demo (the waiting list stays as the order intake
-- leaves it, so the outstanding lists are empty). SL notices stand in every
-- stage (0, 1, 2, 20,
-- 3, 6) and one KB notice is active; each carries two or three RWO colours of
-- finished QNs and is named like the ex-factory rounds of its first QN
-- ("DN-<seq>-1"), so those rounds count as shipped on it.

SET TERM ^ ;
execute block
as
declare variable n integer;
declare variable st varchar(3);
declare variable plant varchar(5);
declare variable nseq integer;
declare variable kesto varchar(20);
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable qseq integer;
declare variable d integer;
begin
  n = 0;
  for select st, plant from (
        select cast('0' as varchar(3)) st, 'SL' plant, 1 o from rdb$database union all
        select '1', 'SL', 2 from rdb$database union all
        select '2', 'SL', 3 from rdb$database union all
        select '20', 'SL', 4 from rdb$database union all
        select '3', 'SL', 5 from rdb$database union all
        select '6', 'SL', 6 from rdb$database union all
        select '1', 'KB', 7 from rdb$database) order by o
      into :st, :plant
  do
  begin
    n = n + 1;
    nseq = iif(plant = 'KB', 160000, 10 + n);
    kesto = null;
    d = 0;
    -- Two or three RWO colours of the plant's finished QNs, a few further on for each notice.
    for select first 3 skip (3 * :n) s.seq, s.j_no, s.j2_job, s.rwo, s.acol
          from tblshedule s
          where s.yzh = 1 and s.tplant = :plant and s.j2_job starting with 'W'
          order by s.pline, s.seq
          into :qseq, :jno, :job, :rwo, :acol
    do
    begin
      if (kesto is null) then
      begin
        kesto = 'DN-' || qseq || '-1';
        if (exists (select 1 from tbl_kesto_m where kesto = :kesto and tplant = :plant)) then
          kesto = kesto || '-' || n;
        insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, cust)
          values (:nseq, :kesto, dateadd(:n day to current_date),
                  (select wkno from tplant_wk52 where tplant = 'SL' and opt_c = 1
                     and date1 = dateadd(:n day to current_date)),
                  :plant, :st, left(:jno, 4));
      end
      if (not exists (select 1 from tbl_kesto_rwo where seq = :nseq and j_no = :jno and j2_job = :job and rwo = :rwo
                                                    and acol = :acol)
          and (d < 2 or :st in ('2', '20', '6'))) then
      begin
        d = d + 1;
        insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, adddt, addusr)
          values (:nseq, :d, :jno, :job, :rwo, :acol, current_date, 'ADMIN');
        execute procedure sp_kesto_generate(:nseq, :d);
        -- The notice ships what the QNs hold.
        update tbl_kesto_d set sqty = coalesce(q1qty, 0) + coalesce(q2qty, 0) + coalesce(q3qty, 0)
          where seq = :nseq and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
        execute procedure sp_kesto_generate(:nseq, :d);
      end
    end
    if (kesto is not null) then
    begin
      execute procedure sp_kesto_updrwosqty(:nseq);
      if (st in ('3', '6')) then
        execute procedure sp_kesto_updspqty(:nseq);
      if (st = '6') then
        update tbl_kesto_m set actdt = current_date, acttm = '16:00:00' where seq = :nseq;
      execute procedure sp_kesto_updstatus_1(:nseq);
    end
  end
end^
SET TERM ; ^
