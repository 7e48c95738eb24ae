-- Head-count control of SL in the "LINE" mode over the last 7 days: the
-- records captured from the demo ledger, counts typed on five days, WFPC
-- confirmation on four and HR on three, a notepad; the line rows and the
-- workshop notes of those days, and five rules.

SET TERM ^ ;
execute block
as
declare variable d date;
declare variable n integer;
begin
  n = 0;
  while (n < 7) do
  begin
    d = dateadd(-n day to current_date);
    insert into tbl_cap_wf (tplant, dt, typ, w1, onlinewf, wf3, wf6, ondutywf, brw, p1, p2, cfm, inhandwf, absence,
                            onhand1, p3wf, p3, cfm1, bwf)
      values ('SL', :d, 'LINE', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    execute procedure sp_cap_createwfdetail('SL', :d, 'LINE');
    execute procedure SP_CAP_GENWFNOTEPAD('SL', :d);
    n = n + 1;
  end
  execute procedure sp_cap_upddhl_dt_new('SL', dateadd(-6 day to current_date), current_date);
  -- the lines' on-duty WF as counted: the captured LB6 rounded
  update tbl_cap_wf1 set ondutywf = round(coalesce(h3, 0)), inhand = round(coalesce(h3, 0)) + 1
    where tplant = 'SL' and typ = 'LINE' and dt < dateadd(-1 day to current_date) and dt >= dateadd(-6 day to current_date);
  -- counts typed on the five days before yesterday
  update tbl_cap_wf w set
      wf3 = round(w1), wf6 = round(onlinewf), d12 = 12, d13 = 8, d14 = 6, d16 = 4, dc01 = 2,
      d11 = (select coalesce(sum(ondutywf), 0) from tbl_cap_wf1 l where l.tplant = w.tplant and l.dt = w.dt and l.typ = w.typ),
      h11 = 3, h12 = 12, h13 = 8, h14 = 6, h16 = 4, hc01 = 2, bwf = 900
    where tplant = 'SL' and typ = 'LINE' and dt < dateadd(-1 day to current_date) and dt >= dateadd(-6 day to current_date);
  update tbl_cap_wf set ondutywf = d11 + d12 + d13 + d14,
      inhandwf = d11 + d12 + d13 + d14 + 25, absence = 25, onhand1 = 25
    where tplant = 'SL' and typ = 'LINE' and d11 is not null;
  update tbl_cap_wf set
      p1 = iif(w1 > 0, (onlinewf - w1) * 100 / w1, 0),
      p2 = iif(onlinewf > 0, (ondutywf - onlinewf) * 100 / onlinewf, 0),
      p3wf = iif(w1 > 0, inhandwf - w1, 0),
      p3 = iif(w1 > 0, (inhandwf - w1) * 100 / w1, 0)
    where tplant = 'SL' and typ = 'LINE' and d11 is not null;
  update tbl_cap_wf set cfm = 1 where tplant = 'SL' and typ = 'LINE' and dt <= dateadd(-3 day to current_date)
    and dt >= dateadd(-6 day to current_date);
  update tbl_cap_wf set cfm1 = 1 where tplant = 'SL' and typ = 'LINE' and dt <= dateadd(-4 day to current_date)
    and dt >= dateadd(-6 day to current_date);
  update tbl_cap_wf set remarks = 'Two workers lent to 3B for the rush order; 4C short of one mechanic.'
    where tplant = 'SL' and typ = 'LINE' and dt = dateadd(-3 day to current_date);
  update tbl_cap_wf_notepad set remarks = 'New operators on the first day of training.'
    where tplant = 'SL' and ws = '3A' and dt = dateadd(-3 day to current_date);
  update tbl_cap_wf_notepad set remarks = 'One line stopped two hours for a machine change.'
    where tplant = 'SL' and ws = '4B' and dt = dateadd(-4 day to current_date);
end^
SET TERM ; ^

insert into tbl_cap_wf_rules (seq, xh, rules) values (1, 1, 'On-line WF (LB3, LB6) is captured from the line plans each time the list is loaded; it is never typed.');
insert into tbl_cap_wf_rules (seq, xh, rules) values (2, 2, 'WFPC counts the on-duty WF of every assembly line by 10:00 and confirms the day.');
insert into tbl_cap_wf_rules (seq, xh, rules) values (3, 3, 'HR enters the on-hand WF and the absence of the day and confirms after WFPC.');
insert into tbl_cap_wf_rules (seq, xh, rules) values (4, 4, 'Borrowed workers are noted for reference only and do not count in the on-duty WF.');
insert into tbl_cap_wf_rules (seq, xh, rules) values (5, 5, 'A difference of more than 5 % between on-duty WF and LB6 is explained in the notepad.');
