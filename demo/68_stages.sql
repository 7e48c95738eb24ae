-- Cutting data of the QNs still picking (picked quantities not confirmed, QN
-- not finished, sewing start within three weeks): each size cut in full a few
-- days before the sewing start or today, whichever comes first, the first size
-- a day later than the others, so that "Retrieve Cutplan Data" has rows to
-- bring in.

insert into tbl_cutplan (pline, seq, psiz, qty, dt)
select l.pline, l.seq, l.psiz, sum(l.pqty),
       dateadd(iif(min(l.did) = 1, -3, -4) day to minvalue(s.cfksrq, current_date))
  from tbl_lwo l
  join tblshedule s on s.pline = l.pline and s.seq = l.seq
  join tbl_lwo_dt d on d.pline = l.pline and d.seq = l.seq
  where coalesce(d.cfmd, 0) = 0 and coalesce(s.yzh, 0) = 0 and s.cfksrq is not null
    and s.cfksrq <= dateadd(21 day to current_date)
    and coalesce(l.psiz, '') <> '' and coalesce(l.pqty, 0) > 0
  group by l.pline, l.seq, l.psiz, s.cfksrq;
