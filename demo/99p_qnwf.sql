-- The workforce balance dashboard: line balancing active on the odd SL and KB
-- lines for 30 days, two returned loans per plant in the last week, and the
-- dashboard's rows of plant SL for the last week, yesterday's odd QNs with
-- bottleneck workforce, absences and mobile workforce entered.
SET TERM ^ ;
execute block
as
declare variable d date;
declare variable s integer;
declare variable p varchar(10);
declare variable a varchar(10);
declare variable b varchar(10);
begin
  d = dateadd(-1 day to current_date);
  update tblline set lbact = 1, lbdt = dateadd(-30 day to current_date)
    where tplant in ('SL', 'KB') and case when line_seq similar to '[0-9]+' then mod(cast(line_seq as integer), 2) end = 1;
  for select tplant from tblline where tplant in ('SL', 'KB') group by tplant into :p do
  begin
    select min(pline), max(pline) from tblline where tplant = :p and lactive = 1 and tshop > '' into :a, :b;
    if (a is not null and b is not null and a <> b) then
    begin
      select coalesce(max(seq), 0) + 1 from tblswfid_loan into :s;
      insert into tblswfid_loan (seq, swfid, swfna, pline, toline, dt1, dt2, rmk, opline, date1, ret)
        values (:s, 'WL' || :s, 'Loan ' || :s, :a, :b, dateadd(-7 day to current_date), :d, 'Line balance', :a,
                dateadd(-7 day to current_date), 1);
      insert into tblswfid_loan (seq, swfid, swfna, pline, toline, dt1, dt2, rmk, opline, date1, ret)
        values (:s + 1, 'WL' || (:s + 1), 'Loan ' || (:s + 1), :b, :a, :d, null, 'Line balance', :b, :d, 1);
    end
  end
  execute procedure sp_gen_wkforce('SL', '', dateadd(-7 day to current_date), :d);
  update tbl_qnwf set gsdbn = 1, bwfa = 1, bwfac = 1, mwfa = 1, mwfac = 1, mwfbn = 1, gsdmbn = 1, BNUSED = 0.5
    where dt1 = :d and tplant = 'SL' and mod(seq, 2) = 1;
  execute procedure sp_gen_wkforce('SL', '', :d, :d);
end^
SET TERM ; ^
