-- IE operations of a style for the pay slips: those of the style's lowest BOO
-- version (the factory's own first) flagged for the IE class, by number.

SET TERM ^ ;

create or alter procedure sp_getfjieboo_new1 (x1 varchar(35), x2 varchar(10), x3 varchar(10))
returns (gxh integer, gxm varchar(500))
as
declare variable v integer;
declare variable c varchar(10);
begin
  select first 1 seq from ie_zygx where zd = :x1 order by iif(tplant = :x3, 0, 1), seq into :v;
  if (v is null) then exit;
  c = lower(trim(coalesce(x2, '')));
  for select gxh, egxm from ie_zygx1
      where seq = :v
        and ((:c = '1' and xz04 = 1) or (:c = '2a' and xz01 = 1) or (:c = '2b' and xz06 = 1)
             or (:c = '2c' and xz03 = 1) or (:c = '2d' and xz05 = 1) or (:c = '3a' and xz30 = 1)
             or (:c = '3b' and xz31 = 1) or (:c = '4a' and xz40 = 1) or (:c = '4b' and xz41 = 1)
             or (:c not in ('1', '2a', '2b', '2c', '2d', '3a', '3b', '4a', '4b') and xz07 = 1))
      order by gxh
      into :gxh, :gxm
  do suspend;
end^

SET TERM ; ^
