-- Transit of one RWO by size, and its dated entries of the late stages
-- (T3, ex-factory, invoiced) spread over the RWO's QNs.

-- Entries of one plant, RWO, colour, transit type ('1' T3, '2' ex-factory,
-- '3' invoiced) and size line: up to ten dated entries, each naming a notice
-- and a manifest; teqty is the bound of the type, tfqty the entries' sum.
create table tbl_rtrs2 (
  tplant  varchar(10) not null,
  j_no    varchar(20) not null,
  j2_job  varchar(10) not null,
  rwo     varchar(10) not null,
  acol    varchar(10) not null,
  ttype   varchar(10) not null,
  did     integer not null,
  psiz    varchar(10),
  cup     varchar(10),
  siz     varchar(10),
  qty     integer,
  tqty    integer,
  ttqty   integer,
  tsqty   integer,
  tpqty   integer,
  teqty   integer,
  tfqty   integer,
  tiqty   integer,
  q1 integer, q2 integer, q3 integer, q4 integer, q5 integer,
  q6 integer, q7 integer, q8 integer, q9 integer, q10 integer,
  dt1 date, dt2 date, dt3 date, dt4 date, dt5 date, dt6 date, dt7 date, dt8 date, dt9 date, dt10 date,
  tm1 time, tm2 time, tm3 time, tm4 time, tm5 time, tm6 time, tm7 time, tm8 time, tm9 time, tm10 time,
  kesto1 varchar(20), kesto2 varchar(20), kesto3 varchar(20), kesto4 varchar(20), kesto5 varchar(20),
  kesto6 varchar(20), kesto7 varchar(20), kesto8 varchar(20), kesto9 varchar(20), kesto10 varchar(20),
  bcn1 varchar(20), bcn2 varchar(20), bcn3 varchar(20), bcn4 varchar(20), bcn5 varchar(20),
  bcn6 varchar(20), bcn7 varchar(20), bcn8 varchar(20), bcn9 varchar(20), bcn10 varchar(20),
  cmpf    smallint default 0,
  cmpe    smallint default 0,
  cmpi    smallint default 0,
  flg     varchar(1),
  constraint pk_tbl_rtrs2 primary key (tplant, j_no, j2_job, rwo, acol, ttype, did)
);

set term ^ ;

-- One row per colour and size of the RWO: its quantity and, summed over the
-- RWO's QNs of the plant, the ledger rows of that size at every stage; a
-- flag is 1 when every QN's row is complete at that stage. The ledger rows
-- are read in one grouped pass and their sums written on the size rows.
create or alter procedure sp_rtrs1 (x1 varchar(10), x2 varchar(20), x3 varchar(10), x4 varchar(10))
as
declare variable acol varchar(10);
declare variable psiz varchar(10);
declare variable tqty integer;
declare variable ttqty integer;
declare variable tsqty integer;
declare variable tpqty integer;
declare variable tfqty integer;
declare variable taql integer;
declare variable teqty integer;
declare variable tiqty integer;
declare variable cmpf smallint;
declare variable cmpaql smallint;
declare variable cmpe smallint;
declare variable cmpi smallint;
begin
  delete from tbl_rtrs1 where tplant = :x1 and j_no = :x2 and j2_job = :x3 and rwo = :x4;
  insert into tbl_rtrs1 (tplant, j_no, j2_job, rwo, acol, did, cup, siz, psiz, qty, tqty, ttqty, tsqty, tpqty,
                         tfqty, taql, teqty, tiqty, cmpf, cmpaql, cmpe, cmpi)
  select :x1, z.j_no, z.j2_job, z.rwo, z.acol, z.did, z.cup, z.siz,
         trim(coalesce(z.siz, '')) || trim(coalesce(z.cup, '')), coalesce(z.qty, 0),
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
    from tbl_rwo_size z
   where z.j_no = :x2 and z.j2_job = :x3 and z.rwo = :x4;
  for select w.acol, w.psiz, coalesce(sum(w.tqty), 0), coalesce(sum(w.ttqty), 0), coalesce(sum(w.tsqty), 0),
             coalesce(sum(w.tpqty), 0), coalesce(sum(w.tfqty), 0), coalesce(sum(w.aq_qty), 0),
             coalesce(sum(w.teqty), 0), coalesce(sum(w.tiqty), 0),
             iif(min(coalesce(w.cmp3, 0)) = 1, 1, 0), iif(min(coalesce(w.cmp_aq, 0)) = 1, 1, 0),
             iif(min(coalesce(w.cmp4, 0)) = 1, 1, 0), iif(min(coalesce(w.cmpi, 0)) = 1, 1, 0)
        from tbl_lwo w
        join tblshedule s on s.pline = w.pline and s.seq = w.seq
       where s.tplant = :x1 and w.j_no = :x2 and w.j2_job = :x3 and w.rwo = :x4
       group by w.acol, w.psiz
        into :acol, :psiz, :tqty, :ttqty, :tsqty, :tpqty, :tfqty, :taql, :teqty, :tiqty, :cmpf, :cmpaql, :cmpe, :cmpi
  do
    update tbl_rtrs1 set tqty = :tqty, ttqty = :ttqty, tsqty = :tsqty, tpqty = :tpqty, tfqty = :tfqty, taql = :taql,
                         teqty = :teqty, tiqty = :tiqty, cmpf = :cmpf, cmpaql = :cmpaql, cmpe = :cmpe, cmpi = :cmpi
     where tplant = :x1 and j_no = :x2 and j2_job = :x3 and rwo = :x4 and acol = :acol and psiz = :psiz;
end^

-- The rows of one transit type for every size of the RWO: new rows are made,
-- entries and their headers kept; the stage figures and the bound (T2 for
-- type 1, T3 for type 2, ex-factory for type 3) are refreshed from the
-- ledger, the total from the entries.
create or alter procedure sp_rtrs2 (x1 varchar(10), x2 varchar(20), x3 varchar(10), x4 varchar(10),
                                    x5 varchar(10))
as
declare variable acol varchar(10);
declare variable did integer;
declare variable psiz varchar(10);
declare variable cup varchar(10);
declare variable siz varchar(10);
declare variable qty integer;
declare variable tqty integer;
declare variable ttqty integer;
declare variable tsqty integer;
declare variable tpqty integer;
declare variable tfqty integer;
declare variable teqty integer;
declare variable tiqty integer;
declare variable cmpf smallint;
declare variable cmpe smallint;
declare variable cmpi smallint;
declare variable bound integer;
begin
  if (x5 not in ('1', '2', '3')) then
    exit;
  execute procedure sp_rtrs1 :x1, :x2, :x3, :x4;
  for select acol, did, psiz, cup, siz, qty, tqty, ttqty, tsqty, tpqty, tfqty, teqty, tiqty, cmpf, cmpe, cmpi
        from tbl_rtrs1 where tplant = :x1 and j_no = :x2 and j2_job = :x3 and rwo = :x4
        into :acol, :did, :psiz, :cup, :siz, :qty, :tqty, :ttqty, :tsqty, :tpqty, :tfqty, :teqty, :tiqty,
             :cmpf, :cmpe, :cmpi
  do
  begin
    bound = case :x5 when '1' then :tpqty when '2' then :tfqty else :teqty end;
    if (not exists (select 1 from tbl_rtrs2 where tplant = :x1 and j_no = :x2 and j2_job = :x3 and rwo = :x4
                      and acol = :acol and ttype = :x5 and did = :did)) then
      insert into tbl_rtrs2 (tplant, j_no, j2_job, rwo, acol, ttype, did, cmpf)
        values (:x1, :x2, :x3, :x4, :acol, :x5, :did, case :x5 when '1' then :cmpf when '2' then :cmpe else :cmpi end);
    update tbl_rtrs2 set psiz = :psiz, cup = :cup, siz = :siz, qty = :qty, tqty = :tqty, ttqty = :ttqty,
           tsqty = :tsqty, tpqty = :tpqty, teqty = :bound, tiqty = :tiqty, cmpe = :cmpe, cmpi = :cmpi,
           tfqty = coalesce(q1, 0) + coalesce(q2, 0) + coalesce(q3, 0) + coalesce(q4, 0) + coalesce(q5, 0)
                 + coalesce(q6, 0) + coalesce(q7, 0) + coalesce(q8, 0) + coalesce(q9, 0) + coalesce(q10, 0)
     where tplant = :x1 and j_no = :x2 and j2_job = :x3 and rwo = :x4 and acol = :acol and ttype = :x5
       and did = :did;
  end
end^

-- Entry n of each size of the type, spread over the RWO's QNs of the plant
-- in seq order: each QN takes up to its room (its previous stage less this
-- stage apart from round n) into its round n, which it replaces. An entry
-- below 0, or one larger than the QNs' rooms together, is refused and nothing
-- is written. The entry's header is the round's date (T3, invoiced) or date,
-- notice, manifest and time (ex-factory). Totals and flow letters follow for
-- every QN touched.
create or alter procedure sp_rtrs_split (x1 varchar(10), x2 varchar(20), x3 varchar(10), x4 varchar(10),
                                         x5 varchar(10), x6 integer)
as
declare variable acol varchar(10);
declare variable psiz varchar(10);
declare variable q integer;
declare variable rest integer;
declare variable dt date;
declare variable ekesto varchar(20);
declare variable bcn varchar(20);
declare variable tm time;
declare variable pline varchar(10);
declare variable seq integer;
declare variable did integer;
declare variable prev integer;
declare variable tot integer;
declare variable cur integer;
declare variable room integer;
declare variable share integer;
declare variable qcol varchar(10);
declare variable prevcol varchar(10);
declare variable totcol varchar(10);
declare variable dcol varchar(10);
begin
  if (x5 not in ('1', '2', '3') or x6 is null or x6 < 1 or x6 > 10) then
    exit;
  if (x5 = '1') then
  begin
    qcol = 'fq'; dcol = 'fdt'; prevcol = 'tpqty'; totcol = 'tfqty';
  end
  else if (x5 = '2') then
  begin
    qcol = 'eq'; dcol = 'ted'; prevcol = 'tfqty'; totcol = 'teqty';
  end
  else
  begin
    qcol = 'iq'; dcol = 'idt'; prevcol = 'teqty'; totcol = 'tiqty';
  end
  execute statement ('select max(dt' || :x6 || '), max(kesto' || :x6 || '), max(bcn' || :x6 || '), max(tm' || :x6
                     || ') from tbl_rtrs2 where tplant = ? and j_no = ? and j2_job = ? and rwo = ? and ttype = ?')
    (:x1, :x2, :x3, :x4, :x5)
    into :dt, :ekesto, :bcn, :tm;
  if (dt <= date '1899-12-30') then
    dt = null;
  -- Every size is checked before anything is written.
  for execute statement ('select acol, psiz, coalesce(q' || :x6 || ', 0) from tbl_rtrs2 where tplant = ? and j_no = ?'
                         || ' and j2_job = ? and rwo = ? and ttype = ? order by acol, did')
        (:x1, :x2, :x3, :x4, :x5)
        into :acol, :psiz, :q
  do
  begin
    if (q < 0) then
      exception e_kesto_refused 'Size ' || coalesce(:psiz, '') || ': ' || :q
                                || ' is below 0; nothing was written to the QNs.';
    execute statement ('select coalesce(sum(maxvalue(0, coalesce(w.' || :prevcol || ', 0) - (coalesce(w.' || :totcol
                       || ', 0) - coalesce(w.' || :qcol || :x6 || ', 0)))), 0) from tbl_lwo w join tblshedule s on '
                       || 's.pline = w.pline and s.seq = w.seq where s.tplant = ? and w.j_no = ? and '
                       || 'w.j2_job = ? and w.rwo = ? and w.acol = ? and w.psiz = ?')
      (:x1, :x2, :x3, :x4, :acol, :psiz)
      into :room;
    if (q > room) then
      exception e_kesto_refused case :x5 when '1' then 'T3 Qty > T2 Qty!' when '2' then 'Ex-fty Qty > T3 Qty!'
                                else 'Invoiced Qty > Ex-fty Qty!' end
                                || ' Size ' || coalesce(:psiz, '') || ': ' || :q || ' finds room for ' || :room
                                || ' on its QNs; nothing was written to the QNs.';
  end
  for execute statement ('select acol, psiz, coalesce(q' || :x6 || ', 0) from tbl_rtrs2 where tplant = ? and j_no = ?'
                         || ' and j2_job = ? and rwo = ? and ttype = ? order by acol, did')
        (:x1, :x2, :x3, :x4, :x5)
        into :acol, :psiz, :q
  do
  begin
    rest = q;
    for execute statement ('select w.pline, w.seq, w.did, coalesce(w.' || :prevcol || ', 0), coalesce(w.' || :totcol
                           || ', 0), coalesce(w.' || :qcol || :x6 || ', 0) from tbl_lwo w join tblshedule s on '
                           || 's.pline = w.pline and s.seq = w.seq where s.tplant = ? and w.j_no = ? and '
                           || 'w.j2_job = ? and w.rwo = ? and w.acol = ? and w.psiz = ? order by w.seq, w.pline')
          (:x1, :x2, :x3, :x4, :acol, :psiz)
          into :pline, :seq, :did, :prev, :tot, :cur
    do
    begin
      room = prev - (tot - cur);
      if (room < 0) then
        room = 0;
      share = case when rest < room then rest else room end;
      rest = rest - share;
      execute statement ('update tbl_lwo set ' || :qcol || :x6 || ' = ? where pline = ? and seq = ? and did = ?')
        (:share, :pline, :seq, :did);
    end
  end
  -- The round's header is QN-wide: every size row of each QN of the RWO.
  for select distinct w.pline, w.seq from tbl_lwo w join tblshedule s on s.pline = w.pline and s.seq = w.seq
        where s.tplant = :x1 and w.j_no = :x2 and w.j2_job = :x3 and w.rwo = :x4
        into :pline, :seq
  do
  begin
    if (x5 = '2') then
      execute statement ('update tbl_lwo set ted' || :x6 || ' = ?, ekesto' || :x6 || ' = ?, bcn' || :x6 || ' = ?, etm'
                         || :x6 || ' = ? where pline = ? and seq = ?')
        (:dt, nullif(:ekesto, ''), nullif(:bcn, ''), :tm, :pline, :seq);
    else
      execute statement ('update tbl_lwo set ' || :dcol || :x6 || ' = ? where pline = ? and seq = ?')
        (:dt, :pline, :seq);
    if (x5 = '1') then
      update tbl_lwo set
        tfqty = coalesce(fq1, 0) + coalesce(fq2, 0) + coalesce(fq3, 0) + coalesce(fq4, 0) + coalesce(fq5, 0)
              + coalesce(fq6, 0) + coalesce(fq7, 0) + coalesce(fq8, 0) + coalesce(fq9, 0) + coalesce(fq10, 0)
              + coalesce(fq11, 0) + coalesce(fq12, 0) + coalesce(fq13, 0) + coalesce(fq14, 0) + coalesce(fq15, 0)
              + coalesce(fq16, 0) + coalesce(fq17, 0) + coalesce(fq18, 0) + coalesce(fq19, 0) + coalesce(fq20, 0)
       where pline = :pline and seq = :seq;
    else if (x5 = '2') then
      update tbl_lwo set
        teqty = coalesce(eq1, 0) + coalesce(eq2, 0) + coalesce(eq3, 0) + coalesce(eq4, 0) + coalesce(eq5, 0)
              + coalesce(eq6, 0) + coalesce(eq7, 0) + coalesce(eq8, 0) + coalesce(eq9, 0) + coalesce(eq10, 0)
              + coalesce(eq11, 0) + coalesce(eq12, 0) + coalesce(eq13, 0) + coalesce(eq14, 0) + coalesce(eq15, 0)
       where pline = :pline and seq = :seq;
    else
      update tbl_lwo set
        tiqty = coalesce(iq1, 0) + coalesce(iq2, 0) + coalesce(iq3, 0) + coalesce(iq4, 0) + coalesce(iq5, 0)
              + coalesce(iq6, 0) + coalesce(iq7, 0) + coalesce(iq8, 0) + coalesce(iq9, 0) + coalesce(iq10, 0)
              + coalesce(iq11, 0) + coalesce(iq12, 0) + coalesce(iq13, 0) + coalesce(iq14, 0) + coalesce(iq15, 0)
       where pline = :pline and seq = :seq;
    update tbl_lwo set t3diff = coalesce(tfqty, 0) - coalesce(teqty, 0),
                       idiff = coalesce(teqty, 0) - coalesce(tiqty, 0)
     where pline = :pline and seq = :seq;
    execute procedure sp_calcflag4_1 :pline, :seq;
  end
end^

set term ; ^
