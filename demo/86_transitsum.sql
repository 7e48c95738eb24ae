-- Figures of the board's transit summaries on the demo: the ERP prices of
-- the demo order lines (so that shorts have values), and an advanced T3
-- date (three days before the T3 date, in the same month) on the QNs of the
-- last six weeks and later that have pieces through T2, so that the T2 & T3
-- report has aT3 figures.

insert into tbl_erppric (j_no, ordline, uprc, uprc55, curn40, curt40, sopno, artno)
  select j_no, ordline, 2.5 + mod(char_length(max(artno)) + ordline, 5) * 1.25,
         2.5 + mod(char_length(max(artno)) + ordline, 5) * 1.25, 'USD', 7.8, max(sopno), max(artno)
    from tblshedule
    where j_no is not null and ordline is not null
      and not exists (select 1 from tbl_erppric p where p.j_no = tblshedule.j_no and p.ordline = tblshedule.ordline)
    group by j_no, ordline;

update tblshedule q
  set at3 = maxvalue(dateadd(-3 day to coalesce(q.dt3, q.tzlcrq)),
                     dateadd(1 - extract(day from coalesce(q.dt3, q.tzlcrq)) day to coalesce(q.dt3, q.tzlcrq)))
  where q.at3 is null and coalesce(q.dt3, q.tzlcrq) >= dateadd(-42 day to current_date)
    and (select sum(coalesce(a.tpqty, 0)) from tbl_lwo a where a.pline = q.pline and a.seq = q.seq) > 0;
