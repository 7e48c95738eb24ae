-- GAI events of both schemes: of the annotated days of last week the oldest
-- 850 QN-day and the oldest 915 QN-week have every ticked cause done two days
-- after they happened (completed events); the others stay open.

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable d date;
declare variable w1 date;
declare variable w2 date;
begin
  line = null;
  select first 1 pline, seq, dt1 from line_shjs_remarks_new1
    where spe = 'SPE' and chk = 1
    order by dt1, pline, seq
    into :line, :seq, :d;
  if (line is not null) then
    update line_shjs_remarks_new1 set cmp1 = 1, act_cmpdt = dateadd(2 day to dt1)
      where pline = :line and seq = :seq and dt1 = :d and spe = 'SPE' and chk = 1 and coalesce(cmp1, 0) = 0;
  line = null;
  select first 1 pline, seq, sdt1, sdt2 from tbl_e915_remarks1
    where chk = 1
    order by sdt1, pline, seq
    into :line, :seq, :w1, :w2;
  if (line is not null) then
    update tbl_e915_remarks1 set cmp1 = 1, cmp_dt = dateadd(2 day to coalesce(dt1, sdt1))
      where pline = :line and seq = :seq and sdt1 = :w1 and sdt2 = :w2 and chk = 1 and coalesce(cmp1, 0) = 0;
end^
SET TERM ; ^
