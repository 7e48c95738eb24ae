-- The group's completed projects, one row per project; the departments tick
-- their completion flags later.
create table tbl_cmpproj_list (
  seq     integer,
  cmpdt   timestamp,
  cmpwk   integer,
  div     varchar(20),
  prjno   varchar(20) not null,
  fty     varchar(10),
  kesto   varchar(20),
  usr     varchar(20),
  cutcmp  smallint default 0,
  shdcmp  smallint default 0,
  wscmp   smallint default 0,
  pmccmp  smallint default 0,
  supcmp  smallint default 0,
  whcmp   smallint default 0,
  constraint uq_tbl_cmpproj_list_prjno unique (prjno)
);
