-- Postbox marks and slips of a QN: the QN cut into postboxes of n pieces per
-- size line, the slips' work table (one run per stamp) and the bulk-sample boxes.

create table tbl_gxtkt (
  tm      timestamp not null,
  pline   varchar(10),
  seq     integer,
  j_no    varchar(22),
  j2_job  varchar(10),
  cwo     varchar(10),
  rwo     varchar(10),
  fccs    varchar(8),
  cstyle  varchar(35),
  scqty   integer,
  acol    varchar(4),
  custpo  varchar(25),
  b_seq   integer not null,
  psiz    varchar(10),
  b_qty   integer,
  b_box   integer,
  qty     integer,
  b_box1  varchar(20),
  constraint pk_tbl_gxtkt primary key (tm, b_seq)
);

SET TERM ^ ;

-- The postboxes of QN x1/x2: each size line (pqty, in did order) cut into
-- boxes of x3 pieces, the last one short, numbered 1.. over the QN.
create or alter procedure sp_printfjticket (x1 varchar(10), x2 integer, x3 integer)
returns (j_no varchar(22), j2_job varchar(10), cwo varchar(10), fccs varchar(8), cstyle varchar(35), line varchar(10),
         bundle integer, qty integer, acol varchar(4), psiz varchar(10), e_wcrq1 date, iecls varchar(10),
         fty varchar(10))
as
declare variable rest integer;
begin
  if (coalesce(x3, 0) <= 0) then exit;
  select j_no, j2_job, cwo, fccs, cstyle, pline, acol, e_wcrq1, iecls, tplant from tblshedule
    where pline = :x1 and seq = :x2
    into :j_no, :j2_job, :cwo, :fccs, :cstyle, :line, :acol, :e_wcrq1, :iecls, :fty;
  if (row_count = 0) then exit;
  bundle = 0;
  for select psiz, coalesce(pqty, 0) from tbl_lwo where pline = :x1 and seq = :x2 and coalesce(pqty, 0) > 0
      order by did into :psiz, :rest
  do
    while (rest > 0) do
    begin
      bundle = bundle + 1;
      qty = minvalue(rest, x3);
      rest = rest - qty;
      suspend;
    end
end^

-- The boxes of the QN's bulk-sample rows (tblshedule_sample, made by
-- sp_merovan_gensample), x3 pieces a box per size.
create or alter procedure sp_printfjticket_smpl (x1 varchar(10), x2 integer, x3 integer)
returns (j_no varchar(22), j2_job varchar(10), cwo varchar(10), fccs varchar(8), cstyle varchar(35), line varchar(10),
         bundle integer, qty integer, acol varchar(4), psiz varchar(10), e_wcrq1 date, iecls varchar(10),
         fty varchar(10))
as
declare variable rest integer;
begin
  if (coalesce(x3, 0) <= 0) then exit;
  select j_no, j2_job, cwo, fccs, cstyle, pline, acol, e_wcrq1, iecls, tplant from tblshedule
    where pline = :x1 and seq = :x2
    into :j_no, :j2_job, :cwo, :fccs, :cstyle, :line, :acol, :e_wcrq1, :iecls, :fty;
  if (row_count = 0) then exit;
  bundle = 0;
  for select psiz, sum(coalesce(s_qty, 0)) from tblshedule_sample where pline = :x1 and seq = :x2
      group by psiz having sum(coalesce(s_qty, 0)) > 0 order by psiz into :psiz, :rest
  do
    while (rest > 0) do
    begin
      bundle = bundle + 1;
      qty = minvalue(rest, x3);
      rest = rest - qty;
      suspend;
    end
end^

-- The slips' rows of QN x1/x2 under stamp x4: one row per size line with its
-- quantity, its number of boxes of x3 pieces and their numbers "first-last".
create or alter procedure sp_printfjticket_cut (x1 varchar(10), x2 integer, x3 integer, x4 timestamp)
as
declare variable b_seq integer = 0;
declare variable psiz varchar(10);
declare variable b_qty integer;
declare variable b_box integer;
declare variable first_box integer = 1;
begin
  if (x4 is null) then exit;
  delete from tbl_gxtkt where tm = :x4 or tm < dateadd(-7 day to cast('now' as timestamp));
  if (coalesce(x3, 0) <= 0) then exit;
  for select psiz, coalesce(pqty, 0) from tbl_lwo where pline = :x1 and seq = :x2 and coalesce(pqty, 0) > 0
      order by did into :psiz, :b_qty
  do
  begin
    b_seq = b_seq + 1;
    b_box = (b_qty + x3 - 1) / x3;
    insert into tbl_gxtkt (tm, pline, seq, j_no, j2_job, cwo, rwo, fccs, cstyle, scqty, acol, custpo, b_seq, psiz, b_qty,
                           b_box, qty, b_box1)
      select :x4, s.pline, s.seq, s.j_no, s.j2_job, s.cwo, s.rwo, s.fccs, s.cstyle, s.scqty, s.acol, s.cwono1, :b_seq,
             :psiz, :b_qty, :b_box, :x3, :first_box || '-' || (:first_box + :b_box - 1)
        from tblshedule s where s.pline = :x1 and s.seq = :x2;
    first_box = first_box + b_box;
  end
end^

SET TERM ; ^
