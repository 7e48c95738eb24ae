-- dWF deploy board: each workshop's direct workforce of one factory and day.
create table tbl_merovan_wfdeploy1 (
  fty       varchar(10) not null,
  dt        date not null,
  seq       integer not null,
  ws        varchar(10),
  wsd       varchar(60),
  wsl       varchar(20),
  dwf       varchar(20),
  wfr_u     integer,
  wfr_f     integer,
  wf_h      integer,
  wf_d      integer,
  wf_i1     integer,
  wf_i2     integer,
  wf_i3     integer,
  wf_i3_cfm integer,
  an_y      integer,
  an_n      integer,
  constraint pk_tbl_merovan_wfdeploy1 primary key (fty, dt, seq)
);

SET TERM ^ ;

-- Makes the board of a factory and day when it has no rows: the layout (ws,
-- wsd, wsl, dwf and the order) of the factory's latest earlier day, figures
-- empty, the planning figure (wf_i1) the allocation (wf_i3) of that day.
create or alter procedure sp_merovan_wfdeploy0 (x_fty varchar(10), x_dt date)
as
declare variable d0 date;
begin
  x_fty = upper(trim(coalesce(x_fty, '')));
  if (x_fty = '' or x_dt is null) then exit;
  if (exists (select 1 from tbl_merovan_wfdeploy1 where fty = :x_fty and dt = :x_dt)) then exit;
  select max(dt) from tbl_merovan_wfdeploy1 where fty = :x_fty and dt < :x_dt into :d0;
  if (d0 is null) then exit;
  insert into tbl_merovan_wfdeploy1 (fty, dt, seq, ws, wsd, wsl, dwf, wf_i1)
    select fty, :x_dt, seq, ws, wsd, wsl, dwf, wf_i3 from tbl_merovan_wfdeploy1 where fty = :x_fty and dt = :d0;
end^

SET TERM ; ^
