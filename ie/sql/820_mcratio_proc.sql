-- The machine/worker ratio of a plant's workshops.

set term ^ ;

-- Fills tbl_mc_ratio_h and tbl_mc_ratio_d under the run stamp x1 for plant
-- x2 (empty: all plants). A machine counts when it is placed in a workshop
-- (msta '2', mstt the workshop) or on a line (msta '3', mstt the line, which
-- counts for its tblline.tshop). The columns are the 19 most numerous type
-- codes of the placed machines, by count then code. Per workshop: the
-- machines of each column type, mt all its placed machines, wf the workforce
-- (workert) of its active lines and ratio = wf / mt (0 without machines).
create or alter procedure sp_gen_mcratio (x1 timestamp, x2 varchar(10))
as
declare variable plant varchar(10);
declare variable k integer = 0;
declare variable code varchar(30);
declare variable descr varchar(30);
declare variable ws varchar(20);
declare variable mt integer;
declare variable wf integer;
declare variable t01 varchar(30) = '';
declare variable d01 varchar(30) = '';
declare variable t02 varchar(30) = '';
declare variable d02 varchar(30) = '';
declare variable t03 varchar(30) = '';
declare variable d03 varchar(30) = '';
declare variable t04 varchar(30) = '';
declare variable d04 varchar(30) = '';
declare variable t05 varchar(30) = '';
declare variable d05 varchar(30) = '';
declare variable t06 varchar(30) = '';
declare variable d06 varchar(30) = '';
declare variable t07 varchar(30) = '';
declare variable d07 varchar(30) = '';
declare variable t08 varchar(30) = '';
declare variable d08 varchar(30) = '';
declare variable t09 varchar(30) = '';
declare variable d09 varchar(30) = '';
declare variable t10 varchar(30) = '';
declare variable d10 varchar(30) = '';
declare variable t11 varchar(30) = '';
declare variable d11 varchar(30) = '';
declare variable t12 varchar(30) = '';
declare variable d12 varchar(30) = '';
declare variable t13 varchar(30) = '';
declare variable d13 varchar(30) = '';
declare variable t14 varchar(30) = '';
declare variable d14 varchar(30) = '';
declare variable t15 varchar(30) = '';
declare variable d15 varchar(30) = '';
declare variable t16 varchar(30) = '';
declare variable d16 varchar(30) = '';
declare variable t17 varchar(30) = '';
declare variable d17 varchar(30) = '';
declare variable t18 varchar(30) = '';
declare variable d18 varchar(30) = '';
declare variable t19 varchar(30) = '';
declare variable d19 varchar(30) = '';
declare variable c01 integer;
declare variable c02 integer;
declare variable c03 integer;
declare variable c04 integer;
declare variable c05 integer;
declare variable c06 integer;
declare variable c07 integer;
declare variable c08 integer;
declare variable c09 integer;
declare variable c10 integer;
declare variable c11 integer;
declare variable c12 integer;
declare variable c13 integer;
declare variable c14 integer;
declare variable c15 integer;
declare variable c16 integer;
declare variable c17 integer;
declare variable c18 integer;
declare variable c19 integer;
begin
  plant = upper(trim(coalesce(x2, '')));
  if (plant = 'KBT') then plant = 'KB';
  delete from tbl_mc_ratio_d where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_mc_ratio_h where tm = :x1 or tm < dateadd(-7 day to current_timestamp);

  for select m.mtyp1, max(coalesce(nullif(m.mtyp2, ''), m.mtyp, '')), count(*)
        from tbl_mcpool m
        left join tblline l on m.msta = '3' and l.pline = m.mstt
        where (:plant = '' or m.tplant = :plant)
          and m.mtyp1 is not null and m.mtyp1 <> ''
          and ((m.msta = '2' and coalesce(m.mstt, '') <> '') or (m.msta = '3' and coalesce(l.tshop, '') <> ''))
        group by m.mtyp1
        order by 3 desc, 1
        rows 19
        into :code, :descr, :mt
  do
  begin
    k = k + 1;
    if (k = 1) then begin t01 = code; d01 = descr; end
    else if (k = 2) then begin t02 = code; d02 = descr; end
    else if (k = 3) then begin t03 = code; d03 = descr; end
    else if (k = 4) then begin t04 = code; d04 = descr; end
    else if (k = 5) then begin t05 = code; d05 = descr; end
    else if (k = 6) then begin t06 = code; d06 = descr; end
    else if (k = 7) then begin t07 = code; d07 = descr; end
    else if (k = 8) then begin t08 = code; d08 = descr; end
    else if (k = 9) then begin t09 = code; d09 = descr; end
    else if (k = 10) then begin t10 = code; d10 = descr; end
    else if (k = 11) then begin t11 = code; d11 = descr; end
    else if (k = 12) then begin t12 = code; d12 = descr; end
    else if (k = 13) then begin t13 = code; d13 = descr; end
    else if (k = 14) then begin t14 = code; d14 = descr; end
    else if (k = 15) then begin t15 = code; d15 = descr; end
    else if (k = 16) then begin t16 = code; d16 = descr; end
    else if (k = 17) then begin t17 = code; d17 = descr; end
    else if (k = 18) then begin t18 = code; d18 = descr; end
    else if (k = 19) then begin t19 = code; d19 = descr; end
  end
  insert into tbl_mc_ratio_h (tm, me01, me02, me03, me04, me05, me06, me07, me08, me09, me10, me11, me12, me13, me14, me15, me16, me17, me18, me19, mc01, mc02, mc03, mc04, mc05, mc06, mc07, mc08, mc09, mc10, mc11, mc12, mc13, mc14, mc15, mc16, mc17, mc18, mc19)
    values (:x1, :t01, :t02, :t03, :t04, :t05, :t06, :t07, :t08, :t09, :t10, :t11, :t12, :t13, :t14, :t15, :t16, :t17, :t18, :t19, :d01, :d02, :d03, :d04, :d05, :d06, :d07, :d08, :d09, :d10, :d11, :d12, :d13, :d14, :d15, :d16, :d17, :d18, :d19);

  for select ws from (
        select m.mstt as ws from tbl_mcpool m
          where m.msta = '2' and coalesce(m.mstt, '') <> '' and (:plant = '' or m.tplant = :plant)
        union
        select l.tshop from tbl_mcpool m join tblline l on l.pline = m.mstt
          where m.msta = '3' and coalesce(l.tshop, '') <> '' and (:plant = '' or m.tplant = :plant)
        union
        select l.tshop from tblline l
          where l.lactive = 1 and coalesce(l.tshop, '') <> '' and (:plant = '' or l.tplant = :plant))
      into :ws
  do
  begin
    select count(*),
           coalesce(sum(iif(m.mtyp1 = :t01 and :t01 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t02 and :t02 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t03 and :t03 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t04 and :t04 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t05 and :t05 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t06 and :t06 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t07 and :t07 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t08 and :t08 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t09 and :t09 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t10 and :t10 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t11 and :t11 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t12 and :t12 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t13 and :t13 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t14 and :t14 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t15 and :t15 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t16 and :t16 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t17 and :t17 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t18 and :t18 <> '', 1, 0)), 0),
           coalesce(sum(iif(m.mtyp1 = :t19 and :t19 <> '', 1, 0)), 0)
      from tbl_mcpool m
      left join tblline l on m.msta = '3' and l.pline = m.mstt
      where (:plant = '' or m.tplant = :plant)
        and ((m.msta = '2' and m.mstt = :ws) or (m.msta = '3' and l.tshop = :ws))
      into :mt, :c01, :c02, :c03, :c04, :c05, :c06, :c07, :c08, :c09, :c10, :c11, :c12, :c13, :c14, :c15, :c16, :c17, :c18, :c19;
    select coalesce(sum(coalesce(workert, 0)), 0) from tblline
      where lactive = 1 and tshop = :ws and (:plant = '' or tplant = :plant)
      into :wf;
    insert into tbl_mc_ratio_d (tm, tshop, m01, m02, m03, m04, m05, m06, m07, m08, m09, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, mt, wf, ratio)
      values (:x1, :ws, :c01, :c02, :c03, :c04, :c05, :c06, :c07, :c08, :c09, :c10, :c11, :c12, :c13, :c14, :c15, :c16, :c17, :c18, :c19, :mt, :wf, iif(:mt > 0, cast(:wf as double precision) / :mt, 0));
  end
end^

set term ; ^
