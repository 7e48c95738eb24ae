-- The log of sewing-start date changes of a QN, one row per change.

create table tblmem1 (
  pline   varchar(10),
  seq     integer,
  j_no    varchar(22),
  j2_job  varchar(10),
  artno   varchar(20),
  acol    varchar(4),
  okhrq   date,
  nkhrq   date,
  ckts    integer,
  dt      timestamp,
  yy      varchar(200)
);
create index ix_tblmem1_qn on tblmem1 (pline, seq);

-- The plannable sections of each line day: the planned in-line figure, else
-- the portions less the planned non-production; 0 on a day of an inactive line
-- or without a workshop.
create view v_week52_ps (line, date1, ps) as
  select w.line, w.date1,
         case when w.lactive = 1 and w.tshop > '' then
           coalesce(w.arr_ky, coalesce(w.sectt, 0) + coalesce(w.sectt1, 0) + coalesce(w.sectc, 0)
             - coalesce(w.arr_kh1, 0) - coalesce(w.arr_kh2, 0) - coalesce(w.arr_kh3, 0) - coalesce(w.arr_lk, 0)
             - coalesce(w.arr_cl, 0) - coalesce(w.arr_2h, 0) - coalesce(w.arr_m2, 0))
         else 0 end
  from week52 w;
