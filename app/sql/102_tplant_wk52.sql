-- Factory calendar: eight calendar options per plant, one row per day.
create table tplant_wk52 (
  tplant varchar(5) not null,
  opt_c integer not null,
  date1 date not null,
  wkno integer not null,
  wday varchar(5) default 'WD',
  wkday varchar(10) default '-',
  shift_i varchar(5) default '',
  sectt integer default 0,
  sectt1 integer default 0,
  sectc integer default 0,
  osect integer default 0,
  secto integer default 0,
  ttl double precision default 0,
  rmk varchar(550) default '',
  m1 integer,
  wkyr integer,
  yrwk integer,
  constraint pk_tplant_wk52 primary key (tplant, opt_c, date1)
);

-- Names of the calendar options of a plant.
create table tplant_wk52_des (
  tplant varchar(5) not null,
  optc integer not null,
  des varchar(100) default '',
  constraint pk_tplant_wk52_des primary key (tplant, optc)
);
