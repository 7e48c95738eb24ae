-- The log of revised ex-factory dates of a QN, one row per revision; planners
-- give each row a reason (mem).

create table tblmem (
  pline   varchar(10),
  seq     integer,
  j_no    varchar(22),
  j2_job  varchar(10),
  artno   varchar(20),
  acol    varchar(4),
  yqlcrq  timestamp,
  qrlcrq  date,
  usr     varchar(20),
  dt      timestamp,
  mem     varchar(200)
);
create index ix_tblmem_qn on tblmem (pline, seq);
