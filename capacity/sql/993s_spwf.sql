-- Head-count satellites: the recruit / resign list, the rows behind the plus
-- on-duty WF of a day, and the ending-operation workstations' RFID records
-- with their totals per worker and order.

-- One row per worker movement; seq runs over the whole table.
create table tbl_cap_wf_recruit (
  tplant  varchar(10) not null,
  seq     integer not null,
  typ     varchar(10),
  empno   varchar(10),
  empname varchar(20),
  effdt   date,
  constraint pk_tbl_cap_wf_recruit primary key (tplant, seq),
  constraint uq_tbl_cap_wf_recruit_seq unique (seq)
);

-- The rows that account for a day's plus on-duty WF; typ1 is the head-count
-- record's mode, seq runs over the whole table.
create table tbl_cap_wf_detail (
  tplant  varchar(10) not null,
  dt      date not null,
  seq     integer not null,
  typ     varchar(50),
  qty     double precision,
  todept  varchar(20),
  remarks varchar(100),
  typ1    varchar(20),
  constraint pk_tbl_cap_wf_detail primary key (tplant, dt, seq),
  constraint uq_tbl_cap_wf_detail_seq unique (seq)
);

-- The imported RFID records, one per worker, order, colour, operation and day.
create table tbl_cap_spwf01 (
  tplant  varchar(10),
  grp     varchar(30),
  wfid    varchar(30),
  wfname  varchar(30),
  dt      date,
  j_no    varchar(20),
  j2_job  varchar(50),
  style   varchar(35),
  rwo     varchar(50),
  acol    varchar(50),
  fccs    varchar(50),
  qty     integer,
  opt     varchar(50),
  optname varchar(150),
  tmu     double precision,
  tsah    double precision
);
-- the import's day of a factory, the procedure's and the detail form's day
create index ix_tbl_cap_spwf01_day on tbl_cap_spwf01 (dt, tplant);

-- The day's totals per worker, WO, RWO, colour and QN; sect is entered,
-- eff = tsah x 200 / sect.
create table tbl_cap_spwf1 (
  tplant varchar(10),
  grp    varchar(10) not null,
  wfid   varchar(10) not null,
  wfname varchar(20),
  dt     date not null,
  j_no   varchar(20),
  j2_job varchar(10) not null,
  style  varchar(35),
  rwo    varchar(10) not null,
  acol   varchar(10) not null,
  fccs   varchar(10) not null,
  qty    integer,
  tsah   double precision,
  sect   double precision,
  eff    double precision,
  constraint pk_tbl_cap_spwf1 primary key (wfid, dt, j2_job, rwo, acol, fccs)
);
create index ix_tbl_cap_spwf1_day on tbl_cap_spwf1 (dt, tplant);

SET TERM ^ ;

-- Totals of a day's RFID records per worker, WO, RWO, colour and QN: qty and
-- tsah summed, grp / wfname / style the lowest. New rows start with sect and
-- eff 0; existing rows keep sect and get eff again when sect > 0. A total
-- whose key left the import goes unless its section hours were entered.
create or alter procedure SP_CAP_SPWF (x1 date)
as
begin
  if (x1 is null) then exit;
  -- totals without entered hours are made again from the import (a key
  -- that left it is gone then); entered ones are kept and refreshed
  delete from tbl_cap_spwf1 where dt = :x1 and coalesce(sect, 0) <= 0;
  -- the keys are cut to the totals' widths (a longer one fails as the insert
  -- would) and read through a union, so that the grouping sorts those narrow
  -- values instead of the wide columns of the records
  merge into tbl_cap_spwf1 o
    using (select wfid, j2_job, rwo, acol, fccs, min(tplant) as tplant, min(grp) as grp, min(wfname) as wfname,
                  min(style) as style, min(j_no) as j_no, sum(qty) as qty, sum(tsah) as tsah
             from (select cast(coalesce(wfid, '') as varchar(10)) as wfid,
                          cast(coalesce(j2_job, '') as varchar(10)) as j2_job,
                          cast(coalesce(rwo, '') as varchar(10)) as rwo, cast(coalesce(acol, '') as varchar(10)) as acol,
                          cast(coalesce(fccs, '') as varchar(10)) as fccs, tplant, coalesce(grp, '') as grp, wfname,
                          style, j_no, coalesce(qty, 0) as qty, coalesce(tsah, 0) as tsah
                     from tbl_cap_spwf01
                     where dt = :x1
                   union all
                   select null, null, null, null, null, null, null, null, null, null, null, null
                     from rdb$database
                     where 1 = 0) r
             group by 1, 2, 3, 4, 5) i
    on o.dt = :x1 and o.wfid = i.wfid and o.j2_job = i.j2_job and o.rwo = i.rwo and o.acol = i.acol
       and o.fccs = i.fccs
    when matched then
      update set tplant = i.tplant, grp = i.grp, wfname = i.wfname, style = i.style, j_no = i.j_no, qty = i.qty,
                 tsah = i.tsah, eff = iif(coalesce(o.sect, 0) > 0, i.tsah * 200 / o.sect, o.eff)
    when not matched then
      insert (tplant, grp, wfid, wfname, dt, j_no, j2_job, style, rwo, acol, fccs, qty, tsah, sect, eff)
        values (i.tplant, i.grp, i.wfid, i.wfname, :x1, i.j_no, i.j2_job, i.style, i.rwo, i.acol, i.fccs, i.qty,
                i.tsah, 0, 0);
end^

SET TERM ; ^
