-- Customer sales order summary: for SL and CL of this year, per division A-D
-- an active customer of the plant (else the n-th active customer for the n-th
-- division, while there are that many) gets three CWO lines (delivered in
-- March and May, one with its aT3 in March before its T3, factory work
-- starting a month earlier) and, in CL, product U projection rows (March with
-- level-off, May with 60 of week 3 moved to April); SL's projection is that
-- of the style and worksheet demos. So every option prints. Run again, it
-- adds nothing. Last, every plant's month roll-ups of the projection.
SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable d0 date;
declare variable fty varchar(10);
declare variable g varchar(10);
declare variable c varchar(10);
declare variable n integer = 0;
declare variable d integer;
begin
  y = extract(year from current_date);
  d0 = cast(y || '-01-01' as date);
  for select p.tplant, d.g from (select 'SL' as tplant from rdb$database union all select 'CL' from rdb$database) p
        cross join (select 'A' as g from rdb$database union all select 'B' from rdb$database
                    union all select 'C' from rdb$database union all select 'D' from rdb$database) d
      into :fty, :g do
  begin
    n = n + 1;
    d = position(g in 'ABCD');
    c = null;
    -- the plant's customer of the division, else another active customer (the n-th)
    select first 1 pgrp from cust_exfty where tplant = :fty and grp = :g and act = 1 and pgrp > '' order by pgrp into :c;
    if (c is null) then
      select first 1 skip (:d - 1) pgrp from (select distinct pgrp from cust_exfty where act = 1 and pgrp > '') order by pgrp
        into :c;
    -- SL's projection comes with the style and worksheet demos
    if (fty = 'CL' and c is not null
        and not exists (select 1 from tbl_cap_oa_proj where tplant = :fty and yr = :y and cust = :c and flag6 = 'U')) then
    begin
      insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl,
          sah, sah0, sahp, upx, woff, wf1, wf2, wf3, wf4, wf5, wf6)
        values (:fty, :y, 3, :c, 'U', :g, 1, 100 * :n + 400, 100 * :n, 100, 150, 150, 0, 0, 100 * :n + 400,
          0.5, 0.5, 0, 12.5, 100 * :n + 400, 100 * :n, 100, 150, 150, 0, 0);
      insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl,
          sah, sah0, sahp, upx, woff, wf1, wf2, wf3, wf4, wf5, wf6, a03, ay03, am03)
        values (:fty, :y, 5, :c, 'U', :g, 1, 800, 200, 200, 200, 200, 0, 0, 800,
          0.5, 0.5, 0, 12.5, 600, 200, 200, 100, 0, 0, 0, 60, :y, 4);
    end
    if (c is not null and not exists (select 1 from tbl_cap_erprwo where j2_job = 'CS' || :fty || :g || '1')) then
    begin
      insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, fwdt, sah,
          j2_job, acol, rwo, ordline, rwo_cfm, dtyr, at3yr, bt3yr)
        values (:fty, :c, :c || '9101', 'CS-' || :g || '01', 'U', 50 * :n + 200,
          dateadd(70 day to :d0), dateadd(55 day to :d0), dateadd(55 day to :d0), dateadd(56 day to :d0),
          dateadd(35 day to :d0), 0.5, 'CS' || :fty || :g || '1', 'BLK', '1/1', 1, 1, :y, :y, :y);
      insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, fwdt, sah,
          j2_job, acol, rwo, ordline, rwo_cfm, dtyr, at3yr, bt3yr)
        values (:fty, :c, :c || '9101', 'CS-' || :g || '02', 'U', 300,
          dateadd(130 day to :d0), dateadd(115 day to :d0), dateadd(80 day to :d0), dateadd(116 day to :d0),
          dateadd(95 day to :d0), 0.5, 'CS' || :fty || :g || '2', 'NVY', '1/1', 2, 1, :y, :y, :y);
      insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, fwdt, sah,
          j2_job, acol, rwo, ordline, rwo_cfm, dtyr, at3yr, bt3yr)
        values (:fty, :c, :c || '9102', 'CS-' || :g || '03', 'U', 150,
          dateadd(135 day to :d0), dateadd(120 day to :d0), dateadd(120 day to :d0), dateadd(121 day to :d0),
          dateadd(100 day to :d0), 0.5, 'CS' || :fty || :g || '3', 'RED', '1/1', 3, 1, :y, :y, :y);
    end
  end
end^
SET TERM ; ^

-- The month roll-ups of every plant's projection, as the worksheet's save
-- leaves them: pieces and hours of the rows' weeks per product and month.
merge into tbl_cap_oa_proj_all a
  using (select tplant, yr, flag6,
         sum(iif(m1 = 1, w, 0)) as q1, sum(iif(m1 = 2, w, 0)) as q2, sum(iif(m1 = 3, w, 0)) as q3, sum(iif(m1 = 4, w, 0)) as q4,
         sum(iif(m1 = 5, w, 0)) as q5, sum(iif(m1 = 6, w, 0)) as q6, sum(iif(m1 = 7, w, 0)) as q7, sum(iif(m1 = 8, w, 0)) as q8,
         sum(iif(m1 = 9, w, 0)) as q9, sum(iif(m1 = 10, w, 0)) as q10, sum(iif(m1 = 11, w, 0)) as q11, sum(iif(m1 = 12, w, 0)) as q12,
         sum(iif(m1 = 1, h, 0)) as h1, sum(iif(m1 = 2, h, 0)) as h2, sum(iif(m1 = 3, h, 0)) as h3, sum(iif(m1 = 4, h, 0)) as h4,
         sum(iif(m1 = 5, h, 0)) as h5, sum(iif(m1 = 6, h, 0)) as h6, sum(iif(m1 = 7, h, 0)) as h7, sum(iif(m1 = 8, h, 0)) as h8,
         sum(iif(m1 = 9, h, 0)) as h9, sum(iif(m1 = 10, h, 0)) as h10, sum(iif(m1 = 11, h, 0)) as h11, sum(iif(m1 = 12, h, 0)) as h12
       from (select tplant, yr, flag6, m1, w1 + w2 + w3 + w4 + w5 + w6 as w,
                    (w1 + w2 + w3 + w4 + w5 + w6) * coalesce(sah0 * (100.00 + sahp) / 100.00, 0) as h
               from tbl_cap_oa_proj)
       group by tplant, yr, flag6) r
  on a.tplant = r.tplant and a.yr = r.yr and a.flag6 = r.flag6
  when matched then update set
    m1 = r.q1, m2 = r.q2, m3 = r.q3, m4 = r.q4, m5 = r.q5, m6 = r.q6,
    m7 = r.q7, m8 = r.q8, m9 = r.q9, m10 = r.q10, m11 = r.q11, m12 = r.q12,
    s1 = r.h1, s2 = r.h2, s3 = r.h3, s4 = r.h4, s5 = r.h5, s6 = r.h6,
    s7 = r.h7, s8 = r.h8, s9 = r.h9, s10 = r.h10, s11 = r.h11, s12 = r.h12
  when not matched then insert (tplant, yr, flag6, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12,
      s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, tq1, ts1)
    values (r.tplant, r.yr, r.flag6, r.q1, r.q2, r.q3, r.q4, r.q5, r.q6, r.q7, r.q8, r.q9, r.q10, r.q11, r.q12,
      r.h1, r.h2, r.h3, r.h4, r.h5, r.h6, r.h7, r.h8, r.h9, r.h10, r.h11, r.h12, 0, 0);
