-- Sources the board's refresh commands read from the maker's databases: the
-- line balance per QN of the work-process database, the order log's
-- ex-factory dates, and the sample requirements and RWO quantities.

create table balanceinfo (
  factory       varchar(10) not null,
  linecode      varchar(10) not null,
  j2_job        varchar(10) not null,
  rwo           varchar(10) not null,
  qn            varchar(8) not null,
  bcolor        varchar(4) not null,
  workertotal   double precision,
  machinetotal  double precision,
  balance_lb4   double precision,
  constraint pk_balanceinfo primary key (factory, linecode, j2_job, rwo, qn, bcolor)
);

create view vw_balanceinfo (factory, linecode, j2_job, rwo, qn, bcolor, workertotal, machinetotal, balance_lb4) as
  select factory, linecode, j2_job, rwo, qn, bcolor, workertotal, machinetotal, balance_lb4 from balanceinfo;

create table coplog_exfty (
  j2_job  varchar(10) not null,
  rwo     varchar(10) not null,
  acol    varchar(4) not null,
  exdt    date
);

SET TERM ^ ;

-- The order log's ex-factory dates, one row per WO, RWO, colour and date.
create or alter procedure sp_getcopdata_exfty
returns (j2_job varchar(10), rwo varchar(10), acol varchar(4), exdt date)
as
begin
  for select j2_job, rwo, acol, exdt from coplog_exfty into :j2_job, :rwo, :acol, :exdt do
    suspend;
end^

SET TERM ; ^

-- The order side's sample requirements of the work orders.
create table wosampleqty (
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

-- view_woc_rwo: board/sql/maker/540_rwo_views.sql.

SET TERM ^ ;

create or alter procedure sp_getwosampleqty
returns (j2_job varchar(10), acol varchar(4), psiz varchar(10), s_order integer, c_order integer, s_type varchar(10),
         s_ws varchar(10), s_qty integer, s_ddt date, s_add varchar(40), s_fun varchar(40), j_no varchar(22))
as
begin
  for select j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, s_add, s_fun, j_no from wosampleqty
      into :j2_job, :acol, :psiz, :s_order, :c_order, :s_type, :s_ws, :s_qty, :s_ddt, :s_add, :s_fun, :j_no
  do
    suspend;
end^

SET TERM ; ^
