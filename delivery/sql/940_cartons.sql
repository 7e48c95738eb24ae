-- Carton types per customer, the carton lines of a manifest packing line and
-- the plants that pay inland transport.

-- Carton types of a customer (Kesto suffix): measurements in centimetres or
-- inches and the volume of one carton.
create table tbl_kesto_cbm (
  seq   integer not null,
  cust  varchar(10),
  cusn  varchar(30),
  cbm   varchar(10),
  cm1   double precision,
  cm2   double precision,
  cm3   double precision,
  ic1   double precision,
  ic2   double precision,
  ic3   double precision,
  tcbm  double precision,
  rmk   varchar(250),
  constraint pk_tbl_kesto_cbm primary key (seq)
);
create index ix_tbl_kesto_cbm_cust on tbl_kesto_cbm (cust, cbm);

-- Carton lines of one packing line (tbl_kesto_pack seq + seq1 + dseq). xs
-- turns c1..c3 into centimetres: 1 for centimetres, 2.54 for inches.
create table tbl_kesto_pack_dtl (
  seq0  integer not null,
  seq   integer,
  seq1  integer,
  dseq  integer,
  cbm   varchar(10),
  c1    double precision,
  c2    double precision,
  c3    double precision,
  xs    double precision,
  tbox  double precision,
  tcbm1 double precision,
  constraint pk_tbl_kesto_pack_dtl primary key (seq0)
);
create index ix_tbl_kesto_pack_dtl_line on tbl_kesto_pack_dtl (seq, seq1, dseq);

-- Plants that pay inland transport (read by the vendor booking).
create table tbl_kesto_inlandcost (
  tplant varchar(10) not null,
  inland smallint default 0,
  constraint pk_tbl_kesto_inlandcost primary key (tplant)
);

set term ^ ;

-- Prepares the carton lines of a packing line. A line without any gets one
-- line of the notice customer's carton type "A" with the packing line's
-- cartons: centimetres (xs 1) when the type has them, else inches (xs 2.54).
-- Existing lines are kept; one without a unit factor is taken as centimetres.
create or alter procedure sp_kesto_updpackdtl (x1 integer, x2 integer, x3 integer)
as
declare variable cust varchar(10);
declare variable box double precision;
declare variable cm1 double precision;
declare variable cm2 double precision;
declare variable cm3 double precision;
declare variable ic1 double precision;
declare variable ic2 double precision;
declare variable ic3 double precision;
declare variable xs double precision;
declare variable n integer;
begin
  update tbl_kesto_pack_dtl set xs = 1 where seq = :x1 and seq1 = :x2 and dseq = :x3 and xs is null;
  if (exists (select 1 from tbl_kesto_pack_dtl where seq = :x1 and seq1 = :x2 and dseq = :x3)) then
    exit;
  select coalesce(p.box, 0), m.cust from tbl_kesto_pack p
    join tbl_kesto_m m on m.seq = p.seq
    where p.seq = :x1 and p.seq1 = :x2 and p.dseq = :x3
    into :box, :cust;
  if (row_count = 0) then
    exit;
  select first 1 coalesce(cm1, 0), coalesce(cm2, 0), coalesce(cm3, 0), coalesce(ic1, 0), coalesce(ic2, 0),
         coalesce(ic3, 0)
    from tbl_kesto_cbm where cust = :cust and cbm = 'A' order by seq
    into :cm1, :cm2, :cm3, :ic1, :ic2, :ic3;
  if (row_count = 0) then
    exit;
  xs = 1;
  if (cm1 <= 0) then
  begin
    xs = 2.54;
    cm1 = ic1;
    cm2 = ic2;
    cm3 = ic3;
  end
  select coalesce(max(seq0), 0) + 1 from tbl_kesto_pack_dtl into :n;
  insert into tbl_kesto_pack_dtl (seq0, seq, seq1, dseq, cbm, c1, c2, c3, xs, tbox, tcbm1)
    values (:n, :x1, :x2, :x3, 'A', :cm1, :cm2, :cm3, :xs, :box,
            (:cm1 * :xs) * (:cm2 * :xs) * (:cm3 * :xs) * :box / 1000000);
end^

set term ; ^
