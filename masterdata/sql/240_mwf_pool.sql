-- Mobile workforce pools, their members and the members' skills.

create table tblmwf (
  pline    varchar(10) not null,
  tplant   varchar(5),
  thead    varchar(20),
  crdt     date,
  workert  integer,
  workero  integer,
  constraint pk_tblmwf primary key (pline)
);

create table tblmwfid (
  pline    varchar(10) not null,
  mwfid    varchar(10) not null,
  mwfna    varchar(10),
  mwfdt    date,
  mwfdt1   date,
  mwfarea  varchar(20),
  mwfcp    varchar(250),
  mwfsta   varchar(4000),
  mwfstt   varchar(10),
  constraint pk_tblmwfid primary key (pline, mwfid)
);

create table tblmwfop (
  seq     integer not null,
  pline   varchar(10),
  mwfid   varchar(10),
  mwfmc   varchar(20),
  mwfop   varchar(180),
  mwfmtm  double precision,
  constraint pk_tblmwfop primary key (seq)
);
create index ix_tblmwfop_member on tblmwfop (pline, mwfid);
