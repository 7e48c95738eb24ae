-- Goal achievement of the SAH demo QNs' ledger days, behind v_ga_percent and
-- the GAI % of the SAH + GAI% print: goal, output in normal plus overtime and
-- output with chase-back time, in SL and KB.
update line_shjs l set
  flag6 = (select q.flag6 from tblshedule q where q.pline = l.pline and q.seq = l.seq),
  pqty = round(l.diff_sp * 100 / (84 + mod(l.dseq * 7, 18))),
  aqty = l.diff_sp - mod(l.dseq * 13, 30),
  aqty1 = mod(l.dseq * 13, 30),
  aqty1_sp = 0
where l.pline in ('T001U', 'T101K') and l.seq between 801 and 813 and l.flag = '0';

-- The days' totals as the row rules make them (diff = aqty + aqty1).
SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable dseq integer;
begin
  for select pline, seq, dseq from line_shjs
      where pline in ('T001U', 'T101K') and seq between 801 and 813 and flag = '0'
      into :line, :seq, :dseq
  do
    execute procedure sp_line_shjs_rules(:line, :seq, :dseq, 1, 2);
end^
SET TERM ; ^

-- A reference-size customer (TAIL1) for the label size ratio print: bras with
-- number sizes and cups, briefs with letter sizes, undies with dual sizes, on
-- sequences 821 and up of line T001U, not yet started: one after the other,
-- the first where QN 813 finishes.
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('TL100-B-01-A-S', 'B1', 'BRA', 'TL');
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('TL200-K-01-A-S', 'K1', 'BRIEF', 'TL');
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('TL300-U-01-A-S', 'U1', 'UNDIES', 'TL');

SET TERM ^ ;
execute block
as
declare variable i integer;
declare variable art varchar(20);
declare variable f6 varchar(5);
declare variable sizes varchar(60);
declare variable cups varchar(20);
declare variable s varchar(60);
declare variable c varchar(5);
declare variable p integer;
declare variable k integer;
declare variable d integer;
begin
  i = 0;
  d = 0;
  while (i < 3) do
  begin
    i = i + 1;
    if (i = 1) then begin art = 'TL100-B-01-A-S'; f6 = 'B1'; sizes = '32,34,36,38,'; cups = 'A,B,C,'; end
    if (i = 2) then begin art = 'TL200-K-01-A-S'; f6 = 'K1'; sizes = 'S,M,L,XL,'; cups = ','; end
    if (i = 3) then begin art = 'TL300-U-01-A-S'; f6 = 'U1'; sizes = 'S/M,L/XL,'; cups = ','; end
    insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, cwo, rwo, cwono1, fccs, acol, artno,
        cstyle, flag6, qty, scqty, yzh, flag3, cfksrq, cfwcrq, pd4, tmu, asah, tbu, ysjhl, awf, sjrs_a, ysdx, iecls1)
      values ('T001U', 820 + :i, 'SL', 'SO82' || :i, 1, 'TAIL2601', 'W82' || :i, 'C82' || :i, '1/1',
        'QNT001U-82' || :i, '1/1', '01', :art, 'TAIL-' || :f6, :f6, 2400, 2400, 0, '',
        dateadd(22 + 4 * :i day to current_date), dateadd(26 + 4 * :i day to current_date), dateadd(-10 day to current_date),
        0.2, 0.25, 80, 85, 20, 0, 3, '1');
    -- Quantities per cup and size, the cups' shares 2 : 3 : 1 of the sizes' 1 : 3 : 4 : 2.
    while (cups <> '') do
    begin
      c = left(cups, position(',' in cups) - 1);
      cups = substring(cups from position(',' in cups) + 1);
      s = sizes;
      k = 0;
      while (s <> '') do
      begin
        k = k + 1;
        p = position(',' in s);
        d = d + 1;
        insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
          values ('TAIL2601', 'SO82' || :i, 1, 'W82' || :i, '1/1', '01', 8200 + :d, :c, left(:s, :p - 1),
            decode(:k, 1, 100, 2, 300, 3, 400, 200) * decode(:c, 'A', 2, 'B', 3, 'C', 1, 4) / 3 + :d);
        s = substring(s from p + 1);
      end
    end
  end
end^
SET TERM ; ^
