-- Data change and CP against actual: the current status against the last
-- saved version (-999), the actual sheet from the live data (-997) and the
-- actual against the current status (-998), of a plant or a region key.

SET TERM ^ ;

-- Plant code of a print: upper case, "KBT" read as KB.
create or alter procedure sp_cap_dc_plant (x varchar(40))
returns (f varchar(40))
as
begin
  f = upper(trim(coalesce(x, '')));
  if (f = 'KBT') then
    f = 'KB';
  suspend;
end^

-- The month period of this connection's last period-total run (none: the year).
create or alter procedure sp_cap_dc_period
returns (a integer, b integer)
as
declare variable t varchar(20);
begin
  t = rdb$get_context('USER_SESSION', 'CAP_TTL1_PERIOD');
  a = 1;
  b = 12;
  if (t similar to '[0-9]+,[0-9]+') then
  begin
    a = cast(substring(t from 1 for position(',' in t) - 1) as integer);
    b = cast(substring(t from position(',' in t) + 1) as integer);
  end
  suspend;
end^

-- Sheet o of f, y (r = 1: the region table) replaced by sheet a minus sheet
-- b per element and month (a missing row of b counts 0); ttl by the period
-- rule over the differences, ttl1 the same over the last period run.
create or alter procedure sp_cap_sheetdiff (f varchar(40), y integer, a integer, b integer, o integer,
  nm varchar(80), r smallint)
as
declare variable pa integer;
declare variable pb integer;
begin
  if (r = 0) then
  begin
    delete from tbl_cap_ftyelements where tplant = :f and yr = :y and seq = :o;
    insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1,
                      fmn, fchoice, cfmd, appr, grp, grp1, grp2, pg)
      select :f, :y, :o, :nm, a.seq1, a.sdesc1, coalesce(a.m1, 0) - coalesce(b.m1, 0), coalesce(a.m2, 0) - coalesce(b.m2, 0), coalesce(a.m3, 0) - coalesce(b.m3, 0), coalesce(a.m4, 0) - coalesce(b.m4, 0), coalesce(a.m5, 0) - coalesce(b.m5, 0), coalesce(a.m6, 0) - coalesce(b.m6, 0), coalesce(a.m7, 0) - coalesce(b.m7, 0), coalesce(a.m8, 0) - coalesce(b.m8, 0), coalesce(a.m9, 0) - coalesce(b.m9, 0), coalesce(a.m10, 0) - coalesce(b.m10, 0), coalesce(a.m11, 0) - coalesce(b.m11, 0), coalesce(a.m12, 0) - coalesce(b.m12, 0),
             current_date, current_date, 0, a.seq2, 0, 0, 0, null, 0, 0, 0, a.grp, a.grp1, a.grp2, a.pg
        from tbl_cap_ftyelements a
        left join tbl_cap_ftyelements b on b.tplant = a.tplant and b.yr = a.yr and b.seq = :b and b.seq1 = a.seq1
        where a.tplant = :f and a.yr = :y and a.seq = :a;
  end
  else
  begin
    delete from tbl_cap_ftyelements_slfj where tplant = :f and yr = :y and seq = :o;
    insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1,
                      fmn, fchoice, cfmd, appr, grp, grp1, grp2, pg)
      select :f, :y, :o, :nm, a.seq1, a.sdesc1, coalesce(a.m1, 0) - coalesce(b.m1, 0), coalesce(a.m2, 0) - coalesce(b.m2, 0), coalesce(a.m3, 0) - coalesce(b.m3, 0), coalesce(a.m4, 0) - coalesce(b.m4, 0), coalesce(a.m5, 0) - coalesce(b.m5, 0), coalesce(a.m6, 0) - coalesce(b.m6, 0), coalesce(a.m7, 0) - coalesce(b.m7, 0), coalesce(a.m8, 0) - coalesce(b.m8, 0), coalesce(a.m9, 0) - coalesce(b.m9, 0), coalesce(a.m10, 0) - coalesce(b.m10, 0), coalesce(a.m11, 0) - coalesce(b.m11, 0), coalesce(a.m12, 0) - coalesce(b.m12, 0),
             current_date, current_date, 0, a.seq2, 0, 0, 0, null, 0, 0, 0, a.grp, a.grp1, a.grp2, a.pg
        from tbl_cap_ftyelements_slfj a
        left join tbl_cap_ftyelements_slfj b on b.tplant = a.tplant and b.yr = a.yr and b.seq = :b and b.seq1 = a.seq1
        where a.tplant = :f and a.yr = :y and a.seq = :a;
  end
  execute procedure sp_cap_elem_period(:f, :y, :o, 1, 12, 0, :r);
  select a, b from sp_cap_dc_period into :pa, :pb;
  execute procedure sp_cap_elem_period(:f, :y, :o, :pa, :pb, 1, :r);
end^

-- The members of a region key joined by "+" (at most three), and the key
-- they make.
create or alter procedure sp_cap_keymembers (k varchar(40))
returns (p1 varchar(10), p2 varchar(10), p3 varchar(10), kk varchar(40))
as
declare variable s varchar(40);
declare variable i integer;
begin
  s = upper(trim(coalesce(k, ''))) || '+';
  i = position('+' in s);
  p1 = trim(substring(s from 1 for i - 1));
  s = substring(s from i + 1);
  i = position('+' in s);
  p2 = trim(substring(s from 1 for maxvalue(i - 1, 0)));
  s = substring(s from i + 1);
  i = position('+' in s);
  p3 = trim(substring(s from 1 for maxvalue(i - 1, 0)));
  kk = p1;
  if (p2 <> '') then kk = kk || '+' || p2;
  if (p3 <> '') then kk = kk || '+' || p3;
  suspend;
end^

-- The region rows of sheet 999 under key k, summed from its members' rebuilt
-- current status.
create or alter procedure sp_cap_keycurrent (k varchar(40), y integer)
returns (kk varchar(40))
as
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
begin
  select p1, p2, p3, kk from sp_cap_keymembers(:k) into :p1, :p2, :p3, :kk;
  execute procedure sp_cap_balsum_run(:y, 999, :p1, :p2, :p3, 1, 12);
  suspend;
end^



-- Month m of the actual sheet of the plants p1..p3 into work key kb: days,
-- hours per line and CU of the AL line days, lines with output, on-line
-- workforce, efficiency, SAH and output of the live ledger rows, the orders
-- of the current status; derived elements by formula.
create or alter procedure sp_cap_actualmonth (p1 varchar(10), p2 varchar(10), p3 varchar(10), y integer,
  m integer, kb integer)
as
declare variable d1 date;
declare variable d2 date;
declare variable e8 double precision;
declare variable e9 double precision;
declare variable e89 double precision;
declare variable e1 double precision;
declare variable e4 double precision;
declare variable e87 double precision;
declare variable e21 double precision;
declare variable e22 double precision;
begin
  d1 = dateadd((m - 1) month to cast(y || '-01-01' as date));
  d2 = minvalue(dateadd(-1 day to dateadd(1 month to d1)), current_date);
  select count(distinct date1),
         iif(count(distinct line) > 0, sum(coalesce(ttl, 0)) / 2 / count(distinct line), 0),
         iif(sum(coalesce(def_tg, 0)) > 0, sum(coalesce(ttl, 0)) * 100 / sum(coalesce(def_tg, 0)), 0)
    from week52
    where tplant in (:p1, :p2, :p3) and line starting with 'T' and date1 between :d1 and :d2
      and coalesce(sectt, 0) + coalesce(sectt1, 0) > 0
    into :e8, :e9, :e89;
  select count(distinct iif(coalesce(diff_sp, 0) >= 1, pline, null)),
         iif(sum(coalesce(csect, 0) + coalesce(ceot, 0)) > 0,
             sum(coalesce(eff2, 0) * (coalesce(csect, 0) + coalesce(ceot, 0)))
               / sum(coalesce(csect, 0) + coalesce(ceot, 0)), 0),
         sum(coalesce(diff_sp, 0)), sum(coalesce(diff_sp, 0) * coalesce(tmu, 0))
    from line_shjs
    where flag = '0' and tplant in (:p1, :p2, :p3) and pline starting with 'T' and dt1 between :d1 and :d2
    into :e1, :e87, :e21, :e22;
  select avg(x) from (
    select sum(coalesce(alrs, 0) * (coalesce(csect, 0) + coalesce(ceot, 0)))
             / sum(coalesce(csect, 0) + coalesce(ceot, 0)) x
      from line_shjs
      where flag = '0' and tplant in (:p1, :p2, :p3) and pline starting with 'T' and dt1 between :d1 and :d2
      group by tplant, dt1
      having sum(coalesce(csect, 0) + coalesce(ceot, 0)) > 0)
    into :e4;
  delete from tbl_cap_elem_work where k = :kb;
  insert into tbl_cap_elem_work (k, seq1, v)
    select :kb, c.seq1,
           decode(c.seq1, 8, coalesce(:e8, 0), 9, coalesce(:e9, 0), 89, coalesce(:e89, 0), 1, coalesce(:e1, 0),
                  4, coalesce(:e4, 0), 87, coalesce(:e87, 0), 21, coalesce(:e21, 0), 22, coalesce(:e22, 0),
                  88, iif(coalesce(:e21, 0) > 0, :e22 / :e21, 0),
                  coalesce((select sum(decode(:m, 1, e.m1, 2, e.m2, 3, e.m3, 4, e.m4, 5, e.m5, 6, e.m6, 7, e.m7, 8, e.m8, 9, e.m9, 10, e.m10, 11, e.m11, e.m12))
                              from tbl_cap_ftyelements e
                              where e.tplant in (:p1, :p2, :p3) and e.yr = :y and e.seq = 999 and e.seq1 = c.seq1
                                and c.seq1 in (84, 85, 70, 71, 32, 33)), 0))
      from tbl_cap_element c;
  execute procedure sp_cap_elem_derive(:kb, 0);
end^

-- The actual sheet -997 of the plants p1..p3 under f (r = 1: region table):
-- months up to the current one from the live data, later months 0.
create or alter procedure sp_cap_actualsheet (f varchar(40), y integer, p1 varchar(10), p2 varchar(10),
  p3 varchar(10), r smallint)
as
declare variable m integer;
declare variable kb integer;
declare variable pa integer;
declare variable pb integer;
begin
  if (r = 0) then
  begin
    delete from tbl_cap_ftyelements where tplant = :f and yr = :y and seq = -997;
    insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, crdt, updt, ref1, seq2,
                                     ttl, ref2, ttl1, fchoice, cfmd, appr, grp, grp1, grp2)
      select :f, :y, -997, 'Actual', seq1, sdesc1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, current_date, current_date,
             0, seq2, 0, 0, 0, 0, 0, 0, grp, grp1, ''
        from tbl_cap_element;
  end
  else
  begin
    delete from tbl_cap_ftyelements_slfj where tplant = :f and yr = :y and seq = -997;
    insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, crdt, updt, ref1, seq2,
                                          ttl, ref2, ttl1, fchoice, cfmd, appr, grp, grp1, grp2)
      select :f, :y, -997, 'Actual', seq1, sdesc1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, current_date, current_date,
             0, seq2, 0, 0, 0, 0, 0, 0, grp, grp1, ''
        from tbl_cap_element;
  end
  kb = -16 * (mod(gen_id(gen_cap_elem_work, 1), 100000000) + 1);
  m = 1;
  while (m <= 12 and (y < extract(year from current_date)
                      or (y = extract(year from current_date) and m <= extract(month from current_date)))) do
  begin
    execute procedure sp_cap_actualmonth(:p1, :p2, :p3, :y, :m, :kb);
    if (r = 0) then
      update tbl_cap_ftyelements e set m1 = iif(:m = 1, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m1), m2 = iif(:m = 2, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m2), m3 = iif(:m = 3, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m3), m4 = iif(:m = 4, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m4), m5 = iif(:m = 5, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m5), m6 = iif(:m = 6, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m6), m7 = iif(:m = 7, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m7), m8 = iif(:m = 8, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m8), m9 = iif(:m = 9, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m9), m10 = iif(:m = 10, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m10), m11 = iif(:m = 11, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m11), m12 = iif(:m = 12, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m12)
        where tplant = :f and yr = :y and seq = -997;
    else
      update tbl_cap_ftyelements_slfj e set m1 = iif(:m = 1, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m1), m2 = iif(:m = 2, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m2), m3 = iif(:m = 3, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m3), m4 = iif(:m = 4, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m4), m5 = iif(:m = 5, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m5), m6 = iif(:m = 6, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m6), m7 = iif(:m = 7, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m7), m8 = iif(:m = 8, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m8), m9 = iif(:m = 9, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m9), m10 = iif(:m = 10, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m10), m11 = iif(:m = 11, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m11), m12 = iif(:m = 12, coalesce((select v from tbl_cap_elem_work w where w.k = :kb and w.seq1 = e.seq1), 0), m12)
        where tplant = :f and yr = :y and seq = -997;
    m = m + 1;
  end
  execute procedure sp_cap_elem_period(:f, :y, -997, 1, 12, 0, :r);
  select a, b from sp_cap_dc_period into :pa, :pb;
  execute procedure sp_cap_elem_period(:f, :y, -997, :pa, :pb, 1, :r);
end^

-- The actual sheet of a plant.
create or alter procedure sp_cap_getactual_fc (x1 varchar(40), x2 integer)
as
declare variable f varchar(40);
begin
  select f from sp_cap_dc_plant(:x1) into :f;
  if (f = '' or x2 is null) then
    exit;
  execute procedure sp_cap_actualsheet(:f, :x2, :f, '', '', 0);
end^

-- The actual sheet of a region key: its members summed.
create or alter procedure sp_cap_getactual_fc_china (x1 varchar(40), x2 integer)
as
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
declare variable k varchar(40);
begin
  if (trim(coalesce(x1, '')) = '' or x2 is null) then
    exit;
  select p1, p2, p3, kk from sp_cap_keymembers(:x1) into :p1, :p2, :p3, :k;
  execute procedure sp_cap_actualsheet(:k, :x2, :p1, :p2, :p3, 1);
end^



-- ttl1 of the actual and CP-against-actual sheets of a plant or key over
-- months x3..x4; the next comparison sheets of this connection take the same
-- months.
create or alter procedure sp_cap_updftyelementttl_period_new_actual (x1 varchar(40), x2 integer, x3 integer,
  x4 integer)
as
declare variable f varchar(40);
declare variable r smallint;
declare variable z integer;
begin
  select f from sp_cap_dc_plant(:x1) into :f;
  if (f = '' or x2 is null) then
    exit;
  z = rdb$set_context('USER_SESSION', 'CAP_TTL1_PERIOD', coalesce(x3, 1) || ',' || coalesce(x4, 12));
  r = iif(f containing '+' or exists(select 1 from tbl_cap_ftyelements_slfj where tplant = :f and yr = :x2 and seq = -997),
          1, 0);
  execute procedure sp_cap_elem_period(:f, :x2, -997, :x3, :x4, 1, :r);
  execute procedure sp_cap_elem_period(:f, :x2, -998, :x3, :x4, 1, :r);
end^

-- Data change (act 0: the rebuilt current status against the last saved
-- version, sheet -999) or CP against actual (act 1: the actual sheet against
-- the rebuilt current status, sheet -998) of a plant (rg 0; a plant without
-- lines: its stored sheets) or of a region key (rg 1: the members' current
-- status summed first, as that replaces the key's other sheets).
create or alter procedure sp_cap_dc_compare (x1 varchar(40), x2 integer, act smallint, rg smallint)
as
declare variable k varchar(40);
begin
  if (x2 is null) then
    exit;
  if (rg = 0) then
  begin
    select f from sp_cap_dc_plant(:x1) into :k;
    if (k = '') then
      exit;
    execute procedure sp_cap_updftyelements_new(:k, :x2, 999, '');
    if (act = 1) then
      execute procedure sp_cap_getactual_fc(:k, :x2);
  end
  else
  begin
    if (trim(coalesce(x1, '')) = '') then
      exit;
    select kk from sp_cap_keycurrent(:x1, :x2) into :k;
    if (act = 1) then
      execute procedure sp_cap_getactual_fc_china(:k, :x2);
  end
  if (act = 1) then
    execute procedure sp_cap_sheetdiff(:k, :x2, -997, 999, -998, 'CP vs Actual', :rg);
  else
    execute procedure sp_cap_sheetdiff(:k, :x2, 999, -1, -999, 'Data change', :rg);
end^

create or alter procedure sp_cap_gendatachange (x1 varchar(40), x2 integer)
as
begin
  execute procedure sp_cap_dc_compare(:x1, :x2, 0, 0);
end^

create or alter procedure sp_cap_gendatachange_ttl (x1 varchar(40), x2 integer)
as
begin
  execute procedure sp_cap_dc_compare(:x1, :x2, 0, 1);
end^

create or alter procedure sp_cap_gendatachange_actual (x1 varchar(40), x2 integer)
as
begin
  execute procedure sp_cap_dc_compare(:x1, :x2, 1, 0);
end^

create or alter procedure sp_cap_gendatachange_ttl_actual (x1 varchar(40), x2 integer)
as
begin
  execute procedure sp_cap_dc_compare(:x1, :x2, 1, 1);
end^

SET TERM ; ^
