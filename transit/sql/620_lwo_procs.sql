-- Server procedures of the transit ledger: the size lines of a QN, its
-- deduction rows and its flow-state letters.

set term ^ ;

-- The QN's ledger rows, one per size line of its RWO colour (tbl_rwo_size, in
-- did order). A new row takes the size's RWO quantity as qty and the QN's
-- share of it as pqty (largest remainder, so that the shares add up to the QN
-- quantity); a row already there keeps what was entered and only has its
-- identity and qty refreshed. Without size lines: one row with an empty size
-- and qty = pqty = the QN quantity. The QN's tbl_lwo_dt row is made too.
create or alter procedure sp_tbllwo (x1 varchar(10), x2 integer)
as
declare variable jno varchar(22);
declare variable ordl integer;
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable scqty bigint;
declare variable total bigint;
declare variable lines integer;
declare variable did integer;
declare variable cup varchar(5);
declare variable siz varchar(5);
declare variable q integer;
declare variable share bigint;
declare variable grp integer;
begin
  select coalesce(j_no, ''), coalesce(ordline, 0), coalesce(j2_job, ''), coalesce(rwo, ''), acol, coalesce(scqty, 0)
    from tblshedule where pline = :x1 and seq = :x2
    into :jno, :ordl, :job, :rwo, :acol, :scqty;
  if (row_count = 0) then
    exit;
  if (not exists (select 1 from tbl_lwo_dt where pline = :x1 and seq = :x2)) then
    insert into tbl_lwo_dt (pline, seq, cfmd) values (:x1, :x2, 0);

  select count(*), coalesce(sum(coalesce(qty, 0)), 0) from tbl_rwo_size
    where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
    into :lines, :total;
  if (lines = 0) then
  begin
    if (not exists (select 1 from tbl_lwo where pline = :x1 and seq = :x2)) then
      insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz, qty, pqty)
      values (:x1, :x2, :jno, :ordl, :job, :rwo, :acol, 1, '', '', '', :scqty, :scqty);
    exit;
  end

  grp = gen_id(gen_lr_share, 1);
  insert into tmp_lr_share (grp, k, w)
    select :grp, did, iif(:total > 0, coalesce(qty, 0), 0) from tbl_rwo_size
    where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
  execute procedure sp_lr_share(:grp, :scqty);
  for select r.did, r.cup, r.siz, r.qty, t.share
        from tbl_rwo_size r join tmp_lr_share t on t.grp = :grp and t.k = r.did
        where r.j_no = :jno and r.j2_job = :job and r.rwo = :rwo and r.acol = :acol
        order by r.did
        into :did, :cup, :siz, :q, :share
  do
  begin
    if (exists (select 1 from tbl_lwo where pline = :x1 and seq = :x2 and did = :did)) then
      update tbl_lwo set j_no = :jno, ordline = :ordl, j2_job = :job, rwo = :rwo, acol = :acol, cup = :cup, siz = :siz,
                         psiz = trim(coalesce(:siz, '')) || trim(coalesce(:cup, '')), qty = :q
        where pline = :x1 and seq = :x2 and did = :did
          and (j_no is distinct from :jno or ordline is distinct from :ordl or j2_job is distinct from :job
               or rwo is distinct from :rwo or acol is distinct from :acol or cup is distinct from :cup
               or siz is distinct from :siz or qty is distinct from :q
               or psiz is distinct from trim(coalesce(:siz, '')) || trim(coalesce(:cup, '')));
    else
    begin
      -- A size breakdown of the QN's split gives what stays with it.
      select first 1 coalesce(t.tmqty, coalesce(t.pqty, 0) - coalesce(t.mqty, 0) - coalesce(t.mqty1, 0))
        from tbl_lwo_tmp t where t.pline = :x1 and t.seq = :x2 and t.did = :did
        order by t.dt desc
        into :share;
      insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz, qty, pqty)
      values (:x1, :x2, :jno, :ordl, :job, :rwo, :acol, :did, :cup, :siz,
              trim(coalesce(:siz, '')) || trim(coalesce(:cup, '')), :q, :share);
    end
  end
  delete from tmp_lr_share where grp = :grp;
end^

-- The QN's deduction rows, one per ledger size line: new rows start with no
-- deductions; rows already there keep theirs and have the size line's
-- identity and quantities refreshed.
create or alter procedure sp_tbllwo_sample (x1 varchar(10), x2 integer)
as
declare variable did integer;
declare variable jno varchar(22);
declare variable ordl integer;
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable cup varchar(5);
declare variable siz varchar(5);
declare variable psiz varchar(10);
declare variable pqty integer;
declare variable tqty integer;
begin
  for select did, j_no, ordline, j2_job, rwo, acol, cup, siz, psiz, pqty, tqty from tbl_lwo
      where pline = :x1 and seq = :x2
      into :did, :jno, :ordl, :job, :rwo, :acol, :cup, :siz, :psiz, :pqty, :tqty
  do
  begin
    update tbl_lwo_sample set j_no = :jno, ordline = :ordl, j2_job = :job, rwo = :rwo, acol = :acol, cup = :cup,
                              siz = :siz, psiz = :psiz, pqty = :pqty, tqty = :tqty
      where pline = :x1 and seq = :x2 and did = :did
        and (j_no is distinct from :jno or ordline is distinct from :ordl or j2_job is distinct from :job
             or rwo is distinct from :rwo or acol is distinct from :acol or cup is distinct from :cup
             or siz is distinct from :siz or psiz is distinct from :psiz or pqty is distinct from :pqty
             or tqty is distinct from :tqty);
    if (not exists (select 1 from tbl_lwo_sample where pline = :x1 and seq = :x2 and did = :did)) then
      insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz, pqty, tqty,
                                  t1_sp, s_sp, tst_sp, aq_sp, atst_sp, t2_sp, t3_sp,
                                  t1_wr, s_wr, aq_wr, t2_wr, t3_wr, t1_ls, s_ls, aq_ls, t2_ls, t3_ls, ppsp)
      values (:x1, :x2, :jno, :ordl, :job, :rwo, :acol, :did, :cup, :siz, :psiz, :pqty, :tqty,
              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  end
end^

-- The QN's flow-state letters (tblshedule.flag4, flag401 = its first letter),
-- over the size lines with a QN quantity. Per flow, X is its first stage and Y
-- its second: nothing entered; X started (b); X complete (B); Y started with X
-- not complete (d) or complete (D); both complete (E). Flows 2 to 4 use the
-- letters f-H, j-L, m-P and stay blank until they start. Flow 1 with nothing
-- entered reads "A" when those size lines add up to the QN quantity (scqty,
-- above 0), else "a"; a stored "B" is never lowered to either. The row is written only when a letter changes.
create or alter procedure sp_calcflag4_1 (x1 varchar(10), x2 integer)
as
declare variable n integer;
declare variable px integer;
declare variable pc integer;
declare variable tx integer;
declare variable tc integer;
declare variable sx integer;
declare variable sc integer;
declare variable wx integer;
declare variable wc integer;
declare variable kx integer;
declare variable kc integer;
declare variable fx integer;
declare variable fc integer;
declare variable ex integer;
declare variable ec integer;
declare variable ix integer;
declare variable ic integer;
declare variable oldf varchar(5);
declare variable oldf1 varchar(5);
declare variable qty integer;
declare variable alloc integer;
declare variable c1 char(1);
declare variable f varchar(5);

declare function letter (n integer, xs integer, xc integer, ys integer, yc integer, letters char(5))
returns char(1)
as
begin
  if (xs = 0 and xc = 0 and ys = 0 and yc = 0) then
    return ' ';
  if (ys = 0 and yc = 0) then
    return substring(letters from iif(n > 0 and xc = n, 2, 1) for 1);
  if (n > 0 and xc = n and yc = n) then
    return substring(letters from 5 for 1);
  return substring(letters from iif(n > 0 and xc = n, 4, 3) for 1);
end

begin
  select flag4, flag401 from tblshedule where pline = :x1 and seq = :x2 into :oldf, :oldf1;
  if (row_count = 0) then
    exit;
  select count(*),
         coalesce(sum(iif(coalesce(tqty, 0) <> 0, 1, 0)), 0), coalesce(sum(iif(cmp = 1, 1, 0)), 0),
         coalesce(sum(iif(coalesce(ttqty, 0) <> 0, 1, 0)), 0), coalesce(sum(iif(cmp1 = 1, 1, 0)), 0),
         coalesce(sum(iif(coalesce(tsqty, 0) <> 0, 1, 0)), 0), coalesce(sum(iif(cmps = 1, 1, 0)), 0),
         coalesce(sum(iif(coalesce(tpqty, 0) <> 0, 1, 0)), 0), coalesce(sum(iif(cmp2 = 1, 1, 0)), 0),
         coalesce(sum(iif(coalesce(tip, 0) <> 0, 1, 0)), 0), coalesce(sum(iif(cmpip = 1, 1, 0)), 0),
         coalesce(sum(iif(coalesce(tfqty, 0) <> 0, 1, 0)), 0), coalesce(sum(iif(cmp3 = 1, 1, 0)), 0),
         coalesce(sum(iif(coalesce(teqty, 0) <> 0, 1, 0)), 0), coalesce(sum(iif(cmp4 = 1, 1, 0)), 0),
         coalesce(sum(iif(coalesce(tiqty, 0) <> 0, 1, 0)), 0), coalesce(sum(iif(cmpi = 1, 1, 0)), 0)
    from tbl_lwo where pline = :x1 and seq = :x2 and pqty > 0
    into :n, :px, :pc, :tx, :tc, :sx, :sc, :wx, :wc, :kx, :kc, :fx, :fc, :ex, :ec, :ix, :ic;

  c1 = letter(n, px, pc, tx, tc, 'bBdDE');
  if (c1 = ' ') then
  begin
    -- nothing entered: "A" once the size lines hold the whole QN quantity;
    -- a marker already issued ("B") stays
    select coalesce(scqty, 0) from tblshedule where pline = :x1 and seq = :x2 into :qty;
    select coalesce(sum(pqty), 0) from tbl_lwo where pline = :x1 and seq = :x2 and pqty > 0 into :alloc;
    c1 = iif(qty > 0 and alloc = qty, 'A', 'a');
    if (substring(coalesce(oldf, '') from 1 for 1) = 'B') then
      c1 = 'B';
  end
  f = trim(trailing from c1 || letter(n, sx, sc, wx, wc, 'fFgGH') || letter(n, kx, kc, fx, fc, 'jJkKL')
                        || letter(n, ex, ec, ix, ic, 'mMnNP'));
  if (oldf is distinct from f or oldf1 is distinct from c1) then
    update tblshedule set flag4 = :f, flag401 = :c1 where pline = :x1 and seq = :x2;
end^

-- The flow-state letters of the open QNs of a plant, workshop and line (an
-- empty argument does not narrow).
create or alter procedure sp_calcflag4_fty (x1 varchar(10), x2 varchar(10), x3 varchar(10))
as
declare variable l varchar(10);
declare variable s integer;
begin
  for select pline, seq from tblshedule
      where coalesce(yzh, 0) = 0
        and (coalesce(:x1, '') = '' or tplant = :x1)
        and (coalesce(:x2, '') = '' or tshop = :x2)
        and (coalesce(:x3, '') = '' or pline = :x3)
      into :l, :s
  do
    execute procedure sp_calcflag4_1(:l, :s);
end^

set term ; ^
