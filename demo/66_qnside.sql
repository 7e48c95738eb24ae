-- The QN side forms: approvers of both plants and two QNs confirmed as a
-- combination, kick-off commands on open QNs whose work orders are not all
-- printed, a start-date history of two RWO colours, a colour picture and a
-- style with its front picture and sample approval.

insert into tbl_qncfmd (tplant, user1, user2, user3) values ('SL', 'ADMIN', 'PLANNER', null);
insert into tbl_qncfmd (tplant, user1, user2, user3) values ('KB', 'ADMIN', null, null);

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable cstyle varchar(35);
declare variable pdate date;
declare variable artno varchar(20);
declare variable n integer = 0;
declare variable k integer = 0;
begin
  -- Two later QNs of the first SL line confirmed together.
  for select first 2 s.pline, s.seq from tblshedule s join tblline l on l.pline = s.pline
      where s.yzh = 0 and l.tplant = 'SL' and l.lactive = 1 and s.flag3 is null
      order by s.pline, s.seq desc
      into :line, :seq
  do
    insert into tbl_qn_confirm (pline, seq, qntype, cfm1, cfmdt1, cfm2, cfmdt2, cfm3, cfmdt3)
      values (:line, :seq, 'cQN', 'ADMIN', current_date, 'PLANNER', current_date, '', current_date);

  -- Kick-off given on eight open QNs; the work orders of the last two printed.
  for select first 8 s.pline, s.seq from tblshedule s
      where s.yzh = 0 and s.tshop not in ('PPW', 'SC1') and s.pline not like 'SIM%'
        and s.cfksrq > current_date
      order by s.cfksrq, s.pline, s.seq
      into :line, :seq
  do
  begin
    n = n + 1;
    update tblshedule set khzl1 = 1, prtwo = iif(:n > 6, 1, 0),
        wl_jhdt = dateadd(-5 day to cfksrq), wl_jhp = 100, wl_wc = iif(:n <= 3, 1, 0), wl_wcp = iif(:n <= 3, 100, 60),
        fyfs = 'PP', pb_jhdt = dateadd(-10 day to cfksrq), lbl_sdt = iif(:n <= 4, dateadd(-12 day to cfksrq), null)
      where pline = :line and seq = :seq;
  end

  -- Start-date history of two RWO colours: the default start, then moved twice.
  for select first 2 s.j_no, s.j2_job, coalesce(s.rwo, '1/1'), s.acol, s.plan_date from tblshedule s
      where s.yzh = 0 and s.plan_date is not null and s.j_no is not null and s.j2_job is not null
      order by s.cfksrq desc, s.pline, s.seq
      into :jno, :job, :rwo, :acol, :pdate
  do
  begin
    k = k + 1;
    insert into tbl_rwofdt (seq, j_no, j2_job, rwo, acol, fdt, cplan, rson, updt, sby, cfddt, knote)
      values (:k * 10 + 1, substring(:jno from 1 for 20), :job, :rwo, :acol, :pdate, :pdate, 'Default start',
              dateadd(-20 day to current_date), 80, dateadd(-3 day to current_date), 'Lining fabric follows in one lot');
    insert into tbl_rwofdt (seq, j_no, j2_job, rwo, acol, fdt, cplan, rson, updt, sby, cfddt, knote)
      values (:k * 10 + 2, substring(:jno from 1 for 20), :job, :rwo, :acol, :pdate, dateadd(3 day to :pdate),
              'Main fabric delayed at the mill', dateadd(-10 day to current_date), 80, dateadd(-3 day to current_date),
              'Lining fabric follows in one lot');
    insert into tbl_rwofdt (seq, j_no, j2_job, rwo, acol, fdt, cplan, rson, updt, sby, cfddt, knote)
      values (:k * 10 + 3, substring(:jno from 1 for 20), :job, :rwo, :acol, :pdate, dateadd(5 day to :pdate),
              'Trims re-dyed', dateadd(-2 day to current_date), 80, dateadd(-3 day to current_date),
              'Lining fabric follows in one lot');
    update tblshedule set cplan = dateadd(5 day to :pdate), xc4 = -5
      where j_no = :jno and j2_job = :job and coalesce(rwo, '1/1') = :rwo and acol = :acol and yzh = 0;
  end

  -- A colour picture and a style's front picture with its sample approval.
  select first 1 s.acol, s.cstyle, s.artno from tblshedule s
      where s.yzh = 0 and s.acol is not null and s.cstyle is not null order by s.pline, s.seq
      into :acol, :cstyle, :artno;
  update or insert into tbl_colchart (acol, chartp) values (:acol, ':/demo/qnside_colour_01.png') matching (acol);
  update or insert into tbl_stylechart (cstyle, artno, chartp, chart1p, pb_jhdt, pb_sjdt, pb_wc)
    values (:cstyle, :artno, ':/demo/qnside_style_front.png', null, dateadd(-7 day to current_date),
            dateadd(-2 day to current_date), 1)
    matching (cstyle);
end^
SET TERM ; ^
