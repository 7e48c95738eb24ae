-- The glossary of abbreviations (English, Chinese, Thai) and the AQL flow
-- setup: the three AQL flows and, per customer and factory, the one chosen.

create table tbl_glossary (
  seq      integer not null,
  gcd      varchar(10),
  gename   varchar(200),
  gcname   varchar(200),
  gtname   varchar(200),
  galp     varchar(1),
  constraint pk_tbl_glossary primary key (seq)
);

create table tbl_aqlflow (
  flowd    varchar(100) not null,
  ftype    integer,
  flow1    varchar(10),
  flow2    varchar(10),
  flow3    varchar(10),
  tflow    varchar(10),
  constraint pk_tbl_aqlflow primary key (flowd)
);

create table tbl_aqlflow_cust (
  j_no     varchar(10) not null,
  seq      integer not null,
  tplant   varchar(10),
  flowd    varchar(100),
  ftype    integer,
  flow1    varchar(10),
  flow2    varchar(10),
  flow3    varchar(10),
  tflow    varchar(10),
  constraint pk_tbl_aqlflow_cust primary key (j_no, seq)
);
