-- The capacity-planning notepad: free-text notes, one row per note; amd
-- counts the saved edits of a note.
create table tbl_cap_notepad (
  seq      integer not null,
  dt       date,
  usr      varchar(20),
  stitle   varchar(120),
  team     varchar(10),
  customer varchar(10),
  style1   varchar(30),
  style2   varchar(30),
  style3   varchar(30),
  style4   varchar(30),
  style5   varchar(30),
  range    varchar(30),
  event1   varchar(10),
  event2   varchar(10),
  event3   varchar(10),
  notepad  varchar(3000),
  amd      integer default 0,
  to1      varchar(150),
  cc1      varchar(200),
  affdt    date,
  affyr    integer,
  affmn    integer,
  constraint pk_tbl_cap_notepad primary key (seq)
);
create index ix_tbl_cap_notepad_dt on tbl_cap_notepad (dt);
