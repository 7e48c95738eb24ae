-- The QN side forms of the board: approvers and confirmations of combined
-- QNs, the start lock, and the factory start-date history of an RWO colour.

-- Approvers per plant.
create table tbl_qncfmd (
  tplant  varchar(10) not null,
  user1   varchar(20),
  user2   varchar(20),
  user3   varchar(20),
  constraint pk_tbl_qncfmd primary key (tplant)
);

-- Confirmations of QNs; one per QN, so a second one is refused by the key.
create table tbl_qn_confirm (
  pline   varchar(10) not null,
  seq     integer not null,
  qntype  varchar(10),
  cfm1    varchar(20),
  cfm2    varchar(20),
  cfm3    varchar(20),
  cfmdt1  date,
  cfmdt2  date,
  cfmdt3  date,
  constraint pk_tbl_qn_confirm primary key (pline, seq)
);

-- Each change of an RWO colour's factory start date with its reason; the
-- material standby fields are the same in every row of the colour.
create table tbl_rwofdt (
  seq     integer not null,
  j_no    varchar(20),
  j2_job  varchar(10),
  rwo     varchar(10),
  acol    varchar(10),
  fdt     date,
  cplan   date,
  rson    varchar(250),
  updt    date,
  sby     numeric(9,2),
  cfddt   date,
  knote   varchar(1000),
  constraint pk_tbl_rwofdt primary key (seq)
);
create index ix_tbl_rwofdt_colour on tbl_rwofdt (j_no, j2_job, rwo, acol);

SET TERM ^ ;

-- The current factory start date of an RWO colour: cplan of its latest
-- change (highest seq); null without one.
create or alter procedure sp_rtvcplan_1 (x1 varchar(22), x2 varchar(10), x3 varchar(10), x4 varchar(10))
returns (o_cplan date)
as
begin
  o_cplan = null;
  select first 1 cplan from tbl_rwofdt
    where j_no = :x1 and j2_job = :x2 and rwo = :x3 and acol = :x4
    order by seq desc
    into :o_cplan;
  suspend;
end^

-- Records the lock of a QN's sewing start: the day it was locked and the
-- days from that day to the start.
create or alter procedure sp_merovan_lockcfksrq (x1 varchar(10), x2 integer, x3 date, x4 date)
as
begin
  update tblshedule set lock_dt = :x3, lock_gap = datediff(day from :x3 to :x4)
    where pline = :x1 and seq = :x2
      and (lock_dt is distinct from :x3 or lock_gap is distinct from datediff(day from :x3 to :x4));
end^

SET TERM ; ^
