-- Factory loading: learning curves of two SL lines for the customer and
-- product of their latest QN, then the loading of every active SL line for
-- this and next year; two dated parts of one WO of the demo sales order
-- SO26101; the SO lines whose ex-factory and T3 dates the planners set (empty
-- until the CWO copy fills them).
SET TERM ^ ;
execute block
as
declare variable l varchar(10);
declare variable c varchar(10);
declare variable p varchar(10);
declare variable k integer;
begin
  for select first 2 s.pline, max(substr(s.j_no, 1, 4)), max(f_left(s.flag6, 1)) from line_shjs s
      join tblline t on t.pline = s.pline and t.tplant = 'SL' and t.lactive = 1
      where s.flag = '0' and s.j_no > '' and s.flag6 > ''
      group by s.pline order by s.pline
      into :l, :c, :p do
  begin
    if (not exists (select 1 from tbl_linelearn where pline = :l and cust = :c and ptyp = :p)) then
    begin
      select coalesce(max(seq), 0) + 1 from tbl_linelearn into :k;
      insert into tbl_linelearn (seq, pline, cust, ptyp, pcust, pptyp, adpt) values (:k, :l, :c, :p, 1, 1, 90);
    end
  end
end^

execute block
as
declare variable l varchar(10);
declare variable w varchar(10);
declare variable y integer;
begin
  for select pline, tshop from tblline where tplant = 'SL' and lactive = 1 and tshop > '' into :l, :w do
  begin
    y = extract(year from current_date);
    execute procedure sp_gen_ftydef('SL', :w, :l, :y);
    y = y + 1;
    execute procedure sp_gen_ftydef('SL', :w, :l, :y);
  end
end^
SET TERM ; ^

insert into tbl_erpsop_rwo (sopno, ordline, j2_job, acol, seq, artno, ddt, qty) values ('SO26101', 1, 'WO26101', 'BLK', 1, null, '2026-11-08', 600);
insert into tbl_erpsop_rwo (sopno, ordline, j2_job, acol, seq, artno, ddt, qty) values ('SO26101', 1, 'WO26101', 'BLK', 2, null, '2026-11-15', 400);

insert into tbl_erpsop_t3 (tplant, sopno, ordline, j_no, ddt) values ('SL', 'SO26101', 1, 'RAZI0101', '2026-11-15');
insert into tbl_erpsop_t3 (tplant, sopno, ordline, j_no, ddt) values ('SL', 'SO26101', 2, 'RAZI0101', '2026-11-15');
insert into tbl_erpsop_t3 (tplant, sopno, ordline, j_no, ddt) values ('SL', 'SO26102', 1, 'DADU0102', '2026-11-20');
insert into tbl_erpsop_t3 (tplant, sopno, ordline, j_no, ddt) values ('KB', 'SO26103', 1, 'CRTE0103', '2026-12-01');
