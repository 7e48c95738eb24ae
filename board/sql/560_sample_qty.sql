-- The order side's sample requirements and quantities per WO colour, as the
-- last "Access Sample Qty" imported them, and the QNs' sample quantities
-- taken from them.

create table tbl_rwo_sample_new (
  j2_job   varchar(10),
  acol     varchar(4),
  psiz     varchar(10),
  s_order  integer,
  c_order  integer,
  s_type   varchar(10),
  s_ws     varchar(10),
  s_qty    integer,
  s_ddt    date,
  s_add    varchar(40),
  s_fun    varchar(40),
  j_no     varchar(22)
);

create table tbl_rwo_qty (
  j2_job  varchar(10),
  acol    varchar(4),
  qty     integer,
  j_no    varchar(22)
);

SET TERM ^ ;

-- x3 pieces shared over the open QNs of WO x1 and colour x2 by their QN
-- quantity (sp_lr_share; ties in line and sequence order), so that the
-- shares add up to x3. Without QN quantity no row.
create or alter procedure sp_qn_shares (x1 varchar(10), x2 varchar(4), x3 bigint)
returns (pline varchar(10), seq integer, share bigint)
as
declare variable grp integer;
declare variable k integer = 0;
declare variable w bigint;
begin
  grp = gen_id(gen_lr_share, 1);
  for select pline, seq, coalesce(scqty, 0) from tblshedule where yzh = 0 and j2_job = :x1 and acol = :x2
      order by pline, seq
      into :pline, :seq, :w
  do
  begin
    k = k + 1;
    insert into tmp_lr_share (grp, k, w) values (:grp, :k, :w);
  end
  if (not exists (select 1 from tmp_lr_share where grp = :grp and w > 0)) then
  begin
    delete from tmp_lr_share where grp = :grp;
    exit;
  end
  execute procedure sp_lr_share(:grp, :x3);
  k = 0;
  for select pline, seq from tblshedule where yzh = 0 and j2_job = :x1 and acol = :x2
      order by pline, seq
      into :pline, :seq
  do
  begin
    k = k + 1;
    select share from tmp_lr_share where grp = :grp and k = :k into :share;
    suspend;
  end
  delete from tmp_lr_share where grp = :grp;
end^

-- The sample quantities of the open QNs of every imported WO colour: its
-- sewing samples (eyc) and its PP-workshop samples (lbl_diff) shared over
-- the colour's QNs; the bulk part pfyc is the rest of the QN quantity.
create or alter procedure sp_merovan_updsmpl
as
declare variable job varchar(10);
declare variable acol varchar(4);
declare variable sew bigint;
declare variable pp bigint;
declare variable pline varchar(10);
declare variable seq integer;
declare variable share bigint;
begin
  for select j2_job, acol,
             sum(iif(coalesce(s_ws, '') starting with 'PP', 0, coalesce(s_qty, 0))),
             sum(iif(coalesce(s_ws, '') starting with 'PP', coalesce(s_qty, 0), 0))
        from tbl_rwo_sample_new group by j2_job, acol
        into :job, :acol, :sew, :pp
  do
  begin
    for select pline, seq, share from sp_qn_shares(:job, :acol, :sew) into :pline, :seq, :share do
      update tblshedule set eyc = :share, pfyc = coalesce(scqty, 0) - :share
        where pline = :pline and seq = :seq
          and (eyc is distinct from :share or pfyc is distinct from coalesce(scqty, 0) - :share);
    for select pline, seq, share from sp_qn_shares(:job, :acol, :pp) into :pline, :seq, :share do
      update tblshedule set lbl_diff = :share
        where pline = :pline and seq = :seq and lbl_diff is distinct from :share;
  end
end^

SET TERM ; ^
