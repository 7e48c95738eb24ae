-- Small helpers of the server procedures. PSQL, Firebird 3.

-- Weights of one share run (grp) and the shares sp_lr_share gives them.
create global temporary table tmp_lr_share (
  grp    integer not null,
  k      integer not null,
  w      bigint,
  share  bigint
) on commit delete rows;
create sequence gen_lr_share;

SET TERM ^ ;

-- Shares n pieces over the rows of run grp of tmp_lr_share in proportion to
-- their weights w (a weight below 0 counts 0): whole pieces, the rest one by
-- one by the largest remainder (ties by k), so the shares add up to n. With
-- weights adding up to 0 every share is 0.
create or alter procedure sp_lr_share (grp integer, n bigint)
as
declare variable total bigint;
declare variable extra bigint;
declare variable given bigint = 0;
declare variable k integer;
declare variable s bigint;
begin
  n = coalesce(n, 0);
  select coalesce(sum(maxvalue(coalesce(w, 0), 0)), 0) from tmp_lr_share where grp = :grp into :total;
  if (total <= 0) then
  begin
    update tmp_lr_share set share = 0 where grp = :grp;
    exit;
  end
  select :n - coalesce(sum(maxvalue(coalesce(w, 0), 0) * :n / :total), 0) from tmp_lr_share where grp = :grp
    into :extra;
  for select k, maxvalue(coalesce(w, 0), 0) * :n / :total from tmp_lr_share where grp = :grp
      order by mod(maxvalue(coalesce(w, 0), 0) * :n, :total) desc, k
      into :k, :s
  do
  begin
    if (given < extra) then
    begin
      s = s + 1;
      given = given + 1;
    end
    update tmp_lr_share set share = :s where grp = :grp and k = :k;
  end
end^

SET TERM ; ^
