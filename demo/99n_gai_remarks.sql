-- GAI remarks of the last week: six 850 QN-days of SL with their class, one
-- or two causes (persons and sections with their ratios), a follow-up note,
-- the remarks text and the sender; two 915 QN-days with a cause and a note.
-- The days are the first live SL ledger days of the week with actual
-- sections; the cause catalogue comes with the schema.

SET TERM ^ ;
execute block
as
declare variable n integer = 0;
declare variable line varchar(10);
declare variable seq integer;
declare variable d date;
declare variable alrs double precision;
declare variable cs double precision;
declare variable r1 integer;
declare variable r2 integer;
declare variable rs double precision;
declare variable js double precision;
declare variable cls varchar(80);
declare variable ctext varchar(350);
declare variable head1 varchar(200);
declare variable head2 varchar(200);
begin
  for select first 6 l.pline, l.seq, l.dt1, coalesce(l.alrs, 0), coalesce(l.csect_sp, 0)
      from line_shjs l
      where l.flag = '0' and l.tplant = 'SL' and l.dt1 between dateadd(-7 day to current_date) and current_date - 1
        and coalesce(l.csect_sp, 0) > 0 and coalesce(l.marks_sp, '') = ''
      order by l.dt1 desc, l.pline, l.seq
      into :line, :seq, :d, :alrs, :cs
  do begin
    n = n + 1;
    execute procedure sp_line_shjs_remarks_new_sp(:line, :seq, :d);
    -- class and causes by day: C with material and leave, B with floaters, D with a repair
    if (mod(n, 3) = 1) then begin
      update line_shjs_remarks1_sp set b02 = 1, b201 = 1, b208 = 1, dt01 = 'Cut pieces due 10:00; two on leave'
        where pline = :line and seq = :seq and dt1 = :d;
      cls = 'C) GAI lower than target 指針值不達標(0% lower)';
      r1 = 8; r2 = 15; rs = 2; js = 1.5;
    end else if (mod(n, 3) = 2) then begin
      update line_shjs_remarks1_sp set b04 = 1, b402 = 1, dt01 = 'Floaters kept on the bottleneck'
        where pline = :line and seq = :seq and dt1 = :d;
      cls = 'B) GAI higher than target 指針值偏高(+5% higher)';
      r1 = 2; r2 = null; rs = 3; js = 0;
    end else begin
      update line_shjs_remarks1_sp set b03 = 1, b215 = 1, dt01 = 'Mechanic booked for the morning'
        where pline = :line and seq = :seq and dt1 = :d;
      cls = 'D) No output at present 暫無產量數';
      r1 = 22; r2 = null; rs = 1; js = 2;
    end
    update line_shjs_remarks_new1 set chk = 1, rs = :rs, js = :js,
        rsbl = case when :alrs > 0 then :rs * 100 / :alrs else 0 end,
        jsbl = case when :cs > 0 then :js * 100 / :cs else 0 end,
        oth = 'Follow up with the supervisor', wip1 = 1
      where pline = :line and seq = :seq and dt1 = :d and spe = 'SPE' and rseq = :r1;
    update line_shjs_remarks_new1 set chk = 1, rs = 2, js = 0, rsbl = case when :alrs > 0 then 200 / :alrs else 0 end
      where pline = :line and seq = :seq and dt1 = :d and spe = 'SPE' and rseq = :r2;
    -- the remarks text as the form builds it
    select fl_zb || yy_zb || ' ' || yy_desc || '  ' || yy_desc_e
             || case when rs > 0 then ', ' || cast(round(rs) as integer) || '人(比率' || trim(cast(cast(rsbl as numeric(9,2)) as varchar(20))) || '%)' else '' end
             || case when js > 0 then ' ' || trim(cast(cast(js as numeric(9,1)) as varchar(20))) || '節(比率' || trim(cast(cast(jsbl as numeric(9,2)) as varchar(20))) || '%)' else '' end
             || '; 補充: ' || oth
      from line_shjs_remarks_new1 where pline = :line and seq = :seq and dt1 = :d and spe = 'SPE' and rseq = :r1
      into :head1;
    head2 = null;
    select fl_zb || yy_zb || ' ' || yy_desc || '  ' || yy_desc_e
             || ', 2人(比率' || trim(cast(cast(rsbl as numeric(9,2)) as varchar(20))) || '%)'
      from line_shjs_remarks_new1 where pline = :line and seq = :seq and dt1 = :d and spe = 'SPE' and rseq = :r2
      into :head2;
    select dt01 from line_shjs_remarks1_sp where pline = :line and seq = :seq and dt1 = :d into :ctext;
    ctext = left(cls || ' ~' || head1 || coalesce(' ~' || head2, '') || ' ~' || ctext, 350);
    update line_shjs set marks_sp = :ctext where pline = :line and seq = :seq and dt1 = :d;
    update line_shjs set marks_sp_wip = 1, muser = 'ADMIN' where pline = :line and seq = :seq and dt1 = :d and flag = '0';
  end
  -- two 915 days: a rework cause and a note
  n = 0;
  for select first 2 l.pline, l.seq, l.dt1, coalesce(l.alrs, 0), coalesce(l.csect, 0)
      from line_shjs l
      where l.flag = '0' and l.tplant = 'SL' and l.dt1 between dateadd(-7 day to current_date) and current_date - 1
        and coalesce(l.csect, 0) > 0 and coalesce(l.marks, '') = ''
      order by l.dt1 desc, l.pline desc, l.seq
      into :line, :seq, :d, :alrs, :cs
  do begin
    n = n + 1;
    execute procedure sp_line_shjs_remarks_new(:line, :seq, :d);
    update line_shjs_remarks1 set b02 = 1, b207 = 1, dt01 = 'Rework of the collar batch'
      where pline = :line and seq = :seq and dt1 = :d;
    update line_shjs_remarks_new1 set chk = 1, rs = 0, js = 1,
        jsbl = case when :cs > 0 then 100 / :cs else 0 end
      where pline = :line and seq = :seq and dt1 = :d and spe = '' and rseq = 14;
    select fl_zb || yy_zb || ' ' || yy_desc || '  ' || yy_desc_e
             || ' 1.0節(比率' || trim(cast(cast(jsbl as numeric(9,2)) as varchar(20))) || '%)'
      from line_shjs_remarks_new1 where pline = :line and seq = :seq and dt1 = :d and spe = '' and rseq = 14
      into :head1;
    ctext = 'C) GAI lower than target 指針值不達標(0% lower) ~' || head1 || ' ~Rework of the collar batch';
    update line_shjs set marks = :ctext where pline = :line and seq = :seq and dt1 = :d;
  end
end^
SET TERM ; ^
