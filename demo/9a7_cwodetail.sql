-- CWO detail lists: SL lines of customer DADU for this month and the next,
-- so that each of the five lists has lines (one delivered this month with
-- its aT3 date in the previous month, one delivered next month with its aT3
-- date in this month, several with T3 = aT3), the aT3 sheet has advanced and
-- late lines, and two work orders still have no SAH. Run again, it adds nothing.
SET TERM ^ ;
execute block
as
declare variable d1 date;
declare variable n1 date;
begin
  if (exists (select 1 from tbl_cap_erprwo where j2_job = 'CW9701')) then
    exit;
  d1 = dateadd(1 - extract(day from current_date) day to current_date);
  n1 = dateadd(1 month to d1);
  -- delivered this month, aT3 in the previous month (go to previous)
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
      fwdt, diff, sah, j2_job, acol, rwo, shpm)
    values ('SL', 'DADU', 'DADU9701', 'DD-7001', 'DD7001', 'B1', 600, dateadd(20 day to :d1), dateadd(16 day to :d1),
      dateadd(5 day to :d1), dateadd(-10 day to :d1), :d1, dateadd(-30 day to :d1), 5, 0.42, 'CW9701', 'BLK',
      'CW9701-1', 'SEA');
  -- delivered next month, aT3 this month (come from future)
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
      fwdt, diff, sah, j2_job, acol, rwo, shpm)
    values ('SL', 'DADU', 'DADU9701', 'DD-7002', 'DD7002', 'B1', 450, dateadd(12 day to :n1), dateadd(8 day to :n1),
      dateadd(5 day to :n1), dateadd(22 day to :d1), dateadd(2 day to :n1), dateadd(1 day to :d1), 3, 0.38, 'CW9702',
      'NVY', 'CW9702-1', 'SEA');
  -- T3 = aT3: two this month, one next month; the second and third have no SAH yet
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
      fwdt, diff, sah, j2_job, acol, rwo, shpm)
    values ('SL', 'DADU', 'DADU9702', 'DD-7003', 'DD7003', 'B2', 300, dateadd(10 day to :d1), dateadd(7 day to :d1),
      dateadd(3 day to :d1), dateadd(3 day to :d1), dateadd(3 day to :d1), dateadd(-20 day to :d1), 0, 0.5, 'CW9703',
      'RED', 'CW9703-1', 'AIR');
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
      fwdt, diff, sah, j2_job, acol, rwo, shpm)
    values ('SL', 'DADU', 'DADU9702', 'DD-7004', 'DD7004', 'B2', 250, dateadd(18 day to :d1), dateadd(15 day to :d1),
      dateadd(12 day to :d1), dateadd(12 day to :d1), dateadd(12 day to :d1), dateadd(-8 day to :d1), 0, 0, 'CW9704',
      'BLK', 'CW9704-1', 'SEA');
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
      fwdt, diff, sah, j2_job, acol, rwo, shpm)
    values ('SL', 'DADU', 'DADU9702', 'DD-7005', 'DD7005', 'B2', 350, dateadd(8 day to :n1), dateadd(5 day to :n1),
      dateadd(2 day to :n1), dateadd(2 day to :n1), dateadd(2 day to :n1), dateadd(10 day to :d1), 0, 0, 'CW9705',
      'WHT', 'CW9705-1', 'SEA');
  -- aT3 six days ahead of T3 this month, and one aT3 four days after its T3
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
      fwdt, diff, sah, j2_job, acol, rwo, shpm)
    values ('SL', 'DADU', 'DADU9701', 'DD-7001', 'DD7001', 'B1', 200, dateadd(27 day to :d1), dateadd(23 day to :d1),
      dateadd(20 day to :d1), dateadd(14 day to :d1), dateadd(19 day to :d1), dateadd(2 day to :d1), 1, 0.42, 'CW9706',
      'BLK', 'CW9706-1', 'SEA');
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
      fwdt, diff, sah, j2_job, acol, rwo, shpm)
    values ('SL', 'DADU', 'DADU9701', 'DD-7002', 'DD7002', 'B1', 120, dateadd(26 day to :d1), dateadd(22 day to :d1),
      dateadd(15 day to :d1), dateadd(19 day to :d1), dateadd(16 day to :d1), dateadd(1 day to :d1), -1, 0.38,
      'CW9707', 'NVY', 'CW9707-1', 'SEA');
end^
SET TERM ; ^
