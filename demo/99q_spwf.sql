-- Head-count satellites of SL: six recruit and three resign movements; the
-- rows behind the plus on-duty WF of the latest record; yesterday's RFID
-- records of the ending-operation workstations (four workers, two WOs, three
-- operations each) totalled, with section hours entered for two workers.

insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 1, 'RECRUIT', 'SL24011', 'Chen Mei', dateadd(-20 day to current_date));
insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 2, 'RECRUIT', 'SL24012', 'Li Hua', dateadd(-18 day to current_date));
insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 3, 'RECRUIT', 'SL24013', 'Wang Fang', dateadd(-12 day to current_date));
insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 4, 'RECRUIT', 'SL24014', 'Zhao Lin', dateadd(-9 day to current_date));
insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 5, 'RECRUIT', 'SL24015', 'Huang Ying', dateadd(-5 day to current_date));
insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 6, 'RECRUIT', 'SL24016', 'Xu Jing', dateadd(-2 day to current_date));
insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 7, 'RESIGN', 'SL19087', 'Liu Yan', dateadd(-15 day to current_date));
insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 8, 'RESIGN', 'SL20145', 'Zhou Qing', dateadd(-7 day to current_date));
insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname, effdt) values ('SL', 9, 'RESIGN', 'SL21033', 'Sun Li', current_date);

insert into tbl_cap_wf_detail (tplant, dt, seq, typ, qty, todept, remarks, typ1)
  values ('SL', current_date, 1, 'Standby', 2, '', 'Waiting for the new style''s cut pieces', 'LINE');
insert into tbl_cap_wf_detail (tplant, dt, seq, typ, qty, todept, remarks, typ1)
  values ('SL', current_date, 2, 'Lent', 3, 'Bonding', 'Bonding rush order', 'LINE');

SET TERM ^ ;
execute block
as
declare variable d date;
declare variable w integer;
declare variable o integer;
declare variable k integer;
begin
  d = dateadd(-1 day to current_date);
  w = 0;
  while (w < 4) do
  begin
    o = 0;
    while (o < 3) do
    begin
      k = mod(w, 2);
      insert into tbl_cap_spwf01 (tplant, grp, wfid, wfname, dt, j2_job, style, rwo, acol, fccs, qty, opt, optname, tmu, tsah)
        values ('SL', iif(:w < 2, 'E3A01', 'E3A02'), 'SL2300' || (:w + 1), 'Worker ' || (:w + 1), :d,
                iif(:k = 0, 'W400101', 'W400102'), iif(:k = 0, 'CS-BRA-01', 'CS-KN-02'), 'R0001', iif(:k = 0, 'C01', 'C07'),
                '1/1', 120 + 10 * :o + 5 * :w, 'E' || (10 + :o),
                iif(:o = 0, 'Trim and inspect', iif(:o = 1, 'Attach label', 'Fold and bag')),
                0.004 + 0.001 * :o, (120 + 10 * :o + 5 * :w) * (0.004 + 0.001 * :o));
      o = o + 1;
    end
    w = w + 1;
  end
  execute procedure SP_CAP_SPWF(:d);
  update tbl_cap_spwf1 set sect = 16, eff = tsah * 200 / 16 where dt = :d and wfid in ('SL23001', 'SL23002');
end^
SET TERM ; ^
