-- Air-freight requests of manifests: the request row with its cost split,
-- stages, approvals and two debit notes; the ship-mode change reasons; the
-- costed project lines; and two tables kept outside the client (mail routes
-- and the supplier list), only read here.

-- One request per manifest.
create table tbl_kesto_shmchgreason (
  seq               integer not null,
  seq1              integer not null,
  kesto             varchar(20) not null,
  manifest          varchar(20) not null,
  reasontype        integer not null,
  rcode             varchar(10),
  rdesc             varchar(2000),
  reasonmemo        varchar(1000),
  stagecode         varchar(20),
  afrno             varchar(15),
  ulist             varchar(100),
  forwardername     varchar(50),
  forwarderinv      varchar(20),
  mawb              varchar(20),
  deliveryterm      varchar(10),
  estfrtrate        numeric(15,4),
  estttlfrtcost     numeric(15,2),
  actfrtrate        numeric(15,4),
  actvolweight      numeric(15,2),
  cbm               double precision,
  invno             varchar(50),
  isrequested       smallint default 0,
  isconfirmed       smallint default 0,
  isactualed        smallint default 0,
  per_headoffice    numeric(15,2),
  per_factory       numeric(15,2),
  per_buyer         numeric(15,2),
  per_supplier      numeric(15,2),
  per_other         numeric(15,2),
  per_headoffice_conf numeric(15,2),
  per_factory_conf  numeric(15,2),
  per_buyer_conf    numeric(15,2),
  per_supplier_conf numeric(15,2),
  per_other_conf    numeric(15,2),
  headoffice_actcost numeric(15,2),
  factory_actcost   numeric(15,2),
  buyer_actcost     numeric(15,2),
  supplier_actcost  numeric(15,2),
  other_actcost     numeric(15,2),
  sl01 double precision, kb01 double precision, fj01 double precision, cl01 double precision,
  sl02 double precision, kb02 double precision, fj02 double precision, cl02 double precision,
  oa_signed         varchar(20),
  fty_signed        varchar(20),
  hk_signed         varchar(20),
  debit_no          varchar(20),
  debit_messrs      varchar(1000),
  debit_attn        varchar(100),
  debit_airfrtcost  numeric(15,2),
  debit_charge      numeric(15,2),
  debit_remark      varchar(1000),
  debit_vndr        varchar(100),
  debit_no1         varchar(20),
  debit_messrs1     varchar(1000),
  debit_attn1       varchar(100),
  debit_airfrtcost1 numeric(15,2),
  debit_charge1     numeric(15,2),
  debit_remark1     varchar(1000),
  debit_vndr1       varchar(100),
  currency          varchar(30),
  appuser           varchar(20),
  actuser           varchar(20),
  noticeuser        varchar(20),
  debituser         varchar(20),
  acteduser         varchar(20),
  apptime           timestamp,
  acttime           timestamp,
  noticetime        timestamp,
  debittime         timestamp,
  actedtime         timestamp,
  noticecode        varchar(20),
  actttlfrtcost     numeric(15,2),
  constraint pk_tbl_kesto_shmchgreason primary key (seq, seq1),
  constraint uq_tbl_kesto_shmchgreason_afrno unique (afrno)
);

-- Reasons for changing a manifest's ship mode to air.
create table tbl_kesto_shmchg_reason (
  reasontype integer not null,
  rcode      varchar(10),
  rdesc1     varchar(4000),
  rdesc      varchar(4000),
  constraint pk_tbl_kesto_shmchg_reason primary key (reasontype)
);

-- Costed project lines of a request, made by sp_kesto_genairdtl.
create table tbl_kesto_airdtl (
  seq      integer not null,
  seq1     integer not null,
  cstyle   varchar(35) not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  acol     varchar(5) not null,
  custpo   varchar(40),
  cname    varchar(40),
  t4qty    integer,
  box      integer,
  wght     double precision,
  cbm      double precision,
  vwght    double precision,
  vwght1   double precision,
  airrate  double precision,
  ocharge  double precision,
  bcharge  double precision,
  rcharge  double precision,
  vndr     varchar(20),
  exfty    date,
  extm     time,
  shpm     varchar(20),
  vess     varchar(30),
  lport    varchar(50),
  dest     varchar(50),
  ondt     date,
  constraint pk_tbl_kesto_airdtl primary key (seq, seq1, cstyle, j_no, j2_job, acol)
);

-- Mail routes of the requests by plant, stage, sender and customer division
-- (maintained in the database, never written by the client).
create table tbl_airrequest_email (
  fty       varchar(10),
  stg       integer,
  usr       varchar(20),
  grp       varchar(5),
  toaddress varchar(500),
  ccaddress varchar(500)
);

-- Suppliers a debit note can be addressed to (maintained outside the client).
create table tbl_erpvndr (
  vndr varchar(100),
  addr varchar(1000)
);

-- The keys of the project lines one run of sp_kesto_genairdtl makes, so
-- that the lines no longer shipped are found by key.
create global temporary table tmp_kesto_airdtl_keys (
  cstyle varchar(35) not null,
  j_no   varchar(20) not null,
  j2_job varchar(10) not null,
  acol   varchar(5) not null,
  constraint pk_tmp_kesto_airdtl_keys primary key (cstyle, j_no, j2_job, acol)
) on commit preserve rows;

set term ^ ;

-- The project lines of a manifest's request: one per project, WO, style and
-- colour of the packing lines with shipped pieces or cartons. A new line
-- charges the greater of volume and real weight and belongs to the plant;
-- a rerun refreshes the shipped figures and keeps the user's charges and
-- supplier, and the chargeable weight where the user changed it (it differs
-- from the greater of the old volume and real weight); elsewhere the
-- chargeable weight follows the new weights. It drops lines no longer
-- shipped and costs every line at the rate handed in.
create or alter procedure sp_kesto_genairdtl (x1 integer, x2 integer, x3 double precision)
as
declare variable rate double precision;
declare variable plant varchar(10);
declare variable rcode varchar(10);
declare variable j_no varchar(20);
declare variable j2_job varchar(10);
declare variable cstyle varchar(35);
declare variable acol varchar(5);
declare variable t4qty integer;
declare variable box double precision;
declare variable wght double precision;
declare variable cbm double precision;
declare variable first_dseq integer;
declare variable custpo varchar(40);
declare variable cname varchar(40);
declare variable exfty date;
declare variable extm time;
declare variable shpm varchar(20);
declare variable vess varchar(30);
declare variable lport varchar(50);
declare variable dest varchar(50);
declare variable ondt date;
declare variable vw double precision;
begin
  if (not exists (select 1 from tbl_kesto_voyage_m where seq = :x1 and seq1 = :x2)) then
    exit;
  rate = coalesce(x3, 0);
  select first 1 tplant from tbl_kesto_m where seq = :x1 into :plant;
  select first 1 rcode from tbl_kesto_shmchgreason where seq = :x1 and seq1 = :x2 into :rcode;

  delete from tmp_kesto_airdtl_keys;

  for select coalesce(p.j_no, ''), coalesce(p.j2_job, ''), coalesce(p.cstyle, ''), coalesce(p.acol, ''),
             sum(coalesce(p.t4qty, 0)), sum(coalesce(p.box, 0)), sum(coalesce(p.wght, 0)), sum(coalesce(p.cbm, 0)),
             min(p.dseq)
        from tbl_kesto_pack p
       where p.seq = :x1 and p.seq1 = :x2 and (coalesce(p.t4qty, 0) > 0 or coalesce(p.box, 0) > 0)
       group by 1, 2, 3, 4
        into :j_no, :j2_job, :cstyle, :acol, :t4qty, :box, :wght, :cbm, :first_dseq
  do begin
    -- The first line of the group gives the PO, colour name and transport;
    -- transport it leaves empty comes from the manifest.
    select p.custpo, p.cname, coalesce(p.exfty, m.exfty), coalesce(p.extm, m.extm), coalesce(p.shpm, m.shpm),
           coalesce(p.vess, m.vess), coalesce(p.lport, m.lport), coalesce(p.dest, m.dest), coalesce(p.ondt, m.ondt)
      from tbl_kesto_pack p join tbl_kesto_voyage_m m on m.seq = p.seq and m.seq1 = p.seq1
     where p.seq = :x1 and p.seq1 = :x2 and p.dseq = :first_dseq
      into :custpo, :cname, :exfty, :extm, :shpm, :vess, :lport, :dest, :ondt;
    vw = cbm * 167;
    insert into tmp_kesto_airdtl_keys (cstyle, j_no, j2_job, acol) values (:cstyle, :j_no, :j2_job, :acol);
    if (exists (select 1 from tbl_kesto_airdtl where seq = :x1 and seq1 = :x2 and cstyle = :cstyle and j_no = :j_no
                  and j2_job = :j2_job and acol = :acol)) then
      update tbl_kesto_airdtl
         set vwght1 = case when vwght1 is null or vwght1 = maxvalue(coalesce(vwght, 0), coalesce(wght, 0))
                           then maxvalue(:vw, :wght) else vwght1 end,
             custpo = :custpo, cname = :cname, t4qty = :t4qty, box = :box, wght = :wght, cbm = :cbm, vwght = :vw,
             exfty = :exfty, extm = :extm, shpm = :shpm, vess = :vess, lport = :lport, dest = :dest, ondt = :ondt
       where seq = :x1 and seq1 = :x2 and cstyle = :cstyle and j_no = :j_no and j2_job = :j2_job and acol = :acol
         and (vwght1 is distinct from case when vwght1 is null or vwght1 = maxvalue(coalesce(vwght, 0), coalesce(wght, 0))
                                           then maxvalue(:vw, :wght) else vwght1 end
           or custpo is distinct from :custpo or cname is distinct from :cname or t4qty is distinct from :t4qty
           or box is distinct from :box or wght is distinct from :wght or cbm is distinct from :cbm
           or vwght is distinct from :vw or exfty is distinct from :exfty or extm is distinct from :extm
           or shpm is distinct from :shpm or vess is distinct from :vess or lport is distinct from :lport
           or dest is distinct from :dest or ondt is distinct from :ondt);
    else
      insert into tbl_kesto_airdtl (seq, seq1, cstyle, j_no, j2_job, acol, custpo, cname, t4qty, box, wght, cbm,
                                    vwght, vwght1, ocharge, bcharge, vndr, exfty, extm, shpm, vess, lport, dest, ondt)
      values (:x1, :x2, :cstyle, :j_no, :j2_job, :acol, :custpo, :cname, :t4qty, :box, :wght, :cbm,
              :vw, maxvalue(:vw, :wght), 0, 0, :plant, :exfty, :extm, :shpm, :vess, :lport, :dest, :ondt);
  end

  delete from tbl_kesto_airdtl a
   where a.seq = :x1 and a.seq1 = :x2
     and not exists (select 1 from tmp_kesto_airdtl_keys k
                      where k.cstyle = a.cstyle and k.j_no = a.j_no and k.j2_job = a.j2_job and k.acol = a.acol);
  delete from tmp_kesto_airdtl_keys;

  -- a rerun writes only the lines whose figures change
  update tbl_kesto_airdtl
     set airrate = :rate,
         rcharge = coalesce(vwght1, 0) * :rate + coalesce(ocharge, 0) - coalesce(bcharge, 0)
   where seq = :x1 and seq1 = :x2
     and (airrate is distinct from :rate
       or rcharge is distinct from coalesce(vwght1, 0) * :rate + coalesce(ocharge, 0) - coalesce(bcharge, 0));

  update tbl_kesto_pack
     set vwght = coalesce(cbm, 0) * 167,
         vwght1 = maxvalue(coalesce(cbm, 0) * 167, coalesce(wght, 0)),
         airrate = :rate,
         rcode = :rcode
   where seq = :x1 and seq1 = :x2
     and (vwght is distinct from coalesce(cbm, 0) * 167
       or vwght1 is distinct from maxvalue(coalesce(cbm, 0) * 167, coalesce(wght, 0))
       or airrate is distinct from :rate or rcode is distinct from :rcode);
end^

set term ; ^
