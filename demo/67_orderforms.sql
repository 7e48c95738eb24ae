-- Hidden order forms: the lines of a sales order, material matching rows
-- for the first QNs of three lines, follow-up item lists, critical-path
-- events, shipments of finished QNs, projections and their periods.

insert into tbljobno (sopno, ordno, jobno, j2_job, customer, artno, flag1, ddt, qty, mb, jobref, dtso, dtso1)
  values ('0012345', 1, 'W610101', 'RAZI6101', 'RAZI', 'RZ301-B---1-----01', '0', current_date + 60, 1200, 1, 'QR61011',
          extract(year from current_date - 3) * 10000 + extract(month from current_date - 3) * 100
          + extract(day from current_date - 3) - 19000000, current_date - 3);
insert into tbljobno (sopno, ordno, jobno, j2_job, customer, artno, flag1, ddt, qty, mb, jobref, dtso, dtso1)
  values ('0012345', 2, 'W610102', 'RAZI6101', 'RAZI', 'RZ301-B---1-----01', '0', current_date + 60, 800, 0, null,
          extract(year from current_date - 3) * 10000 + extract(month from current_date - 3) * 100
          + extract(day from current_date - 3) - 19000000, current_date - 3);

-- Follow-up items.
insert into ppc_customer (p_cust) values ('RAZI');
insert into ppc_customer (p_cust) values ('CRTE');
insert into ppc_customer (p_cust) values ('DADU');
insert into tblpbitem (t_seq, t_item, t_cust) values (1, 'Fit sample', 'RAZI');
insert into tblpbitem (t_seq, t_item, t_cust) values (2, 'Size set', 'RAZI');
insert into tblpbitem (t_seq, t_item, t_cust) values (3, 'Pre-production sample', 'CRTE');
insert into tblpsitem (t_seq, t_item, t_cust) values (1, 'Lab dip', 'RAZI');
insert into tblpsitem (t_seq, t_item, t_cust) values (2, 'Bulk fabric shade', 'CRTE');
insert into tblwl1item (t_seq, t_item) values (1, 'Moulded cups');
insert into tblwl1item (t_seq, t_item) values (2, 'Elastic');
insert into tblwl1item (t_seq, t_item) values (3, 'Hooks and eyes');

-- Critical-path events.
insert into tblitem (seq, bh, ms, days, dept, fzr1, fzr2) values (1, 'ORD', 'Order confirmed', 0, 'MD', 'Amy', 'Ben');
insert into tblitem (seq, bh, ms, days, dept, fzr1, fzr2) values (2, 'LAB', 'Lab dip approved', 10, 'MD', 'Amy', null);
insert into tblitem (seq, bh, ms, days, dept, fzr1, fzr2) values (3, 'FIT', 'Fit sample approved', 14, 'TD', 'Carl', null);
insert into tblitem (seq, bh, ms, days, dept, fzr1, fzr2) values (4, 'MAT', 'Materials in house', 21, 'PMC', 'Dora', 'Ed');
insert into tblitem (seq, bh, ms, days, dept, fzr1, fzr2) values (5, 'PPS', 'Pre-production sample', 7, 'TD', 'Carl', null);
insert into tblitem (seq, bh, ms, days, dept, fzr1, fzr2) values (6, 'CUT', 'Cutting start', 3, 'PRD', 'Fay', null);

-- Projections and their periods.
insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout)
  values (1, 'SL', 'RAZI', 'PJ', '93A', 'RZ-BRA-01', 'B', 'Core', 'Everyday bra', '2027-03-01', 'SEA', 'NC', 'BLK', 5000, 0);
insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout)
  values (2, 'SL', 'RAZI', 'C1', '93A', 'RZ-BRA-01', 'B', 'Core', 'Everyday bra', '2027-03-01', 'SEA', 'RVS', 'WHT', 3000, 0);
insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout)
  values (3, 'SL', 'SALL', 'PJ', '94B', 'SA-BRF-07', 'K', 'Basics', 'Brief', '2027-05-15', 'AIR', 'NEW', 'NVY', 8000, 1);
insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout)
  values (4, 'KB', 'CRTE', 'PJ', '93A', 'CT-BRF-02', 'K', 'Lounge', 'Hipster', '2027-04-10', 'SEA', 'NC', 'GRY', 4200, 0);
insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, edt) values ('RAZI', '93A', 'PJ', current_date - 30, current_date + 150);
insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, edt) values ('RAZI', '93A', 'C1', current_date - 30, current_date + 120);
insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, edt) values ('SALL', '94B', 'PJ', current_date, current_date + 200);

SET TERM ^ ;
-- Matching rows for the first five open QNs of three lines, with dates around
-- their sewing start.
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable i integer;
declare variable d date;
begin
  for select first 3 pline from tblline where lactive = 1 and sim_line is distinct from 1 order by pline into :line
  do
  begin
    i = 0;
    for select first 5 seq, cfksrq from tblshedule
        where pline = :line and coalesce(yzh, 0) = 0 and sopno is not null and j2_job is not null
        order by seq into :seq, :d
    do
    begin
      i = i + 1;
      d = coalesce(d, current_date);
      insert into tblmatmatch (j_no, j2_job, artno, acol, sopno, ordline, customer, brand, ddt, flag1,
          wl1t, wl2t, wl3t, wl4t, wl5t, wl6t, wl7t, wl8t,
          wlf1, wl1, wl1z, wl1p, wlf3, wl3, wl3z, wl3p, wl4, wl5, wl6, wl8, kcrq, khb, zy, zd, ccb, gcb, bzzl, wl1r)
        select s.j_no, s.j2_job, s.artno, s.acol, s.sopno, s.ordline, left(s.j_no, 4), left(s.j_no, 4),
               cast(s.yqlcrq as date), '0', 5, 3, 6, 2, 2, 3, 3, 7,
               iif(:i = 2, 'X', null), dateadd(-(4 + :i) day to :d), 1000, iif(:i > 3, 600, 1000),
               iif(:i = 3, 'X', null), dateadd(-(8 - :i) day to :d), 500, 500,
               dateadd(-1 day to :d), dateadd(-3 day to :d), dateadd(-2 day to :d), dateadd(-9 day to :d),
               iif(:i < 4, dateadd(-1 day to :d), null),
               'Y', 'Y', iif(:i < 3, 'Y', null), 'Y', iif(:i = 5, null, 'Y'), null,
               iif(:i = 2, 'Cutting-table fabric late from the mill', null)
          from tblshedule s where s.pline = :line and s.seq = :seq
            and not exists (select 1 from tblmatmatch m where m.sopno = s.sopno and m.ordline = s.ordline
                            and m.j2_job = s.j2_job and m.acol = s.acol);
    end
  end
end^
SET TERM ; ^

-- Shipments of the first finished QNs (one per work order and colour).
insert into tblexfty (j_no, j2_job, artno, acol, seq, exfty, remarks)
  select first 8 s.j_no, s.j2_job, s.artno, s.acol, 1, cast(s.yqlcrq as date), 'Shipped complete'
    from tblshedule s
    where s.yzh = 1 and s.j_no is not null and s.j2_job is not null
      and not exists (select 1 from tblshedule t where t.yzh = 1 and t.j_no = s.j_no and t.j2_job = s.j2_job
                      and t.acol = s.acol and (t.pline < s.pline or (t.pline = s.pline and t.seq < s.seq)))
    order by s.pline, s.seq;
