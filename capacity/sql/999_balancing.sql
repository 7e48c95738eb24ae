-- Balancing sheets: per plant, year and option the element rows with twelve
-- month values, per month the weekly sheet, the calendar option of each
-- option-month, budget locks, month states, on-hand workforce and the
-- element catalogue every sheet procedure reads.

-- The balancing sheet: one row per plant, year, option and element.
create table tbl_cap_ftyelements (
  tplant  varchar(10) not null,
  yr      integer not null,
  seq     integer not null,
  sdesc   varchar(80),
  seq1    integer not null,
  sdesc1  varchar(80),
  m1      double precision,
  m2      double precision,
  m3      double precision,
  m4      double precision,
  m5      double precision,
  m6      double precision,
  m7      double precision,
  m8      double precision,
  m9      double precision,
  m10     double precision,
  m11     double precision,
  m12     double precision,
  crdt    date,
  updt    date,
  ref1    double precision,
  seq2    integer,
  ttl     double precision,
  ref2    double precision,
  ttl1    double precision,
  fmn     integer,
  fchoice smallint default 0,
  cfmd    smallint default 0,
  appr    smallint default 0,
  grp     varchar(80),
  grp1    varchar(100),
  grp2    varchar(50),
  pg      varchar(5),
  constraint pk_tbl_cap_ftyelements primary key (tplant, yr, seq, seq1)
);

-- The weekly sheet: one row per plant, year, month, option and element; w1..w6
-- are the month's week slots.
create table tbl_cap_ftyelements_wk (
  tplant  varchar(10) not null,
  yr      integer not null,
  m1      integer not null,
  seq     integer not null,
  sdesc   varchar(80),
  seq1    integer not null,
  sdesc1  varchar(80),
  w1      double precision,
  w2      double precision,
  w3      double precision,
  w4      double precision,
  w5      double precision,
  w6      double precision,
  seq2    integer,
  ttl     double precision,
  grp1    varchar(100),
  fchoice smallint default 0,
  cfmd    smallint default 0,
  appr    smallint default 0,
  wfp     double precision,
  constraint pk_tbl_cap_ftyelements_wk primary key (tplant, yr, m1, seq, seq1)
);

-- The option locked as budget: one per plant, year and month.
create table tbl_cap_ftyelements_bg (
  tplant varchar(10) not null,
  yr     integer not null,
  m1     integer not null,
  seq    integer not null,
  constraint pk_tbl_cap_ftyelements_bg primary key (tplant, yr, m1)
);

-- Region sheets (combined plant keys), with the columns of the balancing sheet.
create table tbl_cap_ftyelements_slfj (
  tplant  varchar(10) not null,
  yr      integer not null,
  seq     integer not null,
  sdesc   varchar(80),
  seq1    integer not null,
  sdesc1  varchar(80),
  m1      double precision,
  m2      double precision,
  m3      double precision,
  m4      double precision,
  m5      double precision,
  m6      double precision,
  m7      double precision,
  m8      double precision,
  m9      double precision,
  m10     double precision,
  m11     double precision,
  m12     double precision,
  crdt    date,
  updt    date,
  ref1    double precision,
  seq2    integer,
  ttl     double precision,
  ref2    double precision,
  ttl1    double precision,
  fmn     integer,
  fchoice smallint default 0,
  cfmd    smallint default 0,
  appr    smallint default 0,
  grp     varchar(80),
  grp1    varchar(100),
  grp2    varchar(50),
  pg      varchar(5),
  constraint pk_tbl_cap_ftyelements_slfj primary key (tplant, yr, seq, seq1)
);

-- The calendar option of one option-month; current_bal, bal2, bal3 mark the
-- month's current status, second and third balancing.
create table tbl_cap_optc_new (
  tplant      varchar(10) not null,
  yr          integer not null,
  m1          integer not null,
  seq         integer not null,
  opt_c       integer,
  sdesc       varchar(80),
  current_bal smallint default 0,
  bal2        smallint default 0,
  bal3        smallint default 0,
  constraint pk_tbl_cap_optc_new primary key (tplant, yr, m1, seq)
);

-- Month states of a plant-year: "Setup" or "Chn-", "Cfm-", "lck-" + option.
create table tbl_cap_sb (
  tplant varchar(10) not null,
  yr     integer not null,
  sb1    varchar(10),
  sb2    varchar(10),
  sb3    varchar(10),
  sb4    varchar(10),
  sb5    varchar(10),
  sb6    varchar(10),
  sb7    varchar(10),
  sb8    varchar(10),
  sb9    varchar(10),
  sb10   varchar(10),
  sb11   varchar(10),
  sb12   varchar(10),
  constraint pk_tbl_cap_sb primary key (tplant, yr)
);

-- Present on-hand direct workforce of a plant.
create table tbl_cap_onhandwf (
  tplant    varchar(10) not null,
  onhand_wf double precision,
  constraint pk_tbl_cap_onhandwf primary key (tplant)
);

-- Who saved a plant's last version, and when.
create table tbl_cap_lastversion (
  tplant varchar(10) not null,
  yr     integer not null,
  seq    integer not null,
  usr    varchar(20),
  tm     timestamp,
  constraint pk_tbl_cap_lastversion primary key (tplant, yr, seq)
);

-- The element catalogue. kind: I input, S source-fed, D derived, T title;
-- s1 = 1: an input that option 1 refreshes from its source. wrule (a posted
-- week into the month): S sum of the six slots, A mean of the slots in use.
-- prule (yearly and periodic totals): S sum, W weighted by element wel,
-- R recomputed from the totals, M mean of the months with working hours,
-- X the last month of the period, - none.
create table tbl_cap_element (
  seq1   integer not null,
  seq2   integer,
  sdesc1 varchar(80),
  grp    varchar(80),
  grp1   varchar(100),
  kind   varchar(1),
  s1     smallint default 0,
  wrule  varchar(1),
  prule  varchar(1),
  wel    integer,
  constraint pk_tbl_cap_element primary key (seq1)
);

-- Values of one computation (k: week slot 1-6, 0 the month, negative a total).
create global temporary table tbl_cap_elem_work (
  k    integer not null,
  seq1 integer not null,
  v    double precision,
  constraint pk_tbl_cap_elem_work primary key (k, seq1)
) on commit delete rows;

-- Key ranges of the work rows: each computation its own, so lookups never
-- meet rows of earlier ones; the rows go at commit.
create sequence gen_cap_elem_work;

-- The same one row per element: kind, option-1 refresh flag s1, week rule
-- wr and the weekly row's seq2, sdesc1, grp1 of the catalogue, d = 1 a new
-- input taking its defaults, the six week slots and the month v0.
create global temporary table tbl_cap_elem_wide (
  k      integer not null,
  seq1   integer not null,
  kind   varchar(1),
  s1     smallint,
  wr     varchar(1),
  d      smallint,
  w1     double precision,
  w2     double precision,
  w3     double precision,
  w4     double precision,
  w5     double precision,
  w6     double precision,
  v0     double precision,
  seq2   integer,
  sdesc1 varchar(80),
  grp1   varchar(100),
  constraint pk_tbl_cap_elem_wide primary key (k, seq1)
) on commit delete rows;

-- What a sheet's last build read and wrote: per input table the count, sum
-- and newest of the record versions (every write makes a new one), taken
-- after the build, and its date. A build finding the same again skips its
-- months.
create table tbl_cap_elem_fp (
  tplant varchar(10) not null,
  yr     integer not null,
  seq    integer not null,
  dt     date,
  fp     varchar(4000),
  constraint pk_tbl_cap_elem_fp primary key (tplant, yr, seq)
);

update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (10, 1, 'A) Factory capacity', 'Group A (Factory Capacity)', '', 'T', 0, '-', '-', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (3, 2, 'Calendar option', 'Group A (Factory Capacity)', '', 'S', 0, 'A', 'X', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (19, 2, 'Week slots', 'Group A (Factory Capacity)', '', 'S', 0, 'A', 'X', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (1, 10, 'No. of AL lines', 'Group A (Factory Capacity)', 'Workforce', 'I', 1, 'A', 'M', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (8, 16, 'Working days', 'Group A (Factory Capacity)', 'Time', 'I', 1, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (9, 16, 'Working hours', 'Group A (Factory Capacity)', 'Time', 'I', 1, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (2, 16, 'Hours per day', 'Group A (Factory Capacity)', 'Time', 'D', 0, 'A', 'R', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (69, 20, 'dWF on hand', 'Group A (Factory Capacity)', 'Workforce', 'I', 1, 'A', 'M', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (90, 20, 'Absence %', 'Group A (Factory Capacity)', 'Workforce', 'I', 0, 'A', 'M', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (4, 20, 'dWF on line', 'Group A (Factory Capacity)', 'Workforce', 'I', 0, 'A', 'M', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (87, 30, 'Efficiency % (level)', 'Group A (Factory Capacity)', 'Performance', 'I', 0, 'A', 'W', 80) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (88, 30, 'SAH per piece', 'Group A (Factory Capacity)', 'Performance', 'I', 0, 'A', 'R', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (89, 30, 'CU %', 'Group A (Factory Capacity)', 'Performance', 'I', 0, 'A', 'W', 80) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (80, 33, 'Gross capacity (SAH h at 100 %)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (7, 33, 'Net capacity (SAH h)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (17, 33, 'Net capacity (pcs)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (76, 33, 'Capacity at 64 % (SAH h)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (77, 33, 'Capacity at 64 % (pcs)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (78, 33, 'Capacity at 67 % (SAH h)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (79, 33, 'Capacity at 67 % (pcs)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (82, 33, 'Capacity at 70 % (SAH h)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (83, 33, 'Capacity at 70 % (pcs)', 'Group A (Factory Capacity)', 'Capacity', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (160, 36, 'Sub-contract B (pcs)', 'Group A (Factory Capacity)', 'Sub-contract', 'I', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (161, 36, 'Sub-contract K (pcs)', 'Group A (Factory Capacity)', 'Sub-contract', 'I', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (162, 36, 'Sub-contract U (pcs)', 'Group A (Factory Capacity)', 'Sub-contract', 'I', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (163, 36, 'Sub-contract total (pcs)', 'Group A (Factory Capacity)', 'Sub-contract', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (99, 38, 'Sub-contract (SAH h)', 'Group A (Factory Capacity)', 'Sub-contract', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (100, 38, 'Total capacity (SAH h)', 'Group A (Factory Capacity)', 'Sub-contract', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (20, 40, 'B) Data from SP', 'Group B (Data from SP)', '', 'T', 0, '-', '-', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (21, 41, 'Sales projection (pcs)', 'Group B (Data from SP)', 'Projection', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (22, 41, 'Sales projection (SAH h)', 'Group B (Data from SP)', 'Projection', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (23, 41, 'SAH per piece (SP)', 'Group B (Data from SP)', 'Projection', 'D', 0, 'A', 'R', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (24, 41, 'dWF required', 'Group B (Data from SP)', 'Projection', 'D', 0, 'A', 'R', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (28, 41, 'Level-off (pcs)', 'Group B (Data from SP)', 'Projection', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (85, 45, 'CWO quantity', 'Group B (Data from SP)', 'Orders', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (84, 45, 'CWO SAH (h)', 'Group B (Data from SP)', 'Orders', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (32, 45, 'T3 (std ahead) qty', 'Group B (Data from SP)', 'Orders', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (33, 45, 'T3 (std ahead) SAH', 'Group B (Data from SP)', 'Orders', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (71, 45, 'Qty on aT3', 'Group B (Data from SP)', 'Orders', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (70, 45, 'SAH on aT3', 'Group B (Data from SP)', 'Orders', 'S', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (25, 60, 'C) FC utilisation vs SP', 'Group C (FC Utilization vs SP)', '', 'T', 0, '-', '-', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (18, 61, 'Utilisation %', 'Group C (FC Utilization vs SP)', 'Balance', 'D', 0, 'A', 'R', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (34, 61, 'Balance (SAH h)', 'Group C (FC Utilization vs SP)', 'Balance', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (35, 61, 'Balance (days)', 'Group C (FC Utilization vs SP)', 'Balance', 'D', 0, 'S', 'R', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (75, 61, 'Balance (pcs)', 'Group C (FC Utilization vs SP)', 'Balance', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (91, 61, 'dWF balance', 'Group C (FC Utilization vs SP)', 'Balance', 'D', 0, 'A', 'M', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (180, 65, 'CWO utilisation %', 'Group C (FC Utilization vs SP)', 'Orders', 'D', 0, 'A', 'R', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (181, 65, 'Balance vs CWO (days)', 'Group C (FC Utilization vs SP)', 'Orders', 'D', 0, 'S', 'R', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (150, 65, 'Over-load vs CWO (SAH h)', 'Group C (FC Utilization vs SP)', 'Orders', 'D', 0, 'S', 'S', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (36, 80, 'D) Time dependent', 'Group D (Time Dependent)', '', 'T', 0, '-', '-', null) matching (seq1);
update or insert into tbl_cap_element (seq1, seq2, sdesc1, grp, grp1, kind, s1, wrule, prule, wel) values (95, 81, 'Data date', 'Group D (Time Dependent)', '', 'S', 0, 'A', 'X', null) matching (seq1);

SET TERM ^ ;

-- The derived elements from the inputs of one week slot, month or total;
-- p = 1 (a total): net capacity, total capacity and the balance are the
-- given totals t7, t17, t34, t100, so the ratios are recomputed from them.
create or alter procedure sp_cap_elem_formula (
  p smallint, e4 double precision, e8 double precision, e9 double precision,
  e21 double precision, e22 double precision, e84 double precision, e87 double precision,
  e88 double precision, e89 double precision, e160 double precision, e161 double precision,
  e162 double precision, t7 double precision, t17 double precision, t34 double precision,
  t100 double precision)
returns (
  e2 double precision, e7 double precision, e17 double precision, e18 double precision,
  e23 double precision, e24 double precision, e34 double precision, e35 double precision,
  e75 double precision, e76 double precision, e77 double precision, e78 double precision,
  e79 double precision, e80 double precision, e82 double precision, e83 double precision,
  e91 double precision, e99 double precision, e100 double precision, e150 double precision,
  e163 double precision, e180 double precision, e181 double precision, r88 double precision)
as
begin
  e4 = coalesce(e4, 0); e8 = coalesce(e8, 0); e9 = coalesce(e9, 0);
  e21 = coalesce(e21, 0); e22 = coalesce(e22, 0); e84 = coalesce(e84, 0);
  e87 = coalesce(e87, 0); e88 = coalesce(e88, 0); e89 = coalesce(e89, 0);
  e2 = iif(e8 > 0, e9 / e8, 0);
  e80 = e9 * e4;
  e7 = e80 * e87 * e89 / 10000;
  e17 = iif(e88 > 0, e7 / e88, 0);
  e76 = e80 * 64 * e89 / 10000;
  e77 = iif(e88 > 0, e76 / e88, 0);
  e78 = e80 * 67 * e89 / 10000;
  e79 = iif(e88 > 0, e78 / e88, 0);
  e82 = e80 * 70 * e89 / 10000;
  e83 = iif(e88 > 0, e82 / e88, 0);
  e163 = coalesce(e160, 0) + coalesce(e161, 0) + coalesce(e162, 0);
  e23 = iif(e21 > 0, e22 / e21, 0);
  e99 = e163 * e23;
  e100 = e7 + e99;
  e34 = e100 - e22;
  if (p = 1) then
  begin
    e7 = coalesce(t7, 0);
    e17 = coalesce(t17, 0);
    e100 = coalesce(t100, 0);
    e34 = coalesce(t34, 0);
  end
  e24 = iif(e9 * e87 * e89 > 0, e22 * 10000 / (e9 * e87 * e89), 0);
  e18 = iif(e100 > 0, e22 * 100 / e100, 0);
  e35 = iif(e100 > 0, e34 * e8 / e100, 0);
  e75 = e17 + e163 - e21;
  e91 = e4 - e24;
  e180 = iif(e100 > 0, e84 * 100 / e100, 0);
  e181 = iif(e100 > 0, (e100 - e84) * e8 / e100, 0);
  e150 = e84 - e100;
  r88 = iif(e17 > 0, e7 / e17, 0);
  suspend;
end^

-- Recomputes the derived elements (p = 0) or the ratio totals (p = 1) of
-- slot, month or total k of the work values.
create or alter procedure sp_cap_elem_derive (k integer, p smallint)
as
declare variable s integer;
declare variable e4 double precision; declare variable e8 double precision;
declare variable e9 double precision; declare variable e21 double precision;
declare variable e22 double precision; declare variable e84 double precision;
declare variable e87 double precision; declare variable e88 double precision;
declare variable e89 double precision; declare variable e160 double precision;
declare variable e161 double precision; declare variable e162 double precision;
declare variable t7 double precision; declare variable t17 double precision;
declare variable t34 double precision; declare variable t100 double precision;
declare variable e2 double precision; declare variable e7 double precision;
declare variable e17 double precision; declare variable e18 double precision;
declare variable e23 double precision; declare variable e24 double precision;
declare variable e34 double precision; declare variable e35 double precision;
declare variable e75 double precision; declare variable e76 double precision;
declare variable e77 double precision; declare variable e78 double precision;
declare variable e79 double precision; declare variable e80 double precision;
declare variable e82 double precision; declare variable e83 double precision;
declare variable e91 double precision; declare variable e99 double precision;
declare variable e100 double precision; declare variable e150 double precision;
declare variable e163 double precision; declare variable e180 double precision;
declare variable e181 double precision; declare variable r88 double precision;
begin
  select sum(iif(seq1 = 4, v, 0)), sum(iif(seq1 = 8, v, 0)), sum(iif(seq1 = 9, v, 0)),
         sum(iif(seq1 = 21, v, 0)), sum(iif(seq1 = 22, v, 0)), sum(iif(seq1 = 84, v, 0)),
         sum(iif(seq1 = 87, v, 0)), sum(iif(seq1 = 88, v, 0)), sum(iif(seq1 = 89, v, 0)),
         sum(iif(seq1 = 160, v, 0)), sum(iif(seq1 = 161, v, 0)), sum(iif(seq1 = 162, v, 0)),
         sum(iif(seq1 = 7, v, 0)), sum(iif(seq1 = 17, v, 0)), sum(iif(seq1 = 34, v, 0)),
         sum(iif(seq1 = 100, v, 0))
    from tbl_cap_elem_work where k = :k
    into :e4, :e8, :e9, :e21, :e22, :e84, :e87, :e88, :e89, :e160, :e161, :e162, :t7, :t17, :t34, :t100;
  select e2, e7, e17, e18, e23, e24, e34, e35, e75, e76, e77, e78, e79, e80, e82, e83, e91, e99,
         e100, e150, e163, e180, e181, r88
    from sp_cap_elem_formula(:p, :e4, :e8, :e9, :e21, :e22, :e84, :e87, :e88, :e89, :e160, :e161, :e162,
                             :t7, :t17, :t34, :t100)
    into :e2, :e7, :e17, :e18, :e23, :e24, :e34, :e35, :e75, :e76, :e77, :e78, :e79, :e80, :e82, :e83,
         :e91, :e99, :e100, :e150, :e163, :e180, :e181, :r88;
  merge into tbl_cap_elem_work w
    using (select seq1, decode(seq1, 2, :e2, 7, :e7, 17, :e17, 18, :e18, 23, :e23, 24, :e24, 34, :e34,
                               35, :e35, 75, :e75, 76, :e76, 77, :e77, 78, :e78, 79, :e79, 80, :e80,
                               82, :e82, 83, :e83, 91, :e91, 99, :e99, 100, :e100, 150, :e150,
                               163, :e163, 180, :e180, 181, :e181, 88, :r88, 0) v
             from tbl_cap_element
             where (:p = 0 and kind = 'D') or (:p = 1 and prule = 'R')) s
    on w.k = :k and w.seq1 = s.seq1
    when matched and w.v is distinct from s.v then update set v = s.v
    when not matched then insert (k, seq1, v) values (:k, s.seq1, s.v);
end^

-- The plant's selected reference period of past performance.
create or alter procedure sp_cap_refperiod (f varchar(10))
returns (d1 date, d2 date, nm integer)
as
begin
  select first 1 dt1, stdt, m1 from tbl_cap_date where tplant = :f and sel = 1 order by stdt desc
    into :d1, :d2, :nm;
  if (d1 is not null) then
    suspend;
end^

-- Month m's flags: the source option s (locked, else confirmed, else chosen,
-- else option 1; ties the highest number), the confirmed c and the locked l.
create or alter procedure sp_cap_srcopt (f varchar(10), y integer, m integer)
returns (s integer, c integer, l integer)
as
declare variable ch integer;
begin
  select max(seq) from (select seq from tbl_cap_ftyelements
                        where tplant = :f and yr = :y and fmn = :m and seq between 3 and 997
                        group by seq having max(coalesce(appr, 0)) = 1) q into :l;
  select max(seq) from (select seq from tbl_cap_ftyelements
                        where tplant = :f and yr = :y and fmn = :m and seq between 3 and 997
                        group by seq having max(coalesce(cfmd, 0)) = 1) q into :c;
  select max(seq) from (select seq from tbl_cap_ftyelements
                        where tplant = :f and yr = :y and fmn = :m and seq between 3 and 997
                        group by seq having max(coalesce(fchoice, 0)) = 1) q into :ch;
  s = coalesce(l, c, ch, 1);
  suspend;
end^

-- The option a reserved sheet copies its inputs of month m from (0: none).
create or alter procedure sp_cap_ressrc (f varchar(10), y integer, opt integer, m integer)
returns (src integer)
as
declare variable s integer;
declare variable c integer;
declare variable l integer;
begin
  src = 0;
  if (opt in (999, -888, -333)) then
  begin
    select s, c, l from sp_cap_srcopt(:f, :y, :m) into :s, :c, :l;
    src = decode(opt, 999, s, -888, coalesce(c, 999), coalesce(l, -888));
  end
  suspend;
end^

-- The derived elements of the month (x0) and of week slots 1..ns (x1..x6,
-- null beyond) of the element rows b: one row per element; the inputs are
-- read once. A slot whose inputs are those of the slot before it, bit for
-- bit (a zero's sign too), takes that slot's results.
create or alter procedure sp_cap_elem_derives (b integer, ns integer)
returns (seq1 integer, x0 double precision, x1 double precision, x2 double precision, x3 double precision,
         x4 double precision, x5 double precision, x6 double precision)
as
declare variable q88 double precision;
declare variable e2_0 double precision; declare variable e2_1 double precision; declare variable e2_2 double precision; declare variable e2_3 double precision; declare variable e2_4 double precision; declare variable e2_5 double precision; declare variable e2_6 double precision;
declare variable e7_0 double precision; declare variable e7_1 double precision; declare variable e7_2 double precision; declare variable e7_3 double precision; declare variable e7_4 double precision; declare variable e7_5 double precision; declare variable e7_6 double precision;
declare variable e17_0 double precision; declare variable e17_1 double precision; declare variable e17_2 double precision; declare variable e17_3 double precision; declare variable e17_4 double precision; declare variable e17_5 double precision; declare variable e17_6 double precision;
declare variable e18_0 double precision; declare variable e18_1 double precision; declare variable e18_2 double precision; declare variable e18_3 double precision; declare variable e18_4 double precision; declare variable e18_5 double precision; declare variable e18_6 double precision;
declare variable e23_0 double precision; declare variable e23_1 double precision; declare variable e23_2 double precision; declare variable e23_3 double precision; declare variable e23_4 double precision; declare variable e23_5 double precision; declare variable e23_6 double precision;
declare variable e24_0 double precision; declare variable e24_1 double precision; declare variable e24_2 double precision; declare variable e24_3 double precision; declare variable e24_4 double precision; declare variable e24_5 double precision; declare variable e24_6 double precision;
declare variable e34_0 double precision; declare variable e34_1 double precision; declare variable e34_2 double precision; declare variable e34_3 double precision; declare variable e34_4 double precision; declare variable e34_5 double precision; declare variable e34_6 double precision;
declare variable e35_0 double precision; declare variable e35_1 double precision; declare variable e35_2 double precision; declare variable e35_3 double precision; declare variable e35_4 double precision; declare variable e35_5 double precision; declare variable e35_6 double precision;
declare variable e75_0 double precision; declare variable e75_1 double precision; declare variable e75_2 double precision; declare variable e75_3 double precision; declare variable e75_4 double precision; declare variable e75_5 double precision; declare variable e75_6 double precision;
declare variable e76_0 double precision; declare variable e76_1 double precision; declare variable e76_2 double precision; declare variable e76_3 double precision; declare variable e76_4 double precision; declare variable e76_5 double precision; declare variable e76_6 double precision;
declare variable e77_0 double precision; declare variable e77_1 double precision; declare variable e77_2 double precision; declare variable e77_3 double precision; declare variable e77_4 double precision; declare variable e77_5 double precision; declare variable e77_6 double precision;
declare variable e78_0 double precision; declare variable e78_1 double precision; declare variable e78_2 double precision; declare variable e78_3 double precision; declare variable e78_4 double precision; declare variable e78_5 double precision; declare variable e78_6 double precision;
declare variable e79_0 double precision; declare variable e79_1 double precision; declare variable e79_2 double precision; declare variable e79_3 double precision; declare variable e79_4 double precision; declare variable e79_5 double precision; declare variable e79_6 double precision;
declare variable e80_0 double precision; declare variable e80_1 double precision; declare variable e80_2 double precision; declare variable e80_3 double precision; declare variable e80_4 double precision; declare variable e80_5 double precision; declare variable e80_6 double precision;
declare variable e82_0 double precision; declare variable e82_1 double precision; declare variable e82_2 double precision; declare variable e82_3 double precision; declare variable e82_4 double precision; declare variable e82_5 double precision; declare variable e82_6 double precision;
declare variable e83_0 double precision; declare variable e83_1 double precision; declare variable e83_2 double precision; declare variable e83_3 double precision; declare variable e83_4 double precision; declare variable e83_5 double precision; declare variable e83_6 double precision;
declare variable e91_0 double precision; declare variable e91_1 double precision; declare variable e91_2 double precision; declare variable e91_3 double precision; declare variable e91_4 double precision; declare variable e91_5 double precision; declare variable e91_6 double precision;
declare variable e99_0 double precision; declare variable e99_1 double precision; declare variable e99_2 double precision; declare variable e99_3 double precision; declare variable e99_4 double precision; declare variable e99_5 double precision; declare variable e99_6 double precision;
declare variable e100_0 double precision; declare variable e100_1 double precision; declare variable e100_2 double precision; declare variable e100_3 double precision; declare variable e100_4 double precision; declare variable e100_5 double precision; declare variable e100_6 double precision;
declare variable e150_0 double precision; declare variable e150_1 double precision; declare variable e150_2 double precision; declare variable e150_3 double precision; declare variable e150_4 double precision; declare variable e150_5 double precision; declare variable e150_6 double precision;
declare variable e163_0 double precision; declare variable e163_1 double precision; declare variable e163_2 double precision; declare variable e163_3 double precision; declare variable e163_4 double precision; declare variable e163_5 double precision; declare variable e163_6 double precision;
declare variable e180_0 double precision; declare variable e180_1 double precision; declare variable e180_2 double precision; declare variable e180_3 double precision; declare variable e180_4 double precision; declare variable e180_5 double precision; declare variable e180_6 double precision;
declare variable e181_0 double precision; declare variable e181_1 double precision; declare variable e181_2 double precision; declare variable e181_3 double precision; declare variable e181_4 double precision; declare variable e181_5 double precision; declare variable e181_6 double precision;
declare variable i4_0 double precision; declare variable i4_1 double precision;
declare variable i4_2 double precision; declare variable i4_3 double precision;
declare variable i4_4 double precision; declare variable i4_5 double precision;
declare variable i4_6 double precision;
declare variable i8_0 double precision; declare variable i8_1 double precision;
declare variable i8_2 double precision; declare variable i8_3 double precision;
declare variable i8_4 double precision; declare variable i8_5 double precision;
declare variable i8_6 double precision;
declare variable i9_0 double precision; declare variable i9_1 double precision;
declare variable i9_2 double precision; declare variable i9_3 double precision;
declare variable i9_4 double precision; declare variable i9_5 double precision;
declare variable i9_6 double precision;
declare variable i21_0 double precision; declare variable i21_1 double precision;
declare variable i21_2 double precision; declare variable i21_3 double precision;
declare variable i21_4 double precision; declare variable i21_5 double precision;
declare variable i21_6 double precision;
declare variable i22_0 double precision; declare variable i22_1 double precision;
declare variable i22_2 double precision; declare variable i22_3 double precision;
declare variable i22_4 double precision; declare variable i22_5 double precision;
declare variable i22_6 double precision;
declare variable i84_0 double precision; declare variable i84_1 double precision;
declare variable i84_2 double precision; declare variable i84_3 double precision;
declare variable i84_4 double precision; declare variable i84_5 double precision;
declare variable i84_6 double precision;
declare variable i87_0 double precision; declare variable i87_1 double precision;
declare variable i87_2 double precision; declare variable i87_3 double precision;
declare variable i87_4 double precision; declare variable i87_5 double precision;
declare variable i87_6 double precision;
declare variable i88_0 double precision; declare variable i88_1 double precision;
declare variable i88_2 double precision; declare variable i88_3 double precision;
declare variable i88_4 double precision; declare variable i88_5 double precision;
declare variable i88_6 double precision;
declare variable i89_0 double precision; declare variable i89_1 double precision;
declare variable i89_2 double precision; declare variable i89_3 double precision;
declare variable i89_4 double precision; declare variable i89_5 double precision;
declare variable i89_6 double precision;
declare variable i160_0 double precision; declare variable i160_1 double precision;
declare variable i160_2 double precision; declare variable i160_3 double precision;
declare variable i160_4 double precision; declare variable i160_5 double precision;
declare variable i160_6 double precision;
declare variable i161_0 double precision; declare variable i161_1 double precision;
declare variable i161_2 double precision; declare variable i161_3 double precision;
declare variable i161_4 double precision; declare variable i161_5 double precision;
declare variable i161_6 double precision;
declare variable i162_0 double precision; declare variable i162_1 double precision;
declare variable i162_2 double precision; declare variable i162_3 double precision;
declare variable i162_4 double precision; declare variable i162_5 double precision;
declare variable i162_6 double precision;
begin
  -- Each input's month and slots (no row: null).
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 4
    into :i4_0, :i4_1, :i4_2, :i4_3, :i4_4, :i4_5, :i4_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 8
    into :i8_0, :i8_1, :i8_2, :i8_3, :i8_4, :i8_5, :i8_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 9
    into :i9_0, :i9_1, :i9_2, :i9_3, :i9_4, :i9_5, :i9_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 21
    into :i21_0, :i21_1, :i21_2, :i21_3, :i21_4, :i21_5, :i21_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 22
    into :i22_0, :i22_1, :i22_2, :i22_3, :i22_4, :i22_5, :i22_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 84
    into :i84_0, :i84_1, :i84_2, :i84_3, :i84_4, :i84_5, :i84_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 87
    into :i87_0, :i87_1, :i87_2, :i87_3, :i87_4, :i87_5, :i87_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 88
    into :i88_0, :i88_1, :i88_2, :i88_3, :i88_4, :i88_5, :i88_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 89
    into :i89_0, :i89_1, :i89_2, :i89_3, :i89_4, :i89_5, :i89_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 160
    into :i160_0, :i160_1, :i160_2, :i160_3, :i160_4, :i160_5, :i160_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 161
    into :i161_0, :i161_1, :i161_2, :i161_3, :i161_4, :i161_5, :i161_6;
  select v0, w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 162
    into :i162_0, :i162_1, :i162_2, :i162_3, :i162_4, :i162_5, :i162_6;
  execute procedure sp_cap_elem_formula(0, :i4_0, :i8_0, :i9_0, :i21_0, :i22_0, :i84_0, :i87_0, :i88_0, :i89_0, :i160_0, :i161_0, :i162_0, null, null, null, null)
    returning_values :e2_0, :e7_0, :e17_0, :e18_0, :e23_0, :e24_0, :e34_0, :e35_0, :e75_0, :e76_0, :e77_0, :e78_0, :e79_0, :e80_0, :e82_0, :e83_0, :e91_0, :e99_0, :e100_0, :e150_0, :e163_0, :e180_0, :e181_0, :q88;
  if (ns >= 1) then
    if ((i9_1 = i9_0 and (i9_1 <> 0 or atan2(i9_1, -1) = atan2(i9_0, -1)) or i9_1 is null and i9_0 is null) and
        (i8_1 = i8_0 and (i8_1 <> 0 or atan2(i8_1, -1) = atan2(i8_0, -1)) or i8_1 is null and i8_0 is null) and
        (i22_1 = i22_0 and (i22_1 <> 0 or atan2(i22_1, -1) = atan2(i22_0, -1)) or i22_1 is null and i22_0 is null) and
        (i21_1 = i21_0 and (i21_1 <> 0 or atan2(i21_1, -1) = atan2(i21_0, -1)) or i21_1 is null and i21_0 is null) and
        (i84_1 = i84_0 and (i84_1 <> 0 or atan2(i84_1, -1) = atan2(i84_0, -1)) or i84_1 is null and i84_0 is null) and
        (i4_1 = i4_0 and (i4_1 <> 0 or atan2(i4_1, -1) = atan2(i4_0, -1)) or i4_1 is null and i4_0 is null) and
        (i87_1 = i87_0 and (i87_1 <> 0 or atan2(i87_1, -1) = atan2(i87_0, -1)) or i87_1 is null and i87_0 is null) and
        (i88_1 = i88_0 and (i88_1 <> 0 or atan2(i88_1, -1) = atan2(i88_0, -1)) or i88_1 is null and i88_0 is null) and
        (i89_1 = i89_0 and (i89_1 <> 0 or atan2(i89_1, -1) = atan2(i89_0, -1)) or i89_1 is null and i89_0 is null) and
        (i160_1 = i160_0 and (i160_1 <> 0 or atan2(i160_1, -1) = atan2(i160_0, -1)) or i160_1 is null and i160_0 is null) and
        (i161_1 = i161_0 and (i161_1 <> 0 or atan2(i161_1, -1) = atan2(i161_0, -1)) or i161_1 is null and i161_0 is null) and
        (i162_1 = i162_0 and (i162_1 <> 0 or atan2(i162_1, -1) = atan2(i162_0, -1)) or i162_1 is null and i162_0 is null)) then
    begin
      e2_1 = e2_0; e7_1 = e7_0; e17_1 = e17_0; e18_1 = e18_0; e23_1 = e23_0; e24_1 = e24_0; e34_1 = e34_0; e35_1 = e35_0; e75_1 = e75_0; e76_1 = e76_0; e77_1 = e77_0; e78_1 = e78_0; e79_1 = e79_0; e80_1 = e80_0; e82_1 = e82_0; e83_1 = e83_0; e91_1 = e91_0; e99_1 = e99_0; e100_1 = e100_0; e150_1 = e150_0; e163_1 = e163_0; e180_1 = e180_0; e181_1 = e181_0;
    end
    else
      execute procedure sp_cap_elem_formula(0, :i4_1, :i8_1, :i9_1, :i21_1, :i22_1, :i84_1, :i87_1, :i88_1, :i89_1, :i160_1, :i161_1, :i162_1, null, null, null, null)
        returning_values :e2_1, :e7_1, :e17_1, :e18_1, :e23_1, :e24_1, :e34_1, :e35_1, :e75_1, :e76_1, :e77_1, :e78_1, :e79_1, :e80_1, :e82_1, :e83_1, :e91_1, :e99_1, :e100_1, :e150_1, :e163_1, :e180_1, :e181_1, :q88;
  if (ns >= 2) then
    if ((i9_2 = i9_1 and (i9_2 <> 0 or atan2(i9_2, -1) = atan2(i9_1, -1)) or i9_2 is null and i9_1 is null) and
        (i8_2 = i8_1 and (i8_2 <> 0 or atan2(i8_2, -1) = atan2(i8_1, -1)) or i8_2 is null and i8_1 is null) and
        (i22_2 = i22_1 and (i22_2 <> 0 or atan2(i22_2, -1) = atan2(i22_1, -1)) or i22_2 is null and i22_1 is null) and
        (i21_2 = i21_1 and (i21_2 <> 0 or atan2(i21_2, -1) = atan2(i21_1, -1)) or i21_2 is null and i21_1 is null) and
        (i84_2 = i84_1 and (i84_2 <> 0 or atan2(i84_2, -1) = atan2(i84_1, -1)) or i84_2 is null and i84_1 is null) and
        (i4_2 = i4_1 and (i4_2 <> 0 or atan2(i4_2, -1) = atan2(i4_1, -1)) or i4_2 is null and i4_1 is null) and
        (i87_2 = i87_1 and (i87_2 <> 0 or atan2(i87_2, -1) = atan2(i87_1, -1)) or i87_2 is null and i87_1 is null) and
        (i88_2 = i88_1 and (i88_2 <> 0 or atan2(i88_2, -1) = atan2(i88_1, -1)) or i88_2 is null and i88_1 is null) and
        (i89_2 = i89_1 and (i89_2 <> 0 or atan2(i89_2, -1) = atan2(i89_1, -1)) or i89_2 is null and i89_1 is null) and
        (i160_2 = i160_1 and (i160_2 <> 0 or atan2(i160_2, -1) = atan2(i160_1, -1)) or i160_2 is null and i160_1 is null) and
        (i161_2 = i161_1 and (i161_2 <> 0 or atan2(i161_2, -1) = atan2(i161_1, -1)) or i161_2 is null and i161_1 is null) and
        (i162_2 = i162_1 and (i162_2 <> 0 or atan2(i162_2, -1) = atan2(i162_1, -1)) or i162_2 is null and i162_1 is null)) then
    begin
      e2_2 = e2_1; e7_2 = e7_1; e17_2 = e17_1; e18_2 = e18_1; e23_2 = e23_1; e24_2 = e24_1; e34_2 = e34_1; e35_2 = e35_1; e75_2 = e75_1; e76_2 = e76_1; e77_2 = e77_1; e78_2 = e78_1; e79_2 = e79_1; e80_2 = e80_1; e82_2 = e82_1; e83_2 = e83_1; e91_2 = e91_1; e99_2 = e99_1; e100_2 = e100_1; e150_2 = e150_1; e163_2 = e163_1; e180_2 = e180_1; e181_2 = e181_1;
    end
    else
      execute procedure sp_cap_elem_formula(0, :i4_2, :i8_2, :i9_2, :i21_2, :i22_2, :i84_2, :i87_2, :i88_2, :i89_2, :i160_2, :i161_2, :i162_2, null, null, null, null)
        returning_values :e2_2, :e7_2, :e17_2, :e18_2, :e23_2, :e24_2, :e34_2, :e35_2, :e75_2, :e76_2, :e77_2, :e78_2, :e79_2, :e80_2, :e82_2, :e83_2, :e91_2, :e99_2, :e100_2, :e150_2, :e163_2, :e180_2, :e181_2, :q88;
  if (ns >= 3) then
    if ((i9_3 = i9_2 and (i9_3 <> 0 or atan2(i9_3, -1) = atan2(i9_2, -1)) or i9_3 is null and i9_2 is null) and
        (i8_3 = i8_2 and (i8_3 <> 0 or atan2(i8_3, -1) = atan2(i8_2, -1)) or i8_3 is null and i8_2 is null) and
        (i22_3 = i22_2 and (i22_3 <> 0 or atan2(i22_3, -1) = atan2(i22_2, -1)) or i22_3 is null and i22_2 is null) and
        (i21_3 = i21_2 and (i21_3 <> 0 or atan2(i21_3, -1) = atan2(i21_2, -1)) or i21_3 is null and i21_2 is null) and
        (i84_3 = i84_2 and (i84_3 <> 0 or atan2(i84_3, -1) = atan2(i84_2, -1)) or i84_3 is null and i84_2 is null) and
        (i4_3 = i4_2 and (i4_3 <> 0 or atan2(i4_3, -1) = atan2(i4_2, -1)) or i4_3 is null and i4_2 is null) and
        (i87_3 = i87_2 and (i87_3 <> 0 or atan2(i87_3, -1) = atan2(i87_2, -1)) or i87_3 is null and i87_2 is null) and
        (i88_3 = i88_2 and (i88_3 <> 0 or atan2(i88_3, -1) = atan2(i88_2, -1)) or i88_3 is null and i88_2 is null) and
        (i89_3 = i89_2 and (i89_3 <> 0 or atan2(i89_3, -1) = atan2(i89_2, -1)) or i89_3 is null and i89_2 is null) and
        (i160_3 = i160_2 and (i160_3 <> 0 or atan2(i160_3, -1) = atan2(i160_2, -1)) or i160_3 is null and i160_2 is null) and
        (i161_3 = i161_2 and (i161_3 <> 0 or atan2(i161_3, -1) = atan2(i161_2, -1)) or i161_3 is null and i161_2 is null) and
        (i162_3 = i162_2 and (i162_3 <> 0 or atan2(i162_3, -1) = atan2(i162_2, -1)) or i162_3 is null and i162_2 is null)) then
    begin
      e2_3 = e2_2; e7_3 = e7_2; e17_3 = e17_2; e18_3 = e18_2; e23_3 = e23_2; e24_3 = e24_2; e34_3 = e34_2; e35_3 = e35_2; e75_3 = e75_2; e76_3 = e76_2; e77_3 = e77_2; e78_3 = e78_2; e79_3 = e79_2; e80_3 = e80_2; e82_3 = e82_2; e83_3 = e83_2; e91_3 = e91_2; e99_3 = e99_2; e100_3 = e100_2; e150_3 = e150_2; e163_3 = e163_2; e180_3 = e180_2; e181_3 = e181_2;
    end
    else
      execute procedure sp_cap_elem_formula(0, :i4_3, :i8_3, :i9_3, :i21_3, :i22_3, :i84_3, :i87_3, :i88_3, :i89_3, :i160_3, :i161_3, :i162_3, null, null, null, null)
        returning_values :e2_3, :e7_3, :e17_3, :e18_3, :e23_3, :e24_3, :e34_3, :e35_3, :e75_3, :e76_3, :e77_3, :e78_3, :e79_3, :e80_3, :e82_3, :e83_3, :e91_3, :e99_3, :e100_3, :e150_3, :e163_3, :e180_3, :e181_3, :q88;
  if (ns >= 4) then
    if ((i9_4 = i9_3 and (i9_4 <> 0 or atan2(i9_4, -1) = atan2(i9_3, -1)) or i9_4 is null and i9_3 is null) and
        (i8_4 = i8_3 and (i8_4 <> 0 or atan2(i8_4, -1) = atan2(i8_3, -1)) or i8_4 is null and i8_3 is null) and
        (i22_4 = i22_3 and (i22_4 <> 0 or atan2(i22_4, -1) = atan2(i22_3, -1)) or i22_4 is null and i22_3 is null) and
        (i21_4 = i21_3 and (i21_4 <> 0 or atan2(i21_4, -1) = atan2(i21_3, -1)) or i21_4 is null and i21_3 is null) and
        (i84_4 = i84_3 and (i84_4 <> 0 or atan2(i84_4, -1) = atan2(i84_3, -1)) or i84_4 is null and i84_3 is null) and
        (i4_4 = i4_3 and (i4_4 <> 0 or atan2(i4_4, -1) = atan2(i4_3, -1)) or i4_4 is null and i4_3 is null) and
        (i87_4 = i87_3 and (i87_4 <> 0 or atan2(i87_4, -1) = atan2(i87_3, -1)) or i87_4 is null and i87_3 is null) and
        (i88_4 = i88_3 and (i88_4 <> 0 or atan2(i88_4, -1) = atan2(i88_3, -1)) or i88_4 is null and i88_3 is null) and
        (i89_4 = i89_3 and (i89_4 <> 0 or atan2(i89_4, -1) = atan2(i89_3, -1)) or i89_4 is null and i89_3 is null) and
        (i160_4 = i160_3 and (i160_4 <> 0 or atan2(i160_4, -1) = atan2(i160_3, -1)) or i160_4 is null and i160_3 is null) and
        (i161_4 = i161_3 and (i161_4 <> 0 or atan2(i161_4, -1) = atan2(i161_3, -1)) or i161_4 is null and i161_3 is null) and
        (i162_4 = i162_3 and (i162_4 <> 0 or atan2(i162_4, -1) = atan2(i162_3, -1)) or i162_4 is null and i162_3 is null)) then
    begin
      e2_4 = e2_3; e7_4 = e7_3; e17_4 = e17_3; e18_4 = e18_3; e23_4 = e23_3; e24_4 = e24_3; e34_4 = e34_3; e35_4 = e35_3; e75_4 = e75_3; e76_4 = e76_3; e77_4 = e77_3; e78_4 = e78_3; e79_4 = e79_3; e80_4 = e80_3; e82_4 = e82_3; e83_4 = e83_3; e91_4 = e91_3; e99_4 = e99_3; e100_4 = e100_3; e150_4 = e150_3; e163_4 = e163_3; e180_4 = e180_3; e181_4 = e181_3;
    end
    else
      execute procedure sp_cap_elem_formula(0, :i4_4, :i8_4, :i9_4, :i21_4, :i22_4, :i84_4, :i87_4, :i88_4, :i89_4, :i160_4, :i161_4, :i162_4, null, null, null, null)
        returning_values :e2_4, :e7_4, :e17_4, :e18_4, :e23_4, :e24_4, :e34_4, :e35_4, :e75_4, :e76_4, :e77_4, :e78_4, :e79_4, :e80_4, :e82_4, :e83_4, :e91_4, :e99_4, :e100_4, :e150_4, :e163_4, :e180_4, :e181_4, :q88;
  if (ns >= 5) then
    if ((i9_5 = i9_4 and (i9_5 <> 0 or atan2(i9_5, -1) = atan2(i9_4, -1)) or i9_5 is null and i9_4 is null) and
        (i8_5 = i8_4 and (i8_5 <> 0 or atan2(i8_5, -1) = atan2(i8_4, -1)) or i8_5 is null and i8_4 is null) and
        (i22_5 = i22_4 and (i22_5 <> 0 or atan2(i22_5, -1) = atan2(i22_4, -1)) or i22_5 is null and i22_4 is null) and
        (i21_5 = i21_4 and (i21_5 <> 0 or atan2(i21_5, -1) = atan2(i21_4, -1)) or i21_5 is null and i21_4 is null) and
        (i84_5 = i84_4 and (i84_5 <> 0 or atan2(i84_5, -1) = atan2(i84_4, -1)) or i84_5 is null and i84_4 is null) and
        (i4_5 = i4_4 and (i4_5 <> 0 or atan2(i4_5, -1) = atan2(i4_4, -1)) or i4_5 is null and i4_4 is null) and
        (i87_5 = i87_4 and (i87_5 <> 0 or atan2(i87_5, -1) = atan2(i87_4, -1)) or i87_5 is null and i87_4 is null) and
        (i88_5 = i88_4 and (i88_5 <> 0 or atan2(i88_5, -1) = atan2(i88_4, -1)) or i88_5 is null and i88_4 is null) and
        (i89_5 = i89_4 and (i89_5 <> 0 or atan2(i89_5, -1) = atan2(i89_4, -1)) or i89_5 is null and i89_4 is null) and
        (i160_5 = i160_4 and (i160_5 <> 0 or atan2(i160_5, -1) = atan2(i160_4, -1)) or i160_5 is null and i160_4 is null) and
        (i161_5 = i161_4 and (i161_5 <> 0 or atan2(i161_5, -1) = atan2(i161_4, -1)) or i161_5 is null and i161_4 is null) and
        (i162_5 = i162_4 and (i162_5 <> 0 or atan2(i162_5, -1) = atan2(i162_4, -1)) or i162_5 is null and i162_4 is null)) then
    begin
      e2_5 = e2_4; e7_5 = e7_4; e17_5 = e17_4; e18_5 = e18_4; e23_5 = e23_4; e24_5 = e24_4; e34_5 = e34_4; e35_5 = e35_4; e75_5 = e75_4; e76_5 = e76_4; e77_5 = e77_4; e78_5 = e78_4; e79_5 = e79_4; e80_5 = e80_4; e82_5 = e82_4; e83_5 = e83_4; e91_5 = e91_4; e99_5 = e99_4; e100_5 = e100_4; e150_5 = e150_4; e163_5 = e163_4; e180_5 = e180_4; e181_5 = e181_4;
    end
    else
      execute procedure sp_cap_elem_formula(0, :i4_5, :i8_5, :i9_5, :i21_5, :i22_5, :i84_5, :i87_5, :i88_5, :i89_5, :i160_5, :i161_5, :i162_5, null, null, null, null)
        returning_values :e2_5, :e7_5, :e17_5, :e18_5, :e23_5, :e24_5, :e34_5, :e35_5, :e75_5, :e76_5, :e77_5, :e78_5, :e79_5, :e80_5, :e82_5, :e83_5, :e91_5, :e99_5, :e100_5, :e150_5, :e163_5, :e180_5, :e181_5, :q88;
  if (ns >= 6) then
    if ((i9_6 = i9_5 and (i9_6 <> 0 or atan2(i9_6, -1) = atan2(i9_5, -1)) or i9_6 is null and i9_5 is null) and
        (i8_6 = i8_5 and (i8_6 <> 0 or atan2(i8_6, -1) = atan2(i8_5, -1)) or i8_6 is null and i8_5 is null) and
        (i22_6 = i22_5 and (i22_6 <> 0 or atan2(i22_6, -1) = atan2(i22_5, -1)) or i22_6 is null and i22_5 is null) and
        (i21_6 = i21_5 and (i21_6 <> 0 or atan2(i21_6, -1) = atan2(i21_5, -1)) or i21_6 is null and i21_5 is null) and
        (i84_6 = i84_5 and (i84_6 <> 0 or atan2(i84_6, -1) = atan2(i84_5, -1)) or i84_6 is null and i84_5 is null) and
        (i4_6 = i4_5 and (i4_6 <> 0 or atan2(i4_6, -1) = atan2(i4_5, -1)) or i4_6 is null and i4_5 is null) and
        (i87_6 = i87_5 and (i87_6 <> 0 or atan2(i87_6, -1) = atan2(i87_5, -1)) or i87_6 is null and i87_5 is null) and
        (i88_6 = i88_5 and (i88_6 <> 0 or atan2(i88_6, -1) = atan2(i88_5, -1)) or i88_6 is null and i88_5 is null) and
        (i89_6 = i89_5 and (i89_6 <> 0 or atan2(i89_6, -1) = atan2(i89_5, -1)) or i89_6 is null and i89_5 is null) and
        (i160_6 = i160_5 and (i160_6 <> 0 or atan2(i160_6, -1) = atan2(i160_5, -1)) or i160_6 is null and i160_5 is null) and
        (i161_6 = i161_5 and (i161_6 <> 0 or atan2(i161_6, -1) = atan2(i161_5, -1)) or i161_6 is null and i161_5 is null) and
        (i162_6 = i162_5 and (i162_6 <> 0 or atan2(i162_6, -1) = atan2(i162_5, -1)) or i162_6 is null and i162_5 is null)) then
    begin
      e2_6 = e2_5; e7_6 = e7_5; e17_6 = e17_5; e18_6 = e18_5; e23_6 = e23_5; e24_6 = e24_5; e34_6 = e34_5; e35_6 = e35_5; e75_6 = e75_5; e76_6 = e76_5; e77_6 = e77_5; e78_6 = e78_5; e79_6 = e79_5; e80_6 = e80_5; e82_6 = e82_5; e83_6 = e83_5; e91_6 = e91_5; e99_6 = e99_5; e100_6 = e100_5; e150_6 = e150_5; e163_6 = e163_5; e180_6 = e180_5; e181_6 = e181_5;
    end
    else
      execute procedure sp_cap_elem_formula(0, :i4_6, :i8_6, :i9_6, :i21_6, :i22_6, :i84_6, :i87_6, :i88_6, :i89_6, :i160_6, :i161_6, :i162_6, null, null, null, null)
        returning_values :e2_6, :e7_6, :e17_6, :e18_6, :e23_6, :e24_6, :e34_6, :e35_6, :e75_6, :e76_6, :e77_6, :e78_6, :e79_6, :e80_6, :e82_6, :e83_6, :e91_6, :e99_6, :e100_6, :e150_6, :e163_6, :e180_6, :e181_6, :q88;
  seq1 = 2; x0 = e2_0; x1 = e2_1; x2 = e2_2; x3 = e2_3; x4 = e2_4; x5 = e2_5; x6 = e2_6; suspend;
  seq1 = 7; x0 = e7_0; x1 = e7_1; x2 = e7_2; x3 = e7_3; x4 = e7_4; x5 = e7_5; x6 = e7_6; suspend;
  seq1 = 17; x0 = e17_0; x1 = e17_1; x2 = e17_2; x3 = e17_3; x4 = e17_4; x5 = e17_5; x6 = e17_6; suspend;
  seq1 = 18; x0 = e18_0; x1 = e18_1; x2 = e18_2; x3 = e18_3; x4 = e18_4; x5 = e18_5; x6 = e18_6; suspend;
  seq1 = 23; x0 = e23_0; x1 = e23_1; x2 = e23_2; x3 = e23_3; x4 = e23_4; x5 = e23_5; x6 = e23_6; suspend;
  seq1 = 24; x0 = e24_0; x1 = e24_1; x2 = e24_2; x3 = e24_3; x4 = e24_4; x5 = e24_5; x6 = e24_6; suspend;
  seq1 = 34; x0 = e34_0; x1 = e34_1; x2 = e34_2; x3 = e34_3; x4 = e34_4; x5 = e34_5; x6 = e34_6; suspend;
  seq1 = 35; x0 = e35_0; x1 = e35_1; x2 = e35_2; x3 = e35_3; x4 = e35_4; x5 = e35_5; x6 = e35_6; suspend;
  seq1 = 75; x0 = e75_0; x1 = e75_1; x2 = e75_2; x3 = e75_3; x4 = e75_4; x5 = e75_5; x6 = e75_6; suspend;
  seq1 = 76; x0 = e76_0; x1 = e76_1; x2 = e76_2; x3 = e76_3; x4 = e76_4; x5 = e76_5; x6 = e76_6; suspend;
  seq1 = 77; x0 = e77_0; x1 = e77_1; x2 = e77_2; x3 = e77_3; x4 = e77_4; x5 = e77_5; x6 = e77_6; suspend;
  seq1 = 78; x0 = e78_0; x1 = e78_1; x2 = e78_2; x3 = e78_3; x4 = e78_4; x5 = e78_5; x6 = e78_6; suspend;
  seq1 = 79; x0 = e79_0; x1 = e79_1; x2 = e79_2; x3 = e79_3; x4 = e79_4; x5 = e79_5; x6 = e79_6; suspend;
  seq1 = 80; x0 = e80_0; x1 = e80_1; x2 = e80_2; x3 = e80_3; x4 = e80_4; x5 = e80_5; x6 = e80_6; suspend;
  seq1 = 82; x0 = e82_0; x1 = e82_1; x2 = e82_2; x3 = e82_3; x4 = e82_4; x5 = e82_5; x6 = e82_6; suspend;
  seq1 = 83; x0 = e83_0; x1 = e83_1; x2 = e83_2; x3 = e83_3; x4 = e83_4; x5 = e83_5; x6 = e83_6; suspend;
  seq1 = 91; x0 = e91_0; x1 = e91_1; x2 = e91_2; x3 = e91_3; x4 = e91_4; x5 = e91_5; x6 = e91_6; suspend;
  seq1 = 99; x0 = e99_0; x1 = e99_1; x2 = e99_2; x3 = e99_3; x4 = e99_4; x5 = e99_5; x6 = e99_6; suspend;
  seq1 = 100; x0 = e100_0; x1 = e100_1; x2 = e100_2; x3 = e100_3; x4 = e100_4; x5 = e100_5; x6 = e100_6; suspend;
  seq1 = 150; x0 = e150_0; x1 = e150_1; x2 = e150_2; x3 = e150_3; x4 = e150_4; x5 = e150_5; x6 = e150_6; suspend;
  seq1 = 163; x0 = e163_0; x1 = e163_1; x2 = e163_2; x3 = e163_3; x4 = e163_4; x5 = e163_5; x6 = e163_6; suspend;
  seq1 = 180; x0 = e180_0; x1 = e180_1; x2 = e180_2; x3 = e180_3; x4 = e180_4; x5 = e180_5; x6 = e180_6; suspend;
  seq1 = 181; x0 = e181_0; x1 = e181_1; x2 = e181_2; x3 = e181_3; x4 = e181_4; x5 = e181_5; x6 = e181_6; suspend;
end^

-- The weekly rows of month m of option opt from the work rows b: slots,
-- option 1's month value v1 ("Def.") and this option's share p of it ("%").
create or alter procedure sp_cap_calcmonth_wk (f varchar(10), y integer, opt integer, m integer, wm smallint,
                                               b integer)
returns (seq1 integer, seq2 integer, sdesc1 varchar(80), grp1 varchar(100), w1 double precision,
         w2 double precision, w3 double precision, w4 double precision, w5 double precision, w6 double precision,
         v1 double precision, p double precision)
as
begin
  for select q.seq1, q.seq2, q.sdesc1, q.grp1, q.w1, q.w2, q.w3, q.w4, q.w5, q.w6, q.v1,
                  iif(q.v1 > 0, q.v * 100 / q.v1, 0) p
             from (select w.seq1, w.seq2, w.sdesc1, w.grp1, w.w1, w.w2, w.w3, w.w4, w.w5, w.w6,
                          iif(:wm = 2 and :opt = 1, w.v0,
                              coalesce((select decode(:m, 1, a.m1, 2, a.m2, 3, a.m3, 4, a.m4, 5, a.m5, 6, a.m6, 7, a.m7,
                                                      8, a.m8, 9, a.m9, 10, a.m10, 11, a.m11, a.m12)
                                          from tbl_cap_ftyelements a
                                          where a.tplant = :f and a.yr = :y and a.seq = 1 and a.seq1 = w.seq1), 0)) v1,
                          iif(:wm = 2, w.v0,
                              coalesce((select decode(:m, 1, o.m1, 2, o.m2, 3, o.m3, 4, o.m4, 5, o.m5, 6, o.m6, 7, o.m7,
                                                      8, o.m8, 9, o.m9, 10, o.m10, 11, o.m11, o.m12)
                                          from tbl_cap_ftyelements o
                                          where o.tplant = :f and o.yr = :y and o.seq = :opt and o.seq1 = w.seq1), 0)) v
                     from tbl_cap_elem_wide w
                     where w.k = :b) q
    into :seq1, :seq2, :sdesc1, :grp1, :w1, :w2, :w3, :w4, :w5, :w6, :v1, :p
  do
    suspend;
end^

-- Recomputes month m of option opt: the weekly rows (made when missing),
-- their source-fed and derived slots, and with wm = 1 the month's column of
-- the sheet (wm = 2: the caller writes the sheet from work rows kb once for
-- every month); then the weekly rows' option-1 figure and percentage. Each
-- element is one work row holding its slots and month, written once.
-- kc <> 0: the work rows where the defaults of new inputs are kept for the
-- months that follow. nm0: the weekly rows' name while the sheet has no row.
create or alter procedure sp_cap_calcmonth (f varchar(10), y integer, opt integer, m integer, wm smallint,
                                            kc integer = 0, kb integer = 0, nm0 varchar(80) = null)
as
declare variable ns integer;
declare variable b integer;
declare variable o integer;
declare variable src integer;
declare variable hw smallint;
declare variable nm varchar(80);
declare variable d1 date;
declare variable d2 date;
declare variable nmo integer;
declare variable fc smallint;
declare variable cf smallint;
declare variable ap smallint;
declare variable d90 double precision;
declare variable r87 double precision;
declare variable r88 double precision;
declare variable a1 double precision; declare variable a2 double precision;
declare variable a3 double precision; declare variable a4 double precision;
declare variable a5 double precision; declare variable a6 double precision;
declare variable c1 double precision; declare variable c2 double precision;
declare variable c3 double precision; declare variable c4 double precision;
declare variable c5 double precision; declare variable c6 double precision;
declare variable al double precision;
declare variable nw integer;
declare variable e1 double precision; declare variable e3 double precision;
declare variable e19 double precision; declare variable e21 double precision;
declare variable e22 double precision; declare variable e28 double precision;
declare variable e69 double precision; declare variable e95 double precision;
declare variable q1 double precision; declare variable q2 double precision;
declare variable q3 double precision; declare variable q4 double precision;
declare variable q5 double precision; declare variable q6 double precision;
declare variable h1 double precision; declare variable h2 double precision;
declare variable h3 double precision; declare variable h4 double precision;
declare variable h5 double precision; declare variable h6 double precision;
declare variable g1 double precision; declare variable g2 double precision;
declare variable g3 double precision; declare variable g4 double precision;
declare variable g5 double precision; declare variable g6 double precision;
declare variable n integer;
declare variable sd1 date;
declare variable sd2 date;
declare variable cur integer;
declare variable sa1 date; declare variable sb1 date;
declare variable sa2 date; declare variable sb2 date;
declare variable sa3 date; declare variable sb3 date;
declare variable sa4 date; declare variable sb4 date;
declare variable sa5 date; declare variable sb5 date;
declare variable sa6 date; declare variable sb6 date;
declare variable c8_0 double precision; declare variable c8_1 double precision; declare variable c8_2 double precision; declare variable c8_3 double precision; declare variable c8_4 double precision; declare variable c8_5 double precision; declare variable c8_6 double precision;
declare variable c9_0 double precision; declare variable c9_1 double precision; declare variable c9_2 double precision; declare variable c9_3 double precision; declare variable c9_4 double precision; declare variable c9_5 double precision; declare variable c9_6 double precision;
declare variable c85_0 double precision; declare variable c85_1 double precision; declare variable c85_2 double precision; declare variable c85_3 double precision; declare variable c85_4 double precision; declare variable c85_5 double precision; declare variable c85_6 double precision;
declare variable c84_0 double precision; declare variable c84_1 double precision; declare variable c84_2 double precision; declare variable c84_3 double precision; declare variable c84_4 double precision; declare variable c84_5 double precision; declare variable c84_6 double precision;
declare variable c32_0 double precision; declare variable c32_1 double precision; declare variable c32_2 double precision; declare variable c32_3 double precision; declare variable c32_4 double precision; declare variable c32_5 double precision; declare variable c32_6 double precision;
declare variable c33_0 double precision; declare variable c33_1 double precision; declare variable c33_2 double precision; declare variable c33_3 double precision; declare variable c33_4 double precision; declare variable c33_5 double precision; declare variable c33_6 double precision;
declare variable c71_0 double precision; declare variable c71_1 double precision; declare variable c71_2 double precision; declare variable c71_3 double precision; declare variable c71_4 double precision; declare variable c71_5 double precision; declare variable c71_6 double precision;
declare variable c70_0 double precision; declare variable c70_1 double precision; declare variable c70_2 double precision; declare variable c70_3 double precision; declare variable c70_4 double precision; declare variable c70_5 double precision; declare variable c70_6 double precision;
declare variable dt date; declare variable wd integer; declare variable sc bigint;
declare variable ed date; declare variable bd date; declare variable ad date; declare variable fb smallint;
declare variable fa smallint; declare variable cq double precision; declare variable cs double precision;
declare variable k0 integer; declare variable k1 integer; declare variable k2 integer; declare variable k3 integer;
declare variable k4 integer; declare variable k5 integer; declare variable k6 integer;
declare variable t0 bigint; declare variable t1 bigint; declare variable t2 bigint; declare variable t3 bigint;
declare variable t4 bigint; declare variable t5 bigint; declare variable t6 bigint;
declare variable wn integer; declare variable rv bigint; declare variable rn integer; declare variable rs bigint;
declare variable rm bigint;
declare wk cursor for (select dt1, dt2 from tbl_cap_wkno_new where yr = :y and m1 = :m and wkno > 0 order by wkno);
begin
  if (not exists(select 1 from tbl_cap_wkno_new where yr = :y)) then
    execute procedure sp_cap_gen_wkno(:y);
  src = 0;
  if (opt in (999, -888, -333)) then
    select src from sp_cap_ressrc(:f, :y, :opt, :m) into :src;
  if (src <> 0 and not exists(select 1 from tbl_cap_ftyelements_wk
                              where tplant = :f and yr = :y and m1 = :m and seq = :src)) then
    execute procedure sp_cap_gen_simftywk(:f, :y, :src, :m);
  -- hw = 1: the option-month has weekly rows (none: nothing below looks
  -- them up).
  hw = iif(exists(select 1 from tbl_cap_ftyelements_wk where tplant = :f and yr = :y and m1 = :m and seq = :opt), 1, 0);
  select count(*) from tbl_cap_wkno_new where yr = :y and m1 = :m and wkno > 0 into :ns;
  o = null;
  select opt_c from tbl_cap_optc_new where tplant = :f and yr = :y and m1 = :m and seq = :opt into :o;
  if (o is null) then
    select opt_c from tbl_cap_optc where tplant = :f and yr = :y and m1 = :m into :o;
  if (not exists(select 1 from tbl_cap_optc where tplant = :f and yr = :y and m1 = :m)) then
    insert into tbl_cap_optc (tplant, yr, m1, opt_c) values (:f, :y, :m, 1);
  o = coalesce(o, 1);
  nm = null; fc = null;
  select first 1 sdesc, coalesce(fchoice, 0), coalesce(cfmd, 0), coalesce(appr, 0) from tbl_cap_ftyelements
    where tplant = :f and yr = :y and seq = :opt into :nm, :fc, :cf, :ap;
  if (fc is null) then
    nm = nm0;
  fc = coalesce(fc, 0); cf = coalesce(cf, 0); ap = coalesce(ap, 0);

  -- Key of this computation.
  b = kb;
  if (b = 0) then
    b = -16 * (mod(gen_id(gen_cap_elem_work, 1), 100000000) + 1);
  -- Source-fed values of the month and its slots (the insert below reads a
  -- slot's only for the slots the month has): AL lines, calendar days and
  -- hours, on-hand workforce, sales projection, level-off and CWO buckets by
  -- stock-in date. The plant's AL lines (the same every month) kept under
  -- kc + 13 for the months that follow.
  al = null;
  if (kc <> 0) then
    select v from tbl_cap_elem_work where k = :kc + 13 and seq1 = 1 into :al;
  -- The plant's and the month's values, the same in every slot.
  n = ns;
  e3 = o;
  e19 = n;
  e95 = mod(extract(year from current_date), 100) * 10000 + extract(month from current_date) * 100
        + extract(day from current_date);
  e1 = al;
  if (e1 is null) then
    select count(*) from tblline
      where tplant = :f and lactive = 1 and pline starting with 'T' and coalesce(trim(tshop), '') <> ''
      into :e1;
  sd1 = cast(y || '-' || m || '-1' as date);
  sd2 = dateadd(1 month to sd1) - 1;
  cur = extract(year from current_date) * 12 + extract(month from current_date);
  if (y * 12 + m >= cur) then
    select coalesce(max(onhand_wf), 0) from tbl_cap_onhandwf where tplant = :f into :e69;
  else
    select coalesce(avg(inhandwf), 0) from tbl_cap_wf
      where tplant = :f and typ = 'LINE' and dt >= :sd1 and dt < :sd2 + 1
      into :e69;
  -- The projection of every week slot and of the month, the level-off, in
  -- one pass.
  select coalesce(sum(w1), 0), coalesce(sum(w2), 0), coalesce(sum(w3), 0), coalesce(sum(w4), 0),
         coalesce(sum(w5), 0), coalesce(sum(w6), 0),
         coalesce(sum(iif(sah0 is null or sahp is null, 0, coalesce(w1, 0) * sah0 * (100 + sahp) / 100)), 0),
         coalesce(sum(iif(sah0 is null or sahp is null, 0, coalesce(w2, 0) * sah0 * (100 + sahp) / 100)), 0),
         coalesce(sum(iif(sah0 is null or sahp is null, 0, coalesce(w3, 0) * sah0 * (100 + sahp) / 100)), 0),
         coalesce(sum(iif(sah0 is null or sahp is null, 0, coalesce(w4, 0) * sah0 * (100 + sahp) / 100)), 0),
         coalesce(sum(iif(sah0 is null or sahp is null, 0, coalesce(w5, 0) * sah0 * (100 + sahp) / 100)), 0),
         coalesce(sum(iif(sah0 is null or sahp is null, 0, coalesce(w6, 0) * sah0 * (100 + sahp) / 100)), 0),
         coalesce(sum(wf1), 0), coalesce(sum(wf2), 0), coalesce(sum(wf3), 0), coalesce(sum(wf4), 0),
         coalesce(sum(wf5), 0), coalesce(sum(wf6), 0),
         coalesce(sum(coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0)), 0),
         coalesce(sum(iif(sah0 is null or sahp is null, 0,
                          (coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0))
                          * sah0 * (100 + sahp) / 100)), 0),
         coalesce(sum(woff), 0)
    from tbl_cap_oa_proj where tplant = :f and yr = :y and m1 = :m and sel = 1
    into :q1, :q2, :q3, :q4, :q5, :q6, :h1, :h2, :h3, :h4, :h5, :h6, :g1, :g2, :g3, :g4, :g5, :g6, :e21, :e22, :e28;
  -- The week slots' dates (a slot the month does not have: an empty range),
  -- then the calendar and the CWO buckets of the month and of every slot in
  -- one pass each.
  open wk;
  sa1 = null; sb1 = null;
  if (n >= 1) then fetch wk into :sa1, :sb1;
  sa2 = null; sb2 = null;
  if (n >= 2) then fetch wk into :sa2, :sb2;
  sa3 = null; sb3 = null;
  if (n >= 3) then fetch wk into :sa3, :sb3;
  sa4 = null; sb4 = null;
  if (n >= 4) then fetch wk into :sa4, :sb4;
  sa5 = null; sb5 = null;
  if (n >= 5) then fetch wk into :sa5, :sb5;
  sa6 = null; sb6 = null;
  if (n >= 6) then fetch wk into :sa6, :sb6;
  close wk;
  -- The calendar's working days and hours, day by day into the month and
  -- each slot the day falls in (whole numbers: any order gives the same).
  -- Every row of the month is read: rn, rs, rm count, sum and newest of
  -- their record versions (for the build's fingerprint).
  k0 = 0; k1 = 0; k2 = 0; k3 = 0; k4 = 0; k5 = 0; k6 = 0;
  t0 = 0; t1 = 0; t2 = 0; t3 = 0; t4 = 0; t5 = 0; t6 = 0;
  rn = 0; rs = 0; rm = 0;
  for select date1, iif(wday = 'WD', 1, 0), coalesce(secto, 0), wkno, rdb$record_version from tplant_wk52
      where tplant = :f and opt_c = :o and date1 between :sd1 and :sd2
      into :dt, :wd, :sc, :wn, :rv
  do
  begin
    rn = rn + 1; rs = rs + rv; rm = maxvalue(rm, rv);
    if (wn > 0) then
    begin
      k0 = k0 + wd; t0 = t0 + sc;
      if (dt between sa1 and sb1) then begin k1 = k1 + wd; t1 = t1 + sc; end
      if (dt between sa2 and sb2) then begin k2 = k2 + wd; t2 = t2 + sc; end
      if (dt between sa3 and sb3) then begin k3 = k3 + wd; t3 = t3 + sc; end
      if (dt between sa4 and sb4) then begin k4 = k4 + wd; t4 = t4 + sc; end
      if (dt between sa5 and sb5) then begin k5 = k5 + wd; t5 = t5 + sc; end
      if (dt between sa6 and sb6) then begin k6 = k6 + wd; t6 = t6 + sc; end
    end
  end
  c8_0 = k0; c9_0 = t0 / 2e0; c8_1 = k1; c9_1 = t1 / 2e0; c8_2 = k2; c9_2 = t2 / 2e0; c8_3 = k3; c9_3 = t3 / 2e0;
  c8_4 = k4; c9_4 = t4 / 2e0; c8_5 = k5; c9_5 = t5 / 2e0; c8_6 = k6; c9_6 = t6 / 2e0;
  -- The CWO buckets row by row into the month and each slot (a row that does
  -- not fall in a bucket adds nothing to it).
  c85_0 = 0; c84_0 = 0; c32_0 = 0; c33_0 = 0; c71_0 = 0; c70_0 = 0;
  c85_1 = 0; c84_1 = 0; c32_1 = 0; c33_1 = 0; c71_1 = 0; c70_1 = 0;
  c85_2 = 0; c84_2 = 0; c32_2 = 0; c33_2 = 0; c71_2 = 0; c70_2 = 0;
  c85_3 = 0; c84_3 = 0; c32_3 = 0; c33_3 = 0; c71_3 = 0; c70_3 = 0;
  c85_4 = 0; c84_4 = 0; c32_4 = 0; c33_4 = 0; c71_4 = 0; c70_4 = 0;
  c85_5 = 0; c84_5 = 0; c32_5 = 0; c33_5 = 0; c71_5 = 0; c70_5 = 0;
  c85_6 = 0; c84_6 = 0; c32_6 = 0; c33_6 = 0; c71_6 = 0; c70_6 = 0;
  for select iif(t3dt = at3dt, bt3dt, at3dt), iif(t3dt = at3dt, 1, 0), iif(t3dt is distinct from at3dt, 1, 0),
             bt3dt, at3dt, coalesce(qty, 0), coalesce(qty * coalesce(sah, 0), 0)
        from tbl_cap_erprwo
        where (tplant = :f and at3dt between :sd1 and :sd2) or (tplant = :f and bt3dt between :sd1 and :sd2)
        into :ed, :fb, :fa, :bd, :ad, :cq, :cs
  do
  begin
    if (ed between sd1 and sd2) then begin c85_0 = c85_0 + cq; c84_0 = c84_0 + cs; end
    if (fb = 1 and bd between sd1 and sd2) then begin c32_0 = c32_0 + cq; c33_0 = c33_0 + cs; end
    if (fa = 1 and ad between sd1 and sd2) then begin c71_0 = c71_0 + cq; c70_0 = c70_0 + cs; end
    if (ed between sa1 and sb1) then begin c85_1 = c85_1 + cq; c84_1 = c84_1 + cs; end
    if (fb = 1 and bd between sa1 and sb1) then begin c32_1 = c32_1 + cq; c33_1 = c33_1 + cs; end
    if (fa = 1 and ad between sa1 and sb1) then begin c71_1 = c71_1 + cq; c70_1 = c70_1 + cs; end
    if (ed between sa2 and sb2) then begin c85_2 = c85_2 + cq; c84_2 = c84_2 + cs; end
    if (fb = 1 and bd between sa2 and sb2) then begin c32_2 = c32_2 + cq; c33_2 = c33_2 + cs; end
    if (fa = 1 and ad between sa2 and sb2) then begin c71_2 = c71_2 + cq; c70_2 = c70_2 + cs; end
    if (ed between sa3 and sb3) then begin c85_3 = c85_3 + cq; c84_3 = c84_3 + cs; end
    if (fb = 1 and bd between sa3 and sb3) then begin c32_3 = c32_3 + cq; c33_3 = c33_3 + cs; end
    if (fa = 1 and ad between sa3 and sb3) then begin c71_3 = c71_3 + cq; c70_3 = c70_3 + cs; end
    if (ed between sa4 and sb4) then begin c85_4 = c85_4 + cq; c84_4 = c84_4 + cs; end
    if (fb = 1 and bd between sa4 and sb4) then begin c32_4 = c32_4 + cq; c33_4 = c33_4 + cs; end
    if (fa = 1 and ad between sa4 and sb4) then begin c71_4 = c71_4 + cq; c70_4 = c70_4 + cs; end
    if (ed between sa5 and sb5) then begin c85_5 = c85_5 + cq; c84_5 = c84_5 + cs; end
    if (fb = 1 and bd between sa5 and sb5) then begin c32_5 = c32_5 + cq; c33_5 = c33_5 + cs; end
    if (fa = 1 and ad between sa5 and sb5) then begin c71_5 = c71_5 + cq; c70_5 = c70_5 + cs; end
    if (ed between sa6 and sb6) then begin c85_6 = c85_6 + cq; c84_6 = c84_6 + cs; end
    if (fb = 1 and bd between sa6 and sb6) then begin c32_6 = c32_6 + cq; c33_6 = c33_6 + cs; end
    if (fa = 1 and ad between sa6 and sb6) then begin c71_6 = c71_6 + cq; c70_6 = c70_6 + cs; end
  end
  if (kc <> 0 and al is null) then
    insert into tbl_cap_elem_work (k, seq1, v) values (:kc + 13, 1, :e1);
  -- Defaults of new inputs (one with neither week values of its own nor
  -- option 1's, d = 1 below): absence over the reference period, past efficiency and
  -- SAH, CU 97, on-line workforce from on-hand and absence.
  d90 = 0; r87 = 0; r88 = 0;
  if (src = 0 and exists(select 1 from tbl_cap_element c
                         where c.seq1 in (4, 87, 88, 89, 90)
                           and (:hw = 0 or not exists(select 1 from tbl_cap_ftyelements_wk t
                                                    where t.tplant = :f and t.yr = :y and t.m1 = :m and t.seq = :opt
                                                      and t.seq1 = c.seq1))
                           and (:opt = 1 or not exists(select 1 from tbl_cap_ftyelements_wk a
                                                       where a.tplant = :f and a.yr = :y and a.m1 = :m and a.seq = 1
                                                         and a.seq1 = c.seq1 and a.w1 is not null)))) then
  begin
    if (kc <> 0 and exists(select 1 from tbl_cap_elem_work where k = :kc)) then
      select sum(iif(seq1 = 90, v, 0)), sum(iif(seq1 = 87, v, 0)), sum(iif(seq1 = 88, v, 0))
        from tbl_cap_elem_work where k = :kc into :d90, :r87, :r88;
    else
    begin
      select d1, d2, nm from sp_cap_refperiod(:f) into :d1, :d2, :nmo;
      if (d1 is not null) then
      begin
        select iif(sum(coalesce(inhandwf, 0)) > 0, sum(coalesce(absence, 0)) * 100e0 / sum(coalesce(inhandwf, 0)), 0)
          from tbl_cap_wf where tplant = :f and typ = 'LINE' and dt between :d1 and :d2 into :d90;
        select first 1 teff, tsah from sp_cap_saheff_new(:f, :d2, :d1) into :r87, :r88;
      end
      d90 = coalesce(d90, 0); r87 = coalesce(r87, 0); r88 = coalesce(r88, 0);
      if (kc <> 0) then
      begin
        insert into tbl_cap_elem_work (k, seq1, v) values (:kc, 90, :d90);
        insert into tbl_cap_elem_work (k, seq1, v) values (:kc, 87, :r87);
        insert into tbl_cap_elem_work (k, seq1, v) values (:kc, 88, :r88);
      end
    end
  end
  -- Every element but the derived ones: a reserved sheet's inputs from its
  -- source option; source elements, and option 1's (or a new row's)
  -- refreshed inputs from the sources; else its week values, else option
  -- 1's, else the defaults (d = 1); slots beyond the month 0. An input's
  -- month rolled up from its slots, a source element's from the sources.
  -- A row a join does not need is looked up under a key no row has.
  insert into tbl_cap_elem_wide (k, seq1, kind, s1, wr, d, w1, w2, w3, w4, w5, w6, v0, seq2, sdesc1, grp1)
    select :b, seq1, kind, s1, wr, d, x1, x2, x3, x4, x5, x6,
           decode(kind, 'I', iif(wr = 'S', x1 + x2 + x3 + x4 + x5 + x6,
                                 iif(:ns > 0, (iif(:ns >= 1, x1, 0) + iif(:ns >= 2, x2, 0) + iif(:ns >= 3, x3, 0)
                                               + iif(:ns >= 4, x4, 0) + iif(:ns >= 5, x5, 0) + iif(:ns >= 6, x6, 0)) / :ns, 0)),
                        'S', y0, 0), seq2, sdesc1, grp1
    from (select seq1, kind, s1, wr, d, y0, seq2, sdesc1, grp1,
                 iif(:ns >= 1, decode(h, 1, coalesce(r1, 0), 2, y1, 3, dv, 4, coalesce(t1, 0), 5, coalesce(a1, 0), 0), 0) x1,
                 iif(:ns >= 2, decode(h, 1, coalesce(r2, 0), 2, y2, 3, dv, 4, coalesce(t2, 0), 5, coalesce(a2, 0), 0), 0) x2,
                 iif(:ns >= 3, decode(h, 1, coalesce(r3, 0), 2, y3, 3, dv, 4, coalesce(t3, 0), 5, coalesce(a3, 0), 0), 0) x3,
                 iif(:ns >= 4, decode(h, 1, coalesce(r4, 0), 2, y4, 3, dv, 4, coalesce(t4, 0), 5, coalesce(a4, 0), 0), 0) x4,
                 iif(:ns >= 5, decode(h, 1, coalesce(r5, 0), 2, y5, 3, dv, 4, coalesce(t5, 0), 5, coalesce(a5, 0), 0), 0) x5,
                 iif(:ns >= 6, decode(h, 1, coalesce(r6, 0), 2, y6, 3, dv, 4, coalesce(t6, 0), 5, coalesce(a6, 0), 0), 0) x6
            -- h: where the slots come from (1 the source option, 2 the sources,
            -- 3 the default dv, 4 the week values, 5 option 1's, 0 none).
            -- h and dv are worked out once per row in each branch.
            -- Option 1 of a sheet that copies no source option looks up
            -- neither option 1's nor a source option's week values (a left
            -- join that cannot match still costs a look-up per row).
            -- The branch that does not apply reads its catalogue through an
            -- empty key range (a false condition alone still reads every row).
            from (select c.seq1, c.kind, c.s1, c.wrule wr, c.seq2, c.sdesc1, c.grp1,
                         iif(:src = 0 and t.seq1 is null and a.w1 is null, 1, 0) d,
                         case when r.seq1 is not null then 1
                              when c.kind = 'S' or (c.s1 = 1 and (:opt = 1 or (:src = 0 and t.seq1 is null
                                                                                and a.w1 is null))) then 2
                              when :src = 0 and t.seq1 is null and a.w1 is null and c.seq1 in (87, 88, 89, 90) then 3
                              when t.seq1 is not null then 4
                              when a.w1 is null then 0 else 5 end h,
                         decode(c.seq1, 90, :d90, 87, :r87, 88, :r88, 97) dv,
                         r.w1 r1, r.w2 r2, r.w3 r3, r.w4 r4, r.w5 r5, r.w6 r6,
                         t.w1 t1, t.w2 t2, t.w3 t3, t.w4 t4, t.w5 t5, t.w6 t6,
                         a.w1 a1, a.w2 a2, a.w3 a3, a.w4 a4, a.w5 a5, a.w6 a6,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_0, 9, :c9_0, 19, :e19, 21, :e21, 22, :e22, 28, :e28, 32, :c32_0, 33, :c33_0, 69, :e69, 70, :c70_0, 71, :c71_0, 84, :c84_0, 85, :c85_0, 95, :e95), null) y0,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_1, 9, :c9_1, 19, :e19, 21, :q1, 22, :h1, 28, :g1, 32, :c32_1, 33, :c33_1, 69, :e69, 70, :c70_1, 71, :c71_1, 84, :c84_1, 85, :c85_1, 95, :e95), null) y1,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_2, 9, :c9_2, 19, :e19, 21, :q2, 22, :h2, 28, :g2, 32, :c32_2, 33, :c33_2, 69, :e69, 70, :c70_2, 71, :c71_2, 84, :c84_2, 85, :c85_2, 95, :e95), null) y2,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_3, 9, :c9_3, 19, :e19, 21, :q3, 22, :h3, 28, :g3, 32, :c32_3, 33, :c33_3, 69, :e69, 70, :c70_3, 71, :c71_3, 84, :c84_3, 85, :c85_3, 95, :e95), null) y3,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_4, 9, :c9_4, 19, :e19, 21, :q4, 22, :h4, 28, :g4, 32, :c32_4, 33, :c33_4, 69, :e69, 70, :c70_4, 71, :c71_4, 84, :c84_4, 85, :c85_4, 95, :e95), null) y4,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_5, 9, :c9_5, 19, :e19, 21, :q5, 22, :h5, 28, :g5, 32, :c32_5, 33, :c33_5, 69, :e69, 70, :c70_5, 71, :c71_5, 84, :c84_5, 85, :c85_5, 95, :e95), null) y5,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_6, 9, :c9_6, 19, :e19, 21, :q6, 22, :h6, 28, :g6, 32, :c32_6, 33, :c33_6, 69, :e69, 70, :c70_6, 71, :c71_6, 84, :c84_6, 85, :c85_6, 95, :e95), null) y6
                    from tbl_cap_element c
                    left join tbl_cap_ftyelements_wk t
                      on :hw = 1 and t.tplant = :f and t.yr = :y and t.m1 = :m and t.seq = :opt and t.seq1 = c.seq1
                    left join tbl_cap_ftyelements_wk a
                      on :opt <> 1 and t.seq1 is null and a.tplant = :f and a.yr = :y and a.m1 = :m
                         and a.seq = iif(:opt <> 1, 1, 0) and a.seq1 = iif(t.seq1 is null, c.seq1, -1)
                    left join tbl_cap_ftyelements_wk r
                      on :src <> 0 and c.kind = 'I' and r.tplant = :f and r.yr = :y and r.m1 = :m and r.seq = :src
                         and r.seq1 = iif(:src <> 0 and c.kind = 'I', c.seq1, -1)
                    where c.kind <> 'D' and (:opt <> 1 or :src <> 0)
                      and c.seq1 between iif(:opt <> 1 or :src <> 0, -2147483647, 1)
                                     and iif(:opt <> 1 or :src <> 0, 2147483647, 0)
                  union all
                  select c.seq1, c.kind, c.s1, c.wrule wr, c.seq2, c.sdesc1, c.grp1,
                         iif(t.seq1 is null, 1, 0) d,
                         case when c.kind = 'S' or (c.s1 = 1 and (:opt = 1 or t.seq1 is null)) then 2
                              when t.seq1 is null and c.seq1 in (87, 88, 89, 90) then 3
                              when t.seq1 is not null then 4 else 0 end h,
                         decode(c.seq1, 90, :d90, 87, :r87, 88, :r88, 97) dv,
                         null r1, null r2, null r3, null r4, null r5, null r6,
                         t.w1 t1, t.w2 t2, t.w3 t3, t.w4 t4, t.w5 t5, t.w6 t6,
                         null a1, null a2, null a3, null a4, null a5, null a6,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_0, 9, :c9_0, 19, :e19, 21, :e21, 22, :e22, 28, :e28, 32, :c32_0, 33, :c33_0, 69, :e69, 70, :c70_0, 71, :c71_0, 84, :c84_0, 85, :c85_0, 95, :e95), null) y0,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_1, 9, :c9_1, 19, :e19, 21, :q1, 22, :h1, 28, :g1, 32, :c32_1, 33, :c33_1, 69, :e69, 70, :c70_1, 71, :c71_1, 84, :c84_1, 85, :c85_1, 95, :e95), null) y1,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_2, 9, :c9_2, 19, :e19, 21, :q2, 22, :h2, 28, :g2, 32, :c32_2, 33, :c33_2, 69, :e69, 70, :c70_2, 71, :c71_2, 84, :c84_2, 85, :c85_2, 95, :e95), null) y2,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_3, 9, :c9_3, 19, :e19, 21, :q3, 22, :h3, 28, :g3, 32, :c32_3, 33, :c33_3, 69, :e69, 70, :c70_3, 71, :c71_3, 84, :c84_3, 85, :c85_3, 95, :e95), null) y3,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_4, 9, :c9_4, 19, :e19, 21, :q4, 22, :h4, 28, :g4, 32, :c32_4, 33, :c33_4, 69, :e69, 70, :c70_4, 71, :c71_4, 84, :c84_4, 85, :c85_4, 95, :e95), null) y4,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_5, 9, :c9_5, 19, :e19, 21, :q5, 22, :h5, 28, :g5, 32, :c32_5, 33, :c33_5, 69, :e69, 70, :c70_5, 71, :c71_5, 84, :c84_5, 85, :c85_5, 95, :e95), null) y5,
                         iif(c.kind = 'S' or c.s1 = 1, decode(c.seq1, 1, :e1, 3, :e3, 8, :c8_6, 9, :c9_6, 19, :e19, 21, :q6, 22, :h6, 28, :g6, 32, :c32_6, 33, :c33_6, 69, :e69, 70, :c70_6, 71, :c71_6, 84, :c84_6, 85, :c85_6, 95, :e95), null) y6
                    from tbl_cap_element c
                    left join tbl_cap_ftyelements_wk t
                      on :hw = 1 and t.tplant = :f and t.yr = :y and t.m1 = :m and t.seq = :opt and t.seq1 = c.seq1
                    where c.kind <> 'D' and :opt = 1 and :src = 0
                      and c.seq1 between iif(:opt = 1 and :src = 0, -2147483647, 1)
                                     and iif(:opt = 1 and :src = 0, 2147483647, 0)) u) p;
  if (exists(select 1 from tbl_cap_elem_wide where k = :b and seq1 = 4 and d = 1)) then
  begin
    a1 = 0; a2 = 0; a3 = 0; a4 = 0; a5 = 0; a6 = 0;
    c1 = 0; c2 = 0; c3 = 0; c4 = 0; c5 = 0; c6 = 0;
    select w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 69
      into :a1, :a2, :a3, :a4, :a5, :a6;
    select w1, w2, w3, w4, w5, w6 from tbl_cap_elem_wide where k = :b and seq1 = 90
      into :c1, :c2, :c3, :c4, :c5, :c6;
    a1 = iif(ns >= 1, a1 * (100 - c1) / 100, 0); a2 = iif(ns >= 2, a2 * (100 - c2) / 100, 0);
    a3 = iif(ns >= 3, a3 * (100 - c3) / 100, 0); a4 = iif(ns >= 4, a4 * (100 - c4) / 100, 0);
    a5 = iif(ns >= 5, a5 * (100 - c5) / 100, 0); a6 = iif(ns >= 6, a6 * (100 - c6) / 100, 0);
    update tbl_cap_elem_wide
      set w1 = :a1, w2 = :a2, w3 = :a3, w4 = :a4, w5 = :a5, w6 = :a6,
          v0 = iif(wr = 'S', :a1 + :a2 + :a3 + :a4 + :a5 + :a6, iif(:ns > 0, (:a1 + :a2 + :a3 + :a4 + :a5 + :a6) / :ns, 0))
      where k = :b and seq1 = 4;
  end
  -- Derived elements of the month and the slots, each element in one pass.
  insert into tbl_cap_elem_wide (k, seq1, kind, s1, wr, d, w1, w2, w3, w4, w5, w6, v0, seq2, sdesc1, grp1)
    select :b, c.seq1, c.kind, c.s1, c.wrule, 0, coalesce(q.x1, 0), coalesce(q.x2, 0), coalesce(q.x3, 0),
           coalesce(q.x4, 0), coalesce(q.x5, 0), coalesce(q.x6, 0), coalesce(q.x0, 0), c.seq2, c.sdesc1, c.grp1
      from sp_cap_elem_derives(:b, :ns) q
      join tbl_cap_element c on c.seq1 = q.seq1 and c.kind = 'D';

  if (wm = 1) then
    merge into tbl_cap_ftyelements t
      using (select seq1, v0 v from tbl_cap_elem_wide where k = :b) s
      on t.tplant = :f and t.yr = :y and t.seq = :opt and t.seq1 = s.seq1
      when matched and decode(:m, 1, t.m1, 2, t.m2, 3, t.m3, 4, t.m4, 5, t.m5, 6, t.m6, 7, t.m7, 8, t.m8, 9, t.m9, 10, t.m10, 11, t.m11, t.m12) is distinct from s.v then
        update set m1 = iif(:m = 1, s.v, t.m1), m2 = iif(:m = 2, s.v, t.m2), m3 = iif(:m = 3, s.v, t.m3),
                   m4 = iif(:m = 4, s.v, t.m4), m5 = iif(:m = 5, s.v, t.m5), m6 = iif(:m = 6, s.v, t.m6),
                   m7 = iif(:m = 7, s.v, t.m7), m8 = iif(:m = 8, s.v, t.m8), m9 = iif(:m = 9, s.v, t.m9),
                   m10 = iif(:m = 10, s.v, t.m10), m11 = iif(:m = 11, s.v, t.m11), m12 = iif(:m = 12, s.v, t.m12);

  -- Weekly rows, with "Def." (option 1's month value) and "%" (this
  -- option's against it); with wm = 2 the month's values are the work
  -- rows' (the sheet is written after the last month).
  -- An option-month without weekly rows takes them by a plain insert (the
  -- same rows as the merge below makes).
  -- Option 1 with wm = 2: both figures are the work row's month value.
  nw = null;
  if (hw = 0) then
  begin
    if (wm = 2 and opt = 1) then
    begin
      insert into tbl_cap_ftyelements_wk (tplant, yr, m1, seq, sdesc, seq1, sdesc1, w1, w2, w3, w4, w5, w6, seq2, ttl,
                                          grp1, fchoice, cfmd, appr, wfp)
        select :f, :y, :m, :opt, :nm, w.seq1, w.sdesc1, w.w1, w.w2, w.w3, w.w4, w.w5, w.w6, w.seq2, w.v0, w.grp1, :fc,
               :cf, :ap, iif(w.v0 > 0, w.v0 * 100 / w.v0, 0)
        from tbl_cap_elem_wide w
        where w.k = :b;
      nw = row_count;
    end
    else
    begin
      insert into tbl_cap_ftyelements_wk (tplant, yr, m1, seq, sdesc, seq1, sdesc1, w1, w2, w3, w4, w5, w6, seq2, ttl,
                                          grp1, fchoice, cfmd, appr, wfp)
        select :f, :y, :m, :opt, :nm, s.seq1, s.sdesc1, s.w1, s.w2, s.w3, s.w4, s.w5, s.w6, s.seq2, s.v1, s.grp1, :fc,
               :cf, :ap, s.p
        from sp_cap_calcmonth_wk(:f, :y, :opt, :m, :wm, :b) s;
      nw = row_count;
    end
  end
  else
  merge into tbl_cap_ftyelements_wk t
    using sp_cap_calcmonth_wk(:f, :y, :opt, :m, :wm, :b) s
    on t.tplant = :f and t.yr = :y and t.m1 = :m and t.seq = :opt and t.seq1 = s.seq1
    when matched and (t.w1 is distinct from s.w1 or t.w2 is distinct from s.w2 or t.w3 is distinct from s.w3
                      or t.w4 is distinct from s.w4 or t.w5 is distinct from s.w5 or t.w6 is distinct from s.w6
                      or t.ttl is distinct from s.v1 or t.wfp is distinct from s.p) then
      update set w1 = s.w1, w2 = s.w2, w3 = s.w3, w4 = s.w4, w5 = s.w5, w6 = s.w6, ttl = s.v1, wfp = s.p
    when not matched then
      insert (tplant, yr, m1, seq, sdesc, seq1, sdesc1, w1, w2, w3, w4, w5, w6, seq2, ttl, grp1, fchoice, cfmd, appr, wfp)
        values (:f, :y, :m, :opt, :nm, s.seq1, s.sdesc1, s.w1, s.w2, s.w3, s.w4, s.w5, s.w6, s.seq2, s.v1, s.grp1,
                :fc, :cf, :ap, s.p);
  -- For the build's fingerprint (kc + 14, month m): the count of the
  -- weekly rows it inserted, all there are (null: it found some), and the
  -- calendar option and rows the month read; for its past records the
  -- month's working days and sections (w5, w6).
  if (kc <> 0) then
    insert into tbl_cap_elem_wide (k, seq1, v0, w1, w2, w3, w4, w5, w6)
      values (:kc + 14, :m, :nw, :o, :rn, :rs, :rm, :k0, :t0);
end^

-- Month m of the budget sheet: its derived elements from its stored month
-- values, or every element 0 (z = 1, a month without a budget lock).
create or alter procedure sp_cap_bgmonth (f varchar(10), y integer, m integer, z smallint)
as
declare variable s integer;
declare variable v double precision;
begin
  delete from tbl_cap_elem_work;
  insert into tbl_cap_elem_work (k, seq1, v)
    select 0, e.seq1, iif(:z = 1, 0,
             coalesce(decode(:m, 1, e.m1, 2, e.m2, 3, e.m3, 4, e.m4, 5, e.m5, 6, e.m6, 7, e.m7, 8, e.m8,
                             9, e.m9, 10, e.m10, 11, e.m11, e.m12), 0))
    from tbl_cap_ftyelements e
    where e.tplant = :f and e.yr = :y and e.seq = -666;
  if (z = 0) then
    execute procedure sp_cap_elem_derive(0, 0);
  for select seq1, v from tbl_cap_elem_work where k = 0 into :s, :v do
    update tbl_cap_ftyelements
      set m1 = iif(:m = 1, :v, m1), m2 = iif(:m = 2, :v, m2), m3 = iif(:m = 3, :v, m3),
          m4 = iif(:m = 4, :v, m4), m5 = iif(:m = 5, :v, m5), m6 = iif(:m = 6, :v, m6),
          m7 = iif(:m = 7, :v, m7), m8 = iif(:m = 8, :v, m8), m9 = iif(:m = 9, :v, m9),
          m10 = iif(:m = 10, :v, m10), m11 = iif(:m = 11, :v, m11), m12 = iif(:m = 12, :v, m12)
      where tplant = :f and yr = :y and seq = -666 and seq1 = :s
        and decode(:m, 1, m1, 2, m2, 3, m3, 4, m4, 5, m5, 6, m6, 7, m7, 8, m8, 9, m9, 10, m10, 11, m11, m12)
            is distinct from :v;
  delete from tbl_cap_elem_work;
end^

-- Totals over months a..b by the catalogue's period rule into ttl (t = 0)
-- or ttl1 (t = 1); a region key (or a plant-year-option with region rows,
-- only) on the region sheet. a > b: 0. kw <> 0 (the sheet's own rows): the
-- totals stay in work rows kw for the caller to write.
create or alter procedure sp_cap_elem_period (f varchar(10), y integer, opt integer, a integer, b integer, t smallint,
  r smallint = 0, kw integer = 0)
as
declare variable rg smallint;
declare variable kb integer;
declare variable s integer;
declare variable n integer;
declare variable pr varchar(1);
declare variable wel integer;
declare variable dk char(8) character set octets;
declare variable v double precision;
declare variable x double precision;
declare variable sm double precision;
declare variable sh double precision;
declare variable x1 double precision; declare variable x2 double precision;
declare variable x3 double precision; declare variable x4 double precision;
declare variable x5 double precision; declare variable x6 double precision;
declare variable x7 double precision; declare variable x8 double precision;
declare variable x9 double precision; declare variable x10 double precision;
declare variable x11 double precision; declare variable x12 double precision;
declare variable h1 double precision; declare variable h2 double precision;
declare variable h3 double precision; declare variable h4 double precision;
declare variable h5 double precision; declare variable h6 double precision;
declare variable h7 double precision; declare variable h8 double precision;
declare variable h9 double precision; declare variable h10 double precision;
declare variable h11 double precision; declare variable h12 double precision;
declare variable g1 double precision; declare variable g2 double precision;
declare variable g3 double precision; declare variable g4 double precision;
declare variable g5 double precision; declare variable g6 double precision;
declare variable g7 double precision; declare variable g8 double precision;
declare variable g9 double precision; declare variable g10 double precision;
declare variable g11 double precision; declare variable g12 double precision;
declare variable nr integer;
declare variable i4 double precision; declare variable i8 double precision;
declare variable i9 double precision; declare variable i21 double precision;
declare variable i22 double precision; declare variable i84 double precision;
declare variable i87 double precision; declare variable i88 double precision;
declare variable i89 double precision; declare variable i160 double precision;
declare variable i161 double precision; declare variable i162 double precision;
declare variable j7 double precision; declare variable j17 double precision;
declare variable j34 double precision; declare variable j100 double precision;
declare variable f2 double precision; declare variable f7 double precision;
declare variable f17 double precision; declare variable f18 double precision;
declare variable f23 double precision; declare variable f24 double precision;
declare variable f34 double precision; declare variable f35 double precision;
declare variable f75 double precision; declare variable f76 double precision;
declare variable f77 double precision; declare variable f78 double precision;
declare variable f79 double precision; declare variable f80 double precision;
declare variable f82 double precision; declare variable f83 double precision;
declare variable f91 double precision; declare variable f99 double precision;
declare variable f100 double precision; declare variable f150 double precision;
declare variable f163 double precision; declare variable f180 double precision;
declare variable f181 double precision; declare variable f88 double precision;
begin
  rg = coalesce(r, 0);
  if (f containing '+' or not exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :y and seq = :opt)) then
    rg = 1;
  -- Key: kb the totals.
  kb = kw;
  if (kb = 0) then
    kb = -16 * (mod(gen_id(gen_cap_elem_work, 1), 100000000) + 1);
  a = maxvalue(coalesce(a, 1), 1);
  b = minvalue(coalesce(b, 12), 12);
  if (a <= b) then
  begin
    -- Working hours (element 9): the months that count for a mean.
    select m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12 from tbl_cap_ftyelements
      where :rg = 0 and tplant = :f and yr = :y and seq = :opt and seq1 = 9
      union all
      select m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12 from tbl_cap_ftyelements_slfj
      where :rg = 1 and tplant = :f and yr = :y and seq = :opt and seq1 = 9
      into :h1, :h2, :h3, :h4, :h5, :h6, :h7, :h8, :h9, :h10, :h11, :h12;
    -- Each element in one pass over its months; no row: 0.
    nr = 0;
    for select c.seq1, c.prule, c.wel from tbl_cap_element c into :s, :pr, :wel do
    begin
      v = null;
      if (pr in ('S', 'M', 'W', 'X')) then
      begin
        x1 = null; x2 = null; x3 = null; x4 = null; x5 = null; x6 = null;
        x7 = null; x8 = null; x9 = null; x10 = null; x11 = null; x12 = null;
        n = 0;
        if (rg = 0) then
          select 1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12 from tbl_cap_ftyelements
            where tplant = :f and yr = :y and seq = :opt and seq1 = :s
            into :n, :x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12;
        else
          select 1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12 from tbl_cap_ftyelements_slfj
            where tplant = :f and yr = :y and seq = :opt and seq1 = :s
            into :n, :x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12;
        if (n = 1 and pr = 'W') then
        begin
          -- The weight element's months (no row: no weight).
          n = 0;
          if (rg = 0) then
            select 1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12 from tbl_cap_ftyelements
              where tplant = :f and yr = :y and seq = :opt and seq1 = :wel
              into :n, :g1, :g2, :g3, :g4, :g5, :g6, :g7, :g8, :g9, :g10, :g11, :g12;
          else
            select 1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12 from tbl_cap_ftyelements_slfj
              where tplant = :f and yr = :y and seq = :opt and seq1 = :wel
              into :n, :g1, :g2, :g3, :g4, :g5, :g6, :g7, :g8, :g9, :g10, :g11, :g12;
          if (n = 0) then
            pr = '-';
          n = 1;
        end
        if (n = 1) then
        begin
          -- Months a..b added in order from 0, each month outside them as 0.
          sm = 0; sh = 0; n = 0;
          if (pr = 'S') then
            sm = 0 + iif(a <= 1 and b >= 1, coalesce(x1, 0), 0) + iif(a <= 2 and b >= 2, coalesce(x2, 0), 0) +
                     iif(a <= 3 and b >= 3, coalesce(x3, 0), 0) + iif(a <= 4 and b >= 4, coalesce(x4, 0), 0) +
                     iif(a <= 5 and b >= 5, coalesce(x5, 0), 0) + iif(a <= 6 and b >= 6, coalesce(x6, 0), 0) +
                     iif(a <= 7 and b >= 7, coalesce(x7, 0), 0) + iif(a <= 8 and b >= 8, coalesce(x8, 0), 0) +
                     iif(a <= 9 and b >= 9, coalesce(x9, 0), 0) + iif(a <= 10 and b >= 10, coalesce(x10, 0), 0) +
                     iif(a <= 11 and b >= 11, coalesce(x11, 0), 0) + iif(a <= 12 and b >= 12, coalesce(x12, 0), 0);
          else if (pr = 'M') then
          begin
            sm = 0 + iif(a <= 1 and b >= 1 and coalesce(h1, 0) > 0, coalesce(x1, 0), 0) +
                     iif(a <= 2 and b >= 2 and coalesce(h2, 0) > 0, coalesce(x2, 0), 0) +
                     iif(a <= 3 and b >= 3 and coalesce(h3, 0) > 0, coalesce(x3, 0), 0) +
                     iif(a <= 4 and b >= 4 and coalesce(h4, 0) > 0, coalesce(x4, 0), 0) +
                     iif(a <= 5 and b >= 5 and coalesce(h5, 0) > 0, coalesce(x5, 0), 0) +
                     iif(a <= 6 and b >= 6 and coalesce(h6, 0) > 0, coalesce(x6, 0), 0) +
                     iif(a <= 7 and b >= 7 and coalesce(h7, 0) > 0, coalesce(x7, 0), 0) +
                     iif(a <= 8 and b >= 8 and coalesce(h8, 0) > 0, coalesce(x8, 0), 0) +
                     iif(a <= 9 and b >= 9 and coalesce(h9, 0) > 0, coalesce(x9, 0), 0) +
                     iif(a <= 10 and b >= 10 and coalesce(h10, 0) > 0, coalesce(x10, 0), 0) +
                     iif(a <= 11 and b >= 11 and coalesce(h11, 0) > 0, coalesce(x11, 0), 0) +
                     iif(a <= 12 and b >= 12 and coalesce(h12, 0) > 0, coalesce(x12, 0), 0);
            n = iif(a <= 1 and b >= 1 and coalesce(h1, 0) > 0, 1, 0) +
                iif(a <= 2 and b >= 2 and coalesce(h2, 0) > 0, 1, 0) +
                iif(a <= 3 and b >= 3 and coalesce(h3, 0) > 0, 1, 0) +
                iif(a <= 4 and b >= 4 and coalesce(h4, 0) > 0, 1, 0) +
                iif(a <= 5 and b >= 5 and coalesce(h5, 0) > 0, 1, 0) +
                iif(a <= 6 and b >= 6 and coalesce(h6, 0) > 0, 1, 0) +
                iif(a <= 7 and b >= 7 and coalesce(h7, 0) > 0, 1, 0) +
                iif(a <= 8 and b >= 8 and coalesce(h8, 0) > 0, 1, 0) +
                iif(a <= 9 and b >= 9 and coalesce(h9, 0) > 0, 1, 0) +
                iif(a <= 10 and b >= 10 and coalesce(h10, 0) > 0, 1, 0) +
                iif(a <= 11 and b >= 11 and coalesce(h11, 0) > 0, 1, 0) +
                iif(a <= 12 and b >= 12 and coalesce(h12, 0) > 0, 1, 0);
          end
          else if (pr = 'W') then
          begin
            sm = 0 + iif(a <= 1 and b >= 1, coalesce(x1, 0) * coalesce(g1, 0), 0) +
                     iif(a <= 2 and b >= 2, coalesce(x2, 0) * coalesce(g2, 0), 0) +
                     iif(a <= 3 and b >= 3, coalesce(x3, 0) * coalesce(g3, 0), 0) +
                     iif(a <= 4 and b >= 4, coalesce(x4, 0) * coalesce(g4, 0), 0) +
                     iif(a <= 5 and b >= 5, coalesce(x5, 0) * coalesce(g5, 0), 0) +
                     iif(a <= 6 and b >= 6, coalesce(x6, 0) * coalesce(g6, 0), 0) +
                     iif(a <= 7 and b >= 7, coalesce(x7, 0) * coalesce(g7, 0), 0) +
                     iif(a <= 8 and b >= 8, coalesce(x8, 0) * coalesce(g8, 0), 0) +
                     iif(a <= 9 and b >= 9, coalesce(x9, 0) * coalesce(g9, 0), 0) +
                     iif(a <= 10 and b >= 10, coalesce(x10, 0) * coalesce(g10, 0), 0) +
                     iif(a <= 11 and b >= 11, coalesce(x11, 0) * coalesce(g11, 0), 0) +
                     iif(a <= 12 and b >= 12, coalesce(x12, 0) * coalesce(g12, 0), 0);
            sh = 0 + iif(a <= 1 and b >= 1, coalesce(g1, 0), 0) + iif(a <= 2 and b >= 2, coalesce(g2, 0), 0) +
                     iif(a <= 3 and b >= 3, coalesce(g3, 0), 0) + iif(a <= 4 and b >= 4, coalesce(g4, 0), 0) +
                     iif(a <= 5 and b >= 5, coalesce(g5, 0), 0) + iif(a <= 6 and b >= 6, coalesce(g6, 0), 0) +
                     iif(a <= 7 and b >= 7, coalesce(g7, 0), 0) + iif(a <= 8 and b >= 8, coalesce(g8, 0), 0) +
                     iif(a <= 9 and b >= 9, coalesce(g9, 0), 0) + iif(a <= 10 and b >= 10, coalesce(g10, 0), 0) +
                     iif(a <= 11 and b >= 11, coalesce(g11, 0), 0) + iif(a <= 12 and b >= 12, coalesce(g12, 0), 0);
          end
          -- X: the last month.
          x = coalesce(decode(b, 1, x1, 2, x2, 3, x3, 4, x4, 5, x5, 6, x6, 7, x7, 8, x8, 9, x9, 10, x10, 11, x11, x12), 0);
          v = decode(pr, 'S', sm, 'M', iif(n > 0, sm / n, null), 'W', iif(sh > 0, sm / sh, 0), 'X', x, 0);
        end
      end
      nr = nr + 1;
      v = coalesce(v, 0);
      -- The inputs of the recomputed totals; their rows (rule R) written
      -- after them.
      if (s in (4, 8, 9, 21, 22, 84, 87, 88, 89, 160, 161, 162, 7, 17, 34, 100)) then
        if (s = 4) then i4 = v;
        else if (s = 8) then i8 = v;
        else if (s = 9) then i9 = v;
        else if (s = 21) then i21 = v;
        else if (s = 22) then i22 = v;
        else if (s = 84) then i84 = v;
        else if (s = 87) then i87 = v;
        else if (s = 88) then i88 = v;
        else if (s = 89) then i89 = v;
        else if (s = 160) then i160 = v;
        else if (s = 161) then i161 = v;
        else if (s = 162) then i162 = v;
        else if (s = 7) then j7 = v;
        else if (s = 17) then j17 = v;
        else if (s = 34) then j34 = v;
        else if (s = 100) then j100 = v;
      if (pr is distinct from 'R') then
        insert into tbl_cap_elem_work (k, seq1, v) values (:kb, :s, :v);
    end
    -- The recomputed totals as sp_cap_elem_derive makes them: an input the
    -- sum of its element's row over the rows (from 0), a total that is 0
    -- stays the row's 0.
    if (nr > 0) then
    begin
      i4 = coalesce(i4, 0) + 0e0;
      i8 = coalesce(i8, 0) + 0e0;
      i9 = coalesce(i9, 0) + 0e0;
      i21 = coalesce(i21, 0) + 0e0;
      i22 = coalesce(i22, 0) + 0e0;
      i84 = coalesce(i84, 0) + 0e0;
      i87 = coalesce(i87, 0) + 0e0;
      i88 = coalesce(i88, 0) + 0e0;
      i89 = coalesce(i89, 0) + 0e0;
      i160 = coalesce(i160, 0) + 0e0;
      i161 = coalesce(i161, 0) + 0e0;
      i162 = coalesce(i162, 0) + 0e0;
      j7 = coalesce(j7, 0) + 0e0;
      j17 = coalesce(j17, 0) + 0e0;
      j34 = coalesce(j34, 0) + 0e0;
      j100 = coalesce(j100, 0) + 0e0;
    end
    execute procedure sp_cap_elem_formula(1, :i4, :i8, :i9, :i21, :i22, :i84, :i87, :i88, :i89, :i160, :i161, :i162, :j7, :j17, :j34, :j100)
      returning_values :f2, :f7, :f17, :f18, :f23, :f24, :f34, :f35, :f75, :f76, :f77, :f78, :f79, :f80, :f82, :f83, :f91, :f99, :f100, :f150, :f163, :f180, :f181, :f88;
    insert into tbl_cap_elem_work (k, seq1, v)
      select :kb, seq1, iif(x = 0, 0, x)
      from (select seq1, decode(seq1, 2, :f2, 7, :f7, 17, :f17, 18, :f18, 23, :f23, 24, :f24, 34, :f34, 35, :f35, 75, :f75, 76, :f76, 77, :f77, 78, :f78, 79, :f79, 80, :f80, 82, :f82, 83, :f83, 91, :f91, 99, :f99, 100, :f100, 150, :f150, 163, :f163, 180, :f180, 181, :f181, 88, :f88, 0) x
              from tbl_cap_element where prule = 'R') q;
  end
  -- The totals into the rows that differ.
  if (rg = 0 and kw = 0) then
    for select e.rdb$db_key, coalesce(w.v, 0) from tbl_cap_ftyelements e
          left join tbl_cap_elem_work w on w.k = :kb and w.seq1 = e.seq1
        where :t in (0, 1) and e.tplant = :f and e.yr = :y and e.seq = :opt
          and iif(:t = 0, e.ttl, e.ttl1) is distinct from coalesce(w.v, 0)
        into :dk, :v
    do
      update tbl_cap_ftyelements set ttl = iif(:t = 0, :v, ttl), ttl1 = iif(:t = 1, :v, ttl1) where rdb$db_key = :dk;
  else if (rg <> 0) then
    for select e.rdb$db_key, coalesce(w.v, 0) from tbl_cap_ftyelements_slfj e
          left join tbl_cap_elem_work w on w.k = :kb and w.seq1 = e.seq1
        where :t in (0, 1) and e.tplant = :f and e.yr = :y and e.seq = :opt
          and iif(:t = 0, e.ttl, e.ttl1) is distinct from coalesce(w.v, 0)
        into :dk, :v
    do
      update tbl_cap_ftyelements_slfj set ttl = iif(:t = 0, :v, ttl), ttl1 = iif(:t = 1, :v, ttl1) where rdb$db_key = :dk;
end^

-- Past records of an option: ref1 over the plant's reference period (past
-- efficiency and SAH, CU from the lines' loading, on-line and on-hand
-- workforce, working days and hours per month, derived elements on these),
-- ref2 the budget sheet's yearly total. kc <> 0: past efficiency and SAH
-- from the work rows of a build's defaults when it has them, the working
-- days and hours of its whole months from its months' rows. kw <> 0: with
-- them the yearly totals ttl of work rows kw and the date of update. xf:
-- count, sum and newest record version of the plant's line loading read for
-- CU (null without a reference period).
create or alter procedure sp_cap_elem_ref (f varchar(10), y integer, opt integer, kc integer = 0, kw integer = 0)
returns (xf varchar(60))
as
declare variable d1 date;
declare variable d2 date;
declare variable nm integer;
declare variable lo integer;
declare variable hi integer;
declare variable wn integer;
declare variable o1 double precision;
declare variable o2 double precision;
declare variable wd bigint;
declare variable ws bigint;
declare variable ma date;
declare variable mb date;
declare variable r4 double precision;
declare variable r8 double precision;
declare variable r9 double precision;
declare variable r69 double precision;
declare variable r87 double precision;
declare variable r88 double precision;
declare variable r89 double precision;
declare variable i4 double precision; declare variable i8 double precision;
declare variable i9 double precision; declare variable i21 double precision;
declare variable i22 double precision; declare variable i84 double precision;
declare variable i87 double precision; declare variable i88 double precision;
declare variable i89 double precision; declare variable i160 double precision;
declare variable i161 double precision; declare variable i162 double precision;
declare variable e2 double precision; declare variable e7 double precision;
declare variable e17 double precision; declare variable e18 double precision;
declare variable e23 double precision; declare variable e24 double precision;
declare variable e34 double precision; declare variable e35 double precision;
declare variable e75 double precision; declare variable e76 double precision;
declare variable e77 double precision; declare variable e78 double precision;
declare variable e79 double precision; declare variable e80 double precision;
declare variable e82 double precision; declare variable e83 double precision;
declare variable e91 double precision; declare variable e99 double precision;
declare variable e100 double precision; declare variable e150 double precision;
declare variable e163 double precision; declare variable e180 double precision;
declare variable e181 double precision; declare variable q88 double precision;
begin
  r4 = 0; r8 = 0; r9 = 0; r69 = 0; r87 = 0; r88 = 0; r89 = 0;
  xf = null;
  select d1, d2, nm from sp_cap_refperiod(:f) into :d1, :d2, :nm;
  if (d1 is not null) then
  begin
    if (kc <> 0 and exists(select 1 from tbl_cap_elem_work where k = :kc)) then
      select sum(iif(seq1 = 87, v, 0)), sum(iif(seq1 = 88, v, 0)) from tbl_cap_elem_work where k = :kc
        into :r87, :r88;
    else
      select first 1 teff, tsah from sp_cap_saheff_new(:f, :d2, :d1) into :r87, :r88;
    select iif(count(reflst) > 0, 100 - avg(reflst), 0),
           count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
      from tbl_cap_fty where tplant = :f into :r89, :xf;
    select avg(onlinewf), avg(inhandwf) from tbl_cap_wf
      where tplant = :f and typ = 'LINE' and dt between :d1 and :d2 into :r4, :r69;
    if (nm > 0) then
    begin
      -- The whole months lo..hi of the year inside the period from the
      -- build's months when each read calendar option 1, the days around
      -- them from the calendar; else every day from the calendar.
      lo = 13; hi = 0; wn = 0;
      if (kc <> 0) then
      begin
        lo = iif(d1 <= cast(y || '-1-1' as date), 1,
                 iif(extract(year from d1) = y, extract(month from d1) + iif(extract(day from d1) = 1, 0, 1), 13));
        hi = iif(d2 >= cast(y || '-12-31' as date), 12,
                 iif(extract(year from d2) = y, extract(month from d2) - iif(extract(day from d2 + 1) = 1, 0, 1), 0));
      end
      if (lo <= hi) then
        select count(*), min(w1), max(w1), sum(w5), sum(w6) from tbl_cap_elem_wide
          where k = :kc + 14 and seq1 between :lo and :hi
          into :wn, :o1, :o2, :wd, :ws;
      if (lo <= hi and wn = hi - lo + 1 and o1 = 1 and o2 = 1) then
      begin
        ma = cast(y || '-' || lo || '-1' as date);
        mb = dateadd(1 month to cast(y || '-' || hi || '-1' as date)) - 1;
        if (d1 < ma) then
          select count(iif(wday = 'WD', 1, null)) + :wd, coalesce(sum(secto), 0) + :ws from tplant_wk52
            where tplant = :f and opt_c = 1 and date1 between :d1 and :ma - 1 and wkno > 0
            into :wd, :ws;
        if (d2 > mb) then
          select count(iif(wday = 'WD', 1, null)) + :wd, coalesce(sum(secto), 0) + :ws from tplant_wk52
            where tplant = :f and opt_c = 1 and date1 between :mb + 1 and :d2 and wkno > 0
            into :wd, :ws;
        r8 = wd * 1e0 / nm;
        r9 = ws / 2e0 / nm;
      end
      else
        select count(iif(wday = 'WD', 1, null)) * 1e0 / :nm, coalesce(sum(secto), 0) / 2e0 / :nm from tplant_wk52
          where tplant = :f and opt_c = 1 and date1 between :d1 and :d2 and wkno > 0
          into :r8, :r9;
    end
  end
  r4 = coalesce(r4, 0); r8 = coalesce(r8, 0); r9 = coalesce(r9, 0); r69 = coalesce(r69, 0);
  r87 = coalesce(r87, 0); r88 = coalesce(r88, 0); r89 = coalesce(r89, 0);
  -- Each catalogue element's input (0 but the ones above), added up along
  -- the catalogue (a sum from 0: the elements without a figure add nothing;
  -- none of these elements, yet a catalogue: 0; no catalogue: null), then
  -- the derived elements on them.
  select sum(iif(seq1 = 4, :r4, 0)), sum(iif(seq1 = 8, :r8, 0)), sum(iif(seq1 = 9, :r9, 0)),
         sum(0), sum(0), sum(0), sum(iif(seq1 = 87, :r87, 0)), sum(iif(seq1 = 88, :r88, 0)),
         sum(iif(seq1 = 89, :r89, 0)), sum(0), sum(0), sum(0)
    from tbl_cap_element where seq1 in (4, 8, 9, 87, 88, 89)
    into :i4, :i8, :i9, :i21, :i22, :i84, :i87, :i88, :i89, :i160, :i161, :i162;
  if (i4 is null and exists(select 1 from tbl_cap_element)) then
  begin
    i4 = 0; i8 = 0; i9 = 0; i21 = 0; i22 = 0; i84 = 0; i87 = 0; i88 = 0; i89 = 0; i160 = 0; i161 = 0; i162 = 0;
  end
  select e2, e7, e17, e18, e23, e24, e34, e35, e75, e76, e77, e78, e79, e80, e82, e83, e91, e99,
         e100, e150, e163, e180, e181, r88
    from sp_cap_elem_formula(0, :i4, :i8, :i9, :i21, :i22, :i84, :i87, :i88, :i89, :i160, :i161, :i162,
                             null, null, null, null)
    into :e2, :e7, :e17, :e18, :e23, :e24, :e34, :e35, :e75, :e76, :e77, :e78, :e79, :e80, :e82, :e83,
         :e91, :e99, :e100, :e150, :e163, :e180, :e181, :q88;
  -- The rows that differ, each with its catalogue row, budget row and total
  -- read once (the budget sheet's own: its new total), written in one pass.
  merge into tbl_cap_ftyelements t
    using (select dk, v1, v2, v3
             from (select e.rdb$db_key dk, e.ref1 o1, e.ref2 o2, e.ttl o3, e.updt od,
                          coalesce(iif(c.kind = 'D',
                                       decode(c.seq1, 2, :e2, 7, :e7, 17, :e17, 18, :e18, 23, :e23, 24, :e24,
                                              34, :e34, 35, :e35, 75, :e75, 76, :e76, 77, :e77, 78, :e78,
                                              79, :e79, 80, :e80, 82, :e82, 83, :e83, 91, :e91, 99, :e99,
                                              100, :e100, 150, :e150, 163, :e163, 180, :e180, 181, :e181,
                                              88, :q88, 0),
                                       decode(c.seq1, 4, :r4, 8, :r8, 9, :r9, 69, :r69, 87, :r87, 88, :r88,
                                              89, :r89, 0)), 0) v1,
                          iif(:kw <> 0 and :opt = -666, coalesce(w.v, 0), coalesce(g.ttl, 0)) v2,
                          coalesce(w.v, 0) v3
                     from tbl_cap_ftyelements e
                     left join tbl_cap_element c on c.seq1 = e.seq1
                     left join tbl_cap_ftyelements g on g.tplant = e.tplant and g.yr = e.yr and g.seq = -666
                                                    and g.seq1 = e.seq1
                     left join tbl_cap_elem_work w on :kw <> 0 and w.k = :kw and w.seq1 = e.seq1
                    where e.tplant = :f and e.yr = :y and e.seq = :opt) q
            where q.o1 is distinct from q.v1 or q.o2 is distinct from q.v2
               or (:kw <> 0 and (q.o3 is distinct from q.v3 or q.od is distinct from current_date))) s
    on t.rdb$db_key = s.dk
    when matched then
      update set ref1 = s.v1, ref2 = s.v2, ttl = iif(:kw <> 0, s.v3, t.ttl),
                 updt = iif(:kw <> 0, current_date, t.updt);
end^

-- After an option's months: yearly totals, past records, date of update
-- (kc: as sp_cap_elem_ref); kf = 1: then what the build read and wrote
-- (sp_cap_elem_fp) for its re-runs.
create or alter procedure sp_cap_elem_finish (f varchar(10), y integer, opt integer, kc integer = 0,
                                              kf smallint = 0)
as
declare variable xf varchar(60);
declare variable x varchar(4000);
declare variable kw integer;
begin
  -- The sheet's own rows take totals, past records and date in one pass.
  kw = 0;
  if (f not containing '+' and exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :y and seq = :opt)) then
    kw = -16 * (mod(gen_id(gen_cap_elem_work, 1), 100000000) + 1);
  execute procedure sp_cap_elem_period(:f, :y, :opt, 1, 12, 0, 0, :kw);
  execute procedure sp_cap_elem_ref(:f, :y, :opt, :kc, :kw) returning_values :xf;
  if (kw = 0) then
    update tbl_cap_ftyelements set updt = current_date
      where tplant = :f and yr = :y and seq = :opt and updt is distinct from current_date;
  if (kf = 1) then
  begin
    select fp from sp_cap_elem_fp(:f, :y, :opt, :xf, :kc) into :x;
    update or insert into tbl_cap_elem_fp (tplant, yr, seq, dt, fp) values (:f, :y, :opt, current_date, :x)
      matching (tplant, yr, seq);
  end
end^

-- The element rows of an option that are missing, named nm.
create or alter procedure sp_cap_elem_rows (f varchar(10), y integer, opt integer, nm varchar(80))
as
begin
  insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                   m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice,
                                   cfmd, appr, grp, grp1, grp2)
    select :f, :y, :opt, :nm, c.seq1, c.sdesc1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, current_date, current_date,
           0, c.seq2, 0, 0, 0, null, 0, 0, 0, c.grp, c.grp1, ''
    from tbl_cap_element c
    where not exists(select 1 from tbl_cap_ftyelements e
                     where e.tplant = :f and e.yr = :y and e.seq = :opt and e.seq1 = c.seq1);
end^

-- Month m's state: tbl_cap_sb's column and the flags of tbl_cap_optc_new.
create or alter procedure sp_cap_balmark (f varchar(10), y integer, m integer)
as
declare variable s integer;
declare variable c integer;
declare variable l integer;
declare variable t varchar(10);
begin
  select s, c, l from sp_cap_srcopt(:f, :y, :m) into :s, :c, :l;
  t = iif(s = 1, 'Setup', iif(s = l, 'lck', iif(s = c, 'Cfm', 'Chn')) || '-' || lpad(cast(s as varchar(3)), 3, '0'));
  if (not exists(select 1 from tbl_cap_sb where tplant = :f and yr = :y)) then
    insert into tbl_cap_sb (tplant, yr) values (:f, :y);
  update tbl_cap_sb
    set sb1 = iif(:m = 1, :t, sb1), sb2 = iif(:m = 2, :t, sb2), sb3 = iif(:m = 3, :t, sb3),
        sb4 = iif(:m = 4, :t, sb4), sb5 = iif(:m = 5, :t, sb5), sb6 = iif(:m = 6, :t, sb6),
        sb7 = iif(:m = 7, :t, sb7), sb8 = iif(:m = 8, :t, sb8), sb9 = iif(:m = 9, :t, sb9),
        sb10 = iif(:m = 10, :t, sb10), sb11 = iif(:m = 11, :t, sb11), sb12 = iif(:m = 12, :t, sb12)
    where tplant = :f and yr = :y
      and decode(:m, 1, sb1, 2, sb2, 3, sb3, 4, sb4, 5, sb5, 6, sb6, 7, sb7, 8, sb8, 9, sb9, 10, sb10, 11, sb11, sb12)
          is distinct from :t;
  update tbl_cap_optc_new
    set current_bal = iif(seq = :s, 1, 0), bal2 = iif(seq = :c, 1, 0), bal3 = iif(seq = :l, 1, 0)
    where tplant = :f and yr = :y and m1 = :m
      and (current_bal is distinct from iif(seq = :s, 1, 0) or bal2 is distinct from iif(seq = :c, 1, 0)
           or bal3 is distinct from iif(seq = :l, 1, 0));
end^

-- After a state change of month m: the month's state, and 999, -888, -333
-- of the month (the whole year of a sheet that has no rows yet).
create or alter procedure sp_cap_balmonth (f varchar(10), y integer, m integer)
as
declare variable r integer;
begin
  execute procedure sp_cap_balmark(:f, :y, :m);
  for select r from (select 1 as o, 999 as r from rdb$database
                     union all select 2, -888 from rdb$database
                     union all select 3, -333 from rdb$database) t order by o
      into :r
  do
  begin
    if (not exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :y and seq = :r)) then
      execute procedure sp_cap_updftyelements_new(:f, :y, :r, '');
    else
    begin
      execute procedure sp_cap_calcmonth(:f, :y, :r, :m, 1);
      execute procedure sp_cap_elem_finish(:f, :y, :r);
    end
  end
end^

-- Plant code as the sheets store it ("KBT" is KB); empty when the plant has
-- no line.
create or alter procedure sp_cap_elem_plant (x varchar(10))
returns (f varchar(10))
as
begin
  f = upper(trim(coalesce(x, '')));
  if (f = 'KBT') then
    f = 'KB';
  if (f = '' or not exists(select 1 from tblline where tplant = :f)) then
    f = '';
  suspend;
end^

-- The record versions of every row a build of option opt reads or writes:
-- count, sum and newest per table (the weekly rows of option opt and option
-- 1; of every option for a reserved sheet). xf: the line loading's part
-- when the caller has it; kc: the build's work rows (kc + 14, month: the
-- count of the month's weekly rows the build inserted, all there are, and
-- the calendar option and rows the month read).
create or alter procedure sp_cap_elem_fp (f varchar(10), y integer, opt integer, xf varchar(60) = null,
                                          kc integer = 0)
returns (fp varchar(4000))
as
declare variable a date;
declare variable b date;
declare variable d1 date;
declare variable d2 date;
declare variable nm integer;
declare variable c integer;
declare variable m integer;
declare variable n integer;
declare variable sv bigint;
declare variable mv bigint;
declare variable nw integer;
declare variable x varchar(60);
declare variable e date;
declare variable co integer;
declare variable cc integer;
declare variable q smallint;
declare variable cn integer;
declare variable cs bigint;
declare variable cm bigint;
declare variable tn integer;
declare variable ts bigint;
declare variable tm bigint;
begin
  a = cast(y || '-1-1' as date);
  b = cast(y || '-12-31' as date);
  e = b;
  cc = null;
  select d1, d2, nm from sp_cap_refperiod(:f) into :d1, :d2, :nm;
  if (xf is null) then
    select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
      from tbl_cap_fty where tplant = :f into :xf;
  -- The procedures themselves (an install re-creates every one of them).
  fp = (select max(rdb$record_version) from rdb$procedures
          where rdb$package_name is null and rdb$procedure_name = 'SP_CAP_UPDFTYELEMENTS_NEW')
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_element)
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_wkno_new where yr = :y)
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_optc_new where tplant = :f and yr = :y)
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_optc where tplant = :f and yr = :y)
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_sb where tplant = :f and yr = :y)
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tblline where pline starting with 'T' and tplant = :f)
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_onhandwf where tplant = :f)
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_wf where tplant = :f and (dt between :a and :b or dt between :d1 and :d2))
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_oa_proj where tplant = :f and yr = :y)
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_erprwo where tplant = :f and (at3dt between :a and :b or bt3dt between :a and :b))
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from tbl_cap_date where tplant = :f)
    || '|' || :xf
    || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                 from line_shjs where dt1 between :d1 and :d2 and tplant = :f);
  -- Sheets and weekly rows: a reserved sheet reads every option's (month
  -- flags, source options); else option opt's, option 1's and the budget's
  -- sheet, the weekly rows of opt and 1 month by month along the key.
  if (opt in (999, -888, -333)) then
    fp = fp || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                         from tbl_cap_ftyelements where tplant = :f and yr = :y)
            || '|' || (select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
                         from tbl_cap_ftyelements_wk where tplant = :f and yr = :y);
  else
  begin
    n = 0; sv = 0; mv = 0;
    for select distinct s from (select 1 s from rdb$database union all select -666 from rdb$database
                                union all select :opt from rdb$database) q
        into :m
    do
      select :n + count(*), :sv + coalesce(sum(rdb$record_version), 0), maxvalue(:mv, coalesce(max(rdb$record_version), 0))
        from tbl_cap_ftyelements where tplant = :f and yr = :y and seq = :m
        into :n, :sv, :mv;
    fp = fp || '|' || n || '.' || sv || '.' || mv;
    m = 1; n = 0; sv = 0; mv = 0;
    -- cc: the calendar option of every month of the build (null: not one),
    -- tn, ts, tm: the figures of their rows.
    tn = 0; ts = 0; tm = 0; q = 1;
    while (m <= 12) do
    begin
      nw = null; co = null;
      if (kc <> 0) then
        select v0, w1, w2, w3, w4 from tbl_cap_elem_wide where k = :kc + 14 and seq1 = :m
          into :nw, :co, :cn, :cs, :cm;
      if (m = 1) then
        cc = co;
      if (co is null or co <> cc) then
        q = 0;
      tn = tn + cn; ts = ts + cs; tm = maxvalue(tm, cm);
      if (nw is not null) then
      begin
        n = n + nw;
        sv = sv + nw * current_transaction;
        if (nw > 0) then
          mv = maxvalue(mv, current_transaction);
      end
      else
        select :n + count(*), :sv + coalesce(sum(rdb$record_version), 0), maxvalue(:mv, coalesce(max(rdb$record_version), 0))
          from tbl_cap_ftyelements_wk where tplant = :f and yr = :y and m1 = :m and seq = :opt
          into :n, :sv, :mv;
      if (opt <> 1) then
        select :n + count(*), :sv + coalesce(sum(rdb$record_version), 0), maxvalue(:mv, coalesce(max(rdb$record_version), 0))
          from tbl_cap_ftyelements_wk where tplant = :f and yr = :y and m1 = :m and seq = 1
          into :n, :sv, :mv;
      m = m + 1;
    end
    fp = fp || '|' || n || '.' || sv || '.' || mv;
    if (q = 0) then
      cc = null;
  end
  -- The factory calendar of every calendar option the months may use.
  if (d1 is not null) then
  begin
    d1 = minvalue(d1, a);
    b = maxvalue(d2, b);
  end
  else
    d1 = a;
  for select distinct c from (select 1 c from rdb$database
                              union all select opt_c from tbl_cap_optc where tplant = :f and yr = :y
                              union all select opt_c from tbl_cap_optc_new where tplant = :f and yr = :y) q
      where c is not null
      into :c
  do
  begin
    -- The option the months read: their rows, and the days before and after
    -- the year.
    if (c = cc) then
    begin
      n = tn; sv = ts; mv = tm;
      if (d1 < a) then
        select :n + count(*), :sv + coalesce(sum(rdb$record_version), 0), maxvalue(:mv, coalesce(max(rdb$record_version), 0))
          from tplant_wk52 where tplant = :f and opt_c = :c and date1 between :d1 and :a - 1
          into :n, :sv, :mv;
      if (b > e) then
        select :n + count(*), :sv + coalesce(sum(rdb$record_version), 0), maxvalue(:mv, coalesce(max(rdb$record_version), 0))
          from tplant_wk52 where tplant = :f and opt_c = :c and date1 between :e + 1 and :b
          into :n, :sv, :mv;
      x = n || '.' || sv || '.' || mv;
    end
    else
      select count(*) || '.' || coalesce(sum(rdb$record_version), 0) || '.' || coalesce(max(rdb$record_version), 0)
        from tplant_wk52 where tplant = :f and opt_c = :c and date1 between :d1 and :b into :x;
    fp = fp || '|' || c || ':' || x;
  end
  suspend;
end^

-- Builds or recomputes an option of a plant-year: option 1 "Curr" and the
-- balancing options from their inputs and sources, 999/-888/-333 assembled
-- from each month's source option, -666 (budget) recomputed as locked, -1
-- only its totals.
create or alter procedure sp_cap_updftyelements_new (x1 varchar(10), x2 integer, x3 integer, x4 varchar(80))
as
declare variable f varchar(10);
declare variable nm varchar(80);
declare variable m integer;
declare variable kc integer;
declare variable fp varchar(4000);
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null) then
    exit;
  if (x3 = -1) then
  begin
    execute procedure sp_cap_elem_period(:f, :x2, -1, 1, 12, 0);
    exit;
  end
  if (x3 = -888 and not exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = 999)) then
    execute procedure sp_cap_updftyelements_new(:f, :x2, 999, '');
  if (x3 = -333 and not exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = -888)) then
    execute procedure sp_cap_updftyelements_new(:f, :x2, -888, '');
  nm = trim(coalesce(x4, ''));
  if (nm = '') then
    select first 1 sdesc from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x3 into :nm;
  if (coalesce(nm, '') = '') then
    nm = decode(x3, 1, 'Curr', 999, 'Current Status', -888, 'Balancing 2', -333, 'Balancing 3',
                -666, 'CP - Budget', 'Simulation ' || x3);
  if (x3 = -666) then
    execute procedure sp_cap_elem_rows(:f, :x2, :x3, :nm);
  -- Nothing read or written since the last build, the same day: it stands.
  -- Not after a build of this transaction (rows it wrote again keep their
  -- record version).
  if (x3 <> -666 and exists(select 1 from tbl_cap_elem_fp where tplant = :f and yr = :x2 and seq = :x3
                                                             and dt = current_date
                                                             and rdb$record_version <> current_transaction)
                 and exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x3)) then
  begin
    select fp from sp_cap_elem_fp(:f, :x2, :x3) into :fp;
    if (exists(select 1 from tbl_cap_elem_fp where tplant = :f and yr = :x2 and seq = :x3 and fp = :fp)) then
      exit;
  end
  -- The months share the defaults of new inputs.
  kc = -16 * (mod(gen_id(gen_cap_elem_work, 1), 100000000) + 1);
  m = 1;
  while (m <= 12) do
  begin
    if (x3 = -666) then
      execute procedure sp_cap_bgmonth(:f, :x2, :m,
        iif(exists(select 1 from tbl_cap_ftyelements_bg where tplant = :f and yr = :x2 and m1 = :m), 0, 1));
    else
      execute procedure sp_cap_calcmonth(:f, :x2, :x3, :m, 2, :kc, :kc + :m, :nm);
    if (x3 = 999) then
      execute procedure sp_cap_balmark(:f, :x2, :m);
    m = m + 1;
  end
  -- The sheet's twelve months in one pass, each element's month rows looked
  -- up along the catalogue; a missing element row is written with them at
  -- once (as sp_cap_elem_rows would make it).
  if (x3 <> -666) then
  begin
    merge into tbl_cap_ftyelements t
      using (select c.seq1, w1.v0 v1, w2.v0 v2, w3.v0 v3, w4.v0 v4, w5.v0 v5, w6.v0 v6, w7.v0 v7, w8.v0 v8,
                    w9.v0 v9, w10.v0 v10, w11.v0 v11, w12.v0 v12,
                    c.sdesc1, c.seq2, c.grp, c.grp1
               from tbl_cap_element c
               left join tbl_cap_elem_wide w1 on w1.k = :kc + 1 and w1.seq1 = c.seq1
               left join tbl_cap_elem_wide w2 on w2.k = :kc + 2 and w2.seq1 = c.seq1
               left join tbl_cap_elem_wide w3 on w3.k = :kc + 3 and w3.seq1 = c.seq1
               left join tbl_cap_elem_wide w4 on w4.k = :kc + 4 and w4.seq1 = c.seq1
               left join tbl_cap_elem_wide w5 on w5.k = :kc + 5 and w5.seq1 = c.seq1
               left join tbl_cap_elem_wide w6 on w6.k = :kc + 6 and w6.seq1 = c.seq1
               left join tbl_cap_elem_wide w7 on w7.k = :kc + 7 and w7.seq1 = c.seq1
               left join tbl_cap_elem_wide w8 on w8.k = :kc + 8 and w8.seq1 = c.seq1
               left join tbl_cap_elem_wide w9 on w9.k = :kc + 9 and w9.seq1 = c.seq1
               left join tbl_cap_elem_wide w10 on w10.k = :kc + 10 and w10.seq1 = c.seq1
               left join tbl_cap_elem_wide w11 on w11.k = :kc + 11 and w11.seq1 = c.seq1
               left join tbl_cap_elem_wide w12 on w12.k = :kc + 12 and w12.seq1 = c.seq1
               where w1.seq1 is not null or w2.seq1 is not null or w3.seq1 is not null or w4.seq1 is not null
                  or w5.seq1 is not null or w6.seq1 is not null or w7.seq1 is not null or w8.seq1 is not null
                  or w9.seq1 is not null or w10.seq1 is not null or w11.seq1 is not null or w12.seq1 is not null
               order by c.seq1) s
      on t.tplant = :f and t.yr = :x2 and t.seq = :x3 and t.seq1 = s.seq1
      when matched and (t.m1 is distinct from s.v1 or t.m2 is distinct from s.v2 or t.m3 is distinct from s.v3
                        or t.m4 is distinct from s.v4 or t.m5 is distinct from s.v5 or t.m6 is distinct from s.v6
                        or t.m7 is distinct from s.v7 or t.m8 is distinct from s.v8 or t.m9 is distinct from s.v9
                        or t.m10 is distinct from s.v10 or t.m11 is distinct from s.v11
                        or t.m12 is distinct from s.v12) then
        update set m1 = s.v1, m2 = s.v2, m3 = s.v3, m4 = s.v4, m5 = s.v5, m6 = s.v6, m7 = s.v7, m8 = s.v8,
                   m9 = s.v9, m10 = s.v10, m11 = s.v11, m12 = s.v12
      when not matched then
        insert (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, crdt, updt,
                ref1, seq2, ttl, ref2, ttl1, fmn, fchoice, cfmd, appr, grp, grp1, grp2)
          values (:f, :x2, :x3, :nm, s.seq1, s.sdesc1, s.v1, s.v2, s.v3, s.v4, s.v5, s.v6, s.v7, s.v8, s.v9, s.v10,
                  s.v11, s.v12, current_date, current_date, 0, s.seq2, 0, 0, 0, null, 0, 0, 0, s.grp, s.grp1, '');
    -- Every catalogue element has a work row of month 1, so a row now: none
    -- is missing.
    if ((select count(*) from tbl_cap_elem_wide where k = :kc + 1) < (select count(*) from tbl_cap_element)) then
      execute procedure sp_cap_elem_rows(:f, :x2, :x3, :nm);
  end
  execute procedure sp_cap_elem_finish(:f, :x2, :x3, :kc, iif(:x3 <> -666, 1, 0));
end^

-- The weekly rows of an option-month.
create or alter procedure sp_cap_gen_simftywk (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x3 = -1 or x4 is null or x4 < 1 or x4 > 12) then
    exit;
  execute procedure sp_cap_calcmonth(:f, :x2, :x3, :x4, 0);
end^

-- ttl1 of an option over months x4..x5; the comparison sheets built next on
-- this connection take the same months.
create or alter procedure sp_cap_updftyelementttl_period_new (x1 varchar(10), x2 integer, x3 integer, x4 integer, x5 integer)
as
declare variable f varchar(10);
declare variable z integer;
begin
  f = upper(trim(coalesce(x1, '')));
  if (f = 'KBT') then
    f = 'KB';
  if (f = '' or x2 is null or x3 is null) then
    exit;
  z = rdb$set_context('USER_SESSION', 'CAP_TTL1_PERIOD', coalesce(x4, 1) || ',' || coalesce(x5, 12));
  execute procedure sp_cap_elem_period(:f, :x2, :x3, :x4, :x5, 1);
end^

-- A new balancing option n named x4 for month x5: a copy of option 1.
create or alter procedure sp_cap_updftyelements_new1 (x1 varchar(10), x2 integer, x3 integer, x4 varchar(80), x5 integer)
as
declare variable f varchar(10);
declare variable nm varchar(80);
declare variable o integer;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x3 < 3 or x3 > 997 or x5 is null or x5 < 1 or x5 > 12) then
    exit;
  if (exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x3)) then
    exit;
  if (not exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = 1)) then
    execute procedure sp_cap_updftyelements_new(:f, :x2, 1, 'Curr');
  nm = trim(coalesce(x4, ''));
  if (nm = '') then
    nm = 'Simulation ' || x3;
  insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                   m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice,
                                   cfmd, appr, grp, grp1, grp2)
    select tplant, yr, :x3, :nm, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12,
           current_date, current_date, ref1, seq2, ttl, ref2, ttl1, :x5, 0, 0, 0, grp, grp1, grp2
    from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = 1;
  o = null;
  select opt_c from tbl_cap_optc_new where tplant = :f and yr = :x2 and m1 = :x5 and seq = 1 into :o;
  if (o is null) then
    select opt_c from tbl_cap_optc where tplant = :f and yr = :x2 and m1 = :x5 into :o;
  insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c, sdesc, current_bal, bal2, bal3)
    values (:f, :x2, :x5, :x3, coalesce(:o, 1), :nm, 0, 0, 0);
  execute procedure sp_cap_gen_simftywk(:f, :x2, :x3, :x5);
end^

-- Month x3's state after a choice, confirmation or lock (or its step back).
create or alter procedure sp_cap_chosen (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x3 < 1 or x3 > 12) then
    exit;
  execute procedure sp_cap_balmonth(:f, :x2, :x3);
end^

-- The same after the first-choice form's choose, confirm and save; the
-- month's calendar option from option x3's when the month has none.
create or alter procedure sp_cap_updftybal (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
declare variable o integer;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x4 is null or x4 < 1 or x4 > 12) then
    exit;
  if (not exists(select 1 from tbl_cap_optc where tplant = :f and yr = :x2 and m1 = :x4)) then
  begin
    select opt_c from tbl_cap_optc_new where tplant = :f and yr = :x2 and m1 = :x4 and seq = :x3 into :o;
    insert into tbl_cap_optc (tplant, yr, m1, opt_c) values (:f, :x2, :x4, coalesce(:o, 1));
  end
  execute procedure sp_cap_balmonth(:f, :x2, :x4);
end^

-- Budget lock: month x3 of option x4, every element, into the budget sheet.
create or alter procedure sp_cap_updbg (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
declare variable s integer;
declare variable v double precision;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x3 < 1 or x3 > 12 or x4 is null) then
    exit;
  if (not exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x4)) then
    exit;
  execute procedure sp_cap_elem_rows(:f, :x2, -666, 'CP - Budget');
  for select seq1, decode(:x3, 1, m1, 2, m2, 3, m3, 4, m4, 5, m5, 6, m6, 7, m7, 8, m8, 9, m9, 10, m10, 11, m11, m12)
      from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x4
      into :s, :v
  do
    update tbl_cap_ftyelements
      set m1 = iif(:x3 = 1, :v, m1), m2 = iif(:x3 = 2, :v, m2), m3 = iif(:x3 = 3, :v, m3),
          m4 = iif(:x3 = 4, :v, m4), m5 = iif(:x3 = 5, :v, m5), m6 = iif(:x3 = 6, :v, m6),
          m7 = iif(:x3 = 7, :v, m7), m8 = iif(:x3 = 8, :v, m8), m9 = iif(:x3 = 9, :v, m9),
          m10 = iif(:x3 = 10, :v, m10), m11 = iif(:x3 = 11, :v, m11), m12 = iif(:x3 = 12, :v, m12)
      where tplant = :f and yr = :x2 and seq = -666 and seq1 = :s
        and decode(:x3, 1, m1, 2, m2, 3, m3, 4, m4, 5, m5, 6, m6, 7, m7, 8, m8, 9, m9, 10, m10, 11, m11, m12)
            is distinct from :v;
  execute procedure sp_cap_bgmonth(:f, :x2, :x3, 0);
  execute procedure sp_cap_elem_finish(:f, :x2, -666);
end^

-- "Copy to new": option x4 as a new option of month x3 named "Balancing k".
create or alter procedure sp_cap_copyftyelements (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
declare variable n integer;
declare variable k integer;
declare variable nm varchar(80);
declare variable o integer;
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x3 is null or x3 < 1 or x3 > 12 or x4 is null) then
    exit;
  if (not exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x4)) then
    exit;
  select coalesce(max(seq), 0) + 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq < 998 into :n;
  if (n < 3) then
    n = 3;
  if (n > 997) then
    exit;
  select count(distinct seq) from tbl_cap_ftyelements
    where tplant = :f and yr = :x2 and fmn = :x3 and seq between 3 and 997 into :k;
  nm = 'Balancing ' || (k + 1);
  insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                   m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice,
                                   cfmd, appr, grp, grp1, grp2)
    select tplant, yr, :n, :nm, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12,
           current_date, current_date, ref1, seq2, ttl, ref2, ttl1, :x3, 0, 0, 0, grp, grp1, grp2
    from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x4;
  insert into tbl_cap_ftyelements_wk (tplant, yr, m1, seq, sdesc, seq1, sdesc1, w1, w2, w3, w4, w5, w6,
                                      seq2, ttl, grp1, fchoice, cfmd, appr, wfp)
    select tplant, yr, m1, :n, :nm, seq1, sdesc1, w1, w2, w3, w4, w5, w6, seq2, ttl, grp1, 0, 0, 0, wfp
    from tbl_cap_ftyelements_wk where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4;
  o = null;
  select opt_c from tbl_cap_optc_new where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4 into :o;
  if (o is null) then
    select opt_c from tbl_cap_optc where tplant = :f and yr = :x2 and m1 = :x3 into :o;
  insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c, sdesc, current_bal, bal2, bal3)
    values (:f, :x2, :x3, :n, coalesce(:o, 1), :nm, 0, 0, 0);
  -- The detail worksheets of the month.
  insert into tbl_cap_ftyelements_wk_dtl (tplant, yr, m1, seq, wk, dseq, lines, flag6, f_wf, a_wf, e_wf, ttl_wf,
                                          eff, sah, tshop, pline, mcust, remarks)
    select tplant, yr, m1, :n, wk, gen_id(gen_tbl_cap_ftyelements_wk_dtl, 1), lines, flag6, f_wf, a_wf, e_wf,
           ttl_wf, eff, sah, tshop, pline, mcust, remarks
    from tbl_cap_ftyelements_wk_dtl where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4;
  insert into tbl_cap_ftyelements_wk_dtl1 (tplant, yr, m1, seq, wk, nhr, ohr, ttl, wday, cu)
    select tplant, yr, m1, :n, wk, nhr, ohr, ttl, wday, cu
    from tbl_cap_ftyelements_wk_dtl1 where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4;
  insert into tbl_cap_ftyelements_worksheet_new (tplant, seq, yr, m1, wkno, rseq, wkdesc, flag6, fwf, feff, fsah,
                                                 fcu, fhrs, awf, aeff, asah, acu, ahrs, ewf, eeff, esah, ecu, ehrs)
    select tplant, :n, yr, m1, wkno, rseq, wkdesc, flag6, fwf, feff, fsah, fcu, fhrs, awf, aeff, asah, acu, ahrs,
           ewf, eeff, esah, ecu, ehrs
    from tbl_cap_ftyelements_worksheet_new where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4;
  insert into tbl_cap_ftyelements_wk_sub (tplant, yr, m1, seq, seq1, flag6, scode, sdesc1, ttl, w1, w2, w3, w4,
                                          w5, w6)
    select tplant, yr, m1, :n, seq1, flag6, scode, sdesc1, ttl, w1, w2, w3, w4, w5, w6
    from tbl_cap_ftyelements_wk_sub where tplant = :f and yr = :x2 and m1 = :x3 and seq = :x4;
end^

-- "Delete Balancing": a balancing option that is neither locked nor locked as
-- budget, with its rows; then month x3's state.
create or alter procedure sp_cap_deletebalancing (x1 varchar(10), x2 integer, x3 integer, x4 integer)
as
declare variable f varchar(10);
begin
  select f from sp_cap_elem_plant(:x1) into :f;
  if (f = '' or x2 is null or x4 is null or x4 < 3 or x4 > 997) then
    exit;
  if (not exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x4)) then
    exit;
  if (exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x4 and appr = 1)
      or exists(select 1 from tbl_cap_ftyelements_bg where tplant = :f and yr = :x2 and seq = :x4)) then
    exit;
  delete from tbl_cap_ftyelements_wk where tplant = :f and yr = :x2 and seq = :x4;
  delete from tbl_cap_ftyelements where tplant = :f and yr = :x2 and seq = :x4;
  delete from tbl_cap_optc_new where tplant = :f and yr = :x2 and seq = :x4;
  delete from tbl_cap_ftyelements_wk_dtl where tplant = :f and yr = :x2 and seq = :x4;
  delete from tbl_cap_ftyelements_wk_dtl1 where tplant = :f and yr = :x2 and seq = :x4;
  delete from tbl_cap_ftyelements_worksheet_new where tplant = :f and yr = :x2 and seq = :x4;
  delete from tbl_cap_ftyelements_wk_sub where tplant = :f and yr = :x2 and seq = :x4;
  if (x3 between 1 and 12) then
    execute procedure sp_cap_balmonth(:f, :x2, :x3);
end^

-- The on-hand workforce into element 69 of every option of year x1, from
-- the current month on (a later year: every month), then each recomputed.
create or alter procedure sp_cap_updonhandwf (x1 integer)
as
declare variable p varchar(10);
declare variable w double precision;
declare variable s integer;
declare variable m integer;
declare variable ns integer;
begin
  if (x1 is null or x1 < extract(year from current_date)) then
    exit;
  for select tplant, coalesce(onhand_wf, 0) from tbl_cap_onhandwf into :p, :w do
    for select distinct seq from tbl_cap_ftyelements where tplant = :p and yr = :x1 and seq between 1 and 997
        into :s
    do
    begin
      m = iif(x1 > extract(year from current_date), 1, extract(month from current_date));
      while (m <= 12) do
      begin
        select count(*) from tbl_cap_wkno_new where yr = :x1 and m1 = :m and wkno > 0 into :ns;
        update tbl_cap_ftyelements_wk
          set w1 = iif(:ns >= 1, :w, 0), w2 = iif(:ns >= 2, :w, 0), w3 = iif(:ns >= 3, :w, 0),
              w4 = iif(:ns >= 4, :w, 0), w5 = iif(:ns >= 5, :w, 0), w6 = iif(:ns >= 6, :w, 0)
          where tplant = :p and yr = :x1 and m1 = :m and seq = :s and seq1 = 69
            and (w1 is distinct from iif(:ns >= 1, :w, 0) or w2 is distinct from iif(:ns >= 2, :w, 0)
                 or w3 is distinct from iif(:ns >= 3, :w, 0) or w4 is distinct from iif(:ns >= 4, :w, 0)
                 or w5 is distinct from iif(:ns >= 5, :w, 0) or w6 is distinct from iif(:ns >= 6, :w, 0));
        m = m + 1;
      end
      execute procedure sp_cap_updftyelements_new(:p, :x1, :s, '');
    end
end^

SET TERM ; ^
