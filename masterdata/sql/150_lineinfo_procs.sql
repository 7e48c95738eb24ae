-- Server procedures of the line profile.

SET TERM ^ ;

-- Run each time the line profile opens; the workforce pools keep their own
-- worker lists, so there is nothing to prepare for the line list itself.
create or alter procedure sp_tmp_swfid
as
begin
  exit;
end^

-- Gives line x_old the code x_new in every table that keeps line codes:
-- each PLINE / M_PLINE column, week52.line and the P/F/E lines of the QNs.
-- The same code twice, or an unknown old code, changes nothing.
create or alter procedure sp_change_linename (x_old varchar(10), x_new varchar(10))
as
declare variable rel varchar(63);
declare variable fld varchar(63);
begin
  x_old = trim(coalesce(x_old, ''));
  x_new = upper(trim(coalesce(x_new, '')));
  if (x_old = x_new) then exit;
  if (not exists(select 1 from tblline where pline = :x_old)) then exit;
  -- The line record first: an empty code breaks its not-null key and a code
  -- already in use breaks its primary key, so either is refused with the
  -- database's message and nothing is renamed.
  if (x_new = '') then x_new = null;
  update tblline set pline = :x_new where pline = :x_old;

  for select trim(rf.rdb$relation_name), trim(rf.rdb$field_name)
      from rdb$relation_fields rf
      join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name
      where coalesce(r.rdb$system_flag, 0) = 0
        and r.rdb$view_blr is null
        and r.rdb$relation_type in (0)
        and trim(rf.rdb$relation_name) <> 'TBLLINE'
        and (trim(rf.rdb$field_name) in ('PLINE', 'M_PLINE')
             or (trim(rf.rdb$relation_name) = 'WEEK52' and trim(rf.rdb$field_name) = 'LINE')
             or (trim(rf.rdb$relation_name) = 'TBLSHEDULE' and trim(rf.rdb$field_name) in ('PZB', 'FZB', 'EZB')))
      into :rel, :fld
  do
    execute statement ('update ' || :rel || ' set ' || :fld || ' = ? where ' || :fld || ' = ?') (:x_new, :x_old);
end^

SET TERM ; ^
