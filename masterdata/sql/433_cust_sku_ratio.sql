-- Label size ratio of a customer: the size blocks of each product type,
-- brand, category and size scheme (seq: 9 dual sizes, 8 letter sizes, 0 bras
-- of the reference-size customers, else 1), at most ten sizes a block (blk),
-- one line per cup with its quantities and ratios. One run per connection.

create global temporary table cust_sku001 (
  cust   varchar(10),
  ptyp   varchar(20),
  lst2   varchar(10),
  lst2d  varchar(30),
  flag6  varchar(10),
  seq    integer,
  blk    integer,
  s01 varchar(10), s02 varchar(10), s03 varchar(10), s04 varchar(10), s05 varchar(10),
  s06 varchar(10), s07 varchar(10), s08 varchar(10), s09 varchar(10), s10 varchar(10)
) on commit preserve rows;

create global temporary table cust_sku02 (
  cust   varchar(10),
  ptyp   varchar(20),
  lst2   varchar(10),
  lst2d  varchar(30),
  flag6  varchar(10),
  seq    integer,
  blk    integer,
  pfit   varchar(5),
  fits   integer,
  q01 integer, q02 integer, q03 integer, q04 integer, q05 integer, q06 integer,
  q07 integer, q08 integer, q09 integer, q10 integer, q11 integer, q12 integer, q21 integer,
  t01 double precision, t02 double precision, t03 double precision, t04 double precision,
  t05 double precision, t06 double precision, t07 double precision, t08 double precision,
  t09 double precision, t10 double precision, t21 double precision
) on commit preserve rows;

-- The cells of a run: quantity of one size (position n of its block) and cup;
-- u the ratio in hundredths of a per cent.
create global temporary table cust_sku_cell (
  ptyp   varchar(20),
  lst2   varchar(10),
  lst2d  varchar(30),
  flag6  varchar(10),
  seq    integer,
  blk    integer,
  n      integer,
  siz    varchar(10),
  rnk    double precision,
  pfit   varchar(5),
  q      integer,
  u      integer
) on commit preserve rows;

SET TERM ^ ;

-- Order of a size: letter sizes XS < S < M < L < XL < 2XL …, numbers by value,
-- a dual size by its first part.
create or alter function f_size_rank (s varchar(10))
returns double precision deterministic
as
declare variable p integer;
declare variable a varchar(10);
declare variable i integer;
declare variable v double precision;
begin
  a = upper(trim(coalesce(s, '')));
  p = position('/' in a);
  if (p = 0) then p = position('-' in a);
  if (p > 1) then a = left(a, p - 1);
  if (a = '') then return 0;
  if (a similar to '[0-9]+') then return cast(a as double precision);
  v = decode(a, 'XXS', 1, '2XS', 1, 'XS', 2, 'S', 3, 'M', 4, 'L', 5, 'XL', 6, 'XXL', 7, '2XL', 7, 'XXXL', 8, '3XL', 8,
             '4XL', 9, '5XL', 10, 0);
  if (v > 0) then return 1000 + v;
  -- Leading digits of a mixed code (70A, 32B): their value.
  i = 1;
  while (i <= char_length(a) and substring(a from i for 1) between '0' and '9') do i = i + 1;
  if (i > 1) then return cast(left(a, i - 1) as double precision);
  return 2000;
end^

-- Size blocks and cup lines of the customer's imported RWO size lines of the
-- QNs of the period and plant, of one style (artno or customer style) when
-- given, into this connection's work tables only: the customer's size ratio
-- list (cust_sku) is master data and is never written here.
create or alter procedure sp_gencustsku_style_fty (x1 date, x2 date, x3 varchar(10), x4 varchar(10),
  x5 varchar(35))
as
declare variable c varchar(10);
declare variable st varchar(35);
declare variable refc smallint;
declare variable k varchar(80);
declare variable lastk varchar(80);
declare variable ptyp varchar(20);
declare variable lst2 varchar(10);
declare variable flag6 varchar(10);
declare variable seq integer;
declare variable siz varchar(10);
declare variable pfit varchar(5);
declare variable p integer;
declare variable grp integer;
declare variable n integer;
declare variable rk double precision;
begin
  delete from cust_sku001;
  delete from cust_sku02;
  delete from cust_sku_cell;
  c = upper(trim(coalesce(x4, '')));
  st = upper(trim(coalesce(x5, '')));
  if (c = '') then exit;
  refc = iif(c in ('ETAA1', 'ZEZO1', 'ZORO1', 'DORU1', 'DAXO1', 'CANN1', 'PPTT1', 'TAIL1'), 1, 0);
  insert into cust_sku_cell (ptyp, lst2, lst2d, flag6, seq, siz, rnk, pfit, q)
    select ptyp, lst2, lst2d, flag6, seq, siz, f_size_rank(siz), pfit, sum(qty)
    from (select coalesce(k.ptyp, '') as ptyp, coalesce(k.lst2, '') as lst2,
            coalesce((select first 1 e.lst2d from cust_exfty e where e.cust = :c and e.lst2 = k.lst2), '') as lst2d,
            coalesce(k.flag6, '') as flag6,
            case when position('/' in r.siz) > 0 or position('-' in r.siz) > 0 then 9
                 when upper(left(r.siz, 1)) between 'A' and 'Z' then 8
                 when :refc = 1 and k.flag6 starting with 'B' then 0
                 else 1 end as seq,
            trim(r.siz) as siz, trim(coalesce(r.cup, '')) as pfit, coalesce(r.qty, 0) as qty
          from (select distinct j_no, j2_job, rwo, acol, ptyp, lst2, flag6
                from sp_sah_scope(:x1, :x2, :x3, :c, 0)
                where :st = '' or upper(artno) = :st or upper(cstyle) = :st) k
          join tbl_rwo_size r on r.j_no = k.j_no and r.j2_job = k.j2_job and r.rwo = k.rwo and r.acol = k.acol
          where coalesce(r.siz, '') <> '')
    group by ptyp, lst2, lst2d, flag6, seq, siz, pfit;
  -- Positions of the sizes: blocks of ten in size order.
  lastk = null;
  p = 0;
  for select distinct ptyp, lst2, flag6, seq, rnk, siz from cust_sku_cell
      order by ptyp, lst2, flag6, seq, rnk, siz
      into :ptyp, :lst2, :flag6, :seq, :rk, :siz
  do
  begin
    k = ptyp || '|' || lst2 || '|' || flag6 || '|' || seq;
    if (lastk is distinct from k) then p = 0;
    lastk = k;
    p = p + 1;
    update cust_sku_cell set blk = (:p - 1) / 10 + 1, n = mod(:p - 1, 10) + 1
      where ptyp = :ptyp and lst2 = :lst2 and flag6 = :flag6 and seq = :seq and siz = :siz;
  end
  -- Cup lines.
  insert into cust_sku02 (cust, ptyp, lst2, lst2d, flag6, seq, blk, pfit, q01, q02, q03, q04, q05, q06, q07, q08,
      q09, q10, q11, q12, q21)
    select :c, ptyp, lst2, max(lst2d), flag6, seq, blk, pfit,
      sum(iif(n = 1, q, 0)), sum(iif(n = 2, q, 0)), sum(iif(n = 3, q, 0)), sum(iif(n = 4, q, 0)),
      sum(iif(n = 5, q, 0)), sum(iif(n = 6, q, 0)), sum(iif(n = 7, q, 0)), sum(iif(n = 8, q, 0)),
      sum(iif(n = 9, q, 0)), sum(iif(n = 10, q, 0)), 0, 0, sum(q)
    from cust_sku_cell
    group by ptyp, lst2, flag6, seq, blk, pfit;
  update cust_sku02 a set fits = 1 + (select count(distinct b.pfit) from cust_sku02 b where b.ptyp = a.ptyp
    and b.lst2 = a.lst2 and b.flag6 = a.flag6 and b.seq = a.seq and b.blk = a.blk and b.pfit < a.pfit);
  -- Ratios in hundredths of a per cent; the remainders go to the largest
  -- fractions (ties by position) so that each line adds to 100.00.
  for select ptyp, lst2, flag6, seq, blk, pfit from cust_sku02 where q21 > 0
      into :ptyp, :lst2, :flag6, :seq, :p, :pfit
  do
  begin
    grp = gen_id(gen_lr_share, 1);
    insert into tmp_lr_share (grp, k, w)
      select :grp, n, q from cust_sku_cell
      where ptyp = :ptyp and lst2 = :lst2 and flag6 = :flag6 and seq = :seq and blk = :p and pfit = :pfit;
    execute procedure sp_lr_share(:grp, 10000);
    update cust_sku_cell c set u = (select t.share from tmp_lr_share t where t.grp = :grp and t.k = c.n)
      where ptyp = :ptyp and lst2 = :lst2 and flag6 = :flag6 and seq = :seq and blk = :p and pfit = :pfit;
    delete from tmp_lr_share where grp = :grp;
  end
  merge into cust_sku02 a
    using (select ptyp, lst2, flag6, seq, blk, pfit,
             sum(iif(n = 1, u, 0)) as u1, sum(iif(n = 2, u, 0)) as u2, sum(iif(n = 3, u, 0)) as u3,
             sum(iif(n = 4, u, 0)) as u4, sum(iif(n = 5, u, 0)) as u5, sum(iif(n = 6, u, 0)) as u6,
             sum(iif(n = 7, u, 0)) as u7, sum(iif(n = 8, u, 0)) as u8, sum(iif(n = 9, u, 0)) as u9,
             sum(iif(n = 10, u, 0)) as u10
           from cust_sku_cell group by ptyp, lst2, flag6, seq, blk, pfit) c
    on c.ptyp = a.ptyp and c.lst2 = a.lst2 and c.flag6 = a.flag6 and c.seq = a.seq and c.blk = a.blk and c.pfit = a.pfit
    when matched then update set
      t01 = coalesce(c.u1, 0) / 1e2, t02 = coalesce(c.u2, 0) / 1e2, t03 = coalesce(c.u3, 0) / 1e2,
      t04 = coalesce(c.u4, 0) / 1e2, t05 = coalesce(c.u5, 0) / 1e2, t06 = coalesce(c.u6, 0) / 1e2,
      t07 = coalesce(c.u7, 0) / 1e2, t08 = coalesce(c.u8, 0) / 1e2, t09 = coalesce(c.u9, 0) / 1e2,
      t10 = coalesce(c.u10, 0) / 1e2, t21 = iif(a.q21 > 0, 100, 0);
end^

-- The blocks' size captions (x2 = 2: the label size ratio print).
create or alter procedure sp_printcust01 (x1 varchar(10), x2 integer)
as
begin
  delete from cust_sku001;
  insert into cust_sku001 (cust, ptyp, lst2, lst2d, flag6, seq, blk, s01, s02, s03, s04, s05, s06, s07, s08, s09, s10)
    select upper(trim(:x1)), ptyp, lst2, max(lst2d), flag6, seq, blk,
      max(iif(n = 1, siz, null)), max(iif(n = 2, siz, null)), max(iif(n = 3, siz, null)), max(iif(n = 4, siz, null)),
      max(iif(n = 5, siz, null)), max(iif(n = 6, siz, null)), max(iif(n = 7, siz, null)), max(iif(n = 8, siz, null)),
      max(iif(n = 9, siz, null)), max(iif(n = 10, siz, null))
    from cust_sku_cell
    group by ptyp, lst2, flag6, seq, blk;
end^

-- The SKU summary of the label size ratio print (customer before plant).
create or alter procedure sp_tempprjbd (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
as
begin
  execute procedure sp_tempprjbd_style(:x1, :x2, :x3, :x4);
end^

SET TERM ; ^
