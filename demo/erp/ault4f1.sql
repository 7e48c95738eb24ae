-- Sample ERP library ault4f1 (SQLite): the demo orders with their currency and
-- the unit prices of their lines.
create table oep40 (cono40 text, ordn40 text, cuso40 text, dtlc40 integer, curn40 text, curt40 real, dtco40 integer);
create table oep55 (cono55 text, ordn55 text, dtlc55 integer, ordl55 integer, uprc55 real, catn55 text);
insert into oep40 values ('P1', 'SO26101', 'RAZI0101', 0, 'USD', 7.8, 1261115);
insert into oep40 values ('P1', 'SO26102', 'DADU0102', 0, 'USD', 7.8, 1261120);
insert into oep40 values ('P1', 'SO26103', 'CRTE0103', 0, 'EUR', 8.4, 1261201);
insert into oep55 values ('P1', 'SO26101', 0, 1, 3.25, 'RZ301-B---1-----01');
insert into oep55 values ('P1', 'SO26101', 0, 2, 3.4, 'RZ301-B---1-----01');
insert into oep55 values ('P1', 'SO26102', 0, 1, 2.1, 'DD110-B---1-----02');
insert into oep55 values ('P1', 'SO26103', 0, 1, 1.85, 'CT210-K---2-----03');
