-- Server procedures of the line profile.

SET TERM ^ ;

-- Run each time the line profile opens; the workforce pools keep their own
-- worker lists, so there is nothing to prepare for the line list itself.
create or alter procedure sp_tmp_swfid
as
begin
  exit;
end^

-- Gives line x_old the code x_new in every column of sp_line_code_columns
-- that exists in the database. The same code twice, or an unknown old code,
-- changes nothing. An empty code breaks tblline's not-null key and a code
-- already in use its primary key: either is refused with the database's
-- message and nothing is renamed.
create or alter procedure sp_change_linename (x_old varchar(10), x_new varchar(10))
as
declare variable tbl varchar(31);
declare variable col varchar(31);
begin
  x_old = trim(coalesce(x_old, ''));
  x_new = upper(trim(coalesce(x_new, '')));
  if (x_old = x_new) then exit;
  if (not exists(select 1 from tblline where pline = :x_old)) then exit;
  if (x_new = '') then x_new = null;
  for select tbl, col from sp_line_code_columns into :tbl, :col do
    if (exists(select 1 from rdb$relation_fields rf
                 join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name
                where rf.rdb$relation_name = :tbl and rf.rdb$field_name = :col
                  and r.rdb$view_blr is null)) then
      execute statement ('update ' || :tbl || ' set ' || :col || ' = ? where ' || :col || ' = ?') (:x_new, :x_old);
end^

-- A deleted line takes its mappings to assembly lines with it.
create or alter trigger tblline_ad_mapping for tblline
active after delete position 0
as
begin
  delete from tblline_mapping where pline = old.pline;
end^

SET TERM ; ^
