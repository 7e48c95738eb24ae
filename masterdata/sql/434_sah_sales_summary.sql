-- SAH for sales people of every customer: the style lines of all customers
-- of a plant (each QN's own plant when none is given) with the sales figures
-- (projected efficiency, projected LB6 SAH, projected GSD SAH), rolled up per
-- plant, customer and category, per plant and product code, and per plant.

SET TERM ^ ;

create or alter procedure SP_GENTEMPPRJBD_RPT_STYLE_SUMMARY (x1 date, x2 date, x3 varchar(10))
as
begin
  execute procedure sp_sah_style_fill(:x1, :x2, :x3, null, 0, 1);
end^

-- The run's lines per plant, customer and category.
create or alter procedure SP_GENTEMPPRJBD_RPT_3_1_SUMMARY (x1 date, x2 date, x3 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(5, 1, :x3, null)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines per plant and product code.
create or alter procedure SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_1 (x1 date, x2 date, x3 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(6, 1, :x3, null)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines per plant.
create or alter procedure SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_2 (x1 date, x2 date, x3 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(7, 1, :x3, null)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

SET TERM ; ^
