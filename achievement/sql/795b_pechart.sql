-- Productivity efficiency by period of a workshop's lines, a factory's
-- workshops or the factories: PE = W(eff2_sp) x DCU / 100, the opt perf of
-- the live 850 rows (weighted by net sections) times the capacity use of the
-- group's line days (sum ttl x 100 / sum of sectt + sectt1 + sectc).

-- Chart rows of a run: seq the period number, -1 the target line.
create table pe_tmp_03 (
  tm     timestamp not null,
  rseq   integer not null,
  seq    integer,
  tshop  varchar(20),
  dt1    varchar(10),
  pe     double precision,
  constraint pk_pe_tmp_03 primary key (tm, rseq)
);

-- Table rows of a run: seq the group number (the workshop or factory of the
-- run last), pe01.. the periods in order; null where the group has no row.
create table pe_tmp_04 (
  tm     timestamp not null,
  seq    integer not null,
  tshop  varchar(20),
  pe01 double precision,
  pe02 double precision,
  pe03 double precision,
  pe04 double precision,
  pe05 double precision,
  pe06 double precision,
  pe07 double precision,
  pe08 double precision,
  pe09 double precision,
  pe10 double precision,
  pe11 double precision,
  pe12 double precision,
  pe13 double precision,
  pe14 double precision,
  constraint pk_pe_tmp_04 primary key (tm, seq)
);

-- Sums of a run by group and period label: k 1 ledger (e = sum eff2_sp x
-- net sections, w = net sections), k 2 line days (t = ttl, n = N).
create global temporary table tmp_pe_sum (
  k    smallint,
  u    varchar(20),
  lbl  varchar(10),
  d    date,
  e    double precision,
  w    double precision,
  t    double precision,
  n    double precision
) on commit delete rows;

set term ^ ;

-- The label of a day in a run of kind 1 (day), 2 (year-week of the line
-- calendar) or 3 (month).
create or alter function f_pe_label (kind integer, d date, wk integer) returns varchar(10)
as
begin
  return case kind
           when 2 then cast(extract(year from d) as varchar(4)) || '-' || coalesce(cast(wk as varchar(3)), '')
           when 3 then cast(extract(year from d) as varchar(4)) || '-' || lpad(extract(month from d), 2, '0')
           else cast(extract(year from d) as varchar(4)) || '-' || lpad(extract(month from d), 2, '0') || '-' ||
                lpad(extract(day from d), 2, '0')
         end;
end^

create or alter procedure sp_gen_pechart_new (
  tm timestamp, fty varchar(10), ws varchar(10), d1 date, d2 date, kind integer)
as
  declare variable pl varchar(60);
  declare variable tot varchar(20);
  declare variable u varchar(20);
  declare variable lbl varchar(10);
  declare variable pn integer;
  declare variable un integer;
  declare variable pe double precision;
  declare variable n integer;
begin
  delete from pe_tmp_03 where tm = :tm;
  delete from pe_tmp_03 where tm < dateadd(-7 day to current_timestamp);
  delete from pe_tmp_04 where tm = :tm;
  delete from pe_tmp_04 where tm < dateadd(-7 day to current_timestamp);
  delete from tmp_pe_sum;
  if (d1 is null or d2 is null) then exit;
  fty = upper(trim(coalesce(fty, '')));
  if (fty = 'KBT') then fty = 'KB';
  pl = iif(fty = '', '', ';' || f_plantlist(fty) || ';');
  ws = trim(coalesce(ws, ''));
  tot = iif(ws <> '', ws, fty);

  -- the groups' ledger and the run's total group
  insert into tmp_pe_sum (k, u, lbl, d, e, w)
    select 1, u, lbl, min(dt1), sum(e2 * c), sum(c)
    from (select case when :ws <> '' then l.pline when :fty <> '' then l.tshop else l.tplant end u,
                 f_pe_label(:kind, l.dt1, iif(:kind = 2, (select first 1 w.wkno from week52 w
                                                          where w.line = l.pline and w.date1 = l.dt1), null)) lbl,
                 l.dt1, coalesce(l.eff2_sp, 0) e2, l.csect_sp c
          from line_shjs l
          where l.flag = '0' and l.dt1 >= :d1 and l.dt1 <= :d2 and l.csect_sp > 0
            and (:pl = '' or position(';' || l.tplant || ';' in :pl) > 0)
            and (:ws = '' or l.tshop = :ws)) x
    where u is not null
    group by u, lbl;
  if (tot <> '') then
    insert into tmp_pe_sum (k, u, lbl, d, e, w)
      select 1, :tot, lbl, min(d), sum(e), sum(w) from tmp_pe_sum where k = 1 group by lbl;

  -- the groups' line days
  insert into tmp_pe_sum (k, u, lbl, t, n)
    select 2, u, lbl, sum(t), sum(n)
    from (select case when :ws <> '' then w.line when :fty <> '' then w.tshop else w.tplant end u,
                 f_pe_label(:kind, w.date1, w.wkno) lbl, coalesce(w.ttl, 0) t,
                 coalesce(w.sectt, 0) + coalesce(w.sectt1, 0) + coalesce(w.sectc, 0) n
          from week52 w
          where w.date1 >= :d1 and w.date1 <= :d2 and w.tshop > '' and w.lactive = 1
            and (:pl = '' or position(';' || w.tplant || ';' in :pl) > 0)
            and (:ws = '' or w.tshop = :ws)) x
    where u is not null
    group by u, lbl;
  if (tot <> '') then
    insert into tmp_pe_sum (k, u, lbl, t, n)
      select 2, :tot, lbl, sum(t), sum(n) from tmp_pe_sum where k = 2 and u <> :tot group by lbl;

  n = 0;
  for select a.u, a.lbl,
             dense_rank() over (order by a.pd, a.lbl),
             dense_rank() over (order by iif(a.u = :tot, 1, 0), a.u),
             iif(a.w > 0 and coalesce(c.n, 0) > 0, (a.e / a.w) * (c.t * 100 / c.n) / 100, 0)
      from (select u, lbl, e, w, min(d) over (partition by lbl) pd from tmp_pe_sum where k = 1) a
      left join tmp_pe_sum c on c.k = 2 and c.u = a.u and c.lbl = a.lbl
      into :u, :lbl, :pn, :un, :pe
  do
  begin
    n = n + 1;
    insert into pe_tmp_03 (tm, rseq, seq, tshop, dt1, pe) values (:tm, :n, :pn, :u, :lbl, :pe);
    if (pn <= 14) then
      update or insert into pe_tmp_04 (tm, seq, tshop) values (:tm, :un, :u) matching (tm, seq);
    if (pn <= 14) then
      execute statement ('update pe_tmp_04 set pe' || lpad(:pn, 2, '0') || ' = :v where tm = :t and seq = :s')
        (v := :pe, t := :tm, s := :un);
  end
  -- the target line, one point per period
  insert into pe_tmp_03 (tm, rseq, seq, tshop, dt1, pe)
    select :tm, :n + row_number() over (order by min(seq)), -1, 'Target 82.45%', dt1, 82.45
    from pe_tmp_03 where tm = :tm and seq > -1
    group by dt1;
  delete from tmp_pe_sum;
end^

set term ; ^
