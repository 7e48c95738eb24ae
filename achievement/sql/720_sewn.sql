-- Sewn counts by size line and day: the change log of the sewn-quantity form
-- and the sewing-day index of a ledger date.

-- One row per save that changed counts; dseq runs over the whole table.
create table tbl_lwo_sew_log (
  pline   varchar(10),
  seq     integer,
  dseq    integer not null,
  styp    varchar(5),
  userlog varchar(200),
  constraint pk_tbl_lwo_sew_log primary key (dseq)
);
create index ix_tbl_lwo_sew_log_qn on tbl_lwo_sew_log (pline, seq);

set term ^ ;

-- The sewing-day index of date x4 for QN (x1, x2): 600 + its position among
-- the QN's days with live ledger rows, in date order; no row when the date
-- is not one of them.
create or alter procedure sp_lwo_calc_sewdt_new (x1 varchar(10), x2 integer, x3 timestamp, x4 date)
returns (dseq integer, dt date)
as
declare variable d date;
declare variable n integer;
begin
  n = 600;
  for select distinct dt1 from line_shjs
      where pline = :x1 and seq = :x2 and flag = '0' and dt1 > date '1899-12-30'
      order by dt1
      into :d
  do
  begin
    n = n + 1;
    if (d = x4) then
    begin
      dseq = n;
      dt = d;
      suspend;
      exit;
    end
  end
end^

set term ; ^
