-- Order summaries: the rows of a customer's season under a run stamp, the
-- stage and name of a season, the extra style items of a run, the overall
-- summary of a run and the standing totals per plant, season and customer.

create table tbl_tmp_ordsummary (
  tm       timestamp not null,
  seq      integer,
  cust     varchar(10),
  season   varchar(10),
  tplant   varchar(10),
  cstyle   varchar(35),
  acol     varchar(10),
  scqty    integer,
  onr      varchar(1),
  con      varchar(1),
  fc       varchar(1),
  flag6    varchar(5),
  bku      varchar(1),
  fmarks1  varchar(160),
  jhrs1    varchar(70),
  jhrs2    varchar(100),
  jhrs     varchar(100),
  pjc1     varchar(10),
  xh       integer,
  dcdate   varchar(10),
  duedt    varchar(10),
  dcdate1  varchar(10),
  shpm     varchar(10),
  orn      varchar(100),
  rvs      varchar(100),
  tprc     double precision,
  tout     smallint default 0
);
create index ix_tbl_tmp_ordsummary_tm on tbl_tmp_ordsummary (tm, cstyle);

create table tbl_tmp_ordsummary_01 (
  cust     varchar(10) not null,
  season   varchar(10) not null,
  pjc1     varchar(30),
  jcpo     varchar(2),
  seq      varchar(10),
  constraint pk_tbl_tmp_ordsummary_01 primary key (cust, season)
);

create table tbl_tmp_ordsummary_03 (
  cust     varchar(10) not null,
  season   varchar(10) not null,
  dsc      varchar(30),
  constraint pk_tbl_tmp_ordsummary_03 primary key (cust, season)
);

create table tbl_tmp_ordsummary_05 (
  tm       timestamp not null,
  jhrs1    varchar(70)
);
create index ix_tbl_tmp_ordsummary_05_tm on tbl_tmp_ordsummary_05 (tm);

create table tbl_tmp_ordsummary_ttl (
  tm          timestamp not null,
  cust        varchar(10),
  season      varchar(10),
  season_new  varchar(20),
  description varchar(30),
  DCDT1       varchar(10),
  DCDT2       varchar(10),
  range       integer,
  style1      integer,
  style2      integer,
  tstyle      integer,
  color1      integer,
  color2      integer,
  tcolor      integer,
  qty1        integer,
  qty2        integer,
  tqty        integer,
  diff1       integer,
  diff2       double precision,
  tout        smallint default 0
);
create index ix_tbl_tmp_ordsummary_ttl_tm on tbl_tmp_ordsummary_ttl (tm);

create table tbl_tmp_ordsummary_ttl_base (
  season      varchar(10) not null,
  description varchar(30),
  DCDT1       varchar(10),
  DCDT2       varchar(10),
  range       integer,
  style1      integer,
  style2      integer,
  tstyle      integer,
  color1      integer,
  color2      integer,
  tcolor      integer,
  qty1        integer,
  qty2        integer,
  tqty        integer,
  diff1       integer,
  diff2       double precision,
  tout        smallint default 0 not null,
  cust        varchar(10) not null,
  tplant      varchar(10) not null,
  tprc        double precision,
  grp         varchar(10),
  constraint uq_tbl_tmp_ordsummary_ttl_base unique (tplant, season, cust, tout)
);

-- Scratch of the overall summary: the customer's seasons in time order (kind
-- 1: code -> k, 1 the oldest; null for a code that names no season) and each
-- style's first season (kind 2: style -> k); per season, tout and style the
-- pieces of the lines in scope and how many of them are marked "NEW" (tout -1:
-- the style's lines out of scope, which still date its first season).
create global temporary table tmp_ordsummary_ttl_key (
  kind     smallint not null,
  code     varchar(35) not null,
  k        integer,
  constraint pk_tmp_ordsummary_ttl_key primary key (kind, code)
) on commit delete rows;

create global temporary table tmp_ordsummary_ttl_style (
  season   varchar(10) not null,
  tout     smallint not null,
  cstyle   varchar(35) not null,
  qty      integer,
  marked   integer,
  constraint pk_tmp_ordsummary_ttl_style primary key (season, tout, cstyle)
) on commit delete rows;

-- The summaries read a customer's lines by season, by style and by both, and
-- a style's first sales-order line.
create index ix_tbl_ord_prj_cust_season on tbl_ord_prj (cust, jhrs);
create index ix_tbl_ord_prj_cust_style on tbl_ord_prj (cust, cstyle);
create index ix_tbl_ord_prj_cust_seas_style on tbl_ord_prj (cust, jhrs, cstyle);
create index ix_tbl_sop_cstyle on tbl_sop (cstyle);

SET TERM ^ ;

-- Season codes: a year digit and a season 1-4 or a month letter a-l. The digit
-- stands for the latest year up to next year that ends in it.
create or alter function f_season_year (code varchar(10))
returns integer
as
declare variable y integer;
begin
  if (code is null or char_length(code) < 1 or left(code, 1) not between '0' and '9') then return null;
  y = extract(year from current_date) + 1;
  return y - mod(y - cast(left(code, 1) as integer) + 10, 10);
end^

-- "2027-72" for "72": sorts in time order as text; empty for a code that
-- does not start with a digit.
create or alter function f_season_new (code varchar(10))
returns varchar(20)
as
declare variable y integer;
begin
  y = f_season_year(code);
  if (y is null) then return '';
  return y || '-' || code;
end^

-- "Summer 2027" for "72", "Jan 2018" for "8a"; empty when the code names neither.
create or alter function f_season_dsc (code varchar(10))
returns varchar(30)
as
declare variable y integer;
declare variable s varchar(1);
begin
  y = f_season_year(code);
  if (y is null) then return '';
  s = substring(code from 2 for 1);
  if (s in ('1', '2', '3', '4')) then
    return decode(s, '1', 'Spring', '2', 'Summer', '3', 'Autumn', 'Winter') || ' ' || y;
  if (s between 'a' and 'l') then
    return substring('JanFebMarAprMayJunJulAugSepOctNovDec' from (ascii_val(s) - 97) * 3 + 1 for 3) || ' ' || y;
  return '';
end^

-- The codes of the ten year digits ending with next year's, oldest first:
-- seasons 1-4 (periods = 0) or months a-l (periods = 1).
create or alter procedure sp_season_codes (periods smallint)
returns (code varchar(10), season_new varchar(20), dsc varchar(30))
as
declare variable y integer;
declare variable i integer;
declare variable k integer;
begin
  y = extract(year from current_date) + 1;
  i = y - 9;
  while (i <= y) do
  begin
    k = 0;
    while (k < iif(coalesce(periods, 0) = 1, 12, 4)) do
    begin
      code = mod(i, 10) || iif(coalesce(periods, 0) = 1, ascii_char(97 + k), k + 1);
      season_new = f_season_new(code);
      dsc = f_season_dsc(code);
      suspend;
      k = k + 1;
    end
    i = i + 1;
  end
end^

-- The remark of a revision line: the text after "RVS", trimmed, without a
-- leading ":" or "-"; empty on other lines.
create or alter function f_ordsum_rvs (orn varchar(100))
returns varchar(100)
as
declare variable s varchar(100);
begin
  if (orn is null or orn not starting with 'RVS') then return '';
  s = trim(substring(orn from 4));
  if (s starting with ':' or s starting with '-') then s = trim(substring(s from 2));
  return s;
end^

-- Stage order PJ < C1 < C2 < PO (0 for anything else) and back.
create or alter function f_ordsum_stage (pjc1 varchar(10))
returns integer
as
begin
  return decode(pjc1, 'PJ', 1, 'C1', 2, 'C2', 3, 'PO', 4, 0);
end^

-- The latest season of the customer before `season` (season_new order) with
-- lines in scope (plant, tout; x_any = 1: any plant and tout), its quantity,
-- and all those earlier seasons as ",51,52,".
create or alter procedure sp_ordsummary_prior (x_cust varchar(10), x_season varchar(10), x_plant varchar(10),
  x_tout smallint, x_any smallint)
returns (season varchar(10), qty integer, seasons varchar(2000))
as
declare variable cur varchar(20);
declare variable c varchar(10);
declare variable best varchar(20);
declare variable sn varchar(20);
begin
  cur = f_season_new(x_season);
  x_plant = coalesce(x_plant, '');
  if (x_plant = 'ALL') then x_plant = '';
  season = null;
  best = '';
  qty = 0;
  seasons = ',';
  for select distinct jhrs from tbl_ord_prj
      where cust = :x_cust
        and (:x_any = 1 or (cstyle > '' and coalesce(tout, 0) = :x_tout and (:x_plant = '' or tplant = :x_plant)))
      into :c
  do begin
    sn = f_season_new(c);
    if (sn > '' and sn < cur and char_length(seasons) < 1980) then seasons = seasons || c || ',';
    if (sn > best and sn < cur) then
    begin
      best = sn;
      season = c;
    end
  end
  if (season is not null and x_any = 0) then
    select coalesce(sum(qty), 0) from tbl_ord_prj
      where cust = :x_cust and jhrs = :season and cstyle > '' and coalesce(tout, 0) = :x_tout
        and (:x_plant = '' or tplant = :x_plant)
      into :qty;
  suspend;
end^

-- The summary rows of a customer's season, one per line: lines with a style,
-- `tout` as asked, of the plant unless it is "ALL" or empty. A style is new
-- (N) without a line in an earlier season or with a line marked "NEW"; else
-- flow (G/O/R) with a line in the latest earlier season, repeat (P/Q/T)
-- without; revised (R/T) with a line marked "RVS", no change (O/Q) when every
-- line is "NC", under checking (G/P) otherwise. x_byseason = 1 dates the rows
-- by the season code instead of the line's date.
create or alter procedure sp_ordsummary_lines (x_cust varchar(10), x_season varchar(10), x_plant varchar(10),
  x_tout smallint, x_byseason smallint)
returns (seq integer, tplant varchar(10), cstyle varchar(35), acol varchar(10), scqty integer, onr varchar(1),
  con varchar(1), flag6 varchar(5), jhrs1 varchar(70), jhrs2 varchar(100), pjc1 varchar(10), dcdate varchar(10),
  duedt varchar(10), shpm varchar(10), orn varchar(100), tprc double precision)
as
declare variable latest varchar(10);
declare variable priors varchar(2000);
begin
  x_plant = coalesce(x_plant, '');
  if (x_plant = 'ALL') then x_plant = '';
  x_tout = coalesce(x_tout, 0);
  select season, seasons from sp_ordsummary_prior(:x_cust, :x_season, '', 0, 1) into :latest, :priors;
  -- per style (t): its stage, remark counts, status and the price of its first
  -- SO line; then the style's lines
  for select l.seq, l.tplant, t.cstyle, l.acol, coalesce(l.qty, 0), t.onr, iif(t.onr = 'N', 'N', 'O'), l.flag6,
             l.jhrs1, l.jhrs2, t.pjc1, iif(:x_byseason = 1, :x_season, l.dcdate), l.dcdate, l.shpm, l.orn,
             coalesce(l.qty, 0) * t.uprc
      from (select u.cstyle, decode(u.stage, 1, 'PJ', 2, 'C1', 3, 'C2', 4, 'PO') pjc1,
                   case when u.nnew > 0 or :latest is null or u.prior is null then 'N'
                        when u.nrvs > 0 then iif(u.prior = 2, 'R', 'T')
                        when u.nnc = u.nall then iif(u.prior = 2, 'O', 'Q')
                        else iif(u.prior = 2, 'G', 'P') end onr,
                   u.uprc
            -- one group per style, read in style order through the (cust, season, style) index: no sort
            from (select g.cstyle, max(f_ordsum_stage(g.pjc1)) stage, sum(iif(g.orn starting with 'NEW', 1, 0)) nnew,
                         sum(iif(g.orn starting with 'RVS', 1, 0)) nrvs, sum(iif(g.orn = 'NC', 1, 0)) nnc,
                         count(*) nall,
                         -- null: no earlier line, 1: earlier, 2: in the latest earlier season
                         (select max(iif(p.jhrs = :latest, 2, 1)) from tbl_ord_prj p
                          where p.cust = :x_cust and p.cstyle = g.cstyle and position(',' || p.jhrs || ',' in :priors) > 0) prior,
                         coalesce((select first 1 (select first 1 coalesce(e.uprc, 0) from tbl_erppric e
                                                   where e.j_no = o.j_no and e.ordline = o.ordline)
                                   from tbl_sop o
                                   where o.cstyle = g.cstyle and substring(o.j_no from 1 for 4) = :x_cust
                                   order by o.sopno, o.ordline), 0) uprc
                  from tbl_ord_prj g
                  where g.cust = :x_cust and g.jhrs = :x_season and g.cstyle > '' and coalesce(g.tout, 0) = :x_tout
                    and (:x_plant = '' or g.tplant = :x_plant)
                  group by g.cstyle) u) t
      join tbl_ord_prj l on l.cust = :x_cust and l.cstyle = t.cstyle and l.jhrs = :x_season
      where coalesce(l.tout, 0) = :x_tout and (:x_plant = '' or l.tplant = :x_plant)
      into :seq, :tplant, :cstyle, :acol, :scqty, :onr, :con, :flag6, :jhrs1, :jhrs2, :pjc1, :dcdate, :duedt, :shpm,
           :orn, :tprc
  do
    suspend;
end^

-- Fills the run `x_tm` from sp_ordsummary_lines; xh numbers its range rows by
-- date, range, code, delivery date and ship mode (a dense rank, counted along
-- the rows in that order as they are written).
create or alter procedure sp_ordsummary_fill (x_tm timestamp, x_cust varchar(10), x_season varchar(10),
  x_plant varchar(10), x_tout smallint, x_byseason smallint)
as
declare variable n integer = 0;
declare variable seq integer;
declare variable tplant varchar(10);
declare variable cstyle varchar(35);
declare variable acol varchar(10);
declare variable scqty integer;
declare variable onr varchar(1);
declare variable con varchar(1);
declare variable fc varchar(1);
declare variable flag6 varchar(5);
declare variable bku varchar(1);
declare variable fmarks1 varchar(160);
declare variable jhrs1 varchar(70);
declare variable jhrs2 varchar(100);
declare variable pjc1 varchar(10);
declare variable dcdate varchar(10);
declare variable duedt varchar(10);
declare variable shpm varchar(10);
declare variable orn varchar(100);
declare variable rvs varchar(100);
declare variable tprc double precision;
declare variable pa varchar(10);
declare variable pb varchar(100);
declare variable pc varchar(1);
declare variable pd varchar(10);
declare variable pe varchar(10);
begin
  delete from tbl_tmp_ordsummary where tm = :x_tm or tm < dateadd(-7 day to current_timestamp);
  x_tout = coalesce(x_tout, 0);
  -- the sort carries the lines' own values; the texts made of them are made after it
  for select seq, tplant, cstyle, acol, scqty, onr, con, iif(onr = 'N', 'F', 'C'), flag6, jhrs1, jhrs2, pjc1, dcdate,
             duedt, shpm, orn, tprc
      from sp_ordsummary_lines(:x_cust, :x_season, :x_plant, :x_tout, :x_byseason)
      order by dcdate, jhrs2, 8, duedt, shpm, cstyle, seq
      into :seq, :tplant, :cstyle, :acol, :scqty, :onr, :con, :fc, :flag6, :jhrs1, :jhrs2, :pjc1, :dcdate, :duedt,
           :shpm, :orn, :tprc
  do begin
    bku = left(flag6, 1);
    fmarks1 = jhrs1 || ':' || jhrs2 || '-';
    rvs = iif(orn starting with 'RVS', f_ordsum_rvs(orn), '');
    if (n = 0 or dcdate is distinct from pa or jhrs2 is distinct from pb or fc is distinct from pc
        or duedt is distinct from pd or shpm is distinct from pe) then
    begin
      n = n + 1;
      pa = dcdate;
      pb = jhrs2;
      pc = fc;
      pd = duedt;
      pe = shpm;
    end
    insert into tbl_tmp_ordsummary (tm, seq, cust, season, tplant, cstyle, acol, scqty, onr, con, fc, flag6, bku,
                                    fmarks1, jhrs1, jhrs2, jhrs, pjc1, xh, dcdate, duedt, dcdate1, shpm, orn, rvs, tprc,
                                    tout)
      values (:x_tm, :seq, :x_cust, :x_season, :tplant, :cstyle, :acol, :scqty, :onr, :con, :fc, :flag6, :bku,
              :fmarks1, :jhrs1, :jhrs2, :jhrs2, :pjc1, :n, :dcdate, :duedt, :duedt, :shpm, :orn, :rvs, :tprc, :x_tout);
  end
end^

create or alter procedure sp_gen_tmpordsummary (x_tm timestamp, x_cust varchar(10), x_season varchar(10))
as
begin
  execute procedure sp_ordsummary_fill(:x_tm, :x_cust, :x_season, '', 0, 0);
end^

-- The orders of both sources are one store: the source is not read.
create or alter procedure sp_gen_tmpordsummary_fty (x_tm timestamp, x_cust varchar(10), x_season varchar(10),
  x_plant varchar(10), x_source varchar(20))
as
begin
  execute procedure sp_ordsummary_fill(:x_tm, :x_cust, :x_season, :x_plant, 0, 0);
end^

create or alter procedure sp_gen_tmpordsummary_all (x_tm timestamp, x_cust varchar(10), x_season varchar(10),
  x_source varchar(20))
as
begin
  execute procedure sp_ordsummary_fill(:x_tm, :x_cust, :x_season, '', 0, 1);
end^

create or alter procedure sp_gen_tmpordsummary_new (x_tm timestamp, x_cust varchar(10), x_season varchar(10),
  x_plant varchar(10))
as
begin
  execute procedure sp_ordsummary_fill(:x_tm, :x_cust, :x_season, :x_plant, 0, 0);
end^

create or alter procedure sp_gen_tmpordsummary_out (x_tm timestamp, x_cust varchar(10), x_season varchar(10))
as
begin
  execute procedure sp_ordsummary_fill(:x_tm, :x_cust, :x_season, '', 1, 0);
end^

-- After the run's rows: the season's stage (_01), its name when it has none
-- (_03) and the style items of its out lines that the run lacks (_05).
create or alter procedure sp_gen_tmpordsummary_01 (x_tm timestamp, x_cust varchar(10), x_season varchar(10))
as
declare variable stage integer;
declare variable dsc varchar(30);
begin
  select max(f_ordsum_stage(pjc1)) from tbl_tmp_ordsummary where tm = :x_tm into :stage;
  if (coalesce(stage, 0) > 0) then
    update or insert into tbl_tmp_ordsummary_01 (cust, season, pjc1, jcpo, seq)
      values (:x_cust, :x_season,
              decode(:stage, 1, 'Projection', 2, 'Greige Commitment', 3, 'SKU Commitment', 'Garment PO'),
              decode(:stage, 1, 'PJ', 2, 'C1', 3, 'C2', 'PO'), :x_season)
      matching (cust, season);
  dsc = f_season_dsc(x_season);
  if (dsc > '' and not exists (select 1 from tbl_tmp_ordsummary_03 where cust = :x_cust and season = :x_season)) then
    insert into tbl_tmp_ordsummary_03 (cust, season, dsc) values (:x_cust, :x_season, :dsc);
  delete from tbl_tmp_ordsummary_05 where tm = :x_tm or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_tmp_ordsummary_05 (tm, jhrs1)
    select distinct :x_tm, l.jhrs1 from tbl_ord_prj l
    where l.cust = :x_cust and l.jhrs = :x_season and l.tout = 1 and l.cstyle > '' and l.jhrs1 > ''
      and not exists (select 1 from tbl_tmp_ordsummary t
                      where t.tm = :x_tm and (t.jhrs1 = l.jhrs1 or t.fmarks1 starting with l.jhrs1 || ':'));
end^

-- The rows the totals count: the run `x_tm`, or without a stamp the lines of
-- the season in scope.
create or alter procedure sp_ordsummary_rows (x_tm timestamp, x_cust varchar(10), x_season varchar(10),
  x_plant varchar(10), x_tout smallint)
returns (cstyle varchar(35), acol varchar(10), onr varchar(1), con varchar(1), jhrs2 varchar(100),
  dcdate varchar(10), scqty integer, tprc double precision)
as
begin
  if (x_tm is not null) then
    for select cstyle, acol, onr, con, jhrs2, dcdate, scqty, tprc from tbl_tmp_ordsummary where tm = :x_tm
        into :cstyle, :acol, :onr, :con, :jhrs2, :dcdate, :scqty, :tprc
    do suspend;
  else
    for select cstyle, acol, onr, con, jhrs2, dcdate, scqty, tprc
        from sp_ordsummary_lines(:x_cust, :x_season, :x_plant, :x_tout, 0)
        into :cstyle, :acol, :onr, :con, :jhrs2, :dcdate, :scqty, :tprc
    do suspend;
end^

-- Totals of a season: ranges, styles, colours and pieces of the flow (not new)
-- and new styles, first and last date, turnover, and the difference to the
-- latest earlier season in scope. No row when there is nothing to count.
create or alter procedure sp_ordsummary_figures (x_tm timestamp, x_cust varchar(10), x_season varchar(10),
  x_plant varchar(10), x_tout smallint)
returns (range integer, style1 integer, style2 integer, tstyle integer, color1 integer, color2 integer,
  tcolor integer, qty1 integer, qty2 integer, tqty integer, dcdt1 varchar(10), dcdt2 varchar(10),
  tprc double precision, diff1 integer, diff2 double precision)
as
declare variable n integer;
declare variable prevqty integer;
begin
  select count(*), count(distinct jhrs2),
         count(distinct iif(onr <> 'N', cstyle, null)), count(distinct iif(onr = 'N', cstyle, null)), count(distinct cstyle),
         count(distinct iif(con = 'O', acol, null)), count(distinct iif(con = 'N', acol, null)),
         count(distinct iif(con in ('O', 'N'), acol, null)),
         coalesce(sum(iif(onr <> 'N', scqty, 0)), 0), coalesce(sum(iif(onr = 'N', scqty, 0)), 0), coalesce(sum(scqty), 0),
         min(dcdate), max(dcdate), coalesce(sum(tprc), 0)
    from sp_ordsummary_rows(:x_tm, :x_cust, :x_season, :x_plant, :x_tout)
    into :n, :range, :style1, :style2, :tstyle, :color1, :color2, :tcolor, :qty1, :qty2, :tqty, :dcdt1, :dcdt2, :tprc;
  if (n = 0) then exit;
  select qty from sp_ordsummary_prior(:x_cust, :x_season, :x_plant, :x_tout, 0) into :prevqty;
  diff1 = iif(coalesce(prevqty, 0) > 0, tqty - prevqty, 0);
  diff2 = iif(coalesce(prevqty, 0) > 0, diff1 * 1e2 / prevqty, 0);
  suspend;
end^

-- One standing totals row (plant, season, customer, tout): written from the
-- figures, removed when there is nothing to count.
create or alter procedure sp_ordsummary_base_row (x_tm timestamp, x_plant varchar(10), x_cust varchar(10),
  x_season varchar(10), x_tout smallint)
as
declare variable grp varchar(10);
declare variable dsc varchar(30);
declare variable n_range integer;
declare variable style1 integer;
declare variable style2 integer;
declare variable tstyle integer;
declare variable color1 integer;
declare variable color2 integer;
declare variable tcolor integer;
declare variable qty1 integer;
declare variable qty2 integer;
declare variable tqty integer;
declare variable dcdt1 varchar(10);
declare variable dcdt2 varchar(10);
declare variable tprc double precision;
declare variable diff1 integer;
declare variable diff2 double precision;
begin
  x_plant = coalesce(x_plant, '');
  tqty = null;
  select range, style1, style2, tstyle, color1, color2, tcolor, qty1, qty2, tqty, dcdt1, dcdt2, tprc, diff1, diff2
    from sp_ordsummary_figures(:x_tm, :x_cust, :x_season, :x_plant, :x_tout)
    into :n_range, :style1, :style2, :tstyle, :color1, :color2, :tcolor, :qty1, :qty2, :tqty, :dcdt1, :dcdt2,
         :tprc, :diff1, :diff2;
  if (tqty is null) then
  begin
    delete from tbl_tmp_ordsummary_ttl_base
      where tplant = :x_plant and season = :x_season and cust = :x_cust and tout = :x_tout;
    exit;
  end
  select first 1 grp from cust_exfty where pgrp = :x_cust order by seq into :grp;
  select dsc from tbl_tmp_ordsummary_03 where cust = :x_cust and season = :x_season into :dsc;
  update or insert into tbl_tmp_ordsummary_ttl_base (tplant, season, cust, tout, description, DCDT1, DCDT2, range,
      style1, style2, tstyle, color1, color2, tcolor, qty1, qty2, tqty, diff1, diff2, tprc, grp)
    values (:x_plant, :x_season, :x_cust, :x_tout, :dsc, :dcdt1, :dcdt2, :n_range, :style1, :style2, :tstyle,
            :color1, :color2, :tcolor, :qty1, :qty2, :tqty, :diff1, :diff2, :tprc, :grp)
    matching (tplant, season, cust, tout);
end^

-- The standing totals of the run's season: the run's rows (tout 0) and the
-- season's out lines (tout 1).
create or alter procedure SP_UPD_ORDSUMMARY_TTL_BASE (x_tm timestamp, x_plant varchar(10), x_cust varchar(10),
  x_season varchar(10))
as
begin
  execute procedure sp_ordsummary_base_row(:x_tm, :x_plant, :x_cust, :x_season, 0);
  execute procedure sp_ordsummary_base_row(null, :x_plant, :x_cust, :x_season, 1);
end^

-- The out rows of the standing totals, every season of the plant and customer.
create or alter procedure sp_upd_ordsummary_base_out (x_plant varchar(10), x_cust varchar(10))
as
declare variable p varchar(10);
declare variable s varchar(10);
begin
  p = coalesce(x_plant, '');
  if (p = 'ALL') then p = '';
  for select distinct jhrs from tbl_ord_prj where cust = :x_cust and cstyle > '' and (:p = '' or tplant = :p)
      into :s
  do
    execute procedure sp_ordsummary_base_row(null, :x_plant, :x_cust, :s, 1);
end^

create or alter procedure sp_updsara_all_out
as
begin
  execute procedure sp_upd_ordsummary_base_out('ALL', 'REVA');
end^

-- The overall summary of a customer under `x_tm`: per season with lines in
-- scope a summary row (tout 0) and, where out lines exist, an out row (tout 1),
-- with the figures of sp_ordsummary_figures, all seasons in one pass: a style
-- is new in a season when a line of it there is marked "NEW" or no line of it
-- lies in an earlier season; the difference is to the latest earlier season
-- in scope.
create or alter procedure sp_gen_ordsummary_ttl (x_tm timestamp, x_plant varchar(10), x_cust varchar(10))
as
declare variable p varchar(10);
declare variable s varchar(10);
declare variable sn varchar(20);
declare variable k integer;
declare variable t smallint;
declare variable n_range integer;
declare variable style1 integer;
declare variable style2 integer;
declare variable tstyle integer;
declare variable color1 integer;
declare variable color2 integer;
declare variable tcolor integer;
declare variable qty1 integer;
declare variable qty2 integer;
declare variable tqty integer;
declare variable prevqty integer;
declare variable prev0 integer;
declare variable prev1 integer;
declare variable diff1 integer;
declare variable diff2 double precision;
declare variable dcdt1 varchar(10);
declare variable dcdt2 varchar(10);
begin
  delete from tbl_tmp_ordsummary_ttl where tm = :x_tm or tm < dateadd(-7 day to current_timestamp);
  p = coalesce(x_plant, '');
  if (p = 'ALL') then p = '';
  delete from tmp_ordsummary_ttl_key;
  delete from tmp_ordsummary_ttl_style;
  -- one pass over the customer's styled lines: per season, tout and style in
  -- scope the pieces and "NEW" marks; the lines out of scope under tout -1
  insert into tmp_ordsummary_ttl_style (season, tout, cstyle, qty, marked)
    select l.jhrs, iif(coalesce(l.tout, 0) in (0, 1) and (:p = '' or l.tplant = :p), coalesce(l.tout, 0), -1),
           l.cstyle, sum(coalesce(l.qty, 0)), sum(iif(l.orn starting with 'NEW', 1, 0))
    from tbl_ord_prj l
    where l.cust = :x_cust and l.jhrs is not null and l.cstyle > ''
    group by 1, 2, 3;
  -- seasons in time order (only their order counts), then each style's first
  k = 0;
  for select d.season, f_season_new(d.season) from (select distinct season from tmp_ordsummary_ttl_style) d
      order by 2
      into :s, :sn
  do begin
    if (sn > '') then k = k + 1;
    insert into tmp_ordsummary_ttl_key (kind, code, k) values (1, :s, iif(:sn > '', :k, null));
  end
  insert into tmp_ordsummary_ttl_key (kind, code, k)
    select 2, b.cstyle, min(z.k)
    from tmp_ordsummary_ttl_style b join tmp_ordsummary_ttl_key z on z.kind = 1 and z.code = b.season
    group by b.cstyle;
  -- season by season in time order, per tout: a flow style has no line
  -- marked "NEW" there and a line in an earlier season; a code naming no
  -- season has no earlier one. The lines are first grouped by colour and
  -- range, so that a colour counts for flow styles when one of its lines is of
  -- a flow style.
  prev0 = null;
  prev1 = null;
  for select z.code, z.k from tmp_ordsummary_ttl_key z where z.kind = 1 order by z.k nulls first into :s, :k
  do
    for select e.tout, count(distinct e.jhrs2), count(distinct iif(e.flow1 = 1, e.acol, null)),
               count(distinct iif(e.flow0 = 0, e.acol, null)), count(distinct e.acol), min(e.dcdt1), max(e.dcdt2)
        from (select d.tout, d.acol, d.jhrs2, max(d.flow) flow1, min(d.flow) flow0, min(d.dcdate) dcdt1,
                     max(d.dcdate) dcdt2
              from (select b.tout, l.jhrs2, l.acol, l.dcdate, iif(b.marked = 0 and f.k < :k, 1, 0) flow
                    from tmp_ordsummary_ttl_style b
                    join tmp_ordsummary_ttl_key f on f.kind = 2 and f.code = b.cstyle
                    join tbl_ord_prj l on l.cust = :x_cust and l.jhrs = b.season and l.cstyle = b.cstyle
                    where b.season = :s and b.tout >= 0 and coalesce(l.tout, 0) = b.tout and (:p = '' or l.tplant = :p)
                    plan join (b index (pk_tmp_ordsummary_ttl_style), f index (pk_tmp_ordsummary_ttl_key),
                               l index (ix_tbl_ord_prj_cust_seas_style))) d
              group by d.tout, d.acol, d.jhrs2) e
        group by e.tout
        into :t, :n_range, :color1, :color2, :tcolor, :dcdt1, :dcdt2
    do begin
      prevqty = iif(t = 0, prev0, prev1);
      select sum(d.flow), sum(1 - d.flow), count(*), sum(iif(d.flow = 1, d.qty, 0)), sum(iif(d.flow = 1, 0, d.qty)),
             sum(d.qty)
        from (select b.qty, iif(b.marked = 0 and f.k < :k, 1, 0) flow
              from tmp_ordsummary_ttl_style b join tmp_ordsummary_ttl_key f on f.kind = 2 and f.code = b.cstyle
              where b.season = :s and b.tout = :t) d
        into :style1, :style2, :tstyle, :qty1, :qty2, :tqty;
      diff1 = iif(k is not null and coalesce(prevqty, 0) > 0, tqty - prevqty, 0);
      diff2 = iif(k is not null and coalesce(prevqty, 0) > 0, diff1 * 1e2 / prevqty, 0);
      insert into tbl_tmp_ordsummary_ttl (tm, cust, season, season_new, description, DCDT1, DCDT2, range, style1,
          style2, tstyle, color1, color2, tcolor, qty1, qty2, tqty, diff1, diff2, tout)
        values (:x_tm, :x_cust, :s, f_season_new(:s),
                coalesce((select dsc from tbl_tmp_ordsummary_03 where cust = :x_cust and season = :s), f_season_dsc(:s)),
                :dcdt1, :dcdt2, :n_range, :style1, :style2, :tstyle, :color1, :color2, :tcolor, :qty1, :qty2, :tqty,
                :diff1, :diff2, :t);
      if (k is not null and t = 0) then prev0 = tqty;
      if (k is not null and t = 1) then prev1 = tqty;
    end
end^

SET TERM ; ^
