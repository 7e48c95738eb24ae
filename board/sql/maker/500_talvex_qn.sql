-- The work-process database's copy of the QN schedules: one row per QN.

create table talvex_qn (
  tplant  varchar(10) not null,
  pline   varchar(10) not null,
  seq     integer not null,
  j_no    varchar(22),
  j2_job  varchar(10),
  rwo     varchar(10),
  fccs    varchar(8),
  acol    varchar(4),
  flag3   varchar(5),
  tshop   varchar(10),
  cfksrq  date,
  cfwcrq  date,
  cfksjs  double precision,
  tm      timestamp,
  constraint pk_talvex_qn primary key (tplant, pline, seq)
);

SET TERM ^ ;

-- Receives one QN's schedule values (the start section is passed by some
-- callers only). A row that holds them already is not written again: tm is
-- when its values last changed.
create or alter procedure gettalvex (
  x1 varchar(10), x2 varchar(10), x3 varchar(22), x4 varchar(10), x5 varchar(10), x6 varchar(8),
  x7 varchar(4), x8 varchar(5), x9 integer, x10 varchar(10), x11 date, x12 date,
  x13 double precision = null)
as
begin
  x1 = coalesce(x1, '');
  if (exists (select 1 from talvex_qn
                where tplant = :x1 and pline = :x2 and seq = :x9 and j_no is not distinct from :x3
                  and j2_job is not distinct from :x4 and rwo is not distinct from :x5 and fccs is not distinct from :x6
                  and acol is not distinct from :x7 and flag3 is not distinct from :x8 and tshop is not distinct from :x10
                  and cfksrq is not distinct from :x11 and cfwcrq is not distinct from :x12
                  and cfksjs is not distinct from :x13)) then
    exit;
  update or insert into talvex_qn (tplant, pline, seq, j_no, j2_job, rwo, fccs, acol, flag3, tshop, cfksrq, cfwcrq, cfksjs, tm)
    values (:x1, :x2, :x9, :x3, :x4, :x5, :x6, :x7, :x8, :x10, :x11, :x12, :x13, current_timestamp)
    matching (tplant, pline, seq);
end^

SET TERM ; ^
