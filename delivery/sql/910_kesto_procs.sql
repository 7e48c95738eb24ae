-- Server procedures of the delivery notices: the size lines and QN slots of an
-- RWO line, the notice's RWO totals, the outstanding RWOs of a plant, the
-- status text, removals, the write-off rows and the WO summary.

set term ^ ;

-- Slots are the QNs of the RWO colour by cfksrq, line and seq, at most 25.
-- Each size line takes the slot QNs' ledger figures of the same did (qty the
-- QN quantity, pkqty picked, t1-t3 the transits, aqqty AQL passed, t4qty
-- ex-factory); the typed sqty is given out to the slots in order, each slot
-- up to its quantity less what other notices give the same QN. shpd counts
-- the ex-factory rounds that name this notice; diff = shpd - sqty.
create or alter procedure sp_kesto_generate (x1 integer, x2 integer)
as
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable ordl integer;
declare variable cstyle varchar(35);
declare variable kesto varchar(20);
declare variable k integer;
declare variable pl varchar(10);
declare variable qseq integer;
declare variable qn varchar(25);
declare variable did integer;
declare variable cur integer;
declare variable psiz varchar(10);
declare variable cpsiz varchar(10);
declare variable q integer;
declare variable cq integer;
declare variable vq integer;
declare variable vpk integer;
declare variable vt1 integer;
declare variable vt2 integer;
declare variable vt3 integer;
declare variable vaq integer;
declare variable vt4 integer;
declare variable vshp integer;
declare variable shp integer;
declare variable sq integer;
declare variable rem integer;
declare variable o integer;
declare variable l1 varchar(10);
declare variable s1 integer;
declare variable n1 varchar(25);
declare variable a1q integer;
declare variable a1p integer;
declare variable a1pk integer;
declare variable a1t1 integer;
declare variable a1t2 integer;
declare variable a1t3 integer;
declare variable a1aq integer;
declare variable a1t4 integer;
declare variable l2 varchar(10);
declare variable s2 integer;
declare variable n2 varchar(25);
declare variable a2q integer;
declare variable a2p integer;
declare variable a2pk integer;
declare variable a2t1 integer;
declare variable a2t2 integer;
declare variable a2t3 integer;
declare variable a2aq integer;
declare variable a2t4 integer;
declare variable l3 varchar(10);
declare variable s3 integer;
declare variable n3 varchar(25);
declare variable a3q integer;
declare variable a3p integer;
declare variable a3pk integer;
declare variable a3t1 integer;
declare variable a3t2 integer;
declare variable a3t3 integer;
declare variable a3aq integer;
declare variable a3t4 integer;
declare variable l4 varchar(10);
declare variable s4 integer;
declare variable n4 varchar(25);
declare variable a4q integer;
declare variable a4p integer;
declare variable a4pk integer;
declare variable a4t1 integer;
declare variable a4t2 integer;
declare variable a4t3 integer;
declare variable a4aq integer;
declare variable a4t4 integer;
declare variable l5 varchar(10);
declare variable s5 integer;
declare variable n5 varchar(25);
declare variable a5q integer;
declare variable a5p integer;
declare variable a5pk integer;
declare variable a5t1 integer;
declare variable a5t2 integer;
declare variable a5t3 integer;
declare variable a5aq integer;
declare variable a5t4 integer;
declare variable l6 varchar(10);
declare variable s6 integer;
declare variable n6 varchar(25);
declare variable a6q integer;
declare variable a6p integer;
declare variable a6pk integer;
declare variable a6t1 integer;
declare variable a6t2 integer;
declare variable a6t3 integer;
declare variable a6aq integer;
declare variable a6t4 integer;
declare variable l7 varchar(10);
declare variable s7 integer;
declare variable n7 varchar(25);
declare variable a7q integer;
declare variable a7p integer;
declare variable a7pk integer;
declare variable a7t1 integer;
declare variable a7t2 integer;
declare variable a7t3 integer;
declare variable a7aq integer;
declare variable a7t4 integer;
declare variable l8 varchar(10);
declare variable s8 integer;
declare variable n8 varchar(25);
declare variable a8q integer;
declare variable a8p integer;
declare variable a8pk integer;
declare variable a8t1 integer;
declare variable a8t2 integer;
declare variable a8t3 integer;
declare variable a8aq integer;
declare variable a8t4 integer;
declare variable l9 varchar(10);
declare variable s9 integer;
declare variable n9 varchar(25);
declare variable a9q integer;
declare variable a9p integer;
declare variable a9pk integer;
declare variable a9t1 integer;
declare variable a9t2 integer;
declare variable a9t3 integer;
declare variable a9aq integer;
declare variable a9t4 integer;
declare variable l10 varchar(10);
declare variable s10 integer;
declare variable n10 varchar(25);
declare variable a10q integer;
declare variable a10p integer;
declare variable a10pk integer;
declare variable a10t1 integer;
declare variable a10t2 integer;
declare variable a10t3 integer;
declare variable a10aq integer;
declare variable a10t4 integer;
declare variable l11 varchar(10);
declare variable s11 integer;
declare variable n11 varchar(25);
declare variable a11q integer;
declare variable a11p integer;
declare variable a11pk integer;
declare variable a11t1 integer;
declare variable a11t2 integer;
declare variable a11t3 integer;
declare variable a11aq integer;
declare variable a11t4 integer;
declare variable l12 varchar(10);
declare variable s12 integer;
declare variable n12 varchar(25);
declare variable a12q integer;
declare variable a12p integer;
declare variable a12pk integer;
declare variable a12t1 integer;
declare variable a12t2 integer;
declare variable a12t3 integer;
declare variable a12aq integer;
declare variable a12t4 integer;
declare variable l13 varchar(10);
declare variable s13 integer;
declare variable n13 varchar(25);
declare variable a13q integer;
declare variable a13p integer;
declare variable a13pk integer;
declare variable a13t1 integer;
declare variable a13t2 integer;
declare variable a13t3 integer;
declare variable a13aq integer;
declare variable a13t4 integer;
declare variable l14 varchar(10);
declare variable s14 integer;
declare variable n14 varchar(25);
declare variable a14q integer;
declare variable a14p integer;
declare variable a14pk integer;
declare variable a14t1 integer;
declare variable a14t2 integer;
declare variable a14t3 integer;
declare variable a14aq integer;
declare variable a14t4 integer;
declare variable l15 varchar(10);
declare variable s15 integer;
declare variable n15 varchar(25);
declare variable a15q integer;
declare variable a15p integer;
declare variable a15pk integer;
declare variable a15t1 integer;
declare variable a15t2 integer;
declare variable a15t3 integer;
declare variable a15aq integer;
declare variable a15t4 integer;
declare variable l16 varchar(10);
declare variable s16 integer;
declare variable n16 varchar(25);
declare variable a16q integer;
declare variable a16p integer;
declare variable a16pk integer;
declare variable a16t1 integer;
declare variable a16t2 integer;
declare variable a16t3 integer;
declare variable a16aq integer;
declare variable a16t4 integer;
declare variable l17 varchar(10);
declare variable s17 integer;
declare variable n17 varchar(25);
declare variable a17q integer;
declare variable a17p integer;
declare variable a17pk integer;
declare variable a17t1 integer;
declare variable a17t2 integer;
declare variable a17t3 integer;
declare variable a17aq integer;
declare variable a17t4 integer;
declare variable l18 varchar(10);
declare variable s18 integer;
declare variable n18 varchar(25);
declare variable a18q integer;
declare variable a18p integer;
declare variable a18pk integer;
declare variable a18t1 integer;
declare variable a18t2 integer;
declare variable a18t3 integer;
declare variable a18aq integer;
declare variable a18t4 integer;
declare variable l19 varchar(10);
declare variable s19 integer;
declare variable n19 varchar(25);
declare variable a19q integer;
declare variable a19p integer;
declare variable a19pk integer;
declare variable a19t1 integer;
declare variable a19t2 integer;
declare variable a19t3 integer;
declare variable a19aq integer;
declare variable a19t4 integer;
declare variable l20 varchar(10);
declare variable s20 integer;
declare variable n20 varchar(25);
declare variable a20q integer;
declare variable a20p integer;
declare variable a20pk integer;
declare variable a20t1 integer;
declare variable a20t2 integer;
declare variable a20t3 integer;
declare variable a20aq integer;
declare variable a20t4 integer;
declare variable l21 varchar(10);
declare variable s21 integer;
declare variable n21 varchar(25);
declare variable a21q integer;
declare variable a21p integer;
declare variable a21pk integer;
declare variable a21t1 integer;
declare variable a21t2 integer;
declare variable a21t3 integer;
declare variable a21aq integer;
declare variable a21t4 integer;
declare variable l22 varchar(10);
declare variable s22 integer;
declare variable n22 varchar(25);
declare variable a22q integer;
declare variable a22p integer;
declare variable a22pk integer;
declare variable a22t1 integer;
declare variable a22t2 integer;
declare variable a22t3 integer;
declare variable a22aq integer;
declare variable a22t4 integer;
declare variable l23 varchar(10);
declare variable s23 integer;
declare variable n23 varchar(25);
declare variable a23q integer;
declare variable a23p integer;
declare variable a23pk integer;
declare variable a23t1 integer;
declare variable a23t2 integer;
declare variable a23t3 integer;
declare variable a23aq integer;
declare variable a23t4 integer;
declare variable l24 varchar(10);
declare variable s24 integer;
declare variable n24 varchar(25);
declare variable a24q integer;
declare variable a24p integer;
declare variable a24pk integer;
declare variable a24t1 integer;
declare variable a24t2 integer;
declare variable a24t3 integer;
declare variable a24aq integer;
declare variable a24t4 integer;
declare variable l25 varchar(10);
declare variable s25 integer;
declare variable n25 varchar(25);
declare variable a25q integer;
declare variable a25p integer;
declare variable a25pk integer;
declare variable a25t1 integer;
declare variable a25t2 integer;
declare variable a25t3 integer;
declare variable a25aq integer;
declare variable a25t4 integer;
declare variable done smallint;
-- The size lines of the slot QNs, did by did.
declare c_lines cursor for (
  select l.did, l.psiz, l.qty, l.pline, l.seq, l.pqty, l.tqty, l.ttqty, l.tpqty, l.tfqty, l.aq_qty, l.teqty,
      iif(l.ekesto1 = :kesto, coalesce(l.eq1, 0), 0) + iif(l.ekesto2 = :kesto, coalesce(l.eq2, 0), 0) + iif(l.ekesto3 = :kesto, coalesce(l.eq3, 0), 0) + iif(l.ekesto4 = :kesto, coalesce(l.eq4, 0), 0) + iif(l.ekesto5 = :kesto, coalesce(l.eq5, 0), 0) + iif(l.ekesto6 = :kesto, coalesce(l.eq6, 0), 0) + iif(l.ekesto7 = :kesto, coalesce(l.eq7, 0), 0) + iif(l.ekesto8 = :kesto, coalesce(l.eq8, 0), 0) + iif(l.ekesto9 = :kesto, coalesce(l.eq9, 0), 0) + iif(l.ekesto10 = :kesto, coalesce(l.eq10, 0), 0) + iif(l.ekesto11 = :kesto, coalesce(l.eq11, 0), 0) + iif(l.ekesto12 = :kesto, coalesce(l.eq12, 0), 0) + iif(l.ekesto13 = :kesto, coalesce(l.eq13, 0), 0) + iif(l.ekesto14 = :kesto, coalesce(l.eq14, 0), 0) + iif(l.ekesto15 = :kesto, coalesce(l.eq15, 0), 0) as shipped
    from tbl_lwo l
    where (l.pline = :l1 and l.seq = :s1) or (l.pline = :l2 and l.seq = :s2) or (l.pline = :l3 and l.seq = :s3) or (l.pline = :l4 and l.seq = :s4) or (l.pline = :l5 and l.seq = :s5) or (l.pline = :l6 and l.seq = :s6) or (l.pline = :l7 and l.seq = :s7) or (l.pline = :l8 and l.seq = :s8) or (l.pline = :l9 and l.seq = :s9) or (l.pline = :l10 and l.seq = :s10) or (l.pline = :l11 and l.seq = :s11) or (l.pline = :l12 and l.seq = :s12) or (l.pline = :l13 and l.seq = :s13) or (l.pline = :l14 and l.seq = :s14) or (l.pline = :l15 and l.seq = :s15) or (l.pline = :l16 and l.seq = :s16) or (l.pline = :l17 and l.seq = :s17) or (l.pline = :l18 and l.seq = :s18) or (l.pline = :l19 and l.seq = :s19) or (l.pline = :l20 and l.seq = :s20) or (l.pline = :l21 and l.seq = :s21) or (l.pline = :l22 and l.seq = :s22) or (l.pline = :l23 and l.seq = :s23) or (l.pline = :l24 and l.seq = :s24) or (l.pline = :l25 and l.seq = :s25)
    order by l.did);
begin
  select j_no, j2_job, rwo, acol, ordline, cstyle from tbl_kesto_rwo where seq = :x1 and dseq = :x2
    into :jno, :job, :rwo, :acol, :ordl, :cstyle;
  if (row_count = 0) then
    exit;
  select kesto from tbl_kesto_m where seq = :x1 into :kesto;
  if (ordl is null) then
    select min(ordline) from tbl_sop where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol into :ordl;
  ordl = coalesce(ordl, 0);
  if (cstyle is null) then
    select max(cstyle) from tbl_sop where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol into :cstyle;

  k = 0;
  for select pline, seq, cwono1 from tblshedule
      where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
      order by cfksrq, pline, seq
      rows 25
      into :pl, :qseq, :qn
  do
  begin
    k = k + 1;
    if (k = 1) then begin l1 = pl; s1 = qseq; n1 = qn; end
    else if (k = 2) then begin l2 = pl; s2 = qseq; n2 = qn; end
    else if (k = 3) then begin l3 = pl; s3 = qseq; n3 = qn; end
    else if (k = 4) then begin l4 = pl; s4 = qseq; n4 = qn; end
    else if (k = 5) then begin l5 = pl; s5 = qseq; n5 = qn; end
    else if (k = 6) then begin l6 = pl; s6 = qseq; n6 = qn; end
    else if (k = 7) then begin l7 = pl; s7 = qseq; n7 = qn; end
    else if (k = 8) then begin l8 = pl; s8 = qseq; n8 = qn; end
    else if (k = 9) then begin l9 = pl; s9 = qseq; n9 = qn; end
    else if (k = 10) then begin l10 = pl; s10 = qseq; n10 = qn; end
    else if (k = 11) then begin l11 = pl; s11 = qseq; n11 = qn; end
    else if (k = 12) then begin l12 = pl; s12 = qseq; n12 = qn; end
    else if (k = 13) then begin l13 = pl; s13 = qseq; n13 = qn; end
    else if (k = 14) then begin l14 = pl; s14 = qseq; n14 = qn; end
    else if (k = 15) then begin l15 = pl; s15 = qseq; n15 = qn; end
    else if (k = 16) then begin l16 = pl; s16 = qseq; n16 = qn; end
    else if (k = 17) then begin l17 = pl; s17 = qseq; n17 = qn; end
    else if (k = 18) then begin l18 = pl; s18 = qseq; n18 = qn; end
    else if (k = 19) then begin l19 = pl; s19 = qseq; n19 = qn; end
    else if (k = 20) then begin l20 = pl; s20 = qseq; n20 = qn; end
    else if (k = 21) then begin l21 = pl; s21 = qseq; n21 = qn; end
    else if (k = 22) then begin l22 = pl; s22 = qseq; n22 = qn; end
    else if (k = 23) then begin l23 = pl; s23 = qseq; n23 = qn; end
    else if (k = 24) then begin l24 = pl; s24 = qseq; n24 = qn; end
    else if (k = 25) then begin l25 = pl; s25 = qseq; n25 = qn; end
  end
  update or insert into tbl_kesto_h (seq, j_no, j2_job, rwo, acol, qn1, q1line, qn2, q2line, qn3, q3line, qn4, q4line, qn5, q5line, qn6, q6line, qn7, q7line, qn8, q8line, qn9, q9line, qn10, q10line, qn11, q11line, qn12, q12line, qn13, q13line, qn14, q14line, qn15, q15line, qn16, q16line, qn17, q17line, qn18, q18line, qn19, q19line, qn20, q20line, qn21, q21line, qn22, q22line, qn23, q23line, qn24, q24line, qn25, q25line)
    values (:x1, :jno, :job, :rwo, :acol, :n1, :l1, :n2, :l2, :n3, :l3, :n4, :l4, :n5, :l5, :n6, :l6, :n7, :l7, :n8, :l8, :n9, :l9, :n10, :l10, :n11, :l11, :n12, :l12, :n13, :l13, :n14, :l14, :n15, :l15, :n16, :l16, :n17, :l17, :n18, :l18, :n19, :l19, :n20, :l20, :n21, :l21, :n22, :l22, :n23, :l23, :n24, :l24, :n25, :l25)
    matching (seq, j_no, j2_job, rwo, acol);

  if (k = 0) then
  begin
    -- No QN yet: the RWO colour's own size lines.
    for select did, trim(coalesce(siz, '')) || trim(coalesce(cup, '')), qty from tbl_rwo_size
        where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
        into :did, :psiz, :q
    do
    begin
      sq = null;
      select sqty from tbl_kesto_d where seq = :x1 and j_no = :jno and j2_job = :job and ordline = :ordl
        and rwo = :rwo and acol = :acol and did = :did into :sq;
      update or insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, cstyle, shpd, diff)
        values (:x1, :jno, :job, :ordl, :rwo, :acol, :did, :psiz, :q, :cstyle, 0, -coalesce(:sq, 0))
        matching (seq, j_no, j2_job, ordline, rwo, acol, did);
    end
    exit;
  end

  cur = null;
  shp = 0;
  open c_lines;
  while (1 = 1) do
  begin
    fetch c_lines into :did, :psiz, :q, :pl, :qseq, :vq, :vpk, :vt1, :vt2, :vt3, :vaq, :vt4, :vshp;
    done = iif(row_count = 0, 1, 0);
    -- A new did, or the end of the lines, writes the size line of the did before.
    if (cur is not null and (done = 1 or did <> cur)) then
    begin
      sq = null;
      select sqty from tbl_kesto_d where seq = :x1 and j_no = :jno and j2_job = :job and ordline = :ordl
        and rwo = :rwo and acol = :acol and did = :cur into :sq;
      rem = coalesce(sq, 0);
      if (l1 is not null) then
      begin
        a1p = 0;
        if (rem > 0 and coalesce(a1q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l1, :n1) returning_values :o;
          a1p = minvalue(rem, maxvalue(0, a1q - o));
          rem = rem - a1p;
        end
      end
      if (l2 is not null) then
      begin
        a2p = 0;
        if (rem > 0 and coalesce(a2q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l2, :n2) returning_values :o;
          a2p = minvalue(rem, maxvalue(0, a2q - o));
          rem = rem - a2p;
        end
      end
      if (l3 is not null) then
      begin
        a3p = 0;
        if (rem > 0 and coalesce(a3q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l3, :n3) returning_values :o;
          a3p = minvalue(rem, maxvalue(0, a3q - o));
          rem = rem - a3p;
        end
      end
      if (l4 is not null) then
      begin
        a4p = 0;
        if (rem > 0 and coalesce(a4q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l4, :n4) returning_values :o;
          a4p = minvalue(rem, maxvalue(0, a4q - o));
          rem = rem - a4p;
        end
      end
      if (l5 is not null) then
      begin
        a5p = 0;
        if (rem > 0 and coalesce(a5q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l5, :n5) returning_values :o;
          a5p = minvalue(rem, maxvalue(0, a5q - o));
          rem = rem - a5p;
        end
      end
      if (l6 is not null) then
      begin
        a6p = 0;
        if (rem > 0 and coalesce(a6q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l6, :n6) returning_values :o;
          a6p = minvalue(rem, maxvalue(0, a6q - o));
          rem = rem - a6p;
        end
      end
      if (l7 is not null) then
      begin
        a7p = 0;
        if (rem > 0 and coalesce(a7q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l7, :n7) returning_values :o;
          a7p = minvalue(rem, maxvalue(0, a7q - o));
          rem = rem - a7p;
        end
      end
      if (l8 is not null) then
      begin
        a8p = 0;
        if (rem > 0 and coalesce(a8q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l8, :n8) returning_values :o;
          a8p = minvalue(rem, maxvalue(0, a8q - o));
          rem = rem - a8p;
        end
      end
      if (l9 is not null) then
      begin
        a9p = 0;
        if (rem > 0 and coalesce(a9q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l9, :n9) returning_values :o;
          a9p = minvalue(rem, maxvalue(0, a9q - o));
          rem = rem - a9p;
        end
      end
      if (l10 is not null) then
      begin
        a10p = 0;
        if (rem > 0 and coalesce(a10q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l10, :n10) returning_values :o;
          a10p = minvalue(rem, maxvalue(0, a10q - o));
          rem = rem - a10p;
        end
      end
      if (l11 is not null) then
      begin
        a11p = 0;
        if (rem > 0 and coalesce(a11q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l11, :n11) returning_values :o;
          a11p = minvalue(rem, maxvalue(0, a11q - o));
          rem = rem - a11p;
        end
      end
      if (l12 is not null) then
      begin
        a12p = 0;
        if (rem > 0 and coalesce(a12q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l12, :n12) returning_values :o;
          a12p = minvalue(rem, maxvalue(0, a12q - o));
          rem = rem - a12p;
        end
      end
      if (l13 is not null) then
      begin
        a13p = 0;
        if (rem > 0 and coalesce(a13q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l13, :n13) returning_values :o;
          a13p = minvalue(rem, maxvalue(0, a13q - o));
          rem = rem - a13p;
        end
      end
      if (l14 is not null) then
      begin
        a14p = 0;
        if (rem > 0 and coalesce(a14q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l14, :n14) returning_values :o;
          a14p = minvalue(rem, maxvalue(0, a14q - o));
          rem = rem - a14p;
        end
      end
      if (l15 is not null) then
      begin
        a15p = 0;
        if (rem > 0 and coalesce(a15q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l15, :n15) returning_values :o;
          a15p = minvalue(rem, maxvalue(0, a15q - o));
          rem = rem - a15p;
        end
      end
      if (l16 is not null) then
      begin
        a16p = 0;
        if (rem > 0 and coalesce(a16q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l16, :n16) returning_values :o;
          a16p = minvalue(rem, maxvalue(0, a16q - o));
          rem = rem - a16p;
        end
      end
      if (l17 is not null) then
      begin
        a17p = 0;
        if (rem > 0 and coalesce(a17q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l17, :n17) returning_values :o;
          a17p = minvalue(rem, maxvalue(0, a17q - o));
          rem = rem - a17p;
        end
      end
      if (l18 is not null) then
      begin
        a18p = 0;
        if (rem > 0 and coalesce(a18q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l18, :n18) returning_values :o;
          a18p = minvalue(rem, maxvalue(0, a18q - o));
          rem = rem - a18p;
        end
      end
      if (l19 is not null) then
      begin
        a19p = 0;
        if (rem > 0 and coalesce(a19q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l19, :n19) returning_values :o;
          a19p = minvalue(rem, maxvalue(0, a19q - o));
          rem = rem - a19p;
        end
      end
      if (l20 is not null) then
      begin
        a20p = 0;
        if (rem > 0 and coalesce(a20q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l20, :n20) returning_values :o;
          a20p = minvalue(rem, maxvalue(0, a20q - o));
          rem = rem - a20p;
        end
      end
      if (l21 is not null) then
      begin
        a21p = 0;
        if (rem > 0 and coalesce(a21q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l21, :n21) returning_values :o;
          a21p = minvalue(rem, maxvalue(0, a21q - o));
          rem = rem - a21p;
        end
      end
      if (l22 is not null) then
      begin
        a22p = 0;
        if (rem > 0 and coalesce(a22q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l22, :n22) returning_values :o;
          a22p = minvalue(rem, maxvalue(0, a22q - o));
          rem = rem - a22p;
        end
      end
      if (l23 is not null) then
      begin
        a23p = 0;
        if (rem > 0 and coalesce(a23q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l23, :n23) returning_values :o;
          a23p = minvalue(rem, maxvalue(0, a23q - o));
          rem = rem - a23p;
        end
      end
      if (l24 is not null) then
      begin
        a24p = 0;
        if (rem > 0 and coalesce(a24q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l24, :n24) returning_values :o;
          a24p = minvalue(rem, maxvalue(0, a24q - o));
          rem = rem - a24p;
        end
      end
      if (l25 is not null) then
      begin
        a25p = 0;
        if (rem > 0 and coalesce(a25q, 0) > 0) then
        begin
          execute procedure sp_kesto_othershare(:x1, :jno, :job, :rwo, :acol, :cur, :l25, :n25) returning_values :o;
          a25p = minvalue(rem, maxvalue(0, a25q - o));
          rem = rem - a25p;
        end
      end
      update or insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, cstyle, shpd, diff, q1qty, q1pqty, q1pkqty, q1t1qty, q1t2qty, q1t3qty, q1aqqty, q1t4qty, q2qty, q2pqty, q2pkqty, q2t1qty, q2t2qty, q2t3qty, q2aqqty, q2t4qty, q3qty, q3pqty, q3pkqty, q3t1qty, q3t2qty, q3t3qty, q3aqqty, q3t4qty, q4qty, q4pqty, q4pkqty, q4t1qty, q4t2qty, q4t3qty, q4aqqty, q4t4qty, q5qty, q5pqty, q5pkqty, q5t1qty, q5t2qty, q5t3qty, q5aqqty, q5t4qty, q6qty, q6pqty, q6pkqty, q6t1qty, q6t2qty, q6t3qty, q6aqqty, q6t4qty, q7qty, q7pqty, q7pkqty, q7t1qty, q7t2qty, q7t3qty, q7aqqty, q7t4qty, q8qty, q8pqty, q8pkqty, q8t1qty, q8t2qty, q8t3qty, q8aqqty, q8t4qty, q9qty, q9pqty, q9pkqty, q9t1qty, q9t2qty, q9t3qty, q9aqqty, q9t4qty, q10qty, q10pqty, q10pkqty, q10t1qty, q10t2qty, q10t3qty, q10aqqty, q10t4qty, q11qty, q11pqty, q11pkqty, q11t1qty, q11t2qty, q11t3qty, q11aqqty, q11t4qty, q12qty, q12pqty, q12pkqty, q12t1qty, q12t2qty, q12t3qty, q12aqqty, q12t4qty, q13qty, q13pqty, q13pkqty, q13t1qty, q13t2qty, q13t3qty, q13aqqty, q13t4qty, q14qty, q14pqty, q14pkqty, q14t1qty, q14t2qty, q14t3qty, q14aqqty, q14t4qty, q15qty, q15pqty, q15pkqty, q15t1qty, q15t2qty, q15t3qty, q15aqqty, q15t4qty, q16qty, q16pqty, q16pkqty, q16t1qty, q16t2qty, q16t3qty, q16aqqty, q16t4qty, q17qty, q17pqty, q17pkqty, q17t1qty, q17t2qty, q17t3qty, q17aqqty, q17t4qty, q18qty, q18pqty, q18pkqty, q18t1qty, q18t2qty, q18t3qty, q18aqqty, q18t4qty, q19qty, q19pqty, q19pkqty, q19t1qty, q19t2qty, q19t3qty, q19aqqty, q19t4qty, q20qty, q20pqty, q20pkqty, q20t1qty, q20t2qty, q20t3qty, q20aqqty, q20t4qty, q21qty, q21pqty, q21pkqty, q21t1qty, q21t2qty, q21t3qty, q21aqqty, q21t4qty, q22qty, q22pqty, q22pkqty, q22t1qty, q22t2qty, q22t3qty, q22aqqty, q22t4qty, q23qty, q23pqty, q23pkqty, q23t1qty, q23t2qty, q23t3qty, q23aqqty, q23t4qty, q24qty, q24pqty, q24pkqty, q24t1qty, q24t2qty, q24t3qty, q24aqqty, q24t4qty, q25qty, q25pqty, q25pkqty, q25t1qty, q25t2qty, q25t3qty, q25aqqty, q25t4qty)
        values (:x1, :jno, :job, :ordl, :rwo, :acol, :cur, :cpsiz, :cq, :cstyle, :shp, :shp - coalesce(:sq, 0), :a1q, :a1p, :a1pk, :a1t1, :a1t2, :a1t3, :a1aq, :a1t4, :a2q, :a2p, :a2pk, :a2t1, :a2t2, :a2t3, :a2aq, :a2t4, :a3q, :a3p, :a3pk, :a3t1, :a3t2, :a3t3, :a3aq, :a3t4, :a4q, :a4p, :a4pk, :a4t1, :a4t2, :a4t3, :a4aq, :a4t4, :a5q, :a5p, :a5pk, :a5t1, :a5t2, :a5t3, :a5aq, :a5t4, :a6q, :a6p, :a6pk, :a6t1, :a6t2, :a6t3, :a6aq, :a6t4, :a7q, :a7p, :a7pk, :a7t1, :a7t2, :a7t3, :a7aq, :a7t4, :a8q, :a8p, :a8pk, :a8t1, :a8t2, :a8t3, :a8aq, :a8t4, :a9q, :a9p, :a9pk, :a9t1, :a9t2, :a9t3, :a9aq, :a9t4, :a10q, :a10p, :a10pk, :a10t1, :a10t2, :a10t3, :a10aq, :a10t4, :a11q, :a11p, :a11pk, :a11t1, :a11t2, :a11t3, :a11aq, :a11t4, :a12q, :a12p, :a12pk, :a12t1, :a12t2, :a12t3, :a12aq, :a12t4, :a13q, :a13p, :a13pk, :a13t1, :a13t2, :a13t3, :a13aq, :a13t4, :a14q, :a14p, :a14pk, :a14t1, :a14t2, :a14t3, :a14aq, :a14t4, :a15q, :a15p, :a15pk, :a15t1, :a15t2, :a15t3, :a15aq, :a15t4, :a16q, :a16p, :a16pk, :a16t1, :a16t2, :a16t3, :a16aq, :a16t4, :a17q, :a17p, :a17pk, :a17t1, :a17t2, :a17t3, :a17aq, :a17t4, :a18q, :a18p, :a18pk, :a18t1, :a18t2, :a18t3, :a18aq, :a18t4, :a19q, :a19p, :a19pk, :a19t1, :a19t2, :a19t3, :a19aq, :a19t4, :a20q, :a20p, :a20pk, :a20t1, :a20t2, :a20t3, :a20aq, :a20t4, :a21q, :a21p, :a21pk, :a21t1, :a21t2, :a21t3, :a21aq, :a21t4, :a22q, :a22p, :a22pk, :a22t1, :a22t2, :a22t3, :a22aq, :a22t4, :a23q, :a23p, :a23pk, :a23t1, :a23t2, :a23t3, :a23aq, :a23t4, :a24q, :a24p, :a24pk, :a24t1, :a24t2, :a24t3, :a24aq, :a24t4, :a25q, :a25p, :a25pk, :a25t1, :a25t2, :a25t3, :a25aq, :a25t4)
        matching (seq, j_no, j2_job, ordline, rwo, acol, did);
      a1q = null; a1p = null; a1pk = null; a1t1 = null; a1t2 = null; a1t3 = null; a1aq = null; a1t4 = null;
      a2q = null; a2p = null; a2pk = null; a2t1 = null; a2t2 = null; a2t3 = null; a2aq = null; a2t4 = null;
      a3q = null; a3p = null; a3pk = null; a3t1 = null; a3t2 = null; a3t3 = null; a3aq = null; a3t4 = null;
      a4q = null; a4p = null; a4pk = null; a4t1 = null; a4t2 = null; a4t3 = null; a4aq = null; a4t4 = null;
      a5q = null; a5p = null; a5pk = null; a5t1 = null; a5t2 = null; a5t3 = null; a5aq = null; a5t4 = null;
      a6q = null; a6p = null; a6pk = null; a6t1 = null; a6t2 = null; a6t3 = null; a6aq = null; a6t4 = null;
      a7q = null; a7p = null; a7pk = null; a7t1 = null; a7t2 = null; a7t3 = null; a7aq = null; a7t4 = null;
      a8q = null; a8p = null; a8pk = null; a8t1 = null; a8t2 = null; a8t3 = null; a8aq = null; a8t4 = null;
      a9q = null; a9p = null; a9pk = null; a9t1 = null; a9t2 = null; a9t3 = null; a9aq = null; a9t4 = null;
      a10q = null; a10p = null; a10pk = null; a10t1 = null; a10t2 = null; a10t3 = null; a10aq = null; a10t4 = null;
      a11q = null; a11p = null; a11pk = null; a11t1 = null; a11t2 = null; a11t3 = null; a11aq = null; a11t4 = null;
      a12q = null; a12p = null; a12pk = null; a12t1 = null; a12t2 = null; a12t3 = null; a12aq = null; a12t4 = null;
      a13q = null; a13p = null; a13pk = null; a13t1 = null; a13t2 = null; a13t3 = null; a13aq = null; a13t4 = null;
      a14q = null; a14p = null; a14pk = null; a14t1 = null; a14t2 = null; a14t3 = null; a14aq = null; a14t4 = null;
      a15q = null; a15p = null; a15pk = null; a15t1 = null; a15t2 = null; a15t3 = null; a15aq = null; a15t4 = null;
      a16q = null; a16p = null; a16pk = null; a16t1 = null; a16t2 = null; a16t3 = null; a16aq = null; a16t4 = null;
      a17q = null; a17p = null; a17pk = null; a17t1 = null; a17t2 = null; a17t3 = null; a17aq = null; a17t4 = null;
      a18q = null; a18p = null; a18pk = null; a18t1 = null; a18t2 = null; a18t3 = null; a18aq = null; a18t4 = null;
      a19q = null; a19p = null; a19pk = null; a19t1 = null; a19t2 = null; a19t3 = null; a19aq = null; a19t4 = null;
      a20q = null; a20p = null; a20pk = null; a20t1 = null; a20t2 = null; a20t3 = null; a20aq = null; a20t4 = null;
      a21q = null; a21p = null; a21pk = null; a21t1 = null; a21t2 = null; a21t3 = null; a21aq = null; a21t4 = null;
      a22q = null; a22p = null; a22pk = null; a22t1 = null; a22t2 = null; a22t3 = null; a22aq = null; a22t4 = null;
      a23q = null; a23p = null; a23pk = null; a23t1 = null; a23t2 = null; a23t3 = null; a23aq = null; a23t4 = null;
      a24q = null; a24p = null; a24pk = null; a24t1 = null; a24t2 = null; a24t3 = null; a24aq = null; a24t4 = null;
      a25q = null; a25p = null; a25pk = null; a25t1 = null; a25t2 = null; a25t3 = null; a25aq = null; a25t4 = null;
      shp = 0;
    end
    if (done = 1) then
      leave;
    if (cur is null or did <> cur) then
    begin
      cur = did;
      cpsiz = psiz;
      cq = q;
    end
    cq = maxvalue(coalesce(cq, 0), coalesce(q, 0));
    shp = shp + coalesce(vshp, 0);
    if (pl = l1 and qseq = s1) then begin a1q = vq; a1pk = vpk; a1t1 = vt1; a1t2 = vt2; a1t3 = vt3; a1aq = vaq; a1t4 = vt4; end
    else if (pl = l2 and qseq = s2) then begin a2q = vq; a2pk = vpk; a2t1 = vt1; a2t2 = vt2; a2t3 = vt3; a2aq = vaq; a2t4 = vt4; end
    else if (pl = l3 and qseq = s3) then begin a3q = vq; a3pk = vpk; a3t1 = vt1; a3t2 = vt2; a3t3 = vt3; a3aq = vaq; a3t4 = vt4; end
    else if (pl = l4 and qseq = s4) then begin a4q = vq; a4pk = vpk; a4t1 = vt1; a4t2 = vt2; a4t3 = vt3; a4aq = vaq; a4t4 = vt4; end
    else if (pl = l5 and qseq = s5) then begin a5q = vq; a5pk = vpk; a5t1 = vt1; a5t2 = vt2; a5t3 = vt3; a5aq = vaq; a5t4 = vt4; end
    else if (pl = l6 and qseq = s6) then begin a6q = vq; a6pk = vpk; a6t1 = vt1; a6t2 = vt2; a6t3 = vt3; a6aq = vaq; a6t4 = vt4; end
    else if (pl = l7 and qseq = s7) then begin a7q = vq; a7pk = vpk; a7t1 = vt1; a7t2 = vt2; a7t3 = vt3; a7aq = vaq; a7t4 = vt4; end
    else if (pl = l8 and qseq = s8) then begin a8q = vq; a8pk = vpk; a8t1 = vt1; a8t2 = vt2; a8t3 = vt3; a8aq = vaq; a8t4 = vt4; end
    else if (pl = l9 and qseq = s9) then begin a9q = vq; a9pk = vpk; a9t1 = vt1; a9t2 = vt2; a9t3 = vt3; a9aq = vaq; a9t4 = vt4; end
    else if (pl = l10 and qseq = s10) then begin a10q = vq; a10pk = vpk; a10t1 = vt1; a10t2 = vt2; a10t3 = vt3; a10aq = vaq; a10t4 = vt4; end
    else if (pl = l11 and qseq = s11) then begin a11q = vq; a11pk = vpk; a11t1 = vt1; a11t2 = vt2; a11t3 = vt3; a11aq = vaq; a11t4 = vt4; end
    else if (pl = l12 and qseq = s12) then begin a12q = vq; a12pk = vpk; a12t1 = vt1; a12t2 = vt2; a12t3 = vt3; a12aq = vaq; a12t4 = vt4; end
    else if (pl = l13 and qseq = s13) then begin a13q = vq; a13pk = vpk; a13t1 = vt1; a13t2 = vt2; a13t3 = vt3; a13aq = vaq; a13t4 = vt4; end
    else if (pl = l14 and qseq = s14) then begin a14q = vq; a14pk = vpk; a14t1 = vt1; a14t2 = vt2; a14t3 = vt3; a14aq = vaq; a14t4 = vt4; end
    else if (pl = l15 and qseq = s15) then begin a15q = vq; a15pk = vpk; a15t1 = vt1; a15t2 = vt2; a15t3 = vt3; a15aq = vaq; a15t4 = vt4; end
    else if (pl = l16 and qseq = s16) then begin a16q = vq; a16pk = vpk; a16t1 = vt1; a16t2 = vt2; a16t3 = vt3; a16aq = vaq; a16t4 = vt4; end
    else if (pl = l17 and qseq = s17) then begin a17q = vq; a17pk = vpk; a17t1 = vt1; a17t2 = vt2; a17t3 = vt3; a17aq = vaq; a17t4 = vt4; end
    else if (pl = l18 and qseq = s18) then begin a18q = vq; a18pk = vpk; a18t1 = vt1; a18t2 = vt2; a18t3 = vt3; a18aq = vaq; a18t4 = vt4; end
    else if (pl = l19 and qseq = s19) then begin a19q = vq; a19pk = vpk; a19t1 = vt1; a19t2 = vt2; a19t3 = vt3; a19aq = vaq; a19t4 = vt4; end
    else if (pl = l20 and qseq = s20) then begin a20q = vq; a20pk = vpk; a20t1 = vt1; a20t2 = vt2; a20t3 = vt3; a20aq = vaq; a20t4 = vt4; end
    else if (pl = l21 and qseq = s21) then begin a21q = vq; a21pk = vpk; a21t1 = vt1; a21t2 = vt2; a21t3 = vt3; a21aq = vaq; a21t4 = vt4; end
    else if (pl = l22 and qseq = s22) then begin a22q = vq; a22pk = vpk; a22t1 = vt1; a22t2 = vt2; a22t3 = vt3; a22aq = vaq; a22t4 = vt4; end
    else if (pl = l23 and qseq = s23) then begin a23q = vq; a23pk = vpk; a23t1 = vt1; a23t2 = vt2; a23t3 = vt3; a23aq = vaq; a23t4 = vt4; end
    else if (pl = l24 and qseq = s24) then begin a24q = vq; a24pk = vpk; a24t1 = vt1; a24t2 = vt2; a24t3 = vt3; a24aq = vaq; a24t4 = vt4; end
    else if (pl = l25 and qseq = s25) then begin a25q = vq; a25pk = vpk; a25t1 = vt1; a25t2 = vt2; a25t3 = vt3; a25aq = vaq; a25t4 = vt4; end
  end
  close c_lines;
end^

-- What the other notices give one QN (line x7, number x8) of a size line.
create or alter procedure sp_kesto_othershare (x1 integer, x2 varchar(20), x3 varchar(10), x4 varchar(10),
  x5 varchar(4), x6 integer, x7 varchar(10), x8 varchar(25))
returns (o integer)
as
begin
  select coalesce(sum(iif(h.q1line = :x7 and h.qn1 is not distinct from :x8, coalesce(d.q1pqty, 0), 0) + iif(h.q2line = :x7 and h.qn2 is not distinct from :x8, coalesce(d.q2pqty, 0), 0) + iif(h.q3line = :x7 and h.qn3 is not distinct from :x8, coalesce(d.q3pqty, 0), 0) + iif(h.q4line = :x7 and h.qn4 is not distinct from :x8, coalesce(d.q4pqty, 0), 0) + iif(h.q5line = :x7 and h.qn5 is not distinct from :x8, coalesce(d.q5pqty, 0), 0) + iif(h.q6line = :x7 and h.qn6 is not distinct from :x8, coalesce(d.q6pqty, 0), 0) + iif(h.q7line = :x7 and h.qn7 is not distinct from :x8, coalesce(d.q7pqty, 0), 0) + iif(h.q8line = :x7 and h.qn8 is not distinct from :x8, coalesce(d.q8pqty, 0), 0) + iif(h.q9line = :x7 and h.qn9 is not distinct from :x8, coalesce(d.q9pqty, 0), 0) + iif(h.q10line = :x7 and h.qn10 is not distinct from :x8, coalesce(d.q10pqty, 0), 0) + iif(h.q11line = :x7 and h.qn11 is not distinct from :x8, coalesce(d.q11pqty, 0), 0) + iif(h.q12line = :x7 and h.qn12 is not distinct from :x8, coalesce(d.q12pqty, 0), 0) + iif(h.q13line = :x7 and h.qn13 is not distinct from :x8, coalesce(d.q13pqty, 0), 0) + iif(h.q14line = :x7 and h.qn14 is not distinct from :x8, coalesce(d.q14pqty, 0), 0) + iif(h.q15line = :x7 and h.qn15 is not distinct from :x8, coalesce(d.q15pqty, 0), 0) + iif(h.q16line = :x7 and h.qn16 is not distinct from :x8, coalesce(d.q16pqty, 0), 0) + iif(h.q17line = :x7 and h.qn17 is not distinct from :x8, coalesce(d.q17pqty, 0), 0) + iif(h.q18line = :x7 and h.qn18 is not distinct from :x8, coalesce(d.q18pqty, 0), 0) + iif(h.q19line = :x7 and h.qn19 is not distinct from :x8, coalesce(d.q19pqty, 0), 0) + iif(h.q20line = :x7 and h.qn20 is not distinct from :x8, coalesce(d.q20pqty, 0), 0) + iif(h.q21line = :x7 and h.qn21 is not distinct from :x8, coalesce(d.q21pqty, 0), 0) + iif(h.q22line = :x7 and h.qn22 is not distinct from :x8, coalesce(d.q22pqty, 0), 0) + iif(h.q23line = :x7 and h.qn23 is not distinct from :x8, coalesce(d.q23pqty, 0), 0) + iif(h.q24line = :x7 and h.qn24 is not distinct from :x8, coalesce(d.q24pqty, 0), 0) + iif(h.q25line = :x7 and h.qn25 is not distinct from :x8, coalesce(d.q25pqty, 0), 0)), 0)
    from tbl_kesto_d d
    join tbl_kesto_h h on h.seq = d.seq and h.j_no = d.j_no and h.j2_job = d.j2_job and h.rwo = d.rwo and h.acol = d.acol
    where d.j2_job = :x3 and d.rwo = :x4 and d.acol = :x5 and d.did = :x6 and d.j_no = :x2 and d.seq <> :x1
    into :o;
end^

-- Pieces carried out of a notice's size line to another notice (held and
-- delayed pieces once carried). Held or delayed pieces carried on count on
-- the target only: a notice's quantity counts less this (its stored
-- quantity stays).
create or alter function f_kesto_carriedout (seq integer, jno varchar(20), job varchar(10), rwo varchar(10),
  acol varchar(4), did integer)
returns integer
as
begin
  return coalesce((select sum(iif(coalesce(w.h_ysw, 0) = 1, coalesce(w.hqty, 0), 0)
                              + iif(coalesce(w.ysw, 0) = 1, coalesce(w.swing, 0), 0))
                     from tbl_kesto_writeoff w
                     where w.seq = :seq and w.j_no = :jno and w.j2_job = :job and w.rwo = :rwo and w.acol = :acol
                       and w.did = :did), 0);
end^

-- The size's typed quantity on the plant's other notices, carried pieces
-- counted once (f_kesto_carriedout).
create or alter procedure sp_kesto_ttlshpqty (x1 varchar(10), x2 integer, x3 varchar(10), x4 varchar(10),
  x5 varchar(4), x6 varchar(10))
returns (ttl_shp integer)
as
begin
  select coalesce(sum(coalesce(d.sqty, 0) - f_kesto_carriedout(d.seq, d.j_no, d.j2_job, d.rwo, d.acol, d.did)), 0)
    from tbl_kesto_d d join tbl_kesto_m m on m.seq = d.seq
    where m.tplant = :x1 and d.seq <> :x2 and d.j2_job = :x3 and d.rwo = :x4 and d.acol = :x5 and d.psiz = :x6
    into :ttl_shp;
  suspend;
end^

-- RWO lines of a notice (-1: of every notice): qty the RWO colour's waiting-list
-- quantity, sqty the sum of its size lines; a missing order line or style is
-- taken from the waiting list.
create or alter procedure sp_kesto_updrwosqty (x1 integer)
as
declare variable seq integer;
declare variable dseq integer;
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable q integer;
declare variable sq integer;
declare variable ordl integer;
declare variable cstyle varchar(35);
begin
  for select seq, dseq, j_no, j2_job, rwo, acol, ordline, cstyle from tbl_kesto_rwo
      where seq = :x1 or :x1 = -1
      into :seq, :dseq, :jno, :job, :rwo, :acol, :ordl, :cstyle
  do
  begin
    select sum(coalesce(qty, 0)), coalesce(:ordl, min(ordline)), coalesce(:cstyle, max(cstyle)) from tbl_sop
      where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
      into :q, :ordl, :cstyle;
    select sum(coalesce(sqty, 0)) from tbl_kesto_d
      where seq = :seq and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
      into :sq;
    update tbl_kesto_rwo set qty = coalesce(:q, 0), sqty = coalesce(:sq, 0), ordline = :ordl, cstyle = :cstyle
      where seq = :seq and dseq = :dseq
        and (qty is distinct from coalesce(:q, 0) or sqty is distinct from coalesce(:sq, 0)
             or ordline is distinct from :ordl or cstyle is distinct from :cstyle);
  end
end^

-- The plant's RWO colours still to go on a notice (quantity less every
-- notice's typed quantity, carried pieces counted once), under the run stamp;
-- x3 'CRTE': CRTE projects only.
-- The customer PO is the first PO of the colour's sales orders.
create or alter procedure sp_kesto_outstanding (x1 timestamp, x2 varchar(10), x3 varchar(10))
as
declare variable p varchar(10);
begin
  p = upper(trim(coalesce(x2, '')));
  if (p = 'QUORINSL') then p = 'SL';
  if (p = 'KBT') then p = 'KB';
  delete from tbl_kesto_outstanding where tm = :x1;
  insert into tbl_kesto_outstanding (tm, fty, j_no, j2_job, custpo, rwo, cstyle, acol, fwdt, exdt, ddt, qty, oqty)
    select :x1, :x2, g.j_no, g.j2_job,
           (select min(p.pono) from tbl_erpsopo p
              where p.j_no = g.j_no and trim(coalesce(p.pono, '')) <> ''
                and exists (select 1 from tbl_sop o where o.sopno = p.sopno and o.j_no = g.j_no and o.j2_job = g.j2_job
                              and o.rwo = g.rwo and o.acol = g.acol)),
           g.rwo, g.cstyle, g.acol, g.fwdt, g.exdt, g.ddt, g.qty,
           g.qty - coalesce((select sum(coalesce(d.sqty, 0) - f_kesto_carriedout(d.seq, d.j_no, d.j2_job, d.rwo, d.acol, d.did))
                             from tbl_kesto_d d
                             where d.j2_job = g.j2_job and d.rwo = g.rwo and d.acol = g.acol and d.j_no = g.j_no), 0)
      from (select s.j_no, s.j2_job, s.rwo, s.acol, max(s.cstyle) cstyle, min(s.fdt) fwdt,
                   min(cast(s.exfty as date)) exdt, min(s.ddt) ddt, sum(coalesce(s.qty, 0)) qty
              from tbl_sop s
              where (s.tplant = :p
                     or (:p = 'CN' and s.tplant in ('SL', 'GG', 'RX'))
                     or (:p = 'GX' and s.tplant in ('GG', 'RX'))
                     or (:p = 'GD' and s.tplant = 'SL'))
                and (coalesce(:x3, '') <> 'CRTE' or s.j_no like 'CRTE%')
              group by s.j_no, s.j2_job, s.rwo, s.acol) g
      where g.qty - coalesce((select sum(coalesce(d.sqty, 0) - f_kesto_carriedout(d.seq, d.j_no, d.j2_job, d.rwo, d.acol, d.did))
                             from tbl_kesto_d d
                              where d.j2_job = g.j2_job and d.rwo = g.rwo and d.acol = g.acol and d.j_no = g.j_no), 0) > 0;
end^

-- The saved notice's stage text from its status; a notice waiting for the
-- write-off (3) moves on to 4 once every write-off row is confirmed.
create or alter procedure sp_kesto_updstatus_1 (x1 integer)
as
declare variable st varchar(3);
declare variable stt varchar(50);
begin
  select status from tbl_kesto_m where seq = :x1 into :st;
  if (row_count = 0) then
    exit;
  if (st = '3' and exists (select 1 from tbl_kesto_writeoff where seq = :x1)
      and not exists (select 1 from tbl_kesto_writeoff where seq = :x1 and coalesce(cfm, 0) <> 1)) then
    st = '4';
  stt = case st
          when '0' then 'Kesto apply'
          when '01' then 'Kesto apply'
          when '1' then 'Kesto active'
          when '2' then 'Kesto manifest instruction'
          when '20' then 'Kesto manifest confirmation'
          when '3' then 'Kesto waiting for write off inactive sku'
          when '4' then 'Kesto waiting for delay shpt balance sku'
          when '5' then 'Kesto to be acted'
          when '6' then 'Kesto acted'
        end;
  update tbl_kesto_m set status = :st, stt = :stt
    where seq = :x1 and (status is distinct from :st or stt is distinct from :stt);
  -- A notice made on screen takes its customer code from its number's last
  -- two characters and its customer from its first RWO line's project.
  update tbl_kesto_m m set m.cust = f_right(trim(m.kesto), 2)
    where m.seq = :x1 and coalesce(m.cust, '') = '' and char_length(trim(coalesce(m.kesto, ''))) >= 2;
  update tbl_kesto_m m set m.customer = (select first 1 left(r.j_no, 4) from tbl_kesto_rwo r where r.seq = m.seq
                                         order by r.dseq)
    where m.seq = :x1 and coalesce(m.customer, '') = ''
      and exists (select 1 from tbl_kesto_rwo r where r.seq = m.seq);
end^

-- Removes an RWO line (x2 = 0: every line) of a notice with its size lines,
-- headings, write-off rows and the manifests' lines of the RWO colour. The
-- other lines keep their numbers.
create or alter procedure sp_kesto_removerwo (x1 integer, x2 integer)
as
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
begin
  for select j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :x1 and (dseq = :x2 or :x2 = 0)
      into :jno, :job, :rwo, :acol
  do
  begin
    delete from tbl_kesto_d where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
    delete from tbl_kesto_h where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
    delete from tbl_kesto_writeoff where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
    delete from tbl_kesto_voyage_d where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
    delete from tbl_kesto_voyage_h where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
    delete from tbl_kesto_voyage_rwo where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
    delete from tbl_kesto_pack where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
  end
  delete from tbl_kesto_rwo where seq = :x1 and (dseq = :x2 or :x2 = 0);
end^

-- Removes a manifest (x2 = -1: every manifest) of a notice with its lines and
-- packing lines; the other manifests keep their numbers.
create or alter procedure sp_kesto_deletevoyage (x1 integer, x2 integer)
as
begin
  delete from tbl_kesto_pack where seq = :x1 and (seq1 = :x2 or :x2 = -1);
  delete from tbl_kesto_voyage_d where seq = :x1 and (seq1 = :x2 or :x2 = -1);
  delete from tbl_kesto_voyage_h where seq = :x1 and (seq1 = :x2 or :x2 = -1);
  delete from tbl_kesto_voyage_rwo where seq = :x1 and (seq1 = :x2 or :x2 = -1);
  delete from tbl_kesto_voyage_m where seq = :x1 and (seq1 = :x2 or :x2 = -1);
end^

-- One write-off row per size line of the notice; the typed quantities stay,
-- the size and the difference are refreshed.
create or alter procedure sp_kesto_updspqty (x1 integer)
as
declare variable plant varchar(10);
begin
  select tplant from tbl_kesto_m where seq = :x1 into :plant;
  merge into tbl_kesto_writeoff w
    using (select seq, j_no, j2_job, ordline, rwo, acol, did, psiz, diff from tbl_kesto_d where seq = :x1) d
    on w.seq = d.seq and w.j_no = d.j_no and w.j2_job = d.j2_job and w.rwo = d.rwo and w.acol = d.acol and w.did = d.did
    when matched and (w.diff is distinct from d.diff or w.psiz is distinct from d.psiz or w.ordline is distinct from d.ordline
                      or w.tplant is distinct from :plant) then
      update set w.diff = d.diff, w.psiz = d.psiz, w.ordline = d.ordline, w.tplant = :plant
    when not matched then
      insert (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, diff, tplant, cfm, ysw, h_ysw)
      values (d.seq, d.j_no, d.j2_job, d.ordline, d.rwo, d.acol, d.did, d.psiz, d.diff, :plant, 0, 0, 0);
end^

-- The WO summary of a notice under a run stamp (one WO): the RWO lines of
-- the WO are generated, then its sizes by colour (each RWO's size of the same
-- name on one row) take the RWOs' slot sums in up to ten blocks, in RWO order.
create or alter procedure sp_kesto_summary_wo (x1 timestamp, x2 integer, x3 varchar(20), x4 varchar(10))
as
declare variable dseq integer;
declare variable k integer;
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable psiz varchar(10);
declare variable vqty integer;
declare variable vpqty integer;
declare variable vt1qty integer;
declare variable vt2qty integer;
declare variable vt3qty integer;
declare variable vaqqty integer;
declare variable vt4qty integer;
declare variable r1 varchar(10);
declare variable r2 varchar(10);
declare variable r3 varchar(10);
declare variable r4 varchar(10);
declare variable r5 varchar(10);
declare variable r6 varchar(10);
declare variable r7 varchar(10);
declare variable r8 varchar(10);
declare variable r9 varchar(10);
declare variable r10 varchar(10);
begin
  for select dseq from tbl_kesto_rwo where seq = :x2 and j_no = :x3 and j2_job = :x4 order by dseq into :dseq do
    execute procedure sp_kesto_generate(:x2, :dseq);
  delete from tbl_kesto_r_tmp where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4;
  delete from tbl_kesto_r_tmp1 where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4;
  k = 0;
  for select distinct rwo from tbl_kesto_rwo where seq = :x2 and j_no = :x3 and j2_job = :x4 order by rwo into :rwo do
  begin
    k = k + 1;
    if (k = 1) then r1 = rwo;
    else if (k = 2) then r2 = rwo;
    else if (k = 3) then r3 = rwo;
    else if (k = 4) then r4 = rwo;
    else if (k = 5) then r5 = rwo;
    else if (k = 6) then r6 = rwo;
    else if (k = 7) then r7 = rwo;
    else if (k = 8) then r8 = rwo;
    else if (k = 9) then r9 = rwo;
    else if (k = 10) then r10 = rwo;
  end
  insert into tbl_kesto_r_tmp1 (tm, seq, j_no, j2_job, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10) values (:x1, :x2, :x3, :x4, :r1, :r2, :r3, :r4, :r5, :r6, :r7, :r8, :r9, :r10);
  insert into tbl_kesto_r_tmp (tm, seq, j_no, j2_job, acol, did, psiz, qty, sqty)
    select :x1, :x2, :x3, :x4, acol, min(did), psiz, sum(coalesce(qty, 0)), sum(coalesce(sqty, 0))
      from tbl_kesto_d where seq = :x2 and j_no = :x3 and j2_job = :x4
      group by acol, psiz;
  for select rwo, acol, psiz, coalesce(q1qty, 0) + coalesce(q2qty, 0) + coalesce(q3qty, 0) + coalesce(q4qty, 0) + coalesce(q5qty, 0) + coalesce(q6qty, 0) + coalesce(q7qty, 0) + coalesce(q8qty, 0) + coalesce(q9qty, 0) + coalesce(q10qty, 0) + coalesce(q11qty, 0) + coalesce(q12qty, 0) + coalesce(q13qty, 0) + coalesce(q14qty, 0) + coalesce(q15qty, 0) + coalesce(q16qty, 0) + coalesce(q17qty, 0) + coalesce(q18qty, 0) + coalesce(q19qty, 0) + coalesce(q20qty, 0) + coalesce(q21qty, 0) + coalesce(q22qty, 0) + coalesce(q23qty, 0) + coalesce(q24qty, 0) + coalesce(q25qty, 0), coalesce(q1pqty, 0) + coalesce(q2pqty, 0) + coalesce(q3pqty, 0) + coalesce(q4pqty, 0) + coalesce(q5pqty, 0) + coalesce(q6pqty, 0) + coalesce(q7pqty, 0) + coalesce(q8pqty, 0) + coalesce(q9pqty, 0) + coalesce(q10pqty, 0) + coalesce(q11pqty, 0) + coalesce(q12pqty, 0) + coalesce(q13pqty, 0) + coalesce(q14pqty, 0) + coalesce(q15pqty, 0) + coalesce(q16pqty, 0) + coalesce(q17pqty, 0) + coalesce(q18pqty, 0) + coalesce(q19pqty, 0) + coalesce(q20pqty, 0) + coalesce(q21pqty, 0) + coalesce(q22pqty, 0) + coalesce(q23pqty, 0) + coalesce(q24pqty, 0) + coalesce(q25pqty, 0), coalesce(q1t1qty, 0) + coalesce(q2t1qty, 0) + coalesce(q3t1qty, 0) + coalesce(q4t1qty, 0) + coalesce(q5t1qty, 0) + coalesce(q6t1qty, 0) + coalesce(q7t1qty, 0) + coalesce(q8t1qty, 0) + coalesce(q9t1qty, 0) + coalesce(q10t1qty, 0) + coalesce(q11t1qty, 0) + coalesce(q12t1qty, 0) + coalesce(q13t1qty, 0) + coalesce(q14t1qty, 0) + coalesce(q15t1qty, 0) + coalesce(q16t1qty, 0) + coalesce(q17t1qty, 0) + coalesce(q18t1qty, 0) + coalesce(q19t1qty, 0) + coalesce(q20t1qty, 0) + coalesce(q21t1qty, 0) + coalesce(q22t1qty, 0) + coalesce(q23t1qty, 0) + coalesce(q24t1qty, 0) + coalesce(q25t1qty, 0), coalesce(q1t2qty, 0) + coalesce(q2t2qty, 0) + coalesce(q3t2qty, 0) + coalesce(q4t2qty, 0) + coalesce(q5t2qty, 0) + coalesce(q6t2qty, 0) + coalesce(q7t2qty, 0) + coalesce(q8t2qty, 0) + coalesce(q9t2qty, 0) + coalesce(q10t2qty, 0) + coalesce(q11t2qty, 0) + coalesce(q12t2qty, 0) + coalesce(q13t2qty, 0) + coalesce(q14t2qty, 0) + coalesce(q15t2qty, 0) + coalesce(q16t2qty, 0) + coalesce(q17t2qty, 0) + coalesce(q18t2qty, 0) + coalesce(q19t2qty, 0) + coalesce(q20t2qty, 0) + coalesce(q21t2qty, 0) + coalesce(q22t2qty, 0) + coalesce(q23t2qty, 0) + coalesce(q24t2qty, 0) + coalesce(q25t2qty, 0), coalesce(q1t3qty, 0) + coalesce(q2t3qty, 0) + coalesce(q3t3qty, 0) + coalesce(q4t3qty, 0) + coalesce(q5t3qty, 0) + coalesce(q6t3qty, 0) + coalesce(q7t3qty, 0) + coalesce(q8t3qty, 0) + coalesce(q9t3qty, 0) + coalesce(q10t3qty, 0) + coalesce(q11t3qty, 0) + coalesce(q12t3qty, 0) + coalesce(q13t3qty, 0) + coalesce(q14t3qty, 0) + coalesce(q15t3qty, 0) + coalesce(q16t3qty, 0) + coalesce(q17t3qty, 0) + coalesce(q18t3qty, 0) + coalesce(q19t3qty, 0) + coalesce(q20t3qty, 0) + coalesce(q21t3qty, 0) + coalesce(q22t3qty, 0) + coalesce(q23t3qty, 0) + coalesce(q24t3qty, 0) + coalesce(q25t3qty, 0), coalesce(q1aqqty, 0) + coalesce(q2aqqty, 0) + coalesce(q3aqqty, 0) + coalesce(q4aqqty, 0) + coalesce(q5aqqty, 0) + coalesce(q6aqqty, 0) + coalesce(q7aqqty, 0) + coalesce(q8aqqty, 0) + coalesce(q9aqqty, 0) + coalesce(q10aqqty, 0) + coalesce(q11aqqty, 0) + coalesce(q12aqqty, 0) + coalesce(q13aqqty, 0) + coalesce(q14aqqty, 0) + coalesce(q15aqqty, 0) + coalesce(q16aqqty, 0) + coalesce(q17aqqty, 0) + coalesce(q18aqqty, 0) + coalesce(q19aqqty, 0) + coalesce(q20aqqty, 0) + coalesce(q21aqqty, 0) + coalesce(q22aqqty, 0) + coalesce(q23aqqty, 0) + coalesce(q24aqqty, 0) + coalesce(q25aqqty, 0), coalesce(q1t4qty, 0) + coalesce(q2t4qty, 0) + coalesce(q3t4qty, 0) + coalesce(q4t4qty, 0) + coalesce(q5t4qty, 0) + coalesce(q6t4qty, 0) + coalesce(q7t4qty, 0) + coalesce(q8t4qty, 0) + coalesce(q9t4qty, 0) + coalesce(q10t4qty, 0) + coalesce(q11t4qty, 0) + coalesce(q12t4qty, 0) + coalesce(q13t4qty, 0) + coalesce(q14t4qty, 0) + coalesce(q15t4qty, 0) + coalesce(q16t4qty, 0) + coalesce(q17t4qty, 0) + coalesce(q18t4qty, 0) + coalesce(q19t4qty, 0) + coalesce(q20t4qty, 0) + coalesce(q21t4qty, 0) + coalesce(q22t4qty, 0) + coalesce(q23t4qty, 0) + coalesce(q24t4qty, 0) + coalesce(q25t4qty, 0)
      from tbl_kesto_d where seq = :x2 and j_no = :x3 and j2_job = :x4
      into :rwo, :acol, :psiz, :vqty, :vpqty, :vt1qty, :vt2qty, :vt3qty, :vaqqty, :vt4qty
  do
  begin
    if (rwo = r1) then
      update tbl_kesto_r_tmp set r1qty = coalesce(r1qty, 0) + :vqty, r1pqty = coalesce(r1pqty, 0) + :vpqty, r1t1qty = coalesce(r1t1qty, 0) + :vt1qty, r1t2qty = coalesce(r1t2qty, 0) + :vt2qty, r1t3qty = coalesce(r1t3qty, 0) + :vt3qty, r1aqqty = coalesce(r1aqqty, 0) + :vaqqty, r1t4qty = coalesce(r1t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r2) then
      update tbl_kesto_r_tmp set r2qty = coalesce(r2qty, 0) + :vqty, r2pqty = coalesce(r2pqty, 0) + :vpqty, r2t1qty = coalesce(r2t1qty, 0) + :vt1qty, r2t2qty = coalesce(r2t2qty, 0) + :vt2qty, r2t3qty = coalesce(r2t3qty, 0) + :vt3qty, r2aqqty = coalesce(r2aqqty, 0) + :vaqqty, r2t4qty = coalesce(r2t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r3) then
      update tbl_kesto_r_tmp set r3qty = coalesce(r3qty, 0) + :vqty, r3pqty = coalesce(r3pqty, 0) + :vpqty, r3t1qty = coalesce(r3t1qty, 0) + :vt1qty, r3t2qty = coalesce(r3t2qty, 0) + :vt2qty, r3t3qty = coalesce(r3t3qty, 0) + :vt3qty, r3aqqty = coalesce(r3aqqty, 0) + :vaqqty, r3t4qty = coalesce(r3t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r4) then
      update tbl_kesto_r_tmp set r4qty = coalesce(r4qty, 0) + :vqty, r4pqty = coalesce(r4pqty, 0) + :vpqty, r4t1qty = coalesce(r4t1qty, 0) + :vt1qty, r4t2qty = coalesce(r4t2qty, 0) + :vt2qty, r4t3qty = coalesce(r4t3qty, 0) + :vt3qty, r4aqqty = coalesce(r4aqqty, 0) + :vaqqty, r4t4qty = coalesce(r4t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r5) then
      update tbl_kesto_r_tmp set r5qty = coalesce(r5qty, 0) + :vqty, r5pqty = coalesce(r5pqty, 0) + :vpqty, r5t1qty = coalesce(r5t1qty, 0) + :vt1qty, r5t2qty = coalesce(r5t2qty, 0) + :vt2qty, r5t3qty = coalesce(r5t3qty, 0) + :vt3qty, r5aqqty = coalesce(r5aqqty, 0) + :vaqqty, r5t4qty = coalesce(r5t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r6) then
      update tbl_kesto_r_tmp set r6qty = coalesce(r6qty, 0) + :vqty, r6pqty = coalesce(r6pqty, 0) + :vpqty, r6t1qty = coalesce(r6t1qty, 0) + :vt1qty, r6t2qty = coalesce(r6t2qty, 0) + :vt2qty, r6t3qty = coalesce(r6t3qty, 0) + :vt3qty, r6aqqty = coalesce(r6aqqty, 0) + :vaqqty, r6t4qty = coalesce(r6t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r7) then
      update tbl_kesto_r_tmp set r7qty = coalesce(r7qty, 0) + :vqty, r7pqty = coalesce(r7pqty, 0) + :vpqty, r7t1qty = coalesce(r7t1qty, 0) + :vt1qty, r7t2qty = coalesce(r7t2qty, 0) + :vt2qty, r7t3qty = coalesce(r7t3qty, 0) + :vt3qty, r7aqqty = coalesce(r7aqqty, 0) + :vaqqty, r7t4qty = coalesce(r7t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r8) then
      update tbl_kesto_r_tmp set r8qty = coalesce(r8qty, 0) + :vqty, r8pqty = coalesce(r8pqty, 0) + :vpqty, r8t1qty = coalesce(r8t1qty, 0) + :vt1qty, r8t2qty = coalesce(r8t2qty, 0) + :vt2qty, r8t3qty = coalesce(r8t3qty, 0) + :vt3qty, r8aqqty = coalesce(r8aqqty, 0) + :vaqqty, r8t4qty = coalesce(r8t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r9) then
      update tbl_kesto_r_tmp set r9qty = coalesce(r9qty, 0) + :vqty, r9pqty = coalesce(r9pqty, 0) + :vpqty, r9t1qty = coalesce(r9t1qty, 0) + :vt1qty, r9t2qty = coalesce(r9t2qty, 0) + :vt2qty, r9t3qty = coalesce(r9t3qty, 0) + :vt3qty, r9aqqty = coalesce(r9aqqty, 0) + :vaqqty, r9t4qty = coalesce(r9t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
    else if (rwo = r10) then
      update tbl_kesto_r_tmp set r10qty = coalesce(r10qty, 0) + :vqty, r10pqty = coalesce(r10pqty, 0) + :vpqty, r10t1qty = coalesce(r10t1qty, 0) + :vt1qty, r10t2qty = coalesce(r10t2qty, 0) + :vt2qty, r10t3qty = coalesce(r10t3qty, 0) + :vt3qty, r10aqqty = coalesce(r10aqqty, 0) + :vaqqty, r10t4qty = coalesce(r10t4qty, 0) + :vt4qty
        where tm = :x1 and seq = :x2 and j_no = :x3 and j2_job = :x4 and acol = :acol and psiz is not distinct from :psiz;
  end
end^

create or alter procedure sp_kesto_summary (x1 timestamp, x2 integer, x3 varchar(20), x4 varchar(10))
as
begin
  execute procedure sp_kesto_summary_wo(:x1, :x2, :x3, :x4);
end^

set term ; ^
