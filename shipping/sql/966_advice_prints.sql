-- The advice lines merged over their colours, for the advice print (_tmp)
-- and its export (_clr). Work tables of one run: global temporary tables, so
-- two users' runs never mix.

create global temporary table tbl_kesto_shpadvice2_tmp (
  tplant varchar(10), shpno varchar(20), sseq integer, seq integer, seq1 integer, kesto varchar(20),
  voyn varchar(20), sopno varchar(20), cust varchar(10), j_no varchar(20), j2_job varchar(10),
  cstyle varchar(35), cat varchar(10), acol varchar(10), flag6 varchar(10), hsname varchar(100), inv varchar(20),
  sqty integer, t4qty integer, exfty date, ondt date, curn40 varchar(10), uprc55 double precision,
  uprc double precision, exrate double precision, curt40 double precision, tprc double precision,
  box double precision, shpm varchar(20), cbm double precision
) on commit preserve rows;

create global temporary table tbl_kesto_shpadvice2_clr (
  tplant varchar(10), shpno varchar(20), sseq integer, seq integer, seq1 integer, kesto varchar(20),
  voyn varchar(20), sopno varchar(20), cust varchar(10), j_no varchar(20), j2_job varchar(10),
  cstyle varchar(35), cat varchar(10), acol varchar(10), flag6 varchar(10), hsname varchar(100), inv varchar(20),
  sqty integer, t4qty integer, exfty date, ondt date, curn40 varchar(10), uprc55 double precision,
  uprc double precision, exrate double precision, curt40 double precision, tprc double precision,
  box double precision, shpm varchar(20), cbm double precision
) on commit preserve rows;

set term ^ ;

-- One row per advice line key without the colour (the lowest item number):
-- quantities, values, cartons and CBM summed; prices weighted by the shipped
-- quantity (0 when nothing shipped); the rates the highest of the lines.
create or alter procedure sp_kesto_shpadvice2_clr (x1 varchar(10), x2 varchar(20))
as
begin
  delete from tbl_kesto_shpadvice2_tmp;
  delete from tbl_kesto_shpadvice2_clr;
  insert into tbl_kesto_shpadvice2_tmp (tplant, shpno, sseq, seq, seq1, kesto, voyn, sopno, cust, j_no, j2_job,
      cstyle, cat, flag6, hsname, inv, sqty, t4qty, exfty, ondt, curn40, uprc55, uprc, exrate, curt40, tprc, box,
      shpm, cbm)
    select tplant, shpno, min(sseq), seq, seq1, kesto, voyn, sopno, cust, j_no, j2_job, cstyle, cat, flag6, hsname,
           inv, sum(coalesce(sqty, 0)), sum(coalesce(t4qty, 0)), exfty, ondt, curn40,
           iif(sum(coalesce(t4qty, 0)) > 0, sum(coalesce(uprc55, 0) * coalesce(t4qty, 0)) / sum(coalesce(t4qty, 0)), 0),
           iif(sum(coalesce(t4qty, 0)) > 0, sum(coalesce(uprc, 0) * coalesce(t4qty, 0)) / sum(coalesce(t4qty, 0)), 0),
           max(exrate), max(curt40), sum(coalesce(tprc, 0)), sum(coalesce(box, 0)), shpm, sum(coalesce(cbm, 0))
      from tbl_kesto_shpadvice2
      where tplant = :x1 and shpno = :x2
      group by tplant, shpno, seq, seq1, kesto, voyn, sopno, cust, j_no, j2_job, cstyle, cat, flag6, hsname, inv,
               exfty, ondt, curn40, shpm;
  insert into tbl_kesto_shpadvice2_clr select * from tbl_kesto_shpadvice2_tmp;
end^

set term ; ^
