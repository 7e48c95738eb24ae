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
create index ix_tbl_cap_spwf01_day on tbl_cap_spwf01 (tplant, dt);
create index ix_tbl_cap_spwf01_dt on tbl_cap_spwf01 (dt, wfid);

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
create index ix_tbl_cap_spwf1_day on tbl_cap_spwf1 (tplant, dt);

SET TERM ^ ;

-- Totals of a day's RFID records per worker, WO, RWO, colour and QN: qty and
-- tsah summed, grp / wfname / style the lowest. New rows start with sect and
-- eff 0; existing rows keep sect and get eff again when sect > 0. A total
-- whose key left the import goes unless its section hours were entered.
create or alter procedure SP_CAP_SPWF (x1 date)
as
declare variable w varchar(30);
declare variable j varchar(50);
declare variable r varchar(50);
declare variable a varchar(50);
declare variable f varchar(50);
declare variable tp varchar(10);
declare variable g varchar(30);
declare variable n varchar(30);
declare variable s varchar(35);
declare variable jn varchar(20);
declare variable q integer;
declare variable t double precision;
begin
  if (x1 is null) then exit;
  delete from tbl_cap_spwf1 o
    where o.dt = :x1 and coalesce(o.sect, 0) <= 0
      and not exists (select 1 from tbl_cap_spwf01 i
                        where i.dt = :x1 and coalesce(i.wfid, '') = o.wfid and coalesce(i.j2_job, '') = o.j2_job
                          and coalesce(i.rwo, '') = o.rwo and coalesce(i.acol, '') = o.acol
                          and coalesce(i.fccs, '') = o.fccs);
  for select coalesce(wfid, ''), coalesce(j2_job, ''), coalesce(rwo, ''), coalesce(acol, ''), coalesce(fccs, ''),
             min(tplant), min(coalesce(grp, '')), min(wfname), min(style), min(j_no),
             sum(coalesce(qty, 0)), sum(coalesce(tsah, 0))
        from tbl_cap_spwf01
        where dt = :x1
        group by 1, 2, 3, 4, 5
        into :w, :j, :r, :a, :f, :tp, :g, :n, :s, :jn, :q, :t
  do begin
    update tbl_cap_spwf1
      set tplant = :tp, grp = :g, wfname = :n, style = :s, j_no = :jn, qty = :q, tsah = :t,
          eff = iif(coalesce(sect, 0) > 0, :t * 200 / sect, eff)
      where wfid = :w and dt = :x1 and j2_job = :j and rwo = :r and acol = :a and fccs = :f;
    if (row_count = 0) then
      insert into tbl_cap_spwf1 (tplant, grp, wfid, wfname, dt, j_no, j2_job, style, rwo, acol, fccs, qty, tsah, sect, eff)
        values (:tp, :g, :w, :n, :x1, :jn, :j, :s, :r, :a, :f, :q, :t, 0, 0);
  end
end^

SET TERM ; ^
