-- Server procedures of the notice reports and tools: the dashboard and
-- dispatch-plan rows with their stage marks, the logistic information, the
-- refreshes of the notice tools and the shipment charts' data.

-- A notice tool refused: the message says why; nothing changed.
create exception e_kesto_refused 'Refused';

set term ^ ;

-- The QN slots of a notice's size lines (x2 = 0) or of one manifest's (x2 =
-- its number): one row per size line and slot that holds a QN, with the
-- slot's share of the size line's notice quantity. Each size line and its
-- heading are read once.
create or alter procedure sp_kesto_slotrows (x1 integer, x2 integer)
returns (j_no varchar(20), j2_job varchar(10), ordline integer, rwo varchar(10), acol varchar(4), did integer,
         k integer, pline varchar(10), qn varchar(25), share integer)
as
declare variable l1 varchar(10);
declare variable n1 varchar(25);
declare variable p1 integer;
declare variable l2 varchar(10);
declare variable n2 varchar(25);
declare variable p2 integer;
declare variable l3 varchar(10);
declare variable n3 varchar(25);
declare variable p3 integer;
declare variable l4 varchar(10);
declare variable n4 varchar(25);
declare variable p4 integer;
declare variable l5 varchar(10);
declare variable n5 varchar(25);
declare variable p5 integer;
declare variable l6 varchar(10);
declare variable n6 varchar(25);
declare variable p6 integer;
declare variable l7 varchar(10);
declare variable n7 varchar(25);
declare variable p7 integer;
declare variable l8 varchar(10);
declare variable n8 varchar(25);
declare variable p8 integer;
declare variable l9 varchar(10);
declare variable n9 varchar(25);
declare variable p9 integer;
declare variable l10 varchar(10);
declare variable n10 varchar(25);
declare variable p10 integer;
declare variable l11 varchar(10);
declare variable n11 varchar(25);
declare variable p11 integer;
declare variable l12 varchar(10);
declare variable n12 varchar(25);
declare variable p12 integer;
declare variable l13 varchar(10);
declare variable n13 varchar(25);
declare variable p13 integer;
declare variable l14 varchar(10);
declare variable n14 varchar(25);
declare variable p14 integer;
declare variable l15 varchar(10);
declare variable n15 varchar(25);
declare variable p15 integer;
declare variable l16 varchar(10);
declare variable n16 varchar(25);
declare variable p16 integer;
declare variable l17 varchar(10);
declare variable n17 varchar(25);
declare variable p17 integer;
declare variable l18 varchar(10);
declare variable n18 varchar(25);
declare variable p18 integer;
declare variable l19 varchar(10);
declare variable n19 varchar(25);
declare variable p19 integer;
declare variable l20 varchar(10);
declare variable n20 varchar(25);
declare variable p20 integer;
declare variable l21 varchar(10);
declare variable n21 varchar(25);
declare variable p21 integer;
declare variable l22 varchar(10);
declare variable n22 varchar(25);
declare variable p22 integer;
declare variable l23 varchar(10);
declare variable n23 varchar(25);
declare variable p23 integer;
declare variable l24 varchar(10);
declare variable n24 varchar(25);
declare variable p24 integer;
declare variable l25 varchar(10);
declare variable n25 varchar(25);
declare variable p25 integer;
begin
  for
    select d.j_no, d.j2_job, d.ordline, d.rwo, d.acol, d.did, h.q1line, h.qn1, coalesce(d.q1pqty, 0), h.q2line, h.qn2, coalesce(d.q2pqty, 0), h.q3line, h.qn3, coalesce(d.q3pqty, 0), h.q4line, h.qn4, coalesce(d.q4pqty, 0), h.q5line, h.qn5, coalesce(d.q5pqty, 0), h.q6line, h.qn6, coalesce(d.q6pqty, 0), h.q7line, h.qn7, coalesce(d.q7pqty, 0), h.q8line, h.qn8, coalesce(d.q8pqty, 0), h.q9line, h.qn9, coalesce(d.q9pqty, 0), h.q10line, h.qn10, coalesce(d.q10pqty, 0), h.q11line, h.qn11, coalesce(d.q11pqty, 0), h.q12line, h.qn12, coalesce(d.q12pqty, 0), h.q13line, h.qn13, coalesce(d.q13pqty, 0), h.q14line, h.qn14, coalesce(d.q14pqty, 0), h.q15line, h.qn15, coalesce(d.q15pqty, 0), h.q16line, h.qn16, coalesce(d.q16pqty, 0), h.q17line, h.qn17, coalesce(d.q17pqty, 0), h.q18line, h.qn18, coalesce(d.q18pqty, 0), h.q19line, h.qn19, coalesce(d.q19pqty, 0), h.q20line, h.qn20, coalesce(d.q20pqty, 0), h.q21line, h.qn21, coalesce(d.q21pqty, 0), h.q22line, h.qn22, coalesce(d.q22pqty, 0), h.q23line, h.qn23, coalesce(d.q23pqty, 0), h.q24line, h.qn24, coalesce(d.q24pqty, 0), h.q25line, h.qn25, coalesce(d.q25pqty, 0)
      from tbl_kesto_d d join tbl_kesto_h h on d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol
      where d.seq = :x1 and coalesce(:x2, 0) = 0
    union all
    select d.j_no, d.j2_job, d.ordline, d.rwo, d.acol, d.did, h.q1line, h.qn1, coalesce(d.q1pqty, 0), h.q2line, h.qn2, coalesce(d.q2pqty, 0), h.q3line, h.qn3, coalesce(d.q3pqty, 0), h.q4line, h.qn4, coalesce(d.q4pqty, 0), h.q5line, h.qn5, coalesce(d.q5pqty, 0), h.q6line, h.qn6, coalesce(d.q6pqty, 0), h.q7line, h.qn7, coalesce(d.q7pqty, 0), h.q8line, h.qn8, coalesce(d.q8pqty, 0), h.q9line, h.qn9, coalesce(d.q9pqty, 0), h.q10line, h.qn10, coalesce(d.q10pqty, 0), h.q11line, h.qn11, coalesce(d.q11pqty, 0), h.q12line, h.qn12, coalesce(d.q12pqty, 0), h.q13line, h.qn13, coalesce(d.q13pqty, 0), h.q14line, h.qn14, coalesce(d.q14pqty, 0), h.q15line, h.qn15, coalesce(d.q15pqty, 0), h.q16line, h.qn16, coalesce(d.q16pqty, 0), h.q17line, h.qn17, coalesce(d.q17pqty, 0), h.q18line, h.qn18, coalesce(d.q18pqty, 0), h.q19line, h.qn19, coalesce(d.q19pqty, 0), h.q20line, h.qn20, coalesce(d.q20pqty, 0), h.q21line, h.qn21, coalesce(d.q21pqty, 0), h.q22line, h.qn22, coalesce(d.q22pqty, 0), h.q23line, h.qn23, coalesce(d.q23pqty, 0), h.q24line, h.qn24, coalesce(d.q24pqty, 0), h.q25line, h.qn25, coalesce(d.q25pqty, 0)
      from tbl_kesto_voyage_d d join tbl_kesto_voyage_h h on d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol and d.seq1 = h.seq1
      where d.seq = :x1 and d.seq1 = :x2 and coalesce(:x2, 0) <> 0
    into :j_no, :j2_job, :ordline, :rwo, :acol, :did, :l1, :n1, :p1, :l2, :n2, :p2, :l3, :n3, :p3, :l4, :n4, :p4, :l5, :n5, :p5, :l6, :n6, :p6, :l7, :n7, :p7, :l8, :n8, :p8, :l9, :n9, :p9, :l10, :n10, :p10, :l11, :n11, :p11, :l12, :n12, :p12, :l13, :n13, :p13, :l14, :n14, :p14, :l15, :n15, :p15, :l16, :n16, :p16, :l17, :n17, :p17, :l18, :n18, :p18, :l19, :n19, :p19, :l20, :n20, :p20, :l21, :n21, :p21, :l22, :n22, :p22, :l23, :n23, :p23, :l24, :n24, :p24, :l25, :n25, :p25
  do
  begin
    if (n1 is not null) then
    begin
      k = 1; pline = l1; qn = n1; share = p1;
      suspend;
    end
    if (n2 is not null) then
    begin
      k = 2; pline = l2; qn = n2; share = p2;
      suspend;
    end
    if (n3 is not null) then
    begin
      k = 3; pline = l3; qn = n3; share = p3;
      suspend;
    end
    if (n4 is not null) then
    begin
      k = 4; pline = l4; qn = n4; share = p4;
      suspend;
    end
    if (n5 is not null) then
    begin
      k = 5; pline = l5; qn = n5; share = p5;
      suspend;
    end
    if (n6 is not null) then
    begin
      k = 6; pline = l6; qn = n6; share = p6;
      suspend;
    end
    if (n7 is not null) then
    begin
      k = 7; pline = l7; qn = n7; share = p7;
      suspend;
    end
    if (n8 is not null) then
    begin
      k = 8; pline = l8; qn = n8; share = p8;
      suspend;
    end
    if (n9 is not null) then
    begin
      k = 9; pline = l9; qn = n9; share = p9;
      suspend;
    end
    if (n10 is not null) then
    begin
      k = 10; pline = l10; qn = n10; share = p10;
      suspend;
    end
    if (n11 is not null) then
    begin
      k = 11; pline = l11; qn = n11; share = p11;
      suspend;
    end
    if (n12 is not null) then
    begin
      k = 12; pline = l12; qn = n12; share = p12;
      suspend;
    end
    if (n13 is not null) then
    begin
      k = 13; pline = l13; qn = n13; share = p13;
      suspend;
    end
    if (n14 is not null) then
    begin
      k = 14; pline = l14; qn = n14; share = p14;
      suspend;
    end
    if (n15 is not null) then
    begin
      k = 15; pline = l15; qn = n15; share = p15;
      suspend;
    end
    if (n16 is not null) then
    begin
      k = 16; pline = l16; qn = n16; share = p16;
      suspend;
    end
    if (n17 is not null) then
    begin
      k = 17; pline = l17; qn = n17; share = p17;
      suspend;
    end
    if (n18 is not null) then
    begin
      k = 18; pline = l18; qn = n18; share = p18;
      suspend;
    end
    if (n19 is not null) then
    begin
      k = 19; pline = l19; qn = n19; share = p19;
      suspend;
    end
    if (n20 is not null) then
    begin
      k = 20; pline = l20; qn = n20; share = p20;
      suspend;
    end
    if (n21 is not null) then
    begin
      k = 21; pline = l21; qn = n21; share = p21;
      suspend;
    end
    if (n22 is not null) then
    begin
      k = 22; pline = l22; qn = n22; share = p22;
      suspend;
    end
    if (n23 is not null) then
    begin
      k = 23; pline = l23; qn = n23; share = p23;
      suspend;
    end
    if (n24 is not null) then
    begin
      k = 24; pline = l24; qn = n24; share = p24;
      suspend;
    end
    if (n25 is not null) then
    begin
      k = 25; pline = l25; qn = n25; share = p25;
      suspend;
    end
  end
end^

-- The ex-factory rounds of one ledger size line that name a notice: the
-- notice number, the manifest number and the quantity, in round order (the
-- row read once).
create or alter procedure sp_kesto_lworounds (x1 varchar(10), x2 integer, x3 integer)
returns (kesto varchar(20), bcn varchar(20), eq integer)
as
declare variable k1 varchar(20);
declare variable b1 varchar(20);
declare variable e1 integer;
declare variable k2 varchar(20);
declare variable b2 varchar(20);
declare variable e2 integer;
declare variable k3 varchar(20);
declare variable b3 varchar(20);
declare variable e3 integer;
declare variable k4 varchar(20);
declare variable b4 varchar(20);
declare variable e4 integer;
declare variable k5 varchar(20);
declare variable b5 varchar(20);
declare variable e5 integer;
declare variable k6 varchar(20);
declare variable b6 varchar(20);
declare variable e6 integer;
declare variable k7 varchar(20);
declare variable b7 varchar(20);
declare variable e7 integer;
declare variable k8 varchar(20);
declare variable b8 varchar(20);
declare variable e8 integer;
declare variable k9 varchar(20);
declare variable b9 varchar(20);
declare variable e9 integer;
declare variable k10 varchar(20);
declare variable b10 varchar(20);
declare variable e10 integer;
declare variable k11 varchar(20);
declare variable b11 varchar(20);
declare variable e11 integer;
declare variable k12 varchar(20);
declare variable b12 varchar(20);
declare variable e12 integer;
declare variable k13 varchar(20);
declare variable b13 varchar(20);
declare variable e13 integer;
declare variable k14 varchar(20);
declare variable b14 varchar(20);
declare variable e14 integer;
declare variable k15 varchar(20);
declare variable b15 varchar(20);
declare variable e15 integer;
begin
  select ekesto1, bcn1, eq1, ekesto2, bcn2, eq2, ekesto3, bcn3, eq3, ekesto4, bcn4, eq4, ekesto5, bcn5, eq5, ekesto6, bcn6, eq6, ekesto7, bcn7, eq7, ekesto8, bcn8, eq8, ekesto9, bcn9, eq9, ekesto10, bcn10, eq10, ekesto11, bcn11, eq11, ekesto12, bcn12, eq12, ekesto13, bcn13, eq13, ekesto14, bcn14, eq14, ekesto15, bcn15, eq15
    from tbl_lwo where pline = :x1 and seq = :x2 and did = :x3
    into :k1, :b1, :e1, :k2, :b2, :e2, :k3, :b3, :e3, :k4, :b4, :e4, :k5, :b5, :e5, :k6, :b6, :e6, :k7, :b7, :e7, :k8, :b8, :e8, :k9, :b9, :e9, :k10, :b10, :e10, :k11, :b11, :e11, :k12, :b12, :e12, :k13, :b13, :e13, :k14, :b14, :e14, :k15, :b15, :e15;
  if (row_count = 0) then
    exit;
  if (k1 > '') then
  begin
    kesto = k1; bcn = b1; eq = coalesce(e1, 0);
    suspend;
  end
  if (k2 > '') then
  begin
    kesto = k2; bcn = b2; eq = coalesce(e2, 0);
    suspend;
  end
  if (k3 > '') then
  begin
    kesto = k3; bcn = b3; eq = coalesce(e3, 0);
    suspend;
  end
  if (k4 > '') then
  begin
    kesto = k4; bcn = b4; eq = coalesce(e4, 0);
    suspend;
  end
  if (k5 > '') then
  begin
    kesto = k5; bcn = b5; eq = coalesce(e5, 0);
    suspend;
  end
  if (k6 > '') then
  begin
    kesto = k6; bcn = b6; eq = coalesce(e6, 0);
    suspend;
  end
  if (k7 > '') then
  begin
    kesto = k7; bcn = b7; eq = coalesce(e7, 0);
    suspend;
  end
  if (k8 > '') then
  begin
    kesto = k8; bcn = b8; eq = coalesce(e8, 0);
    suspend;
  end
  if (k9 > '') then
  begin
    kesto = k9; bcn = b9; eq = coalesce(e9, 0);
    suspend;
  end
  if (k10 > '') then
  begin
    kesto = k10; bcn = b10; eq = coalesce(e10, 0);
    suspend;
  end
  if (k11 > '') then
  begin
    kesto = k11; bcn = b11; eq = coalesce(e11, 0);
    suspend;
  end
  if (k12 > '') then
  begin
    kesto = k12; bcn = b12; eq = coalesce(e12, 0);
    suspend;
  end
  if (k13 > '') then
  begin
    kesto = k13; bcn = b13; eq = coalesce(e13, 0);
    suspend;
  end
  if (k14 > '') then
  begin
    kesto = k14; bcn = b14; eq = coalesce(e14, 0);
    suspend;
  end
  if (k15 > '') then
  begin
    kesto = k15; bcn = b15; eq = coalesce(e15, 0);
    suspend;
  end
end^

-- The weekly dashboard rows of a run under the stamp x1 and run key x3 for
-- the notices listed in x2 (numbers apart by commas): one row per notice
-- (x4 = 0), per manifest (x4 = 1), or per manifest when the notice has any
-- and else for the notice (x4 null); x5 = 1 deducts what earlier notices
-- shipped on the same CWOs. Stage figures are, over sizes and slots, the
-- smaller of the slot QN's ledger quantity and the slot's share; sewn and T2
-- split by the QN's line: SC workshops (or plant SC), RX/GG, the rest the own
-- plant. eqty counts the rounds that name the notice (and the manifest);
-- shpqty the rounds that name an earlier notice of the plant. cap, psah,
-- pval and eval have no source here and stay 0. The run's notices and units
-- are gathered by set statements; each unit's slots are then summed by one
-- statement and its row written.
create or alter procedure sp_kesto_wksum_run (x1 timestamp, x2 varchar(8000), x3 varchar(20), x4 smallint, x5 smallint)
as
declare variable p integer;
declare variable q integer;
declare variable x2len integer;
declare variable s integer;
declare variable s1 integer;
declare variable kesto varchar(20);
declare variable wk integer;
declare variable cust varchar(5);
declare variable plant varchar(10);
declare variable hexfty date;
declare variable stt varchar(50);
declare variable bcn varchar(20);
declare variable shpm varchar(20);
declare variable exfty date;
declare variable extm time;
declare variable ver varchar(10);
declare variable memo1 varchar(100);
declare variable qty integer;
declare variable rqty integer;
declare variable sqty integer;
declare variable c1 integer;
declare variable early smallint;
declare variable pk integer;
declare variable t1 integer;
declare variable sewq integer;
declare variable sewsc integer;
declare variable t2sl integer;
declare variable t2gg integer;
declare variable t2sc integer;
declare variable t3 integer;
declare variable aq integer;
declare variable eqty integer;
declare variable shp integer;
declare variable sewall integer;
declare variable ssah double precision;
declare variable tsah double precision;
declare variable sp1 integer;
declare variable wo1 integer;
declare variable ls1 integer;
declare variable h1 integer;
declare variable sw integer;
declare variable spa integer;
declare variable woa integer;
declare variable lsa integer;
declare variable ha integer;
declare variable bal2 integer;
declare variable bs1 integer;
declare variable diff integer;
declare variable dp double precision;
begin
  delete from tmp_kesto_wksum_unit;
  delete from tmp_kesto_wksum_seq;
  x2len = char_length(coalesce(x2, ''));
  p = 1;
  while (p <= x2len) do
  begin
    q = position(',', x2, p);
    if (q = 0) then
      q = x2len + 1;
    if (q > p) then
    begin
      s = cast(trim(substring(x2 from p for q - p)) as integer);
      update or insert into tmp_kesto_wksum_seq (seq) values (:s) matching (seq);
    end
    p = q + 1;
  end
  delete from tbl_kesto_wksum w where w.tm = :x1 and exists (select 1 from tmp_kesto_wksum_seq t where t.seq = w.seq);
  delete from tbl_kesto_wksum where tm < dateadd(-7 day to current_timestamp);
  -- The units with their notice and RWO totals.
  insert into tmp_kesto_wksum_unit (seq, s1, kesto, wk, cust, tplant, hexfty, stt, exfty, early, qty, sqty, rqty, c1)
    select m.seq, 0, m.kesto, m.wk, m.cust, m.tplant, m.exfty, m.stt, m.exfty, 0,
           (select coalesce(sum(d.qty), 0) from tbl_kesto_d d where d.seq = m.seq),
           (select coalesce(sum(d.sqty), 0) from tbl_kesto_d d where d.seq = m.seq),
           (select coalesce(sum(r.qty), 0) from tbl_kesto_rwo r where r.seq = m.seq),
           (select count(*) from tbl_kesto_rwo r where r.seq = m.seq)
      from tmp_kesto_wksum_seq t join tbl_kesto_m m on m.seq = t.seq
      where m.kesto is not null
        and (:x4 = 0 or (:x4 is null and not exists (select 1 from tbl_kesto_voyage_m v where v.seq = m.seq)));
  insert into tmp_kesto_wksum_unit (seq, s1, kesto, wk, cust, tplant, hexfty, stt, bcn, shpm, exfty, extm, ver, memo1,
                                    early, qty, sqty, rqty, c1)
    select m.seq, v.seq1, m.kesto, m.wk, m.cust, m.tplant, m.exfty, m.stt, v.voyn, v.shpm, v.exfty, v.extm, v.ver,
           v.memo1,
           iif(exists (select 1 from tbl_kesto_voyage_m e where e.seq = v.seq and e.seq1 < v.seq1), 1, 0),
           (select coalesce(sum(d.qty), 0) from tbl_kesto_voyage_d d where d.seq = v.seq and d.seq1 = v.seq1),
           (select coalesce(sum(d.sqty), 0) from tbl_kesto_voyage_d d where d.seq = v.seq and d.seq1 = v.seq1),
           (select coalesce(sum(r.qty), 0) from tbl_kesto_rwo r where r.seq = v.seq
              and exists (select 1 from tbl_kesto_voyage_d d where d.seq = r.seq and d.seq1 = v.seq1
                          and d.j2_job = r.j2_job and d.rwo = r.rwo and d.acol = r.acol)),
           (select count(*) from tbl_kesto_rwo r where r.seq = v.seq
              and exists (select 1 from tbl_kesto_voyage_d d where d.seq = r.seq and d.seq1 = v.seq1
                          and d.j2_job = r.j2_job and d.rwo = r.rwo and d.acol = r.acol))
      from tmp_kesto_wksum_seq t join tbl_kesto_m m on m.seq = t.seq join tbl_kesto_voyage_m v on v.seq = m.seq
      where m.kesto is not null and (:x4 = 1 or :x4 is null);
  for select seq, s1, kesto, wk, cust, tplant, hexfty, stt, bcn, shpm, exfty, extm, ver, memo1, qty, sqty, rqty, c1,
             early
      from tmp_kesto_wksum_unit
      into :s, :s1, :kesto, :wk, :cust, :plant, :hexfty, :stt, :bcn, :shpm, :exfty, :extm, :ver, :memo1, :qty, :sqty,
           :rqty, :c1, :early
  do
  begin
    -- The unit's slots whose QN is found (by its number) with the QN's
    -- ledger size line (0 when it has none) and its rounds, summed in slot
    -- order. A size line also on an earlier manifest of the notice counts
    -- its earlier shipments there only (own 0).
    select coalesce(sum(minvalue(x.ltq, x.share)), 0), coalesce(sum(minvalue(x.lt1, x.share)), 0),
           coalesce(sum(minvalue(x.lt3, x.share)), 0), coalesce(sum(minvalue(x.laq, x.share)), 0),
           coalesce(sum(iif(x.sc = 0, minvalue(x.lts, x.share), 0)), 0),
           coalesce(sum(iif(x.sc = 1, minvalue(x.lts, x.share), 0)), 0),
           coalesce(sum(iif(x.sc = 0 and x.gg = 0, minvalue(x.lt2, x.share), 0)), 0),
           coalesce(sum(iif(x.sc = 0 and x.gg = 1, minvalue(x.lt2, x.share), 0)), 0),
           coalesce(sum(iif(x.sc = 1, minvalue(x.lt2, x.share), 0)), 0),
           coalesce(sum(x.share * x.tmu), 0), coalesce(sum(minvalue(x.lte, x.share) * x.tmu), 0),
           coalesce(sum(iif(x.own = 1, x.lts, 0)), 0), coalesce(sum(x.eown), 0), coalesce(sum(iif(x.own = 1, x.eoth, 0)), 0)
      from (select r.share, coalesce(q.tmu, 0) tmu,
                   iif(upper(coalesce(q.tshop, '')) = 'SC' or upper(coalesce(q.tplant, '')) = 'SC', 1, 0) sc,
                   iif(upper(coalesce(q.tplant, '')) in ('GG', 'RX'), 1, 0) gg,
                   iif(:s1 > 0, iif(exists (select 1 from tbl_kesto_voyage_d v where v.seq = :s and v.seq1 < :s1
                                                and v.j_no = r.j_no and v.j2_job = r.j2_job and v.ordline = r.ordline
                                                and v.rwo = r.rwo and v.acol = r.acol and v.did = r.did), 0, 1), 1) own,
                   coalesce(l.tqty, 0) ltq, coalesce(l.ttqty, 0) lt1, coalesce(l.tsqty, 0) lts,
                   coalesce(l.tpqty, 0) lt2, coalesce(l.tfqty, 0) lt3, coalesce(l.aq_qty, 0) laq,
                   coalesce(l.teqty, 0) lte,
                   iif(l.ekesto1 > '' and l.ekesto1 = :kesto and (:s1 = 0 or l.bcn1 = :bcn), coalesce(l.eq1, 0), 0)
                   + iif(l.ekesto2 > '' and l.ekesto2 = :kesto and (:s1 = 0 or l.bcn2 = :bcn), coalesce(l.eq2, 0), 0)
                   + iif(l.ekesto3 > '' and l.ekesto3 = :kesto and (:s1 = 0 or l.bcn3 = :bcn), coalesce(l.eq3, 0), 0)
                   + iif(l.ekesto4 > '' and l.ekesto4 = :kesto and (:s1 = 0 or l.bcn4 = :bcn), coalesce(l.eq4, 0), 0)
                   + iif(l.ekesto5 > '' and l.ekesto5 = :kesto and (:s1 = 0 or l.bcn5 = :bcn), coalesce(l.eq5, 0), 0)
                   + iif(l.ekesto6 > '' and l.ekesto6 = :kesto and (:s1 = 0 or l.bcn6 = :bcn), coalesce(l.eq6, 0), 0)
                   + iif(l.ekesto7 > '' and l.ekesto7 = :kesto and (:s1 = 0 or l.bcn7 = :bcn), coalesce(l.eq7, 0), 0)
                   + iif(l.ekesto8 > '' and l.ekesto8 = :kesto and (:s1 = 0 or l.bcn8 = :bcn), coalesce(l.eq8, 0), 0)
                   + iif(l.ekesto9 > '' and l.ekesto9 = :kesto and (:s1 = 0 or l.bcn9 = :bcn), coalesce(l.eq9, 0), 0)
                   + iif(l.ekesto10 > '' and l.ekesto10 = :kesto and (:s1 = 0 or l.bcn10 = :bcn), coalesce(l.eq10, 0), 0)
                   + iif(l.ekesto11 > '' and l.ekesto11 = :kesto and (:s1 = 0 or l.bcn11 = :bcn), coalesce(l.eq11, 0), 0)
                   + iif(l.ekesto12 > '' and l.ekesto12 = :kesto and (:s1 = 0 or l.bcn12 = :bcn), coalesce(l.eq12, 0), 0)
                   + iif(l.ekesto13 > '' and l.ekesto13 = :kesto and (:s1 = 0 or l.bcn13 = :bcn), coalesce(l.eq13, 0), 0)
                   + iif(l.ekesto14 > '' and l.ekesto14 = :kesto and (:s1 = 0 or l.bcn14 = :bcn), coalesce(l.eq14, 0), 0)
                   + iif(l.ekesto15 > '' and l.ekesto15 = :kesto and (:s1 = 0 or l.bcn15 = :bcn), coalesce(l.eq15, 0), 0) eown,
                   iif(l.ekesto1 > '' and l.ekesto1 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto1 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq1, 0), 0), 0)
                   + iif(l.ekesto2 > '' and l.ekesto2 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto2 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq2, 0), 0), 0)
                   + iif(l.ekesto3 > '' and l.ekesto3 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto3 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq3, 0), 0), 0)
                   + iif(l.ekesto4 > '' and l.ekesto4 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto4 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq4, 0), 0), 0)
                   + iif(l.ekesto5 > '' and l.ekesto5 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto5 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq5, 0), 0), 0)
                   + iif(l.ekesto6 > '' and l.ekesto6 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto6 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq6, 0), 0), 0)
                   + iif(l.ekesto7 > '' and l.ekesto7 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto7 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq7, 0), 0), 0)
                   + iif(l.ekesto8 > '' and l.ekesto8 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto8 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq8, 0), 0), 0)
                   + iif(l.ekesto9 > '' and l.ekesto9 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto9 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq9, 0), 0), 0)
                   + iif(l.ekesto10 > '' and l.ekesto10 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto10 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq10, 0), 0), 0)
                   + iif(l.ekesto11 > '' and l.ekesto11 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto11 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq11, 0), 0), 0)
                   + iif(l.ekesto12 > '' and l.ekesto12 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto12 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq12, 0), 0), 0)
                   + iif(l.ekesto13 > '' and l.ekesto13 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto13 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq13, 0), 0), 0)
                   + iif(l.ekesto14 > '' and l.ekesto14 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto14 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq14, 0), 0), 0)
                   + iif(l.ekesto15 > '' and l.ekesto15 <> :kesto, iif(exists (select 1 from tbl_kesto_m e where e.kesto = l.ekesto15 and e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))), coalesce(l.eq15, 0), 0), 0) eoth
              from sp_kesto_slotrows(:s, :s1) r
              join tblshedule q on q.cwono1 = r.qn and q.pline || '' = r.pline
                and not exists (select 1 from tblshedule f where f.cwono1 = q.cwono1 and f.pline || '' = q.pline
                                and f.seq < q.seq)
              left join tbl_lwo l on l.pline = r.pline and l.seq = q.seq and l.did = r.did) x
      into :pk, :t1, :t3, :aq, :sewq, :sewsc, :t2sl, :t2gg, :t2sc, :ssah, :tsah, :sewall, :eqty, :shp;
    -- Write-off figures: this notice's rows of the unit's size lines, and
    -- accumulated over this and the earlier notices on the same CWOs.
    select coalesce(sum(w.spqty), 0), coalesce(sum(w.writeoff), 0), coalesce(sum(w.lstqty), 0),
           coalesce(sum(w.hqty), 0), coalesce(sum(w.swing), 0)
      from tbl_kesto_writeoff w
      where w.seq = :s
        and (:s1 = 0 or exists (select 1 from tbl_kesto_voyage_d v where v.seq = w.seq and v.seq1 = :s1
                                and v.j_no = w.j_no and v.j2_job = w.j2_job and v.rwo = w.rwo and v.acol = w.acol
                                and v.did = w.did
                                and not exists (select 1 from tbl_kesto_voyage_d v2 where v2.seq = v.seq
                                                and v2.seq1 < v.seq1 and v2.j_no = v.j_no and v2.j2_job = v.j2_job
                                                and v2.rwo = v.rwo and v2.acol = v.acol and v2.did = v.did)))
      into :sp1, :wo1, :ls1, :h1, :sw;
    spa = 0; woa = 0; lsa = 0; ha = 0;
    if (early = 0) then
      select coalesce(sum(w.spqty), 0), coalesce(sum(w.writeoff), 0), coalesce(sum(w.lstqty), 0),
             coalesce(sum(w.hqty), 0)
        from (select distinct j2_job, rwo, acol from tbl_kesto_rwo where seq = :s) r
        join tbl_kesto_writeoff w on w.j2_job = r.j2_job and w.rwo = r.rwo and w.acol = r.acol
        join tbl_kesto_m e on e.seq = w.seq
        where e.tplant = :plant and (e.exfty < :hexfty or (e.exfty = :hexfty and e.seq < :s))
        into :spa, :woa, :lsa, :ha;
    spa = spa + sp1; woa = woa + wo1; lsa = lsa + ls1; ha = ha + h1;
    if (coalesce(x5, 0) = 1) then
    begin
      qty = maxvalue(0, qty - shp);
      rqty = maxvalue(0, rqty - shp);
    end
    diff = eqty - sqty;
    dp = iif(sqty > 0, cast(diff as double precision) * 100 / sqty, 0);
    bal2 = maxvalue(0, rqty - shp - eqty);
    bs1 = minvalue(bal2, maxvalue(0, sewall - shp - eqty));
    insert into tbl_kesto_wksum (tm, tmc, seq, kesto, seq1, bcn, wk, cust, tplant, exfty, extm, shpm, stt, ver, memo1,
      qty, rqty, sqty, pkqty, t1qty, sewquorin, sewsc, sewqty, t2sl, t2gg, t2sc, t2qty, t3qty, aqqty, eqty, shpqty,
      bal1, bal2, bw1, bs1, c1, diff, dp, spqty1, spqty, writeoff, writeoff1, lstqty1, lstqty, hqty1, hqty, swing,
      cap, psah, ssah, tsah, pval, eval)
    values (:x1, :x3, :s, :kesto, :s1, :bcn, :wk, :cust, :plant, :exfty, :extm, :shpm, :stt, :ver, :memo1,
      :qty, :rqty, :sqty, :pk, :t1, :sewq, :sewsc, :sewq + :sewsc, :t2sl, :t2gg, :t2sc, :t2sl + :t2gg + :t2sc, :t3,
      :aq, :eqty, :shp, maxvalue(0, :qty - :shp - :eqty), :bal2, :bal2 - :bs1, :bs1, :c1, :diff, :dp, :sp1, :spa,
      :wo1, :woa, :ls1, :lsa, :h1, :ha, :sw, 0, 0, :ssah, :tsah, 0, 0);
  end
end^

-- One notice's run rows (x4 = 0: the notice; 1: each of its manifests).
create or alter procedure sp_kesto_wksum_fill (x1 timestamp, x2 integer, x3 varchar(20), x4 smallint, x5 smallint)
as
begin
  execute procedure sp_kesto_wksum_run(:x1, :x2, :x3, coalesce(:x4, 0), :x5);
end^

create or alter procedure sp_kesto_wksum_new (x1 timestamp, x2 integer, x3 varchar(20))
as
begin
  execute procedure sp_kesto_wksum_fill(:x1, :x2, :x3, 0, 0);
end^

create or alter procedure sp_kesto_wksum_1_new (x1 timestamp, x2 integer, x3 varchar(20))
as
begin
  execute procedure sp_kesto_wksum_fill(:x1, :x2, :x3, 1, 0);
end^

create or alter procedure sp_kesto_wksum_new_minusshp (x1 timestamp, x2 integer, x3 varchar(20))
as
begin
  execute procedure sp_kesto_wksum_fill(:x1, :x2, :x3, 0, 1);
end^

create or alter procedure sp_kesto_wksum_1_new_minusshp (x1 timestamp, x2 integer, x3 varchar(20))
as
begin
  execute procedure sp_kesto_wksum_fill(:x1, :x2, :x3, 1, 1);
end^

-- The dispatch plan's, the hub's and the web transfer's run: one row per
-- manifest of the notice (the notice itself when it has none), no run key.
create or alter procedure sp_kesto_wksum_1 (x1 timestamp, x2 integer)
as
begin
  if (exists (select 1 from tbl_kesto_voyage_m where seq = :x2)) then
    execute procedure sp_kesto_wksum_fill(:x1, :x2, null, 1, 0);
  else
    execute procedure sp_kesto_wksum_fill(:x1, :x2, null, 0, 0);
end^

-- Stage marks of a notice (x2 = 0) or a manifest: "C" when every ledger size
-- row of its slot QNs carries the stage's complete flag (picked cmp, T1 cmp1,
-- T2 cmp2, T3 cmp3, AQL passed cmp_aq, ex-factory cmp4), else empty.
create or alter procedure sp_kesto_wkconfirm_new (x1 integer, x2 integer)
returns (pkf varchar(2), t1f varchar(2), t2f varchar(2), t3f varchar(2), aqf varchar(2), exf varchar(2))
as
declare variable n integer;
declare variable a integer;
declare variable b integer;
declare variable c integer;
declare variable d integer;
declare variable e integer;
declare variable f integer;
declare variable n1 integer;
declare variable a1 integer;
declare variable b1 integer;
declare variable c1 integer;
declare variable d1 integer;
declare variable e1 integer;
declare variable f1 integer;
declare variable pl varchar(10);
declare variable qn varchar(25);
begin
  n = 0; a = 0; b = 0; c = 0; d = 0; e = 0; f = 0;
  for select distinct pline, qn from sp_kesto_slotrows(:x1, coalesce(:x2, 0)) into :pl, :qn do
    for select coalesce(sum(1), 0), coalesce(sum(iif(l.cmp = 1, 1, 0)), 0), coalesce(sum(iif(l.cmp1 = 1, 1, 0)), 0),
               coalesce(sum(iif(l.cmp2 = 1, 1, 0)), 0), coalesce(sum(iif(l.cmp3 = 1, 1, 0)), 0),
               coalesce(sum(iif(l.cmp_aq = 1, 1, 0)), 0), coalesce(sum(iif(l.cmp4 = 1, 1, 0)), 0)
          from tblshedule s join tbl_lwo l on l.pline = s.pline and l.seq = s.seq
          where s.pline || '' = :pl and s.cwono1 = :qn -- the QN by its number, then its ledger rows
          into :n1, :a1, :b1, :c1, :d1, :e1, :f1
    do
    begin
      n = n + n1; a = a + a1; b = b + b1; c = c + c1; d = d + d1; e = e + e1; f = f + f1;
    end
  pkf = ''; t1f = ''; t2f = ''; t3f = ''; aqf = ''; exf = '';
  if (n > 0 and a = n) then pkf = 'C';
  if (n > 0 and b = n) then t1f = 'C';
  if (n > 0 and c = n) then t2f = 'C';
  if (n > 0 and d = n) then t3f = 'C';
  if (n > 0 and e = n) then aqf = 'C';
  if (n > 0 and f = n) then exf = 'C';
  suspend;
end^

-- Logistic information of a notice under the stamp x2: one row per manifest,
-- project and customer PO of its packing lines. Volumetric weight is CBM x
-- 1,000,000 / 6,000; the per-carton and per-1,000 figures are 0 when their
-- divisor is not above 0.
create or alter procedure sp_kesto_genloginfo (x1 integer, x2 timestamp)
as
declare variable kesto varchar(20);
declare variable s1 integer;
declare variable bcn varchar(20);
declare variable jno varchar(20);
declare variable po varchar(40);
declare variable cstyle varchar(35);
declare variable t4 integer;
declare variable box double precision;
declare variable wght double precision;
declare variable cbm double precision;
declare variable shpm varchar(20);
declare variable dest varchar(50);
declare variable exfty date;
declare variable etm time;
declare variable pkm varchar(10);
declare variable flag6 varchar(10);
begin
  delete from tbl_kesto_log_info where tm = :x2;
  delete from tbl_kesto_log_info where tm < dateadd(-7 day to current_timestamp);
  select kesto from tbl_kesto_m where seq = :x1 into :kesto;
  if (kesto is null) then
    exit;
  for select p.seq1, max(v.voyn), p.j_no, coalesce(p.custpo, ''), max(p.cstyle), coalesce(sum(p.t4qty), 0),
             coalesce(sum(p.box), 0), coalesce(sum(p.wght), 0), coalesce(sum(p.cbm), 0),
             max(coalesce(v.shpm, p.shpm)), max(p.dest), max(coalesce(v.actdt, v.exfty)),
             max(coalesce(v.acttm, v.extm)), max(p.pkm)
        from tbl_kesto_pack p left join tbl_kesto_voyage_m v on v.seq = p.seq and v.seq1 = p.seq1
        where p.seq = :x1
        group by p.seq1, p.j_no, coalesce(p.custpo, '')
        into :s1, :bcn, :jno, :po, :cstyle, :t4, :box, :wght, :cbm, :shpm, :dest, :exfty, :etm, :pkm
  do
  begin
    flag6 = null;
    select first 1 flag6 from tbl_sop where j_no = :jno and flag6 is not null into :flag6;
    insert into tbl_kesto_log_info (tm, seq, kesto, bcn, j_no, custpo, flag6, cstyle, t4qty, box, wght, cbm, vwght,
      shpm, dest, exfty, etm, xbox, xwght, xcbm, xvwght, seq1, flag60, pkm)
    values (:x2, :x1, :kesto, coalesce(:bcn, cast(:s1 as varchar(20))), :jno, :po, :flag6, :cstyle, :t4, :box,
      :wght, :cbm, :cbm * 1000000 / 6000, :shpm, :dest, :exfty, :etm,
      iif(:box > 0, :t4 / :box, 0), iif(:t4 > 0, :wght * 1000 / :t4, 0), iif(:t4 > 0, :cbm * 1000 / :t4, 0),
      iif(:t4 > 0, :cbm * 1000 / :t4 * 1000000 / 6000, 0), :s1, '', :pkm);
  end
end^

-- Customer styles of a notice's lines from the waiting list: RWO lines,
-- size lines and the manifests' lines of the same RWO colours.
create or alter procedure sp_updkesto_cstyle (x1 integer)
as
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable cstyle varchar(35);
begin
  for select j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :x1 into :jno, :job, :rwo, :acol do
  begin
    cstyle = null;
    select max(cstyle) from tbl_sop where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol into :cstyle;
    if (cstyle is not null) then
    begin
      update tbl_kesto_rwo set cstyle = :cstyle where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo
        and acol = :acol and cstyle is distinct from :cstyle;
      update tbl_kesto_d set cstyle = :cstyle where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo
        and acol = :acol and cstyle is distinct from :cstyle;
      update tbl_kesto_voyage_rwo set cstyle = :cstyle where seq = :x1 and j_no = :jno and j2_job = :job
        and rwo = :rwo and acol = :acol and cstyle is distinct from :cstyle;
      update tbl_kesto_voyage_d set cstyle = :cstyle where seq = :x1 and j_no = :jno and j2_job = :job
        and rwo = :rwo and acol = :acol and cstyle is distinct from :cstyle;
    end
  end
end^

-- Refreshes a notice's RWO lines from the waiting list (order line, style,
-- customer colour name where none is typed) and their quantities.
create or alter procedure sp_kesto_updrwo (x1 integer)
as
begin
  update tbl_kesto_rwo r set
    ordline = coalesce((select min(s.ordline) from tbl_sop s where s.j_no = r.j_no and s.j2_job = r.j2_job
                        and s.rwo = r.rwo and s.acol = r.acol), r.ordline),
    cname = coalesce(nullif(r.cname, ''), (select first 1 c.cname from tbl_erpcolorname c where c.j_no = r.j_no
                                          and c.acol = r.acol), r.cname)
    where r.seq = :x1;
  execute procedure sp_updkesto_cstyle(:x1);
  execute procedure sp_kesto_updrwosqty(:x1);
end^

-- Customer PO and colour name of the manifests' RWO lines from the notice's
-- RWO lines where the manifest line has none.
create or alter procedure sp_kesto_updcustpo
as
begin
  update tbl_kesto_voyage_rwo v set
    custpo = coalesce(nullif(v.custpo, ''), (select first 1 r.custpo from tbl_kesto_rwo r where r.seq = v.seq
                                            and r.j2_job = v.j2_job and r.rwo = v.rwo and r.acol = v.acol), v.custpo),
    cname = coalesce(nullif(v.cname, ''), (select first 1 r.cname from tbl_kesto_rwo r where r.seq = v.seq
                                          and r.j2_job = v.j2_job and r.rwo = v.rwo and r.acol = v.acol), v.cname)
    where coalesce(v.custpo, '') = '' or coalesce(v.cname, '') = '';
end^

-- Manifest RWO lines of a notice (-1: of every notice): qty the notice line's
-- RWO quantity, sqty the sum of the manifest's size lines.
create or alter procedure sp_kesto_voyage_updrwosqty (x1 integer)
as
begin
  update tbl_kesto_voyage_rwo v set
    qty = coalesce((select max(r.qty) from tbl_kesto_rwo r where r.seq = v.seq and r.j2_job = v.j2_job
                    and r.rwo = v.rwo and r.acol = v.acol), v.qty),
    sqty = coalesce((select sum(coalesce(d.sqty, 0)) from tbl_kesto_voyage_d d where d.seq = v.seq
                     and d.seq1 = v.seq1 and d.j2_job = v.j2_job and d.rwo = v.rwo and d.acol = v.acol), 0)
    where v.seq = :x1 or :x1 = -1;
end^

-- Manifest totals of a notice (-1: of every notice): each size line's
-- difference from what the rounds shipped on it, the open quantity, then the
-- RWO lines' quantities.
create or alter procedure sp_kesto_voyage_recalc (x1 integer)
as
begin
  update tbl_kesto_voyage_d set diff = coalesce(shpd, 0) - coalesce(sqty, 0),
    osqty = maxvalue(0, coalesce(sqty, 0) - coalesce(shpd, 0))
    where (seq = :x1 or :x1 = -1)
      and (diff is distinct from coalesce(shpd, 0) - coalesce(sqty, 0)
           or osqty is distinct from maxvalue(0, coalesce(sqty, 0) - coalesce(shpd, 0)));
  execute procedure sp_kesto_voyage_updrwosqty(:x1);
end^

-- Renames notice x1 from x2 to x3: the header, its manifests, and the
-- ex-factory rounds of the plant's QNs that named it. A number the plant
-- already uses is refused and nothing changes.
create or alter procedure sp_kesto_changekestonumber (x1 integer, x2 varchar(20), x3 varchar(20))
as
declare variable plant varchar(10);
declare variable old varchar(20);
begin
  select tplant, kesto from tbl_kesto_m where seq = :x1 into :plant, :old;
  if (old is null or trim(coalesce(x3, '')) = '') then
    exit;
  if (old is distinct from x2) then
    exception e_kesto_refused 'Kesto ' || :x1 || ' is no longer ' || coalesce(:x2, '') || '.';
  if (exists (select 1 from tbl_kesto_m where kesto = :x3 and tplant = :plant and seq <> :x1)) then
    exception e_kesto_refused 'Kesto # ' || :x3 || ' already exists.';
  update tbl_kesto_m set kesto = :x3 where seq = :x1;
  update tbl_kesto_voyage_m set kesto = :x3 where seq = :x1;
  update tbl_kesto_writeoff set swing_kesto = :x3 where swing_kesto = :x2 and tplant = :plant;
  update tbl_kesto_writeoff set h_kesto = :x3 where h_kesto = :x2 and tplant = :plant;
  update tbl_lwo l set ekesto1 = :x3 where l.ekesto1 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto2 = :x3 where l.ekesto2 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto3 = :x3 where l.ekesto3 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto4 = :x3 where l.ekesto4 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto5 = :x3 where l.ekesto5 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto6 = :x3 where l.ekesto6 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto7 = :x3 where l.ekesto7 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto8 = :x3 where l.ekesto8 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto9 = :x3 where l.ekesto9 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto10 = :x3 where l.ekesto10 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto11 = :x3 where l.ekesto11 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto12 = :x3 where l.ekesto12 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto13 = :x3 where l.ekesto13 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto14 = :x3 where l.ekesto14 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
  update tbl_lwo l set ekesto15 = :x3 where l.ekesto15 = :x2
    and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.tplant = :plant);
end^

-- Data of the weekly shipment chart: every notice of the year x1 and week x2
-- with its notice and ex-factory quantities.
create or alter procedure sp_kesto_genshpchart (x1 integer, x2 integer)
as
begin
  delete from tbl_kesto_shpchart where yr = :x1 and wk = :x2;
  insert into tbl_kesto_shpchart (yr, wk, seq, kesto, tplant, exfty, sqty, eqty)
    select :x1, :x2, m.seq, m.kesto, m.tplant, m.exfty,
           coalesce((select sum(coalesce(d.sqty, 0)) from tbl_kesto_d d where d.seq = m.seq), 0),
           coalesce((select sum(coalesce(d.shpd, 0)) from tbl_kesto_d d where d.seq = m.seq), 0)
      from tbl_kesto_m m
      where m.wk = :x2 and f_year(m.exfty) = :x1;
end^

-- Data of the weekly ex-factory chart: a project's ex-factory quantity by the
-- ISO week of each round date.
create or alter procedure sp_kesto_genextable (x1 varchar(20))
as
declare variable d date;
declare variable q integer;
begin
  delete from tbl_kesto_extable where j_no = :x1;
  for
      select r.dt, coalesce(r.qty, 0) from v_lwo_rounds r join tblshedule s on s.pline = r.pline and s.seq = r.seq
        where s.j_no = :x1 and r.point = 'EX-FTY' and r.dt is not null and r.qty <> 0
    into :d, :q
  do
    update or insert into tbl_kesto_extable (j_no, yr, wk, eqty)
      values (:x1, extract(year from :d), f_weekofyear(:d),
              coalesce((select eqty from tbl_kesto_extable where j_no = :x1 and yr = extract(year from :d)
                        and wk = f_weekofyear(:d)), 0) + :q)
      matching (j_no, yr, wk);
end^

-- Packing-line totals of a notice: the manifests' packing lines brought up to
-- date, manifest by manifest. The packing lines' own procedure comes with the
-- manifests; it is called by name so that this one installs before it.
create or alter procedure sp_kesto_updpack_ttl (x1 integer)
as
declare variable s1 integer;
begin
  for select seq1 from tbl_kesto_voyage_m where seq = :x1 order by seq1 into :s1 do
    execute statement ('execute procedure sp_kesto_updpack(?, ?)') (:x1, :s1);
end^

set term ; ^
