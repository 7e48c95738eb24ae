-- Tables the capacity-planning hub reads first.

-- The busy flag of the CWO synchronisation: a row while one runs.
-- slot is the same for every row: a second flag cannot stand beside a first.
-- att is the attachment that set it (current_connection) and dbusr its
-- database user: a flag whose attachment is gone was left by a dead run.
create table tbl_cap_syn (
  tm    timestamp,
  usr   varchar(20),
  slot  smallint default 1 not null,
  att   bigint,
  dbusr varchar(63),
  constraint uq_tbl_cap_syn_slot unique (slot)
);

-- Reference periods of past performance per plant: counted backward from
-- stdt over m1 months (dt1 the first day); sel = 1 on the period in use.
create table tbl_cap_date (
  tplant varchar(10) not null,
  stdt   date not null,
  m1     integer not null,
  dt1    date,
  sel    smallint default 0,
  constraint pk_tbl_cap_date primary key (tplant, stdt, m1)
);

create exception e_cap_date_sel 'Refused';

SET TERM ^ ;

-- A plant has one selected reference period: selecting a second one is
-- refused (a new period is selected after the plant's flags were cleared).
create or alter trigger tbl_cap_date_sel for tbl_cap_date
active before insert or update position 0
as
begin
  if (new.sel = 1 and exists (select 1 from tbl_cap_date d
                              where d.tplant = new.tplant and d.sel = 1
                                and (inserting or d.tplant <> old.tplant or d.stdt <> old.stdt or d.m1 <> old.m1))) then
    exception e_cap_date_sel 'Plant ' || new.tplant || ' has a selected reference period already.';
end^

SET TERM ; ^
