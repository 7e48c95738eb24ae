-- Authority records: who opened which function, and when.
create table sysuseinfo (
  menuid varchar(100),
  userid varchar(20),
  starttime timestamp
);
