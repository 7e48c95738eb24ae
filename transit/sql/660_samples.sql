-- The sample-quantity check runs against the RWO database (one stamp per run,
-- the finished samples counted from the QN deductions) and the breakdown of
-- one entry date of a flow run: per size line up to five rounds of the flow's
-- first and last stage dated that day.

create table tbl_rwo_sample (
  tm       timestamp not null,
  j_no     varchar(20),
  j2_job   varchar(10),
  cstyle   varchar(35),
  acol     varchar(10),
  rwo      varchar(10),
  psiz     varchar(10),
  sample   integer,
  fsample  integer
);
create index idx_tbl_rwo_sample_tm on tbl_rwo_sample (tm);

create table tbl_trans_qty_01 (
  pline    varchar(10) not null,
  seq      integer not null,
  tm       timestamp not null,
  typ      varchar(1) not null,
  did      integer not null,
  psiz     varchar(10),
  qty      integer,
  pqty     integer,
  tq01 integer,
  tq02 integer,
  tq03 integer,
  tq04 integer,
  tq05 integer,
  ttq01 integer,
  ttq02 integer,
  ttq03 integer,
  ttq04 integer,
  ttq05 integer,
  tqty     integer,
  ttqty    integer,
  cmp      smallint default 0,
  cmp1     smallint default 0,
  constraint pk_tbl_trans_qty_01 primary key (pline, seq, tm, typ, did)
);
create index idx_tbl_trans_qty_01_tm on tbl_trans_qty_01 (tm);

create table tbl_trans_dt_01 (
  tm       timestamp not null,
  pline    varchar(10) not null,
  seq      integer not null,
  typ      varchar(1) not null,
  dt01 date,
  dt02 date,
  dt03 date,
  dt04 date,
  dt05 date,
  cdt01 date,
  cdt02 date,
  cdt03 date,
  cdt04 date,
  cdt05 date,
  constraint pk_tbl_trans_dt_01 primary key (tm, pline, seq, typ)
);

set term ^ ;

-- The finished samples of a check run: per row of the stamp, the samples of
-- the QN deductions of the same WO, colour, RWO and size (sewn, washing, AQL,
-- AQL washing, i/c pack and T3; the cutting samples and PP samples stay out).
-- Runs older than 7 days are cleared.
create or alter procedure sp_rwo_updsample (x1 timestamp)
as
begin
  delete from tbl_rwo_sample where tm < dateadd(-7 day to current_timestamp) and tm <> :x1;
  update tbl_rwo_sample r set fsample = coalesce((
      select sum(coalesce(d.s_sp, 0) + coalesce(d.tst_sp, 0) + coalesce(d.aq_sp, 0) + coalesce(d.atst_sp, 0)
                 + coalesce(d.t2_sp, 0) + coalesce(d.t3_sp, 0))
      from tbl_lwo_sample d
      where d.j2_job = r.j2_job and d.acol = r.acol and d.rwo = r.rwo and trim(d.psiz) = trim(r.psiz)), 0)
    where r.tm = :x1;
end^

-- The breakdown of date x5 of a flow run: per size line the first stage's
-- rounds dated x5 (round order, at most five) in tq01..tq05 with their dates
-- in dt01..dt05, the last stage's in ttq01..ttq05 / cdt01..cdt05, their sums
-- in tqty and ttqty; qty, pqty and the complete flags as in the run. Flow 4
-- always breaks down ex-factory and invoiced.
create or alter procedure sp_calc_trans_dtl (x1 varchar(10), x2 integer, x3 varchar(1), x4 timestamp, x5 date)
as
declare variable s varchar(2);
declare variable stg integer;
declare variable k integer;
declare variable r integer;
declare variable did integer;
declare variable q integer;
begin
  delete from tbl_trans_qty_01 where (pline = :x1 and seq = :x2 and typ = :x3 and tm = :x4)
    or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_trans_dt_01 where (pline = :x1 and seq = :x2 and typ = :x3 and tm = :x4)
    or tm < dateadd(-7 day to current_timestamp);
  if (x3 is null or x3 not in ('1', '2', '3', '4') or x5 is null or x5 <= date '1899-12-30') then exit;
  if (not exists (select 1 from tbl_lwo where pline = :x1 and seq = :x2)) then exit;
  insert into tbl_trans_dt_01 (tm, pline, seq, typ) values (:x4, :x1, :x2, :x3);
  insert into tbl_trans_qty_01 (pline, seq, tm, typ, did, psiz, qty, pqty, tqty, ttqty, cmp, cmp1)
    select l.pline, l.seq, :x4, :x3, l.did, l.psiz, coalesce(t.qty, l.pqty, 0),
      coalesce(t.pqty, decode(:x3, '1', l.pqty, '2', l.ttqty, '3', l.tpqty, l.tfqty), 0), 0, 0,
      coalesce(t.cmp, 0), coalesce(t.cmp1, 0)
    from tbl_lwo l left join tbl_trans_qty t
      on t.pline = l.pline and t.seq = l.seq and t.tm = :x4 and t.typ = :x3 and t.did = l.did
    where l.pline = :x1 and l.seq = :x2;
  stg = 1;
  while (stg <= 2) do
  begin
    if (stg = 1) then s = decode(x3, '1', 'PK', '2', 'SW', '3', 'IP', 'EX');
    else s = decode(x3, '1', 'T1', '2', 'T2', '3', 'FQ', 'IV');
    k = 0;
    for select distinct rnd from sp_flow_rounds(:x1, :x2, :s) where dt = :x5 order by rnd into :r do
    begin
      k = k + 1;
      if (k <= 5) then
      begin
        if (stg = 1) then
        begin
          update tbl_trans_dt_01 set dt01 = iif(:k = 1, :x5, dt01), dt02 = iif(:k = 2, :x5, dt02),
              dt03 = iif(:k = 3, :x5, dt03), dt04 = iif(:k = 4, :x5, dt04), dt05 = iif(:k = 5, :x5, dt05)
            where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
          update tbl_trans_qty_01 set tq01 = iif(:k = 1, 0, tq01), tq02 = iif(:k = 2, 0, tq02),
              tq03 = iif(:k = 3, 0, tq03), tq04 = iif(:k = 4, 0, tq04), tq05 = iif(:k = 5, 0, tq05)
            where pline = :x1 and seq = :x2 and tm = :x4 and typ = :x3;
        end
        else
        begin
          update tbl_trans_dt_01 set cdt01 = iif(:k = 1, :x5, cdt01), cdt02 = iif(:k = 2, :x5, cdt02),
              cdt03 = iif(:k = 3, :x5, cdt03), cdt04 = iif(:k = 4, :x5, cdt04), cdt05 = iif(:k = 5, :x5, cdt05)
            where tm = :x4 and pline = :x1 and seq = :x2 and typ = :x3;
          update tbl_trans_qty_01 set ttq01 = iif(:k = 1, 0, ttq01), ttq02 = iif(:k = 2, 0, ttq02),
              ttq03 = iif(:k = 3, 0, ttq03), ttq04 = iif(:k = 4, 0, ttq04), ttq05 = iif(:k = 5, 0, ttq05)
            where pline = :x1 and seq = :x2 and tm = :x4 and typ = :x3;
        end
        for select did, qty from sp_flow_rounds(:x1, :x2, :s) where rnd = :r into :did, :q do
        begin
          if (stg = 1) then
            update tbl_trans_qty_01 set tq01 = iif(:k = 1, :q, tq01), tq02 = iif(:k = 2, :q, tq02),
                tq03 = iif(:k = 3, :q, tq03), tq04 = iif(:k = 4, :q, tq04), tq05 = iif(:k = 5, :q, tq05),
                tqty = coalesce(tqty, 0) + :q
              where pline = :x1 and seq = :x2 and tm = :x4 and typ = :x3 and did = :did;
          else
            update tbl_trans_qty_01 set ttq01 = iif(:k = 1, :q, ttq01), ttq02 = iif(:k = 2, :q, ttq02),
                ttq03 = iif(:k = 3, :q, ttq03), ttq04 = iif(:k = 4, :q, ttq04), ttq05 = iif(:k = 5, :q, ttq05),
                ttqty = coalesce(ttqty, 0) + :q
              where pline = :x1 and seq = :x2 and tm = :x4 and typ = :x3 and did = :did;
        end
      end
    end
    stg = stg + 1;
  end
end^

set term ; ^
