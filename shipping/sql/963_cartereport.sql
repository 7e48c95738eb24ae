-- DADUZ report over eight weeks: per plant the RWO colours of the DADUZ
-- notices (cust 'CT') by the ISO week they are due, with what was shipped, on
-- time or late; and the open RWOs by due week.

-- Weeks 1 to 4 (tbl_kesto_ctrpt) and 5 to 8 (tbl_kesto_ctrpt1) of a run, one
-- row per plant (seq1) in block seq. Per week n: WKn its ISO week, DTn01 and
-- DTn02 its Monday and Sunday; RQTYn the RWO quantity due in the week, AQTYn
-- shipped, SQTYn the notices' quantity, PQTYn = AQTYn - SQTYn, TQTYn shipped
-- by the end of the due week, BQTYn shipped later.
create table tbl_kesto_ctrpt (
  tm    timestamp not null,
  seq   integer not null,
  seq1  integer not null,
  fty   varchar(10),
  wk1   integer, wk2 integer, wk3 integer, wk4 integer,
  dt101 date, dt102 date, dt201 date, dt202 date, dt301 date, dt302 date, dt401 date, dt402 date,
  rqty1 integer default 0, aqty1 integer default 0, sqty1 integer default 0,
  pqty1 integer default 0, tqty1 integer default 0, bqty1 integer default 0,
  rqty2 integer default 0, aqty2 integer default 0, sqty2 integer default 0,
  pqty2 integer default 0, tqty2 integer default 0, bqty2 integer default 0,
  rqty3 integer default 0, aqty3 integer default 0, sqty3 integer default 0,
  pqty3 integer default 0, tqty3 integer default 0, bqty3 integer default 0,
  rqty4 integer default 0, aqty4 integer default 0, sqty4 integer default 0,
  pqty4 integer default 0, tqty4 integer default 0, bqty4 integer default 0,
  constraint pk_tbl_kesto_ctrpt primary key (tm, seq, seq1)
);

create table tbl_kesto_ctrpt1 (
  tm    timestamp not null,
  seq   integer not null,
  seq1  integer not null,
  fty   varchar(10),
  wk1   integer, wk2 integer, wk3 integer, wk4 integer,
  dt101 date, dt102 date, dt201 date, dt202 date, dt301 date, dt302 date, dt401 date, dt402 date,
  rqty1 integer default 0, aqty1 integer default 0, sqty1 integer default 0,
  pqty1 integer default 0, tqty1 integer default 0, bqty1 integer default 0,
  rqty2 integer default 0, aqty2 integer default 0, sqty2 integer default 0,
  pqty2 integer default 0, tqty2 integer default 0, bqty2 integer default 0,
  rqty3 integer default 0, aqty3 integer default 0, sqty3 integer default 0,
  pqty3 integer default 0, tqty3 integer default 0, bqty3 integer default 0,
  rqty4 integer default 0, aqty4 integer default 0, sqty4 integer default 0,
  pqty4 integer default 0, tqty4 integer default 0, bqty4 integer default 0,
  constraint pk_tbl_kesto_ctrpt1 primary key (tm, seq, seq1)
);

-- Open RWOs by due week, six weeks a row in week order: WKn the ISO week,
-- TRWOn the open RWOs, TQTYn their open quantity; TRWO and TQTY the row's sums.
create table tbl_kesto_ctrpt3 (
  tm    timestamp not null,
  seq   integer not null,
  wk1   integer, wk2 integer, wk3 integer, wk4 integer, wk5 integer, wk6 integer,
  trwo1 integer, trwo2 integer, trwo3 integer, trwo4 integer, trwo5 integer, trwo6 integer,
  tqty1 integer, tqty2 integer, tqty3 integer, tqty4 integer, tqty5 integer, tqty6 integer,
  trwo  integer,
  tqty  integer,
  constraint pk_tbl_kesto_ctrpt3 primary key (tm, seq)
);

set term ^ ;

-- The DADUZ RWO colours per plant: the RWO quantity, the notices' quantity,
-- the due date (the order book's ex-factory date, else the earliest notice's),
-- the quantity shipped on the plant's DADUZ packing lines and the part of it
-- shipped by the Sunday of the due week (a line's date: its own ex-factory
-- date, else its manifest's, else its notice's).
create or alter procedure sp_kesto_cartereport_src
returns (tplant varchar(10), j_no varchar(20), j2_job varchar(10), rwo varchar(10), acol varchar(10),
         due date, rqty integer, sqty integer, aqty integer, tqty integer)
as
declare nexfty date;
declare dueend date;
begin
  for
    select m.tplant, r.j_no, r.j2_job, r.rwo, r.acol, max(coalesce(r.qty, 0)), sum(coalesce(r.sqty, 0)), min(m.exfty)
      from tbl_kesto_rwo r join tbl_kesto_m m on m.seq = r.seq
      where m.cust = 'CT'
      group by m.tplant, r.j_no, r.j2_job, r.rwo, r.acol
      into :tplant, :j_no, :j2_job, :rwo, :acol, :rqty, :sqty, :nexfty
  do
  begin
    due = null;
    select min(e.exdt) from tbl_cap_erprwo e
      where e.j_no = :j_no and e.j2_job = :j2_job and e.rwo = :rwo and e.acol = :acol and e.exdt > '1899-12-30'
      into :due;
    due = coalesce(due, nexfty);
    if (due is not null) then
    begin
      dueend = due - mod(extract(weekday from due) + 6, 7) + 6;
      select coalesce(sum(p.t4qty), 0),
             coalesce(sum(iif(coalesce(p.exfty, v.exfty, m.exfty) <= :dueend, p.t4qty, 0)), 0)
        from tbl_kesto_pack p
        join tbl_kesto_m m on m.seq = p.seq
        left join tbl_kesto_voyage_m v on v.seq = p.seq and v.seq1 = p.seq1
        where m.cust = 'CT' and m.tplant = :tplant and p.j_no = :j_no and p.j2_job = :j2_job and p.rwo = :rwo
          and p.acol = :acol and p.t4qty > 0
        into :aqty, :tqty;
      suspend;
    end
  end
end^

-- Fills the DADUZ report of run x1 for the eight ISO weeks before the week of
-- x2: weeks 1 to 4 in tbl_kesto_ctrpt, 5 to 8 in tbl_kesto_ctrpt1 (a row per
-- plant with a colour due in those weeks, in both), the open RWOs in
-- tbl_kesto_ctrpt3. Runs older than seven days are dropped.
create or alter procedure sp_kesto_cartereport (x1 timestamp, x2 date)
as
declare w1 date;
declare k integer;
declare n integer;
declare plant varchar(10);
declare lastplant varchar(10);
declare rq integer; declare aq integer; declare sq integer; declare tq integer;
declare mon date;
declare wrwo integer;
declare wqty integer;
declare row_no integer;
declare slot integer;
begin
  delete from tbl_kesto_ctrpt where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_kesto_ctrpt1 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_kesto_ctrpt3 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (x1 is null or x2 is null) then
    exit;
  -- Monday of week 1: eight weeks before the Monday of x2's week.
  w1 = x2 - mod(extract(weekday from x2) + 6, 7) - 56;
  n = 0;
  lastplant = null;
  for
    select s.tplant, (s.due - mod(extract(weekday from s.due) + 6, 7) - :w1) / 7 + 1,
           sum(s.rqty), sum(s.aqty), sum(s.sqty), sum(s.tqty)
      from sp_kesto_cartereport_src s
      where s.due >= :w1 and s.due < :w1 + 56
      group by 1, 2
      order by 1, 2
      into :plant, :k, :rq, :aq, :sq, :tq
  do
  begin
    if (lastplant is null or plant <> lastplant) then
    begin
      n = n + 1;
      lastplant = plant;
      insert into tbl_kesto_ctrpt (tm, seq, seq1, fty, wk1, wk2, wk3, wk4, dt101, dt102, dt201, dt202, dt301, dt302,
          dt401, dt402)
        values (:x1, 1, :n, :plant, extract(week from :w1), extract(week from :w1 + 7), extract(week from :w1 + 14),
          extract(week from :w1 + 21), :w1, :w1 + 6, :w1 + 7, :w1 + 13, :w1 + 14, :w1 + 20, :w1 + 21, :w1 + 27);
      insert into tbl_kesto_ctrpt1 (tm, seq, seq1, fty, wk1, wk2, wk3, wk4, dt101, dt102, dt201, dt202, dt301, dt302,
          dt401, dt402)
        values (:x1, 1, :n, :plant, extract(week from :w1 + 28), extract(week from :w1 + 35),
          extract(week from :w1 + 42), extract(week from :w1 + 49), :w1 + 28, :w1 + 34, :w1 + 35, :w1 + 41,
          :w1 + 42, :w1 + 48, :w1 + 49, :w1 + 55);
    end
    if (k <= 4) then
      update tbl_kesto_ctrpt set
          rqty1 = rqty1 + iif(:k = 1, :rq, 0), aqty1 = aqty1 + iif(:k = 1, :aq, 0), sqty1 = sqty1 + iif(:k = 1, :sq, 0),
          tqty1 = tqty1 + iif(:k = 1, :tq, 0), bqty1 = bqty1 + iif(:k = 1, :aq - :tq, 0),
          rqty2 = rqty2 + iif(:k = 2, :rq, 0), aqty2 = aqty2 + iif(:k = 2, :aq, 0), sqty2 = sqty2 + iif(:k = 2, :sq, 0),
          tqty2 = tqty2 + iif(:k = 2, :tq, 0), bqty2 = bqty2 + iif(:k = 2, :aq - :tq, 0),
          rqty3 = rqty3 + iif(:k = 3, :rq, 0), aqty3 = aqty3 + iif(:k = 3, :aq, 0), sqty3 = sqty3 + iif(:k = 3, :sq, 0),
          tqty3 = tqty3 + iif(:k = 3, :tq, 0), bqty3 = bqty3 + iif(:k = 3, :aq - :tq, 0),
          rqty4 = rqty4 + iif(:k = 4, :rq, 0), aqty4 = aqty4 + iif(:k = 4, :aq, 0), sqty4 = sqty4 + iif(:k = 4, :sq, 0),
          tqty4 = tqty4 + iif(:k = 4, :tq, 0), bqty4 = bqty4 + iif(:k = 4, :aq - :tq, 0)
        where tm = :x1 and seq = 1 and seq1 = :n;
    else
      update tbl_kesto_ctrpt1 set
          rqty1 = rqty1 + iif(:k = 5, :rq, 0), aqty1 = aqty1 + iif(:k = 5, :aq, 0), sqty1 = sqty1 + iif(:k = 5, :sq, 0),
          tqty1 = tqty1 + iif(:k = 5, :tq, 0), bqty1 = bqty1 + iif(:k = 5, :aq - :tq, 0),
          rqty2 = rqty2 + iif(:k = 6, :rq, 0), aqty2 = aqty2 + iif(:k = 6, :aq, 0), sqty2 = sqty2 + iif(:k = 6, :sq, 0),
          tqty2 = tqty2 + iif(:k = 6, :tq, 0), bqty2 = bqty2 + iif(:k = 6, :aq - :tq, 0),
          rqty3 = rqty3 + iif(:k = 7, :rq, 0), aqty3 = aqty3 + iif(:k = 7, :aq, 0), sqty3 = sqty3 + iif(:k = 7, :sq, 0),
          tqty3 = tqty3 + iif(:k = 7, :tq, 0), bqty3 = bqty3 + iif(:k = 7, :aq - :tq, 0),
          rqty4 = rqty4 + iif(:k = 8, :rq, 0), aqty4 = aqty4 + iif(:k = 8, :aq, 0), sqty4 = sqty4 + iif(:k = 8, :sq, 0),
          tqty4 = tqty4 + iif(:k = 8, :tq, 0), bqty4 = bqty4 + iif(:k = 8, :aq - :tq, 0)
        where tm = :x1 and seq = 1 and seq1 = :n;
  end
  update tbl_kesto_ctrpt set pqty1 = aqty1 - sqty1, pqty2 = aqty2 - sqty2, pqty3 = aqty3 - sqty3, pqty4 = aqty4 - sqty4
    where tm = :x1;
  update tbl_kesto_ctrpt1 set pqty1 = aqty1 - sqty1, pqty2 = aqty2 - sqty2, pqty3 = aqty3 - sqty3, pqty4 = aqty4 - sqty4
    where tm = :x1;

  -- Open RWOs: a colour whose shipped quantity is below its RWO quantity;
  -- an RWO counts once a week however many of its colours are open.
  row_no = 0;
  slot = 6;
  for
    select s.due - mod(extract(weekday from s.due) + 6, 7),
           count(distinct s.j_no || '|' || s.j2_job || '|' || s.rwo), sum(s.rqty - s.aqty)
      from sp_kesto_cartereport_src s
      where s.rqty > s.aqty
      group by 1
      order by 1
      into :mon, :wrwo, :wqty
  do
  begin
    if (slot = 6) then
    begin
      row_no = row_no + 1;
      slot = 0;
      insert into tbl_kesto_ctrpt3 (tm, seq, trwo, tqty) values (:x1, :row_no, 0, 0);
    end
    slot = slot + 1;
    update tbl_kesto_ctrpt3 set
        wk1 = iif(:slot = 1, extract(week from :mon), wk1), trwo1 = iif(:slot = 1, :wrwo, trwo1), tqty1 = iif(:slot = 1, :wqty, tqty1),
        wk2 = iif(:slot = 2, extract(week from :mon), wk2), trwo2 = iif(:slot = 2, :wrwo, trwo2), tqty2 = iif(:slot = 2, :wqty, tqty2),
        wk3 = iif(:slot = 3, extract(week from :mon), wk3), trwo3 = iif(:slot = 3, :wrwo, trwo3), tqty3 = iif(:slot = 3, :wqty, tqty3),
        wk4 = iif(:slot = 4, extract(week from :mon), wk4), trwo4 = iif(:slot = 4, :wrwo, trwo4), tqty4 = iif(:slot = 4, :wqty, tqty4),
        wk5 = iif(:slot = 5, extract(week from :mon), wk5), trwo5 = iif(:slot = 5, :wrwo, trwo5), tqty5 = iif(:slot = 5, :wqty, tqty5),
        wk6 = iif(:slot = 6, extract(week from :mon), wk6), trwo6 = iif(:slot = 6, :wrwo, trwo6), tqty6 = iif(:slot = 6, :wqty, tqty6),
        trwo = trwo + :wrwo, tqty = tqty + :wqty
      where tm = :x1 and seq = :row_no;
  end
end^

set term ; ^
