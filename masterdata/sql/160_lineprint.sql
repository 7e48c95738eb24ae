-- Line profile prints: the signers of a factory's profiles, the adaptability
-- work table and the procedures the prints read.

-- Who prepares and approves the line profiles of a factory (read only).
create table line_approval (
  tplant varchar(10) not null,
  usr1 varchar(30),
  usr2 varchar(30),
  constraint pk_line_approval primary key (tplant)
);

-- Adaptability for learning curves by customer and product type, per run stamp.
create table tbl_lc_adpt (
  tm timestamp not null,
  cust varchar(30),
  ptyp varchar(20),
  ap1 numeric(9,2),
  ap2 numeric(9,2),
  ap3 numeric(9,2),
  ap4 numeric(9,2),
  ap5 numeric(9,2),
  ap6 numeric(9,2),
  ap7 numeric(9,2),
  ap8 numeric(9,2),
  ap9 numeric(9,2),
  ap10 numeric(9,2),
  ap11 numeric(9,2),
  ap12 numeric(9,2),
  a1 integer,
  a2 integer,
  a3 integer,
  a4 integer,
  a5 integer,
  a6 integer,
  a7 integer,
  a8 integer,
  a9 integer,
  a10 integer,
  a11 integer,
  a12 integer,
  ttl integer,
  ave numeric(9,2)
);
create index ix_tbl_lc_adpt_tm on tbl_lc_adpt (tm);

SET TERM ^ ;

-- Start and end of a line's current run: the earliest start and the latest
-- finish of its open QNs (yzh = 0) on the board. One row, nulls without QNs.
create or alter procedure sp_line_date (x1 varchar(10))
returns (o_ksrq date, o_ksjs double precision, o_wcrq date, o_wcjs double precision)
as
begin
  o_ksrq = null; o_ksjs = null; o_wcrq = null; o_wcjs = null;
  select first 1 cfksrq, cfksjs from tblshedule
   where pline = :x1 and coalesce(yzh, 0) = 0 and cfksrq is not null
   order by cfksrq, cfksjs
    into :o_ksrq, :o_ksjs;
  select first 1 cfwcrq, cfwcjs from tblshedule
   where pline = :x1 and coalesce(yzh, 0) = 0 and cfwcrq is not null
   order by cfwcrq desc, cfwcjs desc
    into :o_wcrq, :o_wcjs;
  suspend;
end^

-- Adaptability spread of a factory's active lines under the stamp x_tm:
-- ap1..ap12 the lowest twelve adaptability values in use (the same on every
-- row of the run), a1..a12 the lines of the customer and product type at each
-- (null where no value heads the column),
-- ttl the lines involved, ave their adaptability weighted by the stationed
-- work force (plain mean when no line has one).
create or alter procedure sp_gen_lcadpt (x_tm timestamp, x_fty varchar(10))
as
declare variable v double precision;
declare variable n integer;
declare variable v1 double precision;
declare variable v2 double precision;
declare variable v3 double precision;
declare variable v4 double precision;
declare variable v5 double precision;
declare variable v6 double precision;
declare variable v7 double precision;
declare variable v8 double precision;
declare variable v9 double precision;
declare variable v10 double precision;
declare variable v11 double precision;
declare variable v12 double precision;
begin
  -- a re-run of the same stamp starts afresh; runs older than a week go
  delete from tbl_lc_adpt where tm = :x_tm or tm < dateadd(-7 day to current_timestamp);
  n = 0;
  for select distinct adpt from tblline
       where tplant = :x_fty and lactive = 1 and tshop > '' and adpt is not null
       order by adpt
      into :v
  do
  begin
    n = n + 1;
    if (n = 1) then v1 = v;
    else if (n = 2) then v2 = v;
    else if (n = 3) then v3 = v;
    else if (n = 4) then v4 = v;
    else if (n = 5) then v5 = v;
    else if (n = 6) then v6 = v;
    else if (n = 7) then v7 = v;
    else if (n = 8) then v8 = v;
    else if (n = 9) then v9 = v;
    else if (n = 10) then v10 = v;
    else if (n = 11) then v11 = v;
    else if (n = 12) then v12 = v;
    if (n >= 12) then leave;
  end
  insert into tbl_lc_adpt (tm, cust, ptyp, ap1, ap2, ap3, ap4, ap5, ap6, ap7, ap8, ap9, ap10, ap11, ap12, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, ttl, ave)
  select :x_tm, coalesce(ldesc, ''), coalesce(ttype, ''), :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12,
         iif(:v1 is null, null, sum(iif(adpt = :v1, 1, 0))),
         iif(:v2 is null, null, sum(iif(adpt = :v2, 1, 0))),
         iif(:v3 is null, null, sum(iif(adpt = :v3, 1, 0))),
         iif(:v4 is null, null, sum(iif(adpt = :v4, 1, 0))),
         iif(:v5 is null, null, sum(iif(adpt = :v5, 1, 0))),
         iif(:v6 is null, null, sum(iif(adpt = :v6, 1, 0))),
         iif(:v7 is null, null, sum(iif(adpt = :v7, 1, 0))),
         iif(:v8 is null, null, sum(iif(adpt = :v8, 1, 0))),
         iif(:v9 is null, null, sum(iif(adpt = :v9, 1, 0))),
         iif(:v10 is null, null, sum(iif(adpt = :v10, 1, 0))),
         iif(:v11 is null, null, sum(iif(adpt = :v11, 1, 0))),
         iif(:v12 is null, null, sum(iif(adpt = :v12, 1, 0))),
         count(*),
         iif(sum(coalesce(workert, 0)) > 0,
             sum(adpt * coalesce(workert, 0)) / sum(coalesce(workert, 0)), avg(adpt))
    from tblline
   where tplant = :x_fty and lactive = 1 and tshop > '' and adpt is not null
   group by coalesce(ldesc, ''), coalesce(ttype, '');
end^

SET TERM ; ^
