-- Factory calendars of SL and KB (eight options, last, this and next year),
-- made by the generator; shifts for the calendar prints; workshop days with
-- deployment figures; an efficiency-master version with remarks.

-- Shifts: SL day and night shift, KB day shift.
insert into tbl_shift(seq,tplant,sftc,sft,wrk_day,st01,et01,tt01,ltt01,st02,et02,tt02,ltt02,st03,et03,tt03,ltt03,st04,et04,tt04,ltt04,st05,et05,tt05,tt,ltt,efm,eed,efrom,eend,rmk) values(4,'SL','O1','Day shift O1',6,'07:30:00','11:30:00',4,0,'12:30:00','16:30:00',4,0,'17:00:00','19:00:00',2,0,null,null,0,0,null,null,0,10,0,'2025-01-01',null,'- -','- -','SL day shift for the calendar prints');
insert into tbl_shift(seq,tplant,sftc,sft,wrk_day,st01,et01,tt01,ltt01,st02,et02,tt02,ltt02,st03,et03,tt03,ltt03,st04,et04,tt04,ltt04,st05,et05,tt05,tt,ltt,efm,eed,efrom,eend,rmk) values(5,'SL','O2','Night shift O2',5,'22:00:00','02:00:00',4,0,'03:00:00','07:00:00',4,0,null,null,0,0,null,null,0,0,null,null,0,8,0,'2025-01-01',null,'- -','- -','SL night shift, crosses midnight');
insert into tbl_shift(seq,tplant,sftc,sft,wrk_day,st01,et01,tt01,ltt01,st02,et02,tt02,ltt02,st03,et03,tt03,ltt03,st04,et04,tt04,ltt04,st05,et05,tt05,tt,ltt,efm,eed,efrom,eend,rmk) values(6,'KB','KB_O1','Day shift KB_O1',5,'08:00:00','12:00:00',4,0,'13:00:00','17:00:00',4,0,'17:30:00','19:30:00',2,0,null,null,0,0,null,null,0,10,0,'2025-01-01',null,'- -','- -','KB day shift for the calendar prints');

-- Every option of both plants for last, this and next year.
SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable o integer;
begin
  y = extract(year from current_date) - 1;
  while (y <= extract(year from current_date) + 1) do
  begin
    o = 1;
    while (o <= 8) do
    begin
      execute procedure sp_gen_tplant_wk52('SL', :o, :y);
      execute procedure sp_gen_tplant_wk52('KB', :o, :y);
      o = o + 1;
    end
    y = y + 1;
  end
end^
SET TERM ; ^

-- Options 2 to 8 differ from option 1 in their weekly hours: N1, N2, OT on
-- Monday to Friday and on Saturday (a Saturday without sections is a rest day).
SET TERM ^ ;
execute block
as
declare variable o integer;
declare variable a integer;
declare variable b integer;
declare variable c integer;
declare variable sa integer;
declare variable sb integer;
declare variable sc integer;
begin
  for select o, a, b, c, sa, sb, sc from (
        select 2 as o, 8 as a, 8 as b, 4 as c, 8 as sa, 8 as sb, 4 as sc from rdb$database
        union all select 3, 8, 8, 0, 8, 8, 0 from rdb$database
        union all select 4, 8, 8, 0, 8, 0, 0 from rdb$database
        union all select 5, 8, 8, 0, 0, 0, 0 from rdb$database
        union all select 6, 8, 8, 6, 8, 8, 6 from rdb$database
        union all select 7, 8, 8, 8, 8, 8, 8 from rdb$database
        union all select 8, 8, 8, 4, 0, 0, 0 from rdb$database)
      into :o, :a, :b, :c, :sa, :sb, :sc
  do
  begin
    update tplant_wk52 set wday = 'WD', sectt = :a, sectt1 = :b, sectc = :c, osect = 0, secto = :a + :b + :c
     where opt_c = :o and tplant in ('SL', 'KB') and wday <> 'H' and extract(weekday from date1) between 1 and 5;
    update tplant_wk52 set wday = case when :sa + :sb + :sc > 0 then 'WD' else 'RDS' end,
           sectt = :sa, sectt1 = :sb, sectc = :sc, osect = 0, secto = :sa + :sb + :sc
     where opt_c = :o and tplant in ('SL', 'KB') and wday <> 'H' and extract(weekday from date1) = 6;
  end
end^
SET TERM ; ^

-- Holidays: 1 January, 1 May, 1 October, 25 December.
update tplant_wk52 set wday = 'H', sectt = 0, sectt1 = 0, sectc = 0, osect = 0, secto = 0
 where tplant in ('SL', 'KB')
   and ((extract(month from date1) = 1 and extract(day from date1) = 1)
     or (extract(month from date1) = 5 and extract(day from date1) = 1)
     or (extract(month from date1) = 10 and extract(day from date1) = 1)
     or (extract(month from date1) = 12 and extract(day from date1) = 25));

-- Option names begin with the weekly hours (capacity planning reads two characters).
update tplant_wk52_des set des = '54 hrs Mon-Fri 10 hrs, Sat 4 hrs' where tplant = 'SL' and optc = 1;
update tplant_wk52_des set des = '50 hrs Mon-Fri 10 hrs' where tplant = 'KB' and optc = 1;
update tplant_wk52_des set des = '60 hrs Mon-Sat 10 hrs' where tplant in ('SL', 'KB') and optc = 2;
update tplant_wk52_des set des = '48 hrs Mon-Sat 8 hrs' where tplant in ('SL', 'KB') and optc = 3;
update tplant_wk52_des set des = '44 hrs Mon-Fri 8 hrs, Sat 4 hrs' where tplant in ('SL', 'KB') and optc = 4;
update tplant_wk52_des set des = '40 hrs Mon-Fri 8 hrs' where tplant in ('SL', 'KB') and optc = 5;
update tplant_wk52_des set des = '66 hrs Mon-Sat 11 hrs' where tplant in ('SL', 'KB') and optc = 6;
update tplant_wk52_des set des = '72 hrs Mon-Sat 12 hrs' where tplant in ('SL', 'KB') and optc = 7;
update tplant_wk52_des set des = '50 hrs Mon-Fri 10 hrs' where tplant in ('SL', 'KB') and optc = 8;

-- Remarks of two months of this year.
update tplant_wk52 set rmk = 'Chinese New Year: lines restart on the second Monday'
 where tplant = 'SL' and opt_c = 1 and m1 = 2 and extract(year from date1) = extract(year from current_date);
update tplant_wk52 set rmk = 'Peak season: Saturday overtime on request'
 where tplant in ('SL', 'KB') and opt_c = 1 and m1 = 9 and extract(year from date1) = extract(year from current_date);

execute procedure sp_updwk52_ttl;

-- Workshop days of this and next year, with deployment figures for this month.
SET TERM ^ ;
execute block
as
declare variable d1 date;
declare variable d2 date;
begin
  d1 = cast(extract(year from current_date) || '-01-01' as date);
  d2 = cast((extract(year from current_date) + 1) || '-12-31' as date);
  execute procedure sp_gen_wk52_ws('', '', :d1, :d2);
end^
SET TERM ; ^

update wk52_ws set awf = dwf - 3, awf_o = dwf - 8,
       dwf_p = case when sectt + sectt1 + sectc > 0 and dwf > 0
                    then ((sectt + sectt1) * (dwf - 3) + sectc * (dwf - 8)) / (sectt + sectt1 + sectc) * 100 / dwf
                    else 100 end
 where ws in ('3A', 'KB1A') and wday = 'WD'
   and extract(year from date1) = extract(year from current_date)
   and extract(month from date1) = extract(month from current_date);

-- Efficiency master, version 1 of SL and KB: AL and E workshop types.
insert into tbl_fty_seq(fty, fty_seq) values('SL', 1);
insert into tbl_fty_seq(fty, fty_seq) values('KB', 2);
insert into tbl_ws_type_seq(ws_type, ws_type_seq) values('AL', 1);
insert into tbl_ws_type_seq(ws_type, ws_type_seq) values('E', 2);
insert into tbl_ws_type_seq(ws_type, ws_type_seq) values('F', 3);

SET TERM ^ ;
execute block
as
declare variable seq integer = 0;
declare variable fty varchar(10);
declare variable fs integer;
declare variable wt varchar(10);
declare variable wts integer;
declare variable ws varchar(10);
declare variable team varchar(10);
declare variable wf double precision;
declare variable sah double precision;
declare variable le double precision;
begin
  for select fty, fs, wt, wts, ws, team, wf, sah, le from (
        select 'SL' as fty, 1 as fs, 'AL' as wt, 1 as wts, '3A' as ws, 'T001U' as team, 27 as wf, 0.45 as sah, 80 as le from rdb$database
        union all select 'SL', 1, 'AL', 1, '3A', 'T002U', 28, 0.45, 78 from rdb$database
        union all select 'SL', 1, 'AL', 1, '3B', 'T011B', 34, 0.30, 82 from rdb$database
        union all select 'SL', 1, 'AL', 1, '4A', 'T021K', 23, 0.25, 80 from rdb$database
        union all select 'SL', 1, 'E', 2, '3E', 'E1', 40, 0.13, 85 from rdb$database
        union all select 'KB', 2, 'AL', 1, 'KB1A', 'T101K', 29, 0.40, 78 from rdb$database
        union all select 'KB', 2, 'AL', 1, 'KB1B', 'T111B', 34, 0.35, 80 from rdb$database
        union all select 'KB', 2, 'E', 2, 'KB1E', 'E1', 36, 0.23, 85 from rdb$database)
      into :fty, :fs, :wt, :wts, :ws, :team, :wf, :sah, :le
  do
  begin
    seq = seq + 1;
    insert into tbl_eff_master(seq, ver, fty, fty_seq, ws_type, ws_type_seq, ws, team, bku, pcust, c1r,
                               d_wf_q, d_sah, d_wtime, d_wtime1, d_wtime2, d_culost, timeu, d_lgeff, d_wfeff,
                               d_grcap, d_netcap)
    values(:seq, 1, :fty, :fs, :wt, :wts, :ws, :team, 'B', 'ABCD0001', 60,
           :wf, :sah, 54, 50, 2, 2, 50 * 100 / 54.0, :le, 0,
           :wf * 50 / :sah, :wf * 50 / :sah * :le / 100);
  end
end^
SET TERM ; ^

insert into tbl_eff_master_marks(ver, seq, fty, ws_type, ws, marks, fty_seq, ws_type_seq)
  values(1, 1, 'SL', 'AL', '3A', 'Two new lines join 3A in the second quarter; SAH weighted on the current style mix.', 1, 1);
insert into tbl_eff_master_marks(ver, seq, fty, ws_type, ws, marks, fty_seq, ws_type_seq)
  values(1, 2, 'SL', 'E', '3E', 'End phase sized to the AL output of 3A, 3B and 4A.', 1, 2);
insert into tbl_eff_master_marks(ver, seq, fty, ws_type, ws, marks, fty_seq, ws_type_seq)
  values(1, 3, 'KB', 'AL', 'KB1A', 'KB works a five-day week.', 2, 1);

execute procedure sp_merovan_updeffmaster_new('SL', 1);
execute procedure sp_merovan_updeffmaster_new('KB', 1);
