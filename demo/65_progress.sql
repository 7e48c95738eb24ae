-- Production progress and a fully released style: QNs of project PRGS26P01
-- on the SL lines T001U (3A) and T011B (3B). This month's QNs stand at each
-- stage (picked, AL and E sewn, T2, T3 with an adjusted T3 due next month,
-- and one shipped with its deductions); two QNs finished last month are due
-- this month (one shipped, one not), and one was shipped last month: their
-- ex-factory rounds run over the two months. The style of the two shipped
-- QNs of last month's T3 is fully released. Rounds are never after today.

SET TERM ^ ;
execute block
as
declare variable m0 date;
declare variable mp date;
declare variable t date;
declare variable n integer = 0;

  declare procedure qn (line varchar(10), ws varchar(10), wo varchar(10), col varchar(4), artno varchar(20),
      f6 varchar(5), qty integer, t3 date, at3 date, ex date, shipped smallint,
      picked integer, t1 integer, s850 integer, s915 integer, t2 integer, t3q integer, exq integer,
      ex1 date, ex2 date)
  as
  declare variable seq integer;
  begin
    select coalesce(max(seq), 0) + 1 from tblshedule where pline = :line into :seq;
    insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, cwo, rwo, cwono1, fccs, acol,
        artno, cstyle, flag6, qty, scqty, tmu, dt3, tzlcrq, at3, yqlcrq, yqlcrq1, yzh, grp)
      values (:line, :seq, 'SL', :ws, 'SOPRG1', 1, 'PRGS26P01', :wo, '01', '1/1', 'PRGS-' || :wo || '-' || :col, '1/1',
        :col, :artno, 'PG-' || substring(:artno from 1 for 5), :f6, :qty, :qty, 0.2, :t3, :t3, :at3,
        cast(:ex as timestamp), :ex, :shipped, 'A');
    insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz, qty, pqty,
        tqty, tq1, tdt1, cmp, ttqty, ttq1, ttd1, tsqty, tpqty, pq1, pdt1, tfqty, fq1, fdt1,
        teqty, eq1, ted1, eq2, ted2, t3diff)
      values (:line, :seq, 'PRGS26P01', 1, :wo, '1/1', :col, 1, 'B', '34', '34B', :qty, :qty,
        :picked, :picked, iif(:picked > 0, minvalue(dateadd(-20 day to :t3), current_date), null),
        iif(:picked = :qty, 1, 0), :t1, :t1, iif(:t1 > 0, minvalue(dateadd(-15 day to :t3), current_date), null),
        :s915, :t2, :t2, iif(:t2 > 0, minvalue(dateadd(-2 day to :t3), current_date), null),
        :t3q, :t3q, iif(:t3q > 0, minvalue(:t3, current_date), null),
        :exq, iif(:ex2 is null, :exq, :exq - :exq / 2), :ex1,
        iif(:ex2 is null, null, :exq / 2), :ex2, :t3q - :exq);
    insert into tbl_lwo_sew_sp (pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, tsqty)
      values (:line, :seq, 'PRGS26P01', :wo, '1/1', :col, 1, '34B', :qty, :qty, :picked, :t1, :s850);
    insert into tbl_lwo_sew (pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, tsqty)
      values (:line, :seq, 'PRGS26P01', :wo, '1/1', :col, 1, '34B', :qty, :qty, :picked, :t1, :s915);
    insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz, pqty, tqty)
      values (:line, :seq, 'PRGS26P01', 1, :wo, '1/1', :col, 1, 'B', '34', '34B', :qty, :picked);
    insert into tbl_lwo_dt (pline, seq, cfmd) values (:line, :seq, 0);
  end
begin
  t = current_date;
  :m0 = dateadd(1 - extract(day from t) day to t);
  :mp = dateadd(-1 month to :m0);
  -- This month: one QN per stage.
  execute procedure qn('T001U', '3A', 'WPRG01', '01', 'PG100-B---1-----01', 'B1', 600, dateadd(25 day to :m0), null,
    dateadd(27 day to :m0), 0, 400, 0, 0, 0, 0, 0, 0, null, null);
  execute procedure qn('T001U', '3A', 'WPRG02', '01', 'PG100-B---1-----01', 'B1', 500, dateadd(18 day to :m0), null,
    dateadd(20 day to :m0), 0, 500, 500, 300, 100, 0, 0, 0, null, null);
  execute procedure qn('T011B', '3B', 'WPRG03', '02', 'PG200-K---1-----02', 'K1', 400, dateadd(10 day to :m0), null,
    dateadd(12 day to :m0), 0, 400, 400, 400, 400, 250, 0, 0, null, null);
  execute procedure qn('T011B', '3B', 'WPRG04', '02', 'PG200-K---1-----02', 'K1', 300, dateadd(12 day to :m0),
    dateadd(5 day to :m0), dateadd(5 day to dateadd(1 month to :m0)), 0, 300, 300, 300, 300, 300, 300, 0, null, null);
  -- Shipped with a cut short of 3, a T1 write-off, samples, a loss and a T3
  -- write-off; 4 pieces of T3 held back.
  execute procedure qn('T001U', '3A', 'WPRG05', '03', 'PG300-B---1-----03', 'B1', 200, dateadd(2 day to :m0), null,
    dateadd(3 day to :m0), 1, 197, 195, 195, 195, 192, 191, 187, minvalue(dateadd(3 day to :m0), :t), null);
  update tbl_lwo_sample set t1_wr = 2, s_sp = 1, t2_sp = 1, t2_ls = 1, t3_wr = 1, t1user = 'ADMIN', suser = 'ADMIN'
    where j_no = 'PRGS26P01' and j2_job = 'WPRG05';
  -- Finished last month, due this month: one shipped, one waiting.
  execute procedure qn('T011B', '3B', 'WPRG06', '04', 'PG400-B---1-----04', 'B2', 250, dateadd(20 day to :mp), null,
    dateadd(4 day to :m0), 1, 250, 250, 250, 250, 250, 250, 250, minvalue(dateadd(1 day to :m0), :t), null);
  execute procedure qn('T001U', '3A', 'WPRG07', '05', 'PG300-B---1-----03', 'B1', 150, dateadd(22 day to :mp), null,
    dateadd(6 day to :m0), 0, 150, 150, 150, 150, 150, 150, 0, null, null);
  -- Shipped last month in two rounds.
  execute procedure qn('T011B', '3B', 'WPRG08', '04', 'PG400-B---1-----04', 'B2', 350, dateadd(5 day to :mp), null,
    dateadd(10 day to :mp), 1, 350, 350, 350, 350, 350, 350, 350, dateadd(8 day to :mp), dateadd(10 day to :mp));
  -- Its style is fully released with its last ex-factory round.
  insert into tbl_fullyreleased (j_no, artno, fullyreleased)
    values ('PRGS26P01', 'PG400-B---1-----04', minvalue(dateadd(1 day to :m0), current_date));
end^
SET TERM ; ^
