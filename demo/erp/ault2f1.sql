-- Sample ERP library ault2f1 (SQLite): the colour lines of the demo orders,
-- the style categories of every demo article (the import replaces them as a
-- whole) and the HS codes of the order-intake articles.
create table inp40 (cono40 text, tref40 text, tlin40 text, ttyp40 text, usgc40 text, tlno40 integer);
create table inp35 (cono35 text, pnum35 text, tarc35 text, sdiv35 text);
insert into inp40 values ('P1', 'SO26101', 'COLOURS', 'O', 'E', 2);
insert into inp40 values ('P1', 'SO26101', 'BLK = Black', 'O', 'E', 3);
insert into inp40 values ('P1', 'SO26101', 'NAV = Navy', 'O', 'E', 4);
insert into inp40 values ('P1', 'SO26102', 'RED = Red', 'O', 'E', 3);
insert into inp40 values ('P1', 'SO26103', 'WHT = White', 'O', 'E', 3);
insert into inp40 values ('P1', 'RZ301-B---1-----01', 'B1', 'A', 'D', 1);
insert into inp40 values ('P1', 'CT210-K---2-----03', 'K1', 'A', 'D', 1);
insert into inp40 values ('P1', 'DD110-B---1-----02', 'B2', 'A', 'D', 1);
insert into inp40 values ('P1', 'DA100-B-01-A-S', 'B1', 'A', 'D', 1);
insert into inp40 values ('P1', 'DA200-B-02-B-S', 'B2', 'A', 'D', 1);
insert into inp40 values ('P1', 'RZ300-K-01-A-S', 'K1', 'A', 'D', 1);
insert into inp40 values ('P1', 'TL100-B-01-A-S', 'B1', 'A', 'D', 1);
insert into inp40 values ('P1', 'TL200-K-01-A-S', 'K1', 'A', 'D', 1);
insert into inp40 values ('P1', 'TL300-U-01-A-S', 'U1', 'A', 'D', 1);
insert into inp40 values ('P1', 'PPB-100', 'B', 'A', 'D', 1);
insert into inp40 values ('P1', 'PPK-200', 'K', 'A', 'D', 1);
insert into inp40 values ('P1', 'PPU-300', 'U', 'A', 'D', 1);
insert into inp40 values ('P1', 'RZ301-B---1-----01', '6212.10', 'A', 'H', 1);
insert into inp40 values ('P1', 'CT210-K---2-----03', '6108.22', 'A', 'H', 1);
insert into inp40 values ('P1', 'DD110-B---1-----02', '6212.10', 'A', 'H', 1);
insert into inp35 values ('P1', 'RZ301-B---1-----01', 'BRA', 'RAZI');
insert into inp35 values ('P1', 'CT210-K---2-----03', 'BRIEF', 'CRTE');
insert into inp35 values ('P1', 'DD110-B---1-----02', 'BRA', 'DADU');
insert into inp35 values ('P1', 'DA100-B-01-A-S', 'BRA', 'DA');
insert into inp35 values ('P1', 'DA200-B-02-B-S', 'BRA', 'DA');
insert into inp35 values ('P1', 'RZ300-K-01-A-S', 'BRIEF', 'RZ');
insert into inp35 values ('P1', 'TL100-B-01-A-S', 'BRA', 'TL');
insert into inp35 values ('P1', 'TL200-K-01-A-S', 'BRIEF', 'TL');
insert into inp35 values ('P1', 'TL300-U-01-A-S', 'UNDIES', 'TL');
insert into inp35 values ('P1', 'PPB-100', 'BRA', 'DA');
insert into inp35 values ('P1', 'PPK-200', 'BRIEF', 'RZ');
insert into inp35 values ('P1', 'PPU-300', 'VEST', 'RZ');
