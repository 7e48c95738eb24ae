-- The side lists on the demo: the locked QNs get an issue date, sample and
-- adjusted standby dates and a variance, so that their buffers come out on
-- both sides of zero; three QNs of the re-scheduling pool SIM.SL get dates
-- after the live lines' last finish, so the capacity gap has a pool start.

update tblshedule set
    lock_dt = coalesce(lock_dt, dateadd(-21 day to cfksrq)),
    lock_gap = coalesce(lock_gap, 21),
    pb_jhdt = dateadd(-3 day to cfksrq),
    cplan = dateadd(-10 day to cfksrq),
    kdjs = iif(mod(seq, 2) = 0, 1, 5)
  where lockcfks = 1 and coalesce(yzh, 0) = 0 and cfksrq is not null
    and pline in (select pline from tblline where lactive = 1);

SET TERM ^ ;
execute block
as
declare variable d date;
declare variable i integer = 0;
begin
  select max(s.cfwcrq) from tblshedule s
    where coalesce(s.yzh, 0) = 0 and s.tplant = 'SL'
      and s.pline in (select pline from tblline where lactive = 1 and coalesce(sim_line, 0) = 0)
    into :d;
  if (d is null) then d = dateadd(3 month to current_date);
  while (i < 3) do
  begin
    i = i + 1;
    update tblshedule set cfksrq = dateadd(:i * 9 - 6 day to :d), cfksjs = 0,
        cfwcrq = dateadd(:i * 9 + 1 day to :d), cfwcjs = 20, tzlcrq = dateadd(:i * 9 + 2 day to :d)
      where pline = 'SIM.SL' and seq = :i;
  end
end^
SET TERM ; ^
