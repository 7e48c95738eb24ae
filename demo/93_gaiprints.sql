-- Notes the ledger prints show: project and RWO notes on the demo QNs that
-- have live ledger days with the reasons their factory start differs, the behind-section notes
-- of the last fortnight's line days, and the heading of those notes.

update or insert into tbl_merovan_gainotepad (a32s1) values ('落後節數備注 / Behind-section notes') matching (a32s1);

SET TERM ^ ;
execute block
as
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable n integer;
declare variable m integer;
begin
  n = 0;
  m = 0;
  for select first 12 s.j_no, s.j2_job, s.rwo, s.acol from tblshedule s
      where exists (select 1 from line_shjs l where l.pline = s.pline and l.seq = s.seq and l.flag = '0')
        and s.j_no is not null and s.j2_job is not null and s.rwo is not null
      order by s.pline, s.seq
      into :jno, :job, :rwo, :acol
  do
  begin
    n = n + 1;
    if (not exists (select 1 from tbl_notepad where j_no = :jno and rwo is null)) then
      insert into tbl_notepad (dt, rm, j_no) values (dateadd(-20 day to current_date), 'Project fabric booked; trims follow in two lots', :jno);
    if (not exists (select 1 from tbl_notepad where j_no = :jno and j2_job = :job and rwo = :rwo and pline is null)) then
      insert into tbl_notepad (dt, rm, j_no, j2_job, rwo)
        values (dateadd(-15 day to current_date), iif(mod(:n, 2) = 0, 'RWO approved with colour change', 'RWO sizes confirmed by customer'), :jno, :job, :rwo);
    -- the reason its factory start differs from the plan, on three colours
    if (m < 3 and not exists (select 1 from tbl_rwofdt where j_no = :jno and j2_job = :job and rwo = :rwo)) then
    begin
      m = m + 1;
      insert into tbl_rwofdt (seq, j_no, j2_job, rwo, acol, rson, updt)
        select coalesce(max(seq), 0) + 1, substring(:jno from 1 for 20), :job, :rwo, :acol,
               iif(:m = 2, 'Line freed two days early', 'Main fabric arrived late'), dateadd(-25 day to current_date)
          from tbl_rwofdt;
    end
  end
  -- behind-section notes on line days of the last fortnight that ran behind
  update week52 w set fsx = 'Line short of operators; overtime planned'
    where w.date1 between dateadd(-14 day to current_date) and current_date and coalesce(w.fsx, '') = ''
      and exists (select 1 from line_shjs l where l.pline = w.line and l.dt1 = w.date1 and l.flag = '0'
                  and coalesce(l.ycbx_sp, 0) > 0);
end^
SET TERM ; ^

-- Pictures of the demo styles and colours in work without a picture row: relative
-- names, drawn into the image folder at the first start.
SET TERM ^ ;
execute block
as
declare variable cs varchar(35);
declare variable c varchar(10);
declare variable n integer;
begin
  n = 0;
  for select distinct s.cstyle from tblshedule s
      where s.cstyle > '' and exists (select 1 from line_shjs l where l.pline = s.pline and l.seq = s.seq and l.flag = '0')
      order by 1 into :cs
  do
  begin
    n = n + 1;
    if (not exists (select 1 from tbl_stylechart where cstyle = :cs)) then
      insert into tbl_stylechart (cstyle, chartp, chart1p)
        values (:cs, 'gai_demo_style_' || :n || '.png', 'gai_demo_style_' || :n || 'b.png');
  end
  n = 0;
  for select distinct s.acol from tblshedule s
      where s.acol > '' and exists (select 1 from line_shjs l where l.pline = s.pline and l.seq = s.seq and l.flag = '0')
      order by 1 into :c
  do
  begin
    n = n + 1;
    if (not exists (select 1 from tbl_colchart where acol = :c)) then
      insert into tbl_colchart (acol, chartp) values (:c, 'gai_demo_colour_' || :n || '.png');
  end
end^
SET TERM ; ^
